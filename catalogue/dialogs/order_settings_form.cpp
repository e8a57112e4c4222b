// The order settings dialog.
#include "catalogue/dialogs/order_settings_form.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/dialogs/manufacturer_options_form.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"
#include "util/number_text.h"
#include "util/zel_exception.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace order_settings_form {

// Edits the global current_order_settings through a form that works on its own copies until OK.
// The constructor fills the widgets from the global and only then connects the signals; after
// that, picking a price region refills the VAT list, and the handlers write to members of the form
// alone. The lists m_regions and m_rates run parallel to their combo boxes, so an index in a box
// is an index in its list. OK checks the percentage, writes all settings at once and saves them,
// and puts the old settings back if that throws. Cancel therefore has nothing to undo.
constexpr double max_installation_cost_percentage = 100.0;

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in its member in one expression.
template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace order_settings_form


TfEditOrderSettings::TfEditOrderSettings(QWidget* owner, const zel::translation_repository* repository)
    : QDialog(owner), m_repository(repository)
{
    setObjectName("fEditOrderSettings");
    zel::ui::use_main_background(*this);
    lblVAT = order_settings_form::named(new QLabel(this), "lblVAT");
    cmbVat = order_settings_form::named(new QComboBox(this), "cmbVat");
    lblPriceRegion = order_settings_form::named(new QLabel(this), "lblPriceRegion");
    cmbPriceRegion = order_settings_form::named(new QComboBox(this), "cmbPriceRegion");
    lblInstallCostPerc = order_settings_form::named(new QLabel(this), "lblInstallCostPerc");
    eInstallCostPerc = order_settings_form::named(new QLineEdit(this), "eInstallCostPerc");
    eInstallCostPerc->setAlignment(Qt::AlignRight);
    // A buddy receives the focus when the label's mnemonic key is pressed, if the translated text
    // has one.
    lblVAT->setBuddy(cmbVat);
    lblPriceRegion->setBuddy(cmbPriceRegion);
    lblInstallCostPerc->setBuddy(eInstallCostPerc);
    gbListPrices = order_settings_form::named(new QGroupBox(this), "gbListPrices");
    rbNoPrices = order_settings_form::named(new QRadioButton(gbListPrices), "rbNoPrices");
    rbShowPrices = order_settings_form::named(new QRadioButton(gbListPrices), "rbShowPrices");
    rbShowPrices->setChecked(true);
    cbArticlePrices = order_settings_form::named(new QCheckBox(gbListPrices), "cbArticlePrices");
    cbSubtotalPrices = order_settings_form::named(new QCheckBox(gbListPrices), "cbSubtotalPrices");
    cbTotalPrices = order_settings_form::named(new QCheckBox(gbListPrices), "cbTotalPrices");
    cbSegmentPricesNewMethod = order_settings_form::named(new QCheckBox("_Segmentprijzen nieuwe stijl", this), "cbSegmentPricesNewMethod");
    BtnOk = order_settings_form::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "", this), "BtnOk");
    BtnCancel = order_settings_form::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "", this), "BtnCancel");
    for (QPushButton* button : {BtnOk, BtnCancel}) {
        // Without focus and auto-default, a button neither takes the cursor out of the percentage
        // field when clicked nor reacts to Enter typed there.
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(lblPriceRegion, 0, 0);
    fields->addWidget(cmbPriceRegion, 0, 1);
    fields->addWidget(lblVAT, 1, 0);
    fields->addWidget(cmbVat, 1, 1);
    fields->addWidget(lblInstallCostPerc, 2, 0);
    fields->addWidget(eInstallCostPerc, 2, 1);
    fields->setColumnStretch(1, 1);
    auto* group = new QVBoxLayout(gbListPrices);
    group->addWidget(rbNoPrices);
    group->addWidget(rbShowPrices);
    for (QCheckBox* box : {cbArticlePrices, cbSubtotalPrices, cbTotalPrices}) {
        auto* indented = new QHBoxLayout;
        indented->addSpacing(20);
        indented->addWidget(box);
        group->addLayout(indented);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(gbListPrices);
    layout->addWidget(cbSegmentPricesNewMethod);
    layout->addLayout(buttons);

    // Filling the form (the percentage through its change handler).
    const order_settings& current = current_order_settings;
    setWindowTitle(QString::fromStdString(text("UISF_VAT_INSTALLCOST_RATE")));
    lblVAT->setText(QString::fromStdString(text("UISF_VATRATE")));
    lblPriceRegion->setText(QString::fromStdString(text("UISF_PRICEREGION")));
    lblInstallCostPerc->setText(QString::fromStdString(text("UISF_INSTALL_COST_PERC")));
    // Kept apart from the combo box, so a region missing from the list still stays the chosen one
    // until the user picks another.
    m_region_id = current.price_region_id;
    m_filling = true;
    if (dmQuorvane) {
        m_regions = dmQuorvane->get_price_regions();
    }
    for (std::size_t i = 0; i < m_regions.size(); ++i) {
        cmbPriceRegion->addItem(QString::fromStdString(text(m_regions[i].name.c_str())));
    }
    // The position in m_regions is also the position in the box. With ids 4, 7 and 9 and current
    // region 7, the search stops at the second element and the index is 1. An unknown id, or an
    // empty list when dmQuorvane is null, gives -1: nothing is selected.
    auto region = std::find_if(m_regions.begin(), m_regions.end(),
                               [this](const price_region& r) { return r.id == m_region_id; });
    cmbPriceRegion->setCurrentIndex(region == m_regions.end() ? -1 : static_cast<int>(region - m_regions.begin()));
    m_filling = false;
    // Set directly, because textChanged is not connected until further down and the setText below
    // does not reach the handler.
    m_install_cost = current.installation_cost_percentage;
    // Up to 15 significant digits in the user's locale, so the percentage is not cut to two
    // decimals as format_rate does with VAT rates.
    eInstallCostPerc->setText(QLocale().toString(current.installation_cost_percentage, 'g', 15));
    fill_vat_list(m_region_id, current.vat_rate);
    gbListPrices->setTitle(QString::fromStdString(text("UISF_PRICE_SETTINGS")));
    rbNoPrices->setText(QString::fromStdString(text("UISF_NO_PRICES")));
    rbShowPrices->setText(QString::fromStdString(text("UISF_SHOW_PRICES")));
    cbArticlePrices->setText(QString::fromStdString(text("UISF_PRICE_POSITION")));
    cbSubtotalPrices->setText(QString::fromStdString(text("UISF_SUBTOTAL")));
    cbTotalPrices->setText(QString::fromStdString(text("UISF_TOTAL")));
    rbNoPrices->setChecked(current.list_no_price);
    rbShowPrices->setChecked(!current.list_no_price);
    cbArticlePrices->setChecked(current.list_article_price);
    cbSubtotalPrices->setChecked(current.list_subtotal_price);
    cbTotalPrices->setChecked(current.list_total_price);
    // The enabled state is set by hand, since setChecked does not emit the clicked signal that the
    // radio button handlers answer to.
    for (QCheckBox* box : {cbArticlePrices, cbSubtotalPrices, cbTotalPrices}) {
        box->setEnabled(!current.list_no_price);
    }
    cbSegmentPricesNewMethod->setChecked(current.segment_price_method);
    BtnOk->setToolTip(QString::fromStdString(text("UIGEN_OK")));
    BtnCancel->setToolTip(QString::fromStdString(text("UIGEN_CANCEL")));

    // The activated signal comes only from a choice by the user, not from clear or
    // setCurrentIndex. That lets fill_vat_list rebuild the box without running cmbVatChange
    // halfway through.
    zel::ui::connect_guarded(cmbVat, &QComboBox::activated, this, [this] { cmbVatChange(); });
    zel::ui::connect_guarded(cmbPriceRegion, &QComboBox::activated, this, [this] { cmbPriceRegionChange(); });
    zel::ui::connect_guarded(eInstallCostPerc, &QLineEdit::textChanged, this, [this] { eInstallCostPercChange(); });
    zel::ui::connect_guarded(rbNoPrices, &QRadioButton::clicked, this, [this] { rbNoPricesClick(); });
    zel::ui::connect_guarded(rbShowPrices, &QRadioButton::clicked, this, [this] { rbShowPricesClick(); });
    zel::ui::connect_guarded(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    zel::ui::connect_guarded(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    // Needed for the key combination handled in eventFilter; it works only while the percentage
    // field receives the keys.
    eInstallCostPerc->installEventFilter(this);
}

TfEditOrderSettings::~TfEditOrderSettings() = default;

// Without a repository the key itself is shown, so the form can still be built.
std::string TfEditOrderSettings::text(const char* key) const
{
    return m_repository ? m_repository->get_string(key) : std::string(key);
}

// Writes two decimals in the user's locale and drops the zeros that say nothing. With a decimal
// point, 21 becomes "21.00", then "21." and finally "21"; 5.5 becomes "5.50" and then "5.5".
QString TfEditOrderSettings::format_rate(double rate)
{
    QString shown = QLocale().toString(rate, 'f', 2);
    const QString point = QLocale().decimalPoint();
    if (shown.contains(point)) {
        // The loop cannot eat zeros of the whole part, because it stops at the decimal point:
        // "100.00" ends as "100", not "1".
        while (shown.endsWith('0')) {
            shown.chop(1);
        }
        if (shown.endsWith(point)) {
            shown.chop(point.size());
        }
    }
    return shown;
}

bool TfEditOrderSettings::parse_percentage(const QString& text, double& value)
{
    return util::parse_decimal(text.toStdString(), value);
}

// Rebuilds the VAT box for a region and selects the given rate, adding it when the region does not
// have it. Afterwards the box holds at least one item and m_vat_rate equals the selected one. Both
// the constructor and a change of region come through here.
void TfEditOrderSettings::fill_vat_list(int region_id, double vat_rate)
{
    m_rates = dmQuorvane ? dmQuorvane->get_vat_rates(region_id, false) : std::vector<double>();
    std::sort(m_rates.begin(), m_rates.end());
    m_filling = true;
    cmbVat->clear();
    int selected = -1;
    for (std::size_t i = 0; i < m_rates.size(); ++i) {
        cmbVat->addItem(format_rate(m_rates[i]));
        // The comparison is exact, on the stored doubles and not on the rounded text. With
        // duplicate rates the first one is selected.
        if (selected < 0 && m_rates[i] == vat_rate) {
            selected = static_cast<int>(i);
        }
    }
    // A rate the region lacks goes at the end, outside the sorted order, so that the indexes
    // already given out stay right. With rates 0, 6 and 21 and a current rate of 19, the box shows
    // 0, 6, 21, 19 and index 3 is selected.
    if (selected < 0) {
        m_rates.push_back(vat_rate);
        cmbVat->addItem(format_rate(vat_rate));
        selected = static_cast<int>(m_rates.size()) - 1;
    }
    cmbVat->setCurrentIndex(selected);
    m_filling = false;
    // Assigned here because setCurrentIndex does not trigger cmbVatChange.
    m_vat_rate = vat_rate;
}

// Takes the rate from m_rates instead of reading the box's text, which is rounded to two decimals
// and would lose the rest of a finer rate.
void TfEditOrderSettings::cmbVatChange()
{
    const int index = cmbVat->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_rates.size())) {
        m_vat_rate = m_rates[static_cast<std::size_t>(index)];
    }
}

// A new region brings its own default VAT rate, which replaces the rate picked before. Picking the
// same region again resets the rate in the same way.
void TfEditOrderSettings::cmbPriceRegionChange()
{
    const int index = cmbPriceRegion->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_regions.size())) {
        return;
    }
    const price_region& region = m_regions[static_cast<std::size_t>(index)];
    m_region_id = region.id;
    fill_vat_list(region.id, region.default_vat.to_double());
}

