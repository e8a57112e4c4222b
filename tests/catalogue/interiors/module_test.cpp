// The module base: links to neighbours and back panel by id, copies, the
// cross marker of non-standard widths, the height under the interior and the
// room, part heights on the raster, the resize step, and the questions the
// lines ask of a module's subtree.
#include "interior_support.h"
#include "../room_walls.h"

#include "modelbase/objects/view_filter.h"
#include "modelbase/space/wall.h"

#include <algorithm>

namespace catalogue_interiors_module_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::corner_module_double;
using catalogue_doubles::double_vardrawer_set_double;
using catalogue_doubles::drawer_sub_module_double;
using catalogue_doubles::module_side_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::variable_size_drawer_blende_double;
using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;
using interior_test_support::part;
using interior_test_support::test_module;

class Module : public interior_test_support::interior_test
{
public:
    test_module* module_in_space()
    {
        auto* m = add(new test_module);
        m->set_interior_info(&line);
        return m;
    }

    // The room (0, 0) to (40000, 30000), its wall along x = 0 .. 40000 at z = 0 sloped.
    void build_room_with_slope()
    {
        catalogue_rooms::add_room_walls(*space);
        // 15000 high at the wall, rising to the full height 10000 into the room.
        space->get_wall("W1")->set_slope(15000, 10000);
    }
};

TEST_F(Module, ACopyHasNoNeighboursAndLinksItsOwnBackPanel)
{
    test_module* left = module_in_space();
    test_module* m = module_in_space();
    test_module* right = module_in_space();
    m->set_left_module(left);
    m->set_right_module(right);
    m->set_raster_variant(1);
    m->set_raster_switch_height(9600);
    auto* panel = new backpanel_double;
    ASSERT_TRUE(m->add_child_object(panel));
    m->set_back_panel(panel);

    std::unique_ptr<zel::object> copy_object(m->clone());
    auto* copy = dynamic_cast<test_module*>(copy_object.get());
    ASSERT_NE(copy, nullptr);
    space->add_object(copy_object.release());
    EXPECT_EQ(copy->get_left_module(), nullptr);
    EXPECT_EQ(copy->get_right_module(), nullptr);
    ASSERT_NE(copy->get_back_panel(), nullptr);
    EXPECT_NE(copy->get_back_panel(), panel) << "the copied back panel, not the original";
    EXPECT_EQ(copy->get_back_panel()->get_parent(), copy);
    EXPECT_EQ(copy->get_raster_variant(), 1);
    EXPECT_EQ(copy->get_raster_switch_height(), 9600);
    EXPECT_EQ(m->get_left_module(), left) << "the original keeps its links";
}

TEST_F(Module, LinksResolveThroughTheDesign)
{
    test_module* m = module_in_space();
    test_module* left = module_in_space();
    m->set_left_module(left);
    EXPECT_EQ(m->get_left_module(), left);

    // Gone: none, and no error.
    space->remove_object(left);
    delete left;
    EXPECT_EQ(m->get_left_module(), nullptr);

    // Outside a design: none.
    test_module loose;
    loose.set_left_module(m);
    EXPECT_EQ(loose.get_left_module(), nullptr);
    loose.set_left_module(nullptr);
    EXPECT_EQ(loose.get_left_module(), nullptr);
}

// A side's neighbours are links by id as well, resolved to walled modules only.
TEST_F(Module, ASideResolvesItsNeighboursToWalledModulesOfTheDesign)
{
    auto* walled = add(new walled_module_double);
    test_module* plain = module_in_space();
    auto* side = add(new module_side_double);
    side->set_left_module(walled);
    side->set_right_module(plain);
    EXPECT_EQ(side->get_left_module(), walled);
    EXPECT_EQ(side->get_right_module(), nullptr) << "a module that is no walled module";

    module_side_double loose; // outside a design
    loose.set_left_module(walled);
    EXPECT_EQ(loose.get_left_module(), nullptr);

    space->remove_object(walled);
    delete walled;
    EXPECT_EQ(side->get_left_module(), nullptr) << "a neighbour that is gone";
}

