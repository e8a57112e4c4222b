// Dragging a door to another track: the track under the mouse held to the
// frame's tracks, the ghost, the new layout on release with the track
// carried over to the neighbouring systems, and a layout that fails beeping
// once and reverting the design.
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/clamp_range.h"
#include "catalogue/doors/assembly/div_profile_drag.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/refusal_beep.h"
#include "door_frame_fixture.h"
#include "door_view_host.h"
#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_door_drag_test {

using door_frame_fixture::test_system;
using zel::doors::door;
using zel::doors::door_drag_handler;

using door_view_host::view_host;

struct door_drag : ::testing::Test
{
    door_drag()
    {
        host.space = &space;
        door_drag_handler::set_host(&host);
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
        space.on_revert = [this](zel::object*) { ++reverts; };
    }
    ~door_drag() override
    {
        door_drag_handler::set_host(nullptr);
        zel::set_refusal_beep(previous_beep);
    }

    // A system of the test line in the design, with its doors.
    test_system& add_system(unsigned tracks, int width = 30000, int doors = -1)
    {
        // One door: the strategy of one track, in a frame of the tracks.
        systems.push_back(
            std::make_unique<test_system>(width, 25000, tracks, doors == 1 ? "door_strategy1" : "door_strategy2"));
        test_system& s = *systems.back();
        s.line.track_spacing = 470;
        space.add_object(s.system);
        s.group->create_doors(nullptr, doors);
        return s;
    }

