// A door in a design file: all its keys written and read back with its
// parts, the keys an older file may lack, the flags of older collection
// versions, and what a damaged file gives (a track outside the rails, ids
// that name no part).
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/styles/dalent/dalent_top_profile.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace catalogue_doors_door_xml_test {

using zel::doors::door;

// The key's element taken out of the text (its first occurrence).
std::string without(const std::string& text, const std::string& key)
{
    return zel_test::replace_first_match(text, "<" + key + ">[^<]*</" + key + ">", "");
}

std::string with_value(const std::string& text, const std::string& key, const std::string& value)
{
    return zel_test::replace_first_match(text, "<" + key + ">[^<]*</" + key + ">",
                                         "<" + key + ">" + value + "</" + key + ">");
}

// A part that asks its door for the door's parts while the design is read
// (before the door's own pass), as covers and profiles do: it keeps, for each
// lookup, whether the answer was nothing or a part of the class asked for.
class asking_part : public zel::object
{
public:
    asking_part() : zel::object(nullptr) {}
    zel::object* do_clone() const override { return new asking_part(*this); }
    std::string class_id() const override { return "test_asking_part"; }
    void on_xml_read(const zel::version& application, const zel::version& collection) override
    {
        zel::object::on_xml_read(application, collection);
        const auto* d = dynamic_cast<const door*>(get_parent());
        if (!d) {
            return;
        }
        // The answers are compared as objects: a part of another class
        // answered under the asked type is what is looked for.
        const auto fits = [](const zel::object* answered, auto* as_class) {
            return !answered || dynamic_cast<decltype(as_class)>(const_cast<zel::object*>(answered)) != nullptr;
        };
        answers_fit = fits(d->get_side_profile(false), static_cast<zel::doors::base_profile*>(nullptr)) &&
                      fits(d->get_side_profile(true), static_cast<zel::doors::base_profile*>(nullptr)) &&
                      fits(d->get_bottom_profile(), static_cast<zel::doors::base_bottom_profile*>(nullptr)) &&
                      fits(d->get_top_profile(), static_cast<zel::doors::base_top_profile*>(nullptr)) &&
                      fits(d->get_filling(), static_cast<zel::doors::filling*>(nullptr));
        asked = true;
    }
    static inline bool asked = false;
    static inline bool answers_fit = false;
};

struct door_file : ::testing::Test
{
    void SetUp() override
    {
        zel::get_object_factory()["test_asking_part"] = [] { return new asking_part; };
        asking_part::asked = false;
        asking_part::answers_fit = false;
        test_door_style::register_test_door_style();
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);
    }
    void TearDown() override
    {
        zel::get_object_factory().erase("test_asking_part");
        test_door_style::unregister_test_door_style();
        zel::clear_color_repositories();
    }

    // A door read from the text, as a design read names its file.
    std::unique_ptr<door> read(const std::string& text, const char* collection = "1.21.13.0") const
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto d = std::make_unique<test_door_style::door>();
        zel::xml_read_source source("design.zelqv");
        d->read_from_xml(element, zel::version("1.4.1.0"), zel::version(collection));
        return d;
    }
    // A built door with every key away from its default.
    std::unique_ptr<door> full_door()
    {
        style.with_top_profile = true;
        std::unique_ptr<door> d(style.build_door());
        d->set_size(vector3<int>(9000, 23000, 350));
        d->set_track_index(2);
        d->set_subgroup(1);
        const bool flags[6] = {true, true, true, true, true, true};
        static_cast<test_door_style::door&>(*d).set_values(true, flags);
        return d;
    }
    test_door_style::factory style;
    refcount_ptr<zel::object_color> white;
};

