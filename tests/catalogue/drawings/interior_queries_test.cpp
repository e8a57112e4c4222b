// The interior queries of the order drawings: distinct module heights with
// the line's base, distances to the walls in line with an interior, the
// primitives of chosen layers and the Torva plateaus of the design.
#include "../room_walls.h"
#include "catalogue/drawings/interior_queries.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "group_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_drawings_interior_queries_test {

using namespace zel::drawings;

// Stands in for the line policy that an interior hands out, with both settings picked per test
// case so that get_top_levels can be run with and without the line's base.
class based_line : public model_stubs::interior_info_stub
{
public:
    based_line(bool include_base, int extra)
    {
        m_module_heights_include_allowance = include_base;
        m_height_extra = extra;
    }
    // The floor-panel rule of the policy base: 0 for a part on a floor panel.
    int get_height_allowance(const zel::object* part) const override
    {
        // The && binds before the ?:, so a null part gets 50, like a part that isn't on a floor
        // panel.
        return part && part->get_flag("FLAG_PLACED_ON_FLOOR_PANEL") ? 0 : 50;
    }
};

// The height is fixed at construction. The tests keep these modules as locals and give an interior
// their addresses, so a module must outlive every query made on that interior.
class test_module : public model_stubs::module_stub<zel::module>
{
public:
    explicit test_module(int height) : module_stub(nullptr), m_height(height) {}
    int get_height() const override { return m_height; }

private:
    int m_height;
};

// An interior whose modules are the ones given.
class test_interior : public model_stubs::interior_stub<zel::interior>
{
public:
    test_interior() : interior_stub(nullptr) {}
    std::vector<zel::module*> get_modules() const override { return modules; }
    const interior_info* get_interior_info() const override { return policy; }
    int get_drawing_height() const override { return drawing_height; }
    // Borrowed pointers, set by each test; nothing in this class deletes them.
    std::vector<zel::module*> modules;
    const interior_info* policy = nullptr;
    // At -1 the cameras fall back to the room's height; a set value such as 12000 takes its place.
    int drawing_height = -1;
};

TEST(interior_queries, add_unique_keeps_one_of_each_value)
{
    std::vector<int> values;
    // The second 3 and the second 1 are dropped and the rest stay in order of first arrival, so
    // the result is 3, 1, 2 and not a sorted list.
    for (int v : {3, 1, 3, 2, 1}) {
        add_unique(values, v);
    }
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
}

TEST(interior_queries, top_levels_are_the_distinct_module_heights_ascending_with_the_lines_base)
{
    // With the base included, a level is module height + allowance + extra: 20000 + 50 + 600 =
    // 20650. On a floor panel the allowance is 0, which gives 20600. Without the base the extra of
    // 600 is passed in as well, but must not show in the result.
    const struct
    {
        bool include_base;
        bool on_floor_panel;
        std::vector<int> expected;
    } cases[] = {{false, false, {20000, 23000}},
                 {true, false, {20000 + 50 + 600, 23000 + 50 + 600}},
                 {true, true, {20000 + 600, 23000 + 600}}};
    for (const auto& c : cases) {
        // The tallest module comes first and two share 20000, so the expected pair needs both the
        // sorting and the dropping of duplicates.
        test_module a(23000), b(20000), d(20000);
        based_line line(c.include_base, 600);
        test_interior i;
        if (c.on_floor_panel) {
            // The flag is put on the interior and not on its modules, so the allowance falls to 0
            // only if the policy is asked about the interior.
            i.set_flag("FLAG_PLACED_ON_FLOOR_PANEL");
        }
        i.modules = {&a, &b, &d};
        i.policy = &line;
        EXPECT_EQ(get_top_levels(i), c.expected) << c.include_base;
    }
    // This interior has neither modules nor a policy: the result is an empty list, and the null
    // policy must do no harm.
    test_interior none;
    EXPECT_TRUE(get_top_levels(none).empty());
    EXPECT_EQ(get_end_corner_module(none, 0), nullptr) << "not walled";
}

