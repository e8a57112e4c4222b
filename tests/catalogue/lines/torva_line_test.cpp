// The Torva wall-panel system's run: the parts' defaults, the wall rule
// (walls and obstacle fronts with a doorway, also on a turned wall), the
// module's default filling, heights and messages, the side profile's
// brackets and closing profiles, the bracket colour of the system, the
// start panels of a chain, the parts' sections and order texts, the shelf
// clearance, and a run saved and read back through the class registry.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"
#include "torva_test_support.h"

#include "catalogue/data/feedback.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_fittings.h"

#include "modelbase/objects/placebox.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zel::torva_interior;
using zel::torva_module;
using zel::torva_side_profile;

// Adds nothing to the shared fixture. It gives the tests below their own suite name, and
// TorvaDesign further down builds on it for the tests that also need the class registry.
class TorvaLine : public torva_test_support::torva_test
{
};

// The parts here are built on the stack with no parent and no design, so the values checked are
// what construction alone gives them, before a run or a module has fitted anything.
TEST_F(TorvaLine, NewPartsTakeTheTorvaPolicyAndTheirDefaults)
{
    torva_interior run(nullptr);
    EXPECT_EQ(run.class_id(), zel::qrv_torva_interior);
    EXPECT_EQ(run.get_id().rfind("torva_interior", 0), 0u);
    EXPECT_EQ(run.get_interior_info(), torva22);
    EXPECT_EQ(run.get_color(), white);
    EXPECT_EQ(run.get_bracket_color(), std_white);
    EXPECT_EQ(run.get_max_backpanel_space(true), 0);
    EXPECT_EQ(run.get_display_name(), "Torva 22 mm ODN_WALLPANEL_SYSTEM");

    torva_module m(nullptr);
    EXPECT_EQ(m.class_id(), zel::qrv_torva_module);
    EXPECT_EQ(m.get_size(), vector3<int>(4620, 23490, 4740));
    EXPECT_EQ(m.get_interior_info(), torva22);
    EXPECT_EQ(m.get_inner_origin(0), vector3<int>(30, 0, 0));
    EXPECT_EQ(m.get_inner_origin(1), vector3<int>(30, 0, 0));
    EXPECT_EQ(m.get_max_height(0), 23490 - 220 - 1130);
    EXPECT_FALSE(m.allows_contents());
    EXPECT_EQ(m.get_display_name(), "Torva 22 mm ODN_WALLPANEL_ELEMENT");

    torva_side_profile profile(nullptr);
    EXPECT_EQ(profile.class_id(), zel::qrv_torva_side_profile);
    EXPECT_EQ(profile.get_size(), vector3<int>(30, 23610, 370));
    EXPECT_EQ(profile.get_color(), alu);
    profile.set_color(oak);
    EXPECT_EQ(profile.get_color(), alu) << "a profile is always aluminium";
    vector3<int> proposed(500, 0, 800);
    // The call corrects the proposal in place and still returns true: z goes from 800 to 0 while x
    // stays 500. A caller has to go on with the changed vector, not with the one it had in mind.
    EXPECT_TRUE(profile.adapt_position(proposed, 0));
    EXPECT_EQ(proposed, vector3<int>(500, 0, 0));
    EXPECT_EQ(profile.get_qtx_article_code(), "");
    EXPECT_EQ(profile.get_backpanel_fitting_id(), "");

    zel::torva_panel panel(nullptr);
    EXPECT_EQ(panel.class_id(), zel::qrv_torva_panel);
    EXPECT_EQ(panel.get_qtx_article_code(), "I025");
    EXPECT_FALSE(panel.allow_delete({0, 0, 1}));
    panel.set_interior_info(torva22);
    EXPECT_EQ(panel.get_qtx_article_code(), "I025") << "the line is not asked";
    // The clone belongs to the caller, hence the unique_ptr. It comes back as a plain object
    // pointer, so the class id is what shows that the copy is a Torva panel again.
    std::unique_ptr<zel::object> copy(panel.clone());
    EXPECT_EQ(copy->class_id(), zel::qrv_torva_panel);
}

// ---- The wall rule ----

struct wall_case
{
    // The left and the right end of the run's back edge, in the room's coordinates. They are
    // doubles because points taken off a turned wall are not whole numbers.
    vector3<double> p;
    vector3<double> q;
    bool accepted;
    const char* why;
};

// The run is never positioned here: the two points are handed to the rule directly, and the run
// serves as the way to the walls and obstacles of the design it was added to.
TEST_F(TorvaLine, ARunHangsOnAWallOrAnObstacleFrontClearOfItsDoorway)
{
    // An obstacle 20000 wide and 1000 deep against W1 from x = 10000, its
    // doorway from 5000 to 12000 in its own frame.
    auto* obstacle = add(new zel::wall_obstacle(nullptr));
    obstacle->set_size({20000, 25000, 1000});
    obstacle->set_position({10000, 0, 0});
    // In the room the obstacle covers x 10000 to 30000 with its front at z = 1000, so the doorway
    // lies from 15000 to 22000. Both bounds belong to the solid part: a run ending at 15000 or
    // starting at 22000 is accepted, one ending at 15001 is not.
    obstacle->set_doorway(5000, 12000, 20000);
    auto* run = add(new torva_interior(nullptr));
    // The cases come in pairs just inside and just outside a limit, so a change of a comparison or
    // of the tolerance shows up. The tolerance case puts one end 0.04 in front of the face and the
    // other 0.04 behind it, while a full unit in front is refused.
    const wall_case cases[] = {
        {{0, 0, 0}, {40000, 0, 0}, true, "both ends on W1 at 0 and its width"},
        {{30000, 0, 0}, {40001, 0, 0}, false, "the right end 1 beyond W1"},
        {{40000, 0, 1000}, {40000, 0, 6000}, true, "on W2's plane"},
        {{1000, 0, 5000}, {8000, 0, 5000}, false, "in the middle of the room"},
        {{10000, 0, 1000}, {15000, 0, 1000}, true, "on the obstacle's front, 0 to 5000"},
        {{10000, 0, 1000}, {15001, 0, 1000}, false, "0 to 5001 reaches the doorway"},
        {{22000, 0, 1000}, {30000, 0, 1000}, true, "12000 to 20000"},
        {{22000, 0, 1001}, {30000, 0, 1001}, false, "1 in front of the obstacle's face"},
        {{22000, 0, 1000.04}, {30000, 0, 999.96}, true, "within a tenth of its face"},
    };
    for (const wall_case& c : cases) {
        EXPECT_EQ(run->hangs_against_wall(c.p, c.q), c.accepted) << c.why;
    }
}

