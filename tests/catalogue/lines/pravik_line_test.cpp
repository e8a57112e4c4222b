// The Pravik 19 mm line: its run, module and corner module on the line
// scheme, what they take, and the separations of a module's compartments:
// where a new one lands, how the module spreads them, when they go, and how
// the shelf lights follow; a design of a Pravik run read back.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::interior_new_19mm_module;
using zel::interior_new_19mm_separation;
using zel::object;
using zel::shelf;

// Fixture for a Pravik module with its shelves and separations. A test makes a module, puts two
// full-width shelves in it to form a compartment, and sends separations through place_on, which
// follows the steps of interactive placing. separation_xs then tells where the module has spread
// them. The later fixtures build on this one, so its policy pointer and helpers are shared by the
// drawer, sub-module and design tests.
class PravikLine : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<interiornew19mm_info>});
        // The lookup works only once the policies are built, and the pointer is good until they
        // are freed. A derived fixture that builds another set has to look it up again.
        pravik = find_interior_info("qrvpravik19");
        ASSERT_NE(pravik, nullptr);
        zel::add_default_color("DEFAULT_INTERIOR_PRAVIK_19MM", white);
    }
    void TearDown() override
    {
        // The base teardown comes first because parts keep a pointer to their interior_info, which
        // the next call frees.
        interior_test::TearDown();
        free_interior_policies();
    }

    // A module of the given inner width in the design.
    interior_new_19mm_module* module_of(int inner_width = 8000, int depth = 4740)
    {
        auto* m = add(new interior_new_19mm_module(nullptr));
        m->set_size({inner_width, 23490, depth});
        return m;
    }

    // A shelf of the module at height y: full inner width from x 0 unless told.
    shelf* shelf_at(zel::walled_module* m, int y, int x = 0, int width = -1)
    {
        auto* s = new shelf(nullptr);
        m->add_object(s);
        s->set_position({x, y, 0});
        // A shelf is 190 thick, so the compartment above one at y 5000 starts at 5190. A negative
        // width stands for the full inner width, which a compartment needs to take separations.
        s->set_size({width < 0 ? m->get_internal_width() : width, 190, m->get_depth()});
        return s;
    }

    // A separation placed as the add-object tool places it over the compartment above the shelf.
    interior_new_19mm_separation* place_on(interior_new_19mm_module* m, const shelf& lower, bool* refused = nullptr)
    {
        auto* s = new interior_new_19mm_separation(nullptr);
        // The point lies 500 above the shelf's upper face, inside the compartment. Its x and y are
        // a first guess: adapt_placing_position replaces them with the place for the next
        // separation.
        vector3<int> p(100, lower.get_position().y + lower.get_height() + 500, 0);
        const bool ok = s->adapt_placing_position(s, p, m);
        if (refused) {
            *refused = !ok;
        }
        if (!ok) {
            // Not yet in the module here, so it is deleted directly. Once add_object has run, the
            // module has to remove it, as the second way out does.
            delete s;
            return nullptr;
        }
        m->add_object(s);
        s->set_position(p);
        vector3<int> size = s->get_size();
        // The size is asked for when the separation is already a child at its final position. It
        // can still be refused here, when the compartment's height does not suit its depth.
        if (!s->adapt_placing_size(s, size, m)) {
            if (refused) {
                *refused = true;
            }
            m->delete_child(s);
            return nullptr;
        }
        s->place(p, size);
        return s;
    }

    std::vector<int> separation_xs(const zel::object* m) const
    {
        std::vector<int> xs;
        // Leaves out separations that are marked for delete but still present, so the count is
        // that of the ones that will stay. The order is that of collect_separations.
        for (const interior_new_19mm_separation* s : zel::collect_separations(m)) {
            if (!s->is_marked_for_delete()) {
                xs.push_back(s->get_position().x);
            }
        }
        return xs;
    }

    const interior_info* pravik = nullptr;
};

TEST_F(PravikLine, NewPartsTakeThePravikPolicyAndTheSchemesDefaults)
{
    zel::interior_new_19mm run(nullptr);
    interior_new_19mm_module module(nullptr);
    zel::interior_new_19mm_corner_module corner(nullptr);
    EXPECT_EQ(run.class_id(), zel::qrv_interior_new_19mm);
    EXPECT_EQ(module.class_id(), zel::qrv_interior_new_19mm_module);
    EXPECT_EQ(corner.class_id(), zel::qrv_interior_new_19mm_corner_module);
    EXPECT_EQ(run.get_interior_info(), pravik);
    EXPECT_EQ(module.get_interior_info(), pravik);
    EXPECT_EQ(corner.get_interior_info(), pravik);
    EXPECT_EQ(module.get_color(), white);
    EXPECT_EQ(module.get_size(), vector3<int>(4620, 23490, 4740));
    EXPECT_EQ(module.get_inner_origin(0), vector3<int>(190, 0, 0));
    EXPECT_EQ(corner.get_height(), 27800);
    EXPECT_EQ(corner.get_corner_side_width(), 190);
    // The drawer is created but not added to the module, so the test owns it. Its type has to be
    // the Pravik one, as the module refuses the other variable drawers.
    std::unique_ptr<zel::variable_size_drawer> drawer(module.create_variable_size_drawer());
    EXPECT_NE(dynamic_cast<zel::interior_new_19mm_variable_size_drawer*>(drawer.get()), nullptr);
}

class sub_module_v2_19mm : public zel::drawer_sub_module_v2
{
public:
    sub_module_v2_19mm() : drawer_sub_module_v2(nullptr) {}
    object* do_clone() const override { return new sub_module_v2_19mm(*this); }
    std::string class_id() const override { return zel::qrv_drawer_sub_module_v2_19mm; }
};

