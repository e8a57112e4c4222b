// The walled module: side panels by id, internal width, the free width
// between dividers, shelf lookups, the stability count, duplicate shelves and
// the shelf levels of the standard filling and of an even distribution.
#include "interior_support.h"
#include "../room_walls.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <sstream>

namespace catalogue_interiors_walled_module_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::module_internal_side_double;
using catalogue_doubles::module_side_double;
using catalogue_doubles::shelf_double;
using catalogue_doubles::steel_shelf_double;
using catalogue_doubles::variable_size_drawer_blende_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::walled_module_double;

// A drawer box blende with its own class id, because some of the divider lookups below choose
// their dividers by a list of class ids.
class drawer_box_blende_part : public model_stubs::interior_object_stub<zel::drawer_box_blende>
{
public:
    drawer_box_blende_part() : interior_object_stub(nullptr) { set_id("box_blende"); }
    object* do_clone() const override { return new drawer_box_blende_part(*this); }
    std::string class_id() const override { return "qrv_drawer_box_blende"; }
};

class WalledModule : public interior_test_support::interior_test
{
public:
    // Adds a module to the design with the shared line as its policy. The internal width is set to
    // the full width, so the free range of an empty module runs from 0 to width and expected x
    // values need no allowance for side panels.
    walled_module_double* module_in_space(int width = 10000, int height = 23000, int depth = 5800)
    {
        auto* m = add(new walled_module_double);
        m->set_interior_info(&line);
        m->set_size({width, height, depth});
        m->set_internal_width(width);
        return m;
    }

    // Gives the part its box before adding it, so the module already sees the final place and size
    // when the part arrives.
    template <class T> T* child(walled_module_double* m, T* part, vector3<int> position, vector3<int> size)
    {
        catalogue_doubles::set_box(part, position, size);
        EXPECT_TRUE(m->add_child_object(part));
        return part;
    }
};

TEST(WalledModuleLevels, ConstructionShelvesOfTheStandardFilling)
{
    // The expected levels follow from the height less offset and base, divided by the spacing and
    // rounded, with one level fewer than that number: (23000 - 90 - 1000) / 3840 = 5.7 rounds to 6
    // and gives 5 levels, the first at 1000 + 3840. The half-spacing row has 9600 / 3840 = 2.5,
    // rounds to 3 and gives 2. A height below the base and a spacing of 0 both yield an empty
    // list.
    const struct
    {
        int height, base, offset, spacing;
        std::vector<int> levels;
    } cases[] = {
        {23000, 1000, 90, 3840, {4840, 8680, 12520, 16360, 20200}},
        // Exactly half a spacing left over above the last level rounds up.
        {1090 + 2 * 3840 + 1920, 1000, 90, 3840, {4840, 8680}},
        {1090 + 2 * 3840 + 1919, 1000, 90, 3840, {4840}},
        // Less than half a spacing above the base: only bottom and top shelf.
        {1090 + 1919, 1000, 90, 3840, {}},
        {500, 1000, 90, 3840, {}},
        {23000, 1000, 90, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zel::raster_shelf_levels(c.height, c.base, c.offset, c.spacing), c.levels) << c.height;
    }
}

TEST(WalledModuleLevels, EvenDistribution)
{
    // The third argument is the span above the first level, not the top level. The step is a whole
    // number, 19000 / 3 = 6333, so the last of four shelves ends at 19999 and not at 20000. With a
    // single shelf there is no gap to divide by, and it stays at the base.
    EXPECT_EQ(zel::distributed_shelf_levels(4, 1000, 19000), (std::vector<int>{1000, 7333, 13666, 19999}));
    EXPECT_EQ(zel::distributed_shelf_levels(2, 1000, 19000), (std::vector<int>{1000, 20000}));
    EXPECT_EQ(zel::distributed_shelf_levels(1, 1000, 19000), (std::vector<int>{1000}));
    EXPECT_TRUE(zel::distributed_shelf_levels(0, 1000, 19000).empty());
}

TEST_F(WalledModule, SidePanelsAreFoundByIdInTheDesign)
{
    // The module finds its sides through their ids at the time of asking, so the answer depends on
    // what the design holds at that moment and not on a kept pointer.
    walled_module_double* m = module_in_space();
    auto* left = add(new module_side_double);
    auto* right = add(new module_side_double);
    m->set_left_side(left);
    m->set_right_side(right);
    EXPECT_EQ(m->get_left_side(), left);
    EXPECT_EQ(m->get_right_side(), right);

    // An id that names no side panel any more reads as no side.
    space->remove_object(right);
    // Once taken out of the design the panel is the test's to delete. The lookup afterwards must
    // give null and not the old address.
    delete right;
    EXPECT_EQ(m->get_right_side(), nullptr);
    m->set_left_side(nullptr);
    EXPECT_EQ(m->get_left_side(), nullptr);

    // Outside a design nothing is found.
    walled_module_double loose;
    // The side itself is still in the design; it is the module that belongs to none and so has
    // nowhere to look the id up.
    loose.set_left_side(left);
    EXPECT_EQ(loose.get_left_side(), nullptr);
}