TEST_F(TorvaLine, OnATurnedWallTheRuleComparesRoundedPoints)
{
    // A wall at 33 degrees: points along it come out of the turn with
    // rounding noise, and still stand on it.
    zel::object_space turned(nullptr);
    const double a = 33.0 * 3.14159265358979323846 / 180.0;
    // The wall's ends are whole numbers: 30000 at 33 degrees gives 25160 and 16339. The wall
    // therefore lies at very nearly, but not exactly, 33 degrees, which is why the points below
    // are taken from the wall's own transform and not from the angle.
    const int x2 = static_cast<int>(std::lround(30000 * std::cos(a)));
    const int z2 = static_cast<int>(std::lround(30000 * std::sin(a)));
    auto* w = new zel::wall(0, 0, x2, z2, 25000, nullptr);
    w->set_id("W1");
    turned.add_object(w);
    auto* run = new torva_interior(nullptr);
    turned.add_object(run);
    const vector3<double> p = w->local_to_world(vector3<double>(1000, 0, 0));
    const vector3<double> q = w->local_to_world(vector3<double>(11000, 0, 0));
    EXPECT_TRUE(run->hangs_against_wall(p, q));
    // The right end alone stands 2 off the wall while the left end stays on it. The refusal shows
    // that both ends are tested, and that the allowance for rounding noise does not reach as far
    // as 2.
    const vector3<double> off = w->local_to_world(vector3<double>(11000, 0, 2));
    EXPECT_FALSE(run->hangs_against_wall(p, off));
}

TEST_F(TorvaLine, PlacingAgainstTheWallIsAcceptedAndInTheRoomRefused)
{
    auto* run = add(new torva_interior(nullptr));
    run->set_position({1000, 0, 0});
    vector3<int> size(7000, 24000, 5600);
    // The size is passed by reference and may come back changed, so it is filled in afresh before
    // each further call. Otherwise a later check could judge a size that an earlier one had
    // altered.
    EXPECT_TRUE(run->adapt_interior_size(run, size));
    // The same run and the same size, moved 8000 away from the wall: the answer depends on where
    // the run stands and not on its measures.
    run->set_position({1000, 0, 8000});
    size = vector3<int>(7000, 24000, 5600);
    EXPECT_FALSE(run->adapt_interior_size(run, size));
    torva_interior loose(nullptr);
    size = vector3<int>(7000, 24000, 5600);
    EXPECT_FALSE(loose.adapt_interior_size(&loose, size)) << "outside any design";
}

TEST_F(TorvaLine, ARunBeingPlacedIsJudgedAtItsBoxInTheDesign)
{
    // The placing tools hand the run over before it is in a design; the box
    // that stands for it is. Against the wall it is accepted, in the room not.
    torva_interior placed(nullptr);
    placed.set_interior_info(torva22);
    auto* box = add(new zel::placebox(nullptr));
    box->set_master(&placed);
    const struct
    {
        vector3<int> at;
        bool accepted;
    } cases[] = {{{1000, 0, 0}, true}, {{1000, 0, 8000}, false}};
    for (const auto& c : cases) {
        box->set_position(c.at);
        vector3<int> size(7000, 24000, 5600);
        EXPECT_EQ(placed.adapt_interior_size(box, size), c.accepted) << c.at.z;
    }
    // The run is a local and is gone at the end of this test, while the box stays in the fixture's
    // space. Without this reset the box would be left pointing at a destroyed run.
    box->set_master(nullptr);
}

// ---- The module ----

struct filling_case
{
    // The height given to the module and the y positions of the shelves expected in it, from the
    // bottom up.
    int height;
    std::vector<int> levels;
};

// The levels start at 4770 and go up in steps of 3840. The sixth, 20130 + 3840 = 23970, is missing
// at a height of 25890 and present at 25891, so in these cases a level needs more than 1920 of
// module above it.
TEST_F(TorvaLine, TheDefaultFillingIsConstructionShelvesAndOneWallPanel)
{
    const filling_case cases[] = {
        {23490, {4770, 8610, 12450, 16290, 20130}},
        {25890, {4770, 8610, 12450, 16290, 20130}},
        {25891, {4770, 8610, 12450, 16290, 20130, 23970}},
    };
    for (const filling_case& c : cases) {
        auto* m = add(new torva_module(nullptr));
        m->set_height(c.height);
        m->set_internal_width(7000);
        m->rebuild_filling(0, true, false);
        EXPECT_EQ(levels_of(m), c.levels) << c.height;
        // Construction shelves are those the filling puts in by itself; here every shelf found in
        // the module has to be one, as nothing else has added any.
        for (const auto* s : zel::find_descendants<zel::torva_shelf>(m)) {
            EXPECT_TRUE(s->is_construction_shelf());
        }
        const auto panels = zel::find_descendants<zel::torva_panel>(m);
        ASSERT_EQ(panels.size(), 1u);
        const int t = torva22->get_backpanel_thickness();
        // The panel lies behind the module's origin by its own thickness, which brings its front
        // face to z = 0, the plane that the module's contents stand against.
        EXPECT_EQ(panels[0]->get_position(), vector3<int>(5, 0, -t));
        EXPECT_EQ(panels[0]->get_width(), 6990) << "5 in from each side of 7000";
        EXPECT_EQ(panels[0]->get_height(), c.height);
    }
}

