// The Teskel door style: the double filling its factory makes, the front
// styles with the heights of their sunken borders, the reset of a door too
// low for a pattern, trimming from one style to another, a saved style the
// door cannot take, the display name and the collection code, the coupling
// of the faces' and the profiles' colours (and that it ends), the side and
// bottom profiles, the parts the door takes and a design read back.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "modelbase/translation_repository.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/styles/lumo/lumo_profiles.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_teskel_style_test {

using namespace zel::doors;
using zel::object;
using point = std::pair<double, double>;

// Every test starts from a complete set of registered classes, descriptors and factories and an
// empty design. The four colours differ only in the groups they belong to, and those groups decide
// which part accepts a colour and how far a colour change travels, so a group added to or taken
// from one of them changes what the colour tests prove.
struct teskel_style : ::testing::Test
{
    void SetUp() override
    {
        // Registration runs from classes over descriptors and placement strategies to the door
        // factories, and TearDown undoes it in the reverse order. The descriptors are freed before
        // they are built, so that nothing built earlier is left among them.
        register_all_classes(zel::get_object_factory());
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // White and oak are in the door groups as well as in the Teskel profile group, so either
        // can pass from a segment to the side profiles and back.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_TESKEL", "ALLOWED_COLORS_TESKEL_COUNTRY",
                                           "ALLOWED_PROFILE_COLORS_TESKEL", "STD_BUMPER_COLORS"});
        oak = colours.add("TEST_OAK", {"ALLOWED_COLORS_TESKEL", "ALLOWED_COLORS_TESKEL_COUNTRY",
                                       "ALLOWED_PROFILE_COLORS_TESKEL", "STD_BUMPER_COLORS"});
        // Mirror is a door colour and a centre colour but in no profile group: segments take it,
        // side profiles do not.
        mirror = colours.add("TEST_MIRROR", {"ALLOWED_COLORS_TESKEL", "ALLOWED_COLORS_TESKEL_COUNTRY_CENTER"});
        // Alu is in the general profile group but not in the Teskel one. It is made the default
        // profile colour below, so a Teskel profile that wrongly used that default would show up
        // as alu instead of white.
        alu = colours.add("TEST_ALU", {"PROFILE_COLORS", "STD_BUMPER_COLORS"});
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_DOORS_BACKSIDE", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color("qrv_bumper", alu);
        // The factory is a single shared instance and remembers its profile kind from one test to
        // the next, so the kind is put back to 0 for each test.
        teskel_b::d_factory::instance().set_profile_kind(0);
    }
    void TearDown() override
    {
        // The doors are destroyed first, while the factories, strategies, descriptors and classes
        // they were built with are still registered.
        space.clear();
        // Default colours are kept by key outside the fixture, so each one added in SetUp has to
        // be taken out again or it would outlive the test.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_DOORS_BACKSIDE", "DEFAULT_PROFILE_COLOR", "qrv_bumper"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A door 9000 wide of the height in the design (owned by it).
    teskel_b::door* door_in_space(int height = 24000)
    {
        // The door belongs to the space from add_object on, so callers keep a plain pointer and
        // must not delete it. Width and height are set only afterwards; the depth is the one the
        // door already has.
        auto* d = dynamic_cast<teskel_b::door*>(teskel_b::d_factory::instance().build_door());
        EXPECT_NE(d, nullptr);
        space.add_object(d);
        d->set_size(vector3<int>(9000, height, d->get_depth()));
        return d;
    }
    // Takes one side of the double filling, false for the front and true for the back. The result
    // is null when the door has no double filling or that side is not a segmented one.
    static segmented_filling* face(const zel::doors::door& d, bool back)
    {
        const auto* pair = dynamic_cast<const double_filling*>(d.get_filling());
        return pair ? dynamic_cast<segmented_filling*>(pair->get_filling(back)) : nullptr;
    }
    // Gives segment 0 of the front face, the one that receives the borders, or null when the front
    // is missing or has no segment.
    static segment* first_front(const zel::doors::door& d)
    {
        segmented_filling* f = face(d, false);
        return f && f->get_segment_count() > 0 ? f->get_segment(0) : nullptr;
    }
    // Heights come in the order of the segment's own list for side 0 and are not sorted, so
    // comparing them with a style's heights checks the order of the borders too.
    static std::vector<int> border_heights(const segment& s)
    {
        std::vector<int> found;
        for (unsigned i = 0; i < s.get_profile_count(0); ++i) {
            // An empty place in the list is skipped, so the result can be shorter than the profile
            // count.
            if (const object* p = s.get_profile(0, i)) {
                found.push_back(p->get_position().y);
            }
        }
        return found;
    }

    zel::object_space space{nullptr};
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, oak, mirror, alu;
};

