// What the renderer reads of the design's object space: the walls, the
// objects with their published primitives, orientation, error state and
// layer, the space's own primitives, symbols and remarks, the lights and the
// layer registry. The object model implements these interfaces; tests use a
// fixture scene of primitives.
#pragma once

#include "graphics/vector3.h"

#include <vector>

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
};

// A remark: a shape drawn only in the view direction it was made in.
struct scene_remark
{
    int layer_index = -1;
    vector3<double> cam_dir;
    primitives::basic_object* shape = nullptr;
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
};
