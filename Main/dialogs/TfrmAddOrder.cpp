// The order entry dialog.
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/documents/design_model.h"
#include "Main/orders/order_mailer.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/db/statement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace order_ui;

// Edits a private copy of an order and stores it through the current design. set_order takes the
// copy, loads the salespeople and fills the controls; the customer, save and e-mail buttons first
// read the controls back into the copy and then work on that. The salesperson goes its own way:
// save_order takes it straight from the combo box. After the dialog is accepted the caller reads
// the result with get_order. The customer list and the mail preview are held by reference and must
// outlive this dialog.
TfrmAddOrder::TfrmAddOrder(QWidget* owner, order_services services, TfAddress& customers, TfMailPreview& preview)
    : QDialog(owner), m_services(std::move(services)), m_customers(customers), m_preview(preview)
{
    setObjectName("frmAddOrder");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout();
    auto* left = new QGridLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    layout->addLayout(columns);

    edtDealerOrderCode = edit(this, "edtDealerOrderCode");
    // The filter sees key presses before the edit does, which lets eventFilter hold back
    // characters.
    edtDealerOrderCode->installEventFilter(this);
    edtOrderConfirmation = edit(this, "edtOrderConfirmation");
    dtpOrderDatum = named(new QDateTimeEdit(QDateTime::currentDateTime(), this), "dtpOrderDatum");
    dtpOrderDatum->setCalendarPopup(true);
    dtpOrderDatum->setDisplayFormat("dd-MM-yyyy HH:mm");
    cmbVerkoper = named(new QComboBox(this), "cmbVerkoper");
    cmbVerkoper->setEditable(true);
    // Enter in the combo box must not add the typed name to the list, as save_order tells a new
    // salesperson by its absence there.
    cmbVerkoper->setInsertPolicy(QComboBox::NoInsert);
    edtCommission = edit(this, "edtCommission");
    edtAfleverStraat = edit(this, "edtAfleverStraat");
    edtAfleverPlaats = edit(this, "edtAfleverPlaats");
    // The order of these labels matters: captions are given by index further down, with the remark
    // and customer labels appended as numbers 7 and 8.
    m_labels = {add_row(left, this, "lblDealerOrderCode", edtDealerOrderCode),
                add_row(left, this, "lblOrderConfirmation", edtOrderConfirmation),
                add_row(left, this, "lblOrderDate", dtpOrderDatum), add_row(left, this, "lblSeller", cmbVerkoper),
                add_row(left, this, "lblCommission", edtCommission),
                add_row(left, this, "lblAfleverStraat", edtAfleverStraat),
                add_row(left, this, "lblAfleverPlaats", edtAfleverPlaats)};
    const auto check = [this, left](const char* name) {
        auto* box = named(new QCheckBox(this), name);
        // rowCount() is one past the last row in use, so a box opens a new row, in the column of
        // the controls.
        left->addWidget(box, left->rowCount(), 1);
        return box;
    };
    cbInmetenOpLocatie = check("cbInmetenOpLocatie");
    cbSamengesteldeLevering = check("cbSamengesteldeLevering");
    cbKleinMateriaal = check("cbKleinMateriaal");
    cbToeleveringDerden = check("cbToeleveringDerden");
    cbVooraflevering = check("cbVooraflevering");
    auto* remark = named(new QLabel(this), "lblRemark");
    memOpmerkingen = named(new QPlainTextEdit(this), "memOpmerkingen");
    memOpmerkingen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the memo for the next control instead of typing a tab character.
    memOpmerkingen->setTabChangesFocus(true);
    left->addWidget(remark, left->rowCount(), 0, Qt::AlignTop);
    // Adding the label has already raised rowCount(), so one is taken off to stay beside it: a
    // label put in row 12 makes the count 13, and 13 - 1 is row 12 again.
    left->addWidget(memOpmerkingen, left->rowCount() - 1, 1);
    m_labels.push_back(remark);

    auto* customer_caption = named(new QLabel(this), "lblCustData");
    m_labels.push_back(customer_caption);
    auto* panel = named(new QWidget(this), "pnlCustData");
    auto* panel_layout = new QVBoxLayout(panel);
    lblKlantGegevens = named(new QLabel(panel), "lblKlantGegevens");
    lblKlantGegevens->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKlantGegevens->setMinimumSize(240, 160);
    lblKlantGegevens->setFrameShape(QFrame::StyledPanel);
    panel_layout->addWidget(lblKlantGegevens);
    sbOpenKlant = button(this, "sbOpenKlant");
    right->addWidget(customer_caption);
    right->addWidget(panel);
    right->addWidget(sbOpenKlant);
    right->addStretch();

    auto* buttons = new QHBoxLayout();
    sbEmail = button(this, "sbEmail");
    sbSave = button(this, "sbSave");
    sbCancel = button(this, "sbCancel");
    buttons->addWidget(sbEmail);
    buttons->addStretch();
    buttons->addWidget(sbSave);
    buttons->addWidget(sbCancel);
    layout->addLayout(buttons);

    // Captions of the labels, in the order they were made.
    const char* const label_keys[] = {"UIOF_ORDERCODE", "UIOF_ORDERCONFIRMATION", "UIOF_ORDERDATE", "UIOF_SELLER",
                                      "PRHD_COMMISSION", "UIOF_DELSTR",           "UIOF_DELCTY",    "UIOF_REMARK",
                                      "UIOF_CUSTDATA"};
    // The loop runs over the labels, so label_keys must have an entry for each one: a label added
    // above needs its key at the same position.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setText(m_services.text(label_keys[i]));
    }
    setWindowTitle(m_services.text("UIOF_TITLE"));
    cbInmetenOpLocatie->setText(m_services.text("UIOF_MEASLOC"));
    cbSamengesteldeLevering->setText(m_services.text("UIOF_COMBDEL"));
    cbKleinMateriaal->setText(m_services.text("UIOF_SMALLMAT"));
    cbToeleveringDerden->setText(m_services.text("UIOF_SUPPLY3D"));
    cbVooraflevering->setText(m_services.text("UIOF_PREDEL"));
    sbOpenKlant->setText(m_services.text("UIOF_OPENCUST"));
    sbSave->setText(m_services.text("UIGEN_SAVE"));
    sbCancel->setText(m_services.text("UIGEN_CANCEL"));
    sbEmail->setText(m_services.text("UIMFHINT_SENDMAIL"));
    // With no settings the boxes all stay visible. A hidden box is still filled and read back, so
    // the order keeps its value for it.
    if (ext_collection_order_settings* settings = m_services.order_settings ? m_services.order_settings() : nullptr) {
        cbInmetenOpLocatie->setVisible(settings->show_measure_on_location());
        cbVooraflevering->setVisible(settings->show_pre_delivery());
        cbSamengesteldeLevering->setVisible(settings->show_combined_delivery());
        cbKleinMateriaal->setVisible(settings->show_small_material());
        cbToeleveringDerden->setVisible(settings->show_third_party_supply());
    }
    zel::ui::connect_guarded(sbOpenKlant, &QPushButton::clicked, this, [this] { sbOpenKlantClick(); });
    zel::ui::connect_guarded(sbSave, &QPushButton::clicked, this, [this] { sbSaveClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    zel::ui::connect_guarded(sbEmail, &QPushButton::clicked, this, [this] { sbEmailClick(); });
    fit(*this);
}

TfrmAddOrder::~TfrmAddOrder() = default;

// The names are loaded before the controls are refreshed, because refresh_controls looks the
// order's salesperson up in the combo box.
void TfrmAddOrder::set_order(const admin::order& o)
{
    m_order = o;
    fill_salespeople();
    refresh_controls();
}

void TfrmAddOrder::fill_salespeople()
{
    // Names are gathered apart from the combo box, so a query that fails halfway leaves the
    // present list untouched.
    std::vector<QString> names;
    try {
        platform::db::statement& q = admin::orders_db().run(admin::orders_database::qVerkopers);
        while (q.next()) {
            names.push_back(qs(q.current().get_text("Verkoper")));
        }
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_verkopers::Failed to load. (") + e.what() + ")");
        return;
    }
    // Sorting without regard to case keeps "bert" between "Anna" and "Carl"; a plain comparison
    // would put it after both.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cmbVerkoper->clear();
    for (const QString& name : names) {
        cmbVerkoper->addItem(name);
    }
}

void TfrmAddOrder::refresh_controls()
{
    // The separator follows the language of the texts: a "/" gives dd/MM/yyyy HH:mm in place of
    // the dashes set at construction.
    const QString between = QString::fromLatin1(admin::date_separator(m_services.texts().get_language()));
    dtpOrderDatum->setDisplayFormat("dd" + between + "MM" + between + "yyyy HH:mm");
    lblKlantGegevens->setText(qs(admin::customer_panel_text(m_order.get_customer(), m_services.texts())));
    const int index = cmbVerkoper->findText(qs(m_order.get_salesperson()), Qt::MatchExactly);
    // An exact match wins. Without one a filled list falls back to row 0, so an order with no
    // salesperson yet starts on the first name, and an empty list gets -1.
    cmbVerkoper->setCurrentIndex(index >= 0 ? index : (cmbVerkoper->count() > 0 ? 0 : -1));
    // With no names loaded, the edit text is the one place where the stored name can show, and
    // save_order reads it from there.
    if (cmbVerkoper->count() == 0) {
        cmbVerkoper->setEditText(qs(m_order.get_salesperson()));
    }
    update_controls();
}

// Overwrites the controls from m_order, so typed values must have gone through update_members
// before, or they are lost. The combo box is left to refresh_controls.
void TfrmAddOrder::update_controls()
{
    edtDealerOrderCode->setText(qs(m_order.get_dealer_order_code()));
    edtOrderConfirmation->setText(qs(m_order.get_confirmation_code()));
    dtpOrderDatum->setDateTime(to_qdatetime(m_order.get_order_date()));
    memOpmerkingen->setPlainText(qs(m_order.get_remarks()));
    edtCommission->setText(qs(m_order.get_commission()));
    edtAfleverStraat->setText(qs(m_order.get_delivery_street()));
    edtAfleverPlaats->setText(qs(m_order.get_delivery_city()));
    cbInmetenOpLocatie->setChecked(m_order.get_measure_on_location());
    cbSamengesteldeLevering->setChecked(m_order.get_combined_delivery());
    cbKleinMateriaal->setChecked(m_order.get_small_material());
    cbToeleveringDerden->setChecked(m_order.get_third_party_supply());
    cbVooraflevering->setChecked(m_order.get_pre_delivery());
}

// The reverse of update_controls. A control added to one of the two needs its line in the other;
// the salesperson is missing here because save_order reads it.
void TfrmAddOrder::update_members()
{
    m_order.set_dealer_order_code(ss(edtDealerOrderCode->text()));
    m_order.set_confirmation_code(ss(edtOrderConfirmation->text()));
    m_order.set_order_date(to_ole_date(dtpOrderDatum->dateTime()));
    m_order.set_remarks(ss(memOpmerkingen->toPlainText()));
    m_order.set_commission(ss(edtCommission->text()));
    m_order.set_delivery_street(ss(edtAfleverStraat->text()));
    m_order.set_delivery_city(ss(edtAfleverPlaats->text()));
    m_order.set_measure_on_location(cbInmetenOpLocatie->isChecked());
    m_order.set_combined_delivery(cbSamengesteldeLevering->isChecked());
    m_order.set_small_material(cbKleinMateriaal->isChecked());
    m_order.set_third_party_supply(cbToeleveringDerden->isChecked());
    m_order.set_pre_delivery(cbVooraflevering->isChecked());
}

void TfrmAddOrder::warn(const char* key)
{
    order_ui::warn(m_services, key);
}

bool TfrmAddOrder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtDealerOrderCode && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys such as the arrows carry no text and pass through. For one of the listed characters
        // the true returned below ends the event, so the character never reaches the edit.
        if (typed.size() == 1 && QStringLiteral("\\/:*?\"<>|").contains(typed[0])) {
            zel::ui::run_guarded("edtDealerOrderCodeKeyPress", [this] { warn("UIOF_MSG_ILLEGAL_CHAR"); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAddOrder::sbOpenKlantClick()
{
    // What was typed so far is taken over first, since update_controls at the end rewrites the
    // controls from the order.
    update_members();
    // The commission follows the customer chosen (the record's rule keeps a commission the user typed).
    const bool follow = true;
    // The customer dialog is shared, so what an earlier use left in it is cleared and just the id
    // of this order's customer is handed over.
    m_customers.get_customer().clear();
    m_customers.get_customer().set_id(m_order.get_customer().get_id());
    if (zel::ui::exec_over(m_customers, this) == QDialog::Accepted) {
        m_order.set_customer_by_id(m_customers.get_customer().get_id(), follow);
        ext_collection_order_settings* settings = m_services.order_settings ? m_services.order_settings() : nullptr;
        const admin::customer& c = m_order.get_customer();
        // The customer's address is filled in when street and city are both empty; a street alone
        // is enough to keep what is there. Missing settings count as a yes.
        if ((!settings || settings->fill_delivery_address_from_customer()) && m_order.get_delivery_street().empty() &&
            m_order.get_delivery_city().empty()) {
            m_order.set_delivery_street(c.get_street());
            m_order.set_delivery_city(admin::words_joined({c.get_postal_code(), c.get_city()}));
        }
    }
    lblKlantGegevens->setText(qs(admin::customer_panel_text(m_order.get_customer(), m_services.texts())));
    // This also runs after the customer list was cancelled. A commission of nothing but spaces
    // counts as empty and gets the customer's full name.
    if (QString::fromStdString(m_order.get_commission()).trimmed().isEmpty() && follow) {
        m_order.set_commission(m_order.get_customer().get_full_name());
    }
    update_controls();
}

// Needs update_members to have run, as the customer and order code checks read m_order and not the
// controls. Each refusal returns before anything is stored.
bool TfrmAddOrder::save_order()
{
    ext_collection_order_settings* settings = m_services.order_settings ? m_services.order_settings() : nullptr;
    const QString typed = cmbVerkoper->currentText();
    const bool listed = cmbVerkoper->findText(typed, Qt::MatchExactly) >= 0;
    // The setting skips all three checks together; without settings they are made.
    if (!settings || !settings->skip_order_warnings()) {
        if (m_order.get_customer().get_id() < 1) {
            warn("UIOF_MSG_NOCUST");
            return false;
        }
        if (m_order.get_dealer_order_code().empty()) {
            warn("UIOF_MSG_NOCODE");
            edtDealerOrderCode->setFocus();
            return false;
        }
        if (typed.trimmed().isEmpty()) {
            warn("UIOF_MSG_NOSALESPERSON");
            cmbVerkoper->setFocus();
            return false;
        }
    }
    if (!typed.trimmed().isEmpty() && !listed) {
        // A failure to add the new name is logged and goes no further: the order itself still
        // carries the name and is saved.
        try {
            admin::orders_db()
                .run(admin::orders_database::iVerkoper)
                .bind_text("Verkoper", ss(typed.trimmed()))
                .execute();
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("save_order: could not save 'verkoper'. (") + e.what() + ")");
        }
    }
    m_order.set_salesperson(ss(typed));
    design_model* design = m_services.design ? m_services.design() : nullptr;
    // Without a design there is nothing to store the order with, which counts as a failed save.
    if (!design || !design->save_order(m_order)) {
        return false;
    }
    // The list is read again so that a name just added is found there, and the controls then show
    // the order as it stands after saving.
    fill_salespeople();
    refresh_controls();
    return true;
}

void TfrmAddOrder::sbSaveClick()
{
    // Must come first, because save_order would otherwise check and store the order as it was
    // before the latest typing.
    update_members();
    if (save_order()) {
        accept();
    }
}

void TfrmAddOrder::sbEmailClick()
{
    update_members();
    ext_collection_order_settings* settings = m_services.order_settings ? m_services.order_settings() : nullptr;
    // This check stands outside save_order, so it holds even when the settings skip the order
    // warnings.
    if (settings && settings->dealer_order_code_required_for_mail() && m_order.get_dealer_order_code().empty()) {
        warn("UIOF_MSG_NOCODE_EMAIL");
        edtDealerOrderCode->setFocus();
        return;
    }
    if (!save_order()) {
        return;
    }
    // Handed over after the save, so the preview gets the salesperson that save_order has just put
    // into the order.
    m_preview.set_order(m_order);
    zel::ui::exec_over(m_preview, this);
    // The status recorded by the preview decides here, not the result of exec_over.
    if (m_preview.last_status() == admin::mail_succeeded) {
        // The design file now holds the mail date; the order handed back carries it too.
        take_stamped_mail_date(m_services, m_order);
    }
    // The order is already saved at this point, so the dialog closes as accepted even when no mail
    // went out.
    accept();
}
