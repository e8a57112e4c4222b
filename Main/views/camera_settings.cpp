// Camera settings files and the camera dialog's numbers.
#include "Main/views/camera_settings.h"

#include "Main/views/view_camera.h"

#include "platform/ini/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace views {

namespace {

// Converts the camera's numbers between an ini file and a struct, and between doubles and the
// texts of the dialog's fields. Loading and saving must use the same section and key names, or a
// saved value comes back as its default.
const char general[] = "General";
const char marker[] = "is_cam_settings_file";
const char position[] = "CameraPosition";
const char orientation[] = "CameraOrientation";

} // namespace

std::optional<camera_settings> load_camera_file(const std::filesystem::path& file)
{
    const platform::ini_file ini(file);
    if (!ini.read_bool(general, marker, false)) {
        return std::nullopt;
    }
    camera_settings s;
    s.viewpoint.x = ini.read_double(position, "campos_x", 0.0);
    s.viewpoint.y = ini.read_double(position, "campos_y", 0.0);
    s.viewpoint.z = ini.read_double(position, "campos_z", 0.0);
    s.horizontal = ini.read_double(orientation, "angle_hor", 0.0);
    s.vertical = clamp_vertical(ini.read_double(orientation, "angle_ver", 0.0), vertical_limit_dialog);
    // Limits are applied on loading only: a field of view of 5 is written as 5 and read back as
    // 10.
    s.fov = std::clamp(ini.read_double(orientation, "FOV", 75.0), 10.0, 170.0);
    return s;
}

void save_camera_file(const std::filesystem::path& file, const camera_settings& settings)
{
    platform::ini_file ini(file);
    ini.write_bool(general, marker, true);
    ini.write_double(position, "campos_x", settings.viewpoint.x);
    ini.write_double(position, "campos_y", settings.viewpoint.y);
    ini.write_double(position, "campos_z", settings.viewpoint.z);
    ini.write_double(orientation, "angle_hor", settings.horizontal);
    ini.write_double(orientation, "angle_ver", settings.vertical);
    ini.write_double(orientation, "FOV", settings.fov);
}

std::string format_decimal(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out(text);
    // Zeros go only behind a point: "2.50" becomes "2.5", while "1500" keeps its zeros.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') {
            out.pop_back();
        }
        if (out.back() == '.') {
            out.pop_back();
        }
    }
    // A small negative value rounds to this: -0.04 with one decimal gives "-0.0", stripped to
    // "-0".
    if (out == "-0") {
        out = "0";
    }
    return out;
}

std::optional<double> parse_decimal(const std::string& text)
{
    std::string s = text;
    // For blank text this erases everything, and the empty string is refused below.
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t") + 1);
    // "1,5" reads as 1.5; "1,234.5" keeps its comma and is refused.
    if (s.find('.') == std::string::npos && std::count(s.begin(), s.end(), ',') == 1) {
        std::replace(s.begin(), s.end(), ',', '.');
    }
    // std::from_chars accepts no leading plus sign.
    if (!s.empty() && s.front() == '+') {
        s.erase(0, 1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Parsing must reach the end, so "12mm" is refused; the finite check refuses "inf" and "nan",
    // which from_chars accepts.
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace views
