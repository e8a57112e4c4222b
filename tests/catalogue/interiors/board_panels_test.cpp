// Fitting and floor panels in a room of 4000 x 3000 mm, 2500 mm high: a new
// panel's board, colour, bands and article code, one without a board, the
// heights a fitting panel takes, its two error states, the floor panel's
// bands, pieces and placing refusal, and the design keys of both.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../room_walls.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/rules/rule_parameters.h"
#include "modelbase/article/booltree.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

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

TEST_F(BoardPanels, AFittingPanelNearNoPartStaysAsItIsAndIsFlaggedAboveTheCeilingOrOutsideTheRoom)
{
    auto* panel = new fitting_panel(nullptr);
    space->add_object(panel);
    panel->set_position(vector3<int>(10000, 0, 200));
    vector3<int> size(4000, 0, 999);
    EXPECT_FALSE(panel->adapt_placing_size(panel, size, nullptr));
    EXPECT_EQ(size, vector3<int>(4000, 0, 999));
    EXPECT_EQ(panel->get_position(), vector3<int>(10000, 0, 200));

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

// The article rules' height and depth types of a panel are the sizes of the
// board piece the order line stands for (the order sets each piece in
// turn), not the panel's thickness: two pieces across a floor panel's width,
// the first taking the left-over millimetre.
TEST_F(BoardPanels, TheHeightAndDepthTypesAreThoseOfTheCurrentPiece)
{
    register_rule_parameters();
    floor_panel floor(nullptr);
    const board_info* board = floor.get_board_info();
    const int width = (board->get_max_length(white) / 2 / 10 + 1) * 20 + 5;
    floor.set_size(vector3<int>(width, 220, 5000));
    ASSERT_EQ(floor.get_pieces().size(), 2u);
    const int trim = board->get_allowance(white);
    const int even = width / 2 / 10 * 10;
    const auto height_is = [](const zel::evaluatable& o, int value) {
        refcount_ptr<zel::article::booltree_leaf> leaf(
            zel::article::get_booltree_factory().create("PT_HEIGHT_TYPE"));
        leaf->set_property("PT_HEIGHT_TYPE");
        leaf->set_compare_value(std::to_string(value));
        leaf->set_operator(zel::article::property_operator(0));
        return leaf->evaluate(o);
    };
    const struct
    {
        unsigned index;
        int height, depth;
    } cases[] = {
        {0, trim + even + 10, trim + 5000}, {1, trim + even, trim + 5000}, {5, trim + even, trim + 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        floor.set_piece_index(c.index);
        EXPECT_EQ(floor.get_height_type(), c.height);
        EXPECT_EQ(floor.get_depth_type(), c.depth);
        EXPECT_TRUE(height_is(floor, c.height)) << "the rule reads the piece";
        EXPECT_FALSE(height_is(floor, 220)) << "not the thickness";
    }
    EXPECT_EQ(floor.get_width_type(), width) << "the width type stays the panel's";

    fitting_panel fitting(nullptr);
    fitting.set_size(vector3<int>(8000, 24000, 220));
    EXPECT_EQ(fitting.get_height_type(), trim + 24000);
    EXPECT_EQ(fitting.get_depth_type(), trim + 8000);
    EXPECT_TRUE(height_is(fitting, trim + 24000));
    unregister_rule_parameters();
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

// Beside a walled interior 1000 mm in front of W1 (the attract distance is
// 50 mm): a panel brought near the left half of the interior goes to its
// left end, near the right half to its right end, on its back line and
// turned like it; beyond the attract distance it stays where it was brought.
TEST_F(BoardPanels, AFloorPanelSnapsBesideAnInteriorOnItsBackLine)
{
    auto* run = new catalogue_doubles::walled_interior_double;
    space->add_object(run);
    run->set_position(vector3<int>(10000, 0, 10000));
    run->set_size(vector3<int>(9430, 23000, 6000));
    ASSERT_EQ(run->get_size().x, 9430);
    auto* panel = new floor_panel(nullptr);
    space->add_object(panel);
    panel->set_size(vector3<int>(5000, 220, 4000));
    const struct
    {
        const char* name;
        vector3<int> brought;
        vector3<int> snapped;
        double rotation;
    } cases[] = {
        {"left half", {12000, 0, 10300}, {5000, 0, 10000}, 0},
        {"right half, 40 mm in front", {18000, 0, 16400}, {19430, 0, 10000}, 0},
        {"just beyond the left end", {9600, 0, 12000}, {5000, 0, 10000}, 0},
        {"too far in front", {12000, 0, 17000}, {12000, 0, 17000}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->set_rotation(30);
        vector3<int> position = c.brought;
        EXPECT_TRUE(panel->adapt_placing_position(panel, position, nullptr));
        EXPECT_EQ(position, c.snapped);
        EXPECT_EQ(panel->get_rotation(), c.rotation);
    }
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

// A board that bands side edges by default (Dalent) bands the left and the
// right edge of a floor panel when it is set; Rundvik leaves them plain.
TEST_F(BoardPanels, TheDalentBoardBandsTheFloorPanelsSideEdges)
{
    floor_panel panel(nullptr);
    ASSERT_FALSE(find_board_info("board_rundvik")->bands_three_edges());
    panel.set_board_info(find_board_info("board_dalent18mm"));
    ASSERT_TRUE(panel.get_board_info()->bands_three_edges());
    EXPECT_EQ(panel.get_size().y, 180) << "the board's thickness";
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_left), edge_band::type_pvc);
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_right), edge_band::type_pvc);
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_front), edge_band::type_pvc);
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_back), edge_band::type_none);
}

