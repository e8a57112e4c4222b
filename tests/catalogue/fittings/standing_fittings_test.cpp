// The section box, the glass inset, the sloped shoe shelf and the newer
// shoe rack: their sizes, placing, checks and order texts.
#include "fittings_fixture.h"

#include "catalogue/interiors/walled_module.h"

namespace catalogue_fittings_standing_test {

using fittings_test_support::fittings_test;
using zel::object;

// A second kind of support beside the shelf. The test that uses it sets its position and size by
// hand, so that its top can be moved against a shelf's.
class test_sub_module : public model_stubs::object_stub<zel::drawer_sub_module_v2>
{
public:
    test_sub_module() : object_stub(nullptr) { set_id("sub_module"); }
};

using SectionBoxes = fittings_test;

// Sizes are tenths of a millimetre. The horizontal steps lie 2920 apart with 120 over: two columns
// start at 2 x 2920 + 120 = 5960, three at 8880, four at 11800.
TEST_F(SectionBoxes, ColumnsFollowTheWidthUnlessVertical)
{
    const struct
    {
        int width;
        int columns;
    } cases[] = {{5959, 1}, {5960, 2}, {8879, 2}, {8880, 3}, {11799, 3}, {11800, 4}};
    for (const auto& c : cases) {
        zel::section_box box(&texts);
        box.set_size({c.width, 3600, 4780});
        EXPECT_EQ(box.get_columns(), c.columns) << c.width;
        EXPECT_EQ(box.set_columns(7), c.columns) << "a horizontal box keeps its count";
        EXPECT_EQ(box.get_rows(), 3);
    }
    // set_columns answers with the count it kept. A vertical box clamps the request to its range:
    // at 8000 that is 2 to 4, so 9 becomes 4 and 0 becomes 2.
    const struct
    {
        int width;
        int min;
        int max;
        int asked;
        int kept;
    } vertical[] = {{8000, 2, 4, 9, 4}, {8000, 2, 4, 0, 2}, {9000, 2, 7, 7, 7}, {5000, 1, 3, 1, 1}};
    for (const auto& c : vertical) {
        zel::section_box box(&texts);
        box.set_variant(2);
        box.set_size({c.width, 3600, 4780});
        EXPECT_EQ(box.get_min_columns(), c.min) << c.width;
        EXPECT_EQ(box.get_max_columns(), c.max) << c.width;
        EXPECT_EQ(box.set_columns(c.asked), c.kept) << c.width << " asked " << c.asked;
        EXPECT_EQ(box.get_rows(), 1);
    }
}

// A shelf is 190 thick, so the one at 6000 carries the box at 6190 and the next leaves a gap of
// 3500. The pointer's x of 2000 does not count: the box starts at the left end and fills the
// width.
TEST_F(SectionBoxes, StandsOnTheShelfBelowAndFillsTheGapAbove)
{
    shelf_at(6000);
    shelf_at(6190 + 3500);
    auto* box = place_in(module, new zel::section_box(&texts), {2000, 7000, 0});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_position(), vector3<int>(0, 6190, 0));
    EXPECT_EQ(box->get_size(), vector3<int>(10000, 3480, 4720)) << "the gap less 20; the depth less 20";
    EXPECT_EQ(box->get_display_name(),
              "[ODN_SECTION_BOX] - [GT_HORIZONTAL] (3 x 3 [ODN_SECTIONS]) ([ODN_MADE_TO_MEASURE])");
    EXPECT_EQ(box->get_qtx_group_code(), "I011");

    // 380 mm to the next shelf: the standard height.
    shelf_at(12000);
    shelf_at(12190 + 3800);
    // The gap less 20 would allow 3780, but the height stops at the standard 3600, and the
    // made-to-measure note leaves the name.
    auto* standard = place_in(module, new zel::section_box(&texts), {2000, 13000, 0});
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->get_size().y, 3600);
    EXPECT_EQ(standard->get_display_name(), "[ODN_SECTION_BOX] - [GT_HORIZONTAL] (3 x 3 [ODN_SECTIONS])");
    EXPECT_EQ(place_in(module, new zel::section_box(&texts), {2000, 1000, 0}), nullptr) << "no shelf below";
}

TEST_F(SectionBoxes, NeverTallerThanTheGapToTheShelfAbove)
{
    shelf_at(6000);
    shelf_at(6190 + 3000);
    zel::section_box box(&texts);
    vector3<int> position(2000, 7000, 0);
    // The position step succeeds because there is a shelf below; the gap is judged by the size
    // step. That call is given no position, so the place found is set on the box first.
    ASSERT_TRUE(box.adapt_placing_position(&box, position, module));
    box.set_position(position);
    vector3<int> size = box.get_size();
    EXPECT_FALSE(box.adapt_placing_size(&box, size, module)) << "a 300 mm gap takes no 360 mm box";
}

