// The context-menu commands and entries of the Velmo-In top, the Kalder
// connections, the Fenn bed, the Torva plateau, the Pellam commode top plate
// and the hinged fronts: the change, the undo step, the beep for a wrong
// object, a tag outside the entries or an object out of the design.
#include "../doubles/doubles.h"
#include "menu_tree.h"

#include "catalogue/beds/bed_lines.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_commands_c.h"
#include "catalogue/menus/interior_menus.h"
#include "modelbase/space/object_space.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qrvtest::interior_commands_c_test {

using menu_tree::captions;
using menu_tree::entry;
using menu_tree::submenu;

// The Velmo-In policy with the thicknesses a test gives it.
class velmo_policy : public velmo_in_info
{
public:
    // The list is returned by value, so a test can assign other thicknesses and the next call
    // hands them out.
    std::vector<int> get_top_thicknesses() const override { return thicknesses; }
    // The unit is a tenth of a millimetre: 220 appears in the menu as "22 mm". A value missing
    // from this list, such as 250, is refused by the thickness command.
    std::vector<int> thicknesses{120, 220, 380};
};

// An island whose top rebuild is only counted. Its policy is a borrowed pointer, null until
// top_on_island() sets it to the fixture's velmo_line.
class island : public model_stubs::interior_object_stub<zel::velmo_in_interior>
{
public:
    island() : interior_object_stub(nullptr) {}
    // Counts instead of laying the top, so a test can tell that a command asked for the rebuild
    // and also that a refused command did not.
    void update_top() override { ++top_updates; }
    const interior_info* get_interior_info() const override { return policy; }
    int top_updates = 0;
    const interior_info* policy = nullptr;
};

class island_top : public model_stubs::interior_object_stub<zel::velmo_top>
{
public:
    island_top() : interior_object_stub(nullptr) {}
};

class kalder_run : public model_stubs::walled_interior_stub_of<zel::Kalder_interior>
{
public:
    kalder_run() : walled_interior_stub_of(nullptr) {}
};

// An upright with its connection and height adjustment types fixed at 1 and 0, so the tests vary
// nothing but its preferred connection.
class upright : public model_stubs::interior_object_stub<zel::Kalder_module_side>
{
public:
    upright() : interior_object_stub(nullptr) {}
    int get_connect_type() const override { return 1; }
    int get_height_adjust_type() const override { return 0; }
};

class bed : public model_stubs::interior_object_stub<zel::fenn_bed>
{
public:
    bed() : interior_object_stub(nullptr) {}
    int get_headboard_height() const override { return 0; }
};

// The width is given at construction because it decides how few leg columns the plateau may have.
// Rebuilds are counted here and are not cleared by reset_counts(), so a test zeroes them itself.
class plateau : public model_stubs::interior_object_stub<zel::torva_plateau>
{
public:
    explicit plateau(int width = 10000) : interior_object_stub(nullptr) { set_width(width); }
    void recalc_primitives() override { ++rebuilds; }
    int rebuilds = 0;
};

// A top plate whose widening and splitting the test allows and counts.
class top_plate : public model_stubs::interior_object_stub<zel::pellam_commode_top_plate>
{
public:
    top_plate() : interior_object_stub(nullptr) {}
    // The range check comes first and guards the array index: side 2 answers false without reading
    // past the two entries of widen_allowed.
    bool can_widen(int side) const override { return (side == 0 || side == 1) && widen_allowed[side]; }
    // The sides are kept in call order, so comparing the whole vector proves both which side was
    // widened and that it happened just once.
    void widen(int side) override { widened.push_back(side); }
    // Whether the plate counts as widened decides whether it can be split, so the tests switch
    // splitting on and off through this answer.
    bool is_widened() const override { return split_allowed; }
    void split() override { ++splits; }
    bool widen_allowed[2] = {true, true};
    bool split_allowed = true;
    std::vector<int> widened;
    int splits = 0;
};

class flap : public model_stubs::interior_object_stub<zel::brantel_flap>
{
public:
    flap() : interior_object_stub(nullptr) {}
};

class brantel_door : public model_stubs::turning_door_stub_of<zel::brantel_turning_door>
{
public:
    brantel_door() : turning_door_stub_of(nullptr) {}
};

// A turning-door policy that offers 155-degree hinges or not.
class door_policy : public turning_door_info
{
public:
    bool offers_155_degree_hinges(const zel::hinged_door*) const override { return wide_hinges; }
    bool wide_hinges = true;
};

