// A list of names as wide as its longest name needs (list_width.h).
#include "modelbase/ui/list_width.h"

#include <QListWidget>
#include <QStyle>

#include <algorithm>

namespace zel::ui {

void widen_to_items(QListWidget& list, int designed)
{
    int widest = 0;
    for (int row = 0; row < list.count(); ++row) {
        widest = std::max(widest, list.sizeHintForIndex(list.model()->index(row, 0)).width());
    }
    const int frame = 2 * list.frameWidth();
    const int scroll_bar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    list.setFixedWidth(std::max(designed, widest + frame + scroll_bar));
}

} // namespace zel::ui
