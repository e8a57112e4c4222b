// The turning-door policies: each line's values, the colours a door may take
// and keep, the grips, back mirrors and locks a door allows, the sizes of the
// Halvo deluxe doors, and that only a committed grip or mirror leaves a
// message for the feedback panel.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/lines/common/line_turning_door_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_policies_turning_door_info_test {

using test_colours::grouped_colour;

// A door whose grip is its first grip child, which may face a corner and
// stand beside other doors.
class door : public catalogue_doubles::turning_door_double
{
public:
    // Searches the direct children in order and returns the first that is a grip, or null. Tests
    // can thus fit a grip with add_child_object and the policies find it. The returned pointer
    // stays with the door.
    zel::interior_grip* get_grip() const override
    {
        for (zel::object* c : get_child_objects()) {
            if (auto* g = dynamic_cast<zel::interior_grip*>(c)) {
                return g;
            }
        }
        return nullptr;
    }
    // Ignores both arguments and answers the flag, so a test can turn a door toward the corner
    // without building the geometry.
    bool faces_corner(const zel::object*, const zel::carcass_module*) const override { return facing_corner; }
    // Returns a copy of the list, but the doors in it are the originals, so a grip added to a
    // neighbour later is still seen.
    std::vector<zel::turning_door*> get_doors_beside() override { return beside; }

    // False by default, so a door placed in a corner module starts in the position where most
    // grips are refused.
    bool facing_corner = false;
    // Holds plain pointers that the door does not own; the neighbours must live as long as the
    // policy may ask about them.
    std::vector<zel::turning_door*> beside;
};

// An object of a given type identifier (for the grips only named by it).
class typed_object : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    // Has no parent. The identifier is the one thing that sets two of these objects apart.
    explicit typed_object(std::string id) : interior_object_stub(nullptr), type(std::move(id)) {}
    zel::object* do_clone() const override { return new typed_object(*this); }
    // A back mirror and a shelf are the same C++ class here, so a policy that accepts one and
    // refuses the other must have decided by this answer.
    std::string class_id() const override { return type; }
    std::string type;
};

// Registers a small set of colours whose group memberships differ on purpose, and clears them
// after each test. Colours, default colours and feedback are shared by the whole program, so a
// test that adds a name must remove it or have it listed in TearDown.
class TurningDoorPolicies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The kept glass and Cleaf groups of an earlier test go.
        free_interior_policies();
        // A member of the framed, frameless and deluxe groups and also the default colour. It is
        // valid on the doors used here, and getting it back for another colour means that colour
        // was refused.
        white = grouped_colour("TD_WHITE", {"ALLOWED_TURNING_DOOR_COLORS_RUNDVIK",
                                            "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_FRAMELESS",
                                            "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE"});
        // In the framed group but not the frameless one, so the same colour is accepted or refused
        // depending on the door's frame.
        glass = grouped_colour("TD_GLASS", {"ALLOWED_TURNING_DOOR_COLORS_RUNDVIK", "GLASS_ALL"});
        // The counterpart of glass: allowed on frameless doors, and its Cleaf group makes a
        // Rundvik front thinner.
        cleaf = grouped_colour("TD_CLEAF", {"ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_FRAMELESS", "CLEAF_ALL"});
        // Belongs to no group of currently allowed colours, so it can pass only through the rule
        // for a door that already has it.
        expired = grouped_colour("TD_EXPIRED", {"EXPIRED_TURNING_DOOR_COLORS_RUNDVIK"});
        // In no group at all, which makes it the colour that has to be replaced by the default.
        foreign = grouped_colour("TD_FOREIGN");
        zel::add_default_color("DEFAULT_RUNDVIK_TURNING_DOOR", white);
        // Kind 0 stands for no message. Without the reset, a message from an earlier test would
        // break the checks that a query leaves none.
        feedback.set_message(0, "", "");
    }
    // Also names groups, colours and defaults that just one test creates. Cleaning here and not in
    // that test keeps it working when an assertion ends the test early.
    void TearDown() override
    {
        for (const char* key : {"ALLOWED_TURNING_DOOR_COLORS_RUNDVIK", "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_FRAMELESS",
                                "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE", "GLASS_ALL", "CLEAF_ALL",
                                "EXPIRED_TURNING_DOOR_COLORS_RUNDVIK", "ALLOW_SUPPLEMENTARY_PANEL"}) {
            zel::get_color_group_repos().erase(key);
        }
        for (const char* id : {"TD_WHITE", "TD_GLASS", "TD_CLEAF", "TD_EXPIRED", "TD_FOREIGN", "TD_BACK"}) {
            zel::get_color_repos().erase(id);
        }
        for (const char* key : {"DEFAULT_RUNDVIK_TURNING_DOOR", "DEFAULT_SUPPLEMENTARY_COLOR_TURNING_DOORS",
                                "DEFAULT_MELAMINE"}) {
            zel::remove_default_color(key);
        }
        // Clears the message again, so tests outside this fixture do not start with one.
        feedback.set_message(0, "", "");
        free_interior_policies();
    }

    // A door of that width in that colour, with or without aluminium frame.
    static std::unique_ptr<door> make_door(int width, const refcount_ptr<zel::object_color>& color,
                                           bool alu_frame = false)
    {
        // The height of 20000 and the depth of 220 are fixed; the tests vary width, colour and
        // frame. A door used inside one expression lives to the end of that expression, so passing
        // its raw pointer there is valid.
        auto d = std::make_unique<door>();
        d->set_size({width, 20000, 220});
        d->set_color(color);
        d->alu_frame = alu_frame;
        return d;
    }

    refcount_ptr<zel::object_color> white, glass, cleaf, expired, foreign;
    // Built together with the fixture, before SetUp registers any colour, and new for each test.
    // Nothing it looks up can come from the test before.
    rundvik_turning_door_info rundvik;
};

