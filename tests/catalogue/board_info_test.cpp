// Board materials: the ten boards and their lookup, the colour-dependent
// limits, edge-banding rules, price factor and holder codes, the rules for
// loose boards, the board holder's pieces and faces, and the piece grid.
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_quorvane_object.h"
#include "grouped_colour.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/version.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "panel_stand_ins.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace catalogue_board_info_test {

using test_colours::grouped_colour;

using zel::edge_band;

using namespace catalogue_panel_stand_ins;

// A board holder that is no model object.
class bare_holder : public has_board_info
{
};

// The colour repositories are shared by all tests, so they are emptied before and after each one.
// The id SHORT is registered in three tests with different groups, and one test relies on a colour
// not being loaded; a colour left over from another test would upset both.
struct boards : ::testing::Test
{
    void SetUp() override { zel::clear_color_repositories(); }
    void TearDown() override { zel::clear_color_repositories(); }
};

// One expected board. Sizes are in tenths of a millimetre, so 220 goes with the text "22 mm". The
// limits are those for a colour that is in no group.
struct board_row
{
    const char* name;
    int thickness;
    int max_depth;
    int max_length;
    const char* thickness_text;
    const char* line_id;
    bool alu_and_profile;
};

// The table is in the order of all_board_infos(), since row i is compared with entry i; a board
// added or moved there needs the same change here. The pointers are compared, so a lookup must
// return the very object in the list, not an equal one.
TEST_F(boards, the_ten_boards_are_found_by_their_exact_names)
{
    // The line id is no unique key: the 22 mm Rundvik, the 18 mm interior and the high gloss board
    // share "rundvik", and both Dalent boards answer "dalent18". The thickness text is not worked
    // out from the thickness either: high gloss is 220 thick but has a text of its own, and four
    // boards have an empty one.
    const board_row rows[] = {
        {"board_rundvik", 220, 12500, 30500, "22 mm", "rundvik", true},
        {"board_rundvik38mm", 380, 7000, 27900, "38 mm", "rundvik38", false},
        {"board_interior18mm", 180, 10000, 27900, "18 mm", "rundvik", false},
        {"board_interior19mm", 190, 10000, 27900, "19 mm", "qrvvardun19", false},
        {"board_interiornew19mm", 190, 10000, 27900, "19 mm", "qrvpravik19", false},
        {"board_highgloss", 220, 7000, 24140, "High Gloss", "rundvik", false},
        {"board_ostrel", 220, 10200, 27900, "", "ostrel", false},
        {"board_quellin", 220, 10200, 27900, "", "quellin", false},
        {"board_dalent12mm", 120, 12500, 27900, "", "dalent18", false},
        {"board_dalent18mm", 180, 12500, 27900, "", "dalent18", false},
    };
    // The counts must agree before the loop, which uses the row number as an index into the list;
    // the assertion ends the test instead of letting it read past the end.
    ASSERT_EQ(all_board_infos().size(), std::size(rows));
    // A colour without groups leaves the limits of each board as they are, so the table can hold
    // one depth and one length for each.
    const refcount_ptr<zel::object_color> plain = grouped_colour("PLAIN");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const board_row& row = rows[i];
        SCOPED_TRACE(row.name);
        const board_info* board = find_board_info(row.name);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board, all_board_infos()[i]) << "lookup order";
        EXPECT_EQ(board->get_name(), row.name) << "a stored name reads back as the same board";
        EXPECT_EQ(board->get_thickness(), row.thickness);
        EXPECT_EQ(board->get_max_depth(plain), row.max_depth);
        EXPECT_EQ(board->get_max_length(plain), row.max_length);
        EXPECT_EQ(board->get_min_size(plain), 900);
        EXPECT_EQ(board->get_default_depth(), 7000);
        EXPECT_EQ(board->get_thickness_text(), row.thickness_text);
        EXPECT_EQ(board->get_display_name(), row.thickness_text);
        EXPECT_EQ(board->get_line_id(), row.line_id);
        EXPECT_EQ(board->allows_alu_and_profile(), row.alu_and_profile);
    }
    EXPECT_EQ(find_board_info("Board_Ostrel"), nullptr) << "names are compared with case";
    EXPECT_EQ(find_board_info("board_high_gloss"), nullptr) << "the class name is not the stored name";
    EXPECT_EQ(find_board_info(""), nullptr);

    // The boards offered as choices have an order of their own: the 19 mm interior board comes
    // first, although it stands behind both Rundvik boards in the full list.
    const std::vector<const board_info*> choices = extra_board_choices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0]->get_name(), "board_interiornew19mm");
    EXPECT_EQ(choices[1]->get_name(), "board_rundvik");
    EXPECT_EQ(choices[2]->get_name(), "board_rundvik38mm");
}

