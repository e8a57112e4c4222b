// The object space's objects: ownership of top-level objects, the object
// map with children and unique ids, what leaving the space clears, helper
// objects, marked objects, the environment pass, the clear operations and
// the three events.
#include "space_fixtures.h"

#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <map>
#include <memory>

namespace modelbase_object_space_test {

using zeltest::hook_log;
using zeltest::test_part;

class ObjectSpace : public zeltest::space_test
{
};

// Records its environment pass; may mark itself or a sibling for delete.
class env_part : public test_part
{
public:
    object* do_clone() const override { return new env_part(*this); }
    void calc_env_dependencies() override
    {
        hook_log().push_back("env " + get_id());
        if (victim) {
            victim->mark_for_delete(true);
        }
    }
    zel::object* victim = nullptr;
};

TEST_F(ObjectSpace, ListsEveryObjectOnceChildrenIncluded)
{
    auto* root = new test_part();
    auto* child = new test_part();
    auto* grandchild = new test_part();
    root->add_child_object(child);
    child->add_child_object(grandchild);
    EXPECT_TRUE(space->add_object(root));
    EXPECT_TRUE(space->add_object(root)); // a second add changes nothing

    EXPECT_EQ(space->get_objects().size(), 3u);
    EXPECT_EQ(space->find_object(grandchild->get_id()), grandchild);
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{root});
    int count = 0;
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        EXPECT_EQ(it->first, it->second->get_id());
        ++count;
    }
    EXPECT_EQ(count, 3);

    // A child added later joins the map; one removed leaves it.
    auto* late = new test_part();
    grandchild->add_child_object(late);
    EXPECT_EQ(space->find_object(late->get_id()), late);
    const std::string late_id = late->get_id(); // late goes with its parent
    child->delete_child(grandchild);
    EXPECT_EQ(space->find_object(late_id), nullptr);
    EXPECT_EQ(space->get_objects().size(), 2u);
}

// The wall obstacles of the design are found wherever they stand (at the top
// level, in another object), in the order of their ids, and leave the list
// when they are deleted or taken out of the space.
TEST_F(ObjectSpace, TheWallObstaclesAreFoundWhereverTheyStandUntilTheyGo)
{
    const auto ids = [this] {
        std::vector<std::string> out;
        for (const zel::wall_obstacle* w : space->get_wall_obstacles()) {
            out.push_back(w->get_id());
        }
        return out;
    };
    auto* door = new zel::wall_obstacle(nullptr);
    door->set_id("b_door");
    auto* holder = new test_part();
    auto* window = new zel::wall_obstacle(nullptr);
    window->set_id("a_window");
    holder->add_child_object(window);
    space->add_object(new test_part());
    space->add_object(door);
    space->add_object(holder);
    EXPECT_EQ(ids(), (std::vector<std::string>{window->get_id(), door->get_id()}));
    EXPECT_LT(window->get_id(), door->get_id());
    holder->delete_child(window);
    EXPECT_EQ(ids(), std::vector<std::string>{door->get_id()});
    ASSERT_EQ(space->remove_object(door), door);
    EXPECT_TRUE(ids().empty());
    space->add_object(door);
    EXPECT_EQ(ids(), std::vector<std::string>{door->get_id()});
}

