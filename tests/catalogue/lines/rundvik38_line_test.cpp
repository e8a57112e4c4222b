// The Rundvik 38 interior line: its classes with the line's policy, the
// top-shelf adaption (which door and drawer tops reach a module's top, the
// height the adaption adds and takes away again, the check that recomputes
// it), the line's filling levels, what its modules take, the corner join and
// a run's round trip through the class registry.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"

#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/rundvik/rundvik38_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::object;
using zel::Rundvik38_corner_module;
using zel::Rundvik38_interior;
using zel::Rundvik38_module;

// Fixture shared by the tests of this line. SetUp builds the policies and colours that the parts
// look up when they are constructed, run_of puts runs into the common design, and TearDown frees
// the policies last. The tests either set a module's adaption flag themselves or let the run work
// it out from its doors and drawers, and then read the flag and the height back. Lengths are in
// tenths of a millimetre, so 220 is a 22 mm board.
class Rundvik38Line : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The policies have to exist before any part of the line is built: a new part already
        // answers get_interior_info with its line's policy, and the lookups below search the same
        // list.
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<rundvik38_info>});
        r38 = find_interior_info("rundvik38");
        rundvik = find_interior_info("rundvik");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // policy pointer.
        ASSERT_NE(r38, nullptr);
        ASSERT_NE(rundvik, nullptr);
        test_colours::in_groups(white, {"RUNDVIK38_INTERIOR_ALL", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        test_colours::in_groups(oak, {"RUNDVIK38_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_RUNDVIK38_INTERIOR", white);
    }
    void TearDown() override
    {
        // The policies go last, because r38, rundvik and the pointers that parts return from
        // get_interior_info refer to them.
        interior_test::TearDown();
        free_interior_policies();
    }

    // Builds a run of n modules that belongs to the design, so the caller must not delete it, and
    // the pointer ends with space->clear().
    Rundvik38_interior* run_of(int n)
    {
        auto* run = add(new Rundvik38_interior(nullptr));
        run->set_size({0, 23590, 6000});
        for (int i = 0; i < n; ++i) {
            run->add_module();
        }
        // Laid out once after the last module is appended, so that positions and the run's width,
        // which the corner test uses to place a second run, belong to the full list.
        run->relayout_modules();
        return run;
    }

    // A turning door in the module whose top (reference position plus
    // reference size) lies at level.
    static zel::turning_door* door_with_top(zel::module* m, int level)
    {
        auto* door = new catalogue_doubles::turning_door_double;
        // The module takes the door over here. EXPECT is used because gtest's ASSERT macros can't
        // be used in a function that returns a value.
        EXPECT_TRUE(m->add_object(door));
        door->set_reference_position({0, 1000, 0});
        // The door starts at 1000, so its height is the level less 1000: for a level of 19900 it
        // is 18900 high and its top is at 1000 + 18900 = 19900. The level has to be above 1000.
        door->set_reference_size({m->get_width(), level - 1000, 220});
        return door;
    }

    // Borrowed from the policy list that SetUp builds; not to be used once TearDown has freed it.
    const interior_info* r38 = nullptr;
    const interior_info* rundvik = nullptr;
};

// The parts are built outside any design and run, so the values checked come from the constructors
// together with the registered policy and default colour.
TEST_F(Rundvik38Line, NewPartsTakeTheLinePolicyAndTheirDefaults)
{
    Rundvik38_interior run(nullptr);
    Rundvik38_module module(nullptr);
    Rundvik38_corner_module corner(nullptr);
    EXPECT_EQ(run.class_id(), zel::qrv_rundvik38_interior);
    EXPECT_EQ(module.class_id(), zel::qrv_rundvik38_module);
    EXPECT_EQ(corner.class_id(), zel::qrv_rundvik38_corner_module);
    EXPECT_EQ(run.get_interior_info(), r38);
    EXPECT_EQ(module.get_interior_info(), r38);
    EXPECT_EQ(corner.get_interior_info(), r38);
    EXPECT_EQ(module.get_size(), vector3<int>(4620, 23490, 4740));
    EXPECT_EQ(corner.get_height(), 27800);
    EXPECT_EQ(module.get_color(), white);
    // The constructor's sizes go through the size hook, which asks for a recompute.
    EXPECT_TRUE(module.get_flag(zel::FLAG_RECALC_TOPSHELF_ADAPTION));
    EXPECT_EQ(module.get_inner_origin(0), vector3<int>(220, 0, 0)) << "the 22 mm side, not the 38 mm boards";
}

// ---- Which tops reach a module's top ----

TEST_F(Rundvik38Line, ADoorTopReachesTheTopFrom150BelowTo160Above)
{
    // With a module height of 20000 read in the state of the case, a plain top is reached from
    // 19840 - 150 = 19690 up to 20000, and an adapted one from 19850 up to 20160.
    struct top_case
    {
        bool adapted;
        int offset; // from h: the height, less 160 while the top is not adapted
        bool reaches;
    };
    // Each bound is tried at its last reaching value and one step beyond it, for a plain and for
    // an adapted top; both bounds are inclusive.
    const top_case cases[] = {
        {false, -150, true}, {false, -151, false}, {false, 160, true}, {false, 161, false},
        {true, -150, true},  {true, -151, false},  {true, 160, true},  {true, 161, false},
    };
    for (const top_case& c : cases) {
        Rundvik38_interior* run = run_of(1);
        zel::module* m = run->get_module(0);
        if (c.adapted) {
            m->set_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
        }
        // Read after the flag is set, because setting it can itself change the module's height.
        const int h = c.adapted ? m->get_height() : m->get_height() - 160;
        door_with_top(m, h + c.offset);
        // The recompute has to work in both directions: the adapted cases start with the flag set,
        // so a top out of reach must clear it, not merely leave it alone.
        run->recalc_topshelf_adaption();
        EXPECT_EQ(m->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF), c.reaches)
            << "adapted " << c.adapted << ", h " << (c.offset < 0 ? "" : "+") << c.offset;
        // Takes the run and its door out of the design before the next case; run and m are
        // dangling from here on.
        space->clear();
    }
}

