// The Vardun 19 mm and Pravik 19 mm variable-size drawers: the guider
// depths and the module depths they refuse, their order texts, the drawer
// pan colour (swatch, policy, saved key, bad saved values), grips, and the
// Pravik bottom drawer of a set on its construction shelf.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/translation_repository.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zel::interior_19mm_variable_size_drawer;
using zel::interior_new_19mm_variable_size_drawer;
using zel::line_19mm_drawer;
using zel::object;

// Puts drawers of the two 19 mm lines into modules of their own and of foreign lines, and checks
// what each step does to them. The base fixture gives the space, the set-up here adds the policies
// and colours, and the tests then run the placing steps in order: position, add to the module,
// size. Lengths are in tenths of a millimetre, so 13000 is 1300 mm. Policy pointers and modules
// are shared state that the tear-down and `space->clear()` end.
class Drawers19mm : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<interior19mm_info>, make_interior_policy<interiornew19mm_info>,
                                 make_interior_policy<interiordalent18mm_info>});
        // The policies must be built before this lookup. The two pointers own nothing and hold
        // until `free_interior_policies` in the tear-down.
        vardun = find_interior_info("qrvvardun19");
        pravik = find_interior_info("qrvpravik19");
        std_white = interior_test_support::make_color("COL_STD_WHITE");
        pan_grey = interior_test_support::make_color("PAN_GREY");
        for (const auto& c : {std_white, pan_grey}) {
            zel::get_color_repos().insert(c);
            // Membership of this group makes a colour a pan colour. The fixture puts `std_white`
            // and `pan_grey` in it and leaves `oak` out, and the swatch test rests on that
            // difference.
            test_colours::in_groups(c, {"INTERIOR_19MM_DRAWERPAN_COLORS"});
        }
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        zel::add_default_color("DEFAULT_INTERIOR_PRAVIK_19MM", white);
        zel::add_default_color("DEFAULT_MELAMINE", white);
        zel::add_default_color("DEFAULT_DALENT_INTERIOR", white);
    }
    void TearDown() override
    {
        // The base goes first, so that whatever it still takes down can reach its policy; the
        // policies are freed after it.
        interior_test::TearDown();
        free_interior_policies();
    }

    // Makes a module and hands it to the space through `add`; the returned pointer is good until
    // `space->clear()`. The default depth of 4740 lies outside both refused ranges, 4010 to 4040
    // and 5010 to 5040, so a test that isn't about depth isn't refused for it.
    template <class Module> Module* module_of(int depth = 4740)
    {
        auto* m = add(new Module(nullptr));
        m->set_size({8000, 23490, depth});
        return m;
    }

    const interior_info* vardun = nullptr;
    const interior_info* pravik = nullptr;
    refcount_ptr<zel::object_color> std_white, pan_grey;
};

TEST_F(Drawers19mm, BothDrawersRunOnThreeGuiderDepths)
{
    struct case_
    {
        int depth;
        bool found;
        int snapped;
    };
    interior_19mm_variable_size_drawer vardun_drawer(nullptr);
    interior_new_19mm_variable_size_drawer pravik_drawer(nullptr);
    for (const line_19mm_drawer* d : {static_cast<line_19mm_drawer*>(&vardun_drawer),
                                      static_cast<line_19mm_drawer*>(&pravik_drawer)}) {
        // The snap goes down to the largest of 2700, 4000 and 5000 that fits: 3999 gives 2700,
        // 4999 gives 4000 and 6000 gives 5000. Under 2700 no guider fits; the call returns false
        // and leaves the depth as it was, so 2699 stays 2699.
        for (const case_ c : {case_{2699, false, 2699}, case_{2700, true, 2700}, case_{3999, true, 2700},
                              case_{4000, true, 4000}, case_{4999, true, 4000}, case_{6000, true, 5000}}) {
            int depth = c.depth;
            EXPECT_EQ(d->snap_depth(depth), c.found) << d->class_id() << " " << c.depth;
            EXPECT_EQ(depth, c.snapped) << d->class_id() << " " << c.depth;
        }
        EXPECT_EQ(d->get_depth_reserve(nullptr), 50);
        EXPECT_EQ(d->get_onlay_depth(), 190);
    }
}

