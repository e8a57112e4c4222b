// zel::conflict_visitor: the one conflict check between an object being
// placed (or its placing box) and the objects it overlaps. Each overlapped
// object accepts the visitor (falling back to its base classes); the visit of
// its class judges the pair (test mode) or resolves it by cutting, moving or
// deleting parts (resolve mode, 1). Placing tools, drag handlers, the
// exact-position dialogs, the walled module's blocked check and the grip
// check all run it the same way. The interior framework owns this class and
// its operation names.
//
// It visits 55 classes, in the order of its bases; an object whose class and
// bases have no visit makes accept answer false, which the callers count as
// a conflict. For shelves, corner shelves and the parts met by a module
// internal side the visit hands the decision to a specialised visitor that
// the placed object accepts (double dispatch): shelf_sp_conflict_visitor,
// c_shelf_sp_conflict_visitor, src_obj_interior_conflict_visitor with
// mod_int_side_conflict_visitor.
// The parts below the interiors run it through the hooks of the interior
// utilities (check_conflicts, conflicts_with_any in
// catalogue/part_base/interior_util.h).
#pragma once

#include "modelbase/objects/visitor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zel {

class object;
class placebox;
class sized_object;
class arrow;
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
class brekko_interior;
class torva_plateau;
class Vintravar_interior;
class interior_roof;
class shelf;
class corner_shelf;
class corner_sub_shelf_long;
class corner_sub_shelf_short;
class glass_panel_sennet;
class backpanel_sennet;
class glass_door_sennet;
class corner_side;
class walled_module;
class module_side;
class plinth;
class shelf_light;
class anti_slip_mat;
class vardrawer_inlay;
class drawer_section_divider;
class drawer_variable_section_divider;
class interior_new_19mm_drawer_construction_panel;
class drawer_internal_light;
class drawer;
class variable_size_drawer;
class variable_size_drawer_block;
class vintra_var_drawer;
class drawer_sub_module_v2;
class hanging_commode;
class base_commode;
class interior_object;
namespace doors {
class system;
class ceiling_rail;
class door_group;
class floor_rail;
class cover;
} // namespace doors
class Kalder_top_shelf;
class turning_door;
class end_side;
class Kalder_shoerack_variable;
class side_light_set;
class interior_grip;
class velmo_up_glass_plate;
class pellam_commode_interior;
class pellam_commode_side;

class lift;
class foldout_bed;
class rod;
class corner_rod;
class single_drawer;
class wire_part_holder;
class shoe_shelf;
class shelf_pants_rack;
class shelf_pants_rack_wide_8450;
class shelf_pants_rack_small_8451;
class pants_rack_2;
class module_internal_side;
class variable_size_drawer_blende;
class drawer_box_blende;
class backpanel;
class wire_drawer;
class Vintra_variable;
class drawer_sub_module;
class glass_inset;
class turning_door_back_mirror;
class wall_mounted_object;
class walled_interior;

class conflict_visitor;

// The base of the visitors that judge a placed object against one visited
// part by the placed object's own class (the placed object accepts it). A
// ghost never conflicts: the visit of a place box answers no conflict. The
// parts they remove go through the conflict visitor that built them (D-361).
class specialized_conflict_visitor : public visitor, public base_visitor<placebox>
{
public:
    void set_placing_box(sized_object* box) { m_box = box; }
    sized_object* get_placing_box() const { return m_box; }
    void set_mode(int mode) { m_mode = mode; }
    int get_mode() const { return m_mode; }
    bool get_conflict() const { return m_conflict; }
    // The conflict visitor that takes the parts removed; without one a part
    // removed is destroyed at once.
    void set_owner(conflict_visitor* owner) { m_owner = owner; }

    void visit(placebox&) override { m_conflict = false; }

protected:
    void set_conflict(bool conflict) { m_conflict = conflict; }
    bool resolving() const { return m_mode == 1; }
    void remove(object& part);

private:
    sized_object* m_box = nullptr;
    int m_mode = 0;
    bool m_conflict = false;
    conflict_visitor* m_owner = nullptr;
};

