// The match-to-doors tool through a host that installs tools as the main
// view does and answers a scripted object for the cursor: two clicks match a
// run to the doors in one undo step and end the tool; clicks that find no
// interior or no door frame beep and change nothing; an interior that left
// the design between the clicks is not touched.
#include "../frames/frame_fakes.h"
#include "interior_support.h"

#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/ui_constants.h"

namespace catalogue_interiors_match_doors_tool_test {

using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;

// The frame fakes' host answering `under_cursor` for every pick, with its
// undo steps counted.
class picking_host : public frametest::frame_host
{
public:
    zel::object* pick_object(int, int, camera*, projector*) override { return under_cursor; }
    void push_undo() override { ++undo_steps; }
    zel::object* under_cursor = nullptr;
    int undo_steps = 0;
};

class MatchDoorsTool : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        line.standard_widths = {4000, 5000, 6000};
        line.min_width = 3000;
        line.max_width = 12000;
        line.side_thickness = 190;
        line.raster_step = 50;
        host.space = space.get();
        collection.host = &host;
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });

        run = add(new walled_interior_double);
        run->set_interior_info(&line);
        run->set_size({24000, 24000, 6000});
        old_module = new walled_module_double;
        old_module->set_size({24000, 24000, 5800});
        run->insert_module(old_module, 0);
        doors = catalogue_doubles::make_door_system({8000, 8000, 8000}, 600);
        doors.system->set_position({0, 0, 7000});
        add(doors.system);
        host.set_mouse_handler(&tool());
    }
    void TearDown() override
    {
        zel::set_refusal_beep(previous_beep);
        zel::doors::release_match_to_doors_tool();
        interior_test::TearDown();
    }

    static mouse_matchtodoors& tool() { return zel::doors::match_to_doors_tool(); }
    void click_on(zel::object* o)
    {
        host.under_cursor = o;
        tool().click(nullptr, mb_left, 0, 10, 10);
    }

    picking_host host;
    frametest::fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    std::function<void()> previous_beep;
    int beeps = 0;
    walled_interior_double* run = nullptr;
    walled_module_double* old_module = nullptr;
    catalogue_doubles::door_system_fixture doors;
};

TEST_F(MatchDoorsTool, AModuleThenADoorMatchTheRunToTheDoorsInOneUndoStep)
{
    EXPECT_EQ(host.cursors, (std::vector<std::string>{UI::cursors::cur_match_interior})) << "activated";
    click_on(old_module);
    EXPECT_EQ(tool().get_state(), 1);
    EXPECT_EQ(tool().get_interior(), run) << "the interior holding the module";
    EXPECT_EQ(host.cursors.back(), UI::cursors::cur_match_door) << "climbed to a parent";
    EXPECT_EQ(host.undo_steps, 0);

    const std::string old_id = old_module->get_id();
    click_on(doors.doors.front());
    EXPECT_EQ(tool().get_door_frame(), doors.frame) << "the frame holding the door";
    EXPECT_EQ(run->get_modules().size(), 3u) << "one module behind each door";
    EXPECT_EQ(space->find_object(old_id), nullptr) << "the old module is gone";
    EXPECT_EQ(host.undo_steps, 1);
    EXPECT_EQ(host.neutral_calls, 1) << "the tool ends";
    EXPECT_EQ(tool().get_state(), 0);
    EXPECT_EQ(beeps, 0);
}

TEST_F(MatchDoorsTool, TheInteriorItselfIsPickedWithoutTheDoorCursor)
{
    click_on(run);
    EXPECT_EQ(tool().get_state(), 1);
    EXPECT_EQ(tool().get_interior(), run);
    EXPECT_EQ(host.cursors, (std::vector<std::string>{UI::cursors::cur_match_interior}));
}

