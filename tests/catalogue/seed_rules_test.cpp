// The article-code rules of the seed catalogue as the plug-in reads them:
// panels cut from a board and loose boards get the code of their kind, board
// and depth, loose shelves that of their line and depth, and every composed
// code of a panel or loose shelf in the demo's lines and boards has a price.
#include "catalogue/beds/bed_lines.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue_fixture.h"
#include "model/model_stubs.h"
#include "modelbase/article/repositories.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "panel_stand_ins.h"
#include "room_walls.h"
#include "platform/db/statement.h"

#include <memory>
#include <utility>
#include <vector>

namespace qrvtest {
namespace catalogue_seed_rules_test {

using namespace catalogue_panel_stand_ins;

struct panel_case
{
    const char* type_id;
    const char* board;
    int depth;
    const char* code;
};

bool has_price(const std::string& code)
{
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", code);
    return rows.next();
}

TEST_F(catalogue, panels_of_the_seed_are_coded_by_kind_board_and_depth)
{
    provide_data();
    start();
    const panel_case cases[] = {
        {"qrv_end_side", "board_rundvik", 5030, "ES22-050"},
        {"qrv_end_side", "board_rundvik", 5031, "ES22-070"},
        {"qrv_end_side", "board_dalent18mm", 12000, "ESD18-125"},
        {"qrv_end_side", "board_rundvik38mm", 7000, "ES38-070"},
        {"qrv_floor_panel", "board_rundvik", 10200, "FL22-102"},
        {"qrv_fitting_panel", "board_interiornew19mm", 6000, "FP19-070"},
        {"qrv_extended_roof", "board_dalent18mm", 7000, "RFD18-070"},
        {"qrv_interior_roof", "board_rundvik", 4000, "RF22-050"},
        {"qrv_end_side", "board_ostrel", 4000, "ESXX-050"},
        {"qrv_end_side", "", 4000, "ESXX-050"},
    };
    for (const panel_case& c : cases) {
        end_side_stand_in panel({220, 24000, c.depth}, c.type_id);
        panel.set_board_info(find_board_info(c.board));
        EXPECT_EQ(panel.get_article_code(), c.code) << c.type_id << " " << c.board << " " << c.depth;
        if (std::string(c.code).find("XX") == std::string::npos) {
            EXPECT_TRUE(has_price(c.code)) << c.code;
        }
    }
}

TEST_F(catalogue, loose_boards_of_the_seed_are_coded_by_their_catalogue_entry)
{
    provide_data();
    start();
    zel::eo_board_object board(nullptr);
    board.set_base_id("EOO_TYPE_LOOSE_BOARD");
    board.get_board_info_property()->set_board(find_board_info("board_rundvik38mm"));
    board.get_depth_property()->set_value(5000);
    EXPECT_EQ(board.get_article_code(), "LB38-050");
    EXPECT_TRUE(has_price("LB38-050"));

    board.set_base_id("EOO_TYPE_END_SIDE");
    board.get_board_info_property()->set_board(find_board_info("board_interiornew19mm"));
    board.get_depth_property()->set_value(6500);
    EXPECT_EQ(board.get_article_code(), "ES19-070");
}

// A loose shelf is coded by its line and depth; each line offered to loose
// shelves has a price at every depth class its shelves reach.
TEST_F(catalogue, loose_shelves_of_the_seed_are_coded_by_their_line)
{
    provide_data();
    start();
    const kalder22_info kalder_22;
    const kalder38_info kalder_38;
    struct shelf_case
    {
        const interior_info* line;
        int depth;
        const char* code;
    };
    const shelf_case cases[] = {
        {&kalder_22, 5030, "LSK22-050"},
        {&kalder_22, 6000, "LSK22-070"},
        {&kalder_38, 2300, "LSK38-050"},
        {&kalder_38, 6000, "LSK38-070"},
        {nullptr, 5000, "LSXX-050"},
    };
    for (const shelf_case& c : cases) {
        zel::eo_interior_object shelf(nullptr);
        shelf.set_base_id("EOO_TYPE_STD_SHELF");
        shelf.get_interior_info_property()->set_interior_info(c.line);
        shelf.get_depth_property()->set_value(c.depth);
        EXPECT_EQ(shelf.get_article_code(), c.code) << c.depth;
        if (c.line) {
            EXPECT_TRUE(has_price(c.code)) << c.code;
        }
    }
}

// A shelf of the carcass parts with a type and a width, outside any module.
std::unique_ptr<zel::shelf> seed_shelf(int type, int width)
{
    auto made = std::make_unique<zel::shelf>(nullptr);
    made->set_shelf_type(type);
    made->set_size({width, 190, 4000});
    return made;
}

TEST_F(catalogue, the_shelf_rules_of_the_seed_compose_the_shelf_codes)
{
    provide_data();
    start();
    struct shelf_case
    {
        int type;
        int width;
        const char* code;
    } const cases[] = {
        {0, 6000, "SH-060"}, // a plain shelf 600 wide
        {2, 6000, "SH-XXX"}, // a bottom shelf 600 wide
        {0, 8000, "SH-080"}, // any shelf 800 wide
        {2, 8000, "SH-080"},
        {0, 7000, "SH-XXX"}, // any other width
    };
    for (const shelf_case& c : cases) {
        EXPECT_EQ(seed_shelf(c.type, c.width)->get_article_code(), c.code) << c.type << " " << c.width;
        EXPECT_TRUE(has_price(c.code)) << c.code;
    }
}

// A door of the seed's demo whose segment at any height is the one given.
class seed_door : public model_stubs::door_stub
{
public:
    seed_door() : door_stub(nullptr) {}
    zel::doors::segment* get_segment_at(int, int) const override { return panel; }
    zel::doors::segment* panel = nullptr;
};

class seed_segment : public model_stubs::segment_stub
{
public:
    seed_segment() : segment_stub(nullptr) {}
};

// Every door part the plug-in files in its registry has its code and price,
// and its default colour lies in the group that checks it.
TEST_F(catalogue, the_drawer_boxes_wire_and_file_drawers_of_the_seed_are_coded_and_priced)
{
    provide_data();
    start();
    const struct
    {
        const char* type_id;
        const char* code;
        const char* name;
    } cases[] = {
        {"qrv_drawer_box", "DBX-", "Drawer box (aluminium frame)"},
        {"qrv_drawer_box_variable", "DBV-", "Drawer box"},
        {"qrv_drawer_box_blende", "DBB-", "Drawer box blende"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<zel::object> part(zel::create_object(c.type_id));
        ASSERT_NE(part, nullptr) << c.type_id;
        EXPECT_EQ(part->get_article_code(), c.code) << c.type_id;
        EXPECT_TRUE(has_price(c.code)) << c.code;
        EXPECT_EQ(part->get_display_name(), c.name) << c.type_id;
    }
    for (const auto& [type_id, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_wire_drawer", "WD-"},
             {"qrv_file_drawer", "FD-"},
             {"qrv_a4_file_drawer", "FDA4-"},
             {"qrv_file_drawer_shelf", "FDS-"}}) {
        std::unique_ptr<zel::object> part(zel::create_object(type_id));
        ASSERT_NE(part, nullptr) << type_id;
        EXPECT_EQ(part->get_article_code(), code) << type_id;
        EXPECT_TRUE(has_price(code)) << code;
        EXPECT_EQ(part->get_error_state(), 0) << type_id << ": its default colour is one it takes";
    }
}

// The rounded corner element by its module's width, its rounded shelf with
// or without a light, and its blende; each code has a price and each class
// its translated order text.
TEST_F(catalogue, the_rounded_corner_element_of_the_seed_is_coded_priced_and_named)
{
    provide_data();
    start();
    for (const auto& [width, code] : std::vector<std::pair<int, const char*>>{{7000, "QE-50"}, {4000, "QE-30"}}) {
        std::unique_ptr<zel::object> made(zel::create_object("qrv_quarter_element"));
        auto* element = dynamic_cast<zel::quarter_element*>(made.get());
        ASSERT_NE(element, nullptr);
        element->set_size({width, 23490, 5500});
        EXPECT_EQ(element->get_article_code(), code) << width;
        EXPECT_TRUE(has_price(code)) << code;
        EXPECT_EQ(element->get_display_name(), "Rounded corner element 22mm, right");
    }
    std::unique_ptr<zel::object> shelf(zel::create_object("qrv_quarter_rounded_shelf"));
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->get_article_code(), "QRS-P");
    ASSERT_TRUE(shelf->add_object(zel::create_object("qrv_shelf_light")));
    EXPECT_EQ(shelf->get_article_code(), "QRS-L");
    EXPECT_NE(shelf->get_display_name().find("Rounded corner shelf"), std::string::npos) << shelf->get_display_name();
    std::unique_ptr<zel::object> blende(zel::create_object("qrv_quarter_element_blende"));
    ASSERT_NE(blende, nullptr);
    EXPECT_EQ(blende->get_article_code(), "QEB-STD");
    EXPECT_EQ(blende->get_display_name(), "Blende");
    for (const char* code : {"QRS-P", "QRS-L", "QEB-STD"}) {
        EXPECT_TRUE(has_price(code)) << code;
    }
}

// The interior runs the Vardun frames place are coded and priced, the 38 mm
// run of every board variant (its 38 mm sides with 22 mm shelves are a
// Rundvik run).
TEST_F(catalogue, the_interior_runs_of_the_vardun_frames_are_coded_and_priced)
{
    provide_data();
    start();
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_rundvik_interior", "VI22-RUN"}, {"qrv_rundvik38_interior", "VI38-RUN"}}) {
        std::unique_ptr<zel::object> run(zel::create_object(type));
        ASSERT_NE(run, nullptr) << type;
        EXPECT_EQ(run->get_article_code(), code) << type;
        EXPECT_TRUE(has_price(code)) << code;
    }
}

// The Brekko products are coded and priced: the run, its side, the vertical
// blendes, the blendes' LED set and the horizontal blende by its position; the blendes name their
// board and kind in the translated order text.
TEST_F(catalogue, the_brekko_products_of_the_seed_are_coded_priced_and_named)
{
    provide_data();
    start();
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_brekko_interior", "BR-RUN"},
             {"qrv_brekko_module_side", "BR-SIDE"},
             {"qrv_brekko_vertical_blende", "BR-VB"},
             {"qrv_brekko_vertical_double_blende", "BR-VDB"},
             {"qrv_brekko_blende_led_set", "BR-LED"}}) {
        std::unique_ptr<zel::object> made(zel::create_object(type));
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->get_article_code(), code) << type;
        EXPECT_TRUE(has_price(code)) << code;
    }
    std::unique_ptr<zel::object> made(zel::create_object("qrv_brekko_horizontal_blende"));
    auto* blende = dynamic_cast<zel::sized_object*>(made.get());
    ASSERT_NE(blende, nullptr);
    blende->set_size({8000, 1500, 220});
    for (const auto& [y, code] : std::vector<std::pair<int, const char*>>{{0, "BR-HB-B"}, {1501, "BR-HB-T"}}) {
        blende->set_position({0, y, 0});
        EXPECT_EQ(blende->get_article_code(), code) << y;
        EXPECT_TRUE(has_price(code)) << code;
    }
    EXPECT_EQ(blende->get_display_name(), "22mm horizontal blende");
}

