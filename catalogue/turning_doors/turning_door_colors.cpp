// The turning door's colours: the front colour through the line's door
// policy, the back colour that follows it, a colour dropped on the back,
// the striped front, the aluminium frame and its profile colour, the link
// colour and the pens of the hinge symbols in error.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

namespace zel {

namespace {

// A missing colour or a group that cannot be found counts as not held, so get_link_color simply
// moves on to its next case.
bool turning_door_group_holds(const char* key, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> group = cached_color_group(key);
    return group && group->contains_color(color);
}

} // namespace

// The policy names the colour it would accept for this one, and the wish passes only when that is
// the very same object. The reference is never replaced, so a colour the policy would swap is
// refused. Without a policy every colour passes.
bool turning_door::adapt_color(refcount_ptr<object_color>& color)
{
    const turning_door_info* policy = get_turning_door_info();
    if (!policy) {
        return true;
    }
    return policy->get_allowed_color(color, this).get() == color.get();
}

void turning_door::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    const turning_door_info* policy = get_turning_door_info();
    // Thickness follows the new colour here, so only z of the reference size is replaced; width
    // and height stay as they were.
    if (policy && policy->has_color_dependent_thickness()) {
        vector3<int> reference = m_reference_size;
        reference.z = policy->get_thickness(new_color);
        set_reference_size(reference);
    }
    // A real change of colour drops the stripes. While the door is read from XML they stay, or
    // loading the colour would wipe a stored flag.
    if (new_color.get() != old_color.get() && !is_reading_from_xml()) {
        set_front_stripes(false);
    }
    // Needed even after set_front_stripes, which is skipped on loading and when the same colour is
    // set again.
    m_front_board.apply_color(new_color, texture_rotated(), has_front_stripes());
    // The back follows last. The policy gets both the old and the new colour, and a null answer
    // leaves the door without a back colour.
    if (policy) {
        set_back_color(policy->get_supplementary_color(old_color, new_color, this));
    }
    set_need_prim_update();
}

void turning_door::apply_back_color()
{
    m_back_board.apply_color(m_back_color, texture_rotated(), false);
    apply_color_to_primitive(&m_back_color_marker, m_back_color, texture_rotated());
}

// Null is a valid value: it removes the back, and recalc_primitives then gives the front board the
// full depth. Hinge positions are calculated first because the rebuild draws the hinge symbols
// from them.
void turning_door::set_back_color(const refcount_ptr<object_color>& color)
{
    m_back_color = color;
    if (m_back_color) {
        apply_back_color();
    }
    calc_hinge_positions();
    recalc_primitives();
}

// What was hit decides the target. The marker, the back board or one of its parts takes only
// colours of the supplementary panel group; others, null included, are refused with a beep and do
// not fall through to the front. A drop elsewhere, or without a primitive, colours the door
// itself.
bool turning_door::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                             primitives::basic_object* primitive)
{
    if (primitive && (primitive == &m_back_color_marker || m_back_board.contains(primitive) ||
                      primitive == &m_back_board)) {
        const refcount_ptr<color_group> panels = find_color_group("SUPPLEMENTARY_PANELS_TURNING_DOORS");
        if (panels && color && panels->contains_color(color)) {
            set_back_color(color);
            return true;
        }
        beep_refused_placing();
        return false;
    }
    return object::set_color(color);
}

bool turning_door::has_front_stripes() const
{
    return get_flag(FLAG_FRONT_STRIPES);
}

void turning_door::set_front_stripes(bool value)
{
    if (value) {
        set_flag(FLAG_FRONT_STRIPES);
    } else {
        remove_flag(FLAG_FRONT_STRIPES);
    }
    // The flag has to be changed before this, since the board is coloured by what
    // has_front_stripes returns now. A door without a colour keeps just the flag.
    if (const refcount_ptr<object_color> color = get_color()) {
        m_front_board.apply_color(color, texture_rotated(), has_front_stripes());
    }
    check_grip_grooves();
    set_need_prim_update();
}

void turning_door::set_has_alu_frame(bool value)
{
    m_has_alu_frame = value;
    if (const refcount_ptr<object_color> color = get_color()) {
        object::set_color(color);
    }
    // Switching the frame on or off also resets the panel style: style 0 clears the section lines
    // and the bordered flag, so the plain front board is shown.
    set_door_style(0);
    recalc_primitives();
}

refcount_ptr<object_color> turning_door::get_profile_color() const
{
    return m_profile_color.empty() ? refcount_ptr<object_color>() : find_color(m_profile_color);
}

// Just the id is kept, and get_profile_color looks the colour up again by it; the brush of the
// frame is set here at once.
void turning_door::set_profile_color(const refcount_ptr<object_color>& color)
{
    if (color) {
        m_profile_color = color->get_id();
        m_alu_profile.set_brush(graphics::brush(color->get_draw_color()));
    } else {
        m_profile_color.clear();
    }
    set_need_prim_update();
}

// The order is the precedence: an aluminium frame decides before the door's colour is looked at,
// then the white group is asked before the brown one, and the default is left for the rest.
refcount_ptr<object_color> turning_door::get_link_color() const
{
    if (m_has_alu_frame) {
        return get_default_color("STD_LINK_DOOR_ALU_FRAME");
    }
    if (turning_door_group_holds("TURNING_DOOR_LINK_COLOR_WHITE", get_color())) {
        return get_default_color("STD_TURNDOOR_LINK_WHITE");
    }
    if (turning_door_group_holds("TURNING_DOOR_LINK_COLOR_BROWN", get_color())) {
        return get_default_color("STD_TURNDOOR_LINK_BROWN");
    }
    return get_default_color("DEFAULT_TURNDOOR_LINK");
}

graphics::brush turning_door::get_back_brush() const
{
    if (const refcount_ptr<object_color> color = get_color()) {
        return graphics::brush(color->get_draw_color());
    }
    return graphics::brush(graphics::color(255, 255, 255));
}

void turning_door::do_set_error_state(int state)
{
    interior_object::do_set_error_state(state);
    // State 0 must not paint the symbols red; do_reset_error_state is what gives them their normal
    // pen back.
    if (state == 0) {
        return;
    }
    const graphics::pen red(graphics::color(255, 0, 0), 2);
    for (int i = 0; i < 5; ++i) {
        for (primitives::line& l : m_hinge_symbols[static_cast<std::size_t>(i)]) {
            l.set_pen(red);
        }
    }
}

void turning_door::do_reset_error_state()
{
    interior_object::do_reset_error_state();
    // The normal pen is derived anew from the door's present colour rather than remembered from
    // before the error; without a colour it is black.
    const graphics::pen normal =
        get_color() ? get_normal_pen(get_back_brush()) : graphics::pen(graphics::color(0, 0, 0));
    for (int i = 0; i < 5; ++i) {
        for (primitives::line& l : m_hinge_symbols[static_cast<std::size_t>(i)]) {
            l.set_pen(normal);
        }
    }
}

} // namespace zel
