// The Kalder upright system: the wall probe, the run's height rule and
// camera, the modules' fillings and limits, the uprights' connection
// decision with their connectors, the boards and the top panel, the
// connector, support foot and side panel, and a run read back from its file.
#include "../drawers/door_handle_refusals.h"
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"
#include "../stored_designs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "support/log_capture.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/fittings/fittings.h"

#include "catalogue/grouped_colour.h"
#include "catalogue/grips/grip_models.h"

#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kalder_line_test {

using zel::Kalder_backwall_connector;
using zel::Kalder_bottom_plate;
using zel::Kalder_interior;
using zel::Kalder_module;
using zel::Kalder_module_side;
using zel::Kalder_shelf;
using zel::Kalder_top_shelf;
using zel::object;

template <class T> std::vector<T*> all_of(object* root)
{
    return zel::find_descendants<T>(root);
}

class Kalder : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The seed's white board and aluminium, so that a design saved here opens in the program.
        white = interior_test_support::make_color("COL_A003_WIT");
        alu = interior_test_support::make_color("COL_Z003_ALUMINIUM_NATUREL");
        zel::get_color_repos().insert(white);
        zel::get_color_repos().insert(alu);
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<kalder_info>,
                                 make_interior_policy<kalder19_info>, make_interior_policy<kalder22_info>,
                                 make_interior_policy<kalder38_info>});
        for (const char* key : {"DEFAULTKALDER_22", "DEFAULTKALDER_19", "DEFAULTKALDER_38"}) {
            zel::add_default_color(key, white);
        }
        zel::add_default_color("STD_ALU", alu);
        k22 = find_interior_info("kalder_22");
        k19 = find_interior_info("kalder_19");
        k38 = find_interior_info("kalder_38");
        ASSERT_NE(k22, nullptr);
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        plain = find_interior_info("kalder");
        Kalder_shelf::part_depth = Kalder_shelf::standard_part_depth;
    }
    void TearDown() override
    {
        space.reset();
        unregister_all_classes();
        free_interior_policies();
        interior_test::TearDown();
    }

    void room(int height = 25000)
    {
        catalogue_rooms::add_room_walls(*space);
        space->set_height(height);
    }

    // A free upright in the room whose front face stands `gap_to_front` in
    // front of wall W1 (the wall along z = 0).
    Kalder_module_side* upright_before_wall(int gap_to_front, int preferred = 0)
    {
        auto* u = add(new Kalder_module_side(nullptr));
        u->set_preferred_connect(preferred);
        u->set_position({10000, 0, gap_to_front - u->get_depth()});
        return u;
    }

    // A run of n Kalder modules at the origin.
    Kalder_interior* run_of(int n, const interior_info* policy, int depth = 5050, int connect = 0)
    {
        auto* run = add(new Kalder_interior(nullptr, policy));
        run->set_preferred_connect(connect);
        run->set_size({0, 23610, depth});
        for (int i = 0; i < n; ++i) {
            run->add_module();
        }
        run->relayout_modules();
        return run;
    }

    // The run's only module made that wide, its uprights standing where
    // they connect; answers the uprights.
    std::vector<Kalder_module_side*> widened_to(Kalder_interior* run, Kalder_module* m, int width)
    {
        m->set_size({width, m->get_height(), m->get_depth()});
        run->relayout_modules();
        auto uprights = all_of<Kalder_module_side>(run);
        for (auto* u : uprights) {
            vector3<int> p = u->get_position();
            u->adapt_position(p, 0);
            u->set_position(p);
        }
        return uprights;
    }

    // A Kalder lift placed in the module as the placing tool places one
    // pointed at `at` (world): its position step, its size step, then place.
    // Null when a step refuses it.
    zel::Kalder_lift* lift_placed_in(Kalder_module* m, vector3<int> at)
    {
        auto* lift = new zel::Kalder_lift(nullptr);
        lift->set_interior_info(k22);
        vector3<int> size{0, 0, 0};
        if (!lift->adapt_placing_position(lift, at, m) || !lift->adapt_placing_size(lift, size, m) ||
            !m->add_object(lift)) {
            delete lift;
            return nullptr;
        }
        lift->place(at, size);
        return lift;
    }

    // A sized object 300 x 300 x 300 standing at the position, turned by the rotation.
    interior_test_support::part* block_at(const vector3<int>& at, double rotation = 0.0)
    {
        auto* p = add(new interior_test_support::part(nullptr));
        p->set_size({300, 300, 300});
        p->set_position(at);
        p->set_rotation(rotation);
        return p;
    }

    zel::wall_obstacle* obstacle(const std::string& id, const vector3<int>& at, const vector3<int>& size,
                                 double rotation = 0.0)
    {
        auto* o = new zel::wall_obstacle(nullptr);
        o->set_id(id);
        o->set_size(size);
        o->set_position(at);
        o->set_rotation(rotation);
        space->add_object(o);
        return o;
    }

    // The plain Kalder policy: no depth raster, so any depth from 2300 stands.
    const interior_info* plain = nullptr;
    const interior_info* k19 = nullptr;
    const interior_info* k22 = nullptr;
    const interior_info* k38 = nullptr;
};

// ---- The wall probe ----

TEST_F(Kalder, TheProbeMeasuresFromTheFrontCornersToTheWallBehind)
{
    room();
    struct probe_case
    {
        const char* what;
        vector3<int> at;
        double rotation;
        int height;
        bool found;
        double distance;
    };
    const probe_case cases[] = {
        // Back 100 in front of W1, 300 deep: 400 from the front corners.
        {"straight wall", {10000, 0, 100}, 0.0, 10000, true, 400.0},
        // Turned round: W1 is in front of it and W3 (z 30000) behind its front at 700.
        {"wall in front", {10000, 0, 1000}, 180.0, 10000, true, 29300.0},
        // The back corners stand behind W1: that wall does not count, nothing else is behind.
        {"corner behind the wall", {10000, 0, -100}, 0.0, 10000, false, 2147483647.0},
    };
    for (const probe_case& c : cases) {
        auto* b = block_at(c.at, c.rotation);
        const zel::wall_probe_result r = zel::probe_wall_distance(*b, *space, c.height);
        EXPECT_EQ(r.found, c.found) << c.what;
        EXPECT_NEAR(r.distance, c.distance, 1e-6) << c.what;
        delete space->remove_object(b);
    }
}

TEST_F(Kalder, ASlopedWallCountsWhereItsSlopeIsAtTheHeight)
{
    room();
    // W1 slopes from 20000 at the wall up to the room's 25000 over 5000.
    space->get_wall("W1")->set_slope(20000, 5000);
    auto* b = block_at({10000, 0, 3000});
    const struct
    {
        int height;
        double distance;
    } cases[] = {{19000, 3300.0}, {20000, 3300.0}, {20500, 2800.0}, {22000, 1300.0}};
    for (const auto& c : cases) {
        const zel::wall_probe_result r = zel::probe_wall_distance(*b, *space, c.height);
        EXPECT_TRUE(r.found) << c.height;
        EXPECT_NEAR(r.distance, c.distance, 1e-6) << c.height;
    }
}

TEST_F(Kalder, NothingBehindIsNotFound)
{
    auto* b = block_at({10000, 0, 3000});
    const zel::wall_probe_result r = zel::probe_wall_distance(*b, *space, 10000);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.distance, 2147483647.0);
}

// Obstacles in a room without walls: 2000 wide, 200 deep along z 0 … 200,
// 10000 high; the block's front corners stand at z 1300.
TEST_F(Kalder, AnObstacleReachingTheHeightCountsAndADoorwayCancelsIt)
{
    auto* b = block_at({500, 0, 1000});
    auto* o = obstacle("O1", {0, 0, 0}, {2000, 10000, 200});
    const struct
    {
        int height;
        bool found;
    } heights[] = {{9999, true}, {10000, true}, {10001, false}};
    for (const auto& h : heights) {
        const zel::wall_probe_result r = zel::probe_wall_distance(*b, *space, h.height);
        EXPECT_EQ(r.found, h.found) << h.height;
        if (h.found) {
            EXPECT_NEAR(r.distance, 1100.0, 1e-6) << h.height;
        }
    }
    // The rays run at x 500 and x 800; a doorway around either cancels the find.
    for (const auto& [begin, end] : {std::pair{700, 900}, std::pair{400, 600}}) {
        o->set_size({2000, 20000, 200});
        o->set_doorway(begin, end, 15000);
        const zel::wall_probe_result r = zel::probe_wall_distance(*b, *space, 10000);
        EXPECT_FALSE(r.found) << begin;
        EXPECT_NEAR(r.distance, 1100.0, 1e-6) << "the distance is kept";
    }
    o->clear_doorway();
    EXPECT_TRUE(zel::probe_wall_distance(*b, *space, 10000).found);
}

// The same layout of two obstacles in either order of the design's map, and
// one obstacle turned by a quarter turn onto the same footprint, measure alike.
TEST_F(Kalder, TheProbeDoesNotDependOnTheMapOrderOrTheObstaclesTurn)
{
    auto* b = block_at({500, 0, 1000});
    std::vector<std::pair<bool, double>> answers;
    for (const auto& [near_id, far_id] : {std::pair{"A", "B"}, std::pair{"B", "A"}}) {
        auto* near_one = obstacle(near_id, {0, 0, 400}, {2000, 20000, 200});
        auto* far_one = obstacle(far_id, {0, 0, 0}, {2000, 20000, 200});
        far_one->set_doorway(700, 900, 15000);
        const zel::wall_probe_result r = zel::probe_wall_distance(*b, *space, 10000);
        answers.emplace_back(r.found, r.distance);
        delete space->remove_object(near_one);
        delete space->remove_object(far_one);
    }
    EXPECT_EQ(answers[0], answers[1]);
    // Turned by 90 degrees, local (x, z) becomes (z, -x): 200 x 2000 lies as 2000 x 200.
    obstacle("T", {0, 0, 200}, {200, 10000, 2000}, 90.0);
    const zel::wall_probe_result turned = zel::probe_wall_distance(*b, *space, 5000);
    EXPECT_TRUE(turned.found);
    EXPECT_NEAR(turned.distance, 1100.0, 1e-6);
}

// ---- The interior ----

TEST_F(Kalder, AFloorToWallRunIsHeldBelowTheRoomAndTheLineLimitUnlessPlacedPrecisely)
{
    room(28000);
    auto size_for = [&](int connect, bool precise, vector3<int> wanted) {
        auto* run = add(new Kalder_interior(nullptr, k22));
        run->set_preferred_connect(connect);
        run->set_precise_placing(precise);
        const bool fits = run->adapt_interior_size(run, wanted);
        delete space->remove_object(run);
        return std::pair{fits, wanted};
    };
    const auto [f2w_fits, f2w] = size_for(2, false, {12000, 28000, 5050});
    EXPECT_TRUE(f2w_fits);
    EXPECT_EQ(f2w.y, 23610);
    const auto [ceiling_fits, ceiling] = size_for(1, false, {12000, 28000, 5050});
    const auto [precise_fits, precise] = size_for(2, true, {12000, 28000, 5050});
    EXPECT_TRUE(ceiling_fits);
    EXPECT_TRUE(precise_fits);
    EXPECT_GT(ceiling.y, 23610) << "floor to ceiling: the walled rule alone";
    EXPECT_EQ(precise.y, 28000) << "placed precisely: up to the room";
}

TEST_F(Kalder, EveryRunIsAtLeast2500Deep)
{
    room();
    for (const auto& [wanted, kept] : {std::pair{2000, 2500}, std::pair{2500, 2500}, std::pair{3000, 3000}}) {
        auto* run = add(new Kalder_interior(nullptr, plain));
        vector3<int> size{12000, 23000, wanted};
        run->adapt_interior_size(run, size);
        EXPECT_EQ(size.z, kept) << wanted;
        delete space->remove_object(run);
    }
}

TEST_F(Kalder, ARunWithoutPolicyIsNotPlaceable)
{
    // A ceiling lower than the line's smallest height (3000): the walled rule refuses.
    room(2800);
    auto* run = add(new Kalder_interior(nullptr, k22));
    vector3<int> size{12000, 2800, 5050};
    EXPECT_FALSE(run->adapt_interior_size(run, size)) << "the walled interior's refusal stands";
}

TEST_F(Kalder, ThePreferredConnectionIsSavedAndAMissingOrBadOneReadsNone)
{
    auto* run = run_of(1, k22, 5050, 2);
    const std::string text = text_of(*space);
    ASSERT_NE(text.find("<preferred_connect>2</preferred_connect>"), std::string::npos);
    auto read = [this](const std::string& t) {
        auto fresh = read_text(t);
        for (const auto& [id, o] : fresh->get_objects()) {
            if (auto* r = dynamic_cast<Kalder_interior*>(o)) {
                return r->get_preferred_connect();
            }
        }
        return -1;
    };
    EXPECT_EQ(read(text), 2);
    std::string missing = text;
    missing.erase(missing.find("<preferred_connect>2</preferred_connect>"),
                  std::string("<preferred_connect>2</preferred_connect>").size());
    EXPECT_EQ(read(missing), 0);
    std::string bad = text;
    bad.replace(bad.find("<preferred_connect>2<"), 21, "<preferred_connect>7<");
    zeltest::log_capture log;
    EXPECT_EQ(read(bad), 0);
    EXPECT_TRUE(log.contains("preferred_connect")) << log.text();
    (void)run;
}