TEST_F(Drawers19mm, ModuleDepthsFrom4010To4040And5010To5040AreRefused)
{
    interior_new_19mm_variable_size_drawer d(nullptr);
    // Both ends of each refused range belong to it: 4010 and 4040 are refused while 4009 and 4041
    // are taken, and likewise around 5010 and 5040.
    for (const auto& [depth, taken] : {std::pair{4009, true}, {4010, false}, {4040, false}, {4041, true},
                                      {5009, true}, {5010, false}, {5020, false}, {5040, false}, {5041, true}}) {
        EXPECT_EQ(d.accepts_module_depth(depth), taken) << depth;
    }
}

TEST_F(Drawers19mm, AVardunDrawerIsRefusedOutsideAVardunModuleOfAnAcceptedDepth)
{
    auto* corner = add(new zel::interior_19mm_corner_module(nullptr));
    auto* pravik_module = module_of<zel::interior_new_19mm_module>();
    auto* refused_depth = module_of<zel::interior_19mm_module>(4040);
    // Each target has its own ground for refusal: the first is a corner module, the second belongs
    // to the other line, and the third is of the right kind but 4040 deep, the last depth of the
    // first refused range.
    for (object* target : std::initializer_list<object*>{corner, pravik_module, refused_depth}) {
        interior_19mm_variable_size_drawer d(nullptr);
        d.set_onlaying(true);
        vector3<int> size = d.get_size();
        EXPECT_FALSE(d.adapt_placing_size(&d, size, target)) << target->class_id();
    }
}

TEST_F(Drawers19mm, AVardunModuleTakesTheDrawerJustOutsideTheRefusedDepths)
{
    for (const auto& [depth, taken] : {std::pair{4009, true}, {4010, false}, {4040, false}, {4041, true},
                                      {5009, true}, {5010, false}, {5040, false}, {5041, true}}) {
        auto* m = module_of<zel::interior_19mm_module>(depth);
        // If the module had snapped the depth to another value, the row would test a depth other
        // than the one it names, so this is checked before the drawer comes in.
        ASSERT_EQ(m->get_depth(), depth);
        auto* d = new interior_19mm_variable_size_drawer(nullptr);
        d->set_onlaying(true);
        // The policy's own minimum height for an onlaying front is used, so that the rows differ
        // in the module's depth alone.
        d->set_front_height(vardun->get_drawer_min_height(true));
        vector3<int> p(100, 3000, 0);
        // The position step changes `p` in place and runs before the drawer is in the module. The
        // size step below comes after the drawer has been added and set at `p`, as it judges the
        // drawer where it stands.
        d->adapt_placing_position(d, p, m);
        m->add_object(d);
        d->set_position(p);
        vector3<int> size = d->get_size();
        EXPECT_EQ(d->adapt_placing_size(d, size, m), taken) << depth;
        // Empties the space for the next row; `m` and `d` must not be used after it.
        space->clear();
    }
}

TEST_F(Drawers19mm, AResizeToARefusedDepthRemovesTheDrawer)
{
    auto* m = module_of<zel::interior_new_19mm_module>(4740);
    auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
    m->add_object(d);
    d->set_position({0, 2000, 0});
    d->set_size({m->get_internal_width(), 1880, 4000});
    ASSERT_FALSE(d->is_marked_for_delete());
    // The id is copied before the resize, since the resize may delete the drawer and `d` must not
    // be touched afterwards.
    const std::string id = d->get_id();
    m->set_size({8000, 23490, 5020});
    // The new depth of 5020 lies in the second refused range. Removal may show in two ways, and
    // both count: the module no longer finds the id, or the drawer is still there but marked for
    // deletion.
    const zel::object* still = m->get_child_object(id);
    EXPECT_TRUE(!still || still->is_marked_for_delete());
}

