// The drawer sub-modules of both generations in a walled module of a line
// with 19 mm boards: their heights, the drawers they fill themselves with,
// the turning doors in front of the second generation (hinge spacers, the
// lock), its checks, the drawers it accepts and the grips it keeps alike.
#include "drawer_fixture.h"

#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "support/log_capture.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_drawers_drawer_sub_module_test {

using drawer_test_support::drawer_module;
using drawer_test_support::drawers_test;
using zel::drawer_sub_module;
using zel::drawer_sub_module_v2;
using zel::object;
using zel::variable_size_drawer;

// A turning door with hinges at the given heights (its own frame).
class hinged_door : public catalogue_doubles::turning_door_double
{
public:
    // The copy constructor takes the hinge list along, so a clone has the same hinge heights as
    // its door.
    object* do_clone() const override { return new hinged_door(*this); }
    // The read-back test registers this same text in the object factory; a design with such a door
    // can be read only while the two agree.
    std::string class_id() const override { return "test_hinged_door"; }
    // Each pair is the lower and upper end of one hinge, counted from the door's bottom edge. With
    // the door at y 4000, the pair 1300, 1400 lies at 5300 to 5400 of the module.
    std::vector<std::pair<int, int>> get_hinge_ranges() const override { return hinges; }
    std::vector<std::pair<int, int>> hinges;
};

// A module whose part raster takes every height.
class raster_module : public drawer_module
{
public:
    object* do_clone() const override { return new raster_module(*this); }
    // The height is left as it came, so the heights the tests expect come from the sub-modules'
    // own steps and not from a raster of the module.
    bool snap_part_height(int&, int) const override { return true; }
};

// Gives each test a module with one shelf whose top is at 5190 (5000 + 190). Tests stand
// sub-modules there with put and doors in front with door_at, then read back the drawers the
// sub-modules made for themselves. Lengths are tenths of a millimetre.
class DrawerSubModules : public drawers_test
{
public:
    // The internal width is set to the whole module width, so the free width begins at x 0; the
    // test of the placing position relies on that. The line has to be set before a sub-module is
    // put, because the drawers made inside are expected to carry it.
    void SetUp() override
    {
        drawers_test::SetUp();
        module = add(new raster_module);
        module->set_size({module_width, module_height, module_depth});
        module->set_internal_width(module_width);
        module->set_interior_info(&line);
        shelf = new catalogue_doubles::shelf_double(1);
        shelf->set_position({0, 5000, 0});
        shelf->set_size({module_width, 190, module_depth});
        ASSERT_TRUE(module->add_child_object(shelf));
    }

    // The sub-module placed on the shelf at x 1000 with the height asked,
    // as the placing tool places it.
    template <class Sub> Sub* put(Sub* sub, int asked_height, int x = 1000)
    {
        // The position is set before the size is asked for. Only the height goes in;
        // adapt_placing_size replaces it by the nearest step (3500 becomes 3930 in the first
        // generation), and width and depth are then fixed at 5000, so at x 1000 the sub-module
        // ends at 6000.
        vector3<int> at(x, 5190, 0);
        sub->set_position(at);
        vector3<int> size(0, asked_height, 0);
        sub->adapt_placing_size(sub, size, module);
        size.x = 5000;
        size.z = 5000;
        // The module has to be the parent before place runs, since placing fills in the drawers
        // and looks at the module's line and doors.
        EXPECT_TRUE(module->add_object(sub));
        sub->place(at, size);
        return sub;
    }
    // Looks at direct children only and keeps their order. Tests that take front() or an index
    // therefore depend on the order in which the sub-module adds its drawers.
    static std::vector<variable_size_drawer*> drawers_of(const object* o)
    {
        std::vector<variable_size_drawer*> found;
        for (object* c : o->get_child_objects()) {
            if (auto* d = dynamic_cast<variable_size_drawer*>(c)) {
                found.push_back(d);
            }
        }
        return found;
    }
    // Heights are in the sub-module's own frame, counted from its bottom, and are not sorted: a
    // comparison with {40, 1270, 2500} also proves that the drawers are added from the bottom up.
    static std::vector<int> levels_of(const object* o)
    {
        std::vector<int> levels;
        for (const variable_size_drawer* d : drawers_of(o)) {
            levels.push_back(d->get_position().y);
        }
        return levels;
    }
    // A door of the module in front of a sub-module at x 1000 .. 6000 and
    // y 5190 .., its left edge at the given x of the module.
    hinged_door* door_at(int left, int width, int hinge_side)
    {
        // The door reaches from y 4000 to 16000, which covers a sub-module standing at 5190 at
        // every height used here. Hinge side 0 is left, 1 is right. The module holds the door as a
        // child, so a test with several cases deletes it through the module.
        auto* door = new hinged_door;
        door->set_position({left, 4000, module_depth});
        door->set_size({width, 12000, 190});
        door->hinge_side = hinge_side;
        EXPECT_TRUE(module->add_child_object(door));
        return door;
    }
    // Writes a single object, to compare it before saving and after reading. Declaring this
    // overload hides the base class's text_of for a whole space, which is why the using
    // declaration below brings that one back.
    static std::string text_of(const object& o)
    {
        xml::tag element;
        o.write_to_xml(element);
        std::ostringstream out;
        element.write_to_stream(out);
        return out.str();
    }
    using drawers_test::text_of;
    // Compares addresses, not contents: two boards of equal size are still told apart, and the box
    // passed in must be the sub-module's own member, as its getters return it by reference.
    static bool published(zel::interior_object& o, const primitives::box& b)
    {
        const auto shown = o.get_primitives(0xFFFF);
        return std::find(shown.begin(), shown.end(), &b) != shown.end();
    }

