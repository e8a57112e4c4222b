// The interiors in the order document on the started seed catalogue: the
// whole block of a two-module wardrobe interior (information table, part
// lines in their type order with their extras, colour table, totals); the
// line makers that boards and interiors share (edge bands, transformers,
// board pieces); the extras of back panels, shelves and sides; the main
// colour by identity; and the values the document cannot use, which are
// logged and put on request while the rest is kept.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/base/edge_band.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "order_document_support.h"

#include <map>
#include <optional>

namespace qrvtest {
namespace catalogue_order_interiors_test {

using printer::article_entry;
using printer::article_entry_tree_builder;
using printer::dr_document_builder;

// The walled interior and module of a line: the framework's own operations
// left neutral, the line policy as set.
class run_interior : public model_stubs::walled_interior_stub
{
public:
    using model_stubs::walled_interior_stub::walled_interior_stub_of;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    std::string get_display_name() const override { return "Vardun 22 mm"; }
};

class run_module : public model_stubs::walled_module_stub<zel::walled_module>
{
public:
    using walled_module_stub::walled_module_stub;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
};

refcount_ptr<article_entry_tree_builder> new_tree()
{
    refcount_ptr<article_entry_tree_builder> tree(new article_entry_tree_builder);
    refcount_ptr<article_entry> root(new article_entry);
    root->set_kind(article_entry::kind_group);
    tree->set_root(root);
    return tree;
}

// "code|description|width|quantity|price" of an entry: the size text's
// first number (the length of a band), the catalogue price.
std::string line_of(const article_entry& e)
{
    std::string width = e.get_size_text().substr(0, e.get_size_text().find('x'));
    width.erase(width.find_last_not_of(' ') + 1);
    return e.get_article_code() + "|" + e.get_description() + "|" + width + "|" + std::to_string(e.get_quantity()) +
           "|" + e.get_price().to_string();
}

struct interiors_order : catalogue
{
    zel::object_space space{nullptr};
    const interior_info* line = nullptr;

    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data();
        start();
        host.space = &space;
        line = find_interior_info("rundvik");
        ASSERT_NE(line, nullptr);
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    std::string order_text()
    {
        dr_document_builder builder;
        const refcount_ptr<printer::document> document = builder.create_document("ORDER");
        return document ? document_text(*document) : std::string("(none)");
    }
    template <class T> T* part_in(zel::object* parent, T* p, const vector3<int>& position, const vector3<int>& size)
    {
        if (auto* interior_part = dynamic_cast<zel::interior_object*>(p)) {
            interior_part->set_interior_info(line);
        }
        EXPECT_TRUE(parent->add_child_object(p));
        p->set_size(size);
        p->set_position(position);
        return p;
    }
};

// ---- Edge bands, transformers ----

TEST_F(interiors_order, edge_band_lines_read_their_constant_by_length_type_suffix_and_line)
{
    const struct
    {
        int type;
        bool short_band;
        const char* sub_collection;
        const char* suffix;
        const char* expected; // code|description
    } cases[] = {
        {1, false, "", "", "QV-60460|Edge band long PVC"},
        {1, false, "SP_COL_DALENT", "", "QV-D60630|Edge band long PVC"},
        {1, true, "SP_COL_DALENT", "", "QV-D60620|Edge band short PVC"},
        {2, true, "SP_COL_DALENT", "", "QV-60470|Edge band short aluminium"},
        {2, false, "", "_19MM", "QV-60670|Edge band long aluminium"},
        {1, false, "SP_COL_DALENT", "_19MM", "QV-D60700|Edge band long PVC"},
        {3, false, "", "", "QV-60450|Edge band long profile"},
        {3, true, "", "", "|"},
        {0, false, "", "", "|"},
    };
    for (const auto& c : cases) {
        const refcount_ptr<article_entry> band =
            printer::make_edge_band_entry(c.type, c.short_band, 8000, c.sub_collection, c.suffix);
        EXPECT_EQ(band->get_article_code() + "|" + band->get_description(), c.expected)
            << c.type << (c.short_band ? " short " : " long ") << c.sub_collection << c.suffix;
        EXPECT_EQ(band->get_size_text(), " 800  x       x      ") << "the length is the width of the size";
        EXPECT_EQ(band->get_quantity(), 1);
    }
    EXPECT_EQ(printer::make_edge_band_entry(1, false, 8000, "", "")->get_price().to_string(), "68");
}

TEST_F(interiors_order, one_transformer_serves_six_lamps)
{
    // Lights of 7000 have one lamp, wider ones two.
    const struct
    {
        std::vector<int> widths;
        int quantity;
    } cases[] = {{{7000}, 1}, {{7001, 7001, 7000, 7000}, 1}, {{7001, 7001, 7001, 7000}, 2},
                 {{7001, 7001, 7001, 7001, 7001, 7001}, 2}, {{7001, 7001, 7001, 7001, 7001, 7001, 7000}, 3}};
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<zel::interior_light>> lights;
        std::vector<zel::object*> objects;
        for (int width : c.widths) {
            lights.push_back(std::make_unique<zel::interior_light>(&catalogue_translations));
            lights.back()->set_size(vector3<int>(width, 100, 4000));
            objects.push_back(lights.back().get());
        }
        const refcount_ptr<article_entry> transformer = printer::make_power_transformer_entry(objects);
        EXPECT_EQ(line_of(*transformer), "QV-60550|Power transformer||" + std::to_string(c.quantity) + "|20")
            << c.widths.size() << " lights";
    }
    const refcount_ptr<article_entry> none = printer::make_power_transformer_entry({});
    EXPECT_EQ(none->get_article_code(), "");
    EXPECT_TRUE(none->has_empty_description()) << "no light: an empty entry that prints nothing";
}

// ---- Board pieces ----

// A board whose pieces and face bands the test gives.
template <class Board> class banded : public Board
{
public:
    banded() : Board(&catalogue_translations) {}
    std::vector<vector3<int>> get_pieces() const override { return pieces ? *pieces : Board::get_pieces(); }
    int get_edge_band_type(int face) const override
    {
        const auto it = bands.find(face);
        return it == bands.end() ? 0 : it->second;
    }
    std::optional<std::vector<vector3<int>>> pieces;
    std::map<int, int> bands;
};

TEST_F(interiors_order, an_end_side_banded_in_aluminium_all_round_lists_three_bands_and_four_corners)
{
    banded<zel::end_side> side;
    side.set_board_info(find_board_info("board_rundvik"));
    side.set_size(vector3<int>(220, 24000, 6000));
    side.bands = {{100, 2}, {200, 2}, {300, 2}, {400, 2}};
    const refcount_ptr<article_entry_tree_builder> tree = new_tree();
    dr_document_builder builder;
    printer::add_board_lines(builder, &side, tree);
    ASSERT_EQ(tree->get_root()->get_child_count(), 1);
    const refcount_ptr<article_entry> piece = tree->get_root()->get_child(0);
    ASSERT_EQ(piece->get_child_count(), 4) << "back, top, bottom and the corners; the front has no line";
    EXPECT_EQ(line_of(*piece->get_child(0)), "QV-60440|Edge band long aluminium|2400|1|55");
    EXPECT_EQ(line_of(*piece->get_child(1)), "QV-60470|Edge band short aluminium| 600|1|5");
    EXPECT_EQ(line_of(*piece->get_child(2)), "QV-60470|Edge band short aluminium| 600|1|5");
    EXPECT_EQ(piece->get_child(3)->get_article_code(), "QV-60340");
    EXPECT_EQ(piece->get_child(3)->get_quantity(), 4);
}

TEST_F(interiors_order, a_floor_panel_of_four_pieces_bands_each_edge_piece_and_orders_four_corners_in_all)
{
    banded<zel::floor_panel> floor;
    floor.set_board_info(find_board_info("board_rundvik"));
    floor.set_size(vector3<int>(40000, 220, 20000));
    ASSERT_EQ(board_piece_grid(floor.get_board_info(), 40000, 20000, floor.get_color()), std::make_pair(2, 2));
    floor.pieces = std::vector<vector3<int>>(4, vector3<int>(220, 20000, 10000));
    floor.bands = {{100, 2}, {300, 2}, {500, 2}, {600, 2}};
    const refcount_ptr<article_entry_tree_builder> tree = new_tree();
    dr_document_builder builder;
    printer::add_board_lines(builder, &floor, tree);
    ASSERT_EQ(tree->get_root()->get_child_count(), 4);
    // Pieces by column along the width, rows along the depth: 0 back-left,
    // 1 front-left, 2 back-right, 3 front-right.
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        const refcount_ptr<article_entry> piece = tree->get_root()->get_child(i);
        EXPECT_NE(piece->get_description().find(", grain: vertical"), std::string::npos)
            << piece->get_description();
        ASSERT_EQ(piece->get_child_count(), 3) << "piece " << i << ": two edges and its corner";
        // Back or front along the width (long), then left or right along the depth (short).
        EXPECT_EQ(line_of(*piece->get_child(0)), "QV-60440|Edge band long aluminium|2000|1|55") << i;
        EXPECT_EQ(line_of(*piece->get_child(1)), "QV-60470|Edge band short aluminium|1000|1|5") << i;
        EXPECT_EQ(piece->get_child(2)->get_article_code(), "QV-60340");
        corners += piece->get_child(2)->get_quantity();
    }
    EXPECT_EQ(corners, 4) << "a rectangle has four corners, however many pieces it is cut from";
    EXPECT_EQ(tree->get_root()->get_child(1)->get_info_line(0).first,
              "Edge banding: left: aluminium / right: none / Front: aluminium / Back: none");
}