TEST_F(Rundvik38Line, ADrawerTopReachesTheTopLikeADoor)
{
    Rundvik38_interior* run = run_of(2);
    zel::module* first = run->get_module(0);
    zel::module* second = run->get_module(1);
    // The tops of the whole run count for every module: a lower module is
    // not reached by the same drawer.
    int lower = 20000;
    // The call leaves the height it settled on in lower, so that set_height gets a value on the
    // line's raster and the assert after it can demand exactly that height.
    ASSERT_TRUE(r38->snap_module_position(20000, lower, 0, 20000, first, run));
    first->set_height(lower);
    ASSERT_EQ(first->get_height(), lower);
    auto* drawer = new zel::variable_size_drawer(nullptr);
    ASSERT_TRUE(second->add_object(drawer));
    drawer->set_size({4000, 2560, 4000});
    // Its top 100 below the top a plain module offers (its height less 160).
    drawer->set_position({0, second->get_height() - 160 - 100 - drawer->get_height(), 0});
    run->recalc_topshelf_adaption();
    EXPECT_TRUE(second->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF));
    EXPECT_FALSE(first->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF)) << "each module by its own height";
}

// ---- The height the adaption adds ----

TEST_F(Rundvik38Line, TheAdaptionAdds160AndRemovingItGivesTheHeightBack)
{
    // The module's own y must not enter the result: on the floor and raised by 100 alike the flag
    // gives 23490 + 160 = 23650, and removing it takes the same 160 off.
    for (const int y : {0, 100}) {
        Rundvik38_module m(nullptr);
        m.set_position({0, y, 0});
        m.set_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
        EXPECT_EQ(m.get_height(), 23650) << "y " << y;
        m.remove_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
        EXPECT_EQ(m.get_height(), 23490) << "y " << y << ": on and off again leaves the height as it was";
    }
}

TEST_F(Rundvik38Line, ARunOffTheHeightRasterKeepsItsModuleHeights)
{
    Rundvik38_interior* run = run_of(1);
    // The mark is on the run, not on the module, and has to be there first, since the height
    // changes at the moment the adaption flag is set.
    run->set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    zel::module* m = run->get_module(0);
    const int before = m->get_height();
    m->set_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
    EXPECT_EQ(m->get_height(), before);
}

