// The side-position and corner-module models over walled interiors of a test
// line in a room: a side between two modules keeps the span of the two, an
// outer side moves the interior's end while the other end stays, a placement
// outside the room is a conflict; a corner module's arm takes its length from
// the module beside it, its values are clamped to their limits, and the same
// height applied again changes nothing.
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"

#include "catalogue/editing/side_corner_models.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/menus/delete_commands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qrvtest {
namespace catalogue_editing_side_corner_models_test {

using line_run::line_corner;
using line_run::line_interior;
using line_run::t;
using line_run::widths_of;

struct side_and_corner : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        line.standard_widths = {4430, 5000, 6000};
        line.min_width = 3000;
        line.max_width = 9000;
        line.min_height = 10000;
        // Corner arms long enough for the corner's own depths.
        line.corner_width_type0 = 8000;
        line.corner_width_type1 = 7500;
    }
    line_interior* place_run(const vector3<int>& at, int modules, int width = 5000)
    {
        auto* r = add(new line_interior);
        r->set_interior_info(&line);
        zel::module_info record;
        record.set_width(width);
        r->set_module_info(record);
        EXPECT_NE(r->place(at, {modules * (width + t) + t, 23000, 6000}), nullptr);
        return r;
    }
    // A run of four modules of 4430 along the first wall and a leg of two of
    // 8000 along the second one, joined by a corner module at the run's
    // right end.
    zel::corner_module* corner_between_runs()
    {
        run = place_run({0, 0, 0}, 4, 4430);
        leg = place_run({0, 0, 25000}, 2, 8000);
        leg->set_rotation(-90.0);
        leg->set_position(vector3<int>(run->get_width(), 0, 0));
        auto* corner = new line_corner;
        corner->set_interior_info(&line);
        zel::walled_interior* first = nullptr;
        zel::walled_interior* second = nullptr;
        EXPECT_TRUE(zel::walled_interior::find_corner_pair(leg, run, first, second));
        zel::join_at_corner(first, second, corner);
        space->calc_env_dependencies();
        return corner;
    }
    // The world x of the interior's right end.
    static double right_end(const zel::walled_interior& r)
    {
        return r.local_to_world(vector3<double>(r.get_width(), 0, 0)).x;
    }
    line_interior* run = nullptr;
    line_interior* leg = nullptr;
};

TEST_F(side_and_corner, ASideBetweenTwoModulesIsClampedToItsRangeAndTheRightModuleTakesTheRestOfTheSpan)
{
    run = place_run({5000, 0, 0}, 3);
    zel::module_side* side = run->get_sides()[1];
    zel::edit_module_side_pos model(side);
    EXPECT_EQ(model.get_item_name(), "UIFS_PART");
    EXPECT_EQ(model.get_span(), 5000 + t + 5000);
    // 9000 on the left would leave the right module below its 3000.
    EXPECT_EQ(model.get_left_range().lower, 3000);
    EXPECT_EQ(model.get_left_range().upper, 7000);
    EXPECT_EQ(model.get_right_range().upper, 7000);
    const vector3<int> at = run->get_position();
    const int width = run->get_width();

    model.set_left_width(8000);

    EXPECT_EQ(widths_of(*run), (std::vector<int>{7000, 3000, 5000}));
    EXPECT_EQ(side->get_position().x, run->get_modules()[0]->get_position().x + 7000);
    EXPECT_EQ(run->get_position(), at);
    EXPECT_EQ(run->get_width(), width);
    EXPECT_FALSE(model.has_conflict());

    model.set_right_width(4000);
    EXPECT_EQ(widths_of(*run), (std::vector<int>{6000, 4000, 5000}));
}

TEST_F(side_and_corner, AnOuterSideMovesTheInteriorsLeftEndWhileItsRightEndStays)
{
    run = place_run({5000, 0, 0}, 3);
    zel::module_side* side = run->get_sides()[0];
    ASSERT_EQ(side->get_left_module(), nullptr);
    zel::edit_module_side_pos model(side);
    const double end = right_end(*run);
    const int width = run->get_width();

    model.set_left_width(4000); // no module on the left: nothing
    EXPECT_EQ(run->get_width(), width);

    model.set_right_width(6000);

    EXPECT_EQ(widths_of(*run), (std::vector<int>{6000, 5000, 5000}));
    EXPECT_EQ(run->get_width(), width + 1000);
    EXPECT_EQ(run->get_position().x, 4000);
    EXPECT_DOUBLE_EQ(right_end(*run), end);
    EXPECT_FALSE(model.has_conflict());
    EXPECT_EQ(side->get_error_state() & 2, 0);
}

