// The wire basket read by the coordinates of its primitives.
#include "catalogue/shapes/wire_drawer_shape.h"
#include "shape_probes.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_shapes_wire_drawer_shape_test {

using catalogue_shapes_probes::axis_of;
using catalogue_shapes_probes::finite_mesh;
using catalogue_shapes_probes::near;
using primitives::basic_object;
using primitives::box;
using primitives::cylinder;
using primitives::path_extrusion;
using primitives::wire_drawer_shape;

// Checks a wire basket through the primitives it hands out, comparing loops, posts, rails and bars
// with coordinates worked out from the size and wire settings. basket_parts turns the flat
// primitive list into typed parts by position: 0 and 1 are the loops, 2 to 5 the posts, 6 and 7
// the rails, and the rest are bars. A test that changes settings calls build() after the setters
// and reads the parts after that. The parts are plain pointers to what the shape holds, so they
// are read while the shape lives.
struct basket_parts
{
    explicit basket_parts(wire_drawer_shape& shape) : all(shape.get_primitives())
    {
        // at() throws when the list is too short, and a part of another type turns into null
        // through dynamic_cast, which the first test asserts against before it reads the parts.
        top = dynamic_cast<path_extrusion*>(all.at(0));
        bottom = dynamic_cast<path_extrusion*>(all.at(1));
        for (int i = 0; i < 4; ++i)
            posts.push_back(dynamic_cast<cylinder*>(all.at(2 + static_cast<std::size_t>(i))));
        right_rail = dynamic_cast<box*>(all.at(6));
        left_rail = dynamic_cast<box*>(all.at(7));
        // Bars come last, so their number can change without moving the other indexes; exactly
        // eight primitives give an empty bar list.
        for (std::size_t i = 8; i < all.size(); ++i)
            bars.push_back(dynamic_cast<cylinder*>(all[i]));
    }
    std::vector<basic_object*> all;
    path_extrusion* top = nullptr;
    path_extrusion* bottom = nullptr;
    std::vector<cylinder*> posts;
    box* right_rail = nullptr;
    box* left_rail = nullptr;
    std::vector<cylinder*> bars;
};

// The x extent of a loop's path.
std::pair<double, double> path_x_range(const path_extrusion& p)
{
    // The bounds start beyond real coordinates so that the first vertex replaces both; a path
    // without vertices returns them as they are, {1e300, -1e300}.
    double lo = 1e300, hi = -1e300;
    for (unsigned i = 0; i < p.path_size(); ++i) {
        lo = std::min(lo, p.get_path_vertex(i).x);
        hi = std::max(hi, p.get_path_vertex(i).x);
    }
    return {lo, hi};
}

TEST(WireDrawerShape, DefaultBasketHasLoopsPostsRailsAndSixBarsAtTheirPlaces)
{
    wire_drawer_shape shape;
    basket_parts parts(shape);
    // 2 loops + 4 posts + 2 rails + 6 bars = 14.
    ASSERT_EQ(parts.all.size(), 14U);
    ASSERT_TRUE(parts.top && parts.bottom && parts.right_rail && parts.left_rail);

    EXPECT_TRUE(near(parts.top->get_position(), {50, 1050, 0}));
    EXPECT_TRUE(near(parts.bottom->get_position(), {50, 50, 0}));
    EXPECT_TRUE(parts.top->closed());
    EXPECT_TRUE(parts.bottom->closed());
    EXPECT_EQ(path_x_range(*parts.top), std::make_pair(0.0, 6950.0)) << "loops 6950 long";
    EXPECT_EQ(parts.top->polygon_size(), 6U);
    EXPECT_EQ(parts.bottom->polygon_size(), 6U);
    // The top path has four points more, 16 against 12, even where the dip has no depth; its
    // vertices 4 to 7 carry the dip.
    EXPECT_EQ(parts.bottom->path_size(), 12U) << "the bottom loop has no dip";
    EXPECT_EQ(parts.top->path_size(), 16U);

    const std::vector<std::string> post_names = {"left back", "right back", "left front", "right front"};
    // Left and right follow x, back and front follow z. The feet stand at the two ends of the
    // loop: it starts at x = 50 and is 6950 long, which gives 7000.
    const std::vector<vector3<double>> post_feet = {
        {50, 50, 150}, {7000, 50, 150}, {50, 50, 4950}, {7000, 50, 4950}};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(parts.posts[i]);
        EXPECT_EQ(parts.posts[i]->get_name(), post_names[i]);
        EXPECT_TRUE(near(axis_of(*parts.posts[i]).bottom, post_feet[i])) << post_names[i];
        EXPECT_TRUE(near(axis_of(*parts.posts[i]).top, post_feet[i] + vector3<double>(0, 1000, 0)))
            << "from the bottom loop to the top loop";
        EXPECT_DOUBLE_EQ(parts.posts[i]->get_radius(), 40.0);
    }
    EXPECT_EQ(parts.right_rail->get_name(), "right rail");
    EXPECT_EQ(parts.left_rail->get_name(), "left rail");
    // A default rail has a length along z but no width or height; the owner's basket below gives
    // its rails a real section.
    EXPECT_TRUE(near(parts.right_rail->get_size(), {0, 0, 5050}));

    ASSERT_EQ(parts.bars.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(parts.bars[i]);
        EXPECT_EQ(parts.bars[i]->get_name(), "bar " + std::to_string(i));
        EXPECT_DOUBLE_EQ(parts.bars[i]->get_radius(), 25.0);
        // Bar 0 lies at 75 + 700 = 775 and bar 5 at 75 + 4200 = 4275.
        const double z = 75.0 + static_cast<double>(i + 1) * 700.0;
        EXPECT_TRUE(near(axis_of(*parts.bars[i]).bottom, {50, 50, z})) << i;
        EXPECT_TRUE(near(axis_of(*parts.bars[i]).top, {7000, 50, z})) << "bars run along +x over the loop";
    }
    // Pointers are compared here, so get_bars() must hand out the very objects of the primitive
    // list, in the same order.
    EXPECT_EQ(shape.get_bars(), std::vector<cylinder*>(parts.bars.begin(), parts.bars.end()));
}

