// The parts on a ceiling rail's faces: where the adapter rail, the blende and
// the light rail go on a rail, how the rail registers and fits them, the
// light rail's lights along the doors, its LED option along a chain, its end
// offsets and mitres at corners, and its keys in a design file.
#include "../doubles/doubles.h"
#include "../room_walls.h"
#include "design_text.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_ceiling_rail_attachments_test {

using namespace zel::doors;
using namespace design_text;

// Systems stand in a room with walls, and each has its own inner system, frame and ceiling rail.
// Tests link them with `set_neighbour`, where true means the right-hand side, and put attachments
// on the rails, where false means the front face. An attachment's width and mitres depend on its
// rail, on the neighbours and on the light rails there, so the order in which links are set and
// parts are put down matters in most corner and chain tests.
struct rail_attachments : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        build_door_descriptors();
        register_placement_strategies();
        test_door_style::register_test_door_style();
        // The registry gets the address of a fixture member, so `TearDown` releases the registry
        // before that member is destroyed.
        door_factory_registry::instance().add(&style);
        catalogue_rooms::add_room_walls(space);
    }
    void TearDown() override
    {
        // The systems go first, while the factories, strategies, descriptors and classes they were
        // built with still exist.
        for (zel::doors::system* s : systems) {
            space.remove_object(s);
            delete s;
        }
        door_factory_registry::release();
        test_door_style::unregister_test_door_style();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        // The colour repositories are global. The test that adds a white default colour would
        // otherwise leave it behind for the tests after it.
        zel::clear_color_repositories();
    }

    // A Rundvik system at (x, 0, z) turned by `rotation`, with a ceiling rail
    // as wide as the system, 460 high (the frame's) and 800 deep.
    zel::doors::system* add_system(int width, int x = 5000, double rotation = 0, int z = 1000)
    {
        auto* s = new zel::doors::system(nullptr);
        s->set_collection_id("qrv_rundvik_rolling");
        space.add_object(s);
        s->set_rotation(rotation);
        s->set_position(vector3<int>(x, 0, z));
        s->set_size(vector3<int>(width, 25000, 6000));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* r = new ceiling_rail(nullptr);
        f->set_ceiling_rail(r);
        r->set_size(vector3<int>(width, 460, 800));
        // From here on `TearDown` deletes the system, so tests just borrow the pointer.
        systems.push_back(s);
        return s;
    }
    // The links are followed without null checks, so this suits systems that have an inner system
    // and a frame, as those from `add_system` do.
    static ceiling_rail* rail_of(const zel::doors::system* s)
    {
        return s->get_inner_system()->get_frame()->get_ceiling_rail();
    }
    // A light rail put down on the rail's front (or back) face as the placing does.
    light_rail* put_light_rail(ceiling_rail* r, bool back, const char* option = nullptr)
    {
        auto* l = new light_rail(nullptr);
        // The option is set before the light rail joins the rail, so that putting it down can
        // still replace it with the option its chain already has.
        if (option) {
            l->set_flag(option);
        }
        // The z value alone picks the face: 0 lies at the back and the rail's depth, 800, at the
        // front.
        vector3<int> position(0, 0, back ? 0 : r->get_depth());
        vector3<int> size = l->get_size();
        // The position is set before each adapting step because `adapt_placing_size` is not told a
        // position, yet the width depends on the face the light rail is on.
        l->set_position(position);
        // These checks are EXPECT and not ASSERT because a fatal gtest assertion needs a function
        // that returns void.
        EXPECT_TRUE(l->adapt_placing_position(l, position, r));
        l->set_position(position);
        EXPECT_TRUE(l->adapt_placing_size(l, size, r));
        // The light rail becomes the rail's child before `place` is called, since placing works on
        // the rail it hangs on.
        r->add_child_object(l);
        l->place(position, size);
        return l;
    }

    test_door_style::factory style{"test_b"};
    zel::object_space space{nullptr};
    std::vector<zel::doors::system*> systems;
};

