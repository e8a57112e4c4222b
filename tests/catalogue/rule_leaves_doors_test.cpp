// The leaves of the article-code rules that read sliding-door parts, wall
// objects and Gandor and Pellam interiors, made by property name through the
// leaf factory as the rule loader makes them.
//
// The door parts are the doubles of the door model (doubles/doubles.h), each
// named after the class that replaces it; the door hardware and grips, the
// wall objects and the Gandor and Pellam interiors implement only what the
// leaves ask and name the class that replaces them.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/rules/rule_parameters.h"
#include "doubles/doubles.h"
#include "modelbase/article/booltree_factory.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "rule_leaf_cases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace catalogue_rule_leaves_doors_test {

using model_stubs::interior_object_stub;
using rule_leaf_cases::check;
using rule_leaf_cases::plain_part;
using rule_leaf_cases::registered_colours;
using rule_leaf_cases::stranger;
using zel::article::property_operator;

// These numbers go into leaf_case::op, a plain int that make_leaf casts to property_operator, so
// each must equal the value of the operator meant. A renumbered enumeration would still compile,
// and the tables would then compare by another operator.
constexpr int equal = 0;
constexpr int greater = 1;
constexpr int member = 6;
constexpr int unequal = 10;

// Replaced by the side profile classes of the door lines.
class test_side_profile : public catalogue_doubles::base_profile_double
{
public:
    // The type text is what the PT_DOOR_PROFILE leaf is expected to compare, so a test chooses it
    // freely and recognises the profile by it.
    test_side_profile(std::string type, int profile_side) : m_type(std::move(type))
    {
        // Set here because the door later receives only the profile itself; door_tree gives 1 to
        // the left profile and 2 to the right one, and the leaves are expected to read the left.
        set_side(profile_side);
    }
    std::string class_id() const override { return m_type; }

private:
    std::string m_type;
};

// Googletest makes a new fixture for each test, so the rule parameters are registered and
// unregistered around each test body. The locals of a body are destroyed before TearDown runs, so
// trees, units and colours are gone while the parameters are still registered.
struct door_rule_leaves : ::testing::Test
{
    void SetUp() override { register_rule_parameters(); }
    void TearDown() override { unregister_rule_parameters(); }
};

// A top-hung two-track room-divider system of the line "qrv_rundvik_rolling"
// with one door 9000 wide: side profiles, a filling of four segments, and a
// part on the first segment.
struct door_tree
{
    // Declared first because members are initialised in the order of declaration and door below
    // reads parts.doors. The list must not be empty, since front() of an empty one is undefined;
    // the single width 9000 gives one door.
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({9000});
    // Held by value and only pointed to by the system, so it has to live as long as the system
    // does. The destructor body deletes the system before the members go, which keeps that order.
    // A test may change the descriptor after the tree is built and the leaves see the change.
    catalogue_doubles::doors_info_double info;
    catalogue_doubles::door_double* door = parts.doors.front();
    // The profiles, the filling, the segments and the part are created loose and hung into the
    // tree by the constructor. After that the pointers serve the tests for access only; none of
    // them is deleted by itself.
    test_side_profile* left = new test_side_profile("qrv_profile_left", 1);
    test_side_profile* right = new test_side_profile("qrv_profile_right", 2);
    catalogue_doubles::segmented_filling_double* filling = new catalogue_doubles::segmented_filling_double;
    std::vector<catalogue_doubles::segment_double*> segments;
    plain_part* on_segment = new plain_part;

    // Builds the chain the leaves climb: system, frame and door, then filling, segment and part. A
    // leaf evaluated on on_segment has to pass the segment, the filling and the door before it
    // reaches the system, which makes that part the deepest starting point of the tables.
    door_tree()
    {
        info.hanging = true;
        parts.system->info = &info;
        parts.system->set_collection_id("qrv_rundvik_rolling");
        // The options are filled in a local object and then handed over as a whole, so a further
        // option has to be set before set_options is called.
        zel::doors::system_options options;
        options.set_room_divider(true);
        parts.system->set_options(options);
        auto* rail = new catalogue_doubles::ceiling_rail_double;
        // Two tracks let the table tell the rail's count from a fallback: 2 equals "2" and is
        // greater than 1, while a missing system or frame compares as 0.
        rail->set_track_count(2);
        parts.frame->set_ceiling_rail(rail);
        door->set_side_profile(left);
        door->set_side_profile(right);
        door->set_filling(filling);
        // Puts the segments at heights 0, 5000, 10000 and 15000 and keeps them in that order, so
        // segments[i] is the segment counted from the bottom. They get no size here; stacked_door
        // sets positions and sizes anew where a test looks for a segment by height.
        for (int i = 0; i < 4; ++i) {
            segments.push_back(new catalogue_doubles::segment_double);
            segments.back()->set_position(vector3<int>(0, 5000 * i, 0));
            filling->add_segment(segments.back());
        }
        // Hung on the segment and not on the door, so that a leaf which looks just at the direct
        // parent would miss the door.
        segments.front()->add_child_object(on_segment);
    }
    // One delete is enough, as the other parts hang below the system and go with it. Deleting one
    // of them here as well would free it twice.
    ~door_tree() { delete parts.system; }
};

// Checks where each leaf begins its climb and what it compares when the climb finds nothing.
// Collection, hanging and tracks are read on the system itself as well as below it, whereas
// PT_ROOM_DIVIDER looks for a system above the object and so finds none when asked on the system.
TEST_F(door_rule_leaves, the_door_system_its_rail_and_its_descriptor)
{
    door_tree tree;
    // Has neither rail nor descriptor nor options set, to separate "a system that lacks the
    // answer" from "no system at all".
    catalogue_doubles::system_double plain_system;
    const plain_part outside;
    const auto* system = tree.parts.system;
    // Two kinds of missing value differ under negation. Without a system PT_DOOR_COLLECTION
    // compares false, so equal to "1" fails and the negated row holds. PT_ROOM_DIVIDER without a
    // system above answers false outright: "TRUE", equal, negated would hold if a value were
    // compared, yet false is expected.
    check({
        {"the system itself", system, "PT_DOOR_COLLECTION", "qrv_rundvik_rolling", equal, false, true},
        {"a part deep below", tree.on_segment, "PT_DOOR_COLLECTION", "qrv_rundvik_rolling", equal, false,
         true},
        {"another line", tree.door, "PT_DOOR_COLLECTION", "qrv_halvo", unequal, false, true},
        {"no system: false compared", &outside, "PT_DOOR_COLLECTION", "1", equal, false, false},
        {"no system: false compared, negated", &outside, "PT_DOOR_COLLECTION", "1", equal, true, true},
        {"a top-hung line", tree.door, "PT_DOORS_HANGING", "1", equal, false, true},
        {"a top-hung line, negated", tree.segments[2], "PT_DOORS_HANGING", "1", equal, true, false},
        {"no descriptor applies", &outside, "PT_DOORS_HANGING", "0", equal, false, true},
        {"the frame's tracks, on the system", system, "PT_NUMBER_OF_TRACKS", "2", equal, false, true},
        {"the frame's tracks, on a door", tree.door, "PT_NUMBER_OF_TRACKS", "1", greater, false, true},
        {"no system: false compared", &outside, "PT_NUMBER_OF_TRACKS", "0", equal, false, true},
        {"a room divider, on a door", tree.door, "PT_ROOM_DIVIDER", "TRUE", equal, false, true},
        {"on the system itself: no system above", system, "PT_ROOM_DIVIDER", "FALSE", unequal, false, false},
        {"on the system itself, negated", system, "PT_ROOM_DIVIDER", "TRUE", equal, true, false},
        {"no system", &outside, "PT_ROOM_DIVIDER", "FALSE", unequal, true, false},
    });
    // A system without the option and without an inner system.
    auto* door_in_plain = new catalogue_doubles::door_double;
    // The system owns the door from here on, so the door is not deleted by the test. It gives
    // PT_ROOM_DIVIDER a system above it, and the leaf then really compares FALSE instead of giving
    // up.
    plain_system.add_child_object(door_in_plain);
    check({
        {"no room divider", door_in_plain, "PT_ROOM_DIVIDER", "FALSE", equal, false, true},
        {"no frame: false compared", &plain_system, "PT_NUMBER_OF_TRACKS", "0", equal, false, true},
        {"no descriptor: false compared", door_in_plain, "PT_DOORS_HANGING", "1", equal, false, false},
    });
}

