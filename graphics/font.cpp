// The font folder setting and the mapping of face names to font files.
#include "graphics/font.h"

#include "util/paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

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
    if (folder) {
        return *folder;
    }
    // Finding the shipped data reads the file system, and every glyph and
    // text picture asks for its font: found once for each ZEL2_DATA setting.
    static std::mutex guard;
    static std::optional<std::pair<std::string, std::filesystem::path>> found;
    const char* data = std::getenv("ZEL2_DATA");
    const std::string setting = data ? data : "";
    const std::lock_guard<std::mutex> lock(guard);
    if (!found || found->first != setting) {
        found.emplace(setting, util::shipped_data_dir() / "app" / "fonts");
    }
    return found->second;
}

std::filesystem::path font_file_for(const char* /*face*/)
{
    // Text textures are always drawn bold; the bundled bold face stands in for every name.
    return get_font_folder() / "DejaVuSans-Bold.ttf";
}

} // namespace graphics
