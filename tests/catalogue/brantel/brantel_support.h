// The design of the Brantel tests: a room of four walls 4000 x 3000 mm,
// 2500 mm high, the Brantel line's policy with its default colour, and
// elements hung on the walls through the placing protocol (a place box that
// stands for the element, positioned and then sized), as the hanging-element
// tool hangs them.
#pragma once

#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brantel_test_support {

class brantel_design : public interior_test_support::placing_test
{
public:
    void SetUp() override
    {
        placing_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<brantel_info>});
        brantel = find_interior_info("brantel");
        ASSERT_NE(brantel, nullptr);
        glass = test_colours::grouped_colour("GLASS", {"GLASS_ALL", "RUNDVIK_INTERIOR_ALL"});
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL", "MELAMINE_ALL"});
        test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        // The place boxes are helpers the design does not own: those still
        // in it go here, before the Brantel statics.
        drop_boxes();
        zel::release_brantel_statics();
        placing_test::TearDown();
        free_interior_policies();
    }

    // The element hung as the tool hangs it: the box follows the mouse to
    // the point (step 0), then the size is asked (step 1; no step 1 for no
    // size); the element is added to the design and placed at the box.
    // Answers the element.
    template <class T>
    T* hang(const vector3<int>& point, const std::optional<vector3<int>>& size, int depth = 5000)
    {
        auto element = std::make_unique<T>(nullptr);
        element->set_depth(depth);
        return place_as_the_tool(std::move(element), point, size);
    }

    const interior_info* brantel = nullptr;
    refcount_ptr<zel::object_color> glass;
};

} // namespace brantel_test_support
