// The catalogue's distance tool through a host that installs tools as the
// main view does and answers a scripted object for the cursor: the system
// menu's "UIGEN_SET_DISTANCE_TO" installs it with the system picked, a click
// on a wall or another object opens the distance dialog, OK keeps the move as
// one undo step and Cancel reverts it, both ending the tool.
#include "../frames/frame_fakes.h"
#include "../widget_application.h"
#include "catalogue/editing/distance_tool.h"
#include "catalogue/editing/placing_tools.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_distance_tool_test {

using zel::menus::cm_set_distance_to;
using zel::menus::distance_tool;

// Answers pick_object with whatever the test put in under_cursor and ignores the coordinates, so
// the clicks need no camera or projection. Null stands for a click on empty space.
class picking_host : public frametest::frame_host
{
public:
    zel::object* pick_object(int, int, camera*, projector*) override { return under_cursor; }
    zel::object* under_cursor = nullptr;
};

// The plainest object with a size, enough for the tool to pick and move. The clone is a full copy,
// so size and place go with it.
class box_object : public zel::sized_object
{
public:
    box_object() : sized_object(nullptr) {}
    zel::object* do_clone() const override { return new box_object(*this); }
    std::string class_id() const override { return "test_box"; }
};

struct catalogue_distance_tool : ::testing::Test
{
    static void SetUpTestSuite()
    {
        // Qt reads the platform when the application is created, so this has to come first. A
        // platform already chosen outside is respected.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qrvtest::ensure_widget_application();
    }
    void SetUp() override
    {
        host.space = &space;
        collection.host = &host;
        // The space reports undo steps and reverts here, and the list keeps their order. Anything
        // that is not main is logged as other, so a step taken for the wrong object shows up.
        space.on_snapshot = [this](zel::object* o) { events.push_back(o == main ? "undo main" : "undo other"); };
        space.on_revert = [this](zel::object* o) { events.push_back(o == main ? "revert main" : "revert other"); };
        main = add_box({1000, 0, 1000});
        other = add_box({20000, 0, 1000});
        part = new box_object;
        // A child of main and not an object of the space itself, so that a click on it tests the
        // way up to the whole object.
        main->add_child_object(part);
        room_wall = new zel::wall(0, 0, 35000, 0, 25000, nullptr);
        space.add_object(room_wall);
        // Stands in for the real dialog: it notes what it was given, moves the object by 500 in x
        // so that there is something to keep or revert, and answers with the result the test
        // chose.
        distance_tool().set_distance_dialog([this](zel::sized_object& m, zel::wall* w, zel::sized_object* o) {
            shown.push_back({&m, w, o});
            m.set_position(m.get_position() + vector3<int>(500, 0, 0));
            return result;
        });
    }
    void TearDown() override
    {
        // The tool outlives the test and its dialog holds a pointer to this fixture, so it is
        // released while the fixture and the space still exist.
        zel::menus::release_distance_tool();
        space.clear();
    }
    box_object* add_box(const vector3<int>& at)
    {
        auto* b = new box_object;
        b->set_size({5000, 20000, 6000});
        b->set_position(at);
        space.add_object(b);
        return b;
    }
    void click_on(zel::object* o, mouse_button button = mb_left)
    {
        host.under_cursor = o;
        // The right button goes in as a press and the others as a click, because the tool ends on
        // the right press already.
        if (button == mb_right) {
            distance_tool().mouse_down(nullptr, mb_right, 0, 10, 10);
        } else {
            distance_tool().click(nullptr, button, 0, 10, 10);
        }
    }
    bool outlined(const primitives::box& b) const
    {
        // Compares addresses and not shapes, so only the tool's own box counts as its outline.
        const auto& symbols = space.get_symbols();
        return std::find(symbols.begin(), symbols.end(), &b) != symbols.end();
    }

