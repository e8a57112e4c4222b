// The Lumo door style: the door its factory builds, the parts the door
// takes, its profile colour reaching the version 3 grips below it but not
// the onlaying grip, the side and bottom profiles' numbers, outline and
// names, and a design with a grip read back with the shape it was saved in.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "modelbase/translation_repository.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/styles/ostrel/ostrel_profiles.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_lumo_style_test {

using namespace zel::doors;
using point = std::pair<double, double>;

// The class registry, the door descriptors, the placement strategies, the door factories and the
// default colours are held outside the fixture, so what one test sets there would reach the next.
// SetUp therefore builds each of them anew and TearDown takes them away again; a test may then
// count on the same start whatever ran before it.
struct lumo_style : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        // Freed before they are built, so that the descriptors start empty even where something
        // has built them already.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // White is in the Lumo colour group but in no material group, which makes it the "another
        // material" case of the margin tests. The two glasses differ from it only by their
        // material group.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_LUMO"});
        glass4 = colours.add("TEST_GLASS4", {"ALLOWED_COLORS_LUMO", "MATERIAL_4+5MM"});
        glass6 = colours.add("TEST_GLASS6", {"ALLOWED_COLORS_LUMO", "MATERIAL_6MM"});
        // This colour and the next are in the same groups, so a Lumo profile can change from one
        // to the other. Black is in the Ostrel group alone and serves as the colour a Lumo profile
        // refuses.
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_LUMO", "ALLOWED_PROFILE_COLORS_LUMOPLUS", "PROF_ALU"});
        anolux = colours.add("TEST_ANOLUX",
                             {"ALLOWED_PROFILE_COLORS_LUMO", "ALLOWED_PROFILE_COLORS_LUMOPLUS", "PROF_ALU"});
        black = colours.add("TEST_BLACK", {"ALLOWED_PROFILE_COLORS_OSTREL"});
        // The defaults must stand before a door or profile is built: a new filling segment starts
        // in the first and a new profile in the second, and the tests compare against exactly
        // these two.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        // The factory is a single shared object and keeps the kind it was last given, so each test
        // begins by putting it back to 0.
        lumo_b::d_factory::instance().set_profile_kind(0);
    }
    void TearDown() override
    {
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_PROFILE_COLOR"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A door 9000 x 24000 standing alone.
    static std::unique_ptr<lumo_b::door> built()
    {
        // The factory answers with the base door type. The cast reaches the Lumo door, and
        // ownership then passes from one pointer to the other. The check on the cast is an EXPECT
        // because an ASSERT needs a function that returns void.
        std::unique_ptr<door> d(lumo_b::d_factory::instance().build_door());
        // Only the width and the height are chosen here; the depth is the one the door already
        // has.
        d->set_size(vector3<int>(9000, 24000, d->get_depth()));
        auto* lumo = dynamic_cast<lumo_b::door*>(d.get());
        EXPECT_NE(lumo, nullptr);
        d.release();
        return std::unique_ptr<lumo_b::door>(lumo);
    }

    zel::object_space space{nullptr};
    rule_leaf_cases::registered_colours colours;
    // Members are destroyed in reverse order, so these handles let go of their colours before the
    // member that registered them goes.
    refcount_ptr<zel::object_color> white, glass4, glass6, alu, anolux, black;
};

// Takes x and z of each corner and leaves out y, along which the outline does not vary here. The
// order of the corners is kept, so comparing two results checks the direction and the starting
// corner as well as the shape.
std::vector<point> points_of(const primitives::path_extrusion& e)
{
    std::vector<point> p;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        p.emplace_back(e.get_polygon_vertex(i).x, e.get_polygon_vertex(i).z);
    }
    return p;
}

// The outline of the line as the drawings give it, in the order it is built.
const std::vector<point> lumo_outline = {
    {0, 10},    {3, 3},     {10, 0},    {150, 0},   {157, 3},   {160, 10},  {160, 120}, {122, 131},
    {28, 131},  {28, 209},  {122, 209}, {160, 220}, {160, 330}, {157, 337}, {150, 340}, {10, 340},
    {3, 337},   {0, 330},   {0, 227},   {4, 222},   {4, 118},   {0, 113}};

