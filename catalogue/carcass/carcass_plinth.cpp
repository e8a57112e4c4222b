// zel::plinth: front and back places in a walled module, the legs of a
// corner module, heights and setbacks, the symbol lines, the width for the
// order and its order text.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "util/words.h"

#include <cmath>

namespace zel {

namespace {

// Lengths count tenths of a millimetre: 4000 x 670 x 220 is 400 mm wide, 67 mm high and 22 mm
// thick. Placing replaces the width and the height, and the thickness too when the module has a
// line.
const vector3<int> plinth_default_size(4000, 670, 220);
constexpr int plinth_body_depth = 220;
// Heights of the lower and the upper symbol line above the plinth's own bottom, used for the front
// pair and the back pair alike.
constexpr int plinth_symbol_low = 250;
constexpr int plinth_symbol_high = 450;
// Heights without a line: with onlaying drawers or at the front, and without.
constexpr int plinth_high = 700;
constexpr int plinth_low = 670;

// Rounds to whole degrees before taking the remainder, so 0.3, 359.7 and -360 all count as
// unturned. In a corner module this tells the two legs apart: an unturned plinth takes its length
// from the module's width, a turned one from its depth.
bool plinth_unturned(double rotation)
{
    return std::lround(rotation) % 360 == 0;
}

// The object as a corner module, or null.
const carcass_corner* plinth_corner_of(const object* o)
{
    // A cast of a null pointer gives null, so callers may pass get_parent() without testing it
    // first.
    const auto* m = dynamic_cast<const carcass_module*>(o);
    return m ? m->get_corner() : nullptr;
}

// A corner module with a line, where a plinth is placed on one of its legs.
struct plinth_corner_place
{
    carcass_module* module = nullptr;
    const carcass_corner* corner = nullptr;
    const interior_info* policy = nullptr;
};

// The reference as a corner module with a line; the corner or the line null
// otherwise.
plinth_corner_place plinth_corner_place_of(object* reference)
{
    plinth_corner_place place;
    place.module = dynamic_cast<carcass_module*>(reference);
    // Each step needs the one before it, so a reference of another type leaves all three null.
    // Callers test the corner and the line; a corner that is not null also means that the module
    // is not null.
    place.corner = place.module ? place.module->get_corner() : nullptr;
    place.policy = place.corner ? place.module->get_interior_info() : nullptr;
    return place;
}

// Onlaying drawers on the module, or its plinths at the very front.
bool plinth_onlaying(const carcass_module& m)
{
    return m.get_flag(FLAG_ONLAYING_DRAWERS);
}

bool plinth_at_front(const carcass_module& m)
{
    // In a corner module the corner alone answers and the walled run is not asked.
    if (const carcass_corner* corner = m.get_corner()) {
        return corner->has_plinth_at_front();
    }
    // A module without a run, or in a run of another type, counts as having its plinths set back.
    const auto* run = dynamic_cast<const carcass_run*>(m.get_walled_run());
    return run && run->has_plinth_at_front();
}

// The setback of a plinth in the module: the line's, the onlaying one with
// onlaying drawers, none at the very front. The line's back inset is the
// setback, its front inset the setback with onlaying drawers (D-668).
int plinth_setback(const carcass_module& m, const interior_info& policy)
{
    // The front test comes first, so a module with both onlaying drawers and plinths at the very
    // front gets a setback of 0.
    if (plinth_at_front(m)) {
        return 0;
    }
    return plinth_onlaying(m) ? policy.get_plinth_inset_front() : policy.get_plinth_inset_back();
}

// Onlaying drawers and plinths at the front ask for the same height, so one flag covers both. The
// fixed heights let adapt_placing_size go on in a walled module without a line.
int plinth_height(const carcass_module& m, const interior_info* policy)
{
    const bool flag = plinth_onlaying(m) || plinth_at_front(m);
    return policy ? policy->get_plinth_height(flag) : (flag ? plinth_high : plinth_low);
}

// The plinth that a side light set of the module belongs to: the widest of
// the module's plinths, the narrowest in a corner module (the first on ties).
const plinth* plinth_of_lights(carcass_module* m)
{
    // The strict comparisons keep the first of equals: widths 4000, 6000, 6000 give the second
    // plinth in a straight module, the first one in a corner module. The result is null when the
    // module has no plinth.
    const bool corner = m->get_corner() != nullptr;
    const plinth* found = nullptr;
    for (const plinth* p : find_descendants<plinth>(m)) {
        if (!found || (corner ? p->get_size().x < found->get_size().x : p->get_size().x > found->get_size().x)) {
            found = p;
        }
    }
    return found;
}

} // namespace

// Sets the size before recalc_primitives, which derives the front board and the symbol lines from
// it. The move axes are all off because the place is worked out in adapt_placing_position; of the
// resize axes only the width is on.
plinth::plinth(translation_repository* repository) : interior_object(repository)
{
    set_id("plinth");
    set_size(plinth_default_size);
    set_move_axes(vector3b(false, false, false));
    set_resize_axes(vector3b(true, false, false));
    m_body.set_name("plinth front");
    m_body.set_brush(graphics::brush(graphics::color(244, 220, 186)));
    m_body.set_size(vector3<double>(plinth_default_size.x, plinth_default_size.y, plinth_body_depth));
    // The order is front low, front high, back low, back high. The levels and the test i < 2 in
    // recalc_primitives follow the same order, so all of them must change together, and the array
    // needs a name for each symbol line.
    const char* names[] = {"plinth_symbol_front_line1", "plinth_symbol_front_line2", "plinth_symbol_back_line1",
                           "plinth_symbol_back_line2"};
    for (std::size_t i = 0; i < m_symbol_lines.size(); ++i) {
        m_symbol_lines[i].set_name(names[i]);
        m_symbol_lines[i].set_brush(graphics::brush(graphics::color(0, 0, 0)));
    }
    recalc_primitives();
}

object* plinth::do_clone() const
{
    return new plinth(*this);
}

std::string plinth::class_id() const
{
    return qrv_plinth;
}

std::string plinth::get_article_code() const
{
    return carcass_article_code(*this);
}

// Derives the shapes from the current size. The symbol lines are laid out even while m_symbol is
// false, so that do_publish can show them later without another calculation.
void plinth::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    m_body.set_size(vector3<double>(size.x, size.y, plinth_body_depth));
    // The drawn board keeps its fixed depth of 220 whatever the thickness, and is lined up with
    // the front face. At a size.z of 160 it starts at -60 and still ends at 160.
    m_body.set_position(vector3<double>(0.0, 0.0, size.z - plinth_body_depth));
    // A symbol line is a tenth of the width and centred: a width of 4000 gives a length of 400
    // starting at 1800.
    const int length = size.x / 10;
    const int x = (size.x - length) / 2;
    const double levels[] = {plinth_symbol_low, plinth_symbol_high, plinth_symbol_low, plinth_symbol_high};
    for (std::size_t i = 0; i < m_symbol_lines.size(); ++i) {
        // The first two lines lie on the front face, the last two on the back face.
        m_symbol_lines[i].set_position(vector3<double>(x, levels[i], i < 2 ? size.z : 0.0));
        m_symbol_lines[i][0] = vector3<double>(0.0, 0.0, 0.0);
        m_symbol_lines[i][1] = vector3<double>(length, 0.0, 0.0);
    }
    set_need_prim_update();
}

