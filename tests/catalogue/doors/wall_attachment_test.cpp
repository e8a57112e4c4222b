// The wall attachments (their sizes, sections, links, saved form and the
// room they give back when they go) and the door system's validation of its
// connections, in a room of four walls.
#include "../doubles/doubles.h"
#include "../room_walls.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_wall_attachment_test {

using namespace zel::doors;
using door_system_object = zel::doors::system;

// The expected widths fit a simple rule: the smaller is 200 + 140 / sin(angle), and the larger
// adds depth / tan(angle) without its sign. At 30 degrees and depth 840 that is 200 + 280 = 480
// and 480 + 1454 = 1934. At 90 degrees the tangent term vanishes and both are 340. Past 90 degrees
// the two change places, as 45 against 135 shows.
TEST(wall_attachment_sizes, the_face_widths_of_a_diagonal_filler_follow_depth_and_angle)
{
    const struct
    {
        int depth;
        double angle;
        std::pair<int, int> extents;
    } cases[] = {
        {1300, 45.0, {397, 1697}}, {1300, 135.0, {1697, 397}}, {1300, 90.0, {340, 340}},
        {1300, 4.9, {0, 0}},       {1300, 175.0, {16665, 1806}}, {840, 30.0, {480, 1934}},
        {1300, 175.1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(diagonal_wall_attachment::get_extents(c.depth, c.angle), c.extents);
    }
}

TEST(wall_attachment_sizes, each_kind_has_its_sizes_and_a_track_count_outside_one_to_three_is_refused)
{
    // The straight kind ignores the argument: even a track count of 7, which has no depth, gives
    // 520.
    EXPECT_EQ(straight_wall_attachment::get_width(7), 520);
    // The aluminium width is not a fixed amount on top of the argument: 0 gives 350, while 600
    // gives 850, which is 250 more. The default width of 480 is a separate value, and it is the
    // one a newly made attachment has.
    EXPECT_EQ(straight_aluminum_wall_attachment::get_width(0), 350);
    EXPECT_EQ(straight_aluminum_wall_attachment::get_width(600), 850);
    EXPECT_EQ(straight_aluminum_wall_attachment::get_default_width(0), 480);
    EXPECT_EQ(straight_aluminum_wall_attachment::get_depth(0), 1100);
    EXPECT_EQ(side_box_wall_attachment::get_depth(2), 1150);
    EXPECT_EQ(side_box_wall_attachment::get_width(0), 800);
    for (int tracks : {1, 2, 3}) {
        // The list is indexed by the track count less one, so 1, 2 and 3 tracks stand for 840,
        // 1300 and 1780. The straight and the diagonal kind must agree on these depths.
        const int depth = std::vector<int>{840, 1300, 1780}[tracks - 1];
        EXPECT_EQ(straight_wall_attachment::get_depth(tracks), depth);
        EXPECT_EQ(diagonal_wall_attachment::get_depth(tracks), depth);
    }
    // Capturing starts after the accepted counts, so the message belongs to the refused one.
    zeltest::log_capture log;
    // Zero is the refusal. A caller has to treat it as no depth, not as a flat attachment.
    EXPECT_EQ(straight_wall_attachment::get_depth(4), 0);
    EXPECT_NE(log.text().find("no depth for 4 tracks"), std::string::npos) << log.text();
}

TEST(wall_attachment_sizes, the_straight_profile_has_its_section_and_a_height_of_at_most_32000)
{
    straight_wall_attachment a(nullptr);
    a.set_height(40000);
    EXPECT_EQ(a.get_height(), 32000);
    // The height was cut from 40000 to 32000. The depth of 1300 is what a new attachment starts
    // with, the same as for two tracks.
    EXPECT_EQ(a.get_size(), vector3<int>(520, 32000, 1300));
    // Points 11 and 15 are the same corner (100, 200): between them the outline runs once round an
    // inner rectangle that ends at 269, one unit short of the edge at 270. The order of the points
    // is therefore part of the section, and sorting or merging equal points would change its
    // shape.
    const double expected[17][2] = {{0, 100},   {270, 100},  {270, 0},    {520, 0},   {520, 1300}, {270, 1300},
                                    {270, 1200}, {0, 1200},  {0, 1100},   {270, 1100}, {270, 200}, {100, 200},
                                    {269, 200}, {269, 1100}, {100, 1100}, {100, 200}, {0, 200}};
    ASSERT_EQ(a.get_profile().polygon_size(), 17u);
    for (unsigned i = 0; i < 17; ++i) {
        EXPECT_EQ(a.get_profile().get_polygon_vertex(i), vector3<double>(expected[i][0], 0, expected[i][1])) << i;
    }
}

// The common room for the attachment tests. Objects put into it belong to the room, which is why
// the tests keep plain pointers and delete an object by hand only where its going is what they
// examine.
struct attachments : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        build_door_descriptors();
        catalogue_rooms::add_room_walls(space);
    }
    // The room is emptied first, while the descriptors and classes its objects were made with are
    // still there. Only then are those taken down, in the reverse order of SetUp.
    void TearDown() override
    {
        space.clear();
        free_door_descriptors();
        unregister_all_classes();
    }

    zel::wall* wall(const char* id) const { return space.get_wall(id); }

    // A system w wide along the back wall W1 at x, with an inner system, a
    // frame and both rails.
    door_system_object* add_system(int x, int w)
    {
        auto* s = new door_system_object(nullptr);
        // This line's descriptor is among those SetUp has built, so a system must not be added
        // before build_door_descriptors() has run.
        s->set_collection_id("qrv_rundvik_rolling");
        space.add_object(s);
        s->set_position(vector3<int>(x, 0, 0));
        s->set_size(vector3<int>(w, 25000, 1300));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        // The rails are doubles. Through them the tests can see which frame had its guiders
        // updated, by way of guider_updates().
        f->set_ceiling_rail(new catalogue_doubles::ceiling_rail_double);
        f->set_floor_rail(new catalogue_doubles::floor_rail_double);
        return s;
    }
    // A straight attachment at the system's end against the wall.
    template <class Kind = straight_wall_attachment>
    Kind* attach(door_system_object* s, bool side, const char* wall_id)
    {
        auto* a = new Kind(nullptr);
        space.add_object(a);
        // Done after the attachment has joined the room, because a wall is looked up in the
        // attachment's own room and an attachment in no room finds none.
        a->set_wall(wall(wall_id));
        a->set_system(s);
        const int w = a->get_width();
        // A right attachment is turned by 180 degrees and therefore reaches back from its origin
        // in x and z. Its origin goes to the far corner: for a system 20000 wide and a width of
        // 480 and depth of 1100 that is (20480, 0, 1100) in the system's coordinates, so that it
        // covers x from 20000 to 20480 and z from 0 to 1100.
        if (side) {
            a->set_rotation(180.0);
            a->set_position(s->local_to_world(vector3<int>(s->get_width() + w, 0, a->get_depth())));
        } else {
            // A left attachment keeps its rotation and starts its own width before the system:
            // with the system at 520 and a width of 520 it stands at 0.
            a->set_position(s->local_to_world(vector3<int>(-w, 0, 0)));
        }
        // The link has two halves: the attachment names its system above, and the system names the
        // attachment here. The tests further down cut one half at a time.
        s->set_wall_attachment(side, a);
        return a;
    }

    zel::object_space space{nullptr};
};

