// Fitting and floor panels in a room of 4000 x 3000 mm, 2500 mm high: a new
// panel's board, colour, bands and article code, one without a board, the
// heights a fitting panel takes, its two error states, the floor panel's
// bands, pieces and placing refusal, and the design keys of both.
#include "../grouped_colour.h"
#include "../room_walls.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>

namespace tests_catalogue_interiors_board_panels_test {

using test_colours::grouped_colour;

using zel::edge_band;
using zel::fitting_panel;
using zel::floor_panel;

class BoardPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        white = grouped_colour("COL_A003_WIT",
                               {"BOARD_RUNDVIK_ALLOWED", "BOARD_RUNDVIK_3050", "RUNDVIK38_INTERIOR_ALL"});
        foreign = grouped_colour("COL_FOREIGN");
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        space.reset();
        zel::clear_color_repositories();
    }

    // Writes the object and reads it back into a new one of the same class
    // through the design's keys (version of the reading program given).
    template <class Panel> std::unique_ptr<Panel> round_trip(const Panel& panel, const char* application = "2.0.0.0")
    {
        xml::tag element("object");
        panel.do_write_to_xml(element);
        auto copy = std::make_unique<Panel>(nullptr);
        copy->do_read_from_xml(element, zel::version(application), zel::version("1.0.0.0"));
        return copy;
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    refcount_ptr<zel::object_color> white, foreign;
};

TEST_F(BoardPanels, ANewFittingPanelIsASidePanelOfTheRundvikBoard)
{
    fitting_panel panel(nullptr);
    EXPECT_EQ(panel.get_board_info(), find_board_info("board_rundvik"));
    EXPECT_EQ(panel.get_variant(), 1);
    EXPECT_EQ(panel.get_slope_ratio(), 0);
    EXPECT_EQ(panel.class_id(), "qrv_fitting_panel");
    EXPECT_EQ(panel.get_id().rfind("fitting_panel", 0), 0u) << panel.get_id();
    EXPECT_EQ(panel.get_layer_index(), get_layer(layer_panelling));
    ASSERT_TRUE(panel.get_color());
    EXPECT_EQ(panel.get_color()->get_id(), "COL_A003_WIT");
    EXPECT_EQ(panel.get_size().z, find_board_info("board_rundvik")->get_thickness());
    EXPECT_EQ(panel.get_qtx_article_code(), "I008");
    panel.store_board_info(find_board_info("board_interiornew19mm"));
    EXPECT_EQ(panel.get_qtx_article_code(), "I908") << "the board's code for fitting panels";
    EXPECT_TRUE(panel.is_toplevel_objecttype());
}

TEST_F(BoardPanels, APanelWithoutABoardOrdersI008AndRefusesEveryColour)
{
    fitting_panel fitting(nullptr);
    floor_panel floor(nullptr);
    for (zel::quorvane_object* o : {static_cast<zel::quorvane_object*>(&fitting), static_cast<zel::quorvane_object*>(&floor)}) {
        SCOPED_TRACE(o->class_id());
        auto* holder = dynamic_cast<has_board_info*>(o);
        holder->store_board_info(nullptr);
        EXPECT_EQ(o->get_qtx_article_code(), "I008");
        refcount_ptr<zel::object_color> c = white;
        EXPECT_FALSE(o->adapt_color(c));
        const vector3<int> size(1234, 5678, 910);
        o->set_size(size);
        EXPECT_EQ(o->get_size(), size) << "the size is the panel's own";
        EXPECT_EQ(holder->get_pieces(), std::vector<vector3<int>>{size});
    }
    // With the board, only its colours.
    refcount_ptr<zel::object_color> c = foreign;
    floor.store_board_info(find_board_info("board_rundvik"));
    EXPECT_FALSE(floor.adapt_color(c));
    c = white;
    EXPECT_TRUE(floor.adapt_color(c));
}

