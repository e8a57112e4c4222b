// The Selvi door style: the door its factory builds, the parts the door
// takes (the round grip and the Tarvel and RAL inlaying grips, no divider
// offered), its filling margins by material, the round grip placed again
// when the door's size changes, the side and bottom profiles' sections,
// numbers and colours, the bumper 5 mm into the depth, and a door with its
// grip read back as it was saved.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/styles/ostrel/ostrel_profiles.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/selvi/selvi_style.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "../doubles/doubles.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_selvi_style_test {

using namespace zel::doors;
using point = std::pair<double, double>;

struct selvi_style : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_SELVI"});
        glass4 = colours.add("TEST_GLASS4", {"ALLOWED_COLORS_SELVI", "MATERIAL_4+5MM"});
        glass6 = colours.add("TEST_GLASS6", {"ALLOWED_COLORS_SELVI", "MATERIAL_6MM"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_SELVI", "PROF_ALU"});
        black = colours.add("TEST_BLACK", {"ALLOWED_PROFILE_COLORS_SELVI", "STD_BUMPER_COLORS"});
        ostrel_only = colours.add("TEST_OSTREL_ONLY", {"ALLOWED_PROFILE_COLORS_OSTREL"});
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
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
    static std::unique_ptr<selvi_b::door> built()
    {
        std::unique_ptr<door> d(selvi_b::d_factory::instance().build_door());
        d->set_size(vector3<int>(9000, 24000, d->get_depth()));
        auto* selvi = dynamic_cast<selvi_b::door*>(d.get());
        EXPECT_NE(selvi, nullptr);
        d.release();
        return std::unique_ptr<selvi_b::door>(selvi);
    }

    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, glass4, glass6, alu, black, ostrel_only;
};

std::vector<point> points_of(const primitives::path_extrusion& e)
{
    std::vector<point> p;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        p.emplace_back(e.get_polygon_vertex(i).x, e.get_polygon_vertex(i).z);
    }
    return p;
}

// The side section as the line's drawing gives it, in the order it is built.
const std::vector<point> selvi_outline = {
    {0, 5},    {1.5, 1.5}, {5, 0},    {82, 0},   {82, 5},   {485, 5},  {485, 20},     {82, 20},
    {82, 60},  {67, 60},   {67, 160}, {82, 160}, {82, 220}, {15, 220}, {15, 325},     {82, 325},
    {82, 340}, {5, 340},   {1.5, 338.5}, {0, 335}, {0, 162}, {5, 160}, {5, 60},       {0, 58}};

// ---- The factory and its door ----

TEST_F(selvi_style, the_factory_builds_a_selvi_door_with_its_profiles_a_one_segment_filling_and_no_divider)
{
    selvi_b::d_factory& factory = selvi_b::d_factory::instance();
    EXPECT_EQ(factory.get_name(), "selvi_b");
    EXPECT_EQ(factory.get_info_name(), "qrv_selvi_rolling");
    EXPECT_EQ(door_factory_registry::instance().find("selvi_b"), &factory);
    EXPECT_EQ(get_doors_info_entry(selvi_rolling)->get_default_factory_name(), "selvi_b");
    EXPECT_EQ(factory.create_backwall_attachment(&catalogue_translations), nullptr);
    EXPECT_EQ(factory.create_top_profile(), nullptr);
    EXPECT_EQ(factory.create_div_profile(), nullptr);
    for (int kind : {0, 1, 2, 7}) {
        EXPECT_EQ(factory.create_div_profile_for(kind), nullptr) << "type " << kind;
        factory.set_profile_kind(kind);
        std::unique_ptr<base_profile> side(factory.create_side_profile());
        EXPECT_EQ(side->class_id(), "qrv_selvi_profile") << "kind " << kind;
    }
    factory.set_profile_kind(0);
    EXPECT_EQ(factory.get_default_door_colors(), "DEFAULT_DOORS");
    EXPECT_EQ(factory.get_default_backside_colors(), "DEFAULT_DOORS_BACKSIDE");

    std::unique_ptr<selvi_b::door> d = built();
    EXPECT_EQ(d->class_id(), "qrv_selvi_b_door");
    EXPECT_EQ(d->get_type_key(), "SELVI_B");
    EXPECT_EQ(d->get_line_key(), "SELVI");
    ASSERT_NE(d->get_side_profile(false), nullptr);
    ASSERT_NE(d->get_side_profile(true), nullptr);
    EXPECT_EQ(d->get_side_profile(false)->class_id(), "qrv_selvi_profile");
    EXPECT_EQ(d->get_side_profile(false)->get_side(), 1);
    EXPECT_EQ(d->get_side_profile(true)->get_side(), 2);
    ASSERT_NE(d->get_bottom_profile(), nullptr);
    EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_selvi_bottom_profile");
    EXPECT_EQ(d->get_top_profile(), nullptr);
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->get_segment_count(), 1u);
    EXPECT_EQ(f->get_segment(0)->get_color(), white);
    // The filling stands in the profiles' slot after any move of the door.
    d->set_position(vector3<int>(500, 0, 0));
    EXPECT_EQ(f->get_position().z, 220);
    d->set_position(vector3<int>(0, 0, 40));
    EXPECT_EQ(f->get_position().z, 220);
}

