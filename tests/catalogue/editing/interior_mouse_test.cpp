// The standard placing tool against a recording host: the reference under the
// mouse and its trace, the adding click with its undo step, repeat, the right
// button, the layer filter, two-step placing, the corner module's second leg,
// refusals, a room without walls, a perspective view, and the collection's
// own tool behind the product buttons.
#include "../frames/frame_fakes.h"
#include "editing_support.h"
#include "../model/model_stubs.h"

#include "catalogue/base/placing_rotation.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "graphics/projection.h"
#include "modelbase/translation_repository.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "../room_walls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qrvtest {
namespace catalogue_editing_interior_mouse_test {

using frametest::box_part;

// A module that carries shelves.
class test_module : public zel::sized_object
{
public:
    explicit test_module(const std::string& id) : zel::sized_object(nullptr) { set_exact_id(id); }
    object* do_clone() const override { return new test_module(*this); }
    std::string class_id() const override { return "test_module"; }
};

// A bookshelf module that turns the parts placed in it to the viewer.
class facing_module : public zel::quorvane_object
{
public:
    facing_module() : zel::quorvane_object(nullptr) { set_exact_id("bookshelf1"); }
    object* do_clone() const override { return new facing_module(*this); }
    std::string class_id() const override { return "facing_module"; }
    bool turns_placed_objects_to_viewer() const override { return true; }
};

// A plain part that is no reference for shelves.
class test_part : public zel::sized_object
{
public:
    explicit test_part(const std::string& id) : zel::sized_object(nullptr) { set_exact_id(id); }
    object* do_clone() const override { return new test_part(*this); }
    std::string class_id() const override { return "test_part"; }
};

// A shelf: it goes into a module (and a corner module), as wide and deep as
// the module, on the module's raster of 300 mm above the point asked.
class test_shelf : public zel::sized_object
{
public:
    test_shelf() : zel::sized_object(nullptr)
    {
        set_exact_id("new_shelf");
        set_size(vector3<int>(1000, 200, 1000));
    }
    object* do_clone() const override { return new test_shelf(*this); }
    std::string class_id() const override { return "test_shelf"; }
    bool is_valid_placement_reference(object* reference) override
    {
        return dynamic_cast<test_module*>(reference) || dynamic_cast<zel::corner_module*>(reference) ||
               dynamic_cast<facing_module*>(reference);
    }
    bool adapt_placing_position(zel::sized_object* placed, vector3<int>& position, object* reference) override
    {
        if (dynamic_cast<test_module*>(reference)) {
            position.x = 0;
            position.z = 0;
            position.y = (position.y / 3000 + 1) * 3000;
        }
        if (refuses && !reason.empty() && placed) {
            placed->set_error_msg_id(reason);
        }
        return !refuses;
    }
    bool adapt_placing_size(zel::sized_object*, vector3<int>& size, object* reference) override
    {
        if (auto* m = dynamic_cast<test_module*>(reference)) {
            size = vector3<int>(m->get_width(), 200, m->get_depth());
        } else {
            size = vector3<int>(1000, 200, 1000);
        }
        return true;
    }

    bool refuses = false;
    // The message key the refusal leaves on the place box; none when empty.
    std::string reason;
};

// A corner module of no line.
class test_corner : public model_stubs::corner_module_stub
{
public:
    test_corner() : model_stubs::corner_module_stub(nullptr) { set_exact_id("corner1"); }
    object* do_clone() const override { return new test_corner(*this); }
    std::string class_id() const override { return "test_corner"; }
};

// The host of the main view that also counts its undo steps.
class recording_host : public frametest::frame_host
{
public:
    void push_undo() override { ++undo_steps; }
    zel::object* pick_object(int, int, camera*, projector*) override { return under_mouse; }
    int undo_steps = 0;
    zel::object* under_mouse = nullptr;