TEST_F(WalledModule, InternalWidthIsKeptInWholeMillimetres)
{
    walled_module_double* m = module_in_space();
    // Lengths count tenths of a millimetre, so the last digit is dropped and not rounded: 12345
    // becomes 12340. A value that already ends in 0 passes unchanged.
    m->set_internal_width(12345);
    EXPECT_EQ(m->get_internal_width(), 12340);
    m->set_internal_width(12340);
    EXPECT_EQ(m->get_internal_width(), 12340);
    m->set_internal_width(0);
    EXPECT_EQ(m->get_internal_width(), 0);
}

TEST_F(WalledModule, FreeWidthBetweenDividers)
{
    // A divider bounds a point when the point's level is at or above its bottom and below its top.
    // The side covers levels 1000 up to but not including 21000, the blende 0 to 5000 and the box
    // blende 0 to 800. Where no divider bounds a side of the point, the module's own edge, 0 or
    // 10000, is returned.
    walled_module_double* m = module_in_space(10000);
    // A full-height internal side at 4000, a blende from 7000 only up to 5000.
    auto* side = child(m, new module_internal_side_double, {4000, 1000, 0}, {190, 20000, 5000});
    auto* blende = child(m, new variable_size_drawer_blende_double, {7000, 0, 0}, {190, 5000, 5000});
    auto* box_blende = child(m, new drawer_box_blende_part, {2000, 0, 0}, {190, 800, 5000});

    const struct
    {
        vector3<int> point;
        std::pair<int, int> range;
    } cases[] = {
        {{5000, 2000, 0}, {4190, 7000}},  // between the side and the blende
        {{8000, 2000, 0}, {7190, 10000}}, // right of the blende
        {{5000, 6000, 0}, {4190, 10000}}, // above the blende
        {{3000, 2000, 0}, {0, 4000}},     // left of the side, above the box blende
        {{3000, 500, 0}, {2190, 7000}},   // below the side's bottom: up to the blende
        {{5000, 1000, 0}, {4190, 7000}},  // at the side's bottom level: the side counts
        {{5000, 21000, 0}, {0, 10000}},   // at the side's top level: it does not
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m->get_internal_x_range(c.point), c.range) << c.point.x << "," << c.point.y;
    }

    // The dividers that bound a point; the variable-drawer blende is not one of them.
    EXPECT_EQ(m->get_internal_x_range_alt({5000, 2000, 0}), (std::pair<zel::object*, zel::object*>{side, nullptr}));
    // At level 500 the internal side has not begun, and this lookup passes over the
    // variable-drawer blende, so the box blende at 2000 is the nearest divider on the right. A
    // null stands for a side where no divider is found.
    EXPECT_EQ(m->get_internal_x_range_alt({1000, 500, 0}),
              (std::pair<zel::object*, zel::object*>{nullptr, box_blende}));
    // Given classes only.
    const std::vector<std::string> blendes{"qrv_drawer_box_blende", "model_stub"};
    EXPECT_EQ(m->get_internal_x_range_ext({8000, 2000, 0}, blendes),
              (std::pair<zel::object*, zel::object*>{blende, nullptr}));
    // The blende counts here because its class is asked for. At level 500 the range runs from the
    // box blende's right face, 2000 + 190, to the blende's left face at 7000.
    EXPECT_EQ(m->get_internal_x_range_by_class({5000, 500, 0}, blendes), (std::pair<int, int>{2190, 7000}));
}

TEST_F(WalledModule, ShelfBelowAndAboveAPoint)
{
    walled_module_double* m = module_in_space(10000);
    auto* low = child(m, new shelf_double, {0, 1000, 0}, {10000, 190, 5000});
    auto* left_half = child(m, new shelf_double, {0, 8000, 0}, {5000, 190, 5000});
    auto* high = child(m, new shelf_double, {0, 16000, 0}, {10000, 190, 5000});

    // The two lookups search in opposite directions: find_shelf_at gives the highest shelf below
    // the point, find_shelf_at_position the lowest one at or above it. Both skip a shelf that does
    // not span the point's x.
    EXPECT_EQ(m->find_shelf_at({2000, 9000, 0}), left_half);
    EXPECT_EQ(m->find_shelf_at({7000, 9000, 0}), low) << "the shelf at 8000 does not reach x 7000";
    EXPECT_EQ(m->find_shelf_at({2000, 8000, 0}), low) << "strictly below the point";
    EXPECT_EQ(m->find_shelf_at({2000, 1000, 0}), nullptr);
    EXPECT_EQ(m->find_shelf_at_position({5000, 8000, 0}), left_half) << "at the level counts, and the edge x";
    // The half shelf at 8000 would be nearer, but it ends at x 5000, so the search goes on up to
    // 16000.
    EXPECT_EQ(m->find_shelf_at_position({7000, 2000, 0}), high);
    EXPECT_EQ(m->find_shelf_at_position({7000, 16001, 0}), nullptr);
}

