// The clothes lift (widths, depths, thickeners, the room it hangs in and
// its re-placing by a moved divider) and the fold-out bed.
#include "fittings_fixture.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/colors/color_group.h"

namespace catalogue_fittings_lift_bed_test {

using fittings_test_support::fittings_test;
using zel::object;

class Lifts : public fittings_test
{
public:
    void resize_module(int width, int depth = 4740)
    {
        module->set_size({width, 20000, depth});
        module->set_internal_width(width);
    }
    // The lift at a mouse point: both placing steps' answers.
    std::pair<bool, bool> offer(zel::lift& l, vector3<int> position, vector3<int>* placed_at = nullptr,
                                vector3<int>* placed_size = nullptr)
    {
        const bool at = l.adapt_placing_position(&l, position, module);
        l.set_position(position);
        vector3<int> size = l.get_size();
        const bool sized = l.adapt_placing_size(&l, size, module);
        if (placed_at) {
            *placed_at = position;
        }
        if (placed_size) {
            *placed_size = size;
        }
        return {at, sized};
    }
};

TEST_F(Lifts, ModulesFrom770To1200MmWide)
{
    // The inner width is kept in whole millimetres: 12001 gives 12000 inside,
    // which the size step takes; the module's own width is the position's.
    const struct
    {
        int width;
        bool fits;
        bool sized;
    } cases[] = {{7699, false, false}, {7700, true, true}, {12000, true, true}, {12001, false, true}};
    for (const auto& c : cases) {
        resize_module(c.width);
        zel::lift l(&texts);
        vector3<int> at;
        vector3<int> size;
        const auto [position, sized] = offer(l, {1000, 12000, 0}, &at, &size);
        EXPECT_EQ(position, c.fits) << c.width;
        EXPECT_EQ(sized, c.sized) << c.width;
        if (c.fits) {
            EXPECT_EQ(at, vector3<int>(0, 17920 - 190, 1800))
                << "hung from the raster level over the pointer";
            EXPECT_EQ(size, vector3<int>(c.width, -8900, 2000));
        }
    }
}

TEST_F(Lifts, TheModuleDepthThatPlacesALiftKeepsItThroughAResize)
{
    for (const auto& [depth, fits] :
         {std::pair{3100, false}, std::pair{3199, false}, std::pair{3200, true}}) {
        resize_module(9000, depth);
        zel::lift l(&texts);
        EXPECT_EQ(offer(l, {1000, 12000, 0}).first, fits) << depth;
    }
    // A placed lift stays when its module's height changes.
    resize_module(9000, 3200);
    auto* l = place_in(module, new zel::lift(&texts), {1000, 12000, 0});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->get_position(), vector3<int>(0, 17730 - 8900, 1800)) << "stored at its lower end";
    module->set_height(19000);
    space->delete_marked_objects();
    EXPECT_EQ(children<zel::lift>(*module).size(), 1u);
}

TEST_F(Lifts, AMovedDividerPlacesTheLiftAgainAtItsStoredLowerEnd)
{
    resize_module(9000);
    zel::lift l(&texts);
    l.set_flag(zel::INTERNAL_MEASUREMENT);
    vector3<int> at;
    vector3<int> size;
    const auto [position, sized] = offer(l, {0, 5000, 1800}, &at, &size);
    EXPECT_TRUE(position);
    EXPECT_EQ(at.y, 4990) << "5000 + 190 + 8900 = 14090 snaps to 14080, less one board and 8900";
    EXPECT_EQ(size.y, 8900);
    EXPECT_TRUE(sized) << "a lower end below 890 mm is no reason to drop it";
    // A top above the ceiling is.
    space->set_height(13000);
    EXPECT_FALSE(offer(l, {0, 5000, 1800}).second);
    // And with the mouse a lift whose lower end lies under the floor.
    space->set_height(25000);
    zel::lift low(&texts);
    EXPECT_FALSE(offer(low, {1000, 500, 0}).second);
}

