// The dialog of the heights re-entered after a change of the room height.
#include "catalogue/dialogs/reenter_system_height_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_line.h"
#include "platform/ui/user_interaction.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zel::doors;
using zel::doors::dialogs::text;

namespace {

QLineEdit* height_edit(const char* name, QWidget* parent, bool read_only)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(read_only);
    e->setMaximumWidth(90);
    return e;
}

QString mm(int tenths)
{
    return QString::number(tenths / 10);
}

} // namespace

TfReenterSystemHeight::TfReenterSystemHeight(QWidget* owner) : QDialog(owner)
{
    setObjectName("fReenterSystemHeight");
    zel::ui::use_main_background(*this);
    gbOld = new QGroupBox(this);
    gbOld->setObjectName("gbOld");
    gbNew = new QGroupBox(this);
    gbNew->setObjectName("gbNew");
    eDevHeightL_old = height_edit("eDevHeightL_old", gbOld, true);
    eDevHeightC_old = height_edit("eDevHeightC_old", gbOld, true);
    eDevHeightR_old = height_edit("eDevHeightR_old", gbOld, true);
    leRoomHeightOld = height_edit("leRoomHeightOld", gbOld, true);
    leSystemHeightOld = height_edit("leSystemHeightOld", gbOld, true);
    eDevHeightL_new = height_edit("eDevHeightL_new", gbNew, false);
    eDevHeightC_new = height_edit("eDevHeightC_new", gbNew, false);
    eDevHeightR_new = height_edit("eDevHeightR_new", gbNew, false);
    leRoomHeightNew = height_edit("leRoomHeightNew", gbNew, true);
    leSystemHeightNew = height_edit("leSystemHeightNew", gbNew, true);
    lblRoomHeightOld = new QLabel(gbOld);
    lblSystemHeightOld = new QLabel(gbOld);
    lblRoomHeightNew = new QLabel(gbNew);
    lblSystemHeightNew = new QLabel(gbNew);
    auto fill = [](QGroupBox* box, QLineEdit* l, QLineEdit* c, QLineEdit* r, QLabel* room_label, QLineEdit* room,
                   QLabel* system_label, QLineEdit* system) {
        auto* grid = new QGridLayout(box);
        grid->addWidget(l, 0, 0);
        grid->addWidget(c, 0, 1);
        grid->addWidget(r, 0, 2);
        grid->addWidget(room_label, 1, 0, 1, 2);
        grid->addWidget(room, 1, 2);
        grid->addWidget(system_label, 2, 0, 1, 2);
        grid->addWidget(system, 2, 2);
    };
    fill(gbOld, eDevHeightL_old, eDevHeightC_old, eDevHeightR_old, lblRoomHeightOld, leRoomHeightOld,
         lblSystemHeightOld, leSystemHeightOld);
    fill(gbNew, eDevHeightL_new, eDevHeightC_new, eDevHeightR_new, lblRoomHeightNew, leRoomHeightNew,
         lblSystemHeightNew, leSystemHeightNew);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(gbOld);
    boxes->addWidget(gbNew);
    lblRange = new QLabel(this);
    lblRange->setObjectName("lblRange");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(lblRange);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, sbOK1, "sbOK1", sbCancel1, "sbCancel1"));
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);

    QLineEdit* news[3] = {eDevHeightL_new, eDevHeightC_new, eDevHeightR_new};
    for (std::size_t i = 0; i < 3; ++i) {
        m_bindings.push_back(std::make_unique<util::member_wrapper>(news[i], &m_heights[i]));
        news[i]->installEventFilter(this);
    }
    m_bindings.push_back(std::make_unique<util::member_wrapper>(leSystemHeightNew, &m_system_height));
    const char* captions[3] = {"UIRMF_HEIGHT_LEFT", "UIRMF_HEIGHT_CENTRE", "UIRMF_HEIGHT_RIGHT"};
    for (std::size_t i = 0; i < 3; ++i) {
        m_range_line->watch(*m_bindings[i], QString::fromStdString(catalogue_translations.get_string(captions[i])));
    }
    zel::ui::connect_guarded(sbOK1, &QPushButton::clicked, this, [this] { sbOK1Click(); });
    zel::ui::connect_guarded(sbCancel1, &QPushButton::clicked, this, [this] { sbCancel1Click(); });
    translate();
    resize(560, 200);
}

