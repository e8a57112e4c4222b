// The Brantel module: the element's module and fronts made on its first
// place, the drawer heights of each variant, what each kind of element
// admits, its drawers kept in one colour and with one grip, the variant
// switch of a 600 mm drawer element through a save and a read, and the
// places the shelves, dividers and drawers take in it.
#include "brantel_support.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace catalogue_brantel_module_test {

using brantel_test_support::brantel_design;
using zel::brantel_drawer;
using zel::brantel_hanging_element_drawer;
using zel::brantel_hanging_element_flap;
using zel::brantel_hanging_element_open;
using zel::brantel_module;

// Lengths are tenths of a millimetre, so 6000 is a 600 mm element. An element is placed in the
// design's coordinates, but its parts are measured from its module, which starts one 220 board in
// from the element's left edge and is 440 narrower and 280 less deep than the element. Most
// expected numbers below follow from these three values.
class BrantelModule : public brantel_design
{
public:
    // An element of the kind, placed (with its module and fronts) at the size.
    template <class T> T* element(const vector3<int>& size, const vector3<int>& at = {10000, 10000, 0})
    {
        // Added first and placed second: the place call is what makes the module and the fronts,
        // so the tests can look for them as soon as this helper returns.
        auto* e = add(new T(nullptr));
        e->place(at, size);
        return e;
    }

    // Keeps the order in which the drawers were found. The tests expect that order to run from the
    // bottom up, so a list such as 2960, 1960 also tells which drawer lies below.
    static std::vector<int> heights_of(const std::vector<brantel_drawer*>& drawers)
    {
        std::vector<int> h;
        for (const brantel_drawer* d : drawers) {
            h.push_back(d->get_height());
        }
        return h;
    }
    // Levels are measured from the module's origin, which lies at the element's bottom edge, so a
    // level of 20 is 2 mm above that edge.
    static std::vector<int> levels_of(const std::vector<brantel_drawer*>& drawers)
    {
        std::vector<int> y;
        for (const brantel_drawer* d : drawers) {
            y.push_back(d->get_position().y);
        }
        return y;
    }
};

TEST_F(BrantelModule, TheFirstPlaceMakesTheModuleBetweenTheSidesAndOnlyOnce)
{
    auto* e = element<brantel_hanging_element_open>({6000, 7000, 3000});
    const std::vector<brantel_module*> modules = zel::find_brantel_modules(e);
    ASSERT_EQ(modules.size(), 1u);
    brantel_module* m = modules.front();
    // One side board of 220 to the right and 280 forward; the height starts at 0 because the
    // module spans the top and bottom boards too.
    EXPECT_EQ(m->get_position(), vector3<int>(220, 0, 280));
    // 6000 - 2 x 220 = 5560 wide, the full 7000 high, and 3000 - 280 = 2720 deep.
    EXPECT_EQ(m->get_size(), vector3<int>(5560, 7000, 2720));
    EXPECT_EQ(m->get_interior_info(), brantel);
    EXPECT_EQ(m->get_internal_width(), 5560);
    // The boards: only the right side follows the width.
    EXPECT_EQ(e->get_left_side().get_position(), vector3<double>(0, 0, 0));
    EXPECT_EQ(e->get_right_side().get_position(), vector3<double>(5780, 0, 0));
    // The back board fits between all four boards: 6000 - 440 = 5560 by 7000 - 440 = 6560, set in
    // by 220 from the left and from the bottom.
    EXPECT_EQ(e->get_back_board().get_size(), vector3<double>(5560, 6560, 100));
    EXPECT_EQ(e->get_back_board().get_position(), vector3<double>(220, 220, 100));
    // A second place only resizes. The module must be kept, since a new one would lose or double
    // whatever is inside; the right side moves to 8000 - 220 = 7780.
    e->place({10000, 10000, 0}, {8000, 7000, 3000});
    EXPECT_EQ(zel::find_brantel_modules(e).size(), 1u);
    EXPECT_EQ(e->get_right_side().get_position(), vector3<double>(7780, 0, 0));
    EXPECT_EQ(e->get_display_name(), "ODN_BRANTEL_HANGING_ELEMENT");
    EXPECT_EQ(e->get_qtx_article_code(), "I022");
    EXPECT_EQ(e->get_variant(), 1);
}

