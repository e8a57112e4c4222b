// The Brekko interior line: the width raster by end type, the layout of a
// placed run (standard, blende and end blende modules with their sides,
// blendes and connector shelves), inserting and deleting sides, what each
// module role takes and when it is stable, the sides at a single-panel end,
// the blendes' thickness, placing rules and texts, the connector shelf's
// outline and shared colour, and a run saved and read back through the class
// registry.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using zel::brekko_interior;
using zel::brekko_module;

// ---- The width raster ----

struct raster_case
{
    // 0 closes the run with double panels, 1 with single panels and 2 with a plain side. It
    // decides how much width is added to the modules before the raster is applied.
    int end_type;
    bool free_width;
    // In tenths of a millimetre, like the other lengths in these tests, so that 220 is a 22 mm
    // board. The sign carries the drawing direction and the result must have the same sign.
    int requested;
    // The answer the room check gives for whatever width it is asked about.
    bool room_fits;
    int expected;
    // Printed when the row fails, as the cases share one loop and the numbers alone do not tell
    // which rule broke.
    const char* why;
};

// With n modules and plain sides a run measures n x 9620 - 1320, because the blende module of 1320
// stands between modules and is not needed after the last: 8300 for one module, 17920 for two,
// 27540 for three. Double panels turn each size into a range: one module covers 12120 to 16120 and
// two cover 21740 to 25740, so a request of 20000 falls into the gap and goes up to 21740, while
// 27000 goes down to 25740.
TEST(BrekkoWidthRaster, WidthsSnapByEndType)
{
    // t 220, module width 7860: pitch K = 7860 + 440 + 1320 = 9620.
    const raster_case cases[] = {
        {2, false, 20000, true, 2 * 9620 - 1320, "two modules, one blende module between"},
        {2, false, -20000, true, -(2 * 9620 - 1320), "the drawing direction is kept"},
        {2, false, 8000, true, 8300, "below 2t + w: the least width"},
        {2, false, 0, true, 0, "a zero width stays zero (not -1320)"},
        {1, false, 20000, true, 17920 + 2 * (1190 + 220), "single panels add 2 x (1190 + t)"},
        {1, false, 15000, true, 9620 - 1320 + 2820, "above the raster size: down to it"},
        {0, false, 20000, true, 17920 + 3820, "double panels take at least 3820"},
        {0, false, 24000, true, 24000, "and up to 7820 beyond the modules"},
        {0, false, 27000, true, 17920 + 7820, "not more"},
        {1, false, 18000, false, 9620 - 1320 + 2820, "the room cuts the next size: one module less"},
        {2, true, 15000, true, 15000, "free width: no raster beyond the least"},
        {0, true, 9000, true, 440 + 3820 + 7860, "free width below its least"},
    };
    for (const raster_case& c : cases) {
        // Just the end type and the free width are set per row. The board thickness and module
        // width behind the expected numbers are the rule's own defaults.
        zel::brekko_width_rule rule;
        rule.end_type = c.end_type;
        rule.free_width = c.free_width;
        // Starts as true, so that the test fails if the function leaves the flag untouched instead
        // of clearing it.
        bool refused = true;
        // The callback ignores the width it gets. In the row where it answers false, 18000 would
        // become 20740 with two modules; the expected result is the one-module width of 11120, and
        // it still does not count as refused.
        const int snapped = zel::snap_brekko_width(
            rule, c.requested, [&](int) { return c.room_fits; }, refused);
        EXPECT_EQ(snapped, c.expected) << c.why;
        EXPECT_FALSE(refused) << c.why;
    }
}

// The allowance is a pair of least and greatest extra width. Equal numbers mean a fixed addition,
// as with single panels, where 2 x (1190 + 220) = 2820 leaves no choice.
TEST(BrekkoWidthRaster, EndAllowancesAndBoardThicknessWithoutColour)
{
    EXPECT_EQ(zel::brekko_end_allowance(0, 220), std::make_pair(3820, 7820));
    EXPECT_EQ(zel::brekko_end_allowance(1, 220), std::make_pair(2820, 2820));
    EXPECT_EQ(zel::brekko_end_allowance(2, 220), std::make_pair(0, 0));
    // An end type outside 0 to 2 adds nothing, the same as plain sides.
    EXPECT_EQ(zel::brekko_end_allowance(7, 220), std::make_pair(0, 0));
    // Without a colour there is no board to measure, and the thickness is 0. Code that divides by
    // it or draws with it has to allow for that.
    EXPECT_EQ(zel::get_brekko_board_thickness({}), 0);
}

// ---- The line in a design ----

