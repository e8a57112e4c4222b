// The Lumo grips: where each goes on a door face (height, face, edge, depth
// from the door's filling), the line rule that keeps them off segments of a
// colour of "LUMO_GRIP_NOT_ALLOWED", the check after a change of the door,
// the mirrored bodies and their shapes, colours and names, and a design of
// each read back through the class registry.
#include "../doubles/doubles.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_lumo_grips_test {

using namespace zel::doors;

// One grip type with the measures the table tests need. Kinds are plain data, so a test loops over
// both and checks the same rule with each kind's own width and offset. make() hands out a new grip
// that the caller has to own or put into a door.
struct lumo_kind
{
    // Printed through SCOPED_TRACE only; no rule depends on it.
    const char* name;
    // A maker and not a ready grip, because these constants are built before main while a grip
    // reads its default colour as it is constructed. Calling it inside the test lets the grip find
    // the colours a fixture has registered by then.
    std::function<base_grip*()> make;
    // Enters the expected x wherever the grip's far side is the one measured from: 9000 - 330 -
    // 160 = 8510 for the onlaying grip, 9000 - 350 - 160 = 8490 for version 3.
    int width;
    // How far in front of the filling's face it stands.
    int offset;
};

const lumo_kind onlaying{"onlaying", [] { return new lumo_grip_onlaying_open(nullptr); }, 330, 0};
const lumo_kind v3{"version 3", [] { return new lumo_grip_v3(nullptr); }, 350, 19};

// A door 9000 wide and 410 deep whose segmented filling lies at z 100 (80
// deep, the depth every filling takes).
struct lumo_door
{
    // The default height is tall enough for the grip to reach its highest place, 9630. Tests of
    // the lower places pass 12000.
    explicit lumo_door(int height = 24000)
    {
        d.set_size(vector3<int>(9000, height, 410));
        f = new segmented_filling(nullptr);
        d.set_filling(f);
        f->set_size(vector3<int>(9000, height, 80));
        // Puts the filling's faces at z 100 and z 100 + 80 = 180. The expected depths count from
        // these two: 180 + offset on the front, 100 - offset on the back, so 199 and 81 for
        // version 3.
        f->set_position(vector3<int>(0, 0, 100));
    }
    // A segment of the filling from y up to y + height, in the colour.
    segment* add_segment(int y, int height, const refcount_ptr<zel::object_color>& colour)
    {
        auto* s = new catalogue_doubles::segment_double;
        // A null colour leaves the segment as it was constructed, which is how the tests get a
        // segment without a colour.
        if (colour) {
            s->set_color(colour);
        }
        f->add_segment(s);
        s->set_size(vector3<int>(9000, height, 80));
        // The filling starts at x 0 and y 0 of the door, so a segment's y can be compared directly
        // with a grip's height on the door.
        s->set_position(vector3<int>(0, y, 0));
        return s;
    }
    test_door_style::door d;
    // The same filling the door was given, kept for adding segments and dividers; nothing here
    // deletes it.
    segmented_filling* f = nullptr;
};

