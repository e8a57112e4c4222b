// The Torva corner: the corner module's filling and panels, its messages to
// the side profiles, its room test, the pairing of two runs at a right angle
// and their join in the room; the Torva rod under a corner shelf becoming a
// corner rod, the corner rod's geometry, text and legs.
#include "torva_test_support.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zel::torva_corner_module;
using zel::torva_interior;
using zel::torva_corner_rod;
using zel::torva_corner_shelf;

class TorvaCorner : public torva_test_support::torva_test
{
public:
    // A corner module of W x H x D outside any room, its filling built.
    torva_corner_module* filled_corner(int width, int height, int depth)
    {
        loose.push_back(std::make_unique<torva_corner_module>(nullptr));
        torva_corner_module* corner = loose.back().get();
        corner->set_size({width, height, depth});
        corner->build_corner_filling(30000);
        return corner;
    }

    static std::vector<int> corner_levels(const zel::object* corner)
    {
        std::vector<int> levels;
        for (const auto* s : zel::find_descendants_const<torva_corner_shelf>(corner)) {
            levels.push_back(s->get_position().y);
        }
        return levels;
    }

    static std::vector<zel::torva_panel*> panels_of(zel::object* corner)
    {
        return zel::find_descendants<zel::torva_panel>(corner);
    }

    std::vector<std::unique_ptr<torva_corner_module>> loose;
};

// Corner shelves stand every 3840 from 4770 while more than 1920 stay free
// above, each lowered by the line's front setback of 110 as the run's
// shelves are, so that both rest on the same brackets.
TEST_F(TorvaCorner, TheFillingHasCornerShelvesOnTheRasterUnderTheTop)
{
    const struct
    {
        int height;
        std::vector<int> levels;
    } cases[] = {{27800, {4660, 8500, 12340, 16180, 20020, 23860}},
                 {25890, {4660, 8500, 12340, 16180, 20020}},
                 {6690, {}},
                 {6691, {4660}}};
    for (const auto& c : cases) {
        torva_corner_module* corner = filled_corner(12390, c.height, 12390);
        EXPECT_EQ(corner_levels(corner), c.levels) << "height " << c.height;
        ASSERT_NE(corner->get_color(), nullptr);
        for (const auto* s : zel::find_descendants_const<torva_corner_shelf>(corner)) {
            EXPECT_EQ(s->get_color(), corner->get_color()) << "a corner shelf in the corner's colour";
        }
        for (zel::torva_panel* p : panels_of(corner)) {
            EXPECT_EQ(p->get_color(), corner->get_color()) << "a panel in the corner's colour";
        }
    }
}

// The back panel along the back wall and the side panel along the left
// wall, with the line's back-panel space 490 and thickness 120; laid out
// again they stay the same two, and a resize lays them out the same way.
TEST_F(TorvaCorner, ACornerHasOneBackAndOneSidePanelInOneLayout)
{
    torva_corner_module* corner = filled_corner(12390, 24000, 12390);
    std::vector<zel::torva_panel*> panels = panels_of(corner);
    ASSERT_EQ(panels.size(), 2u);
    const auto check = [&](const std::string& when) {
        int backs = 0;
        int sides = 0;
        for (zel::torva_panel* p : panels_of(corner)) {
            if (p->get_rotation() == 0.0) {
                ++backs;
                EXPECT_EQ(p->get_position(), vector3<int>(390, 0, 370)) << when;
                EXPECT_EQ(p->get_size(), vector3<int>(12390 - 5 - 390, 24000, 120)) << when;
            } else {
                ++sides;
                EXPECT_EQ(p->get_rotation(), 90.0) << when;
                EXPECT_EQ(p->get_position(), vector3<int>(370, 0, 12390 - 5)) << when;
                EXPECT_EQ(p->get_size(), vector3<int>(12390 - 5 - 530, 24000, 120)) << when;
            }
        }
        EXPECT_EQ(backs, 1) << when;
        EXPECT_EQ(sides, 1) << when;
    };
    check("joined");
    corner->set_extended_corner_side(true, true);
    EXPECT_EQ(panels_of(corner).size(), 2u);
    check("laid out again");
    zel::module_resize_visitor* v = corner->get_resize_visitor();
    ASSERT_NE(v, nullptr);
    corner->prepare_resize_visitor(corner->get_left_depth(), corner->get_right_depth(), corner->get_left_depth(),
                                   corner->get_right_depth());
    check("refitted at the same size");
}

