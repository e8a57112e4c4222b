// The ceiling attachment holder and its kinds: the attachment a height asks
// for, the reducers' count by the rail's length, the layout of attachment and
// board, the reducers' blocks, their height reductions, the board's cut
// panels, the back-wall profiles, and their keys in a design file.
#include "../doubles/doubles.h"
#include "design_text.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_ceiling_attachments_test {

using namespace zel::doors;
using namespace design_text;

// Each test runs with the classes registered and the door descriptors built. The objects form one
// tree: the space holds the system `s`, which holds the inner system, which holds the frame and
// the holder under test. Lengths are tenths of a millimetre, so 12000 stands for 1200 mm. A test
// that builds several systems in a loop has to remove, delete and null `s` itself, because
// `TearDown` deals with the last one alone.
struct ceiling_attachments : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        build_door_descriptors();
    }
    void TearDown() override
    {
        // `s` is null in tests that build no system and after loops that delete their own. The
        // system leaves the space before it is deleted, so the space is not left pointing at freed
        // memory, and both happen while descriptors and classes still exist.
        if (s) {
            space.remove_object(s);
            delete s;
        }
        free_door_descriptors();
        unregister_all_classes();
    }

    // A Rundvik system whose inner system is `width` wide, with a frame (and a
    // ceiling rail of that width when asked) and a real holder.
    ceiling_attachment_holder* holder_in_system(int width, bool with_rail = false)
    {
        // The old pointer is overwritten without a delete, so `s` must be null when this is
        // called.
        s = new catalogue_doubles::system_double;
        s->set_collection_id("qrv_rundvik_rolling");
        space.add_object(s);
        s->set_size(vector3<int>(width, 25000, 6000));
        inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        inner->set_size(vector3<int>(width, 25000, 6000));
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        // `rail` is not cleared when no rail is asked for, so a caller that mixes both kinds must
        // null it between calls.
        if (with_rail) {
            rail = new ceiling_rail(nullptr);
            f->set_ceiling_rail(rail);
            rail->set_size(vector3<int>(width, 460, 960));
        }
        auto* h = new ceiling_attachment_holder(nullptr);
        inner->set_ceiling_attachment(h);
        // Whatever the holder may have picked up while joining the inner system is dropped here,
        // so the first `set_size` of a test decides from an empty holder.
        h->set_child_attachment(nullptr);
        h->set_board(nullptr);
        return h;
    }

    zel::object_space space{nullptr};
    catalogue_doubles::system_double* s = nullptr;
    inner_system* inner = nullptr;
    ceiling_rail* rail = nullptr;
};

