// Matching an interior to the doors of a sliding-door system in front of it:
// the doors as ranges of the interior's x, the splitting of a range into
// module widths, the plan of the whole run and the run built along it.
#include "interior_support.h"

#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/interior_frame_match.h"
#include "catalogue/part_base/interior_util.h"

namespace catalogue_interiors_frame_match_test {

using catalogue_doubles::corner_module_double;
using catalogue_doubles::dummy_wall_attachment_double;
using catalogue_doubles::make_door_system;
using catalogue_doubles::module_side_double;
using catalogue_doubles::wall_attachment_double;
using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;
using match = zel::interior_frame_match;
using ranges = std::vector<match::position_range>;
using slots = std::vector<match::module_slot>;

// The line: standard widths up to 5000 and 6000, modules 3000 to 12000
// wide, sides 190 thick.
class FrameMatch : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        line.standard_widths = {4000, 5000, 6000};
        line.min_width = 3000;
        line.max_width = 12000;
        line.side_thickness = 190;
        line.raster_step = 50;
    }

    walled_interior_double* interior_of_width(int width)
    {
        auto* run = add(new walled_interior_double);
        run->set_interior_info(&line);
        run->set_size({width, 24000, 6000});
        return run;
    }

    // Three doors of 8000 side by side, the system's origin at the position.
    catalogue_doubles::door_system_fixture doors_at(const vector3<int>& position, double rotation)
    {
        catalogue_doubles::door_system_fixture s = make_door_system({8000, 8000, 8000}, 600);
        s.system->set_position(position);
        s.system->set_rotation(rotation);
        add(s.system);
        return s;
    }

    wall_attachment_double* attachment_at(int x)
    {
        auto* a = add(new wall_attachment_double);
        a->set_position({x, 0, 7000});
        return a;
    }
};

TEST_F(FrameMatch, TheDoorsBecomeRangesOfTheInteriorsWidth)
{
    walled_interior_double* run = interior_of_width(24000);
    EXPECT_EQ(match::collect_door_ranges(*run, *doors_at({0, 0, 7000}, 0.0).frame),
              (ranges{{0, 8000}, {8000, 16000}, {16000, 24000}}));

    // A system facing the interior lists its doors from the right: the
    // ranges still run left to right.
    EXPECT_EQ(match::collect_door_ranges(*run, *doors_at({24000, 0, 7600}, 180.0).frame),
              (ranges{{0, 8000}, {8000, 16000}, {16000, 24000}}));

    EXPECT_TRUE(match::collect_door_ranges(*run, *doors_at({0, 0, 7000}, 90.0).frame).empty());
    catalogue_doubles::door_system_fixture empty = make_door_system({}, 600);
    add(empty.system);
    EXPECT_TRUE(match::collect_door_ranges(*run, *empty.frame).empty());
}

