// Helpers of the window tests.
#include "window_support.h"

#include <algorithm>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace windowtest {

fs::path make_data_folder(const fs::path& dir)
{
    // Everything linked below still lives in the source tree, so a write through one of the links
    // would change the shipped data.
    const fs::path source = ZEL_SOURCE_DATA_DIR;
    const fs::path data = dir / "data";
    fs::create_directories(data / "app");
    // Only app/ is a real folder, which lets collections/ be filled without touching the source
    // tree. Creating a link throws when the name already exists, so each call needs a fresh dir.
    for (const char* entry : {"ZEL2.ini.default", "db", "images", "cursors", "fonts", "Shaders"}) {
        fs::create_symlink(source / "app" / entry, data / "app" / entry);
    }
    fs::create_directory_symlink(source / "translations", data / "translations");
    shelltest::install_plugin(data / "app" / "collections", "demo", gui_plugin, "libdemo.so");
    shelltest::write_in(data / "app" / "collections", "demo", "demo.zcd",
                        shelltest::zcd("009002", "Demo", "2.0.1.0", "libdemo.so"));
    return data;
}

std::string undeserved_error_lines(const std::vector<std::string>& log, const std::vector<std::string>& deserved)
{
    std::string found;
    for (const std::string& line : log) {
        // rfind with position 0 is a prefix test, so a "[1]" further along a line does not count.
        if (line.rfind("[1]", 0) != 0) {
            continue;
        }
        // One matching substring excuses the line.
        const bool told_for = std::any_of(deserved.begin(), deserved.end(), [&](const std::string& text) {
            return line.find(text) != std::string::npos;
        });
        if (!told_for) {
            found += "\n" + line;
        }
    }
    return found;
}

QColor pixel_of(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

} // namespace windowtest
