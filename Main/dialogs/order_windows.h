// order_windows: the main window's order dialogs and the order mail, made
// when first needed (with the collection active then) and kept for the run:
// the order data of the current design, the order list, the dealer data, the
// salespeople, the mail settings and the mail history.
#pragma once

#include "Main/orders/order.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;
class cls_global;
class TfrmAddOrder;
class TfAddress;
class TfOrderList;
class TfDealerData;
class TfMailPreview;
class TfMailSettings;
class TfMailHistory;
struct order_services;
namespace admin {
class order_mailer;
}

class order_windows
{
public:
    order_windows(QWidget* main_window, cls_global& global);
    ~order_windows();
    order_windows(const order_windows&) = delete;
    order_windows& operator=(const order_windows&) = delete;

    // The order data of the current design; OK makes the dialog's order the current one.
    void add_order();
    // The order list; the order chosen with its design file, or none.
    std::optional<std::pair<admin::order, std::string>> choose_order();
    void dealer_data();
    void salespeople();
    void mail_settings();
    void mail_history();
    // The design is closed: the order list lets go of its preview.
    void clear_preview();
    void set_captions();

    admin::order_mailer& mailer();
    // The order document printed to a PDF file in a folder (the mail's
    // attachment), from the order's stored design: the open one when it is
    // that (design_model::holds_stored_order), else the order's design file
    // read for the moment in its place (printer::print_stored_order_pdf);
    // unless replaced before the mailer is made; null: the mail goes without it.
    std::function<std::filesystem::path(const admin::order&, const std::filesystem::path&)> print_order_document;

    TfrmAddOrder& order_dialog();
    TfOrderList& order_list();
    TfMailPreview& mail_preview();
    TfMailHistory& mail_history_dialog();

private:
    order_services services();

    QWidget* m_window;
    cls_global& m_global;
    std::unique_ptr<admin::order_mailer> m_mailer;
    class progress;
    std::unique_ptr<progress> m_progress;
    std::unique_ptr<TfAddress> m_customers;
    std::unique_ptr<TfMailPreview> m_preview;
    std::unique_ptr<TfrmAddOrder> m_order_dialog;
    std::unique_ptr<TfOrderList> m_order_list;
    std::unique_ptr<TfDealerData> m_dealer;
    std::unique_ptr<TfMailSettings> m_settings;
    std::unique_ptr<TfMailHistory> m_history;
};
