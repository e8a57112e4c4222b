// Order lines on the started seed catalogue: the line of a loose board and of
// a loose interior part (code, QTX code, description, colour, sizes, amount,
// price), of a placed panel, the size texts of the flags, and the merging of
// equal lines.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/order/article_entry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/translation_repository.h"

#include <cmath>
#include <functional>
#include <memory>

namespace qrvtest {
namespace catalogue_order_article_entry_test {

using printer::article_entry;
using printer::article_entry_tree_builder;

refcount_ptr<article_entry> group()
{
    refcount_ptr<article_entry> root(new article_entry);
    root->set_kind(article_entry::kind_group);
    return root;
}

TEST_F(catalogue, a_loose_board_and_a_loose_interior_part_become_order_lines)
{
    provide_data();
    start();
    article_entry_tree_builder tree;
    tree.set_root(group());

    zel::eo_board_object board(nullptr);
    board.set_base_id("EOO_TYPE_LOOSE_BOARD");
    board.get_board_info_property()->set_board(find_board_info("board_rundvik38mm"));
    board.get_width_property()->set_value(6000);
    board.get_height_property()->set_value(380);
    board.get_depth_property()->set_value(5000);
    const refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    ASSERT_TRUE(white);
    board.get_color_property()->set_color(white);
    board.set_amount(3);

    refcount_ptr<article_entry> line = tree.make_eo_entry(&board, 0);
    EXPECT_EQ(line->get_article_code(), "LB38-050");
    EXPECT_EQ(line->get_qtx_article_code(), "I008");
    EXPECT_EQ(line->get_description(), board.get_display_name());
    EXPECT_EQ(line->get_description().rfind("38 mm ", 0), 0u) << "the board's name comes first";
    EXPECT_EQ(line->get_color(), white->get_color_code());
    EXPECT_EQ(line->get_size_text(), " 600  x   38  x  500 ");
    EXPECT_EQ(line->get_quantity(), 3);
    util::decimal price;
    ASSERT_TRUE(dmQuorvane->get_price("LB38-050", price));
    EXPECT_EQ(line->get_price(), util::price(price));
    EXPECT_EQ(tree.get_color_references().size(), 1u);
    EXPECT_TRUE(line->get_ref_objects().empty());

    // No board chosen: no QTX code; an unknown code is priced on request.
    zel::eo_interior_object part(nullptr);
    part.set_base_id("EOO_TYPE_SHELF");
    part.get_width_property()->set_value(8000);
    part.set_amount(2);
    refcount_ptr<article_entry> part_line = tree.make_eo_entry(&part, article_entry::flag_no_colour);
    EXPECT_EQ(part_line->get_article_code(), part.get_article_code());
    EXPECT_EQ(part_line->get_qtx_article_code(), "");
    EXPECT_EQ(part_line->get_quantity(), 2);
    EXPECT_EQ(part_line->get_size_text(), " 800  x       x      ") << "no height and depth: blank places";
    EXPECT_EQ(part_line->get_color(), "");
    util::decimal part_price;
    ASSERT_FALSE(dmQuorvane->get_price(part.get_article_code(), part_price))
        << "the seed catalogue prices " << part.get_article_code();
    EXPECT_TRUE(part_line->get_price().is_on_request());

    // With a line chosen, the line's group code: a standard shelf's "I003".
    struct shelf_line : model_stubs::interior_info_stub
    {
        std::string get_eo_group_code(const zel::eo_object* o) const override
        {
            return o && o->get_base_id() == "EOO_TYPE_STD_SHELF" ? "I003" : "";
        }
    } line_of_shelves;
    zel::eo_interior_object shelf(nullptr);
    shelf.set_base_id("EOO_TYPE_STD_SHELF");
    shelf.get_interior_info_property()->set_interior_info(&line_of_shelves);
    EXPECT_EQ(tree.make_eo_entry(&shelf, 0)->get_qtx_article_code(), "I003");
    part.get_interior_info_property()->set_interior_info(&line_of_shelves);
    EXPECT_EQ(tree.make_eo_entry(&part, 0)->get_qtx_article_code(), "") << "no group code for other parts";

    // A plain extra orderable object has no size text.
    zel::eo_sized_object plain(nullptr);
    plain.get_width_property()->set_value(1000);
    EXPECT_EQ(tree.make_eo_entry(&plain, 0)->get_size_text(), "");
    EXPECT_EQ(tree.make_eo_entry(nullptr, 0)->get_article_code(), "");
}

TEST_F(catalogue, a_placed_fitting_panel_becomes_an_order_line_with_its_qtx_code)
{
    provide_data();
    start();
    article_entry_tree_builder tree;
    tree.set_root(group());
    zel::fitting_panel panel(nullptr);
    panel.set_board_info(find_board_info("board_interiornew19mm"));
    panel.set_size(vector3<int>(6000, 24000, 190));
    refcount_ptr<article_entry> line = tree.make_entry(&panel, article_entry::flag_position_info, false);
    EXPECT_EQ(line->get_qtx_article_code(), "I908");
    EXPECT_EQ(line->get_article_code(), panel.get_article_code());
    ASSERT_EQ(line->get_ref_objects().size(), 1u);
    EXPECT_EQ(line->get_ref_objects()[0].object, &panel);
    EXPECT_EQ(line->get_info_line_count(), 1);
    EXPECT_NE(line->get_info_line(0).first.find("1200"), std::string::npos) << line->get_info_line(0).first;
    EXPECT_EQ(line->get_info_line(1).first, "") << "out of range";
}

TEST_F(catalogue, the_orderable_parts_of_the_19mm_lines_have_their_codes_and_prices)
{
    provide_data();
    start();
    article_entry_tree_builder tree;
    tree.set_root(group());
    const struct
    {
        std::function<zel::object*()> make;
        const char* code;
    } cases[] = {
        {[] { return new zel::interior_19mm_variable_size_drawer(nullptr); }, "VD19-"},
        {[] { return new zel::interior_new_19mm_variable_size_drawer(nullptr); }, "VDP19-"},
        {[] { return new zel::interior_new_19mm_drawer_construction_panel(nullptr); }, "CPS19-"},
        {[] { return new zel::interior_new_19mm_separation(nullptr); }, "SEP19-"},
        {[] { return new zel::drawer_sub_module_v2_19mm(nullptr); }, "DSM19-"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<zel::object> part(c.make());
        const refcount_ptr<article_entry> line = tree.make_entry(part.get(), 0, false);
        EXPECT_EQ(line->get_article_code(), c.code) << part->class_id();
        util::decimal amount;
        EXPECT_TRUE(dmQuorvane->get_price(c.code, amount)) << c.code;
        EXPECT_EQ(line->get_price(), util::price(amount)) << c.code;
    }
}

TEST_F(catalogue, a_first_generation_drawer_sub_module_behind_a_lock_adds_its_bottom_board_to_its_price)
{
    provide_data();
    start();
    article_entry_tree_builder tree;
    tree.set_root(group());
    const auto price_of = [](const char* code) {
        util::decimal amount;
        EXPECT_TRUE(dmQuorvane->get_price(code, amount)) << code;
        return amount;
    };
    const util::decimal first = price_of("DSM-");
    const util::decimal second = price_of("DSM2-");
    const util::decimal bottom = price_of("DSMB-");

    const struct
    {
        bool first_generation;
        bool for_lock;
        util::decimal price;
    } cases[] = {
        {true, false, first},
        {true, true, first + bottom},
        {false, false, second},
        {false, true, second},
    };
    for (const auto& c : cases) {
        std::unique_ptr<zel::object> sub_module;
        if (c.first_generation) {
            sub_module = std::make_unique<zel::drawer_sub_module>(nullptr);
        } else {
            sub_module = std::make_unique<zel::drawer_sub_module_v2>(nullptr);
        }
        if (c.for_lock) {
            sub_module->set_flag("FLAG_DRAWER_SUB_MODULE_FOR_LOCK");
        }
        const refcount_ptr<article_entry> line = tree.make_entry(sub_module.get(), 0, false);
        EXPECT_EQ(line->get_price(), util::price(c.price))
            << sub_module->class_id() << (c.for_lock ? " for a lock" : "");
    }
}

TEST(article_entry, size_texts_follow_the_flags)
{
    const vector3<int> size(10000, 24000, 6000);
    struct size_case
    {
        int flags;
        const char* text;
    } const cases[] = {
        {0, "1000  x 2400  x  600 "},
        {article_entry::flag_no_width, "2400  x  600 "},
        {article_entry::flag_no_width | article_entry::flag_no_height, " 600 "},
        {article_entry::flag_no_width | article_entry::flag_no_height | article_entry::flag_no_depth, ""},
        {article_entry::flag_no_size | article_entry::flag_height_only, ""},
    };
    for (const size_case& c : cases) {
        article_entry entry("A", "", "d", size, util::decimal(1), c.flags, 0);
        EXPECT_EQ(entry.get_size_text(), c.text) << c.flags;
    }
    article_entry height("A", "", "d", size, util::decimal(1), article_entry::flag_height_only, 0);
    EXPECT_EQ(height.get_size_text().substr(height.get_size_text().size() - 7), ":  2400");
}

TEST(article_entry, equal_lines_merge_under_one_parent_and_groups_without_articles_go)
{
    article_entry_tree_builder tree;
    EXPECT_THROW(tree.add_heading("early"), std::exception) << "the tree needs its root first";
    tree.set_root(group());
    auto line = [](const char* code, util::price price, int flags = 0) {
        refcount_ptr<article_entry> e(new article_entry(code, "WIT", "Board", vector3<int>(1000, 220, 5000), price,
                                                        flags, 0));
        return e;
    };
    const util::decimal ten(10);
    refcount_ptr<article_entry> first = line("LB22", ten);
    first->set_qtx_article_code("I008");
    tree.add_entry(first);
    // Equal to the millionth; another QTX code does not count.
    tree.add_entry(line("LB22", *util::decimal::read(10.0 + 1e-7)));
    tree.add_entry(line("LB22", util::decimal(11)));
    tree.add_entry(line("LB22", util::price::on_request()));
    tree.add_entry(line("LB22", util::price::on_request()));
    tree.add_entry(line("LB22", ten, article_entry::flag_never_merge));
    tree.add_entry(line("LB22", ten, article_entry::flag_never_merge));
    tree.add_heading("Heading");
    tree.add_heading("Heading");
    tree.open_group();
    tree.add_text_line("only text", 0);
    tree.close_group();
    tree.open_group();
    tree.add_entry(line("LB22", ten));
    tree.close_group();
    tree.close_group(); // at the root: stays there
    tree.add_subtotal();
    tree.merge_entries();

    refcount_ptr<article_entry> root = tree.get_root();
    std::vector<std::pair<int, int>> kinds_and_quantities;
    for (int i = 0; i < root->get_child_count(); ++i) {
        kinds_and_quantities.emplace_back(root->get_child(i)->get_kind(), root->get_child(i)->get_quantity());
    }
    const std::vector<std::pair<int, int>> expected = {{0, 2}, {0, 1}, {0, 2}, {0, 1}, {0, 1},
                                                       {2, 1}, {2, 1}, {4, 1}, {3, 1}};
    EXPECT_EQ(kinds_and_quantities, expected);
    EXPECT_EQ(root->get_child(0)->get_qtx_article_code(), "I008");
    EXPECT_EQ(root->get_child(7)->get_child(0)->get_quantity(), 1) << "lines in another group do not merge";
    EXPECT_FALSE(root->get_child(20));
}

} // namespace catalogue_order_article_entry_test
} // namespace qrvtest
