// The wall, Pellam, Pellam commode and Dalent island and commode policies:
// their values, the wall shelf depth, the front allowance, the commode's
// width and snaps, the Dalent drawer snap and inner sides.
#include "../grouped_colour.h"
#include "../doubles/doubles.h"
#include "../model/model_stubs.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "line_values.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/module_side.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/part_base/interior_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_policies_commode_info_test {

using test_colours::grouped_colour;
using zel::object_color;

using plain_part = model_stubs::interior_object_stub<zel::interior_object>;

// The real commode with a top of the given thickness.
class commode : public zel::pellam_commode_interior
{
public:
    // A top thickness of 0 stands for a commode without a top plate, which the snap test depends
    // on.
    explicit commode(int top) : pellam_commode_interior(nullptr) { set_top_thickness(top); }
};

// A door with a colour and a grip of its own.
class front : public model_stubs::turning_door_stub
{
public:
    // The colour is shared through its reference count, but the grip is borrowed: it may be null
    // and has to outlive the door.
    front(refcount_ptr<object_color> colour, zel::interior_grip* grip)
        : turning_door_stub_of(nullptr), m_colour(std::move(colour)), m_grip(grip)
    {
    }
    // Answers the given colour directly, so the allowance depends on what the test passed in and
    // not on a line's defaults.
    refcount_ptr<object_color> get_color() const override { return m_colour; }
    zel::interior_grip* get_grip() const override { return m_grip; }

private:
    refcount_ptr<object_color> m_colour;
    zel::interior_grip* m_grip;
};

// One row of expected answers for a line. The rows are filled by position, so the order of the
// fields matters, and the line is borrowed from the test that builds the table.
struct line_values
{
    const interior_info* line;
    const char* id;
    const char* name;
    int thickness;
    std::vector<int> widths, heights, depths;
    int raster_step;
    vector3<int> min_size, max_size;
    const char* default_key;
    const char* allowed_key;
    int backpanel_space, side_thickness, height_allowance;
    bool is_commode, links_front_colors;
};