// The heights sit on both sides of each limit: 599 and 600 at the lower end, 5000 and 5001 at the
// upper. Both limits belong to the reducers.
TEST_F(ceiling_attachments, the_holder_takes_the_attachment_its_height_asks_for)
{
    const struct
    {
        int height;
        const char* kind;
        bool board;
    } cases[] = {
        {0, "qrv_empty_attachment", false},
        {599, "qrv_homemade_ceiling_attachment", false},
        {600, "qrv_ceiling_reducers", true},
        {5000, "qrv_ceiling_reducers", true},
        {5001, "qrv_homemade_ceiling_attachment", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        ceiling_attachment_holder* h = holder_in_system(12000);
        // The first size makes the second one a real change, and its height matters. Coming from
        // 3000, the step to 0 has reducers and a board to take away. The other cases come from 1,
        // because a homemade attachment leaves an existing board in place: starting at 3000 would
        // leave a board at 599 and 5001, where none is expected.
        h->set_size(vector3<int>(12000, c.height == 0 ? 3000 : 1, 6000));
        h->set_size(vector3<int>(12000, c.height, 6000));
        ASSERT_NE(h->get_child_attachment(), nullptr);
        EXPECT_EQ(h->get_child_attachment()->class_id(), c.kind);
        EXPECT_EQ(h->get_board() != nullptr, c.board);
        // The next round builds a new system into `s`. Nulling it after the delete also keeps
        // `TearDown` from deleting it twice if a later assertion ends the test early.
        space.remove_object(s);
        delete s;
        s = nullptr;
    }
}

// The holder goes through 3000, 4000, 300, 400 and 0 in turn, and each step builds on what the one
// before left behind.
TEST_F(ceiling_attachments, reducers_stay_within_their_range_and_a_homemade_one_keeps_its_colour)
{
    ceiling_attachment_holder* h = holder_in_system(12000);
    h->set_size(vector3<int>(12000, 3000, 6000));
    auto* reducers = dynamic_cast<ceiling_reducers*>(h->get_child_attachment());
    ASSERT_NE(reducers, nullptr);
    // A width of 12000 gives new reducers a count of 2, so a 7 that is still there after the
    // resize proves the count was not worked out again.
    reducers->set_reducer_count(7);
    h->set_size(vector3<int>(12000, 4000, 6000));
    EXPECT_EQ(h->get_child_attachment(), reducers) << "a second height within 600..5000 keeps them";
    EXPECT_EQ(reducers->get_reducer_count(), 7);

    h->set_size(vector3<int>(12000, 300, 6000));
    auto* first = dynamic_cast<homemade_ceiling_attachment*>(h->get_child_attachment());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(h->get_board(), nullptr) << "a homemade attachment leaves the board";
    // The counted pointer keeps the colour alive after its attachment has been replaced. The
    // comparison further down is by address, so it asks for the very same colour object and not an
    // equal one.
    const refcount_ptr<zel::object_color> color = first->get_color();
    h->set_size(vector3<int>(12000, 400, 6000));
    auto* second = dynamic_cast<homemade_ceiling_attachment*>(h->get_child_attachment());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "every such resize makes a new one";
    EXPECT_EQ(second->get_color().get(), color.get());

    h->set_size(vector3<int>(12000, 0, 6000));
    EXPECT_EQ(h->get_board(), nullptr) << "height 0 takes the board away";
}

// The count is the free length divided by 6000, rounded up: 12000 gives 2 and 12001 gives 3. A
// slope at the rail's end takes its length off first, so 18000 with a slope 6001 long leaves
// 11999, which is 2 again instead of 3.
TEST_F(ceiling_attachments, new_reducers_count_one_per_started_600_mm_of_the_rail)
{
    const struct
    {
        int width;
        bool with_rail;
        zel::slope left;
        int count;
    } cases[] = {
        {12000, false, zel::slope(), 2},
        {12001, false, zel::slope(), 3},
        {18000, true, zel::slope(), 3},
        {18000, true, zel::slope(6001, 2000), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ceiling_attachment_holder* h = holder_in_system(c.width, c.with_rail);
        if (rail) {
            // The slope has to be there before the holder is sized, since the count is taken when
            // that resize makes the reducers.
            rail->set_slope(0, c.left);
        }
        h->set_size(vector3<int>(c.width, 2000, 6000));
        const auto* reducers = dynamic_cast<const ceiling_reducers*>(h->get_child_attachment());
        ASSERT_NE(reducers, nullptr);
        EXPECT_EQ(reducers->get_reducer_count(), c.count);
        space.remove_object(s);
        delete s;
        s = nullptr;
        // A rail left over from this round would pass the `if (rail)` test in a round that has
        // none.
        rail = nullptr;
    }
}

// A height of 2000 would bring reducers and a board inside an inner system. Without a parent the
// holder leaves the attachment it was given.
TEST_F(ceiling_attachments, outside_an_inner_system_the_holder_keeps_its_attachment)
{
    ceiling_attachment_holder h(nullptr);
    auto* homemade = new homemade_ceiling_attachment(nullptr);
    h.set_child_attachment(homemade);
    h.set_size(vector3<int>(12000, 2000, 6000));
    EXPECT_EQ(h.get_child_attachment(), homemade);
    EXPECT_EQ(h.get_board(), nullptr) << "no line, no board";
}

// The depth of 6000 is split without a gap: the attachment gets 6000 - 220 = 5780, and the board
// starts at z 5780 and fills the remaining 220. Both share the full width, the height and the
// slope at the left end.
TEST_F(ceiling_attachments, the_attachment_takes_the_depth_less_the_board_which_takes_the_last_220)
{
    ceiling_attachment_holder* h = holder_in_system(12000);
    h->set_shape(vector3<int>(12000, 3000, 6000), zel::slope(1000, 500), zel::slope());
    const auto* attachment = dynamic_cast<const zel::sloped_object*>(h->get_child_attachment());
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->get_size(), vector3<int>(12000, 3000, 5780));
    EXPECT_EQ(attachment->get_slope(0), zel::slope(1000, 500));
    const ceiling_board* board = h->get_board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->get_size(), vector3<int>(12000, 3000, 220));
    EXPECT_EQ(board->get_position(), vector3<int>(0, 0, 5780));
    EXPECT_EQ(board->get_slope(0), zel::slope(1000, 500));
}

