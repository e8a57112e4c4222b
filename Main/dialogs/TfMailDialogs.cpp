// The mail preview, the mail settings and the mail history.
#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/orders/order_mailer.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "platform/db/statement.h"
#include "platform/mail/smtp_client.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <QCheckBox>

#include <cmath>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

using namespace order_ui;
namespace keys = admin::mail_keys;

namespace {

// Gives null when no supplier is set as well as when the supplier returns null, so callers test
// the result. The dialogs ask again at each use and do not keep the pointer.
admin::order_mailer* mailer_of(const order_services& services)
{
    return services.mailer ? services.mailer() : nullptr;
}

// The connection's security: the value stored, the caption's key.
const std::pair<const char*, const char*> security_choices[] = {
    {"STARTTLS", "MAIL_SET_TLS_STARTTLS"},
    {"SMTPS", "MAIL_SET_TLS_SMTPS"},
    {"NONE", "MAIL_SET_TLS_NONE"},
};

// Without a mailer a setting reads as empty, the same as one that was stored empty.
std::string setting(const order_services& services, const char* key)
{
    admin::order_mailer* mailer = mailer_of(services);
    return mailer ? mailer->get_setting(key) : std::string();
}

} // namespace

// ---- The mail preview ----

TfMailPreview::TfMailPreview(QWidget* owner, order_services services) : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fMailPreview");
    setModal(true);
    setMinimumSize(350, 330);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    eFrom = edit(this, "eFrom");
    eTo = edit(this, "eTo");
    eDate = edit(this, "eDate");
    eSubject = edit(this, "eSubject");
    for (QLineEdit* e : {eFrom, eTo, eDate, eSubject}) {
        e->setReadOnly(true);
        e->setMinimumWidth(320);
    }
    // Each label is kept with its caption key, and set_captions walks this list. A label left out
    // of it would stay without text.
    m_labels = {{add_row(grid, this, "lblFrom", eFrom), "MAIL_SENDER"},
                // The caption's key is spelled as the setting's.
                {add_row(grid, this, "lblTo", eTo), keys::recipient},
                {add_row(grid, this, "lblDate", eDate), "MAIL_DATE"},
                {add_row(grid, this, "lblSubject", eSubject), "MAIL_SUBJECT"}};
    auto* remarks = named(new QLabel(this), "lblRemarks");
    m_labels.emplace_back(remarks, "MAIL_REMARKS");
    layout->addWidget(remarks);
    memOrderDetails = named(new QPlainTextEdit(this), "memOrderDetails");
    memOrderDetails->setReadOnly(true);
    layout->addWidget(memOrderDetails, 1);
    closing_buttons(*this, layout, m_services, sbOK, "sbOK", sbCancel, "sbCancel");
    // Has to follow the filling of m_labels, since it sets only the labels listed there.
    set_captions();
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    fit(*this);
}

TfMailPreview::~TfMailPreview() = default;

void TfMailPreview::set_captions()
{
    setWindowTitle(m_services.text("MAIL_PREVIEW_TITLE"));
    for (const auto& [label, key] : m_labels) {
        label->setText(m_services.text(key));
    }
}

// To be called before OK is pressed: sbOKClick sends m_order. The dealer's order code serves as
// the subject, and sbOKClick reads it back from the field.
void TfMailPreview::set_order(const admin::order& o)
{
    m_order = o;
    eSubject->setText(qs(o.get_dealer_order_code()));
    QStringList lines;
    for (const std::string& line : o.get_info_lines(m_services.texts())) {
        lines << qs(line);
    }
    memOrderDetails->setPlainText(lines.join('\n'));
}

// Sender, recipient and date are looked up on showing, not in the constructor, so a change in the
// mail settings appears the next time the preview opens.
void TfMailPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fMailPreview", [this] {
        // The date as the order's data below it show dates.
        eDate->setText(qs(admin::date_time_text(std::floor(admin::ole_date_now()), m_services.texts().get_language())));
        // The sender's name with the address in brackets; the one that is
        // set alone, nothing before the account is set up.
        const std::string name = setting(m_services, keys::from_name);
        const std::string address = setting(m_services, keys::from_address);
        // With both parts the result is "name (address)". If either is empty, joining the two
        // yields just the other one, or an empty field when both are missing.
        eFrom->setText(qs(name.empty() || address.empty() ? name + address : name + " (" + address + ")"));
        admin::order_mailer* mailer = mailer_of(m_services);
        // The recipient stays blank without a mailer, and also when the mailer says this setting
        // is not to be shown.
        eTo->setText(mailer && mailer->is_setting_shown(keys::recipient) ? qs(mailer->get_setting(keys::recipient))
                                                                         : QString());
    });
}

