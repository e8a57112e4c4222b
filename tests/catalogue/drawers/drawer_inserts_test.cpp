// The drawer inserts placed into drawers as the placing tool does it: the
// size and place the drawer's rule gives, the variable divider's counts,
// its limits and its design keys, the raised sides on their rack, the
// inlay's body, the texts and colours.
#include "drawer_fixture.h"

#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/objects/view_filter.h"
#include "support/log_capture.h"

#include <memory>

namespace catalogue_drawers_inserts_test {

using namespace drawer_test_support;
using zel::drawer_variable_section_divider;

// A variable drawer whose depth stays as set (the inserts' rules read it).
class deep_drawer : public variable_size_drawer
{
public:
    deep_drawer() : variable_size_drawer(nullptr) {}
    object* do_clone() const override { return new deep_drawer(*this); }
    bool snap_depth(int&) const override { return true; }
};

class drawer_inserts : public drawers_test
{
public:
    void SetUp() override
    {
        drawers_test::SetUp();
        auto& factory = zel::get_object_factory();
        factory[zel::qrv_vardrawer_inlay] = [] { return new zel::vardrawer_inlay(nullptr); };
        factory[zel::qrv_drawer_variable_section_divider] = [] {
            return new drawer_variable_section_divider(nullptr);
        };
        alu = colour_in("ALU", {"ALU_AND_POWDER_COLORS"});
    }
    void TearDown() override
    {
        for (const char* key : {zel::qrv_vardrawer_inlay, zel::qrv_drawer_variable_section_divider}) {
            zel::get_object_factory().erase(key);
        }
        drawers_test::TearDown();
    }
    // A variable drawer in a module, 6000 wide, 2420 high and 5000 deep.
    deep_drawer* add_drawer()
    {
        drawer_module* m = add_module();
        auto* d = new deep_drawer;
        EXPECT_TRUE(m->add_child_object(d));
        d->set_front_height(2420);
        d->set_size({6000, 2420, 5000});
        d->set_position({0, 3000, 1000});
        return d;
    }
    refcount_ptr<zel::object_color> alu;
};

TEST_F(drawer_inserts, a_variable_divider_takes_the_drawers_size_and_counts_from_it)
{
    deep_drawer* d = add_drawer();
    auto* divider = click(new drawer_variable_section_divider(nullptr), d, {100, 100, 100});
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->get_size(), vector3<int>(5420, 550, 4560));
    EXPECT_EQ(divider->get_position(), vector3<int>(290, 150, 220));
    EXPECT_EQ(divider->get_width_sections(), 3);
    EXPECT_EQ(divider->get_depth_sections(), 3);
    EXPECT_EQ(divider->get_display_name(),
              "ODN_DRAWER_VARIABLE_SECTION_DIVIDER, ODN_NUMBER_OF_COMPARTMENTS (GT_WIDTH_ABBR/GT_DEPTH_ABBR: 3/3)");
    EXPECT_EQ(divider->get_catalog_size().x, 6000) << "the drawer's width";
    EXPECT_EQ(zel::find_descendants<zel::vardrawer_inlay>(d).size(), 1u) << "an inlay comes with it";
    // Two width boards and two depth boards are published besides the symbols.
    int boards = 0;
    int symbols = 0;
    for (const auto& p : divider->get_published_primitives()) {
        boards += p.category == zel::CATEGORY_ALL_VIEWS && p.primitive != &divider->get_error_box() ? 1 : 0;
        symbols += p.primitive == &divider->get_width_symbol() || p.primitive == &divider->get_depth_symbol();
    }
    EXPECT_EQ(boards, 4);
    EXPECT_EQ(symbols, 2);
}

TEST_F(drawer_inserts, the_width_count_is_raised_to_two_and_kept_to_the_width)
{
    const struct
    {
        int width;
        int asked;
        int count;
    } cases[] = {{5420, 7, 5}, {5420, 1, 2}, {20000, 15, 12}, {1500, 3, 1}, {900, 3, 1}, {5420, 4, 4}};
    for (const auto& c : cases) {
        drawer_variable_section_divider divider(nullptr);
        divider.set_size({c.width, 550, 4560});
        divider.set_width_sections(c.asked);
        EXPECT_EQ(divider.get_width_sections(), c.count) << c.width << " " << c.asked;
    }
    drawer_variable_section_divider bar(nullptr);
    bar.set_size({1500, 550, 4000});
    bar.set_width_sections(3);
    EXPECT_EQ(bar.get_width_symbol().polygon_size(), 4u) << "one compartment: a plain bar";
    drawer_variable_section_divider deep(nullptr);
    deep.set_size({6000, 550, 9000});
    EXPECT_EQ(deep.get_max_depth_sections(), 4);
    deep.set_depth_sections(3);
    EXPECT_EQ(deep.get_depth_sections(), 3);
    deep.set_depth_sections(9);
    EXPECT_EQ(deep.get_depth_sections(), 4) << "at most the three boards";
}

