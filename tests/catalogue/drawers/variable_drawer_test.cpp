// The variable-size drawer as a part: its guider depths and depth reserve,
// the front with its overlaps, the parts, the order texts, the grips it
// takes and the default grip of its colour, its colours and the grooves
// holders, the inserts and its design keys.
#include "drawer_fixture.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/glass_texture_variants.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <memory>
#include <sstream>

namespace catalogue_drawers_variable_drawer_test {

using namespace drawer_test_support;

using variable_drawers = drawers_test;

TEST_F(variable_drawers, the_depth_snaps_to_the_guider_lengths)
{
    // A refused depth may still be changed: 3340 is refused for an inlaying front but leaves as
    // 3320, while 3120 is refused unchanged. Callers therefore have to go by the returned value,
    // not by whether the depth moved.
    const struct
    {
        bool onlaying;
        int depth;
        bool taken;
        int snapped;
    } cases[] = {
        {false, 3119, false, 3119}, {false, 3120, false, 3120}, {true, 3120, true, 3120},
        {false, 6500, true, 6120},  {false, 4130, true, 4120},  {false, 3340, false, 3320},
        {true, 3340, true, 3320},   {false, 3360, true, 3320},  {true, 3049, false, 3049},
    };
    for (const auto& c : cases) {
        variable_size_drawer d(nullptr);
        d.set_onlaying(c.onlaying);
        // The call writes the snapped depth back into its argument, so it works on a local copy
        // and the row stays as written.
        int depth = c.depth;
        EXPECT_EQ(d.snap_depth(depth), c.taken) << c.depth << (c.onlaying ? " onlaying" : " inlaying");
        EXPECT_EQ(depth, c.snapped) << c.depth;
    }
}

TEST_F(variable_drawers, the_depth_reserve_follows_front_kind_glass_and_push_to_open)
{
    catalogue_doubles::drawer_sub_module_double sub;
    const struct
    {
        const char* what;
        bool onlaying;
        bool glass_front;
        bool push_to_open;
        // Null means that no module is given and the drawer's own front kind counts. The last row
        // passes a sub-module, where an inlaying drawer gets the -70 of an onlaying one.
        const object* module;
        int reserve;
    } cases[] = {
        {"glass onlaying", true, true, true, nullptr, 130},
        {"glass inlaying", false, true, true, nullptr, 240},
        {"wood onlaying", true, false, false, nullptr, -70},
        {"wood inlaying", false, false, false, nullptr, 150},
        {"wood inlaying push-to-open", false, false, true, nullptr, 200},
        {"wood inlaying in a sub-module counts onlaying", false, false, false, &sub, -70},
    };
    for (const auto& c : cases) {
        variable_size_drawer d(nullptr);
        d.set_onlaying(c.onlaying);
        d.set_color(c.glass_front ? glass : wood);
        if (c.push_to_open) {
            // The temporary grip is destroyed at the end of this statement, so the drawer has to
            // take a copy of it. The grip comes after the colour, because a colour change may
            // exchange the grip.
            d.replace_grip(std::make_unique<zel::grip_zubor>(nullptr).get());
        }
        EXPECT_EQ(d.get_depth_reserve(c.module), c.reserve) << c.what;
    }
}

TEST_F(variable_drawers, an_inlaying_front_is_the_body_wide_whatever_overlaps_it_keeps)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    // The height is passed as 0 and still comes out as 2420, as the back part below shows with
    // 2420 - 200: the front height set before decides it.
    d.set_size({6000, 0, 5620});
    for (int side = 0; side < 4; ++side) {
        // All four overlaps are set on the inlaying drawer to show that they are kept but do not
        // widen its front beyond the body's 6000.
        d.set_front_overlap(side, 90);
    }
    const primitives::boundingbox inlaying = d.get_front().get_boundingbox();
    EXPECT_DOUBLE_EQ(inlaying.get_width(), 6000);
    EXPECT_DOUBLE_EQ(d.get_front_plate().get_size().x, 6000);
    EXPECT_EQ(d.get_front().get_position(), vector3<double>(0, 0, 5620 - 220 + 20));