// A line whose door policy can be taken away altogether, which is a different case from a policy
// that offers no wide hinges.
class door_line : public catalogue_doubles::interior_info_double
{
public:
    const turning_door_info* get_turning_door_info(const zel::object*) const override
    {
        // Null stands for a line without a door policy; the menu must then leave out the hinge
        // entry instead of asking the policy.
        return has_door_policy ? &doors : nullptr;
    }
    door_policy doors;
    bool has_door_policy = true;
};

// A door that reports the line the test points it to. The pointer is borrowed, and with none set
// the door has no interior info.
class door : public catalogue_doubles::turning_door_double
{
public:
    const interior_info* get_interior_info() const override { return line; }
    const interior_info* line = nullptr;
};

// Holds the design, the menus and the counters that the tests share. A command shows its effect
// here in two ways: a snapshot of the space raises undo_steps and a refusal raises beeps.
struct hinged_tops : ::testing::Test
{
    void SetUp() override
    {
        space = std::make_unique<zel::object_space>(nullptr);
        // The space calls this hook for each snapshot. Remembering the object as well as the count
        // lets a test check whose undo step it was, for example the island's when its top was
        // clicked.
        space->on_snapshot = [this](zel::object* o) {
            ++undo_steps;
            undo_object = o;
        };
        // Setting a beep hands back the one set before, which is kept so that TearDown() can put
        // it back.
        previous_beep = zel::menus::set_command_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The beep set in SetUp() captures this fixture, so it must be replaced before the fixture
        // goes, or a later beep would call into a dead object.
        zel::menus::set_command_beep(previous_beep);
        // The space is released here, while the policy and counters its objects and hook refer to
        // still exist. Left to the destructor it would go last, since it is declared first.
        space.reset();
    }

    // Returns the pointer with its own type, so a test can create, add and keep an object in one
    // line and still reach the members of its double.
    template <class T> T* in_space(T* o)
    {
        space->add_object(o);
        return o;
    }

    // An island in the design with its top.
    island_top* top_on_island()
    {
        velmo = in_space(new island);
        velmo->policy = &velmo_line;
        auto* top = new island_top;
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(velmo->add_child_object(top));
        return top;
    }

    // Builds the sender a command reads its choice from: the tag carries the value, as a clicked
    // menu entry would.
    quorvane::TMenuItemEx* item(int tag, zel::object* o)
    {
        auto* i = new quorvane::TMenuItemEx(&menu, o);
        i->set_tag(tag);
        return i;
    }

    // Called right before the action under test, so that steps and beeps from the setup or an
    // earlier case do not count towards it.
    void reset_counts()
    {
        undo_steps = 0;
        beeps = 0;
        undo_object = nullptr;
    }

    // Builds the menu afresh and returns the object's own submenu, found by its class id, or null
    // if there is none. The same QMenu is cleared and reused, so a submenu from an earlier call
    // must not be used after the next one.
    QMenu* object_menu(zel::object* o)
    {
        menu_tree::clear(built);
        EXPECT_TRUE(zel::menus::build_catalogue_context_menu(&built, o, {}, nullptr));
        return submenu(built, "menu_" + o->class_id());
    }

    std::unique_ptr<zel::object_space> space;
    QMenu menu;
    QMenu built;
    velmo_policy velmo_line;
    // Set by top_on_island() and null in tests that do not call it.
    island* velmo = nullptr;
    int undo_steps = 0;
    int beeps = 0;
    zel::object* undo_object = nullptr;
    std::function<void()> previous_beep;
};

using command = void (*)(QObject*, zel::object*);

