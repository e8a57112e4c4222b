// The door-system tools on the plug-in started on a host looking straight
// down on its design, without any test seam: the start commands install the
// tools through that host, and the tools read the host's design and view;
// a system drawn between two walls is built by the plug-in's builder, and
// the wall-attachment tool with its dialog taken away refuses the click.
#include "../catalogue_fixture.h"
#include "../room_walls.h"
#include "door_view_host.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/assembly/snap_handlers.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/frames/doors_start_panel.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace catalogue_doors_tools_hosted_test {

using namespace zel::doors;

struct tools_on_the_host : qrvtest::catalogue
{
    void SetUp() override
    {
        host.space = &design;
        provide_data();
        create_collection(&host, where);
        get_collection()->init();
        catalogue_rooms::add_room_walls(design);
    }
    void TearDown() override
    {
        host.set_mouse_handler(nullptr);
        get_system_builder()->set_factory(nullptr);
        get_system_builder()->reset_measurement();
        qrvtest::catalogue::TearDown();
    }
    void move(mouse_handler& tool, double x, double z)
    {
        const vector3<double> v = project(vector3<double>(x, 0, z), host.view_camera, host.view_projector);
        tool.mouse_move(nullptr, 0, static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)));
    }
    void click(mouse_handler& tool, double x, double z)
    {
        const vector3<double> v = project(vector3<double>(x, 0, z), host.view_camera, host.view_projector);
        tool.mouse_down(nullptr, mb_left, 0, static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)));
    }
    std::vector<zel::doors::system*> systems() const
    {
        std::vector<zel::doors::system*> found;
        for (const auto& entry : design.get_objects()) {
            if (auto* s = dynamic_cast<zel::doors::system*>(entry.second); s && !s->get_parent()) {
                found.push_back(s);
            }
        }
        return found;
    }
    door_view_host::tool_host host;
    zel::object_space design{nullptr};
};

// Two plan points at the two expected ones within the tolerance, in either
// order (the builder turns a system to face the room, its start may be
// either click's end).
void expect_ends_near(const geometry::vector<double, 2>& a, const geometry::vector<double, 2>& b,
                      const geometry::vector<double, 2>& first, const geometry::vector<double, 2>& second,
                      double tolerance)
{
    const auto distance = [](const geometry::vector<double, 2>& p, const geometry::vector<double, 2>& q) {
        return std::hypot(p[0] - q[0], p[1] - q[1]);
    };
    const bool in_order = distance(a, first) + distance(b, second) <= distance(a, second) + distance(b, first);
    EXPECT_LE(distance(in_order ? a : b, first), tolerance)
        << (in_order ? a : b)[0] << "," << (in_order ? a : b)[1] << " for " << first[0] << "," << first[1];
    EXPECT_LE(distance(in_order ? b : a, second), tolerance)
        << (in_order ? b : a)[0] << "," << (in_order ? b : a)[1] << " for " << second[0] << "," << second[1];
}

// A rolling door style the plug-in registered: Ostrel's where it is built, else Rundvik's.
zel::doors::door_factory* rolling_style()
{
    zel::doors::door_factory_registry& styles = zel::doors::door_factory_registry::instance();
    zel::doors::door_factory* ostrel = styles.find("ostrel_b");
    return ostrel ? ostrel : styles.find("rundvik_b");
}

TEST_F(tools_on_the_host, the_start_commands_install_the_tools_and_the_door_tool_snaps_in_the_hosts_view)
{
    start_door_measuring();
    ASSERT_EQ(host.current, &get_doors_mouse_handler());
    doors_mouse_handler& tool = get_doors_mouse_handler();
    ASSERT_NE(tool.get_preview(), nullptr);
    EXPECT_EQ(tool.get_preview()->get_object_space(), &design);
    const vector3<double> near_back_wall =
        project(vector3<double>(12000, 0, 300), host.view_camera, host.view_projector);
    tool.mouse_move(nullptr, 0, static_cast<int>(std::lround(near_back_wall.x)),
                    static_cast<int>(std::lround(near_back_wall.y)));
    EXPECT_EQ(tool.get_handler(), get_wall_snap_handler());
    EXPECT_EQ(get_system_builder()->get_side(0).wall.m_wall, design.get_wall("W1"));
    EXPECT_NEAR(get_system_builder()->get_end_point(0)[0], 12000, 50);

    start_place_wall_attachment();
    EXPECT_EQ(host.current, &get_wall_attachment_mouse_handler());
    EXPECT_EQ(tool.get_preview(), nullptr);
    EXPECT_NE(get_wall_attachment_mouse_handler().get_preview(), nullptr);
}

