// TfBlendeHeight: the height of the blende above the door frame of a door
// system, and so the frame height of every system of its chain. Each change
// in the frame is applied to the chain at once (the frame height held
// between 1000 mm and the system height) and the frame shows what was
// applied; the caller keeps the change (OK) or returns to the last undo
// step (Cancel).
#pragma once

#include <QDialog>

class QPushButton;
class QWidget;
class TfrBlendeHeight;

namespace zel {
class object;
}
namespace zel::doors {
class system;
}

class TfBlendeHeight : public QDialog
{
public:
    explicit TfBlendeHeight(QWidget* owner);
    ~TfBlendeHeight() override;

    void load(zel::doors::system* s);
    void translate();
    void on_heights_changed(int frame_height);
    void sbOKClick();
    void sbCancelClick();

    TfrBlendeHeight* frame() const { return frBlendeHeight1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    zel::doors::system* m_system = nullptr;
    TfrBlendeHeight* frBlendeHeight1;
    QWidget* PanelOK;
    QPushButton* sbOK;
    QPushButton* sbCancel;
};

namespace zel::doors {

// Opens the dialog on the system, or on the nearest door system above the
// object given (nothing opens without one). OK asks for an undo step for
// the system, Cancel returns the design to the last undo step (the chain's
// frames as they were). True after OK.
bool show_blende_height_dialog(QWidget* parent, object& o);
// The dialog alone on the system: 1 after OK, 2 after Cancel; the caller records the undo step or goes back.
int run_blende_height_dialog(QWidget* parent, system& s);

} // namespace zel::doors
