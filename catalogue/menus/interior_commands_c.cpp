// Context-menu commands of tops, plateaus, beds, Kalder connections and
// hinged fronts.
#include "catalogue/menus/interior_commands_c.h"

#include "catalogue/beds/bed_lines.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <vector>

namespace zel::menus {

namespace {

// The object narrowed to T when it is one and lies in a design; null, with
// the beep, otherwise.
template <class T> T* hinged_top_in_design(object* o)
{
    auto* target = dynamic_cast<T*>(o);
    if (!target || !target->get_object_space()) {
        command_beep();
        return nullptr;
    }
    return target;
}

// The item's tag when the sender is a plug-in item and the tag is one of
// the allowed ones; false, with the beep, otherwise.
bool hinged_top_allowed_tag(QObject* sender, int& tag, const std::vector<int>& allowed)
{
    if (!menu_tag(sender, tag) || std::find(allowed.begin(), allowed.end(), tag) == allowed.end()) {
        command_beep();
        return false;
    }
    return true;
}

void hinged_top_undo_step(object& o)
{
    o.get_object_space()->request_undo(&o);
}

// The Velmo-In island of the clicked top (or island) in a design; null,
// with the beep, for anything else or a top whose island is gone.
velmo_in_interior* velmo_island_of_top(object* o)
{
    velmo_in_interior* island = find_velmo_in_interior(o);
    if (!island || !island->get_object_space()) {
        command_beep();
        return nullptr;
    }
    return island;
}

void set_velmo_top_extension(QObject* sender, object* o, bool front)
{
    velmo_in_interior* island = velmo_island_of_top(o);
    int tag = 0;
    if (!island || !hinged_top_allowed_tag(sender, tag, {0, 1})) {
        return;
    }
    if (front) {
        island->set_top_extended_front(tag != 0);
    } else {
        island->set_top_extended_back(tag != 0);
    }
    hinged_top_undo_step(*island);
}

} // namespace

void cm_velmo_top_front(QObject* sender, object* o)
{
    set_velmo_top_extension(sender, o, true);
}

void cm_velmo_top_back(QObject* sender, object* o)
{
    set_velmo_top_extension(sender, o, false);
}

void cm_velmo_top_thickness(QObject* sender, object* o)
{
    velmo_in_interior* island = velmo_island_of_top(o);
    if (!island) {
        return;
    }
    const auto* policy = dynamic_cast<const velmo_info*>(island->get_interior_info());
    int tag = 0;
    if (!hinged_top_allowed_tag(sender, tag, policy ? policy->get_top_thicknesses() : std::vector<int>())) {
        return;
    }
    island->set_top_thickness(tag);
    hinged_top_undo_step(*island);
}

void cm_kalder_connect_type(QObject* sender, object* o)
{
    int tag = 0;
    if (dynamic_cast<Kalder_interior*>(o)) {
        auto* run = hinged_top_in_design<Kalder_interior>(o);
        if (run && hinged_top_allowed_tag(sender, tag, {1, 2})) {
            run->set_preferred_connect(tag);
            hinged_top_undo_step(*run);
        }
        return;
    }
    auto* upright = hinged_top_in_design<Kalder_module_side>(o);
    if (upright && hinged_top_allowed_tag(sender, tag, {0, 1, 2})) {
        upright->set_preferred_connect(tag);
        hinged_top_undo_step(*upright);
    }
}

void cm_fenn_leg_type(QObject* sender, object* o)
{
    auto* bed = hinged_top_in_design<fenn_bed>(o);
    int tag = 0;
    if (!bed || !hinged_top_allowed_tag(sender, tag, {0, 1})) {
        return;
    }
    bed->set_leg_type(tag);
    // The bed keeps its legs until it is published again: show the new ones now.
    bed->set_need_prim_update();
    hinged_top_undo_step(*bed);
}

void cm_plateau_feet(QObject* sender, object* o)
{
    auto* plateau = hinged_top_in_design<torva_plateau>(o);
    if (!plateau) {
        return;
    }
    std::vector<int> allowed;
    for (int columns = std::max(2, plateau->get_default_leg_columns()); columns <= 4; ++columns) {
        allowed.push_back(columns);
    }
    int tag = 0;
    if (!hinged_top_allowed_tag(sender, tag, allowed)) {
        return;
    }
    plateau->set_custom_leg_columns(tag);
    hinged_top_undo_step(*plateau);
}

void cm_split_top_plate(QObject*, object* o)
{
    auto* plate = hinged_top_in_design<pellam_commode_top_plate>(o);
    if (!plate) {
        return;
    }
    if (!plate->is_widened()) {
        command_beep();
        return;
    }
    plate->split();
    hinged_top_undo_step(*plate);
}

void cm_widen_top_plate(QObject* sender, object* o)
{
    auto* plate = hinged_top_in_design<pellam_commode_top_plate>(o);
    int tag = 0;
    if (!plate || !hinged_top_allowed_tag(sender, tag, {0, 1})) {
        return;
    }
    if (!plate->can_widen(tag)) {
        command_beep();
        return;
    }
    plate->widen(tag);
    hinged_top_undo_step(*plate);
}

void cm_flip_hinge_side(QObject*, object* o)
{
    if (dynamic_cast<turning_door*>(o)) {
        if (auto* door = hinged_top_in_design<turning_door>(o)) {
            const int side = door->get_hinge_side();
            if (side == 0 || side == 1) {
                door->set_hinge_side(1 - side);
            }
            hinged_top_undo_step(*door);
        }
        return;
    }
    if (auto* flap = hinged_top_in_design<brantel_flap>(o)) {
        const int side = flap->get_hinge_side();
        if (side == 2 || side == 3) {
            flap->set_hinge_side(5 - side);
        }
        hinged_top_undo_step(*flap);
    }
}

void cm_toggle_155_degree_hinges(QObject*, object* o)
{
    if (auto* door = hinged_top_in_design<turning_door>(o)) {
        door->set_155_degree_hinges(!door->uses_155_degree_hinges());
        hinged_top_undo_step(*door);
    }
}

} // namespace zel::menus