template <class Policy> std::unique_ptr<turning_door_info> make_policy()
{
    // One function per class lets a table row name the policy's class, and each call gives a fresh
    // policy behind the common base.
    return std::make_unique<Policy>();
}

using policy_maker = std::unique_ptr<turning_door_info> (*)();

// Does not use the fixture, so the values are read without registered colours. Getters that take a
// door or a colour are given null and must answer the line's own value.
TEST(TurningDoorPolicyValues, EachLineSetsItsOwnValues)
{
    struct row
    {
        const char* name;
        policy_maker make;
        // The columns are filled by position and are nearly all plain integers. Two swapped
        // numbers would still compile, so a new column needs its place in each row and in the
        // legend above the table.
        int side_overlap, side_inset, vertical_overlap, vertical_inset, extended_overlap;
        // Lengths in tenths of a millimetre: a thickness of 190 belongs to the 19 mm lines.
        int grip_distance, thickness, top_clearance, placing_width, max_height, side_offset;
        bool lock, hinges_155, extra_extend, free_height, fixed_sizes;
        // One for the ordinary lines, two for the general deluxe line and three for the deluxe
        // lines of Rundvik and Brekko.
        int size_variants;
        // The group for doors without an aluminium frame. The base line has an empty key, and the
        // group for framed doors is checked in the next table.
        const char* plain_key;
        const char* default_key;
        int damper_a, damper_b;
    };
    // Keys used by several rows are named once, so lines that share a group or a default visibly
    // share it.
    const char* const rundvik_plain = "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_FRAMELESS";
    const char* const rundvik_default = "DEFAULT_RUNDVIK_TURNING_DOOR";
    const char* const high_gloss = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    const char* const high_gloss_default = "DEFAULT_RUNDVIK_TURNING_DOOR_HIGH_GLOSS";
    const char* const halvo = "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE";
    const char* const halvo_default = "DEFAULT_TURNING_DOOR_HALVO_DELUXE";
    // clang-format off
    const row rows[] = {
        // name, class, side overlap, side inset, vertical overlap, vertical inset, extended overlap,
        // grip distance, thickness, top clearance, placing size, maximum height, side offset,
        // lock, 155-degree hinges, extra extend, free height, fixed sizes, size variants,
        // plain-door key, default key, damper values
        {"base", make_policy<turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 100, 5000, 27800, 0, true, false, false, true, false, 1, "", "", 3000, 300},
        {"rundvik", make_policy<rundvik_turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 100, 5000, 27800, 0, true, true, true, true, false, 1, rundvik_plain, rundvik_default, 3000, 300},
        {"rundvik 38 sides", make_policy<rundvik_38side_turning_door_info>, -20, -20, 70, -20, 310, 220, 220, 100, 5000, 27800, 0, true, true, false, true, false, 1, rundvik_plain, rundvik_default, 3000, 300},
        {"19 mm", make_policy<interior19mm_turning_door_info>, 65, -25, 65, -25, 310, 190, 190, 100, 5000, 27800, 0, false, true, false, true, false, 1, "ALLOWED_TURNING_DOOR_COLORS_INTERIOR_19MM", rundvik_default, 3000, 300},
        {"new 19 mm", make_policy<interiornew19mm_turning_door_info>, 70, -20, 70, -20, 290, 190, 190, 135, 5000, 27800, 0, false, true, true, true, false, 1, "INTERIOR_NEW_19MM_ALL", "DEFAULT_INTERIOR_PRAVIK_19MM", 3000, 300},
        {"brekko", make_policy<brekko_turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 100, 5000, 27800, 0, false, true, true, true, false, 1, "BREKKO_FRONT_COLORS", rundvik_default, 3000, 300},
        {"high gloss", make_policy<high_gloss_turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 100, 5000, 24140, 0, true, true, false, true, false, 1, high_gloss, high_gloss_default, 750, 750},
        {"high gloss 38 sides", make_policy<high_gloss_38side_turning_door_info>, -20, -20, 70, -20, 310, 220, 220, 100, 5000, 24140, 0, true, true, false, true, false, 1, high_gloss, high_gloss_default, 750, 750},
        {"dalent", make_policy<dalent_turning_door_info>, -20, -20, -20, -20, 310, 180, 180, 100, 5000, 27800, 0, true, false, false, true, false, 1, "DALENT_INTERIOR_ALL", "DEFAULT_DALENT_INTERIOR", 3000, 300},
        {"dalent island", make_policy<dalent_island_turning_door_info>, -20, -20, -20, -20, 310, 180, 180, 100, 5000, 27800, 180, true, false, false, true, false, 1, "DALENT_INTERIOR_ALL", "DEFAULT_DALENT_INTERIOR", 3000, 300},
        {"dalent commode", make_policy<dalent_commode_turning_door_info>, -20, -20, -20, -20, 310, 180, 180, 100, 5000, 27800, 180, true, false, false, true, false, 1, "DALENT_INTERIOR_ALL", "DEFAULT_DALENT_INTERIOR", 3000, 300},
        {"halvo deluxe", make_policy<halvo_deluxe_turning_door_info>, 70, -20, 70, -20, 310, 220, 350, 810, 5000, 27800, 0, false, false, false, false, true, 2, halvo, halvo_default, 3000, 300},
        {"rundvik halvo deluxe", make_policy<rundvik_halvo_deluxe_turning_door_info>, -20, -20, -20, -20, 310, 220, 350, 830, 19980, 27800, 0, false, false, false, false, true, 3, halvo, halvo_default, 3000, 300},
        {"rundvik halvo deluxe custom", make_policy<rundvik_halvo_deluxe_custom_turning_door_info>, -20, -20, -20, -20, 310, 220, 350, 830, 19980, 27800, 0, false, false, false, false, true, 3, halvo, halvo_default, 3000, 300},
        {"brekko halvo deluxe", make_policy<brekko_halvo_deluxe_turning_door_info>, -20, -20, -20, -20, 310, 220, 350, 810, 20120, 27800, 0, false, false, false, false, true, 3, halvo, halvo_default, 3000, 300},
        {"brekko halvo deluxe custom", make_policy<brekko_halvo_deluxe_custom_turning_door_info>, -20, -20, -20, -20, 310, 220, 350, 810, 20120, 27800, 0, false, false, false, false, true, 3, halvo, halvo_default, 3000, 300},
        {"velmo", make_policy<velmo_turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 10, 5000, 27800, 0, true, true, true, true, false, 1, "ALLOWED_TURNING_DOOR_COLORS_VELMO_FRAMELESS", rundvik_default, 3000, 300},
        {"velmo high gloss", make_policy<velmo_high_gloss_turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 10, 5000, 24140, 0, true, true, false, true, false, 1, high_gloss, high_gloss_default, 750, 750},
        {"pellam commode", make_policy<pellam_commode_turning_door_info>, 70, -20, 70, -20, 310, 220, 220, 10, 5000, 27800, 0, true, true, true, true, false, 1, "ALLOWED_TURNING_DOOR_COLORS_PELLAM_COMMODE", rundvik_default, 3000, 300},
        {"brantel", make_policy<brantel_turning_door_info>, 90, -20, 70, -20, 310, 220, 220, 10, 3800, 27800, 0, true, false, true, true, false, 1, "RUNDVIK_INTERIOR_ALL", rundvik_default, 3000, 300},
    };
    // clang-format on
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own policy, which is destroyed at the end of the pass, so no state
        // moves from one line to the next.
        const std::unique_ptr<turning_door_info> p = r.make();
        // A door overlaps a thin side but is inset at a 38 mm one: the line with 38 mm sides
        // changes 70 to -20 here, and its vertical overlap stays 70.
        EXPECT_EQ(p->get_side_overlap(), r.side_overlap);
        EXPECT_EQ(p->get_side_inset(), r.side_inset);
        EXPECT_EQ(p->get_vertical_overlap(), r.vertical_overlap);
        EXPECT_EQ(p->get_vertical_inset(), r.vertical_inset);
        EXPECT_EQ(p->get_extended_overlap(), r.extended_overlap);
        // Equal to the thickness in the table except for the five deluxe rows, where it stays 220
        // beside a thickness of 350.
        EXPECT_EQ(p->get_grip_distance(), r.grip_distance);
        // A null colour gives the line's plain thickness, which has to agree with the stored value
        // checked next. Real colours may change it, as the tests with Cleaf and Brekko boards
        // show.
        EXPECT_EQ(p->get_thickness(refcount_ptr<zel::object_color>()), r.thickness);
        EXPECT_EQ(p->get_thickness_value(), r.thickness);
        EXPECT_EQ(p->get_top_clearance(), r.top_clearance);
        EXPECT_EQ(p->get_placing_width(), r.placing_width);
        // High-gloss doors stop at 24140, while the other lines go up to 27800.
        EXPECT_EQ(p->get_max_height(), r.max_height);
        EXPECT_EQ(p->get_side_offset(), r.side_offset);
        // With no door there is no grip that could forbid the lock, so the answer equals the
        // stored flag. With a real door the flag is a precondition and the grips decide the rest.
        EXPECT_EQ(p->allows_lock(nullptr), r.lock);
        EXPECT_EQ(p->get_lock_flag(), r.lock);
        EXPECT_EQ(p->offers_155_degree_hinges(nullptr), r.hinges_155);
        EXPECT_EQ(p->offers_extra_extend(nullptr), r.extra_extend);
        // In the table, free height and fixed sizes exclude each other: the five deluxe rows have
        // fixed sizes and the others keep a free height.
        EXPECT_EQ(p->keeps_free_height(nullptr), r.free_height);
        EXPECT_EQ(p->uses_fixed_sizes(), r.fixed_sizes);
        EXPECT_EQ(p->get_size_variant_count(), r.size_variants);
        EXPECT_EQ(p->get_plain_colors_key(), r.plain_key);
        EXPECT_EQ(p->get_default_color_key(), r.default_key);
        // High-gloss lines use 750 for both values, where the others have 3000 and 300.
        EXPECT_EQ(p->get_damper_value_a(), r.damper_a);
        EXPECT_EQ(p->get_damper_value_b(), r.damper_b);
        // No line changes these.
        EXPECT_EQ(p->get_min_width(), 2000);
        // The largest width equals the limit above which a wide-door article is needed, so that
        // article concerns doors wider than the regular range.
        EXPECT_EQ(p->get_max_width(), 6000);
        EXPECT_EQ(p->get_clearance_value(), 150);
    }
}