void plinth::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
}

void plinth::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    // m_symbol comes from calc_env_dependencies, which asks for a new publish when it changes.
    if (m_symbol) {
        for (primitives::line& l : m_symbol_lines) {
            add_primitive(&l, CATEGORY_LINES, flags);
        }
    }
}

void plinth::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Reading stores the colour without on_set_color.
    if (const refcount_ptr<object_color> color = get_color()) {
        on_set_color(color, color);
    }
    // The parent is only checked and logged here; reading goes on, so the other methods must cope
    // with a parent that is no walled module.
    if (!dynamic_cast<carcass_module*>(get_parent())) {
        get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": the plinth " + get_id() +
                                         " stands in no walled module; it is kept where it stands");
    }
}

// Sets m_symbol when another plinth stands in the same field or on the same leg, one before the
// other, where a front view would show just one of them. It starts from false on each call, so the
// mark goes away once the other plinth has left.
void plinth::calc_env_dependencies()
{
    const bool before = m_symbol;
    m_symbol = false;
    object* parent = get_parent();
    const bool corner = plinth_corner_of(parent) != nullptr;
    // Without a parent the loop runs over an empty list and the mark stays off.
    for (object* child : parent ? parent->get_child_objects() : child_list()) {
        const auto* other = dynamic_cast<const plinth*>(child);
        if (!other || other == this) {
            continue;
        }
        if (corner) {
            // In a corner module the position alone is not enough, as plinths of both legs may
            // share a coordinate. The turn must match too, and then x is compared for the unturned
            // leg and z for the turned one, the coordinate along the leg.
            const bool same_turn = std::lround(other->get_rotation()) == std::lround(get_rotation());
            const bool same_place = plinth_unturned(get_rotation()) ? other->get_position().x == get_position().x
                                                                     : other->get_position().z == get_position().z;
            m_symbol = m_symbol || (same_turn && same_place);
        } else if (other->get_position().x == get_position().x) {
            m_symbol = true;
        }
    }
    // The primitives are asked for again only on a real change.
    if (m_symbol != before) {
        set_need_prim_update();
    }
}