TEST_F(FrameMatch, TheOuterEndsLieAtTheWallAttachmentsOrAtTheInteriorsEnds)
{
    struct row
    {
        const char* name;
        int left_attachment;  // x, or -1 for none
        int right_attachment; // x, or -1 for none
        bool dummies;
        int system_x;
        std::pair<int, int> ends;
    };
    // The interior is 40000 wide and the system 24000; the narrowest module
    // with its side is 3190. The right end is taken to the whole millimetre.
    const row rows[] = {
        {"the system's own ends", -1, -1, false, 8000, {8000, 32000}},
        {"at the attachments, the right one to the whole millimetre", 4004, 30004, false, 8000, {4004, 30000}},
        {"dummy attachments count as none", 4004, 30004, true, 8000, {8000, 32000}},
        {"too near the interior's left end for a module", -1, -1, false, 3189, {0, 27190}},
        {"just far enough", -1, -1, false, 3190, {3190, 27190}},
        {"too near the interior's right end for a module", -1, -1, false, 12820, {12820, 40000}},
        {"just far enough on the right", -1, -1, false, 12810, {12810, 36810}},
        {"beyond the interior's right end", -1, -1, false, 20000, {20000, 44000}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        walled_interior_double* run = interior_of_width(40000);
        catalogue_doubles::door_system_fixture s = doors_at({r.system_x, 0, 7000}, 0.0);
        if (r.left_attachment >= 0) {
            zel::doors::wall_attachment* a = r.dummies ? static_cast<zel::doors::wall_attachment*>(add(
                                                             new dummy_wall_attachment_double))
                                                       : attachment_at(r.left_attachment);
            s.system->set_wall_attachment(false, a);
            a->set_position({r.left_attachment, 0, 7000});
        }
        if (r.right_attachment >= 0) {
            zel::doors::wall_attachment* a = r.dummies ? static_cast<zel::doors::wall_attachment*>(add(
                                                             new dummy_wall_attachment_double))
                                                       : attachment_at(r.right_attachment);
            s.system->set_wall_attachment(true, a);
            a->set_position({r.right_attachment, 0, 7000});
        }
        const ranges found = match::collect_door_ranges(*run, *s.frame);
        ASSERT_EQ(found.size(), 3u);
        EXPECT_EQ(std::make_pair(found.front().first, found.back().second), r.ends);
    }
}

// A stretch of length L from x 1000, with A = 6000 and B = 5000 the two
// largest standard widths, the narrowest module 3000, the widest 12000 and
// sides of 190 between modules.
TEST_F(FrameMatch, AStretchIsCutIntoModuleWidths)
{
    struct row
    {
        const char* name;
        int length;
        bool standard_widths;
        slots expected;
    };
    const row rows[] = {
        {"one largest width and a remainder", 10000, true, {{1000, 6000}, {7190, 3810}}},
        {"a remainder too narrow: the second width too", 15000, true, {{1000, 6000}, {7190, 5000}, {12380, 3620}}},
        {"no remainder wide enough: one module", 6000, true, {{1000, 6000}}},
        {"narrower than any module", 2000, true, {{1000, 2000}}},
        {"too wide for one module: equal modules", 13000, true, {{1000, 6405}, {7595, 6405}}},
        {"a line without standard widths", 30000, false, {{1000, 9873}, {11063, 9873}, {21126, 9874}}},
        {"nothing", 0, true, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        line.standard_widths = r.standard_widths ? std::vector<int>{4000, 5000, 6000} : std::vector<int>{};
        const slots cut = match::split_range(1000, r.length, 190, line, nullptr);
        EXPECT_EQ(cut, r.expected);
        if (!cut.empty()) {
            EXPECT_EQ(cut.back().x + cut.back().width - 1000, r.length) << "the modules fill the stretch";
        }
    }
    // A line that sets neither standard widths nor a widest module: one module.
    line.standard_widths = {};
    line.max_width = 0;
    EXPECT_EQ(match::split_range(1000, 30000, 190, line, nullptr), (slots{{1000, 30000}}));
}

TEST_F(FrameMatch, ThePlanOfARun)
{
    struct row
    {
        const char* name;
        int width;
        ranges doors;
        slots expected;
    };
    const row rows[] = {
        {"doors over the whole width: sides where they meet",
         24000,
         {{0, 8000}, {8000, 16000}, {16000, 24000}},
         {{190, 7620}, {8000, 7810}, {16000, 7810}}},
        {"overlapping doors meet in the middle of the overlap",
         24000,
         {{0, 8100}, {7900, 16100}, {15900, 24000}},
         {{190, 7620}, {8000, 7810}, {16000, 7810}}},
        {"equal modules left and right of the doors",
         40000,
         {{8000, 16000}, {16000, 24000}, {24000, 32000}},
         {{190, 7620}, {8000, 7810}, {16000, 7810}, {24000, 8000}, {32190, 7620}}},
        // The run of 18000 stands behind the first door; the doors meet at
        // 19000, beyond its right end: that door's stretch runs from the
        // outer side at the left (190) to the one at the right (17810), 17620
        // cut as 6000 + 190 + 6000 + 190 + 5240.
        {"the doors meet beyond the run's right end",
         18000,
         {{-1000, 19150}, {18850, 39000}},
         {{190, 6000}, {6380, 6000}, {12570, 5240}}},
        {"the doors meet beyond the run's left end",
         18000,
         {{-21000, -850}, {-1150, 19000}},
         {{190, 6000}, {6380, 6000}, {12570, 5240}}},
        // Where the doors meet closer to an outer side than the narrowest
        // module (3000) and a side, the module there would be a sliver: the
        // stretch of the door beside it runs up to the outer side instead.
        {"the doors meet 310 before the run's right side",
         18000,
         {{-1000, 17600}, {17400, 39000}},
         {{190, 6000}, {6380, 6000}, {12570, 5240}}},
        {"the doors meet 810 after the run's left side",
         18000,
         {{-21000, 1100}, {900, 19000}},
         {{190, 6000}, {6380, 6000}, {12570, 5240}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        walled_interior_double* run = interior_of_width(r.width);
        EXPECT_EQ(match::plan_modules(*run, r.doors), r.expected);
    }
}

// The doors in front clear the spans given (in the group's frame); a part
// pulled out of a module needs its width and 430 on either side (the door
// margin of 250 and the line's wider drawer front overlap of 180). The run
// is 24000 wide behind three doors: modules 190 .. 7810, 8000 .. 15810 and
// 16000 .. 23810, sides of 190 between them.
TEST_F(FrameMatch, AModuleTheDoorsCannotClearBecomesAsWideAsTheyClear)
{
    struct row
    {
        const char* name;
        double rotation;
        std::vector<std::pair<int, int>> clearable;
        bool clear;
        int widest;
        slots expected;
    };
    const slots planned = {{190, 7620}, {8000, 7810}, {16000, 7810}};
    const row rows[] = {
        // The end doors slide to the middle as far as 7000 and 17000: each
        // end module ends 430 before, the middle one takes the rest.
        {"the end modules within the end doors' reach", 0.0, {{-10000, 7000}, {17000, 34000}}, false, 12000,
         {{190, 6380}, {6760, 10480}, {17430, 6380}}},
        {"the same doors facing the run", 180.0, {{-10000, 7000}, {17000, 34000}}, false, 12000,
         {{190, 6380}, {6760, 10480}, {17430, 6380}}},
        {"the middle module would grow wider than the widest module", 0.0, {{-10000, 7000}, {17000, 34000}}, false,
         10000, {{190, 6380}, {6760, 9050}, {16000, 7810}}},
        {"a module the doors clear keeps its neighbour's width", 0.0, {{-10000, 7000}, {7400, 17500}}, false, 12000,
         planned},
        {"doors that clear every module", 0.0, {}, true, 12000, planned},
        {"doors that clear no span", 0.0, {}, false, 12000, planned},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        line.max_width = r.widest;
        walled_interior_double* run = interior_of_width(24000);
        catalogue_doubles::door_system_fixture s =
            r.rotation == 0.0 ? doors_at({0, 0, 7000}, 0.0) : doors_at({24000, 0, 7600}, 180.0);
        s.group->clearable = r.clearable;
        s.group->doors_can_clear = r.clear;
        slots fitted = planned;
        match::fit_to_door_reach(*run, *s.group, fitted);
        EXPECT_EQ(fitted, r.expected);
    }
}

// Behind three doors whose end doors clear no more than 7000 from either
// end, the run is built with its end modules narrowed.
TEST_F(FrameMatch, TheRunBuiltAlongTheDoorsHasItsModulesWithinTheirReach)
{
    walled_interior_double* run = interior_of_width(24000);
    run->insert_module(new walled_module_double, 0);
    catalogue_doubles::door_system_fixture s = doors_at({0, 0, 7000}, 0.0);
    s.group->clearable = {{-10000, 7000}, {17000, 34000}};
    ASSERT_TRUE(run->match_frame(s.frame));
    std::vector<std::pair<int, int>> built;
    for (const zel::module* m : run->get_modules()) {
        built.emplace_back(m->get_position().x, m->get_width());
    }
    EXPECT_EQ(built, (std::vector<std::pair<int, int>>{{190, 6380}, {6760, 10480}, {17430, 6380}}));
}

TEST_F(FrameMatch, TheRunIsBuiltAgainAlongTheDoors)
{
    walled_interior_double* run = interior_of_width(24000);
    // The old run: a corner module joining a neighbouring run on the left,
    // a module and a side.
    auto* corner = new corner_module_double;
    corner->set_position({-6000, 0, 0});
    run->insert_module(corner, -6000);
    auto* old_module = new walled_module_double;
    old_module->set_size({10000, 24000, 5800});
    run->insert_module(old_module, 0);
    const std::string old_module_id = old_module->get_id();
    auto* old_side = new module_side_double;
    run->connect_side(old_side, nullptr, old_module);
    const std::string old_side_id = old_side->get_id();

    catalogue_doubles::door_system_fixture s = doors_at({0, 0, 7000}, 0.0);
    EXPECT_TRUE(zel::interior_frame_match().match(run, s.frame));

    const std::vector<zel::module*> modules = run->get_modules();
    ASSERT_EQ(modules.size(), 4u);
    EXPECT_EQ(modules.front(), corner) << "the corner module stays";
    EXPECT_EQ(space->find_object(old_side_id), nullptr) << "the old side is gone";
    const slots planned = {{190, 7620}, {8000, 7810}, {16000, 7810}};
    std::vector<walled_module_double*> built;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        auto* m = dynamic_cast<walled_module_double*>(modules[i + 1]);
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m->get_id(), old_module_id);
        EXPECT_EQ(m->get_position(), vector3<int>(planned[i].x, 50, 0)) << "on the floor offset";
        EXPECT_EQ(m->get_size(), vector3<int>(planned[i].width, 24000 - 50, 5800)) << "the old modules' depth";
        EXPECT_EQ(m->fillings, (std::vector<std::vector<int>>{{25000, 1, 0}}));
        built.push_back(m);
    }
    EXPECT_EQ(corner->get_right_module(), built[0]);
    EXPECT_EQ(built[0]->get_left_module(), corner);
    EXPECT_EQ(built[0]->get_right_module(), built[1]);
    EXPECT_EQ(built[2]->get_left_module(), built[1]);
    EXPECT_EQ(built[2]->get_right_module(), nullptr);

    // A side before, between and after the new modules.
    const std::vector<zel::module_side*>& sides = run->get_sides();
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(sides[0]->get_left_module(), corner);
    EXPECT_EQ(sides[0]->get_right_module(), built[0]);
    EXPECT_EQ(sides[1]->get_left_module(), built[0]);
    EXPECT_EQ(sides[3]->get_left_module(), built[2]);
    EXPECT_EQ(sides[3]->get_right_module(), nullptr);
    for (const zel::module_side* side : sides) {
        EXPECT_EQ(side->get_size(), vector3<int>(190, 24000, 5800 - 250));
    }
    EXPECT_EQ(run->layouts, 1);
}

// A corner module joined at the run's right end stands in the design beside
// the run, named by the run's last side only: the run built again is joined
// to it by its new last side.
TEST_F(FrameMatch, ACornerModuleBesideTheRunStaysJoinedToIt)
{
    walled_interior_double* run = interior_of_width(24000);
    auto* old_module = new walled_module_double;
    old_module->set_size({24000, 24000, 5800});
    run->insert_module(old_module, 0);
    auto* corner = new corner_module_double;
    space->add_object(corner);
    run->connect_side(new module_side_double, old_module, corner);
    ASSERT_EQ(run->get_right_corner(), corner);
    ASSERT_EQ(run->get_modules(), std::vector<zel::module*>{old_module});

    EXPECT_TRUE(zel::interior_frame_match().match(run, doors_at({0, 0, 7000}, 0.0).frame));

    ASSERT_EQ(run->get_modules().size(), 3u);
    ASSERT_EQ(run->get_right_corner(), corner);
    zel::module_side* last = run->get_sides().back();
    EXPECT_EQ(last->get_left_module(), run->get_modules().back());
    EXPECT_EQ(corner->get_left_side(), last);
    EXPECT_EQ(corner->get_left_module(), run->get_modules().back());
    EXPECT_EQ(run->get_modules().back()->get_right_module(), corner);
}

TEST_F(FrameMatch, NothingChangesForDoorsAtAnAngleOrBesideTheInterior)
{
    for (const auto& [position, rotation] :
         std::vector<std::pair<vector3<int>, double>>{{{2000, 0, 30000}, 90.0}, {{30000, 0, 7000}, 0.0}}) {
        TearDown();
        SetUp();
        walled_interior_double* run = interior_of_width(24000);
        auto* old_module = new walled_module_double;
        run->insert_module(old_module, 0);
        EXPECT_FALSE(run->match_frame(doors_at(position, rotation).frame));
        EXPECT_EQ(run->get_modules(), std::vector<zel::module*>{old_module});
        EXPECT_TRUE(run->get_sides().empty());
        EXPECT_EQ(run->layouts, 0);
    }
}

} // namespace catalogue_interiors_frame_match_test
