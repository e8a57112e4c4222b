// The colour rules of a line policy: the colour each kind of part gets for a
// requested colour (its group, the colours refused for it, its fallback and
// the line's default), the refused and extra groups of variable-size drawers,
// and the colour most parts of an object carry.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_policies_interior_colors_test {

using test_colours::grouped_colour;
using zel::object_color;

// A line naming a group of its own for every part kind the colour rules read.
class keyed_line : public interior_info
{
public:
    keyed_line() : interior_info("keyed", "Keyed", 220)
    {
        // This is a key under which a default colour is registered, not a colour id. SetUp
        // registers C_LINE_DEFAULT under it, which is why the expected values name C_LINE_DEFAULT
        // and never LINE_DEFAULT.
        m_default_color_key = "LINE_DEFAULT";
        // The group for parts without a rule of their own: a shelf keeps IN_LINE_ALL, but asking
        // for OUTSIDE gives the line's default.
        m_allowed_colors_key = "LINE_ALL";
        // Kinds are numbered from one. Kinds 1, 4 and 9 are not set here and keep what the base
        // class gives them. The group names must match those SetUp fills, or the accepting rows
        // would fall back.
        const std::vector<std::pair<int, const char*>> kinds = {
            {2, "LINE_DRAWERBOX"}, {3, "LINE_DRAWERBOX_WOOD"}, {5, "LINE_VARBOX"}, {6, "LINE_VARBOX_THIN"},
            {7, "LINE_VARSIZE"},   {8, "LINE_SHOE"},           {10, "LINE_PAN"},   {11, "LINE_BACKWALL"}};
        for (const auto& [kind, key] : kinds) {
            // Kind k sits in slot k - 1: kind 2 goes to index 1 and kind 11 to index 10, so the
            // table needs at least eleven slots.
            m_part_color_keys[kind - 1] = key;
        }
    }
    // Answers the door policy set here for every turning door.
    const turning_door_info* get_turning_door_info(const zel::object*) const override { return door_policy; }
    // Not owned. Null means the line has no door policy; a test that sets it must keep the policy
    // alive for as long as it asks for colours.
    const turning_door_info* door_policy = nullptr;
};

// A door policy that answers one colour for every request.
class fixed_door_policy : public model_stubs::turning_door_info_stub
{
public:
    // Both arguments are ignored, so an answer that differs from the request can have come only
    // from this policy.
    refcount_ptr<object_color> get_allowed_color(const refcount_ptr<object_color>&,
                                                 const zel::hinged_door*) const override
    {
        return answer;
    }
    // Empty until a test sets it. It should differ from the requested colour, or the result would
    // not show whether the policy was asked.
    refcount_ptr<object_color> answer;
};

// A part of any interior class, answering the given class id and colour.
template <class Base> class part : public Base
{
public:
    explicit part(std::string id = {}) : Base(nullptr), m_class(std::move(id)) {}
    // An empty m_class keeps the id of the base class. A given id lets a plain part pass for
    // another class wherever a rule goes by id instead of C++ type.
    std::string class_id() const override { return m_class.empty() ? Base::class_id() : m_class; }
    refcount_ptr<object_color> get_color() const override { return color; }
    // Set directly by tests and empty at first. get_color returns it as it is, so a part without a
    // colour can be made by leaving it alone.
    refcount_ptr<object_color> color;

private:
    std::string m_class;
};

using plain_part = part<model_stubs::interior_object_stub<zel::interior_object>>;

class drawer_box_part : public part<model_stubs::drawer_box_stub<model_stubs::drawer_stub<zel::drawer_box>>>
{
public:
    // The front type selects the rule: 0 reads LINE_DRAWERBOX and takes lacquered glass, 1 reads
    // LINE_DRAWERBOX_WOOD, and 2 reads LINE_DRAWERBOX but refuses GELAKT_GLAS_RESTRICTED.
    explicit drawer_box_part(int front) { set_front_type(front); }
};

