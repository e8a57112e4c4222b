// The standard wall panel on the walls of a 4000 x 3000 mm room: its board
// formats, side panels by neighbours, size rules, joined heights, the objects
// hanging on it going with it, and its design keys.
#include "../room_walls.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/extras/wall_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/menus/delete_commands.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include "../drawings/group_pieces.h"
#include "../grouped_colour.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace tests_catalogue_extras_wall_panel_test {

using test_colours::grouped_colour;
using zel::wall_panel_std;

// A hung object that counts its deletions.
class counted_spot : public drawing_pieces::wall_spot
{
public:
    // The count is kept in a static because the object itself is gone when a test reads it. A test
    // sets it to 0 just before the deletion it watches; 1 afterwards means that the object was
    // neither left behind nor destroyed twice.
    ~counted_spot() override { ++deleted; }
    static inline int deleted = 0;
};

// Shared ground of the fixtures below, which derive from it directly or through one another.
// Lengths are in tenths of a millimetre: a panel height of 20000 is 2000 mm and a depth of 440 is
// 44 mm. Each test gets its own fixture object and so its own design, but the colour repository
// and the policies are global and have to be built and taken down around it.
class WallPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The repository outlives a single test, so it is emptied before the colours are
        // registered; otherwise a colour left by an earlier test could answer a lookup here.
        zel::clear_color_repositories();
        white = grouped_colour("COL_A003_WIT", {"ALLOWED_COLORS_WALL"});
        // This colour is registered without a group. It is the counterexample for the wall colour
        // rule: known to the repository, yet not allowed on a panel.
        foreign = grouped_colour("COL_FOREIGN");
        // A new panel takes its first colour from this default. Several tests read COL_A003_WIT
        // from a panel to which they gave no colour themselves.
        zel::add_default_color("DEFAULT_WALL", white);
        build_interior_policies();
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        // The design goes first, so that its objects are destroyed while the policies and colours
        // they refer to still exist. After a test that has already closed the design the pointer
        // is null and the reset does nothing.
        space.reset();
        free_interior_policies();
        zel::clear_color_repositories();
    }

    // A panel on wall W1 (z = 0, the room in front of it) at x, y.
    wall_panel_std* add_panel(int x, int width, bool sides = true, int y = 0, int height = 20000)
    {
        auto* p = new wall_panel_std(nullptr);
        // The design takes the panel over, and the returned pointer is a mere view of it. A test
        // that wants to delete it by hand must first take it back with remove_object.
        space->add_object(p);
        p->set_precise_placing(true);
        p->set_position({x, y, 0});
        p->set_size({width, height, wall_panel_std::flat_depth});
        // The option comes last because the side panels are decided from the place and size the
        // panel then has. With sides on, the depth of 440 given above does not stay: tests read
        // 3220 back right after this call.
        p->set_sides(sides);
        return p;
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    // These are counted references, so a test can go on using the colours by handle without
    // looking them up again.
    refcount_ptr<zel::object_color> white, foreign;
};

