// The door and segment size dialogs.
#include "catalogue/dialogs/edit_sizes_forms.h"

#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/dialogs/edit_sizes_frame.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace zel::doors;
using zel::doors::dialogs::text;

namespace {

// Puts the size rows of a TfrEditSizes frame into a dialog and ties them to a model of door widths
// or segment sizes. OK first commits the field being typed and then stores all rows; a refusal by
// either keeps the dialog open. Cancel rejects, and the models are cleared before the design goes
// back to its last undo step. The show functions wrap the run functions, which only open the
// dialog, and end the edit with finish_edit. The doors' model belongs to the caller, the segments'
// model to the dialog.
QVBoxLayout* shell(QDialog& form, TfrEditSizes*& sizes)
{
    zel::ui::use_main_background(form);
    sizes = new TfrEditSizes(&form);
    sizes->setObjectName("TfrEditSizes1");
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(sizes, 1);
    form.resize(520, 300);
    return layout;
}

// The buttons take no focus, so the size field being typed keeps it and OK
// commits it first.
void keep_focus_in_the_rows(std::initializer_list<QPushButton*> buttons)
{
    for (QPushButton* b : buttons) {
        b->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

TFormEditDoors::TFormEditDoors(QWidget* owner, edit_doors* model) : QDialog(owner), m_model(model)
{
    setObjectName("FormEditDoors");
    QVBoxLayout* layout = shell(*this, TfrEditSizes1);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, SpeedButton1, "SpeedButton1", SpeedButton2,
                                                         "SpeedButton2"));
    setWindowTitle(text("UIED_TITLE"));
    TfrEditSizes1->translate();
    TfrEditSizes1->set_sizes(model);
    keep_focus_in_the_rows({SpeedButton1, SpeedButton2});
    zel::ui::connect_guarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    zel::ui::connect_guarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
}

TFormEditDoors::~TFormEditDoors() = default;

void TFormEditDoors::SpeedButton1Click()
{
    // The order matters: commit_focused settles the one field being typed, with its own message,
    // and store_rows then checks the rows together. When the first refuses, the second is not run,
    // so the user gets one message.
    if (!TfrEditSizes1->commit_focused() || !TfrEditSizes1->store_rows()) {
        return;
    }
    if (m_model) {
        // -1 is no row's index; size_enter highlights by index when a field is entered, and this
        // ends it before the dialog closes.
        m_model->highlight_entry(-1);
    }
    accept();
}

void TFormEditDoors::SpeedButton2Click()
{
    if (m_model) {
        m_model->highlight_entry(-1);
    }
    reject();
}

// accept and reject both end in done, so the guiders are updated after Cancel as well as after OK.
void TFormEditDoors::done(int result)
{
    // Every close: the guiders of the frame follow the doors.
    zel::ui::run_guarded("door widths close", [this] {
        // Two steps up from the model's first object: its parent is taken as the group and the
        // group's parent as the frame. A null at any step leaves the guiders alone.
        zel::object* group = m_model ? m_model->get_object(0) : nullptr;
        group = group ? group->get_parent() : nullptr;
        zel::object* f = group ? group->get_parent() : nullptr;
        if (f) {
            guider_builder(f->get_repository()).update_guiders(f);
        }
    });
    QDialog::done(result);
}

TFormEditSegments::TFormEditSegments(QWidget* owner, segmented_filling* filling, bool side_by_side)
    : QDialog(owner)
{
    setObjectName(side_by_side ? "FormEditSegmentsHorizontal" : "FormEditSegments");
    // Both models are edit_sizes, so the rest of the dialog works the same for stacked and
    // side-by-side segments.
    if (side_by_side) {
        m_model = std::make_unique<edit_segments_horizontal>(filling);
    } else {
        m_model = std::make_unique<edit_segments>(filling);
    }
    QVBoxLayout* layout = shell(*this, TfrEditSizes1);
    sbEqualSpace = new QPushButton(style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), "", this);
    sbEqualSpace->setObjectName("sbEqualSpace");
    sbEqualSpace->setFlat(true);
    sbEqualSpace->setAutoDefault(false);
    // The names are crossed compared with the doors dialog: here SpeedButton2 is OK and
    // SpeedButton1 is Cancel.
    auto* row = zel::doors::dialogs::ok_cancel_row(*this, SpeedButton2, "SpeedButton2", SpeedButton1, "SpeedButton1");
    row->insertWidget(0, sbEqualSpace);
    layout->addLayout(row);
    setWindowTitle(text("UIES_TITLE"));
    TfrEditSizes1->translate();
    TfrEditSizes1->set_sizes(m_model.get());
    keep_focus_in_the_rows({SpeedButton1, SpeedButton2, sbEqualSpace});
    zel::ui::connect_guarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    zel::ui::connect_guarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    zel::ui::connect_guarded(sbEqualSpace, &QPushButton::clicked, this, [this] { sbEqualSpaceClick(); });
}