// ---- The factory and its door ----

TEST_F(lumo_style, the_factory_builds_a_lumo_door_with_its_profiles_and_a_one_segment_filling)
{
    lumo_b::d_factory& factory = lumo_b::d_factory::instance();
    EXPECT_EQ(factory.get_name(), "lumo_b");
    EXPECT_EQ(factory.get_info_name(), "qrv_lumo_rolling");
    // The addresses are compared: the registry must hand out the shared factory itself, not
    // another one of the same name.
    EXPECT_EQ(door_factory_registry::instance().find("lumo_b"), &factory);
    EXPECT_EQ(factory.create_backwall_attachment(&catalogue_translations), nullptr);
    // Null is a regular answer here: the style has no top profile, and the door built below
    // accordingly answers null for its own.
    EXPECT_EQ(factory.create_top_profile(), nullptr);
    std::unique_ptr<div_profile> divider(factory.create_div_profile());
    EXPECT_NE(dynamic_cast<div_profile_std_14mm*>(divider.get()), nullptr);
    // The kind makes no difference to the class of the side profile in this style; all five give
    // the same class id.
    for (int kind : {0, 1, 2, 3, 4}) {
        factory.set_profile_kind(kind);
        std::unique_ptr<base_profile> side(factory.create_side_profile());
        EXPECT_EQ(side->class_id(), "qrv_lumo_profile") << "kind " << kind;
    }
    // Put back before the door is built below, since the loop leaves the shared factory at kind 4.
    factory.set_profile_kind(0);
    EXPECT_EQ(factory.get_default_door_colors(), "DEFAULT_DOORS");
    EXPECT_EQ(factory.get_default_backside_colors(), "DEFAULT_DOORS_BACKSIDE");

    std::unique_ptr<lumo_b::door> d = built();
    EXPECT_EQ(d->class_id(), "qrv_lumo_b_door");
    EXPECT_EQ(d->get_type_key(), "LUMO_B");
    EXPECT_EQ(d->get_line_key(), "LUMO");
    ASSERT_NE(d->get_side_profile(false), nullptr);
    ASSERT_NE(d->get_side_profile(true), nullptr);
    EXPECT_EQ(d->get_side_profile(false)->class_id(), "qrv_lumo_profile");
    // The flag false asks for the profile of side 1, the left one, and true for that of side 2,
    // the right one.
    EXPECT_EQ(d->get_side_profile(false)->get_side(), 1);
    EXPECT_EQ(d->get_side_profile(true)->get_side(), 2);
    ASSERT_NE(d->get_bottom_profile(), nullptr);
    EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_lumo_bottom_profile");
    EXPECT_EQ(d->get_top_profile(), nullptr);
    // The door hands out its filling by a more general type, so a cast is needed to reach the
    // segments. The door goes on owning it.
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->get_segment_count(), 1u);
    EXPECT_EQ(f->get_segment(0)->get_color(), white);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), alu);
    // Placed, the door puts its filling into the side profiles' groove.
    d->set_position(vector3<int>(500, 0, 0));
    // The door stands at z 0, so the filling's z is just the depth position the side profile gives
    // for it, 130.
    EXPECT_EQ(f->get_position().z, 130);
}

TEST_F(lumo_style, the_door_answers_its_colours_and_its_filling_margins)
{
    std::unique_ptr<lumo_b::door> d = built();
    const refcount_ptr<zel::color_group> lumo = zel::find_color_group("ALLOWED_COLORS_LUMO");
    // Null stands for a question about the door itself, and the filling gets the same group. The
    // third check asks for the group of the back.
    EXPECT_EQ(d->get_allowed_color_group(nullptr), lumo);
    EXPECT_EQ(d->get_allowed_color_group(d->get_filling()), lumo);
    EXPECT_EQ(d->get_allowed_color_group_b(nullptr), lumo);
    EXPECT_EQ(d->get_filling_top_offset(), 115) << "the Ostrel door 140, the door's own 165";
    // The clearance above the topmost segment is the door's own rule.
    EXPECT_EQ(d->get_material_allowance(glass4), 0);
    // The material group decides: 0 for 4 + 5 mm, 10 for 6 mm. A colour without either group and
    // no colour at all share the remaining value, 15.
    EXPECT_EQ(d->get_material_allowance(glass6), 10);
    EXPECT_EQ(d->get_material_allowance(white), 15);
    EXPECT_EQ(d->get_material_allowance({}), 15);
}