// The inherited constructor takes a class id because a rod's fallback is looked up by that id.
class rod_part : public part<model_stubs::interior_object_stub<zel::rod>>
{
public:
    using part::part;
};

class inset_part : public part<model_stubs::interior_object_stub<zel::glass_inset>>
{
public:
    using part::part;
    zel::object* find_part_below(zel::object*, const vector3<int>&, int) const override { return nullptr; }
};

class shoe_rack_part : public part<model_stubs::interior_object_stub<zel::shoe_rack>>
{
public:
    using part::part;
    int get_type() const override { return 0; }
};

// No constructor is inherited, so it can only be built without an id and answers the class id of
// its base.
class pull_shelf_part : public part<model_stubs::interior_object_stub<zel::variable_size_pullshelf>>
{
};

class vintra_variable_part : public part<model_stubs::interior_object_stub<zel::Vintra_variable>>
{
public:
    int get_undercarriage_type() const override { return 0; }
    int get_filling_type() const override { return 0; }
};

class side_light_part : public part<model_stubs::interior_object_stub<zel::side_light_profile>>
{
public:
    int get_side_light_set_count() const override { return 1; }
    bool has_motion_sensor() const override { return false; }
};

class section_box_part : public part<model_stubs::interior_object_stub<zel::section_box>>
{
public:
    int get_clearance() const override { return 0; }
};

using lift_part = part<model_stubs::interior_object_stub<zel::lift>>;
using glass_shelf_top_part = part<model_stubs::interior_object_stub<zel::glass_shelf_top>>;
using shoe_shelf_part = part<model_stubs::interior_object_stub<zel::shoe_shelf>>;

// Gives back a factory rather than a part, so nothing is built until the row runs. T must be
// default-constructible, which leaves the class id empty and so that of its base.
template <class T> std::function<std::unique_ptr<zel::object>()> make_part()
{
    return [] { return std::unique_ptr<zel::object>(new T); };
}

// The colour repositories are shared by the whole process, while the fixture object is new for
// each test. SetUp therefore rebuilds the repositories every time, and a test may erase groups or
// set a door policy without affecting the next one.
class colour_policy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing comes first so that colours or groups left by another test in this process
        // cannot answer a lookup here.
        zel::clear_color_repositories();
        // The colour lies in LINE_ALL alone, yet it is also the fallback for a drawer box or back
        // panel: a fallback is not checked against the part's own group.
        line_default = grouped_colour("C_LINE_DEFAULT", {"LINE_ALL"});
        zel::add_default_color("LINE_DEFAULT", line_default);
        // One colour of every group the rules read, and one that lies in none.
        for (const char* group :
             {"LINE_ALL", "LINE_DRAWERBOX", "LINE_DRAWERBOX_WOOD", "LINE_VARBOX", "LINE_VARBOX_THIN",
              "LINE_VARSIZE", "LINE_SHOE", "LINE_PAN", "LINE_BACKWALL",
              "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE", "LACQUERED_ROD_COLORS", "PROF_ALU",
              "ALLOWED_COLORS_GLASS_INSET", "MELAMINE_12MM", "ALLOWED_LIFT", "RUNDVIK_INTERIOR_ALL",
              "ALLOWED_SIDELIGHT_PROFILE", "ALLOWED_GLASS_SHELF_TOP"}) {
            // Each of these colours lies in a single group, so an accepted one shows which group
            // was read. IN_LINE_PAN, for example, passes for the second colour of a variable box
            // but not for its main colour.
            grouped_colour(std::string("IN_") + group, {group});
        }
        grouped_colour("OUTSIDE");
        // In the drawer-box group and refused as lacquered glass.
        grouped_colour("GLASSY", {"LINE_DRAWERBOX", "GELAKT_GLAS_RESTRICTED"});
        // In the variable-size drawer group and refused as lacquered glass.
        grouped_colour("VARSIZE_GLASSY", {"LINE_VARSIZE", "GELAKT_GLAS_RESTRICTED"});
        // In the shoe-drawer group and a glass colour.
        grouped_colour("SHOE_GLASS", {"LINE_SHOE", "GLASS_ALL"});
        // The default colours registered from here on lie in no group and have ids unlike their
        // keys, so an expected LIFT_DEFAULT can only come from the fallback under DEFAULT_LIFT.
        zel::add_default_color("DEFAULT_LIFT", grouped_colour("LIFT_DEFAULT"));
        zel::add_default_color("DEFAULT_PROFILE", grouped_colour("PROFILE_DEFAULT"));
        // Registered as a colour but not as a default: the second colour of a variable box falls
        // back to this id itself.
        grouped_colour("COL_STD_WHITE");
        zel::add_default_color("DEFAULT_MELAMINE", grouped_colour("MELAMINE_DEFAULT"));
        zel::add_default_color("DEFAULT_LACQUERED", grouped_colour("LACQUERED_DEFAULT"));
        zel::add_default_color("DEFAULT_LACQUERED_GLASS", grouped_colour("GLASS_DEFAULT"));
        // The key is the rod's class id, so a rod with another id would need a default registered
        // under that id.
        zel::add_default_color(zel::qrv_rod, grouped_colour("ROD_DEFAULT"));
    }
    void TearDown() override { zel::clear_color_repositories(); }

    // Works on ids so that rows stay plain text and a failure prints readable names. The requested
    // colour has to be registered beforehand, and an empty answer becomes "(none)" instead of
    // being dereferenced.
    std::string allowed(const zel::object* p, const std::string& requested, int mode = 0) const
    {
        const refcount_ptr<object_color> c = line.get_allowed_color(zel::find_color(requested), p, mode);
        return c ? c->get_id() : "(none)";
    }

    keyed_line line;
    // Kept so that a test can compare an answer with this colour directly instead of by id.
    refcount_ptr<object_color> line_default;
};

