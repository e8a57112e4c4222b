// The walled module's resize visitor: what each part class does when its
// module changes size (rods and lifts by the module depth, parts that no
// longer fit under the new height, blendes and drawer sub-modules following
// the width, turning doors, pull shelves, back panels and variable-size
// drawers), and the refit in place when the size stays. Then the parts that
// follow an internal side moved sideways.
#include "interior_support.h"

#include "catalogue/drawers/drawer_box.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/mod_int_side_mv_visitor.h"
#include "catalogue/interiors/walled_module.h"

namespace catalogue_interiors_walled_module_resize_test {

using catalogue_doubles::module_side_double;
using catalogue_doubles::shelf_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::walled_module_double;
using zel::object;
using zel::sized_object;

// A part of a visited class; the test sets what its placing rules answer.
template <class Base> class visited : public model_stubs::interior_object_stub<Base>
{
public:
    // The C++ base class and the class id are given separately, so a test can stand in for any
    // class by naming it. Parts made with the same name share their id too, so tests tell them
    // apart by pointer.
    explicit visited(std::string class_name)
        : model_stubs::interior_object_stub<Base>(nullptr), name(class_name)
    {
        this->set_id(name);
    }
    std::string class_id() const override { return name; }
    // The position is both input and output: the part moves the offered place by its shift and
    // then answers. With the default shift the place stays as the visitor offered it.
    bool adapt_placing_position(sized_object*, vector3<int>& position, object*) override
    {
        // Counted before the answer is given, so a refused placing counts as well.
        ++placings;
        // Recorded during the call because the flag is gone again once the placing is over; a test
        // that looks afterwards sees it cleared.
        measured_internally = this->get_flag(zel::INTERNAL_MEASUREMENT);
        position = position + shift;
        return accepts;
    }
    // Shares its answer with the position rule: one switch makes the part refuse both its place
    // and its size.
    bool adapt_placing_size(sized_object*, vector3<int>& size, object*) override
    {
        size = size + grow;
        return accepts;
    }
    std::string name;
    bool accepts = true;
    vector3<int> shift;
    vector3<int> grow;
    int placings = 0;
    bool measured_internally = false;
};

// A drawer-box blende of any width: the visitor's rule, not the blende's
// own width limits, is under test.
class box_blende_part : public visited<zel::drawer_box_blende>
{
public:
    box_blende_part() : visited("qrv_drawer_box_blende") {}
    // Accepts without touching the size, so the width a test reads back is exactly the one the
    // visitor asked for.
    bool adapt_size(vector3<int>&) override { return true; }
};

// A part hung under a shelf, of the size the test gives it.
class hung_part : public visited<zel::under_shelf_object>
{
public:
    using visited::visited;
    // Matches the 500 cube the test places, so placing the part does not call for another size.
    vector3<int> get_fixed_size() const override { return {500, 500, 500}; }
};

// A shelf that finds no place when it re-adapts. Its position and size can be perfectly good, so
// its removal shows that the visitor goes by the answer alone.
class failing_shelf : public shelf_double
{
public:
    object* do_clone() const override { return new failing_shelf(*this); }
    bool readapt_in_parent() override { return false; }
};

// The pull-out shelf as the resize visitor drives it: its own size rule
// (which needs its line) stays out of the framework's tests.
class pull_shelf_part : public visited<zel::pull_shelf>
{
public:
    pull_shelf_part() : visited("qrv_pull_shelf") {}
    // The clone must be built as this type; a copy made as the base would lose the overrides
    // below.
    object* do_clone() const override { return new pull_shelf_part(*this); }
    zel::edge_band get_edge_band(int) const override { return {}; }
    bool adapt_size(vector3<int>&) override { return true; }
};

class drawer_box_part : public model_stubs::drawer_box_stub<model_stubs::drawer_stub<zel::drawer_box>>
{
public:
    drawer_box_part() : drawer_box_stub(nullptr) { set_id("qrv_drawer_box"); }
    object* do_clone() const override { return new drawer_box_part(*this); }
    std::string class_id() const override { return "qrv_drawer_box"; }
    // Standard depths of 500 steps.
    bool snap_depth(int& depth) const override
    {
        // Rounds down in place: 6100 becomes 6000, while 6000 stays as it is.
        depth -= depth % 500;
        // Tested after rounding, so 3400 turns into 3000 and passes, while 2999 turns into 2500
        // and is refused. The caller's depth has been changed even when the answer is false.
        return depth >= 3000;
    }
};

// A drawer whose guider takes any depth down to 3000 and which keeps 250
// free behind it.
class drawer_part : public zel::variable_size_drawer
{
public:
    // The front's kind is fixed here because it decides the drawer's z: an onlaying front adds the
    // onlay depth below, another one does not.
    explicit drawer_part(bool onlaying_front) : variable_size_drawer(nullptr)
    {
        set_id("drawer");
        set_onlaying(onlaying_front);
    }
    object* do_clone() const override { return new drawer_part(*this); }
    std::string class_id() const override { return "qrv_variable_size_drawer"; }
    // Unlike the drawer box above, this leaves the depth unrounded and just refuses what is under
    // 3000.
    bool snap_depth(int& depth) const override { return depth >= 3000; }
    // Module depth is no obstacle here, which leaves the depth check above as the one that can
    // turn the drawer down.
    bool accepts_module_depth(int) const override { return true; }
    int get_depth_reserve(const object*) const override { return 250; }
    int get_onlay_depth() const override { return 220; }
};

class door_part : public turning_door_double
{
public:
    door_part() { set_id("door"); }
    object* do_clone() const override { return new door_part(*this); }
    // Writes a fixed width of 4000, whatever was offered, so a test can tell a re-fitted door
    // (4000) from one left alone (10000). The width is written even when the door answers that it
    // does not fit.
    bool adapt_placing_size(sized_object*, vector3<int>& size, object*) override
    {
        size.x = 4000;
        return fits;
    }
    bool fits = true;
};

// A walled module that refits its parts with the walled module's visitor.
class resizing_module : public walled_module_double
{
public:
    resizing_module() { set_id("module"); }
    object* do_clone() const override { return new resizing_module(*this); }
    // The visitor is a member that lives as long as its module and is bound to it again at each
    // request. A cloned module copies the member as well, so without the new binding the copy's
    // visitor could still work on the module it was copied from.
    zel::module_resize_visitor* get_resize_visitor() override
    {
        refit.set_module(this);
        return &refit;
    }
    // The qualified call runs the module's own code, whatever the classes in between do. Being
    // public, it also lets a test start a refit with equal old and new sizes.
    void resize_contents(const vector3<int>& old_size, const vector3<int>& new_size) override
    {
        zel::module::resize_contents(old_size, new_size);
    }
    int get_backpanel_space() const override { return zel::module::get_backpanel_space(); }
    // Public so that a test can read the old and new size the visitor worked with.
    zel::walled_module_resize_visitor refit;
};

class WalledModuleResize : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        m = add(new resizing_module);
        // The module is given the address of the fixture's line, and tests change insets, limits
        // and the raster on that line afterwards to steer the next resize.
        m->set_interior_info(&line);
        // Set while the module is still empty, so this first size has no parts to move or remove.
        // The tests' resizes start from 10000 wide, 23000 high and 5800 deep.
        m->set_size({10000, 23000, 5800});
    }
    // Places the part before adding it, so the module receives it with its box complete. The
    // concrete type is returned so that tests can reach the doubles' own fields.
    template <class T> T* child(T* part, vector3<int> position, vector3<int> size)
    {
        catalogue_doubles::set_box(part, position, size);
        EXPECT_TRUE(m->add_child_object(part));
        return part;
    }
    // Compares addresses and does not look into the part, so it can be asked about one that has
    // been removed. Tests check it before they read a part that might have gone.
    bool kept(const object* part) const
    {
        const auto& children = m->get_child_objects();
        return std::find(children.begin(), children.end(), part) != children.end();
    }
    void resize(vector3<int> size) { m->set_size(size); }

    resizing_module* m = nullptr;
};