// Fitting lowers a size to a board format but raises nothing: a width of 0 stays 0. The sign,
// which tells the direction of a drag, is kept, and the depth passes through unchanged.
TEST_F(WallPanel, SizesAreClampedToTheNearestBoardFormat)
{
    const wall_panel_std panel(nullptr);
    // For 27000 x 8000 the long width is kept and the height gives way, to 7000, since 27600 x
    // 7000 is the format closest to what was asked. The cases 27601 and 7001 are one tenth of a
    // millimetre over the limit and are cut back to it, while 12000 x 20000 and 20000 x 12000 both
    // stay, being one format in its two directions.
    const struct
    {
        vector3<int> asked, fitted;
    } cases[] = {
        {{30000, 10000, 440}, {27600, 7000, 440}},
        {{27000, 8000, 440}, {27000, 7000, 440}},
        {{27600, 7000, 440}, {27600, 7000, 440}},
        {{27601, 7000, 440}, {27600, 7000, 440}},
        {{27600, 7001, 440}, {27600, 7000, 440}},
        {{-30000, 10000, 3220}, {-27600, 7000, 3220}},
        {{12000, 20000, 440}, {12000, 20000, 440}},
        {{20000, 12000, 440}, {20000, 12000, 440}},
        {{0, 30000, 440}, {0, 27600, 440}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(panel.fit_to_size_limits(c.asked), c.fitted) << c.asked.x << " x " << c.asked.y;
    }
    // The two questions differ in the direction of the grain: 27600 is a width the board allows
    // when turned, but not upright. Both ignore the depth, 0 here, and judge the absolute size, so
    // a panel dragged to the left and down (-12000, -20000) fits as its positive twin does.
    EXPECT_TRUE(panel.fits_rotated({27600, 7000, 0}));
    EXPECT_FALSE(panel.fits_rotated({27601, 7000, 0}));
    EXPECT_FALSE(panel.fits_unrotated({27600, 7000, 0}));
    EXPECT_TRUE(panel.fits_unrotated({-12000, -20000, 0}));
}

// set_rotated keeps the old grain when the current size fits no format in the new direction. It
// does so silently, so a caller has to read is_rotated back. At 27000 x 8000 the height is over
// the 7000 allowed for a turned board; at 7000 the turn is taken, and then the way back is barred
// by the width.
TEST_F(WallPanel, AGrainThatTheSizeDoesNotAllowIsRefused)
{
    wall_panel_std panel(nullptr);
    panel.set_size({27000, 8000, 440});
    panel.set_rotated(true);
    EXPECT_FALSE(panel.is_rotated());
    panel.set_size({27000, 7000, 440});
    panel.set_rotated(true);
    EXPECT_TRUE(panel.is_rotated());
    panel.set_rotated(false);
    EXPECT_TRUE(panel.is_rotated()) << "27000 across the grain fits no format";
}

TEST_F(WallPanel, PanelsEdgeToEdgeHaveSidePanelsOnTheirFreeEdgesOnly)
{
    wall_panel_std* left = add_panel(10000, 8000);
    wall_panel_std* right = add_panel(18000, 8000);
    // The left panel was placed while its right edge was still free, and the arrival of a
    // neighbour does not update it. Without this call it would still hold the side panel on the
    // joint at 18000.
    left->update_side_panels();
    // Index 0 is the left edge and 1 the right one. Any other index, such as the 2 asked below,
    // has no side panel.
    EXPECT_TRUE(left->has_side_panel(0));
    EXPECT_FALSE(left->has_side_panel(1));
    EXPECT_FALSE(right->has_side_panel(0));
    EXPECT_TRUE(right->has_side_panel(1));
    EXPECT_FALSE(right->has_side_panel(2));
    // One side panel is enough for the full depth of 3220. The mount depth stays at the 440 of the
    // front board, which is where hung objects touch the panel.
    EXPECT_EQ(left->get_depth(), 3220);
    EXPECT_EQ(right->get_depth(), 3220);
    EXPECT_EQ(left->get_mount_depth(), 440);
    EXPECT_EQ(left->get_display_name(), "ODN_WALL_PANEL_WITH_SIDES");
    // The front board stands between the side panels.
    EXPECT_EQ(left->get_front_board().get_size().x, 8000 - 380);

    wall_panel_std* alone = add_panel(30000, 6000, false);
    EXPECT_FALSE(alone->has_side_panel(0));
    EXPECT_FALSE(alone->has_side_panel(1));
    EXPECT_EQ(alone->get_depth(), 440);
    EXPECT_EQ(alone->get_display_name(), "ODN_WALL_PANEL");
}

TEST_F(WallPanel, AnotherObjectInASidePanelVolumePreventsThatSidePanel)
{
    // The spot covers x = 10100 to 10550 and so cuts into the left side panel, which would take
    // 10000 to 10380. It is placed before the panel, so that the decision made in add_panel
    // already meets it.
    auto* spot = drawing_pieces::place<drawing_pieces::wall_spot>(*space, {10100, 10000, 2000}, {450, 450, 1100});
    wall_panel_std* panel = add_panel(10000, 8000);
    EXPECT_FALSE(panel->has_side_panel(0));
    EXPECT_TRUE(panel->has_side_panel(1));
    // Moving the spot does not make the panel decide again, so the update is asked for by hand. At
    // 14000 the spot is still within the panel's depth, but away from both edges.
    spot->set_position({14000, 10000, 2000});
    panel->update_side_panels();
    EXPECT_TRUE(panel->has_side_panel(0)) << "in front of the board, outside both volumes";
    EXPECT_TRUE(panel->has_side_panel(1));
}

TEST_F(WallPanel, TurningTheOptionOffTakesTheSidePanelsAndTheirDepthAway)
{
    wall_panel_std* panel = add_panel(10000, 8000);
    ASSERT_EQ(panel->get_depth(), 3220);
    // Switching the option off takes effect at once, without a pass over the design. The depth
    // must drop together with the side panels, or the panel would go on colliding with objects in
    // the empty space before its board.
    panel->set_sides(false);
    EXPECT_FALSE(panel->has_side_panel(0));
    EXPECT_FALSE(panel->has_side_panel(1));
    EXPECT_EQ(panel->get_display_name(), "ODN_WALL_PANEL");
    EXPECT_EQ(panel->get_depth(), 440) << "no box 322 mm deep without side panels";
    EXPECT_EQ(panel->get_collision_boxes().size(), 1u);
}

TEST_F(WallPanel, RequestedSizesFollowTheWallTheFormatsAndTheLeastSide)
{
    // adapt_size judges the request at the panel's present place, so the panel has to stand on a
    // wall before it is asked.
    wall_panel_std* panel = add_panel(5000, 8000, false);
    // In the first case both sides are raised to the least side of 4000. In the last, a height of
    // 0 beside a width of 12000 comes back as 5000 and not 4000, so the least height is not one
    // fixed number.
    const struct
    {
        vector3<int> asked, taken;
    } cases[] = {
        {{3000, 3000, 440}, {4000, 4000, 440}},
        {{30000, 10000, 440}, {27600, 7000, 440}},
        {{12000, 0, 440}, {12000, 5000, 440}},
    };
    for (const auto& c : cases) {
        // adapt_size writes its answer into the argument, so each case works on a copy and the
        // asked size stays at hand for the failure message.
        vector3<int> size = c.asked;
        EXPECT_TRUE(panel->adapt_size(size));
        EXPECT_EQ(size, c.taken) << c.asked.x << " x " << c.asked.y;
    }
    // Not in front of any wall: refused.
    auto* loose = new wall_panel_std(nullptr);
    space->add_object(loose);
    // No wall of the room is turned by 45 degrees, and the panel stands in the middle of the
    // floor, so there is no wall to take the size from. The size is then refused rather than
    // merely clamped.
    loose->set_rotation(45);
    loose->set_position({20000, 0, 15000});
    vector3<int> size{8000, 8000, 440};
    EXPECT_FALSE(loose->adapt_size(size));
}

TEST_F(WallPanel, JoinedPanelsLineUpOrDifferByAtLeast100Millimetres)
{
    add_panel(10000, 8000, false);
    auto* next = new wall_panel_std(nullptr);
    space->add_object(next);
    next->set_precise_placing(true);
    // Both panels are 20000 high, so a difference at the bottom is the same difference at the top.
    // A step of 0 or of the full 1000 agrees; 999 is one tenth of a millimetre short and does not.
    const struct
    {
        int bottom;
        bool agreed;
    } cases[] = {{0, true}, {500, false}, {1000, true}, {999, false}};
    for (const auto& c : cases) {
        next->set_position({18000, c.bottom, 0});
        // The position and size are passed in beside the panel, so a place can be tried before the
        // panel has taken it. Here the size of 8000 x 20000 is tried without being set.
        EXPECT_EQ(wall_panel_std::joint_heights_agree(next, next->get_position(), {8000, 20000, 440}), c.agreed)
            << c.bottom;
    }
    // Not sharing an edge: any height.
    next->set_position({19000, 500, 0});
    EXPECT_TRUE(wall_panel_std::joint_heights_agree(next, next->get_position(), {8000, 20000, 440}));
}

TEST_F(WallPanel, DeletingAPanelDeletesWhatHangsOnItAndNothingElse)
{
    // A panel can be deleted by two routes, and both have to take the hung objects along. Each
    // round starts from a new design, since the first one leaves the object with the other
    // rotation behind.
    for (bool by_menu : {true, false}) {
        SCOPED_TRACE(by_menu ? "deleted from its menu" : "marked and deleted with the marked objects");
        space = std::make_unique<zel::object_space>(nullptr);
        catalogue_rooms::add_room_walls(*space);
        wall_panel_std* panel = add_panel(10000, 8000, false);
        // A depth position of 440 puts the spot right on the front of the flat panel. Touching
        // that front with the panel's own rotation is what makes an object hang on it.
        auto* spot = drawing_pieces::place<drawing_pieces::wall_spot>(*space, {12000, 10000, 440}, {450, 450, 1100});
        auto* addon = drawing_pieces::place<drawing_pieces::addon_panel>(*space, {11000, 2000, 440}, {4000, 4000, 120});
        // On the side wall W4 (x = 0, turned), touching the panel's box corner region: stays.
        auto* other =
            drawing_pieces::place<drawing_pieces::wall_spot>(*space, {10500, 10000, 200}, {450, 450, 1100}, 90.0);
        // The ids are copied as strings before the deletion, because the pointers must not be
        // followed afterwards. The checks then look the ids up in the design.
        const std::string spot_id = spot->get_id(), addon_id = addon->get_id(), other_id = other->get_id();
        if (by_menu) {
            zel::menus::delete_menu_object(panel);
        } else {
            // Nothing but the panel is marked, so the spot and the add-on can go only if deleting
            // the panel brings them in.
            panel->mark_for_delete(true);
            space->delete_marked_objects();
        }
        EXPECT_EQ(space->find_object(spot_id), nullptr);
        EXPECT_EQ(space->find_object(addon_id), nullptr);
        EXPECT_NE(space->find_object(other_id), nullptr) << "another rotation does not hang on the panel";
    }
}

// The spot can be reached twice, as an object of the design and as something hanging on a panel,
// and must still be destroyed once. The first half adds it after its panel, the second before it,
// so the result may not depend on the order in the design.
TEST_F(WallPanel, ClearingOrClosingTheDesignDeletesEachHungObjectOnce)
{
    add_panel(10000, 8000, false);
    drawing_pieces::place<counted_spot>(*space, {12000, 10000, 440}, {450, 450, 1100});
    add_panel(18000, 8000, false);
    counted_spot::deleted = 0;
    space->clear();
    EXPECT_EQ(counted_spot::deleted, 1);
    EXPECT_TRUE(space->get_objects().empty());
    // A cleared design can be filled again, so the second half uses the same one and ends it by
    // destruction instead of by clear.
    drawing_pieces::place<counted_spot>(*space, {12000, 10000, 440}, {450, 450, 1100});
    add_panel(10000, 8000, false);
    counted_spot::deleted = 0;
    space.reset();
    EXPECT_EQ(counted_spot::deleted, 1);
}

TEST_F(WallPanel, OnlyWallColoursAreTaken)
{
    // No colour is set here; the panel starts with the one registered for DEFAULT_WALL.
    wall_panel_std panel(nullptr);
    ASSERT_TRUE(panel.get_color());
    EXPECT_EQ(panel.get_color()->get_id(), "COL_A003_WIT");
    // adapt_color takes a reference that it may change, so a local handle is passed and not the
    // fixture's own colour.
    refcount_ptr<zel::object_color> c = foreign;
    EXPECT_FALSE(panel.adapt_color(c));
    c = white;
    EXPECT_TRUE(panel.adapt_color(c));
    EXPECT_EQ(panel.get_qtx_group_code(), "S002");
    EXPECT_EQ(panel.class_id(), "qrv_wall_panel_std");
    // An upright grain is what a new panel has, hence GT_VERTICAL. The turned add-on panel further
    // down prints GT_HORIZONTAL through the same text.
    EXPECT_EQ(panel.get_extra_text(), "PRN_MATERIAL_ORIENTATION: GT_VERTICAL");
}

TEST_F(WallPanel, ADesignFileKeepsOptionGrainSizeAndColour)
{
    wall_panel_std* panel = add_panel(10000, 26000, true, 0, 12000);
    panel->set_rotated(true);
    // This is asserted because turning may be silently refused for a size. If it were, the later
    // checks on the saved grain would prove nothing.
    ASSERT_TRUE(panel->is_rotated());
    xml::tag element;
    panel->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    // The element names are part of the saved format. A panel read without them falls back to no
    // side panels and upright grain, so renaming one would quietly change the panels of existing
    // design files.
    EXPECT_NE(out.str().find("<sides>"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("<rotated>"), std::string::npos) << out.str();

    xml::tag parsed;
    // Whitespace between the written elements is dropped, so that the layout of the text is not
    // taken for content.
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    wall_panel_std read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_TRUE(read.has_sides());
    EXPECT_TRUE(read.is_rotated());
    // The comparison is with the written panel and not with the numbers passed to add_panel, so it
    // holds for whatever size the panel settled on under the format rules.
    EXPECT_EQ(read.get_size(), panel->get_size());
    EXPECT_EQ(read.get_position(), panel->get_position());
    ASSERT_TRUE(read.get_color());
    EXPECT_EQ(read.get_color()->get_id(), "COL_A003_WIT");
    ASSERT_TRUE(read.get_interior_info());
    EXPECT_EQ(read.get_interior_info()->get_id(), "wall");

    // A file without the two keys: no option, vertical grain.
    const std::string without =
        zel_test::replace_matches(out.str(), "<(sides|rotated)>[^<]*</(sides|rotated)>", "");
    // The written panel had both values true. Reading false from the stripped text therefore shows
    // the defaults and not a value that came through.
    xml::tag bare;
    bare.parse(without, xml::ignore_whitespace_between_elements);
    wall_panel_std plain(nullptr);
    plain.read_from_xml(bare, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_FALSE(plain.has_sides());
    EXPECT_FALSE(plain.is_rotated());
}

// Add-on panels on standard panels without side panels, 800 mm wide from
// x = 1000 mm, 2000 mm high, on wall W1.
class AddonPanel : public WallPanel
{
protected:
    void SetUp() override
    {
        // The base set-up empties the colour repository, so it has to run before the melamine is
        // registered, or that colour would be lost again. It also makes the design that the first
        // panel is added to.
        WallPanel::SetUp();
        melamine = grouped_colour("COL_MELAMINE_12", {"MELAMINE_12MM"});
        // Side panels are off, so nothing stands in front of the board, and an add-on at a depth
        // position of 440 lies flush on it from x = 10000 to 18000.
        first = add_panel(10000, 8000, false);
    }

    // An add-on panel placed precisely at (x, y) on the panels' front face,
    // sized through its own size rules; null when the size is refused.
    zel::wall_addon_panel* add_addon(int x, int y, int width, int height, bool* taken = nullptr)
    {
        auto* a = new zel::wall_addon_panel(nullptr);
        space->add_object(a);
        a->set_precise_placing(true);
        a->set_position({x, y, wall_panel_std::flat_depth});
        // The position has to be set before the size, because the size is judged at the place
        // where the add-on stands. The call can also move the add-on: one put at 9950 is found at
        // 9900 afterwards.
        const bool ok = a->set_size({width, height, zel::wall_addon_panel::thickness});
        if (taken) {
            *taken = ok;
        }
        return a;
    }

    // The design owns this panel. The test for the long format deletes it, and from then on this
    // pointer must not be used there.
    wall_panel_std* first = nullptr;
    refcount_ptr<zel::object_color> melamine;
};

// Traced with the numbers: the add-on asks for 9950 to 13950 and the panel begins at 10000. The 50
// of overhang are cut off, leaving a width of 3950, and then the free edge is passed by 100. The
// result starts at 9900 and is 4050 wide, with its right end still at 13950.
TEST_F(AddonPanel, AnOverhangOf5MillimetresIsPulledBackThenAFreeEdgeIsReached10MillimetresBeyond)
{
    bool taken = false;
    zel::wall_addon_panel* addon = add_addon(9950, 2000, 4000, 4000, &taken);
    EXPECT_TRUE(taken);
    EXPECT_EQ(addon->get_position().x, 9900) << "trimmed to 10000, then extended by 100";
    EXPECT_EQ(addon->get_width(), 4050);
    EXPECT_EQ(addon->get_depth(), 120);
    EXPECT_EQ(addon->get_width_type(), 3950) << "the width on the panel";

    // A second check changes nothing.
    const vector3<int> position = addon->get_position(), size = addon->get_size();
    // The check runs again on each pass over the design, so it must recognise an edge it has
    // already extended. If it added the 100 each time, the add-on would creep to the left with
    // every pass.
    addon->calc_env_dependencies();
    EXPECT_EQ(addon->get_position(), position);
    EXPECT_EQ(addon->get_size(), size);
    addon->calc_env_dependencies();
    EXPECT_EQ(addon->get_position(), position);
    EXPECT_EQ(addon->get_size(), size);
}

TEST_F(AddonPanel, SizesAreTakenOnlyWhenTheAddonLiesWhollyOnPanelFronts)
{
    // With a second panel from 18000 on, the edge there becomes a joint. An add-on that begins on
    // it stays at 18000 and gets no 100 beyond, as it does on a free edge.
    add_panel(18000, 8000, false);
    // An overhang of 50 is trimmed, but one of 150 (x = 9850) is refused. A bottom edge at the
    // floor gets no extension either. In the last case the top lies at 20050 on a panel 20000
    // high: the height is cut to 3950 and then extended by 100 to 4050, while the bottom stays at
    // 16050.
    const struct
    {
        const char* name;
        int x, y, width, height;
        bool taken;
        int x_after, width_after, y_after, height_after;
    } cases[] = {
        {"15 mm beyond the left edge: a corner off the panels", 9850, 2000, 4000, 4000, false, 9850, 8000, 2000,
         8000},
        {"left edge on the joint of two panels", 18000, 2000, 4000, 4000, true, 18000, 4000, 2000, 4000},
        {"across the joint", 16000, 2000, 4000, 4000, true, 16000, 4000, 2000, 4000},
        {"bottom on a panel standing on the floor", 12000, 0, 4000, 4000, true, 12000, 4000, 0, 4000},
        {"top 5 mm above the panel: trimmed, then 10 mm beyond", 12000, 16050, 4000, 4000, true, 12000, 4000, 16050,
         4050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool taken = false;
        zel::wall_addon_panel* addon = add_addon(c.x, c.y, c.width, c.height, &taken);
        EXPECT_EQ(taken, c.taken) << "refused sizes leave the panel's own 800 x 800 mm";
        EXPECT_EQ(addon->get_position().x, c.x_after);
        EXPECT_EQ(addon->get_width(), c.width_after);
        EXPECT_EQ(addon->get_position().y, c.y_after);
        EXPECT_EQ(addon->get_height(), c.height_after);
        // Each add-on is taken out before the next case, so that the cases do not meet one
        // another. remove_object hands the object back to the caller, who then has to delete it.
        delete space->remove_object(addon);
    }
}

TEST_F(AddonPanel, ACornerOnAPanelOneMillimetreDeeperIsRefused)
{
    wall_panel_std* deeper = add_panel(18000, 8000, false);
    // The second front now lies at 450 instead of 440. The add-on from 16000 to 20000 would be
    // accepted across a flush joint, but here its right corners have no front directly behind
    // them.
    deeper->set_position({18000, 0, 10});
    // The flag starts as true, so the false expected below has to come from the call.
    bool taken = true;
    add_addon(16000, 2000, 4000, 4000, &taken);
    EXPECT_FALSE(taken);
}

TEST_F(AddonPanel, TheLongFormatIsLongerThanTheStandardPanels)
{
    // The long format is wider than any standard panel can be, so two panels of 14000 replace the
    // first one and form a front from 10000 to 38000. The add-on runs from 10100 to 37900, 100
    // inside both outer ends, and its width is left as asked.
    delete space->remove_object(first);
    add_panel(10000, 14000, false, 0, 8000);
    add_panel(24000, 14000, false, 0, 8000);
    bool taken = false;
    zel::wall_addon_panel* addon = add_addon(10100, 500, 27800, 7000, &taken);
    EXPECT_TRUE(taken);
    EXPECT_EQ(addon->get_width(), 27800);
    const wall_panel_std standard(nullptr);
    EXPECT_EQ(standard.fit_to_size_limits({27800, 7000, 440}).x, 27600);
    vector3<int> larger{28000, 7000, 120};
    EXPECT_TRUE(addon->adapt_size(larger));
    EXPECT_EQ(larger.x, 27800) << "clamped to the long format";
}

TEST_F(AddonPanel, DeletingAnAddonDeletesWhatHangsOnItButNotAnotherAddon)
{
    zel::wall_addon_panel* addon = add_addon(12000, 2000, 4000, 4000);
    zel::wall_addon_panel* over = add_addon(13000, 3000, 1000, 1000);
    // add_addon puts its objects on the panel front at 440, so this one is moved forward by hand.
    // 560 is that front plus the 120 of the lower add-on, the same depth at which the spot hangs.
    // Position alone would make both go; the rule that an add-on does not hang on another add-on
    // keeps this one.
    over->set_position({13000, 3000, 560});
    auto* spot = drawing_pieces::place<drawing_pieces::wall_spot>(*space, {13000, 5500, 560}, {450, 450, 1100});
    const std::string spot_id = spot->get_id(), over_id = over->get_id(), addon_id = addon->get_id();
    zel::menus::delete_menu_object(addon);
    EXPECT_EQ(space->find_object(addon_id), nullptr);
    EXPECT_EQ(space->find_object(spot_id), nullptr);
    EXPECT_NE(space->find_object(over_id), nullptr);
}

TEST_F(AddonPanel, ItTakesTwelveMillimetreMelamineOnlyAndKeepsItsGrainInTheFile)
{
    zel::wall_addon_panel* addon = add_addon(12000, 2000, 4000, 4000);
    // White is allowed on walls but is not in the group for 12 mm melamine. The two kinds of panel
    // thus take their colours from separate groups.
    refcount_ptr<zel::object_color> c = white;
    EXPECT_FALSE(addon->adapt_color(c));
    c = melamine;
    EXPECT_TRUE(addon->adapt_color(c));
    // The calls above merely ask whether a colour would be taken. This one applies it, so that the
    // file written below has the melamine to keep.
    ASSERT_TRUE(addon->set_color(melamine));
    addon->set_rotated(true);
    ASSERT_TRUE(addon->is_rotated());
    EXPECT_EQ(addon->get_display_name(), "ODN_WALL_ADDON_PANEL");
    EXPECT_EQ(addon->get_qtx_group_code(), "S002");
    EXPECT_EQ(addon->get_extra_text(), "PRN_MATERIAL_ORIENTATION: GT_HORIZONTAL");

    xml::tag element;
    addon->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    zel::wall_addon_panel read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_TRUE(read.is_rotated());
    EXPECT_EQ(read.get_size(), addon->get_size());
    EXPECT_EQ(read.get_position(), addon->get_position());
    ASSERT_TRUE(read.get_color());
    EXPECT_EQ(read.get_color()->get_id(), "COL_MELAMINE_12");
}

// Wall shelves on panels and on the bare wall W1.
class WallShelf : public WallPanel
{
protected:
    // A shelf in the design at the position, placed precisely.
    zel::wall_shelf* add_shelf(vector3<int> position)
    {
        // The shelf gets no size here and starts with its own default; tests that depend on its
        // width set it or ask for it themselves.
        auto* shelf = new zel::wall_shelf(nullptr);
        space->add_object(shelf);
        shelf->set_precise_placing(true);
        shelf->set_position(position);
        return shelf;
    }
};

// One side panel of either hand raises the height from 380 to 1500, and it falls back once both
// are gone. The board gives up 380 for each side: 9620 with one, 9240 with two. A left side also
// moves the start of the board to 380, while a right one leaves it at 0.
TEST_F(WallShelf, SidesSetItsHeightAndItsBoardRunsBetweenThem)
{
    zel::wall_shelf shelf(nullptr);
    shelf.set_width(10000);
    EXPECT_EQ(shelf.get_height(), 380);
    shelf.set_side(1, true);
    EXPECT_EQ(shelf.get_height(), 1500);
    EXPECT_EQ(shelf.get_shelf_board().get_position().x, 0);
    EXPECT_EQ(shelf.get_shelf_board().get_size().x, 10000 - 380);
    shelf.set_side(0, true);
    EXPECT_EQ(shelf.get_shelf_board().get_position().x, 380);
    EXPECT_EQ(shelf.get_shelf_board().get_size().x, 10000 - 760);
    EXPECT_EQ(shelf.get_display_name(), "ODN_WALL_SHELF, ODN_SIDE GT_LEFT & GT_RIGHT");
    // An index other than 0 and 1 is ignored, so neither real side changes.
    shelf.set_side(2, false);
    EXPECT_TRUE(shelf.has_side(0));
    shelf.set_side(0, false);
    shelf.set_side(1, false);
    EXPECT_EQ(shelf.get_height(), 380);
    EXPECT_EQ(shelf.get_display_name(), "ODN_WALL_SHELF");
    EXPECT_EQ(shelf.get_depth(), 2500);
    EXPECT_EQ(shelf.get_qtx_group_code(), "S006");
}

TEST_F(WallShelf, OnABareWallItNamesTheWallAndSizesAlongIt)
{
    zel::wall_shelf* shelf = add_shelf({5000, 12000, 3000});
    vector3<int> position = shelf->get_position();
    // The call writes the corrected place into the argument and notes the wall's name in the
    // shelf, but does not move the shelf. That is why the position is set separately before sizes
    // are asked for.
    ASSERT_TRUE(shelf->adapt_placing_position(shelf, position, nullptr));
    EXPECT_EQ(position, vector3<int>(5000, 12000, 0)) << "onto the wall's face";
    EXPECT_EQ(shelf->get_wall_id(), "W1");
    shelf->set_position(position);
    // The width is held between 4000 and 27800. The limits of the depth depend on the width: 1500
    // is raised to 2000 on a shelf 10000 wide but to 2500 on one 12010 wide, and 3500 is lowered
    // to 3000.
    const struct
    {
        vector3<int> asked, taken;
    } cases[] = {
        {{0, 380, 2500}, {4000, 380, 2500}},
        {{30000, 380, 2500}, {27800, 380, 2500}},
        {{10000, 380, 1500}, {10000, 380, 2000}},
        {{12010, 380, 1500}, {12010, 380, 2500}},
        {{10000, 380, 3500}, {10000, 380, 3000}},
    };
    for (const auto& c : cases) {
        vector3<int> size = c.asked;
        EXPECT_TRUE(shelf->adapt_size(size)) << c.asked.x;
        EXPECT_EQ(size, c.taken) << c.asked.x << " x " << c.asked.z;
    }
}

TEST_F(WallShelf, OnPanelsItEndsOnAPanelFrontAndKeepsItsLeastWidth)
{
    add_panel(10000, 8000, false);
    add_panel(18000, 8000, false);
    zel::wall_shelf* shelf = add_shelf({12000, 6000, 440});
    // The wall is tried first and the panel second, so that the shelf already names W1 when it
    // comes to the panel. The empty name afterwards shows that it was cleared and not merely never
    // set.
    vector3<int> position{5000, 6000, 0};
    ASSERT_TRUE(shelf->adapt_placing_position(shelf, position, nullptr));
    EXPECT_EQ(shelf->get_wall_id(), "W1") << "beside the panels, on the wall";
    position = {12000, 6000, 440};
    ASSERT_TRUE(shelf->adapt_placing_position(shelf, position, nullptr));
    EXPECT_EQ(position, vector3<int>(12000, 6000, 440)) << "on the panel's front";
    EXPECT_EQ(shelf->get_wall_id(), "") << "a shelf on a panel names no wall";
    // The shelf starts at 12000 and the two fronts end at 26000. A width of 5000 ends at 17000 on
    // the first panel, 9000 at 21000 on the second, and 16000 at 28000, past both. A width of 2000
    // is refused here, whereas on the bare wall a width of 0 was raised to 4000.
    const struct
    {
        const char* name;
        int asked;
        bool taken;
        int width;
    } cases[] = {
        {"on the first panel", 5000, true, 5000},
        {"ending on the joined panel", 9000, true, 9000},
        {"ending beyond the panels", 16000, false, 0},
        {"cut below 400 mm at the panel's edge", 2000, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vector3<int> size{c.asked, 380, 2500};
        EXPECT_EQ(shelf->adapt_size(size), c.taken);
        if (c.taken) {
            EXPECT_EQ(size.x, c.width);
        }
    }
}

TEST_F(WallShelf, ADesignFileKeepsSidesAndWallAndAnUnknownWallIsLogged)
{
    zel::wall_shelf* shelf = add_shelf({5000, 12000, 0});
    vector3<int> position = shelf->get_position();
    // This call is what gives the shelf its wall name; without it the file would have no W1 to
    // keep.
    ASSERT_TRUE(shelf->adapt_placing_position(shelf, position, nullptr));
    shelf->set_side(0, true);
    xml::tag element;
    shelf->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    // Both shelves read here are made on the heap, because the design takes them over further
    // down.
    auto* read = new zel::wall_shelf(nullptr);
    read->read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_TRUE(read->has_side(0));
    EXPECT_FALSE(read->has_side(1));
    EXPECT_EQ(read->get_wall_id(), "W1");
    EXPECT_EQ(read->get_size(), shelf->get_size());

    const std::string unknown =
        zel_test::replace_matches(out.str(), "<wall_id>W1</wall_id>", "<wall_id>W9</wall_id>");
    xml::tag other;
    other.parse(unknown, xml::ignore_whitespace_between_elements);
    auto* lost = new zel::wall_shelf(nullptr);
    lost->read_from_xml(other, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    space->add_object(lost);
    space->add_object(read);
    zeltest::log_capture log;
    // The pass over the design is where the wall name is looked up. It runs twice while a single
    // message is expected, so an unknown wall is reported once and not on every pass. The shelf
    // naming W1 is in the same design and must stay silent.
    space->calc_env_dependencies();
    space->calc_env_dependencies();
    EXPECT_EQ(log.count("names the wall \"W9\""), 1);
    EXPECT_FALSE(log.contains("\"W1\""));
    EXPECT_EQ(lost->get_wall_id(), "W9") << "kept as read";
    EXPECT_TRUE(lost->has_side(0));
}

// Spots, audio sets and plateaus.
class SmallWallObjects : public WallShelf
{
protected:
    zel::wall_spot* add_spot(vector3<int> position)
    {
        // A spot has one fixed size, so unlike the panels it is given a position and nothing else.
        auto* spot = new zel::wall_spot(nullptr);
        space->add_object(spot);
        spot->set_precise_placing(true);
        spot->set_position(position);
        return spot;
    }
    // A pair of audio sets in the design, each named in both lists.
    std::vector<zel::sized_object*> add_pair()
    {
        // The sets come back as plain pointers that belong to the caller until a design or a
        // drawer takes them. A test that does not place one has to delete it itself.
        std::vector<zel::sized_object*> pair = zel::wall_audioset::create_audio_sets(1, 1, nullptr);
        for (zel::sized_object* set : pair) {
            space->add_object(set);
        }
        return pair;
    }
};

TEST_F(SmallWallObjects, ASpotHasItsOwnSizeAndKeeps30MillimetresUnderAShelf)
{
    add_panel(10000, 12000, false);
    zel::wall_shelf* shelf = add_shelf({12000, 10000, 440});
    vector3<int> width{5000, 380, 2500};
    ASSERT_TRUE(shelf->adapt_size(width));
    shelf->set_size(width);
    // The cases below count on a shelf that reaches from 12000 to 17000, so its width is asserted
    // before they run.
    ASSERT_EQ(shelf->get_width(), 5000);
    zel::wall_spot* spot = add_spot({0, 0, 0});
    vector3<int> size{3000, 3000, 3000};
    EXPECT_TRUE(spot->adapt_size(size));
    EXPECT_EQ(size, vector3<int>(450, 450, 1100));
    // The shelf's underside is at 10000 and the spot is 450 high. At y = 9260 its top is at 9710,
    // 290 below the shelf and too near; at 9240 the 310 suffice. At x = 18000 the shelf has ended,
    // so a gap of 100 does no harm. The last place is refused for want of a panel behind it.
    const struct
    {
        const char* name;
        int x, y;
        bool usable;
    } cases[] = {
        {"top 29 mm under the shelf", 14000, 10000 - 450 - 290, false},
        {"top 31 mm under the shelf", 14000, 10000 - 450 - 310, true},
        {"beside the shelf", 18000, 10000 - 450 - 100, true},
        {"off the panels", 4000, 5000, false},
    };
    for (const auto& c : cases) {
        vector3<int> position{c.x, c.y, 440};
        EXPECT_EQ(spot->adapt_placing_position(spot, position, nullptr), c.usable) << c.name;
    }
}

TEST_F(SmallWallObjects, AShelfKeeps30MillimetresAboveASpot)
{
    add_panel(10000, 12000, false);
    add_spot({14000, 5000, 440});
    const struct
    {
        int above_top;
        bool taken;
    } cases[] = {{200, false}, {310, true}};
    for (const auto& c : cases) {
        // The same distance seen from the shelf: the spot's top lies at 5450, so the shelf starts
        // at 5650, too near, and then at 5760. Both rules are needed, since either object may be
        // the one placed last.
        zel::wall_shelf* shelf = add_shelf({12000, 5000 + 450 + c.above_top, 440});
        vector3<int> size{5000, 380, 2500};
        EXPECT_EQ(shelf->adapt_size(size), c.taken) << c.above_top;
        // The refused shelf has to go, or the second one would be judged with it in the way.
        delete space->remove_object(shelf);
    }
}

TEST_F(SmallWallObjects, AudioSetsComeInPairsNamedByBothAndGoTogetherOnce)
{
    // Not every request yields a pair. The answer is then an empty list, so callers must check the
    // size before taking elements.
    const std::vector<zel::sized_object*> none = zel::wall_audioset::create_audio_sets(2, 1, nullptr);
    EXPECT_TRUE(none.empty());
    for (bool by_menu : {true, false}) {
        SCOPED_TRACE(by_menu ? "deleted from its menu" : "marked and deleted with the marked objects");
        std::vector<zel::sized_object*> pair = add_pair();
        ASSERT_EQ(pair.size(), 2u);
        auto* first = dynamic_cast<zel::wall_audioset*>(pair[0]);
        auto* second = dynamic_cast<zel::wall_audioset*>(pair[1]);
        ASSERT_TRUE(first && second);
        const std::vector<std::string> ids{first->get_id(), second->get_id()};
        // Both sets hold the same list, which includes their own id, in the same order. Code that
        // looks for the partner has to skip the set's own entry.
        EXPECT_EQ(first->get_connected_systems(), ids);
        EXPECT_EQ(second->get_connected_systems(), ids);
        // The two halves are not alike: the first carries the docking station and is the one
        // listed, so that the pair is not listed twice.
        EXPECT_TRUE(first->has_docking_station());
        EXPECT_TRUE(first->is_listed());
        EXPECT_FALSE(second->has_docking_station());
        EXPECT_FALSE(second->is_listed());
        const std::size_t before = space->get_objects().size();
        if (by_menu) {
            // The unlisted set is the one deleted, which shows that either half takes the other
            // along. The count falling by exactly 2 shows that nothing else was deleted with them.
            zel::menus::delete_menu_object(second);
        } else {
            second->mark_for_delete(true);
            space->delete_marked_objects();
        }
        EXPECT_EQ(space->find_object(ids[0]), nullptr);
        EXPECT_EQ(space->find_object(ids[1]), nullptr);
        EXPECT_EQ(space->get_objects().size(), before - 2);
    }
}

TEST_F(SmallWallObjects, AudioSetsNameTheirVariantAndGoOnlyIntoWallDrawers)
{
    zel::wall_audioset set(nullptr);
    // A variant without a name of its own, such as 3, falls back to the plain name.
    const struct
    {
        int variant;
        const char* name;
    } cases[] = {{1, "ODN_AUDIOSET (Docking Station)"}, {2, "ODN_AUDIOSET (Bluetooth)"}, {3, "ODN_AUDIOSET"}};
    for (const auto& c : cases) {
        set.set_variant(c.variant);
        EXPECT_EQ(set.get_variant_name(), c.name);
    }
    zel::wall_shelf shelf(nullptr);
    vector3<int> position{100, 100, 100}, size{9000, 9000, 9000};
    EXPECT_FALSE(set.adapt_placing_position(&set, position, &shelf));
    // The size is written even though the answer is no: the argument comes back as the set's
    // standard 5220 x 1670 x 4850. Callers must go by the return value and not by a changed size.
    EXPECT_FALSE(set.adapt_placing_size(&set, size, &shelf));
    EXPECT_EQ(size, vector3<int>(5220, 1670, 4850));
    EXPECT_FALSE(set.accept_object(&shelf));

    // A copy names no pair: deleting it leaves the original's pair alone.
    std::vector<zel::sized_object*> pair = add_pair();
    std::unique_ptr<zel::object> copy(pair[0]->clone());
    EXPECT_TRUE(dynamic_cast<zel::wall_audioset*>(copy.get())->get_connected_systems().empty());
}

TEST_F(SmallWallObjects, ASetWithoutAPartnerIsLoggedAndLoaded)
{
    std::vector<zel::sized_object*> pair = add_pair();
    auto* first = dynamic_cast<zel::wall_audioset*>(pair[0]);
    // The variant is changed before writing, so that the 2 read back comes from the file.
    first->set_variant(2);
    xml::tag element;
    first->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    zel::wall_audioset read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_EQ(read.get_connected_systems(), first->get_connected_systems());
    EXPECT_EQ(read.get_variant(), 2);
    EXPECT_TRUE(read.has_docking_station());

    // The texts are all built here, before the loop, because its first round replaces the design
    // and so destroys the pair whose id is used.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"names itself only",
         zel_test::replace_matches(out.str(),
                                   "<connected_system>" + pair[1]->get_id() + "</connected_system>", "")},
        {"names nothing",
         zel_test::replace_matches(out.str(), "<connected_system>[^<]*</connected_system>", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new design for each case makes sure that no partner from the original pair is present
        // to be found.
        space = std::make_unique<zel::object_space>(nullptr);
        catalogue_rooms::add_room_walls(*space);
        xml::tag bad;
        bad.parse(c.text, xml::ignore_whitespace_between_elements);
        auto* lonely = new zel::wall_audioset(nullptr);
        lonely->read_from_xml(bad, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
        space->add_object(lonely);
        zeltest::log_capture log;
        space->calc_env_dependencies();
        // The second pass must not report the same set again; one message for both is expected.
        space->calc_env_dependencies();
        EXPECT_EQ(log.count("names no other set of its pair"), 1);
        EXPECT_EQ(lonely->get_variant(), 2);
        // Deletion has to cope with a missing partner as well, and leave the design empty.
        zel::menus::delete_menu_object(lonely);
        EXPECT_TRUE(space->get_objects().empty());
    }
}

TEST_F(SmallWallObjects, APlateauStandsOnTheFloorTurnsWithItsDragAndKeepsItsLeastWidth)
{
    auto* plateau = new zel::wall_plateau(nullptr);
    space->add_object(plateau);
    vector3<int> position{20000, 5000, 10000};
    EXPECT_TRUE(plateau->adapt_placing_position(plateau, position, nullptr));
    // The height asked for, 5000, is discarded: a plateau stands on the floor wherever the mouse
    // is.
    EXPECT_EQ(position.y, 0);
    plateau->set_position(position);
    vector3<int> size{3000, 900, 900};
    EXPECT_TRUE(plateau->adapt_placing_size(plateau, size, nullptr));
    EXPECT_EQ(size, vector3<int>(4000, 580, 6000)) << "height and depth are the plateau's";
    // In this step the length is drawn along the direction of the drag. A drag of 8000 purely in
    // depth turns the plateau sideways, and since either way round is valid, both 90 and 270 are
    // accepted.
    plateau->set_placement_step(1);
    size = {0, 0, 8000};
    plateau->adapt_placing_size(plateau, size, nullptr);
    const int turned = static_cast<int>(plateau->get_rotation()) % 360;
    EXPECT_TRUE(turned == 90 || turned == 270) << turned;
    plateau->set_placement_step(0);

    xml::tag element;
    plateau->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    zel::wall_plateau read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_EQ(read.get_size(), plateau->get_size());
    EXPECT_EQ(read.get_rotation(), plateau->get_rotation());
    EXPECT_EQ(read.get_qtx_group_code(), "S005");
    EXPECT_EQ(read.get_display_name(), "ODN_PLATEAU");
}

// Asking for 8000 under a slope that starts at 8000 gives 7750, as 250 are kept free. With a start
// at 4200 only 3950 would be left, below the least side of 4000, so the size is refused instead of
// falling under the minimum.
TEST_F(WallPanel, UnderASlopeLowerThanTheLeastHeightThePanelIsRefused)
{
    wall_panel_std* panel = add_panel(5000, 8000, false);
    zel::wall* w1 = space->get_wall("W1");
    const struct
    {
        int slope_start;
        bool taken;
        int height;
    } cases[] = {
        {25000, true, 8000},
        {8000, true, 8000 - 250},  // held 25 mm under the slope's start
        {4200, false, 0},          // 400 mm would reach above 395 mm
    };
    for (const auto& c : cases) {
        // For the first case the second value is 0, which leaves the wall without an effective
        // slope, so the full height is taken.
        w1->set_slope(c.slope_start, c.slope_start == 25000 ? 0 : 5000);
        vector3<int> size{8000, 8000, 440};
        EXPECT_EQ(panel->adapt_size(size), c.taken) << c.slope_start;
        if (c.taken) {
            EXPECT_EQ(size.y, c.height) << c.slope_start;
        }
    }
}

TEST_F(WallPanel, ARotationALittleOffTheWallsStillFindsTheWall)
{
    const wall_panel_std panel(nullptr);
    // W4 runs along x = 0, turned by 90 degrees.
    const double turned = space->get_wall("W4")->get_rotation();
    // Rotations are compared with a small tolerance and modulo a full turn, since computed angles
    // seldom match to the last digit. An error of 0.00001 in either direction and a whole extra
    // turn still find W4; a real difference of one degree does not. Without a design the answer is
    // null.
    for (double off : {0.0, 1e-5, -1e-5, 360.0}) {
        EXPECT_EQ(panel.find_placement_reference(space.get(), {0, 10000, 15000}, turned + off),
                  space->get_wall("W4"))
            << off;
    }
    EXPECT_EQ(panel.find_placement_reference(space.get(), {0, 10000, 15000}, turned + 1.0), nullptr);
    EXPECT_EQ(panel.find_placement_reference(nullptr, {0, 10000, 15000}, turned), nullptr);
}

TEST_F(SmallWallObjects, ASpotKeepsItsPlaceAndGrainInTheFile)
{
    zel::wall_spot* spot = add_spot({12000, 6000, 440});
    spot->set_rotation(90);
    xml::tag element;
    spot->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    zel::wall_spot read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_EQ(read.get_position(), spot->get_position());
    EXPECT_EQ(read.get_rotation(), 90);
    EXPECT_EQ(read.get_size(), vector3<int>(450, 450, 1100));
    EXPECT_EQ(read.get_qtx_group_code(), "V001");
    EXPECT_EQ(read.get_display_name(), "ODN_WALL_SPOT");
}

// Floating wall drawers on a panel.
class WallDrawer : public SmallWallObjects
{
protected:
    void SetUp() override
    {
        // The base set-up clears the repository, so the drawer's colours are registered after it.
        SmallWallObjects::SetUp();
        // The groups are chosen to separate the parts of the drawer: plain melamine suits the top,
        // the front colour the front, and glass is a front colour with an extra mark. The last one
        // is in both the wall and the melamine group, so the body and the top could each take it.
        melamine = grouped_colour("COL_MELAMINE_12", {"MELAMINE_12MM"});
        front = grouped_colour("COL_FRONT", {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"}, "F01");
        glass = grouped_colour("COL_GLASS", {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER", "GLASS_ALL"});
        wall_and_melamine = grouped_colour("COL_WALL_12", {"ALLOWED_COLORS_WALL", "MELAMINE_12MM"}, "W12");
    }
    zel::wall_drawer* add_drawer(vector3<int> position)
    {
        // A new drawer is 1000 wide, less than the 4000 needed on a panel, so tests that rely on
        // its width set it afterwards.
        auto* d = new zel::wall_drawer(nullptr);
        space->add_object(d);
        d->set_precise_placing(true);
        d->set_position(position);
        return d;
    }
    refcount_ptr<zel::object_color> melamine, front, glass, wall_and_melamine;
};

TEST_F(WallDrawer, ANewDrawerHasItsSizeAndItsFrontUnderTheTop)
{
    zel::wall_drawer d(nullptr);
    EXPECT_EQ(d.get_size(), vector3<int>(1000, 2080, 4120));
    EXPECT_EQ(d.get_front_height(), 2080);
    // The top board is 120 thick and lies within the drawer's height, so it starts at 1960 and not
    // on top of the 2080.
    EXPECT_EQ(d.get_top_board().get_position().y, 2080 - 120);
    EXPECT_EQ(d.class_id(), "qrv_wall_drawer");
    EXPECT_EQ(d.get_qtx_group_code(), "S004");
    EXPECT_EQ(d.get_display_name(), "ODN_FLOATING_DRAWER");
}

// The front is the drawer's height less the 12 mm top board: it ends under
// the top (its overlap above counted), whatever the drawer's height.
TEST_F(WallDrawer, TheFrontEndsUnderTheTopBoardAtEveryHeight)
{
    for (const int height : {2080, 3000}) {
        zel::wall_drawer d(nullptr);
        d.set_size({6000, height, 4120});
        // The shapes are rebuilt for the size just set, so that the plate and board read below
        // belong to this height.
        d.recalc_primitives();
        const primitives::box& plate = d.get_front_plate();
        const double top_edge = plate.get_position().y + plate.get_size().y;
        // Index 2 stands for the upper edge. The overlap counts only for a front that lies over
        // the body; otherwise the front gets nothing above the clear opening.
        const int above = d.is_onlaying() ? d.get_front_overlap(2) : 0;
        EXPECT_EQ(top_edge, height - 120 - d.get_top_offset() + above) << height;
        EXPECT_LE(top_edge, d.get_top_board().get_position().y + above) << height;
    }
}

TEST_F(WallDrawer, TheTopFollowsTheBodyWhileAlikeAndOnlyInItsOwnColours)
{
    zel::wall_drawer d(nullptr);
    // The shape passed along with a colour says which part is meant: the band stands for the body,
    // the top board for the top.
    const primitives::basic_object* band = &d.get_body_band();
    const primitives::basic_object* top = &d.get_top_board();
    // White is a wall colour but no 12 mm melamine: the top does not take it.
    EXPECT_EQ(d.get_top_color_id(), "");
    // This colour would suit the top as well, yet the top stays empty. It follows the body only
    // while both are alike, and here it was without a colour while the body was white.
    EXPECT_TRUE(d.set_color(wall_and_melamine, {0, 0, 0}, const_cast<primitives::basic_object*>(band)));
    EXPECT_EQ(d.get_body_color_id(), "COL_WALL_12");
    EXPECT_EQ(d.get_top_color_id(), "") << "the top was unlike the body";
    EXPECT_TRUE(d.set_color(melamine, {0, 0, 0}, const_cast<primitives::basic_object*>(top)));
    EXPECT_EQ(d.get_top_color_id(), "COL_MELAMINE_12");
    // A refused colour must leave the earlier one in place rather than clear it.
    EXPECT_FALSE(d.set_color(white, {0, 0, 0}, const_cast<primitives::basic_object*>(top)));
    EXPECT_EQ(d.get_top_color_id(), "COL_MELAMINE_12");

    // The answer is a number and not a plain yes or no: 0 refuses, 1 accepts, and 2 is a separate
    // answer for melamine when no shape is given. Code that treats it as a truth value would lose
    // that difference. A missing colour gives 0.
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        const primitives::basic_object* shape;
        int code;
    } cases[] = {
        {{}, nullptr, 0},        {melamine, top, 1}, {white, top, 0}, {front, nullptr, 1},
        {melamine, nullptr, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.allow_color(c.colour, {0, 0, 0}, c.shape), c.code) << (c.colour ? c.colour->get_id() : "none");
    }
}

// The colour tool's visitor meets the drawer as the drawer's own class: the
// hover asks the shape under the mouse (its top takes 12 mm melamine only),
// the click paints that shape and marks the drawer coloured by hand.
TEST_F(WallDrawer, TheColourVisitorAsksAndPaintsTheShapeUnderTheMouse)
{
    zel::wall_drawer d(nullptr);
    auto* top = const_cast<primitives::basic_object*>(static_cast<const primitives::basic_object*>(&d.get_top_board()));
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        int result;
    } hovers[] = {{melamine, 1}, {white, 0}};
    for (const auto& h : hovers) {
        std_color_visitor v(h.colour);
        v.set_hit_primitive(top);
        // Mode 0 merely asks and leaves its answer in the visitor; mode 1, used further down,
        // paints.
        v.set_apply_mode(0);
        d.accept(v, true);
        EXPECT_EQ(v.get_result(), h.result) << h.colour->get_id();
    }
    // The melamine hover was answered with yes, and still the drawer is not marked as coloured by
    // hand. Asking must not leave a trace.
    EXPECT_FALSE(d.get_colored_manual());
    std_color_visitor paint(melamine);
    paint.set_hit_primitive(top);
    paint.set_apply_mode(1);
    d.accept(paint, true);
    EXPECT_EQ(d.get_top_color_id(), "COL_MELAMINE_12");
    EXPECT_TRUE(d.get_colored_manual());
}

TEST_F(WallDrawer, AGlassFrontIsRefusedWhileTheDrawerHoldsSpeakers)
{
    add_panel(10000, 12000, false);
    zel::wall_drawer* d = add_drawer({12000, 5000, 440});
    refcount_ptr<zel::object_color> c = glass;
    EXPECT_TRUE(d->adapt_color(c));
    std::vector<zel::sized_object*> pair = zel::wall_audioset::create_audio_sets(1, 1, nullptr);
    // The drawer takes over the set it is given. The other set of the pair has no owner, hence the
    // explicit delete after it.
    ASSERT_TRUE(d->add_object(pair[0]));
    delete pair[1];
    EXPECT_FALSE(d->adapt_color(c));
    EXPECT_EQ(d->get_display_name(), "ODN_FLOATING_DRAWER (ODN_DOCKING_STATION)");
    vector3<int> position{100, 100, 100}, size{9000, 9000, 9000};
    // The position is relative to the drawer, and whatever was asked becomes the fixed place (0,
    // 25, 0).
    EXPECT_TRUE(pair[0]->adapt_placing_position(pair[0], position, d));
    EXPECT_EQ(position, vector3<int>(0, 25, 0));
    EXPECT_FALSE(pair[0]->adapt_placing_size(pair[0], size, d)) << "a drawer 100 mm wide is too narrow";
    // At 6000 the drawer is wide enough, and the set is stretched to its full width, beyond its
    // own standard of 5220.
    d->set_width(6000);
    size = {9000, 9000, 9000};
    EXPECT_TRUE(pair[0]->adapt_placing_size(pair[0], size, d));
    EXPECT_EQ(size.x, 6000);
    // Taking the set out destroys it and lifts the bar on glass, so the rule depends on what the
    // drawer holds now and not on what it once held.
    ASSERT_TRUE(d->delete_child(pair[0]));
    refcount_ptr<zel::object_color> again = glass;
    EXPECT_TRUE(d->adapt_color(again));
}

TEST_F(WallDrawer, UnlikeColoursAreNamedOnTheOrderAndMarkTheDrawer)
{
    zel::wall_drawer d(nullptr);
    ASSERT_TRUE(d.set_color(front));
    d.set_body_color(wall_and_melamine);
    d.set_top_color(melamine);
    EXPECT_TRUE(d.mark_for_attention_on_orderlist());
    // The order text names the body by the third argument given to grouped_colour, W12, and not by
    // the colour's id.
    const std::string text = d.get_extra_text();
    EXPECT_NE(text.find(" / ODN_BODY_COLOR: W12"), std::string::npos) << text;
    d.set_body_color(front);
    d.set_top_color(front);
    EXPECT_FALSE(d.mark_for_attention_on_orderlist());
    EXPECT_EQ(d.get_extra_text().find("ODN_BODY_COLOR"), std::string::npos);
}

TEST_F(WallDrawer, OnAPanelItIs400To1200MillimetresWideAndNowhereElse)
{
    // 1200 mm wide (the nearest board format), from x = 1000 mm to 2200 mm.
    wall_panel_std* panel = add_panel(10000, 12000, false);
    // The cases reckon with a right edge at 22000, so the width is asserted before them.
    ASSERT_EQ(panel->get_width(), 12000);
    zel::wall_drawer* d = add_drawer({10000, 5000, 440});
    // From 20000 a drag of -6000 runs left to 14000 and keeps its sign. From 19000 only 3000 are
    // left up to the edge at 22000, less than the least width, so both requests there are refused
    // instead of being raised to 4000. From 17000 the least width just needs 21000 and fits.
    const struct
    {
        int x, asked;
        bool taken;
        int width;
    } cases[] = {{10000, 0, true, 4000},      {10000, 3000, true, 4000},    {10000, 8000, true, 8000},
                 {10000, 15000, true, 12000}, {20000, -6000, true, -6000},  {19000, 6000, false, 0},
                 {19000, 3000, false, 0},     {17000, 4000, true, 4000}};
    for (const auto& c : cases) {
        d->set_position({c.x, 5000, 440});
        vector3<int> size{c.asked, 2080, 4120};
        EXPECT_EQ(d->adapt_size(size), c.taken) << c.x << " " << c.asked;
        if (c.taken) {
            EXPECT_EQ(size.x, c.width) << c.x << " " << c.asked;
        }
    }
    // In front of a bare wall: refused.
    vector3<int> position{30000, 5000, 0};
    EXPECT_FALSE(d->adapt_placing_position(d, position, nullptr));
    position = {12000, 5000, 440};
    EXPECT_TRUE(d->adapt_placing_position(d, position, nullptr));
}

TEST_F(WallDrawer, ADesignFileKeepsTheColoursAndAnUnknownColourIsLogged)
{
    zel::wall_drawer* d = add_drawer({12000, 5000, 440});
    d->set_body_color(wall_and_melamine);
    d->set_top_color(melamine);
    xml::tag element;
    d->write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    zel::wall_drawer read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_EQ(read.get_body_color_id(), "COL_WALL_12");
    EXPECT_EQ(read.get_top_color_id(), "COL_MELAMINE_12");
    EXPECT_EQ(read.get_size(), d->get_size());

    xml::tag other;
    other.parse(zel_test::replace_matches(out.str(), "COL_WALL_12", "COL_NOWHERE"),
                xml::ignore_whitespace_between_elements);
    // The capture starts before the reading, because an unknown colour is reported while the file
    // is read. The unknown wall of a shelf, by contrast, is reported in the later pass over the
    // design.
    zeltest::log_capture log;
    zel::wall_drawer lost(nullptr);
    lost.read_from_xml(other, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
    EXPECT_EQ(log.count("names the body colour \"COL_NOWHERE\""), 1);
    EXPECT_EQ(lost.get_top_color_id(), "COL_MELAMINE_12") << "the rest is loaded";
    EXPECT_EQ(lost.get_body_color_id(), "COL_NOWHERE") << "kept, to be written back";
    EXPECT_EQ(lost.get_size(), d->get_size());
}

// A speaker needs 100 mm free beside it on its partner's side and in front
// of it: the boards of the panel its drawer hangs on count where they stand
// (the front board behind, the side panels at the edges), other drawers
// wherever they are. Two panels with side panels on, 100 mm apart: the first
// from x = 1000 mm to 2200 mm, the second from 2300 mm to 3500 mm.
TEST_F(WallDrawer, ASpeakerKeeps100MillimetresFreeOnItsPartnersSideAmongTheBoardsOfItsPanel)
{
    wall_panel_std* left_panel = add_panel(10000, 12000, true);
    wall_panel_std* right_panel = add_panel(23000, 12000, true);
    // The gap of 1000 keeps the panels from being neighbours, so both facing edges keep their side
    // panels. They stand at 21620 to 22000 and at 23000 to 23380.
    ASSERT_TRUE(left_panel->has_side_panel(1) && right_panel->has_side_panel(0));
    ASSERT_EQ(left_panel->get_depth(), wall_panel_std::sides_depth);
    // In the first case the left set ends at 20600, 1020 before its side panel, and the right one
    // starts 1020 after the other. In the second the left set ends at 21000 and has 620. In the
    // third the right set starts at 23600 and has 220. In the last the sets end and begin at 15620
    // and 16120, so each stands too near the other's drawer and both fail.
    const struct
    {
        const char* name;
        int left_x, left_width, right_x, right_width;
        int left_error, right_error;
    } cases[] = {
        {"each set 100 mm off its panel's side panel, across the gap", 14600, 6000, 24400, 6000, 0, 0},
        {"the left set 60 mm from its panel's right side panel", 15000, 6000, 24400, 6000, 1, 0},
        {"the right set 20 mm from its panel's left side panel", 14600, 6000, 23600, 6000, 0, 1},
        {"both on one panel, 50 mm apart", 10400, 5220, 16120, 5220, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<zel::sized_object*> pair = zel::wall_audioset::create_audio_sets(1, 1, nullptr);
        const struct
        {
            int x, width;
        } drawers[] = {{c.left_x, c.left_width}, {c.right_x, c.right_width}};
        std::vector<zel::wall_drawer*> carriers;
        for (std::size_t i = 0; i < 2; ++i) {
            zel::wall_drawer* d = add_drawer({drawers[i].x, 5000, 440});
            ASSERT_TRUE(d->set_size({drawers[i].width, 2080, 4120}));
            ASSERT_EQ(d->get_width(), drawers[i].width);
            ASSERT_TRUE(d->add_object(pair[i]));
            // The set is placed in the drawer's own coordinates; where it stands on the wall
            // follows from the drawer.
            pair[i]->set_position({0, 25, 0});
            pair[i]->set_size({drawers[i].width, 1670, 4850});
            carriers.push_back(d);
        }
        // The sides of the partners and the error states are worked out in this pass, so it has to
        // come after both drawers and both sets are in place.
        space->calc_env_dependencies();
        auto* left = dynamic_cast<zel::wall_audioset*>(pair[0]);
        auto* right = dynamic_cast<zel::wall_audioset*>(pair[1]);
        EXPECT_EQ(left->get_partner_side(), 1);
        EXPECT_EQ(right->get_partner_side(), 0);
        EXPECT_EQ(left->get_error_state(), c.left_error);
        EXPECT_EQ(right->get_error_state(), c.right_error);
        for (const zel::wall_audioset* set : {left, right}) {
            EXPECT_EQ(set->get_error_msg_id(),
                      set->get_error_state() ? "ERR_AUDIOSET_INSUFFICIENT_FREE_SPACE" : std::string());
        }
        for (zel::wall_drawer* d : carriers) {
            // The sets belong to their drawers and go with them, so the pair is not deleted
            // separately.
            delete space->remove_object(d);
        }
    }
}

// The speakers are checked in the same pass in which the panels decide their
// side panels: a side panel that the pass takes away (the panel got a
// neighbour on that edge) takes no room from a speaker, whichever comes first.
TEST_F(WallDrawer, ASpeakerIsJudgedByTheSidePanelsThePassDecides)
{
    wall_panel_std* left_panel = add_panel(10000, 12000, true);
    wall_panel_std* right_panel = add_panel(22000, 12000, true);
    // The left panel still has its right side panel, because nothing has made it decide again.
    // This outdated state is the starting point of the test and must not be updated by hand.
    ASSERT_TRUE(left_panel->has_side_panel(1)) << "decided before its neighbour came";
    ASSERT_FALSE(right_panel->has_side_panel(0));
    const std::vector<zel::sized_object*> pair = zel::wall_audioset::create_audio_sets(1, 1, nullptr);
    // The left set reaches from 15500 to 21500. The outdated side panel at 21620 would leave it
    // 120 and cause an error. The right set starts at 22500, which gives exactly the 1000
    // required, so the limit itself still counts as enough.
    const int at[] = {15500, 22500};
    for (std::size_t i = 0; i < 2; ++i) {
        zel::wall_drawer* d = add_drawer({at[i], 5000, 440});
        ASSERT_TRUE(d->set_size({6000, 2080, 4120}));
        ASSERT_TRUE(d->add_object(pair[i]));
        pair[i]->set_position({0, 25, 0});
        pair[i]->set_size({6000, 1670, 4850});
    }
    space->calc_env_dependencies();
    EXPECT_FALSE(left_panel->has_side_panel(1));
    for (const zel::sized_object* set : pair) {
        EXPECT_EQ(set->get_error_state(), 0) << set->get_id();
    }
}

// A panel deleted under the drawer of one speaker takes the drawer, the
// speaker and, in its own drawer on the other panel, the partner: each once.
TEST_F(WallDrawer, APanelDeletedUnderOneSpeakerTakesThePairAlongOnce)
{
    wall_panel_std* left_panel = add_panel(10000, 12000, false);
    add_panel(23000, 12000, false);
    const std::vector<zel::sized_object*> pair = zel::wall_audioset::create_audio_sets(1, 2, nullptr);
    const int at[] = {12000, 24000};
    std::vector<zel::wall_drawer*> drawers;
    for (std::size_t i = 0; i < 2; ++i) {
        zel::wall_drawer* d = add_drawer({at[i], 5000, 440});
        ASSERT_TRUE(d->set_size({6000, 2080, 4120}));
        ASSERT_TRUE(d->add_object(pair[i]));
        drawers.push_back(d);
    }
    // The ids are collected while the objects still exist, since three of the four will be gone
    // after the deletion.
    const std::vector<std::string> gone{drawers[0]->get_id(), pair[0]->get_id(), pair[1]->get_id()};
    const std::string other_drawer = drawers[1]->get_id();
    const std::size_t before = space->get_objects().size();
    zeltest::log_capture log;
    zel::menus::delete_menu_object(left_panel);
    for (const std::string& id : gone) {
        EXPECT_EQ(space->find_object(id), nullptr) << id;
    }
    ASSERT_NE(space->find_object(other_drawer), nullptr);
    // The partner's drawer comes through untouched. A mark left on it would make it vanish with
    // the next deletion of marked objects.
    EXPECT_FALSE(space->find_object(other_drawer)->is_marked_for_delete());
    // The design's list counts the sets inside drawers too, which is why the difference is 4 and
    // not 2.
    EXPECT_EQ(space->get_objects().size(), before - 4) << "the panel, one drawer and both speakers";
    EXPECT_EQ(log.count("names no other set"), 0);
}

// A speaker that counts its deletions.
class counted_set : public zel::wall_audioset
{
public:
    // These sets are made directly and not through create_audio_sets, so they name no partner
    // until the test connects them.
    counted_set() : wall_audioset(nullptr) {}
    ~counted_set() override { ++deleted; }
    static inline int deleted = 0;
};

// Clearing or closing a design with a pair in drawers on two panels: each
// speaker goes once, and none looks for its partner in the clearing design.
TEST_F(WallDrawer, ClearingOrClosingTheDesignDeletesEachSpeakerOnce)
{
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closed" : "cleared");
        add_panel(10000, 12000, false);
        add_panel(23000, 12000, false);
        std::vector<zel::wall_audioset*> pair{new counted_set, new counted_set};
        const int at[] = {12000, 24000};
        for (std::size_t i = 0; i < 2; ++i) {
            zel::wall_drawer* d = add_drawer({at[i], 5000, 440});
            ASSERT_TRUE(d->set_size({6000, 2080, 4120}));
            ASSERT_TRUE(d->add_object(pair[i]));
        }
        for (zel::wall_audioset* set : pair) {
            // Each set is given both ids, its own included, as the factory does. Without this the
            // sets would have no partner to look for, and the test would miss the case it is
            // about.
            set->set_connected_systems({pair[0]->get_id(), pair[1]->get_id()});
        }
        // The counter is shared by both rounds and still holds the first round's 2 in the second,
        // so it is reset right before the deletion.
        counted_set::deleted = 0;
        if (closing) {
            space.reset();
        } else {
            space->clear();
            EXPECT_TRUE(space->get_objects().empty());
        }
        EXPECT_EQ(counted_set::deleted, 2);
        // After closing, the pointer is null and add_panel would fail in the next round, so a new
        // design with its walls is made in either case.
        space = std::make_unique<zel::object_space>(nullptr);
        catalogue_rooms::add_room_walls(*space);
    }
}

// A drawer counts as hanging on the panel just as a spot does: it stands at 440, on the front,
// with the same rotation. It goes with the panel even when it is empty.
TEST_F(WallDrawer, ADrawerOnADeletedPanelGoesWithIt)
{
    wall_panel_std* panel = add_panel(10000, 20000, false);
    zel::wall_drawer* d = add_drawer({12000, 5000, 440});
    const std::string id = d->get_id();
    zel::menus::delete_menu_object(panel);
    EXPECT_EQ(space->find_object(id), nullptr);
}

} // namespace tests_catalogue_extras_wall_panel_test