// Reduces the outline to its x and z values and keeps the vertex order. A comparison therefore
// also fails when the same shape starts at another corner or runs the other way round.
std::vector<point> points_of(const primitives::path_extrusion& e)
{
    std::vector<point> p;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        p.emplace_back(e.get_polygon_vertex(i).x, e.get_polygon_vertex(i).z);
    }
    return p;
}

// ---- The factory ----

TEST_F(teskel_style, the_factory_builds_a_teskel_door_with_a_double_filling_of_two_one_segment_faces)
{
    teskel_b::d_factory& factory = teskel_b::d_factory::instance();
    EXPECT_EQ(factory.get_name(), "teskel_b");
    EXPECT_EQ(factory.get_info_name(), "qrv_teskel_rolling");
    EXPECT_EQ(door_factory_registry::instance().find("teskel_b"), &factory);
    EXPECT_EQ(factory.create_div_profile(), nullptr);
    EXPECT_EQ(factory.create_top_profile(), nullptr);
    EXPECT_EQ(factory.create_backwall_attachment(&catalogue_translations), nullptr);
    // The profile kind does not change the class of the side profile: all three kinds give the
    // same one.
    for (int kind : {0, 1, 2}) {
        factory.set_profile_kind(kind);
        std::unique_ptr<base_profile> side(factory.create_side_profile());
        EXPECT_EQ(side->class_id(), "qrv_teskel_profile");
    }
    // Set back to 0 because the loop leaves the shared factory at kind 2, and the filling and the
    // system below are built by that same factory.
    factory.set_profile_kind(0);
    std::unique_ptr<filling> made(factory.create_filling());
    auto* pair = dynamic_cast<double_filling*>(made.get());
    ASSERT_NE(pair, nullptr);
    // The two faces of 80 checked below take 160 of these 350; the other 190 belong to neither
    // face.
    EXPECT_EQ(pair->get_depth(), 350);
    for (bool back : {false, true}) {
        auto* f = dynamic_cast<segmented_filling*>(pair->get_filling(back));
        ASSERT_NE(f, nullptr) << back;
        EXPECT_EQ(f->get_depth(), 80);
        ASSERT_EQ(f->get_segment_count(), 1u);
    }
    // A segment is as deep as its material: in a Teskel system 80.
    zel::doors::system* s =
        rolling_system::add_system(space, "qrv_teskel_rolling", nullptr, factory, 20000, 9000);
    for (const segment* part : zel::find_descendants<segment>(s)) {
        EXPECT_EQ(part->get_depth(), 80);
    }

    teskel_b::door* d = door_in_space();
    EXPECT_EQ(d->class_id(), "qrv_teskel_b_door");
    EXPECT_EQ(d->get_type_key(), "TESKEL_B");
    EXPECT_EQ(d->get_line_key(), "TESKEL");
    EXPECT_EQ(d->get_front_style(), 0);
    EXPECT_EQ(d->get_side_profile(false)->class_id(), "qrv_teskel_profile");
    EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_teskel_bottom_profile");
    // No colour was set on this door. The white of both faces comes from the defaults for doors
    // and for door backs registered in SetUp.
    EXPECT_EQ(first_front(*d)->get_color(), white);
    EXPECT_EQ(face(*d, true)->get_segment(0)->get_color(), white);
    // The door is moved along x only, and its filling must still be at depth 0, the same value the
    // side blade gives as its filling depth position.
    d->set_position(vector3<int>(100, 0, 0));
    EXPECT_EQ(d->get_filling()->get_position().z, 0) << "the Teskel blade's filling depth";
    // The door listens for coloured segments only while it is in the design. remove_object hands
    // the door back to the caller, so it is still alive when the second check looks for its
    // registration.
    EXPECT_TRUE(space.get_messenger()->is_registered(d, MSG_CHANNEL_SEGMENT_COLORED));
    std::unique_ptr<object> out(space.remove_object(d));
    EXPECT_FALSE(space.get_messenger()->is_registered(d, MSG_CHANNEL_SEGMENT_COLORED)) << "left with the design";
}

// ---- Front styles ----

