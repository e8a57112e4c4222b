// The grips of the door styles: the Rundvik 55 grips placed on the rv55 side
// profile (heights, faces, sides) and placed again when it changes height,
// what the profile takes, their colours, names and frames, a design of each
// read back through the class registry; the door-face rule and the check
// after a change of the door that the grips share, on a door that answers
// its dividers, segments and faces as a test sets them.
#include "catalogue/doors/hardware/base_grip.h"
#include "../doubles/doubles.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "graphics/indexedfaceset.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_door_grips_test {

using namespace zel::doors;

// Colours with draw colours of their own, filed in the groups named, and the
// default profile colour; all taken out again at the end.
struct grip_colours : ::testing::Test
{
    // The colour goes into the repository before its groups, and every registration is noted in a
    // list so that the destructor can undo it. Only a group that did not exist yet is created and
    // noted, so a group put there by someone else is filled but not erased.
    refcount_ptr<zel::object_color> add(const std::string& id, unsigned char red,
                                        const std::vector<std::string>& groups)
    {
        // Only the red part differs between the fixture's colours (10, 40 and 70), which is enough
        // for a comparison of draw colours to tell them apart.
        refcount_ptr<zel::object_color> c{new zel::object_color(id, nullptr, red, 20, 30, 255, 0, 0, 0, "")};
        zel::get_color_repos().insert(c);
        made.push_back(c);
        for (const std::string& g : groups) {
            refcount_ptr<zel::color_group> group = zel::find_color_group(g);
            if (!group) {
                group = refcount_ptr<zel::color_group>(new zel::color_group(g));
                zel::get_color_group_repos().emplace(g, group);
                made_groups.push_back(g);
            }
            group->add_color(c, 1);
        }
        return c;
    }
    grip_colours()
    {
        // The groups decide what the colour tests expect: alu is in all of them, anolux only in
        // PROF_ALU, lacquer only in the two inlaying groups. A grip that reads the wrong group
        // therefore takes the wrong one of anolux and lacquer.
        alu = add("TEST_ALU", 10,
                  {"PROF_ALU", "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED", "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN",
                   "ALLOWED_PROFILE_COLORS_RUNDVIK_55"});
        anolux = add("TEST_ANOLUX", 40, {"PROF_ALU"});
        lacquer = add("TEST_LACQUER", 70,
                      {"ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED", "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN"});
        // Set before a test body makes its first grip, since a new grip is expected to start in
        // this colour.
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    ~grip_colours() override
    {
        // The default goes first, so that it does not outlive the colour it points to.
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        for (const std::string& g : made_groups) {
            zel::get_color_group_repos().erase(g);
        }
        for (const auto& c : made) {
            zel::get_color_repos().erase(c->get_id());
        }
    }
    // A copy would take the same names out of the repositories a second time.
    grip_colours(const grip_colours&) = delete;
    grip_colours& operator=(const grip_colours&) = delete;

    std::vector<refcount_ptr<zel::object_color>> made;
    // Holds only the groups that add() had to create.
    std::vector<std::string> made_groups;
    refcount_ptr<zel::object_color> alu, anolux, lacquer;
};

// An rv55 profile of the side and height, 570 x 340.
std::unique_ptr<rundvik::rv55_profile> rv55(int side, int height)
{
    auto p = std::make_unique<rundvik::rv55_profile>(nullptr);
    p->set_side(side);
    p->set_size(vector3<int>(570, height, 340));
    return p;
}

// One grip kind with the figures of its height rule, y = min(profile height - dy, cap). For the
// rv55 grip the cap takes over at a height of 9650 + 3450 = 13100, for the inlaying kinds at 9630
// + 3490 = 13120.
struct grip_kind
{
    const char* name;
    // Returns a new grip without a parent; the caller owns it.
    std::function<base_grip*()> make;
    int width, dy, cap;
};

std::vector<grip_kind> rv55_kinds()
{
    return {
        {"rv55 grip", [] { return new rv55_grip(nullptr); }, 300, 3450, 9650},
        {"closed inlaying", [] { return new rv55_grip_inlaying_closed(nullptr); }, 360, 3490, 9630},
        {"open inlaying", [] { return new rv55_grip_inlaying_open(nullptr); }, 360, 3490, 9630},
    };
}

TEST_F(grip_colours, an_rv55_grip_goes_on_the_face_nearer_the_pointer_centred_on_its_profile_below_its_cap)
{
    // The heights lie on either side of the cap: 12000 gives 8550 or 8510, still below it, while
    // 14000 would give 10550 or 10510 and is capped. The pointers 169 and 170 sit on the two sides
    // of half the depth of 340.
    const struct
    {
        int side, height, pointer_z;
        bool front;
        const char* what;
    } rows[] = {
        {1, 12000, 300, true, "side 1, front"},
        {1, 12000, 0, false, "side 1, back"},
        {1, 14000, 169, false, "just inside the back half"},
        {1, 14000, 170, true, "exactly half the depth: the front"},
        {2, 12000, 300, true, "side 2, front"},
        {2, 14000, 10, false, "side 2, back"},
    };
    for (const grip_kind& k : rv55_kinds()) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.what);
            std::unique_ptr<base_grip> grip(k.make());
            const auto profile = rv55(r.side, r.height);
            EXPECT_EQ(grip->get_width(), k.width);
            // The place box is a separate object here, so that the turning of the box and that of
            // the grip are checked independently.
            base_grip placed(nullptr);
            // The position is both input and output: z carries the pointer in, and x and y start
            // at 1 so that a coordinate left unwritten shows up.
            vector3<int> position(1, 1, r.pointer_z);
            ASSERT_TRUE(grip->adapt_placing_position(&placed, position, profile.get()));
            const int W = 570, w = k.width;
            // Side 1 spans x from 0 to 570, side 2 from -570 to 0. On the back the grip is turned
            // by 180 degrees and extends towards smaller x, so its origin is the other edge of the
            // same centred strip: for a width of 360 on side 1, 105 on the front and 465 on the
            // back.
            const int x = r.side == 1 ? (r.front ? (W - w) / 2 : (W + w) / 2) : (r.front ? -(W + w) / 2 : (w - W) / 2);
            EXPECT_EQ(position, vector3<int>(x, std::min(r.height - k.dy, k.cap), r.front ? 340 : 0));
            EXPECT_EQ(grip->is_on_front(), r.front);
            EXPECT_EQ(placed.get_rotation(), r.front ? 0.0 : 180.0);
            EXPECT_EQ(grip->get_rotation(), placed.get_rotation()) << "the grip turns with its place box";
        }
    }
    // The figures for the rv55 grip, from the rule: 8550 and 9650 high; 135 and 435 on side 1, -435 and -135 on side 2.
    rv55_grip grip(nullptr);
    vector3<int> p(0, 0, 300);
    // The grip serves as its own place box. The temporary profile lives until the end of the full
    // expression, long enough for the call; a pointer to it must not be kept past this line.
    grip.adapt_placing_position(&grip, p, rv55(1, 12000).get());
    EXPECT_EQ(p, vector3<int>(135, 8550, 340));
    p = vector3<int>(0, 0, 0);
    grip.adapt_placing_position(&grip, p, rv55(2, 14000).get());
    EXPECT_EQ(p, vector3<int>(-135, 9650, 0));
}

