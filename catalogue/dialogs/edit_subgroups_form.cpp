// The subgroup dialog.
#include "catalogue/dialogs/edit_subgroups_form.h"

#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/space/object_space.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace zel::doors;
using zel::doors::dialogs::text;

namespace {

// Shared by the tool button pictures and the background of the large drawing, so both look alike.
const QColor cream(255, 251, 240);

// Follows system, inner system, frame and group, and gives null as soon as one link is missing.
// Callers need only this one test: the constructor then keeps its starting layout and the dialog
// functions stop early.
door_group* group_of(const zel::doors::system* s)
{
    inner_system* inner = s ? s->get_inner_system() : nullptr;
    frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_door_group() : nullptr;
}

// The overlap comes from the group's first door. A group without doors has its factory build one
// just to be asked, and the unique_ptr destroys it on return. With no factory, or none built, the
// overlap counts as 0.
int overlap_of(door_group& group)
{
    if (group.get_door_count() > 0 && group.get_door(0)) {
        return group.get_door(0)->get_overlap();
    }
    door_factory* factory = group.get_factory();
    std::unique_ptr<door> temporary(factory ? factory->build_door() : nullptr);
    return temporary ? temporary->get_overlap() : 0;
}

// A picture of the layout kind for its tool button.
QIcon kind_icon(int kind)
{
    QPixmap pixmap(40, 24);
    pixmap.fill(cream);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(QColor(230, 233, 242));
    // For each kind, up to two runs of doors as from and to pixels across the 40 pixel picture.
    // Kind 2 draws 2 to 14 and 26 to 38 and leaves the middle open. The pair {0, 0} means no run
    // and is skipped below. The kind indexes the table directly, so it must be 0 to 4.
    static const int runs[5][2][2] = {
        {{2, 38}, {0, 0}}, {{16, 38}, {0, 0}}, {{2, 14}, {26, 38}}, {{2, 24}, {0, 0}}, {{14, 26}, {0, 0}}};
    for (const auto& run : runs[kind]) {
        if (run[1] > run[0]) {
            p.drawRect(run[0], 3, run[1] - run[0], 18);
        }
    }
    return QIcon(pixmap);
}

} // namespace

