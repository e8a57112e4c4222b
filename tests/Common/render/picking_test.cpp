// Picking on the fixture design: the nearest primitive, every primitive under
// a point in depth order, and the id image, with both techniques.
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/scene_pick.h"
#include "fixture_design.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "fixture_scene.h"

#include "graphics/camera.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/quad.h"
#include "graphics/projector.h"

#include <gtest/gtest.h>

namespace {

using zeltest::pixel_of;

// Checks which primitive the renderer reports for a pixel, by single pick, by list of all hits and
// by id image. Points are written in the coordinates of the fixture design and pixel_of turns them
// into a column and a row counted from the top, whereas the id image stores its bottom row first.
// The parameterised tests run once with the select buffer and once with colours, and the two may
// differ where something is drawn over a nearer object. The later tests use a crowded perspective
// room, where one way of picking is checked against another instead of against a fixed list. A
// render mode is set before picking, and several tests check that it is still set afterwards.
class Picking : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        renderer.set_render_mode(&get_color_mode());
        // The test parameter selects the technique: true picks by colour, false by the select
        // buffer.
        renderer.set_color_based_selection(GetParam());
    }

    // Returns the primitive under a point of the design, or null. It also checks, for each point a
    // test asks about, that the returned flag and the primitive agree.
    primitives::basic_object* pick(double x, double y)
    {
        const zeltest::fixture_pixel p = pixel_of(x, y);
        intersection hit;
        // Starting from a real primitive exposes a miss that leaves the result untouched: the old
        // floor pointer would remain and the flag would no longer match it.
        hit.primitive = design.floor; // must be overwritten
        const bool found = renderer.pick(design.space, design.cam, design.proj, p.column, p.row, hit);
        EXPECT_EQ(found, hit.primitive != nullptr);
        return hit.primitive;
    }

    zeltest::fixture_design design;
    opengl_renderer renderer;
};

TEST_P(Picking, NearestPrimitiveUnderThePoint)
{
    struct pick_case
    {
        double x, y;
        // A pointer to member names the expected primitive, and the loop below resolves it against
        // the design that belongs to this test.
        primitives::basic_object* zeltest::fixture_design::*expected;
        const char* what;
    };
    const pick_case cases[] = {
        {-50, -10, &zeltest::fixture_design::red, "red alone"},
        {-30, 10, &zeltest::fixture_design::red, "red in front of blue"},
        {-30, 30, &zeltest::fixture_design::blue, "blue alone"},
        {-5, 20, &zeltest::fixture_design::pane, "translucent pane in front of blue"},
        {5, 20, &zeltest::fixture_design::pane, "translucent pane over the background"},
        {40, 25, &zeltest::fixture_design::error_box, "object in error"},
        {77, -55, &zeltest::fixture_design::floor, "the space's own primitive"},
        {-59.5, -19.5, &zeltest::fixture_design::red, "corner pixel of the red box"},
    };
    for (const pick_case& c : cases) {
        EXPECT_EQ(pick(c.x, c.y), design.*(c.expected)) << c.what;
    }
    // A symbol is drawn on top of the box in front of it: the colours show the
    // symbol, the select buffer reports the nearer depth.
    EXPECT_EQ(pick(54, 44), GetParam() ? design.symbol : design.error_box);
}

TEST_P(Picking, NothingOverBackgroundOrGhosts)
{
    // Nothing may be reported here, not even the space's own floor, which does not reach this
    // point.
    EXPECT_EQ(pick(0, -60), nullptr);
    EXPECT_EQ(pick(40, -40), nullptr) << "ghosts are never picked";
    EXPECT_EQ(pick(-99.5, 74.5), nullptr) << "the top left pixel";
    EXPECT_EQ(pick(99.5, -74.5), nullptr) << "the bottom right pixel";
}

TEST_P(Picking, PickingLeavesTheBoundFramebufferAndViewportAlone)
{
    zeltest::render_harness harness(zeltest::fixture_width, zeltest::fixture_height);
    harness.clear();
    renderer.render(design.space, design.cam, design.proj);
    harness.capture("before_pick");
    // The picture is kept by value, because the second capture refills the image that the harness
    // holds.
    const graphics::bitmap before = harness.image();
    EXPECT_EQ(pick(-50, -10), design.red);
    // Nothing is rendered between the pick and this capture, so anything the pick had drawn into
    // the bound framebuffer would show up as a difference.
    harness.capture("after_pick");
    // This form of std::equal takes its length from the first picture alone. That is sound because
    // both captures come from one harness of fixed size.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), harness.image().begin()));
    EXPECT_EQ(renderer.get_render_mode(), &get_color_mode());
}

