// The walled module's rules: what blocks it (error state 4) and what never
// does, the conflict verdicts behind that, the fitting of boxes under the
// room's sloped ceilings and the module height under a slope, the side
// panels following the sloped door flag, an onlaying drawer refitted against
// a moved divider, the children it takes and what deleting one does, the
// messages of its doors and back panel, the common drawer level, glass
// insets and push-to-open grips.
#include "../room_walls.h"
#include "interior_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_interiors_walled_module_rules_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::module_internal_side_double;
using catalogue_doubles::module_side_double;
using catalogue_doubles::shelf_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;
using interior_test_support::conflict_verdict;
using interior_test_support::part;
using zel::object;
using zel::slope_record;

// Gives a stub base a class id chosen at construction and uses the same text as its object id, so
// rules that go by class id can be met with a bare stub. Its re-adapting is scripted: a count and
// a fixed shift, with no fitting.
template <class Base> class named : public model_stubs::interior_object_stub<Base>
{
public:
    explicit named(std::string class_name) : model_stubs::interior_object_stub<Base>(nullptr), name(class_name)
    {
        // The call needs this-> because the base depends on the template parameter. The name
        // member is already built here, as members are initialised before the constructor body
        // runs.
        this->set_id(name);
    }
    std::string class_id() const override { return name; }
    // Reports success whatever the parent is, and moves the part by readapt_shift. With the
    // default zero shift it counts as re-adapted but keeps its place, which lets a test tell
    // "asked again" from "really moved".
    bool readapt_in_parent() override
    {
        ++readapted;
        this->set_position(this->get_position() + readapt_shift);
        return true;
    }
    std::string name;
    int readapted = 0;
    vector3<int> readapt_shift;
};

// A shelf that counts the sizes it applies (where it fits its depth).
class sizing_shelf : public shelf_double
{
public:
    // Counts before handing on to the double's own rule, so a refused size is counted as well.
    // Adding the shelf or setting its box may already size it, so a test has to compare with a
    // count read beforehand.
    bool adapt_size(vector3<int>& size) override
    {
        ++sizings;
        return shelf_double::adapt_size(size);
    }
    int sizings = 0;
};

// A shelf that can be copied (split in two).
class copyable_shelf : public shelf_double
{
public:
    // The copy constructor takes over position, size and the other copied state, so a split can
    // start from an equal shelf and then change each piece. The copy is a fresh heap object that
    // the caller has to place or delete.
    object* do_clone() const override { return new copyable_shelf(*this); }
};

// A line whose modules snap onto the part raster.
class rastered_line : public catalogue_doubles::interior_info_double
{
public:
    rastered_line() : interior_info_double("rastered_line") {}
    // Both neighbour arguments are ignored. A module position is snapped by the part rule with no
    // object and a zero last argument, so the result depends on the value and the two limits
    // alone.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object*,
                              const zel::object*) const override
    {
        return snap_part_position(value, out, low, high, nullptr, 0);
    }
};

class shelf_light_part : public named<zel::shelf_light>
{
public:
    shelf_light_part() : named("qrv_shelf_light") {}
    int get_light_count() const override { return 1; }
};

// Stands for a strip whose wire side can be lost on demand. The fix marks the strip with the value
// of wire_side_lost, so with the default false it is counted and stays, and with true it is due
// for removal.
class led_strip_part : public named<zel::shelf_led_strip>
{
public:
    led_strip_part() : named("qrv_shelf_led_strip") {}
    void fix_wire_side() override
    {
        ++fixes;
        mark_for_delete(wire_side_lost);
    }
    bool wire_side_lost = false;
    int fixes = 0;
};

class glass_inset_part : public named<zel::glass_inset>
{
public:
    glass_inset_part() : named("qrv_glass_inset") {}
    // Ignores the object and the position it is asked about and answers for kind 1 alone; other
    // kinds get null. The part "below" is therefore whatever the test stored, even where the
    // geometry would give another one.
    object* find_part_below(object*, const vector3<int>&, int kind) const override
    {
        return kind == 1 ? below : nullptr;
    }
    object* below = nullptr;
};

// An internal side that stands on the level the test gives it.
class standing_side : public module_internal_side_double
{
public:
    // The object asked about plays no part. The answer can be changed after the side has been
    // placed, which is how a test makes a side want a new standing level.
    int get_bottom_level(const object*) const override { return bottom; }
    int bottom = 0;
};

// A back panel whose colour is in its line's group when the test says so.
class grouped_backpanel : public backpanel_double
{
public:
    bool has_descriptor_group_color() const override { return in_group; }
    bool in_group = false;
};

// A drawer whose grip is the last one it was given.
class gripped_drawer : public zel::variable_size_drawer
{
public:
    explicit gripped_drawer(bool onlaying = false) : variable_size_drawer(nullptr) { set_onlaying(onlaying); }
    zel::interior_grip* get_grip() const override { return grip; }
    // Keeps the raw pointer without owning it, so tests can pass grips that live on the stack. The
    // passive flag is noted at the moment of the call because it is expected to be gone again once
    // the module has finished its update.
    void replace_grip(zel::interior_grip* g) override
    {
        grip = g;
        passive.push_back(get_flag("FLAG_PASSIVE_GRIP_CHANGE"));
    }
    // A fixed depth so the side move test can count with it: an onlaying drawer must end 220
    // further forward than an inlaying one of the same length.
    int get_onlay_depth() const override { return 220; }
    zel::interior_grip* grip = nullptr;
    std::vector<bool> passive;
};

// Neutral answers for the calls a grip must supply. No distances or widths get in the way, so what
// counts in the tests is the grip's type and which object it is.
class push_grip : public model_stubs::interior_object_stub<zel::grip_zubor>
{
public:
    push_grip() : interior_object_stub(nullptr) {}
    bool is_door_only() const override { return false; }
    void set_handle_orientation(int) override {}
    int get_min_edge_distance() const override { return 0; }
    int get_height_above_base() const override { return 0; }
    int get_side_distance() const override { return 0; }
    int get_min_front_width() const override { return 0; }
    std::vector<std::pair<int, int>> get_fixing_ranges() const override { return {}; }
    void check_blocked() override {}
};

// A part whose parent keeps the conflicts of its children to itself.
class filtering_part : public part
{
public:
    // With this answer a child's overlap with objects outside its holder is not reported. The
    // blocking table uses it to put a part in the middle of the module without blocking it.
    bool filter_external_conflicts_for_child_objects() const override { return true; }
};

// Records the messages of a channel.
class listener : public part
{
public:
    // Stores channel and message id joined by a colon, in order of arrival, so one comparison of
    // the vector checks the channel, the id and the number of messages together.
    void on_message(const refcount_ptr<zel::object_message>& message, const std::string& channel) override
    {
        heard.push_back(channel + ":" + message->get_msg_id());
    }
    std::vector<std::string> heard;
};

// The room (0, 0) to (40000, 30000), 25000 high; the back wall W1 runs
// along z = 0, the left wall W4 along x = 0.
class WalledModuleRules : public interior_test_support::interior_test
{
public:
    // The base set-up has to come first, since the walls go into the space used here. The closed
    // room is asserted because the slope and out-of-room rules need one, and a failure there would
    // make the later results meaningless.
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        ASSERT_TRUE(space->is_closed());

