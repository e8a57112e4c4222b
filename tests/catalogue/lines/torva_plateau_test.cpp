// The Torva plateaus: the plateau's feet, board, width limits, origin snap,
// binding of its ends to a run's side profiles (also across 0 degrees), its
// room test, its keys and the run keeping it between the profiles; the
// corner plateau's height, size, rotation, legs and text in a corner.
#include "torva_test_support.h"

#include "../stored_designs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/menus/delete_commands.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::torva_corner_module;
using zel::torva_interior;
using zel::torva_corner_plateau;
using zel::torva_plateau;

class TorvaPlateau : public torva_test_support::torva_test
{
public:
    torva_plateau* plateau_at(const vector3<int>& at, int width = 10000)
    {
        auto* p = add(new torva_plateau(nullptr));
        p->set_position(at);
        p->set_width(width);
        return p;
    }

    // A width dragged in the second placing step.
    static int dragged(torva_plateau& p, int width, bool* fits = nullptr)
    {
        p.set_placement_step(1);
        vector3<int> size(width, 580, 5600);
        const bool answer = p.adapt_plateau_size(&p, size);
        if (fits) {
            *fits = answer;
        }
        return size.x;
    }

    static bool is_profile_grey(const graphics::brush& b)
    {
        return b.get_color() == graphics::color(192, 192, 192);
    }
};

// Two columns up to 12000 wide, three up to 24000, four above; a user's
// number counts from 2 on; the feet group has that many legs in each row.
TEST_F(TorvaPlateau, ItsFootColumnsFollowTheWidthUnlessTheUserChoseMore)
{
    const struct
    {
        int width, custom, columns;
    } cases[] = {{12000, -1, 2}, {12001, -1, 3}, {24000, -1, 3}, {24001, -1, 4},
                 {10000, 1, 2},  {10000, 3, 3},  {4000, 4, 4}};
    for (const auto& c : cases) {
        torva_plateau p(nullptr);
        p.set_width(c.width);
        p.set_custom_leg_columns(c.custom);
        EXPECT_EQ(p.get_leg_columns(), c.columns) << c.width << " wide, " << c.custom << " chosen";
        EXPECT_EQ(p.get_feet().get_legs_per_row(), c.columns) << c.width << " wide, " << c.custom << " chosen";
    }
}

// A plateau 420 high: a board of 220 on 200 of feet over the whole
// footprint; the board takes the colour, the feet stay the profile grey.
TEST_F(TorvaPlateau, TheBoardStandsOnTwoHundredOfGreyFeet)
{
    torva_plateau p(nullptr);
    p.set_size({9000, 420, 5600});
    EXPECT_EQ(p.get_board().get_size(), vector3<double>(9000, 220, 5600));
    EXPECT_EQ(p.get_board().get_position(), vector3<double>(0, 200, 0));
    EXPECT_EQ(p.get_feet().get_size(), vector3<double>(9000, 200, 5600));
    test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
    ASSERT_TRUE(p.set_color(oak));
    const graphics::color want = oak->get_draw_color();
    const graphics::color got = p.get_board().get_brush().get_color();
    EXPECT_EQ(got.get_red_component(), want.get_red_component());
    EXPECT_EQ(got.get_blue_component(), want.get_blue_component());
    EXPECT_FALSE(is_profile_grey(p.get_board().get_brush()));
    primitives::undercarriage_standing feet = p.get_feet();
    ASSERT_FALSE(feet.get_primitives().empty());
    for (primitives::basic_object* foot : feet.get_primitives()) {
        EXPECT_TRUE(is_profile_grey(foot->get_brush()));
    }
    EXPECT_EQ(p.get_qtx_article_code(), "I025");
    EXPECT_TRUE(p.is_toplevel_objecttype());
}

// Dragged without a run nearby: 2000 gives 4000 to either side, 30000 the
// largest 27800; a plateau whose far end leaves the room does not fit.
TEST_F(TorvaPlateau, ItsWidthIsKeptBetweenFourThousandAndTheLargest)
{
    torva_plateau* p = plateau_at({10000, 0, 10000});
    bool fits = false;
    EXPECT_EQ(dragged(*p, 2000, &fits), 4000);
    EXPECT_TRUE(fits);
    EXPECT_EQ(dragged(*p, -2000), -4000);
    EXPECT_EQ(dragged(*p, 30000), 27800);
    EXPECT_EQ(dragged(*p, 30000 + 90), 27800);
    EXPECT_EQ(dragged(*p, -12000, &fits), -12000);
    EXPECT_FALSE(fits) << "from x 10000, 12000 to the left reach past the wall";
    EXPECT_EQ(p->get_height(), 220 + 200) << "the line's board on its feet";
}