// The Torva run's products are coded and priced: the run, the side profile,
// the bracket, the closing profile, the wall panel by its kind and the
// shelf; their order texts come translated.
TEST_F(catalogue, the_torva_products_of_the_seed_are_coded_priced_and_named)
{
    provide_data();
    start();
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_torva_interior", "TV-RUN"},
             {"qrv_torva_side_profile", "TV-PROF"},
             {"qrv_torva_mounting_bracket", "TV-BRK"},
             {"qrv_torva_closing_profile", "TV-CLP"},
             {"qrv_torva_panel", "TV-PNL-A"}}) {
        std::unique_ptr<zel::object> made(zel::create_object(type));
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->get_article_code(), code) << type;
        EXPECT_TRUE(has_price(code)) << code;
    }
    std::unique_ptr<zel::object> panel(zel::create_object("qrv_torva_panel"));
    ASSERT_NE(panel, nullptr);
    panel->set_flag("FLAG_TORVA_START_PANEL");
    EXPECT_EQ(panel->get_article_code(), "TV-PNL-S");
    EXPECT_TRUE(has_price("TV-PNL-S"));
    EXPECT_EQ(panel->get_display_name(), "start element");
    std::unique_ptr<zel::object> bracket(zel::create_object("qrv_torva_mounting_bracket"));
    auto* b = dynamic_cast<zel::torva_mounting_bracket*>(bracket.get());
    ASSERT_NE(b, nullptr);
    b->set_shelf_left(true);
    EXPECT_EQ(b->get_display_name().rfind("mounting bracket (one-sided, left)", 0), 0u) << b->get_display_name();
    std::unique_ptr<zel::object> shelf(zel::create_object("qrv_torva_shelf"));
    auto* s = dynamic_cast<zel::sized_object*>(shelf.get());
    ASSERT_NE(s, nullptr);
    s->set_size({7000, 220, 5600});
    EXPECT_EQ(s->get_article_code(), "TV-SH");
    EXPECT_TRUE(has_price("TV-SH"));
    EXPECT_EQ(s->get_display_name(), "22mm shelf");
}