        run = add(new walled_interior_double);
        run->set_interior_info(&line);
        // The run starts 1000 from the left wall, so a module at local x 0 stands at room x 1000.
        // Tests that need contact with the left wall move the run or build their own.
        run->set_position({1000, 0, 0});
        run->set_size({30000, 24000, 5800});
        m = module_in(run, {0, 0, 0});
        left = add(new module_side_double);
        right = add(new module_side_double);
        m->set_left_side(left);
        m->set_right_side(right);
    }

    // Puts a 10000 wide module with the test line into the given interior; the position is local
    // to that interior. The line is set before the module gets its parent, and the size is given
    // again after the move so that it holds for the final place. A caller who wants another width
    // must set the size and the internal width itself.
    walled_module_double* module_in(walled_interior_double* parent, vector3<int> position)
    {
        auto* module = new walled_module_double;
        module->set_interior_info(&line);
        EXPECT_TRUE(parent->add_child_object(module));
        module->set_size({10000, 23000, 5800});
        module->set_position(position);
        module->set_size({10000, 23000, 5800});
        module->set_internal_width(10000);
        return module;
    }

    // Position and size are set before the part is added and are meant in the parent's
    // coordinates. Adding may already adapt the part, so counters it carries need not be zero
    // afterwards.
    template <class T> T* child(object* parent, T* p, vector3<int> position, vector3<int> size)
    {
        catalogue_doubles::set_box(p, position, size);
        EXPECT_TRUE(parent->add_child_object(p));
        return p;
    }

    // A loose box in the room.
    template <class T> T* box(T* p, vector3<int> position, vector3<int> size)
    {
        catalogue_doubles::set_box(p, position, size);
        add(p);
        return p;
    }

    // Clears the error state first, because the bits add up and an earlier bit 4 would hide that
    // the cause has gone. It runs the blocking check alone, so stability and room errors do not
    // show up here.
    bool blocked()
    {
        m->reset_error_state();
        m->check_module_blocked();
        return (m->get_error_state() & 4) != 0;
    }

    // The run, its first module and that module's two side panels, made afresh for each test by
    // SetUp. The panels are added separately and linked to the module, so they are not among its
    // children and do not show in child counts.
    walled_interior_double* run = nullptr;
    walled_module_double* m = nullptr;
    module_side_double* left = nullptr;
    module_side_double* right = nullptr;
};

// ---- Blocking ----

TEST_F(WalledModuleRules, WhatBlocksAModuleAndWhatNeverDoes)
{
    // The module stands at x 1000 to 11000, z 0 to 5800 of the room.
    ASSERT_FALSE(blocked()) << "its interior, its own parts and its neighbours in the run";
    child(m, new shelf_double(1), {0, 1000, 250}, {10000, 190, 5000});
    // The neighbour starts at local x 9000 while the first module reaches to 10000. The two
    // overlap by 1000, so the expectation below rests on their shared run and not on a gap between
    // them.
    walled_module_double* neighbour = module_in(run, {9000, 0, 0});
    EXPECT_FALSE(blocked()) << "a module of its own run";
    EXPECT_FALSE(neighbour->get_error_state() & 4);

    // Each entry builds its object only when its turn comes, so one case cannot disturb the next.
    // All but the last put something inside the module's space; what differs is the class of the
    // object and who holds it.
    const struct
    {
        const char* what;
        std::function<object*(WalledModuleRules&)> make;
        bool blocks;
    } cases[] = {
        {"a box obstacle on the floor",
         [](WalledModuleRules& t) {
             return t.box(new zel::box_obstacle(nullptr), {5000, 0, 2000}, {1000, 1000, 1000});
         },
         true},
        {"a module of another interior",
         [](WalledModuleRules& t) {
             // This interior covers x 8000 to 18000 and z 3000 to 8800, so its module shares x
             // 8000 to 11000 and z 3000 to 5800 with the tested one.
             auto* other = t.add(new walled_interior_double);
             other->set_position({8000, 0, 3000});
             other->set_size({10000, 24000, 5800});
             return static_cast<object*>(t.module_in(other, {0, 0, 0}));
         },
         true},
        {"a side panel of another interior",
         [](WalledModuleRules& t) { return t.box(new module_side_double, {5000, 0, 1000}, {190, 23000, 5800}); },
         true},
        {"a part of another interior",
         [](WalledModuleRules& t) { return t.box(new part, {5000, 2000, 1000}, {500, 500, 500}); },
         true},
        {"a shelf light of another interior",
         [](WalledModuleRules& t) { return t.box(new shelf_light_part, {5000, 2000, 1000}, {500, 500, 500}); },
         false},
        {"a ghost being placed",
         [](WalledModuleRules& t) {
             auto* ghost = new zel::placebox(nullptr);
             return t.box(ghost, {5000, 2000, 1000}, {500, 500, 500});
         },
         false},
        {"a part whose holder keeps its children's conflicts",
         [](WalledModuleRules& t) {
             // The child's position is local to the holder: 20000 - 15000 gives x 5000 and 10000 -
             // 9000 gives z 1000. That is the same spot where a loose part blocks, so the holder
             // alone makes the difference.
             auto* holder = t.box(new filtering_part, {20000, 0, 10000}, {1000, 1000, 1000});
             return t.child(holder, new part, {-15000, 2000, -9000}, {500, 500, 500});
         },
         false},
        {"far away",
         [](WalledModuleRules& t) { return t.box(new part, {25000, 0, 20000}, {500, 500, 500}); },
         false},
    };
    for (const auto& c : cases) {
        object* o = c.make(*this);
        EXPECT_EQ(blocked(), c.blocks) << c.what;
        EXPECT_EQ(m->get_error_msg_id(), c.blocks ? "ERR_OBJECT_BLOCKED" : "") << c.what;
        // Some builders return a child, such as a module in its own interior or a part in its
        // holder. Climbing to the topmost parent and deleting that takes the whole tree away;
        // deleting the returned object alone would leave its holder standing in the room for the
        // later cases.
        object* top = o;
        while (top->get_parent()) {
            top = top->get_parent();
        }
        delete top;
        // The second check shows that the state follows the room: the next check must find no
        // trace of the deleted object, and the next case starts from an unblocked module.
        EXPECT_FALSE(blocked()) << "mended once it is gone: " << c.what;
    }
}

TEST_F(WalledModuleRules, TheBlockedStateJoinsTheOtherChecks)
{
    // Unstable (no shelves) and blocked: both bits, the later message.
    line.module_stability = true;
    box(new zel::box_obstacle(nullptr), {5000, 0, 2000}, {1000, 1000, 1000});
    // This runs the module's whole set of checks, unlike the blocked helper. The bits are joined,
    // 1 | 4, while the message is a single text that holds the last error found.
    m->calc_env_dependencies();
    EXPECT_EQ(m->get_error_state(), 1 | 4);
    EXPECT_EQ(m->get_error_msg_id(), "ERR_OBJECT_BLOCKED");

    // A module reaching through a wall is out of the room, not blocked by the wall.
    walled_interior_double* out = add(new walled_interior_double);
    // The interior covers x -8000 to 2000 and so crosses the left wall at x 0. At z 10000 to 15800
    // it is clear of the first run, which ends at z 5800, so nothing but the wall is in its way.
    out->set_position({-8000, 0, 10000});
    out->set_size({10000, 24000, 5800});
    walled_module_double* through = module_in(out, {0, 0, 0});
    // The stability rule is still switched on for the line. The three shelves at 1000, 5000 and
    // 9000 keep bit 1 out of the result, so that the expected state is exactly 2.
    child(through, new shelf_double(1), {0, 1000, 250}, {10000, 190, 5000});
    child(through, new shelf_double(1), {0, 5000, 250}, {10000, 190, 5000});
    child(through, new shelf_double(1), {0, 9000, 250}, {10000, 190, 5000});
    through->calc_env_dependencies();
    EXPECT_EQ(through->get_error_state(), 2);
    EXPECT_EQ(through->get_error_msg_id(), "ERR_NOT_IN_ROOM");
}

// ---- Conflict verdicts ----

class ConflictVerdicts : public interior_test_support::interior_test
{
};

// The verdict depends on who is placed and who is visited, not just on the two classes: a side
// panel over a module is fine, while a module over a side panel conflicts. Both directions must be
// kept when a rule is changed.
TEST_F(ConflictVerdicts, ByTheClassesOfThePair)
{
    part some_part;
    module_internal_side_double upright;
    upright.set_position({4000, 0, 0});
    upright.set_size({190, 20000, 4800});
    shelf_double shelf;
    walled_module_double module;
    module_side_double side;
    shelf_light_part light;
    zel::variable_size_drawer drawer{nullptr};
    turning_door_double door;
    zel::box_obstacle obstacle(nullptr);

    // Apart from the internal side these objects have no position set, and none has been given a
    // parent. The first entry even uses one module in both roles, so the expected results come
    // from the class rules and not from a real layout.
    const struct
    {
        const char* what;
        zel::sized_object* placed;
        object* visited;
        bool conflict;
    } cases[] = {
        {"module over a module", &module, &module, true},
        {"side panel over a module", &side, &module, false},
        {"module over a side panel", &module, &side, true},
        {"module over an obstacle", &module, &obstacle, true},
        {"module over a shelf light", &module, &light, false},
        {"module over a part", &module, &some_part, true},
        {"internal side over a part", &upright, &some_part, false},
        {"internal side over a shelf", &upright, &shelf, false},
        {"internal side over a drawer", &upright, &drawer, false},
        {"part over a drawer", &some_part, &drawer, true},
        {"part over a shelf", &some_part, &shelf, true},
    };
    for (const auto& c : cases) {
        // The helper returns two answers: whether the visited object took the visitor, and whether
        // that ended in a conflict. Checking the first guards the false verdicts, which would also
        // come out if no rule had run at all.
        const auto [accepted, conflict] = conflict_verdict(*c.placed, *c.visited);
        EXPECT_TRUE(accepted) << c.what;
        EXPECT_EQ(conflict, c.conflict) << c.what;
    }
}

