// TfHiddenManufacturerOptions: the maker's own option, whether the catalogue
// shows the legacy 19 mm interior line ("manufacturer_only",
// "old_19mm_vardun" of qrv.ini). OK writes the option only when it differs
// from the value the plug-in started with; the catalogue follows it from the
// next start of the plug-in on.
#pragma once

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QPushButton;

class TfHiddenManufacturerOptions : public QDialog
{
public:
    // Reads the option from the settings file.
    TfHiddenManufacturerOptions(QWidget* owner, std::filesystem::path settings_file);
    ~TfHiddenManufacturerOptions() override;

    void cbLegacy19mmClick();
    void BtnOkClick();
    void BtnCancelClick();

    bool value() const { return m_value; }

private:
    std::filesystem::path m_settings_file;
    bool m_value = false;
    QCheckBox* cbLegacy19mm;
    QPushButton* BtnCancel;
    QPushButton* BtnOk;
};