// Accepts a size as it is. The width, height and thickness are worked out in adapt_placing_size
// and adapt_corner_size.
bool plinth::adapt_size(vector3<int>&)
{
    return true;
}

object* plinth::place(const vector3<int>& position, const vector3<int>& size)
{
    return carcass_place(*this, position, size);
}

// Snaps the position to the left edge of the field and to its front or back place. A field holds
// at most two plinths. When it returns false here the position is unchanged.
bool plinth::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    if (m->get_corner()) {
        return adapt_corner_position(placed, position, reference);
    }
    // The given position picks the field. Plinths placed in it share this exact left edge as their
    // x, which is how the loop finds them.
    const int x = m->get_internal_x_range(position).first;
    std::vector<const plinth*> there;
    for (object* child : m->get_child_objects()) {
        const auto* other = dynamic_cast<const plinth*>(child);
        // The plinth being moved, and this object itself, must not count as occupants, or a move
        // within the field would find its own place taken.
        if (other && other != this && other != placed && other->get_position().x == x) {
            there.push_back(other);
        }
    }
    if (there.size() >= 2) {
        return false;
    }
    const interior_info* policy = m->get_interior_info();
    if (!policy) {
        return false;
    }
    const int s = plinth_setback(*m, *policy);
    // The front place leaves room for the thickness and the setback: with a depth of 5800, a
    // thickness of 220 and a setback of 500 the plinth starts at 5800 - 220 - 500 = 5080.
    const int front = m->get_depth() - policy->get_plinth_thickness() - s;
    const int back = policy->get_plinth_inset_back();
    int z = front;
    if (there.empty()) {
        // In an empty field a plinth new to the module goes to the front. Only one already in this
        // module can choose the back, by a position in the rear half: at a depth of 5800, a z of
        // 2900 still counts as the back.
        const bool moved_within = (placed && placed->get_parent() == m) || get_parent() == m;
        if (moved_within && m->get_depth() / 2 >= position.z) {
            z = back;
        }
    } else {
        // The other stands at the back: this one goes to the front (D-668).
        z = there.front()->get_position().z == back ? front : back;
    }
    position = vector3<int>(x, 0, z);
    return true;
}

// Corner counterpart of adapt_placing_position. The turn picks the leg; along the leg the start is
// fixed, and across it the plinth snaps to the front or back place. It refuses a corner module
// without a line.
bool plinth::adapt_corner_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto [m, corner, policy] = plinth_corner_place_of(reference);
    if (!corner || !policy) {
        return false;
    }
    position.y = 0;
    const double rotation = placed ? placed->get_rotation() : get_rotation();
    const int s = plinth_setback(*m, *policy);
    const int thickness = policy->get_plinth_thickness();
    // Another plinth with the same turn stands on the same leg and decides the place, whatever
    // position was asked for. The first one found is used.
    const plinth* partner = nullptr;
    for (const plinth* p : find_descendants<plinth>(m)) {
        if (p != this && p != placed && std::lround(p->get_rotation()) == std::lround(rotation)) {
            partner = p;
            break;
        }
    }
    if (plinth_unturned(rotation)) {
        const int front = corner->get_right_depth() + corner->get_right_shift_depth() - thickness - s;
        const int back = corner->get_right_shift_depth() + policy->get_plinth_inset_back();
        const int middle = (front + back) / 2;
        // With front 5080 and back 500 the middle is 2790. A partner at 500 sends this plinth to
        // 5080 and one at 5080 sends it to 500; without a partner, a z of 2790 or more goes to the
        // front.
        position.z = partner ? (partner->get_position().z < middle ? front : back)
                             : (position.z >= middle ? front : back);
        if (corner->get_corner_type() == 0) {
            position.x = corner->get_left_shift_depth() +
                         (corner->has_extended_corner_side() ? 0 : corner->get_corner_side_width());
        } else {
            // The leg starts one setback before the other leg's front edge, to meet the plinth
            // that is set back there. adapt_corner_size adds the matching length.
            position.x = corner->get_left_depth() + corner->get_left_shift_depth() - s;
        }
    } else {
        const int front = corner->get_left_depth() + corner->get_left_shift_depth() - thickness - s;
        const int back = corner->get_left_shift_depth() + policy->get_plinth_inset_back();
        const int middle = (front + back) / 2;
        position.x = partner ? (partner->get_position().x < middle ? front : back)
                             : (position.x >= middle ? front : back);
        // A turned plinth starts at the module's full depth, and x now holds the front or back
        // place.
        position.z = m->get_depth();
    }
    return true;
}

