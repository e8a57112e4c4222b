// standard_icon: the style's standard picture for a button or an action,
// looked up once per style (every quick-save slot and the tool bar share
// theirs). Where the desktop names no icon theme of its own (the theme in
// effect is the fallback theme, "hicolor", which holds the programs' own
// icons), the style would search that theme, reading its index the first
// time, only to take its built-in picture after the search failed: the
// built-in picture of the pictures the program shows is then taken directly,
// with the same sizes. With a desktop theme, or a picture the program does
// not know, the style's own lookup as before.
#pragma once

#include <QIcon>
#include <QStyle>

namespace platform::ui {

QIcon standard_icon(QStyle& style, QStyle::StandardPixmap which);

// The built-in picture alone, without the theme's search; a null icon for a
// picture the program does not know or a right-to-left layout (where the
// style mirrors the arrows).
QIcon builtin_standard_icon(QStyle::StandardPixmap which);

} // namespace platform::ui