// Rows are filled by position, so the order of the fields matters. The part is given as a factory
// because the vector copies its rows from an initializer list, and a unique_ptr cannot be copied.
struct colour_case
{
    // Printed on failure; the rows share one expectation, so this text is what tells them apart.
    const char* what;
    std::function<std::unique_ptr<zel::object>()> make;
    // Picks which of the part's colours is asked for. 0 is the main colour, 1 the second or pan
    // colour, 2 the third or profile colour. A variable box has no rule for 3, so the general
    // group applies.
    int mode;
    const char* requested;
    const char* expected;
};

// The C++ type is the same plain interior part for every id, so a special rule met by such a part
// was chosen by class id alone.
std::unique_ptr<zel::object> of_class(const char* id)
{
    return std::make_unique<plain_part>(id);
}

// For the most part a kind of part has a row with a colour from its group, which must come back
// unchanged, and one with a colour from elsewhere, which must give the fallback. A new rule needs
// both: the first alone would also pass if no check were made.
TEST_F(colour_policy, each_kind_of_part_keeps_to_its_group_and_falls_back_as_its_row_says)
{
    const auto box = [](int front) {
        // The front number is captured by value, because the factory runs long after the call to
        // box has returned.
        return [front] { return std::unique_ptr<zel::object>(new drawer_box_part(front)); };
    };
    const auto var_box = [] {
        return std::unique_ptr<zel::object>(new catalogue_doubles::drawer_box_variable_double);
    };
    const auto backpanel = [] { return of_class(zel::qrv_backpanel); };
    // A real rod with its id given, since the fallback is looked up by id. The lacquered rod below
    // is a plain part that its id alone identifies.
    const auto rod = [] { return std::unique_ptr<zel::object>(new rod_part(zel::qrv_rod)); };
    const auto lacquered = [] { return of_class(zel::qrv_rod_lacquered); };
    const auto inset = [] { return std::unique_ptr<zel::object>(new inset_part); };
    const auto sub_module = [] {
        return std::unique_ptr<zel::object>(new catalogue_doubles::drawer_sub_module_double);
    };
    const auto double_set = [] {
        return std::unique_ptr<zel::object>(new catalogue_doubles::double_vardrawer_set_double);
    };
    const auto pants_rack = [] { return of_class(zel::qrv_pants_drawer_rack); };
    const auto pull_shelf = make_part<pull_shelf_part>();
    const auto shoe_rack = [] { return std::unique_ptr<zel::object>(new shoe_rack_part); };
    // Membership comes first: box(1) reads LINE_DRAWERBOX_WOOD, IN_LINE_DRAWERBOX is not in it, so
    // C_LINE_DEFAULT results. Refusal then outweighs membership: GLASSY is in LINE_DRAWERBOX, so
    // box(0) keeps it, but box(2) also checks the refused group and falls back.
    const std::vector<colour_case> cases = {
        {"back panel inside its group", backpanel, 0, "IN_LINE_BACKWALL", "IN_LINE_BACKWALL"},
        {"back panel outside its group", backpanel, 0, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"aluminium-frame drawer box", box(0), 0, "IN_LINE_DRAWERBOX", "IN_LINE_DRAWERBOX"},
        {"aluminium-frame drawer box takes glass", box(0), 0, "GLASSY", "GLASSY"},
        {"wooden drawer box uses its own group", box(1), 0, "IN_LINE_DRAWERBOX", "C_LINE_DEFAULT"},
        {"wooden drawer box", box(1), 0, "IN_LINE_DRAWERBOX_WOOD", "IN_LINE_DRAWERBOX_WOOD"},
        {"plain drawer box refuses lacquered glass", box(2), 0, "GLASSY", "C_LINE_DEFAULT"},
        {"plain drawer box", box(2), 0, "IN_LINE_DRAWERBOX", "IN_LINE_DRAWERBOX"},
        {"variable box, main colour", var_box, 0, "IN_LINE_VARBOX", "IN_LINE_VARBOX"},
        {"variable box, main colour outside", var_box, 0, "IN_LINE_PAN", "C_LINE_DEFAULT"},
        {"variable box, second colour", var_box, 1, "IN_LINE_PAN", "IN_LINE_PAN"},
        {"variable box, second colour outside", var_box, 1, "IN_LINE_VARBOX", "COL_STD_WHITE"},
        {"variable box, third colour", var_box, 2, "IN_LINE_VARBOX_THIN", "IN_LINE_VARBOX_THIN"},
        {"variable box, third colour outside", var_box, 2, "OUTSIDE", "MELAMINE_DEFAULT"},
        {"variable box, any further colour as any other part", var_box, 3, "IN_LINE_ALL", "IN_LINE_ALL"},
        {"drawer sub-module outside", sub_module, 0, "OUTSIDE", "MELAMINE_DEFAULT"},
        {"drawer sub-module", sub_module, 0, "IN_RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE",
         "IN_RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"},
        {"lacquered rod outside", lacquered, 0, "IN_PROF_ALU", "LACQUERED_DEFAULT"},
        {"lacquered rod", lacquered, 0, "IN_LACQUERED_ROD_COLORS", "IN_LACQUERED_ROD_COLORS"},
        {"other rod outside: the default of its class", rod, 0, "OUTSIDE", "ROD_DEFAULT"},
        {"other rod", rod, 0, "IN_PROF_ALU", "IN_PROF_ALU"},
        {"glass inset outside: the lacquered-glass default", inset, 0, "OUTSIDE", "GLASS_DEFAULT"},
        {"glass inset", inset, 0, "IN_ALLOWED_COLORS_GLASS_INSET", "IN_ALLOWED_COLORS_GLASS_INSET"},
        {"shoe drawer", [] { return of_class(zel::qrv_shoe_drawer); }, 0, "IN_LINE_SHOE", "IN_LINE_SHOE"},
        {"lift", make_part<lift_part>(), 0, "IN_ALLOWED_LIFT", "IN_ALLOWED_LIFT"},
        {"lift outside: the lift default", make_part<lift_part>(), 0, "IN_LINE_ALL", "LIFT_DEFAULT"},
        {"Vintra variable part", make_part<vintra_variable_part>(), 0, "IN_LINE_VARSIZE", "IN_LINE_VARSIZE"},
        {"Vintra variable part refuses lacquered glass", make_part<vintra_variable_part>(), 0, "VARSIZE_GLASSY",
         "C_LINE_DEFAULT"},
        {"Vintra variable part outside", make_part<vintra_variable_part>(), 0, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"double variable-drawer set", double_set, 0, "IN_LINE_ALL", "IN_LINE_ALL"},
        {"double variable-drawer set outside", double_set, 0, "IN_LINE_PAN", "C_LINE_DEFAULT"},
        {"double variable-drawer set, pan colour", double_set, 1, "IN_LINE_PAN", "IN_LINE_PAN"},
        {"double variable-drawer set, pan colour outside", double_set, 1, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"pants rack", pants_rack, 0, "IN_LINE_SHOE", "IN_LINE_SHOE"},
        {"pants rack refuses glass", pants_rack, 0, "SHOE_GLASS", "C_LINE_DEFAULT"},
        {"pants rack, profile colour", pants_rack, 2, "IN_PROF_ALU", "IN_PROF_ALU"},
        {"pants rack, profile colour outside", pants_rack, 2, "IN_LINE_SHOE", "C_LINE_DEFAULT"},
        {"pants rack, profile colour takes glass", pants_rack, 2, "SHOE_GLASS", "C_LINE_DEFAULT"},
        {"pull-out shelf", pull_shelf, 0, "IN_RUNDVIK_INTERIOR_ALL", "IN_RUNDVIK_INTERIOR_ALL"},
        {"pull-out shelf outside", pull_shelf, 0, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"pull-out shelf, profile colour", pull_shelf, 2, "IN_PROF_ALU", "IN_PROF_ALU"},
        {"pull-out shelf, profile colour outside", pull_shelf, 2, "IN_RUNDVIK_INTERIOR_ALL", "C_LINE_DEFAULT"},
        {"side-light profile", make_part<side_light_part>(), 0, "IN_ALLOWED_SIDELIGHT_PROFILE",
         "IN_ALLOWED_SIDELIGHT_PROFILE"},
        {"side-light profile outside: the profile default", make_part<side_light_part>(), 0, "IN_LINE_ALL",
         "PROFILE_DEFAULT"},
        {"glass shelf top", make_part<glass_shelf_top_part>(), 0, "IN_ALLOWED_GLASS_SHELF_TOP",
         "IN_ALLOWED_GLASS_SHELF_TOP"},
        {"glass shelf top outside: the lacquered-glass default", make_part<glass_shelf_top_part>(), 0, "IN_LINE_ALL",
         "GLASS_DEFAULT"},
        {"section box", make_part<section_box_part>(), 0, "IN_MELAMINE_12MM", "IN_MELAMINE_12MM"},
        {"section box outside", make_part<section_box_part>(), 0, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"shoe rack, profile colour", shoe_rack, 2, "IN_PROF_ALU", "IN_PROF_ALU"},
        {"shoe rack, profile colour outside", shoe_rack, 2, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"shoe rack, main colour as any other part", shoe_rack, 0, "IN_LINE_ALL", "IN_LINE_ALL"},
        {"new shoe rack, profile colour", [] { return of_class(zel::qrv_shoe_rack_new); }, 2, "IN_PROF_ALU",
         "IN_PROF_ALU"},
        {"shoe shelf, profile colour outside", make_part<shoe_shelf_part>(), 2, "IN_LINE_ALL", "C_LINE_DEFAULT"},
        {"shoe shelf, main colour", make_part<shoe_shelf_part>(), 0, "IN_LINE_ALL", "IN_LINE_ALL"},
        {"any other part", [] { return of_class(zel::qrv_shelf); }, 0, "IN_LINE_ALL", "IN_LINE_ALL"},
        {"any other part outside", [] { return of_class(zel::qrv_shelf); }, 0, "OUTSIDE", "C_LINE_DEFAULT"},
    };
    for (const colour_case& c : cases) {
        // Every row gets a new part, destroyed at the end of the pass, so no row can influence a
        // later one.
        const std::unique_ptr<zel::object> p = c.make();
        EXPECT_EQ(allowed(p.get(), c.requested, c.mode), c.expected) << c.what;
    }
}

