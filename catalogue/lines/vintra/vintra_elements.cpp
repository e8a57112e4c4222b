// The stand-alone Vintra elements: the open cabinet with its drawer boxes
// and the Vintra variable drawer chest.
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_line.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zel {

namespace {

// These keys are used both when a design is written and when it is read, so changing one of the
// texts cuts off the value stored in designs already saved.
constexpr const char* type_key = "type";
constexpr const char* filling_type_key = "filling_type";
constexpr const char* body_color_id_key = "body_color_id";

// The light grey of the wheels and the dark grey of the caps.
const graphics::color wheel_grey(192, 192, 192);
const graphics::color cap_grey(30, 30, 30);

// Both elements pass this to take_line_policy when they are built and to keep_line_policy when
// they are read.
const interior_info* vintra_policy()
{
    return find_interior_info("vintra");
}

// 190 on caps (type 0), 1000 on wheels (type 1) with the Vintra policy; else 0.
int vintra_base_level(const interior_info* policy, int type)
{
    // The level is tied to the policy's id, so an element that has moved to another line, or has
    // no policy, stands at 0. Type 2, the hanging chest, also gets 0.
    if (!policy || policy->get_id() != "vintra") {
        return 0;
    }
    return type == 0 ? 190 : (type == 1 ? 1000 : 0);
}

// The position is the lower, left, back corner: x runs to the right, y up, and z from the back
// towards the front. Lengths are tenths of a millimetre, as the chest's display name shows when it
// divides the board by ten.
void lay_box(primitives::box& b, double x, double y, double z, double w, double h, double d)
{
    b.set_position(vector3<double>(x, y, z));
    b.set_size(vector3<double>(w, h, d));
}

// The caps are as high as the base level, so the bottom board, which is laid at that same level,
// rests on them.
void lay_caps(primitives::undercarriage_standing& caps, double w, double d, double level)
{
    caps.set_dimensions(0, 0, 175);
    caps.set_size(vector3<double>(w, level, d));
    caps.set_position(vector3<double>(220, 0, 220));
}

std::vector<object*> module_sides_of(object_space* space)
{
    std::vector<object*> sides;
    // Without a space there is nothing to search, and the caller gets an empty list.
    if (!space) {
        return sides;
    }
    for (const auto& entry : space->get_objects()) {
        for (module_side* s : find_descendants<module_side>(entry.second)) {
            sides.push_back(s);
        }
    }
    return sides;
}

// Answers false for a null colour and also when the glass group is not found, so in both cases a
// chest is treated as having plain fronts.
bool in_glass_group(const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> glass = find_color_group("GLASS_ALL");
    return color && glass && glass->contains_color(color);
}

} // namespace

// ---- Step tables ----

vintra_step_info::vintra_step_info()
{
    widths = {3940, 5940, 7440};
    heights = {4060, 7900, 11740};
    depths = {4200};
}

const vintra_step_info& vintra_step_info::get()
{
    // The table is built on first use and lives until the program ends, so the address that the
    // constructors hand to stepped_object stays valid for every element.
    static const vintra_step_info table;
    return table;
}

vintra_variable_step_info::vintra_variable_step_info()
{
    widths = {5100, 5500, 7000, 9000, 12000};
    heights = {3740};
    depths = {4000, 5000};
}

const vintra_variable_step_info& vintra_variable_step_info::get()
{
    static const vintra_variable_step_info table;
    return table;
}

// ---- Vintra_interior ----

Vintra_interior::Vintra_interior(translation_repository* repository)
    : stepped_object(repository, &vintra_step_info::get())
{
    set_id("Vintra_Interior");
    take_line_policy(*this, vintra_policy());
    set_size(vector3<int>(4380, 4060, 4200));
}

object* Vintra_interior::do_clone() const
{
    return new Vintra_interior(*this);
}

std::string Vintra_interior::class_id() const
{
    return qrv_vintra_interior;
}

std::string Vintra_interior::get_display_name() const
{
    return vintra_text(*this, "ODN_VINTRA_INTERIOR");
}

bool Vintra_interior::accept_object(object* o)
{
    // The cast also turns down a null pointer, so only an actual Vintra drawer box gets in.
    return dynamic_cast<vintra_drawer_box*>(o) != nullptr;
}

void Vintra_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    stepped_object::do_read_from_xml(element, application, collection);
    m_type = read_int_value(element, type_key, 0, 0, std::numeric_limits<int>::max());
    // A design naming no known line keeps the cabinet's rules.
    keep_line_policy(*this, vintra_policy());
}