// The board's rules take PVC on a piece at least 300 mm long: a panel cut
// down below that loses its PVC bands (they used to stay), and they stay
// plain when it grows again. A short edge of a long piece takes PVC only
// from 120 mm wide.
TEST_F(BoardPanels, AResizeThatNoLongerAllowsABandsTypeSwitchesItBackToNone)
{
    floor_panel panel(nullptr);
    ASSERT_TRUE(panel.set_edge_band_type(edge_band::side_back, edge_band::type_pvc));
    ASSERT_EQ(panel.get_edge_band_type(edge_band::side_front), edge_band::type_pvc);
    panel.set_size(vector3<int>(2500, 220, 2000));
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_back), edge_band::type_none);
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_front), edge_band::type_none);
    panel.set_size(vector3<int>(5000, 220, 4000));
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_front), edge_band::type_none) << "no band comes back";

    // 500 x 100 mm: the front and back run along the length, the sides are
    // the short edges, too narrow for PVC.
    ASSERT_TRUE(panel.set_edge_band_type(edge_band::side_front, edge_band::type_pvc));
    ASSERT_TRUE(panel.set_edge_band_type(edge_band::side_left, edge_band::type_pvc));
    panel.set_size(vector3<int>(5000, 220, 1000));
    ASSERT_TRUE(panel.face_along_length(edge_band::side_front));
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_front), edge_band::type_pvc) << "still allowed";
    EXPECT_EQ(panel.get_edge_band_type(edge_band::side_left), edge_band::type_none);
}

