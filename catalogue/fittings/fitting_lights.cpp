// The interior lights under a shelf (the cabinet light and the shelf light)
// and the design's one light temperature.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_light_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/fittings/light_host.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/model/find_in_object_space.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/part_base/interior_object.h"

#include <algorithm>
#include <string>

namespace zel {

namespace {

// The object as a corner shelf (its leg depths and boards), or null.
corner_interior_object* light_corner_shelf(object* o)
{
    return dynamic_cast<carcass_corner_shelf*>(o) ? dynamic_cast<corner_interior_object*>(o) : nullptr;
}

// The read-only view of the same cast, for callers that ask about the boards and have no need of
// the leg depths.
const carcass_corner_shelf* light_boards(const object* o)
{
    return dynamic_cast<const carcass_corner_shelf*>(o);
}

// Whether the object is a corner shelf of one board over the corner and both legs.
bool light_continuous_corner_shelf(const object* o)
{
    const carcass_corner_shelf* boards = light_boards(o);
    return boards && boards->is_continuous();
}

constexpr char num_lights_key[] = "num_lights";
constexpr char depth_position_key[] = "depth_position";
constexpr char light_temp_key[] = "light_temp";
// While one of these flags is set on a shelf light, get_light_count() counts the spots of that one
// leg of a corner shelf instead of the whole light.
constexpr char long_leg_flag[] = "FLAG_SHELF_LIGHT_EVAL_AS_LONG_CORNER_SHELF";
constexpr char short_leg_flag[] = "FLAG_SHELF_LIGHT_EVAL_AS_SHORT_CORNER_SHELF";
// Lengths are in tenths of a millimetre, so this is 450 mm. The limit is used two ways: a shelf of
// exactly 4500 is wide enough to take a light (>=), but a second spot needs more than 4500 (>).
constexpr int shelf_light_least_width = 4500;
constexpr int two_spot_width = 7000;
const graphics::color beam_colour(244, 244, 230);
const graphics::color cone_colour(244, 244, 200, 128);

} // namespace

// ---- The design's light temperature ----

void set_light_temp_of_all_lights(object_space* space, int temperature)
{
    // A light that is not in a design has no object space, and then nothing is changed.
    if (!space) {
        return;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        object* o = it->second;
        // The cast to the interface reaches whatever kind of light implements it, so a new kind
        // joins the shared temperature by deriving from light_temperature; other objects are
        // passed over.
        if (auto* light = dynamic_cast<light_temperature*>(o)) {
            light->set_light_temp(temperature);
        }
    }
}

// Takes the temperature of the first light in the order of the object map. On false the output
// keeps the caller's value, so a default can be set beforehand. A light that looks for the others'
// temperature passes itself as skip, or it could find its own.
bool find_first_light_temp(object_space* space, int& temperature, const object* skip)
{
    if (!space) {
        return false;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        object* o = it->second;
        if (o == skip) {
            continue;
        }
        if (const auto* light = dynamic_cast<const light_temperature*>(o)) {
            temperature = light->get_light_temp();
            return true;
        }
    }
    return false;
}

void shelf_light::set_light_temp_of_all(int temperature)
{
    set_light_temp_of_all_lights(get_object_space(), temperature);
}

// ---- Cabinet light ----

interior_light::interior_light(translation_repository* repository) : interior_object(repository)
{
    set_id("interior_light");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    m_discs[0].set_name("shelf_light_disc_1");
    m_discs[0].set_height(-30.0);
    m_discs[0].set_radius(350.0);
    fitting_paint_grey(m_discs[0]);
    // The outline of the beam starts in a point at the lamp and widens to 1000 across, between
    // 1000 and 1100 further down; the extrusion gives this flat shape a depth of 100.
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(-500, -1000, 0),
                                     vector3<double>(-250, -1100, 0), vector3<double>(250, -1100, 0),
                                     vector3<double>(500, -1000, 0)}) {
        m_beams[0].add_point(p);
    }
    m_beams[0].set_extrusion(vector3<double>(0.0, 0.0, 100.0));
    m_beams[0].set_name("shelf_light_1");
    m_beams[0].set_brush(graphics::brush(beam_colour));
    // The second pair is copied once the first is complete, so the copies differ in name alone. A
    // change to the look of the first pair has to stand above this line to reach both.
    m_discs[1] = m_discs[0];
    m_discs[1].set_name("shelf_light_disc_2");
    m_beams[1] = m_beams[0];
    m_beams[1].set_name("shelf_light_2");
}