TEST_F(grip_colours, an_rv55_grip_refuses_anything_but_a_side_profile)
{
    test_door_style::door d;
    // The door has a real size, so the refusal comes from its being a door and not from empty
    // measures.
    d.set_size(vector3<int>(9000, 24000, 410));
    for (const grip_kind& k : rv55_kinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<base_grip> grip(k.make());
        vector3<int> p(0, 0, 0);
        EXPECT_FALSE(grip->adapt_placing_position(grip.get(), p, &d));
        EXPECT_FALSE(grip->adapt_placing_position(grip.get(), p, nullptr));
        // An odd starting size shows that the call overwrites it. Sizing succeeds even over the
        // door, where positioning is refused: the size does not depend on the reference.
        vector3<int> size(1, 2, 3);
        EXPECT_TRUE(grip->adapt_placing_size(grip.get(), size, &d));
        EXPECT_EQ(size, grip->get_size()) << "its own size";
    }
}

TEST_F(grip_colours, the_rv55_profile_takes_its_grips_and_places_each_again_when_its_height_changes)
{
    const auto profile = rv55(1, 12000);
    // The rv35 profile is the counter-check: it must turn down the very grips that the rv55
    // profile takes.
    rundvik::rv35_profile rv35(nullptr);
    base_grip plain(nullptr);
    std_dust_brush brush(nullptr);
    rundvik_tgrip tgrip(nullptr);
    for (const grip_kind& k : rv55_kinds()) {
        std::unique_ptr<base_grip> grip(k.make());
        EXPECT_TRUE(profile->accept_object(grip.get())) << k.name;
        EXPECT_FALSE(rv35.accept_object(grip.get())) << k.name;
    }
    EXPECT_TRUE(profile->accept_object(&brush));
    EXPECT_FALSE(profile->accept_object(&plain)) << "a grip of no rv55 kind";
    EXPECT_FALSE(profile->accept_object(&tgrip));
    EXPECT_FALSE(profile->accept_object(nullptr));

    // From add_child_object on, the two grips are left to the profile; the test does not delete
    // them.
    auto* front = new rv55_grip(nullptr);
    auto* back = new rv55_grip_inlaying_open(nullptr);
    profile->add_child_object(front);
    profile->add_child_object(back);
    vector3<int> p(0, 0, 300);
    ASSERT_TRUE(front->adapt_placing_position(front, p, profile.get()));
    // adapt_placing_position only works out p and turns the grip; the position has to be set on
    // the grip separately.
    front->set_position(p);
    p = vector3<int>(0, 0, 0);
    ASSERT_TRUE(back->adapt_placing_position(back, p, profile.get()));
    back->set_position(p);
    // The resize alone must move both grips, with no pointer to choose a face: 11000 - 3450 = 7550
    // and 11000 - 3490 = 7510. The open inlaying grip is 360 wide and on the back, hence x = (570
    // + 360) / 2 = 465.
    profile->set_size(vector3<int>(570, 11000, 340));
    EXPECT_EQ(front->get_position(), vector3<int>(135, 7550, 340));
    EXPECT_EQ(back->get_position(), vector3<int>(465, 7510, 0));
    EXPECT_FALSE(back->is_on_front()) << "it stays on its face";
    // Far above both thresholds, so each grip stops at the cap of its own kind.
    profile->set_size(vector3<int>(570, 30000, 340));
    EXPECT_EQ(front->get_position().y, 9650);
    EXPECT_EQ(back->get_position().y, 9630);
}

