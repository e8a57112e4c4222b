// The descriptor's general rules on a seeded colour repository: collection
// codes by part kind, rail piece lengths, the baroque segment limit, the
// soft-close widths of glass and other doors, segments and their panels,
// strips and materials, the default segment and bumper colours, end caps,
// and the system-wide swivel locks.
#include "../grouped_colour.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/model/find_descendants.h"
#include "door_frame_fixture.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_doors_info_rules_test {

using catalogue_doubles::segment_double;
using door_frame_fixture::test_system;
using test_colours::grouped_colour;
using zel::doors::door;
using zel::doors::segmented_filling;

// Makes a part of kind Base with a null constructor argument, so a test can build one on its own,
// with no door or frame around it.
template <class Base> class plain : public model_stubs::object_stub<Base>
{
public:
    plain() : model_stubs::object_stub<Base>(nullptr) {}
};

using zel::doors::lumo_ostrel_swivel_lock;

// Takes the code before the groups, the reverse of grouped_colour, because the rules tested with
// it turn mostly on a colour's code or id. Without a third argument the colour is in no group.
refcount_ptr<zel::object_color> coded(const std::string& id, const std::string& code,
                                      const std::vector<std::string>& groups = {})
{
    return grouped_colour(id, groups, code);
}

// A door of the test style, 8000 x 24000, in a system of the line, in no frame.
struct lone_door
{
    // The line is set on the system before the door is added. The size comes last, so a width
    // given here, such as 12600, is the one the width rules see. Members are destroyed in reverse
    // order, so the system goes before the line it points to.
    explicit lone_door(int width = 8000)
    {
        system.info = &line;
        d = style.build_door();
        system.add_child_object(d);
        d->set_size(vector3<int>(width, 24000, 350));
    }
    // The cast is unchecked: it holds only while the door's filling is a segmented one, so a test
    // that replaces the filling must put in another of that class.
    segmented_filling* filling() const { return static_cast<segmented_filling*>(d->get_filling()); }
    // Needs at least one segment, since front() on an empty list is undefined. Don't call it once
    // a test has given the door a filling without segments.
    zel::doors::segment* segment() const { return d->get_segments().front(); }

    catalogue_doubles::doors_info_double line;
    test_door_style::factory style;
    catalogue_doubles::system_double system;
    door* d = nullptr;
};

// The rules are asked of this fixture's own line, not of the one inside lone_door. A switch such
// as decor_profiles_allowed must therefore be set on the object that is asked; setting it on
// door.line would not change these answers.
struct descriptor_rules : ::testing::Test
{
    door_frame_fixture::test_style_files files;
    catalogue_doubles::doors_info_double line;
};

TEST_F(descriptor_rules, parts_are_ordered_under_the_codes_of_their_kind)
{
    // Only the door answers with this settable code. The rail, guider and reducers have fixed
    // ones, and a part without a code, like a null part, gives an empty string.
    line.collection_code = "T100";
    test_door_style::door d;
    catalogue_doubles::rail_double rail;
    plain<zel::doors::guider_profile> guider;
    plain<zel::doors::parallel_slope_reducers> reducers;
    plain<zel::doors::parallel_slope_reducers_v2> reducers_v2;
    plain<zel::doors::bumper> bumper;
    EXPECT_EQ(line.get_collection_code(&d), "T100");
    EXPECT_EQ(line.get_collection_code(&rail), "F001");
    EXPECT_EQ(line.get_collection_code(&guider), "F010");
    EXPECT_EQ(line.get_collection_code(&reducers), "2515");
    EXPECT_EQ(line.get_collection_code(&reducers_v2), "2546");
    EXPECT_EQ(line.get_collection_code(&bumper), "");
    EXPECT_EQ(line.get_collection_code(nullptr), "");
}

TEST_F(descriptor_rules, anodised_and_powder_coated_rails_come_in_shorter_pieces)
{
    const auto anolux = coded("COL_Z007_ANOLUX", "A007");
    const auto powder = coded("RAL9005", "R905", {"POWDER_COATING"});
    const auto plain_colour = coded("SILVER", "S1");
    // The result is the smaller of the stored length and the colour's cap: with the anolux colour
    // 60000 becomes 40000, but 30000 stays 30000. A colour without a cap, or no colour at all,
    // leaves the stored length as it is.
    const struct
    {
        int stored;
        refcount_ptr<zel::object_color> colour;
        int length;
    } cases[] = {{60000, anolux, 40000}, {30000, anolux, 30000},      {60000, powder, 50000},
                 {40000, powder, 40000}, {60000, plain_colour, 60000}, {60000, {}, 60000}};
    for (const auto& c : cases) {
        line.max_rail_length = c.stored;
        EXPECT_EQ(line.get_max_rail_length(c.colour), c.length) << c.stored;
    }
}

