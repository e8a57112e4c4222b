// The commands behind the items of the main view's right-click menus:
// colouring, custom-colouring and texturing walls (this part or all parts,
// of this wall or of every wall), deleting room objects and the selected
// guide, measuring box obstacles and wall objects on a placebox, making and
// removing doorways, starting the distance tool, the properties of a
// geometry obstacle, and editing and deleting remarks. Every command that
// changes the design ends with an undo request of the design; a dialog that
// changes the design while it is open is undone by a revert on Cancel, after
// which the command touches none of the objects it held (a revert rebuilds
// the design).
#pragma once

#include "Main/interaction/placing_tool.h"
#include "graphics/appearance.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/visitor.h"
#include "util/refcount_ptr.h"

#include <QIcon>

#include <map>
#include <string>

class QDialog;
class QObject;
class QWidget;
class mouse_distance_to_object;
class room_view;

namespace primitives {
class basic_object;
}

namespace zel {
class box_obstacle;
class geometry_obstacle;
class object;
class object_space;
class translation_repository;
class wall;
class wall_object;
class wall_obstacle;
} // namespace zel

// What the menu commands need of the window besides the room view: the two
// measuring dialogs of the placing tools, a modal run of a dialog made for
// one command, the owner and the texts of such dialogs, and the texture table.
class menu_dialogs : public placing_dialogs
{
public:
    ~menu_dialogs() override;
    // The dialog's modal result (1 keeps).
    virtual int show_modal(QDialog& dialog) = 0;
    virtual QWidget* dialog_owner() = 0;
    virtual zel::translation_repository* dialog_texts() = 0;
    // Texture name to its parameters; null without a table.
    virtual std::map<std::string, zel::object_color::texture_params>* texture_table() = 0;
};

namespace zel::menus {

// Modes of the wall colour commands (the tag of the chosen item).
enum wall_part_mode { this_part_of_wall = 1, all_parts_of_wall = 2, this_part_of_room = 3, all_parts_of_room = 4 };

class cm_color_visitor : public visitor, public base_visitor<wall>
{
public:
    void prepare(const refcount_ptr<object_color>& color, primitives::basic_object* clicked);
    void apply_from_menu(QObject* sender, object* o);
    void visit(wall& w) override;

    const refcount_ptr<object_color>& color() const { return m_color; }
    primitives::basic_object* clicked() const { return m_clicked; }
    int mode = 0;

private:
    refcount_ptr<object_color> m_color;
    primitives::basic_object* m_clicked = nullptr;
};

class cm_custom_color_visitor : public visitor, public base_visitor<wall>
{
public:
    void prepare(const graphics::color& color, primitives::basic_object* clicked);
    void apply_from_menu(QObject* sender, object* o);
    void visit(wall& w) override;

    const graphics::color& color() const { return m_color; }
    primitives::basic_object* clicked() const { return m_clicked; }
    int mode = 0;

private:
    graphics::color m_color;
    primitives::basic_object* m_clicked = nullptr;
};

class cm_texture_visitor : public visitor, public base_visitor<wall>
{
public:
    void prepare(const object_color::texture_params& params, const std::string& name, graphics::texture_mode mode,
                 bool flag, double value, primitives::basic_object* clicked);
    void apply_from_menu(QObject* sender, object* o);
    void visit(wall& w) override;

    const std::string& texture_name() const { return m_name; }
    primitives::basic_object* clicked() const { return m_clicked; }
    int mode = 0;

private:
    object_color::texture_params m_params;
    graphics::texture_mode m_texture_mode = graphics::texture_mode(0);
    bool m_flag = false;
    double m_value = 1.0;
    std::string m_name;
    primitives::basic_object* m_clicked = nullptr;
};

class cm_delete_visitor : public visitor,
                          public base_visitor<box_obstacle>,
                          public base_visitor<wall_obstacle>,
                          public base_visitor<geometry_obstacle>,
                          public base_visitor<wall_object>
{
public:
    void on_delete(QObject* sender, object* o);
    // Removes the design's selected guide; nothing without one.
    void on_delete_guide(QObject* sender, object_space* space, unsigned index);
    void visit(box_obstacle& o) override;
    void visit(wall_obstacle& o) override;
    void visit(geometry_obstacle& o) override;
    void visit(wall_object& o) override;

private:
    void remove(object& o);
};

class menu_commands;

class cm_measurements_visitor : public visitor,
                                public base_visitor<box_obstacle>,
                                public base_visitor<wall_object>,
                                public base_visitor<wall>
{
public:
    explicit cm_measurements_visitor(menu_commands& commands) : m_commands(commands) {}

    void on_make_doorway(QObject* sender, object* o);
    void on_remove_doorway(QObject* sender, object* o);
    void on_set_distance_to(QObject* sender, object* o);
    void on_measurements(QObject* sender, object* o);
    // The commands do not go through the visits.
    void visit(box_obstacle&) override {}
    void visit(wall_object&) override {}
    void visit(wall&) override {}

private:
    menu_commands& m_commands;
};

// The command objects of one main view, made with it and living as long as it.
class menu_commands
{
public:
    menu_commands(room_view& view, menu_dialogs& dialogs, mouse_distance_to_object& distance_tool);
    ~menu_commands();
    menu_commands(const menu_commands&) = delete;
    menu_commands& operator=(const menu_commands&) = delete;

    // The properties of a geometry obstacle; a beep for any other object.
    void on_properties(QObject* sender, object* o);
    // The remark dialog on remark `index`; OK stores the remark and asks for an undo step.
    void edit_remark_clicked(QObject* sender, object_space* space, unsigned index);
    // Removes the remark, with an undo step and a redraw.
    void delete_remark_clicked(QObject* sender, object_space* space, unsigned index);

    room_view& view() { return m_view; }
    menu_dialogs& dialogs() { return m_dialogs; }
    mouse_distance_to_object& distance_tool() { return m_distance_tool; }

    cm_color_visitor color;
    cm_custom_color_visitor custom_color;
    cm_texture_visitor texture;
    cm_delete_visitor erase;
    cm_measurements_visitor measurements;
    // The images of the delete and measurement items.
    QIcon delete_icon;
    QIcon measurements_icon;

private:
    room_view& m_view;
    menu_dialogs& m_dialogs;
    mouse_distance_to_object& m_distance_tool;
};

} // namespace zel::menus
