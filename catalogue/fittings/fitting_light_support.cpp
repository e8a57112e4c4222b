// What the sources of the interior lights share.
#include "catalogue/fittings/fitting_light_support.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"

namespace zel {

// Gives interior lights what they have in common: the wording of their temperature, a depth-shift
// request to the run that holds them, and the warnings and order reminder of a light under a
// shelf. The functions keep no state between calls; results come back as a text, or stay on a part
// as a flag or an error state.
std::string fitting_light_temp_text(const object& part, int temperature)
{
    if (temperature == 1) {
        return carcass_text(part, "ODN_COLD_LIGHT");
    }
    return temperature == 2 ? carcass_text(part, "ODN_WARM_LIGHT") : std::string();
}

void fitting_flag_depth_shift(object& part)
{
    if (object* run = carcass_run_above(part)) {
        run->set_flag("FLAG_RECALC_DEPTH_SHIFT");
    }
}

void fitting_check_light_space(interior_object& light)
{
    // Clearing first lets an old warning vanish once its cause is gone; a light without a module
    // or a line then ends up with no warning.
    light.reset_error_state();
    const carcass_module* m = carcass_module_above(light);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return;
    }
    const int space = policy->get_backpanel_profile_size();
    bool close = false;
    bool no_panel = false;
    const carcass_module* corner_module = carcass_corner_module_above(light);
    if (const carcass_corner* corner = corner_module ? corner_module->get_corner() : nullptr) {
        // One leg is enough: with a profile size of 300, shift depths of 300 and 250 count as
        // close, because 250 < 300.
        close = corner->get_left_shift_depth() < space || corner->get_right_shift_depth() < space;
        no_panel = !corner->has_extended_side_backpanel();
    } else {
        close = m->get_position().z < space;
        // Outside a corner the line can waive the panel; the corner branch has no such waiver.
        no_panel = !m->get_back_panel() && !policy->allows_lights_without_backpanel();
    }
    // The second warning replaces the first.
    if (no_panel) {
        light.set_error_msg_id("WARNING_SHELF_LIGHT_NO_BACKPANEL");
        light.set_error_state(1);
    } else if (close) {
        light.set_error_msg_id("WARNING_SHELF_LIGHT_RECOMMENDED_SPACE");
        light.set_error_state(2);
    }
}

std::string fitting_light_extra_text(const interior_object& light)
{
    const interior_info* policy = light.get_interior_info();
    return !policy || policy->has_lighting_accessories()
               ? carcass_text(light, "WARNING_ORDER_SHELF_LIGHT_COMPONENTS")
               : std::string();
}

} // namespace zel
