// zel::room_object: room values, the wall map, the floor and its look, the
// corner pieces.
#include "modelbase/space/room_object.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace zel {

room_object::room_object(translation_repository* repository) : m_repository(repository)
{
    m_floor.set_name("floor");
    m_floor.set_owner_id("");
    // Without culling the floor shows from both sides, whichever way the chain of walls winds.
    m_floor.set_backface_culling(false);
    apply_floor_look();
}

room_object::~room_object() = default;

void room_object::set_height(int height)
{
    m_height = height;
}

void room_object::set_wall_thickness(double thickness)
{
    // A negative, infinite or NaN thickness is ignored and the old one stays; zero is accepted.
    // Corner pieces are not rebuilt here, since get_primitives compares them afresh with the
    // current thickness.
    if (std::isfinite(thickness) && thickness >= 0.0) {
        m_wall_thickness = thickness;
        for (wall* w : walls_in_order()) {
            w->recalc_primitives();
        }
    }
}

void room_object::clear()
{
    // One wall at a time from the map as it stands: a wall deleted takes the
    // walls it holds with it, and each leaves the map as it goes.
    m_clearing_walls = true;
    while (!m_walls.empty()) {
        const auto first = m_walls.begin();
        wall* w = first->second;
        if (!w) {
            m_walls.erase(first);
            continue;
        }
        // The id is copied because deleting the wall may remove its map entry and invalidate the
        // iterator.
        const std::string id = first->first;
        delete w;
        // A wall outside any object space leaves no entry behind by itself.
        if (const auto left = m_walls.find(id); left != m_walls.end() && left->second == w) {
            m_walls.erase(left);
        }
    }
    m_clearing_walls = false;
    m_readjusted = false;
    m_floor_look = floor_look();
    // The texture has to be switched off here by hand, because apply_floor_look sets only the
    // brush.
    m_floor.enable_texturing(false);
    m_floor.set_texture_id(0);
    m_floor.set_norm_map_id(0);
    apply_floor_look();
    recalc_floor();
}

// The order is that of the map, which need not be the order along the room; recalc_floor follows
// the next-wall ids for that. Null entries are left out.
std::vector<wall*> room_object::walls_in_order() const
{
    std::vector<wall*> walls;
    for (const auto& [id, w] : m_walls) {
        if (w) {
            walls.push_back(w);
        }
    }
    return walls;
}

// Null means either that the id is unknown or that its entry holds no wall.
wall* room_object::get_wall(const std::string& id) const
{
    auto it = m_walls.find(id);
    return it == m_walls.end() ? nullptr : it->second;
}

// Without walls the result is a null wall with the largest double as distance, so check the
// pointer first. On a tie the wall met first wins: distances 300, 120 and 120 give the second
// wall.
std::pair<wall*, double> room_object::get_nearest_wall(const vector3<double>& point) const
{
    std::pair<wall*, double> best{nullptr, std::numeric_limits<double>::max()};
    for (wall* w : walls_in_order()) {
        const double d = w->distance_to(point);
        if (d < best.second) {
            best = {w, d};
        }
    }
    return best;
}

std::pair<wall*, double> room_object::get_nearest_wall(const vector3<int>& point) const
{
    return get_nearest_wall(vector3<double>(point));
}

wall* room_object::get_leftwall_of(const wall* w) const
{
    return w ? get_wall(w->get_prev_wall_id()) : nullptr;
}

wall* room_object::get_rightwall_of(const wall* w) const
{
    return w ? get_wall(w->get_next_wall_id()) : nullptr;
}

// Walks from the first wall in the map along the next-wall ids and collects each start point. The
// polygon and the closed flag are complete before on_floor_changed is called, so code run from
// there can rely on both.
void room_object::recalc_floor()
{
    m_floor_polygon.clear();
    m_closed = false;
    const std::vector<wall*> walls = walls_in_order();
    if (!walls.empty()) {
        std::set<const wall*> seen;
        const wall* w = walls.front();
        const wall* last = nullptr;
        // The set of seen walls ends the walk on any loop. A chain A, B, C that leads back to B
        // stops there and counts as open, because it did not return to A.
        while (w && seen.insert(w).second) {
            m_floor_polygon.push_back(flatten(w->get_start_point()));
            last = w;
            w = get_wall(w->get_next_wall_id());
        }
        // Two walls that name each other return to the start but give only two points, so they do
        // not close a room.
        m_closed = w == walls.front() && m_floor_polygon.size() >= 3;
        // An open chain has no following start point to mark its end, so the last wall's end is
        // added: two walls give three points.
        if (!m_closed && last) {
            m_floor_polygon.push_back(flatten(last->get_end_point()));
        }
    }
    m_floor.clear();
    for (const plan_point& p : m_floor_polygon) {
        m_floor.add_point(expand(p));
    }
    on_floor_changed();
}

std::vector<object*> room_object::get_bounding_objects() const
{
    return {};
}

void room_object::on_floor_changed() {}

