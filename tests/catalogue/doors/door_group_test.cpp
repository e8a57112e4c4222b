// The door group and its layout: how many doors each subgroup gets, the
// widths and places of the doors (overlaps, gaps, inner borders and free
// ends, corners to a neighbour system, whole-tenth widths), one more door
// where the doors cannot fill their stretch, the borders following the
// group, dropping, inserting and deleting doors, a failed layout, the
// design file and a damaged one.
#include "catalogue/data/feedback.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/model/find_descendants.h"
#include "door_frame_fixture.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace catalogue_doors_door_group_test {

using door_frame_fixture::joined_systems;
using door_frame_fixture::test_system;
using zel::doors::door;
using zel::doors::door_group;
using zel::doors::subgroup;

// The elements <tag>...</tag> of a text, found by plain search: a regular
// expression over a whole design's text recurses once per character and
// overflows the stack of a sanitizer build.
std::vector<std::string> elements_of(const std::string& text, const std::string& tag)
{
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    std::vector<std::string> found;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t end = text.find(close, at);
        if (end == std::string::npos) {
            break;
        }
        found.push_back(text.substr(at, end + close.size() - at));
        at = end;
    }
    return found;
}

// The text without its first element <tag>...</tag> (from its start to the last closing tag of that name).
std::string without_element(std::string text, const std::string& tag)
{
    const std::size_t at = text.find("<" + tag + ">");
    const std::string close = "</" + tag + ">";
    const std::size_t end = text.rfind(close);
    if (at == std::string::npos || end == std::string::npos || end < at) {
        return text;
    }
    return text.erase(at, end + close.size() - at);
}

// Doors of another class than the test style's.
class other_door : public test_door_style::door
{
public:
    zel::object* do_clone() const override { return new other_door(*this); }
};

// Side profiles of widths min to max, with an overlap.
class sized_profile_info : public zel::doors::base_profile_info
{
public:
    sized_profile_info(int min, int max) : m_min(min), m_max(max) {}
    int get_min_door_width(const zel::doors::door*) const override { return m_min; }
    int get_max_door_width(const zel::doors::door*) const override { return m_max; }
    int get_layout_max_door_width(const zel::doors::door*) const override { return m_max; }

private:
    int m_min;
    int m_max;
};

class overlap_profile : public test_door_style::side_profile
{
public:
    overlap_profile(int overlap, const zel::doors::base_profile_info* info) : m_overlap(overlap), m_info(info) {}
    zel::object* do_clone() const override { return new overlap_profile(*this); }
    int get_overlap() const override { return m_overlap; }
    const zel::doors::base_profile_info* get_profile_info() const override { return m_info; }

private:
    int m_overlap;
    const zel::doors::base_profile_info* m_info;
};

// The test style with side profiles of another overlap and other widths.
class overlap_style : public test_door_style::factory
{
public:
    overlap_style(int overlap, int min, int max) : factory("test_overlap"), m_info(min, max), m_overlap(overlap) {}
    zel::doors::base_profile* create_side_profile() override { return new overlap_profile(m_overlap, &m_info); }

private:
    sized_profile_info m_info;
    int m_overlap;
};

template <class Base> class copyable_part : public model_stubs::object_stub<Base>
{
public:
    using model_stubs::object_stub<Base>::object_stub;
    zel::object* do_clone() const override { return new copyable_part(*this); }
};
using test_grip = copyable_part<zel::doors::grip>;
using test_lock = copyable_part<zel::doors::lock>;

struct door_group_test : ::testing::Test
{
    door_frame_fixture::test_style_files files;
};

// ---- How many doors ----

