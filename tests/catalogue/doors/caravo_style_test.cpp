// The Caravo door style: the door its factory builds with its two faces by
// the profile kind, the door's values, the parts it takes, the listing of
// its segments for the order, the side and bottom profiles' outline and
// numbers, and a door read back from its design as it was saved.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/styles/lumo/lumo_profiles.h"
#include "catalogue/doors/styles/ostrel/ostrel_profiles.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_caravo_style_test {

using namespace zel::doors;
using point = std::pair<double, double>;

// Before each test this fixture fills the process-wide registries (classes, door descriptors,
// placement strategies, door factories, colours) and afterwards empties them in the reverse order.
// The Caravo factory is a singleton that keeps its profile kind between calls, so the kind is set
// back to 0 at both ends. Tests get a door from built(), which sets the kind first, or make single
// profiles and fillings directly. Everything they build relies on the default colours put in place
// here.
struct caravo_style : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        // Descriptors left by an earlier test in the same process are dropped first, so the build
        // starts from an empty set.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // The groups decide what each colour can show. The two glass colours share white's Caravo
        // group and differ from it only by a material group, so any difference in allowance comes
        // from the material.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_CARAVO"});
        glass4 = colours.add("TEST_GLASS4", {"ALLOWED_COLORS_CARAVO", "MATERIAL_4+5MM"});
        glass6 = colours.add("TEST_GLASS6", {"ALLOWED_COLORS_CARAVO", "MATERIAL_6MM"});
        // Belongs to both the Caravo and the Quellin profile groups, so one default colour suits
        // the side profile and the bottom profile alike. The two colours after it belong to one
        // group each and tell the profiles apart.
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_CARAVO", "ALLOWED_PROFILE_COLORS_QUELLIN",
                                       "ALLOWED_PROFILE_COLORS_RUNDVIK", "PROF_ALU"});
        caravo_only = colours.add("TEST_CARAVO_ONLY", {"ALLOWED_PROFILE_COLORS_CARAVO"});
        quellin_only = colours.add("TEST_QUELLIN_ONLY", {"ALLOWED_PROFILE_COLORS_QUELLIN"});
        // Defaults have to stand before any part is built: new profiles are expected to come up in
        // TEST_ALU without a set_color call.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        caravo_b::d_factory::instance().set_profile_kind(0);
    }
    void TearDown() override
    {
        caravo_b::d_factory::instance().set_profile_kind(0);
        // The defaults are held under global keys and would outlast the test. The fixture's own
        // references are still alive here, as members are destroyed only after TearDown.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_PROFILE_COLOR"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A door 9000 x 24000 standing alone, built with the profile kind.
    static std::unique_ptr<caravo_b::door> built(int kind = 0)
    {
        // The kind stays set on the factory after this returns, so a later create_filling() in the
        // same test follows it too.
        caravo_b::d_factory::instance().set_profile_kind(kind);
        std::unique_ptr<door> d(caravo_b::d_factory::instance().build_door());
        // Only width and height are chosen here; the depth is the one the door was built with.
        d->set_size(vector3<int>(9000, 24000, d->get_depth()));
        auto* caravo = dynamic_cast<caravo_b::door*>(d.get());
        EXPECT_NE(caravo, nullptr);
        // Both pointers name the same object, so the first owner lets go before the second takes
        // over; otherwise the door would be deleted twice.
        d.release();
        return std::unique_ptr<caravo_b::door>(caravo);
    }

    // Declared ahead of the references and so destroyed after them.
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, glass4, glass6, alu, caravo_only, quellin_only;
};

// Reduces an extrusion's polygon to its x and z pairs, dropping y and keeping the vertex order.
// Comparing the result with a list therefore checks the start point and direction of the outline
// as well as its shape.
std::vector<point> points_of(const primitives::path_extrusion& e)
{
    std::vector<point> p;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        p.emplace_back(e.get_polygon_vertex(i).x, e.get_polygon_vertex(i).z);
    }
    return p;
}

