// The drag of a module side in a walled interior of three modules against a
// recording host: which sides hand out the drag, the snap to the places of a
// neighbour's standard widths, the limits of the neighbours' widths, limits
// that leave no place, and an end side that nothing attracts.
#include "../frames/frame_fakes.h"
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"
#include "editing_support.h"

#include "catalogue/editing/interior_drag.h"
#include "catalogue/editing/module_side_drag.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/interior_drags.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <vector>

namespace qrvtest {
namespace catalogue_editing_module_side_drag_test {

using line_run::line_interior;
using line_run::t;
using line_run::widths_of;

struct side_drag : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        line.standard_widths = {4430, 5000, 6000};
        line.min_width = 3000;
        line.max_width = 6000;
        run = add(new line_interior);
        run->set_interior_info(&line);
        zel::module_info record;
        record.set_width(4430);
        run->set_module_info(record);
        ASSERT_NE(run->place({1000, 0, 0}, {3 * (4430 + t) + t, 23000, 6000}), nullptr);
        ASSERT_EQ(widths_of(*run), (std::vector<int>{4430, 4430, 4430}));
        ASSERT_EQ(run->get_sides().size(), 4u);
        view_projector.set_viewport(0, 0, 800, 600);
        host.space = space.get();
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        interior_std_drag::set_host(&host);
    }
    void TearDown() override
    {
        interior_std_drag::set_host(nullptr);
        interior_test::TearDown();
    }
    module_side_drag& drag() { return static_cast<module_side_drag&>(*get_module_side_drag()); }
    zel::module_side* side(int i) const { return run->get_sides()[static_cast<std::size_t>(i)]; }
    // A move to the interior's x (the box's left face), mid-height at the front.
    void move(int x) { drag().move_to(vector3<double>(x, 10000, 6000)); }
    // The mouse over the middle of a side whose left face is at the interior's x.
    void drag_middle_to(int x)
    {
        const vector3<double> world = run->local_to_world(vector3<double>(x + t / 2, 10000, 6000));
        const auto [px, py] = editing_support::pixel_of(world, view_camera, view_projector);
        drag().drag_to(px, py);
    }

    line_interior* run = nullptr;
    // The front view: 25 units of the design to a pixel.
    camera view_camera{vector3<double>(20000, 10000, 60000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 100000};
    frametest::frame_host host;
};

TEST_F(side_drag, SidesBetweenModulesHandOutTheSideDragButNotNextToACornerModule)
{
    const vector3<double> front(0, 0, -1);
    ASSERT_NE(get_module_side_drag(), nullptr);
    EXPECT_NE(get_module_side_drag(), get_interior_std_drag());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(side(i)->get_drag_handler(front), get_module_side_drag());
    }
    auto* corner = new catalogue_doubles::corner_module_double(nullptr);
    corner->set_id("corner");
    space->add_object(corner);
    side(3)->set_right_module(corner);
    EXPECT_EQ(side(3)->get_drag_handler(front), nullptr);
}

TEST_F(side_drag, AnInnerSideSnapsToAStandardWidthWithinTheAttractDistanceAndTheRightModuleTakesTheRest)
{
    const int lx = run->get_modules()[0]->get_position().x;
    struct row
    {
        const char* what;
        int mouse_x;
        int box_x;
        bool snapped;
    };
    for (const row& r : {row{"inside the attract distance", lx + 5000 + 100, lx + 5000, true},
                         row{"just short of it", lx + 5000 - 149, lx + 5000, true},
                         row{"beyond it", lx + 5000 + 200, lx + 5200, false}}) {
        SCOPED_TRACE(r.what);
        drag().begin(side(1), 0, 0);
        move(r.mouse_x);
        ASSERT_NE(drag().get_place_box(), nullptr);
        EXPECT_EQ(drag().get_place_box()->get_position().x, r.box_x);
        EXPECT_EQ(drag().get_place_box()->get_border_color() == module_side_drag::snapped_border_color(), r.snapped);
        EXPECT_EQ(drag().get_place_box()->get_error_state(), 0);
        drag().begin(side(1), 0, 0); // a new drag drops the box of the last
    }
    drag().begin(side(1), 0, 0);
    move(lx + 5000 + 100);
    drag().end();
    EXPECT_EQ(widths_of(*run), (std::vector<int>{5000, 4430 - 570, 4430}));
    EXPECT_EQ(editing_support::place_boxes_in(*space), 0);
}

TEST_F(side_drag, ADragBeyondANeighboursMinimumStopsThere)
{
    struct row
    {
        const char* what;
        int mouse_x;
        std::vector<int> widths;
    };
    for (const row& r : {row{"far left: the left module keeps its minimum", -20000, {3000, 5860, 4430}},
                         row{"far right: the right module keeps its minimum", 30000, {5860, 3000, 4430}}}) {
        SCOPED_TRACE(r.what);
        drag().begin(side(1), 0, 0);
        move(r.mouse_x);
        drag().end();
        EXPECT_EQ(widths_of(*run), r.widths);
        // Back to the start for the next row.
        drag().begin(side(1), 0, 0);
        move(run->get_modules()[0]->get_position().x + 4430);
        drag().end();
        ASSERT_EQ(widths_of(*run), (std::vector<int>{4430, 4430, 4430}));
    }
}

