// The orders module's start-up step as the design model carries it out: the
// crash recovery, or the command-line file action. The orders database
// itself comes with the orders subsystem; until then it is not opened.
#pragma once

#include "Main/app/order_data.h"

#include <functional>

class design_model;

class design_orders_module : public orders_module
{
public:
    // `restore_views` brings the quick-save views back after a recovery (may be empty).
    explicit design_orders_module(design_model& model, std::function<void()> restore_views = {});
    ~design_orders_module() override;

    bool open_database(cls_global& global) override;
    void recover_and_restore_views(cls_global& global) override;
    void process_command_line_action(cls_global& global) override;

private:
    design_model& m_model;
    std::function<void()> m_restore_views;
};
