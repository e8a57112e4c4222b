// A door system of the test line from start to end, without a view: a frame
// 30000 x 25000 with two-track rails and a door group of the test style
// with strategy 2 makes three doors; a resize and a deleted door lay them
// out again; a copy of the frame finds its own parts; the frame written to
// a design and read back is the same.
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "door_frame_fixture.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_door_system_scenario_test {

using door_frame_fixture::test_system;
using zel::doors::door;
using zel::doors::door_group;
using zel::doors::frame;

struct door_system_scenario : ::testing::Test
{
    door_frame_fixture::test_style_files files;
};

// The three doors of 30000: 3 doors at most 12500 wide when an opening is
// divided, two pairs overlapping 300 on the two tracks: 30600 / 3 = 10200.
TEST_F(door_system_scenario, a_frame_makes_three_doors_and_lays_them_out_again_after_each_change)
{
    test_system s(30000, 25000);
    EXPECT_EQ(s.group->get_position(), vector3<int>(0, 150, 0)) << "above the floor rail: its height + 50";
    EXPECT_EQ(s.group->get_height(), 25000 - 150 - 200) << "below the line's top clearance";
    s.group->create_doors(nullptr, -1);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.widths(), (std::vector<int>{10200, 10200, 10200}));
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 9900, 19800}));
    const std::vector<door*> doors = s.doors();
    EXPECT_EQ(doors[0]->get_track_index(), 0u);
    EXPECT_EQ(doors[1]->get_track_index(), 1u);
    EXPECT_EQ(doors[2]->get_track_index(), 0u);
    EXPECT_EQ(doors[1]->get_position().z, 1 * 450 + 40) << "the line's second track";
    EXPECT_EQ(doors[0]->get_height(), s.group->get_height());
    for (const door* d : doors) {
        ASSERT_NE(d->get_filling(), nullptr);
        EXPECT_EQ(d->get_filling()->get_width(), 10200 - 2 * 100) << "the test profiles' margins";
    }

    s.frame->set_size(vector3<int>(24900, 25000, 600));
    EXPECT_EQ(s.group->get_width(), 24900);
    EXPECT_EQ(s.widths(), (std::vector<int>{8500, 8500, 8500})) << "25500 over the three doors";
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 8200, 16400}));
    EXPECT_EQ(s.ceiling->get_width(), 24900);
    EXPECT_EQ(s.floor->get_width(), 24900);
    for (const door* d : doors) {
        EXPECT_EQ(d->get_segments().front()->get_width(), 8500 - 2 * 100) << "the segment follows the narrower door";
    }

    EXPECT_TRUE(s.group->delete_child(doors[2]));
    ASSERT_EQ(s.group->get_door_count(), 2u);
    EXPECT_EQ(s.widths(), (std::vector<int>{12600, 12600})) << "25200 over the two doors left";
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 12300}));
    EXPECT_EQ(s.system->chain_updates, 1) << "the chain follows a deleted door";
}

TEST_F(door_system_scenario, a_copy_of_the_frame_finds_its_own_parts)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    std::unique_ptr<frame> copy(static_cast<frame*>(s.frame->clone()));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->get_ceiling_rail(), nullptr);
    ASSERT_NE(copy->get_floor_rail(), nullptr);
    door_group* group = copy->get_door_group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(copy->get_ceiling_rail()->get_parent(), copy.get());
    EXPECT_EQ(copy->get_floor_rail()->get_parent(), copy.get());
    EXPECT_EQ(group->get_parent(), copy.get());
    ASSERT_EQ(group->get_door_count(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        ASSERT_NE(group->get_door(i), nullptr) << i;
        EXPECT_EQ(group->get_door(i)->get_parent(), group) << i;
        EXPECT_EQ(group->get_door(i)->get_position(), s.group->get_door(i)->get_position()) << i;
    }
    EXPECT_EQ(group->get_factory(), &s.style) << "the same style";
    EXPECT_EQ(group->get_placement_strategy(), s.group->get_placement_strategy()) << "a shared strategy";
    EXPECT_EQ(copy->get_track_count(), 2u);
}

TEST_F(door_system_scenario, a_frame_written_and_read_back_is_the_same)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    xml::tag element;
    s.frame->write_to_xml(element);
    std::ostringstream written;
    element.write_to_stream(written);

    zeltest::log_capture log;
    frame back(nullptr);
    xml::tag parsed;
    parsed.parse(written.str(), xml::ignore_whitespace_between_elements);
    back.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_TRUE(log.lines().empty()) << log.text();
    EXPECT_EQ(test_door_style::xml_text_of(back), written.str());
    door_group* group = back.get_door_group();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->get_door_count(), 3u);
    EXPECT_EQ(group->get_factory(), &s.style);
    ASSERT_NE(group->get_placement_strategy(), nullptr);
    EXPECT_STREQ(group->get_placement_strategy()->get_name(), "door_strategy2");
    EXPECT_EQ(group->get_subgroup_count(), 1u);
    EXPECT_EQ(group->begin_subgroups()->right, 30000);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(group->get_door(i)->get_position(), s.group->get_door(i)->get_position()) << i;
        EXPECT_EQ(group->get_door(i)->get_track_index(), s.group->get_door(i)->get_track_index()) << i;
    }
    EXPECT_EQ(back.get_ceiling_rail()->get_id(), s.ceiling->get_id());
}

} // namespace catalogue_doors_door_system_scenario_test
