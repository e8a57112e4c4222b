// The scene adapters on a real design without OpenGL: the walls, objects,
// children, parents, floor, symbols, remarks, lights and layers the renderer
// and the views read, the tools' helper objects through the object model's
// visitor, and the wrappers of objects that left the design.
#include "design_room.h"

#include "Main/scene/render_design_scene.h"
#include "Main/scene/view_design_scene.h"
#include "Main/views/pov_export.h"
#include "Main/views/scene_walk.h"

#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/remark.h"
#include "modelbase/space/wall.h"

#include "graphics/camera.h"
#include "graphics/primitives/box.h"
#include "graphics/projector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace Main_scene_scene_adapter_test {

using zeltest::design_room;

// Checks what the render and view adapters report about the design room, by comparing it with the
// object space itself. Most tests build a room, put an adapter over it and compare lists, pointers
// or values; some then change the room and ask the same adapter again, since it has to follow the
// live design. Wrappers stand between the two sides: the adapter hands them out, and the tests
// unwrap them to get back to the design's objects. Helper objects made on the stack are taken out
// of the space before their test ends.
template <class Object> std::vector<zel::object*> unwrap_all(const std::vector<Object*>& wrapped)
{
    std::vector<zel::object*> out;
    for (Object* o : wrapped) {
        // The cast is unchecked, so only lists filled by the render adapter may be passed in.
        out.push_back(&static_cast<scene::design_render_object*>(o)->object());
    }
    return out;
}

TEST(RenderDesignScene, WallsInMapOrderAndObjectsOfTheObjectMap)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);

    std::vector<::scene_object*> walls;
    adapter.get_walls(walls);
    // Fatal, because the loop below indexes the four ids with the position in this list.
    ASSERT_EQ(walls.size(), 4u);
    const char* ids[] = {"W1", "W2", "W3", "W4"};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        EXPECT_EQ(unwrap_all(walls)[i], room.space->get_wall(ids[i]));
        EXPECT_EQ(walls[i]->get_parent(), nullptr);
    }

    std::vector<::scene_object*> objects;
    adapter.get_objects(objects);
    std::vector<zel::object*> expected;
    // The expected list is taken from the design's map in its own order, so the comparison covers
    // order as well as content. The nested shelf is in that map too, beside its cabinet.
    for (const auto& [id, o] : room.space->get_objects()) {
        expected.push_back(o);
    }
    EXPECT_EQ(unwrap_all(objects), expected);
    EXPECT_EQ(objects.size(), 3u) << "obstacle, cabinet and its shelf";
}

TEST(RenderDesignScene, ChildrenParentsAndTheirPrimitives)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    scene::design_render_object* cabinet = adapter.wrap(room.cabinet);
    scene::design_render_object* shelf = adapter.wrap(room.shelf);
    // The later checks compare wrappers by address, which works only if wrapping the same object
    // again gives the same pointer.
    EXPECT_EQ(adapter.wrap(room.cabinet), cabinet) << "one wrapper per object";

    std::vector<::scene_object*> children;
    cabinet->get_child_objects(children);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], shelf);
    EXPECT_EQ(shelf->get_parent(), cabinet);
    EXPECT_EQ(cabinet->get_parent(), nullptr);

    std::vector<primitives::basic_object*> prims;
    shelf->get_primitives(2, prims);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0], &room.shelf->body());
    // The frames form a chain: the shelf's box hangs below the shelf's orientation primitive, and
    // that below the cabinet's. Turning the cabinet therefore turns the shelf, whose position is
    // given in the cabinet's frame.
    EXPECT_EQ(prims[0]->get_parent(), shelf->get_orientation_primitive());
    EXPECT_EQ(shelf->get_orientation_primitive()->get_parent(), cabinet->get_orientation_primitive())
        << "the shelf's frame hangs below the cabinet's";
    // The owner id leads from a primitive back to the object that published it.
    EXPECT_EQ(prims[0]->get_owner_id(), room.shelf->get_id());

    // Emptied first, so that the check below sees only what the second call adds.
    prims.clear();
    // 16 shares no bit with category 2, in which the shelf publishes its only box.
    shelf->get_primitives(16, prims);
    EXPECT_TRUE(prims.empty()) << "the view filter of the object model decides";
}

