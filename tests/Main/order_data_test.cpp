// The orders data module's start-up step: recovery after an unorderly end or
// the command-line action, never both, also when its database fails; a start
// with neither leaves the database's opening for later when asked to.
#include "Main/app/cls_global.h"
#include "Main/app/order_data.h"
#include "application_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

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
    // Kept where the module would wait for the first look at the database.
    std::function<void()> waiting;
    bool keeps_waiting = false;
    void open_database_when_first_needed(std::function<void()> open) override
    {
        if (keeps_waiting) {
            waiting = std::move(open);
        } else {
            orders_module::open_database_when_first_needed(std::move(open));
        }
    }
    void open_pending_database() override
    {
        if (waiting) {
            std::exchange(waiting, {})();
        }
    }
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
protected:
    // The application object of the case's start, and the module failing as the case says.
    std::unique_ptr<cls_global> started(const decision_case& c, recording_orders& module) const
    {
        auto global = make();
        global->non_orderly_exit = c.non_orderly_exit;
        global->override_recovery = c.override_recovery;
        global->command_line_action = c.action;
        global->command_line_file = "d.zelqv";
        module.opens = c.opens;
        return global;
    }
};

TEST_P(orders_start, RecoversOrActsNeverBoth)
{
    const decision_case& c = GetParam();
    recording_orders module;
    auto global = started(c, module);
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

// Only a start with nothing to recover and no action leaves the opening for
// later: a recovery or an action may need the orders at once.
TEST_P(orders_start, OnlyAStartWithNothingToDoOpensTheDatabaseLater)
{
    const decision_case& c = GetParam();
    recording_orders module;
    auto global = started(c, module);
    module.keeps_waiting = true;
    shelltest::log_capture log;
    TdmOrderData orders(*global, module);
    std::vector<std::function<void()>> later;
    EXPECT_EQ(orders.DataModuleCreate([&later](std::function<void()> step) { later.push_back(std::move(step)); }),
              c.expected);
    EXPECT_EQ(module.recovered, c.expected == TdmOrderData::outcome::recovered ? 1 : 0);
    EXPECT_EQ(module.actions, c.expected == TdmOrderData::outcome::action_processed ? 1 : 0);
    if (c.expected != TdmOrderData::outcome::nothing_to_do) {
        EXPECT_EQ(module.opened, 1);
        EXPECT_TRUE(later.empty());
        EXPECT_FALSE(module.waiting);
        return;
    }
    EXPECT_EQ(module.opened, 0) << "nothing at the start needs the orders";
    EXPECT_FALSE(orders.database_open());
    ASSERT_EQ(later.size(), 1u);
    later.front()();
    EXPECT_EQ(module.opened, 1) << "the step handed over opens it";
    later.front()();
    EXPECT_EQ(module.opened, 1) << "once";
}

// The step handed over finds the database opened where it was first needed,
// and one that fails then is logged as at the start.
TEST_F(application, ADatabaseOpenedWhereFirstNeededIsNotOpenedAgainAndItsFailureIsLogged)
{
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opens" : "fails");
        auto global = make();
        recording_orders module;
        module.opens = opens;
        module.keeps_waiting = true;
        shelltest::log_capture log;
        TdmOrderData orders(*global, module);
        std::function<void()> later;
        EXPECT_EQ(orders.DataModuleCreate([&later](std::function<void()> step) { later = std::move(step); }),
                  TdmOrderData::outcome::nothing_to_do);
        ASSERT_TRUE(module.waiting);
        // The user is fast: something needs the orders before the first frame.
        module.waiting();
        module.waiting = {};
        EXPECT_EQ(module.opened, 1);
        EXPECT_EQ(log.contains("Orders database not opened: orders are not saved in this run"), !opens);
        ASSERT_TRUE(later);
        later();
        EXPECT_EQ(module.opened, 1);
    }
}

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
