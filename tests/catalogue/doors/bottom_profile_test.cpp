// The bottom profile base with its horizontal seal, the two brush seals, the
// bumper, and a bottom profile dropped on a door alone or in a chain of
// door systems.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/frames.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"
#include "test_line_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace catalogue_doors_bottom_profile_test {

using zel::doors::brush_seal_hor;
using zel::doors::brush_seal_ver;
using zel::doors::bumper;

// Fixture for the tests below: it swaps the refusal beep for a counter, so a test can check
// whether an offer was turned down audibly, and puts the former handler back afterwards.
struct door_foot : test_line::line_test
{
    void SetUp() override
    {
        line_test::SetUp();
        // The lambda captures this, so it must not outlive the fixture. The call returns the
        // handler it replaces, which TearDown needs.
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. Left installed, the handler would count into a
        // fixture that no longer exists.
        zel::set_refusal_beep(previous_beep);
        line_test::TearDown();
    }
    std::function<void()> previous_beep;
    // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
    int beeps = 0;
};

TEST_F(door_foot, the_seals_keep_their_standard_colour)
{
    brush_seal_hor hor(nullptr);
    EXPECT_EQ(hor.get_size(), vector3<int>(1000, 150, 10));
    EXPECT_EQ(hor.get_resize_axes(), vector3b(false, false, false));
    ASSERT_EQ(hor.get_color(), zel::get_default_color("qrv_brush_seal_hor"));
    EXPECT_EQ(hor.get_body().get_brush(), graphics::brush(hor.get_color()->get_draw_color(), 3))
        << "a brush-style fill";
    EXPECT_EQ(hor.get_body().get_size(), vector3<double>(1000, 150, 10));
    brush_seal_ver ver(nullptr);
    EXPECT_EQ(ver.get_size(), vector3<int>(50, 1000, 70));
    EXPECT_EQ(ver.get_resize_axes(), vector3b(true, true, true));
    EXPECT_EQ(ver.get_body().get_brush(), graphics::brush(ver.get_color()->get_draw_color()));
    // The colour belongs to two real groups, bumper and profile, so the refusals below show that
    // being in one of them does not make a colour fit a seal.
    const auto other = test_colours::grouped_colour("COL_OTHER", {"STD_BUMPER_COLORS", "PROFILE_COLORS"});
    EXPECT_FALSE(hor.set_color(other));
    EXPECT_FALSE(ver.set_color(other));
    EXPECT_FALSE(hor.set_color(zel::get_default_color("qrv_brush_seal_ver"))) << "the other seal's colour";
    EXPECT_TRUE(ver.set_color(zel::get_default_color("qrv_brush_seal_ver")));
    ver.set_height(24000);
    EXPECT_EQ(ver.get_body().get_size(), vector3<double>(50, 24000, 70)) << "the body follows the size";
}

// F3: a part whose default colour the catalogue lacks is drawn in the
// fallback colour, never from an empty colour.
TEST_F(door_foot, parts_without_their_default_colour_are_drawn_in_the_fallback_colour)
{
    // Emptied before any part is built, so that neither the constructors nor the later resizing
    // can find a default colour.
    zel::clear_color_repositories();
    // The capture has to stand before the bumper is constructed, because the message checked at
    // the end names that part's missing colour.
    zeltest::log_capture log;
    const graphics::color fallback = zel::get_fallback_color()->get_draw_color();
    brush_seal_hor hor(nullptr);
    // Resizing after construction checks the body as it is after a size change too, not just as
    // first built.
    hor.set_width(8650);
    EXPECT_EQ(hor.get_body().get_brush().get_color(), fallback);
    brush_seal_ver ver(nullptr);
    ver.set_height(20000);
    EXPECT_EQ(ver.get_body().get_brush().get_color(), fallback);
    bumper b(nullptr, 1);
    b.set_height(20000);
    EXPECT_EQ(b.get_body().get_brush().get_color(), fallback);
    // The error state is a set of bits, so one bit is tested and others may be set as well.
    EXPECT_NE(b.get_error_state() & zel::ERROR_STATE_DEFAULT_COLOR, 0) << "shown as an error";
    EXPECT_NE(log.text().find("qrv_bumper missing"), std::string::npos) << log.text();
}