TEST_F(ConflictVerdicts, TurningDoorsAgainstDrawersAndShelves)
{
    catalogue_doubles::corner_module_double corner;
    corner.set_size({10000, 23000, 10000});
    auto* door = new turning_door_double;
    door->set_position({0, 0, 10000});
    door->set_size({5000, 20000, 190});
    // The double carries its reference box apart from its real one. Both are set to the same
    // values, so the door plane starts at z 10000 whichever of the two a rule reads.
    door->reference_position = {0, 0, 10000};
    door->reference_size = {5000, 20000, 190};
    ASSERT_TRUE(corner.add_child_object(door));
    auto* own_shelf = new shelf_double(1);
    // The shelf runs from z 6000 to 10500 and so passes the door plane at 10000. It must still
    // give no conflict, because it belongs to the same corner module as the door.
    own_shelf->set_position({0, 5000, 6000});
    own_shelf->set_size({5000, 190, 4500});
    ASSERT_TRUE(corner.add_child_object(own_shelf));
    // This shelf has the same size but no parent and no position set, so belonging to the module
    // is what separates the two shelf verdicts.
    shelf_double loose_shelf;
    loose_shelf.set_size({5000, 190, 4500});

    auto* behind = catalogue_doubles::new_variable_drawer();
    // This drawer ends at z 2000 + 4000 = 6000, well behind the door at 10000. The second one
    // starts at 7000 and ends at 11000, so it crosses the door; their widths, heights and depths
    // are equal.
    behind->set_position({0, 1000, 2000});
    behind->set_size({5000, 2000, 4000});
    ASSERT_TRUE(corner.add_child_object(behind));
    auto* through = catalogue_doubles::new_variable_drawer();
    through->set_position({0, 1000, 7000});
    through->set_size({5000, 2000, 4000});
    ASSERT_TRUE(corner.add_child_object(through));

    EXPECT_FALSE(conflict_verdict(*own_shelf, *door).second) << "the corner module's own shelf";
    EXPECT_TRUE(conflict_verdict(loose_shelf, *door).second) << "a shelf of no module";
    EXPECT_FALSE(conflict_verdict(*behind, *door).second) << "a drawer clear of the door";
    EXPECT_TRUE(conflict_verdict(*through, *door).second) << "a drawer reaching through the door";
}

// The rod's own size rule stays out of the conflict rules' tests.
class copyable_rod : public named<zel::rod>
{
public:
    copyable_rod() : named("qrv_rod") {}
    object* do_clone() const override { return new copyable_rod(*this); }
    // Accepts each size without changing it, so the pieces of a split rod keep exactly the size
    // the split gives them.
    bool adapt_size(vector3<int>&) override { return true; }
};

// The last argument of the verdict helper picks the pass: 0 judges and leaves the module alone, 1
// also carries out the change. The internal side itself is never added to the module, so it does
// not count among the children and is deleted by hand at the end.
TEST_F(ConflictVerdicts, AnInternalSideSplitsShelvesAndRodsAndRemovesOtherParts)
{
    auto* m = add(new walled_module_double);
    m->set_size({10000, 23000, 5800});
    auto* upright = new module_internal_side_double;
    upright->set_position({4000, 0, 0});
    upright->set_size({190, 20000, 4800});
    auto* shelf = new copyable_shelf;
    shelf->set_position({0, 5000, 0});
    shelf->set_size({10000, 190, 5000});
    ASSERT_TRUE(m->add_child_object(shelf));
    conflict_verdict(*upright, *shelf, 1);
    std::vector<std::pair<int, int>> shelves;
    for (object* c : m->get_child_objects()) {
        if (auto* s = dynamic_cast<zel::shelf*>(c)) {
            shelves.emplace_back(s->get_position().x, s->get_size().x);
            // The pieces were 5000 deep before the split. Besides the new widths, the split
            // therefore has to refit the depth, here to 4790.
            EXPECT_EQ(s->get_size().z, 4790);
        }
    }
    // The side takes up x 4000 to 4190. The left piece runs from 0 to 4000, the right one from
    // 4190 to the module's edge at 10000, which leaves 5810. The comparison also fixes the order
    // of the pieces in the child list.
    EXPECT_EQ(shelves, (std::vector<std::pair<int, int>>{{0, 4000}, {4190, 5810}}));

    // A rod keeps its depth.
    auto* rod = new copyable_rod;
    rod->set_position({0, 18000, 2500});
    rod->set_size({10000, 300, 300});
    ASSERT_TRUE(m->add_child_object(rod));
    // The split counts as solving the overlap: even in the resolving pass the rod is accepted
    // without a conflict.
    EXPECT_EQ(conflict_verdict(*upright, *rod, 1), std::make_pair(true, false));
    std::vector<std::pair<int, int>> rods;
    for (object* c : m->get_child_objects()) {
        if (auto* r = dynamic_cast<zel::rod*>(c)) {
            rods.emplace_back(r->get_position().x, r->get_size().x);
            EXPECT_EQ(r->get_size().z, 300);
        }
    }
    EXPECT_EQ(rods, (std::vector<std::pair<int, int>>{{0, 4000}, {4190, 5810}}));

    auto* other = new part;
    other->set_size({1000, 1000, 1000});
    ASSERT_TRUE(m->add_child_object(other));
    conflict_verdict(*upright, *other, 0);
    EXPECT_EQ(other->get_parent(), m) << "a test only judges";
    conflict_verdict(*upright, *other, 1);
    // The four children left are the two shelf pieces and the two rod pieces made above.
    EXPECT_EQ(m->get_child_objects().size(), 4u) << "the part in the side's way is gone";
    delete upright;
}

// A plinth has to be copyable to be split, since the second piece is made from a copy of the
// first.
class copyable_plinth : public named<zel::plinth>
{
public:
    copyable_plinth() : named("qrv_plinth") {}
    object* do_clone() const override { return new copyable_plinth(*this); }
};

// A separation that counts the sizes it applies (where it lays itself out)
// and takes each as asked: it stands in a module without a line.
class counting_separation : public named<zel::separation>
{
public:
    counting_separation() : named("qrv_separation") {}
    // The asked size is left as it is and accepted, so a separation beside the drawer keeps the
    // box the test gave it and touching edges stay touching.
    bool adapt_size(vector3<int>&) override
    {
        ++layouts;
        return true;
    }
    int layouts = 0;
};

class wire_drawer_part : public named<zel::wire_drawer>
{
public:
    wire_drawer_part() : named("qrv_wire_drawer") {}
    // Goes straight to the lookup of interior_object instead of the stub's answer, so that the
    // line set on the wire drawer in the test is found.
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
};