TEST_F(PravikLine, TheModuleAndCornerTakeThePravikParts)
{
    struct row
    {
        const char* name;
        std::function<object*()> make;
        bool module_takes;
        int corner_takes; // -1: the corner framework's rule
    };
    // Each door differs from the accepted one in a single trait, the aluminium frame or the
    // variant, so a failing row names the rule that broke.
    auto door = [](bool alu, int variant) {
        auto* d = new catalogue_doubles::turning_door_double;
        d->set_has_alu_frame(alu);
        d->set_door_variant(variant);
        return d;
    };
    const row rows[] = {
        {"plain turning door", [&] { return door(false, 0); }, true, 1},
        {"aluminium-framed door", [&] { return door(true, 0); }, false, 0},
        {"door variant 1", [&] { return door(false, 1); }, false, 0},
        {"glass shelf", [] { return new zel::glass_shelf(nullptr); }, true, -1},
        {"steel shelf", [] { return new zel::steel_shelf(nullptr); }, false, -1},
        {"glass inset", [] { return new zel::glass_inset(nullptr); }, false, -1},
        {"Pravik drawer", [] { return new zel::interior_new_19mm_variable_size_drawer(nullptr); }, true, 1},
        {"Vardun drawer", [] { return new zel::interior_19mm_variable_size_drawer(nullptr); }, false, 0},
        {"plain variable drawer", [] { return new zel::variable_size_drawer(nullptr); }, false, 0},
        {"Pravik separation", [] { return new interior_new_19mm_separation(nullptr); }, true, -1},
        {"general separation", [] { return new zel::separation(nullptr); }, false, -1},
        {"drawer sub-module", [] { return new zel::drawer_sub_module(nullptr); }, true, -1},
        {"drawer sub-module v2", [] { return new zel::drawer_sub_module_v2(nullptr); }, false, -1},
        {"19 mm drawer sub-module", [] { return new sub_module_v2_19mm; }, true, -1},
        {"side light set", [] { return new zel::side_light_set(nullptr); }, false, 0},
        {"newer shoe rack", [] { return new zel::shoe_rack_new(nullptr); }, true, -1},
        {"older shoe rack", [] { return new zel::shoe_rack(nullptr); }, false, -1},
        {"section box", [] { return new zel::section_box(nullptr); }, true, -1},
    };
    interior_new_19mm_module module(nullptr);
    zel::interior_new_19mm_corner_module corner(nullptr);
    for (const row& r : rows) {
        // A fresh object for each row, offered but not added, so no earlier part can influence the
        // answer and it is deleted at the end of the row.
        std::unique_ptr<object> o(r.make());
        EXPECT_EQ(module.accept_object(o.get()), r.module_takes) << r.name;
        // The qualified call skips the override and asks the base class itself. For the -1 rows
        // the test thus says that the Pravik corner adds no rule of its own, whatever the base
        // answers.
        const bool corner_expected =
            r.corner_takes < 0 ? corner.zel::corner_module::accept_object(o.get()) : r.corner_takes == 1;
        EXPECT_EQ(corner.accept_object(o.get()), corner_expected) << r.name;
    }
}

// ---- Separations ----

TEST_F(PravikLine, TheFirstSeparationLandsAtTheHalfAndTheSecondAtTheThird)
{
    interior_new_19mm_module* m = module_of();
    ASSERT_EQ(m->get_internal_width(), 8000);
    shelf* lower = shelf_at(m, 5000);
    shelf_at(m, 5000 + 190 + 4000);
    // The probe is asked for its place and deleted without entering the module, so it does not
    // count as a separation for the ones that follow.
    auto* probe = new interior_new_19mm_separation(nullptr);
    vector3<int> p(100, 6000, 0);
    ASSERT_TRUE(probe->adapt_placing_position(probe, p, m));
    // The separation is 190 thick, so its left edge lies 95 left of the half: 8000 / 2 - 95 =
    // 3905. to_mm then brings this to whole millimetres, 3910.
    EXPECT_EQ(p.x, to_mm(3905));
    EXPECT_EQ(p.x, 3910);
    EXPECT_EQ(p.y, 5190) << "on the lower shelf";
    delete probe;
    ASSERT_NE(place_on(m, *lower), nullptr);
    auto* second = new interior_new_19mm_separation(nullptr);
    p = {100, 6000, 0};
    ASSERT_TRUE(second->adapt_placing_position(second, p, m));
    // With one separation present the next is offered the first third: 8000 / 3 is 2666, less 95
    // is 2571, and rounded that is 2570.
    EXPECT_EQ(p.x, to_mm(8000 / 3 - 95));
    EXPECT_EQ(p.x, 2570);
    delete second;
    ASSERT_NE(place_on(m, *lower), nullptr);
    // Placing the second also moves the first away from the half. The edges are 2571 and 5238
    // before rounding, so 2570 and 5240.
    EXPECT_EQ(separation_xs(m), (std::vector<int>{to_mm(2666 - 95), to_mm(5333 - 95)}))
        << "both spread to the thirds";
    for (const interior_new_19mm_separation* s : zel::collect_separations(m)) {
        EXPECT_EQ(s->get_size(), vector3<int>(190, 4000, m->get_depth()));
    }
    bool refused = false;
    EXPECT_EQ(place_on(m, *lower, &refused), nullptr);
    EXPECT_TRUE(refused) << "a third is refused";
}

TEST_F(PravikLine, AThirdSeparationThatArrivesOtherwiseIsRemovedByTheLayout)
{
    interior_new_19mm_module* m = module_of();
    shelf* lower = shelf_at(m, 5000);
    shelf_at(m, 9190);
    place_on(m, *lower);
    place_on(m, *lower);
    auto* third = new interior_new_19mm_separation(nullptr);
    // Added directly, without the placing call that would refuse a third, much as a part might
    // arrive by another way. The layout itself has to hold the limit of two.
    m->add_object(third);
    third->set_position({100, 5190, 0});
    third->set_size({190, 4000, 4740});
    m->redistribute_separations(lower);
    EXPECT_EQ(separation_xs(m).size(), 2u);
}

