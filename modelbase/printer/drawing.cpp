// Drawings: their writer dispatch and overlays.
#include "modelbase/printer/drawing.h"

namespace printer {

drawing::drawing() = default;
drawing::~drawing() = default;

void drawing::accept(part_writer& writer) const
{
    writer.write_drawing(*this);
}

void drawing::add_overlay(refcount_ptr<overlays::basic> overlay)
{
    if (overlay) {
        m_overlays.push_back(std::move(overlay));
    }
}

} // namespace printer