TEST_F(attachments, a_wall_is_found_in_the_attachments_own_room_without_a_host)
{
    straight_wall_attachment* a = attach(add_system(520, 20000), false, "W4");
    EXPECT_EQ(a->get_wall(), wall("W4"));
    // The attachment stores an id, and the object is found through the room. The two ways of
    // asking must lead to the same system.
    EXPECT_EQ(a->get_system(), space.find_object(a->get_system_id()));
    straight_wall_attachment loose(nullptr);
    loose.set_wall(wall("W4"));
    EXPECT_EQ(loose.get_wall(), nullptr) << "in no room, no wall";
}

TEST_F(attachments, deleting_the_left_straight_attachment_gives_its_width_back_to_the_system)
{
    door_system_object* s = add_system(520, 20000);
    // The slope is here to show that it is scaled with the system: it falls by 500 over a length
    // of 1000, a ratio of one half.
    s->set_slope(0, zel::slope(1000, 500));
    straight_wall_attachment* a = attach(s, false, "W4");
    // Setting up the system may have recorded updates already, so only growth beyond this count is
    // of interest.
    const std::size_t guiders = catalogue_doubles::guider_updates().size();
    // Deleting is all it takes: the attachment itself widens its system and puts a dummy in its
    // place on the way out.
    delete a;
    EXPECT_EQ(s->get_width(), 20520);
    EXPECT_EQ(s->get_position(), vector3<int>(0, 0, 0)) << "shifted 520 along its own axis";
    // The 520 gained are added to the length, 1000 + 520 = 1520, and the second value keeps its
    // ratio: 1520 / 2 = 760.
    EXPECT_EQ(s->get_slope(0), zel::slope(1520, 760));
    // The end is not left empty. The dummy takes over both the link to the system and the link to
    // the wall, so the end still knows where it belongs.
    auto* dummy = dynamic_cast<dummy_wall_attachment*>(s->get_wall_attachment(false));
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->get_system(), s);
    EXPECT_EQ(dummy->get_wall(), wall("W4"));
    EXPECT_GT(catalogue_doubles::guider_updates().size(), guiders);
    EXPECT_EQ(catalogue_doubles::guider_updates().back(), s->get_inner_system()->get_frame())
        << "the guiders follow the wider system";
}