TEST_F(door_group_test, each_subgroup_gets_the_fewest_doors_the_strategy_and_the_wish_allow)
{
    const struct
    {
        const char* strategy;
        int width;
        int wish;
        std::vector<unsigned> tracks;
    } cases[] = {
        {"door_strategy2", 30000, -1, {0, 1, 0}},          // 3 at most 12500, more than the two tracks
        {"door_strategy2", 9700, -1, {0, 1}},              // one would do, the two tracks take two
        {"door_strategy2", 9000, -1, {0}},                 // two of 5000, 300 overlapping, need 9700
        {"door_strategy2", 5000, -1, {0}},                 // room for one door only
        {"door_strategy2", 3000, -1, {}},                  // not even one door of 5000
        {"door_strategy3", 20000, -1, {0, 1, 2}},          // two would do, three tracks
        {"door_strategy1", 20000, -1, {0, 0}},             // one track
        {"door_strategy2", 30000, 4, {0, 1, 0, 1}},        // the wish, within what fits
        {"door_strategy2", 30000, 9, {0, 1, 0}},           // a wish of more than fit
    };
    for (const auto& c : cases) {
        test_system s(c.width, 25000, 3, c.strategy);
        s.group->create_doors(nullptr, c.wish);
        std::vector<unsigned> tracks;
        for (const door* d : s.doors()) {
            tracks.push_back(d->get_track_index());
            EXPECT_EQ(d->get_subgroup(), 0);
            EXPECT_GE(d->get_width(), 5000) << "laid out, no narrower than its style allows: " << c.width;
        }
        EXPECT_EQ(tracks, c.tracks) << c.strategy << " " << c.width << " " << c.wish;
    }
}

TEST_F(door_group_test, new_subgroups_rebuild_the_doors_from_the_first_one)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    s.group->get_door(0)->set_flag("MARKED_STYLE");
    s.group->set_subgroups({{0, 15000}, {15000, 30000}});
    ASSERT_EQ(s.group->get_subgroup_count(), 2u);
    const std::vector<door*> doors = s.doors();
    ASSERT_EQ(doors.size(), 4u) << "two doors in each half";
    EXPECT_EQ(doors[0]->get_subgroup(), 0);
    EXPECT_EQ(doors[1]->get_subgroup(), 0);
    EXPECT_EQ(doors[2]->get_subgroup(), 1);
    EXPECT_EQ(doors[3]->get_subgroup(), 1);
    for (const door* d : doors) {
        EXPECT_TRUE(d->get_flag("MARKED_STYLE")) << "a copy of the first door";
    }
    EXPECT_EQ(s.group->count_overlaps(), 2) << "one overlapping pair in each half";
}

// ---- Widths and places ----

TEST_F(door_group_test, two_doors_share_the_opening_and_overlap)
{
    test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    EXPECT_EQ(s.group->get_required_door_width(0), 20300);
    EXPECT_EQ(s.widths(), (std::vector<int>{10150, 10150}));
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 9850}));
}

TEST_F(door_group_test, doors_on_one_track_keep_two_gaps_and_the_free_ends_two_gaps)
{
    test_system s(30000, 25000, 1, "door_strategy1");
    s.line.door_gap = 10;
    s.group->create_doors(nullptr, -1);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.group->get_required_door_width(0), 30000 - 2 * 10 * 2 - 10 - 10);
    EXPECT_EQ(s.widths(), (std::vector<int>{9980, 9980, 9980}));
    EXPECT_EQ(s.xs(), (std::vector<int>{20, 10020, 20020}));
    EXPECT_EQ(s.xs().back() + s.widths().back(), s.group->get_usable_width(0)) << "the last ends at the usable width";
}

TEST_F(door_group_test, a_subgroup_at_an_inner_border_starts_one_gap_in)
{
    test_system s(30000, 25000, 1, "door_strategy1");
    s.line.door_gap = 10;
    s.group->set_subgroups({{0, 15000}, {15000, 30000}});
    EXPECT_TRUE(s.group->is_open_side(0, 0));
    EXPECT_FALSE(s.group->is_open_side(0, 1));
    EXPECT_FALSE(s.group->is_open_side(1, 0));
    EXPECT_TRUE(s.group->is_open_side(1, 1));
    const std::vector<door*> doors = s.doors();
    ASSERT_EQ(doors.size(), 4u);
    EXPECT_EQ(doors[0]->get_position().x, 20) << "the free end: two gaps";
    EXPECT_EQ(doors[2]->get_position().x, 15010) << "the inner border: one gap";
}

