// The door-system start panel in the started catalogue: the rails its door
// type's line offers, the measuring button disabled while no rails entry is
// there, the measurement started from a builder that forgot the last one,
// and the Ostrel doors frame handing the panel its two door types.
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/frames/doors_start_panel.h"
#include "catalogue/frames/ostrel_doors_frame.h"
#include "catalogue/plugin/frame_cats.h"
#include "door_line_type.h"
#include "hosted_catalogue.h"
#include "util/zel_exception.h"
#include "widget_application.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qrvtest::catalogue_doors_start_panel_window_test {

// Google Test fixture that drives the door start panel through its combo boxes and measuring
// button inside a hosted catalogue. A door type chosen in one combo decides the rails offered in
// the other, and a click carries that choice into the shared system builder and then calls the
// installed starter. Builder, starter and door registry are reached through global functions and
// outlast a single test, so what a test puts there has to be taken out again. Panel tests fill in
// the door types, then translate, then choose.
struct doors_start_panel : hosted_catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }
    void TearDown() override
    {
        // A starter installed by a test may capture that test's locals by reference, and these are
        // already gone when TearDown runs.
        zel::doors::set_system_measuring_starter(nullptr);
        // The builder outlives the test's door types.
        zel::doors::get_system_builder()->set_factory(nullptr);
        hosted_catalogue::TearDown();
    }

    static std::vector<std::string> items(const QComboBox& combo)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.count(); ++i) {
            texts.push_back(combo.itemText(i).toStdString());
        }
        return texts;
    }

    line_type rolling{"panel_b", "qrv_ostrel_rolling"};
    line_type lumo{"panel_lumo_b", "qrv_lumo_rolling"};
    line_type unknown{"panel_x", "qrv_no_such_line"};
};

TEST_F(doors_start_panel, each_door_type_offers_the_rails_of_its_line_and_measuring_needs_one)
{
    start_hosted();
    TfrDoors panel;
    // The panel gets pointers to the fixture's door types, which outlive it. Two entries share one
    // caption key, so only the position tells them apart.
    panel.set_door_types({{"UITAB_ROLLING", &rolling}, {"UITAB_HANGING", &lumo}, {"UITAB_ROLLING", &unknown}});
    panel.translate();
    EXPECT_EQ(items(*panel.cmbDoorType), (std::vector<std::string>{"Bottom-rolling", "Top-hung", "Bottom-rolling"}));
    EXPECT_EQ(panel.LabelRails->text().toStdString(), "Rails");
    // The last row repeats the first on purpose: after the empty list of type 2, going back to
    // type 0 must refill the three rails, choose index 1 again and re-enable the button.
    const struct
    {
        int type;
        std::vector<std::string> rails;
        int chosen;
        bool measuring;
    } cases[] = {
        {0, {"Single rail", "Double rail", "Triple rail"}, 1, true},  // 1 to 3, two by default
        {1, {"Double rail"}, 0, true},                                // two only
        {2, {}, -1, false},                                           // no line: nothing to measure with
        {0, {"Single rail", "Double rail", "Triple rail"}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        panel.cmbDoorType->setCurrentIndex(c.type);
        panel.cmbDoorTypeChange();
        EXPECT_EQ(items(*panel.cbNumberRails), c.rails);
        // A combo box without entries has the current index -1, which is what the unknown line
        // expects.
        EXPECT_EQ(panel.cbNumberRails->currentIndex(), c.chosen);
        EXPECT_EQ(panel.sbDoorMeasure->isEnabled(), c.measuring);
    }
}

TEST_F(doors_start_panel, measuring_starts_from_a_builder_that_forgot_the_last_measurement)
{
    start_hosted();
    // The room height is the value that must come back as both the lowest and the highest height
    // after the click.
    program.space.set_height(24000);
    std::vector<zel::p_interface*> started;
    zel::doors::set_system_measuring_starter([&](zel::p_interface& host) { started.push_back(&host); });
    zel::doors::system_builder2* builder = zel::doors::get_system_builder();
    // What the last measurement left.
    builder->set_flag(2, true);
    builder->set_floor_rail_type("ostrel_h_std");
    zel::doors::wall_space_end wall;
    // Kind 0 differs from the 6 expected after the click, so an end that was not reset would show.
    wall.kind = 0;
    builder->set_side(1, wall);
    builder->set_parameter(3, 21000);
    builder->set_parameter(1, 5);

    TfrDoors panel;
    panel.set_door_types({{"UITAB_ROLLING", &rolling}});
    panel.translate();
    // Index 2 is the third entry, three rails: parameter 0 becomes 3 and the strategy
    // door_strategy3.
    panel.cbNumberRails->setCurrentIndex(2);
    panel.cbNumberRailsChange();
    // Qt ignores click() on a disabled button, so the rails have to be chosen first.
    panel.sbDoorMeasure->click();

    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], &program);
    EXPECT_EQ(builder->get_factory(), &rolling);
    EXPECT_EQ(builder->get_parameter(0), 3);
    EXPECT_EQ(std::string(builder->get_placement_strategy()->get_name()), "door_strategy3");
    EXPECT_EQ(builder->get_parameter(1), -1);
    EXPECT_EQ(builder->get_min_height(), 24000);
    EXPECT_EQ(builder->get_max_height(), 24000);
    EXPECT_FALSE(builder->get_flag(2));
    EXPECT_EQ(builder->get_floor_rail_type(), "ostrel_b_std") << "the line's own, not the last one's";
    EXPECT_EQ(builder->get_side(1).kind, 6);
    EXPECT_EQ(builder->get_parameter(3), 0);
}

