// The kinds of variable drawer: the double drawer set (its two halves, two
// grips, depths, raster, drawer colour and its swatches, design key and
// texts) and the shoe drawer (depths, dividers refused, marks, text).
#include "drawer_fixture.h"

#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/model/find_descendants.h"
#include "support/log_capture.h"

#include <algorithm>
#include <memory>

namespace catalogue_drawers_kinds_test {

using namespace drawer_test_support;
using zel::double_vardrawer_set;
using zel::shoe_drawer;

class drawer_kinds : public drawers_test
{
public:
    void SetUp() override
    {
        drawers_test::SetUp();
        auto& factory = zel::get_object_factory();
        factory[zel::qrv_double_vardrawer_set] = [] { return new double_vardrawer_set(nullptr); };
        factory[zel::qrv_shoe_drawer] = [] { return new shoe_drawer(nullptr); };
        factory[zel::qrv_grip_3160] = [] { return new zel::grip_3160(nullptr); };
        factory[zel::qrv_grip_d_160] = [] { return new zel::grip_d_160(nullptr); };
        white = colour_in("COL_A003_WIT", {"MELAMINE_ALL", rundvik->part_color_key(10)});
        side_colour = colour_in("SIDE", {rundvik->part_color_key(10)});
        refused_side = colour_in("REFUSED_SIDE", {});
    }
    void TearDown() override
    {
        for (const char* key : {zel::qrv_double_vardrawer_set, zel::qrv_shoe_drawer, zel::qrv_grip_3160,
                                zel::qrv_grip_d_160}) {
            zel::get_object_factory().erase(key);
        }
        drawers_test::TearDown();
    }

    // A set in a module, 6000 wide and 5000 deep.
    double_vardrawer_set* add_set(drawer_module* m, bool onlaying = false)
    {
        auto* set = new double_vardrawer_set(nullptr);
        set->set_onlaying(onlaying);
        EXPECT_TRUE(m->add_child_object(set));
        set->set_position({0, 3000, 1000});
        set->set_size({6000, 0, 5000});
        return set;
    }
    static std::vector<zel::interior_grip*> grips_of(object* o)
    {
        return zel::find_descendants<zel::interior_grip>(o);
    }
    static int lowest(const primitives::extruded_polygon& p)
    {
        double y = 1e9;
        for (const auto& pt : p.get_points()) {
            y = std::min(y, pt.y);
        }
        return static_cast<int>(y + p.get_position().y);
    }
    static int highest(const primitives::extruded_polygon& p)
    {
        double y = -1e9;
        for (const auto& pt : p.get_points()) {
            y = std::max(y, pt.y);
        }
        return static_cast<int>(y + p.get_position().y);
    }

    refcount_ptr<zel::object_color> white, side_colour, refused_side;
};

TEST_F(drawer_kinds, a_set_starts_with_its_front_height_and_names)
{
    double_vardrawer_set set(nullptr);
    EXPECT_EQ(set.get_height(), 3240);
    EXPECT_EQ(set.get_front_height(), 3240);
    EXPECT_EQ(set.class_id(), zel::qrv_double_vardrawer_set);
    EXPECT_EQ(set.get_qtx_group_code(), "I010");
    EXPECT_EQ(set.get_display_name(), "ODN_DOUBLE_DRAWER_SET");
    EXPECT_TRUE(set.get_drawer_color_id().empty());
    EXPECT_EQ(set.get_depth_reserve(nullptr), 210);
}

TEST_F(drawer_kinds, the_set_depth_snaps_to_its_own_depths_without_the_minimum)
{
    const struct
    {
        int depth;
        bool taken;
        int snapped;
    } cases[] = {{4400, true, 3500}, {5600, true, 5000}, {2900, false, 2900}, {3000, true, 3000},
                 {4999, true, 4500}, {2999, false, 2999}};
    double_vardrawer_set set(nullptr);
    for (const auto& c : cases) {
        int depth = c.depth;
        EXPECT_EQ(set.snap_depth(depth), c.taken) << c.depth;
        EXPECT_EQ(depth, c.snapped) << c.depth;
    }
}

// Each drawer of the set gets its grip: the new one for the upper drawer and
// its copy, flagged, for the lower; a second grip replaces both.
TEST_F(drawer_kinds, a_grip_comes_with_its_copy_for_the_lower_drawer)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    ASSERT_TRUE(set->add_object(new zel::grip_knob(nullptr)));
    ASSERT_TRUE(set->add_object(new zel::grip_d_160(nullptr)));
    const std::vector<zel::interior_grip*> grips = grips_of(set);
    ASSERT_EQ(grips.size(), 2u);
    int flagged = 0;
    for (zel::interior_grip* g : grips) {
        EXPECT_EQ(g->class_id(), zel::qrv_grip_d_160);
        EXPECT_EQ(g->get_handle_orientation(), 0);
        const int centre = g->get_position().y + g->get_model_height() / 2;
        const bool lower = g->get_flag(zel::FLAG_BOTTOM_GRIP);
        flagged += lower ? 1 : 0;
        EXPECT_NEAR(centre, lower ? 810 : 2430, 1) << "height 3240: each grip centred on its half";
        EXPECT_EQ(g->get_position().z, set->get_depth());
        EXPECT_EQ(g->get_position().x, 3000 - g->get_model_width() / 2);
    }
    EXPECT_EQ(flagged, 1);
}

