// TfGripHeight: places a grip on a door front at a typed height. The user
// chooses where the distance is measured from (the floor, the door's bottom
// or top) and to (the grip's top, centre or bottom), sees the current
// distance in whole millimetres and types a new one; the grip moves as soon
// as the value is accepted (Enter or leaving the edit). The dialog takes no
// undo step: the command keeps (OK) or reverts (Cancel) the design.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {
class interior_grip;
class object;
class translation_repository;
} // namespace zel

class TfGripHeight : public QDialog
{
public:
    static constexpr int result_ok = 1;
    static constexpr int result_cancel = 2;

    // Texts from the repository (keys when null); no grip yet.
    TfGripHeight(QWidget* owner, const zel::translation_repository* texts);
    ~TfGripHeight() override;

    void translate();
    void set_caption(const std::string& text);
    // Keeps the grip (not owned) and shows its distance.
    void set_grip(zel::interior_grip* grip);
    // The distance of the chosen ends in the edit, whole millimetres.
    void show_distance();
    // Moves the grip to the edit's distance; nothing without a grip or door.
    void apply_distance();

    // The handlers of the controls.
    void rbDoorTopClick();
    void leDistanceExit();
    void sbOKClick();
    void sbCancelClick();
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The distance shown, tenths of a millimetre.
    int get_distance() const { return m_distance; }

    QLabel* lblDistance;
    QGroupBox* gbFrom;
    QRadioButton* rbDoorTop;
    QRadioButton* rbDoorBottom;
    QRadioButton* rbFloor;
    QGroupBox* gbTo;
    QRadioButton* rbGripTop;
    QRadioButton* rbGripCentre;
    QRadioButton* rbGripBottom;
    QLineEdit* leDistance;
    QPushButton* sbOK;
    QPushButton* sbCancel;

private:
    // The world height of the grip's chosen end.
    int grip_reference() const;

    const zel::translation_repository* m_texts;
    zel::interior_grip* m_grip = nullptr;
    int m_distance = 0;
};

namespace zel::menus {

// How the command shows the dialog (modally by default); tests put a script
// in its place. Answers the one it replaces; empty brings the default back.
using grip_height_dialog_runner = std::function<int(TfGripHeight&)>;
grip_height_dialog_runner set_grip_height_dialog_runner(grip_height_dialog_runner runner);

// "UICM_EXACTPOSITION" of a grip: TfGripHeight captioned with the grip's
// display name; OK takes an undo step on the grip, Cancel reverts. Another
// object: nothing, without a beep.
void cm_edit_grip_height(QObject* sender, object* o);

} // namespace zel::menus