// The generator turns the parameter into the last part of the test's name, such as
// NearestPrimitiveUnderThePoint/SelectBuffer. GoogleTest requires these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Techniques, Picking, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Colours" : "SelectBuffer";
                         });

class PickingAll : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        renderer.set_render_mode(&get_color_mode());
    }
    zeltest::fixture_design design;
    opengl_renderer renderer;
};

TEST_F(PickingAll, EveryPrimitiveUnderThePointNearestFirst)
{
    const zeltest::fixture_pixel p = pixel_of(-30, 10);
    std::vector<intersection> hits;
    ASSERT_TRUE(renderer.pick_all(design.space, design.cam, design.proj, p.column, p.row, hits));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].primitive, design.red);
    EXPECT_EQ(hits[1].primitive, design.blue);
    // Smaller depths are nearer, so the list rises in z_min.
    EXPECT_LT(hits[0].z_min, hits[1].z_min);
    EXPECT_LE(hits[0].z_min, hits[0].z_max);

    const zeltest::fixture_pixel q = pixel_of(-5, 20);
    // The vector still holds the two hits of the first point. A size of 2 afterwards shows that
    // the call replaces the old results instead of adding to them, which would give 4.
    ASSERT_TRUE(renderer.pick_all(design.space, design.cam, design.proj, q.column, q.row, hits));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].primitive, design.pane);
    EXPECT_EQ(hits[1].primitive, design.blue);
}

TEST_F(PickingAll, EmptySpaceGivesFalseAndEmptiesTheResults)
{
    // Three stale entries go in, so an empty vector afterwards must be the work of the call
    // itself.
    std::vector<intersection> hits(3);
    const zeltest::fixture_pixel p = pixel_of(0, -60);
    EXPECT_FALSE(renderer.pick_all(design.space, design.cam, design.proj, p.column, p.row, hits));
    EXPECT_TRUE(hits.empty());
}

TEST_F(PickingAll, ManyHitsOverflowTheFirstSelectBufferAndAreStillFound)
{
    // 400 stacked quads under one pixel: more records than 1024 entries hold.
    std::vector<primitives::basic_object*> quads;
    // The quads stand one unit behind another, from z = -300 to z = -699. An OpenGL hit record
    // takes at least three entries, a name count and two depths, so 400 records need 1200 or more.
    zeltest::fixture_object& stack = design.space.add_object();
    for (int i = 0; i < 400; ++i) {
        auto q = std::make_unique<primitives::quad>();
        (*q)[0] = vector3<double>(80, 60, -300 - i);
        (*q)[1] = vector3<double>(90, 60, -300 - i);
        (*q)[2] = vector3<double>(90, 70, -300 - i);
        (*q)[3] = vector3<double>(80, 70, -300 - i);
        // The object takes over the quad, so its address is taken from the reference that add
        // returns. The local pointer is empty after the move.
        quads.push_back(&stack.add(std::move(q)));
    }
    const zeltest::fixture_pixel p = pixel_of(85, 65);
    std::vector<intersection> hits;
    ASSERT_TRUE(renderer.pick_all(design.space, design.cam, design.proj, p.column, p.row, hits));
    ASSERT_EQ(hits.size(), 400u);
    // Quads were added from near to far, so the order of insertion is also the expected order of
    // depth. The first and the last hit show that neither end of the list was lost when the buffer
    // overflowed.
    EXPECT_EQ(hits.front().primitive, quads.front());
    EXPECT_EQ(hits.back().primitive, quads.back());
}

