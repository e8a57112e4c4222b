// The Vintra variable interior, its module, its placing visitor, the
// connector side, the plates and the base board.
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zel {

namespace {

constexpr const char* original_width_key = "original_width";
constexpr const char* base_type_key = "base_type";
// Holds the id of the module the interior stands in; an empty text means that it stands freely,
// and this one string decides between the two behaviours throughout the class.
constexpr const char* module_id_key = "module_id";
constexpr const char* module_dist_left_key = "module_dist_left";
constexpr const char* module_dist_right_key = "module_dist_right";
// Lengths are tenths of a millimetre, so this bound on lengths read from a design is 100 m.
constexpr int length_limit = 1000000;

const char* const deletion_authorized = "DELETION_AUTHORIZED";

// Both visitors are single objects shared by all interiors and modules, and the getters below hand
// out their addresses. They belong to this file, so a caller must not delete them.
Vintravar_adapt_position_visitor vintravar_adapt_position;
vintra_var_module_resize_visitor vintravar_module_resize;

const interior_info* vintravar22()
{
    return find_interior_info("vintravar_22");
}

// The thickness used for plates and base and kept free above the modules. Without a policy it
// falls back to 380, that is 38 mm, so layout still gives a usable height.
int board_of(const interior_info* policy, const object* part)
{
    return policy ? policy->get_default_thickness(part, nullptr) : 380;
}

// The leg colour: light grey, reflection 0.3, shininess 64.
graphics::brush leg_brush()
{
    return graphics::brush(graphics::color(192, 192, 192, 255, 0.3, 64.0F));
}

// Climbs the parent chain from the parent of the given object, so an interior passed in is not its
// own answer. Null comes back for a null object or when no Vintra interior lies above.
Vintravar_interior* vintravar_above(const object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* i = dynamic_cast<Vintravar_interior*>(p)) {
            return i;
        }
    }
    return nullptr;
}

// A part's new colour goes over the whole interior it stands in.
void spread_to_interior(const object& part, const refcount_ptr<object_color>& color)
{
    Vintravar_interior* interior = vintravar_above(&part);
    // The flag marks a colouring pass of the interior that is still running. Without this check
    // each part coloured by the pass would start a new pass over the same parts. While a design is
    // being read, a part's colour stays its own matter.
    if (interior && !interior->get_flag(FLAG_COLORING_ALL) && !part.is_reading_from_xml()) {
        interior->apply_color_to_all(color);
    }
}

} // namespace

std::string vintra_text(const object& o, const char* key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : std::string(key);
}

// ---- Vintravar_interior ----

Vintravar_interior::Vintravar_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("Vintravar_interior");
    take_line_policy(*this, vintravar22());
}

Vintravar_interior::~Vintravar_interior() = default;

object* Vintravar_interior::do_clone() const
{
    // The member-wise copy carries the module id, both distances and the original width over to
    // the clone.
    auto* copy = new Vintravar_interior(*this);
    copy->m_following = false;
    return copy;
}

std::string Vintravar_interior::class_id() const
{
    return qrv_vintravar_interior;
}

void Vintravar_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                          const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    // The fallback is the width the walled interior has just read, so the base class call has to
    // stay in front. The absolute value keeps the default inside the permitted range from 0
    // upwards.
    m_original_width = read_int_value(element, original_width_key, std::abs(get_width()), 0, length_limit);
    m_base_type = read_int_value(element, base_type_key, 1, 1, 2);
    m_module_id = read_text_value(element, module_id_key, std::string());
    // Unlike the width, the two distances may be negative, as an edge of the interior can lie
    // outside the module's inner width.
    m_module_dist_left = read_int_value(element, module_dist_left_key, 0, -length_limit, length_limit);
    m_module_dist_right = read_int_value(element, module_dist_right_key, 0, -length_limit, length_limit);
    keep_line_policy(*this, vintravar22());
}

void Vintravar_interior::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, original_width_key, m_original_width);
    add_value(element, base_type_key, m_base_type);
    add_value(element, module_id_key, m_module_id);
    add_value(element, module_dist_left_key, m_module_dist_left);
    add_value(element, module_dist_right_key, m_module_dist_right);
}

void Vintravar_interior::on_xml_read(const version& application, const version& collection)
{
    walled_interior::on_xml_read(application, collection);
    // A design read again (also an undo step) keeps the interior following its module.
    if (walled_module* m = find_linked_module()) {
        if (has_ancestor(m, this) || has_ancestor(this, m)) {
            // A module that moves with the interior (one of its own, or one
            // it stands in) cannot be followed: each move would move it again.
            log_error(xml_read_source::current() + ": Vintra interior " + get_id() + ", key " + module_id_key +
                      ": \"" + m_module_id + "\" names a module that moves with the interior; the link is dropped");
            // With the id empty, on_message returns early and adapt_placing_size treats the
            // interior as a free one, so clearing it is enough to end the link.
            m_module_id.clear();
        } else {
            listen_to(*m);
        }
    }
}

