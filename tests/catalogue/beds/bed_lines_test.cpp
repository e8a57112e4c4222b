// The five bed lines: headboard heights and texts, the frames' boxes per
// line, Fenn's legs, the mattresses and their mesh, and each line written to
// a design and read back through the class registry.
#include "bed_support.h"

#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_beds_bed_lines_test {

using bed_test_support::bed_design;
using zel::fenn_bed;
using zel::kestrin_bed;
using zel::mirel_bed;
using zel::tovan_bed;
using zel::ulmora_bed;

// Fixture for the five lines. Policies, colours, room walls and the design in space come from
// bed_design; this class adds storage for designs that are read back inside a helper.
class BedLines : public bed_design
{
public:
    // Owns the designs read back by a lambda that returns a bare bed pointer. The bed belongs to
    // its object space, so the space has to stay here for as long as the pointer is used.
    std::vector<std::unique_ptr<zel::object_space>> read_spaces;
};

// One expected frame box in tenths of a millimetre, so 18760 stands for 1876 mm. The position is
// the box's corner with the lowest coordinates; z 0 is the head end of the bed.
struct box_row
{
    vector3<int> size;
    vector3<int> position;
};

// Compares boxes and rows index by index, so the order in which a bed keeps its boxes is checked
// as well as their measures. The line's name is added to the messages because several beds go
// through here in one test.
void expect_boxes(const std::vector<const primitives::box*>& boxes, const std::vector<box_row>& expected,
                  const std::string& line)
{
    // A wrong count ends this helper before expected[i] could be read past its end. The assertion
    // returns from the helper alone; the calling test carries on with its next bed.
    ASSERT_EQ(boxes.size(), expected.size()) << line;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(vector3<int>(boxes[i]->get_size()), expected[i].size) << line << " box " << i;
        EXPECT_EQ(vector3<int>(boxes[i]->get_position()), expected[i].position) << line << " box " << i;
    }
}

// A template because the lines keep different numbers of boxes, eight for Tovan and four for
// Kestrin. The result points into the bed's own array, so it must not outlive the bed.
template <class Array> std::vector<const primitives::box*> pointers(const Array& boxes)
{
    std::vector<const primitives::box*> out;
    // The loop variable has to be a reference: with a copy, the stored addresses would point at a
    // local that is gone after each round.
    for (const auto& b : boxes) {
        out.push_back(&b);
    }
    return out;
}

// ---- Headboard and texts ----

TEST_F(BedLines, ANewBedStartsAtItsLinesSmallestHeadboardHeightAndItsDefaultColour)
{
    // Built by a lambda called on the spot, since unique_ptr cannot be copied out of a braced
    // initialiser list. The number is the line's smallest headboard height.
    const std::vector<std::pair<std::unique_ptr<zel::stepped_bed>, int>> beds = [] {
        std::vector<std::pair<std::unique_ptr<zel::stepped_bed>, int>> b;
        b.emplace_back(std::make_unique<tovan_bed>(nullptr), 4190);
        b.emplace_back(std::make_unique<kestrin_bed>(nullptr), 4190);
        b.emplace_back(std::make_unique<ulmora_bed>(nullptr), 4300);
        b.emplace_back(std::make_unique<fenn_bed>(nullptr), 4500);
        b.emplace_back(std::make_unique<mirel_bed>(nullptr), 4190);
        return b;
    }();
    for (const auto& [bed, least] : beds) {
        EXPECT_EQ(bed->get_stored_headboard_height(), least) << bed->class_id();
        EXPECT_EQ(bed->get_color(), white) << bed->class_id();
        EXPECT_EQ(bed->get_step_flags(), vector3<bool>(false, true, false)) << bed->class_id();
        EXPECT_FALSE(bed->rotates_by_drag_direction()) << bed->class_id();
        EXPECT_EQ(bed->get_qtx_group_code(), "S009") << bed->class_id();
        // A bed does not take even itself as an object placed in it.
        EXPECT_FALSE(bed->accept_object(bed.get())) << bed->class_id();
    }
}

