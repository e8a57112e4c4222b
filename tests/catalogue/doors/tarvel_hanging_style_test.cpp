// The two top-hung Tarvel door styles: the doors their factories build for
// every profile kind and the rail depths they answer, their names, lines and
// parts, the strips and the rim of a framed door and which of them it shows,
// the colour groups by a part's height, the parts each door takes, the door
// depth of a frameless door, the outward faces of the rim and strips, and a
// design read back.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"
#include "sweep_faces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_tarvel_hanging_style_test {

using namespace zel::doors;

// Builds doors through the two top-hung Tarvel factories and checks what comes out, from class ids
// and depths to swept geometry and saved text. The fixture fills the registries and a small set of
// test colours before each test. A test then sets a profile kind on a factory, has it build a door
// or a whole system, and reads the result. Both factories are shared instances that keep their
// kind and door colour key between calls, so the kind must be set before anything is built and
// both values are put back around each test. Lengths are in tenths of a millimetre.
struct tarvel_top_hung : ::testing::Test
{
    void SetUp() override
    {
        // Comes before anything that makes an object from its class id, as create_object and the
        // reading of a design do in the tests below.
        register_all_classes(zel::get_object_factory());
        // Drops descriptors an earlier test may have left, so that the build on the next line
        // starts from none.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // White is allowed on both styles and mirror on the frameless one alone. No colour is put
        // in the tall framed group here; the test that needs that group adds one itself.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_TARVEL_FRAMED", "ALLOWED_COLORS_TARVEL_FRAMELESS"});
        mirror = colours.add("TEST_MIRROR", {"ALLOWED_COLORS_TARVEL_FRAMELESS"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL",
                                       "ALLOWED_PROFILE_COLORS_TARVEL", "PROF_ALU", "STD_BUMPER_COLORS"});
        // Gives each default key its own colour, so a door that looks up the frameless key gets
        // mirror and not the white of the ordinary doors.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_TARVEL_FRAMELESS", mirror);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        reset_factories();
    }
    // Undoes SetUp in roughly the opposite order. The fixture's members are destroyed only after
    // this has run, so a system still standing in the space outlives the registries released here.
    void TearDown() override
    {
        reset_factories();
        // These must be the same keys SetUp added; a default added there needs its key here too,
        // or it stays behind for the next test.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_TARVEL_FRAMELESS", "DEFAULT_PROFILE_COLOR"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // Puts back both values that last between tests. The colour key needs its own reset because
    // setting the kind to 0 does not restore it: after a frameless profile of kind 3 was made, the
    // key stays DEFAULT_TARVEL_FRAMELESS.
    static void reset_factories()
    {
        // The casts give both entries one type. The factories are of two different classes, and a
        // braced list in a range loop cannot deduce a common base by itself.
        for (door_factory* f : {static_cast<door_factory*>(&tarvel_h::d_factory::instance()),
                                static_cast<door_factory*>(&tarvel_h_frameless::d_factory::instance())}) {
            f->set_profile_kind(0);
            f->set_default_door_colors("DEFAULT_DOORS");
        }
    }
    // A system of the line whose doors the factory makes with the kind.
    zel::doors::system* system_of(door_factory& factory, const char* line, int kind, int width)
    {
        // The kind must be set before the system is added, since the factory makes the doors with
        // the kind it holds at that moment. It stays set after the call.
        factory.set_profile_kind(kind);
        return rolling_system::add_system(space, line, nullptr, factory, 0, width);
    }
    static door_group* group_of(zel::doors::system* s)
    {
        // Follows the chain from system to door group without checking for null, so it is meant
        // for a system that add_system has fully built.
        return s->get_inner_system()->get_frame()->get_door_group();
    }

    zel::object_space space{nullptr};
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, mirror, alu;
};

// Copies the path as the extrusion holds it, relative to the extrusion's own position. A strip
// that starts 25 in from the side therefore still begins at (0, 0, 0), and the tests compare the
// position separately.
std::vector<vector3<double>> path_of(const primitives::path_extrusion& e)
{
    std::vector<vector3<double>> p;
    for (unsigned i = 0; i < e.path_size(); ++i) {
        p.push_back(e.get_path_vertex(i));
    }
    return p;
}

// ---- Factories ----

// Every profile kind on both factories: the side profiles, the filling with
// the depths of its faces and of the pair, the door colour keys after the
// profiles were made, and the rail depths for one to three tracks.
TEST_F(tarvel_top_hung, each_factory_builds_the_door_of_every_profile_kind)
{
    // Kinds 2 and 4 give a double filling on both factories, but the double-sided profile comes
    // with kind 2 on the framed one and kind 4 on the frameless one. The other rows have
    // single-sided profiles, even where the filling is double.
    const struct
    {
        door_factory& factory;
        int kind;
        const char* profile;
        // 0: a one-segment filling, else the double filling's depth.
        int pair_depth;
        // The depth the style asks of a face; every filling stays 80 deep (D-2702).
        int face_depth;
        // The key expected once a door was built. On the frameless factory only kinds 3 and 4
        // change it; kinds 0 to 2 leave DEFAULT_DOORS in place.
        const char* key;
        const char* back_key;
        // Rail depths for one, two and three tracks, so the entry for n tracks is at n - 1. Each
        // further track adds the same amount: 420 for the framed door, 520 for its double-sided
        // kind (440, 960, 1480) and 400 for the frameless door.
        std::vector<int> info;
    } rows[] = {
        {tarvel_h::d_factory::instance(), 0, "qrv_tarvel_std_s_profile", 0, 0, "DEFAULT_DOORS",
         "DEFAULT_DOORS_BACKSIDE", {410, 830, 1250}},
        {tarvel_h::d_factory::instance(), 1, "qrv_tarvel_std_s_profile", 0, 0, "DEFAULT_DOORS",
         "DEFAULT_DOORS_BACKSIDE", {410, 830, 1250}},
        {tarvel_h::d_factory::instance(), 2, "qrv_tarvel_std_d_profile", 404, 80, "DEFAULT_DOORS",
         "DEFAULT_DOORS_BACKSIDE", {440, 960, 1480}},
        {tarvel_h::d_factory::instance(), 3, "qrv_tarvel_std_s_profile", 0, 0, "DEFAULT_DOORS",
         "DEFAULT_DOORS_BACKSIDE", {410, 830, 1250}},
        {tarvel_h::d_factory::instance(), 4, "qrv_tarvel_std_s_profile", 330, 80, "DEFAULT_DOORS",
         "DEFAULT_DOORS_BACKSIDE", {410, 830, 1250}},
        {tarvel_h_frameless::d_factory::instance(), 0, "qrv_tarvel_frameless_s_profile", 0, 0, "DEFAULT_DOORS", "",
         {400, 800, 1200}},
        {tarvel_h_frameless::d_factory::instance(), 1, "qrv_tarvel_frameless_s_profile", 0, 0, "DEFAULT_DOORS", "",
         {400, 800, 1200}},
        {tarvel_h_frameless::d_factory::instance(), 2, "qrv_tarvel_frameless_s_profile", 404, 40, "DEFAULT_DOORS",
         "", {400, 800, 1200}},
        {tarvel_h_frameless::d_factory::instance(), 3, "qrv_tarvel_frameless_s_profile", 0, 0,
         "DEFAULT_TARVEL_FRAMELESS", "", {400, 800, 1200}},
        {tarvel_h_frameless::d_factory::instance(), 4, "qrv_tarvel_frameless_d_profile", 330, 40,
         "DEFAULT_TARVEL_FRAMELESS", "", {400, 800, 1200}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.factory.get_name() + " kind " + std::to_string(r.kind));
        // Needed for each row because the colour key outlasts a change of kind. Without it,
        // frameless kind 4 would start with the key left by kind 3, and the check made before the
        // door is built would fail.
        reset_factories();
        r.factory.set_profile_kind(r.kind);
        for (int tracks = 1; tracks <= 3; ++tracks) {
            EXPECT_EQ(r.factory.get_info_value(tracks), r.info[static_cast<std::size_t>(tracks - 1)]) << tracks;
        }
        // The filling as the factory makes it, before a door lays it out.
        std::unique_ptr<filling> made(r.factory.create_filling());
        if (r.pair_depth == 0) {
            auto* f = dynamic_cast<segmented_filling*>(made.get());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->get_segment_count(), 1u);
        } else {
            auto* pair = dynamic_cast<double_filling*>(made.get());
            ASSERT_NE(pair, nullptr);
            EXPECT_EQ(pair->get_depth(), r.pair_depth);
            for (bool back : {false, true}) {
                auto* face = dynamic_cast<segmented_filling*>(pair->get_filling(back));
                ASSERT_NE(face, nullptr) << back;
                EXPECT_EQ(face->get_depth(), 80) << back << ": asked for " << r.face_depth;
                EXPECT_EQ(face->get_segment_count(), 1u) << back;
            }
        }
        // Neither setting the kind nor making a filling touches the key; it changes only when
        // build_door makes the side profiles.
        EXPECT_EQ(r.factory.get_default_door_colors(), "DEFAULT_DOORS") << "no profile made yet";
        std::unique_ptr<door> d(r.factory.build_door());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(r.factory.get_default_door_colors(), r.key);
        EXPECT_EQ(r.factory.get_default_backside_colors(), r.back_key);
        // Stops here if a profile is missing, as the lines below call through both pointers.
        ASSERT_TRUE(d->get_side_profile(false) && d->get_side_profile(true));
        EXPECT_EQ(d->get_side_profile(false)->class_id(), r.profile);
        EXPECT_EQ(d->get_side_profile(true)->class_id(), r.profile);
        // The argument false asks for the left profile, whose side is 1, and true for the right
        // one, whose side is 2.
        EXPECT_EQ(d->get_side_profile(false)->get_side(), 1);
        EXPECT_EQ(d->get_side_profile(true)->get_side(), 2);
        ASSERT_NE(d->get_bottom_profile(), nullptr);
        EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_tarvel_bottom_profile");
        EXPECT_EQ(d->get_top_profile(), nullptr);
        // The finished door must hold the same sort of filling as the factory made by itself
        // above: a pair exactly where the row has a pair depth.
        EXPECT_EQ(dynamic_cast<double_filling*>(d->get_filling()) != nullptr, r.pair_depth != 0);
    }
    // Once a frameless profile was made, the frameless factory keeps its key.
    tarvel_h_frameless::d_factory& frameless = tarvel_h_frameless::d_factory::instance();
    frameless.set_profile_kind(3);
    // The profile is made only for its effect on the key. The caller owns it, so it is deleted at
    // once.
    delete frameless.create_side_profile();
    frameless.set_profile_kind(0);
    delete frameless.create_side_profile();
    EXPECT_EQ(frameless.get_default_door_colors(), "DEFAULT_TARVEL_FRAMELESS");
}

