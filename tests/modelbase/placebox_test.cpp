// The place box: the master's placing protocol, the reference frame, the
// parent box, the outline and the copies of the master's primitives.
#include "object_fixtures.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/objects/parent_box_visitor.h"
#include "modelbase/objects/placebox.h"

namespace modelbase_placebox_test {

using zeltest::test_part;

// A product that takes the reference's width and refuses references without size.
class rod : public test_part
{
public:
    rod()
    {
        body.set_name("rod body");
        set_size({1000, 300, 300});
    }
    object* do_clone() const override { return new rod(); }
    // The new height is written before the reference is tested, so a refusal still leaves its mark
    // on the position. That is why the refused box ends at y 1500 and not at the y 0 it asked for.
    // The cast gives null for a null reference as well as for one without size, and both mean
    // refusal.
    bool adapt_placing_position(zel::sized_object* placed, vector3<int>& p, zel::object* reference) override
    {
        seen_placed = placed;
        p.y = 1500;
        return dynamic_cast<zel::sized_object*>(reference) != nullptr;
    }
    // Only the width is taken over; height and depth stay as requested. On refusal the size is
    // left untouched.
    bool adapt_placing_size(zel::sized_object*, vector3<int>& s, zel::object* reference) override
    {
        if (auto* r = dynamic_cast<zel::sized_object*>(reference)) {
            s.x = r->get_width();
            return true;
        }
        return false;
    }
    void do_publish(unsigned flags) override
    {
        // The body is resized on every publish, before it is added, so it follows the size the rod
        // has at that moment. It is a member, so the primitive lives exactly as long as the rod.
        test_part::do_publish(flags);
        body.set_size(vector3<double>(get_size()));
        add_primitive(&body, 2, flags);
    }
    primitives::box body;
    zel::sized_object* seen_placed = nullptr;
};

TEST(PlaceBox, RunsTheMastersPlacingProtocol)
{
    rod master;
    test_part shelf;
    shelf.set_size({6000, 200, 5000});
    zel::placebox box(nullptr);
    box.set_master(&master);
    box.set_reference(&shelf);
    box.set_position({10, 20, 30});
    box.set_size({0, 0, 0});
    // The protocol must be handed the place box itself and not the master, since the box is what
    // is being placed.
    EXPECT_EQ(master.seen_placed, &box);
    EXPECT_EQ(box.get_position(), (vector3<int>{10, 1500, 30}));
    // A width of 0 was requested; 6000 is the shelf's width, put there by adapt_placing_size.
    EXPECT_EQ(box.get_width(), 6000);
    EXPECT_EQ(box.get_error_state(), 0);

    // Cleared first, so that the 1 expected below can only come from the calls that follow.
    box.set_error_state(0);
    box.set_reference(nullptr);
    box.set_position({0, 0, 0});
    EXPECT_EQ(box.get_error_state(), 1);                       // refused without a sized reference
    EXPECT_EQ(box.get_position(), (vector3<int>{0, 1500, 0})); // shown where it was asked for
}

TEST(PlaceBox, PositionIsInTheReferenceFrame)
{
    test_part reference;
    reference.set_position({2000, 0, 1000});
    reference.set_rotation(90.0);
    zel::placebox box(nullptr);
    box.set_reference(&reference);
    box.set_position({100, 0, 0});
    // With the reference turned by 90 degrees, its local x runs along world -z. The box's x of 100
    // therefore lowers z from 1000 to 900 and leaves x at 2000.
    EXPECT_EQ(box.local_to_world(vector3<int>(0, 0, 0)), (vector3<int>{2000, 0, 900}));
    EXPECT_EQ(box.get_orientation_primitive()->get_parent(), reference.get_orientation_primitive());
    box.set_reference(nullptr);
    // Dropping the reference keeps the stored numbers and changes only their frame: {100, 0, 0} is
    // now read as a world position.
    EXPECT_EQ(box.local_to_world(vector3<int>(0, 0, 0)), (vector3<int>{100, 0, 0}));
}

// Narrows the box to x 1000..3000 inside the parent.
struct narrow_visitor : zel::parent_box_visitor, zel::base_visitor<test_part>
{
    void visit(test_part&) override
    {
        ++visits;
        EXPECT_EQ(get_parent(), expected_parent);
        set_box_position({1000, 0, 0});
        // Only x has an extent. The zeros for y and z set no limit, as the 40 and 7 in the test
        // come through unchanged.
        set_box_size({2000, 0, 0});
    }
    int visits = 0;
    zel::object* expected_parent = nullptr;
};

TEST(PlaceBox, StaysInsideTheParentBox)
{
    test_part master, module;
    narrow_visitor visitor;
    visitor.expected_parent = &module;
    zel::placebox box(nullptr);
    box.set_master(&master);
    box.set_reference(&module);
    box.set_parent_box_visitor(&visitor);
    box.set_size({500, 100, 100});
    box.set_position({200, 40, 7});
    // The left edge asked for, 200, lies before the range, so it moves to the range's start at
    // 1000.
    EXPECT_EQ(box.get_position(), (vector3<int>{1000, 40, 7}));
    box.set_position({2900, 40, 7});
    // The right edge counts too: 2900 + 500 = 3400 passes 3000, so the box is moved back to 3000 -
    // 500 = 2500.
    EXPECT_EQ(box.get_position(), (vector3<int>{2500, 40, 7}));
    box.set_position({1700, 40, 7});
    EXPECT_EQ(box.get_position(), (vector3<int>{1700, 40, 7}));
    // A lower bound only, so the box may consult the visitor more often than once for each of the
    // three positions.
    EXPECT_GE(visitor.visits, 3);
}

TEST(PlaceBox, ShowsAnOutlineAndTheMastersPrimitivesAtItsPlace)
{
    rod master;
    master.set_position({9000, 0, 0}); // the master's own place does not matter
    zel::placebox box(nullptr);
    box.set_size({-400, 300, 300});
    // Position and size are set before the master, so the rod's protocol does not lift this box to
    // y 1500; the world point checked below has y 0.
    box.set_position({100, 0, 0});
    box.set_master(&master);
    const auto primitives = box.get_primitives(2);
    ASSERT_EQ(primitives.size(), 2u);
    EXPECT_EQ(primitives[0]->get_name(), "placebox_outline");
    // A negative width reaches to the left of the box's origin, so the outline starts at -400 in
    // the box's own frame.
    EXPECT_EQ(primitives[0]->get_position(), (vector3<double>{-400, 0, 0}));
    EXPECT_EQ(primitives[0]->get_pen().get_color(), graphics::color(0, 0, 255));
    EXPECT_EQ(primitives[1]->get_name(), "rod body");
    EXPECT_NE(primitives[1], &master.body); // a copy
    // The copy's origin is carried into world space. It lands on the box's x of 100, with nothing
    // left of the master's 9000.
    const vector3<double> w = primitives::objectspace_to_worldspace(vector3<double>(), *primitives[1]);
    EXPECT_EQ(w, (vector3<double>{100, 0, 0}));

    box.set_error_state(1);
    EXPECT_EQ(box.get_primitives(2)[0]->get_pen().get_color(), graphics::color(255, 0, 0));
    EXPECT_FALSE(box.allow_save_to_xml());
    EXPECT_FALSE(box.is_physical_object());
}

} // namespace modelbase_placebox_test