// A design from a catalogue with boards this one lacks: the panel keeps the
// file's colour (drawn, though the panel takes no new colour), and a floor
// panel its bands, and both go back into the file.
TEST_F(BoardPanels, AnUnknownBoardKeepsTheColourAndTheBandsOfTheFile)
{
    floor_panel floor(nullptr);
    ASSERT_TRUE(floor.set_edge_band_type(edge_band::side_back, edge_band::type_pvc));
    fitting_panel fitting(nullptr);
    for (zel::quorvane_object* o :
         {static_cast<zel::quorvane_object*>(&floor), static_cast<zel::quorvane_object*>(&fitting)}) {
        SCOPED_TRACE(o->class_id());
        ASSERT_EQ(o->get_color(), white);
        xml::tag element("object");
        o->do_write_to_xml(element);
        ASSERT_NE(element.get_subtag("board_info_id"), nullptr);
        element.get_subtag("board_info_id")->set_value("board_plywood");
        std::unique_ptr<zel::quorvane_object> read(
            o == &floor ? static_cast<zel::quorvane_object*>(new floor_panel(nullptr))
                        : new fitting_panel(nullptr));
        {
            zeltest::log_capture log;
            read->do_read_from_xml(element, zel::version("2.0.0.0"), zel::version("1.0.0.0"));
        }
        EXPECT_EQ(dynamic_cast<has_board_info*>(read.get())->get_board_info(), nullptr);
        EXPECT_EQ(read->get_color(), white) << "the file's colour";
        refcount_ptr<zel::object_color> c = white;
        EXPECT_FALSE(read->adapt_color(c)) << "no new colour without a board";
        for (const auto& p : read->get_published_primitives()) {
            EXPECT_EQ(p.primitive->get_brush().get_color(), white->get_draw_color())
                << p.primitive->get_name();
        }
        xml::tag written("object");
        read->do_write_to_xml(written);
        ASSERT_NE(written.get_subtag("board_info_id"), nullptr);
        EXPECT_EQ(written.get_subtag("board_info_id")->get_value(), "board_plywood");
        ASSERT_NE(written.get_subtag("mb_color"), nullptr);
        EXPECT_EQ(written.get_subtag("mb_color")->get_value(), "COL_A003_WIT");
    }
    floor_panel read(nullptr);
    xml::tag element("object");
    floor.do_write_to_xml(element);
    element.get_subtag("board_info_id")->set_value("board_plywood");
    {
        zeltest::log_capture log;
        read.do_read_from_xml(element, zel::version("2.0.0.0"), zel::version("1.0.0.0"));
    }
    EXPECT_EQ(read.get_edge_band_type(edge_band::side_back), edge_band::type_pvc) << "the file's bands";
    EXPECT_EQ(read.get_edge_band_type(edge_band::side_front), edge_band::type_pvc);
    xml::tag written("object");
    read.do_write_to_xml(written);
    ASSERT_NE(written.get_subtag("edge_band_300"), nullptr) << "written back";
    EXPECT_EQ(written.get_subtag("edge_band_300")->get_value(),
              element.get_subtag("edge_band_300")->get_value());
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

// W1's slope starts 1000 mm up and reaches the ceiling 2000 mm into the room;
// a side panel turned across it ends at W1 with its right edge.
TEST_F(BoardPanels, AFittingPanelUnderASlopeKeepsItsUncutHeightAndIsCutAlongTheSlope)
{
    space->get_wall("W1")->set_slope(10000, 20000);
    auto* panel = new fitting_panel(nullptr);
    space->add_object(panel);
    panel->set_rotation(90);
    panel->set_position(vector3<int>(10000, 0, 5000));
    panel->set_size(vector3<int>(5000, 25000, 220));
    EXPECT_EQ(panel->get_size().y, 13750) << "the height at its far edge";
    const primitives::fourway_sloped_box& shape = panel->get_shape();
    EXPECT_EQ(shape.side(1).get_slope_length(0), 3750) << "the right side faces W1";
    EXPECT_EQ(shape.side(1).get_slope_depth(0), 5000);
    for (const int side : {0, 2, 3}) {
        EXPECT_EQ(shape.side(side).get_slope_length(0), 0) << side;
    }
    panel->get_published_primitives();
    const auto top_of = [](const primitives::polygon& p) {
        double top = 0;
        for (const vector3<double>& q : p.get_points()) {
            top = std::max(top, q.y);
        }
        return top;
    };
    EXPECT_EQ(top_of(shape.side(1).face()), 10000) << "1000 mm high at the wall";
    EXPECT_EQ(top_of(shape.side(0).face()), 13750);

    // Moved away from the slope, the panel is a plain board again.
    panel->set_position(vector3<int>(10000, 0, 25000));
    EXPECT_EQ(panel->get_shape().side(1).get_slope_length(0), 0);
}

// A slope panel against the sloped wall W4 on its left: its pieces take the
// width along the sloped edge.
TEST_F(BoardPanels, ASlopePanelIsOrderedWithTheWidthAlongItsSlope)
{
    space->get_wall("W4")->set_slope(10000, 20000);
    auto* panel = new fitting_panel(nullptr);
    space->add_object(panel);
    panel->set_position(vector3<int>(0, 0, 10000));
    panel->set_size(vector3<int>(5000, 25000, 220));
    ASSERT_EQ(panel->get_size().y, 13750);
    EXPECT_EQ(panel->get_sloped_size(), panel->get_size()) << "a side panel keeps its size";
    panel->set_variant(3);
    panel->set_slope(0.5);
    // h = trunc(cos a x (13750 - 3750)) = 8944; w = 5000 + 4000; 9000 / cos a.
    EXPECT_EQ(panel->get_sloped_size(), vector3<int>(10062, 13750, 220));
    const board_info* board = panel->get_board_info();
    const int trim = board->get_allowance(panel->get_color());
    EXPECT_EQ(panel->get_pieces(), (std::vector<vector3<int>>{{220, trim + 13750, trim + 10060}}));
    panel->recalc_primitives();
    EXPECT_EQ(panel->get_shape().side(1).get_slope_length(1), 2500) << "the lower edge rises by width x ratio";
    EXPECT_EQ(panel->get_shape().side(1).get_slope_depth(1), 5000);
}

TEST_F(BoardPanels, AFittingPanelWithinOneRawBoardIsOnePieceWithTheTrim)
{
    fitting_panel panel(nullptr);
    const board_info* board = panel.get_board_info();
    ASSERT_GE(board->get_max_length(white), 24000);
    ASSERT_GE(board->get_max_depth(white), 8000);
    panel.set_size(vector3<int>(8000, 24000, 220));
    const int trim = board->get_allowance(white);
    EXPECT_EQ(panel.get_pieces(), (std::vector<vector3<int>>{{220, trim + 24000, trim + 8000}}));
}

// A fitting panel's piece lies along the raw board's length when it is
// wider than high, and is turned again when that puts a stock depth of the
// board (2500, 5030, 7000, 10200) across it and the stock length (27900)
// along it; each turn only while the piece still fits the raw board.
TEST_F(BoardPanels, AFittingPanelPieceIsTurnedToTheRawBoardAndItsStockSizes)
{
    const struct
    {
        const char* name;
        vector3<int> size;
        vector3<int> piece; // without the trim
    } cases[] = {
        {"higher than wide, no stock size", {6000, 9000, 220}, {220, 9000, 6000}},
        {"wider than high: turned lengthwise", {9000, 6000, 220}, {220, 9000, 6000}},
        {"a stock depth as its height: turned across", {6000, 7000, 220}, {220, 6000, 7000}},
        {"a stock depth as its width stays", {7000, 9000, 220}, {220, 9000, 7000}},
        {"the stock length and a stock depth stay", {7000, 27900, 220}, {220, 27900, 7000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fitting_panel panel(nullptr);
        panel.set_size(c.size);
        ASSERT_EQ(panel.get_size(), c.size);
        const int trim = panel.get_board_info()->get_allowance(panel.get_color());
        EXPECT_EQ(panel.get_pieces(),
                  (std::vector<vector3<int>>{{c.piece.x, c.piece.y + trim, c.piece.z + trim}}));
    }
}

// The left-over millimetres go to the first column and the first row: the
// pieces of one column are equally wide and those of one row equally deep.
TEST_F(BoardPanels, FloorPanelPiecesOfOneRowOrColumnShareTheirSize)
{
    const struct
    {
        const char* board;
        vector3<int> size;
        std::vector<vector3<int>> pieces; // without the trim
    } cases[] = {
        // 12345 across two pieces of the 700 mm deep board, one along its depth.
        {"board_rundvik38mm", {12345, 380, 20000}, {{380, 6180, 20000}, {380, 6170, 20000}}},
        // Two by two on the 3050 x 1250 board.
        {"board_rundvik", {50005, 220, 24985},
         {{220, 25010, 12500}, {220, 25010, 12490}, {220, 25000, 12500}, {220, 25000, 12490}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        floor_panel panel(nullptr);
        panel.store_board_info(find_board_info(c.board));
        panel.set_color(white);
        panel.store_board_info(find_board_info(c.board));
        const board_info* board = panel.get_board_info();
        ASSERT_NE(board, nullptr);
        panel.set_size(c.size);
        ASSERT_EQ(panel.get_size(), c.size);
        const int trim = board->get_allowance(panel.get_color());
        std::vector<vector3<int>> expected;
        for (const vector3<int>& p : c.pieces) {
            expected.emplace_back(p.x, p.y + trim, p.z + trim);
        }
        EXPECT_EQ(panel.get_pieces(), expected);
    }
}

// Every face of a new panel shows the board's default colour, not the
// brush of a panel without colour.
TEST_F(BoardPanels, ANewPanelIsDrawnInTheColourOfItsBoard)
{
    const graphics::color peach(244, 220, 186);
    fitting_panel fitting(nullptr);
    floor_panel floor(nullptr);
    ASSERT_EQ(fitting.get_color(), white);
    ASSERT_EQ(floor.get_color(), white);
    std::vector<primitives::basic_object*> faces;
    for (const auto& p : fitting.get_published_primitives()) {
        faces.push_back(p.primitive);
    }
    for (const auto& p : floor.get_published_primitives()) {
        faces.push_back(p.primitive);
    }
    ASSERT_EQ(faces.size(), 19u);
    for (const primitives::basic_object* face : faces) {
        EXPECT_EQ(face->get_brush().get_color(), white->get_draw_color()) << face->get_name();
        EXPECT_NE(face->get_brush().get_color(), peach) << face->get_name();
    }
}

// The frames make a top panel by setting the variant of a new panel, which
// already carries the board's colour: its grain turns with the variant.
TEST_F(BoardPanels, ATopPanelShowsItsGrainTurned)
{
    zel::object_color::texture_params grain;
    grain.texture_id = 7;
    white->set_texture_params(grain);
    fitting_panel panel(nullptr);
    ASSERT_EQ(panel.get_color(), white);
    const auto turned = [&] {
        int count = 0;
        for (const auto& p : panel.get_published_primitives()) {
            count += p.primitive->texture_rotated() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(turned(), 0) << "a side panel";
    panel.set_variant(2);
    EXPECT_EQ(turned(), 18) << "every face of a top panel";
    EXPECT_TRUE(panel.get_shape().texture_rotated());
    panel.set_variant(3);
    EXPECT_EQ(turned(), 0) << "a slope panel";
}

// A design from a catalogue with boards this one lacks: the name stays with
// the panel and goes back into the file; bad values take their defaults. Each
// problem is one log line naming the file, the panel and the key.
TEST_F(BoardPanels, BadPanelKeysTakeDefaultsAndAnUnknownBoardIsKept)
{
    const auto element_with = [](std::vector<std::pair<const char*, const char*>> keys) {
        auto element = std::make_unique<xml::tag>("object");
        for (const auto& [key, value] : keys) {
            auto* t = new xml::tag(key);
            t->set_value(value);
            element->add_subtag(t);
        }
        return element;
    };
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        int variant;
        double ratio;
        const char* log; // the line expected, empty for none
    } cases[] = {
        {"no variant", {{"slope_ratio", "0.5"}}, 1, 0.5, ""},
        {"variant out of range", {{"variant", "7"}}, 1, 0, "key variant"},
        {"variant no number", {{"variant", "top"}}, 1, 0, "key variant"},
        {"slope_ratio no number", {{"variant", "3"}, {"slope_ratio", "steep"}}, 3, 0, "key slope_ratio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zeltest::log_capture log;
        fitting_panel panel(nullptr);
        {
            zel::xml_read_source source("attic.zelqv");
            panel.do_read_from_xml(*element_with(c.keys), zel::version("2.0.0.0"), zel::version("1.0.0.0"));
        }
        EXPECT_EQ(panel.get_variant(), c.variant);
        EXPECT_EQ(panel.get_slope_ratio(), c.ratio);
        EXPECT_EQ(panel.get_board_info(), find_board_info("board_rundvik"));
        if (*c.log) {
            ASSERT_EQ(log.lines().size(), 1u) << log.text();
            EXPECT_NE(log.lines()[0].find("attic.zelqv"), std::string::npos) << log.text();
            EXPECT_NE(log.lines()[0].find(c.log), std::string::npos) << log.text();
        } else {
            EXPECT_TRUE(log.lines().empty()) << log.text();
        }
    }

    fitting_panel fitting(nullptr);
    floor_panel floor(nullptr);
    for (zel::quorvane_object* o : {static_cast<zel::quorvane_object*>(&fitting), static_cast<zel::quorvane_object*>(&floor)}) {
        SCOPED_TRACE(o->class_id());
        zeltest::log_capture log;
        {
            zel::xml_read_source source("attic.zelqv");
            o->do_read_from_xml(*element_with({{"board_info_id", "board_plywood"}}), zel::version("2.0.0.0"),
                                zel::version("1.0.0.0"));
        }
        auto* holder = dynamic_cast<has_board_info*>(o);
        EXPECT_EQ(holder->get_board_info(), nullptr);
        EXPECT_EQ(log.count("[1] attic.zelqv: " + o->class_id() + " " + o->get_id() +
                            " names the board \"board_plywood\", which the catalogue does not hold; the name is kept "
                            "until a board is chosen"),
                  1)
            << log.text();
        xml::tag written("object");
        o->do_write_to_xml(written);
        ASSERT_NE(written.get_subtag("board_info_id"), nullptr);
        EXPECT_EQ(written.get_subtag("board_info_id")->get_value(), "board_plywood") << "written back";
        holder->set_board_info(find_board_info("board_rundvik"));
        xml::tag chosen("object");
        o->do_write_to_xml(chosen);
        EXPECT_EQ(chosen.get_subtag("board_info_id")->get_value(), "board_rundvik") << "a board chosen replaces it";
    }
}

} // namespace tests_catalogue_interiors_board_panels_test