// Wall obstacles leaving in any order (each one in turn the first, a middle
// one or the last to have entered): the others are still found, in the
// order of their ids, until each has gone; the last one goes with the design.
TEST_F(ObjectSpace, TheWallObstaclesLeavingInAnyOrderLeaveTheOthersFound)
{
    const std::vector<std::string> bases = {"c_door", "a_window", "d_opening", "b_door"};
    std::vector<std::size_t> order = {0, 1, 2, 3};
    do {
        auto design = std::make_unique<zel::object_space>(nullptr);
        design->add_object(new test_part());
        std::vector<std::string> entering;
        std::map<std::string, zel::wall_obstacle*> left;
        for (const std::string& base : bases) {
            auto* o = new zel::wall_obstacle(nullptr);
            o->set_id(base);
            design->add_object(o);
            entering.push_back(o->get_id());
            left.emplace(o->get_id(), o);
        }
        std::string what = "leaving";
        for (std::size_t k = 0; k + 1 < order.size(); ++k) {
            const std::string& id = entering[order[k]];
            what += " " + id;
            zel::wall_obstacle* o = left.at(id);
            left.erase(id);
            if (k % 2 == 0) {
                delete o; // with its object part only left at the end
            } else {
                ASSERT_EQ(design->remove_object(o), o) << what;
                delete o;
            }
            std::vector<std::string> found;
            for (const zel::wall_obstacle* w : design->get_wall_obstacles()) {
                found.push_back(w->get_id());
            }
            std::vector<std::string> expected;
            for (const auto& [name, w] : left) {
                expected.push_back(name);
            }
            EXPECT_EQ(found, expected) << what;
        }
        design.reset();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ObjectSpace, IdsStayUniqueWhenObjectsAreAddedOrRenamed)
{
    auto* a = new test_part();
    auto* b = new test_part();
    a->set_exact_id_for_test("same");
    b->set_exact_id_for_test("same");
    space->add_object(a);
    space->add_object(b);
    EXPECT_EQ(a->get_id(), "same");
    EXPECT_NE(b->get_id(), "same");
    EXPECT_EQ(space->find_object(b->get_id()), b);

    a->set_id("renamed");
    EXPECT_EQ(space->find_object(a->get_id()), a);
    EXPECT_EQ(space->find_object("same"), nullptr);
    // Renaming onto a taken id gives a fresh one.
    b->set_exact_id_for_test(a->get_id());
    EXPECT_NE(b->get_id(), a->get_id());
    EXPECT_EQ(space->find_object(b->get_id()), b);
    EXPECT_EQ(space->get_objects().size(), 2u);

    // The published primitives follow the id, so picking still finds the object.
    auto* door = new zel::wall_object(nullptr);
    door->set_size({8500, 22500, 1000});
    space->add_object(new test_part());
    std::vector<primitives::basic_object*> prims = door->get_primitives(2);
    ASSERT_EQ(prims.size(), 1u);
    door->set_id("door");
    EXPECT_EQ(prims[0]->get_owner_id(), door->get_id());
    delete door;
}

// An object entering with no id, or with the id of a wall or of another
// object, gets a fresh one; one that enters again keeps its own; the fresh ids
// sort before or after those taken alike.
TEST_F(ObjectSpace, AnObjectEnteringWithoutAFreeIdGetsAFreshOne)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    ASSERT_NE(wall("W1"), nullptr);
    const struct
    {
        std::string what;
        std::string id;
        bool kept;
    } cases[] = {
        {"no id", "", false},
        {"a wall's id", "W1", false},
        {"a wall's id between the others'", "W3", false},
        {"the last wall's id", "W4", false},
        {"a free id just before the walls'", "W0", true},
        {"a free id just after the walls'", "W5", true},
        {"a free id before every other", "a", true},
        {"a free id after every other", "zz", true},
        {"an object's id", "a", false},
        {"an object's id, the last", "zz", false},
    };
    for (const auto& c : cases) {
        auto* o = new test_part();
        o->set_exact_id_for_test(c.id);
        space->add_object(o);
        EXPECT_EQ(o->get_id() == c.id, c.kept) << c.what << ": " << o->get_id();
        EXPECT_FALSE(o->get_id().empty()) << c.what;
        EXPECT_EQ(space->find_object(o->get_id()), o) << c.what;
        EXPECT_EQ(space->get_wall("W1"), wall("W1")) << c.what;
        // Taken out and added again: its own id stays.
        const std::string own = o->get_id();
        space->remove_object(o);
        space->add_object(o);
        EXPECT_EQ(o->get_id(), own) << c.what;
        EXPECT_EQ(space->find_object(own), o) << c.what;
    }
    EXPECT_EQ(space->get_objects().size(), std::size(cases));
}

// A wall entering with the id of an object, of the first or the last of the
// objects' ids or one between, gets a fresh one; the object keeps its own.
TEST_F(ObjectSpace, AWallEnteringWithAnObjectsIdGetsAFreshOne)
{
    for (const char* id : {"b", "d", "f"}) {
        auto* o = new test_part();
        o->set_exact_id_for_test(id);
        space->add_object(o);
    }
    for (const char* id : {"b", "d", "f"}) {
        auto* w = new zel::wall(0, 0, 4000, 0, 25000, nullptr);
        w->set_id(id);
        space->add_object(w);
        EXPECT_NE(w->get_id(), id);
        EXPECT_EQ(space->get_wall(w->get_id()), w) << id;
        EXPECT_EQ(space->get_wall(id), nullptr) << id;
        ASSERT_NE(space->find_object(id), nullptr) << id;
        EXPECT_EQ(space->find_object(id)->get_id(), id);
    }
    // Free ids before, between and after the objects' are kept.
    for (const char* id : {"a", "c", "g"}) {
        auto* w = new zel::wall(0, 0, 4000, 0, 25000, nullptr);
        w->set_id(id);
        space->add_object(w);
        EXPECT_EQ(w->get_id(), id);
        EXPECT_EQ(space->get_wall(id), w);
    }
    // A wall entering with another wall's id gets a fresh one; one taken out
    // and added again keeps its own.
    for (const char* id : {"a", "c", "g"}) {
        zel::wall* holder = space->get_wall(id);
        auto* w = new zel::wall(0, 0, 4000, 0, 25000, nullptr);
        w->set_id(id);
        space->add_object(w);
        EXPECT_NE(w->get_id(), id);
        EXPECT_EQ(space->get_wall(w->get_id()), w) << id;
        EXPECT_EQ(space->get_wall(id), holder) << id;
        space->remove_object(holder);
        EXPECT_EQ(space->get_wall(id), nullptr) << id;
        space->add_object(holder);
        EXPECT_EQ(holder->get_id(), id);
        EXPECT_EQ(space->get_wall(id), holder) << id;
    }
    EXPECT_EQ(space->get_walls().size(), 9u);
    EXPECT_EQ(space->get_objects().size(), 3u);
}