TEST(line_values, each_class_answers_its_own_values)
{
    const wall_info wall;
    const pellam_info pellam;
    const pellam_commode_info pc;
    const dalent_island_info island;
    const dalent_commode_info dc;
    std::vector<int> pc_heights;
    // Gives fifteen heights, from 2050 to 15490 in steps of 960. The entry at index 7 is 2050 + 7
    // x 960 = 8770, the default height checked further down.
    for (int h = 2050; h <= 15490; h += 960) {
        pc_heights.push_back(h);
    }
    // Both Dalent lines offer the same widths although their greatest widths differ: 10360 for the
    // island and 10000 for the commode.
    const std::vector<int> dalent_widths = {4500, 5500, 7000, 9000, 10000};
    // For both Pellam lines the greatest height is the highest standard height plus the allowance
    // of 190: 6880 + 190 = 7070 and 15490 + 190 = 15680. A change to one of these numbers has to
    // keep the others in step.
    const std::vector<line_values> rows = {
        {&wall, "wall", "Wall", 380, {12000}, {}, {}, 0, {0, 0, 0}, {0, 0, 0}, "DEFAULT_RUNDVIK_INTERIOR",
         "RUNDVIK38_INTERIOR_ALL", 250, 0, 50, false, true},
        {&pellam, "pellam", "Pellam", 220, {4500, 5500, 7000, 9000, 11650}, {2080, 3040, 4000, 4960, 5920, 6880},
         {4250}, 960, {4100, 2060, 4000}, {12000, 7070, 4250}, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL",
         0, 0, 190, false, true},
        {&pc, "pellam_commode", "Pellam", 220, {4000, 5500, 7000, 9000, 10000}, pc_heights, {4100, 6000}, 320,
         {4000, 2060, 4100}, {10000, 15680, 6000}, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL", 150, 220,
         190, true, false},
        {&island, "dalent_island", "Dalent", 180, dalent_widths, {8840, 9800, 10760}, {7480, 8180, 10180, 12180},
         1920, {2660, 8740, 7480}, {10360, 10760, 12180}, "DEFAULT_DALENT_INTERIOR", "DALENT_INTERIOR_ALL", 80,
         180, 80, false, false},
        {&dc, "dalent_commode", "Dalent", 180, dalent_widths, {8840, 9800, 10760}, {4920, 6000}, 1920,
         {2660, 8740, 3930}, {10000, 10760, 6000}, "DEFAULT_DALENT_INTERIOR", "DALENT_INTERIOR_ALL", 80, 180, 80,
         false, false},
    };
    for (const line_values& r : rows) {
        SCOPED_TRACE(r.id);
        const interior_info& l = *r.line;
        // The shared helper takes the whole row; the columns compared below are checked here in
        // addition.
        policy_test_support::expect_line_values(l, r);
        EXPECT_EQ(l.get_raster_step(), r.raster_step);
        EXPECT_EQ(l.get_backpanel_space(), r.backpanel_space);
        // The line is recognised by its address. Side thickness is compared for the other four
        // lines.
        if (&l != &wall) {
            EXPECT_EQ(l.get_side_thickness(), r.side_thickness);
        }
        EXPECT_EQ(l.get_height_allowance(nullptr), r.height_allowance);
        EXPECT_EQ(l.is_commode_line(), r.is_commode);
        EXPECT_EQ(l.links_front_colors(), r.links_front_colors);
    }
    EXPECT_EQ(wall.part_color_key(7), "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER");
    EXPECT_EQ(pc.get_shelf_min_width(), 3560);
    EXPECT_EQ(pc.get_backpanel_thickness(), 120);
    EXPECT_FALSE(pc.adapts_to_walls());
    EXPECT_EQ(pc.get_size_edit_options(nullptr), vector3<bool>(false, true, true));
    EXPECT_EQ(pc.get_max_joined_top_length(), 27900);
    EXPECT_EQ(pc.get_top_thicknesses(), (std::vector<int>{120, 220, 380}));
    // An index into the list above, so the default top is 120 thick. Reordering that list would
    // change the default.
    EXPECT_EQ(pc.get_default_top_thickness_index(), 0);
    EXPECT_EQ(pc.get_default_height_index(), 7) << "8770 is the eighth height";
    // Reaches the island through its template base. The Dalent commode has a base with another
    // door policy as its argument, which is an unrelated type, so it cannot join this list and is
    // checked separately.
    for (const auto* d : std::vector<const dalent_unit_info<dalent_island_turning_door_info>*>{&island}) {
        // Index 2 is 10760, the highest of the three Dalent heights.
        EXPECT_EQ(d->get_default_height_index(), 2);
        EXPECT_EQ(d->get_default_top_thickness_index(), 0);
        EXPECT_EQ(d->get_top_thicknesses(), std::vector<int>{180});
    }
    EXPECT_EQ(dc.get_default_height_index(), 2);
    EXPECT_EQ(island.get_base_height(), 340);
    EXPECT_EQ(island.get_turning_door_offset(), 70);
    EXPECT_EQ(island.get_drawer_gap(true), 70);
    EXPECT_EQ(island.get_drawer_top_gap(false), 0);
    EXPECT_EQ(island.get_drawer_bottom_gap(), 70);
    EXPECT_EQ(island.get_drawer_height_offset(), 0);
    EXPECT_EQ(island.get_depth_offset(0, 7), 93);
    EXPECT_EQ(dc.get_depth_offset(0, 7), 0) << "the commode keeps the base offset";
    EXPECT_FALSE(island.is_wardrobe_line());
    // A policy has to come back even when no door is given.
    EXPECT_NE(island.get_turning_door_info(nullptr), nullptr);
    EXPECT_NE(pc.get_turning_door_info(nullptr), nullptr);
}

TEST(wall_info, wall_shelves_are_2000_to_3000_deep_on_walls_and_2500_elsewhere)
{
    const wall_info line;
    zel::wall wall(nullptr);
    // Stands for a support that is neither a wall nor an obstacle.
    const plain_part other(nullptr);
    // width, depth, on a wall, depth answered
    const std::vector<std::tuple<int, int, bool, int>> cases = {
        {12000, 1500, true, 2000}, {12010, 1500, true, 2500}, {12000, 3500, true, 3000},
        {12000, 2600, true, 2600}, {12010, 2400, true, 2500}, {12000, 1500, false, 2500},
        {12000, 2800, false, 2500},
    };
    // On a wall the asked depth is held between a lower limit and 3000. The lower limit is 2000 up
    // to a width of 12000 and 2500 beyond it, so 1500 becomes 2000 at 12000 and 2500 at 12010,
    // while 2600 is kept. Elsewhere the asked depth has no effect and 2500 is the answer.
    for (const auto& [width, depth, on_wall, expected] : cases) {
        EXPECT_EQ(line.get_wall_shelf_depth({width, 300, depth}, on_wall ? static_cast<const zel::object*>(&wall)
                                                                          : &other),
                  expected)
            << width << " x " << depth << (on_wall ? " on a wall" : " elsewhere");
    }
    // No support at all counts as elsewhere, not as a wall.
    EXPECT_EQ(line.get_wall_shelf_depth({12000, 300, 1500}, nullptr), 2500);
    // A shelf on a wall obstacle (a chimney breast, a pillar) keeps to the wall's limits.
    zel::wall_obstacle obstacle(nullptr);
    // Of the two obstacle checks this one reaches the lower limit and the next one the upper
    // limit.
    EXPECT_EQ(line.get_wall_shelf_depth({12000, 300, 1500}, &obstacle), 2000);
    EXPECT_EQ(line.get_wall_shelf_depth({12010, 300, 3500}, &obstacle), 3000);
}

