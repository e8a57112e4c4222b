// The customer list and the customer editor.
#include "Main/app/app_database.h"
#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/db/statement.h"
#include "platform/ui/user_interaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace order_ui;

// ---- The customer list ----

TfAddress::TfAddress(QWidget* owner, order_services services) : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fAddress");
    setModal(true);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    auto* layout = new QVBoxLayout(this);
    // The order of these caption keys is the column order. fill_customer_list passes its five
    // texts to add_row in the same order, so a column moved here has to move there as well.
    lvKlanten = new report_list(this, "lvKlanten",
                                {"UICDF_COMBNAME", "UICDF_STREET", "UICDF_POSTCODE", "UICDF_CITY", "UICDF_PHONE"});
    lvKlanten->setMinimumSize(640, 300);
    lvKlanten->header()->resizeSection(0, 200);
    layout->addWidget(lvKlanten);
    auto* buttons = new QHBoxLayout();
    sbAdd = button(this, "sbAdd");
    sbEdit = button(this, "sbEdit");
    sbDelete = button(this, "sbDelete");
    sbImport = button(this, "sbImport");
    sbCancel = button(this, "sbCancel");
    for (QPushButton* b : {sbAdd, sbEdit, sbDelete}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(sbImport);
    buttons->addWidget(sbCancel);
    layout->addLayout(buttons);
    setWindowTitle(m_services.text("UICDF_TITLE"));
    lvKlanten->set_captions(m_services);
    sbAdd->setText(m_services.text("UIGEN_ADD"));
    sbEdit->setText(m_services.text("UIGEN_CHANGE"));
    sbDelete->setText(m_services.text("UIGEN_DELETE"));
    sbImport->setText(m_services.text("UIGEN_CHOOSE"));
    sbCancel->setText(m_services.text("UIGEN_CANCEL"));
    zel::ui::connect_guarded(sbAdd, &QPushButton::clicked, this, [this] { sbAddClick(); });
    zel::ui::connect_guarded(sbEdit, &QPushButton::clicked, this, [this] { sbEditClick(); });
    zel::ui::connect_guarded(sbDelete, &QPushButton::clicked, this, [this] { sbDeleteClick(); });
    zel::ui::connect_guarded(sbImport, &QPushButton::clicked, this, [this] { sbImportClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    // A double click on a row takes the same path as sbImport: the id of the selected row is
    // stored and the dialog is accepted.
    zel::ui::connect_guarded(lvKlanten, &QTreeWidget::itemDoubleClicked, this, [this] { sbImportClick(); });
    fit(*this);
}

TfAddress::~TfAddress() = default;

// The list is read from the database on every show, because done() empties it on every close.
// Clearing the selection afterwards opens the window with no customer chosen, so sbImportClick
// warns until the user picks a row.
void TfAddress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fAddress", [this] {
        fill_customer_list();
        lvKlanten->clearSelection();
    });
}

// accept(), reject() and closing the window all end here in QDialog, so this one place empties the
// list. The selection is gone afterwards: whatever a caller needs has to be stored before the
// dialog finishes, as sbImportClick does with the id.
void TfAddress::done(int result)
{
    QDialog::done(result);
    lvKlanten->clear();
}

// Returns true when at least one row was added and the reading ran to its end, false for an empty
// result or a failure. A std::exception is logged here and goes no further, so the line that
// switches the updates on again is still reached.
bool TfAddress::fill_customer_list()
{
    lvKlanten->setUpdatesEnabled(false);
    lvKlanten->clear();
    bool any = false;
    try {
        platform::db::statement& q = admin::orders_db().run(admin::orders_database::qKlanten);
        while (q.next()) {
            const platform::db::row r = q.current();
            // The Klant_ID goes with the row and id_of reads it back. Editing, deleting and
            // selecting therefore go by id and do not depend on where the sorting puts the row.
            lvKlanten->add_row(r.get_int("Klant_ID"),
                               {list_name(r.get_text("Achternaam"), r.get_text("Tussenvoegsel"), r.get_text("Voornaam")),
                                r.get_text("Straat"), r.get_text("Postcode"), r.get_text("Woonplaats"),
                                r.get_text("Telefoon1")});
            any = true;
        }
        lvKlanten->sort_now();
        lvKlanten->fit_columns();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_lv_klanten::Failure creating customer list! (") + e.what() + ")");
        any = false;
    }
    lvKlanten->setUpdatesEnabled(true);
    return any;
}

// An id of zero or below counts as no customer and leaves the selection alone. Any other id is
// searched for row by row, because a refill creates new items and an item pointer from before
// would be dead. If no row has the id, nothing is selected.
void TfAddress::select_customer(int id)
{
    if (id <= 0) {
        return;
    }
    lvKlanten->clearSelection();
    for (int i = 0; i < lvKlanten->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvKlanten->topLevelItem(i);
        if (report_list::id_of(item) == id) {
            item->setSelected(true);
            lvKlanten->setCurrentItem(item);
        }
    }
}