    d.set_onlaying(true); // the sides take the line's 90 again
    d.set_front_overlap(2, 90);
    d.set_front_overlap(3, 0);
    // 90 on both sides gives 6000 + 180. The top overlap of 90 makes the plate 2510 high, and
    // since the bottom overlap is 0 the plate still starts at y = 0.
    EXPECT_DOUBLE_EQ(d.get_front().get_boundingbox().get_width(), 6180);
    EXPECT_DOUBLE_EQ(d.get_front_plate().get_size().y, 2420 + 90);
    EXPECT_EQ(d.get_front_plate().get_position(), vector3<double>(-90, 0, 5620 - 220));

    // The parts of the body.
    EXPECT_EQ(d.get_bottom_part().get_size(), vector3<double>(6000 - 280, 80, 5620 - 220 - 140));
    EXPECT_EQ(d.get_left_side_part().get_position(), vector3<double>(0, 125, 0));
    EXPECT_EQ(d.get_right_side_part().get_position(), vector3<double>(6000 - 140, 125, 0));
    EXPECT_EQ(d.get_back_part().get_size(), vector3<double>(6000 - 280, 2420 - 200, 140));

    // In a second-generation sub-module the front reaches 180 over both sides.
    catalogue_doubles::drawer_sub_module_double sub;
    auto* held = new variable_size_drawer(nullptr);
    held->set_front_height(2420);
    held->set_size({6000, 0, 5620});
    ASSERT_TRUE(sub.add_child_object(held));
    // The shape is rebuilt after the drawer has its parent, since the width now depends on that
    // parent: 6000 + 2 * 180 = 6360, although the drawer is inlaying.
    held->recalc_primitives();
    EXPECT_DOUBLE_EQ(held->get_front().get_boundingbox().get_width(), 6360);
}

TEST_F(variable_drawers, a_recessed_grip_cuts_its_recess_out_of_the_front)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    // The number of primitives is taken while the front is still whole, so the check below does
    // not depend on how many a plain front has.
    const unsigned plain = d.get_front().size();
    // Melamine has to be set before the default grip is asked for, because it is the colour that
    // leads to the recessed grip.
    d.set_color(melamine);
    d.add_default_grip();
    ASSERT_NE(dynamic_cast<zel::grip_internal*>(d.get_grip()), nullptr);
    EXPECT_EQ(d.get_front().size(), plain + 4);
}

TEST_F(variable_drawers, the_overlap_text_shows_whole_or_tenths_of_millimetres)
{
    const struct
    {
        // The text gives left and right, then bottom and top, and these two come out 90 larger
        // than set. In the third row the bottom is (730 + 90) / 10 = 82 and the top (90 + 90) / 10
        // = 18; in the last a bottom of 5 gives 9.5.
        int left, right, top, bottom;
        const char* text;
    } cases[] = {
        {90, 90, 0, 0, "(9 9 - 9 9)"},
        {95, 90, 0, 0, "(9.5 9 - 9 9)"},
        {180, 90, 90, 730, "(18 9 - 82 18)"},
        {0, 0, 0, 5, "(0 0 - 9.5 9)"},
    };
    for (const auto& c : cases) {
        variable_size_drawer d(nullptr);
        d.set_front_overlap(0, c.left);
        d.set_front_overlap(1, c.right);
        d.set_front_overlap(2, c.top);
        d.set_front_overlap(3, c.bottom);
        EXPECT_EQ(d.get_overlap_text(), c.text);
    }
}