TEST_F(tools_on_the_host, a_system_drawn_between_two_walls_is_built_by_the_plugins_builder_in_one_undo_step)
{
    zel::doors::door_factory* style = rolling_style();
    ASSERT_NE(style, nullptr);
    get_system_builder()->reset_measurement();
    get_system_builder()->set_factory(style);
    set_track_count(1);
    int asked = 0;
    int preview_error = -1;
    int preview_length = 0;
    // The wizard confirms what the tool measured; the hosted seam test
    // shows the plug-in's own wizard in this place.
    system_measure_wizard real = set_system_measure_wizard([&](system_builder2&, zel::placebox& preview) {
        ++asked;
        preview_error = preview.get_error_state();
        preview_length = preview.get_size().x;
        return 1;
    });
    start_door_measuring();
    doors_mouse_handler& tool = get_doors_mouse_handler();
    move(tool, 300, 15000);
    click(tool, 300, 15000);
    move(tool, 39700, 15000);
    click(tool, 39700, 15000);
    set_system_measure_wizard(real);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(preview_error, 0) << "the builder found the space between the walls usable";
    EXPECT_GT(preview_length, 39000) << "the builder shaped the preview from wall to wall";
    const std::vector<zel::doors::system*> built = systems();
    ASSERT_EQ(built.size(), 1u) << "the tool's build went through the plug-in's builder";
    const zel::doors::inner_system* inner = built[0]->get_inner_system();
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner->get_frame(), nullptr);
    ASSERT_NE(inner->get_frame()->get_door_group(), nullptr);
    EXPECT_GE(inner->get_frame()->get_door_group()->get_door_count(), 2u);
    EXPECT_EQ(host.undos, 1);
    EXPECT_EQ(host.current, nullptr) << "the tool ended";
}

TEST_F(tools_on_the_host, without_its_dialog_the_wall_attachment_tool_says_so_and_changes_nothing)
{
    auto* s = new zel::doors::system(nullptr);
    s->set_size(vector3<int>(20000, 24000, 900));
    s->set_position(vector3<int>(520, 0, 20000));
    design.add_object(s);
    auto* target = new straight_wall_attachment(nullptr);
    design.add_object(target);
    target->set_wall(design.get_wall("W4"));
    target->set_system(s);
    target->set_position(vector3<int>(0, 0, 20000));
    s->set_wall_attachment(false, target);

    // The plug-in installs the real dialog; this run takes it away.
    wall_attachment_dialog installed = set_wall_attachment_dialog(nullptr);
    EXPECT_TRUE(installed);
    zeltest::log_capture log;
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    move(tool, 260, 20450);
    ASSERT_EQ(tool.get_target(), target);
    click(tool, 260, 20450);
    EXPECT_NE(log.text().find("no wall-attachment dialog"), std::string::npos) << log.text();
    EXPECT_EQ(s->get_wall_attachment(false), target);
    EXPECT_EQ(design.find_object(target->get_id()), target);
    EXPECT_EQ(host.undos, 0);
    set_wall_attachment_dialog(installed);
}