TEST_F(descriptor_rules, baroque_glass_limits_the_segment_height)
{
    segment_double s;
    EXPECT_EQ(line.get_max_segment_height(&s), 15000);
    for (const char* flag : {"FRONT_BAROK", "BACK_BAROK"}) {
        // A fresh segment for each flag, so that a flag on one face is shown to be enough without
        // the other.
        segment_double baroque;
        baroque.set_flag(flag);
        EXPECT_EQ(line.get_max_segment_height(&baroque), 11500) << flag;
    }
}

TEST_F(descriptor_rules, glass_doors_take_dampers_from_a_smaller_width)
{
    const auto glass = grouped_colour("CLEAR", {"GLASS_ALL"});
    const auto board = grouped_colour("OAK");
    lone_door door;
    door.segment()->set_color(board);
    EXPECT_EQ(line.get_min_soft_close_width(door.d, false), 7500);
    // The second argument picks the width: with true it is 8340 for board and glass alike, and
    // only the false case drops from 7500 to 5410 for glass.
    EXPECT_EQ(line.get_min_soft_close_width(door.d, true), 8340);
    door.segment()->set_color(glass);
    EXPECT_EQ(line.get_min_soft_close_width(door.d, false), 5410);
    EXPECT_EQ(line.get_min_soft_close_width(door.d, true), 8340);
    auto* empty = new segmented_filling(nullptr);
    door.d->set_filling(empty);
    EXPECT_EQ(line.get_min_soft_close_width(door.d, false), 5410) << "a filling without segments counts as glass";
    // Erased last, as the glass answers above depend on the group. The filling is still empty
    // here, so the change from 5410 back to 7500 comes from the missing group alone.
    zel::get_color_group_repos().erase("GLASS_ALL");
    EXPECT_EQ(line.get_min_soft_close_width(door.d, false), 7500) << "no glass group: no glass";
}

TEST_F(descriptor_rules, a_divided_or_sloped_filling_takes_no_unsegmented_glass_full_panel_or_strips)
{
    lone_door door;
    zel::doors::segment* s = door.segment();
    // Switched on first, so that a later refusal of strips comes from the colour or the filling
    // and not from this switch.
    line.decor_profiles_allowed = true;
    EXPECT_TRUE(line.allows_unsegmented(s));
    EXPECT_TRUE(line.allows_full_panel(s));
    EXPECT_TRUE(line.allows_decor_profile(s, nullptr));
    const auto clear = grouped_colour("CLEAR", {"TRANSPARENT_GLASS"});
    s->set_color(clear);
    EXPECT_FALSE(line.allows_decor_profile(s, nullptr)) << "transparent glass";
    door.filling()->set_slope(0, zel::slope(2000, 2000));
    EXPECT_FALSE(line.allows_unsegmented(s)) << "a sloped filling";
    // The default slope is put back so that the checks below meet a divided filling and not a
    // sloped one.
    door.filling()->set_slope(0, zel::slope());
    auto* second = new segment_double;
    // Halfway up the 24000 high door. Both segments are then asked, since the division must count
    // for each of them and not just for the one added.
    second->set_position(vector3<int>(0, 12000, 0));
    door.filling()->add_segment(second);
    for (const zel::doors::segment* part : door.d->get_segments()) {
        EXPECT_FALSE(line.allows_unsegmented(part));
        EXPECT_FALSE(line.allows_full_panel(part));
        EXPECT_FALSE(line.allows_decor_profile(part, nullptr));
    }
    // The width limit touches the full panel only: at 11600 the same undivided segment may still
    // go unsegmented.
    lone_door wide(11600);
    EXPECT_FALSE(line.allows_full_panel(wide.segment())) << "a door wider than 11500";
    EXPECT_TRUE(line.allows_unsegmented(wide.segment()));
}

