// The shoe rack (on a shelf between the module's sides and separations, on a
// variable pull shelf) and the shoe rack shelf.
#include "fittings_fixture.h"

#include "catalogue/interiors/walled_module.h"

#include <optional>

namespace catalogue_fittings_shoe_racks_test {

using fittings_test_support::fittings_test;
using fittings_test_support::test_pull_shelf;
using zel::object;

// Tries a rack's placing without committing to it, and looks afterwards at what the placing left
// in the module and in the rack's drawing.
class ShoeRacks : public fittings_test
{
public:
    // Both placing steps at a mouse point with the asked width; the size
    // the rack is given, or nothing when a step refuses.
    std::optional<vector3<int>> offer(zel::shoe_rack& rack, vector3<int> position, int asked,
                                      object* reference)
    {
        // On a refusal the rack stays where it was, since the position found is stored just after
        // this step succeeds.
        if (!rack.adapt_placing_position(&rack, position, reference)) {
            return std::nullopt;
        }
        // The size step gets no position and has to read it from the rack. The tests also read the
        // found position from there.
        rack.set_position(position);
        // Only the width is the caller's. The size step may replace all of it, as with the depth,
        // which comes back as 4740 in the default module.
        vector3<int> size(asked, 3620, 4000);
        if (!rack.adapt_placing_size(&rack, size, reference)) {
            return std::nullopt;
        }
        return size;
    }
    // Looks at the module's direct children and recognises the boards by class id, in the order in
    // which the module lists them.
    std::vector<object*> separations() const
    {
        std::vector<object*> found;
        for (object* c : module->get_child_objects()) {
            if (c->class_id() == "qrv_separation") {
                found.push_back(c);
            }
        }
        return found;
    }
    // Bars are the cylinders among the rack's primitives; whatever else it draws, such as the rail
    // lines, is left out.
    static std::size_t shown_bars(zel::interior_object& part)
    {
        std::size_t shown = 0;
        for (const primitives::basic_object* p : part.get_primitives()) {
            shown += dynamic_cast<const primitives::cylinder*>(p) ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ShoeRacks, OffAShelfItSpansTheInnerWidth)
{
    shelf_at(6000);
    zel::shoe_rack rack(&texts);
    // 3000 above the shelf: the rack does not stand on it.
    const auto size = offer(rack, {3000, 9100, 0}, 3000, module);
    ASSERT_TRUE(size);
    // The pointer's x of 3000 and the asked width of 3000 have no effect here: without a shelf
    // below, the rack starts at 0 and takes all 10000. In height it comes to 9060.
    EXPECT_EQ(rack.get_position(), vector3<int>(0, 8960 - 90 + 190, 0))
        << "from the raster, the module's whole depth";
    EXPECT_EQ(*size, vector3<int>(10000, 3620, 4740));
}

TEST_F(ShoeRacks, AgainstTheLeftSideAsked300MmItTakes400AndASeparation)
{
    shelf_at(6000);
    auto* rack = new zel::shoe_rack(&texts);
    const auto size = offer(*rack, {100, 6100, 0}, 3000, module);
    ASSERT_TRUE(size);
    EXPECT_EQ(rack->get_position(), vector3<int>(0, 6190, 0)) << "on the shelf, at the left side";
    // Until place is called, the size includes the room for the separation, so 3000 is raised to
    // 4000 and then 190 is added. Placing takes those 190 off again, and the board stands where
    // the rack ends, at 4000.
    EXPECT_EQ(size->x, 4000 + 190) << "the least width and the separation's room";
    ASSERT_TRUE(module->add_child_object(rack));
    rack->place(rack->get_position(), *size);
    EXPECT_EQ(rack->get_size().x, 4000);
    const auto boards = separations();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(static_cast<zel::sized_object*>(boards[0])->get_position().x, 4000) << "beside its right end";
}

TEST_F(ShoeRacks, WithBothEdgesOpenItKeepsTheWidthBetweenTwoSeparations)
{
    auto* s = new zel::shelf(&texts);
    // Covers x 2000 to 10000. A rack from 3000, 4380 wide with its boards, ends at 7380 and
    // touches neither end of the shelf, so both sides need a separation.
    child(module, s, {2000, 6000, 0}, {8000, 190, 4740});
    auto* rack = new zel::shoe_rack(&texts);
    const auto size = offer(*rack, {3000, 6100, 0}, 4000, module);
    ASSERT_TRUE(size);
    EXPECT_EQ(rack->get_position().x, 3000);
    EXPECT_EQ(size->x, 4000 + 2 * 190) << "room for a separation at each end";
    ASSERT_TRUE(module->add_child_object(rack));
    rack->place(rack->get_position(), *size);
    // The left board takes the first 190, so the rack moves from 3000 to 3190 and keeps the width
    // that was asked for.
    EXPECT_EQ(rack->get_position().x, 3190);
    EXPECT_EQ(rack->get_size().x, 4000) << "not 378 mm";
    EXPECT_EQ(separations().size(), 2u);
}

TEST_F(ShoeRacks, GrowsTowardsTheFarSideOfItsCompartmentsMiddle)
{
    // A compartment right of an internal side: 519 .. 1000, its middle 759.5.
    child(module, new carcass_test_support::test_internal_side, {5000, 0, 0}, {190, 20000, 4740});
    shelf_at(6000);
    zel::shoe_rack rack(&texts);
    // x 6000 is chosen to lie between two middles: right of the module's at 5000, left of the
    // compartment's at 7595. Going by the module's middle would give the other direction.
    const auto size = offer(rack, {6000, 6100, 0}, 4000, module);
    ASSERT_TRUE(size);
    EXPECT_EQ(rack.get_position().x, 6000);
    EXPECT_EQ(size->x, 4000 + 190) << "to the right, up to the module's side";
}

TEST_F(ShoeRacks, AboveTheModuleOrTooShallowIsRefused)
{
    zel::shoe_rack rack(&texts);
    // A named variable, because the position step writes to its argument.
    vector3<int> above(3000, 25000, 0);
    EXPECT_FALSE(rack.adapt_placing_position(&rack, above, module)) << "no raster level up there: no place";
    // 4000 is the least depth, inclusive; one less is refused. The offer doesn't tell which of the
    // two steps said no.
    module->set_depth(3999);
    EXPECT_FALSE(offer(rack, {3000, 9000, 0}, 4000, module));
    module->set_depth(4000);
    EXPECT_TRUE(offer(rack, {3000, 9000, 0}, 4000, module));
}

TEST_F(ShoeRacks, OnAPullShelfByItsVariant)
{
    // In the variants with z 220 the rack leaves 220 free at both ends of the pull shelf's depth:
    // 5000 less twice 220 is 4560. Variant 2 uses the whole depth, and variant 5 takes no rack.
    const struct
    {
        int variant;
        bool takes;
        int z;
        int depth;
        const char* text;
    } cases[] = {{1, true, 220, 4560, "[ODN_SHOE_RACK]"},
                 {2, true, 0, 5000, "[ODN_SHOERACK_ON_PULLSHELF_NO_FRONT]"},
                 {3, true, 220, 4560, "[ODN_SHOERACK_ON_PULLSHELF_FRONT_78]"},
                 {4, true, 220, 4560, "[ODN_SHOERACK_ON_PULLSHELF_FRONT_119]"},
                 {5, false, 0, 0, ""}};
    for (const auto& c : cases) {
        auto* pull = new test_pull_shelf(c.variant);
        child(module, pull, {0, 3000, 0}, {8000, 300, 5000});
        auto* rack = new zel::shoe_rack(&texts);
        const auto size = offer(*rack, {1000, 3500, 0}, 4000, pull);
        EXPECT_EQ(size.has_value(), c.takes) << c.variant;
        if (!size) {
            // A refused rack was never added to a parent, so the test has to free it; the others
            // are handed to the pull shelf.
            delete rack;
            continue;
        }
        // Measured from the pull shelf, not from the module, in which the shelf itself lies at y
        // 3000. The pointer's x doesn't count: the rack is centred with 70 free on each side.
        EXPECT_EQ(rack->get_position(), vector3<int>(70, 380, c.z)) << c.variant;
        EXPECT_EQ(*size, vector3<int>(8000 - 140, 3620, c.depth)) << c.variant;
        ASSERT_TRUE(pull->add_child_object(rack));
        rack->place(rack->get_position(), *size);
        EXPECT_EQ(rack->get_display_name(), c.text);
        EXPECT_TRUE(separations().empty()) << "no separation on a pull shelf";
    }
}

TEST_F(ShoeRacks, SixBarsOnly600MmDeepAndTheRailMarksOfTheExtendibleRack)
{
    const struct
    {
        int depth;
        unsigned type;
        std::size_t bars;
        std::size_t lines;
        const char* text;
    } cases[] = {{4740, 0, 5, 0, "[ODN_SHOE_RACK]"}, {6000, 1, 6, 4, "[ODN_SHOE_RACK_EXTENDIBLE]"}};
    for (const auto& c : cases) {
        zel::shoe_rack rack(&texts);
        // Type 1 is the extendible rack. Its name and its four rail lines are checked along with
        // the sixth bar that the depth of 6000 brings.
        rack.set_type(c.type);
        rack.set_size({5000, 3620, c.depth});
        EXPECT_EQ(shown_bars(rack), c.bars) << c.depth;
        std::size_t lines = 0;
        for (const primitives::basic_object* p : rack.get_primitives()) {
            lines += dynamic_cast<const primitives::line*>(p) ? 1 : 0;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(rack.get_display_name(), c.text);
        EXPECT_EQ(rack.get_qtx_group_code(), "I005");
    }
}

// ---- Shoe rack shelf ----

TEST_F(ShoeRacks, AShelfsDepthIsTheLargestOfItsTwoThatTheModuleHolds)
{
    // The two depths are 5030 and 6000, and a module must hold one completely: 5029 is refused,
    // 5999 still gets the smaller. The zero depths of refused cases aren't compared.
    const struct
    {
        int module_depth;
        bool fits;
        int depth;
    } cases[] = {{4740, false, 0},   {5029, false, 0},   {5030, true, 5030},
                 {5999, true, 5030}, {6000, true, 6000}, {7000, true, 6000}};
    for (const auto& c : cases) {
        module->set_depth(c.module_depth);
        zel::shoe_rack_shelf rack_shelf(&texts);
        // The rack shelf isn't added to the module in this test, so it is given its line by hand.
        rack_shelf.set_interior_info(&line);
        vector3<int> position(2000, 6100, 0);
        const bool at = rack_shelf.adapt_placing_position(&rack_shelf, position, module);
        rack_shelf.set_position(position);
        vector3<int> size = rack_shelf.get_size();
        // The size step is skipped when no position was found, so either refusal counts as not
        // fitting.
        const bool sized = at && rack_shelf.adapt_placing_size(&rack_shelf, size, module);
        EXPECT_EQ(sized, c.fits) << c.module_depth;
        if (c.fits) {
            // Spare depth is left at z 0: in a module of 5999 the shelf of 5030 starts at 969.
            EXPECT_EQ(position.z, c.module_depth - c.depth) << "never behind the module's back";
            EXPECT_EQ(size.z, c.depth) << c.module_depth;
            EXPECT_EQ(size.y, 3520);
        }
    }
}

} // namespace catalogue_fittings_shoe_racks_test
