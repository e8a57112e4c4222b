// Colour repositories, colour groups, default colours and the fallback
// colour of a part whose default colour is missing or refused.
#include "object_fixtures.h"

#include "modelbase/article/booltree_factory.h"
#include "modelbase/objects/object_color_leaf.h"
#include "modelbase/translation_repository.h"

#include <array>

namespace {

using zeltest::make_color;
using zeltest::test_part;

// The tests fill repositories that are shared beyond a single test, and several reuse the same
// ids. Each relies on finding its ids not yet registered, since a second insert under an id is
// refused.
class Colors : public zeltest::object_model_test
{
};

TEST_F(Colors, ColourValuesAndDisplayNames)
{
    // The colour gets the address of this repository, which is declared first and so outlives it.
    zel::translation_repository repository;
    repository.add_dict_entry(new zel::dict_entry("OAK", "eik", "oak", "Eiche", "chêne", "rovere", "roble"));
    repository.set_language("English");
    zel::object_color oak("OAK", &repository, 200, 150, 100, 255, 0.5, 12.0f, 190, "D12");
    EXPECT_EQ(oak.get_display_name(), "oak");
    // Passing true adds the last constructor argument, D12, in brackets after the translated name.
    EXPECT_EQ(oak.get_display_name(true), "oak (D12)");
    const graphics::color draw = oak.get_draw_color();
    EXPECT_EQ(draw.get_red_component(), 200u);
    EXPECT_EQ(draw.get_blue_component(), 100u);
    EXPECT_EQ(draw.get_reflection(), 0.5);
    EXPECT_EQ(oak.get_material_thickness(), 190u);
    // A colour with no texture set reports neutral values: scales of 1 and ids of 0.
    const zel::object_color::texture_params defaults = oak.get_texture_params();
    EXPECT_EQ(defaults.scale_u, 1.0);
    EXPECT_EQ(defaults.scale_v, 1.0);
    EXPECT_EQ(defaults.texture_id, 0u);
    EXPECT_EQ(defaults.normal_map_id, 0u);
    EXPECT_EQ(defaults.texture_mode, 0);
}

TEST_F(Colors, RepositoryKeepsTheFirstColourOfAnId)
{
    auto first = make_color("OAK", 1, 1, 1);
    auto second = make_color("OAK", 2, 2, 2);
    EXPECT_TRUE(zel::get_color_repos().insert(first));
    EXPECT_FALSE(zel::get_color_repos().insert(second));
    EXPECT_FALSE(zel::get_color_repos().insert(refcount_ptr<zel::object_color>()));
    // The pointers are compared because both colours have the same id, and only the address tells
    // which of the two was kept.
    EXPECT_EQ(zel::find_color("OAK").get(), first.get());
    EXPECT_FALSE(zel::find_color("ASH"));
}

TEST_F(Colors, GroupRepositoriesKeepTheFirstGroupAndAnswerEmptyWhenAbsent)
{
    refcount_ptr<zel::color_group> a(new zel::color_group("GLASS_ALL"));
    refcount_ptr<zel::color_group> b(new zel::color_group("GLASS_ALL"));
    zel::get_color_group_repos().insert({a->get_id(), a});
    zel::get_color_group_repos().insert({b->get_id(), b});
    // The insert under an existing key leaves the earlier group in place, so the lookup finds a
    // and not b.
    EXPECT_EQ(zel::find_color_group("GLASS_ALL").get(), a.get());
    EXPECT_FALSE(zel::find_color_group("NONE"));
    EXPECT_FALSE(zel::find_ui_color_group("GLASS_ALL"));
    // The group is stored under PANELS although its own id is GLASS_ALL: lookup goes by the key
    // given at insertion. The two repositories are separate, so GLASS_ALL was not found here
    // before.
    zel::get_ui_color_group_repos().insert({"PANELS", b});
    EXPECT_EQ(zel::find_ui_color_group("PANELS").get(), b.get());
}

TEST_F(Colors, GroupsNestAndListTheirColoursBySequence)
{
    auto white = make_color("WHITE"), black = make_color("BLACK"), grey = make_color("GREY"),
         red = make_color("RED");
    refcount_ptr<zel::color_group> outer(new zel::color_group("OUTER"));
    refcount_ptr<zel::color_group> inner(new zel::color_group("INNER"));
    refcount_ptr<zel::color_group> deep(new zel::color_group("DEEP"));
    // Black goes in before white on purpose: the order must come from the sequence numbers 10, 20
    // and 30 and not from the order of adding.
    outer->add_color(black, 30);
    outer->add_color(white, 10);
    outer->add_subgroup(inner, 20);
    inner->add_color(grey, 2);
    inner->add_color(white, 1); // listed once, at its first place
    inner->add_subgroup(deep, 5);
    deep->add_color(red, 0);

    std::vector<std::string> order;
    std::vector<unsigned> keys;
    for (const auto& [key, color] : outer->get_all_colors()) {
        order.push_back(color->get_id());
        keys.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"WHITE", "GREY", "RED", "BLACK"}));
    // Colours from a nested group carry the key that sub-group has in the group being asked. Grey
    // has 2 in inner, and red sits in deep, at 5 within inner, yet both are listed under 20, the
    // place of inner in outer.
    EXPECT_EQ(keys, (std::vector<unsigned>{10, 20, 20, 30}));
    EXPECT_EQ(outer->get_color_priority("RED"), 20);
    // -1 stands for a colour the group does not hold, so the result is signed although the keys
    // are not.
    EXPECT_EQ(outer->get_color_priority("PINK"), -1);
    EXPECT_TRUE(outer->contains_color(red));
    EXPECT_TRUE(outer->contains_color(make_color("GREY"))); // compared by id
    EXPECT_FALSE(deep->contains_color(grey));
    EXPECT_FALSE(outer->contains_color(refcount_ptr<zel::object_color>()));
    EXPECT_TRUE(outer->contains_group(deep));
    // A group counts as containing itself, which fits the refusal to add a group to itself as a
    // sub-group.
    EXPECT_TRUE(outer->contains_group(outer));
    EXPECT_FALSE(deep->contains_group(outer));
    // Only direct sub-groups are listed: inner, but not deep, which hangs below it.
    EXPECT_EQ(outer->get_subgroups_sorted().size(), 1u);
}

