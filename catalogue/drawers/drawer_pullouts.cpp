// zel::variable_size_pullshelf and zel::pants_drawer_rack: their parts,
// variants, hangers, colours, texts and design key.
#include "catalogue/drawers/drawer_pullouts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel {

namespace drawers_drawer_pullouts {

// Name under which do_write_to_xml stores the variant and do_read_from_xml looks it up; with
// another text, catalogue files already written would lose their variant.
constexpr char variant_key[] = "pullshelf_variant";
constexpr char profile_colour_key[] = "DEFAULT_PROFILE_COLOR";
// Body parts are added for all views, while the symbol parts below go only to the line and front
// categories. Each add_primitive call here weighs one of these sets against the flags of the view
// being published.
constexpr unsigned pullout_body = CATEGORY_ALL_VIEWS;
constexpr unsigned pullout_symbol = CATEGORY_LINES | CATEGORY_FRONT;
// The dark brush of the rack's metal parts and the grey one of its tubes.
const graphics::color rack_dark(128, 128, 140, 255);
const graphics::color rack_tube(192, 192, 192, 223);

// The Rundvik line's single drawer height (1880 onlaying, 1190 inlaying).
int rundvik_single_height(bool onlaying)
{
    // The height comes from the Rundvik policy whatever line the drawer itself stands in. The
    // fixed numbers serve only when no such policy is found, so the constructor and set_variant
    // get a usable height either way.
    if (const interior_info* rundvik = find_interior_info("rundvik")) {
        return rundvik->get_drawer_min_height(onlaying);
    }
    return onlaying ? 1880 : 1190;
}

// Builds a flat outline in x and y and sweeps it along the extrusion. The side and second plates
// list their points clockwise, the arch counter-clockwise; reversing the arch gives all three the
// same winding.
primitives::extruded_polygon profile(const std::vector<std::pair<double, double>>& points,
                                     const vector3<double>& extrusion, bool reversed)
{
    primitives::extruded_polygon p;
    for (const auto& [x, y] : points) {
        p.add_point(vector3<double>(x, y, 0));
    }
    if (reversed) {
        p.reverse_points();
    }
    p.set_extrusion(extrusion);
    p.set_brush(graphics::brush(rack_dark));
    return p;
}

// The arch: a half ring of radii 75 and 115 about (115, 0), open below.
std::vector<std::pair<double, double>> arch_points()
{
    // The outline runs over the inner arc from left to right and back over the outer arc from
    // right to left, in steps of 30 degrees. At k = 1 the inner point is about (50, 37.5) and the
    // outer one about (214.6, 57.5). The arc ends at 0 and 180 degrees are the four points with y
    // = 0, which is why k stops at 5.
    std::vector<std::pair<double, double>> points{{0, 0}, {40, 0}};
    for (int k = 1; k <= 5; ++k) {
        const double a = k * 30.0 * std::numbers::pi / 180.0;
        points.emplace_back(115 - 75 * std::cos(a), 75 * std::sin(a));
    }
    points.emplace_back(190, 0);
    points.emplace_back(230, 0);
    for (int k = 1; k <= 5; ++k) {
        const double a = k * 30.0 * std::numbers::pi / 180.0;
        points.emplace_back(115 + 115 * std::cos(a), 115 * std::sin(a));
    }
    return points;
}

} // namespace drawers_drawer_pullouts

using namespace drawers_drawer_pullouts;

// ---- Pull shelf ----

variable_size_pullshelf::variable_size_pullshelf(translation_repository* repository)
    : variable_size_drawer(repository)
{
    set_id("variable_size_pullshelf");
    m_symbol.set_name("pullshelf symbol");
    m_symbol.set_radius(150);
    m_symbol.set_height(10);
    m_symbol.set_orientation(vector3<double>(1, 0, 0), 90);
    m_symbol.set_brush(graphics::brush(graphics::color(255, 255, 255)));
    m_front_outline.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    m_front_outline.set_brush(graphics::brush(graphics::color(255, 255, 255, 0)));
    // The handle is a square section of 120 swept along a path that rises 380, crosses 3320 and
    // comes down again. recalc_primitives centres it with the same 3320, so a new width must be
    // changed in both places.
    for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(120, 0, 0),
                                     vector3<double>(120, 0, 120), vector3<double>(0, 0, 120)}) {
        m_handle.add_polygon_vertex(v);
    }
    for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(0, 380, 0),
                                     vector3<double>(3320, 380, 0), vector3<double>(3320, 0, 0),
                                     vector3<double>(3320, -1, 0)}) {
        m_handle.add_path_vertex(v);
    }
    m_handle.set_brush(graphics::brush(drawer_part_color));
    set_default_secondary_color_key(profile_colour_key);
    set_secondary_color(get_default_secondary_color());
}

