// The Sennet bookshelf: the top plates over the stepped row, the plates and
// base, the module's shelves on the pitch, the side's notch text, the colour
// that spreads over the bookshelf, the back panel with its glass faces, the
// lying glass panel, the glass top panel and the glass or solid door; a row
// built, saved, read back and listed.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/space/wall.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_lines_sennet_line_test {

using zel::backpanel_sennet;
using zel::glass_door_sennet;
using zel::glass_panel_sennet;
using zel::glass_top_panel_sennet;
using zel::interior_sennet;
using zel::module_sennet;
using zel::object;
using zel::top_plate_sennet;
using sized_probe = interior_test_support::part;

// Fixture for the tests below: it builds the interior policies, registers the colours, and offers
// rows, lone modules and dropped parts to work on. The same measures recur in the expected values:
// boards are 380 thick and compartments 3800 high, which gives a pitch of 4180, and base plus
// bottom plate lift the modules to 760. A module 8360 high (two pitches) therefore ends at 9120,
// and one 12540 high (three pitches) ends at 13300.
class SennetLine : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        // The base fixture comes first because the steps after it use what it provides, such as
        // the space and the colours white and oak.
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<interior_sennet_info>});
        // The lookup follows the building of the policies, which include the one for
        // interior_sennet_info. If it finds nothing, the fatal assertion leaves SetUp and
        // GoogleTest does not run the test body.
        sennet = find_interior_info("Interior_Sennet");
        ASSERT_NE(sennet, nullptr);
        // The groups decide where a colour may go: white is a decor colour that doors accept too,
        // oak is decor alone, and clear is a glass that doors also accept. Tests use these
        // differences, for instance to turn a glass door solid with white or to have white refused
        // by a glass top panel.
        test_colours::in_groups(white, {"INTERIOR_SENNET_DECOR", "ALLOWED_INTERIOR_SENNET_DOORS"});
        test_colours::in_groups(oak, {"INTERIOR_SENNET_DECOR"});
        clear = test_colours::grouped_colour(
            "CLEAR", {"GLASS_ALL", "ALLOWED_INTERIOR_SENNET_GLASS", "ALLOWED_INTERIOR_SENNET_DOORS"}, "G01");
        // Parts created without a colour fall back on these defaults, so a new door starts as
        // glass. A test that needs a solid door has to colour it first.
        zel::add_default_color("DEFAULT_SENNET", white);
        zel::add_default_color(zel::qrv_glass_panel_sennet, clear);
        zel::add_default_color(zel::qrv_glass_door_sennet, clear);
        space->set_height(27000);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the base fixture is taken down while the
        // policies still exist, and the policies are freed last.
        interior_test::TearDown();
        free_interior_policies();
    }

    // A row of the given module heights standing on the bottom plate (tops
    // at 760 + height), the modules 3800 wide. A row outside a design keeps
    // the heights as given; in a design the room's rule snaps them.
    std::unique_ptr<interior_sennet> loose_row(const std::vector<int>& heights, int row_height = 25840)
    {
        // The row stays outside the space and belongs to the returned pointer, so a test has to
        // keep that pointer alive for as long as it uses the row's modules and plates.
        auto run = std::make_unique<interior_sennet>(nullptr);
        // The width starts at 0 because the row's extent along x comes from the modules added
        // next; height and depth are given.
        run->set_size({0, row_height, 3800});
        for (std::size_t i = 0; i < heights.size(); ++i) {
            run->add_module();
        }
        run->relayout_modules();
        set_heights(*run, heights);
        return run;
    }
    interior_sennet* row_of(const std::vector<int>& heights, int row_height = 25840)
    {
        // Builds the same row as loose_row but inside the design, so the requested heights may
        // come out lower. On the raster of 3800 + n * 4180 a module can be 7980, 12160 or 16340
        // high, for example.
        auto* run = add(new interior_sennet(nullptr));
        run->set_size({0, row_height, 3800});
        for (std::size_t i = 0; i < heights.size(); ++i) {
            run->add_module();
        }
        run->relayout_modules();
        set_heights(*run, heights);
        return run;
    }
    static void set_heights(interior_sennet& run, const std::vector<int>& heights)
    {
        for (std::size_t i = 0; i < heights.size(); ++i) {
            auto* m = module(run, static_cast<int>(i));
            // Marks the height as the module's own before anything moves, so that the row's height
            // is not imposed on the module when its position changes.
            m->set_manual_height(true);
            // The position has to be set before the size. A module with a manual height keeps its
            // top when its y changes, which alters its height; the size written afterwards puts
            // the wanted height back.
            m->set_position({m->get_position().x, 760, 0});
            vector3<int> s = m->get_size();
            s.x = 3800;
            s.y = heights[i];
            m->set_size(s);
        }
        // Two steps finish the change: the modules are laid out again along x with their new
        // sizes, then the dependency pass lays the top plates over the new tops. Without the
        // second step the plates would still follow the old heights.
        run.relayout_modules();
        run.calc_env_dependencies();
    }
    // A row of modules 3800 wide placed as the placing tool places it (the
    // design needs its room).
    interior_sennet* placed_row(int modules, int height = 9120)
    {
        auto* run = add(new interior_sennet(nullptr));
        // The module width has to be known before place is called, since the row divides the
        // requested width into modules of this size.
        zel::module_info info;
        info.set_width(3800);
        run->set_module_info(info);
        // The width counts one side more than there are modules: two modules need 2 * 3800 + 3 *
        // 380 = 8740. If place refuses, the result is null, so callers assert on it before using
        // the row.
        return run->place({2000, 0, 0}, {modules * 3800 + (modules + 1) * 380, height, 3800}) ? run : nullptr;
    }
    static module_sennet* module(const interior_sennet& run, int i)
    {
        // Gives null when the module at this index is not a module_sennet.
        return dynamic_cast<module_sennet*>(run.get_module(i));
    }
    // The plates in child order that are not on their way out.
    static std::vector<top_plate_sennet*> live_plates(interior_sennet& run)
    {
        // Plates that are no longer needed stay among the children, marked for deletion, until
        // they are removed. Counting children directly would include them. The child order is kept
        // because tests compare the plates by index from left to right.
        std::vector<top_plate_sennet*> plates;
        for (top_plate_sennet* p : zel::find_descendants<top_plate_sennet>(&run)) {
            if (!p->is_marked_for_delete()) {
                plates.push_back(p);
            }
        }
        return plates;
    }

    // A lone module in the design with its default filling.
    module_sennet* module_of(int height = 23490, int depth = 3800)
    {
        auto* m = add(new module_sennet(nullptr));
        m->set_size({3800, height, depth});
        // Filling puts in the shelves; without it the module would be one open compartment. The
        // default height of 23490 holds five shelves, as a sixth would need 6 * 4180 = 25080.
        m->fill(27000, false);
        return m;
    }
    // An empty module 12540 high with one shelf whose top lies at the level.
    module_sennet* module_with_shelf_top_at(int level)
    {
        // The module is deliberately not filled, so the given shelf is the one a part dropped here
        // can refer to.
        auto* m = add(new module_sennet(nullptr));
        m->set_size({3800, 12540, 3800});
        auto* s = new zel::shelf_sennet(nullptr);
        m->add_object(s);
        // The position is the shelf's underside, one board thickness below the level: for 7980 the
        // shelf reaches from 7600 to 7980.
        s->set_position({0, level - 380, 0});
        s->set_size({3800, 380, 3800});
        return m;
    }
    // A part dropped into the module at a point, as the placing tool drops
    // it: the tool's ghost (placed) is asked on the part's behalf.
    template <class Part> bool drop(Part* part, module_sennet* m, const vector3<int>& at, object* placed = nullptr)
    {
        // The adapt calls change their arguments in place, so they work on copies. The part itself
        // is touched after both have agreed.
        vector3<int> position = at;
        vector3<int> size = part->get_size();
        // Without a ghost the part stands in as its own mover. With one, the ghost's pointer is
        // cast down to a sized object, while the part still does the adapting.
        auto* mover = placed ? dynamic_cast<zel::sized_object*>(placed) : static_cast<zel::sized_object*>(part);
        // Position is settled before size, and a refusal of the position skips the size. On
        // refusal the part is deleted here, so the caller's pointer is dead after false; tests
        // wrap the call in ASSERT_TRUE to stop before using it.
        if (!part->adapt_placing_position(mover, position, m) || !part->adapt_placing_size(part, size, m)) {
            delete part;
            return false;
        }
        part->set_position(position);
        part->set_size(size);
        // The part gets its place before it joins the module, so it is already in position when it
        // becomes a child.
        m->add_object(part);
        return true;
    }

    const interior_info* sennet = nullptr;
    // The clear glass colour registered in SetUp, held by a counted pointer so that it stays valid
    // for the whole test.
    refcount_ptr<zel::object_color> clear;
};