TEST_F(attachments, the_right_end_is_given_back_without_a_shift)
{
    door_system_object* s = add_system(5000, 20000);
    straight_aluminum_wall_attachment* a = attach<straight_aluminum_wall_attachment>(s, true, "W2");
    delete a;
    // The width grows by the aluminium kind's default width: 20000 + 480.
    EXPECT_EQ(s->get_width(), 20480);
    // The origin lies at the left end, so growth at the right leaves it alone. At the left end the
    // system has to be moved as well.
    EXPECT_EQ(s->get_position(), vector3<int>(5000, 0, 0));
    EXPECT_NE(dynamic_cast<dummy_wall_attachment*>(s->get_wall_attachment(true)), nullptr);
}

TEST_F(attachments, nothing_is_given_back_by_an_unlinked_attachment_or_to_a_dying_system_or_a_cleared_room)
{
    door_system_object* s = add_system(520, 20000);
    straight_wall_attachment* a = attach(s, false, "W4");
    // Cuts only the attachment's half of the link. The attachment looks for its system through
    // this half, so without it there is nobody to give the width to.
    a->set_system(nullptr);
    delete a;
    EXPECT_EQ(s->get_width(), 20000);

    a = attach(s, false, "W4");
    // Stands in for a system that is being deleted: it is still there and still linked, but must
    // not be changed any more.
    s->mark_for_delete(true);
    delete a;
    EXPECT_EQ(s->get_width(), 20000);
    // The mark is taken back, since the system goes on living until the room is cleared.
    s->mark_for_delete(false);

    space.clear();
    // The attachment first in the room, so that the clearing reaches it
    // while its system still stands.
    auto* first = new straight_wall_attachment(nullptr);
    space.add_object(first);
    s = add_system(520, 20000);
    // Linked by hand, because attach() adds the attachment after the system and the order in the
    // room has to be the other way round here.
    first->set_wall(wall("W4"));
    first->set_system(s);
    s->set_wall_attachment(false, first);
    // Confirms the starting point: the attachment and the system, and no dummy yet.
    ASSERT_EQ(space.get_toplevel_objects().size(), 2u);
    space.clear();
    EXPECT_TRUE(space.get_toplevel_objects().empty()) << "no dummy was made while the room was cleared";
}

TEST_F(attachments, deleting_a_system_unlinks_its_attachments_which_then_give_nothing_back)
{
    door_system_object* s = add_system(520, 20000);
    straight_wall_attachment* a = attach(s, false, "W4");
    delete s;
    // The attachment outlives its system, so the id has to be emptied. Otherwise it would go on
    // naming an object that is gone.
    EXPECT_TRUE(a->get_system_id().empty());
    // Counted after the system has gone, so that the next deletion is the only change measured.
    const std::size_t objects = space.get_toplevel_objects().size();
    delete a;
    // Exactly one fewer: a dummy made on the way would fill the gap and leave the count as it was.
    EXPECT_EQ(space.get_toplevel_objects().size(), objects - 1) << "no dummy";
}

TEST_F(attachments, a_dummy_goes_to_the_left_end_only_at_exactly_the_systems_rotation)
{
    door_system_object* s = add_system(5000, 20000);
    auto* dummy = new dummy_wall_attachment(nullptr);
    space.add_object(dummy);
    dummy->set_system(s);
    dummy->follow_system();
    // The left end of the system at x = 5000, and half its depth of 1300 in z.
    EXPECT_EQ(dummy->get_position(), vector3<int>(5000, 0, 650));
    // Even a billionth of a degree counts as another rotation, so the comparison has no tolerance.
    // The dummy now goes to the right end, 5000 + 20000 = 25000. Code that gives a dummy its
    // rotation must copy the system's value and not compute it anew.
    dummy->set_rotation(1e-9);
    dummy->follow_system();
    EXPECT_EQ(dummy->get_position(), vector3<int>(25000, 0, 650));
}

// A visitor that knows wall attachments only, as the context menu's does.
class attachment_visitor : public zel::visitor, public zel::base_visitor<wall_attachment>
{
public:
    // Takes the base type, so the concrete kinds reach this one method without an overload of
    // their own.
    void visit(wall_attachment&) override { ++seen; }
    int seen = 0;
};