TEST_F(WalledModule, StabilityCountsConstructionAndSteelShelves)
{
    // Despite its name count_shelves answers whether the module is stable. Shelf types 1, 2 and 3
    // and steel shelves count, type 0 does not. Three are needed without a back panel and two with
    // one: {0, 1, 3} plus one steel shelf makes three and passes alone, {0, 1} plus one steel
    // shelf makes two and would need the panel.
    const struct
    {
        std::vector<int> shelf_types;
        int steel_shelves;
        bool back_panel;
        bool stable;
    } cases[] = {
        {{1, 1}, 0, false, false},   {{1, 1}, 0, true, true},     {{1, 2, 1}, 0, false, true},
        {{0, 0, 0}, 0, true, false}, {{}, 2, true, true},         {{}, 2, false, false},
        {{0, 1}, 1, false, false},   {{2}, 0, true, false},       {{}, 0, true, false},
        {{0, 1, 3}, 1, false, true},
    };
    for (const auto& c : cases) {
        walled_module_double* m = module_in_space();
        int level = 1000;
        for (int type : c.shelf_types) {
            // The level is raised before it is used, so each shelf of a row gets a level of its
            // own, from 2000 upwards, and none is a duplicate of another.
            child(m, new shelf_double(type), {0, level += 1000, 0}, {10000, 190, 5000});
        }
        for (int i = 0; i < c.steel_shelves; ++i) {
            child(m, new steel_shelf_double, {0, level += 1000, 0}, {10000, 50, 5000});
        }
        if (c.back_panel) {
            auto* panel = child(m, new backpanel_double, {0, 0, -80}, {10000, 23000, 80});
            m->set_back_panel(panel);
        }
        EXPECT_EQ(m->count_shelves(), c.stable)
            << c.shelf_types.size() << " shelves, " << c.steel_shelves << " steel, back panel " << c.back_panel;
    }
}

TEST_F(WalledModule, DuplicateShelvesAreRemovedOnce)
{
    walled_module_double* m = module_in_space();
    auto* first = child(m, new shelf_double, {0, 4840, 250}, {10000, 190, 5000});
    child(m, new shelf_double, {0, 4840, 250}, {10000, 190, 5000});
    child(m, new shelf_double, {0, 4840, 250}, {10000, 190, 5000});
    auto* narrower = child(m, new shelf_double, {0, 4840, 250}, {9990, 190, 5000});
    auto* higher = child(m, new shelf_double, {0, 4850, 250}, {10000, 190, 5000});
    // The same box as the first shelf but another class of part, which is enough for it not to be
    // a duplicate.
    auto* other = child(m, new steel_shelf_double, {0, 4840, 250}, {10000, 190, 5000});

    m->remove_duplicate_shelves();
    // The whole child list is compared, so the test also fixes that the remaining parts keep their
    // order.
    std::vector<zel::object*> left(m->get_child_objects().begin(), m->get_child_objects().end());
    EXPECT_EQ(left, (std::vector<zel::object*>{first, narrower, higher, other}))
        << "the first of equal shelves stays; a different size or level is no duplicate";
}

TEST_F(WalledModule, DistributedShelvesSpanBaseToTopShelf)
{
    walled_module_double* m = module_in_space(10000, 23000);
    // The shelves are added out of order on purpose of the check: the distribution has to go by
    // their levels, not by their place in the child list.
    auto* top = child(m, new shelf_double(1), {0, 20000, 250}, {10000, 190, 5000});
    auto* bottom = child(m, new shelf_double(1), {0, 1200, 250}, {10000, 190, 5000});
    auto* middle = child(m, new shelf_double(0), {30, 9000, 250}, {10000, 190, 5000});

    m->distribute_shelves();
    const int max_height = m->get_max_height(space->get_height());
    ASSERT_EQ(max_height, 23000 - line.thickness);
    // With a board of 190 and a base of 1000 the step is (22810 - 1000) / 2 = 10905, which puts
    // the shelves at 1000, 11905 and 22810. Only y changes; the middle shelf keeps its x of 30.
    const int step = (max_height - line.base_height) / 2;
    EXPECT_EQ(bottom->get_position(), (vector3<int>{0, line.base_height, 250}));
    EXPECT_EQ(middle->get_position(), (vector3<int>{30, line.base_height + step, 250}));
    EXPECT_EQ(top->get_position(), (vector3<int>{0, line.base_height + 2 * step, 250}));
    // The lowest shelf changes from type 1 to type 2 on the way, while the middle one keeps its
    // type 0.
    EXPECT_EQ(bottom->get_shelf_type(), 2);
    EXPECT_EQ(middle->get_shelf_type(), 0);
    EXPECT_EQ(top->readapted + middle->readapted + bottom->readapted, 3);

    // One shelf, or no policy: nothing moves.
    walled_module_double* single = module_in_space();
    auto* only = child(single, new shelf_double(1), {0, 5000, 0}, {10000, 190, 5000});
    single->distribute_shelves();
    EXPECT_EQ(only->get_position().y, 5000);
    EXPECT_EQ(only->get_shelf_type(), 1);
    walled_module_double* no_policy = module_in_space();
    no_policy->set_interior_info(nullptr);
    auto* a = child(no_policy, new shelf_double(1), {0, 5000, 0}, {10000, 190, 5000});
    child(no_policy, new shelf_double(1), {0, 6000, 0}, {10000, 190, 5000});
    no_policy->distribute_shelves();
    EXPECT_EQ(a->get_position().y, 5000);
}

// A module whose shelf factory makes shelf doubles.
class shelf_making_module : public walled_module_double
{
public:
    // Keeps the shelves the module makes for itself within the test's own class, so they can be
    // found by a cast and counted. They start as type 0, and the caller takes over the new object.
    zel::shelf* create_shelf() override
    {
        ++shelves_made;
        return new shelf_double(0);
    }
    int shelves_made = 0;
};