TEST_F(selvi_style, the_door_answers_its_colours_and_its_top_margins_by_material)
{
    std::unique_ptr<selvi_b::door> d = built();
    const refcount_ptr<zel::color_group> selvi = zel::find_color_group("ALLOWED_COLORS_SELVI");
    EXPECT_EQ(d->get_allowed_color_group(nullptr), selvi);
    EXPECT_EQ(d->get_allowed_color_group(d->get_filling()), selvi);
    EXPECT_EQ(d->get_allowed_color_group_b(nullptr), selvi);
    EXPECT_EQ(d->get_filling_top_offset(), 15) << "no top profile; the door's own is 165";
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int top;
    } rows[] = {{"a 4 + 5 mm material", glass4, 15}, {"a 6 mm material", glass6, 20}, {"another", white, 20},
                {"no colour", {}, 20}};
    for (const auto& r : rows) {
        EXPECT_EQ(d->get_material_allowance(r.colour), r.top) << r.what;
    }
}

// The filling reaches 15 from the door's edges and its bottom, 15 below the
// top: on a 9000 x 24000 door it is 8970 x 23970 at (15, 15).
TEST_F(selvi_style, the_filling_fills_the_door_to_the_profiles_slots)
{
    std::unique_ptr<selvi_b::door> d = built();
    const filling* f = d->get_filling();
    EXPECT_EQ(f->get_position().x, 15);
    EXPECT_EQ(f->get_position().y, 15);
    EXPECT_EQ(f->get_width(), 8970);
    EXPECT_EQ(f->get_height(), 23970);
}

// ---- What the door takes ----

TEST_F(selvi_style, the_door_takes_its_own_parts_and_three_inlaying_grips_and_refuses_every_divider)
{
    std::unique_ptr<selvi_b::door> d = built();
    vantor_b::door vantor(&catalogue_translations);
    const struct
    {
        const char* what;
        std::function<zel::object*()> make;
        bool taken;
    } rows[] = {
        {"a Selvi side profile", [] { return new selvi::selvi_profile(&catalogue_translations); }, true},
        {"a Selvi bottom profile", [] { return new selvi::selvi_bottom_profile(&catalogue_translations); }, true},
        {"the Selvi round grip", [] { return new selvi_grip_round(&catalogue_translations); }, true},
        {"a segmented filling", [] { return new segmented_filling(&catalogue_translations); }, true},
        {"a closed Tarvel inlaying grip", [] { return new tarvel_grip_inlaying_closed(&catalogue_translations); }, true},
        {"an open Tarvel inlaying grip", [] { return new tarvel_grip_inlaying_open(&catalogue_translations); }, true},
        {"the RAL open inlaying grip", [] { return new grip_inlaying_open_ral(&catalogue_translations); }, true},
        {"the 14 mm divider", [] { return new div_profile_std_14mm(&catalogue_translations); }, false},
        {"the standard divider", [] { return new div_profile_std(&catalogue_translations); }, false},
        {"the adaptive divider", [] { return new div_profile_adaptive(&catalogue_translations); }, false},
        {"an Ostrel side profile", [] { return new ostrel::ostrel_profile(&catalogue_translations); }, false},
    };
    for (const auto& r : rows) {
        std::unique_ptr<zel::object> part(r.make());
        EXPECT_EQ(d->accept_object(part.get()), r.taken) << r.what;
    }
    EXPECT_FALSE(d->accept_object(nullptr));
    // The Vantor door leaves the inlaying grips to the door's own rule.
    std::unique_ptr<zel::object> open(new tarvel_grip_inlaying_open(&catalogue_translations));
    EXPECT_FALSE(vantor.accept_object(open.get()));
}