TEST_F(door_group_test, a_corner_to_a_neighbour_system_snaps_to_45_or_90_degrees)
{
    const long double k45 = std::tan(22.5L * 3.14159265358979323846L / 180.0L);
    const struct
    {
        double neighbour_rotation;
        long double offset;
    } cases[] = {{-50, 450 * k45}, {-80, 450}, {-40, 450 * k45}, {50, 0}, {80, 0}};
    for (const auto& c : cases) {
        test_system s(20000, 25000);
        catalogue_doubles::system_double neighbour;
        neighbour.set_rotation(c.neighbour_rotation);
        auto link = std::make_unique<joined_systems>(&neighbour, s.system);
        // No doors: the profiles add nothing; one step of the track spacing
        // (450) for the outer track of two when the corner turns forward.
        EXPECT_NEAR(static_cast<double>(s.group->get_side_offset(0, 0)), static_cast<double>(c.offset), 1e-9)
            << c.neighbour_rotation;
        link.reset();
    }
}

TEST_F(door_group_test, a_corner_adds_the_side_profiles_own_offset)
{
    test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    catalogue_doubles::system_double neighbour;
    neighbour.set_rotation(-45);
    auto* left = dynamic_cast<test_door_style::side_profile*>(s.group->get_door(0)->get_side_profile(false));
    ASSERT_NE(left, nullptr);
    left->corner_offsets = {11, 22, 33, 44};
    auto link = std::make_unique<joined_systems>(&neighbour, s.system);
    const long double k45 = std::tan(22.5L * 3.14159265358979323846L / 180.0L);
    EXPECT_NEAR(static_cast<double>(s.group->get_side_offset(0, 0)), static_cast<double>(450 * k45 + 44), 1e-9)
        << "turning forward at 45 degrees: the fourth offset";
    left->flip();
    EXPECT_NEAR(static_cast<double>(s.group->get_side_offset(0, 0)), static_cast<double>(450 * k45 + 22), 1e-9)
        << "a flipped profile turns the other way: the second offset";
    s.line.track_corner_offset = true;
    EXPECT_NEAR(static_cast<double>(s.group->get_side_offset(0, 0)), static_cast<double>(450 * k45 + 33), 1e-9)
        << "by the track: track 0 takes the third";
    EXPECT_FALSE(s.group->is_open_side(0, 0)) << "a neighbour closes the side";
    link.reset();
}

TEST_F(door_group_test, a_width_with_a_half_tenth_is_cut_and_the_next_door_advances_by_the_rounded_width)
{
    test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    std::vector<util::bounded_size> entries = s.group->collect_size_bounds(0, 10150.5);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].min, 5000);
    EXPECT_EQ(entries[0].max, 15000);
    s.group->apply_sizes(0, entries);
    EXPECT_EQ(s.widths(), (std::vector<int>{10150, 10150}));
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 10151 - 300}));

    util::bounded_size spacer;
    spacer.spacer = true;
    spacer.value = 999.5;
    entries.insert(entries.begin() + 1, spacer);
    s.group->apply_sizes(0, entries);
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 10151 + 1000 - 300})) << "a spacer stretch between the doors";
}

// The two doors at 15000 each cover 30000; the group's two doors need the
// width plus their overlap.
TEST_F(door_group_test, a_shortfall_above_10_adds_a_door_and_one_of_10_none)
{
    const struct
    {
        int width;
        unsigned doors;
    } cases[] = {{29710, 2}, {29711, 3}};
    for (const auto& c : cases) {
        test_system s(20000, 25000);
        s.group->create_doors(nullptr, -1);
        s.frame->set_size(vector3<int>(c.width, 25000, 600));
        EXPECT_EQ(s.group->get_door_count(), c.doors) << c.width;
    }
}

// With gaps the added door changes the width the doors must cover: the
// copy on track 0 before the first door adds a pair on one track.
TEST_F(door_group_test, the_added_door_counts_in_the_width_to_cover_and_the_others_keep_their_hardware)
{
    test_system s(20000, 25000);
    s.line.door_gap = 10;
    s.group->create_doors(nullptr, -1);
    door* first = s.group->get_door(0);
    door* second = s.group->get_door(1);
    auto* grip = new test_grip(nullptr);
    ASSERT_TRUE(second->add_object(grip));
    auto* first_grip = new test_grip(nullptr);
    ASSERT_TRUE(first->add_object(first_grip));
    // One layout of the group alone (a frame lays its group out twice).
    s.group->set_size(vector3<int>(29800, s.group->get_height(), s.group->get_depth()));
    ASSERT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.group->get_required_door_width(0), 29800 + 300 - 2 * 10 - 10 - 10);
    EXPECT_EQ(s.widths(), (std::vector<int>{10020, 10020, 10020}));
    EXPECT_EQ(s.xs(), (std::vector<int>{20, 10060, 19780}));
    EXPECT_EQ(s.xs().back() + s.widths().back(), 29800) << "the last door ends at the group's end";
    EXPECT_EQ(s.group->get_door(1), first);
    EXPECT_EQ(s.group->get_door(2), second);
    EXPECT_EQ(grip->get_parent(), second) << "a layout keeps the grips";
    EXPECT_EQ(first_grip->get_parent(), first);
    EXPECT_TRUE(zel::find_descendants<zel::doors::grip>(s.group->get_door(0)).empty()) << "the copy takes none";
}

