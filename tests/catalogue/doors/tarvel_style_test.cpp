// The two bottom-rolling Tarvel door styles: the doors their factories build
// for every profile kind, the outlines of every side-profile variant, the
// variants that are possible and consistent and how neighbouring doors pair
// them, the grip-side and divider rules, the grips kept at the right edge,
// the mid filling with its panels, the bottom profiles, the closing post's
// numbers, the rim and frame rings, the parts each door takes, and designs
// read back.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "graphics/indexedfaceset.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_tarvel_style_test {

using namespace zel::doors;
using point = std::pair<double, double>;

// Fixture that fills the process-wide registries (classes, door descriptors, placement strategies,
// door factories, default colours) before each test and empties them afterwards. The two Tarvel
// factories are singletons, so a profile kind or colours key set by one test would still be there
// in the next; both ends of the fixture put them back to kind 0. Tests either take a lone door
// from built() or a whole system from system_of().
struct tarvel_styles : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        // Freed before being built, so that descriptors still held from earlier work in the same
        // process do not mix with the new ones.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // The groups a colour is filed in decide which parts take it, and the tests rest on the
        // differences: white is in both door groups but not in the mid panel group, so a mid panel
        // must refuse it.
        white =
            colours.add("TEST_WHITE", {"ALLOWED_COLORS_TARVEL_FRAMED", "ALLOWED_COLORS_TARVEL_FRAMELESS"});
        // Only in the frameless group and the default under its own key, so a door panel that
        // comes out in mirror shows that the factory switched to the frameless key.
        mirror = colours.add("TEST_MIRROR", {"ALLOWED_COLORS_TARVEL_FRAMELESS"});
        // The one colour here in the suggested group, and also allowed on both doors and on mid
        // panels. That lets the listing test put it on any panel, so a refusal by a colour group
        // cannot explain the result.
        lacquer =
            colours.add("TEST_LACQUER", {"ALLOWED_COLORS_TARVEL_FRAMED", "ALLOWED_COLORS_TARVEL_FRAMELESS",
                                         "ALLOWED_COLORS_TARVEL_MIDSEG", "TARVEL_MID_FILLING_SUGGESTED"});
        melamine = colours.add("TEST_MELAMINE", {"ALLOWED_COLORS_TARVEL_MIDSEG"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL",
                                       "ALLOWED_PROFILE_COLORS_TARVEL", "PROF_ALU", "STD_BUMPER_COLORS"});
        black =
            colours.add("TEST_BLACK", {"ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL", "STD_BUMPER_COLORS"});
        // Different colours stand behind the two door keys, so a test can read from a panel's
        // colour which key was used: white for DEFAULT_DOORS, mirror for DEFAULT_TARVEL_FRAMELESS.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_TARVEL_FRAMELESS", mirror);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color("qrv_bumper", alu);
        reset_factories();
    }
    // Undoes SetUp roughly from the end backwards, with the class registry emptied last. The
    // fixture's own members, among them the space with its systems, are destroyed only after this
    // has run.
    void TearDown() override
    {
        reset_factories();
        // These must be the same four keys that SetUp adds. A key added there and forgotten here
        // would stay behind as a default for later tests.
        for (const char* key :
             {"DEFAULT_DOORS", "DEFAULT_TARVEL_FRAMELESS", "DEFAULT_PROFILE_COLOR", "qrv_bumper"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // Building a frameless door of kind 3 or 4 leaves the factory's colours key at
    // DEFAULT_TARVEL_FRAMELESS, so the key has to be restored as well as the kind.
    static void reset_factories()
    {
        // The two singletons have different types; the casts give the braced list one element
        // type, which the loop needs.
        for (door_factory* f : {static_cast<door_factory*>(&tarvel_b::d_factory::instance()),
                                static_cast<door_factory*>(&tarvel_b_frameless::d_factory::instance())}) {
            f->set_profile_kind(0);
            f->set_default_door_colors("DEFAULT_DOORS");
        }
    }
    // A door of the factory's kind, 9000 x 24000, standing alone.
    static std::unique_ptr<door> built(door_factory& factory, int kind, int width = 9000)
    {
        // The kind stays set on the shared factory after the door is returned, so a later build
        // from the same factory makes this kind again until another one is chosen.
        factory.set_profile_kind(kind);
        std::unique_ptr<door> d(factory.build_door());
        // Only width and height are imposed. The depth is handed back as the door reports it,
        // because it differs between the kinds.
        d->set_size(vector3<int>(width, 24000, d->get_depth()));
        return d;
    }
    // A system of the line in the space, its doors made by the factory of the kind.
    zel::doors::system* system_of(door_factory& factory, const char* line, int kind, int width = 20000)
    {
        // The kind has to be set before the system is added, since the doors are made during that
        // call. The default width of 20000 gives two doors; the tests that need three pass 30000.
        factory.set_profile_kind(kind);
        return rolling_system::add_system(space, line, nullptr, factory, 0, width);
    }
    static door_group* group_of(zel::doors::system* s)
    {
        // Follows the chain without checks, so the system must already have its inner system and
        // frame.
        return s->get_inner_system()->get_frame()->get_door_group();
    }

    // Declared first and therefore destroyed last: the colour handles and the colour registrations
    // below go before the systems a test has put into the space.
    zel::object_space space{nullptr};
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, mirror, lacquer, melamine, alu, black;
};

// Reads the section as (x, z) pairs, across the width and through the depth, and drops y. The
// vertex order is kept, so a comparison checks the winding and the starting point as well as the
// shape.
std::vector<point> points_of(const primitives::path_extrusion& e)
{
    std::vector<point> p;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        p.emplace_back(e.get_polygon_vertex(i).x, e.get_polygon_vertex(i).z);
    }
    return p;
}

std::vector<point> reversed(std::vector<point> p)
{
    // The braces pick the iterator-range constructor, as a reverse iterator does not convert to a
    // point. The last listed point comes first: the framed single-sided outline then starts at {0,
    // 338} and ends at {0, 0}.
    return {p.rbegin(), p.rend()};
}

// Mirrors across x = 0, so {17, 15} becomes {-17, 15}. Mirroring turns the winding by itself,
// which is why right profiles are compared with this and not with a reversed list as well. A zero
// becomes -0.0, which still compares equal to 0.
std::vector<point> negated(std::vector<point> p)
{
    for (point& q : p) {
        q.first = -q.first;
    }
    return p;
}

// Mirrors front to back within the given depth: with 440, {24, 440} becomes {24, 0} and {0, 263}
// becomes {0, 177}. Like the x mirror it turns the winding round.
std::vector<point> depth_mirrored(std::vector<point> p, double depth)
{
    for (point& q : p) {
        q.second = depth - q.second;
    }
    return p;
}

// Keeps all three coordinates, as a path runs through height too. It yields corners only; whether
// the last one joins the first again has to be asked with closed().
std::vector<vector3<double>> path_of(const primitives::path_extrusion& e)
{
    std::vector<vector3<double>> p;
    for (unsigned i = 0; i < e.path_size(); ++i) {
        p.push_back(e.get_path_vertex(i));
    }
    return p;
}

// ---- Factories and the doors they build ----

// Every profile kind on both factories: the side profiles, the filling and
// its depths, the door colours key after the profiles were made, and the
// rail depth the factory answers for one to three tracks.
TEST_F(tarvel_styles, each_factory_builds_a_complete_door_for_every_profile_kind)
{
    // One row for each factory and kind. The framed factory changes to the double-sided profile at
    // kind 2 only, while the frameless one does so at kind 4, although its kind 2 already has a
    // double filling; profile and filling therefore have separate columns.
    const struct
    {
        // A reference to the singleton, so a kind set while checking one row is still set when the
        // next row starts.
        door_factory& factory;
        int kind;
        const char* profile;
        // 0 a one-segment filling, else the double filling's depth.
        int double_depth;
        // The default colours key expected once a door has been built, not the one the reset puts
        // in.
        const char* key;
        // Rail depths for one, two and three tracks, at index tracks - 1. Framed kind 2 answers
        // 1050 for each of them, while the other rows grow from 434 to 1290.
        std::vector<int> info;
    } rows[] = {
        {tarvel_b::d_factory::instance(),
         0,
         "qrv_tarvel_std_s_profile",
         0,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b::d_factory::instance(),
         1,
         "qrv_tarvel_std_s_profile",
         0,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b::d_factory::instance(),
         2,
         "qrv_tarvel_std_d_profile",
         404,
         "DEFAULT_DOORS",
         {1050, 1050, 1050}},
        {tarvel_b::d_factory::instance(),
         3,
         "qrv_tarvel_std_s_profile",
         0,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b::d_factory::instance(),
         4,
         "qrv_tarvel_std_s_profile",
         330,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b_frameless::d_factory::instance(),
         0,
         "qrv_tarvel_frameless_s_profile",
         0,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b_frameless::d_factory::instance(),
         1,
         "qrv_tarvel_frameless_s_profile",
         0,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b_frameless::d_factory::instance(),
         2,
         "qrv_tarvel_frameless_s_profile",
         404,
         "DEFAULT_DOORS",
         {434, 851, 1290}},
        {tarvel_b_frameless::d_factory::instance(),
         3,
         "qrv_tarvel_frameless_s_profile",
         0,
         "DEFAULT_TARVEL_FRAMELESS",
         {434, 851, 1290}},
        {tarvel_b_frameless::d_factory::instance(),
         4,
         "qrv_tarvel_frameless_d_profile",
         330,
         "DEFAULT_TARVEL_FRAMELESS",
         {434, 851, 1290}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.factory.get_name() + " kind " + std::to_string(r.kind));
        // Without this the frameless kind 4 row would pass on the colours key left by kind 3, even
        // if building kind 4 did not set the key at all.
        reset_factories();
        r.factory.set_profile_kind(r.kind);
        // Asked before any door is built, so the answer can only come from the profile kind just
        // set.
        for (int tracks = 1; tracks <= 3; ++tracks) {
            EXPECT_EQ(r.factory.get_info_value(tracks), r.info[static_cast<std::size_t>(tracks - 1)])
                << tracks;
        }
        std::unique_ptr<door> d(r.factory.build_door());
        ASSERT_NE(d, nullptr);
        // Has to follow build_door(): for frameless kinds 3 and 4 the reset key DEFAULT_DOORS is
        // replaced while the door is being made.
        EXPECT_EQ(r.factory.get_default_door_colors(), r.key);
        EXPECT_EQ(r.factory.get_default_backside_colors(), "");
        ASSERT_TRUE(d->get_side_profile(false) && d->get_side_profile(true));
        EXPECT_EQ(d->get_side_profile(false)->class_id(), r.profile);
        EXPECT_EQ(d->get_side_profile(true)->class_id(), r.profile);
        // Side 1 is the left profile and side 2 the right one; the outline tests depend on the
        // same numbers.
        EXPECT_EQ(d->get_side_profile(false)->get_side(), 1);
        EXPECT_EQ(d->get_side_profile(true)->get_side(), 2);
        EXPECT_EQ(d->get_side_profile(false)->get_color(), alu);
        ASSERT_NE(d->get_bottom_profile(), nullptr);
        EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_tarvel_bottom_profile");
        EXPECT_EQ(d->get_top_profile(), nullptr);
        // The std::string on one side makes this compare text; two const char pointers would only
        // be compared as addresses.
        const refcount_ptr<zel::object_color> front = r.key == std::string("DEFAULT_DOORS") ? white : mirror;
        if (r.double_depth == 0) {
            auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->get_segment_count(), 1u);
            EXPECT_EQ(f->get_segment(0)->get_color(), front);
        } else {
            auto* pair = dynamic_cast<double_filling*>(d->get_filling());
            ASSERT_NE(pair, nullptr);
            EXPECT_EQ(pair->get_depth(), r.double_depth);
            for (bool back : {false, true}) {
                auto* face = dynamic_cast<segmented_filling*>(pair->get_filling(back));
                ASSERT_NE(face, nullptr) << back;
                ASSERT_EQ(face->get_segment_count(), 1u) << back;
                EXPECT_EQ(face->get_segment(0)->get_color(), front) << back;
            }
            // As the factory makes it, before a door lays it out.
            std::unique_ptr<filling> made(r.factory.create_filling());
            auto* loose = dynamic_cast<double_filling*>(made.get());
            ASSERT_NE(loose, nullptr);
            EXPECT_EQ(loose->get_depth(), r.double_depth);
            for (bool back : {false, true}) {
                auto* face = dynamic_cast<segmented_filling*>(loose->get_filling(back));
                ASSERT_NE(face, nullptr) << back;
                // Each face is 80 deep by itself, whether the pair measures 404 or 330; the depth
                // of the pair is a separate number.
                EXPECT_EQ(face->get_depth(), 80) << back;
                EXPECT_EQ(face->get_segment_count(), 1u) << back;
            }
        }
        EXPECT_NE(find_tarvel_mid_filling(d.get()), nullptr) << "laid out with its mid filling";
    }
}

