// The ceiling rail: its depth by tracks, its ordered length with sloped ends,
// its skins and caps, the attachments of its faces and the check that a rail
// below the ceiling has one, what it takes, its keys in a design file; and
// the drag that sets the chain's height.
#include "../doubles/doubles.h"
#include "catalogue/doors/assembly/ceiling_rail_drag.h"
#include "catalogue/doors/core/doors_util.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_ceiling_rail_test {

using namespace zel::doors;
using namespace design_text;

// Attachment the tests hang on the rail's faces. It overrides do_clone because one test clones a
// rail that holds one and then looks for the attachment on the copy, so the double has to produce
// a full copy of itself.
class test_attachment : public ::model_stubs::object_stub<ceiling_rail_attachment>
{
public:
    test_attachment() : object_stub(nullptr) {}
    zel::object* do_clone() const override { return new test_attachment(*this); }
};

// Cover strip for the question whether a rail accepts one. The tests only create it on the stack
// and offer it to accept_object, so it needs no cloning of its own.
class test_blende : public ::model_stubs::object_stub<hanging_rail_blende>
{
public:
    test_blende() : object_stub(nullptr) {}
};

// Gives the rail tests registered classes, door descriptors and a space to put a system in. Tests
// that need only measures or skins build a bare rail on the stack; those that depend on the
// ceiling, the line or the holder call rail_in_room.
struct ceiling_rails : ::testing::Test
{
    // Classes are registered before the descriptors are built, and TearDown undoes the two in
    // reverse. The registration is also what lets the tests that read a rail back get a
    // ceiling_rail from the object reader.
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        build_door_descriptors();
    }
    void TearDown() override
    {
        free_door_descriptors();
        unregister_all_classes();
    }

    // A system 40000 wide, `height` high, of the line, in the room (25000
    // high), with a holder of `held` (none when null) and a ceiling rail 460
    // high whose top is `below` under the system's top.
    ceiling_rail* rail_in_room(int height, zel::object* held, int below = 0,
                               const std::string& line = "qrv_rundvik_rolling")
    {
        s = new catalogue_doubles::system_double;
        s->set_collection_id(line);
        space.add_object(s);
        s->set_size(vector3<int>(40000, height, 6000));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        f = new frame(nullptr);
        inner->set_frame(f);
        holder = new catalogue_doubles::ceiling_holder_double;
        inner->set_ceiling_attachment(holder);
        // The held object is what the rail later consults: reducers, a homemade attachment,
        // parallel reducers or nothing decide whether it reports an error, accepts objects and can
        // be dragged.
        holder->set_child_attachment(held);
        auto* r = new ceiling_rail(nullptr);
        f->set_ceiling_rail(r);
        r->set_size(vector3<int>(40000, 460, 960));
        r->set_position(vector3<int>(0, height - below - 460, 0));
        return r;
    }

    zel::object_space space{nullptr};
    // Plain pointers into the latest system built by rail_in_room. The frame and the holder hang
    // on that system, so all three are stale once a test deletes s.
    catalogue_doubles::system_double* s = nullptr;
    frame* f = nullptr;
    catalogue_doubles::ceiling_holder_double* holder = nullptr;
};

// The expected depths grow by 470 for each track on top of a fixed 20: 470 + 20 = 490, 940 + 20 =
// 960 and 1410 + 20 = 1430. The 960 for two tracks is the depth most of the other tests give their
// rails.
TEST_F(ceiling_rails, its_depth_follows_the_tracks)
{
    EXPECT_EQ(get_ceiling_rail_depth(1), 490);
    EXPECT_EQ(get_ceiling_rail_depth(2), 960);
    EXPECT_EQ(get_ceiling_rail_depth(3), 1430);
    // A rail that nobody has sized already has its height of 460, so code that places a new rail
    // can rely on it before the first set_size.
    const ceiling_rail r(nullptr);
    EXPECT_EQ(r.get_height(), 460);
    EXPECT_EQ(r.get_base_id(), "ceiling_rail");
    EXPECT_EQ(r.class_id(), "qrv_ceiling_rail");
}