// ---- Top plates ----

struct plate_case
{
    const char* name;
    // Module heights from left to right, measured from the top of the bottom plate. The tops in
    // the nested plates are measured from the floor and are 760 larger.
    std::vector<int> heights;
    // Per plate: first module, last module, reaches over the left side,
    // over the right side, top.
    struct plate
    {
        // Indices of modules in the row, both inclusive; a plate over a single module has first
        // equal to last.
        int first, last;
        // True where the plate covers the side next to its run. Between two runs of different
        // height this belongs to the higher one, so the lower plate stops short of it.
        bool over_left, over_right;
        // Height of the modules' top, which is where the underside of the plate lies.
        int top;
    };
    std::vector<plate> plates;
};

// Runs of neighbouring modules with the same top share one plate. In the stepped case the middle
// module is higher than both neighbours, so its plate takes both sides: 3800 + 2 * 380 = 4560
// wide, while the outer plates take one side and are 4180 wide.
TEST_F(SennetLine, OnePlateCoversEachRunOfEqualTopsAndReachesOverTheLowerSides)
{
    const plate_case cases[] = {
        {"stepped up and down", {8360, 12540, 8360},
         {{0, 0, true, false, 9120}, {1, 1, true, true, 13300}, {2, 2, false, true, 9120}}},
        {"two equal, then higher", {8360, 8360, 12540}, {{0, 1, true, false, 9120}, {2, 2, true, true, 13300}}},
        {"all equal", {8360, 8360, 8360}, {{0, 2, true, true, 9120}}},
    };
    for (const plate_case& c : cases) {
        // The row is built outside a design so that 8360 and 12540 stay exact; the raster of a
        // room would change them.
        std::unique_ptr<interior_sennet> row = loose_row(c.heights, 13300);
        interior_sennet* run = row.get();
        const std::vector<top_plate_sennet*> plates = live_plates(*run);
        ASSERT_EQ(plates.size(), c.plates.size()) << c.name;
        for (std::size_t i = 0; i < plates.size(); ++i) {
            const auto& want = c.plates[i];
            const module_sennet* first = module(*run, want.first);
            const module_sennet* last = module(*run, want.last);
            // The edges are derived from the modules' actual positions rather than from fixed
            // numbers: a plate starts at its first module's inner edge, or one side thickness of
            // 380 further left when it reaches over.
            const int x0 = first->get_position().x - (want.over_left ? 380 : 0);
            const int x1 = last->get_position().x + last->get_internal_width() + (want.over_right ? 380 : 0);
            EXPECT_EQ(plates[i]->get_position(), vector3<int>(x0, want.top, 0)) << c.name << " plate " << i;
            EXPECT_EQ(plates[i]->get_size(), vector3<int>(x1 - x0, 380, run->get_depth())) << c.name << " plate " << i;
        }
        // Moving a module raises this flag, and laying the plates takes it down again. Were it
        // left standing, the plates would still count as outdated.
        EXPECT_FALSE(run->get_flag(zel::FLAG_TOP_RECALC)) << c.name << ": the flag is cleared once the plates lie";
    }
}

// The plates go from two to three when the first of two equal modules is raised. The plate over
// the last module has the same neighbour height as before, so its position and extent do not
// change and its glass has to survive, even though the plates before it are rearranged.
TEST_F(SennetLine, RaisingTheFirstModuleKeepsTheGlassOnTheRunThatDidNotChange)
{
    std::unique_ptr<interior_sennet> row = loose_row({8360, 8360, 12540}, 13300);
    interior_sennet* run = row.get();
    std::vector<top_plate_sennet*> plates = live_plates(*run);
    ASSERT_EQ(plates.size(), 2u);
    // The pointer is kept across the change to show that the same plate object still covers the
    // last module, not a new one laid in the same place.
    top_plate_sennet* high = plates[1];
    const vector3<int> high_at = high->get_position();
    auto* kept = new glass_top_panel_sennet(nullptr);
    high->add_object(kept);
    auto* lost = new glass_top_panel_sennet(nullptr);
    plates[0]->add_object(lost);

    // Tops go from 9120, 9120, 13300 to 13300, 9120, 13300, which splits the first run in two.
    set_heights(*run, {12540, 8360, 12540});

    plates = live_plates(*run);
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(high->get_position(), high_at) << "the plate over the last module stays on it";
    ASSERT_EQ(zel::find_descendants<glass_top_panel_sennet>(high).size(), 1u);
    EXPECT_TRUE(zel::find_descendants<glass_top_panel_sennet>(plates[0]).empty())
        << "the plate that moved lost its glass";
}

// Removing a plate takes two stages: the row first flags and marks the plates it no longer needs,
// and delete_child then accepts those. An unmarked plate is refused, which keeps a bookshelf from
// losing a plate it still needs.
TEST_F(SennetLine, SurplusPlatesAreFlaggedAndMarkedAndOnlyThenLeave)
{
    std::unique_ptr<interior_sennet> row = loose_row({8360, 12540, 8360}, 13300);
    interior_sennet* run = row.get();
    std::vector<top_plate_sennet*> before = live_plates(*run);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_FALSE(run->delete_child(before[0])) << "the user cannot remove a top plate";
    // Three tops become one run, so one plate is enough and the other two are surplus.
    set_heights(*run, {8360, 8360, 8360});
    int surplus = 0;
    for (top_plate_sennet* p : zel::find_descendants<top_plate_sennet>(run)) {
        if (p->is_marked_for_delete()) {
            ++surplus;
            EXPECT_TRUE(p->get_flag(zel::FLAG_DELETION_AUTHORIZED));
        }
    }
    EXPECT_EQ(surplus, 2);
    EXPECT_EQ(live_plates(*run).size(), 1u);
    // The search returns its own list of plates, so removing children inside the loop does not
    // disturb the iteration.
    for (top_plate_sennet* p : zel::find_descendants<top_plate_sennet>(run)) {
        if (p->is_marked_for_delete()) {
            EXPECT_TRUE(run->delete_child(p));
        }
    }
    EXPECT_EQ(zel::find_descendants<top_plate_sennet>(run).size(), 1u);
}