// Gives nullopt when no row is selected, so callers test the result before they use it; of several
// selected rows the first one counts.
std::optional<int> TfAddress::selected_id() const
{
    const QList<QTreeWidgetItem*> selected = lvKlanten->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return report_list::id_of(selected.front());
}

void TfAddress::sbAddClick()
{
    TfEditCustomer editor(this, m_services);
    admin::customer fresh;
    editor.set_customer(fresh);
    if (zel::ui::exec_over(editor, this) == QDialog::Accepted) {
        fill_customer_list();
        // The id comes from the editor and not from fresh: set_customer made a copy, and it is
        // that copy which sbOKClick saved.
        select_customer(editor.get_customer().get_id());
    }
}

void TfAddress::sbEditClick()
{
    const std::optional<int> id = selected_id();
    if (!id) {
        return;
    }
    TfEditCustomer editor(this, m_services);
    admin::customer c;
    // The customer is loaded by its id, because the list columns hold only some of the fields and
    // a name already joined into one text.
    c.load(*id);
    editor.set_customer(c);
    if (zel::ui::exec_over(editor, this) == QDialog::Accepted) {
        fill_customer_list();
        select_customer(editor.get_customer().get_id());
    }
}

void TfAddress::sbDeleteClick()
{
    const std::optional<int> id = selected_id();
    if (!id) {
        return;
    }
    // The question comes after the check for a selection and before the statement runs, so a
    // refusal leaves both the database and the list as they were.
    if (!confirm(m_services, "UICDF_MSG_DELETECUST")) {
        return;
    }
    admin::orders_db().run(admin::orders_database::dKlant).bind_int("Klant_ID", *id).execute();
    // The list is read again instead of dropping one row, so it shows what the database now holds.
    fill_customer_list();
}

void TfAddress::sbImportClick()
{
    const std::optional<int> id = selected_id();
    if (!id) {
        warn(m_services, "UICDF_MSG_NOCUST");
        return;
    }
    // Only the id is set on the cleared customer; the row's texts are not copied. This has to
    // happen before accept(), which empties the list through done().
    m_customer.clear();
    m_customer.set_id(*id);
    accept();
}

// ---- The customer editor ----

TfEditCustomer::TfEditCustomer(QWidget* owner, order_services services)
    : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fEditCustomer");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    edtBedrijfsnaam = edit(this, "edtBedrijfsnaam");
    edtVoornaam = edit(this, "edtVoornaam");
    edtTussenvoegsel = edit(this, "edtTussenvoegsel");
    edtAchternaam = edit(this, "edtAchternaam");
    edtStraat = edit(this, "edtStraat");
    edtPostcode = edit(this, "edtPostcode");
    edtWoonplaats = edit(this, "edtWoonplaats");
    cbCountries = named(new QComboBox(this), "cbCountries");
    cmbProvincie = named(new QComboBox(this), "cmbProvincie");
    // Editable, so that a province missing from the list can be typed, and so that set_customer
    // can show a stored one that the list lacks.
    cmbProvincie->setEditable(true);
    edtTelefoon1 = edit(this, "edtTelefoon1");
    edtTelefoon2 = edit(this, "edtTelefoon2");
    edtFax = edit(this, "edtFax");
    edtEmail = edit(this, "edtEmail");
    // Each control is paired with its caption key, and the order here is the order of the grid's
    // rows. The label's name is made from the control's object name, so edtStraat gets the label
    // lbledtStraat; the controls must have their names before this loop runs.
    const std::pair<QWidget*, const char*> rows[] = {
        {edtBedrijfsnaam, "UICDF_COMPNAME"}, {edtVoornaam, "UICDF_PRENAME"},   {edtTussenvoegsel, "UICDF_NAMEC"},
        {edtAchternaam, "UICDF_SURNAME"},    {edtStraat, "UICDF_STREET"},      {edtPostcode, "UICDF_POSTCODE"},
        {edtWoonplaats, "UICDF_CITY"},       {cbCountries, "UICDF_COUNTRY"},   {cmbProvincie, "UICDF_PROVINCE"},
        {edtTelefoon1, "UICDF_TEL1"},        {edtTelefoon2, "UICDF_TEL2"},     {edtFax, "UICDF_FAX"},
        {edtEmail, "UICDF_EMAIL"}};
    for (const auto& [control, key] : rows) {
        add_row(grid, this, (std::string("lbl") + control->objectName().toStdString()).c_str(), control)
            ->setText(m_services.text(key));
        control->setMinimumWidth(260);
    }
    closing_buttons(*this, layout, m_services, sbOK, "sbOK", sbCancel, "sbCancel");
    setWindowTitle(m_services.text("UICDF_TITLE"));
    fill_countries();
    // activated comes only from a choice by the user, not from setCurrentIndex. That is why
    // set_customer calls fill_provinces itself when it selects a country.
    zel::ui::connect_guarded(cbCountries, &QComboBox::activated, this, [this](int index) {
        fill_provinces(cbCountries->itemData(index).toInt());
    });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] {
        // Cancelling also copies the typed texts into m_customer but saves nothing; the dialog's
        // result tells the caller whether the customer was stored.
        update_members();
        reject();
    });
    fit(*this);
}