TEST(wall_attachment_visits, a_visitor_of_wall_attachments_sees_every_kind_but_the_dummy)
{
    straight_wall_attachment straight(nullptr);
    straight_aluminum_wall_attachment aluminium(nullptr);
    diagonal_wall_attachment diagonal(nullptr);
    side_box_wall_attachment side_box(nullptr);
    dummy_wall_attachment dummy(nullptr);
    attachment_visitor v;
    for (wall_attachment* a : std::vector<wall_attachment*>{&straight, &aluminium, &diagonal, &side_box}) {
        // The result tells whether the visitor was served, so a kind that forgot to accept it
        // would be named by its class id.
        EXPECT_TRUE(a->accept(v, true)) << a->class_id();
    }
    // The dummy turns the visitor away, so code that works through such a visitor does not come
    // across the placeholders.
    EXPECT_FALSE(dummy.accept(v, true));
    EXPECT_EQ(v.seen, 4);
    EXPECT_EQ(dummy.get_size(), vector3<int>(0, 0, 0));
    EXPECT_EQ(aluminium.get_size(), vector3<int>(480, 10, 1100));
}

TEST_F(attachments, a_diagonal_filler_names_its_angle_and_takes_its_width_from_it)
{
    auto* a = new diagonal_wall_attachment(nullptr);
    space.add_object(a);
    a->set_wall(wall("W1"));
    // The wall angle is the wall's rotation less the filler's own, so turning the filler back by
    // 100 degrees from the wall yields 100.
    a->set_rotation(wall("W1")->get_rotation() - 100.0);
    // The width of 5 is there to be overruled: the filler derives its width from its depth and its
    // angle.
    a->set_size(vector3<int>(5, 25000, 1300));
    EXPECT_NEAR(a->get_wall_angle(), 100.0, 1e-9);
    // The name gives the supplementary angle, 180 - 100 = 80, not the wall angle itself.
    EXPECT_EQ(a->get_display_name(), "ODN_DIAGONAL_WALL_ATTACHMENT 80\u00b0");
    const std::pair<int, int> faces = diagonal_wall_attachment::get_extents(1300, 100.0);
    // The two faces differ in width at any angle but 90 degrees, and the filler takes the larger
    // so that both fit within it.
    EXPECT_EQ(a->get_width(), std::max(faces.first, faces.second));
    // Must come before the width is set, since a filler not marked as homemade would put the
    // derived width back.
    a->set_homemade(true);
    a->set_width(900);
    EXPECT_EQ(a->get_width(), 900) << "a homemade filler keeps its width";
}

TEST(wall_attachment_sizes, the_aluminium_profile_has_its_section_reversed_and_reaches_20_past_its_width)
{
    straight_aluminum_wall_attachment a(nullptr);
    EXPECT_EQ(a.get_size(), vector3<int>(480, 10, 1100));
    // As listed for width 480 and depth 1100; the profile holds them reversed.
    const double listed[28][2] = {{0, 230},    {80, 230},   {80, 180},  {230, 180},  {230, 0},   {500, 0},
                                  {500, 60},   {480, 60},   {480, 1040}, {500, 1040}, {500, 1100}, {230, 1100},
                                  {230, 920},  {80, 920},   {80, 870},  {0, 870},    {0, 850},   {80, 850},
                                  {80, 790},   {0, 790},    {0, 770},   {80, 770},   {80, 330},  {0, 330},
                                  {0, 310},    {80, 310},   {80, 250},  {0, 250}};
    ASSERT_EQ(a.get_profile().polygon_size(), 28u);
    for (unsigned i = 0; i < 28; ++i) {
        // Listed point 0 is the profile's vertex 27, and listed point 27 is its vertex 0.
        EXPECT_EQ(a.get_profile().get_polygon_vertex(27 - i), vector3<double>(listed[i][0], 0, listed[i][1])) << i;
    }
}

// The filler's section at a wall angle; a mirrored one (past 90 degrees) has
// its z turned over and its order reversed.
std::vector<std::pair<double, double>> filler_section(double angle)
{
    // A room of its own, so that the function also serves tests without the fixture. The filler
    // goes with the room, which is why the points are returned as copies.
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    auto* a = new diagonal_wall_attachment(nullptr);
    space.add_object(a);
    a->set_wall(space.get_wall("W1"));
    // Chosen so that the wall's rotation less the filler's gives exactly the angle asked for.
    a->set_rotation(space.get_wall("W1")->get_rotation() - angle);
    a->set_size(vector3<int>(0, 25000, 1300));
    std::vector<std::pair<double, double>> points;
    for (const vector3<double>& p : a->get_profile().get_points()) {
        points.emplace_back(p.x, p.z);
    }
    // The section is drawn straight up over the full height. The tilt against the wall changes its
    // points and not its direction.
    EXPECT_EQ(a->get_profile().get_extrusion(), vector3<double>(0, 25000, 0));
    return points;
}

