// The catalogue's built-in colour texture table: for a fixed set of colour
// ids, the texture image, repeat size, normal map and texture mode the colour
// is shown with, and which colours are glass with finish images. The
// collection runs it once, after the colour load from the catalogue database,
// so that for these ids the table has the last word.
#pragma once

#include <filesystem>
#include <vector>

struct colour_texture_row
{
    enum kind_type
    {
        colour,             // assign_colour_texture
        glass,              // register_glass_colour
        glass_with_texture, // register_glass_colour_with_texture
    };
    kind_type kind;
    const char* color_id;
    // Names in the texture folder; the normal map empty for none. For a glass
    // row the file names the finish images.
    const char* texture_file;
    const char* normal_map_file;
    double size_u;
    double size_v;
    int texture_mode;
    // Glass with its own texture only.
    double baroque_scale;
    double plain_striped_scale;
    const char* normal_map_set;
};

// The rows in the order they are run.
const std::vector<colour_texture_row>& colour_texture_table();

// Fills the two normal-map sets, then runs every row with the textures of
// `texture_folder`; a row whose colour is not registered changes no colour
// (a glass row still files its finish record).
void register_colour_textures(const std::filesystem::path& texture_folder);