TEST_F(PravikLine, ACompartmentThatDoesNotQualifyLosesItsSeparations)
{
    struct case_
    {
        const char* name;
        int inner_width;
        int upper_x, upper_width_less, upper_z, clear;
        bool kept;
    };
    // Each row changes one value of a compartment that qualifies. The limits belong to the allowed
    // range: 4930 clear height and 4500 inner width still pass, while 4931 and 4499 do not.
    const case_ cases[] = {
        {"qualifies", 8000, 0, 0, 0, 4000, true},
        {"clear height 4930", 8000, 0, 0, 0, 4930, true},
        {"clear height 4931", 8000, 0, 0, 0, 4931, false},
        {"inner width 4499", 4499, 0, 0, 0, 4000, false},
        {"inner width 4500", 4500, 0, 0, 0, 4000, true},
        {"upper shelf not full width", 8000, 0, 100, 0, 4000, false},
        {"shelves at different z", 8000, 0, 0, 50, 4000, false},
    };
    for (const case_& c : cases) {
        interior_new_19mm_module* m = module_of(c.inner_width);
        shelf* lower = shelf_at(m, 5000);
        shelf* upper = shelf_at(m, 5190 + 4000);
        auto* s = new interior_new_19mm_separation(nullptr);
        m->add_object(s);
        s->set_position({1000, 5190, 0});
        s->set_size({190, 4000, 4740});
        // The upper shelf gets the row's geometry only now, with the separation already in place.
        // The call below thus judges a compartment that has changed under an existing separation,
        // not a new placing.
        upper->set_position({c.upper_x, 5190 + c.clear, c.upper_z});
        upper->set_size({m->get_internal_width() - c.upper_width_less, 190, upper->get_depth()});
        m->redistribute_separations(lower);
        EXPECT_EQ(separation_xs(m).size(), c.kept ? 1u : 0u) << c.name;
        if (c.kept) {
            // The separation was made 4000 high. In the 4930 row it has to grow with the
            // compartment, so the layout sets the height as well as x.
            EXPECT_EQ(zel::collect_separations(m).front()->get_height(), c.clear) << c.name;
        }
        space->clear();
    }
}

TEST_F(PravikLine, DeletingOneOfTwoSeparationsRecentresTheOther)
{
    interior_new_19mm_module* m = module_of();
    shelf* lower = shelf_at(m, 5000);
    shelf_at(m, 9190);
    interior_new_19mm_separation* first = place_on(m, *lower);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(place_on(m, *lower), nullptr);
    // No layout call follows: deleting through the module is enough to bring the remaining
    // separation back to the half, at 3910.
    ASSERT_TRUE(m->delete_child(first));
    EXPECT_EQ(separation_xs(m), (std::vector<int>{to_mm(4000 - 95)}));
}

TEST_F(PravikLine, AResizeSpreadsTheSeparationsOverTheNewWidth)
{
    interior_new_19mm_module* m = module_of();
    shelf* lower = shelf_at(m, 5000);
    shelf* upper = shelf_at(m, 9190);
    ASSERT_NE(place_on(m, *lower), nullptr);
    ASSERT_NE(place_on(m, *lower), nullptr);
    m->set_size({9000, 23490, 4740});
    ASSERT_EQ(lower->get_width(), m->get_internal_width());
    ASSERT_EQ(upper->get_width(), m->get_internal_width());
    const int w = m->get_internal_width();
    // The factor 2 is applied before the division so that rounding down happens once: for 8000,
    // 8000 * 2 / 3 is 5333, whereas 8000 / 3 * 2 would give 5332.
    EXPECT_EQ(separation_xs(m), (std::vector<int>{to_mm(w / 3 - 95), to_mm(w * 2 / 3 - 95)}));
    // The resize may set the shelves onto the raster again: the separations follow them.
    const int clear = upper->get_position().y - lower->get_position().y - lower->get_height();
    for (const interior_new_19mm_separation* s : zel::collect_separations(m)) {
        EXPECT_EQ(s->get_position().y, lower->get_position().y + lower->get_height());
        EXPECT_EQ(s->get_height(), clear) << "the clear height between the shelves";
    }
}

TEST_F(PravikLine, TheMinimumSeparationHeightFollowsItsDepth)
{
    struct case_
    {
        int depth, clear;
        bool fits;
    };
    // At a depth of 4500 the clear height may run from 2370 to 4930; at 4499, one less, the
    // minimum jumps to 4290. The pairs stand on both sides of each limit.
    for (const case_ c : {case_{4500, 2370, true}, case_{4500, 2369, false}, case_{4499, 4290, true},
                          case_{4499, 4289, false}, case_{4500, 4930, true}, case_{4500, 4931, false}}) {
        interior_new_19mm_module* m = module_of(8000, c.depth);
        shelf* lower = shelf_at(m, 5000);
        // The rule goes by depth, so the test stops if the shelf did not take the module's depth,
        // as the limits would then be checked for another case.
        ASSERT_EQ(lower->get_depth(), c.depth);
        shelf_at(m, 5190 + c.clear);
        auto* s = new interior_new_19mm_separation(nullptr);
        m->add_object(s);
        s->set_position({3910, 5190, 0});
        // The size starts as the separation's default; the call fills in the depth of the
        // compartment even in the cases it refuses.
        vector3<int> size = s->get_size();
        EXPECT_EQ(s->adapt_placing_size(s, size, m), c.fits) << c.depth << " " << c.clear;
        EXPECT_EQ(size.z, c.depth);
        space->clear();
    }
}

TEST_F(PravikLine, TheShelfLightBetweenTwoCompartmentsFollowsTheirSeparations)
{
    struct case_
    {
        const char* name;
        int below, above;
        bool removed;
        int lights;
    };
    // A light under the middle shelf is divided by the separations below: two make three fields
    // and three lights, one makes two. It stays when the compartment above has as many separations
    // or none, and goes when both have some but in different numbers.
    for (const case_ c : {case_{"one below, two above", 1, 2, true, 0}, case_{"two below, none above", 2, 0, false, 3},
                          case_{"one below, one above", 1, 1, false, 2}}) {
        interior_new_19mm_module* m = module_of();
        shelf* bottom = shelf_at(m, 1000);
        shelf* middle = shelf_at(m, 5190);
        // The three shelves form two compartments of equal clear height: 1190 to 5190 and 5380 to
        // 9380, 4000 each, so both accept separations.
        shelf_at(m, 9380);
        auto* light = new zel::shelf_light(nullptr);
        middle->add_object(light);
        for (int i = 0; i < c.below; ++i) {
            place_on(m, *bottom);
        }
        for (int i = 0; i < c.above; ++i) {
            place_on(m, *middle);
        }
        // The light is brought up to date by the separations' own evaluation, so each one is
        // evaluated after all are in place.
        for (interior_new_19mm_separation* s : zel::collect_separations(m)) {
            s->calc_env_dependencies();
        }
        EXPECT_EQ(light->is_marked_for_delete(), c.removed) << c.name;
        if (!c.removed) {
            EXPECT_EQ(light->get_num_lights(), c.lights) << c.name;
        }
        space->clear();
    }
}