// The height is rounded to the nearest 1000 before the drawers are chosen: 4499 counts as 4000 and
// gives two of 2000, while 4500 counts as 5000 and gives 3000 below 2000. The variant matters only
// at 6000, where 1 means two drawers, 2 means three and 3 has no layout. Heights without a layout,
// zero and negative ones included, give an empty list.
TEST_F(BrantelModule, TheDrawerHeightsFollowTheModulesHeightInWholeDecimetresAndTheVariant)
{
    struct heights_case
    {
        int module_height;
        int variant;
        std::vector<int> expected;
    };
    const heights_case cases[] = {
        {2000, 1, {2000}},         {2000, 2, {2000}},         {2000, 7, {2000}},
        {3000, 1, {3000}},         {3000, 2, {3000}},         {3000, 0, {3000}},
        {4000, 1, {2000, 2000}},   {4000, 2, {2000, 2000}},   {4499, 1, {2000, 2000}},
        {4500, 1, {3000, 2000}},   {4960, 2, {3000, 2000}},   {5000, 3, {3000, 2000}},
        {5500, 1, {3000, 3000}},   {6000, 1, {3000, 3000}},   {6000, 2, {2000, 2000, 2000}},
        {6000, 3, {}},             {6600, 1, {}},             {1400, 1, {}},
        {0, 1, {}},                {-3000, 2, {}},
    };
    // A module without an element is enough here, because the heights depend on nothing but its
    // own height and the variant passed in.
    brantel_module m(nullptr);
    for (const heights_case& c : cases) {
        m.set_size({5000, c.module_height, 3000});
        EXPECT_EQ(m.get_drawer_heights(c.variant), c.expected) << c.module_height << " variant " << c.variant;
    }
}

// The element is 4960 high on purpose: it rounds to 5000, so the drawers get the nominal heights
// 3000 and 2000 although the element is slightly lower than their sum.
TEST_F(BrantelModule, ADrawerElementGetsItsDrawersOfTheFirstVariantEachAFrontGapInside)
{
    auto* e = element<brantel_hanging_element_drawer>({6000, 4960, 5000});
    const std::vector<brantel_drawer*> drawers = zel::find_brantel_drawers(e);
    // Each nominal level is raised by the gap of 20: 0 + 20 and 3000 + 20.
    EXPECT_EQ(levels_of(drawers), (std::vector<int>{20, 3020}));
    // The gap is taken off at the top and at the bottom: 3000 - 40 = 2960 and 2000 - 40 = 1960.
    EXPECT_EQ(heights_of(drawers), (std::vector<int>{2960, 1960}));
    for (const brantel_drawer* d : drawers) {
        // The drawers belong to the element's layout, so the user may neither delete nor drag one;
        // the number of drawers changes through the variant switch instead.
        EXPECT_TRUE(d->get_flag(zel::FLAG_NO_DELETE));
        EXPECT_TRUE(d->get_flag(zel::FLAG_NO_DRAG));
        EXPECT_FALSE(d->get_flag("FLAG_PASSIVE_GRIP_CHANGE"));
        EXPECT_TRUE(d->is_onlaying());
        // The module's width and depth with the front.
        EXPECT_EQ(d->get_width(), 5560);
        // The module is 5000 - 280 = 4720 deep, and the front stands a further 220 before it.
        EXPECT_EQ(d->get_depth(), 4720 + 220);
        ASSERT_NE(d->get_grip(), nullptr) << "each drawer of a new element has its own grip";
    }
    EXPECT_EQ(e->get_display_name(), "ODN_BRANTEL_HANGING_ELEMENT - ODN_SINGLE_DRAWER");
    EXPECT_EQ(e->get_variant(), 1);
}

