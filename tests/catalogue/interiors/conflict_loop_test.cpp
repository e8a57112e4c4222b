// The one conflict loop: what it passes over, where a test stops, and parts
// removed while it runs.
#include "interior_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "modelbase/objects/placebox.h"

#include <string>
#include <vector>

namespace tests_catalogue_interiors_conflict_loop_test {

using catalogue_doubles::module_internal_side_double;
using catalogue_doubles::walled_module_double;
using interior_test_support::part;
using zel::object;
using zel::sized_object;

// A part that counts the visitors it accepted.
class counted_part : public part
{
public:
    object* do_clone() const override { return new counted_part(*this); }
    bool accept(zel::visitor& v, bool go_up) override
    {
        ++accepted;
        return part::accept(v, go_up);
    }
    int accepted = 0;
};

// An object no conflict rule knows.
class unknown_object : public sized_object
{
public:
    unknown_object() : sized_object(nullptr) { set_id("unknown"); }
    object* do_clone() const override { return new unknown_object(*this); }
    std::string class_id() const override { return "test_unknown"; }
};


class sub_module : public model_stubs::interior_object_stub<zel::drawer_sub_module>
{
public:
    sub_module() : interior_object_stub(nullptr) { set_id("sub_module"); }
};

class plinth_board : public model_stubs::interior_object_stub<zel::plinth>
{
public:
    plinth_board() : interior_object_stub(nullptr) { set_id("plinth"); }
    object* do_clone() const override { return new plinth_board(*this); }
};

class ConflictLoop : public interior_test_support::interior_test
{
};

// A part placed through a ghost in a module of a run. Every object listed
// alone conflicts when it is visited; the loop passes over the ghost (and
// any ghost), the part, the ghost's reference and what holds the reference
// (D-62), but not what the reference holds.
TEST_F(ConflictLoop, TheLoopPassesOverTheGhostThePartAndTheReferenceWithWhatHoldsIt)
{
    part holder;
    auto* reference = new walled_module_double;
    ASSERT_TRUE(holder.add_child_object(reference));
    auto* inside = new counted_part;
    ASSERT_TRUE(reference->add_child_object(inside));
    part placed;
    zel::placebox ghost(nullptr);
    ghost.set_master(&placed);
    ghost.set_reference(reference);
    zel::placebox other_ghost(nullptr);
    counted_part beside;
    unknown_object unknown;

    const struct
    {
        const char* what;
        sized_object* listed;
        bool conflict;
    } cases[] = {
        {"the ghost", &ghost, false},
        {"another ghost", &other_ghost, false},
        {"the placed part", &placed, false},
        {"the reference", reference, false},
        {"what holds the reference", &holder, false},
        {"a part in the reference", inside, true},
        {"a part beside", &beside, true},
        {"an object no rule knows", &unknown, true},
    };
    for (const auto& c : cases) {
        zel::conflict_visitor v;
        v.set_placed_object(&placed);
        v.set_placing_box(&ghost);
        EXPECT_EQ(zel::run_conflict_loop(v, {c.listed}), c.conflict) << c.what;
    }

    zel::conflict_visitor v;
    v.set_placed_object(&placed);
    v.set_placing_box(&ghost);
    EXPECT_FALSE(zel::run_conflict_loop(v, {&beside}, [&](const sized_object* o) { return o == &beside; }))
        << "a caller's own skip";
}

// A closing post placed into a frame stands in the lane of the door at the
// frame's end: nothing of its own door system is in its way (its doors, their
// parts, the system's attachments), a door of another system is.
TEST_F(ConflictLoop, AClosingPostMeetsNothingOfItsOwnDoorSystem)
{
    catalogue_doubles::door_system_fixture own = catalogue_doubles::make_door_system({10000, 10000});
    catalogue_doubles::door_system_fixture other = catalogue_doubles::make_door_system({10000});
    auto* profile = new catalogue_doubles::base_profile_double(nullptr);
    own.doors[0]->add_child_object(profile);
    zel::doors::tarvel::tarvel_closing_post post(nullptr);
    zel::placebox ghost(nullptr);
    ghost.set_master(&post);
    ghost.set_reference(own.frame);
    const struct
    {
        const char* what;
        sized_object* listed;
        bool conflict;
    } cases[] = {
        {"its frame's first door", own.doors[0], false},
        {"a part of that door", profile, false},
        {"its frame's last door", own.doors[1], false},
        {"a door of another system", other.doors[0], true},
    };
    for (const auto& c : cases) {
        zel::conflict_visitor v;
        v.set_placed_object(&post);
        v.set_placing_box(&ghost);
        EXPECT_EQ(zel::run_conflict_loop(v, {c.listed}), c.conflict) << c.what;
    }
    delete own.system;
    delete other.system;
}

TEST_F(ConflictLoop, ATestStopsAtTheFirstConflictAndAResolvePassVisitsEveryObject)
{
    part placed;
    unknown_object unknown;
    counted_part first;
    counted_part second;
    zel::conflict_visitor test;
    test.set_placed_object(&placed);
    test.set_placing_box(&placed);
    EXPECT_TRUE(zel::run_conflict_loop(test, {&unknown, &second}));
    EXPECT_EQ(second.accepted, 0) << "an object without a rule ends the test";
    EXPECT_TRUE(zel::run_conflict_loop(test, {&first, &second}));
    EXPECT_EQ(first.accepted, 1);
    EXPECT_EQ(second.accepted, 0);

    zel::conflict_visitor resolve;
    resolve.set_mode(1);
    resolve.set_placed_object(&placed);
    resolve.set_placing_box(&placed);
    EXPECT_FALSE(zel::run_conflict_loop(resolve, {&unknown, &first, &second}));
    EXPECT_EQ(first.accepted, 2);
    EXPECT_EQ(second.accepted, 1);
}

// A pants rack placed over a drawer of a sub-module removes the drawer at
// once; the drawer's own part, listed after it, is not visited any more and
// goes with the drawer when the check ends.
TEST_F(ConflictLoop, APartRemovedByAVisitIsNotVisitedAgainNorWhatItHolds)
{
    auto* holder = add(new sub_module);
    auto* old_drawer = catalogue_doubles::new_variable_drawer();
    ASSERT_TRUE(holder->add_child_object(old_drawer));
    auto* mat = new counted_part;
    ASSERT_TRUE(old_drawer->add_child_object(mat));
    zel::pants_drawer_rack rack(nullptr);
    rack.set_id("pants_rack");
    {
        zel::conflict_visitor v;
        v.set_mode(1);
        v.set_placed_object(&rack);
        v.set_placing_box(&rack);
        zel::run_conflict_loop(v, {old_drawer, mat, old_drawer});
        EXPECT_EQ(mat->accepted, 0);
        EXPECT_TRUE(v.removed(old_drawer));
        EXPECT_TRUE(v.removed(mat));
        EXPECT_TRUE(holder->get_child_objects().empty()) << "the drawer left its holder at once";
    }
    EXPECT_TRUE(holder->get_child_objects().empty());
}

// An internal side over a plinth splits it; a piece the side leaves without
// width is not kept, and a plinth the side covers goes.
TEST_F(ConflictLoop, AnInternalSideOverAPlinthEndShortensItWithoutAnEmptyPiece)
{
    const struct
    {
        const char* what;
        int side_x;
        std::vector<std::pair<int, int>> plinths; // (x, width)
    } cases[] = {
        {"in the middle", 4000, {{0, 4000}, {4190, 5810}}},
        {"over the left end", -50, {{140, 9860}}},
        {"flush with the left end", 0, {{190, 9810}}},
        {"over the right end", 9900, {{0, 9900}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        walled_module_double m;
        auto* board = new plinth_board;
        board->set_size({10000, 1000, 500});
        ASSERT_TRUE(m.add_child_object(board));
        module_internal_side_double side;
        side.set_position({c.side_x, 0, 0});
        side.set_size({190, 20000, 5000});
        zel::conflict_visitor v;
        v.set_mode(1);
        v.set_placed_object(&side);
        v.set_placing_box(&side);
        EXPECT_FALSE(zel::run_conflict_loop(v, {board}));
        std::vector<std::pair<int, int>> found;
        for (const object* child : m.get_child_objects()) {
            if (const auto* p = dynamic_cast<const plinth_board*>(child)) {
                found.emplace_back(p->get_position().x, p->get_size().x);
            }
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.plinths);
    }

    walled_module_double m;
    auto* narrow = new plinth_board;
    narrow->set_position({1000, 0, 0});
    narrow->set_size({100, 1000, 500});
    ASSERT_TRUE(m.add_child_object(narrow));
    module_internal_side_double side;
    side.set_position({950, 0, 0});
    side.set_size({190, 20000, 5000});
    zel::conflict_visitor v;
    v.set_mode(1);
    v.set_placed_object(&side);
    v.set_placing_box(&side);
    zel::run_conflict_loop(v, {narrow});
    EXPECT_TRUE(m.get_child_objects().empty()) << "a plinth the side covers goes";
}

// An internal side placed in a module of a run: its resolve pass lists the
// run and the module that hold it, and passes over both (a run is judged by
// the rule of interior parts, whose internal side would take it out of the
// design with everything in it, the side too); the shelf beside it is split.
TEST_F(ConflictLoop, TheResolvePassOfAPartPassesOverWhatHoldsIt)
{
    auto* run = add(new catalogue_doubles::walled_interior_double);
    auto* m = new walled_module_double;
    ASSERT_TRUE(run->add_child_object(m));
    auto* board = new catalogue_doubles::shelf_double(0);
    ASSERT_TRUE(m->add_child_object(board));
    board->set_position({0, 5000, 0});
    board->set_size({10000, 190, 5000});
    auto* side = new module_internal_side_double;
    ASSERT_TRUE(m->add_child_object(side));
    side->set_position({4000, 0, 0});
    side->set_size({190, 20000, 5000});
    {
        zel::conflict_visitor v;
        v.set_mode(1);
        v.set_placed_object(side);
        v.set_placing_box(side);
        EXPECT_FALSE(zel::run_conflict_loop(v, {run, m, board}));
        EXPECT_FALSE(v.removed(run));
        EXPECT_FALSE(v.removed(side));
    }
    EXPECT_EQ(side->get_parent(), m);
    EXPECT_EQ(m->get_parent(), run);
    int shelves = 0;
    for (const object* child : m->get_child_objects()) {
        shelves += dynamic_cast<const catalogue_doubles::shelf_double*>(child) ? 1 : 0;
    }
    EXPECT_EQ(shelves, 2);
}

// The place box's accept, in the object model's library, finds the
// catalogue's visitor of place boxes; a shelf does not conflict with a ghost.
TEST_F(ConflictLoop, AGhostAcceptsTheVisitorOfPlaceBoxesAndNeverConflictsWithAShelf)
{
    zel::placebox ghost(nullptr);
    zel::specialized_conflict_visitor by_class;
    EXPECT_TRUE(ghost.accept(by_class, false));
    EXPECT_FALSE(by_class.get_conflict());
    part plain;
    EXPECT_FALSE(plain.accept(by_class, false)) << "only its own class";

    catalogue_doubles::shelf_double shelf;
    EXPECT_EQ(interior_test_support::conflict_verdict(ghost, shelf), std::make_pair(true, false));
    EXPECT_EQ(interior_test_support::conflict_verdict(plain, shelf), std::make_pair(true, true));
}

// A part without a body (the Brekko side LED set, whose strips go onto the
// run's blendes) meets nothing where it is placed: neither what the box
// reaches nor an object no rule knows (D-3460).
TEST_F(ConflictLoop, APartWithoutABodyMeetsNothing)
{
    class bodiless_part : public part
    {
    public:
        object* do_clone() const override { return new bodiless_part(*this); }
        bool is_physical_object() const override { return false; }
    };
    bodiless_part placed;
    counted_part beside;
    unknown_object unknown;
    zel::conflict_visitor v;
    v.set_placed_object(&placed);
    v.set_placing_box(&placed);
    EXPECT_FALSE(zel::run_conflict_loop(v, {&beside, &unknown}));
    EXPECT_EQ(beside.accepted, 0);
    part solid;
    v.set_placed_object(&solid);
    v.set_placing_box(&solid);
    EXPECT_TRUE(zel::run_conflict_loop(v, {&beside})) << "a part with a body meets what is beside it";
}

// An inlay placed into a drawer of a module, through its ghost while
// placing and as itself in the resolve pass: it meets another inlay of the
// drawer, not the parts of the module beside the drawer (a shelf under an
// onlaying front, a door before the module), nor the module (D-3461).
TEST_F(ConflictLoop, ADrawerInsertMeetsOnlyWhatItsDrawerHolds)
{
    auto* module = add(new walled_module_double);
    auto* drawer = catalogue_doubles::new_variable_drawer();
    ASSERT_TRUE(module->add_child_object(drawer));
    auto* beside = new counted_part;
    ASSERT_TRUE(module->add_child_object(beside));
    auto* older = new zel::vardrawer_inlay(nullptr);
    ASSERT_TRUE(drawer->add_child_object(older));
    auto* own_part = new counted_part;
    ASSERT_TRUE(drawer->add_child_object(own_part));
    zel::vardrawer_inlay inlay(nullptr);
    zel::placebox ghost(nullptr);
    ghost.set_master(&inlay);
    ghost.set_reference(drawer);
    const struct
    {
        const char* what;
        sized_object* listed;
        bool conflict;
    } cases[] = {
        {"a part of the module beside the drawer", beside, false},
        {"the module", module, false},
        {"another inlay of the drawer", older, true},
        {"another part of the drawer", own_part, true},
    };
    for (const auto& c : cases) {
        zel::conflict_visitor v;
        v.set_placed_object(&inlay);
        v.set_placing_box(&ghost);
        EXPECT_EQ(zel::run_conflict_loop(v, {c.listed}), c.conflict) << c.what;
    }
    // Placed, it is judged in its drawer: the resolve pass leaves the module's part alone.
    auto* placed = new zel::vardrawer_inlay(nullptr);
    ASSERT_TRUE(drawer->add_child_object(placed));
    zel::conflict_visitor resolve;
    resolve.set_mode(1);
    resolve.set_placed_object(placed);
    resolve.set_placing_box(placed);
    const int before = beside->accepted;
    zel::run_conflict_loop(resolve, {beside, own_part});
    EXPECT_EQ(beside->accepted, before) << "the module's part is not visited";
    EXPECT_EQ(own_part->accepted, 2) << "the drawer's part is";
}

} // namespace tests_catalogue_interiors_conflict_loop_test