// Corner shelves that come and go tell both side profiles to lay their
// brackets again; a panel tells them nothing.
// Onlaying drawers taken off the corner: every drawer box below it goes,
// one held by another (a damaged design) once with it (a sanitizer build
// reports a second look at a freed box).
TEST_F(TorvaCorner, TakingTheOnlayingDrawersOffDeletesEveryDrawerBoxOnceThoughOneHoldsAnother)
{
    torva_corner_module* corner = filled_corner(12390, 24000, 12390);
    corner->set_flag(zel::FLAG_ONLAYING_DRAWERS);
    auto* outer = new zel::drawer_box(nullptr);
    ASSERT_TRUE(corner->add_child_object(outer));
    ASSERT_TRUE(outer->add_child_object(new zel::drawer_box(nullptr)));
    ASSERT_TRUE(corner->add_child_object(new zel::drawer_box(nullptr)));
    ASSERT_EQ(zel::find_descendants<zel::drawer_box>(corner).size(), 3u);
    const std::size_t shelves = zel::find_descendants<torva_corner_shelf>(corner).size();
    corner->remove_flag(zel::FLAG_ONLAYING_DRAWERS);
    EXPECT_TRUE(zel::find_descendants<zel::drawer_box>(corner).empty());
    EXPECT_EQ(zel::find_descendants<torva_corner_shelf>(corner).size(), shelves) << "the shelves stay";
}