TEST_F(Lifts, ThickenersTakeRoomFromTheRail)
{
    zel::lift l(&texts);
    ASSERT_EQ(l.get_size().x, 7700);
    l.set_thickener(0, true);
    EXPECT_TRUE(l.is_thickener_allowed(0)) << "switching off stays allowed";
    EXPECT_FALSE(l.is_thickener_allowed(1)) << "7700 - 400 < 7700";
    l.set_size({9000, 8900, 2000});
    EXPECT_TRUE(l.is_thickener_allowed(1));
    l.recalc_primitives();
    EXPECT_EQ(l.get_rod().get_position().x, 200 + 170);
    EXPECT_EQ(l.get_rod().get_height(), 9000 - 200 - 340);
    EXPECT_EQ(l.get_left_pole().get_position().x, 370);
    EXPECT_EQ(l.get_left_thickener().get_position().x, 0);
    EXPECT_EQ(l.count_thickeners(), 1);
    EXPECT_EQ(l.get_thickener_width(0), 200);
    EXPECT_EQ(l.get_thickener_width(2), 0);
    l.set_thickener(5, true);
    EXPECT_EQ(l.count_thickeners(), 1) << "no third side";
    // Hangers on the lift.
    vector3<int> offset;
    vector3<int> span;
    EXPECT_TRUE(l.get_hanger_offset(offset));
    EXPECT_TRUE(l.get_hanger_span(offset, span));
    EXPECT_EQ(offset, vector3<int>(670, 7050, -1200));
    EXPECT_EQ(span, vector3<int>(9000 - 1340, 1500, 4400));
    // Out of the widths a lift comes in it goes.
    l.set_width(12001);
    EXPECT_TRUE(l.is_marked_for_delete());
}

TEST_F(Lifts, OrderTextAndCode)
{
    auto* l = new zel::lift(&texts);
    ASSERT_TRUE(module->add_child_object(l));
    EXPECT_EQ(l->get_display_name(), "Test line [ODN_CLOTHES_LIFT]");
    EXPECT_EQ(l->get_qtx_group_code(), "I006");
    EXPECT_EQ(l->get_color(), colors["Z3"]) << "the lift's default";
    EXPECT_TRUE(l->accept_object(new zel::clothes_hanger(&texts)) && true);
}

// ---- Fold-out bed ----

class FoldoutBeds : public fittings_test
{
};

TEST_F(FoldoutBeds, CentredOnThePointerAndPushedInsideTheModule)
{
    module->set_size({15000, 20000, 4740});
    module->set_internal_width(15000);
    const struct
    {
        int pointer;
        int x;
    } cases[] = {{14000, 4800}, {6000, 900}, {1000, 0}};
    for (const auto& c : cases) {
        zel::foldout_bed bed(&texts);
        zel::foldout_bed box(&texts);
        vector3<int> position(c.pointer, 7000, 3000);
        ASSERT_TRUE(bed.adapt_placing_position(&box, position, module));
        EXPECT_EQ(position, vector3<int>(c.x, 0, 0)) << c.pointer;
        bed.set_position(position);
        vector3<int> size;
        EXPECT_TRUE(bed.adapt_placing_size(&bed, size, module));
        EXPECT_EQ(size, vector3<int>(10200, 20200, 4000));
    }
    for (const auto& [width, fits] : {std::pair{10199, false}, std::pair{10200, true}}) {
        module->set_size({width, 20000, 4740});
        module->set_internal_width(width);
        zel::foldout_bed bed(&texts);
        vector3<int> position(width - 100, 0, 0);
        EXPECT_EQ(bed.adapt_placing_position(&bed, position, module), fits) << width;
    }
}

TEST_F(FoldoutBeds, OnlyTheAllowedColoursAndNoneWithoutTheirGroup)
{
    zel::foldout_bed bed(&texts);
    EXPECT_EQ(bed.get_color(), white) << "its default";
    EXPECT_TRUE(bed.set_color(oak));
    EXPECT_FALSE(bed.set_color(alu)) << "outside the group";
    EXPECT_EQ(bed.get_color(), oak);
    zel::get_color_group_repos().erase("FOLDOUT_BED_ALLOWED_COLORS");
    EXPECT_FALSE(bed.set_color(white)) << "no group: no colour";
    // A catalogue that loads the group later is read, not a cached absence.
    refcount_ptr<zel::color_group> beds(new zel::color_group("FOLDOUT_BED_ALLOWED_COLORS"));
    beds->add_color(alu, 10);
    zel::get_color_group_repos()["FOLDOUT_BED_ALLOWED_COLORS"] = beds;
    EXPECT_TRUE(bed.set_color(alu));
    EXPECT_EQ(bed.get_display_name(), "[ODN_FOLDOUT_BED]: ALU");
    EXPECT_EQ(bed.get_qtx_group_code(), "S009");
}

} // namespace catalogue_fittings_lift_bed_test
