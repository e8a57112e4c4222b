// The standard drag of interior parts against a recording host: which parts
// hand out which handler, a part dragged into the next module, a click that
// moves nothing, refusals (empty space, a hidden layer, a part in the way),
// the nearest accepting ancestor, a design closed under the drag, a part that
// answers nothing after its drop, and the corner sub-shelf that moves its
// corner part.
#include "../frames/frame_fakes.h"
#include "editing_support.h"
#include "../model/model_stubs.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/editing/interior_drag.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "../room_walls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace qrvtest {
namespace catalogue_editing_interior_drag_test {

// A part of an interior.
class drag_part : public zel::interior_object
{
public:
    explicit drag_part(const std::string& id) : zel::interior_object(nullptr) { set_exact_id(id); }
    object* do_clone() const override { return new drag_part(*this); }
    std::string class_id() const override { return "drag_part"; }
    int uses_hanging_add_handler() const override { return hanging ? 1 : 0; }
    object* place(const vector3<int>& position, const vector3<int>& size) override
    {
        object* standing = zel::interior_object::place(position, size);
        return answers_nothing ? nullptr : standing;
    }
    bool hanging = false;
    bool answers_nothing = false;
};

// A module: it takes drag parts, unless told to refuse.
class carrier : public zel::sized_object
{
public:
    explicit carrier(const std::string& id) : zel::sized_object(nullptr) { set_exact_id(id); }
    object* do_clone() const override { return new carrier(*this); }
    std::string class_id() const override { return "carrier"; }
    bool accept_object(object* o) override { return !refuses && dynamic_cast<drag_part*>(o); }
    bool refuses = false;
};

using editing_support::place_boxes_in;

struct interior_drag : ::testing::Test
{
    interior_drag()
    {
        catalogue_rooms::add_room_walls(*space);
        view_projector.set_viewport(0, 0, 800, 600);
        host.space = space.get();
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        host.registry = &registry;
        registry.register_layer("LAYER_0", nullptr, true, false);
        registry.register_layer("LAYER_1", nullptr, true, false);
        interior_std_drag::set_host(&host);
        left = add_module("module1", 10000);
        right = add_module("module2", 22000);
        shelf = new drag_part("shelf1");
        shelf->set_size(vector3<int>(10000, 200, 5000));
        shelf->set_position(vector3<int>(0, 8000, 0));
        left->add_child_object(shelf);
    }
    ~interior_drag() override { interior_std_drag::set_host(nullptr); }

    carrier* add_module(const char* id, int x)
    {
        auto* m = new carrier(id);
        m->set_size(vector3<int>(10000, 20000, 6000));
        m->set_position(vector3<int>(x, 0, 0));
        space->add_object(m);
        return m;
    }
    std::pair<int, int> pixel(const vector3<double>& world) const
    {
        return editing_support::pixel_of(world, view_camera, view_projector);
    }
    void drag_over(drag_handler& d, const vector3<double>& world)
    {
        const auto [x, y] = pixel(world);
        d.drag_to(x, y);
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    // The front view: 25 units of the design to a pixel.
    camera view_camera{vector3<double>(20000, 10000, 60000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 100000};
    zel::layers registry;
    frametest::frame_host host;
    carrier* left = nullptr;
    carrier* right = nullptr;
    drag_part* shelf = nullptr;
};

TEST_F(interior_drag, WhichPartsHandOutWhichHandler)
{
    const vector3<double> front(0, 0, -1);
    const vector3<double> down(0, -1, 0);
    drag_part plain("plain");
    drag_part hanging("hanging");
    hanging.hanging = true;
    drag_part pinned("pinned");
    pinned.set_flag(zel::FLAG_NO_DRAG);
    zel::corner_sub_shelf_short sub_shelf(nullptr);
    struct row
    {
        const char* what;
        zel::object* part;
        vector3<double> direction;
        drag_handler* expected;
    };
    for (const row& r : {row{"a part in a front view", &plain, front, get_interior_std_drag()},
                         row{"a part in a slanting view", &plain, {0.3, -0.9, -0.3}, get_interior_std_drag()},
                         row{"a part in the plan view", &plain, down, nullptr},
                         row{"a part carrying the no-drag flag", &pinned, front, nullptr},
                         row{"a part hung under a shelf", &hanging, front, get_interior_width_pos_drag()},
                         row{"a corner sub-shelf, also in the plan view", &sub_shelf, down, get_corner_sub_shelf_drag()}}) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.part->get_drag_handler(r.direction), r.expected);
    }
    EXPECT_NE(get_interior_std_drag(), nullptr);
    EXPECT_NE(get_corner_sub_shelf_drag(), nullptr);
    EXPECT_NE(get_interior_std_drag(), get_corner_sub_shelf_drag());
}

TEST_F(interior_drag, AShelfDraggedIntoTheNextModuleGoesThereOnRelease)
{
    drag_handler& d = *get_interior_std_drag();
    d.begin(shelf, 0, 0);
    ASSERT_EQ(place_boxes_in(*space), 1);
    drag_over(d, vector3<double>(26000, 12000, 6000));
    auto& std_drag = static_cast<interior_std_drag&>(d);
    zel::placebox* box = std_drag.get_place_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_reference(), right);
    EXPECT_EQ(box->get_error_state(), 0);
    EXPECT_EQ(shelf->get_parent(), left) << "nothing moves before the release";
    EXPECT_GE(host.refreshes, 1);
    const vector3<int> target = box->get_position();
    d.end();
    EXPECT_EQ(shelf->get_parent(), right);
    EXPECT_EQ(shelf->get_position(), target);
    EXPECT_EQ(shelf->get_position().y, 12000);
    EXPECT_EQ(place_boxes_in(*space), 0);
    EXPECT_EQ(std_drag.get_place_box(), nullptr);
}

