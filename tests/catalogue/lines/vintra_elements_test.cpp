// The stand-alone Vintra elements as a stored design gives them: the open
// cabinet's boards and shelves by height and undercarriage, its drawer boxes
// on the bottom or a shelf, at the sides or beside each other; the drawer
// chest's fronts and grips by filling and colour, its carcass colour, and
// its place in a Kalder module when it hangs.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"

#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/room_classes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace vintra_elements_test {

using zel::Kalder_interior;
using zel::Kalder_module;
using zel::object;
using zel::Vintra_interior;
using zel::vintra_drawer_box;
using zel::Vintra_variable;

// The fixture sets up what stored elements need before they can be read: interior policies,
// default colours, coloured groups and the registered classes. TearDown undoes this in the
// opposite direction, so a test may keep plain pointers into the stored design until it ends, but
// not beyond.
class VintraElements : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<vintra_info>,
                                 make_interior_policy<kalder_info>, make_interior_policy<kalder22_info>});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        zel::add_default_color("DEFAULTKALDER_22", white);
        // The glass colour is left out of RUNDVIK_INTERIOR_ALL, which white and oak both join
        // below. All three share the drawer group, so a chest can be given any of them, yet only
        // glass lies outside the interior colours.
        clear = test_colours::grouped_colour("CLEAR", {"GLASS_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"}, "G01");
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER"});
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        // The objects must go first, while the classes and policies they were made with still
        // exist.
        stored.reset();
        space.reset();
        unregister_all_classes();
        free_interior_policies();
        interior_test::TearDown();
    }
    // The stored design of the five elements.
    void read_fixture()
    {
        std::ifstream in(std::string(ZEL_TEST_FIXTURES_DIR) + "/catalogue/vintra_elements_space.xml");
        ASSERT_TRUE(in) << "the fixture";
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        stored = read_text(text);
        ASSERT_NE(stored, nullptr);
    }
    // A missing id and an object of another type both give null here. EXPECT_NE records the
    // failure but does not stop the test, so callers assert the pointer again before using it. The
    // object stays owned by the stored design.
    template <class T> T* stored_object(const std::string& id)
    {
        auto* o = dynamic_cast<T*>(stored->find_object(id));
        EXPECT_NE(o, nullptr) << id;
        return o;
    }
    // The casts cut off fractions toward zero, so a comparison through this helper is exact only
    // to whole units; 410.9 would pass as 410.
    static vector3<int> at(const primitives::box& b)
    {
        const vector3<double> p = b.get_position();
        return vector3<int>(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.z));
    }
    static vector3<int> size_of(const primitives::box& b)
    {
        const vector3<double> s = b.get_size();
        return vector3<int>(static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.z));
    }

    refcount_ptr<zel::object_color> clear;
    std::unique_ptr<zel::object_space> stored;
};

// ---- The cabinet ----

TEST_F(VintraElements, AStoredCabinetOnCapsRebuildsItsBoardsAndOneShelf)
{
    read_fixture();
    Vintra_interior* cab = stored_object<Vintra_interior>("cabinet_on_caps");
    ASSERT_NE(cab, nullptr);
    ASSERT_NE(cab->get_interior_info(), nullptr);
    // Undercarriage type 0 lifts the cabinet by 190. The table test below also covers type 1 with
    // 1000 and type 2 with 0.
    EXPECT_EQ(cab->get_undercarriage_type(), 0);
    EXPECT_EQ(cab->get_base_level(), 190);
    EXPECT_EQ(cab->get_shelf_step(), 3840);
    // floor((7900 - 190) / 3840 + 0.5) - 1 = 1.
    EXPECT_EQ(cab->get_shelf_count(), 1);
    cab->recalc_primitives();
    const auto& b = cab->get_boards();
    // T 220, L 190, back-panel inset 60 and space 140 of the Vintra policy.
    EXPECT_EQ(at(b[0]), vector3<int>(0, 190, 0));
    EXPECT_EQ(size_of(b[0]), vector3<int>(5940, 220, 4200));
    // The top board starts at 7680. The sides start on the bottom board at 190 + 220 = 410 and are
    // 7270 high, so they end exactly at 7680, under the top.
    EXPECT_EQ(at(b[1]), vector3<int>(0, 7900 - 220, 0));
    EXPECT_EQ(at(b[2]), vector3<int>(0, 410, 0));
    EXPECT_EQ(size_of(b[2]), vector3<int>(220, 7900 - 190 - 440, 4200));
    EXPECT_EQ(at(b[3]), vector3<int>(5940 - 220, 410, 0));
    // The back panel fills the 5940 - 2 x 220 = 5500 between the sides. It starts at depth 60 and
    // is 140 thick, so it ends at 200, where the shelf begins.
    EXPECT_EQ(at(b[4]), vector3<int>(220, 410, 60));
    EXPECT_EQ(size_of(b[4]), vector3<int>(5500, 7270, 140));
    // This is the underside of the shelf, 4030. Its upper face is at 4250, the height at which a
    // drawer box stands on it.
    EXPECT_EQ(at(b[5]), vector3<int>(220, 190 + 3840, 200));
    EXPECT_EQ(size_of(b[5]), vector3<int>(5500, 220, 4200 - 200));
    ASSERT_EQ(cab->get_child_objects().size(), 1U);
    EXPECT_NE(dynamic_cast<vintra_drawer_box*>(cab->get_child_objects().front()), nullptr);
}

