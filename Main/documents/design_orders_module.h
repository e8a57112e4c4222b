// The orders module's start-up steps: the orders database opened (made or
// brought up to date first) and installed as the current one for the run,
// then, through the design model, the crash recovery or the command-line
// file action.
#pragma once

#include "Main/app/order_data.h"

#include <functional>
#include <memory>

class design_model;
namespace admin {
class orders_database;
}

class design_orders_module : public orders_module
{
public:
    // `restore_views` brings the quick-save views back after a recovery (may be empty).
    explicit design_orders_module(design_model& model, std::function<void()> restore_views = {});
    ~design_orders_module() override;

    // The database "ZELKG.sqlite" in the orders database folder. One that
    // cannot be used is told (its file and why) and logged; a read-only one
    // too, and it is opened for reading. False when none is open.
    bool open_database(cls_global& global) override;
    void recover_and_restore_views(cls_global& global) override;
    void process_command_line_action(cls_global& global) override;
    // At the first look at the current orders database (admin::orders_database::current).
    void open_database_when_first_needed(std::function<void()> open) override;
    void open_pending_database() override;

private:
    design_model& m_model;
    std::function<void()> m_restore_views;
    std::unique_ptr<admin::orders_database> m_database;
};
