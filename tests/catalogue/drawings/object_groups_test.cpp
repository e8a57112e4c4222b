// The object groups of the order drawings: which pieces take part, their
// order, the depth bands that join them, the group's box and camera, and the
// builder's numbering of the groups.
#include "catalogue/drawings/object_groups.h"
#include "catalogue/drawings/order_drawing_services.h"
#include "group_pieces.h"

#include <gtest/gtest.h>

namespace catalogue_drawings_object_groups_test {

using namespace zel::drawings;
using drawing_pieces::place;

struct piece_spec
{
    double rotation;
    int x, z;
    int depth;
    bool plateau = false;
};

// The groups as indices into the placed pieces.
std::vector<std::vector<int>> groups_of(const std::vector<piece_spec>& pieces)
{
    zel::object_space space(nullptr);
    std::vector<zel::sized_object*> placed;
    for (const piece_spec& p : pieces) {
        const vector3<int> at(p.x, 0, p.z);
        const vector3<int> size(6000, 20000, p.depth);
        placed.push_back(p.plateau ? static_cast<zel::sized_object*>(
                                         place<drawing_pieces::plateau>(space, at, size, p.rotation))
                                   : place<drawing_pieces::wall_panel>(space, at, size, p.rotation));
    }
    std::vector<std::vector<int>> result;
    for (const printer::drawing_obj_group& g : build_object_groups(&space)) {
        std::vector<int> members;
        for (const zel::sized_object* o : g.objects) {
            members.push_back(static_cast<int>(std::find(placed.begin(), placed.end(), o) - placed.begin()));
        }
        result.push_back(members);
    }
    return result;
}

TEST(object_groups, pieces_along_one_wall_in_one_depth_band_form_a_group)
{
    using groups = std::vector<std::vector<int>>;
    const struct
    {
        const char* what;
        std::vector<piece_spec> pieces;
        groups expected;
    } cases[] = {
        {"no pieces", {}, {}},
        {"a plateau whose near edge is the panel's far edge joins",
         {{0, 0, 0, 200}, {0, 7000, 200, 500, true}},
         {{0, 1}}},
        {"a plateau just behind the band does not", {{0, 0, 0, 200}, {0, 7000, 201, 500, true}}, {{0}, {1}}},
        {"pieces against opposite walls", {{0, 0, 0, 200}, {0, 0, 28000, 200}}, {{0}, {1}}},
        // At 90 degrees the world z axis runs toward -x of the pieces: piece 1 comes first.
        {"90.4 degrees joins 90.0, 90.5 does not",
         {{90.0, 0, 0, 200}, {90.4, 0, 8000, 200}, {90.5, 0, 16000, 200}},
         {{1, 0}, {2}}},
        // Piece 1 lies in the band only through piece 2: the leftovers are tried again.
        {"a piece joins through a third one",
         {{0, 0, 0, 200}, {0, 7000, 500, 300}, {0, 14000, 150, 400}},
         {{0, 2, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groups_of(c.pieces), c.expected) << c.what;
    }
}

// Rotations 90.4 and 90.0 fall into one group; the order must still be a
// strict weak ordering, or std::sort may read outside the list.
TEST(object_groups, the_candidate_order_is_a_strict_weak_ordering_for_rotations_within_one_degree)
{
    zel::object_space space(nullptr);
    std::vector<zel::sized_object*> pieces;
    const double rotations[] = {90.0, 90.4, 89.6, 90.2};
    for (int i = 0; i < 12; ++i) {
        pieces.push_back(place<drawing_pieces::wall_panel>(space,
                                                           vector3<int>((i % 3) * 500, 0, (i * 7919) % 5000),
                                                           vector3<int>(500, 2000, 200), rotations[i % 4]));
    }
    for (const zel::sized_object* a : pieces) {
        EXPECT_FALSE(group_order_less(a, a));
        for (const zel::sized_object* b : pieces) {
            EXPECT_FALSE(group_order_less(a, b) && group_order_less(b, a))
                << a->get_rotation() << " at " << a->get_position().z << " and " << b->get_rotation()
                << " at " << b->get_position().z;
            for (const zel::sized_object* c : pieces) {
                if (group_order_less(a, b) && group_order_less(b, c)) {
                    EXPECT_TRUE(group_order_less(a, c));
                }
            }
        }
    }
    const std::vector<zel::sized_object*> sorted = collect_group_candidates(&space);
    ASSERT_EQ(sorted.size(), pieces.size());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), group_order_less));
}

