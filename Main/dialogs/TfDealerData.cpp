// The dealer data and the salespeople.
#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/db/statement.h"
#include "platform/ui/user_interaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace order_ui;

namespace {

// Editable and white, or read-only in the form's colour.
void set_editable(QLineEdit* edit, bool on)
{
    // Without a focus policy the read-only field is passed over by the Tab key and does not take
    // focus on a click. The palette is copied, changed and set back, so only this field's
    // background differs.
    edit->setReadOnly(!on);
    edit->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, on ? QColor(Qt::white) : zel::ui::to_qcolor(UI::clMainBackground));
    edit->setPalette(p);
}

} // namespace

TfDealerData::TfDealerData(QWidget* owner, order_services services) : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fDealerData");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    eCode = edit(this, "eCode");
    eName = edit(this, "eName");
    eAddress = edit(this, "eAddress");
    ePostcode = edit(this, "ePostcode");
    eCity = edit(this, "eCity");
    eCountry = edit(this, "eCountry");
    eTelephone = edit(this, "eTelephone");
    eFax = edit(this, "eFax");
    eEmail = edit(this, "eEmail");
    eWebsite = edit(this, "eWebsite");
    // Each field stands beside the key of its caption, so a new field needs one entry here, plus
    // its lines in showEvent and, if it can be edited, in sbOKClick.
    const std::pair<QLineEdit*, const char*> rows[] = {
        {eCode, "UIDD_DEALERCODE"}, {eName, "UICDF_COMBNAME"}, {eAddress, "UICDF_STREET"}, {ePostcode, "UICDF_POSTCODE"},
        {eCity, "UICDF_CITY"},      {eCountry, "UICDF_COUNTRY"}, {eTelephone, "UICDF_PHONE"}, {eFax, "UICDF_FAX"},
        {eEmail, "UICDF_EMAIL"},    {eWebsite, "UIDD_WEBSITE"}};
    for (const auto& [control, key] : rows) {
        // The label's name comes from the field's name with its first letter dropped: "eCode"
        // gives "Code" and then "lblCode". This relies on the one-letter prefix of the names
        // above. The temporary string lives until the whole statement ends, so its c_str() stays
        // valid during the call.
        add_row(grid, this, (std::string("lbl") + control->objectName().toStdString().substr(1)).c_str(), control)
            ->setText(m_services.text(key));
        control->setMinimumWidth(300);
    }
    closing_buttons(*this, layout, m_services, sbOK, "sbOK", sbCancel, "sbCancel");
    setWindowTitle(m_services.text("UIDD_TITLE"));
    setMinimumWidth(445);
    // Name and city are for display only: showEvent leaves them out when it makes fields editable,
    // and sbOKClick does not copy them back.
    set_editable(eName, false);
    set_editable(eCity, false);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    fit(*this);
}

TfDealerData::~TfDealerData() = default;

void TfDealerData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fDealerData", [this] {
        cls_global& g = *m_services.global;
        // The data is read again on showing, before the fields are filled, so text typed earlier
        // and dropped with Cancel is replaced by what the global object holds.
        g.read_dealer_data();
        for (QLineEdit* e : {eCode, eAddress, ePostcode, eCountry, eTelephone, eFax, eEmail, eWebsite}) {
            set_editable(e, true);
        }
        eCode->setText(qs(g.dealer_code));
        eName->setText(qs(g.dealer_name));
        eAddress->setText(qs(g.dealer_address));
        ePostcode->setText(qs(g.dealer_postcode));
        eCity->setText(qs(g.dealer_city));
        eCountry->setText(qs(g.dealer_country));
        eTelephone->setText(qs(g.dealer_telephone));
        eFax->setText(qs(g.dealer_fax));
        eEmail->setText(qs(g.dealer_email));
        eWebsite->setText(qs(g.dealer_website));
    });
}

// Edits live only in the fields until this point, which is why Cancel has nothing to undo. The
// eight editable values go to the global object first, because write_dealer_data takes no
// arguments; an exception from it skips accept().
void TfDealerData::sbOKClick()
{
    cls_global& g = *m_services.global;
    g.dealer_code = ss(eCode->text());
    g.dealer_address = ss(eAddress->text());
    g.dealer_postcode = ss(ePostcode->text());
    g.dealer_country = ss(eCountry->text());
    g.dealer_telephone = ss(eTelephone->text());
    g.dealer_fax = ss(eFax->text());
    g.dealer_email = ss(eEmail->text());
    g.dealer_website = ss(eWebsite->text());
    g.write_dealer_data();
    accept();
}

// ---- Salespeople ----

TfSalesman::TfSalesman(QWidget* owner, order_services services) : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fSalesman");
    setModal(true);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    auto* layout = new QVBoxLayout(this);
    lvVerkopers = new report_list(this, "lvVerkopers", {"UICDF_COMBNAME"});
    lvVerkopers->setMinimumSize(300, 300);
    layout->addWidget(lvVerkopers);
    auto* buttons = new QHBoxLayout();
    sbDelete = button(this, "sbDelete");
    sbImport = button(this, "sbImport");
    buttons->addWidget(sbDelete);
    buttons->addStretch();
    buttons->addWidget(sbImport);
    layout->addLayout(buttons);
    setWindowTitle(m_services.text("UIOF_SELLER"));
    lvVerkopers->set_captions(m_services);
    sbDelete->setText(m_services.text("UIGEN_DELETE"));
    // sbImport carries the OK caption and only closes the dialog as accepted; the chosen row stays
    // selected in lvVerkopers.
    sbImport->setText(m_services.text("UIGEN_OK"));
    zel::ui::connect_guarded(sbDelete, &QPushButton::clicked, this, [this] { sbDeleteClick(); });
    zel::ui::connect_guarded(sbImport, &QPushButton::clicked, this, [this] { accept(); });
    fit(*this);
}

TfSalesman::~TfSalesman() = default;

void TfSalesman::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fSalesman", [this] {
        fill_salesperson_list();
        // Nothing is selected after opening, so a press on Delete does nothing until a row has
        // been chosen.
        lvVerkopers->clearSelection();
    });
}

// Returns true when at least one name was listed. An empty table and a failed query both give
// false; only the failure is logged. The callers here ignore the result.
bool TfSalesman::fill_salesperson_list()
{
    lvVerkopers->clear();
    bool any = false;
    try {
        platform::db::statement& q = admin::orders_db().run(admin::orders_database::qVerkopers);
        while (q.next()) {
            // Every row gets id 0, because a salesperson is found again by the name in column 0,
            // not by a number.
            lvVerkopers->add_row(0, {q.current().get_text("Verkoper")});
            any = true;
        }
        lvVerkopers->sort_now();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR,
                        std::string("fill_lv_verkopers::Failure creating salesmen list! (") + e.what() + ")");
        return false;
    }
    return any;
}

void TfSalesman::sbDeleteClick()
{
    const QList<QTreeWidgetItem*> selected = lvVerkopers->selectedItems();
    // Tested before the question, so the user is not asked to confirm a deletion with nothing
    // chosen.
    if (selected.isEmpty()) {
        return;
    }
    if (!confirm(m_services, "UICDF_MSG_DELETESALESP")) {
        return;
    }
    // The name is bound as a parameter and not pasted into the statement, so an apostrophe in it
    // does no harm. Only the first selected row is deleted.
    admin::orders_db()
        .run(admin::orders_database::dVerkoper)
        .bind_text("Verkoper", ss(selected.front()->text(0)))
        .execute();
    // Clearing the list deletes its items, so the pointers in selected must not be used after this
    // call.
    fill_salesperson_list();
}