TEST_F(Drawers19mm, TheVardunOrderTextNamesTheFrontUnit)
{
    struct case_
    {
        bool onlaying;
        bool double_height;
        const char* unit;
    };
    auto* m = module_of<zel::interior_19mm_module>();
    // The same double front counts differently by mounting: H1.5 when onlaying, H2 when inlaying.
    // The blank after " H1 " in the onlaying row matters, because " H1" alone would also be found
    // in " H1.5".
    for (const case_ c : {case_{true, true, " H1.5"}, case_{true, false, " H1 "}, case_{false, true, " H2"},
                          case_{false, false, " H1"}}) {
        auto* d = new interior_19mm_variable_size_drawer(nullptr);
        d->set_onlaying(c.onlaying);
        // The drawer joins its module before it gets its height, so that the height is set with
        // the module's policy at hand; the assertion below confirms that it was kept unchanged.
        m->add_object(d);
        const int h = c.double_height ? vardun->get_drawer_max_height(c.onlaying) : 1500;
        d->set_front_height(h);
        ASSERT_EQ(d->get_height(), h);
        const std::string name = d->get_display_name();
        // The drawer was made without translations, so the name carries the text keys themselves.
        // `rfind` with start 0 can match at the very beginning only, which makes this a test of
        // the prefix.
        EXPECT_EQ(name.rfind("ODN_VARIABLE_SIZE_DRAWER_19MM, ", 0), 0u) << name;
        EXPECT_NE(name.find(c.unit), std::string::npos) << name;
        EXPECT_NE(name.find(c.onlaying ? "GT_ONLAYING" : "GT_INLAYING"), std::string::npos) << name;
        m->delete_child(d);
    }
}

TEST_F(Drawers19mm, ThePravikOrderTextCountsADoubleFrontOnItsShelfAsH1AndAHalf)
{
    auto* m = module_of<zel::interior_new_19mm_module>();
    const int double_inlaying = pravik->get_drawer_max_height(false);
    struct case_
    {
        int height;
        bool bottom_of_set;
        const char* unit;
    };
    // The bottom drawer of a set keeps its front 250 lower, on its construction shelf.
    for (const case_ c : {case_{double_inlaying, false, " H1.5"}, case_{double_inlaying - 250, true, " H1.5"},
                          case_{double_inlaying - 100, false, " H1"}}) {
        auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
        m->add_object(d);
        if (c.bottom_of_set) {
            // The flag alone makes the drawer the bottom of a set here; no shelf is laid. It is
            // set before the height and the name are asked for.
            d->set_flag("FLAG_POSITIONED_ABOVE_SHELF");
        }
        d->set_front_height(c.height);
        ASSERT_EQ(d->get_height(), c.height);
        const std::string name = d->get_display_name();
        EXPECT_NE(name.find(c.unit), std::string::npos) << c.height << ": " << name;
        EXPECT_EQ(name.find("ODN_BOTTOM_DRAWER_OF_SET") != std::string::npos, c.bottom_of_set) << name;
        m->delete_child(d);
    }
}

TEST_F(Drawers19mm, AnInlayingPravikFront250ShortOfAStandardHeightTakesIt)
{
    auto* m = module_of<zel::interior_new_19mm_module>();
    const int single = pravik->get_drawer_min_height(false);
    const int twice = pravik->get_drawer_max_height(false);
    struct case_
    {
        bool onlaying, on_shelf;
        int height, standard;
    };
    // The missing 250 is made up when three things hold together: the front is inlaying, it is not
    // on a shelf, and the height plus 250 is exactly a standard one. The last three rows each
    // break one of them, by the shelf flag, by being 100 short instead of 250, and by an onlaying
    // front, and get their height back unchanged.
    for (const case_ c : {case_{false, false, single - 250, single}, case_{false, false, twice - 250, twice},
                          case_{false, true, single - 250, single - 250}, case_{false, false, single - 100, single - 100},
                          case_{true, false, single - 250, single - 250}}) {
        auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
        d->set_onlaying(c.onlaying);
        m->add_object(d);
        if (c.on_shelf) {
            d->set_flag("FLAG_POSITIONED_ABOVE_SHELF");
        }
        EXPECT_EQ(d->get_standard_front_height(c.height), c.standard)
            << c.onlaying << " " << c.on_shelf << " " << c.height;
        m->delete_child(d);
    }
}

