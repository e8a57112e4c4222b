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
#include "catalogue/drawers/drawer_inserts.h"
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

// ---- A whole interior ----

// A shelf as a design gives it with an aluminium front band (the editing
// offers PVC only on the shelves of this line).
class alu_banded_shelf : public zel::shelf
{
public:
    using shelf::shelf;
    zel::edge_band get_edge_band(int code) const override
    {
        if (code != zel::edge_band::side_back) {
            return shelf::get_edge_band(code);
        }
        return zel::edge_band(zel::edge_band::side_back, zel::edge_band::type_alu, true, true, true, false);
    }
};

// A two-module Vardun 22 mm interior against the back wall, white: three
// sides (the middle one notched left), two shelves with an aluminium front
// band, each under an interior light as wide as the shelf, a tube pull
// shelf in the other colour, a 1400 mm back panel, a plinth, a variable
// drawer with two section dividers (one powder-coated) and a Servetto tie
// rack with its thickener.
struct wardrobe : interiors_order
{
    run_interior* interior = nullptr;
    run_module* left = nullptr;
    run_module* right = nullptr;
    zel::module_side* middle = nullptr;
    refcount_ptr<zel::object_color> white;
    refcount_ptr<zel::object_color> powder;

    void SetUp() override
    {
        interiors_order::SetUp();
        white = zel::find_color("COL_A003_WIT");
        powder = zel::find_color("COL_Z030_POEDER_WIT");
        ASSERT_TRUE(white && powder);
        interior = new run_interior(&catalogue_translations);
        interior->set_interior_info(line);
        interior->set_size(vector3<int>(16660, 23490, 6000));
        ASSERT_TRUE(space.add_object(interior));
        for (int i = 0; i < 2; ++i) {
            auto* m = new run_module(&catalogue_translations);
            m->set_interior_info(line);
            m->set_position(vector3<int>(220 + i * 8220, 0, 0));
            m->set_size(vector3<int>(8000, 23490, 6000));
            interior->insert_module(m, m->get_position().x);
            (i == 0 ? left : right) = m;
        }
        for (int i = 0; i < 3; ++i) {
            auto* side = part_in(interior, new zel::module_side(&catalogue_translations),
                                 vector3<int>(i * 8220, 0, 0), vector3<int>(220, 23490, 6000));
            side->set_color(white);
            // The back panel stands in the left module.
            side->set_backpanel_right(i == 0);
            side->set_backpanel_left(i == 1);
            if (i == 1) {
                middle = side;
                side->set_notch_type(0);
            }
        }
        for (int level : {8000, 16000}) {
            auto* shelf = part_in(left, new alu_banded_shelf(&catalogue_translations), vector3<int>(0, level, 0),
                                  vector3<int>(8000, 220, 5800));
            shelf->set_color(white);
            auto* light = part_in(shelf, new zel::interior_light(&catalogue_translations), vector3<int>(0, 0, 0),
                                  vector3<int>(8000, 100, 5800));
            light->set_color(white);
        }
        auto* pull = part_in(right, new zel::pull_shelf(&catalogue_translations), vector3<int>(0, 4000, 0),
                             vector3<int>(8000, 220, 5500));
        pull->set_color(powder);
        pull->set_pull_shelf_type(1);
        auto* panel = part_in(left, new zel::backpanel(&catalogue_translations), vector3<int>(0, 0, 5800),
                              vector3<int>(8000, 14000, 80));
        panel->set_color(white);
        left->set_back_panel(panel);
        part_in(right, new zel::plinth(&catalogue_translations), vector3<int>(0, 0, 0), vector3<int>(8000, 700, 200))
            ->set_color(white);
        auto* drawer = part_in(right, new zel::variable_size_drawer(&catalogue_translations),
                               vector3<int>(0, 1000, 0), vector3<int>(8000, 2420, 5500));
        drawer->set_color(white);
        part_in(drawer, new zel::drawer_fixed_section_divider(&catalogue_translations), vector3<int>(3000, 0, 0),
                vector3<int>(100, 600, 4500));
        part_in(drawer, new zel::drawer_variable_section_divider(&catalogue_translations),
                vector3<int>(5000, 0, 0), vector3<int>(100, 600, 4500))
            ->set_color(powder);
        auto* rack = part_in(right, new zel::tie_rack(&catalogue_translations), vector3<int>(0, 12000, 0),
                             vector3<int>(800, 900, 5000));
        rack->set_has_thickener(true);
    }
};

