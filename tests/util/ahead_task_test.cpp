// Work started on a worker and asked for later: done once, by the worker when
// it began first, else by the thread that asks; its failure thrown from the
// ask either way.
#include "util/ahead_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace tests_util_ahead_task_test {

// A gate the work waits at, so that a test decides whether the worker has
// begun when the work is asked for.
struct gate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool reached = false;
    // Announces the arrival, then sleeps until the gate is open. Waiting releases the mutex, so
    // the other side can look at reached and set open. The flags are never set back: whoever
    // arrives after let_through() goes straight on, and no notification can be missed.
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        reached = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void wait_until_reached()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return reached; });
    }
    void let_through()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST(AheadTask, WorkTheWorkerBeganIsWaitedForAndDoneOnce)
{
    gate g;
    std::atomic<int> runs{0};
    std::thread::id ran_on;
    zel::ahead_task<int> task([&] {
        ++runs;
        ran_on = std::this_thread::get_id();
        g.pass();
        return 6 * 7;
    });
    // Without this wait get() could come before the worker and do the work on this thread.
    g.wait_until_reached();
    // The gate has to be opened from a second thread, because this one may already be blocked in
    // get() by then.
    std::thread opener([&] { g.let_through(); });
    EXPECT_EQ(task.get(), 42);
    opener.join();
    EXPECT_TRUE(task.done_by_worker());
    EXPECT_NE(ran_on, std::this_thread::get_id());
    // get() takes the result out, so the task holds nothing afterwards.
    EXPECT_FALSE(task.valid());
    EXPECT_EQ(runs, 1);
}

TEST(AheadTask, WorkTheWorkerHasNotBegunIsDoneByTheThreadThatAsks)
{
    gate held;
    std::atomic<int> runs{0};
    std::thread::id ran_on;
    zel::ahead_task<std::string> task(
        [&] {
            ++runs;
            ran_on = std::this_thread::get_id();
            return std::string("read");
        },
        [&] { held.pass(); });
    // The task's second function runs on the worker before it takes up the work. With the worker
    // held there, get() finds the work not begun and does it here.
    held.wait_until_reached();
    EXPECT_EQ(task.get(), "read");
    EXPECT_FALSE(task.done_by_worker());
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    // The gate is opened before the join; a worker still held at it would never end. Joining
    // before runs is checked makes sure that the late worker has had its chance to run the work
    // again.
    held.let_through();
    std::thread worker = task.take_worker();
    ASSERT_TRUE(worker.joinable());
    worker.join();
    EXPECT_EQ(runs, 1) << "the worker that comes later does nothing";
}

TEST(AheadTask, AFailureIsThrownFromTheAskOnEitherThread)
{
    // The first round lets the worker fail on its own; the second holds it at the gate so that the
    // failure arises in get() on this thread.
    for (const bool worker_first : {true, false}) {
        gate g;
        zel::ahead_task<void> task([] { throw std::runtime_error("the table cannot be read"); },
                                   [&] {
                                       if (!worker_first) {
                                           g.pass();
                                       }
                                   });
        if (worker_first) {
            // The worker has thrown once its result is there.
            while (!task.done_by_worker()) {
                std::this_thread::yield();
            }
        } else {
            g.wait_until_reached();
        }
        try {
            // If get() returns normally, the next line records the missing exception; the round
            // still goes on to open the gate.
            task.get();
            ADD_FAILURE() << "no failure thrown, worker first: " << worker_first;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "the table cannot be read");
        }
        // The flag tells which thread did the work, even when that work ended in an exception.
        EXPECT_EQ(task.done_by_worker(), worker_first);
        // Needed in the second round, where the worker still stands at the gate. In the first
        // nobody waits, and opening it changes nothing.
        g.let_through();
    }
}

TEST(AheadTask, NoWorkAnswersAValueInitialisedResult)
{
    zel::ahead_task<int> none;
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.get(), 0);
}

TEST(AheadTask, HandedOverWorkersAreJoinedWhenTheirOwnerGoes)
{
    // Declared outside the block, so it outlives the threads that the owner joins at the block's
    // end.
    std::atomic<bool> ended{false};
    {
        zel::joined_threads owner;
        zel::ahead_task<int> task([&] {
            std::this_thread::yield();
            return 1;
        });
        EXPECT_EQ(task.get(), 1);
        owner.add(task.take_worker());
        // A plain thread can be handed over as well. Only the join at the block's end guarantees
        // that its flag is set when it is checked.
        owner.add(std::thread([&] { ended = true; }));
    }
    EXPECT_TRUE(ended);
}

// Work meant to run beside its owner's thread: done there, never by the thread
// that waits, and waited for when its owner goes.
TEST(WorkerResult, TheWorkRunsOnAThreadOfItsOwnAndItsResultIsWaitedFor)
{
    // The gate shows that the work starts by itself: it is reached before anybody calls wait().
    gate held;
    const std::thread::id owner = std::this_thread::get_id();
    std::atomic<bool> elsewhere{false};
    zel::worker_result<std::string> work([&] {
        // The comparison is made inside the work, where get_id() names the thread that runs it.
        elsewhere = std::this_thread::get_id() != owner;
        held.pass();
        return std::string("read");
    });
    held.wait_until_reached();
    held.let_through();
    EXPECT_EQ(work.wait(), "read");
    EXPECT_TRUE(elsewhere);
    // Unlike the task's get(), wait() leaves the result in place.
    EXPECT_EQ(work.wait(), "read") << "a second wait answers the same";
}

TEST(WorkerResult, NoWorkAnswersAValueInitialisedResultAndAnOwnerGoingWaits)
{
    // An empty std::function counts as no work: wait() answers 0 instead of calling it.
    zel::worker_result<int> none{std::function<int()>()};
    EXPECT_EQ(none.wait(), 0);

    std::atomic<bool> ended{false};
    {
        // wait() is not called here, so the destructor alone must hold the block open until the
        // work has ended.
        zel::worker_result<bool> work([&] {
            std::this_thread::yield();
            ended = true;
            return true;
        });
    }
    EXPECT_TRUE(ended) << "the owner going waited for its work";
}

} // namespace tests_util_ahead_task_test