void Vintra_interior::do_write_to_xml(xml::tag& element) const
{
    stepped_object::do_write_to_xml(element);
    add_value(element, type_key, m_type);
}

// Board thickness from the current policy, or 0 without one. It is asked for anew at each call, so
// a change of policy shows up at the next recalculation.
int Vintra_interior::board() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_default_thickness(this, nullptr) : 0;
}

int Vintra_interior::get_base_level() const
{
    return vintra_base_level(get_interior_info(), m_type);
}

int Vintra_interior::get_shelf_step() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_raster_start_height(0) : 0;
}

// Number of shelves between the bottom and the top board, derived from the height above the base.
// With a step of 3840 and caps of 190, a height of 7900 gives 7710 / 3840 = 2.008, rounded to 2
// compartments, hence 1 shelf; 4060 gives none and 11740 gives 2.
int Vintra_interior::get_shelf_count() const
{
    const int step = get_shelf_step();
    // A missing policy gives a step of 0, which must not reach the division below.
    if (step <= 0) {
        return 0;
    }
    const double n = std::floor(static_cast<double>(get_height() - get_base_level()) / step + 0.5) - 1;
    // The upper bound of 2 matches the two shelf boards, indices 5 and 6, that do_publish can
    // reach through this count.
    return std::clamp(static_cast<int>(n), 0, 2);
}

int Vintra_interior::get_height_type() const
{
    return get_height() - get_base_level();
}

void Vintra_interior::recalc_primitives()
{
    stepped_object::recalc_primitives();
    const refcount_ptr<object_color> color = get_color();
    if (color) {
        for (primitives::box& b : m_boards) {
            apply_color_to_primitive(&b, color, false);
        }
    }
    m_wheels.set_brush(graphics::brush(wheel_grey));
    m_caps.set_brushes(graphics::brush(cap_grey), graphics::brush(cap_grey));
    const double W = get_width();
    const double H = get_height();
    const double D = get_depth();
    const double L = get_base_level();
    // All measures inside come from the policy; without one the boards keep the geometry they had.
    if (get_interior_info()) {
        const double T = board();
        const double step = get_shelf_step();
        const double i = get_interior_info()->get_backpanel_inset();
        const double s = get_interior_info()->get_backpanel_space();
        // Bottom and top run the full width and depth. The sides stand between them, which is why
        // their height is reduced by two board thicknesses.
        lay_box(m_boards[0], 0, L, 0, W, T, D);
        lay_box(m_boards[1], 0, H - T, 0, W, T, D);
        lay_box(m_boards[2], 0, T + L, 0, T, H - L - 2 * T, D);
        lay_box(m_boards[3], W - T, T + L, 0, T, H - L - 2 * T, D);
        // The back panel fits between the four outer boards, set in from the back by i and s
        // thick.
        lay_box(m_boards[4], T, T + L, i, W - 2 * T, H - L - 2 * T, s);
        // Both shelves are laid out whatever the height; do_publish decides how many are shown.
        // They start in front of the back panel, at s + i, and reach the front edge. The top of
        // shelf k lies at L + k * step + T, the same height at which snap_drawer_box_position puts
        // a box on it.
        for (int k = 1; k <= 2; ++k) {
            lay_box(m_boards[static_cast<std::size_t>(4 + k)], T, L + k * step, s + i, W - 2 * T, T, D - s - i);
        }
    }
    // Only types 0 and 1 have a base to lay out; any other type gets neither caps nor wheels, in
    // keeping with its base level of 0.
    if (m_type == 0) {
        lay_caps(m_caps, W, D, L);
    } else if (m_type == 1) {
        m_wheels.set_size(vector3<double>(W, L, D));
    }
    set_need_prim_update();
}