// The Torva plateaus of the seed: the plateau and the corner plateau are
// coded, priced and named in the catalogue's language (the corner plateau
// with both legs: 500 mm deep on the left, 900 mm wide on the right), and
// the plateau's extra feet have a priced code.
TEST_F(catalogue, the_torva_plateaus_of_the_seed_are_coded_priced_and_named)
{
    provide_data();
    start();
    const struct
    {
        const char *type, *code, *name;
    } cases[] = {{"qrv_torva_plateau", "TV-PLT", "Plateau"},
                 {"qrv_torva_corner_plateau", "TV-CPL", "Corner plateau (L: 500mm, R: 900mm)"}};
    for (const auto& c : cases) {
        std::unique_ptr<zel::object> made(zel::create_object(c.type));
        auto* s = dynamic_cast<zel::sized_object*>(made.get());
        ASSERT_NE(s, nullptr) << c.type;
        s->set_size({9000, 420, 5000});
        EXPECT_EQ(s->get_article_code(), c.code) << c.type;
        EXPECT_TRUE(has_price(c.code)) << c.code;
        EXPECT_EQ(s->get_display_name(), c.name) << c.type;
    }
    const std::string feet = get_collection_constant("ART_TORVA_PLATEAU_EXTRA_FEET");
    EXPECT_FALSE(feet.empty());
    EXPECT_TRUE(has_price(feet)) << feet;
}