// A slope takes its run out of the straight part and adds a longer sloped piece. For 460 by 460
// the straight part is 20000 - 460 = 19540, the sloped one is 650.5 along the slope plus 460 for
// the slanted cut, given as 1110, and the order is 19540 + 1110 + 5000 = 25650.
TEST_F(ceiling_rails, a_sloped_end_is_ordered_along_its_slope_and_5000_more)
{
    const struct
    {
        const char* name;
        // The first number of a slope is its run along the rail, the second its drop towards the
        // rail's outer end.
        zel::slope left;
        // Straight mode changes only what is ordered: the straight and sloped lengths stay 19540
        // and 1110, but the catalogue size falls back to the full width of 20000.
        bool straight_mode;
        int straight;
        int left_length;
        int catalogue;
    } cases[] = {
        {"no sloped end", zel::slope(), false, 20000, 0, 20000},
        {"a left end sloped 460 by 460", zel::slope(460, 460), false, 19540, 1110, 25650},
        {"straight mode", zel::slope(460, 460), true, 19540, 1110, 20000},
    };
    for (const auto& c : cases) {
        ceiling_rail r(nullptr);
        r.set_size(vector3<int>(20000, 460, 960));
        // Slopes are chosen by index, 0 for the left end and 1 for the right, whereas caps and
        // attachments are chosen by a bool.
        r.set_slope(0, c.left);
        r.set_straight_mode(c.straight_mode);
        EXPECT_EQ(r.get_straight_length(), c.straight) << c.name;
        EXPECT_EQ(r.get_left_sloped_length(), c.left_length) << c.name;
        EXPECT_EQ(r.get_right_sloped_length(), 0) << c.name;
        EXPECT_EQ(r.get_catalog_size().x, c.catalogue) << c.name;
        EXPECT_EQ(r.get_width_type(), c.catalogue) << c.name << ": no line, one piece";
    }
}

// The box covers the rail's full width and depth, and only its height reacts to the slopes. The
// reach of an end is its drop plus the band's height measured vertically, 460 / cos of the slope's
// angle; with two sloped ends the larger reach counts, not the sum.
TEST_F(ceiling_rails, the_bounding_box_reaches_down_as_far_as_the_lowest_sloped_band)
{
    const struct
    {
        const char* name;
        zel::slope left;
        zel::slope right;
        double reach; // the box's height; it ends at the rail's top
    } cases[] = {
        {"no sloped end", zel::slope(), zel::slope(), 460.0},
        // 460 + 460 / cos 45 degrees
        {"a left end sloped 460 by 460", zel::slope(460, 460), zel::slope(), 1110.538},
        // 1200 + 460 / cos(atan 0.4): the steeper drop reaches further
        {"both ends sloped, the right further", zel::slope(460, 460), zel::slope(3000, 1200), 1695.435},
        {"a right end sloped 3000 by 1200", zel::slope(), zel::slope(3000, 1200), 1695.435},
    };
    for (const auto& c : cases) {
        ceiling_rail r(nullptr);
        r.set_size(vector3<int>(20000, 460, 960));
        r.set_slope(0, c.left);
        r.set_slope(1, c.right);
        const zel::collision_box box = r.get_bounding_collision_box();
        EXPECT_EQ(box.get_object(), &r) << c.name;
        EXPECT_NEAR(box.get_size().y, c.reach, 1e-3) << c.name;
        // A longer reach moves the box down and leaves its top alone. At a reach of 1110.538 the
        // box starts at 460 - 1110.538 = -650.538, below the rail's own origin.
        EXPECT_NEAR(box.get_position().y, 460.0 - c.reach, 1e-3) << c.name << ": the top stays at the rail's top";
        EXPECT_DOUBLE_EQ(box.get_position().x, 0.0) << c.name;
        EXPECT_DOUBLE_EQ(box.get_position().z, 0.0) << c.name;
        EXPECT_DOUBLE_EQ(box.get_size().x, 20000.0) << c.name;
        EXPECT_DOUBLE_EQ(box.get_size().z, 960.0) << c.name;
    }
}