TEST(wall_attachment_sizes, the_diagonal_filler_has_its_section_for_the_wall_angle)
{
    // This test has no fixture, so it registers the classes itself and takes them out again at its
    // end.
    register_all_classes(zel::get_object_factory());
    // Depth 1300 at 45 degrees: E = 1497.990, w = 1697.990, nothing cut.
    const std::vector<std::pair<double, double>> at_45 = {
        {1140, 160},         {1497.990, 160}, {1497.990, 0},  {1697.990, 0},  {1697.990, 1300}, {1497.990, 1300},
        {1497.990, 1140},    {160, 1140},     {360, 940},     {1497.990, 940}, {1497.990, 360}, {1364.264, 360},
        {784.264, 939},      {501.421, 939},  {1081.421, 361}, {1363.264, 361}, {940, 360}};
    // At 90 degrees the inner lines are cut back to end at w - 200 = 140.
    const std::vector<std::pair<double, double>> at_90 = {
        {0, 160},   {140, 160}, {140, 0},   {340, 0},   {340, 1300}, {140, 1300}, {140, 1140}, {0, 1140}, {0, 940},
        {140, 940}, {140, 360}, {140, 360}, {140, 939}, {100, 939},  {100, 361},  {139, 361},  {0, 360}};
    // The section for 135 degrees is derived from the one for 45 and not listed. Its first point
    // is the last of the other, (940, 360), turned over to (940, 1300 - 360) = (940, 940).
    std::vector<std::pair<double, double>> at_135;
    for (auto it = at_45.rbegin(); it != at_45.rend(); ++it) {
        at_135.emplace_back(it->first, 1300 - it->second);
    }
    const struct
    {
        double angle;
        const std::vector<std::pair<double, double>>& points;
    } cases[] = {{45.0, at_45}, {90.0, at_90}, {135.0, at_135}};
    for (const auto& c : cases) {
        const std::vector<std::pair<double, double>> got = filler_section(c.angle);
        ASSERT_EQ(got.size(), c.points.size()) << c.angle;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // The listed points are rounded to three decimals, so a closer tolerance than this
            // would fail on the rounding alone.
            EXPECT_NEAR(got[i].first, c.points[i].first, 1e-3) << c.angle << " point " << i;
            EXPECT_NEAR(got[i].second, c.points[i].second, 1e-3) << c.angle << " point " << i;
        }
    }
    unregister_all_classes();
}

TEST_F(attachments, the_profiles_run_up_to_the_slope_of_their_wall_and_bend_along_it)
{
    // The ceiling starts to fall at 20000 over a depth of 10000 (rise 5000):
    // the bend r = (-sin 2t, cos 2t) * 10000 with tan t = 1/2 is (-8000, 6000).
    wall("W1")->set_slope(20000, 10000);
    const struct
    {
        const char* what;
        wall_attachment* a;
        int height;
        // The three points of the path are the foot, the bend and the end of the sloping part. The
        // bend is the attachment's height or the start of the slope, whichever is lower: 25000 is
        // cut to 20000, while 15000 stays. The end adds (-8000, 6000) to it, so 15000 leads to
        // 21000. A height of 0 counts as 1, which keeps the first two points apart.
        std::vector<vector3<double>> path;
    } cases[] = {
        {"straight", new straight_wall_attachment(nullptr), 25000, {{0, 0, 0}, {0, 20000, 0}, {-8000, 26000, 0}}},
        {"straight, below the slope", new straight_wall_attachment(nullptr), 15000,
         {{0, 0, 0}, {0, 15000, 0}, {-8000, 21000, 0}}},
        {"aluminium", new straight_aluminum_wall_attachment(nullptr), 25000,
         {{0, 0, 0}, {0, 20000, 0}, {-8000, 26000, 0}}},
        {"aluminium, no height", new straight_aluminum_wall_attachment(nullptr), 0,
         {{0, 0, 0}, {0, 1, 0}, {-8000, 6001, 0}}},
    };
    for (const auto& c : cases) {
        space.add_object(c.a);
        c.a->set_wall(wall("W1"));
        c.a->set_height(c.height);
        // The profile is asked of the concrete class, so the cast first finds out which of the two
        // kinds the row holds.
        const primitives::path_extrusion& profile = dynamic_cast<straight_wall_attachment*>(c.a)
                                                        ? static_cast<straight_wall_attachment*>(c.a)->get_profile()
                                                        : static_cast<straight_aluminum_wall_attachment*>(c.a)->get_profile();
        // The loop below reads three vertices, so the count has to be settled first.
        ASSERT_EQ(profile.path_size(), 3u) << c.what;
        for (unsigned i = 0; i < 3; ++i) {
            const vector3<double> p = profile.get_path_vertex(i);
            EXPECT_NEAR(p.x, c.path[i].x, 1e-6) << c.what << " " << i;
            EXPECT_NEAR(p.y, c.path[i].y, 1e-6) << c.what << " " << i;
            EXPECT_NEAR(p.z, c.path[i].z, 1e-6) << c.what << " " << i;
        }
    }
    // Without a slope the path goes straight up, one unit further.
    wall("W1")->set_slope(25000, 0);
    auto* plain = new straight_wall_attachment(nullptr);
    space.add_object(plain);
    plain->set_wall(wall("W1"));
    plain->set_height(25000);
    EXPECT_EQ(plain->get_profile().get_path_vertex(1), vector3<double>(0, 25000, 0));
    // The extra unit keeps the path at three distinct points, the same number as with a slope.
    EXPECT_EQ(plain->get_profile().get_path_vertex(2), vector3<double>(0, 25001, 0));
}