// The layout starts as one subgroup over the whole width, or with width 0 for a null system, so
// every later call has a layout to work on even when no door group is found.
TFormEditSubgroups::TFormEditSubgroups(QWidget* owner, zel::doors::system* system)
    : QDialog(owner),
      m_layout(system ? system->get_width() : 0, std::vector<subgroup>{{0, system ? system->get_width() : 0}})
{
    setObjectName("FormEditSubgroups");
    zel::ui::use_main_background(*this);
    setWindowTitle(text("UIGEN_EDIT_SUBGROUPS"));

    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setMinimumSize(420, 220);
    // PaintBox1 is a plain QWidget without a paint handler of its own; eventFilter draws it when
    // its paint event arrives.
    PaintBox1->installEventFilter(this);
    LeftEdit = new QLineEdit(this);
    LeftEdit->setObjectName("LeftEdit");
    MiddleEdit = new QLineEdit(this);
    MiddleEdit->setObjectName("MiddleEdit");
    RightEdit = new QLineEdit(this);
    RightEdit->setObjectName("RightEdit");
    cbSectL_OverlapRight = new QCheckBox(this);
    cbSectL_OverlapRight->setObjectName("cbSectL_OverlapRight");
    cbSectM_OverlapLeft = new QCheckBox(this);
    cbSectM_OverlapLeft->setObjectName("cbSectM_OverlapLeft");
    cbSectM_OverlapRight = new QCheckBox(this);
    cbSectM_OverlapRight->setObjectName("cbSectM_OverlapRight");
    cbSectR_OverlapLeft = new QCheckBox(this);
    cbSectR_OverlapLeft->setObjectName("cbSectR_OverlapLeft");
    lblOverlapLeft = new QLabel(text("UISGF_OVERLAP"), this);
    lblOverlapLeft->setObjectName("lblOverlapLeft");
    lblOverlapMid = new QLabel(text("UISGF_OVERLAP"), this);
    lblOverlapMid->setObjectName("lblOverlapMid");
    lblOverlapRight = new QLabel(text("UISGF_OVERLAP"), this);
    lblOverlapRight->setObjectName("lblOverlapRight");
    for (QLabel* label : {lblOverlapLeft, lblOverlapMid, lblOverlapRight}) {
        label->setAlignment(Qt::AlignCenter);
    }

    // Tool buttons in the order of their pictures: opening left, right, in
    // the middle, left and right, none.
    const int kinds[5] = {1, 3, 2, 4, 0};
    // Addresses of the members, so that the loop can both create the buttons and store them in
    // their named fields.
    QToolButton** buttons[5] = {&ToolButton1, &ToolButton2, &ToolButton3, &ToolButton4, &ToolButton5};
    auto* tools = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("ToolButton%1").arg(i + 1));
        button->setIcon(kind_icon(kinds[i]));
        button->setIconSize(QSize(40, 24));
        button->setAutoRaise(true);
        *buttons[i] = button;
        tools->addWidget(button);
        // A copy for the lambda to capture by value: it runs on a click, long after the loop and
        // its index are gone.
        const int kind = kinds[i];
        zel::ui::connect_guarded(button, &QToolButton::clicked, this, [this, kind] { choose_kind(kind); });
    }
    tools->addStretch();

    // The fields left to right; under each the box of the run of doors that
    // may overlap into the opening beside it, with its label.
    auto* fields = new QGridLayout;
    fields->addWidget(LeftEdit, 0, 0);
    fields->addWidget(MiddleEdit, 0, 1);
    fields->addWidget(RightEdit, 0, 2);
    fields->addWidget(cbSectL_OverlapRight, 1, 0, Qt::AlignRight);
    fields->addWidget(lblOverlapLeft, 2, 0, Qt::AlignRight);
    // Both boxes of the middle run share one grid cell and are kept apart only by their opposite
    // alignment.
    fields->addWidget(cbSectM_OverlapLeft, 1, 1, Qt::AlignLeft);
    fields->addWidget(cbSectM_OverlapRight, 1, 1, Qt::AlignRight);
    fields->addWidget(lblOverlapMid, 2, 1);
    fields->addWidget(cbSectR_OverlapLeft, 1, 2, Qt::AlignLeft);
    fields->addWidget(lblOverlapRight, 2, 2, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(PaintBox1, 1);
    layout->addLayout(fields);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, SpeedButton2, "SpeedButton2", SpeedButton1,
                                                         "SpeedButton1"));
    // The filter gives the form the focus events of the fields: gaining the focus marks the
    // stretch in the drawing, losing it applies the typed width.
    for (QLineEdit* edit : {LeftEdit, MiddleEdit, RightEdit}) {
        edit->installEventFilter(this);
    }
    zel::ui::connect_guarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    zel::ui::connect_guarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    // A group implies a system that is not null, so the system is used here without another test.
    if (door_group* group = group_of(system)) {
        m_height = system->get_height();
        m_overlap = overlap_of(*group);
        m_layout = subgroup_layout(system->get_width(),
                                   std::vector<subgroup>(group->begin_subgroups(), group->end_subgroups()));
    }
    update_visibility();
    show_widths();
    resize(520, 420);
}

TFormEditSubgroups::~TFormEditSubgroups() = default;

QLineEdit* TFormEditSubgroups::edit_of(int stretch) const
{
    return stretch == 0 ? LeftEdit : stretch == 1 ? MiddleEdit : RightEdit;
}

// Kind 0 has doors all across, 1 an opening at the left, 2 in the middle, 3 at the right, 4 at
// both sides. An overlap box is shown only for a run that borders an opening: kind 3 has its doors
// at the left, so only that run's right side can overlap. Every box is also cleared, so a tick
// made for one kind never carries over, unseen, to another.
void TFormEditSubgroups::update_visibility()
{
    const int k = m_layout.kind();
    LeftEdit->setVisible(k != 0);
    RightEdit->setVisible(k != 0);
    MiddleEdit->setVisible(k == 2 || k == 4);
    cbSectR_OverlapLeft->setVisible(k == 1 || k == 2);
    lblOverlapRight->setVisible(k == 1 || k == 2);
    cbSectL_OverlapRight->setVisible(k == 2 || k == 3);
    lblOverlapLeft->setVisible(k == 2 || k == 3);
    cbSectM_OverlapLeft->setVisible(k == 4);
    cbSectM_OverlapRight->setVisible(k == 4);
    lblOverlapMid->setVisible(k == 4);
    for (QCheckBox* box : {cbSectL_OverlapRight, cbSectM_OverlapLeft, cbSectM_OverlapRight, cbSectR_OverlapLeft}) {
        box->setChecked(false);
    }
}