TEST(interior_queries, wall_distances_are_those_of_the_walls_in_line_beyond_each_end)
{
    // The expected pair is the distance beyond the left end, then beyond the right end. In the
    // first case the interior spans x 10004 to 20004 between walls at 0 and 40000; the raw 10004
    // and 19996 are expected as 10000 and 20000, so distances come back rounded. Turned by 90
    // degrees, the width runs from z 25000 down to 15000, leaving 5000 and 15000.
    const struct
    {
        const char* what;
        vector3<int> at;
        double rotation;
        bool wall_between_its_ends;
        std::pair<int, int> expected;
    } cases[] = {
        // The wall it stands along is parallel to the line: not met.
        {"along the back wall", {10004, 0, 0}, 0.0, false, {10000, 20000}},
        {"along the left wall, turned", {0, 0, 25000}, 90.0, false, {5000, 15000}},
        {"a wall between its ends is no end's", {2000, 0, 2000}, 0.0, true, {2000, 28000}},
    };
    for (const auto& c : cases) {
        zel::object_space space(nullptr);
        catalogue_rooms::add_room_walls(space);
        if (c.wall_between_its_ends) {
            // This wall crosses at x 5000, inside the interior's span of 2000 to 12000. Taking it
            // for an end's wall would change the expected 2000 and 28000.
            auto* w = new zel::wall(5000, 1000, 5000, 3000, 25000, nullptr);
            w->set_id("W5");
            space.add_object(w);
        }
        auto* i = new test_interior();
        space.add_object(i);
        i->set_rotation(c.rotation);
        i->set_size(vector3<int>(10000, 20000, 6000));
        i->set_position(c.at);
        EXPECT_EQ(get_wall_distances(space, *i), c.expected) << c.what;
    }
    zel::object_space empty(nullptr);
    auto* alone = new test_interior();
    empty.add_object(alone);
    alone->set_size(vector3<int>(10000, 20000, 6000));
    EXPECT_EQ(get_wall_distances(empty, *alone), std::make_pair(-1, -1))
        << "no walls: -1 reaches the callers";
}

TEST(interior_queries, layer_primitives_come_from_the_objects_on_the_layers_listed)
{
    zel::object_space space(nullptr);
    auto* plateau = drawing_pieces::place<drawing_pieces::plateau>(space, vector3<int>(0, 0, 0),
                                                                   vector3<int>(6000, 7000, 4000));
    auto* child = new drawing_pieces::wall_panel();
    ASSERT_TRUE(plateau->add_child_object(child));
    child->set_size(vector3<int>(1000, 1000, 100));
    // Parent and child get different layers, so each case shows that an object is picked by its
    // own layer and that a child is still reached when its parent's layer isn't listed.
    plateau->set_layer_index(1);
    child->set_layer_index(2);
    // The results are compared by pointer, so the query has to return the objects' own primitives
    // and not copies, the parent's before the child's.
    const primitives::basic_object* own = plateau->get_primitives().at(0);
    const primitives::basic_object* below = child->get_primitives().at(0);
    const struct
    {
        std::vector<int> layers;
        std::vector<const primitives::basic_object*> expected;
    } cases[] = {{{1, 2}, {own, below}}, {{2}, {below}}, {{1}, {own}}, {{0}, {}}};
    for (const auto& c : cases) {
        const std::vector<primitives::basic_object*> got =
            collect_layer_primitives(plateau, 0xFFFF, c.layers);
        // Vectors of pointers to const and to non-const don't compare with each other, so the
        // result is copied into the const form first.
        EXPECT_EQ(std::vector<const primitives::basic_object*>(got.begin(), got.end()), c.expected);
    }
    EXPECT_TRUE(collect_layer_primitives(nullptr, 0xFFFF, {1}).empty());
}

// Lets a test switch the mark on per object, and serves as a second plateau type in the walk over
// mixed objects.
class marked_plateau : public drawing_pieces::plateau
{
public:
    bool is_marked() const override { return marked; }
    bool marked = false;
};