// A floating drawer hung on a wall panel is drawn with the panel's group.
TEST(object_groups, a_wall_drawer_on_a_panel_is_in_the_panels_group)
{
    zel::object_space space(nullptr);
    auto* panel =
        place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0), vector3<int>(6000, 20000, 200));
    auto* drawer =
        place<drawing_pieces::wall_drawer>(space, vector3<int>(1000, 8000, 200), vector3<int>(4000, 1000, 2000));
    const std::vector<printer::drawing_obj_group> groups = build_object_groups(&space);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].objects.size(), 2u);
    EXPECT_NE(std::find(groups[0].objects.begin(), groups[0].objects.end(), drawer), groups[0].objects.end());
    EXPECT_NE(std::find(groups[0].objects.begin(), groups[0].objects.end(), panel), groups[0].objects.end());
}

TEST(object_groups, the_extent_of_one_piece_on_the_floor_has_the_margins)
{
    zel::object_space space(nullptr);
    auto* panel =
        place<drawing_pieces::wall_panel>(space, vector3<int>(3000, 0, 0), vector3<int>(6000, 20000, 200));
    printer::drawing_obj_group group;
    group.objects = {panel};
    vector3<int> min(1, 1, 1);
    vector3<int> max;
    int left = 1;
    int right = 0;
    get_group_extent(group, min, max, left, right);
    EXPECT_EQ(min, vector3<int>(-100, 0, 0));
    EXPECT_EQ(max, vector3<int>(6100, 20250, 200));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 6000);

    // A second piece widens the box in the first one's frame and raises its top.
    auto* spot =
        place<drawing_pieces::wall_spot>(space, vector3<int>(10000, 15000, 0), vector3<int>(1000, 1000, 300));
    group.objects.push_back(spot);
    get_group_extent(group, min, max, left, right);
    EXPECT_EQ(min, vector3<int>(-100, 0, 0));
    EXPECT_EQ(max, vector3<int>(8100, 20250, 300));

    printer::drawing_obj_group empty;
    vector3<int> untouched(7, 7, 7);
    get_group_extent(empty, untouched, untouched, left, right);
    EXPECT_EQ(untouched, vector3<int>(7, 7, 7));
}

TEST(object_groups, the_front_camera_looks_at_the_group_from_its_front)
{
    zel::object_space space(nullptr);
    auto* panel = place<drawing_pieces::wall_panel>(space, vector3<int>(1000, 0, 0),
                                                    vector3<int>(6000, 20000, 200), 90.0);
    printer::drawing_obj_group group;
    group.objects = {panel};
    vector3<int> min;
    vector3<int> max;
    int left = 0;
    int right = 0;
    get_group_extent(group, min, max, left, right);
    const camera front = make_group_camera(group, 2, min, max);
    EXPECT_NEAR(front.get_direction().x, -1.0, 1e-9) << "the panel's front faces world +x";
    EXPECT_NEAR(front.get_direction().z, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(front.get_position().y, (max.y - min.y) / 2);
    EXPECT_NEAR(front.get_position().x, 1000 + 200 + 10000, 1e-6);
    EXPECT_EQ(front.get_updir(), vector3<double>(0.0, 1.0, 0.0));

    const camera other = make_group_camera(group, 3, min, max);
    EXPECT_EQ(other.get_position(), camera().get_position());
    EXPECT_EQ(other.get_direction(), camera().get_direction());
    EXPECT_EQ(make_group_camera({}, 2, min, max).get_direction(), camera().get_direction());
}

TEST(object_groups, the_builder_letters_the_drawing_groups_after_its_lettered_objects)
{
    zel::object_space space(nullptr);
    auto* left =
        place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0), vector3<int>(6000, 20000, 200));
    auto* right =
        place<drawing_pieces::addon_panel>(space, vector3<int>(6000, 0, 0), vector3<int>(6000, 20000, 200));
    auto* across =
        place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 28000), vector3<int>(6000, 20000, 200));
    const printer::drawing_services services = add_order_drawing_services();
    ASSERT_TRUE(services.build_drawing_groups);
    printer::dr_document_builder builder(services);
    builder.drawing_groups = services.build_drawing_groups(space);
    EXPECT_EQ(builder.object_letter_code(left), "A");
    EXPECT_EQ(builder.object_letter_code(right), "A");
    EXPECT_EQ(builder.object_letter_code(across), "B");
}

} // namespace catalogue_drawings_object_groups_test