// ---- What the door takes ----

TEST_F(lumo_style, the_door_takes_its_own_parts_and_the_lumo_grips_and_refuses_the_others)
{
    std::unique_ptr<lumo_b::door> d = built();
    // Each row holds a function that makes the part, not the part itself, so a part exists only
    // during its own turn of the loop. The class is part of the question: a grip or divider of
    // another line is refused although its kind is one the door takes.
    const struct
    {
        const char* what;
        std::function<zel::object*()> make;
        bool taken;
    } rows[] = {
        {"a version 3 Lumo grip", [] { return new lumo_grip_v3(&catalogue_translations); }, true},
        {"an onlaying Lumo grip", [] { return new lumo_grip_onlaying_open(&catalogue_translations); }, true},
        {"a Lumo side profile", [] { return new lumo::lumo_profile(&catalogue_translations); }, true},
        {"a Lumo bottom profile", [] { return new lumo::lumo_bottom_profile(&catalogue_translations); }, true},
        {"a segmented filling", [] { return new segmented_filling(&catalogue_translations); }, true},
        {"the 14 mm divider", [] { return new div_profile_std_14mm(&catalogue_translations); }, true},
        {"a fixed grip of the door model", [] { return new fixed_grip(&catalogue_translations); }, true},
        {"an Ostrel side profile", [] { return new ostrel::ostrel_profile(&catalogue_translations); }, false},
        {"the Lumo and Ostrel lock", [] { return new lumo_ostrel_swivel_lock(&catalogue_translations); }, false},
        {"a Dalent divider", [] { return new div_profile_dalent(&catalogue_translations); }, false},
        {"the vertical Lumo divider", [] { return new div_profile_lumo_vertical(&catalogue_translations); }, false},
        {"a Tarvel inlaying grip", [] { return new tarvel_grip_inlaying_open(&catalogue_translations); }, false},
    };
    for (const auto& r : rows) {
        // The part is only shown to the door, not given to it: the pointer here owns it and
        // destroys it at the end of the turn.
        std::unique_ptr<zel::object> part(r.make());
        EXPECT_EQ(d->accept_object(part.get()), r.taken) << r.what;
    }
    EXPECT_FALSE(d->accept_object(nullptr));
}

// A grip dropped on the door becomes its plain child; a profile takes its side.
TEST_F(lumo_style, a_grip_becomes_a_child_of_the_door_and_a_profile_replaces_its_side)
{
    std::unique_ptr<lumo_b::door> d = built();
    auto* grip = new lumo_grip_v3(&catalogue_translations);
    // Once the door has taken the grip it is the grip's parent and owner, so the test does not
    // delete it.
    ASSERT_TRUE(d->add_object(grip));
    EXPECT_EQ(grip->get_parent(), d.get());
    auto* profile = new lumo::lumo_profile(&catalogue_translations);
    // The side must be set before the profile is added, because it tells the door which of its two
    // side profiles to replace. Side 2 is the one read back with true.
    profile->set_side(2);
    ASSERT_TRUE(d->add_object(profile));
    EXPECT_EQ(d->get_side_profile(true), profile);
}

// ---- The profile colour ----