TEST_F(VintraElements, TheShelfCountFollowsHeightAndUndercarriage)
{
    // The added half rounds to the nearest number of steps. For height 11740 on level 1000, 10740
    // / 3840 is about 2.80, which becomes 3 steps and so 2 shelves; a bare floor would give only
    // 1.
    struct row
    {
        int type;
        int height;
        int level;
        int shelves;
    };
    // floor((H - L) / 3840 + 0.5) - 1.
    for (const row& r : {row{0, 4060, 190, 0}, row{0, 7900, 190, 1}, row{0, 11740, 190, 2}, row{1, 11740, 1000, 2},
                         row{1, 4060, 1000, 0}, row{2, 7900, 0, 1}}) {
        SCOPED_TRACE(r.height);
        Vintra_interior cab(nullptr);
        cab.set_type(r.type);
        cab.set_size({5940, r.height, 4200});
        EXPECT_EQ(cab.get_base_level(), r.level);
        EXPECT_EQ(cab.get_shelf_count(), r.shelves);
    }
}

TEST_F(VintraElements, ACabinetWithoutItsLineHasNoShelfStep)
{
    Vintra_interior cab(nullptr);
    // Without a line the step is 0 and cannot serve as a divisor, so the count has to be answered
    // as 0 directly. Snapping then has no levels to choose from and returns the point unchanged.
    cab.set_interior_info(nullptr);
    cab.set_size({5940, 11740, 4200});
    EXPECT_EQ(cab.get_shelf_step(), 0);
    EXPECT_EQ(cab.get_shelf_count(), 0);
    const vector3<int> p(1000, 5000, 0);
    EXPECT_EQ(cab.snap_drawer_box_position(p, {5500, 3620, 3940}), p);
}

TEST_F(VintraElements, ADrawerBoxStandsOnTheBottomOrTheShelfOfAOneShelfCabinetNeverAboveIt)
{
    read_fixture();
    Vintra_interior* cab = stored_object<Vintra_interior>("cabinet_on_caps");
    ASSERT_NE(cab, nullptr);
    // The box height plus one board, 3620 + 220, is exactly one shelf step of 3840, and its width
    // is the clear 5500 between the sides.
    const vector3<int> box(5500, 3620, 3940);
    struct row
    {
        int asked;
        int y;
    };
    // Bottom T + L = 410; the shelf T + L + 3840 = 4250; no second shelf.
    for (const row& r : {row{0, 410}, row{4249, 410}, row{4250, 4250}, row{7000, 4250}}) {
        SCOPED_TRACE(r.asked);
        // The level is the highest one already reached, not the nearest: 4249 still falls to 410,
        // and 4250 is the first height that gives the shelf. In depth the box is moved forward by
        // 260, so its front ends level with the cabinet's.
        const vector3<int> p = cab->snap_drawer_box_position({300, r.asked, 0}, box);
        EXPECT_EQ(p.y, r.y);
        EXPECT_EQ(p.z, 4200 - 3940);
    }
}

