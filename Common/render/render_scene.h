// What the renderer reads of the design's object space: the walls, the
// objects with their published primitives, orientation, error state and
// layer, the space's own primitives, symbols and remarks, the lights and the
// layer registry; and what the main view's overlays read: the objects' frames
// and sizes, the walls' dimensions, the plan and front cameras, the floor,
// the guides, the measured objects and the design assistants' icons. The
// object model implements these interfaces; tests use fixture scenes.
#pragma once

#include "graphics/plan_vector.h"
#include "graphics/vector3.h"

#include <array>
#include <vector>

class camera;

namespace primitives {
class basic_object;
}

// A light of the object space, as the lit render modes use it.
struct scene_light
{
    bool on = true;
    vector3<int> position;
    float ambient[3] = {0.0f, 0.0f, 0.0f};
    float diffuse[3] = {1.0f, 1.0f, 1.0f};
    float specular[3] = {1.0f, 1.0f, 1.0f};
    float linear_attenuation = 0.0f;
    float quadratic_attenuation = 0.0f;
};

// The dimensions of a wall, in model units.
struct scene_wall_dimensions
{
    int width = 0; // length along the wall's local x axis
    int height = 0;
    int slope_depth = 0;       // 0: no slope
    int slope_startheight = 0; // equals the height without a slope
};

class scene_object;

// Sorts objects during the scene walk: place boxes, crosshairs and arrows are
// drawn on top of the scene.
class scene_object_visitor
{
public:
    virtual ~scene_object_visitor();
    virtual void visit_placebox(scene_object& placebox) = 0;
    virtual void visit_crosshair(scene_object& crosshair) = 0;
    virtual void visit_arrow(scene_object& arrow) = 0;
};

class scene_object
{
public:
    virtual ~scene_object();
    // -1 for none.
    virtual int get_layer_index() const = 0;
    // 0 when the object is in no error state.
    virtual unsigned get_error_state() const = 0;
    // The primitive whose position and orientation place the object.
    virtual primitives::basic_object* get_orientation_primitive() const = 0;
    // The published primitives that the category mask selects.
    virtual void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const = 0;
    virtual void get_child_objects(std::vector<scene_object*>& out) const = 0;
    virtual scene_object* get_parent() const = 0;
    // Offers the object to the visitor; true when the visitor took it (the
    // object is a place box, crosshair or arrow).
    virtual bool accept(scene_object_visitor& visitor) = 0;

    // The object's frame: its position (in its parent's frame, or the world
    // for a top-level object), its turn about +y in degrees, and the world
    // point of a point of its own frame.
    virtual vector3<int> get_position() const = 0;
    virtual double get_rotation() const = 0;
    virtual vector3<double> local_to_world(const vector3<double>& local) const = 0;
    // A sized object: true and its size; its measured box (offset from the
    // object's origin and size, in its own frame).
    virtual bool get_size(vector3<int>& size) const = 0;
    virtual bool get_measured_box(vector3<int>& offset, vector3<int>& size) const = 0;
    // A wall: true and its dimensions.
    virtual bool get_wall_dimensions(scene_wall_dimensions& out) const = 0;
};

// A remark: a shape drawn only in the view direction it was made in.
struct scene_remark
{
    int layer_index = -1;
    vector3<double> cam_dir;
    primitives::basic_object* shape = nullptr;
};

// An icon of a design assistant: its size in pixels, colour (red, green,
// blue, alpha, 0 to 1) and texture (an id of the program's texture manager).
class scene_assistant_icon
{
public:
    virtual ~scene_assistant_icon();
    virtual int get_width() const = 0;
    virtual int get_height() const = 0;
    virtual std::array<float, 4> get_color() const = 0;
    virtual unsigned get_texture_id() const = 0;
};

// A design assistant as the icon row shows it; its icons in order, null where
// it gives none.
struct scene_assistant
{
    bool active = false;
    bool suppressed = false;
    std::vector<scene_assistant_icon*> icons;
};

class scene_space
{
public:
    virtual ~scene_space();
    virtual int number_of_lights() const = 0;
    virtual scene_light get_light(int index) const = 0;
    // The walls in wall-map order.
    virtual void get_walls(std::vector<scene_object*>& out) const = 0;
    // The object space's own primitives (floor and room) that the mask selects.
    virtual void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const = 0;
    // Every object of the object map, in map order.
    virtual void get_objects(std::vector<scene_object*>& out) const = 0;
    // One primitive per symbol.
    virtual void get_symbols(std::vector<primitives::basic_object*>& out) const = 0;
    virtual void get_remarks(std::vector<scene_remark>& out) const = 0;
    // Whether the program's layer registry has the layer switched on.
    virtual bool layer_enabled(int index) const = 0;

    // The plan (top-view) and the front-view camera of the space.
    virtual const camera& get_top_camera() const = 0;
    virtual const camera& get_front_camera() const = 0;
    // The floor polygon as plan points (x, z), and the room height.
    virtual void get_floor_polygon(std::vector<geometry::vector<double, 2>>& out) const = 0;
    virtual int get_room_height() const = 0;
    // The guide values along an axis (1 x, 2 y, 3 z), and whether one is selected.
    virtual void get_guides(int axis, std::vector<int>& values) const = 0;
    virtual bool is_selected_guide(int axis, int value) const = 0;
    // The object being measured (a sized object; null for none) and its
    // reference (null: the room); the reference box in the reference's frame.
    virtual void get_measured_objects(scene_object*& measured, scene_object*& reference) const = 0;
    virtual void get_parent_box(vector3<double>& position, vector3<double>& size) const = 0;
    // The use-assistants switch, and the design assistants in the manager's order.
    virtual bool use_assistants() const = 0;
    virtual void get_assistants(std::vector<scene_assistant>& out) const = 0;
};
