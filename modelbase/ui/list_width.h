// A list of names as wide as its longest name needs: a list of a designed
// width widens to the widest item in the language shown (German group names
// are often longer than the designed width), so that no name scrolls sideways;
// names that fit leave it at its designed width.
#pragma once

class QListWidget;

namespace zel::ui {

// The list's fixed width: `designed` or, where more, its widest item with the
// list's frame and a vertical scroll bar beside it.
void widen_to_items(QListWidget& list, int designed);

} // namespace zel::ui