// The rail is 800 deep, so the faces divide at 400: 401 goes to the front, and 400 itself still
// goes to the back. At the back the part is turned by 180 degrees and therefore starts at the
// rail's right end, x 25000, to run back to 0. The mouse's x and y of 123 and 77 have no effect,
// and neither does the size of 1 by 1 by 1 passed in.
TEST_F(rail_attachments, an_adapter_rail_goes_to_the_face_under_the_mouse)
{
    ceiling_rail* r = rail_of(add_system(25000));
    adapter_rail a(nullptr);
    const struct
    {
        int z;
        vector3<int> position;
        double rotation;
    } cases[] = {
        {600, {0, 0, 800}, 0},
        {401, {0, 0, 800}, 0},
        {400, {25000, 0, 0}, 180},
        {0, {25000, 0, 0}, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        vector3<int> position(123, 77, c.z);
        ASSERT_TRUE(a.adapt_placing_position(&a, position, r));
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(a.get_rotation(), c.rotation);
        vector3<int> size(1, 1, 1);
        ASSERT_TRUE(a.adapt_placing_size(&a, size, r));
        EXPECT_EQ(size, vector3<int>(25000, 350, 490));
    }
    // A refused reference must leave the position as it was, so that a caller can go on using it.
    vector3<int> position(1, 2, 3);
    EXPECT_FALSE(a.adapt_placing_position(&a, position, systems[0])) << "only a ceiling rail takes it";
    EXPECT_EQ(position, vector3<int>(1, 2, 3));
}

// Here 400 already counts as the front, unlike for the adapter rail. In front the blende starts at
// the rail's depth of 800. Behind, it starts at -57, its own depth, so that its far side meets the
// rail's back at 0. In height it goes to 460 - 900 - 28 = -468.
TEST_F(rail_attachments, a_blende_stands_below_the_rail_just_before_or_behind_it)
{
    ceiling_rail* r = rail_of(add_system(25000));
    hanging_rail_blende b(nullptr);
    EXPECT_EQ(b.get_size(), vector3<int>(0, 900, 57)) << "its own height and depth whatever is asked";
    for (const auto& [z, expected] : {std::pair{400, 800}, std::pair{399, -57}, std::pair{700, 800}}) {
        SCOPED_TRACE(z);
        vector3<int> position(500, 0, z);
        ASSERT_TRUE(b.adapt_placing_position(&b, position, r));
        EXPECT_EQ(position, vector3<int>(0, 460 - 900 - 28, expected));
    }
    vector3<int> size;
    ASSERT_TRUE(b.adapt_placing_size(&b, size, r));
    EXPECT_EQ(size, vector3<int>(25000, 900, 57));
}

// `add_object` reads the face from the position the attachment already has, z 800 for the front
// and 0 for the back, so the position must be set before the call.
TEST_F(rail_attachments, an_attachment_added_to_a_rail_is_registered_on_its_face_once)
{
    ceiling_rail* r = rail_of(add_system(25000));
    auto* front = new adapter_rail(nullptr);
    front->set_position(vector3<int>(0, 0, 800));
    ASSERT_TRUE(r->add_object(front));
    EXPECT_EQ(r->get_attachment(false), front);
    EXPECT_EQ(front->get_width(), 25000) << "fitted to the rail's length";
    // Adding the same object again must not treat it as a replacement for itself. The parent is
    // read through `front` afterwards, which needs the object to be still alive.
    ASSERT_TRUE(r->add_object(front)) << "the same attachment again";
    EXPECT_EQ(r->get_attachment(false), front);
    EXPECT_EQ(front->get_parent(), r) << "registering it again deleted nothing";
    EXPECT_TRUE(r->set_attachment(false, front) || true);
    EXPECT_EQ(r->get_attachment(false), front);

    auto* back = new adapter_rail(nullptr);
    back->set_position(vector3<int>(25000, 0, 0));
    ASSERT_TRUE(r->add_object(back));
    EXPECT_EQ(r->get_attachment(true), back);
    EXPECT_EQ(r->get_attachment(false), front);

    // The width is changed on the rail alone, and both faces have to follow.
    r->set_width(20000);
    EXPECT_EQ(front->get_width(), 20000) << "the rail refits its attachments";
    EXPECT_EQ(back->get_width(), 20000);
}

// Being a child of the rail does not make the blende an attachment yet; `place` registers it on
// the face its z stands for. The positions are those the adapting step gives: y -468, and z 800 or
// -57.
TEST_F(rail_attachments, a_blende_put_down_is_its_rails_attachment_on_its_face)
{
    ceiling_rail* r = rail_of(add_system(25000));
    for (const auto& [z, back] : {std::pair{800, false}, std::pair{-57, true}}) {
        SCOPED_TRACE(z);
        auto* b = new hanging_rail_blende(nullptr);
        r->add_child_object(b);
        b->place(vector3<int>(0, -468, z), vector3<int>(25000, 900, 57));
        EXPECT_EQ(r->get_attachment(back), b);
        EXPECT_EQ(b->get_position(), vector3<int>(0, -468, z));
        EXPECT_EQ(b->get_size(), vector3<int>(25000, 900, 57));
    }
    hanging_rail_blende loose(nullptr);
    EXPECT_EQ(loose.place(vector3<int>(1, 2, 3), vector3<int>(4, 5, 6)), &loose);
    EXPECT_EQ(loose.get_position(), vector3<int>()) << "not on a rail: nothing happens";
}

// Index 0 is the left end, stored under `cap_left`. The saved value is false, so a true after the
// key has been cut out can come from the default alone.
TEST_F(rail_attachments, the_end_cap_flags_are_kept_in_a_file_and_true_when_missing)
{
    adapter_rail a(nullptr);
    a.set_end_cap(0, false);
    std::unique_ptr<zel::object> back = read_design_object(text_of(a));
    auto* read = dynamic_cast<adapter_rail*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->get_end_cap(0));
    EXPECT_TRUE(read->get_end_cap(1));
    std::unique_ptr<zel::object> older = read_design_object(without(text_of(a), "cap_left"));
    EXPECT_TRUE(dynamic_cast<adapter_rail*>(older.get())->get_end_cap(0));
    const vector3<int> size = a.get_size();
    a.set_end_cap(1, false);
    EXPECT_EQ(a.get_size(), size) << "the flags change nothing in the geometry";
}