TEST_F(Drawers19mm, TheBottomDrawerOfASetIsPlacedWithItsFront250Lower)
{
    for (const bool bottom : {false, true}) {
        auto* m = module_of<zel::interior_new_19mm_module>();
        auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
        d->set_front_height(pravik->get_drawer_min_height(false));
        vector3<int> p(100, 6000, 0);
        d->adapt_placing_position(d, p, m);
        // The position step sets the flag itself, because the module is empty below the drawer.
        // The round for a drawer of no set takes it off again before the drawer is added, so that
        // the size step sees a plain drawer.
        ASSERT_EQ(d->get_flag("FLAG_POSITIONED_ABOVE_SHELF"), true) << "nothing below it";
        if (!bottom) {
            d->remove_flag("FLAG_POSITIONED_ABOVE_SHELF");
        }
        m->add_object(d);
        d->set_position(p);
        vector3<int> size = d->get_size();
        ASSERT_TRUE(d->adapt_placing_size(d, size, m)) << bottom;
        // The size step takes the 250 off the height it hands back in `size`.
        EXPECT_EQ(size.y, pravik->get_drawer_min_height(false) - (bottom ? 250 : 0)) << bottom;
        space->clear();
    }
}

// The Pravik module measures the bottom drawer of a set by its front 250
// lower: a drawer whose own height would reach 10 mm over the module's top
// fits there with its lowered front, and is refused as a drawer of no set.
TEST_F(Drawers19mm, TheBottomDrawerOfASetFitsUnderTheModuleTopByItsLoweredFront)
{
    for (const bool bottom : {true, false}) {
        auto* m = module_of<zel::interior_new_19mm_module>();
        auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
        const int h = pravik->get_drawer_min_height(false);
        d->set_front_height(h);
        m->add_object(d);
        // The flag is set or removed outright in both rounds, so the result doesn't hang on what
        // `add_object` may have done to it.
        if (bottom) {
            d->set_flag("FLAG_POSITIONED_ABOVE_SHELF");
        } else {
            d->remove_flag("FLAG_POSITIONED_ABOVE_SHELF");
        }
        // With its own height the drawer would end at 23490 - h + 100 + h = 23590, which is 100
        // above the module's top at 23490. With the front 250 lower it ends at 23340, which is 150
        // below the top.
        d->set_position({100, 23490 - h + 100, 0});
        vector3<int> size = d->get_size();
        EXPECT_EQ(d->adapt_placing_size(d, size, m), bottom) << bottom;
        if (bottom) {
            EXPECT_EQ(size.y, h - 250);
        }
        space->clear();
    }
}

TEST_F(Drawers19mm, TheSwatchTakesOnlyThePoliciesPanColours)
{
    auto* m = module_of<zel::interior_19mm_module>();
    auto* d = new interior_19mm_variable_size_drawer(nullptr);
    m->add_object(d);
    // The pan colours come from the policy, which the drawer takes from its module, so this must
    // hold before any colour is tried.
    ASSERT_EQ(d->get_interior_info(), vardun);
    // `get_swatch` gives a const reference while the colour calls take a plain pointer. Passing
    // the swatch as the target makes them act on the drawer pan and leaves the front's colour
    // alone.
    auto* swatch = const_cast<primitives::box*>(&d->get_swatch());
    ASSERT_TRUE(d->set_color(pan_grey, {}, swatch));
    EXPECT_EQ(d->get_drawer_pan_color_id(), "PAN_GREY");
    // For the swatch the answer 2 goes with a colour that `set_color` refuses and 1 with one that
    // it takes.
    EXPECT_EQ(d->allow_color(oak, {}, swatch), 2);
    EXPECT_EQ(d->allow_color(pan_grey, {}, swatch), 1);
    const refcount_ptr<zel::object_color> front = d->get_color();
    EXPECT_FALSE(d->set_color(oak, {}, swatch));
    EXPECT_EQ(d->get_drawer_pan_color_id(), "PAN_GREY") << "a colour outside the pan colours changes nothing";
    EXPECT_EQ(d->get_color(), front);
    EXPECT_NE(d->get_extra_text().find(" / ODN_DRAWER_PAN: "), std::string::npos) << d->get_extra_text();
}

TEST_F(Drawers19mm, OnlyGripsOtherThanTheMunsel500Handle)
{
    interior_new_19mm_variable_size_drawer d(nullptr);
    zel::grip_munsel_handle_500 munsel(nullptr);
    zel::grip_knob knob(nullptr);
    zel::shelf not_a_grip(nullptr);
    EXPECT_FALSE(d.accepts_grip(&munsel));
    EXPECT_TRUE(d.accepts_grip(&knob));
    // `accept_object` is asked about objects of any kind, so it must turn down what is no grip at
    // all, such as the shelf, as well as grips that don't suit.
    EXPECT_TRUE(d.accept_object(&knob));
    EXPECT_FALSE(d.accept_object(&not_a_grip));
}