// The detailed boxes of a rail 20000 x 460 x 960: a sloped end's box runs
// along its band, the middle box spans the straight length.
TEST_F(ceiling_rails, the_collision_boxes_follow_the_sloped_ends)
{
    // Expected box in the rail's own coordinates. The position is the corner the box turns about,
    // so for a turned box it isn't the corner where the band meets the straight part.
    struct box_values
    {
        double length, angle, x, y;
        bool turned; // about the depth axis
    };
    const box_values left{1110, 45.0, 0, -650.538, true};               // 460 + 460 / cos 45 degrees below the top
    // The turning corner is chosen so that the band's upper edge starts where the straight part
    // ends. From (17794.282, 48.563), going 460 up the tilted side adds 460 sin = 205.718 to x and
    // 460 cos = 411.437 to y, which gives (18000, 460). The length is 2236 along the slope plus
    // 230 for the slanted cut, given as 2470.
    const box_values right{2470, -26.565, 17794.282, 48.563, true};     // 2000 by 1000: 460 (1 - cos), 460 sin
    const struct
    {
        const char* name;
        zel::slope left_slope;
        zel::slope right_slope;
        // Boxes come from left to right, and a straight end adds none: the middle box then reaches
        // to that end. With both ends sloped its length is 20000 - 460 - 2000 = 17540.
        std::vector<box_values> boxes;
    } cases[] = {
        {"no sloped end", zel::slope(), zel::slope(), {{20000, 0, 0, 0, false}}},
        {"a sloped left end", zel::slope(460, 460), zel::slope(), {left, {19540, 0, 460, 0, false}}},
        {"a sloped right end", zel::slope(), zel::slope(2000, 1000), {{18000, 0, 0, 0, false}, right}},
        {"both ends sloped", zel::slope(460, 460), zel::slope(2000, 1000),
         {left, {17540, 0, 460, 0, false}, right}},
    };
    for (const auto& c : cases) {
        ceiling_rail r(nullptr);
        r.set_size(vector3<int>(20000, 460, 960));
        r.set_slope(0, c.left_slope);
        r.set_slope(1, c.right_slope);
        const std::vector<zel::collision_box> boxes = r.get_collision_boxes();
        // A differing count has to stop the test here, because the loop below uses the same index
        // for both lists.
        ASSERT_EQ(boxes.size(), c.boxes.size()) << c.name;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const zel::collision_box& box = boxes[i];
            const box_values& want = c.boxes[i];
            SCOPED_TRACE(std::string(c.name) + ", box " + std::to_string(i));
            EXPECT_EQ(box.get_object(), &r);
            EXPECT_NEAR(box.get_size().x, want.length, 1e-3);
            EXPECT_DOUBLE_EQ(box.get_size().y, 460.0);
            EXPECT_DOUBLE_EQ(box.get_size().z, 960.0);
            EXPECT_NEAR(box.get_rotation(), want.angle, 1e-3);
            EXPECT_NEAR(box.get_position().x, want.x, 1e-3);
            EXPECT_NEAR(box.get_position().y, want.y, 1e-3);
            EXPECT_DOUBLE_EQ(box.get_position().z, 0.0);
            // With an angle of 0 the axis has no effect, so it is compared only for turned boxes.
            if (want.turned) {
                EXPECT_EQ(box.get_rotation_axis(), vector3<double>(0, 0, 1));
            }
        }
    }
}

// Each end has its plates whether it slopes or not. At a straight end they collapse to a line
// instead of going missing, so callers can ask for a plate by name without first checking the
// slope.
TEST_F(ceiling_rails, the_skins_follow_a_sloped_end_and_a_straight_end_has_plates_without_area)
{
    ceiling_rail r(nullptr);
    r.set_size(vector3<int>(20000, 460, 960));
    r.set_slope(0, zel::slope(460, 460));
    const primitives::extruded_polygon* top = r.get_plate("left_top");
    ASSERT_NE(top, nullptr);
    // The slope drops 460 from a rail top at 460, so the outer edge of the left top skin lies at y
    // = 0. Corner 2 is diagonally opposite, where the slope meets the straight part at the back.
    EXPECT_EQ((*top)[0], vector3<double>(0, 0, 0)) << "the top runs down the slope";
    EXPECT_EQ((*top)[2], vector3<double>(460, 460, 960));
    const primitives::extruded_polygon* right = r.get_plate("right_front");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ((*right)[0], (*right)[3]) << "a straight end has no area";
    EXPECT_EQ((*right)[1], (*right)[2]);
    const primitives::extruded_polygon* middle = r.get_plate("mid_top");
    EXPECT_EQ((*middle)[0], vector3<double>(460, 460, 0)) << "the middle starts where the slope ends";
    EXPECT_EQ((*middle)[3].x, 20000.0) << "and reaches the straight end";
    // Cap positions count from the rail's outer ends, not from the start of the slope: the left
    // one stands 1 outside the rail, the right one starts 9 before its end.
    EXPECT_EQ(r.get_cap(false).get_position(), vector3<double>(-1, 0, 0));
    EXPECT_EQ(r.get_cap(true).get_position(), vector3<double>(20000 - 9, 0, 0));
    EXPECT_EQ(r.get_outline().size(), 5u);
}