// The outline is a section in x and z, 250 by 250, extruded along y by the height. The points are
// compared as an ordered list, so the starting corner and the direction of travel count as well as
// the shape.
TEST_F(door_foot, a_bumper_outline_points_away_from_its_side)
{
    const struct
    {
        int side;
        std::vector<vector3<double>> outline;
    } cases[] = {
        {1, {{0, 0, 0}, {150, 0, 0}, {250, 0, 70}, {70, 0, 250}, {0, 0, 250}}},
        {0, {{0, 0, 0}, {70, 0, 0}, {250, 0, 180}, {150, 0, 250}, {0, 0, 250}}},
    };
    for (const auto& c : cases) {
        bumper b(nullptr, c.side);
        b.set_height(24000);
        EXPECT_EQ(b.get_body().get_points(), c.outline) << c.side;
        EXPECT_EQ(b.get_body().get_extrusion(), vector3<double>(0, 24000, 0));
        EXPECT_EQ(b.get_body().get_brush().get_color(),
                  zel::get_default_color("qrv_bumper")->get_draw_color());
    }
    bumper turned(nullptr, 0);
    // No size is set after this, so set_side alone has to rebuild the points.
    turned.set_side(1);
    EXPECT_EQ(turned.get_body().get_points(), cases[0].outline) << "a new side rebuilds the outline";
}

// Each row starts from a constructed side and reads a word over it. In the rows with a word the
// constructed side is the opposite of the expected one, so the result can only come from the word:
// "left" turns 1 into 0, while "right", "Left" and the empty word turn 0 into 1. The two rows
// without a word expect the constructed side to stay.
TEST_F(door_foot, a_bumper_reads_its_side_by_the_exact_word_left)
{
    const struct
    {
        const char* word;
        int constructed;
        int side;
    } cases[] = {{"left", 1, 0}, {"right", 0, 1}, {"Left", 0, 1},
                 {"", 0, 1},     {nullptr, 1, 1}, {nullptr, 0, 0}};
    for (const auto& c : cases) {
        bumper written(nullptr, c.constructed);
        xml::tag element;
        written.write_to_xml(element);
        EXPECT_EQ(element.get_subtag("side")->get_value(), c.constructed == 0 ? "left" : "right");
        if (c.word) {
            element.get_subtag("side")->set_value(std::string(c.word));
        } else {
            // Renaming the subtag stands for a design that has no side entry, since the reader
            // then finds none under the expected name.
            element.get_subtag("side")->set_name("no_side");
        }
        bumper read(nullptr, c.constructed);
        read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        EXPECT_EQ(read.get_side(), c.side) << (c.word ? c.word : "(none)") << " " << c.constructed;
    }
}

// A line descriptor whose bumpers take black for every colour asked, or none.
class bumper_line : public catalogue_doubles::doors_info_double
{
public:
    // The colour asked for is ignored, so a test can tell the line's answer from the request. An
    // empty pointer means the line offers no colour.
    refcount_ptr<zel::object_color> get_bumper_color(const refcount_ptr<zel::object_color>&) const override
    {
        return black;
    }
    refcount_ptr<zel::object_color> black;
};

// The same two colours are tried in both settings with opposite results: grey is taken and blue
// refused by a loose bumper, while on a door the line decides, so blue is accepted (and turned
// into black) and grey is refused once the line gives nothing.
TEST_F(door_foot, a_bumper_takes_its_lines_bumper_colour_in_a_door_system)
{
    const auto grey = test_colours::grouped_colour("COL_GREY", {"STD_BUMPER_COLORS"});
    const auto blue = test_colours::grouped_colour("COL_BLUE");
    const auto black = test_colours::grouped_colour("COL_BLACK");
    bumper loose(nullptr);
    EXPECT_TRUE(loose.set_color(grey)) << "without a line: the standard bumper colours";
    EXPECT_FALSE(loose.set_color(blue));

    catalogue_doubles::door_system_fixture s = catalogue_doubles::make_door_system({8000});
    std::unique_ptr<zel::doors::system> owner(s.system);
    bumper_line line;
    line.black = black;
    s.system->info = &line;
    auto* on_door = new bumper(nullptr);
    s.doors.front()->add_child_object(on_door);
    EXPECT_TRUE(on_door->set_color(blue));
    EXPECT_EQ(on_door->get_color(), black) << "the line's colour for the one asked";
    // The line reads this member at each request, so emptying it changes the answer for the bumper
    // already on the door. The refused request must leave the earlier black in place.
    line.black = refcount_ptr<zel::object_color>();
    EXPECT_FALSE(on_door->set_color(grey)) << "a line that gives none refuses";
    EXPECT_EQ(on_door->get_color(), black);
}