TEST_F(door_group_test, moving_the_group_keeps_its_inner_borders_in_place)
{
    test_system s(30000, 25000);
    s.group->set_subgroups({{0, 10000}, {10000, 20000}, {20000, 30000}});
    s.group->set_position(s.group->get_position() + vector3<int>(500, 0, 0));
    const std::vector<subgroup> borders(s.group->begin_subgroups(), s.group->end_subgroups());
    EXPECT_EQ(borders, (std::vector<subgroup>{{0, 9500}, {9500, 19500}, {19500, 30000}}));
}

TEST_F(door_group_test, a_new_group_has_one_subgroup_that_takes_its_width)
{
    door_group group(nullptr);
    ASSERT_EQ(group.get_subgroup_count(), 1u);
    EXPECT_EQ(*group.begin_subgroups(), (subgroup{0, 0}));
    EXPECT_EQ(group.get_door_count(), 0u);
    group.set_size(vector3<int>(18000, 24000, 600));
    EXPECT_EQ(*group.begin_subgroups(), (subgroup{0, 18000}));
    EXPECT_EQ(group.class_id(), "qrv_door_group");
}

// ---- Dropping, inserting and deleting doors ----

TEST_F(door_group_test, a_dropped_door_is_taken_where_its_subgroup_has_room_for_it)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    std::unique_ptr<door> extra(s.style.build_door());
    const struct
    {
        int x;
        bool taken;
    } places[] = {{0, true}, {10200, true}, {30000, true}, {30001, false}, {-1, false}};
    for (const auto& p : places) {
        extra->set_position(vector3<int>(p.x, 0, 0));
        EXPECT_EQ(s.group->accept_object(extra.get()), p.taken) << p.x;
    }
    other_door stranger;
    stranger.set_position(vector3<int>(100, 0, 0));
    EXPECT_FALSE(s.group->accept_object(&stranger)) << "another class than the first door";

    test_system narrow(20000, 25000);
    narrow.group->create_doors(nullptr, -1);
    narrow.frame->set_size(vector3<int>(14000, 25000, 600));
    std::unique_ptr<door> third(narrow.style.build_door());
    third->set_position(vector3<int>(100, 0, 0));
    EXPECT_FALSE(narrow.group->accept_object(third.get())) << "three of 5000 need 15000 of 14300";
}

// Side slopes deeper than the group leave a negative width to cover.
TEST_F(door_group_test, a_stretch_without_room_takes_no_door)
{
    test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    s.frame->set_side_slope(0, zel::side_slope(1, 40000));
    s.frame->set_side_slope(1, zel::side_slope(1, 40000));
    ASSERT_LT(s.group->get_required_door_width(0), 0);
    std::unique_ptr<door> extra(s.style.build_door());
    extra->set_position(vector3<int>(100, 0, 0));
    EXPECT_FALSE(s.group->accept_object(extra.get()));
}