TEST_F(drawer_kinds, a_push_to_open_grip_sits_under_the_top_edge_of_its_half)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    ASSERT_TRUE(set->add_object(new zel::grip_zubor(nullptr)));
    for (zel::interior_grip* g : grips_of(set)) {
        const int top = g->get_flag(zel::FLAG_BOTTOM_GRIP) ? 1620 - 20 : 3240;
        EXPECT_EQ(g->get_position().y, top - g->get_model_height() - g->get_side_distance());
    }
}

TEST_F(drawer_kinds, the_default_grip_is_the_3160_on_both_drawers)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    set->add_default_grip();
    set->add_default_grip();
    const std::vector<zel::interior_grip*> grips = grips_of(set);
    ASSERT_EQ(grips.size(), 2u);
    EXPECT_EQ(grips[0]->class_id(), zel::qrv_grip_3160);
    EXPECT_EQ(grips[1]->class_id(), zel::qrv_grip_3160);
}

// A recoloured grip reaches the other grip through the set.
TEST_F(drawer_kinds, a_recoloured_grip_reaches_the_other_grip)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    test_colours::in_groups(metal, {"ALLOWED_GRIP_D_LOW"});
    test_colours::in_groups(wood, {"ALLOWED_GRIP_D_LOW"});
    ASSERT_TRUE(set->add_object(new zel::grip_d_160(nullptr)));
    std::vector<zel::interior_grip*> grips = grips_of(set);
    ASSERT_EQ(grips.size(), 2u);
    ASSERT_TRUE(grips[0]->set_color(metal));
    EXPECT_EQ(grips[1]->get_color(), metal);
    ASSERT_TRUE(grips[1]->set_color(wood));
    EXPECT_EQ(grips[0]->get_color(), wood);

    // A copy of the set listens to its own grips.
    std::unique_ptr<object> copy(set->clone());
    grips = grips_of(copy.get());
    ASSERT_EQ(grips.size(), 2u);
    ASSERT_TRUE(grips[1]->set_color(metal));
    EXPECT_EQ(grips[0]->get_color(), metal);
    EXPECT_EQ(grips_of(set)[0]->get_color(), wood) << "the original is left alone";
}

