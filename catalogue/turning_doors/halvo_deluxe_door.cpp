// The Halvo Deluxe turning door: its profile, panel, hinges, grip and texts.
#include "catalogue/turning_doors/halvo_deluxe_door.h"

#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"
#include "util/words.h"

namespace zel {

turning_door_halvo_deluxe::turning_door_halvo_deluxe(translation_repository* repository) : turning_door(repository)
{
    set_door_variant(2);
    set_profile_color(get_default_color("DEFAULT_TURNING_DOOR_PROFILE_HALVO_DELUXE"));
    set_profile_polygon({{0, 0},
                         {0, 350},
                         {80, 350},
                         {80, 200},
                         {130, 200},
                         {130, 190},
                         {100, 190},
                         {100, 100},
                         {285, 100},
                         {285, 0}});
}

turning_door_halvo_deluxe::turning_door_halvo_deluxe(const turning_door_halvo_deluxe& other) = default;

object* turning_door_halvo_deluxe::do_clone() const
{
    return new turning_door_halvo_deluxe(*this);
}

bool turning_door_halvo_deluxe::accept(visitor& v, bool go_up)
{
    return accept_as<turning_door_halvo_deluxe, turning_door>(*this, v, go_up);
}

std::string turning_door_halvo_deluxe::class_id() const
{
    return qrv_turning_door_halvo_deluxe;
}

std::string turning_door_halvo_deluxe::get_display_name() const
{
    return display_name_with_side(hinge_side_word(get_hinge_side() == 1 ? 1 : 0));
}

std::string turning_door_halvo_deluxe::display_name_with_side(const std::string& side) const
{
    std::string name = util::words_joined({object_text(*this, "ODN_TURNING_DOOR_HALVO_DELUXE"), side,
                                        get_overlap_text()}) +
                       " - " + object_text(*this, "ODN_HINGES_WITH_SPRING");
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

std::string turning_door_halvo_deluxe::get_extra_text() const
{
    return {};
}

bool turning_door_halvo_deluxe::accept_object(object* o)
{
    return dynamic_cast<grip_halvo_deluxe*>(o) != nullptr;
}

void turning_door_halvo_deluxe::rebuild_grips()
{
    if (!find_descendants<interior_grip>(this).empty()) {
        return;
    }
    interior_grip* grip = new_grip_model(qrv_grip_halvo_deluxe, get_repository());
    if (!grip) {
        return;
    }
    grip->set_handle_orientation(1);
    add_child_object(grip);
    place_new_grip(grip, true);
}

int turning_door_halvo_deluxe::get_number_of_hinges() const
{
    return 2;
}

bool turning_door_halvo_deluxe::needs_extra_hinge() const
{
    return false;
}

void turning_door_halvo_deluxe::calc_hinge_positions()
{
    hinge_positions() = {660, get_height() - 660};
    hinge_ranges().clear();
    for (const int p : hinge_positions()) {
        hinge_ranges().emplace_back(p - 250, p + 250);
    }
}

std::vector<std::pair<int, int>> turning_door_halvo_deluxe::get_hinge_bands_for(const interior_info* line,
                                                                                const carcass_module*,
                                                                                const vector3<int>& ref_pos,
                                                                                const vector3<int>& ref_size) const
{
    // The door overlaps its opening by the line's vertical overlap at the
    // bottom and the top; its hinges stand 66 mm within its own edges.
    const turning_door_info* policy = line ? line->get_turning_door_info(this) : nullptr;
    const int overlap = policy ? policy->get_vertical_overlap() : 0;
    const int bottom = ref_pos.y - overlap;
    const int top = ref_pos.y + ref_size.y + overlap;
    return {{bottom + 660 - 250, bottom + 660 + 250}, {top - 660 - 250, top - 660 + 250}};
}

graphics::brush turning_door_halvo_deluxe::get_back_brush() const
{
    if (const refcount_ptr<object_color> profile = get_profile_color()) {
        return graphics::brush(profile->get_draw_color());
    }
    return graphics::brush(graphics::color(255, 255, 255));
}

void turning_door_halvo_deluxe::recalc_primitives()
{
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    int x_g = 0, y_g = 0, y_1050 = 0;
    grip_side_point(x_g, y_g, y_1050);
    const int front_z = (d - 80) / 2;
    front_board().set_position(vector3<int>(15, 15, front_z));
    back_board().set_position(vector3<int>(15, 15, front_z - 80));
    front_board().set_side_slope(0, 0, 0, 0);
    front_board().set_side_slope(1, 0, 0, 0);
    front_board().set_size(vector3<double>(w - 30, h - 30, 80));
    back_board().set_size(vector3<double>(w - 30, h - 30, 80));
    back_color_marker().set_position(get_hinge_side() == 0 ? vector3<int>(515, 515, 220)
                                                            : vector3<int>(w - 2015, 515, 220));
    alu_profile().clear_path();
    alu_profile().add_path_vertex(vector3<double>(0, 0, 0));
    alu_profile().add_path_vertex(vector3<double>(0, h, 0));
    alu_profile().add_path_vertex(vector3<double>(w, h, 0));
    alu_profile().add_path_vertex(vector3<double>(w, 0, 0));
    alu_profile().set_closed(true);
    recalc_hinge_and_link_symbols();
    if (has_lock()) {
        int y = y_1050 < y_g ? y_g + 400 : y_g - 800;
        if (const interior_grip* grip = get_grip(); dynamic_cast<const grip_d_1104*>(grip)) {
            y = grip->get_height() + grip->get_position().y + 440;
        }
        lock_symbol().set_position(vector3<int>(x_g, y, d));
    }
    set_error_box_geometry(vector3<int>(0, 0, 0), vector3<int>(w, h, d + w));
    set_need_prim_update();
}

} // namespace zel