TEST_F(attachments, the_saved_form_keeps_the_links_and_a_bad_wall_side_is_told)
{
    straight_wall_attachment* a = attach(add_system(520, 20000), false, "W4");
    a->set_wall_side(1);
    a->set_homemade(true);
    xml::tag element;
    a->write_to_xml(element);
    std::vector<std::string> names;
    for (const xml::tag* t : element.get_subtags()) {
        names.push_back(t->get_name());
    }
    // The attachment's own values are written after those of its base, so the last four names are
    // compared, and the order among them counts too.
    const std::vector<std::string> tail(names.end() - 4, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"wall_id", "system_id", "wall_side", "homemade"}));
    // Read outside any room: the ids are kept as they were saved, although no wall or system can
    // be found through them here.
    straight_wall_attachment read(nullptr);
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_EQ(read.get_wall_id(), "W4");
    EXPECT_EQ(read.get_system_id(), a->get_system_id());
    EXPECT_EQ(read.get_wall_side(), 1);
    EXPECT_TRUE(read.is_homemade());

    element.get_subtag("wall_side")->set_value(std::string("7"));
    zeltest::log_capture log;
    straight_wall_attachment bad(nullptr);
    bad.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // A side that is not valid is replaced by 3 and reported with its key and value. The reading
    // itself goes on.
    EXPECT_EQ(bad.get_wall_side(), 3);
    EXPECT_NE(log.text().find("key wall_side: 7 is no face of a wall obstacle"), std::string::npos) << log.text();
}

// A design whose system names itself as its left attachment and whose right
// attachment names the left one as its system: each link is told, naming
// the file, and dropped; the sound design is read without a word.
TEST_F(attachments, links_naming_an_object_of_another_kind_are_told_and_dropped)
{
    door_system_object* s = add_system(520, 20000);
    straight_wall_attachment* left = attach(s, false, "W4");
    straight_wall_attachment* right = attach(s, true, "W2");
    const std::string system_id = s->get_id();
    const std::string left_id = left->get_id();
    const std::string right_id = right->get_id();
    xml::tag saved;
    space.write_to_xml(saved);
    std::ostringstream out;
    saved.write_to_stream(out);
    const std::string text = out.str();
    // Each reading starts from text and ends in a room of its own, so the sound and the damaged
    // design share no objects although their ids are the same.
    const auto read = [](const std::string& t) {
        xml::tag element;
        element.parse(t, xml::ignore_whitespace_between_elements);
        auto fresh = std::make_unique<zel::object_space>(nullptr);
        // Stands while the room is being read, so that messages from the reading can name this
        // file.
        const zel::xml_read_source source("damaged.zelqv");
        fresh->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return fresh;
    };
    {
        // Enclosed in a block so that this capture ends before the one for the damaged design
        // begins.
        zeltest::log_capture log;
        const std::unique_ptr<zel::object_space> sound = read(text);
        EXPECT_FALSE(log.contains("the link is dropped")) << log.text();
    }
    std::string damaged = text;
    const std::string left_link = "<left_wall_attachment_id>" + left_id + "</left_wall_attachment_id>";
    ASSERT_NE(damaged.find(left_link), std::string::npos);
    damaged.replace(damaged.find(left_link), left_link.size(),
                    "<left_wall_attachment_id>" + system_id + "</left_wall_attachment_id>");
    // Both attachments carry the same system link, so the search starts at the right one's id in
    // order not to change the left one's. If that id were not found, the second search would find
    // nothing either, and the one assertion below covers both cases.
    const std::size_t right_at = damaged.find("<mb_id>" + right_id + "</mb_id>");
    const std::string system_link = "<system_id>" + system_id + "</system_id>";
    const std::size_t link_at = damaged.find(system_link, right_at);
    ASSERT_NE(link_at, std::string::npos);
    damaged.replace(link_at, system_link.size(), "<system_id>" + left_id + "</system_id>");

    zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> fresh = read(damaged);
    auto* system = dynamic_cast<door_system_object*>(fresh->find_object(system_id));
    auto* right_read = dynamic_cast<straight_wall_attachment*>(fresh->find_object(right_id));
    ASSERT_TRUE(system && right_read);
    // The id names an object that does exist, but it is a system and not an attachment. Finding
    // something under the id is therefore not enough to keep a link.
    EXPECT_EQ(system->get_wall_attachment(false), nullptr);
    EXPECT_EQ(right_read->get_system_id(), "");
    // The message names the file, the object that holds the link and the key, and it is given
    // once.
    EXPECT_EQ(log.count("damaged.zelqv: door system " + system_id + ", key left_wall_attachment_id"), 1)
        << log.text();
    EXPECT_EQ(log.count("damaged.zelqv: wall attachment " + right_id + ", key system_id"), 1) << log.text();
    // Two in all: the sound links beside the broken ones are kept.
    EXPECT_EQ(log.count("the link is dropped"), 2) << log.text();
}

