// The Caravo straight dividers on a real Caravo door: their kinds and
// sections, the sides they show for each variant on both faces, how far the
// panels reach into them, a main placed with its secondary behind it, the
// door's divider rules, its segment lists and price shares, and a door whose
// main divider is taken away rebuilding its faces.
#include "../rule_leaf_cases.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/base/object_text.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_caravo_dividers_test {

using namespace zel::doors;
using namespace zel::doors::caravo;
using flags = std::vector<bool>;

struct caravo_dividers : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_CARAVO"});
        glass4 = colours.add("TEST_GLASS4", {"ALLOWED_COLORS_CARAVO", "MATERIAL_4+5MM"});
        glass6 = colours.add("TEST_GLASS6", {"ALLOWED_COLORS_CARAVO", "MATERIAL_6MM"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_CARAVO", "ALLOWED_PROFILE_COLORS_QUELLIN",
                                       "ALLOWED_PROFILE_COLORS_RUNDVIK", "PROF_ALU"});
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        caravo_b::d_factory::instance().set_profile_kind(0);
    }
    void TearDown() override
    {
        caravo_b::d_factory::instance().set_profile_kind(0);
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_PROFILE_COLOR"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A door 9000 x 24000 standing alone, its single field filled on the
    // back (kind 1), the front (2) or both (0).
    static std::unique_ptr<caravo_b::door> built(int kind = 1)
    {
        caravo_b::d_factory::instance().set_profile_kind(kind);
        std::unique_ptr<door> d(caravo_b::d_factory::instance().build_door());
        d->set_size(vector3<int>(9000, 24000, d->get_depth()));
        auto* caravo = dynamic_cast<caravo_b::door*>(d.get());
        EXPECT_NE(caravo, nullptr);
        d.release();
        return std::unique_ptr<caravo_b::door>(caravo);
    }
    template <class Main> static Main* main_with(int variant)
    {
        auto* m = new Main(&catalogue_translations);
        m->set_variant(variant);
        return m;
    }
    static segmented_filling& front(const door& d) { return *get_front_segmented_filling(&d); }
    static segmented_filling& back(const door& d) { return *get_back_segmented_filling(&d); }
    static flags hidden(const segmented_filling& f)
    {
        flags result;
        for (unsigned i = 0; i < f.get_segment_count(); ++i) {
            result.push_back(f.get_segment(i)->is_hidden());
        }
        return result;
    }

    // The main placed on the door as the placing tool does, and the
    // secondary it put behind itself.
    static std::pair<div_profile*, div_profile*> placed(caravo_b::door& d, div_profile* main)
    {
        EXPECT_TRUE(d.add_object(main));
        const unsigned n = front(d).get_div_profile_count();
        EXPECT_EQ(n, 1u);
        return {main, n == 1 && back(d).get_div_profile_count() == 1 ? back(d).get_div_profile(0) : nullptr};
    }

    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, glass4, glass6, alu;
};

// The variant of every main of the face, in order.
std::vector<int> variants(const segmented_filling& f)
{
    std::vector<int> result;
    for (unsigned i = 0; i < f.get_div_profile_count(); ++i) {
        if (auto* h = dynamic_cast<caravo_main_div_profile<1>*>(f.get_div_profile(i))) {
            result.push_back(h->get_variant());
        } else if (auto* v = dynamic_cast<caravo_main_div_profile<3>*>(f.get_div_profile(i))) {
            result.push_back(v->get_variant());
        }
    }
    return result;
}

// ---- The divider classes ----

TEST_F(caravo_dividers, each_kind_is_built_with_its_size_orientation_and_first_variant)
{
    const struct
    {
        std::function<div_profile*()> make;
        const char* class_id;
        vector3<int> size;
        bool vertical;
        int variant; // 0: a secondary
    } rows[] = {
        {[] { return new caravo_straight_h_div_profile_main(&catalogue_translations); },
         "qrv_caravo_straight_h_div_profile_main", {1000, 145, 435}, false, 1},
        {[] { return new caravo_straight_h_div_profile_secondary(&catalogue_translations); },
         "qrv_caravo_straight_h_div_profile_secondary", {1000, 145, 140}, false, 0},
        {[] { return new caravo_straight_v_div_profile_main(&catalogue_translations); },
         "qrv_caravo_straight_v_div_profile_main", {145, 1000, 435}, true, 3},
        {[] { return new caravo_straight_v_div_profile_secondary(&catalogue_translations); },
         "qrv_caravo_straight_v_div_profile_secondary", {145, 1000, 140}, true, 0},
        {[] { return new caravo_straight_v_div_profile_grip_main(&catalogue_translations); },
         "qrv_caravo_straight_v_div_profile_grip_main", {450, 1000, 435}, true, 3},
        {[] { return new caravo_straight_v_div_profile_grip_secondary(&catalogue_translations); },
         "qrv_caravo_straight_v_div_profile_grip_secondary", {450, 1000, 140}, true, 0},
    };
    for (const auto& r : rows) {
        std::unique_ptr<div_profile> d(r.make());
        EXPECT_EQ(d->class_id(), r.class_id);
        EXPECT_EQ(d->get_size(), r.size) << r.class_id;
        EXPECT_EQ(d->is_vertical(), r.vertical) << r.class_id;
        EXPECT_EQ(d->get_kind_value(), 20) << r.class_id;
        // Registered: a design names it by its class id and gets it back.
        const auto filed = zel::get_object_factory().find(r.class_id);
        ASSERT_NE(filed, zel::get_object_factory().end()) << r.class_id;
        std::unique_ptr<zel::object> made(filed->second());
        EXPECT_EQ(made->class_id(), r.class_id);
        std::unique_ptr<zel::object> copy(d->clone());
        EXPECT_EQ(copy->class_id(), r.class_id);
        if (r.variant) {
            auto* flippable = dynamic_cast<flippable_profile*>(d.get());
            ASSERT_NE(flippable, nullptr) << r.class_id;
            const int first = r.variant;
            const auto variant = [&] {
                if (auto* h = dynamic_cast<caravo_main_div_profile<1>*>(d.get())) {
                    return h->get_variant();
                }
                return dynamic_cast<caravo_main_div_profile<3>*>(d.get())->get_variant();
            };
            EXPECT_EQ(variant(), first) << r.class_id;
            flippable->flip();
            EXPECT_EQ(variant(), first + 1) << r.class_id;
        } else {
            EXPECT_EQ(dynamic_cast<flippable_profile*>(d.get()), nullptr) << r.class_id;
        }
    }
}

