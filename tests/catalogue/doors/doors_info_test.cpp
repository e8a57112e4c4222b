// The line descriptor base: every base value of a fresh descriptor, the
// system height around its 201 border, the floor-rail records and the
// operations that follow another one.
#include "../doubles/doubles.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/part_base/deviation.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace catalogue_doors_doors_info_test {

using zel::doors::doors_info;
using zel::doors::floorrail_info;
using zel::doors::floorrail_rolling_info;

// A descriptor whose door limit depends on the door and whose rail key is its own.
class line_with_rules : public doors_info
{
public:
    // The two records are members built after the base class, so the list can be filled only here
    // in the body. It holds their addresses, which stay valid just as long as this object lives,
    // and the order counts because the default record is the first one.
    line_with_rules() : doors_info("qrv_test_rolling", "Test")
    {
        normal.name = "test_b_std";
        carpet.name = "test_b_carpet";
        m_floorrail_infos = {&normal, &carpet};
    }
    // Ignores the door it is given. 30500 lies apart from the base value 27900, so a result shows
    // at once whether this override or the stored value answered.
    int get_max_door_height(const zel::doors::door*) const override { return 30500; }
    // Other keys may be derived from this one; a text that occurs nowhere else in these tests
    // shows that a caller came through the override.
    std::string get_allowed_rail_colors_key(const zel::object*) const override { return "OWN_RAIL_KEY"; }
    floorrail_rolling_info normal;
    floorrail_info carpet;
};

// One row of the number table. The value is a function and not a finished number, so each method
// runs only when its row is reached and compared.
struct int_case
{
    // Printed when the row fails; without it a wrong number could not be matched to its method,
    // since the comparison is the same line for the whole table.
    const char* what;
    std::function<int(const doors_info&)> value;
    int expected;
};