TEST_F(TorvaCorner, CornerShelvesTellTheSideProfiles)
{
    auto* corner = add(new torva_corner_module(nullptr));
    corner->set_size({12390, 24000, 12390});
    auto* left = add(new zel::torva_side_profile(nullptr));
    auto* right = add(new zel::torva_side_profile(nullptr));
    corner->set_left_side(left);
    corner->set_right_side(right);
    for (auto* p : {left, right}) {
        p->remove_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS);
    }
    ASSERT_TRUE(corner->add_object(new zel::torva_panel(nullptr)));
    EXPECT_FALSE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    EXPECT_FALSE(right->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    auto* shelf = new torva_corner_shelf(nullptr);
    ASSERT_TRUE(corner->add_object(shelf));
    EXPECT_TRUE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    EXPECT_TRUE(right->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    for (auto* p : {left, right}) {
        p->remove_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS);
    }
    corner->delete_child(shelf);
    EXPECT_TRUE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    EXPECT_TRUE(right->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
}

// A corner with a floor corner outside the room shows "ERR_NOT_IN_ROOM" in
// state 2; moved back into the room it is clear again.
TEST_F(TorvaCorner, OutsideTheRoomTheCornerShowsItsErrorAndBackInsideNot)
{
    auto* corner = add(new torva_corner_module(nullptr));
    corner->set_size({12390, 24000, 12390});
    corner->set_position({-2000, 0, 0});
    corner->calc_env_dependencies();
    EXPECT_EQ(corner->get_error_state(), 2);
    EXPECT_EQ(corner->get_error_msg_id(), "ERR_NOT_IN_ROOM");
    corner->set_position({0, 0, 0});
    corner->calc_env_dependencies();
    EXPECT_EQ(corner->get_error_state(), 0);
}

// The pairing of two runs: 90 degrees with the origin on the other's start,
// 270 degrees with the origin on its end or up to 5 beyond it.
TEST_F(TorvaCorner, TwoRunsPairAtARightAngleWithFiveOfPlayAtTheFarEnd)
{
    auto* b = add(new torva_interior(nullptr));
    b->set_size({21120, 24000, 5600});
    b->set_position({0, 0, 0});
    auto* a = add(new torva_interior(nullptr));
    a->set_size({14000, 24000, 5600});
    const struct
    {
        double rotation;
        vector3<int> origin;
        bool paired;
        bool a_first;
    } cases[] = {
        {90.0, {0, 0, 14000}, true, true},
        {90.0, {1, 0, 14000}, false, false},
        {270.0, {21120, 0, 0}, true, false},
        {270.0, {21125, 0, 0}, true, false},
        {270.0, {21126, 0, 0}, false, false},
        {90.0, {0, 0, -10}, false, false},
        {180.0, {0, 0, 14000}, false, false},
    };
    for (const auto& c : cases) {
        a->set_rotation(c.rotation);
        a->set_position(c.origin);
        zel::walled_interior* first = nullptr;
        zel::walled_interior* second = nullptr;
        EXPECT_EQ(zel::find_torva_corner_pair(a, b, first, second), c.paired)
            << c.rotation << " at " << c.origin.x << "," << c.origin.z;
        if (c.paired) {
            EXPECT_EQ(first, c.a_first ? a : b);
            EXPECT_EQ(second, c.a_first ? b : a);
        }
    }
}

// A run on the left wall whose end meets the back wall's run at the corner:
// the two are joined by one Torva corner module with its panels and corner
// shelves; the corner is saved and read back as the same class.
TEST_F(TorvaCorner, TwoRunsInTheRoomCornerAreJoinedByATorvaCornerModule)
{
    torva_interior* back = placed_run(21120, 0);
    auto* left = add(new torva_interior(nullptr));
    zel::module_info info = left->get_module_info();
    info.set_width(7000);
    left->set_module_info(info);
    left->set_rotation(90.0);
    const vector3<int> at(0, 0, 21120);
    left->set_position(at);
    ASSERT_EQ(left->place(at, {21120, 24000, 5600}), left);
    left->on_modules_changed();
    std::vector<torva_corner_module*> corners;
    for (const auto& [id, o] : space->get_objects()) {
        if (auto* c = dynamic_cast<torva_corner_module*>(o); c && !c->is_marked_for_delete()) {
            corners.push_back(c);
        }
    }
    ASSERT_EQ(corners.size(), 1u);
    torva_corner_module* corner = corners.front();
    EXPECT_EQ(panels_of(corner).size(), 2u);
    EXPECT_EQ(corner_levels(corner), levels_of(back->get_modules().front()))
        << "the corner's shelves stand at the levels of the run's shelves";
    EXPECT_EQ(corner_levels(corner).size(), 5u) << "a corner 24000 high holds five";
    EXPECT_TRUE(corner->get_left_module() || corner->get_right_module()) << "linked to the runs";
    EXPECT_EQ(corner->get_object_space(), space.get());
}

// A Torva rod offered to a Torva corner shelf of 9000 x 5000 (rod depth
// 2450): at (2450, 0, 2450), the legs less the rod depth; a shelf 3299 deep
// takes none. Placed, it becomes a corner rod with one clothes hanger.
TEST_F(TorvaCorner, ARodUnderACornerShelfBecomesACornerRodWithOneHanger)
{
    auto* cs = add(new torva_corner_shelf(nullptr));
    cs->set_interior_info(torva22);
    cs->set_size({9000, 220, 5000});
    auto* rod = new zel::torva_rod(nullptr);
    vector3<int> p(0, 0, 0);
    EXPECT_TRUE(rod->adapt_placing_position(rod, p, cs));
    EXPECT_EQ(p, vector3<int>(torva22->get_rod_depth(), 0, torva22->get_rod_depth()));
    vector3<int> s(0, 0, 0);
    EXPECT_TRUE(rod->adapt_placing_size(rod, s, cs));
    EXPECT_EQ(s.x, 9000 - torva22->get_rod_depth());
    EXPECT_LE(s.y, -800);
    EXPECT_EQ(s.z, 5000 - torva22->get_rod_depth());
    ASSERT_TRUE(cs->add_child_object(rod));
    rod->set_position(p);
    zel::object* placed = rod->place(p, s);
    auto* corner_rod = dynamic_cast<torva_corner_rod*>(placed);
    ASSERT_NE(corner_rod, nullptr);
    EXPECT_TRUE(rod->is_marked_for_delete());
    EXPECT_EQ(corner_rod->get_parent(), cs);
    EXPECT_EQ(zel::find_descendants<zel::clothes_hanger>(corner_rod).size(), 1u);
    EXPECT_EQ(corner_rod->get_width(), 9000 - torva22->get_rod_depth());
    EXPECT_EQ(corner_rod->get_depth(), 5000 - torva22->get_rod_depth());
    EXPECT_EQ(corner_rod->get_height(), 800);

    auto* shallow = add(new torva_corner_shelf(nullptr));
    shallow->set_interior_info(torva22);
    shallow->set_size({9000, 220, 3299});
    zel::torva_rod other(nullptr);
    vector3<int> s2(0, 0, 0);
    EXPECT_FALSE(other.adapt_placing_size(&other, s2, shallow));
    shallow->set_size({9000, 220, 3300});
    EXPECT_TRUE(other.adapt_placing_size(&other, s2, shallow));
}

// 5000 x 4000: rods of 4475 and 3475 between the block and the plates at
// x 4975 and z 3975; 800 high whatever is asked; the legs the article rules
// see and the text with both legs of the corner shelf.
TEST_F(TorvaCorner, TheCornerRodsGeometryHeightLegsAndText)
{
    auto* rod = add(new torva_corner_rod(nullptr));
    rod->set_size({5000, 1200, 4000});
    EXPECT_EQ(rod->get_height(), 800);
    rod->recalc_primitives();
    EXPECT_EQ(rod->get_width_rod().get_height(), 4475);
    EXPECT_EQ(rod->get_depth_rod().get_height(), 3475);
    EXPECT_EQ(rod->get_width_end().get_position().x, 4975);
    EXPECT_EQ(rod->get_depth_end().get_position().z, 3975);
    EXPECT_EQ(rod->get_width_type(), 5000);
    rod->set_width_leg(0);
    EXPECT_EQ(rod->get_width_type(), 4000) << "without a corner shelf its own depth";

    auto* cs = add(new torva_corner_shelf(nullptr));
    cs->set_interior_info(torva22);
    cs->set_size({9000, 220, 5000});
    auto* hung = new torva_corner_rod(nullptr);
    ASSERT_TRUE(cs->add_child_object(hung));
    EXPECT_EQ(hung->get_width_type(), 9000);
    hung->set_width_leg(0);
    EXPECT_EQ(hung->get_width_type(), 5000);
    const std::string text = hung->get_display_name();
    EXPECT_NE(text.find("ODN_CORNER_ROD_LACQUERED (GT_LEFT_ABBR: 500mm, GT_RIGHT_ABBR: 900mm)"), std::string::npos)
        << text;
}

} // namespace

