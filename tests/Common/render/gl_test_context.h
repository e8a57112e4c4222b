// The OpenGL context of the renderer tests: an application object and an
// off-screen context in the program's share group, made on first use, and the
// folder where tests keep the pictures they render.
#pragma once

#include "support/display.h"

#include <filesystem>
#include <string>

class QWidget;

namespace graphics {
class bitmap;
}

namespace zeltest {

// The tests' application object (on the xcb platform, its share group), made
// on first use; no context is made current.
void make_test_application();

// Makes the test context current (creating the application and the context on
// first use); false when no context can be made.
bool make_gl_current();

// Shows the widget and waits (up to five seconds) until its window is exposed:
// only then do the OpenGL panels in it join the program's share group.
bool show_exposed(QWidget& widget);

// <build>/test-artifacts/render, created when missing.
std::filesystem::path render_artifact_dir();

// Writes the bitmap (row 0 at the bottom) as a PNG, top row first.
void save_png(const graphics::bitmap& image, const std::filesystem::path& file);

} // namespace zeltest

// At the top of every OpenGL test: skips without a display, fails without a context.
#define ZEL_REQUIRE_GL()                                                                                       \
    ZEL_REQUIRE_DISPLAY();                                                                                     \
    ASSERT_TRUE(::zeltest::make_gl_current()) << "no OpenGL context under this display"