// Writes each board through the property of an object and reads it into a fresh object. Comparing
// pointers shows that the saved name leads back to the shared board. A renamed board would pass
// here and still lose its older saved files, which is why the names are also spelled out in the
// table above.
TEST_F(boards, a_saved_board_name_reads_back_as_the_same_board)
{
    for (const board_info* board : all_board_infos()) {
        SCOPED_TRACE(board->get_name());
        zel::eo_board_object written(nullptr);
        written.get_board_info_property()->set_board(board);
        xml::tag element("eo_board");
        written.write_to_xml(element);
        zel::eo_board_object read(nullptr);
        read.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
        EXPECT_EQ(read.get_board_info_property()->get_board(), board);
    }
    zel::eo_board_object none(nullptr);
    xml::tag element("eo_board");
    none.write_to_xml(element);
    zel::eo_board_object read(nullptr);
    // The reading object is given a board first, so the null afterwards shows that reading clears
    // the old value; without this step the null could just be the starting state.
    read.get_board_info_property()->set_board(find_board_info("board_rundvik"));
    read.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
    EXPECT_EQ(read.get_board_info_property()->get_board(), nullptr) << "a board saved without board has none";
}

// A colour is allowed when it is in the group belonging to the board. Standard sizes are matched
// exactly and not as ranges: 5030 is a standard depth while 5000, which lies between two standard
// depths, is not.
TEST_F(boards, standard_sizes_and_allowed_colours)
{
    const board_info* board = find_board_info("board_ostrel");
    const auto in_group = grouped_colour("OSTREL_OAK", {"BOARD_OSTREL_ALLOWED"});
    const auto outside = grouped_colour("OTHER");
    EXPECT_TRUE(board->is_color_allowed(in_group));
    EXPECT_FALSE(board->is_color_allowed(outside));
    EXPECT_FALSE(find_board_info("board_quellin")->is_color_allowed(in_group)) << "its group is missing";
    EXPECT_TRUE(board->is_standard_length(27900, outside));
    EXPECT_FALSE(board->is_standard_length(30500, outside));
    for (int depth : {2500, 5030, 7000, 10200}) {
        EXPECT_TRUE(board->is_standard_depth(depth, outside)) << depth;
    }
    EXPECT_FALSE(board->is_standard_depth(5000, outside));

    // The returned colours are not kept: registering them under these ids is enough, because the
    // default colour is looked up by id in the repository. Without a registered colour the answer
    // is null, as the last check shows.
    grouped_colour("COL_A003_WIT");
    grouped_colour("COL_HG02_WIT");
    EXPECT_EQ(board->get_default_color()->get_id(), "COL_A003_WIT");
    EXPECT_EQ(find_board_info("board_highgloss")->get_default_color()->get_id(), "COL_HG02_WIT");
    EXPECT_FALSE(find_board_info("board_interior18mm")->get_default_color())
        << "COL_CLEAF_C002 is not loaded";
}

// The groups a colour is in, and the length and depth limits the Rundvik board must then give.
struct rundvik_case
{
    std::vector<std::string> groups;
    int max_length;
    int max_depth;
};