// The stile as the drawings give it, in the order it is built: outer corners
// cut, the back panel's groove at z 28 to 118, the front panel's at 328 to 418.
const std::vector<point> caravo_outline = {
    {0, 10},    {3, 3},    {10, 0},   {145, 0},   {145, 28},  {70, 28},  {70, 118}, {145, 118},
    {145, 328}, {70, 328}, {70, 418}, {145, 418}, {145, 446}, {10, 446}, {3, 443},  {0, 436}};

// ---- The factory and its door ----

TEST_F(caravo_style, the_factory_builds_a_caravo_door_with_its_profiles_and_a_double_filling)
{
    caravo_b::d_factory& factory = caravo_b::d_factory::instance();
    EXPECT_EQ(factory.get_name(), "caravo_b");
    EXPECT_EQ(factory.get_info_name(), "qrv_caravo_rolling");
    // Compared by address: the registry has to hold the singleton itself, not another factory of
    // the same name.
    EXPECT_EQ(door_factory_registry::instance().find("caravo_b"), &factory);
    EXPECT_EQ(factory.create_backwall_attachment(&catalogue_translations), nullptr);
    EXPECT_EQ(factory.create_top_profile(), nullptr);
    // The kind acts on the filling only, so the side profile's class has to stay the same for each
    // value. The created profile belongs to the caller.
    for (int kind : {0, 1, 2, 3}) {
        factory.set_profile_kind(kind);
        std::unique_ptr<base_profile> side(factory.create_side_profile());
        EXPECT_EQ(side->class_id(), "qrv_caravo_profile") << "kind " << kind;
    }
    // The loop leaves kind 3 set.
    factory.set_profile_kind(0);
    EXPECT_EQ(factory.get_default_door_colors(), "DEFAULT_DOORS");
    EXPECT_EQ(factory.get_default_backside_colors(), "DEFAULT_DOORS_BACKSIDE");

    std::unique_ptr<caravo_b::door> d = built();
    EXPECT_EQ(d->class_id(), "qrv_caravo_b_door");
    EXPECT_EQ(d->get_type_key(), "CARAVO_B");
    EXPECT_EQ(d->get_line_key(), "CARAVO");
    // These are assertions because the lines below call through the pointers.
    ASSERT_NE(d->get_side_profile(false), nullptr);
    ASSERT_NE(d->get_side_profile(true), nullptr);
    EXPECT_EQ(d->get_side_profile(false)->class_id(), "qrv_caravo_profile");
    EXPECT_EQ(d->get_side_profile(true)->class_id(), "qrv_caravo_profile");
    ASSERT_NE(d->get_bottom_profile(), nullptr);
    EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_caravo_bottom_profile");
    EXPECT_EQ(d->get_side_profile(false)->get_color(), alu);
    // Placed, the door puts its filling at the side profiles' filling depth.
    d->set_position(vector3<int>(500, 0, 0));
    // 33 lies 5 behind the groove edge at z 28. A face 80 deep starting there ends at 113, 5 short
    // of the groove's other edge at 118. A face at the far end of the 380 deep filling would span
    // 333 to 413, again 5 clear of the groove from 328 to 418.
    EXPECT_EQ(d->get_filling()->get_position().z, 33);
}