TEST_F(WalledModule, ShelvesBehindAnOnlayingFrontAreHitStrictlyInsideTheirThickness)
{
    // Shelf 190 thick at level 5000; the front's bottom edge lies 90 below
    // the drawer (overlap 120, capped at 90), its top edge 50 above it.
    const struct
    {
        int drawer_level;
        int drawer_height;
        bool behind_bottom, behind_top;
    } cases[] = {
        {5090, 3000, false, false}, // front bottom exactly at the shelf's level
        {5091, 3000, true, false},
        {5279, 3000, true, false},
        {5280, 3000, false, false}, // exactly at the shelf's top
        {1000, 3950, false, false}, // front top exactly at the shelf's level
        {1000, 3951, false, true},
        {1000, 4139, false, true},
    };
    // The front's bottom is the drawer's level less 90 and its top is level plus height plus 50. A
    // drawer at 5091 has its edge at 5001, inside the shelf from 5000 to 5190; one at 5280 has it
    // at 5190, on the shelf's top face, which does not count. At the other end 1000 + 3951 + 50 =
    // 5001 is the first top edge inside.
    for (const auto& c : cases) {
        auto* m = add(new shelf_making_module);
        m->set_interior_info(&line);
        m->set_size({10000, 23000, 5800});
        m->set_internal_width(10000);
        auto* s = child(m, new shelf_double, {0, 5000, 250}, {10000, 190, 5000});
        s->set_flag("FLAG_BEHIND_DRAWER_TOP"); // stale, must go unless hit
        auto* d = child(m, catalogue_doubles::new_variable_drawer(true), {0, c.drawer_level, 250},
                        {10000, c.drawer_height, 5000});
        // Index 3 is the overlap at the bottom edge and index 2 the one at the top.
        d->set_front_overlap(3, 120);
        d->set_front_overlap(2, 50);
        m->update_shelf_flags();
        EXPECT_EQ(s->get_flag("FLAG_BEHIND_DRAWER_BOTTOM"), c.behind_bottom) << c.drawer_level;
        EXPECT_EQ(s->get_flag("FLAG_BEHIND_DRAWER_TOP"), c.behind_top) << c.drawer_level;
        // The drawer's flags mirror the shelf's: a shelf hit by the bottom edge is the one below
        // the drawer, a shelf hit by the top edge the one above it.
        EXPECT_EQ(d->get_flag("FLAG_SHELF_BELOW"), c.behind_bottom) << c.drawer_level;
        EXPECT_EQ(d->get_flag("FLAG_SHELF_ABOVE"), c.behind_top) << c.drawer_level;
    }
}

// A lone onlaying drawer gets a construction shelf behind each edge of its
// front from the module's check, and the same check marks the drawer with
// both, as the next one would: a second check changes nothing.
TEST_F(WalledModule, TheCheckThatAddsShelvesBehindADrawersEdgesMarksTheDrawerWithThem)
{
    auto* m = add(new shelf_making_module);
    m->set_interior_info(&line);
    m->set_size({10000, 23000, 5800});
    m->set_internal_width(10000);
    auto* d = child(m, catalogue_doubles::new_variable_drawer(true), {0, 8000, 250}, {10000, 3000, 5000});
    d->set_front_overlap(3, 120);
    d->set_front_overlap(2, 50);
    m->calc_env_dependencies();
    ASSERT_EQ(m->shelves_made, 2) << "a shelf below and one above";
    EXPECT_TRUE(d->get_flag("FLAG_SHELF_BELOW"));
    EXPECT_TRUE(d->get_flag("FLAG_SHELF_ABOVE"));
    // The new shelves must be recognised as standing behind the edges. If they were not, every
    // further check would add another pair.
    m->calc_env_dependencies();
    EXPECT_EQ(m->shelves_made, 2);
    EXPECT_TRUE(d->get_flag("FLAG_SHELF_BELOW"));
    EXPECT_TRUE(d->get_flag("FLAG_SHELF_ABOVE"));
}

TEST_F(WalledModule, AShelfInsideOneFrontIsDeletedUnlessProtected)
{
    for (bool protect : {false, true}) {
        auto* m = add(new shelf_making_module);
        m->set_interior_info(&line);
        m->set_size({10000, 23000, 5800});
        m->set_internal_width(10000);
        // Two stacked fronts meet inside the shelf: one's top and the other's bottom.
        auto* s = child(m, new shelf_double, {0, 5000, 250}, {10000, 190, 5000});
        if (protect) {
            s->set_flag(zel::FLAG_NO_DELETE);
        }
        child(m, catalogue_doubles::new_variable_drawer(true), {0, 2000, 250}, {10000, 3100, 5000});
        child(m, catalogue_doubles::new_variable_drawer(true), {0, 5100, 250}, {10000, 3000, 5000});
        // The shelf is hit by the top of the lower front and the bottom of the upper one, which is
        // what gets it deleted. After this call the pointer to it may be dead, so the search below
        // goes by level and does not touch it.
        m->update_shelf_flags();
        const auto& children = m->get_child_objects();
        const bool kept = std::any_of(children.begin(), children.end(), [](const zel::object* o) {
            return dynamic_cast<const shelf_double*>(o) && o->get_position().y == 5000;
        });
        EXPECT_EQ(kept, protect) << protect;
    }
}