TEST_F(PravikLine, ASeparationWithoutItsShelvesMarksItselfForDeletion)
{
    interior_new_19mm_module* m = module_of();
    shelf* lower = shelf_at(m, 5000);
    shelf* upper = shelf_at(m, 9190);
    interior_new_19mm_separation* s = place_on(m, *lower);
    ASSERT_NE(s, nullptr);
    // Evaluated once with both shelves present, to show that the mark below comes from the missing
    // shelf and not from the evaluation as such.
    s->calc_env_dependencies();
    ASSERT_FALSE(s->is_marked_for_delete());
    m->delete_child(upper);
    s->calc_env_dependencies();
    // The separation is marked and not deleted on the spot, so the pointer can still be read here.
    EXPECT_TRUE(s->is_marked_for_delete());
}

// ---- Construction panel sets ----

class PravikPanels : public PravikLine
{
public:
    // A Pravik drawer of the module at (x, y), w wide and h high.
    zel::interior_new_19mm_variable_size_drawer* drawer_at(zel::walled_module* m, int x, int y, int w, int h)
    {
        auto* d = new zel::interior_new_19mm_variable_size_drawer(nullptr);
        m->add_object(d);
        d->set_front_height(h);
        d->set_position({x, y, 0});
        // The depth of 4000 is the drawer's own and does not set that of a panel set, which comes
        // from the module.
        d->set_size({w, h, 4000});
        // Keeps the drawer out of the bottom-of-set rule in these tests.
        d->set_flag("FLAG_PLACING");
        return d;
    }
    // Looks at direct children and, unlike separation_xs, does not leave out sets marked for
    // delete. An empty result therefore means that the sets are really gone.
    static std::vector<zel::interior_new_19mm_drawer_construction_panel*> sets_of(const object* m)
    {
        std::vector<zel::interior_new_19mm_drawer_construction_panel*> sets;
        for (object* child : m->get_child_objects()) {
            if (auto* set = dynamic_cast<zel::interior_new_19mm_drawer_construction_panel*>(child)) {
                sets.push_back(set);
            }
        }
        return sets;
    }
};

TEST_F(PravikPanels, DrawersAtMost100ApartShareOneSet)
{
    // The gap is measured from the top of the lower drawer to the bottom of the upper one. 100
    // still joins them, 101 separates them.
    for (const auto& [gap, expected] : {std::pair{100, 1u}, {101, 2u}}) {
        interior_new_19mm_module* m = module_of();
        drawer_at(m, 0, 1000, 4000, 1880);
        drawer_at(m, 0, 1000 + 1880 + gap, 4000, 1880);
        m->update_construction_panels();
        const auto sets = sets_of(m);
        ASSERT_EQ(sets.size(), expected) << gap;
        if (expected == 1u) {
            EXPECT_EQ(sets[0]->get_position(), vector3<int>(0, 1000, 0));
            // The set spans both drawers and the gap: 2 * 1880 + 100 = 3860. Its depth is the
            // module's less 500, so 4240; the left panel is another 250 shallower at 3990, and the
            // right one starts 120 before the right end, at 3880.
            EXPECT_EQ(sets[0]->get_size(), vector3<int>(4000, 2 * 1880 + gap, m->get_depth() - 500));
            EXPECT_EQ(sets[0]->get_left_panel().get_size().z, m->get_depth() - 500 - 250);
            EXPECT_EQ(sets[0]->get_right_panel().get_position().x, 4000 - 120);
        }
        space->clear();
    }
}

TEST_F(PravikPanels, ADrawerStartingAtTheStacksRightEndStartsANewStack)
{
    interior_new_19mm_module* m = module_of();
    drawer_at(m, 0, 1000, 4000, 1880);
    // It starts exactly where the first one ends, both in x (4000) and in height (2880). Touching
    // edges do not count as overlapping, so the missing gap in height does not join them.
    drawer_at(m, 4000, 1000 + 1880, 4000, 1880);
    m->update_construction_panels();
    EXPECT_EQ(sets_of(m).size(), 2u);
}

// Pairwise "ends left of, else lower" orders these three in a cycle:
// a before b by x, b before c and c before a by height.
TEST_F(PravikPanels, ThreeDrawersThatThePairwiseRuleOrdersInACycleSortByColumnAndHeight)
{
    interior_new_19mm_module* m = module_of();
    auto* a = drawer_at(m, 0, 5000, 4000, 1880);
    auto* b = drawer_at(m, 4000, 0, 4000, 1880);
    // The drawer c spans 3000 to 5000 and overlaps both a and b, which only touch each other at
    // 4000. That chain makes one column, in which height alone decides: b at 0, c at 3000, a at
    // 5000.
    auto* c = drawer_at(m, 3000, 3000, 2000, 1880);
    const std::vector<const zel::sized_object*> objects{a, b, c};
    EXPECT_EQ(zel::drawer_stack_order(objects), (std::vector<std::size_t>{1, 2, 0}))
        << "one column (their widths overlap in a chain), bottom to top";
    // Repeated so that an order that changed from call to call would show up as a wrong number of
    // sets. The gaps are 1120 between b and c, and 120 between c and a.
    for (int round = 0; round < 3; ++round) {
        m->update_construction_panels();
    }
    EXPECT_EQ(sets_of(m).size(), 3u) << "each gap is more than 100";
}

TEST_F(PravikPanels, SetsAreReusedAndTheRestRemoved)
{
    interior_new_19mm_module* m = module_of();
    auto* d = drawer_at(m, 0, 1000, 4000, 1880);
    m->update_construction_panels();
    ASSERT_EQ(sets_of(m).size(), 1u);
    // The id is copied out, as it is what tells a reused set from a new one made at the same
    // place.
    const std::string id = sets_of(m)[0]->get_id();
    // The drawer moves from 1000 to 1500, so its new range, 1500 to 3380, still overlaps the old
    // set's 1000 to 2880. That overlap is what lets the set be used again.
    d->set_position({0, 1500, 0});
    m->update_construction_panels();
    ASSERT_EQ(sets_of(m).size(), 1u);
    EXPECT_EQ(sets_of(m)[0]->get_id(), id) << "the overlapping set is moved, not made again";
    EXPECT_EQ(sets_of(m)[0]->get_position().y, 1500);
    ASSERT_TRUE(m->delete_child(d));
    m->update_construction_panels();
    EXPECT_TRUE(sets_of(m).empty()) << "no drawer, no set";
}