// Turns tenths into millimetres: 12345 shows as 1235 and -15 as -2. The fields therefore hold
// rounded numbers, and clearing the modified flag keeps them from being read back: a stretch of
// 12345 that nobody edits stays 12345 instead of becoming 12350.
void TFormEditSubgroups::show_widths()
{
    for (int stretch = 0; stretch < 3; ++stretch) {
        const int w = m_layout.get(stretch);
        // Whole millimetres, half away from zero.
        const int mm = w >= 0 ? (w + 5) / 10 : -((-w + 5) / 10);
        edit_of(stretch)->setText(QString::number(mm));
        edit_of(stretch)->setModified(false);
    }
    PaintBox1->update();
}

// The layout must change first, because the other two calls read the kind and the widths from it.
void TFormEditSubgroups::choose_kind(int kind)
{
    m_layout.choose_kind(kind);
    update_visibility();
    show_widths();
}

// Takes over the text of one field if the user changed it, and removes the arrow from the drawing
// in either case. The width must lie between 0 and the whole width, and the layout has the last
// word through enter.
void TFormEditSubgroups::apply_edit(int stretch)
{
    m_active_stretch = -1;
    QLineEdit* edit = edit_of(stretch);
    if (edit->isModified()) {
        // Cleared before the text is read and perhaps refused: should that take the focus from the
        // field and lead back here, the same text is not handled twice.
        edit->setModified(false);
        static const char* labels[3] = {"UIGEN_LEFT", "GT_MIDDLE", "UIGEN_RIGHT"};
        const std::string field = text(labels[stretch]).toStdString();
        const std::optional<int> value = zel::doors::dialogs::read_tenths(*edit, field, 0, m_layout.width());
        if (value && !m_layout.enter(stretch, *value)) {
            // The other stretches cannot take the rest of the width.
            zel::doors::dialogs::tell_refused(*edit, field, 0, m_layout.width());
        }
        // Needed after success and refusal alike: the other fields get their new shares, or the
        // refused text gives way to the width the layout still holds.
        show_widths();
    }
    PaintBox1->update();
}

void TFormEditSubgroups::SpeedButton2Click()
{
    // A field that still has the focus has not been applied by a FocusOut yet, so all three are
    // gone through; unmodified ones change nothing.
    for (int stretch = 0; stretch < 3; ++stretch) {
        apply_edit(stretch);
    }
    // Comes after the typed widths so that the overlaps act on the final ones. Boxes hidden for
    // the current kind are unchecked and pass false.
    m_layout.apply_overlaps(m_overlap, cbSectL_OverlapRight->isChecked(), cbSectM_OverlapLeft->isChecked(),
                            cbSectM_OverlapRight->isChecked(), cbSectR_OverlapLeft->isChecked());
    accept();
}

void TFormEditSubgroups::SpeedButton1Click()
{
    reject();
}