TEST_F(WalledModule, StackedOnlayingDrawersNeedShelvesOnlyOutside)
{
    auto* m = add(new shelf_making_module);
    m->set_interior_info(&line);
    m->set_size({10000, 23000, 5800});
    m->set_internal_width(10000);
    // The drawers share the edge at 5000, where one front follows directly on the other, so no
    // shelf is wanted between them.
    child(m, catalogue_doubles::new_variable_drawer(true), {0, 2000, 250}, {10000, 3000, 5000});
    child(m, catalogue_doubles::new_variable_drawer(true), {0, 5000, 250}, {10000, 3000, 5000});
    // An inlaying drawer asks for nothing.
    child(m, catalogue_doubles::new_variable_drawer(false), {0, 12000, 250}, {10000, 3000, 5000});
    m->update_shelf_flags();

    std::vector<std::pair<int, std::string>> made;
    for (zel::object* o : m->get_child_objects()) {
        if (auto* s = dynamic_cast<shelf_double*>(o)) {
            made.emplace_back(s->get_position().y, s->get_flag("FLAG_BEHIND_DRAWER_TOP") ? "top" : "bottom");
        }
    }
    // The order in which the module makes its shelves is not part of the expectation, so the list
    // is sorted by level first.
    std::sort(made.begin(), made.end());
    // Below the lower drawer (2000 - 160) and above the upper one (8000 + 320 - 90 - 340).
    EXPECT_EQ(made, (std::vector<std::pair<int, std::string>>{{1840, "bottom"}, {7890, "top"}}));
}

// A module that hands its parts to a recording resize visitor.
class refitting_module : public walled_module_double
{
public:
    // The visitor is a member of the module, so the returned pointer is good for as long as the
    // module lives and the test can read afterwards what was visited.
    zel::module_resize_visitor* get_resize_visitor() override { return &refit; }
    interior_test_support::recording_resize_visitor refit;
};

TEST_F(WalledModule, RemovingAnInternalSideDeletesThePartsToItsRight)
{
    auto* m = add(new refitting_module);
    m->set_interior_info(&line);
    m->set_size({10000, 23000, 5800});
    m->set_internal_width(10000);
    auto* side = child(m, new module_internal_side_double, {4000, 1000, 0}, {190, 20000, 5800});
    child(m, new module_internal_side_double, {7000, 1000, 0}, {190, 20000, 5800});
    // Ids are kept in place of pointers because some of these shelves are deleted by the call
    // under test.
    const std::string kept_left = child(m, new shelf_double, {0, 5000, 250}, {4000, 190, 5000})->get_id();
    const std::string doomed_left = child(m, new shelf_double, {0, 9000, 250}, {4000, 190, 5000})->get_id();
    // Fills the field between the two sides exactly, from 4190 to 7000. The shelf after it begins
    // behind the second side, and the last one lies at 500, under the side's bottom at 1000.
    const std::string right = child(m, new shelf_double, {4190, 5000, 250}, {2810, 190, 5000})->get_id();
    const std::string beyond = child(m, new shelf_double, {7190, 5000, 250}, {2810, 190, 5000})->get_id();
    const std::string below = child(m, new shelf_double, {4190, 500, 250}, {2810, 190, 5000})->get_id();
    // The recording visitor gives up the parts whose ids are listed here, which stands for a shelf
    // that cannot be fitted to its new width.
    m->refit.doomed = {doomed_left};

    ASSERT_TRUE(m->delete_child(side));
    EXPECT_EQ(m->refit.visited, (std::vector<std::string>{kept_left, doomed_left}))
        << "only the parts left of the removed side are refitted";
    // Old and new size are both the module's own size: the field grows, the module does not.
    EXPECT_EQ(m->refit.get_old_size(), m->get_size());
    EXPECT_EQ(m->refit.get_new_size(), m->get_size());
    std::vector<std::string> shelves_left;
    for (zel::object* o : m->get_child_objects()) {
        if (dynamic_cast<shelf_double*>(o)) {
            shelves_left.push_back(o->get_id());
        }
    }
    EXPECT_EQ(shelves_left, (std::vector<std::string>{kept_left, beyond, below}))
        << "the part right of the side and the one the refit gave up are gone; the part past the next "
           "divider and the one below the side stay";

    // Deleting any other part closes no gap.
    m->refit.visited.clear();
    // At x 8000 and level 5000 this finds the shelf past the second side. It is no divider, so the
    // visitor is not called at all.
    EXPECT_TRUE(m->delete_child(m->find_shelf_at_position({8000, 5000, 0})));
    EXPECT_TRUE(m->refit.visited.empty());
}

