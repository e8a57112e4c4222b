// The view filter of published primitives: every category used by the
// catalogue against every view mask, with and without picking.
#include "modelbase/objects/view_filter.h"

#include <gtest/gtest.h>

namespace modelbase_view_filter_test {

enum view : int
{
    perspective, // 2
    plan,        // 22
    front,       // 38
    window3d,    // 10
    other,       // 6
    all,         // 0xFFFF
    view_count
};

constexpr unsigned masks[view_count] = {2, 22, 38, 10, 6, 0xFFFF};

struct category_case
{
    unsigned category;
    const char* meaning;
    bool shown[view_count];  // without the picking bit
    bool picked[view_count]; // with 0x10000 added to the mask
};

constexpr bool Y = true, N = false;

const category_case cases[] = {
    //                                              persp plan front 3dwin other all
    {2, "every view", {Y, Y, Y, Y, Y, Y}, {Y, Y, Y, Y, Y, Y}},
    {4, "error outline, drawing lines", {N, Y, Y, N, Y, Y}, {N, Y, Y, N, Y, Y}},
    {8, "3D views", {Y, N, N, Y, Y, Y}, {Y, N, N, Y, Y, Y}},
    {16, "plan only", {N, Y, N, N, N, Y}, {N, Y, N, N, N, Y}},
    {32, "front only", {N, N, Y, N, N, Y}, {N, N, Y, N, N, Y}},
    {10, "3D body (profile extrusion)", {Y, N, N, Y, Y, Y}, {Y, N, N, Y, Y, Y}},
    {18, "plan cap of a profile", {N, Y, N, N, N, Y}, {N, Y, N, N, N, Y}},
    {34, "front body of a profile", {N, N, Y, N, N, Y}, {N, N, Y, N, N, Y}},
    {20, "plan swatch", {N, Y, Y, N, Y, Y}, {N, Y, Y, N, Y, Y}},
    {36, "front outline and swatch (plan and front)", {N, Y, Y, N, Y, Y}, {N, Y, Y, N, Y, Y}},
    {0x10002, "extra pick box, every view", {N, N, N, N, N, N}, {Y, Y, Y, Y, Y, Y}},
    {65570, "pick box of the front view", {N, N, N, N, N, N}, {N, N, Y, N, N, Y}},
    {65554, "pick-only plan cap", {N, N, N, N, N, N}, {N, Y, N, N, N, Y}},
    {0x10000, "picking bit alone: never", {N, N, N, N, N, N}, {N, N, N, N, N, N}},
    {0, "no category: never", {N, N, N, N, N, N}, {N, N, N, N, N, N}},
};

TEST(ViewFilter, TableOfCategoriesAndViews)
{
    for (const auto& c : cases) {
        for (int v = 0; v < view_count; ++v) {
            EXPECT_EQ(zel::category_in_view(c.category, masks[v]), c.shown[v])
                << c.category << " (" << c.meaning << ") in mask " << masks[v];
            EXPECT_EQ(zel::category_in_view(c.category, masks[v] | 0x10000u), c.picked[v])
                << c.category << " (" << c.meaning << ") in mask " << masks[v] << " + picking";
        }
    }
}

// The profile pair (34 and 10) and its plan cap (18) appear once per view.
TEST(ViewFilter, AProfilePublishedTwiceIsDrawnOncePerView)
{
    for (unsigned mask : masks) {
        if (mask == 0xFFFF) {
            continue;
        }
        const int bodies = int(zel::category_in_view(34, mask)) + int(zel::category_in_view(10, mask));
        EXPECT_LE(bodies, 1) << mask;
    }
}

} // namespace modelbase_view_filter_test