TEST_F(attachments, deleting_a_diagonal_filler_gives_the_system_a_side_slope_and_its_room_back)
{
    // A system turned 30 degrees off the back wall: its left end meets the
    // left wall W4 at 60 degrees, the front corner 2000 from the wall, the
    // back corner 2000 + 1300 sin 30 = 2650.
    door_system_object* s = add_system(2000, 20000);
    s->set_rotation(30.0);
    auto* a = new diagonal_wall_attachment(nullptr);
    space.add_object(a);
    a->set_wall(wall("W4"));
    a->set_system(s);
    a->set_rotation(30.0);
    a->set_position(s->get_position());
    s->set_wall_attachment(false, a);
    // The lengths below are worked out for 60 degrees, so the test stops here if the wall stands
    // otherwise.
    ASSERT_NEAR(a->get_wall_angle(), 60.0, 1e-9);
    const double sine = std::sin(60.0 * std::acos(-1.0) / 180.0);
    // Distances to the wall are turned into lengths along the system by dividing by the sine of
    // the angle: the front corner has 2000 / 0.8660 = 2309.4 to go and the back corner 2650 /
    // 0.8660 = 3059.96.
    const double front = 2000 / sine;
    const double back = 2650 / sine;
    delete a;
    const zel::side_slope& slope = s->get_side_slope(0);
    EXPECT_EQ(slope.get_side(), 0) << "the back corner stands farther from the wall";
    // The slope makes up the difference between the two corners, about 750.6.
    EXPECT_NEAR(slope.get_length(), back - front, 1e-6);
    // The system grows by the longer of the two lengths, cut to a whole number: 20000 + 3059 =
    // 23059.
    EXPECT_EQ(s->get_width(), 20000 + static_cast<int>(back));
    EXPECT_NE(dynamic_cast<dummy_wall_attachment*>(s->get_wall_attachment(false)), nullptr);
}

// ---- The system's validation ----

// A side panel that stands where it is put.
class panel : public zel::base_end_side
{
public:
    panel() : base_end_side(nullptr) {}
    object* do_clone() const override { return new panel(*this); }
    std::string class_id() const override { return "test_panel"; }
};