TEST(WireDrawerShape, AnOwnersBasketDipsItsFrontWireAndPlacesEverythingFromItsPosition)
{
    wire_drawer_shape shape;
    shape.set_size({6000, 1500, 4000});
    shape.set_handle_dip(500, 1250, 500);
    shape.set_wire_parameter_b(50);
    shape.set_post_offset(150);
    shape.set_bar_size(100);
    shape.set_rail_height(80);
    shape.build();
    // The offset differs on each axis, so a part that misses it or takes another axis's value
    // fails the checks below.
    shape.set_position({1000, 200, 300});
    EXPECT_EQ(shape.get_position(), vector3<int>(1000, 200, 300));
    basket_parts parts(shape);

    // L = 6000 - 2 x 50 - 100, the front edge at A = 4000 - 50.
    const double L = 5800, A = 3950;
    // Path points are relative to the loop's position, so y = 0 is the level of the wire and -500
    // the bottom of the dip. The front wire runs level from 100 to 500, falls until 1250, stays
    // low until 5800 - 1250 = 4550 and is up again at 5300.
    EXPECT_TRUE(near(parts.top->get_path_vertex(3), {100, 0, A}));
    EXPECT_TRUE(near(parts.top->get_path_vertex(4), {500, 0, A}));
    EXPECT_TRUE(near(parts.top->get_path_vertex(5), {1250, -500, A}));
    EXPECT_TRUE(near(parts.top->get_path_vertex(6), {L - 1250, -500, A}));
    EXPECT_TRUE(near(parts.top->get_path_vertex(7), {L - 500, 0, A}));
    EXPECT_TRUE(near(parts.top->get_path_vertex(8), {L - 100, 0, A}));
    for (unsigned i = 0; i < parts.bottom->path_size(); ++i)
        EXPECT_EQ(parts.bottom->get_path_vertex(i).y, 0.0) << "bottom loop point " << i;
    // The top loop's y is 200 + 1500 - 50 = 1650. The posts span the two loops, so their height is
    // 1650 - 400 = 1250.
    EXPECT_TRUE(near(parts.top->get_position(), {1100, 1650, 300}));
    EXPECT_TRUE(near(parts.bottom->get_position(), {1100, 400, 300}));

    // The post offset of 150 counts from both ends of the depth: 300 + 150 = 450 at the back, 300
    // + 4000 - 150 = 4150 at the front.
    EXPECT_TRUE(near(axis_of(*parts.posts[0]).bottom, {1100, 400, 450}));
    EXPECT_TRUE(near(axis_of(*parts.posts[3]).bottom, {6900, 400, 4150}));
    EXPECT_DOUBLE_EQ(parts.posts[0]->get_height(), 1250.0);
    EXPECT_TRUE(near(parts.left_rail->get_position(), {1000, 280, 300}));
    EXPECT_TRUE(near(parts.right_rail->get_position(), {6850, 280, 300})) << "the width less the rail's";
    EXPECT_TRUE(near(parts.right_rail->get_size(), {150, 150, 3950}));
    for (std::size_t i = 0; i < 6; ++i) {
        // 3800 / 7 is 542.86 and the step drops the fraction, so the last bar lies at 375 + 6 x
        // 542 = 3627 and not at 3632.
        const double z = 300 + 75 + static_cast<double>(i + 1) * 542; // (4000 - 200) / 7 = 542
        EXPECT_TRUE(near(axis_of(*parts.bars[i]).bottom, {1100, 400, z})) << i;
        EXPECT_DOUBLE_EQ(parts.bars[i]->get_height(), L);
    }
    for (const basic_object* p : parts.all)
        EXPECT_TRUE(finite_mesh(*p));
}