TEST_F(variable_drawers, the_name_counts_the_height_in_the_lines_drawer_heights)
{
    drawer_module* m = add_module();
    const struct
    {
        bool onlaying;
        // Heights between two steps count upwards. Inlaying, a step is 1230, so 2420 is H2 and
        // 3000 already H3. Onlaying, 960 is half a step: 1880 + 960 = 2840 is H1.5 and 3000 goes
        // on to H2.
        int height;
        const char* name;
    } cases[] = {
        {false, 1190, "ODN_VARIABLE_SIZE_DRAWER, GT_INLAYING H1"},
        {false, 2420, "ODN_VARIABLE_SIZE_DRAWER, GT_INLAYING H2"},
        {false, 3000, "ODN_VARIABLE_SIZE_DRAWER, GT_INLAYING H3"},
        {true, 1880, "ODN_VARIABLE_SIZE_DRAWER, GT_ONLAYING H1, ODN_FRONT_HEIGHT: 188 (9 9 - 9 9)"},
        {true, 2840, "ODN_VARIABLE_SIZE_DRAWER, GT_ONLAYING H1.5, ODN_FRONT_HEIGHT: 284 (9 9 - 9 9)"},
        {true, 3000, "ODN_VARIABLE_SIZE_DRAWER, GT_ONLAYING H2, ODN_FRONT_HEIGHT: 300 (9 9 - 9 9)"},
    };
    for (const auto& c : cases) {
        auto* d = new variable_size_drawer(nullptr);
        d->set_onlaying(c.onlaying);
        d->set_front_height(c.height);
        ASSERT_TRUE(m->add_child_object(d));
        d->set_interior_info(rundvik);
        // The side overlaps appear in the name of an onlaying drawer, so left and right take the
        // line's default here, after the drawer has its module and its line.
        if (c.onlaying) {
            d->set_default_front_overlap(0, false);
            d->set_default_front_overlap(1, false);
        }
        EXPECT_EQ(d->get_display_name(), c.name);
        // Each case has to start from an empty module, so that the drawers do not stand in one
        // another's place.
        m->delete_child(d);
    }
    variable_size_drawer loose(nullptr);
    // Without a module the name is empty instead of a partial text; the guider length below needs
    // no module.
    EXPECT_EQ(loose.get_display_name(), "") << "outside a module of a line";
    loose.set_size({6000, 0, 4120});
    EXPECT_EQ(loose.get_guider_length_text(), "(ODN_DRAWER_GUIDER_LENGTH: 400)");
    EXPECT_EQ(loose.get_qtx_group_code(), "I010");
    EXPECT_EQ(loose.class_id(), zel::qrv_variable_size_drawer);
}

TEST_F(variable_drawers, a_textured_front_names_its_grain)
{
    variable_size_drawer d(nullptr);
    d.set_color(wood);
    EXPECT_EQ(d.get_material_orientation_text(), "PRN_MATERIAL_ORIENTATION: GT_HORIZONTAL")
        << "an inlaying front turns its texture";
    // Direction 0 gave horizontal grain on this inlaying front, and 1 turns it to vertical. The
    // direction stays 1 for melamine, where the text is empty because there is no grain to name.
    d.set_front_material_direction(1);
    EXPECT_EQ(d.get_material_orientation_text(), "PRN_MATERIAL_ORIENTATION: GT_VERTICAL");
    d.set_color(melamine);
    EXPECT_EQ(d.get_material_orientation_text(), "") << "no texture";
}

TEST_F(variable_drawers, the_default_grip_comes_from_the_colour)
{
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        std::string grip;
    } cases[] = {
        {"melamine", melamine, zel::qrv_grip_internal},
        {"glass", glass, zel::qrv_grip_zubor},
        {"wood", wood, zel::qrv_grip_knob},
        {"no colour", {}, zel::qrv_grip_knob},
    };
    for (const auto& c : cases) {
        variable_size_drawer d(nullptr);
        d.set_front_height(2420);
        d.set_size({6000, 0, 5620});
        // The last row has no colour at all; its drawer is left uncoloured and must still get a
        // knob.
        if (c.colour) {
            d.set_color(c.colour);
        }
        d.add_default_grip();
        ASSERT_NE(d.get_grip(), nullptr) << c.what;
        EXPECT_EQ(d.get_grip()->class_id(), c.grip) << c.what;
        // A new grip asks for the depth to be worked out again, as the reserve depends on it: 150
        // with a knob against 200 with push-to-open on an inlaying wooden front.
        EXPECT_TRUE(d.needs_depth_update()) << c.what;
    }
}

