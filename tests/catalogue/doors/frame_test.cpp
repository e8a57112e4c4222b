// The door frame: its track count and the doors' tracks, the height its
// doors allow, the closing posts, the margins of the door group, the
// ceiling rail under a slope the line does not follow, the height limit
// asked for again, and a damaged frame (no ceiling rail, rails without
// depth, ids that name no part).
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/hardware/rail.h"
#include "door_frame_fixture.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_frame_test {

using door_frame_fixture::joined_systems;
using door_frame_fixture::test_system;
using zel::doors::door;
using zel::doors::frame;

// A door of the test style with a maximum height of its own.
class limited_door : public test_door_style::door
{
public:
    explicit limited_door(int limit) : m_limit(limit) {}
    zel::object* do_clone() const override { return new limited_door(*this); }
    int get_max_height() const override { return m_limit; }

private:
    int m_limit;
};

class post : public catalogue_doubles::closing_post_double
{
public:
    zel::object* do_clone() const override { return new post(*this); }
};

struct frame_test : ::testing::Test
{
    door_frame_fixture::test_style_files files;
};

TEST_F(frame_test, fewer_tracks_move_the_doors_of_the_lost_tracks_inwards)
{
    test_system s(30000, 25000, 3, "door_strategy3");
    s.group->create_doors(nullptr, -1);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.frame->get_track_count(), 3u);
    s.frame->set_track_count(2);
    EXPECT_EQ(s.ceiling->get_track_count(), 2u);
    EXPECT_EQ(s.floor->get_track_count(), 2u);
    std::vector<unsigned> tracks;
    for (const door* d : s.doors()) {
        tracks.push_back(d->get_track_index());
    }
    EXPECT_EQ(tracks, (std::vector<unsigned>{0, 1, 1}));
    s.frame->set_track_count(1);
    for (const door* d : s.doors()) {
        EXPECT_EQ(d->get_track_index(), 0u);
        EXPECT_EQ(d->get_position().z, 40) << "the door stands on the first track";
    }
    zeltest::log_capture log;
    s.frame->set_track_count(4);
    EXPECT_EQ(s.frame->get_track_count(), 1u) << "four tracks are refused";
    EXPECT_EQ(log.count("4 tracks"), 1) << log.text();
}

TEST_F(frame_test, the_frame_is_no_higher_than_its_lowest_door_allows)
{
    frame bare(nullptr);
    vector3<int> size(20000, 40000, 600);
    EXPECT_TRUE(bare.adapt_size(size));
    EXPECT_EQ(size.y, 40000) << "no door group: any height";

    test_system s(20000, 24000);
    s.group->append_door(new limited_door(27900));
    s.group->append_door(new limited_door(25000));
    size = vector3<int>(20000, 26000, 600);
    EXPECT_TRUE(s.frame->adapt_size(size));
    EXPECT_EQ(size.y, 25000);
    size.y = 24000;
    EXPECT_TRUE(s.frame->adapt_size(size));
    EXPECT_EQ(size.y, 24000);
}

TEST_F(frame_test, a_closing_post_takes_its_side_and_the_door_group_makes_room_for_it)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    auto* first = new post;
    s.frame->add_child_object(first);
    s.frame->set_closing_post(first, false);
    EXPECT_EQ(s.frame->get_closing_post(false), first);
    EXPECT_EQ(s.group->get_position().x, 450) << "the post's width";
    EXPECT_EQ(s.group->get_width(), 30000 - 450);

    auto* second = new post;
    s.frame->add_child_object(second);
    s.frame->set_closing_post(second, false);
    EXPECT_EQ(s.frame->get_closing_post(false), second);
    EXPECT_EQ(s.frame->get_child_objects().size(), 4u) << "the first left post is deleted";

    s.frame->set_closing_post(second, true);
    EXPECT_EQ(s.frame->get_closing_post(true), second);
    EXPECT_EQ(s.frame->get_closing_post(false), nullptr) << "the left post moved to the right";
    EXPECT_EQ(s.group->get_position().x, 0);
    EXPECT_EQ(s.group->get_width(), 30000 - 450);

    EXPECT_TRUE(s.frame->delete_child(s.floor));
    EXPECT_EQ(s.frame->get_closing_post(true), second) << "another child leaves the posts";
    EXPECT_TRUE(s.frame->delete_child(second));
    EXPECT_EQ(s.frame->get_closing_post(true), nullptr);
}

TEST_F(frame_test, the_door_group_keeps_the_lines_clearances_or_its_own)
{
    {
        test_system s(30000, 25000, 2, "door_strategy2", false);
        EXPECT_EQ(s.group->get_position().y, 100 + 50) << "no floor-rail record: the rail's height and 50";
        EXPECT_EQ(s.group->get_height(), 25000 - 150 - 310) << "no line: 310 at the top";
    }
    test_system s(30000, 25000);
    zel::doors::floorrail_info record;
    record.name = "test_floor_rail";
    record.depth = 600;
    record.height = 100;
    record.frame_clearance = 140;
    s.line.floorrail_infos.push_back(&record);
    s.floor->set_rail_type(record.name);
    ASSERT_EQ(s.floor->get_rail_info(), &record);
    s.frame->update_parts();
    EXPECT_EQ(s.group->get_position().y, 140);
    EXPECT_EQ(s.group->get_height(), 25000 - 140 - 200) << "the line's top clearance";
    s.group->create_doors(nullptr, -1);
    s.group->get_door(0)->set_damper(false, true);
    EXPECT_EQ(s.group->get_height(), 25000 - 140 - 200 - 100) << "the first damper: the line's damper clearance";
    EXPECT_EQ(s.group->get_door(1)->get_height(), s.group->get_height());
    EXPECT_TRUE(s.frame->has_dampers());
}