// Putting an attachment on and taking it off again makes the rail run its check on an empty rail.
// set_attachment returns true when the rail is left in error, which here needs a gap below the
// ceiling and plain reducers in the holder; each other case lacks one of the two.
TEST_F(ceiling_rails, a_rail_below_the_ceiling_needs_an_attachment_unless_the_gap_is_closed_otherwise)
{
    const struct
    {
        const char* name;
        int held; // 0 none, 1 reducers, 2 homemade, 3 parallel reducers
        int below;
        bool error;
    } cases[] = {
        {"reducers above a rail 1000 below the ceiling", 1, 1000, true},
        {"a homemade attachment", 2, 1000, false},
        {"parallel reducers", 3, 1000, false},
        {"nothing held", 0, 1000, false},
        {"a rail up to the ceiling", 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zel::object* held = nullptr;
        if (c.held == 1) {
            held = new catalogue_doubles::ceiling_reducers_double;
        } else if (c.held == 2) {
            held = new catalogue_doubles::homemade_attachment_double;
        } else if (c.held == 3) {
            held = new catalogue_doubles::parallel_reducers_double;
        }
        ceiling_rail* r = rail_in_room(25000, held, c.below);
        auto* front = new test_attachment;
        EXPECT_FALSE(r->set_attachment(false, front));
        EXPECT_EQ(r->get_attachment(false), front);
        EXPECT_EQ(r->set_attachment(false, nullptr), c.error);
        EXPECT_EQ(r->get_error_msg_id() == "ERR_CEILINGRAIL_NO_ATTACHMENTS", c.error);
        // One attachment on either face is enough. The front stays empty here, yet the back one
        // alone brings the error state to 0, including in the case that has just reported the
        // error.
        EXPECT_FALSE(r->set_attachment(true, new test_attachment)) << "a back attachment clears it";
        EXPECT_EQ(r->get_error_state(), 0);
        // The system leaves the space before it is deleted, so the space keeps no pointer to a
        // dead object when the next case adds its own system.
        space.remove_object(s);
        delete s;
    }
}

// A copy and a file find the attachment's face in different ways. The clone goes by depth: 700 is
// more than half of 960, so an attachment set as the back one turns up at the front of the copy.
// The file names it by id under the back key, so moving it doesn't change its face there.
TEST_F(ceiling_rails, a_copy_finds_its_attachment_by_its_place_and_a_file_keeps_both_faces)
{
    ceiling_rail* r = rail_in_room(25000, nullptr);
    auto* a = new test_attachment;
    r->set_attachment(true, a);
    a->set_position(vector3<int>(0, 0, 700));
    std::unique_ptr<ceiling_rail> copy(static_cast<ceiling_rail*>(r->clone()));
    ASSERT_NE(copy->get_attachment(false), nullptr) << "above half the depth: the front one";
    EXPECT_EQ(copy->get_attachment(true), nullptr);
    const std::string saved = text_of(*r);
    EXPECT_NE(saved.find("<back_attachment_id>" + a->get_id() + "</back_attachment_id>"), std::string::npos);
    // The id is replaced by one that no object has. The read must still deliver a rail, with an
    // empty back face and a single message about the key, instead of failing as a whole.
    xml::tag element;
    element.parse(zel_test::replace_matches(saved, "<back_attachment_id>[^<]*</back_attachment_id>",
                                            "<back_attachment_id>nothing</back_attachment_id>"),
                  xml::ignore_whitespace_between_elements);
    // Capturing starts before the reader runs, so the message about the unknown id is among those
    // counted.
    zeltest::log_capture log;
    zel::xml_read_source source("design.zelqv");
    zel::object_reader reader(zel::version("1.4.1.0"), zel::version("1.21.13.0"), "design.zelqv");
    std::unique_ptr<zel::object> back = reader.read_object(element);
    reader.finish();
    auto* read = dynamic_cast<ceiling_rail*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_attachment(true), nullptr);
    EXPECT_EQ(log.count("back_attachment_id"), 1) << log.text();
    EXPECT_GE(log.count("design.zelqv: qrv_ceiling_rail"), 0) << log.text();
}

