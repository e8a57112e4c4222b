// The Brantel flap and drawer.
#include "catalogue/brantel/brantel_fronts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

#include <memory>
#include <vector>

namespace zel {

namespace brantel_fronts {

constexpr char hinge_side_key[] = "hinge_side";

// Without a repository the key itself is the answer, so a label is then shown as its raw key.
std::string text(const object& o, const std::string& key)
{
    translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

// A missing colour or a group that cannot be found counts as "not in the group". A flap without
// colour therefore fails each group test: it gets a knob by default and refuses an internal grip.
bool in_group(const char* key, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> group = cached_color_group(key);
    return group && group->contains_color(color);
}

// Shared by create_default_grip and place_grip, so that the default internal grip is not one the
// flap would then refuse for its colour. Change the groups here for both at once.
bool takes_internal_grip(const refcount_ptr<object_color>& color)
{
    return in_group("MELAMINE_ALL", color) || in_group("ZOOM_ALL", color) || in_group("CLEAF_ALL", color);
}

// The element above the module the reference is, when the module stands in one.
const brantel_element_base* element_of_module(const object* reference)
{
    // Both casts give null on a null input, so a missing reference, another kind of object and a
    // module outside a Brantel element all end as null. Callers rely on the reverse: after a
    // non-null answer they static_cast the reference to brantel_module without a further check.
    const auto* m = dynamic_cast<const brantel_module*>(reference);
    return m ? dynamic_cast<const brantel_element_base*>(m->get_parent()) : nullptr;
}

} // namespace brantel_fronts

// ---- brantel_flap ----

brantel_flap::brantel_flap(translation_repository* repository) : interior_object(repository)
{
    m_hinge_side = 3;
    set_layer_index(get_layer(layer_fronts));
    set_id("brantel_flap");
}

brantel_flap::brantel_flap(const brantel_flap& other) = default;

void brantel_flap::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // The base does not know m_body, so the colour is passed on to the board here. The hinge marks
    // are left out.
    apply_color_to_primitive(&m_body, new_color, true);
}

bool brantel_flap::do_add_object(object* child, bool& handled)
{
    auto* grip = dynamic_cast<interior_grip*>(child);
    if (!grip) {
        handled = false;
        return true;
    }
    std::vector<interior_grip*> others;
    // The old grips are gathered first and deleted afterwards, so the tree is not changed while it
    // is searched. The new grip is left out of the list: adding one that already hangs below the
    // flap must not destroy it.
    for (interior_grip* old : find_descendants<interior_grip>(this)) {
        if (old != grip) {
            others.push_back(old);
        }
    }
    delete_collected(*this, others, [this](object&, object& old) { delete_child(&old); });
    add_child_object(grip);
    // The outline depends on the grip's kind and size, so it is rebuilt once get_grip can find the
    // new one.
    recalc_primitives();
    handled = true;
    return true;
}

object* brantel_flap::do_clone() const
{
    return new brantel_flap(*this);
}

void brantel_flap::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_hinge_mark_left, CATEGORY_LINES, flags);
    add_primitive(&m_hinge_mark_right, CATEGORY_LINES, flags);
}

void brantel_flap::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    keep_brantel_line(*this, element);
    // A flap saved without its side, or with another one, is hinged at the
    // bottom (the out-of-range value is logged by the read).
    m_hinge_side = read_int_value(element, brantel_fronts::hinge_side_key, 3, 2, 3);
}

void brantel_flap::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, brantel_fronts::hinge_side_key, m_hinge_side);
}

void brantel_flap::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Old and new are the same colour on purpose: the call is made for its effect on m_body. The
    // grips come next and the outline last, because reposition_grips can change the grip size from
    // which the recess is cut.
    on_set_color(get_color(), get_color());
    reposition_grips();
    recalc_primitives();
}

