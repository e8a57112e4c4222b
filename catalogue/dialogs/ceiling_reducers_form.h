// TfCeilingReducers: the number of ceiling reducers of a door system's
// ceiling attachment, typed or stepped with a spin bar. The count is held to
// 0 and to the reducers that fit the width (750 each) and shown as held; a
// text that is no number changes nothing. Cancel puts back the count the
// dialog opened with.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zel {
class object;
}
namespace zel::doors {
class ceiling_reducers;
}

class TfCeilingReducers : public QDialog
{
public:
    explicit TfCeilingReducers(QWidget* owner);
    ~TfCeilingReducers() override;

    void set_caption(const QString& caption);
    void load(zel::doors::ceiling_reducers* reducers);
    void leAmountReducersChange();
    void sbAmtReducersChange(int position);
    void sbOKClick();
    void sbCancelClick();
    // Cancel, Escape and the window's close button alike put the count back.
    void reject() override;

private:
    zel::doors::ceiling_reducers* m_reducers = nullptr;
    int m_loaded_count = 0;
    QLabel* lblAmountReducers;
    QLineEdit* leAmountReducers;
    QScrollBar* sbAmtReducers;
    QPushButton* sbOK;
    QPushButton* sbCancel;
};

namespace zel::doors {

// The reducers clicked, or those of the ceiling attachment holder above a
// ceiling board clicked; null otherwise.
ceiling_reducers* reducers_of(object& o);
// Opens the dialog on the reducers of the object (nothing opens without
// them). OK takes an undo snapshot of the design; Cancel restores the count
// itself. True after OK.
bool show_ceiling_reducers_dialog(QWidget* parent, object& o);
// The dialog alone: 1 after OK, 2 after Cancel (the count put back); the caller records the undo step.
int run_ceiling_reducers_dialog(QWidget* parent, ceiling_reducers& reducers);

} // namespace zel::doors