// The 2790 group lowers the length to 27900 and the D1020 group lowers the depth to 10200,
// independently of each other. When a colour is in both groups for one measure the smaller limit
// wins, whichever is listed first. The 3050 and D1250 groups alone give the same limits as no
// group.
TEST_F(boards, the_rundvik_board_limits_follow_the_colour)
{
    const board_info* board = find_board_info("board_rundvik");
    const rundvik_case cases[] = {
        {{}, 30500, 12500},
        {{"BOARD_RUNDVIK_2790"}, 27900, 12500},
        {{"BOARD_RUNDVIK_3050"}, 30500, 12500},
        {{"BOARD_RUNDVIK_3050", "BOARD_RUNDVIK_2790"}, 27900, 12500},
        {{"BOARD_RUNDVIK_D1020"}, 30500, 10200},
        {{"BOARD_RUNDVIK_D1250", "BOARD_RUNDVIK_D1020"}, 30500, 10200},
        {{"BOARD_RUNDVIK_D1250"}, 30500, 12500},
    };
    // Numbers the colours C0 to C6, so that each case has a colour of its own and the groups of
    // one case do not reach the next.
    int n = 0;
    for (const rundvik_case& c : cases) {
        const auto col = grouped_colour("C" + std::to_string(n++), c.groups);
        EXPECT_EQ(board->get_max_length(col), c.max_length) << col->get_id();
        EXPECT_EQ(board->get_max_depth(col), c.max_depth) << col->get_id();
    }
    // The colour limits are the Rundvik board's own.
    const auto short_colour = grouped_colour("SHORT", {"BOARD_RUNDVIK_2790", "BOARD_RUNDVIK_D1020"});
    EXPECT_EQ(find_board_info("board_ostrel")->get_max_length(short_colour), 27900);
    // The D1020 group would cut a Rundvik board to 10200; the Dalent board ignores it and keeps
    // its 12500.
    EXPECT_EQ(find_board_info("board_dalent18mm")->get_max_depth(short_colour), 12500);
}

// The size of a piece and whether PVC may go on its long and on its short edge.
struct pvc_case
{
    vector3<int> piece;
    bool long_edge;
    bool short_edge;
};

// The longest side counts as the length and the middle one as the width, whatever axis they lie
// on. The long edge needs a length of 3000. The short edge needs that too, and a width that grows
// with the length: 1200 up to a length of 12000, 2000 up to 20000 and 2500 beyond. So 20000 by
// 2000 passes, but 20001 by 2499 does not. The cases sit on both sides of these bounds.
TEST_F(boards, pvc_is_allowed_by_the_length_and_width_of_the_current_piece)
{
    const board_info* board = find_board_info("board_rundvik");
    const pvc_case cases[] = {
        {{12000, 220, 1200}, true, true},  {{12001, 220, 1999}, true, false},
        {{20000, 220, 2000}, true, true},  {{20000, 220, 1999}, true, false},
        {{20001, 220, 2500}, true, true},  {{20001, 220, 2499}, true, false},
        {{2999, 220, 2999}, false, false}, {{3000, 220, 1200}, true, true},
        {{3000, 220, 1199}, true, false},  {{220, 40000, 30000}, true, true},
    };
    for (const pvc_case& c : cases) {
        end_side_stand_in panel(c.piece);
        SCOPED_TRACE(testing::Message() << c.piece.x << " x " << c.piece.y << " x " << c.piece.z);
        EXPECT_EQ(board->allows_pvc_on_long_edge(&panel), c.long_edge);
        EXPECT_EQ(board->allows_pvc_on_short_edge(&panel), c.short_edge);
    }
    // Without a holder there is no piece to measure, and the answer is no.
    EXPECT_FALSE(board->allows_pvc_on_long_edge(nullptr));
}

// The factor is 0.7 when the colour is in the melamine or the zoom group and the longest side of
// the current piece is below 13000; otherwise it is 1.0. The sizes 12999 and 13000 pin the bound,
// which itself already costs the full price.
TEST_F(boards, melamine_and_zoom_pieces_below_13000_cost_less)
{
    const auto melamine = grouped_colour("MEL", {"MELAMINE_ALL"});
    const auto zoom = grouped_colour("ZOOM", {"ZOOM_ALL"});
    const auto lacquer = grouped_colour("LACQ");
    const board_info* rundvik = find_board_info("board_rundvik");

    end_side_stand_in panel({220, 5000, 12999});
    panel.set_color(melamine);
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&panel), 0.7);
    panel.set_color(zoom);
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&panel), 0.7);
    panel.set_color(lacquer);
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&panel), 1.0);

    end_side_stand_in long_panel({220, 13000, 5000});
    long_panel.set_color(melamine);
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&long_panel), 1.0);

    // The current piece decides: a panel of two pieces, the short one priced lower.
    end_side_stand_in pieced({220, 10000, 20000});
    pieced.set_color(melamine);
    // The two pieces add up to the panel's depth of 20000. The first is 13500 long and pays in
    // full. The longest side of the second is its height of 10000, not the 6500, and that is still
    // below 13000.
    pieced.pieces = {{220, 10000, 13500}, {220, 10000, 6500}};
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&pieced), 1.0);
    pieced.set_piece_index(1);
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&pieced), 0.7);

    // The panel was last given the lacquer colour, which has no reduction on any board. It gets
    // melamine back so that the 1.0 below comes from the Dalent boards and not from the colour.
    panel.set_color(melamine);
    for (const char* name : {"board_dalent12mm", "board_dalent18mm"}) {
        EXPECT_DOUBLE_EQ(find_board_info(name)->get_price_factor(&panel), 1.0) << name;
    }
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(nullptr), 1.0);
    bare_holder bare;
    EXPECT_DOUBLE_EQ(rundvik->get_price_factor(&bare), 1.0) << "a holder that is no object";
}

