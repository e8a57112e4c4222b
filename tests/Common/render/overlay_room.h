// The fixture room of the main-view tests and benchmarks: a room 4000 x 3000 mm
// and 2500 mm high (walls 100 mm thick outside the inner faces, the left wall
// with a slope from 1800 mm up to 600 mm into the room), a low cabinet with a
// drawer (child) against the back wall, measured against the room, a tall
// cupboard turned along the left wall, guides along x, z and y, and two design
// assistants with icons (one suppressed, one inactive between them).
// Plan and front views of 480 x 440 pixels at 12.5 mm per pixel; the plan
// camera looks down with -z up the screen, the front camera looks along -z
// from 340 mm in front of the front wall's outer face.
#pragma once

#include "fixture_scene.h"

#include "graphics/camera.h"
#include "graphics/color.h"
#include "graphics/projector.h"

#include <array>
#include <memory>

namespace zeltest {

// An assistant icon with a fixed size, colour and texture.
class fixture_icon : public scene_assistant_icon
{
public:
    fixture_icon(int width, int height, std::array<float, 4> color, unsigned texture)
        : m_width(width), m_height(height), m_color(color), m_texture(texture)
    {
    }
    ~fixture_icon() override;
    int get_width() const override { return m_width; }
    int get_height() const override { return m_height; }
    std::array<float, 4> get_color() const override { return m_color; }
    unsigned get_texture_id() const override { return m_texture; }

private:
    int m_width;
    int m_height;
    std::array<float, 4> m_color;
    unsigned m_texture;
};

struct overlay_room
{
    static constexpr int width = 480;
    static constexpr int height = 440;
    static constexpr double units_per_pixel = 125.0;
    static constexpr int room_width = 40000;
    static constexpr int room_depth = 30000;
    static constexpr int room_height = 25000;
    static constexpr int slope_depth = 6000;
    static constexpr int slope_start = 18000;

    // Icons get the texture (0: untextured).
    explicit overlay_room(unsigned icon_texture = 0);

    fixture_space space;
    orthographic_projector plan_projector;
    orthographic_projector front_projector;
    fixture_object* back_wall = nullptr;
    fixture_object* right_wall = nullptr;
    fixture_object* front_wall = nullptr;
    fixture_object* left_wall = nullptr;
    fixture_object* cabinet = nullptr;
    fixture_object* drawer = nullptr;
    fixture_object* cupboard = nullptr;
    std::unique_ptr<fixture_icon> icons[3];

    // Panel pixels of a world point in the plan and the front view.
    vector3<double> plan_pixel(const vector3<double>& world) const;
    vector3<double> front_pixel(const vector3<double>& world) const;
};

// The colours of the room.
const graphics::color& wall_color();
const graphics::color& floor_color();
const graphics::color& cabinet_color();
// The view background of the main-view tests (the off-screen background).
const graphics::color& view_background();

} // namespace zeltest
