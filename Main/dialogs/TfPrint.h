// TfPrint: the print dialog of the current design. The standard print (the
// order drawings and the order list, as an order or as a proposal, in colour
// or black and white, with a choice of drawing sections) or one of the
// collection's own print types; the printer (the system's printers and
// always a PDF file, named in a file dialog), the number of copies, the
// printer set-up, and a preview of the pages in a window beside it.
#pragma once

#include "platform/ui/user_interaction.h"
#include "util/refcount_ptr.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class cls_global;
class design_model;
class ext_collection_print;
namespace printer {
class document;
class drawings_section;
} // namespace printer

class TfPrint : public QDialog
{
public:
    TfPrint(QWidget* owner, cls_global& global);
    ~TfPrint() override;

    // The text of the printer entry that writes a PDF file.
    QString pdf_entry() const;
    // The printer the dialog prints on now (rebuilt for each print).
    QPrinter* printer() const { return m_printer.get(); }
    // The preview window and its pages.
    QWidget* preview_window() const { return m_preview; }
    QStackedWidget* preview_pages() const { return m_preview_pages; }

    // Steps of the dialog, as its controls run them.
    void FormShow();
    void btnPrintClick();
    void sbDrawingPreviewClick();
    void sbPrevClick();
    void sbNextClick();
    void cmbPrintTypeChange(int index);
    void eNumberCopiesChange();
    void btnPrinterSetupClick();
    // The preview again after the preview window changed its size.
    void refresh_preview();

    // The PDF file's save dialog (filter, proposed name, folder).
    platform::ui::file_dialog pdf_dialog;

    QLabel* lblPrintType;
    QComboBox* cmbPrintType;
    QStackedWidget* pcPrintTypeOptions;
    QWidget* tsStd;
    QGroupBox* gbDrawingSelection;
    QRadioButton* rbProposal;
    QRadioButton* rbOrder;
    QCheckBox* cbOrderList;
    QCheckBox* cb3D;
    QCheckBox* cbDrawings;
    QCheckBox* cbColor;
    QListWidget* clbLayers;
    QLineEdit* eNumberCopies;
    QLabel* lNumberCopies;
    QComboBox* cbPrinters;
    QToolButton* sbPrinterSetup;
    QToolButton* sbDrawingPreview;
    QToolButton* sbPrev;
    QToolButton* sbNext;
    QToolButton* sbCancel;
    QToolButton* sbPrint;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string text(const char* key) const;
    design_model* design() const;
    void set_captions();
    void fill_printers();
    void fill_sections();
    void apply_sections();
    // A printer for the chosen entry; none when the PDF file's name was not given.
    std::unique_ptr<QPrinter> make_printer();
    std::vector<refcount_ptr<printer::document>> preview_documents();
    void build_preview(int page);
    bool drawings_left_out() const;
    std::string selected_key() const;

    cls_global& m_global;
    ext_collection_print* m_extension = nullptr;
    std::vector<refcount_ptr<printer::drawings_section>> m_sections;
    std::unique_ptr<QPrinter> m_printer;
    int m_copies = 1;
    QWidget* m_preview = nullptr;
    QStackedWidget* m_preview_pages = nullptr;
    bool m_rebuilding = false;
    std::vector<QPointer<QWidget>> m_option_frames;
};