TEST_F(doors_start_panel, without_the_measuring_tool_the_start_is_refused)
{
    start_hosted();
    // The plug-in installs the door-system tool at its start; here it is gone.
    zel::doors::set_system_measuring_starter(nullptr);
    EXPECT_THROW(zel::doors::start_system_measuring(program), zel_msg_exception);
}

TEST_F(doors_start_panel, the_ostrel_frame_offers_its_rolling_and_hanging_doors)
{
    line_type ostrel_b{"ostrel_b", "qrv_ostrel_rolling"};
    line_type ostrel_h{"ostrel_h", "qrv_ostrel_hanging"};
    start_hosted();
    ASSERT_NE(fFrameCats, nullptr);
    auto* frame = dynamic_cast<TfrOstrelDoors*>(fFrameCats->frOstrelDoors1.get());
    ASSERT_NE(frame, nullptr);
    // Both types are registered before translate(), after which the frame's combo is expected to
    // list them.
    zel::doors::door_factory_registry::instance().add(&ostrel_b);
    zel::doors::door_factory_registry::instance().add(&ostrel_h);
    frame->translate();
    EXPECT_EQ(items(*frame->frDoors1->cmbDoorType), (std::vector<std::string>{"Bottom-rolling", "Top-hung"}));
    // No change handler has run yet, so the first door type must already be the chosen one.
    EXPECT_EQ(frame->frDoors1->get_factory(), &ostrel_b);
    frame->frDoors1->cmbDoorType->setCurrentIndex(1);
    frame->frDoors1->cmbDoorTypeChange();
    EXPECT_EQ(frame->frDoors1->get_factory(), &ostrel_h);
    ASSERT_NE(frame->frDoors1->get_line_descriptor(), nullptr);
    EXPECT_EQ(frame->frDoors1->get_line_descriptor()->get_collection_id(), "qrv_ostrel_hanging");
    EXPECT_TRUE(frame->frDoors1->sbDoorMeasure->isEnabled());
    // The registry holds pointers to this test's local door types, so it is released while they
    // still exist.
    zel::doors::door_factory_registry::release();
}

} // namespace qrvtest::catalogue_doors_start_panel_window_test
