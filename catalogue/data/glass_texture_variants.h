// The finishes of a glass colour (plain, plain striped, sanded, sanded
// striped, baroque), each a texture and a repeat scale, and the registries the
// door segments and glass fronts read them from: the finish textures by glass
// colour, the normal-map sets by key and the default normal-map set. A side of
// a segment picks one finish by its flags; the texture comes from the colour's
// record, the normal map and the scale from the colour's normal-map set.
#pragma once

#include <map>
#include <string>

namespace zel::doors {

struct glass_finish
{
    unsigned texture_id = 0;
    double scale = 1.0;
};

struct glass_texture_variants
{
    // The colour id of a glass colour; empty for a normal-map set.
    std::string name;
    glass_finish plain;
    glass_finish plain_striped;
    glass_finish sanded;
    glass_finish sanded_striped;
    glass_finish baroque{0, 3.0};
    // The key of the colour's normal-map set; empty for the default set.
    std::string normal_map_set;
};

// Glass colour id -> its finish textures. A record filed under an id stays.
extern std::map<std::string, glass_texture_variants> glass_variants_by_colour;
// Set key -> normal-map set ("NORMMAP_TRIPLE_SCALE"). A record filed under a key stays.
extern std::map<std::string, glass_texture_variants> normal_map_sets;
extern glass_texture_variants default_normal_map_set;

// The normal-map set a glass colour is shown with: the one its record names,
// else the default set.
const glass_texture_variants& normal_map_set_of(const glass_texture_variants& colour);

} // namespace zel::doors