// Profile kind 1 fills the back face (the front segment hidden), 2 the
// front face; any other kind shows both. Each face is a segmented filling of
// one Caravo segment, the faces 80 deep, the double filling 380 (a segment's
// own depth is its material's thickness, whatever it is given).
TEST_F(caravo_style, the_profile_kind_chooses_which_face_of_a_new_door_holds_its_panel)
{
    const struct
    {
        int kind;
        bool front_hidden;
        bool back_hidden;
    } rows[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& r : rows) {
        // The kind is read when the filling is made, so it has to be set before create_filling().
        caravo_b::d_factory::instance().set_profile_kind(r.kind);
        std::unique_ptr<filling> made(caravo_b::d_factory::instance().create_filling());
        auto* both = dynamic_cast<double_filling*>(made.get());
        ASSERT_NE(both, nullptr) << "kind " << r.kind;
        EXPECT_EQ(both->get_depth(), 380) << "kind " << r.kind;
        // False asks for the front face and true for the back one.
        for (bool back : {false, true}) {
            auto* face = dynamic_cast<segmented_filling*>(both->get_filling(back));
            ASSERT_NE(face, nullptr) << "kind " << r.kind;
            ASSERT_EQ(face->get_segment_count(), 1u) << "kind " << r.kind;
            auto* s = dynamic_cast<caravo::caravo_segment*>(face->get_segment(0));
            ASSERT_NE(s, nullptr) << "kind " << r.kind;
            EXPECT_EQ(face->get_depth(), 80) << "kind " << r.kind;
            EXPECT_EQ(s->is_hidden(), back ? r.back_hidden : r.front_hidden)
                << "kind " << r.kind << (back ? " back" : " front");
        }
        // A door built with the kind keeps the faces' states.
        std::unique_ptr<caravo_b::door> d = built(r.kind);
        // Here the faces are reached through the door rather than through the filling.
        ASSERT_NE(get_front_segmented_filling(d.get()), nullptr);
        ASSERT_NE(get_back_segmented_filling(d.get()), nullptr);
        EXPECT_EQ(get_front_segmented_filling(d.get())->get_segment(0)->is_hidden(), r.front_hidden);
        EXPECT_EQ(get_back_segmented_filling(d.get())->get_segment(0)->is_hidden(), r.back_hidden);
    }
}

// The door answers with the same colour group whether it is asked about its filling or about no
// part at all. The allowance depends on the colour's material group: 5 for either glass material,
// 10 for anything else.
TEST_F(caravo_style, the_door_answers_its_colours_and_its_top_margins)
{
    std::unique_ptr<caravo_b::door> d = built();
    const refcount_ptr<zel::color_group> caravo = zel::find_color_group("ALLOWED_COLORS_CARAVO");
    // Without this, a group that was not found could compare equal to an empty answer from the
    // door.
    ASSERT_TRUE(caravo);
    EXPECT_EQ(d->get_allowed_color_group(nullptr), caravo);
    EXPECT_EQ(d->get_allowed_color_group(d->get_filling()), caravo);
    EXPECT_EQ(d->get_allowed_color_group_b(nullptr), caravo);
    EXPECT_EQ(d->get_filling_top_offset(), 80) << "the door's own is 165";
    EXPECT_EQ(d->get_filling_top_cut_offset(), 140) << "the door's own is 200";
    const struct
    {
        const char* what;
        // An empty reference means no colour, and it gets the same 10 as a colour outside both
        // material groups.
        refcount_ptr<zel::object_color> colour;
        int clearance;
    } rows[] = {{"a 4 + 5 mm material", glass4, 5}, {"a 6 mm material", glass6, 5}, {"another", white, 10},
                {"no colour", {}, 10}};
    for (const auto& r : rows) {
        EXPECT_EQ(d->get_material_allowance(r.colour), r.clearance) << r.what;
    }
}

// ---- What the door takes ----

