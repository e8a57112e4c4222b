// The drawer-box blende between a row of drawer boxes and the walled
// module's inner side: where it goes, its type and width, the height of the
// stack of boxes beside it, its width limits and its design key.
#include "drawer_fixture.h"

#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "support/log_capture.h"

#include <optional>
#include <string>

namespace catalogue_drawers_drawer_box_blende_test {

using catalogue_doubles::drawer_box_variable_double;
using drawer_test_support::drawers_test;
using zel::drawer_box_blende;
using zel::object;

// A drawer box of the size it is given.
class plain_box : public model_stubs::drawer_box_stub<model_stubs::drawer_stub<zel::drawer_box>>
{
public:
    // The base's own name can be used here without its template arguments.
    plain_box() : drawer_box_stub(nullptr) { set_id("drawer_box"); }
};

// Gives each test a walled module with one opening to work in, 190 to 11810 across and 5190 to
// 8810 in height, and helpers that put boxes into it and offer a blende.
class DrawerBoxBlendes : public drawers_test
{
public:
    void SetUp() override
    {
        drawers_test::SetUp();
        module = add_module();
        // The tests' sums rely on this line's 190 boards, so it replaces the line the module came
        // with.
        module->set_interior_info(&line);
        // The inner range 190 .. 11810 between two internal sides.
        module->set_size({12000, module_height, module_depth});
        module->set_internal_width(12000);
        // The second side starts at 12000 - 190 = 11810, so its outer face is level with the
        // module's end.
        for (int x : {0, 11810}) {
            auto* side = new drawer_test_support::internal_side;
            side->set_position({x, 0, 0});
            side->set_size({190, module_height, module_depth});
            EXPECT_TRUE(module->add_child_object(side));
        }
        // The shelf's top is at 5000 + 190 = 5190, where the boxes stand. The next shelf starts
        // 3620 higher, at 8810.
        shelf_at(5000);
        shelf_at(5190 + 3620);
    }
    void shelf_at(int y)
    {
        auto* s = new catalogue_doubles::shelf_double(1);
        s->set_position({190, y, 0});
        // 11810 - 190 = 11620, the full width between the two sides.
        s->set_size({11620, 190, module_depth});
        EXPECT_TRUE(module->add_child_object(s));
    }
    // Returns the box with its own type, so a test can move, resize or delete it later; the module
    // holds it as a child.
    template <class T> T* box_at(T* box, int x, int y, int width, int height)
    {
        box->set_position({x, y, 0});
        box->set_size({width, height, module_depth});
        EXPECT_TRUE(module->add_child_object(box));
        return box;
    }
    // Both placing steps at the point with the asked height.
    struct offer_result
    {
        vector3<int> position;
        vector3<int> size;
        bool size_taken;
    };
    // Runs the position step, then the size step. An empty result means the position was refused;
    // a refused size still comes back, with size_taken false.
    std::optional<offer_result> offer(drawer_box_blende& b, vector3<int> at, int asked_height)
    {
        if (!b.adapt_placing_position(&b, at, module)) {
            return std::nullopt;
        }
        // The size depends on where the blende starts, so the snapped position must be set before
        // the size step.
        b.set_position(at);
        // Width and depth are offered as 0, so the values that come back are worked out by the
        // blende itself.
        vector3<int> size(0, asked_height, 0);
        const bool taken = b.adapt_placing_size(&b, size, module);
        return offer_result{at, size, taken};
    }

    // A line of 19 mm boards: blende panels and the board between stacked boxes 190.
    interior_info line{"line_19", "Line 19", 190};
    drawer_test_support::drawer_module* module = nullptr;
};

TEST_F(DrawerBoxBlendes, ItReachesFromTheInnerSideToTheBoxBesideIt)
{
    box_at(new drawer_box_variable_double, 3000, 5190, 4000, 1840);
    drawer_box_blende left(nullptr);
    const auto a = offer(left, {1000, 6000, 2000}, 9000);
    ASSERT_TRUE(a);
    // From the inner side at 190 to the box at 3000 leaves 3000 - 190 = 2810.
    EXPECT_EQ(a->position, vector3<int>(190, 5190, 0));
    EXPECT_EQ(left.get_type(), 0u) << "the box on its right";
    EXPECT_EQ(a->size.x, 2810);
    EXPECT_EQ(a->size.z, module_depth);

    drawer_box_blende right(nullptr);
    // The upper box ends at 8000, the lower at 7000. The point's height of 6000 lies within the
    // lower box (5190 to 7030), so the blende reaches to 7000.
    box_at(new drawer_box_variable_double, 4000, 5190 + 1840 + 190, 4000, 1000);
    const auto b = offer(right, {9000, 6000, 2000}, 9000);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->position.x, 11810);
    EXPECT_EQ(right.get_type(), 1u) << "the box on its left";
    EXPECT_EQ(b->size.x, 7000 - 11810) << "from the inner side back to the box";
    auto* placed = new drawer_box_blende(nullptr);
    // This blende has not been through the position step, which found the type for the other one,
    // so the type must be given before place.
    placed->set_type(right.get_type());
    ASSERT_TRUE(module->add_object(placed));
    placed->place(b->position, b->size);
    // place turns the negative width round: 11810 - 4810 = 7000 becomes the left end and the width
    // becomes 4810.
    EXPECT_EQ(placed->get_position().x, 7000);
    EXPECT_EQ(placed->get_width(), 4810);
    EXPECT_EQ(placed->get_side_board().get_position().x, 0) << "its side board at its left end";
}

