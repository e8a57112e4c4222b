// The font folder setting and the mapping of face names to font files.
#include "graphics/font.h"

#include "util/paths.h"

#include <optional>

namespace graphics {

namespace {
std::optional<std::filesystem::path>& folder_setting()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}
} // namespace

void set_font_folder(const std::filesystem::path& folder)
{
    folder_setting() = folder;
}

std::filesystem::path get_font_folder()
{
    const auto& folder = folder_setting();
    return folder ? *folder : util::shipped_data_dir() / "app" / "fonts";
}

std::filesystem::path font_file_for(const char* /*face*/)
{
    // Text textures are always drawn bold; the bundled bold face stands in for every name.
    return get_font_folder() / "DejaVuSans-Bold.ttf";
}

} // namespace graphics