TEST_F(VintraElements, ADrawerBoxNearerTheRightSideStartsThereAndExtendsLeft)
{
    auto* cab = add(new Vintra_interior(nullptr));
    cab->set_size({5940, 7900, 4200});
    auto* box = new vintra_drawer_box(nullptr);
    cab->add_object(box);
    // The point 4000 lies right of the middle at 2970, so the box starts at the inner face of the
    // right side, 5720.
    vector3<int> p = cab->snap_drawer_box_position({4000, 0, 0}, box->get_size());
    EXPECT_EQ(p.x, 5940 - 220);
    // The size call below takes no position, so the box must already stand at its side. From 5720
    // a width of -5500 reaches back to 220, the inner face of the left side.
    box->set_position(p);
    vector3<int> s(5500, 100, 100);
    EXPECT_TRUE(box->adapt_placing_size(box, s, cab));
    EXPECT_EQ(s.x, -5500);
    // The box's one depth (5030) is deeper than the cabinet: the cabinet's depth stays.
    EXPECT_EQ(s.z, 4200);

    // In the narrow cabinet the one box width does not fit.
    auto* narrow = add(new Vintra_interior(nullptr));
    // Only 3940 - 2 x 220 = 3500 is left between the sides, less than the 5500 the box needs.
    narrow->set_size({3940, 7900, 4200});
    auto* wide = new vintra_drawer_box(nullptr);
    narrow->add_object(wide);
    wide->set_position(narrow->snap_drawer_box_position({300, 0, 0}, wide->get_size()));
    vector3<int> ws(5500, 100, 100);
    EXPECT_FALSE(wide->adapt_placing_size(wide, ws, narrow));
    // Outside a Vintra cabinet a box does not place.
    Kalder_module other(nullptr);
    vector3<int> q(0, 0, 0);
    EXPECT_FALSE(wide->adapt_placing_position(wide, q, &other));
}

// ---- The drawer chest ----

TEST_F(VintraElements, AStoredChestRebuildsItsFrontsByFillingAndKeepsItsCarcassColour)
{
    read_fixture();
    Vintra_variable* two = stored_object<Vintra_variable>("chest_two_drawers");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->get_undercarriage_type(), 1);
    EXPECT_EQ(two->get_filling_type(), 1);
    EXPECT_EQ(two->get_body_color(), white);
    EXPECT_EQ(two->get_color(), oak);
    two->recalc_primitives();
    ASSERT_EQ(two->get_front_count(), 2);
    // d = L + T = 1000 + 220; a high front at d + 60, a low one at d + 2520.
    EXPECT_EQ(two->get_fronts()[0].get_position(), vector3<double>(0, 1280, 5000 - 220));
    // The high front below covers two low places, so the upper front starts at 1220 + 2520 = 3740,
    // the same offset as the third front of a chest with three low drawers.
    EXPECT_EQ(two->get_fronts()[1].get_position(), vector3<double>(0, 3740, 5000 - 220));
    EXPECT_TRUE(two->has_grip(0));
    EXPECT_TRUE(two->has_grip(1));
    // The sides 220 wide, 220 short of the front.
    EXPECT_EQ(size_of(two->get_boards()[0]), vector3<int>(220, 5180 - 1000 - 440, 5000 - 220));
    EXPECT_EQ(at(two->get_boards()[1]), vector3<int>(9000 - 220, 1220, 0));
}

TEST_F(VintraElements, AnOlderChestWithoutCarcassColourOrKnownLineKeepsItsOwnColourAndTheLine)
{
    // The capture has to begin before the design is read, because the unknown line is reported
    // during reading.
    zeltest::log_capture log;
    read_fixture();
    Vintra_variable* old = stored_object<Vintra_variable>("chest_older_file");
    ASSERT_NE(old, nullptr);
    // With no carcass colour stored, the chest's own colour, oak, takes its place.
    EXPECT_EQ(old->get_body_color(), oak);
    ASSERT_NE(old->get_interior_info(), nullptr);
    EXPECT_EQ(old->get_interior_info()->get_id(), "vintra");
    EXPECT_TRUE(log.contains("a_line_no_longer_sold")) << log.text();
    old->recalc_primitives();
    ASSERT_EQ(old->get_front_count(), 3);
    // d = 190 + 220: fronts at d + 60, d + 1290, d + 2520.
    EXPECT_EQ(old->get_fronts()[0].get_position().y, 470);
    EXPECT_EQ(old->get_fronts()[1].get_position().y, 1700);
    EXPECT_EQ(old->get_fronts()[2].get_position().y, 2930);
}

TEST_F(VintraElements, GlassFrontsHaveNoGripNotchAndLeaveTheCarcassColour)
{
    read_fixture();
    Vintra_variable* glass = stored_object<Vintra_variable>("chest_glass_fronts");
    ASSERT_NE(glass, nullptr);
    glass->recalc_primitives();
    // A front without a grip is a plain rectangle of 4 points; the grip notch adds 4 more, which
    // gives the 8 expected after the change to oak.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(glass->has_grip(i));
        EXPECT_EQ(glass->get_fronts()[static_cast<std::size_t>(i)].get_points().size(), 4U);
    }
    EXPECT_EQ(glass->get_body_color(), white);
    // A plain colour takes the carcass too; glass again leaves it.
    glass->set_color(oak);
    EXPECT_EQ(glass->get_body_color(), oak);
    EXPECT_TRUE(glass->has_grip(0));
    EXPECT_EQ(glass->get_fronts()[0].get_points().size(), 8U);
    // The carcass keeps the last plain colour, oak, and does not go back to the white it was
    // stored with.
    glass->set_color(clear);
    EXPECT_EQ(glass->get_body_color(), oak);
}