TEST(teskel_front_styles, the_borders_of_each_style_lie_at_the_patterns_heights)
{
    // Styles 1 and 2 keep their heights whatever the door's height, and 9750 is the middle of 8230
    // and 11270. The heights of styles 3 to 5 fit 50 + (height - 1400) * k / n with n = 2, 3 and
    // 4, fractions dropped. For style 5, 24000 gives steps of 22600 / 4 = 5650, so 5700, 11350,
    // 17000; 15560 gives steps of 14160 / 4 = 3540, so 3590, 7130, 10670.
    const struct
    {
        int style;
        int height;
        std::vector<int> borders;
    } rows[] = {
        {0, 24000, {}},
        {1, 24000, {8230, 11270}},
        {1, 15560, {8230, 11270}},
        {2, 24000, {9750}},
        {2, 15560, {9750}},
        {3, 24000, {11350}},
        {4, 24000, {7583, 15116}},
        {5, 24000, {5700, 11350, 17000}},
        {5, 15560, {3590, 7130, 10670}},
        {6, 24000, {}},
        {7, 24000, {}},
        {-1, 24000, {}},
    };
    // Styles outside 1 to 5, the negative one included, give an empty list rather than an error,
    // so a caller can ask for any number.
    for (const auto& r : rows) {
        EXPECT_EQ(teskel_b::front_style_heights(r.style, r.height), r.borders)
            << "style " << r.style << ", height " << r.height;
    }
}

TEST_F(teskel_style, a_country_pattern_lays_its_borders_into_the_first_front_segment_and_names_the_door)
{
    // A repository of the test's own with English chosen fixes the word "Door", so the names can
    // be compared whole and do not depend on the shared translations.
    zel::translation_repository own;
    own.add_dict_entry(new zel::dict_entry("ODN_DOOR", "Deur", "Door", "Tür", "Porte", "Porta", "Puerta"));
    own.set_language("English");
    teskel_b::door* d = door_in_space();
    // Indexed by the style number, which is why the first entry, for the plain style, is empty.
    const char* suffixes[] = {"", " (Country A)", " (Country B)", " (Country C)", " (Country D)", " (Country E)"};
    // This door never enters the design and serves only for the names. The door in the design,
    // which has a height, serves for borders, flags and colours.
    std::unique_ptr<teskel_b::door> named(new teskel_b::door(&own));
    for (int style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        named->set_front_style(style);
        EXPECT_EQ(named->get_display_name(), std::string("Door") + suffixes[style]);
        d->set_front_style(style);
        EXPECT_EQ(d->get_front_style(), style);
        EXPECT_EQ(border_heights(*first_front(*d)), teskel_b::front_style_heights(style, 24000));
        // The flag is kept twice, on the door and on its front segments, and both copies must
        // follow the style.
        EXPECT_EQ(d->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS), style != 0);
        EXPECT_EQ(first_front(*d)->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS), style != 0);
        EXPECT_FALSE(face(*d, true)->get_segment(0)->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS)) << "never the back";
        EXPECT_EQ(face(*d, true)->get_segment(0)->get_profile_count(0), 0u);
        EXPECT_EQ(d->get_collection_code(), style == 0 ? "" : "F027") << "alone: no line to name the plain code";
        EXPECT_EQ(d->get_allowed_color_group(nullptr), zel::find_color_group("ALLOWED_COLORS_TESKEL"))
            << "the segments' group stays";
        // Only this second colour group changes with a pattern. It then becomes the centre group,
        // which among the fixture's colours holds mirror alone.
        EXPECT_EQ(d->get_allowed_color_group_b(nullptr),
                  zel::find_color_group(style == 0 ? "ALLOWED_COLORS_TESKEL" : "ALLOWED_COLORS_TESKEL_COUNTRY_CENTER"));
        // A border's z equals the depth of its segment, so it lies on the outer face and not at
        // the segment's origin.
        for (const object* p : zel::find_descendants<sunken_border_profile>(first_front(*d))) {
            EXPECT_EQ(p->get_position().z, first_front(*d)->get_depth()) << "on the front face";
        }
    }
    // Going back down from style 5 shows that the suffix is worked out anew from the current
    // style: it is neither appended to the last name nor left behind at style 0.
    named->set_front_style(3);
    EXPECT_EQ(named->get_display_name(), "Door (Country C)");
    named->set_front_style(0);
    EXPECT_EQ(named->get_display_name(), "Door");
    // A door in a system of the line: the line's code without a pattern.
    zel::doors::system* s =
        rolling_system::add_system(space, "qrv_teskel_rolling", nullptr, teskel_b::d_factory::instance(), 20000, 9000);
    auto* in_system = zel::find_descendants<teskel_b::door>(s).front();
    const std::string plain_code = in_system->get_collection_code();
    EXPECT_FALSE(plain_code.empty());
    EXPECT_NE(plain_code, "F027");
    // The height is set to 20000 so that the door is certainly above 15560, below which a pattern
    // is dropped and F027 would not appear.
    in_system->set_size(vector3<int>(in_system->get_width(), 20000, in_system->get_depth()));
    in_system->set_front_style(2);
    EXPECT_EQ(in_system->get_collection_code(), "F027");
    in_system->set_front_style(0);
    EXPECT_EQ(in_system->get_collection_code(), plain_code);
}

