// The Vintra variable interior: equal module widths, the top plates over
// the runs of equal tops, the plates and the base board, the connector
// profile, the drawers with their cuts and splits, the colour that spreads
// over the interior, and the interior placed into a Kalder module, where it
// takes the module's inner width, clears the module's parts in its volume
// and follows the module's moves and width changes, also after the design
// was saved and read again.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/room_classes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vintra_var_line_test {

using zel::base_vintra_var;
using zel::bottom_plate_vintra_var;
using zel::Kalder_interior;
using zel::Kalder_module;
using zel::object;
using zel::top_plate_vintra_var;
using zel::vintra_var_drawer;
using zel::Vintravar_connector_side;
using zel::Vintravar_interior;
using zel::Vintravar_module;

// Released parts that still hang in the tree are included, so a count taken with this also tells
// that no surplus part was made and then released. The result is a list of its own, so a caller
// may delete objects while walking it.
template <class T> std::vector<T*> all_of(object* root)
{
    return zel::find_descendants<T>(root);
}

// A layout can release a part by marking it while it still hangs in the tree. Tests that count
// what the design really keeps must skip such parts.
template <class T> std::vector<T*> live(object* root)
{
    std::vector<T*> kept;
    for (T* o : zel::find_descendants<T>(root)) {
        if (!o->is_marked_for_delete()) {
            kept.push_back(o);
        }
    }
    return kept;
}

// Lengths in these tests are tenths of a millimetre: 1000 is 100 mm, and a board of 22 mm is 220.
// The fixture supplies the line policies, the default colours and the class registration that
// interiors need, plus helpers that place an interior freely or inside a Kalder module.
class VintraVar : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The policies must stand before find_interior_info looks up the two lines below. The
        // Kalder ones are needed because kalder_run builds its run on k22.
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<vintravar22_info>,
                                 make_interior_policy<vintravar38_info>, make_interior_policy<kalder_info>,
                                 make_interior_policy<kalder22_info>});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        zel::add_default_color("DEFAULTKALDER_22", white);
        zel::add_default_color("STD_ALU", alu);
        // White and oak are put into the interior group and the drawer group, aluminium into
        // neither. The drawer colour test depends on that difference.
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        v22 = find_interior_info("vintravar_22");
        k22 = find_interior_info("kalder_22");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use these pointers without checking them again.
        ASSERT_NE(v22, nullptr);
        ASSERT_NE(k22, nullptr);
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        // The design goes first, while the classes and policies its objects were made with still
        // exist. The rest is then taken down in the reverse order of SetUp.
        space.reset();
        unregister_all_classes();
        free_interior_policies();
        interior_test::TearDown();
    }

    // A free interior placed as the placing tool places it: the size's
    // height is the modules' height plus the base zone (module_height + 410
    // on legs, + 440 on a base board).
    Vintravar_interior* placed(int width, int module_height, int base_type, int depth = 5000)
    {
        // The base type is set before placing because the base zone, and with it the height asked
        // for, depends on it.
        auto* v = add(new Vintravar_interior(nullptr));
        v->set_base_type(base_type);
        zel::module_info info;
        info.set_option_flag(true);
        info.set_depth(depth);
        v->set_module_info(info);
        // The zone is the base plus the 220 bottom plate: 190 + 220 = 410 or 220 + 220 = 440. So
        // placed(9000, 9880, 1) asks for a height of 10290, and 9880 of it is left to the module.
        const int zone = base_type == 2 ? 440 : 410;
        // A refused placement gives null, which is why the callers assert on the result before
        // they use it.
        return v->place({2000, 0, 2000}, {width, module_height + zone, depth}) ? v : nullptr;
    }
    // An interior of n plain modules (not placed), 5000 deep.
    Vintravar_interior* run_of(int n, int height = 10680)
    {
        // As place is never called here, the tests themselves call distribute_module_widths and
        // layout_top_plates. Adding modules directly also gives runs of three, although a placed
        // interior of this line refuses a second module.
        auto* v = add(new Vintravar_interior(nullptr));
        v->set_size({0, height, 5000});
        for (int i = 0; i < n; ++i) {
            v->add_module();
        }
        v->relayout_modules();
        return v;
    }
    // A Kalder run of one module at the origin, 5050 deep.
    Kalder_interior* kalder_run(Kalder_module*& m)
    {
        // The run starts with width 0 and one module is added to it. The module comes back through
        // the parameter and is null if the cast fails, so callers check it.
        auto* run = add(new Kalder_interior(nullptr, k22));
        run->set_size({0, 23610, 5050});
        run->add_module();
        run->relayout_modules();
        m = dynamic_cast<Kalder_module*>(run->get_modules().front());
        return run;
    }
    // The interior's placing visitor on the Kalder run at a world point.
    vector3<int> visit(Vintravar_interior& v, Kalder_interior& k, const vector3<int>& point)
    {
        // The visitor is obtained from the interior, and the link it finds is read from the
        // interior afterwards with get_module_id. The return value is only the snapped point.
        zel::adapt_interior_position_visitor* visitor = v.get_adapt_position_visitor();
        visitor->set_reference_object(&v);
        visitor->set_context_object(&v);
        // The best distance starts at the largest 32-bit integer, so a real candidate is nearer
        // than the start value.
        visitor->set_best_distance(2147483647.0);
        visitor->set_query_point(point);
        // The result starts as the asked point, so a visit that finds nothing to snap to hands the
        // same point back.
        visitor->set_result_point(point);
        visitor->set_requested_point(point);
        visitor->set_object_position(vector3<int>(-99999, 0, -99999));
        k.accept(*visitor, false);
        return visitor->get_result_point();
    }
    // Places an interior into the Kalder module as the placing handler does:
    // the position step, the size step, then place.
    Vintravar_interior* placed_in(Kalder_module& m, int module_height,
                                  const std::function<void(const vector3<int>&, const vector3<int>&)>& before = {})
    {
        // The steps build on each other: the position step changes p, the interior is moved there,
        // and the size step then changes s for that position. Both are passed by reference, and
        // place must get the adapted values, not the asked ones.
        auto* v = add(new Vintravar_interior(nullptr));
        zel::module_info info;
        info.set_option_flag(true);
        v->set_module_info(info);
        // The point is given in the module's frame and turned into world coordinates, so the
        // helper also works when the run doesn't stand at the origin.
        vector3<int> p = m.local_to_world(vector3<int>(500, 2000, 1000));
        if (!v->adapt_placing_position(v, p, nullptr)) {
            return nullptr;
        }
        v->set_position(p);
        // Width 6000 and depth 4000 are only a request; the size step replaces the width by what
        // the module allows. The height is the module height plus the zone on legs, for instance
        // 4960 + 410 = 5370.
        vector3<int> s(6000, module_height + 410, 4000);
        v->set_placement_step(1);
        if (!v->adapt_placing_size(v, s, nullptr)) {
            return nullptr;
        }
        if (before) {
            // The hook runs when position and size are final but nothing has been cleared yet. A
            // test can therefore put a part exactly at the edge of the volume that place is about
            // to clear.
            before(p, s);
        }
        return v->place(p, s) ? v : nullptr;
    }

    const interior_info* v22 = nullptr;
    // It points into the built policies. A test that frees and rebuilds them must look it up again
    // before it calls kalder_run.
    const interior_info* k22 = nullptr;
};

