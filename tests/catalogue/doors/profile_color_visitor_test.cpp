// The profile colour visitor: which parts of a door, a frame and their
// neighbours take a profile colour together on a click, what the hover
// answers, a colour refused by the door's left profile, and the colouring
// tool started for profile colours taking one undo step per click.
#include "../rule_leaf_cases.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/frames/profile_coloring.h"
#include "catalogue/part_base/refusal_beep.h"
#include "door_frame_fixture.h"
#include "door_view_host.h"
#include "modelbase/ui_constants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace catalogue_doors_profile_color_visitor_test {

using colour = refcount_ptr<zel::object_color>;
using zel::doors::profile_color_visitor;

// A side profile whose colour answer the test sets (both sides alike).
class answering_profile : public test_door_style::side_profile
{
public:
    zel::object* do_clone() const override { return new answering_profile(*this); }
    int allow_color(const colour&) const override { return answer; }
    // Static, so a test can change the answer without reaching for the profile objects. The value
    // also outlives a test, which is why the fixture's constructor sets it back to 1.
    static inline int answer = 1;
};

// Replaces just the side profile of the test style, so that a door built by it gives the answer
// the test has set.
class answering_style : public test_door_style::factory
{
public:
    zel::doors::base_profile* create_side_profile() override { return new answering_profile; }
};

// A grip that answers 2 while hovering and records the point it was coloured at.
class test_grip : public zel::doors::base_grip
{
public:
    test_grip() : base_grip(nullptr) {}
    zel::object* do_clone() const override { return new test_grip(*this); }
    std::string class_id() const override { return "test_grip"; }
    bool is_on_front() const override { return true; }
    // Differs from the 1 that the side profiles give by default, so a hover result shows whether
    // the grip or the door's left profile was asked.
    int allow_color(const colour&) const override { return 2; }
    // Notes the point and then lets the base class do the colouring; without that call the grip
    // would not show up among the parts in the new colour. Declaring set_color here hides the
    // base's other overloads, which the using declaration brings back.
    bool set_color(const colour& c, const vector3<double>& point, primitives::basic_object* primitive) override
    {
        coloured_at.push_back(point);
        return base_grip::set_color(c, point, primitive);
    }
    using base_grip::set_color;
    std::vector<vector3<double>> coloured_at;
};

// Profile and decor-strip colours of the test line in groups of their own;
// its blendes and light rails take the profile colours.
class colour_line : public catalogue_doubles::doors_info_double
{
public:
    std::string get_allowed_profile_colors_key(const zel::object*) const override { return "T_PROFILES"; }
    std::string get_allowed_decostrip_colors_key(const zel::object*) const override { return "T_STRIPS"; }
    std::string get_allowed_blende_colors_key(const zel::object*) const override { return "T_PROFILES"; }
    // The light rail key is a member that is set, not a function to override like the other three
    // keys.
    colour_line() { m_allowed_light_rail_colors_key = "T_PROFILES"; }
};

// The sizes are fixed numbers that play no part in the colour checks. adapt_color accepts without
// touching the colour it is handed, so the post ends up with exactly the colour of the click.
class test_post : public zel::doors::closing_post
{
public:
    test_post() : closing_post(nullptr) {}
    zel::object* do_clone() const override { return new test_post(*this); }
    std::string class_id() const override { return "test_post"; }
    int get_post_width() const override { return 200; }
    int get_post_depth() const override { return 200; }
    int get_post_height(int side_height) const override { return side_height; }
    int get_lane_gap(const zel::doors::floor_rail*) const override { return 0; }
    // Any colour (the posts of the lines name their groups).
    bool adapt_color(refcount_ptr<zel::object_color>&) override { return true; }
};