TEST(interior_queries, torva_plateaus_are_collected_in_map_order_marked_only_on_request)
{
    zel::object_space space(nullptr);
    auto* a =
        drawing_pieces::place<marked_plateau>(space, vector3<int>(0, 0, 0), vector3<int>(6000, 7000, 4000));
    auto* b = drawing_pieces::place<marked_plateau>(space, vector3<int>(7000, 0, 0),
                                                    vector3<int>(6000, 7000, 4000));
    // A piece that is no plateau, which must be missing from both results.
    drawing_pieces::place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 20000),
                                                      vector3<int>(6000, 7000, 200));
    b->marked = true;
    std::vector<zel::torva_plateau*> all = collect_torva_plateaus(space, false);
    ASSERT_EQ(all.size(), 2u);
    // Only the order of the ids is checked, not that a precedes b, because the ids are not chosen
    // by this test.
    EXPECT_EQ(all[0]->get_id() < all[1]->get_id(), true) << "map order";
    EXPECT_EQ(collect_torva_plateaus(space, true), (std::vector<zel::torva_plateau*>{b}));
    (void)a;
}

// Objects of one type and of another in turn, the first of them no plateau,
// the others plateaus of two types or not: a walk that has met a type
// answers for every object of it, whichever it met first.
TEST(interior_queries, each_plateau_of_a_mixed_space_is_collected_whatever_came_before_it)
{
    zel::object_space space(nullptr);
    std::vector<zel::torva_plateau*> plateaus;
    // k 0, 3 and 6 give wall panels, 1 and 4 plain plateaus, 2 and 5 marked plateaus: four
    // plateaus in all, with the types alternating.
    for (int k = 0; k < 7; ++k) {
        const vector3<int> at(k * 7000, 0, 0);
        const vector3<int> size(6000, 7000, 4000);
        zel::object* o = nullptr;
        switch (k % 3) {
        case 0:
            o = drawing_pieces::place<drawing_pieces::wall_panel>(space, at, size);
            break;
        case 1:
            plateaus.push_back(drawing_pieces::place<drawing_pieces::plateau>(space, at, size));
            o = plateaus.back();
            break;
        default:
            plateaus.push_back(drawing_pieces::place<marked_plateau>(space, at, size));
            o = plateaus.back();
            break;
        }
        // The map's order is the order placed: the ids' bases "piecea", "pieceb" ...
        o->set_id(std::string("piece") + static_cast<char>('a' + k));
    }
    // Finding the text at position 0 is a prefix test, so an id may carry more after its base. The
    // comparison with the placing order below holds only if the map is sorted by these new ids.
    ASSERT_EQ(space.get_objects().begin()->first.str().rfind("piecea", 0), 0u) << space.get_objects().begin()->first;
    ASSERT_EQ(plateaus.size(), 4u);
    EXPECT_EQ(collect_torva_plateaus(space, false), plateaus);
    EXPECT_TRUE(collect_quarter_elements(space, false).empty()) << "none of them is a rounded element";
}

TEST(interior_queries, linked_plateaus_lie_over_the_interior_at_its_rotation_and_widen_its_extent)
{
    // The plateau's underside at 21000 is above the interior's top at 20000. The cases put the
    // limit for the turn between 0.4 and 0.6 degrees, and show that sharing just the edge at x
    // 10000 is no overlap.
    const struct
    {
        const char* what;
        vector3<int> at;
        double rotation;
        bool linked;
    } cases[] = {
        {"over it, reaching out left and in front", {-2000, 21000, 0}, 0.0, true},
        {"turned by 0.4 degrees", {-2000, 21000, 0}, 0.4, true},
        {"turned by 0.6 degrees", {-2000, 21000, 0}, 0.6, false},
        {"touching its right end only", {10000, 21000, 0}, 0.0, false},
    };
    for (const auto& c : cases) {
        zel::object_space space(nullptr);
        space.set_height(25000);
        auto* i = new test_interior();
        space.add_object(i);
        i->set_size(vector3<int>(10000, 20000, 6000));
        auto* p = drawing_pieces::place<drawing_pieces::plateau>(space, c.at, vector3<int>(6000, 300, 7000),
                                                                 c.rotation);
        const std::vector<zel::sized_object*> linked = collect_linked_objects(*i);
        EXPECT_EQ(linked, c.linked ? std::vector<zel::sized_object*>{p} : std::vector<zel::sized_object*>{})
            << c.what;
        vector3<int> min;
        vector3<int> max;
        get_interior_extent(*i, min, max);
        EXPECT_EQ(min, c.linked ? vector3<int>(-2000, 0, 0) : vector3<int>(0, 0, 0)) << c.what;
        // The highest piece ends at 21000 + 300 = 21300, yet the extent goes up to the room's
        // 25000, linked or not.
        EXPECT_EQ(max.y, 25000) << "as high as the room";
        // The tolerance leaves room for the slight turn: 0.4 degrees moves the end of a 6000 wide
        // piece by about 42.
        EXPECT_NEAR(max.z, c.linked ? 7000 : 6000, 50) << c.what;
    }
}

