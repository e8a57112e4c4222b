// The floor plan of the order drawings: wall widths outside the walls, the
// letters of the lettered objects over them, the panelling layer left out
// and restored as the user had it, and the remarks each plan keeps.
#include "../room_walls.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawings/floor_plan.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/probe/fake_host.h"
#include "graphics/primitives/billboard.h"
#include "group_pieces.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "overlay_text.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue_drawings_floor_plan_test {

using namespace zel::drawings;

// Builds floor plans of small rooms with create_floor_plan and reads the result back as text
// overlays, remarks and primitive addresses. The objects go into the space, while the builder's
// two lists tell the plan which of them get a letter. The layer registry is shared: the host
// carries it to the layer code, the tests switch layers in it, and the plan receives it as an
// argument. SetUp has to run before the first get_layer call, and TearDown empties the builder's
// lists before the space goes.
struct floor_plan : ::testing::Test
{
    qrvprobe::fake_host host;
    zel::layers registry;
    zel::object_space space{nullptr};
    printer::dr_document_builder builder;

    void SetUp() override
    {
        // The host must know the registry before init_layers receives the host, so that the
        // indices from get_layer belong to the registry the tests switch.
        host.layer_registry = &registry;
        init_layers(&host);
    }
    void TearDown() override
    {
        builder.order_objects.clear();
        builder.lettered_objects.clear();
        release_layers();
    }
    // Puts a system of 15000 by 25000 by 6000 into the space and the same pointer into both lists
    // of the builder. Call it in the order in which the letters are expected: the first system
    // below becomes A, the second B.
    zel::doors::system* add_lettered_system(vector3<int> at)
    {
        auto* s = new zel::doors::system(nullptr);
        space.add_object(s);
        s->set_size(vector3<int>(15000, 25000, 6000));
        s->set_position(at);
        builder.order_objects.push_back(s);
        builder.lettered_objects.push_back(s);
        return s;
    }
    // Compares addresses, so a primitive counts as shown when the drawing holds that very object,
    // not one that looks alike.
    static bool shows(const drawing_ptr& d, const primitives::basic_object* p)
    {
        const auto& prims = d->get_primitives();
        return std::find(prims.begin(), prims.end(), p) != prims.end();
    }
};

TEST(wall_labels, turn_over_between_90_and_270_degrees)
{
    // The angle is cut to whole degrees before the choice: 90.9 counts as 90 and stays, 269.5
    // counts as 269 and is turned to 269 + 180 - 360 = 89. The limits 90 and 270 themselves keep
    // their angle, and top is true just for the turned labels.
    const struct
    {
        double wall;
        int label;
        bool top;
    } cases[] = {{0, 0, false},  {90, 90, false}, {90.9, 90, false}, {100, 280, true},
                 {180, 0, true}, {200, 20, true}, {269.5, 89, true}, {270, 270, false}};
    for (const auto& c : cases) {
        const wall_label_turn turn = get_wall_label_turn(c.wall);
        EXPECT_EQ(turn.rotation, c.label) << c.wall;
        EXPECT_EQ(turn.top, c.top) << c.wall;
    }
}

TEST_F(floor_plan, labels_every_wall_with_its_width_outside_it)
{
    catalogue_rooms::add_room_walls(space, 12340, 30000);
    const drawing_ptr d = create_floor_plan(space, builder, &registry);
    EXPECT_EQ(d->get_title(), "GT_TOPVIEW");
    EXPECT_FALSE(d->get_src_y_up());
    EXPECT_FALSE(d->get_fixed_scale());
    // Walls 1000 thick: the room padded by 2 · 1100, the labels one thickness outside the walls.
    EXPECT_EQ(d->get_size(), vector3<double>(12340 + 2200, 30000 + 2200, 25000 + 40000));
    // The camera stands over the middle of the room, at 12340 / 2 and 30000 / 2, and looks
    // straight down. With -z as its up direction, the wall at z 0 comes out at the top of the
    // page.
    EXPECT_EQ(d->get_camera().get_position(), vector3<double>(6170, 35000, 15000));
    EXPECT_EQ(d->get_camera().get_direction(), vector3<double>(0, -1, 0));
    EXPECT_EQ(d->get_camera().get_updir(), vector3<double>(0, 0, -1));
    // For the top wall x is 1100 + 12340 / 2 = 7270 and y is 1100 - 1000 = 100. The opposite
    // wall's label is at 1100 + 30000 + 1000 = 32100 and hangs from its top edge, so it grows away
    // from the room. The texts are millimetres, a tenth of the length.
    EXPECT_EQ(drawing_text::overlays(*d),
              (std::vector<std::string>{"label s(7270,100) p(0,0) \"1234\" centre bottom r0",
                                        "label s(14440,16100) p(0,0) \"3000\" centre bottom r-90",
                                        "label s(7270,32100) p(0,0) \"1234\" centre top r0",
                                        "label s(100,16100) p(0,0) \"3000\" centre bottom r90"}));
}