// A row made with a chosen height (the frame's height list) follows the
// mouse at that height; placed precisely it keeps the height typed; the
// room (27000 less the 500 clearance) still caps it at the tallest standard height.
TEST_F(SennetLine, ARowMadeWithAChosenHeightFollowsTheMouseAtItUnlessPlacedPrecisely)
{
    auto* run = add(new interior_sennet(nullptr));
    zel::module_info info;
    info.set_width(3800);
    info.set_height(13300);
    info.set_takes_record_height(true);
    run->set_module_info(info);
    // 8740 is the width of two modules with three sides. The height of 0 shows that the result
    // comes from the record and not from the mouse.
    vector3<int> size{8740, 0, 3800};
    EXPECT_TRUE(run->adapt_interior_size(run, size));
    EXPECT_EQ(size.y, 13300);
    // Precise placing outranks the record's height, which is still switched on at this point: 9120
    // has to stay although the record says 13300.
    run->set_precise_placing(true);
    size = {8740, 9120, 3800};
    run->adapt_interior_size(run, size);
    EXPECT_EQ(size.y, 9120) << "the typed height stays";
    run->set_precise_placing(false);
    // The changed info has to be handed over again with set_module_info. Its height is still
    // 13300, so this shows that the switch, and not the height itself, decides.
    info.set_takes_record_height(false);
    run->set_module_info(info);
    size = {8740, 9120, 3800};
    run->adapt_interior_size(run, size);
    EXPECT_EQ(size.y, 9120) << "without the record's height the mouse's stays";
}

TEST_F(SennetLine, PlacingARowLaysBaseBottomPlateAndTopPlate)
{
    catalogue_rooms::add_room_walls(*space);
    space->set_height(27000);
    interior_sennet* run = placed_row(2);
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->get_module_count(), 2);
    const auto bases = zel::find_descendants<zel::base_sennet>(run);
    const auto bottoms = zel::find_descendants<zel::bottom_plate_sennet>(run);
    ASSERT_EQ(bases.size(), 1u);
    ASSERT_EQ(bottoms.size(), 1u);
    // The base is set back by 100 on all four edges, hence 200 less in width and 3800 - 200 = 3600
    // in depth. The bottom plate on top of it covers the row's full width and depth, from 380 to
    // 760.
    EXPECT_EQ(bases[0]->get_position(), vector3<int>(100, 0, 100));
    EXPECT_EQ(bases[0]->get_size(), vector3<int>(run->get_width() - 200, 380, 3600));
    EXPECT_EQ(bottoms[0]->get_position(), vector3<int>(0, 380, 0));
    EXPECT_EQ(bottoms[0]->get_size(), vector3<int>(run->get_width(), 380, 3800));
    EXPECT_EQ(module(*run, 0)->get_position().y, 760) << "the modules stand on the bottom plate";
    // Both modules have the same top, so a single plate runs across the whole width.
    ASSERT_EQ(live_plates(*run).size(), 1u);
    EXPECT_EQ(live_plates(*run)[0]->get_size().x, run->get_width());
    // Base and bottom plate are part of the row itself and cannot be removed one by one.
    EXPECT_FALSE(run->delete_child(bases[0]));
    EXPECT_FALSE(run->delete_child(bottoms[0]));
    EXPECT_EQ(bases[0]->get_display_name(), "Sennet ODN_BASE");

    // A row the framework refuses gets no plates.
    auto* refused = add(new interior_sennet(nullptr));
    EXPECT_EQ(refused->place({2000, 0, 20000}, {100, 9120, 3800}), nullptr);
    EXPECT_TRUE(refused->get_child_objects().empty());
}

// A bookshelf whose top is above the room's ceiling (the ceiling lowered
// after it was placed) is too high, as a run is; at the ceiling or below it
// is not, and raised again the ceiling takes the error away.
TEST_F(SennetLine, ABookshelfReachingAboveALoweredCeilingIsTooHigh)
{
    catalogue_rooms::add_room_walls(*space);
    zel::change_room_height(*space, 27000);
    interior_sennet* run = placed_row(2, 21660);
    ASSERT_NE(run, nullptr);
    // The top is read from the placed row because placing may adjust the requested height. The
    // boundary cases are built from it.
    const int top = run->get_position().y + run->get_height();
    ASSERT_GT(top, 15000);
    // The cases run in order on the same row, each starting from the state the one before left.
    // The pair top and top - 10 pins the limit: touching the ceiling is allowed, 10 above it is
    // not. The last case shows that the error goes away again.
    const struct
    {
        int ceiling;
        bool too_high;
    } cases[] = {
        {27000, false},
        {top, false},
        {top - 10, true},
        {20000, true},
        {27000, false},
    };
    for (const auto& c : cases) {
        zel::change_room_height(*space, c.ceiling);
        // The error state is read after this pass, which judges the row against the new ceiling.
        space->calc_env_dependencies();
        EXPECT_EQ(run->get_error_state() & 1, c.too_high ? 1 : 0) << c.ceiling << " over a top at " << top;
        EXPECT_EQ(run->get_error_msg_id(), c.too_high ? "ERR_OBJECT_TOO_HIGH" : "") << c.ceiling;
    }
}

TEST_F(SennetLine, ColouringTheBaseColoursTheWholeBookshelfOnce)
{
    interior_sennet* run = row_of({8360, 8360});
    // row_of does not go through place and so lays no base; the test adds one by hand.
    auto* base = new zel::base_sennet(nullptr);
    run->add_object(base);
    // White comes first so that oak is a real change of colour. The spreading depends on that, as
    // the end of this test shows.
    base->set_color(white);
    base->set_color(oak);
    EXPECT_EQ(run->get_color()->get_id(), "OAK");
    for (const zel::shelf_sennet* s : zel::find_descendants<zel::shelf_sennet>(run)) {
        EXPECT_EQ(s->get_color()->get_id(), "OAK");
    }
    for (const object* child : run->get_child_objects()) {
        EXPECT_EQ(child->get_color()->get_id(), "OAK") << child->get_id();
    }
    // The flag is down again once the spreading is finished, so that the next change of colour can
    // spread as well.
    EXPECT_FALSE(run->get_flag(zel::FLAG_COLORING_ALL));
    // The same colour again changes nothing: a module coloured apart keeps its colour.
    module(*run, 0)->set_color(white);
    // The base is already oak, so nothing is passed on and module 0 stays white.
    base->set_color(oak);
    EXPECT_EQ(module(*run, 0)->get_color()->get_id(), "WHITE");
    EXPECT_EQ(module(*run, 1)->get_color()->get_id(), "OAK");
}