// The depths stand on both sides of each limit: a rod needs 3050 and a lift 3200, so 3199 keeps
// the rod and drops the lift.
TEST_F(WalledModuleResize, RodsAndLiftsNeedTheirModuleDepth)
{
    const struct
    {
        int depth;
        bool rod, lift;
    } cases[] = {{3049, false, false}, {3050, true, false}, {3199, true, false}, {3200, true, true}};
    for (const auto& c : cases) {
        // Each case needs a fresh module, since the one before has been made shallow and may have
        // lost its parts. This runs in addition to the SetUp the test framework calls, and the
        // TearDown at the loop's end pairs with it.
        SetUp();
        auto* rod = child(new visited<zel::rod>("qrv_rod"), {0, 18000, 1500}, {10000, 300, 300});
        auto* lift = child(new visited<zel::lift>("qrv_lift"), {0, 16000, 1000}, {10000, 2000, 2000});
        // Width and height stay the same, so a missing part can be put down to the depth.
        resize({10000, 23000, c.depth});
        EXPECT_EQ(kept(rod), c.rod) << c.depth;
        EXPECT_EQ(kept(lift), c.lift) << c.depth;
        TearDown();
    }
}

TEST_F(WalledModuleResize, ALowerModuleKeepsOnlyThePartsThatStillFit)
{
    auto* rod = child(new visited<zel::rod>("qrv_rod"), {0, 18000, 1500}, {10000, 300, 300});
    auto* low_rod = child(new visited<zel::rod>("qrv_rod"), {0, 9000, 1500}, {10000, 300, 300});
    // Starts below the new top of 15000 but ends at 13000 + 2500 = 15500, so it is the part's top
    // that counts, not its position.
    auto* lift = child(new visited<zel::lift>("qrv_lift"), {0, 13000, 1000}, {10000, 2500, 2000});
    auto* side = child(new visited<zel::module_internal_side>("qrv_module_internal_side"), {5000, 0, 0},
                       {190, 20000, 5000});
    auto* shelf = child(new shelf_double(1), {0, 20000, 250}, {10000, 190, 5000});
    auto* stuck = child(new shelf_double(1), {0, 10000, 250}, {10000, 190, 5000});
    // Well inside the new height at 5000; the refused re-adaptation is the one reason for it to
    // go.
    auto* failing = child(new failing_shelf, {0, 5000, 250}, {10000, 190, 5000});

    resize({10000, 15000, 5800});
    EXPECT_FALSE(kept(rod)) << "above the new top";
    EXPECT_TRUE(kept(low_rod));
    EXPECT_FALSE(kept(lift)) << "its top at 15500";
    EXPECT_FALSE(kept(side));
    EXPECT_TRUE(kept(shelf)) << "a shelf stays while it re-adapts, even above the top";
    EXPECT_EQ(shelf->readapted, 1);
    EXPECT_TRUE(kept(stuck));
    EXPECT_FALSE(kept(failing));
}