TEST_F(caravo_style, the_door_takes_its_own_parts_and_the_angled_grip_and_refuses_the_others)
{
    std::unique_ptr<caravo_b::door> d = built();
    const struct
    {
        const char* what;
        // A maker rather than a finished part, so each object is created in its own pass of the
        // loop and deleted at the end of it. The common return type lets lambdas returning
        // different classes share one table.
        std::function<zel::object*()> make;
        bool taken;
    } rows[] = {
        {"a Caravo side profile", [] { return new caravo::caravo_profile(&catalogue_translations); }, true},
        {"a Caravo bottom profile", [] { return new caravo::caravo_bottom_profile(&catalogue_translations); }, true},
        {"a double filling", [] { return new double_filling(&catalogue_translations); }, true},
        {"a segmented filling", [] { return new segmented_filling(&catalogue_translations); }, true},
        {"an angled grip", [] { return new caravo::caravo_angled_grip(&catalogue_translations); }, true},
        {"a secondary Caravo divider on its own",
         [] { return new caravo::caravo_straight_h_div_profile_secondary(&catalogue_translations); }, false},
        {"an Ostrel side profile", [] { return new ostrel::ostrel_profile(&catalogue_translations); }, false},
        {"a Lumo side profile", [] { return new lumo::lumo_profile(&catalogue_translations); }, false},
        {"a Lumo bottom profile", [] { return new lumo::lumo_bottom_profile(&catalogue_translations); }, false},
        {"the 14 mm divider", [] { return new div_profile_std_14mm(&catalogue_translations); }, false},
    };
    for (const auto& r : rows) {
        std::unique_ptr<zel::object> part(r.make());
        // accept_object only answers whether the part would be taken. The part stays with the
        // loop's pointer, unlike with add_object, which hands it to the door.
        EXPECT_EQ(d->accept_object(part.get()), r.taken) << r.what;
    }
    EXPECT_FALSE(d->accept_object(nullptr));
}

// An angled grip dropped on the door becomes its child; a profile takes its
// side; a double filling replaces the door's.
TEST_F(caravo_style, an_angled_grip_becomes_a_child_and_the_lines_parts_take_their_place)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    auto* grip = new caravo::caravo_angled_grip(&catalogue_translations);
    // Once added, the grip belongs to the door, so the test keeps a plain pointer and never
    // deletes it.
    ASSERT_TRUE(d->add_object(grip));
    EXPECT_EQ(grip->get_parent(), d.get());
    EXPECT_EQ(d->collect_angled_grips(), std::vector<caravo::caravo_angled_grip*>{grip});

    auto* profile = new caravo::caravo_profile(&catalogue_translations);
    // The side is set before adding because it decides which profile is replaced: side 2 is the
    // one get_side_profile(true) returns.
    profile->set_side(2);
    ASSERT_TRUE(d->add_object(profile));
    EXPECT_EQ(d->get_side_profile(true), profile);

    std::unique_ptr<filling> other(caravo_b::d_factory::instance().create_filling());
    // Ownership is given up before the call, so that the door alone owns the filling it takes in.
    auto* f = other.release();
    ASSERT_TRUE(d->add_object(f));
    EXPECT_EQ(d->get_filling(), f);
}

// For the order only the shown panels count; the back face's are listed with
// their colours the other way round.
TEST_F(caravo_style, only_shown_segments_are_listed_and_the_back_ones_reverse_their_colours)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    // Borrowed pointers: the door's faces keep the segments, and the same two are checked before
    // and after the switch.
    segment* front = get_front_segmented_filling(d.get())->get_segment(0);
    segment* back = get_back_segmented_filling(d.get())->get_segment(0);
    // Works out the listing and colour flags from the present state, so it is called before they
    // are read and again once the hidden states have changed.
    d->update_segment_flags();
    EXPECT_FALSE(front->is_listed()) << "hidden";
    EXPECT_TRUE(back->is_listed());
    EXPECT_FALSE(front->get_flag(FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER));
    EXPECT_TRUE(back->get_flag(FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER));

    // Swapping both states separates the two rules: the listing has to follow what is shown, while
    // the colour reversal has to stay with the back face.
    front->set_hidden(false);
    back->set_hidden(true);
    d->update_segment_flags();
    EXPECT_TRUE(front->is_listed());
    EXPECT_FALSE(back->is_listed());
    EXPECT_TRUE(back->get_flag(FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER)) << "by its face, not its state";
}

// ---- The profiles ----

