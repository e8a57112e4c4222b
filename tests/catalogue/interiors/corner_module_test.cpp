// The corner module's parts: the corner shelf's sub-shelves by corner type,
// the doors turning with the type, the side panels' back-panel flags, the
// extended corner side, the corner filling, the refit after a resize or a
// change of the leg depths, and the corner parts under a sloped ceiling.
#include "../room_walls.h"
#include "interior_support.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include "catalogue/fittings/fittings.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/base/qtx_feature.h"
#include "graphics/primitives/line.h"

#include <algorithm>
#include <map>
#include <memory>

namespace tests_catalogue_interiors_corner_module_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::module_side_double;
using catalogue_doubles::turning_door_double;
using zel::corner_shelf;
using zel::corner_side;
using zel::object;

// A corner module with the framework's own rules and its resize visitor.
class corner : public model_stubs::walled_module_stub<zel::corner_module>
{
public:
    // The module starts with no parent and a fixed id. Its info, size and leg depths are not set
    // here; SetUp gives them to the shared module, while tests that make a further corner have to
    // set them themselves.
    corner() : walled_module_stub(nullptr) { set_id("corner_module"); }
    // The visitor is left out of the initializer list, so a copy gets a fresh visitor of its own
    // and does not share one with the module it was copied from.
    corner(const corner& other) : walled_module_stub(other) {}
    object* do_clone() const override { return new corner(*this); }
    std::string class_id() const override { return "test_corner"; }
    // The qualified calls in this class go straight to the named base, past whatever
    // walled_module_stub overrides in between. The tests thereby exercise the real rules for the
    // info lookup, the standard width, the height limit and the height snapping.
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
    bool check_standard_width() override { return zel::corner_module::check_standard_width(); }
    // The module keeps the height it is asked for, so the numbers in the tests follow from the set
    // sizes and not from a parent's interior.
    int adapt_to_parent_interior(const vector3<int>& size) override { return size.y; }
    int get_max_height(int room_height) const override { return zel::walled_module::get_max_height(room_height); }
    bool snap_part_height(int& height, int kind) const override
    {
        return zel::module::snap_part_height(height, kind);
    }
    // Hands out the address of the member below, so the visitor lives exactly as long as its
    // module and must not be deleted by the caller.
    zel::module_resize_visitor* get_resize_visitor() override { return &visitor; }

    zel::corner_module_resize_visitor visitor;
};

// A part that records being placed again and can refuse it.
template <class Base> class placed_part : public model_stubs::interior_object_stub<Base>
{
public:
    // The id given here is what class_id reports, so one template can stand in for several
    // classes: "qrv_rod" and "qrv_rod_basic" are the same C++ type and differ in this string
    // alone.
    explicit placed_part(const std::string& id) : model_stubs::interior_object_stub<Base>(nullptr), type(id) {}
    object* do_clone() const override { return new placed_part(*this); }
    std::string class_id() const override { return type; }
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    // Counts the call and leaves the position as it is. The filling test relies on the count being
    // exactly 1 for each plinth.
    bool adapt_placing_position(zel::sized_object*, vector3<int>&, object*) override
    {
        ++adapted;
        return accepts;
    }
    // With resizes on, the part forces placed_size on the caller, whatever was proposed and even
    // when it then refuses. With resizes off the proposed size passes through, which lets a test
    // see what the module itself worked out.
    bool adapt_placing_size(zel::sized_object*, vector3<int>& size, object*) override
    {
        if (resizes) {
            size = placed_size;
        }
        return accepts;
    }
    // Counts and then runs the framework's own place, so position and size really change. Without
    // the second step the resize test could not read the rod's new box.
    object* place(const vector3<int>& position, const vector3<int>& size) override
    {
        ++placed;
        return zel::interior_object::place(position, size);
    }
    std::string type;
    // The one switch answers both placing questions. A test sets it to false to see the module
    // mark the part for deletion.
    bool accepts = true;
    bool resizes = true;
    vector3<int> placed_size{1000, 1000, 190};
    int adapted = 0;
    int placed = 0;
};
using plinth_part = placed_part<zel::plinth>;
// A rod as the corner module's resize drives it: the rod's own size rule
// stays out of the framework's tests.
class rod_part : public placed_part<zel::rod>
{
public:
    using placed_part::placed_part;
    // Needed again in this subclass: the inherited do_clone would make a plain placed_part, and
    // the copy would lose the adapt_size override below.
    object* do_clone() const override { return new rod_part(*this); }
    bool adapt_size(vector3<int>&) override { return true; }
};

// A door whose answers a test sets by hand. Both placing questions return accepts and leave
// position and size untouched, so a changed rotation or a deletion mark on the door comes from the
// module. The hinge ranges are pairs of lower and upper height, and without an entry the door has
// no hinge for a board to meet.
class door : public turning_door_double
{
public:
    object* do_clone() const override { return new door(*this); }
    bool adapt_placing_position(zel::sized_object*, vector3<int>&, object*) override { return accepts; }
    bool adapt_placing_size(zel::sized_object*, vector3<int>&, object*) override { return accepts; }
    std::vector<std::pair<int, int>> get_hinge_ranges() const override { return hinges; }
    bool accepts = true;
    std::vector<std::pair<int, int>> hinges;
};

class CornerParts : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        // The base fixture comes up first, because the space and the line used below belong to it;
        // TearDown runs in the opposite order.
        interior_test::SetUp();
        auto& factory = zel::get_object_factory();
        // The module and the file reader create parts by class id through this factory. Back panel
        // and plinth ids are bound to doubles that can be inspected, while the corner shelf, its
        // two boards and the corner side are the real classes under test. Every key added here has
        // to appear in TearDown's list too.
        factory["qrv_backpanel"] = [] { return new backpanel_double; };
        factory["qrv_plinth"] = [] { return new plinth_part("qrv_plinth"); };
        factory["test_corner"] = [] { return new corner; };
        factory["qrv_corner_shelf"] = [] { return new corner_shelf(nullptr); };
        factory["qrv_corner_sub_shelf_short"] = [] { return new zel::corner_sub_shelf_short(nullptr); };
        factory["qrv_corner_sub_shelf_long"] = [] { return new zel::corner_sub_shelf_long(nullptr); };
        factory["qrv_corner_side"] = [] { return new corner_side(nullptr); };
        // These values carry the expected numbers of the whole file: shelves start at 1000, a
        // level is on the raster when level + 90 is a multiple of 320, and boards and sides are
        // 190 thick.
        line.base_height = 1000;
        line.raster_step = 320;
        line.raster_offset = 90;
        line.thickness = 190;
        line.side_thickness = 190;
        m = add(new corner);
        // The module keeps a pointer to the fixture's line, so a test can still change a field
        // such as front_inset or standard_filling afterwards and the module works with the new
        // value.
        m->set_interior_info(&line);
        m->set_size({12000, 20000, 11000});
        // The module is an L. The left leg runs along z, 11000 long and 5000 wide in x; the right
        // leg runs along x, 12000 long and 4000 deep in z. The unequal numbers make a swap of the
        // legs show up in a test.
        m->set_left_depth(5000);
        m->set_right_depth(4000);
    }
    void TearDown() override
    {
        // The factory outlives the fixture, so the entries have to go again; otherwise later tests
        // in the same program would be handed these doubles.
        for (const char* key : {"qrv_backpanel", "qrv_plinth", "test_corner", "qrv_corner_shelf",
                                "qrv_corner_sub_shelf_short", "qrv_corner_sub_shelf_long", "qrv_corner_side"}) {
            zel::get_object_factory().erase(key);
        }
        interior_test::TearDown();
    }

    // Side panels on both legs.
    void with_sides()
    {
        // Many refits of the module run only when both panels are present, so tests call this at
        // the point from which a change of type is meant to take effect.
        left = add(new module_side_double);
        right = add(new module_side_double);
        m->set_left_side(left);
        m->set_right_side(right);
    }

    corner_shelf* shelf_at(int y)
    {
        // No size is given: the shelf takes it, like its leg depths, from the module. That is why
        // it has to be a child before create_sub_shelves runs, as the layout of the boards depends
        // on the module's type, legs and corner side.
        auto* s = new corner_shelf(nullptr);
        s->set_interior_info(&line);
        s->set_position({0, y, 0});
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(m->add_child_object(s));
        s->create_sub_shelves();
        // The module holds the shelf from here on, so a test that is done with it calls
        // delete_child on the module instead of deleting the pointer.
        return s;
    }

    template <class T> std::vector<T*> children_of(const object& o) const
    {
        // Looks at direct children only and keeps their order, which the filling test depends on.
        // Boards inside a corner shelf are not found from the module, and parts merely marked for
        // deletion are still included.
        std::vector<T*> found;
        for (object* child : o.get_child_objects()) {
            if (auto* t = dynamic_cast<T*>(child)) {
                found.push_back(t);
            }
        }
        return found;
    }

    // The tests do not delete these pointers. The two side panels stay null until with_sides has
    // run.
    corner* m = nullptr;
    module_side_double* left = nullptr;
    module_side_double* right = nullptr;
};