TEST_F(BrantelModule, EachKindOfElementAdmitsItsOwnParts)
{
    auto* open = element<brantel_hanging_element_open>({6000, 7000, 5000});
    auto* flap = element<brantel_hanging_element_flap>({6000, 4000, 5000}, {20000, 10000, 0});
    auto* drawers = element<brantel_hanging_element_drawer>({6000, 4000, 5000}, {30000, 10000, 0});
    // This module has no element around it. Admission depends on the kind of the parent element,
    // so it has to refuse even parts that an open or a drawer element would take.
    brantel_module loose(nullptr);
    zel::brantel_shelf shelf(nullptr);
    zel::brantel_divider divider(nullptr);
    zel::brantel_flap front(nullptr);
    brantel_drawer drawer(nullptr);
    // A shelf of the general class, to show that an open element asks for the Brantel shelf and
    // not for just any shelf.
    zel::shelf plain_shelf(nullptr);
    struct admit_case
    {
        brantel_module* module;
        zel::object* part;
        bool admitted;
    };
    brantel_module* o = zel::first_brantel_module(open);
    brantel_module* f = zel::first_brantel_module(flap);
    brantel_module* d = zel::first_brantel_module(drawers);
    const admit_case cases[] = {
        {o, &shelf, true},    {o, &divider, true},    {o, &front, false},   {o, &drawer, false},
        {f, &shelf, true},    {f, &divider, true},    {f, &front, true},    {f, &drawer, false},
        {d, &shelf, false},   {d, &divider, false},   {d, &front, false},   {d, &drawer, true},
        {o, &plain_shelf, false}, {&loose, &shelf, false}, {&loose, &drawer, false},
    };
    for (const admit_case& c : cases) {
        // Asking does not add the part, so the same objects on the stack can be offered to one
        // module after another.
        EXPECT_EQ(c.module->accept_object(c.part), c.admitted)
            << c.module->get_parent() << " " << c.part->class_id();
    }
    // The element itself takes only its module.
    EXPECT_TRUE(open->accept_object(&loose));
    EXPECT_FALSE(open->accept_object(&shelf));
}

TEST_F(BrantelModule, RecolouringOneDrawerRecoloursTheOthersAndRecolouringTheModuleNothing)
{
    auto* e = element<brantel_hanging_element_drawer>({6000, 6000, 5000});
    const std::vector<brantel_drawer*> drawers = zel::find_brantel_drawers(e);
    ASSERT_EQ(drawers.size(), 2u);
    // Colouring goes from drawer to drawer. The check compares pointers, so the second drawer must
    // share the very colour object and not merely look alike.
    drawers[0]->set_color(oak);
    EXPECT_EQ(drawers[1]->get_color().get(), oak.get());
    brantel_module* m = zel::first_brantel_module(e);
    // The module must not pass its own colour down, otherwise painting the carcass would overwrite
    // the colour chosen for the drawers.
    m->set_color(white);
    EXPECT_EQ(drawers[0]->get_color().get(), oak.get());
    EXPECT_EQ(drawers[1]->get_color().get(), oak.get());
    EXPECT_FALSE(m->get_flag(zel::FLAG_COLORING_ALL));
}

TEST_F(BrantelModule, AGripPutOnOneDrawerGoesOntoTheOthersUnlessTheyHaveOneAlike)
{
    auto* e = element<brantel_hanging_element_drawer>({6000, 6000, 5000});
    // At 6000 the element starts with two drawers; the toggle makes three, so the grip has to
    // reach more than one other drawer.
    zel::first_brantel_module(e)->toggle_drawer_variant();
    // The toggle leaves the replaced drawers to the design's next pass. Running it here clears
    // them away before the grips are compared.
    space->calc_env_dependencies();
    const std::vector<brantel_drawer*> drawers = zel::find_brantel_drawers(e);
    ASSERT_EQ(drawers.size(), 3u);
    ASSERT_NE(drawers[2]->get_grip(), nullptr);
    // A knob on the first drawer: the second and third get a knob as well.
    auto* knob = new zel::grip_knob(nullptr);
    knob->set_color(alu);
    // Adding the grip is what sets off the copying, so the knob needs its colour beforehand for
    // the other drawers to receive it.
    ASSERT_TRUE(drawers[0]->add_object(knob));
    const refcount_ptr<zel::object_color> knob_colour = knob->get_color();
    for (const brantel_drawer* d : drawers) {
        ASSERT_NE(d->get_grip(), nullptr);
        EXPECT_EQ(d->get_grip()->class_id(), zel::grip_knob(nullptr).class_id());
        EXPECT_EQ(d->get_grip()->get_color().get(), knob_colour.get());
        // Exactly one grip per drawer: the new knob has to take the place of the grip the drawer
        // was made with, not join it.
        EXPECT_EQ(zel::find_descendants<zel::interior_grip>(const_cast<brantel_drawer*>(d)).size(), 1u);
    }
    // A drawer whose grip already matches keeps that very grip.
    const zel::interior_grip* second = drawers[1]->get_grip();
    auto* another = new zel::grip_knob(nullptr);
    // Same class and same colour as the grips already there, which is what counts as alike for the
    // other drawers.
    another->set_color(knob_colour);
    ASSERT_TRUE(drawers[2]->add_object(another));
    // Compared by address, since an equal but newly made grip would show that the drawer was
    // needlessly changed.
    EXPECT_EQ(drawers[1]->get_grip(), second);
}