object* interior_light::do_clone() const
{
    return new interior_light(*this);
}

std::string interior_light::class_id() const
{
    return qrv_interior_light;
}

// Whatever colour comes in is replaced by the default one, so the light cannot be recoloured.
bool interior_light::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_interior_light);
    return true;
}

// The limit itself still gives one spot: 7000 has one, 7001 has two. recalc_primitives() tests the
// same limit to lay out the spots, so the two have to change together, or a spot would be
// published at a stale position.
int interior_light::get_light_count() const
{
    return get_size().x > two_spot_width ? 2 : 1;
}

// Two spots stand at a quarter and three quarters of the width, a single one in the middle: a
// width of 8000 gives 2000 and 6000, a width of 5000 gives 2500. On a narrow light the second pair
// keeps its former position, which does not show because do_publish() leaves it out.
void interior_light::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int w = size.x;
    const int z = size.z / 2;
    if (w > two_spot_width) {
        m_discs[0].set_position(vector3<int>(w / 4, 0, z));
        m_beams[0].set_position(vector3<int>(w / 4, -30, z));
        m_discs[1].set_position(vector3<int>(w / 4 * 3, 0, z));
        m_beams[1].set_position(vector3<int>(w / 4 * 3, -30, z));
    } else {
        m_discs[0].set_position(vector3<int>(w / 2, 0, z));
        m_beams[0].set_position(vector3<int>(w / 2, -30, z));
    }
}

void interior_light::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_discs[0], CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_beams[0], CATEGORY_ALL_VIEWS, flags);
    if (get_light_count() == 2) {
        add_primitive(&m_discs[1], CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_beams[1], CATEGORY_ALL_VIEWS, flags);
    }
}

std::string interior_light::get_display_name() const
{
    return fitting_line_text(*this, "ODN_INTERIOR_LIGHT");
}

object* interior_light::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> offset(0, 0, 0);
    vector3<int> extent = size;
    correct_for_negative_size(offset, extent, this);
    // Without a shelf as parent the light is returned as it is: the base class does not place it
    // and no line is set.
    auto* s = dynamic_cast<shelf*>(get_parent());
    if (!s) {
        return this;
    }
    // The shelf's type is set and the light takes over the shelf's line before the base class
    // places it.
    s->set_shelf_type(1);
    set_interior_info(s->get_interior_info());
    return interior_object::place(position + offset, extent);
}

bool interior_light::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // Only a plain shelf whose type is not 2 takes the cabinet light, which then sits at the
    // shelf's origin whatever position was asked for.
    const auto* s = dynamic_cast<const shelf*>(reference);
    if (!s || s->get_shelf_type() == 2) {
        return false;
    }
    position = vector3<int>(0, 0, 0);
    return true;
}

bool interior_light::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // The light covers the whole shelf. The type of the shelf is not looked at here;
    // adapt_placing_position() does that.
    const auto* s = dynamic_cast<const shelf*>(reference);
    if (!s) {
        return false;
    }
    size = s->get_size();
    return true;
}

// ---- Shelf light ----

shelf_light::shelf_light(translation_repository* repository) : interior_object(repository)
{
    set_id("shelf_light");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    m_discs[0].set_height(30.0);
    m_discs[0].set_radius(350.0);
    fitting_paint_grey(m_discs[0]);
    m_cones[0].set_height(1000.0);
    m_cones[0].set_radius(500.0);
    m_cones[0].set_brush(graphics::brush(cone_colour));
    // The first disc and cone serve as the pattern for the other two, so they must be complete
    // before the loop; for index 0 only the names are set.
    for (std::size_t i = 0; i < m_discs.size(); ++i) {
        if (i > 0) {
            m_discs[i] = m_discs[0];
            m_cones[i] = m_cones[0];
        }
        m_discs[i].set_name("shelf_light_disc_" + std::to_string(i + 1));
        m_cones[i].set_name("shelf_light_" + std::to_string(i + 1));
    }
}

shelf_light::~shelf_light()
{
    // This runs for each shelf light that is destroyed, including clones and lights that never
    // stood in a design.
    light_left_design(*this);
}

object* shelf_light::do_clone() const
{
    return new shelf_light(*this);
}

std::string shelf_light::class_id() const
{
    return qrv_shelf_light;
}