TEST_F(Rundvik38Line, AnAdaptedTopCountsA22mmTopBoard)
{
    Rundvik38_module m(nullptr);
    const int t = r38->get_default_thickness(nullptr, nullptr);
    // If the line's default board were 220 as well, the two expectations below would be the same
    // and a change of top board would go unnoticed.
    ASSERT_NE(t, 220);
    // The limit of 100000 is far above the module, so the answer is set by the module itself: its
    // height less the board on top.
    EXPECT_EQ(m.get_max_height(100000), m.get_height() - t);
    m.set_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
    // Both terms have changed by now: the height is up by 160 to 23650, and 220 comes off it,
    // which gives 23430.
    EXPECT_EQ(m.get_max_height(100000), m.get_height() - 220);
    Rundvik38_corner_module corner(nullptr);
    // Here the corner carries the off-raster mark itself. The 22 mm board must count all the same,
    // as it depends on the adaption flag and not on the added height.
    corner.set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    corner.set_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
    EXPECT_EQ(corner.get_max_height(100000), corner.get_height() - 220);
}

// The run's check: a door that reaches the top adapts it and a later check
// after the door is gone takes the adaption back; the shelf under the top
// follows the top.
TEST_F(Rundvik38Line, TheRunsCheckAdaptsTheTopsItsDoorsReach)
{
    Rundvik38_interior* run = run_of(1);
    auto* m = dynamic_cast<Rundvik38_module*>(run->get_module(0));
    ASSERT_NE(m, nullptr);
    // A module on the line's module raster, well below the run's top, so
    // that the adapted top has room.
    int height = 20000;
    ASSERT_TRUE(r38->snap_module_position(20000, height, 0, 20000, m, run));
    m->set_height(height);
    ASSERT_EQ(m->get_height(), height);
    // Makes the shelves whose topmost one is followed below; they are built for the plain height,
    // before any adaption.
    m->rebuild_filling(25000, false, false);
    run->calc_env_dependencies();
    ASSERT_FALSE(m->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF));
    // The plain reference level is height - 160, so a top at height - 100 is 60 above it and
    // inside the range of -150 to +160.
    zel::turning_door* door = door_with_top(m, height - 100);
    // Adding and sizing the door leaves a request on the module; the run's calc_env_dependencies
    // then acts on it.
    ASSERT_TRUE(m->get_flag(zel::FLAG_RECALC_TOPSHELF_ADAPTION));
    run->calc_env_dependencies();
    EXPECT_TRUE(m->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF));
    EXPECT_EQ(m->get_height(), height + 160);
    const std::vector<zel::shelf*> shelves = zel::find_descendants<zel::shelf>(m);
    // The topmost shelf is found by its y. It was built under the old top, so it can be flush with
    // the new one only if the adaption moved it up by the same 160.
    const auto top = std::max_element(shelves.begin(), shelves.end(), [](const zel::shelf* a, const zel::shelf* b) {
        return a->get_position().y < b->get_position().y;
    });
    ASSERT_NE(top, shelves.end());
    EXPECT_EQ((*top)->get_position().y + (*top)->get_height(), m->get_height()) << "flush under the new top";
    ASSERT_TRUE(m->delete_child(door));
    run->calc_env_dependencies();
    EXPECT_FALSE(m->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF));
    EXPECT_EQ(m->get_height(), height);
}

TEST_F(Rundvik38Line, LosingTheOnlayingStyleRemovesTheDrawerBoxes)
{
    for (const bool corner : {false, true}) {
        // One branch is cast to the common base because the conditional operator can't find a
        // shared type for two pointers to different derived classes.
        std::unique_ptr<zel::walled_module> m(corner ? static_cast<zel::walled_module*>(new Rundvik38_corner_module(nullptr))
                                                     : new Rundvik38_module(nullptr));
        auto* box = new zel::drawer_box(nullptr);
        ASSERT_TRUE(m->add_child_object(box));
        m->set_flag("FLAG_ONLAYING_DRAWERS");
        // The box must survive the setting of the flag, so that its loss below can be put down to
        // the removal alone.
        EXPECT_EQ(zel::find_descendants<zel::drawer_box>(m.get()).size(), 1u) << corner;
        m->remove_flag("FLAG_ONLAYING_DRAWERS");
        EXPECT_TRUE(zel::find_descendants<zel::drawer_box>(m.get()).empty()) << corner;
    }
}

// ---- The line's filling ----

