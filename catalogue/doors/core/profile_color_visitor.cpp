// Which parts take a profile colour together, and the hover answer for it.
#include "catalogue/doors/core/profile_color_visitor.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/part_base/interior_object.h"

namespace zel::doors {

profile_color_visitor::profile_color_visitor(const refcount_ptr<object_color>& color) : std_color_visitor(color) {}

profile_color_visitor::~profile_color_visitor() = default;

// Hovering and applying are two passes of one visitor: with apply mode 0 nothing is painted and
// only the result is set, otherwise the work goes to apply, which sets no result.
void profile_color_visitor::visit(object& o)
{
    if (get_apply_mode() != 0) {
        apply(o);
        return;
    }
    const refcount_ptr<object_color> c = get_color();
    const door* d = find_parent_door(&o);
    // Grips and decor strips answer for themselves because apply paints them without asking the
    // side profile.
    const bool own_answer = dynamic_cast<decor_profile*>(&o) || dynamic_cast<base_grip*>(&o);
    const base_profile* left = d && !own_answer ? d->get_side_profile(false) : nullptr;
    set_result(left ? left->allow_color(c) : o.allow_color(c));
}

void profile_color_visitor::visit(segment& s)
{
    // The cast picks the object overload; without it the call would choose this method again and
    // recurse without end.
    visit(static_cast<object&>(s));
}

// Runs through the part kinds in a fixed order and ends at the first that matches. Strips, grips,
// shelves and covers must be tested before the door branch, or a click on one of them inside a
// door would paint all the door's profiles.
void profile_color_visitor::apply(object& o)
{
    const refcount_ptr<object_color> c = get_color();
    door* d = find_parent_door(&o);
    // Passes the hit point and primitive on, so that an object which colours by place can choose
    // the area to paint.
    const auto at_hit = [&] { o.set_color(c, get_hit_point(), get_hit_primitive()); };
    if (dynamic_cast<decor_profile*>(&o)) {
        if (d) {
            for (decor_profile* strip : collect_decor_profiles(d)) {
                strip->set_color(c);
            }
        }
        return;
    }
    if (dynamic_cast<base_grip*>(&o) || dynamic_cast<pull_shelf*>(&o) || dynamic_cast<side_light_profile*>(&o) ||
        dynamic_cast<cover*>(&o)) {
        at_hit();
        return;
    }
    if (d) {
        // A door without a left profile skips the check and is painted. Any answer other than 1
        // counts as a refusal, and it comes before the first change, so no half-painted door is
        // left behind.
        base_profile* left = d->get_side_profile(false);
        // A colour the left profile does not take leaves the whole door as it is.
        if (left && left->allow_color(c) != 1) {
            return;
        }
        d->set_profile_color(c);
        base_profile* right = d->get_side_profile(true);
        for (base_profile* side : {left, right}) {
            if (side) {
                side->set_color(c);
            }
        }
        // Bottom and top take the colour that the right profile holds after its own set_color, not
        // the requested one, so they follow it if it kept another. Without a right profile both
        // stay as they are.
        if (right) {
            if (base_bottom_profile* bottom = d->get_bottom_profile()) {
                bottom->set_color(right->get_color());
            }
            if (base_top_profile* top = d->get_top_profile()) {
                top->set_color(right->get_color());
            }
        }
        // Another kind of filling ends the door branch here, its strips untouched.
        if (auto* f = dynamic_cast<segmented_filling*>(d->get_filling())) {
            for (unsigned i = 0; i < f->get_div_profile_count(); ++i) {
                if (div_profile* divider = f->get_div_profile(i)) {
                    divider->set_color(c);
                }
            }
            for (decor_profile* strip : collect_decor_profiles(f)) {
                strip->set_color(c);
            }
        }
        return;
    }
    if (dynamic_cast<hanging_rail_blende*>(&o) || dynamic_cast<closing_post*>(&o) || dynamic_cast<light_rail*>(&o)) {
        o.set_color(c);
        return;
    }
    // Any other part below a frame paints that frame's rails, so the interior objects further down
    // are reached only when no frame is found.
    if (frame* f = find_parent_frame(&o)) {
        if (ceiling_rail* top = f->get_ceiling_rail()) {
            top->set_color(c);
        }
        if (floor_rail* bottom = f->get_floor_rail()) {
            bottom->set_color(c);
        }
        return;
    }
    if (dynamic_cast<interior_object*>(&o)) {
        at_hit();
    }
}

} // namespace zel::doors
