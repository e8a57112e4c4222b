// The Pellam commode's parts: the open glass plate's place, the drawer's
// widths, front thickness and glass refusal, the turning door's name and its
// glass agreement with the drawers, the base's size and the headboard panel
// without a bed.
#include "commode_line_support.h"
#include "../room_walls.h"

#include "catalogue/data/feedback.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/turning_doors/turning_door.h"

namespace tests_catalogue_lines_pellam_commode_parts_test {

using namespace commode_line_support;
using zel::pellam_commode_interior;

// Fixture for parts inside a placed commode. drawer_in and door_in add their part to a module and
// then set position and size directly, with no adapt call, so the parts stand exactly where a test
// puts them. The colour tests rely on the order in which drawers and doors are added, since a door
// changes which fronts the drawers may take.
class PellamCommodeParts : public commode_test
{
public:
    void SetUp() override
    {
        commode_test::SetUp();
        // The drawer fronts take white and the lacquered glass.
        test_colours::in_groups(white, {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        test_colours::in_groups(lacquered, {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        // The feedback is a global object. Clearing it keeps a message left by an earlier test
        // from being taken for one of this test's own.
        feedback.set_message(0, "", "");
    }

    pellam_commode_interior* commode()
    {
        return placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    }
    // A drawer added to the module at the height, as its place gives it.
    zel::pellam_commode_drawer* drawer_in(zel::walled_module* m, int y, int height = 1880)
    {
        auto* d = new zel::pellam_commode_drawer(nullptr);
        d->set_front_height(height);
        d->set_onlaying(true);
        m->add_object(d);
        d->set_position({0, y, 0});
        d->set_size({m->get_width(), height, 4000});
        return d;
    }
    zel::pellam_commode_turning_door* door_in(zel::walled_module* m, int y, int height)
    {
        auto* d = new zel::pellam_commode_turning_door(nullptr);
        d->set_has_alu_frame(false);
        m->add_object(d);
        d->set_position({0, y, m->get_depth()});
        d->set_size({m->get_width(), height, 190});
        // The reference box starts as the door's own box, 190 deep. Colouring later rewrites its
        // depth, and the overlap text is worked out from it.
        d->set_reference_position(d->get_position());
        d->set_reference_size(d->get_size());
        return d;
    }
};

TEST_F(PellamCommodeParts, TheOpenGlassPlateLiesInTheModulesTopClearOfTheBack)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    ASSERT_NE(m, nullptr);
    m->set_size({9000, 6000, 5000});
    // The height is read back after the resize, so the check still holds if the module does not
    // take exactly 6000.
    const int h = m->get_height();
    zel::pellam_commode_glass_top_panel panel(nullptr);
    vector3<int> position(1, 2, 3);
    vector3<int> size(1, 1, 1);
    EXPECT_TRUE(panel.adapt_placing_position(&panel, position, m));
    EXPECT_TRUE(panel.adapt_placing_size(&panel, size, m));
    EXPECT_EQ(position, vector3<int>(0, h - 100, 1150)) << "flush with the module's top";
    // The plate keeps 1150 clear at the back, so its depth is 5000 - 1150 = 3850, and it lies 100
    // below the top because it is 100 thick.
    EXPECT_EQ(size, vector3<int>(9000, 100, 5000 - 1150));
    // Anywhere else refused, with the ghost's own size.
    EXPECT_FALSE(panel.adapt_placing_position(&panel, position, c));
    EXPECT_FALSE(panel.adapt_placing_size(&panel, size, c));
    EXPECT_EQ(size, vector3<int>(4100, 100, 4000));
}

TEST_F(PellamCommodeParts, TheDrawersWidthsComeFromTheLineWhateverItsParent)
{
    zel::pellam_commode_drawer d(nullptr);
    // Two side thicknesses of 220 off the smallest width of 4000 leave 3560. The drawer has no
    // parent here, so the value cannot come from a module.
    EXPECT_EQ(d.get_min_width(), 4000 - 2 * 220);
    const struct
    {
        int width;
        int width_type;
    } cases[] = {{3600, 4000}, {4000, 4000}, {4500, 4500}};
    for (const auto& c : cases) {
        d.set_size({c.width, 1880, 4000});
        EXPECT_EQ(d.get_width_type(), c.width_type) << c.width;
    }
}

// The drawer's top edge, raised by 620, snaps on the line's drawer raster
// (720 + 960 k) and is lowered again: tops at 100 + 960 k, whatever the
// drawer's height, so the lowest 1H drawer (1880) ends at 2020 and starts
// 140 above the module's floor.
TEST_F(PellamCommodeParts, TheDrawersTopSnapsOnTheRasterRaisedBy620)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    ASSERT_NE(m, nullptr);
    // Worked through: 2000 + 620 is 2620, the nearest raster line is 720 + 2 * 960 = 2640, and
    // less 620 that gives 2020. From 2060 the raised value is 2680, which goes down to the same
    // line. The 2840 and 3800 fronts follow the same sum, as the snap works on the top edge.
    const struct
    {
        int front;
        int top;
        int snapped;
    } cases[] = {{1880, 2000, 2020}, {1880, 2060, 2020}, {1880, 2960, 2980}, {2840, 3000, 2980}, {3800, 3950, 3940}};
    for (const auto& k : cases) {
        zel::pellam_commode_drawer d(nullptr);
        d.set_front_height(k.front);
        vector3<int> top(0, k.top, 0);
        ASSERT_TRUE(d.snap_rundvik_height(m, top)) << k.front << " " << k.top;
        EXPECT_EQ(top.y, k.snapped) << k.front << " " << k.top;
    }
}

TEST_F(PellamCommodeParts, TheFrontIs220UntilColouredThen120GlassOr250)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(zel::pellam_commode_drawer(nullptr).get_front_thickness(), 220) << "before its first colour";
    auto* d = drawer_in(module_of(*c), 400);
    d->set_color(lacquered);
    EXPECT_EQ(d->get_front_thickness(), 120);
    d->set_color(white);
    EXPECT_EQ(d->get_front_thickness(), 250);
}

TEST_F(PellamCommodeParts, AGlassFrontIsRefusedWhileTheCommodeHasATurningDoorAndTheFeedbackSaysWhy)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    auto* d = drawer_in(m, 400);
    refcount_ptr<zel::object_color> colour = lacquered;
    EXPECT_TRUE(d->adapt_color(colour)) << "no door yet";
    EXPECT_EQ(feedback.get_kind(), 0);
    // The door covers 2400 to 5400 and the drawer ends at 2280, so they do not meet. The door's
    // presence in the commode is enough for the refusal.
    door_in(m, 2400, 3000);
    EXPECT_FALSE(d->adapt_color(colour));
    EXPECT_EQ(feedback.get_kind(), 2);
    EXPECT_EQ(feedback.get_text(), "FEEDBACK_ERROR_PELLAM_GLASS_COMBINATION");
    refcount_ptr<zel::object_color> plain = white;
    EXPECT_TRUE(d->adapt_color(plain)) << "a non-glass colour stays allowed";
    // Oak is refused for another reason than glass: the setup did not put it in the drawers'
    // colour group.
    refcount_ptr<zel::object_color> outside = oak;
    EXPECT_FALSE(d->adapt_color(outside)) << "oak is not a drawer colour";
}

TEST_F(PellamCommodeParts, ADoorTurnedGlassTakesTheCommodesDrawersAlongAndBack)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    auto* lower = drawer_in(m, 400);
    auto* upper = drawer_in(m, 2400);
    lower->set_color(white);
    upper->set_color(white);
    auto* door = door_in(m, 4400, 2000);
    // The door's colour reaches both drawers through the commode, although neither touches the
    // door: they end at 2280 and 4280, and it starts at 4400.
    door->set_color(lacquered, {0, 0, 0}, nullptr);
    EXPECT_EQ(lower->get_color(), lacquered);
    EXPECT_EQ(upper->get_color(), lacquered);
    // Colouring sets the depth of the reference box, 120 for glass and 220 otherwise, in place of
    // the 190 that door_in gave it.
    EXPECT_EQ(door->get_reference_size().z, 120);
    EXPECT_FALSE(lower->get_flag("FLAG_PASSIVE_COLORING")) << "the flag goes again";
    door->set_color(white, {0, 0, 0}, nullptr);
    EXPECT_EQ(lower->get_color(), white);
    EXPECT_EQ(door->get_reference_size().z, 220);
}