TEST_F(door_foot, the_horizontal_seal_lies_on_the_floor_in_front_of_the_bottom_profile)
{
    // The door stands on the floor of what holds it, here raised by 150.
    catalogue_doubles::inner_system_double holder;
    // The raised holder puts the door's origin at y 150 in the space, which the check on
    // transform_coords confirms before the seal's position is judged.
    holder.set_position(vector3<int>(1000, 150, 2000));
    zel::doors::door* d = test_line::make_door(9000, 175);
    holder.add_child_object(d);
    ASSERT_EQ(zel::transform_coords(vector3<int>(0, 0, 0), d, nullptr).y, 150);
    zel::doors::base_bottom_profile* bottom = d->get_bottom_profile();
    // The width left is the door's 9000 less twice the 175 given to make_door: 8650.
    ASSERT_EQ(bottom->get_width(), 9000 - 350);
    auto* seal = new brush_seal_hor(nullptr);
    bottom->set_brush_seal_hor(seal);
    EXPECT_EQ(bottom->get_brush_seal_hor(), seal);
    EXPECT_EQ(seal->get_parent(), bottom);
    EXPECT_EQ(seal->get_width(), 8650) << "the seal takes the profile's width";
    // In the profile's coordinates the seal, 150 high and 10 deep, spans y -150 to 0 and z -10 to
    // 0, so its back meets the face of the profile.
    EXPECT_EQ(seal->get_position(), vector3<int>(0, -150, -10)) << "on the floor, in front of the face z = 0";
    bottom->set_width(8000);
    EXPECT_EQ(seal->get_width(), 8000) << "and follows it";
    EXPECT_EQ(seal->get_body().get_size().x, 8000);

    auto* second = new brush_seal_hor(nullptr);
    // From here on the pointer seal is dangling, because setting another seal deletes the one
    // before it.
    bottom->set_brush_seal_hor(second);
    EXPECT_EQ(bottom->get_brush_seal_hor(), second);
    EXPECT_EQ(bottom->get_child_objects().size(), 1u) << "the old seal is deleted";
    // Setting the current seal must not run the deletion of the old one, or the profile would keep
    // a pointer to a deleted child.
    bottom->set_brush_seal_hor(second);
    EXPECT_EQ(bottom->get_brush_seal_hor(), second) << "a seal set again stays";
    bottom->set_brush_seal_hor(nullptr);
    EXPECT_EQ(bottom->get_brush_seal_hor(), nullptr);
    EXPECT_TRUE(bottom->get_child_objects().empty());
}

// One value, 20, goes through each case: without a colour it stays 20, the 4+5 mm material takes
// 15 off and leaves 5, and 6 mm takes 5 off and leaves 15.
TEST_F(door_foot, the_bottom_profiles_material_rule_leaves_a_value_without_colour)
{
    const auto thin = test_colours::grouped_colour("COL_THIN", {"MATERIAL_4+5MM"});
    const auto six = test_colours::grouped_colour("COL_SIX", {"MATERIAL_6MM"});
    test_line::bottom_profile p;
    EXPECT_EQ(p.adjust_for_material(20, {}), 20);
    EXPECT_EQ(p.adjust_for_material(20, thin), 5);
    EXPECT_EQ(p.adjust_for_material(20, six), 15);
    EXPECT_EQ(p.get_resize_axes(), vector3b(false, true, false));
}