// The long Krellin and Munsel handles are door handles that drawers refuse,
// the 19 mm drawers too, however wide their front: the drawer says they go
// onto a door.
TEST_F(Drawers19mm, TheLongDoorHandlesGoOntoDoorsNotOntoADrawer)
{
    // The texts are declared before the drawers that point to them, so they are destroyed after
    // them. The refusal text checked at the end is the entry's English one.
    zel::translation_repository texts;
    texts.add_dict_entry(new zel::dict_entry("ERR_GRIP_ONLY_ON_DOORS", "", "onto a door", "", "", "", ""));
    ASSERT_TRUE(texts.set_language("English"));
    const zel::grip_krellin_handle_1040 krellin(nullptr);
    const zel::grip_munsel_handle_1150 munsel(nullptr);
    // Within this test the names `vardun` and `pravik` mean these drawers and hide the fixture's
    // policy pointers.
    interior_19mm_variable_size_drawer vardun(&texts);
    interior_new_19mm_variable_size_drawer pravik(&texts);
    for (zel::variable_size_drawer* d : {static_cast<zel::variable_size_drawer*>(&vardun),
                                         static_cast<zel::variable_size_drawer*>(&pravik)}) {
        // 1300 mm: wider than either handle's 1040 or 1150 mm and 68 mm more.
        d->set_size({13000, d->get_height(), d->get_depth()});
        for (const zel::interior_grip* grip : {static_cast<const zel::interior_grip*>(&krellin),
                                               static_cast<const zel::interior_grip*>(&munsel)}) {
            SCOPED_TRACE(d->class_id() + " " + grip->class_id());
            EXPECT_FALSE(d->accepts_grip(grip));
            EXPECT_EQ(d->refusal_reason(*grip), "onto a door");
        }
    }
}

TEST_F(Drawers19mm, PravikRasterOffsetsAndTheSidesThatBoundItsWidth)
{
    interior_new_19mm_variable_size_drawer d(nullptr);
    d.set_onlaying(true);
    // The offset changes with the mounting, 955 onlaying and 820 inlaying. The raster checks in
    // the tests below subtract the same two numbers, so a change here must be carried over to
    // them.
    EXPECT_EQ(d.get_min_height(), 955);
    EXPECT_EQ(d.get_width_limiting_types(), (std::vector<std::string>{"qrv_distancing_side", "qrv_module_internal_side"}));
    d.set_onlaying(false);
    EXPECT_EQ(d.get_min_height(), 820);
    EXPECT_EQ(d.get_width_limiting_types().size(), 4u);
}

TEST_F(Drawers19mm, APravikDrawerWhereTheRasterOffersNoValueIsRefused)
{
    // The Dalent policy keeps no inlaying drawer raster.
    auto* m = module_of<zel::module_dalent_18mm>();
    interior_new_19mm_variable_size_drawer d(nullptr);
    vector3<int> top(100, 5000, 0);
    EXPECT_FALSE(d.snap_rundvik_height(m, top));
    auto* own = module_of<zel::interior_new_19mm_module>();
    // The snap writes its result into `top`, so the starting point is set anew before the second
    // try.
    top = {100, 5000, 0};
    ASSERT_TRUE(d.snap_rundvik_height(own, top));
    // Heights on this raster are 820 + 1710 = 2530 plus a multiple of 960, for example 4450 or
    // 5410.
    EXPECT_EQ((top.y - 820 - 1710) % 960, 0) << "on the Pravik raster";
}

// ---- The onlaying Pravik front at the floor ----

