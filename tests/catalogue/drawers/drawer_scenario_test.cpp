// A session with drawers, headless: a room of four walls, a walled interior
// of three Rundvik modules along the back wall, four variable drawers and a
// single drawer placed at mouse points as the placing tool places them, one
// front turned to glass; the design checked, saved and read back, and every
// drawer placed again where it stood, at the same height.
#include "drawer_fixture.h"

#include "catalogue/model/find_descendants.h"

#include <memory>

namespace catalogue_drawers_drawer_scenario_test {

using namespace drawer_test_support;

using drawer_session = drawers_test;

// The walled module under a point of the room (in front of the back wall,
// at the interior's depth), and the point in its frame.
zel::walled_module* module_under(const zel::walled_interior* run, const vector3<int>& world,
                                 vector3<int>& local)
{
    for (zel::module* m : run->get_modules()) {
        const vector3<int> p = m->world_to_local(world);
        const vector3<int> s = m->get_size();
        if (p.x >= 0 && p.x < s.x && p.y >= 0 && p.y < s.y && p.z >= 0 && p.z <= s.z) {
            local = p;
            return dynamic_cast<zel::walled_module*>(m);
        }
    }
    return nullptr;
}

TEST_F(drawer_session, drawers_placed_checked_saved_read_back_and_placed_again)
{
    drawer_run* run = add_run();
    struct click_at
    {
        vector3<int> world;
        bool onlaying;
        bool double_height;
        bool single;
    };
    // Points on the fronts, 200 mm in front of the back wall.
    const click_at clicks[] = {
        {{4000, 3000, 2000}, false, false, false},  {{4000, 7000, 2000}, false, true, false},
        {{13000, 3500, 2000}, false, false, false}, {{23000, 2500, 2000}, false, true, false},
        {{13000, 12000, 2000}, false, false, true},
    };
    std::vector<zel::drawer*> placed;
    for (const click_at& c : clicks) {
        vector3<int> local;
        zel::walled_module* m = module_under(run, c.world, local);
        ASSERT_NE(m, nullptr) << c.world.x;
        zel::drawer* d = nullptr;
        if (c.single) {
            auto* single = new zel::single_drawer(nullptr);
            single->set_height_value(1670);
            d = click(single, m, local);
        } else {
            d = click(new_drawer(c.onlaying, c.double_height), m, local);
        }
        ASSERT_NE(d, nullptr) << c.world.x << " " << c.world.y;
        EXPECT_EQ(d->get_parent(), m);
        placed.push_back(d);
    }
    ASSERT_EQ(zel::find_descendants<variable_size_drawer>(run).size(), 4u);

    // One front turned to glass: the others follow, with push-to-open grips.
    auto* turned = dynamic_cast<variable_size_drawer*>(placed[2]);
    ASSERT_NE(turned, nullptr);
    turned->set_color(glass);
    space->calc_env_dependencies();
    struct kept
    {
        std::string id;
        vector3<int> position;
        vector3<int> size;
    };
    std::vector<kept> before;
    for (zel::drawer* d : placed) {
        EXPECT_EQ(space->find_object(d->get_id()), d) << "still in the design after the check";
        EXPECT_EQ(d->get_error_state(), 0) << d->get_id() << " " << d->get_error_msg_id();
        if (auto* v = dynamic_cast<variable_size_drawer*>(d)) {
            EXPECT_EQ(v->get_color(), glass);
            EXPECT_NE(dynamic_cast<zel::grip_zubor*>(v->get_grip()), nullptr);
            EXPECT_EQ(v->get_depth(), 5620) << "6000 - 240: guider 5620";
        }
        before.push_back({d->get_id(), d->get_position(), d->get_size()});
    }
    EXPECT_TRUE(run->has_drawer_style(false)) << "the interior holds inlaying drawers";

    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> read = read_text(saved);
    read->calc_env_dependencies();
    for (const kept& k : before) {
        auto* d = dynamic_cast<zel::drawer*>(read->find_object(k.id));
        ASSERT_NE(d, nullptr) << k.id;
        EXPECT_EQ(d->get_position(), k.position) << k.id;
        EXPECT_EQ(d->get_size(), k.size) << k.id;
        EXPECT_EQ(d->get_interior_info(), rundvik) << k.id;
        // Placed again at its own place, as the framework and the editing tools do.
        EXPECT_TRUE(d->readapt_in_parent()) << k.id;
        d->place(d->get_position(), d->get_size());
        EXPECT_EQ(d->get_position(), k.position) << k.id;
        EXPECT_EQ(d->get_size(), k.size) << k.id;
    }
    read->calc_env_dependencies();
    for (const kept& k : before) {
        auto* d = dynamic_cast<zel::drawer*>(read->find_object(k.id));
        ASSERT_NE(d, nullptr) << k.id;
        EXPECT_EQ(d->get_size().y, k.size.y) << k.id;
        if (auto* v = dynamic_cast<variable_size_drawer*>(d)) {
            EXPECT_EQ(v->get_front().get_brush().get_color(), glass->get_draw_color())
                << "the front shows its colour";
            EXPECT_EQ(v->get_child_objects().size(), 1u) << "its one grip";
        }
    }
}

} // namespace catalogue_drawers_drawer_scenario_test