// ---- Corner shelf ----

TEST_F(CornerParts, TheSubShelvesLieOnTheLegsByCornerType)
{
    // One row gives a corner type with the position, size and turn expected for both boards.
    struct layout
    {
        int type;
        bool extended;
        vector3<int> short_at, short_size;
        double short_turn;
        vector3<int> long_at, long_size;
        double long_turn;
    };
    // Shelf 10820 x 190 x 10820, legs 4520; the corner side 190 wide (0 when extended).
    for (const layout& c : std::vector<layout>{
             {0, false, {0, 0, 10820}, {6300, 190, 4520}, 90.0, {190, 0, 0}, {10630, 190, 4520}, 0.0},
             {1, false, {4520, 0, 0}, {6300, 190, 4520}, 0.0, {0, 0, 10820}, {10630, 190, 4520}, 90.0},
             {0, true, {0, 0, 10820}, {6300, 190, 4520}, 90.0, {0, 0, 0}, {10820, 190, 4520}, 0.0}}) {
        // The short board covers what the long one leaves of its leg: 10820 - 4520 = 6300. The
        // long board begins behind the corner side, 10820 - 190 = 10630, or runs the full 10820
        // when the side is extended. Type 1 swaps which of the two is turned by 90.
        SCOPED_TRACE(c.type);
        m->set_size({10820, 20000, 10820});
        m->set_left_depth(4520);
        m->set_right_depth(4520);
        m->set_corner_type(c.type);
        // In type 0 a back panel turned by 90 stands where the corner side is, and the module
        // counts it as the side's extension. It is not removed again, so the extended row has to
        // be the last one in the table.
        if (c.extended) {
            ASSERT_TRUE(m->add_object([] {
                auto* p = new backpanel_double;
                p->set_rotation(90.0);
                return p;
            }()));
        }
        corner_shelf* s = shelf_at(1000);
        EXPECT_EQ(s->get_size(), vector3<int>(10820, 190, 10820));
        EXPECT_EQ(s->get_left_depth(), 4520);
        const zel::corner_sub_shelf_short* small = s->get_short_sub_shelf();
        const zel::corner_sub_shelf_long* large = s->get_long_sub_shelf();
        ASSERT_TRUE(small && large);
        EXPECT_EQ(small->get_position(), c.short_at);
        EXPECT_EQ(small->get_size(), c.short_size);
        EXPECT_DOUBLE_EQ(small->get_rotation(), c.short_turn);
        EXPECT_EQ(large->get_position(), c.long_at);
        EXPECT_EQ(large->get_size(), c.long_size);
        EXPECT_DOUBLE_EQ(large->get_rotation(), c.long_turn);
        // Each row builds its own shelf, because the boards are laid out for the type and corner
        // side that hold when they are created.
        m->delete_child(s);
    }
}

TEST_F(CornerParts, ACornerShelfKeepsItsBoardsThroughTheDesignFile)
{
    corner_shelf* s = shelf_at(1000);
    xml::tag saved;
    s->write_to_xml(saved);
    // The copy stands in no module, so the leg depths and boards checked below can come from
    // nowhere but the saved tag.
    auto copy = std::make_unique<corner_shelf>(nullptr);
    corner_shelf* read = copy.get();
    read->read_from_xml(saved, {}, {});
    EXPECT_EQ(read->get_left_depth(), 5000);
    EXPECT_EQ(read->get_right_depth(), 4000);
    ASSERT_NE(read->get_short_sub_shelf(), nullptr);
    ASSERT_NE(read->get_long_sub_shelf(), nullptr);
    EXPECT_EQ(read->get_short_sub_shelf()->get_size(), s->get_short_sub_shelf()->get_size());

    // Deleting the short board leaves the long one alone; deleting a board
    // deletes the whole corner shelf.
    read->delete_child(read->get_short_sub_shelf());
    // The shelf drops its pointer to the board together with the board, so the getter answers null
    // and not a stale address.
    EXPECT_EQ(read->get_short_sub_shelf(), nullptr);
    EXPECT_NE(read->get_long_sub_shelf(), nullptr);
    EXPECT_EQ(s->get_long_sub_shelf()->get_delete_object({0.0, 0.0, -1.0}), s);
}

TEST_F(CornerParts, ACornerShelfReadaptsOnlyBelowTheModuleTop)
{
    corner_shelf* s = shelf_at(1000);
    EXPECT_TRUE(s->readapt_in_parent());
    // A level off the raster is snapped: 5000 + 90 on the raster of 320 is 5120, less 90.
    s->set_position({0, 5000, 0});
    EXPECT_TRUE(s->readapt_in_parent());
    // 5090 lies between 15 * 320 = 4800 and 16 * 320 = 5120. The shelf goes to the nearer one,
    // which puts its level at 5030, 30 above where it was set.
    EXPECT_EQ(s->get_position().y, 5120 - 90);
    // The module top less the raster offset is the last level that stays.
    s->set_position({0, 20000 - 90, 0});
    // The bound looks at the level, not at the upper face: at 19910 the board would end at 20100,
    // above the module's 20000, and is still taken. One unit higher is refused.
    EXPECT_TRUE(s->readapt_in_parent());
    s->set_position({0, 20000 - 89, 0});
    EXPECT_FALSE(s->readapt_in_parent());
}

TEST_F(CornerParts, PlacingACornerShelfTakesThePlinthsInItsHeightRange)
{
    // This plinth fills 0 to 1000 and the shelf will fill 900 to 1090, so the two share 900 to
    // 1000. The other one starts at 1090, exactly where the shelf ends.
    auto* low = new plinth_part("qrv_plinth");
    low->set_size({5000, 1000, 190});
    auto* touching = new plinth_part("qrv_plinth");
    touching->set_position({0, 1090, 0});
    touching->set_size({5000, 500, 190});
    m->add_child_object(low);
    m->add_child_object(touching);
    corner_shelf* s = shelf_at(900);
    // shelf_at merely adds the shelf as a child. Clearing away plinths belongs to place, so it is
    // called here with the shelf's own position and size.
    s->place(s->get_position(), s->get_size());
    std::vector<plinth_part*> left_over = children_of<plinth_part>(*m);
    // The overlapping plinth has left the child list at once, not just been marked, so its pointer
    // is not used again after this.
    ASSERT_EQ(left_over.size(), 1u);
    EXPECT_EQ(left_over.front(), touching) << "a plinth that only touches the shelf stays";
}

TEST_F(CornerParts, AShortBoardNarrowerThanTheCornerDepthIsListed)
{
    line.corner_depth = 1500;
    corner_shelf* s = shelf_at(1000);
    zel::corner_sub_shelf_short* small = s->get_short_sub_shelf();
    // The narrow width comes first, so the second pass also shows that a new calculation takes the
    // earlier error back. The limit itself, 1500, is wide enough.
    for (int width : {1499, 1500}) {
        small->set_size({width, 190, 4000});
        small->calc_env_dependencies();
        // The count is tested before entry 0 is read, so an empty list is never indexed.
        const bool listed = small->get_number_of_error_ids_in_list() > 0 &&
                            small->get_error_msg_id(0) == "ERR_CORNER_SHORTSHELF_TOO_NARROW";
        EXPECT_EQ(listed, width < 1500) << width;
        // Only the lowest bit is compared, which keeps the check independent of other bits in the
        // state.
        EXPECT_EQ(small->get_error_state() & 1, width < 1500 ? 1 : 0) << width;
    }
}