// Ties together the places where a factory's identity is kept: its own name, the registry entry,
// the default factory of its door line, and the class id of the doors it makes. These have to
// agree, as each is looked up by text from somewhere else.
TEST_F(tarvel_styles, the_factories_are_filed_under_their_names_with_their_lines)
{
    const struct
    {
        door_factory& factory;
        const char* name;
        door_line_index line;
        const char* door_id;
    } rows[] = {
        {tarvel_b::d_factory::instance(), "tarvel_b", tarvel_rolling, "qrv_tarvel_b_door"},
        {tarvel_b_frameless::d_factory::instance(), "tarvel_frameless_b", tarvel_frameless_rolling,
         "qrv_tarvel_b_frameless_door"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.factory.get_name(), r.name);
        // Compares addresses, so the registry must hold this very singleton and not a second
        // factory of the same name; kind and colours key are state of the object.
        EXPECT_EQ(door_factory_registry::instance().find(r.name), &r.factory);
        const doors_info* line = get_doors_info_entry(r.line);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(r.factory.get_info_name(), line->get_collection_id());
        EXPECT_EQ(line->get_default_factory_name(), r.name);
        // Neither style has a top profile, a factory-made divider or a backwall attachment, and
        // null is how the factory says so. Code that calls these functions must expect it.
        EXPECT_EQ(r.factory.create_top_profile(), nullptr);
        EXPECT_EQ(r.factory.create_div_profile(), nullptr);
        EXPECT_EQ(r.factory.create_backwall_attachment(&catalogue_translations), nullptr);
        std::unique_ptr<door> d(r.factory.build_door());
        EXPECT_EQ(d->class_id(), r.door_id);
        // Type and line key are the same for both styles, so they cannot tell a framed door from a
        // frameless one; only the class id does.
        EXPECT_EQ(d->get_type_key(), "TARVEL_B");
        EXPECT_EQ(d->get_line_key(), "TARVEL");
        // The copy must report the id of the door it came from. A clone that fell back to the
        // other style or to a common base would show here.
        std::unique_ptr<zel::object> copy(d->clone());
        EXPECT_EQ(copy->class_id(), r.door_id);
        std::unique_ptr<zel::object> filed(zel::create_object(r.door_id));
        EXPECT_NE(dynamic_cast<tarvel::door*>(filed.get()), nullptr) << "filed in the class registry";
    }
}