TEST_F(floor_plan, letters_the_lettered_objects_above_the_ceiling)
{
    catalogue_rooms::add_room_walls(space);
    zel::doors::system* a = add_lettered_system(vector3<int>(2000, 0, 1000));
    add_lettered_system(vector3<int>(20000, 0, 1000));
    // Neither a sized object nor lettered: no letter.
    builder.order_objects.push_back(nullptr);
    const drawing_ptr d = create_floor_plan(space, builder, &registry);
    // The cast to a reference throws when the plan is not an order_drawing, so the test fails here
    // instead of reading remarks from the wrong type.
    const auto& remarks = dynamic_cast<const order_drawing&>(*d).get_remarks();
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(remarks[0]->get_label(), "A");
    EXPECT_EQ(remarks[1]->get_label(), "B");
    // The letter stands 1500 in from the left end, not over the middle of the 15000, at half the
    // depth of 6000 and 1000 above the system: (3500, 26000, 4000).
    EXPECT_EQ(remarks[0]->get_position(), vector3<double>(2000 + 1500, 25000 + 1000, 1000 + 3000));
    EXPECT_EQ(remarks[0]->get_cam_dir(), vector3<double>(0, -1, 0));
    EXPECT_TRUE(shows(d, &remarks[0]->get_shape()));
    EXPECT_TRUE(shows(d, &remarks[1]->get_shape()));
    // The null entry among the order objects must not end up as a null primitive either.
    EXPECT_FALSE(shows(d, nullptr));
    (void)a;
}

TEST_F(floor_plan, shows_the_user_remarks_of_the_plan_view_only)
{
    catalogue_rooms::add_room_walls(space);
    zel::remark plan;
    plan.set_text("plan");
    plan.set_cam_dir(vector3<double>(0, -1, 0));
    // This remark gets no camera direction, so its default one must not pass for the plan's (0,
    // -1, 0).
    zel::remark front;
    front.set_text("front");
    space.add_remark(plan);
    space.add_remark(front);
    const drawing_ptr d = create_floor_plan(space, builder, &registry);
    const auto& remarks = dynamic_cast<const order_drawing&>(*d).get_remarks();
    ASSERT_EQ(remarks.size(), 1u);
    EXPECT_EQ(remarks[0]->get_text(), "plan");
    EXPECT_TRUE(shows(d, &remarks[0]->get_shape()));
}

TEST_F(floor_plan, leaves_the_panelling_out_and_its_layer_as_the_user_had_it)
{
    catalogue_rooms::add_room_walls(space);
    auto* panel = drawing_pieces::place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0),
                                                                    vector3<int>(6000, 20000, 200));
    panel->set_layer_index(get_layer(layer_panelling));
    auto* plateau = drawing_pieces::place<drawing_pieces::plateau>(space, vector3<int>(8000, 0, 0),
                                                                   vector3<int>(6000, 7000, 4000));
    // The box is a member of the piece, so the address taken now still identifies it after the
    // plan has published the piece again.
    const primitives::basic_object* panel_box = panel->get_primitives(22).at(0);
    const primitives::basic_object* plateau_box = plateau->get_primitives(22).at(0);
    // Both states are needed: a plan that simply left the layer on, or simply left it off, would
    // pass one of the two rounds.
    for (bool switched_on : {true, false}) {
        if (switched_on) {
            registry.enable(get_layer(layer_panelling));
        } else {
            registry.disable(get_layer(layer_panelling));
        }
        const drawing_ptr d = create_floor_plan(space, builder, &registry);
        EXPECT_FALSE(shows(d, panel_box));
        EXPECT_TRUE(shows(d, plateau_box));
        EXPECT_EQ(registry.enabled(get_layer(layer_panelling)), switched_on);
    }
}

