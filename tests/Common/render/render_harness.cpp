// The renderer tests' off-screen target.
#include "render_harness.h"

#include "Common/render/gl_headers.h"
#include "gl_test_context.h"

#include <algorithm>
#include <cstdlib>

namespace zeltest {

const graphics::color& background()
{
    static const graphics::color c(30, 60, 90);
    return c;
}

render_harness::render_harness(int width, int height) : m_target(width, height, 2) {}

render_harness::~render_harness()
{
    m_target.release();
}

void render_harness::clear()
{
    clear(background());
}

void render_harness::clear(const graphics::color& c)
{
    m_target.bind();
    glClearColor(c.get_red_component() / 255.0f, c.get_green_component() / 255.0f, c.get_blue_component() / 255.0f,
                 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void render_harness::capture(const std::string& name)
{
    m_target.read(m_image);
    save_png(m_image, render_artifact_dir() / (name + ".png"));
}

graphics::color render_harness::at(int column, int row) const
{
    return m_image.get_pixel(static_cast<unsigned short>(column),
                             static_cast<unsigned short>(m_image.height() - 1 - row));
}

bool render_harness::near(int column, int row, const graphics::color& c, int radius) const
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = column + dx;
            const int y = row + dy;
            if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) {
                continue;
            }
            const graphics::color p = at(x, y);
            if (p.get_red_component() == c.get_red_component() && p.get_green_component() == c.get_green_component() &&
                p.get_blue_component() == c.get_blue_component()) {
                return true;
            }
        }
    }
    return false;
}

int render_harness::count(int x0, int y0, int x1, int y1, const graphics::color& c) const
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(y1, int(m_image.height()) - 1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(x1, int(m_image.width()) - 1); ++x) {
            const graphics::color p = at(x, y);
            n += p.get_red_component() == c.get_red_component() && p.get_green_component() == c.get_green_component() &&
                 p.get_blue_component() == c.get_blue_component();
        }
    }
    return n;
}

::testing::AssertionResult color_near(const graphics::color& actual, const graphics::color& expected, int tolerance)
{
    const int d[3] = {static_cast<int>(actual.get_red_component()) - static_cast<int>(expected.get_red_component()),
                      static_cast<int>(actual.get_green_component()) -
                          static_cast<int>(expected.get_green_component()),
                      static_cast<int>(actual.get_blue_component()) - static_cast<int>(expected.get_blue_component())};
    for (int v : d) {
        if (std::abs(v) > tolerance) {
            return ::testing::AssertionFailure()
                   << "(" << actual.get_red_component() << ", " << actual.get_green_component() << ", "
                   << actual.get_blue_component() << ") is not within " << tolerance << " of ("
                   << expected.get_red_component() << ", " << expected.get_green_component() << ", "
                   << expected.get_blue_component() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace zeltest