TEST_F(door_group_test, an_added_door_goes_before_the_door_under_it_and_the_widths_are_shared_again)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    door* third = s.group->get_door(2);
    ASSERT_TRUE(s.group->get_door(0)->add_object(new test_grip(nullptr)));
    ASSERT_TRUE(third->add_object(new test_lock(nullptr)));
    door* extra = s.style.build_door();
    extra->set_position(vector3<int>(third->get_position().x + 500, 0, 0)); // under the third door only
    ASSERT_TRUE(s.group->add_object(extra));
    ASSERT_EQ(s.group->get_door_count(), 4u);
    EXPECT_EQ(s.group->get_door(2), extra);
    EXPECT_EQ(s.group->get_door(3), third);
    EXPECT_EQ(extra->get_track_index(), 0u);
    EXPECT_EQ(extra->get_subgroup(), 0);
    EXPECT_EQ(s.widths(), (std::vector<int>{7650, 7650, 7650, 7650})) << "30600 over four";
    EXPECT_TRUE(zel::find_descendants<zel::doors::grip>(s.group).empty()) << "a new door set drops the grips";
    EXPECT_TRUE(zel::find_descendants<zel::doors::lock>(s.group).empty()) << "and the locks";
    EXPECT_EQ(s.system->chain_updates, 1);
}

TEST_F(door_group_test, a_door_that_the_opening_cannot_take_after_all_is_handed_back)
{
    // The doors fill the opening to their minimum: adding one between two
    // doors on different tracks turns one overlapping pair into a pair on
    // one track, two gaps instead of an overlap.
    test_system s(20000, 25000);
    overlap_style style(300, 4000, 15000);
    s.group->set_factory(&style);
    s.line.door_gap = 10;
    s.group->create_doors(nullptr, 3);
    // 16005 for three, 15985 for four: four of 4000 fit what three need,
    // not what four need.
    s.frame->set_size(vector3<int>(15425, 25000, 600));
    ASSERT_EQ(s.group->get_door_count(), 3u);
    ASSERT_EQ(s.group->get_required_door_width(0), 16005);
    door* extra = style.build_door();
    const door* first = s.group->get_door(0);
    extra->set_position(vector3<int>(first->get_position().x + first->get_width() + 50, 0, 0));
    ASSERT_TRUE(s.group->accept_object(extra));
    zeltest::log_capture log;
    EXPECT_FALSE(s.group->add_object(extra));
    EXPECT_EQ(extra->get_parent(), nullptr) << "handed back";
    EXPECT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(log.count("does not fit"), 1) << log.text();
    for (const door* d : s.doors()) {
        EXPECT_EQ(d->get_error_state() & zel::doors::ERR_DOOR_LAYOUT, 0) << "the doors are laid out again";
    }
    delete extra;
}

// The second subgroup could be laid out without the door; the first, which
// loses it, cannot: the delete is refused.
TEST_F(door_group_test, deleting_a_door_lays_the_others_out_or_is_refused)
{
    test_system s(29500, 25000);
    overlap_style style(3000, 5000, 15000);
    s.group->set_factory(&style);
    s.group->set_subgroups({{0, 9500}, {9500, 29500}});
    s.group->clear_doors();
    s.group->create_doors(nullptr, 3);
    ASSERT_EQ(s.group->get_subgroup_doors(0).size(), 3u);
    ASSERT_EQ(s.group->get_subgroup_doors(1).size(), 3u);
    EXPECT_EQ(s.widths(), (std::vector<int>{5166, 5166, 5166, 8666, 8666, 8666})) << "15500 and 26000 over three";
    door* middle = s.group->get_door(1);
    EXPECT_FALSE(s.group->delete_child(middle)) << "two doors on one track need 10000 of 9500";
    EXPECT_EQ(s.group->get_door_count(), 6u);
    EXPECT_EQ(s.group->get_door(1), middle) << "the door stays";
    EXPECT_EQ(s.widths(), (std::vector<int>{5166, 5166, 5166, 8666, 8666, 8666}));

    EXPECT_TRUE(s.group->delete_child(s.group->get_door(2)));
    EXPECT_EQ(s.group->get_door_count(), 5u);
    EXPECT_EQ(s.group->get_subgroup_doors(0).size(), 2u);
    EXPECT_EQ(s.widths()[0], 6250) << "12500 over two";
    EXPECT_EQ(s.widths()[1], 6250);
    std::unique_ptr<door> stranger(style.build_door());
    EXPECT_FALSE(s.group->delete_child(stranger.get())) << "not a door of the group";
}

// A group whose door list a test sets directly.
class listed_group : public door_group
{
public:
    listed_group() : door_group(nullptr) {}
    void take_door(door* d)
    {
        add_child_object(d);
        m_door_ids.push_back(d->get_id());
    }
    void name_doors(const std::vector<door*>& doors)
    {
        m_door_ids.clear();
        for (const door* d : doors) {
            m_door_ids.push_back(d->get_id());
        }
    }
};

