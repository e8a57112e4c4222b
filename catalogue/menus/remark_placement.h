// Placing a remark on an object from its right-click menu ("UICM_ADD_REMARK"):
// the remark dialog asks for the text, the line of sight through the clicked
// point finds where it meets the object, and the remark goes there, facing
// the camera of the view in which the menu was opened, with one undo step.
#pragma once

#include "graphics/vector3.h"

class QObject;
class camera;

namespace zel {
class object;
class remark;
} // namespace zel

// Where a remark goes on an object.
struct remark_target
{
    // The line of sight meets the object.
    bool hit = false;
    // Where, in the object's local coordinates.
    vector3<double> point;
    // The point lies inside the object's box: the remark may not show from
    // there (the dialog warns).
    bool warning = false;
};

// Follows the view direction from the world point (the clicked point at the
// view's near plane) forwards and backwards. A sized object whose remarks use
// its detailed boxes is tested against those (the box met nearest to the
// point wins, the hit moved by the object's front offset towards the point);
// any other sized object against its own box deepened to its default camera
// position. No hit for an object that is not sized and without a camera.
remark_target find_remark_target(const zel::object& o, const vector3<double>& point, const camera* view_camera);

// Completes the remark at the target (lifted 100 mm above the room, or above
// its point when that is higher, in the object space's top view; one unit
// towards the viewer in any view), links it to the object and its layer, adds
// it to the object's space and asks for an undo step. False, and nothing
// changed, without a hit or outside an object space.
bool add_remark_at(zel::object& o, const remark_target& target, const camera& view_camera, zel::remark r);

// The data event of the "UICM_ADD_REMARK" menu item: sender the item (a
// quorvane::TMenuItemEx with the clicked point and the view's camera), the
// carried object. Shows the remark dialog; OK with a hit adds the remark.
void place_remark(QObject* sender, zel::object* o);
