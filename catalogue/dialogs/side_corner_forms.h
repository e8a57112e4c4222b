// TFormEditModuleSidePos and TFormEditCornerModule: a module side placed by
// the widths of the modules on its left and right, and the sizes of a corner
// module (the lengths of its arms and its height, with a blue arrow in the
// views along the measure whose field has the focus). A value is applied when
// Enter is pressed or its field is left, and OK first applies the field still
// being typed; a text that is no whole number or a value outside the field's
// limits is told and the field shows the size again, nothing changed. OK
// stays off while the placement collides. The dialogs keep or revert nothing:
// the command that opens them does, after the dialog is gone.
#pragma once

#include "catalogue/editing/side_corner_models.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/ui/member_wrapper.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {
class corner_module;
class module_side;
class object;
class object_space;
class walled_interior;
} // namespace zel

namespace zel::ui {
class range_line;
}

class TFormEditModuleSidePos : public QDialog
{
public:
    TFormEditModuleSidePos(QWidget* owner, zel::module_side* side);
    ~TFormEditModuleSidePos() override;

    // The widths of the modules into the edits, the interior's width for an
    // outer side, OK on while the placement has no conflict, and else why
    // not (the object in the way, a ceiling too low, outside the room).
    void refresh();
    void leLeftWidthExit();
    void leRightWidthExit();
    void leLeftWidthEnter();
    void leRightWidthEnter();
    void sbOKClick();
    void sbCancelClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    zel::edit_module_side_pos& model() { return m_model; }

    QLabel* lblLeftWidth;
    QLineEdit* leLeftWidth;
    QLabel* lblRightWidth;
    QLineEdit* leRightWidth;
    QLabel* lblInteriorWidthLabel;
    QLabel* lblInteriorWidthValue;
    // Why OK is off: shown while the placement has a conflict.
    QLabel* lblConflict;
    // The focused width's range, and a width typed outside it as it is typed.
    QLabel* lblRange;
    QPushButton* sbOK;
    QPushButton* sbCancel;

private:
    // Applies the edit's width when its text differs from the width shown;
    // false, told, when it is no whole number or outside the range.
    bool commit(QLineEdit* edit);
    void notify_side();

    zel::module_side* m_side;
    zel::edit_module_side_pos m_model;
    std::vector<std::unique_ptr<util::control_binding>> m_bindings;
    zel::walled_interior* m_interior;
    zel::ui::range_line* m_range_line = nullptr;
    int left_width = 0;
    int right_width = 0;
};

class TFormEditCornerModule : public QDialog
{
public:
    TFormEditCornerModule(QWidget* owner, zel::corner_module* corner);
    // Takes the arrow out of the design first.
    ~TFormEditCornerModule() override;

    void show_arrow_symbol(zel::object_space* space);
    void refresh();
    // The arrow along the measure the edit stands for.
    void point_arrow(QLineEdit* edit);
    void leRightWidthEnter(QLineEdit* sender);
    void leLeftWidthExit();
    void leRightWidthExit();
    void leLeftShelfDepthExit();
    void leRightShelfDepthExit();
    void leHeightExit();
    void sbOkClick();
    void sbCancelClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    zel::edit_corner_module& model() { return m_model; }
    const primitives::arrow& arrow() const { return m_arrow; }

    QLabel* lblLeftWidth;
    QLineEdit* leLeftWidth;
    QLabel* lblRightWidth;
    QLineEdit* leRightWidth;
    QLabel* lblLeftShelfDepth;
    QLineEdit* leLeftShelfDepth;
    QLabel* lblRightShelfDepth;
    QLineEdit* leRightShelfDepth;
    QLabel* lblHeight;
    QLineEdit* leHeight;
    // Why OK is off: shown while the corner meets another object or is in error.
    QLabel* lblConflict;
    QPushButton* sbOk;
    QPushButton* sbCancel;

private:
    // The dimension code of an edit, -1 for none.
    int code_of(const QLineEdit* edit) const;
    // The value handed to the model for the edit's member.
    int value_of(const QLineEdit* edit) const;
    // As the side dialog's commit.
    bool commit(QLineEdit* edit);
    void notify_corner();

    zel::corner_module* m_corner;
    zel::edit_corner_module m_model;
    std::vector<std::unique_ptr<util::control_binding>> m_bindings;
    zel::object_space* m_arrow_space = nullptr;
    primitives::arrow m_arrow;
    int left_width = 0;
    int right_width = 0;
    int left_shelf_depth = 0;
    int right_shelf_depth = 0;
    int height = 0;
};

namespace zel::menus {

// How the commands show the dialogs (modally over the owner by default);
// tests put a script in their place. Each answers the one it replaces; empty
// brings the default back.
using side_pos_dialog_runner = std::function<int(TFormEditModuleSidePos&)>;
side_pos_dialog_runner set_side_pos_dialog_runner(side_pos_dialog_runner runner);
using corner_module_dialog_runner = std::function<int(TFormEditCornerModule&)>;
corner_module_dialog_runner set_corner_module_dialog_runner(corner_module_dialog_runner runner);

// The dialog on the side, destroyed before OK asks for an undo step for the
// side and Cancel returns to the last one. True after OK; false, with a beep,
// for a side outside a walled interior.
bool show_module_side_pos_dialog(QWidget* parent, module_side& side);
// The same for the corner module's sizes.
bool show_corner_module_dialog(QWidget* parent, corner_module& corner);

// "UICM_EXACTPOSITION" of a module side; another object beeps.
void cm_arrange_module(QObject* sender, object* o);
// "UICMF_CAPTION" of a corner module; another object beeps.
void cm_edit_corner_module_sizes(QObject* sender, object* o);

} // namespace zel::menus
