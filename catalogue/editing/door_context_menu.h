// The context menus of door systems and their parts: for the clicked object
// and every object above it that is a door system, door, segmented filling,
// segment, tube cover, ceiling-rail attachment (light rail), homemade
// ceiling attachment, ceiling reducers, ceiling board or Lumo grip, one submenu named
// by the object's display name (object name "menu_" and its class id) with
// the entries its class and line offer (a Tarvel door also a cover submenu
// for each of its Tarvel side profiles). Every entry is a plug-in
// TMenuItemEx carrying the object; choosing it runs a command of the one
// system_cm_dispatcher inside the command guard. An entry whose dialog is not
// installed (system_cm_dispatcher.h) is left out; a system of a line that
// hides its menu gets no submenu, a system of an unknown line or without door
// group only the delete and distance entries, a door of an unknown line its
// delete entry.
#pragma once

#include "graphics/vector3.h"

#include <functional>

class QMenu;
class QObject;

namespace zel {
class object;
}

namespace zel::doors {

// The menu visitor's own commands that the door menus offer; an empty one
// leaves its entry out.
struct door_menu_commands
{
    using command = std::function<void(QObject* sender, object* o)>;
    command erase;        // "UIGEN_DELETE"
    command set_distance; // "UIGEN_SET_DISTANCE_TO"
};

// The plug-in's delete command: the object leaves its parent (or the
// design) and the design records one undo step. Objects carrying the
// no-delete flag stay.
void delete_door_object(QObject* sender, object* o);

// Adds the submenus of the clicked object and of the door objects above it
// to the menu; true when it added any. The click point goes to the
// dispatcher for door systems, homemade ceiling attachments and reducers.
bool build_door_context_menu(QMenu* menu, object* clicked, const vector3<double>& point,
                             const door_menu_commands& commands);

// Adds the submenu of one door object (none for an object without door
// entries); true when it added one. The catalogue's menu visitor calls it for
// each door object of its chain.
bool add_door_object_menu(QMenu* menu, object& o, const vector3<double>& point,
                          const door_menu_commands& commands);

// Deletes the submenus still in the host's menus: their items run the
// plug-in's code and must go before the plug-in is unloaded.
void release_door_context_menus();

} // namespace zel::doors
