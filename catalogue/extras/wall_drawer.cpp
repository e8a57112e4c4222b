// The floating wall drawer: colours of front, body and top, speakers,
// placing on wall panels, shape and design keys.
#include "catalogue/extras/wall_drawer.h"


#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zel {

namespace {

constexpr char body_color_key[] = "body_color_id";
constexpr char top_color_key[] = "top_color_id";

bool group_holds(const char* name, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(name);
    return group && group->contains_color(color);
}

std::string drawer_text(const object& o, const char* key)
{
    translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : std::string(key);
}

vector3<int> floored(const vector3<double>& v)
{
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), static_cast<int>(std::floor(v.z))};
}

} // namespace

wall_drawer::wall_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_interior_info(find_interior_info("wall"));
    // The drawer's id base is the shelf's (nothing looks objects up by it).
    set_id("wall_shelf");
    set_layer_index(get_layer(layer_interiors));
    m_top_board.set_name("top");
    m_body_band.set_name("body");
    m_body_band.set_closed(true);
    sized_object::set_size({1000, 2080, 4120});
    set_front_height(2080);
    const refcount_ptr<object_color> wall = get_default_wall_color();
    set_color(wall, {0, 0, 0}, &m_top_board);
    set_color(wall, {0, 0, 0}, &m_body_band);
    set_color(wall, {0, 0, 0}, nullptr);
    recalc_primitives();
}

wall_drawer::wall_drawer(const wall_drawer& other) = default;

wall_drawer::~wall_drawer() = default;

std::string wall_drawer::place_refusal_hint() const
{
    return object_text(*this, "HINT_PLACE_ON_WALL_PANEL_FRONT");
}

bool wall_drawer::has_uniform_colors() const
{
    const refcount_ptr<object_color> front = get_color();
    const std::string id = front ? front->get_id() : std::string();
    return id == m_body_color_id && id == m_top_color_id;
}

base_wall_panel_object* wall_drawer::find_wall_panel(const object_space* space, const vector3<int>& point,
                                                     double rotation, bool exact_depth) const
{
    return find_wall_panel_at(space, point, rotation, exact_depth);
}

refcount_ptr<object_color> wall_drawer::get_body_color() const
{
    return m_body_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_body_color_id);
}

refcount_ptr<object_color> wall_drawer::get_top_color() const
{
    return m_top_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_top_color_id);
}

void wall_drawer::set_body_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        m_body_color_id.clear();
        return;
    }
    m_body_color_id = color->get_id();
    apply_color_to_primitive(&m_body_band, color, true);
    apply_color_to_primitive(&m_body_swatch, color, true);
}

void wall_drawer::set_top_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        m_top_color_id.clear();
        return;
    }
    m_top_color_id = color->get_id();
    apply_color_to_primitive(&m_top_board, color, true);
}

std::vector<wall_audioset*> wall_drawer::collect_audio_sets() const
{
    std::vector<wall_audioset*> sets;
    const auto visit = [&sets](const object* o, auto& self) -> void {
        for (object* child : o->get_child_objects()) {
            if (auto* set = dynamic_cast<wall_audioset*>(child)) {
                sets.push_back(set);
            }
            self(child, self);
        }
    };
    visit(this, visit);
    return sets;
}

bool wall_drawer::accept(visitor& v, bool go_up)
{
    if (visit_as<wall_drawer>(*this, v)) {
        return true;
    }
    return go_up ? variable_size_drawer::accept(v, go_up) : false;
}

bool wall_drawer::adapt_position(vector3<int>&, int)
{
    return true;
}

bool wall_drawer::is_toplevel_objecttype() const
{
    return true;
}

bool wall_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    if (group_holds("DENIED_COLORS_DRAWER_FRONT", color)) {
        return false;
    }
    if (!collect_audio_sets().empty() && group_holds("GLASS_ALL", color)) {
        return false;
    }
    return group_holds("ALLOWED_COLORS_VARIABLE_SIZE_DRAWER", color);
}

int wall_drawer::allow_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                             const primitives::basic_object* primitive) const
{
    if (!color) {
        return 0;
    }
    if (primitive == &m_top_board || primitive == &m_top_pick_box) {
        return group_holds("MELAMINE_12MM", color) ? 1 : 0;
    }
    refcount_ptr<object_color> c = color;
    if (const_cast<wall_drawer*>(this)->adapt_color(c)) {
        return 1;
    }
    const interior_info* line = get_interior_info();
    if (!line) {
        return 2;
    }
    return group_holds(line->get_drawer_color_group().c_str(), color) ? 3 : 2;
}

