// TfEditOrderSettings: how the current design is priced: the price region,
// the VAT rate (the region's rates, and the rate in force when it is none of
// them), the installation cost percentage, which prices the order lists, and
// the segment-price method. Nothing changes until OK: OK checks the
// percentage (a number from 0 to 100; otherwise the user is told and the
// dialog stays open), applies the values to the current order settings and
// writes them to qrv.ini as the defaults of later designs. Ctrl+Alt+O in the
// percentage field opens the manufacturer options.
#pragma once

#include "catalogue/data/price_region.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {
class translation_repository;
}

class TfEditOrderSettings : public QDialog
{
public:
    // The catalogue's price regions and the current order settings; texts
    // from the repository.
    TfEditOrderSettings(QWidget* owner, const zel::translation_repository* repository);
    ~TfEditOrderSettings() override;

    // The handlers.
    void cmbVatChange();
    void cmbPriceRegionChange();
    void eInstallCostPercChange();
    void rbNoPricesClick();
    void rbShowPricesClick();
    void BtnOkClick();
    void BtnCancelClick();

    // The values OK would apply.
    int chosen_price_region() const { return m_region_id; }
    double chosen_vat_rate() const { return m_vat_rate; }
    double chosen_installation_cost_percentage() const { return m_install_cost; }

    // A rate as the list shows it: at most two decimals, no trailing zeros,
    // the locale's decimal separator.
    static QString format_rate(double rate);
    // The percentage of the text in the locale (or with a decimal point);
    // false for text that is no number.
    static bool parse_percentage(const QString& text, double& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string text(const char* key) const;
    void fill_vat_list(int region_id, double vat_rate);
    void open_manufacturer_options();

    const zel::translation_repository* m_repository;
    std::vector<price_region> m_regions;
    std::vector<double> m_rates;
    int m_region_id = 0;
    double m_vat_rate = 0.0;
    double m_install_cost = 0.0;
    bool m_filling = false;

    QLabel* lblVAT;
    QComboBox* cmbVat;
    QLabel* lblPriceRegion;
    QComboBox* cmbPriceRegion;
    QLabel* lblInstallCostPerc;
    QLineEdit* eInstallCostPerc;
    QGroupBox* gbListPrices;
    QRadioButton* rbNoPrices;
    QRadioButton* rbShowPrices;
    QCheckBox* cbArticlePrices;
    QCheckBox* cbSubtotalPrices;
    QCheckBox* cbTotalPrices;
    QCheckBox* cbSegmentPricesNewMethod;
    QPushButton* BtnCancel;
    QPushButton* BtnOk;
};