TEST_F(caravo_style, the_side_profile_is_the_two_groove_stile_and_mirrors_front_to_back)
{
    caravo::caravo_profile left(&catalogue_translations);
    // The extrusion holds the table backwards, so it starts at the table's last point {0, 436} and
    // ends at its first, {0, 10}.
    const std::vector<point> expected(caravo_outline.rbegin(), caravo_outline.rend());
    EXPECT_EQ(points_of(left.get_extrusion()), expected) << "built in the table's order, then reversed";
    EXPECT_EQ(points_of(left.get_extrusion()).front(), (point{0, 436}));
    EXPECT_EQ(points_of(left.get_extrusion()).back(), (point{0, 10}));

    caravo::caravo_profile flipped(&catalogue_translations);
    flipped.mirror_depth();
    std::vector<point> mirrored;
    for (const point& p : caravo_outline) {
        // The outline is symmetric about z 223, so mirroring gives the table's own points in
        // reverse: {0, 10} becomes {0, 436}, and the groove from 28 to 118 becomes the one from
        // 328 to 418. The flipped profile thus ends with the same list as the unflipped one.
        mirrored.emplace_back(p.first, 446 - p.second);
    }
    EXPECT_EQ(points_of(flipped.get_extrusion()), mirrored) << "z taken to 446 - z, the order reversed again";
    EXPECT_EQ(mirrored[4], (point{145, 418}));

    EXPECT_EQ(left.get_profile_width(), 145);
    EXPECT_EQ(left.get_profile_depth(), 446);
    EXPECT_EQ(left.get_filling_depth_position(), 33);
    EXPECT_EQ(left.get_overlap(), 140);
    EXPECT_EQ(left.get_corner_offsets(), (std::array<int, 4>{415, 0, 415, 0}));
    // Compared by address, as the profile info is a single shared instance.
    EXPECT_EQ(left.get_profile_info(), &caravo::profile_info::instance());
    EXPECT_TRUE(left.get_profile_flag());
    // The bumper is handed over to the caller, and its class is the Rundvik one rather than one of
    // Caravo's own.
    std::unique_ptr<bumper> b(left.create_bumper(1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->class_id(), "qrv_rundvik_bumper");
}

// Each row asks both profiles about the same colour. No colour and another material differ for the
// side profile, 70 against 90, but give the bottom profile the same 10. The bottom clearances
// match the door's own material allowances.
TEST_F(caravo_style, the_profiles_fit_the_filling_by_its_material)
{
    caravo::caravo_profile side(&catalogue_translations);
    caravo::caravo_bottom_profile bottom(&catalogue_translations);
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int side_margin;
        int bottom_clearance;
    } rows[] = {
        {"no colour", {}, 70, 10},
        {"a 4 + 5 mm material", glass4, 75, 5},
        {"a 6 mm material", glass6, 85, 5},
        {"another material", white, 90, 10},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(side.get_filling_insertion(r.colour), r.side_margin) << r.what;
        EXPECT_EQ(bottom.get_first_segment_offset(r.colour), r.bottom_clearance) << r.what;
    }
    // Asked without a colour: the bottom profile has one insertion for all materials.
    EXPECT_EQ(bottom.get_filling_insertion(), 340);
}

// The side profile takes the Caravo profile colours, the bottom profile the
// Quellin line's.
TEST_F(caravo_style, the_side_and_bottom_profiles_take_colours_of_their_own_groups)
{
    caravo::caravo_profile side(&catalogue_translations);
    caravo::caravo_bottom_profile bottom(&catalogue_translations);
    // Neither profile has been given a colour yet, so this is the default from the fixture.
    EXPECT_EQ(side.get_color(), alu);
    EXPECT_EQ(bottom.get_color(), alu);
    EXPECT_TRUE(side.set_color(caravo_only));
    EXPECT_FALSE(bottom.set_color(caravo_only));
    EXPECT_TRUE(bottom.set_color(quellin_only));
    EXPECT_FALSE(side.set_color(quellin_only));
    // Read after the refusals: a colour that is turned down leaves the one set before it in place.
    EXPECT_EQ(side.get_color(), caravo_only);
    EXPECT_EQ(bottom.get_color(), quellin_only);
}