TEST_F(CornerParts, ADoorHingeAtABoardIsAConflict)
{
    // The board fills 5000 to 5190. Both ends belong to it: a hinge range starting at 5190 is
    // still a conflict and one starting at 5191 is not, and a range ending at 4999 stays below.
    corner_shelf* s = shelf_at(5000);
    auto* d = new door;
    d->set_position({200, 0, 11000});
    d->set_size({5000, 20000, 190});
    m->add_child_object(d);
    zel::corner_sub_shelf_long* large = s->get_long_sub_shelf(); // type 0: unturned, like the door
    for (const auto& [hinge, conflict] : std::vector<std::pair<std::pair<int, int>, bool>>{
             {{4900, 5300}, true}, {{5000 + 190, 5500}, true}, {{5191, 5500}, false}, {{1000, 4999}, false}}) {
        d->hinges = {hinge};
        large->calc_env_dependencies();
        // State and message have to appear together or not at all; a conflict reported with
        // another message, or with another state, fails the row.
        EXPECT_EQ(large->get_error_state() == 2 && large->get_error_msg_id() == "ERR_SHELF_HINGE_CONFLICT", conflict)
            << hinge.first << "-" << hinge.second;
    }
    // The same range 4900 to 5300 was a conflict above. With the door turned by 90 it no longer
    // concerns this board, since a board looks at doors that have its own turn.
    d->set_rotation(90.0);
    d->hinges = {{4900, 5300}};
    large->calc_env_dependencies();
    EXPECT_EQ(large->get_error_state(), 0) << "a door turned otherwise meets the other board";
}

TEST_F(CornerParts, RodsStayUnderBoardsDeepEnough)
{
    corner_shelf* s = shelf_at(5000);
    zel::corner_sub_shelf_long* large = s->get_long_sub_shelf();
    // The limit lies between these two depths: a board 3299 deep drops its rod, one of 3300 keeps
    // it.
    for (int depth : {3299, 3300}) {
        auto* r = new rod_part("qrv_rod");
        r->set_size({100, 300, 300});
        // The rod goes in while the board still has its former depth. On the second pass that is
        // 3299, so taking a rod does not depend on the depth; the check comes with the set_size
        // below.
        ASSERT_TRUE(large->accept_object(r));
        large->add_child_object(r);
        large->set_size({7000, 190, depth});
        EXPECT_EQ(r->is_marked_for_delete(), depth < 3300) << depth;
        if (depth >= 3300) {
            // The rod was 100 wide when it was added and has been stretched to the board's width
            // by the resize.
            EXPECT_EQ(r->get_width(), 7000);
        }
    }
    // Differs from the rods above in its class id alone, so it is the id that makes the board
    // refuse it.
    rod_part basic("qrv_rod_basic");
    EXPECT_FALSE(large->accept_object(&basic));
}

TEST_F(CornerParts, TheBoardsNameThemselvesByTheirPlace)
{
    line.shelf_option = true;
    // A shelf at the line's base height of 1000 carries bottom-plate names. The shelf at 8000
    // further down gets the ordinary shelf names from the same calls.
    corner_shelf* bottom = shelf_at(1000);
    EXPECT_EQ(bottom->get_short_sub_shelf()->get_display_name(), "Test line ODN_CORNER_SUB_BOTTOM_PLATE_SHORT");
    EXPECT_EQ(bottom->get_long_sub_shelf()->get_display_name(), "Test line ODN_CORNER_SUB_BOTTOM_PLATE_LONG");
    bottom->delete_child(bottom->get_short_sub_shelf());
    // With its partner gone the long board is no longer half of a corner pair and takes the plain
    // name of a bottom shelf.
    EXPECT_EQ(bottom->get_long_sub_shelf()->get_display_name(), "Test line ODN_BOTTOM_SHELF");

    corner_shelf* middle = shelf_at(8000);
    EXPECT_EQ(middle->get_short_sub_shelf()->get_display_name(), "Test line ODN_CORNER_SUB_SHELF_SHORT");
    EXPECT_EQ(middle->get_long_sub_shelf()->get_display_name(), "Test line ODN_CORNER_SUB_SHELF_LONG");
    auto* r = new rod_part("qrv_rod");
    middle->get_long_sub_shelf()->add_child_object(r);
    EXPECT_EQ(middle->get_long_sub_shelf()->get_display_name(), "Test line ODN_CORNER_SUB_SHELF_LONG (ODN_ROD)");

    // Near the ceiling (25000) a large board is a sliding top.
    m->set_position({0, 4900, 0});
    // In room height the board's upper face is at 4900 + 19810 + 190 = 24900, which is 100 under
    // the ceiling.
    corner_shelf* top = shelf_at(19810);
    EXPECT_TRUE(top->get_long_sub_shelf()->is_sliding_top());
    EXPECT_EQ(top->get_long_sub_shelf()->get_display_name(), "Test line ODN_CORNER_SUB_SHELF_LONG_SLIDING_TOP");
    // The level is unchanged, so it is the smaller area, 4499 by 4499, that ends the sliding top.
    top->get_long_sub_shelf()->set_size({4499, 190, 4499});
    EXPECT_FALSE(top->get_long_sub_shelf()->is_sliding_top());
    line.shelf_option = false;
    // The line's option is read on each question, not stored when the board is made, so switching
    // it off takes effect on an existing shelf.
    EXPECT_FALSE(top->get_short_sub_shelf()->is_sliding_top());
}

// ---- Type, back panels and sides ----

TEST_F(CornerParts, ChangingTheTypeTurnsTheDoorsBetweenZeroAndNinety)
{
    // Added while the module is of type 0 and has no side panels. The first change of type
    // therefore alters the module's type but leaves the door alone.
    auto* d = new door;
    d->set_rotation(0.0);
    m->add_child_object(d);
    m->set_corner_type(1);
    EXPECT_DOUBLE_EQ(d->get_rotation(), 0.0) << "without both side panels nothing is refitted";

    with_sides();
    // The module is already of type 1 here, so going to 0 is a real change and now, with both
    // panels, turns the door to 90; the next change brings it back to 0.
    m->set_corner_type(0);
    EXPECT_DOUBLE_EQ(d->get_rotation(), 90.0);
    m->set_corner_type(1);
    EXPECT_DOUBLE_EQ(d->get_rotation(), 0.0);
    // Setting the same type refits the parts but does not turn the doors.
    m->set_corner_type(1);
    EXPECT_DOUBLE_EQ(d->get_rotation(), 0.0);
    // The flag must be down after the call. Were it still up, a later refit for some other reason
    // could take the type as newly changed.
    EXPECT_FALSE(m->get_flag("FLAG_CORNER_MODULE_TYPE_CHANGED"));

    // A door that the module no longer takes goes.
    d->accepts = false;
    m->set_corner_type(0);
    // A refused door is marked and stays a child for now, which is why the test may still read it.
    EXPECT_TRUE(d->is_marked_for_delete());
}

TEST_F(CornerParts, TheSidePanelsKnowWhichFaceTheBackPanelAdjoins)
{
    with_sides();
    auto* panel = new backpanel_double;
    // The panel goes in through add_object, unlike the plain child parts elsewhere; this is the
    // way on which the module recognises it as its back panel.
    ASSERT_TRUE(m->add_object(panel));
    m->update_side_backpanel_flags();
    // In type 0 the unturned panel lies behind the right leg and ends at the right side panel, so
    // that panel's left face carries the flag.
    EXPECT_TRUE(right->get_backpanel_left());
    EXPECT_FALSE(left->get_backpanel_right());

    // Type 1 turns the panel by 90 and moves the flag to the left side panel.
    left->set_backpanel_left(true);
    // No explicit call to update_side_backpanel_flags follows: changing the type renews the flags
    // itself, and so does deleting the panel further down.
    m->set_corner_type(1);
    EXPECT_DOUBLE_EQ(panel->get_rotation(), 90.0);
    EXPECT_TRUE(left->get_backpanel_right());
    EXPECT_FALSE(right->get_backpanel_left());
    EXPECT_TRUE(left->get_backpanel_left()) << "the flag of the other face is not the corner's";

    ASSERT_TRUE(m->delete_child(panel));
    EXPECT_FALSE(m->has_back_panel());
    EXPECT_FALSE(left->get_backpanel_right());
    EXPECT_FALSE(right->get_backpanel_left());
}