TEST_F(ConflictVerdicts, AWireDrawerTakesTheShelfAndRefreshesTheSeparationsBesideIt)
{
    auto* m = add(new walled_module_double);
    m->set_size({10000, 23000, 5800});
    auto* shelf = new shelf_double(1);
    shelf->set_position({0, 5000, 0});
    shelf->set_size({10000, 190, 5000});
    ASSERT_TRUE(m->add_child_object(shelf));
    auto* wire = new wire_drawer_part;
    // The drawer covers x 3000 to 7000 and y 4900 to 6400, so the shelf at y 5000 to 5190 lies
    // inside its height.
    wire->set_position({3000, 4900, 0});
    wire->set_size({4000, 1500, 5000});
    ASSERT_TRUE(m->add_child_object(wire));
    wire->set_interior_info(&line);
    const auto separation_at = [m](int x) {
        auto* sep = new counting_separation;
        sep->set_position({x, 4000, 0});
        sep->set_size({200, 3000, 5000});
        EXPECT_TRUE(m->add_child_object(sep));
        // Adding the separation may already lay it out. Resetting the count makes the checks below
        // see just the layouts caused by the resolving pass.
        sep->layouts = 0;
        return sep;
    };
    // The first separation ends at 2800 + 200 = 3000, exactly the drawer's left edge, and the
    // second starts at its right edge, 7000. The third leaves a gap of 1000 and must not be laid
    // out again.
    auto* left = separation_at(2800);
    auto* right = separation_at(7000);
    auto* apart = separation_at(8000);

    EXPECT_FALSE(conflict_verdict(*wire, *shelf, 0).second);
    EXPECT_EQ(left->layouts, 0);
    conflict_verdict(*wire, *shelf, 1);
    // The pointer is compared and not followed, because the resolving pass has taken the shelf out
    // of the module and it must not be read any more.
    EXPECT_EQ(std::count(m->get_child_objects().begin(), m->get_child_objects().end(), shelf), 0);
    EXPECT_EQ(left->layouts, 1);
    EXPECT_EQ(right->layouts, 1);
    EXPECT_EQ(apart->layouts, 0);
}

TEST_F(ConflictVerdicts, WhatTheResolvePassChanges)
{
    auto* m = add(new walled_module_double);
    m->set_size({10000, 23000, 5800});
    m->set_internal_width(10000);
    // Sets the box before adding the part, and uses the module as parent unless another is given.
    // The parts stay in the module from one section to the next, so later sections meet what
    // earlier ones left behind.
    const auto put = [m](auto* p, vector3<int> position, vector3<int> size, object* parent = nullptr) {
        catalogue_doubles::set_box(p, position, size);
        EXPECT_TRUE((parent ? parent : m)->add_child_object(p));
        return p;
    };

    // A plinth crossed by a new internal side becomes two plinths.
    named<zel::module_internal_side> upright("qrv_module_internal_side");
    upright.set_position({4000, 0, 0});
    upright.set_size({190, 20000, 4800});
    auto* plinth = put(new copyable_plinth, {0, 0, 0}, {10000, 1000, 5000});
    EXPECT_FALSE(conflict_verdict(upright, *plinth, 0).second);
    EXPECT_EQ(m->get_child_objects().size(), 1u) << "a test only judges";
    conflict_verdict(upright, *plinth, 1);
    std::vector<std::pair<int, int>> plinths;
    for (object* c : m->get_child_objects()) {
        plinths.emplace_back(c->get_position().x, dynamic_cast<zel::sized_object*>(c)->get_size().x);
    }
    EXPECT_EQ(plinths, (std::vector<std::pair<int, int>>{{0, 4000}, {4190, 5810}}));
    // Removes the plinth pieces, which would otherwise still stand in the module during the drawer
    // and spacer sections.
    m->clear_child_objects();

    // A drawer in a drawer sub-module gives way to a new drawer.
    auto* sub = put(new catalogue_doubles::drawer_sub_module_double, {0, 5000, 0}, {10000, 4000, 5000});
    auto* old_drawer = put(catalogue_doubles::new_variable_drawer(), {0, 0, 0}, {10000, 2000, 5000}, sub);
    zel::variable_size_drawer new_drawer{nullptr};
    EXPECT_FALSE(conflict_verdict(new_drawer, *old_drawer, 0).second);
    EXPECT_FALSE(old_drawer->is_marked_for_delete());
    // The old drawer is marked and not taken out at once. It therefore stays readable here, and
    // its removal is left to whoever clears marked objects.
    conflict_verdict(new_drawer, *old_drawer, 1);
    EXPECT_TRUE(old_drawer->is_marked_for_delete());

    // An inlaying drawer makes room for a front beside it.
    auto* inlaying = put(catalogue_doubles::new_variable_drawer(false), {0, 1000, 0}, {5000, 2000, 5000});
    catalogue_doubles::variable_size_drawer_blende_double front;
    front.set_position({0, 1000, 0});
    front.set_size({500, 2000, 5000});
    conflict_verdict(front, *inlaying, 1);
    // The front covers x 0 to 500. The drawer starts where it ends and loses the same 500 in
    // width, so its right edge stays at 5000.
    EXPECT_EQ(inlaying->get_position().x, 500);
    EXPECT_EQ(inlaying->get_size().x, 4500);

    // A spacer on the left half of a drawer pushes the drawer and the
    // internal side on its right along; not when the side would leave the
    // module. A variable drawer does not move for it.
    named<zel::distancing_side> spacer("qrv_distancing_side");
    spacer.set_position({1000, 1000, 0});
    spacer.set_size({300, 2000, 5000});
    // The spacer lies at x 1000 to 1300, in the left half of this drawer, which now runs from 500
    // to 5000. Being a variable drawer it is not shifted, and the conflict stays even in the
    // resolving pass.
    EXPECT_TRUE(conflict_verdict(spacer, *inlaying, 1).second);
    auto* plain = put(new model_stubs::drawer_stub<zel::drawer>(nullptr), {0, 4000, 0}, {5000, 2000, 5000});
    auto* side = put(new named<zel::module_internal_side>("qrv_module_internal_side"), {5000, 0, 0},
                     {190, 20000, 5000});
    EXPECT_FALSE(conflict_verdict(spacer, *plain, 0).second);
    EXPECT_EQ(plain->get_position().x, 0) << "a test only judges";
    EXPECT_FALSE(conflict_verdict(spacer, *plain, 1).second);
    // The shift equals the spacer's width of 300: the drawer goes from 0 to 300 and the side that
    // stood at its right edge from 5000 to 5300, so the two keep touching.
    EXPECT_EQ(plain->get_position().x, 300);
    EXPECT_EQ(side->get_position().x, 5300);
    // The side now ends at 9700 + 190 = 9890. Another 300 would bring it to 10190, past the
    // module's width of 10000, so the whole shift is dropped: neither the side nor the drawer
    // moves, and the verdict is still no conflict.
    side->set_position({9700, 0, 0});
    plain->set_position({4700, 4000, 0});
    spacer.set_position({5000, 4000, 0});
    EXPECT_FALSE(conflict_verdict(spacer, *plain, 1).second);
    EXPECT_EQ(side->get_position().x, 9700) << "it would stick out of the module";
    EXPECT_EQ(plain->get_position().x, 4700);

    // In a drawer sub-module there is no module side list to look in: the
    // spacer meets the drawer and nothing moves.
    auto* held = put(new model_stubs::drawer_stub<zel::drawer>(nullptr), {0, 0, 0}, {5000, 2000, 5000}, sub);
    spacer.set_position({1000, 0, 0});
    // The spacer again lies in the left half of a plain drawer, the layout that caused a shift
    // above. The parent is what differs.
    EXPECT_FALSE(conflict_verdict(spacer, *held, 1).second);
    EXPECT_EQ(held->get_position().x, 0);
}

// ---- Slope fitting ----

class SlopeFitting : public WalledModuleRules
{
public:
    // A loose box standing in the room at x 5000, turned by the rotation.
    zel::slope_fit fit(vector3<int> position, vector3<int> size, int thickness = 0, double rotation = 0.0)
    {
        // The box is in the room just for the length of the call. It is deleted before the fit is
        // returned, so repeated calls do not meet each other's boxes, and what callers read
        // afterwards are the values kept in the fit.
        auto* b = box(new part, position, size);
        b->set_rotation(rotation);
        zel::slope_fit f;
        f.fit_object(b, nullptr, space.get(), thickness);
        delete b;
        return f;
    }
};