// The dialog closes as accepted whatever came of the mail; the outcome is in m_last_status.
// Without a mailer nothing is sent and m_last_status is left as it was.
void TfMailPreview::sbOKClick()
{
    if (admin::order_mailer* mailer = mailer_of(m_services)) {
        m_last_status = mailer->send_order_mail(m_order, ss(eSubject->text()));
        // A mail that went out is confirmed; a failure or a kept mail was told by the mailer.
        if (m_last_status == admin::mail_succeeded) {
            platform::ui::tell(platform::ui::current_user_interaction(), m_services.translate("MAIL_PREVIEW_TITLE"),
                               m_services.translate("MAIL_SENT_TO") + " " + mailer->get_setting(keys::recipient) +
                                   ".");
        }
    }
    accept();
}

// ---- The mail settings ----

TfMailSettings::TfMailSettings(QWidget* owner, order_services services)
    : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fMailSettings");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* server = named(new QWidget(this), "pnlServer");
    auto* mail = named(new QWidget(this), "pnlMail");
    auto* server_grid = new QGridLayout(server);
    auto* mail_grid = new QGridLayout(mail);
    layout->addWidget(server);
    layout->addWidget(mail);
    eServerAddress = edit(server, "eServerAddress");
    eServerPort = edit(server, "eServerPort");
    cbServerSecurity = named(new QComboBox(server), "cbServerSecurity");
    auto* ca_file = named(new QWidget(server), "pnlCaFile");
    auto* ca_file_row = new QHBoxLayout(ca_file);
    ca_file_row->setContentsMargins(0, 0, 0, 0);
    eCaFile = edit(ca_file, "eCaFile");
    sbChooseCaFile = button(ca_file, "sbChooseCaFile");
    sbChooseCaFile->setText(QStringLiteral("..."));
    ca_file_row->addWidget(eCaFile, 1);
    ca_file_row->addWidget(sbChooseCaFile);
    eLoginAccount = edit(server, "eLoginAccount");
    eLoginPassword1 = edit(server, "eLoginPassword1");
    eLoginPassword2 = edit(server, "eLoginPassword2");
    // Both password boxes hide their text; sbOKClick compares them before anything is stored.
    for (QLineEdit* e : {eLoginPassword1, eLoginPassword2}) {
        e->setEchoMode(QLineEdit::Password);
    }
    cbWorkOffline = named(new QCheckBox(server), "cbWorkOffline");
    // Right-to-left layout puts the caption to the left of the box, in line with the labels of the
    // rows above.
    cbWorkOffline->setLayoutDirection(Qt::RightToLeft);
    eFromName = edit(mail, "eFromName");
    eFromAddress = edit(mail, "eFromAddress");
    eRecipient = edit(mail, "eRecipient");
    eSubjectPrefix = edit(mail, "eSubjectPrefix");
    // `shown` holds the control where it has company (the chooser's button).
    const auto row = [&](QGridLayout* grid, QWidget* panel, const char* label, QWidget* control, const char* key,
                         const char* caption, QWidget* shown = nullptr) {
        control->setMinimumWidth(280);
        // m_fields is what the rest of the dialog works from: set_captions, showEvent and
        // sbOKClick all loop over it. It records the input control itself even when a panel around
        // it is what stands in the grid.
        m_fields.push_back({add_row(grid, panel, label, shown ? shown : control), control, key, caption});
    };
    row(server_grid, server, "lblServerAddress", eServerAddress, keys::server_address, "MAIL_SET_SERVERADDRESS");
    row(server_grid, server, "lblServerPort", eServerPort, keys::server_port, "MAIL_SET_SERVERPORT");
    row(server_grid, server, "lblServerSecurity", cbServerSecurity, keys::server_tls, "MAIL_SET_SECURITY");
    // The grid receives the panel with the field and its button, while the entry in m_fields
    // points to eCaFile, whose text is the value.
    row(server_grid, server, "lblCaFile", eCaFile, keys::server_ca_file, "MAIL_SET_CAFILE", ca_file);
    // Overrides the 280 that row has just set, because this field shares its width with the
    // button; it must therefore come after the call.
    eCaFile->setMinimumWidth(240);
    row(server_grid, server, "lblServerLogin", eLoginAccount, keys::server_login, "MAIL_SET_LOGIN");
    // Both password rows use one key, so both boxes load the same stored value and an untouched
    // password passes the comparison in sbOKClick.
    row(server_grid, server, "lblLoginPassword1", eLoginPassword1, keys::server_password, "MAIL_SET_PASSWORD1");
    row(server_grid, server, "lblLoginPassword2", eLoginPassword2, keys::server_password, "MAIL_SET_PASSWORD2");
    // Placed in the next free row across both columns. It has no separate label and is not in
    // m_fields, so showEvent and sbOKClick treat it on its own.
    server_grid->addWidget(cbWorkOffline, server_grid->rowCount(), 0, 1, 2, Qt::AlignLeft);
    row(mail_grid, mail, "lblFromName", eFromName, keys::from_name, "MAIL_SET_SENDERNAME");
    row(mail_grid, mail, "lblFromAddress", eFromAddress, keys::from_address, "MAIL_SET_SENDERADDRESS");
    row(mail_grid, mail, "lblRecipient", eRecipient, keys::recipient, "MAIL_SET_RECIPIENT");
    row(mail_grid, mail, "lblSubjectPrefix", eSubjectPrefix, keys::subject_prefix, "MAIL_SET_SUBJECTPREFIX");
    closing_buttons(*this, layout, m_services, sbOK, "sbOK", sbCancel1, "sbCancel1");
    // Comes after the rows because it captions the entries of m_fields; it also fills the security
    // list, which is empty until then.
    set_captions();
    zel::ui::connect_guarded(eServerPort, &QLineEdit::editingFinished, this, [this] {
        bool number = false;
        const int port = eServerPort->text().trimmed().toInt(&number);
        // Rewrites a number in its plain form, so " 025 " becomes "25". Text that is not a number
        // stays as typed.
        eServerPort->setText(number ? QString::number(port) : eServerPort->text());
    });
    zel::ui::connect_guarded(sbChooseCaFile, &QPushButton::clicked, this, [this] { sbChooseCaFileClick(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel1, &QPushButton::clicked, this, [this] { reject(); });
    fit(*this);
}

TfMailSettings::~TfMailSettings() = default;

// Can be run again on a filled dialog: the texts are replaced and the security choice survives.
void TfMailSettings::set_captions()
{
    setWindowTitle(m_services.text("MAIL_SET_TITLE"));
    for (const field& f : m_fields) {
        f.label->setText(m_services.text(f.caption));
    }
    cbWorkOffline->setText(m_services.text("MAIL_SET_WORKOFFLINE"));
    // Read before clear(), which would lose it. On the first call the list is empty, nothing is
    // found, and max turns the -1 into index 0, STARTTLS.
    const QVariant chosen = cbServerSecurity->currentData();
    cbServerSecurity->clear();
    for (const auto& [value, caption] : security_choices) {
        // The translated caption is only displayed; the untranslated value travels as item data
        // and is what gets stored, so the language does not affect the setting.
        cbServerSecurity->addItem(m_services.text(caption), QString::fromLatin1(value));
    }
    cbServerSecurity->setCurrentIndex(std::max(0, cbServerSecurity->findData(chosen)));
    eCaFile->setPlaceholderText(m_services.text("MAIL_SET_CAFILE_SYSTEM"));
    sbChooseCaFile->setToolTip(m_services.text("MAIL_SET_CAFILE"));
}

std::string TfMailSettings::value_of(const field& f) const
{
    if (auto* choice = dynamic_cast<const QComboBox*>(f.control)) {
        return ss(choice->currentData().toString());
    }
    // The cast is unchecked: a control in m_fields must be either a combo box or a line edit.
    // Another kind needs its own branch here and in show_value.
    return ss(static_cast<const QLineEdit*>(f.control)->text());
}

void TfMailSettings::show_value(const field& f, const std::string& value)
{
    // The stored text is trimmed and upper-cased for the search: " smtps " finds SMTPS at index 1,
    // while an unknown word gives -1 and ends at index 0.
    if (auto* choice = dynamic_cast<QComboBox*>(f.control)) {
        // Empty is the default; another value the sender would refuse shows the default too.
        const int index = choice->findData(qs(value).trimmed().toUpper());
        // An empty value is normal and passes silently; only a filled one that matches no choice
        // is logged.
        if (index < 0 && !value.empty()) {
            get_debug().log(DEBUG_ERROR, std::string("Mail settings: ") + f.key + " '" + value +
                                             "' is not STARTTLS, SMTPS or NONE; STARTTLS is shown");
        }
        choice->setCurrentIndex(std::max(0, index));
        return;
    }
    static_cast<QLineEdit*>(f.control)->setText(qs(value));
}

void TfMailSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fMailSettings", [this] {
        admin::order_mailer* mailer = mailer_of(m_services);
        for (const field& f : m_fields) {
            // The sender's name and address can be filled in whatever the mailer says about its
            // settings.
            const bool always = f.control == eFromName || f.control == eFromAddress;
            // Without a mailer all fields are open but empty, and sbOKClick then closes without
            // storing.
            const bool shown = always || !mailer || mailer->is_setting_shown(f.key);
            const bool editable = always || !mailer || mailer->is_setting_editable(f.key);
            // A value the collection keeps to itself is not shown; one it supplies is shown, not editable.
            show_value(f, shown && mailer ? mailer->get_setting(f.key) : std::string());
            f.label->setEnabled(editable);
            // A hidden value leaves an empty box, so the box must be disabled as well: sbOKClick
            // stores enabled controls only, and this is what keeps the blank from overwriting the
            // real value.
            f.control->setEnabled(editable && shown);
        }
        // The button changes the text of eCaFile, so it must be locked whenever that field is.
        sbChooseCaFile->setEnabled(eCaFile->isEnabled());
        bool number = false;
        const int port = eServerPort->text().toInt(&number);
        // An empty or non-numeric port is shown as 25, but only in an open field; a disabled one
        // keeps what show_value put there, so a hidden port stays blank.
        if (eServerPort->isEnabled()) {
            eServerPort->setText(QString::number(number ? port : 25));
        }
        cbWorkOffline->setChecked(mailer && mailer->get_setting(keys::work_offline) == "TRUE");
    });
}