TEST_F(Kalder, OfAnUprightsConnectorsTheFirstIsNotListed)
{
    auto* run = run_of(2, k22);
    auto uprights = all_of<Kalder_module_side>(run);
    ASSERT_EQ(uprights.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        uprights[0]->add_object(new Kalder_backwall_connector(nullptr));
    }
    uprights[1]->add_object(new Kalder_backwall_connector(nullptr));
    run->update_listed_parts();
    auto listed = [](Kalder_module_side* u) {
        int n = 0;
        for (auto* c : all_of<Kalder_backwall_connector>(u)) {
            n += c->is_listed() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(listed(uprights[0]), 2);
    EXPECT_EQ(listed(uprights[1]), 0);
}

// An upright read with a size below zero in some direction (a damaged
// design): the size is refused, the file and key told, and the upright takes
// the size of a new one; its connector, with no wall behind it, is told so
// without the distance of no wall entering a sum (a sanitizer build reports
// a sum beyond the integers').
TEST_F(Kalder, AnUprightReadWithASizeBelowZeroTakesTheNewUprightsSize)
{
    auto* run = run_of(1, k22);
    std::vector<Kalder_module_side*> uprights = all_of<Kalder_module_side>(run);
    ASSERT_FALSE(uprights.empty());
    Kalder_module_side* upright = uprights.front();
    ASSERT_TRUE(upright->add_object(new Kalder_backwall_connector(nullptr)));
    const std::string id = upright->get_id();
    const std::string size_tag = "<mb_id>" + id + "</mb_id>";
    const std::string text = text_of(*space);
    const std::size_t at = text.find(size_tag);
    ASSERT_NE(at, std::string::npos);
    const std::size_t size_at = text.find("<mb_size>", at);
    const std::size_t size_end = text.find("</mb_size>", size_at);
    const vector3<int> fresh = Kalder_module_side(nullptr).get_size();
    for (const char* damaged : {"300 23610 -300", "-300 23610 300", "300 -23610 300"}) {
        SCOPED_TRACE(damaged);
        std::string bad = text;
        bad.replace(size_at, size_end - size_at, std::string("<mb_size>") + damaged);
        zeltest::log_capture log;
        zel::xml_read_source source("damaged.zelqv");
        std::unique_ptr<zel::object_space> read = read_text(bad);
        auto* again = dynamic_cast<Kalder_module_side*>(read->find_object(id));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->get_size(), fresh);
        EXPECT_TRUE(log.contains("damaged.zelqv")) << log.text();
        EXPECT_TRUE(log.contains("mb_size")) << log.text();
        EXPECT_TRUE(log.contains(damaged)) << log.text();
        read->calc_env_dependencies();
        for (Kalder_backwall_connector* c : all_of<Kalder_backwall_connector>(again)) {
            EXPECT_EQ(c->get_error_msg_id(), zel::ERR_KALDER_CONNECTOR_WALL) << "no wall behind it";
        }
    }
}

TEST_F(Kalder, TheDefaultCameraStandsInFrontOfTheDeepestModule)
{
    // Without a policy the run keeps the depth it is given.
    auto* run = run_of(2, nullptr, 4000);
    ASSERT_EQ(run->get_depth(), 4000);
    run->get_module(1)->set_depth(4740);
    EXPECT_EQ(run->get_default_campos_local(0).z, 5040.0);
    EXPECT_EQ(run->get_default_campos_local(3).z, 5040.0);
    EXPECT_EQ(run->get_default_campos_local(1).z, -300.0);
    EXPECT_EQ(run->get_default_camorientpos_local(0).z, 0.0);
}

// ---- The module ----

TEST_F(Kalder, ANewModuleAndItsContents)
{
    Kalder_module m(nullptr);
    EXPECT_EQ(m.get_size(), (vector3<int>{4620, 25000, 4740}));
    EXPECT_EQ(m.get_inner_origin(0), (vector3<int>{300, 0, 0}));
    EXPECT_EQ(m.get_inner_origin(1), (vector3<int>{300, 0, 0}));
    const struct
    {
        object* o;
        bool accepted;
    } table[] = {
        {new zel::backpanel(nullptr), false},
        {new zel::plinth(nullptr), false},
        {new zel::shelf(nullptr), false},
        {new Kalder_shelf(nullptr), true},
        {new Kalder_bottom_plate(nullptr), true},
        {new zel::Kalder_rod(nullptr), true},
        {new zel::Kalder_lift(nullptr), true},
        {new zel::drawer_box_variable(nullptr), true},
        {new zel::Kalder_variable_size_drawerblock(nullptr), true},
        {new zel::Kalder_shoerack_variable(nullptr), true},
        {new zel::Kalder_glass_shelf(nullptr), true},
    };
    for (const auto& row : table) {
        EXPECT_EQ(m.accept_object(row.o), row.accepted) << row.o->class_id();
        delete row.o;
    }
}

// The 38 mm ladder: a bottom plate at 0, the top shelf, the fixed levels
// whose 960 fit below the module top, none reaching into the top shelf (W2).
TEST_F(Kalder, The38mmModuleIsFilledWithItsLadder)
{
    // A module between two floor-to-ceiling uprights as high as the room.
    auto* m = add(new Kalder_module(nullptr, k38));
    auto* left = add(new Kalder_module_side(nullptr));
    auto* right = add(new Kalder_module_side(nullptr));
    m->set_left_side(left);
    m->set_right_side(right);
    auto levels_at = [&](int height) -> std::vector<int> {
        space->set_height(height);
        m->set_height(height);
        EXPECT_EQ(m->get_height(), height);
        for (auto* u : {left, right}) {
            u->set_height(height);
            EXPECT_EQ(u->get_height(), height);
        }
        m->fill_default(0, height);
        std::vector<int> ys;
        for (auto* s : all_of<Kalder_shelf>(m)) {
            if (!dynamic_cast<Kalder_bottom_plate*>(s)) {
                ys.push_back(s->get_position().y);
            }
        }
        std::sort(ys.begin(), ys.end());
        return ys;
    };
    // Floor-to-ceiling uprights 25000 high: usable 24750, top shelf 24750 - 380.
    EXPECT_EQ(levels_at(25000), (std::vector<int>{4950, 8950, 12950, 16700, 20630, 24370}));
    EXPECT_EQ(all_of<Kalder_bottom_plate>(m).size(), 1u);
    EXPECT_EQ(all_of<Kalder_bottom_plate>(m)[0]->get_position().y, 0);
    // The top shelf lies at H - 630; the 24470 shelf needs its top 24850 below it.
    const struct
    {
        int height;
        bool ladder_top;
    } table[] = {{24470 + 960, false}, {24470 + 961, false}, {24470 + 1009, false}, {24470 + 1010, true}};
    for (const auto& row : table) {
        const std::vector<int> ys = levels_at(row.height);
        EXPECT_EQ(std::count(ys.begin(), ys.end(), 24470) == 1, row.ladder_top) << row.height;
        EXPECT_EQ(ys.back(), row.height - 630) << row.height;
    }
    // Floor-to-wall uprights: usable H - 300, the top shelf at H - 680.
    left->set_connect_type(2);
    right->set_connect_type(2);
    for (const auto& row : {std::pair{24470 + 1059, false}, std::pair{24470 + 1060, true}}) {
        const std::vector<int> ys = levels_at(row.first);
        EXPECT_EQ(std::count(ys.begin(), ys.end(), 24470) == 1, row.second) << row.first;
        EXPECT_EQ(ys.back(), row.first - 680) << row.first;
    }
}

TEST_F(Kalder, The22And19mmModulesLoseTheShelfAtTheirBaseHeight)
{
    for (const auto& [policy, base] : {std::pair{k22, 950}, std::pair{k19, 250}}) {
        auto* run = run_of(1, policy, 5050, 1);
        auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
        ASSERT_NE(m, nullptr);
        m->fill_default(0, 25000);
        for (auto* s : all_of<Kalder_shelf>(m)) {
            EXPECT_NE(s->get_position().y, base) << policy->get_id();
        }
        ASSERT_EQ(all_of<Kalder_bottom_plate>(m).size(), 1u) << policy->get_id();
        EXPECT_EQ(all_of<Kalder_bottom_plate>(m)[0]->get_position().y, 0);
        delete space->remove_object(run);
    }
}

TEST_F(Kalder, TheUsableHeightIsTheLowerUprights)
{
    auto* run = run_of(1, k22);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    auto uprights = all_of<Kalder_module_side>(run);
    ASSERT_EQ(uprights.size(), 2u);
    uprights[0]->set_connect_type(1);
    uprights[1]->set_connect_type(2);
    for (auto* u : uprights) {
        u->set_height(23610);
    }
    EXPECT_EQ(m->get_usable_upright_height(), 23310);
    EXPECT_EQ(m->get_max_height(25000), 23310 - 220);
}

TEST_F(Kalder, AModuleWithoutWallsOrDesignHasNoWallDistance)
{
    auto* run = run_of(1, k22);
    EXPECT_EQ(dynamic_cast<Kalder_module*>(run->get_module(0))->get_wall_distance(), 2147483647);
    Kalder_module loose(nullptr);
    EXPECT_EQ(loose.get_wall_distance(), 2147483647);
}

// ---- The upright ----

TEST_F(Kalder, AnUprightDecidesItsConnectionFromTheRoomAndTheWall)
{
    struct decision_case
    {
        const char* what;
        int room_height;
        int gap;
        int preferred;
        int type;
        int error;
        std::size_t connectors;
    };
    const decision_case cases[] = {
        {"near wall, floor to ceiling", 26000, 2000, 1, 1, 0, 2},
        {"2901 away, wanted to the wall", 26000, 2901, 2, 1, 0, 0},
        {"too high, wall 2900", 32000, 2900, 0, 2, 0, 1},
        {"too high, wall 3000", 32000, 3000, 0, 1, 1, 0},
    };
    for (const decision_case& c : cases) {
        space = std::make_unique<zel::object_space>(nullptr);
        room(c.room_height);
        auto* u = upright_before_wall(c.gap, c.preferred);
        u->calc_env_dependencies();
        EXPECT_EQ(u->get_connect_type(), c.type) << c.what;
        EXPECT_EQ(u->get_error_state() & 1, c.error) << c.what;
        EXPECT_EQ(all_of<Kalder_backwall_connector>(u).size(), c.connectors) << c.what;
        if (c.error) {
            EXPECT_EQ(u->get_error_msg_id(), zel::ERR_KALDER_NOT_FIXED) << c.what;
        }
        if (c.type == 1) {
            EXPECT_EQ(u->get_height(), std::min(c.room_height, 30000)) << c.what;
        }
    }
}

// A floor-to-ceiling upright in a 26000 room takes 26000 and, crossing
// 25000, its connectors at 5000 and 16500 (D-104); one that had one gets the
// second only, one that had two none.
TEST_F(Kalder, AnUprightGrowingAbove25000GetsASecondConnector)
{
    room(26000);
    auto expected_y = [](const Kalder_module_side& u, int wanted) {
        const interior_info* policy = u.get_interior_info();
        int snapped = 0;
        EXPECT_TRUE(policy->snap_part_position(wanted - 70, snapped, 0, u.get_height() - 250, nullptr, 0));
        return snapped - policy->get_default_thickness(nullptr, nullptr) / 2 - 150 + 70;
    };
    auto* fresh = upright_before_wall(2000, 1);
    fresh->calc_env_dependencies();
    auto connectors = all_of<Kalder_backwall_connector>(fresh);
    ASSERT_EQ(connectors.size(), 2u);
    EXPECT_EQ(connectors[0]->get_position().y, expected_y(*fresh, 5000));
    EXPECT_EQ(connectors[1]->get_position().y, expected_y(*fresh, 16500));
    EXPECT_FALSE(fresh->needs_second_connector());

    space = std::make_unique<zel::object_space>(nullptr);
    room(24000);
    auto* one = upright_before_wall(2000, 1);
    one->calc_env_dependencies();
    ASSERT_EQ(all_of<Kalder_backwall_connector>(one).size(), 1u);
    EXPECT_EQ(all_of<Kalder_backwall_connector>(one)[0]->get_position().y, expected_y(*one, 8950));
    space->set_height(26000);
    one->calc_env_dependencies();
    ASSERT_EQ(all_of<Kalder_backwall_connector>(one).size(), 2u);
    EXPECT_EQ(all_of<Kalder_backwall_connector>(one)[1]->get_position().y, expected_y(*one, 16500));
    one->set_height(24000);
    space->set_height(26000);
    one->calc_env_dependencies();
    EXPECT_EQ(all_of<Kalder_backwall_connector>(one).size(), 2u) << "two already: none more";
}

TEST_F(Kalder, TheOnlyConnectorOfAFloorToWallUprightStays)
{
    room(32000);
    auto* u = upright_before_wall(2000);
    u->calc_env_dependencies();
    ASSERT_EQ(u->get_connect_type(), 2);
    auto connectors = all_of<Kalder_backwall_connector>(u);
    ASSERT_EQ(connectors.size(), 1u);
    EXPECT_FALSE(u->delete_child(connectors[0]));
    u->add_object(new Kalder_backwall_connector(nullptr));
    connectors = all_of<Kalder_backwall_connector>(u);
    ASSERT_EQ(connectors.size(), 2u);
    EXPECT_TRUE(u->delete_child(connectors[1]));
    EXPECT_FALSE(u->delete_child(connectors[0]));
}

// One sloped wall over all four corners: usable between 115 and 165 degrees
// (90 plus the slope's angle); the height is lowered by 198 (1 / cos a +
// tan a) - 205.
TEST_F(Kalder, AnUprightUnderASlopeTakesItsHeightAndTellsTheSlope)
{
    room();
    // W1 slopes at 45 degrees: from 20000 at the wall to its 25000 over 5000.
    space->get_wall("W1")->set_slope(20000, 5000);
    auto* u = add(new Kalder_module_side(nullptr));
    u->set_preferred_connect(1);
    u->set_position({10000, 0, 2000});
    u->calc_env_dependencies();
    ASSERT_TRUE(u->has_sloped_wall_connector());
    // The smallest corner height is at the back corners: 20000 + 2000.
    EXPECT_EQ(space->get_roomheight_at(10000, 2000), 22000);
    const double a = std::atan(1.0);
    const int expected = static_cast<int>(22000 - (198.0 * (1.0 / std::cos(a) + std::tan(a)) - 205.0));
    EXPECT_EQ(expected, 21726);
    EXPECT_EQ(u->get_connect_type(), 1);
    EXPECT_EQ(u->get_height(), expected);
    EXPECT_EQ(u->get_display_name(), "Kalder ODN_STANDER_FLOOR_CEILING (ACC_KALDER_HEIGHTADJUSTER_STD, "
                                     "ODN_KALDER_SLOPED_WALL_CONNECTOR: 135\xC2\xB0 / 2200mm)");
}

TEST_F(Kalder, SteepOrFlatSlopesAreNotUsableAndDegenerateOnesStayAboveTheMinimum)
{
    const struct
    {
        const char* what;
        int start;
        int depth;
        int z;
        int type;
    } cases[] = {
        // The walls are 25000 high. 20 degrees: a rise of 5000 over 13737; 80
        // degrees: over 882. A wall near enough then holds the upright.
        {"20 degrees", 20000, 13737, 1700, 2},
        {"80 degrees", 20000, 882, 100, 2},
        // 89.9 degrees: a rise of 25000 over 44, over the back corners only.
        {"89.9 degrees", 0, 44, 0, 1},
        {"no depth", 20000, 0, 1700, 1},
    };
    for (const auto& c : cases) {
        space = std::make_unique<zel::object_space>(nullptr);
        room();
        space->get_wall("W1")->set_slope(c.start, c.depth);
        auto* u = add(new Kalder_module_side(nullptr));
        u->set_preferred_connect(1);
        u->set_position({10000, 0, c.z});
        u->calc_env_dependencies();
        EXPECT_EQ(u->get_connect_type(), c.type) << c.what;
        EXPECT_GE(u->get_height(), 3000) << c.what;
    }
}

TEST_F(Kalder, AnUprightInARunStandsAtItsDepth)
{
    for (const auto& [depth, z] : {std::pair{5050, 2600}, std::pair{3000, 1350}}) {
        auto* run = run_of(1, nullptr, depth);
        ASSERT_EQ(run->get_depth(), depth);
        for (auto* u : all_of<Kalder_module_side>(run)) {
            vector3<int> p = u->get_position();
            ASSERT_TRUE(u->adapt_position(p, 0));
            EXPECT_EQ(p.z, z) << depth;
        }
        delete space->remove_object(run);
    }
}

TEST_F(Kalder, TheUprightsOrderTextNamesItsConnectionAndAdjuster)
{
    auto* run = run_of(1, k22, 5050, 2);
    auto* u = all_of<Kalder_module_side>(run)[0];
    u->set_connect_type(2);
    EXPECT_EQ(u->get_display_name(), "Kalder ODN_STANDER_FLOOR_WALL (ACC_KALDER_HEIGHTADJUSTER_STD)");
    EXPECT_EQ(u->get_qtx_article_code(), "I012");
    EXPECT_EQ(u->get_status_msg().find("UICM_NOTCHED"), std::string::npos) << "a post has no notches";
}

// ---- Boards ----

TEST_F(Kalder, AShelfsPartDepthComesFromTheFramesChoiceUntilItIsPlaced)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    const int inset = k22->get_front_inset();
    Kalder_shelf s(nullptr);
    EXPECT_EQ(Kalder_shelf::get_part_depth(s, *m, inset), m->get_depth() - inset);
    Kalder_shelf::part_depth = 4500;
    EXPECT_EQ(Kalder_shelf::get_part_depth(s, *m, inset), 4500 - inset);
    m->set_depth(6000);
    EXPECT_EQ(Kalder_shelf::get_part_depth(s, *m, inset), 4500 - inset) << "whatever the module";
    auto* placed = new Kalder_shelf(nullptr);
    m->add_object(placed);
    placed->set_size({4000, 220, 3333});
    placed->place({0, 5000, 0}, {4000, 220, 3333});
    ASSERT_TRUE(placed->is_placed());
    EXPECT_EQ(Kalder_shelf::get_part_depth(*placed, *m, inset), placed->get_depth());
}

