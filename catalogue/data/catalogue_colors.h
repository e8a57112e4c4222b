// The textures of the catalogue's colours: each texture file read once and
// handed to the program's texture manager, shared by every colour that names
// it (as picture or as normal map), whether the catalogue database or the
// colour texture table names it; the finish textures of the glass colours and
// their normal-map sets; the pictures the collection keeps by name (the
// assistants' buttons). Every texture made here is filed in
// colour_texture_cache under its file's path, so that freeing the catalogue
// hands each back to the manager (release_catalogue_colours).
#pragma once

#include "catalogue/data/glass_texture_variants.h"

#include <filesystem>
#include <string>

// Gives the registered colour its texture and normal map (full paths, empty
// for none), the size of one repeat along u and v (0.1 mm) and the texture
// mode (0 or 1; 1: the texture shows in its own colours), replacing what the
// colour held. Nothing happens for an unknown colour or without a texture
// manager. A file that cannot be read is logged as "Failed to load texture
// <texture path>" and the colour keeps its texture parameters; so does a
// colour whose repeat size is not positive (logged).
void assign_colour_texture(const std::string& color_id, const std::string& texture_path,
                           const std::string& normal_path, double size_u, double size_v, int texture_mode);

// The file prefixes of the five finishes of a glass colour.
namespace glass_finish_prefix {
inline constexpr const char* plain = "n_";
inline constexpr const char* plain_striped = "ns_";
inline constexpr const char* sanded = "s_";
inline constexpr const char* sanded_striped = "ss_";
inline constexpr const char* baroque = "b_";
} // namespace glass_finish_prefix

// The key of the normal-map set with the baroque finish at scale 1.
inline constexpr const char* triple_scale_normal_map_set = "NORMMAP_TRIPLE_SCALE";

// The texture of an image file in the texture folder, through the cache; 0
// when there is no texture manager. A file that cannot be read is logged as
// "Failed to load texture variants <path>" and answers 0; it is not tried
// again until the catalogue's textures are released.
unsigned load_variant_texture(const std::filesystem::path& file);

// The finish record of a glass colour: its name and the textures of the five
// finish images <prefix><variant file> in the texture folder, default scales.
// A finish whose image cannot be read has no texture (logged).
zel::doors::glass_texture_variants load_glass_texture_variants(const std::filesystem::path& texture_folder,
                                                               const std::string& color_id,
                                                               const std::string& variant_file);

// A glass colour shown with "glass.tga" and the finishes of the variant file.
void register_glass_colour(const std::filesystem::path& texture_folder, const std::string& color_id,
                           const std::string& variant_file, double size_u, double size_v, int texture_mode);

// A glass colour with a texture of its own, whose finishes are named after
// it, with its baroque and plain-striped scales and its normal-map set.
void register_glass_colour_with_texture(const std::filesystem::path& texture_folder, const std::string& color_id,
                                        const std::string& texture_file, double size_u, double size_v,
                                        double baroque_scale, double plain_striped_scale, int texture_mode,
                                        const std::string& normal_map_set);

// The default normal-map set ("stripes_n.tga" for the striped finishes) and
// the triple-scale set ("stripes3_n.tga", baroque at scale 1), filed under
// triple_scale_normal_map_set.
void init_default_normal_map_set(const std::filesystem::path& texture_folder);
void init_triple_scale_normal_map_set(const std::filesystem::path& texture_folder);

// A picture by name: its size in pixels and its texture (0 and 0 x 0 when
// nothing was loaded).
struct texture_reference
{
    std::string name;
    int width = 0;
    int height = 0;
    unsigned texture_id = 0;
};

// The image file as a named picture. Without a texture manager, or for an
// empty path, nothing is read. A file that cannot be read is logged as
// "Failed to load texture <path>".
texture_reference load_texture_reference(const std::string& path, const std::string& name);