TEST_F(door_file, a_door_comes_back_with_every_key_and_its_parts)
{
    const std::unique_ptr<door> d = full_door();
    const std::string text = test_door_style::xml_text_of(*d);
    for (const char* key :
         {"left_profile_id", "right_profile_id", "bottom_profile_id", "top_profile_id", "filling_id",
          "track_index", "fixed_width", "subgroup", "left_damper", "right_damper", "middle_damper",
          "needs_damper_guider", "stopper_left", "stopper_right"}) {
        EXPECT_NE(text.find(std::string("<") + key + ">"), std::string::npos) << key;
    }
    EXPECT_NE(text.find("<fixed_width>1</fixed_width>"), std::string::npos) << "written as an int";

    zeltest::log_capture log;
    const std::unique_ptr<door> back = read(text);
    EXPECT_TRUE(log.lines().empty()) << log.text();
    EXPECT_EQ(test_door_style::xml_text_of(*back), text) << "written again, the same text";
    EXPECT_EQ(back->get_id(), d->get_id());
    EXPECT_EQ(back->get_track_index(), 2u);
    EXPECT_EQ(back->get_subgroup(), 1);
    EXPECT_TRUE(back->is_fixed_width());
    for (bool right : {false, true}) {
        EXPECT_TRUE(back->has_damper(right));
        EXPECT_TRUE(back->has_stopper(right));
        ASSERT_NE(back->get_side_profile(right), nullptr);
        EXPECT_EQ(back->get_side_profile(right)->get_id(), d->get_side_profile(right)->get_id());
        EXPECT_EQ(back->get_side_profile(right)->get_parent(), back.get());
    }
    EXPECT_TRUE(back->has_middle_damper());
    EXPECT_TRUE(back->needs_damper_guider());
    ASSERT_NE(back->get_filling(), nullptr);
    EXPECT_EQ(back->get_filling()->get_id(), d->get_filling()->get_id());
    ASSERT_NE(back->get_bottom_profile(), nullptr);
    ASSERT_NE(back->get_top_profile(), nullptr);
    EXPECT_EQ(back->get_top_profile()->get_id(), d->get_top_profile()->get_id());
}

TEST_F(door_file, a_dalent_top_profile_comes_back_as_itself_with_its_seal)
{
    zel::add_default_color("DEFAULT_PROFILE_COLOR", white);
    zel::add_default_color(zel::qrv_brush_seal_hor, white);
    // The line's profile colours hold the default.
    auto& group = zel::get_color_group_repos()["ALLOWED_PROFILE_COLORS_DALENT_STD"];
    group = refcount_ptr<zel::color_group>(new zel::color_group("ALLOWED_PROFILE_COLORS_DALENT_STD"));
    group->add_color(white, 0);
    std::unique_ptr<door> d(style.build_door());
    auto* profile = new zel::doors::dalent_std::dalent_std_top_profile(nullptr);
    d->set_top_profile(profile);
    profile->set_size(vector3<int>(9000, 300, 400));
    EXPECT_EQ(profile->get_size(), vector3<int>(9000, 220, 140)) << "the line's height and depth";
    profile->set_brush_seal(new zel::doors::brush_seal_hor(nullptr));
    const std::string text = test_door_style::xml_text_of(*d);
    EXPECT_NE(text.find(zel::qrv_dalent_std_top_profile), std::string::npos) << text;

    zeltest::log_capture log;
    const std::unique_ptr<door> back = read(text);
    EXPECT_TRUE(log.lines().empty()) << log.text();
    const auto* read_profile = dynamic_cast<zel::doors::dalent_std::dalent_std_top_profile*>(back->get_top_profile());
    ASSERT_NE(read_profile, nullptr) << "read as the Dalent profile, not a base or a stand-in";
    EXPECT_EQ(read_profile->get_size(), vector3<int>(9000, 220, 140));
    EXPECT_EQ(read_profile->get_color(), white);
    ASSERT_NE(read_profile->get_brush_seal(), nullptr);
    EXPECT_EQ(read_profile->get_brush_seal()->get_parent(), read_profile);
    EXPECT_EQ(test_door_style::xml_text_of(*back), text) << "written again, the same text";
}

TEST_F(door_file, keys_an_older_file_lacks_take_their_defaults)
{
    const std::string text = test_door_style::xml_text_of(*full_door());
    const struct
    {
        const char* what;
        std::string text;
        bool middle, guider, left, right, stopper_left, stopper_right;
    } cases[] = {
        {"no middle damper and guider", without(without(text, "middle_damper"), "needs_damper_guider"), false,
         false, true, true, true, true},
        {"no left damper: none of the six is read", without(text, "left_damper"), false, false, false, false,
         false, false},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<door> back = read(c.text);
        EXPECT_EQ(back->has_middle_damper(), c.middle) << c.what;
        EXPECT_EQ(back->needs_damper_guider(), c.guider) << c.what;
        EXPECT_EQ(back->has_damper(false), c.left) << c.what;
        EXPECT_EQ(back->has_damper(true), c.right) << c.what;
        EXPECT_EQ(back->has_stopper(false), c.stopper_left) << c.what;
        EXPECT_EQ(back->has_stopper(true), c.stopper_right) << c.what;
    }

    // A door without top profile saved without its key.
    style.with_top_profile = false;
    std::unique_ptr<door> plain(style.build_door());
    const std::unique_ptr<door> back = read(without(test_door_style::xml_text_of(*plain), "top_profile_id"));
    EXPECT_EQ(back->get_top_profile(), nullptr);
    EXPECT_NE(test_door_style::xml_text_of(*back).find("<top_profile_id"), std::string::npos)
        << "written again, empty";
}