    // A line of 19 mm boards (t = 190) with the base values: single
    // inlaying drawer 1190, separation height 3620.
    interior_info line{"line_19", "Line 19", 190};
    // Set anew in SetUp for each test; both pointers refer to objects that the design holds.
    drawer_module* module = nullptr;
    catalogue_doubles::shelf_double* shelf = nullptr;
};

// The steps are 1470, 2700 and 3930, one more drawer for each 1230. That is a drawer of 1190 and a
// gap of 40, so the drawers begin at 40, 1270 and 2500.
TEST_F(DrawerSubModules, TheFirstGenerationStepsBy123MmAndFillsOneDrawerPerStep)
{
    struct step_case
    {
        const char* what;
        bool for_lock;
        int asked, height;
        std::vector<int> levels;
        std::string text;
    };
    // With the lock the step is chosen first and the bottom board added after: 3500 goes to 3930,
    // then 220 more give 4150. Choosing among the raised heights 2920 and 4150 would give 2920,
    // which is nearer to 3500. The value 2085 is exactly halfway between 1470 and 2700 and pins
    // down the tie.
    const step_case cases[] = {
        {"3500 becomes 3930", false, 3500, 3930, {40, 1270, 2500}, "ODN_DRAWER_SUB_MODULE H3"},
        {"the bottom shelf adds 220 and raises the drawers", true, 3500, 4150, {260, 1490, 2720},
         "UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK H3"},
        {"the lowest step", false, 1000, 1470, {40}, "ODN_DRAWER_SUB_MODULE H1"},
        {"between two steps the lower wins", false, 2085, 1470, {40}, "ODN_DRAWER_SUB_MODULE H1"},
    };
    for (const step_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sub = new drawer_sub_module(nullptr);
        if (c.for_lock) {
            // The flag must be there before put, because both the height and the levels of the
            // drawers are worked out during placing.
            sub->set_flag(zel::FLAG_DRAWER_SUB_MODULE_FOR_LOCK);
        }
        put(sub, c.asked);
        EXPECT_EQ(sub->get_height(), c.height);
        EXPECT_EQ(levels_of(sub), c.levels);
        for (const variable_size_drawer* d : drawers_of(sub)) {
            EXPECT_FALSE(d->is_onlaying());
            EXPECT_EQ(d->get_height(), 1190);
            // 380 is kept free on either side, hence the width of 5000 - 760 = 4240.
            EXPECT_EQ(d->get_position().x, 380);
            EXPECT_EQ(d->get_size().x, 5000 - 760);
            EXPECT_EQ(d->get_interior_info(), &line);
        }
        EXPECT_EQ(sub->get_display_name(), c.text);
        EXPECT_EQ(published(*sub, sub->get_bottom()), c.for_lock) << "the bottom board shows for the lock only";
        // With a bottom board the side boards stand on top of it, so they start at 220 instead of
        // 0.
        EXPECT_EQ(sub->get_left_side().get_position().y, c.for_lock ? 220 : 0);
        // Frees the place on the shelf, so that the next case starts from the same empty module.
        module->delete_child(sub);
    }
}