TEST_F(SlopeFitting, TheSlopeOfTheBackWallCutsTheBoxesUnderIt)
{
    // The back wall's ceiling starts at 15000 and rises to 25000 over 5000 (2 per unit).
    space->get_wall("W1")->set_slope(15000, 5000);

    // The slope meets the top inside the box.
    zel::slope_fit f = fit({5000, 0, 0}, {10000, 23000, 5800});
    // Records are read by side index. In these tests 0 is the left side, 1 the right, 4 the front
    // and 5 the back of the box.
    slope_record r = f.get_record(5);
    // The ceiling at the wall is 15000, so 23000 - 15000 = 8000 has to go there. At 2 per unit the
    // slope reaches the box's top after 8000 / 2 = 4000, which is less than the depth of 5800, so
    // a strip of full height remains in front.
    EXPECT_EQ(r.height, 8000);
    EXPECT_EQ(r.depth, 4000);
    EXPECT_DOUBLE_EQ(r.ratio, 2.0);
    EXPECT_EQ(r.rest_height, 23000);
    EXPECT_EQ(f.get_uncut_height(), 23000);
    EXPECT_EQ(f.get_fitted_height(), 15000);
    EXPECT_EQ(f.get_fitted_size(), vector3<int>(10000, 23000, 5800));
    EXPECT_EQ(f.get_fitted_position(), vector3<int>(5000, 0, 0));
    for (int side : {0, 1, 4}) {
        EXPECT_FALSE(zel::slope_record_has_slope(f.get_record(side))) << side;
    }

    // The slope passes over the whole of a shallow box.
    f = fit({5000, 0, 0}, {10000, 23000, 3000});
    r = f.get_record(5);
    // At z 3000 the ceiling has risen by 6000 to 21000 and is still below the asked 23000. The cut
    // then spans the whole depth, and the tallest usable height is 21000 instead of the box's own.
    EXPECT_EQ(r.height, 6000);
    EXPECT_EQ(r.depth, 3000);
    EXPECT_EQ(r.rest_height, 21000);
    EXPECT_EQ(f.get_uncut_height(), 21000);
    EXPECT_EQ(f.get_fitted_height(), 15000);

    // A box whose top stays under the slope, and one beyond its reach.
    EXPECT_FALSE(zel::slope_record_has_slope(fit({5000, 0, 0}, {10000, 15000, 5800}).get_record(5)));
    EXPECT_FALSE(zel::slope_record_has_slope(fit({5000, 0, 6000}, {10000, 23000, 5800}).get_record(5)));

    // A slope from the floor (5 per unit): a clearance board of 1000 reaches
    // below the box's bottom at the wall and takes a strip of 200 off the
    // box; its back moves out of the way.
    space->get_wall("W1")->set_slope(0, 5000);
    f = fit({5000, 0, 0}, {10000, 10000, 5800}, 1000);
    // With the clearance of 1000 the usable ceiling starts at -1000 at the wall. The cut is 10000
    // + 1000 = 11000 high and 11000 / 5 = 2200 deep. Up to z 1000 / 5 = 200 no height is left,
    // hence the depth of 5800 - 200 and the new back position.
    EXPECT_EQ(f.get_record(5).height, 11000);
    EXPECT_EQ(f.get_record(5).depth, 2200);
    EXPECT_EQ(f.get_fitted_size(), vector3<int>(10000, 10000, 5600));
    EXPECT_EQ(f.get_fitted_position(), vector3<int>(5000, 0, 200));
    // Puts the earlier slope back, as the turned boxes below are meant to meet the same wall as
    // the first ones.
    space->get_wall("W1")->set_slope(15000, 5000);

    // Turned by 90 degrees the wall is on the box's right; by 180 at its front.
    EXPECT_TRUE(zel::slope_record_has_slope(fit({5000, 0, 0}, {5800, 23000, 10000}, 0, 90.0).get_record(1)));
    // The box turns about its position. Placed at 15000, 5800 and turned by 180 degrees it covers
    // the same ground as the first box, x 5000 to 15000 and z 0 to 5800, now with its front to the
    // wall.
    EXPECT_TRUE(zel::slope_record_has_slope(fit({15000, 0, 5800}, {10000, 23000, 5800}, 0, 180.0).get_record(4)));
    EXPECT_FALSE(zel::slope_record_has_slope(fit({5000, 0, 0}, {10000, 23000, 5800}, 0, 45.0).get_record(5)))
        << "walls at other angles are ignored";
}

TEST_F(SlopeFitting, TheLeftWallCutsTheLeftSideAndNoSlopeLeavesTheBox)
{
    zel::slope_fit plain = fit({5000, 0, 0}, {10000, 23000, 5800});
    for (int side : {0, 1, 4, 5}) {
        EXPECT_FALSE(zel::slope_record_has_slope(plain.get_record(side)));
    }
    EXPECT_EQ(plain.get_fitted_height(), 23000);

    space->get_wall("W4")->set_slope(15000, 5000);
    // The left wall has the same rise of 2 per unit, so the numbers match those at the back wall.
    // The back record stays empty because this slope is built on the left wall alone.
    zel::slope_fit f = fit({0, 0, 5000}, {10000, 23000, 5800});
    EXPECT_EQ(f.get_record(0).height, 8000);
    EXPECT_EQ(f.get_record(0).depth, 4000);
    EXPECT_FALSE(zel::slope_record_has_slope(f.get_record(5)));
}

TEST_F(SlopeFitting, AModuleUnderASlopeKeepsTheClearanceBelowIt)
{
    space->get_wall("W1")->set_slope(15000, 5000);
    // At the back the ceiling is 15000 high: the module ends 220 below it.
    m->set_size({10000, 24000, 5800});
    // The qualified call skips virtual dispatch, so the module class's own rule runs even where
    // the double overrides it. It returns the fitted height as a number, which is why the same
    // module can be asked again under new conditions.
    EXPECT_EQ(m->walled_module::adapt_to_parent_interior({10000, 24000, 5800}), 15000 - 220);
    // While the off-raster flag is set the clearance comes from the line, here 100 instead of 220.
    // The flag is taken off again afterwards so that the checks without a slope run under the
    // normal rule.
    line.off_raster_ceiling_clearance = 100;
    m->set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    EXPECT_EQ(m->walled_module::adapt_to_parent_interior({10000, 24000, 5800}), 15000 - 100);
    m->remove_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    // Without a slope the interior's height stands.
    space->get_wall("W1")->set_slope(25000, 0);
    // The module asks for 24000 and gets it, as the ceiling of 25000 leaves enough room. The
    // second call shows that a lower wish is not stretched up to the height of the interior.
    EXPECT_EQ(m->walled_module::adapt_to_parent_interior({10000, 24000, 5800}), 24000);
    EXPECT_EQ(m->walled_module::adapt_to_parent_interior({10000, 20000, 5800}), 20000);
}

TEST_F(SlopeFitting, BesideASlopedDoorModuleTheTopKeepsTheBackPanelUnderTheSlope)
{
    // The left wall's ceiling rises from 15000 by 1 per unit over 10000 (135
    // degrees). n stands at the wall, 6000 wide, with the sloped door
    // variant; m beside it from x 6000, where the ceiling is 21000 high.
    space->get_wall("W4")->set_slope(15000, 10000);
    auto* slope_run = add(new walled_interior_double);
    slope_run->set_interior_info(&line);
    slope_run->set_position({0, 0, 10000});
    slope_run->set_size({16000, 24000, 5800});
    walled_module_double* n = module_in(slope_run, {0, 0, 0});
    n->set_size({6000, 23000, 5800});
    n->set_internal_width(6000);
    walled_module_double* m2 = module_in(slope_run, {6000, 0, 0});
    // The slope has to be read before the variant is chosen: fitting fills in the angle that the
    // next lines depend on. The rise is 10000 over 10000, which gives 90 + 45 = 135 degrees.
    n->fit_under_slopes();
    ASSERT_NEAR(n->get_slope_angle(0), 135.0, 0.01);
    n->set_slope_variant(1);
    ASSERT_TRUE(n->is_sloped_door_variant_active());
    // Works the height out anew at each call, so each change of neighbour or side panel below is
    // seen without any other update.
    const auto height = [m2] { return m2->walled_module::adapt_to_parent_interior({10000, 24000, 5800}); };
    const int plain = 21000 - 220;
    // 200 / cos 45 is 282.84, which becomes 283. It replaces the plain 220 and does not add to it.
    const int beside_sloped = 21000 - 283; // 200 / cos 45, rounded up

    EXPECT_EQ(height(), plain);
    m2->set_left_module(n);
    EXPECT_EQ(height(), beside_sloped);
    // The left link is cleared so that the checks below depend on the right neighbour alone.
    m2->set_left_module(nullptr);

    // On the right it counts unless a plain side panel stands between.
    m2->set_right_module(n);
    EXPECT_EQ(height(), beside_sloped) << "no side panel";
    auto* side = add(new module_side_double);
    m2->set_right_side(side);
    EXPECT_EQ(height(), plain) << "a side panel without slope";
    // Each of the two panel properties is tried on its own, with the other switched off first,
    // because either one is enough to bring the larger clearance back.
    side->sloped_left = true;
    EXPECT_EQ(height(), beside_sloped) << "a side panel sloped on its left";
    side->sloped_left = false;
    side->cut_full_width = true;
    EXPECT_EQ(height(), beside_sloped) << "a side panel cut over its full width";
}

