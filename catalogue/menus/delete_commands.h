// Deleting from context menus: the generic delete lets the object's parent
// delete it and sweeps away what that deletion marked; the deleting visitor
// takes the classes that need more: a door system with its wall attachments,
// divider profiles with their partners, the system-wide swivel locks and
// walled interiors beside corner modules. Every path ends with one undo step
// and a change notice when the object lived in an object space.
#pragma once

#include "modelbase/objects/visitor.h"

class QObject;

namespace zel {
class object;
class walled_interior;
namespace doors {
class div_profile;
class div_profile_tarvel;
class double_filling_linked_div_profile;
class lumo_ostrel_swivel_lock;
class system;
} // namespace doors
} // namespace zel

namespace zel::menus {

// Deletes the object through its parent (directly without one; a parent that
// refuses gives the warning beep), then every object of its object space
// marked for delete the same way; one undo step and a change notice.
void delete_menu_object(object* o);

// The generic delete entry's command.
void cm_delete(QObject* sender, object* o);

// A door system: its wall attachments forget it and are deleted with it, in
// one undo step. A divider profile goes as the generic delete takes it; a
// Tarvel divider takes the divider of the same index in the other filling of
// a double filling and the mid divider of its door's mid filling at its
// height along; a linked divider of a double filling its partner. Deleting a
// swivel lock switches the system's system-wide locks off, which takes every
// swivel lock of the system away. A divider outside a segmented filling, or
// a swivel lock outside a system, is left alone. A walled interior beside
// corner modules leaves each corner the side it stands against, as a
// one-side interior of its own. Objects of other classes are not changed.
class cm_delete_dr_visitor : public visitor,
                             public base_visitor<doors::system>,
                             public base_visitor<doors::div_profile>,
                             public base_visitor<doors::div_profile_tarvel>,
                             public base_visitor<doors::double_filling_linked_div_profile>,
                             public base_visitor<doors::lumo_ostrel_swivel_lock>,
                             public base_visitor<walled_interior>
{
public:
    void visit(doors::system& s) override;
    void visit(doors::div_profile& profile) override;
    void visit(doors::div_profile_tarvel& profile) override;
    void visit(doors::double_filling_linked_div_profile& profile) override;
    void visit(doors::lumo_ostrel_swivel_lock& lock) override;
    void visit(walled_interior& run) override;
};

// The visitor-driven delete entries' command: the object accepts the one
// deleting visitor.
void cm_delete_by_visitor(QObject* sender, object* o);

// "UICM_REMOVE_ALL_SEGMENTATION_TXT" on a Tarvel divider: its segmented
// filling deletes every divider, the last first, leaving one segment; one
// undo step. Another object beeps and changes nothing.
void cm_remove_all_segmentation(QObject* sender, object* o);

} // namespace zel::menus