// The catalogue's group of forbidden segment colours with one colour, and a
// colour outside it; both taken out at the end.
struct lumo_colours : ::testing::Test
{
    // Makes a colour, enters it in the repository and files it in each group named, creating a
    // group that is not there yet. An empty list gives a colour that belongs to no group. Each
    // colour made here has the same draw colour (40, 50, 60), so these colours differ by identity
    // and groups but not by what is drawn.
    refcount_ptr<zel::object_color> add(const std::string& id, const std::vector<std::string>& groups)
    {
        refcount_ptr<zel::object_color> c{new zel::object_color(id, nullptr, 40, 50, 60, 255, 0, 0, 0, "")};
        zel::get_color_repos().insert(c);
        made.push_back(c);
        for (const std::string& g : groups) {
            refcount_ptr<zel::color_group> group = zel::find_color_group(g);
            if (!group) {
                group = refcount_ptr<zel::color_group>(new zel::color_group(g));
                zel::get_color_group_repos().emplace(g, group);
                // Only groups created here are noted, so the destructor leaves a group that
                // existed before in place.
                made_groups.push_back(g);
            }
            group->add_color(c, 1);
        }
        return c;
    }
    // Runs anew for each TEST_F, before its body, so grips made in the body find the default
    // colour. The plain TEST(lumo_grips, ...) cases do not use this fixture and check placing and
    // shapes without these colours.
    lumo_colours()
    {
        register_all_classes(zel::get_object_factory());
        glass6 = add("TEST_GLASS6", {"LUMO_GRIP_NOT_ALLOWED"});
        panel = add("TEST_PANEL", {});
        // In both groups, so either kind of grip accepts it. The next two colours are in one group
        // each, and each is accepted by one kind and refused by the other.
        alu = add("TEST_ALU", {"PROF_ALU", "ALLOWED_PROFILE_COLORS_LUMOPLUS"});
        alu_only = add("TEST_ALU_ONLY", {"PROF_ALU"});
        lacquer = add("TEST_LACQUER", {"ALLOWED_PROFILE_COLORS_LUMOPLUS"});
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    ~lumo_colours() override
    {
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        for (const std::string& g : made_groups) {
            zel::get_color_group_repos().erase(g);
        }
        // The references held in made keep each colour alive while its own id is used to erase it
        // from the repository.
        for (const auto& c : made) {
            zel::get_color_repos().erase(c->get_id());
        }
        unregister_all_classes();
    }
    lumo_colours(const lumo_colours&) = delete;
    lumo_colours& operator=(const lumo_colours&) = delete;

    std::vector<refcount_ptr<zel::object_color>> made;
    std::vector<std::string> made_groups;
    refcount_ptr<zel::object_color> glass6, panel, alu, alu_only, lacquer;
};

// ---- Placing ----

TEST(lumo_grips, each_grip_goes_160_from_the_nearer_edge_on_the_face_nearer_the_pointer)
{
    // The values sit on the borders of each choice. Half of the width 9000 is 4500, which already
    // counts as right while 4499 is left; half of the depth 410 is 205, which is still front while
    // 204 is back. On the back the grip is turned by 180 degrees and its body runs towards smaller
    // x, so a left place is w + 160: for width 330 that is 490, and the body covers 160 to 490. On
    // a door 12000 high the bottom is at 8510, which leaves 3490 above it. The same distance on
    // 14000 would give 10510, but 9630 is the limit.
    const struct
    {
        const char* what;
        int door_height;
        vector3<int> pointer;
        bool front;
        // The place for a grip of width w standing e in front of the filling.
        std::function<vector3<int>(int w, int e)> expected;
    } rows[] = {
        {"front, left half", 24000, {4499, 0, 400}, true, [](int, int e) { return vector3<int>(160, 9630, 180 + e); }},
        {"front, right half from the middle on", 24000, {4500, 0, 400}, true,
         [](int w, int e) { return vector3<int>(9000 - w - 160, 9630, 180 + e); }},
        {"exactly half the depth is the front", 24000, {100, 0, 205}, true,
         [](int, int e) { return vector3<int>(160, 9630, 180 + e); }},
        {"back, left half", 24000, {100, 0, 204}, false, [](int w, int e) { return vector3<int>(w + 160, 9630, 100 - e); }},
        {"back, right half", 24000, {8000, 0, 0}, false, [](int, int e) { return vector3<int>(8840, 9630, 100 - e); }},
        {"a door 12000 high", 12000, {100, 0, 400}, true, [](int, int e) { return vector3<int>(160, 8510, 180 + e); }},
        {"a door 14000 high: the cap", 14000, {100, 0, 400}, true,
         [](int, int e) { return vector3<int>(160, 9630, 180 + e); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const lumo_kind& k : {onlaying, v3}) {
            SCOPED_TRACE(k.name);
            lumo_door door(r.door_height);
            // The expected depths are written with 100 and 180, so they hold only if the filling
            // kept this position and depth.
            ASSERT_EQ(door.f->get_position().z, 100);
            ASSERT_EQ(door.f->get_depth(), 80);
            std::unique_ptr<base_grip> grip(k.make());
            EXPECT_EQ(grip->get_width(), k.width);
            // The place box the tool moves is turned with the grip.
            zel::placebox box(nullptr);
            // A fresh copy for each kind, since adapt_placing_position takes the pointer's point
            // in p and writes the grip's place back into it.
            vector3<int> p = r.pointer;
            ASSERT_TRUE(grip->adapt_placing_position(&box, p, &door.d));
            EXPECT_EQ(p, r.expected(k.width, k.offset));
            EXPECT_EQ(grip->is_on_front(), r.front);
            EXPECT_EQ(grip->get_rotation(), r.front ? 0.0 : 180.0);
            EXPECT_EQ(box.get_rotation(), grip->get_rotation());
        }
    }
}

TEST(lumo_grips, a_reference_that_is_no_door_or_a_door_without_filling_refuses_the_grip)
{
    test_door_style::door bare;
    bare.set_size(vector3<int>(9000, 24000, 410));
    ASSERT_EQ(bare.get_filling(), nullptr);
    segmented_filling not_a_door(nullptr);
    for (const lumo_kind& k : {onlaying, v3}) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<base_grip> grip(k.make());
        // The same p goes through all three calls and is compared once after them, so a change by
        // any of them would show.
        vector3<int> p(100, 0, 400);
        EXPECT_FALSE(grip->adapt_placing_position(grip.get(), p, &bare));
        EXPECT_FALSE(grip->adapt_placing_position(grip.get(), p, &not_a_door));
        EXPECT_FALSE(grip->adapt_placing_position(grip.get(), p, nullptr));
        EXPECT_EQ(p, vector3<int>(100, 0, 400)) << "nothing changed";
    }
}

TEST_F(lumo_colours, placing_refuses_a_segment_whose_colour_the_line_forbids_and_nothing_else)
{
    // The rule looks at the height of the grip's bottom, 9630 on a door 24000 high and 8510 on one
    // 12000 high, and counts a segment only if that height lies strictly between its edges. A
    // segment from 8510 to 12000 and one from 0 to 8510 both touch the bottom at an edge, so
    // neither refuses the grip.
    const struct
    {
        const char* what;
        int door_height;
        std::function<void(lumo_door&)> set;
        bool placed;
    } rows[] = {
        {"a forbidden segment around the grip's bottom", 24000,
         [this](lumo_door& d) { d.add_segment(0, 12000, glass6); }, false},
        {"a segment of another colour", 24000, [this](lumo_door& d) { d.add_segment(0, 12000, panel); }, true},
        {"a segment without colour", 24000, [](lumo_door& d) { d.add_segment(0, 12000, nullptr); }, true},
        {"the grip's bottom on the forbidden segment's lower edge", 12000,
         [this](lumo_door& d) { d.add_segment(8510, 3490, glass6); }, true},
        {"the grip's bottom on the forbidden segment's upper edge", 12000,
         [this](lumo_door& d) { d.add_segment(0, 8510, glass6); }, true},
        {"the first segment around it decides", 24000,
         [this](lumo_door& d) {
             // Both segments contain 9630: this one spans 0 to 12000, the next 9000 to 11000. The
             // order in which they are added decides, so the allowed colour wins.
             d.add_segment(0, 12000, panel);
             d.add_segment(9000, 2000, glass6);
         },
         true},
        {"no segment at all", 24000, [](lumo_door&) {}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const lumo_kind& k : {onlaying, v3}) {
            SCOPED_TRACE(k.name);
            lumo_door door(r.door_height);
            r.set(door);
            std::unique_ptr<base_grip> grip(k.make());
            // A pointer on the back in the right half: there the place is 9000 - 160 = 8840
            // whatever the grip's width, so one number serves both kinds below.
            vector3<int> p(8000, 0, 0);
            EXPECT_EQ(grip->adapt_placing_position(grip.get(), p, &door.d), r.placed);
            EXPECT_EQ(p.x, 8840) << "a refused grip is moved all the same";
        }
    }
}

TEST_F(lumo_colours, a_catalogue_without_the_group_or_a_double_filling_forbids_nothing)
{
    lumo_door door;
    door.add_segment(0, 24000, glass6);
    lumo_grip_v3 grip(nullptr);
    vector3<int> p(100, 0, 400);
    // The refusal is established first, so that the success further down can only come from the
    // missing group. This call has already moved p to (160, 9630, 199); as 199 is less than 205,
    // the next call goes to the back. That does not matter here, because the segment covers the
    // whole door.
    ASSERT_FALSE(grip.adapt_placing_position(&grip, p, &door.d));

    // This reference keeps the group and its member glass6 alive while it is out of the
    // repository, so that the very same group can be put back.
    const refcount_ptr<zel::color_group> group = zel::find_color_group("LUMO_GRIP_NOT_ALLOWED");
    zel::get_color_group_repos().erase("LUMO_GRIP_NOT_ALLOWED");
    // An EXPECT carries on after a failure, so the group is put back in either case.
    EXPECT_TRUE(grip.adapt_placing_position(&grip, p, &door.d)) << "the group looked up again: gone";
    zel::get_color_group_repos().emplace("LUMO_GRIP_NOT_ALLOWED", group);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, &door.d)) << "and back";

    test_door_style::door twin_door;
    twin_door.set_size(vector3<int>(9000, 24000, 410));
    auto* twin = new double_filling(nullptr);
    twin_door.set_filling(twin);
    auto* front = new segmented_filling(nullptr);
    twin->set_filling(false, front);
    auto* s = new catalogue_doubles::segment_double;
    // The same forbidden colour over the full height that was refused above, but one level deeper:
    // the door's own filling is now the double one, and the segment belongs to a filling inside
    // it.
    s->set_color(glass6);
    front->add_segment(s);
    s->set_size(vector3<int>(9000, 24000, 80));
    EXPECT_TRUE(grip.adapt_placing_position(&grip, p, &twin_door)) << "the rule reads segmented fillings only";
}