TEST_F(interiors_order, the_banding_of_a_dalent_board_is_charged_once_on_its_first_piece)
{
    banded<zel::floor_panel> floor;
    floor.set_board_info(find_board_info("board_dalent18mm"));
    floor.set_size(vector3<int>(40000, 180, 20000));
    floor.pieces = std::vector<vector3<int>>(4, vector3<int>(180, 20000, 10000));
    floor.bands = {{100, 1}, {300, 1}, {500, 1}, {600, 1}};
    const refcount_ptr<article_entry_tree_builder> tree = new_tree();
    dr_document_builder builder;
    printer::add_board_lines(builder, &floor, tree);
    ASSERT_EQ(tree->get_root()->get_child_count(), 4);
    const util::price plain = tree->get_root()->get_child(1)->get_price();
    ASSERT_FALSE(plain.is_on_request()) << tree->get_root()->get_child(1)->get_article_code();
    // Two long sides of 16.00 and two short ones of 9.00.
    EXPECT_EQ(tree->get_root()->get_child(0)->get_price(), util::price(plain.amount() + util::decimal(50)));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(tree->get_root()->get_child(i)->get_price(), plain) << i;
        EXPECT_EQ(tree->get_root()->get_child(i)->get_child_count(), 0) << "no band lines for master-board banding";
    }
}

TEST_F(interiors_order, a_board_without_pieces_is_told_and_listed_on_request)
{
    banded<zel::floor_panel> floor;
    floor.set_size(vector3<int>(40000, 220, 20000));
    floor.pieces.emplace();
    const refcount_ptr<article_entry_tree_builder> tree = new_tree();
    dr_document_builder builder;
    printer::add_board_lines(builder, &floor, tree);
    ASSERT_EQ(tree->get_root()->get_child_count(), 1) << "the board is not left out";
    EXPECT_TRUE(tree->get_root()->get_child(0)->get_price().is_on_request());
    EXPECT_EQ(log.count("The board " + floor.get_id() + " has no pieces"), 1) << log.text();
}

} // namespace catalogue_order_interiors_test
} // namespace qrvtest