bool TFormEditSubgroups::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        QPainter painter(PaintBox1);
        paint_layout(painter, PaintBox1->width(), PaintBox1->height());
        // The paint event ends here, while the focus events below go on to the base class and
        // still reach the line edit.
        return true;
    }
    for (int stretch = 0; stretch < 3; ++stretch) {
        if (watched != edit_of(stretch)) {
            continue;
        }
        // Moving between two fields sends FocusOut to the old one first, so the -1 set by
        // apply_edit does not wipe out the mark of the new one.
        if (event->type() == QEvent::FocusIn) {
            m_active_stretch = stretch;
            PaintBox1->update();
        } else if (event->type() == QEvent::FocusOut) {
            zel::ui::run_guarded("subgroup width", [&] { apply_edit(stretch); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormEditSubgroups::paint_layout(QPainter& p, int w, int h) const
{
    const double W = m_layout.width();
    const double H = m_height;
    p.fillRect(0, 0, w, h, cream);
    // Keeps the divisions by H, ratio and W below away from zero and leaves room for the 40 pixels
    // of margin. The box then stays plain cream.
    if (W <= 0 || H <= 0 || w <= 40 || h <= 40) {
        return;
    }
    // The ratios in floating point: a system narrower than tall draws too.
    const double ratio = W / H;
    int r = 0;
    int s = 0;
    // Fits the system into the box with its proportions kept; the tighter direction gives up 40
    // pixels. A box of 420 by 220 and a system of 10000 by 20000 give the ratio 0.5, so the height
    // decides: s is 180, r is 90, x0 is 165 and y0 is 20.
    if (static_cast<double>(w) / h > ratio) {
        s = h - 40;
        r = static_cast<int>(ratio * (h - 40));
    } else {
        r = w - 40;
        s = static_cast<int>((w - 40) / ratio);
    }
    const int x0 = (w - r) / 2;
    const int y0 = (h - s) / 2;
    // Maps a width in tenths to a pixel column, with 0 at x0 and W at x0 + r. With the numbers
    // above, 2500 falls on 165 + 22 = 187.
    auto at = [&](double x) { return x0 + static_cast<int>(r * x / W); };
    const int left = m_layout.get(0);
    const int middle = m_layout.get(1);
    const int right = m_layout.get(2);
    p.setPen(QPen(Qt::black));
    p.setBrush(QColor(230, 233, 242));
    auto run = [&](int a, int b) { p.drawRect(a, y0, b - a, s); };
    switch (m_layout.kind()) {
    case 1:
        run(at(left), x0 + r);
        break;
    case 2:
        run(x0, at(left));
        run(at(left + middle), x0 + r);
        break;
    case 3:
        run(x0, at(W - right));
        break;
    case 4:
        run(at(left), at(left + middle));
        break;
    default:
        run(x0, x0 + r);
        break;
    }
    // The double arrow spans the stretch whose field has the focus, at half height. The middle one
    // runs from the end of the left stretch to the start of the right one.
    if (m_active_stretch >= 0) {
        const int g = at(left);
        const int k = at(W - right);
        const int y = s / 2 + y0;
        const int a = m_active_stretch == 0 ? x0 : m_active_stretch == 1 ? g : k;
        const int b = m_active_stretch == 0 ? g : m_active_stretch == 1 ? k : x0 + r;
        p.setPen(QPen(Qt::blue));
        p.drawLine(a, y, b, y);
        p.drawLine(a, y, a + 7, y - 5);
        p.drawLine(a, y, a + 7, y + 5);
        p.drawLine(b, y, b - 7, y - 5);
        p.drawLine(b, y, b - 7, y + 5);
    }
    p.setPen(QPen(Qt::black));
    p.setBrush(QColor(192, 192, 192));
    // Drawn to the same scale as the height and after the runs, so that it covers their upper
    // ends.
    p.drawRect(x0, y0, r, static_cast<int>(s * 460.0 / H));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(Qt::black, Qt::FDiagPattern));
    // The hatching spans the whole box, not just the system, and has no outline; the line drawn
    // last marks its upper edge.
    p.drawRect(0, y0 + s, w, h - y0 - s);
    p.setPen(QPen(Qt::black));
    p.drawLine(0, y0 + s, w, y0 + s);
}

namespace zel::doors {

bool show_edit_subgroups_dialog(QWidget* parent, system& s)
{
    // Tested here as well as in run_edit_subgroups_dialog, because only this function answers a
    // missing group with a beep.
    door_group* group = group_of(&s);
    if (!group) {
        beep_refused_placing();
        return false;
    }
    const subgroup_choice choice = run_edit_subgroups_dialog(parent, s);
    if (choice.result != 1 || !apply_subgroup_choice(s, choice)) {
        return false;
    }
    // Reached only once the choice has been applied, so a cancelled or refused dialog requests no
    // undo.
    if (object_space* space = group->get_object_space()) {
        space->request_undo(group);
    }
    return true;
}

subgroup_choice run_edit_subgroups_dialog(QWidget* parent, system& s)
{
    subgroup_choice choice;
    // Set before anything can fail, so each early return reports 2, not accepted; 1 is set only
    // after the dialog was accepted.
    choice.result = 2;
    if (!group_of(&s)) {
        return choice;
    }
    TFormEditSubgroups dialog(parent, &s);
    if (zel::ui::exec_over(dialog, parent) != QDialog::Accepted) {
        return choice;
    }
    choice.result = 1;
    choice.mode = dialog.layout().kind();
    // The widths already include the overlaps, which SpeedButton2Click worked into the layout; the
    // ticks themselves are not handed on.
    choice.left = dialog.layout().get(subgroup_layout::left_stretch);
    choice.middle = dialog.layout().get(subgroup_layout::middle_stretch);
    choice.right = dialog.layout().get(subgroup_layout::right_stretch);
    return choice;
}

} // namespace zel::doors