void Vintra_interior::do_publish(unsigned flags)
{
    stepped_object::do_publish(flags);
    const int n = get_interior_info() ? get_shelf_count() : 0;
    // The first five boards are the carcass and are always published; the shelves follow them in
    // the array, so adding the count to 5 publishes exactly those in use.
    for (std::size_t b = 0; b < 5 + static_cast<std::size_t>(n); ++b) {
        add_primitive(&m_boards[b], CATEGORY_ALL_VIEWS, flags);
    }
    if (m_type == 0) {
        for (primitives::basic_object* p : m_caps.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    } else if (m_type == 1) {
        for (primitives::basic_object* p : m_wheels.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

void Vintra_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    stepped_object::on_set_color(old_color, new_color);
    for (std::size_t b = 0; b < m_boards.size(); ++b) {
        // Top, bottom and the shelves run across the grain.
        const bool rotated = b == 0 || b == 1 || b >= 5;
        apply_color_to_primitive(&m_boards[b], new_color, rotated);
    }
}

// The height is handed to the base class without the caps or wheels, and the same amount is put
// back afterwards, also when the size is refused, so the caller's height never loses the base.
bool Vintra_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const int L = get_base_level();
    size.y -= L;
    const bool fits = stepped_object::adapt_placing_size(placed, size, reference);
    size.y += L;
    return fits;
}

std::vector<object*> Vintra_interior::get_magnetism_exceptions(object_space* space)
{
    return module_sides_of(space);
}

// The clear width between the inner faces of the side boards. With boards of 190 and a width of
// 5940 it runs from 190 to 5750.
std::pair<int, int> Vintra_interior::get_inner_x_range() const
{
    const int T = board();
    return {T, get_width() - T};
}

// Moves a box to the floor of a compartment, then sideways to the nearest edge. With T = 190, L =
// 190 and a step of 3840 the floors lie at 380, 4220 and 8060: a box dropped at y = 5000 goes to
// 4220, or to 380 if the cabinet has no shelf. Without a policy the position is returned
// unchanged.
vector3<int> Vintra_interior::snap_drawer_box_position(const vector3<int>& position, const vector3<int>& box_size) const
{
    if (!get_interior_info()) {
        return position;
    }
    const int T = board();
    const int L = get_base_level();
    const int step = get_shelf_step();
    const int n = get_shelf_count();
    vector3<int> p = position;
    // Below the top of the first shelf the box belongs on the bottom board, as it does at any
    // height in a cabinet without shelves.
    if (p.y < T + L + step || n == 0) {
        p.y = T + L;
    } else if (p.y < 2 * T + L + 2 * step || n == 1) {
        // A cabinet of one shelf has no place above it (a box does not float).
        p.y = T + L + step;
    } else {
        p.y = T + L + 2 * step;
    }
    // The height has to be settled before this call, because snap_drawer_box_x only looks at boxes
    // whose y is exactly the same.
    vector3<int> x = p;
    snap_drawer_box_x(x);
    p.x = x.x;
    // Brings the front of the box level with the front of the cabinet, whatever the depth of the
    // box.
    p.z = get_depth() - box_size.z;
    return p;
}

// Moves x to the nearest inner wall or edge of a neighbouring box and returns the object that
// supplied it: the box, or the cabinet for a wall. Only x is changed. adapt_placing_size uses the
// returned object to tell which way the new box must grow.
const object* Vintra_interior::snap_drawer_box_x(vector3<int>& position) const
{
    const auto [l, r] = get_inner_x_range();
    int x = position.x;
    const object* answer = this;
    int best = 0;
    // The nearer wall is the starting candidate; at equal distance the right one is taken.
    if (std::abs(x - l) < std::abs(x - r)) {
        best = std::abs(x - l);
        x = l;
    } else {
        best = std::abs(x - r);
        x = r;
    }
    for (const object* child : get_child_objects()) {
        const auto* box = dynamic_cast<const vintra_drawer_box*>(child);
        // Boxes in other compartments do not count, and neither do children of another kind.
        if (!box || box->get_position().y != position.y) {
            continue;
        }
        int d = box->get_position().x - position.x;
        // A box that starts to the left of the point is measured from its right edge. For a box at
        // 190 with a width of 2000 and a point at 2300, d is -2110 and becomes -110: still
        // negative, so the point lies beyond the box and x becomes its right edge, 2190.
        if (d < 0) {
            d += box->get_width();
        }
        // The comparison is strict, so at equal distance a wall, or the box found earlier, keeps
        // its place.
        if (std::abs(d) < best) {
            best = std::abs(d);
            x = box->get_position().x + (d < 0 ? box->get_width() : 0);
            answer = box;
        }
    }
    position.x = x;
    return answer;
}

// ---- vintra_drawer_box ----

vintra_drawer_box::vintra_drawer_box(translation_repository* repository) : drawer_box(repository)
{
    set_id("vintra_drawer_box");
}

object* vintra_drawer_box::do_clone() const
{
    return new vintra_drawer_box(*this);
}

std::string vintra_drawer_box::class_id() const
{
    return qrv_vintra_drawer_box;
}

void vintra_drawer_box::calc_env_dependencies()
{
    check_blocked_at(get_depth(), 0, 0);
}

// A Vintra cabinet as parent counts as a holder in addition to those the base class knows.
bool vintra_drawer_box::stands_in_holder() const
{
    return dynamic_cast<const Vintra_interior*>(get_parent()) || drawer_box::stands_in_holder();
}

// adapt_placing_size can leave a negative width for a box that grows to the left. Position and
// size are put right here, on copies, before the base class places the box.
object* vintra_drawer_box::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    return drawer_box::place(p, s);
}

// Only a Vintra cabinet can take the box by this route; with any other reference the position is
// left untouched and refused.
bool vintra_drawer_box::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* cabinet = dynamic_cast<const Vintra_interior*>(reference);
    if (!cabinet) {
        return false;
    }
    position = cabinet->snap_drawer_box_position(position, get_size());
    return true;
}