TEST_F(CornerParts, TheExtendedCornerSideStandsInForTheOtherBackPanel)
{
    struct flags
    {
        // The leg with the corner side is the left one in type 0 and the right one in type 1.
        // Asking for that leg extends the corner side and makes no back panel; asking for the
        // other leg makes a panel, turned by 90 if it is the left leg.
        int type;
        bool left, right;
        bool extended, panel;
        double turn;
    };
    for (const flags& c : std::vector<flags>{{0, true, false, true, false, 0.0},
                                            {0, false, true, false, true, 0.0},
                                            {1, true, false, false, true, 90.0},
                                            {1, false, true, true, false, 0.0}}) {
        SCOPED_TRACE(testing::Message() << c.type << c.left << c.right);
        m->set_corner_type(c.type);
        m->set_extended_corner_side(c.left, c.right);
        EXPECT_EQ(m->has_extended_corner_side(), c.extended);
        // An ASSERT, because the panel is dereferenced right below when one is expected.
        ASSERT_EQ(m->has_back_panel(), c.panel);
        if (c.panel) {
            EXPECT_DOUBLE_EQ(m->get_back_panel()->get_rotation(), c.turn);
            // The panel must be there to stay. One that exists but is already marked would satisfy
            // has_back_panel and vanish at the next clean-up.
            EXPECT_FALSE(m->get_back_panel()->is_marked_for_delete());
        }
        // Clears both legs, so the next row starts without a panel or extension left from this
        // one.
        m->set_extended_corner_side(false, false);
        EXPECT_FALSE(m->has_back_panel());
        EXPECT_FALSE(m->has_extended_corner_side());
    }
}

TEST_F(CornerParts, DeletingTheCornerSideOnlyClearsItsExtension)
{
    // The filling is the step that creates the corner side; the bare module from SetUp has none.
    m->build_corner_filling(25000);
    corner_side* side = m->find_corner_side();
    ASSERT_NE(side, nullptr);
    auto* turned = new backpanel_double;
    turned->set_rotation(90.0);
    ASSERT_TRUE(m->add_object(turned));
    ASSERT_TRUE(m->has_extended_corner_side());
    // The call reports success, yet the side remains a child, as the last check shows. For this
    // one part deleting means taking back the extension.
    EXPECT_TRUE(m->delete_child(side));
    EXPECT_FALSE(m->has_extended_corner_side());
    EXPECT_EQ(m->find_corner_side(), side);
}

// ---- Filling ----

TEST_F(CornerParts, TheCornerFillingBuildsSidePlinthsAndShelvesOnTheRaster)
{
    // The plinths depend on this option; the corner side and the shelves are built without it.
    line.standard_filling = true;
    m->build_corner_filling(25000);

    const corner_side* side = m->find_corner_side();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->get_position(), vector3<int>(0, 0, 0));
    // As wide as the side thickness of 190, as high as the module, and in type 0 as deep as the
    // right leg, 4000.
    EXPECT_EQ(side->get_size(), vector3<int>(190, 20000, 4000));
    // Measured with width and depth exchanged.
    EXPECT_EQ(side->get_catalog_size(), vector3<int>(4000, 20000, 190));

    const std::vector<plinth_part*> plinths = children_of<plinth_part>(*m);
    ASSERT_EQ(plinths.size(), 2u);
    // The order of creation matters here: the unturned plinth for the leg along x comes first,
    // then the one turned by 90 for the other leg.
    EXPECT_DOUBLE_EQ(plinths[0]->get_rotation(), 0.0);
    EXPECT_DOUBLE_EQ(plinths[1]->get_rotation(), 90.0);
    for (const plinth_part* p : plinths) {
        EXPECT_EQ(p->adapted, 1);
        // The double dictates its size when it is asked, so an equal size shows that the filling
        // asked and then used the answer.
        EXPECT_EQ(p->get_size(), p->placed_size);
    }

    // Base height, top shelf level, and the raster levels 1000 + i * 3840
    // between (n = floor((20000 - 1090) / 3840 + 0.5) - 1 = 4).
    std::vector<int> levels;
    for (const corner_shelf* s : children_of<corner_shelf>(*m)) {
        levels.push_back(s->get_position().y);
        EXPECT_EQ(s->get_size(), vector3<int>(12000, 190, 11000));
        EXPECT_EQ(s->get_left_depth(), 5000);
        EXPECT_EQ(s->get_right_depth(), 4000);
        EXPECT_NE(s->get_short_sub_shelf(), nullptr);
        EXPECT_NE(s->get_long_sub_shelf(), nullptr);
    }
    // The list is in order of creation, not of height: base, top, then the levels between. The
    // step 3840 is 12 raster steps of 320, and 18910 / 3840 = 4.92 gives floor(5.42) - 1 = 4
    // levels, from 4840 to 16360.
    EXPECT_EQ(levels, (std::vector<int>{1000, m->get_max_height(25000), 4840, 8680, 12520, 16360}));
}

TEST_F(CornerParts, WithoutStandardFillingOrPolicyThereAreNoPlinths)
{
    m->build_corner_filling(25000);
    EXPECT_TRUE(children_of<plinth_part>(*m).empty());
    EXPECT_NE(m->find_corner_side(), nullptr);

    // This module never gets an interior info. Without one the filling stops before creating
    // anything, so there is not even a corner side.
    auto* bare = add(new corner);
    bare->build_corner_filling(25000);
    EXPECT_TRUE(bare->get_child_objects().empty());
}

// ---- Resize ----

TEST_F(CornerParts, TheLegDepthsReachTheCornerParts)
{
    // The inset is taken off the depth of the shelves and their boards but not off the corner
    // side, which keeps the full depth of its leg further down.
    line.front_inset = 100;
    m->build_corner_filling(25000);
    m->set_left_depth(6000);
    m->set_right_depth(3000);
    for (const corner_shelf* s : children_of<corner_shelf>(*m)) {
        EXPECT_EQ(s->get_left_depth(), 6000 - 100);
        EXPECT_EQ(s->get_right_depth(), 3000 - 100);
        // Type 0: the long board lies on the leg along x, as deep as that leg.
        EXPECT_EQ(s->get_long_sub_shelf()->get_size().z, 3000 - 100);
        EXPECT_EQ(s->get_short_sub_shelf()->get_size().z, 6000 - 100);
    }
    EXPECT_EQ(m->find_corner_side()->get_size().z, 3000);
    m->set_corner_type(1);
    EXPECT_EQ(m->find_corner_side()->get_size().z, 3000) << "refitted only with both side panels";
    with_sides();
    // The module already has type 1, reached without a refit. Going to 0 and back makes the change
    // happen again, this time with both side panels in place.
    m->set_corner_type(0);
    m->set_corner_type(1);
    // In type 1 the corner side closes the left leg, so it takes that leg's 6000 and a turn of 90.
    EXPECT_EQ(m->find_corner_side()->get_size().z, 6000);
    EXPECT_DOUBLE_EQ(m->find_corner_side()->get_rotation(), 90.0);
}

TEST_F(CornerParts, AResizeRefitsOrDropsTheCornerParts)
{
    m->build_corner_filling(25000);
    auto* r = new rod_part("qrv_rod");
    // Keeps the double from imposing its own size, so that the box checked below is the one the
    // resize worked out.
    r->resizes = false;
    r->set_position({0, 5000, 100});
    r->set_size({4000, 300, 3000});
    m->add_child_object(r);
    auto* refused = new plinth_part("qrv_plinth");
    refused->accepts = false;
    m->add_child_object(refused);

    // Halves the height while both widths grow. The shelves built above 10000 have to go, and the
    // remaining parts have to follow the new lengths.
    m->set_size({13000, 10000, 11500});
    for (const corner_shelf* s : children_of<corner_shelf>(*m)) {
        EXPECT_LE(s->get_position().y + s->get_height(), 10000);
        EXPECT_EQ(s->get_size().x, 13000);
        EXPECT_EQ(s->get_size().z, 11500);
    }
    // Guards the loop above, which would pass without checking anything if the resize had dropped
    // every shelf.
    EXPECT_FALSE(children_of<corner_shelf>(*m).empty());
    // The rod runs the other way in the corner.
    EXPECT_EQ(r->get_position().z, 3100);
    // The rod's box is described from its other end: it covered z 100 to 3100, and now starts at
    // 3100 with a depth of -3000, which is the same stretch.
    EXPECT_EQ(r->get_size().z, -3000);
    EXPECT_EQ(r->placed, 1);
    EXPECT_TRUE(refused->is_marked_for_delete());
    EXPECT_EQ(m->find_corner_side()->get_height(), 10000);
}

// ---- Name, design file, remarks and fronts ----