    // The last text of status panel 1.
    std::string panel1() const
    {
        for (auto it = status_texts.rbegin(); it != status_texts.rend(); ++it) {
            if (it->first == 1) {
                return it->second;
            }
        }
        return "(none)";
    }
};

using editing_support::place_boxes_in;

// The last top-level object of the class added to the design; null when none.
zel::object* last_added(const zel::object_space& space, const std::string& class_id)
{
    zel::object* found = nullptr;
    for (zel::object* o : space.get_toplevel_objects()) {
        if (o->class_id() == class_id) {
            found = o;
        }
    }
    return found;
}

struct standard_placing : ::testing::Test
{
    standard_placing()
    {
        catalogue_rooms::add_room_walls(*space);
        view_projector.set_viewport(0, 0, 800, 600);
        host.space = space.get();
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        host.registry = &registry;
        registry.register_layer("LAYER_0", nullptr, true, false);
        registry.register_layer("LAYER_1", nullptr, true, false);
        collection.host = &host;
        module = new test_module("module1");
        module->set_size(vector3<int>(12000, 20000, 6000));
        module->set_position(vector3<int>(10000, 0, 0));
        space->add_object(module);
        shelf = new test_part("shelf1");
        shelf->set_size(vector3<int>(12000, 200, 6000));
        shelf->set_position(vector3<int>(0, 8000, 0));
        module->add_child_object(shelf);
    }

    // The view point over a world point.
    std::pair<int, int> pixel(const vector3<double>& world) const
    {
        return editing_support::pixel_of(world, *host.view_camera, *host.view_projector);
    }
    void move_to(mouse_std_add& tool, const vector3<double>& world)
    {
        const auto [x, y] = pixel(world);
        tool.mouse_move(nullptr, 0, x, y);
    }
    void click(mouse_std_add& tool, mouse_button button = mb_left)
    {
        tool.mouse_down(nullptr, button, 0, 0, 0);
        if (button == mb_left) {
            tool.click(nullptr, button, 0, 0, 0);
        }
    }
    // Hands the tool a new shelf and installs it.
    test_shelf* arm(mouse_std_add& tool, bool repeat = true, bool one_click = true)
    {
        auto* product = new test_shelf;
        tool.set_object_to_add(product, repeat, one_click);
        host.set_mouse_handler(&tool);
        return product;
    }

    // In front of the module, over the shelf inside it.
    const vector3<double> over_shelf{16000, 8100, 6000};

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    // The front view: 25 units of the design to a pixel, the room's wall W1 at the back.
    camera view_camera{vector3<double>(20000, 10000, 60000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 100000};
    zel::layers registry;
    recording_host host;
    frametest::fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    test_module* module = nullptr;
    test_part* shelf = nullptr;
};

TEST_F(standard_placing, AShelfOverAModuleFindsTheModuleAndAClickAddsItWithOneUndoStep)
{
    mouse_std_add tool;
    arm(tool);
    EXPECT_EQ(place_boxes_in(*space), 1);
    move_to(tool, over_shelf);
    // The part under the mouse by its name (a test part's is its class), never the ids of the chain.
    EXPECT_EQ(host.panel1(), "test_part");
    zel::placebox* box = tool.get_place_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_reference(), module);
    EXPECT_EQ(box->get_error_state(), 0);
    EXPECT_EQ(box->get_position(), vector3<int>(0, 9000, 0)) << "on the module's raster above the mouse";
    EXPECT_EQ(box->get_size(), vector3<int>(12000, 200, 6000)) << "the size the shelf chose for the module";

    zel::sized_object* first_ghost = tool.get_ghost();
    click(tool);
    ASSERT_EQ(module->get_child_objects().size(), 2U);
    zel::object* added = module->get_child_objects().back();
    EXPECT_EQ(added, first_ghost);
    EXPECT_EQ(added->get_position(), vector3<int>(0, 9000, 0));
    EXPECT_EQ(host.undo_steps, 1);

    // Repeat: a new copy follows the mouse in the same box.
    ASSERT_NE(tool.get_ghost(), nullptr);
    EXPECT_NE(tool.get_ghost(), first_ghost);
    EXPECT_EQ(box->get_master(), tool.get_ghost());
    EXPECT_EQ(tool.get_state(), 0);
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &tool);
}

TEST_F(standard_placing, WithoutRepeatTheToolEndsAfterTheFirstShelf)
{
    mouse_std_add tool;
    arm(tool, false);
    move_to(tool, over_shelf);
    click(tool);
    EXPECT_EQ(module->get_child_objects().size(), 2U);
    EXPECT_EQ(host.undo_steps, 1);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(tool.get_state(), 2);
    EXPECT_EQ(place_boxes_in(*space), 0);
}

