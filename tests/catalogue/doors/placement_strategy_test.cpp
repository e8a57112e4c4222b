// Door placement strategies: the track of each door, the strategies made
// again by name, the rail-count choice of the door catalogue frames, and the
// range clamp of the door drag.
#include "../doubles/doubles.h"
#include "catalogue/doors/core/clamp_range.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/assembly/system_builder2.h"

#include <gtest/gtest.h>

#include <vector>

namespace catalogue_doors_placement_strategy_test {

using namespace zel::doors;

// Asks for one door index at a time, counting up from 0, so the result has one entry per door and
// is empty for zero doors. Working through the base class lets the same helper read a strategy
// made on the spot and one that came back from the factory.
std::vector<unsigned> tracks_of(const door_placement_strategy& s, unsigned doors)
{
    std::vector<unsigned> tracks;
    for (unsigned i = 0; i < doors; ++i) {
        tracks.push_back(s.get_track_for_door(i));
    }
    return tracks;
}

TEST(placement_strategies, each_puts_the_doors_on_its_tracks)
{
    // The expected track is the door index modulo the track count: with three tracks door 5 gets 5
    // % 3 = 2 and door 6 starts again at 0. The counts 5 and 7 end in the middle of a round.
    EXPECT_EQ(tracks_of(door_strategy1(), 4), (std::vector<unsigned>{0, 0, 0, 0}));
    EXPECT_EQ(tracks_of(door_strategy2(), 4), (std::vector<unsigned>{0, 1, 0, 1}));
    EXPECT_EQ(tracks_of(door_strategy3(), 6), (std::vector<unsigned>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(tracks_of(door_strategy2(), 5), (std::vector<unsigned>{0, 1, 0, 1, 0}));
    EXPECT_EQ(tracks_of(door_strategy3(), 7), (std::vector<unsigned>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(door_strategy1().get_track_count(), 1u);
    EXPECT_EQ(door_strategy2().get_track_count(), 2u);
    EXPECT_EQ(door_strategy3().get_track_count(), 3u);
    EXPECT_STREQ(door_strategy1().get_name(), "door_strategy1");
    EXPECT_STREQ(door_strategy2().get_name(), "door_strategy2");
    EXPECT_STREQ(door_strategy3().get_name(), "door_strategy3");
}

TEST(placement_strategies, a_strategy_is_made_again_by_its_name)
{
    // Empties the factory first, so that the failed lookup below does not depend on what ran
    // before this test.
    release_placement_strategies();
    EXPECT_FALSE(create_placement_strategy("door_strategy2")) << "nothing registered";
    register_placement_strategies();
    EXPECT_EQ(placement_strategy_factory::instance().size(), 3u);
    const door_strategy1 one;
    const door_strategy2 two;
    const door_strategy3 three;
    // The casts give the three pointers one common type, without which the braced list has no
    // element type to deduce.
    for (const door_placement_strategy* saved : {static_cast<const door_placement_strategy*>(&one),
                                                 static_cast<const door_placement_strategy*>(&two),
                                                 static_cast<const door_placement_strategy*>(&three)}) {
        const refcount_ptr<door_placement_strategy> again = create_placement_strategy(saved->get_name());
        // An ASSERT, because the lines after it dereference the pointer.
        ASSERT_TRUE(again) << saved->get_name();
        EXPECT_STREQ(again->get_name(), saved->get_name());
        EXPECT_EQ(again->get_track_count(), saved->get_track_count());
        EXPECT_EQ(tracks_of(*again, 7), tracks_of(*saved, 7)) << saved->get_name();
    }
    EXPECT_FALSE(create_placement_strategy("door_strategy4"));
    EXPECT_FALSE(create_placement_strategy(""));
    register_placement_strategies();
    EXPECT_EQ(placement_strategy_factory::instance().size(), 3u) << "registered again, one entry each";
    release_placement_strategies();
    EXPECT_FALSE(placement_strategy_factory::exists());
}

TEST(placement_strategies, the_rail_count_sets_the_builders_tracks_and_strategy)
{
    catalogue_doubles::system_builder_record& builder = catalogue_doubles::builder_record();
    // The choice counts from 0 and the tracks from 1, so choice 1 means two tracks.
    const struct
    {
        int choice;
        int tracks;
        const char* strategy;
    } cases[] = {{0, 1, "door_strategy1"}, {1, 2, "door_strategy2"}, {2, 3, "door_strategy3"}};
    for (const auto& c : cases) {
        // Puts a door count of 4 in place before each call, so the -1 read afterwards comes from
        // this call and not from the previous round.
        get_system_builder()->set_parameter(1, 4);
        set_rail_count(c.choice);
        EXPECT_EQ(get_system_builder()->get_parameter(0), c.tracks) << c.choice;
        ASSERT_TRUE(builder.strategy) << c.choice;
        EXPECT_STREQ(builder.strategy->get_name(), c.strategy) << c.choice;
        EXPECT_EQ(get_system_builder()->get_parameter(1), -1)
            << "no door count wished any more: " << c.choice;
    }
    // Sets a known state, two tracks with door_strategy2, which the choices outside 0 to 2 must
    // leave as it is.
    set_rail_count(1);
    for (int other : {3, -1, 17}) {
        get_system_builder()->set_parameter(1, 4);
        set_rail_count(other);
        EXPECT_EQ(get_system_builder()->get_parameter(0), 2) << other;
        EXPECT_STREQ(builder.strategy->get_name(), "door_strategy2") << other;
        EXPECT_EQ(get_system_builder()->get_parameter(1), 4) << "unchanged: " << other;
    }
}

TEST(clamp_range, a_value_is_held_between_the_bounds)
{
    // Both bounds belong to the range: 2 stays 2, and 3 comes back as 2.
    const clamp_range tracks{0, 2};
    const struct
    {
        int v, clamped;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {100, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(tracks.clamp(c.v), c.clamped) << c.v;
    }
    // Just one bound acts on each value: 0 is not below 0 but lies above -1, which gives -1, while
    // -3 is below 0 and gives 0. Applying both bounds one after the other would give the same
    // answer for both values.
    EXPECT_EQ((clamp_range{0, -1}).clamp(0), -1) << "an empty range: the upper bound, below the lower";
    EXPECT_EQ((clamp_range{0, -1}).clamp(-3), 0);
}

} // namespace catalogue_doors_placement_strategy_test
