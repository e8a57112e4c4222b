// What the 3D window works on: the design (its lights, global ambient light
// and undo requests), the two scene interfaces of the same design (the
// renderer's for the panel, the map and printing; the views' for the POV-Ray
// export and the ray tracer), the ray tracer's OpenGL sources, the program's
// layer registry and translations, and the program settings it reads and
// changes. The main window fills one and calls show_3d_window.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QImage;
class QWidget;
class scene_space;

namespace views {
class rt_pick_pass;
class rt_texture_source;
class scene_space;
} // namespace views

namespace zel {
class layers;
class object_space;
class translation_repository;
} // namespace zel

struct window3d_design
{
    // None is owned. space, render_scene, view_scene and layers are needed;
    // without a pick pass the ray tracer walks the scene itself, without a
    // texture source textures have no pixels.
    zel::object_space* space = nullptr;
    scene_space* render_scene = nullptr;
    const views::scene_space* view_scene = nullptr;
    views::rt_pick_pass* pick_pass = nullptr;
    views::rt_texture_source* texture_source = nullptr;
    zel::layers* layers = nullptr;
    // Null: the translation keys stand as they are.
    const zel::translation_repository* translations = nullptr;
    // A printed view's logo (the collection's, not owned; null: none) and the
    // rows of its header box: a label's translation key and its value each.
    const QImage* print_logo = nullptr;
    std::vector<std::pair<std::string, std::string>> print_header;
    // The number of the design current in the main window: each design made
    // new or loaded has a number of its own.
    int document = 0;
};

// The program settings the window reads ("ShaderOptions", "ShadowsOn",
// "ShaderCleanupFix", "DrawContours", "DisableHWA") and changes (the first
// two through its switches, "DisableHWA" through the OpenGL information
// dialog), the remembered camera-settings folder and how a new one is
// remembered, and the answer of the active collection's start-up extension.
struct window3d_settings
{
    bool shader_options = false;
    bool shadows_on = false;
    bool shader_cleanup_fix = false;
    bool draw_contours = false;
    bool disable_hwa = false;
    // Whether the shader programs were built ("std_shader").
    bool shaders_available = false;
    // The start-up extension's flag: the start viewpoint variant.
    bool startup_viewpoint = false;
    std::string camera_folder;
    // Called with a chosen camera file; null: the folder is only kept here.
    std::function<void(const std::string& file)> remember_camera_file;
};

// Shows the program's one 3D window modally over `owner` (made on the first
// call, kept until the program ends, so camera, lights and options survive
// between showings) and returns when it closes. The settings are read when it
// opens and hold the user's changes when it returns.
void show_3d_window(QWidget* owner, const window3d_design& design, window3d_settings& settings);

// Deletes the 3D window (at program end, before the OpenGL share group goes).
void destroy_3d_window();
