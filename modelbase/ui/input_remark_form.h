// TfInputRemark: the remark dialog, shared by the program (editing a remark
// from its right-click menu) and the catalogue plug-in (adding a remark to an
// object). It edits a copy of a zel::remark: the text, and with the price box
// ticked an amount and a unit price that the order lists. Amount and price are
// shown and read in the user's number format; a text that does not convert
// is named in a message and keeps the dialog open. The caller reads the
// remark after OK.
#pragma once

#include "modelbase/space/remark.h"

#include <QDialog>
#include <QPointer>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zel {
class translation_repository;
}

class TfInputRemark : public QDialog
{
public:
    // Modal results.
    static constexpr int result_ok = 1;
    static constexpr int result_cancel = 2;

    // The owner's window becomes the dialog's transient parent; it does not
    // own the dialog. Texts come from the repository (keys when null). The
    // view-point warning starts hidden.
    TfInputRemark(QWidget* owner, const zel::translation_repository* repository);
    ~TfInputRemark() override;

    void translate_texts();
    // Loads a remark; index >= 0 adds " - <index + 1>" to the caption. The
    // amount and price stay disabled until the price box is clicked.
    void set_remark(const zel::remark& r, int index);
    zel::remark get_remark() const { return m_remark; }
    // Tells the user that the remark may not show from the current view point.
    void set_view_point_warning(bool visible);
    bool has_view_point_warning() const;

    // result_ok or result_cancel.
    int ShowModal();
    void reject() override;

    // Handlers of the buttons and the price box.
    void sbOKClick();
    void sbCancelClick();
    void cbShowPriceClick();

private:
    std::string text(const char* key) const;
    // Tells the user what is wrong and puts the focus on the edit.
    void refuse(const char* key, QLineEdit* edit);

    const zel::translation_repository* m_repository;
    QPointer<QWidget> m_owner;
    zel::remark m_remark;

    QLabel* lblRemark;
    QPlainTextEdit* meRemark;
    QCheckBox* cbShowPrice;
    QLabel* lblCount;
    QLineEdit* eCount;
    QLabel* lblPrice;
    QLineEdit* ePrice;
    QLabel* lblViewPointWarning;
    QPushButton* sbOk;
    QPushButton* sbCancel;
};