TEST_F(BedLines, ABedWhoseDefaultColourIsMissingTakesTheFallbackColourAndSaysSo)
{
    // Removed before the bed is made, so the bed never has the default to find. The assertion also
    // proves that the fixture had registered a colour under this name.
    ASSERT_TRUE(zel::remove_default_color("DEFAULT_BED"));
    kestrin_bed bed(nullptr);
    EXPECT_TRUE(bed.get_color());
    // Tested as a bit, so other error states set at the same time do not matter.
    EXPECT_NE(bed.get_error_state() & zel::ERROR_STATE_DEFAULT_COLOR, 0);
}

TEST_F(BedLines, TheHeadboardHeightIsHeldWithinItsLinesLimits)
{
    tovan_bed tovan(nullptr);
    ulmora_bed ulmora(nullptr);
    struct headboard_case
    {
        zel::stepped_bed* bed;
        int asked;
        int stored;
    };
    // Values outside the range are moved to the nearest limit, not refused: for Tovan 20000
    // becomes 12000, 1000 becomes 4190, and 9000 is kept. The same two beds are reused, so a call
    // that was ignored would leave the previous case's height and show up.
    const headboard_case cases[] = {
        {&tovan, 20000, 12000}, {&tovan, 1000, 4190}, {&tovan, 9000, 9000},
        {&ulmora, 1000, 4300},  {&ulmora, 12000, 12000},
    };
    for (const headboard_case& c : cases) {
        c.bed->set_headboard_height(c.asked);
        EXPECT_EQ(c.bed->get_stored_headboard_height(), c.stored) << c.bed->class_id() << " " << c.asked;
    }
}

TEST_F(BedLines, TheOrderTextNamesAHeadboardAboveTheBedInMillimetres)
{
    tovan_bed bed(nullptr);
    bed.set_size({18760, 4190, 20760});
    // A new bed: the headboard as high as the bed, no text.
    EXPECT_EQ(bed.get_headboard_height(), 4190);
    // The headboard ends level with the bed at 4190, so there is nothing to name. The text appears
    // once the headboard is higher than the bed, and 9000 is then written as 900.
    EXPECT_EQ(bed.get_extra_text(), "");
    bed.set_headboard_height(9000);
    EXPECT_EQ(bed.get_extra_text(), "PRN_HEADBOARD_HEIGHT: 900");
    // 9005 is 900.5 mm: whole millimetres, cut.
    bed.set_headboard_height(9005);
    EXPECT_EQ(bed.get_extra_text(), "PRN_HEADBOARD_HEIGHT: 900");
    // Fenn names its legs instead.
    fenn_bed fenn(nullptr);
    EXPECT_EQ(fenn.get_extra_text(), "ODN_LEG_TYPE: ODN_SQUARE_LEGS");
    fenn.set_leg_type(1);
    EXPECT_EQ(fenn.get_extra_text(), "ODN_LEG_TYPE: ODN_ROUND_LEGS");
    // Fenn counts as having no headboard although it still stores a headboard height, 4500 when
    // new. The answer is a number, compared with 1 and 0.
    EXPECT_EQ(fenn.is_without_headboard(), 1);
    EXPECT_EQ(bed.is_without_headboard(), 0);
}