// Many of the calls pass a null door, segment or object, so the base methods must answer without
// touching the pointer. A base value that starts to depend on its argument has to keep an answer
// for null.
TEST(doors_info, a_fresh_descriptor_answers_the_base_values)
{
    // Being const, the descriptor can be asked only through const methods, so no row can change
    // what a later row reads.
    const doors_info info("x", "X");
    test_door_style::door d;
    // The height 27950 is 50 above the base limit of 27900. The door therefore shows that the
    // limit does not grow with the door passed in, and it gives the surcharge check below a door
    // that is really over the border.
    d.set_size(vector3<int>(8000, 27950, 350));
    // Two lambdas aside from the rest need care: the one for the maximum door height uses the door
    // by reference, so the door has to outlive the table. Some rows hang together: with a track
    // spacing of 450, three tracks give a rail depth of 1350 and two tracks a ceiling rail depth
    // of 900.
    const int_case ints[] = {
        {"min door height", [&](const doors_info& i) { return i.get_min_door_height(nullptr); }, 2850},
        {"max door height", [&](const doors_info& i) { return i.get_max_door_height(&d); }, 27900},
        {"surcharge height", [](const doors_info& i) { return i.get_surcharge_height(); }, 27900},
        {"track position 2", [](const doors_info& i) { return i.get_track_position(2, ""); }, 940},
        {"rail depth 3 tracks", [](const doors_info& i) { return i.get_rail_depth(3, 4); }, 1350},
        {"ceiling rail depth 2 tracks", [](const doors_info& i) { return i.get_ceiling_rail_depth(2, 1); },
         900},
        {"ceiling rail height", [](const doors_info& i) { return i.get_ceiling_rail_height(); }, 500},
        {"top clearance", [](const doors_info& i) { return i.get_top_clearance(); }, 200},
        {"slope drawing height", [](const doors_info& i) { return i.get_slope_drawing_height(); }, 220},
        {"damper top clearance", [](const doors_info& i) { return i.get_damper_top_clearance(); }, 100},
        {"min tracks", [](const doors_info& i) { return i.get_min_track_count(); }, 1},
        {"max tracks", [](const doors_info& i) { return i.get_max_track_count(); }, 2},
        {"default tracks", [](const doors_info& i) { return i.get_default_track_count(); }, 2},
        {"rail piece", [](const doors_info& i) { return i.get_max_rail_length({}); }, 60000},
        {"max door height by kind", [](const doors_info& i) { return i.get_max_door_height_by_kind(4); },
         27900},
        {"max segment height", [](const doors_info& i) { return i.get_max_segment_height(nullptr); }, 15000},
        {"track spacing", [](const doors_info& i) { return i.get_track_spacing("any_rail"); }, 450},
        {"door depth", [](const doors_info& i) { return i.get_door_depth(nullptr); }, 350},
        {"discount height", [](const doors_info& i) { return i.get_discount_height(); }, 14000},
        {"straight door section", [](const doors_info& i) { return i.get_min_straight_door_section(); },
         1000},
        {"straight segment section", [](const doors_info& i) { return i.get_min_straight_segment_section(); },
         1000},
        {"slope clearance", [](const doors_info& i) { return i.get_slope_clearance(); }, 200},
        {"slope profile margin", [](const doors_info& i) { return i.get_slope_profile_margin(); }, 30},
        {"soft close, one side",
         [](const doors_info& i) { return i.get_min_soft_close_width(nullptr, false); }, 7500},
        {"soft close, both sides",
         [](const doors_info& i) { return i.get_min_soft_close_width(nullptr, true); }, 8340},
        {"middle damper", [](const doors_info& i) { return i.get_min_middle_damper_width(nullptr); }, 7540},
        {"max unsegmented width", [](const doors_info& i) { return i.get_max_unsegmented_width(nullptr); },
         12500},
        {"min segment width", [](const doors_info& i) { return i.get_min_segment_width(nullptr); }, 500},
        {"min segment height", [](const doors_info& i) { return i.get_min_segment_height(nullptr); }, 500},
        {"before a divider", [](const doors_info& i) { return i.get_min_segment_before_divider(nullptr); },
         1000},
        {"after a divider", [](const doors_info& i) { return i.get_min_segment_after_divider(nullptr); },
         1000},
        {"segment height offset", [](const doors_info& i) { return i.get_segment_height_offset(nullptr); },
         0},
        {"wall distance", [](const doors_info& i) { return i.get_wall_distance(nullptr); }, 0},
        {"max segments", [](const doors_info& i) { return i.get_max_segment_count(nullptr); }, 6},
        {"min attachment height", [](const doors_info& i) { return i.get_min_attachment_height(nullptr); },
         0},
        {"door gap", [](const doors_info& i) { return i.get_door_gap(); }, 0},
        {"profile kind", [](const doors_info& i) { return i.get_profile_kind(nullptr); }, 1},
        {"max parallel slope", [](const doors_info& i) { return i.get_max_parallel_slope_angle(nullptr); },
         63},
        {"min parallel slope", [](const doors_info& i) { return i.get_min_parallel_slope_angle(nullptr); },
         17},
        {"max perpendicular slope",
         [](const doors_info& i) { return i.get_max_perpendicular_slope_angle(nullptr); }, 90},
        {"min perpendicular slope",
         [](const doors_info& i) { return i.get_min_perpendicular_slope_angle(nullptr); }, 0},
        {"track count for", [](const doors_info& i) { return i.get_track_count_for(nullptr); }, 1},
        {"spare value", [](const doors_info& i) { return i.get_spare_value_a(); }, 1120},
        {"material thickness without colour",
         [](const doors_info& i) { return i.get_material_thickness({}); }, 0},
    };
    // EXPECT lets the loop go on after a wrong row, so one run lists every base value that has
    // changed.
    for (const int_case& c : ints) {
        EXPECT_EQ(c.value(info), c.expected) << c.what;
    }
    // The door is 27950 high and so passes the surcharge height of 27900, yet the result stays
    // 0.0. The next check asks the same without a door.
    EXPECT_EQ(info.get_height_surcharge(&d), 0.0) << "a surcharge of 0 % above 27900";
    EXPECT_EQ(info.get_height_surcharge(nullptr), 0.0);

    // Unlike the numbers above, these answers are fetched while the array is being filled. All the
    // calls have run before the first comparison, so a call that crashes ends the test without any
    // row being reported.
    const struct
    {
        const char* what;
        bool value;
        bool expected;
    } flags[] = {
        {"hanging", info.is_hanging(), false},
        {"rolling", info.is_rolling(), false},
        {"hanging surcharge", info.has_hanging_surcharge(), false},
        {"zoom segments priced", info.prices_zoom_segments(), true},
        {"track corner offset", info.uses_track_corner_offset(), false},
        {"perpendicular slope", info.allows_perpendicular_slope(nullptr), false},
        {"parallel slope", info.allows_parallel_slope(nullptr), true},
        {"oblique slope", info.allows_oblique_slope(nullptr), false},
        {"side slopes", info.uses_side_slopes(nullptr), false},
        {"wall distance", info.uses_wall_distance(nullptr), false},
        {"rail blende", info.has_rail_blende(nullptr), true},
        {"adjoining system", info.tolerates_adjoining_system(nullptr), true},
        {"sloped frame", info.allows_sloped_frame(), true},
        {"unsegmented", info.allows_unsegmented(nullptr), true},
        {"full panel", info.allows_full_panel(nullptr), true},
        {"decor profiles", info.has_decor_profiles(nullptr), false},
        {"soft close", info.has_soft_close(), false},
        {"end caps", info.needs_end_caps(nullptr), true},
        {"rolling door stop", info.has_rolling_door_stop(nullptr), false},
        {"door drag", info.allows_door_drag(), true},
        {"delete", info.allows_delete(), true},
        {"edit sizes", info.allows_edit_sizes(), true},
        {"edit segments", info.allows_edit_segments(), true},
        {"edit subgroups", info.allows_edit_subgroups(), true},
        {"system properties", info.allows_system_properties(), true},
        {"system menu hidden", info.hides_system_menu(), false},
        {"closing post", info.accepts_closing_post(nullptr, nullptr), false},
        {"door menu", info.allows_door_menu(nullptr), true},
        {"outer door dust brush", info.allows_outer_door_dust_brush(), true},
        {"end of life", info.is_end_of_life(), false},
        {"grip surface colour", info.uses_grip_surface_color(nullptr), false},
        {"inlaying grip", info.allows_inlaying_grip(nullptr, true), true},
        {"system locks", info.allows_system_locks(nullptr), false},
        {"colour pair", info.allows_color_pair({}, {}), true},
        {"segment colour", info.allows_segment_color(nullptr, {}), true},
        {"colour fallback", info.allows_segment_color_fallback(nullptr, {}, {}), false},
        {"door stops omitted", info.omits_door_stops(), false},
        {"spare flag f", info.spare_flag_f(), true},
        {"spare flag g", info.spare_flag_g(), true},
    };
    for (const auto& f : flags) {
        EXPECT_EQ(f.value, f.expected) << f.what;
    }

    // The two constructor texts differ only in case, which is enough to show if identifier and
    // display name were ever swapped.
    EXPECT_EQ(info.get_collection_id(), "x");
    EXPECT_EQ(info.get_display_name(), "X");
    EXPECT_EQ(info.get_default_factory_name(), "");
    EXPECT_EQ(info.get_allowed_end_cap_colors_key(), "ALLOWED_ENDCAP_STD");
    EXPECT_EQ(info.get_allowed_profile_colors_key(nullptr), "");
    EXPECT_EQ(info.get_default_rail_color_key(), "");
    EXPECT_EQ(info.get_allowed_light_rail_colors_key(), "");
    EXPECT_EQ(info.get_backwall_attachment_name(), "");
    EXPECT_EQ(info.get_board_info(), nullptr);
    // With an empty list there is no first record to hand out, so the answer has to be null and
    // not a reference into the list.
    EXPECT_EQ(info.get_default_floorrail_info(), nullptr) << "no floor rails";
    EXPECT_TRUE(info.get_floorrail_infos().empty());
    EXPECT_TRUE(info.get_measure_steps().empty());
    // An empty name must not count as a match either: the search over no records ends in null.
    EXPECT_EQ(info.find_own_floorrail_info(""), nullptr);
    EXPECT_EQ(info.get_collection_code(&d), "") << "no code set";
}

