// The colouring tool's colour menu and its commands.
#include "catalogue/editing/color_menu.h"

#include "catalogue/base/quorvane_object.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/policies/interior_info.h"
#include "graphics/camera.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <QMenu>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>

namespace zel::menus {

namespace {

// Builds the colour menu by walking from the clicked object up through its parents, and carries
// out the commands behind its entries. An entry holds just a function and its own object, so the
// clicked object, the colour and the visitor wait in one static state that is filled before the
// entries are made and read when a command runs. Painting goes down the object tree, or for a run
// over the interiors and corner modules chained through their sides. Each command ends with a
// snapshot of the object it started from.
bool contains(const auto& list, const auto* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Looks at the direct parent only and accepts null, so callers can pass a side or module without
// checking it.
walled_interior* holder_of(const object* o)
{
    return o ? dynamic_cast<walled_interior*>(o->get_parent()) : nullptr;
}

void snapshot(object& o)
{
    // An object outside any object space gets neither the undo step nor the notice.
    if (object_space* space = o.get_object_space()) {
        space->request_undo(&o);
        space->trigger_OnChanged(&o);
    }
}

// The interior a run command starts from: the interior itself, or the one
// that holds a corner module's left side.
walled_interior* run_start(object* o)
{
    if (auto* interior = dynamic_cast<walled_interior*>(o)) {
        return interior;
    }
    if (auto* corner = dynamic_cast<corner_module*>(o)) {
        return holder_of(corner->get_left_side());
    }
    return nullptr;
}

void color_run(object* o, bool same_type)
{
    walled_interior* interior = run_start(o);
    if (!interior) {
        return;
    }
    // The whole run is painted before the single snapshot, which is taken on the starting
    // interior; for a corner module that is the holder of its left side.
    color_command_state().color_interior_run(*interior, same_type);
    snapshot(*interior);
}

} // namespace

// ---- The menu ----

bool quorvane_color_bcm_visitor::accept_with_ancestors(QMenu* menu, object* o)
{
    set_menu(menu);
    bool visited = false;
    for (; o; o = o->get_parent()) {
        // The accept call stands left of the || so that it runs for every ancestor; the other way
        // round, the first success would end the making of items.
        visited = o->accept(*this, true) || visited;
        // Skip covers the first step only, even when the clicked object's visit makes no item, as
        // for a door segment; its parent already gets entries.
        m_skip = false;
    }
    return visited;
}

QMenu* quorvane_color_bcm_visitor::add_object_item(object& o)
{
    QMenu* item = m_menu->addMenu(QString::fromStdString(o.get_display_name()));
    item->setObjectName(QString::fromStdString("color_" + o.class_id()));
    return item;
}

void quorvane_color_bcm_visitor::add_pair(QMenu* item, object& o, command all, command same_type)
{
    if (m_skip) {
        return;
    }
    for (const auto& [key, c] : {std::pair{"UIGEN_COLOR_ALL", all}, std::pair{"UIGEN_COLOR_SAME_TYPE", same_type}}) {
        auto* entry = new quorvane::TMenuItemEx(item, &o);
        translation_repository* texts = o.get_repository();
        // Without a translation repository the key itself becomes the caption.
        entry->setText(QString::fromStdString(texts ? texts->get_string(key) : std::string(key)));
        entry->setObjectName(key);
        entry->OnDataClick = c;
        item->addAction(entry);
    }
}

void quorvane_color_bcm_visitor::add_color_entries(QMenu* item, object& o)
{
    add_pair(item, o, cm_color_all, cm_color_same_type);
}

void quorvane_color_bcm_visitor::add_run_color_entries(QMenu* item, object& o)
{
    add_pair(item, o, cm_color_all_in_run, cm_color_same_type_in_run);
}

void quorvane_color_bcm_visitor::visit(quorvane_object& o)
{
    add_color_entries(add_object_item(o), o);
}

// Makes no item, like the empty visits of the corner sub-shelves and the door segment below; the
// walk simply goes on to the parent.
void quorvane_color_bcm_visitor::visit(module&) {}

void quorvane_color_bcm_visitor::visit(walled_interior& o)
{
    add_run_color_entries(add_object_item(o), o);
}

void quorvane_color_bcm_visitor::visit(corner_module& o)
{
    add_run_color_entries(add_object_item(o), o);
}

void quorvane_color_bcm_visitor::visit(corner_sub_shelf_long&) {}

void quorvane_color_bcm_visitor::visit(corner_sub_shelf_short&) {}

void quorvane_color_bcm_visitor::visit(doors::system& o)
{
    add_color_entries(add_object_item(o), o);
}

void quorvane_color_bcm_visitor::visit(doors::segment&) {}

// ---- The commands' state ----

cm_color_dr_visitor& color_command_state()
{
    static cm_color_dr_visitor state;
    return state;
}

void cm_color_dr_visitor::set_target(object* reference, const refcount_ptr<object_color>& color)
{
    m_reference = reference;
    m_color = color;
}

void cm_color_dr_visitor::paint(object& o)
{
    // Without a visitor the stored colour is set directly; with one, the stored colour is not used
    // and the visitor does the painting.
    if (!m_color_visitor) {
        o.set_color(m_color);
        return;
    }
    camera* view_camera = nullptr;
    // A replaced camera source wins even when it returns null: the host is not asked then, and the
    // visitor keeps its earlier direction.
    if (m_camera_source) {
        view_camera = m_camera_source();
    } else if (p_interface* host = current_host()) {
        view_camera = host->get_view_camera();
    }
    if (view_camera) {
        m_color_visitor->set_view_direction(view_camera->get_direction());
    }
    // Each object is painted whole: the face the cursor was over belongs
    // to the clicked object only.
    m_color_visitor->set_hit_primitive(nullptr);
    // Mode 1 is the one the tool's click paints with; its hover uses 0 and reads a result for the
    // cursor.
    m_color_visitor->set_apply_mode(1);
    o.accept(*m_color_visitor, true);
}

namespace {

std::vector<std::string> child_ids(const object& o)
{
    std::vector<std::string> ids;
    for (auto it = o.child_objects_begin(); it != o.child_objects_end(); ++it) {
        ids.push_back((*it)->get_id());
    }
    return ids;
}

} // namespace

void cm_color_dr_visitor::color_all(object& o)
{
    // The object is painted before its child ids are read, so the list reflects any children that
    // painting added or removed.
    paint(o);
    for (const std::string& id : child_ids(o)) {
        if (object* child = o.get_child_object(id)) {
            color_all(*child);
        }
    }
}

void cm_color_dr_visitor::color_same_type(object& o)
{
    // The typeid comparison takes the exact class, so a derived class does not match. Without a
    // reference nothing matches and nothing is painted.
    bool same = m_reference && typeid(o) == typeid(*m_reference);
    if (same) {
        const auto* panel = dynamic_cast<const glass_panel_sennet*>(&o);
        const auto* reference = dynamic_cast<const glass_panel_sennet*>(m_reference);
        same = !panel || !reference || panel->get_type() == reference->get_type();
    }
    if (same) {
        paint(o);
        // The mark is set for matching objects only; color_all leaves it alone.
        o.set_colored_manual(true);
    }
    // The descent goes on below objects that did not match, since matching ones may lie deeper.
    for (const std::string& id : child_ids(o)) {
        if (object* child = o.get_child_object(id)) {
            color_same_type(*child);
        }
    }
}

void cm_color_dr_visitor::find_run(walled_interior& interior, std::vector<walled_interior*>& interiors,
                                   std::vector<corner_module*>& corners)
{
    interiors.clear();
    corners.clear();
    const interior_info* policy = interior.get_interior_info();
    // A missing policy counts as one that duplicates outer sides. An interior without sides has to
    // leave here, because front() is called on the list next.
    if ((policy && !policy->duplicates_outer_sides()) || interior.get_sides().empty()) {
        interiors.push_back(&interior);
        return;
    }
    // Leftwards to the run's first interior; a side met again ends the walk
    // (a ring of interiors, or neighbours read from a damaged design).
    module_side* side = interior.get_sides().front();
    // In a ring of interiors A and B, starting at A, the walk goes from A's front side to B's and
    // is then led back to A's, which is already in the set. It stops with B as the first interior,
    // and the rightward walk gives B, A.
    std::set<const module_side*> seen{side};
    while (walled_module* left = side->get_left_module()) {
        module_side* next = nullptr;
        if (auto* corner = dynamic_cast<corner_module*>(left)) {
            next = corner->get_left_side();
        } else if (walled_interior* holder = holder_of(left); holder && !holder->get_sides().empty()) {
            next = holder->get_sides().front();
        }
        if (!next || !seen.insert(next).second) {
            break;
        }
        side = next;
    }
    walled_interior* first = holder_of(side);
    if (!first || first->get_sides().empty()) {
        first = &interior;
    }
    interiors.push_back(first);
    // Rightwards from there, each interior and corner module once.
    side = first->get_sides().back();
    // The set starts afresh: an interior with a single side has it as both front and back, and an
    // entry left from the first walk could end this one too early.
    seen = {side};
    while (walled_module* right = side->get_right_module()) {
        module_side* next = nullptr;
        if (auto* corner = dynamic_cast<corner_module*>(right)) {
            if (contains(corners, corner)) {
                break;
            }
            // The corner module is listed before its right side is read, so one that ends the run
            // is included.
            corners.push_back(corner);
            next = corner->get_right_side();
        } else if (walled_interior* holder = holder_of(right); holder && !holder->get_sides().empty()) {
            if (!contains(interiors, holder)) {
                interiors.push_back(holder);
            }
            next = holder->get_sides().back();
        }
        if (!next || !seen.insert(next).second) {
            break;
        }
        side = next;
    }
    // The last side may belong to an interior that no module led to, for example when a corner
    // module's right side has no module to its right.
    if (walled_interior* last = holder_of(side); last && !contains(interiors, last)) {
        interiors.push_back(last);
    }
    if (!contains(interiors, &interior)) {
        // A damaged chain that does not lead back: the interior is painted too.
        interiors.push_back(&interior);
    }
}

void cm_color_dr_visitor::color_interior_run(walled_interior& interior, bool same_type)
{
    std::vector<walled_interior*> interiors;
    std::vector<corner_module*> corners;
    // The run is collected in full before anything is painted, so painting cannot disturb the
    // walk.
    find_run(interior, interiors, corners);
    for (walled_interior* i : interiors) {
        same_type ? color_same_type(*i) : color_all(*i);
    }
    for (corner_module* c : corners) {
        same_type ? color_same_type(*c) : color_all(*c);
    }
}

// ---- The commands ----

void cm_color_all(QObject*, object* o)
{
    if (!o) {
        return;
    }
    color_command_state().color_all(*o);
    snapshot(*o);
}

void cm_color_same_type(QObject*, object* o)
{
    if (!o) {
        return;
    }
    color_command_state().color_same_type(*o);
    snapshot(*o);
}

void cm_color_all_in_run(QObject*, object* o)
{
    color_run(o, false);
}

void cm_color_same_type_in_run(QObject*, object* o)
{
    color_run(o, true);
}

bool fill_catalogue_color_menu(quorvane_color_bcm_visitor& visitor, object* clicked,
                               const refcount_ptr<object_color>& color, QMenu* menu,
                               std_color_visitor* color_visitor)
{
    if (!menu) {
        return false;
    }
    menu->clear();
    // QMenu::clear leaves the submenus made by addMenu alive as children, and they would pile up
    // with each press. Only direct children are deleted, because deeper ones go with their
    // parents.
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        delete sub;
    }
    if (!clicked) {
        return false;
    }
    // The walk resets skip after its first step, so it has to be set for every menu.
    visitor.set_skip(true);
    color_command_state().set_target(clicked, color);
    color_command_state().set_color_visitor(color_visitor);
    return visitor.accept_with_ancestors(menu, clicked);
}

} // namespace zel::menus