TEST_F(Kalder, AShelfMustReachPastTheMiddleOfItsModule)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    m->set_depth(5000);
    const int inset = k22->get_front_inset();
    Kalder_shelf s(nullptr);
    // (5000 + 300) / 2 = 2650: a depth of 2650 is refused, 2651 taken.
    for (const auto& [depth, ok] : {std::pair{2650, false}, std::pair{2651, true}}) {
        Kalder_shelf::part_depth = depth + inset;
        vector3<int> size{0, 0, 0};
        EXPECT_EQ(s.adapt_placing_size(&s, size, m), ok) << depth;
        EXPECT_EQ(size.z, depth);
        EXPECT_EQ(size.y, 220);
    }
}

// The three glass shelves placed in a module: their thickness whatever is
// asked, the clear one held to the line's glass-shelf limit (9000), the
// coloured one to 7000 (each refusing a wider place; the run lays its
// modules out in whole millimetres), the double-sided one
// held to 5030 deep with the Kalder shelf's answer.
TEST_F(Kalder, AGlassShelfKeepsItsThicknessAndIsHeldToItsLimit)
{
    auto* run = run_of(1, k22, 6000);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    Kalder_shelf probe(nullptr);
    vector3<int> free{0, 0, 0};
    ASSERT_TRUE(probe.adapt_placing_size(&probe, free, m));
    // The module's width less its free width between the uprights.
    const int sides = m->get_width() - free.x;
    struct glass_case
    {
        std::function<Kalder_shelf*()> make;
        int free_width;
        int part_depth;
        int width, thickness, depth;
        bool fits;
    };
    const glass_case cases[] = {
        {[] { return new zel::Kalder_glass_shelf(nullptr); }, 9000, -1, 9000, 100, 6000 - k22->get_front_inset(),
         true},
        {[] { return new zel::Kalder_glass_shelf(nullptr); }, 9010, -1, 9000, 100, 6000 - k22->get_front_inset(),
         false},
        {[] { return new zel::Kalder_glass_shelf_colored(nullptr); }, 7000, -1, 7000, 80,
         6000 - k22->get_front_inset(), true},
        {[] { return new zel::Kalder_glass_shelf_colored(nullptr); }, 7010, -1, 7000, 80,
         6000 - k22->get_front_inset(), false},
        {[] { return new zel::Kalder_glass_shelf_colored_dblside(nullptr); }, 9500, 6000 + k22->get_front_inset(),
         9500, 180, 5030, true},
        // 3000 deep is within half the module (6000 + 300) / 2: refused as a Kalder shelf is.
        {[] { return new zel::Kalder_glass_shelf_colored_dblside(nullptr); }, 9500, 3000 + k22->get_front_inset(),
         9500, 180, 3000, false},
    };
    for (const glass_case& c : cases) {
        m->set_size({c.free_width + sides, m->get_height(), 6000});
        run->relayout_modules();
        Kalder_shelf::part_depth = Kalder_shelf::standard_part_depth;
        vector3<int> between{0, 0, 0};
        probe.adapt_placing_size(&probe, between, m);
        ASSERT_EQ(between.x, c.free_width) << "the fixture's free width";
        Kalder_shelf::part_depth = c.part_depth;
        std::unique_ptr<Kalder_shelf> glass(c.make());
        vector3<int> size{0, 0, 0};
        const bool fits = glass->adapt_placing_size(glass.get(), size, m);
        EXPECT_EQ(fits, c.fits) << glass->class_id() << " " << c.free_width << " module " << m->get_width()
                                << " size " << size.x;
        EXPECT_EQ(size, vector3<int>(c.width, c.thickness, c.depth)) << glass->class_id() << " " << c.free_width;
        glass->set_size({4000, 220, 4000});
        EXPECT_EQ(glass->get_height(), c.thickness) << "a set size keeps the glass's thickness";
    }
}

// The clear shelf is always the catalogue's glass; the coloured shelves take
// only the allowed glass colours, the single one only once it has a line;
// the double-sided shelf's core stays clear glass under its coloured layers.
TEST_F(Kalder, GlassShelvesTakeTheirColoursAndTheDoubleSidedCoreStaysClear)
{
    const auto rgb = [](const std::string& id, int r, int g, int b) {
        return refcount_ptr<zel::object_color>(new zel::object_color(id, nullptr, r, g, b, 255, 0.2, 8.0f, 19, id));
    };
    auto glass = rgb("COL_STD_GLASS", 200, 230, 240);
    zel::get_color_repos().insert(glass);
    zel::add_default_color("STD_GLASS", glass);
    auto red = rgb("COL_GLASS_RED", 200, 20, 20);
    zel::get_color_repos().insert(red);
    test_colours::in_groups(red, {"ALLOWED_KALDER_GLASS_SHELF_COLORS"});
    refcount_ptr<zel::object_color> allowed = red;
    refcount_ptr<zel::object_color> other = oak;

    zel::add_default_color(zel::qrv_glass_shelf, white);
    zel::Kalder_glass_shelf clear(nullptr);
    EXPECT_EQ(clear.get_color().get(), glass.get()) << "its default, as glass";
    EXPECT_TRUE(clear.set_color(allowed));
    EXPECT_EQ(clear.get_color().get(), glass.get()) << "any colour becomes the glass";

    zel::Kalder_glass_shelf_colored single(nullptr);
    EXPECT_FALSE(single.set_color(allowed)) << "no line yet";
    single.set_interior_info(k22);
    EXPECT_TRUE(single.set_color(allowed));
    EXPECT_EQ(single.get_color().get(), red.get());
    EXPECT_FALSE(single.set_color(other));
    EXPECT_EQ(single.get_color().get(), red.get());

    zel::Kalder_glass_shelf_colored_dblside both(nullptr);
    EXPECT_TRUE(both.set_color(allowed)) << "no line needed";
    EXPECT_FALSE(both.set_color(other));
    both.set_size({6000, 180, 4000});
    EXPECT_EQ(both.get_upper_layer().get_brush().get_color(), red->get_draw_color());
    EXPECT_EQ(both.get_lower_layer().get_brush().get_color(), red->get_draw_color());
    EXPECT_EQ(both.get_upper_layer().get_position().y, 140);
    EXPECT_EQ(both.get_lower_layer().get_position().y, 0);
    EXPECT_EQ(both.get_core().top().get_brush().get_color(), glass->get_draw_color()) << "the core";
    EXPECT_EQ(both.get_core().get_position().y, 40);
    EXPECT_EQ(both.get_core().get_size().y, 100);
    std::unique_ptr<object> copy(both.clone());
    auto* copied = dynamic_cast<zel::Kalder_glass_shelf_colored_dblside*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->get_upper_layer().get_size().y, 40);
}

// Under a Kalder shelf a wire basket (4350 wide) lands left, centred or
// right by the third of the shelf it is dropped on, hangs right under it
// flush with its back, and needs 275 either side; a pants rack is refused
// under a shelf shallower than itself; neither hangs under anything else.
TEST_F(Kalder, AnUnderShelfObjectLandsLeftCentredOrRightUnderItsShelf)
{
    struct drop
    {
        bool rack;
        int shelf_width, shelf_depth, at_x;
        vector3<int> lands;
        bool fits;
    };
    // 9000 / 3 = 3000; centred (9000 - 4350) / 2 = 2325; right 9000 - 4350 - 275 = 4375.
    const drop drops[] = {
        {false, 9000, 5000, 2999, {275, -1850, 0}, true},
        {false, 9000, 5000, 3000, {2325, -1850, 0}, true},
        {false, 9000, 5000, 6000, {2325, -1850, 0}, true},
        {false, 9000, 5000, 6001, {4375, -1850, 0}, true},
        {false, 9000, 5400, 0, {275, -1850, 400}, true},
        // Centred on the narrowest shelves: (4900 - 4350) / 2 = 275, (4899 - 4350) / 2 = 274.
        {false, 4900, 5000, 2000, {275, -1850, 0}, true},
        {false, 4899, 5000, 2000, {274, -1850, 0}, false},
        {true, 9000, 5000, 100, {275, -550, 0}, true},
        {true, 9000, 4000, 100, {275, -550, -1000}, false},
    };
    for (const drop& d : drops) {
        Kalder_shelf board(nullptr);
        board.set_size({d.shelf_width, 220, d.shelf_depth});
        std::unique_ptr<zel::Kalder_under_shelf_object> o;
        if (d.rack) {
            o.reset(new zel::Kalder_pants_rack(nullptr));
        } else {
            o.reset(new zel::Kalder_wire_basket(nullptr));
        }
        vector3<int> at{d.at_x, 5000, 0};
        const bool fits = o->adapt_placing_position(o.get(), at, &board);
        EXPECT_EQ(fits, d.fits) << o->class_id() << " " << d.shelf_width << " at " << d.at_x;
        EXPECT_EQ(at, d.lands) << o->class_id() << " " << d.shelf_width << " at " << d.at_x;
        vector3<int> size{1, 1, 1};
        EXPECT_TRUE(o->adapt_placing_size(o.get(), size, &board));
        EXPECT_EQ(size, o->get_fixed_size());
    }
    zel::Kalder_wire_basket basket(nullptr);
    auto* run = run_of(1, k22);
    vector3<int> at{0, 5000, 0};
    EXPECT_FALSE(basket.adapt_placing_position(&basket, at, run->get_module(0))) << "only under a Kalder shelf";
}