TEST_F(tarvel_top_hung, the_factories_are_filed_under_their_names_with_their_lines_and_parts)
{
    const struct
    {
        door_factory& factory;
        const char* name;
        door_line_index line;
        const char* door_id;
    } rows[] = {
        {tarvel_h::d_factory::instance(), "tarvel_h", tarvel_hanging, "qrv_tarvel_h_door"},
        {tarvel_h_frameless::d_factory::instance(), "tarvel_frameless_h", tarvel_frameless_hanging,
         "qrv_tarvel_h_frameless_door"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.factory.get_name(), r.name);
        // Compares addresses: looking the name up must give the shared instance itself, not
        // another factory of the same name.
        EXPECT_EQ(door_factory_registry::instance().find(r.name), &r.factory);
        const doors_info* line = get_doors_info_entry(r.line);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(r.factory.get_info_name(), line->get_collection_id());
        // Each top-hung line makes its doors with its own style (D-40).
        EXPECT_EQ(line->get_default_factory_name(), r.name);
        // A top-hung door has neither a top profile nor a divider of its own making. The factory
        // answers null, so a caller has to expect that.
        EXPECT_EQ(r.factory.create_top_profile(), nullptr);
        EXPECT_EQ(r.factory.create_div_profile(), nullptr);
        EXPECT_EQ(r.factory.create_div_profile_for(2), nullptr);
        std::unique_ptr<zel::sized_object> attachment(r.factory.create_backwall_attachment(&catalogue_translations));
        ASSERT_NE(dynamic_cast<tarvel_backwall_attachment*>(attachment.get()), nullptr);
        EXPECT_EQ(attachment->get_repository(), &catalogue_translations);
        std::unique_ptr<base_bottom_profile> bottom(r.factory.create_bottom_profile());
        EXPECT_NE(dynamic_cast<tarvel::tarvel_bottom_profile*>(bottom.get()), nullptr);
        std::unique_ptr<door> d(r.factory.build_door());
        EXPECT_EQ(d->class_id(), r.door_id);
        // Both styles answer the same type and line keys. Only the class id tells a framed
        // top-hung door from a frameless one.
        EXPECT_EQ(d->get_type_key(), "TARVEL_H");
        EXPECT_EQ(d->get_line_key(), "TARVEL");
        // The copy is made through the base class, so its class id shows that each style clones
        // itself as its own class.
        std::unique_ptr<zel::object> copy(d->clone());
        EXPECT_EQ(copy->class_id(), r.door_id);
        std::unique_ptr<zel::object> filed(zel::create_object(r.door_id));
        EXPECT_NE(dynamic_cast<tarvel::door*>(filed.get()), nullptr) << "filed in the class registry";
    }
}

