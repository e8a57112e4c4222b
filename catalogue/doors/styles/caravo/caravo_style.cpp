// The Caravo door style's factory and door.
#include "catalogue/doors/styles/caravo/caravo_style.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/model/find_descendants.h"

namespace zel::doors::caravo_b {

namespace {

// A segmented filling 80 deep with one Caravo segment 80 deep, hidden or shown.
segmented_filling* caravo_face(bool hidden)
{
    auto* f = new segmented_filling(&catalogue_translations);
    auto* s = new caravo::caravo_segment(&catalogue_translations);
    f->add_segment(s);
    f->set_depth(80);
    s->set_depth(80);
    // Only the segment is hidden. The filling around it stays, so a door has both faces whatever
    // the profile kind.
    s->set_hidden(hidden);
    return f;
}

} // namespace

base_profile* style::new_side_profile(const zel::doors::door&)
{
    // The door argument plays no part. d_factory::create_side_profile makes the same class, so the
    // two change together.
    return new caravo::caravo_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && caravo::caravo_door::accept(v, go_up));
}

bool door::do_add_object(object* child, bool& handled)
{
    caravo_b_add_visitor binder(*this);
    // The binder handles the part types it lists. Anything else reaches the Caravo door with
    // handled still false, and that call may set it.
    handled = offer_part(child, binder);
    if (handled) {
        return true;
    }
    return caravo::caravo_door::do_add_object(child, handled);
}

bool door::accept_object(object* o)
{
    if (const auto* offered = dynamic_cast<const div_profile*>(o)) {
        const bool plain = dynamic_cast<const caravo::caravo_straight_v_div_profile_main*>(offered) != nullptr;
        const bool grip = dynamic_cast<const caravo::caravo_straight_v_div_profile_grip_main*>(offered) != nullptr;
        // An empty door takes either orientation, and the first divider then settles it: with one
        // horizontal in place, every vertical is refused.
        for (const div_profile* there : find_descendants<div_profile>(this)) {
            if (there == offered) {
                // A divider already in this door is not compared with itself.
                continue;
            }
            if (there->is_vertical() != offered->is_vertical()) {
                return false;
            }
            // Both tests are needed because either kind may have come first. A divider that is
            // neither plain nor grip is judged here by orientation alone.
            if ((plain && dynamic_cast<const caravo::caravo_straight_v_div_profile_grip_main*>(there)) ||
                (grip && dynamic_cast<const caravo::caravo_straight_v_div_profile_main*>(there))) {
                return false;
            }
        }
    }
    // Getting this far is not yet acceptance. Parts that are not dividers come straight here.
    return style_door<style, caravo::caravo_door>::accept_object(o);
}

int door::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    const bool thin = color_group_holds("MATERIAL_4+5MM", color) || color_group_holds("MATERIAL_6MM", color);
    return thin ? 5 : 10;
}

base_profile* d_factory::create_side_profile()
{
    return new caravo::caravo_profile(&catalogue_translations);
}

div_profile* d_factory::create_div_profile()
{
    // Always horizontal, so accept_object refuses it in a door that already holds vertical
    // dividers.
    return new caravo::caravo_straight_h_div_profile_main(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new caravo::caravo_bottom_profile(&catalogue_translations);
}

filling* d_factory::create_filling()
{
    const int kind = get_profile_kind();
    auto* d = new double_filling(&catalogue_translations);
    // The flag false selects the front face and true the back. Kind 1 therefore hides the front
    // segment, kind 2 the back one, and any other kind leaves both shown.
    d->set_filling(false, caravo_face(kind == 1));
    d->set_filling(true, caravo_face(kind == 2));
    const auto* line = dynamic_cast<const caravo_rolling_info*>(get_doors_info_entry(door_line_index::caravo_rolling));
    // The cast gives null if the entry is absent or of another type, and the depth then falls back
    // to 380.
    d->set_depth(line ? line->get_double_filling_depth(kind) : 380);
    return d;
}

d_factory& d_factory::instance()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::caravo_b