TEST_F(CornerParts, ATopLevelObjectNamedAfterTheLinesCornerCabinet)
{
    EXPECT_TRUE(m->is_toplevel_objecttype());
    EXPECT_EQ(m->get_display_name(), "Test line ODN_CORNER_CABINET");
}

TEST_F(CornerParts, ReadingFitsThePartsToTheSavedLegDepths)
{
    // Set before the filling, so the shelves go into the file with depths of 4900 and 3900.
    line.front_inset = 100;
    m->build_corner_filling(25000);
    xml::tag saved;
    m->write_to_xml(saved);
    // The parts in the file were saved for a left leg of 5000.
    ASSERT_NE(saved.get_subtag("left_depth"), nullptr);
    // Changes the module's depth in the file and leaves the parts as saved. Module and shelves now
    // disagree, and reading has to bring the shelves into line with the module.
    saved.get_subtag("left_depth")->set_value(6000);

    corner* read = add(new corner);
    // Has to come before the reading: the inset of 100 that is taken off the shelf depths comes
    // from the line.
    read->set_interior_info(&line);
    read->read_from_xml(saved, {}, {});
    EXPECT_EQ(read->get_left_depth(), 6000);
    EXPECT_EQ(read->get_right_depth(), 4000);
    const std::vector<corner_shelf*> shelves = children_of<corner_shelf>(*read);
    // The shelves are adapted one for one; fitting them neither drops a level nor builds the
    // filling a second time.
    ASSERT_EQ(shelves.size(), children_of<corner_shelf>(*m).size());
    for (const corner_shelf* s : shelves) {
        EXPECT_EQ(s->get_left_depth(), 6000 - 100);
        EXPECT_EQ(s->get_right_depth(), 4000 - 100);
        EXPECT_EQ(s->get_short_sub_shelf()->get_size().z, 6000 - 100);
    }
}

TEST_F(CornerParts, RemarksStandAgainstBothLegs)
{
    EXPECT_TRUE(m->use_detailed_collision_boxes_for_remarks());
    EXPECT_EQ(m->get_remark_detailed_collision_box_front_offset(), 600);
    const std::vector<zel::collision_box> boxes = m->get_collision_boxes();
    // The L is covered by two boxes, so a remark can stand in the open inner corner that a single
    // box around the module would block.
    ASSERT_EQ(boxes.size(), 2u);
}

TEST_F(CornerParts, FrontsOverASideAreTheOwnDrawersAndDoorsReachingIt)
{
    // Module 12000 wide. Overlaps: left, right, top, bottom.
    const struct
    {
        const char* name;
        bool is_door;
        bool onlaying;
        vector3<int> position, size;
        // The index is the side number handed to set_front_overlap below, so the order left,
        // right, top, bottom has to stay as it is.
        int overlaps[4];
        // A front lies over a side when its edge with the overlap reaches the module's edge: 500 -
        // 500 = 0 does on the left, 600 - 500 = 100 does not, and 7000 + 4000 + 1000 = 12000 does
        // on the right.
        bool over_left, over_right;
        // The height range includes the vertical overlaps. The first drawer runs from 1000 - 30 =
        // 970 to 1000 + 2000 + 50 = 3050. Rows that reach neither side keep 0, which is not
        // compared.
        int lower, upper;
    } cases[] = {
        {"drawer at the left edge", false, true, {0, 1000, 0}, {4000, 2000, 4000}, {0, 0, 50, 30}, true, false,
         970, 3050},
        {"drawer reaching the left side by its overlap", false, true, {500, 1000, 0}, {4000, 2000, 4000},
         {500, 0, 0, 0}, true, false, 1000, 3000},
        {"drawer short of the left side", false, true, {600, 1000, 0}, {4000, 2000, 4000}, {500, 0, 0, 0},
         false, false, 0, 0},
        {"drawer reaching the right side by its overlap", false, true, {7000, 1000, 0}, {4000, 2000, 4000},
         {0, 1000, 0, 0}, false, true, 1000, 3000},
        {"drawer with an inset front counts too", false, false, {8000, 1000, 0}, {4000, 2000, 4000},
         {0, 0, 0, 0}, false, true, 1000, 3000},
        {"door over the full width", true, false, {0, 0, 0}, {12000, 18000, 200}, {0, 0, 0, 0}, true, true, 0,
         18000},
        {"door inside", true, false, {100, 0, 0}, {11000, 18000, 200}, {0, 0, 0, 0}, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each row, since get_fronts_over_side collects from all parts of a
        // module and would also return those of earlier rows.
        corner* host = add(new corner);
        host->set_interior_info(&line);
        host->set_size({12000, 20000, 11000});
        zel::sized_object* part = nullptr;
        if (c.is_door) {
            part = new door;
        } else {
            auto* d = catalogue_doubles::new_variable_drawer(c.onlaying);
            for (int side = 0; side < 4; ++side) {
                // Given to the drawer before it joins the module. The door rows skip this and are
                // judged by their box alone.
                d->set_front_overlap(side, c.overlaps[side]);
            }
            part = d;
        }
        catalogue_doubles::set_box(part, c.position, c.size);
        ASSERT_TRUE(host->add_child_object(part));
        // Side 0 is the left one and side 1 the right one. Both are asked in every row, so a front
        // reported over the wrong side is caught as well.
        for (int side = 0; side < 2; ++side) {
            const std::vector<zel::front_height_range> ranges = host->get_fronts_over_side(side);
            const bool expected = side == 0 ? c.over_left : c.over_right;
            ASSERT_EQ(ranges.size(), expected ? 1u : 0u) << "side " << side;
            if (expected) {
                EXPECT_EQ(ranges[0].part, part);
                EXPECT_EQ(ranges[0].lower, c.lower);
                EXPECT_EQ(ranges[0].upper, c.upper);
            }
        }
    }
}

// ---- Error outline ----

TEST_F(CornerParts, TheErrorOutlineIsTheLShapedFloorAndShowsOnlyInAnErrorState)
{
    m->set_size({12000, 20000, 11000});
    m->recalc_primitives();
    const primitives::extruded_polygon& outline = m->get_error_outline();
    EXPECT_EQ(outline.get_name(), "error_box");
    // The points go round the floor from the corner at the origin: along the back to 12000,
    // forward by the right leg's depth of 4000, in to the inner corner at 5000, and out along the
    // left leg to 11000.
    const std::vector<vector3<double>> expected = {{0, 0, 0},       {12000, 0, 0},     {12000, 0, 4000},
                                                   {5000, 0, 4000}, {5000, 0, 11000}, {0, 0, 11000}};
    EXPECT_EQ(outline.get_points(), expected);
    EXPECT_EQ(outline.get_extrusion(), vector3<double>(0, 20000, 0));

    // Looks for the outline by address, so another primitive of the same name or shape would not
    // count.
    const auto outline_shown = [&] {
        const std::vector<primitives::basic_object*> shown = m->get_primitives();
        return std::find(shown.begin(), shown.end(), &outline) != shown.end();
    };
    EXPECT_FALSE(outline_shown());
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        m->set_error_state(state);
        EXPECT_TRUE(outline_shown());
        EXPECT_EQ(outline.get_pen(), graphics::pen(graphics::color(255, 0, 0), 2));
        for (const auto& published : m->get_published_primitives()) {
            if (published.primitive == &outline) {
                EXPECT_EQ(published.category, zel::CATEGORY_ALL_VIEWS) << "drawn in every view";
            }
        }
        // Resetting does two things that are checked apart: the outline leaves the list of shown
        // primitives, and its pen goes back from red to black.
        m->reset_error_state();
        EXPECT_FALSE(outline_shown());
        EXPECT_EQ(outline.get_pen().get_color(), graphics::color(0, 0, 0));
    }
}

// ---- Slopes ----

// The room (0, 0) to (40000, 30000), 25000 high; the back wall W1 along z = 0.
class CornerUnderSlope : public CornerParts
{
public:
    void SetUp() override
    {
        CornerParts::SetUp();
        catalogue_rooms::add_room_walls(*space);
        // The slope and room tests need walls that form a closed room. A fatal failure in SetUp
        // makes the test framework skip the test body.
        ASSERT_TRUE(space->is_closed());
        // Stands the module with its back on W1 at z = 0, and 5000 away from the room's left
        // corner.
        m->set_position({5000, 0, 0});
    }
};

