// The low-interior assistants against the real assistant manager: which
// interiors count as exposed, the master keeping one assistant per interior,
// the actions, the highlight, saving and reading "interior_id".
#include "assistant_objects.h"
#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/base/xml_value_tags.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/roof_placer.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/version.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_assistants_lowboard_assistants_test {

using namespace assistant_objects;
using catalogue_doubles::walled_interior_double;
using zel::lowboard_assistant;
using zel::lowboard_assistant_master;

struct roof_box
{
    vector3<int> position;
    vector3<int> size;
};

struct lowboard : ::testing::Test
{
    lowboard()
    {
        rundvik.lowboard_limit = 15000;
        kalder.lowboard_limit = -1;
        brekko.lowboard_limit = 0;
        d.space.on_snapshot = [this](zel::object*) { ++undo_points; };
    }

    test_roof* add_roof(const roof_box& box)
    {
        auto* r = new test_roof(&catalogue_translations);
        r->set_size(box.size);
        r->set_position(box.position);
        d.space.add_object(r);
        return r;
    }

    lowboard_assistant_master* evaluate_design()
    {
        lowboard_assistant_master* master = zel::find_lowboard_assistant_master(&d.space, true);
        d.manager.eval_assistant_states();
        return master;
    }

    std::vector<lowboard_assistant*> per_interior() const { return d.assistants_of<lowboard_assistant>(); }

    interior_info_double rundvik{"rundvik"};
    interior_info_double kalder{"kalder"};
    interior_info_double brekko{"brekko"};
    design d{&catalogue_translations};
    int undo_points = 0;
};

// ---- Which interiors the master lists ----

struct listing_case
{
    const char* name;
    int height;
    int room_height;
    std::vector<int> top_bands;
    std::vector<roof_box> roofs;
    bool listed;
};

const listing_case listing_cases[] = {
    {"low, unbanded, no roof", 14000, 25000, {0, 0}, {}, true},
    {"no band type chosen counts as unbanded", 14000, 25000, {-1, -1}, {}, true},
    {"tops 30 mm below the ceiling", 14000, 14300, {0, 0}, {}, false},
    {"tops 31 mm below the ceiling", 14000, 14310, {0, 0}, {}, true},
    {"one side banded, the other not", 14000, 25000, {1, 0}, {}, true},
    {"both sides banded", 14000, 25000, {1, 1}, {}, false},
    {"roof over the front end only", 14000, 25000, {0, 0}, {{{0, 14000, 0}, {10000, 190, 3000}}}, true},
    {"roof 10 mm above the tops over both ends", 14000, 25000, {0, 0}, {{{0, 14100, 0}, {10000, 190, 6000}}},
     false},
    {"roof 11 mm above the tops", 14000, 25000, {0, 0}, {{{0, 14110, 0}, {10000, 190, 6000}}}, true},
    {"two roofs together cover both ends", 14000, 25000, {0, 0},
     {{{0, 14000, 0}, {10000, 190, 3000}}, {{0, 14000, 3000}, {10000, 190, 3000}}}, false},
    {"roof over the left side only", 14000, 25000, {0, 0}, {{{0, 14000, 0}, {5000, 190, 6000}}}, true},
};

class lowboard_listing : public lowboard, public ::testing::WithParamInterface<listing_case>
{
};

TEST_P(lowboard_listing, master_lists_exactly_the_exposed_low_interiors)
{
    const listing_case& c = GetParam();
    d.space.set_height(c.room_height);
    walled_interior_double* interior = add_interior(d, rundvik, c.height, {0, 0, 0}, c.top_bands);
    for (const roof_box& box : c.roofs) {
        add_roof(box);
    }
    lowboard_assistant_master* master = evaluate_design();
    ASSERT_TRUE(master);
    EXPECT_EQ(master->get_needing_interiors().size(), c.listed ? 1u : 0u);
    EXPECT_FALSE(master->is_active()) << "the master never shows";
    const auto assistants = per_interior();
    ASSERT_EQ(assistants.size(), c.listed ? 1u : 0u);
    if (c.listed) {
        EXPECT_EQ(assistants[0]->get_interior(), interior);
        EXPECT_TRUE(assistants[0]->is_active());
    }
}

