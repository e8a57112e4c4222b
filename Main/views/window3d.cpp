// The program's one 3D window.
#include "Main/views/TForm3D.h"

#include <memory>

namespace {

std::unique_ptr<TForm3D>& the_window()
{
    static std::unique_ptr<TForm3D> window;
    return window;
}

} // namespace

void show_3d_window(QWidget* owner, const window3d_design& design, window3d_settings& settings)
{
    std::unique_ptr<TForm3D>& window = the_window();
    if (!window) {
        window = std::make_unique<TForm3D>(owner, design, settings);
    } else {
        // A kept window takes this call's design and settings before it opens again.
        window->set_design(design, settings);
    }
    window->exec();
}

void destroy_3d_window()
{
    // Does nothing without a window; afterwards the pointer is empty, so a later showing builds a
    // new one.
    the_window().reset();
}
