// The textures of the catalogue's colours: each texture file read once and
// handed to the program's texture manager, shared by every colour that names
// it (as picture or as normal map). The colour load of TdmQuorvane calls it
// for every colour row that names a texture or a normal map.
#pragma once

#include <string>

// Gives the registered colour its texture and normal map (full paths, empty
// for none), the size of one repeat along u and v and the mode flag (true:
// the texture shows in its own colours). Nothing happens for an unknown colour
// or without a texture manager. A file that cannot be read is logged as
// "Failed to load texture <texture path>" and the colour keeps its texture
// parameters; so does a colour whose repeat size is not positive (logged).
void load_colour_textures(const std::string& color_id, const std::string& texture_path,
                          const std::string& normal_path, double size_u, double size_v, bool mode);