// A system of the line with a frame (ceiling and floor rail) and a door
// group holding one door of the style: side, bottom and top profiles, a
// filling divided by two dividers, two decor strips on the first segment
// and one on the last, and a grip.
struct profile_colours : ::testing::Test
{
    profile_colours()
    {
        // The handler captures this fixture, so it must not stay installed after the fixture is
        // gone. The previous handler is kept for the destructor to put back.
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
        answering_profile::answer = 1;
        // Both colours are in both groups of the test line, so neither the profiles nor the decor
        // strips refuse them because of their group.
        alu = colours.add("COL_T_ALU", {"T_PROFILES", "T_STRIPS"});
        black = colours.add("COL_T_BLACK", {"T_PROFILES", "T_STRIPS"});
        system.info = &line;
        auto* inner = new catalogue_doubles::inner_system_double;
        system.set_inner_system(inner);
        // The parts from here on are created with new and handed to the tree. The fixture keeps
        // plain pointers to look them up and does not delete them itself.
        frame = new zel::doors::frame(nullptr);
        inner->set_frame(frame);
        frame->set_size(vector3<int>(20000, 25000, 600));
        ceiling = new catalogue_doubles::ceiling_rail_double;
        frame->set_ceiling_rail(ceiling);
        floor = new catalogue_doubles::floor_rail_double;
        frame->set_floor_rail(floor);
        auto* group = new catalogue_doubles::door_group_double;
        frame->set_door_group(group);
        // Has to be set before build_door, since the tests need a door that has a top profile.
        style.with_top_profile = true;
        door = style.build_door();
        group->take_door(door);
        door->set_size(vector3<int>(9000, 24000, 350));
        filling = dynamic_cast<zel::doors::segmented_filling*>(door->get_filling());
        // A constructor cannot use the ASSERT macros, so the failure is recorded and the setup
        // stops early. The strips and the grip are then missing, which is why each test first
        // asserts that filling is not null.
        if (!filling) {
            ADD_FAILURE() << "the test door has no segmented filling";
            return;
        }
        // Each round adds one divider and one segment. Together with the segment the door already
        // has, that makes three segments, 0 to 2, and two dividers, 0 and 1.
        for (int y : {8000, 16000}) {
            auto* d = new zel::doors::div_profile(nullptr);
            d->set_size(vector3<int>(8800, 280, 140));
            d->set_position(vector3<int>(0, y, 0));
            filling->add_div_profile(d);
            filling->add_segment(new catalogue_doubles::segment_double);
        }
        filling->update_layout();
        // The order matters to the tests: strips[0] and strips[1] are on the first segment,
        // strips[2] is on the last one.
        strips = test_door_style::add_front_strips(*filling->get_segment(0), 2);
        for (zel::doors::decor_profile* s : test_door_style::add_front_strips(*filling->get_segment(2), 1)) {
            strips.push_back(s);
        }
        grip = new test_grip;
        door->add_child_object(grip);
        // Starts every part in black, so that a part found in the other colour got it from the
        // test's own click.
        for (zel::object* o : coloured_parts()) {
            o->set_color(black);
        }
    }
    ~profile_colours() override { zel::set_refusal_beep(previous_beep); }

    // The order is fixed: left, right, bottom, top, the two dividers, the ceiling rail, the floor
    // rail, the grip and then the strips, twelve parts in all. Expected lists are compared as
    // vectors with what in_colour returns, so they must follow the same order.
    std::vector<zel::object*> coloured_parts() const
    {
        std::vector<zel::object*> parts{door->get_side_profile(false), door->get_side_profile(true),
                                        door->get_bottom_profile(), door->get_top_profile(),
                                        filling->get_div_profile(0), filling->get_div_profile(1),
                                        ceiling, floor, grip};
        parts.insert(parts.end(), strips.begin(), strips.end());
        return parts;
    }
    // The parts, of coloured_parts, that carry the colour.
    std::vector<zel::object*> in_colour(const colour& c) const
    {
        std::vector<zel::object*> found;
        for (zel::object* o : coloured_parts()) {
            // Null parts are skipped, so a missing profile shows as a smaller count and not as a
            // crash.
            if (o && o->get_color() == c) {
                found.push_back(o);
            }
        }
        return found;
    }
    // Runs the visitor once over an object: mode 1 colours as a click does, mode 0 just asks as a
    // hover does. The result is cleared first, so a visitor used several times cannot hand back
    // the answer of an earlier pass.
    static int pass(profile_color_visitor& v, zel::object& o, int mode)
    {
        v.set_apply_mode(mode);
        v.set_result(0);
        v.set_hit_point(vector3<double>(10.5, 20.5, 0));
        o.accept(v, true);
        return v.get_result();
    }

    door_frame_fixture::test_style_files files;
    rule_leaf_cases::registered_colours colours;
    // The system holds a bare pointer to this line. Members are destroyed in reverse order, so the
    // line has to be declared before the system to outlive it.
    colour_line line;
    answering_style style;
    catalogue_doubles::system_double system;
    zel::doors::frame* frame = nullptr;
    catalogue_doubles::ceiling_rail_double* ceiling = nullptr;
    catalogue_doubles::floor_rail_double* floor = nullptr;
    zel::doors::door* door = nullptr;
    zel::doors::segmented_filling* filling = nullptr;
    std::vector<zel::doors::decor_profile*> strips;
    test_grip* grip = nullptr;
    colour alu, black;
    std::function<void()> previous_beep;
    int beeps = 0;
};