// A board, a holder and a face, and whether the board allows a band there. The holder is only
// pointed to and must outlive the table.
struct face_case
{
    const char* board;
    const has_board_info* holder;
    int face;
    bool allowed;
};

// The answer depends on the board and on the kind of panel together. The Dalent boards allow face
// 100 on an end side, 100 and 500 on a floor panel, and 400 on an extended roof; an interior roof
// and a fitting panel are refused face 100. The Rundvik board refuses the same face 100 that a
// Dalent board allows.
TEST_F(boards, only_panel_banded_boards_allow_bands_per_face)
{
    end_side_stand_in end_side;
    floor_panel_stand_in floor_panel;
    extended_roof_stand_in extended_roof;
    interior_roof_stand_in interior_roof;
    fitting_panel_stand_in fitting_panel;
    const face_case cases[] = {
        {"board_dalent18mm", &end_side, 100, true},       {"board_dalent18mm", &end_side, 200, false},
        {"board_dalent18mm", &end_side, 500, false},      {"board_dalent12mm", &floor_panel, 100, true},
        {"board_dalent12mm", &floor_panel, 500, true},    {"board_dalent12mm", &floor_panel, 300, false},
        {"board_dalent18mm", &extended_roof, 400, true},  {"board_dalent18mm", &extended_roof, 300, false},
        {"board_dalent18mm", &interior_roof, 100, false}, {"board_dalent18mm", &fitting_panel, 100, false},
        {"board_rundvik", &end_side, 100, false},         {"board_rundvik", &floor_panel, 100, false},
    };
    for (const face_case& c : cases) {
        EXPECT_EQ(find_board_info(c.board)->allows_edge_band_on_face(c.face, c.holder), c.allowed)
            << c.board << " face " << c.face;
    }
}

// The band type a face carries and whether that counts as the default there. The holder is not
// const, because the test writes the type into it.
struct default_band_case
{
    const char* board;
    has_board_info* holder;
    int face;
    int type;
    bool is_default;
};

// Type 0 is no band and type 1 is PVC. On the Rundvik board the front, face 100, defaults to PVC
// for an end side and a floor panel but to no band for a fitting panel. The board matters as well:
// face 500 of a floor panel defaults to no band on Rundvik and to PVC on Dalent.
TEST_F(boards, the_default_band_is_pvc_on_the_front_and_on_the_sides_of_three_edge_boards)
{
    end_side_stand_in end_side;
    floor_panel_stand_in floor_panel;
    extended_roof_stand_in extended_roof;
    fitting_panel_stand_in fitting_panel;
    const default_band_case cases[] = {
        {"board_rundvik", &end_side, 100, 1, true},
        {"board_rundvik", &end_side, 100, 0, false},
        {"board_rundvik", &end_side, 200, 0, true},
        {"board_rundvik", &end_side, 200, 1, false},
        {"board_rundvik", &floor_panel, 100, 1, true},
        {"board_rundvik", &floor_panel, 500, 1, false},
        {"board_rundvik", &floor_panel, 500, 0, true},
        {"board_dalent18mm", &floor_panel, 500, 1, true},
        {"board_dalent18mm", &floor_panel, 600, 0, false},
        {"board_dalent18mm", &extended_roof, 400, 0, true},
        {"board_dalent18mm", &extended_roof, 300, 1, false},
        {"board_rundvik", &fitting_panel, 100, 0, true},
        {"board_rundvik", &fitting_panel, 100, 1, false},
    };
    for (const default_band_case& c : cases) {
        // The type must be set before the question is asked, since the board compares what the
        // holder reports for the face. The cast goes from the holder to the band table of the same
        // object; a holder without that table would give a null pointer here. The holders are
        // shared between cases, so each case writes its own face anew.
        dynamic_cast<band_types*>(c.holder)->types[c.face] = c.type;
        EXPECT_EQ(find_board_info(c.board)->is_default_edge_band(c.face, c.holder), c.is_default)
            << c.board << " face " << c.face << " type " << c.type;
    }
}

