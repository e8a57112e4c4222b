// The turning door's grips: the grip a new door gets (a knob 35 mm from the
// opening edge at 1050 mm, push-to-open at mid-height), where a grip dragged
// over the door may sit (guides and other grips it snaps to, the margins at
// the bottom and top, the long handle, the striped front, the link), the
// internal grip near a top or bottom edge, the children a door takes, and a
// push-to-open grip spread over a pair.
#include "turning_door_support.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/grooves_holder.h"

#include <algorithm>
#include <memory>

namespace tests_catalogue_turning_doors_turning_door_grips_test {

using turning_door_support::placing;
using turning_door_support::turning_door_world;

class TurningDoorGrips : public turning_door_world
{
public:
    void SetUp() override
    {
        turning_door_world::SetUp();
        m = module_of(5000);
    }
    // A door placed over the whole opening (hinges left), validated.
    zel::turning_door* placed(int height = 20000, int proposed_width = 4000)
    {
        auto* door = new zel::turning_door(nullptr);
        door->set_has_alu_frame(false);
        click(door, *m, try_place(*door, *m, {0, 0, 0}, {proposed_width, height, 0}));
        return door;
    }
    // The grip's world height (its lower edge).
    static int world_y(const zel::object& o) { return static_cast<int>(o.local_to_world(vector3<double>()).y); }

    // Where the door lets a new grip of the kind sit when it is dragged to
    // the door-local point: the answer and the adapted position.
    template <class Grip> std::pair<bool, vector3<int>> drag(zel::turning_door& door, vector3<int> p)
    {
        auto grip = std::make_unique<Grip>(nullptr);
        vector3<int> size = grip->get_size();
        const bool ok = door.place_grip(grip.get(), p, size);
        return {ok, p};
    }

    // A door standing alone: with or without the aluminium frame, of the
    // variant (1 = high gloss).
    static std::unique_ptr<zel::turning_door> standing_door(bool alu_frame, int variant = 0)
    {
        auto door = std::make_unique<zel::turning_door>(nullptr);
        door->set_has_alu_frame(alu_frame);
        if (variant != 0) {
            door->set_door_variant(variant);
        }
        return door;
    }

