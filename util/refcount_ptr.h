// Shared-ownership pointer with a plain (non-atomic) counter, used for every
// object that several owners share, across the program and the plug-in.
#pragma once

#include <utility>

// GCC 12 reports a false use-after-free when two holders of one counter are
// destroyed in one inlined scope: it cannot see that the count was above 1.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#define ZEL_REFCOUNT_POP_DIAGNOSTIC
#endif

namespace util {

// One heap counter shared by all copies; starts at 1. The counter is made
// when a second holder first shares it: a holder alone (an empty colour
// pointer of every object, a pointer that never leaves its owner) counts 1
// without a heap block. Counting stays as it was: copies of one holder,
// empty or not, share one counter.
class refcount
{
public:
    refcount() = default;
    refcount(const refcount& other) : m_count(other.shared()) { ++*m_count; }
    refcount& operator=(const refcount& other)
    {
        int* const counter = other.shared();
        if (m_count != counter) {
            ++*counter;
            release();
            m_count = counter;
        }
        return *this;
    }
    ~refcount() { release(); }

    void swap(refcount& other) noexcept { std::swap(m_count, other.m_count); }
    int count() const { return m_count ? *m_count : 1; }

private:
    // The counter, made now when this holder was alone.
    int* shared() const
    {
        if (!m_count) {
            m_count = new int(1);
        }
        return m_count;
    }
    void release()
    {
        if (m_count && --*m_count == 0) {
            delete m_count;
        }
    }

    mutable int* m_count = nullptr;
};

} // namespace util

template <class T>
class refcount_ptr
{
public:
    refcount_ptr(T* object = nullptr) : m_object(object) {}
    refcount_ptr(const refcount_ptr& other) : m_count(other.m_count), m_object(other.m_object) {}
    ~refcount_ptr() { release_object(); }

    refcount_ptr& operator=(const refcount_ptr& other)
    {
        // Through a copy: `other` may live inside the object this pointer lets
        // go of (p = p->next), and a pointer that shares the counter may hold
        // another object pointer (after share_count).
        refcount_ptr taken(other);
        m_count.swap(taken.m_count);
        std::swap(m_object, taken.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    int use_count() const { return m_count.count(); }

    // Drops this pointer's counter and shares the other's (the object pointer stays).
    template <class U>
    void share_count(const refcount_ptr<U>& other)
    {
        m_count = other.counter();
    }

    // Narrows the held object; on failure the result is empty with a counter of its own.
    template <class U>
    static refcount_ptr dynamic_cast_from(const refcount_ptr<U>& source)
    {
        refcount_ptr result;
        if (T* narrowed = dynamic_cast<T*>(source.get())) {
            result.m_count = source.counter();
            result.m_object = narrowed;
        }
        return result;
    }

    const util::refcount& counter() const { return m_count; }

    friend bool operator<(const refcount_ptr& a, const refcount_ptr& b) { return a.m_object < b.m_object; }
    friend bool operator==(const refcount_ptr& a, const refcount_ptr& b) { return a.m_object == b.m_object; }

private:
    // The held object dies with its last holder; the counter itself is released by util::refcount.
    void release_object()
    {
        if (m_count.count() == 1 && m_object) {
            T* doomed = m_object;
            m_object = nullptr;
            delete doomed;
        }
    }

    util::refcount m_count;
    T* m_object;
};

#ifdef ZEL_REFCOUNT_POP_DIAGNOSTIC
#pragma GCC diagnostic pop
#undef ZEL_REFCOUNT_POP_DIAGNOSTIC
#endif
