// The grips and locks on a door of the test line: where placing puts them
// and when it refuses, their shapes and colours, and their side in a design.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/objects/factories.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"
#include "test_line_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace catalogue_doors_grips_locks_test {

using zel::doors::fixed_grip;
using zel::doors::floor_lock;
using zel::doors::lever_grip;
using zel::doors::swivel_lock;

using door_grips = test_line::line_test;

TEST_F(door_grips, a_fixed_grip_stands_against_the_nearer_side_profile_at_grip_height)
{
    const struct
    {
        bool room_divider;
        vector3<int> dropped;
        bool accepted;
        vector3<int> placed;
        int side;
        double rotation;
        const char* what;
    } cases[] = {
        {false, {7000, 0, 300}, true, {8000 - 160 - 1200, 9900, 190}, 1, 0.0, "front, right half"},
        {false, {1000, 0, 300}, true, {160, 9900, 190}, 0, 0.0, "front, left half"},
        {false, {4000, 0, 300}, true, {160, 9900, 190}, 0, 0.0, "exactly at half: the left half"},
        {false, {7000, 0, 100}, false, {7000, 0, 100}, 0, 0.0, "the back face of an ordinary door"},
        {true, {7000, 0, 100}, true, {7840, 9900, 150}, 0, 180.0, "back, right half of a room divider"},
        {true, {1000, 0, 100}, true, {160 + 1200, 9900, 150}, 1, 180.0, "back, left half of a room divider"},
        {true, {7000, 0, 176}, true, {6640, 9900, 190}, 1, 0.0, "the front half begins above half the depth"},
    };
    for (const auto& c : cases) {
        test_line::line_system s = test_line::make_system(1);
        zel::doors::system_options options;
        options.set_room_divider(c.room_divider);
        s.system->set_options(options);
        fixed_grip grip(nullptr);
        vector3<int> position = c.dropped;
        EXPECT_EQ(grip.adapt_placing_position(&grip, position, s.doors[0]), c.accepted) << c.what;
        EXPECT_EQ(position, c.placed) << c.what;
        EXPECT_EQ(grip.get_side(), c.side) << c.what;
        EXPECT_EQ(grip.get_rotation(), c.rotation) << c.what;
    }
}

TEST_F(door_grips, a_fixed_grip_goes_on_the_back_face_of_a_double_filling)
{
    std::unique_ptr<zel::doors::door> d(test_line::make_door());
    auto* pair = new zel::doors::double_filling(nullptr);
    d->set_filling(pair);
    pair->set_position(vector3<int>(160, 0, 60));
    pair->set_size(vector3<int>(7680, 24000, 230));
    auto* back = new test_line::filling;
    pair->set_filling(true, back);
    auto* segment = new catalogue_doubles::segment_double;
    back->add_segment(segment);
    fixed_grip grip(nullptr);
    vector3<int> position(1000, 0, 50);
    EXPECT_TRUE(grip.adapt_placing_position(&grip, position, segment)) << "the part under the mouse";
    EXPECT_EQ(position, vector3<int>(1360, 9900, 60));
    EXPECT_EQ(grip.get_rotation(), 180.0);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, position, d.get()))
        << "the door itself lies in no double filling";
}

TEST_F(door_grips, a_fixed_grip_over_another_grip_or_a_lock_is_refused_but_not_over_a_lever_grip)
{
    test_line::line_system s = test_line::make_system(1);
    zel::doors::door* d = s.doors[0];
    auto* lever = new lever_grip(nullptr);
    lever->set_position(vector3<int>(6900, 10000, 190));
    d->add_child_object(lever);
    fixed_grip grip(nullptr);
    vector3<int> position(7000, 0, 300);
    EXPECT_TRUE(grip.adapt_placing_position(&grip, position, d));
    auto* fixed = new fixed_grip(nullptr);
    fixed->set_position(vector3<int>(6640, 9900, 190));
    d->add_child_object(fixed);
    position = vector3<int>(7000, 0, 300);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, position, d));
    EXPECT_EQ(position, vector3<int>(6640, 9900, 190)) << "snapped even when refused";
}

