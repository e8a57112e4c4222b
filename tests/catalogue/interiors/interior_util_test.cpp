// The interior utilities: turning a drawn size into a rotation, dividing a
// width into equal modules, fitting a size to allowed sizes, colours on
// primitives, the door frames in front of an interior, keeping clear of
// walls at an angle, and the conflict check of a placed part.
#include "../room_walls.h"
#include "interior_support.h"

#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/part_base/interior_util.h"
#include "graphics/primitives/custom.h"
#include "modelbase/space/wall.h"
#include "util/rounding_mode.h"

namespace catalogue_interiors_interior_util_test {

using catalogue_doubles::make_door_system;
using catalogue_doubles::walled_interior_double;
using interior_test_support::make_color;
using interior_test_support::part;

class InteriorUtil : public interior_test_support::interior_test
{
};

TEST(QuantizeDirection, TheDrawnSizeBecomesARightAngleAndATurnedSize)
{
    struct row
    {
        vector3<int> drawn;
        int rotation;
        vector3<int> size;
    };
    const row rows[] = {
        {{500, 10, 200}, 0, {500, 10, 200}},
        {{500, 10, -200}, 180, {-500, 10, 200}},
        {{-300, 0, -300}, 90, {300, 0, -300}}, // |x| = |z|: the depth direction decides
        {{-100, 0, 400}, 90, {-400, 0, -100}},
        {{100, 0, 400}, 270, {400, 0, -100}},
        {{300, 0, 300}, 270, {300, 0, -300}},
        {{0, 7, 0}, 270, {0, 7, 0}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.drawn.x << " " << r.drawn.z);
        vector3<int> out(1, 1, 1);
        EXPECT_EQ(zel::quantize_direction(r.drawn, out), r.rotation);
        EXPECT_EQ(out, r.size);
    }
}

TEST_F(InteriorUtil, AWidthDividesIntoEqualModules)
{
    struct row
    {
        const char* name;
        std::vector<int> standard_widths;
        int line_max_width;
        bool extends_last, outer_sides;
        int available, gap, fixed_count, max_width;
        zel::module_division expected;
    };
    const row rows[] = {
        {"the widest standard width sets the count", {4000, 5000}, 0, true, true, 10001, 1, -1, -1, {2, 1, 5000}},
        {"a fixed count of 0", {4000, 5000}, 0, true, true, 10001, 1, 0, -1, {0, -10001, 10000}},
        {"a fixed count", {4000, 5000}, 0, true, true, 10001, 1, 3, -1, {3, 1, 3333}},
        {"the caller's width limit", {4000, 5000}, 0, true, true, 10001, 1, -1, 3000, {4, 3, 2500}},
        {"the line's widest module", {4000, 5000}, 7000, true, true, 10001, 1, -1, -1, {2, 1, 5000}},
        {"no sides between modules", {4000, 5000}, 0, false, true, 10001, 1, -1, -1, {3, 1, 3333}},
        {"no outer sides: two more gaps", {4000, 5000}, 0, true, false, 10001, 1, -1, -1, {3, 2, 3334}},
        {"a line without widths: one module", {}, 0, true, true, 10001, 190, -1, -1, {1, 0, 9811}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        line.standard_widths = r.standard_widths;
        line.max_width = r.line_max_width;
        line.extends_last = r.extends_last;
        line.outer_sides = r.outer_sides;
        walled_interior_double run;
        run.set_interior_info(&line);
        const zel::module_division d =
            zel::compute_module_division(&run, r.available, r.gap, r.fixed_count, r.max_width);
        EXPECT_EQ(d.count, r.expected.count);
        EXPECT_EQ(d.excess, r.expected.excess);
        EXPECT_EQ(d.width, r.expected.width);
    }
}

TEST(FitSizeToAllowedSizes, ASizeIsKeptOrClampedToTheNearestAllowedPair)
{
    using pairs = std::vector<std::pair<int, int>>;
    const pairs allowed = {{6000, 4000}, {9000, 6000}};
    struct row
    {
        const char* name;
        vector3<int> size;
        pairs sizes;
        bool mirrored;
        int second_axis;
        vector3<int> expected;
    };
    const row rows[] = {
        {"held by a pair", {5000, 100, 3000}, allowed, false, 2, {5000, 100, 3000}},
        {"held, drawn the other way", {-5000, 100, -3000}, allowed, false, 2, {-5000, 100, -3000}},
        {"too wide: the nearest pair", {10000, 100, 5000}, allowed, false, 2, {9000, 100, 5000}},
        {"the sign stays", {-10000, 100, -5000}, allowed, false, 2, {-9000, 100, -5000}},
        {"too deep", {4500, 100, 8000}, allowed, false, 2, {4500, 100, 4000}},
        {"too deep, but held turned", {4500, 100, 8000}, allowed, true, 2, {4500, 100, 8000}},
        {"equally near: the first pair", {5000, 100, 5000}, pairs{{4000, 6000}, {6000, 4000}}, false, 2,
         {4000, 100, 5000}},
        {"width and height", {7000, 25000, 3000}, pairs{{6000, 20000}}, false, 1, {6000, 20000, 3000}},
        {"no pairs", {7000, 100, 3000}, pairs{}, false, 2, {7000, 100, 3000}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(zel::fit_size_to_allowed_sizes(r.size, r.sizes, r.mirrored, r.second_axis), r.expected);
    }
}

TEST_F(InteriorUtil, AColourWithItsTexturePutOnAPrimitive)
{
    const refcount_ptr<zel::object_color> veneer = make_color("VENEER", 7);
    primitives::box b;
    zel::apply_color_to_primitive(&b, veneer, true);
    const graphics::brush brush(veneer->get_draw_color());
    EXPECT_EQ(b.get_brush(), brush);
    EXPECT_EQ(b.get_pen(), zel::get_normal_pen(brush));
    EXPECT_TRUE(b.texturing_enabled());
    EXPECT_TRUE(b.texture_rotated());
    EXPECT_EQ(b.get_texture_id(), 7u);
    EXPECT_EQ(b.get_norm_map_id(), 107u);
    EXPECT_EQ(b.get_texgen_mode(), graphics::texgen_box);
    EXPECT_EQ(b.get_texture_scale(), std::make_pair(1.0 / 2000.0, 1.0 / 500.0));
    EXPECT_EQ(b.get_texture_mode(), static_cast<graphics::texture_mode>(1));

    // A plain colour switches texturing off again.
    zel::apply_color_to_primitive(&b, white, false);
    EXPECT_FALSE(b.texturing_enabled());
    EXPECT_EQ(b.get_texture_id(), 0u);
    EXPECT_EQ(b.get_norm_map_id(), 0u);
    EXPECT_EQ(b.get_texture_mode(), static_cast<graphics::texture_mode>(0));
    EXPECT_EQ(b.get_brush(), graphics::brush(white->get_draw_color()));

    // No colour: nothing changes.
    zel::apply_color_to_primitive(&b, refcount_ptr<zel::object_color>(), true);
    EXPECT_EQ(b.get_brush(), graphics::brush(white->get_draw_color()));

    // Copying the style.
    primitives::box copy;
    zel::apply_color_to_primitive(&b, veneer, true);
    zel::copy_primitive_style(&b, &copy);
    EXPECT_EQ(copy.get_brush(), b.get_brush());
    EXPECT_TRUE(copy.texturing_enabled());
    EXPECT_TRUE(copy.texture_rotated());
    EXPECT_EQ(copy.get_texture_id(), 7u);
    EXPECT_EQ(copy.get_norm_map_id(), 107u);
    EXPECT_EQ(copy.get_texture_scale(), b.get_texture_scale());
    EXPECT_EQ(copy.get_texture_mode(), b.get_texture_mode());
}

TEST_F(InteriorUtil, TheBasicFormLeavesThePenAndLightensTexturedColours)
{
    const refcount_ptr<zel::object_color> veneer = make_color("VENEER", 7);
    primitives::box b;
    const graphics::pen pen(graphics::color(1, 2, 3), 5);
    b.set_pen(pen);
    zel::apply_color_to_primitive_basic(&b, veneer);
    EXPECT_EQ(b.get_brush(), graphics::brush(graphics::color(255, 255, 255, 254)));
    EXPECT_TRUE(b.texturing_enabled());
    EXPECT_EQ(b.get_texture_id(), 7u);
    EXPECT_EQ(b.get_texture_scale(), std::make_pair(1.0 / 2000.0, 1.0 / 500.0));
    EXPECT_EQ(b.get_pen(), pen);

    zel::apply_color_to_primitive_basic(&b, oak);
    EXPECT_EQ(b.get_brush(), graphics::brush(oak->get_draw_color()));
    EXPECT_EQ(b.get_pen(), pen);
}

TEST_F(InteriorUtil, AColourBecomesAStyleOfACustomShape)
{
    primitives::custom grip;
    grip.add_primitive(primitives::box(100, 100, 100), "grip");
    const refcount_ptr<zel::object_color> brass = make_color("BRASS", 9);
    zel::apply_color_and_pen_to_primitive(&grip, brass, "grip");
    ASSERT_EQ(grip.get_styles().size(), 1u);
    const graphics::style& s = grip.get_styles().front();
    const graphics::brush brush(brass->get_draw_color());
    EXPECT_EQ(s.brush, brush);
    EXPECT_EQ(s.pen, zel::get_normal_pen(brush));
    EXPECT_TRUE(s.texture_info.textured);
    EXPECT_EQ(s.texture_info.texture_id, 9u);
    EXPECT_EQ(s.texture_info.norm_map_id, 109u);
    EXPECT_DOUBLE_EQ(s.texture_info.scale_x, 1.0 / 2000.0);

    zel::apply_color_and_pen_to_primitive(&grip, oak, "grip");
    EXPECT_FALSE(grip.get_styles().front().texture_info.textured);
    EXPECT_EQ(grip.get_styles().front().texture_info.texture_id, 0u);
}

// How far one object is turned against another in the room: whole degrees,
// halves to even, within (-180, 180], through the frames they stand in.
TEST_F(InteriorUtil, TheTurnBetweenTwoObjectsInTheRoom)
{
    const struct
    {
        double a, b;
        int turn;
    } rows[] = {
        {0.5, 0.0, 0},      {1.5, 0.0, 2},     {-0.5, 0.0, 0},   {359.6, 0.0, 0},
        {180.4, 0.0, 180},  {-180.0, 0.0, 180}, {270.0, 0.0, -90}, {90.0, 270.0, 180},
        {45.0, 44.5, 0},    {10.0, -80.0, 90},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " against " << r.b);
        part a;
        part b;
        a.set_rotation(r.a);
        b.set_rotation(r.b);
        EXPECT_EQ(zel::rounded_rotation_between(a, b), r.turn);
    }
    // The caller's rounding mode neither changes the answer nor is lost.
    {
        const util::scoped_rounding_mode upward(FE_UPWARD);
        part a;
        part b;
        a.set_rotation(0.5);
        EXPECT_EQ(zel::rounded_rotation_between(a, b), 0);
        a.set_rotation(-90.7);
        EXPECT_EQ(zel::rounded_rotation_between(a, b), -91);
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
    }
    // A part turned in its module: the module's turn counts too.
    auto* m = add(new interior_test_support::test_module);
    m->set_rotation(90.0);
    auto* inner = new part;
    ASSERT_TRUE(m->add_child_object(inner));
    inner->set_rotation(90.0);
    part outside;
    EXPECT_EQ(zel::rounded_rotation_between(*inner, outside), 180);
    EXPECT_EQ(zel::rounded_rotation_between(outside, *inner), 180);
}

// The interior stands at the origin, 20000 wide and 6000 deep; door systems
// 12000 wide and 600 deep stand at several places in front of it.
TEST_F(InteriorUtil, TheDoorFramesInFrontOfAnInterior)
{
    struct row
    {
        const char* name;
        vector3<int> position;
        double rotation;
        bool found;
    };
    const row rows[] = {
        {"parallel, 1000 in front", {0, 0, 7000}, 0.0, true},
        {"facing the interior, 1000 in front", {12000, 0, 7600}, 180.0, true},
        {"at the largest distance", {0, 0, 8000}, 0.0, true},
        {"beyond it", {0, 0, 8001}, 0.0, false},
        {"touching the interior's front", {0, 0, 6000}, 0.0, false},
        {"inside the interior's depth", {0, 0, 5000}, 0.0, false},
        {"at right angles", {2000, 0, 20000}, 90.0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        auto* run = add(new walled_interior_double);
        run->set_size({20000, 24000, 6000});
        catalogue_doubles::door_system_fixture s = make_door_system({4000, 4000, 4000}, 600);
        s.system->set_position(r.position);
        s.system->set_rotation(r.rotation);
        add(s.system);
        const std::vector<zel::doors::frame*> frames = zel::find_frames_in_front(run, 2000);
        EXPECT_EQ(frames, r.found ? std::vector<zel::doors::frame*>{s.frame} : std::vector<zel::doors::frame*>{});
    }
    EXPECT_TRUE(zel::find_frames_in_front(nullptr, 2000).empty());
}

TEST_F(InteriorUtil, APointKeepsItsDistanceFromWallsAtAnAngle)
{
    catalogue_rooms::add_room_walls(*space);
    part* panel = add(new part);
    panel->set_size({1000, 500, 2000});

    struct row
    {
        const char* name;
        vector3<int> point;
        vector3<int> kept;
    };
    const row rows[] = {
        {"too near a wall across the panel", {100, 0, 10000}, {500, 0, 10000}},
        {"near the far wall across it", {39800, 0, 10000}, {38500, 0, 10000}},
        {"far from the walls", {20000, 0, 10000}, {20000, 0, 10000}},
        {"near a wall along the panel", {20000, 0, 100}, {20000, 0, 100}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        vector3<int> point = r.point;
        EXPECT_TRUE(zel::keep_clear_of_angled_walls(panel, point, 500));
        EXPECT_EQ(point, r.kept);
    }
}

// Records that a conflict visitor reached it, and with which settings.
class conflict_probe : public part
{
public:
    bool accept(zel::visitor& v, bool go_up) override
    {
        if (auto* conflicts = dynamic_cast<zel::conflict_visitor*>(&v)) {
            visits.push_back({conflicts->get_mode(), conflicts->get_placed_object(), go_up});
        }
        return part::accept(v, go_up);
    }
    struct visit
    {
        int mode;
        zel::sized_object* placed;
        bool go_up;
    };
    std::vector<visit> visits;
};

TEST_F(InteriorUtil, ThePartsInConflictWithAPlacedPartAcceptTheConflictVisitor)
{
    auto* placed = add(new conflict_probe);
    placed->set_size({2000, 2000, 2000});
    auto* overlapped = add(new conflict_probe);
    overlapped->set_position({1000, 1000, 1000});
    overlapped->set_size({2000, 2000, 2000});
    auto* apart = add(new conflict_probe);
    apart->set_position({5000, 0, 0});
    apart->set_size({2000, 2000, 2000});

    zel::check_conflicts(placed, 1);
    ASSERT_EQ(overlapped->visits.size(), 1u);
    EXPECT_EQ(overlapped->visits.front().mode, 1);
    EXPECT_EQ(overlapped->visits.front().placed, placed);
    EXPECT_TRUE(overlapped->visits.front().go_up);
    EXPECT_TRUE(placed->visits.empty()) << "not the part itself";
    EXPECT_TRUE(apart->visits.empty());
}

} // namespace catalogue_interiors_interior_util_test
