// The pictures of the view and mouse-mode buttons beside the main view, drawn
// at run time in the program's line colour.
#pragma once

#include <QIcon>

enum class view_glyph {
    top_view,
    front_view,
    perspective,
    position_camera,
    set_front_view,
    region_zoom,
    select,
    measure,
    guides,
};

QIcon view_icon(view_glyph glyph);
