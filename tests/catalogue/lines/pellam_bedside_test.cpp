// The Pellam bedside unit: its type code and name, the drawer filling, the
// glass-front depths, the plateau snap and following, the round trip of its
// sides and base, and its drawer, base and glass top panel.
#include "commode_line_support.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "modelbase/translation_repository.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "modelbase/objects/frames.h"

#include <gtest/gtest.h>

namespace catalogue_lines_pellam_bedside_test {

using namespace commode_line_support;
using zel::pellam_drawer;
using zel::pellam_interior;
using zel::pellam_module;

// Fixture that builds bedside units by hand, so that a test can look at one rule at a time.
// unit_with_module gives a unit with one module of an exact height, drawer_in takes a drawer
// through the adapt, size, add and place steps, and front_heights reads back which drawers a
// module holds. Tests that need the unit's own sides, base or filling call place instead. Lengths
// are tenths of a millimetre: 4625 is 462.5 mm.
class PellamBedside : public commode_test
{
public:
    void SetUp() override
    {
        commode_test::SetUp();
        free_interior_policies();
        // The commode's policy is built too, since one test makes a pellam_commode_interior as a
        // foreign parent for the drawer. The base setup has already run, so the tests work on the
        // set built here.
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<pellam_info>,
                                 make_interior_policy<pellam_commode_info>});
        test_colours::in_groups(white, {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        test_colours::in_groups(lacquered, {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
    }

    // A unit holding one module of that height (not placed).
    pellam_interior* unit_with_module(int height, pellam_module*& m)
    {
        auto* unit = add(new pellam_interior(nullptr));
        // The unit is 410 higher than its module: a 2630 module gives a 3040 unit. The module's
        // own size is set after its insertion, which makes the height asked for the final one.
        unit->set_size({4620, height + 410, 4250});
        m = new pellam_module(nullptr);
        unit->insert_module(m, 0);
        m->set_size({4620, height, 4250});
        return unit;
    }
    // A drawer as the module's filling adds it.
    pellam_drawer* drawer_in(pellam_module* m, int y, int front)
    {
        auto* d = new pellam_drawer(nullptr);
        d->set_front_height(front);
        vector3<int> position(0, y, 0);
        vector3<int> size(m->get_width(), front, m->get_depth());
        // Both adapt calls rewrite their argument: a drawer asked for at z 0 and 4250 deep comes
        // out at z 180 and 4070 deep, as wide as the module's inside. The steps below must
        // therefore use the two variables, not the parameters.
        d->adapt_placing_position(d, position, m);
        d->adapt_placing_size(d, size, m);
        d->set_position(position);
        d->set_size(size);
        m->add_object(d);
        d->place(position, size);
        return d;
    }
    zel::wall_plateau* plateau_at(const vector3<int>& at)
    {
        auto* p = new zel::wall_plateau(nullptr);
        add(p);
        p->set_position(at);
        return p;
    }
    // Lists the drawers in the order of the module's children, not sorted by height, so a
    // comparison with it also checks the order in which they were added. Children of other types
    // are skipped.
    static std::vector<int> front_heights(const pellam_module& m)
    {
        std::vector<int> heights;
        for (const zel::object* child : m.get_child_objects()) {
            if (const auto* d = dynamic_cast<const pellam_drawer*>(child)) {
                heights.push_back(d->get_height());
            }
        }
        return heights;
    }
};

TEST_F(PellamBedside, TheTypeCodeCountsTheStepsAndWhetherTheTopStepIsTaken)
{
    pellam_interior empty(nullptr);
    EXPECT_EQ(empty.get_type_code(), "") << "no module";
    // The number is five per whole step: 2470 / 960 gives 2 and so 10, 2940 / 960 gives 3 and so
    // 15. At 4000 the division 3840 / 960 comes out even at 4, so by this formula a module 1 lower
    // would drop to 3 steps. The letter turns from O to L when a drawer reaches into the topmost
    // 960.
    const struct
    {
        int module_height;
        int drawer_y;  // -1: no drawer
        const char* code;
    } cases[] = {
        {2630, -1, "10-O"},  // (2630 - 160) / 960 = 2 steps
        {2630, 40, "10-L"},  // the drawer's top 1920 lies above 2630 - 960
        {3100, -1, "15-O"},  // 3 steps
        {4000, 40, "20-O"},  // 4 steps; the top 1920 stays below 4000 - 960
    };
    for (const auto& c : cases) {
        pellam_module* m = nullptr;
        pellam_interior* unit = unit_with_module(c.module_height, m);
        if (c.drawer_y >= 0) {
            drawer_in(m, c.drawer_y, 1880);
        }
        EXPECT_EQ(unit->get_type_code(), c.code) << c.module_height << " " << c.drawer_y;
    }
    pellam_module* m = nullptr;
    pellam_interior* unit = unit_with_module(2630, m);
    drawer_in(m, 40, 1880);
    EXPECT_EQ(unit->get_display_name(), "ODN_NIGHTSTAND 10-L (22mm)");
}

TEST_F(PellamBedside, TheModuleFillsItselfWithDrawersByItsSteps)
{
    // A front of n steps is 960 n - 40 high, so 1880 takes two steps and 2840 takes three. Below
    // two steps nothing fits. From four steps on the two topmost stay open: 7 steps hold 3 + 2 and
    // leave 2. An odd count puts the three-step drawer first, at the bottom.
    const struct
    {
        int steps;
        std::vector<int> fronts;
    } cases[] = {
        {0, {}}, {1, {}}, {2, {1880}}, {3, {2840}}, {4, {1880}}, {5, {2840}}, {6, {1880, 1880}}, {7, {2840, 1880}},
    };
    for (const auto& c : cases) {
        pellam_module m(nullptr);
        // The extra 10 is less than a step and has to be dropped by the division: 2 steps give a
        // height of 2090, and (2090 - 160) / 960 is still 2.
        m.set_size({4620, 160 + c.steps * 960 + 10, 4250});
        m.rebuild_filling(25000, false, false);
        EXPECT_EQ(front_heights(m), c.fronts) << c.steps << " steps";
    }
    pellam_module six(nullptr);
    six.set_size({4620, 160 + 6 * 960, 4250});
    six.rebuild_filling(25000, false, false);
    std::vector<int> ys;
    for (const zel::object* child : six.get_child_objects()) {
        // The cast to a reference throws on a child that is not a drawer, so the loop also fails
        // the test if the filling adds anything else.
        ys.push_back(dynamic_cast<const pellam_drawer&>(*child).get_position().y);
    }
    EXPECT_EQ(ys, (std::vector<int>{40, 40 + 1880 + 40}));
}

TEST_F(PellamBedside, APlacedUnitStandsOnItsLegsAtTheWholeMillimetreWidth)
{
    auto* unit = add(new pellam_interior(nullptr));
    // The width ends in half a millimetre on purpose. The unit keeps 4625 as its original width
    // while the module gets 4620, and later resizes start from the kept value.
    ASSERT_TRUE(unit->place({1000, 0, 0}, {4625, 7070, 4250}));
    // Base type 1 is a unit on its own legs. In the other tests 2 gives it a base object and 3
    // stands it on a wall plateau.
    EXPECT_EQ(unit->get_base_type(), 1);
    EXPECT_EQ(unit->get_original_width(), 4625);
    ASSERT_EQ(unit->get_module_count(), 1);
    auto* m = dynamic_cast<pellam_module*>(unit->get_module(0));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->get_width(), 4620) << "4625 truncated to whole millimetres";
    EXPECT_EQ(m->get_leg_primitives().size(), 4u);
    for (const zel::module_side* side : unit->get_sides()) {
        EXPECT_NE(dynamic_cast<const zel::pellam_side*>(side), nullptr);
    }
    EXPECT_FALSE(front_heights(*m).empty()) << "filled with drawers";
    int x = 0;
    EXPECT_FALSE(unit->get_new_side_position(m->get_width() / 2, x)) << "a bedside unit keeps one module";
}

TEST_F(PellamBedside, AGlassFrontMakesTheModules130ShallowerAndTheGlassTopFollows)
{
    pellam_module* m = nullptr;
    pellam_interior* unit = unit_with_module(4000, m);
    auto* panel = new zel::pellam_glass_top_panel(nullptr);
    unit->add_object(panel);
    EXPECT_EQ(pellam_drawer(nullptr).get_front_thickness(), 220) << "before its first colour";
    pellam_drawer* d = drawer_in(m, 40, 1880);
    d->set_color(lacquered);
    EXPECT_EQ(d->get_front_thickness(), 120);
    EXPECT_TRUE(unit->has_glass_drawer_front());
    // The modules lose what the front loses: 250 for white less 120 for glass is 130, so the depth
    // goes from 4250 to 4120 and comes back with the white colour.
    EXPECT_EQ(m->get_depth(), 4250 - 130);
    EXPECT_EQ(panel->get_size(), vector3<int>(4620, 120, 4250 - 130));
    // This pointer is read again after both recalculations, so recalc_primitives has to update the
    // box in place. The carcass depth comes out the same both times: 4250 - 130 - 120 and 4250 -
    // 250 are both 4000.
    const primitives::box* left_side = m->get_carcass_boxes().front();
    m->recalc_primitives();
    EXPECT_DOUBLE_EQ(left_side->get_size().z, 4250 - 130 - 120) << "the carcass gives up 120 behind glass";
    d->set_color(white);
    EXPECT_EQ(d->get_front_thickness(), 250);
    EXPECT_EQ(m->get_depth(), 4250);
    m->recalc_primitives();
    EXPECT_DOUBLE_EQ(left_side->get_size().z, 4250 - 250);
}

TEST_F(PellamBedside, OnAWallPlateauTheUnitStandsOnItsTopAtItsBack)
{
    zel::wall_plateau* w = plateau_at({20000, 0, 10000});
    pellam_interior unit(nullptr);
    zel::adapt_interior_position_visitor* v = unit.get_adapt_position_visitor();
    v->set_reference_object(&unit);
    v->set_context_object(&unit);
    // Starts at the largest int so that the first plateau found counts as nearer; the hit then
    // lowers it to 0.
    v->set_best_distance(2147483647.0);
    v->set_query_point({22000, 0, 11000});
    ASSERT_TRUE(w->accept(*v, false));
    // The result keeps the query's x and takes the other two from the plateau: y is its top and z
    // its back at 10000, not the 11000 asked for. Accepting the visitor also links the unit, as
    // the id and base type checks show.
    EXPECT_EQ(v->get_result_point(), vector3<int>(22000, w->get_height(), 10000));
    EXPECT_EQ(v->get_best_distance(), 0.0);
    EXPECT_EQ(unit.get_plateau_id(), w->get_id());
    EXPECT_EQ(unit.get_base_type(), 3);
    // Beside the plateau nothing links.
    pellam_interior other(nullptr);
    v->set_reference_object(&other);
    v->set_context_object(&other);
    // The query lies 3000 beyond the plateau's right end, so the second unit must keep its empty
    // plateau id and base type 1.
    v->set_query_point({20000 + w->get_width() + 3000, 0, 11000});
    w->accept(*v, false);
    EXPECT_EQ(other.get_plateau_id(), "");
    EXPECT_EQ(other.get_base_type(), 1);
}

TEST_F(PellamBedside, TheUnitFollowsItsPlateauAlsoAfterTheDesignWasReadAgain)
{
    zel::wall_plateau* w = plateau_at({20000, 0, 20000});
    w->set_width(20000);
    auto* unit = add(new pellam_interior(nullptr));
    // The link is set by hand, id and base type both, before placing, in the state that the
    // position visitor leaves behind after a hit.
    unit->set_plateau_id(w->get_id());
    unit->set_base_type(3);
    ASSERT_TRUE(unit->place({20500, w->get_height(), 20000}, {4625, 7070, 4250}));
    auto* m = unit->get_module(0);
    ASSERT_NE(m, nullptr);
    const vector3<int> at = unit->get_position();
    w->set_position(w->get_position() + vector3<int>(500, 0, 0));
    EXPECT_EQ(unit->get_position(), at + vector3<int>(500, 0, 0));
    // The unit takes over the plateau's change in width, not its width: 4625 + 1000 is 5625, and
    // the module gets the whole millimetres, 5620.
    w->set_width(w->get_width() + 1000);
    EXPECT_EQ(unit->get_original_width(), 5625);
    EXPECT_EQ(m->get_width(), 5620);
    // Taking off 15000 would bring 5625 below zero, so the result is held at the smallest width,
    // 4100.
    w->set_width(w->get_width() - 15000);
    EXPECT_EQ(unit->get_original_width(), 4100) << "never below the line's smallest unit";
    EXPECT_EQ(unit->get_module(0)->get_width(), 4100);

    // The design read back has objects of its own, so the ids are the way to find the counterparts
    // there. Moving the plateau that was read must move the unit that was read, which shows that
    // the link is restored and not just its stored id.
    const std::string unit_id = unit->get_id();
    const std::string w_id = w->get_id();
    std::unique_ptr<zel::object_space> again = read_text(text_of(*space));
    auto* read_unit = dynamic_cast<pellam_interior*>(again->find_object(unit_id));
    auto* read_w = dynamic_cast<zel::wall_plateau*>(again->find_object(w_id));
    ASSERT_NE(read_unit, nullptr);
    ASSERT_NE(read_w, nullptr);
    EXPECT_EQ(read_unit->get_plateau_id(), w_id);
    EXPECT_EQ(read_unit->get_base_type(), 3);
    const vector3<int> before = read_unit->get_position();
    read_w->set_position(read_w->get_position() + vector3<int>(0, 0, 700));
    EXPECT_EQ(read_unit->get_position(), before + vector3<int>(0, 0, 700));
}

TEST_F(PellamBedside, SidesAndBaseSurviveTheRoundTripOfTheDesign)
{
    auto* unit = add(new pellam_interior(nullptr));
    // The base type has to be set before place, which then creates the base object as a child of
    // the unit.
    unit->set_base_type(2);
    ASSERT_TRUE(unit->place({1000, 0, 1000}, {5000, 7070, 4250}));
    const auto children_of = [](const pellam_interior& u) {
        int sides = 0;
        int bases = 0;
        for (const zel::object* c : u.get_child_objects()) {
            sides += dynamic_cast<const zel::pellam_side*>(c) != nullptr;
            bases += dynamic_cast<const zel::base_pellam*>(c) != nullptr;
        }
        return std::pair<int, int>(sides, bases);
    };
    const std::pair<int, int> placed = children_of(*unit);
    EXPECT_EQ(placed.second, 1) << "one base";
    const zel::base_pellam* base = nullptr;
    for (const zel::object* c : unit->get_child_objects()) {
        if (!base) {
            base = dynamic_cast<const zel::base_pellam*>(c);
        }
    }
    ASSERT_NE(base, nullptr);
    // Inset by 100 on each edge, hence 200 less in width and depth; the position is relative to
    // the unit.
    EXPECT_EQ(base->get_position(), vector3<int>(100, 0, 100));
    EXPECT_EQ(base->get_size(), vector3<int>(unit->get_width() - 200, 220, 4250 - 200));
    const std::string text = text_of(*space);
    std::unique_ptr<zel::object_space> again = read_text(text);
    auto* read_unit = dynamic_cast<pellam_interior*>(again->find_object(unit->get_id()));
    ASSERT_NE(read_unit, nullptr);
    EXPECT_EQ(children_of(*read_unit), placed);
    EXPECT_EQ(read_unit->get_base_type(), 2);
    EXPECT_EQ(read_unit->get_original_width(), 5000);
    // Saved again and read once more, the design stays the same.
    const std::string saved = text_of(*again);
    EXPECT_EQ(text_of(*read_text(saved)), saved);
}

TEST_F(PellamBedside, TheDrawerSpansTheModuleFromTheBackAndFollowsItsResize)
{
    pellam_module* m = nullptr;
    unit_with_module(6000, m);
    pellam_drawer* low = drawer_in(m, 40, 1880);
    EXPECT_EQ(low->get_position().x, 0);
    EXPECT_EQ(low->get_position().z, 180);
    EXPECT_EQ(low->get_width(), m->get_internal_width());
    EXPECT_EQ(low->get_depth(), 4250 - 180);
    // On the line's raster (40 + 960 n) below the module's top.
    pellam_drawer* high = drawer_in(m, 3160, 2840);
    EXPECT_EQ(high->get_position().y, 40 + 3 * 960);
    // Only the drawer at the top of the stack may go (D-3905).
    EXPECT_TRUE(high->allow_delete({0, 0, -1}));
    EXPECT_FALSE(low->allow_delete({0, 0, -1}));
    // The module shallower (the line's smallest depth): the drawers follow;
    // lowered below a drawer's top, that drawer goes.
    m->set_size({4620, 6000, 4000});
    EXPECT_EQ(low->get_depth(), 4000 - 180);
    // The module's resize deletes the drawer it marked: ask the module by id,
    // never the freed drawer.
    const std::string high_id = high->get_id();
    const std::string low_id = low->get_id();
    // With an empty id, or the same one for both drawers, the lookups below would prove nothing.
    ASSERT_FALSE(high_id.empty());
    ASSERT_NE(high_id, low_id);
    m->set_size({4620, 4000, 4000});
    EXPECT_EQ(m->get_child_object(high_id), nullptr) << "its top 5760 is above the module";
    // Comparing addresses shows that the lower drawer is still the same object, and only then may
    // the next line read through the pointer. Its top at 1920 is below the new height of 4000.
    ASSERT_EQ(m->get_child_object(low_id), low);
    EXPECT_FALSE(low->is_marked_for_delete());
}

TEST_F(PellamBedside, TheDrawerIsNamedByItsHeightAndPlacedOnlyInAPellamModule)
{
    pellam_module* m = nullptr;
    unit_with_module(6000, m);
    const struct
    {
        int front;
        const char* name;
    } cases[] = {{1880, "ODN_VARIABLE_SIZE_DRAWER H1"}, {2840, "ODN_VARIABLE_SIZE_DRAWER H1.5"},
                 {3800, "ODN_VARIABLE_SIZE_DRAWER H1"}};
    for (const auto& c : cases) {
        pellam_drawer* d = drawer_in(m, 40, c.front);
        EXPECT_EQ(d->get_display_name(), c.name) << c.front;
        // Each case puts its drawer at the same height, so the previous one has to go first.
        m->delete_child(d);
    }
    pellam_drawer loose(nullptr);
    EXPECT_EQ(loose.get_display_name(), "") << "outside a module";
    vector3<int> p(0, 40, 0);
    vector3<int> s(1, 1, 1);
    zel::pellam_commode_interior other(nullptr);
    EXPECT_FALSE(loose.adapt_placing_position(&loose, p, &other));
    EXPECT_FALSE(loose.adapt_placing_size(&loose, s, &other));
}

// The H1,5 drawer's figure follows the catalogue's language (D-3906).
TEST_F(PellamBedside, TheHalfStepOfTheDrawersNameTakesTheCataloguesDecimalSeparator)
{
    pellam_module* m = nullptr;
    unit_with_module(6000, m);
    pellam_drawer* d = drawer_in(m, 40, 2840);
    // The language belongs to a global object, so it is noted here and put back at the end for the
    // tests that follow.
    const std::string kept = catalogue_translations.get_language();
    const struct
    {
        const char* language;
        const char* name;
    } cases[] = {{"English", "ODN_VARIABLE_SIZE_DRAWER H1.5"},
                 {"Dutch", "ODN_VARIABLE_SIZE_DRAWER H1,5"},
                 {"German", "ODN_VARIABLE_SIZE_DRAWER H1,5"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(catalogue_translations.set_language(c.language)) << c.language;
        // One drawer is asked again after each change of language, so the name has to be put
        // together on request and not kept from the first call.
        EXPECT_EQ(d->get_display_name(), c.name) << c.language;
    }
    catalogue_translations.set_language(kept.empty() ? "English" : kept);
}

TEST_F(PellamBedside, TheBaseLiesInsetUnderItsUnitAndRecoloursIt)
{
    pellam_module* m = nullptr;
    pellam_interior* unit = unit_with_module(4000, m);
    unit->set_size({4620, 2000, 4250});
    auto* base = new zel::base_pellam(nullptr);
    unit->add_object(base);
    vector3<int> size(4620, 2000, 4250);
    EXPECT_TRUE(base->adapt_size(size));
    EXPECT_EQ(size, vector3<int>(4420, 220, 4050));
    vector3<int> position(7, 7, 7);
    EXPECT_TRUE(base->adapt_position(position, 0));
    EXPECT_EQ(position, vector3<int>(100, 0, 100));
    // Without a parent unit there is nothing to be inset from: width and depth stay as given and
    // the height is 380 instead of 220.
    zel::base_pellam elsewhere(nullptr);
    vector3<int> other(4620, 2000, 4250);
    elsewhere.adapt_size(other);
    EXPECT_EQ(other, vector3<int>(4620, 380, 4250));
    // Colouring the base works upwards: the unit takes the colour and so does its module.
    base->set_color(oak);
    EXPECT_EQ(unit->get_color(), oak);
    EXPECT_EQ(m->get_color(), oak);
}

TEST_F(PellamBedside, TheGlassTopPanelLiesOnAUnitAndNowhereElse)
{
    pellam_module* m = nullptr;
    pellam_interior* unit = unit_with_module(3590, m);
    unit->set_size({4620, 4000, 4250});
    zel::pellam_glass_top_panel panel(nullptr);
    EXPECT_EQ(panel.get_size(), vector3<int>(3800, 120, 40));
    vector3<int> position(1, 2, 3);
    vector3<int> size(1, 1, 1);
    EXPECT_TRUE(panel.adapt_placing_position(&panel, position, unit));
    EXPECT_TRUE(panel.adapt_placing_size(&panel, size, unit));
    EXPECT_EQ(position, vector3<int>(0, unit->get_height(), 0)) << "on the unit's top";
    EXPECT_EQ(size, vector3<int>(4620, 120, 4250));
    EXPECT_FALSE(panel.adapt_placing_position(&panel, position, m));
    EXPECT_FALSE(panel.adapt_placing_size(&panel, size, m));
    // A refusal still writes the size, here the panel's fallback of 4100 by 4000, so a caller
    // cannot count on its old value being kept.
    EXPECT_EQ(size, vector3<int>(4100, 120, 4000));
    refcount_ptr<zel::object_color> glass = lacquered;
    refcount_ptr<zel::object_color> board = white;
    EXPECT_TRUE(panel.adapt_color(glass));
    EXPECT_FALSE(panel.adapt_color(board)) << "no glass";
}

} // namespace catalogue_lines_pellam_bedside_test