TEST_F(profile_colours, a_click_colours_the_parts_that_belong_together)
{
    ASSERT_NE(filling, nullptr);
    ASSERT_NE(door->get_top_profile(), nullptr);
    ASSERT_NE(door->get_bottom_profile(), nullptr);
    ASSERT_EQ(strips.size(), 3u);
    zel::object* left = door->get_side_profile(false);
    zel::object* right = door->get_side_profile(true);
    zel::object* bottom = door->get_bottom_profile();
    zel::object* top = door->get_top_profile();
    zel::object* div0 = filling->get_div_profile(0);
    zel::object* div1 = filling->get_div_profile(1);
    // Listed in the order of coloured_parts, with the rails and the grip left out.
    const std::vector<zel::object*> door_profiles{left, right, bottom, top, div0, div1, strips[0], strips[1], strips[2]};
    const struct
    {
        const char* name;
        zel::object* clicked;
        std::vector<zel::object*> coloured;
    } cases[] = {
        {"a divider: every profile of its door, decor strips too", div1, door_profiles},
        {"a side profile: the same", right, door_profiles},
        {"a panel of the door (a segment): the same", filling->get_segment(0), door_profiles},
        {"a decor strip: the decor strips of its door only", strips[2], {strips[0], strips[1], strips[2]}},
        {"the grip: only the grip", grip, {grip}},
        {"a rail: both rails of its frame", floor, {ceiling, floor}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case, whose colour would otherwise be counted in this one.
        for (zel::object* o : coloured_parts()) {
            o->set_color(black);
        }
        // Equal sizes show that no part is null and that each one took the black, so the
        // comparison below starts from a known state.
        ASSERT_EQ(in_colour(black).size(), coloured_parts().size());
        profile_color_visitor v(alu);
        pass(v, *c.clicked, 1);
        EXPECT_EQ(in_colour(alu), c.coloured);
    }
    // The point is the one that pass gave the visitor. It reaches the grip through the set_color
    // overload with a point, which test_grip records.
    EXPECT_EQ(grip->coloured_at.back(), vector3<double>(10.5, 20.5, 0)) << "the grip at the hit point";
    EXPECT_EQ(beeps, 0);
}

TEST_F(profile_colours, the_hover_answers_with_the_doors_left_profile_except_for_grips_and_strips)
{
    ASSERT_NE(filling, nullptr);
    // One visitor serves all the cases, which works because pass clears the result and sets the
    // mode each time.
    profile_color_visitor v(alu);
    const struct
    {
        const char* name;
        zel::object* hovered;
        int left_answer;
        // Where the part answers for itself, the expected value does not follow left_answer: the
        // grip gives 2 and the strip 0 although the left profile says 1. For the rail the expected
        // value is read from the rail itself while the table is built.
        int expected;
    } cases[] = {
        {"a divider, the left profile allows", filling->get_div_profile(0), 1, 1},
        {"a divider, the left profile restricts", filling->get_div_profile(0), 3, 3},
        {"the right profile asks the left one", door->get_side_profile(true), 2, 2},
        {"a panel of the door asks the left one", filling->get_segment(0), 3, 3},
        {"the grip answers itself", grip, 1, 2},
        {"a decor strip answers itself (the base: 0)", strips[0], 1, 0},
        {"a rail outside any door answers itself", floor, 3, floor->allow_color(alu)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answering_profile::answer = c.left_answer;
        EXPECT_EQ(pass(v, *c.hovered, 0), c.expected);
    }
    EXPECT_EQ(in_colour(alu).size(), 0u) << "hovering colours nothing";
}

TEST_F(profile_colours, a_colour_the_left_profile_does_not_take_leaves_the_door_unchanged)
{
    ASSERT_NE(filling, nullptr);
    // Only the answer 1 lets a click colour the door. The 3, which the hover shows with the
    // restricted brush, stops the click just as 0 and 2 do. No reset to black is needed between
    // the rounds, because nothing changes colour.
    for (int answer : {0, 2, 3}) {
        SCOPED_TRACE(answer);
        answering_profile::answer = answer;
        profile_color_visitor v(alu);
        pass(v, *filling->get_div_profile(0), 1);
        EXPECT_EQ(in_colour(alu).size(), 0u);
    }
}

// The small parts take the colour one by one, though they stand in a door
// (a cover on a side profile) or below a frame (the rail parts), where a
// click on another part colours the door's profiles or both rails.
TEST_F(profile_colours, a_cover_a_blende_a_closing_post_and_a_light_rail_take_the_colour_alone)
{
    ASSERT_NE(filling, nullptr);
    // The cover is tested with a colour from this group and not with one from the test line's own
    // groups, so it needs a colour of its own.
    colours.add("COL_T_ALU_STRIP", {"ALLOWED_DECOSTRIP_COLORS_RUNDVIK"});
    // Takes the colour just added, so it has to follow the add directly.
    const colour strip_colour = colours.colours.back();
    auto* cover = new zel::doors::cover_closed(nullptr);
    door->get_side_profile(true)->add_child_object(cover);
    auto* blende = new zel::doors::hanging_rail_blende(nullptr);
    ceiling->add_child_object(blende);
    auto* light = new zel::doors::light_rail(nullptr);
    ceiling->add_child_object(light);
    auto* post = new test_post;
    frame->add_child_object(post);
    const struct
    {
        const char* name;
        zel::object* clicked;
        colour c;
    } cases[] = {
        {"a cover on a side profile", cover, strip_colour},
        {"a blende on the ceiling rail", blende, alu},
        {"a light rail on the ceiling rail", light, alu},
        {"a closing post in the frame", post, alu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the colour alone means something only if the part really stands in the tree,
        // where neighbours could be coloured with it.
        ASSERT_EQ(c.clicked->get_parent() != nullptr, true);
        c.clicked->set_color(black);
        profile_color_visitor v(c.c);
        pass(v, *c.clicked, 1);
        EXPECT_EQ(c.clicked->get_color(), c.c);
        // The clicked part is not among coloured_parts, so the expected count is 0 and not 1.
        EXPECT_EQ(in_colour(c.c).size(), 0u) << "no profile or rail with it";
    }
}

// A host whose pick answers the object the test puts under the mouse; it
// records the cursor and counts undo snapshots.
class picking_host : public door_view_host::tool_host
{
public:
    // Ignores the position, the camera and the projector, so the tests can pass null and any
    // coordinates.
    zel::object* pick_object(int, int, camera*, projector*) override { return under_mouse; }
    void set_cursor(const std::string& name) override { cursor = name; }
    zel::object* under_mouse = nullptr;
    std::string cursor;
};

TEST_F(profile_colours, the_colouring_tool_started_for_a_profile_colour_takes_one_undo_step_per_click)
{
    ASSERT_NE(filling, nullptr);
    // The collection points to the host and the scoped installation refers to the collection.
    // Declared in this order, they are taken down in reverse, each before the one it relies on.
    picking_host host;
    door_view_host::view_collection collection(&host);
    scoped_frame_collection installed(collection);
    // Comes after the collection is installed, as the tool is expected to end up in that
    // collection's host.
    start_profile_coloring(alu);
    mouse_std_color& tool = catalogue_colouring_tool();
    ASSERT_EQ(host.current, &tool) << "the colouring tool is installed";
    ASSERT_NE(dynamic_cast<profile_color_visitor*>(tool.get_visitor()), nullptr);

    // The grip's 2 gives the not-allowed cursor although the door's left profile still answers 1
    // at this point.
    host.under_mouse = grip;
    tool.mouse_move(nullptr, 0, 400, 300);
    EXPECT_EQ(host.cursor, UI::cursors::cur_brush_not_allowed) << "the grip's own answer";
    answering_profile::answer = 3;
    host.under_mouse = filling->get_div_profile(1);
    tool.mouse_move(nullptr, 0, 400, 300);
    EXPECT_EQ(host.cursor, UI::cursors::cur_brush_restricted) << "the door's left profile's answer";

    // Back to 1, because with the 3 from the hover above the click on the divider would colour
    // nothing.
    answering_profile::answer = 1;
    const struct
    {
        zel::object* clicked;
        // The number grows from click to click, since nothing is reset in between: four outer
        // profiles, two dividers and three strips make 9, the two rails make 11 and the grip makes
        // 12.
        std::size_t coloured;
    } clicks[] = {{filling->get_div_profile(1), 9}, {ceiling, 11}, {grip, 12}};
    int undos = 0;
    for (const auto& c : clicks) {
        host.under_mouse = c.clicked;
        tool.click(nullptr, mb_left, 0, 400, 300);
        // The count goes 1, 2, 3, although the first click colours nine parts. Starting from 0
        // also shows that starting the tool and hovering took no snapshot.
        EXPECT_EQ(host.undos, ++undos) << "one undo step for the click on " << c.clicked->class_id();
        EXPECT_EQ(in_colour(alu).size(), c.coloured);
    }
    // Takes the tool out of the host while the host and the collection still exist.
    host.set_mouse_handler(nullptr);
}

} // namespace catalogue_doors_profile_color_visitor_test