// A shelf met by the placed object, judged by the placed object's class.
class shelf_sp_conflict_visitor : public specialized_conflict_visitor,
                                  public base_visitor<sized_object>,
                                  public base_visitor<lift>,
                                  public base_visitor<foldout_bed>,
                                  public base_visitor<rod>,
                                  public base_visitor<single_drawer>,
                                  public base_visitor<wire_part_holder>,
                                  public base_visitor<shoe_shelf>,
                                  public base_visitor<shelf_pants_rack>,
                                  public base_visitor<shelf_pants_rack_wide_8450>,
                                  public base_visitor<shelf_pants_rack_small_8451>,
                                  public base_visitor<pants_rack_2>,
                                  public base_visitor<module_internal_side>,
                                  public base_visitor<hanging_commode>,
                                  public base_visitor<drawer>,
                                  public base_visitor<variable_size_drawer_block>,
                                  public base_visitor<variable_size_drawer_blende>,
                                  public base_visitor<drawer_box_blende>,
                                  public base_visitor<backpanel>,
                                  public base_visitor<wire_drawer>,
                                  public base_visitor<Vintra_variable>,
                                  public base_visitor<drawer_sub_module>,
                                  public base_visitor<drawer_sub_module_v2>,
                                  public base_visitor<glass_inset>,
                                  public base_visitor<turning_door_back_mirror>
{
public:
    using specialized_conflict_visitor::visit;
    // The visited shelf; cleared when the visitor removes or marks it.
    void set_target(shelf* target) { m_target = target; }
    shelf* get_target() const { return m_target; }

    // The sized-object rule: a part of a commode or Vintra variable interior
    // linked to the shelf's module meets it, a commode part a Torva module's shelf.
    void visit(sized_object& s) override;
    // These take the shelf's place: no conflict, and the shelf goes.
    void visit(lift& s) override;
    void visit(foldout_bed& s) override;
    void visit(rod& s) override;
    void visit(single_drawer& s) override;
    void visit(wire_part_holder& s) override;
    void visit(shoe_shelf& s) override;
    void visit(shelf_pants_rack& s) override;
    void visit(shelf_pants_rack_wide_8450& s) override;
    void visit(shelf_pants_rack_small_8451& s) override;
    void visit(pants_rack_2& s) override;
    // The shelf is split around the side, 10 short of the side's depth.
    void visit(module_internal_side& s) override;
    void visit(hanging_commode& s) override;
    // A fixed shelf ("FLAG_NO_DELETE") only lets an onlaying variable drawer
    // reach over its thickness; another shelf goes where the drawer's boxes meet it.
    void visit(drawer& s) override;
    void visit(variable_size_drawer_block& s) override;
    void visit(variable_size_drawer_blende& s) override;
    // The shelf is shortened beside the blende (D-357).
    void visit(drawer_box_blende& s) override;
    // The shelf refits itself in its module, or goes.
    void visit(backpanel& s) override;
    // The shelf goes; the separations beside the drawer lay themselves out anew.
    void visit(wire_drawer& s) override;
    void visit(Vintra_variable& s) override;
    void visit(drawer_sub_module& s) override;
    void visit(drawer_sub_module_v2& s) override;
    void visit(glass_inset& s) override;
    // The mirror on the back of a door: the door's module shortens the
    // shelves behind it (D-3463).
    void visit(turning_door_back_mirror& s) override;

private:
    // No conflict; in the resolve pass the shelf goes.
    void give_way();

    shelf* m_target = nullptr;
};

// A corner shelf met by the placed object, judged by the placed object's class.
class c_shelf_sp_conflict_visitor : public specialized_conflict_visitor,
                                    public base_visitor<sized_object>,
                                    public base_visitor<base_commode>,
                                    public base_visitor<rod>,
                                    public base_visitor<corner_rod>,
                                    public base_visitor<wire_part_holder>,
                                    public base_visitor<wall_mounted_object>,
                                    public base_visitor<hanging_commode>,
                                    public base_visitor<drawer>,
                                    public base_visitor<turning_door>
{
public:
    using specialized_conflict_visitor::visit;
    void set_target(corner_shelf* target) { m_target = target; }
    corner_shelf* get_target() const { return m_target; }

    // A conflict, except a commode part over a corner shelf of a Torva
    // module, which then goes.
    void visit(sized_object& s) override;
    // These take the corner shelf's place: no conflict, and it goes.
    void visit(rod& s) override;
    void visit(corner_rod& s) override;
    void visit(base_commode& s) override;
    void visit(wire_part_holder& s) override;
    void visit(wall_mounted_object& s) override;
    void visit(hanging_commode& s) override;
    void visit(drawer& s) override;
    // A turning door reaching a corner shelf never conflicts with it.
    void visit(turning_door& s) override;

private:
    void give_way();

    corner_shelf* m_target = nullptr;
};

// A part met by a module internal side being placed: lifts stay, rods are
// split around the side, anything else goes in the resolve pass.
class mod_int_side_conflict_visitor : public specialized_conflict_visitor,
                                      public base_visitor<lift>,
                                      public base_visitor<rod>,
                                      public base_visitor<interior_object>
{
public:
    using specialized_conflict_visitor::visit;
    void set_side(module_internal_side* side) { m_side = side; }
    module_internal_side* get_side() const { return m_side; }

    void visit(lift& t) override;
    void visit(rod& t) override;
    void visit(interior_object& t) override;

private:
    module_internal_side* m_side = nullptr;
};