// From style 5 to 2 the list is trimmed from its end and the first border
// moves to 9750; style 0 takes every front decor profile away, whatever its kind.
TEST_F(teskel_style, a_new_style_trims_the_borders_from_the_end_and_no_pattern_takes_every_front_strip)
{
    teskel_b::door* d = door_in_space();
    d->set_front_style(5);
    segment* first = first_front(*d);
    ASSERT_EQ(first->get_profile_count(0), 3u);
    // The pointer is kept to show that the first border is moved and not replaced: the same object
    // goes from 5700 to 9750.
    const object* kept = first->get_profile(0, 0);
    d->set_front_style(2);
    ASSERT_EQ(first->get_profile_count(0), 1u);
    EXPECT_EQ(first->get_profile(0, 0), kept) << "the last two went";
    EXPECT_EQ(border_heights(*first), std::vector<int>{9750});
    // A plain decor profile that no style has put there. It stands in the same list as the
    // borders, and the plain style has to clear it along with them.
    auto* other = new decor_profile(&catalogue_translations);
    first->add_profile(0, other);
    ASSERT_EQ(first->get_profile_count(0), 2u);
    // After this call neither the kept border nor the added profile belongs to the segment any
    // more, so their pointers must not be used again.
    d->set_front_style(0);
    EXPECT_EQ(first->get_profile_count(0), 0u);
    // The count above looks at the list for side 0 only. This search makes sure that no profile
    // has left the list but stayed somewhere below the segment.
    EXPECT_TRUE(zel::find_descendants<decor_profile>(first).empty());
}

// A door of 15560 keeps its pattern when resized; one lower loses it.
TEST_F(teskel_style, a_door_resized_below_15560_loses_its_pattern_and_at_15560_keeps_it)
{
    teskel_b::door* d = door_in_space(20000);
    d->set_front_style(5);
    // Exactly at the limit the pattern stays, and the borders are placed again for the new height
    // without the style being set a second time.
    d->set_size(vector3<int>(9000, 15560, d->get_depth()));
    EXPECT_EQ(d->get_front_style(), 5);
    EXPECT_EQ(border_heights(*first_front(*d)), (std::vector<int>{3590, 7130, 10670})) << "following the new height";
    EXPECT_TRUE(first_front(*d)->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS));
    EXPECT_EQ(d->get_collection_code(), "F027");
    // One unit lower resets everything the pattern had brought: style number, borders, both flags,
    // collection code and name suffix.
    d->set_size(vector3<int>(9000, 15559, d->get_depth()));
    EXPECT_EQ(d->get_front_style(), 0);
    EXPECT_EQ(first_front(*d)->get_profile_count(0), 0u);
    EXPECT_FALSE(d->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS));
    EXPECT_FALSE(first_front(*d)->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS));
    EXPECT_NE(d->get_collection_code(), "F027");
    // This door uses the shared translations, so only the absence of the suffix is checked and not
    // the whole name.
    EXPECT_EQ(d->get_display_name().find("Country"), std::string::npos);
}

// A front divided into several segments: the borders go into the first,
// the look (flag and centre colour) to every front segment.
TEST_F(teskel_style, a_divided_front_gets_its_borders_in_the_first_segment_and_the_look_on_every_segment)
{
    teskel_b::door* d = door_in_space();
    segmented_filling* front = face(*d, false);
    auto* divider = new div_profile_std(&catalogue_translations);
    // At 12000 the divider splits the front of 24000 in the middle.
    divider->set_position(vector3<int>(0, 12000, 0));
    d->add_div_profile(divider);
    // add_div_profile puts a copy of its own into the door, so the original still belongs to the
    // test. With add_object it is different: there the door takes the offered object over.
    delete divider;
    ASSERT_EQ(front->get_segment_count(), 2u);
    d->set_front_style(3);
    for (segment* s : front->collect_segments()) {
        EXPECT_TRUE(s->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS)) << s->get_index();
        // With a pattern the centre of each segment has a colour of its own, which starts out
        // equal to the segment's colour.
        EXPECT_EQ(s->get_center_color(), s->get_color()) << s->get_index();
    }
    EXPECT_EQ(front->get_segment(0)->get_profile_count(0), 1u);
    EXPECT_EQ(front->get_segment(1)->get_profile_count(0), 0u);
    // A segment added to a patterned front takes the look on the next style set.
    d->set_front_style(4);
    // Changing straight from one pattern to another leaves the flag set on both segments; the
    // plain style is not needed in between.
    for (segment* s : front->collect_segments()) {
        EXPECT_TRUE(s->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS)) << s->get_index();
    }
}