object* variable_size_pullshelf::do_clone() const
{
    return new variable_size_pullshelf(*this);
}

std::string variable_size_pullshelf::class_id() const
{
    return qrv_variable_size_pullshelf;
}

bool variable_size_pullshelf::accept(visitor& v, bool go_up)
{
    return accept_as<variable_size_pullshelf, variable_size_drawer>(*this, v, go_up);
}

std::string variable_size_pullshelf::get_qtx_group_code() const
{
    return "I014";
}

// Stores the variant and gives the front that variant's starting height. Variant 1 reads
// is_onlaying() at the moment of the call, so the onlaying state has to be set first for the
// height to match it. A number outside 1 to 5 is stored too but leaves the front height as it was.
void variable_size_pullshelf::set_variant(int variant)
{
    m_variant = variant;
    int height = 0;
    switch (variant) {
    case 1: height = rundvik_single_height(is_onlaying()); break;
    case 2: height = 380; break;
    case 3: height = 780; break;
    case 4: height = 1190; break;
    case 5: height = 760; break;
    default: return;
    }
    set_front_height(height);
}

int variable_size_pullshelf::get_min_height() const
{
    // These limits lie below the heights set_variant gives: variant 2 starts at 380 and may shrink
    // to 155, variant 3 goes from 780 to 430, variant 5 from 760 to 535. Variants 1 and 4 keep the
    // drawer's own limit.
    switch (m_variant) {
    case 2: return 155;
    case 3: return 430;
    case 5: return 535;
    case 1:
    case 4: return variable_size_drawer::get_min_height();
    default: return m_variant;
    }
}

bool variable_size_pullshelf::has_pullshelf_front() const
{
    // accept_object refuses grips for this same set of variants, so a change here needs the same
    // change there. Variant 5 belongs to the set although hides_front() is true for it as well.
    return m_variant == 2 || m_variant == 3 || m_variant == 5;
}

bool variable_size_pullshelf::hides_front() const
{
    return m_variant == 5;
}

bool variable_size_pullshelf::hides_body() const
{
    // The tray that do_publish adds in every variant takes the place of the drawer's body.
    return true;
}

bool variable_size_pullshelf::has_secondary_color() const
{
    // The secondary colour belongs to the handle, which do_publish adds for variant 5 alone.
    return m_variant == 5;
}

std::string variable_size_pullshelf::get_secondary_color_name() const
{
    return translate("ODN_PROFILE_COLOR");
}

bool variable_size_pullshelf::is_secondary_color_primitive(const primitives::basic_object* primitive) const
{
    return primitive == &m_handle;
}

bool variable_size_pullshelf::accepts_grip(const interior_grip* grip) const
{
    // The two square grips are refused here; the drawer's own rule decides on the others.
    if (dynamic_cast<const grip_square_narrow*>(grip) || dynamic_cast<const grip_square_wide*>(grip)) {
        return false;
    }
    return variable_size_drawer::accepts_grip(grip);
}

bool variable_size_pullshelf::accept_object(object* o)
{
    // Shoe racks are settled before the grip rule, since the final return refuses whatever is
    // neither a shoe rack nor a grip, even if the drawer would take it.
    if (dynamic_cast<shoe_rack*>(o)) {
        // Variants 1 to 4, as the rack's placing asks (D-70).
        return m_variant >= 1 && m_variant <= 4;
    }
    if (dynamic_cast<interior_grip*>(o) && variable_size_drawer::accept_object(o)) {
        // Of the variants 1 to 5 this leaves 1 and 4 for grips, and variant 4 still turns down a
        // grip_zubor.
        if (m_variant == 2 || m_variant == 3 || m_variant == 5) {
            return false;
        }
        return !(m_variant == 4 && dynamic_cast<grip_zubor*>(o));
    }
    return false;
}