bool wall_drawer::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                            primitives::basic_object* primitive)
{
    if (primitive == &m_body_band || primitive == &m_body_swatch) {
        if (!group_holds(ALLOWED_WALL_COLORS_GROUP, color)) {
            return false;
        }
        // The top follows while it is like the body, as far as it takes the colour.
        if (m_body_color_id == m_top_color_id && group_holds("MELAMINE_12MM", color)) {
            set_top_color(color);
        }
        set_body_color(color);
        return true;
    }
    if (primitive == &m_top_board || primitive == &m_top_pick_box) {
        if (!group_holds("MELAMINE_12MM", color)) {
            return false;
        }
        set_top_color(color);
        return true;
    }
    (void)point;
    return object::set_color(color);
}

object* wall_drawer::do_clone() const
{
    return new wall_drawer(*this);
}

std::string wall_drawer::class_id() const
{
    return qrv_wall_drawer;
}

std::string wall_drawer::get_qtx_group_code() const
{
    return "S004";
}

bool wall_drawer::accept_object(object* o)
{
    return dynamic_cast<wall_audioset*>(o) ? true : variable_size_drawer::accept_object(o);
}

bool wall_drawer::mark_for_attention_on_orderlist() const
{
    return !has_uniform_colors();
}

std::string wall_drawer::get_display_name() const
{
    std::string name = drawer_text(*this, "ODN_FLOATING_DRAWER");
    const std::vector<wall_audioset*> sets = collect_audio_sets();
    if (std::any_of(sets.begin(), sets.end(), [](const wall_audioset* s) { return s->has_docking_station(); })) {
        name += " (" + drawer_text(*this, "ODN_DOCKING_STATION") + ")";
    }
    return name;
}

std::string wall_drawer::get_extra_text() const
{
    std::string text = variable_size_drawer::get_extra_text();
    if (!has_uniform_colors()) {
        if (const refcount_ptr<object_color> body = get_body_color()) {
            text += " / " + drawer_text(*this, "ODN_BODY_COLOR") + ": " + body->get_color_code();
        }
        if (const refcount_ptr<object_color> top = get_top_color()) {
            text += " / " + drawer_text(*this, "ODN_TOP_COLOR") + ": " + top->get_color_code();
        }
    }
    return text;
}

void wall_drawer::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    add_primitive(&m_body_band, 2, flags);
    add_primitive(&m_body_swatch, 38, flags);
    add_primitive(&m_top_board, 2, flags);
    add_primitive(&m_top_pick_box, 65538, flags);
}

void wall_drawer::recalc_primitives()
{
    variable_size_drawer::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x, h = size.y, d = size.z;
    m_body_band.clear_polygon();
    for (const vector3<double>& v :
         {vector3<double>(0, 0, 0), vector3<double>(0, 0, d - 220), vector3<double>(50, 0, d - 220),
          vector3<double>(50, 0, 0)}) {
        m_body_band.add_polygon_vertex(v);
    }
    m_body_band.clear_path();
    for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(0, h - top_thickness, 0),
                                     vector3<double>(w, h - top_thickness, 0), vector3<double>(w, 0, 0)}) {
        m_body_band.add_path_vertex(v);
    }
    m_body_band.set_position(vector3<double>(0, 0, 0));
    m_top_pick_box.set_size(vector3<double>(w, 250, d));
    m_top_pick_box.set_position(vector3<double>(0, h, 0));
    m_body_swatch.set_size(vector3<double>(1000, 1000, 10));
    m_body_swatch.set_position(vector3<double>(200, 200, d + 10));
    m_top_board.set_size(vector3<double>(w, top_thickness, d));
    m_top_board.set_position(vector3<double>(0, h - top_thickness, 0));
    // The inner box between the body band, under the top.
    const double f = h - top_thickness, b = get_bottom_offset();
    left_side_part().set_size(vector3<double>(140, f - 200, d - 220));
    left_side_part().set_position(vector3<double>(120, b + 125, 0));
    right_side_part().set_size(vector3<double>(140, f - 200, d - 220));
    right_side_part().set_position(vector3<double>(w - 260, b + 125, 0));
    back_part().set_size(vector3<double>(w - 520, f - 200, 140));
    back_part().set_position(vector3<double>(260, b + 125, 0));
}