TEST_F(SennetLine, ARowOnAFloorPanelGivesNewModulesItsFullHeight)
{
    auto* run = add(new interior_sennet(nullptr));
    run->set_size({0, 9120, 3800});
    // The module is created without being added to the row, so the test owns it and frees it
    // through the pointer.
    std::unique_ptr<zel::module> plain(run->create_module(0));
    EXPECT_EQ(plain->get_height(), 9120 - 760);
    // The flag does away with the 760 that base and bottom plate normally take from the row's
    // height: 9120 - 760 = 8360 before, the full 9120 after.
    run->set_flag("FLAG_PLACED_ON_FLOOR_PANEL");
    std::unique_ptr<zel::module> on_panel(run->create_module(0));
    EXPECT_EQ(on_panel->get_height(), 9120);
}

// ---- Module ----

TEST_F(SennetLine, TheModuleHasAShelfOnEveryMultipleOfThePitch)
{
    const struct
    {
        int height;
        std::vector<int> levels;
    } cases[] = {
        {25080, {3800, 7980, 12160, 16340, 20520, 24700}},
        {23490, {3800, 7980, 12160, 16340, 20520}},
        {4179, {}},
    };
    for (const auto& c : cases) {
        module_sennet* m = module_of(c.height);
        std::vector<int> levels;
        for (const zel::shelf_sennet* s : zel::find_descendants<zel::shelf_sennet>(m)) {
            levels.push_back(s->get_position().y);
            EXPECT_EQ(s->get_height(), 380);
            EXPECT_EQ(s->get_shelf_type(), 0);
        }
        EXPECT_EQ(levels, c.levels) << c.height;
        // Shelves divide the module, so there is one compartment more than there are shelves; a
        // module without shelves still has one.
        EXPECT_EQ(m->count_compartments(), static_cast<int>(c.levels.size()) + 1);
    }
}

TEST_F(SennetLine, ARaisedModuleInARowKeepsItsShelvesAndAddsTheNewOnes)
{
    // In a design the module heights lie on the raster below the top plate:
    // 4 compartments are 3 shelves under the plate, 6 are 5.
    interior_sennet* run = row_of({3800 + 3 * 4180}, 25840);
    module_sennet* m = module(*run, 0);
    m->fill(27000, false);
    ASSERT_EQ(m->count_compartments(), 4);
    // Ids are kept instead of pointers, so the comparison can tell a kept shelf from a new one at
    // the same level.
    std::vector<std::string> before;
    for (const zel::shelf_sennet* s : zel::find_descendants<zel::shelf_sennet>(m)) {
        before.push_back(s->get_id());
    }
    auto* panel = new backpanel_sennet(nullptr);
    m->add_object(panel);
    // The module grows by two pitches to 24700, which makes room for two more shelves at 16340 and
    // 20520.
    set_heights(*run, {3800 + 5 * 4180});
    const auto after = zel::find_descendants<zel::shelf_sennet>(m);
    ASSERT_EQ(after.size(), 5u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i]->get_id(), before[i]);
        EXPECT_EQ(after[i]->get_position().y, static_cast<int>(i + 1) * 4180 - 380) << "on the pitch";
    }
    EXPECT_EQ(after[3]->get_position().y, 4 * 4180 - 380);
    EXPECT_EQ(after[4]->get_position().y, 5 * 4180 - 380);
    EXPECT_EQ(m->count_compartments(), 6);
    EXPECT_EQ(panel->get_parent(), m) << "the back panel stays";
}

// With true the search goes upwards from the point, with false downwards, and a shelf exactly at
// the point's level counts in both directions. From 8000 the next one up is at 12160 and the next
// one down at 7980. Below the lowest shelf, or beside the shelves in x, the result is null.
TEST_F(SennetLine, TheShelfNearAPointOnAShelfIsThatShelfBothWays)
{
    module_sennet* m = module_of(25080);
    const zel::shelf* at = m->find_shelf_near(true, {1000, 7980, 0});
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->get_position().y, 7980);
    EXPECT_EQ(m->find_shelf_near(false, {1000, 7980, 0}), at);
    EXPECT_EQ(m->find_shelf_near(true, {1000, 8000, 0})->get_position().y, 12160);
    EXPECT_EQ(m->find_shelf_near(false, {1000, 8000, 0}), at);
    EXPECT_EQ(m->find_shelf_near(false, {1000, 3000, 0}), nullptr);
    EXPECT_EQ(m->find_shelf_near(true, {9000, 3000, 0}), nullptr) << "outside every shelf's width";
}

TEST_F(SennetLine, ASennetShelfStaysAPlainShelf)
{
    module_sennet* m = module_of(8360);
    auto shelves = zel::find_descendants<zel::shelf_sennet>(m);
    ASSERT_FALSE(shelves.empty());
    // The type is ignored by this kind of shelf and stays 0, and there is no handler for dragging
    // it either.
    shelves[0]->set_shelf_type(3);
    EXPECT_EQ(shelves[0]->get_shelf_type(), 0);
    EXPECT_EQ(shelves[0]->get_drag_handler({0, 0, -1}), nullptr);
}

TEST_F(SennetLine, AMovedModuleKeepsItsTopOrTheRowsHeight)
{
    // Outside a design no raster snaps the heights, so a drift would show.
    std::unique_ptr<interior_sennet> row = loose_row({8360, 12540}, 13300);
    module_sennet* manual = module(*row, 0);
    ASSERT_EQ(manual->get_position().y + manual->get_height(), 9120);
    // Moves along the row, as when a module is added at its left.
    for (int i = 0; i < 2; ++i) {
        manual->set_position(manual->get_position() + vector3<int>(4180, 0, 0));
        EXPECT_EQ(manual->get_height(), 8360) << "move " << i;
    }
    // The top was at 760 + 8360 = 9120. With y at 0 the module has to be 9120 high to reach the
    // same top.
    manual->set_position({manual->get_position().x, 0, 0});
    EXPECT_EQ(manual->get_height(), 9120) << "lowered to the floor, the top stays";
    EXPECT_TRUE(row->get_flag(zel::FLAG_TOP_RECALC));

    // A module of no height of its own reaches the row's top less the
    // allowance, on the raster below the top plate.
    interior_sennet* placed = row_of({8360, 8360}, 13300);
    module_sennet* plain = module(*placed, 1);
    // Without a manual height the module follows the row when it is moved: 13300 less 760 below
    // and 380 for the top plate is 12160, which is also 3800 + 2 * 4180 and so on the raster.
    plain->set_manual_height(false);
    plain->set_position(plain->get_position() + vector3<int>(4180, 0, 0));
    EXPECT_EQ(plain->get_height(), 12160);
}

TEST_F(SennetLine, AModuleUnderASlopeOnOneFaceStaysUnderItThere)
{
    catalogue_rooms::add_room_walls(*space);
    // The ceiling falls towards wall W1, behind the row: 15000 at the wall,
    // the full 25000 from 10000 in front of it.
    space->get_wall("W1")->set_slope(15000, 10000);
    interior_sennet* run = row_of({}, 25840);
    run->set_position({5000, 0, 0});
    auto* m = dynamic_cast<module_sennet*>(run->add_module());
    ASSERT_NE(m, nullptr);
    // The row stands against the wall, so its back face has the lowest ceiling: 15000 - 760 =
    // 14240. The raster offers 12160 and then 16340, which is too high. Judged by the front face
    // alone, 18040 would let 16340 pass, and the module would run into the slope behind.
    const int height = m->adapt_to_parent_interior({3800, 25080, 3800});
    // The highest height on the raster below 15000 - 760 (the front face
    // alone would allow 18800 - 760).
    EXPECT_EQ(height, 12160) << "under the slope at the back face";
}

