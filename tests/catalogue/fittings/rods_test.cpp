// The shelf lookups and the plain-shelf test; clothes rods with their hanger
// sets, the LED rod, the corner rod, the pull-out hanger; the rods' marker
// box on the shelf under the pointer; order texts and the I006 record.
#include "fittings_fixture.h"

#include <memory>
#include <typeinfo>

#include "catalogue/fittings/shelf_lookups.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/base/qtx_records.h"
#include "modelbase/objects/placebox.h"
#include "support/dynamic_type.h"

#include <memory>

namespace catalogue_fittings_rods_test {

using fittings_test_support::fittings_test;
using zel::object;

// Stands in for a drawer sub-module, so that the lookups can be tried with a second child type
// beside the shelves.
class test_sub_module : public model_stubs::object_stub<zel::drawer_sub_module_v2>
{
public:
    test_sub_module() : object_stub(nullptr) { set_id("sub_module"); }
};

class ShelfLookups : public fittings_test
{
public:
    // Makes the part a child of the module first and then gives it its place and size. Lengths
    // here are tenths of a millimetre: the default height of 190 is a 19 mm board, the fixed depth
    // 474 mm. The typed pointer comes back for comparing with what a lookup finds; the tests don't
    // delete it.
    template <class T> T* at(T* part, const vector3<int>& position, int width, int height = 190)
    {
        module->add_child_object(part);
        part->set_position(position);
        part->set_size({width, height, 4740});
        return part;
    }
};

TEST_F(ShelfLookups, TheNearestChildBelowAndAbove)
{
    zel::shelf* first = at(new zel::shelf(&texts), {0, 5000, 0}, 5000);
    zel::shelf* twin = at(new zel::shelf(&texts), {0, 5000, 0}, 5000);
    zel::shelf* high = at(new zel::shelf(&texts), {0, 9000, 0}, 5000);
    // Covers x 6000 to 10000, so between 5001 and 5999 no shelf lies over or under a point.
    zel::shelf* right = at(new zel::shelf(&texts), {6000, 7000, 0}, 4000);
    (void)twin;
    // Below means strictly lower than the point, above means at its height or higher. A shelf at
    // 5000 is therefore above a point at y 5000 and not below it, so one shelf can't be the answer
    // to both lookups for the same point.
    const struct
    {
        vector3<int> point;
        zel::shelf* below;
        zel::shelf* above;
        const char* why;
    } cases[] = {
        {{2000, 6000, 0}, first, high, "of two at one height the first listed"},
        {{5000, 6000, 0}, first, high, "x ends inclusive"},
        {{5001, 6000, 0}, nullptr, nullptr, "beside every shelf"},
        {{2000, 5000, 0}, nullptr, first, "a shelf at the point's height is above"},
        {{2000, 9000, 0}, first, high, "the highest one below, the lowest one at or above"},
        {{6000, 9500, 0}, right, nullptr, "only the shelves over the point's x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zel::find_child_below<zel::shelf>(module, c.point), c.below) << c.why;
        EXPECT_EQ(zel::find_child_above<zel::shelf>(module, c.point), c.above) << c.why;
    }
    EXPECT_EQ(zel::find_child_below<zel::shelf>(nullptr, {0, 0, 0}), nullptr);
    // The shelf at 5000 is nearer to y 6000 than this part at 3000, yet the lookup for sub-modules
    // must return this part: the template type filters the children before height decides.
    test_sub_module* sub = at(new test_sub_module, {0, 3000, 0}, 5000, 1500);
    EXPECT_EQ(zel::find_child_below<zel::drawer_sub_module_v2>(module, {100, 6000, 0}), sub);
    // The lower bound is strict for this type too: a part at exactly the point's y isn't below it.
    EXPECT_EQ(zel::find_child_below<zel::drawer_sub_module_v2>(module, {100, 3000, 0}), nullptr);
}

TEST_F(ShelfLookups, OnlyAPlainShelfOrCornerShelfPassesTheShelfTopTest)
{
    zel::shelf plain(&texts);
    zel::corner_shelf corner(&texts);
    zel::sloped_shelf sloped(&texts);
    zel::glass_shelf glass(&texts);
    zel::support_bar bar(&texts);
    // A sloped shelf is a kind of shelf and still has to fail here, because with false as second
    // argument accept doesn't fall back on the visit of the base class.
    const struct
    {
        object* part;
        bool plain;
    } cases[] = {{&plain, true}, {&corner, true}, {&sloped, false}, {&glass, false}, {&bar, false}};
    for (const auto& c : cases) {
        // A new visitor for each part, so that nothing left from one part can colour the answer
        // for the next.
        zel::verify_shelf_top_visitor v;
        EXPECT_EQ(c.part->accept(v, false), c.plain) << c.part->class_id();
    }
    // Handed on, the sloped shelf reaches the shelf's visit.
    zel::verify_shelf_top_visitor v;
    EXPECT_TRUE(sloped.accept(v, true));
}

// A visitor of one class.
template <class T> class visits : public zel::visitor, public zel::base_visitor<T>
{
public:
    // Counts instead of setting a flag, so that a class which visits itself twice is noticed as
    // well.
    void visit(T&) override { ++met; }
    int met = 0;
};

// The carcass class X visits as itself, hands the visitor to Base only when
// asked to, and copies itself as an X.
template <class X, class Base> void expect_routing(X& part, bool copies = true)
{
    visits<X> own;
    // The result of accept tells whether a visit took place. With false a part offers itself as
    // its own class and no further.
    EXPECT_TRUE(part.accept(own, false)) << part.class_id();
    EXPECT_EQ(own.met, 1) << part.class_id();
    visits<Base> base;
    // The refusal has to be checked apart from the passing on: a class lacking its own accept
    // would run the inherited one and answer true here already.
    EXPECT_FALSE(part.accept(base, false)) << part.class_id() << " without passing on";
    EXPECT_TRUE(part.accept(base, true)) << part.class_id() << " passed on";
    if (!copies) {
        return;
    }
    // clone hands over a raw pointer; the unique_ptr frees the copy, also when a later check ends
    // the function. A failing ASSERT leaves just this helper, and the calling test goes on with
    // its next class.
    const std::unique_ptr<object> copy(part.clone());
    ASSERT_NE(copy, nullptr) << part.class_id();
    const object& original = part;
    // Compares run-time types. A class that forgot to override clone would return an object of its
    // base, which a plain null check would let pass.
    EXPECT_EQ(zeltest::dynamic_type(copy), typeid(original)) << part.class_id();
    EXPECT_EQ(copy->class_id(), part.class_id());
}

TEST_F(ShelfLookups, EachCarcassClassVisitsAsItselfAndPassesOnToItsBase)
{
    // The back panels and the internal side through their doubles (their
    // own operations are still abstract), which keep the classes' accept;
    // the doubles make no copies of their own class.
    catalogue_doubles::backpanel_double panel(&texts);
    expect_routing<zel::backpanel, zel::backpanel_base>(panel, false);
    // The interior object lies two steps up from the back panel, so this needs both the panel and
    // its base to hand the visitor on; expect_routing covers a single step.
    visits<zel::interior_object> part;
    EXPECT_FALSE(panel.accept(part, false));
    EXPECT_TRUE(panel.accept(part, true)) << "through the back panel base";
    catalogue_doubles::module_internal_side_double side(&texts);
    expect_routing<zel::module_internal_side, zel::interior_object>(side, false);
    zel::corner_side corner(&texts);
    expect_routing<zel::corner_side, zel::interior_object>(corner);
    zel::plinth plinth(&texts);
    expect_routing<zel::plinth, zel::interior_object>(plinth);
    zel::pull_shelf pull(&texts);
    expect_routing<zel::pull_shelf, zel::interior_object>(pull);
    zel::internal_support_bar inner(&texts);
    expect_routing<zel::internal_support_bar, zel::interior_object>(inner);
    zel::support_bar bar(&texts);
    expect_routing<zel::support_bar, zel::interior_object>(bar);
    zel::steel_shelf steel(&texts);
    expect_routing<zel::steel_shelf, zel::interior_object>(steel);
    zel::glass_shelf glass(&texts);
    expect_routing<zel::glass_shelf, zel::interior_object>(glass);
    zel::glass_shelf_top top(&texts);
    expect_routing<zel::glass_shelf_top, zel::interior_object>(top);
    zel::sloped_shelf sloped(&texts);
    // The sloped shelf's next class is the shelf, not the interior object as for the parts above.
    // This is what lets the shelf top test reach it when passing on is asked for.
    expect_routing<zel::sloped_shelf, zel::shelf>(sloped);
}

TEST_F(ShelfLookups, TheCarcassClassesCopyThemselvesAndKeepTheirFixedColours)
{
    zel::sloped_shelf sloped(&texts);
    const std::unique_ptr<object> copy(sloped.clone());
    EXPECT_NE(dynamic_cast<zel::sloped_shelf*>(copy.get()), nullptr);
    EXPECT_TRUE(sloped.is_construction_shelf());
    // One check for three questions: it fails as soon as any of them is answered with yes.
    EXPECT_FALSE(sloped.is_plain_shelf() || sloped.is_bottom_shelf() || sloped.is_sliding_top());
    zel::glass_shelf glass(&texts);
    // set_color reports success although oak isn't what the shelf ends up with, so callers can't
    // conclude from true that their colour was taken over.
    EXPECT_TRUE(glass.set_color(oak));
    EXPECT_EQ(glass.get_color(), colors["GLASS"]) << "any colour becomes the glass shelf's default";
    zel::support_bar bar(&texts);
    EXPECT_TRUE(bar.set_color(oak));
    // The bar behaves likewise: oak is accepted, and the colour read back is still aluminium.
    EXPECT_EQ(bar.get_color(), alu);
}

// ---- Rods ----

class Rods : public fittings_test
{
public:
    // A rod hung under the shelf as a click there places it.
    zel::rod* hang(zel::shelf* s, zel::rod* r = nullptr)
    {
        // Without a rod given, a plain one is made; tests of the variants pass their own. Callers
        // check the result for null before they use it.
        return place_in(s, r ? r : new zel::rod(&texts), {0, 0, 0});
    }
};

TEST_F(Rods, AHangerSetSpansTheRodLess800FromItsLeftEnd)
{
    zel::rod carrier(&texts);
    ASSERT_EQ(carrier.get_size(), vector3<int>(5000, 800, 500));
    auto* hangers = new zel::clothes_hanger(&texts);
    ASSERT_TRUE(carrier.add_child_object(hangers));
    vector3<int> position;
    vector3<int> size;
    // The two adapt calls just work out values and write them to their arguments; nothing changes
    // on the hanger set until place is called with them.
    ASSERT_TRUE(hangers->adapt_placing_position(hangers, position, &carrier));
    ASSERT_TRUE(hangers->adapt_placing_size(hangers, size, &carrier));
    // The set hangs 1500 below the rod's origin and is centred on the rod's depth: half of 500 is
    // 250, less half of the set's 4400 depth gives -1950. In x, 400 stays free at either end, so
    // 5000 becomes 4200.
    EXPECT_EQ(position, vector3<int>(400, -1500, 250 - 2200));
    EXPECT_EQ(size, vector3<int>(4200, 1500, 4400));
    hangers->place(position, size);
    EXPECT_EQ(hangers->get_amount(), 5);
    // The set follows the rod's width.
    carrier.set_width(9000);
    EXPECT_EQ(hangers->get_size().x, 8200);
    EXPECT_EQ(hangers->get_position().x, 400);
    // No carrier: no place.
    EXPECT_FALSE(hangers->adapt_placing_position(hangers, position, module));
}

TEST_F(Rods, HangersSpreadEvenlyAndNoneForAmountZero)
{
    zel::clothes_hanger hangers(&texts);
    hangers.set_amount(0);
    EXPECT_TRUE(hangers.get_hangers().empty());
    hangers.set_amount(1);
    // Each hanger adds two entries to the list, so hanger number n, counted from zero, starts at
    // index 2n.
    ASSERT_EQ(hangers.get_hangers().size(), 2u) << "a neck and a body";
    EXPECT_EQ(hangers.get_hangers()[0]->get_position().x, hangers.get_size().x / 2);
    hangers.set_amount(3);
    // The width of 4000 is divided into one part more than there are hangers: three hangers stand
    // at 1000, 2000 and 3000. Index 2 is the neck of the second, at 2000. For a single hanger the
    // same rule gives the middle.
    EXPECT_EQ(hangers.get_hangers()[2]->get_position().x, 2 * (4000 / 4)) << "the second of three";
}

TEST_F(Rods, UnderAShelfByTheShelfsDepthDrawersAndGlassGroove)
{
    // 3300 is the least depth, inclusive. The third shelf is deep enough, so its refusal comes
    // from the groove alone.
    const struct
    {
        int depth;
        bool groove;
        bool fits;
    } cases[] = {{3299, false, false}, {3300, false, true}, {4740, true, false}};
    for (const auto& c : cases) {
        zel::shelf s(&texts);
        s.set_size({10000, 190, c.depth});
        if (c.groove) {
            s.set_flag(zel::FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW);
        }
        zel::rod r(&texts);
        // Starts with values that differ from the expected ones, to show that all three
        // coordinates are replaced, also in the cases that are refused.
        vector3<int> position(300, 400, 500);
        vector3<int> size = r.get_size();
        EXPECT_EQ(r.adapt_placing_position(&r, position, &s), c.fits) << c.depth;
        EXPECT_EQ(position, vector3<int>(0, 0, 2450));
        // The groove matters to the position step and not to the size step, so the grooved shelf
        // is refused by the first and accepted by the second. A caller has to heed both results.
        EXPECT_EQ(r.adapt_placing_size(&r, size, &s), c.depth >= 3300) << c.depth;
        // The height is negative while placing: the rod reaches from the shelf's underside at y 0
        // down to -800. Once placed it is kept as a positive height from its bottom.
        EXPECT_EQ(size, vector3<int>(10000, -800, 500));
    }
    // Under a corner sub-shelf the groove is not asked.
    zel::corner_sub_shelf_long board(&texts);
    board.set_size({10000, 190, 4740});
    board.set_flag(zel::FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW);
    zel::rod r(&texts);
    vector3<int> position;
    // The same groove flag that rules out an ordinary shelf makes no difference here.
    EXPECT_TRUE(r.adapt_placing_position(&r, position, &board));
}

TEST_F(Rods, APlacedRodMakesItsShelfACarcassShelfAndTakesOutShelvesItCrosses)
{
    zel::shelf* s = shelf_at(12800);
    // Lies inside the space the rod will take: hung under 12800 and 800 high, the rod covers 12000
    // to 12800.
    zel::shelf* crossed = shelf_at(12300);
    ASSERT_TRUE(s->is_plain_shelf());
    zel::rod* r = hang(s);
    ASSERT_NE(r, nullptr);
    // Hanging the rod changes the shelf as well; it was a plain shelf a few lines up.
    EXPECT_EQ(s->get_shelf_type(), 1);
    EXPECT_EQ(r->get_position(), vector3<int>(0, -800, 2450)) << "stored at its bottom";
    EXPECT_EQ(r->get_size(), vector3<int>(10000, 800, 500));
    EXPECT_EQ(r->get_interior_info(), &line);
    // The size is compared first, so that an empty list never gets indexed.
    EXPECT_TRUE(children<zel::shelf>(*module).size() == 1 && children<zel::shelf>(*module)[0] == s)
        << "the shelf 50 mm below went";
    (void)crossed;
    EXPECT_EQ(r->get_display_name(), "Test line [ODN_ROD_ALU] ([ODN_UNDER_SHELF])");
    EXPECT_EQ(r->get_qtx_group_code(), "I006");
    line.lists_article_codes = false;
    // The same rod answers differently once the line's switch is off, so the code is worked out at
    // each call and not fixed at placing.
    EXPECT_EQ(r->get_qtx_group_code(), "");
}

TEST_F(Rods, InAModuleOnTheRasterByTheModulesDepth)
{
    // The two steps have different limits, 2950 for the position and 3050 for the size. Between
    // them a rod gets a position and is still refused by the size step.
    const struct
    {
        int depth;
        bool position;
        bool size;
    } cases[] = {{2949, false, false}, {2950, true, false}, {3049, true, false}, {3050, true, true}};
    for (const auto& c : cases) {
        module->set_depth(c.depth);
        zel::rod r(&texts);
        vector3<int> position(0, 15000, 0);
        EXPECT_EQ(r.adapt_placing_position(&r, position, module), c.position) << c.depth;
        // Holds for the refused depth as well: 15000 goes to the level at 15040, and the board's
        // 190 is taken off, which gives 14850.
        EXPECT_EQ(position.y, 15040 - 190) << "the board on the raster level, the rod under it";
        // The size step takes no position argument, so the rod itself must carry the one just
        // found.
        r.set_position(position);
        vector3<int> size = r.get_size();
        EXPECT_EQ(r.adapt_placing_size(&r, size, module), c.size) << c.depth;
    }
}

TEST_F(Rods, ARodsTopTakesOnlyAPlainShelf)
{
    zel::rod r(&texts);
    // The rod hasn't been placed yet, so this y is its top and not its bottom.
    r.set_position({0, 14850, 2450});
    vector3<int> size = r.get_size();
    EXPECT_TRUE(r.adapt_placing_size(&r, size, module)) << "nothing at its top";
    shelf_at(14850);
    EXPECT_TRUE(r.adapt_placing_size(&r, size, module)) << "a plain shelf at its top";
    // Starts 50 above the rod's y and still counts as being at its top. The plain shelf is still
    // there too, so one unsuitable shelf is enough for a refusal.
    child(module, new zel::glass_shelf(&texts), {0, 14900, 0}, {9000, 100, 4740});
    EXPECT_FALSE(r.adapt_placing_size(&r, size, module)) << "a glass shelf at its top";
}

TEST_F(Rods, TheLedRodIsAtLeast339MmWide)
{
    // The size starts out empty, so the width that decides is the shelf's: 3390 is just enough,
    // one less is refused.
    for (const auto& [width, fits] : {std::pair{3389, false}, std::pair{3390, true}}) {
        zel::shelf s(&texts);
        s.set_size({width, 190, 4740});
        zel::rod_led_lighted r(&texts);
        vector3<int> size;
        EXPECT_EQ(r.adapt_placing_size(&r, size, &s), fits) << width;
    }
    auto* r = new zel::rod_led_lighted(&texts);
    ASSERT_TRUE(module->add_child_object(r));
    // 2500 and 250 are half of a width of 5000 and half of a depth of 500, the default size of the
    // plain rod.
    EXPECT_EQ(r->get_light_cone().get_position(), vector3<double>(2500.0, -1000.0, 250.0));
    EXPECT_EQ(r->get_display_name(), "Test line [ODN_ROD_LED_LIGHTED]") << "no suffixes";
}

TEST_F(Rods, OrderTextsOfTheVariants)
{
    zel::shelf* s = shelf_at(12800);
    zel::rod* basic = new zel::rod_basic(&texts);
    // After the refusal the rod has no parent, so the same object can go into the module next.
    EXPECT_FALSE(s->accept_object(basic)) << "a shelf takes no basic rod";
    ASSERT_TRUE(module->add_child_object(basic));
    EXPECT_EQ(basic->get_display_name(), "Test line [ODN_ROD_BASIC]");
    zel::rod* lacquered = hang(s, new zel::rod_lacquered(&texts));
    ASSERT_NE(lacquered, nullptr);
    ASSERT_TRUE(lacquered->set_color(coded("PLAIN", "")));
    EXPECT_EQ(lacquered->get_display_name(), "Test line [ODN_ROD_LACQUERED] ([ODN_UNDER_SHELF]) - PLAIN")
        << "a colour without colour code by its name";
    ASSERT_TRUE(lacquered->set_color(colors["MOKKA"]));
    // The name follows the current colour: the suffix that PLAIN brought has to go when the colour
    // changes.
    EXPECT_EQ(lacquered->get_display_name(), "Test line [ODN_ROD_LACQUERED] ([ODN_UNDER_SHELF])");
}

TEST_F(Rods, ACancelledPlacingLeavesNoMarkerOnTheShelf)
{
    zel::shelf* s = shelf_at(12800);
    zel::placebox box(&texts);
    // The box lives on the stack while the space refers to it, so it must be taken out again
    // before the test ends.
    space->add_object(&box);
    {
        // The inner block sets the end of this rod's life. Its destructor is what has to remove
        // the outline.
        zel::rod ghost(&texts);
        vector3<int> position;
        ASSERT_TRUE(ghost.adapt_placing_position(&box, position, s));
        ASSERT_EQ(s->extra_primitives.size(), 1u) << "the shelf under the pointer is outlined";
        EXPECT_EQ(ghost.get_marker_holder(), s);
        // The pointer moves on: the outline moves with it.
        zel::shelf* other = shelf_at(6400);
        ASSERT_TRUE(ghost.adapt_placing_position(&box, position, other));
        EXPECT_TRUE(s->extra_primitives.empty());
        EXPECT_EQ(other->extra_primitives.size(), 1u);
        position = vector3<int>();
        // Goes back to the first shelf, so that it is outlined when the rod is destroyed.
        // Otherwise the check after the block would find an empty list whatever the destructor
        // did.
        ASSERT_TRUE(ghost.adapt_placing_position(&box, position, s));
    }
    EXPECT_TRUE(s->extra_primitives.empty()) << "placing cancelled: the ghost rod is gone";
    space->remove_object(&box);

    // A shelf deleted while outlined: the rod knows it holds nothing.
    zel::rod ghost(&texts);
    vector3<int> position;
    ASSERT_TRUE(ghost.adapt_placing_position(&ghost, position, s));
    ASSERT_EQ(ghost.get_marker_holder(), s);
    // Here the shelf goes before the rod. Had the rod kept its pointer, its own clean-up would
    // reach for a shelf that no longer exists.
    module->delete_child(s);
    EXPECT_EQ(ghost.get_marker_holder(), nullptr);
}

TEST_F(Rods, TheCornerRodGoesWithoutACornerShelfOnItsTop)
{
    auto* board = new zel::corner_shelf(&texts);
    ASSERT_TRUE(module->add_child_object(board));
    board->set_position({0, 18000, 0});
    // The rod is 800 high and its top must meet the shelf at 18000: 17200 gives exactly that,
    // 17100 ends at 17900 and has no shelf there.
    for (const auto& [y, kept] : {std::pair{17200, true}, std::pair{17100, false}}) {
        auto* r = new zel::corner_rod(&texts);
        ASSERT_TRUE(module->add_child_object(r));
        r->set_position({3000, y, 3000});
        r->set_size({5000, 800, 5000});
        r->calc_env_dependencies();
        // calc_env_dependencies marks the rod and doesn't destroy it, so it can still be asked
        // here.
        EXPECT_EQ(r->is_marked_for_delete(), !kept) << y;
    }
    zel::corner_rod r(&texts);
    // True is returned although oak isn't kept.
    EXPECT_TRUE(r.set_color(oak));
    EXPECT_EQ(r.get_color(), colors["Z3"]) << "the corner rod's default colour";
}

TEST_F(Rods, ThePullOutHangerTakesTheDeepestDepthTheModuleHas)
{
    // Each depth needs 200 more in the module: 3800 fits 4000 exactly and 4800 fits 5000. At 3499
    // even the smallest, 3300, falls short by one, yet it is still the depth written to the size.
    const struct
    {
        int module_depth;
        bool fits;
        int depth;
    } cases[] = {{4000, true, 3800}, {3499, false, 3300}, {5000, true, 4800}};
    // Needed by the position step, which looks for a shelf above the pointer at y 9000 and hangs
    // the part, 400 high, under it.
    shelf_at(15000);
    for (const auto& c : cases) {
        module->set_depth(c.module_depth);
        zel::extendable_clothes_hanger hanger(&texts);
        vector3<int> position(1200, 9000, 0);
        ASSERT_TRUE(hanger.adapt_placing_position(&hanger, position, module));
        EXPECT_EQ(position.y, 15000 - 400) << "under the shelf above";
        // The hanger ends at the module's full depth, so what is left over, 200 of 4000, lies at z
        // 0.
        EXPECT_EQ(position.z, c.module_depth - c.depth);
        EXPECT_EQ(position.x, 1000) << "on the 50 mm raster from the left";
        vector3<int> size;
        EXPECT_EQ(hanger.adapt_placing_size(&hanger, size, module), c.fits);
        EXPECT_EQ(size, vector3<int>(200, 400, c.depth));
    }
}

// ---- The I006 record ----

class QtxI006 : public Rods
{
public:
    // Returns the first feature with the number. One that is absent gives a pair no test expects,
    // so the check fails with a readable text. The pair holds copies, so a temporary list may be
    // passed in.
    static std::pair<int, std::string> value(const std::vector<refcount_ptr<zel::qtx_feature>>& features,
                                             int number)
    {
        for (const auto& f : features) {
            if (f->number == number) {
                return {f->value, f->value_description};
            }
        }
        return {0, "missing"};
    }
};

TEST_F(QtxI006, RodsByTheShelfAndTheLacquer)
{
    // Thickness is in tenths too: 220 is the 22 mm board. Any value without a fixing, such as 190,
    // gives -1 and a text instead of leaving the feature out.
    const struct
    {
        int thickness;
        std::pair<int, std::string> fixing;
    } shelves[] = {{220, {1, "aan 22 mm plank"}}, {380, {2, "aan 38 mm plank"}}, {190, {-1, "onbekende plankdikte"}}};
    for (const auto& c : shelves) {
        line.thickness = c.thickness;
        zel::shelf* s = shelf_at(12800);
        zel::rod* r = hang(s);
        ASSERT_NE(r, nullptr);
        const auto features = r->get_qtx_features({});
        ASSERT_EQ(features.size(), 6u);
        EXPECT_EQ(features[0]->number, 276);
        EXPECT_EQ(value(features, 276), c.fixing);
        EXPECT_EQ(value(features, 425), std::make_pair(1, std::string("Garderobestang alu")));
        // The record wants whole millimetres: the rod's 10000 becomes 1000.
        EXPECT_EQ(value(features, 426), std::make_pair(1000, std::string("mm")));
        EXPECT_EQ(value(features, 429), std::make_pair(1000, std::string("mm")));
        EXPECT_EQ(value(features, 1002), std::make_pair(9999, std::string("nvt")));
        // Clears the place at 12800 for the next round, which puts a shelf of another thickness
        // there. The rod pointer must not be used after this.
        module->delete_child(s);
    }
    const struct
    {
        const char* color;
        std::pair<int, std::string> lacquer;
    } lacquers[] = {{"MOKKA", {1999, "mokka"}},
                    {"Z3", {9006, "Ral 9006 alu"}},
                    {"RAL9010", {9010, "Ral 9010 wit"}},
                    {"OAK", {-1, "Onbekende kleur voor garderobestang"}}};
    for (const auto& c : lacquers) {
        zel::rod_lacquered r(&texts);
        // Oak is a colour the rod accepts, but one the record has no number for; it is reported as
        // -1 and not refused.
        ASSERT_TRUE(r.set_color(colors[c.color]));
        const auto features = r.get_qtx_features({});
        EXPECT_EQ(value(features, 1002), c.lacquer) << c.color;
        EXPECT_EQ(value(features, 425), std::make_pair(2, std::string("Garderobestang gelakt")));
        EXPECT_EQ(value(features, 276), std::make_pair(-1, std::string("onbekende plankdikte"))) << "under no shelf";
    }
}

TEST_F(QtxI006, PullOutHangersByDepthAndLiftsByColourAndThickeners)
{
    // The depth has to match exactly: 4000 lies between two known depths and gives -1, not the
    // nearest type.
    for (const auto& [depth, type] : {std::pair{3300, 4}, std::pair{3800, 5}, std::pair{4800, 6}, std::pair{4000, -1}}) {
        zel::extendable_clothes_hanger hanger(&texts);
        hanger.set_size({200, 400, depth});
        EXPECT_EQ(value(hanger.get_qtx_features({}), 425).first, type) << depth;
    }
    const struct
    {
        const char* color;
        std::pair<int, std::string> type;
    } lifts[] = {{"Z3", {3, "Lift grijs"}}, {"MOKKA", {17, "Lift mokka"}}, {"OAK", {-1, "onbekende lift kleur"}}};
    for (const auto& c : lifts) {
        zel::lift l(&texts);
        ASSERT_TRUE(l.set_color(colors[c.color]));
        l.set_size({12000, 8900, 2000});
        // One thickener is switched on, and feature 428 below has to count one piece.
        l.set_thickener(0, true);
        const auto features = l.get_qtx_features({});
        EXPECT_EQ(value(features, 425), c.type) << c.color;
        EXPECT_EQ(value(features, 428), std::make_pair(1, std::string("stuks")));
    }
}

} // namespace catalogue_fittings_rods_test