// Which neighbouring segment keeps its panel, for each variant, on the front
// (the main) and behind it on the back (the secondary, whose x runs the other
// way: its side 0 lies behind the main's side 1). A secondary without a main
// of its own kind has no answer (0).
TEST_F(caravo_dividers, each_side_shows_or_hides_by_the_variant_on_both_faces)
{
    using sides = std::vector<int>; // the answers for sides 0, 1, 2, 3
    const auto answers = [](const div_profile& d) {
        return sides{d.get_segment_visibility(0), d.get_segment_visibility(1), d.get_segment_visibility(2),
                     d.get_segment_visibility(3)};
    };
    {
        std::unique_ptr<caravo_b::door> d = built();
        auto [main, secondary] = placed(*d, main_with<caravo_straight_h_div_profile_main>(1));
        EXPECT_EQ(answers(*main), (sides{2, 2, 2, 1})) << "variant 1: the segment below keeps its front panel";
        EXPECT_EQ(answers(*secondary), (sides{2, 2, 1, 2})) << "behind it, the segment above shows its back panel";
        dynamic_cast<flippable_profile*>(main)->flip();
        EXPECT_EQ(answers(*main), (sides{2, 2, 1, 2}));
        EXPECT_EQ(answers(*secondary), (sides{2, 2, 2, 1}));
    }
    {
        std::unique_ptr<caravo_b::door> d = built();
        auto [main, secondary] = placed(*d, main_with<caravo_straight_v_div_profile_main>(3));
        EXPECT_EQ(answers(*main), (sides{1, 2, 2, 2})) << "variant 3: the left segment keeps its front panel";
        EXPECT_EQ(answers(*secondary), (sides{1, 2, 2, 2})) << "its side 0 is the right field seen from the back";
        dynamic_cast<flippable_profile*>(main)->flip();
        EXPECT_EQ(answers(*main), (sides{2, 1, 2, 2}));
        EXPECT_EQ(answers(*secondary), (sides{2, 1, 2, 2}));
    }
    {
        std::unique_ptr<caravo_b::door> d = built();
        auto [main, secondary] = placed(*d, main_with<caravo_straight_v_div_profile_grip_main>(3));
        EXPECT_EQ(answers(*main), (sides{1, 2, 2, 2}));
        EXPECT_EQ(answers(*secondary), (sides{1, 3, 2, 2})) << "a hidden side behind a grip divider answers 3";
        dynamic_cast<flippable_profile*>(main)->flip();
        EXPECT_EQ(answers(*secondary), (sides{3, 1, 2, 2}));
    }
    // Secondaries without a main of their own kind.
    caravo_straight_v_div_profile_grip_main grip(&catalogue_translations);
    caravo_straight_v_div_profile_secondary plain(&catalogue_translations);
    EXPECT_EQ(answers(plain), (sides{0, 0, 0, 0})) << "no main";
    plain.set_linked(&grip);
    EXPECT_EQ(answers(plain), (sides{0, 0, 0, 0})) << "a grip main is not a plain vertical secondary's main";
    caravo_straight_h_div_profile_secondary across(&catalogue_translations);
    caravo_straight_v_div_profile_main upright(&catalogue_translations);
    across.set_linked(&upright);
    EXPECT_EQ(answers(across), (sides{0, 0, 0, 0}));
}

TEST_F(caravo_dividers, a_variant_outside_its_pair_is_not_taken)
{
    caravo_straight_h_div_profile_main across(&catalogue_translations);
    across.set_variant(3);
    EXPECT_EQ(across.get_variant(), 1);
    caravo_straight_v_div_profile_main upright(&catalogue_translations);
    upright.set_variant(1);
    EXPECT_EQ(upright.get_variant(), 3);
    upright.set_variant(4);
    EXPECT_EQ(upright.get_variant(), 4);
}