bool variable_size_pullshelf::adapt_color(refcount_ptr<object_color>& color)
{
    // Only variant 1 follows the drawer's colour rule; the others go straight to the interior
    // object's rule and pass over the drawer's.
    return m_variant == 1 ? variable_size_drawer::adapt_color(color) : interior_object::adapt_color(color);
}

void variable_size_pullshelf::on_set_color(const refcount_ptr<object_color>& old_color,
                                           const refcount_ptr<object_color>& new_color)
{
    variable_size_drawer::on_set_color(old_color, new_color);
    // Tray and upstand follow the main colour. The handle is left out because it takes its colour
    // from set_secondary_colors.
    apply_color_to_primitive(&m_tray, new_color, true);
    apply_color_to_primitive(&m_back_upstand, new_color, true);
    set_need_prim_update();
}

void variable_size_pullshelf::set_secondary_colors(const refcount_ptr<object_color>&,
                                                   const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_handle, new_color, true);
    set_need_prim_update();
}

void variable_size_pullshelf::recalc_primitives()
{
    variable_size_drawer::recalc_primitives();
    // Without an interior info the pull shelf's own parts keep their former sizes and positions;
    // only the drawer's part of the update has run.
    if (!get_interior_info()) {
        return;
    }
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    const int t = get_front_overlap(2);
    m_tray.set_position(vector3<int>(0, 0, 0));
    m_back_upstand.set_position(vector3<int>(0, 0, 0));
    m_back_upstand.set_size(vector3<double>(w, 600, 220));
    // The tray's depth depends on what stands behind it. With d = 5000, variants 3 and 4 have the
    // upstand at z 0 to 220 and the tray from 220 to 4780, while variant 2 starts at 0 and ends at
    // 4780 as well. Variant 5 uses the full 5000 and carries the handle on top of the tray at y =
    // 380. In variant 1 the tray follows the front: a height of 1190 with an overlap of 0 makes it
    // 1170 high.
    switch (m_variant) {
    case 1: m_tray.set_size(vector3<double>(w, t + h - 20, d - 220)); break;
    case 2: m_tray.set_size(vector3<double>(w, 380, d - 220)); break;
    case 3:
    case 4:
        m_tray.set_size(vector3<double>(w, 380, d - 440));
        m_tray.set_position(vector3<int>(0, 0, 220));
        break;
    case 5:
        m_tray.set_size(vector3<double>(w, 380, d));
        m_handle.set_position(vector3<int>((w - 3320) / 2, 380, d - 200));
        break;
    default: break;
    }
    // The outline is 10 deep and starts at d + 10, so the symbol at d + 20 begins where it ends
    // and is not covered by it. Its radius of 150 about y = 200 reaches from 50 to 350, inside the
    // outline's 20 to 380.
    m_symbol.set_position(vector3<int>(250, 200, d + 20));
    m_front_outline.set_size(vector3<double>(w - 100, 360, 10));
    m_front_outline.set_position(vector3<int>(50, 20, d + 10));
    set_need_prim_update();
}

void variable_size_pullshelf::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    add_primitive(&m_tray, pullout_body, flags);
    add_primitive(&m_symbol, pullout_symbol, flags);
    // Same variants as the case in recalc_primitives that moves the tray forward by 220; adding
    // the upstand for another variant would put it inside the tray.
    if (m_variant == 3 || m_variant == 4) {
        add_primitive(&m_back_upstand, pullout_body, flags);
        add_primitive(&m_front_outline, pullout_symbol, flags);
    }
    if (m_variant == 5) {
        add_primitive(&m_handle, pullout_body, flags);
    }
}

bool variable_size_pullshelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    // The drawer adapts the size first, so the width test sees the adapted value: 4600 is taken
    // and 4599 refused. At 4600 the handle of 3320 leaves 640 on either side. After a refusal the
    // size keeps the adapted values.
    const bool taken = variable_size_drawer::adapt_placing_size(placed, size, reference);
    return taken && !(m_variant == 5 && size.x < 4600);
}

