#include "util/node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace util_node_pool_test {

using pooled_map =
    std::map<int, std::string, std::less<int>, util::node_pool_allocator<std::pair<const int, std::string>>>;

const void* node_of(const pooled_map& map, int key)
{
    return &*map.find(key);
}

std::size_t blocks(const pooled_map& map)
{
    return map.get_allocator().pool_blocks();
}

// Entries put in one after another lie side by side, one node apart, a block
// of node_pool::block_nodes at a time.
TEST(NodePool, EntriesLieSideBySideInBlocksOfTheMapsOwn)
{
    pooled_map map;
    EXPECT_EQ(blocks(map), 0u);
    const int n = static_cast<int>(util::detail::node_pool::block_nodes);
    for (int i = 0; i < n; ++i) {
        map.emplace(i, std::to_string(i));
    }
    EXPECT_EQ(blocks(map), 1u);
    const auto first = reinterpret_cast<std::uintptr_t>(node_of(map, 0));
    const auto second = reinterpret_cast<std::uintptr_t>(node_of(map, 1));
    ASSERT_GT(second, first);
    const std::uintptr_t step = second - first;
    EXPECT_GE(step, sizeof(std::pair<const int, std::string>));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node_of(map, n - 1)), first + step * std::uintptr_t(n - 1));
    map.emplace(n, "next");
    EXPECT_EQ(blocks(map), 2u);
    EXPECT_EQ(map.at(n), "next");
    EXPECT_EQ(map.at(7), "7");
}

// A node freed is made again before the pool grows: a map whose entries come
// and go keeps its blocks.
TEST(NodePool, FreedNodesAreMadeAgain)
{
    pooled_map map;
    for (int i = 0; i < 10; ++i) {
        map.emplace(i, std::string(40, char('a' + i)));
    }
    const void* third = node_of(map, 3);
    map.erase(3);
    map.emplace(100, "in the freed place");
    EXPECT_EQ(node_of(map, 100), third);
    for (int round = 0; round < 1000; ++round) {
        map.erase(map.begin());
        map.emplace(1000 + round, std::string(40, 'x'));
    }
    EXPECT_EQ(blocks(map), 1u);
    EXPECT_EQ(map.size(), 10u);
    // The ten first entries went, then the first 990 of those added.
    EXPECT_EQ(map.begin()->first, 1990);
}

// A copy has a pool of its own and outlives the original; swapped and moved,
// a map takes its pool along and its entries stay where they were.
TEST(NodePool, CopiesOwnTheirPoolsAndSwapsAndMovesTakeThemAlong)
{
    auto copy = std::make_unique<pooled_map>();
    const void* moved_node = nullptr;
    pooled_map swapped;
    {
        pooled_map original;
        for (int i = 0; i < 300; ++i) {
            original.emplace(i, std::to_string(i * 2));
        }
        *copy = original;
        EXPECT_NE(node_of(*copy, 5), node_of(original, 5));
        pooled_map constructed(original);
        EXPECT_NE(node_of(constructed, 5), node_of(original, 5));
        EXPECT_EQ(constructed, original);

        const void* node = node_of(original, 42);
        swapped.emplace(-1, "swapped away");
        swapped.swap(original);
        EXPECT_EQ(node_of(swapped, 42), node);
        EXPECT_EQ(original.size(), 1u);
        EXPECT_EQ(original.at(-1), "swapped away");

        pooled_map moved(std::move(swapped));
        EXPECT_EQ(node_of(moved, 42), node);
        swapped = std::move(moved);
        moved_node = node_of(swapped, 42);
        EXPECT_EQ(moved_node, node);
        // The moved-from map makes a pool again when it is used again.
        moved.emplace(1, "again");
        EXPECT_EQ(moved.at(1), "again");
    }
    EXPECT_EQ(copy->size(), 300u);
    EXPECT_EQ(copy->at(299), "598");
    EXPECT_EQ(swapped.size(), 300u);
    EXPECT_EQ(node_of(swapped, 42), moved_node);
    EXPECT_EQ(swapped.at(42), "84");
    swapped.clear();
    swapped.emplace(7, "after clear");
    EXPECT_EQ(swapped.at(7), "after clear");
}

} // namespace util_node_pool_test
