// The values every line policy answers alike, checked against a row of a
// policy test's table: the row's id, name, board thickness, standard widths,
// heights and depths, least and greatest size and colour keys (members of
// those names; each test's table adds the values of its own lines).
#pragma once

#include "catalogue/policies/interior_info.h"

#include <gtest/gtest.h>

namespace policy_test_support {

template <class Row> void expect_line_values(const interior_info& l, const Row& r)
{
    EXPECT_EQ(l.get_id(), r.id);
    EXPECT_EQ(l.get_display_name(), r.name);
    EXPECT_EQ(l.get_default_thickness(nullptr, nullptr), r.thickness);
    EXPECT_EQ(l.get_standard_widths(), r.widths);
    EXPECT_EQ(l.get_standard_heights(), r.heights);
    EXPECT_EQ(l.get_standard_depths(), r.depths);
    EXPECT_EQ(l.get_min_width(nullptr), r.min_size.x);
    EXPECT_EQ(l.get_min_height(nullptr), r.min_size.y);
    EXPECT_EQ(l.get_min_depth(nullptr), r.min_size.z);
    EXPECT_EQ(l.get_max_width(nullptr), r.max_size.x);
    EXPECT_EQ(l.get_max_height(nullptr), r.max_size.y);
    EXPECT_EQ(l.get_max_depth(nullptr), r.max_size.z);
    EXPECT_EQ(l.get_default_color_key(), r.default_key);
    EXPECT_EQ(l.get_allowed_colors_key(), r.allowed_key);
}

} // namespace policy_test_support
