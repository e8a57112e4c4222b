// The start-up decision of the orders data module and its stand-in.
#include "Main/app/order_data.h"

#include "Main/app/cls_global.h"
#include "Main/app/command_line.h"
#include "modelbase/debug.h"

orders_module::~orders_module() = default;

namespace {

pending_orders_module& stand_in()
{
    static pending_orders_module module;
    return module;
}

} // namespace

TdmOrderData::TdmOrderData(cls_global& global, orders_module* module)
    : m_global(global), m_module(module ? module : &stand_in())
{
}

TdmOrderData::~TdmOrderData() = default;

TdmOrderData::outcome TdmOrderData::DataModuleCreate()
{
    get_debug().log(DEBUG_TRACE, "Initializing database...");
    if (!m_module->open_database(m_global)) {
        get_debug().log(DEBUG_ERROR, "Orders database not opened: no recovery and no command-line action");
        return outcome::database_failed;
    }
    if (m_global.non_orderly_exit && !m_global.override_recovery) {
        get_debug().log(DEBUG_TRACE, "Recovering the design of a run that did not end orderly: " +
                                         m_global.last_saved_undo);
        m_module->recover_and_restore_views(m_global);
        return outcome::recovered;
    }
    if (!m_global.command_line_action.empty() || !m_global.collection_parameters.empty()) {
        get_debug().log(DEBUG_TRACE, "Command-line action: " +
                                         (m_global.command_line_action.empty()
                                              ? std::string("collection parameters only")
                                              : m_global.command_line_action + " " + m_global.command_line_file));
        m_module->process_command_line_action(m_global);
        return outcome::action_processed;
    }
    return outcome::nothing_to_do;
}

pending_orders_module::~pending_orders_module() = default;

bool pending_orders_module::open_database(cls_global&)
{
    get_debug().log(DEBUG_TRACE, "Orders database: none yet, start-up goes on without it");
    return true;
}

void pending_orders_module::recover_and_restore_views(cls_global&)
{
    get_debug().log(DEBUG_ERROR, "Recovery of the last design is not available yet");
}

void pending_orders_module::process_command_line_action(cls_global& global)
{
    get_debug().log(DEBUG_ERROR, "Command-line action " + global.command_line_action + " is not available yet");
    // A batch run must not end as if it had succeeded, nor stay open.
    if (global.command_line_action == command_line_options::print || !global.collection_parameters.empty()) {
        global.exit_status = 1;
        global.quit_requested = true;
    }
}
