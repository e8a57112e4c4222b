// The texts of an item view (list, tree, table) that its user cannot read
// whole: the items shown that the view elides, or that reach past the
// view's right edge where the view cannot scroll to them.
#pragma once

#include <QString>

#include <vector>

class QAbstractItemView;
class QHeaderView;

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