TEST_F(SectionBoxes, AVerticalBoxGetsAColumnFor250MmAndItsOwnTypeId)
{
    shelf_at(6000);
    auto* box = new zel::section_box(&texts);
    // The variant has to be set before placing, as it changes both the class id and the way
    // columns are counted: a horizontal box of the same 10000 width gets 3, not 4.
    box->set_variant(2);
    EXPECT_EQ(box->class_id(), "qrv_section_box_vertical");
    box = place_in(module, box, {2000, 7000, 0});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_size().y, 3600) << "no shelf above: the standard height";
    EXPECT_EQ(box->get_columns(), 4) << "10000 / 2500";
    EXPECT_EQ(box->get_display_name(), "[ODN_SECTION_BOX] - [GT_VERTICAL] (4 x 1 [ODN_SECTIONS])");
    zel::section_box two_high(&texts);
    two_high.set_variant(1);
    EXPECT_EQ(two_high.class_id(), "qrv_section_box_horizontal_2high");
}

TEST_F(SectionBoxes, TooShallowOrTooNarrowIsRefused)
{
    shelf_at(6000);
    zel::section_box box(&texts);
    vector3<int> position(2000, 7000, 0);
    ASSERT_TRUE(box.adapt_placing_position(&box, position, module));
    box.set_position(position);
    for (const auto& [width, depth, fits] :
         {std::tuple{3240, 4740, true}, std::tuple{3239, 4740, false}, std::tuple{10000, 2040, true},
          std::tuple{10000, 2039, false}}) {
        module->set_internal_width(width);
        module->set_depth(depth);
        // Fetched anew in each pass, because adapt_placing_size writes into it and one case must
        // not feed the next.
        vector3<int> size = box.get_size();
        EXPECT_EQ(box.adapt_placing_size(&box, size, module), fits) << width << " x " << depth;
    }
}

// ---- Glass inset ----

class GlassInsets : public fittings_test
{
public:
    // An inset is refused without a back panel, so the tests of this group start with one. It is
    // added as a child and also named to the module as its back panel.
    void SetUp() override
    {
        fittings_test::SetUp();
        auto* panel = new catalogue_doubles::backpanel_double(&texts);
        ASSERT_TRUE(module->add_child_object(panel));
        module->set_back_panel(panel);
    }
};

TEST_F(GlassInsets, StandsOnItsSupportAndReaches5MmIntoTheOneAbove)
{
    shelf_at(6000);
    shelf_at(6190 + 5000);
    auto* inset = place_in(module, new zel::glass_inset(&texts), {3000, 7000, 0});
    ASSERT_NE(inset, nullptr);
    // Half a millimetre stays free at each side: x is 5 and the width 10000 - 2 x 5. The height is
    // the gap of 5000 plus the 50 overlap, while the catalogue size leaves both corrections out.
    EXPECT_EQ(inset->get_position(), vector3<int>(5, 6190, 0));
    EXPECT_EQ(inset->get_size(), vector3<int>(9990, 5050, 40));
    EXPECT_EQ(inset->get_catalog_size(), vector3<int>(10000, 5000, 40));
    EXPECT_EQ(inset->get_display_name(), "[ODN_GLASS_INSET]");
    EXPECT_EQ(inset->get_qtx_group_code(), "I021");
}

TEST_F(GlassInsets, AtMost1200MmHigh)
{
    shelf_at(2000);
    shelf_at(2190 + 11990);
    zel::glass_inset inset(&texts);
    vector3<int> position(3000, 3000, 0);
    ASSERT_TRUE(inset.adapt_placing_position(&inset, position, module));
    inset.set_position(position);
    // The gap of 11990 plus the 50 overlap asks for 12040. The call refuses and still writes the
    // cut height back, so a caller must look at the result and not just at the size.
    vector3<int> size = inset.get_size();
    EXPECT_FALSE(inset.adapt_placing_size(&inset, size, module));
    EXPECT_EQ(size.y, 12000) << "12040 is cut";
}

// The last argument picks the direction: 1 gives the support with the highest top below the point,
// 2 the lowest one above it. With a height of 1190 the sub module's top is 5000 + 1190 = 6190,
// level with the shelf's.
TEST_F(GlassInsets, TheHigherSupportOfShelfAndSubModuleBelow)
{
    zel::shelf* low = shelf_at(6000);
    auto* sub = new test_sub_module;
    ASSERT_TRUE(module->add_child_object(sub));
    sub->set_position({0, 5000, 0});
    sub->set_size({10000, 1500, 4740});
    zel::glass_inset inset(&texts);
    EXPECT_EQ(inset.find_part_below(module, {3000, 8000, 0}, 1), sub) << "its top 6500 above the shelf's";
    sub->set_size({10000, 1190, 4740});
    EXPECT_EQ(inset.find_part_below(module, {3000, 8000, 0}, 1), low) << "a tie goes to the shelf";
    EXPECT_EQ(inset.find_part_below(module, {3000, 4000, 0}, 2), sub) << "above: the lower one";
    // Without a back panel no inset.
    module->delete_child(module->get_back_panel());
    vector3<int> position(3000, 8000, 0);
    EXPECT_FALSE(inset.adapt_placing_position(&inset, position, module));
}