TEST_F(TorvaLine, AModuleReachesToItsInteriorsTopWhenMoved)
{
    auto* run = add(new torva_interior(nullptr));
    run->set_size({7060, 24000, 5600});
    auto* m = new torva_module(nullptr);
    ASSERT_TRUE(run->add_object(m));
    // The top is read back from the run and not assumed to be the 24000 asked for, as a run may
    // adapt its size. With a top of 24000 the heights below would be 23000 at y = 1000 and 21500
    // at y = 2500.
    const int top = run->get_height();
    m->set_position({30, 1000, 0});
    // Checked before the height, because the expected height rests on the move having been taken
    // as asked. If the module had been put back, the next line would fail for a misleading reason.
    ASSERT_EQ(m->get_position().y, 1000);
    EXPECT_EQ(m->get_height(), top - 1000);
    m->set_position({30, 2500, 0});
    EXPECT_EQ(m->get_height(), top - 2500);
    // From here on a move no longer changes the height. The module goes back down to y = 1000,
    // where the automatic rule would give top - 1000, and still keeps the top - 2500 of the move
    // before.
    m->set_manual_height(true);
    m->set_position({30, 1000, 0});
    EXPECT_EQ(m->get_height(), top - 2500) << "a height set by hand stays";
}

// The flag is how a module asks a profile for new brackets: adding a shelf raises it on both
// sides, and recalc_mounting_brackets() does the work and lowers it again.
TEST_F(TorvaLine, ShelvesAndDrawersTellTheSideProfiles)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    auto* left = dynamic_cast<torva_side_profile*>(m->get_left_side());
    auto* right = dynamic_cast<torva_side_profile*>(m->get_right_side());
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Placing the run has already filled the module with shelves, which may have left the flags
    // raised. They are worked off first, so that a flag seen later can come only from the parts
    // added below.
    left->recalc_mounting_brackets();
    right->recalc_mounting_brackets();
    ASSERT_FALSE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    auto* box = new zel::torva_section_box(nullptr);
    m->add_object(box);
    EXPECT_FALSE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS)) << "a section box is no shelf";
    auto* s = new zel::torva_shelf(nullptr);
    ASSERT_TRUE(m->add_object(s));
    EXPECT_TRUE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    EXPECT_TRUE(right->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    zel::shelf plain(nullptr);
    // Asks without adding, which is why a shelf on the stack will do here. Adding it would hand
    // the module an object it must not delete.
    EXPECT_FALSE(m->accept_object(&plain)) << "only Torva parts";
}

// ---- The side profile ----