// A plain door of that width that may stand outside or inside a corner.
class plain_door : public catalogue_doubles::turning_door_double
{
public:
    // Differs from other doors in its width alone and has no frame, slope or grip set here, so the
    // answers in the next test come from the line.
    explicit plain_door(int width) { set_size({width, 20000, 220}); }
};

// The first part of each row checks the stored keys and flags, the second the questions built on
// them. It also shows that lines may inherit a key: Brekko and Velmo keep the framed and expired
// groups of Rundvik.
TEST(TurningDoorPolicyValues, EachLineNamesItsDoorsKeysAndOptions)
{
    struct row
    {
        const char* name;
        policy_maker make;
        const char* alu_frame_key;
        // Empty for lines without an expired group; in this table the lines with such a group are
        // also the ones with aluminium-frame rules.
        const char* expired_key;
        // Five flags in a fixed order. Height clearance is false just where deluxe is true, so a
        // shift by one column would show up in the deluxe rows.
        bool alu_frame_rules, wide_door_article, back_mirror, height_clearance, deluxe;
        const char* door_name_key;
    };
    const char* const rundvik = "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK";
    const char* const rundvik_expired = "EXPIRED_TURNING_DOOR_COLORS_RUNDVIK";
    // The high-gloss lines use this one group for framed and frameless doors, as the deluxe and
    // Dalent lines do with theirs.
    const char* const high_gloss = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    const char* const halvo = "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE";
    const char* const dalent = "DALENT_INTERIOR_ALL";
    const char* const halvo_name = "ODN_TURNING_DOOR_HALVO";
    const char* const door_name = "ODN_TURNING_DOOR";
    // clang-format off
    const row rows[] = {
        // name, class, aluminium-frame key, expired key, aluminium-frame rules, wide-door article,
        // back mirror, height clearance, deluxe, door name
        {"base", make_policy<turning_door_info>, "", "", false, false, false, true, false, halvo_name},
        {"rundvik", make_policy<rundvik_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"rundvik 38 sides", make_policy<rundvik_38side_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"19 mm", make_policy<interior19mm_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"new 19 mm", make_policy<interiornew19mm_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"brekko", make_policy<brekko_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"high gloss", make_policy<high_gloss_turning_door_info>, high_gloss, "", false, false, true, true, false, halvo_name},
        {"high gloss 38 sides", make_policy<high_gloss_38side_turning_door_info>, high_gloss, "", false, false, true, true, false, halvo_name},
        {"dalent", make_policy<dalent_turning_door_info>, dalent, "", false, false, false, true, false, door_name},
        {"dalent island", make_policy<dalent_island_turning_door_info>, dalent, "", false, false, false, true, false, door_name},
        {"dalent commode", make_policy<dalent_commode_turning_door_info>, dalent, "", false, false, false, true, false, door_name},
        {"halvo deluxe", make_policy<halvo_deluxe_turning_door_info>, halvo, "", false, false, false, false, true, halvo_name},
        {"rundvik halvo deluxe", make_policy<rundvik_halvo_deluxe_turning_door_info>, halvo, "", false, false, false, false, true, halvo_name},
        {"rundvik halvo deluxe custom", make_policy<rundvik_halvo_deluxe_custom_turning_door_info>, halvo, "", false, false, false, false, true, halvo_name},
        {"brekko halvo deluxe", make_policy<brekko_halvo_deluxe_turning_door_info>, halvo, "", false, false, false, false, true, halvo_name},
        {"brekko halvo deluxe custom", make_policy<brekko_halvo_deluxe_custom_turning_door_info>, halvo, "", false, false, false, false, true, halvo_name},
        {"velmo", make_policy<velmo_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"velmo high gloss", make_policy<velmo_high_gloss_turning_door_info>, high_gloss, "", false, false, true, true, false, halvo_name},
        {"pellam commode", make_policy<pellam_commode_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, halvo_name},
        {"brantel", make_policy<brantel_turning_door_info>, rundvik, rundvik_expired, true, true, true, true, false, door_name},
    };
    // clang-format on
    typed_object mirror(zel::qrv_turning_door_back_mirror);
    // Just over the limit of 6000, so the need for a wide-door article depends on whether the line
    // has one.
    plain_door wide(6010);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::unique_ptr<turning_door_info> p = r.make();
        EXPECT_EQ(p->get_alu_frame_colors_key(), r.alu_frame_key);
        EXPECT_EQ(p->get_expired_colors_key(), r.expired_key);
        EXPECT_EQ(p->uses_alu_frame_rules(), r.alu_frame_rules);
        EXPECT_EQ(p->has_wide_door_article(), r.wide_door_article);
        // For a door of this width the question and the stored flag have to agree; a line without
        // the article says no however wide the door is.
        EXPECT_EQ(p->needs_wide_door_article(&wide), r.wide_door_article);
        EXPECT_EQ(p->get_back_mirror_flag(), r.back_mirror);
        // Asked without a door, so this is the line's own rule. Deluxe doors are the ones that go
        // without the clearance.
        EXPECT_EQ(p->applies_height_clearance(nullptr), r.height_clearance);
        EXPECT_EQ(p->is_deluxe(), r.deluxe);
        // The name is compared after translation, through the same repository, so the check does
        // not depend on the wording.
        EXPECT_EQ(p->get_door_name(), catalogue_translations.get_string(r.door_name_key));
        // A plain door outside a corner takes a back mirror exactly where the line offers them.
        EXPECT_EQ(p->allows_back_mirror(&wide, &mirror), r.back_mirror);
    }
    // If both keys gave the same text, the name check in the loop could not tell a wrong key from
    // the right one.
    EXPECT_NE(catalogue_translations.get_string(door_name), catalogue_translations.get_string(halvo_name));
}

