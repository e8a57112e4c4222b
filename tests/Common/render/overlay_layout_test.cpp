// Where the main view's overlays go, without OpenGL: labels and lines of the
// plan and front measures, breakpoints of the front view, ruler stretches,
// the assistant icon row, and the view masks.
#include "Common/render/assistant_icons.h"
#include "Common/render/front_measures.h"
#include "Common/render/main_view.h"
#include "Common/render/overlay_context.h"
#include "Common/render/plan_measures.h"
#include "Common/render/rulers.h"
#include "overlay_room.h"

#include <gtest/gtest.h>

namespace Common_render_overlay_layout_test {

using zeltest::fixture_object;
using zeltest::overlay_room;

// Upright labels 30 x 12 pixels; turned ones 12 x 30.
std::pair<int, int> fake_extent(int orientation, const std::string&)
{
    return orientation == glutil::orient_upright ? std::pair<int, int>(30, 12) : std::pair<int, int>(12, 30);
}

glutil::overlay_context plan_context(const overlay_room& room)
{
    glutil::overlay_context c;
    c.space = const_cast<zeltest::fixture_space*>(&room.space);
    c.cam = &room.space.top_camera;
    c.proj = &room.plan_projector;
    c.ruler_size = 22;
    return c;
}

glutil::overlay_context front_context(const overlay_room& room)
{
    glutil::overlay_context c = plan_context(room);
    c.cam = &room.space.front_camera;
    c.proj = &room.front_projector;
    return c;
}

TEST(MeasureLabel, WholeMillimetresHalfUp)
{
    const struct
    {
        int length;
        const char* label;
    } cases[] = {{12345, "1235"}, {12344, "1234"}, {0, "0"}, {4, "0"}, {5, "1"}, {40000, "4000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(glutil::measure_label(c.length), c.label) << c.length;
    }
}

TEST(PlanMeasures, LabelFontAndShiftFollowTheWallAngle)
{
    const overlay_room room;
    const glutil::overlay_context context = plan_context(room);
    const struct
    {
        double rotation;
        int orientation;
        double dx, dy;          // shift of the rectangle's origin from P0
        double width, height;   // expected size when P0 and P1 share a row or column, NAN: P1 - P0
    } cases[] = {
        {0.0, glutil::orient_upright, 0.0, -5.0, NAN, -12.0},
        {180.0, glutil::orient_upright, 0.0, 5.0, NAN, 12.0},
        {-180.0, glutil::orient_upright, 0.0, 5.0, NAN, 12.0},
        {90.0, glutil::orient_upward, -5.0, 0.0, -12.0, NAN},
        {-270.0, glutil::orient_upward, -5.0, 0.0, -12.0, NAN},
        {-90.0, glutil::orient_downward, 5.0, 0.0, 12.0, NAN},
        {45.0, glutil::orient_upright, 0.0, 0.0, NAN, NAN},
        {89.9, glutil::orient_upright, 0.0, 0.0, NAN, NAN},
    };
    for (const auto& c : cases) {
        fixture_object wall;
        wall.place({10000, 0, 10000}, c.rotation);
        const glutil::measure_layout m = glutil::plan_wall_measure(wall, 12345, c.rotation, context, fake_extent);
        const vector3<double> p0 = context.screen(wall.local_to_world({0.0, 0.0, -2000.0}));
        const vector3<double> p1 = context.screen(wall.local_to_world({12345.0, 0.0, -2000.0}));
        SCOPED_TRACE(c.rotation);
        EXPECT_EQ(m.label, "1235");
        EXPECT_EQ(m.orientation, c.orientation);
        EXPECT_NEAR(m.x, p0.x + c.dx, 1e-9);
        EXPECT_NEAR(m.y, p0.y + c.dy, 1e-9);
        EXPECT_NEAR(m.width, std::isnan(c.width) ? p1.x - p0.x : c.width, 1e-9);
        EXPECT_NEAR(m.height, std::isnan(c.height) ? p1.y - p0.y : c.height, 1e-9);
        ASSERT_EQ(m.lines.size(), 3u);
        EXPECT_NEAR(m.lines[0].a.x, p0.x, 1e-9);
        EXPECT_NEAR(m.lines[0].b.y, p1.y, 1e-9);
    }
}

TEST(PlanMeasures, TheBackWallsLineRunsTwoHundredMillimetresBehindIt)
{
    const overlay_room room;
    const glutil::overlay_context context = plan_context(room);
    const glutil::measure_layout m =
        glutil::plan_wall_measure(*room.back_wall, overlay_room::room_width, 0.0, context, fake_extent);
    const vector3<double> a = room.plan_pixel({0.0, 0.0, -2000.0});
    const vector3<double> b = room.plan_pixel({40000.0, 0.0, -2000.0});
    EXPECT_EQ(m.label, "4000");
    EXPECT_NEAR(m.lines[0].a.x, a.x, 1e-9);
    EXPECT_NEAR(m.lines[0].a.y, a.y, 1e-9);
    EXPECT_NEAR(m.lines[0].b.x, b.x, 1e-9);
    // The ticks run 200 before and beyond the line, across it.
    EXPECT_NEAR(m.lines[1].a.y, room.plan_pixel({0.0, 0.0, -2200.0}).y, 1e-9);
    EXPECT_NEAR(m.lines[1].b.y, room.plan_pixel({0.0, 0.0, -1800.0}).y, 1e-9);
    EXPECT_NEAR(m.lines[2].a.x, b.x, 1e-9);
}

TEST(FrontBreakpoints, MergeKeepsOneValuePerWholeMillimetre)
{
    const struct
    {
        std::vector<int> in;
        std::vector<int> out;
    } cases[] = {
        {{100, 103}, {100}},
        {{103, 100}, {103}},
        {{104, 105}, {104, 105}},
        {{20000, -20000, 14000}, {-20000, 14000, 20000}},
        {{-3, 0}, {-3}},
        // Below zero the millimetre is rounded as above it: 1.4 mm and 0.4 mm apart stay two.
        {{-14, 4}, {-14, 4}},
        {{-16, -24}, {-16}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glutil::merge_breakpoints(c.in), c.out);
    }
}

TEST(FrontBreakpoints, TheRoomsSideWallsAndTheSlopeEdgeAreBreakpoints)
{
    const overlay_room room;
    std::vector<scene_object*> walls;
    room.space.get_walls(walls);
    const glutil::front_breakpoints found = glutil::find_front_breakpoints(walls, room.space.front_camera);
    // Lateral positions grow to the left of the picture: the right wall is the first side wall.
    EXPECT_EQ(found.breakpoints, (std::vector<int>{-20000, 14000, 20000}));
    EXPECT_EQ(found.first.wall, room.right_wall);
    EXPECT_EQ(found.first.q, -20000);
    EXPECT_EQ(found.last.wall, room.left_wall);
    EXPECT_EQ(found.last.q, 20000);
}

// Walls for the visibility cases: two side walls along the line of sight from
// z = 0 to 30000 at x = 0 and 40000, and a facing wall across at z = 30000.
struct sight_case
{
    const char* name;
    int facing_x0, facing_x1; // the facing wall's ends
    double camera_z;
    std::size_t breakpoints;
};

TEST(FrontBreakpoints, SideWallsBehindAFacingWallAreHidden)
{
    const sight_case cases[] = {
        // Occluders stop one unit short: side walls meeting the facing wall at its ends are seen.
        {"meeting at the ends", 0, 40000, 34000.0, 2},
        {"facing wall wider than the room", -10, 40010, 34000.0, 0},
        {"camera between facing wall and corners", -10, 40010, 25000.0, 2},
        {"camera behind the side walls", 0, 40000, -5000.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture_object left, right, facing;
        left.place({0, 0, 30000}, 90.0);
        left.wall = scene_wall_dimensions{30000, 25000, 0, 25000};
        right.place({40000, 0, 0}, -90.0);
        right.wall = scene_wall_dimensions{30000, 25000, 0, 25000};
        facing.place({c.facing_x1, 0, 30000}, 180.0);
        facing.wall = scene_wall_dimensions{c.facing_x1 - c.facing_x0, 25000, 0, 25000};
        const camera cam(vector3<double>(20000.0, 12500.0, c.camera_z), vector3<double>(0.0, 0.0, -1.0),
                         vector3<double>(0.0, 1.0, 0.0));
        const glutil::front_breakpoints found = glutil::find_front_breakpoints({&left, &right, &facing}, cam);
        EXPECT_EQ(found.breakpoints.size(), c.breakpoints);
        EXPECT_EQ(found.empty(), c.breakpoints == 0);
    }
}

TEST(FrontBreakpoints, CornersOneMillimetreApartGiveOneBreakpoint)
{
    fixture_object a, b;
    a.place({0, 0, 30000}, 90.0);
    a.wall = scene_wall_dimensions{30000, 25000, 0, 25000};
    b.place({3, 0, 30000}, 90.0);
    b.wall = scene_wall_dimensions{30000, 25000, 0, 25000};
    const camera cam(vector3<double>(20000.0, 12500.0, 34000.0), vector3<double>(0.0, 0.0, -1.0),
                     vector3<double>(0.0, 1.0, 0.0));
    EXPECT_EQ(glutil::find_front_breakpoints({&a, &b}, cam).breakpoints, (std::vector<int>{20000}));
}

TEST(FrontMeasures, ASlopedSideWallGetsTwoVerticalMeasuresMeetingAtTheSlopeStart)
{
    const overlay_room room;
    const glutil::overlay_context context = front_context(room);
    std::vector<scene_object*> walls;
    room.space.get_walls(walls);
    const glutil::front_breakpoints found = glutil::find_front_breakpoints(walls, room.space.front_camera);
    const std::vector<glutil::measure_layout> measures = glutil::front_measures(found, context, fake_extent);
    // Two chain measures, two on the sloped (last) wall, one on the other.
    ASSERT_EQ(measures.size(), 5u);
    EXPECT_EQ(measures[0].label, "3400");
    EXPECT_EQ(measures[1].label, "600");
    EXPECT_EQ(measures[2].label, "1800");
    EXPECT_EQ(measures[3].label, "700");
    EXPECT_EQ(measures[4].label, "2500");
    EXPECT_EQ(measures[2].orientation, glutil::orient_upward);
    EXPECT_EQ(measures[4].orientation, glutil::orient_downward);
    // The chain runs 100.5 mm above the walls from the right corner leftwards.
    const vector3<double> right_top = room.front_pixel({40000.0, 26005.0, 0.0});
    const vector3<double> slope_edge = room.front_pixel({6000.0, 26005.0, 0.0});
    EXPECT_NEAR(measures[0].lines[0].a.x, right_top.x, 1e-6);
    EXPECT_NEAR(measures[0].lines[0].a.y, right_top.y, 1e-6);
    EXPECT_NEAR(measures[0].lines[0].b.x, slope_edge.x, 1e-6);
    // Its label sits in the 12 pixels above the line, 5 pixels off.
    EXPECT_NEAR(measures[0].y, right_top.y - 5.0, 1e-6);
    EXPECT_EQ(measures[0].height, -12.0);
    // The vertical measures meet at the slope start, 100 mm outside the walls.
    EXPECT_NEAR(measures[2].lines[0].b.y, room.front_pixel({0.0, 18000.0, 0.0}).y, 1e-6);
    EXPECT_NEAR(measures[3].lines[0].a.y, measures[2].lines[0].b.y, 1e-6);
    EXPECT_NEAR(measures[2].lines[0].a.x, room.front_pixel({-1000.0, 0.0, 0.0}).x, 1e-6);
    EXPECT_NEAR(measures[4].lines[0].a.x, room.front_pixel({41000.0, 0.0, 0.0}).x, 1e-6);
    // Labels: left of the left line, right of the right one.
    EXPECT_NEAR(measures[2].x, measures[2].lines[0].a.x - 5.0, 1e-6);
    EXPECT_EQ(measures[2].width, -12.0);
    EXPECT_NEAR(measures[4].x, measures[4].lines[0].a.x + 5.0, 1e-6);
    EXPECT_EQ(measures[4].width, 12.0);
}

TEST(FrontMeasures, WithoutVisibleSideWallsThereIsNothing)
{
    const overlay_room room;
    const glutil::front_breakpoints none;
    EXPECT_TRUE(glutil::front_measures(none, front_context(room), fake_extent).empty());
}

TEST(Rulers, LabelsRoundHalfUp)
{
    const struct
    {
        double length;
        const char* label;
    } cases[] = {{12344, "1234"}, {12345, "1235"}, {0, "0"}, {4.9, "0"}, {5, "1"}, {6000, "600"}};
    for (const auto& c : cases) {
        EXPECT_EQ(glutil::ruler_label(c.length), c.label) << c.length;
    }
}

TEST(Rulers, VerticalAxes)
{
    EXPECT_TRUE(glutil::is_vertical_axis({0.0, 1.0, 0.0}));
    EXPECT_TRUE(glutil::is_vertical_axis({0.4, 0.9, 0.0}));
    EXPECT_FALSE(glutil::is_vertical_axis({0.0, 0.0, -1.0}));
    EXPECT_FALSE(glutil::is_vertical_axis({0.95, 0.3, 0.0}));
}

TEST(Rulers, StretchesOfTheMeasuredObject)
{
    overlay_room room;
    const struct
    {
        const char* name;
        vector3<double> axis;
        double ends[4]; // reference min, object min, object max, reference max
    } cases[] = {
        // Across the floor: the floor polygon's free stretch through the box.
        {"along x", {1.0, 0.0, 0.0}, {0, 14000, 26000, 40000}},
        // The plan view's upward axis is -z.
        {"along -z", {0.0, 0.0, -1.0}, {-30000, -7000, -1000, 0}},
        // Upwards: floor to room height; the cabinet stands on the floor.
        {"upwards", {0.0, 1.0, 0.0}, {0, 0, 8000, 25000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glutil::ruler_stretches s = glutil::compute_ruler_stretches(room.space, c.axis);
        ASSERT_TRUE(s.valid);
        EXPECT_DOUBLE_EQ(s.parts[0].min, c.ends[0]);
        EXPECT_DOUBLE_EQ(s.parts[0].max, c.ends[1]);
        EXPECT_DOUBLE_EQ(s.parts[1].min, c.ends[1]);
        EXPECT_DOUBLE_EQ(s.parts[1].max, c.ends[2]);
        EXPECT_DOUBLE_EQ(s.parts[2].min, c.ends[2]);
        EXPECT_DOUBLE_EQ(s.parts[2].max, c.ends[3]);
    }
}

TEST(Rulers, AReferenceObjectsBoxIsTheLimit)
{
    overlay_room room;
    // The drawer measured inside its cabinet's compartment (200 to 11800 across).
    room.space.measured = room.drawer;
    room.space.measured_reference = room.cabinet;
    room.space.parent_box_position = vector3<double>(200.0, 0.0, 0.0);
    room.space.parent_box_size = vector3<double>(11600.0, 8000.0, 6000.0);
    const glutil::ruler_stretches s = glutil::compute_ruler_stretches(room.space, {1.0, 0.0, 0.0});
    ASSERT_TRUE(s.valid);
    EXPECT_DOUBLE_EQ(s.parts[0].min, 14200.0);
    EXPECT_DOUBLE_EQ(s.parts[1].min, 14500.0);
    EXPECT_DOUBLE_EQ(s.parts[1].max, 25500.0);
    EXPECT_DOUBLE_EQ(s.parts[2].max, 25800.0);
}

TEST(Rulers, NothingMeasuredIsNotValid)
{
    overlay_room room;
    room.space.measured = nullptr;
    EXPECT_FALSE(glutil::compute_ruler_stretches(room.space, {1.0, 0.0, 0.0}).valid);
    // Without a floor polygon only the object's own stretch has a length.
    room.space.measured = room.cabinet;
    room.space.floor.clear();
    const glutil::ruler_stretches s = glutil::compute_ruler_stretches(room.space, {1.0, 0.0, 0.0});
    EXPECT_TRUE(s.valid);
    EXPECT_DOUBLE_EQ(s.parts[1].length(), 12000.0);
}

TEST(Rulers, BandMapping)
{
    // A world range of 0 to 1000 on a 522-pixel panel with 22-pixel bands.
    EXPECT_DOUBLE_EQ(glutil::top_band_x(0.0, 0.0, 1000.0, 22, 522), 22.0);
    EXPECT_DOUBLE_EQ(glutil::top_band_x(500.0, 0.0, 1000.0, 22, 522), 272.0);
    EXPECT_DOUBLE_EQ(glutil::left_band_distance(1000.0, 0.0, 1000.0, 22, 522), 500.0);
}

TEST(AssistantIcons, RowOfActiveUnsuppressedIcons)
{
    const overlay_room room;
    const std::vector<glutil::icon_place> row = glutil::assistant_icon_row(true, room.space.assistants, 22);
    // The suppressed and the inactive assistant take no room; an assistant's missing icon neither.
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].icon, room.icons[0].get());
    EXPECT_EQ(row[0].x, 32);
    EXPECT_EQ(row[0].y, 32);
    EXPECT_EQ(row[1].icon, room.icons[2].get());
    EXPECT_EQ(row[1].x, 32 + 32 + 20);
    EXPECT_EQ(row[1].y, 32);
    EXPECT_TRUE(glutil::assistant_icon_row(false, room.space.assistants, 22).empty());
}

TEST(MainViewMask, CategoryMaskOfTheView)
{
    const overlay_room room;
    EXPECT_EQ(glutil::view_category_mask(room.space.top_camera, room.space), glutil::top_view_mask);
    EXPECT_EQ(glutil::view_category_mask(room.space.front_camera, room.space), glutil::front_view_mask);
    const camera other(vector3<double>(1.0, 2.0, 3.0), vector3<double>(0.0, 0.0, -1.0));
    EXPECT_EQ(glutil::view_category_mask(other, room.space), glutil::perspective_view_mask);
}

TEST(MainViewDeathTest, ANullCameraOrProjectorIsRefused)
{
    const orthographic_projector proj;
    const camera cam;
    EXPECT_DEATH(glutil::main_view(nullptr, &proj), "m_camera != 0");
    EXPECT_DEATH(glutil::main_view(&cam, nullptr), "m_projector != 0");
}

} // namespace Common_render_overlay_layout_test