void Vintravar_interior::listen_to(walled_module& m)
{
    // Two messengers are needed: the module reports changes within its run, while a move of the
    // run leaves the module's own position as it was. Both arrive in on_message, which tells them
    // apart by the sender's id.
    m.get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
    // The module moves in the world also when its run is moved.
    if (object* run = m.get_parent()) {
        run->get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
    }
}

// The link is stored as an id and looked up afresh at each use, so no pointer to the module can go
// stale. Null is the answer without an id, outside an object space, or when the id names something
// other than a walled module.
walled_module* Vintravar_interior::find_linked_module() const
{
    const object_space* space = get_object_space();
    if (m_module_id.empty() || !space) {
        return nullptr;
    }
    return dynamic_cast<walled_module*>(space->find_object(m_module_id));
}

std::string Vintravar_interior::get_display_name() const
{
    const interior_info* policy = get_interior_info();
    const int board = policy ? policy->get_default_thickness(this, nullptr) : 0;
    // Whole millimetres by integer division: a board of 220 gives "(22mm)", and a missing policy
    // gives "(0mm)".
    return vintra_text(*this, "ODN_VINTRA_VARIABLE") + " (" + std::to_string(board / 10) + "mm)";
}

bool Vintravar_interior::accept_object(object* o)
{
    if (dynamic_cast<Vintravar_module*>(o) || dynamic_cast<vintra_var_board*>(o) ||
        dynamic_cast<Vintravar_connector_side*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

bool Vintravar_interior::delete_child(object* child)
{
    if (!child || child->get_parent() != this) {
        return false;
    }
    // Boards go straight to the plain object rule and past the walled interior's deletion, and the
    // module widths stay as they are.
    if (dynamic_cast<vintra_var_board*>(child)) {
        return object::delete_child(child);
    }
    // The type has to be found out before the deletion, since the child may no longer exist
    // afterwards.
    const bool connector = dynamic_cast<Vintravar_connector_side*>(child) != nullptr;
    const bool deleted = walled_interior::delete_child(child);
    if (connector && deleted) {
        distribute_module_widths();
    }
    return deleted;
}

int Vintravar_interior::get_module_base_height() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_height_allowance(this) : 0;
}

// Shares the width out among the modules and then brings the boards into line. It starts from
// m_original_width and not from the current width, because the latter already carries the rounding
// of the previous call; repeated calls would otherwise make the interior a little narrower each
// time.
void Vintravar_interior::distribute_module_widths()
{
    const std::vector<module*> modules = get_modules();
    const interior_info* policy = get_interior_info();
    // A run read without modules has nothing to share out.
    if (modules.empty() || !policy) {
        return;
    }
    const int n = static_cast<int>(modules.size());
    const int g = policy->get_side_thickness();
    // The n modules have n - 1 connector sides between them. With an original width of 30000,
    // three modules and sides of 220 this is (30000 - 440) / 3 = 9853, which the next line cuts to
    // 9850, so the run comes to 29990.
    int w = (m_original_width - g * (n - 1)) / n;
    w = w / 10 * 10;
    for (module* m : modules) {
        m->set_width(w);
    }
    // The run must be laid out before the boards are touched: the plates below take the interior's
    // size, and the top plates are computed from the module positions.
    relayout_modules();
    // The bottom plate, the base and the top plates follow the run's width.
    for (bottom_plate_vintra_var* plate : find_descendants<bottom_plate_vintra_var>(this)) {
        plate->set_size(get_size());
    }
    for (base_vintra_var* base : find_descendants<base_vintra_var>(this)) {
        base->set_size(get_size());
    }
    layout_top_plates();
}

// Walks the modules from left to right, gathers neighbours whose tops lie at the same height and
// puts one plate on each group. Existing plates are used again in order, new ones are made when
// they run out, and the surplus is removed. Tops at 24000, 24000 and 20000 need two plates; if one
// exists, it covers the first pair and a second is created.
void Vintravar_interior::layout_top_plates()
{
    // A plate already on its way out is not laid again.
    std::vector<top_plate_vintra_var*> plates;
    for (top_plate_vintra_var* plate : find_descendants<top_plate_vintra_var>(this)) {
        if (!plate->is_marked_for_delete()) {
            plates.push_back(plate);
        }
    }
    const interior_info* policy = get_interior_info();
    std::vector<walled_module*> modules;
    for (module* m : get_modules()) {
        if (auto* walled = dynamic_cast<walled_module*>(m)) {
            modules.push_back(walled);
        }
    }
    // k counts the plates already used and j is the first module of the current group; the two
    // advance independently, as a group may hold several modules.
    std::size_t k = 0;
    for (std::size_t j = 0; j < modules.size();) {
        const int top = modules[j]->get_position().y + modules[j]->get_height();
        const int start = modules[j]->get_position().x;
        int end = start + modules[j]->get_internal_width();
        std::size_t next = j + 1;
        while (next < modules.size() && modules[next]->get_position().y + modules[next]->get_height() == top) {
            // The end comes from the last module's position and not from a sum of widths, so the
            // connector sides between the modules are covered too. Two modules with an inner width
            // of 4620 at x 0 and 4840 give a plate from 0 to 9460.
            end = modules[next]->get_position().x + modules[next]->get_internal_width();
            ++next;
        }
        top_plate_vintra_var* plate = nullptr;
        if (k < plates.size()) {
            plate = plates[k];
        } else {
            plate = new top_plate_vintra_var(get_repository());
            add_object(plate);
            if (get_color()) {
                plate->set_color(get_color());
            }
            plates.push_back(plate);
        }
        ++k;
        // Without a policy board_of gives 380 here. The plate lies directly on the common top of
        // its group, so its underside and the modules' tops meet at the same y.
        plate->set_size(vector3<int>(end - start, board_of(policy, this), get_depth()));
        plate->set_position(vector3<int>(start, top, 0));
        j = next;
    }
    // From k on, no group was left for the plates. With three plates and a single common top, k is
    // 1 and the second and third go; without any modules all of them go.
    for (; k < plates.size(); ++k) {
        plates[k]->set_flag(deletion_authorized);
        plates[k]->mark_for_delete(true);
    }
}

void Vintravar_interior::apply_color_to_all(const refcount_ptr<object_color>& color)
{
    set_color_with_children(color, false, false);
}

void Vintravar_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    walled_interior::on_set_color(old_color, new_color);
    // A colour set from outside is passed on to the parts; a colour arriving during such a pass is
    // not, which stops the parts and the interior from colouring each other without end.
    if (!get_flag(FLAG_COLORING_ALL) && !is_reading_from_xml()) {
        apply_color_to_all(new_color);
    }
}

