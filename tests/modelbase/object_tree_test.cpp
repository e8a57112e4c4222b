// Object trees: ownership, adding through do_add_object, removing, deleting,
// object spaces of subtrees, and cloning with fresh ids.
#include "object_fixtures.h"

#include "modelbase/objects/collision.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <algorithm>
#include <memory>
#include <set>

namespace modelbase_object_tree_test {

using zeltest::hook_log;
using zeltest::test_part;
using zeltest::test_shelf;

class ObjectTree : public zeltest::object_model_test
{
};

TEST_F(ObjectTree, DestroyingAChildDetachesItFromItsParent)
{
    test_part parent;
    auto* a = new test_part();
    auto* b = new test_part();
    auto* c = new test_part();
    ASSERT_TRUE(parent.add_child_object(a));
    ASSERT_TRUE(parent.add_child_object(b));
    ASSERT_TRUE(parent.add_child_object(c));
    delete b;
    ASSERT_EQ(parent.get_child_objects().size(), 2u);
    EXPECT_EQ(parent.get_child_objects()[0], a);
    EXPECT_EQ(parent.get_child_objects()[1], c);
    EXPECT_EQ(parent.get_child_object(a->get_id()), a);
    EXPECT_EQ(parent.get_child_object("no such id"), nullptr);
}

TEST_F(ObjectTree, DestroyingAParentDestroysTheWholeSubtree)
{
    // Children report their destruction through a shared counter.
    struct counted : test_part
    {
        explicit counted(int* n) : count(n) {}
        ~counted() override { ++*count; }
        object* do_clone() const override { return new counted(count); }
        int* count;
    };
    int destroyed = 0;
    {
        auto* root = new counted(&destroyed);
        auto* mid = new counted(&destroyed);
        root->add_child_object(mid);
        mid->add_child_object(new counted(&destroyed));
        mid->add_child_object(new counted(&destroyed));
        delete root;
    }
    EXPECT_EQ(destroyed, 4);
}

// Parts collected below a root and deleted one after the other: a part
// nested in another listed one, a part listed twice, and a part that a
// deletion takes away with it are each freed once and never looked at again
// (a sanitizer build reports a second look); a deletion that is refused
// keeps the part; parts outside the root are passed over.
TEST_F(ObjectTree, DeletingCollectedPartsFreesEachOnceWhateverGoesWithIt)
{
    test_part root;
    auto* outer = new test_part();
    auto* inner = new test_part();
    auto* twin = new test_part();
    auto* taken_along = new test_part();
    auto* refused = new test_part();
    ASSERT_TRUE(root.add_child_object(outer));
    ASSERT_TRUE(outer->add_child_object(inner));
    ASSERT_TRUE(root.add_child_object(twin));
    ASSERT_TRUE(root.add_child_object(taken_along));
    ASSERT_TRUE(root.add_child_object(refused));
    test_part elsewhere;
    auto* stranger = new test_part();
    ASSERT_TRUE(elsewhere.add_child_object(stranger));

    std::vector<zel::object*> erased;
    const int handed = zel::delete_collected(
        root, std::vector<zel::object*>{outer, inner, twin, twin, taken_along, stranger, refused},
        [&](zel::object& parent, zel::object& o) {
            erased.push_back(&o);
            if (&o == refused) {
                return; // kept
            }
            parent.delete_child(&o);
            if (&o == twin) {
                // The twin's deletion takes another part with it.
                root.delete_child(taken_along);
            }
        });
    EXPECT_EQ(handed, 3);
    EXPECT_EQ(erased, (std::vector<zel::object*>{outer, twin, refused}));
    ASSERT_EQ(root.get_child_objects().size(), 1u);
    EXPECT_EQ(root.get_child_objects()[0], refused);
    EXPECT_EQ(elsewhere.get_child_objects().size(), 1u) << "a part outside the root is left alone";
}

// A part whose destructor asks the design what meets it (as a wall panel asks
// for what hangs on it), nested in a top-level object that is deleted: the
// object whose destruction is under way is only its object part by then, and
// the search passes it over; the ancestor knows it is being destroyed.
TEST_F(ObjectTree, ASearchFromADestructorPassesOverTheObjectsBeingDestroyed)
{
    struct asking_part : test_part
    {
        std::vector<zel::object*>* found = nullptr;
        bool* ancestor_going = nullptr;
        ~asking_part() override
        {
            *ancestor_going = goes_with_an_ancestor();
            if (zel::object_space* space = get_object_space()) {
                for (zel::sized_object* o : zel::find_conflicting_objects(zel::collision_box(*this), *space, false)) {
                    found->push_back(o);
                }
            }
        }
    };
    zel::object_space space(nullptr);
    auto* holder = new test_part();
    holder->set_size({1000, 1000, 1000});
    space.add_object(holder);
    auto* beside = new test_part();
    beside->set_size({1000, 1000, 1000});
    space.add_object(beside);
    std::vector<zel::object*> found;
    bool ancestor_going = false;
    auto* asking = new asking_part();
    asking->found = &found;
    asking->ancestor_going = &ancestor_going;
    asking->set_size({500, 500, 500});
    ASSERT_TRUE(holder->add_child_object(asking));
    delete holder; // as a deleted top-level object goes: its parts first, then it leaves the space
    EXPECT_TRUE(ancestor_going);
    EXPECT_EQ(std::count(found.begin(), found.end(), static_cast<zel::object*>(holder)), 0)
        << "an object being destroyed was searched";
    EXPECT_EQ(std::count(found.begin(), found.end(), static_cast<zel::object*>(beside)), 1);
}

// The same while the design's environment pass runs (its searches use an
// index of the objects built at the pass's first search): a check that
// deletes a part of its own after a search, the part holding one whose
// destructor searches again. The second search does not take the part being
// destroyed (only its object part is left) for a sized object; it finds the
// live object beside it.
TEST_F(ObjectTree, ASearchFromADestructorDuringTheEnvironmentPassPassesOverTheObjectsBeingDestroyed)
{
    struct asking_part : test_part
    {
        std::vector<zel::object*>* found = nullptr;
        ~asking_part() override
        {
            if (zel::object_space* space = get_object_space()) {
                for (zel::sized_object* o : space->find_conflicts(zel::collision_box(*this), false)) {
                    found->push_back(o);
                }
            }
        }
    };
    struct pruning_part : test_part
    {
        zel::object* doomed = nullptr;
        void calc_env_dependencies() override
        {
            if (!doomed) {
                return;
            }
            zel::object_space* space = get_object_space();
            space->find_conflicts(zel::collision_box(*this), false);
            zel::object* going = doomed;
            doomed = nullptr;
            delete_child(going);
        }
    };
    zel::object_space space(nullptr);
    auto* pruner = new pruning_part();
    pruner->set_size({1000, 1000, 1000});
    space.add_object(pruner);
    auto* beside = new test_part();
    beside->set_size({1000, 1000, 1000});
    space.add_object(beside);
    auto* holder = new test_part();
    holder->set_size({800, 800, 800});
    ASSERT_TRUE(pruner->add_child_object(holder));
    std::vector<zel::object*> found;
    auto* asking = new asking_part();
    asking->found = &found;
    asking->set_size({500, 500, 500});
    ASSERT_TRUE(holder->add_child_object(asking));
    pruner->doomed = holder;
    space.calc_env_dependencies();
    EXPECT_EQ(pruner->doomed, nullptr) << "the check ran";
    EXPECT_EQ(std::count(found.begin(), found.end(), static_cast<zel::object*>(holder)), 0)
        << "a part being destroyed was taken for a sized object";
    EXPECT_EQ(std::count(found.begin(), found.end(), static_cast<zel::object*>(beside)), 1);
}

TEST_F(ObjectTree, AddingMovesTheChildOutOfItsOldParentWithHooks)
{
    test_part first, second;
    auto* child = new test_part();
    first.add_child_object(child);
    hook_log().clear();
    ASSERT_TRUE(second.add_object(child));
    EXPECT_TRUE(first.get_child_objects().empty());
    ASSERT_EQ(second.get_child_objects().size(), 1u);
    EXPECT_EQ(child->get_parent(), &second);
    EXPECT_EQ(hook_log(),
              std::vector<std::string>{"on_set_parent " + first.get_id() + " -> " + second.get_id()});
}

TEST_F(ObjectTree, RefusesCyclesAndSelf)
{
    test_part root;
    auto* child = new test_part();
    auto* grandchild = new test_part();
    root.add_child_object(child);
    child->add_child_object(grandchild);
    EXPECT_FALSE(grandchild->add_child_object(&root));
    EXPECT_FALSE(grandchild->add_child_object(child));
    EXPECT_FALSE(child->add_child_object(child));
    EXPECT_FALSE(child->add_child_object(nullptr));
    EXPECT_EQ(child->get_parent(), &root);
    EXPECT_EQ(grandchild->get_parent(), child);
}

// do_add_object decides: handled with its own result, or the ordinary way.
class picky_parent : public test_part
{
public:
    bool do_add_object(object* child, bool& handled) override
    {
        if (child->get_flag("HANDLE_ELSEWHERE")) {
            handled = true;
            other.add_child_object(child);
            return true;
        }
        handled = false;
        return !child->get_flag("REFUSE");
    }
    test_part other;
};

TEST_F(ObjectTree, AddObjectGoesThroughDoAddObject)
{
    picky_parent parent;
    auto* plain = new test_part();
    auto* elsewhere = new test_part();
    elsewhere->set_flag("HANDLE_ELSEWHERE");
    std::unique_ptr<test_part> refused(new test_part());
    refused->set_flag("REFUSE");

    EXPECT_TRUE(parent.add_object(plain));
    EXPECT_TRUE(parent.add_object(elsewhere));
    EXPECT_FALSE(parent.add_object(refused.get()));
    EXPECT_EQ(parent.get_child_objects(), std::vector<zel::object*>{plain});
    EXPECT_EQ(elsewhere->get_parent(), &parent.other);
    EXPECT_EQ(refused->get_parent(), nullptr);
}

TEST_F(ObjectTree, RemoveKeepsTheChildAliveAndDeleteChildFreesIt)
{
    test_part parent;
    auto* kept = new test_part();
    auto* doomed = new test_part();
    parent.add_child_object(kept);
    parent.add_child_object(doomed);
    test_part stranger;
    EXPECT_FALSE(parent.remove_child_object(&stranger));
    EXPECT_FALSE(parent.delete_child(&stranger));
    ASSERT_TRUE(parent.remove_child_object(kept));
    std::unique_ptr<test_part> owner(kept);
    EXPECT_EQ(kept->get_parent(), nullptr);
    EXPECT_TRUE(parent.delete_child(doomed));
    EXPECT_TRUE(parent.get_child_objects().empty());
}

TEST_F(ObjectTree, ObjectSpaceFollowsTheSubtree)
{
    struct space_recorder : test_part
    {
        void on_set_object_space(zel::object_space* o, zel::object_space* n) override
        {
            changes.emplace_back(o, n);
        }
        std::vector<std::pair<zel::object_space*, zel::object_space*>> changes;
    };
    zel::object_space design(nullptr);
    zel::object_space* space = &design;
    space_recorder root;
    auto* child = new space_recorder();
    root.add_child_object(child);
    root.set_object_space(space);
    EXPECT_EQ(child->get_object_space(), space);
    ASSERT_EQ(child->changes.size(), 1u);
    EXPECT_EQ(child->changes[0].second, space);

    auto* late = new space_recorder();
    child->add_child_object(late);
    EXPECT_EQ(late->get_object_space(), space);

    child->remove_child_object(late);
    std::unique_ptr<space_recorder> owner(late);
    EXPECT_EQ(late->get_object_space(), nullptr);
}

TEST_F(ObjectTree, MarkForDeleteIsAFlagUntilTheSpaceDeletes)
{
    test_part part;
    EXPECT_FALSE(part.is_marked_for_delete());
    part.mark_for_delete(true);
    EXPECT_TRUE(part.is_marked_for_delete());
    part.mark_for_delete(false);
    EXPECT_FALSE(part.is_marked_for_delete());
}

TEST_F(ObjectTree, IdsAreUniqueAndNumbersGrowWithAge)
{
    test_part a, b;
    test_shelf c;
    EXPECT_LT(a.get_object_number(), b.get_object_number());
    EXPECT_LT(b.get_object_number(), c.get_object_number());
    EXPECT_EQ(a.get_id(), "test_part_" + std::to_string(a.get_object_number()));
    EXPECT_EQ(c.get_base_id(), "test_shelf");
    EXPECT_NE(a.get_id(), b.get_id());
}

void collect(zel::object& o, std::vector<zel::object*>& out)
{
    out.push_back(&o);
    for (zel::object* child : o.get_child_objects()) {
        collect(*child, out);
    }
}

TEST_F(ObjectTree, CloneIsDeepWithFreshIdsAndLeavesTheOriginal)
{
    test_part root;
    root.payload = 7;
    root.set_position({100, 200, 300});
    root.set_rotation(33.0);
    root.set_flag("FLAG_A");
    root.set_layer_index(3);
    auto* shelf = new test_shelf();
    shelf->payload = 9;
    shelf->set_size({400, 20, 300});
    root.add_child_object(shelf);
    shelf->add_child_object(new test_part());

    std::vector<zel::object*> before;
    collect(root, before);
    std::vector<std::string> ids_before;
    for (zel::object* o : before) {
        ids_before.push_back(o->get_id());
    }

    std::unique_ptr<zel::object> copy(root.clone());
    auto* copy_root = dynamic_cast<test_part*>(copy.get());
    ASSERT_NE(copy_root, nullptr);
    std::vector<zel::object*> after;
    collect(*copy, after);
    ASSERT_EQ(after.size(), 3u);
    auto* copy_shelf = dynamic_cast<test_shelf*>(after[1]);
    ASSERT_NE(copy_shelf, nullptr);
    EXPECT_EQ(copy_root->payload, 7);
    EXPECT_EQ(copy_root->get_position(), (vector3<int>{100, 200, 300}));
    EXPECT_EQ(copy_root->get_rotation(), 33.0);
    EXPECT_TRUE(copy_root->get_flag("FLAG_A"));
    EXPECT_EQ(copy_root->get_layer_index(), 3);
    EXPECT_EQ(copy_shelf->payload, 9);
    EXPECT_EQ(copy_shelf->get_size(), (vector3<int>{400, 20, 300}));
    EXPECT_EQ(copy_shelf->get_parent(), copy.get());
    EXPECT_EQ(copy->get_parent(), nullptr);

    std::set<std::string> all_ids(ids_before.begin(), ids_before.end());
    for (zel::object* o : after) {
        EXPECT_TRUE(all_ids.insert(o->get_id()).second) << o->get_id();
        EXPECT_GT(o->get_object_number(), before.back()->get_object_number());
    }
    // The original tree is untouched.
    std::vector<zel::object*> again;
    collect(root, again);
    ASSERT_EQ(again, before);
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i]->get_id(), ids_before[i]);
    }
}

// A class that forgets its own do_clone is caught, not sliced silently.
TEST(ObjectTreeDeathTest, CloneOfAClassWithoutItsOwnDoCloneStops)
{
    struct forgetful : test_part
    {
    };
    forgetful f;
    EXPECT_DEATH(delete f.clone(), "typeid");
}

} // namespace modelbase_object_tree_test