TEST(RenderDesignScene, LayerAndErrorStateOfObjects)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    scene::design_render_object* obstacle = adapter.wrap(room.obstacle);
    EXPECT_EQ(obstacle->get_layer_index(), room.obstacle_layer);
    EXPECT_TRUE(adapter.layer_enabled(room.obstacle_layer));
    room.layers.disable(room.obstacle_layer);
    EXPECT_FALSE(adapter.layer_enabled(room.obstacle_layer));
    // 42 was never registered in this room.
    EXPECT_TRUE(adapter.layer_enabled(42)) << "an unknown layer hides nothing";

    scene::design_render_scene without_registry(room.space.get(), nullptr);
    // The layer is still disabled in the room's registry; an adapter without a registry cannot
    // know that and reports it as enabled.
    EXPECT_TRUE(without_registry.layer_enabled(room.obstacle_layer));

    EXPECT_EQ(adapter.wrap(room.cabinet)->get_error_state(), 0u);
    room.cabinet->set_error_state(4);
    // Set on the object after the first query, yet seen through the wrapper: the state is read
    // from the object at each call.
    EXPECT_EQ(adapter.wrap(room.cabinet)->get_error_state(), 4u);
}

TEST(RenderDesignScene, FloorSymbolsAndRemarks)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);

    std::vector<primitives::basic_object*> own;
    adapter.get_primitives(0xFFFF, own);
    ASSERT_EQ(own.size(), 1u + 4u) << "the floor and the pieces at the four outer wall corners";
    EXPECT_EQ(own[0], room.space->get_floor_primitive());
    // The adapter must pass on the room's own primitives unchanged and in order; the qualified
    // call gets them without any override in the object space.
    EXPECT_EQ(own, room.space->zel::room_object::get_primitives(0xFFFF));

    primitives::box symbol(10, 10, 10);
    room.space->add_symbol(&symbol);
    std::vector<primitives::basic_object*> symbols;
    adapter.get_symbols(symbols);
    EXPECT_EQ(symbols, std::vector<primitives::basic_object*>{&symbol});
    // The space was given the address of a local, which is destroyed before the room, so it has to
    // be taken out here.
    room.space->remove_symbol(&symbol);

    zel::remark r;
    r.set_text("note");
    r.set_cam_dir(vector3<double>(0, -1, 0));
    r.set_layer_index(room.obstacle_layer);
    // Text, direction and layer are set before the shape is built, and the finished remark is then
    // added to the space.
    r.build_shape();
    room.space->add_remark(r);
    std::vector<scene_remark> remarks;
    adapter.get_remarks(remarks);
    ASSERT_EQ(remarks.size(), 1u);
    EXPECT_EQ(remarks[0].layer_index, room.obstacle_layer);
    EXPECT_EQ(remarks[0].cam_dir, vector3<double>(0, -1, 0));
    // The shape must be the one in the remark that the space holds, so the pointer stays usable
    // when the local remark is gone.
    EXPECT_EQ(remarks[0].shape, &room.space->get_remarks_begin()->get_shape());
}

TEST(RenderDesignScene, LightsOfTheDesign)
{
    design_room room;
    // Each component gets a value of its own, so a swapped channel or a mix-up of ambient, diffuse
    // and specular cannot pass unnoticed.
    refcount_ptr<zel::light> second(new zel::light());
    second->set_on(false);
    second->set_position(vector3<int>(100, 200, 300));
    second->set_ambient({0.1f, 0.2f, 0.3f});
    second->set_diffuse({0.4f, 0.5f, 0.6f});
    second->set_specular({0.7f, 0.8f, 0.9f});
    second->set_linear_attenuation(0.25f);
    second->set_quadratic_attenuation(0.5f);
    room.space->add_light(second);

    scene::design_render_scene render(room.space.get(), &room.layers);
    scene::design_view_scene view(room.space.get(), &room.layers);
    // The default lighting brings one light, at index 0; the one added here follows at index 1.
    ASSERT_EQ(render.number_of_lights(), 2);
    ASSERT_EQ(view.number_of_lights(), 2);
    EXPECT_TRUE(render.get_light(0).on);
    EXPECT_EQ(render.get_light(0).position, room.space->get_light(0)->get_position());

    const scene_light r = render.get_light(1);
    EXPECT_FALSE(r.on);
    EXPECT_EQ(r.position, vector3<int>(100, 200, 300));
    EXPECT_FLOAT_EQ(r.ambient[2], 0.3f);
    EXPECT_FLOAT_EQ(r.diffuse[1], 0.5f);
    EXPECT_FLOAT_EQ(r.specular[0], 0.7f);
    // A metre has 10000 units of a tenth of a millimetre. The linear factor is divided by 10000,
    // 0.25 becoming 0.25e-4, and the quadratic one by 10000 squared, 0.5 becoming 0.5e-8.
    EXPECT_FLOAT_EQ(r.linear_attenuation, 0.25e-4f) << "per metre in the design, per tenth of a millimetre in OpenGL";
    EXPECT_FLOAT_EQ(r.quadratic_attenuation, 0.5e-8f);

    const views::scene_light v = view.get_light(1);
    EXPECT_FALSE(v.on);
    EXPECT_EQ(v.position, vector3<double>(100, 200, 300));
    EXPECT_EQ(v.diffuse, (views::light_rgb{0.4f, 0.5f, 0.6f}));
    // The view adapter passes the factor on unscaled, unlike the render adapter above.
    EXPECT_FLOAT_EQ(v.quadratic_attenuation, 0.5f) << "the ray tracer measures in metres itself";
    EXPECT_EQ(view.get_global_ambient(), room.space->get_global_ambient());

    // With two lights, index 5 must still give a usable value.
    EXPECT_FALSE(render.get_light(5).on) << "out of range: a light that is off";
    EXPECT_EQ(render.get_lights().size(), 2u);
}

