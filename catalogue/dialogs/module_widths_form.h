// TFormEditModuleWidths: any size model in the size-editing frame, with OK,
// Cancel and an equal-distribution button: the widths of a run of walled
// modules, the compartments round an internal side. Every accepted size is
// applied at once; OK writes the rows (sizes the model cannot take keep the
// dialog open, told), Cancel leaves the reverting to the caller.
#pragma once

#include <QDialog>

#include <string>

class QPushButton;
class TfrEditSizes;

namespace zel {
class edit_sizes;
class walled_interior;
} // namespace zel

class TFormEditModuleWidths : public QDialog
{
public:
    // The model stays the caller's; caption is a translation key.
    TFormEditModuleWidths(QWidget* owner, bool round_down, bool show_equal_space, const std::string& caption,
                          zel::edit_sizes* model);
    ~TFormEditModuleWidths() override;

    void sbOKClick();
    void sbCancelClick();
    void sbEqualSpaceClick();
    TfrEditSizes* sizes() const { return TfrEditSizes1; }

private:
    zel::edit_sizes* m_model;
    TfrEditSizes* TfrEditSizes1;
    QPushButton* sbEqualSpace;
    QPushButton* sbOK;
    QPushButton* sbCancel;
};

namespace zel {

class object;
// After a size dialog on the model: OK asks for an undo step for the object;
// anything else empties the model and returns to the last undo step.
void keep_or_revert(bool ok, edit_sizes& model, object& o);

// The widths of the interior's modules: OK asks for an undo step for the
// interior, Cancel returns to the last undo step (the model emptied first).
// True after OK.
bool show_edit_module_widths_dialog(QWidget* parent, walled_interior& interior);
// The dialog alone on the model: 1 after OK, 2 after Cancel.
int run_edit_module_widths_dialog(QWidget* parent, edit_sizes& model);

// The interior menu's "UIGEN_EDIT_WIDTHS": the dialog over the active window.
void cm_edit_module_widths(QObject* sender, object* o);

class module_internal_side;
// The compartments of the side's module, captioned "UICM_EXACTPOSITION":
// OK asks for an undo step for the side, Cancel returns to the last one (the
// model emptied first). True after OK; false without a walled module.
bool show_edit_compartments_dialog(QWidget* parent, module_internal_side& side);
// The internal side menu's "UICM_EXACTPOSITION".
void cm_exact_position(QObject* sender, object* o);

} // namespace zel