// ---- The check after a change of the door ----

TEST_F(lumo_colours, after_a_change_of_its_door_a_grip_on_a_divider_or_a_forbidden_segment_is_deleted)
{
    // The divider and the colour are crossed in all four combinations. Either one is enough to
    // have the grip deleted, and with both present the divider's message is the one reported.
    const struct
    {
        const char* what;
        bool divider, forbidden;
        const char* error;
    } rows[] = {
        {"nothing under it", false, false, ""},
        {"a divider across it", true, false, "ERR_GRIP_SEGMENTATION"},
        {"a forbidden segment", false, true, ""},
        {"both", true, true, "ERR_GRIP_SEGMENTATION"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const lumo_kind& k : {onlaying, v3}) {
            SCOPED_TRACE(k.name);
            lumo_door door;
            // A segment lies under the grip in every row. Where nothing is forbidden it has the
            // panel colour, so the grip is seen to survive an allowed segment and not just an
            // empty filling.
            door.add_segment(0, 24000, r.forbidden ? glass6 : panel);
            if (r.divider) {
                auto* divider = new catalogue_doubles::div_profile_double;
                door.f->add_child_object(divider);
                divider->set_size(vector3<int>(9000, 200, 100));
                // Covers heights 10500 to 10700, inside the grip's 9630 to 11370 (onlaying) or
                // 11380 (version 3), so it crosses the body well above the bottom edge.
                divider->set_position(vector3<int>(0, 10500, 0));
            }
            base_grip* grip = k.make();
            door.d.add_child_object(grip);
            grip->set_on_front(true);
            grip->set_position(vector3<int>(160, 9630, 180));
            // A message and a state 2 left over from before. No row expects 2, so a check that
            // failed to reset the state would be noticed.
            grip->set_error_msg_id("ERR_EARLIER");
            grip->set_error_state(2);
            // Called directly in place of a real change of the door. It only marks the grip for
            // deletion, so the grip can still be read afterwards.
            grip->calc_env_dependencies();
            EXPECT_EQ(grip->is_marked_for_delete(), r.divider || r.forbidden);
            EXPECT_EQ(grip->get_error_state(), *r.error ? 1 : 0) << "reset first";
            if (*r.error) {
                EXPECT_EQ(grip->get_error_msg_id(), r.error);
            }
        }
    }
    lumo_grip_onlaying_open loose(nullptr);
    loose.set_error_state(1);
    loose.calc_env_dependencies();
    EXPECT_EQ(loose.get_error_state(), 0) << "without a door only the reset";
    EXPECT_FALSE(loose.is_marked_for_delete());
}

