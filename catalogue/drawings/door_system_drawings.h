// The door-system drawings of the order drawings: per sliding-door system a
// front view with the measured room height and width, its frame measures and
// the colour codes of its segments, and (but for top-hung Gandor systems) a
// top view with the door widths and the magnified side profiles of every door.
#pragma once

#include "catalogue/drawings/drawing_overlays.h"

#include <string>
#include <vector>

namespace printer {
class dr_document_builder;
}

namespace zel {
class object_space;
}

namespace zel::doors {
class door;
class segmented_filling;
class system;
namespace tarvel {
class door;
}
} // namespace zel::doors

namespace zel::drawings {

// What a system's views extend by beside and behind it (0.1 mm).
struct door_system_extents
{
    int left = 0;       // L: left wall attachment and side panel (+60 for an end side with front band type 3)
    int right = 0;      // R
    int back = 0;       // Bk: how far attachments, side panels and the back ceiling attachment reach behind
    int front = 0;      // Fr: how far the front ceiling attachment reaches in front
    int left_depth = 0; // LD
    int right_depth = 0; // RD
    int left_z = 0;      // LZ
    int right_z = 0;     // RZ
};
door_system_extents get_door_system_extents(const doors::system& s);

// Front view and top view of each system, in object-map order.
std::vector<drawing_ptr> create_door_system_drawings(const printer::dr_document_builder& builder,
                                                     object_space& space);
std::vector<drawing_ptr> create_door_system_drawings(const printer::dr_document_builder& builder,
                                                     doors::system& s);

// The line's display name, " ", tr("ODN_DOOR") and " (<letter>)" for a system
// with doors; "" without.
std::string get_door_system_title(const printer::dr_document_builder& builder, const doors::system& s);
// "PRN_ROOMHEIGHT PRN_DEVHEIGHTL: l, PRN_DEVHEIGHTC: c, PRN_DEVHEIGHTR: r"
// of the system's measured heights; empty (logged) when a value is out of range.
std::string get_room_height_text(const doors::system& s);
std::string get_room_width_text(const doors::system& s);

// The measures of the front view: room height, frame heights, the straight
// top and the sloped runs; then the colour codes and material directions of
// the door segments.
void draw_door_system_measures(const drawing_ptr& d, const doors::system& s, int extra_left, int extra_right);

// The horizontal sections of both side profiles of every door, three times
// magnified, into the top view (nothing when the "profile_images" setting is
// off); answers the greatest source y they reach (`y_start` without any).
int draw_door_profiles(const drawing_ptr& d, const doors::system& s, int left_extension, int y_start);
// The primitive's outline taken into the system's frame, magnified three
// times in x and z, as closed lines from source (x, y0); answers the greatest
// source y of its points (`y0` without any).
double draw_profile_outline(const drawing_ptr& d, const doors::system& s, const primitives::basic_object& p, int x,
                            int y0);
// The outline points of a primitive in its own coordinates: a polygon's
// points, a path extrusion's section, a box's footprint, a cylinder's hexagon.
std::vector<vector3<double>> get_outline_points(const primitives::basic_object& p);

// The door's mid filling when it has one; never creates one.
const doors::segmented_filling* find_tarvel_mid_filling(const doors::tarvel::door& d);
// The doors of the system's door group in order; a door the group names but
// does not hold is left out with a log line.
std::vector<doors::door*> get_system_doors(const doors::system& s);

} // namespace zel::drawings
