// TfrPrnProdOptions: the options of the production drawings on their page of
// the program's print dialog: whether the sloped-door drawings are printed at
// all and, if so, which of their two variants (production, glass order). The
// frame keeps three flags, which are what the document builder reads; each
// changes only when its box is clicked.
#pragma once

#include <QFrame>

class QCheckBox;
class QGroupBox;

class TfrPrnProdOptions : public QFrame
{
public:
    explicit TfrPrnProdOptions(QWidget* parent = nullptr);
    ~TfrPrnProdOptions() override;

    // The captions of the group and its boxes in the catalogue translations.
    void update_captions();

    bool sloped_doors_selected() const { return m_sloped_doors; }
    bool production_variant_selected() const { return m_production_variant; }
    bool glass_order_variant_selected() const { return m_glass_order_variant; }

    // Stores the box's state; the variant boxes are enabled only while the
    // sloped doors are chosen (their ticks and flags stay).
    void cbSlopedDoorsClick();
    void cbProductionVariantClick();
    void cbGlassOrderVariantClick();

    QGroupBox* gbDrawingSelection;
    QCheckBox* cbSlopedDoors;
    QCheckBox* cbProductionVariant;
    QCheckBox* cbGlassOrderVariant;

private:
    bool m_sloped_doors = true;
    bool m_production_variant = true;
    bool m_glass_order_variant = false;
};