void brantel_flap::recalc_primitives()
{
    interior_object::recalc_primitives();
    // Points are appended further down, so without clearing, each recalculation would add to the
    // previous shapes.
    m_body.clear();
    m_hinge_mark_left.clear();
    m_hinge_mark_right.clear();
    const int W = get_width();
    const int H = get_height();
    const int D = get_depth();
    const interior_grip* grip = get_grip();
    const int gw = grip ? grip->get_width() : 0;
    const int gh = grip ? grip->get_height() : 0;
    // Null when there is no grip, so a bare flap and one with a surface grip both keep a plain
    // rectangle.
    const bool recess = dynamic_cast<const grip_internal*>(grip) != nullptr;
    std::vector<vector3<double>> outline;
    const auto point = [&outline](int x, int y) { outline.emplace_back(x, y, 0.0); };
    // The recess is cut into the edge opposite the hinges. With W = 6000, H = 4000 and an internal
    // grip of 1000 by 300, it runs from x = 3500 back to x = 2500 and down to y = 3700.
    if (m_hinge_side == 3) {
        point(0, 0);
        point(W, 0);
        point(W, H);
        if (recess) {
            point((W + gw) / 2, H);
            point((W + gw) / 2, H - gh);
            point((W - gw) / 2, H - gh);
            point((W - gw) / 2, H);
        }
        point(0, H);
    } else {
        // The corners run in the same direction as in the other branch, here with the recess met
        // from left to right on the bottom edge. Both must keep one winding, since the points are
        // reversed for both below.
        point(0, 0);
        if (recess) {
            point((W - gw) / 2, 0);
            point((W - gw) / 2, gh);
            point((W + gw) / 2, gh);
            point((W + gw) / 2, 0);
        }
        point(W, 0);
        point(W, H);
        point(0, H);
    }
    for (const vector3<double>& p : outline) {
        m_body.add_point(p);
    }
    m_body.reverse_points();
    m_body.set_extrusion(vector3<double>(0.0, 0.0, D));
    m_body.set_backface_culling(false);
    m_body.set_position(vector3<int>(0, 0, 0));
    // Each mark is an open line of three points, 500 wide, with its tip 250 from the hinged edge
    // and pointing into the board, hence the negative value when hinged at the top.
    const int up = m_hinge_side == 3 ? 250 : -250;
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(250, up, 0), vector3<double>(500, 0, 0)}) {
        m_hinge_mark_left.add_point(p);
    }
    for (const vector3<double>& p :
         {vector3<double>(0, 0, 0), vector3<double>(-250, up, 0), vector3<double>(-500, 0, 0)}) {
        m_hinge_mark_right.add_point(p);
    }
    const int edge = m_hinge_side == 3 ? 0 : H;
    // The left mark spans x = 500 to 1000 and the right one, drawn backwards, W - 500 to W - 1000.
    // Both lie on the front face.
    m_hinge_mark_left.set_position(vector3<int>(500, edge, D));
    m_hinge_mark_right.set_position(vector3<int>(W - 500, edge, D));
    set_need_prim_update();
}

std::string brantel_flap::class_id() const
{
    return qrv_brantel_flap;
}

std::string brantel_flap::get_display_name() const
{
    return brantel_fronts::text(*this, m_hinge_side == 3 ? "ODN_FLAP_DOWN" : "ODN_FLAP_UP");
}

std::string brantel_flap::get_extra_text() const
{
    const interior_grip* grip = get_grip();
    if (!grip) {
        return std::string();
    }
    std::string extra = brantel_fronts::text(*this, "ODN_GRIP") + ": " + grip->get_display_name();
    if (grip->get_error_state() != 0) {
        extra += " * " + brantel_fronts::text(*this, grip->get_error_msg_id()) + " *";
    }
    return extra;
}

bool brantel_flap::accept_object(object* o)
{
    return dynamic_cast<interior_grip*>(o) != nullptr;
}

bool brantel_flap::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const brantel_element_base* element = brantel_fronts::element_of_module(reference);
    if (!element) {
        return false;
    }
    const int g = element->get_front_gap();
    const int t = element->get_board_thickness();
    // The position is in the module's frame, where the element's left edge lies one board
    // thickness to the left of zero. With a gap of 30 and boards of 220, x is -190.
    position = vector3<int>(g - t, g, static_cast<const brantel_module*>(reference)->get_depth());
    return true;
}

bool brantel_flap::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // Set before the reference is checked, so a refused placing still leaves a usable default
    // size.
    size = vector3<int>(3000, 4500, 180);
    const brantel_element_base* element = brantel_fronts::element_of_module(reference);
    if (!element) {
        return false;
    }
    const int g = element->get_front_gap();
    const interior_info* policy = static_cast<const brantel_module*>(reference)->get_interior_info();
    // Two gaps, because the position has already moved the flap in by one: an element 6000 wide
    // with a gap of 30 gives 5940, leaving 30 on either side.
    size = vector3<int>(element->get_width() - 2 * g, element->get_height() - 2 * g,
                        policy ? policy->get_side_thickness() : 220);
    return true;
}

