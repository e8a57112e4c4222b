// Drawing measure layouts with the overlay fonts.
#include "Common/render/measure_layout.h"

#include "Common/render/gl_headers.h"
#include "Common/render/overlay_context.h"

namespace glutil {

// Measures labels and draws finished measure layouts with the context's fonts; the returned extent
// function holds its own copy of the fonts, so it does not refer to the context after the call.
label_extent_fn font_extents(const overlay_context& context)
{
    return [fonts = context.fonts](int orientation, const std::string& text) -> std::pair<int, int> {
        const font_ptr& font = fonts.by_orientation(orientation);
        return font ? font->text_extent(text) : std::pair<int, int>(0, 0);
    };
}

void draw_measures(const std::vector<measure_layout>& measures, const overlay_context& context)
{
    const overlay_fonts fonts = context.fonts;
    for (const measure_layout& m : measures) {
        draw_centered_text(m.label, m.x, m.y, m.width, m.height, fonts.by_orientation(m.orientation));
        // State changes are not allowed between glBegin and glEnd, so they come first; culling
        // stays off afterwards.
        glDisable(GL_CULL_FACE);
        glLineWidth(1.0f);
        glBegin(GL_LINES);
        for (const screen_line& line : m.lines) {
            glVertex2d(line.a.x, line.a.y);
            glVertex2d(line.b.x, line.b.y);
        }
        glEnd();
    }
}

} // namespace glutil