// The empty request has to be settled before the part is looked at, as the null part shows. It
// also bypasses the part's own fallback: the inset gets the line's default here, not
// GLASS_DEFAULT.
TEST_F(colour_policy, an_empty_request_gives_the_line_default_whatever_the_part)
{
    const drawer_box_part box(2);
    const inset_part inset;
    const plain_part shelf(zel::qrv_shelf);
    for (const zel::object* p : std::vector<const zel::object*>{&box, &inset, &shelf, nullptr}) {
        EXPECT_EQ(line.get_allowed_color({}, p, 0), line_default);
    }
}

// A group that the repository lacks allows nothing: the line's default
// colour is the answer, and a refused group that is missing refuses nothing.
TEST_F(colour_policy, a_group_missing_from_the_repository_gives_the_line_default)
{
    const drawer_box_part plain_box(2);
    // GLASSY was refused for this box only through this group. It is still in LINE_DRAWERBOX, so
    // with the refused group gone it is accepted.
    zel::get_color_group_repos().erase("GELAKT_GLAS_RESTRICTED");
    EXPECT_EQ(allowed(&plain_box, "GLASSY"), "GLASSY") << "no refused group";
    // Erased after the GLASSY check, which needs this group for its acceptance. Now even a colour
    // made for the group falls back.
    zel::get_color_group_repos().erase("LINE_DRAWERBOX");
    EXPECT_EQ(allowed(&plain_box, "IN_LINE_DRAWERBOX"), "C_LINE_DEFAULT");
    const plain_part pants(zel::qrv_pants_drawer_rack);
    EXPECT_EQ(allowed(&pants, "IN_LINE_SHOE"), "IN_LINE_SHOE") << "no GLASS_ALL group refuses nothing";
}