    struct shown_dialog
    {
        zel::sized_object* main;
        zel::wall* wall;
        zel::sized_object* object;
    };
    zel::object_space space{nullptr};
    picking_host host;
    frametest::fake_frame_collection collection;
    // Declared after the collection it installs, so it is destroyed before it.
    scoped_frame_collection installed{collection};
    box_object* main = nullptr;
    box_object* other = nullptr;
    box_object* part = nullptr;
    zel::wall* room_wall = nullptr;
    std::vector<shown_dialog> shown;
    std::vector<std::string> events;
    int result = 1;
};

TEST_F(catalogue_distance_tool, theMenuCommandPicksTheObjectAndAClickOnAWallOrObjectSetsTheDistance)
{
    // The dialog's result 1 stands for OK and 2 for Cancel. Both rows run on the same fixture, so
    // the records are cleared at the start of a row.
    const struct
    {
        const char* what;
        int result;
        bool on_wall;
        std::string event;
    } rows[] = {
        {"OK against the wall", 1, true, "undo main"},
        {"Cancel against another object", 2, false, "revert main"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        shown.clear();
        events.clear();
        result = r.result;
        // The command already names the object, so the tool starts at state 1 and waits only for
        // the target.
        cm_set_distance_to(nullptr, main);
        EXPECT_EQ(host.dispatch.get_mouse_handler(), &distance_tool()) << "installed through the host";
        EXPECT_EQ(distance_tool().get_state(), 1);
        EXPECT_TRUE(outlined(distance_tool().main_highlight()));
        // A part of the other object counts as the whole object.
        click_on(r.on_wall ? static_cast<zel::object*>(room_wall) : other);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].main, main);
        EXPECT_EQ(shown[0].wall, r.on_wall ? room_wall : nullptr);
        EXPECT_EQ(shown[0].object, r.on_wall ? nullptr : other);
        // Exactly one event: OK gives one undo step and no revert, Cancel one revert and no undo
        // step.
        EXPECT_EQ(events, (std::vector<std::string>{r.event}));
        EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr) << "the tool ends";
        EXPECT_FALSE(outlined(distance_tool().main_highlight()));
        EXPECT_FALSE(outlined(distance_tool().target_highlight()));
    }
}

TEST_F(catalogue_distance_tool, theFirstClickPicksTheTopMostObjectAndAClickOnItselfPicksNoTarget)
{
    // Installed without the menu command, so the tool has no object yet and the first click picks
    // it.
    host.set_mouse_handler(&distance_tool());
    click_on(part);
    EXPECT_EQ(distance_tool().get_main_object(), main) << "the whole object, not the part";
    EXPECT_EQ(distance_tool().get_state(), 1);
    // The part leads up to main again, which is already the object to move. The tool stays at
    // state 1 and waits for another target, as it does after a click on nothing.
    click_on(part);
    EXPECT_TRUE(shown.empty()) << "the object is no target of itself";
    EXPECT_EQ(distance_tool().get_state(), 1);
    click_on(nullptr);
    EXPECT_TRUE(shown.empty());
    click_on(nullptr, mb_right);
    EXPECT_EQ(distance_tool().get_state(), 0);
    EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr) << "a right press ends the tool";
    EXPECT_TRUE(events.empty());
}

TEST_F(catalogue_distance_tool, anObjectThatLeftTheDesignIsNotMoved)
{
    cm_set_distance_to(nullptr, main);
    // The object leaves while the tool still holds it. The next click has to notice this before
    // the dialog opens, drop the object and go back to state 0.
    space.remove_object(main);
    click_on(room_wall);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(distance_tool().get_state(), 0) << "waiting for a new object";
    // Removed but not deleted, so it goes back into the space, which clears it in TearDown with
    // the rest.
    space.add_object(main);
}

TEST_F(catalogue_distance_tool, withoutAHostOrForAnObjectWithoutSizeTheCommandFailsAloud)
{
    collection.host = nullptr;
    EXPECT_ANY_THROW(cm_set_distance_to(nullptr, main));
    // The host is back, so the second failure comes from the missing object alone.
    collection.host = &host;
    EXPECT_ANY_THROW(cm_set_distance_to(nullptr, nullptr));
    EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr);
}

} // namespace catalogue_doors_distance_tool_test