// The Pellam bedside unit of the seed: the unit, its drawers by their front
// height, its base and glass top panel are coded and priced, and the unit is
// ordered in the colour of its dearest drawer (the H1.5 drawer, 62 against
// 48), whichever stands first.
TEST_F(catalogue, the_pellam_bedside_products_of_the_seed_are_coded_priced_and_ranked)
{
    provide_data();
    start();
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_pellam_interior", "PB-UNIT"},
             {"qrv_base_pellam", "PB-BASE"},
             {"qrv_pellam_glass_top_panel", "PB-GLASS"}}) {
        std::unique_ptr<zel::object> made(zel::create_object(type));
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->get_article_code(), code) << type;
        EXPECT_TRUE(has_price(code)) << code;
    }
    const refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    const refcount_ptr<zel::object_color> black = zel::find_color("COL_A001_ZWART");
    ASSERT_TRUE(white && black);
    for (const bool dear_first : {true, false}) {
        zel::pellam_interior unit(nullptr);
        EXPECT_FALSE(unit.get_article_color()) << "no drawer";
        auto* module = new zel::pellam_module(nullptr);
        unit.insert_module(module, 0);
        module->set_size({4620, 6000, 4740});
        std::vector<zel::pellam_drawer*> drawers;
        for (const int front : dear_first ? std::vector<int>{2840, 1880} : std::vector<int>{1880, 2840}) {
            auto* d = new zel::pellam_drawer(nullptr);
            module->add_child_object(d);
            d->set_front_height(front);
            d->set_color(front == 2840 ? black : white);
            drawers.push_back(d);
        }
        EXPECT_EQ(drawers[dear_first ? 0 : 1]->get_article_code(), "PB-DRW-15");
        EXPECT_EQ(drawers[dear_first ? 1 : 0]->get_article_code(), "PB-DRW-1");
        EXPECT_TRUE(has_price("PB-DRW-15"));
        EXPECT_TRUE(has_price("PB-DRW-1"));
        EXPECT_EQ(unit.get_article_color(), black) << (dear_first ? "dear first" : "dear last");
    }
}