// The walls are found by id (each wall's neighbours, a wall taken) as the
// walls' map holds them, through every change of the map: a wall renamed, one
// entering onto a taken id, one taken out and added again, one deleted, the
// room cleared and made again; the floor follows the renamed wall's loop.
TEST_F(ObjectSpace, TheWallsAreFoundByIdAsTheWallsMapHoldsThemThroughEveryChange)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    std::vector<std::string> gone;
    const auto check = [&](const std::string& what) {
        for (const auto& [id, w] : space->get_walls()) {
            EXPECT_EQ(space->get_wall(id), w) << what << ": " << id;
            EXPECT_EQ(w->get_id(), id) << what;
        }
        for (const std::string& id : gone) {
            EXPECT_EQ(space->get_wall(id), nullptr) << what << ": " << id;
        }
    };
    check("the template");
    // Renamed, with its neighbours following: the loop runs through the new id.
    zel::wall* second = wall("W2");
    ASSERT_NE(second, nullptr);
    second->set_id("Q");
    ASSERT_EQ(second->get_id(), "Q");
    wall("W1")->set_next_wall_id("Q");
    wall("W3")->set_prev_wall_id("Q");
    gone = {"W2"};
    check("renamed");
    EXPECT_EQ(space->get_wall("Q"), second);
    EXPECT_EQ(wall("W1")->next(), second);
    EXPECT_EQ(wall("W3")->previous(), second);
    space->recalc_floor();
    EXPECT_TRUE(space->is_closed());
    EXPECT_EQ(space->get_floor_polygon().size(), 4u);
    // A wall onto the taken id gets a fresh one; the holder stays found.
    auto* other = new zel::wall(0, 0, 4000, 0, 25000, nullptr);
    other->set_id("Q");
    space->add_object(other);
    ASSERT_NE(other->get_id(), "Q");
    EXPECT_EQ(space->get_wall("Q"), second);
    EXPECT_EQ(space->get_wall(other->get_id()), other);
    check("a taken id");
    // Taken out, then added again under its own id.
    zel::wall* third = wall("W3");
    space->remove_object(third);
    gone = {"W2", "W3"};
    check("taken out");
    EXPECT_EQ(wall("W4")->previous(), nullptr);
    space->add_object(third);
    gone = {"W2"};
    check("added again");
    EXPECT_EQ(wall("W4")->previous(), third);
    // Deleted: its id is no more found.
    const std::string other_id = other->get_id();
    delete other;
    gone = {"W2", other_id};
    check("deleted");
    EXPECT_EQ(space->get_walls().size(), 4u);
    // The room cleared: none is found; made again, each is.
    space->zel::room_object::clear();
    EXPECT_TRUE(space->get_walls().empty());
    gone = {"W1", "Q", "W3", "W4", other_id};
    check("cleared");
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    gone = {"Q", other_id};
    check("made again");
    EXPECT_EQ(space->get_walls().size(), 4u);
    EXPECT_TRUE(space->is_closed());
}