// Each catalogue page switches the layers of the other pages off; the plan
// shows the fronts and the interiors alike whichever page is open, never the
// panelling, and leaves every switch as the page had it.
TEST_F(floor_plan, shows_every_layer_but_the_panelling_whichever_page_switched_them_and_keeps_the_switches)
{
    catalogue_rooms::add_room_walls(space);
    auto* front = drawing_pieces::place<drawing_pieces::plateau>(space, vector3<int>(1000, 0, 0),
                                                                 vector3<int>(6000, 7000, 4000));
    front->set_layer_index(get_layer(layer_fronts));
    auto* inside = drawing_pieces::place<drawing_pieces::plateau>(space, vector3<int>(9000, 0, 0),
                                                                  vector3<int>(6000, 7000, 4000));
    inside->set_layer_index(get_layer(layer_interiors));
    auto* panel = drawing_pieces::place<drawing_pieces::wall_panel>(space, vector3<int>(17000, 0, 0),
                                                                    vector3<int>(6000, 20000, 200));
    panel->set_layer_index(get_layer(layer_panelling));
    const primitives::basic_object* front_box = front->get_primitives(22).at(0);
    const primitives::basic_object* inside_box = inside->get_primitives(22).at(0);
    const primitives::basic_object* panel_box = panel->get_primitives(22).at(0);
    const struct
    {
        const char* page;
        bool fronts, interiors, panelling;
    } pages[] = {{"sliding doors", true, false, false},
                 {"interiors", false, true, false},
                 {"panelling", false, false, true},
                 {"define the room", true, true, true},
                 {"none", false, false, false}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // Switches in both directions, because the registry still has the state that the previous
        // round left in it.
        const auto set = [this](catalogue_layer_entry entry, bool on) {
            if (on) {
                registry.enable(get_layer(entry));
            } else {
                registry.disable(get_layer(entry));
            }
        };
        set(layer_fronts, p.fronts);
        set(layer_interiors, p.interiors);
        set(layer_panelling, p.panelling);
        const drawing_ptr d = create_floor_plan(space, builder, &registry);
        // On the page "none" all three layers are off, so the plan has to show fronts and
        // interiors against their switches. On "define the room" all are on, and the panelling
        // still has to stay out.
        EXPECT_TRUE(shows(d, front_box));
        EXPECT_TRUE(shows(d, inside_box));
        EXPECT_FALSE(shows(d, panel_box));
        EXPECT_EQ(registry.enabled(get_layer(layer_fronts)), p.fronts);
        EXPECT_EQ(registry.enabled(get_layer(layer_interiors)), p.interiors);
        EXPECT_EQ(registry.enabled(get_layer(layer_panelling)), p.panelling);
    }
}

TEST_F(floor_plan, two_plans_each_keep_their_own_letters)
{
    catalogue_rooms::add_room_walls(space);
    add_lettered_system(vector3<int>(2000, 0, 1000));
    const drawing_ptr first = create_floor_plan(space, builder, &registry);
    // The first system stays in the space but leaves both lists, so the second plan has no reason
    // to letter it.
    builder.lettered_objects.clear();
    builder.order_objects.clear();
    add_lettered_system(vector3<int>(20000, 0, 1000));
    add_lettered_system(vector3<int>(2000, 0, 15000));
    const drawing_ptr second = create_floor_plan(space, builder, &registry);
    // The first plan's letter still stands where it was, held by the first plan.
    const auto& kept = dynamic_cast<const order_drawing&>(*first).get_remarks();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->get_label(), "A");
    EXPECT_EQ(kept[0]->get_position().x, 3500);
    EXPECT_TRUE(shows(first, &kept[0]->get_shape()));
    // Two and not three, since the first system is no longer listed. Were the remarks shared
    // between plans, the first plan would have changed along with this one.
    EXPECT_EQ(dynamic_cast<const order_drawing&>(*second).get_remarks().size(), 2u);
}

TEST_F(floor_plan, a_wall_of_an_impossible_length_is_logged_and_not_labelled)
{
    catalogue_rooms::add_room_walls(space, 12340, 30000);
    // The capture starts before the plan is built, as the message comes from create_floor_plan.
    zeltest::log_capture log;
    // At ten units a millimetre this wall is 2 km long. Its id is what the log line is matched by.
    auto* far_wall = new zel::wall(0, 0, 20000000, 0, 25000, nullptr);
    far_wall->set_id("W9");
    space.add_object(far_wall);
    const drawing_ptr d = create_floor_plan(space, builder, &registry);
    // The four walls of the room keep their labels, so one bad wall does not stop the others.
    EXPECT_EQ(drawing_text::label_texts(*d), (std::vector<std::string>{"1234", "3000", "1234", "3000"}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("wall W9"), std::string::npos) << log.lines()[0];
}

} // namespace catalogue_drawings_floor_plan_test
