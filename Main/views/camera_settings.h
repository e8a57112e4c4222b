// The 3D window's camera as the camera dialog shows it and as a camera
// settings file (".zelcam", an ini file) keeps it: the viewpoint in tenths of
// a millimetre, the horizontal and vertical angle and the horizontal field of
// view in degrees; and the dialog's number texts.
#pragma once

#include "graphics/vector3.h"

#include <filesystem>
#include <optional>
#include <string>

namespace views {

struct camera_settings
{
    vector3<double> viewpoint;
    double horizontal = 0.0;
    double vertical = 0.0;
    double fov = 75.0;
};

// The file filter and default extension of the camera dialog's file dialogs.
inline constexpr const char camera_file_filter[] = "ZEL2 Camera settings (*.zelcam) | *.zelcam";
inline constexpr const char camera_file_extension[] = "zelcam";

// Nothing when the file has no true "is_cam_settings_file" in "General" (any
// other ini file, a missing file). Missing or unreadable values take the
// defaults (0, and 75 for the field of view); numbers are read with "." (or a
// lone ","), whatever the locale. A field of view outside 10..170 and a
// vertical angle outside ±89 (which would make the projection singular) are
// held to those limits.
std::optional<camera_settings> load_camera_file(const std::filesystem::path& file);

// Writes the marker and the five values (an existing file keeps its other
// sections and keys); numbers with ".". Throws zel_msg_exception naming the
// file when it cannot be written.
void save_camera_file(const std::filesystem::path& file, const camera_settings& settings);

// The value with at most `decimals` decimals, rounded, without trailing zeros
// ("#####0.#" is 1, "#####0.##" 2): 1500 -> "1500", 12.345 -> "12.35".
std::string format_decimal(double value, int decimals);
// A number typed by the user, with "." or ","; nothing for anything else.
std::optional<double> parse_decimal(const std::string& text);

} // namespace views
