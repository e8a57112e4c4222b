// Deleting from context menus.
#include "catalogue/menus/delete_commands.h"

#include "catalogue/doors/system.h"
#include "catalogue/doors/wall_attachment.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zel::menus {

namespace {

void delete_one(object* o, object_space* space)
{
    if (object* parent = o->get_parent()) {
        if (!parent->delete_child(o)) {
            beep_refused_placing();
        }
        return;
    }
    // Leaving the design also clears it from the mouse's hover.
    if (space) {
        space->remove_object(o);
    }
    delete o;
}

void finish(object_space* space)
{
    if (space) {
        space->request_undo();
        space->trigger_OnChanged();
    }
}

cm_delete_dr_visitor& deleting_visitor()
{
    static cm_delete_dr_visitor visitor;
    return visitor;
}

} // namespace

void delete_menu_object(object* o)
{
    if (!o) {
        return;
    }
    object_space* space = o->get_object_space();
    delete_one(o, space);
    if (!space) {
        return;
    }
    // The deletion may have marked further objects, and those going may mark
    // others in turn (what hangs on a panel, a speaker's partner): rounds
    // until none is newly marked, each marked object tried once.
    std::set<std::pair<std::string, const object*>> tried;
    for (bool any = true; any;) {
        std::vector<std::pair<std::string, object*>> marked;
        for (const auto& [id, candidate] : space->get_objects()) {
            if (candidate->is_marked_for_delete() && tried.insert({id, candidate}).second) {
                marked.emplace_back(id, candidate);
            }
        }
        any = !marked.empty();
        // A marked object may own another marked one: each is looked up
        // again before it goes.
        for (const auto& [id, m] : marked) {
            if (space->find_object(id) == m) {
                delete_one(m, space);
            }
        }
    }
    finish(space);
}

void cm_delete(QObject*, object* o)
{
    delete_menu_object(o);
}

void cm_delete_dr_visitor::visit(doors::system& s)
{
    object_space* space = s.get_object_space();
    for (bool side : {false, true}) {
        if (doors::wall_attachment* attachment = s.get_wall_attachment(side)) {
            attachment->set_system(nullptr);
            delete_one(attachment, space);
        }
    }
    delete_one(&s, space);
    finish(space);
}

namespace {

// A copy of the run stripped to its first (left end) or last side, in the
// design; that side is answered, null when the copy has none.
module_side* one_side_copy(walled_interior& run, object_space& space, bool first)
{
    auto* copy = dynamic_cast<walled_interior*>(run.clone());
    if (!copy) {
        return nullptr;
    }
    space.add_object(copy);
    if (first) {
        copy->reduce_to_first_side();
    } else {
        copy->reduce_to_last_side();
    }
    if (copy->get_sides().empty()) {
        return nullptr;
    }
    module_side* side = copy->get_sides().front();
    // The modules of the run go with it: the side names none inside (D-1160).
    if (first) {
        side->set_right_module(nullptr);
    } else {
        side->set_left_module(nullptr);
    }
    return side;
}

} // namespace

void cm_delete_dr_visitor::visit(walled_interior& run)
{
    object_space* space = run.get_object_space();
    if (space && !run.get_modules().empty() && !run.get_sides().empty()) {
        module_side* first = run.get_sides().front();
        module_side* last = run.get_sides().back();
        auto* left = dynamic_cast<corner_module*>(first->get_left_module());
        auto* right = dynamic_cast<corner_module*>(last->get_right_module());
        if (left) {
            first->set_left_module(nullptr);
        }
        if (right) {
            last->set_right_module(nullptr);
        }
        if (left) {
            if (module_side* side = one_side_copy(run, *space, true)) {
                left->set_right_side(side);
                left->set_right_module(nullptr);
                side->set_left_module(left);
            }
        }
        if (right) {
            if (module_side* side = one_side_copy(run, *space, false)) {
                right->set_left_side(side);
                right->set_left_module(nullptr);
                side->set_right_module(right);
            }
        }
    }
    delete_one(&run, space);
    finish(space);
}

void cm_delete_by_visitor(QObject*, object* o)
{
    if (o) {
        o->accept(deleting_visitor(), true);
    }
}

} // namespace zel::menus
