// zel::conflict_visitor: the one conflict check between an object being
// placed (or its placing box) and the objects it overlaps. Each overlapped
// object accepts the visitor (falling back to its base classes); the visit of
// its class judges the pair (test mode) or resolves it by cutting, moving or
// deleting parts (resolve mode, 1). Placing tools, drag handlers, the
// exact-position dialogs, the walled module's blocked check and the grip
// check all run it the same way. The interior framework owns this class and
// its operation names.
//
// The visits judge the classes that exist in the catalogue so far; a class
// without a visit (nor one of a base class) makes accept answer false, which
// the callers count as a conflict. Classes whose own accept is not built
// yet reach the visit of their nearest base (interior part, catalogue
// object, sloped object), which tells them apart by their dynamic type.
// Defined in catalogue/interiors/conflict_visitor.cpp: its visits know the parts.
#pragma once

#include "modelbase/objects/visitor.h"

#include <functional>
#include <memory>
#include <vector>

namespace zel {

class drawer;
class drawer_sub_module_v2;
class end_side;
class interior_object;
class plinth;
class quorvane_object;
class shelf;
class sized_object;
class sloped_object;
class turning_door;
class variable_size_drawer;
class walled_module;
class box_obstacle;
class Rundvik_interior;
class Rundvik38_interior;
class interior_19mm;
class interior_new_19mm;
class interior_dalent_18mm;
class Ostrel_interior;
class Quellin_interior;
class Kalder_interior;
class torva_interior;
class walled_interior;
class vintra_var_drawer;
class Kalder_top_shelf;
class Kalder_shoerack_variable;
class corner_shelf;
class corner_sub_shelf_long;
class corner_sub_shelf_short;
class corner_side;
class Vintravar_interior;
class pellam_commode_interior;
class pellam_commode_side;

class object;
class placebox;

// The base of the visitors that judge a placed object against one visited
// part by the placed object's own class (the placed object accepts it). A
// ghost never conflicts: the visit of a place box answers no conflict.
class specialized_conflict_visitor : public visitor, public base_visitor<placebox>
{
public:
    void set_placing_box(sized_object* box) { m_box = box; }
    sized_object* get_placing_box() const { return m_box; }
    void set_mode(int mode) { m_mode = mode; }
    int get_mode() const { return m_mode; }
    bool get_conflict() const { return m_conflict; }