TEST_F(SlopeFitting, TheSidePanelsFollowTheSlopedDoorFlag)
{
    const int h = m->get_height();
    auto* door = child(m, new turning_door_double, {0, 0, 5800}, {10000, h, 190});
    door->reference_size = {10000, h, 190};
    // The door's reference height equals the module's, so the flag stays off. The side panels are
    // fitted all the same: they get one height fit per update, whether or not the flag changed.
    m->update_slope_flag();
    EXPECT_FALSE(m->get_flag("FLAG_SLOPED_TURNDOOR_VARIANT"));
    EXPECT_EQ(left->height_fits, 1);
    EXPECT_EQ(right->height_fits, 1);
    // A reference height of a single unit more than the module's is enough to count as the sloped
    // door variant. There is no tolerance.
    door->reference_size = {10000, h + 1, 190};
    m->update_slope_flag();
    EXPECT_TRUE(m->get_flag("FLAG_SLOPED_TURNDOOR_VARIANT"));
    EXPECT_EQ(left->height_fits, 2);
    EXPECT_EQ(right->height_fits, 2);
}

TEST_F(SlopeFitting, AModuleAtASlopedSideWallReadsItsSlope)
{
    // The left wall's ceiling rises from 15000 over 15000 (angle 90 + 33.7):
    // the module at the room's left end meets it across its width.
    space->get_wall("W4")->set_slope(15000, 15000);
    // The run is moved to x 0 so that the module touches the left wall, and to z 1000, away from
    // the back wall.
    run->set_position({0, 0, 1000});
    m->fit_under_slopes();
    EXPECT_TRUE(m->has_slope());
    // The ceiling rises by 10000 over 15000, and the angle is counted from the upright side, so
    // atan(10000 / 15000), about 33.7 degrees, is added to 90. A side without a slope reads
    // exactly 90, as the right one does.
    EXPECT_NEAR(m->get_slope_angle(0), 90.0 + std::atan(10000.0 / 15000.0) * 180.0 / M_PI, 0.01);
    EXPECT_EQ(m->get_slope_angle(1), 90.0);
    EXPECT_TRUE(m->slope_angles_allowed());
    const slope_record r = m->get_slope_info(0);
    EXPECT_GT(r.height, 0);
    EXPECT_GT(r.depth, 0);
    // A slope that rises steeper than the line allows refuses the variant.
    space->get_wall("W4")->set_slope(15000, 5000);
    // The module keeps the slope it last read, so it has to be fitted again after the wall
    // changes. A rise of 10000 over 5000 gives about 90 + 63.4 = 153.4 degrees, which this line
    // refuses.
    m->fit_under_slopes();
    EXPECT_FALSE(m->slope_angles_allowed());
}

// ---- Height rules ----

TEST_F(WalledModuleRules, WidthAndDepthKeepTheHeight)
{
    line.raster_step = 10; // heights stay as they are given
    run->set_size({30000, 20000, 5800});
    m->set_size({10000, 15000, 5800});
    // Width and depth keep the height above a raised bottom.
    m->set_position({0, 960, 200});
    // The height is read after the module has been moved up to y 960, so the test holds whatever
    // the move did to it and checks only that the later width and depth changes leave it alone.
    const int height = m->get_height();
    m->set_width(8000);
    m->set_depth(5000);
    EXPECT_EQ(m->get_size(), vector3<int>(8000, height, 5000));
    // Setting the width has to carry the internal width along, or the two would disagree and
    // children would be laid out for the old 10000.
    EXPECT_EQ(m->get_internal_width(), 8000);
}

TEST_F(WalledModuleRules, NoOnlayingFrontsAnyMoreTakesTheSideLightsAway)
{
    walled_module_double* neighbour = module_in(run, {10000, 0, 0});
    // The link is what lets the module reach the neighbour's lights. Standing side by side in the
    // run is not what this test sets up for that.
    m->set_right_module(neighbour);
    auto* own = child(m, new named<zel::side_light_set>("qrv_side_light_set"), {0, 0, 0}, {100, 100, 100});
    auto* beside = child(neighbour, new named<zel::side_light_set>("qrv_side_light_set"), {0, 0, 0}, {100, 100, 100});
    m->set_flag("FLAG_ONLAYING_DRAWERS");
    // The clean-up hangs on taking the flag away, not on the flag's value, so each round sets it
    // first. In this round the module holds no onlaying drawer and nothing may be removed.
    m->remove_flag("FLAG_ONLAYING_DRAWERS");
    EXPECT_EQ(m->get_child_objects().size(), 1u) << "no onlaying front: the lights stay";
    (void)own;
    child(m, catalogue_doubles::new_variable_drawer(true), {0, 1000, 0}, {10000, 2000, 5000});
    // Gives the raster switch height a value other than zero, so that its reset to 0 can be seen.
    m->set_raster_switch_height(3000);
    m->set_flag("FLAG_ONLAYING_DRAWERS");
    // The same two calls now find an onlaying drawer. The side lights go in this module and in its
    // right neighbour, while the drawer itself stays.
    m->remove_flag("FLAG_ONLAYING_DRAWERS");
    EXPECT_EQ(m->get_raster_switch_height(), 0);
    EXPECT_EQ(m->get_child_objects().size(), 1u) << "only the drawer";
    EXPECT_TRUE(neighbour->get_child_objects().empty());
    (void)beside;
}

// ---- Children ----

TEST_F(WalledModuleRules, TheChildrenItTakes)
{
    shelf_double shelf;
    module_internal_side_double upright;
    zel::variable_size_drawer drawer{nullptr};
    backpanel_double panel;
    // These two are bare interior objects that differ only in their class id, so the module can
    // recognise them by that name and by nothing else.
    named<zel::interior_object> pants_rack("qrv_pants_rack");
    named<zel::interior_object> support_bar("qrv_support_bar");
    part other;
    turning_door_double door;
    module_side_double side;
    zel::distancing_side spacer(nullptr);
    // The call judges without adding anything, so these stack objects get no parent and can be
    // used in any order.
    EXPECT_TRUE(m->accept_object(&shelf));
    EXPECT_TRUE(m->accept_object(&upright));
    EXPECT_TRUE(m->accept_object(&spacer)) << "a spacer stands in the module beside its drawers";
    EXPECT_TRUE(m->accept_object(&drawer));
    EXPECT_TRUE(m->accept_object(&panel));
    EXPECT_TRUE(m->accept_object(&pants_rack));
    EXPECT_TRUE(m->accept_object(&support_bar));
    EXPECT_FALSE(m->accept_object(&other));
    EXPECT_FALSE(m->accept_object(&door));
    EXPECT_FALSE(m->accept_object(&side));
    EXPECT_EQ(m->get_display_name(), "Test line ODN_WALLED_MODULE");
}

