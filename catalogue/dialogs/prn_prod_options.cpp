// The production drawings' print options.
#include "catalogue/dialogs/prn_prod_options.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/translation_repository.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

QCheckBox* make_prod_option_box(QGroupBox* group, const char* name, const char* caption, bool checked, QRect where)
{
    auto* box = new QCheckBox(caption, group);
    box->setObjectName(name);
    box->setChecked(checked);
    box->setGeometry(where);
    return box;
}

QString prod_option_caption(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

} // namespace

TfrPrnProdOptions::TfrPrnProdOptions(QWidget* parent)
    : QFrame(parent), gbDrawingSelection(new QGroupBox("_Parts", this))
{
    setObjectName("frPrnProdOptions");
    resize(280, 190);
    gbDrawingSelection->setObjectName("gbDrawingSelection");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gbDrawingSelection);
    cbSlopedDoors = make_prod_option_box(gbDrawingSelection, "cbSlopedDoors", "_Sloped_Doors", true, QRect(8, 24, 249, 17));
    cbProductionVariant =
        make_prod_option_box(gbDrawingSelection, "cbProductionVariant", "_Production variant", true, QRect(32, 40, 241, 17));
    cbGlassOrderVariant =
        make_prod_option_box(gbDrawingSelection, "cbGlassOrderVariant", "_Glass order variant", false, QRect(32, 56, 233, 17));
    connect(cbSlopedDoors, &QCheckBox::clicked, this, [this] { cbSlopedDoorsClick(); });
    connect(cbProductionVariant, &QCheckBox::clicked, this, [this] { cbProductionVariantClick(); });
    connect(cbGlassOrderVariant, &QCheckBox::clicked, this, [this] { cbGlassOrderVariantClick(); });
}

TfrPrnProdOptions::~TfrPrnProdOptions() = default;

void TfrPrnProdOptions::update_captions()
{
    gbDrawingSelection->setTitle(prod_option_caption("UIPPF_DRAWINGSELECTION"));
    cbSlopedDoors->setText(prod_option_caption("UIPPF_SLOPED_DOORS_DRAWINGS"));
    cbProductionVariant->setText(prod_option_caption("UIPPF_SLOPED_DOORS_PRODUCTION_VARIANT"));
    cbGlassOrderVariant->setText(prod_option_caption("UIPPF_SLOPED_DOORS_GLASS_ORDER_VARIANT"));
}

void TfrPrnProdOptions::cbSlopedDoorsClick()
{
    m_sloped_doors = cbSlopedDoors->isChecked();
    cbProductionVariant->setEnabled(m_sloped_doors);
    cbGlassOrderVariant->setEnabled(m_sloped_doors);
}

void TfrPrnProdOptions::cbProductionVariantClick()
{
    m_production_variant = cbProductionVariant->isChecked();
}

void TfrPrnProdOptions::cbGlassOrderVariantClick()
{
    m_glass_order_variant = cbGlassOrderVariant->isChecked();
}