TEST_F(colour_policy, a_turning_door_takes_what_its_door_policy_answers)
{
    catalogue_doubles::turning_door_double door;
    // OUTSIDE lies in no group, so getting it back shows that a door without a policy meets
    // neither a group check nor a default.
    EXPECT_EQ(allowed(&door, "OUTSIDE"), "OUTSIDE") << "without door policy the request stands";
    fixed_door_policy doors;
    doors.answer = zel::find_color("IN_PROF_ALU");
    line.door_policy = &doors;
    EXPECT_EQ(allowed(&door, "OUTSIDE"), "IN_PROF_ALU");
}

TEST_F(colour_policy, only_an_inlaying_variable_drawer_outside_drawer_sub_modules_refuses_cleaf)
{
    // Puts a colour into CLEAF_ALL so that the refused group has something to contain; otherwise
    // it could not be told from the empty group expected below.
    grouped_colour("CLEAF_ONE", {"CLEAF_ALL"});
    // Left as constructed, which counts as inlaying; onlaying has to be switched on, as for the
    // next drawer.
    zel::variable_size_drawer inlaying(nullptr);
    zel::variable_size_drawer onlaying(nullptr);
    onlaying.set_onlaying(true);
    const refcount_ptr<zel::color_group> refused = line.get_denied_colors(&inlaying, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->get_id(), "TEMP_DENIED");
    EXPECT_TRUE(refused->contains_color(zel::find_color("CLEAF_ONE")));
    EXPECT_FALSE(line.get_extra_allowed_colors(&inlaying, false));

    // When nothing is refused the answer is an empty group, not a null one, so a caller can search
    // it without a check.
    const refcount_ptr<zel::color_group> none = line.get_denied_colors(&onlaying, false);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->get_id(), "TEMP_DENIED");
    EXPECT_TRUE(none->get_all_colors().empty());
    EXPECT_TRUE(line.get_denied_colors(&inlaying, true)->get_all_colors().empty()) << "the flag lifts it";
    // The first group is still held by refused, so a second one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(line.get_denied_colors(&inlaying, false), refused) << "a new group on every call";

    grouped_colour("BEHIND_DOORS", {"ALLOWED_COLORS_VARSIZE_DRW_BEHIND_TURNING_DOORS"});
    catalogue_doubles::drawer_sub_module_double sub_module;
    auto* held = catalogue_doubles::new_variable_drawer(false);
    // The drawer's place decides the rule, so it has to be inside the sub-module before the
    // colours are asked for. Without that the checks below would test a loose drawer, hence the
    // assertion.
    ASSERT_TRUE(sub_module.add_child_object(held));
    EXPECT_TRUE(line.get_denied_colors(held, false)->get_all_colors().empty());
    // The extra colours come as the group with this id, which is why it was filled above.
    const refcount_ptr<zel::color_group> extra = line.get_extra_allowed_colors(held, false);
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->get_id(), "ALLOWED_COLORS_VARSIZE_DRW_BEHIND_TURNING_DOORS");
    // The flag lifts the extra colours as well, but here the answer is null, unlike the empty
    // group for refused colours.
    EXPECT_FALSE(line.get_extra_allowed_colors(held, true));
}