TEST_F(PickingAll, IdImageHasOnePrimitivePerPixelBottomRowFirst)
{
    std::vector<primitives::basic_object*> image;
    const int w = renderer.pick_image(design.space, design.cam, design.proj, image);
    ASSERT_EQ(w, zeltest::fixture_width);
    ASSERT_EQ(image.size(), std::size_t(zeltest::fixture_width) * zeltest::fixture_height);
    auto at = [&](double x, double y) {
        const zeltest::fixture_pixel p = pixel_of(x, y);
        // Flips the row, since pixels count from the top and the image from the bottom: row 0 is
        // found in the image's last row, at index (height - 1) * w + column.
        return image[std::size_t(zeltest::fixture_height - 1 - p.row) * w + p.column];
    };
    EXPECT_EQ(at(-50, -10), design.red);
    EXPECT_EQ(at(-30, 10), design.red);
    EXPECT_EQ(at(-30, 30), design.blue);
    EXPECT_EQ(at(-5, 20), design.pane);
    EXPECT_EQ(at(54, 44), design.symbol);
    EXPECT_EQ(at(0, -60), nullptr);
    EXPECT_EQ(at(40, -40), nullptr);
    EXPECT_EQ(renderer.get_render_mode(), &get_color_mode());
}

} // namespace

namespace {

TEST(ScenePick, PrimitiveAndOwnerIdUnderAPoint)
{
    ZEL_REQUIRE_GL();
    zeltest::fixture_design design;
    // Only the red box gets an owner. The blue one then shows what a primitive without an owner
    // yields, "_null_", which callers can tell from the empty string that stands for no hit.
    design.red->set_owner_id("OBJ_7");
    opengl_renderer renderer;
    renderer.set_render_mode(&get_color_mode());
    const zeltest::fixture_pixel red = pixel_of(-50, -10);
    const zeltest::fixture_pixel blue = pixel_of(-30, 30);
    const zeltest::fixture_pixel empty = pixel_of(0, -60);
    EXPECT_EQ(pick_primitive(renderer, design.space, design.cam, design.proj, red.column, red.row), design.red);
    EXPECT_EQ(pick_owner_id(renderer, design.space, design.cam, design.proj, red.column, red.row), "OBJ_7");
    EXPECT_EQ(pick_owner_id(renderer, design.space, design.cam, design.proj, blue.column, blue.row), "_null_");
    EXPECT_EQ(pick_primitive(renderer, design.space, design.cam, design.proj, empty.column, empty.row), nullptr);
    EXPECT_EQ(pick_owner_id(renderer, design.space, design.cam, design.proj, empty.column, empty.row), "");
}

} // namespace

namespace common_render_picking_test {

// A perspective view from inside a grid of turned boxes and cylinders: some
// stand behind the eye, some cross the near plane, many overlap in depth.
struct crowded_room
{
    zeltest::fixture_space space;
    // The eye is at z = -300 and looks towards growing z, slightly down and to the side. The first
    // two rows of the grid, placed at z = -600 and z = -340, begin behind it.
    camera cam{vector3<double>(950.0, 400.0, -300.0), vector3<double>(0.3, -0.35, 1.0)};
    perspective_projector proj;
    std::vector<primitives::basic_object*> shapes;