// The parts only the Vardun 19 mm frames place are coded and priced: the two
// runs, the separations (the old frame's is the generic one), the drawers, the
// Pravik drawer sub-module and the basic rod.
TEST_F(catalogue, the_products_of_the_vardun_19mm_frames_are_coded_and_priced)
{
    provide_data();
    start();
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_interior_new_19mm", "VP19-RUN"},
             {"qrv_interior_19mm", "VI19-RUN"},
             {"qrv_separation", "SEP-STD"},
             {"qrv_interior_new_19mm_separation", "SEP19-"},
             {"qrv_interior_19mm_variable_size_drawer", "VD19-"},
             {"qrv_interior_new_19mm_variable_size_drawer", "VDP19-"},
             {"qrv_drawer_sub_module_v2_19mm", "DSM19-"},
             {"qrv_rod_basic", "FT-ROD"}}) {
        std::unique_ptr<zel::object> part(zel::create_object(type));
        ASSERT_NE(part, nullptr) << type;
        EXPECT_EQ(part->get_article_code(), code) << type;
        EXPECT_TRUE(has_price(code)) << code;
    }
}

// Every Kalder part is coded and priced; the upright by its connection.
TEST_F(catalogue, the_kalder_products_of_the_seed_are_coded_and_priced)
{
    provide_data();
    start();
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"qrv_kalder_backwall_connector", "KA-BWC"},
             {"qrv_kalder_shelf", "KA-SH"},
             {"qrv_kalder_top_shelf", "KA-TOP"},
             {"qrv_kalder_bottom_plate", "KA-BP"},
             {"qrv_kalder_corner_sub_bottom_plate_short", "KA-CBP-S"},
             {"qrv_kalder_corner_sub_bottom_plate_long", "KA-CBP-L"},
             {"qrv_kalder_glass_shelf", "KA-GS"},
             {"qrv_kalder_glass_shelf_colored", "KA-GSC"},
             {"qrv_kalder_glass_shelf_colored_dblside", "KA-GSD"},
             {"qrv_kalder_rod", "KA-ROD"},
             {"qrv_kalder_shelf_rod", "KA-SROD"},
             {"qrv_kalder_variable_size_drawerblock", "KA-DB"},
             {"qrv_kalder_drawer_box", "KA-DBX"},
             {"qrv_kalder_vertical_sidepanel", "KA-VSP"},
             {"qrv_kalder_wire_basket", "KA-WB"},
             {"qrv_kalder_pants_rack", "KA-PR"},
             {"qrv_kalder_trolley", "KA-TR"},
             {"qrv_kalder_lift", "KA-LIFT"},
             {"qrv_kalder_shoerack_variable", "KA-SR"},
             {"qrv_kalder_support_foot", "KA-FOOT"},
             {"qrv_kalder_module_side", "KS-FC"}}) {
        std::unique_ptr<zel::object> part(zel::create_object(type));
        ASSERT_NE(part, nullptr) << type;
        EXPECT_EQ(part->get_article_code(), code) << type;
        EXPECT_TRUE(has_price(code)) << code;
    }
    std::unique_ptr<zel::object> made(zel::create_object("qrv_kalder_module_side"));
    auto* upright = dynamic_cast<zel::Kalder_module_side*>(made.get());
    ASSERT_NE(upright, nullptr);
    upright->set_connect_type(2);
    EXPECT_EQ(upright->get_article_code(), "KS-FW");
    EXPECT_TRUE(has_price("KS-FW"));
}