// Objects enter and leave the map mostly in the order of their ids (a design
// read, then deleted), which the map follows without searching; out of that
// order, onto a taken id, renamed or deleted between, the map holds every
// object under its id and nothing else.
TEST_F(ObjectSpace, TheObjectMapStaysWholeWhereObjectsEnterAndLeaveInOrOutOfTheOrderOfTheirIds)
{
    enum step_kind
    {
        enter,
        leave,
        rename,
        destroy,
    };
    const struct
    {
        step_kind kind;
        std::string id;
        std::string to; // rename: the new id; enter: the id it must get ("" for a fresh one)
    } steps[] = {
        {enter, "k1", "k1"},         {enter, "k2", "k2"},   {enter, "k3", "k3"},
        {enter, "k5", "k5"},         {enter, "k4", "k4"},   // before the last one
        {enter, "k5", ""},           // the id of the one after the last one: taken
        {enter, "k6", "k6"},         {enter, "a", "a"},     {enter, "k7", "k7"},
        {leave, "k1", ""},           {leave, "k2", ""},     // in order
        {rename, "k3", "z3"},        // the one that would go next is renamed
        {leave, "k4", ""},           {leave, "z3", ""},     {destroy, "k6", ""},
        {leave, "a", ""},            {enter, "k2", "k2"},   // out of order, then back
        {destroy, "k5", ""},         {leave, "k7", ""},     {leave, "k2", ""},
        // Ids longer than a short text (kept apart from the object), renamed
        // longer, shorter and onto taken ids.
        {enter, "a_much_longer_identifier_1", "a_much_longer_identifier_1"},
        {enter, "a_much_longer_identifier_1", ""},
        {enter, "k8", "k8"},
        {rename, "k8", "k8_now_a_much_longer_identifier"},
        {rename, "a_much_longer_identifier_1", "b"},
        {rename, "b", "an_identifier_longer_still_than_the_others"},
        {enter, "an_identifier_longer_still_than_the_others", ""},
        {enter, "k9", "k9"},
        {destroy, "k8_now_a_much_longer_identifier", ""},
        {leave, "an_identifier_longer_still_than_the_others", ""},
        // Kinds taking turns, each in the order of its own ids (an obstacle,
        // a cabinet and its part), onto ids just taken by the latest of a
        // kind or one before it, across a longer number (b_10 lies before b_8).
        {enter, "b_8", "b_8"},       {enter, "s_8", "s_8"}, {enter, "s_9", "s_9"},
        {enter, "b_9", "b_9"},       {enter, "s_9", ""},    {enter, "b_8", ""},
        {enter, "s_8", ""},          {enter, "b_10", "b_10"}, {enter, "s_10", "s_10"},
        {enter, "b_11", "b_11"},     {enter, "b_10", ""},   {enter, "s_11", "s_11"},
        {enter, "c_1", "c_1"},       {enter, "b_12", "b_12"}, {enter, "s_12", "s_12"},
        {enter, "b_11", ""},         {enter, "s_11", ""},   {leave, "b_12", ""},
        {enter, "b_12", "b_12"},     {enter, "b_13", "b_13"}, {destroy, "s_12", ""},
        {enter, "s_12", "s_12"},     {enter, "s_12", ""},   {enter, "b_13", ""},
    };
    std::map<std::string, test_part*> live;
    std::vector<std::unique_ptr<zel::object>> outside;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& s = steps[i];
        const std::string what = "step " + std::to_string(i) + " (" + s.id + ")";
        switch (s.kind) {
        case enter: {
            auto* o = new test_part();
            o->set_exact_id_for_test(s.id);
            space->add_object(o);
            if (s.to.empty()) {
                EXPECT_NE(o->get_id(), s.id) << what;
            } else {
                EXPECT_EQ(o->get_id(), s.to) << what;
            }
            EXPECT_TRUE(live.emplace(o->get_id(), o).second) << what;
            break;
        }
        case leave: {
            test_part* o = live.at(s.id);
            EXPECT_EQ(space->remove_object(o), o) << what;
            live.erase(s.id);
            outside.emplace_back(o);
            break;
        }
        case rename: {
            test_part* o = live.at(s.id);
            o->set_exact_id_for_test(s.to);
            EXPECT_EQ(o->get_id(), s.to) << what;
            live.erase(s.id);
            live.emplace(s.to, o);
            break;
        }
        case destroy:
            delete live.at(s.id);
            live.erase(s.id);
            break;
        }
        const std::map<std::string, zel::object*> held(space->get_objects().begin(), space->get_objects().end());
        const std::map<std::string, zel::object*> expected(live.begin(), live.end());
        EXPECT_EQ(held, expected) << what;
        // Walked in the order of the ids, each entry under its object's id.
        std::vector<std::string> walked;
        for (const auto& [id, o] : space->get_objects()) {
            walked.push_back(id);
            EXPECT_EQ(id, o->get_id()) << what;
        }
        EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end())) << what;
        EXPECT_EQ(std::adjacent_find(walked.begin(), walked.end()), walked.end()) << what;
        for (const auto& [id, o] : live) {
            EXPECT_EQ(space->find_object(id), o) << what << ": " << id;
        }
        for (const auto& o : outside) {
            EXPECT_NE(space->find_object(o->get_id()), o.get()) << what << ": " << o->get_id();
        }
    }
    // Some that entered in order, deleted with the space in the order they entered.
    for (const char* id : {"m1", "m2", "m3", "m4"}) {
        auto* o = new test_part();
        o->set_exact_id_for_test(id);
        space->add_object(o);
    }
    EXPECT_EQ(space->get_objects().size(), live.size() + 4);
    space.reset();
}

TEST_F(ObjectSpace, ObjectsLeavingClearHoverMeasuredAndSelection)
{
    auto* a = new test_part();
    auto* ref = new test_part();
    space->add_object(a);
    space->add_object(ref);
    space->hover_object = a;
    space->select(a);
    EXPECT_TRUE(a->is_marked());
    space->set_measured_objects(a, ref, {1, 2, 3}, {4, 5, 6});
    zel::sized_object* measured = nullptr;
    zel::object* reference = nullptr;
    space->get_measured_objects(measured, reference);
    EXPECT_EQ(measured, a);
    EXPECT_EQ(reference, ref);

    delete a;
    EXPECT_EQ(space->hover_object, nullptr);
    EXPECT_EQ(space->get_selected(), nullptr);
    space->get_measured_objects(measured, reference);
    EXPECT_EQ(measured, nullptr);
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{ref});
}

TEST_F(ObjectSpace, HelperObjectsAreListedButNotOwned)
{
    zel::placebox ghost(nullptr);
    zel::arrow mark(nullptr);
    EXPECT_FALSE(ghost.allow_save_to_xml());
    EXPECT_FALSE(ghost.is_physical_object());
    EXPECT_FALSE(mark.allow_save_to_xml());
    EXPECT_FALSE(mark.is_physical_object());
    space->add_object(&ghost);
    space->add_object(&mark);
    EXPECT_EQ(space->find_object(ghost.get_id()), &ghost);
    space->clear();
    space->clear_furniture();
    space->delete_marked_objects();
    EXPECT_EQ(ghost.get_object_space(), space.get());
    EXPECT_EQ(space->remove_object(&mark), &mark);
    EXPECT_EQ(space->find_object(mark.get_id()), nullptr);
    // The space goes first: the ghost leaves it and stays its owner's.
    space.reset();
    EXPECT_EQ(ghost.get_object_space(), nullptr);
}

