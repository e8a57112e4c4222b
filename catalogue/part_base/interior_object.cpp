// The interior part base: its policy, colours, article code, error texts,
// publishing, design keys, drag handler and blocking check (its judging is
// in catalogue/interiors/interior_blocked_check.cpp).
#include "catalogue/part_base/interior_object.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <cmath>

namespace zel {

namespace {

// Gives the parts inside a cabinet interior their shared default behaviour, much of which hangs on
// one policy pointer. on_set_parent takes that pointer from the parent part; colour checks,
// article codes, error texts and saving then read it through the virtual getter and have their own
// answer for null. The second colour is held as an id, so a change looks up the old colour before
// the id is overwritten and hands old and new to a hook. The error outline is drawn only by
// do_publish; the error state methods compare the state with what was last drawn and ask for a new
// publish when they differ.
constexpr char interior_info_key[] = "interior_info";
constexpr char secondary_color_id_key[] = "secondary_color_id";

// "*** <text> ***", the frame of every error text of an interior part.
std::string framed_error(const std::string& text)
{
    return "*** " + text + " ***";
}

} // namespace

bool has_ancestor(const object* a, const object* b)
{
    // A null b also gives false: the walk below ends at the root before a null parent could be
    // compared.
    if (!a || a == b) {
        return false;
    }
    for (const object* p = a->get_parent(); p; p = p->get_parent()) {
        if (p == b) {
            return true;
        }
    }
    return false;
}

void make_error_box(primitives::basic_object& primitive)
{
    primitive.set_name("error_box");
    primitive.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    primitive.set_edges_only(true);
    primitive.set_brush(graphics::brush(graphics::color(0, 0, 0, 0)));
    primitive.set_backface_culling(false);
}

interior_object::interior_object(translation_repository* repository) : quorvane_object(repository)
{
    set_id("interior_object");
    // A part starts out resizable in width and height and movable in height only.
    set_resize_axes(vector3b(true, true, false));
    set_move_axes(vector3b(false, true, false));
    set_layer_index(get_layer(layer_interiors));
    make_error_box(m_error_box);
    m_marker_box.set_brush(graphics::brush(graphics::color(0, 0, 0, 0)));
    m_marker_box.set_pen(graphics::pen(graphics::color(0, 255, 0), 3));
}

// A memberwise copy: the policy pointer is shared, not owned, and the placed mark and the record
// of a drawn outline come along too.
interior_object::interior_object(const interior_object& other) = default;

interior_object::~interior_object() = default;

// ---- Policy ----

void interior_object::set_interior_info(const interior_info* policy)
{
    // The hook runs only on a real change, and after the pointer is stored, so an override that
    // asks for the policy there gets the new one.
    if (policy != m_interior_info) {
        m_interior_info = policy;
        on_interior_info_changed();
    }
}

void interior_object::on_interior_info_changed() {}

const interior_info* interior_object::get_interior_info() const
{
    return m_interior_info;
}

std::string interior_object::get_interior_info_name() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_display_name() : std::string();
}

void interior_object::on_set_parent(object* old_parent, object* new_parent)
{
    quorvane_object::on_set_parent(old_parent, new_parent);
    // The cast gives null when the part is detached or its new parent is no interior part; the
    // policy, the colour and the placed mark then stay as they were.
    auto* parent = dynamic_cast<interior_object*>(new_parent);
    if (!parent) {
        return;
    }
    m_placed = true;
    // Modules keep their own policy. A part read from a design is attached
    // after its own keys were read: the policy the file names stays.
    if (dynamic_cast<module*>(this) || is_reading_from_xml()) {
        return;
    }
    // The parent's policy is taken even when it is null, which leaves the part without one.
    set_interior_info(parent->get_interior_info());
    const interior_info* policy = get_interior_info();
    // Below a parent that is still being read the colour is left alone, so loading does not
    // recolour the part here.
    if (parent->is_reading_from_xml() || !policy) {
        return;
    }
    // A colour chosen by hand is the starting point if there is one, otherwise the parent's. The
    // policy may answer with a different colour, which the part then takes; a null answer keeps
    // the present colour.
    const refcount_ptr<object_color> start = get_colored_manual() ? get_color() : parent->get_color();
    const refcount_ptr<object_color> allowed = policy->get_allowed_color(start, this, 0);
    if (allowed) {
        set_color(allowed);
    }
}