// ---- Designs ----

TEST_F(teskel_style, a_patterned_door_comes_back_from_its_design_with_its_borders)
{
    teskel_b::door* d = door_in_space();
    d->set_front_style(4);
    const std::string text = design_text::text_of(*d);
    EXPECT_NE(text.find("<front_style>4</front_style>"), std::string::npos);
    zeltest::log_capture log;
    std::unique_ptr<object> read = design_text::read_design_object(text);
    // Reading a sound design must log nothing. Each line found becomes a failure of its own, so
    // its text appears in the test report.
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    auto* back = dynamic_cast<teskel_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_front_style(), 4);
    EXPECT_EQ(border_heights(*first_front(*back)), (std::vector<int>{7583, 15116}));
    EXPECT_TRUE(first_front(*back)->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS));
    // Writing the door that was read gives the same text again, which also covers everything the
    // checks above do not name, and shows that laying out the borders on reading does not add them
    // a second time.
    EXPECT_EQ(design_text::text_of(*back), text);

    // An older design without the key is a plain door, without a word.
    zeltest::log_capture older;
    // The key is cut out of the text of a plain door. Without it the style stays 0, and this is
    // not reported, unlike a key with a value out of range.
    std::unique_ptr<object> plain =
        design_text::read_design_object(design_text::without(design_text::text_of(*door_in_space()), "front_style"));
    EXPECT_EQ(dynamic_cast<teskel_b::door*>(plain.get())->get_front_style(), 0);
    EXPECT_TRUE(older.lines().empty());
}

// A saved front style the door cannot take (7) is told (file, door, key) and
// taken as plain: the door is laid out plain, named and coded as plain.
TEST_F(teskel_style, a_saved_front_style_out_of_range_is_told_and_the_door_read_plain)
{
    teskel_b::door* d = door_in_space();
    // The door is saved with a pattern and only the style number is replaced afterwards, so
    // whatever else the text holds of style 3 must not survive the reading either.
    d->set_front_style(3);
    const std::string text = design_text::with_value(design_text::text_of(*d), "front_style", "7");
    zeltest::log_capture log;
    std::unique_ptr<object> read = design_text::read_design_object(text);
    auto* back = dynamic_cast<teskel_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    // The message has to name the file and the class of the object as well as the key, so that the
    // wrong value can be found in a design.
    EXPECT_TRUE(log.contains("design.zelqv: qrv_teskel_b_door")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("key front_style")) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(back->get_front_style(), 0);
    EXPECT_EQ(back->get_display_name().find("Country"), std::string::npos);
    EXPECT_NE(back->get_collection_code(), "F027");
    EXPECT_EQ(back->get_allowed_color_group_b(nullptr), zel::find_color_group("ALLOWED_COLORS_TESKEL"));
    EXPECT_EQ(first_front(*back)->get_profile_count(0), 0u) << "laid out plain";
    EXPECT_FALSE(back->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS));
    EXPECT_FALSE(first_front(*back)->get_flag(FLAG_SEGPAT_SUNKEN_BORDERS));
}

// ---- Colours ----

// A back segment coloured with one of the line's profile colours: its twin
// at the same height on the front and both side profiles take it (the
// profiles then give it to every segment); the chain of messages ends at
// once. A colour that is no profile colour reaches the twin only.
TEST_F(teskel_style, a_back_segments_colour_reaches_its_front_twin_and_as_a_profile_colour_the_profiles)
{
    teskel_b::door* d = door_in_space();
    segment* back = face(*d, true)->get_segment(0);
    segment* front = first_front(*d);
    // The first change starts at the back and the second at the front, so the coupling of the
    // twins is checked in both directions.
    ASSERT_TRUE(back->set_color(oak));
    EXPECT_EQ(front->get_color(), oak);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), oak);
    EXPECT_EQ(d->get_side_profile(true)->get_color(), oak);
    // Colouring the back sends one message, and colouring the twin in answer sends a second one
    // inside it. That one finds the colours already equal and sets nothing, which is what keeps
    // the two faces from calling each other without end.
    EXPECT_LE(d->get_deepest_message_nesting(), 2) << "the twin's message finds everything coloured";

    // Mirror is not in the Teskel profile group, so the faces change while both side profiles stay
    // oak from the step before.
    ASSERT_TRUE(front->set_color(mirror));
    EXPECT_EQ(back->get_color(), mirror);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), oak) << "no profile colour";
    EXPECT_EQ(d->get_side_profile(true)->get_color(), oak);
}

