// The hover tool base in a top view: the place box's life, the point at the
// box's depth, the candidates (hidden layers and place boxes left out), the
// right button, clicks on a refused target, and a design cleared or replaced
// while the tool is active.
#include "catalogue/editing/mouse_add_entity.h"
#include "../frames/frame_fakes.h"

#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/ui_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace catalogue_frames_mouse_add_entity_test {

using namespace frametest;

// A hover tool that records what it is handed and refuses on request.
class probe_tool : public mouse_add_entity
{
public:
    // The flag picks the source of the candidates: with true they are found among the boxes in the
    // space, with false they come from the host's picked list.
    explicit probe_tool(bool bounding_boxes = true) { pick_by_bounding_box = bounding_boxes; }

    // Keeps the latest point and candidates, so a test reads them after the move. It dereferences
    // the place box without a check, so it relies on the base calling it only while the tool is
    // active.
    void hover(int, int, vector3<int> p, std::vector<zel::sized_object*> c) override
    {
        ++hovers;
        point = p;
        candidates = c;
        if (refuse) {
            get_place_box()->set_error_state(1);
        } else {
            get_place_box()->reset_error_state();
        }
    }
    void apply() override { ++applied; }

    int hovers = 0;
    int applied = 0;
    // Takes effect at the next hover, not at once: a test that changes it must move the mouse
    // again before the click sees the new error state.
    bool refuse = false;
    vector3<int> point;
    std::vector<zel::sized_object*> candidates;
};

// Derives from zel::object and not from zel::sized_object, so it can stand in the host's picked
// list but must never reach the candidates.
class plain_object : public zel::object
{
public:
    plain_object() : zel::object(nullptr) { set_id("plain"); }
    object* do_clone() const override { return new plain_object(*this); }
    std::string class_id() const override { return "plain"; }
};

struct hover_tool : ::testing::Test
{
    hover_tool()
    {
        // The camera looks along -y, so the up direction has to lie in the floor plane. With -z as
        // up, world x runs right and world z runs down the screen.
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 800, 600);
        host.space = space.get();
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        host.registry = &registry;
        registry.register_layer("LAYER_FRONTS", nullptr, true, false);
        registry.register_layer("SUBCOL_1_INTERIORS", nullptr, true, false);
        collection.host = &host;
        lower = add_part("lower", 0);
        upper = add_part("upper", 1000);
    }

    // The space takes the part over; the returned pointer is only for looking at it. At y 0 and
    // 1000, with a height of 1000, the two parts are stacked over the same floor area.
    box_part* add_part(const char* id, int y)
    {
        auto* part = new box_part(id);
        part->set_size(vector3<int>(2000, 1000, 2000));
        part->set_position(vector3<int>(1000, y, 1000));
        space->add_object(part);
        return part;
    }

    // The view point over a world point; the test points project onto whole pixels.
    std::pair<int, int> pixel(const vector3<double>& world)
    {
        // With 25 units to a pixel and the origin at (400, 300), world (2000, 2000, 2500) gives
        // 400 + 80 = 480 and 300 + 100 = 400. A point off this grid would be truncated by the cast
        // and come back shifted, hence the two checks.
        const vector3<double> p = project(world, view_camera, view_projector);
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    void move_to(mouse_add_entity& tool, const vector3<double>& world)
    {
        const auto [x, y] = pixel(world);
        tool.mouse_move(nullptr, 0, x, y);
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    // Looking straight down; 25 units of the design to a pixel.
    camera view_camera{vector3<double>(0, 20000, 0), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 50000};
    zel::layers registry;
    frame_host host;
    fake_frame_collection collection;
    // Declared after the collection it installs, so it is destroyed first and the collection
    // outlives its installation.
    scoped_frame_collection installed{collection};
    box_part* lower;
    box_part* upper;
};

TEST_F(hover_tool, ActivationPutsAPlaceBoxIntoTheDesignAndDeactivationTakesItAway)
{
    probe_tool tool;
    EXPECT_EQ(tool.get_place_box(), nullptr);
    host.set_mouse_handler(&tool);
    zel::placebox* box = tool.get_place_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_object_space(), space.get());
    EXPECT_EQ(space->find_object(box->get_id()), box);
    host.neutral_mode();
    EXPECT_EQ(tool.get_place_box(), nullptr);
    // Looked up by the literal id, because box may no longer be dereferenced once the tool has let
    // go of it.
    EXPECT_EQ(space->find_object("placebox"), nullptr);
    EXPECT_EQ(host.cursors, (std::vector<std::string>{UI::cursors::cur_cross, UI::cursors::cur_select}));
}