TEST_F(variable_drawers, grips_sit_centred_or_at_the_top_and_are_admitted_by_kind)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    d.set_color(wood);
    zel::grip_knob knob(nullptr);
    // Filled by the calls below with the grip's place on the drawer; it is checked just after
    // calls that accepted the grip.
    vector3<int> p;
    ASSERT_TRUE(d.adapt_grip_position(&knob, p, knob.get_size(), nullptr));
    // The knob is 100 wide and high, so its corner is 50 left of the middle at 2950 and at (2420 -
    // 100) / 2 = 1160, and it sits on the front's outer face at 5620.
    EXPECT_EQ(p, vector3<int>(3000 - 50, (2420 - 100) / 2, 5620 - (220 - 220)));
    zel::grip_square_wide square(nullptr);
    ASSERT_TRUE(d.adapt_grip_position(&square, p, square.get_size(), nullptr));
    EXPECT_EQ(p.y, 2420 - 520 - square.get_side_distance()) << "at the top edge";

    zel::grip_munsel_handle_500 munsel(nullptr);
    // The kind is refused by itself, so finding a place for it fails too, although a short handle
    // of the same family fits this front.
    EXPECT_FALSE(d.accepts_grip(&munsel));
    EXPECT_FALSE(d.adapt_grip_position(&munsel, p, munsel.get_size(), nullptr));
    zel::grip_munsel_handle_250 short_handle(nullptr);
    EXPECT_TRUE(d.adapt_grip_position(&short_handle, p, short_handle.get_size(), nullptr));
    zel::grip_internal recessed(nullptr);
    EXPECT_FALSE(d.adapt_grip_position(&recessed, p, recessed.get_size(), nullptr)) << "not on wood";
    d.set_color(melamine);
    EXPECT_TRUE(d.adapt_grip_position(&recessed, p, recessed.get_size(), nullptr));
    // A recessed grip starts its own depth behind the front's face, unlike the knob, which starts
    // on it.
    EXPECT_EQ(p.z, 5620 - recessed.get_depth());

    d.set_color(glass);
    zel::grip_zubor push(nullptr);
    EXPECT_FALSE(d.adapt_grip_position(&knob, p, knob.get_size(), nullptr)) << "glass: push-to-open only";
    EXPECT_TRUE(d.adapt_grip_position(&push, p, push.get_size(), nullptr));

    variable_size_drawer narrow(nullptr);
    // 1000 is less than the 680 added to the handle alone, so the handle is refused whatever its
    // length.
    narrow.set_size({1000, 0, 5620});
    zel::grip_d_320 handle(nullptr);
    EXPECT_FALSE(narrow.adapt_grip_position(&handle, p, handle.get_size(), nullptr))
        << "the front is narrower than the handle + 680";
}

TEST_F(variable_drawers, a_colour_change_exchanges_grips_the_colour_does_not_take)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    d.set_color(wood);
    d.add_default_grip();
    ASSERT_NE(dynamic_cast<zel::grip_knob*>(d.get_grip()), nullptr);
    d.set_color(glass);
    EXPECT_NE(dynamic_cast<zel::grip_zubor*>(d.get_grip()), nullptr) << "a knob goes on glass";
    EXPECT_EQ(d.get_child_objects().size(), 1u) << "one grip";
    // Melamine would get a recessed grip by default, but a grip that the new colour accepts is
    // kept; the default is used when the present one has to go.
    d.set_color(melamine);
    EXPECT_NE(dynamic_cast<zel::grip_zubor*>(d.get_grip()), nullptr) << "push-to-open stays";
    d.replace_grip(std::make_unique<zel::grip_internal>(nullptr).get());
    ASSERT_NE(dynamic_cast<zel::grip_internal*>(d.get_grip()), nullptr);
    d.set_color(wood);
    EXPECT_NE(dynamic_cast<zel::grip_knob*>(d.get_grip()), nullptr)
        << "a recessed grip goes where internal grips are not allowed";
}

