// zel::wall: construction, neighbours, measures, slopes and faces.
#include "modelbase/space/wall.h"

#include "graphics/geometry.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/ui_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {

// Builds a wall from two plan points or as a copy, keeps its measures and slopes, and turns them
// into two drawable faces. Position and rotation live in the base object, so points are handled in
// the wall's own frame and converted with local_to_world(). Setters that change the shape store
// the value and call recalc_primitives(), which rebuilds both faces; colour setters only mark the
// wall for redrawing, and do_publish() paints the faces before adding them. Neighbours are held as
// ids and looked up through the room at each use, and wall thickness comes from the room too.
wall::wall(translation_repository* repository) : object(repository)
{
    // The qualified call bypasses wall::set_id(), which would store this default id exactly as
    // given.
    object::set_id("wall");
    m_faces->main.set_name("wall_main");
    m_faces->sloped.set_name("wall_sloped");
    m_faces->main.set_brush(graphics::brush(clWall));
    m_faces->sloped.set_brush(graphics::brush(clWall));
    // The faces stand in the wall's frame from the start (picking takes points into it).
    m_faces->main.set_parent(get_orientation_primitive());
    m_faces->sloped.set_parent(get_orientation_primitive());
    m_slope = {m_height, 0};
    m_left_slope = m_right_slope = m_slope;
}

// Delegation has already set the slopes for the default height, so they are set again for the
// given one. Points (0, 0) and (3000, 4000) give a width of 5000.
wall::wall(int x1, int y1, int x2, int y2, int height, translation_repository* repository) : wall(repository)
{
    // Converting before subtracting keeps widely separated coordinates from overflowing int.
    const double dx = static_cast<double>(x2) - x1;
    const double dz = static_cast<double>(y2) - y1;
    m_height = height;
    m_slope = {height, 0};
    m_left_slope = m_right_slope = m_slope;
    m_width = static_cast<int>(std::lround(std::hypot(dx, dz)));
    set_position({x1, 0, y1});
    set_rotation(geometry::global_angle(geometry::vector<double, 2>(dx, dz)));
    recalc_primitives();
}

// The copy gets its own faces block but keeps the source's neighbour ids, so next() and previous()
// look up the same ids in whatever room the copy stands in.
wall::wall(const wall& other)
    : object(other), m_width(other.m_width), m_height(other.m_height), m_next_wall_id(other.m_next_wall_id),
      m_prev_wall_id(other.m_prev_wall_id), m_slope(other.m_slope), m_left_slope(other.m_left_slope),
      m_right_slope(other.m_right_slope), m_wall_color(other.m_wall_color),
      m_sloped_color(other.m_sloped_color), m_main_texture(other.m_main_texture),
      m_sloped_texture(other.m_sloped_texture), m_faces(std::make_unique<faces>(*other.m_faces))
{
    m_faces->main.set_owner_id("_null_");
    m_faces->sloped.set_owner_id("_null_");
    // The copied faces must follow this wall's frame, not that of the wall they were copied from.
    m_faces->main.set_parent(get_orientation_primitive());
    m_faces->sloped.set_parent(get_orientation_primitive());
}

wall::~wall() = default;

object* wall::do_clone() const
{
    return new wall(*this);
}

std::string wall::class_id() const
{
    return WALL_CLASS_ID;
}

// The wall visit is tried first; the base class is offered only if that returns false and go_up is
// set.
bool wall::accept(visitor& v, bool go_up)
{
    return visit_as<wall>(*this, v) || (go_up && object::accept(v, go_up));
}

bool wall::is_toplevel_objecttype() const
{
    return true;
}

bool wall::accept_object(object* o)
{
    return dynamic_cast<wall_object*>(o) != nullptr;
}

// next() and previous() find walls by these exact strings, so an id altered on the way in would
// break the links.
void wall::set_id(const std::string& id)
{
    set_exact_id(id);
}

// Both arguments are ignored because get_thickness() asks the room the wall is in at the time of
// the call.
void wall::on_set_object_space(object_space*, object_space*)
{
    recalc_primitives();
}

// ---- Neighbours ----

room_object* wall::get_room() const
{
    return get_object_space();
}

wall* wall::next() const
{
    const room_object* room = get_room();
    return room ? room->get_wall(m_next_wall_id) : nullptr;
}

wall* wall::previous() const
{
    const room_object* room = get_room();
    return room ? room->get_wall(m_prev_wall_id) : nullptr;
}

// ---- Measures ----

void wall::set_width(int width)
{
    if (width != m_width) {
        m_width = width;
        recalc_primitives();
    }
}

// Slopes keep their stored values and are compared with the new height at each use. With a slope
// starting at 20000, lowering the wall to 18000 makes has_slope() false, and raising it to 25000
// brings the slope back.
void wall::set_height(int height)
{
    if (height != m_height) {
        m_height = height;
        recalc_primitives();
        // Doors and windows draw their plan footprint over the wall's top.
        for (object* child : get_child_objects()) {
            child->set_need_prim_update();
        }
    }
}

double wall::get_thickness() const
{
    const room_object* room = get_room();
    return room ? room->get_wall_thickness() : room_object::default_wall_thickness;
}