TEST_F(TorvaLine, BracketsStandAtEveryShelfLevelOfBothNeighbours)
{
    // Two modules of 7000 and three profiles of 30 make 14090. The profile between the modules is
    // one object, the right side of the first and the left side of the second, and it has to
    // gather the shelves of both.
    torva_interior* run = placed_run(14090, 1000, 7000);
    ASSERT_EQ(run->get_modules().size(), 2u);
    auto* a = dynamic_cast<torva_module*>(run->get_modules()[0]);
    auto* b = dynamic_cast<torva_module*>(run->get_modules()[1]);
    auto* middle = dynamic_cast<torva_side_profile*>(a->get_right_side());
    ASSERT_NE(middle, nullptr);
    ASSERT_EQ(middle, b->get_left_side());
    for (auto* m : {a, b}) {
        // Takes away the default filling, so the shelves placed by hand below are the only ones
        // that call for brackets.
        m->clear_child_objects();
    }
    auto shelf_at = [](torva_module* m, int y) {
        auto* s = new zel::torva_shelf(nullptr);
        m->add_object(s);
        s->set_size({7000, 220, 5600});
        s->set_position({0, y, 0});
    };
    // A shelf at 4770, 220 thick: key 4770 + 220 - 220 + 110 = 4880.
    shelf_at(a, 4770);
    shelf_at(b, 4770);
    shelf_at(b, 8610);
    middle->recalc_mounting_brackets();
    auto brackets = zel::find_descendants<zel::torva_mounting_bracket>(middle);
    // Three shelves but two brackets: the shelves at 4770 on either side share one. The brackets
    // are listed from the lowest level up, which the indexes below rely on.
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_TRUE(brackets[0]->has_shelf_left());
    EXPECT_TRUE(brackets[0]->has_shelf_right()) << "the same height on both sides: double-sided";
    EXPECT_EQ(brackets[0]->get_position(), vector3<int>(0, 4880 - 420, 250));
    // The bracket is as thick as the profile, 30, and starts 250 behind the run's origin plane in
    // z, so its length is the run's depth less those 250.
    EXPECT_EQ(brackets[0]->get_size(), vector3<int>(30, 856, run->get_depth() - 250));
    EXPECT_FALSE(brackets[1]->has_shelf_left());
    EXPECT_TRUE(brackets[1]->has_shelf_right());
    // The same sum as for the lower bracket: the shelf's 8610, plus 110 for half its thickness,
    // less 420, which gives 8300.
    EXPECT_EQ(brackets[1]->get_position().y, 8610 + 110 - 420);
    EXPECT_EQ(brackets[0]->get_color(), std_white);

    // More levels add brackets, fewer remove the last ones; the first keep their identity.
    zel::torva_mounting_bracket* first = brackets[0];
    for (int y : {12450, 16290, 20130}) {
        shelf_at(a, y);
    }
    middle->recalc_mounting_brackets();
    // The left module now has shelves at 4770, 12450, 16290 and 20130, the right one at 4770 and
    // 8610. One level is common to both, which leaves five different levels.
    EXPECT_EQ(zel::find_descendants<zel::torva_mounting_bracket>(middle).size(), 5u);
    b->clear_child_objects();
    // Walks over a copy of the child list, because delete_child() takes entries out of the
    // module's own list while the loop runs.
    for (zel::object* c : std::vector<zel::object*>(a->get_child_objects())) {
        if (c->get_position().y > 12450) {
            a->delete_child(c);
        }
    }
    middle->recalc_mounting_brackets();
    // Left: 4770 and 12450; nothing on the right.
    brackets = zel::find_descendants<zel::torva_mounting_bracket>(middle);
    // The list was fetched again after the recalculation, since the earlier pointers to removed
    // brackets must not be used. The pointer kept in first may still be compared, because the
    // lowest bracket is reused and not rebuilt.
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_EQ(brackets[0], first);
    EXPECT_FALSE(middle->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
}

// A bracket holding another one (a damaged design): the profile keeps one
// bracket of its own per shelf level, each freed bracket freed once (a
// sanitizer build reports a look at a freed one), the nested one told.
TEST_F(TorvaLine, BracketsNestedInOneAnotherLeaveOneBracketOfTheProfilePerLevel)
{
    // Two brackets stand ready, one inside the other. With no level both have to go, with one
    // level a single bracket stays, and with two levels the nested one cannot count as the second,
    // so the profile needs another of its own.
    for (const std::size_t levels : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(levels);
        torva_interior* run = placed_run(7060);
        auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
        ASSERT_NE(m, nullptr);
        auto* left = dynamic_cast<torva_side_profile*>(m->get_left_side());
        ASSERT_NE(left, nullptr);
        m->clear_child_objects();
        for (std::size_t n = 0; n < levels; ++n) {
            auto* s = new zel::torva_shelf(nullptr);
            m->add_object(s);
            s->set_size({7000, 220, 5600});
            s->set_position({0, 4770 + static_cast<int>(n) * 3840, 0});
        }
        // Clears the brackets made while the run was placed, which leaves the nested pair below as
        // the only brackets the recalculation finds.
        for (zel::torva_mounting_bracket* b : zel::find_descendants<zel::torva_mounting_bracket>(left)) {
            left->delete_child(b);
        }
        auto* outer = new zel::torva_mounting_bracket(nullptr);
        ASSERT_TRUE(left->add_child_object(outer));
        auto* inner = new zel::torva_mounting_bracket(nullptr);
        // A search for descendants from the profile finds this bracket as well as the outer one.
        // Deleting the outer one frees this one with it, so a list made beforehand would then hold
        // a dead pointer.
        ASSERT_TRUE(outer->add_child_object(inner));

        // Opened just before the call, so that the message looked for below comes from this
        // recalculation and not from setting up the run.
        zeltest::log_capture log;
        left->recalc_mounting_brackets();
        const auto brackets = zel::find_descendants<zel::torva_mounting_bracket>(left);
        ASSERT_EQ(brackets.size(), levels);
        for (const zel::torva_mounting_bracket* b : brackets) {
            EXPECT_EQ(b->get_parent(), left);
            EXPECT_TRUE(b->get_child_objects().empty());
        }
        EXPECT_TRUE(log.contains("mounting bracket")) << log.text();
        // remove_object() takes the run out of the design and hands it back, so it has to be
        // deleted here. The next number of levels then starts without this run on the wall.
        delete space->remove_object(run);
    }
}

// A closing profile belongs to a side that has no neighbour. The test links and unlinks the left
// end several times, to show that the profile marks and unmarks the one part it has instead of
// adding more.
TEST_F(TorvaLine, EndsCarryOneClosingProfileThatSurvivesClearLinkClear)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    auto* left = dynamic_cast<torva_side_profile*>(m->get_left_side());
    auto* right = dynamic_cast<torva_side_profile*>(m->get_right_side());
    auto closing = [](torva_side_profile* p) { return zel::find_descendants<zel::torva_closing_profile>(p); };
    ASSERT_EQ(closing(left).size(), 1u);
    EXPECT_EQ(closing(left)[0]->get_side(), 0);
    // The part is 320 wide, so from -325 it reaches to -5 and leaves 5 to the profile. At the
    // right end the sum below gives 30 - 320 + 325 = 35, again 5 beyond the profile's 30.
    EXPECT_EQ(closing(left)[0]->get_position().x, -325);
    EXPECT_EQ(closing(left)[0]->get_height(), left->get_height());
    // The flag does not keep the side profile itself from marking the part: once a module is
    // linked, further down, it is marked for delete all the same.
    EXPECT_TRUE(closing(left)[0]->get_flag(zel::FLAG_NO_DELETE));
    ASSERT_EQ(closing(right).size(), 1u);
    EXPECT_EQ(closing(right)[0]->get_side(), 1);
    EXPECT_EQ(closing(right)[0]->get_position().x, right->get_width() - 320 + 325);

    left->set_left_module(nullptr);
    EXPECT_EQ(closing(left).size(), 1u) << "cleared again: no second profile";
    left->set_left_module(m);
    ASSERT_EQ(closing(left).size(), 1u);
    // The part is marked and not yet taken out, so the search still finds it. Clearing the link
    // again can therefore bring the same part back by lifting the mark.
    EXPECT_TRUE(closing(left)[0]->is_marked_for_delete()) << "linked: the end needs none";
    left->set_left_module(nullptr);
    ASSERT_EQ(closing(left).size(), 1u);
    EXPECT_FALSE(closing(left)[0]->is_marked_for_delete()) << "cleared once more: the profile stays";
}