// The filling's top margin and the colour groups of the door and its parts.
TEST_F(tarvel_styles, each_door_gives_its_top_margin_and_colour_groups)
{
    // The margin is 33 with framed profiles and 10 with frameless ones, whether the profile is
    // single-sided or double-sided.
    const struct
    {
        door_factory& factory;
        int kind;
        int top;
    } tops[] = {{tarvel_b::d_factory::instance(), 1, 33},
                {tarvel_b::d_factory::instance(), 2, 33},
                {tarvel_b_frameless::d_factory::instance(), 3, 10},
                {tarvel_b_frameless::d_factory::instance(), 4, 10},
                {tarvel_b_frameless::d_factory::instance(), 1, 10}};
    for (const auto& t : tops) {
        SCOPED_TRACE(t.factory.get_name() + " " + std::to_string(t.kind));
        EXPECT_EQ(built(t.factory, t.kind)->get_filling_top_offset(), t.top);
    }
    // A framed door whose left profile is frameless, and one without profiles.
    std::unique_ptr<door> framed = built(tarvel_b::d_factory::instance(), 1);
    // The margin drops from 33 to 10 although the door's class is still the framed one: it follows
    // the left profile and not the style.
    framed->set_side_profile(new tarvel::tarvel_frameless_s_profile(nullptr));
    EXPECT_EQ(framed->get_filling_top_offset(), 10);
    // With no profile to ask, the framed door answers 0, while the frameless door keeps its 10.
    tarvel_b::door bare(nullptr);
    EXPECT_EQ(bare.get_filling_top_offset(), 0);
    tarvel_b_frameless::door bare_frameless(nullptr);
    EXPECT_EQ(bare_frameless.get_filling_top_offset(), 10);

    // None of the fixture's colours is in the tall group, so one is registered here for the lookup
    // further down.
    colours.add("TEST_TALL", {"ALLOWED_COLORS_TARVEL_FRAMED_TALL"});
    const refcount_ptr<zel::color_group> framed_group = zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMED");
    // The three heights bracket the limit: 27900 still takes the normal framed group and 27901 is
    // the first to take the tall one. The 30000 segment goes to the frameless door, which has no
    // such limit and answers its usual group.
    segment normal(nullptr), tallest(nullptr), very_tall(nullptr);
    normal.set_size(vector3<int>(5000, 27900, 80));
    tallest.set_size(vector3<int>(5000, 27901, 80));
    very_tall.set_size(vector3<int>(5000, 30000, 80));
    // As high as the very tall segment on purpose: a mid panel gets the mid panel group on both
    // doors, so what the panel is counts before how high it is.
    tarvel::mid_segment panel(nullptr);
    panel.set_size(vector3<int>(5000, 30000, 80));
    EXPECT_EQ(bare.get_allowed_color_group(&normal), framed_group);
    EXPECT_EQ(bare.get_allowed_color_group(&tallest),
              zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMED_TALL"))
        << "the tall group replaces the normal one";
    EXPECT_EQ(bare.get_allowed_color_group_b(nullptr), framed_group);
    EXPECT_EQ(bare.get_allowed_color_group(&panel), zel::find_color_group("ALLOWED_COLORS_TARVEL_MIDSEG"));
    EXPECT_EQ(bare_frameless.get_allowed_color_group(&very_tall),
              zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMELESS"));
    EXPECT_EQ(bare_frameless.get_allowed_color_group_b(nullptr),
              zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMELESS"));
    EXPECT_EQ(bare_frameless.get_allowed_color_group(&panel),
              zel::find_color_group("ALLOWED_COLORS_TARVEL_MIDSEG"));
}

// ---- Outlines ----

// The outlines as listed for a left profile, before the reversal.
const std::vector<point> framed_single_normal = {
    {0, 0},    {17, 0},   {17, 15},  {15, 15},  {15, 46},  {85, 54},  {85, 68},  {17, 65}, {17, 173},
    {85, 168}, {85, 181}, {15, 189}, {15, 190}, {15, 310}, {24, 310}, {24, 338}, {0, 338}};
// The tongue leaves the door's edge x = 0 between z 75 and 160 and reaches out to x = -72. It
// enters the female pocket below, open from 58 to 178 and 120 deep, with 17 free on one side, 18
// on the other and 48 in front of the tip.
const std::vector<point> framed_single_male = {
    {0, 0},    {17, 0},    {17, 15},   {15, 15},  {15, 46},  {85, 54},   {85, 68},  {17, 65},
    {17, 89},  {-63, 103}, {-63, 132}, {17, 148}, {17, 173}, {85, 168},  {85, 181}, {15, 189},
    {15, 310}, {24, 310},  {24, 338},  {0, 338},  {0, 160},  {-72, 145}, {-72, 90}, {0, 75}};
// The same tongue set 50 further along z: its foot runs from 125 to 210 instead of 75 to 160, and
// its tip from 140 to 195 instead of 90 to 145. The overall 24 by 338 does not change.
const std::vector<point> framed_single_male_at_post = {
    {0, 0},    {17, 0},   {17, 15},   {15, 15},   {15, 46}, {85, 54}, {85, 68},   {17, 65},   {17, 127},
    {10, 137}, {0, 144},  {-63, 155}, {-63, 184}, {0, 193}, {7, 181}, {17, 173},  {85, 168},  {85, 181},
    {15, 189}, {15, 310}, {24, 310},  {24, 338},  {0, 338}, {0, 210}, {-72, 195}, {-72, 140}, {0, 125}};
// The pocket is cut in from x = 0 between z 58 and 178 and ends at x = 120; its outer wall bulges
// to x = 136, well beyond the 24 of the rest of the section.
const std::vector<point> framed_single_female = {
    {0, 0},    {17, 0},   {17, 15},  {15, 15}, {15, 46}, {136, 64},  {136, 172}, {15, 190},
    {15, 310}, {24, 310}, {24, 338}, {0, 338}, {0, 178}, {120, 160}, {120, 76},  {0, 58}};
// The double-sided section is 440 deep instead of 338. Its end at z = 440 reaches x = 17, while
// the male and female ones reach 24 there, so the normal outline cannot be had by leaving out the
// tongue; each variant is listed in full.
const std::vector<point> framed_double_normal = {
    {0, 0},    {17, 0},   {17, 28},  {15, 28},  {15, 149}, {85, 157}, {85, 170}, {17, 168},
    {17, 276}, {85, 271}, {85, 284}, {15, 292}, {15, 412}, {17, 412}, {17, 440}, {0, 440}};
// The tongue's foot runs from z 178 to 263 and fits the double-sided pocket, open from 161 to 281,
// with 17 and 18 to spare.
const std::vector<point> framed_double_male = {
    {0, 0},    {17, 0},    {17, 15},   {15, 15},  {15, 149}, {85, 157},  {85, 171},  {17, 168},
    {17, 192}, {-63, 206}, {-63, 235}, {17, 251}, {17, 276}, {85, 271},  {85, 285},  {15, 292},
    {15, 412}, {24, 412},  {24, 440},  {0, 440},  {0, 263},  {-72, 248}, {-72, 193}, {0, 178}};
const std::vector<point> framed_double_female = {
    {0, 0},    {17, 0},   {17, 15},  {15, 15}, {15, 149}, {136, 167}, {136, 275}, {15, 293},
    {15, 412}, {24, 412}, {24, 440}, {0, 440}, {0, 281},  {120, 263}, {120, 179}, {0, 161}};
// Used for both frameless kinds, single-sided and double-sided: they differ in their numbers, such
// as the filling's depth position, but not in their section of 17 by 340.
const std::vector<point> frameless_normal = {{0, 0},    {17, 0},   {17, 101}, {85, 109}, {85, 122}, {17, 119},
                                             {17, 225}, {85, 222}, {85, 235}, {17, 240}, {17, 340}, {0, 340}};
// The foot from z 128 to 213 fits the frameless pocket, open from 110 to 232, with 18 and 19 to
// spare. Foot and pocket lie at other depths than on the framed profiles.
const std::vector<point> frameless_male = {{0, 0},    {17, 0},   {17, 101},  {85, 109},  {85, 122},
                                           {17, 119}, {17, 143}, {-63, 157}, {-63, 186}, {17, 202},
                                           {17, 225}, {85, 222}, {85, 235},  {17, 240},  {17, 340},
                                           {0, 340},  {0, 213},  {-72, 198}, {-72, 143}, {0, 128}};
const std::vector<point> frameless_female = {{0, 0},     {17, 0},    {17, 102},  {135, 117},
                                             {135, 225}, {17, 240},  {17, 340},  {0, 340},
                                             {0, 232},   {120, 213}, {120, 125}, {0, 110}};

// Every variant of every kind, on a left profile (the listed points reversed)
// and on a right one (the listed points with x negated); a right profile
// changing its variant is mirrored from the left outline each time.
TEST_F(tarvel_styles, every_variant_of_every_kind_has_its_outline_on_both_sides)
{
    using maker = std::function<tarvel::tarvel_profile*()>;
    const struct
    {
        const char* kind;
        // A maker and not a finished object, because each side starts from a fresh profile whose
        // construction outline is checked first.
        maker make;
        std::vector<point> normal, male, female;
    } rows[] = {
        {"framed single-sided", [] { return new tarvel::tarvel_std_s_profile(nullptr); },
         framed_single_normal, framed_single_male, framed_single_female},
        {"framed double-sided", [] { return new tarvel::tarvel_std_d_profile(nullptr); },
         framed_double_normal, framed_double_male, framed_double_female},
        {"frameless single-sided", [] { return new tarvel::tarvel_frameless_s_profile(nullptr); },
         frameless_normal, frameless_male, frameless_female},
        {"frameless double-sided", [] { return new tarvel::tarvel_frameless_d_profile(nullptr); },
         frameless_normal, frameless_male, frameless_female},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        for (int side : {1, 2}) {
            SCOPED_TRACE(side);
            std::unique_ptr<tarvel::tarvel_profile> profile(r.make());
            // Set before any outline is read, since the side decides whether the listed points
            // appear reversed or mirrored.
            profile->set_side(side);
            const auto expected = [side](const std::vector<point>& listed) {
                return side == 1 ? reversed(listed) : negated(listed);
            };
            EXPECT_EQ(points_of(profile->get_extrusion()), expected(r.normal)) << "as made";
            // The order matters: each step starts from the outline the step before has left. If a
            // right profile were mirrored from its current outline and not from the left one, its
            // x values would change sign with each step. Variant 2 has no outline of its own and
            // falls back to the normal one.
            const std::pair<int, const std::vector<point>*> variants[] = {
                {tarvel::profile_variant_female, &r.female},
                {tarvel::profile_variant_male, &r.male},
                {2, &r.normal},
                {tarvel::profile_variant_normal, &r.normal},
                {tarvel::profile_variant_male, &r.male}};
            for (const auto& [variant, outline] : variants) {
                // The false keeps the change from being passed on to a neighbouring profile; there
                // is none here, but the flag has the same meaning throughout these tests.
                profile->set_profile_variant(variant, false);
                EXPECT_EQ(points_of(profile->get_extrusion()), expected(*outline)) << "variant " << variant;
            }
        }
    }
    // The profile class itself keeps its construction outline whatever its variant.
    tarvel::tarvel_profile plain(nullptr);
    // Stores the variant it is given without redrawing; the outlines for male and female come with
    // the derived kinds. Its one outline is the framed single-sided normal one.
    plain.set_side(1);
    plain.set_profile_variant(tarvel::profile_variant_male, false);
    EXPECT_EQ(points_of(plain.get_extrusion()), reversed(framed_single_normal));
    EXPECT_EQ(plain.get_profile_variant(), tarvel::profile_variant_male);
}

// Read with a connecting closing post, the framed single-sided male variant
// takes the outline that fits the post; the other kinds have none.
TEST_F(tarvel_styles, a_framed_single_sided_male_profile_at_a_closing_post_takes_its_own_outline)
{
    tarvel::tarvel_std_s_profile profile(nullptr);
    profile.set_side(1);
    profile.set_profile_variant(tarvel::profile_variant_male, false);
    // There is no frame or post in this test, so the flag is switched on in the saved text. The
    // outline must then come from the stored variant and flag alone while the profile is read,
    // before any door or frame could be asked.
    std::string text = design_text::text_of(profile);
    text = design_text::with_value(text, "connecting_closing_post", "true");
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    auto* back = dynamic_cast<tarvel::tarvel_std_s_profile*>(read.get());
    // The cast also shows that the text was read back as the framed single-sided class, the only
    // kind with an outline for the post.
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->has_connecting_closing_post());
    EXPECT_EQ(points_of(back->get_extrusion()), reversed(framed_single_male_at_post));
}

// Pins the numbers that doors use to lay out their fillings, one row for each profile class
// including the base class. Changing one of them moves fillings, bottom profiles and rings in the
// other tests, so this is the place to see the cause first.
TEST_F(tarvel_styles, the_profiles_have_their_constants_names_and_bumper_place)
{
    const struct
    {
        std::function<tarvel::tarvel_profile*()> make;
        const char* id;
        int width, depth, insertion, filling_depth;
        std::array<int, 4> corners;
        // Compared by address: four of the classes share one info object, and only the frameless
        // double-sided profile has its own.
        const base_profile_info* info;
        // Display names are expected as translation keys with a space between them. The base class
        // adds the name of its variant, the single-sided and double-sided kinds add their
        // sidedness, and the frameless double-sided profile has one key only.
        std::string name;
    } rows[] = {
        {[] { return new tarvel::tarvel_profile(nullptr); },
         "qrv_tarvel_profile",
         350,
         440,
         50,
         18,
         {353, 0, 353, 0},
         &tarvel::profile_info::instance(),
         "ODN_TARVEL_PROFILE ODN_COVER_NORMAL"},
        {[] { return new tarvel::tarvel_std_s_profile(nullptr); },
         "qrv_tarvel_std_s_profile",
         24,
         338,
         50,
         240,
         {353, 0, 353, 0},
         &tarvel::profile_info::instance(),
         "ODN_TARVEL_FRAMED_PROFILE GT_SINGLE_SIDED"},
        {[] { return new tarvel::tarvel_std_d_profile(nullptr); },
         "qrv_tarvel_std_d_profile",
         24,
         440,
         50,
         18,
         {353, 0, 353, 0},
         &tarvel::profile_info::instance(),
         "ODN_TARVEL_FRAMED_PROFILE GT_DOUBLE_SIDED"},
        {[] { return new tarvel::tarvel_frameless_s_profile(nullptr); },
         "qrv_tarvel_frameless_s_profile",
         17,
         340,
         25,
         255,
         {430, 0, 430, 0},
         &tarvel::profile_info::instance(),
         "ODN_TARVEL_FRAMELESS_PROFILE GT_SINGLE_SIDED"},
        {[] { return new tarvel::tarvel_frameless_d_profile(nullptr); },
         "qrv_tarvel_frameless_d_profile",
         17,
         340,
         25,
         5,
         {430, 0, 430, 0},
         &tarvel::profile_info_frameless_double::instance(),
         "ODN_TARVEL_FRAMELESS_PROFILE"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        std::unique_ptr<tarvel::tarvel_profile> p(r.make());
        EXPECT_EQ(p->class_id(), r.id);
        EXPECT_TRUE(p->get_profile_flag());
        EXPECT_EQ(p->get_profile_width(), r.width);
        EXPECT_EQ(p->get_profile_depth(), r.depth);
        EXPECT_EQ(p->get_filling_insertion(alu), r.insertion);
        // An empty colour handle must give the same insertion as a real one, so callers may ask
        // before a colour has been chosen.
        EXPECT_EQ(p->get_filling_insertion({}), r.insertion);
        EXPECT_EQ(p->get_filling_depth_position(), r.filling_depth);
        EXPECT_EQ(p->get_overlap(), 250);
        EXPECT_EQ(p->get_corner_offsets(), r.corners);
        EXPECT_EQ(p->get_profile_info(), r.info);
        EXPECT_EQ(p->get_display_name(), r.name);
        EXPECT_EQ(p->get_color(), alu);
        bumper b(nullptr, 0);
        // A bumper sits 30 into the depth on each kind of profile; with no bumper the answer is
        // the zero vector and not an error.
        EXPECT_EQ(p->get_bumper_position(&b), vector3<int>(0, 0, 30));
        EXPECT_EQ(p->get_bumper_position(nullptr), vector3<int>());
        std::unique_ptr<zel::object> filed(zel::create_object(r.id));
        // The conditional turns an unregistered class into an empty string, which fails the
        // comparison cleanly instead of dereferencing null.
        EXPECT_EQ(filed ? filed->class_id() : std::string(), r.id);
    }
    tarvel::tarvel_profile odd(nullptr);
    // Variant 2 is accepted but has no name, so the second half stays empty and the separating
    // space remains at the end.
    odd.set_profile_variant(2, false);
    EXPECT_EQ(odd.get_display_name(), "ODN_TARVEL_PROFILE ") << "no name for a variant without one";

    // The selection box reaches 50 mm further into the door than the profile.
    door_factory& factory = tarvel_b::d_factory::instance();
    std::unique_ptr<door> d = built(factory, 1);
    auto* right = dynamic_cast<tarvel::tarvel_profile*>(d->get_side_profile(true));
    ASSERT_NE(right, nullptr);
    // The selection shape belongs to the drawn primitives and has to be rebuilt before it is
    // measured.
    right->recalc_primitives();
    // Lengths are in tenths of a millimetre, so 50 mm is 500: with the profile's own 24 that makes
    // 524. A right profile extends towards negative x, hence the position -524.
    EXPECT_EQ(right->get_selection_shape().get_size().x, 524);
    EXPECT_EQ(right->get_selection_shape().get_position().x, -524);
    // A recoloured profile gives its bumper the colour.
    right->set_bumper(right->create_bumper(1));
    right->set_color(black);
    ASSERT_NE(right->get_bumper(), nullptr);
    EXPECT_EQ(right->get_bumper()->get_color(), black);
    // A colour filed in no group at all, so no list of allowed colours can let it through.
    refcount_ptr<zel::object_color> foreign = colours.add("TEST_FOREIGN", {});
    EXPECT_FALSE(right->adapt_color(foreign));
}

// ---- Variants between doors and at closing posts ----

TEST_F(tarvel_styles, the_variants_possible_and_consistent_follow_the_closing_post_and_the_neighbour)
{
    zel::doors::system* s = system_of(tarvel_b::d_factory::instance(), "qrv_tarvel_rolling", 1, 30000);
    door_group* group = group_of(s);
    ASSERT_EQ(group->get_door_count(), 3u);
    // The first two doors on track 0, the third on track 1.
    group->get_door(0)->set_track_index(0);
    group->get_door(1)->set_track_index(0);
    group->get_door(2)->set_track_index(1);
    // Yields null for a missing or non-Tarvel profile. The assertion below checks the profiles
    // that the test goes on to use.
    auto profile = [&](unsigned i, bool right) {
        return dynamic_cast<tarvel::tarvel_profile*>(group->get_door(i)->get_side_profile(right));
    };
    ASSERT_TRUE(profile(0, false) && profile(0, true) && profile(1, false) && profile(2, true));
    // The lookup has to work from both sides: the right profile of door 0 and the left one of door
    // 1 find each other, while the outer left profile of door 0 finds nothing.
    EXPECT_EQ(profile(0, true)->find_neighbour_profile(), profile(1, false));
    EXPECT_EQ(profile(1, false)->find_neighbour_profile(), profile(0, true));
    EXPECT_EQ(profile(1, true)->find_neighbour_profile(), nullptr) << "the next door runs on another track";
    EXPECT_EQ(profile(0, false)->find_neighbour_profile(), nullptr);

    // A lone profile without post: normal only.
    tarvel::tarvel_profile* lone = profile(2, true);
    lone->set_profile_variant(tarvel::profile_variant_normal, false);
    // The plain numbers are variants: 0 normal, 1 male, 3 female. 2 lies between them but is not a
    // variant that can be chosen, and it is possible nowhere in this test.
    EXPECT_TRUE(lone->is_profile_variant_possible(0));
    EXPECT_FALSE(lone->is_profile_variant_possible(1));
    EXPECT_FALSE(lone->is_profile_variant_possible(3));
    EXPECT_FALSE(lone->is_profile_variant_possible(2));
    EXPECT_TRUE(lone->is_profile_variant_consistent());

    // Facing profiles: the consistency table against the neighbour's variant.
    tarvel::tarvel_profile* a = profile(0, true);
    tarvel::tarvel_profile* b = profile(1, false);
    EXPECT_TRUE(a->is_profile_variant_possible(0) && a->is_profile_variant_possible(1) &&
                a->is_profile_variant_possible(3));
    const struct
    {
        // Only three pairs fit: normal with normal, male with female and female with male. Equal
        // numbers are not enough, as 1 against 1 and 2 against 2 both fail.
        int mine, theirs;
        bool consistent;
    } pairs[] = {{0, 0, true}, {0, 1, false}, {1, 3, true},  {1, 1, false},
                 {3, 1, true}, {3, 0, false}, {2, 2, false}, {1, 0, false}};
    for (const auto& p : pairs) {
        // Set without propagation on both profiles. With it, setting one would already correct the
        // other, and mismatches such as 1 against 1 could not be brought about.
        a->set_profile_variant(p.mine, false);
        b->set_profile_variant(p.theirs, false);
        EXPECT_EQ(a->is_profile_variant_consistent(), p.consistent) << p.mine << " against " << p.theirs;
    }
    // Propagation gives the partner; 2 leaves the neighbour alone.
    b->set_profile_variant(0, false);
    a->set_profile_variant(1, true);
    EXPECT_EQ(b->get_profile_variant(), 3);
    a->set_profile_variant(2, true);
    EXPECT_EQ(b->get_profile_variant(), 3);
    a->set_profile_variant(3, true);
    EXPECT_EQ(b->get_profile_variant(), 1);

    // A Tarvel closing post at the left end: the first door's left profile
    // must be male and takes the outline that fits the post.
    frame* f = s->get_inner_system()->get_frame();
    auto* post = new tarvel::tarvel_closing_post(nullptr);
    // The post is made a child of the frame first and then entered as its closing post; false
    // means the left end, as it means the left profile on a door.
    f->add_child_object(post);
    f->set_closing_post(post, false);
    tarvel::tarvel_profile* first = profile(0, false);
    ASSERT_NE(dynamic_cast<tarvel::tarvel_std_s_profile*>(first), nullptr);
    EXPECT_EQ(first->find_connecting_closing_post(), post);
    EXPECT_EQ(profile(0, true)->find_connecting_closing_post(), nullptr) << "not the last door";
    // The post turns the answers for a profile without neighbour round: normal was the only
    // possible variant before, and now male is the only one.
    EXPECT_FALSE(first->is_profile_variant_possible(0));
    EXPECT_TRUE(first->is_profile_variant_possible(1));
    EXPECT_FALSE(first->is_profile_variant_possible(3));
    // Setting a variant that is not possible is not refused. The profile takes it, and only the
    // consistency check reports it, so code that sets a variant has to ask separately.
    first->set_profile_variant(0, false);
    EXPECT_FALSE(first->is_profile_variant_consistent());
    first->set_profile_variant(1, false);
    EXPECT_TRUE(first->is_profile_variant_consistent());
    EXPECT_EQ(points_of(first->get_extrusion()), reversed(framed_single_male_at_post));
}

// After a door moved, its profiles are made consistent and normal facing
// profiles on one track pair: a left profile male and its neighbour female,
// a right profile female and its neighbour male; a choice made by hand stays
// until the door's width changes.
TEST_F(tarvel_styles, a_moved_door_pairs_its_profiles_with_the_facing_ones_on_its_track)
{
    zel::doors::system* s =
        system_of(tarvel_b_frameless::d_factory::instance(), "qrv_tarvel_frameless_rolling", 3);
    door_group* group = group_of(s);
    ASSERT_EQ(group->get_door_count(), 2u);
    door* first = group->get_door(0);
    door* second = group->get_door(1);
    auto* right = dynamic_cast<tarvel::tarvel_profile*>(first->get_side_profile(true));
    auto* facing = dynamic_cast<tarvel::tarvel_profile*>(second->get_side_profile(false));
    ASSERT_TRUE(right && facing);
    // A precondition of the test: doors on different tracks do not pair, so the first move below
    // is really what brings the profiles together.
    ASSERT_NE(first->get_track_index(), second->get_track_index()) << "laid out on two tracks";
    EXPECT_EQ(right->get_profile_variant(), 0);
    EXPECT_EQ(facing->get_profile_variant(), 0);

    // The first door moves onto the second one's track: its right profile faces the second door.
    first->set_track_index(second->get_track_index());
    // The door that moved decides the roles. Here its right profile faces the neighbour and
    // becomes female; further down the other door moves, its left profile becomes male, and the
    // pair ends up the same.
    EXPECT_EQ(right->get_profile_variant(), tarvel::profile_variant_female);
    EXPECT_EQ(facing->get_profile_variant(), tarvel::profile_variant_male);
    EXPECT_EQ(points_of(right->get_extrusion()), negated(frameless_female));

    // Back to normal on both; the second door moves: its left profile faces the first door.
    right->set_profile_variant(0, true);
    // A shift of 10, one millimetre, is enough: it is the change of position that starts the
    // pairing, not the distance.
    second->set_position(second->get_position() + vector3<int>(10, 0, 0));
    EXPECT_EQ(facing->get_profile_variant(), tarvel::profile_variant_male);
    EXPECT_EQ(right->get_profile_variant(), tarvel::profile_variant_female);

    // Chosen by hand: a move keeps it; a new width clears the choice.
    right->set_profile_variant(0, true);
    // Without this mark the move below would turn the normal profile female again, as the first
    // move did.
    right->set_manual_profile_setting(true);
    first->set_position(first->get_position() + vector3<int>(10, 0, 0));
    EXPECT_EQ(right->get_profile_variant(), 0);
    // Only the width changes. The mark is expected to be clear on both facing profiles afterwards,
    // so the next pairing is free to choose for them again.
    first->set_size(first->get_size() + vector3<int>(100, 0, 0));
    EXPECT_FALSE(right->is_manual_profile_setting());
    EXPECT_FALSE(facing->is_manual_profile_setting());

    // An inconsistent variant is replaced: normal when normal is possible.
    second->get_side_profile(true);
    auto* outer = dynamic_cast<tarvel::tarvel_profile*>(second->get_side_profile(true));
    ASSERT_NE(outer, nullptr);
    // This profile looks away from the other door and has no neighbour, so female has no partner.
    // The move must bring it back to normal, the one variant possible for a lone profile without a
    // post.
    outer->set_profile_variant(tarvel::profile_variant_female, false);
    second->set_position(second->get_position() + vector3<int>(10, 0, 0));
    EXPECT_EQ(outer->get_profile_variant(), 0);
}

// ---- Grips and dividers ----

// A grip of the door grips' family on one face.
class face_grip : public tarvel_grip_flat
{
public:
    // The face is fixed before the grip reaches a door, so the door's rules see the right face
    // from the start: true is the front, false the back.
    explicit face_grip(bool front) : tarvel_grip_flat(nullptr) { set_on_front(front); }
};

// Faces are numbered 0 for the front and 1 for the back, and track 0 is the rearmost. Two things
// can close a face: the door's own profiles, when they are single-sided, and a grip on the
// neighbouring track's door that points into the same gap.
TEST_F(tarvel_styles, the_faces_a_door_takes_a_grip_on_depend_on_its_profiles_and_the_neighbouring_tracks)
{
    // Three doors on tracks 0, 1 and 2 of a three-track frame, double-sided frameless profiles.
    zel::doors::system* s =
        system_of(tarvel_b_frameless::d_factory::instance(), "qrv_tarvel_frameless_rolling", 4, 30000);
    door_group* group = group_of(s);
    frame* f = s->get_inner_system()->get_frame();
    // The frame needs its third track before a door can be given track index 2.
    f->get_ceiling_rail()->set_track_count(3);
    ASSERT_EQ(f->get_track_count(), 3u);
    ASSERT_GE(group->get_door_count(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        group->get_door(i)->set_track_index(i);
    }
    door& rear = *group->get_door(0);
    door& middle = *group->get_door(1);
    door& front = *group->get_door(2);
    EXPECT_TRUE(front.grip_side_allowed(0)) << "the front track's front face";
    EXPECT_TRUE(rear.grip_side_allowed(1)) << "the rear track's back face";
    EXPECT_TRUE(middle.grip_side_allowed(0));
    EXPECT_TRUE(middle.grip_side_allowed(1));

    // A grip on the back of the front door closes the middle door's front face;
    // one on the front of the rear door its back face.
    front.add_child_object(new face_grip(false));
    EXPECT_FALSE(middle.grip_side_allowed(0));
    EXPECT_TRUE(middle.grip_side_allowed(1));
    // Now both neighbours reach into the middle door's gaps, and it can take a grip on neither
    // face.
    rear.add_child_object(new face_grip(true));
    EXPECT_FALSE(middle.grip_side_allowed(1));
    EXPECT_TRUE(front.grip_side_allowed(1))
        << "a front grip of the middle door would close it; there is none";

    // Single-sided profiles, or no frame: the front face only.
    std::unique_ptr<door> single = built(tarvel_b_frameless::d_factory::instance(), 3);
    EXPECT_TRUE(single->grip_side_allowed(0));
    EXPECT_FALSE(single->grip_side_allowed(1));
    // Kind 4 has the double-sided profiles that allowed back grips above, so it is the missing
    // frame alone that closes the back here.
    std::unique_ptr<door> alone = built(tarvel_b_frameless::d_factory::instance(), 4);
    EXPECT_TRUE(alone->grip_side_allowed(0));
    EXPECT_FALSE(alone->grip_side_allowed(1)) << "a door in no frame";
}

// The heights asked are door heights, while dividers are stored in the coordinates of their
// filling, so both the helper and the expected values convert between the two. Both ends of a span
// count as touching.
TEST_F(tarvel_styles, a_height_span_crosses_a_tarvel_divider_of_its_face_when_it_touches_it)
{
    std::unique_ptr<door> single = built(tarvel_b_frameless::d_factory::instance(), 3);
    std::unique_ptr<door> pair = built(tarvel_b_frameless::d_factory::instance(), 4);
    // An ASSERT inside a lambda leaves only the lambda, which must return void for it, and not the
    // test. The divider counts are therefore asserted again after each call.
    auto add_divider = [](door& d, bool back, int y) {
        auto* divider = new div_profile_tarvel(nullptr);
        divider->set_width(15000);
        if (back) {
            // Has to be set before the divider is offered, since the flag is what sends it to the
            // back face; without it the divider goes to the front.
            divider->set_flag("FLAG_DOUBLE_FILLING_BACK");
        }
        const filling* f = d.get_filling();
        // A double filling is divided on its faces, so the face supplies the origin; a single
        // filling is its own face.
        const auto* face = dynamic_cast<const double_filling*>(f)
                               ? dynamic_cast<const double_filling*>(f)->get_filling(back)
                               : f;
        // Turns the wanted door height into one of the filling by taking off the filling's origin:
        // for a filling that starts 33 up, 12000 would become 11967.
        divider->set_position(vector3<int>(0, y - transform_coords(vector3<int>(), face, &d).y, 0));
        ASSERT_TRUE(d.add_object(divider));
    };
    add_divider(*single, false, 12000);
    auto* segmented = dynamic_cast<segmented_filling*>(single->get_filling());
    ASSERT_NE(segmented, nullptr);
    ASSERT_EQ(segmented->get_div_profile_count(), 1u);
    const div_profile* divider = segmented->get_div_profile(0);
    // Read back from the divider in place instead of computed from 12000, as the filling may
    // adjust what it takes in. The origin of the divider is its lower edge.
    const int bottom = transform_coords(vector3<int>(), divider, single.get()).y;
    const int top = bottom + divider->get_height();
    const struct
    {
        // The limits are tested one unit to either side: a span ending at bottom - 1 misses and
        // one ending at bottom hits; a span starting at top hits and one starting at top + 1
        // misses.
        int low, high;
        bool crosses;
    } spans[] = {{bottom - 1000, bottom - 1, false},
                 {bottom - 1000, bottom, true},
                 {top, top + 1000, true},
                 {top + 1, top + 1000, false},
                 {bottom + 10, top - 10, true}};
    for (const auto& span : spans) {
        EXPECT_EQ(single->has_div_profile_between(span.low, span.high, 0), span.crosses)
            << span.low << ".." << span.high;
        EXPECT_FALSE(single->has_div_profile_between(span.low, span.high, 1))
            << "a single filling has no back";
    }
    // A double filling: each face its own dividers (both faces are divided alike).
    add_divider(*pair, false, 12000);
    auto* front = dynamic_cast<segmented_filling*>(
        dynamic_cast<double_filling*>(pair->get_filling())->get_filling(false));
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(front->get_div_profile_count(), 1u);
    const int front_bottom = transform_coords(vector3<int>(), front->get_div_profile(0), pair.get()).y;
    EXPECT_TRUE(pair->has_div_profile_between(front_bottom, front_bottom + 10, 0));
    EXPECT_FALSE(pair->has_div_profile_between(front_bottom, front_bottom + 10, 1))
        << "the back is not divided";
    add_divider(*pair, true, 18000);
    auto* rear = dynamic_cast<segmented_filling*>(
        dynamic_cast<double_filling*>(pair->get_filling())->get_filling(true));
    ASSERT_NE(rear, nullptr);
    // At least one and not exactly one: once both faces are divided, they are kept alike, so the
    // back can also have received the front's divider.
    ASSERT_GE(rear->get_div_profile_count(), 1u);
    const int rear_bottom = transform_coords(vector3<int>(), rear->get_div_profile(0), pair.get()).y;
    EXPECT_TRUE(pair->has_div_profile_between(rear_bottom, rear_bottom + 10, 1));
    // A face number that is neither 0 nor 1 finds nothing, even at a height where the front has a
    // divider.
    EXPECT_FALSE(pair->has_div_profile_between(front_bottom, front_bottom + 10, 2));
}

// The segment at a door height: the height is a door height, taken into the
// filling (its bottom margin), on the face asked.
TEST_F(tarvel_styles, the_segment_at_a_door_height_is_found_in_the_fillings_coordinates)
{
    std::unique_ptr<door> d = built(tarvel_b::d_factory::instance(), 1);
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    auto* divider = new div_profile_tarvel(nullptr);
    divider->set_width(15000);
    divider->set_position(vector3<int>(0, 12000, 0));
    ASSERT_TRUE(d->add_object(divider));
    ASSERT_EQ(f->get_segment_count(), 2u);
    EXPECT_EQ(f->get_position().y, 33) << "the framed filling's bottom margin";
    const segment* lower = f->get_segment(0);
    // The segment's position is relative to the filling, so the filling's own 33 has to be added
    // to get a door height.
    const int lower_top = f->get_position().y + lower->get_position().y + lower->get_height();
    // 10 is less than the margin of 33 on purpose. If the door height were used as a filling
    // height without conversion, the point would lie 23 above the segment's top and the lower
    // segment would not be found.
    EXPECT_EQ(d->get_segment_at(lower_top - 10, 0), lower)
        << "10 below the segment's top, in door coordinates";
    EXPECT_EQ(d->get_segment_at(lower_top - 10, 1), lower) << "a single filling serves both faces";
}

// A grip in the right half keeps its distance from the right edge when the
// door widens; one in the left half keeps its place.
TEST_F(tarvel_styles, grips_in_the_right_half_keep_their_distance_from_the_right_edge)
{
    // An odd width tests the middle: half of 9001 is 4500 in whole numbers, so 4500 still counts
    // as left and 4501 is the first position in the right half.
    std::unique_ptr<door> d = built(tarvel_b::d_factory::instance(), 1, 9001);
    auto* left = new face_grip(true);
    auto* right = new face_grip(true);
    d->add_child_object(left);
    d->add_child_object(right);
    left->set_position(vector3<int>(4500, 10000, 338));
    right->set_position(vector3<int>(4501, 10000, 338));
    // The door grows by 1000, so the right grip moves from 4501 to 5501 and stays 4500 from the
    // edge. Height and depth of the grips must not change.
    d->set_size(vector3<int>(10001, 24000, d->get_depth()));
    EXPECT_EQ(left->get_position(), vector3<int>(4500, 10000, 338));
    EXPECT_EQ(right->get_position(), vector3<int>(5501, 10000, 338));
}

// ---- Mid filling ----

TEST_F(tarvel_styles, the_mid_filling_stands_810_inside_the_door_at_the_depth_of_its_kind)
{
    const struct
    {
        door_factory& factory;
        int kind;
        // The depth follows the profiles: 78 and 180 for the framed single-sided and double-sided
        // ones, 130 for both frameless kinds.
        int z;
    } rows[] = {{tarvel_b::d_factory::instance(), 1, 78},
                {tarvel_b::d_factory::instance(), 2, 180},
                {tarvel_b_frameless::d_factory::instance(), 3, 130},
                {tarvel_b_frameless::d_factory::instance(), 4, 130}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        std::unique_ptr<door> d = built(r.factory, r.kind);
        // The layout comes first, as it places the mid filling; the primitives are rebuilt after
        // it, because the rim takes its depth from that place.
        d->update_door();
        d->recalc_primitives();
        segmented_filling* m = find_tarvel_mid_filling(d.get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->get_position(), vector3<int>(810, 810, r.z));
        // 810 is taken off at both ends, which leaves 7380 by 22380 of a door of 9000 by 24000.
        // The depth of 80 is the same for each kind.
        EXPECT_EQ(m->get_size(), vector3<int>(9000 - 1620, 24000 - 1620, 80));
        EXPECT_FALSE(m->is_plain_filling());
        EXPECT_EQ(m->get_display_name(), "_mid_filling");
        ASSERT_EQ(m->get_segment_count(), 1u);
        EXPECT_FALSE(m->get_segment(0)->is_listed()) << "a new mid panel is not listed";
        EXPECT_EQ(d->get_filling()->get_id() == m->get_id(), false) << "never the door's own filling";
        // The rim stands 80, the depth of the mid filling, behind it: 78 gives -2, 180 gives 100
        // and 130 gives 50. Sideways it starts at 17.
        EXPECT_EQ(dynamic_cast<const tarvel::door&>(*d).get_rim().get_position(),
                  vector3<double>(17, 0, r.z - 80));
    }
    // A door whose left profile is no Tarvel one: no side or bottom margins,
    // the top one stays; the rim at -80.
    tarvel_b::door d(nullptr);
    d.set_size(vector3<int>(9000, 24000, 338));
    d.update_door();
    d.recalc_primitives();
    segmented_filling* m = find_tarvel_mid_filling(&d);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->get_position(), vector3<int>(0, 0, 0));
    // Only the margin at the top is left, so the height is 23190 and the filling starts at the
    // origin. With the filling at z = 0, the rim's usual 80 back gives -80.
    EXPECT_EQ(m->get_size().y, 24000 - 810);
    EXPECT_EQ(d.get_rim().get_position(), vector3<double>(17, 0, -80));
}

// A panel of a double filling coloured in a suggested colour while the panel
// behind it has one too lists the mid panel between them; a single filling,
// or a mid panel's own colour, lists nothing.
TEST_F(tarvel_styles, a_mid_panel_is_listed_when_the_panels_in_front_and_behind_take_a_suggested_colour)
{
    zel::doors::system* s = system_of(tarvel_b::d_factory::instance(), "qrv_tarvel_rolling", 2);
    door* d = group_of(s)->get_door(0);
    auto* pair = dynamic_cast<double_filling*>(d->get_filling());
    ASSERT_NE(pair, nullptr);
    // Front and back faces have one undivided panel each, so index 0 on both is the pair with the
    // mid panel between them.
    segment* front = dynamic_cast<segmented_filling*>(pair->get_filling(false))->get_segment(0);
    segment* back = dynamic_cast<segmented_filling*>(pair->get_filling(true))->get_segment(0);
    segmented_filling* m = find_tarvel_mid_filling(d);
    ASSERT_NE(m, nullptr);
    segment* panel = m->get_segment(0);
    ASSERT_FALSE(panel->is_listed());
    // The order shows that both panels are needed: the first change alone must not list anything,
    // and the second one does, even though the colour is set on the back this time.
    front->set_color(lacquer);
    EXPECT_FALSE(panel->is_listed()) << "the back panel is not in a suggested colour yet";
    back->set_color(lacquer);
    EXPECT_TRUE(panel->is_listed());
    back->set_color(white);
    EXPECT_TRUE(panel->is_listed()) << "the colours never unlist it";

    // Unlisted again by hand while the front panel is still lacquer and the back one white, so a
    // listing after the next line could only come from the mid panel's own change of colour.
    panel->set_listed(false);
    panel->set_color(lacquer);
    EXPECT_FALSE(panel->is_listed()) << "a mid panel's own colour";
    EXPECT_EQ(panel->get_color(), lacquer);

    zel::doors::system* single = system_of(tarvel_b::d_factory::instance(), "qrv_tarvel_rolling", 1);
    door* lone = group_of(single)->get_door(0);
    segmented_filling* lone_mid = find_tarvel_mid_filling(lone);
    ASSERT_NE(lone_mid, nullptr);
    dynamic_cast<segmented_filling*>(lone->get_filling())->get_segment(0)->set_color(lacquer);
    EXPECT_FALSE(lone_mid->get_segment(0)->is_listed()) << "a single filling";
}

// A mid panel looks for the Tarvel door above it and asks that door which colours are allowed. A
// refused colour leaves the old one in place, and a panel with no such door has nothing to ask and
// takes what it is given.
TEST_F(tarvel_styles, a_mid_panel_takes_only_a_colour_of_its_doors_mid_panel_group)
{
    std::unique_ptr<door> d = built(tarvel_b::d_factory::instance(), 2);
    segmented_filling* m = find_tarvel_mid_filling(d.get());
    ASSERT_NE(m, nullptr);
    auto* panel = dynamic_cast<tarvel::mid_segment*>(m->get_segment(0));
    ASSERT_NE(panel, nullptr);
    // Melamine is filed in the mid panel group only, white only in the groups for door panels, so
    // the two results separate one group from the other.
    EXPECT_TRUE(panel->set_color(melamine));
    EXPECT_FALSE(panel->set_color(white));
    EXPECT_EQ(panel->get_color(), melamine);
    tarvel::mid_segment loose(nullptr);
    EXPECT_TRUE(loose.set_color(white)) << "no Tarvel door above it";

    // Drawn only while listed, with a square of its colour on each face.
    panel->recalc_primitives();
    EXPECT_EQ(panel->get_front_swatch().size(), 4u);
    EXPECT_EQ(panel->get_front_swatch().get_position().x, 500);
    // The back square is placed from the panel's right edge, 2000 in, while the front one is
    // placed 500 from the left edge.
    EXPECT_EQ(panel->get_back_swatch().get_position().x, panel->get_width() - 2000);
    // Takes the door's front plane into the panel's coordinates. The square lies 10 in front of
    // that plane and not in front of the panel, which stands deeper inside the door.
    const int front_z = transform_coords(vector3<int>(0, 0, d->get_depth()), d.get(), panel).z;
    EXPECT_EQ(panel->get_front_swatch().get_position().z, front_z + 10);
}

// With as many dividers as the door's filling, a mid divider at another
// height moves to its partner's and its panels keep their listing; a moved
// Tarvel divider takes its mid divider along; a division gained or lost is
// followed.
TEST_F(tarvel_styles, the_mid_filling_keeps_the_division_of_the_doors_filling)
{
    std::unique_ptr<door> d = built(tarvel_b_frameless::d_factory::instance(), 3);
    auto* door_base = dynamic_cast<tarvel::door*>(d.get());
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    auto* divider = new div_profile_tarvel(nullptr);
    divider->set_width(15000);
    divider->set_position(vector3<int>(0, 12000, 0));
    // Nothing else is called for the mid filling: adding a divider to the door must already have
    // divided it as well, as the counts below show.
    ASSERT_TRUE(d->add_object(divider));
    ASSERT_EQ(f->get_div_profile_count(), 1u);
    segmented_filling* m = find_tarvel_mid_filling(d.get());
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->get_div_profile_count(), 1u);
    ASSERT_EQ(m->get_segment_count(), 2u);
    // Centres are compared in door coordinates because the dividers belong to different fillings,
    // and their own heights need not be equal. A door height of 12000 is 11190 in a mid filling
    // that starts 810 up.
    auto centre_of = [&](const div_profile& p) {
        const vector3<int> at = transform_coords(vector3<int>(), &p, d.get());
        return at.y + p.get_height() / 2;
    };
    const div_profile* own = f->get_div_profile(0);
    EXPECT_EQ(centre_of(*m->get_div_profile(0)), centre_of(*own));
    EXPECT_NE(dynamic_cast<const mid_div_profile_tarvel*>(m->get_div_profile(0)), nullptr);

    // Marked so that the test can tell a panel that was kept from one made anew, since a new mid
    // panel is not listed.
    m->get_segment(1)->set_listed(true);
    div_profile* mid_divider = m->get_div_profile(0);
    // Puts the mid divider out of step by 2000, with the counts still equal. That is the case
    // where syncing has to move the divider and not rebuild the division.
    mid_divider->set_position(mid_divider->get_position() + vector3<int>(0, 2000, 0));
    sync_tarvel_mid_filling(door_base, f);
    EXPECT_EQ(m->get_div_profile_count(), 1u) << "moved, not added";
    // The same pointer means the same object: the divider was not deleted and replaced, which
    // would have cost the panels their listing.
    EXPECT_EQ(m->get_div_profile(0), mid_divider);
    EXPECT_EQ(centre_of(*mid_divider), centre_of(*own));
    EXPECT_TRUE(m->get_segment(1)->is_listed());

    // The door's divider moves: the mid one follows.
    f->get_div_profile(0)->set_position(f->get_div_profile(0)->get_position() + vector3<int>(0, 1500, 0));
    EXPECT_EQ(centre_of(*m->get_div_profile(0)), centre_of(*f->get_div_profile(0)));

    // A second divider: the mid filling gets a second one at its height.
    auto* upper = new div_profile_tarvel(nullptr);
    upper->set_width(15000);
    upper->set_position(vector3<int>(0, 18000, 0));
    ASSERT_TRUE(d->add_object(upper));
    ASSERT_EQ(f->get_div_profile_count(), 2u);
    ASSERT_EQ(m->get_div_profile_count(), 2u);
    EXPECT_EQ(m->get_segment_count(), 3u);
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(centre_of(*m->get_div_profile(i)), centre_of(*f->get_div_profile(i))) << i;
    }
    // The lookups go from a part of the door's filling to its counterpart in the mid filling; with
    // both divided alike, the counterpart has the same index.
    EXPECT_EQ(find_tarvel_mid_segment_at(door_base, f->get_segment(2)), m->get_segment(2));
    EXPECT_EQ(find_tarvel_mid_div_profile_at(door_base, f->get_div_profile(1)), m->get_div_profile(1));
    // The listing given to one panel before the second divider came must still be found somewhere
    // after the division into three.
    EXPECT_TRUE(any_segment_listed(m));
    EXPECT_TRUE(allows_mid_panel(door_base));
}

// A mid filling holding another one (a damaged design): deleting the mid
// fillings frees each once (a sanitizer build reports a second look).
TEST_F(tarvel_styles, mid_fillings_held_by_one_another_are_deleted_once)
{
    std::unique_ptr<door> framed = built(tarvel_b::d_factory::instance(), 1);
    zel::doors::segmented_filling* m = find_tarvel_mid_filling(framed.get());
    ASSERT_NE(m, nullptr);
    // Gives the outer mid filling an inner one as its child, so that a search through the door
    // finds both, the inner one below the outer.
    ASSERT_TRUE(m->add_child_object(new tarvel::mid_filling(nullptr)));
    ASSERT_EQ(zel::find_descendants<tarvel::mid_filling>(framed.get()).size(), 2u);
    // Deleting the outer filling frees the inner one with it, so a list gathered beforehand would
    // then hold a dead pointer. After this call m is dangling too and must not be used.
    delete_tarvel_mid_fillings(framed.get());
    EXPECT_TRUE(zel::find_descendants<tarvel::mid_filling>(framed.get()).empty());
    EXPECT_NE(framed->get_filling(), nullptr) << "the door's own filling stays";
}

// A mid filling offered to a framed door becomes its plain child once (the
// door's adding does not route it round again); the frameless door leaves it.
TEST_F(tarvel_styles, an_offered_mid_filling_becomes_a_plain_child_of_the_framed_door)
{
    std::unique_ptr<door> framed = built(tarvel_b::d_factory::instance(), 1);
    // The door is built with a mid filling of its own; it is taken out so that the one counted at
    // the end can only be the one offered.
    delete_tarvel_mid_fillings(framed.get());
    ASSERT_EQ(find_tarvel_mid_filling(framed.get()), nullptr);
    auto* offered = new tarvel::mid_filling(nullptr);
    EXPECT_TRUE(framed->accept_object(offered));
    bool handled = false;
    // A true in handled tells the caller that the part has been dealt with and needs no further
    // adding. The filling has become a child of the door by then, and the door owns it.
    EXPECT_TRUE(framed->do_add_object(offered, handled));
    EXPECT_TRUE(handled);
    EXPECT_EQ(offered->get_parent(), framed.get());
    EXPECT_EQ(zel::find_descendants<tarvel::mid_filling>(framed.get()).size(), 1u);
    EXPECT_NE(framed->get_filling(), offered);

    std::unique_ptr<door> frameless = built(tarvel_b_frameless::d_factory::instance(), 3);
    // Can live on the stack because the frameless door does not adopt it.
    tarvel::mid_filling other(nullptr);
    EXPECT_FALSE(frameless->accept_object(&other));
    // Preset to true, so the false found afterwards must have been written by the call. The return
    // value is still true: not handling the part is no failure.
    handled = true;
    EXPECT_TRUE(frameless->do_add_object(&other, handled));
    EXPECT_FALSE(handled);
}

// ---- What each door takes ----

TEST_F(tarvel_styles, each_door_takes_its_own_parts)
{
    using maker = std::function<zel::object*()>;
    // The mid filling is the one row where the two doors differ. Profiles of the other style are
    // accepted by both, while standard dividers, mid dividers and the RAL grip are refused by
    // both.
    const struct
    {
        const char* part;
        maker make;
        bool framed, frameless;
    } rows[] = {
        {"Tarvel profile", [] { return new tarvel::tarvel_profile(nullptr); }, true, true},
        {"framed single-sided profile", [] { return new tarvel::tarvel_std_s_profile(nullptr); }, true, true},
        {"framed double-sided profile", [] { return new tarvel::tarvel_std_d_profile(nullptr); }, true, true},
        {"frameless single-sided profile", [] { return new tarvel::tarvel_frameless_s_profile(nullptr); },
         true, true},
        {"frameless double-sided profile", [] { return new tarvel::tarvel_frameless_d_profile(nullptr); },
         true, true},
        {"bottom profile", [] { return new tarvel::tarvel_bottom_profile(nullptr); }, true, true},
        {"double filling", [] { return new double_filling(nullptr); }, true, true},
        {"segmented filling", [] { return new segmented_filling(nullptr); }, true, true},
        {"mid filling", [] { return new tarvel::mid_filling(nullptr); }, true, false},
        {"Tarvel divider", [] { return new div_profile_tarvel(nullptr); }, true, true},
        {"standard divider", [] { return new div_profile_std(nullptr); }, false, false},
        {"mid divider", [] { return new mid_div_profile_tarvel(nullptr); }, false, false},
        {"flat grip", [] { return new tarvel_grip_flat(nullptr); }, true, true},
        {"bugle grip", [] { return new tarvel_grip_bugle(nullptr); }, true, true},
        {"closed inlaying grip", [] { return new tarvel_grip_inlaying_closed(nullptr); }, true, true},
        {"open inlaying grip", [] { return new tarvel_grip_inlaying_open(nullptr); }, true, true},
        {"RAL inlaying grip", [] { return new grip_inlaying_open_ral(nullptr); }, false, false},
        {"fixed grip of the door's rule", [] { return new fixed_grip(nullptr); }, true, true},
    };
    std::unique_ptr<door> framed = built(tarvel_b::d_factory::instance(), 1);
    std::unique_ptr<door> frameless = built(tarvel_b_frameless::d_factory::instance(), 3);
    EXPECT_FALSE(framed->accept_object(nullptr));
    EXPECT_FALSE(frameless->accept_object(nullptr));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part);
        // accept_object() only answers whether the part would be taken and adopts nothing, so the
        // part stays owned here and can be shown to both doors.
        std::unique_ptr<zel::object> part(r.make());
        EXPECT_EQ(framed->accept_object(part.get()), r.framed) << "framed";
        EXPECT_EQ(frameless->accept_object(part.get()), r.frameless) << "frameless";
    }
}