TEST_F(BoardPanels, AFittingPanelReachesTheCeilingAndIsFlaggedAboveItOrOutsideTheRoom)
{
    auto* panel = new fitting_panel(nullptr);
    space->add_object(panel);
    panel->set_position(vector3<int>(10000, 0, 200));
    vector3<int> size(4000, 0, 999);
    EXPECT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
    EXPECT_EQ(size, vector3<int>(4000, 25000, 220)) << "asked without a height: up to the ceiling, the board's thickness";

    panel->place(vector3<int>(10000, 0, 200), vector3<int>(4000, 25000, 220));
    panel->calc_env_dependencies();
    EXPECT_EQ(panel->get_error_state(), 0);

    panel->set_position(vector3<int>(10000, 1000, 200));
    panel->calc_env_dependencies();
    EXPECT_EQ(panel->get_error_state(), 1);
    EXPECT_EQ(panel->get_error_msg_id(), "ERR_OBJECT_TOO_HIGH");

    panel->set_position(vector3<int>(-20000, 0, 200));
    panel->calc_env_dependencies();
    EXPECT_EQ(panel->get_error_state(), 2) << "outside the room replaces the first error";
    EXPECT_EQ(panel->get_error_msg_id(), "ERR_NOT_IN_ROOM");

    // A negative size is placed as the same box with a positive one.
    panel->place(vector3<int>(20000, 0, 200), vector3<int>(-4000, 20000, 220));
    EXPECT_EQ(panel->get_position().x, 16000);
    EXPECT_EQ(panel->get_size().x, 4000);
    EXPECT_FALSE(panel->precise_placing());
}

TEST_F(BoardPanels, FittingPanelKeysRoundTripAndMissingOnesTakeTheirDefaults)
{
    fitting_panel panel(nullptr);
    panel.set_board_info(find_board_info("board_rundvik38mm"));
    panel.set_variant(2);
    panel.set_slope(0.25);
    auto copy = round_trip(panel);
    EXPECT_EQ(copy->get_board_info(), find_board_info("board_rundvik38mm"));
    EXPECT_EQ(copy->get_variant(), 2);
    EXPECT_EQ(copy->get_slope_ratio(), 0.25);

    xml::tag bare("object");
    fitting_panel read(nullptr);
    read.set_slope(3);
    read.do_read_from_xml(bare, zel::version("2.0.0.0"), zel::version("1.0.0.0"));
    EXPECT_EQ(read.get_slope_ratio(), 0) << "no slope_ratio reads 0";
    EXPECT_EQ(read.get_board_info(), find_board_info("board_rundvik")) << "no board key keeps the current board";

    xml::tag unknown("object");
    auto* key = new xml::tag("board_info_id");
    key->set_value("board_plywood");
    unknown.add_subtag(key);
    read.do_read_from_xml(unknown, zel::version("2.0.0.0"), zel::version("1.0.0.0"));
    EXPECT_EQ(read.get_board_info(), nullptr);

    std::unique_ptr<zel::object> clone(panel.clone());
    auto* cloned = dynamic_cast<fitting_panel*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->get_variant(), 2);
    EXPECT_EQ(cloned->get_board_info(), panel.get_board_info());
}

TEST_F(BoardPanels, ANewFloorPanelHasABandedFrontAndAnswersNoOtherFace)
{
    floor_panel panel(nullptr);
    EXPECT_EQ(panel.class_id(), "qrv_floor_panel");
    EXPECT_EQ(panel.get_id().rfind("floor_panel", 0), 0u);
    EXPECT_EQ(panel.get_board_info(), find_board_info("board_rundvik"));
    EXPECT_EQ(panel.get_size().y, find_board_info("board_rundvik")->get_thickness());
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_front), edge_band::type_pvc);
    for (int face : {edge_band::side_back, edge_band::side_left, edge_band::side_right}) {
        EXPECT_EQ(panel.get_edge_band_type(face), edge_band::type_none) << face;
    }
    EXPECT_EQ(panel.get_edge_band_type(200), -1);
    EXPECT_FALSE(panel.set_edge_band_type(200, edge_band::type_pvc));
    EXPECT_EQ(panel.get_edge_band(200).get_type(), edge_band().get_type());
    EXPECT_TRUE(panel.set_edge_band_type(edge_band::side_back, edge_band::type_pvc));
    EXPECT_FALSE(panel.set_edge_band_type(edge_band::side_back, edge_band::type_pvc)) << "no change the second time";
    EXPECT_FALSE(panel.set_edge_band_type(edge_band::side_left, edge_band::type_alu)) << "not an allowed type";
    EXPECT_EQ(panel.get_qtx_article_code(), "I008");
}

TEST_F(BoardPanels, FloorPanelPiecesHandOutTheLeftOverMillimetres)
{
    floor_panel panel(nullptr);
    const board_info* board = find_board_info("board_rundvik");
    // Wider than a raw board is long: two pieces across the width, 5 left over.
    const int width = (board->get_max_length(white) / 2 / 10 + 1) * 20 + 5;
    panel.set_size(vector3<int>(width, 220, 5000));
    const std::vector<vector3<int>> pieces = panel.get_pieces();
    ASSERT_EQ(pieces.size(), 2u);
    const int trim = board->get_allowance(white);
    const int even = width / 2 / 10 * 10;
    EXPECT_EQ(pieces[0], vector3<int>(220, trim + even + 10, trim + 5000)) << "the first piece takes the remainder";
    EXPECT_EQ(pieces[1], vector3<int>(220, trim + even, trim + 5000));
}

