// zel::room_object: the room of a design, the base of the object space. It
// keeps the wall map (walls by id; the object space owns the walls and keeps
// the map), the room height, the wall thickness, the readjusted flag, the
// floor (its polygon, primitive, colour and texture) and the corner pieces
// between the walls, and answers the room queries of the placing tools and
// dialogs. Lengths are tenths of a
// millimetre; a plan point (x, z) is the room point (x, 0, z).
#pragma once

#include "graphics/appearance.h"
#include "graphics/plan_vector.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polygon.h"
#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/wall_corners.h"
#include "modelbase/space/xz_bounds.h"
#include "util/node_pool.h"
#include "util/refcount_ptr.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class object;
class sized_object;
class translation_repository;
class wall;

class room_object
{
public:
    // The walls by id; the entries lie in blocks of the map's own (util::node_pool_allocator).
    using wall_map = std::map<std::string, wall*, std::less<std::string>,
                              util::node_pool_allocator<std::pair<const std::string, wall*>>>;
    using plan_point = geometry::vector<double, 2>;

    static constexpr int default_height = 25000;
    static constexpr double default_wall_thickness = 1000.0;

    explicit room_object(translation_repository* repository);
    room_object(const room_object&) = delete;
    room_object& operator=(const room_object&) = delete;
    virtual ~room_object();

    translation_repository* get_repository() const { return m_repository; }

    // ---- Room values ----

    int get_height() const { return m_height; }
    void set_height(int height);
    double get_wall_thickness() const { return m_wall_thickness; }
    void set_wall_thickness(double thickness);
    // Set by the adjust-room command: the floor-plan stage keeps the furniture.
    bool is_readjusted() const { return m_readjusted; }
    void set_readjusted(bool readjusted) { m_readjusted = readjusted; }

    // Deletes the walls (with what they hold) and resets the floor (colour,
    // texture, polygon) and the readjusted flag; the height stays. The
    // object space's own clear (objects, guides, remarks ...) is another
    // operation of the same name.
    void clear();

    // ---- Walls ----

    const wall_map& get_walls() const { return m_walls; }
    wall_map::const_iterator get_walls_begin() const { return m_walls.begin(); }
    wall_map::const_iterator get_walls_end() const { return m_walls.end(); }
    // Null when no wall has the id.
    wall* get_wall(const std::string& id) const;
    // The wall whose reference line (from its start to its end) lies nearest
    // to the plan point, and that distance; (null, largest double) without walls.
    std::pair<wall*, double> get_nearest_wall(const vector3<double>& point) const;
    std::pair<wall*, double> get_nearest_wall(const vector3<int>& point) const;
    // Seen from inside the room facing the wall: the wall at its left end
    // (the previous wall of the loop) and at its right end (the next one).
    wall* get_leftwall_of(const wall* w) const;
    wall* get_rightwall_of(const wall* w) const;

    // ---- Floor and queries ----

    // The floor polygon: the start points of the wall loop, beginning with
    // the first wall of the map and following each wall's next wall until
    // the loop closes (a broken loop ends at the last wall's end point).
    // Rebuilt by recalc_floor, which also moves the floor primitive.
    void recalc_floor();
    const std::vector<plan_point>& get_floor_polygon() const { return m_floor_polygon; }
    // Whether the floor polygon is a closed loop of at least three walls.
    bool is_closed() const { return m_closed; }
    // Inside the floor polygon; a point on its boundary (the inner face of a
    // wall) counts as inside. False without a closed floor.
    bool contains_point(double x, double z) const;
    // Within the body of a wall: along it (0 to its width) and across it
    // from its inner face to the wall thickness outside.
    bool point_is_on_wall(double x, double z) const;
    // Whether the object's box stands in the room (sized_object::inside_room);
    // true while the floor is not closed.
    bool contains_object(const sized_object& o, bool strict) const;
    // The free floor around a box of the object (from origin, of size, in
    // the object's frame): along the object's x and z axes up to the walls
    // and the other top-level sized objects that limit it
    // (sized_object::limits_free_floor_of; for a place box, of its master).
    // rule: 0, the only rule.
    xz_bounds get_xz_bounds(const object* o, const vector3<double>& origin, const vector3<double>& size,
                            int rule) const;
    // The ceiling height at the plan point: the room height, lowered under
    // the slopes of the walls (the lowest slope there counts).
    int get_roomheight_at(int x, int z) const;
    // h held to the ceiling height at the point.
    int limit_height_at(int x, int z, int h) const;
    // The wall whose slope gives the ceiling height at the point; null where
    // no slope lowers it.
    wall* get_sloped_wall_at(int x, int z) const;
    // The least and greatest coordinates of the walls' ends (y from 0 to the
    // room height); all 0 without walls.
    void get_room_minmax(vector3<int>& min, vector3<int>& max) const;

    // The corner pieces at the joints of each wall with its next wall, as
    // the walls stand now (derived, never saved).
    std::vector<wall_corner> get_wall_corners() const;

    // ---- Floor look ----

    primitives::basic_object* get_floor_primitive() { return &m_floor; }
    // The room's own primitives that the view mask selects: the floor and
    // the corner pieces (rebuilt first when the walls changed). They belong
    // to no object. The object space's get_primitives (every primitive of
    // the design) is another operation of the same name.
    std::vector<primitives::basic_object*> get_primitives(unsigned mask);
    // How the floor looks: a named colour, or a brush painted on it (custom),
    // and a texture by name (the texture table gives its identifiers).
    struct floor_look
    {
        refcount_ptr<object_color> color;
        bool custom = false;
        graphics::brush brush;
        std::string texture_name;
        object_color::texture_params texture;
        graphics::texture_mode texture_mode = graphics::texture_mode(0);
        bool texture_rotated = false;
        double texture_scale = 1.0;
    };

    void set_floor_color(const refcount_ptr<object_color>& color);
    // A brush painted on the floor; the named floor colour is cleared.
    void set_custom_floor_color(const graphics::brush& brush);
    // The texture on the floor: parameters, name, mode, rotation flag, scale.
    void set_texture(const object_color::texture_params& params, const std::string& name,
                     graphics::texture_mode mode, bool rotate, double scale);
    const floor_look& get_floor_look() const { return m_floor_look; }

protected:
    // Kept by the object space as walls enter and leave it.
    wall_map m_walls;
    // While clear deletes the walls (the floor follows once, at the end).
    bool m_clearing_walls = false;

    // Every wall, in map order.
    std::vector<wall*> walls_in_order() const;
    // The top-level objects of the design that bound the free floor; the
    // object space answers them.
    virtual std::vector<object*> get_bounding_objects() const;
    // Called when the floor polygon changed (the object space then follows
    // the default lighting when the lighting was not set by hand).
    virtual void on_floor_changed();

    void apply_floor_look();

private:
    // Makes the corner primitives follow get_wall_corners.
    void update_corner_faces();

    translation_repository* m_repository;
    int m_height = default_height;
    double m_wall_thickness = default_wall_thickness;
    bool m_readjusted = false;
    std::vector<plan_point> m_floor_polygon;
    bool m_closed = false;
    primitives::polygon m_floor;
    floor_look m_floor_look;
    std::vector<wall_corner> m_corners;
    std::vector<std::unique_ptr<primitives::extruded_polygon>> m_corner_faces;
};

} // namespace zel
