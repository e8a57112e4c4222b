// A table of values by object address, kept in one array (open addressing
// with linear probing): a look-up costs a multiplication and, most often, one
// cache line, where a node-based map costs a division and a node's line more.
// For the per-mesh records the renderer looks up for every mesh of a walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace glutil {

template <class Key, class Value>
class pointer_table
{
public:
    // The value of the key, made (value-initialised) when the key has none.
    // Pointers to values stay valid until the next insertion or erasure.
    Value& operator[](const Key* key)
    {
        if ((m_count + 1) * 4 > m_slots.size() * 3) {
            grow();
        }
        std::size_t i = home(key);
        while (m_slots[i].key && m_slots[i].key != key) {
            i = (i + 1) & mask();
        }
        if (!m_slots[i].key) {
            m_slots[i].key = key;
            m_slots[i].value = Value();
            ++m_count;
        }
        return m_slots[i].value;
    }

    // The key's value, or null.
    Value* find(const Key* key)
    {
        if (m_count == 0) {
            return nullptr;
        }
        for (std::size_t i = home(key); m_slots[i].key; i = (i + 1) & mask()) {
            if (m_slots[i].key == key) {
                return &m_slots[i].value;
            }
        }
        return nullptr;
    }

    // Removes the key and its value; false when it had none. The entries
    // after it in its run move back, so that no look-up meets a gap.
    bool erase(const Key* key)
    {
        if (m_count == 0) {
            return false;
        }
        std::size_t i = home(key);
        while (m_slots[i].key != key) {
            if (!m_slots[i].key) {
                return false;
            }
            i = (i + 1) & mask();
        }
        std::size_t gap = i;
        for (std::size_t j = (gap + 1) & mask(); m_slots[j].key; j = (j + 1) & mask()) {
            // An entry may fill the gap when its home does not lie after the
            // gap and up to its own place (cyclically).
            const std::size_t h = home(m_slots[j].key);
            const bool home_between = gap <= j ? (gap < h && h <= j) : (gap < h || h <= j);
            if (!home_between) {
                m_slots[gap] = std::move(m_slots[j]);
                gap = j;
            }
        }
        m_slots[gap].key = nullptr;
        m_slots[gap].value = Value();
        --m_count;
        return true;
    }

    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    struct slot
    {
        const Key* key = nullptr;
        Value value{};
    };

    std::size_t mask() const { return m_slots.size() - 1; }
    std::size_t home(const Key* key) const
    {
        // Fibonacci hashing: the top bits of the address times 2^64 / phi.
        const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) *
                                0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> (64 - m_bits));
    }
    void grow()
    {
        std::vector<slot> former;
        former.swap(m_slots);
        m_bits = former.empty() ? 6 : m_bits + 1;
        m_slots.assign(std::size_t(1) << m_bits, slot());
        m_count = 0;
        for (slot& s : former) {
            if (s.key) {
                (*this)[s.key] = std::move(s.value);
            }
        }
    }

    std::vector<slot> m_slots;
    std::size_t m_count = 0;
    unsigned m_bits = 0;
};

} // namespace glutil
