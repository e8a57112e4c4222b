// The OpenGL benchmarks' set-up: a Qt application and the shared background
// context (under a display only), and a progress indicator that counts tiles.
#pragma once

#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"
#include "Common/render/progress_indicator.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zelbench {

// True when a context is current. The first call makes it; without a display
// nothing is made. Files the program writes go to a temporary folder of the
// benchmark's own unless ZEL2_HOME is set.
inline bool gl_context(const char* program)
{
    static const bool ok = [program] {
        if (!std::getenv("DISPLAY")) {
            return false;
        }
        if (!std::getenv("ZEL2_HOME")) {
            const std::filesystem::path home = std::filesystem::temp_directory_path() / ("zel2-" + std::string(program));
            std::filesystem::create_directories(home);
            setenv("ZEL2_HOME", home.c_str(), 1);
        }
        static int argc = 1;
        static std::string name = program;
        static char* argv[] = {name.data(), nullptr};
        glutil::configure_opengl_before_app(false);
        new QApplication(argc, argv);
        return glutil::make_background_context_current() && glutil::init_glew();
    }();
    return ok;
}

class tile_counter : public progress_indicator
{
public:
    void set_range(int, int) override {}
    void set_step(int) override {}
    void step() override { ++tiles; }
    long tiles = 0;
};

} // namespace zelbench