TEST_F(ObjectSpace, ObjectsMoveBetweenSpacesAndParents)
{
    zel::object_space other(nullptr);
    auto* o = new test_part();
    other.add_object(o);
    space->add_object(o);
    EXPECT_EQ(other.find_object(o->get_id()), nullptr);
    EXPECT_EQ(space->find_object(o->get_id()), o);

    auto* parent = new test_part();
    space->add_object(parent);
    parent->add_child_object(o); // leaves the top level
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{parent});
    space->add_object(o); // and back
    EXPECT_TRUE(parent->get_child_objects().empty());
    EXPECT_EQ(space->get_toplevel_objects().size(), 2u);
    std::unique_ptr<zel::object> taken(space->remove_object(o));
    EXPECT_EQ(taken->get_object_space(), nullptr);
    EXPECT_EQ(space->remove_object(o), nullptr);
    EXPECT_FALSE(space->add_object(nullptr));
}

TEST_F(ObjectSpace, MarkedObjectsAreDeletedThroughTheirParents)
{
    auto* a = new test_part();
    auto* b = new test_part();
    auto* child = new test_part();
    auto* grandchild = new test_part();
    a->add_child_object(child);
    child->add_child_object(grandchild);
    space->add_object(a);
    space->add_object(b);
    child->mark_for_delete(true);
    grandchild->mark_for_delete(true); // goes with its parent
    b->mark_for_delete(true);
    const std::string child_id = child->get_id();
    space->delete_marked_objects();
    EXPECT_EQ(space->find_object(child_id), nullptr);
    EXPECT_TRUE(a->get_child_objects().empty());
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{a});
}

TEST_F(ObjectSpace, EnvironmentPassVisitsWallsFirstThenDeletesMarked)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    auto* a = new env_part();
    auto* b = new env_part();
    a->set_id("a");
    b->set_id("b");
    a->victim = b;
    space->add_object(a);
    space->add_object(b);
    const std::string a_id = a->get_id(), b_id = b->get_id(); // b is deleted by the pass
    hook_log().clear();
    space->calc_env_dependencies();
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"env " + a_id, "env " + b_id}));
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{a});
}

// A part whose pass deletes itself or another part through the parent's
// delete_child at once, or moves itself, as parts that lost their place or
// refit themselves do.
class deleting_part : public test_part
{
public:
    object* do_clone() const override { return new deleting_part(*this); }
    void calc_env_dependencies() override
    {
        hook_log().push_back("env " + get_id());
        if (moves) {
            set_position(get_position() + vector3<int>(100, 0, 0));
        }
        if (doomed) {
            object* d = doomed;
            doomed = nullptr;
            const bool itself = d == this;
            d->get_parent()->delete_child(d);
            if (itself) {
                return; // gone: nothing of it may be read
            }
        }
        if (!spawns.empty()) {
            auto* made = new deleting_part();
            made->set_id(spawns);
            spawns.clear();
            get_parent()->add_child_object(made);
        }
    }
    zel::object* doomed = nullptr;
    bool moves = false;
    // The id of a part the pass adds beside this one, once.
    std::string spawns;
};

// The pass takes every part as it stands when its turn comes: parts deleted
// by an earlier part of the pass (with what they hold) are passed over, a
// part that deletes itself ends the pass for itself only, and positions are
// read afresh.
TEST_F(ObjectSpace, EnvironmentPassSurvivesPartsDeletingAndMovingThemselves)
{
    auto* root = new test_part();
    root->set_id("root");
    auto* a = new deleting_part();
    auto* b = new deleting_part();
    auto* c = new deleting_part();
    auto* b_child = new deleting_part();
    a->set_id("a");
    b->set_id("b");
    c->set_id("c");
    b_child->set_id("b_child");
    root->add_child_object(a);
    root->add_child_object(b);
    root->add_child_object(c);
    b->add_child_object(b_child);
    space->add_object(root);
    a->moves = true;
    a->doomed = b; // b and its child go before their turn
    c->doomed = c; // c deletes itself
    const std::string a_id = a->get_id(), c_id = c->get_id();
    hook_log().clear();
    space->calc_env_dependencies();
    const auto& log = hook_log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "env " + a_id), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "env " + c_id), 1);
    for (const std::string& line : log) {
        EXPECT_TRUE(line.rfind("env b", 0) != 0) << line;
    }
    EXPECT_EQ(root->get_child_objects().size(), 1u);
    EXPECT_EQ(a->get_position().x, 100);
    EXPECT_EQ(space->find_object(c_id), nullptr);
}

// A part whose pass adds a part beside it (as a drawer adds the shelf it
// stands on): the pass walks the parts it started with, so the new part,
// although it comes later in the design's order, is checked in the next pass.
TEST_F(ObjectSpace, EnvironmentPassWalksOnlyThePartsItStartedWith)
{
    auto* root = new test_part();
    root->set_id("root");
    auto* a = new deleting_part();
    a->set_id("a");
    root->add_child_object(a);
    space->add_object(root);
    a->spawns = "z_added";
    hook_log().clear();
    space->calc_env_dependencies();
    ASSERT_EQ(root->get_child_objects().size(), 2u);
    const std::string added_id = root->get_child_objects().back()->get_id();
    ASSERT_NE(space->find_object(added_id), nullptr);
    const auto count = [](const std::string& line) {
        return std::count(hook_log().begin(), hook_log().end(), line);
    };
    EXPECT_EQ(count("env " + a->get_id()), 1);
    EXPECT_EQ(count("env " + added_id), 0) << "added during the pass";
    hook_log().clear();
    space->calc_env_dependencies();
    EXPECT_EQ(count("env " + added_id), 1);
    EXPECT_EQ(root->get_child_objects().size(), 2u) << "the next pass adds nothing";
}

