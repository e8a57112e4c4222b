// Off-screen rendering for the renderer tests: a framebuffer object of the
// fixture's size, cleared to a known background, read back as pixels and kept
// as a PNG under the build folder.
#pragma once

#include "Common/render/framebuffer.h"

#include "graphics/bitmap.h"
#include "graphics/color.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltest {

// (30, 60, 90): a colour no fixture part has.
const graphics::color& background();

class render_harness
{
public:
    // Two colour attachments, so that multipass rendering can accumulate.
    render_harness(int width, int height);
    ~render_harness();

    // Binds the target, sets the viewport and clears colour (the background,
    // or the colour given), depth and stencil.
    void clear();
    void clear(const graphics::color& c);
    // Reads the target back and writes <name>.png into the artifact folder.
    void capture(const std::string& name);
    // The captured pixel at (column, row from the top).
    graphics::color at(int column, int row) const;
    // Whether any captured pixel within `radius` of (column, row) has the colour.
    bool near(int column, int row, const graphics::color& c, int radius = 2) const;
    // The captured pixels of the colour in the rectangle (columns x0..x1, rows y0..y1, inclusive).
    int count(int x0, int y0, int x1, int y1, const graphics::color& c) const;

    glutil::framebuffer& target() { return m_target; }
    const graphics::bitmap& image() const { return m_image; }

private:
    glutil::framebuffer m_target;
    graphics::bitmap m_image;
};

// Red, green and blue within `tolerance` of the expected colour (alpha ignored).
::testing::AssertionResult color_near(const graphics::color& actual, const graphics::color& expected,
                                      int tolerance = 0);

} // namespace zeltest