TEST_F(Module, TheBackPanelIsAChildWithTheStoredId)
{
    test_module* m = module_in_space();
    EXPECT_FALSE(m->has_back_panel());
    EXPECT_EQ(m->get_backpanel_space(), 0);
    auto* panel = new backpanel_double;
    ASSERT_TRUE(m->add_child_object(panel));
    m->set_back_panel(panel);
    EXPECT_EQ(m->get_back_panel(), panel);
    EXPECT_EQ(m->get_backpanel_space(), 250);
    m->set_back_panel(nullptr);
    EXPECT_EQ(m->get_back_panel(), panel) << "null keeps the link";

    // A panel elsewhere in the design is not this module's back panel.
    test_module* other = module_in_space();
    auto* foreign = new backpanel_double;
    ASSERT_TRUE(other->add_child_object(foreign));
    m->set_back_panel(foreign);
    EXPECT_FALSE(m->has_back_panel());
}

// Linking takes the part as an interior object: only a back panel becomes
// the module's back panel, whatever else the module holds.
TEST_F(Module, APartThatIsNoBackPanelIsNeverLinkedAsOne)
{
    test_module* m = module_in_space();
    auto* shelf_like = new part;
    ASSERT_TRUE(m->add_child_object(shelf_like));
    m->set_back_panel(shelf_like);
    EXPECT_FALSE(m->has_back_panel());
    EXPECT_EQ(m->get_backpanel_space(), 0);

    auto* panel = new backpanel_double;
    ASSERT_TRUE(m->add_child_object(panel));
    m->set_back_panel(panel);
    m->set_back_panel(shelf_like);
    EXPECT_EQ(m->get_back_panel(), panel) << "a part that is no panel keeps the link";
}

TEST_F(Module, AligningToANeighbourMovesAndLinksBoth)
{
    test_module* left = module_in_space();
    left->set_position({1000, 500, 300});
    left->set_size({5000, 20000, 6000});
    left->right_origin = {190, 40, 0};
    test_module* m = module_in_space();
    m->set_position({0, 0, 900});
    m->set_size({4000, 20000, 6000});
    m->left_origin = {190, 60, 0};
    m->align_to_left_neighbour(left);
    EXPECT_EQ(m->get_position(), vector3<int>(1000 + 5000 + 190, 500 + 60 - 40, 900));
    EXPECT_EQ(m->get_left_module(), left);
    EXPECT_EQ(left->get_right_module(), m);

    test_module* right = module_in_space();
    right->set_position({20000, 700, 400});
    right->left_origin = {190, 50, 30};
    test_module* n = module_in_space();
    n->set_size({4000, 20000, 6000});
    n->left_origin = {190, 0, 0};
    n->right_origin = {0, 80, 70};
    n->align_to_right_neighbour(right);
    EXPECT_EQ(n->get_position(), vector3<int>(20000 - (4000 + 190), 700 + 80 - 50, 400 + 70 - 30));
    EXPECT_EQ(n->get_right_module(), right);
    EXPECT_EQ(right->get_left_module(), n);
}