// The adapt calls change the vector passed to them, so each check reads back what was handed in.
// Height 405 and depth 446 are fixed, the depth being the side profile's; only the width is open.
TEST_F(caravo_style, the_bottom_profile_is_a_box_at_the_doors_bottom_and_back)
{
    std::unique_ptr<caravo_b::door> d = built();
    caravo::caravo_bottom_profile bottom(&catalogue_translations);
    vector3<int> size(5000, 100, 100);
    // The width of 5000 is kept, while the height and depth given as 100 are overwritten.
    EXPECT_TRUE(bottom.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(5000, 405, 446));
    vector3<int> at(1, 2, 3);
    // Along the width the profile stays where it is asked to be; y and z are forced to 0.
    EXPECT_TRUE(bottom.adapt_position(at, 0));
    EXPECT_EQ(at, vector3<int>(1, 0, 0));
    // Set again because the call before has changed it.
    at = vector3<int>(1, 2, 3);
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, nullptr));
    EXPECT_EQ(at, vector3<int>(1, 2, 3)) << "no reference: where it is given";
    // With a door as reference the x is dropped too, so the profile starts at the door's corner.
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, d.get()));
    EXPECT_EQ(at, vector3<int>(0, 0, 0));
    vector3<int> placed(100, 405, 446);
    EXPECT_TRUE(bottom.adapt_placing_size(&bottom, placed, d.get()));
    // While being placed it takes the door's full width, not yet reduced by the side profiles.
    EXPECT_EQ(placed.x, 9000);
    // On the door it runs between the side profiles: 9000 - 2 x 145.
    EXPECT_EQ(d->get_bottom_profile()->get_size(), vector3<int>(8710, 405, 446));
}

// ---- Read back ----

// A door filled on its back face with an angled grip, saved and read back as
// a file or an undo step reads it, has the same classes and faces and writes
// the same text; reading tells nothing.
TEST_F(caravo_style, a_door_comes_back_from_its_design_with_both_faces_as_saved)
{
    // Kind 1 makes the two faces differ, so a reading that swapped them or lost the hidden state
    // would show.
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(new caravo::caravo_angled_grip(&catalogue_translations)));
    const std::string text = design_text::text_of(*d);

    // Has to be in place before the design is read, so that it catches whatever the reading logs.
    zeltest::log_capture log;
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    for (const std::string& line : log.lines()) {
        // Does not stop the test, so each logged line is reported and the checks below still run.
        ADD_FAILURE() << line;
    }
    // This is the door read back, not a back face. It is borrowed from the pointer above, which
    // keeps owning it.
    auto* back = dynamic_cast<caravo_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    // Equal texts cover only what is written: a value left out of both would go unnoticed. The
    // checks that follow therefore look at the door itself.
    EXPECT_EQ(design_text::text_of(*back), text);
    EXPECT_EQ(back->get_side_profile(false)->class_id(), "qrv_caravo_profile");
    EXPECT_EQ(back->get_side_profile(true)->class_id(), "qrv_caravo_profile");
    EXPECT_EQ(back->get_bottom_profile()->class_id(), "qrv_caravo_bottom_profile");
    segmented_filling* front_face = get_front_segmented_filling(back);
    segmented_filling* back_face = get_back_segmented_filling(back);
    ASSERT_NE(front_face, nullptr);
    ASSERT_NE(back_face, nullptr);
    ASSERT_EQ(front_face->get_segment_count(), 1u);
    ASSERT_EQ(back_face->get_segment_count(), 1u);
    EXPECT_NE(dynamic_cast<caravo::caravo_segment*>(front_face->get_segment(0)), nullptr);
    EXPECT_TRUE(front_face->get_segment(0)->is_hidden());
    EXPECT_FALSE(back_face->get_segment(0)->is_hidden());
    // The grip was added by hand and is no part of a new door, so it can only have come from the
    // saved text.
    EXPECT_EQ(back->collect_angled_grips().size(), 1u);
}

} // namespace catalogue_doors_caravo_style_test