TEST_F(WalledModuleRules, DeletingAChild)
{
    // A shelf: the internal side above it stands on what it asks for now.
    auto* shelf = child(m, new shelf_double(1), {0, 5000, 250}, {10000, 190, 5000});
    auto* upright = child(m, new standing_side, {4000, 5190, 0}, {190, 15000, 5000});
    // The side stands on the shelf's top, 5000 + 190 = 5190, and ends at 5190 + 15000 = 20190.
    // Once the shelf is gone it goes down to 1190, and with the top kept its height becomes 20190
    // - 1190 = 19000.
    upright->bottom = 1190;
    EXPECT_TRUE(m->delete_child(shelf));
    EXPECT_EQ(upright->get_position().y, 1190);
    EXPECT_EQ(upright->get_size().y, 19000) << "its top stays";

    // A glass inset: the glass shelf tops under the module re-adapt.
    auto* holder = child(m, new part, {0, 8000, 0}, {10000, 190, 5000});
    // The glass top is a child of the holder and not of the module, so the re-adapting has to
    // search below the direct children.
    auto* top = child(holder, new named<zel::glass_shelf_top>("qrv_glass_shelf_top"), {0, 190, 0}, {10000, 80, 5000});
    auto* inset = child(m, new glass_inset_part, {0, 8190, 0}, {10000, 3000, 100});
    EXPECT_TRUE(m->delete_child(inset));
    EXPECT_EQ(top->readapted, 1);

    // The back panel: the sides hold no back panel beside the module any more.
    auto* panel = child(m, new backpanel_double, {0, 0, -80}, {10000, 23000, 80});
    m->set_back_panel(panel);
    // Each panel notes a back panel on the side that faces the module: the left panel on its
    // right, the right panel on its left. Both notes must go with the back panel.
    left->set_backpanel_right(true);
    right->set_backpanel_left(true);
    EXPECT_TRUE(m->delete_child(panel));
    EXPECT_FALSE(m->has_back_panel());
    EXPECT_FALSE(left->get_backpanel_right());
    EXPECT_FALSE(right->get_backpanel_left());

    // A side light set tells the side lighting, even as the only light.
    auto* ear = add(new listener);
    // The listener must be registered before the delete, since it records just what is sent from
    // then on.
    space->get_messenger()->register_object(ear, "MSG_CHANNEL_SIDE_LIGHTING_UPDATE");
    auto* lights = child(m, new named<zel::side_light_set>("qrv_side_light_set"), {0, 0, 0}, {100, 100, 100});
    EXPECT_TRUE(m->delete_child(lights));
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"MSG_CHANNEL_SIDE_LIGHTING_UPDATE:LIGHT_REMOVED"}));

    // Variable drawers go (the run's top drawer level is asked first).
    auto* low = child(m, catalogue_doubles::new_variable_drawer(), {0, 1000, 0}, {10000, 2000, 5000});
    auto* high = child(m, catalogue_doubles::new_variable_drawer(), {0, 3000, 0}, {10000, 2000, 5000});
    EXPECT_TRUE(m->delete_child(low));
    EXPECT_TRUE(m->delete_child(high));
    EXPECT_TRUE(zel::collect_variable_size_drawers_deep(m).empty());
}

// ---- Messages ----