TEST_F(BoardPanels, AFloorPanelIsPlacedOnTheFloorOnlyWithinTheRoom)
{
    auto* panel = new floor_panel(nullptr);
    space->add_object(panel);
    panel->set_size(vector3<int>(5000, 220, 4000));
    vector3<int> inside(10004, 3000, 10006);
    EXPECT_TRUE(panel->adapt_placing_position(panel, inside, nullptr));
    EXPECT_EQ(inside, vector3<int>(10000, 0, 10010)) << "on the floor, in whole millimetres";
    vector3<int> across(38000, 0, 10000);
    EXPECT_TRUE(panel->adapt_placing_position(panel, across, nullptr));
    EXPECT_LE(across.x + 5000, 40000) << "kept in front of the wall it crossed";
    vector3<int> outside(-20000, 0, -20000);
    EXPECT_FALSE(panel->adapt_placing_position(panel, outside, nullptr)) << "no corner in the room";

    // 30 mm in front of the wall W1: against it, turned like it.
    const zel::wall* w1 = space->get_wall("W1");
    ASSERT_NE(w1, nullptr);
    const vector3<int> near_wall = vector3<int>(w1->local_to_world(vector3<double>(10000, 0, 300)));
    vector3<int> snapped = near_wall;
    EXPECT_TRUE(panel->adapt_placing_position(panel, snapped, nullptr));
    EXPECT_EQ(std::lround(panel->get_rotation()), std::lround(w1->get_rotation()));
    const vector3<double> on_wall = w1->world_to_local(vector3<double>(snapped));
    EXPECT_NEAR(on_wall.z, 0, 1);
    EXPECT_NEAR(on_wall.x, 10000, 1);

    // Placed precisely, the panel keeps its place.
    panel->set_precise_placing(true);
    vector3<int> precise = vector3<int>(w1->local_to_world(vector3<double>(12000, 0, 300)));
    const vector3<int> wished = precise;
    EXPECT_TRUE(panel->adapt_placing_position(panel, precise, nullptr));
    EXPECT_EQ(precise, wished);
}

// A panel read from a design shows the colour the file names, never the
// brush of a new panel (the colour is read without the colour hook).
TEST_F(BoardPanels, APanelReadFromADesignShowsTheColourOfTheFile)
{
    const graphics::color peach(244, 220, 186);
    floor_panel floor(nullptr);
    ASSERT_TRUE(floor.set_color(white));
    fitting_panel top(nullptr);
    top.set_variant(2);
    ASSERT_TRUE(top.set_color(white));
    auto read_floor = round_trip(floor);
    auto read_top = round_trip(top);
    for (const zel::object* read : {static_cast<const zel::object*>(read_floor.get()),
                                    static_cast<const zel::object*>(read_top.get())}) {
        SCOPED_TRACE(read->class_id());
        ASSERT_EQ(read->get_color(), white);
    }
    EXPECT_EQ(read_floor->get_shape().get_brush().get_color(), white->get_draw_color());
    EXPECT_NE(read_floor->get_shape().get_brush().get_color(), peach);
    EXPECT_EQ(read_top->get_shape().get_brush().get_color(), white->get_draw_color());
    EXPECT_EQ(read_top->get_variant(), 2);
}

TEST_F(BoardPanels, FloorPanelBandsAreReadOnlyFromNewerDesigns)
{
    floor_panel panel(nullptr);
    panel.set_edge_band_type(edge_band::side_back, edge_band::type_pvc);
    auto current = round_trip(panel, "1.4.1.0");
    EXPECT_EQ(current->get_edge_band_type(edge_band::side_back), edge_band::type_pvc);
    auto old = round_trip(panel, "1.4.0.9");
    EXPECT_EQ(old->get_edge_band_type(edge_band::side_back), edge_band::type_none) << "the constructor's types";

    panel.store_board_info(nullptr);
    xml::tag element("object");
    panel.do_write_to_xml(element);
    EXPECT_EQ(element.get_subtag("board_info_id"), nullptr);
    EXPECT_EQ(element.get_subtag("edge_band_300"), nullptr);
}

} // namespace tests_catalogue_interiors_board_panels_test