// A corner module with a floor corner outside the room (not on a wall) is in
// error state 2 with the room's message.
TEST_F(CornerUnderSlope, ACornerModuleOutsideTheRoomIsNotInTheRoom)
{
    // The third row ends exactly on the walls, 28000 + 12000 = 40000 and 19000 + 11000 = 30000,
    // and counts as inside. In the fourth the right corners are at 42001, past the wall line by
    // 2001.
    const struct
    {
        vector3<int> position;
        bool outside;
        const char* what;
    } cases[] = {
        {{5000, 0, 0}, false, "against the back wall"},
        {{0, 0, 0}, false, "in the room's corner"},
        {{28000, 0, 19000}, false, "front right corner on the walls"},
        {{30001, 0, 19000}, true, "right corners beyond the wall's body"},
        {{-30000, 0, 5000}, true, "wholly outside"},
    };
    for (const auto& c : cases) {
        m->set_position(c.position);
        m->calc_env_dependencies();
        // The state and the room's message are tested together, so an error of another kind does
        // not pass as being outside the room.
        EXPECT_EQ(m->get_error_state() == 2 && m->get_error_msg_id() == "ERR_NOT_IN_ROOM", c.outside)
            << c.what;
    }
}

TEST_F(CornerUnderSlope, TheCornerSideAndTheShelvesGoUnderTheSlope)
{
    m->build_corner_filling(25000);
    // The levels are taken before the ceiling is lowered, in child order, so that each shelf can
    // later be compared with its own former level.
    const std::vector<int> before = [&] {
        std::vector<int> y;
        for (const corner_shelf* s : children_of<corner_shelf>(*m)) {
            y.push_back(s->get_position().y);
        }
        return y;
    }();
    // The back wall's ceiling starts at 15000 and rises by 2 per unit over 5000.
    space->get_wall("W1")->set_slope(15000, 5000);
    // Lowering the ceiling does not by itself move anything the test reads; this call fits the
    // corner side and the shelves.
    m->fit_corner_under_slopes();

    // The side stands at the wall and keeps a board of the back-panel depth
    // (200) under the slope: lower than the ceiling at the wall.
    const corner_side* side = m->find_corner_side();
    EXPECT_LT(side->get_height(), 20000);
    EXPECT_LE(side->get_height(), 15000);
    EXPECT_TRUE(zel::slope_record_has_slope(side->get_slope_fit().get_record(5)));

    // Shelves under the slope go down onto the raster (level + 90 a multiple
    // of 320) until the slope passes over them; those that would go below the
    // base height are marked.
    const std::vector<corner_shelf*> shelves = children_of<corner_shelf>(*m);
    // Shelves without room are marked but remain children, so index i still means the same shelf
    // in both lists.
    ASSERT_EQ(shelves.size(), before.size());
    int lowered = 0;
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        const corner_shelf* s = shelves[i];
        if (s->is_marked_for_delete()) {
            continue;
        }
        const int y = s->get_position().y;
        EXPECT_LE(y, before[i]);
        // The shelf reaches back to the wall, where the ceiling is lowest, so its upper face is
        // measured against 15000 and not against a point further into the room.
        EXPECT_LE(y + s->get_height(), 15000) << "at the wall the ceiling is 15000";
        if (y != before[i]) {
            ++lowered;
            // Asked just of the shelves that moved. The filling's own levels need not lie on this
            // raster: 4840 + 90 = 4930 leaves 130 when divided by 320.
            EXPECT_EQ((y + 90) % 320, 0) << y;
        }
    }
    // Makes sure that at least one shelf went through the raster check above.
    EXPECT_GT(lowered, 0);
}

TEST_F(CornerParts, ACopiedCornerShelfNamesItsOwnBoards)
{
    corner_shelf* s = shelf_at(1000);
    // The clone belongs to no module, so the unique_ptr is its owner.
    std::unique_ptr<object> copy(s->clone());
    auto* copied = dynamic_cast<corner_shelf*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->get_short_sub_shelf(), nullptr);
    ASSERT_NE(copied->get_long_sub_shelf(), nullptr);
    // The shelf keeps pointers to two of its children. A copy has to point them at its own cloned
    // boards, and the parent checks show that it does.
    EXPECT_NE(copied->get_short_sub_shelf(), s->get_short_sub_shelf());
    EXPECT_EQ(copied->get_short_sub_shelf()->get_parent(), copied);
    EXPECT_EQ(copied->get_long_sub_shelf()->get_parent(), copied);
    // Removes the original with its boards. If the copy still named those, the reads below would
    // touch deleted objects.
    m->delete_child(s);
    EXPECT_EQ(copied->get_short_sub_shelf()->get_size().y, copied->get_long_sub_shelf()->get_size().y)
        << "the copy's boards outlive the original";
}

TEST_F(CornerParts, TheContinuousShelfRoundsItsInnerCorner)
{
    m->set_size({10820, 20000, 10820});
    auto* s = new zel::corner_shelf_continous(nullptr);
    s->set_interior_info(&line);
    ASSERT_TRUE(m->add_child_object(s));
    // Set after the shelf has joined the module, so the test's height of 250 and the leg depths
    // are the ones that hold.
    s->set_size({10820, 250, 10820});
    s->set_left_depth(4520);
    s->set_right_depth(4520);
    s->recalc_primitives();
    const primitives::path_extrusion& body = s->get_body();
    ASSERT_EQ(body.polygon_size(), 13u) << "three corners, eight arc points, two corners";
    // The arc points are computed in floating point, so they are compared within 1e-6 and not for
    // equality.
    const auto near = [](const vector3<double>& a, const vector3<double>& b) {
        return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
    };
    // The inner corner would be at (4520, 4520). The arc starts 1000 before it along one leg and
    // ends 1000 past it along the other, at vertices 3 and 10.
    EXPECT_TRUE(near(body.get_polygon_vertex(3), {4520, 0, 5520}));
    EXPECT_TRUE(near(body.get_polygon_vertex(10), {5520, 0, 4520}));
    EXPECT_EQ(s->get_collision_boxes().size(), 3u);
    s->set_corner_radius(-5);
    // A negative radius is taken as 0. The arc then shrinks to the single inner corner, which
    // leaves the six points of a plain L.
    EXPECT_EQ(s->get_corner_radius(), 0);
    s->recalc_primitives();
    EXPECT_EQ(s->get_body().polygon_size(), 6u);
    // Code that handles corner shelves in general may call this on the continuous one too; here it
    // leaves the shelf without boards.
    s->create_sub_shelves();
    EXPECT_EQ(s->get_short_sub_shelf(), nullptr) << "no sub-shelves";
    EXPECT_TRUE(children_of<zel::corner_sub_shelf_short>(*s).empty());
}

TEST_F(CornerParts, ACornerModuleRefusesASecondBackPanel)
{
    // A real back panel instead of the double, because the refusal under test is in the panel's
    // own adapt_placing_position.
    auto* panel = new zel::backpanel(nullptr);
    panel->set_interior_info(&line);
    ASSERT_TRUE(m->add_object(panel));
    ASSERT_EQ(m->get_back_panel(), panel);
    zel::backpanel second(nullptr);
    second.set_interior_info(&line);
    vector3<int> at{1000, 1000, 1000};
    EXPECT_FALSE(second.adapt_placing_position(&second, at, m));
    // The call takes the position by reference and may have changed it, so it is set again to give
    // both panels the same start.
    at = {1000, 1000, 1000};
    EXPECT_TRUE(panel->adapt_placing_position(panel, at, m)) << "the module's own panel is no second one";
}