// The spread is the highest measurement less the lowest. Up to 200 the system takes the highest,
// from 201 on the lowest; the first two rows differ by 1 in the right-hand value and so pin the
// border from both sides.
TEST(doors_info, the_system_height_is_the_lowest_from_a_spread_of_201)
{
    const doors_info info("x", "X");
    // In the third row the spread is 24300 - 24099 = 201 and the lowest value is the centre one,
    // so a search over just the two outer values would find 24200 and a spread of 100. The last
    // row has its highest value in the centre for the same reason.
    const struct
    {
        // The highest value is expected separately from the system height, because it must stay
        // the plain maximum even where the system height drops to the minimum.
        int left, centre, right;
        int highest, system;
    } cases[] = {
        {24000, 24100, 24200, 24200, 24200}, // spread 200: the highest
        {24000, 24100, 24201, 24201, 24000}, // spread 201: the lowest
        {24300, 24099, 24200, 24300, 24099}, // the lowest in the centre
        {25000, 25000, 25000, 25000, 25000}, {24000, 24200, 24000, 24200, 24200},
    };
    for (const auto& c : cases) {
        // A new measurement for each row, filled at index 0, 1 and 2 for left, centre and right,
        // so nothing is carried over from the row before.
        zel::deviation measured;
        measured.set_value(0, c.left);
        measured.set_value(1, c.centre);
        measured.set_value(2, c.right);
        EXPECT_EQ(info.get_measured_max_height(measured, nullptr), c.highest) << c.left << " " << c.right;
        EXPECT_EQ(info.get_system_height(measured, nullptr), c.system)
            << c.left << " " << c.centre << " " << c.right;
    }
}