TEST_F(frame_test, a_ceiling_rail_keeps_its_height_under_a_slope_the_line_does_not_follow)
{
    test_system s(30000, 25000);
    s.line.sloped_frame_allowed = false;
    s.ceiling->set_size(vector3<int>(30000, 200, 600));
    s.frame->set_slope(0, zel::slope(1000, 4000));
    const zel::slope& rail_slope = s.ceiling->get_slope(0);
    EXPECT_EQ(rail_slope.get_dx(), 50);
    EXPECT_EQ(rail_slope.get_dy(), 200);
    EXPECT_EQ(s.ceiling->get_position(), vector3<int>(950, 25000 - 200, 0));
    EXPECT_EQ(s.ceiling->get_width(), 30000 - 950);

    s.line.sloped_frame_allowed = true;
    s.frame->update_parts();
    EXPECT_EQ(s.ceiling->get_slope(0), zel::slope(1000, 4000)) << "the frame's own slope";
    EXPECT_EQ(s.ceiling->get_position().x, 0);
}

TEST_F(frame_test, a_side_slope_goes_to_the_door_group_and_the_rails)
{
    test_system s(30000, 25000);
    s.frame->set_side_slope(1, zel::side_slope(1, 300));
    for (const zel::sloped_object* part :
         {static_cast<const zel::sloped_object*>(s.group), static_cast<const zel::sloped_object*>(s.floor),
          static_cast<const zel::sloped_object*>(s.ceiling)}) {
        EXPECT_EQ(part->get_side_slope(1), zel::side_slope(1, 300));
    }
}

// A filling that could not be divided asks for the limit again; once
// applied the flag goes, so that a saved frame does not apply it at every
// pass.
TEST_F(frame_test, the_height_limit_asked_for_again_is_applied_once_and_given_to_the_chain)
{
    test_system s(30000, 30000);
    s.group->append_door(new limited_door(27900));
    ASSERT_EQ(s.frame->get_height(), 30000);
    s.frame->set_flag(zel::doors::FLAG_RECALC_FRAME_HEIGHT);
    s.frame->calc_env_dependencies();
    EXPECT_EQ(s.frame->get_height(), 27900);
    EXPECT_EQ(s.system->chain_height, 27900);
    EXPECT_FALSE(s.frame->get_flag(zel::doors::FLAG_RECALC_FRAME_HEIGHT));
    s.system->chain_height = -1;
    s.frame->calc_env_dependencies();
    EXPECT_EQ(s.system->chain_height, -1) << "nothing asked, nothing given";
}

TEST_F(frame_test, a_frame_without_ceiling_rail_answers_the_floor_rails_tracks_and_tells_it_once)
{
    test_system s(30000, 25000, 3, "door_strategy2");
    s.frame->set_ceiling_rail(nullptr);
    zeltest::log_capture log;
    EXPECT_EQ(s.frame->get_track_count(), 3u);
    EXPECT_EQ(s.frame->get_track_count(), 3u);
    EXPECT_EQ(log.count("no ceiling rail"), 1) << log.text();
    s.group->create_doors(nullptr, -1);
    EXPECT_EQ(s.group->get_door_count(), 3u);
    catalogue_doubles::system_double neighbour;
    neighbour.set_rotation(-90);
    auto link = std::make_unique<joined_systems>(&neighbour, s.system);
    EXPECT_NEAR(static_cast<double>(s.group->get_side_offset(0, 0)), 450.0 * 2, 1e-9) << "two of three tracks out";
    link.reset();
    EXPECT_FALSE(s.group->get_door(0)->reaches_into_ceiling_rail());

    frame bare(nullptr);
    EXPECT_EQ(bare.get_track_count(), 1u) << "no rail at all";
    bare.set_track_count(2);
    bare.update_parts();
}

TEST_F(frame_test, rails_without_height_or_depth_leave_a_laid_out_frame)
{
    test_system s(30000, 25000);
    s.ceiling->set_size(vector3<int>(30000, 0, 0));
    s.floor->set_size(vector3<int>(30000, 0, 0));
    s.line.sloped_frame_allowed = false;
    s.frame->set_slope(1, zel::slope(2000, 3000));
    s.group->create_doors(nullptr, -1);
    EXPECT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.group->get_position().y, 50);
    EXPECT_EQ(s.ceiling->get_slope(1), zel::slope(0, 0));
    EXPECT_EQ(s.ceiling->get_width(), 30000 - 2000) << "the whole run is cut off";
}

TEST_F(frame_test, a_copy_and_a_file_name_the_frames_own_parts)
{
    test_system s(30000, 25000);
    s.group->create_doors(nullptr, -1);
    const std::string text = test_door_style::xml_text_of(*s.frame);
    const std::string damaged = zel_test::replace_matches(text, "<door_group_id>[^<]*</door_group_id>",
                                                          "<door_group_id>lost_3</door_group_id>");
    zeltest::log_capture log;
    frame back(nullptr);
    xml::tag element;
    element.parse(damaged, xml::ignore_whitespace_between_elements);
    {
        zel::xml_read_source source("design.zelqv");
        back.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    }
    ASSERT_NE(back.get_door_group(), nullptr) << "the group child stands in";
    EXPECT_EQ(back.get_door_group()->get_door_count(), 3u);
    EXPECT_EQ(log.count("door_group_id"), 1) << log.text();
    EXPECT_EQ(log.count("design.zelqv"), 1) << log.text();
    EXPECT_EQ(test_door_style::xml_text_of(back), text) << "written again as it should have been";
}

} // namespace catalogue_doors_frame_test