TEST_F(door_grips, without_a_door_or_filling_a_grip_is_refused)
{
    fixed_grip grip(nullptr);
    lever_grip lever(nullptr);
    catalogue_doubles::segment_double loose;
    vector3<int> position(10, 20, 30);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, position, &loose));
    EXPECT_FALSE(lever.adapt_placing_position(&lever, position, nullptr));
    EXPECT_EQ(position, vector3<int>(10, 20, 30));
    std::unique_ptr<zel::doors::door> bare(test_line::make_door());
    bare->set_filling(nullptr);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, position, bare.get())) << "its depth is the filling's";
}

// F15: a door without side profiles places against its edges (D-720).
TEST_F(door_grips, a_door_without_side_profiles_places_grips_and_locks_at_its_edges)
{
    test_line::line_system s = test_line::make_system(2);
    s.doors[1]->set_track_index(1);
    for (zel::doors::door* d : s.doors) {
        for (bool right : {false, true}) {
            d->delete_child(d->get_side_profile(right));
        }
        ASSERT_EQ(d->get_side_profile(false), nullptr);
    }
    fixed_grip grip(nullptr);
    vector3<int> position(7000, 0, 300);
    EXPECT_TRUE(grip.adapt_placing_position(&grip, position, s.doors[1]));
    EXPECT_EQ(position.x, 8000 - 1200);
    lever_grip lever(nullptr);
    position = vector3<int>(100, 0, 0);
    EXPECT_TRUE(lever.adapt_placing_position(&lever, position, s.doors[1]));
    EXPECT_EQ(position.x, 0);
    swivel_lock lock(nullptr);
    position = vector3<int>(100, 0, 0);
    EXPECT_TRUE(lock.adapt_placing_position(&lock, position, s.doors[1]));
    EXPECT_EQ(position.x, 0);
}

TEST_F(door_grips, the_fixed_grips_section_has_its_flange_away_from_the_profile)
{
    fixed_grip grip(nullptr);
    EXPECT_EQ(grip.get_size(), vector3<int>(1200, 1200, 100));
    EXPECT_EQ(grip.get_section().get_points(),
              (std::vector<vector3<double>>{
                  {0, 0, 0}, {1200, 0, 0}, {1200, 0, 100}, {1190, 0, 100}, {1190, 0, 10}, {0, 0, 10}}));
    grip.set_side(1);
    EXPECT_EQ(grip.get_section().get_points(),
              (std::vector<vector3<double>>{
                  {0, 0, 0}, {1200, 0, 0}, {1200, 0, 10}, {10, 0, 10}, {10, 0, 100}, {0, 0, 100}}));
    EXPECT_EQ(grip.get_section().get_extrusion(), vector3<double>(0, 1200, 0));
    EXPECT_FALSE(grip.get_section().get_backface_culling());
    ASSERT_EQ(grip.get_published_primitives().size(), 1u);
    EXPECT_EQ(grip.get_published_primitives()[0].category, 2u);
}

TEST_F(door_grips, a_fixed_grip_takes_profile_colours_only)
{
    fixed_grip grip(nullptr);
    ASSERT_EQ(grip.get_color(), zel::get_default_color("qrv_fixed_grip"));
    EXPECT_EQ(grip.get_section().get_brush().get_color(), grip.get_color()->get_draw_color());
    const auto anodised = test_colours::grouped_colour("COL_ANODISED", {"PROFILE_COLORS"});
    const auto oak = test_colours::grouped_colour("COL_OAK");
    EXPECT_TRUE(grip.set_color(anodised));
    EXPECT_EQ(grip.get_section().get_brush().get_color(), anodised->get_draw_color());
    EXPECT_FALSE(grip.set_color(oak));
    EXPECT_EQ(grip.get_color(), anodised);
    EXPECT_EQ(grip.get_display_name(), "ODN_FIXED_GRIP");
}

