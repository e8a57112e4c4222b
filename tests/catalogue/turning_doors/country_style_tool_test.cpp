// The country-style tool over doors of a walled module, through the frame
// fakes' host: the box covers the door under the cursor (also when a grip of
// the door is hovered), it is refused where the style does not fit the door,
// a click stores the style as exactly one undo step, and where no door is
// under the cursor the refused box follows the cursor.
#include "../frames/frame_fakes.h"
#include "turning_door_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/feedback.h"
#include "catalogue/editing/country_style_tool.h"
#include "catalogue/grips/grip_models.h"
#include "graphics/camera.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"

namespace tests_catalogue_turning_doors_country_style_tool_test {

using turning_door_support::cut_door;
using turning_door_support::turning_door_world;

// A line whose doors take every style.
class styled_rules : public turning_door_info
{
public:
    // Judges the style's range and nothing else, so a refusal of styles 0 to 4 under these rules
    // comes from the door's size or slope, not from the line.
    bool allows_style(const zel::hinged_door*, int style) const override { return style >= 0 && style <= 4; }
};

// Makes hover() callable with a hand-made candidate list, so that a test decides what lies under
// the cursor without a pick, and lets tests read the tool's pick mode and its refusal text.
class probed_tool : public mouse_change_country_turndoor_style
{
public:
    using mouse_change_country_turndoor_style::hover;
    bool picks_by_bounding_box() const { return pick_by_bounding_box; }
    const std::string& told() const { return refusal; }
};

// Counts the undo steps pushed through the host, so a test can tell one step from none or several.
class undo_host : public frametest::frame_host
{
public:
    void push_undo() override { ++undo_steps; }
    int undo_steps = 0;
};

// Gives the tool a world with one module, a line that takes styles 0 to 4, and a host. Lengths are
// tenths of a millimetre, so a door of 4000 x 20000 is 400 mm wide and 2000 mm high. The member
// installed refers to collection and is declared after it, so it is destroyed first.
class CountryStyleTool : public turning_door_world
{
public:
    void SetUp() override
    {
        // The base set-up runs first, because the host is given its space and the module is made
        // in its world.
        turning_door_world::SetUp();
        line.door_rules = &styled;
        host.space = space.get();
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        view_projector.set_viewport(0, 0, 800, 600);
        collection.host = &host;
        m = module_of(10000);
    }
    void TearDown() override
    {
        // The tool can still point at a door of this world, so it is stopped before the world is
        // taken down.
        tool.deactivate();
        turning_door_world::TearDown();
    }

    // A door of that size standing in the module.
    template <class Door = zel::turning_door> Door* door_of_size(int width, int height)
    {
        // The module owns the door once it is added; the returned pointer is for use by the test
        // and must not be deleted while the door is in the module.
        auto* door = new Door(nullptr);
        EXPECT_TRUE(m->add_object(door));
        door->set_size(vector3<int>(width, height, 190));
        return door;
    }

    // The style is set before the start, so the first hover already judges it. Tests also call
    // set_style() on the running tool and hover again to have the new style judged.
    void arm(int style)
    {
        tool.set_style(style);
        tool.activate();
    }
    // The click carries just a screen point. Tests that call hover() themselves leave host.picked
    // empty, so the door that gets the style is the one found by the last hover.
    void click() { tool.click(nullptr, mb_left, 0, 400, 300); }