void Vintravar_interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    walled_interior::on_set_size(old_size, new_size);
    // While a design is being read the boards are left alone, since modules and plates may not all
    // be present yet.
    if (is_reading_from_xml()) {
        return;
    }
    // Boards follow the new size here but module widths are not shared out again. Calling
    // distribute_module_widths at this point could run in a circle, because it changes the
    // interior's width itself.
    for (bottom_plate_vintra_var* plate : find_descendants<bottom_plate_vintra_var>(this)) {
        plate->set_size(new_size);
    }
    for (base_vintra_var* base : find_descendants<base_vintra_var>(this)) {
        base->set_size(new_size);
    }
    layout_top_plates();
}

bool Vintravar_interior::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    // The id has to be cleared before the position is looked for, because the placing visitor sets
    // it again when it finds a module under the point. In the other order the interior would lose
    // a link just found, and without clearing it would keep the old one after being dragged away.
    m_module_id.clear();
    return adapt_interior_position(position, placed ? placed : this);
}

bool Vintravar_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const bool result = walled_interior::adapt_placing_size(placed, size, reference);
    const interior_info* policy = get_interior_info();
    // Standing freely, the interior keeps the walled rule's answer unless the width is below the
    // policy's minimum. The absolute value is compared because size.x can be negative.
    if (m_module_id.empty()) {
        if (policy && policy->get_min_width(nullptr) > std::abs(size.x)) {
            return false;
        }
        return result;
    }
    // During placing the box being dragged may be a different object from this interior, so its
    // position, parent and object space are preferred; the interior itself serves when there is
    // none.
    sized_object* box = placed ? placed : this;
    object_space* space = box->get_object_space() ? box->get_object_space() : get_object_space();
    if (!space) {
        return false;
    }
    auto* m = dynamic_cast<walled_module*>(space->find_object(m_module_id));
    if (!m) {
        return false;
    }
    // The module dictates the size in placement step 1 alone; in other steps the size is accepted
    // as the walled rule left it.
    if (box->get_placement_step() != 1) {
        return true;
    }
    const vector3<int> p = transform_coords(box->get_position(), box->get_parent(), m);
    // The gap on the left is repeated on the right. A box standing 10 in from the left of a module
    // with an inner width of 10000 gets 10000 - 20 = 9980.
    size.x = m->get_internal_width() - 2 * p.x;
    int d = m->get_depth();
    // The call writes the snapped depth to d, which is taken over only on success. If no depth
    // fits, or there is no policy, the placing is refused.
    const bool snapped = policy && policy->snap_depth(m->get_depth(), d, 0, policy->get_max_depth(this));
    if (snapped) {
        size.z = d;
    }
    return snapped;
}