// The profile keeps its seal both as a child and as a separate reference, and the design stores
// that reference as the seal's id. The test follows the reference through writing, cloning,
// reading back and reading an id that matches no child.
TEST_F(door_foot, a_bottom_profile_names_its_seal_in_a_design_and_in_a_copy)
{
    std::unique_ptr<zel::doors::door> d(test_line::make_door());
    zel::doors::base_bottom_profile* bottom = d->get_bottom_profile();
    bottom->set_brush_seal_hor(new brush_seal_hor(nullptr));
    xml::tag element;
    bottom->write_to_xml(element);
    ASSERT_NE(element.get_subtag("brush_seal_hor_id"), nullptr);
    EXPECT_EQ(element.get_subtag("brush_seal_hor_id")->get_value(), bottom->get_brush_seal_hor()->get_id());

    std::unique_ptr<zel::object> copy(bottom->clone());
    auto* copied = static_cast<zel::doors::base_bottom_profile*>(copy.get());
    ASSERT_NE(copied->get_brush_seal_hor(), nullptr);
    // The copy has to refer to its own child. A reference merely carried over would lead to the
    // original's seal, whose parent is bottom.
    EXPECT_EQ(copied->get_brush_seal_hor()->get_parent(), copied);

    zeltest::log_capture clean;
    test_line::bottom_profile read(nullptr);
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_TRUE(clean.lines().empty()) << clean.text();
    ASSERT_NE(read.get_brush_seal_hor(), nullptr);
    EXPECT_EQ(read.get_brush_seal_hor()->get_id(), bottom->get_brush_seal_hor()->get_id());

    // The seal itself is still in the element and only the id is changed, so the reader must
    // report the mismatch and leave the reference null instead of taking whatever seal it finds.
    element.get_subtag("brush_seal_hor_id")->set_value(std::string("seal_gone"));
    zeltest::log_capture log;
    test_line::bottom_profile damaged(nullptr);
    damaged.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_NE(log.text().find("key brush_seal_hor_id: \"seal_gone\" names no seal"), std::string::npos)
        << log.text();
    EXPECT_EQ(damaged.get_brush_seal_hor(), nullptr);
}

// Systems of test-line doors of 8000 joined left to right.
struct chain
{
    // Owns the systems, and through them the doors. The vector may move the pointers about, but
    // the systems stay at their addresses, so the raw pointers taken from them stay valid.
    std::vector<std::unique_ptr<catalogue_doubles::system_double>> systems;
    // Borrowed pointers, numbered through the whole chain: with three doors per system, doors[4]
    // is the middle door of the second system.
    std::vector<zel::doors::door*> doors;

    chain(int system_count, int doors_per_system)
    {
        for (int i = 0; i < system_count; ++i) {
            test_line::line_system s = test_line::make_system(doors_per_system);
            doors.insert(doors.end(), s.doors.begin(), s.doors.end());
            systems.push_back(std::move(s.system));
        }
        // Joining needs plain pointers to all the systems at once, hence a second pass after they
        // have been built.
        std::vector<zel::doors::system*> joined_systems;
        for (const auto& s : systems) {
            joined_systems.push_back(s.get());
        }
        joined = std::make_unique<catalogue_doubles::joined_chain>(joined_systems);
    }
    // Declared last so that it is destroyed first, while the systems it was given still exist.
    std::unique_ptr<catalogue_doubles::joined_chain> joined;
};

TEST_F(door_foot, a_bottom_profile_dropped_on_a_chain_of_two_systems_goes_on_all_six_doors)
{
    // The counter is static and shared by all tests, so the checks compare with its value at the
    // start and not with zero.
    const int before = test_line::bottom_profile::alive;
    chain c(2, 3);
    zel::doors::system_options options;
    options.set_brush_seal_hor(true);
    // The option is set on the second system alone, yet all six doors are expected to carry a
    // seal, so it has to reach the whole chain.
    c.systems[1]->set_options(options);
    ASSERT_EQ(test_line::bottom_profile::alive, before + 6);
    auto* offered = new test_line::bottom_profile;
    // Takes over the offered profile: it is held after the copies are made, and the test must not
    // delete it.
    zel::doors::apply_bottom_profile(c.doors[4], offered);
    std::vector<const zel::object*> profiles;
    for (zel::doors::door* d : c.doors) {
        zel::doors::base_bottom_profile* bottom = d->get_bottom_profile();
        ASSERT_NE(bottom, nullptr);
        EXPECT_NE(bottom, offered) << "each door has a copy";
        EXPECT_EQ(bottom->get_parent(), d);
        // No profile may turn up on two doors, since each door owns the one it holds.
        EXPECT_EQ(std::count(profiles.begin(), profiles.end(), bottom), 0);
        profiles.push_back(bottom);
        EXPECT_NE(bottom->get_brush_seal_hor(), nullptr) << "the chain's horizontal seals";
    }
    // The six former profiles are gone and six copies stand in their place, so the seventh is the
    // offered one still being held.
    EXPECT_EQ(test_line::bottom_profile::alive, before + 6 + 1)
        << "six copies; the offered one not deleted yet";
    zel::doors::release_offered_bottom_profile();
    EXPECT_EQ(test_line::bottom_profile::alive, before + 6) << "the offered one is deleted";
    EXPECT_EQ(beeps, 0);
}