// Links the three size lists. The heights are also the base of the place heights in the Rundvik
// snap test: 20160 + 220 + 700 = 21080.
TEST(TurningDoorPolicyValues, HalvoDeluxeListsItsDoorSizes)
{
    const rundvik_halvo_deluxe_turning_door_info halvo;
    // Three heights with a step of 1920, matching the three size variants of this line.
    EXPECT_EQ(halvo.get_standard_heights(), (std::vector<int>{20160, 22080, 24000}));
    EXPECT_EQ(halvo.get_inner_widths(), (std::vector<int>{3820, 4820, 5820}));
    // A pair takes two inner widths and 220 between them: 2 * 3820 + 220 = 7860, and 2 * 5820 +
    // 220 = 11860.
    EXPECT_EQ(halvo.get_pair_widths(), (std::vector<int>{7860, 9860, 11860}));
    EXPECT_TRUE(halvo.is_deluxe());
    EXPECT_FALSE(halvo.applies_height_clearance(nullptr));
    // Side inset -20: depth -20 + 410, allowance -20 + 280.
    EXPECT_EQ(halvo.get_door_depth(nullptr), 390);
    // Uses the same inset of -20 as the depth but a different addend, so a change to the side
    // inset moves both values together.
    EXPECT_EQ(halvo.get_depth_allowance(), 260);
}