TEST_F(Colors, AGroupNeverClosesACircle)
{
    refcount_ptr<zel::color_group> a(new zel::color_group("A"));
    refcount_ptr<zel::color_group> b(new zel::color_group("B"));
    refcount_ptr<zel::color_group> c(new zel::color_group("C"));
    EXPECT_TRUE(a->add_subgroup(b, 0));
    EXPECT_TRUE(b->add_subgroup(c, 0));
    EXPECT_FALSE(c->add_subgroup(a, 0)); // a contains c through b
    EXPECT_FALSE(b->add_subgroup(a, 0));
    EXPECT_FALSE(a->add_subgroup(a, 0));
    // A null sub-group is turned down by the return value, with no exception.
    EXPECT_FALSE(a->add_subgroup(refcount_ptr<zel::color_group>(), 0));
    // The loader asks the sub-group whether it contains the group before adding.
    EXPECT_TRUE(b->contains_group(c));
    EXPECT_TRUE(a->get_all_colors().empty());
}

TEST_F(Colors, GroupsSharingNestedGroupsAreResolvedOnce)
{
    // A ladder of 64 levels: both groups of a level hold both of the next,
    // so 2^64 paths lead to the bottom. A walk per path would never end.
    constexpr int levels = 64;
    std::vector<std::array<refcount_ptr<zel::color_group>, 2>> ladder(levels);
    for (int i = 0; i < levels; ++i) {
        for (int side = 0; side < 2; ++side) {
            ladder[i][side] = refcount_ptr<zel::color_group>(
                new zel::color_group("LEVEL_" + std::to_string(i) + (side ? "_B" : "_A")));
            // Both groups of a level get separate colour objects with the same id, and that id
            // must still be listed once. Sequence 5 puts a group's own colour before its
            // sub-groups at 10.
            ladder[i][side]->add_color(make_color("OWN_" + std::to_string(i)), 5);
        }
    }
    // Built from the bottom up, so each new link is checked for circles against an already
    // finished ladder below it. The start at 62 leaves out the last level, 63, which has no next
    // one.
    for (int i = levels - 2; i >= 0; --i) {
        for (int side = 0; side < 2; ++side) {
            EXPECT_TRUE(ladder[i][side]->add_subgroup(ladder[i + 1][0], 10));
            EXPECT_TRUE(ladder[i][side]->add_subgroup(ladder[i + 1][1], 10));
        }
    }
    auto bottom = make_color("BOTTOM");
    // Only the B group of the last level holds this colour. The A group is reached first and lists
    // OWN_63, so BOTTOM comes last in spite of its low sequence number 1.
    ladder[levels - 1][1]->add_color(bottom, 1);
    const refcount_ptr<zel::color_group>& top = ladder[0][0];

    EXPECT_TRUE(top->contains_color(bottom));
    // A colour that is not there is the hardest case: the search cannot stop early and has to go
    // through all 128 groups, so it ends only if each is looked at once.
    EXPECT_FALSE(top->contains_color(make_color("ELSEWHERE")));
    EXPECT_TRUE(top->contains_group(ladder[levels - 1][0]));
    EXPECT_FALSE(ladder[1][0]->contains_group(top));
    EXPECT_FALSE(ladder[levels - 1][0]->add_subgroup(top, 0)) << "still no circle";
    // Each colour once, in the order of the first path that reaches it.
    std::vector<std::string> order;
    for (const auto& [key, color] : top->get_all_colors()) {
        order.push_back(color->get_id());
    }
    // One own colour for each of the 64 levels plus BOTTOM makes 65.
    ASSERT_EQ(order.size(), static_cast<std::size_t>(levels + 1));
    EXPECT_EQ(order.front(), "OWN_0");
    EXPECT_EQ(order[levels - 1], "OWN_" + std::to_string(levels - 1));
    EXPECT_EQ(order.back(), "BOTTOM");
    // The key is that of the sub-group within top, 10, not the 1 under which the colour was added
    // far below.
    EXPECT_EQ(top->get_color_priority("BOTTOM"), 10);
}