// Supplies the two colours and two grips from which the allowance tests build their fronts.
class fronts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        // The glass colour is in the GLASS_ALL group and the lacquer in none; the group membership
        // marks a front as glass.
        glass = grouped_colour("C_GLASS", {"GLASS_ALL"});
        lacquer = grouped_colour("C_LACQUER");
    }
    void TearDown() override { zel::clear_color_repositories(); }

    refcount_ptr<object_color> glass, lacquer;
    // The grips belong to the fixture and are lent to the fronts by address, so a front must not
    // outlive the test that made it.
    zel::grip_zubor push_to_open{nullptr};
    zel::grip_knob knob{nullptr};
};

TEST_F(fronts, the_allowance_grows_with_lacquered_fronts_and_push_to_open_grips)
{
    struct front_case
    {
        bool glass_front;
        zel::interior_grip* grip;
        bool deleted;
        int allowance;
    };
    // Without a front that needs more, the allowance is 100. A knob, or no grip on a glass front,
    // asks for 250. Push-to-open asks for 280 on lacquer and for nothing extra on glass. A front
    // marked for deletion is left out, which takes the last row from 280 back to 100.
    const std::vector<front_case> cases = {
        {true, &push_to_open, false, 100}, {true, &knob, false, 250},         {true, nullptr, false, 250},
        {false, &push_to_open, false, 280}, {false, &knob, false, 250},       {false, &push_to_open, true, 100},
    };
    for (const front_case& c : cases) {
        front door(c.glass_front ? glass : lacquer, c.grip);
        door.mark_for_delete(c.deleted);
        EXPECT_EQ(front_allowance_of({&door}), c.allowance)
            << (c.glass_front ? "glass" : "lacquer") << (c.deleted ? " deleted" : "");
    }
    front a(glass, &knob);
    front b(lacquer, &push_to_open);
    EXPECT_EQ(front_allowance_of({&a, &b}), 280) << "the largest need wins";
    // An empty list is valid input and gives the base value.
    EXPECT_EQ(front_allowance_of({}), 100);
}

TEST_F(fronts, the_commode_counts_the_fronts_of_its_linked_modules)
{
    const pellam_commode_info line;
    commode unit(120);
    EXPECT_EQ(line.get_glass_plate_inset(&unit), 100) << "no modules";
    EXPECT_EQ(line.get_glass_plate_inset(nullptr), 100);
    // The module and its fronts are handed over to the commode as children and are not deleted
    // here. The additions are asserted because the values below mean nothing if a child was
    // refused.
    auto* module = new catalogue_doubles::walled_module_double;
    ASSERT_TRUE(unit.add_child_object(module));
    ASSERT_TRUE(module->add_child_object(new front(glass, &push_to_open)));
    // This is the same 100 as for no fronts at all, so it cannot show that the front was found.
    // The lacquered front added next does, by raising the answer to 280.
    EXPECT_EQ(line.get_glass_plate_inset(&unit), 100) << "a glass front opened by pushing";
    ASSERT_TRUE(module->add_child_object(new front(lacquer, &push_to_open)));
    EXPECT_EQ(line.get_glass_plate_inset(&unit), 280);

    // A first module that is no walled module offers no fronts.
    commode other(120);
    // Carries the same kind of front that gave 280 above, so the 100 expected below can come only
    // from the type of the module.
    auto* plain = new model_stubs::module_stub<zel::module>(nullptr);
    ASSERT_TRUE(other.add_child_object(plain));
    ASSERT_TRUE(plain->add_child_object(new front(lacquer, &push_to_open)));
    EXPECT_EQ(line.get_glass_plate_inset(&other), 100);
}