// The new 19 mm interior board gives one code to four kinds of panel, while the 18 mm Dalent board
// has a different code for each kind it covers. An empty string means that the board has no code
// of its own for the panel, as for the floor panel with both boards.
TEST_F(boards, the_19mm_and_dalent_boards_give_their_panels_codes)
{
    end_side_stand_in end_side;
    floor_panel_stand_in floor_panel;
    fitting_panel_stand_in fitting_panel;
    interior_roof_stand_in interior_roof;
    extended_roof_stand_in extended_roof;
    const board_info* pravik = find_board_info("board_interiornew19mm");
    const board_info* dalent = find_board_info("board_dalent18mm");
    const board_info* rundvik = find_board_info("board_rundvik");

    EXPECT_EQ(pravik->get_holder_article_code(&end_side), "I908");
    EXPECT_EQ(pravik->get_holder_article_code(&interior_roof), "I908");
    EXPECT_EQ(pravik->get_holder_article_code(&extended_roof), "I908");
    EXPECT_EQ(pravik->get_holder_article_code(&fitting_panel), "I908");
    EXPECT_EQ(pravik->get_holder_article_code(&floor_panel), "");
    EXPECT_EQ(dalent->get_holder_article_code(&end_side), "I158");
    EXPECT_EQ(dalent->get_holder_article_code(&extended_roof), "I164");
    EXPECT_EQ(dalent->get_holder_article_code(&fitting_panel), "I165");
    EXPECT_EQ(dalent->get_holder_article_code(&floor_panel), "") << "the floor panel keeps its own code";
    EXPECT_EQ(find_board_info("board_dalent12mm")->get_holder_article_code(&end_side), "");
    EXPECT_EQ(rundvik->get_holder_article_code(&end_side), "");

    EXPECT_EQ(pravik->get_article_key_suffix(&end_side), "_19MM");
    EXPECT_EQ(rundvik->get_article_key_suffix(&end_side), "");
    EXPECT_TRUE(rundvik->has_article_code(&end_side));

    // For a loose board the code comes from a separate method, which answers an empty string when
    // there is no object.
    zel::eo_quorvane_object loose(nullptr);
    EXPECT_EQ(rundvik->get_extra_board_article_code(&loose), "I008");
    EXPECT_EQ(rundvik->get_extra_board_article_code(nullptr), "");
}

// The texts are keys, not words for display. The numbers just outside 0 to 3 are tried on both
// sides, and both give the same fixed text.
TEST_F(boards, edge_band_types_are_named_by_their_keys)
{
    const board_info* board = find_board_info("board_rundvik");
    EXPECT_EQ(board->get_edge_band_text(0), "UICM_EDGE_BANDING_NONE");
    EXPECT_EQ(board->get_edge_band_text(1), "UICM_EDGE_BANDING_PVC");
    EXPECT_EQ(board->get_edge_band_text(2), "UICM_EDGE_BANDING_ALU");
    EXPECT_EQ(board->get_edge_band_text(3), "UICM_EDGE_BANDING_PROFILE");
    EXPECT_EQ(board->get_edge_band_text(4), "**UNKNOWN***");
    EXPECT_EQ(board->get_edge_band_text(-1), "**UNKNOWN***");
}

// A loose board in a colour with its three sizes.
std::unique_ptr<zel::eo_quorvane_object> loose_board(const refcount_ptr<zel::object_color>& c, int width,
                                                     int height, int depth)
{
    // The sizes are set as given, even when they are beyond the limits of a board, so that a test
    // can watch apply_to_extra_board correct them. The caller owns the result.
    auto board = std::make_unique<zel::eo_quorvane_object>(nullptr);
    board->get_color_property()->set_color(c);
    board->get_width_property()->set_value(width);
    board->get_height_property()->set_value(height);
    board->get_depth_property()->set_value(depth);
    return board;
}

// The height and depth given to a loose board, and what must be left of them once the board is
// applied.
struct clamp_case
{
    const char* board;
    int height, depth;
    int expected_height, expected_depth;
};