// A wire basket whose shelf is narrowed under it so that it sticks out on
// the right is deleted at the next check; one still inside stays. The
// basket and the pants rack are aluminium whatever colour they are given.
TEST_F(Kalder, AnUnderShelfObjectStickingOutOfItsShelfGoesAndStaysAluminium)
{
    room();
    auto* run = run_of(1, k22);
    auto* board = new Kalder_shelf(nullptr);
    run->get_module(0)->add_object(board);
    board->set_size({9000, 220, 5000});
    auto* basket = new zel::Kalder_wire_basket(nullptr);
    board->add_object(basket);
    basket->set_position({4375, -1850, 0});
    space->calc_env_dependencies();
    EXPECT_FALSE(basket->is_marked_for_delete());
    board->set_size({8725, 220, 5000});
    space->calc_env_dependencies();
    EXPECT_FALSE(basket->is_marked_for_delete()) << "4375 + 4350 = 8725 still fits";
    board->set_size({8724, 220, 5000});
    basket->calc_env_dependencies();
    EXPECT_TRUE(basket->is_marked_for_delete());

    refcount_ptr<zel::object_color> other = oak;
    zel::Kalder_pants_rack rack(nullptr);
    EXPECT_TRUE(rack.set_color(other));
    EXPECT_EQ(rack.get_color().get(), alu.get());
    EXPECT_EQ(rack.get_back_rail().get_brush().get_color(), alu->get_draw_color());
    EXPECT_EQ(rack.get_bar(3).get_position().x, 4 * (4350 / 5));
    EXPECT_TRUE(basket->set_color(other));
    EXPECT_EQ(basket->get_color().get(), alu.get());
}

// A Kalder rod hangs in a module of a deep Kalder run (5050 and 6000 deep),
// centred on the uprights' mid-depth, and nowhere else (a module outside a
// run, a corner module); it is 350 high and 300 deep whatever is asked.
TEST_F(Kalder, AKalderRodHangsCentredOnTheUprightsOfADeepRunOnly)
{
    for (const int depth : {5050, 6000}) {
        auto* run = run_of(1, k22, depth);
        ASSERT_EQ(run->get_depth(), depth);
        auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
        ASSERT_NE(m, nullptr);
        // The uprights stand at their depth in the run, as a placed run's do: 2900 - 300.
        for (auto* u : all_of<Kalder_module_side>(run)) {
            vector3<int> p = u->get_position();
            u->adapt_position(p, 0);
            u->set_position(p);
        }
        zel::Kalder_rod rod(nullptr);
        vector3<int> at{0, 15000, 0};
        EXPECT_TRUE(rod.adapt_placing_position(&rod, at, m)) << depth;
        const int mid = 2600 + 150 - m->get_position().z;
        EXPECT_EQ(at.z, mid - 150) << depth;
    }
    Kalder_module alone(nullptr, k22);
    zel::Kalder_rod rod(nullptr);
    vector3<int> at{0, 15000, 0};
    EXPECT_FALSE(rod.adapt_placing_position(&rod, at, &alone)) << "no Kalder run above the module";
    rod.set_size({5000, 80, 500});
    EXPECT_EQ(rod.get_size(), vector3<int>(5000, 350, 300));
    EXPECT_EQ(rod.get_tube().get_height(), 5000 - 260);
    EXPECT_EQ(rod.get_left_bracket().get_points().size(), 10u);
    zel::Kalder_corner_module corner(nullptr);
    vector3<int> size{0, 0, 0};
    EXPECT_FALSE(rod.adapt_placing_size(&rod, size, &corner));
}

TEST_F(Kalder, ABottomPlateStandsOnItsFeetWhateverSetsItsSize)
{
    auto* run = run_of(1, k22, 5050, 1);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    m->fill_default(0, 25000);
    auto plates = all_of<Kalder_bottom_plate>(m);
    ASSERT_EQ(plates.size(), 1u);
    Kalder_bottom_plate* p = plates[0];
    EXPECT_EQ(p->get_height(), 220 + 300);
    EXPECT_EQ(p->get_thickness(), p->get_height());
    p->set_size({p->get_width(), 220, p->get_depth()});
    EXPECT_EQ(p->get_height(), 520) << "a plain board height is not taken (D-105)";
    m->set_size({9000, m->get_height(), m->get_depth()});
    for (auto* plate : all_of<Kalder_bottom_plate>(m)) {
        EXPECT_EQ(plate->get_height(), 520) << "after the module's resize";
    }
    refcount_ptr<zel::object_color> oak_colour = oak;
    p->set_color(oak_colour);
    p->recalc_primitives();
    for (primitives::basic_object* foot : p->get_feet().get_primitives()) {
        const graphics::color c = foot->get_brush().get_color();
        EXPECT_EQ(c.get_red_component(), 192u);
        EXPECT_EQ(c.get_green_component(), 192u);
        EXPECT_EQ(c.get_blue_component(), 192u);
    }
}

// ---- The top panel ----

TEST_F(Kalder, TheTopPanelToolOverEveryPointOfARunNeverFails)
{
    room();
    auto* run = run_of(3, k22, 5050, 2);
    Kalder_top_shelf panel(nullptr);
    for (int x = -500; x <= run->get_width() + 500; x += 50) {
        vector3<int> at{x, 20000, 0};
        panel.adapt_placing_position(&panel, at, run);
        vector3<int> size{10000, 250, 5300};
        panel.adapt_placing_size(&panel, size, run);
    }
    SUCCEED();
}

TEST_F(Kalder, ATopPanelEndsAgainstAFloorToCeilingUprightAndSurvivesItsCheck)
{
    room();
    auto* run = run_of(1, k22, 5050, 2);
    auto uprights = all_of<Kalder_module_side>(run);
    ASSERT_EQ(uprights.size(), 2u);
    Kalder_module_side* a = uprights[0]->get_position().x < uprights[1]->get_position().x ? uprights[0] : uprights[1];
    Kalder_module_side* b = a == uprights[0] ? uprights[1] : uprights[0];
    a->set_connect_type(2);
    b->set_connect_type(1);
    auto* panel = new Kalder_top_shelf(nullptr);
    run->add_object(panel);
    panel->set_position({a->get_position().x + 10, 0, 0});
    vector3<int> size{b->get_position().x - a->get_position().x, 0, 0};
    EXPECT_TRUE(panel->adapt_placing_size(panel, size, run));
    EXPECT_EQ(panel->get_position().x, a->get_position().x);
    EXPECT_EQ(size.x, b->get_position().x - a->get_position().x);
    panel->set_size(size);
    panel->calc_env_dependencies();
    EXPECT_FALSE(panel->is_marked_for_delete()) << "W1";
    // One that ends between the uprights goes.
    panel->set_size({size.x - 100, size.y, size.z});
    panel->calc_env_dependencies();
    EXPECT_TRUE(panel->is_marked_for_delete());
}

TEST_F(Kalder, ATopPanelIsHeldToTheLineLimitAndRefusedOutsideARun)
{
    Kalder_top_shelf panel(nullptr);
    vector3<int> size{1, 1, 1};
    EXPECT_FALSE(panel.adapt_placing_size(&panel, size, nullptr));
    EXPECT_EQ(size, (vector3<int>{10000, 250, 5300}));
    room();
    auto* run = run_of(3, k22, 5050, 2);
    for (zel::module* m : run->get_modules()) {
        m->set_width(12000);
    }
    run->relayout_modules();
    std::vector<int> xs;
    for (auto* u : all_of<Kalder_module_side>(run)) {
        xs.push_back(u->get_position().x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 4u);
    // From the first upright over the last: both free, so 300 more than their distance.
    const struct
    {
        int far_x;
        bool fits;
        int width;
    } cases[] = {{xs[2], true, xs[2] + 300 - xs[0]}, {xs[3], false, 27900}};
    for (const auto& c : cases) {
        panel.set_position({xs[0], 0, 0});
        size = {c.far_x - xs[0] + 10, 0, 0};
        EXPECT_EQ(panel.adapt_placing_size(&panel, size, run), c.fits) << c.far_x;
        EXPECT_EQ(size.x, c.width) << c.far_x;
    }
}

// ---- Connector, foot, side panel ----

TEST_F(Kalder, AConnectorReachesAtMost2600)
{
    room(32000);
    for (const auto& [gap, ok] : {std::pair{2600, true}, std::pair{2601, false}}) {
        auto* u = upright_before_wall(gap + 300);
        Kalder_backwall_connector c(nullptr);
        vector3<int> size;
        EXPECT_EQ(c.adapt_placing_size(&c, size, u), ok) << gap;
        EXPECT_EQ(size.z, std::min(gap, 2600)) << gap;
        delete space->remove_object(u);
    }
}

TEST_F(Kalder, AConnectorThatNoLongerReachesTheWallSaysSo)
{
    room(32000);
    auto* u = upright_before_wall(2500);
    u->calc_env_dependencies();
    auto connectors = all_of<Kalder_backwall_connector>(u);
    ASSERT_EQ(connectors.size(), 1u);
    connectors[0]->calc_env_dependencies();
    EXPECT_EQ(connectors[0]->get_error_state(), 0);
    u->set_position(u->get_position() + vector3<int>{0, 0, 500});
    connectors[0]->calc_env_dependencies();
    EXPECT_EQ(connectors[0]->get_error_state() & 1, 1);
    EXPECT_EQ(connectors[0]->get_error_msg_id(), zel::ERR_KALDER_CONNECTOR_WALL);
}

TEST_F(Kalder, ASupportFootIsAluminiumAndResizesOnlyInWidth)
{
    zel::Kalder_support_foot foot(nullptr);
    refcount_ptr<zel::object_color> chosen = oak;
    foot.set_color(chosen);
    EXPECT_EQ(foot.get_color(), alu);
    auto section = [&foot] {
        std::vector<vector3<double>> points;
        for (unsigned i = 0; i < foot.get_strut().polygon_size(); ++i) {
            points.push_back(foot.get_strut().get_polygon_vertex(i));
        }
        return points;
    };
    const std::vector<vector3<double>> before = section();
    ASSERT_EQ(before.size(), 6u);
    // Reversed: the last point of the outline is the first, (0, 800, 0).
    EXPECT_EQ(before.back(), (vector3<double>{0.0, 800.0, 0.0}));
    EXPECT_EQ(before[3], (vector3<double>{0.0, 10.0, 2200.0}));
    foot.set_size({600, 900, 3000});
    foot.recalc_primitives();
    EXPECT_EQ(section(), before) << "the section of 800 x 2200 stays";
    ASSERT_EQ(foot.get_strut().path_size(), 3u);
    EXPECT_EQ(foot.get_strut().get_path_vertex(1).x, 600.0);
}

TEST_F(Kalder, ASidePanelIsRefusedAboveItsDrawerBox)
{
    zel::Kalder_drawer_box box(nullptr);
    box.set_position({0, 5000, 0});
    box.set_size({5500, 3620, 5030});
    zel::Kalder_vertical_sidepanel panel(nullptr);
    vector3<int> size;
    panel.set_position({0, 8620, 0});
    EXPECT_FALSE(panel.adapt_placing_size(&panel, size, &box));
    panel.set_position({0, 8619, 0});
    EXPECT_TRUE(panel.adapt_placing_size(&panel, size, &box));
    EXPECT_EQ(size, (vector3<int>{220, box.get_height(), box.get_depth()}));
}

// ---- The Kalder drawer box ----

// A box with both side panels is chosen by the width without them (W - 440)
// and snaps so that this width is the drawer box's one width, 5500.
TEST_F(Kalder, ADrawerBoxWithSidePanelsIsChosenAndSnappedByItsWidthWithoutThem)
{
    zel::Kalder_drawer_box box(nullptr);
    const struct
    {
        bool left;
        bool right;
        int panels;
    } cases[] = {{false, false, 0}, {true, false, 220}, {false, true, 220}, {true, true, 440}};
    for (const auto& c : cases) {
        box.set_left_side_panel(c.left);
        box.set_right_side_panel(c.right);
        EXPECT_EQ(box.get_side_panels_width(), c.panels);
        EXPECT_EQ(box.get_left_side_thickness(), c.left ? 220 : 0);
        EXPECT_EQ(box.get_right_side_thickness(), c.right ? 220 : 0);
        int width = 7000;
        EXPECT_TRUE(box.snap_width(width));
        EXPECT_EQ(width, 5500 + c.panels) << c.panels;
        // Any width asked becomes the one width with the panels.
        box.set_size({7000, 3620, 5030});
        EXPECT_EQ(box.get_width(), 5500 + c.panels) << c.panels;
        EXPECT_EQ(box.get_width_type(), 5500) << c.panels;
        EXPECT_EQ(box.get_catalog_size().x, 5500) << c.panels;
    }
}

// In a Kalder module 5500 wide inside a box without side panels takes the
// module's inner width, 3620 and the module's depth snapped to 5030; on the
// raster it stands at the module's left and front. A module of another
// inner width leaves the drawer box's own rules; a box standing on a bottom
// plate is refused.
TEST_F(Kalder, ADrawerBoxFillsAModuleOfItsWidthAndIsRefusedOnABottomPlate)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    m->set_size({6000, m->get_height(), 6000});
    run->relayout_modules();
    ASSERT_EQ(m->get_depth(), 6000);
    zel::Kalder_drawer_box box(nullptr);
    box.set_position({0, 12000, 0});
    // Another inner width: the drawer box's own answer.
    {
        zel::drawer_box plain_box(nullptr);
        plain_box.set_position(box.get_position());
        vector3<int> own{0, 0, 0};
        vector3<int> kalder{0, 0, 0};
        EXPECT_EQ(box.adapt_placing_size(&box, kalder, m), plain_box.adapt_placing_size(&plain_box, own, m));
        EXPECT_EQ(kalder, own);
        EXPECT_NE(kalder.x, m->get_internal_width()) << "not the module's inner width";
    }
    m->set_size({5500, m->get_height(), m->get_depth()});
    run->relayout_modules();
    ASSERT_EQ(m->get_internal_width(), 5500);
    vector3<int> size{0, 0, 0};
    EXPECT_TRUE(box.adapt_placing_size(&box, size, m));
    EXPECT_EQ(size, (vector3<int>{5500, 3620, 5030}));
    box.set_size(size);
    vector3<int> at{1234, 12000, 0};
    ASSERT_TRUE(box.adapt_placing_position(&box, at, m));
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.z, m->get_depth() - 5030);
    int raster = 0;
    ASSERT_TRUE(k22->snap_part_position(12000, raster, 0, m->get_height() - 3620, m, 0));
    EXPECT_EQ(at.y, raster + k22->get_default_thickness(&box, m) - k22->get_raster_offset(&box, m));

    // Exactly on a bottom plate: refused.
    auto* plate = new zel::Kalder_bottom_plate(nullptr);
    ASSERT_TRUE(m->add_object(plate));
    plate->set_position({0, 0, 0});
    plate->set_size({5500, 520, 4000});
    box.set_position({0, plate->get_height(), 0});
    size = {0, 0, 0};
    EXPECT_FALSE(box.adapt_placing_size(&box, size, m));
}

