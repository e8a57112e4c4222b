// zel::doors::selvi_grip_round: the round grip of the Selvi line, a flat ring
// 80 wide and 30 deep (inner radius 120) around a disc 5 deep, centred in its
// 400 x 400 outline and set into the front face of a door. Its bottom stands
// min(9580, door height - 1520) high (1840 below the lower top of a sloped
// door), its outer edge 280 from the nearer vertical door edge; it always
// takes the front face. Its door refits it after every change of size
// (readapt_placement). Defined in catalogue/doors/styles/selvi/selvi_grip.cpp.
#pragma once

#include "catalogue/doors/hardware/base_grip.h"

namespace zel::doors {

class selvi_grip_round : public base_grip
{
public:
    // 400 x 400 x 30, in the default profile colour.
    explicit selvi_grip_round(translation_repository* repository);

    // ---- Overrides, in slot order ----

    // A colour of "PROF_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Ring and disc take the new colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The ring, then the disc.
    void do_publish(unsigned flags) override;
    // Ring and disc in the colour (a design read sets it without a change).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_DOORGRIP_ROUND", ", " and the side text.
    std::string get_display_name() const override;
    // A grip over a divider of the front face shows "ERR_GRIP_SEGMENTATION"
    // and is marked for deletion; otherwise only the error state is reset.
    void calc_env_dependencies() override;
    // On any door's front face (see above); refused for another reference,
    // over a divider of the front face and where the door refuses the front.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The grip's own size.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Placed again on its parent door: the position the rule gives is taken
    // even when the rule refuses; true and nothing without a door parent.
    bool readapt_placement() override;

    const primitives::path_extrusion& get_ring() const { return m_ring; }
    const primitives::path_extrusion& get_disc() const { return m_disc; }

private:
    primitives::path_extrusion m_ring;
    primitives::path_extrusion m_disc;
};

} // namespace zel::doors