// Both side profiles and every version 3 grip below the door take the new
// profile colour, one of them inside a child object; the onlaying grip keeps
// its own although it could take the colour.
TEST_F(lumo_style, the_profile_colour_reaches_every_version_3_grip_below_the_door_and_not_the_onlaying_one)
{
    std::unique_ptr<lumo_b::door> d = built();
    auto* on_door = new lumo_grip_v3(&catalogue_translations);
    d->add_child_object(on_door);
    auto* nested = new lumo_grip_v3(&catalogue_translations);
    // This grip hangs one level deeper, under the filling. Passing the colour to the door's direct
    // children alone would miss it.
    d->get_filling()->add_child_object(nested);
    auto* onlaying = new lumo_grip_onlaying_open(&catalogue_translations);
    d->add_child_object(onlaying);
    // The starting colour is pinned first, so that finding the same colour after the change shows
    // the grip was left out.
    ASSERT_EQ(onlaying->get_color(), alu);

    d->set_profile_color(anolux);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), anolux);
    EXPECT_EQ(d->get_side_profile(true)->get_color(), anolux);
    EXPECT_EQ(on_door->get_color(), anolux);
    EXPECT_EQ(nested->get_color(), anolux) << "a grip inside a child object";
    EXPECT_EQ(onlaying->get_color(), alu);
    // The question is put with a copy, so the fixture's own handle stays as it is whatever the
    // call does to its argument.
    refcount_ptr<zel::object_color> taken = anolux;
    EXPECT_TRUE(onlaying->adapt_color(taken)) << "the onlaying grip could have taken it";

    // A colour the profiles refuse changes nothing.
    d->set_profile_color(black);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), anolux);
}

// ---- The profiles ----

TEST_F(lumo_style, the_side_profile_is_the_narrow_lumo_outline_mirrored_for_the_right_edge)
{
    lumo::lumo_profile left(&catalogue_translations);
    // The left profile runs through the table backwards, starting at its last corner, (0, 113),
    // and ending at its first, (0, 10).
    std::vector<point> expected(lumo_outline.rbegin(), lumo_outline.rend());
    EXPECT_EQ(points_of(left.get_extrusion()), expected) << "built in the table's order, then reversed";
    lumo::lumo_profile right(&catalogue_translations);
    right.set_side(2);
    std::vector<point> mirrored;
    for (const point& p : lumo_outline) {
        // Negating x turns the direction of an outline round: (3, 3) becomes (-3, 3) and so on.
        // Since the left outline is reversed and the right one keeps the table's order, both end
        // up running the same way round.
        mirrored.emplace_back(-p.first, p.second);
    }
    EXPECT_EQ(points_of(right.get_extrusion()), mirrored);
    // Width and depth are the largest x and z of the outline. The groove opens at x 160, between z
    // 120 and 220, and narrows to 131 to 209 on its way in to x 28.
    EXPECT_EQ(left.get_profile_width(), 160);
    EXPECT_EQ(left.get_profile_depth(), 340);
    EXPECT_EQ(left.get_filling_depth_position(), 130);
    EXPECT_EQ(left.get_overlap(), 160);
    // Compared with the profile's width, not with a number, so the inset has to follow the width.
    EXPECT_EQ(left.get_bottom_profile_inset(), left.get_width());
    EXPECT_EQ(left.get_corner_offsets(), (std::array<int, 4>{50, 405, 50, 405}));
    EXPECT_EQ(left.get_profile_info(), &lumo::profile_info::instance());
    EXPECT_TRUE(left.get_profile_flag());
    EXPECT_EQ(left.create_bumper(0), nullptr) << "the line draws no corner bumper";
}

TEST_F(lumo_style, the_profiles_fit_the_filling_by_its_material)
{
    lumo::lumo_profile side(&catalogue_translations);
    lumo::lumo_bottom_profile bottom(&catalogue_translations);
    // One colour answers two questions: how far the filling goes into the side profile and where
    // the first segment starts above the bottom profile. No colour and an unknown material differ
    // at the side, 35 against 55, but agree at the bottom, 20; the two rules cannot share one
    // fallback.
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int side_margin;
        int bottom_clearance;
    } rows[] = {
        {"no colour", {}, 35, 20},
        {"a 4 + 5 mm material", glass4, 40, 5},
        {"a 6 mm material", glass6, 50, 15},
        {"another material", white, 55, 20},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(side.get_filling_insertion(r.colour), r.side_margin) << r.what;
        EXPECT_EQ(bottom.get_first_segment_offset(r.colour), r.bottom_clearance) << r.what;
    }
    // Asked without a colour, the bottom profile gives one fixed insertion that does not depend on
    // the material.
    EXPECT_EQ(bottom.get_filling_insertion(), 410);
}

