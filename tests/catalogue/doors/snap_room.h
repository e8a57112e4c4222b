// The room of the snapping tests: the four walls of chain_room (40000 x
// 30000, W1 along x at z 0, W2 at x 40000, W3 at z 30000, W4 at x 0), with
// a builder of the test door style (two tracks, a rail system 900 deep).
#pragma once

#include "catalogue/doors/assembly/system_builder2.h"
#include "chain_room.h"

#include <gtest/gtest.h>

namespace snap_room {

using plan_point = geometry::vector<double, 2>;

struct room : chain_room::room
{
    room() { builder.set_factory(&style); }
    zel::wall* wall(const char* id) const { return space.get_wall(id); }
    zel::doors::system_builder2 builder;
};

inline void expect_near(const plan_point& actual, const plan_point& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual[0], expected[0], tolerance);
    EXPECT_NEAR(actual[1], expected[1], tolerance);
}

} // namespace snap_room
