// The Torva wall-panel system's fittings. The section box stands on a Torva
// shelf against the wall panel (z 0), as deep as the module, at one of its
// two depths, with no clearance to the shelf above; its type id follows its
// variant; the Torva module checks that it stands on a shelf. The pants
// drawer rack hangs under a Torva shelf over its whole width and depth,
// between two side boards and a back board of its own.
#pragma once

#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/fittings/fittings.h"
#include "graphics/primitives/box.h"

#include <string>

namespace zel {

class torva_section_box : public section_box
{
public:
    static constexpr int depth_choices[] = {5320, 5600};

    // Depth 5320.
    explicit torva_section_box(translation_repository* repository);

    // Reading stores the colour without on_set_color: it is applied here.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_section_box, section_box>(*this, v, go_up);
    }
    // Variant 1 "qrv_torva_section_box_horizontal_2high", 2
    // "qrv_torva_section_box_vertical", any other "qrv_torva_section_box".
    std::string class_id() const override;
    // The section box's text, and "; " and "ODN_BETWEEN_SHELVES" between two shelves.
    std::string get_display_name() const override;
    // The section box's rule, then against the panel: z 0.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The section box's rule, then as deep as the walled module it is placed in.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    int get_clearance() const override { return 0; }

    // The depth := one of the two choices (another is refused: false); the
    // size handling runs as for any new size.
    bool change_depth(int depth);
};

class torva_pants_drawer_rack : public pants_drawer_rack
{
public:
    // 6840 high (its front height), 5600 deep.
    explicit torva_pants_drawer_rack(translation_repository* repository);

    object* do_clone() const override;
    // The rack, then its three boards.
    void do_publish(unsigned flags) override;
    // The rack, then the boards in the colour of the rack's parent (its own without one).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_pants_drawer_rack, pants_drawer_rack>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_PANTS_RACK_TORVA (n ODN_PANTS)", onlaying with its overlap or
    // inlaying, and the grain when there is one.
    std::string get_display_name() const override;
    // Under a Torva shelf the shelf's collision parent.
    object* get_collision_parent() override;
    // Only under a shelf: its top at the shelf's underside, and refused
    // where its bottom would reach below the shelf's parent.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Under a shelf: the shelf's width and depth, its own height.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Hung under a shelf it is where it belongs, as in a module.
    bool stands_in_holder() const override;
    // The body sits 220 in from each side, between the boards.
    int get_body_side_inset() const override { return 220; }
    // No guider lengths: a depth below 5600 stays (false), any other becomes 5600 (true).
    bool snap_depth(int& depth) const override;

    const primitives::box& get_left_board() const { return m_left_board; }
    const primitives::box& get_right_board() const { return m_right_board; }
    const primitives::box& get_back_board() const { return m_back_board; }

private:
    primitives::box m_left_board;
    primitives::box m_right_board;
    primitives::box m_back_board;
};

} // namespace zel