std::string brantel_flap::get_qtx_article_code() const
{
    return std::string();
}

bool brantel_flap::adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                                       sized_object*)
{
    // place_grip also writes the size, so it works on a copy and the caller gets only the position
    // and the verdict.
    vector3<int> upright = size;
    return place_grip(grip, position, upright);
}

interior_grip* brantel_flap::get_grip() const
{
    for (object* child : get_child_objects()) {
        if (auto* grip = dynamic_cast<interior_grip*>(child)) {
            return grip;
        }
    }
    return nullptr;
}

void brantel_flap::create_default_grip()
{
    if (!find_descendants<interior_grip>(this).empty()) {
        return;
    }
    const refcount_ptr<object_color> color = get_color();
    std::unique_ptr<interior_grip> grip;
    // Glass is tested first and so wins for a colour that is also in one of the other groups.
    if (brantel_fronts::in_group("GLASS_ALL", color)) {
        grip = std::make_unique<grip_zubor>(get_repository());
    } else if (brantel_fronts::takes_internal_grip(color)) {
        grip = std::make_unique<grip_internal>(get_repository());
    } else {
        grip = std::make_unique<grip_knob>(get_repository());
    }
    interior_grip* added = grip.get();
    if (!add_object(added)) {
        return;
    }
    // The unique_ptr owns the grip until add_object has accepted it. On refusal the early return
    // destroys it; after success the flap is the owner.
    grip.release();
    added->set_handle_orientation(0);
    vector3<int> position(0, 0, 0);
    vector3<int> size = added->get_size();
    // The verdict is not used: position and size are filled in before the width and colour tests,
    // so a default grip is placed even on a flap that is too narrow for it.
    place_grip(added, position, size);
    added->place(position, size);
}

bool brantel_flap::accepts_grip(const interior_grip* grip) const
{
    return !dynamic_cast<const grip_munsel_handle_500*>(grip);
}

bool brantel_flap::place_grip(interior_grip* grip, vector3<int>& position, vector3<int>& size)
{
    if (!grip) {
        return false;
    }
    const int orientation = grip->get_handle_orientation();
    // Size and needed width are read at orientation 0 whatever the grip is set to, and its own
    // orientation is put back afterwards. The vertical placing flag is not restored; it stays
    // removed even if the grip is refused.
    grip->set_handle_orientation(0);
    size = grip->get_size();
    const int needed = grip->get_min_front_width();
    grip->set_handle_orientation(orientation);
    grip->remove_flag(flag_place_vertical);
    const int W = get_width();
    const int H = get_height();
    const int D = get_depth();
    position.z = D;
    // On this refusal x and y keep the caller's values, while z and the size have already been
    // written.
    if (!accepts_grip(grip)) {
        return false;
    }
    const bool internal = dynamic_cast<const grip_internal*>(grip) != nullptr;
    if (internal) {
        // Sunk into the board so that its box ends at the front face: with D = 180 and a grip 120
        // deep it starts at z = 60.
        position.z = D - size.z;
    }
    const int base = m_hinge_side == 2 ? 0 : H;
    const int sign = m_hinge_side == 2 ? -1 : 1;
    position.x = W / 2 - size.x / 2;
    if (is_centred_flap_grip(grip)) {
        position.y = (H - size.y) / 2;
    } else {
        const int r = grip->get_side_distance();
        // Keeps the side distance r between the grip and the edge opposite the hinges. With H =
        // 4000, r = 500 and a grip 100 high, bottom hinges give -550 + 4000 - 50 = 3400, so the
        // grip ends 500 below the top; top hinges give 550 + 0 - 50 = 500.
        position.y = sign * (-r - size.y / 2) + base - size.y / 2;
    }
    if (W < needed) {
        return false;
    }
    const refcount_ptr<object_color> color = get_color();
    if (internal && !brantel_fronts::takes_internal_grip(color)) {
        return false;
    }
    if (brantel_fronts::in_group("GLASS_ALL", color) && !dynamic_cast<const grip_zubor*>(grip)) {
        return false;
    }
    return true;
}