// The end notice of a placing comes once: when the tool is handed a new
// object (the placing it ran for is over), and when it ends (the shelf
// placed without repeat, the right button); with repeat it stays quiet
// while copies are placed.
TEST_F(standard_placing, TheToolTellsTheEndOfItsPlacingOnceWhenItEndsOrTakesANewObject)
{
    mouse_std_add tool;
    std::vector<std::string> told;
    arm(tool, true);
    tool.tell_end_to([&] { told.push_back("first"); });
    move_to(tool, over_shelf);
    click(tool);
    EXPECT_EQ(module->get_child_objects().size(), 2U);
    EXPECT_TRUE(told.empty()) << "placing copies goes on";

    arm(tool, false);
    EXPECT_EQ(told, std::vector<std::string>{"first"}) << "a new object ends the placing before";
    tool.tell_end_to([&] { told.push_back("second"); });
    // Higher up in the module, clear of the shelf just placed.
    move_to(tool, {16000, 14100, 6000});
    click(tool);
    EXPECT_EQ(module->get_child_objects().size(), 3U);
    EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr) << "the tool ended after its one shelf";
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));

    arm(tool, true);
    tool.tell_end_to([&] { told.push_back("third"); });
    move_to(tool, over_shelf);
    click(tool, mb_right);
    arm(tool, true);
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second", "third"})) << "told once";
}

TEST_F(standard_placing, TheRightButtonEndsTheToolAndLeavesNoBox)
{
    mouse_std_add tool;
    arm(tool);
    move_to(tool, over_shelf);
    click(tool, mb_right);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(host.dispatch.get_mouse_handler(), nullptr);
    EXPECT_EQ(tool.get_state(), 2);
    EXPECT_EQ(tool.get_place_box(), nullptr);
    EXPECT_EQ(tool.get_ghost(), nullptr);
    EXPECT_EQ(place_boxes_in(*space), 0);
    // A click after the end adds nothing.
    tool.click(nullptr, mb_left, 0, 0, 0);
    EXPECT_EQ(module->get_child_objects().size(), 1U);
    EXPECT_EQ(host.undo_steps, 0);
}

TEST_F(standard_placing, ASwitchedOffLayerGivesNoReferenceWhileTheFilterIsOn)
{
    module->set_layer_index(1);
    shelf->set_layer_index(1);
    registry.disable(1);
    mouse_std_add tool;
    arm(tool);
    move_to(tool, over_shelf);
    EXPECT_EQ(tool.get_reference(), nullptr);
    EXPECT_EQ(host.panel1(), "") << "no candidate under the mouse";
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 1);
    click(tool);
    EXPECT_EQ(module->get_child_objects().size(), 1U);
    EXPECT_EQ(host.undo_steps, 0);

    tool.set_layer_filter(false);
    move_to(tool, over_shelf);
    EXPECT_EQ(tool.get_reference(), module);
}

TEST_F(standard_placing, TwoStepPlacingNeverAddsOnTheFirstClick)
{
    mouse_std_add tool;
    arm(tool, true, false);
    // First over empty space (the box in error), then over the module.
    move_to(tool, vector3<double>(28000, 16000, 6000));
    ASSERT_EQ(tool.get_place_box()->get_error_state(), 1);
    click(tool);
    EXPECT_EQ(tool.get_state(), 1) << "the first click fixes the position, whatever the error state";
    EXPECT_EQ(host.undo_steps, 0);
    click(tool);
    EXPECT_EQ(host.undo_steps, 0) << "a refused box adds nothing at the second click";
    EXPECT_EQ(tool.get_state(), 0);

    move_to(tool, over_shelf);
    ASSERT_EQ(tool.get_place_box()->get_error_state(), 0);
    click(tool);
    EXPECT_EQ(tool.get_state(), 1);
    EXPECT_EQ(module->get_child_objects().size(), 1U);
    move_to(tool, over_shelf);
    click(tool);
    EXPECT_EQ(module->get_child_objects().size(), 2U);
    EXPECT_EQ(host.undo_steps, 1);
    EXPECT_EQ(tool.get_state(), 0);
}