// Placed low, an onlaying Pravik front reaches down over the plinth (and
// stands lower by the policy's plinth overlap) only where its left edge lies
// on a plinth of the module; elsewhere its top stays on the drawer raster.
TEST_F(Drawers19mm, ALowOnlayingPravikFrontOverlapsOnlyAPlinthUnderItsLeftEdge)
{
    struct case_
    {
        const char* name;
        int plinth_x, plinth_width; // no plinth for width 0
        bool overlaps;
    };
    const case_ cases[] = {
        {"no plinth", 0, 0, false},
        {"a plinth under its left edge", 0, 8000, true},
        {"a plinth right of its left edge", 4000, 4000, false},
    };
    const int overlap = pravik->get_drawer_height_offset();
    // With an overlap of 0 the raster check below would come out the same with and without a
    // plinth.
    ASSERT_GT(overlap, 0);
    for (const case_& c : cases) {
        auto* m = module_of<zel::interior_new_19mm_module>();
        if (c.plinth_width > 0) {
            auto* base = new zel::plinth(nullptr);
            ASSERT_TRUE(m->add_child_object(base));
            base->set_position({c.plinth_x, 0, 0});
            base->set_size({c.plinth_width, 600, 190});
        }
        interior_new_19mm_variable_size_drawer d(nullptr);
        d.set_onlaying(true);
        d.set_front_height(pravik->get_drawer_min_height(true));
        // The position step is run for a placebox of the drawer's size, while the drawer itself is
        // never added to the module. The plinth flag still lands on the drawer, which is where it
        // is read.
        zel::placebox ghost(nullptr);
        ghost.set_size(d.get_size());
        vector3<int> p(100, 100, 0);
        ASSERT_TRUE(d.adapt_placing_position(&ghost, p, m)) << c.name;
        EXPECT_EQ(d.get_flag(zel::FLAG_OVERLAP_PLINTH), c.overlaps) << c.name;
        // A front over a plinth stands lower by the overlap, so the overlap is added back before
        // the check. The raster tops are 955 + 1825 = 2780 and steps of 960 from it; a top below
        // that, such as 1820, also leaves the remainder 0.
        const int top = p.y + d.get_height() + (c.overlaps ? overlap : 0);
        EXPECT_EQ((top - 955 - 1825) % 960, 0) << c.name << ": the top on the raster, y " << p.y;
        space->clear();
    }
}

// An onlaying Pravik front standing at most 249 high takes the policy's
// covered bottom overlap; from 250 up the drawer's own edge rule stands.
TEST_F(Drawers19mm, AnOnlayingPravikFrontAtMost249HighTakesThePolicysBottomOverlap)
{
    const int covered = pravik->get_drawer_top_gap(false);
    const int free_edge = pravik->get_drawer_top_gap(true);
    // If the two gaps were equal, the rows at 249 and 250 could not tell which rule had been used.
    ASSERT_NE(covered, free_edge);
    for (const auto& [y, expected] : {std::pair{0, covered}, {249, covered}, {250, free_edge}}) {
        auto* m = module_of<zel::interior_new_19mm_module>();
        auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
        d->set_onlaying(true);
        m->add_object(d);
        d->set_front_height(1880);
        d->set_position({0, y, 0});
        d->set_size({m->get_internal_width(), 1880, 4000});
        d->adapt_vertical_overlaps();
        // Index 3 is the bottom edge of the front. Position and size must be set before
        // `adapt_vertical_overlaps`, which works from where the front stands.
        EXPECT_EQ(d->get_front_overlap(3), expected) << y;
        space->clear();
    }
    // An inlaying front has no overlaps.
    auto* m = module_of<zel::interior_new_19mm_module>();
    // At a height of 100 an onlaying front would get the covered overlap, so the 0 below comes
    // from the inlaying mounting, the default of a new drawer.
    auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
    m->add_object(d);
    d->set_position({0, 100, 0});
    d->adapt_vertical_overlaps();
    EXPECT_EQ(d->get_front_overlap(3), 0);
}

// ---- The bottom drawer of a set ----

std::size_t construction_shelves(const zel::walled_module& m)
{
    std::size_t n = 0;
    for (const object* child : m.get_child_objects()) {
        const auto* s = dynamic_cast<const zel::shelf*>(child);
        // A shelf already marked for deletion may still be among the children, so it is not
        // counted. The cast gives null for children of other types, and the test of `s` comes
        // first for that reason.
        n += s && !s->is_marked_for_delete() && s->is_construction_shelf() ? 1 : 0;
    }
    return n;
}

