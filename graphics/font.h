// Where the font files for text textures are found. Text is drawn with the
// bundled bold face whatever face name a caller passes ("Arial" included).
#pragma once

#include <filesystem>

namespace graphics {

// Default: util::shipped_data_dir() / "app/fonts".
void set_font_folder(const std::filesystem::path& folder);
std::filesystem::path get_font_folder();

// The font file drawn for a face name.
std::filesystem::path font_file_for(const char* face);

} // namespace graphics
