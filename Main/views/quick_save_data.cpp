// Quick-save view settings and thumbnail sizes.
#include "Main/views/quick_save_data.h"

#include "Main/views/main_view_host.h"

#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"

#include <cmath>

// Moves a stored view between the main window, a quick-save slot and the slot's settings file, and
// sizes the slot's thumbnail. A view is taken from the host into the data, written out as numbers
// under fixed section and key names, and later read back under the same names before it goes to
// the host again. Reading is the careful side: values that cannot make a usable zoom, projector or
// camera are logged and replaced by defaults, so a damaged file still gives a view.
main_view_host::~main_view_host() = default;

void write_quick_save_settings(const quick_save_data& data, const std::filesystem::path& path)
{
    platform::ini_file ini(path);
    ini.write_double("Zoom", "factor", data.zoom_factor);
    ini.write_int("Zoom", "position", data.zoom_position);
    ini.write_double("Projector", "nearplane", data.projector.get_nearplane_distance());
    ini.write_double("Projector", "farplane", data.projector.get_farplane_distance());
    ini.write_double("Projector", "width", data.projector.width());
    ini.write_double("Projector", "height", data.projector.height());
    ini.write_int("View", "mode", data.view_mode);
    const vector3<double>& p = data.view.get_position();
    const vector3<double>& d = data.view.get_direction();
    const vector3<double>& u = data.view.get_updir();
    ini.write_double("View", "campos_x", p.x);
    ini.write_double("View", "campos_y", p.y);
    ini.write_double("View", "campos_z", p.z);
    ini.write_double("View", "camdir_x", d.x);
    ini.write_double("View", "camdir_y", d.y);
    ini.write_double("View", "camdir_z", d.z);
    ini.write_double("View", "updir_x", u.x);
    ini.write_double("View", "updir_y", u.y);
    ini.write_double("View", "updir_z", u.z);
    // The scene rotation too, so that a slot restored after a restart shows its thumbnail's view.
    ini.write_double("View", "scenerotation", data.view.get_scene_rotation());
}

void read_quick_save_settings(quick_save_data& data, const std::filesystem::path& path)
{
    const platform::ini_file ini(path);
    auto refused = [&](const char* section, const char* key) {
        get_debug().log(DEBUG_ERROR, "Quick-save settings \"" + path.string() + "\": value of [" + section + "] " +
                                         key + " refused, default taken");
    };
    // The comparison is false for NaN too, so a factor of -2, 0 or NaN is logged and replaced by
    // the fallback.
    auto positive = [&](const char* section, const char* key, double fallback) {
        const double v = ini.read_double(section, key, fallback);
        if (v > 0.0) {
            return v;
        }
        refused(section, key);
        return fallback;
    };
    data.zoom_factor = positive("Zoom", "factor", 1.0);
    data.zoom_position = ini.read_int("Zoom", "position", 50);
    const double near = ini.read_double("Projector", "nearplane", 1.0);
    double far = ini.read_double("Projector", "farplane", 50.0);
    // Written as a negation so that NaN is caught as well. A file with a near plane of 60 and no
    // far plane gets the default 50, which is refused and becomes 109.
    if (!(far > near)) {
        refused("Projector", "farplane");
        far = near + 49.0;
    }
    data.projector.set_ortho_params(positive("Projector", "width", 800.0), positive("Projector", "height", 600.0),
                                    near, far);
    data.view_mode = ini.read_int("View", "mode", 0);
    // Missing components are filled one by one, so a file with just camdir_x set to 1 gives (1, 0,
    // -1).
    auto triple = [&](const char* prefix, const vector3<double>& fallback) {
        const std::string p(prefix);
        const vector3<double> v(ini.read_double("View", p + "_x", fallback.x),
                                ini.read_double("View", p + "_y", fallback.y),
                                ini.read_double("View", p + "_z", fallback.z));
        return v;
    };
    const vector3<double> default_dir(0.0, 0.0, -1.0);
    const vector3<double> default_up(0.0, 1.0, 0.0);
    vector3<double> dir = triple("camdir", default_dir);
    // A direction without length cannot orient a camera, and the test of the up vector below needs
    // a usable one.
    if (dir.length() < 1e-9) {
        refused("View", "camdir");
        dir = default_dir;
    }
    vector3<double> up = triple("updir", default_up);
    // The cross product vanishes when both vectors are parallel; scaling the limit by their
    // lengths makes it a test of the angle. The second condition is needed for a zero up vector,
    // where the first compares 0 with 0 and is false.
    if (cross(dir, up).length() < 1e-9 * dir.length() * up.length() || up.length() < 1e-9) {
        refused("View", "updir");
        // Looking straight down, direction (0, -1, 0), the default up vector is parallel too, so
        // negative z takes its place.
        up = cross(dir, default_up).length() > 1e-9 ? default_up : vector3<double>(0.0, 0.0, -1.0);
    }
    data.view.set_position(triple("campos", vector3<double>(30000.0, 15000.0, 20000.0)));
    data.view.set_direction(dir);
    data.view.set_updir(up);
    data.view.set_scene_rotation(ini.read_double("View", "scenerotation", 0.0));
}

unsigned quick_save_view_flags(int view_mode)
{
    switch (view_mode) {
    case 0:
        return 38;
    case 1:
        return 22;
    default:
        return 6;
    }
}

std::pair<int, int> thumbnail_picture_size(double view_width, double view_height, int width, int height)
{
    const double b = view_width / view_height;
    // A height of 0 makes the quotient infinite or NaN, and both are caught here before the
    // conversion to int.
    if (!std::isfinite(b) || b <= 0.0) {
        return {width, height};
    }
    int w = width;
    int h = static_cast<int>(width / b);
    // Example: a 600 x 800 view in a 100 x 100 thumbnail asks for a height of 133, so the height
    // is held at 100 and the width becomes 75.
    if (h > height) {
        h = height;
        w = static_cast<int>(b * height);
    }
    return {w, h};
}

void store_main_view(quick_save_data& data, const main_view_host& host)
{
    data.projector = host.get_main_projector();
    data.zoom_factor = host.get_zoom_factor();
    data.zoom_position = host.get_zoom_position();
    data.view_mode = host.get_view();
    data.view = host.get_current_camera();
}

void restore_main_view(const quick_save_data& data, main_view_host& host)
{
    host.set_view(data.view_mode);
    host.set_zoom_position(data.zoom_position);
    host.set_zoom_factor(data.zoom_factor);
    host.set_current_camera(data.view);
}