std::string variable_size_pullshelf::get_display_name() const
{
    static const char* const keys[] = {"ODN_PULLSHELF_CLOSED", "ODN_PULLSHELF_OPEN_NO_FRONT",
                                       "ODN_PULLSHELF_OPEN_FRONT_78", "ODN_PULLSHELF_OPEN_FRONT_119",
                                       "ODN_PULLSHELF_OPEN_NO_FRONT_WITH_DHANDLE"};
    // The range test guards the table, which is indexed by variant minus one; a variant outside 1
    // to 5 gets the general name.
    std::string name = translate(m_variant >= 1 && m_variant <= 5 ? keys[m_variant - 1] : "ODN_PULL_SHELF");
    if (is_onlaying()) {
        name += ", " + translate("GT_ONLAYING") + " " + get_overlap_text();
    } else {
        name += ", " + translate("GT_INLAYING");
    }
    // The cast is there because the search is called on a non-const object; only whether the
    // result is empty is used. The text is appended without the comma the other additions get.
    if (!find_descendants<shoe_rack>(const_cast<variable_size_pullshelf*>(this)).empty()) {
        name += translate("ODN_SHOERACK_ADDON");
    }
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

void variable_size_pullshelf::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    // The drawer's values are read first. The variant is then stored directly and not through
    // set_variant, which would replace the front height just read with the variant's starting
    // height.
    variable_size_drawer::do_read_from_xml(element, application, collection);
    // A variant outside 1 to 5 is told and read as the closed shelf.
    m_variant = read_int_value(element, variant_key, 1, 1, 5);
}

void variable_size_pullshelf::do_write_to_xml(xml::tag& element) const
{
    variable_size_drawer::do_write_to_xml(element);
    add_value(element, variant_key, m_variant);
}

// ---- Trouser drawer rack ----

pants_drawer_rack::pants_drawer_rack(translation_repository* repository)
    : variable_size_drawer(repository), m_bars(max_hangers), m_tubes(max_hangers)
{
    set_id("pants_drawer_rack");
    // The plates are drawn with the cabinet's depth along x and their thickness of 40 along z;
    // recalc_primitives turns them by 270 degrees about y. The arch is extruded along the depth
    // from the start and is not turned.
    const primitives::extruded_polygon side_plate =
        profile({{200, 300}, {200, 700}, {150, 850}, {100, 950}, {0, 1000}, {200, 5500}, {2800, 5500}, {2800, 300}},
                vector3<double>(0, 0, 40), false);
    const primitives::extruded_polygon arch = profile(arch_points(), vector3<double>(0, 0, 2600), true);
    const primitives::extruded_polygon second_plate =
        profile({{400, 100}, {200, 5500}, {2800, 5500}, {2600, 120}}, vector3<double>(0, 0, 40), false);
    m_side_plates.assign(max_hangers, side_plate);
    m_arches.assign(max_hangers, arch);
    m_second_plates.assign(max_hangers, second_plate);
    for (primitives::box& bar : m_bars) {
        bar.set_size(vector3<double>(60, 300, 2620));
        bar.set_brush(graphics::brush(rack_dark));
    }
    for (primitives::cylinder& tube : m_tubes) {
        tube.set_brush(graphics::brush(rack_tube));
    }
    m_front_disc.set_radius(200);
    m_front_disc.set_height(20);
    m_front_disc.set_orientation(vector3<double>(1, 0, 0), 90);
    m_inner_left_wall.set_name("inner left wall");
    m_inner_right_wall.set_name("inner right wall");
    m_left_runner.set_name("left runner");
    m_right_runner.set_name("right runner");
    set_bottom_offset(front_bottom_offset);
    // The front height includes the bottom offset, the same constant that get_bottom() adds to the
    // position.
    set_front_height(rundvik_single_height(is_onlaying()) + front_bottom_offset);
    set_default_secondary_color_key(profile_colour_key);
    set_secondary_color(get_default_secondary_color());
}

object* pants_drawer_rack::do_clone() const
{
    return new pants_drawer_rack(*this);
}

std::string pants_drawer_rack::class_id() const
{
    return qrv_pants_drawer_rack;
}

bool pants_drawer_rack::accept(visitor& v, bool go_up)
{
    return accept_as<pants_drawer_rack, variable_size_drawer>(*this, v, go_up);
}