TEST_F(WalledModule, XmlKeysRoundTrip)
{
    walled_module_double* m = module_in_space(10000);
    auto* left = add(new module_side_double);
    m->set_left_side(left);
    // Differs from the module's width of 10000, so the value read back can only come from the key
    // and not from the fallback to the width.
    m->set_internal_width(9620);
    m->set_manual_height(true);

    xml::tag element("module");
    m->do_write_to_xml(element);
    std::ostringstream text;
    element.write_to_stream(text);
    EXPECT_EQ(text.str().find("slope_variant"), std::string::npos) << "variant 0 is not written";

    walled_module_double copy;
    copy.set_size({10000, 23000, 5800});
    copy.do_read_from_xml(element, app, collection);
    EXPECT_EQ(copy.get_internal_width(), 9620);
    EXPECT_TRUE(copy.is_manual_height());
    EXPECT_EQ(copy.get_slope_variant(), 0);
    EXPECT_TRUE(copy.get_flag("FLAG_RECALC_SHELF_DEPTHS"));
    // The side is stored as an id, so it can be looked up only once the copy is in the same design
    // as the panel.
    space->add_object(&copy);
    EXPECT_EQ(copy.get_left_side(), left);
    EXPECT_EQ(copy.get_right_side(), nullptr);
    // The copy is a local object and must leave the design before the function ends, or the design
    // would be left with a pointer to it.
    space->remove_object(&copy);

    // An older design without the keys: internal width = width, no manual height.
    xml::tag bare("module");
    walled_module_double old;
    // The size has to be set before reading, because the missing internal width is taken from the
    // current width.
    old.set_size({8000, 23000, 5800});
    old.do_read_from_xml(bare, app, collection);
    EXPECT_EQ(old.get_internal_width(), 8000);
    EXPECT_FALSE(old.is_manual_height());
}

TEST_F(WalledModule, ShelvesBehindTurningDoorEdges)
{
    // Base height 1000, shelves 190 thick.
    const struct
    {
        int shelf_level;
        int door_level, door_height, door_x;
        bool behind_bottom, behind_top;
        const char* what;
    } cases[] = {
        {1000, 500, 10000, 0, true, false, "door from the floor, bottom shelf at the base height"},
        {1001, 500, 10000, 0, false, false, "door from the floor, shelf above the base height"},
        {4000, 4000, 8000, 0, false, false, "door edge exactly at the shelf's level"},
        {4000, 4001, 8000, 0, true, false, "door edge inside the shelf"},
        {12000, 4000, 8000, 0, false, false, "door top exactly at the shelf's level"},
        {11999, 4000, 8000, 0, false, true, "door top inside the shelf"},
        {11810, 4000, 8000, 0, false, false, "door top exactly at the shelf's top"},
        {4000, 4001, 8000, 10000, false, false, "door beside the shelf"},
    };
    // An edge counts strictly inside the shelf: 4001 lies within 4000 to 4190, and 4000 does not.
    // A door starting below the base height is matched to the shelf exactly at that height, so
    // 1000 is hit and 1001 is not. The top edge in these rows is 4000 + 8000 = 12000, which is
    // just the top face of a shelf at 11810.
    for (const auto& c : cases) {
        walled_module_double* m = module_in_space(10000);
        auto* s = child(m, new shelf_double, {0, c.shelf_level, 250}, {10000, 190, 5000});
        s->set_flag("FLAG_BEHIND_DOOR_TOP"); // stale, must go unless hit
        child(m, new turning_door_double, {c.door_x, c.door_level, 5300}, {5000, c.door_height, 190});
        m->update_shelf_flags_2();
        EXPECT_EQ(s->get_flag("FLAG_BEHIND_DOOR_BOTTOM"), c.behind_bottom) << c.what;
        EXPECT_EQ(s->get_flag("FLAG_BEHIND_DOOR_TOP"), c.behind_top) << c.what;
        // The shelf is readapted only when its flags change. It starts with the top flag set, so
        // the row in which just the top edge hits leaves everything as it was and expects 0; in
        // the other rows a flag is added or removed.
        EXPECT_EQ(s->readapted, c.behind_bottom || !c.behind_top ? 1 : 0) << c.what;
    }
}

TEST_F(WalledModule, FrontOverlapsNarrowWhereAnotherFrontSharesTheSide)
{
    const int narrow = 90;
    const int wide = 180;
    walled_module_double* left = module_in_space();
    walled_module_double* right = module_in_space();
    // The neighbours are linked in both directions, since each module has to see the fronts on the
    // far side of the shared edge.
    left->set_right_module(right);
    right->set_left_module(left);
    auto* a = child(left, catalogue_doubles::new_variable_drawer(true), {0, 1000, 250}, {10000, 2000, 5000});
    auto* b = child(right, catalogue_doubles::new_variable_drawer(true), {0, 2500, 250}, {10000, 2000, 5000});
    auto* c = child(right, catalogue_doubles::new_variable_drawer(true), {0, 8000, 250}, {10000, 2000, 5000});
    // Both modules are updated after each change, because the overlaps on either side of the
    // shared edge depend on the drawers of both.
    left->update_front_overlaps();
    right->update_front_overlaps();
    EXPECT_EQ(a->get_front_overlap(0), wide) << "no module on the left";
    EXPECT_EQ(a->get_front_overlap(1), narrow) << "the neighbour's front from 2500 meets this one up to 3000";
    EXPECT_EQ(b->get_front_overlap(0), narrow);
    EXPECT_EQ(c->get_front_overlap(0), narrow) << "the side is narrow for every front over it";
    EXPECT_EQ(b->get_front_overlap(1), wide);

    // The first drawer ends at 3000, so moving the second one from 2500 to 3001 leaves a gap of 1
    // and the shared side becomes wide again.
    b->set_position({0, 3001, 250});
    left->update_front_overlaps();
    right->update_front_overlaps();
    EXPECT_EQ(a->get_front_overlap(1), wide) << "fronts that do not meet";
    EXPECT_EQ(b->get_front_overlap(0), wide);
    ASSERT_EQ(right->get_fronts_over_side(0).size(), 2u);
    // The drawer at 3001 comes before the one at 8000 in the list of fronts on the left side.
    EXPECT_EQ(right->get_fronts_over_side(0).front().lower, 3001);
}