TEST_F(variable_drawers, a_refused_replacement_grip_falls_back_to_the_default)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    d.set_color(wood);
    // The refused handle leaves the drawer neither without a grip nor with two: the default for
    // wood takes its place. Passing null below leads to the same default.
    d.replace_grip(std::make_unique<zel::grip_munsel_handle_500>(nullptr).get());
    ASSERT_NE(d.get_grip(), nullptr);
    EXPECT_EQ(d.get_grip()->class_id(), zel::qrv_grip_knob);
    EXPECT_EQ(d.get_child_objects().size(), 1u);
    d.replace_grip(nullptr);
    EXPECT_EQ(d.get_grip()->class_id(), zel::qrv_grip_knob);
}

TEST_F(variable_drawers, grooves_holders_stay_only_on_hollin_and_high_gloss)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    auto* holder = new zel::grooves_holder(nullptr);
    // The drawer has no colour yet at this point. Asking does not hand the holder over; that
    // happens when it is added below.
    EXPECT_FALSE(d.accept_object(holder)) << "not on wood or without colour";
    d.set_color(hollin);
    EXPECT_TRUE(d.accept_object(holder));
    ASSERT_TRUE(d.add_object(holder));
    EXPECT_NE(d.get_extra_text().find("PRN_NUMBER_OF_STRIPS"), std::string::npos);
    d.set_color(wood);
    // The holders are searched for under the drawer, since the change to wood removes the holder
    // and its pointer may no longer be used.
    EXPECT_TRUE(zel::find_descendants<zel::grooves_holder>(&d).empty());
}

// A drawer of another colour tells why it takes no grooves (the test
// catalogue translates a key to itself); of a Hollin colour it takes them,
// and a grip it takes has no reason.
TEST_F(variable_drawers, a_drawer_tells_why_it_takes_no_grooves)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    d.set_color(wood);
    // The parts can be const because the question neither places nor changes them.
    const zel::grooves_holder grooves(nullptr);
    const zel::grip_knob knob(nullptr);
    EXPECT_EQ(d.refusal_reason(grooves), "ERR_GROOVES_ONLY_HOLLIN_HIGH_GLOSS_FRONT");
    EXPECT_EQ(d.refusal_reason(knob), "");
    d.set_color(hollin);
    EXPECT_EQ(d.refusal_reason(grooves), "");
}

// A grip longer than the drawer's front tells its length, the front width
// it needs (its length and 68 mm) and the front's width; a door's grip says
// where it goes; a grip that fits has no reason.
TEST_F(variable_drawers, a_drawer_tells_why_a_grip_does_not_fit_its_front)
{
    // These texts carry placeholders, so the numbers put into them can be checked; a catalogue
    // that returns the key itself would hide them.
    zel::translation_repository texts;
    texts.add_dict_entry(new zel::dict_entry("ERR_GRIP_LONGER_THAN_FRONT", "", "long %1, needs %2, front %3", "", "",
                                             "", ""));
    texts.add_dict_entry(new zel::dict_entry("ERR_GRIP_ONLY_ON_DOORS", "", "onto a door", "", "", "", ""));
    ASSERT_TRUE(texts.set_language("English"));
    const zel::grip_d_1104 d_handle(nullptr);
    const zel::grip_krellin_handle_1040 krellin(nullptr);
    const zel::grip_munsel_handle_1150 munsel_long(nullptr);
    const zel::grip_munsel_handle_500 munsel_medium(nullptr);
    const zel::grip_knob knob(nullptr);
    struct row
    {
        // Widths are in tenths of a millimetre while the message speaks in millimetres: 6000
        // appears as 600. For the handle of 1104 the front needs 1104 + 68 = 1172, so 11710 is
        // refused and 11720 accepted.
        int width;
        const zel::interior_grip* grip;
        std::string reason;
    };
    const row rows[] = {
        {6000, &d_handle, "long 1104, needs 1172, front 600"},
        // The long Krellin and Munsel handles are doors' grips, and so is
        // the Munsel handle 500, whatever the front's width.
        {6000, &krellin, "onto a door"},
        {6000, &munsel_long, "onto a door"},
        {6000, &munsel_medium, "onto a door"},
        {12000, &munsel_long, "onto a door"},
        {6000, &knob, ""},
        // 1172 mm is enough for the D-handle, 1 mm less is not.
        {11710, &d_handle, "long 1104, needs 1172, front 1171"},
        {11720, &d_handle, ""},
    };
    for (const row& r : rows) {
        // The drawer gets the repository by address, so the texts have to outlive it.
        variable_size_drawer d(&texts);
        d.set_front_height(2420);
        d.set_size({r.width, 0, 5620});
        EXPECT_EQ(d.refusal_reason(*r.grip), r.reason) << r.grip->class_id() << " on a front " << r.width;
    }
}