TEST_F(CornerParts, TheCornerSideDrawsAndOrdersItsProfileBesideTheBackPanel)
{
    auto* atomic = new zel::article::subcode_type_atomic();
    atomic->set_code_string("PROFILE");
    // The reference-counted pointer takes over the article, so the test does not delete it. The
    // corner side finds the article under this key and reports its code string.
    zel::article::get_master_code_repos()["qrv_fake_backpanel_profile"] = refcount_ptr<zel::article::subcode>(atomic);
    auto* cs = new corner_side(nullptr);
    cs->set_interior_info(&line);
    ASSERT_TRUE(m->add_child_object(cs));
    cs->recalc_primitives();
    // The profile belongs to the joint between corner side and back panel. Without a panel there
    // is nothing to order, and both the code and the text key are empty.
    EXPECT_EQ(cs->get_backpanel_profile_article_code(), "") << "no back panel";
    EXPECT_EQ(cs->get_backpanel_profile_text_key(), "");

    auto* panel = new zel::backpanel(nullptr);
    panel->set_interior_info(&line);
    ASSERT_TRUE(m->add_object(panel));
    ASSERT_EQ(m->get_corner_type(), 0);
    EXPECT_EQ(cs->get_backpanel_profile_article_code(), "PROFILE");
    EXPECT_EQ(cs->get_backpanel_profile_text_key(), "PRN_BACKPANEL_PROFILE");
    // The profile is a stored primitive and was last built without a panel, so it has to be built
    // again before it is measured.
    cs->recalc_primitives();
    // The module gives the side the depth of its leg.
    const double d = cs->get_depth();
    const primitives::path_extrusion& profile = cs->get_profile();
    ASSERT_EQ(profile.polygon_size(), 8u);
    EXPECT_EQ(profile.get_polygon_vertex(0), vector3<double>(50, 0, 0));
    EXPECT_EQ(profile.get_polygon_vertex(1), vector3<double>(d - 50, 0, 0)) << "the stem 50 in from both ends";
    EXPECT_EQ(profile.get_polygon_vertex(4), vector3<double>(d, 0, -100)) << "100 deep";
    // The profile sits on the side's inner face, at x = width. Its section is drawn along x and
    // turned by -90 to run along the side's depth.
    EXPECT_EQ(profile.get_position(), vector3<double>(cs->get_width(), 0, 0));
    EXPECT_DOUBLE_EQ(profile.get_orientation().second, -90.0);
    EXPECT_EQ(profile.get_path_vertex(1), vector3<double>(0, cs->get_height(), 0)) << "no slope: up to the top";

    const vector3<int> size = cs->get_size();
    EXPECT_EQ(cs->get_catalog_size(), vector3<int>(size.z, size.y, size.x)) << "width and depth exchanged";
    // The key is this test's own and not in TearDown's list, so the test takes it out itself.
    zel::article::get_master_code_repos().erase("qrv_fake_backpanel_profile");
}

// A shelf light under a corner shelf, at the front (0) or the centre (1).
class light_part : public model_stubs::object_stub<zel::shelf_light>
{
public:
    explicit light_part(int depth_place) : object_stub(nullptr), place(depth_place) {}
    object* do_clone() const override { return new light_part(*this); }
    int get_light_count() const override { return 1; }
    // Answers with the number given at construction: 0 puts the light at the front, 1 at the
    // centre.
    int get_depth_position() const override { return place; }
    int place;
};

TEST_F(CornerParts, RodsUnderABoardTakeTheCentreLightsOffTheCornerShelf)
{
    const struct
    {
        const char* name;
        bool rod;
        bool front_gone, centre_gone;
    } cases[] = {
        {"no rods: both lights stay", false, false, false},
        {"a rod under the long board: the centre light goes", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        corner_shelf* s = shelf_at(8000);
        auto* front = new light_part(0);
        auto* centre = new light_part(1);
        ASSERT_TRUE(s->accept_object(front));
        ASSERT_TRUE(s->add_child_object(front));
        ASSERT_TRUE(s->add_child_object(centre));
        if (c.rod) {
            // The rod hangs under the long board, while the lights are children of the corner
            // shelf. The shelf therefore has to look into its boards to know about rods.
            ASSERT_TRUE(s->get_long_sub_shelf()->add_child_object(new rod_part("qrv_rod")));
        }
        // Adding the rod is not relied on to update the lights; this call does the marking that is
        // checked next.
        s->update_shelf_lights();
        EXPECT_EQ(front->is_marked_for_delete(), c.front_gone);
        EXPECT_EQ(centre->is_marked_for_delete(), c.centre_gone);
        m->delete_child(s);
    }
}

// The order-system features of a feature list: number -> (value, text).
std::map<int, std::pair<int, std::string>> feature_map(const std::vector<refcount_ptr<zel::qtx_feature>>& list)
{
    std::map<int, std::pair<int, std::string>> found;
    for (const auto& f : list) {
        // A number listed twice keeps its last entry. The tests read with at(), which throws for a
        // missing number and so fails the test, where [] would quietly add an empty pair.
        found[f->number] = {f->value, f->value_description};
    }
    return found;
}

// The sub-shelves of a Vardun line list their corner place, the depth of
// their own leg and (the long one) the depth it couples to; at the base
// height both are carried as bottom plates.
TEST_F(CornerParts, TheBoardsListTheirLegsAndCornerPlaceForTheOrderSystem)
{
    // Outlives the loop, since the boards hold a pointer to it until their shelf is deleted at the
    // end of each row.
    const rundvik_info rundvik;
    using row = std::pair<int, std::string>;
    const struct
    {
        int type;
        bool extended;
        int y;
        row position;
        // Lengths in the module are tenths of a millimetre, so the legs of 5000 and 4000 are
        // listed as 500 and 400. In type 0 the short board has the left leg and the long one the
        // right; type 1 swaps them. The long board couples to the short one's depth.
        int short_depth, long_depth, coupled;
        row drilling, carrier;
    } cases[] = {
        {0, false, 8000, {1, "Voorstaand links"}, 500, 400, 500, {1, "Geen hoekzijde"}, {1, "constructie"}},
        {1, false, 8000, {2, "Voorstaand rechts"}, 400, 500, 400, {1, "Geen hoekzijde"}, {1, "constructie"}},
        {0, true, 1000, {1, "Voorstaand links"}, 500, 400, 500, {2, "Met hoekzijde"}, {3, "bodem"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.y);
        m->set_corner_type(c.type);
        // Asking for both legs extends the corner side in either type, so one flag per row is
        // enough.
        m->set_extended_corner_side(c.extended, c.extended);
        ASSERT_EQ(m->has_extended_corner_side(), c.extended);
        corner_shelf* s = shelf_at(c.y);
        zel::corner_sub_shelf_short* small = s->get_short_sub_shelf();
        zel::corner_sub_shelf_long* large = s->get_long_sub_shelf();
        // The boards switch to the other line after they have been built and sized under the
        // fixture's line, so their measures are still those of the test numbers.
        small->set_interior_info(&rundvik);
        large->set_interior_info(&rundvik);
        const auto short_list = feature_map(small->get_qtx_features({}));
        const auto long_list = feature_map(large->get_qtx_features({}));
        EXPECT_EQ(short_list.at(7402), row(4, "Hoek kort"));
        EXPECT_EQ(long_list.at(7402), row(3, "Hoek lang"));
        EXPECT_EQ(short_list.at(412), c.position);
        EXPECT_EQ(long_list.at(412), c.position);
        EXPECT_EQ(short_list.at(395), row(c.short_depth, "mm"));
        EXPECT_EQ(long_list.at(395), row(c.long_depth, "mm"));
        EXPECT_EQ(long_list.at(413), row(c.coupled, "mm"));
        EXPECT_EQ(long_list.at(410), c.drilling);
        // The carrier follows the level: at 8000 it is 1, and at 1000, the base height, it is 3
        // for both boards.
        EXPECT_EQ(short_list.at(7404), c.carrier);
        EXPECT_EQ(long_list.at(7404), c.carrier);
        EXPECT_EQ(short_list.at(394), row(small->get_width() / 10, "mm"));
        m->delete_child(s);
        m->set_extended_corner_side(false, false);
    }
}

// The plinths of the corner filling list their leg for the order system, as
// their corner module tells it: of an unturned corner (type 0) the unturned
// plinth stands on the long leg, the turned one on the short; both set back,
// as the corner's plinths are not at the front, in a 22/38 mm line.
TEST_F(CornerParts, TheCornerPlinthsListTheirLegForTheOrderSystem)
{
    using row = std::pair<int, std::string>;
    line.standard_filling = true;
    m->build_corner_filling(25000);
    ASSERT_EQ(m->get_corner_type(), 0);
    const std::vector<plinth_part*> plinths = children_of<plinth_part>(*m);
    ASSERT_EQ(plinths.size(), 2u);
    for (const plinth_part* p : plinths) {
        // Tells the two plinths apart by their turn and not by their place in the list.
        const bool turned = p->get_rotation() == 90.0;
        SCOPED_TRACE(turned ? "turned" : "unturned");
        const auto listed = feature_map(p->get_qtx_features({}));
        EXPECT_EQ(listed.at(99), row(22, "22mm/38mm interieur"));
        EXPECT_EQ(listed.at(59), row(1, "Terugspringend"));
        EXPECT_EQ(listed.at(364), turned ? row(3, "hoek element kort") : row(2, "hoek element lang"));
    }
}

TEST_F(CornerParts, TheContinuousShelfNamesBothLegsInWholeMillimetres)
{
    m->set_size({10829, 20000, 9825});
    auto* s = new zel::corner_shelf_continous(nullptr);
    s->set_interior_info(&line);
    ASSERT_TRUE(m->add_child_object(s));
    // The uneven last digits show the rounding: 10829 is given as 1082mm and 9825 as 982mm, cut
    // down to whole millimetres and not rounded up.
    s->set_size({10829, 250, 9825});
    EXPECT_EQ(s->get_display_name(), "Test line ODN_CORNER_SHELF (GT_LEFT_ABBR: 982mm, GT_RIGHT_ABBR: 1082mm)")
        << "the depth is the left leg, the width the right one";
    // The continuous shelf has no boards, so the rod is its own child and appears in its own name,
    // ahead of the leg lengths.
    ASSERT_TRUE(s->add_child_object(new rod_part("qrv_rod")));
    EXPECT_EQ(s->get_display_name(),
              "Test line ODN_CORNER_SHELF (ODN_ROD) (GT_LEFT_ABBR: 982mm, GT_RIGHT_ABBR: 1082mm)");
}

TEST_F(CornerUnderSlope, TheCornerSideKeepsTheBackPanelDepthUnderTheSlopeAndItsProfileFollows)
{
    space->get_wall("W1")->set_slope(15000, 5000);
    const auto fitted = [&](int backpanel_depth) {
        // Changed before the side is created, as the fit reads the depth from the line.
        line.backpanel_depth = backpanel_depth;
        auto* cs = new corner_side(nullptr);
        cs->set_interior_info(&line);
        EXPECT_TRUE(m->add_child_object(cs));
        // Joining the module gives the side the module's measures, so the test's full height of
        // 20000 is set afterwards; both runs then start from the same side.
        cs->set_size({190, 20000, 4000});
        cs->fit_under_slopes();
        const int height = cs->get_height();
        const zel::slope_fit& fit = cs->get_slope_fit();
        int cut = 0;
        // The slope may cut the side in more than one of these records. The profile has to end
        // below all of them, so the largest height counts.
        for (int record : {0, 4, 5}) {
            cut = std::max(cut, fit.get_record(record).height);
        }
        EXPECT_GT(cut, 0) << "the back wall's slope cuts the side";
        // The profile is lower than the side by that cut: it ends at the side's new height less
        // the deepest cut.
        EXPECT_EQ(cs->get_profile().get_path_vertex(1), vector3<double>(0, height - cut, 0))
            << "the profile ends under the deepest cut";
        // Takes the side out before the second run, so that each run has one corner side in the
        // module.
        m->delete_child(cs);
        return height;
    };
    const int thin = fitted(200);
    const int thick = fitted(2000);
    EXPECT_LT(thick, thin) << "a deeper back panel keeps the side lower under the slope";

    corner_side loose(nullptr);
    loose.set_size({190, 20000, 4000});
    loose.fit_under_slopes();
    EXPECT_EQ(loose.get_height(), 20000) << "outside a corner module nothing is fitted";
}

TEST_F(CornerParts, TheCornerBackPanelIsAnLOfTwoLegsEightyThick)
{
    zel::corner_backpanel panel(nullptr);
    panel.set_size({9000, 20000, 7000});
    panel.recalc_primitives();
    // The points start at the front end of the left leg, go back to the corner and along the back,
    // then return on the inner faces, 80 away from the outer ones.
    const std::vector<vector3<double>> outline = {{0, 0, 7000}, {0, 0, 0},   {9000, 0, 0},
                                                  {9000, 0, 80}, {80, 0, 80}, {80, 0, 7000}};
    EXPECT_EQ(panel.get_body().get_points(), outline);
    const std::vector<zel::collision_box> boxes = panel.get_collision_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].get_position(), vector3<double>(0, 0, 0));
    EXPECT_EQ(boxes[0].get_size(), vector3<double>(9000, 20000, 80)) << "the leg along the back";
    // Each box has the full length of its leg, 9000 and 7000; nothing is taken off for the corner
    // that both legs share.
    EXPECT_EQ(boxes[1].get_size(), vector3<double>(80, 20000, 7000)) << "the leg along the left";
    // The catalogue size is 100 less than the panel on each leg, 9000 - 100 and 7000 - 100, with
    // the height unchanged.
    EXPECT_EQ(panel.get_catalog_size(), vector3<int>(8900, 20000, 6900));
    vector3<int> size{1, 2, 3};
    EXPECT_TRUE(panel.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(1, 2, 3)) << "it keeps the size it is given";
}