void TfMailSettings::sbChooseCaFileClick()
{
    platform::ui::file_dialog dialog;
    dialog.title = m_services.translate("MAIL_SET_CAFILE");
    dialog.filter = "Certificates (*.pem *.crt *.cer)|*.pem;*.crt;*.cer|All files (*)|*";
    const std::filesystem::path current(ss(eCaFile->text().trimmed()));
    // Opens the chooser where the current file lies: "/certs/ca.pem" gives folder "/certs" and
    // name "ca.pem". With an empty field both are left unset.
    if (!current.empty()) {
        dialog.initial_folder = current.parent_path().string();
        dialog.file_name = current.filename().string();
    }
    // No value comes back when nothing was chosen, and the field then keeps its text.
    if (const std::optional<std::string> chosen =
            platform::ui::current_user_interaction().choose_file_to_open(dialog)) {
        eCaFile->setText(qs(*chosen));
    }
}

// Works in a fixed order: the passwords must match, a mailer must exist, the connection must pass
// the password check, and only then is anything stored. A refusal at the first or third step shows
// a message and leaves the dialog open with the entries intact.
void TfMailSettings::sbOKClick()
{
    if (eLoginPassword1->text() != eLoginPassword2->text()) {
        platform::ui::tell(platform::ui::current_user_interaction(), "",
                           m_services.translate("ERR_UNEQUAL_PASSWORD"), platform::ui::icon::warning);
        return;
    }
    admin::order_mailer* mailer = mailer_of(m_services);
    // With no mailer there is nowhere to store the values, so the dialog closes as rejected and
    // the caller does not take them for saved.
    if (!mailer) {
        reject();
        return;
    }
    // The connection as the settings would have it: a password never goes unencrypted.
    const auto stored = [&](QWidget* control, const char* key) {
        // The search goes by control and not by key, since the two password boxes share a key. The
        // result is used unchecked, so every control passed in must have been registered through
        // row.
        const auto f = std::find_if(m_fields.begin(), m_fields.end(),
                                    [control](const field& candidate) { return candidate.control == control; });
        // A disabled box may be blank because its value is hidden, so the check takes the mailer's
        // own value in that case.
        return control->isEnabled() ? value_of(*f) : mailer->get_setting(key);
    };
    // Filled only to be handed to check_password_protected; the mailer gets its values separately
    // below.
    platform::mail::smtp_settings connection;
    connection.host = stored(eServerAddress, keys::server_address);
    // atoi gives 0 for text that does not start with a number, so such a port reaches the check as
    // 0.
    connection.port = std::atoi(stored(eServerPort, keys::server_port).c_str());
    connection.user = stored(eLoginAccount, keys::server_login);
    connection.password = stored(eLoginPassword1, keys::server_password);
    const std::string security = ss(qs(stored(cbServerSecurity, keys::server_tls)).trimmed().toUpper());
    connection.tls = security == "NONE" ? platform::mail::tls_mode::none : platform::mail::tls_mode::starttls;
    try {
        platform::mail::check_password_protected(connection);
    } catch (const zel_msg_exception& e) {
        platform::ui::tell(platform::ui::current_user_interaction(), "", e.message(), platform::ui::icon::warning);
        return;
    }
    try {
        for (const field& f : m_fields) {
            // Disabled fields are skipped because they may show a blank in place of the real
            // value. The second password box is skipped because its key is already written from
            // the first.
            if (f.control->isEnabled() && f.control != eLoginPassword2) {
                mailer->set_setting(f.key, value_of(f));
            }
        }
        // Written as the exact text "TRUE", which showEvent compares with when it sets the box.
        mailer->set_setting(keys::work_offline, cbWorkOffline->isChecked() ? "TRUE" : "FALSE");
    } catch (const std::exception& e) {
        platform::ui::tell(platform::ui::current_user_interaction(), m_services.translate("UIGEN_ERROR"),
                           m_services.translate("MAIL_SET_NOT_STORED") + "\n" + e.what(), platform::ui::icon::error);
        return;
    }
    // Reached only when every setting was stored without an exception; otherwise the dialog stays
    // open for another try.
    accept();
}

