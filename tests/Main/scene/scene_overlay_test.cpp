// What the main view's overlays read of a real design through the renderer's
// scene: the objects' frames, sizes, measured boxes and wall dimensions, the
// space's cameras, floor, height, guides, measured objects and the design
// assistants' icons, and an empty answer for each without a design.
#include "design_room.h"

#include "Main/scene/render_design_scene.h"

#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_icon.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <memory>

namespace Main_scene_scene_overlay_test {

using zeltest::design_room;

// Each test builds a design_render_scene over the space and layers of a design_room, reads through
// the renderer's interface and compares the answer with the design object itself. The adapter
// wraps a design object on demand, and this helper turns the wrapper's pointer into a reference,
// so it is meant for objects that exist. Many results come back in parameters that the tests fill
// with stale values first, which shows that the adapter overwrites them. Several tests change the
// space after the adapter was built, so the adapter has to read the design at the time of the
// call.
scene::design_render_object& wrapped(scene::design_render_scene& adapter, zel::object* o)
{
    return *adapter.wrap(o);
}

TEST(RenderDesignSceneFrames, NestedObjectsAnswerInTheirOwnFrames)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);

    ::scene_object& shelf = wrapped(adapter, room.shelf);
    // The position is relative to the parent, so the cabinet's turn of 90 degrees does not show in
    // it.
    EXPECT_EQ(shelf.get_position(), vector3<int>(1000, 8000, 1000)) << "in the cabinet's frame";
    const vector3<double> corner = shelf.local_to_world(vector3<double>(0, 0, 0));
    const vector3<double> expected = room.shelf->local_to_world(vector3<double>(0, 0, 0));
    EXPECT_EQ(corner, expected);
    // Without this check, a room whose cabinet stood unturned at the origin would pass the
    // comparison above even if the parent's frame were ignored.
    EXPECT_NE(corner, vector3<double>(1000, 8000, 1000)) << "the cabinet's turn and place apply";

    ::scene_object& cabinet = wrapped(adapter, room.cabinet);
    EXPECT_DOUBLE_EQ(cabinet.get_rotation(), 90.0);
    vector3<int> size;
    ASSERT_TRUE(cabinet.get_size(size));
    EXPECT_EQ(size, vector3<int>(8000, 8000, 6000));
    // The offset starts at (1, 1, 1), so a call that returned true without writing it would be
    // noticed.
    vector3<int> offset(1, 1, 1);
    ASSERT_TRUE(cabinet.get_measured_box(offset, size));
    EXPECT_EQ(offset, room.cabinet->get_measured_position_offset());
    EXPECT_EQ(size, room.cabinet->get_measured_size());
    scene_wall_dimensions dims;
    EXPECT_FALSE(cabinet.get_wall_dimensions(dims)) << "a cabinet is no wall";
}

TEST(RenderDesignSceneFrames, WallsGiveTheirDimensions)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    zel::wall* plain = room.space->get_wall("W1");
    zel::wall* sloped = room.space->get_wall("W2");
    // The start height comes first and the depth second, while the expected row lists them the
    // other way round: 3000 as slope_depth, then 18000 as slope_startheight. The adapter already
    // exists here, so the slope must be read when asked for.
    sloped->set_slope(18000, 3000);

    // The expected values stand in the order width, height, slope depth, slope start height.
    struct wall_case
    {
        zel::wall* wall;
        scene_wall_dimensions expected;
    };
    const wall_case cases[] = {
        {plain, {40000, 25000, 0, 25000}}, // without a slope the slope starts at the top
        {sloped, {30000, 25000, 3000, 18000}},
    };
    for (const wall_case& c : cases) {
        // Names the wall in a failure message, as both rows run through the same checks.
        SCOPED_TRACE(c.wall->get_id());
        scene_wall_dimensions dims;
        ASSERT_TRUE(wrapped(adapter, c.wall).get_wall_dimensions(dims));
        EXPECT_EQ(dims.width, c.expected.width);
        EXPECT_EQ(dims.height, c.expected.height);
        EXPECT_EQ(dims.slope_depth, c.expected.slope_depth);
        EXPECT_EQ(dims.slope_startheight, c.expected.slope_startheight);
    }
    scene_wall_dimensions dims;
    EXPECT_FALSE(wrapped(adapter, room.obstacle).get_wall_dimensions(dims)) << "an obstacle is no wall";
}