TEST_F(door_grips, a_lever_grip_stands_on_the_back_face_unturned_and_grey)
{
    test_line::line_system s = test_line::make_system(1);
    lever_grip lever(nullptr);
    lever.set_rotation(33.0);
    vector3<int> position(7000, 500, 300);
    EXPECT_TRUE(lever.adapt_placing_position(&lever, position, s.doors[0]));
    EXPECT_EQ(position, vector3<int>(8000 - 160 - 500, 10250, 0));
    EXPECT_EQ(lever.get_side(), 1);
    EXPECT_EQ(lever.get_rotation(), 33.0) << "the rotation is left alone";
    const auto anodised = test_colours::grouped_colour("COL_ANODISED", {"PROFILE_COLORS"});
    EXPECT_FALSE(lever.set_color(anodised));
    EXPECT_EQ(lever.get_knob().get_brush().get_color(), graphics::color(192, 192, 192));
    ASSERT_EQ(lever.get_published_primitives().size(), 2u);
    EXPECT_EQ(lever.get_published_primitives()[0].category, 34u);
    EXPECT_EQ(lever.get_published_primitives()[1].category, 34u);
    EXPECT_EQ(lever.get_display_name(), "ODN_LEVER_GRIP");
}

TEST_F(door_grips, the_lever_mark_points_to_the_side_of_the_grip)
{
    const struct
    {
        int side;
        double tip;
        double base;
    } cases[] = {{1, 375, 188}, {0, 125, 312}};
    for (const auto& c : cases) {
        lever_grip lever(nullptr);
        lever.set_side(c.side);
        ASSERT_EQ(lever.get_mark().size(), 6u);
        EXPECT_EQ(lever.get_mark()[0], vector3<double>(c.base, 125, -5)) << c.side;
        EXPECT_EQ(lever.get_mark()[1], vector3<double>(c.base, 375, -5)) << c.side;
        EXPECT_EQ(lever.get_mark()[2], vector3<double>(c.tip, 125, -5)) << c.side;
        EXPECT_EQ(lever.get_mark()[5], vector3<double>(c.tip, 125, 405)) << c.side;
        ASSERT_EQ(lever.get_knob().size(), 16u);
        EXPECT_NEAR(lever.get_knob()[0].x, lever.get_knob()[15].x, 1e-9)
            << "the first and last point coincide";
        EXPECT_NEAR(lever.get_knob()[0].x, 500, 1e-9);
        EXPECT_NEAR(lever.get_knob()[0].y, 250, 1e-9);
        EXPECT_EQ(lever.get_knob().get_extrusion(), vector3<double>(0, 0, 400));
    }
    lever_grip flat(nullptr);
    flat.set_size(vector3<int>(500, 0, 400));
    EXPECT_TRUE(flat.get_knob().empty()) << "no knob without a height";
    EXPECT_EQ(flat.get_mark().size(), 6u) << "but a lever mark";
}

// Three doors of a group: the middle one on track 1, the others on track 0.
struct three_doors
{
    test_line::line_system s = test_line::make_system(3);
    three_doors() { s.doors[1]->set_track_index(1); }
};

TEST_F(door_grips, a_swivel_lock_needs_the_neighbour_one_track_lower_on_its_side)
{
    three_doors t;
    const struct
    {
        int door;
        int x;
        int subgroup_of_neighbour;
        bool accepted;
        int side;
        const char* what;
    } cases[] = {
        {1, 1000, 0, true, 0, "the middle door's left half: the first door runs one track lower"},
        {1, 7000, 0, true, 1, "its right half: the third door"},
        {0, 1000, 0, false, 0, "the first door has no left neighbour"},
        {0, 7000, 0, false, 1, "its right neighbour runs one track higher"},
        {2, 7000, 0, false, 1, "the last door has no right neighbour"},
        {1, 1000, 1, false, 0, "a neighbour in another subgroup"},
    };
    for (const auto& c : cases) {
        t.s.doors[0]->set_subgroup(c.subgroup_of_neighbour);
        swivel_lock lock(nullptr);
        vector3<int> position(c.x, 0, 0);
        EXPECT_EQ(lock.adapt_placing_position(&lock, position, t.s.doors[c.door]), c.accepted) << c.what;
        EXPECT_EQ(lock.get_side(), c.side) << c.what;
    }
}

