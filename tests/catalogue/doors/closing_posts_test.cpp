// The closing posts of the Tarvel and Quellin lines: the frame's outline and
// the path each post follows along it, the end of the frame and the lane a
// post is placed in, which lines take which post, the mirroring of a right
// post, the frame told on placing, and a design of each read back through
// the class registry with its side taken from the frame; each post's faces
// turn outward at either end of its frame.
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/objects/factories.h"
#include "rolling_system.h"
#include "sweep_faces.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_closing_posts_test {

using namespace zel::doors;

// Reads the path through get_extrusion(), so it gives the state of the last recalculation, not
// what the frame would ask for now. The vertices are turned into whole numbers so that they can be
// compared with the integer tables by ==.
std::vector<vector3<int>> path_of(const closing_post& post)
{
    std::vector<vector3<int>> points;
    for (unsigned i = 0; i < post.get_extrusion().path_size(); ++i) {
        points.push_back(vector3<int>(post.get_extrusion().get_path_vertex(i)));
    }
    return points;
}

TEST(closing_posts, each_post_follows_the_frames_outline_at_its_side)
{
    using points = std::vector<vector3<int>>;
    // A slope is (width, height) taken off the top corner: with {3000, 5000} on a frame 24000 high
    // the outline leaves the side at 24000 - 5000 = 19000 and meets the top at x 3000. At a slope
    // height of 24000 the side has no length left and its corner falls together with the origin.
    // An unsloped side has two corners, so its path gets a third point one unit further up. The
    // sloped right path is measured from the frame's right edge, so x 0 becomes -20000.
    const struct
    {
        const char* what;
        zel::slope left, right;
        points outline, left_path, right_path;
    } rows[] = {
        {"unsloped", {}, {},
         {{0, 0, 0}, {0, 24000, 0}, {20000, 24000, 0}, {20000, 0, 0}},
         {{0, 0, 0}, {0, 24000, 0}, {0, 24001, 0}},
         {{20000, 0, 0}, {20000, 24000, 0}, {20000, 24001, 0}}},
        {"a left slope", {3000, 5000}, {},
         {{0, 0, 0}, {0, 19000, 0}, {3000, 24000, 0}, {20000, 24000, 0}, {20000, 0, 0}},
         {{0, 0, 0}, {0, 19000, 0}, {3000, 24000, 0}, {20000, 24000, 0}},
         {{20000, 0, 0}, {20000, 24000, 0}, {20000, 24001, 0}}},
        {"a left slope as high as the frame", {3000, 24000}, {},
         {{0, 0, 0}, {3000, 24000, 0}, {20000, 24000, 0}, {20000, 0, 0}},
         {{0, 0, 0}, {3000, 24000, 0}, {20000, 24000, 0}},
         {{20000, 0, 0}, {20000, 24000, 0}, {20000, 24001, 0}}},
        {"a right slope over the whole top", {}, {20000, 6000},
         {{0, 0, 0}, {0, 24000, 0}, {20000, 18000, 0}, {20000, 0, 0}},
         {{0, 0, 0}, {0, 24000, 0}, {20000, 18000, 0}},
         {{0, 0, 0}, {0, 18000, 0}, {-20000, 24000, 0}, {-20000, 0, 0}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frame f(nullptr);
        f.set_size(vector3<int>(20000, 24000, 6000));
        f.set_slope(0, r.left);
        f.set_slope(1, r.right);
        EXPECT_EQ(build_frame_outline(f), r.outline);
        for (const int side : {0, 1}) {
            auto* post = new tarvel::tarvel_closing_post(nullptr);
            f.add_child_object(post);
            // The side is not set by hand. The frame is told which end the post closes, and
            // recalc_primitives is expected to take both the side and the path from the frame, so
            // the recalculation has to come after this call.
            f.set_closing_post(post, side == 1);
            post->recalc_primitives();
            EXPECT_EQ(post->get_side(), side) << "the side from the frame";
            EXPECT_EQ(path_of(*post), side ? r.right_path : r.left_path);
        }
    }
    // A post without a parent has no outline to follow. Its path is read before the recalculation,
    // so the comparison shows that the path it was constructed with is left as it was.
    tarvel::tarvel_closing_post loose(nullptr);
    const std::vector<vector3<int>> placeholder = path_of(loose);
    loose.recalc_primitives();
    EXPECT_EQ(path_of(loose), placeholder) << "outside a frame nothing changes";
}

TEST(closing_posts, a_right_post_is_mirrored_and_turned_back_again)
{
    quellin::quellin_closing_post post(nullptr);
    // Held by value: set_side rebuilds the post's own extrusion, and this copy has to keep the
    // left shape for both comparisons below.
    const primitives::path_extrusion left = post.get_extrusion();
    ASSERT_EQ(left.polygon_size(), 15u);
    post.set_side(1);
    const primitives::path_extrusion& right = post.get_extrusion();
    // Mirroring turns x into -x, which puts the outline on the negative side. Moving it by the
    // post's width of 250 brings it back over the post: a corner at x 100 becomes -100 and stands
    // at 150.
    EXPECT_EQ(right.get_position(), vector3<double>(250, 0, 0));
    for (unsigned i = 0; i < 15; ++i) {
        // Negating x alone would reverse the sense in which the corners run and turn the faces
        // inward, so the order is reversed as well: corner 0 of the right post is corner 14 of the
        // left one, corner 14 is corner 0.
        const vector3<double> p = left.get_polygon_vertex(14 - i);
        EXPECT_EQ(right.get_polygon_vertex(i), vector3<double>(-p.x, p.y, p.z)) << i;
    }
    post.set_side(1);
    EXPECT_EQ(post.get_extrusion().get_polygon_vertex(0), right.get_polygon_vertex(0)) << "the same side again";
    post.set_side(0);
    for (unsigned i = 0; i < 15; ++i) {
        EXPECT_EQ(post.get_extrusion().get_polygon_vertex(i), left.get_polygon_vertex(i)) << i;
    }
    EXPECT_EQ(post.get_extrusion().get_position(), vector3<double>(0, 0, 0));
}

// Door systems of the Tarvel and Quellin lines (and one of a line without
// posts) with a floor rail of track spacing 470 and the test style's doors on two tracks.
struct posts_in_systems : ::testing::Test
{
    // Both registrations are global and are needed before frame_of builds its first system; the
    // destructor takes them back in the opposite order.
    posts_in_systems()
    {
        build_door_descriptors();
        register_placement_strategies();
    }
    ~posts_in_systems() override
    {
        release_placement_strategies();
        free_door_descriptors();
    }
    // A copy would release the global descriptors and strategies a second time in its destructor.
    posts_in_systems(const posts_in_systems&) = delete;
    posts_in_systems& operator=(const posts_in_systems&) = delete;

    frame* frame_of(const char* line, int width = 20000)
    {
        zel::doors::system* s = rolling_system::add_system(space, line, nullptr, style, 0, width);
        frame* f = s->get_inner_system()->get_frame();
        f->set_size(vector3<int>(width, 24000, 6000));
        // The lanes expected in the tests are multiples of this 470, so a rail that did not find
        // its record would spoil each z below. It is an EXPECT because the fatal ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_EQ(f->get_floor_rail()->get_rail_depth(), 470) << "a rail without its record";
        return f;
    }

    zel::object_space space{nullptr};
    test_door_style::factory style;
};

TEST_F(posts_in_systems, a_post_goes_to_the_nearer_end_in_the_outer_doors_lane_of_its_own_line)
{
    // The z values count back from the far edge of a door's lane. For Tarvel the first lane ends
    // at 470, and 470 - 380 - 45 = 45; the second ends at 940, which gives 515. For Quellin the
    // same edges give 470 - 340 - 50 = 80 and 550. The heights are the frame's 24000 less 450 or
    // 200.
    const struct
    {
        const char* what;
        std::function<closing_post*()> make;
        const char* own_line;
        int width, height;
        // z in the first door's and in the last door's lane.
        int left_z, right_z;
    } rows[] = {
        {"Tarvel", [] { return new tarvel::tarvel_closing_post(nullptr); }, "qrv_tarvel_rolling", 450, 24000 - 450,
         470 - 380 - 45, 940 - 380 - 45},
        {"Quellin", [] { return new quellin::quellin_closing_post(nullptr); }, "qrv_quellin_rolling", 250,
         24000 - 200, 470 - 340 - 50, 940 - 340 - 50},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frame* f = frame_of(r.own_line);
        const door_group* group = f->get_door_group();
        ASSERT_GE(group->get_door_count(), 2u);
        // The two z values of a row differ just because the outer doors run on different tracks,
        // so the tracks are made sure of before anything is placed.
        ASSERT_EQ(group->get_door(0)->get_track_index(), 0u);
        ASSERT_EQ(group->get_door(group->get_door_count() - 1)->get_track_index(), 1u);
        std::unique_ptr<closing_post> post(r.make());

        vector3<int> size(0, 0, 0);
        // The post serves as prototype and as moved object at once. The size goes in as zero and
        // is filled in by the call, and it is set on the post before a position is asked for.
        ASSERT_TRUE(post->adapt_placing_size(post.get(), size, f));
        EXPECT_EQ(size, vector3<int>(r.width, r.height, post->get_post_depth()));
        post->set_size(size);

        // The frame is 20000 wide, so its middle is 10000: a pointer at 9999 still belongs to the
        // left end, and 10000 itself to the right one. The y of 500 and the z of 3000 are
        // replaced, whatever they were.
        vector3<int> p(9999, 500, 3000);
        EXPECT_TRUE(post->adapt_placing_position(post.get(), p, f));
        EXPECT_EQ(p, vector3<int>(0, 0, r.left_z));
        EXPECT_EQ(post->get_side(), 0);
        p = vector3<int>(10000, 500, 3000);
        EXPECT_TRUE(post->adapt_placing_position(post.get(), p, f));
        EXPECT_EQ(p, vector3<int>(20000 - r.width, 0, r.right_z));
        EXPECT_EQ(post->get_side(), 1);

        // Each post is tried on a line that has no posts and on the line of the other post. The
        // comparison goes through std::string because == on two char pointers would compare
        // addresses, not text.
        for (const char* other : {"qrv_ostrel_rolling", r.own_line == std::string("qrv_tarvel_rolling")
                                                            ? "qrv_quellin_rolling"
                                                            : "qrv_tarvel_rolling"}) {
            frame* foreign = frame_of(other);
            vector3<int> q(100, 0, 0);
            EXPECT_FALSE(post->adapt_placing_position(post.get(), q, foreign)) << other;
        }
        frame empty(nullptr);
        vector3<int> q(100, 0, 0);
        EXPECT_FALSE(post->adapt_placing_position(post.get(), q, &empty)) << "no doors, no rail";
        EXPECT_FALSE(post->adapt_placing_position(post.get(), q, group->get_door(0))) << "no frame";
    }
}

// Swept up its frame's side at either end, each post is a closed solid whose
// faces turn outward (its cross-section runs clockwise seen from above), as
// the side profiles' do; drawn lit from the viewer it would otherwise show
// its inside.
TEST_F(posts_in_systems, each_post_faces_outward_at_either_end_of_its_frame)
{
    // Tarvel's area is 163400 - 3500 = 159900, so its solid holds 159900 x 24000 = 3837600000. The
    // tolerance of 1e-9 of that is under 4, so one corner out of place or one unit of height too
    // many would show.
    const struct
    {
        const char* what;
        std::function<closing_post*()> make;
        const char* line;
        int width;
        // The cross-section's area: Tarvel 430 x 380 less its groove, a
        // trapezoid 40 deep between the widths 110 and 65; Quellin by the
        // shoelace sum of its fifteen corners.
        double area;
    } rows[] = {
        {"Tarvel", [] { return new tarvel::tarvel_closing_post(nullptr); }, "qrv_tarvel_rolling", 450,
         430.0 * 380 - (110 + 65) / 2.0 * 40},
        {"Quellin", [] { return new quellin::quellin_closing_post(nullptr); }, "qrv_quellin_rolling", 250, 86250.0},
    };
    for (const auto& r : rows) {
        for (const int side : {0, 1}) {
            SCOPED_TRACE(std::string(r.what) + (side == 1 ? " right" : " left"));
            frame* f = frame_of(r.line);
            closing_post* post = r.make();
            f->add_child_object(post);
            // The post is made 23000 high, yet the volume below counts 24000: the sweep follows
            // the frame's side and not the post's own height. Which end it closes comes from the x
            // alone, 0 or the frame's width less the post's.
            post->place(vector3<int>(side == 1 ? 20000 - r.width : 0, 0, 45),
                        vector3<int>(r.width, 23000, post->get_post_depth()));
            ASSERT_EQ(post->get_side(), side);
            post->recalc_primitives();
            const primitives::path_extrusion& sweep = post->get_extrusion();
            // Ends the test before path_size() - 1 is used as an index; on an empty path the
            // unsigned subtraction would wrap round to a huge number.
            ASSERT_GE(sweep.path_size(), 2u);
            EXPECT_GT(sweep.get_path_vertex(sweep.path_size() - 1).y, 20000.0) << "swept up the side";
            // The solid: the cross-section swept up the frame's 24000,
            // counted positive when the faces turn outward.
            const double volume = sweep_faces::signed_volume(sweep);
            EXPECT_NEAR(volume, r.area * 24000, r.area * 24000 * 1e-9) << "the faces turn outward";
            EXPECT_EQ(sweep_faces::normals_against_corner_order(sweep), 0);
        }
    }
}

TEST_F(posts_in_systems, a_placed_post_tells_its_frame_which_end_it_closes)
{
    frame* f = frame_of("qrv_tarvel_rolling");
    auto* post = new tarvel::tarvel_closing_post(nullptr);
    f->add_child_object(post);
    // 19550 is the frame's width less the post's 450, and 515 is the z of the second lane. No
    // set_closing_post is called here: place() itself has to register the post with its parent,
    // which is why it is added as a child first.
    post->place(vector3<int>(20000 - 450, 0, 515), vector3<int>(450, 23550, 380));
    EXPECT_EQ(f->get_closing_post(true), post);
    EXPECT_EQ(f->get_closing_post(false), nullptr);
    EXPECT_EQ(post->get_side(), 1);
    EXPECT_EQ(post->get_size(), vector3<int>(450, 23550, 380));

    auto* second = new tarvel::tarvel_closing_post(nullptr);
    f->add_child_object(second);
    second->place(vector3<int>(0, 0, 45), vector3<int>(450, 23550, 380));
    EXPECT_EQ(f->get_closing_post(false), second);
    EXPECT_EQ(f->get_closing_post(true), post) << "one post at each end";
}

struct post_designs : ::testing::Test
{
    // Reading a design creates its objects from their class ids, so the classes have to be in the
    // factory before the text is read back.
    post_designs() { register_all_classes(zel::get_object_factory()); }
    ~post_designs() override { unregister_all_classes(); }
};

TEST_F(post_designs, a_saved_right_post_reads_back_on_the_right_from_its_frames_ids)
{
    const std::function<closing_post*()> kinds[] = {[] { return new tarvel::tarvel_closing_post(nullptr); },
                                                    [] { return new quellin::quellin_closing_post(nullptr); }};
    for (const auto& make : kinds) {
        frame f(nullptr);
        f.set_size(vector3<int>(20000, 24000, 6000));
        // A slope on the post's own side gives the path a bend, so a design read back without the
        // slope, or with the post on the other side, would give a different path.
        f.set_slope(1, zel::slope(3000, 5000));
        closing_post* post = make();
        SCOPED_TRACE(post->class_id());
        f.add_child_object(post);
        f.set_closing_post(post, true);
        post->set_size(vector3<int>(post->get_post_width(), 23000, post->get_post_depth()));
        post->set_position(vector3<int>(20000 - post->get_post_width(), 0, 45));
        post->recalc_primitives();
        ASSERT_EQ(post->get_side(), 1);
        const std::vector<vector3<int>> drawn = path_of(*post);

        const std::string text = design_text::text_of(f);
        const std::unique_ptr<zel::object> read = design_text::read_design_object(text);
        auto* again = dynamic_cast<frame*>(read.get());
        ASSERT_NE(again, nullptr);
        closing_post* back = again->get_closing_post(true);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->class_id(), post->class_id());
        EXPECT_EQ(back->get_size(), post->get_size());
        // The recalculation has to come before the side is asked, since the side is taken from the
        // frame at that moment. The frame's end was already found above by get_closing_post(true),
        // so the two together show that the saved id is enough.
        back->recalc_primitives();
        EXPECT_EQ(back->get_side(), 1) << "the side is not saved; the frame's id tells it";
        EXPECT_EQ(path_of(*back), drawn);
        EXPECT_EQ(back->get_extrusion().get_position(), post->get_extrusion().get_position());
        EXPECT_EQ(back->get_extrusion().get_polygon_vertex(0), post->get_extrusion().get_polygon_vertex(0));
    }
}

} // namespace catalogue_doors_closing_posts_test