// The two fronts leave a gap between them whatever the bottom overlap: the
// upper front does not reach down by it into the lower one.
TEST_F(drawer_kinds, the_two_fronts_do_not_overlap)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m, true);
    for (int b : {0, 90, 730}) {
        set->set_front_overlap(3, b);
        const int h = 3240 / 2 - 20;
        const int u = 3240 / 2 + 20;
        EXPECT_EQ(lowest(set->get_front()), -b) << b;
        EXPECT_EQ(highest(set->get_front()), h) << b;
        EXPECT_EQ(lowest(set->get_upper_front()), u) << b;
        EXPECT_EQ(highest(set->get_upper_front()), 3240) << b;
        const auto& lower_plate = set->get_front_plate();
        const auto& upper_plate = set->get_upper_front_plate();
        EXPECT_EQ(lower_plate.get_position().y, -b) << b;
        EXPECT_EQ(lower_plate.get_position().y + lower_plate.get_size().y, h) << b;
        EXPECT_EQ(upper_plate.get_position().y, u) << b;
        EXPECT_GT(upper_plate.get_position().y, lower_plate.get_position().y + lower_plate.get_size().y) << b;
    }
    EXPECT_EQ(set->get_upper_bottom().get_position().y, set->get_bottom_part().get_position().y + 1640);
    EXPECT_EQ(set->get_lower_swatch().get_position(), vector3<double>(150, 150, 5000));
    EXPECT_EQ(set->get_upper_swatch().get_position(), vector3<double>(150, 1620 + 350, 5000));
}

TEST_F(drawer_kinds, the_upper_half_copies_the_lower_halfs_colour)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    ASSERT_TRUE(set->set_color(wood));
    EXPECT_EQ(set->get_upper_back().get_brush().get_color(), set->get_back_part().get_brush().get_color());
    EXPECT_EQ(set->get_upper_front().get_texture_id(), set->get_front().get_texture_id());
    EXPECT_EQ(set->get_upper_front().get_name(), "upper front");
}

// Colouring a swatch sets the drawer colour when the line gives that colour
// as the set's second colour; a refused colour changes nothing.
TEST_F(drawer_kinds, a_swatch_takes_only_a_drawer_colour_the_line_allows)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    set->set_interior_info(rundvik);
    auto* upper = const_cast<primitives::box*>(&set->get_upper_swatch());
    const vector3<double> at(200, 2000, 5000);
    ASSERT_TRUE(set->set_color(side_colour, at, upper));
    EXPECT_EQ(set->get_drawer_color_id(), "SIDE");
    EXPECT_EQ(set->allow_color(refused_side, at, upper), 2);
    EXPECT_EQ(set->allow_color(side_colour, at, upper), 1);
    const graphics::color painted = set->get_upper_swatch().get_brush().get_color();
    EXPECT_FALSE(set->set_color(refused_side, at, upper));
    EXPECT_EQ(set->get_drawer_color_id(), "SIDE");
    EXPECT_EQ(set->get_upper_swatch().get_brush().get_color(), painted);
    EXPECT_NE(set->get_color(), refused_side) << "a swatch never colours the set";
    EXPECT_EQ(set->get_extra_text(), " / ODN_DRAWER_SIDE: " + side_colour->get_display_name());
}

TEST_F(drawer_kinds, without_a_line_every_drawer_colour_is_allowed)
{
    double_vardrawer_set set(nullptr);
    auto* lower = const_cast<primitives::box*>(&set.get_lower_swatch());
    EXPECT_TRUE(set.set_color(refused_side, {}, lower));
    EXPECT_EQ(set.get_drawer_color_id(), "REFUSED_SIDE");
    set.set_drawer_color({});
    EXPECT_TRUE(set.get_drawer_color_id().empty());
    EXPECT_EQ(set.get_extra_text(), "") << "no drawer colour, no text";
}

