// The Selvi round grip: where it goes on a door (its height, the slope cap,
// always the front face, 280 from the nearer edge), what refuses it, its
// refit after the door changed, the check after a change of the door, its
// ring and disc in the grip's outline and colour, and a design of it read
// back through the class registry.
#include "catalogue/doors/styles/selvi/selvi_grip.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace catalogue_doors_selvi_grip_test {

using namespace zel::doors;

// A door whose front divider band and face permission the test sets.
class face_door : public test_door_style::door
{
public:
    face_door() { set_size(vector3<int>(8000, 12000, 410)); }
    zel::object* do_clone() const override { return new face_door(*this); }
    bool has_div_profile_between(int lower, int upper, int side) const override
    {
        return side == 0 && lower <= divider_y && divider_y <= upper;
    }
    bool grip_side_allowed(int side) const override { return side != refused_side; }
    int divider_y = -1;
    int refused_side = -1;
};

// A plain sized object: no door.
class box : public zel::sized_object
{
public:
    box() : zel::sized_object(nullptr) { set_size(vector3<int>(8000, 12000, 400)); }
    zel::object* do_clone() const override { return new box(*this); }
    std::string class_id() const override { return "test_box"; }
};

TEST(selvi_grip, goes_on_the_front_face_at_its_height_and_280_from_the_nearer_edge)
{
    const struct
    {
        const char* what;
        int height;
        int slope_dy;
        vector3<int> pointer;
        vector3<int> expected;
    } rows[] = {
        {"a door 10000 high", 10000, 0, {1000, 0, 410}, {280, 8480, 410}},
        {"a door 12000 high: the cap", 12000, 0, {1000, 0, 410}, {280, 9580, 410}},
        {"a side slope of 2000", 12000, 2000, {1000, 0, 410}, {280, 8160, 410}},
        {"a pointer in the back half", 12000, 0, {1000, 0, 0}, {280, 9580, 410}},
        {"the last point of the left half", 12000, 0, {3999, 0, 410}, {280, 9580, 410}},
        {"the first point of the right half", 12000, 0, {4000, 0, 410}, {7320, 9580, 410}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        face_door d;
        d.set_size(vector3<int>(8000, r.height, 410));
        if (r.slope_dy > 0) {
            d.set_slope(1, zel::slope(1000, r.slope_dy));
        }
        selvi_grip_round grip(nullptr);
        // Placed through a stand-in as the place box is; both take the turn.
        selvi_grip_round placed(nullptr);
        placed.set_rotation(180.0);
        grip.set_rotation(180.0);
        vector3<int> p = r.pointer;
        EXPECT_TRUE(grip.adapt_placing_position(&placed, p, &d));
        EXPECT_EQ(p, r.expected);
        EXPECT_TRUE(grip.is_on_front());
        EXPECT_EQ(placed.get_rotation(), 0.0);
        EXPECT_EQ(grip.get_rotation(), 0.0);
    }
}

TEST(selvi_grip, is_refused_by_no_door_a_front_divider_and_a_door_that_refuses_its_front)
{
    selvi_grip_round grip(nullptr);
    vector3<int> p(1000, 0, 400);
    box not_a_door;
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, &not_a_door));
    EXPECT_EQ(p, vector3<int>(1000, 0, 400)) << "nothing changed";
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, nullptr));

    face_door divided;
    divided.divider_y = 9700;
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, &divided)) << "a divider across 9580 to 9980";
    divided.divider_y = 10000;
    EXPECT_TRUE(grip.adapt_placing_position(&grip, p, &divided)) << "a divider above the grip";

    face_door front_refused;
    front_refused.refused_side = 0;
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, &front_refused));
    face_door back_refused;
    back_refused.refused_side = 1;
    EXPECT_TRUE(grip.adapt_placing_position(&grip, p, &back_refused));
}

TEST(selvi_grip, fits_itself_again_after_its_door_changed)
{
    face_door d;
    auto* grip = new selvi_grip_round(nullptr);
    d.add_child_object(grip);
    grip->set_position(vector3<int>(7320, 9580, 410));
    d.set_size(vector3<int>(9000, 10000, 410));
    EXPECT_TRUE(grip->readapt_placement());
    EXPECT_EQ(grip->get_position(), vector3<int>(8320, 8480, 410)) << "the right edge and the lower door's height";
    EXPECT_EQ(grip->get_size(), vector3<int>(400, 400, 30));

    // A refused refit still takes the place the rule gives.
    d.divider_y = 2000;
    d.set_size(vector3<int>(9000, 3520, 410));
    EXPECT_FALSE(grip->readapt_placement());
    EXPECT_EQ(grip->get_position(), vector3<int>(8320, 2000, 410));

    box not_a_door;
    auto* loose = new selvi_grip_round(nullptr);
    not_a_door.add_child_object(loose);
    loose->set_position(vector3<int>(5, 6, 7));
    EXPECT_TRUE(loose->readapt_placement());
    EXPECT_EQ(loose->get_position(), vector3<int>(5, 6, 7));
}