// Sizes the box for the cabinet and reports whether it fits between the side walls. It relies on
// the box's own position having been snapped already, since the wall and the neighbour are
// recognised by exactly equal x values.
bool vintra_drawer_box::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* cabinet = dynamic_cast<const Vintra_interior*>(reference);
    if (!cabinet) {
        return false;
    }
    // The sign only tells the direction of the drag, so the width is snapped without it; the
    // direction is worked out again below.
    int width = std::abs(size.x);
    snap_width(width);
    size.x = width;
    vector3<int> at = get_position();
    const object* snapped = cabinet->snap_drawer_box_x(at);
    const auto [l, r] = cabinet->get_inner_x_range();
    const auto* beside = dynamic_cast<const vintra_drawer_box*>(snapped);
    // A box that starts at the right wall or at the left edge of another box has room only to its
    // left, so its width becomes negative. With the right wall at 5750 and a width of 2000, the
    // box covers 3750 to 5750. The box may find itself among the cabinet's children, hence the
    // test against this.
    if ((snapped == cabinet && get_position().x == r) ||
        (beside && beside != this && beside->get_position().x == get_position().x)) {
        size.x = -width;
    }
    // The height is fixed and the depth follows the cabinet, so only the width can be chosen by
    // dragging.
    size.y = drawer_box_size.y;
    int depth = cabinet->get_depth();
    snap_depth(depth);
    size.z = depth;
    // The range test needs a left edge and a positive width, so it works on corrected copies; the
    // caller still receives the signed width.
    vector3<int> p = get_position();
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    return l <= p.x && p.x < r && l < p.x + s.x && p.x + s.x <= r;
}

// ---- Vintra_variable ----

Vintra_variable::Vintra_variable(translation_repository* repository)
    : stepped_object(repository, &vintra_variable_step_info::get())
{
    set_id("Vintra_variable");
    set_step_flags(vector3<bool>(true, false, false));
    take_line_policy(*this, vintra_policy());
    if (get_color()) {
        m_body_color_id = get_color()->get_id();
    }
    // build_front cuts the notch to the grip's bounding box, so the grips need their mesh before
    // any front is built.
    for (primitives::custom& grip : m_grips) {
        grip.set_mesh_id(grip_mesh_internal);
    }
    set_size(vector3<int>(4380, 4060, 4200));
}

object* Vintra_variable::do_clone() const
{
    return new Vintra_variable(*this);
}

std::string Vintra_variable::class_id() const
{
    return qrv_vintra_variable;
}

// Only the hanging chest passes a change of parent on to the base class; standing chests and those
// on wheels are top-level objects, as is_toplevel_objecttype says.
void Vintra_variable::on_set_parent(object* old_parent, object* new_parent)
{
    if (m_type == 2) {
        stepped_object::on_set_parent(old_parent, new_parent);
    }
}

bool Vintra_variable::is_toplevel_objecttype() const
{
    return m_type != 2;
}

bool Vintra_variable::accept_object(object* o)
{
    return dynamic_cast<vintra_drawer_box*>(o) != nullptr;
}

void Vintra_variable::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    stepped_object::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, vintra_policy());
    m_type = read_int_value(element, type_key, 0, 0, 2);
    m_filling_type = read_int_value(element, filling_type_key, 0, 0, 1);
    // An older design without a body colour keeps the chest's own colour for
    // the carcass (taken when the read colour is known, on_xml_read).
    m_body_color_id = read_text_value(element, body_color_id_key, std::string());
}