// A system drawn along a wall, clicked 50 mm before the wall's face at both
// ends: it starts half the rail system's depth d back from the first click,
// against the direction drawn (the wall start along the wall at p - d/2 or
// p + d/2), and its end lies the mouse's offset along that direction further
// on, so half the depth back from the second click too; its centre line runs
// d/2 plus the line's wall distance before the face, its back stands on the
// face plus that distance. The same on every wall and in both directions,
// for a line without a wall distance and a hanging one that keeps one.
TEST_F(tools_on_the_host, a_system_drawn_along_a_wall_stands_half_its_depth_back_from_both_clicks_on_every_wall)
{
    using plan_point = geometry::vector<double, 2>;
    // W1 back (z 0), W2 right (x 40000), W3 front (z 30000), W4 left (x 0).
    const struct
    {
        const char* wall;
        plan_point from, to;
        plan_point along, into_room;
    } cases[] = {
        {"W1", {10000, 500}, {25000, 500}, {1, 0}, {0, 1}},
        {"W1", {25000, 500}, {10000, 500}, {-1, 0}, {0, 1}},
        {"W2", {39500, 8000}, {39500, 22000}, {0, 1}, {-1, 0}},
        {"W2", {39500, 22000}, {39500, 8000}, {0, -1}, {-1, 0}},
        {"W3", {10000, 29500}, {30000, 29500}, {1, 0}, {0, -1}},
        {"W3", {30000, 29500}, {10000, 29500}, {-1, 0}, {0, -1}},
        {"W4", {500, 22000}, {500, 8000}, {0, -1}, {1, 0}},
        {"W4", {500, 8000}, {500, 22000}, {0, 1}, {1, 0}},
    };
    // A pixel of the host's view is 5 mm: the clicks land within it.
    const double pixel = 50.0;
    for (const char* style_name : {"arlen_b", "lumoplus_h"}) {
        zel::doors::door_factory* style = zel::doors::door_factory_registry::instance().find(style_name);
        ASSERT_NE(style, nullptr) << style_name;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(style_name) + " along " + c.wall + " from " + std::to_string(c.from[0]) + "," +
                         std::to_string(c.from[1]));
            design.clear_furniture();
            get_system_builder()->reset_measurement();
            get_system_builder()->set_factory(style);
            set_track_count(2);
            const double d = get_system_builder()->get_system_depth();
            const zel::doors::doors_info* info = get_system_builder()->get_doors_info();
            ASSERT_NE(info, nullptr);
            const double distance =
                info->uses_wall_distance(get_system_builder()) ? info->get_wall_distance(get_system_builder()) : 0.0;
            ASSERT_GT(d, 2 * pixel);
            // The clicks' feet on the wall's face.
            const plan_point from_face = c.from - c.into_room * 500.0;
            const plan_point to_face = c.to - c.into_room * 500.0;
            plan_point start, end;
            int asked = 0;
            system_measure_wizard real = set_system_measure_wizard([&](system_builder2& b, zel::placebox&) {
                ++asked;
                start = b.get_end_point(0);
                end = b.get_end_point(1);
                return 1;
            });
            start_door_measuring();
            doors_mouse_handler& tool = get_doors_mouse_handler();
            move(tool, c.from[0], c.from[1]);
            click(tool, c.from[0], c.from[1]);
            move(tool, (c.from[0] + c.to[0]) / 2, (c.from[1] + c.to[1]) / 2);
            move(tool, c.to[0], c.to[1]);
            click(tool, c.to[0], c.to[1]);
            set_system_measure_wizard(real);
            ASSERT_EQ(asked, 1);
            const plan_point back = c.along * (-d / 2);
            const plan_point centre = c.into_room * (d / 2 + distance);
            expect_ends_near(start, end, from_face + back + centre, to_face + back + centre, pixel);
            // Built over that stretch, its back on the face (plus the line's wall distance).
            const std::vector<zel::doors::system*> built = systems();
            ASSERT_EQ(built.size(), 1u);
            const zel::doors::system& s = *built[0];
            EXPECT_NEAR(s.get_width(), std::hypot(c.to[0] - c.from[0], c.to[1] - c.from[1]), 2 * pixel);
            std::vector<plan_point> ends;
            for (double x : {0.0, static_cast<double>(s.get_width())}) {
                const vector3<double> w = s.local_to_world(vector3<double>(x, 0, 0));
                ends.push_back(plan_point(w.x, w.z));
            }
            const plan_point on_face = c.into_room * distance;
            expect_ends_near(ends[0], ends[1], from_face + back + on_face, to_face + back + on_face, pixel);
        }
    }
}