TEST_F(Drawers19mm, TheBottomDrawerOfASetStandsOnOneConstructionShelfThroughEveryChange)
{
    auto* m = module_of<zel::interior_new_19mm_module>();
    auto* upper = new interior_new_19mm_variable_size_drawer(nullptr);
    m->add_object(upper);
    upper->set_position({0, 6000, 0});
    upper->set_front_height(1880);
    upper->set_size({m->get_internal_width(), 1880, 4000});
    upper->calc_env_dependencies();

    ASSERT_TRUE(upper->get_flag("FLAG_POSITIONED_ABOVE_SHELF"));
    // With nothing under it, the drawer put at 6000 is lifted by the 250 that its construction
    // shelf takes up.
    EXPECT_EQ(upper->get_position().y, 6250) << "raised onto its shelf";
    EXPECT_EQ(construction_shelves(*m), 1u);
    // The change is made twice, so that a lift that added up or a shelf left behind would show in
    // the second round.
    for (int flip = 0; flip < 2; ++flip) {
        // A drawer right under it: it is no longer the bottom of the set.
        auto* lower = new interior_new_19mm_variable_size_drawer(nullptr);
        m->add_object(lower);
        // The lower drawer runs from 4020 to 5900, which leaves a gap of 100 to the upper one's
        // unlifted place at 6000. That is close enough to count as the drawer under it.
        lower->set_position({0, 6000 - 1880 - 100, 0});
        lower->set_front_height(1880);
        lower->set_size({m->get_internal_width(), 1880, 4000});
        lower->set_flag("FLAG_PLACING");
        upper->calc_env_dependencies();
        EXPECT_FALSE(upper->get_flag("FLAG_POSITIONED_ABOVE_SHELF")) << flip;
        EXPECT_EQ(upper->get_position().y, 6000) << flip;
        EXPECT_EQ(construction_shelves(*m), 0u) << "its shelf went with it, flip " << flip;
        m->delete_child(lower);
        upper->calc_env_dependencies();
        EXPECT_TRUE(upper->get_flag("FLAG_POSITIONED_ABOVE_SHELF")) << flip;
        EXPECT_EQ(construction_shelves(*m), 1u) << "flip " << flip;
    }
}

// The module checks its drawers before it lays its panel sets out, and a
// drawer's own turn later in the same pass has nothing left to do. A module
// checked on its own (placed, or by a pass that does not come to the drawer)
// leaves the drawer's next own check to run: a drawer put right under it
// since makes it no longer the bottom of its set.
TEST_F(Drawers19mm, ADrawerItsModuleCheckedOutsideThePassChecksItselfAtItsNextTurn)
{
    auto* m = module_of<zel::interior_new_19mm_module>();
    auto* upper = new interior_new_19mm_variable_size_drawer(nullptr);
    m->add_object(upper);
    upper->set_position({0, 6000, 0});
    upper->set_front_height(1880);
    upper->set_size({m->get_internal_width(), 1880, 4000});
    space->calc_env_dependencies();
    ASSERT_TRUE(upper->get_flag("FLAG_POSITIONED_ABOVE_SHELF"));

    // This checks the module outside a pass of the space. If it left the upper drawer noted as
    // done, the drawer's own call below would do nothing and its shelf flag would stay on.
    m->calc_env_dependencies();
    auto* lower = new interior_new_19mm_variable_size_drawer(nullptr);
    m->add_object(lower);
    lower->set_position({0, 6000 - 1880 - 100, 0});
    lower->set_front_height(1880);
    lower->set_size({m->get_internal_width(), 1880, 4000});
    lower->set_flag("FLAG_PLACING");
    upper->calc_env_dependencies();
    EXPECT_FALSE(upper->get_flag("FLAG_POSITIONED_ABOVE_SHELF"));
    EXPECT_EQ(upper->get_position().y, 6000);
}

TEST_F(Drawers19mm, AnOnlayingDrawerIsNeverTheBottomOfASet)
{
    auto* m = module_of<zel::interior_new_19mm_module>();
    auto* d = new interior_new_19mm_variable_size_drawer(nullptr);
    // Place and size are those of the drawer that gets a shelf in the tests above; the onlaying
    // front is what makes the difference.
    d->set_onlaying(true);
    m->add_object(d);
    d->set_position({0, 6000, 0});
    d->set_front_height(1880);
    d->set_size({m->get_internal_width(), 1880, 4000});
    d->calc_env_dependencies();
    EXPECT_FALSE(d->get_flag("FLAG_POSITIONED_ABOVE_SHELF"));
    EXPECT_EQ(construction_shelves(*m), 0u);
}

// ---- Reading and writing ----

class Drawers19mmDesign : public Drawers19mm
{
public:
    void SetUp() override
    {
        Drawers19mm::SetUp();
        // Reading a design makes its objects from their type ids, so the classes must be
        // registered before any text is read. The tear-down unregisters them before it takes the
        // base down.
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        unregister_all_classes();
        Drawers19mm::TearDown();
    }