// A cut keeps the ratio of length to drop. The slope 4000 by 2000 runs 2 along for 1 down, so at a
// height of 600 it becomes 1200 by 600. A drop of exactly 600 still fits and stays as it is, and
// at height 0 no slope is left.
TEST_F(ceiling_attachments, a_slope_dropping_more_than_the_height_is_cut_at_the_height)
{
    ceiling_reducers reducers(nullptr);
    reducers.apply_shape(vector3<int>(12000, 600, 5780), zel::slope(4000, 2000), zel::slope(300, 600));
    EXPECT_EQ(reducers.get_slope(0), zel::slope(1200, 600)) << "along its own line";
    EXPECT_EQ(reducers.get_slope(1), zel::slope(300, 600));
    reducers.apply_shape(vector3<int>(12000, 0, 5780), zel::slope(4000, 2000), zel::slope());
    EXPECT_EQ(reducers.get_slope(0), zel::slope());
}

// The heights would otherwise ask for an empty attachment, reducers and a homemade one, so each
// resize tempts the holder to replace what it has.
TEST_F(ceiling_attachments, sticky_kinds_outlast_every_resize)
{
    ceiling_attachment_holder* h = holder_in_system(12000);
    h->set_size(vector3<int>(12000, 3000, 6000));
    // There must be a board at this point, or the missing board in the loop below would prove
    // nothing.
    ASSERT_NE(h->get_board(), nullptr);
    auto* backwall = new std_backwall_attachment(nullptr);
    h->set_child_attachment(backwall);
    for (int height : {0, 3000, 8000}) {
        h->set_size(vector3<int>(12000, height, 6000));
        EXPECT_EQ(h->get_child_attachment(), backwall) << height;
        EXPECT_EQ(h->get_board(), nullptr) << "a back-wall attachment has no board";
    }
    auto* parallel = new parallel_slope_reducers_v2(nullptr);
    // The parallel reducers take over from a back-wall attachment and so start without a board.
    // They have one from the first resize on, even at height 0, where the ordinary choice is an
    // attachment without a board.
    h->set_child_attachment(parallel);
    for (int height : {0, 300, 3000}) {
        h->set_size(vector3<int>(12000, height, 6000));
        EXPECT_EQ(h->get_child_attachment(), parallel) << height;
        EXPECT_NE(h->get_board(), nullptr) << "parallel reducers gain a board";
    }
}