INSTANTIATE_TEST_SUITE_P(cases, lowboard_listing, ::testing::ValuesIn(listing_cases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST_F(lowboard, a_low_interior_gets_one_active_assistant_with_both_actions)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    evaluate_design();
    evaluate_design();
    const auto assistants = per_interior();
    ASSERT_EQ(assistants.size(), 1u) << "a second evaluation adds none";
    lowboard_assistant* a = assistants[0];
    EXPECT_EQ(a->get_info_ids(), std::vector<std::string>{"INFO_LOWBOARD_STD"});
    EXPECT_EQ(a->get_text("INFO_LOWBOARD_STD"), "_Interior with no roof and un-finished side-tops detected");
    EXPECT_EQ(a->get_action_ids(), (std::vector<std::string>{"ACTION_PLACE_TOPPANEL", "ACTION_EDGEBAND_TOPS"}));
    EXPECT_TRUE(a->action_is_enabled("ACTION_PLACE_TOPPANEL"));
    EXPECT_TRUE(a->action_is_enabled("ACTION_EDGEBAND_TOPS"));
    EXPECT_EQ(a->get_title(), "_low interior found without top panel: " + interior->get_display_name());
    EXPECT_EQ(a->get_text("OTHER"), "_Unknown");
    EXPECT_FALSE(a->get_action("OTHER"));
    EXPECT_EQ(a->get_icon_count(), 1);
}

TEST_F(lowboard, lines_that_never_count_as_low_are_not_listed)
{
    add_interior(d, kalder, 5000);
    add_interior(d, brekko, 5000, {20000, 0, 0});
    evaluate_design();
    EXPECT_TRUE(per_interior().empty());
    // The master marks itself and the manager lets it go in the same evaluation.
    EXPECT_TRUE(d.assistants_of<lowboard_assistant_master>().empty()) << "no interior that could count as low";
}

TEST_F(lowboard, an_interior_at_the_limit_height_gets_no_assistant_and_no_churn)
{
    add_interior(d, rundvik, 15000);
    for (int pass = 0; pass < 3; ++pass) {
        lowboard_assistant_master* master = evaluate_design();
        EXPECT_TRUE(master->get_needing_interiors().empty());
        EXPECT_TRUE(per_interior().empty()) << "pass " << pass;
    }
}

TEST_F(lowboard, banding_the_tops_requests_one_undo_point_and_retires_the_assistant)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    evaluate_design();
    ASSERT_EQ(per_interior().size(), 1u);
    lowboard_assistant* a = per_interior()[0];
    a->get_action("ACTION_EDGEBAND_TOPS")(nullptr);
    EXPECT_EQ(undo_points, 1);
    for (zel::module_side* side : zel::get_interior_sides(interior)) {
        EXPECT_EQ(side->get_edge_band(200).get_type(), zel::edge_band::type_pvc);
    }
    a->set_needs_eval(true);
    d.manager.eval_assistant_states();
    EXPECT_TRUE(per_interior().empty()) << "marked at the evaluation and removed by the manager";
}

TEST_F(lowboard, a_side_that_refuses_pvc_keeps_the_assistant)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    auto* left = static_cast<catalogue_doubles::module_side_double*>(zel::get_interior_sides(interior)[0]);
    left->bands[200].set_type_allowed(zel::edge_band::type_pvc, false);
    evaluate_design();
    per_interior()[0]->edgeband_tops();
    per_interior()[0]->evaluate();
    EXPECT_FALSE(per_interior()[0]->is_marked_for_removal());
    EXPECT_EQ(left->get_edge_band(200).get_type(), zel::edge_band::type_none);
}

TEST_F(lowboard, placing_a_top_panel_hands_board_and_colour_to_the_placer)
{
    const ::board_info top_panel("top panel");
    rundvik.top_panel_board = &top_panel;
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    evaluate_design();
    std::vector<zel::walled_interior*> placed;
    zel::get_top_panel_placer() = [&](zel::walled_interior* i, const ::board_info* b,
                                      const refcount_ptr<zel::object_color>&) {
        placed.push_back(i);
        EXPECT_EQ(b, &top_panel);
    };
    per_interior()[0]->get_action("ACTION_PLACE_TOPPANEL")(nullptr);
    EXPECT_EQ(placed, std::vector<zel::walled_interior*>{interior});

    rundvik.top_panel_board = nullptr;
    per_interior()[0]->place_top_panel();
    EXPECT_EQ(placed.size(), 1u) << "a line without a top-panel board places nothing";
    zel::get_top_panel_placer() = {};
}