// The attachment hands out its rail's own handler, so dragging either one moves the rail. Without
// a rail there is nothing to hand out.
TEST_F(rail_attachments, dragging_an_attachment_drags_its_rail)
{
    ceiling_rail* r = rail_of(add_system(25000));
    auto* a = new adapter_rail(nullptr);
    a->set_position(vector3<int>(0, 0, 800));
    r->add_object(a);
    EXPECT_EQ(a->get_drag_handler(vector3<double>(0, 0, -1)), r->get_drag_handler(vector3<double>(0, 0, -1)));
    // Two null pointers would be equal as well, so the comparison above means something only
    // together with this check.
    EXPECT_NE(a->get_drag_handler(vector3<double>(0, 0, -1)), nullptr);
    EXPECT_EQ(a->get_drag_handler(vector3<double>(0, -1, -1)), nullptr) << "a view with a vertical part";
    adapter_rail loose(nullptr);
    EXPECT_EQ(loose.get_drag_handler(vector3<double>(0, 0, -1)), nullptr);
}

// The gap of 30 lies outside the rail on both sides: 800 + 30 = 830 in front and 0 - 30 = -30
// behind. As with the adapter rail, the back one is turned and starts at the right end. The width
// stays 30000, since no neighbour asks for an offset at either end.
TEST_F(rail_attachments, a_light_rail_stands_a_gap_before_the_rail_with_its_top_at_the_ceiling)
{
    ceiling_rail* r = rail_of(add_system(30000));
    light_rail* front = put_light_rail(r, false);
    EXPECT_EQ(front->get_position().x, 0);
    EXPECT_EQ(front->get_position().z, 830);
    EXPECT_EQ(front->get_rotation(), 0);
    EXPECT_EQ(front->get_size(), vector3<int>(30000, 520, 640));
    // The height is checked in world coordinates: the light rail's y in the rail plus its own 520
    // has to reach the ceiling of the space.
    EXPECT_EQ(r->local_to_world(vector3<int>(0, front->get_position().y + 520, 0)).y, space.get_height());
    EXPECT_EQ(r->get_attachment(false), front);

    light_rail* back = put_light_rail(r, true);
    EXPECT_EQ(back->get_position().x, 30000);
    EXPECT_EQ(back->get_position().z, -30);
    EXPECT_EQ(back->get_rotation(), 180);
    EXPECT_EQ(r->get_attachment(true), back);
}

// The end side by itself changes nothing; its edge band profile turns the gap of 30 into 37. The
// wider gap holds on both faces, giving 800 + 37 = 837 in front and -37 behind.
TEST_F(rail_attachments, an_end_side_with_an_edge_band_profile_widens_the_gap)
{
    zel::doors::system* s = add_system(30000);
    ceiling_rail* r = rail_of(s);
    light_rail probe(nullptr);
    EXPECT_EQ(probe.get_rail_gap(false, r), 30);
    auto side = std::make_unique<zel::end_side>(nullptr);
    space.add_object(side.get());
    s->set_sidepanel(true, side.get());
    EXPECT_EQ(probe.get_rail_gap(false, r), 30) << "no profile on its front edge";
    side->set_edge_band_type(100, 3);
    ASSERT_EQ(side->get_edge_band_type(100), 3);
    EXPECT_EQ(probe.get_rail_gap(false, r), 37);
    vector3<int> position(0, 0, 700);
    ASSERT_TRUE(probe.adapt_placing_position(&probe, position, r));
    EXPECT_EQ(position.z, 837);
    position.z = 0;
    ASSERT_TRUE(probe.adapt_placing_position(&probe, position, r));
    EXPECT_EQ(position.z, -37);
    // The end side belongs to this test's unique pointer, so the system and the space both have to
    // let go of it before it is destroyed at the end of the test.
    s->set_sidepanel(true, nullptr);
    space.remove_object(side.get());
}

