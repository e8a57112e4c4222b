// Edge bands: face names, allowed and chosen types with and without the
// owner's rule, their place in the owner's element, and the choice-list items.
#include "catalogue/base/edge_band.h"
#include "catalogue/base/quorvane_object.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_edge_band_test {

using zel::edge_band;
using side = edge_band::edge_band_side;
using type = edge_band::edge_band_type;

class board : public zel::quorvane_object
{
public:
    board() : quorvane_object(nullptr) {}
    object* do_clone() const override { return new board(*this); }
    std::string class_id() const override { return "test_board"; }
};

// An owner's rule that refuses one type and records what it was asked.
struct refusing_rule
{
    type refused;
    struct call
    {
        zel::quorvane_object* owner;
        bool stored;
        side face;
        type asked;
    };
    std::shared_ptr<std::vector<call>> calls = std::make_shared<std::vector<call>>();

    edge_band::type_allowed_callback callback() const
    {
        return
            [refused = refused, calls = calls](zel::quorvane_object* owner, bool stored, side face, type t) {
                calls->push_back({owner, stored, face, t});
                return t != refused && stored;
            };
    }
};

TEST(EdgeBand, FaceNamesFollowTheFaceCode)
{
    const std::pair<int, const char*> faces[] = {
        {100, "UIGEN_FRONT"},
        {200, "UIGEN_TOP"},
        {300, "UIGEN_BACK"},
        {400, "UIGEN_BOTTOM"},
        {500, "UIGEN_LEFT"},
        {600, "UIGEN_RIGHT"},
        {700, ""},
        {0, ""},
        {-1, ""},
        {150, ""},
    };
    for (const auto& [code, name] : faces) {
        const edge_band band(static_cast<side>(code), edge_band::type_none, true, false, false, false);
        EXPECT_EQ(band.get_face_name(), name) << code;
        EXPECT_EQ(band.get_side(), code);
    }
}

TEST(EdgeBand, ADefaultBandAllowsAndTakesNothing)
{
    edge_band band;
    EXPECT_EQ(band.get_side(), edge_band::side_front);
    EXPECT_EQ(band.get_face_name(), "UIGEN_FRONT");
    EXPECT_EQ(band.get_type(), edge_band::type_none_chosen);
    for (int t = -1; t <= 4; ++t) {
        EXPECT_FALSE(band.is_type_allowed(static_cast<type>(t))) << t;
    }
    EXPECT_FALSE(band.current_type_allowed());
    EXPECT_FALSE(band.set_type(edge_band::type_pvc));
    EXPECT_EQ(band.get_type(), edge_band::type_none_chosen);
}

struct set_type_case
{
    int asked;
    bool changed;
    int after;
};

TEST(EdgeBand, SetTypeTakesOnlyStoredTypes)
{
    // Back face, no band chosen, no band and PVC allowed.
    edge_band band(edge_band::side_back, edge_band::type_none, true, true, false, false);
    EXPECT_EQ(band.get_face_name(), "UIGEN_BACK");
    const set_type_case steps[] = {
        {1, true, 1},   // PVC is allowed
        {1, false, 1},  // already PVC
        {2, false, 1},  // aluminium is not
        {3, false, 1},  // nor profile
        {4, false, 1},  // no such type
        {-1, false, 1}, // "none chosen" cannot be chosen
        {0, true, 0},   // back to no band
    };
    for (const set_type_case& s : steps) {
        EXPECT_EQ(band.set_type(static_cast<type>(s.asked)), s.changed) << s.asked;
        EXPECT_EQ(band.get_type(), s.after) << s.asked;
    }
}

TEST(EdgeBand, TheConstructorStoresTheTypeUnchecked)
{
    const edge_band band(edge_band::side_left, edge_band::type_alu, true, true, false, false);
    EXPECT_EQ(band.get_type(), edge_band::type_alu);
    EXPECT_FALSE(band.current_type_allowed());
    const edge_band odd(edge_band::side_left, static_cast<type>(9), true, true, true, true);
    EXPECT_EQ(odd.get_type(), 9);
    EXPECT_FALSE(odd.current_type_allowed());
}