// ---- Mirrored bodies ----

// The first profile vertex of the onlaying frame's path lies on its closed
// long side (x 330 when mirrored, 0 otherwise).
double closed_side_x(const lumo_grip_onlaying_open& grip)
{
    return grip.get_frame().get_path_vertex(0).x;
}

TEST(lumo_grips, placed_on_a_door_the_body_turns_its_closed_side_towards_the_doors_centre)
{
    // Mirroring depends on half and face together: changing one of them flips it, changing both
    // does not. The half turn of a grip on the back already reverses its x direction, so the back
    // needs the opposite state from the front in the same half.
    const struct
    {
        const char* what;
        vector3<int> pointer;
        bool mirrored;
    } rows[] = {
        {"front, left half", {100, 0, 400}, false},
        {"front, right half", {8000, 0, 400}, true},
        {"back, left half", {100, 0, 0}, true},
        {"back, right half", {8000, 0, 0}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        lumo_door door;
        auto* bar = new lumo_grip_onlaying_open(nullptr);
        auto* hooks = new lumo_grip_v3(nullptr);
        for (base_grip* grip : {static_cast<base_grip*>(bar), static_cast<base_grip*>(hooks)}) {
            // Copied for each grip, because the call below overwrites it with that grip's own
            // place.
            vector3<int> p = r.pointer;
            ASSERT_TRUE(grip->adapt_placing_position(grip, p, &door.d));
            // The face and the place are settled first, then the grip joins the door, and only
            // then is it placed. The mirrored state checked below is the outcome of this whole
            // sequence.
            door.d.add_child_object(grip);
            grip->place(p, grip->get_size());
            EXPECT_EQ(grip->get_position(), p);
        }
        EXPECT_EQ(bar->is_mirrored(), r.mirrored);
        EXPECT_EQ(closed_side_x(*bar), r.mirrored ? 330 : 0);
        EXPECT_EQ(hooks->is_mirrored(), r.mirrored);
        // The plate is 50 wide, so x 300 puts it at the far end of the 350 wide body. On the front
        // left the grip stands at 160 and the plate covers 460 to 510, the side towards the door's
        // centre; on the front right it stands at 8490 and the mirrored plate covers 8490 to 8540,
        // again the inner side.
        EXPECT_EQ(hooks->get_plate().get_position(), vector3<double>(r.mirrored ? 0 : 300, 0, 50));
        EXPECT_EQ(hooks->get_lower_hook().get_position(), vector3<double>(0, 0, 0));
        // The hooks are 160 high, so the upper one starts at 1750 - 160 = 1590 to end level with
        // the top of the grip.
        EXPECT_EQ(hooks->get_upper_hook().get_position(), vector3<double>(0, 1590, 0));
        // Vertex 0 is the strip's free end in both states, though from different corners of the
        // outline: the plain hook is listed backwards and starts at the last point (0, 0, 20), the
        // mirrored one starts at the first point, where 350 - 0 = 350.
        const double hook_end = hooks->get_lower_hook().get_polygon_vertex(0).x;
        EXPECT_EQ(hook_end, r.mirrored ? 350 : 0) << "the strip's free end";
    }
}

TEST(lumo_grips, the_hook_curls_up_in_a_quarter_ring_and_the_plate_has_bevelled_front_corners)
{
    // A strip 20 thick that ends in a quarter ring round (280, 50), with an outer radius of 50 and
    // an inner one of 30, in steps of 30 degrees. The first step outside is x = 280 + 50 * sin 30
    // = 305 and z = 50 - 50 * cos 30 = 6.6987; its inner counterpart is x = 295 and z = 50 - 30 *
    // cos 30 = 24.0192.
    const std::vector<vector3<double>> outline{
        {0, 0, 0},           {280, 0, 0},  {305, 0, 6.6987}, {323.3013, 0, 25}, {330, 0, 50},
        {310, 0, 50},        {305.9808, 0, 35}, {295, 0, 24.0192}, {280, 0, 20},  {0, 0, 20}};
    const primitives::path_extrusion plain = make_lumo_grip_hook(false);
    const primitives::path_extrusion mirrored = make_lumo_grip_hook(true);
    ASSERT_EQ(plain.polygon_size(), outline.size());
    ASSERT_EQ(mirrored.polygon_size(), outline.size());
    // Mirroring in x reverses the sense in which an outline turns. With the plain hook listed
    // backwards and the mirrored one forwards, both turn the same way, so plain vertex i is
    // compared with outline point 9 - i.
    for (unsigned i = 0; i < outline.size(); ++i) {
        SCOPED_TRACE(i);
        // The plain outline is wound the other way round.
        const vector3<double> v = plain.get_polygon_vertex(static_cast<unsigned>(outline.size()) - 1 - i);
        const vector3<double> m = mirrored.get_polygon_vertex(i);
        EXPECT_NEAR(v.x, outline[i].x, 1e-4);
        EXPECT_NEAR(v.z, outline[i].z, 1e-4);
        // Mirrored about the grip's width of 350 and not the hook's own reach of 330, so the
        // mirrored hook covers x 20 to 350 and its curled end still meets the plate, which then
        // lies at 0 to 50.
        EXPECT_NEAR(m.x, 350 - outline[i].x, 1e-4);
        EXPECT_NEAR(m.z, outline[i].z, 1e-4);
        EXPECT_EQ(v.y, 0.0);
    }
    for (const primitives::path_extrusion* hook : {&plain, &mirrored}) {
        ASSERT_EQ(hook->path_size(), 3u);
        EXPECT_EQ(hook->get_path_vertex(1), vector3<double>(0, 160, 0));
        EXPECT_EQ(hook->get_path_vertex(2), vector3<double>(0, 161, 0));
        EXPECT_FALSE(hook->closed());
        EXPECT_TRUE(hook->capped());
    }

    const primitives::path_extrusion plate = make_lumo_grip_plate();
    ASSERT_EQ(plate.polygon_size(), 8u);
    EXPECT_EQ(plate.get_polygon_vertex(0), vector3<double>(0, 1750, 0)) << "wound the other way round";
    // The bevel at the top starts 30 below the plate's upper end, 1750 - 30 = 1720.
    EXPECT_EQ(plate.get_polygon_vertex(3), vector3<double>(0, 1720, 60));
    EXPECT_EQ(plate.get_polygon_vertex(7), vector3<double>(0, 0, 0));
    ASSERT_EQ(plate.path_size(), 3u);
    // The outline stands in the y-z plane and is drawn out along x, which gives the plate its
    // width of 50.
    EXPECT_EQ(plate.get_path_vertex(1), vector3<double>(50, 0, 0));
    EXPECT_FALSE(plate.closed());
    EXPECT_TRUE(plate.capped());
}

TEST(lumo_grips, the_onlaying_grip_publishes_its_frame_and_the_version_3_grip_its_hooks_then_its_plate)
{
    lumo_grip_onlaying_open bar(nullptr);
    // Compares addresses, so the grip must publish the very parts its accessors return, and in
    // this order. The accessors return const parts while the list holds non-const pointers, hence
    // the casts.
    EXPECT_EQ(bar.get_primitives(), (std::vector<primitives::basic_object*>{
                                        const_cast<primitives::path_extrusion*>(&bar.get_frame())}));
    lumo_grip_v3 hooks(nullptr);
    EXPECT_EQ(hooks.get_primitives(),
              (std::vector<primitives::basic_object*>{const_cast<primitives::path_extrusion*>(&hooks.get_lower_hook()),
                                                      const_cast<primitives::path_extrusion*>(&hooks.get_upper_hook()),
                                                      const_cast<primitives::path_extrusion*>(&hooks.get_plate())}));
    // A copy publishes its own parts.
    std::unique_ptr<zel::object> copy(hooks.clone());
    // If the copy had merely taken over the list of pointers, they would still lead to the parts
    // of the first grip, and parts[2] would differ from the copy's own plate.
    auto* copied = dynamic_cast<lumo_grip_v3*>(copy.get());
    ASSERT_NE(copied, nullptr);
    const std::vector<primitives::basic_object*> parts = copied->get_primitives();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2], &copied->get_plate());
}