TEST_F(grip_colours, each_rv55_grip_takes_the_colours_of_its_group_on_frame_and_plate)
{
    // Exactly one of anolux and lacquer is true in each row; the check further down that the
    // colour has changed from alu relies on that.
    const struct
    {
        const char* name;
        std::function<base_grip*()> make;
        bool anolux, lacquer;
        bool open;
    } rows[] = {
        {"rv55 grip", [] { return new rv55_grip(nullptr); }, true, false, false},
        {"closed inlaying", [] { return new rv55_grip_inlaying_closed(nullptr); }, false, true, false},
        {"open inlaying", [] { return new rv55_grip_inlaying_open(nullptr); }, false, true, true},
    };
    // rv55_grip and the inlaying grips each offer get_frame() themselves and base_grip is not
    // asked for it, so the type is tried at run time. The reference cast throws std::bad_cast for
    // any third kind of grip. The written return type keeps the result a reference instead of a
    // copy.
    auto frame_of = [](const base_grip& g) -> const primitives::basic_object& {
        if (const auto* r = dynamic_cast<const rv55_grip*>(&g)) {
            return r->get_frame();
        }
        return dynamic_cast<const rv55_inlaying_grip&>(g).get_frame();
    };
    // The same choice by type as in frame_of, for the plate.
    auto plate_of = [](const base_grip& g) -> const primitives::basic_object& {
        if (const auto* r = dynamic_cast<const rv55_grip*>(&g)) {
            return r->get_plate();
        }
        return dynamic_cast<const rv55_inlaying_grip&>(g).get_plate();
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<base_grip> grip(r.make());
        EXPECT_EQ(grip->get_color(), alu) << "the default profile colour";
        EXPECT_EQ(frame_of(*grip).get_brush().get_color(), alu->get_draw_color());
        // The open grip is the exception: in the default colour its plate keeps a colour of its
        // own, and only the frame shows alu.
        EXPECT_EQ(plate_of(*grip).get_brush().get_color(),
                  r.open ? open_grip_plate_color() : alu->get_draw_color());
        EXPECT_EQ(grip->set_color(anolux), r.anolux);
        EXPECT_EQ(grip->set_color(lacquer), r.lacquer);
        // Whichever of the two colours was accepted; the refused one must have left the grip as it
        // was, or this would not match the draw colours below.
        const refcount_ptr<zel::object_color> now = grip->get_color();
        EXPECT_NE(now, alu) << "one of the two was taken";
        EXPECT_EQ(frame_of(*grip).get_brush().get_color(), now->get_draw_color()) << "the frame shows the colour";
        EXPECT_EQ(plate_of(*grip).get_brush().get_color(), now->get_draw_color()) << "the plate too";
        // The overload that takes a point is used to go back to alu, so it is checked along with
        // the return to the default colour.
        EXPECT_TRUE(grip->set_color(alu, vector3<double>(1, 1, 1), nullptr)) << "any point colours the whole grip";
        EXPECT_EQ(grip->get_color(), alu);
        EXPECT_EQ(frame_of(*grip).get_brush().get_color(), alu->get_draw_color());
        EXPECT_EQ(plate_of(*grip).get_brush().get_color(),
                  r.open ? open_grip_plate_color() : alu->get_draw_color())
            << "the open plate in its own colour again with the default colour";
    }
    // Without its group a grip takes no colour.
    zel::get_color_group_repos().erase("PROF_ALU");
    // anolux was accepted by this kind of grip in the first row, so the refusal here can only come
    // from the missing group.
    rv55_grip orphan(nullptr);
    EXPECT_FALSE(orphan.set_color(anolux));
}