// The depth is made up of the thickness given by the colour, a fixed part and the line's side
// inset. A change to any one of them moves the answer.
TEST_F(TurningDoorPolicies, DoorDepthFollowsColourAndFrame)
{
    // 220 + 10 + (-20 + 40), plus 20 for the frame; Cleaf fronts are 180.
    EXPECT_EQ(rundvik.get_door_depth(make_door(5000, white).get()), 250);
    EXPECT_EQ(rundvik.get_door_depth(make_door(5000, white, true).get()), 270);
    // The door object itself is 220 deep, yet the result is 180 + 10 + 20 = 210. The thickness
    // comes from the colour and not from the size of the door.
    EXPECT_EQ(rundvik.get_door_depth(make_door(5000, cleaf).get()), 210);
    EXPECT_EQ(rundvik.get_thickness(cleaf), 180);
    // The base policy ignores the Cleaf group; the thinner front is a rule of the Rundvik class.
    EXPECT_EQ(turning_door_info().get_thickness(cleaf), 220);
}

// Brekko chooses the thickness by the board group of the colour, with 220 when no group applies.
TEST_F(TurningDoorPolicies, ABrekkoDoorIsAsThickAsTheBoardOfItsColour)
{
    // Each colour is also in the front group, so the board group is the one difference that can
    // lead to 180, 190 or 220.
    auto board_18 = grouped_colour("TD_BREKKO_18", {"BREKKO_18MM", "BREKKO_FRONT_COLORS"});
    auto board_19 = grouped_colour("TD_BREKKO_19", {"BREKKO_19MM", "BREKKO_FRONT_COLORS"});
    auto board_22 = grouped_colour("TD_BREKKO_22", {"BREKKO_22MM", "BREKKO_FRONT_COLORS"});
    const brekko_turning_door_info brekko;
    EXPECT_EQ(brekko.get_thickness(board_18), 180);
    EXPECT_EQ(brekko.get_thickness(board_19), 190);
    EXPECT_EQ(brekko.get_thickness(board_22), 220);
    // No colour falls back to the line's plain thickness and is not an error.
    EXPECT_EQ(brekko.get_thickness(refcount_ptr<zel::object_color>()), 220);
    // A Cleaf colour does not make a Brekko door 18 mm as it does a Rundvik door.
    EXPECT_EQ(brekko.get_thickness(cleaf), 220);
    // Depth of an 18 mm door: 180 + 10 + (-20 + 40).
    EXPECT_EQ(brekko.get_door_depth(make_door(5000, board_18).get()), 210);
    // These groups and colours are missing from the fixture's lists, so the test has to remove
    // them itself.
    for (const char* key : {"BREKKO_18MM", "BREKKO_19MM", "BREKKO_22MM", "BREKKO_FRONT_COLORS"}) {
        zel::get_color_group_repos().erase(key);
    }
    for (const char* id : {"TD_BREKKO_18", "TD_BREKKO_19", "TD_BREKKO_22"}) {
        zel::get_color_repos().erase(id);
    }
}

// The limit itself is still a normal door: 6000 needs no special article and 6010 does. A null
// door needs none either.
TEST_F(TurningDoorPolicies, WideDoorArticleAboveSixHundredMillimetres)
{
    EXPECT_FALSE(rundvik.needs_wide_door_article(make_door(6000, white).get()));
    EXPECT_TRUE(rundvik.needs_wide_door_article(make_door(6010, white).get()));
    EXPECT_FALSE(rundvik.needs_wide_door_article(nullptr));
    // The same width on a line without the article gives no, so width alone does not decide.
    EXPECT_FALSE(high_gloss_turning_door_info().needs_wide_door_article(make_door(6010, white).get()));
}

