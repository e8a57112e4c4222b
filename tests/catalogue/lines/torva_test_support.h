// The Torva tests' fixture: the Torva and Pellam policies, the colours the
// line's defaults name, the room's four walls, and a run placed against the
// back wall as the frame places it.
#pragma once

#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_policies.h"

#include <vector>

namespace torva_test_support {

using zel::torva_interior;

// Gives each test a walled room, the interior policies and the default colours a run needs, on top
// of the base fixture. SetUp starts with the base, because space, white and alu are used here but
// not created here, then builds the policies, files the colours in their groups and names the
// defaults. placed_run takes a new run through module width, position and place() in that order,
// and levels_of reads the resulting shelf heights back.
class torva_test : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<torva22_info>,
                                 make_interior_policy<torva38_info>, make_interior_policy<pellam_commode_info>});
        torva22 = find_interior_info("torva_22");
        // A fatal failure here ends SetUp at once and GoogleTest skips the test body, so no test
        // meets a null torva22; TearDown still runs.
        ASSERT_NE(torva22, nullptr);
        std_white = test_colours::in_groups(interior_test_support::make_color("COL_STD_WHITE"), {"TORVA_LACQUERED_COLORS"});
        black = test_colours::in_groups(interior_test_support::make_color("COL_BLACK"), {"TORVA_LACQUERED_COLORS"});
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE", "RUNDVIK_INTERIOR_ALL", "MELAMINE_12MM"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        zel::add_default_color("DEFAULT_TORVA_MOUNTING_BRACKET", std_white);
        zel::add_default_color("DEFAULT_LACQUERED", std_white);
        zel::add_default_color("STD_ALU", alu);
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        interior_test::TearDown();
        free_interior_policies();
    }

    // A run against the back wall W1 (z = 0), placed as the frame places it.
    torva_interior* placed_run(int width, int x = 1000, int module_width = 7000)
    {
        auto* run = add(new torva_interior(nullptr));
        zel::module_info info = run->get_module_info();
        // The module width is set before place(), so that placing already works with it.
        info.set_width(module_width);
        run->set_module_info(info);
        const vector3<int> at(x, 0, 0);
        run->set_position(at);
        EXPECT_EQ(run->place(at, {width, 24000, 5600}), run);
        return run;
    }

    static std::vector<int> levels_of(const zel::object* m)
    {
        std::vector<int> levels;
        // The levels come in the order the shelves are found, not sorted by height.
        for (const auto* s : zel::find_descendants_const<zel::torva_shelf>(m)) {
            levels.push_back(s->get_position().y);
        }
        return levels;
    }

    const interior_info* torva22 = nullptr;
    refcount_ptr<zel::object_color> std_white, black;
};

} // namespace torva_test_support
