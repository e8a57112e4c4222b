// Shared look of the program and the plug-in: dialog and tab colours, the
// model's standard colours, and the names of the mouse cursors.
#pragma once

#include "graphics/color.h"

namespace UI {

inline const graphics::color clMainBackground{236, 236, 232};
inline const graphics::color clTabLvl1Active{214, 222, 232};
inline const graphics::color clTabLvl2Active{228, 234, 242};
inline const graphics::color clTabLvl2Inactive{198, 208, 222};
inline const graphics::color clTabLvl3Active{242, 245, 249};
inline const graphics::color clTabLvl3Inactive{212, 220, 231};
inline const graphics::color clManufacturerOnlyBackground{255, 236, 204};
inline const graphics::color clManufacturerOnlyBackgroundDarker{240, 206, 150};

// Cursor names; the program loads a cursor file of each name (case ignored).
namespace cursors {
inline constexpr const char* cur_select = "cur_select";
inline constexpr const char* cur_move = "cur_move";
inline constexpr const char* cur_delete = "cur_delete";
inline constexpr const char* cur_cross = "cur_cross";
inline constexpr const char* cur_brush = "cur_brush";
inline constexpr const char* cur_brush_allowed = "cur_brush_allowed";
inline constexpr const char* cur_brush_not_allowed = "cur_brush_not_allowed";
inline constexpr const char* cur_brush_restricted = "cur_brush_restricted";
inline constexpr const char* cur_match_interior = "cur_match_interior";
inline constexpr const char* cur_match_door = "cur_match_door";
inline constexpr const char* cur_zoomin = "cur_zoomin";
inline constexpr const char* cur_view = "cur_view";
inline constexpr const char* cur_measure = "cur_measure";
inline constexpr const char* cur_hand = "cur_hand";
} // namespace cursors

} // namespace UI

namespace zel {

// Standard colours of walls and floors, and the background of the drawing views.
inline const graphics::color clWall{232, 228, 220};
inline const graphics::color clFloor{196, 178, 150};
inline const graphics::color clDrawBackground{99, 107, 140};
// Silver, the pen of outlines drawn beside a part (a ceiling board's edges).
inline const graphics::color COL_SILVER{192, 192, 192};

} // namespace zel