// The variant switch, then the design saved and read back as an undo step
// reads it: exactly the new drawers, and the element reports the new variant.
TEST_F(BrantelModule, SwitchingTheVariantGivesExactlyTheNewDrawersAlsoAfterASaveAndARead)
{
    // Reading creates the objects by their class ids, so the classes must be in the factory before
    // the first read_text call.
    register_all_classes(zel::get_object_factory());
    auto* e = element<brantel_hanging_element_drawer>({6000, 6000, 5000});
    for (brantel_drawer* d : zel::find_brantel_drawers(e)) {
        // A colour other than the one the drawers are made with lets the test see that the switch
        // carries it over to the new drawers.
        d->set_color(oak);
    }
    // Taken before the switch, so that the old state can be read back later the way an undo would
    // do it.
    const std::string before = text_of(*space);
    ASSERT_EQ(e->get_variant(), 1);
    e->switch_variant();
    // The snapshot is written before the design deletes what was replaced.
    const std::string after = text_of(*space);
    // The pass that deletes the old drawers has not run yet, but the finder already lists only the
    // new three, each 2000 - 40 = 1960 high.
    EXPECT_EQ(heights_of(zel::find_brantel_drawers(e)), (std::vector<int>{1960, 1960, 1960}));
    EXPECT_EQ(e->get_variant(), 2);
    for (const brantel_drawer* d : zel::find_brantel_drawers(e)) {
        EXPECT_EQ(d->get_color().get(), oak.get()) << "the new drawers take the old ones' colour";
    }
    // Both snapshots are read into a design of their own: the later one must give three drawers
    // and variant 2, the earlier one two drawers and variant 1.
    for (const auto& [text, count, variant] :
         {std::tuple{after, 3u, 2}, std::tuple{before, 2u, 1}}) {
        std::unique_ptr<zel::object_space> read = read_text(text);
        const std::vector<zel::brantel_element_base*> elements = zel::find_brantel_elements(read.get());
        ASSERT_EQ(elements.size(), 1u);
        // Counted among all descendants rather than with find_brantel_drawers, so that a replaced
        // drawer which had slipped into the saved text would show up as one too many.
        EXPECT_EQ(zel::find_descendants<brantel_drawer>(elements.front()).size(), count);
        EXPECT_EQ(elements.front()->get_variant(), variant);
    }
    // Switched back: two drawers again; the design's pass deletes the old three.
    e->switch_variant();
    // Needed before the count below, which looks at all descendants and would otherwise still meet
    // the three replaced drawers.
    space->calc_env_dependencies();
    EXPECT_EQ(zel::find_descendants<brantel_drawer>(e).size(), 2u);
    EXPECT_EQ(e->get_variant(), 1);
    unregister_all_classes();
}