TEST_F(BedLines, TheDisplayNameGivesTheMattressSizeAndTheHeightCode)
{
    struct name_case
    {
        // Hands out a bare pointer that the loop below takes into a unique_ptr, so every case gets
        // a fresh bed.
        std::function<zel::stepped_bed*()> make;
        vector3<int> size;
        const char* expected;
    };
    // The name takes 760 off width and depth, the 380 of frame on either side: 18760 - 760 =
    // 18000, written as 180 cm. The height code depends on an exact step, 4190 for H2 and 5150 for
    // H2,5; 4300 and 4500 match neither and give no brackets.
    const name_case cases[] = {
        {[] { return new tovan_bed(nullptr); }, {18760, 5150, 20760}, "Tovan ODN_BED 180 x 200 (H2,5)"},
        {[] { return new tovan_bed(nullptr); }, {18760, 4190, 20760}, "Tovan ODN_BED 180 x 200 (H2)"},
        // Between the steps (only in precise placing): no code.
        {[] { return new tovan_bed(nullptr); }, {18760, 4500, 20760}, "Tovan ODN_BED 180 x 200"},
        {[] { return new kestrin_bed(nullptr); }, {20760, 4190, 22760}, "Kestrin ODN_BED 200 x 220 (H2)"},
        {[] { return new ulmora_bed(nullptr); }, {9760, 5150, 19760}, "Ulmora ODN_BED 90 x 190 (H2,5)"},
        {[] { return new ulmora_bed(nullptr); }, {9760, 4300, 19760}, "Ulmora ODN_BED 90 x 190"},
        {[] { return new fenn_bed(nullptr); }, {14760, 4500, 21760}, "Fenn ODN_BED 140 x 210"},
        {[] { return new mirel_bed(nullptr); }, {10760, 5150, 20760}, "Mirel ODN_BED 100 x 200 (H2,5)"},
    };
    for (const name_case& c : cases) {
        std::unique_ptr<zel::stepped_bed> bed(c.make());
        bed->set_size(c.size);
        EXPECT_EQ(bed->get_display_name(), c.expected);
    }
}

TEST_F(BedLines, TheWidthAndDepthTypesAreTheMattressSize)
{
    tovan_bed bed(nullptr);
    bed.set_size({18760, 4190, 20760});
    // 18760 - 2 * 380 = 18000, and likewise 20760 - 760 = 20000 for the depth. The height type has
    // nothing taken off.
    EXPECT_EQ(bed.get_width_type(), 18000);
    EXPECT_EQ(bed.get_depth_type(), 20000);
    EXPECT_EQ(bed.get_height_type(), 4190);
}

// ---- The frames ----