// ---- The mail history ----

TfMailHistory::TfMailHistory(QWidget* owner, order_services services) : QDialog(owner), m_services(std::move(services))
{
    setObjectName("fMailHistory");
    setModal(true);
    setMinimumSize(600, 380);
    auto* layout = new QVBoxLayout(this);
    // The order of these captions is the order in which fill_history_list passes the cells, so a
    // new column has to be added in both places.
    lvHistory = new report_list(this, "lvHistory",
                                {"MAIL_DATE", "MAIL_HISTORY_ORDERCODE", "MAIL_HISTORY_STATUS", "MAIL_SUBJECT",
                                 keys::recipient});
    lvHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvHistory->setMinimumSize(760, 360);
    lvHistory->header()->resizeSection(0, 130);
    lvHistory->header()->resizeSection(2, 200);
    layout->addWidget(lvHistory, 1);
    auto* buttons = new QHBoxLayout();
    cbStatus = named(new QComboBox(this), "cbStatus");
    sbSendPending = button(this, "sbSendPending");
    sbResend = button(this, "sbResend");
    sbOK = button(this, "sbOK");
    buttons->addWidget(cbStatus);
    buttons->addWidget(sbSendPending);
    buttons->addWidget(sbResend);
    buttons->addStretch();
    buttons->addWidget(sbOK);
    layout->addLayout(buttons);
    set_captions();
    // Newest first after opening.
    lvHistory->column_clicked(0);
    // Qt sends activated only for a choice by the user, so rebuilding the list in showEvent does
    // not start a query for each step; showEvent fills the history itself.
    zel::ui::connect_guarded(cbStatus, &QComboBox::activated, this, [this] { cbStatusChange(); });
    zel::ui::connect_guarded(sbSendPending, &QPushButton::clicked, this, [this] { sbSendPendingClick(); });
    zel::ui::connect_guarded(sbResend, &QPushButton::clicked, this, [this] { sbResendClick(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { accept(); });
    fit(*this);
}

TfMailHistory::~TfMailHistory() = default;

void TfMailHistory::set_captions()
{
    setWindowTitle(m_services.text("MAIL_HISTORY_TITLE"));
    sbSendPending->setText(m_services.text("MAIL_HISTORY_SEND_PENDING"));
    sbResend->setText(m_services.text("MAIL_HISTORY_SEND_SELECTED"));
    sbOK->setText(m_services.text("UIGEN_OK"));
    lvHistory->set_captions(m_services);
}

void TfMailHistory::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fMailHistory", [this] {
        // The choices are rebuilt on showing, so repeated opening does not pile up entries.
        cbStatus->clear();
        // The item data carries the filter: 0 means every state, the others are the status codes
        // themselves. No real status may therefore use 0.
        cbStatus->addItem(m_services.text("MAIL_STATUS_ALL"), 0);
        admin::order_mailer* mailer = mailer_of(m_services);
        for (int status : {admin::mail_succeeded, admin::mail_error, admin::mail_pending}) {
            // Without a mailer there is no wording for a state, so its number is shown.
            cbStatus->addItem(qs(mailer ? mailer->status_text(status) : std::to_string(status)), status);
        }
        cbStatus->setCurrentIndex(0);
        fill_history_list(0);
    });
}