// Each leg shows its two diagonals over its face: the left leg's over the
// panel's depth, standing at its front end, the back leg's over the width.
TEST_F(CornerParts, EachLegOfTheCornerBackPanelIsCrossedByItsTwoDiagonals)
{
    zel::corner_backpanel panel(nullptr);
    panel.set_size({9000, 20000, 7000});
    panel.recalc_primitives();
    panel.set_need_prim_update();
    // The pointers refer to primitives of the panel above and are good as long as it lives and is
    // not rebuilt.
    std::map<std::string, const primitives::line*> lines;
    for (const auto& e : panel.get_published_primitives()) {
        if (const auto* l = dynamic_cast<const primitives::line*>(e.primitive)) {
            lines[l->get_name()] = l;
        }
    }
    const struct
    {
        const char* name;
        vector3<double> position;
        // The ends are given relative to the line's position, with the leg's length along x and
        // the height along y. The two diagonals of a leg differ only in which end starts at the
        // floor.
        vector3<double> from;
        vector3<double> to;
    } cases[] = {
        {"backpanel_left_crossline1", {80, 0, 7000}, {0, 0, 0}, {7000, 20000, 0}},
        {"backpanel_left_crossline2", {80, 0, 7000}, {7000, 0, 0}, {0, 20000, 0}},
        {"backpanel_right_crossline1", {80, 0, 80}, {0, 0, 0}, {9000, 20000, 0}},
        {"backpanel_right_crossline2", {80, 0, 80}, {9000, 0, 0}, {0, 20000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked before the lookup, because [] on a missing name would add a null pointer that
        // the next line dereferences.
        ASSERT_EQ(lines.count(c.name), 1u);
        const primitives::line& l = *lines[c.name];
        EXPECT_EQ(l.get_position(), c.position);
        EXPECT_EQ(l[0], c.from);
        EXPECT_EQ(l[1], c.to);
    }
}

// In a corner module the panel's turn picks the side it follows: unturned
// the right one, turned the left one, whichever is taller.
TEST_F(CornerParts, ACornerPanelTakesItsHeightFromTheSideItsTurnPicks)
{
    with_sides();
    const int mh = m->get_height();
    // With a module height of 20000 the left side is 19000 high and the right 18000. Together with
    // the different cuts below, every mixture of one side's height with the other's cut gives a
    // wrong result.
    left->set_size({190, mh - 1000, 4000});
    right->set_size({190, mh - 2000, 4000});
    const auto cut = [](zel::module_side* side, int height) {
        zel::slope_record r;
        r.height = height;
        r.depth = 2000;
        r.ratio = 1.0;
        // The side offers its slope fit read-only. The cast lets the test plant a slope in record
        // 5 directly, without building a sloped wall.
        const_cast<zel::slope_fit&>(side->get_slope_fit()).set_record(5, r);
    };
    cut(left, 3000);
    cut(right, 4000);
    const struct
    {
        double turn;
        // Height of the picked side less its cut: 18000 - 4000 = 14000 for the right, 19000 - 3000
        // = 16000 for the left. A turn of -90 picks the left side just as 90 does.
        int expected;
    } cases[] = {{0.0, mh - 2000 - 4000}, {90.0, mh - 1000 - 3000}, {-90.0, mh - 1000 - 3000}};
    for (const auto& c : cases) {
        // The panel is not added to the module; the calculation gets the module as an argument and
        // needs just the panel's turn.
        zel::backpanel panel(nullptr);
        panel.set_rotation(c.turn);
        EXPECT_EQ(panel.calc_height_in_module(*m), c.expected) << c.turn;
    }
}

} // namespace tests_catalogue_interiors_corner_module_test
