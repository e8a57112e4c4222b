// The descendant collector: every part of a class below an object in
// pre-order, the object itself never among them.
#include "../doubles/doubles.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/model/find_descendants.h"

#include <gtest/gtest.h>

namespace catalogue_model_find_descendants_test {

using catalogue_doubles::segment_double;
using zel::doors::segment;

TEST(find_descendants, a_part_inside_a_part_of_its_class_comes_after_it)
{
    // The root is a segment too, so its absence from the results proves that the search starts
    // below it.
    segment_double door_segment;
    auto* outer = new segment_double;
    // A holder of another class between two segments: the search must pass through it to reach the
    // inner one without listing it.
    auto* holder = new model_stubs::object_stub<zel::doors::segmented_filling>(nullptr);
    auto* inner = new segment_double;
    auto* sibling = new segment_double;
    door_segment.add_child_object(outer);
    outer->add_child_object(holder);
    holder->add_child_object(inner);
    door_segment.add_child_object(sibling);
    const std::vector<segment*> found = zel::find_descendants<segment>(&door_segment);
    EXPECT_EQ(found, (std::vector<segment*>{outer, inner, sibling}))
        << "pre-order, the object itself left out";
    // The cast makes the start object const, and the segments found come back as pointers to
    // const.
    const std::vector<const segment*> from_const =
        zel::find_descendants_const<segment>(static_cast<const zel::object*>(&door_segment));
    EXPECT_EQ(from_const, (std::vector<const segment*>{outer, inner, sibling}));
    // Asked for fillings, the same tree yields just the holder, although it lies below a segment
    // that does not match.
    EXPECT_EQ(zel::find_descendants<zel::doors::filling>(&door_segment),
              (std::vector<zel::doors::filling*>{holder}));
}

TEST(find_descendants, a_double_filling_gives_the_front_segments_before_the_back_ones)
{
    zel::doors::double_filling pair(nullptr);
    std::vector<segment*> expected;
    // false is the front side, so the expected list is built as front 0, front 1, back 0, back 1.
    for (bool back : {false, true}) {
        auto* f = new zel::doors::segmented_filling(nullptr);
        for (int i = 0; i < 2; ++i) {
            auto* s = new segment_double;
            // The two segments of a filling stand at y 0 and 10000, in the order in which they are
            // added.
            s->set_position(vector3<int>(0, 10000 * i, 0));
            f->add_segment(s);
            expected.push_back(s);
        }
        pair.set_filling(back, f);
    }
    EXPECT_EQ(zel::find_descendants<segment>(&pair), expected);
}

TEST(find_descendants, nothing_below_a_leaf_or_a_null_object)
{
    segment_double leaf;
    EXPECT_TRUE(zel::find_descendants<segment>(&leaf).empty());
    // A null start is accepted and gives an empty list; the class has to be named, as it cannot be
    // deduced from the argument.
    EXPECT_TRUE(zel::find_descendants<segment>(nullptr).empty());
    EXPECT_TRUE(zel::find_descendants_const<segment>(nullptr).empty());
}

} // namespace catalogue_model_find_descendants_test