vector3<int> wall_drawer::get_body_size() const
{
    const vector3<int> size = get_size();
    return vector3<int>(size.x, size.y - top_thickness, size.z);
}

drag_handler* wall_drawer::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

void wall_drawer::calc_env_dependencies()
{
    reset_error_state();
    mark_if_not_in_room(*this);
}

bool wall_drawer::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    sized_object* p = placed ? placed : this;
    const auto finder = [this](const object_space* space, const vector3<int>& point, double rotation, bool exact) {
        return find_wall_panel(space, point, rotation, exact);
    };
    // A wall drawer hangs on panels only.
    return hang_on_wall_panel(*p, position, finder) && footprint_in_room(*p, position, true);
}

bool wall_drawer::adapt_size(vector3<int>& size)
{
    return adapt_drawer_size(this, size);
}

bool wall_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    return adapt_drawer_size(placed ? placed : this, size);
}

bool wall_drawer::adapt_drawer_size(sized_object* p, vector3<int>& size)
{
    object_space* space = p->get_object_space();
    if (!space) {
        return true;
    }
    if (size.x == 0) {
        size.x = 1000;
    }
    if (!p->precise_placing()) {
        size.x = size.x / 100 * 100;
        bool snapped = false;
        size = floored(space->magnetize(vector3<double>(size), settings::attract_distance / 4, p, true, true, false,
                                        snapped, true));
    }
    size.z = get_depth();
    size.y = get_height();
    const int magnitude = std::max(std::min(std::abs(size.x), max_width), min_width);
    size.x = size.x < 0 ? -magnitude : magnitude;
    base_wall_panel_object* panel = find_wall_panel(space, p->get_position(), p->get_rotation(), true);
    if (!panel) {
        return false;
    }
    const vector3<int> l = panel->world_to_local(p->get_position());
    // The end the width reaches once held to 400 … 1200 mm.
    const vector3<int> wanted_end = panel->local_to_world(l + vector3<int>(size.x, 0, 0));
    base_wall_panel_object* end_panel = find_wall_panel(space, wanted_end, p->get_rotation(), true);
    if (!end_panel) {
        return false;
    }
    vector3<int> end = end_panel->world_to_local(wanted_end);
    if (end.z != end_panel->get_mount_depth()) {
        return false;
    }
    end.x = std::max(0, std::min(end.x, end_panel->get_width()));
    const int d = panel->world_to_local(end_panel->local_to_world(end)).x - l.x;
    if (std::abs(d) <= max_width) {
        size.x = d;
    }
    // Cut back at a panel's edge, the drawer keeps its least width or is refused.
    return std::abs(size.x) >= min_width;
}

refcount_ptr<object_color> wall_drawer::read_color(const std::string& id, const char* what) const
{
    if (id.empty()) {
        return {};
    }
    refcount_ptr<object_color> color = find_color(id);
    if (!color) {
        get_debug().log(DEBUG_ERROR, "wall drawer " + get_id() + " names the " + what + " colour \"" + id +
                                         "\", which the catalogue does not hold; that part keeps its look");
    }
    return color;
}

void wall_drawer::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    variable_size_drawer::do_read_from_xml(element, application, collection);
    if (!get_interior_info()) {
        set_interior_info(find_interior_info("wall"));
    }
    const refcount_ptr<object_color> fallback = get_default_wall_color();
    // An id the catalogue does not hold is kept and written back.
    m_body_color_id = read_text_value(element, body_color_key, fallback ? fallback->get_id() : std::string());
    if (const refcount_ptr<object_color> body = read_color(m_body_color_id, "body")) {
        set_body_color(body);
    }
    m_top_color_id = read_text_value(element, top_color_key, m_body_color_id);
    if (const refcount_ptr<object_color> top = read_color(m_top_color_id, "top")) {
        set_top_color(top);
    }
    recalc_primitives();
}

void wall_drawer::do_write_to_xml(xml::tag& element) const
{
    variable_size_drawer::do_write_to_xml(element);
    add_value(element, body_color_key, m_body_color_id);
    add_value(element, top_color_key, m_top_color_id);
}

} // namespace zel
