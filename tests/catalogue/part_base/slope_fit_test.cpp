// Slope fitting over rooms with sloped walls: the records, heights and the
// remaining box of an object standing before the sloped wall W1 (which cuts
// its back), for slopes that miss, cut part of, pass over or come down below
// the box, with and without the extended reach of a clearance board, on the
// back, left and right sides; a box wholly under two slopes; the fitted
// position in a parent's frame; two walls cutting one side.
#include "../room_walls.h"
#include "catalogue/part_base/slope_record.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <memory>

namespace tests_catalogue_part_base_slope_fit_test {

using zel::slope_fit;
using zel::slope_record;

class standing_box : public zel::sized_object
{
public:
    standing_box() : sized_object(nullptr) { set_id("box"); }
    zel::object* do_clone() const override { return new standing_box(*this); }
    std::string class_id() const override { return "test_box"; }
};

struct fit_case
{
    const char* name;
    int slope_start; // W1's slope (start height, depth); depth 0: none
    int slope_depth;
    double rotation;
    vector3<int> position;
    vector3<int> size;
    int thickness;
    bool flags;
    // The back record, the heights and the remaining box.
    int height, depth, rest;
    int uncut, fitted;
    vector3<int> fitted_size;
    vector3<int> fitted_position;
    // The wall that carries the slope and the record it cuts.
    const char* wall = "W1";
    int side = 5;
};

class SlopeFit : public ::testing::Test
{
protected:
    slope_fit fit(zel::object_space& space, const vector3<int>& position, const vector3<int>& size,
                  double rotation = 0, int thickness = 0, bool flags = false)
    {
        auto* box = new standing_box;
        space.add_object(box);
        box->set_position(position);
        box->set_size(size);
        box->set_rotation(rotation);
        slope_fit result;
        result.set_flags(flags, flags);
        result.fit_object(box, nullptr, &space, thickness);
        return result;
    }
};

TEST_F(SlopeFit, TheRecordAndTheRemainingBoxFollowTheSlopeOfTheWallTheySideFaces)
{
    const fit_case cases[] = {
        {"no slope", 0, 0, 0, {10000, 0, 0}, {6000, 20000, 5000}, 0, false,
         0, 0, 20000, 20000, 20000, {6000, 20000, 5000}, {10000, 0, 0}},
        {"rise 0", 25000, 10000, 0, {10000, 0, 0}, {6000, 20000, 5000}, 0, false,
         0, 0, 20000, 20000, 20000, {6000, 20000, 5000}, {10000, 0, 0}},
        {"wall at 45 degrees", 15000, 10000, 45, {10000, 0, 2000}, {6000, 20000, 5000}, 0, false,
         0, 0, 20000, 20000, 20000, {6000, 20000, 5000}, {10000, 0, 2000}},
        {"top meets the slope's start", 15000, 10000, 0, {10000, 0, 0}, {6000, 15000, 5000}, 0, false,
         0, 0, 15000, 15000, 15000, {6000, 15000, 5000}, {10000, 0, 0}},
        {"partial cut", 15000, 10000, 0, {10000, 0, 0}, {6000, 20000, 8000}, 0, false,
         5000, 5000, 20000, 20000, 15000, {6000, 20000, 8000}, {10000, 0, 0}},
        {"slope over the whole box", 15000, 10000, 0, {10000, 0, 0}, {6000, 20000, 3000}, 0, false,
         3000, 3000, 18000, 18000, 15000, {6000, 18000, 3000}, {10000, 0, 0}},
        // The slope comes down 5000 below the raised box's bottom at the wall:
        // the box loses 5000 at its back and nothing of it keeps a height
        // under the deepest cut.
        {"full cut shifts the box", 5000, 20000, 0, {10000, 10000, 0}, {6000, 3000, 10000}, 0, false,
         8000, 8000, 3000, 3000, 0, {6000, 3000, 5000}, {10000, 10000, 5000}},
        {"beyond the reach", 15000, 10000, 0, {10000, 0, 11000}, {6000, 25000, 4000}, 2000, false,
         0, 0, 25000, 25000, 25000, {6000, 25000, 4000}, {10000, 0, 11000}},
        // 2000 x sin 45 = 1414 more reach; the clearance 2000 / cos 45 lowers the slope.
        {"beyond the reach, both flags", 15000, 10000, 0, {10000, 0, 11000}, {6000, 25000, 4000}, 2000, true,
         1828, 1828, 25000, 25000, 23172, {6000, 25000, 4000}, {10000, 0, 11000}},
        // The left wall W4 cuts the left side: the box loses 5000 on its left
        // and its origin moves right by as much.
        {"full cut on the left shifts the box in x", 5000, 20000, 0, {0, 10000, 10000}, {10000, 3000, 6000}, 0, false,
         8000, 8000, 3000, 3000, 0, {5000, 3000, 6000}, {5000, 10000, 10000}, "W4", 0},
        {"partial cut on the right", 15000, 10000, 0, {32000, 0, 10000}, {8000, 20000, 6000}, 0, false,
         5000, 5000, 20000, 20000, 15000, {8000, 20000, 6000}, {32000, 0, 10000}, "W2", 1},
    };
    for (const fit_case& c : cases) {
        zel::object_space space(nullptr);
        catalogue_rooms::add_room_walls(space);
        if (c.slope_depth != 0) {
            space.get_wall(c.wall)->set_slope(c.slope_start, c.slope_depth);
        }
        const slope_fit f = fit(space, c.position, c.size, c.rotation, c.thickness, c.flags);
        const slope_record& cut = f.get_record(c.side);
        EXPECT_EQ(cut.height, c.height) << c.name;
        EXPECT_EQ(cut.depth, c.depth) << c.name;
        EXPECT_EQ(cut.rest_height, c.rest) << c.name;
        EXPECT_EQ(f.get_uncut_height(), c.uncut) << c.name;
        EXPECT_EQ(f.get_fitted_height(), c.fitted) << c.name;
        EXPECT_EQ(f.get_fitted_size(), c.fitted_size) << c.name;
        EXPECT_EQ(f.get_fitted_position(), c.fitted_position) << c.name;
        for (const int side : {0, 1, 4, 5}) {
            if (side != c.side) {
                EXPECT_FALSE(zel::slope_record_has_slope(f.get_record(side))) << c.name << " side " << side;
            }
        }
    }
}

// Slopes on both long walls of a room 1000 mm deep meet below a box raised
// above them: the two full cuts take more than its depth, and the cut height
// more than its height.
TEST_F(SlopeFit, ABoxWhollyUnderTheSlopesKeepsNoNegativeSize)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space, 40000, 10000);
    space.get_wall("W1")->set_slope(5000, 10000);
    space.get_wall("W3")->set_slope(5000, 10000);
    const slope_fit f = fit(space, {10000, 16000, 0}, {6000, 1000, 10000});
    EXPECT_EQ(f.get_record(5).height, 12000);
    EXPECT_EQ(f.get_record(4).height, 12000);
    EXPECT_EQ(f.get_fitted_size(), vector3<int>(6000, 1000, 0));
    EXPECT_EQ(f.get_fitted_height(), 0);
    EXPECT_GE(f.get_uncut_height(), 0);
    for (const int side : {0, 1, 4, 5}) {
        EXPECT_GE(f.get_record(side).rest_height, 0) << side;
    }

    // 300 mm deep against W1, the slope passes over the whole box and comes
    // down 500 mm below its bottom at the far edge: nothing of its height is
    // left there (the rest height was -500 mm).
    const slope_fit shallow = fit(space, {10000, 16000, 0}, {6000, 1000, 3000});
    const slope_record& back = shallow.get_record(5);
    EXPECT_EQ(back.height, 6000);
    EXPECT_EQ(back.depth, 3000);
    EXPECT_EQ(back.rest_height, 0);
    EXPECT_EQ(shallow.get_uncut_height(), 0);
    EXPECT_EQ(shallow.get_fitted_height(), 0);
    EXPECT_GE(shallow.get_fitted_size().z, 0);
}