std::string pants_drawer_rack::get_qtx_group_code() const
{
    return "I015";
}

int pants_drawer_rack::get_min_depth() const
{
    return is_onlaying() ? 3550 : 3780;
}

int pants_drawer_rack::get_bottom() const
{
    return get_position().y + front_bottom_offset;
}

bool pants_drawer_rack::hides_body() const
{
    return true;
}

bool pants_drawer_rack::has_secondary_color() const
{
    return true;
}

std::string pants_drawer_rack::get_secondary_color_name() const
{
    return translate("ODN_PROFILE_COLOR");
}

bool pants_drawer_rack::is_secondary_color_primitive(const primitives::basic_object* primitive) const
{
    return primitive == &m_front_disc;
}

int pants_drawer_rack::get_hanger_count(int width)
{
    // 3000 is the width taken by runners and inner walls on both sides, 1500 each. A width of 5640
    // gives 2600 / 600 = 4 hangers. Narrow racks give 0 or less, for instance -1 at 2000, so
    // callers must clamp the result or test it before using it as a count.
    return std::min((width - 3000 - 40) / 600, max_hangers);
}

std::vector<int> pants_drawer_rack::get_bracket_hangers(int count)
{
    std::vector<int> hangers;
    if (count < 1) {
        return hangers;
    }
    // Spreads the brackets evenly by dividing the hangers into sets and taking the rounded borders
    // between them. Seven hangers give 4 sets of 1.75 and the indexes 2, 4 and 5; four give 3 sets
    // and 1 and 3; a single hanger gives none. The last border rounds to count itself, which ends
    // the loop, so each index is valid for the hanger vectors.
    const int sets = static_cast<int>(2.0 * count / 7.0 + 2.0);
    const double q = static_cast<double>(count) / sets;
    for (int k = 1;; ++k) {
        const int j = static_cast<int>(std::floor(q * k + 0.5));
        if (j >= count) {
            break;
        }
        hangers.push_back(j);
    }
    return hangers;
}

bool pants_drawer_rack::accept_object(object* o)
{
    // Unlike the pull shelf, the rack takes no shoe racks: only grips pass, without grip_zubor,
    // and then only if the drawer agrees.
    return dynamic_cast<interior_grip*>(o) && !dynamic_cast<grip_zubor*>(o) &&
           variable_size_drawer::accept_object(o);
}

bool pants_drawer_rack::adapt_color(refcount_ptr<object_color>& color)
{
    return interior_object::adapt_color(color);
}

void pants_drawer_rack::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    variable_size_drawer::on_set_color(old_color, new_color);
    // Only the walls and runners follow the main colour; the plates, bars and arches keep the dark
    // brush from the constructor.
    for (primitives::box* part : {&m_inner_left_wall, &m_inner_right_wall, &m_left_runner, &m_right_runner}) {
        apply_color_to_primitive(part, new_color, true);
    }
    set_need_prim_update();
}

void pants_drawer_rack::set_secondary_colors(const refcount_ptr<object_color>&,
                                             const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_front_disc, new_color, true);
    // All tubes are painted, including those the present width does not use, so a rack that is
    // widened later shows the right colour on the added ones.
    for (primitives::cylinder& tube : m_tubes) {
        apply_color_to_primitive(&tube, new_color, true);
    }
    set_need_prim_update();
}

