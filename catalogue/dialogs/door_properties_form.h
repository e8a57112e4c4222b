// TfDoorProperties: the soft-close dampers of one sliding door, left, right
// and in the middle. A damper that cannot fit the door (its width, by its
// line's least widths, or the straight part of a sloped door) is switched
// off and its box disabled at opening; a click that would break a width rule
// unticks the box it concerns. Every click is applied to the door at once;
// the caller keeps it (OK) or returns to the last undo step (Cancel).
#pragma once

#include "catalogue/doors/core/door_dialog_rules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zel::doors {
class door;
}

class TfDoorProperties : public QDialog
{
public:
    explicit TfDoorProperties(QWidget* owner);
    ~TfDoorProperties() override;

    void translate();
    void load(zel::doors::door* d);
    void refresh_boxes();
    void apply_to_door();
    // A click on a damper box: 0 left, 1 right, 2 middle.
    void damper_click(int box);
    void sbOKClick();
    void sbCancelClick();

private:
    zel::doors::damper_limits limits() const;

    zel::doors::door* m_door = nullptr;
    bool m_busy = false;
    bool m_has_line = false;
    std::array<bool, 3> m_guider_mark{};
    QLabel* lblLeft;
    QLabel* lblMiddle;
    QLabel* lblRight;
    QCheckBox* chbDamperLeft;
    QCheckBox* chbDamperMiddle;
    QCheckBox* chbDamperRight;
    QLabel* lblDamperLeft;
    QLabel* lblDamperMiddle;
    QLabel* lblDamperRight;
    QLabel* lblDamper;
    QLabel* lblBlockMovement;
    QCheckBox* chbBlockedLeft;
    QCheckBox* chbBlockedRight;
    QPushButton* sbOK;
    QPushButton* sbCancel;
};

namespace zel::doors {

// Opens the dialog on the door; OK asks for an undo step for the door,
// Cancel returns the design to the last undo step (the door pointer is stale
// then). True after OK.
bool show_door_properties_dialog(QWidget* parent, door& d);
// The dialog alone: 1 after OK, 2 after Cancel; the caller records the undo step or goes back.
int run_door_properties_dialog(QWidget* parent, door& d);

} // namespace zel::doors
