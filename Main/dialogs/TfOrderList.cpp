// The order list.
#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/documents/design_model.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/xml/tag.h"
#include "platform/db/statement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

using namespace order_ui;

namespace {

// The date alone at midnight, the time alone below one day, else both.
std::string list_date(double date)
{
    const QDateTime when = to_qdatetime(date);
    if (date < 1.0) {
        return ss(when.time().toString("HH:mm:ss"));
    }
    if (date == std::floor(date)) {
        return ss(when.date().toString("dd-MM-yyyy"));
    }
    return ss(when.toString("dd-MM-yyyy HH:mm:ss"));
}

} // namespace

TfOrderList::TfOrderList(QWidget* owner, order_services services, TfrmAddOrder& order_dialog, TfMailPreview& preview)
    : QDialog(owner), m_services(std::move(services)), m_order_dialog(order_dialog), m_preview(preview)
{
    setObjectName("fOrderList");
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
    lvOrders = new report_list(this, "lvOrders", {"UIOF_ORDERCODE", "UIOF_ORDERDATE", "UICDF_COMBNAME"});
    lvOrders->setMinimumSize(480, 360);
    lvOrders->header()->resizeSection(0, 140);
    lvOrders->header()->resizeSection(1, 150);
    left->addWidget(lvOrders);
    cbDisplayArchivedOrders = named(new QCheckBox(this), "cbDisplayArchivedOrders");
    left->addWidget(cbDisplayArchivedOrders);
    auto* actions = new QHBoxLayout();
    sbArchiveOrder = button(this, "sbArchiveOrder");
    sbEdit = button(this, "sbEdit");
    sbEmail = button(this, "sbEmail");
    actions->addWidget(sbArchiveOrder);
    actions->addWidget(sbEdit);
    actions->addWidget(sbEmail);
    actions->addStretch();
    left->addLayout(actions);

    auto* order_caption = named(new QLabel(this), "lblOrderData");
    memOrderData = named(new QPlainTextEdit(this), "memOrderData");
    memOrderData->setReadOnly(true);
    memOrderData->setMinimumHeight(160);
    auto* customer_caption = named(new QLabel(this), "lblCustData");
    lblKlantGegevens = named(new QLabel(this), "lblKlantGegevens");
    lblKlantGegevens->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKlantGegevens->setMinimumHeight(120);
    auto* preview_caption = named(new QLabel(this), "lblPreview");
    NavigationBox = named(new QLabel(this), "NavigationBox");
    NavigationBox->setWordWrap(true);
    NavigationBox->setFrameShape(QFrame::StyledPanel);
    for (QWidget* w : std::initializer_list<QWidget*>{order_caption, memOrderData, customer_caption, lblKlantGegevens,
                                                      preview_caption, NavigationBox}) {
        right->addWidget(w);
    }
    auto* buttons = new QHBoxLayout();
    sbChoose = button(this, "sbChoose");
    sbCancel = button(this, "sbCancel");
    buttons->addStretch();
    buttons->addWidget(sbChoose);
    buttons->addWidget(sbCancel);
    right->addLayout(buttons);

    setWindowTitle(m_services.text("UIOL_TITLE"));
    customer_caption->setText(m_services.text("UIOF_CUSTDATA"));
    order_caption->setText(m_services.text("UIOF_ORDERDATA"));
    preview_caption->setText(m_services.text("UIOL_PREVIEW"));
    sbArchiveOrder->setText(m_services.text("UIOL_ARCHIVE"));
    cbDisplayArchivedOrders->setText(m_services.text("UIOL_DISPLAY_ARCHIVED_ORDERS"));
    lvOrders->set_captions(m_services);
    sbEdit->setText(m_services.text("UIGEN_CHANGE"));
    sbEmail->setText(m_services.text("UIMFHINT_SENDMAIL"));
    sbChoose->setText(m_services.text("UIGEN_CHOOSE"));
    sbCancel->setText(m_services.text("UIGEN_CANCEL"));

    zel::ui::connect_guarded(lvOrders, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) {
            select_order(report_list::id_of(item));
        }
    });
    zel::ui::connect_guarded(sbArchiveOrder, &QPushButton::clicked, this, [this] { sbArchiveOrderClick(); });
    zel::ui::connect_guarded(cbDisplayArchivedOrders, &QCheckBox::clicked, this,
                             [this] { cbDisplayArchivedOrdersClick(); });
    zel::ui::connect_guarded(sbEdit, &QPushButton::clicked, this, [this] { sbEditClick(); });
    zel::ui::connect_guarded(sbEmail, &QPushButton::clicked, this, [this] { sbEmailClick(); });
    zel::ui::connect_guarded(sbChoose, &QPushButton::clicked, this, [this] { accept(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    fit(*this);
}

TfOrderList::~TfOrderList() = default;

void TfOrderList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fOrderList", [this] { fill_order_list(); });
}

void TfOrderList::fill_order_list()
{
    lvOrders->setUpdatesEnabled(false);
    lvOrders->clear();
    try {
        platform::db::statement& q = admin::orders_db().run(admin::orders_database::qOrders);
        q.bind_bool("Archived", m_archived_view);
        while (q.next()) {
            const platform::db::row r = q.current();
            lvOrders->add_row(r.get_int("Order_ID"),
                              {r.get_text("Dealer_OrderCode"), list_date(r.get_double("OrderDatum")),
                               list_name(r.get_text("Achternaam"), r.get_text("Tussenvoegsel"), r.get_text("Voornaam"))});
        }
        lvOrders->sort_now();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_orders_lv::Failed to read orders from database (") + e.what() +
                                         ")");
    }
    lvOrders->setUpdatesEnabled(true);
}

void TfOrderList::select_order(int id)
{
    try {
        admin::order o;
        o.set_commission(m_listed.get_id() == id ? m_listed.get_commission() : std::string());
        o.load(id);
        if (o.get_id() != id) {
            return;
        }
        m_listed = o;
        QStringList lines;
        for (const std::string& line : m_listed.get_info_lines(m_services.texts())) {
            lines << qs(line);
        }
        lines << qs("GUID: " + m_listed.get_guid());
        memOrderData->setPlainText(lines.join('\n'));
        lblKlantGegevens->setText(qs(admin::customer_panel_text(m_listed.get_customer(), m_services.texts())));
        show_preview(m_listed.get_file_path());
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_order_data::Failed to fill form. (") + e.what() + ")");
    }
}

void TfOrderList::show_preview(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        NavigationBox->setText(m_services.text("UIOL_NO_DESIGN"));
        return;
    }
    design_model* design = m_services.design ? m_services.design() : nullptr;
    xml::tag root;
    if (design && design->read_xml_file(path, root) && root.get_name() == "ZEL2_Document") {
        if (const xml::tag* element = root.get_subtag("order")) {
            // Browsing writes nothing: the file's customer is not reconciled.
            admin::order stored;
            stored.read_from_xml(*element, admin::reconcile::file_only);
            m_listed.set_commission(stored.get_commission());
        }
    }
    NavigationBox->setText(qs(std::filesystem::path(path).filename().string()));
}