TEST_F(WalledModuleResize, WideningMovesBlendesAtTheRightEdgeAndWidensBoxBlendesAndSubModules)
{
    using blende = visited<zel::variable_size_drawer_blende>;
    // Ends at 9000 + 991 = 9991, which still counts as standing at the right edge of 10000. It
    // moves by the 500 the module gains and keeps its own width.
    auto* at_edge =
        child(new blende("qrv_variable_size_drawer_blende"), {9000, 2000, 5000}, {991, 3000, 220});
    // Ends at 8000, clear of the right edge, so widening leaves it where it is.
    auto* inside =
        child(new blende("qrv_variable_size_drawer_blende"), {2000, 2000, 5000}, {6000, 3000, 220});
    auto* box_blende = child(new box_blende_part, {0, 6000, 5000},
                             {10000, 190, 220});
    auto* sub = child(new visited<zel::drawer_sub_module_v2>("qrv_drawer_sub_module_v2"), {0, 1000, 300},
                      {10000, 4000, 5000});
    auto* refused = child(new visited<zel::drawer_sub_module>("qrv_drawer_sub_module"), {0, 8000, 300},
                          {10000, 4000, 5000});
    refused->accepts = false;

    resize({10500, 23000, 5800});
    EXPECT_EQ(at_edge->get_position().x, 9500) << "ended 9 before the old right edge";
    EXPECT_EQ(inside->get_position().x, 2000);
    EXPECT_EQ(box_blende->get_size().x, 10500);
    EXPECT_EQ(sub->get_size().x, 10500);
    // One placing in total: the resize placed the part once, and adding it to the module did not.
    EXPECT_EQ(sub->placings, 1);
    EXPECT_FALSE(kept(refused));
}

