// TdmOrderData: the orders data module's share of start-up. Creating it opens
// the orders database, then restores the design of a run that did not end
// orderly, or else carries out the command-line action, never both. A
// database that cannot be opened does not stop either: the design opens, and
// orders are not saved in that run. The orders subsystem plugs in through
// orders_module (design_orders_module).
#pragma once

#include <functional>

class cls_global;

// What the orders subsystem does at start-up.
class orders_module
{
public:
    virtual ~orders_module();
    // Opens the orders database in the application object's order database folder.
    virtual bool open_database(cls_global& global) = 0;
    virtual void recover_and_restore_views(cls_global& global) = 0;
    virtual void process_command_line_action(cls_global& global) = 0;
    // Hands `open` to whatever first needs the database; by default it runs at once.
    virtual void open_database_when_first_needed(std::function<void()> open);
    // Runs the opening handed over there if it still waits.
    virtual void open_pending_database();
};

class TdmOrderData
{
public:
    enum class outcome
    {
        recovered,
        action_processed,
        nothing_to_do,
    };

    // `module` is not owned.
    TdmOrderData(cls_global& global, orders_module& module);
    ~TdmOrderData();
    TdmOrderData(const TdmOrderData&) = delete;
    TdmOrderData& operator=(const TdmOrderData&) = delete;

    // Logs "Initializing database...", opens the database and then runs the
    // recovery (after a non-orderly exit without "-overriderecovery") or the
    // command-line action (when one was given). With `open_later`, a start
    // that has neither does not open the database itself: it opens where it is
    // first needed, or when `open_later` runs the step handed to it (after the
    // first frame), whichever comes first.
    using deferral = std::function<void(std::function<void()>)>;
    outcome DataModuleCreate(const deferral& open_later = {});
    // Whether the database opened at start-up (not one whose opening waited).
    bool database_open() const { return m_database_open; }

private:
    cls_global& m_global;
    orders_module& m_module;
    bool m_database_open = false;
};