// Replaces the whole list with the entries of one state, or with all of them for 0. It can work
// without a mailer, as the rows come straight from the orders database.
void TfMailHistory::fill_history_list(int status_filter)
{
    admin::order_mailer* mailer = mailer_of(m_services);
    const bool recipient_shown = !mailer || mailer->is_setting_shown(keys::recipient);
    // Repainting is held back while rows are added. It is switched on again after the catch block,
    // so a failed query does not leave the list frozen.
    lvHistory->setUpdatesEnabled(false);
    lvHistory->clear();
    try {
        platform::db::statement& q = admin::orders_db().run(status_filter == 0 ? admin::orders_database::qMailHistory
                                                                                : admin::orders_database::qMailHistoryStatus);
        // Only the filtered query gets a Status value, and it must be bound before the first
        // next(). The code is passed as text, so a status of 2 is bound as "2".
        if (status_filter != 0) {
            q.bind_text("Status", std::to_string(status_filter));
        }
        while (q.next()) {
            const platform::db::row r = q.current();
            const int status = r.get_int("Status");
            // The entry's History_ID is kept with the row; sbResendClick gets it back through
            // id_of to tell the mailer which mails to send.
            lvHistory->add_row(r.get_int("History_ID"),
                               {admin::iso_date_text(r.get_double("SendDate"), true), r.get_text("Dealer_OrderCode"),
                                mailer ? mailer->status_text(status) : std::to_string(status), r.get_text("Subject"),
                                recipient_shown ? r.get_text("Recipient") : std::string()});
        }
        lvHistory->sort_now();
    } catch (const std::exception& e) {
        // A failure is only logged. Rows read before it remain in the list, without the final
        // sort.
        get_debug().log(DEBUG_ERROR,
                        std::string("fill_mailhistory_lv::Failed to read history from database (") + e.what() + ")");
    }
    lvHistory->setUpdatesEnabled(true);
}

void TfMailHistory::cbStatusChange()
{
    // A text that names no state shows every entry.
    fill_history_list(cbStatus->currentData().toInt());
}

void TfMailHistory::sbSendPendingClick()
{
    if (admin::order_mailer* mailer = mailer_of(m_services)) {
        mailer->send_pending_mails();
    }
    // The list is read again because sending may have changed the state of entries; it then shows
    // all states.
    fill_history_list(0);
}

void TfMailHistory::sbResendClick()
{
    std::vector<int> ids;
    // Walking the rows from top to bottom gives the ids in the order shown on screen, whatever the
    // order in which they were selected.
    for (int i = 0; i < lvHistory->topLevelItemCount(); ++i) {
        if (lvHistory->topLevelItem(i)->isSelected()) {
            ids.push_back(report_list::id_of(lvHistory->topLevelItem(i)));
        }
    }
    if (admin::order_mailer* mailer = mailer_of(m_services)) {
        // With nothing selected the mailer receives an empty list.
        mailer->resend_mails(ids);
    }
    // Refilling deletes the items, so the ids had to be collected before this point.
    fill_history_list(0);
}