// Placed by the Kalder rule, a box without side panels in a module 550 mm
// wide inside takes 5500 x 3620 x 5030 and keeps that height: the line's
// own drawer-box height (3600) does not replace it after placing, nor when
// the design is read back or the box is sized again.
TEST_F(Kalder, ADrawerBoxPlacedByTheKalderRuleKeepsItsHeightPlacedAndReadBack)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    m->set_size({5500, m->get_height(), 6000});
    run->relayout_modules();
    ASSERT_EQ(m->get_internal_width(), 5500);
    auto* box = new zel::Kalder_drawer_box(nullptr);
    vector3<int> at{0, 12000, 0};
    vector3<int> size = box->get_size();
    ASSERT_TRUE(box->adapt_placing_position(box, at, m));
    ASSERT_TRUE(box->adapt_placing_size(box, size, m));
    ASSERT_EQ(size, (vector3<int>{5500, 3620, 5030}));
    ASSERT_TRUE(m->add_object(box));
    box->place(at, size);
    EXPECT_EQ(box->get_size(), (vector3<int>{5500, 3620, 5030}));
    space->calc_env_dependencies();
    EXPECT_EQ(box->get_height(), 3620);
    box->set_size({5500, 3000, 5030});
    EXPECT_EQ(box->get_height(), 3620) << "sized again";
    const std::string saved = text_of(*space);
    auto read = read_text(saved);
    read->calc_env_dependencies();
    auto* again = dynamic_cast<zel::Kalder_drawer_box*>(read->find_object(box->get_id()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_size(), (vector3<int>{5500, 3620, 5030}));
    EXPECT_EQ(text_of(*read), saved);
}

// Placed, each flagged side gets its panel, as high as the box, as deep as
// the shelf it stands on when that is deeper, flush with the box's front; a
// second placing uses the panels it has. On a bottom plate the panels are
// as deep as the box.
TEST_F(Kalder, ADrawerBoxMakesItsSidePanelsOnceAndSizesThemByTheShelves)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = run->get_module(0);
    m->set_size({m->get_width(), m->get_height(), 6000});
    auto* shelf = new Kalder_shelf(nullptr);
    ASSERT_TRUE(m->add_object(shelf));
    shelf->set_position({0, 8000, 0});
    shelf->set_size({m->get_width(), 220, m->get_depth()});
    const int deep = shelf->get_depth();
    ASSERT_GT(deep, 5030);
    auto* box = new zel::Kalder_drawer_box(nullptr);
    box->set_left_side_panel(true);
    box->set_right_side_panel(true);
    ASSERT_TRUE(m->add_object(box));
    for (int pass = 0; pass < 2; ++pass) {
        box->place({0, 8220, 0}, {5940, 3620, 5030});
        const auto panels = box->collect_side_panels();
        ASSERT_EQ(panels.size(), 2u) << pass;
        zel::Kalder_vertical_sidepanel* left = box->find_left_side_panel();
        zel::Kalder_vertical_sidepanel* right = box->find_right_side_panel();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(box->get_side_panel_depth(), deep) << "the shelf below is deeper";
        const int h = box->get_height();
        EXPECT_EQ(left->get_position(), (vector3<int>{0, 0, 5030 - deep}));
        EXPECT_EQ(right->get_position(), (vector3<int>{5940 - 220, 0, 5030 - deep}));
        EXPECT_EQ(left->get_size(), (vector3<int>{220, h, deep}));
        EXPECT_EQ(right->get_size(), (vector3<int>{220, h, deep}));
    }
    // Only the right side: placed again, the right panel it has is used.
    auto* second = new zel::Kalder_drawer_box(nullptr);
    second->set_right_side_panel(true);
    ASSERT_TRUE(m->add_object(second));
    auto* plate = new zel::Kalder_bottom_plate(nullptr);
    ASSERT_TRUE(m->add_object(plate));
    plate->set_position({0, 0, 0});
    plate->set_size({m->get_width(), 520, 4000});
    second->place({0, plate->get_height(), 0}, {5720, 3620, 5030});
    second->place({0, plate->get_height(), 0}, {5720, 3620, 5030});
    ASSERT_EQ(second->collect_side_panels().size(), 1u);
    EXPECT_EQ(second->find_left_side_panel(), nullptr);
    EXPECT_EQ(second->get_side_panel_depth(), 5030) << "on a bottom plate neither it nor the shelf above counts";
}

// The side flags are not saved: read back, a box whose only side panel stands
// at x 0 has the left flag and not the right one.
TEST_F(Kalder, ADrawerBoxReadBackTakesItsSideFlagsFromItsPanels)
{
    auto* run = run_of(1, k22, 5050);
    auto* box = new zel::Kalder_drawer_box(nullptr);
    box->set_left_side_panel(true);
    ASSERT_TRUE(run->get_module(0)->add_object(box));
    box->place({0, 8220, 0}, {5720, 3620, 5030});
    space->calc_env_dependencies();
    const std::string saved = text_of(*space);
    EXPECT_EQ(saved.find("side_panel"), std::string::npos) << "no flag is saved";
    auto read = read_text(saved);
    read->calc_env_dependencies();
    auto* again = dynamic_cast<zel::Kalder_drawer_box*>(read->find_object(box->get_id()));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->has_left_side_panel());
    EXPECT_FALSE(again->has_right_side_panel());
    EXPECT_EQ(again->get_width_type(), 5720 - 220);
    EXPECT_EQ(text_of(*read), saved);
}

// ---- The Kalder drawer block ----

// At the standard height the fronts span 0 … 1455 and 1495 … 2950; the body's
// boards are 24 and its sides 22 thick inside them; without an internal grip
// the fronts are plain (four points), with one notched (eight).
TEST_F(Kalder, ADrawerBlockHasTwoEqualFrontsAndABodyOfBoards)
{
    zel::Kalder_variable_size_drawerblock block(nullptr);
    EXPECT_EQ(block.get_height(), 2950);
    block.set_size({6000, 8000, 5000});
    EXPECT_EQ(block.get_height(), 2950) << "the block's height holds";
    block.recalc_primitives();
    using v = vector3<double>;
    EXPECT_EQ(block.get_lower_front().get_position(), (v{0.0, 0.0, 5000.0 - 220.0}));
    EXPECT_EQ(block.get_lower_front().get_boundingbox().get_height(), 1455.0);
    EXPECT_EQ(block.get_upper_front().get_boundingbox().get_height(), 1455.0);
    EXPECT_EQ(block.get_upper_front().get_boundingbox().get_center().y, (1495.0 + 2950.0) / 2);
    EXPECT_EQ(block.get_lower_front().size(), 4u);
    EXPECT_EQ(block.get_bottom().get_size(), (v{6000.0, 240.0, 4760.0}));
    EXPECT_EQ(block.get_top().get_position(), (v{0.0, 2950.0 - 240.0, 0.0}));
    EXPECT_EQ(block.get_left_side().get_size(), (v{220.0, 2950.0 - 480.0, 4760.0}));
    EXPECT_EQ(block.get_right_side().get_position(), (v{6000.0 - 220.0, 240.0, 0.0}));
    EXPECT_EQ(block.get_back().get_size(), (v{6000.0 - 440.0, 2950.0, 140.0}));
    EXPECT_EQ(block.get_back().get_position(), (v{220.0, 0.0, 0.0}));
    // 320 kept free below and above it.
    const std::vector<zel::collision_box> boxes = block.get_collision_boxes();
    EXPECT_EQ(boxes.size(), 3u);
    vector3<int> at{500, 9000, 0};
    EXPECT_TRUE(block.adapt_conflict_placing_position(&block, at, nullptr));
    EXPECT_EQ(at, (vector3<int>{0, -320, 0}));
    vector3<int> size{6000, 2950, 5000};
    EXPECT_TRUE(block.adapt_conflict_placing_size(&block, size, nullptr));
    EXPECT_EQ(size.y, 2950 + 640);
    EXPECT_EQ(block.get_qtx_article_code(), "I012");
}

// In a Kalder module the block takes the free width and the module's depth
// held by the guider (6500 → 6000); below 4000 deep, narrower than 4000 or
// outside a Kalder module it is not placeable; its top snaps to the raster.
// The long Krellin and Munsel handles and the Munsel handle 500 are doors'
// grips that drawers refuse, the drawer block too, saying they go onto a
// door; a knob it takes.
TEST_F(Kalder, ADrawerBlockRefusesTheDoorHandlesSayingTheyGoOntoADoor)
{
    const auto texts = tests_catalogue_drawers_door_handle_refusals::door_grip_texts();
    zel::Kalder_variable_size_drawerblock block(texts.get());
    block.set_size({13000, 2950, 5000});
    tests_catalogue_drawers_door_handle_refusals::expect_refuses_the_door_handles(block);
}

TEST_F(Kalder, ADrawerBlockTakesTheModulesWidthAndAGuiderDepth)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    const struct
    {
        int width;
        int depth;
        bool placeable;
        int block_depth;
    } cases[] = {{6000, 6500, true, 6000}, {6000, 4500, true, 4500}, {6000, 3990, false, 3990},
                 {3900, 5000, false, 5000}};
    for (const auto& c : cases) {
        m->set_size({c.width, m->get_height(), c.depth});
        run->relayout_modules();
        zel::Kalder_variable_size_drawerblock block(nullptr);
        block.set_position({0, 10000, 0});
        vector3<int> size{0, 0, 0};
        EXPECT_EQ(block.adapt_placing_size(&block, size, m), c.placeable) << c.width << " " << c.depth;
        EXPECT_EQ(size.x, m->get_internal_width()) << c.width;
        EXPECT_EQ(size.y, 2950);
        EXPECT_EQ(size.z, c.block_depth) << c.depth;
    }
    m->set_size({6000, m->get_height(), 5000});
    run->relayout_modules();
    zel::Kalder_variable_size_drawerblock block(nullptr);
    vector3<int> at{100, 10000, 0};
    ASSERT_TRUE(block.adapt_placing_position(&block, at, m));
    EXPECT_EQ(at.x, m->get_internal_x_range({100, 10000, 0}).first);
    vector3<int> top{0, 10000 + 2950, 0};
    ASSERT_TRUE(block.snap_top_to_raster(*m, top));
    EXPECT_EQ(at.y, top.y - 2950) << "its top on the raster";
    EXPECT_EQ(at.z, m->get_depth_for_range(at.x, at.x + m->get_internal_width()) + m->get_backpanel_space() - 5000);
    EXPECT_FALSE(block.adapt_placing_size(&block, at, run)) << "not a module";
    const interior_info generic;
    Kalder_module plain_line(nullptr, &generic);
    EXPECT_FALSE(block.adapt_placing_position(&block, at, &plain_line)) << "not a Kalder line";
}

// Placed in a melamine colour it gets two internal grips and notched
// fronts, in another colour two knobs; a Zubor grip is refused, a Munsel 500
// handle never positioned; a grip dropped on it replaces both; narrower than
// 4000 it goes at the next environment pass.
TEST_F(Kalder, ADrawerBlockGetsTwoGripsByItsColourAndADroppedGripReplacesThem)
{
    const refcount_ptr<zel::object_color> melamine = test_colours::grouped_colour("COL_TEST_MEL", {"MELAMINE_ALL", "KALDER_22_ALL"});
    const refcount_ptr<zel::object_color> oak = test_colours::grouped_colour("COL_TEST_OAK", {"KALDER_22_ALL"});
    auto* run = run_of(1, k22, 5050);
    auto* m = run->get_module(0);
    m->set_size({6000, m->get_height(), 5000});
    run->relayout_modules();
    for (const auto& [colour, internal] : {std::pair{melamine, true}, std::pair{oak, false}}) {
        auto* block = new zel::Kalder_variable_size_drawerblock(nullptr);
        refcount_ptr<zel::object_color> c = colour;
        ASSERT_TRUE(block->set_color(c)) << colour->get_id();
        ASSERT_TRUE(m->add_object(block));
        block->place({0, 10000, 0}, {6000, 2950, 5000});
        const auto grips = all_of<zel::interior_grip>(block);
        ASSERT_EQ(grips.size(), 2u) << colour->get_id();
        for (auto* g : grips) {
            EXPECT_EQ(dynamic_cast<zel::grip_internal*>(g) != nullptr, internal) << colour->get_id();
            EXPECT_EQ(dynamic_cast<zel::grip_knob*>(g) != nullptr, !internal) << colour->get_id();
        }
        EXPECT_EQ(block->has_internal_grip(), internal);
        EXPECT_EQ(block->get_lower_front().size(), internal ? 8u : 4u) << "notched for an internal grip";
        EXPECT_NE(grips[0]->get_position().y, grips[1]->get_position().y) << "one on each front";
        if (!internal) {
            // A dropped grip of another model takes both places.
            const std::vector<int> heights = {grips[0]->get_position().y, grips[1]->get_position().y};
            auto* handle = new zel::grip_d_160(nullptr);
            bool handled = false;
            EXPECT_TRUE(block->do_add_object(handle, handled));
            EXPECT_TRUE(handled);
            int d160 = 0;
            for (auto* g : all_of<zel::interior_grip>(block)) {
                if (!g->is_marked_for_delete()) {
                    EXPECT_NE(dynamic_cast<zel::grip_d_160*>(g), nullptr);
                    ++d160;
                }
            }
            EXPECT_EQ(d160, 2);
            EXPECT_TRUE(grips[0]->is_marked_for_delete());
            EXPECT_TRUE(grips[1]->is_marked_for_delete());
        }
        zel::grip_zubor zubor(nullptr);
        EXPECT_FALSE(block->accept_object(&zubor));
        zel::grip_munsel_handle_500 munsel(nullptr);
        vector3<int> p{0, 0, 0};
        vector3<int> s{0, 0, 0};
        EXPECT_FALSE(block->calc_grip_position(&munsel, p, s));
        m->delete_child(block);
    }
    auto* narrow = new zel::Kalder_variable_size_drawerblock(nullptr);
    ASSERT_TRUE(m->add_object(narrow));
    narrow->set_size({3990, 2950, 5000});
    narrow->calc_env_dependencies();
    EXPECT_TRUE(narrow->is_marked_for_delete());
    refcount_ptr<zel::object_color> outside = test_colours::grouped_colour("COL_TEST_ELSE", {});
    EXPECT_FALSE(narrow->adapt_color(outside)) << "only the Kalder 22 colours";
}