    catalogue_doubles::walled_module_double* m = nullptr;
};

TEST_F(TurningDoorGrips, ANewDoorGetsAKnobThirtyFiveMillimetresFromTheOpeningEdgeAt1050Millimetres)
{
    zel::turning_door* door = placed();
    auto* knob = dynamic_cast<zel::grip_knob*>(door->get_grip());
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(door->get_hinge_side(), 0);
    // Opening edge on the right: the knob's right edge 350 from it.
    EXPECT_EQ(knob->get_position().x + knob->get_width(), door->get_width() - 350);
    EXPECT_EQ(world_y(*knob), 10500);
    EXPECT_TRUE(knob->get_flag(zel::flag_place_vertical));
}

TEST_F(TurningDoorGrips, APushToOpenOrHighGlossDoorGetsItsGripAtMidHeightOnTheOpeningEdge)
{
    for (const char* kind : {"push-to-open", "high gloss"}) {
        SCOPED_TRACE(kind);
        restart();
        m = module_of(5000);
        auto* door = new zel::turning_door(nullptr);
        door->set_has_alu_frame(false);
        if (std::string(kind) == "push-to-open") {
            door->set_tip_on(true);
        } else {
            door->set_door_variant(1);
        }
        click(door, *m, try_place(*door, *m, {0, 0, 0}, {4000, 20000, 0}));
        auto* grip = dynamic_cast<zel::grip_zubor*>(door->get_grip());
        ASSERT_NE(grip, nullptr);
        // Candidate 7: half the grip's length (taken lying) below mid-height.
        const vector3<int> lying = zel::grip_rows::grip_zubor.size;
        EXPECT_EQ(grip->get_position().y, door->get_height() / 2 - lying.y / 2);
        // On the opening edge, at the grip's own reference distance from it.
        EXPECT_EQ(grip->get_position().x + grip->get_width(), door->get_width() - grip->get_side_distance());
    }
}

TEST_F(TurningDoorGrips, ADraggedKnobSnapsToTheNearestGuideOrGripAndStopsAtTheMargins)
{
    zel::turning_door* door = placed();
    const int door_y = world_y(*door);
    const vector3<int> knob = zel::grip_rows::grip_knob.size;
    const int x = 2000;
    // Near nothing: it stays where it is dragged.
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, 8000, 0}).second.y, 8000);
    // A height guide 30 mm above the knob's centre pulls it up by 300.
    const int centre = door_y + 8000 + knob.y / 2;
    space->add_guide(2, centre + 300);
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, 8000, 0}).second.y, 8300);
    // A nearer guide wins; at equal distance the later one replaces the earlier.
    space->add_guide(2, centre - 200);
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, 8000, 0}).second.y, 7800);
    space->add_guide(2, centre + 200);
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, 8000, 0}).second.y, 8200);
    // 50 mm and more away pulls nothing.
    zel::turning_door* other_door = placed(20000);
    (void)other_door;
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, 14000, 0}).second.y, 14000);

    // The margins: 100 mm above the reference bottom (less the overlap) and
    // below the top (less the top overlap and the knob).
    const int low = door->get_reference_position().y - door->get_position().y - 70;
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, 0, 0}).second.y, low + 1000);
    const int top_gap = (door->get_position().y + door->get_height()) -
                        (door->get_reference_position().y + door->get_reference_size().y) - 70;
    EXPECT_EQ(drag<zel::grip_knob>(*door, {x, door->get_height(), 0}).second.y,
              door->get_height() - top_gap - 1000 - knob.y);
    // Whatever the x, on the opening edge.
    const auto [ok, p] = drag<zel::grip_knob>(*door, {100, 9000, 0});
    EXPECT_TRUE(ok);
    EXPECT_EQ(p.x, door->get_width() - 350 - knob.x);
}

TEST_F(TurningDoorGrips, AKnobSnapsToAnotherGripsCentre)
{
    zel::turning_door* door = placed();
    auto* first = dynamic_cast<zel::interior_grip*>(door->get_grip());
    ASSERT_NE(first, nullptr);
    const int first_centre = static_cast<int>(first->local_to_world(vector3<double>()).y) + first->get_height() / 2;
    const vector3<int> knob = zel::grip_rows::grip_knob.size;
    const int door_y = world_y(*door);
    // Dragged 40 mm below the first knob's centre.
    const int p = first_centre - 400 - door_y - knob.y / 2;
    EXPECT_EQ(drag<zel::grip_knob>(*door, {1000, p, 0}).second.y, p + 400);
}

TEST_F(TurningDoorGrips, TheLongHandleNeedsItsLengthBelowTheTopMoreWithALock)
{
    const struct
    {
        int height;
        bool lock;
        bool taken;
    } rows[] = {{20000, false, true}, {20000, true, true}, {12000, false, true}, {12000, true, false},
                {11000, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.height) + (r.lock ? " with lock" : ""));
        restart();
        m = module_of(5000);
        zel::turning_door* door = placed(r.height);
        door->set_lock(r.lock);
        auto [ok, p] = drag<zel::grip_d_1104>(*door, {1000, 5000, 0});
        // Fixed in height: its offset of 54 mm above the reference bottom,
        // which for a door starting below the line's base height is the base
        // overlap less 11 mm.
        const int v = line.get_base_height() > door->get_reference_position().y
                          ? line.get_turning_door_offset() - 110
                          : door->get_reference_position().y - door->get_position().y;
        EXPECT_EQ(p.y, 540 + v);
        const int below_top = door->get_reference_position().y - door->get_position().y +
                              door->get_reference_size().y - (p.y - 540);
        EXPECT_EQ(ok, below_top >= (r.lock ? 12980 : 11980)) << below_top;
        EXPECT_EQ(ok, r.taken);
    }
}

