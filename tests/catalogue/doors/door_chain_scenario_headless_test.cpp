// Two joined door systems between the side walls of a room, each closed
// against its wall by a straight attachment, without a view: the chain's
// bumpers and end caps, the validation, one attachment deleted (its system
// takes the room back and a dummy closes the end), and the design saved and
// read back the same.
#include "design_text.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "chain_room.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace catalogue_doors_door_chain_scenario_headless_test {

using namespace zel::doors;
using door_system = zel::doors::system;

using design_text::text_of;

// The attachment of the kind against the wall at the system's end.
straight_wall_attachment* close_end(chain_room::room& r, zel::doors::system* s, bool side, const char* wall)
{
    auto* a = new straight_wall_attachment(nullptr);
    r.space.add_object(a);
    a->set_wall(r.space.get_wall(wall));
    a->set_system(s);
    if (side) {
        // Turned by 180, the attachment extends back from its origin. The origin therefore goes to
        // the far corner, one attachment width beyond the system's end and one depth forward, so
        // that the body fills the gap between system and wall. On the left, unturned, it starts
        // one width before the system.
        a->set_rotation(180.0);
        a->set_position(s->local_to_world(vector3<int>(s->get_width() + a->get_width(), 0, a->get_depth())));
    } else {
        a->set_position(s->local_to_world(vector3<int>(-a->get_width(), 0, 0)));
    }
    // The link is made from both sides: the attachment knows its system from above, and the system
    // learns its attachment here.
    s->set_wall_attachment(side, a);
    return a;
}

TEST(door_chain_between_walls, an_attachment_deleted_gives_its_room_back_and_the_design_reads_back_the_same)
{
    chain_room::room r;
    // The left system ends at 520 + 20000 = 20520, exactly where the right one starts. The 520
    // before it is the room for the left attachment.
    door_system* left = r.add_system(520, 20000, 3);
    door_system* right = r.add_system(20520, 18960, 3);
    straight_wall_attachment* left_end = close_end(r, left, false, "W4");
    close_end(r, right, true, "W2");
    // The chain is updated only when both ends are closed, since the checks on bumpers and end
    // caps below read its result.
    update_chain(right);
    update_end_caps(left);
    for (door_system* s : {left, right}) {
        // The error state is worked out by this call, so it has to run again after each change
        // before the state is read.
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_error_state(), 0) << s->get_error_msg_id();
    }
    door_group* group = chain_room::room::group_of(*left);
    // The joint is at the right side profile of the left system's last door. The pointer is used
    // again after the deletion, so that profile has to stay the same object.
    const base_profile* joint = group->get_door(group->get_door_count() - 1)->get_side_profile(true);
    ASSERT_NE(joint->get_bumper(), nullptr) << "the straight joint's bumper";
    EXPECT_EQ(joint->get_bumper()->get_side(), 0);
    const ceiling_rail* caps = left->get_inner_system()->get_frame()->get_ceiling_rail();
    EXPECT_FALSE(caps->has_cap(false)) << "a wall attachment, no backwall";
    EXPECT_FALSE(caps->has_cap(true)) << "a neighbour";

    // Deleting the attachment alone makes the system take its room: the width grows to 20000 + 520
    // = 20520 and the position moves from 520 to 0, so the end at the joint stays put and the
    // neighbour keeps its width.
    delete left_end;
    EXPECT_EQ(left->get_width(), 20520);
    EXPECT_EQ(left->get_position(), vector3<int>(0, 0, 0));
    ASSERT_NE(dynamic_cast<dummy_wall_attachment*>(left->get_wall_attachment(false)), nullptr);
    EXPECT_EQ(right->get_width(), 18960);
    for (door_system* s : {left, right}) {
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_error_state(), 0) << s->get_error_msg_id();
    }
    update_chain(left);
    ASSERT_NE(joint->get_bumper(), nullptr) << "the joint keeps its bumper";

    const std::string written = text_of(r.space);
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // Writing the design again and comparing the texts covers everything that is saved; the checks
    // after it look at the links between the objects.
    EXPECT_EQ(text_of(read), written);
    // Ids survive saving and reading, so the systems are found by the ids of the first design. The
    // neighbour and the walls must then be objects of the design read, not of the one it came
    // from.
    auto* read_left = dynamic_cast<door_system*>(read.find_object(left->get_id()));
    auto* read_right = dynamic_cast<door_system*>(read.find_object(right->get_id()));
    ASSERT_NE(read_left, nullptr);
    ASSERT_NE(read_right, nullptr);
    EXPECT_EQ(read_left->get_neighbour(true), read_right);
    const wall_attachment* dummy = read_left->get_wall_attachment(false);
    ASSERT_NE(dynamic_cast<const dummy_wall_attachment*>(dummy), nullptr);
    EXPECT_EQ(dummy->get_system(), read_left);
    EXPECT_EQ(dummy->get_wall(), read.get_wall("W4"));
    const wall_attachment* kept = read_right->get_wall_attachment(true);
    ASSERT_NE(dynamic_cast<const straight_wall_attachment*>(kept), nullptr);
    EXPECT_EQ(kept->get_wall(), read.get_wall("W2"));
    for (door_system* s : {read_left, read_right}) {
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_error_state(), 0) << s->get_error_msg_id();
    }
    read.clear();
}

} // namespace catalogue_doors_door_chain_scenario_headless_test