// One system stands from a wall to the middle of the room and ends there in
// open space; the second is drawn on from that free end to the other wall,
// straight on: it starts at that end and joins it. Drawn on from the first
// one's right end (the first from the left wall), or from its left end (the
// first from the middle to the right wall), where the ends are turned so
// that the new system runs the same way; so for a rolling and for a
// top-hung line, whose neighbour may not reach into a new system.
class chain_drawn_on : public tools_on_the_host,
                       public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

TEST_P(chain_drawn_on, a_second_system_drawn_on_from_the_free_end_of_the_first_joins_it_in_line)
{
    const auto [style_name, from_the_left_end] = GetParam();
    zel::doors::door_factory* style = zel::doors::door_factory_registry::instance().find(style_name);
    if (!style) {
        GTEST_SKIP() << style_name << " is not built";
    }
    get_system_builder()->reset_measurement();
    get_system_builder()->set_factory(style);
    set_track_count(2);
    // (end of the new system, end of the system it joins)
    std::vector<std::pair<int, int>> joined_ends;
    std::vector<int> preview_errors;
    system_measure_wizard real = set_system_measure_wizard([&](system_builder2& b, zel::placebox& preview) {
        for (int end : {0, 1}) {
            if (b.get_side(end).kind == 1) {
                joined_ends.emplace_back(end, b.get_side(end).system_end);
            }
        }
        preview_errors.push_back(preview.get_error_state());
        return 1;
    });
    auto draw = [this](double x0, double x1) {
        start_door_measuring();
        doors_mouse_handler& tool = get_doors_mouse_handler();
        move(tool, x0, 15000);
        click(tool, x0, 15000);
        move(tool, (x0 + x1) / 2, 15000);
        move(tool, x1, 15000);
        click(tool, x1, 15000);
    };
    if (from_the_left_end) {
        draw(20000, 39700);
        draw(19800, 300);
    } else {
        draw(300, 20000);
        draw(20200, 39700);
    }
    set_system_measure_wizard(real);

    // Seen by the wizard: the end of the new system that joins the first, and
    // which end of the first it joins.
    ASSERT_EQ(joined_ends.size(), 1u) << "only the second system is joined";
    EXPECT_EQ(joined_ends[0], from_the_left_end ? std::make_pair(1, 0) : std::make_pair(0, 1))
        << "the new system's start joins a right end, its finish a left end";
    EXPECT_EQ(preview_errors, (std::vector<int>{0, 0})) << "the profile of the first system's last door "
                                                           "is part of the neighbour, no conflict";
    const std::vector<zel::doors::system*> built = systems();
    ASSERT_EQ(built.size(), 2u);
    zel::doors::system* left = built[0]->get_position().x < built[1]->get_position().x ? built[0] : built[1];
    zel::doors::system* right = left == built[0] ? built[1] : built[0];
    EXPECT_EQ(left->get_position().x, 0);
    EXPECT_EQ(left->get_width(), 20000);
    EXPECT_EQ(right->get_position().x, 20000);
    EXPECT_EQ(right->get_width(), 20000);
    EXPECT_EQ(right->get_position().z, left->get_position().z);
    EXPECT_NEAR(left->get_rotation(), 0.0, 1e-9);
    EXPECT_NEAR(right->get_rotation(), 0.0, 1e-9) << "in line, no corner";
    EXPECT_EQ(left->get_neighbour(true), right);
    EXPECT_EQ(right->get_neighbour(false), left);
    for (zel::doors::system* s : {left, right}) {
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_error_state(), 0) << s->get_error_msg_id();
    }
    EXPECT_EQ(host.undos, 2);
}

INSTANTIATE_TEST_SUITE_P(door_styles, chain_drawn_on,
                         ::testing::Combine(::testing::Values("ostrel_b", "ostrel_h"), ::testing::Bool()));

} // namespace catalogue_doors_tools_hosted_test
