// The right-click menus of the main view. Each fill empties the menu first.
// The object menu holds one submenu for the program's own room objects (box,
// wall and geometry obstacles, wall objects) with their commands; a wall gets
// no menu, and every other object (every catalogue object) is handed to the
// collection, which fills the same menu. The remark and guide menus hold
// their items at the top level. The wall colour menus of the colour, custom
// colour and texture tools hold one submenu for each wall among the clicked
// object and its ancestors, with the four parts to paint (modes 1 to 4); the
// values to paint are stored in the command beforehand.
#pragma once

#include "graphics/appearance.h"
#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>

class QMenu;
class col_interface;

namespace primitives {
class basic_object;
}

namespace zel {
class guide;
class object;
class object_space;
} // namespace zel

namespace zel::menus {

class menu_commands;

// Empties the menu, its submenus included.
void clear_menu(QMenu* menu);

void fill_main_context_menu(QMenu* menu, object* clicked, const vector3<double>& point, menu_commands& commands,
                            col_interface* collection);
void fill_main_context_menu_at(QMenu* menu, object_space* space, int remark_index, const vector3<double>& point,
                               menu_commands& commands);
void fill_guide_context_menu(QMenu* menu, object_space* space, const guide& g, const vector3<double>& point,
                             menu_commands& commands);
void fill_color_context_menu(QMenu* menu, object* clicked, const refcount_ptr<object_color>& color,
                             primitives::basic_object* primitive, menu_commands& commands);
void fill_custom_color_context_menu(QMenu* menu, object* clicked, const graphics::color& color,
                                    primitives::basic_object* primitive, menu_commands& commands);
void fill_texture_context_menu(QMenu* menu, object* clicked, const object_color::texture_params& params,
                               const std::string& name, graphics::texture_mode mode, bool flag, double value,
                               primitives::basic_object* primitive, menu_commands& commands);

} // namespace zel::menus