// The size 5000 counts as one of the line's own door widths although the inner widths are 3820,
// 4820 and 5820. Door width and inner width must not be compared directly.
TEST_F(TurningDoorPolicies, HalvoDeluxeCustomWidthIsAnyButItsOwn)
{
    const rundvik_halvo_deluxe_turning_door_info halvo;
    EXPECT_FALSE(halvo.has_custom_width(make_door(5000, white).get()));
    EXPECT_TRUE(halvo.has_custom_width(make_door(5500, white).get()));
    // Without a door there is no custom width, so callers may ask before a door exists.
    EXPECT_FALSE(halvo.has_custom_width(nullptr));
}

TEST_F(TurningDoorPolicies, HalvoDeluxeDoorTakesOnlyItsOwnGrip)
{
    const rundvik_halvo_deluxe_turning_door_info halvo;
    auto d = make_door(5000, white);
    // The grips are not attached to the door. The policy judges the candidate it is handed, as
    // happens before a grip is placed.
    zel::grip_halvo_deluxe halvo_grip(nullptr);
    zel::grip_knob knob(nullptr);
    EXPECT_TRUE(halvo.accepts_grip(d.get(), &halvo_grip));
    EXPECT_FALSE(halvo.accepts_grip(d.get(), &knob));
    // A confirmed refusal does not always leave a message: the deluxe line refuses a foreign grip
    // silently, which the kind of 0 on the next line shows.
    EXPECT_FALSE(halvo.confirm_grip(d.get(), &knob));
    EXPECT_EQ(feedback.get_kind(), 0);
}

// A style depends on the line as well as the door. The base line refuses style 1 on a door for
// which the high-gloss line allows it.
TEST_F(TurningDoorPolicies, StylesOfPlainAndHighGlossDoors)
{
    const turning_door_info base;
    const high_gloss_turning_door_info high_gloss;
    auto plain = make_door(5000, white);
    auto grooved = make_door(5000, white);
    // The grooves are a child object. Their presence alone changes the answer for style 1 from yes
    // to no.
    grooved->add_child_object(new zel::grooves_holder(nullptr));
    EXPECT_TRUE(base.allows_style(plain.get(), 0));
    EXPECT_FALSE(base.allows_style(plain.get(), 1));
    EXPECT_TRUE(high_gloss.allows_style(plain.get(), 1));
    EXPECT_FALSE(high_gloss.allows_style(plain.get(), 5));
    EXPECT_FALSE(high_gloss.allows_style(grooved.get(), 1));
    EXPECT_TRUE(high_gloss.is_high_gloss());
}

// The frame chooses the group, the group admits or refuses the colour, and a refused colour is
// replaced by the default. The result is thus always usable as the door's colour in these cases.
TEST_F(TurningDoorPolicies, ColoursOfFramedAndPlainDoors)
{
    auto plain = make_door(5000, white);
    auto framed = make_door(5000, white, true);
    // The framed group holds glass, the frameless group Cleaf.
    EXPECT_EQ(rundvik.get_allowed_color(glass, framed.get()), glass);
    // Glass was accepted on the framed door just above; without the frame the frameless group is
    // asked, and glass is not in it.
    EXPECT_EQ(rundvik.get_allowed_color(glass, plain.get()), white);
    EXPECT_EQ(rundvik.get_allowed_color(cleaf, plain.get()), cleaf);
    EXPECT_EQ(rundvik.get_allowed_color(foreign, plain.get()), white);
    // A null colour is replaced by the default as well, so the caller does not get null back.
    EXPECT_EQ(rundvik.get_allowed_color(refcount_ptr<zel::object_color>(), plain.get()), white);
    // A framed door with a flat handle cannot turn glass.
    framed->add_child_object(new zel::grip_asmira(nullptr));
    // The same door accepted glass before it had this handle, so the handle has to be added after
    // the first check. The rule works in both directions: handle before glass here, glass before
    // handle in the grip test.
    EXPECT_EQ(rundvik.get_allowed_color(glass, framed.get()), white);
    // A line whose group is missing answers its default colour.
    const velmo_turning_door_info velmo;
    // Cleaf passes on this very door with the Rundvik policy. Velmo uses another frameless group,
    // which the fixture does not register.
    EXPECT_EQ(velmo.get_allowed_color(cleaf, plain.get()), white);
}

// The asked colour is compared with the colour the door has now. Once a door has been recoloured,
// it can no longer return to the expired colour.
TEST_F(TurningDoorPolicies, ExpiredColourStaysOnlyOnTheDoorThatHasIt)
{
    auto keeper = make_door(5000, expired);
    auto other = make_door(5000, white);
    EXPECT_TRUE(rundvik.keeps_expired_color(expired, keeper.get()));
    // The keep rule comes in although the colour is missing from the allowed groups, so the colour
    // is not swapped for the default.
    EXPECT_EQ(rundvik.get_allowed_color(expired, keeper.get()), expired);
    EXPECT_FALSE(rundvik.keeps_expired_color(expired, other.get()));
    EXPECT_EQ(rundvik.get_allowed_color(expired, other.get()), white);
}