// Checks the leaves that read a door, including how they differ in their starting point: width,
// height and profile count the door itself as the door, while PT_NUMBER_OF_SEGMENTS looks only
// above the object, so the door itself gets the fallback 1 although its filling has four segments.
TEST_F(door_rule_leaves, the_door_its_profiles_and_its_segments)
{
    // Declared before the tree so that it is destroyed after it: the colours leave the
    // repositories only once no profile of the tree uses them any more. The other tests keep the
    // same order.
    registered_colours colours;
    const refcount_ptr<zel::object_color> anodised = colours.add("COL_ANODISED", {"GROUP_PROFILES"});
    door_tree tree;
    tree.left->set_color(anodised);
    // The three numbers are width, height and depth. The height 23500 is given only here, so a row
    // that finds it has read this door's own size.
    tree.door->set_size(vector3<int>(9000, 23500, 200));
    const plain_part outside;
    // Keeps no side profile, which for PT_DOOR_PROFILE has to give the same result as having no
    // door at all.
    catalogue_doubles::door_double bare_door;
    catalogue_doubles::segmented_filling_double loose_filling;
    loose_filling.add_segment(new catalogue_doubles::segment_double);
    // A child that is no segment: were the children counted and not the segments, the loose
    // filling would give 2 where 1 is expected.
    loose_filling.add_child_object(new plain_part);
    auto* double_filling = new model_stubs::double_filling_stub(nullptr);
    catalogue_doubles::door_double door_with_double;
    door_with_double.set_filling(double_filling);
    auto* in_double = new plain_part;
    // The part hangs on the door beside the double filling. The leaf therefore does find a door
    // above it, but that door's filling is not a segmented one, and the count falls back to 1.
    door_with_double.add_child_object(in_double);
    // Missing doors compare as 0 for the sizes and as 1 for the segment count. For the profile
    // colour an operator other than equal, unequal or member is expected to fail first and be
    // negated afterwards, which is why greater with the negate flag gives true even though the
    // colour is there.
    check({
        {"the door's width", tree.door, "PT_DOOR_WIDTH", "9000", equal, false, true},
        {"the width of the door above", tree.on_segment, "PT_DOOR_WIDTH", "9000", equal, false, true},
        {"the door's height", tree.segments[1], "PT_DOOR_HEIGHT", "23500", equal, false, true},
        {"no door: 0 compared", &outside, "PT_DOOR_WIDTH", "0", equal, false, true},
        {"no door: 0 compared", &outside, "PT_DOOR_HEIGHT", "0", equal, false, true},
        {"the left profile's type", tree.on_segment, "PT_DOOR_PROFILE", "qrv_profile_left", equal, false,
         true},
        {"not the right one", tree.door, "PT_DOOR_PROFILE", "qrv_profile_right", equal, false, false},
        {"no door: the empty text is unequal", &outside, "PT_DOOR_PROFILE", "qrv_profile_left", unequal,
         false, true},
        {"a door without profiles is no door", &bare_door, "PT_DOOR_PROFILE", "", equal, false, true},
        {"the left profile's colour", tree.door, "PT_DOOR_PROFILE_COLOR", "COL_ANODISED", equal, false, true},
        {"its colour in a group", tree.segments[0], "PT_DOOR_PROFILE_COLOR", "GROUP_PROFILES", member, false,
         true},
        {"in a group, negated", tree.segments[0], "PT_DOOR_PROFILE_COLOR", "GROUP_PROFILES", member, true,
         false},
        {"another operator", tree.door, "PT_DOOR_PROFILE_COLOR", "COL_ANODISED", greater, true, true},
        {"no door", &outside, "PT_DOOR_PROFILE_COLOR", "COL_ANODISED", unequal, true, false},
        {"on the door itself: no door above", tree.door, "PT_NUMBER_OF_SEGMENTS", "1", equal, false, true},
        {"a part of the door: its filling's four", tree.segments[3], "PT_NUMBER_OF_SEGMENTS", "4", equal,
         false, true},
        {"a segmented filling counts its own", &loose_filling, "PT_NUMBER_OF_SEGMENTS", "1", equal, false,
         true},
        {"a double filling does not count", in_double, "PT_NUMBER_OF_SEGMENTS", "1", equal, false, true},
        {"no door: 1 compared", &outside, "PT_NUMBER_OF_SEGMENTS", "1", equal, false, true},
    });
}

// Checks that the strips are counted over the whole door, not around the object asked. The part
// asked sits on the first segment, which has one strip, and the answer is still 3.
TEST_F(door_rule_leaves, the_decor_profiles_of_the_door_above)
{
    door_tree tree;
    // Three of the four segments get a strip, so the expected 3 cannot be confused with the number
    // of segments. The strips are children of the segments, two levels below the door, and a count
    // of the door's direct children would miss them.
    for (int i = 0; i < 3; ++i) {
        tree.segments[i]->add_child_object(new catalogue_doubles::decor_profile_double);
    }
    const plain_part outside;
    check({
        {"a part of the door", tree.on_segment, "PT_NUMBER_OF_DECOSTRIPS", "3", equal, false, true},
        {"on the door itself: no door above", tree.door, "PT_NUMBER_OF_DECOSTRIPS", "0", equal, false, true},
        {"no door: 0 compared", &outside, "PT_NUMBER_OF_DECOSTRIPS", "0", equal, false, true},
        {"no door, negated", &outside, "PT_NUMBER_OF_DECOSTRIPS", "0", equal, true, false},
    });
}