// The height is held between 900 and the board's greatest length, the depth between 900 and its
// greatest depth: 31000 by 100 on the Rundvik board becomes 30500 by 900. Sizes exactly on a limit
// stay as they are.
TEST_F(boards, a_loose_board_is_kept_within_its_board)
{
    // The colour is in a group for each of the two boards, so neither replaces it with its default
    // colour, and it is in no group that would lower the limits in the table.
    const auto ordinary = grouped_colour("ORDINARY", {"BOARD_RUNDVIK_ALLOWED", "RUNDVIK38_INTERIOR_ALL"});
    const clamp_case cases[] = {
        {"board_rundvik", 100, 5000, 900, 5000},         {"board_rundvik", 5000, 13000, 5000, 12500},
        {"board_rundvik", 31000, 100, 30500, 900},       {"board_rundvik", 900, 900, 900, 900},
        {"board_rundvik38mm", 28000, 7001, 27900, 7000}, {"board_rundvik38mm", 27900, 7000, 27900, 7000},
    };
    for (const clamp_case& c : cases) {
        // The width of 123 fits neither board, so finding the thickness afterwards shows that it
        // was overwritten.
        auto loose = loose_board(ordinary, 123, c.height, c.depth);
        const board_info* board = find_board_info(c.board);
        board->apply_to_extra_board(loose.get());
        SCOPED_TRACE(testing::Message() << c.board << " " << c.height << " x " << c.depth);
        EXPECT_EQ(loose->get_width(), board->get_thickness()) << "the width is the thickness";
        EXPECT_EQ(loose->get_height(), c.expected_height);
        EXPECT_EQ(loose->get_depth(), c.expected_depth);
        EXPECT_EQ(loose->get_color_property()->get_color(), ordinary);
    }

    // The limits of the colour: a short Rundvik colour ends at 27900.
    const auto short_colour = grouped_colour("SHORT", {"BOARD_RUNDVIK_ALLOWED", "BOARD_RUNDVIK_2790"});
    // 29000 is within the board's usual 30500 but above the 27900 of this colour, so the cut can
    // only come from the colour.
    auto loose = loose_board(short_colour, 220, 29000, 5000);
    find_board_info("board_rundvik")->apply_to_extra_board(loose.get());
    EXPECT_EQ(loose->get_height(), 27900);
}

// A refused colour is replaced by the board's default colour, and the property also receives the
// board's colour group as master group and a display group.
TEST_F(boards, a_loose_board_in_a_refused_colour_takes_the_default_colour)
{
    // The white colour does two jobs: it is the default the board falls back on, and by being in
    // the allowed group it makes that group exist. Without the group the board would keep the
    // refused colour, as the second half shows.
    const auto white = grouped_colour("COL_A003_WIT", {"BOARD_RUNDVIK_ALLOWED", "COLGR_EO_DISP_MELAMINE"});
    const auto refused = grouped_colour("REFUSED");
    auto loose = loose_board(refused, 220, 5000, 5000);
    find_board_info("board_rundvik")->apply_to_extra_board(loose.get());
    EXPECT_EQ(loose->get_color_property()->get_color(), white);
    ASSERT_TRUE(loose->get_color_property()->get_master_group());
    EXPECT_EQ(loose->get_color_property()->get_master_group()->get_id(), "BOARD_RUNDVIK_ALLOWED");
    ASSERT_TRUE(loose->get_color_property()->get_display_group());
    EXPECT_EQ(loose->get_color_property()->get_display_group()->get_id(), "COLGR_EO_DISP_MELAMINE");

    // A board whose colour group is missing keeps the colour and passes no groups on.
    auto other = loose_board(refused, 190, 5000, 5000);
    find_board_info("board_interiornew19mm")->apply_to_extra_board(other.get());
    EXPECT_EQ(other->get_color_property()->get_color(), refused);
    EXPECT_FALSE(other->get_color_property()->get_master_group());
    EXPECT_FALSE(other->get_color_property()->get_display_group());
}