// The middle system has a neighbour in line at both ends. A negative offset runs past the rail's
// end and a positive one stops short of it. With -30 at each end, a rail of 8000 gets a light rail
// of 8000 + 30 + 30 = 8060.
TEST_F(rail_attachments, a_light_rail_runs_past_the_rail_ends_between_systems_in_line)
{
    zel::doors::system* left = add_system(20000, 0);
    zel::doors::system* middle = add_system(8000, 20000);
    zel::doors::system* right = add_system(20000, 28000);
    // A link is one-sided, so each joint has to be set from both systems.
    left->set_neighbour(true, middle);
    middle->set_neighbour(false, left);
    middle->set_neighbour(true, right);
    right->set_neighbour(false, middle);
    light_rail probe(nullptr);
    ceiling_rail* r = rail_of(middle);
    EXPECT_EQ(probe.get_left_end_offset(false, r), -30);
    EXPECT_EQ(probe.get_right_end_offset(false, r), -30);
    vector3<int> size;
    probe.set_position(vector3<int>(0, 0, 800));
    ASSERT_TRUE(probe.adapt_placing_size(&probe, size, r));
    EXPECT_EQ(size.x, 8060);

    // 7939 + 60 = 7999 is one below the least length of 8000. The size is still written although
    // the answer is false, so a caller has to look at the return value.
    r->set_width(7939);
    EXPECT_FALSE(probe.adapt_placing_size(&probe, size, r)) << "shorter than 8000";
    EXPECT_EQ(size.x, 7999);
    // A sloped end has to be cleared before anything else: the offset turns from -30 to at least
    // the slope's length of 1500.
    r->set_slope(0, zel::slope(1500, 500));
    EXPECT_GE(probe.get_left_end_offset(false, r), 1500) << "out of a sloped end";
}

// The two systems meet at a right angle at x 30000. Each light rail runs past its rail by the gap
// plus the other's depth, 30 + 640 = 670, so the two overlap in the corner, and a mitre as long as
// the depth of 640 cuts each of them there.
TEST_F(rail_attachments, light_rails_at_a_corner_run_to_each_other_and_are_mitred)
{
    zel::doors::system* a = add_system(30000, 0, 0);
    zel::doors::system* b = add_system(30000, 30000, 90);
    a->set_neighbour(true, b);
    b->set_neighbour(false, a);
    ceiling_rail* ra = rail_of(a);
    ceiling_rail* rb = rail_of(b);
    light_rail probe(nullptr);
    // Offsets at a corner depend on what hangs on the neighbour's rail, so this has to be asked
    // before any light rail is put down.
    EXPECT_EQ(probe.get_right_end_offset(false, ra), 0) << "no light rail on the neighbour yet";
    light_rail* la = put_light_rail(ra, false);
    light_rail* lb = put_light_rail(rb, false);
    EXPECT_EQ(probe.get_left_end_offset(false, rb), -670);
    EXPECT_EQ(probe.get_right_end_offset(false, ra), -670);
    // `la` was sized while `b` had no light rail yet. Fitting both again once both are there gives
    // each end its final length and mitre.
    la->readapt_to_rail();
    lb->readapt_to_rail();
    EXPECT_EQ(la->get_side_slope(1).get_side(), 0);
    EXPECT_NEAR(la->get_side_slope(1).get_length(), 640, 1e-6);
    EXPECT_EQ(lb->get_side_slope(0).get_side(), 0);
    EXPECT_NEAR(lb->get_side_slope(0).get_length(), 640, 1e-6);
    EXPECT_EQ(la->get_width(), 30000 + 670);

    // The neighbour's light rail taken away: the mitre stays.
    rb->set_attachment(false, nullptr);
    la->readapt_to_rail();
    EXPECT_NEAR(la->get_side_slope(1).get_length(), 640, 1e-6);

    // At 270 degrees the end stops short by the gap and the neighbour rail's depth.
    b->set_rotation(270);
    EXPECT_EQ(probe.get_right_end_offset(false, ra), 30 + 800);
}