object* Vintravar_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    // Must be set before the walled interior places its parts: a connector side calls
    // distribute_module_widths when it is placed, and that reads this value.
    m_original_width = std::abs(size.x);
    object* result = walled_interior::place(position, size);
    if (!result) {
        return result;
    }
    distribute_module_widths();

    auto* bottom = new bottom_plate_vintra_var(get_repository());
    add_object(bottom);
    // The size comes before the position, because the position is worked out from the plate's
    // height. With a module base height of 1000 and a plate of 220 it stands at y 780, and its
    // upper face meets the modules' bottom at 1000.
    bottom->set_size(get_size());
    bottom->set_position(vector3<int>(0, get_module_base_height() - bottom->get_height(), 0));
    if (get_color()) {
        bottom->set_color(get_color());
    }
    layout_top_plates();
    // The base board replaces the legs: for base type 1 nothing is added here, and the modules
    // publish their own legs instead.
    if (m_base_type == 2) {
        auto* base = new base_vintra_var(get_repository());
        add_object(base);
        base->set_size(get_size());
        base->set_position(vector3<int>(0, 0, 0));
        if (get_color()) {
            base->set_color(get_color());
        }
    }
    // Comes last, since clearing the module's parts and measuring the distances both need the
    // interior's final position and its width after rounding.
    if (walled_module* m = find_linked_module()) {
        place_in_module(*m);
    }
    return result;
}

void Vintravar_interior::place_in_module(walled_module& m)
{
    // The module's parts within the interior's box go: parts that overlap
    // it (touching is not enough), except the module's back panel and the
    // parts that must never be deleted.
    std::vector<std::string> covered;
    for (object* child : m.get_child_objects()) {
        auto* c = dynamic_cast<sized_object*>(child);
        if (!c || c == this || dynamic_cast<backpanel_base*>(c) || c->get_flag(FLAG_NO_DELETE)) {
            continue;
        }
        // Two opposite corners of the part are brought into the interior's frame. If the part is
        // turned against the interior they can change sides, so the smaller and larger values are
        // sorted out below before comparing.
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), c, this);
        const vector3<int> b = transform_coords(c->get_size(), c, this);
        const int x0 = std::min(a.x, b.x);
        const int x1 = std::max(a.x, b.x);
        const int y0 = std::min(a.y, b.y);
        const int y1 = std::max(a.y, b.y);
        // Strict comparisons let touching parts stay: with an interior width of 9980, a part
        // beginning at x 9980 is kept and one beginning at 9979 is taken, if their heights overlap
        // as well.
        if (get_width() > x0 && x1 > 0 && get_height() > y0 && y1 > 0) {
            // Ids are gathered first and the deletion follows in a second loop, because deleting
            // changes the child list being walked. Looking each id up again also copes with a part
            // that went together with an earlier one.
            covered.push_back(c->get_id());
        }
    }
    for (const std::string& id : covered) {
        if (object* c = m.get_child_object(id)) {
            c->mark_for_delete(true);
            m.delete_child(c);
        }
    }
    // Both distances are measured in the module's frame from the finished interior. Standing at x
    // 10 with a width of 9980 in an inner width of 10000, it has 10 on the left and 10000 - 9990 =
    // 10 on the right.
    m_module_dist_left = transform_coords(vector3<int>(0, 0, 0), this, &m).x;
    m_module_dist_right = m.get_internal_width() - transform_coords(vector3<int>(get_width(), 0, 0), this, &m).x;
    listen_to(m);
}

