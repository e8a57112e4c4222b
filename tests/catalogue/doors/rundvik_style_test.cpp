// The Rundvik door styles: the factories by profile kind, the colours of wide
// rv25 doors, the divider rule and the divider a door inserts, the insets,
// the rails of an rv55 build, and the doors' parts.
#include "../doubles/doubles.h"
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "line_parts_doubles.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace catalogue_doors_rundvik_style_test {

using namespace zel::doors;
using rundvik::divider_kind;

struct rundvik_styles : ::testing::Test
{
    void SetUp() override
    {
        test_door_style::register_test_door_style();
        auto& objects = zel::get_object_factory();
        objects[zel::qrv_segment] = [] { return new catalogue_doubles::segment_double; };
        objects[zel::qrv_div_profile_std] = [] { return new zel::doors::div_profile_std(nullptr); };
        objects[zel::qrv_div_profile_adaptive] = [] { return new zel::doors::div_profile_adaptive(nullptr); };
        objects[zel::qrv_div_profile_std_14mm] = [] { return new line_parts::divider_14mm; };
        free_door_descriptors();
        build_door_descriptors();
        alu = colours.add("TEST_ALU", {"PROF_ALU", "ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
        oak = colours.add("TEST_RV55_OAK", {"ALLOWED_PROFILE_COLORS_RUNDVIK_55", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color("DEFAULT_PROFILE_COLOR_RV55", oak);
    }
    void TearDown() override
    {
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        zel::remove_default_color("DEFAULT_PROFILE_COLOR_RV55");
        free_door_descriptors();
        for (const char* id : {zel::qrv_segment, zel::qrv_div_profile_std, zel::qrv_div_profile_adaptive,
                               zel::qrv_div_profile_std_14mm}) {
            zel::get_object_factory().erase(id);
        }
        rundvik_b::d_factory::instance().set_profile_kind(0);
        rundvik_h::d_factory::instance().set_profile_kind(0);
        test_door_style::unregister_test_door_style();
    }

    // A door of the style with the given side profiles (null: none), width 9000.
    static std::unique_ptr<door> door_with(door_factory& style, base_profile* left, base_profile* right,
                                           int width = 9000)
    {
        std::unique_ptr<door> d(style.create_door());
        d->set_size(vector3<int>(width, 24000, 410));
        auto* f = new segmented_filling(nullptr);
        f->add_segment(new catalogue_doubles::segment_double);
        d->set_filling(f);
        if (left) {
            left->set_side(1);
            d->set_side_profile(left);
        }
        if (right) {
            right->set_side(2);
            right->set_position(vector3<int>(width, 0, 0));
            d->set_side_profile(right);
        }
        return d;
    }

    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> alu;
    refcount_ptr<zel::object_color> oak;
};

template <class T> bool is(const zel::object* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

TEST_F(rundvik_styles, the_profile_kind_chooses_the_side_profile_the_bottom_colour_and_the_wide_filling_divider)
{
    const struct
    {
        int kind;
        std::function<bool(const zel::object*)> side;
        bool rv55_colour;
        divider_kind rolling_divider;
    } rows[] = {
        {1, is<rundvik::rv25u_profile>, false, divider_kind::std_14mm},
        {2, is<rundvik::rv25l_profile>, false, divider_kind::std_14mm},
        {3, is<rundvik::rv35_profile>, false, divider_kind::std_14mm},
        {4, is<rundvik::rv45_profile>, false, divider_kind::std_14mm},
        {5, is<rundvik::rv55_profile>, true, divider_kind::none},
        {0, is<rundvik::rv35_profile>, false, divider_kind::std_14mm},
        {7, is<rundvik::rv35_profile>, false, divider_kind::std_14mm},
        {-1, is<rundvik::rv35_profile>, false, divider_kind::std_14mm},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        for (door_factory* style : {static_cast<door_factory*>(&rundvik_b::d_factory::instance()),
                                    static_cast<door_factory*>(&rundvik_h::d_factory::instance())}) {
            SCOPED_TRACE(style->get_name());
            style->set_profile_kind(r.kind);
            std::unique_ptr<base_profile> side(style->create_side_profile());
            EXPECT_TRUE(r.side(side.get()));
            std::unique_ptr<base_bottom_profile> bottom(style->create_bottom_profile());
            ASSERT_TRUE(is<rundvik::rundvik_bottom_profile>(bottom.get()));
            EXPECT_EQ(bottom->get_color(), r.rv55_colour ? oak : alu);
            std::unique_ptr<div_profile> wide(style->create_div_profile_for(r.kind));
            const divider_kind expected =
                style == &rundvik_b::d_factory::instance() ? r.rolling_divider : divider_kind::std;
            EXPECT_EQ(rundvik::kind_of_divider(wide.get()), expected);
        }
    }
}

TEST_F(rundvik_styles, a_door_wider_than_12000_with_an_rv25_profile_on_the_left_loses_the_lloyd_loom_colours)
{
    const refcount_ptr<zel::object_color> white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_RUNDVIK"});
    const refcount_ptr<zel::object_color> loom = colours.add("TEST_LLOYD", {"ALLOWED_COLORS_RUNDVIK", "LLOYD_LOOM"});
    const refcount_ptr<zel::color_group> allowed = zel::find_color_group("ALLOWED_COLORS_RUNDVIK");
    const struct
    {
        const char* what;
        std::function<base_profile*()> left;
        std::function<base_profile*()> right;
        int width;
        bool limited;
    } rows[] = {
        {"rv25l, 12000", [] { return new rundvik::rv25l_profile(nullptr); }, [] { return nullptr; }, 12000, false},
        {"rv25l, 12001", [] { return new rundvik::rv25l_profile(nullptr); }, [] { return nullptr; }, 12001, true},
        {"rv25u, 12001", [] { return new rundvik::rv25u_profile(nullptr); }, [] { return nullptr; }, 12001, true},
        {"rv35, 12001", [] { return new rundvik::rv35_profile(nullptr); }, [] { return nullptr; }, 12001, false},
        {"rv25 on the right only", [] { return new rundvik::rv35_profile(nullptr); },
         [] { return new rundvik::rv25l_profile(nullptr); }, 12001, false},
        {"no left profile", [] { return nullptr; }, [] { return nullptr; }, 12001, false},
    };
    for (door_factory* style : {static_cast<door_factory*>(&rundvik_b::d_factory::instance()),
                                static_cast<door_factory*>(&rundvik_h::d_factory::instance())}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(style->get_name() + ": " + r.what);
            const auto d = door_with(*style, r.left(), r.right(), r.width);
            const refcount_ptr<zel::color_group> group = d->get_allowed_color_group(nullptr);
            EXPECT_EQ(d->get_allowed_color_group_b(nullptr), allowed);
            if (!r.limited) {
                EXPECT_EQ(group, allowed);
                continue;
            }
            ASSERT_TRUE(group);
            EXPECT_EQ(group->get_id(), "RV25_LIMITED");
            EXPECT_TRUE(group->contains_color(white));
            EXPECT_FALSE(group->contains_color(loom));
            EXPECT_NE(d->get_allowed_color_group(nullptr), group) << "a new group on every call";
            EXPECT_FALSE(zel::find_color_group("RV25_LIMITED")) << "in no repository";
        }
    }
}

TEST_F(rundvik_styles, without_the_lloyd_loom_group_the_limited_group_holds_every_allowed_colour)
{
    const refcount_ptr<zel::object_color> white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_RUNDVIK"});
    const auto d = door_with(rundvik_b::d_factory::instance(), new rundvik::rv25l_profile(nullptr), nullptr, 12001);
    const refcount_ptr<zel::color_group> group = d->get_allowed_color_group(nullptr);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->get_id(), "RV25_LIMITED");
    EXPECT_TRUE(group->contains_color(white));
}

TEST_F(rundvik_styles, the_left_profile_decides_the_dividers_a_door_takes_and_the_one_it_inserts_is_one_it_takes)
{
    zel::doors::div_profile_std plain(nullptr);
    zel::doors::div_profile_adaptive adaptive(nullptr);
    line_parts::divider_14mm narrow;
    const struct
    {
        const char* what;
        std::function<base_profile*()> left;
        std::function<base_profile*()> right;
        bool takes_std, takes_14mm, takes_adaptive;
        divider_kind rolling_inserts, hanging_inserts;
    } rows[] = {
        {"rv55", [] { return new rundvik::rv55_profile(nullptr); }, [] { return new rundvik::rv55_profile(nullptr); },
         false, false, false, divider_kind::none, divider_kind::none},
        {"rv35", [] { return new rundvik::rv35_profile(nullptr); }, [] { return new rundvik::rv35_profile(nullptr); },
         false, true, false, divider_kind::std_14mm, divider_kind::std_14mm},
        {"rv45", [] { return new rundvik::rv45_profile(nullptr); }, [] { return new rundvik::rv45_profile(nullptr); },
         false, true, false, divider_kind::std_14mm, divider_kind::std_14mm},
        {"rv25l", [] { return new rundvik::rv25l_profile(nullptr); },
         [] { return new rundvik::rv25l_profile(nullptr); }, true, false, true, divider_kind::adaptive,
         divider_kind::std},
        {"rv25l with rv35 on the right", [] { return new rundvik::rv25l_profile(nullptr); },
         [] { return new rundvik::rv35_profile(nullptr); }, true, false, true, divider_kind::adaptive,
         divider_kind::std},
        {"none", [] { return nullptr; }, [] { return nullptr; }, true, false, true, divider_kind::adaptive,
         divider_kind::std},
    };
    for (const auto& r : rows) {
        for (door_factory* style : {static_cast<door_factory*>(&rundvik_b::d_factory::instance()),
                                    static_cast<door_factory*>(&rundvik_h::d_factory::instance())}) {
            SCOPED_TRACE(style->get_name() + ": " + r.what);
            const auto d = door_with(*style, r.left(), r.right());
            EXPECT_EQ(d->accept_object(&plain), r.takes_std);
            EXPECT_EQ(d->accept_object(&narrow), r.takes_14mm);
            EXPECT_EQ(d->accept_object(&adaptive), r.takes_adaptive);
            std::unique_ptr<div_profile> inserted(d->make_div_profile(&plain));
            const bool rolling = style == &rundvik_b::d_factory::instance();
            EXPECT_EQ(rundvik::kind_of_divider(inserted.get()), rolling ? r.rolling_inserts : r.hanging_inserts);
            if (inserted) {
                EXPECT_TRUE(d->accept_object(inserted.get())) << "the door takes what it inserts";
            }
        }
    }
}

TEST_F(rundvik_styles, the_top_insets_are_the_lines_and_the_parts_outside_the_visitors_are_not_added)
{
    const refcount_ptr<zel::object_color> thin = colours.add("TEST_MIRROR", {"MATERIAL_4+5MM"});
    const refcount_ptr<zel::object_color> thick = colours.add("TEST_GLASS", {"MATERIAL_6MM"});
    const refcount_ptr<zel::object_color> plain = colours.add("TEST_WHITE", {});
    std::unique_ptr<door> d(rundvik_h::d_factory::instance().build_door());
    EXPECT_EQ(d->get_filling_top_offset(), 140);
    EXPECT_EQ(d->get_material_allowance(thin), 15);
    EXPECT_EQ(d->get_material_allowance(thick), 20);
    EXPECT_EQ(d->get_material_allowance(plain), 20);
    EXPECT_EQ(d->get_material_allowance(nullptr), 20);
    EXPECT_EQ(d->get_line_key(), "RUNDVIK");
    EXPECT_EQ(d->get_type_key(), "RUNDVIK_H");
    EXPECT_EQ(d->class_id(), zel::qrv_rundvik_h_door);
    EXPECT_NE(dynamic_cast<rundvik_h::door*>(std::unique_ptr<zel::object>(d->clone()).get()), nullptr);

    fixed_grip grip(nullptr);
    EXPECT_TRUE(d->accept_object(&grip));
    bool handled = true;
    EXPECT_TRUE(d->do_add_object(&grip, handled));
    EXPECT_FALSE(handled);
}

TEST_F(rundvik_styles, an_rv55_build_colours_the_rails_and_other_kinds_and_the_top_hung_style_leave_them)
{
    const refcount_ptr<zel::object_color> grey = colours.add("TEST_GREY", {});
    const struct
    {
        door_factory& style;
        int kind;
        bool recoloured;
    } rows[] = {
        {rundvik_b::d_factory::instance(), 5, true},
        {rundvik_b::d_factory::instance(), 3, false},
        {rundvik_h::d_factory::instance(), 5, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style.get_name() + " " + std::to_string(r.kind));
        catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
        auto* ceiling = new catalogue_doubles::ceiling_rail_double;
        auto* floor = new catalogue_doubles::floor_rail_double;
        parts.frame->set_ceiling_rail(ceiling);
        parts.frame->set_floor_rail(floor);
        ceiling->set_color(grey);
        floor->set_color(grey);
        r.style.set_profile_kind(r.kind);
        r.style.adapt_system(parts.system);
        EXPECT_EQ(ceiling->get_color(), r.recoloured ? oak : grey);
        EXPECT_EQ(floor->get_color(), r.recoloured ? oak : grey);
        delete parts.system;
    }
    rundvik_b::d_factory::instance().adapt_system(nullptr);
}

} // namespace catalogue_doors_rundvik_style_test