// An offered Tarvel divider goes into the filling (the face it was offered
// to, the other one too once both are divided), not onto the door; a bottom
// profile goes to a door without parent directly.
TEST_F(tarvel_styles, an_offered_divider_divides_the_filling_and_a_bottom_profile_is_set)
{
    std::unique_ptr<door> d = built(tarvel_b::d_factory::instance(), 2);
    // Carries no flag for the back, so it belongs to the front face. The back has no divider yet
    // and must stay undivided.
    auto* divider = new div_profile_tarvel(nullptr);
    divider->set_width(15000);
    divider->set_position(vector3<int>(0, 12000, 0));
    ASSERT_TRUE(d->add_object(divider));
    auto* pair = dynamic_cast<double_filling*>(d->get_filling());
    ASSERT_NE(pair, nullptr);
    auto* front = dynamic_cast<segmented_filling*>(pair->get_filling(false));
    auto* rear = dynamic_cast<segmented_filling*>(pair->get_filling(true));
    ASSERT_TRUE(front && rear);
    EXPECT_EQ(front->get_div_profile_count(), 1u);
    EXPECT_EQ(front->get_segment_count(), 2u);
    EXPECT_EQ(rear->get_div_profile_count(), 0u);
    auto* behind = new div_profile_tarvel(nullptr);
    behind->set_width(15000);
    // With this one the back gets its first divider, and from then on the faces are kept alike.
    behind->set_flag("FLAG_DOUBLE_FILLING_BACK");
    behind->set_position(vector3<int>(0, 18000, 0));
    ASSERT_TRUE(d->add_object(behind));
    auto* again = new div_profile_tarvel(nullptr);
    again->set_width(15000);
    // Offered to the front again, but now the back is divided as well and has to follow; the
    // counts are compared with each other for that reason.
    again->set_position(vector3<int>(0, 6000, 0));
    ASSERT_TRUE(d->add_object(again));
    EXPECT_EQ(front->get_div_profile_count(), rear->get_div_profile_count()) << "both faces divided alike";
    EXPECT_EQ(front->get_segment_count(), rear->get_segment_count());
    // Looks at the direct children only: the dividers are further down, inside the faces of the
    // filling.
    for (const zel::object* child : d->get_child_objects()) {
        EXPECT_EQ(dynamic_cast<const div_profile*>(child), nullptr) << "no divider on the door itself";
    }
    auto* bottom = new tarvel::tarvel_bottom_profile(nullptr);
    // The door already has a bottom profile from its factory; the offered one takes its place, as
    // the pointer check shows.
    ASSERT_TRUE(d->add_object(bottom));
    EXPECT_EQ(d->get_bottom_profile(), bottom);
}