std::vector<int> construction_levels(const zel::module& m)
{
    std::vector<int> levels;
    // Looks at the module's direct children and takes shelf type 1 as a construction shelf. The
    // levels are sorted because the children need not be stored from bottom to top.
    for (const object* child : m.get_child_objects()) {
        if (const auto* s = dynamic_cast<const zel::shelf*>(child); s && s->get_shelf_type() == 1) {
            levels.push_back(s->get_position().y);
        }
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

TEST_F(Rundvik38Line, TheFillingPutsConstructionShelvesAtTheLinesLevels)
{
    struct filling_case
    {
        int height;
        std::vector<int> between;
    };
    // The levels are 3840 apart: 4540, 8380, 12220. At a height of 13000 the filling stops at
    // 8380; 86 more is enough for the shelf at 12220.
    const filling_case cases[] = {{13000, {4540, 8380}}, {13086, {4540, 8380, 12220}}};
    for (const filling_case& c : cases) {
        Rundvik38_module m(nullptr);
        m.set_height(c.height);
        m.rebuild_filling(25000, true, false);
        std::vector<int> expected = c.between;
        // The shelf under the top board is a construction shelf too, so its level joins the
        // expected ones: the module's maximum height under the limit given to rebuild_filling.
        expected.push_back(m.get_max_height(25000));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(construction_levels(m), expected) << c.height;
        int bottoms = 0;
        for (const object* child : m.get_child_objects()) {
            if (const auto* s = dynamic_cast<const zel::shelf*>(child); s && s->get_shelf_type() == 2) {
                ++bottoms;
                // Shelf type 2 is the bottom. It stands at the policy's base height, and the count
                // after the loop catches a missing or doubled one.
                EXPECT_EQ(s->get_position().y, r38->get_base_height());
            }
        }
        EXPECT_EQ(bottoms, 1) << c.height;
        EXPECT_TRUE(m.has_back_panel()) << c.height;
    }
}

TEST_F(Rundvik38Line, TheCornerFillingUsesTheLinesLevels)
{
    Rundvik38_corner_module corner(nullptr);
    corner.set_height(13086);
    const std::vector<int> levels = corner.get_corner_filling_levels(25000);
    // This list is not sorted, and comparing vectors depends on order: base height first, then the
    // top level, then the levels between from the bottom up.
    EXPECT_EQ(levels, (std::vector<int>{r38->get_base_height(), corner.get_max_height(25000), 4540, 8380, 12220}));
}

// ---- What the modules take ----

class halvo_deluxe_door : public zel::turning_door_halvo_deluxe
{
public:
    halvo_deluxe_door() : turning_door_halvo_deluxe(nullptr) {}
    object* do_clone() const override { return new halvo_deluxe_door(*this); }
};

// accept_object is only a question and takes nothing over, so the parts can live on the stack. The
// plain turning door is accepted, which shows that the Halvo Deluxe door is refused for its type
// and not for being a turning door.
TEST_F(Rundvik38Line, ModulesRefuseHalvoDeluxeDoorsAndShoeShelves)
{
    Rundvik38_module module(nullptr);
    Rundvik38_corner_module corner(nullptr);
    catalogue_doubles::turning_door_double door;
    halvo_deluxe_door halvo;
    zel::shoe_shelf shoe(nullptr);
    zel::variable_size_drawer drawer(nullptr);
    zel::side_light_set lights(nullptr);
    EXPECT_TRUE(module.accept_object(&door));
    EXPECT_FALSE(module.accept_object(&halvo));
    EXPECT_FALSE(module.accept_object(&shoe));
    EXPECT_TRUE(module.accept_object(&drawer));
    EXPECT_TRUE(corner.accept_object(&lights));
    EXPECT_FALSE(corner.accept_object(&door)) << "the corner rule takes no turning doors";
}

// ---- Corner join ----

TEST_F(Rundvik38Line, TheCornerTakesThePolicyOfTheFirstRun)
{
    Rundvik38_interior* a = run_of(2);
    Rundvik38_interior* b = run_of(2);
    // The first run now has another policy than the second, so the corner's policy tells which of
    // the two it was taken from.
    a->set_interior_info(rundvik);
    b->set_rotation(-90.0);
    b->set_position(vector3<int>(a->get_width(), 0, 0));
    // The join is triggered from the first run alone, yet both runs must end up pointing at the
    // same corner module.
    a->on_modules_changed();
    auto* corner = dynamic_cast<Rundvik38_corner_module*>(a->get_right_corner());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner, b->get_left_corner());
    EXPECT_EQ(corner->get_interior_info(), rundvik);
}

// ---- The conflict rules of the three lines' runs ----

// A run placed at a right angle against the left end of another: runs of
// one line meet there (they are joined at a corner), runs of two lines clash.
TEST_F(Rundvik38Line, RunsOfOneLineMeetAtACornerAndRunsOfTwoLinesClash)
{
    // Built again because the list from SetUp has no Quellin policy, which the Quellin runs need
    // at construction. The pointers looked up in SetUp are not used in this test.
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                             make_interior_policy<rundvik38_info>, make_interior_policy<quellin_info>});
    using maker = std::function<zel::walled_interior*()>;
    const std::vector<std::pair<std::string, maker>> lines = {
        {"Rundvik", [] { return new zel::Rundvik_interior(nullptr); }},
        {"Rundvik 38", [] { return new Rundvik38_interior(nullptr); }},
        {"Quellin", [] { return new zel::Quellin_interior(nullptr); }},
    };
    // Goes through all nine ordered pairs, so that each line is tried both as the standing run and
    // as the placed one.
    for (const auto& [visited_name, make_visited] : lines) {
        for (const auto& [placed_name, make_placed] : lines) {
            zel::walled_interior* visited = add(make_visited());
            visited->set_size({10000, 20000, 6000});
            zel::walled_interior* placed = add(make_placed());
            placed->set_rotation(90);
            placed->set_position({0, 0, 3000});
            placed->set_size({8000, 20000, 5000});
            const auto [judged, conflict] = interior_test_support::conflict_verdict(*placed, *visited);
            // Checked on its own, because a conflict value of false would say nothing if no
            // verdict had been reached.
            EXPECT_TRUE(judged) << placed_name << " at " << visited_name;
            EXPECT_EQ(conflict, visited_name != placed_name) << placed_name << " at " << visited_name;
            space->clear();
        }
    }
}