TEST_F(VintraElements, AChestOnCapsKeepsTheHeightOfItsTable)
{
    Vintra_variable chest(nullptr);
    // 3740 + 190 + 2 x 220.
    EXPECT_EQ(chest.get_base_level(), 190);
    EXPECT_EQ(3740 + chest.get_base_level() + 2 * 220, 4370);
    // The height type leaves out the undercarriage: a total of 4370 on caps gives 4180, the same
    // as the stored chest's 5180 - 1000.
    EXPECT_EQ(chest.get_height_type(), chest.get_height() - 190);
}

TEST_F(VintraElements, AHangingChestTakesTheDeepestDepthItsKalderModuleHoldsAndIsRefusedWhenNoneFits)
{
    struct row
    {
        int module_depth;
        bool fits;
        int depth;
    };
    for (const row& r : {row{5050, true, 5000}, row{4500, true, 4000}, row{3500, false, 0}}) {
        SCOPED_TRACE(r.module_depth);
        auto* run = add(new Kalder_interior(nullptr, find_interior_info("kalder_22")));
        run->set_size({0, 23610, r.module_depth});
        run->add_module();
        run->relayout_modules();
        auto* m = dynamic_cast<Kalder_module*>(run->get_modules().front());
        ASSERT_NE(m, nullptr);
        // The depth is set on the module itself and then asserted, so that each row really tests
        // the depth it names.
        m->set_depth(r.module_depth);
        ASSERT_EQ(m->get_depth(), r.module_depth);
        Vintra_variable chest(nullptr);
        chest.set_type(2);
        // A hanging chest cannot stand in the room by itself; it needs a module as its parent.
        EXPECT_FALSE(chest.is_toplevel_objecttype());
        vector3<int> p(500, 8000, 0);
        // The call changes both the chest and the point. In a module 5050 deep the chest becomes
        // 5000 deep and sits at (5050 - 5000) / 2 = 25; at 4500 it becomes 4000 and sits at 250.
        EXPECT_EQ(chest.adapt_placing_position(&chest, p, m), r.fits);
        if (r.fits) {
            EXPECT_EQ(chest.get_depth(), r.depth);
            EXPECT_EQ(p.x, 0);
            EXPECT_EQ(p.z, (m->get_depth() - r.depth) / 2);
            EXPECT_GE(p.z, 0);
        }
    }
    // Not in a Kalder module: refused.
    Vintra_variable loose(nullptr);
    loose.set_type(2);
    vector3<int> q(0, 0, 0);
    EXPECT_FALSE(loose.adapt_placing_position(&loose, q, nullptr));
}

TEST_F(VintraElements, TheChestsNameTellsBoardFillingAndStand)
{
    Vintra_variable chest(nullptr);
    // The 22mm in the name is the board thickness of 220, so lengths here are in tenths of a
    // millimetre.
    EXPECT_EQ(chest.get_display_name(), "ODN_VINTRA_VARIABLE 22mm - ODN_TRIPLE_LOW_DRAWER (UITAB_STANDING)");
    chest.set_type(2);
    chest.set_filling_type(1);
    EXPECT_EQ(chest.get_display_name(), "ODN_VINTRA_VARIABLE 22mm - ODN_LOW_DRAWER_HIGH_DRAWER (UITAB_HANGING)");
}

TEST_F(VintraElements, TheStoredElementsWriteTheirKeysAgain)
{
    read_fixture();
    // The text is not compared with the fixture, since reading fills in values: the older chest
    // has no carcass colour there but now holds oak. Instead, a second read and write must
    // reproduce the first output exactly.
    const std::string again = text_of(*stored);
    for (const char* key : {"<type>1</type>", "<filling_type>1</filling_type>", "<body_color_id>WHITE</body_color_id>",
                            "<body_color_id>OAK</body_color_id>", "<qrv_vintra_drawer_box>"}) {
        EXPECT_NE(again.find(key), std::string::npos) << key;
    }
    const std::unique_ptr<zel::object_space> twice = read_text(again);
    EXPECT_EQ(text_of(*twice), again);
}

} // namespace vintra_elements_test