void room_object::get_room_minmax(vector3<int>& min, vector3<int>& max) const
{
    const std::vector<wall*> walls = walls_in_order();
    if (walls.empty()) {
        min = max = vector3<int>(0, 0, 0);
        return;
    }
    double x0 = std::numeric_limits<double>::max(), z0 = x0;
    double x1 = std::numeric_limits<double>::lowest(), z1 = x1;
    for (const wall* w : walls) {
        for (const vector3<double>& p : {w->get_start_point(), w->get_end_point()}) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            z0 = std::min(z0, p.z);
            z1 = std::max(z1, p.z);
        }
    }
    // Rounding goes outward so the box holds every wall point: a minimum of -0.4 becomes -1 and a
    // maximum of 3999.2 becomes 4000. The vertical range is always 0 to the room height, whatever
    // the walls' own heights.
    min = vector3<int>(int(std::floor(x0)), 0, int(std::floor(z0)));
    max = vector3<int>(int(std::ceil(x1)), m_height, int(std::ceil(z1)));
}

// ---- Floor look ----

std::vector<wall_corner> room_object::get_wall_corners() const
{
    std::vector<wall_corner> corners;
    for (const wall* w : walls_in_order()) {
        const wall* next = get_wall(w->get_next_wall_id());
        // A wall that names itself as next has no corner. make_wall_corner may also yield nothing,
        // so there can be fewer pieces than joints.
        if (next && next != w) {
            if (std::optional<wall_corner> piece = make_wall_corner(*w, *next, m_wall_thickness)) {
                corners.push_back(std::move(*piece));
            }
        }
    }
    return corners;
}

void room_object::update_corner_faces()
{
    // Walls move and change without telling the room: the pieces follow
    // whenever they are asked for.
    std::vector<wall_corner> corners = get_wall_corners();
    // Unchanged pieces leave the faces untouched, which makes it cheap to call this on each
    // get_primitives.
    if (corners == m_corners) {
        return;
    }
    // Resizing keeps the existing faces for reuse, adds null slots that are filled below, and
    // destroys surplus ones. Pointers to those, handed out earlier by get_primitives, end here.
    m_corner_faces.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        std::unique_ptr<primitives::extruded_polygon>& face = m_corner_faces[i];
        if (!face) {
            face = std::make_unique<primitives::extruded_polygon>();
            face->set_name("wall_corner");
            face->set_owner_id("");
        }
        // In a room (walls turned about +y only) the outline winds with its
        // normal downward, so the faces of the upward extrusion face outward.
        face->clear();
        for (const plan_point& p : corners[i].outline) {
            face->add_point(expand(p));
        }
        face->set_extrusion({0.0, static_cast<double>(corners[i].height), 0.0});
        face->set_brush(corners[i].brush);
    }
    m_corners = std::move(corners);
}

// The room keeps ownership of everything returned. Corner faces are brought up to date just before
// they are listed, so their pointers should not be kept beyond the next call.
std::vector<primitives::basic_object*> room_object::get_primitives(unsigned mask)
{
    std::vector<primitives::basic_object*> result;
    if (category_in_view(2, mask)) {
        result.push_back(&m_floor);
        update_corner_faces();
        for (const auto& face : m_corner_faces) {
            result.push_back(face.get());
        }
    }
    return result;
}

void room_object::apply_floor_look()
{
    // A named colour wins over a custom brush, and the standard floor colour is used when neither
    // is set.
    if (m_floor_look.color) {
        m_floor.set_brush(graphics::brush(m_floor_look.color->get_draw_color()));
    } else if (m_floor_look.custom) {
        m_floor.set_brush(m_floor_look.brush);
    } else {
        m_floor.set_brush(graphics::brush(clFloor));
    }
}

void room_object::set_floor_color(const refcount_ptr<object_color>& color)
{
    // Passing an empty colour returns the floor to the standard colour, since the custom flag is
    // cleared as well.
    m_floor_look.color = color;
    m_floor_look.custom = false;
    apply_floor_look();
}

void room_object::set_custom_floor_color(const graphics::brush& brush)
{
    // The named colour must be released, or apply_floor_look would keep choosing it over the
    // brush.
    m_floor_look.color = refcount_ptr<object_color>();
    m_floor_look.custom = true;
    m_floor_look.brush = brush;
    apply_floor_look();
}

// Records the texture in the floor look and passes it on to the floor primitive at once. The brush
// is left alone, so the chosen colour stays as it was.
void room_object::set_texture(const object_color::texture_params& params, const std::string& name,
                              graphics::texture_mode mode, bool rotate, double scale)
{
    m_floor_look.texture_name = name;
    m_floor_look.texture = params;
    m_floor_look.texture_mode = mode;
    m_floor_look.texture_rotated = rotate;
    m_floor_look.texture_scale = scale;
    m_floor.set_texture_id(params.texture_id);
    m_floor.set_norm_map_id(params.normal_map_id);
    m_floor.set_texture_mode(mode);
    m_floor.set_texture_rotated(rotate);
    // The texture's own scale divides the requested one: scale 1 with scale_u 4 gives 0.25. A zero
    // in params counts as not given, which also avoids dividing by zero.
    const double u = params.scale_u != 0.0 ? scale / params.scale_u : scale;
    const double v = params.scale_v != 0.0 ? scale / params.scale_v : scale;
    m_floor.set_texture_scale(u, v);
    m_floor.set_material_ref_id(name);
    // Either a texture or a normal map is enough to turn texturing on; with both ids zero it is
    // turned off.
    m_floor.enable_texturing(params.texture_id != 0 || params.normal_map_id != 0);
}

} // namespace zel