// The group answers a door's index, the door at an index and whether a door
// is its own from what it found last; each change of the door list (a door
// added before the others, one deleted, the list read again, the group
// copied, the list set anew, a child taken out) must show in the next answers, also after every door was looked
// up once before the change.
TEST_F(door_group_test, door_lookups_follow_every_change_of_the_door_list)
{
    test_system s(40000, 25000);
    s.group->create_doors(nullptr, 4);
    std::vector<door*> expected = s.doors();
    ASSERT_EQ(expected.size(), 4u);
    const auto check = [](const door_group& group, const std::vector<door*>& doors, const char* after) {
        ASSERT_EQ(group.get_door_count(), doors.size()) << after;
        for (unsigned i = 0; i < doors.size(); ++i) {
            EXPECT_EQ(group.get_door(i), doors[i]) << after << ": door " << i;
            EXPECT_EQ(group.door_at(i), doors[i]) << after << ": door " << i;
            EXPECT_TRUE(group.has_door(doors[i])) << after << ": door " << i;
            EXPECT_EQ(group.get_door_index(doors[i]), i) << after << ": door " << i;
        }
        std::vector<door*> walked;
        for (auto it = group.begin_doors(); it != group.end_doors(); ++it) {
            walked.push_back(*it);
        }
        EXPECT_EQ(walked, doors) << after << ": the walk over the doors";
    };
    check(*s.group, expected, "made");

    door* extra = s.style.build_door();
    extra->set_position(vector3<int>(expected[0]->get_position().x + 500, 0, 0)); // under the first door
    ASSERT_TRUE(s.group->add_object(extra));
    expected.insert(expected.begin(), extra);
    check(*s.group, expected, "a door added in front");

    door* gone = expected[2];
    ASSERT_TRUE(s.group->delete_child(gone));
    expected.erase(expected.begin() + 2);
    check(*s.group, expected, "a door deleted");
    std::unique_ptr<door> stranger(s.style.build_door());
    EXPECT_FALSE(s.group->has_door(stranger.get())) << "a door of no group";

    // The list names the doors in another order, as a fixture sets it; a
    // door child leaves the group while the list still names it.
    listed_group listed;
    std::vector<door*> own;
    for (int i = 0; i < 4; ++i) {
        own.push_back(s.style.build_door());
        listed.take_door(own.back());
    }
    check(listed, own, "listed");
    std::reverse(own.begin(), own.end());
    listed.name_doors(own);
    check(listed, own, "the list in another order");
    std::unique_ptr<zel::object> taken(own[1]);
    ASSERT_TRUE(listed.remove_child_object(own[1]));
    EXPECT_EQ(listed.get_door(1), nullptr) << "an id that names no child any more";
    EXPECT_EQ(listed.get_door(2), own[2]);
    EXPECT_EQ(listed.get_door_index(own[2]), 2u);

    std::unique_ptr<door_group> copy(dynamic_cast<door_group*>(s.group->clone()));
    ASSERT_TRUE(copy);
    std::vector<door*> copied;
    for (auto it = copy->begin_doors(); it != copy->end_doors(); ++it) {
        ASSERT_TRUE(*it);
        EXPECT_EQ((*it)->get_parent(), copy.get()) << "the copy's own doors";
        copied.push_back(*it);
    }
    check(*copy, copied, "copied");
    check(*s.group, expected, "the original after the copy");
}