// ---- Colours ----

std::string interior_object::refusal_reason(const object&) const
{
    return {};
}

std::string interior_object::place_refusal_hint() const
{
    return {};
}

bool interior_object::adapt_color(refcount_ptr<object_color>& color)
{
    const interior_info* policy = get_interior_info();
    // Only judges: the colour passes when the policy hands back the very same one, and the
    // reference is left unchanged here even if the policy would prefer another.
    return !policy || policy->get_allowed_color(color, this, 0) == color;
}

bool interior_object::is_color_allowed(const refcount_ptr<object_color>& color) const
{
    const interior_info* policy = get_interior_info();
    return !policy || policy->get_allowed_color(color, this, 1) == color;
}

int interior_object::allow_color(const refcount_ptr<object_color>& color) const
{
    // The answers are 0 for no colour, 1 for a colour the part takes exactly as given, and 2 for
    // one that adapt_color refuses or replaces.
    if (!color) {
        return 0;
    }
    // adapt_color does not change the part; a class may replace the copy.
    refcount_ptr<object_color> copy = color;
    const bool adapted = const_cast<interior_object*>(this)->adapt_color(copy);
    return adapted && copy == color ? 1 : 2;
}

int interior_object::allow_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                 const primitives::basic_object* primitive) const
{
    // On a second-colour primitive a null colour answers 2, whereas the plain overload called
    // below answers 0 for it.
    if (is_secondary_color_primitive(primitive)) {
        return color && is_color_allowed(color) ? 1 : 2;
    }
    return allow_color(color);
}

bool interior_object::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                primitives::basic_object* primitive)
{
    if (is_secondary_color_primitive(primitive) && is_color_allowed(color)) {
        // Must come before the id is overwritten, because get_secondary_color looks the colour up
        // from that id and the hook needs the old one.
        const refcount_ptr<object_color> old_color = get_secondary_color();
        m_secondary_color_id = color ? color->get_id() : std::string();
        set_secondary_colors(old_color, color);
        return true;
    }
    return quorvane_object::set_color(color);
}

void interior_object::set_secondary_color(const refcount_ptr<object_color>& color)
{
    // This setter does not ask the policy whether the colour is allowed; set_color on a
    // second-colour primitive does.
    const refcount_ptr<object_color> old_color = get_secondary_color();
    if (color) {
        m_secondary_color_id = color->get_id();
        set_secondary_colors(old_color, color);
    } else {
        m_secondary_color_id.clear();
    }
}

refcount_ptr<object_color> interior_object::get_secondary_color() const
{
    return m_secondary_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_secondary_color_id);
}

void interior_object::set_secondary_colors(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

void interior_object::set_color_with_children(const refcount_ptr<object_color>& color, bool linked_only,
                                              bool force)
{
    // The flag guards against re-entry: if colouring the part or a child leads back to this method
    // on the same part, the nested call returns at once instead of looping.
    if (!color || get_flag(FLAG_COLORING_ALL)) {
        return;
    }
    set_flag(FLAG_COLORING_ALL);
    const refcount_ptr<object_color> current = get_color();
    // Colours are compared by id, not by pointer. When they match and force is unset, the children
    // are skipped as well, even those that have a different colour.
    if (!current || current->get_id() != color->get_id() || force) {
        set_color(color);
        // A child's colour callbacks may change the children: walk a copy.
        const child_list children = get_child_objects();
        for (object* child : children) {
            if (!linked_only || child->get_flag(FLAG_LINK_COLOR_TO_PARENT)) {
                child->set_color(color);
            }
        }
    }
    remove_flag(FLAG_COLORING_ALL);
}

bool interior_object::has_secondary_color() const
{
    return false;
}

std::string interior_object::get_secondary_color_name() const
{
    translation_repository* repository = get_repository();
    return repository ? repository->get_string("ODN_SECONDARY_COLOR") : std::string("ODN_SECONDARY_COLOR");
}

int interior_object::get_pull_out_reach() const
{
    return 0;
}

bool interior_object::has_descriptor_group_color() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(policy->get_backwall_glass_color_group());
    return group && group->contains_color(get_color());
}