// A door and a window placed in a wall as the placing tool does: their default
// sizes, the wall's thickness as depth (also in the file), and a body in every
// view plus, in the plan, a footprint above the wall's top (which hides the body there).
TEST_F(ObjectSpace, DoorsAndWindowsInAWallShowInEveryViewWithTheWallsDepth)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    const struct
    {
        int type;
        vector3<int> size; // at construction
        int sill;
        int thickness; // of the walls
    } cases[] = {
        // As deep as the wall: placing changes no size, entering the wall still moves the footprint up.
        {zel::WALL_OBJECT_DOOR, {8500, 22500, 1000}, 0, 1000},
        {zel::WALL_OBJECT_WINDOW, {10000, 12000, 1000}, 10000, 1500},
    };
    for (const auto& c : cases) {
        space->set_wall_thickness(c.thickness);
        auto* opening = new zel::wall_object(nullptr, c.type);
        EXPECT_EQ(opening->get_size(), c.size) << c.type;
        // Shown as the placing tool's ghost first, outside any wall.
        ASSERT_EQ(opening->get_primitives(22).size(), 2u);
        EXPECT_EQ(zel::default_wall_object_size(c.type), c.size) << c.type;
        zel::wall* w = wall("W1");
        ASSERT_TRUE(w->add_object(opening));
        opening->place({5000, c.sill, 0}, c.size);
        EXPECT_EQ(opening->get_depth(), c.thickness) << "the depth is the wall's, type " << c.type;
        EXPECT_EQ(opening->get_position().z, -c.thickness) << c.type;
        xml::tag saved("object");
        opening->write_to_xml(saved);
        ASSERT_NE(saved.get_subtag("mb_size"), nullptr);
        EXPECT_EQ(saved.get_subtag("mb_size")->get_as_vector3i(), vector3<int>(c.size.x, c.size.y, c.thickness))
            << c.type;
        for (unsigned mask : {22u, 38u, 10u, 2u}) {
            const std::vector<primitives::basic_object*> shown = opening->get_primitives(mask);
            ASSERT_EQ(shown.size(), mask == 22u ? 2u : 1u) << "type " << c.type << ", view " << mask;
            EXPECT_EQ(shown[0]->get_name(), "wall_object_body");
            if (mask == 22u) {
                EXPECT_EQ(shown[1]->get_name(), "wall_object_plan");
                EXPECT_GT(shown[1]->get_position().y + opening->get_position().y, w->get_height())
                    << "the footprint lies over the wall's top, type " << c.type;
            }
        }
        // A higher room: the footprint stays over the wall's top.
        w->set_height(30000);
        const std::vector<primitives::basic_object*> plan = opening->get_primitives(22);
        ASSERT_EQ(plan.size(), 2u);
        EXPECT_GT(plan[1]->get_position().y + opening->get_position().y, 30000) << c.type;
        w->set_height(25000);
        w->delete_child(opening);
    }
}

TEST_F(ObjectSpace, ClearOperationsKeepWhatTheyShould)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    auto* box = new zel::box_obstacle(nullptr);
    auto* furniture = new test_part();
    auto* door = new zel::wall_object(nullptr);
    wall("W1")->add_object(door);
    space->add_object(box);
    space->add_object(furniture);
    space->add_guide(1, 500);
    zel::remark r;
    r.set_text("note");
    space->add_remark(r);

    space->clear_furniture();
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{box});
    EXPECT_EQ(space->find_object(door->get_id()), door);
    EXPECT_EQ(space->number_of_remarks(), 0);
    EXPECT_EQ(space->get_guides(1).size(), 1u);

    space->clear();
    EXPECT_TRUE(space->get_toplevel_objects().empty());
    EXPECT_EQ(space->get_walls().size(), 4u);
    EXPECT_TRUE(space->get_guides(1).empty());
}

// Counts its deletions; deletes its partner (another top-level object of the
// space) along with itself.
class taking_part : public test_part
{
public:
    ~taking_part() override
    {
        ++deleted;
        delete partner;
    }
    object* do_clone() const override { return new taking_part(*this); }
    taking_part* partner = nullptr;
    static inline int deleted = 0;
};

TEST_F(ObjectSpace, ClearingDeletesEachObjectOnceWhenOneTakesAnotherAlong)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    std::vector<taking_part*> parts;
    for (int i = 0; i < 6; ++i) {
        parts.push_back(new taking_part());
        space->add_object(parts.back());
    }
    auto* helper = new zel::placebox(nullptr);
    space->add_object(helper);
    parts[1]->partner = parts[4]; // deleted before its turn
    taking_part::deleted = 0;
    space->clear();
    EXPECT_EQ(taking_part::deleted, 6);
    EXPECT_TRUE(space->get_toplevel_objects() == std::vector<zel::object*>{helper});
    EXPECT_EQ(space->get_walls().size(), 4u);
    // The lists stay usable: objects come and go as before.
    auto* again = new test_part();
    EXPECT_TRUE(space->add_object(again));
    EXPECT_TRUE(space->add_object(again));
    EXPECT_EQ(space->get_toplevel_objects().size(), 2u);
    EXPECT_EQ(space->remove_object(helper), helper);
    delete helper;
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{again});
}