// ---- Side ----

TEST_F(SennetLine, TheSideNamesTheFacesItsBackPanelsNotch)
{
    const struct
    {
        const char* name;
        std::vector<double> rotations;
        const char* notches;
    } cases[] = {
        {"no back panel", {}, "PRN_JUST_SHELVES"},
        {"back", {0}, "GT_BACK"},
        {"front", {180}, "GT_FRONT"},
        {"both", {0, 180}, "GT_BACK, GT_FRONT"},
    };
    catalogue_rooms::add_room_walls(*space);
    space->set_height(27000);
    for (const auto& c : cases) {
        interior_sennet* run = placed_row(2);
        ASSERT_NE(run, nullptr);
        // The panels go into different modules, one per rotation, so in the last case the middle
        // side has to collect its notches from both neighbours.
        for (std::size_t i = 0; i < c.rotations.size(); ++i) {
            auto* panel = new backpanel_sennet(nullptr);
            panel->set_rotation(c.rotations[i]);
            module(*run, static_cast<int>(i))->add_object(panel);
        }
        // Two modules have three sides; index 1 is the one they share.
        ASSERT_EQ(run->get_sides().size(), 3u);
        const auto* middle = dynamic_cast<const zel::module_side_sennet*>(run->get_sides()[1]);
        ASSERT_NE(middle, nullptr);
        EXPECT_EQ(middle->get_display_name(),
                  std::string("Sennet ODN_MODULE_SIDE (UICM_NOTCHED: ") + c.notches + ")")
            << c.name;
        // The next case places its row at the same spot, so the room has to be emptied first.
        space->clear_furniture();
    }
}

// ---- Back panel and glass panels ----

TEST_F(SennetLine, AGlassColourOnAFaceOfTheBackPanelPutsGlassOnThatFace)
{
    module_sennet* m = module_of(8360);
    auto* panel = new backpanel_sennet(nullptr);
    // The point at 4000 lies inside the first shelf, which reaches from 3800 to 4180, and leads to
    // the compartment above it. The panel then fills 4180 to 7980. It stands 40 in front of the
    // module's back edge, the thickness of a glass panel on its back face.
    ASSERT_TRUE(drop(panel, m, {1000, 4000, 0}));
    panel->set_color(white);
    EXPECT_EQ(panel->get_position(), vector3<int>(0, 4180, 40));
    EXPECT_EQ(panel->get_size(), vector3<int>(3800, 3800, 220));

    // The z of the point, in the panel's own coordinates, picks the face: the board is 220 thick,
    // so 220 is the front and 0 the back.
    ASSERT_TRUE(panel->set_color(clear, {1000, 1000, 220}, nullptr));
    glass_panel_sennet* front = panel->get_glass_panel_1();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->get_position(), vector3<int>(0, 0, 220));
    EXPECT_EQ(front->get_rotation(), 0);
    EXPECT_EQ(front->get_size(), vector3<int>(3800, 3800, 40));
    EXPECT_EQ(panel->count_glass_panels(), 1);

    ASSERT_TRUE(panel->set_color(clear, {1000, 1000, 0}, nullptr));
    glass_panel_sennet* back = panel->get_glass_panel_2();
    ASSERT_NE(back, nullptr);
    // The back glass is turned by 180 about its own origin. It therefore starts at x 3800 and runs
    // back to 0, with its thickness pointing away from the board.
    EXPECT_EQ(back->get_position(), vector3<int>(3800, 0, 0));
    EXPECT_EQ(back->get_rotation(), 180);
    EXPECT_EQ(panel->count_glass_panels(), 2);
    EXPECT_FALSE(front->is_marked_for_delete());
    EXPECT_FALSE(back->is_marked_for_delete());
    EXPECT_EQ(panel->get_color()->get_id(), "WHITE") << "the board keeps its colour";

    // Removing the glass through the panel also clears the panel's reference to it, and the other
    // face is not affected.
    EXPECT_TRUE(panel->delete_child(back));
    EXPECT_EQ(panel->get_glass_panel_2(), nullptr);
    EXPECT_EQ(panel->get_glass_panel_1(), front);
    xml::tag element;
    panel->write_to_xml(element);
    std::ostringstream text;
    element.write_to_stream(text);
    // The attribute for the back is written even though that face has no glass any more.
    EXPECT_NE(text.str().find("gp_back_id"), std::string::npos);
    EXPECT_NE(text.str().find(front->get_id()), std::string::npos);
}

TEST_F(SennetLine, TheColourToolPutsGlassOnTheFaceTheViewLooksAt)
{
    module_sennet* m = module_of(8360);
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, m, {1000, 4000, 0}));
    // Looking at the front face (towards the back), then at the back face.
    const vector3<double> views[] = {{0, -0.3, -1}, {0, -0.3, 1}};
    for (const vector3<double>& view : views) {
        std_color_visitor v(clear);
        v.set_apply_mode(1);
        v.set_view_direction(view);
        // The hit point has z 0 in both rounds, so it cannot be what tells the faces apart; the
        // view direction has to.
        v.set_hit_point({100, 200, 0});
        panel->accept(v, true);
    }
    ASSERT_NE(panel->get_glass_panel_1(), nullptr);
    ASSERT_NE(panel->get_glass_panel_2(), nullptr);
    EXPECT_EQ(panel->get_glass_panel_1()->get_rotation(), 0);
    EXPECT_EQ(panel->get_glass_panel_2()->get_rotation(), 180);
    EXPECT_EQ(panel->get_color()->get_id(), "WHITE") << "the board keeps its colour";
}

TEST_F(SennetLine, ACopiedBackPanelCountsItsOwnGlassPanels)
{
    module_sennet* m = module_of(8360);
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, m, {1000, 4000, 0}));
    panel->set_color(clear, {0, 0, 220}, nullptr);
    panel->set_color(clear, {0, 0, 0}, nullptr);
    ASSERT_EQ(panel->count_glass_panels(), 2);
    // The copy must refer to its own glass panels. If it kept the original's pointers, deleting
    // the original's glass would leave it with dangling ones.
    auto* copy = static_cast<backpanel_sennet*>(panel->clone());
    m->add_object(copy);
    // Both pointers are read into the list before the loop starts, since deleting the first panel
    // changes what the getters return.
    for (glass_panel_sennet* g : {panel->get_glass_panel_1(), panel->get_glass_panel_2()}) {
        panel->delete_child(g);
    }
    EXPECT_EQ(panel->count_glass_panels(), 0);
    ASSERT_EQ(copy->count_glass_panels(), 2);
    EXPECT_EQ(copy->get_glass_panel_1()->get_parent(), copy);
    EXPECT_EQ(copy->get_glass_panel_2()->get_parent(), copy);
}