TEST_F(grip_colours, a_grip_is_named_with_its_face_and_the_half_of_its_door)
{
    test_door_style::door d;
    d.set_size(vector3<int>(9000, 24000, 340));
    // The profiles become children of the door, which is how a grip on one of them can reach the
    // door and tell its half.
    auto* left = new rundvik::rv55_profile(nullptr);
    left->set_side(1);
    d.add_child_object(left);
    left->set_size(vector3<int>(570, 24000, 340));
    left->set_position(vector3<int>(0, 0, 0));
    auto* right = new rundvik::rv55_profile(nullptr);
    right->set_side(2);
    d.add_child_object(right);
    right->set_size(vector3<int>(570, 24000, 340));
    // A side 2 profile extends from its origin towards smaller x, so at 9000 it covers 8430 to
    // 9000, the right edge of the door.
    right->set_position(vector3<int>(9000, 0, 0));

    // The four rows cover both faces on both halves, and each of the three kinds at least once.
    const struct
    {
        rundvik::rv55_profile* profile;
        std::function<base_grip*()> make;
        int pointer_z;
        const char* name;
    } rows[] = {
        {left, [] { return new rv55_grip(nullptr); }, 300, "ODN_RV55_GRIP, UIGEN_FRONTSIDE-UIGEN_LEFT"},
        {left, [] { return new rv55_grip_inlaying_closed(nullptr); }, 0,
         "ODN_DOORGRIP_INLAYING_CLOSED, UIGEN_BACKSIDE-UIGEN_LEFT"},
        {right, [] { return new rv55_grip_inlaying_open(nullptr); }, 300,
         "ODN_DOORGRIP_INLAYING_OPEN, UIGEN_FRONTSIDE-UIGEN_RIGHT"},
        {right, [] { return new rv55_grip(nullptr); }, 0, "ODN_RV55_GRIP, UIGEN_BACKSIDE-UIGEN_RIGHT"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        base_grip* grip = r.make();
        // The grip has to be in the tree before its name is asked for, since the half is judged by
        // the door above it.
        r.profile->add_child_object(grip);
        vector3<int> p(0, 0, r.pointer_z);
        ASSERT_TRUE(grip->adapt_placing_position(grip, p, r.profile));
        grip->set_position(p);
        EXPECT_EQ(grip->get_display_name(), r.name);
    }
    // A new grip counts as on the back, and without a door it is not on the left half, so the name
    // falls to BACKSIDE and RIGHT.
    rv55_grip loose(nullptr);
    EXPECT_FALSE(loose.is_on_left_half()) << "without a door";
    EXPECT_EQ(loose.get_display_name(), "ODN_RV55_GRIP, UIGEN_BACKSIDE-UIGEN_RIGHT");
}

// The mesh's volume by the divergence theorem: positive when its faces turn outward.
double signed_volume(const primitives::path_extrusion& shape)
{
    // Each face forms a tetrahedron with the origin, with the signed volume a · (b × c) / 6. For
    // (1,0,0), (0,1,0), (0,0,1) that is 1/6, and swapping two corners makes it -1/6. Over a closed
    // mesh the parts outside the body cancel, so the place of the origin does not matter.
    const indexedfaceset& mesh = shape.get_mesh();
    double volume = 0;
    for (std::uint32_t f = 0; f < mesh.num_faces(); ++f) {
        // Only the first three corners are read, so the mesh has to consist of triangles.
        const face& t = mesh.get_face(f);
        const vector3<double> a = mesh.get_vertex(t.m_vertex[0]);
        const vector3<double> b = mesh.get_vertex(t.m_vertex[1]);
        const vector3<double> c = mesh.get_vertex(t.m_vertex[2]);
        volume += dot(a, cross(b, c)) / 6.0;
    }
    return volume;
}

// A closed path stores its four corners once; the way from the last back to the first comes from
// closed() and not from a fifth point.
TEST(grip_frames, the_closed_frames_run_round_their_rectangle_with_their_faces_outward)
{
    const struct
    {
        const char* name;
        primitives::path_extrusion frame;
        double bar, depth, w, h;
    } rows[] = {
        {"common", make_grip_frame(), 80, 40, 360, 1740},
        {"rv55", make_rv55_grip_frame(), 50, 30, 300, 1700},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(r.frame.polygon_size(), 4u);
        ASSERT_EQ(r.frame.path_size(), 4u);
        EXPECT_TRUE(r.frame.closed());
        EXPECT_EQ(r.frame.get_path_vertex(1), vector3<double>(0, r.h, 0));
        EXPECT_EQ(r.frame.get_path_vertex(2), vector3<double>(r.w, r.h, 0));
        EXPECT_EQ(r.frame.get_path_vertex(3), vector3<double>(r.w, 0, 0));
        // The cross-section is a bar by depth rectangle lying in the plane y = 0. Its corners may
        // come in any order here; their sense of turning is judged by the volume below.
        for (unsigned i = 0; i < 4; ++i) {
            const vector3<double> v = r.frame.get_polygon_vertex(i);
            EXPECT_TRUE((v.x == 0 || v.x == r.bar) && v.y == 0 && (v.z == 0 || v.z == r.depth)) << i;
        }
        // Only the sign is tested. A reversed cross-section or path would give the same amount
        // below zero.
        const double volume = signed_volume(r.frame);
        EXPECT_GT(volume, 0.0) << "faces turned inward";
    }
}

TEST(grip_frames, the_open_frame_runs_bottom_side_top_and_one_past_the_top_on_either_hand)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        const primitives::path_extrusion f = make_open_grip_frame(mirrored);
        // a is the open hand, b the hand with the upright, and c lies one unit beyond a, away from
        // b: -1 for a = 0, 331 for a = 330.
        const double a = mirrored ? 330 : 0, b = mirrored ? 0 : 330, c = mirrored ? 331 : -1;
        EXPECT_FALSE(f.closed());
        ASSERT_EQ(f.path_size(), 5u);
        // The path runs from a to b along the bottom, up at b, back to a along the top and then
        // the one unit further to c.
        const vector3<double> path[] = {{a, 0, 0}, {b, 0, 0}, {b, 1740, 0}, {a, 1740, 0}, {c, 1740, 0}};
        for (unsigned i = 0; i < 5; ++i) {
            EXPECT_EQ(f.get_path_vertex(i), path[i]) << i;
        }
        ASSERT_EQ(f.polygon_size(), 4u);
        // The cross-section starts at the open hand as well, so its x moves with a when the frame
        // is mirrored.
        EXPECT_EQ(f.get_polygon_vertex(2), vector3<double>(a, 140, 70));
    }
}