// ---- Colours, names and designs ----

TEST_F(lumo_colours, each_grip_takes_its_own_groups_colours_and_draws_every_part_in_its_colour)
{
    lumo_grip_onlaying_open bar(nullptr);
    lumo_grip_v3 hooks(nullptr);
    for (base_grip* grip : {static_cast<base_grip*>(&bar), static_cast<base_grip*>(&hooks)}) {
        EXPECT_EQ(grip->get_color(), alu) << "the default profile colour";
        EXPECT_EQ(grip->get_size(), grip == &bar ? vector3<int>(330, 1740, 70) : vector3<int>(350, 1750, 130));
    }
    EXPECT_EQ(bar.get_frame().get_brush().get_color(), alu->get_draw_color());
    for (const primitives::basic_object* part : {static_cast<const primitives::basic_object*>(&hooks.get_lower_hook()),
                                                 static_cast<const primitives::basic_object*>(&hooks.get_upper_hook()),
                                                 static_cast<const primitives::basic_object*>(&hooks.get_plate())}) {
        EXPECT_EQ(part->get_brush().get_color(), alu->get_draw_color()) << "from the start";
    }

    EXPECT_TRUE(bar.set_color(alu_only));
    EXPECT_FALSE(bar.set_color(lacquer)) << "not an aluminium colour";
    // Read after the refused lacquer, so it also shows that a refusal leaves the earlier colour on
    // the frame.
    EXPECT_EQ(bar.get_frame().get_brush().get_color(), alu_only->get_draw_color());
    EXPECT_FALSE(hooks.set_color(alu_only)) << "not a Lumoplus profile colour";
    // The fixture's colours share one draw colour, so only a colour with a different one can show
    // that the parts are really repainted.
    refcount_ptr<zel::object_color> red{new zel::object_color("TEST_RED", nullptr, 200, 0, 0, 255, 0, 0, 0, "")};
    zel::get_color_repos().insert(red);
    // Handed to the fixture's list so that its destructor takes red out of the repository too.
    made.push_back(red);
    // The group is sure to exist here, because the fixture's constructor filed alu in it; the
    // result is used without a null check.
    zel::find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS")->add_color(red, 2);
    ASSERT_TRUE(hooks.set_color(red));
    for (const primitives::basic_object* part : {static_cast<const primitives::basic_object*>(&hooks.get_lower_hook()),
                                                 static_cast<const primitives::basic_object*>(&hooks.get_upper_hook()),
                                                 static_cast<const primitives::basic_object*>(&hooks.get_plate())}) {
        EXPECT_EQ(part->get_brush().get_color(), red->get_draw_color());
    }

    lumo_door door;
    auto* on_door = new lumo_grip_v3(nullptr);
    door.d.add_child_object(on_door);
    on_door->set_on_front(true);
    // A place on the front in the left half, from which the display name takes its side words; 199
    // is the front face at 180 plus the version 3 offset of 19.
    on_door->set_position(vector3<int>(160, 9630, 199));
    EXPECT_EQ(on_door->get_display_name(), "ODN_DOORGRIP_LUMO, UIGEN_FRONTSIDE-UIGEN_LEFT");
    EXPECT_EQ(on_door->class_id(), "qrv_lumo_grip_v3");
    EXPECT_EQ(bar.class_id(), "qrv_lumo_grip_onlaying_open");
}