TEST_F(TurningDoorGrips, AStripedFrontTakesOnlyPushToOpenAndALinkRefusesIt)
{
    zel::turning_door* door = placed();
    door->set_front_stripes(true);
    EXPECT_FALSE(drag<zel::grip_knob>(*door, {1000, 8000, 0}).first);
    EXPECT_TRUE(drag<zel::grip_zubor>(*door, {1000, 8000, 0}).first);
    door->set_front_stripes(false);
    door->set_link(true);
    EXPECT_FALSE(drag<zel::grip_zubor>(*door, {1000, 8000, 0}).first);
    EXPECT_FALSE(drag<zel::grip_none>(*door, {1000, 8000, 0}).first);
    EXPECT_TRUE(drag<zel::grip_knob>(*door, {1000, 8000, 0}).first);
}

TEST_F(TurningDoorGrips, AnInternalGripNearATopOrBottomEdgeJumpsToTheNearestCandidateLying)
{
    zel::turning_door* door = placed();
    const int w = door->get_width();
    const int h = door->get_height();
    const struct
    {
        const char* what;
        vector3<int> p;
        int id;
    } rows[] = {
        {"near the top middle", {w / 2, h - 500, 0}, 0},
        {"near the top, towards the opening edge", {w - 1500, h - 600, 0}, 1},
        {"near the bottom middle", {w / 2, 300, 0}, 2},
        {"near the bottom, towards the opening edge", {w - 1500, 400, 0}, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto grip = std::make_unique<zel::grip_internal>(nullptr);
        const zel::grip_position wanted = door->get_grip_position(r.id, grip.get());
        vector3<int> p = r.p;
        vector3<int> size = grip->get_size();
        EXPECT_TRUE(door->place_grip(grip.get(), p, size));
        EXPECT_EQ(p.x + size.x / 2, wanted.position.x);
        EXPECT_EQ(p.y + size.y / 2, wanted.position.y);
        EXPECT_FALSE(grip->get_flag(zel::flag_place_vertical)) << "it lies";
    }
}

TEST_F(TurningDoorGrips, TheChildrenADoorTakes)
{
    const auto framed = standing_door(true);
    const auto plain = standing_door(false);
    const auto gloss = standing_door(false, 1);
    const auto styled_gloss = standing_door(false, 1);
    styled_gloss->set_size(vector3<int>(5000, 20000, 220));
    styled_gloss->set_door_style(2);
    ASSERT_EQ(styled_gloss->get_door_style(), 2);
    const struct
    {
        std::unique_ptr<zel::object> child;
        bool framed, plain, gloss, styled_gloss;
    } rows[] = {
        {std::make_unique<zel::grip_internal>(nullptr), false, true, false, false},
        {std::make_unique<zel::grip_knob>(nullptr), true, true, true, true},
        {std::make_unique<zel::grip_d_1104>(nullptr), false, true, true, true},
        {std::make_unique<zel::grip_square_narrow>(nullptr), false, true, true, true},
        {std::make_unique<zel::grip_krellin>(nullptr), false, true, true, true},
        {std::make_unique<zel::grip_zubor>(nullptr), true, true, true, true},
        {std::make_unique<zel::grooves_holder>(nullptr), false, false, true, false},
        {std::make_unique<zel::turning_door_back_mirror>(nullptr), true, true, true, true},
        {std::make_unique<zel::turning_door>(nullptr), false, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.child->class_id());
        EXPECT_EQ(framed->accept_object(r.child.get()), r.framed);
        EXPECT_EQ(plain->accept_object(r.child.get()), r.plain);
        EXPECT_EQ(gloss->accept_object(r.child.get()), r.gloss);
        EXPECT_EQ(styled_gloss->accept_object(r.child.get()), r.styled_gloss);
    }
}

// What a door takes not it says why, for the refusal: a grip the aluminium
// frame or the high-gloss front takes not, grooves outside a high-gloss door
// without a style; a part it takes, or one no door takes, has no reason.
TEST_F(TurningDoorGrips, ADoorTellsWhyItTakesNotAGripOrGrooves)
{
    const auto framed = standing_door(true);
    const auto plain = standing_door(false);
    const auto gloss = standing_door(false, 1);
    const std::string alu = "ERR_GRIP_NOT_ON_ALU_FRAME";
    const std::string glossy = "ERR_GRIP_NOT_ON_HIGH_GLOSS";
    const std::string grooves = "ERR_GROOVES_ONLY_HIGH_GLOSS";
    const struct
    {
        std::unique_ptr<zel::object> child;
        std::string framed, plain, gloss;
    } rows[] = {
        {std::make_unique<zel::grip_internal>(nullptr), alu, "", glossy},
        {std::make_unique<zel::grip_d_1104>(nullptr), alu, "", ""},
        {std::make_unique<zel::grip_square_narrow>(nullptr), alu, "", ""},
        {std::make_unique<zel::grip_knob>(nullptr), "", "", ""},
        {std::make_unique<zel::grooves_holder>(nullptr), grooves, grooves, ""},
        {std::make_unique<zel::turning_door>(nullptr), "", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.child->class_id());
        // The test catalogue translates a key to itself.
        EXPECT_EQ(framed->refusal_reason(*r.child), r.framed);
        EXPECT_EQ(plain->refusal_reason(*r.child), r.plain);
        EXPECT_EQ(gloss->refusal_reason(*r.child), r.gloss);
    }
}

TEST_F(TurningDoorGrips, ASecondGripReplacesTheFirst)
{
    zel::turning_door* door = placed();
    ASSERT_TRUE(door->add_object(new zel::grip_d_160(nullptr)));
    ASSERT_TRUE(door->add_object(new zel::grip_d_320(nullptr)));
    const std::vector<zel::interior_grip*> grips = zel::find_descendants<zel::interior_grip>(door);
    ASSERT_EQ(grips.size(), 1u);
    EXPECT_NE(dynamic_cast<zel::grip_d_320*>(grips.front()), nullptr);
}

// The grips replaced hold others (a damaged design): each goes once (a
// sanitizer build reports a second look at a freed grip), on a single
// door and on both leaves of a pair taking push-to-open.
TEST_F(TurningDoorGrips, GripsHeldByTheReplacedGripsGoOnceWithThem)
{
    zel::turning_door* door = placed();
    ASSERT_TRUE(door->add_object(new zel::grip_d_160(nullptr)));
    ASSERT_TRUE(door->get_grip()->add_child_object(new zel::grip_knob(nullptr)));
    ASSERT_EQ(zel::find_descendants<zel::interior_grip>(door).size(), 2u);
    ASSERT_TRUE(door->add_object(new zel::grip_d_320(nullptr)));
    const std::vector<zel::interior_grip*> grips = zel::find_descendants<zel::interior_grip>(door);
    ASSERT_EQ(grips.size(), 1u);
    EXPECT_NE(dynamic_cast<zel::grip_d_320*>(grips.front()), nullptr);
    door->get_parent()->delete_child(door);

    zel::turning_door* left = placed(20000, 2000);
    std::vector<zel::turning_door*> doors = zel::collect_turning_doors_deep(m);
    ASSERT_EQ(doors.size(), 2u);
    zel::turning_door* right = doors[0] == left ? doors[1] : doors[0];
    for (zel::turning_door* leaf : {left, right}) {
        ASSERT_NE(leaf->get_grip(), nullptr);
        ASSERT_TRUE(leaf->get_grip()->add_child_object(new zel::grip_knob(nullptr)));
    }
    ASSERT_TRUE(left->add_object(new zel::grip_zubor(nullptr)));
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(left).size(), 1u);
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(right).size(), 1u);
    EXPECT_NE(dynamic_cast<zel::grip_zubor*>(right->get_grip()), nullptr);
}