TEST(selvi_grip, the_check_after_a_door_change_deletes_a_grip_over_a_front_divider)
{
    face_door d;
    auto* grip = new selvi_grip_round(nullptr);
    d.add_child_object(grip);
    grip->set_on_front(true);
    grip->set_position(vector3<int>(280, 9580, 410));
    grip->calc_env_dependencies();
    EXPECT_NE(grip->get_error_msg_id(), "ERR_GRIP_SEGMENTATION");
    EXPECT_FALSE(grip->is_marked_for_delete());

    d.divider_y = 9800;
    grip->calc_env_dependencies();
    EXPECT_EQ(grip->get_error_msg_id(), "ERR_GRIP_SEGMENTATION");
    EXPECT_TRUE(grip->is_marked_for_delete());
}

TEST(selvi_grip, ring_and_disc_stand_centred_in_the_outline)
{
    const selvi_grip_round grip(nullptr);
    EXPECT_EQ(grip.get_size(), vector3<int>(400, 400, 30));
    // The ring's path runs round the centre (200, 200) at radius 120, its
    // section 80 wide outwards and 30 deep; the disc 120 round and 5 deep.
    const primitives::path_extrusion& ring = grip.get_ring();
    ASSERT_EQ(ring.path_size(), 17u);
    EXPECT_TRUE(ring.closed());
    for (unsigned i = 0; i < ring.path_size(); ++i) {
        const vector3<double> p = ring.get_position() + ring.get_path_vertex(i);
        EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), 120.0, 1e-9) << i;
    }
    double section_y = 0, section_z = 0;
    for (unsigned i = 0; i < ring.polygon_size(); ++i) {
        section_y = std::max(section_y, ring.get_polygon_vertex(i).y);
        section_z = std::max(section_z, ring.get_polygon_vertex(i).z);
    }
    EXPECT_EQ(section_y, 80.0);
    EXPECT_EQ(section_z, 30.0);

    const primitives::path_extrusion& disc = grip.get_disc();
    ASSERT_EQ(disc.polygon_size(), 17u);
    for (unsigned i = 0; i < disc.polygon_size(); ++i) {
        const vector3<double> p = disc.get_position() + disc.get_polygon_vertex(i);
        EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), 120.0, 1e-9) << i;
    }
    ASSERT_EQ(disc.path_size(), 3u);
    EXPECT_EQ(disc.get_path_vertex(1), vector3<double>(0, 0, 5));
}

struct selvi_grip_colours : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        alu = add("TEST_SELVI_ALU", "PROF_ALU");
        other = add("TEST_SELVI_OTHER", "TEST_SELVI_OTHER_GROUP");
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    void TearDown() override
    {
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        for (const char* g : {"PROF_ALU", "TEST_SELVI_OTHER_GROUP"}) {
            zel::get_color_group_repos().erase(g);
        }
        for (const auto& c : {alu, other}) {
            zel::get_color_repos().erase(c->get_id());
        }
        unregister_all_classes();
    }
    static refcount_ptr<zel::object_color> add(const std::string& id, const std::string& group)
    {
        refcount_ptr<zel::object_color> c{new zel::object_color(id, nullptr, 10, 20, 30, 255, 0, 0, 0, "Z003")};
        zel::get_color_repos().insert(c);
        refcount_ptr<zel::color_group> g(new zel::color_group(group));
        zel::get_color_group_repos().emplace(group, g);
        g->add_color(c, 1);
        return c;
    }
    refcount_ptr<zel::object_color> alu, other;
};

TEST_F(selvi_grip_colours, takes_the_aluminium_colours_draws_in_them_and_reads_back_as_saved)
{
    selvi_grip_round grip(nullptr);
    EXPECT_EQ(grip.get_color(), alu);
    EXPECT_EQ(grip.get_ring().get_brush().get_color(), alu->get_draw_color());
    EXPECT_FALSE(grip.set_color(other)) << "not a colour of PROF_ALU";
    EXPECT_EQ(grip.get_color(), alu);

    grip.set_on_front(true);
    grip.set_position(vector3<int>(280, 9580, 400));
    const std::string text = design_text::text_of(grip);
    const std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    auto* again = dynamic_cast<selvi_grip_round*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->is_on_front());
    EXPECT_EQ(again->get_position(), grip.get_position());
    EXPECT_EQ(again->get_color(), alu);
    EXPECT_EQ(again->get_disc().get_brush().get_color(), alu->get_draw_color()) << "drawn as read";
    EXPECT_EQ(design_text::text_of(*again), text);
    EXPECT_EQ(again->get_display_name(), "ODN_DOORGRIP_ROUND, UIGEN_FRONTSIDE-UIGEN_RIGHT");
}

} // namespace catalogue_doors_selvi_grip_test