TEST_F(WalledModuleResize, TheVisitorKeepsWidthsInWholeMillimetres)
{
    auto* box_blende = child(new box_blende_part, {0, 6000, 5000},
                             {10000, 190, 220});
    // Ten units make a millimetre, so 10509 is 1050.9 mm and the visitor works with 10500. The
    // parts get the rounded width too.
    resize({10509, 23000, 5800});
    EXPECT_EQ(m->refit.get_new_size().x, 10500);
    EXPECT_EQ(m->refit.get_old_size().x, 10000);
    EXPECT_EQ(box_blende->get_size().x, 10500);
}

TEST_F(WalledModuleResize, TurningDoors)
{
    const struct
    {
        const char* what;
        vector3<int> new_size;
        bool sloped, fits;
        bool kept;
        // The reference values are compared just for doors that stay; in the other rows they
        // merely fill the columns.
        vector3<int> reference_position;
        int reference_width;
    } cases[] = {
        {"depth only: the door moves with the front",
         {10000, 23000, 6300},
         false,
         true,
         true,
         {0, 0, 6300},
         10000},
        {"width: a straight door goes", {9000, 23000, 5800}, false, true, false, {0, 0, 5800}, 10000},
        {"width: a sloped door re-fits", {9000, 23000, 5800}, true, true, true, {0, 0, 5800}, 4000},
        {"width: a sloped door that cannot fit goes",
         {9000, 23000, 5800},
         true,
         false,
         false,
         {0, 0, 5800},
         10000},
        {"lower: its top would stand above the module",
         {10000, 20000, 5800},
         false,
         true,
         false,
         {0, 0, 5800},
         10000},
    };
    for (const auto& c : cases) {
        SetUp();
        auto* door = child(new door_part, {0, 0, 5800}, {10000, 22000, 190});
        // The reference box starts equal to the door's own box. The expectations read the
        // reference box, so it has to be set apart from the placing done by child().
        door->reference_position = {0, 0, 5800};
        door->reference_size = {10000, 22000, 190};
        // The slope decides whether a change of width is survivable. Whether the door fits matters
        // only after that: the straight door in the second row would fit and still goes.
        door->sloped = c.sloped;
        door->fits = c.fits;
        resize(c.new_size);
        EXPECT_EQ(kept(door), c.kept) << c.what;
        // A door that was removed must not be read, so its reference box is checked only in rows
        // that expect it to stay.
        if (c.kept) {
            EXPECT_EQ(door->get_reference_position(), c.reference_position) << c.what;
            EXPECT_EQ(door->get_reference_size().x, c.reference_width) << c.what;
        }
        TearDown();
    }
}