TEST_F(BedLines, EachLinesFrameStandsAsItsTableSays)
{
    // 18760 x 20760 (Mirel 10760 x 20760), the headboard at 900 mm.
    tovan_bed tovan(nullptr);
    tovan.set_size({18760, 4190, 20760});
    tovan.set_headboard_height(9000);
    // Order: two foot posts, two head posts, two side rails, foot rail, headboard panel. Rails
    // hang from the bed's top, 4190 - 2500 = 1690. Between the posts remain 18760 - 2 * 1500 =
    // 15760, and the panel reaches from 1690 up to 9000, which makes it 7310 high.
    expect_boxes(pointers(tovan.get_boxes()),
                 {{{1500, 4190, 380}, {0, 0, 20380}},
                  {{1500, 4190, 380}, {17260, 0, 20380}},
                  {{1500, 9000, 380}, {0, 0, 0}},
                  {{1500, 9000, 380}, {17260, 0, 0}},
                  {{380, 2500, 20000}, {0, 1690, 380}},
                  {{380, 2500, 20000}, {18380, 1690, 380}},
                  {{15760, 2500, 380}, {1500, 1690, 20380}},
                  {{15760, 7310, 380}, {1500, 1690, 0}}},
                 "Tovan");
    // No posts and no separate foot rail: foot panel and headboard stand on the floor.
    kestrin_bed kestrin(nullptr);
    kestrin.set_size({18760, 4190, 20760});
    kestrin.set_headboard_height(9000);
    // Foot panel and headboard take the full width of 18760, and the side rails fit between them:
    // 20760 - 2 * 380 = 20000, starting at z 380.
    expect_boxes(pointers(kestrin.get_boxes()),
                 {{{380, 2500, 20000}, {0, 1690, 380}},
                  {{380, 2500, 20000}, {18380, 1690, 380}},
                  {{18760, 4190, 380}, {0, 0, 20380}},
                  {{18760, 9000, 380}, {0, 0, 0}}},
                 "Kestrin");
    // Rails 290 mm high; plinths 600 inside, 4300 - 1800 high.
    ulmora_bed ulmora(nullptr);
    ulmora.set_size({18760, 4300, 20760});
    ulmora.set_headboard_height(9000);
    // Rails start at 4300 - 2900 = 1400, and the headboard from there is 9000 - 1400 = 7600 high.
    // The foot plinth stands at z 20760 - 600 - 380 = 19780 and is 18760 - 2 * 600 = 17560 wide.
    // The head plinth is just 1400 high because the headboard begins above it.
    expect_boxes(pointers(ulmora.get_boxes()),
                 {{{18760, 2900, 380}, {0, 1400, 20380}},
                  {{17560, 2500, 380}, {600, 0, 19780}},
                  {{18760, 7600, 380}, {0, 1400, 0}},
                  {{17560, 1400, 380}, {600, 0, 0}},
                  {{380, 2900, 20000}, {0, 1400, 380}},
                  {{380, 2500, 19780}, {600, 0, 380}},
                  {{380, 2900, 20000}, {18380, 1400, 380}},
                  {{380, 2500, 19780}, {17780, 0, 380}}},
                 "Ulmora");
    // The left side, foot and head panels end at the headboard height; the right side at the bed's.
    mirel_bed mirel(nullptr);
    mirel.set_size({10760, 4190, 20760});
    mirel.set_headboard_height(9000);
    // With the bottom edge at 4190 - 2500 = 1690, panels that follow the headboard are 9000 - 1690
    // = 7310 high, while the right side keeps 2500. All four posts go up to 9000, including the
    // two on the lower right side.
    expect_boxes(pointers(mirel.get_boxes()),
                 {{{1500, 9000, 380}, {0, 0, 20380}},
                  {{1500, 9000, 380}, {9260, 0, 20380}},
                  {{1500, 9000, 380}, {0, 0, 0}},
                  {{1500, 9000, 380}, {9260, 0, 0}},
                  {{380, 7310, 20000}, {0, 1690, 380}},
                  {{380, 2500, 20000}, {10380, 1690, 380}},
                  {{7760, 7310, 380}, {1500, 1690, 20380}},
                  {{7760, 7310, 380}, {1500, 1690, 0}}},
                 "Mirel");
    fenn_bed fenn(nullptr);
    fenn.set_size({18760, 4500, 20760});
    // Here the rails start at 4500 - 2500 = 2000. The foot and head rails run the whole width, so
    // the side rails are shortened to the 20000 between them.
    expect_boxes(pointers(fenn.get_rails()),
                 {{{380, 2500, 20000}, {0, 2000, 380}},
                  {{380, 2500, 20000}, {18380, 2000, 380}},
                  {{18760, 2500, 380}, {0, 2000, 20380}},
                  {{18760, 2500, 380}, {0, 2000, 0}}},
                 "Fenn rails");
    // Legs are set in by the rail's 380: the right ones at 18760 - 380 - 500 = 17880, the foot
    // ones at 20760 - 380 - 500 = 19880. Their 2200 reaches 200 past the rails' lower edge at
    // 2000.
    expect_boxes(pointers(fenn.get_square_legs()),
                 {{{500, 2200, 500}, {380, 0, 19880}},
                  {{500, 2200, 500}, {17880, 0, 19880}},
                  {{500, 2200, 500}, {380, 0, 380}},
                  {{500, 2200, 500}, {17880, 0, 380}}},
                 "Fenn legs");
    // A round leg's position is its axis, not a corner. It stands in the middle of the square
    // leg's footprint: 380 + 250 = 630 and 17880 + 250 = 18130. The order matches that of the
    // square legs.
    const vector3<int> axes[] = {{630, 0, 20130}, {18130, 0, 20130}, {630, 0, 630}, {18130, 0, 630}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vector3<int>(fenn.get_round_legs()[i].get_position()), axes[i]) << i;
        EXPECT_EQ(fenn.get_round_legs()[i].get_radius(), 250.0) << i;
        EXPECT_EQ(fenn.get_round_legs()[i].get_height(), 2200.0) << i;
    }
}

TEST_F(BedLines, AHeadboardAsHighAsTheBedEndsFlushWithTheFrame)
{
    tovan_bed bed(nullptr);
    bed.set_size({18760, 4190, 20760});
    bed.set_headboard_height(4190);
    // Index 7 is the headboard panel in Tovan's box order. It starts at 1690, so a height of 4190
    // leaves 2500, the same as the rails.
    const primitives::box& headboard = bed.get_boxes()[7];
    EXPECT_EQ(headboard.get_size().y, 2500.0);
    EXPECT_EQ(headboard.get_position().y + headboard.get_size().y, 4190.0);
}

