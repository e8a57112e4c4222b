// The orders module's start-up steps.
#include "Main/documents/design_orders_module.h"

#include "Main/app/cls_global.h"
#include "Main/documents/design_model.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"

#include <utility>

// Opens the orders database, installs it as the program-wide current one, and hands recovery and
// the command-line action on to the design model. The module owns the database while the current
// pointer only refers to it, so the destructor has to take that pointer back. Opening happens at
// once through open_database, or a callback is stored for later and triggered by
// open_pending_database. The model is held by reference and must outlive the module.
design_orders_module::design_orders_module(design_model& model, std::function<void()> restore_views)
    : m_model(model), m_restore_views(std::move(restore_views))
{
}

design_orders_module::~design_orders_module()
{
    // An opening that still waits would open a database that nobody owns.
    admin::orders_database::open_when_first_needed({});
    // This runs before m_database is destroyed, so the current pointer does not outlast its
    // object. A database installed by someone else stays in place.
    if (admin::orders_database::current() == m_database.get()) {
        admin::orders_database::set_current(nullptr);
    }
}

bool design_orders_module::open_database(cls_global& global)
{
    const std::filesystem::path file = global.order_db_folder / admin::orders_database::file_name;
    const auto tell = [&](const char* key, const std::string& why) {
        platform::ui::tell(platform::ui::current_user_interaction(), global.translations.get_string("UIERR_TITLE"),
                           global.translations.get_string(key) + "\n" + why, platform::ui::icon::warning);
    };
    // When open throws, m_database and the current database keep what they had, and the reason
    // goes to both the log and the user.
    try {
        m_database = admin::orders_database::open(file, global.locations.data_folder / "db" / "orders");
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("dbOrderData::Could not open the database.\n ") + e.what());
        tell("UIORD_DB_NOT_OPENED", e.what());
        return false;
    }
    admin::orders_database::set_current(m_database.get());
    get_debug().log(DEBUG_TRACE, "Orders database " + file.string() + ", version " +
                                     std::to_string(m_database->version()) +
                                     (m_database->is_read_only() ? ", read-only" : ""));
    // Read-only still counts as open: the user is warned with the file's path, and the result is
    // true.
    if (m_database->is_read_only()) {
        tell("UIORD_DB_READ_ONLY", file.string());
    }
    return true;
}

void design_orders_module::open_database_when_first_needed(std::function<void()> open)
{
    admin::orders_database::open_when_first_needed(std::move(open));
}

void design_orders_module::open_pending_database()
{
    admin::orders_database::open_pending();
}

void design_orders_module::recover_and_restore_views(cls_global&)
{
    m_model.recover_and_restore_views(m_restore_views);
}

void design_orders_module::process_command_line_action(cls_global&)
{
    m_model.process_command_line_action();
}