TEST_F(BrantelModule, OnlyASixHundredMillimetreDrawerElementSwitches)
{
    // Both heights round to 6000 and get the two-drawer layout, yet neither may switch: the switch
    // asks for the exact height, not for the rounded one.
    for (int height : {5990, 6010}) {
        auto* e = element<brantel_hanging_element_drawer>({6000, height, 5000});
        const std::vector<brantel_drawer*> drawers = zel::find_brantel_drawers(e);
        e->switch_variant();
        // The lists hold pointers, so equality means that the same drawers are still there and
        // were not remade at equal sizes.
        EXPECT_EQ(zel::find_brantel_drawers(e), drawers) << height;
    }
    auto* five = element<brantel_hanging_element_drawer>({6000, 5000, 5000});
    const std::vector<brantel_drawer*> drawers = zel::find_brantel_drawers(five);
    // Called on the module directly to show that it refuses by itself as well; a height of 5000
    // has the same layout in every variant tested.
    zel::first_brantel_module(five)->toggle_drawer_variant();
    EXPECT_EQ(zel::find_brantel_drawers(five), drawers);
    EXPECT_EQ(five->get_variant(), 1);
}

TEST_F(BrantelModule, AFlapElementGetsOneFlapASizeInsideItsGapsAndNoSecond)
{
    auto* e = element<brantel_hanging_element_flap>({6000, 4000, 5000});
    const std::vector<zel::brantel_flap*> flaps = zel::find_brantel_flaps(e);
    ASSERT_EQ(flaps.size(), 1u);
    zel::brantel_flap* flap = flaps.front();
    // 20 in from the element's left and bottom edges, in front of the module.
    EXPECT_EQ(flap->get_position(), vector3<int>(20 - 220, 20, 4720));
    // The gap of 20 goes off on every edge: 6000 - 40 by 4000 - 40.
    EXPECT_EQ(flap->get_size(), vector3<int>(5960, 3960, 220));
    EXPECT_TRUE(flap->get_flag(zel::FLAG_NO_DELETE));
    EXPECT_TRUE(flap->get_flag(zel::FLAG_NO_DRAG));
    ASSERT_NE(flap->get_grip(), nullptr);
    // Making the fronts again has to find the flap already there; a module that is asked twice
    // must not end up with two.
    zel::first_brantel_module(e)->create_element_fronts();
    EXPECT_EQ(zel::find_brantel_flaps(e).size(), 1u);
    EXPECT_EQ(e->get_display_name(), "ODN_BRANTEL_HANGING_ELEMENT - ODN_FLAP_DOWN");
    // The name is worked out from the flap's present hinge side, so it changes at once without a
    // new place of the element.
    flap->set_hinge_side(2);
    EXPECT_EQ(e->get_display_name(), "ODN_BRANTEL_HANGING_ELEMENT - ODN_FLAP_UP");
    // An open element gets nothing.
    auto* open = element<brantel_hanging_element_open>({6000, 4000, 5000}, {30000, 10000, 0});
    EXPECT_TRUE(zel::first_brantel_module(open)->get_child_objects().empty());
}