TEST_F(side_and_corner, AnOuterSideMovedOutOfTheRoomIsAConflictAndStillApplied)
{
    run = place_run({1000, 0, 0}, 3);
    zel::module_side* side = run->get_sides()[0];
    zel::edit_module_side_pos model(side);

    model.set_right_width(8000); // the left end 2000 beyond the wall

    EXPECT_EQ(run->get_modules()[0]->get_width(), 8000);
    EXPECT_TRUE(model.has_conflict());
    EXPECT_NE(side->get_error_state() & 2, 0);

    model.set_right_width(5000); // back inside
    EXPECT_FALSE(model.has_conflict());
    EXPECT_EQ(side->get_error_state() & 2, 0);
}

TEST_F(side_and_corner, TheModulesBesideTheSideAreItsHighlightedObjects)
{
    run = place_run({5000, 0, 0}, 3);
    zel::edit_module_side_pos model(run->get_sides()[1]);
    model.highlight_right();
    EXPECT_TRUE(run->get_modules()[0]->extra_primitives.empty());
    EXPECT_EQ(run->get_modules()[1]->extra_primitives.size(), 1u);
    model.highlight_left();
    EXPECT_EQ(run->get_modules()[0]->extra_primitives.size(), 1u);
    EXPECT_TRUE(run->get_modules()[1]->extra_primitives.empty());
}

TEST_F(side_and_corner, ACornersArmChangesTheModuleBesideItByTheOppositeAmountAndTheInteriorStays)
{
    zel::corner_module* corner = corner_between_runs();
    ASSERT_EQ(run->get_right_corner(), corner);
    zel::module* neighbour = run->get_modules().back();
    ASSERT_EQ(corner->get_left_module(), neighbour);
    zel::edit_corner_module model(corner);
    const int arm = corner->get_depth();
    const int lower = model.get_lower(zel::edit_corner_module::left_width);
    const int upper = model.get_upper(zel::edit_corner_module::left_width);
    ASSERT_LE(lower, upper);
    const int change = arm - 500 >= lower ? -500 : 500;
    ASSERT_LE(arm + change, upper);
    const int width = neighbour->get_width();
    const vector3<int> at = run->get_position();
    const double end = right_end(*run);

    model.set_dimension(zel::edit_corner_module::left_width, arm + change);

    EXPECT_EQ(corner->get_depth(), arm + change);
    EXPECT_EQ(neighbour->get_width(), width - change);
    EXPECT_EQ(run->get_position(), at);
    EXPECT_DOUBLE_EQ(right_end(*run), end - change);
}

// The other arm: the leg's first module takes the change, the leg's near end
// moves with the arm and its far end stays.
TEST_F(side_and_corner, ACornersRightArmChangesTheLegsFirstModuleAndMovesTheLegsNearEndOnly)
{
    zel::corner_module* corner = corner_between_runs();
    zel::module* neighbour = leg->get_modules().front();
    ASSERT_EQ(corner->get_right_module(), neighbour);
    zel::edit_corner_module model(corner);
    const int arm = corner->get_width();
    const int lower = model.get_lower(zel::edit_corner_module::right_width);
    const int upper = model.get_upper(zel::edit_corner_module::right_width);
    ASSERT_LE(lower, upper);
    const int change = arm - 500 >= lower ? -500 : 500;
    ASSERT_LE(arm + change, upper);
    const int width = neighbour->get_width();
    const vector3<double> far_end = leg->local_to_world(vector3<double>(leg->get_width(), 0, 0));
    const vector3<double> near_end = leg->local_to_world(vector3<double>(0, 0, 0));

    model.set_dimension(zel::edit_corner_module::right_width, arm + change);

    EXPECT_EQ(corner->get_width(), arm + change);
    EXPECT_EQ(neighbour->get_width(), width - change);
    const vector3<double> far_after = leg->local_to_world(vector3<double>(leg->get_width(), 0, 0));
    EXPECT_NEAR(far_after.x, far_end.x, 0.5);
    EXPECT_NEAR(far_after.z, far_end.z, 0.5);
    const vector3<double> near_after = leg->local_to_world(vector3<double>(0, 0, 0));
    EXPECT_NEAR(std::abs(near_after.z - near_end.z) + std::abs(near_after.x - near_end.x), std::abs(change), 0.5);
    EXPECT_FALSE(model.has_conflict());
}