// Read from a design, a main keeps any of the line's four variants, also
// one of the other kind, which leaves both its neighbours' front panels
// hidden and which a flip leaves; a value outside the four is logged and the
// kind's first variant taken.
TEST_F(caravo_dividers, a_variant_read_from_a_design_is_kept_when_it_is_one_of_the_lines)
{
    const struct
    {
        const char* class_id;
        const char* read;
        int kept;
        bool logged;
        std::vector<int> sides; // sides 0, 1, 2, 3 after reading
    } rows[] = {
        {"qrv_caravo_straight_h_div_profile_main", "2", 2, false, {2, 2, 1, 2}},
        {"qrv_caravo_straight_h_div_profile_main", "3", 3, false, {2, 2, 2, 2}},
        {"qrv_caravo_straight_h_div_profile_main", "4", 4, false, {2, 2, 2, 2}},
        {"qrv_caravo_straight_h_div_profile_main", "5", 1, true, {2, 2, 2, 1}},
        {"qrv_caravo_straight_h_div_profile_main", "0", 1, true, {2, 2, 2, 1}},
        {"qrv_caravo_straight_v_div_profile_main", "1", 1, false, {2, 2, 2, 2}},
        {"qrv_caravo_straight_v_div_profile_main", "4", 4, false, {2, 1, 2, 2}},
        {"qrv_caravo_straight_v_div_profile_main", "-3", 3, true, {1, 2, 2, 2}},
        {"qrv_caravo_straight_v_div_profile_grip_main", "2", 2, false, {2, 2, 2, 2}},
        {"qrv_caravo_straight_v_div_profile_grip_main", "left", 3, true, {1, 2, 2, 2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.class_id) + " read with " + r.read);
        std::unique_ptr<zel::object> made(zel::get_object_factory().at(r.class_id)());
        const std::string text = design_text::with_value(design_text::text_of(*made), "variant", r.read);
        ASSERT_NE(text.find(std::string("<variant>") + r.read + "</variant>"), std::string::npos) << text;
        zeltest::log_capture log;
        std::unique_ptr<zel::object> read = design_text::read_design_object(text);
        ASSERT_TRUE(read);
        auto* across = dynamic_cast<caravo_main_div_profile<1>*>(read.get());
        auto* upright = dynamic_cast<caravo_main_div_profile<3>*>(read.get());
        ASSERT_TRUE(across || upright);
        div_profile* d = across ? static_cast<div_profile*>(across) : static_cast<div_profile*>(upright);
        const auto variant = [&] { return across ? across->get_variant() : upright->get_variant(); };
        EXPECT_EQ(variant(), r.kept);
        EXPECT_EQ(log.count("variant"), r.logged ? 1 : 0) << log.text();
        EXPECT_EQ((std::vector<int>{d->get_segment_visibility(0), d->get_segment_visibility(1),
                                    d->get_segment_visibility(2), d->get_segment_visibility(3)}),
                  r.sides);
        // A flip exchanges the kind's own two variants and leaves the other kind's.
        const int before = variant();
        dynamic_cast<flippable_profile*>(read.get())->flip();
        const int first = across ? 1 : 3;
        const int expected = before == first ? first + 1 : (before == first + 1 ? first : before);
        EXPECT_EQ(variant(), expected);
    }
}

// How far the panel on each side reaches into the divider: half the
// divider's thickness less 10 and the material's allowance (10 more for 4-5
// mm, 20 more for 6 mm); the grip divider's front part takes the kept panel
// deep (355, 335 behind it) and the hidden side's only 50, 5 more for 4-5 mm.
TEST_F(caravo_dividers, the_panels_reach_into_the_dividers_by_material_and_side)
{
    caravo_straight_h_div_profile_main across(&catalogue_translations);
    caravo_straight_v_div_profile_main upright(&catalogue_translations);
    std::unique_ptr<double_filling_linked_div_profile> across_back(across.create_partner());
    std::unique_ptr<double_filling_linked_div_profile> upright_back(upright.create_partner());
    std::unique_ptr<caravo_b::door> d = built();
    // Variant 3: the left front panel kept, so behind it the right field's
    // back panel, the secondary's side 0.
    auto [grip_main, grip_secondary] = placed(*d, main_with<caravo_straight_v_div_profile_grip_main>(3));
    const div_profile& grip = *grip_main;
    const div_profile* grip_back = grip_secondary;
    const struct
    {
        const char* what;
        const div_profile* divider;
        int side;
        refcount_ptr<zel::object_color> colour;
        int expected;
    } rows[] = {
        {"horizontal, no colour", &across, 3, {}, 62},
        {"horizontal, 4-5 mm", &across, 2, glass4, 52},
        {"horizontal, 6 mm", &across, 3, glass6, 42},
        {"horizontal secondary", across_back.get(), 2, white, 62},
        {"vertical, plain", &upright, 0, white, 62},
        {"vertical, 4-5 mm", &upright, 1, glass4, 52},
        {"vertical secondary, 6 mm", upright_back.get(), 0, glass6, 42},
        {"grip, kept side", &grip, 0, white, 355},
        {"grip, kept side, 4-5 mm", &grip, 0, glass4, 360},
        {"grip, kept side, 6 mm", &grip, 0, glass6, 355},
        {"grip, hidden side", &grip, 1, white, 50},
        {"grip, hidden side, 4-5 mm", &grip, 1, glass4, 55},
        {"grip secondary, its shown side", grip_back, 0, white, 335},
        {"grip secondary, its shown side, 4-5 mm", grip_back, 0, glass4, 340},
        {"grip secondary, its hidden side", grip_back, 1, {}, 50},
        {"grip secondary, its hidden side, 4-5 mm", grip_back, 1, glass4, 55},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.divider->get_panel_offset(r.colour, r.side), r.expected) << r.what;
    }
}

// The grip divider's section as the drawings give it for variant 4 (the
// right front panel kept): the back part with its two grooves, the front
// part with its one groove open to the right, the web between them.
TEST_F(caravo_dividers, the_grip_dividers_section_follows_its_variant)
{
    using point = std::pair<double, double>;
    const std::vector<point> right_kept = {{0, 435},   {145, 435}, {145, 407}, {70, 407},  {70, 317},
                                           {145, 317}, {145, 310}, {450, 310}, {450, 118}, {380, 118},
                                           {380, 28},  {450, 28},  {450, 0},   {291, 0},   {291, 28},
                                           {361, 28},  {361, 118}, {291, 118}, {291, 298}, {0, 298}};
    const auto outline = [](const caravo_straight_v_div_profile_grip_main& g) {
        std::vector<point> p;
        for (unsigned i = 0; i < g.get_section().polygon_size(); ++i) {
            p.emplace_back(g.get_section().get_polygon_vertex(i).x, g.get_section().get_polygon_vertex(i).z);
        }
        return p;
    };
    caravo_straight_v_div_profile_grip_main grip(&catalogue_translations);
    grip.set_height(18000);
    grip.set_variant(4);
    grip.recalc_primitives();
    EXPECT_EQ(outline(grip), right_kept);
    ASSERT_EQ(grip.get_section().path_size(), 3u);
    EXPECT_EQ(grip.get_section().get_path_vertex(1), vector3<double>(0, 18000, 0)) << "the divider's height";

    grip.flip();
    grip.recalc_primitives();
    std::vector<point> left_kept;
    for (auto it = right_kept.rbegin(); it != right_kept.rend(); ++it) {
        left_kept.emplace_back(450 - it->first, it->second);
    }
    EXPECT_EQ(outline(grip), left_kept) << "variant 3: the mirror image, its order reversed";
}