TEST_F(boards, a_loose_end_side_board_bands_its_front_back_top_and_bottom)
{
    zel::eo_quorvane_object end_side(nullptr);
    // The base id decides which faces get a band, so it has to be set before the setup runs.
    end_side.set_base_id("EOO_TYPE_END_SIDE");
    zel::eoo_edge_band_property* front = end_side.get_edge_band_property(100);
    // Aluminium is allowed and chosen first, so that the setup finds a type it has to take away;
    // the front must then fall back to PVC.
    front->set_type_allowed(edge_band::type_alu, true);
    ASSERT_TRUE(front->set_type(edge_band::type_alu));

    find_board_info("board_rundvik")->setup_extra_board_edge_bands(&end_side);
    EXPECT_EQ(front->get_edge_band().get_type(), edge_band::type_pvc) << "aluminium is refused: PVC";
    for (int face : {100, 300, 400, 200}) {
        const zel::eoo_edge_band_property* p = end_side.get_edge_band_property(face);
        EXPECT_TRUE(p->is_active()) << face;
        EXPECT_TRUE(p->is_valid()) << face;
        EXPECT_FALSE(p->get_edge_band().is_type_allowed(edge_band::type_alu)) << face;
        EXPECT_TRUE(p->get_edge_band().is_type_allowed(edge_band::type_pvc)) << face;
    }
    // PVC is allowed on this face but not chosen: outside the front, the setup starts with no
    // band.
    EXPECT_EQ(end_side.get_edge_band_property(300)->get_edge_band().get_type(), edge_band::type_none);
    for (int face : {500, 600}) {
        const zel::eoo_edge_band_property* p = end_side.get_edge_band_property(face);
        EXPECT_FALSE(p->is_active()) << face;
        EXPECT_FALSE(p->is_valid()) << "no type chosen on face " << face;
    }

    // Any other loose board: every band inactive, none and PVC allowed.
    zel::eo_quorvane_object shelf(nullptr);
    shelf.set_base_id("EOO_TYPE_LOOSE_BOARD");
    find_board_info("board_rundvik")->setup_extra_board_edge_bands(&shelf);
    for (int face : {100, 200, 300, 400, 500, 600}) {
        const zel::eoo_edge_band_property* p = shelf.get_edge_band_property(face);
        EXPECT_FALSE(p->is_active()) << face;
        EXPECT_TRUE(p->get_edge_band().is_type_allowed(edge_band::type_none)) << face;
    }
}

// ---- The board holder ----

TEST_F(boards, a_piece_knows_its_length_width_and_faces)
{
    // The length is the longest side, 2000, and the width the middle one, 600. Face 200 spans both
    // and so runs along both. Face 100 spans 600 by 22 and runs along the width only; face 500
    // spans 22 by 2000 and runs along the length only. 700 is no face and gets a plain no.
    end_side_stand_in panel({600, 22, 2000});
    EXPECT_EQ(panel.get_piece_length(), 2000);
    EXPECT_EQ(panel.get_piece_width(), 600);
    EXPECT_TRUE(panel.face_along_width(200));
    EXPECT_TRUE(panel.face_along_length(200));
    EXPECT_TRUE(panel.face_along_width(100));
    EXPECT_FALSE(panel.face_along_length(100));
    EXPECT_FALSE(panel.face_along_width(500));
    EXPECT_TRUE(panel.face_along_length(500));
    EXPECT_FALSE(panel.face_along_length(700));

    panel.pieces = {{1, 1, 1}, {2, 2, 2}, {3, 30, 300}};
    // The index is stored as given and is limited only when the piece is fetched. Code that uses
    // get_piece_index() on the list itself must check the range.
    panel.set_piece_index(5);
    EXPECT_EQ(panel.get_current_piece(), (vector3<int>{3, 30, 300})) << "past the list: the last piece";
    EXPECT_EQ(panel.get_piece_index(), 5u);

    // A holder that is no model object answers with empty values rather than failing: no pieces, a
    // zero size, a band with no type chosen, and a refusal to set one.
    bare_holder bare;
    EXPECT_TRUE(bare.get_pieces().empty()) << "a holder that is no sized object has no pieces";
    EXPECT_EQ(bare.get_current_piece(), (vector3<int>{0, 0, 0}));
    EXPECT_EQ(bare.get_edge_band(100).get_type(), edge_band::type_none_chosen);
    EXPECT_FALSE(bare.set_edge_band_type(100, 1));
}

// Records the board changes it is told about.
class recording_panel : public end_side_stand_in
{
public:
    // Keeps the pair in the order of the calls. The boards are only pointed to, not owned.
    void on_board_info_changed(const board_info* previous, const board_info* board) override
    {
        changes.emplace_back(previous, board);
    }
    std::vector<std::pair<const board_info*, const board_info*>> changes;
};