void Vintra_variable::on_xml_read(const version& application, const version& collection)
{
    stepped_object::on_xml_read(application, collection);
    if (m_body_color_id.empty() && get_color()) {
        m_body_color_id = get_color()->get_id();
    }
    // Type, filling and body colour are read after the base class has done its reading, so the
    // boards and fronts are built again once all of them are known.
    recalc_primitives();
}

void Vintra_variable::do_write_to_xml(xml::tag& element) const
{
    stepped_object::do_write_to_xml(element);
    add_value(element, type_key, m_type);
    add_value(element, filling_type_key, m_filling_type);
    // The carcass colour is stored separately because it cannot be derived from the chest's colour
    // while that is a glass.
    add_value(element, body_color_id_key, m_body_color_id);
}

void Vintra_variable::set_filling_type(int filling)
{
    m_filling_type = filling;
    recalc_primitives();
}

// Null when no id is stored; recalc_primitives then leaves the colour of the boards as it is.
refcount_ptr<object_color> Vintra_variable::get_body_color() const
{
    return m_body_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_body_color_id);
}

// A null colour is ignored, so the carcass keeps its last one. Only the id is stored here; the
// boards take the colour at the next recalc_primitives.
void Vintra_variable::set_body_color(const refcount_ptr<object_color>& color)
{
    if (color) {
        m_body_color_id = color->get_id();
    }
}

int Vintra_variable::board() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_default_thickness(this, nullptr) : 0;
}

int Vintra_variable::get_base_level() const
{
    return vintra_base_level(get_interior_info(), m_type);
}

int Vintra_variable::get_height_type() const
{
    return get_height() - get_base_level();
}

bool Vintra_variable::glass_front() const
{
    return in_glass_group(get_color());
}

// Builds front i, with its lower edge at y and a height of h. The outline is drawn at z = 0 and
// given a thickness of 220, then moved so that its face is level with the chest's depth. Index i
// must stay within the three fronts.
void Vintra_variable::build_front(int i, int y, int h)
{
    primitives::extruded_polygon& front = m_fronts[static_cast<std::size_t>(i)];
    primitives::custom& grip = m_grips[static_cast<std::size_t>(i)];
    const int W = get_width();
    const int D = get_depth();
    const primitives::boundingbox box = grip.get_boundingbox();
    const int gw = static_cast<int>(box.get_width());
    const int gh = static_cast<int>(box.get_height());
    const int gd = static_cast<int>(box.get_depth());
    const bool notch = !glass_front();
    // The polygon is reused at every recalculation, so the old points have to go first.
    front.clear();
    front.add_point({0, 0, 0});
    front.add_point({static_cast<double>(W), 0, 0});
    front.add_point({static_cast<double>(W), static_cast<double>(h), 0});
    // The notch is as wide and high as the grip and centred in the top edge. With a width of 5100
    // and a grip of 300 it runs from x = 2400 to 2700. A glass front keeps a plain rectangle and
    // shows no grip.
    if (notch) {
        front.add_point({(W + gw) / 2.0, static_cast<double>(h), 0});
        front.add_point({(W + gw) / 2.0, static_cast<double>(h - gh), 0});
        front.add_point({(W - gw) / 2.0, static_cast<double>(h - gh), 0});
        front.add_point({(W - gw) / 2.0, static_cast<double>(h), 0});
    }
    front.add_point({0, static_cast<double>(h), 0});
    front.set_extrusion(vector3<double>(0, 0, 220));
    front.set_backface_culling(false);
    // Turns the order of the points round, so it has to follow the last add_point.
    front.reverse_points();
    front.set_position(vector3<double>(0, y, D - 220));
    // do_publish reads this flag, so the grip appears only where a notch was cut for it.
    m_grip_shown[static_cast<std::size_t>(i)] = notch;
    grip.set_position(vector3<double>(W / 2 - gw / 2, y + h - gh, D - gd));
}

