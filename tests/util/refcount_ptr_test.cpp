/*
 * Exercises a shared pointer through its use counts and through objects that count their own
 * destruction. The pointers share a counter, and the last holder to go deletes the object. The
 * cases concentrate on assignment, where the source may be the target itself, may already share
 * its counter, or may live inside the object about to be deleted. Empty pointers are counted as
 * well, so a null holder reports 1, not 0.
 */
#include "util/refcount_ptr.h"

#include <gtest/gtest.h>

namespace util_refcount_ptr_test {

// Counts its deletions in an int of the test, which outlives the object. The virtual destructor
// allows deletion through the base and makes the type polymorphic, as dynamic_cast needs.
struct tracked
{
    explicit tracked(int* deaths) : deaths(deaths) {}
    virtual ~tracked() { ++*deaths; }
    int* deaths;
};

struct derived : tracked
{
    using tracked::tracked;
};

TEST(RefcountPtr, EmptyPointerOwnsACounterAndDeletesNothing)
{
    refcount_ptr<tracked> p;
    EXPECT_EQ(p.use_count(), 1);
    EXPECT_FALSE(p);
    // Copying a null pointer still joins its counter, so both report 2 although there is no
    // object.
    refcount_ptr<tracked> q(p);
    EXPECT_EQ(p.use_count(), 2);
    EXPECT_EQ(q.use_count(), 2);
}

// A holder alone makes its counter only when a second holder shares it;
// the counts are those of one counter shared from the start.
TEST(RefcountPtr, AHolderAloneCountsOneAndSharesWhenCopiedOrAssigned)
{
    int deaths = 0;
    {
        refcount_ptr<tracked> a(new tracked(&deaths));
        EXPECT_EQ(a.use_count(), 1);
        {
            refcount_ptr<tracked> b;
            // b gives up its own empty state and joins the counter of a; c then makes three. At
            // the end of the block both leave, and a is back at 1 with the object alive.
            b = a;
            EXPECT_EQ(a.use_count(), 2);
            EXPECT_EQ(b.use_count(), 2);
            refcount_ptr<tracked> c(b);
            EXPECT_EQ(a.use_count(), 3);
        }
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(a.use_count(), 1);
    }
    EXPECT_EQ(deaths, 1);

    refcount_ptr<tracked> empty, other;
    other = empty;
    EXPECT_EQ(empty.use_count(), 2) << "empty holders share a counter once assigned";
    EXPECT_EQ(other.use_count(), 2);
}

TEST(RefcountPtr, LastHolderDeletesTheObjectOnce)
{
    int deaths = 0;
    {
        refcount_ptr<tracked> a(new tracked(&deaths));
        {
            refcount_ptr<tracked> b(a);
            EXPECT_EQ(a.use_count(), 2);
        }
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(a.use_count(), 1);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(RefcountPtr, AssigningOverTheLastReferenceDeletesTheOldObjectFirst)
{
    // Declared before the pointers so that the counters still exist when the pointers are
    // destroyed and the objects write to them.
    int old_deaths = 0, new_deaths = 0;
    refcount_ptr<tracked> a(new tracked(&old_deaths));
    refcount_ptr<tracked> b(new tracked(&new_deaths));
    a = b;
    EXPECT_EQ(old_deaths, 1);
    EXPECT_EQ(new_deaths, 0);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(b.use_count(), 2);
}

TEST(RefcountPtr, SelfAssignmentAndAssignmentFromASharerKeepTheObject)
{
    int deaths = 0;
    refcount_ptr<tracked> a(new tracked(&deaths));
    refcount_ptr<tracked>& alias = a;
    // The pointer is the only holder here, so releasing the old object before taking the new one
    // would delete the very object being assigned.
    a = alias;
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(a.use_count(), 1);
    ASSERT_TRUE(a);

    refcount_ptr<tracked> b(a);
    a = b;
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(a.use_count(), 2);
    EXPECT_EQ(a.get(), b.get());
}

// A list node whose link comes first, where a freed node's bytes are reused first.
struct node
{
    node(int value, int* deaths) : value(value), deaths(deaths) {}
    ~node() { ++*deaths; }
    // Destroyed together with its node, so deleting a node also gives up its hold on the next one.
    refcount_ptr<node> next;
    int value;
    int* deaths;
};

TEST(RefcountPtr, WalkingAListThroughItsOnlyHolderFreesEachNodeBehind)
{
    int deaths = 0;
    refcount_ptr<node> p(new node(1, &deaths));
    p->next = refcount_ptr<node>(new node(2, &deaths));
    p->next->next = refcount_ptr<node>(new node(3, &deaths));
    // At expected 2 the first node has died and deaths is 1. The second node survives only if its
    // reference is taken before the first is released, and its count is 1 again because the link
    // in the dead node is gone.
    for (int expected = 2; expected <= 3; ++expected) {
        p = p->next; // the assigned pointer lives in the node that dies
        ASSERT_TRUE(p);
        EXPECT_EQ(p->value, expected);
        EXPECT_EQ(p.use_count(), 1);
        EXPECT_EQ(deaths, expected - 1);
    }
    p = p->next;
    EXPECT_FALSE(p);
    EXPECT_EQ(deaths, 3);
}

TEST(RefcountPtr, AssignmentBetweenPointersSharingACounterTakesTheObject)
{
    int deaths = 0;
    refcount_ptr<tracked> owner(new tracked(&deaths));
    refcount_ptr<tracked> follower;
    // Joins the counter of owner without taking its pointer: the count is 2 while follower is
    // still null.
    follower.share_count(owner);
    EXPECT_EQ(owner.use_count(), 2);
    EXPECT_FALSE(follower);
    // An equal counter does not mean an equal object: skipping the assignment on that ground would
    // leave follower null. The count stays 2, as follower leaves and rejoins the same counter.
    follower = owner;
    EXPECT_EQ(follower.get(), owner.get());
    EXPECT_EQ(owner.use_count(), 2);
    follower = refcount_ptr<tracked>();
    EXPECT_EQ(owner.use_count(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST(RefcountPtr, DynamicCastFromSharesOnSuccessOnly)
{
    int deaths = 0;
    refcount_ptr<tracked> base(new derived(&deaths));
    auto narrowed = refcount_ptr<derived>::dynamic_cast_from(base);
    ASSERT_TRUE(narrowed);
    EXPECT_EQ(base.use_count(), 2);

    refcount_ptr<tracked> plain(new tracked(&deaths));
    auto failed = refcount_ptr<derived>::dynamic_cast_from(plain);
    EXPECT_FALSE(failed);
    // The failed cast yields a null pointer with a count of its own and leaves the count of plain
    // at 1.
    EXPECT_EQ(failed.use_count(), 1);
    EXPECT_EQ(plain.use_count(), 1);
}

TEST(RefcountPtr, OrderIsByAddress)
{
    int deaths = 0;
    // The raw pointers serve only for the comparison; a and b own the objects and delete them.
    tracked* raw1 = new tracked(&deaths);
    tracked* raw2 = new tracked(&deaths);
    refcount_ptr<tracked> a(raw1), b(raw2);
    EXPECT_EQ(a < b, raw1 < raw2);
    EXPECT_EQ(b < a, raw2 < raw1);
}

} // namespace util_refcount_ptr_test