TEST_F(side_drag, LimitsThatLeaveNoPlaceKeepTheSideWhereItIs)
{
    // Both neighbours need more than the two modules hold together.
    line.min_width = 5000;
    const int before = side(1)->get_position().x;
    drag().begin(side(1), 0, 0);
    ASSERT_GT(drag().get_min_x(), drag().get_max_x());
    for (int x : {before - 3000, before + 3000}) {
        SCOPED_TRACE(x);
        move(x);
        EXPECT_EQ(drag().get_place_box()->get_position().x, before);
        EXPECT_NE(drag().get_place_box()->get_error_state(), 0);
    }
    drag().end();
    EXPECT_EQ(widths_of(*run), (std::vector<int>{4430, 4430, 4430}));
}

TEST_F(side_drag, TheRightEndSideStaysUnderTheMouseWhereNothingAttractsIt)
{
    // Far from the walls and from any standard-width place of the last
    // module: inwards, and outwards beyond the run's width.
    const int start = side(3)->get_position().x;
    // Shifts that put the mouse on a whole view pixel (25 units) and a whole millimetre.
    for (int shift : {-780, 1220}) {
        SCOPED_TRACE(shift);
        const int before = widths_of(*run).back();
        drag().begin(side(3), 0, 0);
        // Through the view: the mouse point lies at the box's depth, on the
        // face of the wall behind the run.
        drag_middle_to(start + shift);
        EXPECT_EQ(drag().get_place_box()->get_position().x, to_mm(start + shift));
        EXPECT_EQ(drag().get_place_box()->get_border_color(), module_side_drag::plain_border_color());
        EXPECT_EQ(drag().get_place_box()->get_error_state(), 0);
        drag().end();
        EXPECT_EQ(widths_of(*run).back(), 4430 + shift);
        EXPECT_EQ(side(3)->get_position().x, start + shift);
        // Back for the next row.
        drag().begin(side(3), 0, 0);
        move(start);
        drag().end();
        ASSERT_EQ(widths_of(*run).back(), before);
    }
}

TEST_F(side_drag, TheLeftEndSideNearTheWallGoesOntoIt)
{
    // The run stands 1000 from the left wall: 60 short of it the wall attracts
    // the side (the nearest standard-width place, -570, is farther than the
    // attract distance).
    drag().begin(side(0), 0, 0);
    drag_middle_to(-1000 + 60);
    EXPECT_EQ(drag().get_place_box()->get_position().x, -1000);
    EXPECT_EQ(drag().get_place_box()->get_error_state(), 0);
    drag().end();
    EXPECT_EQ(run->get_position().x, 0) << "the run's origin on the wall";
    EXPECT_EQ(widths_of(*run), (std::vector<int>{4430 + 1000, 4430, 4430}));
}

// A line whose interiors keep a gap to the wall at either end.
struct wall_gap_line : catalogue_doubles::interior_info_double
{
    wall_gap_line() : interior_info_double("wall_gap_line") {}
    int get_side_inset(int) const override { return gap; }
    int gap = 0;
};

TEST_F(side_drag, TheLeftEndSideMovesTheInteriorLessTheLinesWallGap)
{
    for (int gap : {0, 375}) {
        SCOPED_TRACE(gap);
        wall_gap_line run_line;
        run_line.gap = gap;
        run->set_interior_info(&run_line);
        const vector3<int> before = run->get_position();
        drag().begin(side(0), 0, 0);
        // Nearer to no standard-width place of the first module than the
        // attract distance, and far from the walls.
        move(-300);
        EXPECT_EQ(drag().get_place_box()->get_position().x, -300);
        drag().end();
        EXPECT_EQ(run->get_position(), vector3<int>(before.x - 300 - gap, before.y, before.z));
        EXPECT_EQ(widths_of(*run), (std::vector<int>{4430 + 300, 4430, 4430}));
        // Back for the next row.
        run->set_interior_info(&line);
        run->set_position(before);
        run->get_modules()[0]->set_width(4430);
        run->relayout_modules();
    }
}

TEST_F(side_drag, TheMouseMarksTheMiddleOfTheSideThroughTheView)
{
    const int lx = run->get_modules()[0]->get_position().x;
    drag().begin(side(1), 0, 0);
    // The side's middle at the standard width 5000.
    drag_middle_to(lx + 5000);
    EXPECT_EQ(drag().get_place_box()->get_position().x, lx + 5000);
    drag().end();
    EXPECT_EQ(widths_of(*run)[0], 5000);
}

} // namespace catalogue_editing_module_side_drag_test
} // namespace qrvtest