TEST_F(standard_placing, ARefusalOrAConflictShowsTheBoxInErrorAndTheClickAddsNothing)
{
    struct refusal
    {
        const char* what;
        bool refuses;
        bool blocked;
        const char* reason = "";
    };
    for (const refusal& r : {refusal{"the shelf refuses", true, false}, refusal{"a part is in the way", false, true},
                             refusal{"the shelf refuses with its reason where a part is in the way", true, true,
                                     "ERR_SLIDING_DOORS_WHATEVER_WIDTH"}}) {
        SCOPED_TRACE(r.what);
        test_part* blocker = nullptr;
        if (r.blocked) {
            blocker = new test_part("blocker");
            blocker->set_size(vector3<int>(1000, 1000, 1000));
            blocker->set_position(vector3<int>(1000, 8800, 1000));
            module->add_child_object(blocker);
        }
        mouse_std_add tool;
        test_shelf* product = arm(tool);
        static_cast<test_shelf*>(tool.get_ghost())->refuses = r.refuses;
        static_cast<test_shelf*>(tool.get_ghost())->reason = r.reason;
        (void)product;
        move_to(tool, over_shelf);
        EXPECT_EQ(tool.get_reference(), module);
        EXPECT_EQ(tool.get_place_box()->get_error_state(), 1);
        if (*r.reason) {
            // The product's own reason, not the part met at the mouse.
            EXPECT_EQ(tool.get_refusal(), catalogue_translations.get_string(r.reason));
        }
        const std::size_t before = module->get_child_objects().size();
        click(tool);
        EXPECT_EQ(module->get_child_objects().size(), before);
        EXPECT_EQ(host.undo_steps, 0);
        EXPECT_EQ(tool.get_state(), 0) << "the tool stays";
        if (blocker) {
            module->delete_child(blocker);
        }
    }
}

TEST_F(standard_placing, OverACornerModulesSecondLegTheShelfTurnsByAQuarter)
{
    // Looking down on a corner module whose legs are 600 mm deep.
    camera plan{vector3<double>(10000, 50000, 10000), vector3<double>(0, -1, 0), vector3<double>(0, 0, -1)};
    host.view_camera = &plan;
    auto* corner = new test_corner;
    corner->set_size(vector3<int>(16000, 20000, 16000));
    corner->set_left_depth(6000);
    corner->set_right_depth(6000);
    corner->set_position(vector3<int>(2000, 0, 2000));
    space->add_object(corner);
    mouse_std_add tool;
    arm(tool);
    struct spot
    {
        const char* leg;
        vector3<double> world;
        double rotation;
    };
    for (const spot& s : {spot{"second leg", {4000, 20000, 15000}, 90.0}, spot{"first leg", {15000, 20000, 4000}, 0.0},
                          spot{"second leg again", {3000, 20000, 12000}, 90.0}}) {
        SCOPED_TRACE(s.leg);
        move_to(tool, s.world);
        EXPECT_EQ(tool.get_reference(), corner);
        EXPECT_EQ(tool.get_place_box()->get_rotation(), s.rotation);
        EXPECT_EQ(tool.get_ghost()->get_rotation(), s.rotation);
    }
}

TEST_F(standard_placing, ABookshelfTurnsTheShelfToTheViewerExceptInAViewStraightDown)
{
    auto* bookshelf = new facing_module;
    bookshelf->set_size(vector3<int>(6000, 6000, 6000));
    bookshelf->set_position(vector3<int>(24000, 0, 2000));
    bookshelf->set_rotation(30.0);
    space->add_object(bookshelf);
    // Looking along -x from the right.
    camera side{vector3<double>(80000, 3000, 5000), vector3<double>(-1, 0, 0), vector3<double>(0, 1, 0)};
    host.view_camera = &side;
    mouse_std_add tool;
    arm(tool);
    move_to(tool, vector3<double>(28000, 3000, 5000));
    ASSERT_EQ(tool.get_reference(), bookshelf);
    const std::optional<int> facing = zel::rotation_towards_viewer(bookshelf, vector3<double>(-1, 0, 0));
    ASSERT_TRUE(facing);
    EXPECT_NE(*facing, 0);
    EXPECT_EQ(tool.get_place_box()->get_rotation(), *facing);
    EXPECT_EQ(tool.get_ghost()->get_rotation(), *facing);

    camera plan{vector3<double>(27000, 50000, 5000), vector3<double>(0, -1, 0), vector3<double>(0, 0, -1)};
    host.view_camera = &plan;
    move_to(tool, vector3<double>(27000, 6000, 5000));
    ASSERT_EQ(tool.get_reference(), bookshelf);
    EXPECT_EQ(tool.get_place_box()->get_rotation(), 0.0);
}