// The origin proposed inside a run's module snaps to that module's left
// edge, at the modules' z, and names the module's left side profile; the
// plateau takes the run's rotation. Dragged to 30000 from that origin the
// plateau starts at the profile's far face and is 27770 wide (30 less for
// the bound end), its far end not bound.
TEST_F(TorvaPlateau, AnOriginInAModuleSnapsToItsLeftProfileAndTheWidthLeavesRoomForIt)
{
    torva_interior* run = placed_run(21120, 1000);
    ASSERT_GE(run->get_modules().size(), 2u);
    auto* second = dynamic_cast<zel::walled_module*>(run->get_modules()[1]);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->get_left_side(), nullptr);
    const int mx = second->get_position().x;
    torva_plateau* p = plateau_at({0, 0, 0});
    p->set_rotation(30.0);
    const vector3<int> at = p->snap_position({1000 + mx + 1500, 0, 2000}, p);
    EXPECT_EQ(at, vector3<int>(1000 + mx, 0, second->get_position().z));
    EXPECT_EQ(p->get_snapped_prof_id(), second->get_left_side()->get_id());
    EXPECT_EQ(p->get_rotation(), 0.0);
    p->set_position(at);
    EXPECT_EQ(dragged(*p, 30000), 27770);
    const zel::module_side* profile = second->get_left_side();
    EXPECT_EQ(p->get_position().x, 1000 + profile->get_position().x + profile->get_width())
        << "moved to the profile's far face";
    EXPECT_EQ(p->get_left_bound_prof_id(), profile->get_id());
    EXPECT_EQ(p->get_right_bound_prof_id(), "");
}

// Placed in front of a run, the plateau binds each end to the side profile
// it lies on, up to 10 beyond the profile; a plateau turned 0.2 degree
// against the run binds nothing, one turned 0.1 or 359.95 does.
TEST_F(TorvaPlateau, PlacedItBindsItsEndsToTheProfilesItMeets)
{
    torva_interior* run = placed_run(21120, 1000);
    const std::vector<zel::module_side*>& sides = run->get_sides();
    ASSERT_GE(sides.size(), 3u);
    const zel::module_side* a = sides[0];
    const zel::module_side* b = sides[2];
    const int right_end = 1000 + b->get_position().x;
    const struct
    {
        int beyond;
        double rotation;
        bool bound;
    } cases[] = {{10, 0.0, true}, {11, 0.0, false}, {0, 0.1, true}, {0, 0.2, false}, {0, 359.95, true}};
    for (const auto& c : cases) {
        torva_plateau* p = plateau_at({0, 0, 0});
        p->set_rotation(c.rotation);
        const vector3<int> origin(1000 + a->get_position().x + a->get_width() + c.beyond, 0, 1000);
        p->place(origin, {right_end - origin.x, 420, 5600});
        EXPECT_EQ(p->get_left_bound_prof_id(), c.bound ? a->get_id() : "") << c.beyond << " at " << c.rotation;
        if (c.beyond == 0) {
            EXPECT_EQ(p->get_right_bound_prof_id(), c.bound ? b->get_id() : "") << c.rotation;
        }
    }
}

// The run keeps a plateau bound to two of its profiles between them: from
// the left profile's far face to the right profile's origin, however it
// stood before.
TEST_F(TorvaPlateau, TheRunKeepsABoundPlateauBetweenItsProfiles)
{
    torva_interior* run = placed_run(21120, 1000);
    const std::vector<zel::module_side*>& sides = run->get_sides();
    ASSERT_GE(sides.size(), 3u);
    torva_plateau* p = plateau_at({5000, 0, 1000}, 6000);
    p->set_left_bound_prof_id(sides[0]->get_id());
    p->set_right_bound_prof_id(sides[2]->get_id());
    run->calc_env_dependencies();
    const int start = 1000 + sides[0]->get_position().x + sides[0]->get_width();
    const int end = 1000 + sides[2]->get_position().x;
    EXPECT_EQ(p->get_position().x, start);
    EXPECT_EQ(p->get_width(), end - start);
    EXPECT_EQ(p->get_error_state(), 0);
}