TEST_F(descriptor_rules, a_supplementary_panel_needs_an_allowed_colour_a_door_of_12500_and_no_lock_across_it)
{
    const auto mirror = grouped_colour("MIRROR", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const auto board = grouped_colour("OAK");
    lone_door door;
    // The back colour setters are reached through the double, so this relies on the test style
    // building its segments as segment_double.
    auto* s = static_cast<segment_double*>(door.segment());
    s->set_color(board);
    EXPECT_FALSE(line.allows_supplementary_panel(s));
    s->set_has_back_color(true);
    s->set_back_color(mirror);
    EXPECT_TRUE(line.allows_supplementary_panel(s)) << "its own back colour";
    // With the flag off the segment's own colour decides again, so the mirror now has to be set as
    // that colour to be allowed.
    s->set_has_back_color(false);
    s->set_color(mirror);
    EXPECT_TRUE(line.allows_supplementary_panel(s));
    auto* lock = new lumo_ostrel_swivel_lock(nullptr);
    lock->set_size(vector3<int>(300, 300, 50));
    // The lock is a child of the door, not of the segment, so the rule has to go from the segment
    // to its door to find it. At 10000 in a door 24000 high it lies within the only segment.
    lock->set_position(vector3<int>(0, 10000, 0));
    door.d->add_child_object(lock);
    EXPECT_FALSE(line.allows_supplementary_panel(s)) << "the lock crosses the segment";
    lone_door wide(12600);
    wide.segment()->set_color(mirror);
    EXPECT_FALSE(line.allows_supplementary_panel(wide.segment())) << "a door wider than 12500";
    zel::get_color_group_repos().erase("ALLOW_SUPPLEMENTARY_PANEL");
    // A new door of the default width and without a lock, so only the erased group can cause the
    // refusal.
    lone_door other;
    other.segment()->set_color(mirror);
    EXPECT_FALSE(line.allows_supplementary_panel(other.segment())) << "no such group";
}

TEST_F(descriptor_rules, vinyl_art_graphics_and_sibu_limit_the_door_and_segment)
{
    const auto vinyl = grouped_colour("VINYL_RED", {"VINYL"});
    const auto both = grouped_colour("VINYL_SIBU", {"VINYL", "SIBU_ALL"});
    const auto art = grouped_colour("ART_1", {"ART_GRAPHICS_ALL"});
    const auto sibu = grouped_colour("SIBU_1", {"SIBU_ALL"});
    // Limits are inclusive: art passes at 12500 and fails at 12600. A colour in two groups must
    // meet both limits, so the one in VINYL and SIBU_ALL fails at 11000, where plain vinyl passes,
    // and is allowed at 9000.
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        int width;
        bool allowed;
    } cases[] = {{vinyl, 11000, true}, {vinyl, 13000, false}, {both, 11000, false}, {both, 9000, true},
                 {art, 12500, true},   {art, 12600, false},   {sibu, 10000, true},  {sibu, 10100, false}};
    for (const auto& c : cases) {
        lone_door door(c.width);
        EXPECT_EQ(line.allows_segment_material(door.segment(), c.colour, {}), c.allowed)
            << c.colour->get_id() << " " << c.width;
    }
    // At the default width of 8000 no width limit applies, so the division alone refuses the art
    // colour.
    lone_door divided;
    auto* second = new segment_double;
    second->set_position(vector3<int>(0, 12000, 0));
    divided.filling()->add_segment(second);
    EXPECT_FALSE(line.allows_segment_material(divided.segment(), art, {})) << "art in a divided filling";
    EXPECT_TRUE(line.allows_segment_material(divided.segment(), vinyl, {}));
    // In no door at all, so the segment's own height has to decide.
    segment_double tall;
    tall.set_size(vector3<int>(5000, 26100, 40));
    EXPECT_FALSE(line.allows_segment_material(&tall, sibu, {})) << "a Sibu segment taller than 26000";
}

TEST_F(descriptor_rules, the_default_segment_colour_is_its_own_when_allowed)
{
    const auto vinyl = grouped_colour("VINYL_RED", {"VINYL"});
    const refcount_ptr<zel::object_color> white = zel::find_color("WHITE");
    lone_door door;
    door.segment()->set_color(vinyl);
    EXPECT_EQ(line.get_default_segment_color(door.segment()), vinyl);
    // The segment keeps its vinyl colour, but at 13000 that is no longer allowed, so the default
    // falls back to white, as it does for a null segment.
    lone_door wide(13000);
    wide.segment()->set_color(vinyl);
    EXPECT_EQ(line.get_default_segment_color(wide.segment()), white) << "vinyl on a door wider than 12500";
    EXPECT_EQ(line.get_default_segment_color(nullptr), white);
}