// ---- Reading back ----

TEST_F(Kalder, EveryKalderIdentifierCreatesItsClass)
{
    for (const char* id :
         {zel::qrv_kalder_interior, zel::qrv_kalder_module, zel::qrv_kalder_corner_module, zel::qrv_kalder_module_side,
          zel::qrv_kalder_backwall_connector, zel::qrv_kalder_shelf, zel::qrv_kalder_top_shelf,
          zel::qrv_kalder_glass_shelf, zel::qrv_kalder_glass_shelf_colored, zel::qrv_kalder_glass_shelf_colored_dblside,
          zel::qrv_kalder_bottom_plate, zel::qrv_kalder_corner_bottom_plate,
          zel::qrv_kalder_corner_sub_bottom_plate_short, zel::qrv_kalder_corner_sub_bottom_plate_long,
          zel::qrv_kalder_rod, zel::qrv_kalder_shelf_rod, zel::qrv_kalder_variable_size_drawerblock,
          zel::qrv_kalder_drawer_box, zel::qrv_kalder_vertical_sidepanel, zel::qrv_kalder_wire_basket,
          zel::qrv_kalder_pants_rack, zel::qrv_kalder_trolley, zel::qrv_kalder_lift, zel::qrv_kalder_shoerack_variable,
          zel::qrv_kalder_support_foot}) {
        std::unique_ptr<object> o(zel::create_object(id));
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->class_id(), id);
    }
}

// A run of both connections under a slope, with a connector and a support
// foot, and a free upright: read back, the design writes the same text, and
// the free upright keeps its line (D-3).
TEST_F(Kalder, ARunOfBothConnectionsReadsBackAsSaved)
{
    room(26000);
    for (const char* id : {"W1", "W2", "W3", "W4"}) {
        space->get_wall(id)->set_height(26000);
    }
    space->get_wall("W3")->set_slope(22000, 8000);
    auto* run = run_of(2, k22, 5050, 2);
    run->set_position({5000, 0, 0});
    auto uprights = all_of<Kalder_module_side>(run);
    uprights[0]->set_preferred_connect(1);
    uprights[0]->add_object(new zel::Kalder_support_foot(nullptr));
    auto* shelf = new Kalder_shelf(nullptr);
    run->get_module(0)->add_object(shelf);
    shelf->set_position({0, 8000, 0});
    shelf->set_size({4620, 220, 4740});
    shelf->set_glass_clamps(true);
    auto* free_upright = upright_before_wall(2000);
    space->calc_env_dependencies();
    const std::string saved = text_of(*space);
    auto read = read_text(saved);
    read->calc_env_dependencies();
    const std::string again = text_of(*read);
    EXPECT_EQ(again, saved);
    // Kept for the program's design fixture (tests/fixtures/designs/kalder_run_room.xml).
    std::ofstream(std::string(ZEL_BINARY_DIR) + "/kalder_run_room_space.xml") << saved;
    int feet = 0;
    int clamps = 0;
    for (const auto& [id, o] : read->get_objects()) {
        if (o->get_parent()) {
            continue;
        }
        feet += static_cast<int>(all_of<zel::Kalder_support_foot>(o).size());
        for (auto* s : all_of<Kalder_shelf>(o)) {
            clamps += s->has_glass_clamps() ? 1 : 0;
        }
        if (auto* u = dynamic_cast<Kalder_module_side*>(o)) {
            EXPECT_NE(u->get_interior_info(), nullptr) << "a free upright keeps its line";
            EXPECT_EQ(u->get_connect_type(), free_upright->get_connect_type());
            for (auto* c : all_of<Kalder_backwall_connector>(u)) {
                EXPECT_TRUE(c->get_flag(zel::FLAG_LINK_COLOR_TO_PARENT));
            }
        }
    }
    EXPECT_EQ(feet, 1);
    EXPECT_EQ(clamps, 1);
}

// A shoe rack placed in a Kalder module takes the inner width and stands on
// the inner left, facing the front 150 before the uprights' mid-depth or the
// back 150 behind it; a front-and-back rack placed becomes a front rack and
// a back rack 1500 higher and 300 - D further back; outside a Kalder module
// it does not place. Any colour is the aluminium.
TEST_F(Kalder, AShoeRackPlacesBetweenTheUprightsAndAFrontAndBackRackSplits)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    for (auto* u : all_of<Kalder_module_side>(run)) {
        vector3<int> p = u->get_position();
        u->adapt_position(p, 0);
        u->set_position(p);
    }
    // The uprights' mid-depth: 2900 - 300 + 150 in the run, less the module's z.
    const int mid = 2750 - m->get_position().z;
    const int inner_left = m->get_internal_x_range({0, 10000, 0}).first;
    const int inner_width = m->get_internal_x_range({0, 10000, 0}).second - inner_left;
    for (const int side : {1, 2, 3}) {
        zel::Kalder_shoerack_variable rack(nullptr, side);
        rack.set_size({4600, 1000, 2000});
        vector3<int> at{1234, 10000, 0};
        vector3<int> size{0, 0, 0};
        ASSERT_TRUE(rack.adapt_placing_position(&rack, at, m)) << side;
        ASSERT_TRUE(rack.adapt_placing_size(&rack, size, m)) << side;
        EXPECT_EQ(at.x, inner_left);
        EXPECT_EQ(at.z, side == 2 ? mid + 150 - 2000 : mid - 150) << side;
        EXPECT_EQ(size, vector3<int>(inner_width, side == 3 ? 4500 : 3000, 2000)) << side;
    }
    zel::Kalder_shoerack_variable both(nullptr, 3);
    vector3<int> nowhere{0, 10000, 0};
    EXPECT_FALSE(both.adapt_placing_position(&both, nowhere, run)) << "only in a Kalder module";

    auto* rack = new zel::Kalder_shoerack_variable(nullptr, 3);
    rack->set_size({4600, 1000, 2000});
    ASSERT_TRUE(m->add_object(rack));
    rack->place({300, 8000, 1000}, {4620, 4500, 2000});
    const auto racks = all_of<zel::Kalder_shoerack_variable>(m);
    ASSERT_EQ(racks.size(), 2u);
    EXPECT_EQ(rack->get_place_side(), 1);
    EXPECT_EQ(rack->get_position(), vector3<int>(300, 8000, 1000));
    EXPECT_EQ(rack->get_height(), 3000);
    const auto* back = racks[0] == rack ? racks[1] : racks[0];
    EXPECT_EQ(back->get_place_side(), 2);
    EXPECT_EQ(back->get_position(), vector3<int>(300, 9500, 1000 + 300 - 2000));
    EXPECT_EQ(back->get_size(), rack->get_size());
    EXPECT_EQ(rack->get_interior_info(), k22);

    refcount_ptr<zel::object_color> other = oak;
    EXPECT_TRUE(rack->set_color(other));
    EXPECT_EQ(rack->get_color().get(), alu.get());
    EXPECT_EQ(rack->get_bar(0).get_brush().get_color(), alu->get_draw_color());
}

// The rack's side is saved; a rack saved without it reads as a front rack.
TEST_F(Kalder, AShoeRackKeepsItsSideAndAMissingOneReadsFront)
{
    auto* rack = add(new zel::Kalder_shoerack_variable(nullptr, 2));
    std::string text = text_of(*space);
    const std::string saved = "<place_side>2</place_side>";
    ASSERT_NE(text.find(saved), std::string::npos) << text;
    auto read = read_text(text);
    auto* again = dynamic_cast<zel::Kalder_shoerack_variable*>(read->find_object(rack->get_id()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_place_side(), 2);
    text.erase(text.find(saved), saved.size());
    read = read_text(text);
    again = dynamic_cast<zel::Kalder_shoerack_variable*>(read->find_object(rack->get_id()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_place_side(), 1);
}

// A Kalder lift takes a module of 6000 ... 9440 inner width (the run lays
// its modules out in whole millimetres: 5990 and 9450 are outside), hangs
// 8600 down and 2000 deep; placed, it adds a back-wall connector to each
// upright that has none, and none to one that has.
TEST_F(Kalder, AKalderLiftFitsItsWidthsAndTiesTheUprightsToTheWall)
{
    auto* run = run_of(1, k22, 5050);
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    for (const auto& [width, fits] :
         {std::pair{5990, false}, std::pair{6000, true}, std::pair{9440, true}, std::pair{9450, false}}) {
        m->set_size({width, m->get_height(), m->get_depth()});
        run->relayout_modules();
        const auto [left, right] = m->get_internal_x_range({0, 10000, 0});
        ASSERT_EQ(right - left, width) << "the fixture's inner width";
        zel::Kalder_lift lift(nullptr);
        vector3<int> size{0, 0, 0};
        EXPECT_EQ(lift.adapt_placing_size(&lift, size, m), fits) << width;
        EXPECT_EQ(size, vector3<int>(std::clamp(width, 6000, 9440), -8600, 2000)) << width;
    }
    // 650 mm: narrower than the wardrobe lift (770 mm), a Kalder lift's width.
    auto uprights = widened_to(run, m, 6500);
    ASSERT_EQ(uprights.size(), 2u);
    // One upright already tied to the wall.
    uprights[0]->add_object(new Kalder_backwall_connector(nullptr));
    auto* lift = lift_placed_in(m, {0, 12000, 0});
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->get_height(), 8600);
    EXPECT_EQ(lift->get_width(), 6500);
    EXPECT_FALSE(lift->is_marked_for_delete()) << "650 mm is a Kalder lift's width";
    EXPECT_EQ(all_of<Kalder_backwall_connector>(uprights[0]).size(), 1u) << "it had one";
    EXPECT_EQ(all_of<Kalder_backwall_connector>(uprights[1]).size(), 1u) << "one added";
    zel::Kalder_lift elsewhere(nullptr);
    vector3<int> nowhere{0, 12000, 0};
    EXPECT_FALSE(elsewhere.adapt_placing_position(&elsewhere, nowhere, run));
}

// The Kalder lift's own parts at 650 x 860 mm: a rod 400 shorter than the
// lift under its top, a grip of 80 from 20 up, a handle from the grip to the
// top, two anchors 300 high and 27 thick at both ends, and two poles from the
// anchors to the top; the outline reaches the poles' height in front.
TEST_F(Kalder, AKalderLiftLaysOutItsOwnParts)
{
    zel::Kalder_lift lift(nullptr);
    lift.set_interior_info(k22);
    lift.set_size({6500, 8600, 2000});
    lift.recalc_primitives();
    ASSERT_EQ(lift.get_size(), (vector3<int>{6500, 8600, 2000}));
    using v = vector3<double>;
    EXPECT_EQ(lift.get_rod().get_radius(), 100.0);
    EXPECT_EQ(lift.get_rod().get_height(), 6100.0);
    EXPECT_EQ(lift.get_rod().get_position(), (v{200.0, 8500.0, 1000.0}));
    EXPECT_EQ(lift.get_grip().get_radius(), 100.0);
    EXPECT_EQ(lift.get_grip().get_height(), 800.0);
    EXPECT_EQ(lift.get_grip().get_position(), (v{3250.0, 200.0, 1000.0}));
    EXPECT_EQ(lift.get_handle().get_radius(), 75.0);
    EXPECT_EQ(lift.get_handle().get_position(), (v{3250.0, 1000.0, 1000.0}));
    EXPECT_EQ(lift.get_handle().get_height(), 7600.0);
    EXPECT_EQ(lift.get_left_anchor().size(), 6u);
    EXPECT_EQ(lift.get_right_anchor().size(), 6u);
    EXPECT_EQ(lift.get_left_anchor().get_position(), (v{0.0, 0.0, 0.0}));
    EXPECT_EQ(lift.get_right_anchor().get_position(), (v{6230.0, 0.0, 0.0}));
    EXPECT_EQ(lift.get_left_anchor().get_boundingbox().get_height(), 3000.0);
    EXPECT_EQ(lift.get_left_pole().get_size(), (v{30.0, 5600.0, 500.0}));
    EXPECT_EQ(lift.get_left_pole().get_position(), (v{170.0, 3000.0, 750.0}));
    EXPECT_EQ(lift.get_right_pole().get_size(), (v{30.0, 5600.0, 500.0}));
    EXPECT_EQ(lift.get_right_pole().get_position(), (v{6300.0, 3000.0, 750.0}));
    EXPECT_EQ(lift.get_error_outline().get_size(), (v{6500.0, 8600.0, 7600.0}));
    // The wardrobe lift keeps its own layout: its rod is 8900 - 300 up.
    zel::lift wardrobe(nullptr);
    EXPECT_NE(wardrobe.get_rod().get_position().y, lift.get_rod().get_position().y);
}

// The trolley followed by the mouse in the room 4000 x 3000 mm: it stands on
// the floor; a point outside the room lands on the nearest wall's line within
// the wall's length; near a wall it turns to that wall and keeps it while it
// stays within the attraction, and is drawn onto the wall's face; placed
// precisely it is not attracted.
TEST_F(Kalder, ATrolleyDraggedOutsideTheRoomLandsOnTheWallLineAndTurnsToTheWallItNears)
{
    room();
    auto* trolley = add(new zel::Kalder_trolley(nullptr));
    ASSERT_EQ(trolley->get_placement_step(), 0);
    const auto at = [&](vector3<int> p) {
        EXPECT_TRUE(trolley->adapt_placing_position(trolley, p, nullptr));
        return p;
    };
    // Far from the walls: only the floor.
    EXPECT_EQ(at({20000, 3000, 15000}), (vector3<int>{20000, 0, 15000}));
    EXPECT_TRUE(trolley->get_remembered_wall().empty());
    EXPECT_EQ(trolley->get_rotation(), 0.0);
    // Behind W1 (z below 0), within its length: onto the wall's line, z 0.
    EXPECT_EQ(at({12000, 0, -6000}), (vector3<int>{12000, 0, 0}));
    // Beyond W1's end: held to the wall's length, the corner at x 0.
    const vector3<int> corner = at({-7000, 0, -9000});
    EXPECT_GE(corner.x, 0);
    EXPECT_GE(corner.z, 0);
    EXPECT_LE(corner.x, 500) << corner.x;
    EXPECT_LE(corner.z, 500) << corner.z;

    // 300 in front of W4 (x 0): it turns to W4 and is drawn onto its face.
    zel::Kalder_trolley fresh(nullptr);
    auto* near = add(new zel::Kalder_trolley(nullptr));
    vector3<int> p{300, 0, 15000};
    ASSERT_TRUE(near->adapt_placing_position(near, p, nullptr));
    EXPECT_EQ(near->get_remembered_wall().get_wall_id(), "W4");
    EXPECT_EQ(near->get_rotation(), zel::get_global_rotation(*space->get_wall("W4")));
    EXPECT_NE(near->get_rotation(), fresh.get_rotation());
    // Moving along W4, still within its attraction, it keeps W4 though W1 is as near.
    p = {300, 0, 300};
    ASSERT_TRUE(near->adapt_placing_position(near, p, nullptr));
    EXPECT_EQ(near->get_remembered_wall().get_wall_id(), "W4");

    // Placed precisely: no wall taken, nothing attracts it.
    auto* precise = add(new zel::Kalder_trolley(nullptr));
    precise->set_precise_placing(true);
    p = {300, 0, 15000};
    ASSERT_TRUE(precise->adapt_placing_position(precise, p, nullptr));
    EXPECT_TRUE(precise->get_remembered_wall().empty());
    EXPECT_EQ(precise->get_rotation(), 0.0);
    EXPECT_EQ(p.z, 15000);
    // In a later placing step nothing but the floor applies.
    auto* stepped = add(new zel::Kalder_trolley(nullptr));
    stepped->set_placement_step(1);
    p = {12000, 500, -6000};
    ASSERT_TRUE(stepped->adapt_placing_position(stepped, p, nullptr));
    EXPECT_EQ(p, (vector3<int>{12000, 0, -6000}));
    // The module sides of the space, for the trolley's attraction.
    auto* run = run_of(1, k22);
    EXPECT_EQ(trolley->collect_module_sides(*space).size(), all_of<Kalder_module_side>(run).size());
}

// A trolley 9100 high has its four wire drawers one pitch of
// (9100 - 1100) / 4 = 2000 apart from 1050, each 2000 high with its rails at
// 1850; it stands on the floor, is a room object and is always aluminium.
TEST_F(Kalder, ATrolleyHasFourDrawersOnePitchApartAndIsAluminium)
{
    zel::Kalder_trolley trolley(nullptr);
    EXPECT_EQ(trolley.get_size(), vector3<int>(4500, 9100, 5000));
    EXPECT_EQ(trolley.get_interior_info(), k22);
    EXPECT_EQ(trolley.get_color().get(), alu.get());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(trolley.get_drawer(k).get_position(), vector3<int>(125, 1050 + 2000 * k, 0)) << k;
        EXPECT_EQ(trolley.get_drawer(k).get_size(), vector3<int>(4350, 2000, 5000)) << k;
    }
    EXPECT_TRUE(trolley.is_toplevel_objecttype());
    refcount_ptr<zel::object_color> other = oak;
    EXPECT_TRUE(trolley.set_color(other));
    EXPECT_EQ(trolley.get_color().get(), alu.get());
    vector3<int> at{100, 3000, 200};
    EXPECT_TRUE(trolley.adapt_placing_position(&trolley, at, nullptr));
    EXPECT_EQ(at.y, 0);
}