// Does not check the range: 150 is accepted as a value here and refused only by BtnOkClick, which
// parses the text afresh.
void TfEditOrderSettings::eInstallCostPercChange()
{
    // Text that is no number yet (an emptied field, a sign) keeps the last
    // value; OK refuses it.
    double value = 0.0;
    if (parse_percentage(eInstallCostPerc->text(), value)) {
        m_install_cost = value;
    }
}

bool TfEditOrderSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == eInstallCostPerc && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        // Ctrl+Alt+O; both modifiers must be down, and others such as Shift do not matter.
        // Returning true keeps the key from the field, while other keys go on to the base class.
        if (key->key() == Qt::Key_O && (mods & Qt::ControlModifier) && (mods & Qt::AltModifier)) {
            // Qt calls an event filter directly and not through connect_guarded, so the guard has
            // to be put round the call here.
            zel::ui::run_guarded("manufacturer options", [this] { open_manufacturer_options(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Opens on the settings file of the loaded catalogue, and does nothing when no catalogue is
// loaded.
void TfEditOrderSettings::open_manufacturer_options()
{
    const loaded_catalogue* collection = get_loaded_catalogue();
    if (!collection) {
        return;
    }
    TfHiddenManufacturerOptions options(this, collection->get_locations().settings_file);
    zel::ui::exec_over(options, this);
}

// Only disables the three boxes. Their ticks stay, so they come back unchanged with rbShowPrices,
// and OK stores them even when no prices are to be listed.
void TfEditOrderSettings::rbNoPricesClick()
{
    for (QCheckBox* box : {cbArticlePrices, cbSubtotalPrices, cbTotalPrices}) {
        box->setEnabled(false);
    }
}

void TfEditOrderSettings::rbShowPricesClick()
{
    for (QCheckBox* box : {cbArticlePrices, cbSubtotalPrices, cbTotalPrices}) {
        box->setEnabled(true);
    }
}

// Everything that can be refused up front is tested before the global settings are touched: first
// the percentage, then the catalogue. Only after that are the settings changed and saved, and the
// form closes last.
void TfEditOrderSettings::BtnOkClick()
{
    double percentage = 0.0;
    // The limits themselves are allowed: 0 and 100 pass, -1 and 100.5 are refused. The range is
    // tested only if the text was parsed, as percentage has no typed value otherwise.
    if (!parse_percentage(eInstallCostPerc->text(), percentage) || percentage < 0.0 ||
        percentage > order_settings_form::max_installation_cost_percentage) {
        platform::ui::tell(platform::ui::current_user_interaction(), text("UISF_VAT_INSTALLCOST_RATE"),
                           text("UISF_INSTALL_COST_PERC_INVALID"), platform::ui::icon::warning);
        // Focus and selection let the user type a new percentage straight over the refused one.
        eInstallCostPerc->setFocus();
        eInstallCostPerc->selectAll();
        return;
    }
    const loaded_catalogue* collection = get_loaded_catalogue();
    if (!collection) {
        ZEL_THROW_MSG("The order settings cannot be stored: the catalogue is not loaded");
    }
    // This has to be a copy and not a reference, since the catch block restores from it after the
    // global has been changed.
    const order_settings before = current_order_settings;
    try {
        price_region region;
        // When the region is not found, region may hold nothing useful; known is passed along so
        // that apply_price_region can tell the difference.
        const bool known = find_price_region(m_region_id, region);
        apply_price_region(m_region_id, region, known, m_vat_rate);
        order_settings& s = current_order_settings;
        s.installation_cost_percentage = percentage;
        s.list_no_price = rbNoPrices->isChecked();
        s.list_article_price = cbArticlePrices->isChecked();
        s.list_subtotal_price = cbSubtotalPrices->isChecked();
        s.list_total_price = cbTotalPrices->isChecked();
        s.segment_price_method = cbSegmentPricesNewMethod->isChecked();
        // Comes last, when all fields have their new values, and inside the try, so that a failed
        // save also puts the old settings back.
        save_billing_defaults(*collection);
    } catch (...) {
        // Not written: the design keeps the settings it had.
        current_order_settings = before;
        throw;
    }
    // Reached only when nothing was thrown; after a failure the form is not accepted and its
    // widgets keep what was entered.
    accept();
}

// Nothing needs restoring: until OK the choices live only in the form's widgets and members.
void TfEditOrderSettings::BtnCancelClick()
{
    reject();
}