// A Brantel cabinet holding one front of each kind.
class brantel_cabinet : public plain_part, public zel::brantel_front_holder
{
public:
    // The cabinet is both an interior part and a front holder. The policy is given a plain object
    // and has to find the holder interface itself; a part without it gets the base value of 100.
    brantel_cabinet() : plain_part(nullptr) {}
    std::vector<const zel::object*> get_brantel_drawers() const override { return drawers; }
    std::vector<const zel::object*> get_brantel_turning_doors() const override { return doors; }
    std::vector<const zel::object*> get_brantel_flaps() const override { return flaps; }
    // The lists are public so that a test can change them between two calls. They borrow the
    // fronts.
    std::vector<const zel::object*> drawers, doors, flaps;
};

TEST_F(fronts, brantel_counts_its_drawers_doors_and_flaps)
{
    const brantel_info line;
    brantel_cabinet cabinet;
    front glass_flap(glass, &knob);
    front lacquered_door(lacquer, &push_to_open);
    EXPECT_EQ(line.get_front_allowance(&cabinet), 100);
    // The fronts are added one after another to show that the largest need counts across the
    // different lists: 250 from the flap, then 280 from the door.
    cabinet.flaps = {&glass_flap};
    EXPECT_EQ(line.get_front_allowance(&cabinet), 250);
    cabinet.doors = {&lacquered_door};
    EXPECT_EQ(line.get_front_allowance(&cabinet), 280);
    // Deleting the door brings back the flap's 250, so the allowance is worked out anew at each
    // call.
    lacquered_door.mark_for_delete(true);
    EXPECT_EQ(line.get_front_allowance(&cabinet), 250) << "a deleted front";
    const plain_part other(nullptr);
    EXPECT_EQ(line.get_front_allowance(&other), 100) << "no Brantel cabinet";
}

TEST(pellam_commode_info, a_commode_under_a_low_wall_module_may_be_wider)
{
    const pellam_commode_info line;
    commode under(220);
    // The module id is what makes the commode count as standing under a wall module; the commode
    // without one stays at 10000 however low it is.
    under.set_module_id("M1");
    // The height limit is exclusive: 9990 still allows a width of 12000, while 10000 falls back to
    // the line's 10000.
    under.set_height(9990);
    EXPECT_EQ(line.get_max_width(&under), 12000);
    under.set_height(10000);
    EXPECT_EQ(line.get_max_width(&under), 10000);
    commode alone(220);
    alone.set_height(5000);
    EXPECT_EQ(line.get_max_width(&alone), 10000);
    EXPECT_EQ(line.get_max_width(nullptr), 10000);
}

TEST(pellam_commode_info, a_place_box_of_a_commode_answers_as_its_commode)
{
    const pellam_commode_info line;
    commode under(220);
    under.set_module_id("M1");
    under.set_height(9990);
    zel::placebox box(nullptr);
    // The box has neither a module id nor a height set here, so its answer has to come from its
    // master.
    box.set_master(&under);
    EXPECT_EQ(line.get_max_width(&box), 12000) << "the box of a commode under a wall module";
    // The commode changes while the box does not. The box must therefore ask its master at each
    // call and keep no width of its own.
    under.set_height(10000);
    EXPECT_EQ(line.get_max_width(&box), 10000);
    box.set_master(nullptr);
    EXPECT_EQ(line.get_max_width(&box), 10000) << "a box of nothing: the line's largest width";
}

// The commode's sides stand 280 less deep than the commode; shelves and
// module sides are no parts of it.
TEST(pellam_commode_info, sides_are_280_less_deep_and_shelves_and_module_sides_are_refused)
{
    const pellam_commode_info line;
    const model_stubs::interior_object_stub<zel::pellam_commode_side> side(nullptr);
    const plain_part other(nullptr);
    // The reduced depth of 3820 depends on the type pellam_commode_side; another part, or none,
    // gets the commode's own 4100.
    EXPECT_EQ(line.get_min_depth(&side), 4100 - 280);
    EXPECT_EQ(line.get_min_depth(&other), 4100);
    EXPECT_EQ(line.get_min_depth(nullptr), 4100);
}