TEST_F(SennetLine, ADecorColourOnStandingGlassRemovesItAndColoursTheBoard)
{
    module_sennet* m = module_of(8360);
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, m, {1000, 4000, 0}));
    panel->set_color(white);
    panel->set_color(clear, {0, 0, 220}, nullptr);
    glass_panel_sennet* glass = panel->get_glass_panel_1();
    ASSERT_NE(glass, nullptr);
    // False means the glass did not take the colour; it passed the colour on to the board behind
    // it. The glass is marked rather than deleted at once, so the pointer can still be read on the
    // next line.
    EXPECT_FALSE(glass->set_color(oak));
    EXPECT_TRUE(glass->is_marked_for_delete());
    EXPECT_EQ(panel->get_color()->get_id(), "OAK");
}

TEST_F(SennetLine, ALyingGlassPanelFillsTheDepthBetweenBackPanelAndDoor)
{
    module_sennet* m = module_of(8360);
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, m, {1000, 4000, 0}));
    auto* glass = new glass_panel_sennet(nullptr);
    // Type 1 is the lying panel and the default for a new one; type 0 is the standing panel on a
    // back panel's face.
    ASSERT_EQ(glass->get_type(), 1);
    ASSERT_TRUE(drop(glass, m, {1000, 4000, 0}));
    // The depth is worked out here, once the glass is in the module. The back panel's board ends
    // at 40 + 220 = 260, so the glass starts there and has 3800 - 260 = 3540 left up to the front
    // edge.
    glass->calc_env_dependencies();
    EXPECT_EQ(glass->get_position(), vector3<int>(0, 4180, 260));
    EXPECT_EQ(glass->get_size(), vector3<int>(3800, 40, 3540));
    // Outside a module nothing is counted.
    glass_panel_sennet loose(nullptr);
    // Without a module the pass has nothing to measure against, and the depth keeps its starting
    // value of 3800.
    loose.calc_env_dependencies();
    EXPECT_EQ(loose.get_size().z, 3800);
}

TEST_F(SennetLine, PanelsAreRefusedWhereTheyDoNotBelong)
{
    module_sennet* m = module_of(8360);
    // A door standing exactly where a back panel of the compartment goes.
    auto* door = new glass_door_sennet(nullptr);
    // The door is added directly instead of being dropped, because placing it properly would give
    // it another position. Here it has to sit at exactly the point where the back panel would
    // land.
    m->add_object(door);
    door->set_position({0, 4180, 40});
    backpanel_sennet panel(nullptr);
    vector3<int> at(1000, 4000, 0);
    EXPECT_FALSE(panel.adapt_placing_position(&panel, at, m));
    // The point is set anew because the call before may have changed it. At 1000 it lies below the
    // first shelf, so the compartment starts at the module's floor.
    at = {1000, 1000, 0};
    EXPECT_TRUE(panel.adapt_placing_position(&panel, at, m));
    EXPECT_EQ(at, vector3<int>(0, 0, 40)) << "on the module's floor without a shelf below";
    EXPECT_FALSE(panel.adapt_placing_position(&panel, at, &panel)) << "outside a module";

    glass_top_panel_sennet top(nullptr);
    // A glass top panel belongs on a top plate, so a module is refused for both size and position,
    // and a refused size is left as it was.
    vector3<int> size = top.get_size();
    EXPECT_FALSE(top.adapt_placing_size(&top, size, m));
    EXPECT_EQ(size, vector3<int>(3800, 40, 3800));
    vector3<int> position;
    EXPECT_FALSE(top.adapt_placing_position(&top, position, m));
    top_plate_sennet plate(nullptr);
    // The glass takes over the plate's width and depth and keeps its own thickness of 40. It lies
    // at y 380, on the plate's upper face in the plate's own coordinates.
    plate.set_size({8360, 380, 3800});
    EXPECT_TRUE(top.adapt_placing_size(&top, size, &plate));
    EXPECT_EQ(size, vector3<int>(8360, 40, 3800));
    EXPECT_TRUE(top.adapt_placing_position(&top, position, &plate));
    EXPECT_EQ(position, vector3<int>(0, 380, 0));
    EXPECT_FALSE(top.set_color(white)) << "glass colours only";
}

// ---- Door ----

TEST_F(SennetLine, AGlassDoorLiesOverTheCompartmentAndASolidOneIsSetIn)
{
    module_sennet* m = module_with_shelf_top_at(7980);
    auto* door = new glass_door_sennet(nullptr);
    sized_probe probe;
    ASSERT_TRUE(drop(door, m, {1000, 8000, 0}, &probe));
    // The glass door overlaps the compartment by 90 on each edge: -90 to 3890 in x, and from 7980
    // - 90 = 7890 in y, so 3800 + 180 = 3980 each way. It hangs 20 in front of the module's depth
    // of 3800. The lower hinge mark gains the same 90: 500 + 90 = 590.
    EXPECT_EQ(door->get_position(), vector3<int>(-90, 7890, 3820));
    EXPECT_EQ(door->get_size(), vector3<int>(3980, 3980, 40));
    EXPECT_EQ(door->get_hinge_marks()[0].get_position().y, 590);

    // White is no glass, so the door turns solid and places itself anew: now it keeps a gap of 20
    // inside the compartment, which gives 3800 - 40 = 3760 each way, and its hinge marks sit 500
    // from its own lower and upper edges.
    door->set_color(white);
    EXPECT_FALSE(door->is_glass());
    EXPECT_EQ(door->get_position(), vector3<int>(20, 8000, 3620));
    EXPECT_EQ(door->get_size(), vector3<int>(3760, 3760, 220));
    EXPECT_EQ(door->get_hinge_marks()[0].get_position().y, 500);
    EXPECT_EQ(door->get_hinge_marks()[2].get_position().y, 3760 - 500);
    EXPECT_EQ(door->get_display_name(), "Sennet ODN_DOOR_SENNET");
}

TEST_F(SennetLine, ADoorTurnedToTheBackStandsAtTheBackEdge)
{
    module_sennet* m = module_of(12540);
    auto* door = new glass_door_sennet(nullptr);
    // The rotation is set before the drop because the position depends on it. A turned door starts
    // from the far edge: x is 3800 + 90 = 3890 in place of -90, and z is 20 behind the back edge
    // in place of 20 in front.
    door->set_rotation(180);
    ASSERT_TRUE(drop(door, m, {1000, 8000, 0}));
    EXPECT_EQ(door->get_position().x, 3890);
    EXPECT_EQ(door->get_position().z, -20);
}

TEST_F(SennetLine, TheDropPointChoosesTheHingeSide)
{
    const struct
    {
        int x;
        unsigned side;
    } cases[] = {{2500, 1}, {1900, 0}, {1901, 1}, {100, 0}};
    for (const auto& c : cases) {
        module_sennet* m = module_of(12540);
        auto* door = new glass_door_sennet(nullptr);
        sized_probe probe;
        ASSERT_TRUE(drop(door, m, {c.x, 8000, 0}, &probe));
        EXPECT_EQ(door->get_hinge_side(), c.side) << c.x;
        // The new colour makes the door solid and places it again without a drop point, so the
        // side has to come from the door itself.
        door->set_color(white);
        EXPECT_EQ(door->get_hinge_side(), c.side) << c.x << ": re-placing keeps the side";
        const double mark_x = door->get_hinge_marks()[0].get_position().x;
        // The marks sit on the hinge edge: x 0 on the left, the door's current width on the right.
        EXPECT_EQ(mark_x, c.side == 0 ? 0.0 : door->get_width()) << c.x;
    }
}