TEST_F(WalledModuleResize, PullShelvesTakeTheFreeWidthAndTheUsableDepth)
{
    // The inset is taken off the module depth: 6000 - 200 leaves 5800 usable.
    line.front_inset = 200;
    // Reaches from 0 up to 10000, so it bounds the shelf at height 3000 to the 6000 on its left,
    // but not the one at 12000, which has the full 10000 free.
    auto* side = child(new visited<zel::module_internal_side>("qrv_module_internal_side"), {6000, 0, 0},
                       {190, 10000, 5000});
    auto* narrow = child(new pull_shelf_part, {0, 3000, 0}, {6000, 300, 5000});
    auto* wide = child(new pull_shelf_part, {0, 12000, 0}, {10000, 300, 5000});
    resize({10000, 23000, 6000});
    ASSERT_TRUE(kept(side));
    ASSERT_TRUE(kept(narrow));
    EXPECT_EQ(narrow->get_size(), vector3<int>(6000, 300, 5800));
    EXPECT_EQ(narrow->get_position().z, 0) << "usable depth 5800 less its depth";
    EXPECT_FALSE(kept(wide)) << "10000 is over the width limit of 9000";

    // Raised after the first resize, so the shelf that has just been kept now fails: 6100 - 200 =
    // 5900 is under 6000.
    line.pull_shelf_min_depth = 6000;
    resize({10000, 23000, 6100});
    EXPECT_FALSE(kept(narrow)) << "5900 deep, under the minimum";
}

TEST_F(WalledModuleResize, TheBackPanelSpansTheNewWidthWithItsAllowances)
{
    // Each allowance is split between the two ends: 60 gives 30 on a plain side, 100 gives 50 on a
    // grooved one. The panel's x is minus the left share, and its width is the module's plus both
    // shares.
    line.backpanel_position_offset = 60;
    line.side_groove_allowance = 100;
    auto* panel = child(new catalogue_doubles::backpanel_double, {-30, 0, -80}, {10060, 23000, 80});
    // Adding the panel as a child is not enough; the module must also know it as its back panel.
    m->set_back_panel(panel);
    resize({12000, 23000, 5800});
    EXPECT_EQ(panel->get_position().x, -30);
    EXPECT_EQ(panel->get_size(), vector3<int>(12060, 23000, 80)) << "the panel keeps its thickness";

    // A grooved side that ends the run (a back panel beside it, the run
    // grooved at that end) gives the groove allowance on its side.
    auto* run = add(new catalogue_doubles::walled_interior_double);
    run->set_grooved_side(0, true);
    run->set_grooved_side(1, true);
    auto* end_side = new module_side_double;
    ASSERT_TRUE(run->add_child_object(end_side));
    m->set_right_side(end_side);
    resize({11000, 23000, 5800});
    EXPECT_EQ(panel->get_size().x, 11000 + 30 + 30) << "no back panel beside the side: not grooved";
    // This is the side's left face, the one towards the module, because the side stands at the
    // module's right. The left end further down sets its right face for the same reason.
    end_side->set_backpanel_left(true);
    resize({11500, 23000, 5800});
    EXPECT_EQ(panel->get_size().x, 11500 + 30 + 50);
    auto* left_end = new module_side_double;
    ASSERT_TRUE(run->add_child_object(left_end));
    left_end->set_backpanel_right(true);
    m->set_left_side(left_end);
    // Both ends are grooved now: x is -50 and the width 10000 + 50 + 50 = 10100.
    resize({10000, 23000, 5800});
    EXPECT_EQ(panel->get_position().x, -50);
    EXPECT_EQ(panel->get_size().x, 10100);
}

TEST_F(WalledModuleResize, VariableSizeDrawersFillTheirCompartment)
{
    line.front_inset = 200;
    child(new visited<zel::module_internal_side>("qrv_module_internal_side"), {4000, 0, 0},
          {190, 10000, 5000});
    auto* left = child(new drawer_part(false), {0, 1000, 300}, {3000, 2000, 5000});
    auto* right = child(new drawer_part(true), {4500, 1000, 300}, {5000, 2000, 5000});
    // The module's height 23000 lies off the raster 170 + 320 n: a drawer
    // reaching above 23000 - 190 - 320 goes.
    line.set_raster(170, 320);
    m->set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    auto* off_raster = child(new drawer_part(false), {4500, 20600, 300}, {5000, 1990, 5000});
    resize({10000, 23000, 6000});

    ASSERT_TRUE(kept(left));
    EXPECT_EQ(left->get_position(), vector3<int>(0, 1000, 50)) << "usable depth 5800 less its depth 5750";
    EXPECT_EQ(left->get_size(), vector3<int>(4000, 2000, 5750));
    ASSERT_TRUE(kept(right));
    // The compartment starts at the internal side's right face, 4000 + 190, so the drawer moves
    // left from 4500 and widens to 5810 to fill it.
    EXPECT_EQ(right->get_position(), vector3<int>(4190, 1000, 50 + 220))
        << "an onlaying front adds its depth";
    EXPECT_EQ(right->get_size().x, 10000 - 4190);
    EXPECT_FALSE(kept(off_raster));

    // Less the 250 reserve this leaves 2950, just under what the guider accepts.
    resize({10000, 23000, 3200});
    EXPECT_FALSE(kept(left)) << "the guider takes no depth under 3000";
}