TEST(RenderDesignSceneSpace, CamerasFloorAndHeightAreTheSpaces)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    room.space->plan_camera.set_position(vector3<double>(20000, 45000, 14000));
    room.space->front_camera.set_position(vector3<double>(20000, 12500, 14000));

    // The addresses are compared, not the values: the adapter hands out the space's own cameras,
    // so a change made through either side is seen by the other.
    EXPECT_EQ(&adapter.get_top_camera(), &room.space->plan_camera);
    EXPECT_EQ(&adapter.get_front_camera(), &room.space->front_camera);
    // One stale point: appending would give one point more than the space's polygon has.
    std::vector<geometry::vector<double, 2>> floor{{1.0, 2.0}};
    adapter.get_floor_polygon(floor);
    const auto& expected = room.space->get_floor_polygon();
    // Two empty polygons would match in size and skip the loop, so the test would pass without
    // comparing a point.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(floor.size(), expected.size()) << "replaced, not appended";
    for (std::size_t i = 0; i < floor.size(); ++i) {
        EXPECT_EQ(floor[i][0], expected[i][0]);
        EXPECT_EQ(floor[i][1], expected[i][1]);
    }
    EXPECT_EQ(adapter.get_room_height(), 25000);
}

TEST(RenderDesignSceneSpace, GuidesPerAxisAndTheSelectedOne)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    // The larger value is added first, so the expected 12000, 3000 shows the order of adding and
    // not a sorted one.
    room.space->add_guide(zel::GUIDE_AXIS_X, 12000);
    room.space->add_guide(zel::GUIDE_AXIS_X, 3000);
    room.space->add_guide(zel::GUIDE_AXIS_Z, 7000);
    // The selected guide is a new one made from axis and value, not a reference to the one added
    // above, so the selection is matched by both.
    room.space->set_selected_guide(zel::guide(zel::GUIDE_AXIS_Z, 7000));

    // The stale 99 must be gone after the first read, and the same vector then goes from two
    // values to none to one.
    std::vector<int> values{99};
    adapter.get_guides(zel::GUIDE_AXIS_X, values);
    EXPECT_EQ(values, (std::vector<int>{12000, 3000}));
    adapter.get_guides(zel::GUIDE_AXIS_Y, values);
    EXPECT_TRUE(values.empty());
    adapter.get_guides(zel::GUIDE_AXIS_Z, values);
    EXPECT_EQ(values, std::vector<int>{7000});
    EXPECT_TRUE(adapter.is_selected_guide(zel::GUIDE_AXIS_Z, 7000));
    EXPECT_FALSE(adapter.is_selected_guide(zel::GUIDE_AXIS_X, 7000)) << "same value, other axis";
    EXPECT_FALSE(adapter.is_selected_guide(zel::GUIDE_AXIS_X, 12000));
}

TEST(RenderDesignSceneSpace, MeasuredObjectsAreWrappedAndTheParentBoxPassedOn)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    ::scene_object* measured = adapter.wrap(room.obstacle);
    ::scene_object* reference = measured;
    // Both pointers start at the obstacle's wrapper, so the call has to write null into them.
    adapter.get_measured_objects(measured, reference);
    EXPECT_EQ(measured, nullptr) << "nothing measured yet";
    EXPECT_EQ(reference, nullptr);

    room.space->set_measured_objects(room.shelf, room.cabinet, vector3<double>(100, 200, 300),
                                     vector3<double>(8000, 8000, 6000));
    adapter.get_measured_objects(measured, reference);
    ASSERT_NE(measured, nullptr);
    ASSERT_NE(reference, nullptr);
    // The cast holds because the adapter wraps design objects in design_render_object, and
    // object() leads back to the wrapped one.
    EXPECT_EQ(&static_cast<scene::design_render_object*>(measured)->object(), room.shelf);
    EXPECT_EQ(&static_cast<scene::design_render_object*>(reference)->object(), room.cabinet);
    // The shelf's parent and the reference are the same wrapper, so the renderer can compare scene
    // objects by pointer.
    EXPECT_EQ(measured->get_parent(), reference);
    vector3<double> position, size;
    adapter.get_parent_box(position, size);
    EXPECT_EQ(position, vector3<double>(100, 200, 300));
    EXPECT_EQ(size, vector3<double>(8000, 8000, 6000));
}

// An assistant with a given number of icons; a null slot where asked.
class icon_assistant : public zel::assistant
{
public:
    // The default of -1 matches no index, so each slot then gives its icon. An icon is made for
    // the null slot as well, but get_icon hides it.
    icon_assistant(int icons, int null_slot = -1) : zel::assistant(nullptr), m_null_slot(null_slot)
    {
        for (int i = 0; i < icons; ++i) {
            m_icons.push_back(std::make_unique<zel::assistant_icon>(this));
        }
    }
    std::string class_id() const override { return "icon_assistant"; }
    zel::assistant_action get_action(const std::string&) override { return {}; }
    void evaluate() override {}
    std::vector<std::string> get_info_ids() override { return {}; }
    std::string get_text(const std::string&) override { return {}; }
    int get_icon_count() override { return static_cast<int>(m_icons.size()); }
    zel::assistant_icon* get_icon(int index) override
    {
        return index == m_null_slot ? nullptr : m_icons[static_cast<std::size_t>(index)].get();
    }
    // Reaches the icon directly, past the null slot, so that a test can set it up.
    zel::assistant_icon& icon(int index) { return *m_icons[static_cast<std::size_t>(index)]; }

private:
    std::vector<std::unique_ptr<zel::assistant_icon>> m_icons;
    int m_null_slot;
};

