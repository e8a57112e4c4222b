// TfReenterSystemHeight: three new heights (left, centre, right) of a door
// system after the room height has changed, beside the old ones; each new
// height takes the frame's least height (or the room height when lower) up
// to the current room height: the line under the boxes names the focused
// field's range, a text outside is marked as typed, and OK refuses it with
// the reason and stays open (nothing is put into the range unasked). The
// system height becomes the
// largest, the frame height the smallest when they are 20.1 mm or more
// apart, else the largest. OK writes the heights into the system's measured
// record (its widths kept), the system and frame heights and the room height
// the system now stands in.
#pragma once

#include "catalogue/doors/core/door_dialog_rules.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace util {
class member_wrapper;
}
namespace zel {
class object;
}
namespace zel::ui {
class range_line;
}
namespace zel::doors {
class system;
}

class TfReenterSystemHeight : public QDialog
{
public:
    explicit TfReenterSystemHeight(QWidget* owner);
    ~TfReenterSystemHeight() override;

    void translate();
    void load(zel::doors::system* s);
    // The exit of a new-height edit: the heights read and the system and
    // frame heights shown; while a field's text is refused nothing is read
    // (the field stays marked, the line says why).
    void eDevHeight_newExit();
    QLabel* range_label() const { return lblRange; }
    void sbOK1Click();
    void sbCancel1Click();

    const zel::doors::reentered_heights& result() const { return m_result; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    zel::doors::system* m_system = nullptr;
    std::array<int, 3> m_heights{};
    int m_system_height = 0;
    int m_room_height = 0;
    zel::doors::reentered_heights m_result;
    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    QGroupBox* gbOld;
    QLineEdit* eDevHeightL_old;
    QLineEdit* eDevHeightC_old;
    QLineEdit* eDevHeightR_old;
    QLabel* lblRoomHeightOld;
    QLineEdit* leRoomHeightOld;
    QLabel* lblSystemHeightOld;
    QLineEdit* leSystemHeightOld;
    QGroupBox* gbNew;
    QLineEdit* eDevHeightL_new;
    QLineEdit* eDevHeightC_new;
    QLineEdit* eDevHeightR_new;
    QLabel* lblRoomHeightNew;
    QLineEdit* leRoomHeightNew;
    QLabel* lblSystemHeightNew;
    QLineEdit* leSystemHeightNew;
    QPushButton* sbOK1;
    QPushButton* sbCancel1;
    QLabel* lblRange;
    zel::ui::range_line* m_range_line = nullptr;
};

namespace zel::doors {

// Opens the dialog on the object when it is a door system, else on the
// nearest door system above it (without one: the system beep and no
// dialog); OK asks for an undo step for the system, Cancel returns the
// design to the last undo step. True after OK.
bool show_reenter_system_height_dialog(QWidget* parent, object& o);
// The dialog alone on the system: 1 after OK, 2 after Cancel; the caller records the undo step or goes back.
int run_reenter_system_height_dialog(QWidget* parent, system& s);

} // namespace zel::doors