TEST_F(Colors, DefaultColoursAndTextureTable)
{
    auto oak = make_color("OAK");
    EXPECT_TRUE(zel::add_default_color("qrv_shelf", oak));
    EXPECT_FALSE(zel::add_default_color("qrv_shelf", make_color("ASH")));
    EXPECT_EQ(zel::get_default_color("qrv_shelf").get(), oak.get());
    EXPECT_FALSE(zel::get_default_color("qrv_rod"));

    zel::texture_specs specs;
    specs.params.texture_id = 4;
    EXPECT_TRUE(zel::add_texture_params("17", specs));
    // Changing the local specs does not reach the table, which holds its own copy. The second add
    // under 17 is refused, so the id stays 4.
    specs.params.texture_id = 5;
    EXPECT_FALSE(zel::add_texture_params("17", specs));
    ASSERT_NE(zel::find_texture_params("17"), nullptr);
    EXPECT_EQ(zel::find_texture_params("17")->params.texture_id, 4u);
    EXPECT_EQ(zel::find_texture_params("18"), nullptr);
}

TEST_F(Colors, NormalPenIsTheBrushAtHalfBrightness)
{
    const graphics::pen pen = zel::get_normal_pen(graphics::brush(graphics::color(200, 100, 51, 128)));
    // Halving drops the remainder, 51 giving 25, and leaves the alpha of 128 alone.
    EXPECT_EQ(pen.get_color(), graphics::color(100, 50, 25, 128));
    EXPECT_EQ(pen.get_width(), 1u);
}

struct default_case
{
    const char* name;
    bool registered;
    // The part itself turns the colour down, even though it is registered as the default.
    bool refused;
    bool taken;
};