// ---- Bottom profiles ----

TEST_F(tarvel_styles, the_bottom_profiles_size_themselves_by_the_left_profile)
{
    const struct
    {
        const char* what;
        std::function<base_bottom_profile*()> make;
        door_factory& factory;
        int kind;
        // The width is the door's 9000 less 140 at each end, 8720 in each row. The left profile's
        // style changes the depth: 270 against 140 for the first class, 240 against 170 for the
        // second.
        vector3<int> size;
        // With framed profiles the place follows the door's depth, so a door 440 deep would give
        // 440 - 338 = 102. With frameless ones it is fixed, and -85 in the table stands for z =
        // 85.
        int z_from_depth; // z = door depth - this, or z itself when negative
        int insertion;
    } rows[] = {
        {"framed",
         [] { return new tarvel::tarvel_bottom_profile(nullptr); },
         tarvel_b::d_factory::instance(),
         1,
         {8720, 10, 270},
         338,
         33},
        {"frameless",
         [] { return new tarvel::tarvel_bottom_profile(nullptr); },
         tarvel_b_frameless::d_factory::instance(),
         3,
         {8720, 10, 140},
         -85,
         10},
        {"second kind, framed",
         [] { return new tarvel::tarvel_bottom_profile_frameless(nullptr); },
         tarvel_b::d_factory::instance(),
         2,
         {8720, 330, 240},
         338,
         33},
        {"second kind, frameless",
         [] { return new tarvel::tarvel_bottom_profile_frameless(nullptr); },
         tarvel_b_frameless::d_factory::instance(),
         4,
         {8720, 330, 170},
         -85,
         10},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::unique_ptr<door> d = built(r.factory, r.kind);
        base_bottom_profile* bottom = r.make();
        // The door takes the profile over, and placing it there is also what gives it its size and
        // position.
        d->set_bottom_profile(bottom);
        EXPECT_EQ(bottom->get_size(), r.size);
        const int z = r.z_from_depth < 0 ? -r.z_from_depth : d->get_depth() - r.z_from_depth;
        EXPECT_EQ(bottom->get_position(), vector3<int>(140, 0, z));
        EXPECT_EQ(bottom->get_filling_insertion(), r.insertion);
        EXPECT_EQ(bottom->get_first_segment_offset(alu), 0);
        EXPECT_EQ(bottom->get_color(), alu);
        EXPECT_EQ(bottom->get_display_name(), "ODN_BOTTOM_PROFILE");
    }
    // Only the left profile counts.
    std::unique_ptr<door> d = built(tarvel_b::d_factory::instance(), 1);
    // The lambda is called on the spot, so the profile knows that it is a right one before the
    // door receives it and decides which side to replace.
    d->set_side_profile([] {
        auto* p = new tarvel::tarvel_frameless_s_profile(nullptr);
        p->set_side(2);
        return p;
    }());
    // 270 is the framed depth from the table; had the frameless right profile been asked, it would
    // be 140.
    EXPECT_EQ(d->get_bottom_profile()->get_size().z, 270);
    // Placed with a sized reference and no door above: the width follows, the depth stays.
    tarvel::tarvel_bottom_profile loose(nullptr);
    // 123 is a depth that no row of the table produces, so finding it unchanged shows that the
    // placing leaves it alone.
    loose.set_size(vector3<int>(1000, 10, 123));
    vector3<int> size = loose.get_size();
    ASSERT_TRUE(loose.adapt_placing_size(&loose, size, d.get()));
    EXPECT_EQ(size, vector3<int>(9000 - 280, 10, 123));
    vector3<int> p(500, 300, 20);
    ASSERT_TRUE(loose.adapt_placing_position(&loose, p, d.get()));
    // Sideways and in height the profile snaps to 140 and 0, whatever was offered. The 20 in depth
    // passes through, as there is no door above to say where it belongs.
    EXPECT_EQ(p, vector3<int>(140, 0, 20));
    // With no door to look at, the framed value of 33 is the fallback, not the frameless 10.
    EXPECT_EQ(loose.get_filling_insertion(), 33);
    refcount_ptr<zel::object_color> foreign = colours.add("TEST_FOREIGN", {});
    EXPECT_FALSE(loose.set_color(foreign));
}