// An internal side of the module, found by its type id.
class internal_side : public catalogue_doubles::module_internal_side_double
{
public:
    std::string class_id() const override { return zel::qrv_module_internal_side; }
};

// A set takes the colour of the nearest internal side left of its middle
// that spans it, else the colour of the module's left side.
TEST_F(PravikPanels, ASetTakesTheColourOfTheInternalSideOnItsLeftElseOfTheModulesSide)
{
    // The three colours join the line's group first, so that the sides may take them. The test
    // asserts the colours on two of the sides before relying on them.
    for (const auto& c : {white, oak, alu}) {
        test_colours::in_groups(c, {"INTERIOR_NEW_19MM_ALL"});
    }
    auto* run = add(new zel::interior_new_19mm(nullptr));
    run->set_size({0, 23490, 6000});
    // The module is made by a run here, because it needs a left side, and the fallback colour is
    // read from that side.
    auto* m = dynamic_cast<interior_new_19mm_module*>(run->add_module());
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->get_left_side(), nullptr);
    m->set_size({12000, 23490, 4740});
    m->get_left_side()->set_color(white);
    ASSERT_EQ(m->get_left_side()->get_color(), white);
    auto* side = new internal_side;
    ASSERT_TRUE(m->add_child_object(side));
    side->set_position({4000, 0, 0});
    side->set_size({190, 20000, 4740});
    side->set_color(oak);
    ASSERT_EQ(side->get_color(), oak);
    // A short internal side high up spans no set below it.
    auto* high = new internal_side;
    ASSERT_TRUE(m->add_child_object(high));
    // This side is nearer to the third drawer than the one at 4000, but it covers 15000 to 20000
    // while the drawers stand between 1000 and 2880. Choosing by distance alone would give its
    // colour.
    high->set_position({8000, 15000, 0});
    high->set_size({190, 5000, 4740});
    high->set_color(alu);
    drawer_at(m, 0, 1000, 4000, 1880);
    drawer_at(m, 4190, 1000, 3810, 1880);
    drawer_at(m, 8190, 1000, 3810, 1880);
    m->update_construction_panels();
    std::vector<std::pair<int, refcount_ptr<zel::object_color>>> colours;
    for (const auto* set : sets_of(m)) {
        colours.emplace_back(set->get_position().x, set->get_color());
    }
    // The order of the sets among the module's children is not part of the rule, so they are
    // sorted by x to pair them with the drawers from left to right.
    std::sort(colours.begin(), colours.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    ASSERT_EQ(colours.size(), 3u);
    // Compares ids in place of pointers, so that a failure prints a colour's name, and turns a set
    // without colour into text rather than reading through null.
    const auto id = [](const refcount_ptr<zel::object_color>& c) { return c ? c->get_id() : std::string("none"); };
    EXPECT_EQ(id(colours[0].second), "WHITE") << "no internal side on its left: the module's side";
    EXPECT_EQ(id(colours[1].second), "OAK") << "the internal side on its left";
    EXPECT_EQ(id(colours[2].second), "OAK") << "the side high up does not span it";
}

TEST_F(PravikPanels, TheOrderTextGivesHalfUnitsAndTheModulesDepth)
{
    struct case_
    {
        int height;
        const char* text;
    };
    // One half unit is 960, counted whole: 7000 / 960 gives 7, so H3.5, and 3840 / 960 gives 4, so
    // H2 without a decimal. The depth in the text is the module's 4740 in centimetres with the
    // point left out, not the set's 4240.
    for (const case_ c : {case_{7000, "ODN_CONSTRUCTION_PANEL_SET - H3.5, D:474"},
                          case_{3840, "ODN_CONSTRUCTION_PANEL_SET - H2, D:474"}}) {
        interior_new_19mm_module* m = module_of(8000, 4740);
        auto* set = new zel::interior_new_19mm_drawer_construction_panel(nullptr);
        m->add_object(set);
        set->set_size({4000, c.height, 4240});
        EXPECT_EQ(set->get_display_name(), c.text);
        EXPECT_EQ(set->get_qtx_group_code(), "I910");
        space->clear();
    }
}

// The design's environment pass creates sets and construction shelves and
// deletes sets; it walks its own list of ids, and a second pass finds
// nothing left to change.
TEST_F(PravikPanels, ASecondEnvironmentPassChangesNothing)
{
    register_all_classes(zel::get_object_factory());
    // The module gets one of each kind of part that the pass works on: a compartment with a
    // separation, single drawers, and a set without a drawer.
    interior_new_19mm_module* m = module_of();
    shelf* lower = shelf_at(m, 12000);
    shelf_at(m, 16190);
    place_on(m, *lower);
    for (const int y : {1000, 3000, 5000}) {
        auto* d = drawer_at(m, 0, y, 4000, 1880);
        // Without the flag the rule for the bottom drawer of a set applies, as it would to a
        // drawer whose placing is done.
        d->remove_flag("FLAG_PLACING");
    }
    // A set no stack uses any more.
    auto* stale = new zel::interior_new_19mm_drawer_construction_panel(nullptr);
    m->add_object(stale);
    stale->set_position({5000, 100, 0});
    stale->set_size({2000, 1000, 4240});
    space->calc_env_dependencies();
    // The whole design is compared as text, so any part moved, added or removed by the second pass
    // shows, not just the sets counted here.
    const std::string once = text_of(*space);
    // The lowest drawer stands 250 higher on its shelf with a front 250 lower: no two are within 100.
    EXPECT_EQ(sets_of(m).size(), 3u);
    space->calc_env_dependencies();
    EXPECT_EQ(text_of(*space), once);
    // The factory outlives the test, so the classes registered at the start are taken out again.
    unregister_all_classes();
}

// ---- The 19 mm drawer sub-module ----