TEST_F(catalogue, the_door_hardware_of_the_seed_is_coded_and_priced)
{
    provide_data();
    start();
    const struct
    {
        const char* type_id;
        const char* code;
        const char* name;
    } cases[] = {
        {"qrv_fixed_grip", "DG-FIXED", "Fixed grip"},
        {"qrv_lever_grip", "DG-LEVER", "Lever grip"},
        {"qrv_swivel_lock", "DL-SWIVEL", "Swivel lock"},
        {"qrv_floor_lock", "DL-FLOOR", "Floor lock"},
        {"qrv_bumper", "DB-STD", "Bumper"},
        {"qrv_brush_seal_hor", "DS-HOR", "Bottom brush seal"},
        {"qrv_brush_seal_ver", "DS-VER", "Side brush seal"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<zel::object> part(zel::create_object(c.type_id));
        ASSERT_NE(part, nullptr) << c.type_id;
        EXPECT_EQ(part->get_article_code(), c.code) << c.type_id;
        EXPECT_TRUE(has_price(c.code)) << c.code;
        EXPECT_EQ(part->get_display_name(), c.name) << c.type_id;
        EXPECT_EQ(part->get_error_state(), 0) << c.type_id << ": its default colour is one it takes";
    }

    // The Lumo and Ostrel lock by the segment under it and its cylinders.
    seed_door door;
    auto* panel = new seed_segment;
    door.add_child_object(panel);
    auto* lock =
        static_cast<zel::doors::lumo_ostrel_swivel_lock*>(zel::create_object("qrv_lumo_ostrel_swivel_lock"));
    ASSERT_NE(lock, nullptr);
    door.add_child_object(lock);
    lock->set_left(true);
    EXPECT_EQ(lock->get_article_code(), "LOL-XX") << "no segment under it";
    door.panel = panel;
    panel->set_color(zel::find_color("COL_A003_WIT"));
    EXPECT_EQ(lock->get_article_code(), "LOL-P1");
    lock->set_right(true);
    EXPECT_EQ(lock->get_article_code(), "LOL-P2");
    EXPECT_EQ(lock->get_display_name(), "Sliding-door lock: left + right");
    panel->set_color(zel::find_color("COL_STD_GLASS"));
    EXPECT_EQ(lock->get_article_code(), "LOL-G2");
    for (const char* code : {"LOL-G1", "LOL-G2", "LOL-P1", "LOL-P2"}) {
        EXPECT_TRUE(has_price(code)) << code;
    }
}

// A standard wall panel showing a side panel and one without are coded and
// priced apart, by their grain too, and named in the order texts.
TEST_F(catalogue, the_wall_panels_of_the_seed_are_coded_priced_and_named_by_their_side_panels)
{
    provide_data();
    start();
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    const auto add = [&space](int x, bool sides) {
        auto* panel = dynamic_cast<zel::wall_panel_std*>(zel::create_object("qrv_wall_panel_std"));
        EXPECT_NE(panel, nullptr);
        space.add_object(panel);
        panel->set_precise_placing(true);
        panel->set_position({x, 0, 0});
        panel->set_size({8000, 20000, 440});
        panel->set_sides(sides);
        return panel;
    };
    zel::wall_panel_std* with_sides = add(5000, true);
    zel::wall_panel_std* plain = add(20000, false);
    EXPECT_EQ(with_sides->get_article_code(), "WP-SV");
    EXPECT_EQ(plain->get_article_code(), "WP-PV");
    plain->set_size({26000, 12000, 440});
    plain->set_rotated(true);
    EXPECT_EQ(plain->get_article_code(), "WP-PH");
    for (const char* code : {"WP-SV", "WP-SH", "WP-PV", "WP-PH"}) {
        EXPECT_TRUE(has_price(code)) << code;
    }
    EXPECT_EQ(with_sides->get_display_name(), "Wall panel with side panels");
    EXPECT_EQ(plain->get_display_name(), "Wall panel");
    EXPECT_EQ(plain->get_extra_text(), "grain: horizontal");

    auto* addon = dynamic_cast<zel::wall_addon_panel*>(zel::create_object("qrv_wall_addon_panel"));
    ASSERT_NE(addon, nullptr);
    space.add_object(addon);
    EXPECT_EQ(addon->get_article_code(), "WA-V");
    addon->set_size({20000, 7000, 120});
    addon->set_rotated(true);
    EXPECT_EQ(addon->get_article_code(), "WA-H");
    for (const char* code : {"WA-V", "WA-H"}) {
        EXPECT_TRUE(has_price(code)) << code;
    }
    EXPECT_EQ(addon->get_display_name(), "Add-on wall panel");

    std::unique_ptr<zel::object> made(zel::create_object("qrv_wall_shelf"));
    auto* shelf = dynamic_cast<zel::wall_shelf*>(made.get());
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->get_article_code(), "WS-I");
    shelf->set_side(1, true);
    EXPECT_EQ(shelf->get_article_code(), "WS-L");
    shelf->set_side(0, true);
    EXPECT_EQ(shelf->get_article_code(), "WS-U");
    for (const char* code : {"WS-I", "WS-L", "WS-U"}) {
        EXPECT_TRUE(has_price(code)) << code;
    }
    EXPECT_EQ(shelf->get_display_name(), "Wall shelf, side left & right");

    const struct
    {
        const char* type_id;
        int variant;
        const char* code;
        const char* name;
    } small[] = {
        {"qrv_wall_spot", 0, "WSP-STD", "Wall spot"},
        {"qrv_wall_plateau", 0, "WPL-STD", "Plateau"},
        {"qrv_wall_audioset", 1, "WAS-D", "Wall Audio set (Docking Station)"},
        {"qrv_wall_audioset", 2, "WAS-B", "Wall Audio set (Bluetooth)"},
        {"qrv_wall_drawer", 0, "WD-STD", "Floating drawer"},
    };
    for (const auto& c : small) {
        std::unique_ptr<zel::object> o(zel::create_object(c.type_id));
        ASSERT_NE(o, nullptr) << c.type_id;
        if (auto* set = dynamic_cast<zel::wall_audioset*>(o.get())) {
            set->set_variant(c.variant);
        }
        EXPECT_EQ(o->get_article_code(), c.code) << c.type_id;
        EXPECT_TRUE(has_price(c.code)) << c.code;
        EXPECT_EQ(o->get_display_name(), c.name);
    }
}

