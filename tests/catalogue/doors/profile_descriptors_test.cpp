// The profile descriptors of the door lines: the width limits a door of each
// line gets from its system kind and its segments' faces, the Dornik and
// Teskel rules, and which descriptor each line's values are.
#include "catalogue/doors/core/profile_descriptors.h"
#include "line_parts_doubles.h"

#include <gtest/gtest.h>

namespace catalogue_doors_profile_descriptors_test {

using namespace zel::doors;
using line_parts::built_lines;
using line_parts::door_in_system;

using profile_descriptors = built_lines;

// A door of a line's system with one segment whose faces are given (a null
// face has no colour); a second segment when asked.
struct faced_door : door_in_system
{
    // Splits a height of 24000 evenly among the segments: one segment gets 24000, two get 12000
    // each. The colours go to the last segment only, so with two segments the first keeps what it
    // was built with.
    faced_door(const std::string& collection_id, const refcount_ptr<zel::object_color>& front,
               const refcount_ptr<zel::object_color>& back, int segment_count = 1)
        : door_in_system(collection_id, new catalogue_doubles::door_double, nullptr,
                         std::vector<int>(static_cast<std::size_t>(segment_count), 24000 / segment_count))
    {
        auto* s = dynamic_cast<catalogue_doubles::segment_double*>(segments.back());
        // A null front leaves the segment's front as it was built, while a null back is passed on
        // as it is.
        if (front) {
            s->set_color(front);
        }
        s->set_back_color(back);
    }
    catalogue_doubles::segment_double& last() { return *dynamic_cast<catalogue_doubles::segment_double*>(segments.back()); }
};

TEST_F(profile_descriptors, the_system_kind_gives_the_start_values_and_each_face_rule_caps_them)
{
    // The rules go by the groups in the braces; the colour names are mere labels.
    const refcount_ptr<zel::object_color> plain = colours.add("TEST_PLAIN", {});
    const refcount_ptr<zel::object_color> vinyl = colours.add("TEST_VINYL", {"VINYL"});
    const refcount_ptr<zel::object_color> allow = colours.add("TEST_SUPP_FRONT", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const refcount_ptr<zel::object_color> panel = colours.add("TEST_SUPP_BACK", {"SUPPLEMENTARY_PANELS"});
    const refcount_ptr<zel::object_color> foil =
        colours.add("TEST_SUPP_FOIL", {"SUPPLEMENTARY_PANELS", "SUPPLEMENTARY_PANELS_FOIL"});
    struct row
    {
        const char* what;
        const char* line;
        refcount_ptr<zel::object_color> front, back;
        bool baroque_back;
        // The expected answers of get_max_door_width and get_layout_max_door_width, in this order.
        int max, layout;
    };
    // A rolling system starts at 15000 for the width and 12500 for the layout, a hanging one at
    // 12500 for both. A face rule can only lower these: a vinyl face takes 15000 down to 12500 and
    // leaves the layout alone, while a baroque back takes both down to 11500. A supplementary
    // panel that is also in the foil group is not capped.
    const row rows[] = {
        {"plain, rolling", "qrv_selvi_rolling", plain, nullptr, false, 15000, 12500},
        {"plain, hanging", "qrv_vantor_hanging", plain, nullptr, false, 12500, 12500},
        {"baroque back", "qrv_selvi_rolling", plain, nullptr, true, 11500, 11500},
        {"front vinyl", "qrv_selvi_rolling", vinyl, plain, false, 12500, 12500},
        {"back vinyl, front of another group", "qrv_selvi_rolling", plain, vinyl, false, 12500, 12500},
        {"supplementary panel on foil", "qrv_selvi_rolling", allow, foil, false, 15000, 12500},
        {"supplementary panel", "qrv_selvi_rolling", allow, panel, false, 12500, 12500},
        {"supplementary panel, faces swapped", "qrv_selvi_rolling", panel, allow, false, 12500, 12500},
    };
    // The same descriptor is asked in every row, also for the door of the hanging line, because
    // the system kind is taken from the door's system and not from the descriptor.
    const base_profile_info& info = selvi::profile_info::instance();
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        faced_door d(r.line, r.front, r.back);
        // Side 1 is the back face and side 0, used in the next test, the front.
        d.last().set_baroque(1, r.baroque_back);
        EXPECT_EQ(info.get_min_door_width(d.door), 5000);
        EXPECT_EQ(info.get_max_door_width(d.door), r.max);
        EXPECT_EQ(info.get_layout_max_door_width(d.door), r.layout);
    }
}

TEST_F(profile_descriptors, a_cap_of_any_segment_counts_and_the_supplementary_rule_needs_all_three_groups)
{
    const refcount_ptr<zel::object_color> plain = colours.add("TEST_PLAIN", {});
    const refcount_ptr<zel::object_color> allow = colours.add("TEST_SUPP_FRONT", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const refcount_ptr<zel::object_color> panel = colours.add("TEST_SUPP_BACK", {"SUPPLEMENTARY_PANELS"});
    const base_profile_info& info = rundvik::profile_info::instance();
    faced_door two(std::string("qrv_rundvik_rolling"), plain, nullptr, 2);
    // The front and back colours went to the last segment, so the first one carries nothing but
    // the baroque mark. The result of 11500 therefore shows that the segments before the last are
    // looked at too.
    dynamic_cast<catalogue_doubles::segment_double*>(two.segments.front())->set_baroque(0, true);
    EXPECT_EQ(info.get_max_door_width(two.door), 11500) << "the first of two segments is baroque";

    // No "SUPPLEMENTARY_PANELS_FOIL" group: the panel rule is skipped.
    faced_door panel_door("qrv_rundvik_rolling", allow, panel);
    // The same two groups on the faces gave 12500 in the test above, where a foil colour was
    // registered as well. Here the rolling start value of 15000 stays.
    EXPECT_EQ(info.get_max_door_width(panel_door.door), 15000);
}

TEST_F(profile_descriptors, outside_a_system_and_without_a_door_the_hanging_start_values_hold_whatever_the_segments)
{
    const refcount_ptr<zel::object_color> vinyl = colours.add("TEST_VINYL", {"VINYL"});
    catalogue_doubles::door_double loose(nullptr);
    auto* f = new catalogue_doubles::segmented_filling_double;
    auto* s = new catalogue_doubles::segment_double;
    // Within a system the vinyl would cap the width at 12500 and the baroque face at 11500. The
    // 12500 expected below is thus the hanging start value, with the segment not consulted.
    s->set_color(vinyl);
    s->set_baroque(0, true);
    f->add_child_object(s);
    loose.set_filling(f);
    const base_profile_info* infos[] = {&ostrel::profile_info::instance(), &caravo::profile_info::instance()};
    for (const base_profile_info* info : infos) {
        EXPECT_EQ(info->get_max_door_width(&loose), 12500);
        EXPECT_EQ(info->get_layout_max_door_width(&loose), 12500);
        // A null door is a valid argument and is treated like a door outside a system.
        EXPECT_EQ(info->get_max_door_width(nullptr), 12500);
        EXPECT_EQ(info->get_layout_max_door_width(nullptr), 12500);
    }
}

TEST_F(profile_descriptors, the_dornik_rule_is_the_dornik_lines_in_any_system_and_teskel_doors_stay_at_10000)
{
    const refcount_ptr<zel::object_color> plain = colours.add("TEST_PLAIN", {});
    const refcount_ptr<zel::object_color> narrow = colours.add("TEST_DORNIK_HG", {"DORNIK_MAXWIDTH_2500"});
    const base_profile_info& dornik = dornik::profile_info::instance();
    // Without a door this descriptor answers 30000, unlike the lines above, which fall back to
    // their hanging value of 12500.
    EXPECT_EQ(dornik.get_max_door_width(nullptr), 30000);
    faced_door rolling("qrv_dornik_rolling", plain, nullptr);
    // The Dornik rule gives a plain door 29000, below the rolling value of 30000, while the layout
    // width keeps the 30000.
    EXPECT_EQ(dornik.get_max_door_width(rolling.door), 29000);
    EXPECT_EQ(dornik.get_layout_max_door_width(rolling.door), 30000);
    faced_door back_narrow("qrv_dornik_rolling", plain, narrow);
    // One face in the DORNIK_MAXWIDTH_2500 group is enough, here the back, to bring 29000 down to
    // 25000.
    EXPECT_EQ(dornik.get_max_door_width(back_narrow.door), 25000);
    faced_door in_hanging("qrv_vantor_hanging", narrow, nullptr);
    EXPECT_EQ(dornik.get_max_door_width(in_hanging.door), 25000) << "the Dornik rule whatever the system";
    // The two answers part ways here: the maximum follows the descriptor's own rule, while the
    // layout width follows the hanging system of the door.
    EXPECT_EQ(dornik.get_layout_max_door_width(in_hanging.door), 12500);

    const base_profile_info& teskel = teskel::profile_info::instance();
    faced_door teskel_door("qrv_teskel_rolling", plain, nullptr);
    EXPECT_EQ(teskel.get_min_door_width(teskel_door.door), 5000);
    EXPECT_EQ(teskel.get_max_door_width(teskel_door.door), 10000);
    EXPECT_EQ(teskel.get_max_door_width(nullptr), 10000);
    EXPECT_EQ(teskel.get_layout_max_door_width(teskel_door.door), 10000);
}

// Reads the stored values directly, with no door or system involved, so it needs no fixture.
TEST(profile_descriptor_values, every_line_holds_its_five_values)
{
    struct row
    {
        const char* line;
        const base_profile_info& info;
        int min, max_rolling, max_hanging, layout_rolling, layout_hanging;
    };
    // Most lines share one set of values. The exceptions are the two lines fixed at 10000
    // throughout, dalent with 12500 for rolling doors too, gandor with its larger minimum, and
    // dornik, whose rolling values of 30000 stand beside hanging ones of 12500.
    const row rows[] = {
        {"selvi", selvi::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"caravo", caravo::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"quellin", quellin::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"rundvik", rundvik::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"ostrel", ostrel::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"lumo", lumo::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"lumoplus", lumoplus::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"arlen", arlen::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"tarvel", tarvel::profile_info::instance(), 5000, 15000, 12500, 12500, 12500},
        {"tarvel frameless double", tarvel::profile_info_frameless_double::instance(), 5000, 10000, 10000, 10000,
         10000},
        {"dalent standard", dalent_std::profile_info::instance(), 5000, 12500, 12500, 12500, 12500},
        {"gandor", gandor::profile_info::instance(), 6120, 12500, 12500, 12500, 12500},
        {"teskel", teskel::profile_info::instance(), 5000, 10000, 10000, 10000, 10000},
        {"dornik", dornik::profile_info::instance(), 5000, 30000, 12500, 30000, 12500},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(r.info.min_door_width(), r.min);
        EXPECT_EQ(r.info.max_width_rolling(), r.max_rolling);
        EXPECT_EQ(r.info.max_width_hanging(), r.max_hanging);
        EXPECT_EQ(r.info.layout_width_rolling(), r.layout_rolling);
        EXPECT_EQ(r.info.layout_width_hanging(), r.layout_hanging);
    }
    // The door-based query also works without a door and returns the line's own minimum, not the
    // 5000 of the others.
    EXPECT_EQ(gandor::profile_info::instance().get_min_door_width(nullptr), 6120);
}

} // namespace catalogue_doors_profile_descriptors_test
