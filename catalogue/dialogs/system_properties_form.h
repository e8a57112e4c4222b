// TfSystemProperties: a door system's options (end stoppers, stoppers and
// dampers counted, the room divider flag) and the end caps of its rails, on
// the page of a rolling or of a hanging line. A count that is no whole
// number or is negative is refused and told, and OK writes nothing then. A
// system whose frame has no ceiling rail opens with the cap boxes disabled.
// OK gives the options to the system, the room divider and brush-seal flags
// to the whole chain and the caps to the rails; the recalculate button
// decides the caps of the chain anew at once.
#pragma once

#include "catalogue/doors/core/system.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace util {
class member_wrapper;
}

class TfSystemProperties : public QDialog
{
public:
    explicit TfSystemProperties(QWidget* owner);
    ~TfSystemProperties() override;

    void translate();
    void load(zel::doors::system* s);
    void show_options();
    // False (told) when a count is no whole number or negative.
    bool read_options();
    void sbOK1Click();
    void sbCancel1Click();
    void sbRecalcEndcapsClick();

    const zel::doors::system_options& options() const { return m_options; }

private:
    zel::doors::system_options m_options;
    zel::doors::system* m_system = nullptr;
    int m_end_stoppers = 0;
    int m_stoppers = 0;
    int m_dampers = 0;
    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    QTabWidget* pcSystemProperties;
    QWidget* tsPropRolling;
    QWidget* tsPropHanging;
    QGroupBox* gbDoorImplementation;
    QCheckBox* cbRoomDivider;
    QGroupBox* gbRollingDoorSystem;
    QLabel* lblEndStoppers;
    QLineEdit* eEndStoppers;
    QLabel* lblCapWithStopper;
    QCheckBox* cbCapWithStopperLeft;
    QCheckBox* cbCapWithStopperRight;
    QLabel* lblFloorRailEndCap;
    QCheckBox* cbFloorRailEndCapLeft;
    QCheckBox* cbFloorRailEndCapRight;
    QPushButton* sbRecalcCapsRolling;
    QGroupBox* gbHangingDoorSystem;
    QLabel* lblStoppers;
    QLineEdit* eStoppers;
    QLabel* lblDampers;
    QLineEdit* eDampers;
    QCheckBox* cbCapCeilingLeft;
    QCheckBox* cbCapCeilingRight;
    QPushButton* sbRecalcEndcaps;
    QPushButton* sbOK1;
    QPushButton* sbCancel1;
};

namespace zel::doors {

// Opens the dialog on the object when it is a door system (anything else
// gets the system beep and no dialog); OK asks for an undo step for it,
// Cancel returns the design to the last undo step (undoing a recalculation
// of the caps). True after OK.
bool show_system_properties_dialog(QWidget* parent, object& o);
// The dialog alone on the system: 1 after OK, 2 after Cancel; the caller records the undo step or goes back.
int run_system_properties_dialog(QWidget* parent, system& s);

} // namespace zel::doors