TEST_F(TorvaLine, TheProfilesGeometryAndClosingProfilesFollowItsHeight)
{
    torva_side_profile profile(nullptr);
    EXPECT_EQ(profile.get_extrusion().get_path_vertex(1).y, 23610);
    EXPECT_EQ(profile.get_extrusion().polygon_size(), 12u);
    // Gives the loose profile a closing profile on side 0 before its size changes, so that the
    // checks at the end can tell whether the new height is handed on to the part.
    profile.update_closing_profile(0, true);
    // Alone and outside a walled interior the profile is 20000 high.
    EXPECT_TRUE(profile.set_size({30, 21000, 370}));
    // set_size() reports success although it puts 20000 in place of the 21000 asked for, so the
    // height has to be read back afterwards.
    EXPECT_EQ(profile.get_height(), 20000);
    EXPECT_EQ(profile.get_extrusion().get_path_vertex(1).y, 20000);
    // The last path point lies 1 beyond the profile's height. The vertex before it marks the
    // height proper.
    EXPECT_EQ(profile.get_extrusion().get_path_vertex(2).y, 20001);
    EXPECT_EQ(profile.get_pick_box().get_height(), 20000);
    // The pick box is larger than the part, 230 by 500 against 30 by 370, while its height is the
    // same.
    EXPECT_EQ(profile.get_pick_box().get_width(), 30 + 200);
    EXPECT_EQ(profile.get_pick_box().get_depth(), 370 + 130);
    const auto closing = zel::find_descendants<zel::torva_closing_profile>(&profile);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0]->get_height(), 20000);
    EXPECT_EQ(closing[0]->get_extrusion().get_path_vertex(1).y, 20000);
}

TEST_F(TorvaLine, AProfileTakesTheTallerNeighboursHeight)
{
    torva_side_profile loose(nullptr);
    vector3<int> size;
    EXPECT_TRUE(loose.calc_placing_size(size, nullptr));
    EXPECT_EQ(size, vector3<int>(30, 20000, 370));
    auto* a = add(new torva_module(nullptr));
    auto* b = add(new torva_module(nullptr));
    // The left neighbour keeps its default height of 23490 and the right one is made lower, so a
    // rule that simply took the neighbour linked last would give 21000 and fail.
    b->set_height(21000);
    auto* profile = add(new torva_side_profile(nullptr));
    profile->set_left_module(a);
    profile->set_right_module(b);
    EXPECT_TRUE(profile->calc_placing_size(size, nullptr));
    EXPECT_EQ(size.y, 23490);
}

// ---- The bracket colour ----

TEST_F(TorvaLine, ColouringOneBracketColoursTheWholeSystem)
{
    torva_interior* run = placed_run(14090);
    for (zel::module_side* s : run->get_sides()) {
        // Builds the brackets now, as the test needs them to exist before one is coloured. The
        // cast relies on a Torva run having Torva profiles as its sides.
        static_cast<torva_side_profile*>(s)->recalc_mounting_brackets();
    }
    auto brackets = zel::find_descendants<zel::torva_mounting_bracket>(run);
    auto closing = zel::find_descendants<zel::torva_closing_profile>(run);
    ASSERT_GE(brackets.size(), 2u);
    ASSERT_EQ(closing.size(), 2u);
    // The colour is set on one bracket alone. From there it goes up to the run, which stores it
    // and passes it on to its other brackets and to the closing profiles at both ends.
    EXPECT_TRUE(brackets[1]->set_color(black));
    EXPECT_EQ(run->get_bracket_color(), black);
    for (auto* b : brackets) {
        EXPECT_EQ(b->get_color(), black);
    }
    for (auto* c : closing) {
        EXPECT_EQ(c->get_color(), black);
    }
    // A second pass with the same colour changes nothing.
    run->apply_bracket_color(black, black);
    EXPECT_EQ(run->get_bracket_color_id(), "COL_BLACK");

    zel::torva_mounting_bracket outside(nullptr);
    outside.set_color(black);
    EXPECT_EQ(outside.get_color(), black) << "outside a run only the part takes it";
}

// ---- Start panels ----