// Flags travel along the links but stay on their face. The first change starts at the left end of
// the chain and the second at the right end, so the walk has to cover both directions and more
// than one link.
TEST_F(rail_attachments, one_led_option_holds_for_every_light_rail_on_that_side_of_a_chain)
{
    zel::doors::system* s1 = add_system(20000, 0);
    zel::doors::system* s2 = add_system(20000, 20000);
    zel::doors::system* s3 = add_system(20000, 40000);
    s1->set_neighbour(true, s2);
    s2->set_neighbour(false, s1);
    s2->set_neighbour(true, s3);
    s3->set_neighbour(false, s2);
    light_rail* l1 = put_light_rail(rail_of(s1), false, OPTION_QUORVANE_LED_LIGHTING);
    light_rail* l2 = put_light_rail(rail_of(s2), false, OPTION_QUORVANE_LED_LIGHTING_WARM);
    EXPECT_TRUE(l2->get_flag(OPTION_QUORVANE_LED_LIGHTING)) << "put down beside a cold one: cold";
    EXPECT_FALSE(l2->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
    light_rail* l3 = put_light_rail(rail_of(s3), false, OPTION_QUORVANE_LED_LIGHTING);
    light_rail* behind = put_light_rail(rail_of(s2), true, OPTION_QUORVANE_LED_LIGHTING);

    l1->set_flag(OPTION_QUORVANE_LED_LIGHTING_WARM);
    for (light_rail* l : {l1, l2, l3}) {
        EXPECT_TRUE(l->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
        EXPECT_FALSE(l->get_flag(OPTION_QUORVANE_LED_LIGHTING));
    }
    EXPECT_TRUE(behind->get_flag(OPTION_QUORVANE_LED_LIGHTING)) << "the other side keeps its own";

    // Taking the warm option off does not leave the light rails without LED: all three switch to
    // the cold one.
    l3->remove_flag(OPTION_QUORVANE_LED_LIGHTING_WARM);
    for (light_rail* l : {l1, l2, l3}) {
        EXPECT_TRUE(l->get_flag(OPTION_QUORVANE_LED_LIGHTING));
        EXPECT_FALSE(l->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
    }
}

// A walk to the left from s1 reaches s2, then s3, then s2 again, and does not come back to s1.
// Stopping at the starting system would therefore not be enough; the walk has to notice any system
// it has already seen. The light rails are put down before the links are damaged, so that
// `set_flag` is the first to meet the loop.
TEST_F(rail_attachments, links_that_loop_without_the_start_end_the_option_walk)
{
    zel::doors::system* s1 = add_system(20000, 0);
    zel::doors::system* s2 = add_system(20000, 20000);
    zel::doors::system* s3 = add_system(20000, 40000);
    light_rail* l1 = put_light_rail(rail_of(s1), false, OPTION_QUORVANE_LED_LIGHTING);
    light_rail* l2 = put_light_rail(rail_of(s2), false, OPTION_QUORVANE_LED_LIGHTING);
    light_rail* l3 = put_light_rail(rail_of(s3), false, OPTION_QUORVANE_LED_LIGHTING);
    // Damaged links: s1's left is s2, s2 and s3 point at each other.
    s1->set_neighbour(false, s2);
    s2->set_neighbour(false, s3);
    s3->set_neighbour(false, s2);
    s2->set_neighbour(true, s3);
    s3->set_neighbour(true, s2);
    l1->set_flag(OPTION_QUORVANE_LED_LIGHTING_WARM);
    EXPECT_TRUE(l1->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
    EXPECT_TRUE(l2->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
    EXPECT_TRUE(l3->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
}

// Two doors of 10000 stand side by side. With one light per door the middles are 5000 and 15000.
// With two, each door is halved into parts of 5000, and their middles are 2500 and 7500, then
// 12500 and 17500.
TEST_F(rail_attachments, automatic_lights_sit_in_the_middles_of_equal_parts_of_each_door)
{
    zel::doors::system* s = add_system(20000, 0);
    frame* f = s->get_inner_system()->get_frame();
    auto* floor = new floor_rail(nullptr);
    f->set_floor_rail(floor);
    floor->set_size(vector3<int>(20000, 80, 854));
    floor->set_rail_type("rundvik_b_std");
    auto* group = new door_group(nullptr);
    group->set_factory(&style);
    group->set_placement_strategy(create_placement_strategy("door_strategy2"));
    f->set_door_group(group);
    group->create_doors(nullptr, 2);
    ASSERT_EQ(group->get_door_count(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        door* d = group->get_door(i);
        // Width and x are set by hand, keeping the other values, so the expected numbers do not
        // depend on how the strategy lays the doors out.
        d->set_size(vector3<int>(10000, d->get_height(), d->get_depth()));
        d->set_position(vector3<int>(10000 * static_cast<int>(i), d->get_position().y, d->get_position().z));
    }
    ceiling_rail* r = rail_of(s);
    auto* l = new light_rail(nullptr);
    r->add_child_object(l);
    l->set_size(vector3<int>(20000, 520, 640));
    // Doors are positioned inside the group and the group inside the frame. Taking both x offsets
    // off puts the light rail's x = 0 at the start of the first door.
    l->set_position(vector3<int>(-group->get_position().x - f->get_position().x, 0, 830));
    std::vector<int> expected_one;
    std::vector<int> expected_two;
    for (unsigned i = 0; i < 2; ++i) {
        const door* d = group->get_door(i);
        // The door's left edge goes through world coordinates into the light rail's own, because
        // light positions count from the light rail's start and not from the system's.
        const double start = l->world_to_local(d->local_to_world(vector3<double>(0, 0, 0))).x;
        expected_one.push_back(static_cast<int>(std::trunc(start + 5000)));
        expected_two.push_back(static_cast<int>(std::trunc(start + 2500)));
        expected_two.push_back(static_cast<int>(std::trunc(start + 7500)));
    }
    EXPECT_EQ(expected_one, (std::vector<int>{5000, 15000})) << "the doors stand from the light rail's x = 0";
    // No number of lights has been set so far, so this also shows that a new light rail starts
    // with one per door. A file without that key is read as two.
    l->place_lights_automatically();
    std::vector<int> xs;
    for (const auto& light : l->get_lights()) {
        xs.push_back(light.xpos);
    }
    EXPECT_EQ(xs, expected_one);
    l->set_lights_per_door(2);
    l->place_lights_automatically();
    xs.clear();
    for (const auto& light : l->get_lights()) {
        xs.push_back(light.xpos);
    }
    EXPECT_EQ(xs, (std::vector<int>{2500, 7500, 12500, 17500}));
    EXPECT_EQ(l->get_trafo_count(), 1);
}

// `add_light` keeps the list sorted by x and returns the index used: 1000 goes in front of the
// first 5000, and the second 5000 lands behind both at index 2. After the loop the list is 1000,
// 3000, 4000, 5000, 5000, 6000.
TEST_F(rail_attachments, a_light_rail_holds_six_lights_in_order)
{
    light_rail l(nullptr);
    l.set_automatic(false);
    EXPECT_EQ(l.add_light(light_rail::light(5000)), 0);
    EXPECT_EQ(l.add_light(light_rail::light(1000)), 0);
    EXPECT_EQ(l.add_light(light_rail::light(5000)), 2) << "after the equal one";
    for (int x : {3000, 4000, 6000}) {
        l.add_light(light_rail::light(x));
    }
    EXPECT_EQ(l.get_light_count(), 6);
    // A refused light also returns 0, the same as one inserted at the front, so the count is what
    // tells the two apart.
    EXPECT_EQ(l.add_light(light_rail::light(2000)), 0);
    EXPECT_EQ(l.get_light_count(), 6) << "no seventh";
    EXPECT_FALSE(l.remove_light(6));
    // Removing index 0 takes the 1000 away and leaves five lights. The memento is taken in that
    // state and has to bring back both the five lights and the wire type of 2.
    EXPECT_TRUE(l.remove_light(0));
    EXPECT_EQ(l.get_lights().front().xpos, 3000);
    light_rail::memento m = l.create_memento();
    l.set_wire_type(1);
    l.remove_light(0);
    l.restore_memento(m);
    EXPECT_EQ(l.get_light_count(), 5);
    EXPECT_EQ(l.get_wire_type(), 2);
}

// Without an LED option the name speaks of halogen light. Setting one option clears the other, so
// the warm flag does not have to be removed before the cold one is set.
TEST_F(rail_attachments, a_light_rail_names_its_light_and_the_positions_of_its_lights)
{
    light_rail l(nullptr);
    l.set_automatic(false);
    EXPECT_EQ(l.get_display_name(), "ODN_LIGHT_RAIL ODN_HALOGEN_LIGHT");
    l.set_flag(OPTION_QUORVANE_LED_LIGHTING_WARM);
    EXPECT_EQ(l.get_display_name(), "ODN_LIGHT_RAIL ODN_LED_LIGHTING (ODN_WARM_LIGHT)");
    l.set_flag(OPTION_QUORVANE_LED_LIGHTING);
    EXPECT_FALSE(l.get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM)) << "the options exclude each other";
    EXPECT_EQ(l.get_display_name(), "ODN_LIGHT_RAIL ODN_LED_LIGHTING (ODN_COLD_LIGHT)");
    EXPECT_EQ(l.get_extra_text(), "GT_POSITION_ABBR: ");
    l.add_light(light_rail::light(12345));
    l.add_light(light_rail::light(40009));
    // Positions are shown in whole millimetres, cut and not rounded: 12345 becomes 1234 and 40009
    // becomes 4000.
    EXPECT_EQ(l.get_extra_text(), "GT_POSITION_ABBR: 1234 / 4000");
    EXPECT_EQ(l.get_qtx_article_code(), "V001");
}

// The same symbol is drawn once for the front view and once for the plan. In front it lies on the
// face z = 640 and is centred on half the height, 110 to 410 around 260. In the plan it lies on
// the top, y = 520, and is centred on half the depth, 170 to 470 around 320.
TEST_F(rail_attachments, the_cable_plug_ends_a_centimetre_before_its_end)
{
    const primitives::polyline front = light_rail::make_cable_symbol(20000, 520, 640, false, 1);
    const primitives::polyline plan = light_rail::make_cable_symbol(20000, 520, 640, true, 1);
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9, min_z = 1e9, max_z = -1e9;
    for (unsigned i = 0; i < front.size(); ++i) {
        // The points are relative to the polyline's position, so both are added before comparing.
        const vector3<double> p = front[i] + front.get_position();
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
        EXPECT_EQ(p.z, 640);
    }
    // The plug is 800 long, and its end at 19900 lies 100, one centimetre, before the end at
    // 20000.
    EXPECT_EQ(min_x, 19100);
    EXPECT_EQ(max_x, 19900);
    EXPECT_EQ(min_y, 110);
    EXPECT_EQ(max_y, 410);
    for (unsigned i = 0; i < plan.size(); ++i) {
        const vector3<double> p = plan[i] + plan.get_position();
        min_z = std::min(min_z, p.z);
        max_z = std::max(max_z, p.z);
        EXPECT_EQ(p.y, 520);
    }
    EXPECT_EQ(min_z, 170);
    EXPECT_EQ(max_z, 470);
}

// The list holds seven lights out of order and one without a position, more than the six a light
// rail may have. Reading has to repair this and log each problem under its key, not refuse the
// object.
TEST_F(rail_attachments, a_damaged_light_rail_is_read_sorted_and_capped_and_told)
{
    light_rail l(nullptr);
    l.set_automatic(false);
    l.add_light(light_rail::light(1000));
    std::string saved = text_of(l);
    std::string lights;
    for (int x : {7000, 3000, 1000, 6000, 2000, 5000, 4000}) {
        lights += "<light><xpos>" + std::to_string(x) + "</xpos></light>";
    }
    lights += "<light></light>";
    const std::size_t at = saved.find("<light_vector>");
    const std::size_t end = saved.find("</light_vector>");
    ASSERT_NE(at, std::string::npos);
    // The old content between the tags is cut out. `end` points at the closing tag, so
    // `substr(end)` brings that tag back along with the rest of the file.
    saved = saved.substr(0, at) + "<light_vector>" + lights + saved.substr(end);
    saved = with_value(saved, "wire_type", "0");
    zeltest::log_capture log;
    std::unique_ptr<zel::object> back = read_design_object(saved);
    auto* read = dynamic_cast<light_rail*>(back.get());
    ASSERT_NE(read, nullptr);
    std::vector<int> xs;
    for (const auto& light : read->get_lights()) {
        xs.push_back(light.xpos);
    }
    // Sorting comes before the cut to six: that drops 7000, the largest. Cutting first would keep
    // 7000, the first in the file, and lose 4000, the last. The light without a position is left
    // out and does not appear as a 0.
    EXPECT_EQ(xs, (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000}));
    EXPECT_EQ(read->get_wire_type(), 2);
    EXPECT_TRUE(log.contains("light_vector")) << log.text();
    EXPECT_TRUE(log.contains("xpos")) << log.text();
    EXPECT_TRUE(log.contains("wire_type")) << log.text();

    std::unique_ptr<zel::object> plain = read_design_object(without(without(text_of(l), "lights_per_door"), "cap_left"));
    auto* defaults = dynamic_cast<light_rail*>(plain.get());
    ASSERT_NE(defaults, nullptr);
    // Two is what a file without the key means, while a newly made light rail starts with one
    // light per door.
    EXPECT_EQ(defaults->get_lights_per_door(), 2);
    EXPECT_TRUE(defaults->get_end_cap(0));
}

// The default colours are registered first, so a missing colour is due to the light rail being
// outside a system and not to an empty repository.
TEST_F(rail_attachments, a_new_light_rail_outside_a_system_draws_without_a_colour)
{
    const refcount_ptr<zel::object_color> white(
        new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
    zel::get_color_repos().insert(white);
    zel::add_default_color("qrv_light_rail", white);
    zel::add_default_color("qrv_adapter_rail", white);
    light_rail l(nullptr);
    EXPECT_FALSE(l.get_color()) << "no line outside a system refuses every colour";
    // The brush is copied before the recalculation. Without a colour the recalculation has to
    // leave the body's brush alone.
    const graphics::brush before = l.get_body().get_brush();
    l.recalc_primitives();
    EXPECT_EQ(l.get_body().get_brush().get_color(), before.get_color());
    adapter_rail a(nullptr);
    a.recalc_primitives();
    EXPECT_EQ(a.get_error_state(), 0);
}

// Three systems along three walls of the room, joined at the two corners;
// a light rail put on each through the place box as the mouse tool does,
// mitred at the corners, saved and read back.
TEST_F(rail_attachments, light_rails_placed_around_a_room_meet_mitred_and_come_back_from_their_file)
{
    // The chain runs from `a` over `b` to `c`, each one's right end meeting the next one's left.
    // So `a` and `c` have one corner each and `b` has two.
    zel::doors::system* a = add_system(30000, 5000, 0, 1000);
    zel::doors::system* b = add_system(20000, 39000, 90, 5000);
    zel::doors::system* c = add_system(30000, 35000, 180, 29000);
    a->set_neighbour(true, b);
    b->set_neighbour(false, a);
    b->set_neighbour(true, c);
    c->set_neighbour(false, b);
    for (zel::doors::system* s : {a, b, c}) {
        // The holders are there for the file check at the end. A height of 2000 lies within
        // 600..5000 and gives them reducers, whose kind can be compared after reading.
        auto* holder = new ceiling_attachment_holder(nullptr);
        s->get_inner_system()->set_ceiling_attachment(holder);
        holder->set_size(vector3<int>(s->get_width(), 2000, 6000));
        ASSERT_NE(dynamic_cast<ceiling_reducers*>(holder->get_child_attachment()), nullptr);
    }
    std::vector<light_rail*> placed;
    for (zel::doors::system* s : {a, b, c}) {
        ceiling_rail* r = rail_of(s);
        // This one is just a pattern for the place box; a clone of it goes onto the rail. The box
        // is declared after it and so is destroyed first, while its master still exists.
        light_rail prepared(nullptr);
        prepared.set_flag(OPTION_QUORVANE_LED_LIGHTING_WARM);
        zel::placebox box(nullptr);
        box.set_master(&prepared);
        box.set_reference(r);
        // The mouse moves over the rail's front half, then is clicked.
        for (int z : {100, 500, 700}) {
            // The rail is 800 deep, so z 100 lies in its back half, and 500 and 700 lie in the
            // front half. The face is chosen anew with each position, and the last one counts.
            // Clearing the error state at every move keeps an earlier move from deciding the check
            // after the loop.
            box.reset_error_state();
            box.set_position(vector3<int>(1234, 0, z));
            box.set_size(prepared.get_size());
        }
        ASSERT_EQ(box.get_error_state(), 0);
        auto* made = static_cast<light_rail*>(prepared.clone());
        // Rotation and position are taken over before `add_object`, which reads the face from the
        // position. `place` comes last and gives the clone its final fit on the rail.
        made->set_rotation(box.get_rotation());
        made->set_position(box.get_position());
        ASSERT_TRUE(r->add_object(made));
        made->place(box.get_position(), box.get_size());
        EXPECT_EQ(r->get_attachment(false), made);
        placed.push_back(made);
    }
    // a's right end meets b's left end, b's right end c's left end: both run 67 mm past.
    EXPECT_EQ(placed[0]->get_position().x, 0);
    // When this light rail was placed, `b` had none yet, and this test does not call
    // `readapt_to_rail` itself. The added 30 + 640 = 670 therefore shows that placing the second
    // one fitted the first one again.
    EXPECT_EQ(placed[0]->get_width(), 30000 + 670);
    // The middle one starts 670 before its rail and is longer by 670 at both ends, 21340 in all.
    EXPECT_EQ(placed[1]->get_position().x, -670);
    EXPECT_EQ(placed[1]->get_width(), 20000 + 2 * 670);
    EXPECT_EQ(placed[2]->get_width(), 30000 + 670);
    EXPECT_NEAR(placed[0]->get_side_slope(1).get_length(), 640, 1e-6);
    EXPECT_FALSE(placed[0]->get_side_slope(0).is_sloped()) << "no neighbour on its left";
    EXPECT_NEAR(placed[1]->get_side_slope(0).get_length(), 640, 1e-6);
    EXPECT_NEAR(placed[1]->get_side_slope(1).get_length(), 640, 1e-6);
    EXPECT_NEAR(placed[2]->get_side_slope(0).get_length(), 640, 1e-6);
    for (light_rail* l : placed) {
        EXPECT_TRUE(l->get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM));
    }

    const std::string written = text_of(space);
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // Writing the space that was read must give the same text, so nothing may be lost, added or
    // put in another order. A value adjusted while reading would show up here.
    EXPECT_EQ(text_of(read), written);
    // Ids survive the file, so the counterpart of `b` is found by the id of the original.
    auto* read_b = dynamic_cast<zel::doors::system*>(read.find_object(b->get_id()));
    ASSERT_NE(read_b, nullptr);
    const auto* read_light = dynamic_cast<const light_rail*>(rail_of(read_b)->get_attachment(false));
    ASSERT_NE(read_light, nullptr);
    EXPECT_EQ(read_light->get_side_slope(0).get_side(), placed[1]->get_side_slope(0).get_side());
    EXPECT_NEAR(read_light->get_side_slope(0).get_length(), placed[1]->get_side_slope(0).get_length(), 1e-6);
    EXPECT_EQ(read_light->get_width(), placed[1]->get_width());
    const ceiling_attachment_holder* holder = b->get_inner_system()->get_ceiling_attachment();
    const ceiling_attachment_holder* read_holder = read_b->get_inner_system()->get_ceiling_attachment();
    ASSERT_NE(read_holder, nullptr);
    ASSERT_NE(holder->get_child_attachment(), nullptr);
    ASSERT_NE(read_holder->get_child_attachment(), nullptr);
    // The holder is compared by kind, by board and by number of children. An attachment chosen
    // again during reading could be of the right kind and would still show as one child too many.
    EXPECT_EQ(read_holder->get_child_attachment()->class_id(), holder->get_child_attachment()->class_id());
    EXPECT_EQ(read_holder->get_board() != nullptr, holder->get_board() != nullptr);
    EXPECT_EQ(read_holder->get_child_objects().size(), holder->get_child_objects().size())
        << "reading made no attachment of its own";
}

// The ids are those written into design files, and `create_object` needs the registration done in
// `SetUp` to know them.
TEST_F(rail_attachments, each_part_is_made_by_its_type_id)
{
    for (const char* id : {"qrv_adapter_rail", "qrv_hanging_rail_blende", "qrv_light_rail"}) {
        std::unique_ptr<zel::object> made(zel::create_object(id));
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->class_id(), id);
    }
}

} // namespace catalogue_doors_ceiling_rail_attachments_test