// The primitives a bed publishes, in order.
std::vector<primitives::basic_object*> published(zel::object& o)
{
    std::vector<primitives::basic_object*> out;
    for (const auto& p : o.get_published_primitives()) {
        // An error box may be published beside the bed's own parts. It is left out because the
        // tests compare counts and fixed positions in this list.
        if (p.primitive->get_name() != "error_box") {
            out.push_back(p.primitive);
        }
    }
    return out;
}

TEST_F(BedLines, FennPublishesTheLegsOfItsTypeThenItsRailsThenTheMattresses)
{
    fenn_bed bed(nullptr);
    bed.set_size({18760, 4500, 20760});
    struct leg_case
    {
        int type;
        bool round;
    };
    // Square legs first, then round, on the same bed, so the second round also shows that the four
    // square legs leave the list when the type changes.
    for (const leg_case& c : {leg_case{0, false}, leg_case{1, true}}) {
        bed.set_leg_type(c.type);
        bed.set_need_prim_update();
        const std::vector<primitives::basic_object*> parts = published(bed);
        // Four legs, four rails and the two mattresses of a bed 18760 wide. The assertion guards
        // the indexes up to 9 used below.
        ASSERT_EQ(parts.size(), 10u) << c.type;
        for (std::size_t i = 0; i < 4; ++i) {
            // Addresses are compared, so the published parts must be the bed's own members and not
            // copies. The cast gives both branches of the conditional a common pointer type.
            const primitives::basic_object* leg =
                c.round ? static_cast<const primitives::basic_object*>(&bed.get_round_legs()[i])
                        : &bed.get_square_legs()[i];
            EXPECT_EQ(parts[i], leg) << c.type << " leg " << i;
            EXPECT_EQ(parts[4 + i], &bed.get_rails()[i]) << c.type << " rail " << i;
        }
        EXPECT_EQ(parts[8], &bed.get_mattress(0));
        EXPECT_EQ(parts[9], &bed.get_mattress(1));
    }
    // 2 and -1 leave the type.
    bed.set_leg_type(2);
    EXPECT_EQ(bed.get_leg_type(), 1);
    bed.set_leg_type(-1);
    EXPECT_EQ(bed.get_leg_type(), 1);
}

TEST_F(BedLines, TheColourGoesToTheFrameNotToTheMattressesNorFennsLegs)
{
    fenn_bed fenn(nullptr);
    tovan_bed tovan(nullptr);
    // Both pointers are cast to the base because a braced list in a range loop needs a single
    // element type.
    for (zel::stepped_bed* bed : {static_cast<zel::stepped_bed*>(&fenn), static_cast<zel::stepped_bed*>(&tovan)}) {
        // Wide enough for two mattresses, so that get_mattress(1) below is a mattress in use.
        bed->set_size({12760, 4500, 20760});
        ASSERT_TRUE(bed->set_color(oak)) << bed->class_id();
    }
    EXPECT_EQ(fenn.get_rails()[2].get_brush().get_color(), oak->get_draw_color());
    EXPECT_EQ(tovan.get_boxes()[7].get_brush().get_color(), oak->get_draw_color());
    // Both sets of legs can be asked for whatever the leg type is, so the round ones are checked
    // too although this bed has square legs.
    EXPECT_EQ(fenn.get_square_legs()[0].get_brush().get_color(), graphics::color(192, 192, 192));
    EXPECT_EQ(fenn.get_round_legs()[3].get_brush().get_color(), graphics::color(192, 192, 192));
    EXPECT_EQ(tovan.get_mattress(1).get_brush().get_color(), graphics::color(180, 180, 192));
}

// ---- The mattresses ----