TEST_F(caravo_dividers, a_main_makes_its_secondary_for_the_back_face)
{
    const struct
    {
        std::function<double_filling_linked_div_profile*()> make;
        const char* secondary;
    } rows[] = {
        {[] { return new caravo_straight_h_div_profile_main(&catalogue_translations); },
         "qrv_caravo_straight_h_div_profile_secondary"},
        {[] { return new caravo_straight_v_div_profile_main(&catalogue_translations); },
         "qrv_caravo_straight_v_div_profile_secondary"},
        {[] { return new caravo_straight_v_div_profile_grip_main(&catalogue_translations); },
         "qrv_caravo_straight_v_div_profile_grip_secondary"},
    };
    for (const auto& r : rows) {
        std::unique_ptr<double_filling_linked_div_profile> main(r.make());
        std::unique_ptr<double_filling_linked_div_profile> secondary(main->create_partner());
        ASSERT_NE(secondary, nullptr);
        EXPECT_EQ(secondary->class_id(), r.secondary);
        EXPECT_TRUE(secondary->get_flag(zel::FLAG_DOUBLE_FILLING_BACK)) << r.secondary;
        EXPECT_FALSE(main->get_flag(zel::FLAG_DOUBLE_FILLING_BACK)) << r.secondary;
        // And back: a secondary makes a new main of its kind, on its own.
        std::unique_ptr<double_filling_linked_div_profile> again(secondary->create_partner());
        EXPECT_EQ(again->class_id(), main->class_id());
        EXPECT_FALSE(again->get_flag(zel::FLAG_DOUBLE_FILLING_BACK));
    }
}

// ---- Mains placed on a door ----

// A first vertical main with its left front panel kept, placed on a door
// whose single field shows its back panel: the left field now shows its
// front, the right field its back. The secondary stands behind the main at
// the mirrored place and is linked with it.
TEST_F(caravo_dividers, a_first_vertical_main_divides_both_faces_with_its_secondary_behind_it)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    auto* main = main_with<caravo_straight_v_div_profile_main>(3);
    // The placing marked it for the back face (the cursor behind the middle):
    // a main still goes to the front.
    main->set_flag(zel::FLAG_DOUBLE_FILLING_BACK);
    ASSERT_TRUE(d->add_object(main));
    ASSERT_EQ(front(*d).get_div_profile_count(), 1u);
    ASSERT_EQ(back(*d).get_div_profile_count(), 1u);
    EXPECT_EQ(front(*d).get_div_profile(0), main);
    EXPECT_FALSE(main->get_flag(zel::FLAG_DOUBLE_FILLING_BACK));
    auto* secondary = dynamic_cast<caravo_straight_v_div_profile_secondary*>(back(*d).get_div_profile(0));
    ASSERT_NE(secondary, nullptr);
    EXPECT_TRUE(secondary->get_flag(zel::FLAG_DOUBLE_FILLING_BACK));
    EXPECT_EQ(secondary->get_linked(), main);
    EXPECT_EQ(main->get_linked(), secondary);
    EXPECT_EQ(secondary->get_position().x, front(*d).get_width() - main->get_position().x - main->get_width())
        << "behind the main, the back face running the other way";

    EXPECT_EQ(hidden(front(*d)), (flags{false, true})) << "the left front panel kept, the right one hidden";
    EXPECT_EQ(hidden(back(*d)), (flags{false, true})) << "the back's first segment covers the right field";
    for (segmented_filling* face : {&front(*d), &back(*d)}) {
        for (unsigned i = 0; i < face->get_segment_count(); ++i) {
            EXPECT_NE(dynamic_cast<caravo_segment*>(face->get_segment(i)), nullptr);
        }
    }
    // One segment per field: the left front, the right back; no extra filling.
    EXPECT_EQ(d->get_segments(), (std::vector<segment*>{front(*d).get_segment(0), back(*d).get_segment(0)}));
    EXPECT_TRUE(d->get_back_segments().empty());
}