TEST(RenderDesignSceneSpace, AssistantsInTheManagersOrderWithTheirIcons)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    std::vector<scene_assistant> assistants;
    adapter.get_assistants(assistants);
    EXPECT_TRUE(assistants.empty()) << "no manager";
    EXPECT_FALSE(adapter.use_assistants());

    // The manager is declared after the room and so is destroyed before it, which is why the
    // space's pointer to it is cleared at the end of the test.
    zel::assistant_manager manager(nullptr);
    room.space->set_assistant_manager(&manager);
    auto* first = new icon_assistant(2, 1);
    auto* second = new icon_assistant(1);
    manager.add_assistant(first);
    manager.add_assistant(second);
    // Each assistant gets a different flag, so swapped flags or a swapped order would both fail
    // below.
    first->set_active(true);
    second->set_suppressed(true);
    // Only the first two values are checked, as width 24 and height 16.
    first->icon(0).set_size(vector3<int>(24, 16, 1));
    first->icon(0).set_std_color({0.5f, 0.25f, 1.0f, 1.0f});
    first->icon(0).set_std_texture_id(7);
    manager.set_use_assistants(true);

    EXPECT_TRUE(adapter.use_assistants());
    adapter.get_assistants(assistants);
    ASSERT_EQ(assistants.size(), 2u);
    EXPECT_TRUE(assistants[0].active);
    EXPECT_FALSE(assistants[0].suppressed);
    EXPECT_FALSE(assistants[1].active);
    EXPECT_TRUE(assistants[1].suppressed);
    ASSERT_EQ(assistants[0].icons.size(), 2u);
    // The null slot still counts: the list has two entries, so an icon's place in it stays equal
    // to its index in the assistant.
    EXPECT_EQ(assistants[0].icons[1], nullptr) << "a slot without an icon stays empty";
    scene_assistant_icon* icon = assistants[0].icons[0];
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->get_width(), 24);
    EXPECT_EQ(icon->get_height(), 16);
    EXPECT_EQ(icon->get_color(), (std::array<float, 4>{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(icon->get_texture_id(), 7u);
    EXPECT_EQ(&static_cast<scene::design_assistant_icon*>(icon)->icon(), &first->icon(0));

    std::vector<scene_assistant> again;
    adapter.get_assistants(again);
    // A second list is filled so that the pointers of both reads can be compared. A renderer may
    // then hold on to an icon from one read to the next.
    EXPECT_EQ(again[0].icons[0], icon) << "an icon keeps its wrapper between reads";
    EXPECT_EQ(again[1].icons[0], assistants[1].icons[0]);

    manager.set_use_assistants(false);
    EXPECT_FALSE(adapter.use_assistants());
    room.space->set_assistant_manager(nullptr);
}

TEST(RenderDesignSceneSpace, WithoutADesignEverythingIsEmpty)
{
    // Neither a space nor layers: the calls below must answer without reaching through either
    // pointer.
    scene::design_render_scene adapter(nullptr, nullptr);
    std::vector<geometry::vector<double, 2>> floor{{1.0, 2.0}};
    adapter.get_floor_polygon(floor);
    EXPECT_TRUE(floor.empty());
    EXPECT_EQ(adapter.get_room_height(), 0);
    std::vector<int> guides{1};
    adapter.get_guides(zel::GUIDE_AXIS_X, guides);
    EXPECT_TRUE(guides.empty());
    EXPECT_FALSE(adapter.is_selected_guide(zel::GUIDE_AXIS_X, 0));
    // The room only supplies an object to wrap. The adapter is not connected to it, so the wrapped
    // obstacle must not appear as measured.
    design_room room;
    ::scene_object* measured = adapter.wrap(room.obstacle);
    ::scene_object* reference = measured;
    adapter.get_measured_objects(measured, reference);
    EXPECT_EQ(measured, nullptr);
    EXPECT_EQ(reference, nullptr);
    vector3<double> position(1, 1, 1), size(1, 1, 1);
    adapter.get_parent_box(position, size);
    EXPECT_EQ(size, vector3<double>());
    EXPECT_FALSE(adapter.use_assistants());
    // One default entry to begin with, so the list has to be cleared even though there is no
    // manager to read.
    std::vector<scene_assistant> assistants(1);
    adapter.get_assistants(assistants);
    EXPECT_TRUE(assistants.empty());
    EXPECT_EQ(&adapter.get_top_camera(), &adapter.get_front_camera()) << "one default camera";
}

} // namespace Main_scene_scene_overlay_test