// An interior part met by the placed object, judged by the placed object's
// class: only a module internal side has a rule, which the part itself
// answers (mod_int_side_conflict_visitor).
class src_obj_interior_conflict_visitor : public visitor, public base_visitor<module_internal_side>
{
public:
    void set_placing_box(sized_object* box) { m_box = box; }
    sized_object* get_placing_box() const { return m_box; }
    void set_target(interior_object* target) { m_target = target; }
    interior_object* get_target() const { return m_target; }
    void set_mode(int mode) { m_mode = mode; }
    int get_mode() const { return m_mode; }
    bool get_conflict() const { return m_conflict; }
    void set_owner(conflict_visitor* owner) { m_owner = owner; }

    void visit(module_internal_side& s) override;

private:
    sized_object* m_box = nullptr;
    interior_object* m_target = nullptr;
    int m_mode = 0;
    bool m_conflict = false;
    conflict_visitor* m_owner = nullptr;
};

class conflict_visitor : public visitor,
                         public base_visitor<arrow>,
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
                         public base_visitor<brekko_interior>,
                         public base_visitor<torva_plateau>,
                         public base_visitor<Vintravar_interior>,
                         public base_visitor<interior_roof>,
                         public base_visitor<shelf>,
                         public base_visitor<corner_shelf>,
                         public base_visitor<corner_sub_shelf_long>,
                         public base_visitor<corner_sub_shelf_short>,
                         public base_visitor<glass_panel_sennet>,
                         public base_visitor<backpanel_sennet>,
                         public base_visitor<glass_door_sennet>,
                         public base_visitor<corner_side>,
                         public base_visitor<walled_module>,
                         public base_visitor<module_side>,
                         public base_visitor<plinth>,
                         public base_visitor<shelf_light>,
                         public base_visitor<anti_slip_mat>,
                         public base_visitor<vardrawer_inlay>,
                         public base_visitor<drawer_section_divider>,
                         public base_visitor<drawer_variable_section_divider>,
                         public base_visitor<interior_new_19mm_drawer_construction_panel>,
                         public base_visitor<drawer_internal_light>,
                         public base_visitor<drawer>,
                         public base_visitor<variable_size_drawer>,
                         public base_visitor<variable_size_drawer_block>,
                         public base_visitor<vintra_var_drawer>,
                         public base_visitor<drawer_sub_module_v2>,
                         public base_visitor<hanging_commode>,
                         public base_visitor<base_commode>,
                         public base_visitor<interior_object>,
                         public base_visitor<doors::system>,
                         public base_visitor<doors::ceiling_rail>,
                         public base_visitor<doors::door_group>,
                         public base_visitor<doors::floor_rail>,
                         public base_visitor<doors::cover>,
                         public base_visitor<Kalder_top_shelf>,
                         public base_visitor<turning_door>,
                         public base_visitor<end_side>,
                         public base_visitor<Kalder_shoerack_variable>,
                         public base_visitor<side_light_set>,
                         public base_visitor<interior_grip>,
                         public base_visitor<velmo_up_glass_plate>,
                         public base_visitor<pellam_commode_interior>,
                         public base_visitor<pellam_commode_side>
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
    // The object a test run (run_conflict_loop) found in the way; null when none was.
    const sized_object* get_blocker() const { return m_blocker; }
    void set_blocker(const sized_object* blocker) { m_blocker = blocker; }

    // Measuring marks never conflict.
    void visit(arrow& v) override;
    // Interiors and end sides stand over floor obstacles inside their
    // area, side fillers beside any floor obstacle.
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
    // The corner rule, then Vintra interiors, the Vintra variable and commode
    // interiors of its own modules and the Kalder trolley meet it.
    void visit(Kalder_interior& v) override;
    // The corner rule up to 5 beyond the far end; a commode interior meets
    // it, a plateau standing on all its closing profiles too.
    void visit(torva_interior& v) override;
    // Nothing meets a Brekko interior.
    void visit(brekko_interior& v) override;
    // Only the Torva modules and interiors meet a plateau.
    void visit(torva_plateau& v) override;
    // Only its own walled module, that module's sides and what holds the
    // module meet an interior linked to a module.
    void visit(Vintravar_interior& v) override;
    // A roof meets everything but a roof.
    void visit(interior_roof& v) override;
    // Judged by the placed object's class (shelf_sp_conflict_visitor).
    void visit(shelf& v) override;
    // Judged by the placed object's class (c_shelf_sp_conflict_visitor).
    void visit(corner_shelf& v) override;
    // The sub-shelves of a corner shelf meet everything.
    void visit(corner_sub_shelf_long& v) override;
    void visit(corner_sub_shelf_short& v) override;
    // The Sennet glass parts meet the panels and doors of their kind.
    void visit(glass_panel_sennet& v) override;
    void visit(backpanel_sennet& v) override;
    void visit(glass_door_sennet& v) override;
    // Only shelves meet a corner module's side panel.
    void visit(corner_side& v) override;
    void visit(walled_module& v) override;
    // Only a Velmo glass plate meets a module side.
    void visit(module_side& v) override;
    // Shelves and drawers stand on a plinth; an internal side splits it, a
    // fold-out bed takes its place.
    void visit(plinth& v) override;
    void visit(shelf_light& v) override;
    // The drawer parts meet everything but another of their kind.
    void visit(anti_slip_mat& v) override;
    void visit(vardrawer_inlay& v) override;
    void visit(drawer_section_divider& v) override;
    void visit(drawer_variable_section_divider& v) override;
    void visit(interior_new_19mm_drawer_construction_panel& v) override;
    void visit(drawer_internal_light& v) override;
    // A spacer side shifts a drawer with the internal side beyond it; an
    // internal side meets a drawer.
    void visit(drawer& v) override;
    void visit(variable_size_drawer& v) override;
    void visit(variable_size_drawer_block& v) override;
    // Two Vintra drawers share a place of the module's raster.
    void visit(vintra_var_drawer& v) override;
    // Only a glass inset clear of its height by 100 at an end meets it.
    void visit(drawer_sub_module_v2& v) override;
    void visit(hanging_commode& v) override;
    void visit(base_commode& v) override;
    // Interior parts without a visit of their own class: linked and Torva
    // exemptions, then an internal side decides (src_obj_interior_conflict_visitor).
    void visit(interior_object& v) override;
    // A door system meets an end side carrying none and a slope panel.
    void visit(doors::system& v) override;
    // A closing post meets the rails and the door group.
    void visit(doors::ceiling_rail& v) override;
    void visit(doors::door_group& v) override;
    void visit(doors::floor_rail& v) override;
    // A new cover replaces the older covers it meets.
    void visit(doors::cover& v) override;
    // Two abutting top shelves are trimmed to meet on the upright between them.
    void visit(Kalder_top_shelf& v) override;
    void visit(turning_door& v) override;
    // Only a door system may overlap an end side that carries none.
    void visit(end_side& v) override;
    // Two racks at one x hang one above the other far enough apart.
    void visit(Kalder_shoerack_variable& v) override;
    void visit(side_light_set& v) override;
    void visit(interior_grip& v) override;
    void visit(velmo_up_glass_plate& v) override;
    void visit(pellam_commode_interior& v) override;
    // Only the commode's own walled module and the Torva modules meet its side.
    void visit(pellam_commode_side& v) override;

    // Whether a visit removed the object, or a part that holds it. A removed
    // part leaves its parent at once and is destroyed with the visitor, so
    // that objects listed after it (its own children among them) are never
    // visited after they were freed (D-361).
    bool removed(const object* o) const;
    // Takes a part out of the design for good (see removed).
    void remove_part(object& part);
    // Whether the object is a part of a run that the placed run meets at a
    // corner (the corner rule let the two overlap): the corner module that
    // joins them takes the place, so the run's modules, sides and what they
    // hold are not in the placed run's way.
    bool in_run_met_at_corner(const object* o) const;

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
    // The linked-interior rule for an interior linked to the module of the
    // id; commode: also a walled module of the Torva line.
    bool linked_conflict(const object& v, const std::string& module_id, bool commode) const;
    // Whether the interior linked to a module holds that module under v.
    bool links_module_of(const object& v, const std::string& module_id) const;
    // A conflict only when the placed object is of class T.
    template <class T> void conflict_with_own_kind();
    // The verdict of a specialised visitor V that the placed object accepts
    // for the target: a conflict when it does not accept it.
    template <class V, class T> bool judged_by_placed_class(T& target);
    void judge(bool conflicts)
    {
        if (conflicts) {
            conflict();
        }
    }
    void conflict() { m_conflict = true; }

    int m_mode = 0;
    sized_object* m_placed = nullptr;
    sized_object* m_box = nullptr;
    bool m_conflict = false;
    const sized_object* m_blocker = nullptr;
    std::vector<std::unique_ptr<object>> m_removed;
    std::vector<const object*> m_met_at_corner;
};

// The one conflict loop of every caller. Each listed object in turn accepts
// the visitor (falling back to its base classes), except: placeboxes, the
// placed object with its own parts (D-440) and with what holds it (D-740),
// the placing box, the placing box's reference with the reference's
// ancestors (D-62), parts that a visit of this run removed (and what they
// hold), the parts of a run met at a corner, and what `skip` names. Test mode
// (0) answers whether the placed object conflicts: an object that accepts no
// visit counts as a conflict, and the loop stops at the first conflict (the
// visitor's blocker).
// Resolve mode (1) visits every object and answers false.
bool run_conflict_loop(conflict_visitor& v, const std::vector<sized_object*>& listed,
                       const std::function<bool(const sized_object*)>& skip = {});

} // namespace zel
