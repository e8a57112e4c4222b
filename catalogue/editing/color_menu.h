// The colour menu of the colouring tool's right press: an item for the
// clicked object and for each of its ancestors of a class that offers one;
// under the ancestors' items "UIGEN_COLOR_ALL" paints the tool's colour on the
// object and everything below it, "UIGEN_COLOR_SAME_TYPE" only on the objects
// below it of the clicked object's class. Under a walled interior or a corner
// module the two act on the whole run of interiors joined through their
// sides and corner modules.
#pragma once

#include "modelbase/objects/visitor.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <vector>

class QMenu;
class QObject;
class std_color_visitor;
class camera;

namespace zel {
class corner_module;
class corner_sub_shelf_long;
class corner_sub_shelf_short;
class module;
class object;
class object_color;
class quorvane_object;
class walled_interior;
} // namespace zel

namespace zel::doors {
class segment;
class system;
} // namespace zel::doors

namespace zel::menus {

class quorvane_color_bcm_visitor : public visitor,
                                   public base_visitor<quorvane_object>,
                                   public base_visitor<module>,
                                   public base_visitor<walled_interior>,
                                   public base_visitor<corner_module>,
                                   public base_visitor<corner_sub_shelf_long>,
                                   public base_visitor<corner_sub_shelf_short>,
                                   public base_visitor<doors::system>,
                                   public base_visitor<doors::segment>
{
public:
    void set_menu(QMenu* menu) { m_menu = menu; }
    // While set the visits make the object's item without entries.
    void set_skip(bool skip) { m_skip = skip; }

    // The object visited with skip set, then each ancestor without it; true
    // when any of them was visited.
    bool accept_with_ancestors(QMenu* menu, object* o);

    void visit(quorvane_object& o) override;
    void visit(module& o) override;
    void visit(walled_interior& o) override;
    void visit(corner_module& o) override;
    void visit(corner_sub_shelf_long& o) override;
    void visit(corner_sub_shelf_short& o) override;
    void visit(doors::system& o) override;
    void visit(doors::segment& o) override;

    // An item captioned with the object's display name (object name
    // "color_<class id>") at the menu's root.
    QMenu* add_object_item(object& o);
    // "UIGEN_COLOR_ALL" and "UIGEN_COLOR_SAME_TYPE" unless skip is set.
    void add_color_entries(QMenu* item, object& o);
    // The same for the whole run of interiors.
    void add_run_color_entries(QMenu* item, object& o);

private:
    using command = void (*)(QObject*, object*);
    void add_pair(QMenu* item, object& o, command all, command same_type);

    QMenu* m_menu = nullptr;
    bool m_skip = false;
};

// The state of the colouring commands: the right-clicked object, the colour
// and the colouring tool's visitor (not owned).
class cm_color_dr_visitor : public visitor
{
public:
    void set_target(object* reference, const refcount_ptr<object_color>& color);
    void set_color_visitor(std_color_visitor* v) { m_color_visitor = v; }
    object* get_reference() const { return m_reference; }
    std_color_visitor* get_color_visitor() const { return m_color_visitor; }

    // Paints the object and everything below it (children looked up again
    // by their ids, so that one gone meanwhile is skipped).
    void color_all(object& o);
    // Paints the objects of the reference's exact class (Sennet glass panels
    // of its type too) below and including the object, each marked coloured
    // by hand.
    void color_same_type(object& o);
    // Paints the run of interiors the interior belongs to and its corner
    // modules; a run that closes into a ring is walked once.
    void color_interior_run(walled_interior& interior, bool same_type);
    // The interiors and corner modules of the run, leftmost interior first.
    static void find_run(walled_interior& interior, std::vector<walled_interior*>& interiors,
                         std::vector<corner_module*>& corners);

    // Where painting with the visitor takes the view direction from
    // (the host's camera unless replaced).
    using camera_source = std::function<camera*()>;
    void set_camera_source(camera_source source) { m_camera_source = std::move(source); }

private:
    void paint(object& o);

    object* m_reference = nullptr;
    refcount_ptr<object_color> m_color;
    std_color_visitor* m_color_visitor = nullptr;
    camera_source m_camera_source;
};

// The one command state every colour entry carries.
cm_color_dr_visitor& color_command_state();

// The object (and the objects below it, of its class for the second) in the
// colour, then one undo snapshot and a change notice on the object.
void cm_color_all(QObject* sender, object* o);
void cm_color_same_type(QObject* sender, object* o);
// The run of the walled interior, or of the interior that holds a corner
// module's left side, then one undo snapshot and a change notice.
void cm_color_all_in_run(QObject* sender, object* o);
void cm_color_same_type_in_run(QObject* sender, object* o);

// The colouring tool's right press: clears the menu, then, for an object,
// sets the command state and fills the menu. True when an item was made.
bool fill_catalogue_color_menu(quorvane_color_bcm_visitor& visitor, object* clicked,
                               const refcount_ptr<object_color>& color, QMenu* menu,
                               std_color_visitor* color_visitor);

} // namespace zel::menus
