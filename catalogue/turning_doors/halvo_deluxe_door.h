// zel::turning_door_halvo_deluxe: the turning door of the Halvo Deluxe line,
// a panel 8 mm thick in an aluminium frame of its own profile, always on two
// sprung hinges and always with the line's own grip. It stands from the
// line's base height to the door top level of its module and is refused in
// an interior whose drawers sit in drawer sub-modules.
#pragma once

#include "catalogue/turning_doors/turning_door.h"

namespace zel {

class turning_door_halvo_deluxe : public turning_door
{
public:
    // Door variant 2, the Halvo Deluxe profile and its profile colour.
    explicit turning_door_halvo_deluxe(translation_repository* repository);
    turning_door_halvo_deluxe(const turning_door_halvo_deluxe& other);

    object* do_clone() const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The line's name, the side, the overlaps and the sprung hinges: no
    // frame word.
    std::string display_name_with_side(const std::string& side) const override;
    // Always empty.
    std::string get_extra_text() const override;
    // Only the Halvo Deluxe grip.
    bool accept_object(object* o) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void rebuild_grips() override;
    // Two, at 66 mm from the bottom and from the top.
    int get_number_of_hinges() const override;
    bool needs_extra_hinge() const override;
    void calc_hinge_positions() override;
    std::vector<std::pair<int, int>> get_hinge_bands_for(const interior_info* line, const carcass_module* module,
                                                         const vector3<int>& ref_pos,
                                                         const vector3<int>& ref_size) const override;
    // The profile colour's brush (white without one).
    graphics::brush get_back_brush() const override;
};

} // namespace zel
