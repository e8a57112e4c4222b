// Placing a walled interior in a room: the line's position visitor pulling
// the point onto the edges of what stands there, the width kept when placed
// precisely against a wall, the beep of a refused run, the design assistants
// after placing, and the wall deviations an interior keeps.
#include "interior_support.h"
#include "../room_walls.h"

#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/interior_placing_host.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/version.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_interiors_interior_placing_test {

using catalogue_doubles::module_side_double;
using catalogue_doubles::walled_module_double;

// A line whose interior snaps with the framework's visitor.
class placing_line : public zel::walled_interior
{
public:
    explicit placing_line(zel::translation_repository* repository = nullptr) : walled_interior(repository)
    {
        set_id("walled_interior");
    }
    object* do_clone() const override { return new placing_line(*this); }
    std::string class_id() const override { return "test_placing_line"; }
    zel::adapt_interior_position_visitor* get_adapt_position_visitor() override
    {
        static zel::adapt_interior_position_visitor visitor;
        return &visitor;
    }
    zel::module* create_module(int) override { return new walled_module_double(get_repository()); }
    zel::module_side* create_module_side() override { return new module_side_double(get_repository()); }
};

// A room of 40000 x 30000: W1 along the back (z 0), W2 right, W3 front, W4 left.
class InteriorPlacing : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        zel::set_refusal_beep(previous_beep);
        interior_test::TearDown();
    }

    placing_line* run_at(const vector3<int>& at, const vector3<int>& size)
    {
        auto* run = add(new placing_line);
        run->set_interior_info(&line);
        run->set_position(at);
        run->set_size(size);
        return run;
    }

    int beeps = 0;
    std::function<void()> previous_beep;
};

// ---- The position rule with the line's visitor ----

TEST_F(InteriorPlacing, ARunDraggedOverAnotherSnapsOntoItsFreeEdge)
{
    run_at({10000, 0, 0}, {9430, 23000, 6000}); // against the back wall
    placing_line* run = run_at({2000, 0, 20000}, {4430, 23000, 6000});

    // 2000 in from the other run's left edge, 2500 from the back wall:
    // beyond the reach of the walls and the magnetizing.
    vector3<int> p(12000, 0, 2500);
    EXPECT_TRUE(run->adapt_interior_position(p, run));
    EXPECT_EQ(p, vector3<int>(10000, 0, 2500)) << "its left edge; the back edge stands on the wall";
    EXPECT_EQ(run->get_snap_wall(), nullptr);

    // Placed precisely only the height would follow the snap.
    run->set_precise_placing(true);
    p = vector3<int>(12000, 0, 2500);
    EXPECT_TRUE(run->adapt_interior_position(p, run));
    EXPECT_EQ(p, vector3<int>(12000, 0, 2500));
}

TEST_F(InteriorPlacing, TheGhostOfANewRunSnapsAsTheRunWould)
{
    run_at({10000, 0, 0}, {9430, 23000, 6000});
    auto* run = new placing_line;
    run->set_interior_info(&line);
    run->set_size({4430, 23000, 6000});
    std::unique_ptr<placing_line> owned(run); // not in the design yet
    auto* ghost = new zel::placebox(nullptr);
    // The design lists a place box but leaves it to its owner (the placing tool).
    std::unique_ptr<zel::placebox> owned_ghost(ghost);
    ghost->set_size({4430, 23000, 6000});
    add(ghost);
    ghost->set_master(run);
    ghost->set_position({2000, 0, 20000});

    ghost->set_position({12000, 0, 2500});
    EXPECT_EQ(ghost->get_position(), vector3<int>(10000, 0, 2500));
    ghost->set_master(nullptr);
}

TEST_F(InteriorPlacing, TheRunBeingPlacedDoesNotSnapToItself)
{
    placing_line* run = run_at({10000, 0, 10000}, {9430, 23000, 6000});
    vector3<int> p(11000, 0, 12000); // on its own footprint
    EXPECT_TRUE(run->adapt_interior_position(p, run));
    EXPECT_EQ(p, vector3<int>(11000, 0, 12000));
}

// ---- Precise placing against a wall ----