// A design without the counts reads the defaults; counts outside the
// boards' limits are brought inside and told once for the divider.
TEST_F(drawer_inserts, read_counts_take_their_defaults_or_their_limits)
{
    deep_drawer* d = add_drawer();
    auto* divider = click(new drawer_variable_section_divider(nullptr), d, {100, 100, 100});
    ASSERT_NE(divider, nullptr);
    divider->set_width_sections(2);
    divider->set_depth_sections(3);
    const std::string text = text_of(*space);
    const std::string width = "<width_sections>2</width_sections>";
    const std::string depth = "<depth_sections>3</depth_sections>";
    ASSERT_NE(text.find(width), std::string::npos);
    ASSERT_NE(text.find(depth), std::string::npos);
    {
        std::unique_ptr<zel::object_space> read = read_text(text);
        auto* back = dynamic_cast<drawer_variable_section_divider*>(read->find_object(divider->get_id()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->get_width_sections(), 2);
        EXPECT_EQ(back->get_depth_sections(), 3);
    }
    const auto with = [&](const std::string& w, const std::string& dp) {
        std::string t = text;
        t.replace(t.find(width), width.size(), w);
        t.replace(t.find(depth), depth.size(), dp);
        return t;
    };
    const struct
    {
        std::string w;
        std::string d;
        int width;
        int depth;
        int lines;
    } cases[] = {
        {"", "", 4, 2, 0},
        {"<width_sections>0</width_sections>", "<depth_sections>9</depth_sections>", 1, 4, 1},
        {"<width_sections>20</width_sections>", "<depth_sections>0</depth_sections>", 12, 1, 1},
        {"<width_sections>12</width_sections>", "<depth_sections>4</depth_sections>", 12, 4, 0},
    };
    for (const auto& c : cases) {
        zeltest::log_capture log;
        std::unique_ptr<zel::object_space> read = read_text(with(c.w, c.d));
        auto* back = dynamic_cast<drawer_variable_section_divider*>(read->find_object(divider->get_id()));
        ASSERT_NE(back, nullptr) << c.w;
        EXPECT_EQ(back->get_width_sections(), c.width) << c.w;
        EXPECT_EQ(back->get_depth_sections(), c.depth) << c.d;
        EXPECT_EQ(log.count("variable section divider"), c.lines) << c.w << c.d;
        EXPECT_FALSE(back->get_published_primitives().empty());
    }
}

TEST_F(drawer_inserts, a_copy_of_a_divider_lists_its_own_boards)
{
    drawer_variable_section_divider divider(nullptr);
    std::unique_ptr<object> copy(divider.clone());
    auto* other = dynamic_cast<drawer_variable_section_divider*>(copy.get());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->get_width_boards().size(), 11u);
    ASSERT_EQ(other->get_depth_boards().size(), 3u);
    EXPECT_NE(other->get_width_boards()[0], divider.get_width_boards()[0]);
}

TEST_F(drawer_inserts, the_divider_takes_only_alu_and_powder_colours)
{
    drawer_variable_section_divider divider(nullptr);
    EXPECT_TRUE(divider.set_color(alu));
    EXPECT_FALSE(divider.set_color(wood));
    EXPECT_EQ(divider.get_color(), alu);
    zel::get_color_group_repos().erase("ALU_AND_POWDER_COLORS");
    EXPECT_FALSE(divider.set_color(alu)) << "without the group no colour is taken";
}