TEST_F(teskel_style, a_side_profiles_colour_goes_to_the_other_profile_every_segment_and_its_bumper)
{
    teskel_b::door* d = door_in_space();
    segmented_filling* front = face(*d, false);
    // The divider gives the front a second segment, so the colour has to reach more than the first
    // segment of a face.
    auto* divider = new div_profile_std(&catalogue_translations);
    divider->set_position(vector3<int>(0, 12000, 0));
    d->add_div_profile(divider);
    delete divider;
    base_profile* left = d->get_side_profile(false);
    // The bumper is attached before the colouring. It can follow the profile because oak is a
    // bumper colour too.
    bumper* b = left->create_bumper(0);
    left->set_bumper(b);
    ASSERT_TRUE(left->set_color(oak));
    EXPECT_EQ(d->get_side_profile(true)->get_color(), oak);
    // Searches the whole door, so the segments of both faces are covered.
    for (segment* s : zel::find_descendants<segment>(d)) {
        EXPECT_EQ(s->get_color(), oak);
    }
    EXPECT_EQ(front->get_segment_count(), 2u);
    EXPECT_EQ(b->get_color(), oak);
    // Without a door only the profile and its bumper.
    teskel::teskel_profile alone(&catalogue_translations);
    // A profile that stands alone has no other profile and no segments to inform; colouring it
    // must still succeed and reach its bumper.
    bumper* own = alone.create_bumper(1);
    alone.set_bumper(own);
    ASSERT_TRUE(alone.set_color(oak));
    EXPECT_EQ(own->get_color(), oak);
    EXPECT_EQ(d->get_side_profile(true)->get_color(), oak);
}

// A colour change told on the object-properties channel by a segment of the
// door: a profile in the old colour takes the new one (and, by its own rule,
// gives it to the other profile and the segments); a change from a colour no
// profile has moves nothing, and one told by a segment of another door
// changes nothing on this door.
TEST_F(teskel_style, a_colour_change_of_its_own_segment_on_the_properties_channel_moves_the_profiles_in_the_old_colour)
{
    // Walnut is in the door group and in the Teskel profile group, so a profile can accept it. No
    // part has it beforehand, so finding it on a profile proves that the message was followed.
    const refcount_ptr<zel::object_color> walnut = colours.add("TEST_WALNUT", {"ALLOWED_COLORS_TESKEL",
                                                                               "ALLOWED_PROFILE_COLORS_TESKEL"});
    teskel_b::door* d = door_in_space();
    teskel_b::door* other = door_in_space();
    segment* own = first_front(*d);
    // The message goes straight to the first door and the sender keeps its real colour. Whatever
    // moves therefore moves because of the colours named in the message, not because a segment was
    // really painted.
    auto tell = [&](segment* sender, const refcount_ptr<zel::object_color>& from,
                    const refcount_ptr<zel::object_color>& to) {
        d->on_message(new zel::color_change_message(sender, zel::MSG_ID_COLOR_CHANGED, from, to),
                      zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    };
    ASSERT_EQ(d->get_side_profile(false)->get_color(), white);
    // The two messages that must be ignored come first, while the profiles are still white. After
    // the accepted one they would be walnut and the checks would prove nothing.
    tell(first_front(*other), white, walnut);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), white) << "another door's segment";
    tell(own, oak, walnut);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), white) << "no profile in the old colour";
    tell(own, white, walnut);
    EXPECT_EQ(d->get_side_profile(false)->get_color(), walnut);
    EXPECT_EQ(d->get_side_profile(true)->get_color(), walnut);
    EXPECT_EQ(other->get_side_profile(false)->get_color(), white);
}

// ---- Profiles ----

