/*
 * Fills context menus from what was clicked: each fill function empties the menu, returns with it
 * empty if its target is missing, and then adds items whose clicks call into menu_commands. For
 * objects, a visitor picks the entries by type, and the collection takes over when the visitor
 * does not accept the object. Remarks and guides are addressed by object space and index instead.
 * The colour and texture menus first prepare their command and then offer the walls found on the
 * way up from the clicked object. The items keep references to menu_commands, so it must outlive
 * the menu.
 */
#include "Main/interaction/context_menus.h"

#include "Common/collection/col_interface.h"
#include "Main/interaction/menu_commands.h"
#include "Main/interaction/menu_items.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/guide.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/translation_repository.h"

#include <QMenu>

#include <functional>

namespace zel::menus {

namespace {

// Without a repository the key itself becomes the text, so an item is never left blank for that
// reason.
std::string text_of(const object& o, const char* key)
{
    translation_repository* texts = o.get_repository();
    return texts ? texts->get_string(key) : std::string(key);
}

// The submenu is created as a child of the menu, which clear_menu relies on to find it again. Its
// object name comes from the object's id and so does not depend on the display name.
QMenu* submenu_for(QMenu* menu, object& o)
{
    QMenu* sub = menu->addMenu(QString::fromStdString(o.get_display_name()));
    sub->setObjectName(QString::fromStdString("menu_" + o.get_id()));
    return sub;
}

using object_command = std::function<void(QObject*, object*)>;

// The object name is the untranslated key, so an item can be found whatever the language. The item
// is returned so that the caller can add a tag, as wall_parts_visitor does.
TMenuItemEx* add_item(QMenu* menu, object& o, const char* key, const QIcon& icon, object_command command)
{
    auto* item = new TMenuItemEx(menu, &o);
    item->setText(QString::fromStdString(text_of(o, key)));
    item->setObjectName(key);
    if (!icon.isNull()) {
        item->setIcon(icon);
    }
    item->OnObjectClick = std::move(command);
    menu->addAction(item);
    return item;
}

class main_bcm_visitor : public visitor,
                         public base_visitor<wall>,
                         public base_visitor<box_obstacle>,
                         public base_visitor<wall_obstacle>,
                         public base_visitor<wall_object>,
                         public base_visitor<geometry_obstacle>
{
public:
    main_bcm_visitor(QMenu* menu, menu_commands& commands) : m_menu(menu), m_commands(commands) {}

    // A wall gets no submenu of its own here, yet it remains one of the types this visitor
    // handles.
    void visit(wall&) override {}

    void visit(box_obstacle& o) override
    {
        QMenu* sub = submenu_for(m_menu, o);
        add_item(sub, o, "UIGEN_DELETE", m_commands.delete_icon, erase());
        add_item(sub, o, "UIGEN_SET_DISTANCE_TO", {}, set_distance());
        add_item(sub, o, "UICM_MEASUREMENTS", m_commands.measurements_icon, measurements());
    }

    void visit(wall_obstacle& o) override
    {
        QMenu* sub = submenu_for(m_menu, o);
        add_item(sub, o, "UIGEN_DELETE", m_commands.delete_icon, erase());
        // The lambda captures the address of the commands and not this, because the visitor is a
        // local of fill_main_context_menu and the click comes after that function has returned.
        add_item(sub, o, "UICM_MAKE_DOORWAY", {}, [c = &m_commands](QObject* s, object* x) {
            c->measurements.on_make_doorway(s, x);
        });
        add_item(sub, o, "UICM_REMOVE_DOORWAY", {}, [c = &m_commands](QObject* s, object* x) {
            c->measurements.on_remove_doorway(s, x);
        });
    }

    void visit(wall_object& o) override
    {
        QMenu* sub = submenu_for(m_menu, o);
        add_item(sub, o, "UICM_MEASUREMENTS", m_commands.measurements_icon, measurements());
        add_item(sub, o, "UIGEN_DELETE", m_commands.delete_icon, erase());
    }

    void visit(geometry_obstacle& o) override
    {
        QMenu* sub = submenu_for(m_menu, o);
        add_item(sub, o, "UIGEN_DELETE", m_commands.delete_icon, erase());
        add_item(sub, o, "UIGEN_PROPERTIES", {},
                 [c = &m_commands](QObject* s, object* x) { c->on_properties(s, x); });
        add_item(sub, o, "UIGEN_SET_DISTANCE_TO", {}, set_distance());
    }

private:
    // The items call the command objects; the visitor is gone by then.
    object_command erase()
    {
        return [c = &m_commands](QObject* s, object* x) { c->erase.on_delete(s, x); };
    }
    object_command set_distance()
    {
        return [c = &m_commands](QObject* s, object* x) { c->measurements.on_set_distance_to(s, x); };
    }
    object_command measurements()
    {
        return [c = &m_commands](QObject* s, object* x) { c->measurements.on_measurements(s, x); };
    }

    QMenu* m_menu;
    menu_commands& m_commands;
};

// One submenu per wall met, with the four parts to paint.
class wall_parts_visitor : public visitor, public base_visitor<wall>
{
public:
    wall_parts_visitor(QMenu* menu, object_command command) : m_menu(menu), m_command(std::move(command)) {}