void Vintra_variable::recalc_primitives()
{
    stepped_object::recalc_primitives();
    const refcount_ptr<object_color> body = get_body_color();
    if (body) {
        for (primitives::box& b : m_boards) {
            apply_color_to_primitive(&b, body, false);
        }
    }
    const double W = get_width();
    const double H = get_height();
    const double D = get_depth();
    const double L = get_base_level();
    if (const interior_info* policy = get_interior_info()) {
        const double T = board();
        const double i = policy->get_backpanel_inset();
        // The sides are 220 wide whatever the board thickness, and end 220 short of the front to
        // leave room for the fronts. Top and bottom keep the full depth, and the back panel takes
        // the W - 440 between the sides.
        lay_box(m_boards[0], 0, T + L, 0, 220, H - L - 2 * T, D - 220);
        lay_box(m_boards[1], W - 220, T + L, 0, 220, H - L - 2 * T, D - 220);
        lay_box(m_boards[2], 0, H - T, 0, W, T, D);
        lay_box(m_boards[3], 0, L, 0, W, T, D);
        lay_box(m_boards[4], 220, T + L, i, W - 440, H - L - 2 * T, static_cast<double>(policy->get_backpanel_space()));
    }
    if (m_type == 0) {
        lay_caps(m_caps, W, D, L);
    } else if (m_type == 1) {
        m_wheels.set_size(vector3<double>(W, L, D));
    }
    // Upper face of the bottom board, from which the fronts are measured. It is read from the
    // board itself, so the boards have to be laid first.
    const int d = static_cast<int>(L + m_boards[3].get_size().y);
    // The fronts are 40 apart: the lowest ends at 60 + 1190 = 1250 and the next begins at 1290.
    // The high front replaces two low ones and their gap, 1190 + 40 + 1190 = 2420, so the top
    // front starts at 2520 in both fillings and ends at 3710. Any filling other than 1 is built
    // with three fronts.
    if (m_filling_type == 1) {
        build_front(0, d + 60, 2420);
        build_front(1, d + 2520, 1190);
    } else {
        build_front(0, d + 60, 1190);
        build_front(1, d + 1290, 1190);
        build_front(2, d + 2520, 1190);
    }
    set_need_prim_update();
}

void Vintra_variable::do_publish(unsigned flags)
{
    stepped_object::do_publish(flags);
    for (primitives::box& b : m_boards) {
        add_primitive(&b, CATEGORY_ALL_VIEWS, flags);
    }
    if (m_type == 0) {
        for (primitives::basic_object* p : m_caps.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    } else if (m_type == 1) {
        for (primitives::basic_object* p : m_wheels.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
    for (int f = 0; f < get_front_count(); ++f) {
        add_primitive(&m_fronts[static_cast<std::size_t>(f)], CATEGORY_ALL_VIEWS, flags);
        if (m_grip_shown[static_cast<std::size_t>(f)]) {
            add_primitive(&m_grips[static_cast<std::size_t>(f)], CATEGORY_ALL_VIEWS, flags);
        }
    }
}

void Vintra_variable::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    stepped_object::on_set_color(old_color, new_color);
    // A glass colour goes to the fronts only and the carcass keeps its last plain colour. Any
    // other colour is taken over by the carcass as well; a null colour leaves the stored id alone.
    if (!in_glass_group(new_color)) {
        if (new_color) {
            m_body_color_id = new_color->get_id();
        }
        const refcount_ptr<object_color> body = get_body_color();
        for (std::size_t b = 0; b < m_boards.size(); ++b) {
            apply_color_to_primitive(&m_boards[b], body, b == 2 || b == 3);
        }
    }
    for (primitives::extruded_polygon& front : m_fronts) {
        apply_color_to_primitive(&front, new_color, true);
    }
    // Whether the fronts have notches and grips depends on the colour being glass, so a new colour
    // also calls for new geometry.
    recalc_primitives();
}

// A new policy may not offer the present colour; the one it answers with is then set. If it
// answers with none, the colour stays.
void Vintra_variable::on_interior_info_changed()
{
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> allowed = policy->get_allowed_color(get_color(), this, 0)) {
            set_color(allowed);
        }
    }
}

std::string Vintra_variable::get_display_name() const
{
    // The board thickness is part of the name: 190 gives 19mm, and the whole-number division drops
    // any remaining tenths.
    std::string name = vintra_text(*this, "ODN_VINTRA_VARIABLE") + " " + std::to_string(board() / 10) + "mm";
    if (m_filling_type == 0) {
        name += " - " + vintra_text(*this, "ODN_TRIPLE_LOW_DRAWER");
    } else if (m_filling_type == 1) {
        name += " - " + vintra_text(*this, "ODN_LOW_DRAWER_HIGH_DRAWER");
    }
    const char* kind = m_type == 0 ? "UITAB_STANDING" : (m_type == 1 ? "UITAB_WHEELS" : (m_type == 2 ? "UITAB_HANGING" : nullptr));
    if (kind) {
        name += " (" + vintra_text(*this, kind) + ")";
    }
    return name;
}