TEST(EdgeBand, TheOwnersRuleDecidesWhatIsAllowedButNotWhatIsSet)
{
    board owner;
    refusing_rule rule{edge_band::type_pvc};
    edge_band band(edge_band::side_top, edge_band::type_none, true, true, false, true);
    band.set_owner(&owner, rule.callback());

    EXPECT_TRUE(band.is_type_allowed(edge_band::type_none));
    EXPECT_FALSE(band.is_type_allowed(edge_band::type_pvc));
    EXPECT_FALSE(band.is_type_allowed(edge_band::type_alu));
    // The rule is given the owner, the stored flag of the type asked, the face and the type.
    ASSERT_EQ(rule.calls->size(), 3u);
    const auto& asked_alu = rule.calls->back();
    EXPECT_EQ(asked_alu.owner, &owner);
    EXPECT_FALSE(asked_alu.stored);
    EXPECT_EQ(asked_alu.face, edge_band::side_top);
    EXPECT_EQ(asked_alu.asked, edge_band::type_alu);
    EXPECT_TRUE(rule.calls->at(1).stored);

    // Types outside the table never reach the rule.
    EXPECT_FALSE(band.is_type_allowed(static_cast<type>(4)));
    EXPECT_FALSE(band.is_type_allowed(edge_band::type_none_chosen));
    EXPECT_EQ(rule.calls->size(), 3u);

    // set_type and current_type_allowed look at the stored flags only.
    EXPECT_TRUE(band.set_type(edge_band::type_pvc));
    EXPECT_EQ(band.get_type(), edge_band::type_pvc);
    EXPECT_TRUE(band.current_type_allowed());
    EXPECT_EQ(rule.calls->size(), 3u);
}

TEST(EdgeBand, ARuleWithoutOwnerOrAnOwnerWithoutRuleLeavesTheFlags)
{
    refusing_rule rule{edge_band::type_pvc};
    edge_band ownerless(edge_band::side_top, edge_band::type_none, true, true, false, false);
    ownerless.set_owner(nullptr, rule.callback());
    EXPECT_TRUE(ownerless.is_type_allowed(edge_band::type_pvc));
    EXPECT_FALSE(ownerless.is_type_allowed(edge_band::type_alu));
    EXPECT_TRUE(rule.calls->empty());

    board owner;
    edge_band ruleless(edge_band::side_top, edge_band::type_none, true, true, false, false);
    ruleless.set_owner(&owner, {});
    EXPECT_TRUE(ruleless.is_type_allowed(edge_band::type_pvc));
    EXPECT_FALSE(ruleless.is_type_allowed(edge_band::type_profile));
}

struct change_case
{
    const char* name;
    int start;
    bool rule_refuses_pvc;
    std::array<bool, 4> flags;
    int wanted;
    int after;
};

TEST(EdgeBand, ChangeTypeLeavesOnlyATypeNoLongerAllowedForOneThatIs)
{
    const change_case cases[] = {
        {"current still allowed", 1, false, {true, true, false, false}, 0, 1},
        {"current refused by the rule", 1, true, {true, true, false, false}, 0, 0},
        {"current not stored", 2, false, {true, true, false, false}, 1, 1},
        {"nothing chosen yet", -1, false, {true, true, false, false}, 1, 1},
        {"the wanted type is refused too", 1, true, {false, true, false, false}, 0, 1},
        {"the same type", 1, true, {true, true, false, false}, 1, 1},
        {"the wanted type outside the table", -1, false, {true, true, true, true}, 4, -1},
    };
    for (const change_case& c : cases) {
        board owner;
        edge_band band(edge_band::side_front, static_cast<type>(c.start), c.flags[0], c.flags[1], c.flags[2],
                       c.flags[3]);
        if (c.rule_refuses_pvc) {
            band.set_owner(&owner, refusing_rule{edge_band::type_pvc}.callback());
        }
        band.change_type(static_cast<type>(c.wanted));
        EXPECT_EQ(band.get_type(), c.after) << c.name;
    }
}

TEST(EdgeBand, ChangeTypeStillSetsThroughTheStoredFlags)
{
    // The rule allows aluminium, the stored flag does not: the band stays.
    board owner;
    edge_band band(edge_band::side_front, edge_band::type_profile, true, true, false, false);
    band.set_owner(&owner,
                   [](zel::quorvane_object*, bool, side, type t) { return t == edge_band::type_alu; });
    band.change_type(edge_band::type_alu);
    EXPECT_EQ(band.get_type(), edge_band::type_profile);
}

TEST(EdgeBand, SetTypeAllowedStoresTheFlagsOfTheFourTypes)
{
    edge_band band;
    band.set_type_allowed(edge_band::type_alu, true);
    band.set_type_allowed(static_cast<type>(4), true);
    band.set_type_allowed(edge_band::type_none_chosen, true);
    EXPECT_TRUE(band.is_type_allowed(edge_band::type_alu));
    EXPECT_TRUE(band.set_type(edge_band::type_alu));
    band.set_type_allowed(edge_band::type_alu, false);
    EXPECT_FALSE(band.current_type_allowed());
    EXPECT_FALSE(band.is_type_allowed(static_cast<type>(4)));
}

