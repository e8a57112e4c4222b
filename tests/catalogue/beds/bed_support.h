// The design of the bed tests: the room of four walls 4000 x 3000 mm, 2500 mm
// high, the five bed lines' policies, the beds' default colour, and beds
// placed through the placing protocol (a place box that stands for the bed,
// moved to a point while it follows the mouse, then sized), as the placing
// tool places them.
#pragma once

#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/beds/bed_lines.h"
#include "catalogue/lines/beds/bed_lines_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace bed_test_support {

class bed_design : public interior_test_support::placing_test
{
public:
    void SetUp() override
    {
        placing_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<tovan_info>,
                                 make_interior_policy<kestrin_info>, make_interior_policy<ulmora_info>,
                                 make_interior_policy<fenn_info>, make_interior_policy<mirel_info>});
        test_colours::in_groups(white, {"RUNDVIK38_INTERIOR_ALL"});
        test_colours::in_groups(oak, {"RUNDVIK38_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_BED", white);
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        placing_test::TearDown();
        free_interior_policies();
    }

    // The bed placed as the tool places it: the box follows the mouse to the
    // point (step 0), then the size is asked (step 1; none for no size); the
    // bed is added to the design and placed at the box. Answers the bed.
    template <class T> T* place_bed(const vector3<int>& point, const std::optional<vector3<int>>& size)
    {
        return place_as_the_tool(std::make_unique<T>(nullptr), point, size);
    }
};

} // namespace bed_test_support