TEST_F(WalledModuleResize, DrawerBoxesSnapTheirDepthAndNeedTheirWidth)
{
    line.front_inset = 200;
    auto* box = child(new drawer_box_part, {0, 1000, 0}, {8000, 2000, 5000});
    auto* too_wide = child(new drawer_box_part, {0, 6000, 0}, {10000, 2000, 5000});
    // The usable depth is 6300 - 200 = 6100, which snaps to 6000 and leaves the box at z 100. The
    // box keeps its width of 8000 although 9000 is free; the other one needs 10000 and goes.
    resize({9000, 23000, 6300});
    ASSERT_TRUE(kept(box));
    EXPECT_EQ(box->get_size(), vector3<int>(8000, 2000, 6000));
    EXPECT_EQ(box->get_position().z, 6300 - 200 - 6000);
    EXPECT_FALSE(kept(too_wide));
}

TEST_F(WalledModuleResize, AnUnchangedSizeRefitsEveryPartInPlace)
{
    auto* shelf = child(new shelf_double(1), {0, 20000, 250}, {10000, 190, 5000});
    auto* rod = child(new visited<zel::rod>("qrv_rod"), {0, 18000, 1500}, {10000, 300, 300});
    auto* other =
        child(new visited<zel::interior_object>("qrv_tie_rack"), {2000, 9000, 1000}, {1000, 1000, 500});
    auto* hung = child(new hung_part("qrv_hook"), {3000, 9000, 1000}, {500, 500, 500});
    other->shift = {10, 0, 0};
    // Equal old and new sizes select the refit in place: shelves re-adapt and the other parts are
    // placed again by their own rules, with no change of size to follow.
    m->resize_contents(m->get_size(), m->get_size());
    EXPECT_EQ(shelf->readapted, 1);
    EXPECT_EQ(rod->get_size().x, 10000);
    EXPECT_EQ(other->placings, 1);
    EXPECT_EQ(other->get_position().x, 2010) << "placed again by its own rules";
    EXPECT_EQ(hung->placings, 1);
    EXPECT_FALSE(hung->get_flag("FLAG_MEASUREMENTS_NOT_FROM_CURSOR")) << "only while it is placed";

    // The same call now removes the part: a refusal counts in a refit just as it does in a real
    // resize.
    other->accepts = false;
    m->resize_contents(m->get_size(), m->get_size());
    EXPECT_FALSE(kept(other));
}