// Separates the two questions: accepts_grip answers without a trace while a grip is moved over the
// door, and confirm_grip gives the same answer but reports the reason when the grip is placed.
TEST_F(TurningDoorPolicies, FramedGlassDoorRefusesFlatHandlesAndTellsOnlyOnCommit)
{
    auto d = make_door(5000, glass, true);
    // Owns the grips through their common base, since the list mixes several classes; none of them
    // is added to the door.
    std::vector<std::unique_ptr<zel::object>> refused;
    refused.emplace_back(new zel::grip_asmira(nullptr));
    refused.emplace_back(new zel::grip_soft(nullptr));
    refused.emplace_back(new zel::grip_fendro(nullptr));
    refused.emplace_back(new zel::grip_dumarel(nullptr));
    refused.emplace_back(new zel::grip_munsel_handle_250(nullptr));
    refused.emplace_back(new zel::grip_munsel_handle_500(nullptr));
    refused.emplace_back(new zel::grip_munsel_handle_1150(nullptr));
    for (const auto& grip : refused) {
        SCOPED_TRACE(grip->class_id());
        EXPECT_FALSE(rundvik.accepts_grip(d.get(), grip.get()));
        // Hovering a grip over the door leaves the panel alone.
        EXPECT_EQ(feedback.get_kind(), 0);
        // The commit repeats the refusal and now sets kind 2 with a text key and a picture for the
        // panel.
        EXPECT_FALSE(rundvik.confirm_grip(d.get(), grip.get()));
        EXPECT_EQ(feedback.get_kind(), 2);
        EXPECT_EQ(feedback.get_text(), "FEEDBACK_ERROR_GRIP_ALUFRAME_GLASS");
        EXPECT_EQ(feedback.get_picture(), "GripFramedDoorsGlass.jpg");
        // Back to no message, or the hover check of the next grip would find the message of this
        // one.
        feedback.set_message(0, "", "");
    }
    zel::grip_knob knob(nullptr);
    EXPECT_TRUE(rundvik.accepts_grip(d.get(), &knob));
    EXPECT_TRUE(rundvik.confirm_grip(d.get(), &knob));
    zel::grip_asmira asmira(nullptr);
    // Frame and glass must come together for the refusal: glass without a frame and a frame
    // without glass both take this handle.
    EXPECT_TRUE(rundvik.accepts_grip(make_door(5000, glass).get(), &asmira));
    EXPECT_TRUE(rundvik.accepts_grip(make_door(5000, white, true).get(), &asmira));
    EXPECT_EQ(feedback.get_kind(), 0);
}

// Two rules are layered here. First the door must face the corner to take a real grip, then a
// facing door with an aluminium frame still refuses push-to-open.
TEST_F(TurningDoorPolicies, CornerDoorsTakeNoGripUnlessFacingTheCorner)
{
    model_stubs::corner_module_stub corner(nullptr);
    // The door has to be a child of the corner module before the policy is asked, because its
    // place in the corner comes from that parent.
    auto* d = new door;
    d->alu_frame = true;
    corner.add_child_object(d);
    zel::grip_none none(nullptr);
    zel::grip_knob knob(nullptr);
    zel::grip_zubor push(nullptr);
    // Taking no grip is always possible for this door, even where a knob is refused.
    EXPECT_TRUE(rundvik.accepts_grip(d, &none));
    EXPECT_FALSE(rundvik.accepts_grip(d, &knob));
    d->facing_corner = true;
    EXPECT_TRUE(rundvik.accepts_grip(d, &knob));
    // The knob was accepted in the same position, so the frame is what rules out push-to-open;
    // removing the frame below makes it acceptable.
    EXPECT_FALSE(rundvik.accepts_grip(d, &push));
    d->alu_frame = false;
    EXPECT_TRUE(rundvik.accepts_grip(d, &push));
    // The Dalent rule holds only for Dalent doors.
    d->facing_corner = false;
    // The same door, again not facing the corner, was refused a knob by the Rundvik policy. The
    // Dalent policy accepts it.
    EXPECT_TRUE(dalent_turning_door_info().accepts_grip(d, &knob));
}

// Starts from a door that takes the mirror and changes one condition at a time. The refusals
// differ in what they tell: a mirror in a corner leaves a message on commit, while one on a framed
// door does not.
TEST_F(TurningDoorPolicies, BackMirrorRules)
{
    typed_object mirror(zel::qrv_turning_door_back_mirror);
    typed_object shelf("qrv_shelf");
    auto d = make_door(5000, white);
    EXPECT_TRUE(rundvik.allows_back_mirror(d.get(), &mirror));
    // The object is checked too: an unframed door in the right line still refuses anything that is
    // not a back mirror.
    EXPECT_FALSE(rundvik.allows_back_mirror(d.get(), &shelf));
    // A null door is answered with no.
    EXPECT_FALSE(rundvik.allows_back_mirror(nullptr, &mirror));
    // The base line does not offer back mirrors, so the same door and mirror that passed with
    // Rundvik fail here.
    EXPECT_FALSE(turning_door_info().allows_back_mirror(d.get(), &mirror));
    d->sloped = true;
    EXPECT_FALSE(rundvik.allows_back_mirror(d.get(), &mirror));
    // Takes the slope back before the frame is set, so the next refusal can be traced to the frame
    // alone.
    d->sloped = false;
    d->alu_frame = true;
    EXPECT_FALSE(rundvik.allows_back_mirror(d.get(), &mirror));
    // Even the commit is silent for a framed door, as the unchanged kind shows.
    EXPECT_FALSE(rundvik.confirm_back_mirror(d.get(), &mirror));
    EXPECT_EQ(feedback.get_kind(), 0);

    model_stubs::corner_module_stub corner(nullptr);
    auto* in_corner = new door;
    corner.add_child_object(in_corner);
    // Asking leaves no message; the one expected further down must therefore come from the commit.
    EXPECT_FALSE(rundvik.allows_back_mirror(in_corner, &mirror));
    EXPECT_EQ(feedback.get_kind(), 0);
    EXPECT_FALSE(rundvik.confirm_back_mirror(in_corner, &mirror));
    EXPECT_EQ(feedback.get_kind(), 2);
    EXPECT_EQ(feedback.get_text(), "FEEDBACK_ERROR_TDOOR_MIRROR_IN_CORNER");
    // This message has no picture, unlike the one for a grip on a framed glass door.
    EXPECT_EQ(feedback.get_picture(), "");
}

