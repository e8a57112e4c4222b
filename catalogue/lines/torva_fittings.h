// The Torva wall-panel system's section box: it stands on a Torva shelf
// against the wall panel (z 0), as deep as the module, at one of its two
// depths, with no clearance to the shelf above; its type id follows its
// variant. The Torva module checks that it stands on a shelf.
#pragma once

#include "catalogue/fittings/fittings.h"

#include <string>

namespace zel {

class torva_section_box : public section_box
{
public:
    static constexpr int depth_choices[] = {5320, 5600};

    // Depth 5320.
    explicit torva_section_box(translation_repository* repository);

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

} // namespace zel