// In all three cases one back panel is left in the compartment: the door adds one if there is
// none, and accepts an existing one whichever way it faces.
TEST_F(SennetLine, ADoorGetsABackPanelBehindItUnlessOneCoversItsCentre)
{
    const struct
    {
        const char* name;
        bool panel;
        double panel_rotation;
        std::size_t panels_after;
    } cases[] = {
        {"no back panel", false, 0, 1},
        {"a back panel facing the same way", true, 0, 1},
        {"a back panel turned against the door", true, 180, 1},
    };
    for (const auto& c : cases) {
        module_sennet* m = module_with_shelf_top_at(7980);
        if (c.panel) {
            auto* panel = new backpanel_sennet(nullptr);
            panel->set_rotation(c.panel_rotation);
            ASSERT_TRUE(drop(panel, m, {1000, 8000, 0})) << c.name;
        }
        auto* door = new glass_door_sennet(nullptr);
        ASSERT_TRUE(drop(door, m, {1000, 8000, 0})) << c.name;
        door->calc_env_dependencies();
        // The second pass checks that the panel added by the first is recognised; otherwise a
        // panel would be added with every pass.
        door->calc_env_dependencies();
        const auto panels = zel::find_descendants<backpanel_sennet>(m);
        EXPECT_EQ(panels.size(), c.panels_after) << c.name;
        if (!c.panel && !panels.empty()) {
            EXPECT_EQ(panels[0]->get_position(), vector3<int>(0, 7980, 40)) << c.name;
        }
    }
}

TEST_F(SennetLine, TheConflictCheckLetsTheCompartmentsPartsShareItsPlace)
{
    // (placed, visited) -> conflict, as the conflict check judges the real parts.
    auto lying = [] { return std::make_unique<glass_panel_sennet>(nullptr); };
    auto standing = [] {
        auto g = std::make_unique<glass_panel_sennet>(nullptr);
        g->set_type(0);
        return g;
    };
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<zel::sized_object>()> placed, visited;
        bool conflict;
    } cases[] = {
        {"lying glass over standing glass", lying, standing, false},
        {"standing glass over standing glass", standing, standing, true},
        {"back panel over lying glass", [] { return std::make_unique<backpanel_sennet>(nullptr); }, lying, false},
        {"door over lying glass", [] { return std::make_unique<glass_door_sennet>(nullptr); }, lying, false},
        {"lying glass over a back panel", lying, [] { return std::make_unique<backpanel_sennet>(nullptr); }, false},
        {"back panel over a back panel", [] { return std::make_unique<backpanel_sennet>(nullptr); },
         [] { return std::make_unique<backpanel_sennet>(nullptr); }, true},
        {"door over a door", [] { return std::make_unique<glass_door_sennet>(nullptr); },
         [] { return std::make_unique<glass_door_sennet>(nullptr); }, true},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<zel::sized_object> placed = c.placed();
        const std::unique_ptr<zel::sized_object> visited = c.visited();
        const auto [accepted, conflict] = interior_test_support::conflict_verdict(*placed, *visited);
        // Whether the part was visited at all is checked apart from the verdict; without that, a
        // case expecting no conflict could pass although nothing had been compared.
        EXPECT_TRUE(accepted) << c.name;
        EXPECT_EQ(conflict, c.conflict) << c.name;
    }
}

TEST_F(SennetLine, ThePartsNameTheirLineAndTheirOrderCodes)
{
    module_sennet* m = module_of(8360);
    auto in_module = [m](zel::interior_object* part) {
        // The parts need a module around them, since the line's name in front of the display name
        // comes from there. The plate at the end has no parent, and its name starts with the bare
        // space.
        m->add_object(part);
        return part;
    };
    const struct
    {
        zel::interior_object* part;
        const char* display;
        const char* qtx;
    } cases[] = {
        {in_module(new backpanel_sennet(nullptr)), "Sennet ODN_BACKPANEL", "W022"},
        {in_module(new glass_panel_sennet(nullptr)), "Sennet ODN_GLASSPANEL", "W023"},
        {in_module(new glass_door_sennet(nullptr)), "Sennet ODN_DOOR_SENNET", "W021"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.part->get_display_name(), c.display);
        EXPECT_EQ(c.part->get_qtx_article_code(), c.qtx) << c.display;
        EXPECT_EQ(c.part->get_interior_info(), sennet) << c.display << ": the module's line";
    }
    interior_sennet* run = row_of({8360});
    EXPECT_EQ(run->get_qtx_article_code(), "W002");
    top_plate_sennet plate(nullptr);
    EXPECT_EQ(plate.get_display_name(), " ODN_TOP_PLATE") << "no line outside a bookshelf";
}

// The bookshelf's boards are listed without a price: a shelf or a side of a
// catalogue that files no code for them has none, and no error is logged
// (an order of a bookshelf would log one for every board).
TEST_F(SennetLine, AShelfOrSideWithoutACatalogueCodeHasNoneAndLogsNoError)
{
    // The capture starts before the parts are made, so messages from their construction are
    // covered as well.
    zeltest::log_capture log;
    zel::shelf_sennet shelf(nullptr);
    zel::module_side_sennet side(nullptr);
    EXPECT_EQ(shelf.get_article_code(), "");
    EXPECT_EQ(side.get_article_code(), "");
    EXPECT_FALSE(log.contains("has no master code")) << log.text();
}

// ---- Designs ----

class SennetDesign : public SennetLine
{
public:
    void SetUp() override
    {
        SennetLine::SetUp();
        // Reading a design creates the parts through the object factory, so their classes have to
        // be registered before read_text is called.
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        // The classes leave the factory before the base fixture is taken down, the reverse of
        // SetUp.
        unregister_all_classes();
        SennetLine::TearDown();
    }
};