TEST(RenderDesignScene, WithoutADesignTheSceneIsEmpty)
{
    // Both pointers are null: every query below has to leave its list empty or return zero or
    // null, without touching a design.
    scene::design_render_scene render(nullptr, nullptr);
    scene::design_view_scene view(nullptr, nullptr);
    std::vector<::scene_object*> objects;
    render.get_walls(objects);
    render.get_objects(objects);
    std::vector<primitives::basic_object*> prims;
    render.get_primitives(0xFFFF, prims);
    render.get_symbols(prims);
    std::vector<scene_remark> remarks;
    render.get_remarks(remarks);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(prims.empty());
    EXPECT_TRUE(remarks.empty());
    EXPECT_EQ(render.number_of_lights(), 0);
    EXPECT_EQ(view.number_of_lights(), 0);
    EXPECT_EQ(render.wrap(nullptr), nullptr);
}

// Records what the renderer's visitor is handed.
class recording_visitor : public scene_object_visitor
{
public:
    // Each entry pairs the name of the method called with the address of the wrapper passed, so
    // the test can check both the dispatch and the identity of the object.
    void visit_placebox(::scene_object& o) override { seen.push_back({"placebox", &o}); }
    void visit_crosshair(::scene_object& o) override { seen.push_back({"crosshair", &o}); }
    void visit_arrow(::scene_object& o) override { seen.push_back({"arrow", &o}); }
    std::vector<std::pair<std::string, ::scene_object*>> seen;
};

TEST(RenderDesignScene, HelperObjectsReachTheRenderersVisitorThroughTheObjectModelsVisitor)
{
    design_room room;
    // Declared after the room, so these three are destroyed before it; they must leave the space
    // first, which the calls at the end of the test do.
    zel::placebox box(nullptr);
    zel::crosshair cross(nullptr);
    zel::arrow dimension(nullptr);
    room.space->add_object(&box);
    room.space->add_object(&cross);
    room.space->add_object(&dimension);
    scene::design_render_scene adapter(room.space.get(), &room.layers);

    struct visit_case
    {
        zel::object* object;
        const char* expected; // null: not handled
    };
    const visit_case cases[] = {
        {&box, "placebox"}, {&cross, "crosshair"}, {&dimension, "arrow"}, {room.cabinet, nullptr},
        {room.obstacle, nullptr}, {room.space->get_wall("W1"), nullptr},
    };
    for (const visit_case& c : cases) {
        // A fresh visitor for each case, so its list holds the calls of this object only.
        recording_visitor v;
        scene::design_render_object* wrapped = adapter.wrap(c.object);
        // The result tells whether a visit method was called. For the cabinet, the obstacle and
        // the wall it must be false and nothing may be recorded.
        const bool handled = wrapped->accept(v);
        EXPECT_EQ(handled, c.expected != nullptr) << c.object->class_id();
        if (c.expected) {
            ASSERT_EQ(v.seen.size(), 1u);
            EXPECT_EQ(v.seen[0].first, c.expected);
            EXPECT_EQ(v.seen[0].second, wrapped);
        } else {
            EXPECT_TRUE(v.seen.empty());
        }
    }
    room.space->remove_object(&box);
    room.space->remove_object(&cross);
    room.space->remove_object(&dimension);
}