TEST_F(hover_tool, ThePlaceBoxFollowsTheCursorAtItsOwnDepth)
{
    probe_tool tool;
    host.set_mouse_handler(&tool);
    // Seen straight down, a pixel fixes only x and z. The y of 2000 expected below can come only
    // from this position.
    tool.get_place_box()->set_position(vector3<int>(0, 2000, 0));
    move_to(tool, vector3<double>(2000, 2000, 2500));
    EXPECT_EQ(tool.hovers, 1);
    EXPECT_EQ(tool.point, vector3<int>(2000, 2000, 2500));
    EXPECT_EQ(host.refreshes, 1);
}

TEST_F(hover_tool, InAPerspectiveViewThePointKeepsThePlaceBoxsDistanceFromTheEye)
{
    // The eye stands at z 20000 and the box at z 5000, so the depth to keep is 15000 along the
    // view direction.
    camera eye{vector3<double>(0, 1500, 20000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    perspective_projector lens{60, 800.0 / 600.0, 10, 100000};
    lens.set_viewport(0, 0, 800, 600);
    host.view_camera = &eye;
    host.view_projector = &lens;
    probe_tool tool;
    host.set_mouse_handler(&tool);
    tool.get_place_box()->set_position(vector3<int>(1000, 500, 5000));
    // Depth along the view direction and distance along the ray agree only at the centre (400,
    // 300); the two other pixels tell them apart.
    for (const auto& [x, y] : {std::pair{400, 300}, std::pair{700, 100}, std::pair{20, 580}}) {
        tool.mouse_move(nullptr, 0, x, y);
        const vector3<double> p(tool.point.x, tool.point.y, tool.point.z);
        EXPECT_NEAR(p.z, 5000, 10) << x << "," << y << ": the box's depth in the view";
        const vector3<double> on_screen = project(p, eye, lens);
        EXPECT_NEAR(on_screen.x, x, 1.0);
        EXPECT_NEAR(on_screen.y, y, 1.0);
        EXPECT_EQ(tool.point.x % 10, 0) << "whole millimetres";
    }
}

TEST_F(hover_tool, CandidatesLeaveOutHiddenLayersAndPlaceBoxes)
{
    upper->set_layer_index(1);
    probe_tool tool;
    host.set_mouse_handler(&tool);
    zel::placebox* box = tool.get_place_box();
    box->set_size(vector3<int>(400, 400, 400));
    // Above both parts and across the ray through x 2000, z 2000, so the box would come first if
    // place boxes were not left out.
    box->set_position(vector3<int>(1800, 3000, 1800));
    move_to(tool, vector3<double>(2000, 0, 2000));
    EXPECT_EQ(tool.candidates, (std::vector<zel::sized_object*>{upper, lower})) << "nearest first";

    registry.disable(1);
    move_to(tool, vector3<double>(2000, 0, 2000));
    EXPECT_EQ(tool.candidates, (std::vector<zel::sized_object*>{lower}));
    registry.enable(1);
    // Layer 1 is shown again first, so only layer 0 is hidden here, and neither part may drop out.
    registry.disable(0);
    move_to(tool, vector3<double>(2000, 0, 2000));
    EXPECT_EQ(tool.candidates, (std::vector<zel::sized_object*>{upper, lower})) << "the parts lie on no other layer";
}

TEST_F(hover_tool, ExactPickingKeepsTheHostsSizedObjectsOnShownLayers)
{
    upper->set_layer_index(1);
    registry.disable(1);
    plain_object plain;
    // One entry for each outcome: upper is on the hidden layer, plain has no size, and lower
    // passes both filters.
    host.picked = {upper, &plain, lower};
    probe_tool tool(false);
    host.set_mouse_handler(&tool);
    // Pixel (5, 5) is world x -9875, z -7375, far from both parts, so lower can only have come
    // from the host's list.
    tool.mouse_move(nullptr, 0, 5, 5);
    EXPECT_EQ(tool.candidates, (std::vector<zel::sized_object*>{lower}));
}

TEST_F(hover_tool, TheRightButtonEndsTheToolOnPress)
{
    probe_tool tool;
    host.set_mouse_handler(&tool);
    tool.mouse_down(nullptr, mb_left, 0, 10, 10);
    EXPECT_EQ(host.neutral_calls, 0);
    tool.mouse_down(nullptr, mb_right, 0, 10, 10);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr);
    EXPECT_EQ(tool.get_place_box(), nullptr);
    EXPECT_EQ(host.refreshes, 1);
    // The release and click that follow the press reach a tool that is already inactive; they must
    // neither end it a second time nor apply anything.
    tool.mouse_up(nullptr, mb_right, 0, 10, 10);
    tool.click(nullptr, mb_right, 0, 10, 10);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(tool.applied, 0);
}

TEST_F(hover_tool, AClickAppliesOnlyWhenThePlaceBoxShowsNoError)
{
    probe_tool tool;
    tool.click(nullptr, mb_left, 0, 10, 10);
    EXPECT_EQ(tool.applied, 0) << "inactive";
    host.set_mouse_handler(&tool);
    tool.refuse = true;
    move_to(tool, vector3<double>(2000, 0, 2000));
    tool.click(nullptr, mb_left, 0, 10, 10);
    EXPECT_EQ(tool.applied, 0);
    tool.refuse = false;
    // The move is needed: only hover clears the error left by the refused one.
    move_to(tool, vector3<double>(2000, 0, 2000));
    tool.click(nullptr, mb_left, 0, 10, 10);
    EXPECT_EQ(tool.applied, 1);
}

TEST_F(hover_tool, AMoveWhileInactiveDoesNothing)
{
    probe_tool tool;
    // The tool was never handed to the host, so it has no place box for hover to work on.
    move_to(tool, vector3<double>(2000, 0, 2000));
    EXPECT_EQ(tool.hovers, 0);
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(hover_tool, ADesignClearedOrReplacedUnderAnActiveToolIsSafe)
{
    probe_tool tool;
    host.set_mouse_handler(&tool);
    // Takes the place box out along with the parts; the next move has to bring a box back into the
    // same space, now with no candidates.
    space->clear();
    move_to(tool, vector3<double>(2000, 0, 2000));
    EXPECT_EQ(tool.hovers, 1);
    EXPECT_TRUE(tool.candidates.empty());
    EXPECT_EQ(tool.get_place_box()->get_object_space(), space.get());

    auto next = std::make_unique<zel::object_space>(nullptr);
    // The host is pointed at the new space before the old one is destroyed, so it never holds a
    // dead pointer in between.
    host.space = next.get();
    space.reset();
    EXPECT_EQ(tool.get_place_box()->get_object_space(), nullptr);
    move_to(tool, vector3<double>(2000, 0, 2000));
    EXPECT_EQ(tool.get_place_box()->get_object_space(), next.get()) << "the box follows into the new design";
    tool.click(nullptr, mb_left, 0, 10, 10);
    EXPECT_EQ(tool.applied, 1);
    // next is destroyed before tool at the end of the test, so the tool is ended while next still
    // exists; its box must then be gone from it.
    host.neutral_mode();
    EXPECT_TRUE(next->get_objects().empty());
}

} // namespace catalogue_frames_mouse_add_entity_test