// Here place gets the height directly, without adapt_placing_size, so 3620 stays between two
// steps. Three drawers would need 3930, so two fit, and the height type is 2 x 1230 = 2460.
TEST_F(DrawerSubModules, OfTheDefaultHeightTheFirstGenerationHoldsTwoDrawers)
{
    auto* sub = new drawer_sub_module(nullptr);
    ASSERT_TRUE(module->add_object(sub));
    sub->place({1000, 5190, 0}, {5000, 3620, 5000});
    EXPECT_EQ(drawers_of(sub).size(), 2u);
    EXPECT_EQ(sub->get_display_name(), "ODN_DRAWER_SUB_MODULE H2");
    EXPECT_EQ(sub->get_height_type(), 2460);
}

// The lowest height is 1660, the next ones are 1230 apart: 2890, then 4120. The first drawer
// starts at 260, the bottom board's 220 and a gap of 40, and the second at 260 + 1230 = 1490. No
// door stands in the module, so no spacer narrows the drawers.
TEST_F(DrawerSubModules, TheSecondGenerationStepsFromTwoBoardsAndItsFirstStep)
{
    auto* low = put(new drawer_sub_module_v2(nullptr), 1000);
    EXPECT_EQ(low->get_height(), 1660);
    EXPECT_EQ(levels_of(low), std::vector<int>{260});
    // Placed at x 7000 because the first one takes up 1000 to 6000.
    auto* two = put(new drawer_sub_module_v2(nullptr), 2800, 7000);
    EXPECT_EQ(two->get_height(), 2890);
    EXPECT_EQ(levels_of(two), (std::vector<int>{260, 1490}));
    EXPECT_EQ(two->get_height_number(), 2.0);
    for (const variable_size_drawer* d : drawers_of(two)) {
        EXPECT_EQ(d->get_position().x, 220) << "beside the side board";
        EXPECT_EQ(d->get_size().x, 5000 - 2 * 220);
    }
}

// A refusal still changes the size passed in: 7000 x 3000 x 6000 comes back as 5000 x 1500 x 4000.
// A caller can't count on its argument being untouched when the answer is false.
TEST_F(DrawerSubModules, OutsideAWalledModuleTheSizeIsRefused)
{
    for (zel::interior_object* sub :
         std::initializer_list<zel::interior_object*>{new drawer_sub_module(nullptr), new drawer_sub_module_v2(nullptr)}) {
        // No module takes these two over, so the test has to own them.
        std::unique_ptr<zel::interior_object> owned(sub);
        vector3<int> size(7000, 3000, 6000);
        EXPECT_FALSE(sub->adapt_placing_size(sub, size, nullptr));
        EXPECT_EQ(size, vector3<int>(5000, 1500, 4000));
    }
}

// A spacer is given on the hinge side when the door's edge is at most 300 outside the sub-module's
// side. A left edge at 700 is exactly 300 away from 1000 and counts; 690 is 310 away and doesn't.
TEST_F(DrawerSubModules, TheDoorsBesideItGiveHingeSpacers)
{
    struct door_case
    {
        const char* what;
        int left, width, hinge_side;
        bool wide;
        int left_spacer, right_spacer;
        std::string hinges;
    };
    // The sub-module spans x 1000 .. 6000 of the module.
    const door_case cases[] = {
        {"hinged left 30 mm left of it", 700, 5300, 0, false, 380, 0, "110/-"},
        {"wide-angle hinges", 700, 5300, 0, true, 780, 0, "155/-"},
        {"31 mm left gives none", 690, 5310, 0, false, 0, 0, "-/-"},
        {"flush with its side", 1000, 5000, 0, false, 380, 0, "110/-"},
        {"hinged right 30 mm right of it", 1000, 5300, 1, false, 0, 380, "-/110"},
        {"hinged right 31 mm right of it", 1000, 5310, 1, false, 0, 0, "-/-"},
    };
    for (const door_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The door and its kind of hinges must be complete before put, since the spacers are
        // worked out while the sub-module is placed. A door added later needs mark_doors_changed,
        // as in the test of the check.
        hinged_door* door = door_at(c.left, c.width, c.hinge_side);
        door->wide_hinges = c.wide;
        auto* sub = put(new drawer_sub_module_v2(nullptr), 2800);
        EXPECT_EQ(sub->get_left_spacer_width(), c.left_spacer);
        EXPECT_EQ(sub->get_right_spacer_width(), c.right_spacer);
        EXPECT_EQ(sub->get_display_name(), "ODN_DRAWER_SUB_MODULE H2 " + c.hinges);
        EXPECT_EQ(published(*sub, sub->get_left_spacer()), c.left_spacer != 0);
        EXPECT_EQ(published(*sub, sub->get_right_spacer()), c.right_spacer != 0);
        EXPECT_EQ(sub->get_left_side().get_position().x, c.left_spacer);
        // The right board gives way to its spacer: with 380 it starts at 5000 - 380 - 220 = 4400.
        EXPECT_EQ(sub->get_right_side().get_position().x, 5000 - c.right_spacer - 220);
        for (const variable_size_drawer* d : drawers_of(sub)) {
            // With one spacer of 380 the drawers start at 600 and are 5000 - 380 - 440 = 4180
            // wide.
            EXPECT_EQ(d->get_position().x, c.left_spacer + 220);
            EXPECT_EQ(d->get_size().x, 5000 - c.left_spacer - c.right_spacer - 2 * 220);
        }
        // Both go, so that the next case has a single door to find.
        module->delete_child(sub);
        module->delete_child(door);
    }
}