bool shelf_light::adapt_color(refcount_ptr<object_color>& color)
{
    // The key is that of the cabinet light, so both kinds of light have the same default colour.
    color = get_default_color(qrv_interior_light);
    return true;
}

// Examples: 4500 gives 1, 4501 and 7000 give 2, 7001 gives 3.
int shelf_light::max_lights_for_width(int width)
{
    if (width > two_spot_width) {
        return 3;
    }
    return width > shelf_light_least_width ? 2 : 1;
}

int shelf_light::get_light_count() const
{
    // The short leg is tested first and wins if both flags are set. A corner light placed with two
    // spots counts 1 for the long leg and 1 or 0 for the short one. The 0 comes from
    // m_short_leg_lit, which do_publish() works out, so this answer is as recent as the last
    // publishing.
    if (get_flag(short_leg_flag)) {
        return m_short_leg_lit ? 1 : 0;
    }
    if (get_flag(long_leg_flag)) {
        return m_num_lights - 1;
    }
    return m_num_lights;
}

// The count is stored unchecked, so callers keep it within the three spots there are. The
// primitives are laid out again because the spacing depends on the count.
void shelf_light::set_num_lights(int count)
{
    m_num_lights = count;
    recalc_primitives();
}

void shelf_light::do_read_from_xml(const xml::tag& element, const version& application,
                                   const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The three keys are the ones do_write_to_xml() writes. Depth position 0 is the front and 1
    // the centre; temperature 1 is cold and 2 is warm.
    m_num_lights = read_int_value(element, num_lights_key, 1, 1, 3);
    m_depth_position = read_int_value(element, depth_position_key, 1, 0, 1);
    m_light_temp = read_int_value(element, light_temp_key, 2, 1, 2);
}

void shelf_light::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    const object* parent = get_parent();
    // Plain shelves and corner shelves are accepted as parent. Under anything else the light is
    // logged and marked for deletion, so that one misplaced light does not stop the rest of the
    // design from being read.
    if (dynamic_cast<const shelf*>(parent) || dynamic_cast<const carcass_corner_shelf*>(parent)) {
        return;
    }
    get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + class_id() + " " + get_id() + " in " +
                                     (parent ? parent->get_id() : std::string("the design")) +
                                     ": a shelf light hangs under a shelf; it is dropped");
    mark_for_delete(true);
}

void shelf_light::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, num_lights_key, m_num_lights);
    add_value(element, depth_position_key, m_depth_position);
    add_value(element, light_temp_key, m_light_temp);
}

std::string shelf_light::get_display_name() const
{
    // The number shown is get_light_count(), so with a leg flag set the name speaks of that leg's
    // spots and not of the stored total.
    std::string text = carcass_text(*this, "ODN_SHELF_LIGHT") + " (" + std::to_string(get_light_count()) + ", " +
                       fitting_light_temp_text(*this, m_light_temp) + ") - ";
    if (m_depth_position == 0) {
        text += carcass_text(*this, "GT_FRONT");
    } else if (m_depth_position == 1) {
        text += carcass_text(*this, "GT_CENTER");
    }
    return text;
}

std::string shelf_light::get_extra_text() const
{
    return fitting_light_extra_text(*this);
}

void shelf_light::calc_env_dependencies()
{
    fitting_check_light_space(*this);
}

void shelf_light::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    const int most = max_lights_for_width(new_size.x);
    // Shrinking lowers the count to what the new width can hold: three spots at 8000 become two at
    // 5000. Widening adds none, so a count chosen by the user stays.
    if (get_light_count() > most) {
        set_num_lights(most);
    }
}

bool shelf_light::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* me = dynamic_cast<const shelf_light*>(placed);
    // The depth position of the light being placed decides; this object's own is the fallback when
    // another kind of object, or null, is passed.
    const int depth_position = me ? me->get_depth_position() : get_depth_position();
    // Shelves of type 2 or 3 are not refused at this point but fall through to the later cases,
    // and end in the false at the bottom unless one of those cases takes them.
    if (const auto* s = dynamic_cast<const shelf*>(reference);
        s && s->get_shelf_type() != 2 && s->get_shelf_type() != 3) {
        position = vector3<int>(0, 0, 0);
        if (!s->is_free_for_lights()) {
            return false;
        }
        if (!s->has_side_below() && !s->has_drawer_below()) {
            // A centred light would meet a rod hanging under the same shelf, so it needs a shelf
            // without rods; a light at the front goes together with one.
            return depth_position != 1 || find_descendants<rod>(const_cast<shelf*>(s)).empty();
        }
    }
    if (corner_interior_object* corner = light_corner_shelf(reference)) {
        position = vector3<int>(0, 0, 0);
        return depth_position != 1 || find_descendants<rod>(corner).empty();
    }
    // A rounded corner shelf takes a light while its element fits the variant with blendes.
    if (const auto* rounded = dynamic_cast<const light_shelf*>(reference)) {
        position = vector3<int>(0, 0, 0);
        if (!rounded->allows_light()) {
            // Of the refusals in this method only this one leaves the user a reason.
            note_refusal(catalogue_text_with("ERR_LIGHT_NEEDS_BLENDES", {get_display_name()}));
            return false;
        }
        return true;
    }
    return false;
}