// Keeps a linked interior in step with its module. A move of the run shifts the interior, a move
// of the module shifts it and restores the left distance, and a change of the module's width is
// shared out among the interior's modules.
void Vintravar_interior::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    walled_interior::on_message(message, channel);
    if (channel != MSG_CHANNEL_SIZE_AND_POSITION || m_module_id.empty()) {
        return;
    }
    const auto* change = dynamic_cast<const vector3i_change_message*>(message.get());
    const object* sender = change ? change->get_sender() : nullptr;
    if (!sender) {
        return;
    }
    // Senders other than the linked module end up here. Besides its run this can be a module
    // linked earlier, whose messages have no effect because it is not the parent of the present
    // one.
    if (sender->get_id() != m_module_id) {
        // The run of the module moved (or turned): the interior keeps its
        // place in the module.
        walled_module* m = find_linked_module();
        if (m && sender == m->get_parent() && change->get_msg_id() == MSG_ID_POSITION_CHANGED) {
            const vector3<int> from = transform_coords(change->get_old_value(), sender->get_parent(), get_parent());
            const vector3<int> to = transform_coords(change->get_new_value(), sender->get_parent(), get_parent());
            m_following = true;
            // Subtracting two points converted in the same way cancels the offset between the
            // frames, so what remains is the pure movement as seen by the interior's parent.
            set_position(get_position() + (to - from));
            m_following = false;
        }
        return;
    }
    if (change->get_msg_id() == MSG_ID_POSITION_CHANGED) {
        // The module's change lies in its parent's frame; the interior moves
        // by the same amount seen in its own parent's frame, then keeps its
        // distance from the module's left.
        const vector3<int> from = transform_coords(change->get_old_value(), sender->get_parent(), get_parent());
        const vector3<int> to = transform_coords(change->get_new_value(), sender->get_parent(), get_parent());
        m_following = true;
        set_position(get_position() + (to - from));
        vector3<int> local = transform_coords(get_position(), get_parent(), sender);
        // Only x is put back; height and depth within the module stay as the shift left them.
        local.x = m_module_dist_left;
        set_position(transform_coords(local, sender, get_parent()));
        m_following = false;
    } else if (change->get_msg_id() == MSG_ID_SIZE_CHANGED) {
        // The change is added to the original width, not the rounded one, so no millimetres are
        // lost over several changes. If the module grows from 10000 to 12000, an original width of
        // 9980 becomes 11980.
        m_original_width += change->get_new_value().x - change->get_old_value().x;
        distribute_module_widths();
        if (const auto* m = dynamic_cast<const walled_module*>(sender)) {
            // The left edge stays where it is, so whatever rounding the module widths takes off
            // appears on the right; that distance is therefore measured anew.
            m_module_dist_right =
                m->get_internal_width() - transform_coords(vector3<int>(get_width(), 0, 0), this, m).x;
        }
    }
}

adapt_interior_position_visitor* Vintravar_interior::get_adapt_position_visitor()
{
    return &vintravar_adapt_position;
}

module* Vintravar_interior::create_module(int)
{
    auto* m = new Vintravar_module(get_repository());
    m->set_interior_info(get_interior_info());
    m->set_depth(get_depth());
    // What is left between the bottom zone and the top plate: an interior height of 25000 with a
    // base height of 1000 and a board of 220 gives modules of 23780. The width is not set here, as
    // distribute_module_widths assigns it.
    m->set_height(get_height() - get_module_base_height() - board_of(get_interior_info(), this));
    if (get_color()) {
        m->set_color(get_color());
    }
    return m;
}

module* Vintravar_interior::add_module()
{
    return append_module<Vintravar_module>(*this);
}

module_side* Vintravar_interior::create_module_side()
{
    return new Vintravar_connector_side(get_repository());
}

// Answers whether a further side may be set at x and where. A point between two modules, on the
// connector side itself, belongs to no module and is refused. The position is written even when
// the limits then make the answer false.
bool Vintravar_interior::get_new_side_position(int x, int& position) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const std::vector<module*> modules = get_modules();
    const module* found = nullptr;
    for (const module* m : modules) {
        const int x0 = m->get_position().x;
        // Both edges count as inside the module, and the first match in the list is taken.
        if (x0 <= x && x <= x0 + m->get_width()) {
            found = m;
            break;
        }
    }
    if (!found) {
        return false;
    }
    const int g = policy->get_side_thickness();
    const int x0 = found->get_position().x;
    // Centres the side itself, not its left edge. For a module at 4840 with width 4620 and a side
    // of 220 this gives 14080 / 2 = 7040; the side reaches to 7260 and 2200 remains on either
    // hand.
    position = (x0 + found->get_width() + x0 - g) / 2;
    const int count = static_cast<int>(modules.size()) + 1;
    // Tests the width all modules would have after the split, not just the halves of this one. A
    // run of 9460 going from two modules to three yields (9460 - 440) / 3 = 3006.
    const int w = (get_width() - g * (count - 1)) / count;
    return w >= policy->get_min_width(nullptr) && count <= policy->get_layout_limit();
}