TEST_F(lumo_colours, a_design_keeps_the_mirrored_state_it_was_saved_with)
{
    for (const lumo_kind& k : {onlaying, v3}) {
        SCOPED_TRACE(k.name);
        // On the front in the right half: mirrored.
        lumo_door door;
        base_grip* grip = k.make();
        vector3<int> p(8000, 0, 400);
        ASSERT_TRUE(grip->adapt_placing_position(grip, p, &door.d));
        door.d.add_child_object(grip);
        grip->place(p, grip->get_size());
        // alu belongs to the groups of both kinds, so the same colour can be saved and read back
        // with either grip.
        ASSERT_TRUE(grip->set_color(alu));
        const std::string text = design_text::text_of(*grip);
        EXPECT_NE(text.find("<mirrored>1</mirrored>"), std::string::npos) << text;

        // Read alone (no door to derive anything from) it keeps the saved state.
        const std::unique_ptr<zel::object> read = design_text::read_design_object(text);
        // Gives null both when nothing was read and when the object is no grip, so the assertion
        // below covers the two cases.
        auto* again = dynamic_cast<base_grip*>(read.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->class_id(), grip->class_id());
        EXPECT_TRUE(again->is_on_front());
        EXPECT_EQ(again->get_position(), grip->get_position());
        EXPECT_EQ(again->get_color(), alu);
        if (auto* bar = dynamic_cast<lumo_grip_onlaying_open*>(again)) {
            EXPECT_TRUE(bar->is_mirrored());
            // The shape is checked as well as the flag: the body has to be rebuilt from the saved
            // state, not just remember it.
            EXPECT_EQ(closed_side_x(*bar), 330);
        } else {
            auto* hooks = dynamic_cast<lumo_grip_v3*>(again);
            ASSERT_NE(hooks, nullptr);
            EXPECT_TRUE(hooks->is_mirrored());
            // x 0 is the mirrored place of the plate; a body left in its plain state would have it
            // at 300.
            EXPECT_EQ(hooks->get_plate().get_position(), vector3<double>(0, 0, 50));
        }

        // A design without the element reads as not mirrored.
        const std::unique_ptr<zel::object> older =
            design_text::read_design_object(design_text::without(text, "mirrored"));
        // The same text with only this element taken out must still read as a whole object, so the
        // element is optional.
        ASSERT_NE(older, nullptr);
        if (auto* bar = dynamic_cast<lumo_grip_onlaying_open*>(older.get())) {
            EXPECT_FALSE(bar->is_mirrored());
        } else {
            EXPECT_FALSE(dynamic_cast<lumo_grip_v3*>(older.get())->is_mirrored());
        }
    }
}

} // namespace catalogue_doors_lumo_grips_test