TEST_F(interior_drag, AClickOnAPartLeavesItWhereItWas)
{
    drag_handler& d = *get_interior_std_drag();
    d.begin(shelf, 0, 0);
    d.end();
    EXPECT_EQ(shelf->get_parent(), left);
    EXPECT_EQ(shelf->get_position(), vector3<int>(0, 8000, 0));
    EXPECT_EQ(space->get_toplevel_objects().size(), 2U) << "the part did not become a free object";
    EXPECT_EQ(place_boxes_in(*space), 0);
}

TEST_F(interior_drag, ARefusedPlaceShowsTheBoxInErrorAndTheReleaseChangesNothing)
{
    struct refusal
    {
        const char* what;
        vector3<double> over;
    };
    auto* blocker = new drag_part("blocker");
    blocker->set_size(vector3<int>(10000, 2000, 5000));
    blocker->set_position(vector3<int>(0, 11000, 0));
    right->add_child_object(blocker);
    for (const refusal& r : {refusal{"empty space", {36000, 12000, 6000}},
                             refusal{"a part of the next module in the way", {26000, 12000, 6000}}}) {
        SCOPED_TRACE(r.what);
        auto& d = static_cast<interior_std_drag&>(*get_interior_std_drag());
        d.begin(shelf, 0, 0);
        drag_over(d, r.over);
        EXPECT_EQ(d.get_place_box()->get_error_state(), 1);
        d.end();
        EXPECT_EQ(shelf->get_parent(), left);
        EXPECT_EQ(shelf->get_position(), vector3<int>(0, 8000, 0));
    }
}

TEST_F(interior_drag, EachMoveStartsWithoutTheErrorOfTheMoveBefore)
{
    auto& d = static_cast<interior_std_drag&>(*get_interior_std_drag());
    d.begin(shelf, 0, 0);
    drag_over(d, vector3<double>(36000, 12000, 6000));
    ASSERT_EQ(d.get_place_box()->get_error_state(), 1);
    drag_over(d, vector3<double>(26000, 12000, 6000));
    EXPECT_EQ(d.get_place_box()->get_error_state(), 0);
    EXPECT_EQ(d.get_place_box()->get_reference(), right);
    d.end();
    EXPECT_EQ(shelf->get_parent(), right);
}

TEST_F(interior_drag, AModuleOnASwitchedOffLayerIsNeverTheReference)
{
    right->set_layer_index(1);
    registry.disable(1);
    auto& d = static_cast<interior_std_drag&>(*get_interior_std_drag());
    d.begin(shelf, 0, 0);
    drag_over(d, vector3<double>(26000, 12000, 6000));
    EXPECT_EQ(d.get_place_box()->get_reference(), nullptr);
    EXPECT_EQ(d.get_place_box()->get_error_state(), 1);
    d.end();
    EXPECT_EQ(shelf->get_parent(), left);
}

TEST_F(interior_drag, TheNearestAncestorThatTakesThePartIsTheReference)
{
    // A box in the next module that takes no parts, in front of the module's own box.
    auto* inner = new carrier("inner");
    inner->refuses = true;
    inner->set_size(vector3<int>(4000, 4000, 6000));
    inner->set_position(vector3<int>(2000, 10000, 0));
    right->add_child_object(inner);
    EXPECT_EQ(find_drag_reference(pixel({26000, 12000, 6000}).first, pixel({26000, 12000, 6000}).second, shelf, host),
              right);
    inner->refuses = false;
    EXPECT_EQ(find_drag_reference(pixel({26000, 12000, 6000}).first, pixel({26000, 12000, 6000}).second, shelf, host),
              inner);
}

TEST_F(interior_drag, ADesignClosedUnderTheDragEndsItWithoutTouchingTheDesign)
{
    auto& d = static_cast<interior_std_drag&>(*get_interior_std_drag());
    d.begin(shelf, 0, 0);
    drag_over(d, vector3<double>(26000, 12000, 6000));
    space.reset();
    host.space = nullptr;
    drag_over(d, vector3<double>(27000, 12000, 6000));
    d.end();
    EXPECT_EQ(d.get_place_box(), nullptr);
    EXPECT_EQ(d.get_object(), nullptr);
}