    // The view pixel over the point of the door group at depth z below the door's start.
    std::pair<int, int> pixel_at_depth(const test_system& s, const door& d, int z) const
    {
        const vector3<double> local(d.get_position().x, d.get_position().y, z);
        const vector3<double> p = project(s.group->local_to_world(local), host.view_camera, host.view_projector);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    void drag(test_system& s, door& d, int z)
    {
        drag_handler* handler = d.get_drag_handler(vector3<double>(0, -1, 0));
        ASSERT_EQ(handler, &door_drag_handler::instance());
        handler->begin(&d, 0, 0);
        const auto [x, y] = pixel_at_depth(s, d, z);
        handler->drag_to(x, y);
        handler->end();
    }

    door_frame_fixture::test_style_files files;
    zel::object_space space{nullptr};
    view_host host;
    std::function<void()> previous_beep;
    int beeps = 0;
    int reverts = 0;
    std::vector<std::unique_ptr<test_system>> systems;
};

TEST_F(door_drag, the_track_is_the_depth_under_the_mouse_held_to_the_frames_tracks)
{
    const zel::doors::clamp_range tracks{0, 2};
    EXPECT_EQ(tracks.clamp(-1), 0);
    EXPECT_EQ(tracks.clamp(5), 2);
    EXPECT_EQ(tracks.clamp(1), 1);

    test_system& s = add_system(3);
    door& d = *s.group->get_door(0);
    door_drag_handler& handler = door_drag_handler::instance();
    handler.set_object(&d);
    handler.begin(&d, 0, 0);
    ASSERT_NE(handler.get_ghost(), nullptr);
    EXPECT_EQ(handler.get_track_count(), 3);
    EXPECT_EQ(handler.get_ghost()->get_object_space(), &space) << "the ghost is shown in the design";
    const struct
    {
        int z;
        int track;
    } cases[] = {{480, 1}, {1000, 2}, {5000, 2}, {-3000, 0}, {100, 0}};
    for (const auto& c : cases) {
        const auto [x, y] = pixel_at_depth(s, d, c.z);
        handler.drag_to(x, y);
        EXPECT_EQ(handler.get_new_track(), c.track) << c.z;
        EXPECT_EQ(static_cast<int>(d.get_track_index()), c.track) << c.z;
        EXPECT_EQ(handler.get_ghost()->get_position().z, 470 * c.track) << c.z;
    }
    handler.end();
    EXPECT_EQ(handler.get_ghost(), nullptr);
    EXPECT_EQ(d.get_track_index(), 0u);
    EXPECT_EQ(beeps, 0);
}

TEST_F(door_drag, a_click_without_moving_keeps_the_track_and_the_locks)
{
    test_system& s = add_system(2);
    door& d = *s.group->get_door(1);
    const unsigned track = d.get_track_index();
    drag_handler* handler = d.get_drag_handler(vector3<double>(0, -1, 0));
    handler->begin(&d, 0, 0);
    handler->end();
    EXPECT_EQ(d.get_track_index(), track);
    EXPECT_EQ(s.system->chain_updates, 0) << "nothing carried over";
    EXPECT_EQ(beeps, 0);
}

TEST_F(door_drag, a_floor_rail_of_no_depth_keeps_the_door_on_its_track)
{
    test_system& s = add_system(3);
    zel::doors::floorrail_info record;
    record.name = "test_floor_rail_flat";
    record.depth = 1400;
    record.height = 100;
    record.track_spacing = 0;
    s.line.floorrail_infos.push_back(&record);
    s.floor->set_rail_type(record.name);
    ASSERT_EQ(s.floor->get_rail_depth(), 0) << "the record's track spacing";
    door& d = *s.group->get_door(0);
    door_drag_handler& handler = door_drag_handler::instance();
    handler.set_object(&d);
    handler.begin(&d, 0, 0);
    const auto [x, y] = pixel_at_depth(s, d, 1000);
    handler.drag_to(x, y);
    EXPECT_EQ(d.get_track_index(), 0u);
    handler.end();
    EXPECT_EQ(d.get_track_index(), 0u);
}

TEST_F(door_drag, a_door_outside_a_frame_is_not_dragged)
{
    {
        door_frame_fixture::test_system s(20000, 25000);
        door* loose = s.style.build_door();
        s.system->add_child_object(loose);
        door_drag_handler& handler = door_drag_handler::instance();
        handler.set_object(loose);
        handler.begin(loose, 0, 0);
        EXPECT_EQ(handler.get_ghost(), nullptr);
        handler.drag_to(10, 10);
        handler.end();
        EXPECT_EQ(loose->get_track_index(), 0u);
    }
    door_drag_handler& handler = door_drag_handler::instance();
    handler.set_object(nullptr);
    handler.begin(nullptr, 0, 0);
    handler.end();
    EXPECT_EQ(beeps, 0);
}

TEST_F(door_drag, the_first_door_takes_the_left_neighbours_across_groups_of_one_door)
{
    test_system& far = add_system(2, 10000, 1);
    test_system& one = add_system(2, 10000, 1);
    test_system& own = add_system(2, 30000, 2);
    const catalogue_doubles::joined_chain joined({far.system, one.system, own.system}, &space);
    ASSERT_EQ(one.group->get_door_count(), 1u);
    door& first = *own.group->get_door(0);
    ASSERT_EQ(first.get_track_index(), 0u);
    drag(own, first, 480);
    EXPECT_EQ(first.get_track_index(), 1u);
    EXPECT_EQ(one.group->get_door(0)->get_track_index(), 1u) << "the neighbour's last door";
    EXPECT_EQ(far.group->get_door(0)->get_track_index(), 1u) << "past a group of one door";
    EXPECT_EQ(own.system->chain_updates, 1);
    EXPECT_EQ(beeps, 0);
}

TEST_F(door_drag, a_ring_of_one_door_systems_ends_the_walk)
{
    test_system& a = add_system(2, 10000, 1);
    test_system& b = add_system(2, 10000, 1);
    test_system& c = add_system(2, 10000, 1);
    const catalogue_doubles::joined_chain ring({a.system, b.system, c.system}, &space, true);
    ASSERT_EQ(a.system->get_neighbour(false), c.system);
    drag(a, *a.group->get_door(0), 480);
    EXPECT_EQ(a.group->get_door(0)->get_track_index(), 1u);
    EXPECT_EQ(b.group->get_door(0)->get_track_index(), 1u);
    EXPECT_EQ(c.group->get_door(0)->get_track_index(), 1u);
}

TEST_F(door_drag, a_track_the_group_cannot_lay_out_beeps_once_and_reverts)
{
    // With a door gap of 5000 two doors on one track of 20000 leave no width.
    test_system& s = add_system(2, 20000, 2);
    s.line.door_gap = 5000;
    ASSERT_EQ(s.group->get_door_count(), 2u);
    ASSERT_TRUE(s.group->layout_doors(false)) << "on two tracks they fit";
    door& d = *s.group->get_door(1);
    ASSERT_EQ(d.get_track_index(), 1u);
    drag(s, d, 10);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(reverts, 1);
    EXPECT_EQ(door_drag_handler::instance().get_ghost(), nullptr);
}

TEST_F(door_drag, the_doors_parts_hand_out_its_drag_from_above_unless_the_line_forbids_dragging)
{
    test_system& s = add_system(2);
    door& d = *s.group->get_door(0);
    auto* divider = new zel::doors::div_profile_std(nullptr);
    d.add_child_object(divider);
    const std::vector<zel::doors::segment*> segments = find_descendants<zel::doors::segment>(&d);
    ASSERT_FALSE(segments.empty());
    auto* decor = new zel::doors::decor_profile(nullptr);
    segments[0]->add_child_object(decor);
    const struct
    {
        const char* part;
        zel::object* o;
    } parts[] = {
        {"door", &d},
        {"bottom profile", d.get_bottom_profile()},
        {"segment", segments[0]},
        {"divider", divider},
        {"decor profile", decor},
    };
    const vector3<double> from_above(0, -1, 0);
    const vector3<double> from_the_front(0, -0.2, -1);
    door_drag_handler& handler = door_drag_handler::instance();
    for (const auto& p : parts) {
        ASSERT_NE(p.o, nullptr) << p.part;
        handler.set_object(nullptr);
        EXPECT_EQ(p.o->get_drag_handler(from_above), &handler) << p.part;
        EXPECT_EQ(handler.get_object(), &d) << p.part << ": grabbing it drags its door";
        if (p.o == divider) {
            EXPECT_EQ(p.o->get_drag_handler(from_the_front), &zel::doors::get_divprofile_drag_handler())
                << "a front view drags the divider itself, not its door";
        } else if (p.o != &d) {
            EXPECT_EQ(p.o->get_drag_handler(from_the_front), nullptr) << p.part << ": a front view drags no door";
        }
    }
    s.line.door_drag_allowed = false;
    for (const auto& p : parts) {
        EXPECT_EQ(p.o->get_drag_handler(from_above), nullptr) << p.part << ": the line's doors are not dragged";
    }
}

} // namespace catalogue_doors_door_drag_test