TEST_F(descriptor_rules, bumpers_take_the_profile_colour_or_white_or_black_by_its_code)
{
    const auto standard = coded("BLUE", "X1", {"STD_BUMPER_COLORS"});
    const auto white = coded("COL_Z001_WIT", "W");
    const auto black = coded("COL_Z002_ZWART", "Z");
    const auto fallback = coded("BUMPER_GREY", "G");
    // This is the answer when no other rule fits: for no profile colour, and for a code such as R1
    // that is tied to neither white nor black.
    zel::add_default_color("qrv_bumper", fallback);
    // White and black are not passed to the descriptor, which has to find them itself. A member of
    // STD_BUMPER_COLORS is returned unchanged; otherwise the code decides, as with A013 for white
    // and Z008 for black.
    const struct
    {
        refcount_ptr<zel::object_color> profile;
        refcount_ptr<zel::object_color> bumper;
    } cases[] = {{{}, fallback},
                 {standard, standard},
                 {coded("ALU_1", "A013"), white},
                 {coded("ALU_3", "A003"), white},
                 {coded("ALU_0", "A001"), white},
                 {coded("BRONZE", "B106"), black},
                 {coded("BRONZE_9", "B109"), black},
                 {coded("BLACK_8", "Z008"), black},
                 {coded("RED", "R1"), fallback}};
    for (const auto& c : cases) {
        EXPECT_EQ(line.get_bumper_color(c.profile), c.bumper) << (c.profile ? c.profile->get_id() : "none");
    }
}

TEST_F(descriptor_rules, a_system_with_a_back_wall_attachment_needs_no_end_caps)
{
    catalogue_doubles::system_double s;
    EXPECT_TRUE(line.needs_end_caps(&s));
    s.add_child_object(new plain<zel::doors::std_backwall_attachment>);
    EXPECT_FALSE(line.needs_end_caps(&s));
}

// Doors on tracks 1, 0, 1: the outer doors lock against the middle door on
// the track below theirs.
TEST_F(descriptor_rules, system_wide_locks_go_on_the_doors_next_to_a_door_on_the_track_below)
{
    test_system s(30000, 25000);
    // Set on the system's own line, because that is the one asked and applied in this test.
    s.line.system_locks_available = true;
    s.group->create_doors(nullptr, -1);
    // Must stop the test on failure, as the loops below index doors 0 to 2.
    ASSERT_EQ(s.group->get_door_count(), 3u);
    const unsigned tracks[] = {1, 0, 1};
    for (unsigned i = 0; i < 3; ++i) {
        // The tracks are set before the locks are switched on, because the locks are placed by
        // comparing neighbouring tracks.
        s.group->get_door(i)->set_track_index(tracks[i]);
    }
    EXPECT_TRUE(s.line.allows_system_locks(s.system));
    s.system->set_system_wide_locks(true);
    // Searches the door anew on each call, so no pointer is kept to a lock that a layout may have
    // replaced.
    const auto locks_of = [&s](unsigned i) {
        return zel::find_descendants<lumo_ostrel_swivel_lock>(s.group->get_door(i));
    };
    ASSERT_EQ(locks_of(0).size(), 1u);
    // The lock faces the middle door: door 0 has it on its right, so only right is set, and door 2
    // mirrors this. The middle door is on track 0, with no track below it, and gets none.
    EXPECT_FALSE(locks_of(0).front()->get_left());
    EXPECT_TRUE(locks_of(0).front()->get_right());
    EXPECT_TRUE(locks_of(1).empty());
    ASSERT_EQ(locks_of(2).size(), 1u);
    EXPECT_TRUE(locks_of(2).front()->get_left());
    EXPECT_FALSE(locks_of(2).front()->get_right());
    // Exactly one lock afterwards shows that a layout does not add a second beside the first.
    s.group->layout_doors(false);
    EXPECT_EQ(locks_of(0).size(), 1u) << "a layout places them again";

    s.ceiling->set_track_count(1);
    EXPECT_FALSE(s.line.allows_system_locks(s.system));
    // Applying does two things once locks are not allowed: it clears the system's flag and removes
    // the locks already on the doors, which the loop below checks.
    s.line.apply_system_locks(s.system);
    EXPECT_FALSE(s.system->has_system_wide_locks()) << "one track: the locks are switched off";
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_TRUE(locks_of(i).empty()) << i;
    }
}

} // namespace catalogue_doors_doors_info_rules_test