TEST_F(WalledModule, FrontOverlapsAtInnerEdgesAndBesideALock)
{
    const int narrow = 90;
    const int wide = 180;
    walled_module_double* m = module_in_space();
    // The gap between the two fronts runs from 5100 to 5190. That is 90, less than a board of 190,
    // so the facing edges are narrow. Shrinking the left front to 4900 later opens the gap to 290.
    auto* d = child(m, catalogue_doubles::new_variable_drawer(true), {5190, 1000, 250}, {4810, 2000, 5000});
    auto* e = child(m, catalogue_doubles::new_variable_drawer(true), {0, 1000, 250}, {5100, 2000, 5000});
    m->update_front_overlaps();
    EXPECT_EQ(d->get_front_overlap(0), narrow) << "the other front's edge lies within a board";
    EXPECT_EQ(e->get_front_overlap(1), narrow);
    EXPECT_EQ(e->get_front_overlap(0), wide);

    e->set_size({4900, 2000, 5000});
    m->update_front_overlaps();
    EXPECT_EQ(d->get_front_overlap(0), wide) << "a board and more apart";

    auto* door = child(m, new turning_door_double, {0, 0, 5800}, {10100, 22000, 190});
    // Hinged on the left, the door has its lock on the right, where the drawer's right edge lies.
    // It is checked first without the lock, so the narrowing can be put down to the lock alone.
    door->hinge_side = 0;
    m->update_front_overlaps();
    EXPECT_EQ(d->get_front_overlap(1), wide);
    door->lock = true;
    m->update_front_overlaps();
    EXPECT_EQ(d->get_front_overlap(1), narrow) << "beside the lock of a door hinged on the left";
}

// A plinth whose placing rule puts it 100 further back for each placing.
class plinth_part : public model_stubs::interior_object_stub<zel::plinth>
{
public:
    plinth_part() : interior_object_stub(nullptr) { set_id("plinth"); }
    object* do_clone() const override { return new plinth_part(*this); }
    // Moving by a fixed amount turns the z position into a counter: every 100 beyond the starting
    // 4600 is one placing.
    bool adapt_placing_position(zel::sized_object*, vector3<int>& position, object*) override
    {
        position.z += 100;
        return true;
    }
    bool adapt_placing_size(zel::sized_object*, vector3<int>&, object*) override
    {
        ++sizings;
        return true;
    }
    int sizings = 0;
};

TEST_F(WalledModule, PlinthsFollowTheDrawerFronts)
{
    walled_module_double* m = module_in_space();
    auto* p = child(m, new plinth_part, {0, 0, 4600}, {10000, 1000, 190});
    // A flag that has nothing to do with the drawer fronts must not cause a placing, so the plinth
    // stays at 4600.
    m->set_flag("FLAG_RECALC_SHELF_DEPTHS");
    EXPECT_EQ(p->get_position().z, 4600);
    m->set_flag("FLAG_ONLAYING_DRAWERS");
    EXPECT_EQ(p->get_position().z, 4700);
    EXPECT_EQ(p->sizings, 1);
    m->set_raster_switch_height(5000);
    m->set_flag("FLAG_INLAYING_DRAWERS");
    // Setting the inlaying flag leaves the switch height alone; it is dropped to 0 when the
    // onlaying flag goes.
    EXPECT_EQ(m->get_raster_switch_height(), 5000);
    m->remove_flag("FLAG_ONLAYING_DRAWERS");
    // Two placings have been added since 4700, in step with the two flag changes: the inlaying
    // flag set and the onlaying flag removed.
    EXPECT_EQ(p->get_position().z, 4900);
    EXPECT_EQ(m->get_raster_switch_height(), 0) << "no onlaying drawers";
}

class WalledModuleInRoom : public WalledModule
{
public:
    // The room (0, 0) to (40000, 30000).
    void SetUp() override
    {
        // The base set-up comes first because the walls are added to the space it prepares. The
        // walls must close into a room, or the floor corner checks would have nothing to be inside
        // of.
        WalledModule::SetUp();
        catalogue_rooms::add_room_walls(*space);
        ASSERT_TRUE(space->is_closed());
    }

    // A module at a position with a number of construction shelves and
    // optionally a back panel, checked once; the module checked before it
    // goes first (two modules in one place block each other).
    walled_module_double* checked(vector3<int> position, vector3<int> size, int shelves, bool back_panel)
    {
        // A pointer returned by an earlier call is dead from here on, so callers must finish with
        // one module before asking for the next.
        delete last_checked;
        walled_module_double* m = module_in_space(size.x, size.y, size.z);
        last_checked = m;
        m->set_position(position);
        for (int i = 0; i < shelves; ++i) {
            // The shelves are of type 1, so all of them count for stability, and they stand at
            // 1000, 5000, 9000 and so on.
            child(m, new shelf_double(1), {0, 1000 + 4000 * i, 250}, {size.x, 190, size.z - 250});
        }
        if (back_panel) {
            auto* panel = child(m, new backpanel_double, {0, 0, -80}, {size.x, size.y, 80});
            m->set_back_panel(panel);
        }
        m->calc_env_dependencies();
        return m;
    }