TEST_F(drawer_kinds, the_drawer_colour_is_saved_and_a_missing_one_reads_as_white)
{
    drawer_module* m = add_module();
    double_vardrawer_set* set = add_set(m);
    set->set_drawer_color(side_colour);
    const std::string text = text_of(*space);
    {
        std::unique_ptr<zel::object_space> read = read_text(text);
        auto* back = dynamic_cast<double_vardrawer_set*>(read->find_object(set->get_id()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->get_drawer_color_id(), "SIDE");
        EXPECT_EQ(grips_of(back).size(), 2u) << "the read set gets its default grips once";
        EXPECT_EQ(text_of(*read), text_of(*read_text(text_of(*read)))) << "a read set saves as it reads";
    }
    std::string without = text;
    const std::string key = "<drawer_color_id>SIDE</drawer_color_id>";
    ASSERT_NE(without.find(key), std::string::npos);
    without.erase(without.find(key), key.size());
    std::unique_ptr<zel::object_space> read = read_text(without);
    auto* back = dynamic_cast<double_vardrawer_set*>(read->find_object(set->get_id()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_drawer_color_id(), "COL_A003_WIT");
    EXPECT_EQ(back->get_drawer_color(), white);

    std::string unknown = text;
    unknown.replace(unknown.find(key), key.size(), "<drawer_color_id>NO_SUCH</drawer_color_id>");
    zeltest::log_capture log;
    read = read_text(unknown);
    back = dynamic_cast<double_vardrawer_set*>(read->find_object(set->get_id()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_drawer_color(), nullptr);
    EXPECT_EQ(log.count("NO_SUCH"), 1) << "one line for the object";
}

TEST_F(drawer_kinds, the_set_snaps_to_the_part_raster_of_any_line)
{
    drawer_module* m = add_module();
    double_vardrawer_set set(nullptr);
    vector3<int> top(0, 5000, 0);
    ASSERT_TRUE(set.snap_rundvik_height(m, top));
    int expected = 0;
    const int c = rundvik->get_raster_offset(&set, m) + 50;
    ASSERT_TRUE(rundvik->snap_part_position(5000 + c, expected, 0, m->get_height() + c, &set, 0));
    EXPECT_EQ(top.y, expected - c);
    vector3<int> nowhere(0, 5000, 0);
    EXPECT_FALSE(set.snap_rundvik_height(nullptr, nowhere));
}

// ---- Shoe drawer ----

TEST_F(drawer_kinds, a_shoe_drawer_needs_its_own_minimum_depth)
{
    const struct
    {
        bool onlaying;
        int depth;
        bool taken;
    } cases[] = {{true, 4550, true},  {true, 4549, false}, {false, 4860, true},
                 {false, 4859, false}, {false, 6000, true}, {true, 3360, false}};
    for (const auto& c : cases) {
        shoe_drawer d(nullptr);
        d.set_onlaying(c.onlaying);
        EXPECT_EQ(d.get_min_depth(), c.onlaying ? 4550 : 4860);
        int depth = c.depth;
        EXPECT_EQ(d.snap_depth(depth), c.taken) << c.depth << (c.onlaying ? " onlaying" : " inlaying");
    }
}

TEST_F(drawer_kinds, a_shoe_drawer_refuses_dividers_and_takes_inlays_and_mats)
{
    shoe_drawer d(nullptr);
    insert_part<zel::drawer_section_divider> divider;
    variable_divider grid;
    insert_part<zel::vardrawer_inlay> inlay;
    insert_part<zel::anti_slip_mat> mat;
    insert_part<zel::drawer_fixed_section_divider> fixed;
    EXPECT_FALSE(d.accept_object(&divider));
    EXPECT_FALSE(d.accept_object(&grid));
    EXPECT_TRUE(d.accept_object(&inlay));
    EXPECT_TRUE(d.accept_object(&mat));
    EXPECT_TRUE(d.accept_object(&fixed));
    variable_size_drawer plain(nullptr);
    EXPECT_TRUE(plain.accept_object(&divider)) << "the plain drawer takes them";
}

TEST_F(drawer_kinds, a_shoe_drawer_shows_two_marks_and_names_its_front)
{
    shoe_drawer d(nullptr);
    d.set_size({6000, 2420, 5000});
    d.recalc_primitives();
    EXPECT_EQ(d.get_lower_mark().get_size(), vector3<double>(5900, 200, 10));
    const double front = d.get_depth() + 10;
    EXPECT_EQ(d.get_lower_mark().get_position(), vector3<double>(50, 400, front));
    EXPECT_EQ(d.get_upper_mark().get_position(), vector3<double>(50, 1600, front));
    EXPECT_EQ(d.get_upper_mark().get_pen().get_style(), 1u);
    EXPECT_EQ(d.get_display_name(), "ODN_SHOE_DRAWER, GT_INLAYING");
    d.set_onlaying(true);
    EXPECT_EQ(d.get_display_name(), "ODN_SHOE_DRAWER, GT_ONLAYING " + d.get_overlap_text());
    std::unique_ptr<object> copy(d.clone());
    EXPECT_EQ(copy->class_id(), zel::qrv_shoe_drawer);
}

} // namespace catalogue_drawers_kinds_test