TEST_F(BrantelModule, TheFreeWidthEndsAtTheDividersAndTheDepthIsShorterInAFlapElement)
{
    auto* open = element<brantel_hanging_element_open>({6000, 7000, 5000});
    brantel_module* m = zel::first_brantel_module(open);
    // Without a divider the free width is the whole module, 0 to 5560.
    EXPECT_EQ(m->get_internal_x_range({1000, 3000, 0}), (std::pair<int, int>(0, 5560)));
    EXPECT_EQ(m->get_depth_under_slope(3000), (std::pair<double, double>(4720, 0)));
    EXPECT_EQ(m->get_backpanel_space(), 0);
    // The divider: centred, on the bottom board, as high as the module less two boards.
    zel::brantel_divider probe(nullptr);
    // The asked position is deliberately off in x, y and z, as the divider has to replace all
    // three values with its own.
    vector3<int> at(500, 3000, 999);
    vector3<int> size;
    ASSERT_TRUE(probe.adapt_placing_position(&probe, at, m));
    ASSERT_TRUE(probe.adapt_placing_size(&probe, size, m));
    // Centred between the sides: (5560 - 220) / 2 = 2670, standing on the 220 bottom board.
    EXPECT_EQ(at, vector3<int>(2670, 220, 0));
    EXPECT_EQ(size, vector3<int>(220, 6560, 4720));
    auto* divider = new zel::brantel_divider(nullptr);
    ASSERT_TRUE(m->add_object(divider));
    divider->place(at, size);
    EXPECT_TRUE(zel::find_descendants<zel::shelf>(m).empty()) << "a divider makes no shelf";
    // The range ends at the divider's near face: 2670 for a point on its left, and 2670 + 220 =
    // 2890 for a point on its right.
    EXPECT_EQ(m->get_internal_x_range({1000, 3000, 0}), (std::pair<int, int>(0, 2670)));
    EXPECT_EQ(m->get_internal_x_range({4000, 3000, 0}), (std::pair<int, int>(2890, 5560)));
    // On the divider's centre line neither side narrows the range.
    EXPECT_EQ(m->get_internal_x_range({2780, 3000, 0}), (std::pair<int, int>(0, 5560)));
    // Below its foot the divider does not count.
    EXPECT_EQ(m->get_internal_x_range({1000, 100, 0}), (std::pair<int, int>(0, 5560)));
    // In a flap element parts are 800 less deep.
    auto* flap = element<brantel_hanging_element_flap>({6000, 4000, 5000}, {20000, 10000, 0});
    brantel_module* fm = zel::first_brantel_module(flap);
    EXPECT_EQ(fm->get_depth_under_slope(0), (std::pair<double, double>(3920, 0)));
    vector3<int> flap_size;
    ASSERT_TRUE(probe.adapt_placing_size(&probe, flap_size, fm));
    EXPECT_EQ(flap_size.z, 3920);
    // Anything but a Brantel module refuses the divider.
    vector3<int> elsewhere;
    EXPECT_FALSE(probe.adapt_placing_position(&probe, elsewhere, open));
    EXPECT_FALSE(probe.adapt_placing_size(&probe, elsewhere, open));
    // A refusal still leaves a size of 220 x 4500 x 3000 in the vector, so callers must go by the
    // returned value and not by the numbers.
    EXPECT_EQ(elsewhere, vector3<int>(220, 4500, 3000));
}

// A divider placed across a shelf cuts it into two shelves, one on each side
// (the halves of the smallest element's compartments are Brantel shelves too).
TEST_F(BrantelModule, ADividerAcrossAShelfLeavesAShelfOnEachSide)
{
    for (int width : {6000, 3000}) {
        // The two elements stand at different places so that the conflict check of the second does
        // not meet the first.
        auto* open = element<brantel_hanging_element_open>({width, 7000, 5000}, {width == 6000 ? 10000 : 20000, 10000, 0});
        brantel_module* m = zel::first_brantel_module(open);
        auto* shelf = new zel::brantel_shelf(nullptr);
        ASSERT_TRUE(m->add_object(shelf));
        shelf->place({0, 3200, 0}, {m->get_width(), 220, 4720});
        auto* divider = new zel::brantel_divider(nullptr);
        vector3<int> at;
        vector3<int> size;
        ASSERT_TRUE(divider->adapt_placing_position(divider, at, m));
        ASSERT_TRUE(divider->adapt_placing_size(divider, size, m));
        ASSERT_TRUE(m->add_object(divider));
        divider->place(at, size);
        // The cut happens in this check, not in the placing, so the divider must already have its
        // final position and size. The design's pass after it settles the result before the
        // shelves are counted.
        zel::check_conflicts(divider, 1);
        space->calc_env_dependencies();
        const std::vector<zel::brantel_shelf*> shelves = zel::find_descendants<zel::brantel_shelf>(m);
        ASSERT_EQ(shelves.size(), 2u) << width;
        // What the divider leaves on each side: (5560 - 220) / 2 = 2670 in the wide element and
        // (2560 - 220) / 2 = 1170 in the small one.
        const int half = (m->get_width() - 220) / 2;
        for (const zel::brantel_shelf* s : shelves) {
            EXPECT_EQ(s->get_width(), half) << width;
        }
        EXPECT_EQ(divider->get_position().y, 220) << "the divider still stands on the bottom board";
        // The shelf gives way, not the divider, which keeps its full height between the boards.
        EXPECT_EQ(divider->get_height(), 7000 - 440);
    }
}