// ---- Saved and read ----

struct grip_designs : grip_colours
{
    // Reading a design creates objects by class through this factory. The base fixture is built
    // before and torn down after, so the colours exist for as long as the classes are registered.
    grip_designs() { register_all_classes(zel::get_object_factory()); }
    ~grip_designs() override { unregister_all_classes(); }
};

TEST_F(grip_designs, each_grip_reads_back_as_saved_through_the_class_registry)
{
    const struct
    {
        const char* name;
        std::function<base_grip*()> make;
        // Null for the base grip, which is then saved without any colour being set on it.
        refcount_ptr<zel::object_color> colour;
    } rows[] = {
        {"base", [] { return new base_grip(nullptr); }, nullptr},
        {"rv55 grip", [] { return new rv55_grip(nullptr); }, anolux},
        {"closed inlaying", [] { return new rv55_grip_inlaying_closed(nullptr); }, lacquer},
        {"open inlaying", [] { return new rv55_grip_inlaying_open(nullptr); }, lacquer},
    };
    // Side 2 and a height above the threshold, so the saved positions have a negative x and a
    // capped y.
    const auto profile = rv55(2, 14000);
    for (const auto& r : rows) {
        for (const int pointer_z : {0, 300}) {
            SCOPED_TRACE(std::string(r.name) + (pointer_z ? ", front" : ", back"));
            std::unique_ptr<base_grip> grip(r.make());
            vector3<int> p(0, 0, pointer_z);
            // The rv55 kinds get face, rotation and position from the profile. The base grip is
            // not placed by it, so its face and rotation are set by hand to the same pairs: front
            // with 0, back with 180.
            if (dynamic_cast<rv55_grip*>(grip.get()) || dynamic_cast<rv55_inlaying_grip*>(grip.get())) {
                ASSERT_TRUE(grip->adapt_placing_position(grip.get(), p, profile.get()));
            } else {
                grip->set_on_front(pointer_z != 0);
                grip->set_rotation(pointer_z ? 0 : 180);
            }
            grip->set_position(p);
            if (r.colour) {
                ASSERT_TRUE(grip->set_color(r.colour));
            }
            const std::string text = design_text::text_of(*grip);
            // The grip read has no profile or door above it, so everything compared below must
            // come from the text itself.
            const std::unique_ptr<zel::object> read = design_text::read_design_object(text);
            auto* again = dynamic_cast<base_grip*>(read.get());
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->class_id(), grip->class_id());
            EXPECT_EQ(again->is_on_front(), pointer_z != 0);
            EXPECT_EQ(again->get_rotation(), grip->get_rotation());
            EXPECT_EQ(again->get_position(), grip->get_position());
            EXPECT_EQ(again->get_size(), grip->get_size());
            EXPECT_EQ(again->get_color(), grip->get_color());
            // Writing the copy again must give the same text, which also covers saved values that
            // have no check of their own here.
            EXPECT_EQ(design_text::text_of(*again), text);
            // The colour must reach the parts that are drawn, not just the stored value. The base
            // grip passes neither cast, so the null colour of its row is never dereferenced.
            if (auto* shaped = dynamic_cast<rv55_grip*>(again)) {
                EXPECT_EQ(shaped->get_frame().get_brush().get_color(), r.colour->get_draw_color())
                    << "drawn in the colour read";
                EXPECT_EQ(shaped->get_plate().get_brush().get_color(), r.colour->get_draw_color());
            }
            if (auto* shaped = dynamic_cast<rv55_inlaying_grip*>(again)) {
                EXPECT_EQ(shaped->get_frame().get_brush().get_color(), r.colour->get_draw_color())
                    << "drawn in the colour read";
                EXPECT_EQ(shaped->get_plate().get_brush().get_color(), r.colour->get_draw_color());
            }
        }
    }
}