TEST(ViewDesignScene, PicturesAndExportsLeaveTheToolsHelperObjectsOut)
{
    design_room room;
    zel::placebox box(nullptr);
    room.space->add_object(&box);
    scene::design_view_scene adapter(room.space.get(), &room.layers);

    std::vector<views::scene_object*> objects;
    adapter.get_objects(objects);
    std::vector<zel::object*> listed;
    for (views::scene_object* o : objects) {
        listed.push_back(&static_cast<scene::design_view_object*>(o)->object());
    }
    // The placebox is in the space but not in the list, while the nested shelf is listed exactly
    // once.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), &box), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), room.shelf), 1);
    EXPECT_EQ(adapter.wrap(room.cabinet)->get_display_name(), room.cabinet->get_display_name());

    std::vector<primitives::basic_object*> drawn;
    // Gathers the primitives of the whole scene in one flat list, which the checks below search by
    // address.
    views::collect_drawn_primitives(adapter, views::view_3d_category_mask, drawn);
    const auto has = [&drawn](const primitives::basic_object* p) {
        return std::find(drawn.begin(), drawn.end(), p) != drawn.end();
    };
    EXPECT_TRUE(has(&room.cabinet->body()));
    EXPECT_TRUE(has(&room.shelf->body()));
    for (primitives::basic_object* p : room.space->zel::room_object::get_primitives(views::view_3d_category_mask)) {
        EXPECT_TRUE(has(p)) << "the floor and the wall corners, traced as drawn";
    }
    // The sum is 12. The placebox is still in the space, so a helper that slipped through would
    // raise the count.
    EXPECT_EQ(drawn.size(), 4u + 1u + 4u + 3u)
        << "four walls, the floor, four wall corners, obstacle, cabinet and shelf";

    room.layers.disable(room.obstacle_layer);
    // Without this the second pass could add to the first twelve and hide the missing obstacle.
    drawn.clear();
    views::collect_drawn_primitives(adapter, views::view_3d_category_mask, drawn);
    EXPECT_EQ(drawn.size(), 11u) << "the obstacle's layer is off";
    room.space->remove_object(&box);
}

// Searches the exported text for exact coordinates. W1 ends at (40000, 0) and its corner reaches
// 1000 further out on both axes, giving x 41000 and z -1000. W3 ends at (0, 30000), which gives x
// -1000 and z 31000. Corners left in a wall's own frame would not produce both.
TEST(ViewDesignScene, ThePovSceneHoldsTheWallCornersInWorldCoordinates)
{
    design_room room;
    scene::design_view_scene adapter(room.space.get(), &room.layers);
    std::ostringstream pov;
    const camera cam(vector3<double>(20000, 60000, -40000), vector3<double>(0, -1, 1), vector3<double>(0, 1, 0));
    views::write_pov_scene(adapter, cam, perspective_projector(), pov);
    // The mitre point outside the end of W1 (0, 0)-(40000, 0), at the wall's top.
    EXPECT_NE(pov.str().find("<41000, 25000, -1000>"), std::string::npos);
    EXPECT_NE(pov.str().find("<-1000, 25000, 31000>"), std::string::npos) << "and outside the end of W3";
}

TEST(RenderDesignScene, WrappersOfObjectsThatLeftTheDesignAreDropped)
{
    design_room room;
    scene::design_render_scene adapter(room.space.get(), &room.layers);
    std::vector<::scene_object*> all;
    adapter.get_walls(all);
    adapter.get_objects(all);
    // Four walls, the obstacle, the cabinet and the shelf.
    EXPECT_EQ(adapter.wrapper_count(), 7u);

    // Deleting the cabinet takes its nested shelf with it, so two wrappers lose their objects. The
    // room's pointers to both are cleared, as they would dangle.
    room.cabinet->mark_for_delete(true);
    room.space->delete_marked_objects();
    room.cabinet = nullptr;
    room.shelf = nullptr;
    all.clear();
    adapter.get_walls(all);
    // Checked after the walls alone were listed: the two stale wrappers must be gone by then,
    // without waiting for get_objects.
    EXPECT_EQ(adapter.wrapper_count(), 5u);
    adapter.get_objects(all);
    // Both calls add to the same list: four walls, then the obstacle as the one object left.
    EXPECT_EQ(all.size(), 5u);
}

} // namespace Main_scene_scene_adapter_test