// The width is divided into as many equal parts as there are blocks, and each 750 wide block
// stands in the middle of its part. For 12000 and 2 the middles are 3000 and 9000, which is where
// the arrows go, and the blocks start 375 before them at 2625 and 8625. At 2000 two of the three
// blocks fit, with middles at 500 and 1500. At 1001 the middle of 500.5 counts as 500 here.
TEST_F(ceiling_attachments, reducers_spread_the_blocks_that_fit_and_keep_their_count)
{
    const struct
    {
        int width;
        int count;
        std::vector<int> boxes;
        std::vector<int> arrows;
    } cases[] = {
        {12000, 2, {2625, 8625}, {3000, 9000}},
        {2000, 3, {125, 1125}, {500, 1500}},
        {1001, 1, {125}, {500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ceiling_reducers r(nullptr);
        r.set_size(vector3<int>(c.width, 3000, 5780));
        r.set_reducer_count(c.count);
        std::vector<int> boxes;
        for (const auto& b : r.get_boxes()) {
            boxes.push_back(static_cast<int>(b.get_position().x));
            EXPECT_EQ(b.get_size(), vector3<double>(750, 3000, 5780));
        }
        std::vector<int> arrows;
        for (const auto& a : r.get_arrows()) {
            arrows.push_back(static_cast<int>(a.get_position().x));
            EXPECT_EQ(a.get_position().y, 1000);
            // The arrows lie 260 beyond the reducers' own depth. In a holder that is 40 past the
            // 220 deep board.
            EXPECT_EQ(a.get_position().z, 5780 + 260);
        }
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(arrows, c.arrows);
        EXPECT_EQ(r.get_reducer_count(), c.count) << "a narrow width draws fewer but keeps the count";
        // The file has to carry the count that was set. Writing the number of drawn blocks would
        // turn the 3 of the 2000 wide case into a 2.
        EXPECT_NE(text_of(r).find("<reducer_count>" + std::to_string(c.count) + "</reducer_count>"),
                  std::string::npos);
    }
}

// Two ways to have nothing to draw: a count of 0 on a wide rail, and a width of 700 that is less
// than one 750 wide block. In both the single block fills the whole size, and the count stays as
// set.
TEST_F(ceiling_attachments, reducers_that_do_not_fit_show_one_translucent_block)
{
    for (const auto& [width, count] : {std::pair{12000, 0}, std::pair{700, 1}}) {
        SCOPED_TRACE(width);
        ceiling_reducers r(nullptr);
        r.set_size(vector3<int>(width, 3000, 5780));
        r.set_reducer_count(count);
        ASSERT_EQ(r.get_boxes().size(), 1u);
        EXPECT_TRUE(r.get_arrows().empty());
        EXPECT_EQ(r.get_boxes()[0].get_size(), vector3<double>(width, 3000, 5780));
        EXPECT_EQ(r.get_boxes()[0].get_brush().get_color().get_alpha_component(), 64u);
        EXPECT_EQ(r.get_boxes()[0].get_pen().get_width(), 2u);
        EXPECT_EQ(r.get_reducer_count(), count);
    }
}

// Without an angle the v2 kind takes 400 + 486 = 886 and the other kind nothing. At 45 degrees the
// 486 grows by the square root of 2 to 687.3 and 620 comes on top, so v2 takes 400 + 687.3 + 620 =
// 1707.3, while the other kind takes 1120.
TEST_F(ceiling_attachments, reducers_under_a_parallel_slope_lower_the_system_by_the_angle)
{
    const doors_info* info = find_doors_info("qrv_rundvik_rolling");
    ASSERT_NE(info, nullptr);
    const parallel_slope_reducers plastic(nullptr);
    const parallel_slope_reducers_v2 metal(nullptr);
    EXPECT_NEAR(plastic.get_height_reduction(info, 0.0, 960, 220), 0.0, 1e-9);
    EXPECT_NEAR(metal.get_height_reduction(info, 0.0, 960, 220), 886.0, 1e-9);
    EXPECT_NEAR(plastic.get_height_reduction(info, 45.0, 960, 220), 1120.0, 1e-9);
    EXPECT_NEAR(metal.get_height_reduction(info, 45.0, 960, 220), 400 + 486 * std::sqrt(2.0) + 620, 1e-9);
    EXPECT_NEAR(metal.get_height_reduction(info, 45.0, 960, 220), 1707.3, 0.05);
    EXPECT_EQ(plastic.get_height_reduction(nullptr, 45.0, 960, 220), 0.0) << "no line";
    EXPECT_EQ(metal.get_height(), 1) << "flat until a holder sizes it";
    EXPECT_EQ(plastic.get_qtx_article_code(), "") << "no line outside a system";
}

// The panel is given in its own axes, with the thickness first: the board's z of 220 becomes x,
// its x of 25000 becomes y and its y of 6000 becomes z. The height and depth types match the
// panel's y and z. Without a board info the size comes back unturned.
TEST_F(ceiling_attachments, a_board_is_cut_from_its_board_in_equal_panels)
{
    ceiling_board board(nullptr);
    ASSERT_NE(board.get_board_info(), nullptr);
    EXPECT_EQ(board.get_board_info()->get_name(), "board_rundvik");
    board.set_size(vector3<int>(25000, 6000, 220));
    const std::vector<vector3<int>> pieces = board.get_pieces();
    EXPECT_EQ(pieces, std::vector<vector3<int>>{vector3<int>(220, 25000, 6000)});
    EXPECT_EQ(board.get_height_type(), 25000);
    EXPECT_EQ(board.get_depth_type(), 6000);
    board.store_board_info(nullptr);
    EXPECT_EQ(board.get_pieces(), std::vector<vector3<int>>{vector3<int>(25000, 6000, 220)})
        << "without a board one panel of its own size";
}

// A file can say four things about the board: a known id, none, no key at all, or an id that is
// unknown. A missing key means the default and a stored none means none, so the two must stay
// distinguishable in what is written.
TEST_F(ceiling_attachments, a_board_keeps_its_board_or_none_through_a_file)
{
    ceiling_board board(nullptr);
    // Taken while the board still has its info, because the variants further down are made by
    // editing this text.
    const std::string saved = text_of(board);
    {
        std::unique_ptr<zel::object> back = read_design_object(saved);
        auto* read = dynamic_cast<ceiling_board*>(back.get());
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->get_board_info(), nullptr);
        EXPECT_EQ(read->get_board_info()->get_name(), "board_rundvik");
    }
    board.store_board_info(nullptr);
    {
        std::unique_ptr<zel::object> back = read_design_object(text_of(board));
        auto* read = dynamic_cast<ceiling_board*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->get_board_info(), nullptr) << "a board without one stays without";
    }
    {
        std::unique_ptr<zel::object> back = read_design_object(without(saved, "board_info_id"));
        auto* read = dynamic_cast<ceiling_board*>(back.get());
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->get_board_info(), nullptr) << "an older file without the key: the Rundvik board";
    }
    // The capture starts just before the last read, so the messages it finds belong to the unknown
    // id. That id leads to no board, not to the default one, and the log names both key and value.
    zeltest::log_capture log;
    std::unique_ptr<zel::object> back = read_design_object(with_value(saved, "board_info_id", "board_gone"));
    auto* read = dynamic_cast<ceiling_board*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_board_info(), nullptr);
    EXPECT_TRUE(log.contains("board_info_id")) << log.text();
    EXPECT_TRUE(log.contains("board_gone")) << log.text();
}