TEST_F(PellamCommodeParts, ADoorWhoseGripBoxIsItsOwnBoxShowsEleven)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    auto* door = door_in(m, 400, 2000);
    door->set_hinge_side(0);
    // The reference box is set again after the hinge side, so that grip box and door box are equal
    // whatever the hinge change did to them.
    door->set_reference_position(door->get_position());
    door->set_reference_size(door->get_size());
    // Each figure: half the side thickness (220) or the grip distance (220), in mm.
    // The figures of a pair stand apart, as the drawers' and doors' own texts write them.
    EXPECT_EQ(door->get_overlap_text(), "(11 11 - 11 11)");
    // rfind with position 0 tests for a prefix, so any text may follow the overlap figures.
    EXPECT_EQ(door->get_display_name().rfind("ODN_TURNING_DOOR UIGEN_LEFT (11 11 - 11 11)", 0), 0u)
        << door->get_display_name();
    EXPECT_EQ(door->get_display_name().find("ODN_TURN_DOOR_COMM_TOP"), std::string::npos);
}

TEST_F(PellamCommodeParts, APlacedDoorMakesEveryDrawerOfTheOtherFrontKindTakeItsColour)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    // Two glass drawers (no door yet, so glass is allowed), then a white door.
    auto* lower = drawer_in(m, 400);
    auto* upper = drawer_in(m, 2400);
    lower->set_color(lacquered);
    upper->set_color(lacquered);
    // Makes sure that the drawers really are glass before the door comes; otherwise the white
    // found at the end would prove nothing.
    ASSERT_EQ(upper->get_color(), lacquered);
    auto* door = door_in(m, 4400, 2000);
    door->set_color(white, {0, 0, 0}, nullptr);
    // The white door is coloured before it is placed, and by the end of the placing both glass
    // drawers have to be white.
    door->place(door->get_position(), door->get_size());
    EXPECT_EQ(lower->get_color(), white);
    EXPECT_EQ(upper->get_color(), white) << "no glass front is left beside the wooden door";
}