class PravikSubModule : public PravikPanels
{
public:
    // A sub-module of the height in a Pravik module, with the module's policy.
    zel::drawer_sub_module_v2_19mm* sub_module_of(int height)
    {
        interior_new_19mm_module* m = module_of();
        auto* sub = new zel::drawer_sub_module_v2_19mm(nullptr);
        m->add_object(sub);
        // The sub-module gets the line's policy by hand, after it was added and before it is sized
        // or filled, since the drawers' heights and the side thickness in these tests are that
        // policy's.
        sub->set_interior_info(pravik);
        sub->set_size({4620, height, 4740});
        return sub;
    }
    static std::vector<zel::interior_new_19mm_variable_size_drawer*> drawers_of(const object* o)
    {
        std::vector<zel::interior_new_19mm_variable_size_drawer*> drawers;
        for (object* child : o->get_child_objects()) {
            if (auto* d = dynamic_cast<zel::interior_new_19mm_variable_size_drawer*>(child)) {
                drawers.push_back(d);
            }
        }
        return drawers;
    }
};

TEST_F(PravikSubModule, TheDefaultFillingFollowsTheHeight)
{
    struct case_
    {
        int height;
        std::vector<int> ys;
        bool first_double;
    };
    // The second drawer shows the 250 taken off the bottom front: 1900 - 230 is 1670, two steps of
    // 960 less 250, and 2860 - 230 is 2630, three steps less 250. At 1910 there is no room for any
    // drawer.
    const case_ cases[] = {
        {4030, {230, 1900}, false},
        {5010, {230, 2860}, true},
        {1910, {}, false},
    };
    for (const case_& c : cases) {
        zel::drawer_sub_module_v2_19mm* sub = sub_module_of(c.height);
        // The filling depends on the height, so the test stops if the sub-module did not keep the
        // one it was given.
        ASSERT_EQ(sub->get_height(), c.height);
        sub->fill_with_drawers();
        const auto drawers = drawers_of(sub);
        std::vector<int> ys;
        for (const auto* d : drawers) {
            ys.push_back(d->get_position().y);
            EXPECT_FALSE(d->is_onlaying());
        }
        EXPECT_EQ(ys, c.ys) << c.height;
        if (!drawers.empty()) {
            // The bottom drawer of the set: its front 250 lower on its construction shelf.
            EXPECT_EQ(drawers[0]->get_height(), (c.first_double ? pravik->get_drawer_max_height(false)
                                                                 : pravik->get_drawer_min_height(false)) -
                                                    250)
                << c.height;
            EXPECT_TRUE(drawers[0]->get_flag("FLAG_POSITIONED_ABOVE_SHELF")) << c.height;
            EXPECT_EQ(drawers[0]->get_position().x, 190) << "one side thickness in";
            // A sub-module has sides of its own within its 4620, so the drawer loses 190 on the
            // left and on the right and is 4240 wide.
            EXPECT_EQ(drawers[0]->get_width(), 4620 - 2 * 190);
        }
        space->clear();
    }
}

TEST_F(PravikSubModule, ItsOrderTextCountsHalfUnitsOf96mm)
{
    // Whole half units of 960 are counted and the rest is dropped: 11710 / 960 gives 12, so H6,
    // and 3070 / 960 gives 3, so H1.5. The blanks in the searched text keep H6 from matching H6.5.
    for (const auto& [height, unit] : {std::pair{11710, " H6 "}, {3070, " H1.5 "}}) {
        zel::drawer_sub_module_v2_19mm* sub = sub_module_of(height);
        const std::string name = sub->get_display_name();
        EXPECT_NE(name.find(unit), std::string::npos) << height << ": " << name;
        EXPECT_EQ(sub->get_qtx_group_code(), "I916");
        space->clear();
    }
}

TEST_F(PravikSubModule, OnlyInlayingPravikDrawersAndPanelSetsGoIn)
{
    zel::drawer_sub_module_v2_19mm sub(nullptr);
    zel::interior_new_19mm_variable_size_drawer inlaying(nullptr);
    zel::interior_new_19mm_variable_size_drawer onlaying(nullptr);
    // This drawer differs from the accepted one in the onlaying flag alone, so the refusal is down
    // to the flag and not to the type.
    onlaying.set_onlaying(true);
    zel::interior_19mm_variable_size_drawer other_line(nullptr);
    zel::variable_size_drawer plain(nullptr);
    zel::interior_new_19mm_drawer_construction_panel set(nullptr);
    EXPECT_TRUE(sub.accept_object(&inlaying));
    EXPECT_FALSE(sub.accept_object(&onlaying));
    EXPECT_FALSE(sub.accept_object(&other_line));
    EXPECT_FALSE(sub.accept_object(&plain));
    // A panel set is let in although the sub-module has no use for one: the next evaluation
    // removes it, as the following test shows.
    EXPECT_TRUE(sub.accept_object(&set));
}

TEST_F(PravikSubModule, APanelSetInsideIsRemovedAtTheNextEvaluation)
{
    zel::drawer_sub_module_v2_19mm* sub = sub_module_of(4030);
    sub->fill_with_drawers();
    ASSERT_FALSE(drawers_of(sub).empty());
    auto* set = new zel::interior_new_19mm_drawer_construction_panel(nullptr);
    // Added after the filling, so the set stands beside real drawers; it has to go even though
    // there are drawers it could enclose.
    ASSERT_TRUE(sub->add_object(set));
    sub->calc_env_dependencies();
    EXPECT_TRUE(sets_of(sub).empty());
}

// ---- Reading and writing ----

TEST_F(PravikLine, APravikRunReadsBackAsSaved)
{
    register_all_classes(zel::get_object_factory());
    auto* run = add(new zel::interior_new_19mm(nullptr));
    run->set_size({0, 23490, 6000});
    for (int i = 0; i < 3; ++i) {
        run->add_module();
    }
    // The modules were added one by one to a run of width 0; the layout after the last one settles
    // the run before it is saved.
    run->relayout_modules();
    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(saved);
    auto* copy = dynamic_cast<zel::interior_new_19mm*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    // The policy is compared by address: the run that was read has to find the same interior_info
    // that the fixture looked up.
    EXPECT_EQ(copy->get_interior_info(), pravik);
    ASSERT_EQ(copy->get_module_count(), 3);
    for (zel::module* module : copy->get_modules()) {
        EXPECT_NE(dynamic_cast<interior_new_19mm_module*>(module), nullptr);
    }
    const std::string resaved = text_of(*loaded);
    // Compares the second saving with the third, not with the first, as reading may itself adjust
    // a design once.
    EXPECT_EQ(text_of(*read_text(resaved)), resaved);
    // Makes a separation from its type id alone, the way a part is made when just the id is known.
    // It fails if the class is not registered.
    std::unique_ptr<object> made(zel::create_object(zel::qrv_interior_new_19mm_separation));
    EXPECT_NE(dynamic_cast<interior_new_19mm_separation*>(made.get()), nullptr);
    unregister_all_classes();
}

