// The order dialogs' shared parts.
#include "Main/dialogs/order_dialogs_support.h"

#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/header_titles.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

const zel::translation_repository& order_services::texts() const
{
    return global->translations;
}

QString order_services::text(const char* key) const
{
    return QString::fromStdString(texts().get_string(key));
}

std::string order_services::translate(const std::string& key) const
{
    return texts().get_string(key);
}

namespace {

// A column's value that sorts its rows in place of its text.
constexpr int sort_value_role = Qt::UserRole + 1;

class report_item : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, sort_value_role);
        const QVariant theirs = other.data(column, sort_value_role);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

report_list::report_list(QWidget* owner, const char* name, std::vector<const char*> columns)
    : QTreeWidget(owner), m_columns(std::move(columns))
{
    setObjectName(name);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setColumnCount(static_cast<int>(m_columns.size()));
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(true);
    zel::ui::connect_guarded(header(), &QHeaderView::sectionClicked, this,
                             [this](int column) { column_clicked(column); }, name);
}

void report_list::set_captions(const order_services& services)
{
    QStringList captions;
    for (const char* key : m_columns) {
        captions << services.text(key);
    }
    if (m_designed.empty()) {
        for (int section = 0; section < header()->count(); ++section) {
            m_designed.push_back(header()->sectionSize(section));
        }
    }
    setHeaderLabels(captions);
    zel::ui::widen_to_titles(*header(), m_designed);
}

QTreeWidgetItem* report_list::add_row(int id, const std::vector<std::string>& texts)
{
    auto* item = new report_item(this);
    for (std::size_t c = 0; c < texts.size(); ++c) {
        item->setText(static_cast<int>(c), QString::fromStdString(texts[c]));
    }
    item->setData(0, Qt::UserRole, id);
    return item;
}

void report_list::set_sort_value(QTreeWidgetItem* item, int column, double value)
{
    if (item) {
        item->setData(column, sort_value_role, value);
    }
}

void report_list::fit_columns()
{
    const int last = header()->count() - 1;
    int used = 0;
    for (int section = 0; section < last; ++section) {
        const int designed =
            static_cast<std::size_t>(section) < m_designed.size() ? m_designed[section] : header()->sectionSize(section);
        const int width = std::max({designed, header()->sectionSizeHint(section), sizeHintForColumn(section)});
        header()->resizeSection(section, width);
        used += width;
    }
    if (last >= 0) {
        const int needed = std::max(header()->sectionSizeHint(last), sizeHintForColumn(last));
        const bool stretch = used + needed <= viewport()->width();
        header()->setStretchLastSection(stretch);
        if (!stretch) {
            header()->resizeSection(last, needed);
        }
    }
}

int report_list::id_of(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void report_list::column_clicked(int column)
{
    if (column == m_column) {
        m_descending = !m_descending;
    } else {
        m_column = column;
        m_descending = true;
    }
    sort_now();
}

void report_list::sort_now()
{
    sortItems(m_column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

namespace order_ui {

QPushButton* button(QWidget* owner, const char* name)
{
    auto* b = named(new QPushButton(owner), name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(QWidget* owner, const char* name)
{
    return named(new QLineEdit(owner), name);
}

QLabel* add_row(QGridLayout* grid, QWidget* owner, const char* label_name, QWidget* control)
{
    auto* label = named(new QLabel(owner), label_name);
    label->setBuddy(control);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    return label;
}

QDateTime to_qdatetime(double ole_date)
{
    const double days = std::floor(ole_date);
    const auto seconds = static_cast<qint64>(std::llround((ole_date - days) * 86400.0));
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(days)), QTime(0, 0)).addSecs(seconds);
}

double to_ole_date(const QDateTime& when)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(when.date());
    return static_cast<double>(days) + when.time().msecsSinceStartOfDay() / 86400000.0;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string list_name(const std::string& surname, const std::string& centerfix, const std::string& prename)
{
    std::string name;
    for (const std::string* part : {&surname, &centerfix, &prename}) {
        if (!part->empty()) {
            name += (name.empty() ? "" : ", ") + *part;
        }
    }
    return name;
}

std::string ss(const QString& text)
{
    return text.toStdString();
}

void warn(const order_services& services, const char* key, const char* caption_key)
{
    platform::ui::tell(platform::ui::current_user_interaction(), services.translate(caption_key),
                       services.translate(key), platform::ui::icon::warning);
}

bool confirm(const order_services& services, const char* key)
{
    const platform::ui::message_box box{services.translate("UIGEN_CONFIRM"), services.translate(key),
                                        platform::ui::buttons::yes_no_cancel, platform::ui::icon::warning,
                                        std::nullopt};
    return platform::ui::current_user_interaction().show_message(box) == platform::ui::answer::yes;
}

void closing_buttons(QDialog& dialog, QBoxLayout* layout, const order_services& services, QPushButton*& ok,
                     const char* ok_name, QPushButton*& cancel, const char* cancel_name)
{
    auto* row = new QHBoxLayout();
    ok = button(&dialog, ok_name);
    cancel = button(&dialog, cancel_name);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    ok->setText(services.text("UIGEN_OK"));
    cancel->setText(services.text("UIGEN_CANCEL"));
}

void fit(QDialog& dialog)
{
    zel::ui::use_main_background(dialog);
    dialog.setMaximumSize(1300, 700);
}

void take_stamped_mail_date(const order_services& services, admin::order& o)
{
    admin::order stored;
    stored.load(o.get_id());
    if (stored.get_id() != o.get_id()) {
        return;
    }
    o.set_mail_date(stored.get_mail_date());
    if (services.global && services.global->order.get_id() == o.get_id() &&
        services.global->order.get_guid() == o.get_guid()) {
        services.global->order.set_mail_date(stored.get_mail_date());
    }
}

} // namespace order_ui
