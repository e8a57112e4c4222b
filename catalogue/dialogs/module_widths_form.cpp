// The module widths dialog.
#include "catalogue/dialogs/module_widths_form.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/edit_sizes_frame.h"
#include "catalogue/editing/command_beep.h"
#include "catalogue/editing/module_size_models.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Wraps an edit_sizes model in a modal dialog and turns the dialog's result into an undo step or a
// revert. A show function builds the model on its own stack, runs the dialog on it and then passes
// both the result and the model to keep_or_revert, so the model has to outlive the dialog. Inside
// the dialog the buttons first commit the field being typed and then store the rows; a refusal at
// either step stops them. The cm_ functions are the menu entries, which check the object's type
// before they open anything.
QString text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

QPushButton* flat_button(QDialog& form, QStyle::StandardPixmap icon, const char* name)
{
    auto* b = new QPushButton(form.style()->standardIcon(icon), "", &form);
    b->setObjectName(name);
    b->setFlat(true);
    // Push buttons in a QDialog are auto-default, so without this Enter in a size field could also
    // press one of them.
    b->setAutoDefault(false);
    // No focus: the size field being typed keeps it, and OK commits it first.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TFormEditModuleWidths::TFormEditModuleWidths(QWidget* owner, bool round_down, bool show_equal_space,
                                             const std::string& caption, zel::edit_sizes* model)
    : QDialog(owner), m_model(model)
{
    setObjectName("FormEditModuleWidths");
    zel::ui::use_main_background(*this);
    setWindowTitle(text(caption.c_str()));
    TfrEditSizes1 = new TfrEditSizes(this);
    TfrEditSizes1->setObjectName("TfrEditSizes1");
    TfrEditSizes1->set_round_down(round_down);
    // The model may be null as far as the button handlers go: each tests m_model before calling
    // it.
    TfrEditSizes1->set_sizes(model);
    TfrEditSizes1->translate();
    sbEqualSpace = flat_button(*this, QStyle::SP_ToolBarHorizontalExtensionButton, "sbEqualSpace");
    sbEqualSpace->setToolTip(text("UIGEN_DISTRIBUTE_EQUAL"));
    sbEqualSpace->setVisible(show_equal_space);
    sbOK = flat_button(*this, QStyle::SP_DialogOkButton, "sbOK");
    sbCancel = flat_button(*this, QStyle::SP_DialogCancelButton, "sbCancel");
    auto* row = new QHBoxLayout;
    row->addWidget(sbEqualSpace);
    row->addStretch(1);
    row->addWidget(sbOK);
    row->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TfrEditSizes1, 1);
    layout->addLayout(row);
    resize(520, 320);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    zel::ui::connect_guarded(sbEqualSpace, &QPushButton::clicked, this, [this] { sbEqualSpaceClick(); });
}

TFormEditModuleWidths::~TFormEditModuleWidths() = default;

// The order matters: commit_focused takes in the field still being typed, then store_rows writes
// the rows. If either returns false the dialog stays open and the model's highlight is left as it
// is.
void TFormEditModuleWidths::sbOKClick()
{
    if (!TfrEditSizes1->commit_focused() || !TfrEditSizes1->store_rows()) {
        return;
    }
    if (m_model) {
        m_model->highlight_entry(-1);
    }
    accept();
}

// Reverts nothing here; the rejected result makes the caller run keep_or_revert with ok false.
void TFormEditModuleWidths::sbCancelClick()
{
    if (m_model) {
        m_model->highlight_entry(-1);
    }
    reject();
}

void TFormEditModuleWidths::sbEqualSpaceClick()
{
    // A size still being typed has to reach the model before the distribution, or it would be left
    // out. The rows are refreshed below in either case, also when a size was refused and nothing
    // was distributed.
    if (m_model && TfrEditSizes1->commit_focused() && TfrEditSizes1->store_rows()) {
        m_model->distribute_equally();
    }
    TfrEditSizes1->update_rows();
}

namespace zel {

int run_edit_module_widths_dialog(QWidget* parent, edit_sizes& model)
{
    TFormEditModuleWidths dialog(parent, true, true, "UIGEN_EDIT_WIDTHS", &model);
    // Any result but Accepted becomes 2, so closing the window counts as Cancel.
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

void keep_or_revert(bool ok, edit_sizes& model, object& o)
{
    if (!ok) {
        model.clear(); // its objects go with the return to the last undo step
    }
    // An object outside an object space gets neither request; after a Cancel its model has still
    // been emptied.
    if (object_space* space = o.get_object_space()) {
        if (ok) {
            space->request_undo(&o);
        } else {
            space->request_revert(&o);
        }
    }
}

bool show_edit_module_widths_dialog(QWidget* parent, walled_interior& interior)
{
    edit_walled_modules model(&interior);
    const bool ok = run_edit_module_widths_dialog(parent, model) == 1;
    keep_or_revert(ok, model, interior);
    return ok;
}

bool show_edit_compartments_dialog(QWidget* parent, module_internal_side& side)
{
    // The cast gives null both for a side without a parent and for a parent of another type. Both
    // beep and return false before a model exists, so no undo step or revert is requested.
    auto* module = dynamic_cast<walled_module*>(side.get_parent());
    if (!module) {
        menus::command_beep();
        return false;
    }
    edit_internal_side_position model(module);
    TFormEditModuleWidths dialog(parent, false, true, "UICM_EXACTPOSITION", &model);
    const bool ok = zel::ui::exec_over(dialog, parent) == QDialog::Accepted;
    // The request is made for the side, although the model was built on its module.
    keep_or_revert(ok, model, side);
    return ok;
}

void cm_exact_position(QObject*, object* o)
{
    // A null object fails the cast too and ends in the beep. cm_edit_module_widths below ignores a
    // wrong object silently.
    if (auto* side = dynamic_cast<module_internal_side*>(o)) {
        show_edit_compartments_dialog(QApplication::activeWindow(), *side);
    } else {
        menus::command_beep();
    }
}

void cm_edit_module_widths(QObject*, object* o)
{
    if (auto* interior = dynamic_cast<walled_interior*>(o)) {
        show_edit_module_widths_dialog(QApplication::activeWindow(), *interior);
    }
}

} // namespace zel