TEST_F(Kalder, AnUprightWithBadValuesReadsTheDefaultsAndTellsTheKey)
{
    auto* u = add(new Kalder_module_side(nullptr));
    u->set_connect_type(2);
    std::string text = text_of(*space);
    const std::string good = "<connect_type>2</connect_type>";
    ASSERT_NE(text.find(good), std::string::npos);
    text.replace(text.find(good), good.size(), "<connect_type>9</connect_type>");
    zeltest::log_capture log;
    auto read = read_text(text);
    ASSERT_EQ(read->get_objects().size(), 1u);
    auto* back = dynamic_cast<Kalder_module_side*>(read->get_objects().begin()->second);
    ASSERT_NE(back, nullptr) << "nothing lost";
    EXPECT_EQ(back->get_connect_type(), 1);
    EXPECT_TRUE(log.contains("connect_type")) << log.text();
}

} // namespace kalder_line_test

namespace kalder_line_test {

// Recolouring one upright of a run recolours the run's other uprights and
// every connector on them, once; the boards keep their own colour and the
// uprights of another run keep theirs.
TEST_F(Kalder, RecolouringAnUprightRecoloursTheRunsUprightsAndTheirConnectorsOnly)
{
    room(32000);
    auto* run = run_of(2, k22, 5050, 2);
    auto* other = run_of(1, k22, 5050, 2);
    other->set_position({20000, 0, 0});
    space->calc_env_dependencies();
    auto* shelf = new Kalder_shelf(nullptr);
    run->get_module(0)->add_object(shelf);
    test_colours::in_groups(oak, {"KALDER_22_ALL"});
    test_colours::in_groups(white, {"KALDER_22_ALL"});
    refcount_ptr<zel::object_color> board = oak;
    shelf->set_color(board);
    ASSERT_EQ(shelf->get_color()->get_id(), oak->get_id());
    auto uprights = all_of<Kalder_module_side>(run);
    ASSERT_EQ(uprights.size(), 3u);
    ASSERT_FALSE(all_of<Kalder_backwall_connector>(run).empty());
    // The profile colours the uprights and connectors of the line take.
    test_colours::in_groups(alu, {"KALDER_PROFILE_COLORS"});
    refcount_ptr<zel::object_color> profile = alu;
    uprights[1]->set_color(profile);
    for (auto* u : uprights) {
        EXPECT_EQ(u->get_color()->get_id(), alu->get_id()) << u->get_id();
    }
    for (auto* c : all_of<Kalder_backwall_connector>(run)) {
        EXPECT_EQ(c->get_color()->get_id(), alu->get_id()) << c->get_id();
    }
    EXPECT_EQ(shelf->get_color()->get_id(), oak->get_id());
    EXPECT_FALSE(run->get_flag(zel::FLAG_COLORING_ALL)) << "the spread's mark is taken off";
    for (auto* u : all_of<Kalder_module_side>(other)) {
        EXPECT_EQ(u->get_color()->get_id(), white->get_id()) << "another run";
    }
}

// The stored design of a Kalder run (both connections, a sloped ceiling, a
// support foot and clamps, a free upright) reads without a telling line and
// writes the same objects again.
TEST_F(Kalder, TheStoredKalderDesignReadsWithoutATellingLine)
{
    const std::string stored = stored_designs::object_space_text("kalder_run_room.xml");
    ASSERT_FALSE(stored.empty()) << "the fixture";
    zeltest::log_capture log;
    auto read = read_text(stored);
    read->calc_env_dependencies();
    EXPECT_EQ(log.lines(), std::vector<std::string>{}) << log.text();
    int uprights = 0;
    int floor_to_wall = 0;
    for (const auto& [id, o] : read->get_objects()) {
        if (auto* u = dynamic_cast<Kalder_module_side*>(o)) {
            ++uprights;
            floor_to_wall += u->get_connect_type() == 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(uprights, 4);
    EXPECT_EQ(floor_to_wall, 2);
    const std::string again = text_of(*read);
    const auto objects = [](const std::string& text) {
        return text.substr(text.find("<mb_objects>"), text.find("</mb_objects>") - text.find("<mb_objects>"));
    };
    const auto squeeze = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
                   text.end());
        return text;
    };
    EXPECT_EQ(squeeze(objects(again)), squeeze(objects(stored)));
}

} // namespace kalder_line_test

namespace kalder_line_test {

// Two Kalder runs at a right angle are joined by one Kalder corner module,
// also when one of them is placed again; a Kalder run meeting a run of
// another line at a right angle gets none.
TEST_F(Kalder, TwoKalderRunsAtARightAngleShareOneKalderCornerModule)
{
    room();
    free_interior_policies();
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<kalder_info>,
                             make_interior_policy<kalder19_info>, make_interior_policy<kalder22_info>,
                             make_interior_policy<kalder38_info>, make_interior_policy<interior19mm_info>});
    k22 = find_interior_info("kalder_22");
    zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
    auto corners = [this] {
        int n = 0;
        for (const auto& [id, o] : space->get_objects()) {
            n += dynamic_cast<zel::Kalder_corner_module*>(o) ? 1 : 0;
        }
        return n;
    };
    auto* a = run_of(3, k22);
    a->set_position({0, 0, 20000});
    auto* b = run_of(3, k22);
    b->set_position({a->get_width(), 0, 20000});
    b->set_rotation(-90.0);
    a->on_modules_changed();
    ASSERT_NE(dynamic_cast<zel::Kalder_corner_module*>(a->get_right_corner()), nullptr);
    EXPECT_EQ(b->get_left_corner(), a->get_right_corner());
    EXPECT_EQ(corners(), 1);
    b->on_modules_changed();
    a->on_modules_changed();
    EXPECT_EQ(corners(), 1) << "joined once";

    auto* c = run_of(3, k22);
    c->set_position({0, 0, 5000});
    auto* vardun = add(new zel::interior_19mm(nullptr));
    vardun->set_size({0, 23490, 5050});
    vardun->add_module();
    vardun->relayout_modules();
    vardun->set_position({c->get_width(), 0, 5000});
    vardun->set_rotation(-90.0);
    c->on_modules_changed();
    EXPECT_EQ(c->get_right_corner(), nullptr);
    EXPECT_EQ(corners(), 1);
}

// Two runs of the 38 mm Kalder line joined at a right angle: the corner
// module takes the line of the runs it joins, so its corner shelves are as
// thick as the runs' shelves (38 mm), not the 22 mm line's.
TEST_F(Kalder, ACornerJoiningTwo38mmRunsTakesTheirLine)
{
    room(27800);
    ASSERT_NE(k38, nullptr);
    auto* a = run_of(3, k38);
    a->set_position({0, 0, 20000});
    auto* b = run_of(3, k38);
    b->set_position({a->get_width(), 0, 20000});
    b->set_rotation(-90.0);
    a->on_modules_changed();
    auto* corner = dynamic_cast<zel::Kalder_corner_module*>(a->get_right_corner());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->get_interior_info(), k38);
    const auto shelves = zel::find_descendants<zel::corner_shelf>(corner);
    ASSERT_FALSE(shelves.empty());
    for (const zel::corner_shelf* s : shelves) {
        if (s->get_parent() == corner && !dynamic_cast<const zel::Kalder_corner_bottom_plate*>(s)) {
            EXPECT_EQ(s->get_height(), 380) << s->get_id();
        }
    }
}

// Two Kalder runs of the 22 mm line joined at a right angle: the corner
// module's filling, its corner side and the side's heights.
class Kalder_corner : public Kalder
{
public:
    void SetUp() override
    {
        Kalder::SetUp();
        room(27800);
        a = run_of(3, k22);
        a->set_position({0, 0, 20000});
        b = run_of(3, k22);
        b->set_position({a->get_width(), 0, 20000});
        b->set_rotation(-90.0);
        a->on_modules_changed();
        corner = dynamic_cast<zel::Kalder_corner_module*>(a->get_right_corner());
        ASSERT_NE(corner, nullptr);
    }
    // The corner shelves' levels, from the bottom.
    std::vector<int> levels() const
    {
        std::vector<int> ys;
        for (auto* s : zel::find_descendants<zel::corner_shelf>(corner)) {
            if (s->get_parent() == corner) {
                ys.push_back(s->get_position().y);
            }
        }
        std::sort(ys.begin(), ys.end());
        return ys;
    }
    zel::corner_side* side() const
    {
        auto sides = zel::find_descendants<zel::corner_side>(corner);
        return sides.size() == 1 ? sides.front() : nullptr;
    }

    Kalder_interior* a = nullptr;
    Kalder_interior* b = nullptr;
    zel::Kalder_corner_module* corner = nullptr;
};