// Three doors (15000 at the widest, 12500 when an opening is divided) on
// tracks 0, 1, 0 cover 31000; without the middle one the other two, on one
// track, reach 30000 at their widest: the
// delete is refused (a layout would bring a copy back on track 0), the doors
// keep their tracks and widths and the reason is noted for the command.
TEST_F(door_group_test, a_door_the_others_cannot_cover_the_stretch_without_is_not_deleted)
{
    test_system s(31000, 25000);
    s.group->create_doors(nullptr, -1);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    const std::vector<int> widths = s.widths();
    door* middle = s.group->get_door(1);
    feedback.set_message(0, std::string(), std::string());
    EXPECT_FALSE(s.group->delete_child(middle));
    EXPECT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.group->get_door(1), middle);
    std::vector<unsigned> tracks;
    for (const door* d : s.doors()) {
        tracks.push_back(d->get_track_index());
    }
    EXPECT_EQ(tracks, (std::vector<unsigned>{0, 1, 0}));
    EXPECT_EQ(s.widths(), widths);
    EXPECT_EQ(feedback.get_kind(), 2);
    EXPECT_FALSE(feedback.get_text().empty());
    feedback.set_message(0, std::string(), std::string());

    // Four doors (the wish): without the second the three others need 31300
    // (one overlap) and reach 45000, so it goes and they keep their tracks.
    test_system four(31000, 25000);
    four.group->create_doors(nullptr, 4);
    ASSERT_EQ(four.group->get_door_count(), 4u);
    EXPECT_TRUE(four.group->delete_child(four.group->get_door(1)));
    tracks.clear();
    for (const door* d : four.doors()) {
        tracks.push_back(d->get_track_index());
    }
    EXPECT_EQ(tracks, (std::vector<unsigned>{0, 0, 1})) << "no copy comes back";
    EXPECT_EQ(feedback.get_kind(), 0);
}

// ---- A failed layout ----

TEST_F(door_group_test, a_subgroup_that_cannot_be_laid_out_fails_the_layout_and_its_doors_show_it)
{
    test_system s(30000, 25000);
    s.group->set_subgroups({{0, 20000}, {20000, 30000}});
    ASSERT_EQ(s.group->get_subgroup_doors(0).size(), 2u);
    ASSERT_EQ(s.group->get_subgroup_doors(1).size(), 2u);
    EXPECT_TRUE(s.group->layout_doors(false));
    // The group narrows: the second half keeps 4000 for its two doors.
    zeltest::log_capture log;
    s.frame->set_size(vector3<int>(24000, 25000, 600));
    const std::vector<door*> right = s.group->get_subgroup_doors(1);
    const std::vector<int> kept{right[0]->get_position().x, right[1]->get_position().x};
    EXPECT_FALSE(s.group->layout_doors(false)) << "one subgroup failed";
    EXPECT_EQ(right[0]->get_position().x, kept[0]) << "its doors stay where they were";
    EXPECT_EQ(right[1]->get_position().x, kept[1]);
    for (const door* d : right) {
        EXPECT_NE(d->get_error_state() & zel::doors::ERR_DOOR_LAYOUT, 0);
        EXPECT_EQ(d->get_error_msg_id(), "ERR_DOOR_LAYOUT");
    }
    for (const door* d : s.group->get_subgroup_doors(0)) {
        EXPECT_EQ(d->get_error_state() & zel::doors::ERR_DOOR_LAYOUT, 0);
    }
    EXPECT_GE(log.count("subgroup 1"), 1) << log.text();
    s.frame->set_size(vector3<int>(30000, 25000, 600));
    EXPECT_TRUE(s.group->layout_doors(false));
    for (const door* d : right) {
        EXPECT_EQ(d->get_error_state() & zel::doors::ERR_DOOR_LAYOUT, 0) << "laid out again: the mark goes";
    }
}

// ---- Design file ----

struct group_file : door_group_test
{
    std::unique_ptr<door_group> read(const std::string& text) const
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto g = std::make_unique<door_group>(nullptr);
        zel::xml_read_source source("design.zelqv");
        g->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return g;
    }
};

TEST_F(group_file, the_subgroups_come_back_in_order_and_the_doors_left_to_right)
{
    test_system s(30000, 25000);
    s.group->set_subgroups({{0, 12000}, {12000, 30000}});
    std::string text = test_door_style::xml_text_of(*s.group);
    // The doors stored in the reverse order of their places.
    const std::vector<std::string> doors = elements_of(text, "test_style_door");
    ASSERT_EQ(doors.size(), s.group->get_door_count());
    std::string reversed;
    for (auto it = doors.rbegin(); it != doors.rend(); ++it) {
        reversed += *it;
    }
    const std::size_t first = text.find(doors.front());
    const std::size_t end = text.find(doors.back()) + doors.back().size();
    text.replace(first, end - first, reversed);

    const std::unique_ptr<door_group> back = read(text);
    const std::vector<subgroup> borders(back->begin_subgroups(), back->end_subgroups());
    EXPECT_EQ(borders, (std::vector<subgroup>{{0, 12000}, {12000, 30000}}));
    ASSERT_EQ(back->get_door_count(), s.group->get_door_count());
    for (unsigned i = 0; i + 1 < back->get_door_count(); ++i) {
        EXPECT_LT(back->get_door(i)->get_position().x, back->get_door(i + 1)->get_position().x) << i;
    }
    EXPECT_EQ(back->get_factory(), &s.style);
}

