// The grip models' shapes: the rows of the models the first table leaves
// out, the turning and centring rules on a front, the hand-written Dumarel
// mesh, what each model publishes, the colour on a new grip, copies onto a
// door's partner doors, and the shipped meshes read through the host's OBJ
// import (a missing file included).
#include "../doubles/doubles.h"

#include "../grouped_colour.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/catalogue_models.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/policies/turning_door_info.h"
#include "graphics/custom_mesh.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/custom.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"
#include "grip_checks.h"
#include "mesh_import_host.h"
#include "modelbase/translation_repository.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_grips_grip_shapes_test {

namespace grip_checks = tests_catalogue_grips_grip_checks;
using test_colours::colour_group;
using test_colours::grouped_colour;
using vec = vector3<double>;
using pairs = std::vector<std::pair<int, int>>;

// A front 6000 wide and 2000 high that carries grips where they are put.
using panel = grip_checks::carrying_front;

// Shared setting for the tests: a colour table small enough to predict, and one front that grips
// are put on. The colours are in place before a test body runs, because a grip takes its colour
// while it is being made. A grip created before its group and default colour are known could not
// show the colour the tests expect.
struct grip_shapes : ::testing::Test
{
    grip_shapes()
    {
        // The colour repositories are shared by the whole process, so they are emptied before
        // filling and again in the destructor. Otherwise a colour or group from another test could
        // decide what a new grip gets.
        zel::clear_color_repositories();
        alu = grouped_colour("COL_GRIP_ALU_LOOK");
        chrome = grouped_colour("COL_GRIP_CHROME");
        // This group holds the aluminium look alone, so chrome is a colour that the models using
        // it must refuse.
        colour_group("ALLOWED_GRIP_DALENT_STD", {alu});
        for (const char* group : {"ALLOWED_GRIP_FENDRO", "ALLOWED_GRIP_KRELLIN_HANDLE", "ALLOWED_GRIP_MUNSEL_HANDLE",
                                  "ALLOWED_GRIP_D_WOOD", "ALLOWED_GRIP_ASMIRA"}) {
            // Two colours to a group: chrome becomes the default below, which leaves alu as an
            // allowed colour that differs from the one a new grip already has.
            colour_group(group, {alu, chrome});
        }
        for (const char* key : {"GRIP_FENDRO", "GRIP_KRELLIN_HANDLE", "GRIP_MUNSEL_HANDLE", "GRIP_D_WOOD",
                                "GRIP_ASMIRA"}) {
            zel::add_default_color(key, chrome);
        }
    }
    // The destructor body runs before the members are destroyed, so the front and the grips on it
    // go after the repositories are emptied. The two colours stay alive until then through the
    // references held here.
    ~grip_shapes() override { zel::clear_color_repositories(); }

    // A grip of the model placed on the front at x, y (vertical with the flag).
    template <class T> T* place(int x, int y, bool vertical = false)
    {
        // The front takes over the grip, so callers keep a plain pointer and must not delete it.
        // The check below is an EXPECT because the ASSERT macros return without a value and cannot
        // be used in a function that returns a pointer.
        auto* grip = new T(&catalogue_translations);
        EXPECT_TRUE(front.add_child_object(grip));
        if (vertical) {
            grip->set_flag(zel::flag_place_vertical);
        }
        // The box for a vertical grip is the lying size with width and height exchanged: 1720 x
        // 120 x 380 is placed as 120 x 1720 x 380. The depth stays as it is.
        const vector3<int> size = grip->get_size();
        grip->place(vector3<int>(x, y, 190), vertical ? vector3<int>(size.y, size.x, size.z) : size);
        return grip;
    }

    // Grips placed in a loop stay here until the test ends, so later cases share the front with
    // earlier ones, often at overlapping places. The expected values depend on a grip's own place
    // and the front's size, not on its neighbours.
    panel front;
    refcount_ptr<zel::object_color> alu, chrome;
};

// The reference points into the grip's own primitive and is good only while that grip lives. The
// index follows the order in which the model builds its parts, and at() throws on a part that does
// not exist, which fails the test.
const primitives::basic_object& part(const zel::grip_model& grip, std::size_t index)
{
    return *grip.get_parts().at(index).primitive;
}

// The orientation is a pair of axis and angle, and this gives the angle in degrees. The axis is
// left to the D-handle test, which compares it with the z axis.
double turn_of(const primitives::basic_object& primitive)
{
    return primitive.get_orientation().second;
}

// ---- The rows of the models the first table leaves out ----

template <class T> std::unique_ptr<zel::grip_model> build()
{
    // Used through its address: the tables below store build<T> as a function pointer, so that a
    // grip is made inside the loop, after the fixture's colours are set, and is released at the
    // end of its own case.
    return std::make_unique<T>(&catalogue_translations);
}

