// The column titles of a list or table in the language shown: a column of a
// designed width widens to a title that needs more room, so that the header
// shows every title whole (German, French and Spanish titles are often
// longer than the designed width); a title that fits leaves the column at
// its designed width.
#pragma once

#include <vector>

class QHeaderView;

namespace zel::ui {

// Each section of the header but the last one (which its view stretches to
// the room left) as wide as `designed` gives for it (in section order; a
// section without a width there keeps its width now), or as its title
// needs where that is more.
void widen_to_titles(QHeaderView& header, const std::vector<int>& designed);

} // namespace zel::ui