void TfOrderList::clear_preview()
{
    NavigationBox->clear();
}

void TfOrderList::sbArchiveOrderClick()
{
    if (m_listed.get_id() < 0) {
        return;
    }
    m_listed.set_archived(!m_listed.is_archived());
    if (!m_listed.save()) {
        m_listed.set_archived(!m_listed.is_archived());
        warn(m_services, "UIOF_MSG_NOT_SAVED");
    }
    fill_order_list();
}

void TfOrderList::cbDisplayArchivedOrdersClick()
{
    m_archived_view = !m_archived_view;
    sbArchiveOrder->setText(m_services.text(m_archived_view ? "UIOL_RESTORE" : "UIOL_ARCHIVE"));
    fill_order_list();
}

void TfOrderList::sbEditClick()
{
    if (m_listed.get_id() < 0) {
        return;
    }
    design_model* design = m_services.design ? m_services.design() : nullptr;
    if (!design || !design->open_order(m_listed, m_listed.get_file_path())) {
        return;
    }
    m_order_dialog.set_order(m_listed);
    if (zel::ui::exec_over(m_order_dialog, this) == QDialog::Accepted) {
        m_listed = m_order_dialog.get_order();
        m_services.global->order = m_listed;
    }
    fill_order_list();
}

void TfOrderList::sbEmailClick()
{
    if (m_listed.get_id() < 1) {
        return;
    }
    m_preview.set_order(m_listed);
    zel::ui::exec_over(m_preview, this);
}
