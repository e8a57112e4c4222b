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
#include "catalogue/policies/bed_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace bed_test_support {

class bed_design : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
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
        while (!boxes.empty()) {
            drop_box(boxes.back());
        }
        interior_test::TearDown();
        free_interior_policies();
    }

    // A place box in the design standing for the bed (which is not in it).
    zel::placebox* box_for(zel::sized_object& bed)
    {
        auto* box = new zel::placebox(nullptr);
        box->set_master(&bed);
        space->add_object(box);
        boxes.push_back(box);
        return box;
    }
    void drop_box(zel::placebox* box)
    {
        boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
        box->set_master(nullptr);
        delete space->remove_object(box);
    }

    // The bed placed as the tool places it: the box follows the mouse to the
    // point (step 0), then the size is asked (step 1; none for no size); the
    // bed is added to the design and placed at the box. Answers the bed.
    template <class T> T* place_bed(const vector3<int>& point, const std::optional<vector3<int>>& size)
    {
        auto bed = std::make_unique<T>(nullptr);
        zel::placebox* box = box_for(*bed);
        bed->set_placement_step(0);
        box->set_position(point);
        box->set_size(vector3<int>(0, 0, 0));
        if (size) {
            bed->set_placement_step(1);
            box->set_size(*size);
        }
        last_box_error = box->get_error_state();
        const vector3<int> at = box->get_position();
        const vector3<int> extent = box->get_size();
        const double rotation = box->get_rotation();
        drop_box(box);
        T* b = bed.release();
        space->add_object(b);
        b->set_rotation(rotation);
        b->place(at, extent);
        return b;
    }

    int last_box_error = 0;
    std::vector<zel::placebox*> boxes;
};

} // namespace bed_test_support