TEST_F(WalledModuleRules, MessagesOfItsDoorsAndBackPanel)
{
    // The door is not a child of the module. The messages are handed straight to the handler, so
    // the reaction depends on the sender's class and the content, not on a registration.
    turning_door_double door;
    // A lock on a door makes the shelves apply their sizes (depths) again.
    auto* shelf = child(m, new sizing_shelf, {0, 3000, 250}, {10000, 190, 5000});
    // Taken after the shelf was added, because adding may have sized it already. A colour change
    // must leave the count alone and a lock must raise it by exactly one.
    const int sizings = shelf->sizings;
    m->on_message(refcount_ptr<zel::object_message>(
                      new zel::property_message(&door, zel::MSG_ID_PROPERTY_CHANGED, "PROPERTY_COLOR")),
                  zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    EXPECT_EQ(shelf->sizings, sizings);
    m->on_message(refcount_ptr<zel::object_message>(
                      new zel::property_message(&door, zel::MSG_ID_PROPERTY_CHANGED, "PROPERTY_HAS_LOCK")),
                  zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    EXPECT_EQ(shelf->sizings, sizings + 1);
    // Takes the shelf out so that the child counts further down cover the light and the two strips
    // alone.
    m->delete_child(shelf);

    part mirror;
    mirror.back_mirror = true;
    part plain;
    // The plain part comes first because the flag stays set once raised; in the other order this
    // check could not tell the two parts apart.
    m->on_message(refcount_ptr<zel::object_message>(
                      new zel::child_object_message(&door, zel::MSG_ID_OBJECT_ADD, &plain)),
                  zel::MSG_CHANNEL_ADD_REMOVE_OBJECT);
    EXPECT_FALSE(m->get_flag("FLAG_RECALC_SHELF_DEPTHS"));
    m->on_message(refcount_ptr<zel::object_message>(
                      new zel::child_object_message(&door, zel::MSG_ID_OBJECT_ADD, &mirror)),
                  zel::MSG_CHANNEL_ADD_REMOVE_OBJECT);
    EXPECT_TRUE(m->get_flag("FLAG_RECALC_SHELF_DEPTHS"));

    // A back panel turning to its line's colour group drops the shelf lights
    // and fixes the strips' wire sides (a strip that loses its side goes).
    auto* light = child(m, new shelf_light_part, {0, 5000, 0}, {100, 100, 100});
    auto* keeps = child(m, new led_strip_part, {0, 6000, 0}, {100, 100, 100});
    auto* loses = child(m, new led_strip_part, {0, 7000, 0}, {100, 100, 100});
    loses->wire_side_lost = true;
    grouped_backpanel panel;
    // Sends the same change from oak to white both times. The panel's group answer is the only
    // thing that differs, so that answer decides the outcome.
    const auto colour_change = [&] {
        m->on_message(refcount_ptr<zel::object_message>(
                          new zel::color_change_message(&panel, zel::MSG_ID_COLOR_CHANGED, oak, white)),
                      zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    };
    colour_change();
    EXPECT_EQ(m->get_child_objects().size(), 3u) << "a colour outside the group changes nothing";
    EXPECT_EQ(keeps->fixes, 0);
    panel.in_group = true;
    colour_change();
    // Asserted and not just expected, because reading the front of an empty child list below would
    // be undefined.
    ASSERT_EQ(m->get_child_objects().size(), 1u);
    EXPECT_EQ(m->get_child_objects().front(), keeps);
    EXPECT_EQ(keeps->fixes, 1);
    (void)light;
}

// ---- Common drawer level ----

TEST_F(WalledModuleRules, TheCommonDrawerLevelRaisesTheModuleAndItsInterior)
{
    rastered_line raster;
    m->set_interior_info(&raster);
    // The interior is lowered to 10000, below the level asked for later, so that its rise can be
    // seen. The module's 8000 is 25 steps of 320 and so already fits the raster.
    run->set_size({30000, 10000, 5800});
    m->set_size({10000, 8000, 5800});
    ASSERT_EQ(m->get_height(), 8000);

    // The two arguments are the old and the new level. Equal values end the call early, even
    // though 9000 is above the module's present height.
    m->apply_drawer_level(9000, 9000);
    EXPECT_EQ(m->get_height(), 8000) << "nothing when the level stays";

    // 12000 is not on the raster (multiples of 320): 12160, and the floor
    // offset above it; the interior rises to it.
    m->apply_drawer_level(0, 12000);
    // 12000 / 320 is 37.5, so the level goes up to 38 steps, 12160. The offset of 50 is added
    // after the snapping, which is why the result itself is not on the raster.
    EXPECT_EQ(run->get_height(), 12160 + 50);
    EXPECT_FALSE(run->precise_placing()) << "precise placing only for the change";
    EXPECT_GE(m->get_height(), 12000);
    EXPECT_EQ(left->height_fits, 1);
    EXPECT_EQ(right->height_fits, 1);

    // Without a line nothing moves.
    m->set_interior_info(nullptr);
    m->apply_drawer_level(0, 20000);
    // Without a line there is no raster to snap to, so the call leaves both the interior and the
    // side panels as they were, even for a much higher level.
    EXPECT_EQ(run->get_height(), 12160 + 50);
    EXPECT_EQ(left->height_fits, 1);
}

// A part whose check deletes another part of its module at once.
class deleting_part : public part
{
public:
    void calc_env_dependencies() override
    {
        ++checks;
        if (doomed) {
            object* d = doomed;
            // The pointer is cleared before the delete, so the part is deleted once even if the
            // deletion leads to another check of this part.
            doomed = nullptr;
            get_parent()->delete_child(d);
        }
    }
    object* doomed = nullptr;
    int checks = 0;
};

TEST_F(WalledModuleRules, TheChecksAfterANewLevelPassOverAPartAnotherCheckDeleted)
{
    rastered_line raster;
    m->set_interior_info(&raster);
    run->set_size({30000, 10000, 5800});
    m->set_size({10000, 8000, 5800});
    auto* first = child(m, new deleting_part, {0, 1000, 0}, {1000, 1000, 1000});
    auto* second = child(m, new deleting_part, {0, 3000, 0}, {1000, 1000, 1000});
    auto* third = child(m, new deleting_part, {0, 5000, 0}, {1000, 1000, 1000});
    // The first part deletes the second while the module is still going through its parts. The
    // pass must not touch the deleted part and must still reach the third, each remaining part
    // being checked exactly once.
    first->doomed = second;
    m->apply_drawer_level(0, 12000);
    EXPECT_EQ(first->checks, 1);
    EXPECT_EQ(third->checks, 1);
    EXPECT_EQ(m->get_child_objects().size(), 2u);
}

TEST_F(WalledModuleRules, RemovingTheDrawersBetweenTwoLevels)
{
    auto* at_low = child(m, new shelf_double(1), {0, 3810, 0}, {10000, 190, 5000});
    auto* between = child(m, new shelf_double(1), {0, 6000, 0}, {10000, 190, 5000});
    auto* aside = child(m, new shelf_double(1), {6000, 6000, 0}, {4000, 190, 5000});
    auto* crossing = child(m, new shelf_double(1), {0, 7950, 0}, {5000, 190, 5000});
    auto* box_low = child(m, new named<zel::file_drawer>("qrv_file_drawer"), {0, 8100, 0}, {1000, 1000, 1000});
    auto* box_high = child(m, new named<zel::file_drawer>("qrv_file_drawer"), {0, 8190, 0}, {1000, 1000, 1000});
    // The higher level comes first, then the lower one, then the x range from 0 to 5000. The upper
    // limit includes a board thickness: 8000 + 190 = 8190. A box starting at 8100 is therefore
    // taken and one starting at 8190 stays, as does a shelf whose top is exactly at 4000.
    m->remove_drawers_in_range(8000, 4000, 0, 5000);
    const auto& children = m->get_child_objects();
    // Looks for the pointer among the children without following it, since some of these parts
    // have been removed by now.
    const auto has = [&](object* o) { return std::find(children.begin(), children.end(), o) != children.end(); };
    EXPECT_TRUE(has(at_low)) << "a shelf whose top is at the lower level is not between";
    EXPECT_FALSE(has(between));
    EXPECT_TRUE(has(aside)) << "both edges outside the x range";
    EXPECT_FALSE(has(crossing)) << "its top lies between";
    EXPECT_FALSE(has(box_low)) << "below the thickness over the higher level";
    EXPECT_TRUE(has(box_high));
}

// ---- Glass insets ----

TEST_F(WalledModuleRules, GlassInsetsMarkTheShelvesTheyMeet)
{
    // The inset stands on the lower shelf and reaches into the upper one.
    auto* lower = child(m, new shelf_double(1), {0, 4000, 0}, {10000, 190, 5000});
    auto* crossed = child(m, new shelf_double(1), {0, 6000, 0}, {10000, 190, 5000});
    auto* upper = child(m, new shelf_double(1), {0, 7100, 0}, {10000, 190, 5000});
    auto* above = child(m, new shelf_double(1), {0, 9000, 0}, {10000, 190, 5000});
    auto* top = child(crossed, new named<zel::glass_shelf_top>("qrv_glass_shelf_top"), {0, 190, 0}, {100, 80, 100});
    // The inset runs from y 4190 to 7190. It starts on the lower shelf's top, passes the shelf at
    // 6000 completely, and ends inside the upper one, which lies at 7100 to 7290.
    auto* inset = child(m, new glass_inset_part, {0, 4190, 0}, {10000, 3000, 100});
    // The double reports this shelf as the part below, though the inset stands on the lower one.
    // That ties the glass top lying on the crossed shelf to the inset.
    inset->below = crossed;
    m->update_glass_insets();
    EXPECT_EQ(inset->readapted, 1);
    EXPECT_EQ(top->readapted, 0) << "the inset kept its level";
    const struct
    {
        shelf_double* shelf;
        bool in_front, groove_below;
        const char* what;
    } cases[] = {{lower, false, false, "under the inset"},
                 {crossed, true, false, "crossed by it"},
                 {upper, false, true, "the inset's top in it"},
                 {above, false, false, "above it"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.shelf->get_flag("FLAG_SHELF_IN_FRONT_OF_GLASS_INSET"), c.in_front) << c.what;
        EXPECT_EQ(c.shelf->get_flag("FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW"), c.groove_below) << c.what;
    }

    // A moved inset lets the glass tops on the part below it re-adapt.
    above->set_flag("FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE");
    // From now on re-adapting lifts the inset by 100, to 4290 up to 7290. That is a real move, so
    // the glass top is re-adapted too, and the inset's top still lies within the upper shelf.
    inset->readapt_shift = {0, 100, 0};
    m->update_glass_insets();
    EXPECT_EQ(top->readapted, 1);
    EXPECT_FALSE(above->get_flag("FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE"));
    EXPECT_TRUE(upper->get_flag("FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW"));
}

// ---- Side move ----

TEST_F(WalledModuleRules, ADrawerAgainstAMovedDividerTakesItsDepthPlace)
{
    auto* upright = child(m, new named<zel::module_internal_side>("qrv_module_internal_side"), {5000, 0, 0},
                          {190, 20000, 5800});
    // 4920: a guider length.
    auto* onlaying = child(m, new gripped_drawer(true), {0, 1000, 0}, {5000, 2000, 4920});
    auto* inlaying = child(m, new gripped_drawer(false), {0, 4000, 0}, {5000, 2000, 4920});
    // Moving the divider from 5000 to 6000 widens both drawers to 6000. In depth they are set
    // against the front: 5800 - 4920 = 880 for the inlaying one, and 880 + 220 = 1100 for the
    // onlaying one.
    m->move_internal_side(upright, {6000, 0, 0});
    EXPECT_EQ(onlaying->get_position(), vector3<int>(0, 1000, 5800 - 4920 + 220)) << "forward by its onlay depth";
    EXPECT_EQ(onlaying->get_size().x, 6000);
    EXPECT_EQ(inlaying->get_position(), vector3<int>(0, 4000, 880));
    // Moved again the onlaying drawer stays at its place in depth.
    m->move_internal_side(upright, {5500, 0, 0});
    // The place in depth is worked out from the module again and not from the drawer's present
    // position. Adding the onlay depth to the current 1100 would push the drawer out to 1320.
    EXPECT_EQ(onlaying->get_position().z, 1100);
    EXPECT_EQ(onlaying->get_size().x, 5500);
}

// ---- Push-to-open ----

TEST_F(WalledModuleRules, PushToOpenIsAllOrNothingAcrossTheInterior)
{
    walled_module_double* second = module_in(run, {10000, 0, 0});
    auto* own = child(m, new gripped_drawer, {0, 1000, 0}, {10000, 2000, 5000});
    auto* plain = child(second, new gripped_drawer, {0, 1000, 0}, {10000, 2000, 5000});
    auto* sub = child(second, new catalogue_doubles::drawer_sub_module_double, {0, 5000, 0}, {10000, 4000, 5000});
    auto* inside = child(sub, new gripped_drawer, {0, 0, 0}, {10000, 2000, 5000});
    push_grip push;
    // The drawer passed in is taken to have its grip already, so the call serves the other
    // drawers. It reaches those in other modules of the same interior but leaves out the ones
    // inside drawer sub-modules.
    m->update_push_to_open_grips(own, &push);
    EXPECT_EQ(plain->grip, &push);
    // The flag was set while the grip was being replaced and is gone afterwards. It marks a change
    // that was passed on, as opposed to one made on the drawer itself.
    EXPECT_EQ(plain->passive, std::vector<bool>{true});
    EXPECT_FALSE(plain->get_flag("FLAG_PASSIVE_GRIP_CHANGE"));
    EXPECT_EQ(own->grip, nullptr) << "not the drawer that got it";
    EXPECT_EQ(inside->grip, nullptr) << "not inside a drawer sub-module";

    // Another push-to-open grip changes nothing; a plain grip goes to all.
    push_grip other;
    m->update_push_to_open_grips(own, &other);
    EXPECT_EQ(plain->grip, &push);
    m->update_push_to_open_grips(own, nullptr);
    // Two replacements in total after three calls: the first push grip and this one. The call with
    // the second push grip made none, as that drawer already had a push-to-open grip.
    EXPECT_EQ(plain->passive.size(), 2u);
    EXPECT_EQ(plain->grip, nullptr);
}

} // namespace tests_catalogue_interiors_walled_module_rules_test
