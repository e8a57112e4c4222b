// The structured scroll box.
#include "catalogue/dialogs/structured_scrollbox.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/part_base/edit_sizes.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QFrame>
#include <QHeaderView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

// Lays out rows of equal height under a header whose column widths the user can drag. The scroll
// box holds counted references to its entries, and adding an entry or resizing a section leads to
// relayout, which hands the header's widths to each entry and sizes the scrolled widget to fit.
// The base entry's methods for placing, updating and measuring do nothing, so a derived entry
// overrides those it needs.
void base_scrollbox_entry::set_sizes(const refcount_ptr<zel::edit_sizes>& sizes)
{
    m_sizes = sizes;
}

base_scrollbox_entry::~base_scrollbox_entry() = default;

void base_scrollbox_entry::set_position(int, const sb_entry_size&) {}

void base_scrollbox_entry::update() {}

// Zero makes no demand, so fit_columns goes by the header's own size hint for that column.
int base_scrollbox_entry::needed_width(int) const
{
    return 0;
}

TfrStructuredScrollbox::TfrStructuredScrollbox(QWidget* parent) : QWidget(parent)
{
    setObjectName("TfrStructuredScrollbox");
    pnlMain = new QFrame(this);
    pnlMain->setObjectName("pnlMain");
    pnlMain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hcScrollHeader = new QHeaderView(Qt::Horizontal, pnlMain);
    hcScrollHeader->setObjectName("hcScrollHeader");
    // The model starts without columns and belongs to the header, which deletes it.
    hcScrollHeader->setModel(new QStandardItemModel(0, 0, hcScrollHeader));
    hcScrollHeader->setSectionResizeMode(QHeaderView::Interactive);
    hcScrollHeader->setStretchLastSection(false);
    // One line of caption: the rows get the rest of the height.
    hcScrollHeader->setFixedHeight(std::max(20, hcScrollHeader->fontMetrics().height() + 8));
    scrbMain = new QScrollArea(pnlMain);
    scrbMain->setObjectName("scrbMain");
    scrbMain->setFrameShape(QFrame::NoFrame);
    scrbMain->setBackgroundRole(QPalette::Base);
    m_rows = new QWidget;
    m_rows->setAutoFillBackground(true);
    m_rows->setBackgroundRole(QPalette::Base);
    // The scroll area takes over the rows widget. It is not told to resize it, so relayout has to
    // set its size.
    scrbMain->setWidget(m_rows);
    auto* inner = new QVBoxLayout(pnlMain);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    inner->addWidget(hcScrollHeader);
    inner->addWidget(scrbMain, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnlMain);
    zel::ui::connect_guarded(hcScrollHeader, &QHeaderView::sectionResized, this,
                             [this] { hcScrollHeaderSectionResize(); });
}

TfrStructuredScrollbox::~TfrStructuredScrollbox() = default;

void TfrStructuredScrollbox::translate()
{
    QAbstractItemModel* captions = hcScrollHeader->model();
    const int sections = captions->columnCount();
    // Stops at the shorter of the two, as the header may have more or fewer sections than there
    // are caption keys.
    for (int i = 0; i < sections && i < static_cast<int>(m_headers.size()); ++i) {
        captions->setHeaderData(i, Qt::Horizontal,
                                QString::fromStdString(catalogue_translations.get_string(m_headers[static_cast<std::size_t>(i)])));
    }
}

void TfrStructuredScrollbox::add_entry(const refcount_ptr<base_scrollbox_entry>& entry)
{
    // The index is the entry's place in the list, so it is taken before the entry is added.
    entry->set_index(static_cast<int>(m_entries.size()));
    m_entries.push_back(entry);
    relayout();
}

void TfrStructuredScrollbox::relayout()
{
    // Widening a section to its least width resizes it, which lays out again.
    if (m_laying_out) {
        return;
    }
    m_laying_out = true;
    sb_entry_size layout;
    layout.height = m_row_height;
    hcScrollHeader->setMinimumSectionSize(20);
    int width = 0;
    for (int i = 0; i < hcScrollHeader->count(); ++i) {
        // Sections are brought up to 20 before they are measured. With sections of 15 and 100,
        // three entries and a row height of 24, the rows widget becomes 120 wide and 72 high.
        if (hcScrollHeader->sectionSize(i) < 20) {
            hcScrollHeader->resizeSection(i, 20);
        }
        layout.widths.push_back(hcScrollHeader->sectionSize(i));
        width += layout.widths.back();
    }
    for (std::size_t j = 0; j < m_entries.size(); ++j) {
        m_entries[j]->set_position(static_cast<int>(j), layout);
    }
    m_rows->resize(width, static_cast<int>(m_entries.size()) * m_row_height);
    m_laying_out = false;
}

// Widens each column to the largest need of its caption and entries, but never narrows one: with a
// need of 90, a section of 80 grows to 90 and one of 120 stays. Returns the sum of the resulting
// widths.
int TfrStructuredScrollbox::fit_columns()
{
    int whole = 0;
    for (int i = 0; i < hcScrollHeader->count(); ++i) {
        int width = hcScrollHeader->sectionSizeHint(i);
        for (const auto& e : m_entries) {
            width = std::max(width, e->needed_width(i));
        }
        if (hcScrollHeader->sectionSize(i) < width) {
            hcScrollHeader->resizeSection(i, width); // the rows follow the header
        }
        whole += hcScrollHeader->sectionSize(i);
    }
    return whole;
}

void TfrStructuredScrollbox::update_entries()
{
    for (const auto& e : m_entries) {
        e->update();
    }
}