TEST_F(standard_placing, ARoomWithoutWallsStartsTheBoxAtTheOrigin)
{
    auto bare = std::make_unique<zel::object_space>(nullptr);
    host.space = bare.get();
    mouse_std_add tool;
    arm(tool);
    ASSERT_NE(tool.get_place_box(), nullptr);
    EXPECT_EQ(tool.get_place_box()->get_position(), vector3<int>(0, 0, 0));
    move_to(tool, vector3<double>(16000, 8100, 0));
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 1) << "nothing to carry the shelf";
    click(tool);
    EXPECT_EQ(host.undo_steps, 0);
    click(tool, mb_right);
    EXPECT_EQ(place_boxes_in(*bare), 0);
}

TEST_F(standard_placing, ADesignClosedUnderTheToolLeavesItPlacingInTheNextOne)
{
    mouse_std_add tool;
    arm(tool);
    move_to(tool, over_shelf);
    ASSERT_EQ(tool.get_reference(), module);
    // The design is closed and another one opened while the tool is installed.
    space.reset();
    module = nullptr;
    shelf = nullptr;
    auto next = std::make_unique<zel::object_space>(nullptr);
    host.space = next.get();
    click(tool);
    EXPECT_EQ(host.undo_steps, 0) << "the reference of the closed design is gone";
    auto* other = new test_module("module7");
    other->set_size(vector3<int>(12000, 20000, 6000));
    other->set_position(vector3<int>(10000, 0, 0));
    next->add_object(other);
    move_to(tool, over_shelf);
    EXPECT_EQ(tool.get_reference(), other);
    EXPECT_EQ(place_boxes_in(*next), 1);
    click(tool);
    EXPECT_EQ(other->get_child_objects().size(), 1U);
    EXPECT_EQ(host.undo_steps, 1);
    click(tool, mb_right);
    EXPECT_EQ(place_boxes_in(*next), 0);
}