bool shelf_light::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // This case comes first and returns at once, so the least width and the glass and back-panel
    // checks below do not apply to a light_shelf.
    if (const auto* rounded = dynamic_cast<const sized_object*>(reference);
        rounded && dynamic_cast<const light_shelf*>(reference)) {
        size = rounded->get_size();
        return true;
    }
    auto* plain = dynamic_cast<shelf*>(reference);
    corner_interior_object* corner = light_corner_shelf(reference);
    // One pointer to the common base lets the checks below serve both kinds of shelf; plain and
    // corner remain for the places where they differ.
    auto* s = plain ? static_cast<interior_object*>(plain) : corner;
    if (!s) {
        return false;
    }
    // The size is written before the checks, so a refused light still carries the size of its
    // shelf.
    size = s->get_size();
    if (s->get_flag(FLAG_SHELF_IN_FRONT_OF_GLASS_INSET)) {
        return false;
    }
    if (const auto* m = dynamic_cast<const carcass_module*>(s->get_parent())) {
        // A back panel with a descriptor group colour rules out the light; a module without a back
        // panel, or with one of another class, passes this check.
        if (const auto* panel = dynamic_cast<const backpanel*>(m->get_back_panel());
            panel && panel->has_descriptor_group_color()) {
            return false;
        }
    }
    // A corner shelf in one board has no separate short leg to measure, so it is accepted at any
    // width.
    if (light_continuous_corner_shelf(s)) {
        return true;
    }
    if (corner) {
        // On a divided corner shelf the short board has to reach 4500; one without a short board
        // is refused.
        const auto* short_leg = dynamic_cast<const sized_object*>(light_boards(corner)->get_short_board());
        return short_leg && short_leg->get_size().x >= shelf_light_least_width;
    }
    return s->get_size().x >= shelf_light_least_width;
}

object* shelf_light::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> offset(0, 0, 0);
    vector3<int> extent = size;
    correct_for_negative_size(offset, extent, this);
    auto* plain = dynamic_cast<shelf*>(get_parent());
    corner_interior_object* corner = light_corner_shelf(get_parent());
    interior_object* s = plain ? static_cast<interior_object*>(plain) : corner;
    if (s) {
        int most = 3;
        if (corner) {
            // A corner light starts with two spots, one for each leg. The limit stays 3 here, and
            // the cap of 2 further down applies instead.
            set_num_lights(2);
        } else {
            most = max_lights_for_width(plain->get_size().x);
        }
        for (shelf_light* other : find_descendants<shelf_light>(s)) {
            if (other == this) {
                continue;
            }
            // Dropping a light on a shelf that already has one adds a spot to the old light and
            // marks the new one for deletion. The count wraps round: at a width of 6000 the limit
            // is 2, so 1 becomes 2 and the next drop gives 1 again. At a corner 2 + 1 = 3 is
            // within the limit and is then cut back to 2, so it stays at 2.
            int n = other->get_light_count() + 1;
            if (n > most) {
                n = 1;
            }
            if (corner) {
                n = std::min(n, 2);
            }
            other->set_num_lights(n);
            // The old light also moves to the depth position of the new one, so a drop can switch
            // it between front and centre.
            other->set_depth_position(get_depth_position());
            mark_for_delete(true);
        }
        if (plain) {
            plain->set_shelf_type(1);
        }
        set_interior_info(s->get_interior_info());
        interior_object::place(position + offset, extent);
        if (object_space* space = get_object_space()) {
            // The temperature of another light of the design (D-963).
            for (side_light_set* set : find_in_object_space<side_light_set>(space, false)) {
                m_light_temp = set->get_light_temp();
                break;
            }
            // This search comes after the side light sets, so a shelf light's temperature wins
            // when the design has both. The light itself is skipped, or it could end the search
            // with its own value.
            for (shelf_light* other : find_in_object_space<shelf_light>(space, false)) {
                if (other != this) {
                    m_light_temp = other->get_light_temp();
                    break;
                }
            }
            mark_light_accessories_for_evaluation(space);
        }
        if (plain) {
            plain->update_shelf_lights();
        }
    }
    // This happens even when the parent is no shelf, in which case the base class has not placed
    // the light.
    fitting_flag_depth_shift(*this);
    return this;
}