bool interior_object::is_secondary_color_primitive(const primitives::basic_object*) const
{
    return false;
}

refcount_ptr<object_color> interior_object::get_default_secondary_color() const
{
    return get_default_color(m_default_secondary_color_key);
}

// ---- Article code ----

std::string interior_object::get_qtx_article_code() const
{
    const interior_info* policy = get_interior_info();
    // The empty answer is for a line without article codes. The group code steps in only when the
    // line has codes but gives none for this part, so a shelf class with group code "I003" then
    // reports "I003".
    if (!policy || !policy->has_article_code()) {
        return {};
    }
    std::string code = policy->get_article_code(this);
    return code.empty() ? get_qtx_group_code() : code;
}

std::string interior_object::get_qtx_group_code() const
{
    return {};
}

// ---- Error texts ----

std::string interior_object::get_error_msg() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return quorvane_object::get_error_msg();
    }
    // The text is looked up from the part's current error id, then from the first id in its list;
    // with neither, the result is "*** ERROR ***".
    const std::string key = get_error_msg_id();
    if (!key.empty()) {
        return framed_error(policy->get_message_text(key));
    }
    const std::string first = get_number_of_error_ids_in_list() < 1 ? std::string() : get_error_msg_id(0);
    return first.empty() ? framed_error("ERROR") : framed_error(policy->get_message_text(first));
}

std::string interior_object::get_error_msg(int index) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return quorvane_object::get_error_msg(index);
    }
    const std::string key = get_error_msg_id(index);
    return key.empty() ? framed_error("ERROR") : framed_error(policy->get_message_text(key));
}

// ---- Publishing ----

void interior_object::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    // Remembers what this publish drew; the error state methods below compare against it.
    m_error_box_published = get_error_state() != 0;
    if (m_error_box_published) {
        add_primitive(&m_error_box, CATEGORY_LINES, flags);
    }
}

// A check that finds an object newly in error (or no longer) publishes it
// again, so that the views draw or drop its outline at once; a check that
// finds what it found before leaves the published primitives alone.
void interior_object::do_set_error_state(int state)
{
    quorvane_object::do_set_error_state(state);
    // The base has stored the new state by now. With no outline drawn, a state going from 0 to 1
    // asks for a publish; going on from 1 to 2 once it is drawn does not, as both sides are true.
    if ((get_error_state() != 0) != m_error_box_published) {
        set_need_prim_update();
    }
}

void interior_object::do_reset_error_state()
{
    quorvane_object::do_reset_error_state();
    if ((get_error_state() != 0) != m_error_box_published) {
        set_need_prim_update();
    }
}

void interior_object::set_error_box_geometry(const vector3<int>& position, const vector3<int>& size)
{
    m_error_box.set_size(vector3<double>(size));
    m_error_box.set_position(position);
    // Asked for without looking at the error state: an outline already on view must be redrawn at
    // its new place although the state has not changed.
    set_need_prim_update();
}

object* interior_object::check_blocked_at(int reach, int lo_x, int hi_x)
{
    return check_blocked(reach, vector3<int>(lo_x, 0, 0), vector3<int>(hi_x, 0, 0));
}

object* interior_object::check_blocked(int reach, const vector3<int>& lo, const vector3<int>& hi)
{
    // The empty function lets no object through, so whatever the check finds in the space can
    // block the part.
    return check_blocked_passing(*this, reach, lo, hi, {});
}

void interior_object::get_primitive_owner(object_space*) {}

// ---- Design keys ----

void interior_object::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    const interior_info* policy = get_interior_info();
    if (!policy) {
        // A part without a policy takes the one of its nearest interior
        // ancestor that has one, and the file records it, so that the part
        // read back follows the same line.
        for (object* p = get_parent(); p; p = p->get_parent()) {
            auto* ancestor = dynamic_cast<interior_object*>(p);
            // The walk ends at the first ancestor that is no interior part, and those above it are
            // not asked. An interior part without a policy is only stepped over, so a shelf in a
            // module without one can still take the interior's.
            if (!ancestor) {
                break;
            }
            if (const interior_info* inherited = ancestor->get_interior_info()) {
                // Saving can therefore change the part: it keeps the inherited policy afterwards,
                // and the change hook runs during the write.
                const_cast<interior_object*>(this)->set_interior_info(inherited);
                policy = get_interior_info();
                break;
            }
        }
    }
    if (policy) {
        add_value(element, interior_info_key, policy->get_id());
    }
    if (has_secondary_color()) {
        const refcount_ptr<object_color> second = get_secondary_color();
        // The key is written even when there is no second colour, then with an empty id.
        add_value(element, secondary_color_id_key, second ? second->get_id() : std::string());
    }
}

