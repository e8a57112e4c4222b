// The orders module's start-up step through the design model.
#include "Main/documents/design_orders_module.h"

#include "Main/documents/design_model.h"
#include "modelbase/debug.h"

design_orders_module::design_orders_module(design_model& model, std::function<void()> restore_views)
    : m_model(model), m_restore_views(std::move(restore_views))
{
}

design_orders_module::~design_orders_module() = default;

bool design_orders_module::open_database(cls_global&)
{
    get_debug().log(DEBUG_TRACE, "Orders database: none yet, start-up goes on without it");
    return true;
}

void design_orders_module::recover_and_restore_views(cls_global&)
{
    m_model.recover_and_restore_views(m_restore_views);
}

void design_orders_module::process_command_line_action(cls_global&)
{
    m_model.process_command_line_action();
}