TEST_F(grip_designs, an_open_grip_in_the_default_colour_reads_back_with_its_own_plate_colour)
{
    rv55_grip_inlaying_open fresh(nullptr);
    // The precondition: if the fresh grip did not have its own plate colour, the comparison after
    // reading would prove nothing.
    ASSERT_EQ(fresh.get_plate().get_brush().get_color(), open_grip_plate_color());
    const std::unique_ptr<zel::object> read = design_text::read_design_object(design_text::text_of(fresh));
    auto* again = dynamic_cast<rv55_grip_inlaying_open*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_color(), alu);
    // Applying the saved default colour to every part while reading would paint this plate alu.
    EXPECT_EQ(again->get_plate().get_brush().get_color(), open_grip_plate_color()) << "drawn as before the save";
    EXPECT_EQ(again->get_frame().get_brush().get_color(), alu->get_draw_color());
}

TEST_F(grip_designs, a_grip_saved_without_its_face_reads_as_on_the_back_and_is_logged)
{
    rv55_grip grip(nullptr);
    // Set to front, so that a back face after reading comes from the missing entry and not from
    // the value saved.
    grip.set_on_front(true);
    const std::string text = design_text::text_of(grip);
    // Makes sure there is an entry to take out; otherwise the test would read an untouched text.
    ASSERT_NE(text.find("is_on_front"), std::string::npos);
    // Has to exist before the reading, as it is the reading that logs.
    zeltest::log_capture log;
    const std::unique_ptr<zel::object> read = design_text::read_design_object(design_text::without(text, "is_on_front"));
    auto* again = dynamic_cast<base_grip*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->is_on_front());
    EXPECT_TRUE(log.contains("design.zelqv")) << log.text();
    EXPECT_TRUE(log.contains("is_on_front")) << log.text();
}

// ---- The door-face rule and the check after a change of the door ----

// A door whose dividers, segments and face permission the test sets.
class answering_door : public test_door_style::door
{
public:
    // The copy shares finish_segment with the original; the door does not own it.
    zel::object* do_clone() const override { return new answering_door(*this); }
    // Both ends count, so a divider exactly at the lower or upper height is in between. The
    // default side -1 matches neither face, 0 for the front and 1 for the back, which means no
    // divider.
    bool has_div_profile_between(int lower, int upper, int side) const override
    {
        return side == divider_side && lower <= divider_y && divider_y <= upper;
    }
    // The front has one segment from segment_from upwards and none below it; the back has none.
    // This lets a test put only the top of a grip on a finish.
    segment* get_segment_at(int height, int side) const override
    {
        return side == 0 && height >= segment_from ? finish_segment : nullptr;
    }
    bool grip_side_allowed(int side) const override { return side != refused_side; }
    int divider_side = -1;
    int divider_y = 0;
    int segment_from = 0;
    // Points to a segment of the test, which must outlive the door's use of it.
    segment* finish_segment = nullptr;
    int refused_side = -1;
};

// A grip 300 x 1700 on a door face under a rule the test gives.
class face_grip : public base_grip
{
public:
    face_grip() : base_grip(nullptr) { set_size(vector3<int>(300, 1700, 30)); }
    zel::object* do_clone() const override { return new face_grip(*this); }
    // Placing and the later check are given the same rule, so a test changes both by setting one
    // field.
    bool adapt_placing_position(zel::sized_object* placed, vector3<int>& position, zel::object* reference) override
    {
        return place_on_door_face(placed, position, reference, rule);
    }
    void calc_env_dependencies() override { check_on_door(rule); }
    door_face_rule rule;
};

