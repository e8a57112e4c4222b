// The column titles of a list or table shown whole (header_titles.h).
#include "modelbase/ui/header_titles.h"

#include <QHeaderView>

#include <algorithm>

namespace zel::ui {

void widen_to_titles(QHeaderView& header, const std::vector<int>& designed)
{
    const int last = header.count() - 1;
    for (int section = 0; section < last; ++section) {
        const int width = static_cast<std::size_t>(section) < designed.size() ? designed[section]
                                                                               : header.sectionSize(section);
        header.resizeSection(section, std::max(width, header.sectionSizeHint(section)));
    }
}

} // namespace zel::ui