TEST_F(lumo_style, the_profiles_take_the_lumo_profile_colours_and_start_in_the_default)
{
    // The profiles stand alone, without a door, so their starting colour can only come from the
    // registered default.
    lumo::lumo_profile side(&catalogue_translations);
    lumo::lumo_bottom_profile bottom(&catalogue_translations);
    EXPECT_EQ(side.get_color(), alu);
    EXPECT_EQ(bottom.get_color(), alu);
    for (zel::object* o : {static_cast<zel::object*>(&side), static_cast<zel::object*>(&bottom)}) {
        // The result tells whether the colour was taken. After the refusal the profile must still
        // have the colour set just before, neither the refused one nor the default.
        EXPECT_TRUE(o->set_color(anolux));
        EXPECT_FALSE(o->set_color(black)) << "an Ostrel colour";
        EXPECT_EQ(o->get_color(), anolux);
    }
}

TEST_F(lumo_style, the_side_profiles_name_carries_the_end_of_life_mark_and_the_bottom_profiles_does_not)
{
    // The profile's own texts name it; the plug-in's texts give the mark.
    zel::translation_repository own;
    // After the key, the texts follow in the order Dutch, English, German, French, Italian,
    // Spanish. The test relies on this when it picks a language.
    own.add_dict_entry(new zel::dict_entry("ODN_LUMO_PROFILE", "Lumo-profiel", "Lumo profile", "Lumo-Profil",
                                           "Profilé Lumo", "Profilo Lumo", "Perfil Lumo"));
    own.add_dict_entry(new zel::dict_entry("ODN_BOTTOM_PROFILE", "Onderprofiel", "Bottom profile", "Bodenprofil",
                                           "Profilé bas", "Profilo inferiore", "Perfil inferior"));
    own.set_language("German");
    // This repository is shared by the tests, so it is emptied before the mark is put in, and
    // emptied again at the end so that the mark does not stay behind.
    catalogue_translations.clear();
    catalogue_translations.add_dict_entry(new zel::dict_entry("GT_ENDOFLIFE", "uitlopend", "end of life",
                                                              "Auslaufmodell", "fin de série", "fuori produzione",
                                                              "fin de serie"));
    catalogue_translations.set_language("German");
    const lumo::lumo_profile side(&own);
    const lumo::lumo_bottom_profile bottom(&own);
    // The name is put together from two repositories: the text from the one the profile was given,
    // then the mark in brackets from the shared one.
    EXPECT_EQ(side.get_display_name(), "Lumo-Profil (Auslaufmodell)");
    EXPECT_EQ(bottom.get_display_name(), "Bodenprofil");
    catalogue_translations.set_language("English");
    // The same profile object is asked again after only the shared repository changed its
    // language. The name must therefore be composed at each call; one stored at construction would
    // still end in the German mark.
    EXPECT_EQ(side.get_display_name(), "Lumo-Profil (end of life)") << "the mark in the plug-in's language";
    catalogue_translations.clear();
}

TEST_F(lumo_style, the_bottom_profile_is_a_box_under_the_filling_placed_at_the_doors_bottom)
{
    std::unique_ptr<lumo_b::door> d = built();
    lumo::lumo_bottom_profile bottom(&catalogue_translations);
    vector3<int> size(5000, 100, 100);
    // The size is corrected in place: the length of 5000 stays, while height and depth are forced
    // to the profile's own 540 and 190.
    EXPECT_TRUE(bottom.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(5000, 540, 190));
    vector3<int> at(1, 2, 3);
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, nullptr));
    EXPECT_EQ(at, vector3<int>(1, 2, 3)) << "no reference: where it is given";
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, d.get()));
    // All three numbers are replaced: nothing of the (1, 2, 3) passed in is left once a door is
    // given as reference.
    EXPECT_EQ(at, vector3<int>(0, 0, 160));
    vector3<int> placed(100, 540, 190);
    EXPECT_TRUE(bottom.adapt_placing_size(&bottom, placed, d.get()));
    // The length comes from the door's width of 9000 and not from the 100 passed in.
    EXPECT_EQ(placed.x, 9000);
}