// ---- Widths, plates and base ----

TEST_F(VintraVar, ThreeModulesShareTheOriginalWidthInWholeMillimetres)
{
    Vintravar_interior* v = run_of(3);
    v->set_original_width(12000);
    v->distribute_module_widths();
    // (12000 - 2 x 40) / 3 = 3973, in whole millimetres 3970.
    for (zel::module* m : v->get_modules()) {
        // Three times 3970 plus the two connectors of 40 makes 11990: the 10 left over by rounding
        // down is given to no module.
        EXPECT_EQ(m->get_width(), 3970);
    }
}

TEST_F(VintraVar, AnInteriorWithoutModulesHasNoWidthToShareOut)
{
    auto* v = add(new Vintravar_interior(nullptr));
    v->set_size({9000, 10680, 5000});
    v->set_original_width(9000);
    // There is no module count to divide by here, so the call has to leave the interior's own
    // width as it was.
    v->distribute_module_widths();
    EXPECT_TRUE(v->get_modules().empty());
    EXPECT_EQ(v->get_width(), 9000);
}

TEST_F(VintraVar, NeighbouringModulesWithOneTopShareATopPlateAndASurplusPlateIsReleased)
{
    Vintravar_interior* v = run_of(3);
    v->set_original_width(12000);
    v->distribute_module_widths();
    std::vector<zel::module*> modules = v->get_modules();
    for (zel::module* m : modules) {
        dynamic_cast<zel::walled_module*>(m)->set_manual_height(true);
        // Equal heights give equal tops, which is the condition for one plate to run over all
        // three modules.
        m->set_height(9880);
    }
    v->layout_top_plates();
    ASSERT_EQ(live<top_plate_vintra_var>(v).size(), 1U);
    const top_plate_vintra_var* one = live<top_plate_vintra_var>(v).front();
    const int start = modules[0]->get_position().x;
    // The plate ends at the last module's inner width, measured from that module's position, and
    // it covers the connectors between the modules on its way.
    const int end = modules[2]->get_position().x + dynamic_cast<zel::walled_module*>(modules[2])->get_internal_width();
    EXPECT_EQ(one->get_position(), vector3<int>(start, modules[0]->get_position().y + modules[0]->get_height(), 0));
    EXPECT_EQ(one->get_size(), vector3<int>(end - start, 220, 5000));

    // The last module lower: two plates, the second on it.
    modules[2]->set_height(modules[0]->get_height() - 1230);
    v->layout_top_plates();
    // These pointers are kept across the next layout. The list is expected from left to right:
    // two[0] lies over the first two modules, two[1] over the lowered one.
    std::vector<top_plate_vintra_var*> two = live<top_plate_vintra_var>(v);
    ASSERT_EQ(two.size(), 2U);
    EXPECT_EQ(two[1]->get_position().x, modules[2]->get_position().x);
    EXPECT_EQ(two[1]->get_position().y, modules[2]->get_position().y + modules[2]->get_height());

    // Equal again: the second plate is no longer needed.
    modules[2]->set_height(modules[0]->get_height());
    v->layout_top_plates();
    // The surplus plate is marked, not freed on the spot, so it can still be read through the old
    // pointer. Both the flag and the mark are expected.
    EXPECT_TRUE(two[1]->get_flag("DELETION_AUTHORIZED"));
    EXPECT_TRUE(two[1]->is_marked_for_delete());
    EXPECT_FALSE(two[0]->is_marked_for_delete());
}

TEST_F(VintraVar, APlacedInteriorStandsOnItsBottomPlateUnderLegsOrOnABaseBoard)
{
    struct row
    {
        int base_type;
        int plate_y;       // module base height - board
        bool base_board;
        bool legs;
    };
    // Base type 1: 220 + 190 = 410, the plate from 190 to 410; type 2: 2 x 220.
    for (const row& r : {row{1, 190, false, true}, row{2, 220, true, false}}) {
        SCOPED_TRACE(r.base_type);
        Vintravar_interior* v = placed(9000, 9880, r.base_type);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->get_modules().size(), 1U);
        // Counting released plates as well makes sure that placing made just one bottom plate.
        ASSERT_EQ(all_of<bottom_plate_vintra_var>(v).size(), 1U);
        const bottom_plate_vintra_var* bottom = all_of<bottom_plate_vintra_var>(v).front();
        EXPECT_EQ(bottom->get_size(), vector3<int>(v->get_width(), 220, v->get_depth()));
        EXPECT_EQ(bottom->get_position(), vector3<int>(0, r.plate_y, 0));
        EXPECT_EQ(live<top_plate_vintra_var>(v).size(), 1U);
        const std::vector<base_vintra_var*> bases = all_of<base_vintra_var>(v);
        // A base board may exist only for base type 2; on legs there must not even be a released
        // one.
        ASSERT_EQ(bases.size(), r.base_board ? 1U : 0U);
        if (r.base_board) {
            // The board stands back 100 on each of the four sides: under an interior 9000 wide it
            // starts at 100 and is 8800 wide.
            EXPECT_EQ(bases.front()->get_position(), vector3<int>(100, 0, 100));
            EXPECT_EQ(bases.front()->get_size(), vector3<int>(v->get_width() - 200, 220, v->get_depth() - 200));
        }
        auto* m = dynamic_cast<Vintravar_module*>(v->get_modules().front());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->get_parent_base_type(), r.base_type);
        // The module stands on the plate's upper face, which is the plate position plus 220: 190 +
        // 220 = 410 and 220 + 220 = 440.
        EXPECT_EQ(m->get_position().y, r.base_type == 2 ? 440 : 410);
    }
}