namespace {

class TorvaCornerDesign : public TorvaCorner
{
public:
    void SetUp() override
    {
        TorvaCorner::SetUp();
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        unregister_all_classes();
        TorvaCorner::TearDown();
    }

    // The back wall's run from the left wall, the left wall's run ending at
    // the back wall; the overlap pass joins them.
    torva_corner_module* joined_corner()
    {
        placed_run(21120, 0);
        auto* left = add(new torva_interior(nullptr));
        zel::module_info info = left->get_module_info();
        info.set_width(7000);
        left->set_module_info(info);
        left->set_rotation(90.0);
        const vector3<int> at(0, 0, 21120);
        left->set_position(at);
        EXPECT_EQ(left->place(at, {21120, 24000, 5600}), left);
        left->on_modules_changed();
        for (const auto& [id, o] : space->get_objects()) {
            if (auto* c = dynamic_cast<torva_corner_module*>(o); c && !c->is_marked_for_delete()) {
                return c;
            }
        }
        return nullptr;
    }
};

// Two runs joined at the corner, a corner rod under the corner's lowest
// corner shelf: saved and read back, the corner is a Torva corner module
// with its panels, corner shelves and the rod with its hanger; read, saved,
// read and saved again the design is the same.
// The joined corner names the panel that a read of it names (its first
// one, turned against the other): saved and read, the corner is the same.
TEST_F(TorvaCornerDesign, AJoinedCornerNamesThePanelItsReadCopyNames)
{
    torva_corner_module* corner = joined_corner();
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(corner->get_back_panel(), nullptr) << "the joined corner names one of its panels";
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<torva_corner_module*>(loaded->find_object(corner->get_id()));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->get_back_panel(), nullptr);
    EXPECT_EQ(copy->get_back_panel()->get_id(), corner->get_back_panel()->get_id());
    EXPECT_EQ(panels_of(copy).size(), 2u);
}

