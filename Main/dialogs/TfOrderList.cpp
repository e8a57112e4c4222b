// The order list and its preview of an order's room.
#include "Common/render/offscreen.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/overview_view.h"
#include "Common/render/render_modes.h"
#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/documents/design_model.h"
#include "Main/orders/order_mailer.h"
#include "Main/orders/orders_database.h"
#include "Main/scene/render_design_scene.h"
#include "modelbase/debug.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/exml.h"
#include "modelbase/xml/tag.h"
#include "platform/db/statement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace order_ui;

namespace {

// The date alone at midnight, the time alone below one day, else both; the
// date as the language writes it.
std::string list_date(double date, const std::string& language)
{
    if (date < 1.0) {
        return ss(to_qdatetime(date).time().toString("HH:mm:ss"));
    }
    return admin::date_time_text(date, language);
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
    // The paint box of the top view, in the proportions of the overview (4 : 3).
    NavigationBox = named(new QLabel(this), "NavigationBox");
    NavigationBox->setFixedSize(320, 240);
    // The dialog keeps the preview's room while no order is chosen: it does
    // not grow (off the foot of a small screen) when the preview shows.
    QSizePolicy kept = NavigationBox->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    NavigationBox->setSizePolicy(kept);
    NavigationBox->setVisible(false);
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
    // The list is taller than half the smallest screen: at its first showing
    // it is placed on the screen with the room a title bar takes, so that its
    // foot stays on the screen (Qt centres it over the main window counting
    // no frame where no window manager has framed it yet).
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        zel::ui::fit_on_screen(*this);
    }
    const bool opening = !event->spontaneous();
    zel::ui::run_guarded("fOrderList", [this, opening] {
        // Each opening starts with no order chosen: Choose never takes the
        // order of an earlier opening that the list no longer marks.
        if (opening) {
            m_listed = admin::order();
            memOrderData->clear();
            lblKlantGegevens->clear();
            clear_preview();
        }
        fill_order_list();
    });
}

void TfOrderList::enable_order_buttons()
{
    const bool chosen = m_listed.get_id() >= 0;
    sbArchiveOrder->setEnabled(chosen);
    sbEdit->setEnabled(chosen);
    sbEmail->setEnabled(m_listed.get_id() >= 1);
    sbChoose->setEnabled(chosen);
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
            const double date = r.get_double("OrderDatum");
            QTreeWidgetItem* item = lvOrders->add_row(
                r.get_int("Order_ID"),
                {r.get_text("Dealer_OrderCode"), list_date(date, m_services.texts().get_language()),
                 list_name(r.get_text("Achternaam"), r.get_text("Tussenvoegsel"), r.get_text("Voornaam"))});
            // The dates sort by the day they name, not by their text (day first).
            report_list::set_sort_value(item, 1, date);
        }
        lvOrders->sort_now();
        lvOrders->fit_columns();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_orders_lv::Failed to read orders from database (") + e.what() +
                                         ")");
    }
    lvOrders->setUpdatesEnabled(true);
    enable_order_buttons();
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
        enable_order_buttons();
        show_order_data();
        show_preview(m_listed.get_file_path());
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("fill_order_data::Failed to fill form. (") + e.what() + ")");
    }
}

void TfOrderList::show_order_data()
{
    QStringList lines;
    for (const std::string& line : m_listed.get_info_lines(m_services.texts())) {
        lines << qs(line);
    }
    lines << qs("GUID: " + m_listed.get_guid());
    memOrderData->setPlainText(lines.join('\n'));
    lblKlantGegevens->setText(qs(admin::customer_panel_text(m_listed.get_customer(), m_services.texts())));
}

void TfOrderList::show_preview(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        NavigationBox->setVisible(false);
        return;
    }
    design_model* design = m_services.design ? m_services.design() : nullptr;
    xml::tag root;
    // A file that cannot be read is told by the reader; the last preview stays.
    if (!design || !design->read_xml_file(path, root)) {
        return;
    }
    if (!m_preview_space) {
        m_preview_space = std::make_unique<zel::object_space>(&m_services.global->translations);
        // No layer registry: every layer of the preview is on, and the views' layers stay as they are.
        m_preview_scene = std::make_unique<scene::design_render_scene>(m_preview_space.get(), nullptr);
    }
    if (root.get_name() == "ZEL2_Document") {
        const xml::tag* info = root.get_subtag("version_info");
        if (!info) {
            throw EXML("No version info in file, no preview: " + path);
        }
        const zel::version application = design_model::read_application_version(*info);
        const zel::version collection = design_model::read_collection_version(*info);
        if (const xml::tag* element = root.get_subtag("order")) {
            // Browsing writes nothing: the file's customer is not reconciled.
            admin::order stored;
            stored.read_from_xml(*element, admin::reconcile::file_only);
            m_listed.set_commission(stored.get_commission());
        }
        if (const xml::tag* space = root.get_subtag("object_space")) {
            const zel::xml_read_source reading(path);
            m_preview_space->clear_room();
            m_preview_space->read_from_xml(*space, application, collection);
        }
    }
    render_preview();
}

void TfOrderList::render_preview()
{
    auto [cam, proj] = overview_view(*m_preview_scene);
    proj.set_viewport(0, 0, NavigationBox->width(), NavigationBox->height());
    opengl_renderer& renderer = get_renderer();
    render_mode* former = renderer.get_render_mode();
    renderer.set_render_mode(&get_color_mode());
    try {
        m_preview_image = render_to_bitmap(*m_preview_scene, cam, proj, 24);
    } catch (const render_exception& e) {
        renderer.set_render_mode(former);
        // The previous picture stays.
        char text[512];
        std::snprintf(text, sizeof text, "%s, errorcode: %u", e.what(), e.code());
        platform::ui::tell(platform::ui::current_user_interaction(), "Error", text, platform::ui::icon::error);
        return;
    }
    renderer.set_render_mode(former);
    NavigationBox->setPixmap(QPixmap::fromImage(m_preview_image));
    NavigationBox->setVisible(true);
}

void TfOrderList::clear_preview()
{
    // The preview's objects may come from the plug-in: they go before it does.
    m_preview_scene.reset();
    m_preview_space.reset();
    m_preview_image = QImage();
    NavigationBox->clear();
    NavigationBox->setVisible(false);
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
    if (m_preview.last_status() == admin::mail_succeeded) {
        // The order's data tell the new mail date at once, and the open
        // design of the order keeps it when it is saved.
        take_stamped_mail_date(m_services, m_listed);
        show_order_data();
    }
}