TEST_F(caravo_dividers, a_main_placed_between_two_others_makes_all_of_them_alternate_from_it)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    EXPECT_EQ(variants(front(*d)), (std::vector<int>{3, 4})) << "the new one, at x 0, is the first and kept 3";
    // In the middle of the door (the door's coordinates): between the two.
    auto* middle = main_with<caravo_straight_v_div_profile_main>(4);
    middle->set_position(vector3<int>(4500, 0, 0));
    ASSERT_TRUE(d->add_object(middle));
    ASSERT_EQ(front(*d).get_div_profile_count(), 3u);
    EXPECT_EQ(front(*d).get_div_profile(1), middle);
    EXPECT_EQ(variants(front(*d)), (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(hidden(front(*d)), (flags{false, true, false, true}));
    // Behind every hidden front panel the back one shows, the order reversed.
    EXPECT_EQ(hidden(back(*d)), (flags{false, true, false, true}));
    ASSERT_EQ(back(*d).get_div_profile_count(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        auto* s = dynamic_cast<double_filling_linked_div_profile*>(back(*d).get_div_profile(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->get_linked(), front(*d).get_div_profile(2 - i)) << "secondary " << i;
    }
    EXPECT_EQ(d->get_segments().size(), 4u) << "one segment per field";
}

TEST_F(caravo_dividers, the_door_takes_dividers_of_one_orientation_and_never_both_vertical_kinds)
{
    using maker = std::function<zel::object*()>;
    const maker across = [] { return new caravo_straight_h_div_profile_main(&catalogue_translations); };
    const maker upright = [] { return new caravo_straight_v_div_profile_main(&catalogue_translations); };
    const maker grip = [] { return new caravo_straight_v_div_profile_grip_main(&catalogue_translations); };
    const struct
    {
        const char* holding;
        maker held; // null: a door without dividers
        std::vector<bool> taken; // across, upright, grip
    } rows[] = {
        {"nothing", nullptr, {true, true, true}},
        {"a horizontal main", across, {true, false, false}},
        {"a vertical main", upright, {false, true, false}},
        {"a grip main", grip, {false, false, true}},
    };
    for (const auto& r : rows) {
        std::unique_ptr<caravo_b::door> d = built();
        if (r.held) {
            ASSERT_TRUE(d->add_object(r.held())) << r.holding;
            ASSERT_EQ(front(*d).get_div_profile_count(), 1u) << r.holding;
        }
        std::vector<bool> taken;
        for (const maker& m : {across, upright, grip}) {
            std::unique_ptr<zel::object> offered(m());
            taken.push_back(d->accept_object(offered.get()));
        }
        EXPECT_EQ(taken, r.taken) << "a door holding " << r.holding;
        for (const maker& secondary : {maker([] { return new caravo_straight_v_div_profile_secondary(&catalogue_translations); }),
                                       maker([] { return new caravo_straight_v_div_profile_grip_secondary(&catalogue_translations); })}) {
            std::unique_ptr<zel::object> offered(secondary());
            EXPECT_FALSE(d->accept_object(offered.get())) << "a secondary on its own, door holding " << r.holding;
        }
    }
}

// The divider a door too tall for its line is divided with is a horizontal
// main: it places itself with its secondary; a door divided side by side
// never gets one across.
TEST_F(caravo_dividers, the_styles_own_divider_places_itself_only_where_the_door_takes_it)
{
    std::unique_ptr<div_profile> own(caravo_b::d_factory::instance().create_div_profile());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->class_id(), "qrv_caravo_straight_h_div_profile_main");
    EXPECT_TRUE(own->places_itself());

    std::unique_ptr<caravo_b::door> d = built(1);
    d->add_div_profile(own.get());
    ASSERT_EQ(front(*d).get_div_profile_count(), 1u) << "a copy went in; the caller keeps its divider";
    EXPECT_NE(front(*d).get_div_profile(0), own.get());
    EXPECT_EQ(back(*d).get_div_profile(0)->class_id(), "qrv_caravo_straight_h_div_profile_secondary");
    EXPECT_EQ(hidden(front(*d)), (flags{false, true})) << "variant 1: the lower front panel kept";
    EXPECT_EQ(hidden(back(*d)), (flags{true, false})) << "one above the other both faces run the same way";

    std::unique_ptr<caravo_b::door> upright = built(1);
    ASSERT_TRUE(upright->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    upright->add_div_profile(own.get());
    EXPECT_EQ(front(*upright).get_div_profile_count(), 1u);
    EXPECT_TRUE(front(*upright).get_div_profile(0)->is_vertical());
}

// ---- Segment lists and price shares ----

// Each field's share of the door: from its neighbouring dividers' far edges
// (each divider counted whole on both sides), the overlap shared out evenly;
// a field ending at a divider's centre 1/4 of the door from the edge thus
// takes 1/4. The back face takes its field's share.
TEST_F(caravo_dividers, the_price_shares_follow_the_fields_on_both_faces)
{
    {
        std::unique_ptr<caravo_b::door> d = built(1);
        ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
        div_profile* main = front(*d).get_div_profile(0);
        // Its centre 2250 from the door's left edge: a quarter of 9000.
        const int in_door = 2250 - main->get_width() / 2;
        main->set_position(vector3<int>(zel::transform_coords(vector3<int>(in_door, 0, 0), d.get(), &front(*d)).x, 0, 0));
        d->update_segment_ratios();
        EXPECT_NEAR(front(*d).get_segment(0)->get_price_factor(), 0.25, 1e-4);
        EXPECT_NEAR(front(*d).get_segment(1)->get_price_factor(), 0.75, 1e-4);
        EXPECT_NEAR(back(*d).get_segment(0)->get_price_factor(), 0.75, 1e-4) << "the back's first covers the right field";
        EXPECT_NEAR(back(*d).get_segment(1)->get_price_factor(), 0.25, 1e-4);
        EXPECT_TRUE(front(*d).get_segment(0)->uses_precalculated_price_factors());
    }
    {
        // One above the other the shares follow the heights: the lower field
        // ends at the divider's centre at 6000 of 24000.
        std::unique_ptr<caravo_b::door> d = built(1);
        ASSERT_TRUE(d->add_object(main_with<caravo_straight_h_div_profile_main>(1)));
        div_profile* main = front(*d).get_div_profile(0);
        const int in_door = 6000 - main->get_height() / 2;
        main->set_position(vector3<int>(main->get_position().x,
                                        zel::transform_coords(vector3<int>(0, in_door, 0), d.get(), &front(*d)).y, 0));
        d->update_segment_ratios();
        EXPECT_NEAR(front(*d).get_segment(0)->get_price_factor(), 0.25, 1e-4);
        EXPECT_NEAR(front(*d).get_segment(1)->get_price_factor(), 0.75, 1e-4);
        EXPECT_NEAR(back(*d).get_segment(0)->get_price_factor(), 0.25, 1e-4) << "the same order on both faces";
        EXPECT_NEAR(back(*d).get_segment(1)->get_price_factor(), 0.75, 1e-4);
    }
}

TEST_F(caravo_dividers, a_field_filled_on_both_faces_lists_its_back_panel_as_an_extra_filling)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    // The left field (front shown) gets its back panel as well: B's last.
    back(*d).get_segment(1)->set_hidden(false);
    EXPECT_EQ(d->get_segments(), (std::vector<segment*>{front(*d).get_segment(0), back(*d).get_segment(0)}));
    EXPECT_EQ(d->get_back_segments(), (std::vector<segment*>{back(*d).get_segment(1)}));
}

// ---- Taking a main away ----

TEST_F(caravo_dividers, a_door_that_loses_a_main_rebuilds_its_faces_at_its_next_step)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    EXPECT_FALSE(d->get_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE));
    // As the menu deletes it: from its filling, with its secondary.
    ASSERT_TRUE(front(*d).delete_child(front(*d).get_div_profile(0)));
    EXPECT_TRUE(d->get_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE));
    ASSERT_EQ(front(*d).get_div_profile_count(), 1u);
    ASSERT_EQ(back(*d).get_div_profile_count(), 1u);
    d->calc_env_dependencies();
    EXPECT_FALSE(d->get_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE));
    // The remaining main has 4: the left field shows its back (the back's
    // last segment), the right one its front.
    EXPECT_EQ(variants(front(*d)), (std::vector<int>{4}));
    EXPECT_EQ(hidden(front(*d)), (flags{true, false}));
    EXPECT_EQ(hidden(back(*d)), (flags{true, false}));
    EXPECT_EQ(d->get_segments().size(), 2u);

    // The last one: the door without dividers shows its back panel.
    ASSERT_TRUE(front(*d).delete_child(front(*d).get_div_profile(0)));
    d->calc_env_dependencies();
    EXPECT_EQ(back(*d).get_div_profile_count(), 0u);
    EXPECT_EQ(hidden(front(*d)), (flags{true}));
    EXPECT_EQ(hidden(back(*d)), (flags{false}));
    EXPECT_FALSE(d->get_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE));
}