// Parts counted by colour id in ascending order; a tie keeps the smaller id.
TEST_F(colour_policy, the_most_used_colour_counts_parts_and_a_tie_keeps_the_smaller_id)
{
    const auto a = grouped_colour("A");
    const auto b = grouped_colour("B");
    struct most_used_case
    {
        std::vector<refcount_ptr<object_color>> colours;
        const char* expected;
    };
    // In the first row both colours have two parts, and A wins although B was added first. In the
    // second B wins by two to one. In the fourth the three parts without colour are skipped, so a
    // single B is enough. No parts at all give an empty answer.
    const std::vector<most_used_case> cases = {
        {{b, a, b, a}, "A"}, {{b, b, a}, "B"}, {{a, b, b}, "B"}, {{{}, b, {}, {}}, "B"}, {{}, "(none)"},
    };
    for (const most_used_case& c : cases) {
        // The holder keeps its empty colour, so it cannot add to the count whether or not it is
        // included.
        plain_part holder(zel::qrv_shelf);
        std::string ids;
        for (const auto& colour : c.colours) {
            auto* p = new plain_part(zel::qrv_shelf);
            p->color = colour;
            holder.add_child_object(p);
            // Spells out the row for the failure text, such as BABA, or -B-- when some parts have
            // no colour.
            ids += colour ? colour->get_id() : "-";
        }
        const refcount_ptr<object_color> most = line.get_most_used_color(&holder);
        EXPECT_EQ(most ? most->get_id() : "(none)", c.expected) << ids;
    }
}

// Both containers carry B and only the shelf carries A. If both were counted, B would win by two
// to one; colouring just one of them would make a tie, which A wins anyway and which would prove
// nothing.
TEST_F(colour_policy, modules_and_interiors_are_not_counted)
{
    const auto a = grouped_colour("A");
    const auto b = grouped_colour("B");
    catalogue_doubles::walled_interior_double interior;
    auto* module = new catalogue_doubles::walled_module_double;
    module->set_color(b);
    interior.set_color(b);
    interior.add_child_object(module);
    auto* shelf = new plain_part(zel::qrv_shelf);
    shelf->color = a;
    // The shelf sits two levels below the interior, so the count has to go down through the module
    // even though the module itself is left out.
    module->add_child_object(shelf);
    // Confirms that the containers really carry B. If set_color had no effect, the last check
    // would pass without testing the exclusion.
    ASSERT_EQ(interior.get_color(), b);
    ASSERT_EQ(module->get_color(), b);
    EXPECT_EQ(line.get_most_used_color(&interior), a);
}

} // namespace catalogue_policies_interior_colors_test
