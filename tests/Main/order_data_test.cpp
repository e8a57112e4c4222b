// The orders data module's start-up step: recovery after an unorderly end or
// the command-line action, never both, also when its database fails.
#include "Main/app/cls_global.h"
#include "Main/app/order_data.h"
#include "application_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Main_order_data_test {

using shelltest::application;

struct recording_orders : orders_module
{
    bool opens = true;
    int opened = 0, recovered = 0, actions = 0;
    bool open_database(cls_global&) override
    {
        ++opened;
        return opens;
    }
    void recover_and_restore_views(cls_global&) override { ++recovered; }
    void process_command_line_action(cls_global&) override { ++actions; }
};

struct decision_case
{
    bool opens;
    bool non_orderly_exit;
    bool override_recovery;
    const char* action;
    TdmOrderData::outcome expected;
};

std::ostream& operator<<(std::ostream& os, const decision_case& c)
{
    return os << (c.opens ? "opens" : "fails") << (c.non_orderly_exit ? " unorderly" : "")
              << (c.override_recovery ? " override" : "") << " '" << c.action << "'";
}

class orders_start : public shelltest::application, public ::testing::WithParamInterface<decision_case>
{
};

TEST_P(orders_start, RecoversOrActsNeverBoth)
{
    const decision_case& c = GetParam();
    auto global = make();
    global->non_orderly_exit = c.non_orderly_exit;
    global->override_recovery = c.override_recovery;
    global->command_line_action = c.action;
    global->command_line_file = "d.zelqv";
    recording_orders module;
    module.opens = c.opens;
    shelltest::log_capture log;
    TdmOrderData orders(*global, module);
    EXPECT_EQ(orders.DataModuleCreate(), c.expected);
    EXPECT_EQ(orders.database_open(), c.opens);
    EXPECT_EQ(module.recovered, c.expected == TdmOrderData::outcome::recovered ? 1 : 0);
    EXPECT_EQ(module.actions, c.expected == TdmOrderData::outcome::action_processed ? 1 : 0);
    EXPECT_TRUE(log.contains("[4] Initializing database..."));
}

INSTANTIATE_TEST_SUITE_P(
    decisions, orders_start,
    ::testing::Values(decision_case{false, true, false, "-open", TdmOrderData::outcome::recovered},
                      decision_case{false, false, false, "-open", TdmOrderData::outcome::action_processed},
                      decision_case{true, true, false, "-open", TdmOrderData::outcome::recovered},
                      decision_case{true, true, true, "-open", TdmOrderData::outcome::action_processed},
                      decision_case{true, false, false, "-print", TdmOrderData::outcome::action_processed},
                      decision_case{true, true, false, "", TdmOrderData::outcome::recovered},
                      decision_case{true, false, false, "", TdmOrderData::outcome::nothing_to_do}));

TEST_F(application, CollectionParametersWithoutADesignAreAnActionToo)
{
    auto global = make({"-col", "-drwsaveloc", "/tmp"});
    global->init();
    ASSERT_TRUE(global->command_line_action.empty());
    recording_orders module;
    TdmOrderData orders(*global, module);
    EXPECT_EQ(orders.DataModuleCreate(), TdmOrderData::outcome::action_processed);
    EXPECT_EQ(module.actions, 1);
}

} // namespace Main_order_data_test
