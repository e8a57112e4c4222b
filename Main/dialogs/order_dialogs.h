// The order dialogs: the order entry dialog (TfrmAddOrder), the customer list
// and editor (TfAddress, TfEditCustomer), the order list (TfOrderList), the
// dealer data and salespeople (TfDealerData, TfSalesman), and the mail
// preview, mail settings and mail history (TfMailPreview, TfMailSettings,
// TfMailHistory). Each is modal; failures of the orders database are
// logged, and told where the user's work would otherwise be lost.
#pragma once

#include "Main/orders/order.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cls_global;
class design_model;
class ext_collection_order_settings;
namespace admin {
class order_mailer;
}
namespace scene {
class design_render_scene;
}
namespace zel {
class object_space;
class translation_repository;
} // namespace zel

// What the dialogs reach of the program.
struct order_services
{
    cls_global* global = nullptr;
    std::function<design_model*()> design;
    std::function<admin::order_mailer*()> mailer;
    std::function<ext_collection_order_settings*()> order_settings;

    const zel::translation_repository& texts() const;
    QString text(const char* key) const;
    std::string translate(const std::string& key) const;
};

// A report list: grid lines, whole rows, read-only; its header clicks sort as
// the order dialogs do (a new column descending first, the same column
// toggled), comparing texts without regard to letter case.
class report_list;

class TfMailPreview;
class TfAddress;

class TfrmAddOrder : public QDialog
{
public:
    TfrmAddOrder(QWidget* owner, order_services services, TfAddress& customers, TfMailPreview& preview);
    ~TfrmAddOrder() override;

    void set_order(const admin::order& o);
    const admin::order& get_order() const { return m_order; }

    void sbOpenKlantClick();
    void sbSaveClick();
    void sbEmailClick();
    // Checks, the salesperson and the order stored with its design file; false keeps the dialog open.
    bool save_order();

    QLineEdit* edtDealerOrderCode;
    QLineEdit* edtOrderConfirmation;
    QDateTimeEdit* dtpOrderDatum;
    QPlainTextEdit* memOpmerkingen;
    QLineEdit* edtCommission;
    QLineEdit* edtAfleverStraat;
    QLineEdit* edtAfleverPlaats;
    QCheckBox* cbInmetenOpLocatie;
    QCheckBox* cbSamengesteldeLevering;
    QCheckBox* cbKleinMateriaal;
    QCheckBox* cbToeleveringDerden;
    QCheckBox* cbVooraflevering;
    QComboBox* cmbVerkoper;
    QLabel* lblKlantGegevens;
    QPushButton* sbOpenKlant;
    QPushButton* sbSave;
    QPushButton* sbCancel;
    QPushButton* sbEmail;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill_salespeople();
    void refresh_controls();
    void update_controls();
    void update_members();
    void warn(const char* key);

    order_services m_services;
    TfAddress& m_customers;
    TfMailPreview& m_preview;
    admin::order m_order;
    std::vector<QLabel*> m_labels;
};

class TfAddress : public QDialog
{
public:
    TfAddress(QWidget* owner, order_services services);
    ~TfAddress() override;

    // The chosen customer's id after OK; set before showing.
    admin::customer& get_customer() { return m_customer; }
    bool fill_customer_list();
    void select_customer(int id);
    void sbAddClick();
    void sbEditClick();
    void sbDeleteClick();
    void sbImportClick();

    report_list* lvKlanten;
    QPushButton* sbAdd;
    QPushButton* sbEdit;
    QPushButton* sbDelete;
    QPushButton* sbImport;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::optional<int> selected_id() const;
    order_services m_services;
    admin::customer m_customer;
};

class TfEditCustomer : public QDialog
{
public:
    TfEditCustomer(QWidget* owner, order_services services);
    ~TfEditCustomer() override;

    void set_customer(const admin::customer& c);
    const admin::customer& get_customer() const { return m_customer; }
    void fill_countries();
    void fill_provinces(int country_id);
    void sbOKClick();

    QLineEdit* edtVoornaam;
    QLineEdit* edtTussenvoegsel;
    QLineEdit* edtAchternaam;
    QLineEdit* edtStraat;
    QComboBox* cmbProvincie;
    QLineEdit* edtPostcode;
    QLineEdit* edtWoonplaats;
    QComboBox* cbCountries;
    QLineEdit* edtTelefoon1;
    QLineEdit* edtTelefoon2;
    QLineEdit* edtFax;
    QLineEdit* edtEmail;
    QLineEdit* edtBedrijfsnaam;
    QPushButton* sbOK;
    QPushButton* sbCancel;

private:
    void update_members();
    order_services m_services;
    admin::customer m_customer;
};

class TfOrderList : public QDialog
{
public:
    TfOrderList(QWidget* owner, order_services services, TfrmAddOrder& order_dialog, TfMailPreview& preview);
    ~TfOrderList() override;

