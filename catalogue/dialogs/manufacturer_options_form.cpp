// The manufacturer options dialog.
#include "catalogue/dialogs/manufacturer_options_form.h"

#include "catalogue/data/plugin_settings.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ini/ini_file.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The constructor reads and the OK handler writes through this one section and key. Renaming
// either would make a stored option read as the fallback, false.
constexpr const char* section = "manufacturer_only";
constexpr const char* key = "old_19mm_vardun";

} // namespace

TfHiddenManufacturerOptions::TfHiddenManufacturerOptions(QWidget* owner, std::filesystem::path settings_file)
    : QDialog(owner), m_settings_file(std::move(settings_file))
{
    setObjectName("fHiddenManufacturerOptions");
    setWindowTitle("QUORVANE Fabrikant opties");
    setFont(QFont("Tahoma"));
    resize(321, 215);
    zel::ui::use_main_background(*this);
    cbLegacy19mm = new QCheckBox("Oude Vardun 19mm tab tonen.", this);
    cbLegacy19mm->setObjectName("cbLegacy19mm");
    BtnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "", this);
    BtnOk->setObjectName("BtnOk");
    BtnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "", this);
    BtnCancel->setObjectName("BtnCancel");
    for (QPushButton* button : {BtnOk, BtnCancel}) {
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // With no auto-default and no default button, Enter presses neither of them; Escape still
        // rejects through QDialog.
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbLegacy19mm);
    layout->addStretch();
    layout->addLayout(buttons);

    // The false passed here is the fallback for a file without the key. setChecked does not emit
    // clicked, so filling the box does not run cbLegacy19mmClick.
    m_value = platform::ini_file(m_settings_file).read_bool(section, key, false);
    cbLegacy19mm->setChecked(m_value);

    zel::ui::connect_guarded(cbLegacy19mm, &QCheckBox::clicked, this, [this] { cbLegacy19mmClick(); });
    zel::ui::connect_guarded(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    zel::ui::connect_guarded(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
}

TfHiddenManufacturerOptions::~TfHiddenManufacturerOptions() = default;

void TfHiddenManufacturerOptions::cbLegacy19mmClick()
{
    // A click reaches m_value alone and the file stays as it is until OK, which is why Cancel has
    // nothing to put back.
    m_value = cbLegacy19mm->isChecked();
}

void TfHiddenManufacturerOptions::BtnOkClick()
{
    if (m_value != qrv_settings.old_19mm_vardun) {
        platform::ini_file(m_settings_file).write_bool(section, key, m_value);
    }
    // The dialog closes with Accepted whether or not anything was written. A write that throws
    // skips this line, so the dialog stays open.
    accept();
}

void TfHiddenManufacturerOptions::BtnCancelClick()
{
    reject();
}