TEST_F(BrantelModule, AShelfStaysBelowTheModulesHighestLevelAndComesToTheMiddleInAFlapElement)
{
    auto* open = element<brantel_hanging_element_open>({6000, 7000, 5000});
    brantel_module* m = zel::first_brantel_module(open);
    // The highest level: the height less 640 on the part raster.
    const int highest = m->get_max_height(25000);
    EXPECT_LE(highest, 7000 - 640);
    zel::brantel_shelf shelf(nullptr);
    vector3<int> at(100, 6900, 0);
    ASSERT_TRUE(shelf.adapt_placing_position(&shelf, at, m));
    // A level asked for above the limit is lowered to it and not refused; x goes to the module's
    // left edge.
    EXPECT_EQ(at.y, highest);
    EXPECT_EQ(at.x, 0);
    // In a flap element the shelf lies at (module height - board) / 2 whatever is asked.
    auto* flap = element<brantel_hanging_element_flap>({6000, 4000, 5000}, {20000, 10000, 0});
    brantel_module* fm = zel::first_brantel_module(flap);
    for (int asked : {400, 3000}) {
        vector3<int> p(0, asked, 0);
        zel::brantel_shelf s(nullptr);
        ASSERT_TRUE(s.adapt_placing_position(&s, p, fm));
        int middle = (4000 - 220) / 2;
        // The expected middle, (4000 - 220) / 2 = 1890, is put on the raster as well. The
        // qualified call runs the base class's snapping, whatever the Brantel module itself does
        // with a height.
        ASSERT_TRUE(fm->zel::module::snap_part_height(middle, 0));
        EXPECT_EQ(p.y, middle) << asked;
    }
    // A placed shelf stays in its module.
    auto* placed = new zel::brantel_shelf(nullptr);
    ASSERT_TRUE(m->add_object(placed));
    vector3<int> elsewhere(0, 3000, 0);
    // The loose shelf above was accepted by this same module; this one is refused because it
    // already belongs to another.
    EXPECT_FALSE(placed->adapt_placing_position(placed, elsewhere, fm));
    EXPECT_EQ(placed->get_display_name(), "ODN_SHELF");
}

TEST_F(BrantelModule, ADrawerTakesItsLevelOnWholeDecimetresAndAnyDepth)
{
    auto* e = element<brantel_hanging_element_drawer>({6000, 6000, 5000});
    brantel_module* m = zel::first_brantel_module(e);
    brantel_drawer d(nullptr);
    struct level_case
    {
        int asked;
        int level;
    };
    // The asked height is rounded to the nearest 1000 and the gap of 20 added: 2499 becomes 2000 +
    // 20, 2500 becomes 3000 + 20. The asked x and z are dropped.
    for (const level_case& c : {level_case{2499, 2020}, level_case{2500, 3020}, level_case{0, 20}}) {
        vector3<int> p(700, c.asked, 300);
        ASSERT_TRUE(d.adapt_placing_position(&d, p, m));
        EXPECT_EQ(p, vector3<int>(0, c.level, 0)) << c.asked;
    }
    vector3<int> size(0, 3000, 0);
    ASSERT_TRUE(d.adapt_placing_size(&d, size, m));
    // Only the asked height counts, less the two gaps; width and depth come from the module, with
    // the 220 front added to the depth.
    EXPECT_EQ(size, vector3<int>(5560, 2960, 4720 + 220));
    int depth = 4321;
    EXPECT_TRUE(d.snap_depth(depth));
    EXPECT_EQ(depth, 4321);
    EXPECT_EQ(d.get_depth_reserve(m), 0);
    // Outside a Brantel element's module the drawer is refused.
    brantel_module loose(nullptr);
    vector3<int> q(0, 2500, 0);
    EXPECT_FALSE(d.adapt_placing_position(&d, q, &loose));
    // Unlike a refused divider size, a refused drawer position leaves the caller's vector as it
    // was.
    EXPECT_EQ(q, vector3<int>(0, 2500, 0));
    EXPECT_EQ(d.get_display_name(), "ODN_VARIABLE_SIZE_DRAWER");
}

} // namespace catalogue_brantel_module_test