    crowded_room()
    {
        for (int i = 0; i < 64; ++i) {
            zeltest::fixture_object& o = space.add_object();
            // Eight objects to a row, 260 apart, each with its own turn. For i = 10 the column is
            // 2 and the row 1, so x = 520, z = 260 - 600 = -340 and the turn is 410 % 360 = 50.
            o.place(vector3<int>((i % 8) * 260, 0, (i / 8) * 260 - 600), (i * 41) % 360);
            auto b = std::make_unique<primitives::box>(180.0 + i % 5 * 20, 300.0, 120.0);
            b->set_brush(graphics::brush(graphics::color(200, 100 + i, 50)));
            shapes.push_back(&o.add(std::move(b)));
            auto c = std::make_unique<primitives::cylinder>(200.0, 60.0, 12);
            c->set_position(vector3<double>(60.0, 300.0, 40.0));
            shapes.push_back(&o.add(std::move(c)));
        }
        // One operand is made a double because dividing the two sizes as integers would drop the
        // fraction of the aspect ratio.
        proj.set_perspective_params(70.0, double(zeltest::fixture_width) / zeltest::fixture_height, 50.0, 6000.0);
        proj.set_viewport(0.0, 0.0, zeltest::fixture_width, zeltest::fixture_height);
    }
};

// Culling the pick to the meshes that meet the pick region answers what a
// pick of the whole scene answers, at every sixth pixel of the view, for
// the nearest primitive (both techniques) and for every primitive in depth.
TEST(PickCulling, FindsWhatTheWholeScenePickFinds)
{
    ZEL_REQUIRE_GL();
    crowded_room room;
    opengl_renderer culled;
    opengl_renderer whole;
    for (opengl_renderer* r : {&culled, &whole}) {
        r->set_render_mode(&get_color_mode());
    }
    // Culling is the only setting in which the two renderers differ, so any disagreement below
    // comes from it.
    whole.set_pick_culling(false);
    int hits = 0;
    for (const bool colours : {false, true}) {
        culled.set_color_based_selection(colours);
        whole.set_color_based_selection(colours);
        for (int row = 0; row < zeltest::fixture_height; row += 6) {
            for (int column = 0; column < zeltest::fixture_width; column += 6) {
                intersection a, b;
                const bool found_a = culled.pick(room.space, room.cam, room.proj, column, row, a);
                const bool found_b = whole.pick(room.space, room.cam, room.proj, column, row, b);
                ASSERT_EQ(found_a, found_b) << column << ", " << row << (colours ? " colours" : "");
                ASSERT_EQ(a.primitive, b.primitive) << column << ", " << row << (colours ? " colours" : "");
                // Depths are compared exactly, without a tolerance. This also runs where both
                // renderers miss, so a miss has to leave equal depths on both sides.
                ASSERT_EQ(a.z_min, b.z_min);
                hits += found_a ? 1 : 0;
            }
        }
    }
    // These rows and columns are all odd and those of the first loop all even, so the full lists
    // are compared at pixels that the single picks did not visit.
    for (int row = 1; row < zeltest::fixture_height; row += 8) {
        for (int column = 1; column < zeltest::fixture_width; column += 8) {
            std::vector<intersection> a, b;
            culled.pick_all(room.space, room.cam, room.proj, column, row, a);
            whole.pick_all(room.space, room.cam, room.proj, column, row, b);
            // Must stop the test on failure, because the loop below indexes both lists by the size
            // of the first.
            ASSERT_EQ(a.size(), b.size()) << column << ", " << row;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].primitive, b[i].primitive);
                EXPECT_EQ(a[i].z_min, b[i].z_min);
                EXPECT_EQ(a[i].z_max, b[i].z_max);
            }
        }
    }
    // The view is crowded: most points hit something, some nothing.
    const int points = 2 * ((zeltest::fixture_height + 5) / 6) * ((zeltest::fixture_width + 5) / 6);
    // Two renderers that found nothing at all would agree everywhere, so the comparison only
    // counts if a fair share of the points hit something and some miss.
    EXPECT_GT(hits, points / 4);
    EXPECT_LT(hits, points);
}

// The colour pick draws the picked pixel alone: it answers what the id image
// of the whole view shows at that pixel, at every third pixel of the crowded
// view, edges of shapes among them.
TEST(PickColours, ThePixelAloneAnswersWhatTheWholeViewShowsThere)
{
    ZEL_REQUIRE_GL();
    crowded_room room;
    opengl_renderer renderer;
    renderer.set_render_mode(&get_color_mode());
    std::vector<primitives::basic_object*> image;
    // The whole view is picked once, before the loop, and then serves as the reference for every
    // single pick.
    const int w = renderer.pick_image(room.space, room.cam, room.proj, image);
    ASSERT_EQ(w, zeltest::fixture_width);
    renderer.set_color_based_selection(true);
    int hits = 0;
    int points = 0;
    for (int row = 0; row < zeltest::fixture_height; row += 3) {
        for (int column = 0; column < zeltest::fixture_width; column += 3) {
            intersection hit;
            const bool found = renderer.pick(room.space, room.cam, room.proj, column, row, hit);
            const primitives::basic_object* shown = image[std::size_t(zeltest::fixture_height - 1 - row) * w + column];
            // A miss is turned into null before comparing, because that is what the image holds
            // for a pixel with no primitive.
            ASSERT_EQ(found ? hit.primitive : nullptr, shown) << column << ", " << row;
            hits += found ? 1 : 0;
            ++points;
        }
    }
    EXPECT_GT(hits, points / 4);
    EXPECT_LT(hits, points);
    EXPECT_EQ(renderer.get_render_mode(), &get_color_mode());
}

} // namespace common_render_picking_test