void pants_drawer_rack::recalc_primitives()
{
    // Must run first: the height and y position of the left side part, read below, set those of
    // the inner walls and the y position of the runners.
    variable_size_drawer::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    const primitives::box& side = get_left_side_part();
    const int y = static_cast<int>(side.get_position().y);
    // From the left, the runner fills x 220 to 1280 and the inner wall 1280 to 1500; the right
    // side mirrors this from w. The hangers start at 1500, so these widths, the offset in the loop
    // and the 3000 in get_hanger_count have to change together.
    m_inner_left_wall.set_size(vector3<double>(220, side.get_size().y, d - 440));
    m_inner_left_wall.set_position(vector3<int>(1280, y, 220));
    m_inner_right_wall.set_size(vector3<double>(220, side.get_size().y, d - 440));
    m_inner_right_wall.set_position(vector3<int>(w - 1280 - 220, y, 220));
    m_left_runner.set_size(vector3<double>(1060, 100, d - 220));
    m_left_runner.set_position(vector3<int>(220, y, 0));
    m_right_runner.set_size(vector3<double>(1060, 100, d - 220));
    m_right_runner.set_position(vector3<int>(w - 1280, y, 0));
    m_front_disc.set_position(vector3<int>(400, h - 600, d + 10));
    const int n = get_hanger_count(w);
    // Also keeps the division below from a zero count.
    if (n >= 1) {
        const int p = get_hanger_span(w) / n;
        for (int i = 0; i < n; ++i) {
            // Each tube stands in the middle of its share of the span. With a span of 2640 and
            // four hangers the pitch is 660 and the tubes stand at 1830, 2490, 3150 and 3810.
            const int x = i * p + p / 2 + 1500;
            primitives::cylinder& tube = m_tubes[i];
            tube.set_radius(75);
            tube.set_height(d - 440);
            tube.set_orientation(vector3<double>(1, 0, 0), 90);
            tube.set_position(vector3<int>(x, h - 600, 220));
            // The plates touch the tube's radius of 75 on either side. Turned by 270 degrees,
            // their thickness runs towards lower x, so the first covers x - 115 to x - 75 and the
            // second, set 40 further out, x + 75 to x + 115. That matches the feet of the arch,
            // which sits on the plates' upper edge at y = 5500. Plates, bar and arch are placed
            // from d / 2, so they move with the middle of the depth.
            m_side_plates[i].set_orientation(vector3<double>(0, 1, 0), 270);
            m_side_plates[i].set_position(vector3<int>(x - 75, 0, d / 2 - 1500));
            m_bars[i].set_position(vector3<int>(x - 75 - 50, 0, d / 2 - 1310));
            m_arches[i].set_position(vector3<int>(x - 115, 5500, d / 2 - 1300));
            m_second_plates[i].set_orientation(vector3<double>(0, 1, 0), 270);
            m_second_plates[i].set_position(vector3<int>(x + 75 + 40, 0, d / 2 - 1500));
        }
    }
    set_need_prim_update();
}

void pants_drawer_rack::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    // hides_body() is true for the rack, so the parts of the body it does show, the back and both
    // sides, are added here along with its own walls and runners.
    for (primitives::basic_object* part :
         {static_cast<primitives::basic_object*>(&back_part()), static_cast<primitives::basic_object*>(&left_side_part()),
          static_cast<primitives::basic_object*>(&right_side_part()),
          static_cast<primitives::basic_object*>(&m_inner_left_wall),
          static_cast<primitives::basic_object*>(&m_inner_right_wall),
          static_cast<primitives::basic_object*>(&m_left_runner),
          static_cast<primitives::basic_object*>(&m_right_runner)}) {
        add_primitive(part, pullout_body, flags);
    }
    add_primitive(&m_front_disc, CATEGORY_LINES, flags);
    // The clamp turns the negative count of a very narrow rack into no hangers.
    const int n = std::max(get_hanger_count(get_width()), 0);
    for (int i = 0; i < n; ++i) {
        add_primitive(&m_tubes[i], pullout_body, flags);
    }
    // Each hanger has a tube, but only the chosen ones get bar, plates and arch: with four hangers
    // these are indexes 1 and 3. The other entries are positioned in recalc_primitives but not
    // added.
    for (int j : get_bracket_hangers(n)) {
        add_primitive(&m_bars[j], pullout_body, flags);
        add_primitive(&m_side_plates[j], pullout_body, flags);
        add_primitive(&m_arches[j], pullout_body, flags);
        add_primitive(&m_second_plates[j], pullout_body, flags);
    }
}

std::string pants_drawer_rack::get_display_name() const
{
    // Uses the same clamped count as do_publish, so the number in the name agrees with the tubes
    // shown.
    std::string name = translate("ODN_PANTS_RACK") + " (" + std::to_string(std::max(get_hanger_count(get_width()), 0)) +
                       " " + translate("ODN_PANTS") + ")";
    if (is_onlaying()) {
        name += ", " + translate("GT_ONLAYING") + " " + get_overlap_text();
    } else {
        name += ", " + translate("GT_INLAYING");
    }
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

} // namespace zel