// Without a system there is nothing to copy for, so the offered object itself becomes the door's
// and is destroyed with it. The count of one above the start shows that no copy was made and that
// the former profile was deleted.
TEST_F(door_foot, a_bottom_profile_dropped_on_a_door_outside_a_system_is_that_doors_own)
{
    const int before = test_line::bottom_profile::alive;
    std::unique_ptr<zel::doors::door> d(test_line::make_door());
    auto* offered = new test_line::bottom_profile;
    zel::doors::apply_bottom_profile(d.get(), offered);
    EXPECT_EQ(d->get_bottom_profile(), offered);
    EXPECT_EQ(test_line::bottom_profile::alive, before + 1) << "the old one replaced";
}

TEST_F(door_foot, a_system_refuses_no_bottom_profile_with_the_warning_beep)
{
    chain c(1, 2);
    const zel::object* first = c.doors[0]->get_bottom_profile();
    zel::doors::apply_bottom_profile(c.doors[0], nullptr);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(c.doors[0]->get_bottom_profile(), first) << "nothing changes";
    // A profile on the stack would be destroyed twice if the call took it over, so this also
    // checks that ownership stays with the caller.
    test_line::bottom_profile kept;
    zel::doors::apply_bottom_profile(nullptr, &kept);
    EXPECT_EQ(beeps, 1) << "no door: nothing, the caller keeps the profile";
}

// F17: the profile the placing tool adds to a door is still there when the
// tool goes on with it after adding it; it goes with the next one offered.
TEST_F(door_foot, a_bottom_profile_added_to_a_door_of_a_system_lives_through_the_adding_step)
{
    const int before = test_line::bottom_profile::alive;
    chain c(1, 3);
    // The second round shows that the held profile does not pile up: offering a new one deletes
    // the one before, so the count is again three on the doors plus one, not plus two.
    for (int round = 0; round < 2; ++round) {
        auto* added = new test_line::bottom_profile;
        added->set_size(vector3<int>(7680, 500, 270));
        // The door reports success although the object does not become its child, so the result
        // alone does not tell where the added profile stands.
        ASSERT_TRUE(c.doors[1]->add_object(added));
        // What a placing tool does next with the object it added.
        added->place(vector3<int>(160, 0, 40), vector3<int>(7680, 500, 270));
        EXPECT_FALSE(added->get_id().empty());
        EXPECT_EQ(added->get_parent(), nullptr) << "only its copies stand on the doors";
        EXPECT_EQ(test_line::bottom_profile::alive, before + 3 + 1) << round;
    }
    zel::doors::release_offered_bottom_profile();
    EXPECT_EQ(test_line::bottom_profile::alive, before + 3);
}

// The profile offered is one of those about to be replaced. Copying from it directly would read a
// deleted object once its own door had received the new profile, so a copy has to serve as the
// source.
TEST_F(door_foot, a_bottom_profile_offered_from_a_door_is_copied_from_a_copy)
{
    const int before = test_line::bottom_profile::alive;
    chain c(1, 2);
    zel::doors::base_bottom_profile* own = c.doors[0]->get_bottom_profile();
    // An unusual height marks the source, so that both doors can be seen to carry copies of this
    // profile and not their former ones.
    own->set_height(620);
    zel::doors::apply_bottom_profile(c.doors[1], own);
    for (zel::doors::door* d : c.doors) {
        ASSERT_NE(d->get_bottom_profile(), nullptr);
        EXPECT_EQ(d->get_bottom_profile()->get_height(), 620);
    }
    // Two profiles stand on the doors and a third is still held as the source, since nothing has
    // released it yet.
    EXPECT_EQ(test_line::bottom_profile::alive, before + 2 + 1);
}

} // namespace catalogue_doors_bottom_profile_test