TEST_F(standard_placing, InAPerspectiveViewTheRayAndTheBoxStayFinite)
{
    camera eye{vector3<double>(16000, 10000, 60000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    perspective_projector lens{60, 800.0 / 600.0, 10, 200000};
    lens.set_viewport(0, 0, 800, 600);
    host.view_camera = &eye;
    host.view_projector = &lens;
    const ray r = zel::calc_ray(400, 300, lens, eye);
    for (const double c : {r.get_origin().x, r.get_origin().y, r.get_origin().z, r.get_direction().x,
                           r.get_direction().y, r.get_direction().z}) {
        EXPECT_TRUE(std::isfinite(c));
    }
    mouse_std_add tool;
    arm(tool);
    move_to(tool, over_shelf);
    EXPECT_EQ(tool.get_reference(), module) << "the ray through the pixel meets the module";
    EXPECT_EQ(tool.get_place_box()->get_position(), vector3<int>(0, 9000, 0));
}

TEST_F(standard_placing, AWallUnderTheMouseTakesAFreeObjectOntoItsFace)
{
    zel::wall* w1 = space->get_wall("W1");
    ASSERT_NE(w1, nullptr);
    vector3<double> hit;
    ASSERT_TRUE(zel::ray_wall_intersection(ray({5000, 1000, 20000}, {0, 0, -1}), *w1, hit));
    EXPECT_NEAR(hit.x, 5000, 1e-6);
    EXPECT_NEAR(hit.y, 1000, 1e-6);
    EXPECT_NEAR(hit.z, 0, 1e-6) << "the wall's face at the room side";
    EXPECT_FALSE(zel::ray_wall_intersection(ray({5000, 1000, 20000}, {0, 0, 1}), *w1, hit));
}

TEST_F(standard_placing, AFreeObjectGoesOntoTheSurfaceUnderTheMouse)
{
    struct surface
    {
        const char* what;
        zel::object* picked;
        vector3<double> world;
        vector3<int> expected;
    };
    for (const surface& s : {surface{"the module's front", module, {16000, 8100, 6000}, {16000, 8100, 6000}},
                             surface{"the wall's face", space->get_wall("W1"), {30000, 4000, 0}, {30000, 4000, 0}},
                             surface{"nothing", nullptr, {30000, 4000, 0}, {30000, 4000, 0}}}) {
        SCOPED_TRACE(s.what);
        host.under_mouse = s.picked;
        mouse_std_add tool;
        auto* product = new box_part("cabinet");
        product->set_size(vector3<int>(4000, 7000, 5000));
        tool.set_object_to_add(product, false, true);
        host.set_mouse_handler(&tool);
        // The box stands in the plane of the wall's face before the first move.
        move_to(tool, s.world);
        EXPECT_EQ(tool.get_reference(), nullptr);
        EXPECT_EQ(tool.get_place_box()->get_error_state(), 0) << "a free object needs no reference";
        EXPECT_EQ(tool.get_place_box()->get_position(), s.expected);
        click(tool);
        zel::object* added = last_added(*space, "box_part");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->get_parent(), nullptr);
        EXPECT_EQ(added->get_position(), s.expected);
        delete space->remove_object(added);
    }
    EXPECT_EQ(host.undo_steps, 3);
}

TEST_F(standard_placing, WithoutAttachingTheShelfGoesIntoTheRoomAtItsWorldPlace)
{
    module->set_rotation(90.0);
    mouse_std_add tool;
    arm(tool);
    tool.set_attach_as_child(false);
    // The module turned to face +x: its front lies at world x = 10000 + 6000.
    camera side{vector3<double>(60000, 10000, -6000), vector3<double>(-1, 0, 0), vector3<double>(0, 1, 0)};
    host.view_camera = &side;
    move_to(tool, vector3<double>(16000, 8100, -6000));
    ASSERT_EQ(tool.get_reference(), module);
    ASSERT_EQ(tool.get_place_box()->get_error_state(), 0);
    click(tool);
    EXPECT_EQ(module->get_child_objects().size(), 1U) << "not a child of the module";
    zel::object* added = last_added(*space, "test_shelf");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->get_parent(), nullptr);
    EXPECT_EQ(added->get_position(), module->local_to_world(vector3<int>(0, 9000, 0)));
    EXPECT_EQ(added->get_rotation(), 90.0);
    EXPECT_EQ(host.undo_steps, 1);
}

// The plug-in's own collection offers its standard tool to the product
// buttons: the button's helper installs that tool with the product.
TEST(collection_standard_placing, TheProductButtonsPlaceWithTheCollectionsStandardTool)
{
    object_placing_tool* offered = nullptr;
    {
        // The collection view of the plug-in itself (no test collection installed).
        offered = current_frame_collection().get_std_add_tool();
    }
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered, &collection_std_add_tool());
    EXPECT_EQ(offered->get_mouse_handler(), static_cast<mouse_handler*>(&collection_std_add_tool()));

    recording_host host;
    zel::object_space space(nullptr);
    host.space = &space;
    frametest::fake_frame_collection collection;
    collection.host = &host;
    struct forwarding : frametest::fake_frame_collection
    {
        object_placing_tool* get_std_add_tool() override { return &collection_std_add_tool(); }
    } forwarded;
    forwarded.host = &host;
    scoped_frame_collection installed{forwarded};
    start_standard_placement(new test_shelf, nullptr, nullptr);
    mouse_std_add& tool = collection_std_add_tool();
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &tool);
    EXPECT_TRUE(tool.get_repeat());
    EXPECT_TRUE(tool.get_one_click());
    EXPECT_TRUE(tool.get_layer_filter());
    EXPECT_TRUE(tool.get_conflict_search_flag());
    EXPECT_TRUE(tool.get_attach_as_child());
    ASSERT_NE(tool.get_ghost(), nullptr);
    EXPECT_EQ(tool.get_ghost()->class_id(), "test_shelf");
    host.neutral_mode();
    release_collection_std_add_tool();
}

} // namespace catalogue_editing_interior_mouse_test
} // namespace qrvtest