TEST_F(TurningDoorGrips, PushToOpenOnAPairGoesToTheRightLeafAndTheLocksGo)
{
    // A pair: the proposed width under half the opening.
    zel::turning_door* left = placed(20000, 2000);
    std::vector<zel::turning_door*> doors = zel::collect_turning_doors_deep(m);
    ASSERT_EQ(doors.size(), 2u);
    zel::turning_door* right = doors[0] == left ? doors[1] : doors[0];
    ASSERT_EQ(left->get_hinge_side(), 0);
    ASSERT_EQ(right->get_hinge_side(), 1);
    EXPECT_EQ(left->get_partner_doors(), std::vector<zel::turning_door*>{right});
    EXPECT_EQ(right->get_partner_doors(), std::vector<zel::turning_door*>{left});
    left->set_lock(true);
    right->set_lock(true);
    ASSERT_TRUE(left->add_object(new zel::grip_zubor(nullptr)));
    auto* none = dynamic_cast<zel::grip_none*>(left->get_grip());
    ASSERT_NE(none, nullptr) << "the left leaf takes no grip";
    EXPECT_EQ(none->get_handle_orientation(), 1);
    EXPECT_NE(dynamic_cast<zel::grip_zubor*>(right->get_grip()), nullptr);
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(left).size(), 1u);
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(right).size(), 1u);
    EXPECT_FALSE(left->has_lock());
    EXPECT_FALSE(right->has_lock());

    // Another grip on a door whose grip is none: it is to be copied to the partner.
    ASSERT_FALSE(left->get_flag(zel::FLAG_CLONE_GRIP_TO_MATCHING_DOORS));
    auto* knob = new zel::grip_knob(nullptr);
    ASSERT_TRUE(left->add_object(knob));
    EXPECT_TRUE(left->get_flag(zel::FLAG_CLONE_GRIP_TO_MATCHING_DOORS) ||
                dynamic_cast<zel::grip_knob*>(right->get_grip()) != nullptr)
        << "flagged until the grip's placing copies it";
}