TEST(EdgeBand, CopiesKeepTheOwnerAndItsRule)
{
    board owner;
    refusing_rule rule{edge_band::type_pvc};
    edge_band band(edge_band::side_right, edge_band::type_none, true, true, false, false);
    band.set_owner(&owner, rule.callback());

    const edge_band copy(band);
    EXPECT_FALSE(copy.is_type_allowed(edge_band::type_pvc));
    EXPECT_EQ(rule.calls->back().owner, &owner);
    EXPECT_EQ(copy.get_face_name(), "UIGEN_RIGHT");

    edge_band assigned;
    assigned = band;
    EXPECT_FALSE(assigned.is_type_allowed(edge_band::type_pvc));
    EXPECT_EQ(assigned.get_side(), edge_band::side_right);

    auto& same = assigned;
    assigned = same;
    EXPECT_FALSE(assigned.is_type_allowed(edge_band::type_pvc));
    EXPECT_TRUE(assigned.is_type_allowed(edge_band::type_none));
}

TEST(EdgeBand, TheTypeIsAChildOfTheOwnersElement)
{
    xml::tag element("test_board");
    const edge_band unchosen(edge_band::side_right, edge_band::type_none_chosen, true, true, false, false);
    unchosen.write_to_xml(element);
    ASSERT_EQ(element.get_subtags().size(), 1u);
    EXPECT_EQ(element.get_subtags()[0]->get_name(), "edge_band_600");
    EXPECT_EQ(element.get_subtags()[0]->get_value(), "-1");

    edge_band reread(edge_band::side_right, edge_band::type_pvc, true, true, false, false);
    reread.read_from_xml(element);
    EXPECT_EQ(reread.get_type(), edge_band::type_none_chosen);

    // A face outside the table still names its child by its code.
    const edge_band odd(static_cast<side>(700), edge_band::type_alu, false, false, false, false);
    odd.write_to_xml(element);
    EXPECT_EQ(element.get_subtags().back()->get_name(), "edge_band_700");
    EXPECT_EQ(element.get_subtags().back()->get_value(), "2");
}

TEST(EdgeBand, EachBandReadsItsOwnChildAndKeepsItsTypeWithoutOne)
{
    xml::tag element("test_board");
    edge_band(edge_band::side_back, edge_band::type_profile, true, false, false, false).write_to_xml(element);
    edge_band(edge_band::side_left, edge_band::type_none, true, false, false, false).write_to_xml(element);

    // The value read is not compared with the flags.
    edge_band back(edge_band::side_back, edge_band::type_none, true, true, false, false);
    back.read_from_xml(element);
    EXPECT_EQ(back.get_type(), edge_band::type_profile);
    edge_band left(edge_band::side_left, edge_band::type_pvc, true, true, false, false);
    left.read_from_xml(element);
    EXPECT_EQ(left.get_type(), edge_band::type_none);
    edge_band top(edge_band::side_top, edge_band::type_pvc, true, true, false, false);
    top.read_from_xml(element);
    EXPECT_EQ(top.get_type(), edge_band::type_pvc);
}

TEST(EdgeBand, AValueThatIsNoTypeKeepsTheBandAndIsLogged)
{
    for (const char* value : {"abc", "7", "-2", ""}) {
        zeltest::log_capture log;
        xml::tag element("test_board");
        auto* child = new xml::tag("edge_band_300");
        child->set_value(value);
        element.add_subtag(child);
        edge_band band(edge_band::side_back, edge_band::type_pvc, true, true, false, false);
        band.read_from_xml(element);
        EXPECT_EQ(band.get_type(), edge_band::type_pvc) << value;
        EXPECT_EQ(log.count("edge_band_300"), 1) << value << "\n" << log.text();
    }
}

TEST(EdgeBand, TypeKeys)
{
    EXPECT_EQ(zel::edge_band_type_key(edge_band::type_none), "UICM_EDGE_BANDING_NONE");
    EXPECT_EQ(zel::edge_band_type_key(edge_band::type_pvc), "UICM_EDGE_BANDING_PVC");
    EXPECT_EQ(zel::edge_band_type_key(edge_band::type_alu), "UICM_EDGE_BANDING_ALU");
    EXPECT_EQ(zel::edge_band_type_key(edge_band::type_profile), "UICM_EDGE_BANDING_PROFILE");
    EXPECT_EQ(zel::edge_band_type_key(edge_band::type_none_chosen), "");
    EXPECT_EQ(zel::edge_band_type_key(static_cast<type>(4)), "");
}

TEST(EdgeBand, TheChoiceListItemsAreFourSharedObjects)
{
    using zel::ui_eb_objects;
    const zel::ui_eb_object* items[] = {ui_eb_objects::get_none(), ui_eb_objects::get_pvc(),
                                        ui_eb_objects::get_alu(), ui_eb_objects::get_profile()};
    for (int t = 0; t < 4; ++t) {
        ASSERT_NE(items[t], nullptr);
        EXPECT_EQ(items[t]->get_type(), t);
    }
    EXPECT_EQ(ui_eb_objects::get_alu(), items[2]);
}

} // namespace catalogue_edge_band_test