// Push-to-open blocks the lock from either door, while the long handles are tested on the locked
// door itself. A knob does not block it.
TEST_F(TurningDoorPolicies, LockRefusedBesidePushToOpenAndLongHandles)
{
    struct lock_case
    {
        const char* name;
        // Receives the door with the lock first and its neighbour second, so a case can fit a grip
        // to either of them.
        std::function<void(door&, door&)> arrange;
        bool allowed;
    };
    // The plain door and the knob are the controls: without them, a policy that refused each lock
    // would pass the other cases.
    const lock_case cases[] = {
        {"plain door", [](door&, door&) {}, true},
        {"push to open on the door", [](door& d, door&) { d.add_child_object(new zel::grip_zubor(nullptr)); }, false},
        {"push to open beside", [](door&, door& n) { n.add_child_object(new zel::grip_zubor(nullptr)); }, false},
        {"long D handle", [](door& d, door&) { d.add_child_object(new zel::grip_d_1104(nullptr)); }, false},
        {"Munsel 1150", [](door& d, door&) { d.add_child_object(new zel::grip_munsel_handle_1150(nullptr)); },
         false},
        {"Krellin 1040", [](door& d, door&) { d.add_child_object(new zel::grip_krellin_handle_1040(nullptr)); },
         false},
        {"knob", [](door& d, door&) { d.add_child_object(new zel::grip_knob(nullptr)); }, true},
    };
    for (const lock_case& c : cases) {
        SCOPED_TRACE(c.name);
        // New doors for each case, so no grip from an earlier case can affect the next.
        door d, neighbour;
        // The neighbour is linked before the case is arranged. This works because the list holds
        // its address, through which the grip added later is visible.
        d.beside = {&neighbour};
        c.arrange(d, neighbour);
        EXPECT_EQ(rundvik.allows_lock(&d), c.allowed);
        // This line has no locks, so the answer is no whatever the grips are, including for the
        // plain door.
        EXPECT_FALSE(interior19mm_turning_door_info().allows_lock(&d));
    }
}

// The order of choice is: no panel colour unless the front is in the group, then the door's own
// back colour, then the line's default.
TEST_F(TurningDoorPolicies, SupplementaryColourOfGlassFronts)
{
    auto back = grouped_colour("TD_BACK");
    // The two defaults are given different colours, so the answer shows which of them a line used.
    zel::add_default_color("DEFAULT_SUPPLEMENTARY_COLOR_TURNING_DOORS", white);
    zel::add_default_color("DEFAULT_MELAMINE", cleaf);
    // Glass is the single front in the group that permits a supplementary panel.
    test_colours::colour_group("ALLOW_SUPPLEMENTARY_PANEL", {glass});
    auto with_back = make_door(5000, white);
    with_back->back_color = back;
    auto without_back = make_door(5000, white);
    const pellam_commode_turning_door_info pellam;
    const brantel_turning_door_info brantel;
    EXPECT_EQ(rundvik.get_supplementary_color(white, glass, with_back.get()), back);
    EXPECT_EQ(rundvik.get_supplementary_color(white, glass, without_back.get()), white);
    // The front is not in the group, so the answer is null even though the door has a back colour
    // of its own.
    EXPECT_FALSE(rundvik.get_supplementary_color(white, cleaf, with_back.get()));
    // Falls back to the melamine default where Rundvik uses the supplementary one; as the next
    // check shows, a back colour of the door still comes first.
    EXPECT_EQ(pellam.get_supplementary_color(white, glass, without_back.get()), cleaf);
    EXPECT_EQ(pellam.get_supplementary_color(white, glass, with_back.get()), back);
    // This line has no supplementary colour at all: a glass front and a door with a back colour
    // still give null.
    EXPECT_FALSE(brantel.get_supplementary_color(white, glass, with_back.get()));
}

TEST_F(TurningDoorPolicies, DefaultGripOfAHalvoDeluxeDoorComesFromItsClass)
{
    const rundvik_halvo_deluxe_turning_door_info halvo;
    auto d = make_door(5000, white);
    // The caller receives a new grip and owns it, so it goes straight into a smart pointer. It has
    // not been added to the door.
    std::unique_ptr<zel::interior_grip> grip(halvo.create_default_grip(d.get()));
    ASSERT_TRUE(grip);
    EXPECT_EQ(grip->class_id(), zel::qrv_grip_halvo_deluxe);
    // The default must satisfy the line's own rule, which refuses other grips such as a knob;
    // otherwise a new door would start with a grip it may not have.
    EXPECT_TRUE(halvo.accepts_grip(d.get(), grip.get()));
}

} // namespace tests_catalogue_policies_turning_door_info_test
