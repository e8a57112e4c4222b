// Settings of the model's placing tools, lengths in tenths of a millimetre.
#pragma once

namespace settings {

// A position closer than this to a wall or an object's face snaps to it.
inline constexpr int attract_distance = 500;
// Snapping of side positions to a raster of module positions.
inline constexpr int side_pos_attract_distance = 150;
// A door system whose front lies at most this far beyond an interior's depth belongs to it.
inline constexpr int max_interior_door_match_distance = 1500;

} // namespace settings