// A 14 mm divider handed to the door goes into its filling (as a copy of
// the one handed); a grip it accepts is not one of its parts and becomes a
// plain child.
TEST_F(selvi_style, a_divider_handed_to_the_door_goes_into_its_filling_and_a_grip_becomes_a_child)
{
    std::unique_ptr<selvi_b::door> d = built();
    // Handed over: the door keeps a copy of its own and deletes the offered one.
    auto* divider = new div_profile_std_14mm(&catalogue_translations);
    divider->set_position(vector3<int>(0, 12000, 0));
    bool handled = false;
    EXPECT_TRUE(d->do_add_object(divider, handled));
    EXPECT_TRUE(handled);
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->get_div_profile_count(), 1u);
    EXPECT_EQ(f->get_segment_count(), 2u);

    auto* grip = new grip_inlaying_open_ral(&catalogue_translations);
    EXPECT_TRUE(d->do_add_object(grip, handled));
    EXPECT_FALSE(handled) << "not one of the style's parts";
    delete grip;
    auto* round = new selvi_grip_round(&catalogue_translations);
    ASSERT_TRUE(d->add_object(round));
    EXPECT_EQ(round->get_parent(), d.get());
}

// The round grip keeps its place on the resized door: 280 from the nearer
// edge, its bottom at min(958 mm, height - 152 mm). A fixed grip stays.
TEST_F(selvi_style, the_round_grip_is_placed_again_whenever_the_doors_size_changes)
{
    std::unique_ptr<selvi_b::door> d = built();
    auto* round = new selvi_grip_round(&catalogue_translations);
    ASSERT_TRUE(d->add_object(round));
    round->set_position(vector3<int>(8320, 9580, round->get_position().z));
    auto* fixed = new fixed_grip(&catalogue_translations);
    d->add_child_object(fixed);
    fixed->set_position(vector3<int>(100, 200, 0));

    d->set_size(vector3<int>(10000, 10000, d->get_depth()));
    EXPECT_EQ(round->get_position().x, 10000 - 280 - 400) << "the right edge moved";
    EXPECT_EQ(round->get_position().y, 10000 - 1520) << "the lower door";
    EXPECT_EQ(fixed->get_position(), vector3<int>(100, 200, 0));
}

// ---- The side profile ----

TEST_F(selvi_style, the_side_profile_is_the_narrow_selvi_section_mirrored_once_per_change_of_side)
{
    selvi::selvi_profile p(&catalogue_translations);
    EXPECT_EQ(p.get_side(), 0);
    const std::vector<point> built_order(selvi_outline.rbegin(), selvi_outline.rend());
    EXPECT_EQ(points_of(p.get_extrusion()), built_order) << "built in the table's order, then reversed";
    EXPECT_EQ(points_of(p.get_extrusion()).front(), (point{0, 58}));
    EXPECT_EQ(points_of(p.get_extrusion()).back(), (point{0, 5}));
    ASSERT_EQ(p.get_extrusion().path_size(), 2u);
    EXPECT_EQ(p.get_extrusion().get_path_vertex(0), vector3<double>(0, 1000, 0));
    EXPECT_EQ(p.get_extrusion().get_path_vertex(1), vector3<double>(0, 1001, 0));

    std::vector<point> mirrored;
    for (const point& q : selvi_outline) {
        mirrored.emplace_back(-q.first, q.second);
    }
    p.set_side(2);
    EXPECT_EQ(points_of(p.get_extrusion()), mirrored);
    p.set_side(2);
    EXPECT_EQ(points_of(p.get_extrusion()), mirrored) << "the same side again changes nothing";
    p.set_side(1);
    EXPECT_EQ(points_of(p.get_extrusion()), built_order);
}

TEST_F(selvi_style, the_side_profile_answers_the_line_numbers)
{
    const selvi::selvi_profile p(&catalogue_translations);
    EXPECT_FALSE(p.get_profile_flag());
    EXPECT_EQ(p.get_profile_width(), 82);
    EXPECT_EQ(p.get_profile_depth(), 340);
    EXPECT_EQ(p.get_filling_depth_position(), 220);
    EXPECT_EQ(p.get_overlap(), 200);
    EXPECT_EQ(p.get_corner_offsets(), (std::array<int, 4>{490, 0, 490, 0}));
    EXPECT_EQ(p.get_dust_brush_offset(), 20);
    EXPECT_FALSE(p.has_div_profile_inset());
    EXPECT_EQ(p.get_profile_info(), &selvi::profile_info::instance());
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int margin;
        int reduced_100;
    } rows[] = {
        {"no colour", {}, 15, 80},
        {"a 4 + 5 mm material", glass4, 30, 95},
        {"a 6 mm material", glass6, 35, 100},
        {"another material", white, 35, 100},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(p.get_filling_insertion(r.colour), r.margin) << r.what;
        EXPECT_EQ(p.adjust_for_material(100, r.colour), r.reduced_100) << r.what;
    }
}