// Without a placer of its own the action is the user's: the roof measuring
// dialog asks for the top panel, confirmed it goes onto the interior as an
// extended roof of the line's top-panel board in one undo step; cancelled,
// nothing is added.
TEST_F(lowboard, placing_a_top_panel_measures_and_adds_an_extended_roof_of_the_lines_board)
{
    const ::board_info* board = find_board_info("board_rundvik");
    ASSERT_NE(board, nullptr);
    rundvik.top_panel_board = board;
    add_interior(d, rundvik, 14000);
    evaluate_design();
    const auto roofs = [this] {
        std::vector<zel::extended_roof*> found;
        for (const auto& [id, o] : d.space.get_objects()) {
            if (auto* r = dynamic_cast<zel::extended_roof*>(o)) {
                found.push_back(r);
            }
        }
        return found;
    };
    for (const int answer : {2, 1}) {
        int asked = 0;
        const zel::roof_measure_dialog before = zel::set_roof_measure_dialog([&](zel::placebox&) {
            ++asked;
            return answer;
        });
        const int undo_before = undo_points;
        per_interior()[0]->get_action("ACTION_PLACE_TOPPANEL")(nullptr);
        zel::set_roof_measure_dialog(before);
        EXPECT_EQ(asked, 1) << answer;
        EXPECT_EQ(roofs().size(), answer == 1 ? 1u : 0u) << answer;
        EXPECT_EQ(undo_points - undo_before, answer == 1 ? 1 : 0) << answer;
    }
    ASSERT_EQ(roofs().size(), 1u);
    EXPECT_EQ(roofs()[0]->get_board_info(), board);
    EXPECT_EQ(roofs()[0]->get_position().y, 14000) << "on the interior's top";
}

// Either action asks for the assistant's evaluation before it changes the
// design: the program's evaluation after the undo point (stood in for by the
// snapshot handler here) finds the tops covered or banded, and the manager
// removes the assistant, its icon with it.
class lowboard_action : public lowboard, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(lowboard_action, the_evaluation_after_the_actions_undo_point_retires_the_assistant)
{
    const ::board_info* board = find_board_info("board_rundvik");
    ASSERT_NE(board, nullptr);
    rundvik.top_panel_board = board;
    add_interior(d, rundvik, 14000);
    evaluate_design();
    ASSERT_EQ(per_interior().size(), 1u);
    d.space.on_snapshot = [this](zel::object*) {
        ++undo_points;
        d.manager.eval_assistant_states();
    };
    const zel::roof_measure_dialog before = zel::set_roof_measure_dialog([](zel::placebox&) { return 1; });
    per_interior()[0]->get_action(GetParam())(nullptr);
    zel::set_roof_measure_dialog(before);
    EXPECT_EQ(undo_points, 1);
    EXPECT_TRUE(per_interior().empty()) << "retired at the evaluation after the change";
}

INSTANTIATE_TEST_SUITE_P(actions, lowboard_action, ::testing::Values("ACTION_PLACE_TOPPANEL", "ACTION_EDGEBAND_TOPS"));

TEST_F(lowboard, deleting_the_interior_retires_its_assistant)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    evaluate_design();
    lowboard_assistant* a = per_interior()[0];
    interior->mark_for_delete(true);
    a->evaluate();
    EXPECT_TRUE(a->is_marked_for_removal());
    EXPECT_FALSE(a->is_active());
    EXPECT_EQ(a->get_info_ids(), std::vector<std::string>{"INFO_LOWBOARD_NOT_ELIGIBLE"});
    EXPECT_FALSE(a->action_is_enabled("ACTION_EDGEBAND_TOPS"));
}

TEST_F(lowboard, the_master_retires_assistants_of_interiors_it_no_longer_lists)
{
    add_interior(d, rundvik, 14000);
    walled_interior_double* second = add_interior(d, rundvik, 14000, {20000, 0, 0});
    evaluate_design();
    ASSERT_EQ(per_interior().size(), 2u);
    second->set_size(vector3<int>(10000, 16000, 6000));
    lowboard_assistant_master* master = evaluate_design();
    EXPECT_EQ(master->get_needing_interiors().size(), 1u);
    ASSERT_EQ(per_interior().size(), 1u);
    EXPECT_NE(per_interior()[0]->get_interior(), second);
}

TEST_F(lowboard, a_marked_assistant_does_not_stand_in_for_its_interior)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    lowboard_assistant_master* master = evaluate_design();
    per_interior()[0]->set_marked_for_removal(true);
    master->evaluate();
    const auto assistants = per_interior();
    ASSERT_EQ(assistants.size(), 2u);
    EXPECT_TRUE(assistants[1]->is_active());
    EXPECT_EQ(assistants[1]->get_interior(), interior);
    d.manager.eval_assistant_states();
    EXPECT_EQ(per_interior().size(), 1u);
}

TEST_F(lowboard, a_marked_master_is_replaced_when_asked_for_again)
{
    lowboard_assistant_master* first = zel::find_lowboard_assistant_master(&d.space, true);
    first->set_marked_for_removal(true);
    lowboard_assistant_master* second = zel::find_lowboard_assistant_master(&d.space, true);
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->is_marked_for_removal());
    EXPECT_TRUE(second->needs_eval());
}

TEST_F(lowboard, the_master_goes_when_no_walled_interior_is_left)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    lowboard_assistant_master* master = evaluate_design();
    EXPECT_FALSE(master->is_marked_for_removal());
    interior->mark_for_delete(true);
    master->evaluate();
    EXPECT_TRUE(master->is_marked_for_removal());
}

// ---- The highlight ----