// Checks which face a segment orders, and what the back colour leaf then reports. The rules depend
// on the groups of both colours, so the colours are built first with just the groups that trigger
// one rule or another.
TEST_F(door_rule_leaves, segment_colours)
{
    registered_colours colours;
    // The colours without a group trigger no rule, so they show what is ordered by default.
    const auto plain = colours.add("COL_PLAIN", {});
    const auto plain_back = colours.add("COL_PLAIN_BACK", {});
    const auto centre = colours.add("COL_CENTRE", {});
    const auto supplementary = colours.add("COL_SUPPLEMENTARY", {"SUPPLEMENTARY_PANELS"});
    const auto allowing = colours.add("COL_ALLOWING", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const auto vinyl = colours.add("COL_VINYL", {"VINYL"});
    // In both groups on purpose: behind a supplementary front it meets the condition of the
    // supplementary rule as well as that of the vinyl rule, and the back has to be ordered.
    const auto vinyl_back = colours.add("COL_VINYL_BACK", {"VINYL", "ALLOW_SUPPLEMENTARY_PANEL"});

    // Each segment orders its article colour (the colour of its current
    // face) unless a rule picks another.
    auto make = [&](const refcount_ptr<zel::object_color>& front,
                    const refcount_ptr<zel::object_color>& back) {
        // An empty pointer for back means a segment without back colour. The segments stand alone,
        // outside any door, so the unique_ptr is their owner and the tables take them by get().
        auto s = std::make_unique<catalogue_doubles::segment_double>();
        s->set_color(front);
        s->set_back_color(back);
        return s;
    };
    const auto sunken = make(plain, plain_back);
    sunken->set_flag("FLAG_SEGPAT_SUNKEN_BORDERS");
    // Differs from the front and the back, so the row can tell that the centre was chosen.
    sunken->set_center_color(centre);
    const auto sunken_same = make(plain, plain_back);
    sunken_same->set_flag("FLAG_SEGPAT_SUNKEN_BORDERS");
    sunken_same->set_center_color(plain);
    // Has the flag but neither a centre nor a back colour, which leaves the front as the only
    // colour that can be ordered.
    const auto sunken_without = make(plain, {});
    sunken_without->set_flag("FLAG_SEGPAT_SUNKEN_BORDERS");
    const auto ordinary = make(plain, plain_back);
    // Turns the back face into the current one. Without a rule the article colour is then
    // COL_PLAIN_BACK, which shows that the default follows the current face and is not simply the
    // front.
    ordinary->set_current_side(1);
    const auto supplementary_front = make(supplementary, allowing);
    // The same two colours as above with the faces exchanged. Both segments have to order
    // COL_ALLOWING, so the choice follows the colour groups and not the face.
    const auto supplementary_back = make(allowing, supplementary);
    const auto no_back = make(supplementary, {});
    const auto vinyl_front = make(vinyl, plain_back);
    const auto both_vinyl = make(vinyl, vinyl_back);
    const auto supplementary_vinyl_back = make(supplementary, vinyl_back);

    // The two properties complement each other. For supplementary_front the object colour is the
    // back's COL_ALLOWING, so PT_SEGMENT_BACK_COLOR gives the front's COL_SUPPLEMENTARY. For
    // supplementary_back the front is ordered and the back colour stays the back's own. A change
    // to one rule has to keep the other in step, or one face would be named twice and the other
    // not at all.
    check({
        {"sunken borders: the centre colour", sunken.get(), "PT_OBJECT_COLOR", "COL_CENTRE", equal, false,
         true},
        {"sunken borders, centre as the front", sunken_same.get(), "PT_OBJECT_COLOR", "COL_PLAIN", equal,
         false, true},
        {"sunken borders without centre", sunken_without.get(), "PT_OBJECT_COLOR", "COL_PLAIN", equal, false,
         true},
        {"no rule: the article colour, here the back face's", ordinary.get(), "PT_OBJECT_COLOR", "COL_PLAIN_BACK", equal, false, true},
        {"a supplementary front with an allowing back orders the back", supplementary_front.get(),
         "PT_OBJECT_COLOR", "COL_ALLOWING", equal, false, true},
        {"an allowing front with a supplementary back orders the front", supplementary_back.get(),
         "PT_OBJECT_COLOR", "COL_ALLOWING", equal, false, true},
        {"no back colour: the front", no_back.get(), "PT_OBJECT_COLOR", "COL_SUPPLEMENTARY", equal, false, true},
        {"a vinyl front", vinyl_front.get(), "PT_OBJECT_COLOR", "COL_VINYL", equal, false, true},
        {"a vinyl back wins over a vinyl front", both_vinyl.get(), "PT_OBJECT_COLOR", "COL_VINYL_BACK", equal,
         false, true},
        {"a vinyl back wins over the supplementary rule", supplementary_vinyl_back.get(), "PT_OBJECT_COLOR",
         "COL_VINYL_BACK", equal, false, true},
        {"in a group", both_vinyl.get(), "PT_OBJECT_COLOR", "VINYL", member, false, true},

        {"the back colour", ordinary.get(), "PT_SEGMENT_BACK_COLOR", "COL_PLAIN_BACK", equal, false, true},
        {"a supplementary front orders the front", supplementary_front.get(), "PT_SEGMENT_BACK_COLOR",
         "COL_SUPPLEMENTARY", equal, false, true},
        {"its colour in a group", supplementary_back.get(), "PT_SEGMENT_BACK_COLOR", "SUPPLEMENTARY_PANELS",
         member, false, true},
        {"no back colour is in no group", sunken_without.get(), "PT_SEGMENT_BACK_COLOR", "VINYL", member,
         false, false},
        {"another operator fails", ordinary.get(), "PT_SEGMENT_BACK_COLOR", "COL_PLAIN_BACK", greater, false,
         false},
    });
    const plain_part other;
    // An object that is no segment gives false in both rows. The negate flag must not turn that
    // into true, or a negated rule would match foreign objects.
    check({{"not a segment", &other, "PT_SEGMENT_BACK_COLOR", "", equal, false, false},
           {"not a segment, negated", &other, "PT_SEGMENT_BACK_COLOR", "", equal, true, false}});
}

// Replaced by zel::wall_panel_std of the wall objects.
class test_wall_panel : public interior_object_stub<zel::wall_panel_std>
{
public:
    // The flags are independent of each other, so one panel can serve the rows on side panels and
    // those on the grain at the same time: left_side is also the rotated one, right_side the
    // upright one.
    test_wall_panel(bool left, bool right, bool rotated)
        : interior_object_stub(nullptr), m_left(left), m_right(right), m_rotated(rotated)
    {
    }
    bool is_rotated() const override { return m_rotated; }
    // Side 0 is the left and side 1 the right; for another number the second branch gives false.
    // With only the right panel present, side 0 gives false, side 1 true and side 2 false.
    bool has_side_panel(int side) const override { return side == 0 ? m_left : side == 1 && m_right; }

private:
    bool m_left;
    bool m_right;
    bool m_rotated;
};

// Replaced by zel::wall_addon_panel of the wall objects.
class test_addon_panel : public interior_object_stub<zel::wall_addon_panel>
{
public:
    // Offers a grain direction but no side panels, since this class is asked only for what both
    // kinds of panel share and for its panel type.
    explicit test_addon_panel(bool rotated) : interior_object_stub(nullptr), m_rotated(rotated) {}
    bool is_rotated() const override { return m_rotated; }

private:
    bool m_rotated;
};

// Replaced by zel::wall_shelf of the wall objects.
class test_wall_shelf : public interior_object_stub<zel::wall_shelf>
{
public:
    test_wall_shelf(bool left, bool right) : interior_object_stub(nullptr), m_left(left), m_right(right) {}
    // True although a shelf is no panel: were the rotation leaf to read it, TRUE unequal to
    // "FALSE" would hold. The table expects false, so the leaf has to sort the shelf out by its
    // class before it asks for the rotation.
    bool is_rotated() const override { return true; }
    // Numbers the sides as the panel does, 0 left and 1 right. Both present make the U shape, just
    // one of them the L shape, none the standard shape.
    bool has_side(int side) const override { return side == 0 ? m_left : side == 1 && m_right; }

private:
    bool m_left;
    bool m_right;
};

// Replaced by zel::wall_audioset of the wall objects.
class test_audioset : public interior_object_stub<zel::wall_audioset>
{
public:
    // Takes numbers outside the two named variants too, so that the table can check how the leaf
    // treats them.
    explicit test_audioset(int variant) : interior_object_stub(nullptr), m_variant(variant) {}
    int get_variant() const override { return m_variant; }

private:
    int m_variant;
};

// A Pellam bedside unit of three drawer steps ((3100 - 160) / 960) whose
// drawer reaches into the top step: type "15-L". The Pellam policy is built
// for it and freed with it.
struct test_pellam
{
    test_pellam()
    {
        // The policies are shared by the whole program, not held by the unit, and have to be there
        // before the unit is made. Two test_pellam objects must therefore not live at the same
        // time, as the first one destroyed would free the policies of the other.
        build_interior_policies({make_interior_policy<pellam_info>});
        unit = std::make_unique<zel::pellam_interior>(nullptr);
        auto* module = new zel::pellam_module(nullptr);
        unit->insert_module(module, 0);
        // The height 3100 sets the number of steps: (3100 - 160) / 960 is a little over 3, so
        // three whole steps fit.
        module->set_size({4620, 3100, 4740});
        drawer = new zel::pellam_drawer(nullptr);
        module->add_child_object(drawer);
        // The drawer ends at 1200 + 1880 = 3080, above the end of the second step (2 x 960 = 1920,
        // or 2080 with the 160 added), and so lies in the third and top one. Another height or
        // position can change the type text that the tables expect.
        drawer->set_position({0, 1200, 180});
        // Fills the module's width of 4620, and 180 + 4560 = 4740 is its full depth.
        drawer->set_size({4620, 1880, 4560});
    }
    ~test_pellam()
    {
        // Freed by hand because the member itself would be destroyed only after this body, when
        // the policies are already gone.
        unit.reset();
        free_interior_policies();
    }
    std::unique_ptr<zel::pellam_interior> unit;
    // Belongs to the module and through it to the unit; it is invalid once the unit is freed.
    zel::pellam_drawer* drawer = nullptr;
};

// Checks leaves that each read one family of classes. Their texts are derived from flags and
// numbers of the object, and an object of another class has to get false whatever the negate flag
// says.
TEST_F(door_rule_leaves, wall_objects_and_pellam_interiors)
{
    // No side panel means the standard type; one side panel, left or right, is enough for
    // PANEL_SIDES.
    const test_wall_panel sides_joined(false, false, false);
    const test_wall_panel left_side(true, false, true);
    const test_wall_panel right_side(false, true, false);
    const test_addon_panel addon(true);
    const test_wall_shelf shelf_u(true, true);
    const test_wall_shelf shelf_left(true, false);
    const test_wall_shelf shelf_right(false, true);
    const test_wall_shelf shelf_plain(false, false);
    const test_audioset docking(1);
    const test_audioset bluetooth(2);
    // Variants 0 and 3 lie just outside the two named ones, 1 and 2, and have to fall back to the
    // docking station; only 2 gives Bluetooth.
    const test_audioset variant_0(0);
    const test_audioset variant_3(3);
    test_pellam pellam;
    zel::pellam_drawer* drawer = pellam.drawer;
    // Declared after pellam, so it is made while the policies exist and destroyed before they are
    // freed. It has no parent, so the climb to a Pellam interior ends without one and even unequal
    // gives false.
    const zel::pellam_drawer lone_drawer(nullptr);
    const plain_part other;
    check({
        {"no side panel present", &sides_joined, "PT_WALL_PANEL_TYPE", "PANEL_STANDARD", equal, false, true},
        {"a left side panel", &left_side, "PT_WALL_PANEL_TYPE", "PANEL_SIDES", equal, false, true},
        {"a right side panel", &right_side, "PT_WALL_PANEL_TYPE", "PANEL_SIDES", equal, false, true},
        {"an add-on panel", &addon, "PT_WALL_PANEL_TYPE", "PANEL_STANDARD", unequal, false, false},
        {"a rotated panel", &left_side, "PT_WALL_PATTERN_ROTATED", "TRUE", equal, false, true},
        {"an upright panel", &right_side, "PT_WALL_PATTERN_ROTATED", "FALSE", equal, false, true},
        {"an add-on panel by its grain", &addon, "PT_WALL_PATTERN_ROTATED", "TRUE", equal, false, true},
        {"a wall shelf is no panel", &shelf_u, "PT_WALL_PATTERN_ROTATED", "FALSE", unequal, false, false},
        {"both sides", &shelf_u, "PT_WALL_SHELF_SHAPE", "SHELF_SHAPE_U", equal, false, true},
        {"the left side", &shelf_left, "PT_WALL_SHELF_SHAPE", "SHELF_SHAPE_L", equal, false, true},
        {"the right side", &shelf_right, "PT_WALL_SHELF_SHAPE", "SHELF_SHAPE_L", equal, false, true},
        {"no side", &shelf_plain, "PT_WALL_SHELF_SHAPE", "SHELF_SHAPE_STANDARD", equal, false, true},
        {"docking station", &docking, "PT_WALL_AUDIOSET_VARIANT", "ASV_DOCKING_STATION", equal, false, true},
        {"Bluetooth", &bluetooth, "PT_WALL_AUDIOSET_VARIANT", "ASV_BLUETOOTH", equal, false, true},
        {"variant 0", &variant_0, "PT_WALL_AUDIOSET_VARIANT", "ASV_DOCKING_STATION", equal, false, true},
        {"variant 3", &variant_3, "PT_WALL_AUDIOSET_VARIANT", "ASV_DOCKING_STATION", equal, false, true},
        {"a Pellam interior", pellam.unit.get(), "PT_PELLAM_TYPE", "15-L", equal, false, true},
        {"a drawer below it", drawer, "PT_PELLAM_TYPE", "15-L", equal, false, true},
        {"a drawer outside any Pellam interior", &lone_drawer, "PT_PELLAM_TYPE", "15-L", unequal, false,
         false},
    });
    // Runs the same two rows for each property. The trace set in check() begins with the property
    // name, so a failure tells which pass of the loop it belongs to.
    for (const char* key : {"PT_WALL_PANEL_TYPE", "PT_WALL_PATTERN_ROTATED", "PT_WALL_SHELF_SHAPE",
                            "PT_WALL_AUDIOSET_VARIANT", "PT_PELLAM_TYPE"}) {
        check({{"another object", &other, key, "", unequal, false, false},
               {"another object, negated", &other, key, "", equal, true, false}});
    }
}

// The unit's article colour ranks its drawers by their prices in the
// catalogue database (catalogue_seed tests); without the ranking rule the
// unit has no colour, whatever its own.
TEST_F(door_rule_leaves, a_pellam_interior_without_its_drawer_ranking_has_no_colour)
{
    registered_colours colours;
    const auto oak = colours.add("COL_OAK", {});
    const auto white = colours.add("COL_WHITE", {});
    test_pellam pellam;
    // Both the drawer and the unit are coloured so that the leaf has two colours it could wrongly
    // take. Equal to COL_WHITE has to fail and unequal to COL_OAK has to hold, which together rule
    // out both.
    pellam.drawer->set_color(oak);
    pellam.unit->set_color(white);
    check({
        {"not its own", pellam.unit.get(), "PT_OBJECT_COLOR", "COL_WHITE", equal, false, false},
        {"no drawer colour is no colour", pellam.unit.get(), "PT_OBJECT_COLOR", "COL_OAK", unequal, false, true},
    });
}

// Each part below fails while it is read when told to, as a part of a broken
// design might: the leaf answers false, negated or not, and throws nothing.

// A light rail whose count fails while it is read.
class failing_light_rail : public zel::doors::light_rail
{
public:
    failing_light_rail() : light_rail(nullptr) {}
    // Throws what a failed dynamic_cast to a reference throws. The exception must not leave the
    // leaf's evaluate, or it would end the test before the remaining rows are checked.
    int get_light_count() const override { throw std::bad_cast(); }
};

// A light rail of the door hardware holding that many lights (placed by hand).
std::unique_ptr<zel::doors::light_rail> light_rail_with(int lights)
{
    auto rail = std::make_unique<zel::doors::light_rail>(nullptr);
    // Done before the lights are added, so that the rail's count is that of the lights placed here
    // and stays 0 when none is asked for.
    rail->set_automatic(false);
    for (int i = 0; i < lights; ++i) {
        // Places the lights at 1000, 2000, 3000 and so on, so no two share a position. For 0 the
        // loop does not run.
        rail->add_light(zel::doors::light_rail::light(1000 * (i + 1)));
    }
    return rail;
}

// A tube cover of the door hardware whose tube has the colour given (none
// for an unset one), the tube colour taken from the cover's first colour.
template <class Cover> class test_tube_cover : public Cover
{
public:
    // Works for both kinds of cover, as the constructor and the overridden method need only what
    // the two have in common. By default nothing fails and the cover answers as its base class
    // does.
    explicit test_tube_cover(const refcount_ptr<zel::object_color>& tube, bool fails = false)
        : Cover(nullptr), m_fails(fails)
    {
        if (tube) {
            // A cover that refuses the colour is reported here and not left to show up as a wrong
            // answer of the leaf. It has to be EXPECT, since googletest's ASSERT returns from the
            // function and cannot be used in a constructor. The name set_color depends on the
            // template parameter, so this-> is needed for it to be found in the base.
            EXPECT_TRUE(this->set_color(tube));
        }
    }
    // A cover whose reading fails.
    refcount_ptr<zel::object_color> get_tube_color() const override
    {
        // Fails only on reading, so the cover itself is built and coloured like a working one.
        if (m_fails) {
            throw std::bad_cast();
        }
        return Cover::get_tube_color();
    }

private:
    bool m_fails;
};
using test_short_tube = test_tube_cover<zel::doors::cover_short_tube>;
using test_long_tube = test_tube_cover<zel::doors::cover_long_tube>;

// Replaced by the door grips of the door styles (zel::doors::base_grip).
class test_door_grip : public model_stubs::object_stub<zel::doors::base_grip>
{
public:
    // The height y decides which segment the grip lies on, and on_front which face of it is read.
    // Both are relative to the parent, so y is a height in the door when the grip is added to the
    // door.
    test_door_grip(bool on_front, int x, int y, bool fails = false)
        : object_stub(nullptr), m_on_front(on_front), m_fails(fails)
    {
        set_position(vector3<int>(x, y, 0));
        // The grip is 1740 high, but the tables find the segment by its position and not by its
        // middle: at 6500 the middle would be at 7370, well inside the second segment, and still
        // none is expected.
        set_size(vector3<int>(360, 1740, 40));
    }
    bool is_on_front() const override
    {
        // Thrown when the face is asked for, so the leaf fails in the midst of its work, after it
        // has accepted the object as a grip.
        if (m_fails) {
            throw std::bad_cast();
        }
        return m_on_front;
    }

private:
    bool m_on_front;
    bool m_fails;
};

// The Lumo and Ostrel lock of the door hardware with its flags at a height;
// a failing one throws when its left flag is read.
class test_swivel_lock : public zel::doors::lumo_ostrel_swivel_lock
{
public:
    // The height defaults to 0 for the locks that stand on no door, where it has no effect on the
    // expected text.
    test_swivel_lock(bool left, bool right, int y = 0, bool fails = false)
        : lumo_ostrel_swivel_lock(nullptr), m_fails(fails)
    {
        set_left(left);
        set_right(right);
        set_position(vector3<int>(170, y, 30));
    }
    bool get_left() const override
    {
        // Only the left flag fails; the right one and the position can still be read. The leaf
        // must not make a text out of the part it could read.
        if (m_fails) {
            throw std::bad_cast();
        }
        return lumo_ostrel_swivel_lock::get_left();
    }

private:
    bool m_fails;
};

// Replaced by zel::gandor_interior of the Gandor line.
class test_gandor : public model_stubs::walled_interior_stub_of<zel::gandor_interior>
{
public:
    // The width type is a plain number that the leaf compares as it stands, so 9000 is greater
    // than 8000 in the tables.
    explicit test_gandor(int width_type, bool fails = false)
        : walled_interior_stub_of(nullptr), m_width_type(width_type), m_fails(fails)
    {
    }
    int get_width_type() const override
    {
        // Fails only when the width is read. The interior is found above the segment as usual,
        // which sets this case apart from a segment without a Gandor interior.
        if (m_fails) {
            throw std::bad_cast();
        }
        return m_width_type;
    }

private:
    int m_width_type;
    bool m_fails;
};

// The door of door_tree with its four segments stacked 6000 high each in a
// filling placed at (100, 500) in the door; the segments' front colours are
// given, the second segment also has a back colour.
struct stacked_door
{
    door_tree tree;

    // Needs a front colour for each of the tree's four segments, as fronts is indexed without a
    // check; a shorter list would be read beyond its end. An empty second_back leaves the second
    // segment without back colour.
    stacked_door(const std::vector<refcount_ptr<zel::object_color>>& fronts,
                 const refcount_ptr<zel::object_color>& second_back)
    {
        tree.filling->set_position(vector3<int>(100, 500, 0));
        // The filling gets its size before the segments are coloured below, because a colour
        // change lays it out. Its height 24000 is that of four segments of 6000.
        tree.filling->set_size(vector3<int>(8800, 24000, 40));
        for (std::size_t i = 0; i < tree.segments.size(); ++i) {
            // Segment heights count from the filling, which starts at 500 in the door. In door
            // heights the borders are therefore 500, 6500, 12500, 18500 and 24500, and the grip
            // and lock tests choose their y by these.
            tree.segments[i]->set_position(vector3<int>(0, static_cast<int>(i) * 6000, 0));
            tree.segments[i]->set_size(vector3<int>(8800, 6000, 40));
            tree.segments[i]->set_color(fronts[i]);
        }
        tree.segments[1]->set_back_color(second_back);
    }
    // A part added to the door, which owns it.
    template <class T> T* add(T* part)
    {
        // The caller gets the pointer back with its own type for the table, but must not delete
        // it.
        tree.door->add_child_object(part);
        return part;
    }
};

// Checks two leaves that treat a missing value differently: the light count compares 0 for an
// object that is no rail, while the tube colour gives false for an object without one.
TEST_F(door_rule_leaves, light_rails_and_tube_covers)
{
    registered_colours colours;
    // The groups are part of the setup: TUBE_COLORS is what the member rows look for, and
    // test_tube_cover reports a failure if a cover does not accept the colour.
    const auto black = colours.add("COL_TUBE_BLACK", {"TUBE_COLORS", "ALLOWED_DECOSTRIP_COLORS_RUNDVIK"});
    const std::unique_ptr<zel::doors::light_rail> three_lights = light_rail_with(3);
    const std::unique_ptr<zel::doors::light_rail> no_lights = light_rail_with(0);
    const zel::doors::light_rail& three = *three_lights;
    const zel::doors::light_rail& none = *no_lights;
    const failing_light_rail broken_rail;
    const test_short_tube short_black(black);
    const test_long_tube long_black(black);
    // The empty pointer skips set_color altogether, so these covers have no first colour to take
    // the tube colour from.
    const test_short_tube short_unset({});
    const test_long_tube long_unset({});
    // Has the same colour as short_black, so its rows would hold if the reading did not fail.
    const test_short_tube broken_cover(black, true);
    const plain_part other;
    // For the tube colour the order of checks matters. With a colour, greater fails and is then
    // negated to true. Without a colour the same operator and flag give false, so the missing
    // colour has to be noticed before the operator and the negation. A failing rail also gives
    // false twice, unlike the object that is no rail, where 0 equals "0" and only negation gives
    // false.
    check({
        {"three lights", &three, "PT_NR_OF_LIGHTRAIL_LIGHTS", "3", equal, false, true},
        {"three lights, negated", &three, "PT_NR_OF_LIGHTRAIL_LIGHTS", "3", equal, true, false},
        {"more than two", &three, "PT_NR_OF_LIGHTRAIL_LIGHTS", "2", greater, false, true},
        {"no lights", &none, "PT_NR_OF_LIGHTRAIL_LIGHTS", "0", equal, false, true},
        {"not a light rail: 0 compared", &other, "PT_NR_OF_LIGHTRAIL_LIGHTS", "0", equal, false, true},
        {"not a light rail, negated", &other, "PT_NR_OF_LIGHTRAIL_LIGHTS", "0", equal, true, false},
        {"a failing rail", &broken_rail, "PT_NR_OF_LIGHTRAIL_LIGHTS", "3", equal, false, false},
        {"a failing rail, negated", &broken_rail, "PT_NR_OF_LIGHTRAIL_LIGHTS", "3", equal, true, false},

        {"a short tube's colour", &short_black, "PT_TUBE_COLOR", "COL_TUBE_BLACK", equal, false, true},
        {"a long tube's colour", &long_black, "PT_TUBE_COLOR", "COL_TUBE_BLACK", equal, false, true},
        {"its colour, negated", &short_black, "PT_TUBE_COLOR", "COL_TUBE_BLACK", equal, true, false},
        {"another colour", &long_black, "PT_TUBE_COLOR", "COL_TUBE_WHITE", unequal, false, true},
        {"in a group", &long_black, "PT_TUBE_COLOR", "TUBE_COLORS", member, false, true},
        {"in a group, negated", &short_black, "PT_TUBE_COLOR", "TUBE_COLORS", member, true, false},
        {"another operator fails", &short_black, "PT_TUBE_COLOR", "COL_TUBE_BLACK", greater, false, false},
        {"another operator, negated", &short_black, "PT_TUBE_COLOR", "COL_TUBE_BLACK", greater, true, true},
        {"no tube colour: equal", &short_unset, "PT_TUBE_COLOR", "", equal, false, false},
        {"no tube colour: unequal", &long_unset, "PT_TUBE_COLOR", "COL_TUBE_BLACK", unequal, false, false},
        {"no tube colour: member, negated", &long_unset, "PT_TUBE_COLOR", "TUBE_COLORS", member, true, false},
        {"no tube colour: other, negated", &short_unset, "PT_TUBE_COLOR", "", greater, true, false},
        {"not a cover", &other, "PT_TUBE_COLOR", "COL_TUBE_BLACK", unequal, false, false},
        {"not a cover, negated", &other, "PT_TUBE_COLOR", "COL_TUBE_BLACK", equal, true, false},
        {"a failing cover", &broken_cover, "PT_TUBE_COLOR", "COL_TUBE_BLACK", equal, false, false},
        {"a failing cover, negated", &broken_cover, "PT_TUBE_COLOR", "COL_TUBE_BLACK", unequal, true, false},
    });
}

// Checks that the leaf finds the segment at the grip's height and takes the colour of the face the
// grip sits on. Where no surface is found, the answer depends on the operator.
TEST_F(door_rule_leaves, the_door_surface_under_a_grip)
{
    registered_colours colours;
    const auto white = colours.add("COL_WHITE", {});
    const auto glass = colours.add("COL_GLASS", {"GLASS_ALL"});
    const auto oak = colours.add("COL_OAK", {});
    const auto foil = colours.add("COL_FOIL", {});
    stacked_door door({white, glass, oak, white}, foil);
    // Door heights 500 to 6500 are the first segment, 6500 to 12500 the second.
    const auto* front_on_glass = door.add(new test_door_grip(true, 600, 7000));
    // Same place as the grip on the front, but on the back, where the second segment has its own
    // colour COL_FOIL.
    const auto* back_on_glass = door.add(new test_door_grip(false, 600, 7000));
    // Height 13000 is in the third segment, 12500 to 18500. That one has no back colour, so its
    // front colour has to be used.
    const auto* back_on_oak = door.add(new test_door_grip(false, 600, 13000));
    // Exactly on the border at 6500, which belongs to neither of the two segments.
    const auto* on_a_border = door.add(new test_door_grip(true, 600, 6500));
    // The filling ends at 500 + 24000 = 24500, so this grip lies 100 above it.
    const auto* above_the_filling = door.add(new test_door_grip(true, 600, 24600));
    // Stands where front_on_glass does, so a different answer can come only from the failure.
    const auto* broken = door.add(new test_door_grip(true, 600, 7000, true));
    // A grip on a profile of the door finds the segment at its height as well.
    auto* on_profile = new test_door_grip(true, 0, 13000);
    // The profile keeps its default position, so 13000 is taken as the door height here too, and
    // the third segment with COL_OAK is found.
    door.tree.left->add_child_object(on_profile);
    const test_door_grip on_no_door(true, 0, 7000);
    const plain_part other;
    // Without a surface, equal gives false and unequal gives true, both untouched by the negate
    // flag, while member fails and is then negated. An object that is no grip gets the same
    // answers for equal and unequal. A grip that throws gives false even for unequal, so a failure
    // must not be treated as "no surface".
    check({
        {"the segment's colour", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", equal, false, true},
        {"in a group", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "GLASS_ALL", member, false, true},
        {"in a group, negated", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "GLASS_ALL", member, true, false},
        {"equal, negated", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", equal, true, false},
        {"on the back: the back colour", back_on_glass, "PT_GRIP_ATTACH_SURF_COL", "COL_FOIL", equal, false,
         true},
        {"on the back without back colour", back_on_oak, "PT_GRIP_ATTACH_SURF_COL", "COL_OAK", equal, false,
         true},
        {"on a profile", on_profile, "PT_GRIP_ATTACH_SURF_COL", "COL_OAK", equal, false, true},
        {"another colour", back_on_oak, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", unequal, false, true},
        {"another operator", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", greater, true, true},
        {"on a border between segments: none", on_a_border, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", unequal,
         false, true},
        {"none: equal fails", on_a_border, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", equal, false, false},
        {"none: equal fails, negated", above_the_filling, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", equal, true,
         false},
        {"none: unequal holds, negated", above_the_filling, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", unequal,
         true, true},
        {"none: member, negated", above_the_filling, "PT_GRIP_ATTACH_SURF_COL", "GLASS_ALL", member, true,
         true},
        {"on no door", &on_no_door, "PT_GRIP_ATTACH_SURF_COL", "", unequal, false, true},
        {"on no door: equal", &on_no_door, "PT_GRIP_ATTACH_SURF_COL", "", equal, false, false},
        {"not a grip: unequal holds", &other, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", unequal, false, true},
        {"not a grip: equal fails", &other, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", equal, true, false},
        {"a failing grip", broken, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", unequal, false, false},
        {"a failing grip, negated", broken, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", equal, true, false},
    });

    // A line whose grips keep their own colour.
    door.tree.info.grip_surface_color = false;
    // The system points to the tree's descriptor, so the change takes effect without building the
    // door again. The grip that gave COL_GLASS above now answers as one without a surface.
    check({
        {"the line keeps the grip's colour", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", equal,
         false, false},
        {"no surface colour: unequal", front_on_glass, "PT_GRIP_ATTACH_SURF_COL", "COL_GLASS", unequal, false,
         true},
    });
}

// Checks that on a double filling the face picks the filling first, and that the segment found
// there is then read from its front colour, also for a grip on the back.
TEST_F(door_rule_leaves, the_grip_on_a_double_filling_takes_the_segment_of_its_face)
{
    registered_colours colours;
    const auto white = colours.add("COL_WHITE", {});
    const auto mirror = colours.add("COL_MIRROR", {});
    const auto foil = colours.add("COL_FOIL", {});
    door_tree tree;
    // Takes the place of the segmented filling that door_tree put in. From here on tree.filling
    // and tree.segments are not to be used.
    auto* pair = new catalogue_doubles::double_filling_double;
    tree.door->set_filling(pair);
    for (int face = 0; face < 2; ++face) {
        auto* filling = new catalogue_doubles::segmented_filling_double;
        // The flag is true for the back, so pass 0 fills the front with white and pass 1 the back
        // with mirror.
        pair->set_filling(face == 1, filling);
        // Coloured before it goes in: a colour change lays out the filling,
        // which has no size here.
        auto* part = new catalogue_doubles::segment_double;
        part->set_color(face == 0 ? white : mirror);
        part->set_back_color(foil);
        filling->add_segment(part);
        // One segment of 20000 fills each face from height 0, so a grip at 7000 finds it and one
        // at 21000 does not. The size comes after the segment is added, so that being put into a
        // filling without size cannot change it.
        part->set_size(vector3<int>(9000, 20000, 40));
    }
    auto* front = new test_door_grip(true, 600, 7000);
    auto* back = new test_door_grip(false, 600, 7000);
    auto* above = new test_door_grip(false, 600, 21000);
    tree.door->add_child_object(front);
    tree.door->add_child_object(back);
    tree.door->add_child_object(above);
    check({
        {"on the front: the front filling's segment", front, "PT_GRIP_ATTACH_SURF_COL", "COL_WHITE", equal,
         false, true},
        {"on the back: the back filling's segment, not its back colour", back, "PT_GRIP_ATTACH_SURF_COL",
         "COL_MIRROR", equal, false, true},
        {"above the segments: none", above, "PT_GRIP_ATTACH_SURF_COL", "COL_MIRROR", unequal, false, true},
    });
    // Empties only the back. The front filling still has a segment at height 7000, but a grip on
    // the back must not fall back to it.
    pair->set_filling(true, nullptr);
    check({{"no back filling: none", back, "PT_GRIP_ATTACH_SURF_COL", "COL_MIRROR", equal, false, false}});
}

// Checks a text put together from two sources: the segment at the lock's height gives the material
// and the two flags give the number at the end.
TEST_F(door_rule_leaves, the_lock_text_of_a_swivel_lock)
{
    registered_colours colours;
    const auto white = colours.add("COL_WHITE", {});
    const auto glass = colours.add("COL_GLASS", {"GLASS_ALL"});
    // The second segment is the only one in GLASS_ALL, so a GLASS text can come only from heights
    // 6500 to 12500.
    stacked_door door({white, glass, white, white}, {});
    // The door's heights 6500 to 12500 are the glass segment.
    const auto* both_on_glass = door.add(new test_swivel_lock(true, true, 9890));
    // Has just the left flag, and right_on_panel just the right one. Both have to give 1, so the
    // number counts the flags and does not tell which is set.
    const auto* left_on_panel = door.add(new test_swivel_lock(true, false, 13000));
    const auto* right_on_panel = door.add(new test_swivel_lock(false, true, 1000));
    const auto* neither_on_panel = door.add(new test_swivel_lock(false, false, 1000));
    const auto* above_the_filling = door.add(new test_swivel_lock(true, true, 24600));
    const auto* broken = door.add(new test_swivel_lock(true, true, 9890, true));
    const test_swivel_lock no_door_none(false, false);
    const test_swivel_lock no_door_left(true, false);
    const test_swivel_lock no_door_both(true, true);
    const plain_part other;
    // The text is traced as LOCKTYPE_GLASS or LOCKTYPE_PANEL, then an underscore and the number of
    // flags set: both flags at height 9890 give LOCKTYPE_GLASS_2. Without a segment or a door the
    // first part is missing and only "_2" remains. An object that is no lock returns the negate
    // flag itself, whatever the operator, whereas a failing lock returns false even when negated.
    check({
        {"both cylinders on glass", both_on_glass, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_GLASS_2", equal, false,
         true},
        {"negated once", both_on_glass, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_GLASS_2", equal, true, false},
        {"another text, negated once", both_on_glass, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_PANEL_2", equal, true,
         true},
        {"the left cylinder on a panel", left_on_panel, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_PANEL_1", equal,
         false, true},
        {"the right cylinder on a panel", right_on_panel, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_PANEL_1", equal,
         false, true},
        {"no cylinder", neither_on_panel, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_PANEL_0", equal, false, true},
        {"no segment at its height", above_the_filling, "PT_LO_DOOR_LOCK_TYPE", "_2", equal, false, true},
        {"on no door", &no_door_none, "PT_LO_DOOR_LOCK_TYPE", "_0", equal, false, true},
        {"on no door, left", &no_door_left, "PT_LO_DOOR_LOCK_TYPE", "_1", equal, false, true},
        {"on no door, both", &no_door_both, "PT_LO_DOOR_LOCK_TYPE", "_2", equal, false, true},
        {"on no door, unequal", &no_door_both, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_PANEL_2", unequal, false,
         true},
        {"not a lock: the negate flag", &other, "PT_LO_DOOR_LOCK_TYPE", "_0", equal, false, false},
        {"not a lock, negated", &other, "PT_LO_DOOR_LOCK_TYPE", "_0", unequal, true, true},
        {"a failing lock", broken, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_GLASS_2", equal, false, false},
        {"a failing lock, negated", broken, "PT_LO_DOOR_LOCK_TYPE", "LOCKTYPE_GLASS_2", unequal, true, false},
    });
}

// Checks that the width type is read only from a segment, and from the Gandor interior at some
// level above it, not just from a direct parent.
TEST_F(door_rule_leaves, the_gandor_interior_of_a_segment)
{
    test_gandor gandor(9000);
    auto* door = new catalogue_doubles::door_double;
    // The interior is on the stack and owns the door, which owns the segment and the part; they
    // are freed with it.
    gandor.add_child_object(door);
    auto* in_gandor = new catalogue_doubles::segment_double;
    door->add_child_object(in_gandor);
    // Stands beside the segment below the same interior, so only its class can make the answer
    // differ.
    auto* part_in_gandor = new plain_part;
    door->add_child_object(part_in_gandor);
    test_gandor broken(9000, true);
    auto* in_broken = new catalogue_doubles::segment_double;
    broken.add_child_object(in_broken);
    const catalogue_doubles::segment_double outside;
    // A segment without an interior and an object that is no segment both return the negate flag.
    // A failing interior gives false with or without it, so the two cases must stay apart in the
    // leaf. For PT_NUMBER_OF_SEGMENTS the interior is compared as 1 and the negation applies as
    // usual.
    check({
        {"its width type", in_gandor, "PT_WIDTH_TYPE_ALTERNATE", "9000", equal, false, true},
        {"another width, negated", in_gandor, "PT_WIDTH_TYPE_ALTERNATE", "8000", equal, true, true},
        {"wider", in_gandor, "PT_WIDTH_TYPE_ALTERNATE", "8000", greater, false, true},
        {"a segment in no Gandor interior: the negate flag", &outside, "PT_WIDTH_TYPE_ALTERNATE", "9000",
         equal, false, false},
        {"in no Gandor interior, negated", &outside, "PT_WIDTH_TYPE_ALTERNATE", "9000", unequal, true, true},
        {"not a segment", part_in_gandor, "PT_WIDTH_TYPE_ALTERNATE", "9000", equal, false, false},
        {"not a segment, negated", part_in_gandor, "PT_WIDTH_TYPE_ALTERNATE", "9000", equal, true, true},
        {"the interior itself is no segment", &gandor, "PT_WIDTH_TYPE_ALTERNATE", "9000", equal, true, true},
        {"a failing interior", in_broken, "PT_WIDTH_TYPE_ALTERNATE", "9000", equal, false, false},
        {"a failing interior, negated", in_broken, "PT_WIDTH_TYPE_ALTERNATE", "9000", equal, true, false},

        {"a Gandor interior counts one segment", &gandor, "PT_NUMBER_OF_SEGMENTS", "1", equal, false, true},
        {"not two", &gandor, "PT_NUMBER_OF_SEGMENTS", "2", equal, false, false},
        {"one, negated", &gandor, "PT_NUMBER_OF_SEGMENTS", "1", equal, true, false},
    });
}

// A stranger can be passed to evaluate but belongs to none of the classes the leaves look for, so
// each leaf has to test the type before it uses the object.
TEST_F(door_rule_leaves, an_item_that_is_no_model_object_gets_the_answer_for_other_objects)
{
    const stranger item;
    // The fallbacks are the same as for plain_part in the tests above: 0 lights, 1 segment, the
    // negate flag for lock and width type, false for the tube colour, and for the grip true on
    // unequal and false on equal.
    check({
        {"no light rail: 0 compared", &item, "PT_NR_OF_LIGHTRAIL_LIGHTS", "0", equal, false, true},
        {"no cover", &item, "PT_TUBE_COLOR", "", equal, true, false},
        {"no grip: unequal holds", &item, "PT_GRIP_ATTACH_SURF_COL", "", unequal, false, true},
        {"no grip: equal fails", &item, "PT_GRIP_ATTACH_SURF_COL", "", equal, false, false},
        {"no lock: the negate flag", &item, "PT_LO_DOOR_LOCK_TYPE", "_0", equal, true, true},
        {"no segment: the negate flag", &item, "PT_WIDTH_TYPE_ALTERNATE", "0", equal, true, true},
        {"no Gandor interior nor filling: 1 compared", &item, "PT_NUMBER_OF_SEGMENTS", "1", equal, false,
         true},
    });
}

} // namespace catalogue_rule_leaves_doors_test