// The filling stands a corner bottom plate on the floor (on its sub-plates)
// below the top shelf and the shelves one pitch apart from one pitch above
// the base height, all at the plain shift depths; one corner side, 220 wide.
TEST_F(Kalder_corner, TheFillingStandsACornerPlateOnTheFloorBelowTheRaster)
{
    EXPECT_EQ(corner->get_interior_info(), k22);
    EXPECT_EQ(corner->get_corner_side_width(), 220);
    ASSERT_NE(side(), nullptr);
    const auto plates = all_of<zel::Kalder_corner_bottom_plate>(corner);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0]->get_position(),
              vector3<int>(corner->get_left_shift_depth(), 0, corner->get_right_shift_depth()));
    EXPECT_FALSE(all_of<zel::Kalder_corner_sub_bottom_plate_short>(plates[0]).empty());
    EXPECT_FALSE(all_of<zel::Kalder_corner_sub_bottom_plate_long>(plates[0]).empty());
    // base = raster offset + base height 950; n = floor((H - base) / pitch + 0.5) - 1.
    const int pitch = k22->get_raster_start_height(corner->get_raster_variant());
    const int base = k22->get_raster_offset(nullptr, corner) + 950;
    const int n = static_cast<int>(std::floor(double(corner->get_height() - base) / pitch + 0.5)) - 1;
    ASSERT_GE(n, 1) << "the fixture has shelves between";
    std::vector<int> expected = {0};
    for (int i = 1; i <= n; ++i) {
        expected.push_back(i * pitch + 950);
    }
    expected.push_back(corner->get_max_height(27800));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(levels(), expected);
    for (auto* s : zel::find_descendants<zel::corner_shelf>(corner)) {
        if (s->get_parent() == corner) {
            EXPECT_EQ(s->get_position().x, corner->get_left_shift_depth());
            EXPECT_EQ(s->get_position().z, corner->get_right_shift_depth());
        }
    }
}

// The corner side reaches the highest corner shelf's top; deleting the
// highest lowers it to the next; with every corner shelf gone it keeps its
// height.
TEST_F(Kalder_corner, TheCornerSideFollowsTheHighestCornerShelf)
{
    auto top_of = [](const zel::corner_shelf* s) { return s->get_position().y + s->get_height(); };
    std::vector<zel::corner_shelf*> shelves;
    for (auto* s : zel::find_descendants<zel::corner_shelf>(corner)) {
        if (s->get_parent() == corner) {
            shelves.push_back(s);
        }
    }
    std::sort(shelves.begin(), shelves.end(),
              [](auto* l, auto* r) { return l->get_position().y < r->get_position().y; });
    ASSERT_GE(shelves.size(), 3u);
    ASSERT_NE(side(), nullptr);
    EXPECT_EQ(side()->get_height(), top_of(shelves.back()));
    const int next = top_of(shelves[shelves.size() - 2]);
    ASSERT_TRUE(corner->delete_child(shelves.back()));
    shelves.pop_back();
    EXPECT_EQ(side()->get_height(), next);
    const int kept = side()->get_height();
    for (auto* s : shelves) {
        corner->delete_child(s);
    }
    EXPECT_TRUE(levels().empty());
    EXPECT_EQ(side()->get_height(), kept);
}

// A resize below the corner bottom plate's top deletes it; within it the
// plate is refitted at the shift depths, its legs the new depths less the
// front inset.
TEST_F(Kalder_corner, AResizeRefitsOrDeletesTheCornerPlate)
{
    auto* plate = all_of<zel::Kalder_corner_bottom_plate>(corner).front();
    auto* visitor = dynamic_cast<zel::Kalder_corner_resize_visitor*>(corner->get_resize_visitor());
    ASSERT_NE(visitor, nullptr);
    const vector3<int> size = corner->get_size();
    visitor->set_new_size(size);
    visitor->set_new_left_depth(4800);
    visitor->set_new_right_depth(5000);
    visitor->set_left_shift_depth(300);
    visitor->set_right_shift_depth(400);
    plate->accept(*visitor, true);
    EXPECT_EQ(plate->get_position(), vector3<int>(300, 0, 400));
    EXPECT_EQ(plate->get_width(), size.x - 300);
    EXPECT_EQ(plate->get_depth(), size.z - 400);
    EXPECT_EQ(plate->get_left_depth(), 4800 - k22->get_front_inset());
    EXPECT_EQ(plate->get_right_depth(), 5000 - k22->get_front_inset());
    visitor->set_new_size({size.x, plate->get_height() - 1, size.z});
    plate->accept(*visitor, true);
    EXPECT_TRUE(all_of<zel::Kalder_corner_bottom_plate>(corner).empty());
}

// Recolouring an upright of one of two runs joined at a corner reaches the
// other run's uprights through their colour messages; a run standing apart
// keeps its colour.
TEST_F(Kalder, AnUprightsColourReachesTheRunJoinedAtTheCorner)
{
    room(32000);
    auto* a = run_of(2, k22, 5050, 2);
    a->set_position({0, 0, 20000});
    auto* b = run_of(2, k22, 5050, 2);
    b->set_position({a->get_width(), 0, 20000});
    b->set_rotation(-90.0);
    auto* apart = run_of(1, k22, 5050, 2);
    apart->set_position({20000, 0, 0});
    a->on_modules_changed();
    ASSERT_NE(a->get_right_corner(), nullptr);
    space->calc_env_dependencies();
    test_colours::in_groups(alu, {"KALDER_PROFILE_COLORS"});
    refcount_ptr<zel::object_color> profile = alu;
    auto of_a = all_of<Kalder_module_side>(a);
    ASSERT_FALSE(of_a.empty());
    ASSERT_FALSE(all_of<Kalder_module_side>(b).empty());
    of_a.front()->set_color(profile);
    for (auto* u : all_of<Kalder_module_side>(b)) {
        EXPECT_EQ(u->get_color()->get_id(), alu->get_id()) << "joined run: " << u->get_id();
    }
    for (auto* u : all_of<Kalder_module_side>(apart)) {
        EXPECT_EQ(u->get_color()->get_id(), white->get_id()) << "apart: " << u->get_id();
    }
    EXPECT_FALSE(a->get_flag(zel::FLAG_COLORING_ALL));
    EXPECT_FALSE(b->get_flag(zel::FLAG_COLORING_ALL));
}

} // namespace kalder_line_test

namespace kalder_line_test {

// In a corner module a Kalder shelf takes the module's floor less the
// back-panel space, turned to 0, without the half-depth rule: 2500 deep is
// taken, 2499 refused.
TEST_F(Kalder, AShelfInACornerModuleNeedsOnly2500OfDepth)
{
    auto* corner = add(new zel::Kalder_corner_module(nullptr));
    const int back = corner->get_backpanel_space();
    for (const auto& [depth, ok] : {std::pair{2500, true}, std::pair{2499, false}}) {
        corner->set_size({12000, 27800, depth + back});
        ASSERT_EQ(corner->get_depth(), depth + back);
        Kalder_shelf s(nullptr);
        s.set_rotation(90.0);
        vector3<int> size;
        EXPECT_EQ(s.adapt_placing_size(&s, size, corner), ok) << depth;
        EXPECT_EQ(size.z, depth);
        EXPECT_EQ(size.x, corner->get_width() - back);
        EXPECT_EQ(s.get_rotation(), 0.0);
    }
}

} // namespace kalder_line_test

namespace kalder_line_test {

// Placed as the catalogue's tool places it, a Kalder run lays out its
// modules between uprights and gives each module its default filling: a
// bottom plate on the floor and no shelf at the 22 mm line's base height.
TEST_F(Kalder, APlacedRunFillsEveryModule)
{
    room();
    auto* run = add(new Kalder_interior(nullptr, k22));
    run->set_preferred_connect(1);
    zel::module_info info;
    info.set_width(4620);
    run->set_module_info(info);
    ASSERT_NE(run->place({0, 0, 0}, {2 * 4620 + 3 * 300, 23610, 5050}), nullptr);
    ASSERT_EQ(run->get_module_count(), 2);
    EXPECT_EQ(all_of<Kalder_module_side>(run).size(), 3u);
    for (zel::module* m : run->get_modules()) {
        ASSERT_NE(dynamic_cast<Kalder_module*>(m), nullptr);
        const auto plates = all_of<Kalder_bottom_plate>(m);
        ASSERT_EQ(plates.size(), 1u) << m->get_id();
        EXPECT_EQ(plates[0]->get_position().y, 0);
        EXPECT_EQ(plates[0]->get_height(), 220 + 300);
        int shelves = 0;
        for (auto* s : all_of<Kalder_shelf>(m)) {
            EXPECT_NE(s->get_position().y, 950) << m->get_id();
            shelves += dynamic_cast<Kalder_bottom_plate*>(s) ? 0 : 1;
        }
        EXPECT_GT(shelves, 0) << m->get_id();
    }
}

} // namespace kalder_line_test

namespace kalder_line_test {

// A bottom plate dropped into a Kalder corner module is replaced by an
// L-shaped corner plate on its two sub-plates; the plate only marks itself
// (the tool that placed it still holds it) and goes with the next pass.
TEST_F(Kalder, ABottomPlateInACornerModuleBecomesTheCornerPlate)
{
    auto* corner = add(new zel::Kalder_corner_module(nullptr));
    corner->set_size({12000, 27800, 12000});
    auto* plate = new Kalder_bottom_plate(nullptr);
    ASSERT_TRUE(corner->add_object(plate));
    object* placed = plate->place({0, 0, 0}, {12000, 520, 12000});
    auto* replacement = dynamic_cast<zel::Kalder_corner_bottom_plate*>(placed);
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(plate->is_marked_for_delete());
    EXPECT_EQ(replacement->get_parent(), corner);
    EXPECT_EQ(all_of<zel::Kalder_corner_sub_bottom_plate_short>(replacement).size(), 1u);
    EXPECT_EQ(all_of<zel::Kalder_corner_sub_bottom_plate_long>(replacement).size(), 1u);
    EXPECT_EQ(replacement->get_display_name(), "Kalder ODN_BOTTOM_SHELF");
    space->calc_env_dependencies();
    EXPECT_EQ(all_of<Kalder_bottom_plate>(corner).size(), 0u) << "the marked plate went";
    EXPECT_EQ(all_of<zel::Kalder_corner_bottom_plate>(corner).size(), 1u);
}

// A top panel the user removes from the run goes at once.
TEST_F(Kalder, ATopPanelIsDeletedFromItsRunAtOnce)
{
    auto* run = run_of(1, k22);
    auto* panel = new Kalder_top_shelf(nullptr);
    ASSERT_TRUE(run->add_object(panel));
    EXPECT_TRUE(run->delete_child(panel));
    EXPECT_TRUE(all_of<Kalder_top_shelf>(run).empty());
}

} // namespace kalder_line_test

namespace kalder_line_test {

// The top panel while the tool places it (publish flag 0x10): see-through at
// 0.75 of its colour's alpha (255 → 191), or only its edges for picking
// (with 0x10000); otherwise solid.
TEST_F(Kalder, ATopPanelBeingPlacedIsSeeThroughOrAnOutline)
{
    auto* panel = add(new Kalder_top_shelf(nullptr));
    panel->set_size({9000, 220, 5050});
    refcount_ptr<zel::object_color> board = white;
    panel->set_color(board);
    const struct
    {
        unsigned flags;
        unsigned alpha;
        bool edges;
    } cases[] = {{0, 255, false}, {0x10, 191, false}, {0x10 | 0x10000, 255, true}};
    for (const auto& c : cases) {
        panel->set_publish_flags(c.flags);
        panel->set_need_prim_update();
        panel->get_primitives(0xFFFFFFFF);
        EXPECT_EQ(panel->get_box().get_brush().get_color().get_alpha_component(), c.alpha) << c.flags;
        EXPECT_EQ(panel->get_box().edges_only(), c.edges) << c.flags;
    }
}

} // namespace kalder_line_test

namespace kalder_line_test {

// A Kalder run of one module 650 mm wide at the back wall, 300 mm from the
// left wall, with a Kalder lift placed in it as the placing tool places one
// (its position step, its size step, then place), and a trolley placed in
// the room 800 mm before the back wall: the lift hangs 860 mm down and is 650 mm wide, and
// both uprights are tied to the wall; read back, the design writes the
// same text. Kept for the program's design fixture
// (tests/fixtures/designs/kalder_trolley_and_lift_room.xml).
TEST_F(Kalder, ARunWithALiftAndATrolleyInTheRoomReadsBackAsSaved)
{
    room();
    catalogue_rooms::face_the_back_wall(*space);
    auto* run = run_of(1, k22, 5050);
    run->set_position({3000, 0, 0});
    auto* m = dynamic_cast<Kalder_module*>(run->get_module(0));
    ASSERT_NE(m, nullptr);
    auto uprights = widened_to(run, m, 6500);
    ASSERT_EQ(uprights.size(), 2u);
    auto* lift = lift_placed_in(m, run->local_to_world(vector3<int>{3250, 12000, 2500}));
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->get_height(), 8600);
    EXPECT_EQ(lift->get_width(), 6500);
    for (auto* u : uprights) {
        EXPECT_EQ(all_of<Kalder_backwall_connector>(u).size(), 1u) << "tied to the wall by the lift";
    }
    auto* trolley = add(new zel::Kalder_trolley(nullptr));
    vector3<int> spot{20000, 0, 8000};
    ASSERT_TRUE(trolley->adapt_placing_position(trolley, spot, nullptr));
    trolley->set_position(spot);
    space->calc_env_dependencies();
    EXPECT_FALSE(lift->is_marked_for_delete());
    EXPECT_EQ(lift->get_error_state(), 0);
    EXPECT_EQ(trolley->get_error_state(), 0);
    const std::string saved = text_of(*space);
    std::ofstream(std::string(ZEL_BINARY_DIR) + "/kalder_trolley_and_lift_room_space.xml") << saved;
    auto read = read_text(saved);
    read->calc_env_dependencies();
    EXPECT_EQ(text_of(*read), saved);
}

} // namespace kalder_line_test