// A main taken away takes a segment of each face with it: no segment of the
// door faces one of them afterwards (the views draw the facing segment's
// plate before the door's next step builds the faces anew).
TEST_F(caravo_dividers, no_segment_faces_a_segment_that_a_main_taken_away_took_with_it)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    const auto segments_of = [](const segmented_filling& f) {
        std::vector<const zel::object*> result;
        for (unsigned i = 0; i < f.get_segment_count(); ++i) {
            result.push_back(f.get_segment(i));
        }
        return result;
    };
    unsigned facing = 0;
    for (unsigned i = 0; i < back(*d).get_segment_count(); ++i) {
        facing += dynamic_cast<caravo_segment*>(back(*d).get_segment(i))->get_facing_segment() != nullptr ? 1 : 0;
    }
    ASSERT_EQ(facing, 3u) << "each back segment faces a front one";

    ASSERT_TRUE(front(*d).delete_child(front(*d).get_div_profile(0)));
    ASSERT_EQ(front(*d).get_segment_count(), 2u);
    ASSERT_EQ(back(*d).get_segment_count(), 2u);
    for (const bool from_the_back : {false, true}) {
        const segmented_filling& own = from_the_back ? back(*d) : front(*d);
        const std::vector<const zel::object*> others = segments_of(from_the_back ? front(*d) : back(*d));
        for (unsigned i = 0; i < own.get_segment_count(); ++i) {
            const caravo_segment* faced = dynamic_cast<caravo_segment*>(own.get_segment(i))->get_facing_segment();
            EXPECT_TRUE(faced == nullptr || std::find(others.begin(), others.end(), faced) != others.end())
                << (from_the_back ? "back" : "front") << " segment " << i << " faces a segment that is gone";
        }
    }
    // Drawn before the next step and after it.
    for (zel::object* s : d->get_segments()) {
        s->get_primitives();
    }
    d->calc_env_dependencies();
    for (zel::object* s : d->get_segments()) {
        s->get_primitives();
    }
    EXPECT_EQ(d->get_segments().size(), 2u);
}

// Destroying a whole door destroys its mains after the door itself: none
// of them flags what is left of it (clean under the address sanitizer).
TEST_F(caravo_dividers, a_door_is_destroyed_with_its_dividers)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_grip_main>(4)));
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_grip_main>(4)));
    d.reset();
    SUCCEED();
}

TEST_F(caravo_dividers, a_divided_door_comes_back_from_its_design_as_saved)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_grip_main>(4)));
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_grip_main>(4)));
    const std::vector<int> saved_variants = variants(front(*d));
    const flags saved_front = hidden(front(*d));
    const flags saved_back = hidden(back(*d));
    const std::string text = design_text::text_of(*d);

    zeltest::log_capture log;
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    auto* again = dynamic_cast<caravo_b::door*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(design_text::text_of(*again), text);
    EXPECT_EQ(variants(front(*again)), saved_variants);
    EXPECT_EQ(hidden(front(*again)), saved_front);
    EXPECT_EQ(hidden(back(*again)), saved_back);
    ASSERT_EQ(back(*again).get_div_profile_count(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        auto* secondary = dynamic_cast<caravo_straight_v_div_profile_grip_secondary*>(back(*again).get_div_profile(i));
        ASSERT_NE(secondary, nullptr);
        EXPECT_EQ(secondary->get_linked(), front(*again).get_div_profile(1 - i)) << "found behind its main again";
        EXPECT_NE(secondary->get_segment_visibility(0), 0);
        // The grip divider draws its section at the height read.
        auto* grip = dynamic_cast<caravo_straight_v_div_profile_grip_main*>(front(*again).get_div_profile(i));
        ASSERT_NE(grip, nullptr);
        EXPECT_EQ(grip->get_section().polygon_size(), 20u);
        ASSERT_EQ(grip->get_section().path_size(), 3u);
        EXPECT_EQ(grip->get_section().get_path_vertex(1).y, grip->get_height()) << "main " << i;
    }
}

// ---- The segments of a divided door ----

std::vector<int> numbers(const segmented_filling& f)
{
    std::vector<int> result;
    for (unsigned i = 0; i < f.get_segment_count(); ++i) {
        result.push_back(f.get_segment(i)->get_number());
    }
    return result;
}