TEST_F(variable_drawers, the_extra_text_names_the_grip_and_its_error)
{
    variable_size_drawer d(nullptr);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    d.set_color(wood);
    d.add_default_grip();
    EXPECT_EQ(d.get_extra_text(), "ODN_GRIP: ODN_KNOB_GRIP");
    // Message and state are set by hand, as nothing blocks the grip here; the text then shows the
    // message between stars after the grip's name.
    d.get_grip()->set_error_msg_id("ERR_GRIP_BLOCKED");
    d.get_grip()->set_error_state(1);
    EXPECT_EQ(d.get_extra_text(), "ODN_GRIP: ODN_KNOB_GRIP * ERR_GRIP_BLOCKED *");
}

TEST_F(variable_drawers, the_design_keeps_front_kind_offset_grip_and_grain)
{
    drawer_module* m = add_module();
    auto* d = new_drawer(true);
    ASSERT_TRUE(m->add_child_object(d));
    d->set_position({0, 3000, 400});
    d->set_size({module_width, 0, 5620});
    // Offset, grain and grip type get values other than 0, so a key lost in writing or reading
    // shows up as a difference.
    d->set_height_offset(120);
    d->set_front_material_direction(1);
    d->set_grip_type(zel::grip_type_internal);
    // The colour comes before the default grip, so the saved grip is the recessed one and its
    // class can be told after reading.
    d->set_color(melamine);
    d->add_default_grip();
    std::unique_ptr<zel::object_space> read = read_text(text_of(*space));
    auto* back = dynamic_cast<variable_size_drawer*>(read->find_object(d->get_id()));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->is_onlaying());
    EXPECT_EQ(back->get_height_offset(), 120);
    EXPECT_EQ(back->get_front_material_direction(), 1);
    EXPECT_EQ(back->get_grip_type(), zel::grip_type_internal);
    EXPECT_EQ(back->get_size(), d->get_size());
    EXPECT_EQ(back->get_front_height(), d->get_height()) << "the read height is the front height";
    ASSERT_NE(back->get_grip(), nullptr);
    EXPECT_EQ(back->get_grip()->class_id(), zel::qrv_grip_internal);
    EXPECT_EQ(back->get_child_objects().size(), 1u) << "the saved grip, no second one";
}

TEST_F(variable_drawers, a_drawer_read_without_grip_gets_the_default_grip_of_its_colour)
{
    drawer_module* m = add_module();
    auto* d = new_drawer(false);
    ASSERT_TRUE(m->add_child_object(d));
    d->set_size({module_width, 0, 5620});
    d->set_color(melamine);
    // Setting a colour gives no grip to a drawer that had none, so the design is written without
    // one and the grip found below must come from reading.
    ASSERT_EQ(d->get_grip(), nullptr);
    std::unique_ptr<zel::object_space> read = read_text(text_of(*space));
    auto* back = dynamic_cast<variable_size_drawer*>(read->find_object(d->get_id()));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->get_grip(), nullptr);
    EXPECT_EQ(back->get_grip()->class_id(), zel::qrv_grip_internal);
}

