// The shoe rack, the trousers and the regular polygon read by their coordinates.
#include "catalogue/shapes/circle_polygon.h"
#include "catalogue/shapes/pants_shape.h"
#include "catalogue/shapes/shoe_rack_shape.h"
#include "shape_probes.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_shapes_rack_shapes_test {

using catalogue_shapes_probes::axis_of;
using catalogue_shapes_probes::finite_mesh;
using catalogue_shapes_probes::near;
using catalogue_shapes_probes::world;
using primitives::basic_object;
using primitives::box;
using primitives::cylinder;
using primitives::extruded_polygon;
using primitives::pants_shape;
using primitives::path_extrusion;
using primitives::shoe_rack_shape;

// Builds shoe racks, trousers and circle polygons and compares their parts with fixed numbers. A
// rack takes its measures through setters, and build lays out the parts that get_primitives hands
// out in a set order: three side bars, two rails, seven bars. The checks pick and cast parts by
// index, so they depend on that order. Bar ends and turned points are read through axis_of and
// world, which apply the part's transform before near compares the result. The tests share no
// shapes with one another.
struct rack_case
{
    std::string name;
    int thickness, inset;
    std::vector<double> side_bar_x; // left, middle, right
    double bar_x, bar_length;
};

TEST(ShoeRackShape, EachRackPlacesItsSideBarsAndBarsFromItsOwnWireAndInset)
{
    // Over a span of 7050 the outer side bars stand inset + thickness / 2 from the ends: 50 + 50 =
    // 100 and 7050 - 100 = 6950, or 20 + 30 = 50 and 7000. The middle one is at 3525 for both
    // racks. The bars start at inset + thickness, 150 or 80, and are as long as the outer side
    // bars are apart: 6950 - 100 = 6850, or 7000 - 50 = 6950.
    const std::vector<rack_case> cases = {
        {"owner's set-up", 100, 50, {100, 3525, 6950}, 150, 6850},
        {"thinner wire, smaller inset", 60, 20, {50, 3525, 7000}, 80, 6950},
    };
    // Both racks live at once: neither takes the other's values.
    std::vector<shoe_rack_shape> racks(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        racks[k].set_wire_thickness(cases[k].thickness);
        racks[k].set_side_inset(cases[k].inset);
        racks[k].set_rail_size(150);
        racks[k].build();
    }
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const rack_case& c = cases[k];
        SCOPED_TRACE(c.name);
        const std::vector<basic_object*> parts = racks[k].get_primitives();
        // A wrong count has to end the test here, because the checks below index parts up to 11.
        ASSERT_EQ(parts.size(), 12U);
        const std::vector<std::string> side_names = {"left curved bar", "middle curved bar",
                                                     "right curved bar"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(parts[i]->get_name(), side_names[i]);
            // The side bars are lifted by the rail size, so y is 150 for both wires.
            EXPECT_TRUE(near(parts[i]->get_position(), {c.side_bar_x[i], 150, 0})) << side_names[i];
        }
        EXPECT_EQ(parts[3]->get_name(), "right rail");
        EXPECT_EQ(parts[4]->get_name(), "left rail");
        // 7050 - 150 = 6900, so the right rail's far side ends at the full width.
        EXPECT_TRUE(near(parts[3]->get_position(), {6900, 0, 0}));
        EXPECT_TRUE(near(parts[4]->get_position(), {0, 0, 0}));
        EXPECT_TRUE(near(dynamic_cast<box&>(*parts[3]).get_size(), {150, 150, 5050}));
        ASSERT_EQ(racks[k].get_bars().size(), 7U);
        for (std::size_t i = 0; i < 7; ++i) {
            const cylinder* bar = racks[k].get_bars()[i];
            // Compares addresses: get_bars must lead to the published objects themselves, not to
            // duplicates of them.
            EXPECT_EQ(bar, parts[5 + i]);
            EXPECT_EQ(bar->get_name(), "bar " + std::to_string(i));
            EXPECT_DOUBLE_EQ(bar->get_height(), c.bar_length);
            // This is an int division. 100 / 4 = 25 and 60 / 4 = 15 come out whole; a thickness
            // not divisible by 4 would lose its fraction in the expected value.
            EXPECT_DOUBLE_EQ(bar->get_radius(), c.thickness / 4);
            EXPECT_NEAR(axis_of(*bar).bottom.x, c.bar_x, 1e-9) << i;
            EXPECT_NEAR(axis_of(*bar).top.x, c.bar_x + c.bar_length, 1e-9) << "bar " << i << " runs along +x";
        }
        for (const basic_object* p : parts)
            EXPECT_TRUE(finite_mesh(*p)) << p->get_name();
    }
}

