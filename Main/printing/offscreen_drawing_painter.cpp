// The off-screen painter of printed drawings.
#include "Main/printing/offscreen_drawing_painter.h"

#include "Common/render/paint_drawing.h"
#include "modelbase/debug.h"
#include "modelbase/printer/drawing.h"
#include "platform/ui/user_interaction.h"

namespace printer {

offscreen_drawing_painter::offscreen_drawing_painter()
    : m_tiles{drawing_tile_size, drawing_tile_size, drawing_tile_border}
{
    // Told here, once for the job, instead of once for every drawing.
    m_painter.set_show_failures(false);
}

offscreen_drawing_painter::~offscreen_drawing_painter() = default;

void offscreen_drawing_painter::begin_job()
{
    m_failures = 0;
    m_first_failure.clear();
}

void offscreen_drawing_painter::paint_drawing(const drawing& d, QPainter& canvas, const QRect& target, bool rotated,
                                              bool colour, int line_width_increment)
{
    if (d.get_primitives().empty()) {
        return;
    }
    if (::paint_drawing(m_painter, d, canvas, target, rotated, colour, line_width_increment, nullptr, m_tiles)) {
        return;
    }
    get_debug().log(DEBUG_ERROR, "The drawing \"" + d.get_title() + "\" was not painted: " + m_painter.last_error());
    if (m_failures++ == 0) {
        m_first_failure = m_painter.last_error();
    }
    if (m_failures == 1 && m_tell) {
        platform::ui::tell(platform::ui::current_user_interaction(), "Error",
                           "Drawings cannot be painted: " + m_first_failure, platform::ui::icon::error);
    }
}

} // namespace printer
