// A stored view of a quick-save slot (zoom, projector, view mode, camera),
// its settings file, and the size of its thumbnail picture.
#pragma once

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <filesystem>
#include <utility>

class main_view_host;

struct quick_save_data
{
    double zoom_factor = 1.0;
    int zoom_position = 50;
    orthographic_projector projector;
    // 0 front, 1 top; other values are possible.
    int view_mode = 0;
    // Position, direction, up vector and scene rotation are what count.
    camera view;
};

// Writes the settings file: sections "Zoom", "Projector", "View" (numbers in
// the C locale). Throws zel_msg_exception naming the file when it cannot be written.
void write_quick_save_settings(const quick_save_data& data, const std::filesystem::path& path);
// Reads it into the data; missing keys (or a missing file) take the defaults.
void read_quick_save_settings(quick_save_data& data, const std::filesystem::path& path);

// The selection flags of a view mode's primitives: front 38, top 22, other 6.
unsigned quick_save_view_flags(int view_mode);

// The picture's size in a thumbnail of width x height pixels: the stored
// view's proportions, as large as fits. A view without area fills the thumbnail.
std::pair<int, int> thumbnail_picture_size(double view_width, double view_height, int width, int height);

// Copies the main window's view into the data, and back (view mode first, so
// that the zoom belongs to the restored view; the projector is not written back).
void store_main_view(quick_save_data& data, const main_view_host& host);
void restore_main_view(const quick_save_data& data, main_view_host& host);