// First measured without a door, then behind a locked one. The lock takes 140 from the top board,
// and the drawer fronts move back by the same 140, from 80 to 220 behind the front edge.
TEST_F(DrawerSubModules, ALockedDoorInFrontShortensTheTopAndSetsTheFrontsBack)
{
    auto* open = put(new drawer_sub_module_v2(nullptr), 2800);
    const variable_size_drawer* free_drawer = drawers_of(open).front();
    // Read before the sub-module is deleted; its drawers go with it, so free_drawer must not be
    // used after that either.
    const int open_depth = open->get_depth();
    EXPECT_EQ(free_drawer->get_position().z + free_drawer->get_depth(), open_depth - 80);
    EXPECT_EQ(open->get_top().get_size().z, open_depth);
    module->delete_child(open);

    hinged_door* door = door_at(1000, 5000, 0);
    // Set before put, because placing decides from the lock how deep the top and the drawers
    // become.
    door->lock = true;
    auto* sub = put(new drawer_sub_module_v2(nullptr), 2800);
    ASSERT_TRUE(sub->is_behind_locked_door());
    // The depth follows the module and not the 5000 that put asks for.
    EXPECT_EQ(sub->get_depth(), module_depth - 80) << "the lock takes room in front";
    EXPECT_EQ(sub->get_top().get_size().z, sub->get_depth() - 140);
    for (const variable_size_drawer* d : drawers_of(sub)) {
        EXPECT_EQ(d->get_position().z + d->get_depth(), sub->get_depth() - 220);
        EXPECT_LE(d->get_depth(), sub->get_depth() - 300 + 70 - 140) << "on a guider, 140 more taken off";
    }
    EXPECT_EQ(sub->get_display_name(), "UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK H2 110/-");
}

// A locked door's lower edge may not lie within the height of the bottom board, that is above y
// and up to y + 220. The limits are uneven: an edge exactly at y is accepted, one at y + 220 is
// refused and one at y + 221 is accepted.
TEST_F(DrawerSubModules, ALockedDoorsLowerEdgeKeepsTheBottomBoardAway)
{
    hinged_door* door = door_at(1000, 5000, 0);
    // Never added to the module: it is only asked for positions, so the module's contents stay the
    // same from case to case.
    drawer_sub_module_v2 sub(nullptr);
    vector3<int> free(1000, 5190, 0);
    ASSERT_TRUE(sub.adapt_placing_position(&sub, free, module));
    const int y = free.y;
    EXPECT_EQ(free, vector3<int>(0, 5190, 0)) << "the left end of the free width, at the rear";
    struct edge_case
    {
        const char* what;
        int edge;
        bool lock, taken;
    };
    const edge_case cases[] = {
        {"a locked door's edge 11 mm above the bottom", y + 110, true, false},
        {"on the bottom board's top", y + 220, true, false},
        {"above the bottom board", y + 221, true, true},
        {"at the bottom", y, true, true},
        {"a door without a lock", y + 110, false, true},
    };
    for (const edge_case& c : cases) {
        door->lock = c.lock;
        door->set_position({1000, c.edge, module_depth});
        // A fresh point for each case, because the call writes the adapted position into its
        // argument.
        vector3<int> at(1000, 5190, 0);
        EXPECT_EQ(sub.adapt_placing_position(&sub, at, module), c.taken) << c.what;
    }
}

