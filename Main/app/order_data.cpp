// The start-up decision of the orders data module.
#include "Main/app/order_data.h"

#include "Main/app/cls_global.h"
#include "modelbase/debug.h"

orders_module::~orders_module() = default;

TdmOrderData::TdmOrderData(cls_global& global, orders_module& module) : m_global(global), m_module(module) {}

TdmOrderData::~TdmOrderData() = default;

TdmOrderData::outcome TdmOrderData::DataModuleCreate()
{
    get_debug().log(DEBUG_TRACE, "Initializing database...");
    m_database_open = m_module.open_database(m_global);
    if (!m_database_open) {
        // The design still opens; only the orders of this run are not saved.
        get_debug().log(DEBUG_ERROR, "Orders database not opened: orders are not saved in this run");
    }
    if (m_global.non_orderly_exit && !m_global.override_recovery) {
        get_debug().log(DEBUG_TRACE, "Recovering the design of a run that did not end orderly: " +
                                         m_global.last_saved_undo);
        m_module.recover_and_restore_views(m_global);
        return outcome::recovered;
    }
    if (!m_global.command_line_action.empty() || !m_global.collection_parameters.empty() ||
        !m_global.command_line_refusals.empty()) {
        get_debug().log(DEBUG_TRACE, "Command-line action: " +
                                         (m_global.command_line_action.empty()
                                              ? std::string("collection parameters only")
                                              : m_global.command_line_action + " " + m_global.command_line_file));
        m_module.process_command_line_action(m_global);
        return outcome::action_processed;
    }
    return outcome::nothing_to_do;
}