TEST_F(grip_shapes, TheOtherModelsAnswerTheirRowsOfTheTable)
{
    using namespace zel;
    struct row
    {
        std::unique_ptr<grip_model> (*make)();
        const char* type_id;
        const char* name_key;
        vector3<int> size;
        bool stays, colour_named, door_only;
        int edge, above_base, side;
        bool flag;
        // Start and end along the lying grip's length. The D-handle of 3320 has 0 to 120 and 3200
        // to 3320, one range of 120 at each end; the Halvo grip of 300 has 90 to 210, the middle
        // 120.
        pairs fixing;
        const char* allowed_colors;
        // An empty string in the three colour columns means that the model names none. The 3187
        // leaves the default key empty and names a fixed colour instead; the Halvo grip and the
        // empty grip leave all three empty and so have no colour to expect.
        const char* default_colour; // a default-colour key
        const char* fixed_colour;   // or a fixed colour
        bool never_blocked, colour_upgrade;
    };
    // clang-format off
    const row rows[] = {
        // make, type id, name key, size, stays on parent, colour in name, door only,
        // edge distance, height above base, side distance, model flag, fixing ranges,
        // allowed colours, default colour, fixed colour, never blocked, colour upgrade
        {build<grip_d_320>, qrv_grip_d_320, "ODN_D_GRIP_HIGH", {3320, 120, 380}, true, true, false, 1000, 0, 350, true, {{0, 120}, {3200, 3320}}, "ALLOWED_GRIP_D_HIGH", "DEFAULT_PROFILE_COLOR", "", false, true},
        {build<grip_none>, qrv_grip_none, "ODN_GRIP_NONE", {500, 500, 320}, false, false, false, 1000, 0, 0, false, {}, "", "", "", true, false},
        {build<grip_square_wide>, qrv_grip_square_wide, "ODN_GRIP_SQUARE_WIDE", {1040, 520, 220}, true, true, false, 1000, 0, 0, false, {{0, 1040}}, "ALLOWED_GRIP_ALU_CHROME", "GRIP_ALU", "", false, false},
        {build<grip_krellin>, qrv_grip_krellin, "ODN_GRIP_KRELLIN", {1600, 70, 255}, true, true, false, 1000, 0, 350, false, {{0, 1600}}, "ALLOWED_GRIP_ALU_CHROME", "GRIP_ALU", "", false, false},
        {build<grip_leather>, qrv_grip_leather, "ODN_GRIP_LEATHER", {250, 650, 200}, true, true, false, 1000, 0, 350, true, {{0, 250}}, "ALLOWED_GRIP_LEATHER", "GRIP_LEATHER", "", false, false},
        {build<grip_soft>, qrv_grip_soft, "ODN_GRIP_SOFT", {320, 320, 300}, true, true, false, 1000, 0, 350, false, {{0, 320}}, "ALLOWED_GRIP_SOFT", "GRIP_SOFT", "", false, false},
        {build<grip_fendro>, qrv_grip_fendro, "ODN_GRIP_FENDRO", {400, 400, 300}, true, true, false, 1000, 0, 350, false, {{0, 400}}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", "", false, false},
        {build<grip_pull>, qrv_grip_pull, "ODN_GRIP_PULL", {160, 160, 270}, true, true, false, 1000, 0, 350, false, {{0, 160}}, "ALLOWED_GRIP_PULL", "GRIP_PULL", "", false, false},
        {build<grip_asmira>, qrv_grip_asmira, "ODN_GRIP_ASMIRA", {1700, 100, 300}, true, true, false, 1000, 0, 350, false, {{0, 1700}}, "ALLOWED_GRIP_ASMIRA", "GRIP_ASMIRA", "", false, false},
        {build<grip_dumarel>, qrv_grip_dumarel, "ODN_GRIP_DUMAREL", {1560, 50, 240}, true, true, false, 1000, 0, 350, false, {{0, 1560}}, "ALLOWED_GRIP_DUMAREL", "GRIP_DUMAREL", "", false, false},
        {build<grip_halvo_deluxe>, qrv_grip_halvo_deluxe, "ODN_GRIP_HALVO_DELUXE", {300, 300, 260}, true, false, false, 1000, 0, 25, false, {{90, 210}}, "", "", "", false, false},
        {build<grip_3157>, qrv_grip_3157, "ODN_GRIP_3157", {1750, 180, 210}, true, true, false, 1000, 0, 350, false, {{0, 1750}}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", "", false, false},
        {build<grip_3158>, qrv_grip_3158, "ODN_GRIP_3158", {1450, 100, 350}, true, true, false, 1000, 0, 350, false, {{0, 1450}}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", "", false, false},
        {build<grip_3159>, qrv_grip_3159, "ODN_GRIP_3159", {1500, 100, 350}, true, true, false, 1000, 0, 350, false, {{0, 1500}}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", "", false, false},
        {build<grip_3160>, qrv_grip_3160, "ODN_GRIP_3160", {1500, 110, 200}, true, true, false, 1000, 0, 350, false, {{0, 1500}}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", "", false, false},
        {build<grip_3187_inlaying>, qrv_grip_3187_inlaying, "ODN_GRIP_3187_INLAYING", {1600, 500, 30}, true, true, false, 1000, 0, 350, false, {{0, 1600}}, "ALLOWED_GRIP_DALENT_STD", "", "COL_GRIP_ALU_LOOK", false, false},
        {build<grip_3188_arch>, qrv_grip_3188_arch, "ODN_GRIP_3188_ARCH", {1650, 40, 300}, true, true, false, 1000, 0, 590, false, {{0, 1650}}, "ALLOWED_GRIP_DALENT_STD", "", "COL_GRIP_ALU_LOOK", false, false},
        {build<grip_krellin_handle_240>, qrv_grip_krellin_handle_240, "ODN_GRIP_KRELLIN_HANDLE_SHORT", {2400, 80, 330}, true, true, false, 1000, 0, 350, true, {{0, 2400}}, "ALLOWED_GRIP_KRELLIN_HANDLE", "GRIP_KRELLIN_HANDLE", "", false, false},
        {build<grip_munsel_handle_500>, qrv_grip_munsel_handle_500, "ODN_GRIP_MUNSEL_HANDLE_MEDIUM", {5000, 80, 350}, true, true, false, 1000, 0, 350, true, {{0, 5000}}, "ALLOWED_GRIP_MUNSEL_HANDLE", "GRIP_MUNSEL_HANDLE", "", false, false},
        {build<grip_d_wood>, qrv_grip_d_wood, "ODN_GRIP_D_WOOD", {2080, 160, 350}, true, true, false, 1000, 0, 350, true, {{0, 2080}}, "ALLOWED_GRIP_D_WOOD", "GRIP_D_WOOD", "", false, false},
    };
    // clang-format on
    for (const row& r : rows) {
        SCOPED_TRACE(r.type_id);
        // The expected colour is worked out before the grip is made, since making it is the moment
        // the colour is chosen.
        const refcount_ptr<object_color> colour =
            grip_checks::expected_new_colour(r.default_colour, r.allowed_colors, r.fixed_colour);
        const std::unique_ptr<grip_model> grip = r.make();
        EXPECT_EQ(grip->class_id(), r.type_id);
        EXPECT_EQ(grip->get_name_key(), r.name_key);
        EXPECT_EQ(grip->get_size(), r.size);
        EXPECT_EQ(grip->stays_on_parent(), r.stays);
        EXPECT_EQ(grip->has_color_in_name(), r.colour_named);
        EXPECT_EQ(grip->is_door_only(), r.door_only);
        EXPECT_EQ(grip->get_min_edge_distance(), r.edge);
        EXPECT_EQ(grip->get_height_above_base(), r.above_base);
        EXPECT_EQ(grip->get_side_distance(), r.side);
        EXPECT_EQ(grip->model_flag(), r.flag);
        EXPECT_EQ(grip->get_fixing_ranges(), r.fixing);
        EXPECT_FALSE(catalogue_translations.get_string(r.name_key).empty());
        grip_checks::expect_colours_and_blocking(*grip, r.allowed_colors, colour, r.never_blocked, r.colour_upgrade);
    }
    // Every model of the table exists once, and the factory function builds each by its identifier.
    std::set<std::string> ids;
    // Unlike the rows above, this loop runs over the program's own table, so the models with no
    // row here are also built once through the factory function.
    for (const grip_model_data* data : grip_rows::all()) {
        ids.insert(data->type_id);
        const std::unique_ptr<grip_model> made(new_grip_model(data->type_id, &catalogue_translations));
        // ASSERT rather than EXPECT, because the next two lines use the pointer.
        ASSERT_NE(made, nullptr) << data->type_id;
        EXPECT_EQ(made->class_id(), data->type_id);
        // The addresses are compared, not the contents: a grip must refer to the table's own row
        // instead of keeping a copy of it.
        EXPECT_EQ(&made->get_model_data(), data);
    }
    // A set keeps equal identifiers once, so a row repeated in place of another model would leave
    // 33 here.
    EXPECT_EQ(ids.size(), 34u);
    EXPECT_EQ(new_grip_model("qrv_grip_dalent_std", &catalogue_translations), nullptr);
}

TEST_F(grip_shapes, TheInlayingAndArchGripsCarryTheAluminiumLookAndTheHalvoGripNoColour)
{
    // Built without a front, since the colour is chosen from the model's row and the repositories
    // alone.
    zel::grip_3187_inlaying inlaying(&catalogue_translations);
    zel::grip_3188_arch arch(&catalogue_translations);
    zel::grip_halvo_deluxe halvo(&catalogue_translations);
    EXPECT_EQ(inlaying.get_color(), alu);
    EXPECT_EQ(arch.get_color(), alu);
    // With no group, default or fixed colour in its row the grip holds a null colour, so code that
    // reads a grip's colour must allow for null.
    EXPECT_FALSE(halvo.get_color());
    EXPECT_FALSE(inlaying.set_color(chrome)) << "only the colours of its group";
}

// ---- Orientation and size ----

TEST_F(grip_shapes, FixedSizeModelsTurnTheirSizeAndRoundOnesKeepIt)
{
    struct row
    {
        std::unique_ptr<zel::grip_model> (*make)();
        // Long models exchange width and height, so 1750 x 180 becomes 180 x 1750. The leather
        // grip is not square, yet keeps 250 x 650 in both orientations; the Halvo grip and the
        // empty grip are square, so an exchange could not be seen on them.
        vector3<int> upright;
    };
    const row rows[] = {
        {build<zel::grip_3157>, {180, 1750, 210}}, {build<zel::grip_3160>, {110, 1500, 200}},
        {build<zel::grip_asmira>, {100, 1700, 300}}, {build<zel::grip_leather>, {250, 650, 200}},
        {build<zel::grip_halvo_deluxe>, {300, 300, 260}}, {build<zel::grip_none>, {500, 500, 320}},
    };
    for (const row& r : rows) {
        const std::unique_ptr<zel::grip_model> grip = r.make();
        SCOPED_TRACE(grip->class_id());
        const vector3<int> lying = grip->get_size();
        // Orientation 1 is upright and 0 is lying. Going back to 0 must restore the first size
        // exactly, so the size has to follow from the orientation and not from how often it was
        // changed.
        grip->set_handle_orientation(1);
        EXPECT_EQ(grip->get_size(), r.upright);
        grip->set_handle_orientation(0);
        EXPECT_EQ(grip->get_size(), lying);
    }
}

// ---- Turning and centring on the front ----

TEST_F(grip_shapes, AHorizontalDHandleIsTurnedInTheLowerHalfAndExactlyAtMidHeight)
{
    // 2000 high: the centre of a 120 high handle at y 940 lies exactly at mid-height.
    const struct
    {
        // At y 941 the centre is at 941 + 60 = 1001, just above the middle of 1000, and the handle
        // stays unturned. The exact middle belongs to the lower half.
        int y;
        double turn;
        // The turn is about the primitive's origin, its lower left corner. After 180 degrees a
        // shape of 1720 x 120 lies from -1720 to 0 and from -120 to 0, so it must be moved by
        // (1720, 120) to fill the grip's box again.
        vec position;
    } cases[] = {{940, 180, vec(1720, 120, 0)}, {941, 0, vec(0, 0, 0)}, {100, 180, vec(1720, 120, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        auto* grip = place<zel::grip_d_160>(500, c.y);
        EXPECT_EQ(turn_of(part(*grip, 0)), c.turn);
        EXPECT_EQ(part(*grip, 0).get_position(), c.position);
        EXPECT_EQ(part(*grip, 0).get_orientation().first, vec(0, 0, 1));
    }
}

TEST_F(grip_shapes, AVerticalGripTurnsTowardTheSideItStandsNearer)
{
    // 6000 wide: a 120 wide upright handle with its centre at 2999 is left of the middle.
    const struct
    {
        // The middle of the front is at 3000. At 2939 the centre is 2939 + 60 = 2999, left of it;
        // at 2940 it is exactly 3000, and the middle counts as the right side.
        int x;
        double turn;
        // Each quarter turn needs its own shift back into the box of 120 x 1720. After 90 degrees
        // the shape lies from -120 to 0 across, so it moves by 120 in x; after 270 degrees it lies
        // from -1720 to 0 in height, so it moves by 1720 in y.
        vec position;
    } cases[] = {{2939, 90, vec(120, 0, 0)}, {2940, 270, vec(0, 1720, 0)}, {5000, 270, vec(0, 1720, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto* grip = place<zel::grip_d_160>(c.x, 100, true);
        EXPECT_EQ(grip->get_size(), vector3<int>(120, 1720, 380));
        EXPECT_EQ(turn_of(part(*grip, 0)), c.turn);
        EXPECT_EQ(part(*grip, 0).get_position(), c.position);
    }
    // The long D-handle's middle support stands in the middle of the upright handle.
    auto* long_handle = place<zel::grip_d_1104>(100, 100, true);
    // Part positions are measured from the grip's own corner, so 5460 is right even though it lies
    // beyond the front's height of 2000. Upright, the offset that the lying handle has in x moves
    // to y with the same value.
    EXPECT_EQ(part(*long_handle, 1).get_position(), vec(0, 5460, 0));
    auto* lying = place<zel::grip_d_1104>(100, 100);
    EXPECT_EQ(part(*lying, 1).get_position(), vec(5460, 0, 0));
}

TEST_F(grip_shapes, TheRecessedGripFollowsItsHalfUnlessAForceFlagDecides)
{
    const struct
    {
        // The recessed grip is 410 high, so at y 795 its centre is 795 + 205 = 1000, exactly
        // mid-height, which again counts as the lower half. At 1500 the centre is 1705 and the
        // grip is not turned.
        int y;
        // A flag overrules the half: upright gives 0 in the lower half, downward gives 180 in the
        // upper one. When both are set, downward wins, as the last case shows.
        bool upright, downward;
        double turn;
    } cases[] = {
        {1500, false, false, 0}, {795, false, false, 180}, {100, false, false, 180},
        {100, true, false, 0},   {1500, false, true, 180}, {1500, true, true, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " upright " << c.upright << " downward " << c.downward);
        auto* grip = place<zel::grip_internal>(500, c.y);
        // The border case at y 795 holds for this height alone, so the test stops here if the
        // model's height changes.
        ASSERT_EQ(grip->get_height(), 410);
        // The flags are set after the grip has been placed and place is not called again, so the
        // setters themselves have to bring the turn up to date.
        grip->set_force_upright(c.upright);
        grip->set_force_downward(c.downward);
        EXPECT_EQ(turn_of(part(*grip, 0)), c.turn);
        EXPECT_EQ(part(*grip, 0).get_position(), c.turn == 0 ? vec(0, 0, 0) : vec(1400, 410, 0));
    }
}

TEST_F(grip_shapes, ThePushToOpenArrowPointsToTheNearerSideEdgeAndRightFromTheMiddle)
{
    const struct
    {
        // The plate is 500 wide: at 2750 its centre is 3000, the middle, and the arrow points
        // right; at 2749 the centre is 2999 and it points left.
        int x;
        double turn;
        // The arrow starts at the edge opposite to the one it points to. Turned by 180 degrees it
        // starts at 500 and its length of 500 ends at 0, so it spans the plate in either
        // direction.
        vec start;
    } cases[] = {{2750, 0, vec(0, 250, 15)}, {2749, 180, vec(500, 250, 15)}, {5000, 0, vec(0, 250, 15)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto* grip = place<zel::grip_zubor>(c.x, 700);
        // The cast is to a reference, so a second part that is no arrow throws and fails the test
        // instead of giving a null pointer.
        const auto& arrow = dynamic_cast<const primitives::arrow&>(part(*grip, 1));
        EXPECT_EQ(arrow.get_length(), 500);
        EXPECT_EQ(arrow.get_head_base(), 300);
        EXPECT_EQ(arrow.get_head_length(), 200);
        EXPECT_EQ(turn_of(arrow), c.turn);
        EXPECT_EQ(arrow.get_position(), c.start);
    }
}

TEST_F(grip_shapes, TheAsmiraProfileTurnsBySideAndItsLegsStandUpright)
{
    // Centre left of the middle, exactly at it, right of it.
    const struct
    {
        // The grip is 100 wide when upright: 2949 + 50 = 2999 is left of the middle at 3000, and
        // 2950 + 50 = 3000 already counts as right.
        int x;
        double turn;
        vec position;
    } cases[] = {{2949, 90, vec(100, 0, 240)}, {2950, 270, vec(0, 1700, 240)}, {4000, 270, vec(0, 1700, 240)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto* grip = place<zel::grip_asmira>(c.x, 100, true);
        EXPECT_EQ(grip->get_size(), vector3<int>(100, 1700, 300));
        EXPECT_EQ(turn_of(part(*grip, 0)), c.turn);
        EXPECT_EQ(part(*grip, 0).get_position(), c.position);
        // The legs keep the same quarter turn on both sides; only the profile, part 0, depends on
        // the side. The second leg starts at 1700 - 100 = 1600, so it ends flush with the end of
        // the grip.
        EXPECT_EQ(turn_of(part(*grip, 1)), 90);
        EXPECT_EQ(part(*grip, 1).get_position(), vec(100, 0, 0));
        EXPECT_EQ(part(*grip, 2).get_position(), vec(100, 1600, 0));
    }
    // One place in the lower half and one in the upper: a lying Asmira profile is turned in
    // neither, unlike a D-handle, which turns below mid-height.
    for (int y : {100, 1800}) {
        SCOPED_TRACE(y);
        auto* grip = place<zel::grip_asmira>(500, y);
        EXPECT_EQ(turn_of(part(*grip, 0)), 0);
        EXPECT_EQ(part(*grip, 0).get_position(), vec(0, 0, 240));
        EXPECT_EQ(part(*grip, 2).get_position(), vec(1600, 0, 0));
    }
}

TEST_F(grip_shapes, TheInlayingGripAtMidHeightTurnsPlateAndRimTogether)
{
    // The grip is 500 high, so at 750 its centre is 750 + 250 = 1000, exactly mid-height, and it
    // is turned. One step higher, at 751, it is not.
    auto* grip = place<zel::grip_3187_inlaying>(500, 750);
    const primitives::basic_object& rim = part(*grip, 0);
    const primitives::basic_object& plate = part(*grip, 1);
    EXPECT_EQ(turn_of(plate), 180);
    EXPECT_EQ(plate.get_position(), vec(1600, 500, 0));
    EXPECT_EQ(turn_of(rim), 180);
    EXPECT_EQ(rim.get_position(), vec(1600, 500, 10));
    // The two references taken before this call are read again after it, so placing must move and
    // turn the existing primitives. If it built new ones, rim and plate would refer to destroyed
    // objects.
    grip->place(vector3<int>(500, 751, 190), grip->get_size());
    EXPECT_EQ(turn_of(plate), 0);
    EXPECT_EQ(rim.get_position(), vec(0, 0, 10));
}

TEST_F(grip_shapes, QuarterTurnsAndCentringNeedNoParentSide)
{
    const struct
    {
        // All five grips are placed while this table is being filled. The Krellin handles turn by
        // side, 270 on the right and 90 on the left, whereas the Dumarel and the Krellin bar stand
        // on the right and still turn by 90.
        zel::grip_model* grip;
        double turn;
        vec position;
    } cases[] = {
        {place<zel::grip_krellin_handle_1040>(5000, 100, true), 270, vec(0, 10400, 0)},
        {place<zel::grip_krellin_handle_240>(100, 100, true), 90, vec(80, 0, 0)},
        {place<zel::grip_dumarel>(5000, 100, true), 90, vec(50, 0, 0)},
        {place<zel::grip_krellin>(5000, 100, true), 90, vec(70, 0, 0)},
        {place<zel::grip_krellin_handle_1040>(100, 100), 0, vec(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grip->class_id());
        EXPECT_EQ(turn_of(part(*c.grip, 0)), c.turn);
        EXPECT_EQ(part(*c.grip, 0).get_position(), c.position);
    }
    // The Krellin bar stays centred: its box keeps the unturned size.
    EXPECT_EQ(cases[3].grip->get_size(), vector3<int>(70, 1600, 255));
    // The primitive's bounding box is given in its own unturned axes: 1600 wide although the
    // upright grip is 70 wide. Code that centres an upright part must exchange the box's width and
    // height itself.
    EXPECT_EQ(part(*cases[3].grip, 0).get_boundingbox().get_width(), 1600);
}

// ---- The Dumarel mesh ----

TEST_F(grip_shapes, TheDumarelHandleIsTwoRingsOfEightVerticesWithABandAndTwoCaps)
{
    zel::grip_dumarel grip(&catalogue_translations);
    // The mesh is written in the lying grip's coordinates, 1560 x 50 x 240, and can be checked on
    // a grip that stands on no front.
    const auto& mesh = dynamic_cast<const primitives::custom&>(part(grip, 0));
    const graphics::custom_mesh& own = mesh.get_own_mesh();
    ASSERT_EQ(own.m_vertices.size(), 16u);
    // t = (50 - 26) / 2 = 12, u = 12 / 240 * 200 = 10.
    const std::vector<vec> first{vec(0, 0, 0),      vec(0, 12, 240),     vec(1560, 12, 240), vec(1560, 0, 0),
                                 vec(1160, 0, 0),   vec(1160, 10, 200), vec(400, 10, 200),  vec(400, 0, 0)};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(own.m_vertices[i], first[i]);
        // The second ring mirrors the first about half the height of 50. At the foot the rings are
        // at 0 and 50; at the outer face they are at 12 and 38, which leaves the height of 26
        // there.
        EXPECT_EQ(own.m_vertices[i + 8], vec(first[i].x, 50 - first[i].y, first[i].z));
    }
    // 16 band triangles and six for each eight-cornered cap, each index a vertex.
    ASSERT_EQ(own.m_faces.size(), 28u);
    // The band has two triangles for each of the eight sides of the ring, and a cap with eight
    // corners needs 8 - 2 = 6, so 16 + 2 * 6 = 28. An index of 16 or more would read past the
    // vertices.
    for (const graphics::custom_mesh_face& face : own.m_faces) {
        for (unsigned v : face.m_vertex) {
            EXPECT_LT(v, 16u);
        }
    }
    EXPECT_FALSE(mesh.get_mesh().num_faces() == 0);
}

// ---- Publishing ----

// The categories the model publishes its own primitives with, in order.
std::vector<unsigned> published_categories(zel::grip_model& grip)
{
    // The result follows the order of publishing, not the order of the parts. A published
    // primitive is matched to a part by its address, so one that is not a part of the grip is
    // skipped, and a part published twice would be listed twice.
    std::vector<unsigned> categories;
    for (const auto& published : grip.get_published_primitives()) {
        for (const zel::grip_part& p : grip.get_parts()) {
            if (p.primitive.get() == published.primitive) {
                categories.push_back(published.category);
            }
        }
    }
    return categories;
}

TEST_F(grip_shapes, EachModelPublishesItsShownPrimitivesAndTheHalvoGripNone)
{
    const struct
    {
        std::unique_ptr<zel::grip_model> (*make)();
        // An empty list means that nothing of the grip is shown. That does not tell whether the
        // model has parts, which is why the parts of the Halvo grip are counted separately after
        // the loop.
        std::vector<unsigned> categories;
    } cases[] = {
        {build<zel::grip_halvo_deluxe>, {}},
        {build<zel::grip_none>, {}},
        {build<zel::grip_custom>, {}},
        {build<zel::grip_zubor>, {4, 4}},
        {build<zel::grip_knob>, {2, 0x10002}},
        {build<zel::grip_hollin_tap>, {2, 0x10002}},
        {build<zel::grip_d_1104>, {2, 2}},
        {build<zel::grip_square_narrow>, {2}},
        {build<zel::grip_leather>, {2, 2}},
        {build<zel::grip_asmira>, {2, 2, 2}},
        {build<zel::grip_3187_inlaying>, {2, 2}},
        {build<zel::grip_knob_wood>, {2, 2}},
        {build<zel::grip_munsel_handle_1150>, {2}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<zel::grip_model> grip = c.make();
        SCOPED_TRACE(grip->class_id());
        EXPECT_EQ(published_categories(*grip), c.categories);
    }
    zel::grip_halvo_deluxe halvo(&catalogue_translations);
    EXPECT_EQ(halvo.get_parts().size(), 2u) << "mesh and plate are built, not shown";
}

TEST_F(grip_shapes, ANewGripShowsItsColourOnEveryRecolouredPrimitive)
{
    const graphics::color grey(zel::grip_grey_level, zel::grip_grey_level, zel::grip_grey_level);
    struct row
    {
        std::unique_ptr<zel::grip_model> (*make)();
        // One entry for each part, in the order of the parts: the leather grip has {true, false},
        // so its first part takes the colour and its second stays grey whatever colour is set.
        std::vector<bool> coloured; // per primitive: the colour, else the grip grey
    };
    const row rows[] = {
        {build<zel::grip_krellin_handle_240>, {true}},
        {build<zel::grip_3160>, {true}},
        {build<zel::grip_3187_inlaying>, {true, true}},
        {build<zel::grip_3188_arch>, {true}},
        {build<zel::grip_asmira>, {true, true, true}},
        {build<zel::grip_leather>, {true, false}},
        {build<zel::grip_dumarel>, {true}},
    };
    for (const row& r : rows) {
        const std::unique_ptr<zel::grip_model> grip = r.make();
        SCOPED_TRACE(grip->class_id());
        // Both conditions stop the test: the colour is dereferenced in the loop, and the number of
        // parts must match the row before it is used as the index range. A part added to a model
        // also fails here until its row says how it is coloured.
        ASSERT_TRUE(grip->get_color());
        ASSERT_EQ(grip->get_parts().size(), r.coloured.size());
        for (std::size_t i = 0; i < r.coloured.size(); ++i) {
            EXPECT_EQ(part(*grip, i).get_brush().get_color(),
                      r.coloured[i] ? grip->get_color()->get_draw_color() : grey)
                << "primitive " << i;
        }
    }
}

TEST_F(grip_shapes, AGripInErrorDrawsEveryPublishedPrimitiveRed)
{
    zel::grip_asmira grip(&catalogue_translations);
    // The state is set on a grip that already has its parts, so their pens must change at once.
    // Resetting it has to bring the black pen back, not merely clear the state.
    grip.set_error_state(1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(part(grip, i).get_pen().get_color(), graphics::color(255, 0, 0)) << i;
        EXPECT_EQ(part(grip, i).get_pen().get_width(), 2u);
    }
    grip.reset_error_state();
    EXPECT_EQ(part(grip, 2).get_pen().get_color(), graphics::color(0, 0, 0));
}

// ---- Copies onto the partner doors ----

TEST_F(grip_shapes, AGripPlacedOnAFlaggedDoorIsCopiedOnceOntoEachPartnerDoor)
{
    // A door hung on the left and two doors hung on the right within its
    // height: the module's doors that are its partners.
    const turning_door_info door_rules;
    // The rules, the line and the module are declared in this order because each is pointed to by
    // the next. Locals are destroyed in reverse, so the module goes first and holds no dangling
    // pointer while it is torn down.
    catalogue_doubles::interior_info_double line;
    line.door_rules = &door_rules;
    catalogue_doubles::walled_module_double module;
    module.set_interior_info(&line);
    module.set_size(vector3<int>(8000, 20000, 5000));
    auto* door = new catalogue_doubles::turning_door_double;
    auto* left = new catalogue_doubles::turning_door_double;
    auto* right = new catalogue_doubles::turning_door_double;
    // The number is the hinge side: the flagged door has side 0 and both partners have side 1. In
    // the loop, left becomes the lower partner, from 0 to 10000, and right the upper one, from
    // 10000 to 20000.
    const std::pair<catalogue_doubles::turning_door_double*, int> doors[] = {{door, 0}, {left, 1}, {right, 1}};
    for (const auto& [d, side] : doors) {
        // The module owns the door from here on, so the test deletes none of the three.
        ASSERT_TRUE(module.add_child_object(d));
        d->set_size(vector3<int>(4000, 20000, 190));
        d->reference_size = vector3<int>(4000, side == 0 ? 20000 : 10000, 190);
        d->reference_position = vector3<int>(0, d == right ? 10000 : 0, 0);
        d->hinge_side = side;
    }
    // The order counts in this comparison: the lower partner, added first, comes first. If the
    // doors were no partners, no copy could be expected below.
    ASSERT_EQ(door->get_partner_doors(), (std::vector<zel::turning_door*>{left, right}));
    // The flag has to be set before the grip is placed, because placing the grip is what makes the
    // copies. It works once and is cleared by that placing, as checked further down.
    door->set_flag(zel::FLAG_CLONE_GRIP_TO_MATCHING_DOORS);
    auto* grip = new zel::grip_d_160(&catalogue_translations);
    ASSERT_TRUE(door->add_child_object(grip));
    grip->place(vector3<int>(300, 9000, 190), grip->get_size());

    // Each copy keeps its edge margin (100 mm) inside its door's opening,
    // widened by the door's 7 mm overlap: the lower partner's opening ends
    // at 1000 mm, 993 mm below the door's top less that overlap, so the
    // copy's foot stays at 2000 - 993 - 100 - 172 = 735 mm; the upper one's
    // opening starts there, the foot at 1000 - 7 + 100 = 1093 mm.
    const std::pair<catalogue_doubles::turning_door_double*, int> heights[] = {{left, 7350}, {right, 10930}};
    for (const auto& [partner, height] : heights) {
        ASSERT_EQ(partner->get_child_objects().size(), 1u);
        auto* copy = dynamic_cast<zel::grip_d_160*>(partner->get_child_objects().front());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(partner->grips_placed, 1);
        // The original lies and stays lying, but each copy is upright, so its box is 120 x 1720.
        // At the original's height of 9000 a copy would reach 10720 and cross the border at 10000
        // between the partners, so the lower copy moves down to 7350 and the upper one up to
        // 10930.
        EXPECT_EQ(copy->get_handle_orientation(), 1);
        EXPECT_EQ(copy->get_size(), vector3<int>(120, 1720, 380));
        // Where the partner put it: its side distance (35 mm) from its
        // opening edge on the left, at the nearest height its margins leave.
        EXPECT_EQ(copy->get_position(), vector3<int>(350, height, 190)) << "where the partner put it";
        // The flag must not remain on the partner after the copy has been added, or it would still
        // be in force for grips added later.
        EXPECT_FALSE(partner->get_flag(zel::FLAG_PASSIVE_ADD));
        EXPECT_NE(&copy->get_body(), &grip->get_body()) << "the copy draws its own primitives";
    }
    EXPECT_FALSE(door->get_flag(zel::FLAG_CLONE_GRIP_TO_MATCHING_DOORS));
    EXPECT_EQ(grip->get_handle_orientation(), 0);

    // Placed again without the flag, the grip stays alone.
    grip->place(vector3<int>(300, 8000, 190), grip->get_size());
    EXPECT_EQ(left->get_child_objects().size(), 1u);
    EXPECT_EQ(right->grips_placed, 1);
}

// ---- The shipped meshes through the host's OBJ import ----

using tests_catalogue_grips_mesh_import_host::mesh_importing_host;

TEST_F(grip_shapes, MeshGripsAreSizedAndCentredByTheShippedMeshesAndAMissingFileLeavesAnEmptyShape)
{
    namespace fs = std::filesystem;
    // The meshes are copied to a temporary directory so that one can be deleted without touching
    // the source tree.
    zeltest::temp_dir dir("qrvgripmeshes");
    fs::copy(fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "models", dir.path());
    // Removing a file that is not there is no error. If the mesh were ever renamed, nothing would
    // be deleted, and the expected count of one failed load would reveal it.
    fs::remove(dir.path() / "greep 3158.obj");
    mesh_importing_host host;
    zeltest::log_capture log;
    // The capture is already open here because the files are read during registration: the failure
    // is in the log before any grip exists.
    register_catalogue_models(&host, dir.path());
    EXPECT_EQ(log.count("Failed to load model"), 1);
    EXPECT_TRUE(log.contains(1, "Failed to load model " + (dir.path() / "greep 3158.obj").string()));

    // Every mesh fills its grip's box, so the centring leaves it in place.
    const struct
    {
        std::unique_ptr<zel::grip_model> (*make)();
    } meshes[] = {{build<zel::grip_3157>},        {build<zel::grip_3159>},     {build<zel::grip_munsel_handle_250>},
                  {build<zel::grip_d_wood>},      {build<zel::grip_fendro>},   {build<zel::grip_hollin_knob>},
                  {build<zel::grip_hollin_tap>},  {build<zel::grip_hollin_dhandle>}};
    for (const auto& m : meshes) {
        const std::unique_ptr<zel::grip_model> grip = m.make();
        SCOPED_TRACE(grip->class_id());
        const primitives::boundingbox box = part(*grip, 0).get_boundingbox();
        // The box is compared with a small tolerance, but the position below must be exactly zero,
        // so a mesh that fills its grip's box may not be shifted even by a rounding remainder.
        EXPECT_NEAR(box.get_width(), grip->get_width(), 1e-3);
        EXPECT_NEAR(box.get_height(), grip->get_height(), 1e-3);
        EXPECT_NEAR(box.get_depth(), grip->get_depth(), 1e-3);
        EXPECT_EQ(part(*grip, 0).get_position(), vec(0, 0, 0));
        EXPECT_FALSE(part(*grip, 0).get_mesh().num_faces() == 0);
    }
    // Upright, a 3157 is turned a quarter and moved by its short side.
    auto* upright = place<zel::grip_3157>(100, 100, true);
    EXPECT_EQ(upright->get_size(), vector3<int>(180, 1750, 210));
    EXPECT_EQ(turn_of(part(*upright, 0)), 90);
    EXPECT_EQ(part(*upright, 0).get_position(), vec(180, 0, 0));
    EXPECT_EQ(part(*upright, 0).get_smoothing_threshold_angle(), 40);

    // The styles of a Munsel handle take its colour after the mesh.
    zel::grip_munsel_handle_250 munsel(&catalogue_translations);
    const auto& munsel_mesh = dynamic_cast<const primitives::custom&>(part(munsel, 0));
    // The list must not be empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(munsel_mesh.get_styles().empty());
    // Chrome is the default that the fixture gives this model, so the style has to carry the
    // grip's colour and not the one it was read with.
    EXPECT_EQ(munsel_mesh.get_styles().front().brush.get_color(), chrome->get_draw_color());

    // The 3158 without its file: an empty shape of the grip's own size, shown and coloured without harm.
    zel::grip_3158 missing(&catalogue_translations);
    // The size comes from the model's row and not from the mesh, so it holds without the file, and
    // a layout that uses the grip is not affected.
    EXPECT_EQ(missing.get_size(), vector3<int>(1450, 100, 350));
    const auto& empty = dynamic_cast<const primitives::custom&>(part(missing, 0));
    EXPECT_TRUE(empty.get_styles().empty());
    EXPECT_TRUE(empty.get_mesh().num_faces() == 0);
    EXPECT_EQ(published_categories(missing), std::vector<unsigned>{2});
    // Recolouring and turning run over a shape with no faces and no styles, so both have to cope
    // with empty lists. The log count afterwards shows that neither step tried to load the file
    // again.
    EXPECT_TRUE(missing.set_color(alu));
    missing.set_handle_orientation(1);
    EXPECT_EQ(log.count("Failed to load model"), 1) << "the grip adds no line of its own";
}

} // namespace tests_catalogue_grips_grip_shapes_test