    // The design with one drawer of the class in a module of its line.
    template <class Module, class Drawer> std::string design_with_drawer(std::string& drawer_id)
    {
        auto* m = module_of<Module>();
        auto* d = new Drawer(nullptr);
        m->add_object(d);
        d->set_position({0, 3000, 0});
        d->set_size({4000, 1880, 4000});
        // Grey differs from the standard white that reading falls back on, so a kept colour can't
        // be mistaken for the fallback.
        d->set_drawer_pan_color(pan_grey);
        // The id goes out to the caller because the drawer must be found again in another space,
        // the one read from the text.
        drawer_id = d->get_id();
        return text_of(*space);
    }
};

std::string without_pan_key(std::string text, const std::string& replacement)
{
    const std::string key = "<drawer_color_id>PAN_GREY</drawer_color_id>";
    const std::size_t at = text.find(key);
    // A text without the key comes back unchanged, and an empty replacement drops the key. Callers
    // therefore check first that the key is there.
    if (at != std::string::npos) {
        text.replace(at, key.size(), replacement);
    }
    return text;
}

TEST_F(Drawers19mmDesign, ThePanColourIsSavedAndAMissingOrUnknownOneReadsAsStandardWhite)
{
    struct case_
    {
        const char* name;
        std::string replacement;
        const char* pan;
        const char* logged;
    };
    const case_ cases[] = {
        {"kept", "<drawer_color_id>PAN_GREY</drawer_color_id>", "PAN_GREY", nullptr},
        {"missing", "", "COL_STD_WHITE", nullptr},
        {"unknown", "<drawer_color_id>NO_SUCH_PAN</drawer_color_id>", "COL_STD_WHITE", "NO_SUCH_PAN"},
    };
    for (const case_& c : cases) {
        for (const bool pravik_line : {false, true}) {
            std::string id;
            const std::string text =
                pravik_line
                    ? design_with_drawer<zel::interior_new_19mm_module, interior_new_19mm_variable_size_drawer>(id)
                    : design_with_drawer<zel::interior_19mm_module, interior_19mm_variable_size_drawer>(id);
            ASSERT_NE(text.find("<drawer_color_id>PAN_GREY</drawer_color_id>"), std::string::npos);
            // The capture starts after the design is written and before it is read, so what it
            // holds comes from the reading.
            zeltest::log_capture log;
            std::unique_ptr<zel::object_space> loaded = read_text(without_pan_key(text, c.replacement));
            auto* d = dynamic_cast<line_19mm_drawer*>(loaded->find_object(id));
            ASSERT_NE(d, nullptr) << c.name;
            EXPECT_EQ(d->get_drawer_pan_color_id(), c.pan) << c.name << " " << pravik_line;
            // A null entry means that the log is not looked at for that row. For the unknown
            // colour the log must give both the bad value and the drawer's id, so that the drawer
            // can be found in the design.
            if (c.logged) {
                EXPECT_TRUE(log.contains(c.logged)) << c.name;
                EXPECT_TRUE(log.contains(id)) << "the log names the drawer, " << c.name;
            }
            space->clear();
        }
    }
}

TEST_F(Drawers19mmDesign, BothDrawerTypeIdsCreateTheirOwnClasses)
{
    std::unique_ptr<object> vardun_drawer(zel::create_object(zel::qrv_interior_19mm_variable_size_drawer));
    std::unique_ptr<object> pravik_drawer(zel::create_object(zel::qrv_interior_new_19mm_variable_size_drawer));
    EXPECT_NE(dynamic_cast<interior_19mm_variable_size_drawer*>(vardun_drawer.get()), nullptr);
    // The null casts show that neither class passes for the other, so a mix-up of the two type ids
    // would be noticed.
    EXPECT_EQ(dynamic_cast<interior_new_19mm_variable_size_drawer*>(vardun_drawer.get()), nullptr);
    EXPECT_NE(dynamic_cast<interior_new_19mm_variable_size_drawer*>(pravik_drawer.get()), nullptr);
    EXPECT_EQ(dynamic_cast<interior_19mm_variable_size_drawer*>(pravik_drawer.get()), nullptr);
}

} // namespace