TEST(ShoeRackShape, TheBarsFollowTheTwoTiersOfTheSideBars)
{
    shoe_rack_shape rack;
    rack.set_wire_thickness(100);
    rack.set_side_inset(50);
    rack.set_rail_size(150);
    rack.build();
    // A bar lies at a height of the side bars' path plus the rail size: the back top at 1000 gives
    // 1000 + 150 = 1150. Bars 2 and 5 lie halfway between their neighbours; for bar 2, y = (1150 +
    // 200) / 2 = 675 and z = (100 + 2425) / 2 = 1262.5.
    const std::vector<vector3<double>> bars = {
        {150, 200, 0},     {150, 1150, 100},   {150, 675, 1262.5}, {150, 200, 2425},
        {150, 1150, 2625}, {150, 675, 3762.5}, {150, 200, 4900},
    };
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_TRUE(near(axis_of(*rack.get_bars()[i]).bottom, bars[i])) << "bar " << i;

    // The side bars share one bent path in the plane x = 0, from the floor at
    // the back to the floor at the front.
    const auto& left = dynamic_cast<const path_extrusion&>(*rack.get_primitives()[0]);
    ASSERT_EQ(left.path_size(), 15U);
    EXPECT_FALSE(left.closed());
    EXPECT_TRUE(near(left.get_path_vertex(0), {0, 0, 0}));
    EXPECT_TRUE(near(left.get_path_vertex(3), {0, 1000, 100})) << "the back top, e = 1200 - 150 - 50";
    EXPECT_TRUE(near(left.get_path_vertex(13), {0, 0, 5000})) << "the front foot at m - h";
    EXPECT_TRUE(near(left.get_path_vertex(14), {0, -1000, 2675})) << "mirrors the point before the foot";
    // The path has no x of its own, so a side bar's place along the rack comes from its position
    // alone.
    for (unsigned i = 0; i < left.path_size(); ++i)
        EXPECT_EQ(left.get_path_vertex(i).x, 0.0);
    ASSERT_EQ(left.polygon_size(), 6U);
    for (unsigned i = 0; i < left.polygon_size(); ++i) {
        // The section lies in the plane y = 0, with its corners half the wire thickness, 100 / 2 =
        // 50, from the centre.
        const vector3<double> p = left.get_polygon_vertex(i);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_NEAR(std::hypot(p.x, p.z), 50.0, 1e-9) << "the wire's section";
    }
    EXPECT_TRUE(near(left.get_polygon_vertex(5), {50, 0, 0})) << "the section in reversed order";
    for (std::size_t k = 1; k < 3; ++k) {
        const auto& other = dynamic_cast<const path_extrusion&>(*rack.get_primitives()[k]);
        ASSERT_EQ(other.path_size(), left.path_size());
        for (unsigned i = 0; i < left.path_size(); ++i)
            EXPECT_EQ(other.get_path_vertex(i), left.get_path_vertex(i));
    }
}

TEST(ShoeRackShape, RebuildingKeepsTheOwnersHierarchyAndPlacingMovesEverything)
{
    shoe_rack_shape rack;
    box owner_frame(10, 10, 10);
    // The parts are given their parent before build runs, so build has to keep these objects or
    // carry the parent over.
    for (basic_object* p : rack.get_primitives())
        p->set_parent(&owner_frame);
    rack.set_side_inset(50);
    rack.build();
    rack.set_position({1000, 2000, 3000});
    rack.set_brush(graphics::color(9, 8, 7));
    EXPECT_EQ(rack.get_position(), vector3<int>(1000, 2000, 3000));
    for (basic_object* p : rack.get_primitives()) {
        EXPECT_EQ(p->get_parent(), &owner_frame) << p->get_name();
        EXPECT_EQ(p->get_brush(), graphics::brush(graphics::color(9, 8, 7)));
    }
    // The left rail stands at the rack's origin and shows the bare position. The side bar adds
    // inset + half the wire, 50 + 50 = 100, in x; no rail size is set here, and its y gets no
    // lift.
    EXPECT_TRUE(near(rack.get_primitives()[4]->get_position(), {1000, 2000, 3000})) << "left rail";
    EXPECT_TRUE(near(rack.get_primitives()[0]->get_position(), {1100, 2000, 3000})) << "left side bar";
}

TEST(ShoeRackShape, ACopyHandsOutItsOwnBarsAfterItsSourceIsGone)
{
    auto source = std::make_unique<shoe_rack_shape>();
    source->set_side_inset(50);
    source->build();
    shoe_rack_shape copy(*source);
    shoe_rack_shape assigned;
    assigned = *source;
    // From here on a copied bar pointer that still led to the source's parts would dangle, so both
    // the copy and the assigned rack must refer to parts of their own.
    source.reset();
    for (shoe_rack_shape* s : {&copy, &assigned}) {
        const std::vector<basic_object*> parts = s->get_primitives();
        ASSERT_EQ(s->get_bars().size(), 7U);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(s->get_bars()[i], parts[5 + i]);
            EXPECT_EQ(s->get_bars()[i]->get_name(), "bar " + std::to_string(i));
            EXPECT_NEAR(axis_of(*s->get_bars()[i]).bottom.x, 150.0, 1e-9);
        }
    }
}