// ---- Shoe shelf ----

using ShoeShelves = fittings_test;

// The pointer at 5000 goes to the level 5120, and the shelf lies at 5030. Its body is 2420 high,
// but the catalogue size states 500.
TEST_F(ShoeShelves, OnTheRasterAsDeepAsTheModuleAllows)
{
    auto* shelf = place_in(module, new zel::shoe_shelf(&texts), {2000, 5000, 0});
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->get_position(), vector3<int>(0, 5120 - 90, 0)) << "the raster level less the offset";
    EXPECT_EQ(shelf->get_size(), vector3<int>(10000, 2420, 4740));
    EXPECT_EQ(shelf->get_catalog_size(), vector3<int>(10000, 500, 4740));
    EXPECT_EQ(shelf->get_height_type(), 190);
    EXPECT_EQ(shelf->get_display_name(), "[ODN_SHOE_SHELF]");
    EXPECT_EQ(shelf->get_qtx_group_code(), "I005");
    EXPECT_EQ(shelf->get_secondary_color(), alu) << "the profile colour";
    shelf->calc_env_dependencies();
    EXPECT_EQ(shelf->get_error_state(), 0);
}

TEST_F(ShoeShelves, A2999DeepPlaceIsRefusedAndAShelfThereIsInError)
{
    module->set_depth(2999);
    zel::shoe_shelf probe(&texts);
    vector3<int> position(2000, 5000, 0);
    ASSERT_TRUE(probe.adapt_placing_position(&probe, position, module));
    probe.set_position(position);
    vector3<int> size = probe.get_size();
    EXPECT_FALSE(probe.adapt_placing_size(&probe, size, module));
    // Normal placing would refuse this depth, so the shelf is added and placed by hand. It keeps
    // its depth of 2999 and reports the problem through its error state once calc_env_dependencies
    // has run.
    auto* placed = new zel::shoe_shelf(&texts);
    ASSERT_TRUE(module->add_child_object(placed));
    placed->place(position, size);
    placed->calc_env_dependencies();
    EXPECT_EQ(placed->get_size().z, 2999);
    EXPECT_EQ(placed->get_error_state(), 4);
    EXPECT_EQ(placed->get_error_msg_id(), "ERR_SHOE_SHELF_NOT_DEEP_ENOUGH");
}

// ---- The newer shoe rack ----

using NewShoeRacks = fittings_test;

TEST_F(NewShoeRacks, BarsBehindItsBackAreNotShown)
{
    const struct
    {
        int depth;
        std::size_t bars;
        double side;
    } cases[] = {{4780, 6, 1200.0}, {6000, 7, 1500.0}};
    for (const auto& c : cases) {
        zel::shoe_rack_new rack(&texts);
        rack.set_size({5000, 2420, c.depth});
        std::size_t shown = 0;
        // The rack keeps seven bars at both depths; those not shown are missing from its
        // primitives. The count goes by name, "bar" plus one character, so the front bar named
        // "rod" stays out of it.
        for (const primitives::basic_object* p : rack.get_primitives()) {
            const std::string& name = p->get_name();
            shown += name.size() == 4 && name.rfind("bar", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(shown, c.bars) << c.depth;
        EXPECT_EQ(rack.get_front_bar().get_name(), "rod");
        EXPECT_EQ(rack.get_bars().size(), 7u);
    }
}

TEST_F(NewShoeRacks, ACompartmentNarrowerThan400MmIsRefused)
{
    for (const auto& [width, fits] : {std::pair{3990, false}, std::pair{4000, true}}) {
        module->set_internal_width(width);
        zel::shoe_rack_new rack(&texts);
        vector3<int> position(1000, 5000, 0);
        ASSERT_TRUE(rack.adapt_placing_position(&rack, position, module));
        EXPECT_EQ(position, vector3<int>(0, 4800 + 190 - 90, 0)) << "the board's raster level";
        rack.set_position(position);
        // The position step takes both widths; the refusal comes from the size step, which still
        // writes the width it found: 3990 comes back along with false.
        vector3<int> size = rack.get_size();
        EXPECT_EQ(rack.adapt_placing_size(&rack, size, module), fits) << width;
        EXPECT_EQ(size.x, width);
    }
}

} // namespace catalogue_fittings_standing_test
