/*
 * Builds every tool on one shared view; both drag handlers are declared before the standard tool,
 * which takes them as constructor arguments.
 */
#include "Main/interaction/room_tools.h"

room_tools::room_tools(room_view& view, placing_dialogs& dialogs)
    : wall_drag(view), guide_drag(view), standard(view, wall_drag, guide_drag), measure(view), region_zoom(view),
      position_camera(view), front_view(view), pan(view), add_guide(view), slope(view), distance(view),
      add(view, dialogs), add_obstacle(view, dialogs), add_wall_obstacle(view, dialogs), add_wall_objects(view, dialogs)
{
}

room_tools::~room_tools() = default;