TEST_F(selvi_style, both_profiles_take_the_selvi_profile_colours_start_in_the_default_and_are_drawn)
{
    selvi::selvi_profile side(&catalogue_translations);
    selvi::selvi_bottom_profile bottom(&catalogue_translations);
    EXPECT_EQ(side.get_color(), alu);
    EXPECT_EQ(bottom.get_color(), alu);
    EXPECT_EQ(side.get_extrusion().get_brush().get_color(), alu->get_draw_color());
    EXPECT_EQ(bottom.get_section().get_brush().get_color(), alu->get_draw_color());
    for (zel::object* o : {static_cast<zel::object*>(&side), static_cast<zel::object*>(&bottom)}) {
        EXPECT_TRUE(o->set_color(black));
        EXPECT_FALSE(o->set_color(ostrel_only)) << "an Ostrel colour";
        EXPECT_EQ(o->get_color(), black);
    }
    EXPECT_EQ(bottom.get_section().get_brush().get_color(), black->get_draw_color());
    // Unlike the Vantor profiles, both publish their shape.
    side.set_height(20000);
    EXPECT_FALSE(side.get_primitives().empty());
    bottom.set_width(5000);
    EXPECT_EQ(bottom.get_primitives(), std::vector<primitives::basic_object*>{
                                           const_cast<primitives::path_extrusion*>(&bottom.get_section())});
}

// A bumper of the plain kind, 5 mm into the depth, coloured with the profile;
// the door is laid out again only when the profile carries one.
TEST_F(selvi_style, the_bumper_is_a_plain_one_placed_5_mm_in_and_recoloured_with_the_profile)
{
    std::unique_ptr<selvi_b::door> d = built();
    base_profile* right = d->get_side_profile(true);
    d->remove_flag(FLAG_RECALC_SIZE_AND_POSITION);
    right->set_corner_bumper(true);
    EXPECT_FALSE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION)) << "no bumper yet";
    EXPECT_EQ(right->get_bumper_position(nullptr), vector3<int>());

    bumper* b = right->create_bumper(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->class_id(), zel::qrv_bumper);
    right->set_bumper(b);
    EXPECT_EQ(b->get_position(), vector3<int>(0, 0, 50));
    right->set_corner_bumper(true);
    EXPECT_TRUE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION));
    ASSERT_TRUE(right->set_color(black));
    EXPECT_EQ(b->get_color(), black);
}

TEST_F(selvi_style, a_new_profile_colour_applies_the_chains_frame_height_again)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    const std::unique_ptr<zel::doors::system> owned(parts.system);
    door* d = selvi_b::d_factory::instance().build_door();
    parts.group->take_door(d);
    parts.frame->set_height(23000);
    parts.system->chain_height = -1;
    ASSERT_TRUE(d->get_side_profile(false)->set_color(black));
    EXPECT_EQ(parts.system->chain_height, 23000);

    parts.system->chain_height = -1;
    selvi::selvi_profile loose(&catalogue_translations);
    ASSERT_TRUE(loose.set_color(black));
    EXPECT_EQ(parts.system->chain_height, -1) << "a profile in no system";
}

// ---- The bottom profile ----

