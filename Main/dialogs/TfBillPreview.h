// TfBillPreview: the priced order document of the current design on screen,
// rendered as one continuous page in a scrolling area, with the order's code
// and date and the customer's name and telephone numbers above it and the
// order total (and the margin, when the document carries one) below it.
#pragma once

#include "util/refcount_ptr.h"

#include <QDialog>

#include <string>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class cls_global;
namespace printer {
class document;
}

class TfBillPreview : public QDialog
{
public:
    TfBillPreview(QWidget* owner, cls_global& global);
    ~TfBillPreview() override;

    // Lays the document out and fills the labels, the total and the caption.
    void show_document(const refcount_ptr<printer::document>& document);
    void fill_klant_label();
    void fill_total_price(const printer::document& document);
    void set_captions();
    void update_navigation();

    // "######0.00" through the mask "!999999999": the number right-aligned in nine places.
    static std::string format_amount(double value, int decimals);

    QWidget* pnlKlantGegevens;
    QLabel* lblOrderHeader;
    QLabel* lblOrder;
    QLabel* lblKlant;
    QLabel* lblTelefoon;
    QScrollArea* sbBillPreview;
    QStackedWidget* pcBillPreview;
    QLabel* pnlTotalPrice;
    QLabel* lblMargin;
    QToolButton* sbOK;
    QWidget* tbMovement;

private:
    std::string text(const char* key) const;
    cls_global& m_global;
};