// ---- Closing post ----

TEST_F(tarvel_styles, the_tarvel_closing_post_is_45_mm_lower_than_the_frame_and_centred_in_its_lane)
{
    tarvel::tarvel_closing_post post(nullptr);
    EXPECT_EQ(post.get_post_width(), 450);
    EXPECT_EQ(post.get_post_depth(), 380);
    // 45 mm is 450 in tenths, so 26000 becomes 25550.
    EXPECT_EQ(post.get_post_height(26000), 25550);
    floor_rail rail(nullptr);
    EXPECT_EQ(rail.get_rail_depth(), 470);
    // The rail's 470 less the post's 380 leaves 90, half of it on each side.
    EXPECT_EQ(post.get_lane_gap(&rail), 45);
    EXPECT_EQ(post.get_color(), alu);
    EXPECT_EQ(post.get_display_name(), "ODN_CLOSING_POST");
}

// ---- Rim and frame rings ----

TEST_F(tarvel_styles, the_framed_door_draws_its_rings_and_the_back_one_only_double_sided)
{
    const struct
    {
        int kind;
        // Again 80 behind the mid filling: 78 - 80 for the single-sided door and 180 - 80 for the
        // double-sided one.
        double rim_z;
        bool back_ring;
    } rows[] = {{1, -2, false}, {2, 100, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        std::unique_ptr<door> made = built(tarvel_b::d_factory::instance(), r.kind, 10000);
        auto& d = dynamic_cast<tarvel_b::door&>(*made);
        // Round measures, 10000 by 20000, so the insets can be read straight from the corner
        // coordinates below.
        d.set_size(vector3<int>(10000, 20000, d.get_depth()));
        d.recalc_primitives();
        // The rings are inset by 25 at each side and 8 at bottom and top: 10000 - 50 = 9950 and
        // 20000 - 16 = 19984. The path starts at its own origin, and the position holds the inset.
        const std::vector<vector3<double>> ring = {{0, 0, 0}, {0, 19984, 0}, {9950, 19984, 0}, {9950, 0, 0}};
        EXPECT_EQ(path_of(d.get_front_frame()), ring);
        EXPECT_TRUE(d.get_front_frame().closed());
        // The ring's section is 15 deep, so starting at depth - 15 makes it end flush with the
        // door's front.
        EXPECT_EQ(d.get_front_frame().get_position(), vector3<double>(25, 8, d.get_depth() - 15));
        // The back ring is computed for the single-sided door as well; only whether it is
        // published depends on the kind, which is checked at the end.
        EXPECT_EQ(path_of(d.get_back_frame()), ring);
        EXPECT_EQ(d.get_back_frame().get_position(), vector3<double>(25, 8, 0));
        // The rim is inset by 17 at each side, which gives 9966, and runs over the full height.
        const std::vector<vector3<double>> rim = {{0, 0, 0}, {0, 20000, 0}, {9966, 20000, 0}, {9966, 0, 0}};
        EXPECT_EQ(path_of(d.get_rim()), rim);
        EXPECT_EQ(d.get_rim().get_position(), vector3<double>(17, 0, r.rim_z));
        // The section as given, turned as every other one so that its faces point outwards.
        EXPECT_EQ(points_of(d.get_rim()), reversed(std::vector<point>{{0, 9},
                                                              {420, 9},
                                                              {420, 0},
                                                              {843, 0},
                                                              {843, 247},
                                                              {420, 247},
                                                              {420, 238},
                                                              {0, 238},
                                                              {0, 190},
                                                              {337, 190},
                                                              {337, 57},
                                                              {0, 57}}));
        EXPECT_EQ(points_of(d.get_front_frame()),
                  reversed({{3, 0}, {52, 0}, {55, 3}, {55, 12}, {52, 15}, {3, 15}, {0, 12}, {0, 3}}));
        int published = 0;
        bool back_published = false;
        // Marks the primitives as out of date, so the published list is gathered anew for the
        // current kind.
        d.set_need_prim_update();
        for (const auto& entry : d.get_published_primitives()) {
            // Matched by address and counted, because a ring published twice would be drawn twice,
            // and a plain yes or no would not notice.
            published += entry.primitive == &d.get_front_frame() ? 1 : 0;
            back_published = back_published || entry.primitive == &d.get_back_frame();
        }
        EXPECT_EQ(published, 1);
        EXPECT_EQ(back_published, r.back_ring);
    }
}

// ---- Designs ----

// A door with a flipped left profile, a female right one chosen by hand and
// a listed mid panel comes back as it was saved: the flip kept on the
// variant's outline, the neighbour not touched.
TEST_F(tarvel_styles, a_door_with_a_flipped_profile_and_a_manual_variant_comes_back_from_its_design)
{
    std::unique_ptr<door> d = built(tarvel_b::d_factory::instance(), 2);
    auto* left = dynamic_cast<tarvel::tarvel_profile*>(d->get_side_profile(false));
    auto* right = dynamic_cast<tarvel::tarvel_profile*>(d->get_side_profile(true));
    ASSERT_TRUE(left && right);
    // The variant is set before the flip, so that the flip acts on the male outline; read back,
    // the flip must again end up on that outline and not on the normal one.
    left->set_profile_variant(tarvel::profile_variant_male, false);
    left->flip();
    right->set_profile_variant(tarvel::profile_variant_female, false);
    right->set_manual_profile_setting(true);
    find_tarvel_mid_filling(d.get())->get_segment(0)->set_listed(true);
    // Mirroring in depth turns the winding, so the points are reversed once more in the check. The
    // two reversals cancel, and what remains is the listed order with z mirrored: {0, 263} is
    // expected as {0, 177}.
    const std::vector<point> flipped_male = depth_mirrored(reversed(framed_double_male), 440);
    EXPECT_EQ(points_of(left->get_extrusion()), reversed(flipped_male)) << "flipped as made";
    const std::string text = design_text::text_of(*d);

    // Created before the reading, so that any message logged while the door is read back fails the
    // test, even if the door looks right afterwards.
    zeltest::log_capture log;
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    auto* back = dynamic_cast<tarvel_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    // Saving the read door again must give the same text, which covers each saved value, including
    // those not checked one by one below.
    EXPECT_EQ(design_text::text_of(*back), text);
    auto* left_back = dynamic_cast<tarvel::tarvel_profile*>(back->get_side_profile(false));
    auto* right_back = dynamic_cast<tarvel::tarvel_profile*>(back->get_side_profile(true));
    ASSERT_TRUE(left_back && right_back);
    EXPECT_TRUE(left_back->is_flipped());
    EXPECT_EQ(points_of(left_back->get_extrusion()), points_of(left->get_extrusion()));
    EXPECT_EQ(right_back->get_profile_variant(), tarvel::profile_variant_female);
    EXPECT_TRUE(right_back->is_manual_profile_setting());
    // Mirrored in x only: the flip belongs to the left profile and must not spread to the right
    // one.
    EXPECT_EQ(points_of(right_back->get_extrusion()), negated(framed_double_female));
    segmented_filling* mid = find_tarvel_mid_filling(back);
    ASSERT_NE(mid, nullptr);
    EXPECT_TRUE(mid->get_segment(0)->is_listed());
    // The mid filling comes from the saved text. Laying the door out after reading must find that
    // one and not add a second beside it.
    EXPECT_EQ(zel::find_descendants<tarvel::mid_filling>(back).size(), 1u);
}

} // namespace catalogue_doors_tarvel_style_test