void shelf_light::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const bool centre = m_depth_position == 1;
    std::array<std::pair<int, int>, 3> spots{};
    if (const corner_interior_object* corner = light_corner_shelf(get_parent())) {
        const int l = corner->get_left_depth();
        const int r = corner->get_right_depth();
        const int w = corner->get_size().x;
        const int d = corner->get_size().z;
        // Each leg's spot sits halfway along the part of the leg beyond the other leg. With a
        // depth of 9000 and a right depth of 5000, za = 4000 / 2 + 5000 = 7000.
        const int za = (d - r) / 2 + r;
        // Across the leg the spot is either centred or 1000 back from the front edge: a right
        // depth of 5000 gives 2500 or 4000.
        const int zb = centre ? r / 2 : r - 1000;
        const int xa = centre ? l / 2 : l - 1000;
        const int xb = (w - l) / 2 + l;
        spots = {std::pair{xa, za}, std::pair{xb, zb}, std::pair{xa, zb}};
    } else {
        // A count of 0 (the short leg of a corner counted alone) lays the spots as one.
        const int a = size.x / std::max(1, get_light_count());
        const int z = centre ? size.z / 2 : size.z - 1000;
        // Spots stand in the middle of equal shares: a width of 6000 with two spots gives shares
        // of 3000 and centres at 1500 and 4500. The third value, 7500, lies off the shelf, but
        // do_publish() does not show it.
        spots = {std::pair{a / 2, z}, std::pair{a * 3 / 2, z}, std::pair{a * 5 / 2, z}};
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // The cone's height of 1000 and the disc's 30 add up to 1030, so the cone ends where the
        // disc begins.
        m_discs[i].set_position(vector3<int>(spots[i].first, -30, spots[i].second));
        m_cones[i].set_position(vector3<int>(spots[i].first, -1030, spots[i].second));
    }
}

void shelf_light::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    // Reset at each publishing and settled before get_light_count() is called below, because the
    // count for the short leg reads it.
    m_short_leg_lit = true;
    bool shown[2] = {true, true};
    const carcass_module* corner_module = carcass_corner_module_above(*this);
    if (corner_module && !light_continuous_corner_shelf(get_parent())) {
        std::vector<const sized_object*> short_legs;
        // The boards are looked up under the shelf, and those that are not long count as short
        // legs; the first one found is measured.
        for (const object* o : find_descendants<object>(get_parent())) {
            if (const auto* board = dynamic_cast<const carcass_corner_board*>(o); board && !board->is_long_board()) {
                short_legs.push_back(dynamic_cast<const sized_object*>(o));
            }
        }
        // recalc_primitives() lays spot 0 on the left leg and spot 1 on the right one. The short
        // leg is the left one for corner type 0 and the right one otherwise, so this picks the
        // spot to leave out.
        const int hidden = corner_module->get_corner()->get_corner_type() == 0 ? 0 : 1;
        if (short_legs.empty()) {
            shown[hidden] = false;
        } else {
            m_short_leg_lit = short_legs.front()->get_size().x >= shelf_light_least_width;
            if (!m_short_leg_lit) {
                shown[hidden] = false;
            }
        }
    }
    const int count = get_light_count();
    for (std::size_t i = 0; i < m_discs.size(); ++i) {
        // The first spot is shown even at a count of 0 and is held back only by shown; the third
        // depends on the count alone. With a count of 2 and spot 0 hidden, only spot 1 is drawn.
        if ((i == 0 || static_cast<int>(i) < count) && (i > 1 || shown[i])) {
            add_primitive(&m_discs[i], CATEGORY_ALL_VIEWS, flags);
            add_primitive(&m_cones[i], CATEGORY_ALL_VIEWS, flags);
        }
    }
}

} // namespace zel