TEST_F(TurningDoorGrips, APassiveAddLooksForNoPartner)
{
    zel::turning_door* left = placed(20000, 2000);
    left->set_flag(zel::FLAG_PASSIVE_ADD);
    std::vector<zel::turning_door*> doors = zel::collect_turning_doors_deep(m);
    ASSERT_EQ(doors.size(), 2u);
    zel::turning_door* right = doors[0] == left ? doors[1] : doors[0];
    ASSERT_TRUE(left->add_object(new zel::grip_zubor(nullptr)));
    EXPECT_NE(dynamic_cast<zel::grip_zubor*>(left->get_grip()), nullptr);
    EXPECT_EQ(dynamic_cast<zel::grip_zubor*>(right->get_grip()), nullptr);
}

// A door 500 x 1800 mm turned by `rotation`, added to a corner module or a
// plain walled module of 1000 x 2000 x 600 mm.
struct door_in_module
{
    catalogue_doubles::corner_module_double corner;
    catalogue_doubles::walled_module_double plain;
    zel::walled_module& module;
    zel::turning_door* door = new zel::turning_door(nullptr);
    bool added = false;
    std::string what;

    door_in_module(bool in_corner, double rotation)
        : module(in_corner ? static_cast<zel::walled_module&>(corner) : plain),
          what(std::string(in_corner ? "corner" : "plain") + " module, rotation " + std::to_string(rotation))
    {
        module.set_size(vector3<int>(10000, 20000, 6000));
        door->set_size(vector3<int>(5000, 18000, 190));
        door->set_rotation(rotation);
        added = module.add_child_object(door);
        if (!added) {
            delete door;
            door = nullptr;
        }
    }
};