// A copy of an object of the design (with a child) is an object of its own:
// added, it is listed and mapped beside the original; taken out or deleted,
// it leaves the original where it was.
TEST_F(ObjectSpace, ACopyOfAnObjectOfTheDesignJoinsAndLeavesItOnItsOwn)
{
    auto* original = new test_part();
    original->add_child_object(new test_part());
    space->add_object(original);
    const std::string original_id = original->get_id();
    const std::string child_id = original->get_child_objects().front()->get_id();
    for (const bool deleted : {false, true}) {
        zel::object* copy = original->clone();
        EXPECT_EQ(copy->get_object_space(), nullptr);
        EXPECT_EQ(space->remove_object(copy), nullptr) << "a copy is not listed before it is added";
        EXPECT_TRUE(space->add_object(copy));
        EXPECT_EQ(space->get_toplevel_objects(), (std::vector<zel::object*>{original, copy}));
        EXPECT_EQ(space->get_objects().size(), 4u);
        EXPECT_EQ(space->find_object(copy->get_id()), copy);
        if (deleted) {
            delete copy;
        } else {
            EXPECT_EQ(space->remove_object(copy), copy);
            delete copy;
        }
        EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{original}) << deleted;
        EXPECT_EQ(space->get_objects().size(), 2u) << deleted;
        EXPECT_EQ(space->find_object(original_id), original) << deleted;
        EXPECT_EQ(space->find_object(child_id), original->get_child_objects().front()) << deleted;
    }
}

// Moves its partner (a top-level object of the space) into another space as it goes.
class moving_part : public test_part
{
public:
    ~moving_part() override
    {
        if (partner && elsewhere) {
            elsewhere->add_object(partner);
        }
    }
    object* do_clone() const override { return new moving_part(*this); }
    zel::object* partner = nullptr;
    zel::object_space* elsewhere = nullptr;
};

// An object that an earlier one's deletion moved into another design is not
// deleted when its turn comes: it lives on there.
TEST_F(ObjectSpace, ClearingSparesAnObjectThatAnotherOnesDeletionMovedAway)
{
    zel::object_space other(nullptr);
    auto* first = new moving_part();
    auto* moved = new test_part();
    auto* last = new test_part();
    first->partner = moved;
    first->elsewhere = &other;
    for (zel::object* o : std::vector<zel::object*>{first, moved, last}) {
        space->add_object(o);
    }
    const std::string moved_id = moved->get_id();
    space->clear();
    EXPECT_TRUE(space->get_toplevel_objects().empty());
    EXPECT_TRUE(space->get_objects().empty());
    EXPECT_EQ(other.get_toplevel_objects(), std::vector<zel::object*>{moved});
    EXPECT_EQ(moved->get_object_space(), &other);
    EXPECT_EQ(other.find_object(moved_id), moved);
    // Back in the first design, it is listed and owned there once more.
    space->add_object(moved);
    EXPECT_EQ(space->get_toplevel_objects(), std::vector<zel::object*>{moved});
    EXPECT_TRUE(other.get_toplevel_objects().empty());
    space->clear();
    EXPECT_TRUE(space->get_objects().empty());
}

// The design deleted whole (the space destroyed): each object is deleted
// once, also one that another's deletion took along before its turn; one
// that another's deletion moved into another design lives on there, found
// by its id with its child; a helper object leaves it and stays its owner's.
TEST_F(ObjectSpace, DestroyingTheDesignDeletesEachObjectOnceAndSparesWhatMovedAway)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    zel::object_space other(nullptr);
    other.add_object(new test_part());
    std::vector<taking_part*> parts;
    for (int i = 0; i < 6; ++i) {
        parts.push_back(new taking_part());
        space->add_object(parts.back());
    }
    parts[1]->partner = parts[4]; // deleted before its turn
    auto* mover = new moving_part();
    auto* moved = new test_part();
    moved->add_child_object(new test_part());
    mover->partner = moved;
    mover->elsewhere = &other;
    space->add_object(mover);
    space->add_object(moved);
    zel::placebox ghost(nullptr);
    ghost.add_child_object(new test_part());
    space->add_object(&ghost);
    const std::string moved_id = moved->get_id();
    const zel::object* moved_child = moved->get_child_objects().front();
    const std::string moved_child_id = moved_child->get_id();
    ASSERT_EQ(space->get_objects().size(), 11u);
    taking_part::deleted = 0;
    space.reset();
    EXPECT_EQ(taking_part::deleted, 6);
    EXPECT_EQ(moved->get_object_space(), &other);
    EXPECT_EQ(other.find_object(moved_id), moved);
    EXPECT_EQ(other.find_object(moved_child_id), moved_child);
    EXPECT_EQ(other.get_toplevel_objects().size(), 2u);
    EXPECT_EQ(other.get_objects().size(), 3u);
    EXPECT_EQ(ghost.get_object_space(), nullptr);
    EXPECT_EQ(ghost.get_child_objects().front()->get_object_space(), nullptr);
}

// Asks its design for walls and objects by id as it is deleted.
class asking_part : public test_part
{
public:
    ~asking_part() override
    {
        if (zel::object_space* s = get_object_space()) {
            for (const std::string& id : ask) {
                ++asked;
                if (s->get_wall(id) || s->find_object(id)) {
                    found.push_back(get_id() + " found " + id);
                }
            }
        }
    }
    object* do_clone() const override { return new asking_part(*this); }
    std::vector<std::string> ask;
    static inline int asked = 0;
    static inline std::vector<std::string> found;
};

