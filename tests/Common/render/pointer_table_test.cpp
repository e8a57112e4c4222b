// The renderer's table of values by object address: insertions, look-ups and
// erasures answer what a node-based map answers, through growth and through
// erasures in the middle of probe runs.
#include "Common/render/pointer_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace Common_render_pointer_table_test {

struct record
{
    int value = -1;
    std::uint64_t stamp = 0;
};

// Random insertions, changes and erasures over a few hundred addresses (many
// colliding in the first, small table), then every address looked up, at
// each of several sizes; the table must agree with the map at every step.
TEST(PointerTable, AnswersWhatANodeMapAnswersThroughGrowthAndErasures)
{
    std::vector<int> objects(600);
    for (const std::size_t live : {std::size_t(5), std::size_t(60), std::size_t(600)}) {
        SCOPED_TRACE(live);
        glutil::pointer_table<int, record> table;
        std::unordered_map<const int*, record> reference;
        std::mt19937 random(static_cast<unsigned>(live));
        for (int step = 0; step < 20000; ++step) {
            const int* key = &objects[random() % live];
            switch (random() % 3) {
            case 0: {
                record& r = table[key];
                record& expected = reference[key];
                ASSERT_EQ(r.value, expected.value) << step;
                r.value = expected.value = step;
                r.stamp = expected.stamp = static_cast<std::uint64_t>(step) * 3;
                break;
            }
            case 1:
                ASSERT_EQ(table.erase(key), reference.erase(key) == 1) << step;
                break;
            default: {
                const record* found = table.find(key);
                const auto it = reference.find(key);
                ASSERT_EQ(found != nullptr, it != reference.end()) << step;
                if (found) {
                    ASSERT_EQ(found->value, it->second.value) << step;
                    ASSERT_EQ(found->stamp, it->second.stamp) << step;
                }
                break;
            }
            }
            ASSERT_EQ(table.size(), reference.size()) << step;
        }
        for (const int& object : objects) {
            const record* found = table.find(&object);
            const auto it = reference.find(&object);
            ASSERT_EQ(found != nullptr, it != reference.end());
            if (found) {
                EXPECT_EQ(found->value, it->second.value);
            }
        }
    }
}

// A key made anew after its erasure or after a clear starts from a fresh value.
TEST(PointerTable, AKeyMadeAgainStartsFresh)
{
    int a = 0;
    int b = 0;
    glutil::pointer_table<int, record> table;
    EXPECT_EQ(table.find(&a), nullptr);
    EXPECT_FALSE(table.erase(&a));
    table[&a].value = 7;
    table[&b].value = 8;
    EXPECT_TRUE(table.erase(&a));
    EXPECT_EQ(table[&a].value, -1);
    EXPECT_EQ(table.find(&b)->value, 8);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(&b), nullptr);
    EXPECT_EQ(table[&b].value, -1);
    EXPECT_EQ(table.size(), 1u);
}

} // namespace Common_render_pointer_table_test
