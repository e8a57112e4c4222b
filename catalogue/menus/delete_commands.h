// Deleting from context menus: the generic delete lets the object's parent
// delete it and sweeps away what that deletion marked; the deleting visitor
// takes the classes that need more, a door system with its wall attachments.
#pragma once

#include "modelbase/objects/visitor.h"

class QObject;

namespace zel {
class object;
class walled_interior;
namespace doors {
class system;
}
} // namespace zel

namespace zel::menus {

// Deletes the object through its parent (directly without one; a parent that
// refuses gives the warning beep), then every object of its object space
// marked for delete the same way; one undo step and a change notice.
void delete_menu_object(object* o);

// The generic delete entry's command.
void cm_delete(QObject* sender, object* o);

// A door system: its wall attachments forget it and are deleted with it, in
// one undo step. A walled interior beside corner modules leaves each corner
// the side it stands against, as a one-side interior of its own. Objects of
// other classes are not changed.
class cm_delete_dr_visitor : public visitor,
                             public base_visitor<doors::system>,
                             public base_visitor<walled_interior>
{
public:
    void visit(doors::system& s) override;
    void visit(walled_interior& run) override;
};

// The visitor-driven delete entries' command: the object accepts the one
// deleting visitor.
void cm_delete_by_visitor(QObject* sender, object* o);

} // namespace zel::menus