TEST_F(door_grips, a_swivel_lock_stands_at_grip_height_100_inside_the_front_face)
{
    test_line::line_system s = test_line::make_system(2, 8000, 350);
    s.doors[1]->set_track_index(1);
    swivel_lock lock(nullptr);
    EXPECT_EQ(lock.get_size(), vector3<int>(500, 500, 800));
    vector3<int> position(1000, 0, 0);
    EXPECT_TRUE(lock.adapt_placing_position(&lock, position, s.doors[1]));
    EXPECT_EQ(position, vector3<int>(350, 10250, 350 - 900));
    EXPECT_EQ(lock.get_side(), 0);
}

TEST_F(door_grips, a_swivel_lock_needs_an_opaque_segmented_filling)
{
    const auto white = test_colours::grouped_colour("COL_WHITE");
    refcount_ptr<zel::object_color> translucent(
        new zel::object_color("COL_SATIN", nullptr, 200, 200, 200, 120, 0, 0, 0, ""));
    zel::get_color_repos().insert(translucent);
    test_line::line_system s = test_line::make_system(2);
    s.doors[1]->set_track_index(1);
    zel::doors::door* d = s.doors[1];
    auto* f = static_cast<zel::doors::segmented_filling*>(d->get_filling());
    f->get_segment(0)->set_color(white);
    auto* second = new catalogue_doubles::segment_double;
    f->add_segment(second);
    second->set_color(white);
    swivel_lock lock(nullptr);
    vector3<int> position(1000, 0, 0);
    EXPECT_TRUE(lock.adapt_placing_position(&lock, position, d));
    EXPECT_TRUE(zel::doors::has_opaque_filling(d));
    second->set_color(translucent);
    EXPECT_FALSE(zel::doors::has_opaque_filling(d)) << "one translucent segment";
    EXPECT_FALSE(lock.adapt_placing_position(&lock, position, d));
    d->set_filling(new zel::doors::double_filling(nullptr));
    EXPECT_FALSE(zel::doors::has_opaque_filling(d)) << "not a segmented filling";
    d->set_filling(new test_line::filling);
    EXPECT_TRUE(zel::doors::has_opaque_filling(d)) << "a filling without segments";
    EXPECT_FALSE(zel::doors::has_opaque_filling(nullptr));
}

TEST_F(door_grips, no_lock_goes_into_a_room_divider_not_even_before_the_door_is_found)
{
    test_line::line_system s = test_line::make_system(2);
    s.doors[1]->set_track_index(1);
    zel::doors::system_options options;
    options.set_room_divider(true);
    s.system->set_options(options);
    swivel_lock lock(nullptr);
    floor_lock foot(nullptr);
    vector3<int> position(7000, 0, 0);
    EXPECT_FALSE(lock.adapt_placing_position(&lock, position, s.doors[1]));
    EXPECT_FALSE(foot.adapt_placing_position(&foot, position, s.doors[1]));
    EXPECT_EQ(lock.get_side(), 0) << "refused before the side is chosen";
    EXPECT_EQ(position, vector3<int>(7000, 0, 0));
}

// The 55 mm bottom profile that no line makes.
class profile_55mm : public zel::doors::bottom_profile_55mm
{
public:
    profile_55mm() : bottom_profile_55mm(nullptr) {}
    zel::object* do_clone() const override { return new profile_55mm(*this); }
    std::string class_id() const override { return "test_bottom_profile_55mm"; }
    int get_filling_insertion() const override { return 40; }
    int get_first_segment_offset(const refcount_ptr<zel::object_color>&) const override { return 0; }
};

TEST_F(door_grips, a_floor_lock_needs_the_55_mm_bottom_profile)
{
    test_line::line_system s = test_line::make_system(1);
    zel::doors::door* d = s.doors[0];
    floor_lock foot(nullptr);
    EXPECT_EQ(foot.get_size(), vector3<int>(400, 400, 400));
    vector3<int> position(7000, 900, 300);
    EXPECT_FALSE(foot.adapt_placing_position(&foot, position, d)) << "the line's bottom profile";
    EXPECT_EQ(position, vector3<int>(8000 - 160 - 400, 70, 0)) << "centred at y 270";
    EXPECT_EQ(foot.get_side(), 1);
    d->set_bottom_profile(new profile_55mm);
    EXPECT_TRUE(foot.adapt_placing_position(&foot, position, d));
    d->set_bottom_profile(nullptr);
    EXPECT_FALSE(foot.adapt_placing_position(&foot, position, d)) << "no bottom profile";
}