TEST_F(BedLines, ANarrowBedHasOneMattressAWideOneTwoSideBySide)
{
    struct mattress_case
    {
        int width;
        int count;
        // Left edge of each mattress; it needs as many entries as count, since the loop indexes
        // it.
        std::vector<double> x;
        double mattress_width;
    };
    // A mattress starts 430 in from the bed's edge on either side: 10760 - 860 = 9900 for a single
    // one. At 12760 the 11900 is halved, and the second begins where the first ends, 430 + 5950 =
    // 6380.
    const mattress_case cases[] = {
        {10760, 1, {430}, 9900},
        // 11900 inside: two of 5950.
        {12760, 2, {430, 6380}, 5950},
    };
    for (const mattress_case& c : cases) {
        tovan_bed bed(nullptr);
        bed.set_size({c.width, 4190, 20760});
        EXPECT_EQ(bed.get_mattress_count(), c.count);
        bed.set_need_prim_update();
        // Tovan's eight frame boxes and then the mattresses; a narrow bed must not publish an
        // unused second one.
        EXPECT_EQ(published(bed).size(), 8u + c.count) << c.width;
        for (int i = 0; i < c.count; ++i) {
            const primitives::mesh& m = bed.get_mattress(i);
            EXPECT_EQ(m.get_position(), vector3<double>(c.x[i], 4190 - 1200, 430)) << c.width << " " << i;
            // Vertices are relative to the mesh's position, so the largest x is the mattress's
            // width and not its right edge in the bed.
            double max_x = 0;
            for (auto v = m.vertices_begin(); v != m.vertices_end(); ++v) {
                max_x = std::max(max_x, v->x);
            }
            EXPECT_EQ(max_x, c.mattress_width) << c.width << " " << i;
        }
    }
}