TEST_F(teskel_style, the_side_blade_keeps_its_section_order_and_its_depth_mirror_is_the_same_outline)
{
    // The section is 20 wide and 350 deep, and the two corners at x = 0 are cut in two short edges
    // each, for example from (20, 0) over (6, 6) to (0, 20).
    teskel::teskel_profile blade(&catalogue_translations);
    const std::vector<point> built = {{6, 6}, {0, 20}, {0, 330}, {6, 344}, {20, 350}, {20, 0}};
    EXPECT_EQ(points_of(blade.get_extrusion()), built) << "not reversed";
    // Mirroring turns each z into 350 - z and reverses the order of the points. The last point
    // (20, 0) becomes (20, 350) and comes first, then (20, 350) becomes (20, 0), and so on: the
    // same closed outline, begun two points earlier.
    blade.mirror_depth();
    EXPECT_EQ(points_of(blade.get_extrusion()),
              (std::vector<point>{{20, 350}, {20, 0}, {6, 6}, {0, 20}, {0, 330}, {6, 344}}));
    teskel::teskel_profile right(&catalogue_translations);
    // A right blade has each x negated and the points in reverse order. Negating alone would turn
    // the direction of the outline round; the reversal restores it.
    right.set_side(2);
    std::vector<point> mirrored;
    for (auto p = built.rbegin(); p != built.rend(); ++p) {
        mirrored.emplace_back(-p->first, p->second);
    }
    EXPECT_EQ(points_of(right.get_extrusion()), mirrored);
    EXPECT_EQ(blade.get_profile_width(), 20);
    EXPECT_EQ(blade.get_profile_depth(), 350);
    EXPECT_EQ(blade.get_overlap(), 250);
    EXPECT_EQ(blade.get_filling_depth_position(), 0);
    EXPECT_EQ(blade.get_corner_offsets(), (std::array<int, 4>{420, 0, 420, 0}));
    EXPECT_EQ(blade.get_profile_info(), &teskel::profile_info::instance());
    const refcount_ptr<zel::object_color> glass4 = colours.add("TEST_GLASS4", {"MATERIAL_4+5MM"});
    const refcount_ptr<zel::object_color> glass6 = colours.add("TEST_GLASS6", {"MATERIAL_6MM"});
    // The insertion is 0 without a colour, for both glass groups and for a plain door colour, so
    // the filling's size does not depend on its material.
    for (const auto& c : {refcount_ptr<zel::object_color>(), glass4, glass6, white}) {
        EXPECT_EQ(blade.get_filling_insertion(c), 0) << "no material rule";
    }
    // A new blade takes its colour from the door default, white, and not from the default profile
    // colour, which is alu here.
    EXPECT_EQ(blade.get_color(), white) << "the door colour";
    // A refused colour is reported by the return value, so a caller has to look at it before
    // relying on the change.
    EXPECT_FALSE(blade.set_color(alu)) << "not a Teskel profile colour";
}

TEST_F(teskel_style, a_bumper_stands_20_into_the_blade_and_the_bottom_profile_lies_flat_under_the_filling)
{
    teskel::teskel_profile right(&catalogue_translations);
    right.set_side(2);
    bumper* b = right.create_bumper(1);
    right.set_bumper(b);
    EXPECT_EQ(b->get_position(), vector3<int>(0, 0, 20));
    teskel::teskel_profile left(&catalogue_translations);
    left.set_side(1);
    bumper* c = left.create_bumper(0);
    left.set_bumper(c);
    // The left bumper is placed by its other end, so its own depth is added to the 20 that is
    // enough on the right.
    EXPECT_EQ(c->get_position(), vector3<int>(0, 0, 20 + c->get_depth())) << "turned on a left profile";

    teskel_b::door* d = door_in_space();
    teskel::teskel_bottom_profile bottom(&catalogue_translations);
    EXPECT_EQ(bottom.get_color(), white);
    // The width is kept while height and depth are overwritten with the profile's fixed 10 and
    // 350, whatever was asked for. The size is changed in place.
    vector3<int> size(5000, 540, 190);
    EXPECT_TRUE(bottom.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(5000, 10, 350));
    vector3<int> at(1, 2, 3);
    // Without a door to place it on, the position is accepted as it is. With a door, as in the
    // next call, it is replaced by the door's origin.
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, nullptr));
    EXPECT_EQ(at, vector3<int>(1, 2, 3));
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, d));
    EXPECT_EQ(at, vector3<int>(0, 0, 0));
    // Placed on a door, the profile takes the door's width, so 5000 becomes 9000.
    vector3<int> placed = size;
    EXPECT_TRUE(bottom.adapt_placing_size(&bottom, placed, d));
    EXPECT_EQ(placed.x, 9000);
    // A later move may shift the profile along x only: height and depth are forced back to 0.
    vector3<int> where(40, 50, 60);
    EXPECT_TRUE(bottom.adapt_position(where, 0));
    EXPECT_EQ(where, vector3<int>(40, 0, 0));
    EXPECT_EQ(bottom.get_filling_insertion(), 0);
    EXPECT_EQ(bottom.get_first_segment_offset(white), 0);
}

