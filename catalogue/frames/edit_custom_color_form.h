// TfEditCustomColor: describes the actual colour behind a placeholder colour
// of the catalogue (a RAL colour or another sample) as a colour extension of
// the design: a summary that names it (its id), a description, a RAL flag, a
// price and a number of samples. Picking an existing summary of the colour
// loads it; typing a new one starts a new extension. Every change is written
// into the design's object space at once. OK makes the changes one undo step;
// Cancel puts the design's extensions back as they were when the dialog
// opened. Prices are shown and read as "0.00" with a decimal point.
#pragma once

#include "modelbase/colors/color_extension.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/object_space.h"
#include "util/refcount_ptr.h"

#include <QDialog>
#include <QPointer>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zel {
class translation_repository;
}

class TfEditCustomColor : public QDialog
{
public:
    static constexpr int result_ok = 1;
    static constexpr int result_cancel = 2;

    // The extensions of the design of the collection's host; texts from the
    // catalogue translations.
    TfEditCustomColor(QWidget* owner, refcount_ptr<zel::object_color> color);
    // The extensions of the given design (null: none are kept); texts from the
    // repository (keys when null).
    TfEditCustomColor(QWidget* owner, refcount_ptr<zel::object_color> color, zel::object_space* space,
                      const zel::translation_repository* repository);
    ~TfEditCustomColor() override;

    // The edited extension, read by the caller after OK.
    zel::color_extension get_extension() const { return m_extension; }

    // result_ok or result_cancel.
    int ShowModal();
    void reject() override;

    // Handlers of the controls.
    void cbSummaryChange();
    void mmDescriptionChange();
    void lePriceExit();
    void leSamplesExit();
    void rbOtherEnter();
    void sbOK1Click();
    void sbCancel1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string text(const char* key) const;
    // Controls into the extension, the extension into the design.
    void store();
    // The extension into the controls.
    void show_extension();
    bool is_summary_item(const QString& summary) const;

    refcount_ptr<zel::object_color> m_color;
    zel::color_extension m_extension;
    zel::object_space* m_space;
    const zel::translation_repository* m_repository;
    QPointer<QWidget> m_owner;
    // The design's extensions when the dialog opened, for Cancel.
    zel::object_space::color_extension_map m_opened_with;
    bool m_textile = false;
    bool m_showing = false;

    QLabel* lCustomColor;
    QLabel* lSummary;
    QComboBox* cbSummary;
    QLabel* lDescription;
    QPlainTextEdit* mmDescription;
    QRadioButton* rbRal;
    QRadioButton* rbOther;
    QLabel* lPrice;
    QLineEdit* lePrice;
    QLabel* lSamples;
    QLineEdit* leSamples;
    QPushButton* sbOK1;
    QPushButton* sbCancel1;
};