void brantel_flap::reposition_grips()
{
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        vector3<int> position = grip->get_position();
        vector3<int> size = grip->get_size();
        // A refused grip is not removed. Position and size start from its current values, so
        // whatever place_grip leaves unset stays as it was.
        place_grip(grip, position, size);
        grip->set_position(position);
        grip->set_size(size);
    }
}

void brantel_flap::set_hinge_side(int side)
{
    if ((side != 2 && side != 3) || side == m_hinge_side) {
        return;
    }
    // The side must be stored first, since both calls below read it.
    m_hinge_side = side;
    reposition_grips();
    recalc_primitives();
}

// ---- brantel_drawer ----

brantel_drawer::brantel_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_id("brantel_drawer");
    set_onlaying(true);
}

object* brantel_drawer::do_clone() const
{
    return new brantel_drawer(*this);
}

void brantel_drawer::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    variable_size_drawer::do_read_from_xml(element, application, collection);
    // Follows the base read, so that the values read there cannot override the line.
    keep_brantel_line(*this, element);
}

std::string brantel_drawer::class_id() const
{
    return qrv_brantel_drawer;
}

std::string brantel_drawer::get_display_name() const
{
    return brantel_fronts::text(*this, "ODN_VARIABLE_SIZE_DRAWER");
}

std::string brantel_drawer::get_extra_text() const
{
    std::string extra = variable_size_drawer::get_extra_text();
    if (get_error_state() != 0) {
        extra += " / " + brantel_fronts::text(*this, get_error_msg_id());
    }
    return extra;
}

void brantel_drawer::calc_env_dependencies()
{
    // Clears the result of the previous calculation; otherwise an error would outlast its cause
    // and still show in get_extra_text.
    reset_error_state();
    check_front_blocked(get_front_overlap(0), get_front_overlap(1));
    check_grips_blocked();
}

object* brantel_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // Position and size are corrected together, on copies, before the base sees them.
    correct_for_negative_size(p, s, this);
    return variable_size_drawer::place(p, s);
}

bool brantel_drawer::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const brantel_element_base* element = brantel_fronts::element_of_module(reference);
    if (!element) {
        return false;
    }
    const int g = element->get_front_gap();
    // Rounds the height to the nearest 1000, halves upwards: 2600 with a gap of 30 gives 3030.
    // Using floor keeps this true below zero, where a plain cast would round towards zero. The
    // incoming x and z are dropped.
    position = vector3<int>(0, static_cast<int>(std::floor(position.y * 0.001 + 0.5)) * 1000 + g, 0);
    return true;
}

bool brantel_drawer::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const brantel_element_base* element = brantel_fronts::element_of_module(reference);
    if (!element) {
        return false;
    }
    const auto* m = static_cast<const brantel_module*>(reference);
    const int g = element->get_front_gap();
    // Matches the gap added to y by adapt_placing_position: a wished height of 2000 at y = 1000
    // with a gap of 30 becomes 1940 from 1030, ending at 2970. Starting at z = 0, the drawer
    // reaches past the module by its front thickness.
    size = vector3<int>(m->get_width(), size.y - 2 * g, m->get_depth() + get_front_thickness());
    return true;
}

std::string brantel_drawer::get_qtx_article_code() const
{
    return std::string();
}

bool brantel_drawer::snap_depth(int&) const
{
    // The depth is accepted and left as it is.
    return true;
}

int brantel_drawer::get_depth_reserve(const object*) const
{
    return 0;
}

void brantel_drawer::on_set_parent(object* old_parent, object* new_parent)
{
    variable_size_drawer::on_set_parent(old_parent, new_parent);
    if (old_parent) {
        // The old parent is dropped before the new one is registered, so messages from a former
        // module no longer arrive. Either may be null, when the drawer is first attached or is
        // taken out.
        get_messenger()->unregister_object(old_parent, MSG_CHANNEL_OBJECT_PROPERTIES);
    }
    if (new_parent) {
        get_messenger()->register_object(new_parent, MSG_CHANNEL_OBJECT_PROPERTIES);
    }
}

bool brantel_drawer::allow_save_to_xml() const
{
    // A drawer can still be in the tree while it waits for deletion; writing it would bring it
    // back on the next read beside its replacement.
    return !is_marked_for_delete() && variable_size_drawer::allow_save_to_xml();
}

} // namespace zel