TEST_F(InteriorPlacing, PlacedPreciselyAWidthCutByTheSizeRuleMovesTheRunInstead)
{
    line.size_rule = 100;
    struct cut
    {
        const char* name;
        bool precise;
        vector3<int> at;
        int wished;
        vector3<int> moved_to;
        int width;
    };
    for (const cut& c : std::vector<cut>{
             {"cut by the rule: moved left", true, {30000, 0, 1000}, 10100, {29900, 0, 1000}, 10100},
             {"growing left, cut by the rule: moved right", true, {10000, 0, 1000}, -10100, {10100, 0, 1000}, -10100},
             {"cut by more than the rule", true, {30000, 0, 1000}, 10250, {30000, 0, 1000}, 10000},
             {"not placed precisely", false, {30000, 0, 1000}, 10100, {30000, 0, 1000}, 10000},
             {"not cut at all", true, {20000, 0, 1000}, 10100, {20000, 0, 1000}, 10100}}) {
        placing_line* run = run_at(c.at, {4430, 23000, 6000});
        run->set_precise_placing(c.precise);
        vector3<int> size(c.wished, 20000, 6000);
        run->adapt_interior_size(run, size);
        EXPECT_EQ(size.x, c.width) << c.name;
        EXPECT_EQ(run->get_position().x, c.moved_to.x) << c.name;
        EXPECT_EQ(run->get_position().z, c.moved_to.z) << c.name;
        delete space->remove_object(run);
    }
}

// ---- The widest interior of the line ----

// An interior is no wider than its line's widest interior (the width of its
// fixed size B, D-400) nor than its largest module count allows, whichever
// is smaller; the sign of the request stays.
TEST_F(InteriorPlacing, AWidthStopsAtTheWidestInteriorOfItsLine)
{
    const pellam_commode_info pellam_commode; // widest 10000; one module 10000 + 2 x 220
    const velmo_up_info velmo_up;             // widest 24000; two modules 2 x 12000 + 3 x 220
    const dalent_commode_info dalent_commode; // widest 10360; one module 10000 + 2 x 180
    const dalent_island_info dalent_island;   // widest 24000; one module 10360 + 2 x 180
    const kalder22_info kalder_22;            // neither
    struct capped
    {
        const interior_info* line;
        vector3<int> at;
        int wished;
        int width;
    };
    for (const capped& c : std::vector<capped>{
             {&pellam_commode, {2000, 0, 1000}, 30000, 10000},
             {&pellam_commode, {38000, 0, 1000}, -30000, -10000},
             {&pellam_commode, {2000, 0, 1000}, 9000, 9000},
             {&velmo_up, {2000, 0, 1000}, 30000, 24000},
             {&dalent_commode, {2000, 0, 1000}, 30000, 10360},
             {&dalent_island, {2000, 0, 1000}, 30000, 10720},
             {&kalder_22, {2000, 0, 1000}, 30000, 30000},
         }) {
        SCOPED_TRACE(c.line->get_id() + " " + std::to_string(c.wished));
        placing_line* run = run_at(c.at, {4430, 9000, 6000});
        run->set_interior_info(c.line);
        vector3<int> size(c.wished, 9000, 6000);
        run->adapt_interior_size(run, size);
        EXPECT_EQ(size.x, c.width);
        delete space->remove_object(run);
    }
}

// ---- place: the beep of a refused run and the design assistants ----

TEST_F(InteriorPlacing, ARefusedRunBeepsOnceAndAPlacedOneNever)
{
    placing_line* refused = run_at({0, 0, 0}, {1, 1, 1});
    zel::module_info info;
    info.set_width(0); // a module without width: no module fits
    refused->set_module_info(info);
    EXPECT_EQ(refused->place({0, 0, 0}, {9000, 23000, 6000}), nullptr);
    EXPECT_EQ(beeps, 1);

    placing_line* placed = run_at({0, 0, 0}, {1, 1, 1});
    info.set_width(4430);
    placed->set_module_info(info);
    EXPECT_EQ(placed->place({0, 0, 0}, {9000, 23000, 6000}), placed);
    EXPECT_EQ(beeps, 1);
}