TEST(door_face_rule, the_grip_goes_380_from_the_nearer_edge_below_its_cap_and_the_slopes)
{
    // On the front the origin is the left edge of the grip: 380 or 9000 - 300 - 380 = 8320. On the
    // back it is the right edge: 680 or 8620. The middle of the door is x = 4500, the middle of
    // its depth z = 205, and both exact halves go to the right and the front.
    const struct
    {
        int height, width, slope_drop, pointer_x, pointer_z;
        bool slope_cap;
        vector3<int> expected;
        bool front;
        const char* what;
    } rows[] = {
        {10000, 9000, 0, 100, 400, false, {380, 6510, 410}, true, "low door: 3490 below its top"},
        {15000, 9000, 0, 100, 400, false, {380, 9630, 410}, true, "the cap"},
        {15000, 9000, 0, 4499, 400, false, {380, 9630, 410}, true, "just left of the middle"},
        {15000, 9000, 0, 4500, 400, false, {9000 - 300 - 380, 9630, 410}, true, "the middle: the right edge"},
        {15000, 9000, 0, 100, 204, false, {300 + 380, 9630, 0}, false, "back, left"},
        {15000, 9000, 0, 8000, 0, false, {9000 - 380, 9630, 0}, false, "back, right"},
        {15000, 9000, 0, 100, 205, false, {380, 9630, 410}, true, "exactly half the depth: the front"},
        {20000, 9000, 5000, 100, 400, true, {380, 9630, 410}, true, "a slope drop of 5000: the cap still"},
        {20000, 9000, 12000, 100, 400, true, {380, 6160, 410}, true, "a slope drop of 12000"},
        {20000, 9000, 12000, 100, 400, false, {380, 9630, 410}, true, "no slope cap in the rule"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        answering_door d;
        d.set_size(vector3<int>(r.width, r.height, 410));
        // A drop of 12000 leaves 20000 - 12000 = 8000, and 6160 is 1840 below that: the grip's
        // 1700 and another 140. With a drop of 5000 the same sum gives 13160, so the cap of 9630
        // decides.
        if (r.slope_drop) {
            d.set_slope(1, zel::slope(3000, r.slope_drop));
        }
        face_grip grip;
        grip.rule.cap = 9630;
        grip.rule.slope_cap = r.slope_cap;
        face_grip box;
        vector3<int> p(r.pointer_x, 0, r.pointer_z);
        EXPECT_TRUE(grip.adapt_placing_position(&box, p, &d));
        EXPECT_EQ(p, r.expected);
        EXPECT_EQ(grip.is_on_front(), r.front);
        EXPECT_EQ(box.get_rotation(), r.front ? 0.0 : 180.0);
        EXPECT_EQ(grip.get_rotation(), box.get_rotation());
    }
}

// Each placement on the 15000 high door would end at the cap, so the grip spans 9630 to 11330. A
// divider at 10000 cuts it and one at 12000 does not; a segment from 11000 holds its top but not
// its bottom.
TEST(door_face_rule, a_grip_is_refused_over_a_divider_on_a_finish_of_its_rule_on_a_refused_face_or_off_a_door)
{
    segment sanded(nullptr);
    // Sanded on side 0, the front, which is the face the pointer picks in this test.
    sanded.set_sanded(0, true);
    segment plain(nullptr);
    // The flag beside a finish in the rule picks the end of the grip that is tested: true for the
    // top, false for the bottom.
    const struct
    {
        std::function<void(answering_door&, face_grip&)> set;
        bool placed;
        const char* what;
    } rows[] = {
        {[](answering_door&, face_grip&) {}, true, "nothing in the way"},
        {[](answering_door& d, face_grip&) { d.divider_side = 0, d.divider_y = 10000; }, false, "a divider over it"},
        {[](answering_door& d, face_grip&) { d.divider_side = 1, d.divider_y = 10000; }, true, "a divider of the back"},
        {[](answering_door& d, face_grip&) { d.divider_side = 0, d.divider_y = 12000; }, true, "a divider above it"},
        {[&](answering_door& d, face_grip& g) {
             d.finish_segment = &sanded, d.segment_from = 11000;
             g.rule.finishes = {{base_grip::finish::sanded, true}};
         },
         false, "its top on a sanded segment"},
        {[&](answering_door& d, face_grip& g) {
             d.finish_segment = &sanded, d.segment_from = 11000;
             g.rule.finishes = {{base_grip::finish::sanded, false}};
         },
         true, "only its top there, the rule asks for the bottom"},
        {[&](answering_door& d, face_grip& g) {
             d.finish_segment = &plain, d.segment_from = 0;
             g.rule.finishes = {{base_grip::finish::sanded, false}, {base_grip::finish::baroque, true}};
         },
         true, "a plain segment"},
        {[](answering_door& d, face_grip& g) { d.refused_side = 0, g.rule.side_permission = true; }, false,
         "the door refuses the front"},
        {[](answering_door& d, face_grip&) { d.refused_side = 0; }, true, "a refused front the rule does not ask"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        answering_door d;
        d.set_size(vector3<int>(9000, 15000, 410));
        face_grip grip;
        grip.rule.cap = 9630;
        // Applied after the cap, so a row can change the rule as well as the door.
        r.set(d, grip);
        vector3<int> p(100, 0, 400);
        EXPECT_EQ(grip.adapt_placing_position(&grip, p, &d), r.placed);
    }
    face_grip grip;
    grip.rule.cap = 9630;
    grip.rule.tarvel_only = true;
    answering_door d;
    vector3<int> p(100, 0, 400);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, &d)) << "a rule for Tarvel doors";
    // Switched off again so that the missing door is the only reason left for the refusal.
    grip.rule.tarvel_only = false;
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, nullptr));
}

