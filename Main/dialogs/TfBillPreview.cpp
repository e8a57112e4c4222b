// The bill preview dialog.
#include "Main/dialogs/TfBillPreview.h"

#include "Main/app/cls_global.h"
#include "Main/orders/order.h"
#include "Main/printing/pagecontrol_document_painter.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// Draws a bill document as one tall stack of pages in a scroll box, with the order and customer
// above it and the total below. show_document is the entry: it shows the window to get real sizes,
// prints the document twice to find and then use the right height, and afterwards fills the labels
// and the title. The order, customer and title data come from the shared cls_global, while the
// total and margin are variables of the document itself. The two sources are read separately, so
// both must belong to the same order when show_document is called.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TfBillPreview::TfBillPreview(QWidget* owner, cls_global& global) : QDialog(owner), m_global(global)
{
    setObjectName("fBillPreview");
    setModal(true);
    resize(1024, 562);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(206, 207, 214));
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QFrame(this);
    pnlKlantGegevens = header;
    header->setObjectName("pnlKlantGegevens");
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, QColor(207, 206, 214));
    header->setPalette(hp);
    auto* header_row = new QHBoxLayout(header);
    lblOrderHeader = new QLabel(header);
    lblOrderHeader->setObjectName("lblOrderHeader");
    lblOrderHeader->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblOrder = new QLabel(header);
    lblOrder->setObjectName("lblOrder");
    lblKlant = new QLabel(header);
    lblKlant->setObjectName("lblKlant");
    lblTelefoon = new QLabel(header);
    lblTelefoon->setObjectName("lblTelefoon");
    for (QLabel* label : {lblOrderHeader, lblOrder, lblKlant, lblTelefoon}) {
        label->setAlignment(label == lblOrderHeader ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        header_row->addWidget(label);
    }
    header_row->addStretch();
    layout->addWidget(header);

    sbBillPreview = new QScrollArea(this);
    sbBillPreview->setObjectName("sbBillPreview");
    sbBillPreview->setFrameShape(QFrame::NoFrame);
    sbBillPreview->setBackgroundRole(QPalette::Base);
    sbBillPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always visible bar keeps the viewport's width the same whatever the content's height, so
    // the width measured in show_document holds for both passes.
    sbBillPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pcBillPreview = new QStackedWidget();
    pcBillPreview->setObjectName("pcBillPreview");
    sbBillPreview->setWidget(pcBillPreview);
    // The scroll box must not resize the page stack: show_document gives it a fixed size, and the
    // part that does not fit is scrolled.
    sbBillPreview->setWidgetResizable(false);
    layout->addWidget(sbBillPreview, 1);

    auto* bottom = new QHBoxLayout();
    lblMargin = new QLabel(this);
    lblMargin->setObjectName("lblMargin");
    lblMargin->hide();
    pnlTotalPrice = new QLabel(this);
    pnlTotalPrice->setObjectName("pnlTotalPrice");
    pnlTotalPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlTotalPrice->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnlTotalPrice->setAutoFillBackground(true);
    QPalette tp = pnlTotalPrice->palette();
    tp.setColor(QPalette::Window, Qt::white);
    pnlTotalPrice->setPalette(tp);
    pnlTotalPrice->setMinimumHeight(30);
    QFont total_font = pnlTotalPrice->font();
    total_font.setBold(true);
    total_font.setPointSize(total_font.pointSize() + 2);
    pnlTotalPrice->setFont(total_font);
    sbOK = new QToolButton(this);
    sbOK->setObjectName("sbOK");
    sbOK->setText(QStringLiteral("OK"));
    bottom->addWidget(lblMargin);
    bottom->addWidget(pnlTotalPrice, 1);
    bottom->addWidget(sbOK);
    layout->addLayout(bottom);

    tbMovement = new QWidget(this);
    tbMovement->setObjectName("tbMovement");
    tbMovement->hide();

    zel::ui::connect_guarded(sbOK, &QToolButton::clicked, this, [this] { accept(); });
    lblOrderHeader->clear();
    lblOrder->clear();
    lblKlant->clear();
    lblTelefoon->clear();
    set_captions();
}

TfBillPreview::~TfBillPreview() = default;

std::string TfBillPreview::text(const char* key) const
{
    return m_global.translations.get_string(key);
}

void TfBillPreview::set_captions()
{
    setWindowTitle(q(text("UIBPF_TITLE")));
}

// With two decimals 12.5 becomes "12.50", five characters, and gets four spaces in front;
// 12345678.9 becomes "12345678.90", eleven characters, and is left as it is.
std::string TfBillPreview::format_amount(double value, int decimals)
{
    char number[64];
    std::snprintf(number, sizeof number, "%.*f", decimals, value);
    std::string text = number;
    // Nine places, the number at their right end; a longer number stays whole.
    if (text.size() < 9) {
        text.insert(0, 9 - text.size(), ' ');
    }
    return text;
}