TEST_F(Module, ACrossMarksAModuleOfNonStandardWidth)
{
    line.standard_widths = {4000, 5000};
    test_module* m = module_in_space();
    m->set_size({4500, 20000, 6000});
    EXPECT_FALSE(m->has_standard_width());
    std::vector<primitives::basic_object*> shown = m->get_primitives();
    ASSERT_EQ(shown.size(), 2u);
    // The two lines of the cross, and the back plane that only picking finds.
    int lines = 0;
    int picked = 0;
    for (const auto& published : m->get_published_primitives()) {
        lines += published.category == zel::CATEGORY_LINES ? 1 : 0;
        picked += published.category == (zel::CATEGORY_PICK_ONLY | zel::CATEGORY_ALL_VIEWS) ? 1 : 0;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(picked, 1);
    const primitives::line& first = m->get_marker_lines()[0];
    EXPECT_EQ(first.get_position(), vector3<double>(2250, 20500, 3000)) << "500 above the top's centre";
    EXPECT_EQ(first[0], vector3<double>(-150, -150, -150));
    EXPECT_EQ(first[1], vector3<double>(150, 150, 150));
    EXPECT_EQ(m->get_marker_lines()[1][0], vector3<double>(-150, 150, 150));

    m->set_size({5000, 20000, 6000});
    EXPECT_TRUE(m->has_standard_width());
    EXPECT_TRUE(m->get_primitives().empty());

    line.standard_widths.clear();
    m->set_size({4500, 20000, 6000});
    EXPECT_TRUE(m->has_standard_width()) << "a line without standard widths takes any width";
}

TEST_F(Module, TheHeightFollowsTheInteriorAndTheSlopesOfTheRoom)
{
    build_room_with_slope();
    auto* run = add(new walled_interior_double);
    run->set_interior_info(&line);
    run->set_position({10000, 0, 0});
    run->set_size({20000, 24000, 6000});
    auto* m = new test_module;
    m->set_interior_info(&line);
    ASSERT_TRUE(run->add_child_object(m));

    // At the back the slope leaves 15000, snapped down onto the raster of 320.
    m->set_size({5000, 24000, 6000});
    EXPECT_EQ(m->get_height(), 14720);

    // Away from the slope the height stays that of the interior.
    m->set_position({0, 0, 12000});
    m->set_size({5000, 30000, 6000});
    EXPECT_EQ(m->get_height(), 24000) << "no higher than the interior";

    // Moving back under the slope fits the height again.
    m->set_position({0, 0, 2000});
    EXPECT_EQ(m->get_height(), 16960) << "17000 at the back, snapped down";

    // Outside an interior the size is taken as it is.
    test_module loose;
    loose.set_interior_info(&line);
    loose.set_size({5000, 30010, 6000});
    EXPECT_EQ(loose.get_height(), 30010);
}

TEST_F(Module, TheHighestLevelInTheRoom)
{
    struct row
    {
        const char* name;
        bool with_line;
        bool full_room_height;
        int module_height;
        int room_height;
        int expected;
    };
    const row rows[] = {
        {"a module lower than the room", true, true, 20000, 25000, 20000 - 190},
        // 25000 - 220 = 24780, snapped down to 24640.
        {"a module reaching the ceiling", true, true, 25000, 25000, 24640 - 190},
        {"a line that never fits the room height", true, false, 25000, 25000, 25000 - 190},
        {"no line", false, true, 20000, 25000, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        line.full_room_height = r.full_room_height;
        test_module m;
        m.set_size({5000, r.module_height, 6000});
        if (r.with_line) {
            m.set_interior_info(&line);
        }
        EXPECT_EQ(m.get_max_height(r.room_height), r.expected);
    }
}

TEST_F(Module, PartHeightsSnapOntoTheModulesRaster)
{
    struct row
    {
        const char* name;
        int module_height;
        int room_height;
        int asked;
        bool answer;
        int height;
    };
    // Raster 0, 320, 640 ...; the raster offset 90 lies below each level; the
    // top place is the module height less the board thickness 190.
    const row rows[] = {
        {"a level on the raster", 20000, 25000, 3300, true, 3200 - 90},
        {"the top place", 20000, 25000, 19900, true, 20000 - 190},
        {"above the room's limit", 25000, 25000, 24700, true, 24640 - 190},
        {"the lowest level falls below 0", 20000, 25000, 40, false, 0 - 90},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        space->set_height(r.room_height);
        test_module* m = module_in_space();
        m->set_size({5000, r.module_height, 6000});
        int height = r.asked;
        EXPECT_EQ(m->snap_part_height(height, 0), r.answer);
        EXPECT_EQ(height, r.height);
    }

    // A raster that cannot snap leaves the height as it was.
    line.raster_step = 0;
    test_module* m = module_in_space();
    m->set_size({5000, 20000, 6000});
    int height = 3300;
    EXPECT_FALSE(m->snap_part_height(height, 0));
    EXPECT_EQ(height, 3300);
    test_module without_line;
    EXPECT_FALSE(without_line.snap_part_height(height, 0));
}

TEST_F(Module, AResizeVisitsFrontsFirstAndDeletesWhatItMarked)
{
    test_module* m = module_in_space();
    m->set_size({5000, 20000, 6000});
    auto add_part = [m](zel::interior_object* p, const std::string& base) {
        p->set_id(base);
        m->add_child_object(p);
        return p->get_id();
    };
    const std::string c = add_part(new part, "c");
    const std::string a = add_part(new part, "a");
    const std::string front = add_part(new variable_size_drawer_blende_double, "z_front");
    const std::string b = add_part(new part, "b");
    const std::string skipped = add_part(new part, "d");
    m->get_child_object(skipped)->mark_for_delete(true);
    m->resizer.doomed = {b, front};

    m->set_size({5000, 18000, 6000});
    EXPECT_EQ(m->resizer.visited, (std::vector<std::string>{front, a, b, c}));
    EXPECT_EQ(m->resizer.get_old_size(), vector3<int>(5000, 20000, 6000));
    EXPECT_EQ(m->resizer.get_new_size(), vector3<int>(5000, 18000, 6000));
    EXPECT_EQ(m->get_child_object(b), nullptr) << "a part the visitor marked is deleted";
    EXPECT_NE(m->get_child_object(front), nullptr) << "a marked front is left to its owner";
    EXPECT_NE(m->get_child_object(skipped), nullptr) << "marked before the resize: not visited, not deleted";
    EXPECT_NE(m->get_child_object(a), nullptr);
}

TEST_F(Module, PlacingAPartAgainAfterAResize)
{
    struct row
    {
        const char* name;
        bool accepts_position, accepts_size;
        bool placed;
        vector3<int> position;
    };
    const row rows[] = {
        {"both accepted", true, true, true, {110, 200, 300}},
        {"the position refused", false, true, false, {100, 200, 300}},
        {"the size refused", true, false, false, {110, 200, 300}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        test_module* m = module_in_space();
        auto* p = new part;
        p->set_position({100, 200, 300});
        p->set_size({4000, 2000, 5000});
        ASSERT_TRUE(m->add_child_object(p));
        p->accepts_position = r.accepts_position;
        p->accepts_size = r.accepts_size;
        p->position_shift = {10, 0, 0};
        p->size_change = {0, 0, 100};
        zel::module_resize_visitor& v = *m->get_resize_visitor();
        EXPECT_EQ(v.replace_part(p), r.placed ? p : nullptr);
        EXPECT_EQ(p->is_marked_for_delete(), !r.placed);
        EXPECT_EQ(p->get_position(), r.position);
        EXPECT_EQ(p->get_size(), r.placed ? vector3<int>(4000, 2000, 5100) : vector3<int>(4000, 2000, 5000));

        v.set_new_size({5000, 2200, 6000});
        EXPECT_TRUE(v.fits_in_height(p)) << "200 + 2000 under 2200";
        v.set_new_size({5000, 2199, 6000});
        EXPECT_FALSE(v.fits_in_height(p));
    }
}

TEST_F(Module, ADeletedModuleLeavesItsInterior)
{
    auto* run = add(new walled_interior_double);
    auto* a = new test_module;
    auto* b = new test_module;
    run->insert_module(a, 0);
    run->insert_module(b, 5000);
    ASSERT_EQ(run->get_modules().size(), 2u);
    run->delete_child(a);
    EXPECT_EQ(run->get_modules(), std::vector<zel::module*>{b});
}

TEST_F(Module, TheTopmostInlayingDrawer)
{
    struct piece
    {
        bool front; // a drawer front instead of a drawer
        bool onlaying;
        int y, height;
    };
    struct row
    {
        const char* name;
        std::vector<piece> pieces;
        int excluded;   // index of the excluded piece, -1 for none
        int expected;   // index of the answer, -1 for none
    };
    const row rows[] = {
        {"the highest drawer", {{false, false, 0, 2000}, {false, false, 2000, 2000}, {false, false, 1000, 1000}}, -1, 1},
        {"an onlaying drawer anywhere: none", {{false, false, 0, 2000}, {false, true, 4000, 2000}}, -1, -1},
        {"a drawer counts 50 above its body", {{true, false, 2030, 2000}, {false, false, 2000, 2000}}, -1, 1},
        {"equal tops: the drawer met first stays", {{true, false, 2050, 2000}, {false, false, 2000, 2000}}, -1, 1},
        {"a higher front", {{false, false, 0, 2000}, {true, false, 2100, 2000}}, -1, 1},
        {"the excluded part is passed over", {{false, false, 0, 2000}, {false, false, 2000, 2000}}, 1, 0},
        {"nothing", {}, -1, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        test_module m;
        std::vector<zel::interior_object*> made;
        for (const piece& p : r.pieces) {
            zel::interior_object* o = p.front ? static_cast<zel::interior_object*>(new variable_size_drawer_blende_double)
                                              : catalogue_doubles::new_variable_drawer(p.onlaying);
            o->set_position({0, p.y, 0});
            o->set_size({4000, p.height, 5000});
            m.add_child_object(o);
            made.push_back(o);
        }
        const zel::object* excluded = r.excluded >= 0 ? made[static_cast<std::size_t>(r.excluded)] : nullptr;
        zel::interior_object* expected = r.expected >= 0 ? made[static_cast<std::size_t>(r.expected)] : nullptr;
        EXPECT_EQ(zel::find_top_inlaying_drawer(&m, excluded), expected);
    }
}

TEST_F(Module, WhetherASubtreeHoldsDrawersOrDoors)
{
    enum kind
    {
        inlaying,
        onlaying,
        inlaying_in_sub_module,
        double_set,
        door,
    };
    struct row
    {
        const char* name;
        std::vector<kind> contents;
        bool asks_onlaying;
        bool expected;
    };
    const row rows[] = {
        {"an inlaying drawer, asked for inlaying", {inlaying}, false, true},
        {"an inlaying drawer, asked for onlaying", {inlaying}, true, false},
        {"an onlaying drawer, asked for onlaying", {onlaying}, true, true},
        {"a drawer inside a drawer sub-module does not count", {inlaying_in_sub_module}, false, false},
        {"a double set does not count", {double_set}, false, false},
        {"a turning door counts either way", {door}, true, true},
        {"nothing", {}, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        test_module m;
        for (kind k : r.contents) {
            switch (k) {
            case inlaying:
                m.add_child_object(catalogue_doubles::new_variable_drawer(false));
                break;
            case onlaying:
                m.add_child_object(catalogue_doubles::new_variable_drawer(true));
                break;
            case inlaying_in_sub_module: {
                auto* sub = new drawer_sub_module_double;
                sub->add_child_object(catalogue_doubles::new_variable_drawer(false));
                m.add_child_object(sub);
                break;
            }
            case double_set:
                m.add_child_object(new double_vardrawer_set_double);
                break;
            case door:
                m.add_child_object(new turning_door_double);
                break;
            }
        }
        EXPECT_EQ(zel::contains_drawer_or_door(&m, r.asks_onlaying), r.expected);
    }
}

TEST_F(Module, DrawersAndDoorsAreCollectedDepthFirst)
{
    test_module m;
    auto* first = catalogue_doubles::new_variable_drawer();
    auto* sub = new drawer_sub_module_double;
    auto* inner = catalogue_doubles::new_variable_drawer();
    auto* last = catalogue_doubles::new_variable_drawer();
    auto* door = new turning_door_double;
    m.add_child_object(first);
    m.add_child_object(sub);
    sub->add_child_object(inner);
    sub->add_child_object(door);
    m.add_child_object(last);
    EXPECT_EQ(zel::collect_variable_size_drawers_deep(&m),
              (std::vector<zel::variable_size_drawer*>{first, inner, last}));
    EXPECT_EQ(zel::collect_turning_doors_deep(&m), std::vector<zel::turning_door*>{door});
    EXPECT_TRUE(zel::collect_turning_doors_deep(nullptr).empty());
}

TEST_F(Module, TheOuterHeightOfAModuleForItsFronts)
{
    EXPECT_EQ(zel::get_module_outer_height(nullptr), 0);

    auto* run = add(new walled_interior_double);
    run->set_size({20000, 23000, 6000});
    auto* m = new test_module;
    m->set_size({5000, 20000, 6000});
    run->add_child_object(m);
    EXPECT_EQ(zel::get_module_outer_height(m), 23000) << "the interior is taller";

    // A corner module reaches as high as the interiors of its side panels.
    auto* corner = add(new corner_module_double);
    corner->set_size({10000, 20000, 10000});
    auto* taller = add(new walled_interior_double);
    taller->set_size({10000, 24000, 6000});
    auto* side = new module_side_double;
    taller->add_child_object(side);
    corner->set_right_side(side);
    EXPECT_EQ(zel::get_module_outer_height(corner), 24000);
    corner->set_left_side(add(new module_side_double)); // a side without interior
    corner->set_right_side(nullptr);
    EXPECT_EQ(zel::get_module_outer_height(corner), 20000);
}

} // namespace catalogue_interiors_module_test