TfEditCustomer::~TfEditCustomer() = default;

// A failed query is logged and the editor still opens, with the countries read up to that point.
void TfEditCustomer::fill_countries()
{
    cbCountries->clear();
    try {
        platform::db::statement& q = m_services.global->app_database->run(TdmZEL::qCountries);
        while (q.next()) {
            // The country's id goes with its item: the list's order says nothing of it.
            cbCountries->addItem(qs(q.current().get_text("Country")), q.current().get_int("Country_ID"));
        }
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_countries: ") + e.what());
    }
    if (cbCountries->count() > 0) {
        cbCountries->setCurrentIndex(0);
    }
}

// Clearing comes first, so the provinces of the country chosen before are gone even when the query
// fails. Any province typed by hand goes with them.
void TfEditCustomer::fill_provinces(int country_id)
{
    cmbProvincie->clear();
    try {
        platform::db::statement& q = m_services.global->app_database->run(TdmZEL::qProvince);
        // The country has to be bound before the first next(), which fetches rows for it.
        q.bind_int("Country_ID", country_id);
        while (q.next()) {
            cmbProvincie->addItem(qs(q.current().get_text("Province")));
        }
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_provinces: ") + e.what());
    }
    // The country's provinces are offered, none is chosen for the user: a
    // first province taken silently would be stored as the customer's.
    cmbProvincie->setCurrentIndex(-1);
    cmbProvincie->setEditText(QString());
}

void TfEditCustomer::set_customer(const admin::customer& c)
{
    // The editor works on its own copy. What has no field in the window, such as the id, stays in
    // that copy and is still there when save() runs.
    m_customer = c;
    edtVoornaam->setText(qs(c.get_prename()));
    edtTussenvoegsel->setText(qs(c.get_centerfix()));
    edtAchternaam->setText(qs(c.get_surname()));
    edtStraat->setText(qs(c.get_street()));
    edtPostcode->setText(qs(c.get_postal_code()));
    edtWoonplaats->setText(qs(c.get_city()));
    edtTelefoon1->setText(qs(c.get_telephone1()));
    edtTelefoon2->setText(qs(c.get_telephone2()));
    edtFax->setText(qs(c.get_fax()));
    edtEmail->setText(qs(c.get_email()));
    edtBedrijfsnaam->setText(qs(c.get_company_name()));
    // The customer holds the country by name, so it is looked up by its exact text; the item's
    // data then gives the id that fill_provinces needs. The country must come before the province,
    // because fill_provinces empties the province box.
    const int country = cbCountries->findText(qs(c.get_country()), Qt::MatchExactly);
    if (country >= 0) {
        cbCountries->setCurrentIndex(country);
        fill_provinces(cbCountries->itemData(country).toInt());
    }
    const int province = cmbProvincie->findText(qs(c.get_province()), Qt::MatchExactly);
    if (province >= 0) {
        cmbProvincie->setCurrentIndex(province);
    } else {
        // A province that is not in the list is shown as typed text, so update_members stores it
        // again unchanged instead of losing it.
        cmbProvincie->setEditText(qs(c.get_province()));
    }
}

// The counterpart of set_customer: a field added to the editor needs a line in both, or its text
// is either not shown or not stored. For the province, currentText gives the text in the edit
// field, whether it was picked or typed.
void TfEditCustomer::update_members()
{
    m_customer.set_prename(ss(edtVoornaam->text()));
    m_customer.set_centerfix(ss(edtTussenvoegsel->text()));
    m_customer.set_surname(ss(edtAchternaam->text()));
    m_customer.set_street(ss(edtStraat->text()));
    m_customer.set_province(ss(cmbProvincie->currentText()));
    m_customer.set_postal_code(ss(edtPostcode->text()));
    m_customer.set_city(ss(edtWoonplaats->text()));
    m_customer.set_country(ss(cbCountries->currentText()));
    m_customer.set_telephone1(ss(edtTelefoon1->text()));
    m_customer.set_telephone2(ss(edtTelefoon2->text()));
    m_customer.set_fax(ss(edtFax->text()));
    m_customer.set_email(ss(edtEmail->text()));
    m_customer.set_company_name(ss(edtBedrijfsnaam->text()));
}

void TfEditCustomer::sbOKClick()
{
    update_members();
    if (!m_customer.save()) {
        // The customer the user typed stays in the editor.
        platform::ui::tell(platform::ui::current_user_interaction(), m_services.translate("UIGEN_ERROR"),
                           m_services.translate("UICDF_MSG_NOT_STORED") + "\n" + admin::last_database_error(),
                           platform::ui::icon::error);
        return;
    }
    // Accepted is reported only after save() succeeded; sbAddClick and sbEditClick rely on that
    // when they refill the list and select the customer.
    accept();
}