TEST(PantsShape, StartsUnturnedInItsColourWithFourNamedParts)
{
    pants_shape pants;
    const std::vector<basic_object*> parts = pants.get_primitives();
    const std::vector<std::string> names = {"pants_top", "pants_middle", "pants_bottom", "pants_waist"};
    ASSERT_EQ(parts.size(), names.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(parts[i]->get_name(), names[i]);
        EXPECT_EQ(parts[i]->get_brush().get_color(), graphics::color(32, 32, 64));
        // A renderer normalises the axis of a turn (glRotate): a zero axis breaks it.
        const auto [axis, angle] = parts[i]->get_orientation();
        EXPECT_NEAR(axis.length(), 1.0, 1e-12);
        EXPECT_EQ(angle, 0.0);
        EXPECT_TRUE(finite_mesh(*parts[i]));
    }
}

TEST(PantsShape, HangsOverTheRodAndFollowsEveryMoveAndTurnWithoutChangingShape)
{
    pants_shape pants;
    const auto& middle = dynamic_cast<const extruded_polygon&>(*pants.get_primitives()[1]);
    ASSERT_EQ(middle.size(), 14U);
    for (unsigned i = 0; i < middle.size(); ++i) {
        const vector3<double> p = middle[i];
        // Distance from the rod's axis, the line y = 5500, z = 0. The inner arc lies at 75 and the
        // outer at 115; the gap of 40 equals the depth of the leg's extrusion.
        const double r = std::hypot(p.y - 5500, p.z);
        EXPECT_TRUE(std::fabs(r - 75) < 1e-9 || std::fabs(r - 115) < 1e-9) << "point " << i << " at " << r;
        EXPECT_GE(p.y, 5500.0) << "the fold lies over the rod";
    }
    const auto& near_leg = dynamic_cast<const extruded_polygon&>(*pants.get_primitives()[0]);
    EXPECT_TRUE(near(near_leg.get_extrusion(), {0, 0, 40}));

    // Copies taken before any move. The exact comparison at the end shows that moving and turning
    // alter a part's transform and leave its points alone.
    std::vector<std::vector<vector3<double>>> outlines;
    for (basic_object* p : pants.get_primitives())
        outlines.push_back(dynamic_cast<extruded_polygon&>(*p).get_points());

    pants.set_position({100, 200, 300});
    pants.set_orientation({0, 1, 0}, 90);
    for (basic_object* p : pants.get_primitives()) {
        EXPECT_TRUE(near(p->get_position(), {100, 200, 300})) << p->get_name();
        EXPECT_EQ(p->get_orientation().second, 90.0);
    }
    // Turned a quarter about +y: local x runs to -z, local z to +x.
    EXPECT_TRUE(near(world(near_leg, {2800, 5500, -115}), {100 - 115, 5700, 300 - 2800}, 1e-6));
    // A new position replaces the old one and keeps the turn, so the same local point lands where
    // the turn alone puts it.
    pants.set_position({0, 0, 0});
    EXPECT_TRUE(near(world(near_leg, {2800, 5500, -115}), {-115, 5500, -2800}, 1e-6));
    for (std::size_t i = 0; i < outlines.size(); ++i)
        EXPECT_EQ(dynamic_cast<extruded_polygon&>(*pants.get_primitives()[i]).get_points(), outlines[i]);
}

TEST(CirclePolygon, PutsTheCornersOnTheCircleFromVAndReplacesWhatThePolygonHeld)
{
    struct circle_case
    {
        std::string name;
        vector3<double> centre, u, v;
        int count;
        std::vector<vector3<double>> corners;
    };
    // Corner k is centre + v cos(a) + u sin(a) with a = 2 pi k / count, so the walk starts at v
    // and heads for u. For the hook ring at k = 1, a is 60 degrees: x = 10 + 2 * 0.5 = 11 and z =
    // 30 + 2 * sin(a) = 30 + sqrt(3).
    const std::vector<circle_case> cases = {
        {"square", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 4, {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}},
        {"hook ring off the origin",
         {10, 20, 30},
         {0, 0, 2},
         {2, 0, 0},
         6,
         {{12, 20, 30},
          {11, 20, 30 + std::sqrt(3.0)},
          {9, 20, 30 + std::sqrt(3.0)},
          {8, 20, 30},
          {9, 20, 30 - std::sqrt(3.0)},
          {11, 20, 30 - std::sqrt(3.0)}}},
        {"no corners", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, {}},
        {"a negative count", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, -3, {}},
    };
    for (const circle_case& c : cases) {
        SCOPED_TRACE(c.name);
        primitives::polygon p;
        // A leftover point that must vanish: if the call appended, the size would be one too
        // large, even for a count of 0 or -3.
        p.add_point({99, 99, 99});
        primitives::make_circle_polygon(p, c.centre, c.u, c.v, c.count);
        ASSERT_EQ(p.size(), c.corners.size());
        for (unsigned i = 0; i < p.size(); ++i)
            EXPECT_TRUE(near(p[i], c.corners[i], 1e-12)) << i;
    }
}

} // namespace tests_catalogue_shapes_rack_shapes_test