    void visit(wall& w) override
    {
        QMenu* sub = submenu_for(m_menu, w);
        static const char* const keys[] = {"UICM_WALL_THIS_PART", "UICM_WALL_ALL_PARTS", "UICM_ROOM_THIS_PART",
                                           "UICM_ROOM_ALL_PARTS"};
        // The tags count up from this_part_of_wall in the order of the keys, so the third key gets
        // this_part_of_wall + 2. The keys must therefore stay in the order of the mode values. The
        // command is copied into each item, since the same one serves all four parts and further
        // walls.
        int mode = this_part_of_wall;
        for (const char* key : keys) {
            add_item(sub, w, key, {}, m_command)->set_tag(mode++);
        }
    }

private:
    QMenu* m_menu;
    object_command m_command;
};

// Climbs from the clicked object through its parents until there is none, with one visitor for the
// whole way, so a click on something mounted in a wall still reaches that wall. Objects without a
// handler in the visitor add nothing.
void walk_walls(QMenu* menu, object* clicked, object_command command)
{
    wall_parts_visitor visitor(menu, std::move(command));
    for (object* o = clicked; o; o = o->get_parent()) {
        o->accept(visitor, true);
    }
}

} // namespace

// QMenu::clear removes the actions but leaves submenus alive as children of the menu. Without the
// loop, each refill would leave the old ones behind, with items that refer to earlier objects.
// Only direct children are deleted, because deeper ones go with their parents; findChildren
// returns its own list, so deleting does not disturb the loop.
void clear_menu(QMenu* menu)
{
    menu->clear();
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        delete sub;
    }
}

void fill_main_context_menu(QMenu* menu, object* clicked, const vector3<double>& point, menu_commands& commands,
                            col_interface* collection)
{
    clear_menu(menu);
    if (!clicked) {
        return;
    }
    main_bcm_visitor visitor(menu, commands);
    // The collection is asked only if the visitor did not accept the object, so the two do not
    // both add entries. The point is needed only for that second path.
    if (!clicked->accept(visitor, false) && collection) {
        collection->build_context_menu(menu, clicked, point);
    }
}

void fill_main_context_menu_at(QMenu* menu, object_space* space, int remark_index, const vector3<double>&,
                               menu_commands& commands)
{
    clear_menu(menu);
    // The negative index has to be caught before the cast below, which would turn -1 into the
    // largest unsigned value.
    if (!space || remark_index < 0) {
        return;
    }
    const auto index = static_cast<unsigned>(remark_index);
    // This helper captures the locals by reference and is used only within this function. The
    // click handlers outlive it, but they capture just commands, which belongs to the caller; the
    // space and the index are handed to the item itself.
    auto add = [&](const char* key, const QIcon& icon, TMenuItemEx_Remark::remark_click command) {
        auto* item = new TMenuItemEx_Remark(menu, space, index);
        translation_repository* texts = space->get_repository();
        item->setText(QString::fromStdString(texts ? texts->get_string(key) : std::string(key)));
        item->setObjectName(key);
        item->set_tag(remark_index);
        if (!icon.isNull()) {
            item->setIcon(icon);
        }
        item->OnRemarkClick = std::move(command);
        menu->addAction(item);
    };
    add("UIMFMM_EDIT", {}, [&commands](QObject* s, object_space* sp, unsigned i) {
        commands.edit_remark_clicked(s, sp, i);
    });
    add("UIGEN_DELETE", commands.delete_icon, [&commands](QObject* s, object_space* sp, unsigned i) {
        commands.delete_remark_clicked(s, sp, i);
    });
}

void fill_guide_context_menu(QMenu* menu, object_space* space, const guide&, const vector3<double>&,
                             menu_commands& commands)
{
    clear_menu(menu);
    if (!space) {
        return;
    }
    // The remark item is reused because its click passes an object space and an index, which is
    // what on_delete_guide takes. The index is fixed at 0 here.
    auto* item = new TMenuItemEx_Remark(menu, space, 0);
    translation_repository* texts = space->get_repository();
    item->setText(QString::fromStdString(texts ? texts->get_string("UIGEN_DELETE") : std::string("UIGEN_DELETE")));
    item->setObjectName("UIGEN_DELETE");
    item->set_tag(0);
    if (!commands.delete_icon.isNull()) {
        item->setIcon(commands.delete_icon);
    }
    item->OnRemarkClick = [&commands](QObject* s, object_space* sp, unsigned i) {
        commands.erase.on_delete_guide(s, sp, i);
    };
    menu->addAction(item);
}

void fill_color_context_menu(QMenu* menu, object* clicked, const refcount_ptr<object_color>& color,
                             primitives::basic_object* primitive, menu_commands& commands)
{
    clear_menu(menu);
    if (!clicked) {
        return;
    }
    // A click delivers only the sender and the wall, so the colour and the primitive must be
    // handed to the command beforehand. This happens after the check for a clicked object, so an
    // empty menu leaves the command's earlier state alone.
    commands.color.prepare(color, primitive);
    walk_walls(menu, clicked, [&commands](QObject* s, object* o) { commands.color.apply_from_menu(s, o); });
}

void fill_custom_color_context_menu(QMenu* menu, object* clicked, const graphics::color& color,
                                    primitives::basic_object* primitive, menu_commands& commands)
{
    clear_menu(menu);
    if (!clicked) {
        return;
    }
    // Same sequence as for the collection colours, but with a plain graphics colour and a command
    // object of its own, so preparing one does not go through the other.
    commands.custom_color.prepare(color, primitive);
    walk_walls(menu, clicked, [&commands](QObject* s, object* o) { commands.custom_color.apply_from_menu(s, o); });
}

void fill_texture_context_menu(QMenu* menu, object* clicked, const object_color::texture_params& params,
                               const std::string& name, graphics::texture_mode mode, bool flag, double value,
                               primitives::basic_object* primitive, menu_commands& commands)
{
    clear_menu(menu);
    if (!clicked) {
        return;
    }
    // All texture settings travel through prepare for the same reason: the items carry only the
    // wall and, in their tag, the part of it to paint.
    commands.texture.prepare(params, name, mode, flag, value, primitive);
    walk_walls(menu, clicked, [&commands](QObject* s, object* o) { commands.texture.apply_from_menu(s, o); });
}

} // namespace zel::menus