TEST_F(WalledModuleResize, PartsRefitWhenADividerOrTheBackPanelGoes)
{
    auto* rod = child(new visited<zel::rod>("qrv_rod"), {0, 18000, 1500}, {5000, 300, 300});
    // Stands upright at x 5000 from 15000 to 20000, so it crosses the rod's height of 18000 and
    // ends the rod there.
    auto* blende = child(new visited<zel::drawer_box_blende>("qrv_drawer_box_blende"), {5000, 15000, 5000},
                         {190, 5000, 220});
    auto* spacer =
        child(new visited<zel::distancing_side>("qrv_distancing_side"), {9000, 1000, 0}, {190, 5000, 5000});
    // Serves as a counter: each refit of the module places it once more, so its placings show
    // which deletions cause one.
    auto* other =
        child(new visited<zel::interior_object>("qrv_tie_rack"), {2000, 9000, 1000}, {1000, 1000, 500});
    auto* panel = child(new catalogue_doubles::backpanel_double, {0, 0, -80}, {10000, 23000, 80});
    m->set_back_panel(panel);

    EXPECT_TRUE(m->delete_child(blende));
    EXPECT_EQ(rod->get_size().x, 10000) << "the divider beside it is gone";
    EXPECT_EQ(other->placings, 1);
    EXPECT_TRUE(m->delete_child(spacer));
    EXPECT_EQ(other->placings, 2);
    EXPECT_TRUE(m->delete_child(panel));
    // Deleting the panel as a child must also clear the module's own record of it.
    EXPECT_FALSE(m->has_back_panel());
    EXPECT_EQ(other->placings, 3);
    auto* plain = child(new visited<zel::interior_object>("qrv_hook"), {0, 9000, 1000}, {500, 500, 500});
    EXPECT_TRUE(m->delete_child(plain));
    EXPECT_EQ(other->placings, 3) << "another part's deletion refits nothing";
}

// A module 10000 wide with an internal side at x 5000, 190 thick, from 1000
// up to 11000.
class InternalSideMove : public WalledModuleResize
{
public:
    void SetUp() override
    {
        // The base SetUp has to run first, since child() adds to the module it creates.
        WalledModuleResize::SetUp();
        side = child(new visited<zel::module_internal_side>("qrv_module_internal_side"), {5000, 1000, 0},
                     {190, 10000, 5000});
    }
    // The height stays at 1000, so a test moves the side only sideways or, through z, in depth.
    void move_to(int x, int z = 0) { m->move_internal_side(side, {x, 1000, z}); }

    visited<zel::module_internal_side>* side = nullptr;
};

TEST_F(InternalSideMove, PlinthsAndShelvesThatEndAtTheSideFollowIt)
{
    auto* left_plinth = child(new visited<zel::plinth>("qrv_plinth"), {0, 0, 4800}, {5000, 1000, 190});
    // Starts at the side's right face, 5000 + 190, and ends at the module's edge. Its right end
    // stays at 10000 when the side moves, so the start goes to 6190 and the width shrinks to 3810.
    auto* right_plinth = child(new visited<zel::plinth>("qrv_plinth"), {5190, 0, 4800}, {4810, 1000, 190});
    // Ends at 3000, short of the side, so it does not follow. The plinths lie below the side's
    // bottom; for them it is touching the side's faces that counts, not the height as with
    // shelves.
    auto* short_plinth = child(new visited<zel::plinth>("qrv_plinth"), {0, 0, 4600}, {3000, 1000, 190});
    auto* beside = child(new shelf_double(1), {0, 5000, 250}, {5000, 190, 5000});
    auto* above = child(new shelf_double(1), {0, 12000, 250}, {5000, 190, 5000});
    auto* at_bottom = child(new shelf_double(1), {0, 1000, 250}, {5000, 190, 5000});
    auto* rod = child(new visited<zel::rod>("qrv_rod"), {5190, 9000, 1500}, {4810, 300, 300});

    move_to(6000);
    EXPECT_EQ(side->get_position().x, 6000);
    EXPECT_EQ(left_plinth->get_size().x, 6000);
    EXPECT_EQ(right_plinth->get_position().x, 6190);
    EXPECT_EQ(right_plinth->get_size().x, 3810);
    EXPECT_EQ(short_plinth->get_size().x, 3000);
    EXPECT_EQ(beside->get_size().x, 6000);
    EXPECT_EQ(above->get_size().x, 5000) << "above the side's top";
    EXPECT_EQ(at_bottom->get_size().x, 5000) << "on the side's bottom level, not within its height";
    EXPECT_EQ(rod->get_position().x, 6190);
    EXPECT_EQ(rod->get_size().x, 3810);
}