// A plain TEST, as the mesh builder needs neither design nor policies.
TEST(BevelledBoxMesh, IsAClosedBoxOf32VerticesAnd60TrianglesFacingOutwards)
{
    primitives::mesh m;
    // A stray vertex put in beforehand: the builder has to empty the mesh first, or the count
    // below would be 33 and all indexes would shift.
    m.add_vertex({1, 2, 3});
    zel::build_bevelled_box_mesh(m, 9900, 2000, 19900, 100, 100, 100);
    ASSERT_EQ(m.vertices_size(), 32u);
    // The counts fit a closed surface without holes: 60 triangles have 90 shared edges, and 32 -
    // 90 + 60 = 2.
    ASSERT_EQ(m.triangles_size(), 60u);
    std::vector<vector3<double>> v(m.vertices_begin(), m.vertices_end());
    // The top face at y 2000 from x 100 to 9800 and z 100 to 19800.
    EXPECT_EQ(v[28], vector3<double>(100, 2000, 100));
    EXPECT_EQ(v[29], vector3<double>(9800, 2000, 100));
    EXPECT_EQ(v[30], vector3<double>(9800, 2000, 19800));
    EXPECT_EQ(v[31], vector3<double>(100, 2000, 19800));
    // The middle rings span the whole box.
    EXPECT_EQ(v[10], vector3<double>(9900, 100, 100));
    EXPECT_EQ(v[20], vector3<double>(9800, 1900, 19900));
    // Closed: every edge is met once in each direction.
    std::map<std::pair<unsigned, unsigned>, int> edges;
    // Edges are counted with their direction. Two neighbouring triangles with the same winding run
    // along their shared edge in opposite directions; a flipped triangle would give one direction
    // twice, and a hole would leave an edge without its reverse.
    for (auto t = m.triangles_begin(); t != m.triangles_end(); ++t) {
        for (int k = 0; k < 3; ++k) {
            ++edges[{t->v[k], t->v[(k + 1) % 3]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
    // Outwards: each face's normal (right-handed) points away from the centre,
    // and the signed volume is positive.
    const vector3<double> centre(4950, 1000, 9950);
    double volume = 0;
    for (auto t = m.triangles_begin(); t != m.triangles_end(); ++t) {
        const vector3<double>& a = v[t->v[0]];
        const vector3<double>& b = v[t->v[1]];
        const vector3<double>& c = v[t->v[2]];
        const vector3<double> e1 = b - a, e2 = c - a;
        const vector3<double> n(e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x);
        const vector3<double> g = (a + b + c) * (1.0 / 3.0) - centre;
        // The sign of the dot product is enough because the box is convex and the centre lies
        // inside it: an outward normal then points the same way as the line from the centre to the
        // face's middle.
        EXPECT_GT(n.x * g.x + n.y * g.y + n.z * g.z, 0.0) << t->v[0] << "," << t->v[1] << "," << t->v[2];
        // Signed volume of the tetrahedron from the origin to this triangle. Over a closed mesh
        // the parts outside cancel out, so the sum is the enclosed volume wherever the origin
        // lies.
        volume += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6;
    }
    EXPECT_GT(volume, 0.0);
    // Less than the whole box, more than the box without its bevelled rim.
    EXPECT_LT(volume, 9900.0 * 2000 * 19900);
    // The lower bound takes the bevel of 100 off both ends of each axis: 9700 by 1800 by 19700.
    EXPECT_GT(volume, 9700.0 * 1800 * 19700);
}

// ---- Designs ----

TEST_F(BedLines, EachLineIsReadBackAsItWasWritten)
{
    // Reading a design creates its objects through this factory, so the classes are registered
    // before the first read and taken out after the last.
    register_all_classes(zel::get_object_factory());
    // Drawn 200, 200, 200: not as the default colour (100, 80, 60).
    const refcount_ptr<zel::object_color> grey = test_colours::grouped_colour("GREY", {"RUNDVIK38_INTERIOR_ALL"});
    // The brush of the bed's first frame box.
    const auto frame_colour = [](zel::stepped_bed& b) {
        if (auto* fenn = dynamic_cast<fenn_bed*>(&b)) {
            return fenn->get_rails()[0].get_brush().get_color();
        }
        if (auto* kestrin = dynamic_cast<kestrin_bed*>(&b)) {
            return kestrin->get_boxes()[0].get_brush().get_color();
        }
        if (auto* ulmora = dynamic_cast<ulmora_bed*>(&b)) {
            return ulmora->get_boxes()[0].get_brush().get_color();
        }
        if (auto* mirel = dynamic_cast<mirel_bed*>(&b)) {
            return mirel->get_boxes()[0].get_brush().get_color();
        }
        return dynamic_cast<tovan_bed&>(b).get_boxes()[0].get_brush().get_color();
    };
    struct line_case
    {
        std::function<zel::stepped_bed*()> make;
        vector3<int> size;
        int headboard;
    };
    const line_case cases[] = {
        {[] { return new tovan_bed(nullptr); }, {18760, 5150, 20760}, 9000},
        {[] { return new kestrin_bed(nullptr); }, {9760, 4190, 22760}, 12000},
        {[] { return new ulmora_bed(nullptr); }, {14760, 4300, 21760}, 4300},
        {[] {
             // The leg type is set away from 0, because a type lost in writing or reading would
             // come back as 0 and go unnoticed.
             auto* fenn = new fenn_bed(nullptr);
             fenn->set_leg_type(1);
             return fenn;
         },
         {20760, 4500, 20760}, 4500},
        {[] { return new mirel_bed(nullptr); }, {10760, 5150, 19760}, 7000},
    };
    for (const line_case& c : cases) {
        zel::stepped_bed* bed = c.make();
        // The bed stays in the design for one round. It is removed and deleted at the end, so the
        // next text holds a single bed and the search below cannot pick a wrong one.
        space->add_object(bed);
        bed->place({5000, 0, 3000}, c.size);
        bed->set_rotation(90);
        bed->set_headboard_height(c.headboard);
        ASSERT_TRUE(bed->set_color(grey));
        const std::string text = text_of(*space);
        std::unique_ptr<zel::object_space> read = read_text(text);
        zel::stepped_bed* back = nullptr;
        // The design holds the room's walls as well, so the bed is found by its type. It belongs
        // to the read space, which lives until the end of the round.
        for (const auto& [id, o] : read->get_objects()) {
            if (auto* b = dynamic_cast<zel::stepped_bed*>(o)) {
                back = b;
            }
        }
        ASSERT_NE(back, nullptr) << bed->class_id();
        EXPECT_EQ(back->class_id(), bed->class_id());
        EXPECT_EQ(back->get_size(), c.size) << bed->class_id();
        EXPECT_EQ(back->get_position(), vector3<int>(5000, 0, 3000)) << bed->class_id();
        EXPECT_EQ(back->get_rotation(), 90.0) << bed->class_id();
        // Compared with what the written bed stores, not with c.headboard, since the setter may
        // move the value to a limit.
        EXPECT_EQ(back->get_stored_headboard_height(), bed->get_stored_headboard_height()) << bed->class_id();
        EXPECT_EQ(back->get_display_name(), bed->get_display_name());
        EXPECT_EQ(back->get_extra_text(), bed->get_extra_text());
        ASSERT_TRUE(back->get_color());
        EXPECT_EQ(back->get_color()->get_id(), "GREY") << bed->class_id();
        // The frame is drawn in the colour read.
        EXPECT_EQ(frame_colour(*bed), grey->get_draw_color()) << bed->class_id();
        EXPECT_EQ(frame_colour(*back), grey->get_draw_color()) << bed->class_id() << " read";
        // Written again, the bed is the same text.
        const auto objects_of = [](const std::string& design) {
            const std::size_t from = design.find("<mb_objects>");
            return design.substr(from, design.find("</mb_objects>") - from);
        };
        EXPECT_EQ(objects_of(text_of(*read)), objects_of(text)) << bed->class_id();
        if (auto* fenn = dynamic_cast<fenn_bed*>(back)) {
            EXPECT_EQ(fenn->get_leg_type(), 1);
        }
        delete space->remove_object(bed);
    }
    unregister_all_classes();
}

TEST_F(BedLines, AHeadboardOrLegTypeMissingOrOutOfRangeInADesignReadsAsTheDefault)
{
    register_all_classes(zel::get_object_factory());
    auto* bed = new fenn_bed(nullptr);
    space->add_object(bed);
    bed->place({5000, 0, 3000}, {12760, 4500, 20760});
    bed->set_leg_type(1);
    const std::string text = text_of(*space);
    const std::string leg = "<leg_type>1</leg_type>";
    // Makes sure the exact element is there: erase and replace below would throw if find had no
    // match.
    ASSERT_NE(text.find(leg), std::string::npos) << text;
    // Reads a changed text and answers its Fenn bed, or null if there is none. The return type is
    // spelled out because the pointer and nullptr would otherwise be deduced as different types.
    const auto read_fenn = [&](const std::string& changed) -> fenn_bed* {
        read_spaces.push_back(read_text(changed));
        for (const auto& [id, o] : read_spaces.back()->get_objects()) {
            if (auto* f = dynamic_cast<fenn_bed*>(o)) {
                return f;
            }
        }
        return nullptr;
    };
    std::string without = text;
    without.erase(without.find(leg), leg.size());
    // The test never sets this height; 4500 is what a new Fenn stores, and it is written all the
    // same.
    const std::string headboard = "<headboard_height>4500</headboard_height>";
    ASSERT_NE(without.find(headboard), std::string::npos) << text;
    without.erase(without.find(headboard), headboard.size());
    fenn_bed* missing = read_fenn(without);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->get_leg_type(), 0);
    // A missing height stays 0 in store and is not raised to the line's least. What the bed
    // answers as its headboard height is then 4500, the height of the bed.
    EXPECT_EQ(missing->get_stored_headboard_height(), 0);
    EXPECT_EQ(missing->get_headboard_height(), 4500);
    std::string five = text;
    // Starts again from the untouched text, so the leg type is the one thing that differs in this
    // design.
    five.replace(five.find(leg), leg.size(), "<leg_type>5</leg_type>");
    fenn_bed* bad = read_fenn(five);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->get_leg_type(), 0);
    EXPECT_EQ(bad->get_leg_type_text(), "ODN_SQUARE_LEGS");
    // The read beds are destroyed while their classes are still registered; missing and bad must
    // not be used after this.
    read_spaces.clear();
    unregister_all_classes();
}

} // namespace catalogue_beds_bed_lines_test