vector3<double> wall::get_start_point() const
{
    return local_to_world(vector3<double>(0.0, 0.0, 0.0));
}

vector3<double> wall::get_end_point() const
{
    return local_to_world(vector3<double>(m_width, 0.0, 0.0));
}

double wall::distance_to(const vector3<double>& point) const
{
    const geometry::line_segment line(flatten(get_start_point()), flatten(get_end_point()));
    return line.get_distance(flatten(point));
}

int wall::distance_to(const vector3<int>& point) const
{
    // The conversion to double coordinates selects the other overload, so this does not call
    // itself.
    return static_cast<int>(std::lround(distance_to(vector3<double>(point))));
}

// Only this wall's start is set; the neighbours are not moved here. The floor is recalculated
// after the new position is in place.
void wall::move_start_to(vector3<double> point)
{
    set_position(round_vector(point));
    if (room_object* room = get_room()) {
        room->recalc_floor();
    }
}

camera wall::get_limited_camera(int view_position, int max_distance) const
{
    const vector3<double> target = get_default_camorientpos_local(view_position);
    vector3<double> eye = get_default_campos_local(view_position);
    const double distance = (eye - target).length();
    // A limit of zero or less leaves the eye at its default place. Otherwise the eye slides along
    // its line to the target: at distance 8000 with a limit of 2000 the offset is scaled by 0.25.
    // The test also ensures that the divisor is above zero.
    if (max_distance > 0 && distance > max_distance) {
        eye = target + (eye - target) * (max_distance / distance);
    }
    vector3<double> direction = local_to_world(target) - local_to_world(eye);
    direction.normalize();
    return camera(local_to_world(eye), direction, vector3<double>(0.0, 1.0, 0.0));
}

vector3<double> wall::get_default_camorientpos_local(int) const
{
    return {m_width / 2.0, m_height / 2.0, 0.0};
}

// ---- Slopes ----

void wall::set_slope(int start_height, int depth)
{
    m_slope = {start_height, std::max(depth, 0)};
    recalc_primitives();
    // Neighbours are reached only through the room, so outside one just this wall changes. A wall
    // linked later does not receive the slope from this call.
    if (wall* left = previous()) {
        left->set_rightslope(start_height, depth);
    }
    if (wall* right = next()) {
        right->set_leftslope(start_height, depth);
    }
}

// Changes this wall's corner only and passes nothing on, so a set_slope() call does not travel
// round the room loop.
void wall::set_leftslope(int start_height, int depth)
{
    m_left_slope = {start_height, std::max(depth, 0)};
    recalc_primitives();
}

void wall::set_rightslope(int start_height, int depth)
{
    m_right_slope = {start_height, std::max(depth, 0)};
    recalc_primitives();
}

// Linear between the start height and the wall's height. For a height of 25000 and a slope of
// 15000 over 10000, depth 4000 gives 15000 + 10000 * 4000 / 10000 = 19000. Negative depths count
// as 0, and the has_slope() test keeps the divisor above zero.
double wall::get_slope_height_at(double depth) const
{
    if (!has_slope() || depth >= m_slope.depth) {
        return m_height;
    }
    const double d = std::max(depth, 0.0);
    return m_slope.start_height + (m_height - m_slope.start_height) * d / m_slope.depth;
}

// The neighbour's start height is compared with this wall's own height: a slope starting at 20000
// does not cut a wall 18000 high. A true result also guarantees build_main_outline() a nonzero
// divisor.
bool wall::side_is_cut(const slope_values& side) const
{
    return side.depth > 0 && side.start_height < m_height;
}

int wall::get_left_side_height() const
{
    return side_is_cut(m_left_slope) ? m_left_slope.start_height : m_height;
}

int wall::get_right_side_height() const
{
    return side_is_cut(m_right_slope) ? m_right_slope.start_height : m_height;
}

void wall::remove_invalid_wall_objects()
{
    // The loop runs over a copy of the list because delete_child() removes entries from the wall's
    // own.
    const std::vector<object*> children = get_child_objects();
    for (object* child : children) {
        auto* wo = dynamic_cast<wall_object*>(child);
        if (!wo) {
            continue;
        }
        const vector3<int> p = wo->get_position();
        const vector3<int> s = wo->get_size();
        // Touching an edge still fits: in a wall 30000 wide, an object 10000 wide fits at x =
        // 20000 but not at 20001.
        const bool fits =
            p.x >= 0 && p.y >= 0 && s.x > 0 && s.y > 0 && p.x + s.x <= m_width && p.y + s.y <= m_height;
        if (!fits) {
            // The message is built before the deletion because it reads the object's id.
            get_debug().log(DEBUG_TRACE,
                            get_id() + ": wall object " + wo->get_id() + " does not fit, removed");
            delete_child(wo);
        }
    }
}

// ---- Look ----

bool wall::set_color(const refcount_ptr<object_color>& color)
{
    m_wall_color = color;
    set_need_prim_update();
    return true;
}

refcount_ptr<object_color> wall::get_color() const
{
    return m_wall_color;
}

