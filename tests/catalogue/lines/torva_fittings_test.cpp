// The Torva section box: its type id by variant, its place and depth in a
// Torva module, its order text, its two depths, and the module's check that
// keeps a box left on no shelf (in an error state) instead of deleting it.
#include "torva_test_support.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/lines/torva_fittings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zel::torva_module;
using zel::torva_section_box;

class TorvaSectionBox : public torva_test_support::torva_test
{
};

TEST_F(TorvaSectionBox, ItsTypeIdFollowsItsVariant)
{
    const struct
    {
        int variant;
        const char* id;
    } cases[] = {{0, "qrv_torva_section_box"},
                 {1, "qrv_torva_section_box_horizontal_2high"},
                 {2, "qrv_torva_section_box_vertical"},
                 {5, "qrv_torva_section_box"}};
    for (const auto& c : cases) {
        torva_section_box box(nullptr);
        box.set_variant(c.variant);
        EXPECT_EQ(box.class_id(), c.id) << c.variant;
    }
}

// In a Torva module: against the panel (z 0) and as deep as the module; the
// text names the shelf above it; only its two depths are taken.
TEST_F(TorvaSectionBox, InAModuleItStandsAgainstThePanelAsDeepAsTheModule)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    torva_section_box box(nullptr);
    EXPECT_EQ(box.get_depth(), 5320);
    EXPECT_EQ(box.get_clearance(), 0);
    vector3<int> p(1000, 4900, 3000);
    box.adapt_placing_position(&box, p, m);
    EXPECT_EQ(p.z, 0);
    vector3<int> s(3000, 3000, 3000);
    box.adapt_placing_size(&box, s, m);
    EXPECT_EQ(s.z, m->get_depth());
    const std::string plain = box.get_display_name();
    box.set_flag(zel::FLAG_SHELF_ABOVE_SECTION_BOX);
    EXPECT_EQ(box.get_display_name(), plain + "; ODN_BETWEEN_SHELVES");
    EXPECT_TRUE(box.change_depth(5600));
    EXPECT_EQ(box.get_depth(), 5600);
    EXPECT_FALSE(box.change_depth(5500));
    EXPECT_EQ(box.get_depth(), 5600);
}

// A box whose shelf is gone stays where it is, in error state 2 with its
// message; back on a shelf the error is gone.
TEST_F(TorvaSectionBox, ABoxOnNoShelfIsShownInErrorAndNotDeleted)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    const std::vector<zel::torva_shelf*> shelves = zel::find_descendants<zel::torva_shelf>(m);
    ASSERT_FALSE(shelves.empty());
    zel::torva_shelf* shelf = shelves.front();
    auto* box = new torva_section_box(nullptr);
    ASSERT_TRUE(m->add_object(box));
    box->set_position({1000, shelf->get_position().y + shelf->get_height() + 2000, 0});
    m->calc_env_dependencies();
    EXPECT_FALSE(box->is_marked_for_delete());
    EXPECT_EQ(box->get_parent(), m) << "kept";
    EXPECT_EQ(box->get_error_state(), 2);
    EXPECT_EQ(box->get_error_msg_id(), "ERR_SECTION_BOX_NOT_ON_SHELF");
    box->set_position({1000, shelf->get_position().y + shelf->get_height(), 0});
    m->calc_env_dependencies();
    EXPECT_EQ(box->get_error_state(), 0);
}

} // namespace
