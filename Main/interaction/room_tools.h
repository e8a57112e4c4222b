// The program's room-editing tools and drag handlers, one of each, made for
// one main view and living as long as it.
#pragma once

#include "Main/interaction/distance_tool.h"
#include "Main/interaction/placing_tool.h"
#include "Main/interaction/room_drags.h"
#include "Main/interaction/slope_tool.h"
#include "Main/interaction/standard_tool.h"
#include "Main/interaction/view_tools.h"

class room_tools
{
public:
    room_tools(room_view& view, placing_dialogs& dialogs);
    ~room_tools();
    room_tools(const room_tools&) = delete;
    room_tools& operator=(const room_tools&) = delete;

    wall_drag_handler wall_drag;
    guide_drag_handler guide_drag;
    mouse_main_standard standard;
    mouse_main_measure measure;
    mouse_main_regionzoom region_zoom;
    mouse_main_positioncam position_camera;
    mouse_main_frontview front_view;
    move_viewport_mousehandler pan;
    mouse_main_add_guide add_guide;
    mouse_set_slope slope;
    mouse_distance_to_object distance;
    mouse_main_std_add add;
    mouse_main_add_obstacle add_obstacle;
    mouse_main_add_wall_obstacle add_wall_obstacle;
    mouse_main_addwallobjects add_wall_objects;
};