// The holder keeps track of its attachment and board besides having them as child objects, so
// these links have to be found again after reading and after cloning.
TEST_F(ceiling_attachments, a_holder_finds_its_children_again_after_a_file_or_a_copy)
{
    ceiling_attachment_holder* h = holder_in_system(12000);
    h->set_min_height(1234);
    h->set_size(vector3<int>(12000, 3000, 6000));
    ASSERT_NE(h->get_board(), nullptr);
    const std::string saved = text_of(*h);
    {
        std::unique_ptr<zel::object> back = read_design_object(saved);
        auto* read = dynamic_cast<ceiling_attachment_holder*>(back.get());
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->get_child_attachment(), nullptr);
        EXPECT_EQ(read->get_child_attachment()->class_id(), "qrv_ceiling_reducers");
        EXPECT_EQ(dynamic_cast<ceiling_reducers*>(read->get_child_attachment())->get_reducer_count(), 2);
        EXPECT_NE(read->get_board(), nullptr);
        // The two children are the attachment and the board. Had the size in the file made the
        // holder choose again, there would be further ones here.
        EXPECT_EQ(read->get_child_objects().size(), 2u) << "reading chose no attachment of its own";
        EXPECT_EQ(read->get_min_height(), 1234);
    }
    {
        // A plain copy of the links would leave the clone pointing into the original, which the
        // parent checks below would show.
        std::unique_ptr<zel::object> copy(h->clone());
        auto* c = dynamic_cast<ceiling_attachment_holder*>(copy.get());
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->get_child_attachment(), nullptr);
        EXPECT_EQ(c->get_child_attachment()->get_parent(), c) << "the copy's own child";
        ASSERT_NE(c->get_board(), nullptr);
        EXPECT_EQ(c->get_board()->get_parent(), c);
    }
    zeltest::log_capture log;
    std::unique_ptr<zel::object> back = read_design_object(without(saved, "child_id"));
    auto* read = dynamic_cast<ceiling_attachment_holder*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_child_attachment(), nullptr);
    EXPECT_NE(read->get_board(), nullptr) << "the rest is read";
    EXPECT_TRUE(log.contains("child_id")) << log.text();
}