TEST(interior_queries, a_pellam_commode_is_linked_by_its_module_and_once_more_by_a_listed_plateau)
{
    zel::object_space space(nullptr);
    space.set_height(25000);
    auto* i = new test_interior();
    space.add_object(i);
    i->set_size(vector3<int>(10000, 20000, 6000));
    test_module m(20000);
    i->modules = {&m};
    auto* p = drawing_pieces::place<drawing_pieces::plateau>(space, vector3<int>(0, 21000, 0),
                                                             vector3<int>(6000, 300, 6000));
    const auto commode = [&space](const std::string& module_id, const std::string& plateau_id) {
        auto* c = new zel::pellam_commode_interior(nullptr);
        space.add_object(c);
        c->set_module_id(module_id);
        c->set_plateau_id(plateau_id);
        return c;
    };
    // Four entries are expected: the plateau, this commode twice, and the next one once. The third
    // commode names a module and a plateau that don't exist here and must not appear.
    zel::pellam_commode_interior* both = commode(m.get_id(), p->get_id());
    zel::pellam_commode_interior* on_plateau = commode("", p->get_id());
    commode("another_module", "another_plateau");
    const std::vector<zel::sized_object*> linked = collect_linked_objects(*i);
    ASSERT_EQ(linked.size(), 4u);
    EXPECT_EQ(linked[0], p);
    // The list is not freed of duplicates, so code that walks it can meet the same commode twice.
    EXPECT_EQ(std::count(linked.begin(), linked.end(), both), 2) << "by its module and by the plateau";
    EXPECT_EQ(std::count(linked.begin(), linked.end(), on_plateau), 1);

    // A Pellam commode itself has no linked objects, whatever lies over it.
    zel::pellam_commode_interior* under = commode("", "");
    under->set_size(vector3<int>(6000, 7000, 5000));
    EXPECT_TRUE(collect_linked_objects(*under).empty());
}

TEST(interior_queries, the_cameras_look_at_the_middle_of_the_extent_from_the_front_back_and_above)
{
    zel::object_space space(nullptr);
    space.set_height(25000);
    auto* i = new test_interior();
    space.add_object(i);
    i->set_size(vector3<int>(10000, 20000, 6000));
    i->set_rotation(90.0);
    i->set_position(vector3<int>(1000, 0, 2000));
    // Expected values are written in the interior's own axes and converted, so a camera that
    // ignored its rotation or position would fail.
    const auto world = [i](double x, double y, double z) { return i->local_to_world(vector3<double>(x, y, z)); };
    // Subtracting the converted origin removes the position and leaves the turned axis alone.
    const vector3<double> back = world(0, 0, -1) - world(0, 0, 0);
    const struct
    {
        int view;
        int drawing_height;
        vector3<double> position, direction, up;
    } cases[] = {
        {2, -1, world(5000, 12500, 16000), back, {0, 1, 0}},
        {2, 12000, world(5000, 6000, 16000), back, {0, 1, 0}},
        {3, -1, world(5000, 12500, -10000), world(0, 0, 1) - world(0, 0, 0), {0, 1, 0}},
        {4, -1, world(5000, 25000, 5500), {0, -1, 0}, back},
    };
    for (const auto& c : cases) {
        // Set on every pass, since the cases share one interior and the 12000 would otherwise
        // carry over.
        i->drawing_height = c.drawing_height;
        const camera got = make_interior_camera(*i, c.view);
        const std::pair<vector3<double>, vector3<double>> pairs[] = {
            {got.get_position(), c.position}, {got.get_direction(), c.direction}, {got.get_updir(), c.up}};
        for (const auto& [a, b] : pairs) {
            EXPECT_NEAR(a.x, b.x, 1e-6) << c.view;
            EXPECT_NEAR(a.y, b.y, 1e-6) << c.view;
            EXPECT_NEAR(a.z, b.z, 1e-6) << c.view;
        }
    }
}

} // namespace catalogue_drawings_interior_queries_test
