// The start-up decision of the orders data module.
#include "Main/app/order_data.h"

#include "Main/app/cls_global.h"
#include "modelbase/debug.h"

orders_module::~orders_module() = default;

// The opening runs before this returns and nothing is left waiting, which is why the default
// open_pending_database is empty. A module that stores the function has to override both.
void orders_module::open_database_when_first_needed(std::function<void()> open)
{
    open();
}

void orders_module::open_pending_database() {}

namespace {

bool open_orders_database(orders_module& module, cls_global& global)
{
    const bool open = module.open_database(global);
    if (!open) {
        // The design still opens; only the orders of this run are not saved.
        get_debug().log(DEBUG_ERROR, "Orders database not opened: orders are not saved in this run");
    }
    return open;
}

} // namespace

TdmOrderData::TdmOrderData(cls_global& global, orders_module& module) : m_global(global), m_module(module) {}

TdmOrderData::~TdmOrderData() = default;

TdmOrderData::outcome TdmOrderData::DataModuleCreate(const deferral& open_later)
{
    get_debug().log(DEBUG_TRACE, "Initializing database...");
    const bool recovering = m_global.non_orderly_exit && !m_global.override_recovery;
    const bool acting = !m_global.command_line_action.empty() || !m_global.collection_parameters.empty() ||
                        !m_global.command_line_refusals.empty();
    // Recovery and command-line actions run inside this call and come after the opening, so either
    // one rules out waiting. Refused options alone count as acting too.
    if (open_later && !recovering && !acting) {
        get_debug().log(DEBUG_TRACE, "Orders database opened after the first frame or where first needed");
        // The function refers to the module and the application object, not to this object, so
        // only those two must outlive it. Its result is dropped, and m_database_open stays false
        // on this path.
        m_module.open_database_when_first_needed(
            [&module = m_module, &global = m_global] { open_orders_database(module, global); });
        // Comes after the hand-over, so the opening is already with the module even if open_later
        // runs its step at once.
        open_later([&module = m_module] { module.open_pending_database(); });
        return outcome::nothing_to_do;
    }
    m_database_open = open_orders_database(m_module, m_global);
    // Tested before acting: with both true, the action is skipped and the outcome is recovered.
    if (recovering) {
        get_debug().log(DEBUG_TRACE, "Recovering the design of a run that did not end orderly: " +
                                         m_global.last_saved_undo);
        m_module.recover_and_restore_views(m_global);
        return outcome::recovered;
    }
    if (acting) {
        get_debug().log(DEBUG_TRACE, "Command-line action: " +
                                         (m_global.command_line_action.empty()
                                              ? std::string("collection parameters only")
                                              : m_global.command_line_action + " " + m_global.command_line_file));
        m_module.process_command_line_action(m_global);
        return outcome::action_processed;
    }
    return outcome::nothing_to_do;
}
