// TfQTXExport: exports the current order's parts list to the QTX order
// system. It shows the order's confirmation code (read-only); Export is
// enabled when the code, without blanks and control characters around it, is
// longer than two characters. Each Export clears the progress lines and
// writes the file anew into the export folder (qrv.ini [export]
// qtx_export_path); the last line tells where it was saved or why not.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zel {
class p_interface;
}

class TfQTXExport : public QDialog
{
public:
    TfQTXExport(QWidget* owner, zel::p_interface* host, std::string export_folder);
    ~TfQTXExport() override;

    // The confirmation code of the host's order into the order number field, and the button's state.
    void FormShow();
    void btnExportClick();
    void sbOKClick();
    void add_progress_line(const std::string& text);

    // Longer than two characters once blanks and control characters around it are removed.
    static bool order_number_usable(const std::string& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    zel::p_interface* m_host;
    std::string m_export_folder;
    QLabel* lblOrderNrSource;
    QLineEdit* leOrderNr;
    QLabel* lbOrderNr;
    QLineEdit* leExportLocation;
    QPushButton* btnSaveDialog;
    QPlainTextEdit* mExport;
    QPushButton* sbOK;
    QPushButton* btnExport;
};