TEST_F(InternalSideMove, PartsTheSidePassesOverGoAndThoseItReachesShorten)
{
    auto* right = child(new pull_shelf_part, {5190, 3000, 0}, {4810, 300, 5000});
    auto* left = child(new pull_shelf_part, {0, 3000, 0}, {5000, 300, 5000});
    // The side now covers 7000 to 7190, inside the right shelf's span of 5190 to 10000, so the
    // shelf loses its left part. The left shelf does not grow into the space gained, unlike the
    // ordinary shelves in the test before.
    move_to(7000);
    ASSERT_TRUE(kept(right));
    EXPECT_EQ(right->get_position().x, 7190) << "shortened from the side's face";
    EXPECT_EQ(right->get_size().x, 2810);
    EXPECT_TRUE(right->measured_internally) << "placed with the internal measurement flag";
    EXPECT_FALSE(right->get_flag(zel::INTERNAL_MEASUREMENT));
    EXPECT_TRUE(kept(left));
    EXPECT_EQ(left->get_size().x, 5000);

    // The right shelf, now from 7190 to 10000, lies wholly to the left of the side and would have
    // changed compartments, so it is removed rather than shortened.
    move_to(10000);
    EXPECT_FALSE(kept(right)) << "passed over to the far side";
    move_to(0);
    EXPECT_FALSE(kept(left));
}

TEST_F(InternalSideMove, ADistancingSideItPassesOverGoesAndThePartsRefit)
{
    auto* spacer =
        child(new visited<zel::distancing_side>("qrv_distancing_side"), {6000, 1000, 0}, {190, 5000, 5000});
    auto* left = child(new pull_shelf_part, {0, 3000, 0}, {5000, 300, 5000});
    // The spacer at 6000 lies between the old and the new place of the side. Its removal sets off
    // a refit, and that is why this left shelf widens to 7000 while the same shelf stayed at 5000
    // without a spacer.
    move_to(7000);
    EXPECT_FALSE(kept(spacer));
    EXPECT_EQ(left->get_size().x, 7000) << "refitted to the compartment up to the moved side";
}

TEST_F(InternalSideMove, APartThatRefusesItsPlaceGoes)
{
    auto* part =
        child(new visited<zel::interior_object>("qrv_tie_rack"), {5190, 3000, 1000}, {2000, 1000, 500});
    part->accepts = false;
    // The side ends at 5690, inside the part's span of 5190 to 7190, so the part is not passed
    // over; its own refusal removes it.
    move_to(5500);
    EXPECT_FALSE(kept(part));
}

TEST_F(InternalSideMove, ADoorHingedAtTheSideGoesOnlyWhenTheSideMovesSideways)
{
    const struct
    {
        int hinge, x, width;
        bool on_side;
    } doors[] = {{1, 0, 5100, true}, {0, 5100, 4900, true}, {1, 0, 5000, false}, {0, 5190, 4810, false}};
    for (const auto& d : doors) {
        for (bool sideways : {false, true}) {
            SetUp();
            auto* door = child(new door_part, {d.x, 0, 5000}, {d.width, 22000, 190});
            door->hinge_side = d.hinge;
            if (sideways) {
                move_to(5500);
            } else {
                // Moves the side by 300 in depth alone, which must leave even a door hinged on it
                // in place.
                move_to(5000, 300);
            }
            EXPECT_EQ(kept(door), !(d.on_side && sideways)) << d.hinge << " " << d.x << " " << sideways;
            TearDown();
        }
    }
}

TEST_F(InternalSideMove, ADrawerAgainstTheSideTakesTheNewCompartment)
{
    auto* against = child(new drawer_part(false), {0, 2000, 300}, {5000, 2000, 5000});
    // Spans 5190 to 5990, so the side landing at 6000 clears it completely and it goes, while the
    // drawer on the left grows from 5000 to 6000.
    auto* across = child(new drawer_part(false), {5190, 6000, 300}, {800, 2000, 5000});
    move_to(6000);
    ASSERT_TRUE(kept(against));
    EXPECT_EQ(against->get_position().x, 0);
    EXPECT_EQ(against->get_size().x, 6000);
    EXPECT_FALSE(kept(across)) << "passed over";
}

} // namespace catalogue_interiors_walled_module_resize_test