TFormEditSegments::~TFormEditSegments() = default;

void TFormEditSegments::SpeedButton2Click()
{
    if (!TfrEditSizes1->commit_focused() || !TfrEditSizes1->store_rows()) {
        return;
    }
    m_model->highlight_entry(-1);
    accept();
}

void TFormEditSegments::SpeedButton1Click()
{
    m_model->highlight_entry(-1);
    m_model->clear();
    reject();
}

void TFormEditSegments::sbEqualSpaceClick()
{
    if (TfrEditSizes1->commit_focused() && TfrEditSizes1->store_rows()) {
        m_model->distribute_equally();
    }
    // The rows are read back in either case: with the equal sizes after success, with whatever the
    // model holds after a refusal.
    TfrEditSizes1->update_rows();
}

namespace zel::doors {

bool show_edit_doors_dialog(QWidget* parent, system& s, const vector3<double>& world_point)
{
    inner_system* inner = s.get_inner_system();
    frame* f = inner ? inner->get_frame() : nullptr;
    door_group* group = f ? f->get_door_group() : nullptr;
    if (!group) {
        beep_refused_placing();
        return false;
    }
    // The subgroups' left and right are compared in the group's own coordinates, so the point is
    // converted first. Both ends count: with a run from 0 to 9000, x = 9000 still hits it, and an
    // edge shared by two runs goes to the first.
    const double x = group->world_to_local(world_point).x;
    unsigned index = 0;
    bool found = false;
    for (auto it = group->begin_subgroups(); it != group->end_subgroups(); ++it, ++index) {
        if (x >= it->left && x <= it->right) {
            found = true;
            break;
        }
    }
    if (!found) {
        return false; // an opening: no doors to size
    }
    edit_doors model(group, index);
    const bool ok = run_edit_doors_dialog(parent, model) == 1;
    if (!ok) {
        model.clear(); // its objects go with the return to the last undo step
    }
    dialogs::finish_edit(s, ok);
    return ok;
}

int run_edit_doors_dialog(QWidget* parent, edit_doors& model)
{
    TFormEditDoors dialog(parent, &model);
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

bool show_edit_segments_dialog(QWidget* parent, segmented_filling& f)
{
    const bool ok = run_edit_segments_dialog(parent, f, f.is_vertically_segmented()) == 1;
    dialogs::finish_edit(f, ok);
    return ok;
}

int run_edit_segments_dialog(QWidget* parent, segmented_filling& f, bool side_by_side)
{
    TFormEditSegments dialog(parent, &f, side_by_side);
    if (zel::ui::exec_over(dialog, parent) == QDialog::Accepted) {
        return 1;
    }
    // The dialog is closed but still exists until this function returns, so its model can be
    // reached here.
    dialog.model().clear(); // its objects go with the return to the last undo step
    return 2;
}

} // namespace zel::doors