// Sennet, Pellam commode and Velmo take no shelves and no module sides.
TEST(accepts_part, the_units_without_shelves_refuse_shelves_and_module_sides)
{
    const interior_sennet_info sennet;
    const pellam_commode_info pellam_commode;
    const velmo_up_info velmo_up;
    const velmo_in_info velmo_in;
    const catalogue_doubles::shelf_double shelf(0);
    const catalogue_doubles::module_side_double module_side;
    // A Pellam commode drawer is accepted by all four lines, the three foreign ones included.
    // Refusal goes by the kind of part, not by the line the part belongs to.
    const model_stubs::interior_object_stub<zel::pellam_commode_drawer> drawer(nullptr);
    const plain_part other(nullptr);
    // Collects the four answers in a fixed order, so a failed comparison shows by its position
    // which line disagreed.
    const auto accepts = [&](const zel::object* part) {
        return std::vector<bool>{sennet.accepts_part(part), pellam_commode.accepts_part(part),
                                 velmo_up.accepts_part(part), velmo_in.accepts_part(part)};
    };
    EXPECT_EQ(accepts(&shelf), std::vector<bool>(4, false));
    EXPECT_EQ(accepts(&module_side), std::vector<bool>(4, false));
    EXPECT_EQ(accepts(&drawer), std::vector<bool>(4, true));
    EXPECT_EQ(accepts(&other), std::vector<bool>(4, true));
    // A missing part is not refused, so a caller cannot take acceptance as proof that there is a
    // part.
    EXPECT_EQ(accepts(nullptr), std::vector<bool>(4, true));
}

TEST(pellam_commode_info, a_commode_without_top_plate_never_snaps_below_3970)
{
    // Covers the commode's own snap and then the separate rasters of its doors and drawers.
    const pellam_commode_info line;
    const commode bare(0);
    const commode topped(120);
    int out = 0;
    // The result is asserted because out is used again for each call; going on after a failed snap
    // would compare the value left by an earlier one.
    ASSERT_TRUE(line.snap_module_position(2100, out, 0, 20000, nullptr, &bare));
    // The nearest place to 2100 is 2050, as the topped commode below shows. Without a top plate it
    // is raised to 3970, which is 2050 + 2 x 960 and so again one of the standard heights.
    EXPECT_EQ(out, 3970);
    ASSERT_TRUE(line.snap_module_position(2100, out, 0, 20000, nullptr, &topped));
    EXPECT_EQ(out, 2050);
    // Above the lower bound the missing top plate makes no difference.
    ASSERT_TRUE(line.snap_module_position(8800, out, 0, 20000, nullptr, &bare));
    EXPECT_EQ(out, 8770);
    // Drawers and doors snap on their own rasters.
    model_stubs::turning_door_stub door(nullptr);
    ASSERT_TRUE(line.snap_part_position_for(1000, out, 0, 20000, nullptr, &door, 0));
    // One step of 320 above the start at 720, and 40 away from the asked 1000.
    EXPECT_EQ(out, 1040);
    // The drawer raster: 720, 1680, 2640 ... 15120 and its closed end 15800.
    const model_stubs::interior_object_stub<zel::pellam_commode_drawer> drawer(nullptr);
    ASSERT_TRUE(line.snap_part_position_for(1000, out, 0, 20000, nullptr, &drawer, 0));
    // The drawer raster is coarser: from 1000 the nearest places are 720, which is 280 away, and
    // 1680, which is 680 away.
    EXPECT_EQ(out, 720);
    ASSERT_TRUE(line.snap_part_position_for(1300, out, 0, 20000, nullptr, &drawer, 0));
    // From 1300 it is 380 up to 1680 and 580 down to 720, so the snap goes up.
    EXPECT_EQ(out, 1680);
    ASSERT_TRUE(line.snap_part_position_for(20000, out, 0, 20000, nullptr, &drawer, 0));
    // The end is a place of its own, 680 above 15120 and not a full step of 960.
    EXPECT_EQ(out, 15800) << "the raster ends at 15800";
    // Both neighbours, 720 and 1680, lie outside the limits. The snap has to report failure and
    // not return a place out of range.
    EXPECT_FALSE(line.snap_part_position_for(1000, out, 800, 1500, nullptr, &drawer, 0))
        << "no drawer place between 800 and 1500";
    ASSERT_TRUE(line.snap_part_position_for(1000, out, 0, 20000, nullptr, nullptr, 0));
    EXPECT_EQ(out, 1040) << "the part raster also runs in 320 steps from 720";
    EXPECT_EQ(line.get_min_depth(nullptr), 4100);
}