    const admin::order& get_listed_order() const { return m_listed; }
    void fill_order_list();
    void select_order(int id);
    void clear_preview();
    void sbArchiveOrderClick();
    void cbDisplayArchivedOrdersClick();
    void sbEditClick();
    void sbEmailClick();

    report_list* lvOrders;
    QPlainTextEdit* memOrderData;
    QLabel* lblKlantGegevens;
    QLabel* NavigationBox;
    QPushButton* sbArchiveOrder;
    QCheckBox* cbDisplayArchivedOrders;
    QPushButton* sbEdit;
    QPushButton* sbEmail;
    QPushButton* sbChoose;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;

    // The top view last rendered of the selected order's design (null: none yet).
    const QImage& preview_image() const { return m_preview_image; }

private:
    // The design file's order commission and its room, rendered from above
    // into the preview box; no file: the box is hidden.
    void show_preview(const std::string& path);
    // The listed order's data and customer in the memo and the customer box.
    void show_order_data();
    void render_preview();
    // Archive, Change, E-mail and Choose act on the chosen order: they take
    // clicks only while there is one (E-mail: a stored one).
    void enable_order_buttons();
    order_services m_services;
    TfrmAddOrder& m_order_dialog;
    TfMailPreview& m_preview;
    admin::order m_listed;
    bool m_archived_view = false;
    bool m_placed = false;
    // The preview's own design, read from the file (emptied first), and the renderer's view of it.
    std::unique_ptr<zel::object_space> m_preview_space;
    std::unique_ptr<scene::design_render_scene> m_preview_scene;
    QImage m_preview_image;
};

class TfDealerData : public QDialog
{
public:
    TfDealerData(QWidget* owner, order_services services);
    ~TfDealerData() override;
    void sbOKClick();

    QLineEdit* eCode;
    QLineEdit* eName;
    QLineEdit* eAddress;
    QLineEdit* ePostcode;
    QLineEdit* eCity;
    QLineEdit* eCountry;
    QLineEdit* eTelephone;
    QLineEdit* eFax;
    QLineEdit* eEmail;
    QLineEdit* eWebsite;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    order_services m_services;
};

class TfSalesman : public QDialog
{
public:
    TfSalesman(QWidget* owner, order_services services);
    ~TfSalesman() override;
    bool fill_salesperson_list();
    void sbDeleteClick();

    report_list* lvVerkopers;
    QPushButton* sbDelete;
    QPushButton* sbImport;

protected:
    void showEvent(QShowEvent* event) override;

private:
    order_services m_services;
};

class TfMailPreview : public QDialog
{
public:
    TfMailPreview(QWidget* owner, order_services services);
    ~TfMailPreview() override;
    void set_captions();
    void set_order(const admin::order& o);
    void sbOKClick();
    // What the last OK recorded (admin::mail_status), 0 before.
    int last_status() const { return m_last_status; }

    QLineEdit* eFrom;
    QLineEdit* eTo;
    QLineEdit* eDate;
    QLineEdit* eSubject;
    QPlainTextEdit* memOrderDetails;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    order_services m_services;
    admin::order m_order;
    std::vector<std::pair<QLabel*, const char*>> m_labels;
    int m_last_status = 0;
};

class TfMailSettings : public QDialog
{
public:
    TfMailSettings(QWidget* owner, order_services services);
    ~TfMailSettings() override;
    void set_captions();
    void sbOKClick();
    // The file of trusted certificates from a file dialog (platform::ui).
    void sbChooseCaFileClick();

    QLineEdit* eServerAddress;
    QLineEdit* eServerPort;
    // The connection's security ("SERVER_TLS"): each item's data is the value stored.
    QComboBox* cbServerSecurity;
    // The file of trusted certificates ("SERVER_CA_FILE"), chosen with the button beside it.
    QLineEdit* eCaFile;
    QPushButton* sbChooseCaFile;
    QLineEdit* eLoginAccount;
    QLineEdit* eLoginPassword1;
    QLineEdit* eLoginPassword2;
    QCheckBox* cbWorkOffline;
    QLineEdit* eFromName;
    QLineEdit* eFromAddress;
    QLineEdit* eRecipient;
    QLineEdit* eSubjectPrefix;
    QPushButton* sbOK;
    QPushButton* sbCancel1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct field
    {
        QLabel* label;
        QWidget* control;
        const char* key;
        const char* caption;
    };
    // The value a field shows, and showing one.
    std::string value_of(const field& f) const;
    void show_value(const field& f, const std::string& value);
    order_services m_services;
    std::vector<field> m_fields;
};

class TfMailHistory : public QDialog
{
public:
    TfMailHistory(QWidget* owner, order_services services);
    ~TfMailHistory() override;
    void set_captions();
    void fill_history_list(int status_filter);
    void cbStatusChange();
    void sbSendPendingClick();
    void sbResendClick();

    report_list* lvHistory;
    QComboBox* cbStatus;
    QPushButton* sbSendPending;
    QPushButton* sbResend;
    QPushButton* sbOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    order_services m_services;
};