// Each tagged command on its object: the state it reads back after the tag,
// one undo step on the object named, no beep.
TEST_F(hinged_tops, ATaggedCommandSetsItsValueWithOneUndoStepOnItsObject)
{
    island_top* top = top_on_island();
    auto* run = in_space(new kalder_run);
    auto* side = in_space(new upright);
    auto* fenn = in_space(new bed);
    // At this width three leg columns are the least allowed, so both tags used below, 3 and 4, are
    // valid.
    auto* wide = in_space(new plateau(15000));
    const struct
    {
        const char* name;
        command run;
        zel::object* clicked;
        // The tag is the very value the command stores, which is why one comparison with state()
        // serves all the rows. For the plateau it counts columns of two feet, so eight feet are
        // tag 4.
        int tag;
        std::function<int()> state;
        // Not always the clicked object: a command on a top changes its island, so the undo step
        // belongs to the island.
        zel::object* undone;
    } cases[] = {
        {"top front to the side fronts", zel::menus::cm_velmo_top_front, top, 0,
         [&] { return int(velmo->is_top_extended_front()); }, velmo},
        {"top back to the side fronts", zel::menus::cm_velmo_top_back, top, 0,
         [&] { return int(velmo->is_top_extended_back()); }, velmo},
        {"top front to the drawer fronts", zel::menus::cm_velmo_top_front, top, 1,
         [&] { return int(velmo->is_top_extended_front()); }, velmo},
        {"top thickness", zel::menus::cm_velmo_top_thickness, top, 380, [&] { return velmo->get_top_thickness(); },
         velmo},
        {"island's own", zel::menus::cm_velmo_top_thickness, velmo, 120, [&] { return velmo->get_top_thickness(); },
         velmo},
        {"interior floor to wall", zel::menus::cm_kalder_connect_type, run, 2,
         [&] { return run->get_preferred_connect(); }, run},
        {"interior floor to ceiling", zel::menus::cm_kalder_connect_type, run, 1,
         [&] { return run->get_preferred_connect(); }, run},
        {"upright floor to wall", zel::menus::cm_kalder_connect_type, side, 2,
         [&] { return side->get_preferred_connect(); }, side},
        {"upright as its interior", zel::menus::cm_kalder_connect_type, side, 0,
         [&] { return side->get_preferred_connect(); }, side},
        {"round legs", zel::menus::cm_fenn_leg_type, fenn, 1, [&] { return fenn->get_leg_type(); }, fenn},
        {"square legs", zel::menus::cm_fenn_leg_type, fenn, 0, [&] { return fenn->get_leg_type(); }, fenn},
        {"eight feet", zel::menus::cm_plateau_feet, wide, 4, [&] { return wide->get_leg_columns(); }, wide},
        {"six feet", zel::menus::cm_plateau_feet, wide, 3, [&] { return wide->get_leg_columns(); }, wide},
    };
    // The rows share their objects and run in order, so each starts from the state the one before
    // left. The front edge, for instance, goes to 0 in the first row and back to 1 in the third.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_counts();
        c.run(item(c.tag, c.clicked), c.clicked);
        EXPECT_EQ(c.state(), c.tag);
        EXPECT_EQ(undo_steps, 1);
        EXPECT_EQ(undo_object, c.undone);
        EXPECT_EQ(beeps, 0);
    }
    // Three edge rows and two thickness rows make five. The counter is not reset between rows, so
    // a missing or a doubled rebuild in one of them shows up in the sum.
    EXPECT_EQ(velmo->top_updates, 5) << "each extension and thickness lays the top again";
}

// A real Fenn bed given round legs from its menu shows them at once: its
// primitives are published again with the four cylinders and no leg boxes.
TEST_F(hinged_tops, AFennBedGivenOtherLegsFromItsMenuShowsThemAtOnce)
{
    // The catalogue's own class is used instead of the stub, because the test is about the
    // primitives it really publishes.
    auto* fenn = in_space(new zel::fenn_bed(nullptr));
    fenn->set_size({12760, 4500, 20760});
    const auto published_legs = [fenn](const primitives::basic_object& leg) {
        for (const auto& p : fenn->get_published_primitives()) {
            // Compares addresses, not shapes: the question is whether this very leg is published,
            // and an equal-looking primitive must not pass for it.
            if (p.primitive == &leg) {
                return true;
            }
        }
        return false;
    };
    // Without square legs on show beforehand, their absence after the command would prove nothing,
    // so the test stops here if they are missing.
    ASSERT_TRUE(published_legs(fenn->get_square_legs()[0]));
    zel::menus::cm_fenn_leg_type(item(1, fenn), fenn);
    EXPECT_EQ(fenn->get_leg_type(), 1);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(published_legs(fenn->get_round_legs()[i])) << i;
        EXPECT_FALSE(published_legs(fenn->get_square_legs()[i])) << i;
    }
}