TEST(WireDrawerShape, TheDefaultDipFoldsTheFrontWireBackWithoutBreakingTheLoopsMesh)
{
    // Without a dip the top path runs back over the front corners through
    // points given twice; the mesh must stay finite.
    wire_drawer_shape shape;
    basket_parts parts(shape);
    // Two equal neighbours make a segment of zero length, which has no direction; dividing by that
    // length would put NaN into the mesh.
    EXPECT_TRUE(near(parts.top->get_path_vertex(4), parts.top->get_path_vertex(5)));
    EXPECT_TRUE(finite_mesh(*parts.top));
    EXPECT_TRUE(finite_mesh(*parts.bottom));
}

TEST(WireDrawerShape, HalfAndQuarterThicknessAreWholeTenths)
{
    wire_drawer_shape shape;
    // 101 does not divide evenly: a quarter, 25.25, counts as 25 and a half, 50.5, counts as 50.
    // The post radius keeps its fraction, 0.4 x 101 = 40.4.
    shape.set_bar_size(101);
    shape.build();
    basket_parts parts(shape);
    EXPECT_DOUBLE_EQ(parts.bars[0]->get_radius(), 25.0);
    EXPECT_TRUE(near(parts.top->get_position(), {50, 1050, 0})) << "h = 50";
    EXPECT_DOUBLE_EQ(parts.posts[0]->get_radius(), 40.4);
}

TEST(WireDrawerShape, RebuildingAndPlacingKeepTheOwnersHierarchyBrushAndBarNames)
{
    wire_drawer_shape shape;
    box owner_frame(10, 10, 10);
    // Parent and brush are given once, before the rebuild. The list is fetched again afterwards,
    // so the checks hold for whatever primitives the shape has by then.
    for (basic_object* p : shape.get_primitives())
        p->set_parent(&owner_frame);
    shape.set_brush(graphics::color(1, 2, 3));

    shape.set_size({5000, 900, 4000});
    shape.build();
    shape.set_position({10, 20, 30});
    shape.set_position({0, 0, 0});

    for (basic_object* p : shape.get_primitives()) {
        EXPECT_EQ(p->get_parent(), &owner_frame) << p->get_name();
        EXPECT_EQ(p->get_brush(), graphics::brush(graphics::color(1, 2, 3))) << p->get_name();
    }
    ASSERT_EQ(shape.get_bars().size(), 6U) << "the bar list is refilled, not extended";
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(shape.get_bars()[i]->get_name(), "bar " + std::to_string(i));
}

TEST(WireDrawerShape, ACopyHandsOutItsOwnBarsAfterItsSourceIsGone)
{
    // Owners are copied with their shapes; a copy must not point into its source.
    auto source = std::make_unique<wire_drawer_shape>();
    source->set_position({100, 0, 0});
    wire_drawer_shape copy(*source);
    // This shape already has a basket of its own, so the assignment must replace existing bars,
    // while the copy constructor starts from none.
    wire_drawer_shape assigned;
    assigned = *source;
    source.reset();
    for (wire_drawer_shape* s : {&copy, &assigned}) {
        const std::vector<basic_object*> parts = s->get_primitives();
        ASSERT_EQ(s->get_bars().size(), 6U);
        for (std::size_t i = 0; i < 6; ++i) {
            // A bar list copied pointer by pointer would still aim at the destroyed source and
            // differ from the copy's own primitives.
            EXPECT_EQ(s->get_bars()[i], parts[8 + i]);
            EXPECT_EQ(s->get_bars()[i]->get_name(), "bar " + std::to_string(i));
            // 50 from the default basket plus the 100 the source was moved by: the copies keep the
            // position.
            EXPECT_NEAR(axis_of(*s->get_bars()[i]).bottom.x, 150.0, 1e-9);
        }
    }
}

} // namespace tests_catalogue_shapes_wire_drawer_shape_test