    styled_rules styled;
    undo_host host;
    frametest::fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    camera view_camera{vector3<double>(0, 0, 50000), vector3<double>(0, 0, -1)};
    orthographic_projector view_projector{20000, 15000, 1, 100000};
    probed_tool tool;
    catalogue_doubles::walled_module_double* m = nullptr;
};

TEST_F(CountryStyleTool, ADoorTheStyleFitsIsCoveredAndAClickStylesItInOneUndoStep)
{
    zel::turning_door* door = door_of_size(4000, 20000);
    arm(3);
    tool.hover(400, 300, {3000, 10000, 100}, {door});
    zel::placebox& box = *tool.get_place_box();
    EXPECT_EQ(box.get_error_state(), 0);
    EXPECT_EQ(box.get_reference(), door);
    EXPECT_EQ(box.get_position(), vector3<int>(0, 0, 0));
    EXPECT_EQ(box.get_size(), door->get_size());
    EXPECT_EQ(tool.get_door(), door);

    // Read after the hover, so that the check below counts the click's refresh alone.
    const int refreshes = host.refreshes;
    click();
    // 17200 / 3 is cut to 5733. The first division lies at 5733 + 1050 = 6783 and the second at
    // 6783 + 5733 + 700 = 13216; the lost fraction leaves the top section 6784 high, one more than
    // the bottom one.
    EXPECT_EQ(door->get_door_style(), 3);
    // Three sections on 2000 mm: b = (20000 - 2800) / 3 = 5733.
    EXPECT_EQ(door->get_style_sections(), (std::vector<int>{6783, 13216}));
    EXPECT_TRUE(door->get_flag(zel::FLAG_PAT_BORDERED));
    EXPECT_EQ(host.undo_steps, 1) << "exactly one undo step";
    EXPECT_EQ(host.refreshes, refreshes + 1);
    EXPECT_EQ(host.neutral_calls, 0) << "the tool stays for the next door";

    // The next door with no pattern.
    zel::turning_door* other = door_of_size(4000, 20000);
    // The door starts with a style so that style 0 has a pattern to take away.
    other->set_door_style(2);
    tool.set_style(0);
    tool.hover(400, 300, {3000, 10000, 100}, {other});
    click();
    EXPECT_EQ(other->get_door_style(), 0);
    EXPECT_TRUE(other->get_style_sections().empty());
    EXPECT_FALSE(other->get_flag(zel::FLAG_PAT_BORDERED));
    EXPECT_EQ(door->get_door_style(), 3) << "the first door keeps its style";
    EXPECT_EQ(host.undo_steps, 2);
}

TEST_F(CountryStyleTool, TheBoxIsRefusedWhereTheStyleDoesNotFitTheDoorAndAClickChangesNothing)
{
    // Rows stand on both sides of a limit, and the limit itself still fits: for style 1 a width of
    // 2740 is refused and 2750 accepted, for style 4 a height of 8890 is refused and 8900
    // accepted. Style 0 passes below the width limit and on a sloped door, as it puts no pattern
    // on the door.
    const struct
    {
        const char* what;
        int style;
        int width;
        int height;
        bool sloped;
        bool refused;
    } rows[] = {
        {"style 2 on a door 300 mm wide and 450 mm high (480 mm needed)", 2, 3000, 4500, false, true},
        {"style 2 on a door 480 mm high", 2, 3000, 4800, false, false},
        {"style 1 on a door narrower than 275 mm", 1, 2740, 20000, false, true},
        {"style 1 on a door 275 mm wide", 1, 2750, 20000, false, false},
        {"style 0 on a door narrower than 275 mm", 0, 2500, 20000, false, false},
        {"style 4 on a door lower than 890 mm", 4, 4000, 8890, false, true},
        {"style 4 on a door 890 mm high", 4, 4000, 8900, false, false},
        {"style 1 on a door cut by a slope", 1, 4000, 20000, true, true},
        {"style 0 on a door cut by a slope", 0, 4000, 20000, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row gets a new world, so the line's rules, the host's space and the module are set
        // again; they would otherwise be those of the row before.
        restart();
        line.door_rules = &styled;
        host.space = space.get();
        m = module_of(10000);
        cut_door* door = door_of_size<cut_door>(r.width, r.height);
        if (r.sloped) {
            door->cut(1, 3000, 2000);
        }
        const int style_before = door->get_door_style();
        arm(r.style);
        tool.hover(400, 300, {3000, 1000, 100}, {door});
        EXPECT_EQ(tool.get_place_box()->get_reference(), door);
        EXPECT_EQ(tool.get_place_box()->get_error_state(), r.refused ? 1 : 0);
        // The host lives on through the rows, so its count has to start from 0 each time.
        host.undo_steps = 0;
        click();
        // For the style 0 rows this is what proves the click, since a new door has style 0
        // already: an accepted click records its step even when the style stays the same.
        EXPECT_EQ(host.undo_steps, r.refused ? 0 : 1);
        EXPECT_EQ(door->get_door_style(), r.refused ? style_before : r.style);
        // Lets go of this row's door before the next restart() replaces the world it stands in.
        tool.deactivate();
    }
}

TEST_F(CountryStyleTool, TheLineDecidesWhichStylesItsDoorsTake)
{
    line.door_rules = &rules; // the base policy: no pattern only
    zel::turning_door* door = door_of_size(4000, 20000);
    // Style 2 needs a height of 480 mm and this door has 2000 mm, so the refusal below can come
    // from the line's rules alone.
    arm(2);
    tool.hover(400, 300, {3000, 1000, 100}, {door});
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 1);
    tool.set_style(0);
    tool.hover(400, 300, {3000, 1000, 100}, {door});
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 0);
}

TEST_F(CountryStyleTool, AGripUnderTheCursorStandsForItsDoor)
{
    zel::turning_door* door = door_of_size(4000, 20000);
    auto* grip = new zel::grip_knob(nullptr);
    ASSERT_TRUE(door->add_object(grip));
    arm(2);
    // The grip is listed first. The box must take the door's size and not the grip's, which shows
    // that the tool went from the grip to the door holding it.
    tool.hover(400, 300, {3000, 1000, 100}, {grip, door, m});
    EXPECT_EQ(tool.get_place_box()->get_reference(), door);
    EXPECT_EQ(tool.get_place_box()->get_size(), door->get_size());
    click();
    EXPECT_EQ(door->get_door_style(), 2);
    EXPECT_EQ(host.undo_steps, 1);
}

TEST_F(CountryStyleTool, TheCandidatesComeFromTheHostsExactPick)
{
    EXPECT_FALSE(tool.picks_by_bounding_box());
    zel::turning_door* door = door_of_size(4000, 20000);
    auto* grip = new zel::grip_knob(nullptr);
    ASSERT_TRUE(door->add_object(grip));
    // The pick returns the grip alone, so the door has to be reached through the grip.
    // mouse_move() takes the whole way here, from the screen point through the host's pick to the
    // box.
    host.picked = {grip};
    arm(1);
    tool.mouse_move(nullptr, 0, 400, 300);
    EXPECT_EQ(tool.get_place_box()->get_reference(), door);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 0);
}

