// node_pool_allocator: an allocator for node containers (std::map, std::set)
// that makes their nodes side by side in blocks of its own, in the order the
// nodes are made, instead of one heap block a node among everything else the
// program allocates at the same time. A node freed goes to the pool's list
// of free nodes and is made again from there; the blocks go when the last
// copy of the allocator that made them goes (the container's own, as it is
// destroyed). A walk of the container, a search and its deletion touch
// memory of the container's alone, and the heap sees a few large blocks
// instead of a small one a node freed out of the order it was allocated in.
//
// A container copied gets a pool of its own; swapped or moved, it takes its
// pool along. Requests of more than one element (none from a node
// container), or of an element larger than the pool's nodes, go to the heap.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// Under AddressSanitizer the nodes not in use are poisoned, as the heap's
// freed blocks are: a node used after its container freed it is reported.
#if defined(__SANITIZE_ADDRESS__)
#define ZEL_NODE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_NODE_POOL_ASAN 1
#endif
#endif
#ifdef ZEL_NODE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace util {

namespace detail {

// The nodes of one size in blocks of node_pool::block_nodes.
class node_pool
{
public:
    static constexpr std::size_t block_nodes = 256;

    node_pool(std::size_t size, std::size_t alignment)
        : m_alignment(alignment < alignof(free_node) ? alignof(free_node) : alignment),
          m_size(round_up(size < sizeof(free_node) ? sizeof(free_node) : size, m_alignment))
    {
    }
    node_pool(const node_pool&) = delete;
    node_pool& operator=(const node_pool&) = delete;
    ~node_pool()
    {
        for (void* block : m_blocks) {
            unpoison(block, m_size * block_nodes);
            if (over_aligned()) {
                ::operator delete(block, std::align_val_t(m_alignment));
            } else {
                ::operator delete(block);
            }
        }
    }

    std::size_t node_size() const { return m_size; }
    std::size_t alignment() const { return m_alignment; }

    void* take()
    {
        if (m_free) {
            free_node* n = m_free;
            unpoison(n, m_size);
            m_free = n->next;
            return n;
        }
        if (m_next == m_end) {
            // The list's place first, so that a block made is never lost.
            m_blocks.push_back(nullptr);
            const std::size_t bytes = m_size * block_nodes;
            try {
                m_blocks.back() = over_aligned() ? ::operator new(bytes, std::align_val_t(m_alignment))
                                                 : ::operator new(bytes);
            } catch (...) {
                m_blocks.pop_back();
                throw;
            }
            char* block = static_cast<char*>(m_blocks.back());
            m_next = block;
            m_end = block + m_size * block_nodes;
            poison(block, m_size * block_nodes);
        }
        void* p = m_next;
        m_next += m_size;
        unpoison(p, m_size);
        return p;
    }

    void give_back(void* p)
    {
        auto* n = static_cast<free_node*>(p);
        n->next = m_free;
        m_free = n;
        poison(p, m_size);
    }

    std::size_t blocks() const { return m_blocks.size(); }

private:
    struct free_node
    {
        free_node* next;
    };
    static std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }
    bool over_aligned() const { return m_alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }
#ifdef ZEL_NODE_POOL_ASAN
    static void poison(const void* p, std::size_t n)
    {
        ASAN_POISON_MEMORY_REGION(p, n);
    }
    static void unpoison(const void* p, std::size_t n)
    {
        ASAN_UNPOISON_MEMORY_REGION(p, n);
    }
#else
    static void poison(const void*, std::size_t) {}
    static void unpoison(const void*, std::size_t) {}
#endif

    std::size_t m_alignment;
    std::size_t m_size;
    std::vector<void*> m_blocks;
    char* m_next = nullptr;
    char* m_end = nullptr;
    free_node* m_free = nullptr;
};

} // namespace detail

template <typename T> class node_pool_allocator
{
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    node_pool_allocator() noexcept = default;
    // A rebound copy shares the pool (the container's node allocator is made
    // from the value allocator, the value allocator it answers from the node
    // allocator); an element larger than the pool's nodes comes from the heap.
    template <typename U>
    node_pool_allocator(const node_pool_allocator<U>& other) noexcept : m_pool(other.m_pool)
    {
    }

    T* allocate(std::size_t n)
    {
        if (!m_pool && n == 1) {
            m_pool = std::make_shared<detail::node_pool>(sizeof(T), alignof(T));
        }
        if (!pooled(n)) {
            return std::allocator<T>().allocate(n);
        }
        return static_cast<T*>(m_pool->take());
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (!pooled(n)) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        m_pool->give_back(p);
    }

    // A copied container makes its nodes in a pool of its own.
    node_pool_allocator select_on_container_copy_construction() const { return {}; }

    // How many blocks the pool holds.
    std::size_t pool_blocks() const { return m_pool ? m_pool->blocks() : 0; }

    friend bool operator==(const node_pool_allocator& a, const node_pool_allocator& b) noexcept
    {
        return a.m_pool == b.m_pool;
    }

private:
    template <typename U> friend class node_pool_allocator;
    bool pooled(std::size_t n) const
    {
        return n == 1 && m_pool && sizeof(T) <= m_pool->node_size() && alignof(T) <= m_pool->alignment();
    }
    std::shared_ptr<detail::node_pool> m_pool;
};

} // namespace util