bool Vintravar_interior::merge_modules(walled_module* left, walled_module* right)
{
    const interior_info* policy = get_interior_info();
    if (!left || !right || !policy) {
        return false;
    }
    // The number of modules after merging. It is 0 for a single module, and the check below also
    // guards the division.
    const int count = static_cast<int>(get_modules().size()) - 1;
    if (count < 1) {
        return false;
    }
    const int g = policy->get_side_thickness();
    // Removing a side widens all modules. Merging two modules in a run of 9460 leaves one of 9460,
    // which must not exceed the policy's maximum.
    if ((get_width() - g * (count - 1)) / count > policy->get_max_width(this)) {
        return false;
    }
    return walled_interior::merge_modules(left, right);
}

// ---- Vintravar_module ----

Vintravar_module::Vintravar_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Vintravar_Module");
    set_interior_info(vintravar22());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
    m_legs.set_brush(leg_brush());
}

Vintravar_module::~Vintravar_module() = default;

object* Vintravar_module::do_clone() const
{
    return new Vintravar_module(*this);
}

std::string Vintravar_module::class_id() const
{
    return qrv_vintravar_module;
}

void Vintravar_module::on_set_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color)
{
    walled_module::on_set_color(old_color, new_color);
    // The legs are left out on purpose of the list: they keep the brush given in the constructor
    // whatever colour the module takes.
    for (primitives::box* box : {&m_left, &m_right, &m_back}) {
        apply_color_to_primitive(box, new_color, true);
    }
    spread_to_interior(*this, new_color);
}

bool Vintravar_module::do_add_object(object* child, bool& handled)
{
    // Without a parent there is no run whose heights could be laid again, so a panel added to a
    // module standing alone skips this step.
    if (dynamic_cast<backpanel_base*>(child) && get_parent()) {
        add_to_line_module(*this, child, {true, false});
    }
    handled = false;
    return true;
}

bool Vintravar_module::delete_child(object* child)
{
    return delete_from_line_module(*this, child, true);
}

bool Vintravar_module::accept_object(object* o)
{
    if (dynamic_cast<vintra_var_drawer*>(o)) {
        return true;
    }
    return walled_module::accept_object(o);
}

int Vintravar_module::get_parent_base_type() const
{
    const auto* interior = dynamic_cast<const Vintravar_interior*>(get_parent());
    // Type 1 as the fallback means that a module outside a Vintra interior is shown with legs.
    return interior ? interior->get_base_type() : 1;
}

int Vintravar_module::get_drawer_pitch_count() const
{
    const interior_info* policy = get_interior_info();
    const int pitch = policy ? policy->get_raster_step() : 0;
    // Whole pitches only: a height of 23490 at a pitch of 1230 gives 19. A pitch of 0 is caught
    // before the division.
    return pitch > 0 ? get_height() / pitch : 0;
}

vector3<int> Vintravar_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return vector3<int>(policy ? policy->get_side_thickness() : 0, 0, 0);
}

module_resize_visitor* Vintravar_module::get_resize_visitor()
{
    // The shared visitor is aimed at this module on each call, so the pointer returned has to be
    // used before another module asks for it.
    vintravar_module_resize.set_module(this);
    return &vintravar_module_resize;
}

void Vintravar_module::recalc_primitives()
{
    interior_object::recalc_primitives();
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    // The back fits between the two sides: at a width of 4620 the sides cover 0 to 220 and 4400 to
    // 4620, and the back is 4180 wide from 220. The value 220 is fixed here and not read from the
    // policy, so changing it means changing the back's width and position as well.
    m_left.set_size(vector3<double>(220, h, d - 200));
    m_left.set_position(vector3<double>(0, 0, 0));
    m_right.set_size(vector3<double>(220, h, d - 200));
    m_right.set_position(vector3<double>(w - 220, 0, 0));
    m_back.set_size(vector3<double>(w - 440, h, 80));
    m_back.set_position(vector3<double>(220, 0, 20));
    m_legs.set_leg_size(vector3<double>(600, 0, 600));
    m_legs.set_size(vector3<double>(w, 300, d));
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        // The legs stand on the interior's floor, the module's bottom above it.
        const double lift = -transform_coords(vector3<double>(0, 0, 0), parent, this).y;
        m_legs.set_position(vector3<double>(50, lift, 50));
    }
    set_need_prim_update();
}