// The error state is made of bits: 4 for no door in front, 2 for a hinge at a board. The first
// expectation looks at bit 4 alone; the later ones compare the whole state, so they also prove
// that bit 4 is gone.
TEST_F(DrawerSubModules, TheCheckWantsADoorInFrontAndNoHingeAtTheBoards)
{
    auto* sub = put(new drawer_sub_module_v2(nullptr), 2800);
    sub->calc_env_dependencies();
    EXPECT_EQ(sub->get_error_state() & 4, 4);
    EXPECT_EQ(sub->get_error_msg_id(), zel::ERR_DRAWER_SUB_MODULE_NOT_BEHIND_DOORS);

    // A door in front: no error; a hinge at the height of its bottom board
    // (y 5190 .. 5410 of the module, the door from 4000): a hinge conflict.
    hinged_door* door = door_at(1000, 5000, 0);
    // The door came after the placing. The mark makes the next check look at the doors again.
    sub->mark_doors_changed();
    sub->calc_env_dependencies();
    EXPECT_EQ(sub->get_error_state(), 0);
    // 4000 + 1300 to 4000 + 1400 is 5300 to 5400, inside the bottom board. No mark is set before
    // the next check, so the hinge heights have to be read at each check and not kept with the
    // door state.
    door->hinges = {{1300, 1400}};
    sub->calc_env_dependencies();
    EXPECT_EQ(sub->get_error_state(), 2);
    EXPECT_EQ(sub->get_error_msg_id(), "ERR_HINGE_CONFLICT");

    // A door that starts too high to cover it (2000 above its bottom) with
    // a hinge at its top board (2670 .. 2890): the hinge conflict is what
    // remains of both errors.
    door->set_position({1000, 5190 + 2000, module_depth});
    door->set_size({5000, 5000, 190});
    // The door now starts at 7190, so the hinge lies at 7890 to 7990. The top board, 2670 to 2890
    // above 5190, spans 7860 to 8080 and contains it.
    door->hinges = {{700, 800}};
    sub->calc_env_dependencies();
    EXPECT_EQ(sub->get_error_state(), 2);
    EXPECT_EQ(sub->get_error_msg_id(), "ERR_HINGE_CONFLICT");
}

// The first generation goes by whether a variable drawer is inlaying; the second also refuses
// subclasses of it. Accepting is just a question here: nothing is added, so the drawers can live
// on the stack.
TEST_F(DrawerSubModules, WhichDrawersEachGenerationTakes)
{
    drawer_sub_module first(nullptr);
    drawer_sub_module_v2 second(nullptr);
    variable_size_drawer inlaying(nullptr);
    variable_size_drawer onlaying(nullptr);
    onlaying.set_onlaying(true);
    zel::double_vardrawer_set subclass(nullptr);
    zel::single_drawer single(nullptr);
    struct take_case
    {
        const char* what;
        object* drawer;
        bool first, second;
    };
    // For the subclass the first answer is derived from its own is_onlaying, so the row holds
    // whichever way that drawer is made by default.
    const take_case cases[] = {
        {"a plain inlaying drawer", &inlaying, true, true},
        {"an onlaying drawer", &onlaying, false, false},
        {"a subclass of the variable drawer", &subclass, !subclass.is_onlaying(), false},
        {"a single drawer", &single, false, false},
    };
    for (const take_case& c : cases) {
        EXPECT_EQ(first.accept_object(c.drawer), c.first) << c.what;
        EXPECT_EQ(second.accept_object(c.drawer), c.second) << c.what;
    }
}

// Asked for 4100, the sub-module becomes 4120 high and gets three drawers. The change is made once
// at the middle drawer and once at the first, to show that it spreads from either place and in
// both directions.
TEST_F(DrawerSubModules, PushToOpenOnOneDrawerGoesToAllOfThem)
{
    door_at(1000, 5000, 0);
    auto* sub = put(new drawer_sub_module_v2(nullptr), 4100);
    const std::vector<variable_size_drawer*> drawers = drawers_of(sub);
    ASSERT_EQ(drawers.size(), 3u);
    // Reads the grips anew on each call and gives one letter per drawer: P for push-to-open, g for
    // another grip, - for none. The drawers themselves must stay the same objects while their
    // grips are exchanged.
    const auto kinds = [&drawers] {
        std::string out;
        for (const variable_size_drawer* d : drawers) {
            out += dynamic_cast<const zel::grip_zubor*>(d->get_grip()) ? "P" : d->get_grip() ? "g" : "-";
        }
        return out;
    };
    ASSERT_EQ(kinds(), "ggg");
    zel::grip_zubor push(nullptr);
    drawers[1]->replace_grip(&push);
    EXPECT_EQ(kinds(), "PPP");
    zel::grip_knob knob(nullptr);
    drawers[0]->replace_grip(&knob);
    EXPECT_EQ(kinds(), "ggg");
}

