// Work started on a worker thread and needed later on the thread that started
// it. Under load a new thread may wait for a core long after it was started,
// while the thread that needs its work goes on and reaches the point where
// it needs it first: then that thread does the work itself, and the worker,
// when it comes, does nothing. Otherwise get() waits for the worker's result.
// Either way the work runs once, on one thread, and what it throws is thrown
// from get(). Where no thread can be started, get() does the work.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace zel {

template <class T>
class ahead_task
{
public:
    // No work: get() answers a value-initialised T.
    ahead_task() = default;

    // worker_begins, if given, is what the worker does before it takes the
    // work (a test holds it there).
    explicit ahead_task(std::function<T()> work, std::function<void()> worker_begins = {})
        : m_shared(std::make_shared<shared>())
    {
        m_shared->work = std::move(work);
        m_result = m_shared->result.get_future();
        try {
            m_worker = std::thread([s = m_shared, begins = std::move(worker_begins)] {
                if (begins) {
                    begins();
                }
                if (!s->taken.exchange(true)) {
                    s->by_worker = true;
                    try {
                        if constexpr (std::is_void_v<T>) {
                            s->work();
                            s->result.set_value();
                        } else {
                            s->result.set_value(s->work());
                        }
                    } catch (...) {
                        s->result.set_exception(std::current_exception());
                    }
                }
            });
        } catch (const std::system_error&) {
            // No thread: get() does the work.
        }
    }

    ahead_task(ahead_task&&) noexcept = default;
    ahead_task& operator=(ahead_task&& other) noexcept
    {
        join();
        m_shared = std::move(other.m_shared);
        m_result = std::move(other.m_result);
        m_worker = std::move(other.m_worker);
        return *this;
    }
    ahead_task(const ahead_task&) = delete;
    ahead_task& operator=(const ahead_task&) = delete;

    // Waits for the worker thread, which has done the work or found it taken.
    ~ahead_task() { join(); }

    // Whether there is work that get() has not answered yet.
    bool valid() const { return m_shared && !m_answered; }

    // The work's result, done here when the worker has not begun it; once.
    T get()
    {
        if (!m_shared) {
            return T();
        }
        m_answered = true;
        if (!m_shared->taken.exchange(true)) {
            return m_shared->work();
        }
        return m_result.get();
    }

    // Whether the worker did the work (after get()).
    bool done_by_worker() const { return m_shared && m_shared->by_worker; }

    // The worker thread, for its owner to join later: after get() it has
    // nothing left to do but may not have ended (or begun) yet.
    std::thread take_worker() { return std::move(m_worker); }

private:
    struct shared
    {
        std::function<T()> work;
        std::atomic<bool> taken{false};
        std::atomic<bool> by_worker{false};
        std::promise<T> result;
    };

    void join()
    {
        if (m_worker.joinable()) {
            m_worker.join();
        }
    }

    std::shared_ptr<shared> m_shared;
    std::future<T> m_result;
    std::thread m_worker;
    bool m_answered = false;
};

} // namespace zel

namespace zel {

// Worker threads an owner joins when it goes (also when its construction
// fails after they were handed over).
class joined_threads
{
public:
    joined_threads() = default;
    joined_threads(const joined_threads&) = delete;
    joined_threads& operator=(const joined_threads&) = delete;
    ~joined_threads()
    {
        for (std::thread& t : m_threads) {
            if (t.joinable()) {
                t.join();
            }
        }
    }
    void add(std::thread t)
    {
        if (t.joinable()) {
            m_threads.push_back(std::move(t));
        }
    }

private:
    std::vector<std::thread> m_threads;
};

} // namespace zel

namespace zel {

// Work done on a worker thread of its own while its owner goes on, and waited
// for: the work is meant to run beside the owner's thread, never on it. An
// empty work, or a thread that cannot be started, does nothing: wait() then
// answers a value-initialised T (the work is left to whoever needs it later).
template <class T> class worker_result
{
public:
    explicit worker_result(std::function<T()> work)
    {
        if (!work) {
            return;
        }
        try {
            m_worker = std::thread([this, work = std::move(work)] { m_value = work(); });
        } catch (const std::system_error&) {
            // No thread: nothing is done ahead.
        }
    }
    worker_result(const worker_result&) = delete;
    worker_result& operator=(const worker_result&) = delete;
    ~worker_result() { wait(); }

    // Waits for the work to end; its result.
    const T& wait()
    {
        if (m_worker.joinable()) {
            m_worker.join();
        }
        return m_value;
    }

private:
    T m_value{};
    std::thread m_worker;
};

} // namespace zel