void Vintravar_module::do_publish(unsigned flags)
{
    walled_module::do_publish(flags);
    add_primitive(&m_left, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_back, CATEGORY_ALL_VIEWS, flags);
    // Legs are shown for base type 1 alone; for type 2 the interior's base board carries the run.
    if (get_parent_base_type() == 1) {
        for (primitives::basic_object* leg : m_legs.get_primitives()) {
            add_primitive(leg, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

void Vintravar_module::rebuild_filling(int, bool, bool)
{
    // A deletion may take other children along (the line's rules).
    delete_collected(*this, std::vector<object*>(get_child_objects().begin(), get_child_objects().end()),
                     [this](object&, object& child) { delete_child(&child); });
    const interior_info* policy = get_interior_info();
    const int pitch = policy ? policy->get_raster_step() : 0;
    // Besides leaving the module empty when there is no policy, this keeps the loop below from
    // running forever on a step of 0.
    if (pitch <= 0) {
        return;
    }
    std::unique_ptr<vintra_var_drawer> prototype(new vintra_var_drawer(get_repository()));
    prototype->set_front_height(1190);
    // At a pitch of 1230 the drawers are tried at 1190, 2420, 3650 and so on; in a module of 23490
    // the last is at 23330, which makes 19 attempts.
    for (int t = 1190; t < get_height(); t += pitch) {
        std::unique_ptr<vintra_var_drawer> drawer(static_cast<vintra_var_drawer*>(prototype->clone()));
        vector3<int> p(0, t, 0);
        // The drawer's own rules may change the position, and the size further down, or refuse
        // them. A refused drawer is freed by its unique_ptr and the loop goes on with the next
        // pitch.
        if (!drawer->adapt_placing_position(drawer.get(), p, this)) {
            continue;
        }
        drawer->set_position(p);
        vector3<int> s(get_width(), 1190, get_depth());
        if (!drawer->adapt_placing_size(drawer.get(), s, this)) {
            continue;
        }
        drawer->set_size(s);
        // Ownership passes to the module here. Keeping the drawer in the unique_ptr would delete
        // it at the end of the pass while the module still holds it.
        vintra_var_drawer* added = drawer.release();
        add_object(added);
        added->place(p, s);
    }
}

// ---- Vintravar_adapt_position_visitor ----

void Vintravar_adapt_position_visitor::visit(Kalder_interior& k)
{
    const vector3<int> p = k.world_to_local(get_query_point());
    // Height plays no part in the test. Beside the run in width or depth, the general placing rule
    // takes over; within it, the modules are tried one by one.
    if (p.x < 0 || p.x > k.get_width() || p.z < 0 || p.z > k.get_depth()) {
        run(&k, false);
        return;
    }
    for (module* each : k.get_modules()) {
        auto* m = dynamic_cast<walled_module*>(each);
        const interior_info* policy = m ? m->get_interior_info() : nullptr;
        if (!policy) {
            continue;
        }
        vector3<int> q = m->world_to_local(get_query_point());
        const int t = policy->get_side_thickness();
        // The module is widened by one side thickness on both edges, so a point over a side panel
        // still finds a module. Where two modules both match, the later one in the list sets the
        // result.
        if (q.x < -t || q.x > m->get_width() + t || q.z < 0 || q.z > m->get_depth()) {
            continue;
        }
        // The point snaps to the left edge and the back of the module while its height stays as
        // pointed at.
        q.x = 0;
        q.z = 0;
        if (auto* interior = dynamic_cast<Vintravar_interior*>(get_reference_object())) {
            // This is where the link is made: adapt_placing_size, place and on_message later work
            // from this id. The offset then moves the interior 10 in from the left.
            interior->set_module_id(m->get_id());
            q.x = interior->get_module_offset();
        }
        set_result_point(m->local_to_world(q));
        // A distance of 0 marks this point as the best possible find, and the result is handed
        // over in world coordinates.
        set_best_distance(0.0);
    }
}

// ---- Vintravar_connector_side ----

Vintravar_connector_side::Vintravar_connector_side(translation_repository* repository) : module_side(repository)
{
    set_id("Vintravar_connector_side");
    take_line_policy(*this, vintravar22());
}

bool Vintravar_connector_side::adapt_color(refcount_ptr<object_color>& color)
{
    // If the aluminium colour cannot be found, the colour passed in stays unchanged and is
    // accepted.
    if (refcount_ptr<object_color> alu = get_default_color("STD_ALU")) {
        color = alu;
    }
    return true;
}

object* Vintravar_connector_side::do_clone() const
{
    return new Vintravar_connector_side(*this);
}

std::string Vintravar_connector_side::class_id() const
{
    return qrv_vintravar_connector_side;
}

std::string Vintravar_connector_side::get_display_name() const
{
    return get_interior_info_name() + " " + vintra_text(*this, "ODN_VINTRA_CONNECTOR_SIDE");
}

void Vintravar_connector_side::recalc_primitives()
{
    module_side::recalc_primitives();
    // The profile is drawn larger than the side it belongs to, by 200 to the left and right and 20
    // at the back and front. A side 220 wide shows a profile of 620, from -200 to 420, reaching
    // over the neighbouring modules.
    m_profile.set_size(vector3<double>(get_width() + 400, get_height(), get_depth() + 40));
    m_profile.set_position(vector3<double>(-200, 0, -20));
    set_need_prim_update();
}

void Vintravar_connector_side::do_publish(unsigned flags)
{
    module_side::do_publish(flags);
    add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
}

object* Vintravar_connector_side::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = module_side::place(position, size);
    if (auto* interior = dynamic_cast<Vintravar_interior*>(get_parent())) {
        // A new side means one module more in the run, so the equal width has to be worked out
        // again once the side is in place.
        interior->distribute_module_widths();
    }
    return result;
}

// ---- The boards ----

vintra_var_board::vintra_var_board(translation_repository* repository) : line_board(repository)
{
    // Boards can be moved up and down only and resized in width and depth only, as their height is
    // the board thickness.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
}

void vintra_var_board::spread_color(const refcount_ptr<object_color>& color)
{
    spread_to_interior(*this, color);
}

std::string vintra_var_board::get_display_name() const
{
    return get_interior_info_name() + " " + vintra_text(*this, display_key());
}

bottom_plate_vintra_var::bottom_plate_vintra_var(translation_repository* repository) : vintra_var_board(repository)
{
    set_id("bottom_plate_vintra_var");
}

bool bottom_plate_vintra_var::adapt_position(vector3<int>& position, int)
{
    position.x = 0;
    position.z = 0;
    return true;
}

object* bottom_plate_vintra_var::do_clone() const
{
    return new bottom_plate_vintra_var(*this);
}

std::string bottom_plate_vintra_var::class_id() const
{
    return qrv_bottom_plate_vintra_var;
}

bool bottom_plate_vintra_var::adapt_size(vector3<int>& size)
{
    // This height holds for a plate outside an interior. Inside one the requested size is replaced
    // altogether, which is why callers can pass the interior's full size and still mean a plate
    // one board thick.
    size.y = 380;
    if (const auto* interior = dynamic_cast<const Vintravar_interior*>(get_parent())) {
        size = vector3<int>(interior->get_width(), board_of(interior->get_interior_info(), interior),
                            interior->get_depth());
    }
    return true;
}

top_plate_vintra_var::top_plate_vintra_var(translation_repository* repository) : vintra_var_board(repository)
{
    set_id("top_plate_vintra_var");
}

object* top_plate_vintra_var::do_clone() const
{
    return new top_plate_vintra_var(*this);
}

std::string top_plate_vintra_var::class_id() const
{
    return qrv_top_plate_vintra_var;
}

base_vintra_var::base_vintra_var(translation_repository* repository) : vintra_var_board(repository)
{
    set_id("base_vintra_var");
    set_size(vector3<int>(5000, 250, 3600));
    // Overrides the vertical movement allowed by the common board constructor, so a base cannot be
    // moved at all.
    set_move_axes(vector3b(false, false, false));
}

bool base_vintra_var::adapt_position(vector3<int>& position, int)
{
    // The requested position is ignored; place asks for (0, 0, 0), and the base still belongs at
    // the inset of 100.
    position = vector3<int>(100, 0, 100);
    return true;
}

object* base_vintra_var::do_clone() const
{
    return new base_vintra_var(*this);
}

std::string base_vintra_var::class_id() const
{
    return qrv_base_vintra_var;
}

bool base_vintra_var::adapt_size(vector3<int>& size)
{
    size.y = 380;
    if (const auto* interior = dynamic_cast<const Vintravar_interior*>(get_parent())) {
        // The 200 taken off matches the inset of 100 in adapt_position, leaving the same margin on
        // all four edges. An interior of 9980 by 4740 gets a base of 9780 by 4540; the two numbers
        // have to change together.
        size = vector3<int>(interior->get_width() - 200, board_of(interior->get_interior_info(), interior),
                            interior->get_depth() - 200);
    }
    return true;
}

int base_vintra_var::get_width_type() const
{
    if (const Vintravar_interior* interior = vintravar_above(this)) {
        const std::vector<module*> modules = interior->get_modules();
        if (!modules.empty()) {
            return modules.front()->get_width_type();
        }
    }
    return get_width();
}

} // namespace zel