TEST_F(MatchDoorsTool, ClicksThatFindNothingToTakeChangeNothing)
{
    const struct
    {
        const char* name;
        bool interior_first; // the interior was picked before the click
        bool on_door;        // else on the old module
        bool picks_nothing;
        int state_after;
        int beeps;
    } rows[] = {
        {"first click on a door: no interior above it", false, true, false, 0, 1},
        {"second click on the interior: no frame above it", true, false, false, 1, 1},
        {"first click on nothing", false, false, true, 0, 0},
        {"second click on nothing", true, false, true, 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        tool().deactivate();
        beeps = 0;
        if (r.interior_first) {
            click_on(run);
        }
        click_on(r.picks_nothing ? nullptr : r.on_door ? static_cast<zel::object*>(doors.doors.front())
                                                       : static_cast<zel::object*>(old_module));
        EXPECT_EQ(tool().get_state(), r.state_after);
        EXPECT_EQ(beeps, r.beeps);
        EXPECT_EQ(host.undo_steps, 0);
        EXPECT_EQ(host.neutral_calls, 0);
        ASSERT_EQ(run->get_modules().size(), 1u) << "the run is as it was";
        EXPECT_EQ(run->get_modules().front(), old_module);
    }
}

TEST_F(MatchDoorsTool, TheRightButtonEndsTheTool)
{
    click_on(run);
    tool().mouse_down(nullptr, mb_right, 0, 10, 10);
    EXPECT_EQ(tool().get_state(), 0);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(host.undo_steps, 0);
}

TEST_F(MatchDoorsTool, AnInteriorThatLeftTheDesignIsNotMatched)
{
    click_on(old_module);
    space->remove_object(run);
    delete run;
    run = nullptr;
    click_on(doors.doors.front());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(host.undo_steps, 0);
    EXPECT_EQ(tool().get_state(), 0) << "waits for a new interior";
    EXPECT_EQ(host.cursors.back(), UI::cursors::cur_match_interior);
}

// A frame the run does not match (its doors beside the run): nothing
// changes and no undo step is taken; the tool beeps and waits for another
// frame, and the frame in front then matches.
TEST_F(MatchDoorsTool, AFrameBesideTheRunBeepsWithoutAnUndoStepAndTheToolWaits)
{
    doors.system->set_position({40000, 0, 7000});
    click_on(old_module);
    click_on(doors.doors.front());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(host.undo_steps, 0);
    EXPECT_EQ(host.neutral_calls, 0);
    EXPECT_EQ(tool().get_state(), 1);
    EXPECT_EQ(run->get_modules(), std::vector<zel::module*>{old_module});

    doors.system->set_position({0, 0, 7000});
    click_on(doors.doors.front());
    EXPECT_EQ(run->get_modules().size(), 3u);
    EXPECT_EQ(host.undo_steps, 1);
    EXPECT_EQ(host.neutral_calls, 1);
}

// The status line says each step and why a click took nothing (by their
// keys: the test's catalogue holds no texts); the tool's end empties it.
TEST_F(MatchDoorsTool, TheStatusLineSaysWhatToClickAndWhyAClickTookNothing)
{
    const auto last_text = [this] {
        return host.status_texts.empty() ? std::string("(none)") : host.status_texts.back().second;
    };
    EXPECT_EQ(last_text(), "HINT_MATCH_DOORS_PICK_INTERIOR");
    click_on(doors.doors.front());
    EXPECT_EQ(last_text(), "ERR_MATCH_DOORS_NO_INTERIOR");
    click_on(old_module);
    EXPECT_EQ(last_text(), "HINT_MATCH_DOORS_PICK_DOORS");
    click_on(old_module);
    EXPECT_EQ(last_text(), "ERR_MATCH_DOORS_NO_FRAME");
    doors.system->set_position({40000, 0, 7000});
    click_on(doors.doors.front());
    EXPECT_EQ(last_text(), "ERR_MATCH_DOORS_NOT_BEFORE");
    doors.system->set_position({0, 0, 7000});
    click_on(doors.doors.front());
    EXPECT_EQ(host.undo_steps, 1);
    EXPECT_EQ(last_text(), "") << "matched: nothing more to say";
    for (const auto& [panel, text] : host.status_texts) {
        EXPECT_EQ(panel, 0) << text;
    }
}

// Without sliding doors in the design the button says so and starts no tool
// that would wait for a click nothing can answer.
TEST_F(MatchDoorsTool, WithoutSlidingDoorsTheButtonSaysSoAndStartsNoTool)
{
    host.neutral_mode();
    space->remove_object(doors.system);
    delete doors.system;
    doors = {};
    host.status_texts.clear();
    host.cursors.clear();
    beeps = 0;
    zel::doors::start_match_to_doors();
    ASSERT_FALSE(host.status_texts.empty());
    EXPECT_EQ(host.status_texts.back().second,
              "ERR_MATCH_DOORS_NONE");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(host.cursors.empty()) << "no tool activated";
}

} // namespace catalogue_interiors_match_doors_tool_test