// Whether a cover strip fits depends on the system's line, which is why each case builds a new
// system. An ordinary attachment fits on both lines and a frame on neither.
TEST_F(ceiling_rails, a_cover_strip_goes_only_on_a_top_hung_line_and_no_drag_from_above)
{
    const struct
    {
        const char* line;
        bool blende;
    } cases[] = {{"qrv_rundvik_rolling", false}, {"qrv_rundvik_hanging", true}};
    for (const auto& c : cases) {
        ceiling_rail* r = rail_in_room(25000, nullptr, 0, c.line);
        test_blende blende;
        test_attachment plain;
        catalogue_doubles::frame_double other;
        // accept_object only answers whether the object would fit. The rail doesn't take it over,
        // so objects on the stack can be offered.
        EXPECT_EQ(r->accept_object(&blende), c.blende) << c.line;
        EXPECT_TRUE(r->accept_object(&plain));
        EXPECT_FALSE(r->accept_object(&other));
        // The argument is the direction of view. Dragging changes the rail's height, which can't
        // be seen or pointed at when looking straight up or down, so the rail offers no handler
        // for those two.
        EXPECT_EQ(r->get_drag_handler(vector3<double>(0, -1, 0)), nullptr) << "straight down";
        EXPECT_EQ(r->get_drag_handler(vector3<double>(0, 1, 0)), nullptr) << "straight up";
        EXPECT_EQ(r->get_drag_handler(vector3<double>(0, 0, -1)), &get_ceiling_rail_drag_handler());
        space.remove_object(s);
        delete s;
    }
    // Parallel reducers block both: the rail refuses even the attachment it accepted above, and
    // the view from the front gets no handler.
    ceiling_rail* r = rail_in_room(25000, new catalogue_doubles::parallel_reducers_double);
    test_attachment plain;
    EXPECT_FALSE(r->accept_object(&plain)) << "nothing under parallel reducers";
    EXPECT_EQ(r->get_drag_handler(vector3<double>(0, 0, -1)), nullptr);
}