TEST_F(drawer_inserts, raised_sides_end_thirty_less_deep_than_their_rack)
{
    zel::single_drawer d(nullptr);
    d.set_height_value(1990);
    d.set_size({6000, 0, 4200});
    auto* rack = click(new zel::drawer_addon_rack(nullptr), &d, {0, 0, 0});
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->get_size(), vector3<int>(6000, 1500, 4200));
    EXPECT_EQ(rack->get_position().y, 550);
    rack->set_size({6000, 1500, 4000});
    auto* sides = click(new zel::drawer_sides(nullptr), rack, {500, 500, 500});
    ASSERT_NE(sides, nullptr);
    EXPECT_EQ(sides->get_depth(), 3970);
    EXPECT_EQ(sides->get_position(), vector3<int>(0, 0, 0));
    EXPECT_EQ(sides->get_depth_type(), 3970) << "the rack is no drawer: the sides' own depth";
    EXPECT_EQ(rack->get_depth_type(), d.get_depth_type());
    zel::drawer_sides loose(nullptr);
    vector3<int> p;
    EXPECT_FALSE(loose.adapt_placing_position(&loose, p, &d)) << "only on a rack";

    zel::single_drawer low(nullptr);
    low.set_height_value(1670);
    low.set_size({6000, 0, 4200});
    EXPECT_EQ(click(new zel::drawer_addon_rack(nullptr), &low, {0, 0, 0}), nullptr);
}

TEST_F(drawer_inserts, the_inlay_body_stands_in_from_the_drawers_insets)
{
    deep_drawer* d = add_drawer();
    auto* inlay = click(new zel::vardrawer_inlay(nullptr), d, {0, 0, 0});
    ASSERT_NE(inlay, nullptr);
    EXPECT_EQ(inlay->get_size(), vector3<int>(6000, 50, 5000));
    const primitives::box& body = inlay->get_body();
    EXPECT_EQ(body.get_position(), vector3<double>(220, 0, 140));
    EXPECT_EQ(body.get_size(), vector3<double>(6000 - 440, 50, 5000 - 140 - d->get_front_inset()));
    EXPECT_EQ(inlay->get_display_name(), "ODN_VARIABLE_SIZE_DRAWER_INLAY");
}

TEST_F(drawer_inserts, the_fixed_divider_goes_only_into_a_variable_drawer)
{
    deep_drawer* d = add_drawer();
    auto* fixed = click(new zel::drawer_fixed_section_divider(nullptr), d, {0, 0, 0});
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->get_size().x, 6000);
    EXPECT_EQ(fixed->get_boards()[1].get_position(), vector3<double>(2 * 1500 - 110, 0, 0));
    zel::single_drawer single(nullptr);
    single.set_size({6000, 0, 4200});
    zel::drawer_fixed_section_divider other(nullptr);
    vector3<int> p;
    EXPECT_FALSE(other.adapt_placing_position(&other, p, &single));
}

TEST_F(drawer_inserts, the_light_takes_the_drawers_size)
{
    deep_drawer* d = add_drawer();
    zel::drawer_internal_light light(nullptr);
    vector3<int> position(5, 5, 5);
    vector3<int> size;
    ASSERT_TRUE(light.adapt_placing_position(&light, position, d));
    ASSERT_TRUE(light.adapt_placing_size(&light, size, d));
    EXPECT_EQ(position, vector3<int>(0, 0, 0));
    EXPECT_EQ(size, vector3<int>(6000, 2420, 5030));
    light.place(position, size);
    EXPECT_EQ(light.get_size(), d->get_size());
    EXPECT_EQ(light.get_bulb().get_name(), "Bulb");
    EXPECT_EQ(light.get_display_name(), "ODN_DRAWER_INTERNAL_LIGHT");
}

TEST_F(drawer_inserts, inserts_show_their_symbols_and_names)
{
    zel::anti_slip_mat mat(nullptr);
    EXPECT_EQ(mat.get_symbol().get_size(), vector3<double>(4900, 2590, 50));
    EXPECT_EQ(mat.get_display_name(), "ODN_ANTI_SLIP_MAT");
    mat.set_interior_info(rundvik);
    EXPECT_EQ(mat.get_display_name(), rundvik->get_display_name() + " ODN_ANTI_SLIP_MAT");
    zel::drawer_section_divider divider(nullptr);
    EXPECT_EQ(divider.get_symbols()[1].get_position(), vector3<double>(5000 - 210 + 100, 150, 4050));
    zel::drawer_addon_rack rack(nullptr);
    EXPECT_EQ(rack.get_symbols()[2].get_position(), vector3<double>(1110, 350, 4050));
    variable_size_drawer drawer(nullptr);
    EXPECT_FALSE(rack.accept_object(&drawer));
    zel::drawer_sides sides(nullptr);
    EXPECT_TRUE(rack.accept_object(&sides));
    EXPECT_EQ(sides.get_display_name(), "ODN_DRAWER_SIDES");
}

} // namespace catalogue_drawers_inserts_test
