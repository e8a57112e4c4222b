// TdmOrderData: the orders data module's share of start-up. Creating it opens
// the orders database; when that succeeds it restores the design of a run that
// did not end orderly, or else carries out the command-line action, never both.
// The orders subsystem plugs in through orders_module; until it exists a
// stand-in opens nothing and reports both steps as not available.
#pragma once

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
};

class TdmOrderData
{
public:
    enum class outcome
    {
        database_failed,
        recovered,
        action_processed,
        nothing_to_do,
    };

    // `module` is not owned; null takes the stand-in.
    TdmOrderData(cls_global& global, orders_module* module);
    ~TdmOrderData();
    TdmOrderData(const TdmOrderData&) = delete;
    TdmOrderData& operator=(const TdmOrderData&) = delete;

    // Logs "Initializing database...", opens the database and then runs the
    // recovery (after a non-orderly exit without "-overriderecovery") or the
    // command-line action (when one was given).
    outcome DataModuleCreate();

private:
    cls_global& m_global;
    orders_module* m_module;
};

// The stand-in: the database "opens"; recovery and the command-line action are
// logged as not available; a "-print" run ends with a failure status.
class pending_orders_module : public orders_module
{
public:
    ~pending_orders_module() override;
    bool open_database(cls_global& global) override;
    void recover_and_restore_views(cls_global& global) override;
    void process_command_line_action(cls_global& global) override;
};
