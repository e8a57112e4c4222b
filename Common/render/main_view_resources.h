// Program-wide objects of the main views: the one OpenGL texture manager
// (installed in geomkit), the eye picture that marks the front camera, and
// the label fonts every main-view panel builds for itself.
#pragma once

#include "Common/render/overlay_context.h"

#include <filesystem>

namespace glutil {

class gl_texture_manager;

// The eye picture's texture id and width in pixels (0: no picture).
struct textured_eye
{
    unsigned texture_id = 0;
    unsigned short width = 0;
};

textured_eye& get_textured_eye();

// The program's one texture manager.
gl_texture_manager& get_texture_manager();

// The shipped eye picture: data/app/images/arrow.tga.
std::filesystem::path default_arrow_file();

// The eye picture of the file as a texture of the program's texture manager;
// a picture that cannot be read is logged ("Error loading texture: ...",
// channel 1) and gives an eye without picture.
textured_eye load_textured_eye(const std::filesystem::path& arrow_file);

// Once per program run (the first main-view panel, with a context current):
// installs the texture manager in geomkit, initialises geomkit's hatch
// patterns and loads the eye picture. Returns false when it had run already.
bool init_view_resources(const std::filesystem::path& arrow_file = default_arrow_file());

// The labels' font: a bold sans-serif with a cell height of 15 pixels.
font_spec main_view_font();

// The three fonts (codes 32 to 200, upright, upward, downward) of the font;
// needs a current context.
overlay_fonts make_overlay_fonts(const font_spec& font = main_view_font());

// The glyph sets of those fonts (no OpenGL): rasterised once per run for the
// font last asked for, and shared by every panel's fonts.
std::vector<glyph_set> overlay_glyph_sets(const font_spec& font = main_view_font());
// Starts rasterising them on a worker thread, so that the first panel finds
// them made; the sets are the same as made at the first ask.
void prepare_overlay_fonts(const font_spec& font = main_view_font());

} // namespace glutil
