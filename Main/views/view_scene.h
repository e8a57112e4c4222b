// What the ray tracer and the POV-Ray export read of the design: the walls and
// objects with their published primitives, the space's own primitives, the
// lights with their attenuation and the global ambient light. The object model
// implements these interfaces (the same shape as the renderer's scene
// interface); tests use fixture scenes of primitives.
#pragma once

#include "graphics/vector3.h"

#include <array>
#include <string>
#include <vector>

namespace primitives {
class basic_object;
}

namespace views {

// RGB of a light, 1.0 for full intensity.
using light_rgb = std::array<float, 3>;

// A light of the object space.
struct scene_light
{
    bool on = true;
    vector3<double> position;
    light_rgb ambient{0.0f, 0.0f, 0.0f};
    light_rgb diffuse{1.0f, 1.0f, 1.0f};
    light_rgb specular{1.0f, 1.0f, 1.0f};
    float linear_attenuation = 0.0f;
    float quadratic_attenuation = 0.0f;

    // 1 / (1 + linear · d + quadratic · d²); 0 where that is not a finite
    // positive number.
    double get_attentuation_factor(double distance) const;
};

class scene_object
{
public:
    virtual ~scene_object();
    // Text for the comment line of an export.
    virtual std::string get_display_name() const = 0;
    // -1 for none.
    virtual int get_layer_index() const = 0;
    // The primitive whose position and orientation place the object; the
    // object's primitives hang below it. Null: the primitives stand alone.
    virtual primitives::basic_object* get_orientation_primitive() const = 0;
    // The published primitives that the category mask selects.
    virtual void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const = 0;
    virtual void get_child_objects(std::vector<scene_object*>& out) const = 0;
    virtual scene_object* get_parent() const = 0;
};

class scene_space
{
public:
    virtual ~scene_space();
    virtual int number_of_lights() const = 0;
    virtual scene_light get_light(int index) const = 0;
    virtual light_rgb get_global_ambient() const = 0;
    // The walls in wall-map order.
    virtual void get_walls(std::vector<scene_object*>& out) const = 0;
    // The object space's own primitives (floor and room) that the mask selects.
    virtual void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const = 0;
    // Every object of the object map, in map order.
    virtual void get_objects(std::vector<scene_object*>& out) const = 0;
    // Whether the program's layer registry has the layer switched on.
    virtual bool layer_enabled(int index) const = 0;
};

// Category mask of the 3D window's views (every view, plus 3D only).
constexpr unsigned view_3d_category_mask = 10;

} // namespace views
