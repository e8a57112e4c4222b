// The grips of the Tarvel and Teskel lines and the RAL inlaying grip: where
// each goes on a door face (which doors, its height, its face, the finishes
// and dividers that refuse it), which of them the check after a change of the
// door deletes, which parent takes which grip, their colours and names, and a
// design of each read back through the class registry.
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_line_grips_test {

using namespace zel::doors;

// A door whose dividers, segments and face permission the test sets; on a
// plain door or on a Tarvel door.
template <class Base>
class answering : public Base
{
public:
    answering() : Base(nullptr) { this->set_size(vector3<int>(9000, 15000, 410)); }
    bool has_div_profile_between(int lower, int upper, int side) const override
    {
        return side == divider_side && lower <= divider_y && divider_y <= upper;
    }
    segment* get_segment_at(int height, int side) const override
    {
        return side == 0 && finish_segment && height >= segment_from ? finish_segment : nullptr;
    }
    // The Tarvel door's own face rule has a test of its own.
    bool grip_side_allowed(int side) const override { return side == 0 || back_allowed; }
    bool back_allowed = true;
    int divider_side = -1;
    int divider_y = 0;
    int segment_from = 0;
    segment* finish_segment = nullptr;
};

class plain_door : public answering<test_door_style::door>
{
public:
    zel::object* do_clone() const override { return new plain_door(*this); }
};

class tarvel_door : public answering<tarvel::door>
{
public:
    zel::object* do_clone() const override { return new tarvel_door(*this); }
    std::string class_id() const override { return "test_tarvel_door"; }
    std::string get_type_key() const override { return "TEST_B"; }
    std::string get_line_key() const override { return "TEST"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override { return nullptr; }
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override { return nullptr; }
};

struct kind
{
    const char* name;
    std::function<base_grip*()> make;
};

const kind flat{"flat", [] { return new tarvel_grip_flat(nullptr); }};
const kind bugle{"bugle", [] { return new tarvel_grip_bugle(nullptr); }};
const kind tarvel_closed{"Tarvel closed inlaying", [] { return new tarvel_grip_inlaying_closed(nullptr); }};
const kind tarvel_open{"Tarvel open inlaying", [] { return new tarvel_grip_inlaying_open(nullptr); }};
const kind ral{"RAL inlaying", [] { return new grip_inlaying_open_ral(nullptr); }};
const kind teskel_closed{"Teskel closed inlaying", [] { return new teskel_grip_inlaying_closed(nullptr); }};
const kind teskel_open{"Teskel open inlaying", [] { return new teskel_grip_inlaying_open(nullptr); }};

// Whether the grip goes on the door with the pointer at (x, z); the place
// found in p.
template <class Door>
bool placed(base_grip& grip, Door& d, vector3<int>& p)
{
    return grip.adapt_placing_position(&grip, p, &d);
}

TEST(line_grips, each_grip_goes_on_the_doors_and_heights_of_its_kind)
{
    const struct
    {
        kind k;
        bool on_plain_door;
        int cap;
        // A pointer in the back half: the back face (else refused).
        bool back;
        // The bottom on a sloped door 20000 high whose right side drops 12000.
        int sloped_y;
    } rows[] = {
        {flat, false, 9630, true, 9630},          {bugle, false, 9630, true, 9630},
        {tarvel_closed, true, 9630, true, 6160},  {tarvel_open, true, 9630, true, 6160},
        {ral, true, 9630, true, 6160},            {teskel_closed, true, 9530, false, 9530},
        {teskel_open, true, 9530, false, 9530},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k.name);
        std::unique_ptr<base_grip> grip(r.k.make());
        const int w = grip->get_width();
        EXPECT_EQ(w, 360);
        EXPECT_EQ(grip->get_height(), 1740);

        tarvel_door d;
        vector3<int> p(100, 0, 400);
        ASSERT_TRUE(placed(*grip, d, p));
        EXPECT_EQ(p, vector3<int>(380, r.cap, 410));
        EXPECT_TRUE(grip->is_on_front());
        p = vector3<int>(8000, 0, 400);
        ASSERT_TRUE(placed(*grip, d, p));
        EXPECT_EQ(p.x, 9000 - 360 - 380) << "the right half";

        p = vector3<int>(8000, 0, 100);
        EXPECT_EQ(placed(*grip, d, p), r.back);
        if (r.back) {
            EXPECT_EQ(p, vector3<int>(9000 - 380, r.cap, 0));
            EXPECT_FALSE(grip->is_on_front());
            EXPECT_EQ(grip->get_rotation(), 180.0);
        }

        d.set_size(vector3<int>(9000, 11000, 410));
        p = vector3<int>(100, 0, 400);
        ASSERT_TRUE(placed(*grip, d, p));
        EXPECT_EQ(p.y, 11000 - 3490) << "a low door";

        tarvel_door sloped;
        sloped.set_size(vector3<int>(9000, 20000, 410));
        sloped.set_slope(1, zel::slope(3000, 12000));
        p = vector3<int>(100, 0, 400);
        ASSERT_TRUE(placed(*grip, sloped, p));
        EXPECT_EQ(p.y, r.sloped_y);

        plain_door other;
        p = vector3<int>(100, 0, 400);
        EXPECT_EQ(placed(*grip, other, p), r.on_plain_door) << "a door of another line";
        p = vector3<int>(100, 0, 400);
        EXPECT_FALSE(grip->adapt_placing_position(grip.get(), p, nullptr));
    }
}

TEST(line_grips, a_finish_or_a_divider_refuses_the_grips_whose_rule_names_it)
{
    segment striped(nullptr);
    striped.set_striped(0, true);
    segment baroque(nullptr);
    baroque.set_baroque(0, true);
    segment sanded(nullptr);
    sanded.set_sanded(0, true);
    const struct
    {
        const char* what;
        std::function<void(tarvel_door&)> set;
        // Placed: flat, bugle, Tarvel inlaying, RAL, Teskel inlaying.
        bool flat_ok, bugle_ok, inlaying_ok, ral_ok, teskel_ok;
    } rows[] = {
        {"nothing in the way", [](tarvel_door&) {}, true, true, true, true, true},
        {"front stripes under it", [&](tarvel_door& d) { d.finish_segment = &striped; }, true, true, false, false, true},
        {"front stripes at its top only", [&](tarvel_door& d) { d.finish_segment = &striped, d.segment_from = 11000; },
         true, true, false, false, true},
        {"front baroque under it", [&](tarvel_door& d) { d.finish_segment = &baroque; }, false, true, true, true, true},
        {"front baroque at its top only", [&](tarvel_door& d) { d.finish_segment = &baroque, d.segment_from = 11000; },
         true, true, true, true, true},
        {"front sanded at its top only", [&](tarvel_door& d) { d.finish_segment = &sanded, d.segment_from = 11000; },
         false, true, true, true, true},
        {"a divider of the front over it", [](tarvel_door& d) { d.divider_side = 0, d.divider_y = 10000; }, false,
         false, false, false, true},
        {"a divider of the back", [](tarvel_door& d) { d.divider_side = 1, d.divider_y = 10000; }, true, true, true,
         true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::pair<kind, bool> cases[] = {{flat, r.flat_ok},           {bugle, r.bugle_ok},
                                               {tarvel_closed, r.inlaying_ok}, {tarvel_open, r.inlaying_ok},
                                               {ral, r.ral_ok},             {teskel_closed, r.teskel_ok},
                                               {teskel_open, r.teskel_ok}};
        for (const auto& [k, ok] : cases) {
            SCOPED_TRACE(k.name);
            tarvel_door d;
            r.set(d);
            std::unique_ptr<base_grip> grip(k.make());
            vector3<int> p(100, 0, 400);
            EXPECT_EQ(placed(*grip, d, p), ok);
        }
    }
}

TEST(line_grips, after_a_change_of_its_door_a_tarvel_grip_on_a_divider_or_a_finish_of_its_kind_is_deleted)
{
    segment striped(nullptr);
    striped.set_striped(0, true);
    segment sanded(nullptr);
    sanded.set_sanded(0, true);
    const struct
    {
        const char* what;
        std::function<void(tarvel_door&)> set;
        bool flat_gone, bugle_gone, inlaying_gone;
        const char* error;
    } rows[] = {
        {"nothing under it", [](tarvel_door&) {}, false, false, false, ""},
        {"a front divider", [](tarvel_door& d) { d.divider_side = 0, d.divider_y = 10000; }, true, true, true,
         "ERR_GRIP_SEGMENTATION"},
        {"front stripes", [&](tarvel_door& d) { d.finish_segment = &striped; }, false, false, true, ""},
        // Placing tests the sanded finish at the top; the check at the bottom.
        {"front sanded at its bottom", [&](tarvel_door& d) { d.finish_segment = &sanded; }, true, false, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::pair<kind, bool> cases[] = {{flat, r.flat_gone},
                                               {bugle, r.bugle_gone},
                                               {tarvel_closed, r.inlaying_gone},
                                               {tarvel_open, r.inlaying_gone},
                                               {ral, false},
                                               {teskel_closed, false}};
        for (const auto& [k, gone] : cases) {
            SCOPED_TRACE(k.name);
            tarvel_door d;
            base_grip* grip = k.make();
            d.add_child_object(grip);
            grip->set_on_front(true);
            grip->set_position(vector3<int>(380, 9630, 410));
            r.set(d);
            grip->calc_env_dependencies();
            EXPECT_EQ(grip->is_marked_for_delete(), gone);
            if (gone && *r.error) {
                EXPECT_EQ(grip->get_error_msg_id(), r.error);
            }
        }
    }
}

TEST(line_grips, the_tarvel_door_takes_the_tarvel_grips_and_the_rv55_profile_the_ral_grip)
{
    const struct
    {
        kind k;
        bool tarvel_door_takes, plain_door_takes, rv55_takes;
    } rows[] = {
        {flat, true, false, false},          {bugle, true, false, false},
        {tarvel_closed, true, false, false}, {tarvel_open, true, false, false},
        {ral, false, false, true},           {teskel_closed, false, false, false},
    };
    tarvel_door tarvel;
    plain_door plain;
    rundvik::rv55_profile profile(nullptr);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k.name);
        std::unique_ptr<base_grip> grip(r.k.make());
        EXPECT_EQ(tarvel.accept_object(grip.get()), r.tarvel_door_takes);
        EXPECT_EQ(plain.accept_object(grip.get()), r.plain_door_takes);
        EXPECT_EQ(profile.accept_object(grip.get()), r.rv55_takes);
    }
    EXPECT_FALSE(tarvel.accept_object(nullptr));
}

TEST(line_grips, the_ral_grip_sits_on_a_side_profile_as_the_rv55_inlaying_grips)
{
    rundvik::rv55_profile profile(nullptr);
    profile.set_side(2);
    profile.set_size(vector3<int>(570, 14000, 340));
    for (const int pointer_z : {300, 0}) {
        SCOPED_TRACE(pointer_z ? "front" : "back");
        grip_inlaying_open_ral grip(nullptr);
        rv55_grip_inlaying_open rv55(nullptr);
        vector3<int> p(0, 0, pointer_z), q(0, 0, pointer_z);
        ASSERT_TRUE(grip.adapt_placing_position(&grip, p, &profile));
        ASSERT_TRUE(rv55.adapt_placing_position(&rv55, q, &profile));
        EXPECT_EQ(p, q);
        EXPECT_EQ(p.y, 9630);
        EXPECT_EQ(p.x, pointer_z ? -(profile.get_width() + 360) / 2 : (360 - profile.get_width()) / 2);
        EXPECT_EQ(grip.is_on_front(), pointer_z != 0);
        EXPECT_EQ(grip.get_rotation(), rv55.get_rotation());
    }
}

// ---- Colours, names and designs ----

struct line_grip_colours : ::testing::Test
{
    refcount_ptr<zel::object_color> add(const std::string& id, const std::string& code,
                                        const std::vector<std::string>& groups)
    {
        refcount_ptr<zel::object_color> c{new zel::object_color(id, nullptr, 10, 20, 30, 255, 0, 0, 0, code)};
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
    line_grip_colours()
    {
        register_all_classes(zel::get_object_factory());
        alu = add("TEST_ALU", "Z003",
                  {"PROF_ALU", "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED", "GRIP_COLORS_TARVEL_FLAT",
                   "GRIP_COLORS_TARVEL_INLAYING_CLOSED", "GRIP_COLORS_TARVEL_INLAYING_OPEN"});
        flat_only = add("TEST_FLAT", "F001", {"GRIP_COLORS_TARVEL_FLAT"});
        closed_only = add("TEST_CLOSED", "C001", {"GRIP_COLORS_TARVEL_INLAYING_CLOSED"});
        open_only = add("TEST_OPEN", "O001", {"GRIP_COLORS_TARVEL_INLAYING_OPEN", "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN"});
        ral_custom = add("TEST_RAL", "", {"ALLOWED_COLORS_GRIP_INLAYING_OPEN_RAL"});
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color("DEFAULT_GRIP_RAL", ral_custom);
    }
    ~line_grip_colours() override
    {
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        zel::remove_default_color("DEFAULT_GRIP_RAL");
        for (const std::string& g : made_groups) {
            zel::get_color_group_repos().erase(g);
        }
        for (const auto& c : made) {
            zel::get_color_repos().erase(c->get_id());
        }
        unregister_all_classes();
    }
    line_grip_colours(const line_grip_colours&) = delete;
    line_grip_colours& operator=(const line_grip_colours&) = delete;

    std::vector<refcount_ptr<zel::object_color>> made;
    std::vector<std::string> made_groups;
    refcount_ptr<zel::object_color> alu, flat_only, closed_only, open_only, ral_custom;
};

TEST_F(line_grip_colours, each_grip_takes_the_colours_of_its_own_group_only)
{
    const struct
    {
        kind k;
        refcount_ptr<zel::object_color> own, other;
        const char* class_id;
    } rows[] = {
        {flat, flat_only, closed_only, "qrv_tarvel_grip_flat"},
        {bugle, alu, flat_only, "qrv_tarvel_grip_bugle"},
        {tarvel_closed, closed_only, open_only, "qrv_tarvel_grip_inlaying_closed"},
        {tarvel_open, open_only, closed_only, "qrv_tarvel_grip_inlaying_open"},
        {teskel_closed, alu, closed_only, "qrv_teskel_grip_inlaying_closed"},
        {teskel_open, open_only, closed_only, "qrv_teskel_grip_inlaying_open"},
        {ral, ral_custom, alu, "qrv_grip_inlaying_open_ral"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k.name);
        std::unique_ptr<base_grip> grip(r.k.make());
        EXPECT_EQ(grip->class_id(), r.class_id);
        EXPECT_TRUE(grip->set_color(r.own));
        EXPECT_EQ(grip->get_color(), r.own);
        EXPECT_FALSE(grip->set_color(r.other)) << "a colour of another group";
        EXPECT_EQ(grip->get_color(), r.own);
    }
}

TEST_F(line_grip_colours, the_grips_draw_in_their_colour_and_the_open_plates_start_in_their_own)
{
    tarvel_grip_bugle bugle_grip(nullptr);
    EXPECT_EQ(bugle_grip.get_frame().get_position(), vector3<double>(0, 0, 200));
    EXPECT_EQ(bugle_grip.get_upper_spacer().get_position(), vector3<double>(0, 1660, 0));
    EXPECT_EQ(bugle_grip.get_lower_spacer().get_position(), vector3<double>(0, 0, 0));
    EXPECT_EQ(bugle_grip.get_size(), vector3<int>(360, 1740, 240));
    ASSERT_TRUE(bugle_grip.set_color(alu));
    for (const primitives::basic_object* part :
         {static_cast<const primitives::basic_object*>(&bugle_grip.get_frame()),
          static_cast<const primitives::basic_object*>(&bugle_grip.get_upper_spacer()),
          static_cast<const primitives::basic_object*>(&bugle_grip.get_lower_spacer())}) {
        EXPECT_EQ(part->get_brush().get_color(), alu->get_draw_color());
    }

    tarvel_grip_inlaying_open open(nullptr);
    EXPECT_EQ(open.get_plate().get_brush().get_color(), open_grip_plate_color());
    ASSERT_TRUE(open.set_color(open_only));
    EXPECT_EQ(open.get_plate().get_brush().get_color(), open_only->get_draw_color());

    grip_inlaying_open_ral ral_grip(nullptr);
    EXPECT_EQ(ral_grip.get_color(), ral_custom);
    EXPECT_EQ(ral_grip.get_plate().get_brush().get_color(), ral_custom->get_draw_color())
        << "the RAL plate in the grip's colour from the start";
}

TEST_F(line_grip_colours, the_ral_grip_names_a_colour_without_a_code)
{
    grip_inlaying_open_ral grip(nullptr);
    EXPECT_EQ(grip.get_display_name(),
              "ODN_DOORGRIP_INLAYING_OPEN RAL, GT_COLOR: " + ral_custom->get_display_name(false) +
                  " ,UIGEN_BACKSIDE-UIGEN_RIGHT");
    refcount_ptr<zel::object_color> coded = add("TEST_RAL_CODED", "RAL9010", {"ALLOWED_COLORS_GRIP_INLAYING_OPEN_RAL"});
    ASSERT_TRUE(grip.set_color(coded));
    EXPECT_EQ(grip.get_display_name(), "ODN_DOORGRIP_INLAYING_OPEN RAL, UIGEN_BACKSIDE-UIGEN_RIGHT");
    tarvel_grip_flat flat_grip(nullptr);
    flat_grip.set_on_front(true);
    EXPECT_EQ(flat_grip.get_display_name(), "ODN_DOORGRIP_FLAT, UIGEN_FRONTSIDE-UIGEN_RIGHT");
}

TEST_F(line_grip_colours, each_grip_reads_back_as_saved_through_the_class_registry)
{
    const struct
    {
        kind k;
        refcount_ptr<zel::object_color> colour;
    } rows[] = {
        {flat, flat_only},      {bugle, alu},          {tarvel_closed, closed_only}, {tarvel_open, open_only},
        {teskel_closed, alu},   {teskel_open, open_only}, {ral, ral_custom},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k.name);
        std::unique_ptr<base_grip> grip(r.k.make());
        grip->set_on_front(true);
        grip->set_position(vector3<int>(380, 9630, 410));
        ASSERT_TRUE(grip->set_color(r.colour));
        const std::string text = design_text::text_of(*grip);
        const std::unique_ptr<zel::object> read = design_text::read_design_object(text);
        auto* again = dynamic_cast<base_grip*>(read.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->class_id(), grip->class_id());
        EXPECT_TRUE(again->is_on_front());
        EXPECT_EQ(again->get_position(), grip->get_position());
        EXPECT_EQ(again->get_size(), grip->get_size());
        EXPECT_EQ(again->get_color(), r.colour);
        EXPECT_EQ(design_text::text_of(*again), text);
        if (auto* body = dynamic_cast<inlaying_grip*>(again)) {
            EXPECT_EQ(body->get_frame().get_brush().get_color(), r.colour->get_draw_color()) << "drawn as read";
        }
    }
}

} // namespace catalogue_doors_line_grips_test