// Outside the room the plateau shows "ERR_NOT_IN_ROOM" (state 1); back
// inside it is clear again.
TEST_F(TorvaPlateau, OutsideTheRoomItShowsItsErrorAndBackInsideNot)
{
    torva_plateau* p = plateau_at({-3000, 0, 1000});
    p->calc_env_dependencies();
    EXPECT_EQ(p->get_error_state(), 1);
    EXPECT_EQ(p->get_error_msg_id(), "ERR_NOT_IN_ROOM");
    p->set_position({3000, 0, 1000});
    p->calc_env_dependencies();
    EXPECT_EQ(p->get_error_state(), 0);
}

// ---- The corner plateau ----

// In a Torva corner module whose left neighbour is a Torva module: at
// y 200 - 100, not turned, 30 wider and deeper than the corner shelf's rule
// gives; with a corner module as left neighbour only deeper; anywhere else
// at y 200.
TEST_F(TorvaPlateau, ACornerPlateauStandsOnTheCornersFloorAndReachesItsProfiles)
{
    auto* corner = add(new torva_corner_module(nullptr));
    corner->set_size({12390, 24000, 12390});
    auto* neighbour = add(new zel::torva_module(nullptr));
    corner->set_left_module(neighbour);
    torva_corner_plateau cp(nullptr);
    cp.set_rotation(90.0);
    vector3<int> at(0, 0, 0);
    zel::corner_shelf_continous plain(nullptr);
    vector3<int> plain_at(0, 0, 0);
    plain.adapt_placing_position(&plain, plain_at, corner);
    cp.adapt_placing_position(&cp, at, corner);
    EXPECT_EQ(at.y, 100);
    EXPECT_EQ(at.x, plain_at.x);
    EXPECT_EQ(cp.get_rotation(), 0.0);
    vector3<int> plain_size(5000, 220, 5000);
    vector3<int> size = plain_size;
    plain.adapt_placing_size(&plain, plain_size, corner);
    cp.adapt_placing_size(&cp, size, corner);
    EXPECT_EQ(size.x, plain_size.x + 30);
    EXPECT_EQ(size.z, plain_size.z + 30);
    auto* other_corner = add(new torva_corner_module(nullptr));
    corner->set_left_module(other_corner);
    size = {5000, 220, 5000};
    cp.adapt_placing_size(&cp, size, corner);
    EXPECT_EQ(size.x, plain_size.x) << "a corner on the left: the width stays";
    EXPECT_EQ(size.z, plain_size.z + 30);
    auto* shelf = add(new zel::torva_shelf(nullptr));
    at = {0, 0, 0};
    cp.adapt_placing_position(&cp, at, shelf);
    EXPECT_EQ(at.y, 200);
}

// The two leg groups under the legs of the L, grey whatever the board's
// colour; the text names the depth as the left and the width as the right leg.
TEST_F(TorvaPlateau, ACornerPlateauStandsOnTwoLegGroupsAndNamesBothLegs)
{
    torva_corner_plateau cp(nullptr);
    cp.set_size({9000, 220, 5000});
    cp.set_left_depth(2400);
    cp.set_right_depth(2600);
    cp.recalc_primitives();
    EXPECT_EQ(cp.get_left_legs().get_size(), vector3<double>(2400, 200, 5000));
    EXPECT_EQ(cp.get_right_legs().get_size(), vector3<double>(9000, 200, 2600));
    EXPECT_EQ(cp.get_left_legs().get_offset(), vector3<double>(0, 200, 0));
    primitives::undercarriage_standing left_legs = cp.get_left_legs();
    primitives::undercarriage_standing right_legs = cp.get_right_legs();
    std::vector<primitives::basic_object*> legs = left_legs.get_primitives();
    const std::vector<primitives::basic_object*> right = right_legs.get_primitives();
    legs.insert(legs.end(), right.begin(), right.end());
    ASSERT_FALSE(legs.empty());
    for (primitives::basic_object* leg : legs) {
        EXPECT_TRUE(is_profile_grey(leg->get_brush()));
    }
    EXPECT_EQ(cp.get_display_name(), "ODN_CORNER_PLATEAU (GT_LEFT_ABBR: 500mm, GT_RIGHT_ABBR: 900mm)");
    EXPECT_EQ(cp.get_qtx_group_code(), "I025");
}