// What a door asks of the module it stands in, without a line's rules: in a
// corner module (corner type 0: the door not turned faces the corner) it
// takes the wide-angle hinges, the door facing the corner gets no grip and
// takes any, the other one gets the knob and takes only "no grip", and a
// back mirror on either is in error with the corner's reason (state 2); in
// a plain walled module the door faces no corner, keeps the standard hinges
// and its mirror stands free of that error.
TEST_F(TurningDoorGrips, ACornerModuleGivesItsDoorsWideAngleHingesTheirGripsAndRefusesTheirMirrors)
{
    const struct
    {
        bool in_corner;
        double rotation;
        bool faces;
        bool wide_hinges;
    } rows[] = {
        {true, 0.0, true, true},
        {true, 90.0, false, true},
        {false, 0.0, false, false},
    };
    for (const auto& r : rows) {
        door_in_module placed(r.in_corner, r.rotation);
        SCOPED_TRACE(placed.what);
        ASSERT_TRUE(placed.added);
        zel::turning_door* door = placed.door;
        ASSERT_EQ(door->get_turning_door_info(), nullptr);
        EXPECT_EQ(door->faces_corner(door, &placed.module), r.faces);
        EXPECT_EQ(door->uses_155_degree_hinges(), r.wide_hinges);
        door->rebuild_grips();
        const zel::interior_grip* grip = door->get_grip();
        ASSERT_NE(grip, nullptr);
        if (r.faces) {
            EXPECT_NE(dynamic_cast<const zel::grip_none*>(grip), nullptr) << grip->class_id();
        } else {
            EXPECT_NE(dynamic_cast<const zel::grip_knob*>(grip), nullptr) << grip->class_id();
        }
        const zel::grip_knob knob(nullptr);
        const zel::grip_none none(nullptr);
        EXPECT_EQ(door->accepts_grip(&knob), r.faces);
        EXPECT_TRUE(door->accepts_grip(&none));
        auto* mirror = new zel::turning_door_back_mirror(nullptr);
        ASSERT_TRUE(door->add_child_object(mirror));
        mirror->calc_env_dependencies();
        EXPECT_EQ((mirror->get_error_state() & 2) != 0, r.in_corner);
        bool told = false;
        for (int i = 0; i < mirror->get_number_of_error_ids_in_list(); ++i) {
            told = told || mirror->get_error_msg_id(i) == "FEEDBACK_ERROR_TDOOR_MIRROR_IN_CORNER";
        }
        EXPECT_EQ(told, r.in_corner);
    }
}

// What a door answers its line's policy about itself (zel::hinged_door), in
// the module it stands in: itself as the part, its grip, the doors of its
// module (itself among them), whether it stands in a corner module and faces
// the corner there (corner type 0: the door not turned faces it). The base
// policy reads these answers: in a corner module the door turned away from
// the corner takes only "no grip", the one facing it any grip, as does a
// door in a plain module.
TEST_F(TurningDoorGrips, ADoorTellsItsPolicyItsGripItsNeighboursAndWhetherItFacesTheCornerItStandsIn)
{
    const struct
    {
        bool in_corner;
        double rotation;
        bool faces;
    } rows[] = {
        {true, 0.0, true},
        {true, 90.0, false},
        {false, 0.0, false},
    };
    for (const auto& r : rows) {
        door_in_module placed(r.in_corner, r.rotation);
        SCOPED_TRACE(placed.what);
        ASSERT_TRUE(placed.added);
        zel::turning_door* door = placed.door;
        auto* other = new zel::turning_door(nullptr);
        other->set_size(vector3<int>(5000, 18000, 190));
        other->set_position(vector3<int>(5000, 0, 0));
        ASSERT_TRUE(placed.module.add_child_object(other));
        door->rebuild_grips();

        const zel::hinged_door& asked = *door;
        EXPECT_EQ(&asked.get_door_part(), door);
        ASSERT_NE(asked.get_grip_part(), nullptr);
        EXPECT_EQ(asked.get_grip_part(), door->get_grip());
        const std::vector<const zel::hinged_door*> beside = asked.get_hinged_doors_beside();
        EXPECT_EQ(beside.size(), 2u);
        EXPECT_NE(std::find(beside.begin(), beside.end(), static_cast<const zel::hinged_door*>(other)), beside.end());
        EXPECT_EQ(asked.stands_in_corner_module(), r.in_corner);
        EXPECT_EQ(asked.faces_its_corner(), r.faces);

        const zel::grip_knob knob(nullptr);
        const zel::grip_none none(nullptr);
        EXPECT_EQ(rules.accepts_grip(door, &knob), r.faces || !r.in_corner);
        EXPECT_TRUE(rules.accepts_grip(door, &none));
    }
}

} // namespace tests_catalogue_turning_doors_turning_door_grips_test