// Spacers and door state are worked out and not saved. After reading, the left spacer is 0 until
// the first check sets it to 380 again, yet the written text has to equal that of the placed
// sub-module.
TEST_F(DrawerSubModules, AReadDesignShowsItsSpacersAfterItsFirstCheckAndWritesTheSameText)
{
    catalogue_rooms::add_room_walls(*space);
    auto& factory = zel::get_object_factory();
    // Reading creates objects by class id, so both types need an entry in the factory before
    // read_text runs.
    factory[zel::qrv_drawer_sub_module_v2] = [] { return new drawer_sub_module_v2(nullptr); };
    factory["test_hinged_door"] = [] { return new hinged_door; };
    module->set_interior_info(rundvik);
    door_at(700, 5300, 0);
    const drawer_sub_module_v2* placed = put(new drawer_sub_module_v2(nullptr), 2800);
    const std::string id = placed->get_id();
    const std::string placed_text = text_of(*placed);

    const auto read = read_text(text_of(*space));
    auto* sub = dynamic_cast<drawer_sub_module_v2*>(read->find_object(id));
    // Removed straight after reading and ahead of the ASSERT, which leaves the test when it fails;
    // otherwise the entries would stay in the shared factory for later tests.
    factory.erase(zel::qrv_drawer_sub_module_v2);
    factory.erase("test_hinged_door");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->doors_changed()) << "the door state is not saved";
    EXPECT_EQ(sub->get_left_spacer_width(), 0);
    read->calc_env_dependencies();
    EXPECT_FALSE(sub->doors_changed());
    EXPECT_EQ(sub->get_left_spacer_width(), 380);
    EXPECT_EQ(sub->get_display_name(), "ODN_DRAWER_SUB_MODULE H2 110/-");
    EXPECT_EQ(text_of(*sub), placed_text);
}

// One sub-module stands properly in the module and two are added directly to the space. The
// message must come twice, which shows that the one inside causes none.
TEST_F(DrawerSubModules, ASubModuleReadOutsideAModuleIsKeptAndToldOnce)
{
    auto& factory = zel::get_object_factory();
    factory[zel::qrv_drawer_sub_module] = [] { return new drawer_sub_module(nullptr); };
    factory[zel::qrv_drawer_sub_module_v2] = [] { return new drawer_sub_module_v2(nullptr); };
    module->set_interior_info(rundvik);
    const std::string inside = put(new drawer_sub_module_v2(nullptr), 2800)->get_id();
    std::vector<std::string> loose;
    for (zel::interior_object* sub :
         std::initializer_list<zel::interior_object*>{new drawer_sub_module(nullptr), new drawer_sub_module_v2(nullptr)}) {
        add(sub);
        sub->set_position({40000, 0, 0});
        loose.push_back(sub->get_id());
    }
    const std::string saved = text_of(*space);
    // Starts after saving and before reading, so that just the lines written by the reading and
    // what follows are counted.
    zeltest::log_capture log;
    const auto read = read_text(saved);
    factory.erase(zel::qrv_drawer_sub_module);
    factory.erase(zel::qrv_drawer_sub_module_v2);
    EXPECT_EQ(log.count("was read outside a module"), 2) << "one line for each loose sub-module";
    for (const std::string& id : loose) {
        const auto* sub = dynamic_cast<const zel::sized_object*>(read->find_object(id));
        ASSERT_NE(sub, nullptr) << id;
        // The loose ones come back with the size they were made with, as nothing ever placed them.
        EXPECT_EQ(sub->get_size(), vector3<int>(2120, 3620, 3940));
    }
    EXPECT_NE(read->find_object(inside), nullptr) << "the rest of the design";
    // No expectation follows: the check just has to run through with sub-modules that have no
    // module around them.
    read->calc_env_dependencies();
}

} // namespace catalogue_drawers_drawer_sub_module_test