TEST_F(Colors, AMissingOrRefusedDefaultColourGivesTheFallbackAndAnError)
{
    const default_case cases[] = {
        {"registered and allowed", true, false, true},
        {"not registered", false, false, false},
        {"refused by the part's group", true, true, false},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh start: without this the glass registered by the first case would
        // still be found in the one that expects none, and old log lines could satisfy the search
        // below.
        zel::clear_color_repositories();
        m_log.str("");
        auto glass = make_color("GLASS");
        if (c.registered) {
            zel::add_default_color("qrv_glass_shelf", glass);
        }
        test_part part;
        if (c.refused) {
            part.refused_colors = {"GLASS"};
        }
        EXPECT_EQ(part.set_default_color("qrv_glass_shelf"), c.taken) << c.name;
        // Later code may use the colour without a null check, so the fallback must be in place
        // even when the call reports failure.
        ASSERT_TRUE(part.get_color()) << c.name << ": never a null colour";
        if (c.taken) {
            EXPECT_EQ(part.get_color().get(), glass.get()) << c.name;
            EXPECT_EQ(part.get_error_state(), 0) << c.name;
        } else {
            EXPECT_EQ(part.get_color().get(), zel::get_fallback_color().get()) << c.name;
            EXPECT_EQ(part.get_error_state(), zel::ERROR_STATE_DEFAULT_COLOR) << c.name;
            EXPECT_EQ(part.get_error_msg_id(), zel::ERR_DEFAULT_COLOR_MISSING) << c.name;
            EXPECT_NE(log().find(part.get_id() + ": default colour qrv_glass_shelf"), std::string::npos)
                << log();
        }
    }
}

TEST_F(Colors, TheColourErrorSurvivesOtherPassesUntilAColourIsSet)
{
    test_part part;
    part.set_color(refcount_ptr<zel::object_color>()); // a null colour counts as missing
    EXPECT_EQ(part.get_color().get(), zel::get_fallback_color().get());
    // The colour error is kept apart from the state other passes set. Setting 1 and resetting
    // falls back to the colour error and not to 0, and even an explicit 0 does not lift it.
    part.set_error_state(1);
    part.reset_error_state(); // the validation pass
    EXPECT_EQ(part.get_error_state(), zel::ERROR_STATE_DEFAULT_COLOR);
    part.set_error_state(0);
    EXPECT_EQ(part.get_error_state(), zel::ERROR_STATE_DEFAULT_COLOR);
    // Giving the part a real colour is what ends the error.
    EXPECT_TRUE(part.set_color(make_color("OAK")));
    EXPECT_EQ(part.get_error_state(), 0);
}

} // namespace

namespace {

TEST_F(Colors, ObjectColourLeafTestsIdOrGroupMembership)
{
    using namespace zel::article;
    auto oak = make_color("OAK");
    refcount_ptr<zel::color_group> woods(new zel::color_group("WOODS"));
    woods->add_color(oak, 0);
    // The leaf is given just the group's name, so the group must be in the repository for the
    // membership test to find it.
    zel::get_color_group_repos().insert({"WOODS", woods});
    test_part coloured, plain;
    coloured.set_color(oak);

    refcount_ptr<booltree_leaf> leaf(get_booltree_factory().create(PT_OBJECT_COLOR));
    ASSERT_TRUE(leaf);
    leaf->set_operator(PO_EQUAL);
    leaf->set_compare_value("OAK");
    EXPECT_TRUE(leaf->evaluate(coloured));
    leaf->set_compare_value("ASH");
    EXPECT_FALSE(leaf->evaluate(coloured));
    // The operator decides how the compare value is read: as a colour id under PO_EQUAL, as the id
    // of a colour group under PO_MEMBER.
    leaf->set_operator(PO_MEMBER);
    leaf->set_compare_value("WOODS");
    EXPECT_TRUE(leaf->evaluate(coloured));
    EXPECT_FALSE(leaf->evaluate(plain));
    leaf->set_negate(true);
    EXPECT_FALSE(leaf->evaluate(coloured));
    // A group that does not exist has no members, so the plain answer is false and the negated one
    // true.
    leaf->set_compare_value("NO_GROUP");
    EXPECT_TRUE(leaf->evaluate(coloured));

    struct not_an_object : zel::evaluatable
    {
    } other;
    // The leaf is still negated here, yet the answer is false: something that is not an object has
    // no colour to test, and negation does not turn that into a match.
    EXPECT_FALSE(leaf->evaluate(other));
}

} // namespace