TEST_F(TorvaCornerDesign, AJoinedCornerWithACornerRodIsReadBackTheSame)
{
    torva_corner_module* corner = joined_corner();
    ASSERT_NE(corner, nullptr);
    std::vector<torva_corner_shelf*> shelves = zel::find_descendants<torva_corner_shelf>(corner);
    ASSERT_FALSE(shelves.empty());
    torva_corner_shelf* lowest = shelves.front();
    auto* rod = new zel::torva_rod(nullptr);
    ASSERT_TRUE(lowest->add_object(rod));
    vector3<int> p(0, 0, 0);
    vector3<int> s(0, 0, 0);
    ASSERT_TRUE(rod->adapt_placing_position(rod, p, lowest));
    ASSERT_TRUE(rod->adapt_placing_size(rod, s, lowest));
    rod->set_position(p);
    ASSERT_NE(dynamic_cast<torva_corner_rod*>(rod->place(p, s)), nullptr);
    // In the back run's wider module: a section box on its second shelf, and
    // a pants drawer rack under that shelf where its lowest shelf was taken out.
    torva_interior* back = nullptr;
    for (const auto& [id, o] : space->get_objects()) {
        if (auto* run = dynamic_cast<torva_interior*>(o); run && run->get_rotation() == 0.0) {
            back = run;
        }
    }
    ASSERT_NE(back, nullptr);
    auto* wide = dynamic_cast<zel::torva_module*>(back->get_modules().back());
    ASSERT_NE(wide, nullptr);
    std::vector<zel::torva_shelf*> run_shelves = zel::find_descendants<zel::torva_shelf>(wide);
    ASSERT_GE(run_shelves.size(), 3u);
    wide->delete_child(run_shelves[0]);
    zel::torva_shelf* second = run_shelves[1];
    auto* box = new zel::torva_section_box(nullptr);
    vector3<int> bp(1000, second->get_position().y + second->get_height(), 0);
    box->adapt_placing_position(box, bp, wide);
    vector3<int> bs(3000, 3000, 3000);
    box->adapt_placing_size(box, bs, wide);
    ASSERT_TRUE(wide->add_object(box));
    box->set_position(bp);
    box->set_size(bs);
    auto* rack = new zel::torva_pants_drawer_rack(nullptr);
    vector3<int> rp(0, 0, 0);
    vector3<int> rs(0, 0, 0);
    ASSERT_TRUE(rack->adapt_placing_position(rack, rp, second));
    ASSERT_TRUE(rack->adapt_placing_size(rack, rs, second));
    ASSERT_TRUE(second->add_object(rack));
    rack->set_position(rp);
    rack->set_size(rs);
    space->delete_marked_objects();
    space->calc_env_dependencies();
    EXPECT_EQ(box->get_error_state(), 0) << "the box stands on the shelf";
    const std::string id = corner->get_id();
    const std::string text = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<torva_corner_module*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(panels_of(copy).size(), 2u);
    for (zel::torva_panel* p : panels_of(copy)) {
        EXPECT_FALSE(p->is_marked_for_delete()) << "the side panel is no second back panel";
    }
    EXPECT_EQ(corner_levels(copy), corner_levels(corner));
    const std::vector<torva_corner_rod*> rods = zel::find_descendants<torva_corner_rod>(copy);
    ASSERT_EQ(rods.size(), 1u);
    EXPECT_EQ(zel::find_descendants<zel::clothes_hanger>(rods.front()).size(), 1u);
    EXPECT_EQ(zel::find_descendants<zel::torva_rod>(copy).size(), 1u) << "no straight rod stays beside it";
    EXPECT_EQ(dynamic_cast<zel::torva_section_box*>(loaded->find_object(box->get_id()))->get_variant(), box->get_variant());
    EXPECT_NE(dynamic_cast<zel::torva_pants_drawer_rack*>(loaded->find_object(rack->get_id())), nullptr);
    const std::string saved = text_of(*loaded);
    EXPECT_EQ(text_of(*read_text(saved)), saved);
    // After its first check the read corner keeps none of the reading's marks.
    loaded->calc_env_dependencies();
    const std::string checked = text_of(*loaded);
    const std::size_t at = checked.find("<qrv_torva_corner_module>");
    ASSERT_NE(at, std::string::npos);
    const std::string corner_text = checked.substr(at, checked.find("<mb_children>", at) - at);
    EXPECT_EQ(corner_text.find("FLAG_RECALC_SHELF_DEPTHS"), std::string::npos) << corner_text;
}

} // namespace
