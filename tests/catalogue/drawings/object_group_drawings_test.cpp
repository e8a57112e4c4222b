// The object-group views: the members' edges written below the view, their
// heights beside it, standard panels snapping to add-on panel edges.
#include "catalogue/drawings/object_group_drawings.h"
#include "catalogue/drawings/object_groups.h"
#include "group_pieces.h"
#include "overlay_text.h"

#include <gtest/gtest.h>

namespace catalogue_drawings_object_group_drawings_test {

using namespace zel::drawings;
using drawing_pieces::place;

// Keeps the labels and leaves out the lines, for tests that check texts and places but not the
// tick marks.
std::vector<std::string> labels_of(const printer::drawing& d)
{
    std::vector<std::string> labels;
    for (const std::string& line : drawing_text::overlays(d)) {
        if (line.rfind("label", 0) == 0) {
            labels.push_back(line);
        }
    }
    return labels;
}

// An ASSERT can't be used in a function that returns a value, so a wrong count is only recorded
// here. With no drawing the result is null, which is why callers assert the pointer before using
// it.
drawing_ptr only_drawing(const zel::object_space& space)
{
    const std::vector<drawing_ptr> drawings = create_object_group_drawings(space);
    EXPECT_EQ(drawings.size(), 1u);
    return drawings.empty() ? drawing_ptr() : drawings.front();
}

TEST(object_group_drawings, one_wall_panel_gets_its_edges_below_and_its_heights_on_the_left)
{
    zel::object_space space(nullptr);
    place<drawing_pieces::wall_panel>(space, vector3<int>(3000, 0, 0), vector3<int>(6000, 20000, 200));
    const drawing_ptr d = only_drawing(space);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->get_title(), "GT_OBJECT_GROUP : GT_FRONTVIEW");
    // The width is the panel's 6000 plus a margin of 100 on each side, which also puts the panel's
    // edges at 100 and 6100 in the overlays below.
    EXPECT_EQ(d->get_size(), vector3<double>(6200, 20250, 12200));
    EXPECT_TRUE(d->get_starts_new_page());
    EXPECT_TRUE(d->get_starts_new_scale());
    EXPECT_FALSE(d->get_fixed_scale());
    EXPECT_TRUE(d->get_find_maxscale_orientation());
    EXPECT_FALSE(d->get_keep_same_orientation());
    EXPECT_EQ(d->get_primitives().size(), 1u);
    // Labels count from the group's left edge, not from the room's origin: the panel at x 3000
    // reads 0 to 600. Texts are in millimetres, a tenth of the model's units. Each label is
    // followed by its own tick line.
    EXPECT_EQ(
        drawing_text::overlays(*d),
        (std::vector<std::string>{
            "line p(0,0) s(0,0) -> p(0,0) s(6200,0) w1", "label s(100,0) p(0,30) \"0\" centre top r0",
            "line s(100,0) p(0,0) -> s(100,0) p(0,5) w1", "label s(6100,0) p(0,30) \"600\" centre top r0",
            "line s(6100,0) p(0,0) -> s(6100,0) p(0,5) w1", "label s(0,0) p(-10,0) \"0\" right centre r0",
            "line s(0,0) p(0,0) -> s(0,0) p(-5,0) w1", "label s(0,20000) p(-10,0) \"2000\" right centre r0",
            "line s(0,20000) p(0,0) -> s(0,20000) p(-5,0) w1"}));
}

TEST(object_group_drawings, a_standard_panel_snaps_to_an_add_on_panel_edge_within_10_mm)
{
    // Both panels end at x 6000, so only their left edges differ. At 80 and 100 units the standard
    // panel takes over the add-on panel's edge and reads 8 and 10; at 110, or 11 mm, it keeps its
    // own 0.
    const struct
    {
        int apart;
        const char* left_label;
    } cases[] = {{80, "8"}, {100, "10"}, {110, "0"}};
    for (const auto& c : cases) {
        zel::object_space space(nullptr);
        place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0), vector3<int>(6000, 20000, 200));
        place<drawing_pieces::addon_panel>(space, vector3<int>(c.apart, 0, 0),
                                           vector3<int>(6000 - c.apart, 20000, 200));
        const drawing_ptr d = only_drawing(space);
        ASSERT_TRUE(d);
        const std::vector<std::string> texts = drawing_text::label_texts(*d);
        // Two edges and two heights for each of two panels. The count must hold before indexing:
        // the standard panel's left edge is at 0, the add-on panel's at 4.
        ASSERT_EQ(texts.size(), 8u);
        EXPECT_EQ(texts[0], c.left_label) << c.apart << " apart";
        EXPECT_EQ(texts[4], std::to_string(c.apart / 10)) << "the add-on panel keeps its own edge";
    }
}

TEST(object_group_drawings, a_wall_spot_gets_one_centred_edge_label_below_it_and_its_top_on_the_right)
{
    zel::object_space space(nullptr);
    place<drawing_pieces::wall_spot>(space, vector3<int>(0, 15000, 0), vector3<int>(1000, 1000, 300));
    const drawing_ptr d = only_drawing(space);
    ASSERT_TRUE(d);
    // The spot spans x 0 to 1000, so its middle at 500 reads 50 and is drawn at 600, after the
    // margin of 100. Its top is 15000 + 1000 = 16000, which reads 1600.
    EXPECT_EQ(labels_of(*d),
              (std::vector<std::string>{"label s(600,14550) p(0,5) \"50\" centre top r0",
                                        "label s(1200,16000) p(10,0) \"1600\" left centre r0"}));
}

TEST(object_group_drawings, a_piece_of_no_panel_kind_is_labelled_at_its_own_bottom_and_on_the_right)
{
    zel::object_space space(nullptr);
    place<drawing_pieces::plateau>(space, vector3<int>(0, 0, 0), vector3<int>(6000, 7000, 4000));
    const drawing_ptr d = only_drawing(space);
    ASSERT_TRUE(d);
    // Both edges are labelled at height 0, where the piece begins, and only its top of 7000 gets a
    // height label, unlike a wall panel, which also gets one for its bottom.
    EXPECT_EQ(labels_of(*d), (std::vector<std::string>{"label s(100,0) p(0,5) \"0\" left top r0",
                                                       "label s(6100,0) p(0,5) \"600\" right top r0",
                                                       "label s(6200,7000) p(10,0) \"700\" left centre r0"}));
}

TEST(object_group_drawings, every_group_gets_a_view_and_an_empty_space_none)
{
    zel::object_space space(nullptr);
    EXPECT_TRUE(create_object_group_drawings(space).empty());
    place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0), vector3<int>(6000, 20000, 200));
    // Stands 28000 away and is turned to face the first panel, so the two form separate groups
    // with a view each.
    place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 28000), vector3<int>(6000, 20000, 200),
                                      180.0);
    EXPECT_EQ(create_object_group_drawings(space).size(), 2u);
}

} // namespace catalogue_drawings_object_group_drawings_test