void wall::set_sloped_color(const refcount_ptr<object_color>& color)
{
    m_sloped_color = color;
    set_need_prim_update();
}

bool wall::allow_primitive_texturing(const primitives::basic_object* primitive) const
{
    return primitive == &m_faces->main || primitive == &m_faces->sloped;
}

void wall::set_texture_for_primitive(const object_color::texture_params& params,
                                     primitives::basic_object* primitive, const std::string& name,
                                     graphics::texture_mode mode, bool rotate, double scale)
{
    if (!allow_primitive_texturing(primitive)) {
        return;
    }
    // The check above leaves just two possible faces, so anything other than the main one is the
    // sloped one.
    face_texture& kept = primitive == &m_faces->main ? m_main_texture : m_sloped_texture;
    kept = {name, mode, rotate, scale};
    object::set_texture_for_primitive(params, primitive, name, mode, rotate, scale);
}

void wall::restore_texture(primitives::basic_object* face, const face_texture& texture)
{
    // An empty name is the default of face_texture and means that there is nothing to put back.
    if (texture.name.empty()) {
        return;
    }
    object_color::texture_params params;
    const object_space* space = get_object_space();
    if (!find_texture_params_by_name(space, texture.name, params)) {
        get_debug().log(DEBUG_ERROR,
                        get_id() + ": unknown texture \"" + texture.name + "\"; texture not shown");
    }
    object::set_texture_for_primitive(params, face, texture.name, texture.mode, texture.rotated,
                                      texture.scale);
}

graphics::brush wall::get_wall_brush() const
{
    return m_wall_color ? graphics::brush(m_wall_color->get_draw_color()) : m_faces->main.get_brush();
}

// Without a named colour the main face gets its own brush back, so custom paint survives. The
// sloped face falls back to the wall's colour, and keeps its brush if neither is set.
void wall::paint_faces()
{
    m_faces->main.set_brush(get_wall_brush());
    const refcount_ptr<object_color>& sloped = m_sloped_color ? m_sloped_color : m_wall_color;
    if (sloped) {
        m_faces->sloped.set_brush(graphics::brush(sloped->get_draw_color()));
    }
}

void wall::build_main_outline()
{
    const double w = std::max(m_width, 0);
    const double h = m_height;
    // Rebuilding reuses the same polygon, so the old points must go first. The new ones run round
    // the face in order: floor start, floor end, top right, top left.
    m_faces->main.clear();
    m_faces->main.add_point({0.0, 0.0, 0.0});
    m_faces->main.add_point({w, 0.0, 0.0});
    if (side_is_cut(m_right_slope)) {
        // A slope deeper than the wall is long is cut off at the wall's start. With width 20000,
        // height 25000 and a slope of 15000 over 30000, d is 20000 and the top there is about
        // 21667.
        const double d = std::min<double>(m_right_slope.depth, w);
        const double top_at_d =
            m_right_slope.start_height + (h - m_right_slope.start_height) * d / m_right_slope.depth;
        m_faces->main.add_point({w, static_cast<double>(m_right_slope.start_height), 0.0});
        m_faces->main.add_point({w - d, top_at_d, 0.0});
    } else {
        m_faces->main.add_point({w, h, 0.0});
    }
    if (side_is_cut(m_left_slope)) {
        const double d = std::min<double>(m_left_slope.depth, w);
        const double top_at_d =
            m_left_slope.start_height + (h - m_left_slope.start_height) * d / m_left_slope.depth;
        // The inner point comes first here, the reverse of the right side, to keep the outline
        // running in one direction.
        m_faces->main.add_point({d, top_at_d, 0.0});
        m_faces->main.add_point({0.0, static_cast<double>(m_left_slope.start_height), 0.0});
    } else {
        m_faces->main.add_point({0.0, h, 0.0});
    }
    // Extruding towards negative z puts the body outside the room and leaves the inner face at z =
    // 0.
    m_faces->main.set_extrusion({0.0, 0.0, -get_thickness()});
}

// The lower edge lies on the wall at the start height, the upper edge at full height, one slope
// depth into the room. The corners are set even without a slope; the quad is then hidden.
void wall::build_sloped_face()
{
    const double w = std::max(m_width, 0);
    const double s = m_slope.start_height;
    const double d = m_slope.depth;
    m_faces->sloped[0] = {0.0, s, 0.0};
    m_faces->sloped[1] = {w, s, 0.0};
    m_faces->sloped[2] = {w, static_cast<double>(m_height), d};
    m_faces->sloped[3] = {0.0, static_cast<double>(m_height), d};
    m_faces->sloped.set_visible(has_slope());
}

void wall::recalc_primitives()
{
    build_main_outline();
    build_sloped_face();
    object::recalc_primitives();
}

void wall::do_publish(unsigned flags)
{
    object::do_publish(flags);
    paint_faces();
    add_primitive(&m_faces->main, 2, flags);
    if (has_slope()) {
        // The ceiling under the slope shows in the 3D and front views, not in the plan.
        add_primitive(&m_faces->sloped, 2 + 8 + 32, flags);
    }
}

} // namespace zel