TEST_F(attachments, every_failed_connection_adds_its_bit_and_key_and_the_rails_are_told)
{
    door_system_object* s = add_system(520, 20000);
    rail* floor = s->get_inner_system()->get_frame()->get_floor_rail();
    rail* ceiling = s->get_inner_system()->get_frame()->get_ceiling_rail();
    // A first run without any neighbour or attachment sets the baseline: no error, and the room
    // height on record.
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 0);
    EXPECT_EQ(s->get_placed_roomheight(), 25000) << "the first validation records the room height";

    // A wall attachment whose wall stands 100 away at another rotation.
    straight_wall_attachment* a = attach(s, false, "W4");
    a->set_position(a->get_position() + vector3<int>(100, 0, 0));
    // A left side panel whose outer face ends 1 short of the system's end.
    auto* side = new panel;
    space.add_object(side);
    side->set_size(vector3<int>(190, 25000, 6000));
    // Its right edge, the door side offset included, comes to 519, while the system begins at 520.
    // A gap of a single unit is enough to count as not connected.
    side->set_position(vector3<int>(520 - 190 - side->get_door_side_offset() - 1, 0, 0));
    s->set_sidepanel(false, side);
    // A right neighbour that does not name the system back.
    door_system_object* other = add_system(20520, 5000);
    s->set_neighbour(true, other);
    s->calc_env_dependencies();
    // The failures add up as bits: 1 for the wall, 2 for the side panel and 4 for the neighbour.
    EXPECT_EQ(s->get_error_state(), 1 | 2 | 4);
    EXPECT_EQ(s->get_error_msg_id(), "ERR_SYS_SYSTEM_NOT_CONNECTED") << "the key set last";
    std::vector<std::string> keys;
    for (int i = 0; i < s->get_number_of_error_ids_in_list(); ++i) {
        keys.push_back(s->get_error_msg_id(i));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ERR_SYS_WALL_NOT_CONNECTED", "ERR_SYS_ENDSIDE_NOT_CONNECTED",
                                              "ERR_SYS_SYSTEM_NOT_CONNECTED"}));
    for (const rail* r : {floor, ceiling}) {
        // The rails do not receive the bits. Their state is a plain 1, while the list holds all
        // three keys.
        EXPECT_EQ(r->get_error_state(), 1);
        EXPECT_EQ(r->get_number_of_error_ids_in_list(), 3);
    }

    space.set_height(26000);
    s->calc_env_dependencies();
    // The changed room height adds 8 to the others, and its key, being set last, is now the one
    // reported.
    EXPECT_EQ(s->get_error_state(), 1 | 2 | 4 | 8);
    EXPECT_EQ(s->get_error_msg_id(), "ERR_CEILING_HEIGHT_CHANGED");
    // The recorded height stays at its first value, for otherwise the next validation would find
    // no difference and the error would vanish by itself.
    EXPECT_EQ(s->get_placed_roomheight(), 25000);

    // The four causes are taken away one by one, and the same call must then arrive at 0: the
    // state is built anew in each run and not added to.
    s->set_neighbour(true, nullptr);
    s->set_sidepanel(false, nullptr);
    a->set_position(a->get_position() - vector3<int>(100, 0, 0));
    space.set_height(25000);
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 0) << "the validation describes the current state only";
    EXPECT_EQ(floor->get_error_state(), 0);
}

TEST_F(attachments, the_ceiling_rails_missing_attachment_survives_the_validation)
{
    door_system_object* s = add_system(5000, 20000);
    inner_system* inner = s->get_inner_system();
    auto* holder = new catalogue_doubles::ceiling_holder_double;
    inner->set_ceiling_attachment(holder);
    holder->set_child_attachment(new catalogue_doubles::ceiling_reducers_double);
    // A real rail takes the place of the double here, since the error under test is one that the
    // rail raises about itself.
    auto* ceiling = new ceiling_rail(nullptr);
    inner->get_frame()->set_ceiling_rail(ceiling);
    ceiling->set_size(vector3<int>(20000, 460, 960));
    ceiling->set_position(vector3<int>(0, 20000, 0));
    ceiling->set_attachment(false, nullptr);
    // Makes sure that the error is there before the validation. Otherwise its presence afterwards
    // would prove nothing.
    ASSERT_EQ(ceiling->get_error_msg_id(), "ERR_CEILINGRAIL_NO_ATTACHMENTS");
    s->calc_env_dependencies();
    // The validation clears the connection errors from the rails, as the test above shows, but it
    // must leave an error that the rail has found on its own.
    EXPECT_EQ(ceiling->get_error_state(), 1);
    EXPECT_EQ(ceiling->get_error_msg_id(), "ERR_CEILINGRAIL_NO_ATTACHMENTS");
}

TEST_F(attachments, a_system_aligns_its_ends_to_the_walls_of_its_attachments)
{
    // The numbers fill the room from wall to wall: 520 + 38960 + 520 = 40000.
    door_system_object* s = add_system(520, 38960);
    straight_wall_attachment* left = attach(s, false, "W4");
    straight_wall_attachment* right = attach(s, true, "W2");
    s->align_to_wall_attachments();
    EXPECT_EQ(s->get_position(), vector3<int>(520, 0, 0)) << "both walls where their attachments stand";
    EXPECT_EQ(s->get_width(), 38960);
    // Only the attachments are moved, 300 and 200 away from their walls. These gaps are what the
    // system has to read and close.
    left->set_position(left->get_position() + vector3<int>(300, 0, 0));
    right->set_position(right->get_position() - vector3<int>(200, 0, 0));
    s->align_to_wall_attachments();
    EXPECT_EQ(s->get_position(), vector3<int>(220, 0, 0)) << "the left end goes 300 towards its wall";
    // The left end moves out by 300 and takes the origin with it, so the width must grow by 300 as
    // well to hold the right end in place. With the 200 at the right it comes to 39460.
    EXPECT_EQ(s->get_width(), 38960 + 300 + 200) << "and the right end 200 towards its wall";
}

} // namespace catalogue_doors_wall_attachment_test