TEST_F(SennetDesign, APlacedBookshelfReadsBackAsSaved)
{
    catalogue_rooms::add_room_walls(*space);
    space->set_height(27000);
    interior_sennet* run = placed_row(3, 13300);
    ASSERT_NE(run, nullptr);
    // These heights are on the raster (3800 + 4180 and 3800 + 2 * 4180), so the design keeps them.
    // The higher middle module gives three plates, and index 1 below is the one over it.
    set_heights(*run, {7980, 12160, 7980});
    space->calc_env_dependencies();
    module_sennet* middle = module(*run, 1);
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, middle, {1000, 4000, 0}));
    panel->set_color(clear, {0, 0, 220}, nullptr);
    auto* door = new glass_door_sennet(nullptr);
    sized_probe probe;
    // Dropped at x 3000, beyond the middle at 1900, so the door is hinged on side 1. That is not
    // what a drop on the left would give, which makes the value worth checking after reading.
    ASSERT_TRUE(drop(door, middle, {3000, 8000, 0}, &probe));
    auto* lying = new glass_panel_sennet(nullptr);
    ASSERT_TRUE(drop(lying, module(*run, 0), {1000, 4000, 0}));
    auto* top = new glass_top_panel_sennet(nullptr);
    top_plate_sennet* plate = live_plates(*run).at(1);
    vector3<int> at;
    vector3<int> size;
    ASSERT_TRUE(top->adapt_placing_position(top, at, plate) && top->adapt_placing_size(top, size, plate));
    plate->add_object(top);
    top->set_position(at);
    top->set_size(size);
    // The pass runs before saving so that dependent parts, such as the lying glass's depth, are
    // settled in the saved text.
    space->calc_env_dependencies();
    const std::string saved = text_of(*space);

    const std::unique_ptr<zel::object_space> loaded = read_text(saved);
    // The same pass runs on the loaded design and must not rearrange it: a top plate that moved
    // would lose its glass, which is why the glass top panel is looked up further down.
    loaded->calc_env_dependencies();
    auto* copy = dynamic_cast<interior_sennet*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_interior_info(), sennet);
    ASSERT_EQ(copy->get_module_count(), 3);
    EXPECT_EQ(live_plates(*copy).size(), 3u);
    EXPECT_EQ(zel::find_descendants<zel::shelf_sennet>(copy).size(), zel::find_descendants<zel::shelf_sennet>(run).size());
    EXPECT_EQ(zel::find_descendants<zel::base_sennet>(copy).size(), 1u);
    EXPECT_EQ(zel::find_descendants<zel::bottom_plate_sennet>(copy).size(), 1u);
    auto* read_door = dynamic_cast<glass_door_sennet*>(loaded->find_object(door->get_id()));
    ASSERT_NE(read_door, nullptr);
    EXPECT_EQ(read_door->get_hinge_side(), 1u);
    EXPECT_EQ(read_door->get_position(), door->get_position());
    auto* read_panel = dynamic_cast<backpanel_sennet*>(loaded->find_object(panel->get_id()));
    ASSERT_NE(read_panel, nullptr);
    EXPECT_EQ(read_panel->count_glass_panels(), 1);
    auto* read_lying = dynamic_cast<glass_panel_sennet*>(loaded->find_object(lying->get_id()));
    ASSERT_NE(read_lying, nullptr);
    EXPECT_EQ(read_lying->get_type(), 1);
    EXPECT_NE(loaded->find_object(top->get_id()), nullptr) << "the plate it lies on stayed as it was";
    // The text written after one reading is compared with the text after a second, so further
    // rounds of saving and reading have to leave it unchanged.
    const std::string resaved = text_of(*read_text(saved));
    EXPECT_EQ(text_of(*read_text(resaved)), resaved);
}

TEST_F(SennetDesign, AHingeSideOutsideLeftAndRightDrawsNoMarks)
{
    glass_door_sennet door(nullptr);
    // The value 2 is neither left (0) nor right (1). It is kept as it is, also through saving and
    // reading, and the marks simply stay empty.
    door.set_hinge_side(2);
    for (const auto& mark : door.get_hinge_marks()) {
        EXPECT_TRUE(mark.empty());
    }
    auto* saved = add(new glass_door_sennet(nullptr));
    saved->set_hinge_side(2);
    const std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* read = dynamic_cast<glass_door_sennet*>(loaded->find_object(saved->get_id()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_hinge_side(), 2u);
    for (const auto& mark : read->get_hinge_marks()) {
        EXPECT_TRUE(mark.empty());
    }
}

TEST_F(SennetDesign, ABackPanelNamingAMissingGlassPanelCountsThatFaceWithoutGlass)
{
    module_sennet* m = module_of(8360);
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, m, {1000, 4000, 0}));
    panel->set_color(clear, {0, 0, 220}, nullptr);
    panel->set_color(clear, {0, 0, 0}, nullptr);
    // The glass on the back face leaves without the back panel knowing: the
    // saved design names it in "gp_back_id".
    glass_panel_sennet* gone = panel->get_glass_panel_2();
    ASSERT_NE(gone, nullptr);
    // The id is copied because the glass is deleted before the text and the log are searched for
    // it.
    const std::string gone_id = gone->get_id();
    // This takes the glass out directly instead of through the panel's delete_child, which would
    // clear the reference. The panel therefore goes on naming it when it is saved.
    panel->remove_child_object(gone);
    delete gone;
    const std::string text = text_of(*space);
    ASSERT_NE(text.find(gone_id), std::string::npos);
    // The capture starts after saving, so what it holds comes from reading.
    zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* read = dynamic_cast<backpanel_sennet*>(loaded->find_object(panel->get_id()));
    ASSERT_NE(read, nullptr);
    // The front glass is still found and counted; the back is treated as bare, and the log names
    // the id that could not be resolved.
    EXPECT_EQ(read->count_glass_panels(), 1);
    EXPECT_EQ(read->get_glass_panel_2(), nullptr);
    EXPECT_TRUE(log.contains(gone_id)) << log.text();
    EXPECT_NE(loaded->find_object(m->get_id()), nullptr) << "the rest is loaded";
}

// A bookshelf read from a design draws each board in the colour it was
// saved in, not in the primitives' default colour: reading stores the colour
// without the colour hook, so each part shows it after reading.
TEST_F(SennetDesign, AReadBookshelfDrawsEveryBoardInItsColour)
{
    catalogue_rooms::add_room_walls(*space);
    interior_sennet* run = placed_row(2);
    ASSERT_NE(run, nullptr);
    space->calc_env_dependencies();
    auto* panel = new backpanel_sennet(nullptr);
    ASSERT_TRUE(drop(panel, module(*run, 0), {1000, 4000, 0}));
    const std::vector<zel::base_sennet*> bases = zel::find_descendants<zel::base_sennet>(run);
    ASSERT_EQ(bases.size(), 1u);
    // Colouring the base spreads oak over the whole bookshelf. White is the default, so a part
    // that lost its colour in reading would show.
    bases.front()->set_color(oak);
    panel->set_color(oak);
    space->calc_env_dependencies();
    const char* const classes[] = {zel::qrv_base_sennet,        zel::qrv_bottom_plate_sennet, zel::qrv_top_plate_sennet,
                                   zel::qrv_module_side_sennet, zel::qrv_shelf_sennet,        zel::qrv_backpanel_sennet};
    // Checking the state before saving makes sure that a failure further down comes from reading
    // and not from the colouring.
    for (const char* cls : classes) {
        for (object* part : zel::find_descendants<object>(run)) {
            if (part->class_id() == cls) {
                ASSERT_EQ(part->get_color(), oak) << cls;
                ASSERT_TRUE(interior_test_support::shows_its_colour(*part)) << "before saving";
            }
        }
    }

    const std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    loaded->calc_env_dependencies();
    auto* copy = dynamic_cast<interior_sennet*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    for (const char* cls : classes) {
        // The parts are counted so that a class with no part left after reading fails, instead of
        // passing because its loop had nothing to check.
        int parts = 0;
        for (object* part : zel::find_descendants<object>(copy)) {
            if (part->class_id() != cls) {
                continue;
            }
            ++parts;
            ASSERT_NE(part->get_color(), nullptr) << cls;
            EXPECT_EQ(part->get_color()->get_id(), "OAK") << cls;
            EXPECT_TRUE(interior_test_support::shows_its_colour(*part)) << cls;
        }
        EXPECT_GT(parts, 0) << cls;
    }
}

} // namespace catalogue_lines_sennet_line_test