// Without a view the view points are room points: the pointer's y is the
// world height.
TEST_F(ceiling_rails, the_drag_keeps_the_rail_between_its_bounds_cuts_the_ghost_under_a_slope_and_sets_the_chain_height)
{
    space.set_height(26000);
    // The rail starts at 26000 - 500 - 460 = 25040. With a holder that needs at least 500, that is
    // also the upper bound, so this rail can only be dragged down.
    ceiling_rail* r = rail_in_room(26000, nullptr, 500);
    holder->set_min_height(500);
    ceiling_rail_drag_handler& drag = get_ceiling_rail_drag_handler();
    drag.end();
    EXPECT_EQ(s->chain_height, -1) << "no drag begun: nothing happens";
    // begin is given no rail, so asking the rail for its handler must come first; it is what ties
    // the shared handler to this rail.
    ASSERT_EQ(r->get_drag_handler(vector3<double>(0, 0, -1)), &drag);
    const int rail_y = r->get_position().y;
    drag.begin(nullptr, 100, 10000);
    ASSERT_NE(drag.get_ghost(), nullptr);
    EXPECT_EQ(drag.get_bounds().lower, 540);
    EXPECT_EQ(drag.get_bounds().upper, 25040);
    // The pointer that asks for the rail at y, the drag having begun at 10000.
    auto to_y = [&](int y) { drag.drag_to(100, 10000 + y - r->get_position().y); };
    to_y(20000);
    EXPECT_EQ(drag.get_ghost()->get_position(), vector3<int>(0, 20000, 0));
    EXPECT_EQ(drag.get_ghost()->get_width(), 40000);
    to_y(-5000);
    EXPECT_EQ(drag.get_ghost()->get_position().y, 540) << "kept at the lowest place";
    to_y(90000);
    EXPECT_EQ(drag.get_ghost()->get_position().y, 25040) << "kept at the highest place";
    EXPECT_EQ(r->get_position().y, rail_y) << "the rail itself stays";
    drag.end();
    EXPECT_EQ(drag.get_ghost(), nullptr);
    // The value comes from the last ghost, held at the upper bound: 25040 plus the rail's height
    // of 460 is 25500.
    EXPECT_EQ(s->chain_height, 25500) << "the chain takes the rail's top";

    // The slope's low edge is at 26000 - 2000 = 24000. A ghost at 25000 is 1000 above it, half of
    // the drop, so half of the run is cut: it starts at 2500 and is 37500 wide. The ghost's y
    // counts here, not its top, so at exactly 24000 nothing is cut.
    s->set_slope(0, zel::slope(5000, 2000));
    drag.begin(nullptr, 100, 10000);
    to_y(25000);
    EXPECT_EQ(drag.get_ghost()->get_position(), vector3<int>(2500, 25000, 0)) << "cut 5000 x 1000 / 2000";
    EXPECT_EQ(drag.get_ghost()->get_width(), 40000 - 2500);
    to_y(24000);
    EXPECT_EQ(drag.get_ghost()->get_position().x, 0) << "at the slope's low edge no cut";
    drag.end();
}

// Plan points keep x and z in that order, so the z of -40 becomes the second coordinate. The wall
// has only a width, so its line starts at the origin and runs 30000 along x.
TEST(door_tool_geometry, plan_points_drop_the_height_and_a_wall_line_runs_along_the_wall)
{
    const geometry::vector<double, 2> p = to_plan_point(vector3<double>(100, 2500, -40));
    EXPECT_EQ(p[0], 100.0);
    EXPECT_EQ(p[1], -40.0);
    zel::wall w(nullptr);
    w.set_width(30000);
    const geometry::line_segment line = get_wall_line(&w);
    EXPECT_EQ(line.get_p1()[0], 0.0);
    EXPECT_EQ(line.get_p1()[1], 0.0);
    EXPECT_EQ(line.get_p2()[0], 30000.0);
    EXPECT_EQ(line.get_p2()[1], 0.0);
    EXPECT_EQ(project_point(vector3<double>(1, 2, 3)), vector3<double>(1, 2, 3)) << "no view: unchanged";
}

// What the ceiling rail hands out: its outline for the plan (18), the three
// tops (10) and the fronts and backs (2) of each section, left to right,
// then the caps that are on (2); nothing for a rail without height.
TEST_F(ceiling_rails, a_ceiling_rail_draws_its_outline_skins_and_the_caps_that_are_on)
{
    const struct
    {
        const char* name;
        int height;
        bool cap_left;
        bool cap_right;
    } cases[] = {
        {"both caps", 460, true, true},
        {"no left cap", 460, false, true},
        {"no caps", 460, false, false},
        {"no height", 0, true, true},
    };
    for (const auto& c : cases) {
        ceiling_rail r(nullptr);
        r.set_size(vector3<int>(20000, c.height, 960));
        r.set_slope(0, zel::slope(460, 460));
        r.set_cap(false, c.cap_left);
        r.set_cap(true, c.cap_right);
        r.set_publish_flags(5);
        // Requests a new build of the primitives, so that the list read below reflects the caps
        // and flags just set.
        r.set_need_prim_update();
        // Entries are compared by address. The pointers are collected before the list is fetched,
        // so publishing has to hand out the rail's own plates and caps and must not replace them
        // with new objects.
        std::vector<std::pair<const primitives::basic_object*, unsigned>> expected;
        if (c.height > 0) {
            expected.emplace_back(&r.get_outline(), 18u);
            for (const char* section : {"left", "mid", "right"}) {
                const std::string name(section);
                expected.emplace_back(r.get_plate(name + "_top"), 10u);
                expected.emplace_back(r.get_plate(name + "_front"), 2u);
                expected.emplace_back(r.get_plate(name + "_back"), 2u);
            }
            if (c.cap_left) {
                expected.emplace_back(&r.get_cap(false), 2u);
            }
            if (c.cap_right) {
                expected.emplace_back(&r.get_cap(true), 2u);
            }
        }
        const auto& published = r.get_published_primitives();
        ASSERT_EQ(published.size(), expected.size()) << c.name;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(published[i].primitive, expected[i].first) << c.name << ", entry " << i;
            EXPECT_EQ(published[i].category, expected[i].second) << c.name << ", entry " << i;
            EXPECT_EQ(published[i].flags, 5u) << c.name << ": the publish flags are passed through";
        }
    }
}