// ---- What the door takes ----

// A divider that counts its living copies.
struct counted_divider : div_profile_std
{
    // One counter for all copies, raised by both constructors and lowered by the destructor. If
    // the copy constructor did not count, each copy would later lower the number without ever
    // having raised it.
    static inline int alive = 0;
    explicit counted_divider(zel::translation_repository* repository) : div_profile_std(repository) { ++alive; }
    counted_divider(const counted_divider& other) : div_profile_std(other) { ++alive; }
    ~counted_divider() override { --alive; }
    // Without this override the door's copy would not be a counted_divider: it would neither be
    // counted nor found by the search for this type.
    object* do_clone() const override { return new counted_divider(*this); }
};

// A divider handed to the door with add_object is the door's: what it does
// not keep of it (it inserts a copy of its own) is deleted, so nothing of the
// offered divider is left over outside the door.
TEST_F(teskel_style, an_offered_divider_leaves_nothing_behind_outside_the_door)
{
    teskel_b::door* d = door_in_space();
    auto* divider = new counted_divider(&catalogue_translations);
    divider->set_position(vector3<int>(0, 10000, 0));
    // From here on the offered divider may be gone, so its pointer is not used again.
    ASSERT_TRUE(d->add_object(divider));
    // As many dividers are alive as hang below the door. A forgotten original would make the left
    // side larger by one.
    EXPECT_EQ(static_cast<std::size_t>(counted_divider::alive), find_descendants<counted_divider>(d).size());
    space.clear();
    EXPECT_EQ(counted_divider::alive, 0);
}

TEST_F(teskel_style, the_door_takes_its_parts_its_grips_and_every_divider_which_goes_into_its_front)
{
    teskel_b::door* d = door_in_space();
    // Each row builds its part only when its turn comes, so every check gets a fresh object.
    const struct
    {
        const char* what;
        std::function<object*()> make;
        bool taken;
    } rows[] = {
        {"a Teskel side profile", [] { return new teskel::teskel_profile(&catalogue_translations); }, true},
        {"a Teskel bottom profile", [] { return new teskel::teskel_bottom_profile(&catalogue_translations); }, true},
        {"a double filling", [] { return new double_filling(&catalogue_translations); }, true},
        {"an open Teskel grip", [] { return new teskel_grip_inlaying_open(&catalogue_translations); }, true},
        {"a closed Teskel grip", [] { return new teskel_grip_inlaying_closed(&catalogue_translations); }, true},
        {"the RAL grip", [] { return new grip_inlaying_open_ral(&catalogue_translations); }, true},
        {"a standard divider", [] { return new div_profile_std(&catalogue_translations); }, true},
        {"a Dalent divider", [] { return new div_profile_dalent(&catalogue_translations); }, true},
        {"a segmented filling", [] { return new segmented_filling(&catalogue_translations); }, false},
        {"a Lumo side profile", [] { return new lumo::lumo_profile(&catalogue_translations); }, false},
        {"a Lumo grip", [] { return new lumo_grip_v3(&catalogue_translations); }, false},
    };
    for (const auto& r : rows) {
        // accept_object only asks whether the door would take the part. Ownership stays here, and
        // the part is deleted at the end of each round, even when the answer is yes.
        std::unique_ptr<object> part(r.make());
        EXPECT_EQ(d->accept_object(part.get()), r.taken) << r.what;
    }
    // Offering nothing is a plain refusal.
    EXPECT_FALSE(d->accept_object(nullptr));
    // A divider goes into the filling, not beside it.
    auto* divider = new div_profile_std(&catalogue_translations);
    divider->set_position(vector3<int>(0, 10000, 0));
    ASSERT_TRUE(d->add_object(divider));
    EXPECT_EQ(face(*d, false)->get_div_profile_count(), 1u);
    EXPECT_EQ(face(*d, false)->get_segment_count(), 2u);
    // The filling holds the divider further down, so none may appear among the door's direct
    // children.
    for (object* child : d->get_child_objects()) {
        EXPECT_EQ(dynamic_cast<div_profile*>(child), nullptr) << "no loose divider on the door";
    }
    // A grip becomes a plain child.
    auto* grip = new teskel_grip_inlaying_open(&catalogue_translations);
    // Unlike a divider, the grip is taken in itself and not as a copy, so its pointer stays valid
    // and can be asked for its parent.
    ASSERT_TRUE(d->add_object(grip));
    EXPECT_EQ(grip->get_parent(), d);
}

} // namespace catalogue_doors_teskel_style_test