// ---- Reading and writing ----

class Rundvik38Design : public Rundvik38Line
{
public:
    void SetUp() override
    {
        Rundvik38Line::SetUp();
        // Reading a design makes its objects by class through this factory, so the classes must be
        // registered before read_text is called.
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        // Registered last and taken out first, while the policies still exist.
        unregister_all_classes();
        Rundvik38Line::TearDown();
    }
};

TEST_F(Rundvik38Design, AnAdaptedRunReadsBackWithItsHeightsAndMarks)
{
    Rundvik38_interior* run = run_of(2);
    zel::module* adapted = run->get_module(1);
    adapted->set_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF);
    // Taken after the flag is set, so it is the height of the adapted module. If reading went
    // through the step that adds 160, the copy would come out higher than this.
    const int height = adapted->get_height();
    const std::string id = run->get_id();
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<Rundvik38_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_interior_info(), r38);
    ASSERT_EQ(copy->get_module_count(), 2);
    for (zel::module* m : copy->get_modules()) {
        EXPECT_NE(dynamic_cast<Rundvik38_module*>(m), nullptr);
    }
    EXPECT_TRUE(copy->get_module(1)->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF));
    EXPECT_EQ(copy->get_module(1)->get_height(), height) << "reading the mark adds no height";
    EXPECT_FALSE(copy->get_module(0)->get_flag(zel::FLAG_ADAPT_TO_22MM_TOPSHELF));
}

TEST_F(Rundvik38Design, ARunOfAnUnknownLineKeepsTheRundvik38PolicyAndIsLogged)
{
    Rundvik38_interior* run = run_of(2);
    const std::string id = run->get_id();
    std::string text = text_of(*space);
    // The brackets limit the match to a whole written value. The 11 characters replaced are the
    // length of the search text, and since the new text doesn't contain it, searching on from the
    // same place comes to an end.
    for (std::size_t at = text.find(">rundvik38<"); at != std::string::npos; at = text.find(">rundvik38<", at)) {
        text.replace(at, 11, ">nowhere<");
    }
    // Has to be in place before the text is read, as the unknown name is logged during reading.
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<Rundvik38_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.contains("nowhere"));
    // The name that can't be resolved leaves the policy that the constructor set, for the run and,
    // below, for its modules.
    EXPECT_EQ(copy->get_interior_info(), r38);
    ASSERT_EQ(copy->get_module_count(), 2);
    for (zel::module* m : copy->get_modules()) {
        EXPECT_EQ(m->get_interior_info(), r38);
    }
}

} // namespace
