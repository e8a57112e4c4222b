// The general colours of the application database: colours with their
// pictures and textures, colour groups, their colours and their sub-groups,
// loaded once after the collection has been activated.
#pragma once

#include "modelbase/colors/object_color.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

class TdmZEL;
namespace zel {
class translation_repository;
}

// Where the load puts what it reads besides the colour repositories.
struct color_load_context
{
    // The program's translations, in which a colour looks its name up (not
    // owned; null: the colour's id stands for its name).
    zel::translation_repository* translations = nullptr;
    // Folder of the colour pictures; textures are in its "textures" sub-folder.
    std::filesystem::path images_folder;
    // Loads a colour's picture (any std::exception is logged and the row goes on); none: pictures are skipped.
    std::function<void(zel::object_color& color, const std::filesystem::path& file)> load_picture;
    // Texture id -> parameters of the design's object space (first entry wins); null: not kept.
    std::map<std::string, zel::object_color::texture_params>* texture_params_map = nullptr;
    // Colour id -> texture id (first entry wins); null: not kept.
    std::map<std::string, std::string>* color_textures = nullptr;
    // Full path of a texture file -> id the texture manager issued, for the whole run.
    std::map<std::string, unsigned>* texture_file_cache = nullptr;
};

// Reads the colour tables into the colour and colour-group repositories. A
// failing table or column throws "Unable to initialize collection color
// repository, (block B/S/R) exception: <cause>" with the block, the step in the
// row and the rows begun in the block.
void load_colors(TdmZEL& database, color_load_context& context);

// Gives one loaded colour its texture and normal map (full paths or empty)
// through the installed texture manager; without a manager or an unknown
// colour nothing happens. A file that cannot be read is logged as "Failed to
// load texture <texture path>" and what was stored before stays.
void add_color_texture(const std::string& color_id, const std::string& texture_path, const std::string& normal_path,
                       double scale_u, double scale_v, int texture_mode, const std::string& texture_id,
                       color_load_context& context);