TEST(pellam_info, height_allowances_follow_the_base_type)
{
    const pellam_info pellam;
    const pellam_commode_info pc;
    // Base type 3 stands on the floor; every other answers as base type 1.
    for (const auto& [type, allowance] : std::vector<std::pair<int, int>>{{1, 190}, {3, 0}, {2, 190}, {0, 190}}) {
        // The allowance is asked for by base type alone, without a unit.
        EXPECT_EQ(pellam.get_default_height_allowance(type), allowance) << type;
        EXPECT_EQ(pc.get_default_height_allowance(type), allowance) << type;
        // Asks again through a commode that carries the base type, so the policy has to read the
        // type from the unit it is given.
        commode unit(120);
        unit.set_base_type(type);
        EXPECT_EQ(pc.get_height_allowance(&unit), allowance) << type;
    }
}

TEST(dalent_unit_info, drawers_above_the_limit_snap_from_the_limit)
{
    const dalent_island_info line;
    int out = 0;
    // Drawer raster 90, 1050, 2010, 2970 ...
    ASSERT_TRUE(line.snap_drawer_position(5000, out, 0, 2500));
    EXPECT_EQ(out, 2010) << "2500 snaps down; 5000 would have snapped to the limit's far side";
    // With the limit far away the nearest place wins: 1050 is 450 from 1500 and 2010 is 510 away.
    ASSERT_TRUE(line.snap_drawer_position(1500, out, 0, 27720));
    EXPECT_EQ(out, 1050);
    // Module positions: the value raised by the board snaps on 8840, 9800, 10760.
    ASSERT_TRUE(line.snap_module_position(9500, out, 0, 20000, nullptr, nullptr));
    EXPECT_EQ(out, 9620);
    EXPECT_EQ(line.get_inner_side_value(), 180);
    // The form without an argument gives the line's value, while the form with a side judges that
    // side, so a null side counts as no inner side.
    EXPECT_EQ(line.get_inner_side_value(nullptr), 0);
}

// A module side between two modules of a Dalent or Velmo unit counts the
// line's inner-side value; a side at the unit's end, any other part and none 0.
TEST(inner_side_value, a_side_between_two_modules_has_the_lines_value_an_outer_side_none)
{
    zel::object_space space(nullptr);
    auto* left = new catalogue_doubles::walled_module_double;
    auto* right = new catalogue_doubles::walled_module_double;
    auto* inner = new catalogue_doubles::module_side_double;
    auto* outer = new catalogue_doubles::module_side_double;
    // Modules and sides all join one space before they are linked to each other.
    for (zel::object* o : std::vector<zel::object*>{left, right, inner, outer}) {
        space.add_object(o);
    }
    inner->set_left_module(left);
    inner->set_right_module(right);
    // The outer side has a module on its right and none on its left, as at the left end of a row.
    // The same module is also the left neighbour of the inner side.
    outer->set_right_module(left);
    // Makes sure the link took hold, since without it the inner side would look like an outer one
    // and every line would fail for the wrong reason.
    ASSERT_EQ(inner->get_right_module(), right);
    const plain_part other(nullptr);

    const dalent_island_info island;
    const dalent_commode_info dalent_commode;
    const velmo_up_info velmo_up;
    const velmo_in_info velmo_in;
    const std::vector<std::pair<const interior_info*, int>> lines = {
        {&island, 180}, {&dalent_commode, 180}, {&velmo_up, 340}, {&velmo_in, 220}};
    for (const auto& [line, value] : lines) {
        SCOPED_TRACE(line->get_id());
        // The binding is copied into the capture under its own name, because C++17 does not let a
        // lambda capture a structured binding directly.
        const auto side_value = [line = line](const zel::object* side) {
            // The value is asked for through three separate types: the two Dalent bases differ in
            // their template argument, and Velmo has its own class. A line from a further family
            // needs a branch here.
            if (const auto* dalent = dynamic_cast<const dalent_unit_info<dalent_island_turning_door_info>*>(line)) {
                return dalent->get_inner_side_value(side);
            }
            if (const auto* dalent = dynamic_cast<const dalent_unit_info<dalent_commode_turning_door_info>*>(line)) {
                return dalent->get_inner_side_value(side);
            }
            // The cast is to a reference, so a line of none of these types throws std::bad_cast
            // and does not pass unnoticed.
            return dynamic_cast<const velmo_info&>(*line).get_inner_side_value(side);
        };
        EXPECT_EQ(side_value(inner), value);
        EXPECT_EQ(side_value(outer), 0) << "one module only";
        EXPECT_EQ(side_value(&other), 0);
        EXPECT_EQ(side_value(nullptr), 0);
    }
}

} // namespace catalogue_policies_commode_info_test