TEST_F(VintraVar, PlatesAndBaseOutsideAnInteriorKeepTheirFootprintAndGetTheDefaultHeight)
{
    for (zel::sized_object* o : std::initializer_list<zel::sized_object*>{
             new bottom_plate_vintra_var(nullptr), new base_vintra_var(nullptr)}) {
        // The list holds bare pointers, so each object gets its owner as the first step of its
        // turn.
        std::unique_ptr<zel::sized_object> owned(o);
        vector3<int> s(7000, 100, 3000);
        EXPECT_TRUE(o->adapt_size(s));
        // Only the height is replaced: the 100 asked for becomes 380, while width and depth stay.
        // Inside an interior the same two parts are 220 high.
        EXPECT_EQ(s, vector3<int>(7000, 380, 3000));
    }
    top_plate_vintra_var top(nullptr);
    interior_test_support::part probe;
    EXPECT_FALSE(top.accept_object(&probe));
}

TEST_F(VintraVar, TheConnectorProfileIsAluminiumWhateverColourIsGivenAndOverlapsBothModules)
{
    Vintravar_connector_side side(nullptr);
    refcount_ptr<zel::object_color> asked = oak;
    // The colour is passed by reference and overwritten. The call still succeeds, so a caller has
    // to use the colour it gets back and not the one it asked for.
    EXPECT_TRUE(side.adapt_color(asked));
    EXPECT_EQ(asked, alu);
    side.set_size({40, 5000, 4740});
    // The profile has to be recalculated after the size is set, before its measures are read.
    side.recalc_primitives();
    // 200 over each module, 20 beyond the back and the front.
    const vector3<int> s = side.get_size();
    // The connector itself stays 40 wide, the width the module layout reckons with; only its
    // profile reaches over the neighbours.
    EXPECT_EQ(s.x, 40);
    // Across, 200 + 40 + 200 = 440; in depth, 20 + 4740 + 20 = 4780. The height is taken over
    // unchanged.
    EXPECT_EQ(side.get_profile().get_size(), vector3<double>(440, s.y, 4780));
    EXPECT_EQ(side.get_profile().get_position(), vector3<double>(-200, 0, -20));
}

TEST_F(VintraVar, ADisplayNameTellsTheBoardThickness)
{
    Vintravar_interior v(nullptr);
    // An interior that was given no line information already goes by the 22 mm name.
    EXPECT_EQ(v.get_display_name(), "ODN_VINTRA_VARIABLE (22mm)");
    v.set_interior_info(find_interior_info("vintravar_38"));
    EXPECT_EQ(v.get_display_name(), "ODN_VINTRA_VARIABLE (38mm)");
}

TEST_F(VintraVar, NoSecondModuleFitsTheLineAndASideCannotSplitTheModule)
{
    // The line allows one module: a side is refused wherever it is dropped.
    Vintravar_interior* v = placed(9000, 9880, 1);
    ASSERT_NE(v, nullptr);
    int at = 0;
    EXPECT_FALSE(v->get_new_side_position(4500, at));
    EXPECT_FALSE(v->get_new_side_position(-500, at));
}

TEST_F(VintraVar, TheModulePitchCountIsTheHeightInDrawerPitches)
{
    Vintravar_module m(nullptr);
    m.set_height(9880);
    // The division drops the remainder: 9880 / 1230 is just over 8 and 1270 / 1230 just over 1.
    // The pitch is an H1 front of 1190 plus a gap of 40.
    EXPECT_EQ(m.get_drawer_pitch_count(), 8); // 9880 / 1230
    m.set_height(1270);
    EXPECT_EQ(m.get_drawer_pitch_count(), 1);
}

// ---- Colours ----

TEST_F(VintraVar, ColouringAModuleColoursTheInteriorAndAllItsDirectChildrenOnce)
{
    // Base type 2 is used so that the base board is among the children that must take the colour.
    Vintravar_interior* v = placed(9000, 9880, 2);
    ASSERT_NE(v, nullptr);
    // The colour is set on the module, not on the interior. It has to go up to the interior and
    // from there to the module's siblings.
    v->get_modules().front()->set_color(oak);
    EXPECT_EQ(v->get_color(), oak);
    for (object* child : v->get_child_objects()) {
        // A connector turns whatever colour it gets into aluminium, so it is the exception among
        // the children.
        if (dynamic_cast<Vintravar_connector_side*>(child)) {
            EXPECT_EQ(child->get_color(), alu) << child->get_id();
        } else {
            EXPECT_EQ(child->get_color(), oak) << child->get_id();
        }
    }
    // The flag must be clear once the colour has spread, or the interior would be left in its
    // colouring state.
    EXPECT_FALSE(v->get_flag(zel::FLAG_COLORING_ALL));
}

// ---- Drawers ----

TEST_F(VintraVar, AFrontHeightSnapsToTheNearestStandardHeightHalfwayUp)
{
    vintra_var_drawer d(nullptr);
    // The standard heights are n x 1230 - 40, that is 1190, 2420 and 3650. The limits are the
    // midpoints, (1190 + 2420) / 2 = 1805 and (2420 + 3650) / 2 = 3035, and a value on a midpoint
    // goes up. Requests below the lowest or above the highest height end at that height.
    const std::vector<std::pair<int, int>> cases{{100, 1190},  {1804, 1190}, {1805, 2420}, {3034, 2420},
                                                 {3035, 3650}, {9000, 3650}};
    for (const auto& [asked, snapped] : cases) {
        EXPECT_EQ(d.snap_front_height(asked), snapped) << asked;
    }
}

TEST_F(VintraVar, ADrawerNamesItsHeightClass)
{
    vintra_var_drawer d(nullptr);
    const std::vector<std::pair<int, std::string>> cases{
        {1190, "ODN_VARIABLE_SIZE_DRAWER H1"}, {2420, "ODN_VARIABLE_SIZE_DRAWER H2"},
        {3650, "ODN_VARIABLE_SIZE_DRAWER H3"}, {2000, "ODN_VARIABLE_SIZE_DRAWER H3"}};
    for (const auto& [height, name] : cases) {
        // Setting the height does not snap it: 2000 stays 2000. As it is neither 1190 nor 2420, it
        // is named with the last class, H3.
        d.set_front_height(height);
        EXPECT_EQ(d.get_height(), height);
        EXPECT_EQ(d.get_display_name(), name);
    }
}