// The seed's codes and prices: sides 42, back panel 28 less 15 % (ceil of
// -4.2: -4), shelves 29 with their bands (5) and light holes (12 a lamp),
// tube pull shelf 55 and its tube 68, plinth 18, drawer 92 with its
// dividers 27 and 46 and the powder coating 15, tie rack 44 and its filler
// 85, lights 34 a lamp (two on a shelf wider than 700 mm), two back-panel
// profiles of 11 and one transformer of 20 for four lamps; transport 95
// below 1500, installation 5 % raised to the minimum of 150.
TEST_F(wardrobe, the_interior_is_listed_with_its_table_part_lines_extras_and_colours)
{
    EXPECT_EQ(order_text(), R"(title: Interiors
line:  
table noheader
  text2: Vardun 22 mm A
 |Interior colour|A003|Interior depth|600 mm|
 |Interior height|2349 mm|Back panels|yes|
 |Highest drawer position|2|||
line:  
table
 |1.A|   1 |MS-STD|I001|22 mm module side (back-panel profile)||  22  x 2332  x  600 |    42.00|    42.00|
 |2.A|   1 |MS-STD|I001|22 mm module side (back-panel profile)||  22  x 2332  x  600 |    42.00|    42.00|
 |||||notched left|||||
 |3.A|   1 |MS-STD|I001|22 mm module side||  22  x 2332  x  600 |    42.00|    42.00|
 |4.A|   1 |BP-STD|I002|back panel|| 800  x       x    8 |    28.00|    28.00|
 |5.A|   1 |||Low back panel discount: 15%|||    -4.00|    -4.00|
 |6.A|   2 |SH-080|I003|22mm shelf|| 800  x   22  x  600 |    29.00|    58.00|
 |7.A|   2 |QV-60470||Edge band short aluminium|| 800  x       x      |     5.00|    10.00|
 |8.A|   4 |QV-60530||Interior light hole|||    12.00|    48.00|
 |9.A|   1 |PS-STD||22 mm pull-out shelf with a tube tube blocks (Z003)| / Z003| 800  x   22  x  550 |    55.00|    55.00|
 |10.A|   1 |QV-60260||Pull-out shelf tube charge|||    68.00|    68.00|
 |11.A|   1 |PL-STD|I004|plinth|| 800  x   70  x   20 |    18.00|    18.00|
 |12.A|   1 |VD-HX|I010|Variable-size drawer, inset H3|| 800  x  256  x  600 |    92.00|    92.00|
 |13.A|   1 |DFD-||Drawer divider|A003|  10  x   60  x  450 |    27.00|    27.00|
 |14.A|   1 |VSD-L||Drawer section divider, number of compartments (W/D: 4/2)|Z030| 800  x   60  x  450 |    46.00|    46.00|
 |15.A|   1 |QV-60600||Drawer section divider: powder-coating charge|Z030| 800 |    15.00|    15.00|
 |16.A|   1 |FT-SRV-TIE-RACK|I005|Servetto pull-out tie rack|Z003|  91  x   85  x  500 |    44.00|    44.00|
 |17.A|   1 |QV-60560||Tie rack filler|||    85.00|    85.00|
 |18.A|   4 |FT-INTERIOR-LIGHT||22 mm Interior light|||    34.00|   136.00|
 |19.A|   2 |BPP-ALU||back-panel profile|||    11.00|    22.00|
 |20.A|   1 |QV-60550||Power transformer|||    20.00|    20.00|
 |||||||||__________________|
 |||||Subtotal||||   894.00|
line:  
table noheader
  text2: Colours
 |A003|White|Z030|Powder-coated white|
 |Z003|Natural aluminium|||
line:  
table noheader
 |||||Transport cost||||€    95.00|
table noheader
 |||||Installation cost||||€   150.00|
table noheader
 |||||||||__________________|
 |||||Total in Euro including VAT (21%)||||€  1139.00|
VAR_DBL_TOTAL_PRICE=1139
)");
}

} // namespace catalogue_order_interiors_test
} // namespace qrvtest