void TfBillPreview::show_document(const refcount_ptr<printer::document>& document)
{
    if (!isVisible()) {
        show(); // the scroll box has its size only when shown
    }
    const int viewport_width = sbBillPreview->viewport()->width();
    const int viewport_height = sbBillPreview->viewport()->height();
    // The first pass only measures, so a fifth of the viewport will do: 100 for a viewport of 500.
    // The lower bound keeps the height at 1 or more when the viewport has almost no height.
    int height = std::max(1, viewport_height / 5);
    for (int pass = 0; pass < 2; ++pass) {
        pcBillPreview->setFixedSize(viewport_width, height);
        // Each pass has its own painter, so the measurements of the first are not mixed with the
        // output of the second.
        printer::pagecontrol_document_painter painter;
        painter.add_document(document);
        painter.attach(pcBillPreview);
        painter.print_documents();
        if (pass == 0) {
            const int pages = pcBillPreview->count();
            // The height for the second pass comes from the pages counted in the first, plus one.
            // With a page image of 1000, margins of 100, 2 pages and 150 discarded it is 900 * 3 -
            // 150 = 2550.
            height = (painter.get_page_image_height() - painter.get_vertical_margins()) * (pages + 1) -
                     painter.get_discarded_height();
            // A short bill still fills the whole viewport.
            height = std::max(height, viewport_height);
        }
    }
    if (pcBillPreview->count() > 0) {
        pcBillPreview->setCurrentIndex(0);
    }
    update_navigation();
    // fill_klant_label writes only for an order or customer with an id of 0 or more; without this
    // clearing, the texts of the bill shown before would remain.
    lblOrderHeader->clear();
    lblOrder->clear();
    lblKlant->clear();
    lblTelefoon->clear();
    fill_klant_label();
    if (document) {
        fill_total_price(*document);
    } else {
        // Without a document there is no total to read, so the amounts of an earlier bill are
        // hidden.
        pnlTotalPrice->hide();
        lblMargin->hide();
    }
    setWindowTitle(q(text("UIBPF_TITLE") + " - " +
                     std::filesystem::path(m_global.document_file).filename().string() + " - " +
                     std::to_string(m_global.charge_percentage) + " / " + std::to_string(m_global.price_region)));
}

void TfBillPreview::fill_klant_label()
{
    // A copy of the order; c below refers to the customer of this copy, which lives until the
    // method ends.
    const admin::order o = m_global.order;
    if (o.get_id() >= 0) {
        lblOrderHeader->setText(q(text("UIOF_ORDERCODE") + ": \n" + text("UIOF_ORDERDATE") + ": "));
        lblOrder->setText(q(o.get_dealer_order_code() + "\n") + q(admin::date_time_text(o.get_order_date(), m_global.translations.get_language())));
    }
    const admin::customer& c = o.get_customer();
    if (c.get_id() >= 0) {
        std::string name;
        // A company name of fewer than four bytes is left out: "ABC" gives only the full name,
        // while "ABCD" gets a line of its own with the UIOL_TAV text and the full name beneath it.
        if (c.get_company_name().size() >= 4) {
            name = c.get_company_name() + "\n" + text("UIOL_TAV") + " ";
        }
        name += c.get_full_name();
        lblKlant->setText(q(name));
        lblTelefoon->setText(q(c.get_telephone1() + "\n" + c.get_telephone2()));
    }
}

void TfBillPreview::fill_total_price(const printer::document& document)
{
    // Hidden first, so that a margin from the previous bill does not stay when this one has none.
    lblMargin->hide();
    double total = 0;
    double margin = 0;
    const bool has_total = document.get_double_var("VAR_DBL_TOTAL_PRICE", total);
    const bool has_margin = document.get_double_var("VAR_DBL_TOTAL_MARGIN", margin);
    // A missing, zero or negative total hides the price panel, and the margin with it: a total of
    // 0 with a margin of 12 shows neither.
    if (has_total && total > 0) {
        pnlTotalPrice->setText(q(text("PRN_ORDER_TOTAL") + "   " + format_amount(total, 2)));
        pnlTotalPrice->show();
        if (has_margin) {
            // The margin has four decimals, so 0.25 is shown as "0.2500" with three spaces in
            // front.
            lblMargin->setText(q(text("PRN_ORDER_MARGIN") + "   " + format_amount(margin, 4)));
            lblMargin->show();
        }
    } else {
        pnlTotalPrice->hide();
    }
}

// The page count is right only after the document has been printed into the stack, so
// show_document calls this after its two passes.
void TfBillPreview::update_navigation()
{
    // The pages stand as one; the navigation bar stays hidden.
    tbMovement->setEnabled(pcBillPreview->count() > 1);
}