// ---- Deleted ----

// Deleted through the menu's delete path, a plateau takes along only the
// commodes that name it as their plateau: not those under another plateau,
// nor those under none.
TEST_F(TorvaPlateau, ADeletedPlateauTakesOnlyTheCommodesThatNameIt)
{
    torva_plateau* deleted = plateau_at({6000, 0, 1000}, 14000);
    torva_plateau* kept = plateau_at({22000, 0, 1000}, 10000);
    const std::string deleted_id = deleted->get_id();
    const std::string kept_id = kept->get_id();
    ASSERT_FALSE(deleted_id.empty());
    const auto commode = [this](const std::string& plateau) {
        auto* c = add(new zel::pellam_commode_interior(nullptr));
        c->set_plateau_id(plateau);
        return c->get_id();
    };
    const std::string under_deleted[] = {commode(deleted_id), commode(deleted_id)};
    const std::string under_kept = commode(kept_id);
    const std::string under_none = commode("");
    zel::menus::delete_menu_object(deleted);
    EXPECT_EQ(space->find_object(deleted_id), nullptr);
    for (const std::string& id : under_deleted) {
        EXPECT_EQ(space->find_object(id), nullptr) << "under the deleted plateau: " << id;
    }
    EXPECT_NE(space->find_object(kept_id), nullptr);
    EXPECT_NE(space->find_object(under_kept), nullptr) << "under the other plateau";
    EXPECT_NE(space->find_object(under_none), nullptr) << "under no plateau";
    for (const std::string& id : {under_kept, under_none}) {
        EXPECT_FALSE(space->find_object(id)->is_marked_for_delete()) << id;
    }
}

// ---- Saved and read ----

class TorvaPlateauDesign : public TorvaPlateau
{
public:
    void SetUp() override
    {
        TorvaPlateau::SetUp();
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        unregister_all_classes();
        TorvaPlateau::TearDown();
    }
};

// Saved and read, the plateau keeps its bound ids, its chosen columns and
// its place, and is placed precisely from then on: resized it keeps its
// position and its ids while its width stays within the limits.
TEST_F(TorvaPlateauDesign, AReadPlateauKeepsItsKeysAndItsPlace)
{
    torva_plateau* p = plateau_at({6000, 0, 1000}, 14000);
    p->set_left_bound_prof_id("left_profile");
    p->set_right_bound_prof_id("right_profile");
    p->set_custom_leg_columns(4);
    const std::string id = p->get_id();
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<torva_plateau*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_left_bound_prof_id(), "left_profile");
    EXPECT_EQ(copy->get_right_bound_prof_id(), "right_profile");
    EXPECT_EQ(copy->get_custom_leg_columns(), 4);
    EXPECT_EQ(copy->get_feet().get_legs_per_row(), 4);
    EXPECT_TRUE(copy->precise_placing());
    vector3<int> size(16000, 420, 5600);
    EXPECT_TRUE(copy->adapt_size(size));
    EXPECT_EQ(size.x, 16000);
    EXPECT_EQ(copy->get_position(), vector3<int>(6000, 0, 1000));
    EXPECT_EQ(copy->get_left_bound_prof_id(), "left_profile");
    EXPECT_EQ(copy->get_right_bound_prof_id(), "right_profile");
    const std::string saved = text_of(*loaded);
    EXPECT_EQ(text_of(*read_text(saved)), saved);
}