// The pick lists a shelf of the door's module (its outline behind the
// door) before the door: the cursor is on the door, which takes the style.
TEST_F(CountryStyleTool, AShelfOfTheDoorsModuleListedFirstLeavesTheCursorOnTheDoor)
{
    zel::turning_door* door = door_of_size(4000, 20000);
    auto* shelf = new zel::shelf(nullptr);
    ASSERT_TRUE(m->add_child_object(shelf));
    arm(1);
    // A shelf ahead of the door is passed over, whereas the module ahead of its door ends the
    // search, as the next test shows.
    tool.hover(400, 300, {12000, 8000, 300}, {shelf, door});
    EXPECT_EQ(tool.get_door(), door);
    EXPECT_EQ(tool.get_place_box()->get_reference(), door);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 0);
    click();
    EXPECT_EQ(door->get_door_style(), 1);
    EXPECT_EQ(host.undo_steps, 1);
}

TEST_F(CountryStyleTool, WithoutADoorTheRefusedBoxFollowsTheCursor)
{
    zel::turning_door* door = door_of_size(4000, 20000);
    arm(1);
    const struct
    {
        const char* what;
        std::vector<zel::sized_object*> candidates;
    } rows[] = {{"nothing under the cursor", {}},
                {"the module first, its door behind", {m, door}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        tool.hover(400, 300, {12000, 8000, 300}, r.candidates);
        zel::placebox& box = *tool.get_place_box();
        EXPECT_EQ(box.get_reference(), nullptr);
        EXPECT_EQ(box.get_position(), vector3<int>(12000, 8000, 300));
        // Without a door the box has a size of its own, 750 x 2000 x 100 mm, and does not borrow
        // the 400 mm width of the door behind.
        EXPECT_EQ(box.get_size(), vector3<int>(7500, 20000, 1000));
        EXPECT_EQ(box.get_error_state(), 1);
        EXPECT_EQ(tool.get_door(), nullptr);
        click();
        EXPECT_EQ(host.undo_steps, 0);
    }
    EXPECT_EQ(door->get_door_style(), 0);
}

// The refusal says what stands under the mouse when it is no door (the door
// may stand behind it), and that a panel style goes onto a hinged door.
TEST_F(CountryStyleTool, ARefusalNamesWhatStandsUnderTheMouseInsteadOfADoor)
{
    // The door stands in the module but is left out of the candidates, so the refusal has the
    // module to name.
    door_of_size(4000, 20000);
    arm(1);
    tool.hover(400, 300, {12000, 8000, 300}, {m});
    EXPECT_EQ(tool.told(), catalogue_text_with("ERR_STYLE_NOT_ON_THIS", {m->get_display_name()}));
    EXPECT_NE(tool.told(), catalogue_text_with("ERR_STYLE_NO_DOOR", {})) << "(the test catalogue's texts are their keys)";
    tool.hover(400, 300, {12000, 8000, 300}, {});
    EXPECT_EQ(tool.told(), catalogue_text_with("ERR_STYLE_NO_DOOR", {}));
}

TEST_F(CountryStyleTool, AClickAfterTheDoorWasTakenOutOfTheDesignChangesNothing)
{
    zel::turning_door* door = door_of_size(4000, 20000);
    arm(2);
    tool.hover(400, 300, {3000, 1000, 100}, {door});
    ASSERT_EQ(tool.get_place_box()->get_error_state(), 0);
    m->remove_child_object(door);
    // Taking the door out of the module leaves it to the caller, so gone owns it from here. It
    // lives until the end of the test, which allows its style to be read after the click.
    std::unique_ptr<zel::turning_door> gone(door);
    // No hover follows the removal, so the tool still holds an accepted door, and the click itself
    // has to notice that the door has left the design.
    click();
    EXPECT_EQ(door->get_door_style(), 0);
    EXPECT_EQ(host.undo_steps, 0);
}

TEST_F(CountryStyleTool, TheStyleButtonsStartArmsTheOneToolAndRefusesOtherStyles)
{
    for (int style = 0; style <= 4; ++style) {
        // The style buttons share one tool, which is not the fixture's own. Starting another style
        // while it is installed changes its style and keeps the same handler.
        zel::interiors::start_country_style(style);
        EXPECT_EQ(zel::interiors::country_style_tool().get_style(), style);
        EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::interiors::country_style_tool());
    }
    // 5 and -1 lie just outside the range 0 to 4 that the loop above starts.
    EXPECT_ANY_THROW(zel::interiors::start_country_style(5));
    EXPECT_ANY_THROW(zel::interiors::start_country_style(-1));
    // The dispatch would otherwise keep a pointer to a freed handler and send it the next mouse
    // event.
    zel::interiors::release_country_style_tool();
    EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr) << "the installed tool goes before it is freed";
}

} // namespace tests_catalogue_turning_doors_country_style_tool_test