// The same board is set twice on purpose: the second call must reach the holder too, with the
// board as both previous and new. An early return for an unchanged board would break this.
TEST_F(boards, setting_the_board_always_tells_the_holder)
{
    recording_panel panel;
    const board_info* rundvik = find_board_info("board_rundvik");
    panel.set_board_info(rundvik);
    panel.set_board_info(rundvik);
    ASSERT_EQ(panel.changes.size(), 2u);
    // The cast gives make_pair the pointer type; a bare nullptr would make a pair of another type,
    // which cannot be compared with the recorded one.
    EXPECT_EQ(panel.changes[0], std::make_pair(static_cast<const board_info*>(nullptr), rundvik));
    EXPECT_EQ(panel.changes[1], std::make_pair(rundvik, rundvik));
    EXPECT_EQ(panel.get_board_info(), rundvik);
}

// A panel size, a face and a band type, with the answer the caller passes in as default and the
// answer expected back.
struct band_rule_case
{
    vector3<int> size;
    int face;
    int type;
    bool default_answer;
    bool allowed;
};

// For PVC the board decides and the default is ignored in both directions: the second case turns a
// false into true, the fourth a true into false. For aluminium the default comes back unchanged.
// Without a board or without an owner the default also stands, even for PVC.
TEST_F(boards, pvc_on_a_face_follows_the_board_and_other_types_the_default)
{
    const band_rule_case cases[] = {
        {{220, 20000, 1000}, 200, 1, false, false}, // top runs along the short side: 1000 < 1200
        {{220, 20000, 1000}, 500, 1, false, true},  // left runs along the length
        {{220, 20000, 3000}, 200, 1, false, true},  // 3000 wide allows the short edge
        {{220, 2000, 1000}, 500, 1, true, false},   // shorter than 3000: never
        {{220, 20000, 1000}, 500, 2, true, true},   // aluminium: the default answer
        {{220, 20000, 1000}, 500, 2, false, false},
    };
    for (const band_rule_case& c : cases) {
        end_side_stand_in panel(c.size);
        panel.set_board_info(find_board_info("board_rundvik"));
        EXPECT_EQ(panel.is_edge_band_type_allowed(&panel, c.default_answer, c.face, c.type), c.allowed)
            << "face " << c.face << " type " << c.type;
    }
    end_side_stand_in without_board({220, 20000, 1000});
    EXPECT_TRUE(without_board.is_edge_band_type_allowed(&without_board, true, 500, 1));
    EXPECT_FALSE(without_board.is_edge_band_type_allowed(&without_board, false, 500, 1));
    end_side_stand_in with_board({220, 20000, 1000});
    with_board.set_board_info(find_board_info("board_rundvik"));
    EXPECT_TRUE(with_board.is_edge_band_type_allowed(nullptr, true, 500, 1)) << "no owner: the default";
}

// The two sides of a panel and the number of pieces along each of them, in the same order.
struct grid_case
{
    int a, b;
    std::pair<int, int> pieces;
};

// The raw board is tried both ways round, each side divided by the raw side and rounded up, and
// the way with the smaller product wins. 35000 by 8000 needs 2 x 1 lengthwise but 3 x 1 turned, so
// it is 2 x 1. On a tie the board is not turned: 26000 by 26000 takes three pieces either way and
// gives 1 x 3. A size of zero still counts as one piece.
TEST_F(boards, the_piece_grid_turns_the_raw_board_to_need_the_fewest_pieces)
{
    const auto plain = grouped_colour("PLAIN"); // the Rundvik board's 30500 x 12500
    const grid_case cases[] = {
        {3000, 1000, {1, 1}},   {35000, 8000, {2, 1}},  {12500, 30500, {1, 1}},
        {40000, 20000, {2, 2}}, {26000, 26000, {1, 3}}, {0, 0, {1, 1}},
    };
    for (const grid_case& c : cases) {
        EXPECT_EQ(board_piece_grid(find_board_info("board_rundvik"), c.a, c.b, plain), c.pieces)
            << c.a << " x " << c.b;
    }
    // Without a board there is no raw size to divide by, so even a large panel is one piece.
    EXPECT_EQ(board_piece_grid(nullptr, 50000, 50000, plain), std::make_pair(1, 1));
    const auto short_colour = grouped_colour("SHORT", {"BOARD_RUNDVIK_2790"});
    EXPECT_EQ(board_piece_grid(find_board_info("board_rundvik"), 30000, 1000, short_colour),
              std::make_pair(2, 1))
        << "the colour's 27900 raw board";
}

} // namespace catalogue_board_info_test
