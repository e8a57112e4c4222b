// The pull shelf (variants, heights, handle, grips and shoe racks it takes,
// colours, texts and design key) and the trouser drawer rack (hangers and
// bracket sets, front above the foot, colours, texts) in walled modules of
// the Rundvik line.
#include "drawer_fixture.h"

#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_descendants.h"
#include "support/log_capture.h"

#include <memory>

namespace catalogue_drawers_pullouts_test {

using namespace drawer_test_support;
using zel::pants_drawer_rack;
using zel::variable_size_pullshelf;

class test_shoe_rack : public model_stubs::interior_object_stub<zel::shoe_rack>
{
public:
    test_shoe_rack() : interior_object_stub(nullptr) {}
    int get_type() const override { return 0; }
};

class pullouts : public drawers_test
{
public:
    void SetUp() override
    {
        drawers_test::SetUp();
        auto& factory = zel::get_object_factory();
        factory[zel::qrv_variable_size_pullshelf] = [] { return new variable_size_pullshelf(nullptr); };
        factory[zel::qrv_pants_drawer_rack] = [] { return new pants_drawer_rack(nullptr); };
    }
    void TearDown() override
    {
        for (const char* key : {zel::qrv_variable_size_pullshelf, zel::qrv_pants_drawer_rack}) {
            zel::get_object_factory().erase(key);
        }
        drawers_test::TearDown();
    }
    variable_size_pullshelf* new_shelf(int variant) const
    {
        auto* p = new variable_size_pullshelf(nullptr);
        p->set_interior_info(rundvik);
        p->set_variant(variant);
        return p;
    }
};

// ---- Pull shelf ----

TEST_F(pullouts, each_variant_sets_its_front_height_and_minimum)
{
    const struct
    {
        int variant;
        int height;
        int minimum;
        bool pullshelf_front;
        bool hidden_front;
    } cases[] = {{1, 1190, 840, false, false}, {2, 380, 155, true, false}, {3, 780, 430, true, false},
                 {4, 1190, 840, false, false}, {5, 760, 535, true, true}};
    for (const auto& c : cases) {
        std::unique_ptr<variable_size_pullshelf> p(new_shelf(c.variant));
        EXPECT_EQ(p->get_height(), c.height) << c.variant;
        EXPECT_EQ(p->get_front_height(), c.height) << c.variant;
        EXPECT_EQ(p->get_min_height(), c.minimum) << c.variant;
        EXPECT_EQ(p->has_pullshelf_front(), c.pullshelf_front) << c.variant;
        EXPECT_EQ(p->hides_front(), c.hidden_front) << c.variant;
        EXPECT_TRUE(p->hides_body());
        EXPECT_EQ(p->has_secondary_color(), c.variant == 5);
    }
    variable_size_pullshelf fresh(nullptr);
    EXPECT_EQ(fresh.get_variant(), 1) << "closed until a variant is set";
    fresh.set_variant(9);
    EXPECT_EQ(fresh.get_variant(), 9);
    EXPECT_EQ(fresh.get_height(), 2560) << "a variant outside 1 to 5 leaves the height";
    fresh.set_onlaying(true);
    fresh.set_variant(1);
    EXPECT_EQ(fresh.get_height(), 1880) << "the onlaying single drawer height";
}

TEST_F(pullouts, the_d_handle_stands_centred_and_needs_a_width_of_4600)
{
    drawer_module* m = add_module();
    const struct
    {
        int width;
        bool taken;
        int handle_x;
    } cases[] = {{6000, true, 1340}, {4600, true, 640}, {4599, false, 0}};
    for (const auto& c : cases) {
        m->set_internal_width(c.width);
        std::unique_ptr<variable_size_pullshelf> p(new_shelf(5));
        const ghost g = hover(*p, m, {100, 3000, 100});
        EXPECT_TRUE(g.position_taken) << c.width;
        EXPECT_EQ(g.size_taken, c.taken) << c.width;
        if (c.taken) {
            p->set_size({c.width, 760, 5000});
            p->recalc_primitives();
            EXPECT_EQ(p->get_handle().get_position().x, c.handle_x) << c.width;
            EXPECT_EQ(p->get_handle().get_position().z, p->get_depth() - 200);
        }
    }
}

TEST_F(pullouts, grips_and_shoe_racks_are_taken_by_variant)
{
    const struct
    {
        int variant;
        bool knob;
        bool push_to_open;
        bool shoe_rack;
    } cases[] = {{1, true, true, true},   {2, false, false, true}, {3, false, false, true},
                 {4, true, false, true},  {5, false, false, false}};
    for (const auto& c : cases) {
        std::unique_ptr<variable_size_pullshelf> p(new_shelf(c.variant));
        zel::grip_knob knob(nullptr);
        zel::grip_zubor zubor(nullptr);
        test_shoe_rack rack;
        zel::vardrawer_inlay inlay(nullptr);
        EXPECT_EQ(p->accept_object(&knob), c.knob) << c.variant;
        EXPECT_EQ(p->accept_object(&zubor), c.push_to_open) << c.variant;
        EXPECT_EQ(p->accept_object(&rack), c.shoe_rack) << c.variant;
        EXPECT_FALSE(p->accept_object(&inlay)) << c.variant;
    }
    std::unique_ptr<variable_size_pullshelf> p(new_shelf(1));
    zel::grip_square_narrow square(nullptr);
    EXPECT_FALSE(p->accepts_grip(&square));
}

TEST_F(pullouts, the_name_tells_variant_front_and_shoe_rack)
{
    std::unique_ptr<variable_size_pullshelf> p(new_shelf(3));
    EXPECT_EQ(p->get_display_name(), "ODN_PULLSHELF_OPEN_FRONT_78, GT_INLAYING");
    ASSERT_TRUE(p->add_child_object(new test_shoe_rack));
    EXPECT_EQ(p->get_display_name(), "ODN_PULLSHELF_OPEN_FRONT_78, GT_INLAYINGODN_SHOERACK_ADDON");
    p->set_variant(7);
    EXPECT_EQ(p->get_display_name().rfind("ODN_PULL_SHELF, ", 0), 0u);
    EXPECT_EQ(p->get_qtx_group_code(), "I014");
}

TEST_F(pullouts, the_variant_is_saved_and_a_missing_one_reads_closed)
{
    drawer_module* m = add_module();
    variable_size_pullshelf* p = new_shelf(3);
    ASSERT_TRUE(m->add_child_object(p));
    p->set_size({6000, 0, 5000});
    const std::string text = text_of(*space);
    const std::string key = "<pullshelf_variant>3</pullshelf_variant>";
    ASSERT_NE(text.find(key), std::string::npos);
    {
        std::unique_ptr<zel::object_space> read = read_text(text);
        auto* back = dynamic_cast<variable_size_pullshelf*>(read->find_object(p->get_id()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->get_variant(), 3);
        EXPECT_EQ(back->get_height(), 780) << "the saved height stands";
    }
    const struct
    {
        std::string replacement;
        int lines;
    } cases[] = {{"", 0}, {"<pullshelf_variant>9</pullshelf_variant>", 1}};
    for (const auto& c : cases) {
        std::string changed = text;
        changed.replace(changed.find(key), key.size(), c.replacement);
        zeltest::log_capture log;
        std::unique_ptr<zel::object_space> read = read_text(changed);
        auto* back = dynamic_cast<variable_size_pullshelf*>(read->find_object(p->get_id()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->get_variant(), 1) << c.replacement;
        EXPECT_EQ(back->get_height(), 780) << "the saved height stands";
        EXPECT_EQ(log.count("pullshelf_variant"), c.lines) << c.replacement;
    }
}

// An open shelf is not placed among drawers whose colour the line would not
// give it; the closed one is placed as a drawer.
TEST_F(pullouts, an_open_shelf_keeps_to_the_colours_of_the_modules_drawers)
{
    test_colours::in_groups(wood, {"RUNDVIK_INTERIOR_ALL"});
    drawer_module* m = add_module();
    variable_size_drawer* d = click(new_drawer(false), m, {100, 1500, 100});
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->set_color(hollin));
    std::unique_ptr<variable_size_pullshelf> open(new_shelf(2));
    std::unique_ptr<variable_size_pullshelf> closed(new_shelf(1));
    EXPECT_FALSE(hover(*open, m, {100, 8000, 100}).position_taken);
    EXPECT_TRUE(hover(*closed, m, {100, 8000, 100}).position_taken);
    ASSERT_TRUE(d->set_color(wood));
    EXPECT_TRUE(hover(*open, m, {100, 8000, 100}).position_taken);
}

TEST_F(pullouts, the_tray_and_handle_take_their_colours)
{
    test_colours::in_groups(wood, {"RUNDVIK_INTERIOR_ALL"});
    std::unique_ptr<variable_size_pullshelf> p(new_shelf(5));
    p->set_size({6000, 0, 5000});
    ASSERT_TRUE(p->set_color(wood));
    EXPECT_EQ(p->get_tray().get_texture_id(), 7u);
    p->set_secondary_color(metal);
    EXPECT_EQ(p->get_handle().get_brush().get_color(), metal->get_draw_color());
    EXPECT_TRUE(p->is_secondary_color_primitive(&p->get_handle()));
    EXPECT_EQ(p->get_tray().get_texture_id(), 7u) << "the tray keeps the main colour";
}

// ---- Trouser drawer rack ----

TEST_F(pullouts, the_rack_spreads_its_hangers_over_the_width)
{
    const struct
    {
        int width;
        int count;
        int first_x;
        int last_x;
    } cases[] = {{3600, 0, 0, 0}, {3640, 1, 1820, 1820}, {7200, 6, 1850, 5350}, {13000, 16, 1812, 11187}};
    for (const auto& c : cases) {
        EXPECT_EQ(pants_drawer_rack::get_hanger_count(c.width), c.count) << c.width;
        pants_drawer_rack rack(nullptr);
        rack.set_size({c.width, 0, 5000});
        rack.recalc_primitives();
        if (c.count > 0) {
            EXPECT_EQ(rack.get_tubes()[0].get_position().x, c.first_x) << c.width;
            EXPECT_EQ(rack.get_tubes()[c.count - 1].get_position().x, c.last_x) << c.width;
        }
        int tubes = 0;
        for (const auto& p : rack.get_published_primitives()) {
            for (const auto& tube : rack.get_tubes()) {
                tubes += p.primitive == &tube ? 1 : 0;
            }
        }
        EXPECT_EQ(tubes, c.count) << c.width;
    }
}

TEST_F(pullouts, bracket_sets_stand_on_some_hangers)
{
    const struct
    {
        int count;
        std::vector<int> hangers;
    } cases[] = {{0, {}}, {1, {}}, {2, {1}}, {4, {1, 3}}, {6, {2, 4}}, {7, {2, 4, 5}}};
    for (const auto& c : cases) {
        EXPECT_EQ(pants_drawer_rack::get_bracket_hangers(c.count), c.hangers) << c.count;
    }
}

TEST_F(pullouts, the_racks_front_sits_above_its_foot)
{
    pants_drawer_rack rack(nullptr);
    EXPECT_EQ(rack.get_height(), 4920 + 1190);
    EXPECT_EQ(rack.get_bottom(), 4920);
    EXPECT_EQ(rack.get_min_depth(), 3780);
    rack.set_onlaying(true);
    EXPECT_EQ(rack.get_min_depth(), 3550);
    rack.set_size({7200, 0, 5000});
    rack.recalc_primitives();
    EXPECT_EQ(rack.get_front_plate().get_position().y, 4920);
    EXPECT_EQ(rack.get_display_name(), "ODN_PANTS_RACK (6 ODN_PANTS), GT_ONLAYING " + rack.get_overlap_text());
    EXPECT_EQ(rack.get_qtx_group_code(), "I015");
    zel::grip_knob knob(nullptr);
    zel::grip_zubor zubor(nullptr);
    zel::anti_slip_mat mat(nullptr);
    EXPECT_TRUE(rack.accept_object(&knob));
    EXPECT_FALSE(rack.accept_object(&zubor));
    EXPECT_FALSE(rack.accept_object(&mat));
}

TEST_F(pullouts, the_profile_colour_reaches_disc_and_tubes_only)
{
    pants_drawer_rack rack(nullptr);
    rack.set_size({7200, 0, 5000});
    ASSERT_TRUE(rack.set_color(wood));
    EXPECT_EQ(rack.get_inner_left_wall().get_texture_id(), 7u);
    EXPECT_EQ(rack.get_left_runner().get_texture_id(), 7u);
    EXPECT_NE(rack.get_tubes()[0].get_texture_id(), 7u);
    rack.set_secondary_color(metal);
    EXPECT_EQ(rack.get_front_disc().get_brush().get_color(), metal->get_draw_color());
    EXPECT_EQ(rack.get_tubes()[3].get_brush().get_color(), metal->get_draw_color());
    EXPECT_EQ(rack.get_inner_left_wall().get_texture_id(), 7u);
    EXPECT_TRUE(rack.is_secondary_color_primitive(&rack.get_front_disc()));
    EXPECT_FALSE(rack.is_secondary_color_primitive(&rack.get_tubes()[0]));
}

} // namespace catalogue_drawers_pullouts_test