TEST_F(door_grips, a_locks_cylinder_and_key_slot)
{
    swivel_lock lock(nullptr);
    EXPECT_EQ(lock.get_cylinder().size(), 16u);
    EXPECT_EQ(lock.get_cylinder().get_extrusion(), vector3<double>(0, 0, 800));
    EXPECT_EQ(lock.get_cylinder().get_brush().get_color(), graphics::color(192, 192, 192));
    EXPECT_EQ(lock.get_key_slot().get_size(), vector3<double>(20, 250, 810));
    EXPECT_EQ(lock.get_key_slot().get_position(), vector3<double>(240, 125, -5)) << "5 out of both faces";
    EXPECT_EQ(lock.get_key_slot().get_pen(), graphics::pen(graphics::color(50, 50, 50), 1, 0));
    EXPECT_EQ(lock.get_key_slot().get_brush().get_color(), graphics::color(0, 0, 0));
    EXPECT_EQ(lock.get_published_primitives().size(), 2u);
    EXPECT_EQ(lock.get_display_name(), "ODN_SWIVEL_LOCK");
    floor_lock foot(nullptr);
    EXPECT_EQ(foot.get_key_slot().get_size(), vector3<double>(20, 200, 410));
    EXPECT_EQ(foot.get_display_name(), "ODN_FLOOR_LOCK");
}

TEST_F(door_grips, grips_and_locks_write_their_side_first_and_read_it_back)
{
    std::vector<std::unique_ptr<zel::sized_object>> parts;
    parts.push_back(std::make_unique<fixed_grip>(nullptr));
    parts.push_back(std::make_unique<lever_grip>(nullptr));
    parts.push_back(std::make_unique<swivel_lock>(nullptr));
    parts.push_back(std::make_unique<floor_lock>(nullptr));
    static_cast<fixed_grip*>(parts[0].get())->set_side(1);
    static_cast<lever_grip*>(parts[1].get())->set_side(1);
    static_cast<swivel_lock*>(parts[2].get())->set_side(1);
    static_cast<floor_lock*>(parts[3].get())->set_side(1);
    for (const auto& part : parts) {
        xml::tag element;
        part->write_to_xml(element);
        ASSERT_FALSE(element.get_subtags().empty());
        EXPECT_EQ(element.get_subtags().front()->get_name(), "side") << part->class_id();
        EXPECT_EQ(element.get_subtags().front()->get_value(), "1");
        const std::string written = test_door_style::xml_text_of(*part);
        std::unique_ptr<zel::object> read(zel::create_object(part->class_id()));
        ASSERT_NE(read, nullptr) << part->class_id();
        zeltest::log_capture log;
        read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        EXPECT_TRUE(log.lines().empty()) << log.text();
        EXPECT_EQ(test_door_style::xml_text_of(*read), written);
    }
}

TEST_F(door_grips, a_grip_or_lock_without_side_is_read_as_left_and_told)
{
    for (const char* id : {"qrv_fixed_grip", "qrv_swivel_lock"}) {
        std::unique_ptr<zel::object> written(zel::create_object(id));
        xml::tag element;
        written->write_to_xml(element);
        element.get_subtag("side")->set_name("handedness");
        std::unique_ptr<zel::object> read(zel::create_object(id));
        zeltest::log_capture log;
        read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        EXPECT_NE(log.text().find("key side: missing; 0 taken"), std::string::npos) << id << log.text();
        const auto* grip = dynamic_cast<const zel::doors::grip*>(read.get());
        const auto* lock = dynamic_cast<const zel::doors::lock*>(read.get());
        EXPECT_EQ(grip ? grip->get_side() : lock->get_side(), 0) << id;
    }
}

} // namespace catalogue_doors_grips_locks_test