TEST_F(VintraVar, TheDefaultFillingPutsH1DrawersOnThePitchAcrossTheWholeInnerWidth)
{
    Vintravar_interior* v = placed(9000, 9880, 1);
    ASSERT_NE(v, nullptr);
    auto* m = dynamic_cast<Vintravar_module*>(v->get_modules().front());
    ASSERT_NE(m, nullptr);
    const std::vector<vintra_var_drawer*> drawers = live<vintra_var_drawer>(m);
    // Tops asked at 1190, 2420, ... below 9880: eight drawers.
    ASSERT_EQ(drawers.size(), 8U);
    for (const vintra_var_drawer* d : drawers) {
        EXPECT_EQ(d->get_height(), 1190);
        EXPECT_EQ(d->get_position().x, 0);
        // The drawer starts 180 in front of the module's back and is 180 less deep, so its front
        // ends flush with the module's depth.
        EXPECT_EQ(d->get_position().z, 180);
        EXPECT_EQ(d->get_width(), m->get_internal_width());
        EXPECT_EQ(d->get_depth(), m->get_depth() - 180);
    }
    for (std::size_t i = 1; i < drawers.size(); ++i) {
        // This also relies on the list running from bottom to top. A step of 1230 leaves 40
        // between two fronts of 1190.
        EXPECT_EQ(drawers[i]->get_position().y - drawers[i - 1]->get_position().y, 1230);
    }
}