// Every bed line is coded by its mattress width and priced; its name and its
// order text come translated.
TEST_F(catalogue, the_beds_of_the_seed_are_coded_priced_and_named)
{
    provide_data();
    start();
    struct bed_case
    {
        const char* type;
        int width;
        const char* code;
        const char* name;
    };
    // Widths 9760 to 20760 are mattresses of 90 to 200 cm: up to 100 "-S", up to 140 "-M", wider "-L".
    const bed_case cases[] = {
        {"qrv_tovan_bed", 10760, "TV-BED-S", "Tovan bed 100 x 200 (H2)"},
        {"qrv_tovan_bed", 10761, "TV-BED-M", "Tovan bed 100 x 200 (H2)"},
        {"qrv_kestrin_bed", 14760, "KS-BED-M", "Kestrin bed 140 x 200 (H2)"},
        {"qrv_ulmora_bed", 14761, "UL-BED-L", "Ulmora bed 140 x 200"},
        {"qrv_fenn_bed", 9760, "FN-BED-S", "Fenn bed 90 x 200"},
        {"qrv_fenn_bed", 20760, "FN-BED-L", "Fenn bed 200 x 200"},
        {"qrv_mirel_bed", 10760, "MR-BED", "Mirel bed 100 x 200 (H2)"},
    };
    for (const bed_case& c : cases) {
        std::unique_ptr<zel::object> made(zel::create_object(c.type));
        auto* bed = dynamic_cast<zel::stepped_bed*>(made.get());
        ASSERT_NE(bed, nullptr) << c.type;
        bed->set_size({c.width, std::string(c.type) == "qrv_ulmora_bed" ? 4300 : 4190, 20760});
        EXPECT_EQ(bed->get_article_code(), c.code) << c.type << " " << c.width;
        EXPECT_TRUE(has_price(c.code)) << c.code;
        EXPECT_EQ(bed->get_display_name(), c.name);
        ASSERT_TRUE(bed->get_color()) << c.type;
        EXPECT_EQ(bed->get_color()->get_id(), "COL_A003_WIT") << c.type;
    }
    zel::tovan_bed tovan(&catalogue_translations);
    tovan.set_size({18760, 5150, 20760});
    tovan.set_headboard_height(9000);
    EXPECT_EQ(tovan.get_display_name(), "Tovan bed 180 x 200 (H2,5)");
    EXPECT_EQ(tovan.get_extra_text(), "Headboard height: 900");
    zel::fenn_bed fenn(&catalogue_translations);
    fenn.set_leg_type(1);
    EXPECT_EQ(fenn.get_extra_text(), "Legs: Round legs");
}

} // namespace catalogue_seed_rules_test
} // namespace qrvtest