TEST_F(door_file, an_older_collection_version_marks_the_filling_calculations)
{
    const std::string text = test_door_style::xml_text_of(*full_door());
    const struct
    {
        const char* collection;
        bool width_flag, height_flag;
    } cases[] = {
        {"1.21.6.9", true, true},    {"1.21.7.0", false, true},  {"1.21.10.0", false, true},
        {"1.21.13.0", false, false}, {"1.22.0.0", false, false},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<door> back = read(text, c.collection);
        EXPECT_EQ(back->get_flag(zel::doors::FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION), c.width_flag)
            << c.collection;
        EXPECT_EQ(back->get_flag(zel::doors::FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION), c.height_flag)
            << c.collection;
    }
}

// A track index outside the three tracks is the default track 0, told once.
TEST_F(door_file, a_track_outside_the_rails_is_track_0_and_told)
{
    const std::unique_ptr<door> d = full_door();
    const std::string text = test_door_style::xml_text_of(*d);
    for (const char* bad : {"7", "3", "-1", "two"}) {
        zeltest::log_capture log;
        const std::unique_ptr<door> back = read(with_value(text, "track_index", bad));
        EXPECT_EQ(back->get_track_index(), 0u) << bad;
        EXPECT_EQ(log.count("design.zelqv"), 1) << bad << "\n" << log.text();
        EXPECT_EQ(log.count("track_index"), 1) << bad;
        EXPECT_NE(back->get_side_profile(false), nullptr) << "nothing else is lost";
        EXPECT_EQ(back->get_subgroup(), 1);
    }
}

// Ids that name no part, or no id at all: the parts are taken from the
// children, once told, and written back right.
TEST_F(door_file, ids_that_name_no_part_are_taken_from_the_children)
{
    const std::unique_ptr<door> d = full_door();
    const std::string text = test_door_style::xml_text_of(*d);
    const std::string damaged = with_value(without(without(text, "left_profile_id"), "bottom_profile_id"),
                                           "filling_id", "filling_42");
    zeltest::log_capture log;
    const std::unique_ptr<door> back = read(damaged);
    ASSERT_NE(back->get_side_profile(false), nullptr);
    EXPECT_EQ(back->get_side_profile(false)->get_id(), d->get_side_profile(false)->get_id());
    ASSERT_NE(back->get_bottom_profile(), nullptr);
    ASSERT_NE(back->get_filling(), nullptr);
    EXPECT_EQ(back->get_filling()->get_id(), d->get_filling()->get_id());
    EXPECT_EQ(log.count("names its parts wrongly"), 1) << log.text();
    EXPECT_EQ(log.count("design.zelqv"), 1);
    EXPECT_EQ(log.count("filling_42"), 1);
    EXPECT_EQ(test_door_style::xml_text_of(*back), text) << "saved again, the file is whole";
}

// Ids that name another part of the door (the filling named as every
// profile, a profile named as the filling): a part that asks the door for
// its parts while the design is read gets nothing or a part of the class it
// asked for, never another part taken for one; the door's pass then takes its
// parts from its children and tells what each id named.
TEST_F(door_file, ids_that_name_a_part_of_another_class_are_never_taken_for_one)
{
    const std::unique_ptr<door> d = full_door();
    const std::string text = test_door_style::xml_text_of(*d);
    const std::string filling = d->get_filling()->get_id();
    const std::string profile = d->get_side_profile(false)->get_id();
    std::string damaged = text;
    for (const char* key : {"left_profile_id", "right_profile_id", "bottom_profile_id", "top_profile_id"}) {
        damaged = with_value(damaged, key, filling);
    }
    damaged = with_value(damaged, "filling_id", profile);
    const std::string children = "<mb_children>";
    const std::size_t at = damaged.find(children);
    ASSERT_NE(at, std::string::npos);
    damaged.insert(at + children.size(), "<test_asking_part><mb_id>asking_1</mb_id></test_asking_part>");

    zeltest::log_capture log;
    const std::unique_ptr<door> back = read(damaged);
    ASSERT_TRUE(asking_part::asked);
    EXPECT_TRUE(asking_part::answers_fit) << "a lookup answered a part of another class";
    ASSERT_NE(back->get_side_profile(false), nullptr);
    EXPECT_EQ(back->get_side_profile(false)->get_id(), profile);
    ASSERT_NE(back->get_filling(), nullptr);
    EXPECT_EQ(back->get_filling()->get_id(), filling);
    EXPECT_NE(back->get_bottom_profile(), nullptr);
    EXPECT_NE(back->get_top_profile(), nullptr);
    EXPECT_EQ(log.count("names its parts wrongly"), 1) << log.text();
    EXPECT_GE(log.count("names a " + d->get_filling()->class_id()), 1) << log.text();
}

} // namespace catalogue_doors_door_xml_test