// A tag no entry of the command carries, an object of another class, an
// object out of the design, a top whose island is gone, a sender that is
// no plug-in item: a beep, nothing changed, no undo step.
TEST_F(hinged_tops, AWrongObjectTagOrSenderBeepsAndChangesNothing)
{
    island_top* top = top_on_island();
    // In the design but a child of no island, so the command finds the right class and yet nothing
    // to change.
    auto* loose_top = in_space(new island_top);
    auto* run = in_space(new kalder_run);
    auto* side = in_space(new upright);
    auto* fenn = in_space(new bed);
    auto* wide = in_space(new plateau(15000));
    auto* plate = in_space(new top_plate);
    // Deliberately not added to the space, which makes it an object out of the design. The test
    // therefore deletes it itself at the end, as it does the loose door.
    auto* outside = new bed;
    auto* loose_door = new catalogue_doubles::turning_door_double;
    // Starting from 1 makes a wrongly accepted flip visible, as it would turn the side to 0.
    loose_door->hinge_side = 1;
    const struct
    {
        const char* name;
        command run;
        zel::object* clicked;
        int tag;
        // False sends the plain menu as the sender: a valid QObject, but not an item that could
        // carry a tag.
        bool plugin_item;
    } cases[] = {
        {"front tag 2", zel::menus::cm_velmo_top_front, top, 2, true},
        {"back without item", zel::menus::cm_velmo_top_back, top, 1, false},
        {"thickness not offered", zel::menus::cm_velmo_top_thickness, top, 250, true},
        {"top without island", zel::menus::cm_velmo_top_front, loose_top, 1, true},
        {"front on a bed", zel::menus::cm_velmo_top_front, fenn, 1, true},
        {"interior as its own interior", zel::menus::cm_kalder_connect_type, run, 0, true},
        {"upright tag 3", zel::menus::cm_kalder_connect_type, side, 3, true},
        {"connection of a bed", zel::menus::cm_kalder_connect_type, fenn, 1, true},
        {"leg type 2", zel::menus::cm_fenn_leg_type, fenn, 2, true},
        {"leg type -1", zel::menus::cm_fenn_leg_type, fenn, -1, true},
        {"legs of a bed out of the design", zel::menus::cm_fenn_leg_type, outside, 1, true},
        {"legs of a plateau", zel::menus::cm_fenn_leg_type, wide, 1, true},
        {"fewer feet than the width needs", zel::menus::cm_plateau_feet, wide, 2, true},
        {"ten feet", zel::menus::cm_plateau_feet, wide, 5, true},
        {"widen to side 2", zel::menus::cm_widen_top_plate, plate, 2, true},
        {"widen a plateau", zel::menus::cm_widen_top_plate, wide, 0, true},
        {"split a plateau", zel::menus::cm_split_top_plate, wide, 0, true},
        {"flip a plateau", zel::menus::cm_flip_hinge_side, wide, 0, true},
        {"flip a door out of the design", zel::menus::cm_flip_hinge_side, loose_door, 0, true},
        {"hinges of a door out of the design", zel::menus::cm_toggle_155_degree_hinges, loose_door, 0, true},
        {"hinges of a plateau", zel::menus::cm_toggle_155_degree_hinges, wide, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_counts();
        // The cast gives both branches of the conditional the common type QObject*, which is what
        // a command takes as its sender.
        c.run(c.plugin_item ? item(c.tag, c.clicked) : static_cast<QObject*>(&menu), c.clicked);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(undo_steps, 0);
    }
    // Checked once after all the rows: every value must still be the one the object started with.
    // The edges start extended, the thickness at 220 and the connections at 0.
    EXPECT_TRUE(velmo->is_top_extended_front());
    EXPECT_TRUE(velmo->is_top_extended_back());
    EXPECT_EQ(velmo->get_top_thickness(), 220);
    EXPECT_EQ(velmo->top_updates, 0);
    EXPECT_EQ(run->get_preferred_connect(), 0);
    EXPECT_EQ(side->get_preferred_connect(), 0);
    EXPECT_EQ(fenn->get_leg_type(), 0);
    EXPECT_EQ(outside->get_leg_type(), 0);
    // -1 means no number of columns was chosen and the width decides. It would be 2 or 5 here if
    // one of the refused tags had been stored.
    EXPECT_EQ(wide->get_custom_leg_columns(), -1);
    EXPECT_TRUE(plate->widened.empty());
    EXPECT_EQ(loose_door->hinge_side, 1);
    EXPECT_FALSE(loose_door->wide_hinges);
    // These two were never handed to the space, so nothing else deletes them.
    delete outside;
    delete loose_door;
}

// The plate is widened or split only where it may be; otherwise a beep and
// no undo step.
TEST_F(hinged_tops, TheTopPlateIsWidenedOrSplitOnlyWhereItMay)
{
    auto* plate = in_space(new top_plate);
    // Only the left side is refused, so the rows show that the command asks about the side in the
    // tag and not about the plate as a whole.
    plate->widen_allowed[0] = false;
    const struct
    {
        const char* name;
        command run;
        int tag;
        int undo_steps;
        int beeps;
    } cases[] = {
        {"widen left refused", zel::menus::cm_widen_top_plate, 0, 0, 1},
        {"widen right", zel::menus::cm_widen_top_plate, 1, 1, 0},
        {"split", zel::menus::cm_split_top_plate, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_counts();
        c.run(item(c.tag, plate), plate);
        EXPECT_EQ(undo_steps, c.undo_steps);
        EXPECT_EQ(beeps, c.beeps);
    }
    // A single 1 shows that the refused left side never reached widen(), beyond the beep it gave.
    EXPECT_EQ(plate->widened, std::vector<int>{1});
    EXPECT_EQ(plate->splits, 1);
    // The same command that worked above is now refused: splits stays at the 1 from the table and
    // the only new effect is a beep.
    plate->split_allowed = false;
    reset_counts();
    zel::menus::cm_split_top_plate(item(0, plate), plate);
    EXPECT_EQ(plate->splits, 1);
    EXPECT_EQ(undo_steps, 0);
    EXPECT_EQ(beeps, 1);
}

// A door swaps hinge sides 0 and 1, a flap 2 and 3; any other side stays,
// and every flip is one undo step.
TEST_F(hinged_tops, FlippingSwapsTheHingeSidesOfDoorsAndFlapsWithOneUndoStepEach)
{
    auto* hinged = in_space(new catalogue_doubles::turning_door_double);
    auto* folding = in_space(new flap);
    const struct
    {
        const char* name;
        zel::object* front;
        int side;
        // Equal to the starting side where there is no opposite, as for a door at side 2; the
        // command still succeeds there, with an undo step and no beep.
        int flipped;
    } cases[] = {
        {"door left", hinged, 0, 1}, {"door right", hinged, 1, 0}, {"door side 2", hinged, 2, 2},
        {"flap up", folding, 2, 3},  {"flap down", folding, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The door double exposes its side as a plain field while the flap has a setter and
        // getter, hence the two ways to set it here and to read it below.
        if (c.front == hinged) {
            hinged->hinge_side = c.side;
        } else {
            folding->set_hinge_side(c.side);
        }
        reset_counts();
        // A null sender is enough, since flipping takes no value from a menu entry; the hinge
        // toggle below is called the same way.
        zel::menus::cm_flip_hinge_side(nullptr, c.front);
        EXPECT_EQ(c.front == hinged ? hinged->hinge_side : folding->get_hinge_side(), c.flipped);
        EXPECT_EQ(undo_steps, 1);
        EXPECT_EQ(undo_object, c.front);
        EXPECT_EQ(beeps, 0);
    }
    // The last row flipped the flap from 3 to 2, so a 2 read back means that 7 was ignored and
    // neither stored nor clamped to 3.
    folding->set_hinge_side(7);
    EXPECT_EQ(folding->get_hinge_side(), 2) << "a flap hinges at the top or the bottom only";

    // Starting from both states proves a real toggle; a command that merely switched the hinges on
    // would pass with false alone.
    for (bool before : {false, true}) {
        hinged->wide_hinges = before;
        reset_counts();
        zel::menus::cm_toggle_155_degree_hinges(nullptr, hinged);
        EXPECT_EQ(hinged->wide_hinges, !before);
        EXPECT_EQ(undo_steps, 1);
    }
}

// The top's menu: both edges with their choice ticked, the thicknesses of
// the policy ("12 mm" for 120) with the top's own ticked; an entry clicked
// changes the island.
TEST_F(hinged_tops, TheVelmoTopOffersItsEdgesAndThePolicysThicknesses)
{
    island_top* top = top_on_island();
    top->set_height(220);
    // The front stays extended, so the two edges carry opposite ticks and a menu that mixed them
    // up would fail. Extended ticks the drawer fronts, not extended the side fronts.
    velmo->set_top_extended_back(false);
    QMenu* sub = object_menu(top);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(entry(sub, "UIGEN_DELETE"), nullptr) << "the top goes with its island";
    ASSERT_NE(submenu(*sub, "GT_FRONT"), nullptr);
    // In these captions " [x]" marks a ticked entry and " (off)" a greyed one, so text, order and
    // state are compared at once.
    EXPECT_EQ(captions(*submenu(*sub, "GT_FRONT")),
              (std::vector<std::string>{"UICM_MATCH_WITH_SIDE_FRONTS", "UICM_MATCH_WITH_DRAWER_FRONTS [x]"}));
    ASSERT_NE(submenu(*sub, "GT_BACK"), nullptr);
    EXPECT_EQ(captions(*submenu(*sub, "GT_BACK")),
              (std::vector<std::string>{"UICM_MATCH_WITH_SIDE_FRONTS [x]", "UICM_MATCH_WITH_DRAWER_FRONTS"}));
    ASSERT_NE(submenu(*sub, "GT_THICKNESS"), nullptr);
    EXPECT_EQ(captions(*submenu(*sub, "GT_THICKNESS")),
              (std::vector<std::string>{"12 mm", "22 mm [x]", "38 mm"}));

    reset_counts();
    // Triggering the entry tests its wiring too: the right command, tag and object must be
    // attached to it, which a direct call of the command would not show.
    entry(submenu(*sub, "GT_THICKNESS"), "38 mm")->trigger();
    EXPECT_EQ(velmo->get_top_thickness(), 380);
    entry(submenu(*sub, "GT_BACK"), "UICM_MATCH_WITH_DRAWER_FRONTS")->trigger();
    EXPECT_TRUE(velmo->is_top_extended_back());
    // One step for each of the two entries triggered since the reset.
    EXPECT_EQ(undo_steps, 2);

    // The policy is read while a menu is built, so the menu has to be built again for the shorter
    // list to show.
    velmo_line.thicknesses = {220};
    sub = object_menu(top);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(submenu(*sub, "GT_THICKNESS"), nullptr) << "a single thickness offers no choice";
    EXPECT_NE(submenu(*sub, "GT_FRONT"), nullptr);

    // A top that lies on no Velmo-In island has no menu of its own.
    auto* loose_top = in_space(new island_top);
    menu_tree::clear(built);
    // Called directly instead of through object_menu(), which expects the builder to return true;
    // here only the lack of the top's submenu matters.
    zel::menus::build_catalogue_context_menu(&built, loose_top, {}, nullptr);
    EXPECT_EQ(submenu(built, "menu_" + loose_top->class_id()), nullptr);
}

// The feet of a plateau: fewer columns than its width needs greyed, its
// number of columns ticked.
TEST_F(hinged_tops, ThePlateauOffersTheFeetItsWidthAllows)
{
    const struct
    {
        int width;
        // -1 leaves the number to the width: 10000 gives two columns, 15000 three and 30000 four.
        // A chosen 4 on a width of 10000 ticks "8" while the smaller numbers stay on offer.
        int custom;
        std::vector<std::string> feet;
    } cases[] = {
        {15000, -1, {"4 (off)", "6 [x]", "8"}},
        {10000, -1, {"4 [x]", "6", "8"}},
        {10000, 4, {"4", "6", "8 [x]"}},
        {30000, -1, {"4 (off)", "6 (off)", "8 [x]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto* p = in_space(new plateau(c.width));
        p->set_custom_leg_columns(c.custom);
        QMenu* sub = object_menu(p);
        ASSERT_NE(sub, nullptr);
        ASSERT_NE(submenu(*sub, "ODN_ADJUSTABLE_FEET"), nullptr);
        EXPECT_EQ(captions(*submenu(*sub, "ODN_ADJUSTABLE_FEET")), c.feet);
        EXPECT_NE(entry(sub, "UIGEN_DELETE"), nullptr);
        EXPECT_NE(entry(sub, "UIGEN_SET_DISTANCE_TO"), nullptr);
    }

    auto* p = in_space(new plateau(10000));
    QMenu* sub = object_menu(p);
    ASSERT_NE(sub, nullptr);
    reset_counts();
    // Drops the rebuilds counted while the plateau was set up, so the 1 expected below comes from
    // the click alone.
    p->rebuilds = 0;
    entry(submenu(*sub, "ODN_ADJUSTABLE_FEET"), "6")->trigger();
    // The entry is labelled with feet but stores columns: "6" becomes 3.
    EXPECT_EQ(p->get_leg_columns(), 3);
    EXPECT_EQ(p->rebuilds, 1) << "the plateau is built again on its new columns";
    EXPECT_EQ(undo_steps, 1);
}

// The menus of the Kalder interior and upright, the Fenn bed and the top
// plate: their groups in order, the object's state ticked or greyed.
TEST_F(hinged_tops, TheConnectionLegAndPlateMenusShowTheObjectsState)
{
    auto* run = in_space(new kalder_run);
    // The values are 1 for floor to ceiling, 2 for floor to wall and 0 for following the interior.
    // The last makes sense for an upright only, so the interior's menu has two entries and the
    // upright's three.
    run->set_preferred_connect(1);
    QMenu* sub = object_menu(run);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(submenu(*sub, "KALDER_CONNECT_TYPE"), nullptr);
    EXPECT_EQ(captions(*submenu(*sub, "KALDER_CONNECT_TYPE")),
              (std::vector<std::string>{"KALDER_CONNECT_FLOORWALL", "KALDER_CONNECT_FLOORCEILING [x]"}));
    // The size entries, always, after the connection group.
    const auto after_group = [](const std::vector<std::string>& all) {
        const auto group = std::find(all.begin(), all.end(), "KALDER_CONNECT_TYPE");
        // A missing group gives an empty list, which fails the comparison below; stepping past
        // all.end() would be undefined behaviour.
        return group == all.end() ? std::vector<std::string>{} : std::vector<std::string>(group + 1, all.end());
    };
    EXPECT_EQ(after_group(captions(*sub)),
              (std::vector<std::string>{"UIGEN_EDIT_WIDTHS", "UIGEN_EDIT_HEIGHTS", "UIGEN_CHANGE_DEPTH",
                                        "UIGEN_SET_DISTANCE_TO"}))
        << ::testing::PrintToString(captions(*sub));

    auto* side = in_space(new upright);
    sub = object_menu(side);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(submenu(*sub, "KALDER_CONNECT_TYPE"), nullptr);
    // The new upright still has preference 0, so the entry that follows the interior is the ticked
    // one.
    EXPECT_EQ(captions(*submenu(*sub, "KALDER_CONNECT_TYPE")),
              (std::vector<std::string>{"KALDER_CONNECT_FLOORWALL", "KALDER_CONNECT_FLOORCEILING",
                                        "KALDER_CONNECT_SAME_AS_INTERIOR [x]"}));
    // at() throws if the menu is too short, which fails the test instead of reading beyond the
    // list.
    EXPECT_EQ(captions(*sub).at(1), "UICM_EXACTPOSITION") << "after the delete";
    reset_counts();
    entry(submenu(*sub, "KALDER_CONNECT_TYPE"), "KALDER_CONNECT_FLOORWALL")->trigger();
    EXPECT_EQ(side->get_preferred_connect(), 2);
    EXPECT_EQ(undo_steps, 1);

    auto* fenn = in_space(new bed);
    fenn->set_leg_type(1);
    sub = object_menu(fenn);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(captions(*sub),
              (std::vector<std::string>{"UIGEN_DELETE", "UICM_EXACTPOSITION", "ODN_LEG_TYPE", "UIGEN_SET_DISTANCE_TO"}));
    EXPECT_EQ(captions(*submenu(*sub, "ODN_LEG_TYPE")),
              (std::vector<std::string>{"ODN_SQUARE_LEGS", "ODN_ROUND_LEGS [x]"}));

    auto* plate = in_space(new top_plate);
    // With one side refused the widen group itself stays enabled and only that side is greyed; the
    // split, a plain entry, is greyed directly.
    plate->widen_allowed[1] = false;
    plate->split_allowed = false;
    sub = object_menu(plate);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(captions(*sub), (std::vector<std::string>{"UIGEN_DELETE", "UICM_WIDEN", "UICM_SPLIT (off)",
                                                        "UIGEN_SET_DISTANCE_TO"}));
    EXPECT_EQ(captions(*submenu(*sub, "UICM_WIDEN")),
              (std::vector<std::string>{"GT_LEFT", "GT_RIGHT (off)"}));
    reset_counts();
    entry(submenu(*sub, "UICM_WIDEN"), "GT_LEFT")->trigger();
    EXPECT_EQ(plate->widened, std::vector<int>{0});
    EXPECT_EQ(undo_steps, 1);
}

// The hinged fronts: the flip greyed unless the door may hang on either
// side, the 155-degree hinges only where the line's door policy offers them,
// a flap marked "FLAG_NO_FLIP" without its flip.
TEST_F(hinged_tops, TheHingedFrontsOfferTheirFlipAndHingesAsTheirLineAllows)
{
    door_line line;
    // The door on a module's opening: its left edge beyond the module's left
    // end, its right edge beyond the right end or inside the module.
    auto* cabinet = in_space(new catalogue_doubles::walled_module_double);
    // The width of 6000 is what the door's edges are measured against in the rows below.
    cabinet->set_size(vector3<int>(6000, 20000, 5000));
    auto* hinged = new door;
    ASSERT_TRUE(cabinet->add_child_object(hinged));
    hinged->line = &line;
    // Set once for all rows, so the hinge entry is ticked wherever it appears and the rows vary
    // only whether it appears.
    hinged->wide_hinges = true;
    const struct
    {
        const char* name;
        bool right_edge_on_side;
        bool has_door_policy;
        bool offers_wide_hinges;
        std::vector<std::string> entries;
    } cases[] = {
        // A link joins the door to its neighbour at a free right edge: a
        // door on both sides takes none.
        {"both edges, hinges offered",
         true,
         true,
         true,
         {"UIGEN_DELETE", "UICM_CORNER_FLIP", "UICM_LINK (off)", "UICM_155_DEG_HINGES [x]"}},
        {"one edge",
         false,
         true,
         true,
         {"UIGEN_DELETE", "UICM_CORNER_FLIP (off)", "UICM_LINK", "UICM_155_DEG_HINGES [x]"}},
        {"hinges not offered", true, true, false, {"UIGEN_DELETE", "UICM_CORNER_FLIP", "UICM_LINK (off)"}},
        {"no door policy", true, false, true, {"UIGEN_DELETE", "UICM_CORNER_FLIP", "UICM_LINK (off)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hinged->reference_position = vector3<int>(-95, 0, 5000);
        // The door starts at -95, just beyond the left end. A width of 6190 puts its right edge at
        // 6095, 95 beyond the module's 6000; a width of 3000 puts it at 2905, inside the module.
        hinged->reference_size = vector3<int>(c.right_edge_on_side ? 6190 : 3000, 20000, 190);
        // Checks that the geometry gives the case the row is named for, before the menu is judged
        // by it; side 1 is the right edge.
        ASSERT_EQ(hinged->is_edge_on_side(1), c.right_edge_on_side);
        line.has_door_policy = c.has_door_policy;
        line.doors.wide_hinges = c.offers_wide_hinges;
        QMenu* sub = object_menu(hinged);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(captions(*sub), c.entries);
    }
    // The door still has the geometry of the last row, with both edges beyond the module, so its
    // flip is enabled and can be triggered.
    QMenu* sub = object_menu(hinged);
    reset_counts();
    entry(sub, "UICM_CORNER_FLIP")->trigger();
    EXPECT_EQ(hinged->hinge_side, 1);
    EXPECT_EQ(undo_steps, 1);

    auto* brantel = in_space(new brantel_door);
    sub = object_menu(brantel);
    ASSERT_NE(sub, nullptr);
    // This door was added to the space without a module or a line, so it has no opening to flip in
    // and no hinge policy to ask.
    EXPECT_EQ(captions(*sub), (std::vector<std::string>{"UIGEN_DELETE", "UICM_CORNER_FLIP (off)"}));

    auto* folding = in_space(new flap);
    sub = object_menu(folding);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(captions(*sub), std::vector<std::string>{"UICM_FLIP"});
    entry(sub, "UICM_FLIP")->trigger();
    // Flipping swaps 2 and 3, so reading 2 here also shows that a new flap starts at 3.
    EXPECT_EQ(folding->get_hinge_side(), 2);
    folding->set_flag("FLAG_NO_FLIP");
    // The flag takes effect at the next build. The submenu must still exist, merely without
    // entries, as the flip was the only one it had.
    sub = object_menu(folding);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(captions(*sub).empty());
}

} // namespace qrvtest::interior_commands_c_test