TEST_F(TorvaLine, AnOpenChainHasOneStartPanelAndARingNone)
{
    // Three modules of 7000 and four profiles of 30 make 21120.
    torva_interior* run = placed_run(21120, 1000, 7000);
    ASSERT_EQ(run->get_modules().size(), 3u);
    // Collects the start flag of each wall panel in the order of the modules. With one panel to a
    // module this gives three entries, the first for the leftmost module.
    auto starts = [&] {
        std::vector<bool> flags;
        for (zel::module* m : run->get_modules()) {
            for (auto* p : zel::find_descendants<zel::torva_panel>(m)) {
                flags.push_back(p->get_flag(zel::FLAG_TORVA_START_PANEL));
            }
        }
        return flags;
    };
    EXPECT_EQ(starts(), (std::vector<bool>{true, false, false}));
    auto* first = run->get_modules().front();
    auto* panel = zel::find_descendants<zel::torva_panel>(first).front();
    EXPECT_EQ(panel->get_display_name(), "ODN_START_ELEMENT");
    // Rings: the last module is the first's left neighbour.
    first->set_left_module(run->get_modules().back());
    // The link has to be set from both sides to close the ring. Changing neighbours here is
    // followed by an explicit update, after which no module is without a left neighbour and so
    // none starts the chain.
    run->get_modules().back()->set_right_module(first);
    run->update_start_panels();
    EXPECT_EQ(starts(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(panel->get_display_name(), "ODN_ADDON_ELEMENT") << "no corner suffix in a plain module";
    panel->set_rotation(90);
    EXPECT_EQ(panel->get_display_name(), "ODN_ADDON_ELEMENT");
}

TEST_F(TorvaLine, ACornerPanelNamesItsSideAndTheBackPanelIsAlwaysAStartElement)
{
    torva_interior* run = placed_run(7060);
    ASSERT_EQ(run->get_modules().size(), 1u);
    zel::module* m = run->get_modules()[0];
    // The corner is added to the design and not to the run. It becomes part of the chain only
    // through the links set below, and the run's update has to follow them beyond its own modules.
    auto* corner = add(new zel::torva_corner_module(nullptr));
    auto* back = new zel::torva_panel(nullptr);
    auto* turned = new zel::torva_panel(nullptr);
    corner->add_child_object(back);
    corner->add_child_object(turned);
    turned->set_rotation(90);
    // The corner stands left of the run's module: the chain starts at the corner.
    m->set_left_module(corner);
    corner->set_right_module(m);
    run->update_start_panels();
    const auto panel_of_module = zel::find_descendants<zel::torva_panel>(m).front();
    EXPECT_TRUE(back->get_flag(zel::FLAG_TORVA_START_PANEL)) << "rotation 0 in a corner";
    // There is one start element to give to a chain, and it goes to the first panel met. The back
    // panel was added first and takes it, so the turned one gets nothing.
    EXPECT_FALSE(turned->get_flag(zel::FLAG_TORVA_START_PANEL)) << "the counter went to the back panel";
    EXPECT_FALSE(panel_of_module->get_flag(zel::FLAG_TORVA_START_PANEL));
    EXPECT_EQ(back->get_display_name(), "ODN_START_ELEMENT (GT_CORNER, GT_RIGHT)");
    EXPECT_EQ(turned->get_display_name(), "ODN_ADDON_ELEMENT (GT_CORNER, GT_LEFT)");
    // Turned first, the counter goes to the turned panel and the back panel is a start element all the same.
    corner->remove_child_object(back);
    // Taking the back panel out and adding it again puts it behind the turned one among the
    // corner's children. The order of the children is what decides which panel is met first.
    corner->add_child_object(back);
    run->update_start_panels();
    EXPECT_TRUE(turned->get_flag(zel::FLAG_TORVA_START_PANEL));
    EXPECT_TRUE(back->get_flag(zel::FLAG_TORVA_START_PANEL)) << "even with the counter used up";
}

// ---- The parts' sections and texts ----

TEST_F(TorvaLine, ClosingProfilesMirrorForTheRightEnd)
{
    // The right section is the left one with each x replaced by width - x. Mirroring turns the
    // direction of an outline round, and listing the points backwards turns it back.
    const auto left = zel::torva_closing_section(0, 320);
    ASSERT_EQ(left.size(), 12u);
    EXPECT_EQ(left[3], std::make_pair(200, 550));
    const auto right = zel::torva_closing_section(1, 320);
    ASSERT_EQ(right.size(), 12u);
    // Mirrored at x = 160 and listed in reverse order.
    EXPECT_EQ(right.front(), std::make_pair(320 - 10, 0));
    EXPECT_EQ(right.back(), std::make_pair(320 - 0, 0));
    // Point 8 of twelve counted from the back is point 3 of the left section, so (200, 550)
    // becomes (120, 550).
    EXPECT_EQ(right[8], std::make_pair(320 - 200, 550));
    const auto wide = zel::torva_closing_section(1, 400);
    // Both start at the opposite end of the range, so the first point already replaces them. The
    // section stays 320 wide and moves to the far edge: from 400 - 320 = 80 up to 400.
    int lo = 400;
    int hi = 0;
    for (const auto& [x, z] : wide) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_EQ(lo, 80);
    EXPECT_EQ(hi, 400);
    EXPECT_EQ(zel::torva_closing_section(0, 400), left) << "the left section does not depend on the width";
}

TEST_F(TorvaLine, ABracketsTongueAndItsTexts)
{
    // Board thickness 220: the tongue from y = 300 to 540.
    const auto corners = zel::torva_bracket_section(220, 856, 5350);
    // The first number of a corner is a height and the second a depth. The tongue is 540 - 300 =
    // 240 high, 20 more than the board, and its tip is cut by 10 at the corner from (310, 5350) to
    // (300, 5340).
    ASSERT_EQ(corners.size(), 10u);
    EXPECT_EQ(corners.back(), std::make_pair(0, 0));
    EXPECT_EQ(corners.front(), std::make_pair(856, 0));
    EXPECT_EQ(corners[2], std::make_pair(540, 240));
    EXPECT_EQ(corners[6], std::make_pair(300, 5340));
    EXPECT_EQ(corners[5], std::make_pair(310, 5350));

    zel::torva_mounting_bracket b(nullptr);
    b.set_shelf_right(true);
    EXPECT_EQ(b.get_display_name(), "ODN_MOUNTING_BRACKET (ODN_ONE_SIDED, GT_RIGHT)");
    b.set_shelf_left(true);
    EXPECT_EQ(b.get_display_name(), "ODN_MOUNTING_BRACKET (ODN_DOUBLE_SIDED)");
    EXPECT_EQ(b.get_drag_handler({0, 0, 1}), nullptr);
    EXPECT_EQ(b.get_qtx_group_code(), "I025");
    zel::torva_closing_profile c(nullptr);
    EXPECT_EQ(c.get_display_name(), "ODN_CLOSING_PROFILE");
    EXPECT_EQ(c.get_qtx_group_code(), "I025");
    EXPECT_EQ(c.get_size(), vector3<int>(320, 100, 560));
}

// ---- The Torva shelf ----

struct clearance_case
{
    // How far the other shelf's y is from the shelf being checked, and whether that shelf is
    // expected to be taken away.
    int distance;
    bool deleted;
};

TEST_F(TorvaLine, AShelfClearsTheTorvaShelves320To959AwayInItsAndTheNeighbourModules)
{
    // The range includes 320 and ends before 960. Shelves closer than 320 stay, so the rule is not
    // simply one of removing whatever is too near.
    const clearance_case cases[] = {{319, false}, {320, true}, {959, true}, {960, false}};
    for (const clearance_case& c : cases) {
        torva_interior* run = placed_run(14090);
        auto* a = dynamic_cast<torva_module*>(run->get_modules()[0]);
        auto* b = dynamic_cast<torva_module*>(run->get_modules()[1]);
        a->clear_child_objects();
        b->clear_child_objects();
        auto* own = new zel::torva_shelf(nullptr);
        a->add_object(own);
        own->set_position({0, 10000, 0});
        auto* same = new zel::torva_shelf(nullptr);
        a->add_object(same);
        same->set_position({0, 10000 + c.distance, 0});
        auto* beside = new zel::torva_shelf(nullptr);
        b->add_object(beside);
        // The shelf in the neighbour module lies below by the distance and the one in the same
        // module above by it, so both directions are covered along with both modules.
        beside->set_position({0, 10000 - c.distance, 0});
        zel::remove_nearby_shelves(own);
        EXPECT_EQ(same->is_marked_for_delete(), c.deleted) << c.distance;
        EXPECT_EQ(beside->is_marked_for_delete(), c.deleted) << c.distance << " in the neighbour";
        EXPECT_FALSE(own->is_marked_for_delete());
    }
}

// A shelf the user places 500 above one shelf and 100 below another takes
// only the first away, and the placing says which it took; the design's
// own check takes shelves away without a word.
TEST_F(TorvaLine, APlacedShelfTellsWhichShelvesItTookAway)
{
    torva_interior* run = placed_run(14090);
    auto* a = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(a, nullptr);
    a->clear_child_objects();
    auto* far = new zel::torva_shelf(nullptr);
    a->add_object(far);
    far->set_position({0, 10000 - 500, 0});
    auto* near = new zel::torva_shelf(nullptr);
    a->add_object(near);
    near->set_position({0, 10000 + 100, 0});
    // Fetching the text also empties it. This call throws away whatever setting up the run and the
    // shelves may have left, so that the next one returns the message of the placing alone.
    take_placing_result();
    auto* placed = new zel::torva_shelf(nullptr);
    a->add_object(placed);
    // place() is the way a shelf put in by the user comes, and it is this call that leaves the
    // hint. The shelves above were set with set_position(), which is not the step under test.
    placed->place({0, 10000, 0}, placed->get_size());
    EXPECT_TRUE(far->is_marked_for_delete());
    EXPECT_FALSE(near->is_marked_for_delete());
    EXPECT_EQ(take_placing_result(), "HINT_NEARBY_SHELVES_REMOVED") << "one text for what it took";
    EXPECT_EQ(take_placing_result(), "") << "told once";
    // Seen from the shelf at 10100, the one at 9500 is 600 away and within the range, but it is
    // already marked for delete. The placed shelf is 100 away and too close to be taken.
    EXPECT_EQ(zel::remove_nearby_shelves(near).size(), 0u) << "the shelf taken already is not counted again";
    zel::remove_nearby_shelves(placed);
    EXPECT_EQ(take_placing_result(), "") << "the rule itself says nothing";
}

TEST_F(TorvaLine, AShelfsTextAndWhatItTakes)
{
    zel::torva_shelf s(nullptr);
    EXPECT_EQ(s.get_depth(), 5600);
    EXPECT_EQ(s.get_qtx_group_code(), "I025");
    s.set_height(220);
    EXPECT_EQ(s.get_display_name(), "22mm ODN_SHELF");
    s.set_height(225);
    // Heights are in tenths of a millimetre: 225 / 10 is 22 in whole numbers, the same text as for
    // 220.
    EXPECT_EQ(s.get_display_name().rfind("22mm ODN_SHELF", 0), 0u) << "cut toward zero";
    s.set_flag(zel::FLAG_SHELF_ABOVE_SECTION_BOX);
    EXPECT_EQ(s.get_display_name(), "22mm ODN_SHELF (ODN_FOR_SECTION_BOX)");
    zel::glass_shelf_top glass(nullptr);
    zel::shelf plain(nullptr);
    EXPECT_FALSE(s.accept_object(&glass)) << "refused though the plain shelf takes it";
    zel::shelf_light light(nullptr);
    EXPECT_TRUE(s.accept_object(&light));
}

// ---- Linked Pellam commodes ----

TEST_F(TorvaLine, ACommodeLinkedToAModuleIsFittedBetweenItsProfiles)
{
    torva_interior* run = placed_run(21120, 1000, 7000);
    ASSERT_EQ(run->get_modules().size(), 3u);
    zel::module* middle = run->get_modules()[1];
    auto* left = dynamic_cast<torva_side_profile*>(static_cast<zel::walled_module*>(middle)->get_left_side());
    auto* right = dynamic_cast<torva_side_profile*>(static_cast<zel::walled_module*>(middle)->get_right_side());
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    auto* k = add(new zel::pellam_commode_interior(nullptr));
    ASSERT_TRUE(k->place({9000, 0, 600}, {6000, 4000, 4000}));
    // The commode is tied to the module by id and is not its child; it stays an object of the
    // design. The run finds it through this id when it updates its linked objects.
    k->set_module_id(middle->get_id());
    run->update_linked_objects();
    EXPECT_TRUE(k->get_flag(zel::FLAG_TORVA_CONTROLLED));
    // A commode right of a profile with none on its left starts at the
    // profile's far face; on the left of the next profile it ends at its origin.
    const vector3<int> start = run->world_to_local(k->get_position());
    // The commode's position was turned into the run's coordinates first, since the profiles'
    // positions are given there. Comparing it directly would be off by the place of the run in the
    // room.
    EXPECT_EQ(start.x, left->get_position().x + left->get_width());
    EXPECT_EQ(start.z, 600) << "only x follows the profiles";
    // The commode was placed 6000 wide and is now stretched to the whole space between the two
    // profiles.
    EXPECT_EQ(k->get_width(), right->get_position().x - (left->get_position().x + left->get_width()));
}

TEST_F(TorvaLine, CommodesUnderOnePlateAreSpreadEvenly)
{
    auto* run = placed_run(21120, 0, 7000);
    std::vector<zel::pellam_commode_interior*> commodes;
    // Listed out of order on purpose of the check: commodes[1] is the leftmost, then commodes[0],
    // then commodes[2]. The spreading has to sort them by x itself.
    for (int x : {8000, 3500, 12500}) {
        auto* k = add(new zel::pellam_commode_interior(nullptr));
        ASSERT_TRUE(k->place({x, 0, 0}, {4000, 4000, 4000}));
        ASSERT_EQ(k->get_original_width(), 4000);
        // As the run's fitting pass leaves them: under the run's control.
        k->set_flag(zel::FLAG_TORVA_CONTROLLED);
        commodes.push_back(k);
    }
    // Sorted: 3500, 8000, 12500; the plate spans 3500 … 16500 = 13000 for
    // 12000 of commodes: gap floor(1000 / 3 x 0.1) = 33 mm, rest 1000 - 990 = 10.
    run->distribute_commodes(commodes);
    // The 10 left over is halved, 5 at each end. Each commode takes 4000 + 330 = 4330, so the last
    // one starts at 12165 and ends at 16495, which is 5 short of the plate's 16500.
    EXPECT_EQ(commodes[1]->get_position().x, 3500 + 5);
    EXPECT_EQ(commodes[0]->get_position().x, 3500 + 5 + 4330);
    EXPECT_EQ(commodes[2]->get_position().x, 3500 + 5 + 2 * 4330);
    for (auto* k : commodes) {
        // The gap is not left open between the commodes but added to the width of each, so they
        // stand side by side.
        EXPECT_EQ(k->get_width(), 4330);
    }
    std::vector<zel::pellam_commode_interior*> one = {commodes[0]};
    const vector3<int> before = commodes[0]->get_position();
    run->distribute_commodes(one);
    EXPECT_EQ(commodes[0]->get_position(), before) << "one commode is not spread";
}

// ---- Saved and read through the class registry ----

class TorvaDesign : public TorvaLine
{
public:
    void SetUp() override
    {
        TorvaLine::SetUp();
        // Reading a design creates its objects by class through this factory, so the classes have
        // to be registered before a test reads anything. TearDown() takes them out again before
        // the base fixture is torn down.
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        unregister_all_classes();
        TorvaLine::TearDown();
    }
};

TEST_F(TorvaDesign, ARunIsReadBackWithItsPanelsShelvesBracketsAndColour)
{
    torva_interior* run = placed_run(14090);
    // The check of the whole design works off what placing the run left open. The brackets counted
    // below have to exist before the design is written.
    space->calc_env_dependencies();
    run->set_bracket_color(black);
    const std::string id = run->get_id();
    const auto brackets = zel::find_descendants<zel::torva_mounting_bracket>(run).size();
    ASSERT_GT(brackets, 0u);
    const std::string text = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<torva_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_bracket_color(), black);
    EXPECT_EQ(copy->get_modules().size(), 2u);
    EXPECT_EQ(copy->get_sides().size(), 3u);
    EXPECT_EQ(zel::find_descendants<zel::torva_mounting_bracket>(copy).size(), brackets);
    EXPECT_EQ(zel::find_descendants<zel::torva_closing_profile>(copy).size(), 2u);
    EXPECT_EQ(zel::find_descendants<zel::torva_panel>(copy).size(), 2u);
    EXPECT_EQ(levels_of(copy->get_modules()[0]), levels_of(run->get_modules()[0]));
    EXPECT_TRUE(copy->precise_placing());
    for (auto* b : zel::find_descendants<zel::torva_mounting_bracket>(copy)) {
        EXPECT_EQ(b->get_color(), black);
    }
    // Read parts are drawn in their colours, not in the primitives' default.
    const auto drawn_in = [](const primitives::basic_object& p, const refcount_ptr<zel::object_color>& c) {
        // Compares the colour of the brush the part is drawn with, not the colour the part
        // reports, since a part may know its colour without having passed it on to its drawing.
        const graphics::color a = p.get_brush().get_color();
        const graphics::color b = c->get_draw_color();
        return a.get_red_component() == b.get_red_component() && a.get_green_component() == b.get_green_component() &&
               a.get_blue_component() == b.get_blue_component();
    };
    for (auto* b : zel::find_descendants<zel::torva_mounting_bracket>(copy)) {
        EXPECT_TRUE(drawn_in(b->get_extrusion(), black)) << "a bracket";
    }
    for (auto* c : zel::find_descendants<zel::torva_closing_profile>(copy)) {
        EXPECT_TRUE(drawn_in(c->get_extrusion(), black)) << "a closing profile";
    }
    // Read, saved, read and saved again: the design is the same.
    const std::string saved = text_of(*loaded);
    // Compares two texts that both come from a read design. The text written first is not used, as
    // a freshly read run can carry marks of the reading until its first check.
    EXPECT_EQ(text_of(*read_text(saved)), saved);
    // After its first check the read run keeps none of the reading's marks.
    loaded->calc_env_dependencies();
    const std::string checked = text_of(*loaded);
    for (const char* mark : {"FLAG_REPOSITION_AFTER_LOAD", "FLAG_RECALC_SHELF_DEPTHS", "FLAG_RECALC_SIZE"}) {
        EXPECT_EQ(checked.find(mark), std::string::npos) << mark;
    }
    // The check after reading must reuse the brackets that came with the design. If it built its
    // own next to them, the count would grow with each save and read.
    EXPECT_EQ(zel::find_descendants<zel::torva_mounting_bracket>(copy).size(), brackets) << "checked again";
}

TEST_F(TorvaDesign, AMissingBracketColourReadsWhiteAndAnUnknownOneKeepsTheBrackets)
{
    torva_interior* run = placed_run(7060);
    space->calc_env_dependencies();
    run->set_bracket_color(black);
    std::string text = text_of(*space);
    const std::string tag = "<bracket_color_id>COL_BLACK</bracket_color_id>";
    // The place of the tag is found once and used for both edits below. That works because each
    // edit is made on its own copy of the text.
    const std::size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos);

    std::string unknown = text;
    unknown.replace(at, tag.size(), "<bracket_color_id>COL_GONE</bracket_color_id>");
    std::unique_ptr<zel::object_space> loaded = read_text(unknown);
    auto* copy = dynamic_cast<torva_interior*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_bracket_color_id(), "COL_GONE") << "kept for the next save";
    for (auto* c : zel::find_descendants<zel::torva_closing_profile>(copy)) {
        EXPECT_EQ(c->get_color(), black) << "the parts keep their own colours";
    }

    std::string missing = text;
    missing.erase(at, tag.size());
    // Assigning the new design destroys the one before it, and with it the run that copy points
    // to. That is why copy is looked up again before it is used.
    loaded = read_text(missing);
    copy = dynamic_cast<torva_interior*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_bracket_color(), std_white);
}

} // namespace