void interior_object::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    quorvane_object::do_read_from_xml(element, application, collection);
    // A part without a line saves no id word; a saved one, empty or not, names a line.
    set_interior_info(read_interior_info_value(element, "part"));
    if (has_secondary_color()) {
        // Read before the id is replaced, so that the hook below gets both the old and the new
        // colour.
        const refcount_ptr<object_color> old_color = get_secondary_color();
        const refcount_ptr<object_color> fallback = get_default_secondary_color();
        m_secondary_color_id =
            read_text_value(element, secondary_color_id_key, fallback ? fallback->get_id() : std::string());
        set_secondary_colors(old_color, get_secondary_color());
    }
    // Needed for a part whose parent is no interior part, such as a whole interior standing on its
    // own: on_set_parent does not mark it as placed.
    m_placed = true;
}

// ---- Visitors, dragging, deleting ----

bool interior_object::accept(visitor& v, bool go_up)
{
    // The part is offered as an interior_object first; the base class is tried only if that visit
    // returns false and go_up is set.
    return visit_as<interior_object>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

drag_handler* interior_object::get_drag_handler(const vector3<double>& view_direction)
{
    const double length =
        std::sqrt(view_direction.x * view_direction.x + view_direction.y * view_direction.y +
                  view_direction.z * view_direction.z);
    // The difference is near 0 only when the view runs along y: (0, -1, 0) gives 1 - 1 = 0 and no
    // handler, while (0, 0, -1) gives 1 - 0 = 1 and goes on. A zero vector also gets none.
    if (length - std::fabs(view_direction.y) <= 1e-6 || get_flag(FLAG_NO_DRAG)) {
        return nullptr; // the plan view looks straight down
    }
    return uses_hanging_add_handler() == 1 ? get_interior_width_pos_drag() : get_interior_std_drag();
}

bool interior_object::allow_delete(const vector3<double>&) const
{
    return true;
}

int interior_object::uses_hanging_add_handler() const
{
    return 0;
}

bool interior_object::is_back_mirror() const
{
    return false;
}

// ---- Size and parent changes ----

void interior_object::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    quorvane_object::on_set_size(old_size, new_size);
    recalc_primitives();
    // Works on a copy of the list, since a back mirror fitting itself anew may affect the children
    // while the loop runs. Other children are not refitted here.
    const child_list children = get_child_objects();
    for (object* child : children) {
        auto* part = dynamic_cast<interior_object*>(child);
        if (part && part->is_back_mirror()) {
            part->readapt_in_parent();
        }
    }
}

object* place_taking_module_line(interior_object& part, const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, &part);
    // The qualified call bypasses any override of place in the part's class, so such an override
    // can use this helper without calling itself.
    object* placed = part.interior_object::place(p, s);
    // The parent is asked only after placing, because placing may have changed it.
    if (auto* m = dynamic_cast<module*>(part.get_parent())) {
        part.set_interior_info(m->get_interior_info());
    }
    return placed;
}

bool interior_object::readapt_in_parent()
{
    object* parent = get_parent();
    // Without a parent or a policy there is nothing to adapt to: the part stays untouched and this
    // counts as success.
    if (!parent || !get_interior_info()) {
        return true;
    }
    vector3<int> position = get_position();
    vector3<int> size = get_size();
    const bool position_taken = adapt_placing_position(this, position, parent);
    // Set before the size is adapted, so that the size rule sees the part at its new place. It is
    // set even when the position was refused, with whatever the rule left in it.
    set_position(position);
    // A refused position skips the size rule; set_size then gets the present size back and the
    // result is false.
    const bool size_taken = position_taken && adapt_placing_size(this, size, parent);
    set_size(size);
    return position_taken && size_taken;
}

} // namespace zel