TEST_F(PellamCommodeParts, AHeadboardPanelMovedBackIntoTheRoomLosesItsError)
{
    catalogue_rooms::add_room_walls(*space);
    auto* panel = add(new zel::pellam_commode_headboard_panel(nullptr));
    panel->set_size({4000, 10000, 380});
    // At x -8000 and 4000 wide the panel ends at -4000, wholly outside the room.
    panel->set_position({-8000, 0, 5000});
    panel->calc_env_dependencies();
    // The state is a set of bits. The mask picks the one for this error, so other bits may be set
    // without disturbing the check.
    EXPECT_EQ(panel->get_error_state() & 2, 2);
    EXPECT_EQ(panel->get_error_msg_id(), "ERR_NOT_IN_ROOM");
    panel->set_position({5000, 0, 5000});
    panel->calc_env_dependencies();
    EXPECT_EQ(panel->get_error_state() & 2, 0) << "inside the room again";
}

TEST_F(PellamCommodeParts, TheBaseStands100InUnderTheCommodeAsHighAsItsBoard)
{
    auto* c = commode();
    ASSERT_NE(c, nullptr);
    auto* base = new zel::pellam_commode_base(nullptr);
    c->add_object(base);
    vector3<int> size(4620, 2000, 4740);
    EXPECT_TRUE(base->adapt_size(size));
    // The size passed in is overwritten from the commode, less 100 on each edge. A base without a
    // parent keeps the width and depth it was given and becomes 380 high.
    EXPECT_EQ(size, vector3<int>(c->get_width() - 200, 220, c->get_depth() - 200));
    vector3<int> position(7, 8, 9);
    EXPECT_TRUE(base->adapt_position(position, 0));
    EXPECT_EQ(position, vector3<int>(100, 0, 100));
    zel::pellam_commode_base loose(nullptr);
    vector3<int> other(4620, 2000, 4740);
    EXPECT_TRUE(loose.adapt_size(other));
    EXPECT_EQ(other, vector3<int>(4620, 380, 4740));
}

TEST_F(PellamCommodeParts, AHeadboardPanelWithoutABedIsRefusedAtTheFallbackSize)
{
    auto* panel = add(new zel::pellam_commode_headboard_panel(nullptr));
    vector3<int> position(5000, 0, 5000);
    vector3<int> size(2000, 3000, 100);
    EXPECT_FALSE(panel->adapt_placing_position(panel, position, nullptr));
    EXPECT_FALSE(panel->adapt_placing_size(panel, size, nullptr));
    // Both calls refuse without a context object, yet the size is still replaced by the fallback
    // of 10000 by 10000, 380 deep.
    EXPECT_EQ(size, vector3<int>(10000, 10000, 380));
}

} // namespace tests_catalogue_lines_pellam_commode_parts_test