class BrekkoLine : public interior_test_support::interior_test
{
public:
    // The order matters: the policies must exist before the Brekko one can be looked up, and the
    // colour groups and the default colour must be set before a test makes a part, as new parts
    // take their colour from them.
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<brekko_info>});
        brekko = find_interior_info("qrvbrekko");
        // A fatal failure here ends SetUp at once and the test body is skipped, so the tests can
        // use the policy without checking it again.
        ASSERT_NE(brekko, nullptr);
        // White is a 22 mm colour and oak an 18 mm one. Many expected lengths rest on this: runs
        // are laid in white with boards of 220, and changing a blende to oak makes it 180 deep.
        // Both are also in the general interior group.
        test_colours::in_groups(white, {"BREKKO_22MM", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        test_colours::in_groups(oak, {"BREKKO_18MM", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        catalogue_rooms::add_room_walls(*space);
    }
    // Takes down in the reverse order of SetUp: the base fixture goes first, and the policies that
    // its objects refer to are freed last.
    void TearDown() override
    {
        interior_test::TearDown();
        free_interior_policies();
    }

    // A run against the back wall, placed from the frame's record.
    brekko_interior* placed_run(int end_type, int width, int module_width = 7860, int x = 1000)
    {
        // The run is added to the room's object space before it is configured, so placing it can
        // already take the walls into account.
        auto* run = add(new brekko_interior(nullptr));
        // The record is changed as a copy and written back. Module width and back panel must be in
        // it before place() runs, because place() lays out the modules from this record.
        zel::module_info info = run->get_module_info();
        info.set_width(module_width);
        info.set_has_backpanel(true);
        run->set_module_info(info);
        run->set_end_type(end_type);
        const vector3<int> at(x, 0, 0);
        run->set_position(at);
        // place() returns the object that ends up placed. It has to be this run, since the tests
        // go on using the pointer. The height of 23490 and the depth of 6000 are the same for all
        // runs made here.
        EXPECT_EQ(run->place(at, {width, 23490, 6000}), run);
        return run;
    }

    // Gives the roles from left to right: 0 standard, 1 blende module between two standard ones or
    // at a single-panel end, 2 left and 3 right end blende module. A module of another class shows
    // up as -1, so that it fails the comparison and is not passed over.
    static std::vector<int> types_of(const zel::walled_interior& run)
    {
        std::vector<int> types;
        for (zel::module* m : run.get_modules()) {
            const auto* b = dynamic_cast<const brekko_module*>(m);
            types.push_back(b ? b->get_module_type() : -1);
        }
        return types;
    }
    // These are widths between the sides, without the boards. For a run of 17920 they are 7860,
    // 1320 and 7860, and the missing 880 are the four sides of 220.
    static std::vector<int> widths_of(const zel::walled_interior& run)
    {
        std::vector<int> widths;
        for (zel::module* m : run.get_modules()) {
            widths.push_back(m->get_width());
        }
        return widths;
    }

    // Looked up by SetUp for each test and not deleted here; it is valid until
    // free_interior_policies runs.
    const interior_info* brekko = nullptr;
};

// The first three objects are made outside an object space, so what is checked on them can come
// only from their constructors, the policies and the default colours.
TEST_F(BrekkoLine, NewPartsTakeTheBrekkoPolicyAndTheirDefaults)
{
    brekko_interior run(nullptr);
    brekko_module module(nullptr);
    zel::brekko_corner_module corner(nullptr);
    EXPECT_EQ(run.class_id(), zel::qrv_brekko_interior);
    EXPECT_EQ(module.class_id(), zel::qrv_brekko_module);
    EXPECT_EQ(corner.class_id(), zel::qrv_brekko_corner_module);
    EXPECT_EQ(run.get_interior_info(), brekko);
    EXPECT_EQ(module.get_interior_info(), brekko);
    EXPECT_EQ(corner.get_interior_info(), brekko);
    EXPECT_EQ(run.get_end_type(), 0);
    EXPECT_EQ(module.get_module_type(), 0);
    EXPECT_EQ(module.get_size(), vector3<int>(4620, 23490, 4740));
    EXPECT_EQ(corner.get_height(), 27800);
    EXPECT_EQ(module.get_color(), white);
    // The module then counts its own height less 1500, here 21990, as there is no run to ask.
    EXPECT_EQ(module.get_total_height(), 23490 - 1500) << "without a Brekko interior";
    // create_module_side hands over a new object. The test owns it and frees it, because it is not
    // put into the run.
    std::unique_ptr<zel::module_side> side(run.create_module_side());
    EXPECT_NE(dynamic_cast<zel::brekko_module_side*>(side.get()), nullptr);
    auto* placed = add(new brekko_interior(nullptr));
    EXPECT_EQ(placed->get_standard_height(nullptr, true), 25000) << "a run at 0 reaches the room height";
    // The standard height is the distance from the run's foot to the room's height of 25000, so
    // raising the run by 700 lowers it to 24300.
    placed->set_position({0, 700, 0});
    EXPECT_EQ(placed->get_standard_height(nullptr, true), 25000 - 700);
}

// One placed run and the layout expected of it. The two lists run in parallel from left to right,
// one entry for each module.
struct layout_case
{
    int end_type;
    int width;
    std::vector<int> types;
    std::vector<int> widths;
};

// A standard module tells a wardrobe lift what it needs: a width of 770 to
// 1200 mm, a depth of 320 mm, room for its 890 mm under a rail that hangs
// one 22 mm board under the module's top; and where to click, 590 mm under
// the rail's raster level (one board above the rail). Other parts get no
// reason of the module.
TEST_F(BrekkoLine, AModuleTellsWhereAWardrobeLiftGoes)
{
    zel::translation_repository texts;
    for (const char* key : {"ERR_LIFT_MODULE_WIDTH", "ERR_LIFT_MODULE_DEPTH", "ERR_LIFT_MODULE_TOO_LOW",
                            "ERR_LIFT_RAIL_RANGE"}) {
        // The entry's text is the key followed by five placeholders, so the result shows which
        // message was chosen and which values were given, in order. Placeholders that got no value
        // stay in the text, which is why the width message ends in %4 %5 and the depth message in
        // %3 %4 %5.
        texts.add_dict_entry(new zel::dict_entry(key, "", std::string(key) + " %1 %2 %3 %4 %5", "", "", "", ""));
    }
    ASSERT_TRUE(texts.set_language("English"));
    const zel::lift lift(nullptr);
    const zel::shelf shelf(nullptr);
    struct row
    {
        vector3<int> size;
        std::string reason;
    };
    // The limits themselves are allowed: the second row is exactly 770 mm wide and 320 mm deep and
    // still gets the rail range. The other rows break one limit each, by 10 mm in depth and at the
    // lower width and by 50 mm at the upper width.
    const row rows[] = {
        // 2349 mm high: the rail from 890 mm (the lift's lower end on the
        // floor) to 2349 - 22 = 2327 mm; clicks 590 - 22 = 568 mm lower.
        {{9490, 23490, 4740}, "ERR_LIFT_RAIL_RANGE 890 890 2327 322 1759"},
        {{7700, 23490, 3200}, "ERR_LIFT_RAIL_RANGE 890 890 2327 322 1759"},
        {{7600, 23490, 4740}, "ERR_LIFT_MODULE_WIDTH 770 1200 760 %4 %5"},
        {{12500, 23490, 4740}, "ERR_LIFT_MODULE_WIDTH 770 1200 1250 %4 %5"},
        {{9490, 23490, 3100}, "ERR_LIFT_MODULE_DEPTH 320 310 %3 %4 %5"},
        // 800 mm high: the rail would hang at 778 mm, under the lift's 890.
        {{9490, 8000, 4740}, "ERR_LIFT_MODULE_TOO_LOW 890 800 %3 %4 %5"},
    };
    for (const row& r : rows) {
        // A module with its own translations and no run around it, so the answer depends on its
        // size and colour alone.
        brekko_module module(&texts);
        // The expected rail heights leave 22 mm for a board, and white is a colour of the 22 mm
        // group.
        module.set_color(white);
        module.set_size(r.size);
        // The text is not empty even when the lift would fit, since it then says in which range to
        // click. A reader of refusal_reason cannot take a non-empty answer to mean that the module
        // is unsuitable.
        EXPECT_EQ(module.refusal_reason(lift), r.reason) << r.size.x << " x " << r.size.y << " x " << r.size.z;
        EXPECT_EQ(module.refusal_reason(shelf), "");
    }
}

// The side-mounted pull-outs stand with their fronts at the module's front
// and are pulled out in front of it: the trouser holder (630 mm high) and
// the tie rack (93 mm) by 400 mm, the Servetto tie rack (85 mm) and trouser
// rack (215 mm) by their depth. The standard module's top horizontal blende
// stands in front of the module from 147 mm under the module's top:
// 2342 - 147 = 2195 mm up. A part whose top reaches over it cannot be pulled
// out: the place box that stands for it before the click is blocked by the
// blende exactly where the placed part's own check then finds it blocked,
// and nowhere else.
TEST_F(BrekkoLine, APullOutAgainstTheTopBlendeIsBlockedBeforeItIsPlaced)
{
    // The modules are 9490 wide, a width the lift rows above also use. Index 0 is the left end
    // blende module, which makes index 1 the first standard one.
    brekko_interior* run = placed_run(0, 21740, 9490);
    auto* m = dynamic_cast<brekko_module*>(run->get_module(1));
    ASSERT_TRUE(m && m->get_module_type() == 0);
    ASSERT_EQ(m->get_height(), 23420);
    const auto blendes = zel::find_descendants<zel::brekko_horizontal_blende>(m);
    // The lower blende is found first and the upper one second. Other tests rely on the same
    // order.
    ASSERT_EQ(blendes.size(), 2u);
    const zel::object* top_blende = blendes[1];
    ASSERT_EQ(blendes[1]->get_position().y, 23420 - 1470);
    // Measured from the module's bottom: 23420 - 1470. It is written as a fixed number so that it
    // does not move along with a change in the code that places the blende.
    const int blende_bottom = 21950;
    // One kind of pull-out. The factory is called twice per click, once for the part behind the
    // place box and once for the part that is really added.
    struct product
    {
        const char* what;
        std::function<zel::interior_object*()> make;
        int height;
    };
    const product products[] = {
        {"trouser holder", [] { return new zel::pants_rack_2(nullptr); }, 6300},
        {"tie rack", [] { return new zel::tie_rack_2(nullptr); }, 930},
        {"Servetto tie rack", [] { return new zel::tie_rack(nullptr); }, 850},
        {"Servetto trouser rack", [] { return new zel::pants_rack(nullptr); }, 2150},
    };
    // The Servetto tie rack takes its catalogue default colour.
    zel::add_default_color(zel::qrv_tie_rack, white);
    for (const product& p : products) {
        // Both counters must end above zero, as otherwise a product could pass without a single
        // click that reached the blende, or without one that stayed under it.
        int blocked = 0;
        int free = 0;
        // 18736: 0.8 of the module's height.
        for (const int click : {2000, 10000, 15000, 16000, 18736, 20800, 21000, 21500, 22500}) {
            SCOPED_TRACE(std::string(p.what) + " at " + std::to_string(click));
            // The ghost is never added to the module. It is declared before the box, so the box
            // that refers to it is destroyed first.
            std::unique_ptr<zel::interior_object> ghost(p.make());
            zel::placebox box(nullptr);
            box.set_master(ghost.get());
            box.set_reference(m);
            box.set_position({1000, click, 3000});
            // The size is left at zero on purpose: the box works out place and size from its
            // master, the module and the click, and the checks below confirm height and depth.
            box.set_size({0, 0, 0});
            if (box.get_error_state() != 0) {
                continue; // no raster level of the module takes it there
            }
            ASSERT_EQ(box.get_size().y, p.height);
            ASSERT_EQ(box.get_position().z + box.get_size().z, m->get_depth()) << "its front at the module's front";
            // A top that just touches the blende's lower edge is still free. For the trouser
            // holder of 6300 the limit is a foot at 21950 - 6300 = 15650; for the tie rack of 930
            // it is 21020.
            const bool over_the_blende = box.get_position().y + p.height > blende_bottom;
            // Returns the blocking object, or null if the way is free. Comparing with the blende
            // itself makes sure that a wall or another part is not the reason.
            const zel::object* before = zel::pull_out_room_blocker(box, *ghost, *space);
            EXPECT_EQ(before, over_the_blende ? top_blende : nullptr);
            ++(over_the_blende ? blocked : free);

            // Placed there, its own check says the same.
            zel::interior_object* placed = p.make();
            // The real part is placed exactly where the box stood, so both checks judge the same
            // geometry.
            m->add_object(placed);
            placed->place(box.get_position(), box.get_size());
            // The error message is set by this call, so it has to run before the message is read.
            placed->calc_env_dependencies();
            EXPECT_EQ(placed->get_error_msg_id(), over_the_blende ? zel::ERR_OBJECT_BLOCKED : "");
            // Taken out again, or the next click would meet a module that is already partly
            // filled.
            m->delete_child(placed);
        }
        EXPECT_GT(blocked, 0) << p.what;
        EXPECT_GT(free, 0) << p.what;
    }
}

// The widths add up to the run only with the sides counted: for double panels 1810 + 7860 + 1320 +
// 7860 + 1810 = 20660, plus two thin sides of 100 and four boards of 220, gives 21740. For single
// panels 19420 and six boards of 220 give 20740.
TEST_F(BrekkoLine, PlacingLaysStandardAndBlendeModulesByEndType)
{
    const layout_case cases[] = {
        {2, 17920, {0, 1, 0}, {7860, 1320, 7860}},
        {1, 20740, {1, 0, 1, 0, 1}, {1190, 7860, 1320, 7860, 1190}},
        // F = 3820 shared: the left end takes 1910, the right the rest, each less its 100 side.
        {0, 21740, {2, 0, 1, 0, 3}, {1810, 7860, 1320, 7860, 1810}},
    };
    for (const layout_case& c : cases) {
        brekko_interior* run = placed_run(c.end_type, c.width);
        EXPECT_EQ(types_of(*run), c.types) << "end type " << c.end_type;
        EXPECT_EQ(widths_of(*run), c.widths) << "end type " << c.end_type;
        EXPECT_EQ(run->get_width(), c.width) << "end type " << c.end_type;
        // Every module stands between two sides.
        EXPECT_EQ(run->get_sides().size(), c.types.size() + 1) << "end type " << c.end_type;
        for (zel::module* m : run->get_modules()) {
            auto* b = dynamic_cast<brekko_module*>(m);
            ASSERT_NE(b, nullptr);
            const auto shelves = zel::find_descendants<zel::brekko_connector_shelf>(b);
            // A standard module carries the two horizontal blendes and the back panel. The other
            // roles have three connector shelves and a vertical blende, whose class depends on the
            // role: the plain one for type 1, the double one for types 2 and 3.
            if (b->get_module_type() == 0) {
                EXPECT_EQ(zel::find_descendants<zel::brekko_horizontal_blende>(b).size(), 2u);
                EXPECT_TRUE(shelves.empty());
                EXPECT_TRUE(b->has_back_panel());
            } else {
                EXPECT_EQ(shelves.size(), 3u) << "type " << b->get_module_type();
                const bool vertical = !zel::find_descendants<zel::brekko_vertical_blende>(b).empty();
                const bool double_blende = !zel::find_descendants<zel::brekko_vertical_double_blende>(b).empty();
                EXPECT_EQ(vertical, b->get_module_type() == 1);
                EXPECT_EQ(double_blende, b->get_module_type() >= 2);
            }
        }
        // All runs of this loop are placed at the same spot, so each has to be gone before the
        // next is laid.
        run->mark_for_delete(true);
        space->delete_marked_objects();
    }
}

// The end module lies between two unequal boards, 100 on the outside and 220 towards the standard
// module. Inner measures therefore cannot assume one thickness for both sides.
TEST_F(BrekkoLine, DoublePanelEndsCloseWithThinSides)
{
    brekko_interior* run = placed_run(0, 21740);
    const auto& sides = run->get_sides();
    ASSERT_GE(sides.size(), 2u);
    EXPECT_NE(dynamic_cast<zel::brekko_double_blende_module_side*>(sides.front()), nullptr);
    EXPECT_NE(dynamic_cast<zel::brekko_double_blende_module_side*>(sides.back()), nullptr);
    EXPECT_EQ(sides.front()->get_width(), 100);
    EXPECT_EQ(sides.back()->get_width(), 100);
    auto* left_end = dynamic_cast<brekko_module*>(run->get_module(0));
    ASSERT_NE(left_end, nullptr);
    EXPECT_EQ(left_end->get_inner_origin(0), vector3<int>(100, 0, 0)) << "the side facing the thin side";
    EXPECT_EQ(left_end->get_inner_origin(1), vector3<int>(220, 0, 0));
}

TEST_F(BrekkoLine, ASideGoesInTheMiddleOfAWideStandardModuleWithABlendeModule)
{
    // One standard module of 11860 with its two sides, at 12300. No blende module is needed as
    // there is no neighbour.
    brekko_interior* run = placed_run(2, 11860 + 440, 11860);
    ASSERT_EQ(types_of(*run), std::vector<int>({0}));
    zel::module* m = run->get_module(0);
    const int left = m->get_position().x;
    int position = 0;
    // The click lies near the left edge, yet the answer is the middle: the place within the module
    // does not count, only which module was hit.
    ASSERT_TRUE(run->get_new_side_position(left + 100, position));
    // The inserted group is side, blende module and side, 220 + 1320 + 220 = 1760. Half of the
    // remaining 10100 puts it at 5050 from the module's left edge.
    EXPECT_EQ(position, (2 * left + 11860 - 1760) / 2);

    auto* side = new zel::brekko_module_side(nullptr);
    // One side is passed in, but the run gains two sides and two modules, because standard modules
    // do not stand directly next to each other. The halves are 5050 wide on both sides of the
    // 1320.
    ASSERT_TRUE(run->insert_side(position, side));
    EXPECT_EQ(types_of(*run), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(widths_of(*run), std::vector<int>({position - left, 1320, 11860 - (position - left) - 1760}));
    EXPECT_EQ(run->get_sides().size(), 4u);
    EXPECT_EQ(zel::find_descendants<zel::brekko_connector_shelf>(run->get_module(1)).size(), 3u);

    // A module narrower than 2 x 3860 + 2t + 1320 and a blende module take no side.
    int unused = 0;
    // The limit is 7720 + 440 + 1320 = 9480, and the new halves of 5050 lie well below it. A side
    // inside them would leave a piece narrower than 3860.
    EXPECT_FALSE(run->get_new_side_position(run->get_module(0)->get_position().x + 10, unused));
    EXPECT_FALSE(run->get_new_side_position(run->get_module(1)->get_position().x + 10, unused));
}

TEST_F(BrekkoLine, DeletingASideBesideABlendeModuleMergesTheStandardModules)
{
    brekko_interior* run = placed_run(2, 17920);
    ASSERT_EQ(types_of(*run), std::vector<int>({0, 1, 0}));
    // A copy of the list, since joining modules may change the run's own one.
    const std::vector<zel::module_side*> sides = run->get_sides();
    // Between two standard modules' ... here: the side left of the blende module.
    ASSERT_TRUE(run->join_modules_at_side(sides[1]) == false)
        << "7860 + 1760 + 7860 is wider than the widest Brekko module: nothing happens";
    EXPECT_EQ(types_of(*run), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(run->get_sides().size(), 4u);
}

// The counterpart to the refusal above, with modules small enough to merge. The run's width stays
// at 9920: the merged module of 9480 and two outer sides of 440.
TEST_F(BrekkoLine, MergingAcrossABlendeModuleWithinTheWidestModule)
{
    // Two modules of 3860 merge into 3860 + 1760 + 3860 = 9480, within 11860.
    brekko_interior* run = placed_run(2, 2 * (3860 + 440) + 1320, 3860);
    ASSERT_EQ(types_of(*run), std::vector<int>({0, 1, 0}));
    const std::vector<zel::module_side*> sides = run->get_sides();
    // sides[2] is the board to the right of the blende module. Deleting it takes the blende module
    // and the board on its other side along, so four sides become two.
    ASSERT_TRUE(run->join_modules_at_side(sides[2]));
    EXPECT_EQ(types_of(*run), std::vector<int>({0}));
    EXPECT_EQ(widths_of(*run), std::vector<int>({9480}));
    EXPECT_EQ(run->get_sides().size(), 2u);
}

// An outer side is not a merge. The end blende module behind it goes, and the side that stood
// between it and the standard module becomes the new end of the run.
TEST_F(BrekkoLine, DeletingTheRightOuterSideRemovesItsModuleAndNarrowsTheEnd)
{
    brekko_interior* run = placed_run(1, 20740);
    ASSERT_EQ(types_of(*run), std::vector<int>({1, 0, 1, 0, 1}));
    // World coordinates, because a module's own position counts from the run, and the run's left
    // edge is about to change.
    const vector3<int> first_world = run->get_module(0)->local_to_world(vector3<int>(0, 0, 0));
    // The side left of the last standard module's blende... the outer right side.
    ASSERT_TRUE(run->join_modules_at_side(run->get_sides().back()));
    EXPECT_EQ(types_of(*run), std::vector<int>({1, 0, 1, 0}));
    // The left outer side: the first module goes and the rest keeps its place in the room.
    const vector3<int> second_world = run->get_module(1)->local_to_world(vector3<int>(0, 0, 0));
    // The removed left part is 1190 + 220 = 1410 wide. What was module 1 becomes module 0, and it
    // must not slide to the left to fill the gap.
    ASSERT_TRUE(run->join_modules_at_side(run->get_sides().front()));
    EXPECT_EQ(types_of(*run), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(run->get_module(0)->local_to_world(vector3<int>(0, 0, 0)), second_world);
    // Makes the comparison above meaningful: had the two modules started at the same point, it
    // would have proved nothing.
    EXPECT_NE(first_world, second_world);
}

TEST_F(BrekkoLine, DeletingBetweenTwoBlendeModulesOrStandardModulesIsRefused)
{
    // The loop below leaves out the first and the last side, which are outer ones with another
    // rule, and tries the two boards of the blende module on a copy of the list.
    brekko_interior* run = placed_run(2, 17920);
    // A side between two standard modules does not occur in a laid run; one
    // between the blende module and a standard module whose merge is too
    // wide is refused above. Both sides of the blende module leave it in place.
    for (zel::module_side* side : std::vector<zel::module_side*>(run->get_sides().begin() + 1,
                                                                 run->get_sides().end() - 1)) {
        EXPECT_FALSE(run->join_modules_at_side(side));
    }
    EXPECT_EQ(types_of(*run), std::vector<int>({0, 1, 0}));
}

// Standard and blende modules exclude each other's contents: a shelf or an onlaying drawer goes
// just into the first, a vertical blende into the second. The parts are locals that are asked
// about and not added.
TEST_F(BrekkoLine, WhatEachModuleRoleTakes)
{
    brekko_interior* run = placed_run(2, 17920);
    auto* standard = dynamic_cast<brekko_module*>(run->get_module(0));
    auto* blende = dynamic_cast<brekko_module*>(run->get_module(1));
    ASSERT_TRUE(standard && blende);
    zel::shelf shelf(nullptr);
    zel::brekko_vertical_blende vertical(nullptr);
    zel::brekko_horizontal_blende horizontal(nullptr);
    zel::brekko_connector_shelf connector(nullptr);
    // The two drawers differ in the onlaying setting alone. The one left at its default is
    // refused, the onlaying one accepted.
    zel::variable_size_drawer inlaying(nullptr);
    zel::variable_size_drawer onlaying(nullptr);
    onlaying.set_onlaying(true);
    EXPECT_TRUE(standard->accept_object(&shelf));
    EXPECT_TRUE(standard->accept_object(&horizontal));
    EXPECT_FALSE(standard->accept_object(&vertical));
    EXPECT_FALSE(standard->accept_object(&inlaying));
    EXPECT_TRUE(standard->accept_object(&onlaying));
    EXPECT_FALSE(blende->accept_object(&shelf));
    EXPECT_FALSE(blende->accept_object(&onlaying));
    EXPECT_TRUE(blende->accept_object(&vertical));
    EXPECT_TRUE(blende->accept_object(&connector));
    brekko_module other(nullptr);
    // A role outside 0 to 3 does not fall back to the standard module's rules: even an ordinary
    // shelf is refused.
    other.set_module_type(7);
    EXPECT_FALSE(other.accept_object(&shelf));
}

// Type 1 is an ordinary shelf, 2 a bottom shelf and 4 a top shelf. The type follows the height at
// which the shelf stands, and it goes back to 1 as soon as the shelf is clear of the blende again.
TEST_F(BrekkoLine, AShelfBehindAHorizontalBlendeBecomesATopOrBottomShelf)
{
    brekko_interior* run = placed_run(2, 17920);
    auto* standard = dynamic_cast<brekko_module*>(run->get_module(0));
    ASSERT_NE(standard, nullptr);
    const auto blendes = zel::find_descendants<zel::brekko_horizontal_blende>(standard);
    ASSERT_EQ(blendes.size(), 2u);
    const int bottom_top = blendes[0]->get_position().y + blendes[0]->get_height();
    const int top_bottom = blendes[1]->get_position().y;
    zel::shelf* shelf = nullptr;
    for (zel::shelf* s : zel::find_descendants<zel::shelf>(standard)) {
        // Starts from an ordinary shelf, since the module also holds shelves that already have
        // another type. If there are several, the last one found is used.
        if (s->get_shelf_type() == 1) {
            shelf = s;
        }
    }
    ASSERT_NE(shelf, nullptr);
    const int h = shelf->get_height();
    struct row
    {
        const char* what;
        int y;
        int type;
    };
    // The rows build on each other, as the same shelf is moved on. With its foot half its height
    // below the top blende's lower edge it reaches into the blende and becomes type 4. At the
    // bottom only the shelf's top edge counts: half its height above the blende's upper edge gives
    // type 2, but 10 below that edge leaves it at 1.
    for (const row& r : {row{"into the top blende's range", top_bottom - h / 2, 4},
                         row{"clear of every blende", 8000, 1},
                         row{"its top above the bottom blende", bottom_top - h / 2, 2},
                         row{"clear again", 9000, 1},
                         row{"behind the bottom blende", bottom_top - h - 10, 1}}) {
        // No further call is needed after the move; the new type must be there as soon as the
        // position is set.
        shelf->set_position({shelf->get_position().x, r.y, shelf->get_position().z});
        EXPECT_EQ(shelf->get_shelf_type(), r.type) << r.what;
    }
}

TEST_F(BrekkoLine, OneShelfLightAnywhereAdds150ToTheBackPanelSpace)
{
    brekko_interior* run = placed_run(2, 17920);
    EXPECT_EQ(run->get_max_backpanel_space(false), 150) << "the Brekko back-panel space";
    // The last module is used so that a light found only in the first one would not be enough: the
    // space belongs to the whole run.
    auto* standard = dynamic_cast<brekko_module*>(run->get_module(2));
    zel::shelf* shelf = zel::find_descendants<zel::shelf>(standard).front();
    shelf->add_object(new zel::shelf_light(nullptr));
    EXPECT_EQ(run->get_max_backpanel_space(false), 300);
}

TEST_F(BrekkoLine, ABlendeModuleIsStableWithThreeConnectorShelves)
{
    brekko_interior* run = placed_run(2, 17920);
    auto* blende = dynamic_cast<brekko_module*>(run->get_module(1));
    ASSERT_NE(blende, nullptr);
    // Despite its name it answers yes or no, and does not give a number: true with all three
    // connector shelves, false with two.
    EXPECT_TRUE(blende->count_shelves());
    zel::brekko_connector_shelf* one = zel::find_descendants<zel::brekko_connector_shelf>(blende).front();
    // The qualified call goes directly to the base class, past any override in the module classes,
    // so nothing but the removal itself takes place.
    blende->object::delete_child(one);
    EXPECT_FALSE(blende->count_shelves()) << "two connector shelves";
}

// The depth is the board thickness, so setting a colour changes the part's size: oak makes it 180,
// white 220 again. The size text is made from the depth.
TEST_F(BrekkoLine, BlendesAreAsDeepAsTheirColoursBoard)
{
    zel::brekko_horizontal_blende b(nullptr);
    b.set_size({8000, 1500, 220});
    b.set_color(oak);
    EXPECT_EQ(b.get_depth(), 180);
    EXPECT_EQ(b.get_size_text(), "18mm");
    b.set_color(white);
    EXPECT_EQ(b.get_depth(), 220);
    EXPECT_EQ(b.get_size_text(), "22mm");
    // A colour outside the three board groups keeps the depth: a board of 0
    // would be invisible and ordered as "0mm".
    b.set_color(alu);
    EXPECT_EQ(b.get_depth(), 220);
    EXPECT_EQ(b.get_size_text(), "22mm");
    EXPECT_EQ(b.get_qtx_group_code(), "I020");
}

// A plain vertical blende covers 90 of the boards on both sides of its module. At the left end it
// starts 130 further out, at -220, to cover the whole outer board, and is 130 wider, so its right
// edge stays 90 beyond the module in both cases.
TEST_F(BrekkoLine, BlendePlacingRulesInTheLaidRun)
{
    brekko_interior* run = placed_run(1, 20740);
    auto* left_end = dynamic_cast<brekko_module*>(run->get_module(0));
    auto* standard = dynamic_cast<brekko_module*>(run->get_module(1));
    auto* middle = dynamic_cast<brekko_module*>(run->get_module(2));
    ASSERT_TRUE(left_end && standard && middle);
    const auto* end_blende = zel::find_descendants<zel::brekko_vertical_blende>(left_end).front();
    const auto* mid_blende = zel::find_descendants<zel::brekko_vertical_blende>(middle).front();
    // No module beyond the end: 130 wider and from -220; between two modules from -90.
    EXPECT_EQ(end_blende->get_position().x, -220);
    EXPECT_EQ(end_blende->get_width(), left_end->get_internal_width() + 180 + 130);
    EXPECT_EQ(mid_blende->get_position().x, -90);
    EXPECT_EQ(mid_blende->get_width(), middle->get_internal_width() + 180);
    // The blende takes the height of the run, not of its module, and stands at the module's depth,
    // which is directly in front of it.
    EXPECT_EQ(mid_blende->get_height(), run->get_height());
    EXPECT_EQ(mid_blende->get_position().z, middle->get_depth());

    const auto blendes = zel::find_descendants<zel::brekko_horizontal_blende>(standard);
    ASSERT_EQ(blendes.size(), 2u);
    EXPECT_TRUE(blendes[0]->is_bottom_blende());
    EXPECT_EQ(blendes[0]->get_height(), 1500);
    EXPECT_FALSE(blendes[1]->is_bottom_blende());
    EXPECT_EQ(blendes[1]->get_position().y + blendes[1]->get_height() + standard->get_position().y, run->get_height())
        << "the top blende reaches the interior's top";
    // The width used for ordering is 260 less than the real one.
    EXPECT_EQ(blendes[0]->get_width_type(), blendes[0]->get_width() - 260);

    // Outside a Brekko module the rules refuse and change nothing.
    zel::brekko_vertical_blende loose(nullptr);
    // Three different values that no rule would produce, so any write to the vector shows.
    vector3<int> p(1, 2, 3);
    EXPECT_FALSE(loose.adapt_placing_position(&loose, p, run));
    EXPECT_EQ(p, vector3<int>(1, 2, 3));
}

// Top or bottom is decided by the height of the blende's foot alone, and 1500 still counts as
// bottom. The blende here has no module around it, so nothing else can have a say.
TEST_F(BrekkoLine, AHorizontalBlendeIsABottomBlendeUpTo1500)
{
    zel::brekko_horizontal_blende b(nullptr);
    for (const auto& [y, bottom] : {std::pair{0, true}, {1500, true}, {1501, false}, {20000, false}}) {
        b.set_position({0, y, 0});
        EXPECT_EQ(b.is_bottom_blende(), bottom) << y;
    }
}

// The three shelves of one module are coloured as a set: the colour is given to the second and
// must be found on the first and the third as well.
TEST_F(BrekkoLine, ConnectorShelvesShareOneColourAndAreCutBackAtDoublePanelEnds)
{
    brekko_interior* run = placed_run(0, 21740);
    auto* left_end = dynamic_cast<brekko_module*>(run->get_module(0));
    ASSERT_NE(left_end, nullptr);
    const auto shelves = zel::find_descendants<zel::brekko_connector_shelf>(left_end);
    ASSERT_EQ(shelves.size(), 3u);
    // The shelf starts 450 from the back and ends at the module's front, which is why its depth is
    // the module's less 450.
    EXPECT_EQ(shelves[0]->get_position().z, 450);
    EXPECT_EQ(shelves[0]->get_depth(), left_end->get_depth() - 450);
    EXPECT_EQ(shelves[0]->get_width(), left_end->get_internal_width());
    shelves[1]->set_color(oak);
    for (const auto* s : shelves) {
        EXPECT_EQ(s->get_color(), oak);
    }
    using outline = std::vector<std::pair<int, int>>;
    // The arguments are module type, width, depth and the cut at the front; the points are pairs
    // of x and depth. Type 1 has no cut and gives a plain rectangle.
    EXPECT_EQ(zel::brekko_connector_shelf_outline(1, 1000, 4000, 0), outline({{0, 0}, {0, 4000}, {1000, 4000}, {1000, 0}}));
    // Left end: the front is cut back to 4290 - 220 = 4070, except for a strip of 600 at the
    // right, which begins at 1700 - 600 = 1100. A slant of 90 in both directions joins the two,
    // from (1010, 4070) to (1100, 4160).
    EXPECT_EQ(zel::brekko_connector_shelf_outline(2, 1700, 4290, 220),
              outline({{0, 0}, {0, 4070}, {1010, 4070}, {1100, 4160}, {1100, 4290}, {1700, 4290}, {1700, 0}}));
    // Right end, mirrored: the full-depth strip of 600 is at the left and the slant falls from
    // (600, 3940) to (690, 3850), with 4290 - 440 = 3850.
    EXPECT_EQ(zel::brekko_connector_shelf_outline(3, 1700, 4290, 440),
              outline({{0, 0}, {0, 4290}, {600, 4290}, {600, 3940}, {690, 3850}, {1700, 3850}, {1700, 0}}));
}

// Compares the run's first side with the next one. The outer board starts at the very back and
// carries no back panel on either face, though the run was placed with back panels.
TEST_F(BrekkoLine, TheOuterSideOfASinglePanelEndStandsFullDepthWithoutBackPanels)
{
    brekko_interior* run = placed_run(1, 20740);
    auto* outer = dynamic_cast<zel::brekko_module_side*>(run->get_sides().front());
    auto* inner = dynamic_cast<zel::brekko_module_side*>(run->get_sides()[1]);
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->get_back_z(), 0);
    EXPECT_TRUE(outer->get_flag(zel::FLAG_SIDE_STD_BLENDE_ON_SIDE));
    EXPECT_FALSE(outer->get_backpanel_left());
    EXPECT_FALSE(outer->get_backpanel_right());
    // Called for its effect, not its result: the flag is then read in the same state as on the
    // outer side, where get_back_z has also run before.
    inner->get_back_z();
    EXPECT_FALSE(inner->get_flag(zel::FLAG_SIDE_STD_BLENDE_ON_SIDE));
    zel::module_side plain(nullptr);
    plain.set_size(outer->get_size());
    // The ordering depth follows the real depth on both sides, but for the outer one it is 150
    // less. With equal real depths the two would differ by exactly 150.
    EXPECT_EQ(outer->get_depth_type(), inner->get_depth_type() - 150 + (outer->get_depth() - inner->get_depth()));
}

TEST_F(BrekkoLine, ABrekkoSideSizesAnotherObjectAsSideBlendeModuleAndSide)
{
    zel::brekko_module_side side(nullptr);
    zel::brekko_module_side other(nullptr);
    vector3<int> size(30, 23490, 4300);
    // The requested 30 is replaced, because a side dropped into a run brings a blende module and a
    // second side with it: 220 + 1320 + 220. No run is passed in, so the width does not depend on
    // one.
    side.adapt_placing_size(&other, size, nullptr);
    EXPECT_EQ(size.x, 1760);
}

// Touching a wall is not enough. The thin side must also belong to modules, and without an object
// space there is nothing it could be connected to; neither case may fail on the missing objects.
TEST_F(BrekkoLine, ADoubleBlendeSideWithoutModulesIsNotConnected)
{
    auto* side = add(new zel::brekko_double_blende_module_side(nullptr));
    // Standing on the back wall, but beside no module: not connected.
    side->set_position({0, 0, 0});
    EXPECT_FALSE(side->is_connected());
    zel::brekko_double_blende_module_side free(nullptr);
    EXPECT_FALSE(free.is_connected()) << "without an object space";
}

TEST_F(BrekkoLine, AFreeStandingDoublePanelEndReportsItsBlende)
{
    // The run stands 2 m from the side walls: both thin sides stand free.
    brekko_interior* run = placed_run(0, 21740);
    // The whole design is evaluated first and then the blende by itself, so its state reflects the
    // final surroundings.
    space->calc_env_dependencies();
    auto* left_end = dynamic_cast<brekko_module*>(run->get_module(0));
    auto* blende = zel::find_descendants<zel::brekko_vertical_double_blende>(left_end).front();
    blende->calc_env_dependencies();
    // The state is a set of bits, and 32 is the one for a double blende that is not connected.
    // Testing the bit alone leaves room for other errors at the same time.
    EXPECT_TRUE(blende->get_error_state() & 32);
    EXPECT_EQ(blende->get_error_msg_id(), "ERR_DOUBLE_BLENDE_NOT_CONNECTED");
}

// The double blende at a run's end takes only its LED strip: of anything
// else it tells that it goes into a standard module (the test catalogue
// translates a key to itself).
TEST_F(BrekkoLine, ABlendeTellsThatItTakesNoPartsButItsLedStrip)
{
    brekko_interior* run = placed_run(0, 21740);
    auto* left_end = dynamic_cast<brekko_module*>(run->get_module(0));
    ASSERT_NE(left_end, nullptr);
    const auto* blende = zel::find_descendants<zel::brekko_vertical_double_blende>(left_end).front();
    const zel::lift lift(nullptr);
    const zel::brekko_blende_led_strip strip(nullptr);
    // An empty answer means that there is no objection, so the strip is the one part here that the
    // blende lets pass.
    EXPECT_EQ(blende->refusal_reason(lift), "ERR_BREKKO_BLENDE_TAKES_NO_PARTS");
    EXPECT_EQ(blende->refusal_reason(strip), "");
}

TEST_F(BrekkoLine, AThinSideAgainstTheWallIsConnectedTheFreeOneIsNot)
{
    // The run's left end stands against the left wall, its right end free.
    brekko_interior* run = placed_run(0, 21740, 7860, 0);
    // May be called just for the two end modules. In any other module no double blende is found,
    // and front() on an empty list is undefined.
    auto blende_at = [&](int index) {
        auto* m = dynamic_cast<brekko_module*>(run->get_module(index));
        return zel::find_descendants<zel::brekko_vertical_double_blende>(m).front();
    };
    auto* left = blende_at(0);
    auto* right = blende_at(run->get_module_count() - 1);
    left->calc_env_dependencies();
    right->calc_env_dependencies();
    // Same run, same kind of blende, opposite results: only the wall next to the left end makes
    // the difference, so the check is made per end and not for the run as a whole.
    EXPECT_EQ(left->get_error_state() & 32, 0);
    EXPECT_NE(right->get_error_state() & 32, 0);
    auto* outer = dynamic_cast<zel::brekko_double_blende_module_side*>(run->get_sides().front());
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(outer->is_connected());
}

// The texts are put together when they are asked for. Recolouring a shelf or lowering the room
// shows in the next text, with no call in between to refresh the blende.
TEST_F(BrekkoLine, BlendeOrderTexts)
{
    brekko_interior* run = placed_run(2, 17920);
    auto* standard = dynamic_cast<brekko_module*>(run->get_module(0));
    auto* middle = dynamic_cast<brekko_module*>(run->get_module(1));
    auto* vertical = zel::find_descendants<zel::brekko_vertical_blende>(middle).front();
    // The connector shelves take the module's colour when they are made.
    const std::string text = vertical->get_display_name();
    const std::string start = "22mm ODN_VERTICAL_BLENDE (GT_MIDDLE), ODN_MADE_TO_MEASURE; ODN_CONNECTOR_SHELF: " +
                              white->get_color_code() + "; ODN_WARDROBE_HEIGHT: ";
    // Only the beginning is compared, as the wardrobe height that follows depends on the room and
    // is not the subject here.
    EXPECT_EQ(text.substr(0, start.size()), start) << text;
    // Coloured, every shelf of the module and the blende's text follow.
    zel::find_descendants<zel::brekko_connector_shelf>(middle).front()->set_color(oak);
    EXPECT_NE(vertical->get_display_name().find("; ODN_CONNECTOR_SHELF: " + oak->get_color_code() + "; "),
              std::string::npos)
        << vertical->get_display_name();
    // The left module has no module on its left: its horizontal blende covers the left end.
    auto* horizontal = zel::find_descendants<zel::brekko_horizontal_blende>(standard).front();
    EXPECT_EQ(horizontal->get_display_name(), "22mm ODN_HORIZONTAL_BLENDE, ODN_FULL_COVER: GT_LEFT, ODN_MADE_TO_MEASURE");
    // A room hardly higher than the run: the blendes reaching its top are oversized.
    space->set_height(run->get_height() + 5);
    // The room is now just 0.5 mm higher than the run, and the vertical blende is as high as the
    // run.
    EXPECT_NE(vertical->get_display_name().find(", ODN_OVERSIZED;"), std::string::npos) << vertical->get_display_name();
    // Outside a Brekko module only the board and the kind.
    zel::brekko_vertical_blende loose(nullptr);
    // No colour is set, so the 19 mm in the text can come only from the depth of 190.
    loose.set_size({1000, 1000, 190});
    EXPECT_EQ(loose.get_display_name(), "19mm ODN_VERTICAL_BLENDE");
}

// The smallest run: one module of 7860 and two sides. With no neighbour on either side the blende
// covers both boards fully: it starts at -220 and is 260 + 180 = 440 wider than the inside, which
// is 220 beyond it at each end.
TEST_F(BrekkoLine, AHorizontalBlendeOfALoneModuleCoversBothSides)
{
    brekko_interior* run = placed_run(2, 8300);
    ASSERT_EQ(types_of(*run), std::vector<int>({0}));
    auto* m = dynamic_cast<brekko_module*>(run->get_module(0));
    auto* horizontal = zel::find_descendants<zel::brekko_horizontal_blende>(m).front();
    EXPECT_EQ(horizontal->get_display_name(),
              "22mm ODN_HORIZONTAL_BLENDE, ODN_FULL_COVER: GT_BOTH_SIDES, ODN_MADE_TO_MEASURE");
    EXPECT_EQ(horizontal->get_position().x, -220);
    EXPECT_EQ(horizontal->get_width(), m->get_internal_width() + 260 + 2 * 90);
}

TEST_F(BrekkoLine, AnLedStripMovesTheBackBoardBack)
{
    brekko_interior* run = placed_run(0, 21740);
    auto* right_end = dynamic_cast<brekko_module*>(run->get_module(run->get_module_count() - 1));
    auto* blende = zel::find_descendants<zel::brekko_vertical_double_blende>(right_end).front();
    // Without a strip the back board stands directly behind the blende, at the blende's own depth.
    // The strip needs 220 more between them.
    EXPECT_EQ(blende->get_back_offset(), blende->get_depth());
    blende->set_has_led_strip(true);
    EXPECT_EQ(blende->get_back_offset(), blende->get_depth() + 220);
}

// ---- The side LED set ----

TEST_F(BrekkoLine, AnLedSetLightsOnlyARunWithDoublePanelEndsOnBothSides)
{
    struct row
    {
        int end_type;
        int width;
        bool lit;
    };
    for (const row& r : {row{0, 21740, true}, row{1, 20740, false}, row{2, 17920, false}}) {
        SCOPED_TRACE(r.end_type);
        brekko_interior* run = placed_run(r.end_type, r.width);
        // Only end type 0 produces the end blende modules 2 and 3, whose double blendes can hold a
        // strip.
        EXPECT_EQ(zel::brekko_blende_led_set::has_end_blende_modules(run), r.lit);
        zel::brekko_blende_led_set set(nullptr);
        // Deliberately off: where the set is accepted, both vectors must be overwritten with the
        // run's origin and its full width and height; where it is refused, the position must be
        // left as it was.
        vector3<int> p(500, 600, 700);
        vector3<int> s(1000, 1000, 212);
        // A set that could light nothing is refused, not accepted and ordered.
        EXPECT_EQ(set.adapt_placing_position(&set, p, run), r.lit);
        EXPECT_EQ(set.adapt_placing_size(&set, s, run), r.lit);
        if (r.lit) {
            EXPECT_EQ(p, vector3<int>(0, 0, 0));
            EXPECT_EQ(s, vector3<int>(run->get_width(), run->get_height(), 1));
        } else {
            EXPECT_EQ(p, vector3<int>(500, 600, 700));
        }
        // The next run takes the same place, so this one is removed first.
        run->mark_for_delete(true);
        space->delete_marked_objects();
    }
}

TEST_F(BrekkoLine, APlacedLedSetPutsOneStripAtEachEndAndASecondSetReplacesTheFirst)
{
    brekko_interior* run = placed_run(0, 21740);
    // Follows the order of a real placing: the temperature is chosen, the set becomes a child of
    // the run, and place() then puts the strips into the end blendes. The temperature comes first
    // because the strips take it from the set.
    auto place_set = [&](int temperature) {
        auto* set = new zel::brekko_blende_led_set(nullptr);
        set->set_light_temp(temperature);
        EXPECT_TRUE(run->add_object(set));
        set->place({0, 0, 0}, {run->get_width(), run->get_height(), 1});
        return set;
    };
    zel::brekko_blende_led_set* first = place_set(1);
    auto strips = zel::find_descendants<zel::brekko_blende_led_strip>(run);
    ASSERT_EQ(strips.size(), 2u);
    // The strips are children of the blendes, not of the set, and are found from left to right.
    // This is why the set has to see to their removal itself.
    auto* left_blende = dynamic_cast<zel::brekko_vertical_double_blende*>(strips[0]->get_parent());
    auto* right_blende = dynamic_cast<zel::brekko_vertical_double_blende*>(strips[1]->get_parent());
    ASSERT_TRUE(left_blende && right_blende);
    // The two ends are not mirrored by one formula: at the left the strip is measured back from
    // the blende's width, at the right it has a fixed offset.
    EXPECT_EQ(strips[0]->get_position().x, left_blende->get_width() - 1400);
    EXPECT_EQ(strips[1]->get_position().x, 1185);
    EXPECT_EQ(strips[0]->get_light_temp(), 1);
    EXPECT_FALSE(strips[0]->is_listed()) << "only the set is ordered";
    // The blende notes the strip when it is added, which also moves its back board by 220.
    EXPECT_TRUE(left_blende->has_led_strip());
    EXPECT_EQ(left_blende->get_back_offset(), left_blende->get_depth() + 220);

    // The second set removes the first set's strips and the first set, and stays.
    zel::brekko_blende_led_set* second = place_set(2);
    EXPECT_FALSE(second->is_marked_for_delete());
    // The replaced set is marked and not yet destroyed, so its pointer can still be read here.
    EXPECT_TRUE(first->is_marked_for_delete());
    // Fetched again: the earlier pointers belong to the first set's strips, which are no longer
    // among the run's parts.
    strips = zel::find_descendants<zel::brekko_blende_led_strip>(run);
    ASSERT_EQ(strips.size(), 2u);
    for (const auto* strip : strips) {
        EXPECT_EQ(strip->get_light_temp(), 2);
        EXPECT_FALSE(strip->is_marked_for_delete());
    }
    EXPECT_TRUE(left_blende->has_led_strip());

    // Deleting one strip takes the run's set and the other strip with it.
    left_blende->delete_child(strips[0]);
    // Strips and set stand or fall together, so that no set is ordered that lights one end only.
    // strips[0] must not be used after the delete; the others are marked and can still be asked.
    EXPECT_TRUE(second->is_marked_for_delete());
    EXPECT_TRUE(strips[1]->is_marked_for_delete());
    EXPECT_FALSE(left_blende->has_led_strip());
}

TEST_F(BrekkoLine, LedTextsColourAndTheDesignsLightTemperature)
{
    brekko_interior* run = placed_run(0, 21740);
    auto* set = new zel::brekko_blende_led_set(nullptr);
    ASSERT_TRUE(run->add_object(set));
    set->place({0, 0, 0}, {run->get_width(), run->get_height(), 1});
    EXPECT_EQ(set->get_qtx_group_code(), "V002");
    // 1 is cold light of 4000 K, 2 is warm light of 3200 K; the text follows the stored number at
    // once.
    set->set_light_temp(1);
    EXPECT_EQ(set->get_display_name(), "ODN_BREKKO_SIDE_LED_SET (ODN_COLD_LIGHT_4000K)");
    set->set_light_temp(2);
    EXPECT_EQ(set->get_display_name(), "ODN_BREKKO_SIDE_LED_SET (ODN_WARM_LIGHT_3200K)");
    auto strips = zel::find_descendants<zel::brekko_blende_led_strip>(run);
    ASSERT_EQ(strips.size(), 2u);
    strips[0]->set_color(oak);
    // The strip does not take a colour given to it: oak is set, and the default colour entered in
    // SetUp stays.
    EXPECT_EQ(strips[0]->get_color(), white) << "the default colour of DEFAULT_RUNDVIK_INTERIOR";
    // The context menu's choice: every light of the design, each setter only storing.
    strips[0]->set_design_light_temp(1);
    // The set was at 2 before. The call on one strip reaches it and the strip at the other end,
    // which a plain set_light_temp would not show.
    EXPECT_EQ(set->get_light_temp(), 1);
    EXPECT_EQ(strips[1]->get_light_temp(), 1);
}

// ---- Saved and read through the class registry ----

class BrekkoDesign : public BrekkoLine
{
public:
    // Reading creates objects from their class names, so the classes must be registered first,
    // those of the catalogue as well as those of the room, since the saved design includes the
    // walls.
    void SetUp() override
    {
        BrekkoLine::SetUp();
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    // The registration is taken back while the base fixture is still complete, in the reverse
    // order of SetUp.
    void TearDown() override
    {
        unregister_all_classes();
        BrekkoLine::TearDown();
    }
};

TEST_F(BrekkoDesign, ARunAgainstAWallIsReadBackWithItsModulesBlendesAndShelves)
{
    brekko_interior* run = placed_run(0, 21740);
    run->set_size_variant(1);
    // Objects keep their id when they are saved, which is how the copy is found in the other
    // object space.
    const std::string id = run->get_id();
    const std::vector<int> types = types_of(*run);
    const std::vector<int> widths = widths_of(*run);
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<brekko_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_end_type(), 0);
    EXPECT_EQ(copy->get_size_variant(), 1);
    EXPECT_EQ(copy->get_interior_info(), brekko);
    EXPECT_EQ(types_of(*copy), types);
    EXPECT_EQ(widths_of(*copy), widths);
    // The run has five modules: three with three connector shelves and two with two horizontal
    // blendes. Exact counts also show if reading laid the default parts once more on top of the
    // stored ones.
    EXPECT_EQ(zel::find_descendants<zel::brekko_connector_shelf>(copy).size(), 3u * 3u);
    EXPECT_EQ(zel::find_descendants<zel::brekko_horizontal_blende>(copy).size(), 2u * 2u);
    EXPECT_EQ(zel::find_descendants<zel::brekko_vertical_double_blende>(copy).size(), 2u);
    EXPECT_NE(dynamic_cast<zel::brekko_double_blende_module_side*>(copy->get_sides().front()), nullptr);
}

TEST_F(BrekkoDesign, AnLedSetAndItsStripsAreReadBackWithTheirTemperature)
{
    brekko_interior* run = placed_run(0, 21740);
    auto* set = new zel::brekko_blende_led_set(nullptr);
    ASSERT_TRUE(run->add_object(set));
    set->set_light_temp(1);
    set->place({0, 0, 0}, {run->get_width(), run->get_height(), 1});
    std::string text = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<brekko_interior*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    const auto sets = zel::find_descendants<zel::brekko_blende_led_set>(copy);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->get_light_temp(), 1);
    const auto strips = zel::find_descendants<zel::brekko_blende_led_strip>(copy);
    ASSERT_EQ(strips.size(), 2u);
    auto* blende = dynamic_cast<zel::brekko_vertical_double_blende*>(strips[0]->get_parent());
    ASSERT_NE(blende, nullptr);
    // The blende has to know of its strip after reading too, or its back board would be drawn 220
    // too far forward.
    EXPECT_TRUE(blende->has_led_strip()) << "derived from the strips read";
    // A design without the temperature reads warm light.
    for (std::size_t at = text.find("<light_temp>1</light_temp>"); at != std::string::npos;
         at = text.find("<light_temp>1</light_temp>")) {
        // Erasing shifts the text, so the search starts from the beginning each time. It ends
        // because every round removes one occurrence, from the set and from the strips.
        text.erase(at, std::string("<light_temp>1</light_temp>").size());
    }
    // Replaces the object space read before and destroys it. The pointers taken from it above,
    // such as copy and blende, are no longer valid from here on.
    loaded = read_text(text);
    for (const auto* s : zel::find_descendants<zel::brekko_blende_led_set>(loaded->find_object(run->get_id()))) {
        EXPECT_EQ(s->get_light_temp(), 2);
    }
}

// The room scenario: a run against the back wall, a side inserted into its
// wide module (a blende module comes with it), a connector shelf coloured;
// saved, read and saved again, the design is the same.
TEST_F(BrekkoDesign, AnEditedRunSurvivesSavingAndReading)
{
    // One module of 11860 with its sides is 12300, and the two single-panel ends add 2820, so the
    // run of 15120 is already on the raster.
    brekko_interior* run = placed_run(1, 11860 + 440 + 2820, 11860);
    ASSERT_EQ(types_of(*run), std::vector<int>({1, 0, 1}));
    zel::module* wide = run->get_module(1);
    int position = 0;
    ASSERT_TRUE(run->get_new_side_position(wide->get_position().x + 10, position));
    ASSERT_TRUE(run->insert_side(position, new zel::brekko_module_side(nullptr)));
    ASSERT_EQ(types_of(*run), std::vector<int>({1, 0, 1, 0, 1}));
    auto* added = dynamic_cast<brekko_module*>(run->get_module(2));
    zel::find_descendants<zel::brekko_connector_shelf>(added).front()->set_color(oak);
    // Done before saving and again after reading, so that both texts contain values derived in the
    // same way and a difference can come only from storing or reading.
    space->calc_env_dependencies();
    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(saved);
    loaded->calc_env_dependencies();
    const std::string again = text_of(*loaded);
    // The form with four iterators also copes with texts of different length: if one is merely the
    // beginning of the other, just one iterator reaches its end and the check below fails.
    const auto differs = std::mismatch(saved.begin(), saved.end(), again.begin(), again.end());
    EXPECT_TRUE(differs.first == saved.end() && differs.second == again.end())
        << "first difference: ..." << std::string(std::max(saved.begin(), differs.first - 300), differs.first) << "[["
        << std::string(differs.first, std::min(saved.end(), differs.first + 200)) << "]] read back as [["
        << std::string(differs.second, std::min(again.end(), differs.second + 200)) << "]]";
    auto* copy = dynamic_cast<brekko_interior*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(types_of(*copy), types_of(*run));
    EXPECT_EQ(widths_of(*copy), widths_of(*run));
    // Only one shelf was coloured, yet all three of the module must be oak after reading.
    for (const auto* s : zel::find_descendants<zel::brekko_connector_shelf>(copy->get_module(2))) {
        EXPECT_EQ(s->get_color(), oak);
    }
}

TEST_F(BrekkoDesign, MissingKeysReadAsZeroAndOldDesignsProtectTheirBlendes)
{
    brekko_interior* run = placed_run(2, 17920);
    const std::string module_id = run->get_module(0)->get_id();
    // The flag is removed from the blendes before saving, so that it can be present after reading
    // only if the reading code sets it.
    for (auto* b : zel::find_descendants<zel::brekko_blende>(run)) {
        b->remove_flag("FLAG_NO_DELETE");
    }
    std::string text = text_of(*space);
    for (const char* key : {"<end_type>2</end_type>", "<module_type>0</module_type>"}) {
        const auto at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // Removes the first occurrence of each key. The run was saved with end type 2, so the 0
        // read below comes from the missing key and not from a stored value.
        text.erase(at, std::string(key).size());
    }
    // The same text is read twice, as two versions. Up to 1.22.4 the blendes get the protection
    // from deletion while reading; from 1.22.5 the stored flags are taken as they are.
    std::unique_ptr<zel::object_space> old = read_text(text, zel::version("1.22.4"));
    auto* copy = dynamic_cast<brekko_interior*>(old->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_end_type(), 0);
    auto* m = dynamic_cast<brekko_module*>(old->find_object(module_id));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->get_module_type(), 0);
    for (auto* b : zel::find_descendants<zel::brekko_blende>(m)) {
        EXPECT_TRUE(b->get_flag("FLAG_NO_DELETE")) << "1.22.4";
    }
    std::unique_ptr<zel::object_space> later = read_text(text, zel::version("1.22.5"));
    auto* kept = dynamic_cast<brekko_module*>(later->find_object(module_id));
    ASSERT_NE(kept, nullptr);
    for (auto* b : zel::find_descendants<zel::brekko_blende>(kept)) {
        EXPECT_FALSE(b->get_flag("FLAG_NO_DELETE")) << "1.22.5 keeps the flags as stored";
    }
}

// A run read from a design draws its sides, blendes and connector shelves in
// the colours they were saved in, not in the primitives' default colour:
// reading stores the colour without the colour hook, so each part shows it
// after reading.
TEST_F(BrekkoDesign, AReadRunDrawsItsSidesBlendesAndShelvesInTheirColours)
{
    brekko_interior* run = placed_run(0, 21740);
    const char* const classes[] = {zel::qrv_brekko_module_side,     zel::qrv_brekko_double_blende_module_side,
                                   zel::qrv_brekko_horizontal_blende, zel::qrv_brekko_vertical_double_blende,
                                   zel::qrv_brekko_connector_shelf};
    // Filled for one class after the other, with a check that each class found at least one part.
    // The class id is compared exactly, so a part is collected under its own class only.
    std::vector<zel::object*> parts;
    for (const char* cls : classes) {
        const std::size_t before = parts.size();
        for (zel::object* part : zel::find_descendants<zel::object>(run)) {
            if (part->class_id() == cls) {
                // Oak is not the default colour, so a part that lost its colour while reading
                // cannot pass by chance.
                part->set_color(oak);
                parts.push_back(part);
            }
        }
        ASSERT_GT(parts.size(), before) << cls;
    }
    // A side's back panel profile and a connector shelf's bracket are not
    // drawn in the part's colour.
    const auto profile_of = [](zel::object* part) {
        std::set<const primitives::basic_object*> other;
        if (const auto* side = dynamic_cast<const zel::module_side*>(part)) {
            other.insert(&side->get_profile());
        }
        if (const auto* shelf = dynamic_cast<const zel::brekko_connector_shelf*>(part)) {
            other.insert(&shelf->get_bracket());
        }
        return other;
    };
    for (zel::object* part : parts) {
        // Must hold before saving too; otherwise a failure after reading would not point to the
        // reading.
        ASSERT_TRUE(interior_test_support::shows_its_colour(*part, profile_of(part))) << "before saving";
    }

    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    for (zel::object* part : parts) {
        zel::object* copy = loaded->find_object(part->get_id());
        ASSERT_NE(copy, nullptr) << part->get_id();
        ASSERT_NE(copy->get_color(), nullptr) << part->get_id();
        EXPECT_EQ(copy->get_color()->get_id(), part->get_color()->get_id()) << part->get_id();
        EXPECT_TRUE(interior_test_support::shows_its_colour(*copy, profile_of(copy))) << copy->class_id();
    }
}

// A connector shelf of an end blende module draws its angle bracket in the
// fixed grey (192, 192, 192), whatever colour the shelf takes: live, as a
// copy and read from a design. A blende module of type 1 shows no bracket.
TEST_F(BrekkoDesign, AnEndBlendeModulesConnectorShelfDrawsItsBracketGrey)
{
    brekko_interior* run = placed_run(0, 21740);
    // Tells whether the part offers this very primitive for all views. Comparing addresses is
    // enough, since the question is about the shelf's own bracket.
    const auto published = [](zel::object& part, const primitives::basic_object* primitive) {
        const auto all = part.get_published_primitives();
        return std::any_of(all.begin(), all.end(), [&](const zel::object::published_primitive& p) {
            return p.primitive == primitive && p.category == zel::CATEGORY_ALL_VIEWS;
        });
    };
    // Reads the colour from the bracket's brush, which is what is drawn, and not from the shelf's
    // colour.
    const auto grey = [](const zel::brekko_connector_shelf& shelf) {
        const graphics::color got = shelf.get_bracket().get_brush().get_color();
        return std::vector<int>{static_cast<int>(got.get_red_component()), static_cast<int>(got.get_green_component()),
                                static_cast<int>(got.get_blue_component())};
    };
    const std::vector<int> bracket_grey{192, 192, 192};
    std::vector<zel::brekko_connector_shelf*> ends;
    int plain = 0;
    for (zel::brekko_connector_shelf* shelf : zel::find_descendants<zel::brekko_connector_shelf>(run)) {
        const auto* m = dynamic_cast<const zel::brekko_module*>(shelf->get_parent());
        ASSERT_NE(m, nullptr);
        // Connector shelves are not found in standard modules, so the other branch means type 1.
        // That gives six shelves with a bracket and three without, and both groups must be present
        // for the test to say anything.
        if (m->get_module_type() == 2 || m->get_module_type() == 3) {
            ends.push_back(shelf);
        } else {
            ++plain;
            EXPECT_FALSE(published(*shelf, &shelf->get_bracket())) << "type " << m->get_module_type();
        }
    }
    ASSERT_FALSE(ends.empty());
    ASSERT_GT(plain, 0);
    for (zel::brekko_connector_shelf* shelf : ends) {
        EXPECT_TRUE(published(*shelf, &shelf->get_bracket())) << shelf->get_id();
        EXPECT_EQ(grey(*shelf), bracket_grey) << "a new shelf " << shelf->get_id();
    }
    // Colours the shelves of one end module as a set; those at the other end keep their colour.
    // The bracket has to stay grey at both.
    ends.front()->set_color(oak);
    for (zel::brekko_connector_shelf* shelf : ends) {
        EXPECT_EQ(grey(*shelf), bracket_grey) << "coloured " << shelf->get_id();
    }
    // The clone belongs to the test and is never added to a design, so its grey has to come from
    // copying alone. The cast to a reference throws if the clone were of another class.
    const std::unique_ptr<zel::object> copy(ends.front()->clone());
    EXPECT_EQ(grey(dynamic_cast<const zel::brekko_connector_shelf&>(*copy)), bracket_grey) << "a copy";

    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    for (zel::brekko_connector_shelf* shelf : ends) {
        auto* read = dynamic_cast<zel::brekko_connector_shelf*>(loaded->find_object(shelf->get_id()));
        ASSERT_NE(read, nullptr) << shelf->get_id();
        // The published primitives are built anew on reading, so both the presence of the bracket
        // and its colour are checked again.
        EXPECT_TRUE(published(*read, &read->get_bracket())) << read->get_id();
        EXPECT_EQ(grey(*read), bracket_grey) << "read " << read->get_id();
    }
}

} // namespace
