// TFormEditSubgroups: the layout of a door system's runs of doors and the
// openings between them (none, an opening left, in the middle, right, or
// left and right), the stretch widths typed in millimetres, the overlap of a
// run of doors into the opening beside it, and the layout drawn to scale.
// The widths are balanced to the system width as they are typed; a width
// that is no number, below 0 or beyond the system is refused, told, and the
// last value shown again.
#pragma once

#include "catalogue/doors/core/door_dialog_rules.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QPainter;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zel::doors {
class system;
struct subgroup_choice;
}

class TFormEditSubgroups : public QDialog
{
public:
    TFormEditSubgroups(QWidget* owner, zel::doors::system* system);
    ~TFormEditSubgroups() override;

    int kind() const { return m_layout.kind(); }
    const zel::doors::subgroup_layout& layout() const { return m_layout; }
    int overlap() const { return m_overlap; }
    int active_stretch() const { return m_active_stretch; }

    void choose_kind(int kind);
    // The exit of one edit: its text, when modified, entered into the layout.
    void apply_edit(int stretch);
    void SpeedButton2Click(); // OK
    void SpeedButton1Click(); // Cancel

    // Draws the layout into a picture w x h (what the paint box shows).
    void paint_layout(QPainter& painter, int w, int h) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_visibility();
    void show_widths();
    QLineEdit* edit_of(int stretch) const;

    zel::doors::subgroup_layout m_layout;
    int m_overlap = 0;
    int m_height = 0;
    int m_active_stretch = -1;
    QWidget* PaintBox1;
    QLineEdit* LeftEdit;
    QLineEdit* MiddleEdit;
    QLineEdit* RightEdit;
    QCheckBox* cbSectL_OverlapRight;
    QCheckBox* cbSectM_OverlapLeft;
    QCheckBox* cbSectM_OverlapRight;
    QCheckBox* cbSectR_OverlapLeft;
    QLabel* lblOverlapLeft;
    QLabel* lblOverlapMid;
    QLabel* lblOverlapRight;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
};

namespace zel::doors {

// Opens the dialog on the system (a system without inner system, frame or
// door group gets the system beep and no dialog). OK writes the new runs of
// doors into the door group when they differ from its own, rebuilds the
// frame's guiders and asks for an undo step for the door group; Cancel
// changes nothing. True after OK.
bool show_edit_subgroups_dialog(QWidget* parent, system& s);
// The dialog for the door menu's command: shows it and answers its modal
// result (1 OK, 2 Cancel) with the layout's kind and stretches after OK
// (the overlaps applied); changes no model object. A system without door
// group is not shown: result 2.
subgroup_choice run_edit_subgroups_dialog(QWidget* parent, system& s);

} // namespace zel::doors