TEST_F(group_file, a_damaged_group_takes_one_subgroup_the_lines_style_and_strategy_2)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    const std::string text = test_door_style::xml_text_of(*s.group);
    std::string damaged = without_element(text, "subgroup_vector");
    damaged = zel_test::replace_matches(damaged, "<factory_id>[^<]*</factory_id>",
                                        "<factory_id>gone_b</factory_id>");
    damaged = zel_test::replace_matches(damaged, "<placement_id>[^<]*</placement_id>",
                                        "<placement_id>nine</placement_id>");
    zeltest::log_capture log;
    xml::tag element;
    element.parse(damaged, xml::ignore_whitespace_between_elements);
    auto* back = new door_group(nullptr);
    s.frame->set_door_group(nullptr);
    s.inner->get_frame()->add_child_object(back);
    {
        zel::xml_read_source source("design.zelqv");
        back->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    }
    ASSERT_EQ(back->get_subgroup_count(), 1u);
    EXPECT_EQ(*back->begin_subgroups(), (subgroup{0, 30000}));
    EXPECT_EQ(back->get_factory(), &s.style) << "the line's default style";
    ASSERT_NE(back->get_placement_strategy(), nullptr);
    EXPECT_STREQ(back->get_placement_strategy()->get_name(), "door_strategy2");
    EXPECT_EQ(log.count("subgroup_vector"), 1) << log.text();
    EXPECT_EQ(log.count("gone_b"), 1) << log.text();
    EXPECT_EQ(log.count("nine"), 1) << log.text();
    EXPECT_GE(log.count("design.zelqv"), 3) << log.text();
    back->set_size(vector3<int>(28000, 24000, 600));
    EXPECT_EQ(*back->begin_subgroups(), (subgroup{0, 28000})) << "a size change works on the one subgroup";
}

// Subgroup borders a design cannot hold (beyond the largest size, the
// smallest int) or that run backwards or into the one before: the border is
// told with the file and key, and the group is read as one subgroup, which a
// layout then works on without overflowing.
TEST_F(group_file, subgroup_borders_out_of_range_or_order_give_one_subgroup)
{
    test_system s(30000, 25000);
    s.group->set_subgroups({{0, 12000}, {12000, 30000}});
    const std::string text = test_door_style::xml_text_of(*s.group);
    const std::string borders = "<left>12000</left>";
    ASSERT_NE(text.find(borders), std::string::npos);
    const struct
    {
        const char* what;
        std::string left;
        const char* told;
    } cases[] = {
        {"the smallest int", "-2147483648", "key left"},
        {"beyond the largest size", "200000000", "key left"},
        {"into the one before", "11000", "into the one before it"},
        {"backwards", "31000", "backwards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = text;
        damaged.replace(damaged.find(borders), borders.size(), "<left>" + c.left + "</left>");
        zeltest::log_capture log;
        xml::tag element;
        element.parse(damaged, xml::ignore_whitespace_between_elements);
        auto* back = new door_group(nullptr);
        s.frame->set_door_group(nullptr);
        s.inner->get_frame()->add_child_object(back);
        {
            zel::xml_read_source source("design.zelqv");
            back->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        }
        EXPECT_GE(log.count(c.told), 1) << log.text();
        ASSERT_EQ(back->get_subgroup_count(), 1u);
        EXPECT_EQ(*back->begin_subgroups(), (subgroup{0, 30000}));
        EXPECT_GE(log.count("design.zelqv"), 1) << log.text();
        back->set_size(vector3<int>(28000, 24000, 600));
        for (auto it = back->begin_subgroups(); it != back->end_subgroups(); ++it) {
            EXPECT_LE(it->left, it->right);
            EXPECT_GE(it->left, -100000000);
        }
        s.inner->get_frame()->delete_child(back);
    }
}

} // namespace catalogue_doors_door_group_test