// A back segment takes the number of the front segment of its field: side
// by side the back runs the other way, one above the other the same way.
TEST_F(caravo_dividers, the_segments_of_one_field_have_one_number_and_name_their_face)
{
    std::unique_ptr<caravo_b::door> side_by_side = built(1);
    ASSERT_TRUE(side_by_side->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    ASSERT_TRUE(side_by_side->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    EXPECT_EQ(numbers(front(*side_by_side)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbers(back(*side_by_side)), (std::vector<int>{3, 2, 1}));

    std::unique_ptr<caravo_b::door> stacked = built(1);
    ASSERT_TRUE(stacked->add_object(main_with<caravo_straight_h_div_profile_main>(1)));
    EXPECT_EQ(numbers(front(*stacked)), (std::vector<int>{2, 1})) << "counted from the top";
    EXPECT_EQ(numbers(back(*stacked)), (std::vector<int>{2, 1}));

    const segment* front_one = front(*side_by_side).get_segment(0);
    const segment* back_one = back(*side_by_side).get_segment(2);
    const std::string segment_word = zel::object_text(*front_one, "ODN_SEGMENT");
    EXPECT_EQ(front_one->get_display_name(),
              segment_word + " 1 - " + zel::object_text(*front_one, "ODN_FILLING_POSITION_FRONT"));
    EXPECT_EQ(back_one->get_display_name(),
              segment_word + " 1 - " + zel::object_text(*front_one, "ODN_FILLING_POSITION_BACK"));
}

// The size a segment is ordered by counts its neighbouring dividers whole:
// with the divider's centre 2250 from the left edge of a door 9000 wide and
// the divider 145 wide (its origin at 2178), the left field runs 0 to 2323
// and the right one 2178 to 9000.
TEST_F(caravo_dividers, a_segments_nominal_size_takes_its_dividers_whole)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    div_profile* main = front(*d).get_div_profile(0);
    main->set_position(
        vector3<int>(zel::transform_coords(vector3<int>(2178, 0, 0), d.get(), &front(*d)).x, main->get_position().y, 0));
    EXPECT_EQ(front(*d).get_segment(0)->get_nominal_size(), 2323);
    EXPECT_EQ(front(*d).get_segment(1)->get_nominal_size(), 6822);

    std::unique_ptr<caravo_b::door> stacked = built(1);
    ASSERT_TRUE(stacked->add_object(main_with<caravo_straight_h_div_profile_main>(1)));
    div_profile* across = front(*stacked).get_div_profile(0);
    // Its bottom at 6000 in the door: the lower field up to its top, 6145.
    across->set_position(vector3<int>(across->get_position().x,
                                      zel::transform_coords(vector3<int>(0, 6000, 0), stacked.get(), &front(*stacked)).y, 0));
    EXPECT_EQ(front(*stacked).get_segment(0)->get_nominal_size(), 6145);
    EXPECT_EQ(front(*stacked).get_segment(1)->get_nominal_size(), 24000 - 6000);
}

// A hidden segment follows the colours of the shown segment facing it, so
// that an extra filling there shows its field's colours; a shown facing
// segment keeps its own.
TEST_F(caravo_dividers, a_hidden_segment_takes_the_colours_of_the_shown_one_facing_it)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    // The left field shows its front (F's first); its back is B's last.
    auto* left_front = dynamic_cast<caravo_segment*>(front(*d).get_segment(0));
    auto* left_back = dynamic_cast<caravo_segment*>(back(*d).get_segment(1));
    auto* right_front = dynamic_cast<caravo_segment*>(front(*d).get_segment(1));
    auto* right_back = dynamic_cast<caravo_segment*>(back(*d).get_segment(0));
    ASSERT_TRUE(left_front && left_back && right_front && right_back);
    EXPECT_EQ(left_front->get_facing_segment(), left_back);
    EXPECT_EQ(right_back->get_facing_segment(), right_front);

    left_front->set_color(glass4);
    EXPECT_EQ(left_back->get_color(), glass4);
    left_front->set_has_back_color(true);
    left_front->set_back_color(glass6);
    EXPECT_TRUE(left_back->has_back_color());
    EXPECT_EQ(left_back->get_back_color(), glass6);
    // The right field shows its back: the hidden front follows it.
    right_back->set_color(glass6);
    EXPECT_EQ(right_front->get_color(), glass6);

    // Both panels shown: each keeps its own colour.
    left_back->set_hidden(false);
    left_back->set_color(white);
    left_front->set_color(glass6);
    EXPECT_EQ(left_back->get_color(), white);
    // Colouring the hidden one passes nothing on.
    right_front->set_color(white);
    EXPECT_EQ(right_back->get_color(), glass6);
}

TEST_F(caravo_dividers, a_segment_whose_size_changed_finds_its_facing_segment_at_its_next_step)
{
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    auto* left_front = dynamic_cast<caravo_segment*>(front(*d).get_segment(0));
    ASSERT_NE(left_front, nullptr);
    left_front->set_facing_segment(nullptr);
    left_front->set_width(left_front->get_width() - 10);
    EXPECT_TRUE(left_front->get_flag(FLAG_CARAVO_RECALC_MATCHING_SEGMENT));
    left_front->calc_env_dependencies();
    EXPECT_FALSE(left_front->get_flag(FLAG_CARAVO_RECALC_MATCHING_SEGMENT));
    EXPECT_EQ(left_front->get_facing_segment(), back(*d).get_segment(1));
}

// The fill marker of a segment in a door divided side by side: which of its
// pieces the segment publishes (all for the front view and the drawings
// only), at which depth, and in which colours. Left field: front shown, back
// hidden; right field: front hidden, back shown.
TEST_F(caravo_dividers, the_fill_marker_pictures_which_faces_of_the_field_are_filled)
{
    const refcount_ptr<zel::object_color> red = colours.add("TEST_RED", {"ALLOWED_COLORS_CARAVO"}, 200, 10, 10);
    const refcount_ptr<zel::object_color> blue = colours.add("TEST_BLUE", {"ALLOWED_COLORS_CARAVO"}, 10, 10, 200);
    std::unique_ptr<caravo_b::door> d = built(1);
    ASSERT_TRUE(d->add_object(main_with<caravo_straight_v_div_profile_main>(3)));
    auto* left_front = dynamic_cast<caravo_segment*>(front(*d).get_segment(0));
    auto* left_back = dynamic_cast<caravo_segment*>(back(*d).get_segment(1));
    auto* right_front = dynamic_cast<caravo_segment*>(front(*d).get_segment(1));
    auto* right_back = dynamic_cast<caravo_segment*>(back(*d).get_segment(0));
    ASSERT_TRUE(left_front && left_back && right_front && right_back);
    ASSERT_FALSE(left_front->is_hidden());
    ASSERT_TRUE(left_back->is_hidden());
    left_front->set_color(red);
    right_back->set_color(blue);

    using part = caravo_segment::marker_part;
    // The marker pieces a segment publishes, each with its category.
    const auto marker = [](caravo_segment& s) {
        std::vector<std::pair<part, unsigned>> found;
        for (const auto& p : s.get_published_primitives()) {
            for (part k : {caravo_segment::marker_base, caravo_segment::marker_own_edge,
                           caravo_segment::marker_facing_edge, caravo_segment::marker_own_plate,
                           caravo_segment::marker_facing_plate}) {
                if (p.primitive == &s.get_marker(k)) {
                    found.emplace_back(k, p.category);
                }
            }
        }
        return found;
    };
    const auto rgb = [](const primitives::basic_object& p) { return p.get_brush().get_color().get_rgbvalue(); };
    const std::uint32_t red_rgb = red->get_draw_color().get_rgbvalue();
    const std::uint32_t blue_rgb = blue->get_draw_color().get_rgbvalue();
    const std::vector<std::pair<part, unsigned>> own_filled_facing_empty{
        {caravo_segment::marker_base, 38}, {caravo_segment::marker_own_plate, 38},
        {caravo_segment::marker_facing_edge, 38}};
    const std::vector<std::pair<part, unsigned>> own_empty_facing_filled{
        {caravo_segment::marker_base, 38}, {caravo_segment::marker_own_edge, 38},
        {caravo_segment::marker_facing_plate, 38}};
    const std::vector<std::pair<part, unsigned>> both_filled{{caravo_segment::marker_base, 38},
                                                             {caravo_segment::marker_own_plate, 38},
                                                             {caravo_segment::marker_facing_plate, 38}};

    EXPECT_EQ(marker(*left_front), own_filled_facing_empty);
    EXPECT_EQ(rgb(left_front->get_marker(caravo_segment::marker_own_plate)), red_rgb);
    // The hidden back of the left field pictures the shown front behind its own edge.
    EXPECT_EQ(marker(*left_back), own_empty_facing_filled);
    EXPECT_EQ(rgb(left_back->get_marker(caravo_segment::marker_facing_plate)), red_rgb);
    EXPECT_EQ(marker(*right_front), own_empty_facing_filled);
    EXPECT_EQ(rgb(right_front->get_marker(caravo_segment::marker_facing_plate)), blue_rgb);

    // An extra filling: both faces of the left field filled, each marker shows the other's colour.
    left_back->set_hidden(false);
    left_back->set_color(blue);
    left_back->set_need_prim_update();
    left_front->set_need_prim_update();
    EXPECT_EQ(marker(*left_front), both_filled);
    EXPECT_EQ(rgb(left_front->get_marker(caravo_segment::marker_facing_plate)), blue_rgb);
    EXPECT_EQ(marker(*left_back), both_filled);
    EXPECT_EQ(rgb(left_back->get_marker(caravo_segment::marker_facing_plate)), red_rgb);
    // The facing segment's own back colour counts when this segment has one too.
    left_front->set_has_back_color(true);
    left_back->set_has_back_color(true);
    left_back->set_back_color(red);
    left_front->set_need_prim_update();
    marker(*left_front);
    EXPECT_EQ(rgb(left_front->get_marker(caravo_segment::marker_facing_plate)), red_rgb);

    // Without a facing segment the facing plate is only an edge.
    right_back->set_facing_segment(nullptr);
    right_back->set_need_prim_update();
    EXPECT_EQ(marker(*right_back), own_filled_facing_empty);

    // In the front view only; 2, 3 and 4 mm in front of the segment's front
    // face, 50 mm from its lower left corner.
    EXPECT_TRUE(zel::category_in_view(38, 38));
    EXPECT_FALSE(zel::category_in_view(38, 10)) << "the 3D window";
    EXPECT_FALSE(zel::category_in_view(38, 2)) << "the perspective view";
    left_front->recalc_primitives();
    const double depth = left_front->get_depth();
    EXPECT_EQ(left_front->get_marker(caravo_segment::marker_base).get_position(),
              vector3<double>(500, 500, depth + 20));
    EXPECT_EQ(left_front->get_marker(caravo_segment::marker_facing_edge).get_position(),
              vector3<double>(500, 500, depth + 30));
    EXPECT_EQ(left_front->get_marker(caravo_segment::marker_own_edge).get_position(),
              vector3<double>(500, 500, depth + 40));
    EXPECT_EQ(left_front->get_marker(caravo_segment::marker_own_plate).get_position(),
              vector3<double>(840, 580, depth + 40));
    EXPECT_EQ(left_front->get_marker(caravo_segment::marker_facing_plate).get_position(),
              vector3<double>(560, 720, depth + 30));
    // A copy carries its marker.
    std::unique_ptr<zel::object> copy(left_front->clone());
    auto* copied = dynamic_cast<caravo_segment*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(rgb(copied->get_marker(caravo_segment::marker_own_plate)), red_rgb);
    EXPECT_EQ(copied->get_marker(caravo_segment::marker_base).get_position(), vector3<double>(500, 500, depth + 20));
}

} // namespace catalogue_doors_caravo_dividers_test