// ---- A room with runs of the four lines ----

class LinesInARoom : public PravikSubModule
{
public:
    void SetUp() override
    {
        PravikSubModule::SetUp();
        // The base setup has built a smaller set of policies and looked up pravik in it. Freeing
        // that set leaves the pointer stale, which is why it is looked up again below, before any
        // part is made.
        free_interior_policies();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<interior19mm_info>, make_interior_policy<interiornew19mm_info>,
                                 make_interior_policy<interiordalent18mm_info>, make_interior_policy<ostrel_info>});
        pravik = find_interior_info("qrvpravik19");
        for (const char* key : {"DEFAULT_RUNDVIK_INTERIOR", "DEFAULT_DALENT_INTERIOR", "DEFAULT_OSTREL_INTERIOR"}) {
            zel::add_default_color(key, white);
        }
        register_all_classes(zel::get_object_factory());
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        // Undone in the reverse order of the setup: first the classes registered last, then the
        // design and the policies in the inherited teardown.
        unregister_all_classes();
        PravikSubModule::TearDown();
    }

    // Builds a run of n modules that starts at width 0 and grows with them. The position is set
    // last, when the layout has fixed the width. With n 0 it gives a run without modules, which
    // one test needs.
    template <class Interior> Interior* run_of(int n, const vector3<int>& at)
    {
        auto* run = add(new Interior(nullptr));
        run->set_size({0, 23490, 6000});
        for (int i = 0; i < n; ++i) {
            run->add_module();
        }
        run->relayout_modules();
        run->set_position(at);
        return run;
    }

    // Counts objects of type T at any depth below o, without o itself. Derived classes count too,
    // as the test is a cast.
    template <class T> static std::size_t count_in(const object* o)
    {
        std::size_t n = 0;
        for (const object* child : o->get_child_objects()) {
            n += dynamic_cast<const T*>(child) ? 1 : 0;
            n += count_in<T>(child);
        }
        return n;
    }
};

TEST_F(LinesInARoom, APravikRunWithItsPartsAndJoinedOstrelRunsReadBackAsSaved)
{
    auto* pravik_run = add(new zel::interior_new_19mm(nullptr));
    // As the Pravik frame hands it over: modules 4620 wide, a back wall.
    zel::module_info info;
    info.set_width(4620);
    info.set_has_backpanel(true);
    // The module info has to be there before place, which creates the modules from it.
    pravik_run->set_module_info(info);
    // The width is that of three modules and the four sides around them: 3 * 4620 + 4 * 190 =
    // 14620. The module count checked next depends on this sum.
    ASSERT_NE(pravik_run->place({0, 0, 0}, {3 * 4620 + 4 * 190, 23490, 6000}), nullptr);
    ASSERT_EQ(pravik_run->get_module_count(), 3);
    auto module = [pravik_run](int i) { return dynamic_cast<interior_new_19mm_module*>(pravik_run->get_module(i)); };
    ASSERT_NE(module(0), nullptr);
    // A separation between two full-width shelves of the first module.
    shelf* lower = shelf_at(module(0), 12000);
    shelf_at(module(0), 16190);
    ASSERT_NE(place_on(module(0), *lower), nullptr);
    // Three drawers in the second, a sub-module in the third.
    for (const int y : {1000, 3000, 5000}) {
        // The flag that drawer_at sets is removed, so that the environment pass treats these
        // drawers as fully placed and makes their sets and shelves.
        drawer_at(module(1), 0, y, module(1)->get_internal_width(), 1880)->remove_flag("FLAG_PLACING");
    }
    auto* sub = new zel::drawer_sub_module_v2_19mm(nullptr);
    ASSERT_TRUE(module(2)->accept_object(sub));
    module(2)->add_object(sub);
    sub->set_interior_info(pravik);
    sub->set_size({4620, 4030, 4740});
    sub->fill_with_drawers();
    // Two Ostrel runs at a right angle along the right-hand wall, and one run of each other line.
    auto* ostrel_a = run_of<zel::Ostrel_interior>(4, {0, 0, 20000});
    // The second run starts at the right end of the first and is then turned by -90 degrees, so
    // that the two meet in a corner.
    auto* ostrel_b = run_of<zel::Ostrel_interior>(4, {ostrel_a->get_width(), 0, 20000});
    ostrel_b->set_rotation(-90.0);
    ostrel_a->on_modules_changed();
    ASSERT_NE(ostrel_a->get_right_corner(), nullptr);
    // Both runs refer to one and the same corner module, not to one each, so the saved design has
    // to bring back a shared part.
    ASSERT_EQ(ostrel_b->get_left_corner(), ostrel_a->get_right_corner());
    run_of<zel::interior_19mm>(2, {0, 0, 40000});
    run_of<zel::interior_dalent_18mm>(2, {0, 0, 50000});
    // The whole design is evaluated before saving, so that the file holds the panel sets and
    // shelves that the pass derives and the counts below compare like with like.
    space->calc_env_dependencies();

    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(saved);
    auto* copy = dynamic_cast<zel::interior_new_19mm*>(loaded->find_object(pravik_run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_module_count(), 3);
    EXPECT_EQ(count_in<interior_new_19mm_separation>(copy), 1u);
    // The three drawers of the second module and those the filling put in the sub-module; the
    // latter are counted from the original, so the check does not depend on how many the filling
    // makes.
    EXPECT_EQ(count_in<zel::interior_new_19mm_variable_size_drawer>(copy), 3u + drawers_of(sub).size());
    EXPECT_EQ(count_in<zel::drawer_sub_module_v2_19mm>(copy), 1u);
    EXPECT_EQ(count_in<zel::interior_new_19mm_drawer_construction_panel>(copy),
              count_in<zel::interior_new_19mm_drawer_construction_panel>(pravik_run));
    auto* ostrel_copy = dynamic_cast<zel::Ostrel_interior*>(loaded->find_object(ostrel_a->get_id()));
    ASSERT_NE(ostrel_copy, nullptr);
    EXPECT_NE(dynamic_cast<zel::Ostrel_corner_module*>(ostrel_copy->get_right_corner()), nullptr);
    // Reading marks parts for the layout after loading: from the first read on the text stays.
    const std::string resaved = text_of(*loaded);
    EXPECT_EQ(text_of(*read_text(resaved)), resaved);
}

TEST_F(LinesInARoom, APravikRunWithoutModulesIsLoggedAndTheRestLoaded)
{
    auto* empty = run_of<zel::interior_new_19mm>(0, {0, 0, 0});
    auto* other = run_of<zel::interior_new_19mm>(2, {0, 0, 20000});
    // The capture has to exist before the design is read, since the message is written during the
    // reading.
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    EXPECT_NE(loaded->find_object(empty->get_id()), nullptr) << "kept as read";
    EXPECT_TRUE(log.contains(empty->get_id()));
    EXPECT_TRUE(log.contains("no module"));
    // The message must name the empty run alone; the run with two modules beside it may not appear
    // in the log.
    EXPECT_FALSE(log.contains(other->get_id()));
    auto* copy = dynamic_cast<zel::interior_new_19mm*>(loaded->find_object(other->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_module_count(), 2);
}

// ---- A stored design of the four lines ----

class FourLinesDesign : public LinesInARoom
{
public:
    void SetUp() override
    {
        // Calls the setup two levels up and repeats most of the direct base's steps, leaving out
        // the room walls: the text written back must hold just what was read. The inherited
        // teardown still fits, as the classes are registered here too.
        PravikSubModule::SetUp();
        free_interior_policies();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<interior19mm_info>, make_interior_policy<interiornew19mm_info>,
                                 make_interior_policy<interiordalent18mm_info>, make_interior_policy<ostrel_info>});
        pravik = find_interior_info("qrvpravik19");
        for (const char* key : {"DEFAULT_RUNDVIK_INTERIOR", "DEFAULT_DALENT_INTERIOR", "DEFAULT_OSTREL_INTERIOR"}) {
            zel::add_default_color(key, white);
        }
        // The pan colour has to be known before the design is read, as its drawer refers to it by
        // id. The member keeps a reference for as long as the fixture lives.
        pan_grey = test_colours::grouped_colour("PAN_GREY", {"INTERIOR_19MM_DRAWERPAN_COLORS"});
        register_all_classes(zel::get_object_factory());
    }

    refcount_ptr<zel::object_color> pan_grey;
};

