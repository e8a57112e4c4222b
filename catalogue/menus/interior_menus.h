// The context menu of interior objects: the clicked object and then its menu
// ancestors each add a submenu, captioned with the object's display name,
// with the entries of the object's class; the commands are those of
// interior_commands.h and delete_commands.h.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/visitor.h"

class QMenu;
class QObject;

namespace zel {
class clothes_hanger;
class edge_band;
class floor_panel;
class interior_grip;
class lift;
class module_side;
class quarter_element;
class object;
class corner_module;
class shelf;
class shelf_led_strip;
class shelf_light;
class side_light_profile;
class side_light_set;
class small_servetto_extendable;
class walled_interior;
class walled_module;
} // namespace zel

namespace quorvane {
class TMenuItemEx;
}

namespace zel::menus {

class interior_bcm_visitor : public visitor,
                             public base_visitor<module_side>,
                             public base_visitor<floor_panel>,
                             public base_visitor<shelf>,
                             public base_visitor<small_servetto_extendable>,
                             public base_visitor<lift>,
                             public base_visitor<clothes_hanger>,
                             public base_visitor<interior_grip>,
                             public base_visitor<side_light_profile>,
                             public base_visitor<side_light_set>,
                             public base_visitor<shelf_light>,
                             public base_visitor<shelf_led_strip>,
                             public base_visitor<walled_module>,
                             public base_visitor<corner_module>,
                             public base_visitor<quarter_element>,
                             public base_visitor<walled_interior>
{
public:
    void set_click_point(const vector3<double>& point) { m_point = point; }
    vector3<double> get_click_point() const { return m_point; }

    // Fills the menu for the object and its menu ancestors ("STD_CONTEXT_MENU");
    // an object flagged "FLAG_CONTEXT_MENU_NONE" adds nothing. True when at
    // least one object of the chain added its submenu.
    bool accept_with_ancestors(QMenu* menu, object* o);

    void visit(module_side& side) override;
    void visit(floor_panel& panel) override;
    void visit(shelf& board) override;
    void visit(small_servetto_extendable& pull_out) override;
    void visit(lift& l) override;
    void visit(clothes_hanger& hangers) override;
    void visit(interior_grip& grip) override;
    void visit(side_light_profile& profile) override;
    void visit(side_light_set& set) override;
    void visit(shelf_light& light) override;
    void visit(shelf_led_strip& strip) override;
    void visit(walled_module& m) override;
    void visit(corner_module& m) override;
    // The rounded corner element: its variants, its blendes in the variant
    // with blendes, and the flip.
    void visit(quarter_element& element) override;
    void visit(walled_interior& run) override;

private:
    using command = void (*)(QObject*, object*);
    QMenu* add_object_submenu(object& o);
    // Unless the object carries FLAG_NO_DELETE: "UIGEN_DELETE" with cm_delete.
    void add_delete_entry(QMenu* sub, object& o);
    // "ODN_COLD_LIGHT" (1) and "ODN_WARM_LIGHT" (2), the current one ticked.
    void add_light_colour_entries(QMenu* sub, object& o, int current);
    // The quick edge-banding choices of one face, tagged face code + type.
    void add_edge_band_face_entries(QMenu* parent, object& o, const edge_band& band);

    QMenu* m_menu = nullptr;
    vector3<double> m_point;
};

// The plug-in's menu entry of one object: captioned with the translation of
// the key (named by the key), carrying the object and running the command.
quorvane::TMenuItemEx* add_entry(QMenu* parent, object& o, const char* key,
                                 void (*command)(QObject*, object*));

// The rounded corner element's variant := the item's tag when the element
// fits it; one undo step in any case.
void cm_quarter_element_variant(QObject* sender, object* o);
// The element's right blende (tag 0) or left blende (tag 1) switched; one undo step.
void cm_quarter_element_blende(QObject* sender, object* o);

// The collection interface's context-menu answer for interior objects.
bool build_interior_context_menu(QMenu* menu, object* clicked, const vector3<double>& point);

} // namespace zel::menus