TEST_F(InteriorPlacing, APlacedRunHasTheLowInteriorMasterLookAtTheDesign)
{
    struct design_case
    {
        const char* name;
        bool with_manager;
        bool uses_assistants;
        std::size_t masters;
    };
    for (const design_case& c : std::vector<design_case>{{"assistants in use", true, true, 1},
                                                         {"assistants switched off", true, false, 0},
                                                         {"no assistant manager", false, false, 0}}) {
        zel::assistant_manager manager(nullptr);
        manager.set_linked_object_space(space.get());
        manager.set_use_assistants(c.uses_assistants);
        space->set_assistant_manager(c.with_manager ? &manager : nullptr);

        placing_line* run = run_at({0, 0, 0}, {1, 1, 1});
        zel::module_info info;
        info.set_width(4430);
        run->set_module_info(info);
        ASSERT_EQ(run->place({0, 0, 0}, {9000, 23000, 6000}), run) << c.name;

        std::vector<zel::lowboard_assistant_master*> masters;
        for (zel::assistant* a : manager.get_assistants()) {
            if (auto* master = dynamic_cast<zel::lowboard_assistant_master*>(a)) {
                masters.push_back(master);
            }
        }
        EXPECT_EQ(masters.size(), c.masters) << c.name;
        if (!masters.empty()) {
            EXPECT_TRUE(masters.front()->needs_eval()) << c.name;
            // A second run finds the same master.
            placing_line* second = run_at({0, 0, 10000}, {1, 1, 1});
            second->set_module_info(info);
            second->place({0, 0, 10000}, {9000, 23000, 6000});
            EXPECT_EQ(manager.get_assistants().size(), 1u) << c.name;
        }
        space->set_assistant_manager(nullptr);
        manager.clear();
    }
}

// ---- The wall deviations ----

TEST(Deviation, HeightsAndWidthsWithTheirSpreads)
{
    zel::deviation d;
    EXPECT_FALSE(d.has_deviation()) << "all 0 when new";
    const int values[] = {2000, 2010, 1995, 9000, 9000, 9000};
    for (int i = 0; i < 6; ++i) {
        d.set_value(i, values[i]);
    }
    EXPECT_EQ(d.get_first_max(), 2010);
    EXPECT_EQ(d.get_first_min(), 1995);
    EXPECT_EQ(d.get_first_spread(), 15);
    EXPECT_TRUE(d.first_group_differs());
    EXPECT_FALSE(d.second_group_differs());
    EXPECT_TRUE(d.has_deviation());
    EXPECT_EQ(d.get_second_spread(), 0);

    EXPECT_FALSE(zel::deviation(24000, 18000).has_deviation());
    EXPECT_EQ(zel::deviation(24000, 18000).get_value(5), 18000);

    d.set_value(6, 1);
    EXPECT_EQ(d.get_value(6), 0) << "no seventh value";
    EXPECT_EQ(zel::deviation::key_of(6), "deviation_6");
    d.reset();
    EXPECT_EQ(d, zel::deviation());
}

TEST_F(InteriorPlacing, AnInteriorKeepsItsDeviationsInItsOwnElement)
{
    placing_line* run = run_at({0, 0, 0}, {9000, 23000, 6000});
    zel::deviation measured;
    const int values[] = {24100, 24150, 24080, 18000, 18020, 17990};
    for (int i = 0; i < 6; ++i) {
        measured.set_value(i, values[i]);
    }
    run->set_deviation(measured);

    xml::tag element("object");
    run->do_write_to_xml(element);
    std::vector<std::string> names;
    for (const xml::tag* sub : element.get_subtags()) {
        names.push_back(sub->get_name());
    }
    const std::vector<std::string> keys = {"deviation_height_left", "deviation_height_center",
                                           "deviation_height_right", "deviation_width_top",
                                           "deviation_width_center", "deviation_width_bottom", "has_backpanel"};
    auto first = std::find(names.begin(), names.end(), keys.front());
    ASSERT_NE(first, names.end());
    ASSERT_GE(static_cast<std::size_t>(names.end() - first), keys.size());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(keys.size())), keys)
        << "directly in the interior's element, in order, before the record's flags";
    EXPECT_EQ(element.get_subtag("deviation_height_center")->get_value_as_int(), 24150);

    placing_line back;
    back.do_read_from_xml(element, app, collection);
    EXPECT_EQ(back.get_deviation(), measured);

    // An element of an older design has no such keys: no deviation.
    xml::tag older("object");
    back.do_read_from_xml(older, app, collection);
    EXPECT_EQ(back.get_deviation(), zel::deviation());

    // A copy starts without the measurements; the six values are copied as a block.
    std::unique_ptr<zel::object> copy(run->clone());
    EXPECT_EQ(dynamic_cast<zel::interior&>(*copy).get_deviation(), zel::deviation());
    dynamic_cast<zel::interior&>(*copy).set_deviation(run->get_deviation());
    EXPECT_EQ(dynamic_cast<zel::interior&>(*copy).get_deviation(), measured);
}

} // namespace tests_catalogue_interiors_interior_placing_test