// A damaged design: each bad value is told in one log line naming the drawer
// and the key, the drawer takes 0, and every other object is read.
TEST_F(variable_drawers, bad_values_of_a_design_are_told_once_and_the_rest_loads)
{
    drawer_module* m = add_module();
    for (int i = 0; i < 3; ++i) {
        auto* d = new_drawer(false);
        d->set_size({module_width, 0, 5620});
        ASSERT_TRUE(m->add_child_object(d));
        // The drawers stand at 3000, 6000 and 9000 and are added in this order, which lets the
        // n-th occurrence of a key in the text stand for the n-th drawer.
        d->set_position({0, 3000 * (i + 1), 380});
    }
    auto* outside = new zel::single_drawer(nullptr);
    add(outside);
    std::string text = text_of(*space);
    // Replaces the occurrence number n, counted from 0, by searching on from one character after
    // the last hit. An ASSERT in here ends the lambda alone, so a missing key is reported while
    // the test goes on.
    const auto replace_nth = [&text](const std::string& from, const std::string& to, int n) {
        std::size_t at = 0;
        for (int k = 0; k <= n; ++k) {
            at = text.find(from, k == 0 ? 0 : at + 1);
            ASSERT_NE(at, std::string::npos);
        }
        text.replace(at, from.size(), to);
    };
    replace_nth("<grip_type>0</grip_type>", "<grip_type>99</grip_type>", 0);
    replace_nth("<front_material_direction>0</front_material_direction>",
                "<front_material_direction>7</front_material_direction>", 1);
    replace_nth("<height_offset>0</height_offset>", "<height_offset>-40</height_offset>", 2);
    // The capture starts after the text is damaged and before it is read, so the counts below
    // cover the messages of the reading.
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> read = read_text(text);
    const std::vector<variable_size_drawer*> drawers =
        zel::find_descendants<variable_size_drawer>(read->find_object(m->get_id()));
    // The count has to hold before the three are indexed, and it shows that a bad value costs no
    // drawer.
    ASSERT_EQ(drawers.size(), 3u);
    EXPECT_EQ(drawers[0]->get_grip_type(), 0);
    EXPECT_EQ(drawers[1]->get_front_material_direction(), 0);
    EXPECT_EQ(drawers[2]->get_height_offset(), 0);
    EXPECT_EQ(log.count("grip_type"), 1);
    EXPECT_EQ(log.count("front_material_direction"), 1);
    EXPECT_EQ(log.count("height_offset"), 1);
    EXPECT_EQ(log.count("stands outside a module"), 1);
    EXPECT_EQ(zel::drawer::get_last_grip_type(), 0) << "a bad grip type is not taken over";
    EXPECT_NE(read->find_object(outside->get_id()), nullptr) << "kept where it stands";
}

// Without the glass group the drawer cannot tell glass: a colour the
// catalogue knows as glass is refused, and the log says why.
TEST_F(variable_drawers, without_the_glass_group_a_glass_colour_is_refused_and_told)
{
    zel::doors::glass_texture_variants finishes;
    finishes.name = "GLASS";
    // The map is shared beyond this test: the entry makes the catalogue know the colour as glass,
    // while the group that the drawer would look in is removed next.
    zel::doors::glass_variants_by_colour["GLASS"] = finishes;
    zel::get_color_group_repos().erase(zel::GLASS_ALL);
    variable_size_drawer d(nullptr);
    zeltest::log_capture log;
    EXPECT_FALSE(d.set_color(glass));
    EXPECT_EQ(log.count("the catalogue has no colour group GLASS_ALL"), 1);
    EXPECT_TRUE(d.set_color(wood)) << "other colours are taken";
    // The entry is taken out again so that later tests do not see it. The checks above are
    // EXPECTs, which do not leave the test early, so this step is reached even when one of them
    // fails.
    zel::doors::glass_variants_by_colour.erase("GLASS");
}

} // namespace catalogue_drawers_variable_drawer_test