// With the run on its left deleted, the corner stands against a side of its
// own: a longer left arm moves that side's interior instead of a module.
TEST_F(side_and_corner, ACornersLeftArmWithoutANeighbourMovesTheInteriorOfItsSide)
{
    zel::corner_module* corner = corner_between_runs();
    zel::menus::cm_delete_by_visitor(nullptr, run);
    run = nullptr;
    ASSERT_EQ(corner->get_left_module(), nullptr);
    zel::module_side* side = corner->get_left_side();
    ASSERT_NE(side, nullptr);
    auto* kept = dynamic_cast<zel::walled_interior*>(side->get_parent());
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->get_modules().empty());
    zel::edit_corner_module model(corner);
    const int arm = corner->get_depth();
    const int lower = model.get_lower(zel::edit_corner_module::left_width);
    const int upper = model.get_upper(zel::edit_corner_module::left_width);
    ASSERT_LE(lower, upper);
    const int change = arm + 500 <= upper ? 500 : -500;
    ASSERT_GE(arm + change, lower);
    const vector3<double> at = kept->local_to_world(vector3<double>(0, 0, 0));

    model.set_dimension(zel::edit_corner_module::left_width, arm + change);

    EXPECT_EQ(corner->get_depth(), arm + change);
    const vector3<double> moved = kept->local_to_world(vector3<double>(0, 0, 0));
    EXPECT_NEAR(std::abs(moved.x - at.x) + std::abs(moved.z - at.z), std::abs(change), 0.5);
}

TEST_F(side_and_corner, ACornersValuesAreClampedToTheirLimits)
{
    zel::corner_module* corner = corner_between_runs();
    zel::edit_corner_module model(corner);
    using zel::edit_corner_module;

    model.set_dimension(edit_corner_module::left_width, 100000);
    EXPECT_EQ(corner->get_depth(), model.get_upper(edit_corner_module::left_width));
    EXPECT_LE(corner->get_depth(), line.corner_width_type1); // type 0: the left arm's bound

    // No taller than the taller interior beside it.
    model.set_dimension(edit_corner_module::height, 100000);
    EXPECT_EQ(model.get_upper(edit_corner_module::height), 23000);
    EXPECT_EQ(corner->get_height(), 23000);
    model.set_dimension(edit_corner_module::height, 0);
    EXPECT_EQ(corner->get_height(), line.min_height);
}

struct other_code
{
    const char* name;
    int code;
};

class a_code_without_a_dimension : public side_and_corner, public ::testing::WithParamInterface<other_code>
{
};

TEST_P(a_code_without_a_dimension, ChangesNothing)
{
    zel::corner_module* corner = corner_between_runs();
    zel::edit_corner_module model(corner);
    const vector3<int> size = corner->get_size();
    const std::vector<int> widths = widths_of(*run);
    model.set_dimension(GetParam().code, 5000);
    EXPECT_EQ(model.get_lower(GetParam().code), 0);
    EXPECT_EQ(model.get_upper(GetParam().code), 0);
    EXPECT_EQ(corner->get_size(), size);
    EXPECT_EQ(widths_of(*run), widths);
}

INSTANTIATE_TEST_SUITE_P(codes, a_code_without_a_dimension,
                         ::testing::Values(other_code{"three", 3}, other_code{"five", 5}, other_code{"seven", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

class a_corner_height_applied_again : public side_and_corner, public ::testing::WithParamInterface<bool>
{
};

// A line that counts the floor clearance into module heights, and one that
// does not.
TEST_P(a_corner_height_applied_again, ChangesNothing)
{
    line.heights_include_allowance = GetParam();
    line.height_allowance = 500;
    zel::corner_module* corner = corner_between_runs();
    // Standing on the clearance, as the modules of such a line do.
    vector3<int> at = corner->get_position();
    at.y = line.height_allowance;
    corner->set_position(at);
    zel::edit_corner_module model(corner);
    model.set_dimension(zel::edit_corner_module::height, 20000);
    const int h = corner->get_height();
    EXPECT_EQ(model.get_height(), 20000);
    model.set_dimension(zel::edit_corner_module::height, model.get_height());
    model.set_dimension(zel::edit_corner_module::height, model.get_height());
    EXPECT_EQ(corner->get_height(), h);
}

INSTANTIATE_TEST_SUITE_P(lines, a_corner_height_applied_again, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "clearance_counted" : "clearance_apart"; });

} // namespace catalogue_editing_side_corner_models_test
} // namespace qrvtest
