// The catalogue's colour tables besides the colour repositories: the side
// tables the colour load fills (alternative thicknesses, colour combinations,
// free-combination groups, sanded-striped pairs, QTX colour numbers), the
// texture cache of the catalogue's colours, and the record of what the
// catalogue registered in the shared colour repositories, so that the plug-in
// takes it back before it is unloaded. All keys compare exactly; a key stored
// again keeps its first value.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Category -> colour id -> material thickness (read, not used by any rule).
extern std::map<std::string, std::map<std::string, int>> alt_color_thickness;
// Colour id -> the colour it combines with (the first row of the colour).
extern std::map<std::string, std::string> color_combinations;
// Colour id -> the combination a new door takes.
extern std::map<std::string, std::string> default_color_combinations;
// Colour groups within which the two faces of a door combine freely, in table order.
extern std::vector<std::string> free_combine_color_groups;
// Colour id -> its sanded-striped counterpart, and back.
extern std::map<std::string, std::string> ss_color_combinations;
extern std::map<std::string, std::string> ss_color_combinations_reverse;
// Whether the table lists the colour id as a sanded-striped counterpart (a
// combination colour, whose glass is grooved).
bool is_ss_combination_color(const std::string& color_id);
// Colour code -> the order system's colour number.
extern std::map<std::string, int> qtx_color_codes;
// Rows of "ColGrpColorRemovals" read (the rows themselves change nothing).
extern std::size_t color_group_removal_rows;
// Full path of a texture file -> the texture the manager made of it: every
// texture the catalogue made.
extern std::map<std::string, unsigned> colour_texture_cache;

// What the catalogue put into the shared colour repositories (the ids it
// inserted; an id the program had registered first is not the catalogue's).
struct catalogue_colour_registrations
{
    std::vector<std::string> colors;
    std::vector<std::string> groups;
    std::vector<std::string> ui_groups;
    std::vector<std::string> default_keys;
};
extern catalogue_colour_registrations catalogue_colours;

// Takes every colour, group, colour list and default colour the catalogue
// registered out of the shared repositories (with the colours' pictures),
// releases its textures and empties the tables above. Safe to repeat.
void release_catalogue_colours();

// Hands every texture of colour_texture_cache back to the installed texture
// manager, empties the cache and the glass finish and normal-map registries.
void release_catalogue_textures();