enum class removal
{
    own_check,
    master_lets_go,
    destroyed,
    manager_purge,
};

class lowboard_highlight : public lowboard, public ::testing::WithParamInterface<removal>
{
};

TEST_P(lowboard_highlight, the_highlight_list_is_empty_after_any_removal)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    lowboard_assistant_master* master = evaluate_design();
    lowboard_assistant* a = per_interior()[0];
    a->get_icon(0)->on_enter(0, 1, 1);
    ASSERT_EQ(interior->extra_primitives.size(), 1u);
    EXPECT_TRUE(a->is_highlight_shown());
    EXPECT_EQ(a->get_highlight().get_size(), vector3<double>(10000.0, 14000.0, 6000.0));

    switch (GetParam()) {
    case removal::own_check:
        add_roof({{0, 14000, 0}, {10000, 190, 6000}});
        a->evaluate();
        EXPECT_TRUE(a->is_marked_for_removal());
        break;
    case removal::master_lets_go:
        add_interior(d, rundvik, 14000, {20000, 0, 0}); // keeps the master
        interior->set_size(vector3<int>(10000, 16000, 6000));
        master->evaluate();
        EXPECT_TRUE(a->is_marked_for_removal());
        EXPECT_TRUE(a->get_interior_id().empty());
        break;
    case removal::destroyed:
        d.manager.remove_assistant(a);
        break;
    case removal::manager_purge:
        a->set_marked_for_removal(true);
        d.manager.eval_assistant_states();
        break;
    }
    EXPECT_TRUE(interior->extra_primitives.empty());
}

INSTANTIATE_TEST_SUITE_P(ways, lowboard_highlight,
                         ::testing::Values(removal::own_check, removal::master_lets_go, removal::destroyed,
                                           removal::manager_purge));

TEST_F(lowboard, leaving_the_icon_takes_the_highlight_away)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    evaluate_design();
    zel::assistant_icon* icon = per_interior()[0]->get_icon(0);
    icon->on_enter(0, 1, 1);
    icon->on_enter(0, 2, 2);
    EXPECT_EQ(interior->extra_primitives.size(), 1u) << "entered twice, listed once";
    icon->on_leave(0, 3, 3);
    EXPECT_TRUE(interior->extra_primitives.empty());
    EXPECT_FALSE(per_interior()[0]->is_highlight_shown());
}

// ---- Saving and reading ----

struct lowboard_xml : lowboard
{
    void SetUp() override { register_assistant_classes(zel::get_assistant_factory()); }
    void TearDown() override { unregister_all_classes(); }

    std::unique_ptr<xml::tag> saved() const
    {
        auto element = std::make_unique<xml::tag>();
        d.manager.write_to_xml(*element);
        return element;
    }
};

TEST_F(lowboard_xml, interior_id_survives_a_round_trip)
{
    walled_interior_double* interior = add_interior(d, rundvik, 14000);
    evaluate_design();
    const std::unique_ptr<xml::tag> element = saved();
    const xml::tag* per_interior_element = element->get_subtag("qrv_lowboard_assistant");
    ASSERT_TRUE(per_interior_element);
    ASSERT_TRUE(per_interior_element->get_subtag("interior_id"));
    EXPECT_EQ(per_interior_element->get_subtag("interior_id")->get_value(), interior->get_id());
    EXPECT_TRUE(element->get_subtag("qrv_lowboard_assistant_master"));

    d.manager.read_from_xml(*element, zel::version(), zel::version());
    ASSERT_EQ(per_interior().size(), 1u);
    EXPECT_EQ(per_interior()[0]->get_interior(), interior);
    EXPECT_EQ(d.assistants_of<lowboard_assistant_master>().size(), 1u);
    per_interior()[0]->evaluate();
    EXPECT_TRUE(per_interior()[0]->is_active());
}

TEST_F(lowboard_xml, a_saved_id_that_names_no_interior_retires_at_the_first_evaluation)
{
    xml::tag element("assistant_manager");
    auto* saved_assistant = new xml::tag("qrv_lowboard_assistant");
    zel::add_value_subtag(*saved_assistant, "interior_id", "walled_interior_gone");
    element.add_subtag(saved_assistant);
    auto* without_id = new xml::tag("qrv_lowboard_assistant");
    element.add_subtag(without_id);
    d.manager.read_from_xml(element, zel::version(), zel::version());
    ASSERT_EQ(per_interior().size(), 2u);
    EXPECT_EQ(per_interior()[0]->get_interior_id(), "walled_interior_gone");
    EXPECT_EQ(per_interior()[1]->get_interior_id(), "") << "a missing element reads as empty";
    for (lowboard_assistant* a : per_interior()) {
        a->evaluate();
        EXPECT_TRUE(a->is_marked_for_removal());
    }
}

} // namespace tests_catalogue_assistants_lowboard_assistants_test