TEST_F(selvi_style, the_bottom_profile_is_the_selvi_section_run_along_the_door_between_its_side_profiles)
{
    std::unique_ptr<selvi_b::door> d = built();
    const base_bottom_profile* bottom = d->get_bottom_profile();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->get_size(), vector3<int>(8836, 500, 313)) << "9000 less two profiles of 82";
    EXPECT_EQ(bottom->get_position(), vector3<int>(82, 0, 27));

    const auto* selvi = dynamic_cast<const selvi::selvi_bottom_profile*>(bottom);
    ASSERT_NE(selvi, nullptr);
    const primitives::path_extrusion& section = selvi->get_section();
    const std::vector<point> yz = {{0, 0},     {0, 313},   {80, 313}, {80, 298}, {15, 298},  {15, 220},  {440, 220},
                                   {440, 150}, {500, 150}, {500, 0},  {485, 0},  {485, 135}, {440, 135}, {440, 0}};
    ASSERT_EQ(section.polygon_size(), yz.size());
    for (unsigned i = 0; i < section.polygon_size(); ++i) {
        const vector3<double> v = section.get_polygon_vertex(i);
        EXPECT_EQ(v, vector3<double>(0, yz[i].first, yz[i].second)) << "vertex " << i << ", not reversed";
    }
    ASSERT_EQ(section.path_size(), 3u);
    EXPECT_EQ(section.get_path_vertex(0), vector3<double>(0, 0, 0));
    EXPECT_EQ(section.get_path_vertex(1), vector3<double>(8836, 0, 0));
    EXPECT_EQ(section.get_path_vertex(2), vector3<double>(8837, 0, 0));

    d->set_size(vector3<int>(7000, 24000, d->get_depth()));
    EXPECT_EQ(bottom->get_width(), 6836);
    EXPECT_EQ(section.get_path_vertex(1), vector3<double>(6836, 0, 0));
    EXPECT_EQ(section.polygon_size(), yz.size());
}

TEST_F(selvi_style, the_bottom_profiles_own_placing_rules_and_margins)
{
    std::unique_ptr<selvi_b::door> d = built();
    selvi::selvi_bottom_profile loose(&catalogue_translations);
    vector3<int> size(5000, 100, 100);
    EXPECT_TRUE(loose.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(5000, 500, 313)) << "on no door the width stays";
    vector3<int> at(1, 2, 3);
    EXPECT_TRUE(loose.adapt_position(at, 0));
    EXPECT_EQ(at, vector3<int>(82, 0, 27));
    at = vector3<int>(1, 2, 3);
    EXPECT_TRUE(loose.adapt_placing_position(&loose, at, nullptr));
    EXPECT_EQ(at, vector3<int>(1, 2, 3)) << "no reference: where it is given";
    EXPECT_TRUE(loose.adapt_placing_position(&loose, at, d.get()));
    EXPECT_EQ(at, vector3<int>(0, 0, 27));
    vector3<int> placed(100, 500, 313);
    EXPECT_TRUE(loose.adapt_placing_size(&loose, placed, d.get()));
    EXPECT_EQ(placed.x, 9000);

    EXPECT_EQ(loose.get_filling_insertion(), 15);
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int first_segment;
    } rows[] = {{"a 4 + 5 mm material", glass4, 15}, {"a 6 mm material", glass6, 20}, {"another", white, 20},
                {"no colour", {}, 20}};
    for (const auto& r : rows) {
        EXPECT_EQ(loose.get_first_segment_offset(r.colour), r.first_segment) << r.what;
    }
    EXPECT_EQ(loose.get_display_name(), vantor::vantor_bottom_profile(&catalogue_translations).get_display_name())
        << "the bottom profiles' one name";
}

// ---- Designs ----

TEST_F(selvi_style, a_door_with_its_round_grip_comes_back_from_its_design_as_it_was_saved)
{
    std::unique_ptr<selvi_b::door> d = built();
    auto* round = new selvi_grip_round(&catalogue_translations);
    ASSERT_TRUE(d->add_object(round));
    vector3<int> at(7000, 0, 0);
    ASSERT_TRUE(round->adapt_placing_position(round, at, d.get()));
    round->place(at, round->get_size());
    d->get_side_profile(true)->set_color(black);
    const std::string text = design_text::text_of(*d);

    zeltest::log_capture log;
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    auto* back = dynamic_cast<selvi_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(design_text::text_of(*back), text);
    EXPECT_EQ(back->get_side_profile(false)->class_id(), "qrv_selvi_profile");
    EXPECT_EQ(back->get_side_profile(true)->get_color(), black);
    EXPECT_EQ(points_of(back->get_side_profile(true)->get_extrusion()),
              points_of(d->get_side_profile(true)->get_extrusion()));
    EXPECT_EQ(back->get_bottom_profile()->class_id(), "qrv_selvi_bottom_profile");
    const std::vector<selvi_grip_round*> grips = zel::find_descendants<selvi_grip_round>(back);
    ASSERT_EQ(grips.size(), 1u);
    EXPECT_EQ(grips[0]->get_position(), round->get_position());
}

} // namespace catalogue_doors_selvi_style_test