TEST_F(interior_drag, APartThatAnswersNothingAfterItsDropEndsTheDrag)
{
    shelf->answers_nothing = true;
    auto& d = static_cast<interior_std_drag&>(*get_interior_std_drag());
    d.begin(shelf, 0, 0);
    drag_over(d, vector3<double>(26000, 12000, 6000));
    d.end();
    EXPECT_EQ(shelf->get_parent(), right);
    EXPECT_EQ(place_boxes_in(*space), 0);
}

TEST_F(interior_drag, ACornerSubShelfMovesTheCornerPartThatHoldsIt)
{
    auto* holder = new drag_part("corner_part");
    holder->set_size(vector3<int>(10000, 200, 5000));
    holder->set_position(vector3<int>(0, 4000, 0));
    left->add_child_object(holder);
    auto* sub = new zel::corner_sub_shelf_short(nullptr);
    sub->set_size(vector3<int>(5000, 200, 5000));
    holder->add_child_object(sub);
    auto& d = static_cast<interior_std_drag&>(*get_corner_sub_shelf_drag());
    d.begin(sub, 0, 0);
    EXPECT_EQ(d.get_object(), holder);
    drag_over(d, vector3<double>(26000, 12000, 6000));
    d.end();
    EXPECT_EQ(holder->get_parent(), right);
    EXPECT_EQ(sub->get_parent(), holder);
}

// Two walled modules side by side; the left one holds two internal sides.
struct internal_side_drag : interior_drag
{
    // A walled module that keeps the height it is given.
    struct walled : model_stubs::walled_module_stub<zel::walled_module>
    {
        using walled_module_stub::walled_module_stub;
        int adapt_to_parent_interior(const vector3<int>& size) override { return size.y; }
    };

    internal_side_drag()
    {
        first = add_walled("walled1", 10000);
        second = add_walled("walled2", 22000);
        near_side = add_side(first, 3000);
        far_side = add_side(first, 6000);
    }
    walled* add_walled(const char* id, int x)
    {
        auto* m = new walled(nullptr);
        m->set_id(id);
        m->set_size(vector3<int>(10000, 20000, 6000));
        m->set_position(vector3<int>(x, 0, 30000));
        space->add_object(m);
        return m;
    }
    zel::module_internal_side* add_side(walled* m, int x)
    {
        auto* s = new zel::module_internal_side(nullptr);
        s->set_size(vector3<int>(190, 20000, 6000));
        m->add_child_object(s);
        s->set_position(vector3<int>(x, 0, 0));
        return s;
    }
    // The front of the walled modules.
    vector3<double> at(int x) const { return vector3<double>(x, 10000, 36000); }

    walled* first = nullptr;
    walled* second = nullptr;
    zel::module_internal_side* near_side = nullptr;
    zel::module_internal_side* far_side = nullptr;
};

TEST_F(internal_side_drag, AnInternalSideMovesWithinItsModuleButNeverOntoOrPastAnother)
{
    ASSERT_EQ(near_side->get_drag_handler(vector3<double>(0, 0, -1)), get_module_internal_side_drag());
    ASSERT_EQ(near_side->get_position().x, 3000);
    struct move
    {
        const char* what;
        int world_x;
        bool refused;
    };
    for (const move& m : {move{"onto the other side", 16000, true}, move{"past the other side", 17500, true},
                          move{"short of the other side", 14000, false}}) {
        SCOPED_TRACE(m.what);
        auto& d = static_cast<interior_std_drag&>(*get_module_internal_side_drag());
        const int before = near_side->get_position().x;
        d.begin(near_side, 0, 0);
        drag_over(d, at(m.world_x));
        ASSERT_EQ(d.get_place_box()->get_reference(), first);
        EXPECT_EQ(d.get_place_box()->get_error_state() != 0, m.refused);
        d.end();
        EXPECT_EQ(near_side->get_parent(), first);
        EXPECT_EQ(near_side->get_position().x, m.refused ? before : m.world_x - 10000);
    }
    EXPECT_EQ(far_side->get_position().x, 6000);
}

TEST_F(internal_side_drag, AnInternalSideDroppedOnTheNextModuleGoesIntoIt)
{
    auto& d = static_cast<interior_std_drag&>(*get_module_internal_side_drag());
    d.begin(far_side, 0, 0);
    drag_over(d, at(27000));
    ASSERT_EQ(d.get_place_box()->get_reference(), second);
    ASSERT_EQ(d.get_place_box()->get_error_state(), 0);
    d.end();
    EXPECT_EQ(far_side->get_parent(), second);
    EXPECT_EQ(far_side->get_position().x, 5000);
    EXPECT_EQ(near_side->get_parent(), first);
    EXPECT_EQ(place_boxes_in(*space), 0);
}

} // namespace catalogue_editing_interior_drag_test
} // namespace qrvtest