// ---- Strips, rim and publishing ----

// A framed door 10000 x 20000 x 440 with double-sided profiles: the strips
// 25 in from the sides and 8 from the bottom and top, the front one 15
// inside the front face, the back one on the back face, the rim 17 in from
// the sides at the mid filling's depth less 80; both strips shown. With
// single-sided profiles only the front strip is shown.
TEST_F(tarvel_top_hung, a_framed_door_draws_its_strips_round_it_and_the_back_one_only_double_sided)
{
    zel::doors::system* s = system_of(tarvel_h::d_factory::instance(), "qrv_tarvel_hanging", 2, 10000);
    door_group* group = group_of(s);
    ASSERT_GE(group->get_door_count(), 1u);
    auto* d = dynamic_cast<tarvel_h::door*>(group->get_door(0));
    ASSERT_NE(d, nullptr);
    // Replaces the size the system's layout gave the door with round numbers, from which the
    // expected positions below can be worked out.
    d->set_size(vector3<int>(10000, 20000, 440));
    ASSERT_EQ(d->get_size(), vector3<int>(10000, 20000, 440)) << "the line's depth of a double-sided door";
    // The strips and the rim are rebuilt from the current size here; read before this call, they
    // could still show the earlier one.
    d->recalc_primitives();
    // Runs up the left side, across the top and down the right side; closing the path adds the
    // bottom. The width is 10000 - 2 * 25 = 9950 and the height 20000 - 2 * 8 = 19984.
    const std::vector<vector3<double>> strip = {vector3<double>(0, 0, 0), vector3<double>(0, 19984, 0),
                                                vector3<double>(9950, 19984, 0), vector3<double>(9950, 0, 0)};
    EXPECT_EQ(path_of(d->get_front_frame()), strip);
    EXPECT_TRUE(d->get_front_frame().closed());
    // The depth position is 440 - 15 = 425, measured from the back face at 0.
    EXPECT_EQ(d->get_front_frame().get_position(), vector3<double>(25, 8, 425));
    EXPECT_EQ(path_of(d->get_back_frame()), strip);
    EXPECT_TRUE(d->get_back_frame().closed());
    EXPECT_EQ(d->get_back_frame().get_position(), vector3<double>(25, 8, 0));
    EXPECT_EQ(path_of(d->get_rim()),
              (std::vector<vector3<double>>{vector3<double>(0, 0, 0), vector3<double>(0, 20000, 0),
                                            vector3<double>(9966, 20000, 0), vector3<double>(9966, 0, 0)}));
    // The rim takes the door's full height, and its width is 10000 - 2 * 17 = 9966. Its depth of
    // 100 means that the mid filling stands at 180.
    EXPECT_EQ(d->get_rim().get_position(), vector3<double>(17, 0, 100));
    EXPECT_EQ(d->get_front_frame().get_brush(), d->get_side_profile(false)->get_extrusion().get_brush())
        << "coloured like the left profile";
    EXPECT_EQ(get_tarvel_profile_kind(d), 2);
    EXPECT_EQ(d->get_filling_top_offset(), 33);

    // Looks for the part by address, not by shape. The front and back strips have equal paths, so
    // comparing their geometry could take one for the other.
    const auto shows = [](tarvel_h::door& door, const primitives::basic_object& part) {
        for (primitives::basic_object* p : door.get_primitives(2)) {
            if (p == &part) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(shows(*d, d->get_front_frame()));
    EXPECT_TRUE(shows(*d, d->get_back_frame()));
    EXPECT_TRUE(shows(*d, d->get_rim()));

    // Destroys the first system with its doors, so the old pointers must not be used again; s and
    // d are set anew before their next use.
    space.clear();
    s = system_of(tarvel_h::d_factory::instance(), "qrv_tarvel_hanging", 1, 10000);
    d = dynamic_cast<tarvel_h::door*>(group_of(s)->get_door(0));
    ASSERT_NE(d, nullptr);
    d->recalc_primitives();
    EXPECT_EQ(get_tarvel_profile_kind(d), 1);
    EXPECT_TRUE(shows(*d, d->get_front_frame()));
    EXPECT_FALSE(shows(*d, d->get_back_frame())) << "rebuilt but not shown on a single-sided door";
    EXPECT_TRUE(shows(*d, d->get_rim()));
    // The mid filling of a single-sided door stands at 78, so the rim begins at -2, just behind
    // the door's back face.
    EXPECT_EQ(d->get_rim().get_position().z, 78 - 80);
}

// The filling's top margin by the left profile's kind, whatever the style
// for the frameless door; the colour groups of the door and its segments.
TEST_F(tarvel_top_hung, each_door_gives_its_top_margin_and_colour_groups_by_height)
{
    colours.add("TEST_TALL", {"ALLOWED_COLORS_TARVEL_FRAMED_TALL"});
    const refcount_ptr<zel::color_group> framed = zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMED");
    const refcount_ptr<zel::color_group> tall = zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMED_TALL");
    const refcount_ptr<zel::color_group> frameless = zel::find_color_group("ALLOWED_COLORS_TARVEL_FRAMELESS");
    // All three groups must exist, because a missing one would be null and could compare equal to
    // a null answer from the door.
    ASSERT_TRUE(framed && tall && frameless);

    tarvel_h::door bare(nullptr);
    EXPECT_EQ(bare.get_filling_top_offset(), 0) << "no Tarvel profile";
    tarvel_h_frameless::door bare_frameless(nullptr);
    EXPECT_EQ(bare_frameless.get_filling_top_offset(), 10) << "whatever the profile";

    // The heights lie on both sides of the limit: 27900 still gets the standard group and 27901
    // the tall one. The third, at 30000, shows that the frameless door has no such limit.
    segment low(nullptr), high(nullptr), tallest(nullptr);
    low.set_size(vector3<int>(5000, 27900, 80));
    high.set_size(vector3<int>(5000, 27901, 80));
    tallest.set_size(vector3<int>(5000, 30000, 80));
    // Makes sure that the segments kept the heights they were given; a difference of 1 decides the
    // group.
    ASSERT_EQ(low.get_height(), 27900);
    ASSERT_EQ(high.get_height(), 27901);
    EXPECT_EQ(bare.get_allowed_color_group(&low), framed);
    EXPECT_EQ(bare.get_allowed_color_group(&high), tall) << "the tall group replaces the standard one";
    EXPECT_EQ(bare.get_allowed_color_group_b(&high), framed) << "the door's own colours at any height";
    EXPECT_EQ(bare_frameless.get_allowed_color_group(&tallest), frameless);
    EXPECT_EQ(bare_frameless.get_allowed_color_group_b(&tallest), frameless);

    tarvel_h::d_factory::instance().set_profile_kind(1);
    std::unique_ptr<door> single(tarvel_h::d_factory::instance().build_door());
    EXPECT_EQ(single->get_filling_top_offset(), 33);
}

// ---- The parts each door takes ----

TEST_F(tarvel_top_hung, each_door_takes_its_own_profiles_a_tarvel_divider_and_no_other_divider)
{
    std::unique_ptr<door> framed(tarvel_h::d_factory::instance().build_door());
    std::unique_ptr<door> frameless(tarvel_h_frameless::d_factory::instance().build_door());
    // Asks about a new part and then deletes it. This works because accept_object only answers and
    // does not take the part over; a door that kept it would be left with a dangling pointer.
    const auto takes = [](door& d, zel::object* part) {
        std::unique_ptr<zel::object> owned(part);
        return d.accept_object(part);
    };
    for (door* d : {framed.get(), frameless.get()}) {
        SCOPED_TRACE(d->class_id());
        EXPECT_FALSE(d->accept_object(nullptr));
        EXPECT_FALSE(takes(*d, new div_profile_std(&catalogue_translations)));
        EXPECT_FALSE(takes(*d, new div_profile_std_14mm(&catalogue_translations)));
        EXPECT_FALSE(takes(*d, new div_profile_dalent(&catalogue_translations)));
        EXPECT_TRUE(takes(*d, new div_profile_tarvel(&catalogue_translations)))
            << "the Tarvel divider, as the bottom-rolling doors take it";
        EXPECT_TRUE(takes(*d, new tarvel::tarvel_bottom_profile(&catalogue_translations)));
        EXPECT_TRUE(takes(*d, new segmented_filling(&catalogue_translations)));
        EXPECT_TRUE(takes(*d, new double_filling(&catalogue_translations)));
    }
    // Only the exact classes of the style's visitor count.
    tarvel_h::tarvel_h_acceptance_visitor framed_parts;
    // Has the same class name as the framed visitor but comes from the frameless namespace. The
    // two differ in the side profiles they take, and only the framed one takes a mid filling.
    tarvel_h_frameless::tarvel_h_acceptance_visitor frameless_parts;
    tarvel::tarvel_frameless_s_profile frameless_profile(&catalogue_translations);
    tarvel::tarvel_std_d_profile framed_profile(&catalogue_translations);
    tarvel::mid_filling mid(&catalogue_translations);
    EXPECT_FALSE(offer_part(&frameless_profile, framed_parts));
    EXPECT_TRUE(offer_part(&framed_profile, framed_parts));
    EXPECT_TRUE(offer_part(&mid, framed_parts));
    EXPECT_TRUE(offer_part(&frameless_profile, frameless_parts));
    EXPECT_FALSE(offer_part(&framed_profile, frameless_parts));
    EXPECT_FALSE(offer_part(&mid, frameless_parts));

    // An offered mid filling is a plain child of the framed door; the
    // door's filling stays.
    filling* own = framed->get_filling();
    // Belongs to the framed door once added, so the test does not delete it.
    auto* offered = new tarvel::mid_filling(&catalogue_translations);
    bool handled = false;
    EXPECT_TRUE(framed->do_add_object(offered, handled));
    EXPECT_TRUE(handled);
    EXPECT_EQ(offered->get_parent(), framed.get());
    EXPECT_EQ(framed->get_filling(), own);
    // The frameless door's visitor leaves it.
    auto* left_alone = new tarvel::mid_filling(&catalogue_translations);
    // Starts as true so that the false expected below proves that the call wrote it.
    handled = true;
    // The return value alone does not say that the part was added: it is true here as well. Only
    // handled tells, and while it is false the caller still owns the part and must delete it.
    EXPECT_TRUE(frameless->do_add_object(left_alone, handled));
    EXPECT_FALSE(handled);
    delete left_alone;
}

// A door read with a frameless double-sided left profile has kind 4, though
// the top-hung styles never make one so; a frameless single-sided door on
// the top-hung frameless line is 34 mm deep (D-40).
TEST_F(tarvel_top_hung, the_profile_kind_and_the_depth_of_a_door_come_from_its_left_profile)
{
    tarvel_h::door d(&catalogue_translations);
    auto* left = new tarvel::tarvel_frameless_d_profile(&catalogue_translations);
    // The side is set first because set_side_profile is given no side of its own; 1 marks the left
    // profile, as on the doors the factories build.
    left->set_side(1);
    d.set_side_profile(left);
    EXPECT_EQ(get_tarvel_profile_kind(&d), 4);

    const doors_info* line = get_doors_info_entry(tarvel_frameless_hanging);
    ASSERT_NE(line, nullptr);
    // Kind 3 gives the frameless door single-sided profiles and a depth of 340; kind 4 below gives
    // double-sided ones and 338.
    tarvel_h_frameless::d_factory::instance().set_profile_kind(3);
    std::unique_ptr<door> single(tarvel_h_frameless::d_factory::instance().build_door());
    EXPECT_EQ(line->get_door_depth(single.get()), 340);
    tarvel_h_frameless::d_factory::instance().set_profile_kind(4);
    std::unique_ptr<door> both(tarvel_h_frameless::d_factory::instance().build_door());
    EXPECT_EQ(line->get_door_depth(both.get()), 338);
}

// ---- Geometry ----

// The rim and both strips, swept round a door, face outwards: a closed mesh
// whose signed volume is positive.
TEST_F(tarvel_top_hung, the_rim_and_the_strips_face_outwards)
{
    std::unique_ptr<door> built(tarvel_h::d_factory::instance().build_door());
    // The cast to a reference throws if the factory built another class, so the test fails here
    // and does not go on with a wrong door.
    auto& d = dynamic_cast<tarvel_h::door&>(*built);
    // Changes width and height only and passes the door's own depth back in.
    d.set_size(vector3<int>(10000, 20000, d.get_depth()));
    d.recalc_primitives();
    // Holds references to parts inside the door, so the door must outlive the table. The back
    // strip can be checked although this door is single-sided, since it is rebuilt even when it is
    // not shown.
    const struct
    {
        const char* name;
        const primitives::path_extrusion& part;
    } parts[] = {{"rim", d.get_rim()}, {"front strip", d.get_front_frame()}, {"back strip", d.get_back_frame()}};
    for (const auto& p : parts) {
        // Reversing the corner order of the faces reverses the sign of the volume, so a part
        // turned inside out gives a negative number. The next check counts normals that disagree
        // with that order.
        EXPECT_GT(sweep_faces::signed_volume(p.part), 0.0) << p.name << ": the faces point inwards";
        EXPECT_EQ(sweep_faces::normals_against_corner_order(p.part), 0) << p.name;
    }
}

// ---- A design read back ----

TEST_F(tarvel_top_hung, a_door_of_each_style_comes_back_from_its_design)
{
    for (door_factory* factory : {static_cast<door_factory*>(&tarvel_h::d_factory::instance()),
                                  static_cast<door_factory*>(&tarvel_h_frameless::d_factory::instance())}) {
        SCOPED_TRACE(factory->get_name());
        // Picks the kind for which each factory makes double-sided profiles, so both designs also
        // hold a pair of fillings to be read back.
        factory->set_profile_kind(factory == &tarvel_h::d_factory::instance() ? 2 : 4);
        std::unique_ptr<door> d(factory->build_door());
        d->set_size(vector3<int>(9000, 24000, d->get_depth()));
        const std::string text = design_text::text_of(*d);
        std::unique_ptr<zel::object> read = design_text::read_design_object(text);
        auto* back = dynamic_cast<door*>(read.get());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->class_id(), d->class_id());
        EXPECT_EQ(get_tarvel_profile_kind(back), get_tarvel_profile_kind(d.get()));
        EXPECT_NE(dynamic_cast<double_filling*>(back->get_filling()), nullptr);
        // Writing the door that was read and comparing the whole text catches a value that was
        // saved but lost or changed in reading, without a check for each field.
        EXPECT_EQ(design_text::text_of(*back), text) << "written again, the same text";
    }
}

} // namespace catalogue_doors_tarvel_hanging_style_test
