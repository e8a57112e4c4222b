// The Dalent turning door: its frame front, border colour, styles, grips
// and design keys.
#include "catalogue/turning_doors/dalent_door.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"

namespace zel {

namespace {

// Width of the stiles and rails alike. The filling's 800 and 1600 and the sums in
// recalc_style_sections (2400, 3200 and 4000 for three, four and five rails) are built on this
// value and must change with it.
constexpr int dalent_bar_width = 800;
constexpr char dalent_frame_style[] = "std_hollin";

// A bar of profile width w swept from y 0 to y length: its profile's front
// edges chamfered 1 mm.
primitives::path_extrusion dalent_bar(int w, int length)
{
    primitives::path_extrusion bar;
    bar.clear_polygon();
    bar.clear_path();
    // Six corners in x and z, the front at z 180. For w 800 the front edge runs from x 10 to 790
    // and the sides stop at z 170, which leaves a 45-degree cut at both front corners.
    for (const auto& [x, z] : {std::pair<double, double>{0, 0}, {0, 170}, {10, 180}, {w - 10.0, 180}, {double(w), 170},
                               {double(w), 0}}) {
        bar.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    bar.add_path_vertex(vector3<double>(0, 0, 0));
    bar.add_path_vertex(vector3<double>(0, length, 0));
    bar.add_path_vertex(vector3<double>(0, length + 1, 0));
    bar.set_closed(false);
    bar.set_capped(true);
    return bar;
}

} // namespace

std::vector<dalent_frame_bar> dalent_frame_bars(int w, int h, const std::vector<int>& lines)
{
    // Rails fit between the stiles, which run the full height. A rail is a wide profile swept up
    // by only 800, so its chamfers lie at its two ends, against the stiles. For w 5000 the rails
    // start at x 800 and are 3400 wide, and the right stile starts at 4200.
    const int r = dalent_bar_width;
    std::vector<dalent_frame_bar> bars;
    bars.push_back({{r, 0, 0}, w - 2 * r, r});
    bars.push_back({{r, h - r, 0}, w - 2 * r, r});
    for (const int s : lines) {
        bars.push_back({{r, s - r / 2, 0}, w - 2 * r, r});
    }
    bars.push_back({{0, 0, 0}, r, h});
    bars.push_back({{w - r, 0, 0}, r, h});
    return bars;
}

primitives::custom make_dalent_frame_mesh(const turning_door_dalent& door, const std::vector<int>& lines)
{
    primitives::custom mesh;
    for (const dalent_frame_bar& bar : dalent_frame_bars(door.get_width(), door.get_height(), lines)) {
        // Each bar is built at the origin, moved to its place and merged under the one style name,
        // so a single colour call below reaches the whole frame.
        primitives::path_extrusion shape = dalent_bar(bar.width, bar.length);
        shape.set_position(bar.position);
        mesh.add_primitive(shape, dalent_frame_style);
    }
    // The chamfers meet their neighbours at 45 degrees, just above both thresholds of 40; a
    // threshold over 45 would treat these edges as smooth.
    mesh.set_smoothing_threshold_angle(40.0);
    mesh.set_visible_edge_threshold_angle(40.0);
    apply_color_and_pen_to_primitive(&mesh, door.get_border_color(), dalent_frame_style);
    // A style with no faces: a primitive without a mesh adds it with a
    // default brush and pen.
    primitives::path_extrusion nothing;
    nothing.clear_polygon();
    nothing.clear_path();
    mesh.add_primitive(nothing, "dummy");
    return mesh;
}

turning_door_dalent::turning_door_dalent(translation_repository* repository) : turning_door(repository)
{
    set_id("dalent_turning_door");
    set_interior_info(find_interior_info("dalent18"));
    const interior_info* line = get_interior_info();
    // Without a line, or with a line that has no default colour, start is null: the door keeps the
    // colour it has, and set_border_color clears the id, so the border follows the door.
    const refcount_ptr<object_color> start = line ? line->get_default_color() : refcount_ptr<object_color>();
    if (start) {
        set_color(start, vector3<double>(0, 0, 0), nullptr);
    }
    m_bordered_filling.set_name("bordered_filling");
    set_border_color(start);
}

turning_door_dalent::turning_door_dalent(const turning_door_dalent& other) = default;

object* turning_door_dalent::do_clone() const
{
    return new turning_door_dalent(*this);
}

bool turning_door_dalent::accept(visitor& v, bool go_up)
{
    return accept_as<turning_door_dalent, turning_door>(*this, v, go_up);
}

std::string turning_door_dalent::class_id() const
{
    return qrv_turning_door_dalent;
}

std::string turning_door_dalent::get_display_name() const
{
    return turning_door::get_display_name();
}

bool turning_door_dalent::accept_object(object* o)
{
    // Objects that are not grips are left to the plain door's rules; a grip must be one of the
    // five kinds below.
    if (!dynamic_cast<interior_grip*>(o)) {
        return turning_door::accept_object(o);
    }
    return dynamic_cast<grip_3187_inlaying*>(o) || dynamic_cast<grip_3188_arch*>(o) || dynamic_cast<grip_zubor*>(o) ||
           dynamic_cast<grip_custom*>(o) || dynamic_cast<grip_none*>(o);
}

void turning_door_dalent::set_border_color(const refcount_ptr<object_color>& color)
{
    if (color) {
        // The id must be stored before the mesh is coloured, because get_border_color on the next
        // line reads it back.
        m_border_color = color->get_id();
        apply_color_and_pen_to_primitive(&pattern_front(), get_border_color(), dalent_frame_style);
    } else {
        m_border_color.clear();
    }
    set_need_prim_update();
}

refcount_ptr<object_color> turning_door_dalent::get_border_color() const
{
    // Only the id is kept, so the colour is looked up at each call. An empty id, or one that
    // find_color no longer knows, falls back to the door's colour.
    if (!m_border_color.empty()) {
        if (const refcount_ptr<object_color> found = find_color(m_border_color)) {
            return found;
        }
    }
    return get_color();
}

bool turning_door_dalent::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                                    primitives::basic_object* primitive)
{
    // The test compares addresses: only the frame mesh itself leads to the border colour. A null
    // primitive, as the constructor passes, goes on to the plain door. A refused colour returns
    // false without setting the border.
    if (primitive && primitive == &pattern_front()) {
        refcount_ptr<object_color> asked = color;
        if (adapt_color(asked)) {
            set_border_color(color);
            return true;
        }
        return false;
    }
    return turning_door::set_color(color, point, primitive);
}

void turning_door_dalent::on_set_color(const refcount_ptr<object_color>& old_color,
                                       const refcount_ptr<object_color>& new_color)
{
    turning_door::on_set_color(old_color, new_color);
    const interior_info* line = get_interior_info();
    apply_color_to_primitive(&m_bordered_filling, new_color, !line || !line->links_front_colors());
}

vector3<int> turning_door_dalent::get_style_min_size(int style) const
{
    // The heights keep each panel at least 2200 high: (6800 - 2400) / 2, (9800 - 3200) / 3 and
    // (12800 - 4000) / 4 all give 2200. In style 5 the divider ends at 10800 and the top rail of a
    // 13800 door starts at 13000, again 2200 apart.
    switch (style) {
    case 1:
        return {3500, 3800, 0};
    case 2:
        return {3500, 6800, 0};
    case 3:
        return {3500, 9800, 0};
    case 4:
        return {3500, 12800, 0};
    case 5:
        return {3500, 13800, 0};
    default:
        return {3500, 0, 0};
    }
}

void turning_door_dalent::recalc_style_sections()
{
    std::vector<int>& lines = style_sections();
    lines.clear();
    const vector3<int> minimum = get_style_min_size(get_door_style());
    // A door too small for its style loses it for good: 0 is stored before the switch reads the
    // style again, so the default case runs.
    if (get_width() < minimum.x || get_height() < minimum.y) {
        store_door_style(0);
    }
    const int h = get_height();
    switch (get_door_style()) {
    case 1:
        break;
    case 2: {
        const int b = (h - 2400) / 2;
        lines = {b + 1200};
        break;
    }
    case 3: {
        // Each further divider adds a panel and a rail, b + 800. For h 20000, b is 5600 and the
        // lines are 6800 and 13200.
        const int b = (h - 3200) / 3;
        lines = {b + 1200, 2 * b + 2000};
        break;
    }
    case 4: {
        // For h 20000, b is 4000 and the lines are 5200, 10000 and 14800.
        const int b = (h - 4000) / 4;
        lines = {b + 1200, 2 * b + 2000, 3 * b + 2800};
        break;
    }
    case 5:
        // Measured from the door's bottom whatever its height, so a taller door only gains in the
        // upper panel.
        lines = {10400};
        break;
    default:
        // Leaves before the flag is set below, so do_publish draws the plain board instead of the
        // frame.
        remove_flag(FLAG_PAT_BORDERED);
        return;
    }
    set_flag(FLAG_PAT_BORDERED);
}

void turning_door_dalent::recalc_style_geometry()
{
    primitives::custom& front = pattern_front();
    // The assignment below replaces the whole mesh object, its parent and owner id included, so
    // both are saved here and put back afterwards. The section lines must be up to date by then,
    // as the mesh is built from them.
    primitives::basic_object* parent = front.get_parent();
    const std::string owner = front.get_owner_id();
    front = make_dalent_frame_mesh(*this, style_sections());
    front.set_parent(parent);
    front.set_owner_id(owner);
    const int w = get_width();
    const int h = get_height();
    // One filling spans the whole opening inside the outer bars, behind any dividers. It lies from
    // z 10 to 90, within the bars' 0 to 180.
    m_bordered_filling.set_size(vector3<double>(w - 1600, h - 1600, 80));
    m_bordered_filling.set_position(vector3<int>(800, 800, 10));
}

void turning_door_dalent::do_publish(unsigned flags)
{
    // The modelbase step empties the published list; no other primitive of
    // it is drawn.
    interior_object::do_publish(flags);
    // recalc_style_sections keeps this flag; either the frame with its filling or the plain board
    // is published, not both.
    if (get_flag(FLAG_PAT_BORDERED)) {
        add_primitive(&pattern_front(), CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_bordered_filling, CATEGORY_ALL_VIEWS, flags);
    } else {
        std::vector<primitives::basic_object*> faces;
        front_board().publish(faces, *this, CATEGORY_ALL_VIEWS, flags);
        for (primitives::basic_object* face : faces) {
            add_primitive(face, CATEGORY_ALL_VIEWS, flags);
        }
    }
    publish_door_primitives(flags);
}

void turning_door_dalent::do_write_to_xml(xml::tag& element) const
{
    turning_door::do_write_to_xml(element);
    // The colour in effect is written, so a door without a border id of its own stores the id of
    // its door colour.
    if (const refcount_ptr<object_color> border = get_border_color()) {
        add_value(element, "border_color", border->get_id());
    }
}

void turning_door_dalent::do_read_from_xml(const xml::tag& element, const version& application,
                                           const version& collection)
{
    // Read ahead of the base step, so the stored id is already in place while that step runs. A
    // missing value leaves it empty, which means the door's own colour.
    m_border_color = read_text_value(element, "border_color", std::string());
    turning_door::do_read_from_xml(element, application, collection);
}

} // namespace zel