// A design of plateaus, a corner plateau in its corner and commodes under a
// plateau, read back and closed: everything is read, and closing it (the
// design cleared, then freed) logs nothing and takes nothing out of turn.
TEST_F(TorvaPlateauDesign, ADesignWithPlateausAndACornerPlateauReadsAndClosesCleanly)
{
    torva_plateau* p = plateau_at({6000, 0, 1000}, 14000);
    plateau_at({22000, 0, 1000}, 10000);
    auto* corner = add(new torva_corner_module(nullptr));
    corner->set_size({12390, 24000, 12390});
    auto* cp = new torva_corner_plateau(nullptr);
    corner->add_object(cp);
    for (int i = 0; i < 2; ++i) {
        add(new zel::pellam_commode_interior(nullptr))->set_plateau_id(p->get_id());
    }
    const std::string text = text_of(*space);
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    std::map<std::string, int> counts;
    for (const auto& [id, o] : loaded->get_objects()) {
        ++counts[o->class_id()];
    }
    EXPECT_EQ(counts[zel::qrv_torva_plateau], 2);
    EXPECT_EQ(counts[zel::qrv_torva_corner_plateau], 1);
    EXPECT_EQ(counts[zel::qrv_pellam_commode_interior], 2);
    for (const auto& [id, o] : loaded->get_objects()) {
        EXPECT_FALSE(o->is_marked_for_delete()) << id;
    }
    loaded->clear();
    EXPECT_TRUE(loaded->get_objects().empty());
    loaded.reset();
    space->clear();
    EXPECT_EQ(log.text(), "");
}

// A stored column count the feet have no room for is reported with its key
// and read as none chosen.
TEST_F(TorvaPlateauDesign, AStoredColumnCountOutOfRangeIsReportedAndIgnored)
{
    torva_plateau* p = plateau_at({6000, 0, 1000}, 14000);
    p->set_custom_leg_columns(3);
    const std::string id = p->get_id();
    std::string text = text_of(*space);
    const std::string stored = "<custom_leg_columns>3</custom_leg_columns>";
    const std::size_t at = text.find(stored);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, stored.size(), "<custom_leg_columns>9</custom_leg_columns>");
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<torva_plateau*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.contains("custom_leg_columns")) << log.text();
    EXPECT_EQ(copy->get_custom_leg_columns(), -1);
    EXPECT_EQ(copy->get_leg_columns(), 3) << "the default of 14000";
}

// The stored design of two Torva runs joined by a corner module
// (tests/fixtures/designs/torva_corner_room.xml) with a corner plateau
// placed in its corner module as the placing tool places one (its position
// step, its size step against the module, then place): it stands on the
// corner's floor, 10 mm up, and reaches the corner's profiles; read back,
// the design writes the same text. Kept for the program's design fixture
// (tests/fixtures/designs/torva_corner_plateau_room.xml).
TEST_F(TorvaPlateauDesign, ACornerPlateauPlacedInTheStoredCornerReadsBackAsSaved)
{
    // The seed's colours of the design, and its rods' default.
    const refcount_ptr<zel::object_color> seed_white = interior_test_support::make_color("COL_A003_WIT");
    const refcount_ptr<zel::object_color> seed_alu = interior_test_support::make_color("COL_Z003_ALUMINIUM_NATUREL");
    for (const refcount_ptr<zel::object_color>& c : {seed_white, seed_alu}) {
        zel::get_color_repos().insert(c);
    }
    zel::remove_default_color("DEFAULT_RUNDVIK_INTERIOR");
    zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", seed_white);
    zel::add_default_color("qrv_rod", seed_alu);
    const std::string stored = stored_designs::object_space_text("torva_corner_room.xml");
    ASSERT_FALSE(stored.empty()) << "the fixture";
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> design = read_text(stored);
    ASSERT_NE(design, nullptr);
    design->calc_env_dependencies();
    torva_corner_module* corner = nullptr;
    for (const auto& [id, o] : design->get_objects()) {
        corner = corner ? corner : dynamic_cast<torva_corner_module*>(o);
    }
    ASSERT_NE(corner, nullptr);
    auto* cp = new torva_corner_plateau(nullptr);
    vector3<int> at(0, 0, 0);
    vector3<int> size(5000, 220, 5000);
    cp->adapt_placing_position(cp, at, corner);
    cp->adapt_placing_size(cp, size, corner);
    EXPECT_EQ(at.y, 100) << "on the corner's floor";
    ASSERT_TRUE(corner->add_object(cp));
    cp->place(at, size);
    design->calc_env_dependencies();
    EXPECT_EQ(cp->get_error_state(), 0);
    EXPECT_FALSE(cp->is_marked_for_delete());
    EXPECT_EQ(log.text(), "");
    const std::string saved = text_of(*design);
    std::ofstream(std::string(ZEL_BINARY_DIR) + "/torva_corner_plateau_room_space.xml") << saved;
    std::unique_ptr<zel::object_space> read = read_text(saved);
    read->calc_env_dependencies();
    EXPECT_EQ(text_of(*read), saved);
}

} // namespace