// The checks compare addresses: the descriptor has to hand out the records it owns, and an equal
// copy would fail.
TEST(doors_info, the_floor_rail_records_are_the_lines_own)
{
    const line_with_rules info;
    EXPECT_EQ(info.get_default_floorrail_info(), &info.normal) << "the first record";
    EXPECT_EQ(info.find_own_floorrail_info("test_b_carpet"), &info.carpet);
    // An unknown name gives null and does not fall back to the default record, so callers of the
    // search must be ready for null.
    EXPECT_EQ(info.find_own_floorrail_info("test_b_inlaid"), nullptr);
    EXPECT_EQ(info.get_floorrail_infos().size(), 2u);
}

TEST(doors_info, the_door_limit_of_an_object_is_the_limit_of_its_door)
{
    const line_with_rules info;
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({8000});
    // The filling is placed in the door so that a search upwards from it meets that door, whose
    // limit then comes from the override.
    auto* filling = new zel::doors::segmented_filling(nullptr);
    parts.doors.front()->set_filling(filling);
    // Belongs to no door and lives on the stack, so the upward search runs out and the stored
    // 27900 is the answer.
    catalogue_doubles::segment_double loose;
    EXPECT_EQ(info.get_max_door_height_for(filling), 30500) << "the door above";
    // The search begins above the object passed in. A door given directly is not counted as its
    // own door, so the override's 30500 is not reached.
    EXPECT_EQ(info.get_max_door_height_for(parts.doors.front()), 27900) << "a door itself has no door above";
    EXPECT_EQ(info.get_max_door_height_for(&loose), 27900) << "no door: the stored value";
    EXPECT_EQ(info.get_max_door_height_for(nullptr), 27900);
    EXPECT_EQ(info.get_allowed_blende_colors_key(nullptr), "OWN_RAIL_KEY") << "follows the rail key";
    // The one explicit delete of the test. It has to come after the last question about the
    // filling or the door, because those calls walk up through the system's parts.
    delete parts.system;
}

TEST(doors_info, a_rolling_floor_rail_names_its_colours_by_the_rails_tracks)
{
    floorrail_rolling_info rolling;
    // The key without a track number serves two tracks, and it is also the answer when there is no
    // rail to count.
    rolling.allowed_colors_key = "TWO";
    rolling.allowed_colors_key_1_track = "ONE";
    rolling.allowed_colors_key_3_tracks = "THREE";
    floorrail_info plain;
    plain.allowed_colors_key = "PLAIN";
    // The same rail is given a new track count in each row, so the key has to be worked out from
    // the rail at every call and cannot be remembered from an earlier one.
    catalogue_doubles::rail_double rail;
    const struct
    {
        unsigned tracks;
        const char* rolling_key;
    } cases[] = {{1, "ONE"}, {2, "TWO"}, {3, "THREE"}};
    for (const auto& c : cases) {
        rail.set_track_count(c.tracks);
        EXPECT_EQ(rolling.get_allowed_colors_key(&rail), c.rolling_key) << c.tracks;
        EXPECT_EQ(plain.get_allowed_colors_key(&rail), "PLAIN") << c.tracks;
    }
    EXPECT_EQ(rolling.get_allowed_colors_key(nullptr), "TWO");
    // Only the colour key of this record was set, so these two checks read the defaults of a fresh
    // record.
    EXPECT_EQ(plain.frame_clearance, 150);
    EXPECT_FALSE(plain.takes_end_caps);
}

} // namespace catalogue_doors_doors_info_test