    walled_module_double* last_checked = nullptr;
};

TEST_F(WalledModuleInRoom, StabilityWithAndWithoutBackPanel)
{
    const struct
    {
        int shelves;
        bool back_panel;
        bool unstable;
    } cases[] = {{2, false, true}, {2, true, false}, {3, false, false}, {1, true, true}, {0, false, true}};
    for (const auto& c : cases) {
        walled_module_double* m = checked({1000, 0, 1000}, {10000, 23000, 5800}, c.shelves, c.back_panel);
        EXPECT_EQ(m->get_error_state(), c.unstable ? 1 : 0) << c.shelves << " " << c.back_panel;
        EXPECT_EQ(m->get_error_msg_id(), c.unstable ? "ERR_MODULE_UNSTABLE" : "") << c.shelves;
        // Rows without a back panel give null here. With one, the panel carries the same state and
        // message as the module.
        if (zel::backpanel_base* panel = m->get_back_panel()) {
            EXPECT_EQ(panel->get_error_state(), c.unstable ? 1 : 0) << c.shelves;
            EXPECT_EQ(panel->get_error_msg_id(), c.unstable ? "ERR_MODULE_UNSTABLE" : "") << c.shelves;
        }
    }

    // Adding a shelf mends it on the next check, on the back panel too.
    walled_module_double* m = checked({1000, 0, 1000}, {10000, 23000, 5800}, 1, true);
    // The second counting shelf is just enough together with the back panel. The old error has to
    // be withdrawn by the check, not only left unset.
    child(m, new shelf_double(1), {0, 20000, 250}, {10000, 190, 5000});
    m->calc_env_dependencies();
    EXPECT_EQ(m->get_error_state(), 0);
    EXPECT_EQ(m->get_back_panel()->get_error_state(), 0);

    // A line that does not ask for the check, and a module without a line.
    line.module_stability = false;
    EXPECT_EQ(checked({1000, 0, 1000}, {10000, 23000, 5800}, 0, false)->get_error_state(), 0);
    line.module_stability = true;
    delete last_checked;
    // Cleared because the module is already deleted; the helper would otherwise delete it a second
    // time. The next module is built without the helper, which would check it with the line still
    // set.
    last_checked = nullptr;
    walled_module_double* no_line = module_in_space();
    no_line->set_interior_info(nullptr);
    no_line->set_position({1000, 0, 1000});
    no_line->calc_env_dependencies();
    EXPECT_EQ(no_line->get_error_state(), 0);
}

TEST_F(WalledModuleInRoom, FloorCornersOutsideTheRoom)
{
    // Read from the wall at x 40000 and not written as a number, so the rows on its outer face
    // follow the wall's real thickness.
    const int thickness = static_cast<int>(space->get_wall("W2")->get_thickness());
    // With a thickness of 1 the first row would lie on the outer face and no longer inside the
    // wall's body.
    ASSERT_GT(thickness, 1);
    const struct
    {
        vector3<int> position;
        bool outside;
        const char* what;
    } cases[] = {
        {{30001, 0, 1000}, false, "right corners 1 inside the wall body"},
        {{30000 + thickness, 0, 1000}, false, "right corners on the wall's outer face"},
        {{30001 + thickness, 0, 1000}, true, "right corners 1 beyond the wall's body"},
        {{1000, 0, 1000}, false, "well inside"},
        {{0, 0, 0}, false, "corner in the room's corner, on the inner faces"},
        {{30000, 0, 24200}, false, "corners exactly on the walls at x 40000 and z 30000"},
        {{30000, 0, -100}, false, "back corners inside the wall body"},
        {{-20000, 0, 1000}, true, "wholly outside"},
    };
    for (const auto& c : cases) {
        // Three shelves keep the module stable without a back panel, so the state shows the floor
        // check alone. The module is 10000 wide: at x 30001 its right corners are at 40001, 1
        // inside the wall, and a corner in the wall's body or on its outer face still counts as in
        // the room.
        walled_module_double* m = checked(c.position, {10000, 23000, 5800}, 3, false);
        EXPECT_EQ(m->get_error_state(), c.outside ? 2 : 0) << c.what;
        EXPECT_EQ(m->get_error_msg_id(), c.outside ? "ERR_NOT_IN_ROOM" : "") << c.what;
    }
    // Both faults at once: the room message is the last one set.
    walled_module_double* m = checked({35000, 0, 1000}, {10000, 23000, 5800}, 0, false);
    // The faults add up as bits, 1 for unstable and 2 for outside: no shelves, and right corners
    // at 45000, give 3.
    EXPECT_EQ(m->get_error_state(), 3);
    EXPECT_EQ(m->get_error_msg_id(), "ERR_NOT_IN_ROOM");
}

} // namespace catalogue_interiors_walled_module_test