// A box inside a parent 1000 mm along W1: its remaining box starts in the
// parent's frame when the fit is given the parent, in the world without.
TEST_F(SlopeFit, TheFittedPositionIsInTheFrameOfTheParentGiven)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    space.get_wall("W1")->set_slope(5000, 20000);
    auto* parent = new standing_box;
    space.add_object(parent);
    parent->set_position({10000, 0, 0});
    parent->set_size({20000, 25000, 10000});
    auto* box = new standing_box;
    ASSERT_TRUE(parent->add_child_object(box));
    box->set_position({2000, 10000, 0});
    box->set_size({6000, 3000, 10000});
    for (const zel::object* frame : {static_cast<const zel::object*>(parent), static_cast<const zel::object*>(nullptr)}) {
        slope_fit f;
        f.fit_object(box, frame, &space, 0);
        EXPECT_EQ(f.get_record(5).height, 8000);
        EXPECT_EQ(f.get_fitted_size(), vector3<int>(6000, 3000, 5000));
        EXPECT_EQ(f.get_fitted_position(), frame ? vector3<int>(2000, 10000, 5000) : vector3<int>(12000, 10000, 5000))
            << (frame ? "in the parent's frame" : "in the world");
    }
}

// Two walls in one line behind the box, the later one (by key) with the
// shallower slope.
TEST_F(SlopeFit, OfTwoWallsCuttingOneSideTheDeeperCutHolds)
{
    zel::object_space space(nullptr);
    auto* deep = new zel::wall(0, 0, 20000, 0, 25000, nullptr);
    deep->set_id("A");
    auto* shallow = new zel::wall(20000, 0, 40000, 0, 25000, nullptr);
    shallow->set_id("B");
    space.add_object(deep);
    space.add_object(shallow);
    space.set_height(25000);
    deep->set_slope(10000, 10000);
    shallow->set_slope(20000, 10000);
    const slope_fit f = fit(space, {15000, 0, 0}, {10000, 22000, 5000});
    const slope_record& back = f.get_record(5);
    EXPECT_EQ(back.height, 7500);
    EXPECT_EQ(back.depth, 5000);
    EXPECT_EQ(back.rest_height, 17500);
    EXPECT_EQ(f.get_fitted_height(), 10000);
}

} // namespace tests_catalogue_part_base_slope_fit_test