    void visit(placebox&) override { m_conflict = false; }

protected:
    void set_conflict(bool conflict) { m_conflict = conflict; }

private:
    sized_object* m_box = nullptr;
    int m_mode = 0;
    bool m_conflict = false;
};

class conflict_visitor : public visitor,
                         public base_visitor<box_obstacle>,
                         public base_visitor<Rundvik_interior>,
                         public base_visitor<Rundvik38_interior>,
                         public base_visitor<interior_19mm>,
                         public base_visitor<interior_new_19mm>,
                         public base_visitor<interior_dalent_18mm>,
                         public base_visitor<Ostrel_interior>,
                         public base_visitor<Quellin_interior>,
                         public base_visitor<Kalder_interior>,
                         public base_visitor<torva_interior>,
                         public base_visitor<Vintravar_interior>,
                         public base_visitor<shelf>,
                         public base_visitor<corner_shelf>,
                         public base_visitor<corner_sub_shelf_long>,
                         public base_visitor<corner_sub_shelf_short>,
                         public base_visitor<corner_side>,
                         public base_visitor<walled_module>,
                         public base_visitor<plinth>,
                         public base_visitor<drawer>,
                         public base_visitor<variable_size_drawer>,
                         public base_visitor<vintra_var_drawer>,
                         public base_visitor<drawer_sub_module_v2>,
                         public base_visitor<interior_object>,
                         public base_visitor<Kalder_top_shelf>,
                         public base_visitor<turning_door>,
                         public base_visitor<end_side>,
                         public base_visitor<Kalder_shoerack_variable>,
                         public base_visitor<pellam_commode_interior>,
                         public base_visitor<pellam_commode_side>,
                         public base_visitor<quorvane_object>,
                         public base_visitor<sloped_object>
{
public:
    conflict_visitor();
    conflict_visitor(const conflict_visitor&) = delete;
    conflict_visitor& operator=(const conflict_visitor&) = delete;
    // Destroys the parts its visits removed.
    ~conflict_visitor() override;

    // 0 test, 1 resolve.
    void set_mode(int mode);
    int get_mode() const;
    void set_placed_object(sized_object* placed);
    sized_object* get_placed_object() const;
    void set_placing_box(sized_object* box);
    sized_object* get_placing_box() const;
    // The verdict so far: a visit that finds a conflict sets it, one that
    // adds none leaves it as it was.
    bool get_conflict() const { return m_conflict; }
    void set_conflict(bool conflict) { m_conflict = conflict; }

    void visit(box_obstacle& v) override;
    // Interiors of one class and line meet at a right angle (D-362); a Vintra
    // stand-alone interior meets the first five and Kalder's.
    void visit(Rundvik_interior& v) override;
    void visit(Rundvik38_interior& v) override;
    void visit(interior_19mm& v) override;
    void visit(interior_new_19mm& v) override;
    void visit(interior_dalent_18mm& v) override;
    void visit(Ostrel_interior& v) override;
    void visit(Quellin_interior& v) override;
    void visit(Kalder_interior& v) override;
    // As the others, with its origin up to 5 beyond the far end; a commode
    // interior meets it.
    void visit(torva_interior& v) override;
    // Only its own walled module, that module's sides and what holds the
    // module meet an interior linked to a module.
    void visit(Vintravar_interior& v) override;
    void visit(shelf& v) override;
    // Rods, wire holders and drawers take a corner shelf's place; a turning
    // door meets it.
    void visit(corner_shelf& v) override;
    // The sub-shelves of a corner shelf meet everything.
    void visit(corner_sub_shelf_long& v) override;
    void visit(corner_sub_shelf_short& v) override;
    // Only shelves meet a corner module's side panel.
    void visit(corner_side& v) override;
    void visit(walled_module& v) override;
    void visit(plinth& v) override;
    void visit(drawer& v) override;
    void visit(variable_size_drawer& v) override;
    // Two Vintra drawers share a place of the module's raster.
    void visit(vintra_var_drawer& v) override;
    void visit(drawer_sub_module_v2& v) override;
    // Interior parts without a visit of their own class: side panels,
    // interiors, lights, grips and the lines' parts by their type, then the
    // interior-part rule.
    void visit(interior_object& v) override;
    // Two abutting top shelves are trimmed to meet on the upright between them.
    void visit(Kalder_top_shelf& v) override;
    void visit(turning_door& v) override;
    // Only a door system may overlap an end side that carries none.
    void visit(end_side& v) override;
    // Two racks at one x hang one above the other far enough apart.
    void visit(Kalder_shoerack_variable& v) override;
    void visit(pellam_commode_interior& v) override;
    // Only the commode's own walled module meets its side.
    void visit(pellam_commode_side& v) override;
    // Catalogue objects outside the interiors: roofs, and covers replacing
    // older covers.
    void visit(quorvane_object& v) override;
    // The door systems and their sloped parts: rails and door groups.
    void visit(sloped_object& v) override;

    // Whether a visit removed the object, or a part that holds it. A removed
    // part leaves its parent at once and is destroyed with the visitor, so
    // that objects listed after it (its own children among them) are never
    // visited after they were freed (D-361).
    bool removed(const object* o) const;

private:
    bool resolving() const { return m_mode == 1; }
    // The corner rule's verdict for an interior of the placed object's class
    // (same_class) against v: true for a conflict. The placing box is cut to
    // v's back plane when it reaches behind it and the verdict is none, in
    // the resolve pass or when the box is a ghost.
    bool corner_conflict(walled_interior& v, bool same_class, int tolerance);
    // The corner rule of an interior of class C; a Vintra stand-alone
    // interior meets it too when vintra_meets.
    template <class C> void judge_interior(C& v, bool vintra_meets, int tolerance = 0);
    // The linked-interior rule for an interior linked to the module of the id.
    bool linked_conflict(const object& v, const std::string& module_id) const;
    void judge(bool conflicts)
    {
        if (conflicts) {
            conflict();
        }
    }
    // Takes a part out of the design for good (see removed).
    void remove(object& part);
    void conflict() { m_conflict = true; }

    int m_mode = 0;
    sized_object* m_placed = nullptr;
    sized_object* m_box = nullptr;
    bool m_conflict = false;
    std::vector<std::unique_ptr<object>> m_removed;
};

// The one conflict loop of every caller. Each listed object in turn accepts
// the visitor (falling back to its base classes), except: placeboxes, the
// placed object with its own parts (D-440), the placing box, the placing box's reference with the
// reference's ancestors (D-62), parts that a visit of this run removed (and
// what they hold), and what `skip` names. Test mode (0) answers whether the
// placed object conflicts: an object that accepts no visit counts as a
// conflict, and the loop stops at the first conflict. Resolve mode (1) visits
// every object and answers false.
bool run_conflict_loop(conflict_visitor& v, const std::vector<sized_object*>& listed,
                       const std::function<bool(const sized_object*)>& skip = {});

} // namespace zel
