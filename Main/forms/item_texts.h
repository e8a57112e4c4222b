// What a window does not show whole, for the unattended runs' `clipped`
// step: widgets cut by their ancestors, labels, buttons and group boxes
// whose texts need more room, and the texts of an item view (list, tree,
// table) that its user cannot read whole: the items shown that the view
// elides, or that reach past the view's right edge where the view cannot
// scroll to them, and a header's elided titles.
#pragma once

#include <QString>

#include <string>

#include <vector>

class QAbstractItemView;
class QHeaderView;
class QWidget;

// The display texts of the items of the view that are shown now (in its
// viewport's height: the rows of the expanded branches of a tree) and need
// more room than their cell gives them, or whose text reaches past the
// viewport's right edge while the view has no sideways scroll left to
// bring it in. A branch's rows come before those of its expanded
// branches; empty when every shown text is whole (and for a header, whose
// texts cut_header_texts looks at).
std::vector<QString> cut_item_texts(const QAbstractItemView& view);

// The titles of the header's sections (not hidden) that need more room than
// their section has: the header elides them. In the model's order; empty
// when every title is whole.
std::vector<QString> cut_header_texts(const QHeaderView& header);

// The shown widgets under the root that the window does not show whole: a
// widget that reaches out of one of its ancestors, a label, button or
// group box whose text needs more room than it has. Plain containers (of the class QWidget)
// draw nothing themselves: what they hold is checked. "name(class)" each,
// " none" without one (each name after a blank); a list, tree or table adds "name(class)[text]" for
// each shown item whose text it cuts (cut_item_texts), a header for each
// section title it cuts (cut_header_texts).
std::string clipped_widgets(QWidget& root);

// The shown lists, trees and tables under the root whose items pass their
// viewport's width, so that their user scrolls sideways to read them:
// "name(class)" each (after a blank), " none" without one.
std::string sideways_views(QWidget& root);
