// zel::wall: a straight wall of the room, from its start point along its
// width (length). Its frame: x along the wall from the start, y up, z into
// the room; the wall body lies between its inner face (z = 0) and the wall
// thickness outside (z = -thickness). Walls keep the ids they are given and
// name their neighbours of the room loop by id (previous: at the start,
// next: at the end). A slope lowers the ceiling at the wall to its start
// height, rising to the wall's height over its depth into the room; the side
// slopes cut the wall's top corners where a neighbour's slope meets it.
// Doors and windows (zel::wall_object) are its children.
#pragma once

#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/quad.h"
#include "modelbase/objects/object.h"

#include <memory>
#include <string>

namespace zel {

class room_object;

// The class identifier (object factory key) of walls.
inline constexpr const char WALL_CLASS_ID[] = "std_wall";

class wall : public object
{
public:
    // A slope: the height at the wall and the horizontal depth over which
    // the ceiling rises to the wall's height. Depth 0: no slope.
    struct slope_values
    {
        int start_height = 0;
        int depth = 0;
        friend bool operator==(const slope_values&, const slope_values&) = default;
    };

    // A wall of width 0 at the origin, 25000 high.
    explicit wall(translation_repository* repository);
    // From plan point (x1, y1) to (x2, y2) (the second plan coordinate is
    // world z), the given height. The width is the rounded length.
    wall(int x1, int y1, int x2, int y2, int height, translation_repository* repository);
    wall(const wall& other);
    ~wall() override;

    // ---- Virtual operations after zel::object's, in slot order ----

    // The default camera of the view position with the eye at most
    // max_distance in front of the wall.
    virtual camera get_limited_camera(int view_position, int max_distance) const;
    // Moves the wall so that its start lies at the world point (rounded);
    // rotation and width stay.
    virtual void move_start_to(vector3<double> point);

    // ---- Identity and neighbours ----

    // The id is taken as given (no object number is added).
    void set_id(const std::string& id) override;
    const std::string& get_next_wall_id() const { return m_next_wall_id; }
    void set_next_wall_id(const std::string& id) { m_next_wall_id = id; }
    const std::string& get_prev_wall_id() const { return m_prev_wall_id; }
    void set_prev_wall_id(const std::string& id) { m_prev_wall_id = id; }
    // The neighbours found in the room's wall map; null outside a room or
    // when no wall has the id.
    wall* next() const;
    wall* previous() const;
    room_object* get_room() const;

    // ---- Measures ----

    int get_width() const { return m_width; }
    void set_width(int width);
    int get_height() const { return m_height; }
    void set_height(int height);
    // The room's wall thickness (the default outside a room).
    double get_thickness() const;
    vector3<double> get_start_point() const;
    vector3<double> get_end_point() const;
    // Plan distance from the point to the wall's reference line, rounded.
    int distance_to(const vector3<int>& point) const;
    double distance_to(const vector3<double>& point) const;

    // ---- Slopes ----

    // (height, 0) removes a slope. Setting the wall's slope also cuts the
    // corners of its neighbours (the previous wall's right, the next wall's
    // left side slope).
    void set_slope(int start_height, int depth);
    int get_slope_startheight() const { return m_slope.start_height; }
    int get_slope_depth() const { return m_slope.depth; }
    bool has_slope() const { return m_slope.depth > 0 && m_slope.start_height < m_height; }
    void set_leftslope(int start_height, int depth);
    void set_rightslope(int start_height, int depth);
    const slope_values& get_leftslope() const { return m_left_slope; }
    const slope_values& get_rightslope() const { return m_right_slope; }
    // The ceiling height at a point depth into the room in front of the wall
    // (the wall's height beyond the slope).
    double get_slope_height_at(double depth) const;
    // The height of the wall's face at its start (left) and end (right):
    // the start height of the side slope that cuts that top corner, else the
    // wall's height.
    int get_left_side_height() const;
    int get_right_side_height() const;

    // Deletes the wall objects that do not fit into the wall's face (logged).
    void remove_invalid_wall_objects();

    // ---- Look ----

    // The named colour of the face under the slope; empty: the wall's colour.
    void set_sloped_color(const refcount_ptr<object_color>& color);
    const refcount_ptr<object_color>& get_sloped_color() const { return m_sloped_color; }
    // The brush of the wall face: its named colour's, else the one on the face.
    graphics::brush get_wall_brush() const;
    // The wall face and the face under the slope.
    primitives::extruded_polygon* get_main_primitive() { return &m_faces->main; }
    primitives::quad* get_sloped_primitive() { return &m_faces->sloped; }

    // ---- zel::object ----

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    bool is_toplevel_objecttype() const override;
    // Takes wall objects (doors, windows).
    bool accept_object(object* o) override;
    // Walls take an empty colour: the named colour is cleared (a custom
    // brush painted on the face stays). No fallback colour is taken.
    bool set_color(const refcount_ptr<object_color>& color) override;
    using object::set_color;
    refcount_ptr<object_color> get_color() const override;
    bool allow_primitive_texturing(const primitives::basic_object* primitive) const override;
    void set_texture_for_primitive(const object_color::texture_params& params,
                                   primitives::basic_object* primitive, const std::string& name,
                                   graphics::texture_mode mode, bool rotate, double scale) override;
    // Rebuilds the faces with the new room's wall thickness.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    // The middle of the inner face.
    vector3<double> get_default_camorientpos_local(int view_position) const override;
    void recalc_primitives() override;
    void do_publish(unsigned flags) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Puts the saved textures on the faces again (their identifiers come
    // from the texture table by name), then rebuilds.
    void on_xml_read(const version& application, const version& collection) override;

private:
    // The texture put on a face, kept to be saved and applied again.
    struct face_texture
    {
        std::string name;
        graphics::texture_mode mode = graphics::texture_mode(0);
        bool rotated = false;
        double scale = 1.0;
    };

    // Whether the side slope cuts the wall's top corner.
    bool side_is_cut(const slope_values& side) const;
    void build_main_outline();
    void build_sloped_face();
    void paint_faces();
    void restore_texture(primitives::basic_object* face, const face_texture& texture);

    int m_width = 0;
    int m_height = 25000;
    std::string m_next_wall_id;
    std::string m_prev_wall_id;
    slope_values m_slope;
    slope_values m_left_slope;
    slope_values m_right_slope;
    refcount_ptr<object_color> m_wall_color;
    refcount_ptr<object_color> m_sloped_color;
    face_texture m_main_texture;
    face_texture m_sloped_texture;
    // The wall face and the face under the slope, in a block of their own:
    // with them the wall would be one block above the allocator's small
    // ones, which makes each allocation of it merge the freed small blocks.
    struct faces
    {
        primitives::extruded_polygon main;
        primitives::quad sloped;
    };
    std::unique_ptr<faces> m_faces = std::make_unique<faces>();
};

} // namespace zel