// A design file sets the rail's colour as it is read, without the colour
// change that paints the skins: a reopened rail was drawn uncoloured where
// it had been drawn in its colour before it was saved.
TEST_F(ceiling_rails, a_rail_read_from_a_design_draws_its_skins_and_caps_in_its_colour)
{
    const refcount_ptr<zel::object_color> alu(
        new zel::object_color("ALU_TEST", nullptr, 190, 192, 195, 255, 0.2, 8.0f, 19, "ALU_TEST"));
    zel::get_color_repos().insert(alu);
    // Clears the shared colour repositories on leaving the test, even when an ASSERT ends it
    // early, so that ALU_TEST doesn't reach other tests. Being declared before the rails, it is
    // destroyed after them.
    struct forget_colours
    {
        ~forget_colours() { zel::clear_color_repositories(); }
    } forget;
    ceiling_rail r(nullptr);
    r.set_size(vector3<int>(20000, 460, 960));
    r.set_slope(0, zel::slope(6000, 7000));
    r.set_cap(false, true);
    const std::string saved = text_of(r);
    const std::size_t size_at = saved.find("<mb_size>");
    ASSERT_NE(size_at, std::string::npos) << saved;
    xml::tag element;
    element.parse(saved.substr(0, size_at) + "<mb_color>ALU_TEST</mb_color>" + saved.substr(size_at),
                  xml::ignore_whitespace_between_elements);
    zel::object_reader reader(zel::version("1.4.1.0"), zel::version("1.21.13.0"), "design.zelqv");
    std::unique_ptr<zel::object> back = reader.read_object(element);
    reader.finish();
    auto* read = dynamic_cast<ceiling_rail*>(back.get());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->get_color(), alu);
    for (const char* plate : {"left_top", "left_front", "mid_top", "mid_back", "right_front"}) {
        ASSERT_NE(read->get_plate(plate), nullptr) << plate;
        EXPECT_EQ(read->get_plate(plate)->get_brush().get_color(), alu->get_draw_color()) << plate;
    }
    EXPECT_EQ(read->get_cap(false).get_brush().get_color(), alu->get_draw_color());
}

// The frame lays its rail out with the size and both slopes at once: the
// skins were built for the size alone and stayed straight under a slope
// until the design was read again.
TEST_F(ceiling_rails, a_rail_shaped_with_its_slopes_at_once_has_the_skins_of_those_slopes)
{
    const zel::slope left(6000, 630);
    ceiling_rail shaped(nullptr);
    // The size is set beforehand to the very value set_shape receives, so only the slope is new. A
    // set_shape that rebuilt the skins only on a change of size would leave them straight and fail
    // here.
    shaped.set_size(vector3<int>(15000, 630, 851));
    shaped.set_shape(vector3<int>(15000, 630, 851), left, zel::slope());
    ceiling_rail stepwise(nullptr);
    stepwise.set_size(vector3<int>(15000, 630, 851));
    stepwise.set_slope(0, left);
    for (const char* plate : {"left_top", "left_front", "left_back", "mid_top", "right_top"}) {
        ASSERT_NE(shaped.get_plate(plate), nullptr) << plate;
        EXPECT_EQ(shaped.get_plate(plate)->get_points(), stepwise.get_plate(plate)->get_points()) << plate;
    }
    // The left top skin runs down the slope to the rail's sloped end.
    EXPECT_EQ(shaped.get_plate("left_top")->get_points().front().y, 0.0);
}

} // namespace catalogue_doors_ceiling_rail_test