void Vintra_variable::calc_env_dependencies()
{
    const int T = board();
    // The margins follow the carcass: 220 for each side, base and bottom board below, and the top
    // board above.
    check_blocked(get_depth(), vector3<int>(220, get_base_level() + T, 0), vector3<int>(220, T, 0));
}

// A hanging chest must sit in a Kalder module and takes its depth, its height on the raster and
// its place from that module. The other types are placed by the base class and are only adjusted
// when they are put into such a module.
bool Vintra_variable::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* kalder = dynamic_cast<Kalder_module*>(reference);
    if (m_type == 2) {
        if (!kalder) {
            return false;
        }
        position.x = 0;
        // The deepest listed depth the module holds; none: refused (a chest
        // deeper than its module would reach into the wall).
        int depth = 0;
        // The last depth that fits wins, which relies on the list running from small to large. A
        // module 4500 deep gives 4000 and, below, a z of 250; one 3900 deep holds neither 4000 nor
        // 5000 and is refused.
        for (int d : sorted_depths()) {
            if (d <= kalder->get_depth()) {
                depth = d;
            }
        }
        if (depth == 0) {
            return false;
        }
        set_depth(depth);
        position.z = (kalder->get_depth() - depth) / 2;
        const interior_info* policy = kalder->get_interior_info();
        // Highest y at which the chest still ends within the module; a position at or above it is
        // refused.
        const int limit = kalder->get_height() - get_height();
        if (!policy || position.y >= limit) {
            return false;
        }
        int snapped = position.y;
        if (!policy->snap_part_position(position.y, snapped, 0, limit, kalder, 0)) {
            return false;
        }
        // The offset is taken off after snapping and can push the chest below the module's floor,
        // so the sign is tested last.
        position.y = snapped - policy->get_raster_offset(this, kalder);
        return position.y >= 0;
    }
    const bool ok = stepped_object::adapt_placing_position(placed, position, reference);
    if (kalder && !precise_placing()) {
        // The same gap of 100 is taken off at both sides in adapt_placing_size; the two values
        // have to agree for the chest to stand in the middle.
        const int g = 100;
        position.x = g;
        position.z = (kalder->get_depth() - get_depth()) / 2;
    }
    return ok;
}

bool Vintra_variable::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* kalder = dynamic_cast<Kalder_module*>(reference);
    const int L = get_base_level();
    int T = board();
    if (m_type == 2 && kalder && kalder->get_interior_info()) {
        // For a hanging chest the module's board thickness sets the allowance instead of the
        // chest's own.
        T = kalder->get_interior_info()->get_default_thickness(kalder, nullptr);
    }
    // The same allowance is taken off and put back (the table's one height stays).
    const int allowance = L + 2 * T;
    size.y -= allowance;
    bool result = stepped_object::adapt_placing_size(placed, size, reference);
    if (kalder && !precise_placing()) {
        const int g = m_type == 2 ? 0 : 100;
        // Inside a module the width comes from the module, not from the drag. An inner width of
        // 5500 gives 5500 for a hanging chest and 5300 for the other types.
        size.x = kalder->get_internal_width() - 2 * g;
        int depth = 0;
        for (int d : sorted_depths()) {
            if (d <= kalder->get_depth()) {
                depth = d;
            }
        }
        // Replaces the base class's verdict: inside a module the width need not be a listed one,
        // but a listed depth must fit.
        result = depth > 0;
        if (depth > 0) {
            size.z = depth;
        }
    }
    if (m_type == 2) {
        result = result && kalder != nullptr;
    }
    size.y += allowance;
    if (kalder) {
        const interior_info* line = get_interior_info();
        const int smallest = line ? line->get_min_width(nullptr) : 5100;
        // The width can be negative when it was dragged to the left, hence the absolute value. An
        // inner width of 5200 leaves 5000 for a standing chest, which is refused if the smallest
        // width is 5100. The height has been restored by this point, so a refusal leaves it whole.
        if (std::abs(size.x) < smallest) {
            return false;
        }
    }
    return result;
}

std::vector<object*> Vintra_variable::get_magnetism_exceptions(object_space* space)
{
    return module_sides_of(space);
}

} // namespace zel
