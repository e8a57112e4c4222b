// The bed line policies: their sizes and headboard limits, the conversion
// between the outer size of a bed frame and its mattress size, and the
// headboard height a bed keeps.
#include "../model/model_stubs.h"
#include "catalogue/beds/stepped_bed.h"
#include "catalogue/lines/beds/bed_lines_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_policies_bed_info_test {

// One row of expected answers for a bed line, read by both table tests. The first entry of heights
// also serves as the expected least height and least headboard height, so the list must not be
// empty and must begin with its smallest value.
struct bed_case
{
    // Shared ownership lets the rows be copied out of the initializer list in bed_lines(); a
    // unique_ptr could not be.
    std::shared_ptr<const bed_info> line;
    const char* id;
    const char* display_name;
    std::vector<int> widths;
    std::vector<int> heights;
    // Kept apart from heights because the limit need not be a standard height: Fenn offers 4500
    // and allows up to 5500.
    int max_height;
};

std::vector<bed_case> bed_lines()
{
    const std::vector<int> all_widths = {9760, 10760, 12760, 14760, 16760, 18760, 20760};
    return {
        {std::make_shared<tovan_info>(), "tovan", "Tovan", all_widths, {4190, 5150}, 5150},
        {std::make_shared<kestrin_info>(), "kestrin", "Kestrin", all_widths, {4190, 5150}, 5150},
        {std::make_shared<ulmora_info>(), "ulmora", "Ulmora", all_widths, {4300, 5150}, 5150},
        {std::make_shared<fenn_info>(), "fenn", "Fenn", all_widths, {4500}, 5500},
        {std::make_shared<mirel_info>(), "mirel", "Mirel", {9760, 10760}, {4190, 5150}, 5150},
    };
}

TEST(bed_info, each_line_offers_its_sizes_and_headboard_limits)
{
    for (const bed_case& c : bed_lines()) {
        SCOPED_TRACE(c.id);
        const bed_info& line = *c.line;
        EXPECT_EQ(line.get_id(), c.id);
        EXPECT_EQ(line.get_display_name(), c.display_name);
        EXPECT_EQ(line.get_default_thickness(nullptr, nullptr), 380);
        EXPECT_EQ(line.get_standard_widths(), c.widths);
        EXPECT_EQ(line.get_standard_heights(), c.heights);
        EXPECT_EQ(line.get_standard_depths(), (std::vector<int>{19760, 20760, 21760, 22760}));
        EXPECT_EQ(line.get_min_width(nullptr), 9760);
        // The limit does not follow from the offered widths: Mirel's list ends at 10760 and the
        // line still answers 20760.
        EXPECT_EQ(line.get_max_width(nullptr), 20760);
        EXPECT_EQ(line.get_min_height(nullptr), c.heights.front());
        EXPECT_EQ(line.get_max_height(nullptr), c.max_height);
        EXPECT_EQ(line.get_min_depth(nullptr), 19760);
        EXPECT_EQ(line.get_max_depth(nullptr), 22760);
        EXPECT_EQ(line.get_min_headboard_height(), c.heights.front());
        EXPECT_EQ(line.get_max_headboard_height(), 12000);
        EXPECT_EQ(line.get_height_offset(nullptr), 20760) << "the smallest fitting depth";
        EXPECT_FALSE(line.is_wardrobe_line());
        EXPECT_FALSE(line.snaps_height_on_placing());
        EXPECT_EQ(line.get_first_step_value(), 1) << "one module";
        EXPECT_EQ(line.get_layout_limit(), 1);
        EXPECT_EQ(line.get_default_color_key(), "DEFAULT_BED");
        EXPECT_EQ(line.get_allowed_colors_key(), "RUNDVIK38_INTERIOR_ALL");
        // Every standard width is one the width raster gives back.
        for (int width : c.widths) {
            int snapped = 0;
            // The 100 added takes the value off the raster, so handing it back unchanged would
            // fail: 9860 has to come back as 9760.
            EXPECT_TRUE(line.snap_width_nearest(width + 100, snapped));
            EXPECT_EQ(snapped, width);
        }
    }
}

// Two 38 mm boards lie between the outer size and the mattress.
TEST(bed_info, outer_and_inner_sizes_differ_by_two_boards)
{
    for (const bed_case& c : bed_lines()) {
        SCOPED_TRACE(c.id);
        const bed_info& line = *c.line;
        // Two boards of 380 make 760, so 9760 outside leaves 9000 inside, and 20000 inside needs
        // 20760 outside.
        EXPECT_EQ(line.get_inner_width(9760), 9000);
        EXPECT_EQ(line.get_outer_width(20000), 20760);
        EXPECT_EQ(line.get_inner_depth(19760), 19000);
        EXPECT_EQ(line.get_outer_depth(22000), 22760);
        for (int outer : c.widths) {
            EXPECT_EQ(line.get_outer_width(line.get_inner_width(outer)), outer);
            // Widths can serve as depths here because the conversion is a fixed difference and
            // applies no size limits: 9760 lies below the least depth of 19760 and still has to
            // survive the round trip.
            EXPECT_EQ(line.get_outer_depth(line.get_inner_depth(outer)), outer);
        }
    }
}

// A bed of a line, its headboard as high as the bed.
class bed : public model_stubs::interior_object_stub<zel::stepped_bed>
{
public:
    // The line is borrowed and may be null; it has to outlive the bed.
    explicit bed(const interior_info* line) : interior_object_stub(nullptr), m_line(line) {}
    const interior_info* get_interior_info() const override { return m_line; }
    int get_headboard_height() const override { return get_height(); }

private:
    const interior_info* m_line;
};

TEST(bed_info, a_bed_holds_its_headboard_height_within_its_lines_limits)
{
    const kestrin_info kestrin;
    const fenn_info fenn;
    // A plain interior_info is no bed_info and brings no headboard limits, so a height set under
    // it is stored as asked, just as with no line at all.
    const interior_info wardrobe("wardrobe", "Wardrobe", 220);
    struct headboard_case
    {
        const interior_info* line;
        int asked;
        int kept;
    };
    // Kestrin raises 3000 to 4190, cuts 13000 to 12000 and leaves 8000 alone. Fenn's lower limit
    // is 4500, so the 4190 that suits Kestrin is raised there.
    const headboard_case cases[] = {
        {&kestrin, 3000, 4190}, {&kestrin, 13000, 12000}, {&kestrin, 8000, 8000},
        {&fenn, 4190, 4500},    {&wardrobe, 3000, 3000},  {nullptr, 3000, 3000},
    };
    for (const headboard_case& c : cases) {
        // Each case needs a fresh bed, because the stored height has to start at 0 before the
        // setter runs.
        bed b(c.line);
        EXPECT_EQ(b.get_stored_headboard_height(), 0);
        b.set_headboard_height(c.asked);
        EXPECT_EQ(b.get_stored_headboard_height(), c.kept)
            << (c.line ? c.line->get_id() : "no line") << " " << c.asked;
    }
}

} // namespace catalogue_policies_bed_info_test