TfReenterSystemHeight::~TfReenterSystemHeight() = default;

void TfReenterSystemHeight::translate()
{
    setWindowTitle(text("UICM_REENTER_SYSTEMHEIGHT"));
    gbOld->setTitle(text("GT_OLD"));
    gbNew->setTitle(text("GT_NEW"));
    lblRoomHeightOld->setText(text("GT_ROOMHEIGHT"));
    lblRoomHeightNew->setText(text("GT_ROOMHEIGHT"));
    lblSystemHeightOld->setText(text("GT_SYSTEMHEIGHT"));
    lblSystemHeightNew->setText(text("GT_SYSTEMHEIGHT"));
}

void TfReenterSystemHeight::load(zel::doors::system* s)
{
    if (!s) {
        return;
    }
    m_system = s;
    const zel::object_space* space = s->get_object_space();
    m_room_height = space ? space->get_height() : s->get_height();
    leRoomHeightOld->setText(mm(s->get_placed_roomheight()));
    leRoomHeightNew->setText(mm(m_room_height));
    const zel::deviation& d = s->get_deviation();
    QLineEdit* olds[3] = {eDevHeightL_old, eDevHeightC_old, eDevHeightR_old};
    QLineEdit* news[3] = {eDevHeightL_new, eDevHeightC_new, eDevHeightR_new};
    for (int i = 0; i < 3; ++i) {
        olds[i]->setText(mm(d.get_value(i)));
        news[i]->setText(mm(d.get_value(i)));
        m_heights[static_cast<std::size_t>(i)] = d.get_value(i);
    }
    const int lowest = std::min(TfrBlendeHeight::min_frame_height, m_room_height);
    for (std::size_t i = 0; i < 3; ++i) {
        m_bindings[i]->set_range(lowest, m_room_height);
    }
    leSystemHeightOld->setText(mm(s->get_height()));
    leSystemHeightNew->setText(mm(s->get_height()));
    m_system_height = s->get_height();
    m_result = reenter_heights(m_heights, m_room_height);
}

void TfReenterSystemHeight::eDevHeight_newExit()
{
    // A refused text stays as typed, marked, until it is mended; OK says why.
    if (util::first_refused_field(gbNew)) {
        return;
    }
    util::update_members(this);
    m_result = reenter_heights(m_heights, m_room_height);
    m_heights = m_result.heights;
    m_system_height = m_result.system_height;
    util::update_controls(this);
}

void TfReenterSystemHeight::sbOK1Click()
{
    if (m_system) {
        // A height outside the range is said, and the dialog stays open on it.
        if (const auto [refusal, field] = zel::ui::first_refusal(gbNew, &catalogue_translations); field) {
            platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(), refusal,
                               platform::ui::icon::warning);
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
        eDevHeight_newExit();
        zel::deviation record = m_system->get_deviation();
        replace_heights(record, m_result.heights);
        m_system->set_deviation(record);
        m_system->set_height(m_result.system_height);
        // The room's slopes over the ends again, then the frame below the blende.
        m_system->fit_under_slopes();
        inner_system* inner = m_system->get_inner_system();
        if (frame* f = inner ? inner->get_frame() : nullptr) {
            f->set_height(m_result.frame_height);
            inner->update_ceiling_attachment();
        }
        m_system->set_placed_roomheight(m_room_height);
    }
    accept();
}

void TfReenterSystemHeight::sbCancel1Click()
{
    reject();
}

bool TfReenterSystemHeight::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut &&
        (watched == eDevHeightL_new || watched == eDevHeightC_new || watched == eDevHeightR_new)) {
        zel::ui::run_guarded("re-entered height", [this] { eDevHeight_newExit(); });
    }
    return QDialog::eventFilter(watched, event);
}

namespace zel::doors {

bool show_reenter_system_height_dialog(QWidget* parent, object& o)
{
    system* s = dynamic_cast<system*>(&o);
    if (!s) {
        s = find_parent_system(&o);
    }
    if (!s) {
        beep_refused_placing();
        return false;
    }
    const bool ok = run_reenter_system_height_dialog(parent, *s) == 1;
    dialogs::finish_edit(*s, ok);
    return ok;
}

int run_reenter_system_height_dialog(QWidget* parent, system& s)
{
    TfReenterSystemHeight dialog(parent);
    dialog.load(&s);
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

} // namespace zel::doors