bool plinth::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    if (m->get_corner()) {
        return adapt_corner_size(placed, size, reference);
    }
    // The field is looked up from the position the plinth already has, not from a parameter, so
    // that position must be right before the size is asked for.
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [left, right] = m->get_internal_x_range(at);
    const interior_info* policy = m->get_interior_info();
    size.x = right - left;
    size.y = plinth_height(*m, policy);
    // Without a line the width and height are still set and the thickness stays as given, whereas
    // adapt_placing_position refuses such a module.
    if (policy) {
        size.z = policy->get_plinth_thickness();
    }
    return true;
}

// Gives the length of the leg. size.x is the length for both turns, since a turned plinth is the
// same board rotated. The sums must agree with the starts in adapt_corner_position.
bool plinth::adapt_corner_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto [m, corner, policy] = plinth_corner_place_of(reference);
    if (!corner || !policy) {
        return false;
    }
    size.y = plinth_height(*m, policy);
    size.z = policy->get_plinth_thickness();
    const int s = plinth_setback(*m, *policy);
    const int csw = corner->has_extended_corner_side() ? 0 : corner->get_corner_side_width();
    // The short leg grows by the setback unless the line skips it. With corner type 1, a width of
    // 9000, a left depth of 5600, no shift and a setback of 500, the plinth starts at 5100 and is
    // 9000 - 5600 + 500 = 3900 long, ending at 9000.
    const int extension = policy->plinth_skips_corner_offset() ? 0 : s;
    const bool unturned = plinth_unturned(placed ? placed->get_rotation() : get_rotation());
    if (corner->get_corner_type() == 0) {
        size.x = unturned ? m->get_width() - corner->get_left_shift_depth() - csw
                          : m->get_depth() - corner->get_right_shift_depth() - corner->get_right_depth() + extension;
    } else {
        size.x = unturned ? m->get_width() - corner->get_left_shift_depth() - corner->get_left_depth() + extension
                          : m->get_depth() - corner->get_right_shift_depth() - csw;
    }
    return true;
}

// Width for the order. The short leg of a corner module is given without the setback that
// adapt_corner_size may add: a plinth 3900 long with an extension of 500 counts as 3400. Elsewhere
// the actual width is used.
int plinth::get_width_type() const
{
    const auto* m = dynamic_cast<const carcass_module*>(get_parent());
    if (const carcass_corner* corner = m ? m->get_corner() : nullptr) {
        const bool unturned = plinth_unturned(get_rotation());
        if (unturned && corner->get_corner_type() == 1) {
            return m->get_width() - corner->get_left_shift_depth() - corner->get_left_depth();
        }
        if (!unturned && corner->get_corner_type() == 0) {
            return m->get_depth() - corner->get_right_shift_depth() - corner->get_right_depth();
        }
    }
    return get_size().x;
}

vector3<int> plinth::get_catalog_size() const
{
    vector3<int> size = interior_object::get_catalog_size();
    size.x = get_width_type();
    return size;
}

// Type 0 has its long plinth on the unturned leg, type 1 on the turned one. These are the legs
// that adapt_corner_size does not extend by the setback.
bool plinth::is_long_corner_plinth() const
{
    const carcass_corner* corner = plinth_corner_of(get_parent());
    if (!corner) {
        return false;
    }
    const bool unturned = plinth_unturned(get_rotation());
    return (unturned && corner->get_corner_type() == 0) || (!unturned && corner->get_corner_type() == 1);
}

// Gives the lights to a single plinth of the module, the one plinth_of_lights picks, so that the
// set is named in one display name and not in each plinth's. If there are several sets, the first
// is used.
side_light_set* plinth::find_side_light_set() const
{
    auto* m = dynamic_cast<carcass_module*>(get_parent());
    if (!m || plinth_of_lights(m) != this) {
        return nullptr;
    }
    const std::vector<side_light_set*> sets = find_descendants<side_light_set>(m);
    return sets.empty() ? nullptr : sets.front();
}

std::string plinth::get_display_name() const
{
    std::string text = carcass_text(*this, "ODN_PLINTH");
    if (plinth_corner_of(get_parent())) {
        text = carcass_text(*this, is_long_corner_plinth() ? "ODN_CORNER_PLINTH_LONG" : "ODN_CORNER_PLINTH_SHORT");
    }
    if (const side_light_set* lights = find_side_light_set()) {
        text += " (" + lights->get_display_name() + ")";
    }
    // Named after its line as the module's other boards are ("22 mm plinth"
    // beside "22 mm module side"): alone, an order line read "plinth" (D-6983).
    return util::words_joined({get_interior_info_name(), text});
}

std::string plinth::get_qtx_group_code() const
{
    return "I004";
}

} // namespace zel