TEST(door_face_rule, after_a_change_of_its_door_a_grip_over_a_divider_or_a_finish_is_deleted_and_logged)
{
    segment striped(nullptr);
    striped.set_striped(0, true);
    answering_door d;
    d.set_size(vector3<int>(9000, 15000, 410));
    auto* grip = new face_grip;
    grip->rule.finishes = {{base_grip::finish::striped, false}};
    d.add_child_object(grip);
    grip->set_on_front(true);
    // The grip spans 9000 to 10700, so the divider put at 10000 below cuts it.
    grip->set_position(vector3<int>(380, 9000, 410));

    // With no divider and no segment set on the door this is the baseline: the check itself must
    // not mark the grip.
    grip->calc_env_dependencies();
    EXPECT_FALSE(grip->is_marked_for_delete()) << "nothing under it";

    zeltest::log_capture log;
    d.divider_side = 0;
    d.divider_y = 10000;
    // Cleared so that the state 1 afterwards is known to come from this check.
    grip->set_error_state(0);
    grip->calc_env_dependencies();
    EXPECT_TRUE(grip->is_marked_for_delete());
    EXPECT_EQ(grip->get_error_state(), 1);
    EXPECT_EQ(grip->get_error_msg_id(), "ERR_GRIP_SEGMENTATION");
    EXPECT_TRUE(log.contains("spans a divider")) << log.text();

    // The mark from the divider is taken back by hand, so that the next one can only come from the
    // finish.
    grip->mark_for_delete(false);
    d.divider_side = -1;
    // segment_from is still 0, so the segment reaches down under the bottom of the grip, the end
    // this rule asks about.
    d.finish_segment = &striped;
    grip->calc_env_dependencies();
    // The state 1 left by the divider is gone: a finish deletes the grip without setting an error
    // state, unlike a divider.
    EXPECT_EQ(grip->get_error_state(), 0) << "reset first";
    EXPECT_TRUE(grip->is_marked_for_delete()) << "on the striped segment";
    EXPECT_TRUE(log.contains("glass finish")) << log.text();

    face_grip loose;
    loose.set_error_state(1);
    loose.calc_env_dependencies();
    EXPECT_EQ(loose.get_error_state(), 0) << "without a door only the reset";
    EXPECT_FALSE(loose.is_marked_for_delete());
}

TEST(grip_lookups, segment_profiles_are_collected_each_before_its_own_and_a_grip_touching_one_collides)
{
    // The tree is door, filling, then divider and later under the filling, with strip under the
    // divider. The expected order goes down into each profile before moving on to its neighbour.
    test_door_style::door d;
    d.set_size(vector3<int>(9000, 24000, 410));
    auto* filling = new segmented_filling(nullptr);
    d.add_child_object(filling);
    auto* divider = new catalogue_doubles::div_profile_double;
    filling->add_child_object(divider);
    divider->set_size(vector3<int>(9000, 200, 100));
    divider->set_position(vector3<int>(0, 12000, 0));
    auto* strip = new decor_profile(nullptr);
    divider->add_child_object(strip);
    auto* later = new decor_profile(nullptr);
    filling->add_child_object(later);
    later->set_size(vector3<int>(9000, 200, 100));
    later->set_position(vector3<int>(0, 3000, 0));
    EXPECT_EQ(collect_segment_profiles(&d), (std::vector<segment_profile*>{divider, strip, later}));
    EXPECT_TRUE(collect_segment_profiles(nullptr).empty());

    auto* grip = new rv55_grip(nullptr);
    d.add_child_object(grip);
    // The divider covers 12000 to 12200 and the lower strip 3000 to 3200. With the 1700 height of
    // the rv55 frame the grip reaches from 11000 to 12700, from 9000 to 10700 and from 1400 to
    // 3100, so only the middle row is free.
    const struct
    {
        int y;
        bool collides;
        const char* what;
    } rows[] = {
        {11000, true, "over the divider"},
        {9000, false, "below it, above the strip"},
        {1400, true, "over the lower strip's top"},
    };
    for (const auto& r : rows) {
        grip->set_position(vector3<int>(380, r.y, 0));
        EXPECT_EQ(collides_with_segment_profiles(*grip), r.collides) << r.what;
    }
    rv55_grip loose(nullptr);
    EXPECT_FALSE(collides_with_segment_profiles(loose)) << "without a door";
}

TEST(grip_lookups, a_grips_middle_goes_up_to_10400_on_a_teskel_rolling_door_and_10500_on_others)
{
    // The descriptors are built before the doors look up their collection and freed after the last
    // lookup.
    build_door_descriptors();
    for (const auto& [collection, highest] :
         {std::pair{"qrv_teskel_rolling", 10400}, std::pair{"qrv_rundvik_rolling", 10500}}) {
        catalogue_doubles::system_double s;
        s.set_collection_id(collection);
        auto* d = new test_door_style::door;
        // The door finds its collection through the system above it, so it must be a child before
        // the height is asked for.
        s.add_child_object(d);
        EXPECT_EQ(get_max_grip_centre_height(d), highest) << collection;
    }
    // With no system there is no collection to look up, and the general limit applies.
    test_door_style::door alone;
    EXPECT_EQ(get_max_grip_centre_height(&alone), 10500) << "outside a system";
    free_door_descriptors();
}

} // namespace catalogue_doors_door_grips_test
