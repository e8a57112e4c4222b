// The accessories dialog and the two ways the frames open it.
#include "catalogue/frames/accessories_dialog.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString accessories_text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// No negative amounts on an order; the upper bound keeps the box narrow.
constexpr int accessories_max_amount = 999;
constexpr int accessories_row_height = 24;

} // namespace

TfAccessories::TfAccessories(QWidget* owner, std::vector<refcount_ptr<zel::accessory_category>> categories,
                             zel::object_space* space)
    : QDialog(owner), m_categories(std::move(categories)), m_space(space)
{
    setObjectName("fAccessories");
    setWindowTitle(accessories_text("UITAB_ACCESSORIES"));
    resize(585, 462);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pcAccessories = new QTabWidget(this);
    pcAccessories->setObjectName("pcAccessories");
    layout->addWidget(pcAccessories, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    sbOK = new QToolButton(this);
    sbOK->setObjectName("sbOK");
    sbOK->setText("OK");
    sbOK->setFixedSize(33, 33);
    sbCancel = new QToolButton(this);
    sbCancel->setObjectName("sbCancel");
    sbCancel->setText("X");
    sbCancel->setFixedSize(33, 33);
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    layout->addLayout(buttons);
    zel::ui::connect_guarded(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QToolButton::clicked, this, [this] { sbCancelClick(); });
}

TfAccessories::~TfAccessories() = default;

void TfAccessories::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("FormShow", [this] { FormShow(); });
}

void TfAccessories::FormShow()
{
    if (!m_filled) {
        build_pages();
        m_filled = true;
    }
    if (!m_focus_edit) {
        return;
    }
    pcAccessories->setCurrentIndex(m_focus_page);
    if (m_focus_sub_pages) {
        m_focus_sub_pages->setCurrentIndex(m_focus_sub_page);
    }
    for (QWidget* w = m_focus_edit->parentWidget(); w; w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(m_focus_edit);
            break;
        }
    }
    m_focus_edit->setFocus();
}

void TfAccessories::build_pages()
{
    m_spin_edits.clear();
    m_focus_page = -1;
    m_focus_sub_pages = nullptr;
    m_focus_sub_page = -1;
    m_focus_edit = nullptr;
    auto fill_rows = [this](QWidget* sheet, const zel::accessory_sub_category& sub) {
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* header = new QHeaderView(Qt::Horizontal, sheet);
        auto* model = new QStandardItemModel(0, 2, header);
        model->setHorizontalHeaderLabels({accessories_text("UIGEN_AMOUNT"), accessories_text("GT_ACCESSORY")});
        header->setModel(model);
        header->resizeSection(0, 100);
        header->setStretchLastSection(true);
        header->setSectionsClickable(false);
        layout->addWidget(header);
        auto* scroll = new QScrollArea(sheet);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* rows = new QWidget;
        rows->setAutoFillBackground(true);
        QPalette white = rows->palette();
        white.setColor(QPalette::Window, Qt::white);
        rows->setPalette(white);
        std::vector<zel::accessory*> shown;
        for (const refcount_ptr<zel::accessory>& a : sub.get_accessories()) {
            if (!(a->is_obsolete() && a->get_amount() == 0)) {
                shown.push_back(a.get());
            }
        }
        int r = 0;
        for (zel::accessory* a : shown) {
            auto* edit = new QSpinBox(rows);
            edit->setObjectName(QString::fromStdString(a->get_id()));
            edit->setRange(0, accessories_max_amount);
            edit->setValue(a->get_amount());
            edit->setGeometry(4, r * accessories_row_height + 2, 90, 20);
            if (a->get_id() == m_focus_code && !m_focus_edit) {
                m_focus_edit = edit;
            }
            m_spin_edits[a] = edit;
            auto* label = new QLabel(QString::fromStdString(a->get_display_name()), rows);
            label->setGeometry(100, r * accessories_row_height + 5, 460, 18);
            label->setEnabled(!a->is_obsolete());
            if (r + 1 < static_cast<int>(shown.size())) {
                auto* line = new QFrame(rows);
                line->setFrameShape(QFrame::HLine);
                line->setFrameShadow(QFrame::Raised);
                line->setGeometry(0, r * accessories_row_height + 24, 570, 2);
            }
            ++r;
        }
        rows->setMinimumHeight(r * accessories_row_height + 4);
        scroll->setWidget(rows);
        layout->addWidget(scroll, 1);
    };
    for (const refcount_ptr<zel::accessory_category>& category : m_categories) {
        auto* sheet = new QWidget;
        const int page = pcAccessories->addTab(sheet, QString::fromStdString(category->get_display_name()));
        if (!m_focus_edit) {
            m_focus_page = page;
        }
        const auto& subs = category->get_sub_categories();
        if (subs.size() == 1) {
            if (!m_focus_edit) {
                m_focus_sub_pages = nullptr;
            }
            fill_rows(sheet, *subs.front());
            continue;
        }
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* sub_pages = new QTabWidget(sheet);
        layout->addWidget(sub_pages);
        if (!m_focus_edit) {
            m_focus_sub_pages = sub_pages;
        }
        for (const refcount_ptr<zel::accessory_sub_category>& sub : subs) {
            auto* sub_sheet = new QWidget;
            const int sub_page = sub_pages->addTab(sub_sheet, QString::fromStdString(sub->get_display_name()));
            if (!m_focus_edit) {
                m_focus_sub_page = sub_page;
            }
            fill_rows(sub_sheet, *sub);
        }
    }
}

void TfAccessories::sbOKClick()
{
    bool changed = false;
    for (const refcount_ptr<zel::accessory_category>& category : m_categories) {
        for (const refcount_ptr<zel::accessory_sub_category>& sub : category->get_sub_categories()) {
            for (const refcount_ptr<zel::accessory>& a : sub->get_accessories()) {
                auto it = m_spin_edits.find(a.get());
                if (it == m_spin_edits.end()) {
                    continue;
                }
                if (a->get_amount() != it->second->value()) {
                    changed = true;
                }
                a->set_amount(it->second->value());
            }
        }
    }
    if (changed && m_space) {
        refcount_ptr<zel::object_message> message(new zel::object_message(nullptr, accessories_changed_message));
        m_space->get_messenger()->send_message(message, zel::accessories_channel);
    }
    done(1);
}

void TfAccessories::sbCancelClick()
{
    done(2);
}

bool show_accessories_dialog(const std::string& code)
{
    loaded_catalogue* collection = get_loaded_catalogue();
    zel::p_interface* host = current_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    std::vector<refcount_ptr<zel::accessory_category>> categories;
    if (collection) {
        categories = collection->get_accessory_categories();
    }
    QWidget* opener = QApplication::activeWindow();
    TfAccessories dialog(opener, categories, space);
    dialog.set_focus_code(code);
    const bool ok = zel::ui::exec_over(dialog, opener) == 1;
    if (ok && space) {
        space->request_undo(nullptr);
    }
    return ok;
}

bool show_accessories_category(const std::string& category_code)
{
    std::string focus;
    if (loaded_catalogue* collection = get_loaded_catalogue()) {
        for (const refcount_ptr<zel::accessory_category>& category : collection->get_accessory_categories()) {
            if (category->get_id() != category_code) {
                continue;
            }
            for (const refcount_ptr<zel::accessory_sub_category>& sub : category->get_sub_categories()) {
                for (const refcount_ptr<zel::accessory>& a : sub->get_accessories()) {
                    if (focus.empty() && !a->is_obsolete()) {
                        focus = a->get_id();
                    }
                }
            }
            break;
        }
    }
    return show_accessories_dialog(focus);
}
