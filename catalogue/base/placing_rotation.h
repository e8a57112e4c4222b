// The rotation that the placing tool gives a new object (and the placing box
// that carries it) while it hovers over a catalogue object that turns placed
// objects towards the viewer (quorvane_object::turns_placed_objects_to_viewer).
#pragma once

#include "graphics/vector3.h"

#include <optional>

namespace zel {

class object;

// ray_direction: the direction of the ray through the cursor, into the scene.
// The angle of the horizontal direction back towards the viewer plus 90
// degrees, less the hovered object's global rotation, within (-180, 180] and
// rounded to a whole degree (halves up). No rotation (the new object keeps its
// own) when the hovered object is null, not a catalogue object or does not
// turn placed objects, or when the view looks straight down.
std::optional<int> rotation_towards_viewer(const object* hovered, const vector3<double>& ray_direction);

} // namespace zel