// A stored design with a run of each line (the Dalent run under its older
// type ids, a Pravik drawer with its pan colour) reads into the lines'
// classes and policies and is written back as stored, the Dalent run under
// its current ids.
TEST_F(FourLinesDesign, LoadsAndSavesEqual)
{
    const std::filesystem::path file = std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "four_lines.xml";
    // Opened as binary so that line ends are not translated; the comparison at the end is byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream stored;
    stored << in.rdbuf();
    std::string expected = stored.str();
    // Guards the purpose of the test: without an older id in the file, the replacement below would
    // do nothing and the reading of older ids would go unchecked.
    ASSERT_NE(expected.find("<qrv_interior_18mm>"), std::string::npos) << "the fixture names the older ids";
    for (auto [before, now] : {std::pair<std::string, std::string>{"qrv_interior_18mm", "qrv_interior_dalent_18mm"},
                               {"qrv_module_18mm", "qrv_module_dalent_18mm"}}) {
        // The search goes on from the place just replaced. It comes to an end because neither new
        // id contains the old one. Object ids such as interior_18mm_5 lack the qrv_ prefix and
        // stay as they are.
        for (std::size_t at = expected.find(before); at != std::string::npos; at = expected.find(before, at)) {
            expected.replace(at, before.size(), now);
        }
    }
    zeltest::log_capture log;
    // The text as stored is read, older ids included; the changed copy serves only as the expected
    // result.
    std::unique_ptr<zel::object_space> loaded = read_text(stored.str());
    struct run_case
    {
        const char* id;
        const char* policy;
        bool (*is_line)(const object*);
    };
    // Each row pairs a run's id with its policy and a cast to its class. The lambdas capture
    // nothing, so they convert to the plain function pointer of the struct.
    const run_case runs[] = {
        {"interior_19mm_1", "qrvvardun19", [](const object* o) { return !!dynamic_cast<const zel::interior_19mm*>(o); }},
        {"interior_18mm_5", "dalent18",
         [](const object* o) { return !!dynamic_cast<const zel::interior_dalent_18mm*>(o); }},
        {"Ostrel_Interior_9", "ostrel", [](const object* o) { return !!dynamic_cast<const zel::Ostrel_interior*>(o); }},
        {"interior_new_19mm_13", "qrvpravik19",
         [](const object* o) { return !!dynamic_cast<const zel::interior_new_19mm*>(o); }},
    };
    for (const run_case& r : runs) {
        auto* run = dynamic_cast<zel::walled_interior*>(loaded->find_object(r.id));
        ASSERT_NE(run, nullptr) << r.id;
        EXPECT_TRUE(r.is_line(run)) << r.id;
        EXPECT_EQ(run->get_interior_info(), find_interior_info(r.policy)) << r.id;
        ASSERT_EQ(run->get_module_count(), 1) << r.id;
        // The module is checked as well as the run, since each holds a policy of its own and a
        // module left with another line's would not show in the run.
        EXPECT_EQ(run->get_module(0)->get_interior_info(), find_interior_info(r.policy)) << r.id;
    }
    std::vector<zel::interior_new_19mm_variable_size_drawer*> drawers;
    // Walks the design's own table of objects by id, not the children of one run, so a drawer that
    // ended up in the wrong place would still be counted.
    for (const auto& [id, o] : loaded->get_objects()) {
        if (auto* d = dynamic_cast<zel::interior_new_19mm_variable_size_drawer*>(o)) {
            drawers.push_back(d);
        }
    }
    ASSERT_EQ(drawers.size(), 1u);
    EXPECT_EQ(drawers[0]->get_drawer_pan_color_id(), "PAN_GREY");
    EXPECT_EQ(text_of(*loaded), expected);
}

} // namespace