// At a joint with a neighbouring system the outer profile gets no bumper and
// does not claim one (the saved flag follows the bumper the profile
// carries); the door is not laid out again for it.
TEST_F(lumo_style, at_a_joint_the_outer_profile_gets_no_bumper_and_claims_none)
{
    std::unique_ptr<lumo_b::door> d = built();
    base_profile* right = d->get_side_profile(true);
    EXPECT_EQ(right->create_bumper(1), nullptr);
    // Building and sizing the door may have raised this flag, so it is cleared here. The check
    // further down then sees only what the bumper call does.
    d->remove_flag(FLAG_RECALC_SIZE_AND_POSITION);
    right->set_corner_bumper(true);
    EXPECT_EQ(right->get_bumper(), nullptr);
    EXPECT_FALSE(right->has_bumper());
    EXPECT_FALSE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION));
    // The text is searched for the true value alone, so a profile that writes false and one that
    // leaves the entry out both pass.
    EXPECT_EQ(design_text::text_of(*right).find("<has_bumper>true"), std::string::npos);
}

// ---- Designs ----

// A grip on the right half of the front, added to the door and then placed
// as the placing tool does, turns its closed side to the door's centre; the
// design read back (as a file or an undo step reads it) has the same body
// and writes the same text.
TEST_F(lumo_style, a_door_with_its_grips_comes_back_from_its_design_with_the_grips_shapes)
{
    std::unique_ptr<lumo_b::door> d = built();
    auto* right = new lumo_grip_v3(&catalogue_translations);
    auto* left = new lumo_grip_onlaying_open(&catalogue_translations);
    // The door owns both grips from here on. The two pointers stay usable because the door lives
    // to the end of the test, where the grips are compared with the ones read back.
    for (base_grip* g : {static_cast<base_grip*>(right), static_cast<base_grip*>(left)}) {
        ASSERT_TRUE(d->add_object(g));
    }
    // The door is 9000 wide, so its centre is at 4500: x 7000 falls in the right half and the 1000
    // used for the other grip in the left.
    vector3<int> at(7000, 0, 400);
    ASSERT_TRUE(right->adapt_placing_position(right, at, d.get()));
    // The position may have been corrected by the call before, so the grip is placed at the
    // corrected value, with the size it already has.
    right->place(at, right->get_size());
    // The variable still holds the first grip's position and must be set in full before it is used
    // again.
    at = vector3<int>(1000, 0, 400);
    ASSERT_TRUE(left->adapt_placing_position(left, at, d.get()));
    left->place(at, left->get_size());
    // Both cases have to be present before saving: with two unmirrored grips, a design that lost
    // the mirroring would still read back the same.
    ASSERT_TRUE(right->is_mirrored()) << "front face, right half";
    ASSERT_FALSE(left->is_mirrored()) << "front face, left half";
    const std::string text = design_text::text_of(*d);

    // Capturing starts before the design is read, so whatever reading it logs is caught, and each
    // captured line fails the test.
    zeltest::log_capture log;
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    auto* back = dynamic_cast<lumo_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(design_text::text_of(*back), text);
    EXPECT_EQ(back->get_side_profile(false)->class_id(), "qrv_lumo_profile");
    EXPECT_EQ(back->get_bottom_profile()->class_id(), "qrv_lumo_bottom_profile");
    // Reading makes new grips, so they are looked up by type in the door read back. The counts are
    // asserted because the first element of each list is used below.
    const std::vector<lumo_grip_v3*> v3 = zel::find_descendants<lumo_grip_v3>(back);
    const std::vector<lumo_grip_onlaying_open*> onlaying = zel::find_descendants<lumo_grip_onlaying_open>(back);
    ASSERT_EQ(v3.size(), 1u);
    ASSERT_EQ(onlaying.size(), 1u);
    EXPECT_TRUE(v3[0]->is_mirrored());
    EXPECT_FALSE(onlaying[0]->is_mirrored());
    // The bodies are compared as well as the flags, since a grip could come back marked as
    // mirrored and still have the shape of an unmirrored one.
    EXPECT_EQ(points_of(v3[0]->get_lower_hook()), points_of(right->get_lower_hook()));
    EXPECT_EQ(v3[0]->get_plate().get_position(), right->get_plate().get_position());
    EXPECT_EQ(points_of(onlaying[0]->get_frame()), points_of(left->get_frame()));
}

} // namespace catalogue_doors_lumo_style_test