TEST_F(DrawerBoxBlendes, WithBoxesOnBothSidesOrNoneItIsRefused)
{
    drawer_box_blende b(nullptr);
    // The refusal comes from the position step, so the whole result is empty.
    EXPECT_FALSE(offer(b, {6000, 6000, 0}, 3000)) << "no box";
    box_at(new drawer_box_variable_double, 3000, 5190, 2000, 1840);
    // The boxes span 3000 to 5000 and 8000 to 10000, with the point 6000 in the gap between them.
    box_at(new drawer_box_variable_double, 8000, 5190, 2000, 1840);
    EXPECT_FALSE(offer(b, {6000, 6000, 0}, 3000)) << "a box on each side";
}

TEST_F(DrawerBoxBlendes, ItIsAsHighAsTheStackBesideIt)
{
    // One box 1840 high on the shelf: 1840 + 20.
    auto* lower = box_at(new drawer_box_variable_double, 3000, 5190, 4000, 1840);
    drawer_box_blende b(nullptr);
    const auto one = offer(b, {1000, 6000, 0}, 9000);
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->size_taken);
    // The asked height of 9000 has no say; the height comes from the boxes.
    EXPECT_EQ(one->size.y, 1860);
    // A second box one board above it, flush with the blende's end.
    auto* upper = box_at(new drawer_box_variable_double, 3000, 5190 + 1840 + 190, 4000, 1200);
    const auto two = offer(b, {1000, 6000, 0}, 9000);
    ASSERT_TRUE(two);
    // The upper box brings its own 1200, the 190 board under it and another 20: 1860 + 1410 =
    // 3270.
    EXPECT_EQ(two->size.y, 1840 + 20 + 1200 + 190 + 20);
    // One that does not stand flush with the blende adds nothing.
    upper->set_position({3100, 5190 + 1840 + 190, 0});
    EXPECT_EQ(b.calc_stack_height({190, 5190, 0}, {2810, 0, 0}, lower, module), 1860);
    // Higher stacks stop at 365 mm.
    upper->set_position({3000, 5190 + 1840 + 190, 0});
    upper->set_size({4000, 2400, module_depth});
    // Uncapped, the sum would be 1860 + 2400 + 190 + 20 = 4470.
    EXPECT_EQ(b.calc_stack_height({190, 5190, 0}, {2810, 0, 0}, lower, module), 3650);
}

TEST_F(DrawerBoxBlendes, BesideAPlainDrawerBoxTheStackStartsAtThatBox)
{
    auto* box = box_at(new plain_box, 3000, 5190, 5500, 3620);
    drawer_box_blende b(nullptr);
    const auto o = offer(b, {1000, 6000, 0}, 9000);
    ASSERT_TRUE(o);
    // The box beside the blende is counted itself, whatever its kind; its 3640 stays just under
    // the 3650 limit.
    EXPECT_EQ(o->size.y, 3620 + 20) << "not 0";
    EXPECT_EQ(b.calc_stack_height({190, 5190, 0}, {2810, 0, 0}, box, module), 3640);
}

TEST_F(DrawerBoxBlendes, ItsWidthLiesBetween67And850Mm)
{
    struct width_case
    {
        int box_x;
        bool taken;
    };
    // The blende starts at 190, so each box stands at 190 plus the width under test. Both limits
    // belong to the range: 670 and 8500 are taken, one tenth of a millimetre beyond either is not.
    for (const width_case& c : {width_case{190 + 669, false}, width_case{190 + 670, true},
                                width_case{190 + 8500, true}, width_case{190 + 8501, false}}) {
        auto* box = box_at(new drawer_box_variable_double, c.box_x, 5190, 2000, 1840);
        drawer_box_blende b(nullptr);
        const auto o = offer(b, {190, 6000, 0}, 9000);
        // A refusal may come from either placing step, so both are counted as not taken.
        EXPECT_EQ(o.has_value() && o->size_taken, c.taken) << c.box_x - 190;
        // Removes the box, so that the next width is not measured against the one before.
        module->delete_child(box);
    }
}

TEST_F(DrawerBoxBlendes, ASizeEditedInPlaceTakesEitherSign)
{
    auto* b = new drawer_box_blende(nullptr);
    // The blende must be in the module for its depth to be filled in from there.
    ASSERT_TRUE(module->add_object(b));
    b->set_type(1);
    // A type 1 blende is measured leftwards from the inner side, so its width is negative until
    // place turns it. The limits apply to the amount without the sign: 3810 passes, while 8501 and
    // 669 fail.
    vector3<int> size(-3810, 1860, 0);
    EXPECT_TRUE(b->adapt_size(size)) << "a type 1 blende before it is placed";
    EXPECT_EQ(size.z, module_depth);
    size = vector3<int>(-8501, 1860, 0);
    EXPECT_FALSE(b->adapt_size(size));
    size = vector3<int>(669, 1860, 0);
    EXPECT_FALSE(b->adapt_size(size));
}

TEST_F(DrawerBoxBlendes, ItsTypeIsSavedAndAnUnknownOneReadsAsZero)
{
    auto* b = new drawer_box_blende(nullptr);
    ASSERT_TRUE(module->add_object(b));
    b->set_type(1);
    xml::tag element;
    b->write_to_xml(element);
    ASSERT_NE(element.get_subtag("type"), nullptr);
    EXPECT_EQ(element.get_subtag("type")->get_value(), "1");
    // Puts a type that does not exist into an otherwise proper element, so the type is the one
    // thing wrong when it is read.
    element.get_subtag("type")->set_value("5");
    drawer_box_blende read(nullptr);
    // The capture has to exist before the read, which logs the unknown type.
    zeltest::log_capture log;
    read.read_from_xml(element, app, collection);
    EXPECT_EQ(read.get_type(), 0u);
    EXPECT_EQ(log.count("type"), 1) << "one line for the object";
}

} // namespace catalogue_drawers_drawer_box_blende_test