// While the whole design goes, its maps of walls and objects are gone: an
// object deleted before the walls, or after them, finds none of them, nor
// any other object, whether it went already or not.
TEST_F(ObjectSpace, WhileTheDesignIsDestroyedASearchByIdFindsNoWallAndNoObject)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    std::vector<zel::wall*> walls;
    std::vector<std::string> ids;
    for (const auto& [id, w] : space->get_walls()) {
        walls.push_back(w);
        ids.push_back(id);
    }
    ASSERT_EQ(walls.size(), 4u);
    // Deleted in the order they joined: two walls, first, the other two walls, last.
    auto* first = new asking_part();
    space->add_object(first);
    for (zel::wall* w : {walls[2], walls[3]}) {
        space->remove_object(w);
        space->add_object(w);
    }
    auto* last = new asking_part();
    space->add_object(last);
    ids.push_back(first->get_id());
    ids.push_back(last->get_id());
    ASSERT_EQ(space->get_walls().size(), 4u);
    for (const std::string& id : ids) {
        ASSERT_TRUE(space->get_wall(id) || space->find_object(id)) << id;
    }
    first->ask = ids;
    last->ask = ids;
    asking_part::asked = 0;
    asking_part::found.clear();
    space.reset();
    EXPECT_EQ(asking_part::asked, 12);
    EXPECT_EQ(asking_part::found, std::vector<std::string>());
}

TEST_F(ObjectSpace, EventsCallTheirBoundCallbackOnce)
{
    // Nothing bound: nothing happens.
    space->trigger_OnChanged();
    space->request_undo();
    space->request_revert();

    std::vector<std::string> calls;
    auto* o = new test_part();
    space->add_object(o);
    space->on_view_refresh = [&](zel::object* x) {
        calls.push_back(std::string("refresh ") + (x ? "object" : "none"));
    };
    space->on_snapshot = [&](zel::object* x) {
        calls.push_back(std::string("snapshot ") + (x ? "object" : "none"));
    };
    space->on_revert = [&](zel::object* x) {
        calls.push_back(std::string("revert ") + (x ? "object" : "none"));
    };
    space->trigger_OnChanged(o);
    space->request_undo();
    space->request_revert(o);
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh object", "snapshot none", "revert object"}));
}

TEST_F(ObjectSpace, PrimitivesOfTheWholeDesignAndOfTheRoom)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    auto* box = new zel::box_obstacle(nullptr);
    box->set_size({1000, 1000, 1000});
    space->add_object(box);
    auto* door = new zel::wall_object(nullptr);
    door->set_size({8500, 22500, 1000});
    wall("W1")->add_object(door);
    // The room's own primitives: the floor and the pieces at the four outer corners.
    ASSERT_EQ(space->zel::room_object::get_primitives(22).size(), 5u);
    EXPECT_EQ(space->zel::room_object::get_primitives(22)[0], space->get_floor_primitive());
    // Everything: four walls, the door (its body and its plan footprint), the floor, four corner pieces, the box.
    EXPECT_EQ(space->get_primitives(22).size(), 12u);
}


// An object of one design added to another moves there: the first no longer
// lists, maps or owns it, the second does (it takes it out and deletes it
// with its own), whether it is owned or a helper and wherever it stands.
TEST_F(ObjectSpace, AnObjectAddedToAnotherDesignMovesThereWhole)
{
    zel::object_space other(nullptr);
    auto* before = new test_part();
    auto* moving = new test_part();
    auto* after = new test_part();
    for (zel::object* o : std::vector<zel::object*>{before, moving, after}) {
        space->add_object(o);
    }
    const std::string id = moving->get_id();
    ASSERT_TRUE(other.add_object(moving));
    EXPECT_EQ(space->get_toplevel_objects(), (std::vector<zel::object*>{before, after}));
    EXPECT_EQ(space->find_object(id), nullptr);
    EXPECT_EQ(space->get_objects().size(), 2u);
    EXPECT_EQ(other.get_toplevel_objects(), std::vector<zel::object*>{moving});
    EXPECT_EQ(other.find_object(moving->get_id()), moving);
    EXPECT_EQ(space->remove_object(moving), nullptr) << "no longer the first design's";
    // Back and forth: each time the design it went to holds it whole.
    ASSERT_TRUE(space->add_object(moving));
    EXPECT_TRUE(other.get_toplevel_objects().empty());
    EXPECT_TRUE(other.get_objects().empty());
    EXPECT_EQ(space->get_toplevel_objects(), (std::vector<zel::object*>{before, after, moving}));
    ASSERT_TRUE(other.add_object(moving));
    EXPECT_EQ(other.remove_object(moving), moving) << "the design it moved to takes it out";
    EXPECT_TRUE(other.get_objects().empty());
    ASSERT_TRUE(other.add_object(moving));
    other.clear();
    EXPECT_TRUE(other.get_objects().empty());
    EXPECT_EQ(space->get_toplevel_objects(), (std::vector<zel::object*>{before, after}));
    EXPECT_EQ(space->get_objects().size(), 2u);
}

} // namespace modelbase_object_space_test
