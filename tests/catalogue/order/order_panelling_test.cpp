// The panelling section of the order document on the started seed catalogue:
// end sides, fitting panels, roofs and floor panels grouped by board material
// and colour with dashed lines between the groups, the remarks linked to the
// boards (floor panels too), and the order of the boards.
#include "../catalogue_fixture.h"
#include "../panel_stand_ins.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/order_panelling.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "order_document_support.h"

#include <algorithm>

namespace qrvtest {
namespace catalogue_order_panelling_test {

using printer::dr_document_builder;

struct panelling_order : catalogue
{
    zel::object_space space{nullptr};

    virtual std::vector<std::string> extra_sql() const { return {}; }
    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data(extra_sql());
        start();
        host.space = &space;
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    std::string order_text() { return qrvtest::order_document_text(); }
    template <class Board>
    Board* add_board(const char* board, const char* colour, const vector3<int>& size)
    {
        auto* b = new Board(&catalogue_translations);
        b->set_board_info(find_board_info(board));
        EXPECT_NE(b->get_board_info(), nullptr) << board;
        b->set_size(size);
        EXPECT_TRUE(space.add_object(b));
        if (colour) {
            b->set_color(zel::find_color(colour));
        }
        return b;
    }
    void add_remark(const zel::object& o, const std::string& label, double price)
    {
        zel::remark r;
        r.set_label(label);
        r.set_text("Text of " + label);
        r.set_count(1);
        r.set_price(price);
        r.set_show_price(true);
        r.set_linked_object_id(o.get_id());
        space.add_remark(r);
    }
};

// The seed's prices: end side ES22-070 109, fitting panel FP22-050 39, floor
// panel FL22-070 59, Dalent floor panel FLD18-070 75 with its banding of 34
// (the master-board banding of its three PVC faces);
// transport 95 below 1500, installation 5 % raised to the minimum of 150.
TEST_F(panelling_order, boards_are_grouped_by_material_and_colour_and_their_remarks_floor_panels_too_follow)
{
    add_board<zel::floor_panel>("board_rundvik", "COL_A003_WIT", vector3<int>(20000, 220, 6000));
    auto* side = add_board<zel::end_side>("board_rundvik", "COL_A003_WIT", vector3<int>(220, 24000, 6000));
    add_board<zel::fitting_panel>("board_rundvik", "COL_A003_WIT", vector3<int>(1000, 24000, 220));
    add_board<zel::end_side>("board_rundvik", "COL_A001_ZWART", vector3<int>(220, 24000, 6000));
    auto* dalent =
        add_board<zel::floor_panel>("board_dalent18mm", "COL_A003_WIT", vector3<int>(20000, 180, 6000));
    add_remark(*dalent, "F1", 7);
    add_remark(*side, "S1", 3);
    EXPECT_EQ(order_text(), R"(title: Panelling
line:  
table
 |1.|   1 |FLD18-070|I008|Floor panel, grain: vertical|A003|  18  x 2000  x  600 |   109.00|   109.00|
 |||||Edge banding: left: PVC / right: PVC / Front: PVC / Back: none|||||
 |2.||||----|||||
 |3.|   1 |ES22-070|I008|End side (Edge banding aluminium)|A001|  22  x 2400  x  600 |   109.00|   109.00|
 |||||Edge banding: Front: aluminium / Back: none / Bottom: none / Top: none|||||
 |4.||||----|||||
 |5.|   1 |ES22-070|I008|End side (Edge banding aluminium)|A003|  22  x 2400  x  600 |   109.00|   109.00|
 |||||Edge banding: Front: aluminium / Back: none / Bottom: none / Top: none|||||
 |6.|   1 |FP22-050|I008|Fitting panel|A003|  22  x 2400  x  100 |    39.00|    39.00|
 |7.|   1 |FL22-070|I008|Floor panel, grain: vertical|A003|  22  x 2000  x  600 |    59.00|    59.00|
 |||||Edge banding: left: none / right: none / Front: PVC / Back: none|||||
  text2: Remarks
 |8.|   1 |||Remark S1: |||     3.00|     3.00|
 |||||Text of S1|||||
 ||||| |||||
  text2: Remarks
 |9.|   1 |||Remark F1: |||     7.00|     7.00|
 |||||Text of F1|||||
 ||||| |||||
 |||||||||__________________|
 |||||Subtotal||||   435.00|
line:  
table noheader
  text2: Colours
 |A001|Black|A003|White|
line:  
table noheader
 |||||Transport cost||||€    95.00|
table noheader
 |||||Installation cost||||€   150.00|
table noheader
 |||||||||__________________|
 |||||Total in Euro including VAT (21%)||||€   680.00|
VAR_DBL_TOTAL_PRICE=680
)");
}

// Roofs are listed by their board pieces: a roof longer than the raw board
// as two pieces sharing the roof's depth, an extended roof with its bands.
TEST_F(panelling_order, roofs_are_listed_piece_by_piece_with_their_bands)
{
    add_board<zel::interior_roof>("board_rundvik", "COL_A003_WIT", vector3<int>(35005, 220, 6000));
    add_board<zel::extended_roof>("board_dalent18mm", "COL_A003_WIT", vector3<int>(20000, 180, 7000));
    // The Dalent roof: its board's code and its banding priced into it (89 + 34).
    EXPECT_EQ(order_text(), R"(title: Panelling
line:  
table
 |1.|   1 |RFD18-070|I164|Interior roof, grain: vertical|A003|  18  x 2000  x  700 |   123.00|   123.00|
 |||||Edge banding: left: PVC / right: PVC / Front: PVC / Back: none|||||
 |2.||||----|||||
 |3.|   1 |RF22-070|I008|Interior roof|A003|  22  x 1751  x  600 |    79.00|    79.00|
 |4.|   1 |RF22-070|I008|Interior roof|A003|  22  x 1750  x  600 |    79.00|    79.00|
 |||||||||__________________|
 |||||Subtotal||||   281.00|
line:  
table noheader
  text2: Colours
 |A003|White|||
line:  
table noheader
 |||||Transport cost||||€    95.00|
table noheader
 |||||Installation cost||||€   150.00|
table noheader
 |||||||||__________________|
 |||||Total in Euro including VAT (21%)||||€   526.00|
VAR_DBL_TOTAL_PRICE=526
)");
}

TEST_F(panelling_order, the_board_order_is_one_strict_order_whatever_the_list_order)
{
    // Two colour objects with one id (a catalogue read twice): the kind and
    // the object number still decide, both ways alike.
    refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    refcount_ptr<zel::object_color> twin(
        new zel::object_color("COL_A003_WIT", &catalogue_translations, 255, 255, 255, 255, 0, 0, 0, "A003"));
    auto* fitting = add_board<zel::fitting_panel>("board_rundvik", nullptr, vector3<int>(1000, 24000, 220));
    auto* side_b = add_board<zel::end_side>("board_rundvik", nullptr, vector3<int>(220, 24000, 6000));
    // A stand-in of the roof class: it takes the twin colour whatever the board allows.
    auto* roof = new catalogue_panel_stand_ins::extended_roof_stand_in({20000, 220, 6000});
    roof->set_board_info(find_board_info("board_rundvik"));
    ASSERT_TRUE(space.add_object(roof));
    auto* side_a = add_board<zel::end_side>("board_rundvik", nullptr, vector3<int>(220, 24000, 6000));
    auto* floor = add_board<zel::floor_panel>("board_rundvik", nullptr, vector3<int>(20000, 220, 6000));
    // No board descriptor (the stand-in keeps none): last.
    auto* loose = new catalogue_panel_stand_ins::floor_panel_stand_in({20000, 220, 6000});
    ASSERT_TRUE(space.add_object(loose));
    for (zel::object* o : std::initializer_list<zel::object*>{fitting, side_a, floor, loose}) {
        o->set_color(white);
    }
    side_b->set_color(twin);
    roof->set_color(twin);
    ASSERT_NE(side_b->get_color(), side_a->get_color());
    ASSERT_EQ(side_b->get_color()->get_id(), side_a->get_color()->get_id());
    ASSERT_LT(side_b->get_object_number(), side_a->get_object_number());
    const std::vector<has_board_info*> expected = {side_b, side_a, fitting, roof, floor, loose};
    EXPECT_EQ(printer::board_kind_rank(roof), 3);
    EXPECT_EQ(printer::board_kind_rank(floor), 4);

    std::vector<has_board_info*> boards = {fitting, side_b, roof, side_a, floor, loose};
    std::sort(boards.begin(), boards.end());
    do {
        std::vector<has_board_info*> sorted = boards;
        printer::sort_panelling_boards(sorted);
        ASSERT_EQ(sorted, expected);
    } while (std::next_permutation(boards.begin(), boards.end()));
    for (has_board_info* a : expected) {
        EXPECT_FALSE(printer::board_order_less(a, a));
        for (has_board_info* b : expected) {
            EXPECT_FALSE(printer::board_order_less(a, b) && printer::board_order_less(b, a));
        }
    }
}

TEST_F(panelling_order, a_design_without_boards_gets_no_panelling_section)
{
    dr_document_builder builder;
    const refcount_ptr<printer::document> d(new printer::document);
    builder.next_line_number = 4;
    printer::add_panelling_section(builder, d);
    EXPECT_EQ(d->part_count(), 0);
    EXPECT_EQ(builder.next_line_number, 4);
    EXPECT_TRUE(builder.section_trees.empty());
}

// A fitting panel the catalogue has no price for, and a floor panel of no
// board material: both are listed on request and the total says it is not complete.
struct unpriced_panelling : panelling_order
{
    std::vector<std::string> extra_sql() const override
    {
        return {R"(DELETE FROM "Prices" WHERE "ArticleID" = 'FP22-050';)"};
    }
};

TEST_F(unpriced_panelling, a_board_without_price_or_board_material_is_on_request_and_the_total_incomplete)
{
    add_board<zel::end_side>("board_rundvik", "COL_A003_WIT", vector3<int>(220, 24000, 6000));
    add_board<zel::fitting_panel>("board_rundvik", "COL_A003_WIT", vector3<int>(1000, 24000, 220));
    // A floor panel read with a board material the catalogue does not know.
    auto* loose = add_board<zel::floor_panel>("board_rundvik", "COL_A003_WIT", vector3<int>(20000, 220, 6000));
    loose->set_board_info(nullptr);
    const std::string text = order_text();
    EXPECT_NE(text.find("|2.|   1 |FP22-050|I008|Fitting panel|A003|  22  x 2400  x  100 |on request|on request|"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("|3.||||----|||||\n |4.|   1 |"), std::string::npos) << "the board without material last\n" << text;
    EXPECT_NE(text.find("|on request|on request|\n |||||||||__________________|"), std::string::npos) << text;
    EXPECT_NE(text.find("Total in Euro including VAT (21%)||||on request|"), std::string::npos) << text;
    EXPECT_NE(text.find("Note: one or more articles are priced on request"), std::string::npos) << text;
    EXPECT_EQ(text.find("VAR_DBL_TOTAL_PRICE"), std::string::npos) << text;
    EXPECT_EQ(log.count("has no board descriptor"), 1) << log.text();
}

} // namespace catalogue_order_panelling_test
} // namespace qrvtest