// A profile takes its length from the size it is given and keeps its own section: 1500 by 3000 is
// asked for and 600 by 400 stays. Of the position, x comes back as given, while y and z come back
// different for the two kinds.
TEST_F(ceiling_attachments, a_backwall_profile_keeps_its_section_place_and_colour)
{
    std_backwall_attachment standard(nullptr);
    standard.set_size(vector3<int>(25000, 1500, 3000));
    EXPECT_EQ(standard.get_size(), vector3<int>(25000, 600, 400));
    standard.recalc_primitives();
    EXPECT_EQ(standard.get_body().get_extrusion(), vector3<double>(25000, 0, 0));
    standard.set_position(vector3<int>(100, 200, 300));
    EXPECT_EQ(standard.get_position(), vector3<int>(100, -580, -50));

    tarvel_backwall_attachment tarvel(nullptr);
    EXPECT_EQ(tarvel.get_size(), vector3<int>(1000, 666, 518));
    tarvel.set_position(vector3<int>(100, 200, 300));
    // With y at -646 the inner edge of the section, drawn at y 646, lands exactly on 0, and the
    // remaining 20 stand above it.
    EXPECT_EQ(tarvel.get_position(), vector3<int>(100, -646, -130));
    // The outline lies in the plane x = 0. It reaches 666 in y and 518 in z, the same as the size
    // checked above, so size and outline have to be changed together.
    const std::vector<vector3<double>> section = {{0, 0, 0},     {0, 0, 20},     {0, 646, 20}, {0, 646, 518},
                                                  {0, 666, 518}, {0, 666, 0},    {0, 10, 0}};
    ASSERT_EQ(tarvel.get_body().size(), section.size());
    for (unsigned i = 0; i < section.size(); ++i) {
        EXPECT_EQ(tarvel.get_body()[i], section[i]) << i;
    }
    EXPECT_EQ(tarvel.class_id(), "qrv_tarvel_backwall_attachment");
    EXPECT_EQ(tarvel.get_display_name(), standard.get_display_name());
}

// Design files name these ids, so a changed id would leave saved objects that cannot be made
// again. The caller owns what the factory returns.
TEST_F(ceiling_attachments, each_kind_is_made_by_its_type_id)
{
    for (const char* id : {"qrv_ceiling_attachment_holder", "qrv_empty_attachment", "qrv_homemade_ceiling_attachment",
                           "qrv_ceiling_board", "qrv_ceiling_reducers", "qrv_parallel_slope_reducers",
                           "qrv_parallel_slope_reducers_v2", "qrv_std_backwall_attachment",
                           "qrv_tarvel_backwall_attachment"}) {
        std::unique_ptr<zel::object> made(zel::create_object(id));
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->class_id(), id);
    }
}

} // namespace catalogue_doors_ceiling_attachments_test