// Two H1 drawers stacked, then a drawer dropped over them.
class VintraDrawers : public VintraVar
{
public:
    void SetUp() override
    {
        VintraVar::SetUp();
        // The interior arrives with its default filling of eight H1 drawers, so each test starts
        // from a full module unless it clears it first.
        run = placed(9000, 9880, 1);
        ASSERT_NE(run, nullptr);
        m = dynamic_cast<Vintravar_module*>(run->get_modules().front());
        ASSERT_NE(m, nullptr);
    }
    // The given y is the drawer's upper edge, and the position step turns it into the position of
    // its bottom. For example, 3730 = 1270 + 2 x 1230 is the third top on the grid, and an H3 of
    // 3650 under it starts at 80.
    vintra_var_drawer* drop(int front, int top)
    {
        auto* d = new vintra_var_drawer(nullptr);
        d->set_front_height(front);
        // The module owns the drawer from here on, and both adapting steps get that module as
        // their target.
        m->add_object(d);
        vector3<int> p(0, top, 0);
        // A fatal assertion can't be used in a function that returns a value, so a refused step is
        // only recorded and the drop goes on.
        EXPECT_TRUE(d->adapt_placing_position(d, p, m));
        d->set_position(p);
        // Width and depth are asked for far too small on purpose; the size step has to replace
        // them with the module's measures.
        vector3<int> s(100, front, 100);
        EXPECT_TRUE(d->adapt_placing_size(d, s, m));
        // It is this step that removes, cuts or splits the drawers already standing in the way.
        d->place(p, s);
        return d;
    }
    // It returns bottom and top as plain numbers, so the result stays usable after a drop has
    // freed the drawers. Sorting is needed because a dropped drawer comes later in the tree than
    // its place in height.
    std::vector<std::pair<int, int>> spans() const
    {
        std::vector<std::pair<int, int>> out;
        for (vintra_var_drawer* d : live<vintra_var_drawer>(m)) {
            out.emplace_back(d->get_position().y, d->get_position().y + d->get_height());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    Vintravar_interior* run = nullptr;
    Vintravar_module* m = nullptr;
};

TEST_F(VintraDrawers, ADrawerTakesTheInnerWidthWhateverWidthWasAsked)
{
    vintra_var_drawer* d = drop(2420, 2500);
    EXPECT_EQ(d->get_width(), m->get_internal_width());
    EXPECT_EQ(d->get_depth(), m->get_depth() - 180);
    EXPECT_EQ(d->get_position().z, 180);
}

TEST_F(VintraDrawers, AnH3OverTwoStackedH1DrawersRemovesThemAndCutsTheOnesItReaches)
{
    const std::vector<std::pair<int, int>> before = spans();
    ASSERT_GE(before.size(), 4U);
    // The third drawer's top: the H3 covers drawers 1 to 3 of the default filling.
    const int top = before[2].second;
    vintra_var_drawer* h3 = drop(3650, top);
    const int bottom = h3->get_position().y;
    EXPECT_EQ(h3->get_height(), 3650);
    for (vintra_var_drawer* d : live<vintra_var_drawer>(m)) {
        if (d == h3) {
            continue;
        }
        const int y0 = d->get_position().y;
        const int y1 = y0 + d->get_height();
        // No drawer overlaps the new one (touching edges aside).
        EXPECT_TRUE(y1 <= bottom || y0 >= top) << y0 << ".." << y1;
        // A drawer that was cut must come out at a standard height, not at whatever length was
        // left over.
        EXPECT_TRUE(d->get_height() == 1190 || d->get_height() == 2420 || d->get_height() == 3650);
    }
}

// A covered drawer holding another one (a damaged design): both go once
// (a sanitizer build reports a second look at a freed drawer).
TEST_F(VintraDrawers, AnH3OverADrawerHoldingAnotherRemovesBothOnce)
{
    // The later indices rely on this list running from bottom to top. The H3 whose top is that of
    // filling[2] covers the first three drawers, filling[1] among them.
    const std::vector<vintra_var_drawer*> filling = live<vintra_var_drawer>(m);
    ASSERT_GE(filling.size(), 3U);
    auto* nested = new vintra_var_drawer(nullptr);
    nested->set_position(vector3<int>(0, 0, 0));
    nested->set_size(filling[1]->get_size());
    // The nested drawer is found as a descendant of the module and is also freed with its parent,
    // so a removal could meet it twice.
    ASSERT_TRUE(filling[1]->add_child_object(nested));
    // The top is worked out before the drop, as filling[2] may be gone afterwards. From there on
    // only a fresh search is used.
    const int top = filling[2]->get_position().y + filling[2]->get_height();
    vintra_var_drawer* h3 = drop(3650, top);
    const int bottom = h3->get_position().y;
    for (vintra_var_drawer* d : all_of<vintra_var_drawer>(m)) {
        // Every drawer left must hang directly in the module, which rules out that the nested one
        // survived somewhere.
        EXPECT_EQ(d->get_parent(), m);
        if (d != h3) {
            const int y0 = d->get_position().y;
            const int y1 = y0 + d->get_height();
            EXPECT_TRUE(y1 <= bottom || y0 >= top) << y0 << ".." << y1;
        }
    }
}

// Building the filling anew deletes every part of the module, also when a
// deletion takes other parts along (an internal side takes the parts of its
// compartment right of it).
TEST_F(VintraDrawers, TheFillingBuiltAnewDeletesEachPartOnceWhateverADeletionTakesAlong)
{
    auto* side = new zel::module_internal_side(nullptr);
    side->set_position(vector3<int>(2000, 0, 0));
    side->set_size(vector3<int>(190, m->get_height(), m->get_depth()));
    // The child list is copied first, because removing children changes the list that would
    // otherwise be walked.
    std::vector<zel::object*> parts(m->get_child_objects().begin(), m->get_child_objects().end());
    for (zel::object* p : parts) {
        // Removing only detaches the parts; they are put back below.
        m->remove_child_object(p);
    }
    // The side goes in before the other parts and so precedes them in the child order. Its
    // deletion then takes parts along that a walk over the old children has yet to reach.
    ASSERT_TRUE(m->add_child_object(side));
    for (zel::object* p : parts) {
        // The side covers 2000 to 2190, so x = 2500 puts each part into the compartment to its
        // right.
        p->set_position(vector3<int>(2500, p->get_position().y, p->get_position().z));
        ASSERT_TRUE(m->add_child_object(p));
    }
    m->rebuild_filling(0, false, false);
    // The pointers held above may be freed by now, so the checks search the module again. The side
    // is no part of the default filling and must not come back.
    EXPECT_TRUE(all_of<zel::module_internal_side>(m).empty());
    EXPECT_FALSE(live<vintra_var_drawer>(m).empty()) << "the new filling";
}

TEST_F(VintraDrawers, AnH1OverTheMiddleOfATallerDrawerSplitsItIntoALowerAndAnUpperPart)
{
    // Clear the filling, then one H3 from the bottom.
    for (vintra_var_drawer* d : all_of<vintra_var_drawer>(m)) {
        // The drawers are deleted while walking a separate list, so the loop isn't disturbed by
        // the shrinking child list.
        m->delete_child(d);
    }
    vintra_var_drawer* tall = drop(3650, 3730);
    const int tall_bottom = tall->get_position().y;
    const int tall_top = tall_bottom + 3650;
    ASSERT_EQ(live<vintra_var_drawer>(m).size(), 1U);
    vintra_var_drawer* small = drop(1190, tall_bottom + 2500);
    const int s0 = small->get_position().y;
    const int s1 = s0 + 1190;
    // Both ends must lie strictly inside the tall drawer. Otherwise the drop would only shorten it
    // at one end and the test would not reach the split.
    ASSERT_GT(s0, tall_bottom);
    ASSERT_LT(s1, tall_top);
    const std::vector<vintra_var_drawer*> all = live<vintra_var_drawer>(m);
    // The three are the shortened old drawer, the dropped one and the new upper part.
    ASSERT_EQ(all.size(), 3U);
    // The lower part keeps the bottom, the upper part (a copy) the top.
    EXPECT_EQ(tall->get_position().y, tall_bottom);
    // The old object lives on as the lower part, so its pointer stays valid. The free space is
    // snapped to a standard height: 1230, for instance, lies below 1805 and gives 1190.
    EXPECT_EQ(tall->get_height(), tall->snap_front_height(s0 - tall_bottom));
    // The drop doesn't return the upper part, so it is found as the one drawer that is neither of
    // the two known ones.
    const auto upper = std::find_if(all.begin(), all.end(), [&](vintra_var_drawer* d) { return d != tall && d != small; });
    ASSERT_NE(upper, all.end());
    EXPECT_EQ((*upper)->get_height(), tall->snap_front_height(tall_top - s1));
    // The upper part is held at its top: if snapping changes its height, its bottom moves and not
    // its upper edge.
    EXPECT_EQ((*upper)->get_position().y + (*upper)->get_height(), tall_top);
}

TEST_F(VintraDrawers, ALowerModuleRemovesTheDrawersAboveItsNewHeight)
{
    const std::size_t before = live<vintra_var_drawer>(m).size();
    ASSERT_EQ(before, 8U);
    // Setting the height is enough to drop the drawers that no longer fit. The limit is inclusive,
    // as the fourth top is exactly 4960.
    m->set_height(4960);
    // Tops at 1270 + k * 1230 stay while at or below 4960: 1270, 2500, 3730, 4960.
    EXPECT_EQ(live<vintra_var_drawer>(m).size(), 4U);
}

TEST_F(VintraDrawers, TheOrderTextOfAFreeDrawerChangesNothing)
{
    vintra_var_drawer* d = live<vintra_var_drawer>(m).front();
    // Position and error state are noted before the text is asked for, because building a text
    // must leave the drawer as it is.
    const vector3<int> at = d->get_position();
    const int state = d->get_error_state();
    EXPECT_EQ(d->get_extra_text().find("WARNING_DRAWERFRONT_WIDTH"), std::string::npos);
    EXPECT_EQ(d->get_position(), at);
    EXPECT_EQ(d->get_error_state(), state);
}

TEST_F(VintraDrawers, ADrawerOutsideAVintraModuleIsRefused)
{
    vintra_var_drawer d(nullptr);
    d.set_front_height(1190);
    Kalder_module other(nullptr, k22);
    // These values would suit a Vintra module, so the kind of module is the only reason left for
    // the refusal. Each of the two steps has to refuse by itself.
    vector3<int> p(0, 1270, 0);
    vector3<int> s(100, 1190, 100);
    EXPECT_FALSE(d.adapt_placing_position(&d, p, &other));
    EXPECT_FALSE(d.adapt_placing_size(&d, s, &other));
}

TEST_F(VintraDrawers, InsertsLieBetweenTheDrawersSideWallsAndFollowItsWidth)
{
    // The drawer's sides take 220 on each side: an inlay or a divider lies
    // 220 in from the left, 440 narrower than the drawer.
    vintra_var_drawer* d = live<vintra_var_drawer>(m).front();
    ASSERT_EQ(d->get_height(), 1190);
    const int w = d->get_width();
    const int depth = d->get_depth();
    // The inlay lies 100 above the drawer's bottom offset and is 50 thick, which is why both
    // dividers start at floor + 50.
    const int floor = d->get_bottom_offset() + 100;
    const struct
    {
        const char* what;
        zel::interior_object* insert;
        vector3<int> position;
        vector3<int> size; // as stored (the placing asks 30 deeper and stores 30 less)
    } cases[] = {
        {"inlay", new zel::vardrawer_inlay(nullptr), {220, floor, 0}, {w - 440, 50, depth}},
        // A drawer up to 2200 high takes the 780 high divider, as deep as the body less its front.
        {"fixed divider", new zel::drawer_fixed_section_divider(nullptr), {220, floor + 50, 0},
         {w - 440, 780, depth - 220}},
        // The variable divider: 580 narrower than the drawer and centred (290 in), then 220 further in.
        {"variable divider", new zel::drawer_variable_section_divider(nullptr), {290 + 220, floor + 50, 220},
         {w - 580 - 440, 550, depth - 440}},
    };
    for (const auto& c : cases) {
        // The start position is arbitrary, so a correct result can only come from the position
        // step.
        vector3<int> p(7, 7, 7);
        // The size starts from the insert's own measures, since the height differs from one kind
        // of insert to the next.
        vector3<int> s = c.insert->get_size();
        ASSERT_TRUE(c.insert->adapt_placing_position(c.insert, p, d)) << c.what;
        ASSERT_TRUE(c.insert->adapt_placing_size(c.insert, s, d)) << c.what;
        // The drawer takes the insert over here, after both steps have agreed and before it is
        // placed.
        ASSERT_TRUE(d->add_object(c.insert)) << c.what;
        c.insert->place(p, s);
        // The offsets leave equal room on both sides. The variable divider starts 290 + 220 = 510
        // in and is w - 1020 wide, so 510 remains on the right as well.
        EXPECT_EQ(c.insert->get_position(), c.position) << c.what;
        EXPECT_EQ(c.insert->get_size(), c.size) << c.what;
    }
    // A drawer 100 mm wider lays its inserts again, as far in from its sides.
    d->set_size({w + 1000, d->get_height(), depth});
    for (const auto& c : cases) {
        // No insert is placed again; the drawer's new size alone has to lay them anew. The left
        // edge stays, and the whole 1000 goes into the insert's width.
        EXPECT_EQ(c.insert->get_position().x, c.position.x) << c.what;
        EXPECT_EQ(c.insert->get_width(), c.size.x + 1000) << c.what;
    }
}

// ---- In a Kalder module ----

TEST_F(VintraVar, APointOverAKalderModuleSnapsIntoItAndLinksTheInterior)
{
    Kalder_module* m = nullptr;
    Kalder_interior* k = kalder_run(m);
    ASSERT_NE(m, nullptr);
    const int t = m->get_interior_info()->get_side_thickness();
    struct row
    {
        int x;        // in the module's frame
        bool snaps;
    };
    // The points are one inside the module and one a side's thickness beyond either edge, so
    // pointing at a side of the module counts as pointing at the module.
    for (const row& r : {row{1000, true}, row{-t, true}, row{m->get_width() + t, true}}) {
        SCOPED_TRACE(r.x);
        // Each row takes a new interior, so a link from the row before can't make the next one
        // pass.
        Vintravar_interior v(nullptr);
        const vector3<int> point = m->local_to_world(vector3<int>(r.x, 1500, 1000));
        const vector3<int> result = visit(v, *k, point);
        EXPECT_EQ(v.get_module_id(), m->get_id());
        // Wherever the point lies across the module, the interior lands 10 from its left and at
        // its back. Only the height of the point is kept.
        EXPECT_EQ(result, m->local_to_world(vector3<int>(10, 1500, 0)));
    }
    // Outside the Kalder run's footprint: no link.
    Vintravar_interior outside(nullptr);
    visit(outside, *k, k->local_to_world(vector3<int>(-3000, 0, 1000)));
    // An empty id is how an interior without a module shows itself.
    EXPECT_EQ(outside.get_module_id(), "");
}

TEST_F(VintraVar, InAKalderModuleTheInteriorTakesTheInnerWidthLessTwoMillimetresAndClearsTheModule)
{
    Kalder_module* m = nullptr;
    kalder_run(m);
    ASSERT_NE(m, nullptr);
    // A shelf of the module in the interior's volume, one well above it.
    auto* low = m->create_shelf();
    m->add_object(low);
    low->set_size({m->get_internal_width(), 220, 4000});
    // The interior is asked for at 2000 in the module's frame with a height of 5370, so a shelf at
    // 3000 lies within its volume and one at 20000 far above.
    low->set_position({0, 3000, 0});
    auto* high = m->create_shelf();
    m->add_object(high);
    high->set_size({m->get_internal_width(), 220, 4000});
    high->set_position({0, 20000, 0});
    // The ids are kept because placing frees the low shelf, and its pointer may not be used after
    // that.
    const std::string low_id = low->get_id();
    const std::string high_id = high->get_id();
    // A shelf that only touches the interior's top (the placed size and the
    // top plate's board on it).
    std::string over_id;
    int top = 0;
    const auto touching = [&](const vector3<int>& p, const vector3<int>& s) {
        // The edge can only be worked out from the adapted position and size. At 2000 with a
        // height of 5370 and the top plate of 220 it is 7590.
        top = m->world_to_local(p).y + s.y + 220;
        auto* over = m->create_shelf();
        m->add_object(over);
        over->set_size({m->get_internal_width(), 220, 4000});
        over->set_position({0, top, 0});
        over_id = over->get_id();
    };
    Vintravar_interior* v = placed_in(*m, 4960, touching);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->get_module_id(), m->get_id());
    // The 20 taken off is the 10 of clearance on the left plus the 10 on the right, checked below.
    EXPECT_EQ(v->get_original_width(), m->get_internal_width() - 20);
    EXPECT_EQ(v->get_module_dist_left(), 10);
    EXPECT_EQ(v->get_module_dist_right(), 10);
    EXPECT_EQ(space->find_object(low_id), nullptr);
    EXPECT_NE(space->find_object(high_id), nullptr);
    // The interior's real top must be the edge worked out in the hook; only then does the kept
    // shelf below prove that touching is not overlapping.
    EXPECT_EQ(m->world_to_local(v->local_to_world(vector3<int>(0, v->get_height(), 0))).y, top);
    EXPECT_NE(space->find_object(over_id), nullptr);
    // The interior listens to the module's size and position messages.
    EXPECT_TRUE(m->get_messenger()->is_registered(v, zel::MSG_CHANNEL_SIZE_AND_POSITION));
    // The drawers pull out of the Kalder run they stand in: it does not block them.
    space->calc_env_dependencies();
    // Without this check the loop would pass on an empty interior and prove nothing.
    ASSERT_FALSE(live<vintra_var_drawer>(v).empty());
    for (vintra_var_drawer* d : live<vintra_var_drawer>(v)) {
        EXPECT_EQ(d->get_error_state(), 0) << d->get_id();
    }
}

TEST_F(VintraVar, AnObstacleInFrontOfTheKalderRunStillBlocksTheDrawerBehindIt)
{
    // The obstacle comes first in the design, the Kalder run after it: the
    // pull-out space of the lowest drawer meets both.
    auto* obstacle = add(new interior_test_support::part());
    Kalder_module* m = nullptr;
    kalder_run(m);
    ASSERT_NE(m, nullptr);
    Vintravar_interior* v = placed_in(*m, 4960);
    ASSERT_NE(v, nullptr);
    std::vector<vintra_var_drawer*> drawers = live<vintra_var_drawer>(v);
    ASSERT_GE(drawers.size(), 2U);
    // Sorting by height makes the first drawer the lowest one, whatever order the tree has.
    std::sort(drawers.begin(), drawers.end(),
              [](vintra_var_drawer* a, vintra_var_drawer* b) { return a->get_position().y < b->get_position().y; });
    vintra_var_drawer* low = drawers.front();
    // 100 x 40 x 100 mm, 200 mm in front of the drawer's front, at its middle height.
    obstacle->set_size({1000, 400, 1000});
    // Half of its size is taken off to centre the obstacle. For a drawer 1190 high it reaches from
    // 395 to 795, so it stays clear of the next drawer, which begins 1230 higher.
    obstacle->set_position(low->local_to_world(
        vector3<int>(low->get_width() / 2 - 500, low->get_height() / 2 - 200, low->get_depth() + 2000)));
    // The error states read below come from this calculation, so it has to run after the obstacle
    // has reached its final place.
    space->calc_env_dependencies();
    // The lowest bit of the error state stands for a blocked drawer; other bits are left out of
    // the check.
    EXPECT_EQ(low->get_error_state() & 1, 1) << "the obstacle blocks the lowest drawer";
    for (std::size_t i = 1; i < drawers.size(); ++i) {
        EXPECT_EQ(drawers[i]->get_error_state(), 0) << "the run alone blocks no drawer: " << drawers[i]->get_id();
    }
}

TEST_F(VintraVar, TheInteriorFollowsItsKalderModuleAlsoAfterTheDesignWasReadAgain)
{
    Kalder_module* m = nullptr;
    Kalder_interior* k = kalder_run(m);
    ASSERT_NE(m, nullptr);
    Vintravar_interior* v = placed_in(*m, 4960);
    ASSERT_NE(v, nullptr);
    const int width = v->get_original_width();

    // 600 wider: the interior's width and its modules follow.
    m->set_width(m->get_width() + 600);
    EXPECT_EQ(v->get_original_width(), width + 600);
    // The integer division rounds down to whole millimetres: a width of 7655 would give a module
    // of 7650.
    EXPECT_EQ(v->get_modules().front()->get_width(), (width + 600) / 10 * 10);
    EXPECT_EQ(live<top_plate_vintra_var>(v).front()->get_size().x,
              dynamic_cast<zel::walled_module*>(v->get_modules().front())->get_internal_width());

    // The module moved in its run, and the run moved: the interior keeps its place in the module.
    const vector3<int> in_module = zel::transform_coords(vector3<int>(0, 0, 0), v, m);
    // This is the interior's origin seen from the module. If it stays the same after a move, the
    // interior has moved along by just as much.
    EXPECT_EQ(in_module.x, 10);
    m->set_position(m->get_position() + vector3<int>(500, 0, 0));
    EXPECT_EQ(zel::transform_coords(vector3<int>(0, 0, 0), v, m), in_module);
    k->set_position(k->get_position() + vector3<int>(3000, 0, 2000));
    EXPECT_EQ(zel::transform_coords(vector3<int>(0, 0, 0), v, m), in_module);

    // Saved and read: the read interior follows the read module.
    const std::unique_ptr<zel::object_space> read = read_text(text_of(*space));
    ASSERT_NE(read, nullptr);
    // The read design holds new objects with the same ids, so they are looked up by the ids of the
    // old ones.
    auto* rv = dynamic_cast<Vintravar_interior*>(read->find_object(v->get_id()));
    auto* rm = dynamic_cast<zel::walled_module*>(read->find_object(m->get_id()));
    ASSERT_NE(rv, nullptr);
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(rv->get_module_id(), m->get_id());
    EXPECT_EQ(rv->get_original_width(), v->get_original_width());
    EXPECT_EQ(rv->get_base_type(), 1);
    EXPECT_EQ(rv->get_module_dist_left(), 10);
    const int read_width = rv->get_original_width();
    // Changing only the read module shows that the link works again after reading and that the
    // stored id alone isn't all that came back.
    rm->set_width(rm->get_width() - 600);
    EXPECT_EQ(rv->get_original_width(), read_width - 600);
}

TEST_F(VintraVar, AReadInteriorKeepsItsParts)
{
    Vintravar_interior* v = placed(9000, 9880, 2);
    ASSERT_NE(v, nullptr);
    std::string text = text_of(*space);
    const std::unique_ptr<zel::object_space> read = read_text(text);
    ASSERT_NE(read, nullptr);
    auto* rv = dynamic_cast<Vintravar_interior*>(read->find_object(v->get_id()));
    ASSERT_NE(rv, nullptr);
    EXPECT_EQ(rv->get_base_type(), 2);
    // Equal sizes and equal part counts show that reading neither lays the interior out
    // differently nor adds a second set of parts.
    EXPECT_EQ(rv->get_size(), v->get_size());
    EXPECT_EQ(all_of<base_vintra_var>(rv).size(), 1U);
    EXPECT_EQ(all_of<bottom_plate_vintra_var>(rv).size(), 1U);
    EXPECT_EQ(all_of<vintra_var_drawer>(rv).size(), all_of<vintra_var_drawer>(v).size());
    EXPECT_EQ(rv->get_original_width(), 9000);
}

TEST_F(VintraVar, ADamagedBaseTypeIsToldAndTheReadInteriorStandsOnLegs)
{
    Vintravar_interior* v = placed(9000, 9880, 2);
    ASSERT_NE(v, nullptr);
    std::string text = text_of(*space);
    const std::string saved = "<base_type>2</base_type>";
    const std::size_t at = text.find(saved);
    // If the saved form of the tag changes, the test stops here instead of passing npos to
    // replace, which would throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, saved.size(), "<base_type>7</base_type>");
    // The capture must exist before the design is read, since the message appears during reading.
    zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> read = read_text(text);
    ASSERT_NE(read, nullptr);
    auto* rv = dynamic_cast<Vintravar_interior*>(read->find_object(v->get_id()));
    ASSERT_NE(rv, nullptr);
    // The interior was saved with type 2, so a 1 can only be the fallback and not a remnant of the
    // saved value.
    EXPECT_EQ(rv->get_base_type(), 1);
    EXPECT_TRUE(log.contains("base_type")) << log.text();
}

TEST_F(VintraVar, ADrawerTakesOnlyTheDrawerColoursOfItsModulesLine)
{
    Vintravar_interior* v = placed(9000, 9880, 1);
    ASSERT_NE(v, nullptr);
    vintra_var_drawer* d = live<vintra_var_drawer>(v).front();
    refcount_ptr<zel::object_color> c = oak;
    EXPECT_TRUE(d->adapt_color(c));
    EXPECT_EQ(c, oak);
    refcount_ptr<zel::object_color> other = alu; // in no drawer group
    // Aluminium is a known colour but was put into no group, so membership decides and not
    // existence.
    EXPECT_FALSE(d->adapt_color(other));
    vintra_var_drawer loose(nullptr);
    // Oak is in the right group, yet a drawer outside a module has no line whose colours it could
    // take.
    EXPECT_FALSE(loose.adapt_color(c));
}

// A design of the Vintra line with the seed's colours, kept for the
// program's design fixture (tests/fixtures/designs/vintra_room.xml): a
// Kalder run with a Vintra variable interior in its module, the stand-alone
// cabinet with a drawer box and the drawer chest. It reads back with the
// same objects.
TEST_F(VintraVar, AVintraDesignWithTheSeedColoursReadsBackWithTheSameObjects)
{
    // The policies are rebuilt because this design also needs vintra_info, which the fixture
    // leaves out.
    free_interior_policies();
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<vintravar22_info>,
                             make_interior_policy<vintravar38_info>, make_interior_policy<kalder_info>,
                             make_interior_policy<kalder22_info>, make_interior_policy<vintra_info>});
    // The fixture's own colours are cleared, so the design can only use the two that are inserted
    // below.
    zel::clear_color_repositories();
    const refcount_ptr<zel::object_color> seed_white = interior_test_support::make_color("COL_A003_WIT");
    const refcount_ptr<zel::object_color> seed_alu = interior_test_support::make_color("COL_Z003_ALUMINIUM_NATUREL");
    zel::get_color_repos().insert(seed_white);
    zel::get_color_repos().insert(seed_alu);
    test_colours::in_groups(seed_white, {"RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
    for (const char* key : {"DEFAULT_RUNDVIK_INTERIOR", "DEFAULTKALDER_22"}) {
        zel::add_default_color(key, seed_white);
    }
    zel::add_default_color("STD_ALU", seed_alu);
    // The pointer from SetUp belonged to the freed policies, and kalder_run uses it below.
    k22 = find_interior_info("kalder_22");
    catalogue_rooms::add_room_walls(*space);
    catalogue_rooms::face_the_back_wall(*space);
    Kalder_module* m = nullptr;
    Kalder_interior* k = kalder_run(m);
    ASSERT_NE(m, nullptr);
    // The run is moved before the interior is placed, and placed_in works out its point from the
    // module's current place.
    k->set_position({3000, 0, 0});
    Vintravar_interior* v = placed_in(*m, 4960);
    ASSERT_NE(v, nullptr);
    auto* cabinet = add(new zel::Vintra_interior(nullptr));
    cabinet->set_size({5940, 7900, 4200});
    // The three pieces stand side by side without touching: the cabinet ends at 16000 + 5940 =
    // 21940 and the chest begins at 24000.
    cabinet->set_position({16000, 0, 0});
    auto* box = new zel::vintra_drawer_box(nullptr);
    cabinet->add_object(box);
    box->set_position({220, 410, 260});
    // The box fills the cabinet between its sides and up to its front: 220 + 5500 + 220 = 5940
    // across and 260 + 3940 = 4200 in depth.
    box->set_size({5500, 3620, 3940});
    auto* chest = add(new zel::Vintra_variable(nullptr));
    chest->set_filling_type(1);
    chest->set_size({9000, 4370, 5000});
    chest->set_position({24000, 0, 0});
    space->calc_env_dependencies();
    const std::string saved = text_of(*space);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement.
    std::ofstream(std::string(ZEL_BINARY_DIR) + "/vintra_room_space.xml") << saved;
    const std::unique_ptr<zel::object_space> read = read_text(saved);
    ASSERT_NE(read, nullptr);
    for (const std::string& id : {v->get_id(), cabinet->get_id(), box->get_id(), chest->get_id()}) {
        EXPECT_NE(read->find_object(id), nullptr) << id;
    }
    auto* rv = dynamic_cast<Vintravar_interior*>(read->find_object(v->get_id()));
    ASSERT_NE(rv, nullptr);
    // Besides the objects themselves, the interior's link to its module and its drawers must
    // survive the round trip.
    EXPECT_EQ(rv->get_module_id(), m->get_id());
    EXPECT_EQ(live<vintra_var_drawer>(rv).size(), live<vintra_var_drawer>(v).size());
}

} // namespace vintra_var_line_test
