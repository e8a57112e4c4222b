// The distance dialog: layout, texts, applying typed distances, OK and Cancel.
#include "modelbase/ui/edit_distance_form.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_line.h"
#include "platform/ui/user_interaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

// The dialog is built with no Qt parent and keeps the owner in a QPointer, which turns null if the
// owner is destroyed first. The widgets must exist before the binding and the signals are
// connected, and measure comes last because it writes to both the field and m_distance.
TFormEditDistance::TFormEditDistance(QWidget* owner, zel::translation_repository* repository)
    : QDialog(nullptr), m_repository(repository), m_owner(owner)
{
    setObjectName("FormEditDistance");
    zel::ui::use_main_background(*this);

    lblDistance = new QLabel(this);
    lblDistance->setObjectName("lblDistance");
    eDistance = new QLineEdit(this);
    eDistance->setObjectName("eDistance");
    eDistance->setAlignment(Qt::AlignRight);
    lblDistance->setBuddy(eDistance);
    sbOK = new QPushButton(this);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    // Enter applies the typed distance and keeps the dialog open.
    for (QPushButton* button : {sbOK, sbCancel}) {
        // A push button in a QDialog is auto-default unless told otherwise, so Enter in the field
        // would also click one of them, and a click on sbOK closes the dialog.
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* value_row = new QHBoxLayout;
    value_row->addWidget(lblDistance);
    value_row->addWidget(eDistance);
    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    button_row->addWidget(sbOK);
    button_row->addWidget(sbCancel);
    lblRange = new QLabel(this);
    lblRange->setObjectName("lblRange");
    // Room for a refusal with its reason, wrapped, without the dialog growing under the mouse.
    lblRange->setWordWrap(true);
    lblRange->setMinimumWidth(340);
    // Three text lines plus 4 pixels: with a line spacing of 16 that is 52.
    lblRange->setMinimumHeight(lblRange->fontMetrics().lineSpacing() * 3 + 4);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(value_row);
    layout->addWidget(lblRange);
    layout->addLayout(button_row);
    m_range_line = new zel::ui::range_line(lblRange, m_repository);

    setWindowTitle(QString::fromStdString(text("UIEDF_TITLE")));
    lblDistance->setText(QString::fromStdString(text("UIEDF_TO_OBJECT")));
    sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));

    // The binding keeps the address of m_distance, so it must not outlive the dialog. measure and
    // apply take it as m_bindings.front(), so it has to stay the first entry.
    m_bindings.emplace_back(new util::member_wrapper(eDistance, &m_distance));
    connect(eDistance, &QLineEdit::returnPressed, this, [this] { apply(); });
    connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    connect(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    measure();
}

TFormEditDistance::~TFormEditDistance() = default;

std::string TFormEditDistance::text(const char* key) const
{
    return m_repository ? m_repository->get_string(key) : std::string(key);
}

// Hand the object over before anything moves it, since its position is recorded here for reject. A
// further call records a new start and leaves the earlier object where it is.
void TFormEditDistance::set_main_object(zel::sized_object* o)
{
    m_main = o;
    if (o) {
        m_start_position = o->get_position();
    }
    measure();
}

void TFormEditDistance::set_target_wall(zel::wall* w)
{
    m_target_wall = w;
    // One target at a time: measure looks at the wall first, so a wall left set would hide an
    // object chosen later.
    m_target_object = nullptr;
    // The label changes before measure runs, because measure passes its text on to the range line.
    lblDistance->setText(QString::fromStdString(text("UIEDF_TO_WALL")));
    measure();
}

void TFormEditDistance::set_target_object(zel::sized_object* o)
{
    m_target_object = o;
    m_target_wall = nullptr;
    lblDistance->setText(QString::fromStdString(text("UIEDF_TO_OBJECT")));
    measure();
}

// Brings m_measured, m_distance, the allowed range and the field into line with where the objects
// stand now. It runs after every change of object, target or position, because apply computes the
// move from m_measured. Without a main object, a target or a result, the field is emptied and
// disabled.
void TFormEditDistance::measure()
{
    m_measured.reset();
    if (m_main && m_target_wall) {
        m_measured = zel::measure_distance(*m_main, *m_target_wall);
    } else if (m_main && m_target_object) {
        m_measured = zel::measure_distance(*m_main, *m_target_object);
    }
    eDistance->setEnabled(m_measured.has_value());
    if (!m_measured) {
        m_distance = 0;
        eDistance->clear();
        return;
    }
    // Keeps the value within int even after rounding to a whole millimetre: the limit 2147483637
    // can round up to 2147483640 at most, still below INT_MAX.
    const double limit = INT_MAX - 10;
    // Tenths of a millimetre: a measured 1232.4 becomes 1232 and then 1230, shown as 123 mm.
    m_distance = to_mm(static_cast<int>(std::lround(std::clamp(m_measured->distance, -limit, limit))));
    // Farther than the free room behind the object would put it through a wall.
    util::member_wrapper* binding = m_bindings.front().get();
    if (const std::optional<double> travel = zel::room_travel(*m_main, m_measured->away)) {
        // The farthest distance is today's plus the travel still free in the measured direction. A
        // negative sum, say -300 + 100, becomes 0, so that the upper end never falls below the
        // lower one.
        const double farthest = std::clamp(m_measured->distance + *travel, 0.0, limit);
        // Rounded down to a whole millimetre, as rounding up would allow a distance beyond the
        // free room: 1232.4 + 504.9 = 1737.3 gives 1730.
        binding->set_range(0, static_cast<int>(std::floor(farthest / 10.0)) * 10);
        m_range_line->watch(*binding, lblDistance->text(), QString::fromStdString(text("UIEDF_RANGE_NOTE")));
        // The dialog's one field: its line speaks of it whether or not it has the focus.
        binding->on_check = [this](util::member_wrapper& b, int, int) { m_range_line->show_for(b); };
        m_range_line->show_for(*binding);
    }
    util::update_controls(this);
}

bool TFormEditDistance::apply()
{
    // Only a typed distance moves the object: the one shown is rounded.
    if (!m_measured || !eDistance->isModified()) {
        // Setting the text from code clears Qt's modified flag and typing sets it. An untouched
        // field therefore counts as success, and OK closes the dialog without a move; otherwise an
        // object at 1232.4 would shift to the rounded 1230.
        return true;
    }
    util::member_wrapper* binding = m_bindings.front().get();
    // Reads the text into m_distance first; get_result then tells how that went.
    binding->update_member();
    std::string message;
    switch (binding->get_result(message)) {
    case util::member_wrapper::ok:
        // Works from the measurement taken before the move, which becomes outdated here; the
        // measure call after the switch renews it.
        m_main->set_position(zel::position_at_distance(*m_main, *m_measured, m_distance));
        break;
    case util::member_wrapper::not_an_integer:
        platform::ui::tell(platform::ui::current_user_interaction(), "", message + text("ERR_STRTOINT"));
        break;
    case util::member_wrapper::out_of_range:
        // The object stays; the text stays to be mended.
        platform::ui::tell(platform::ui::current_user_interaction(), "", m_range_line->refusal_of(*binding));
        m_range_line->show_for(*binding);
        // Leaves before measure, which would put the measured distance in place of the typed one.
        return false;
    default:
        platform::ui::tell(platform::ui::current_user_interaction(), "", text("ERR_NEGATIVEMEASURE"));
        break;
    }
    measure();
    refresh_views();
    return true;
}

void TFormEditDistance::refresh_views()
{
    // An object that belongs to no space has nobody to notify.
    if (zel::object_space* space = m_main ? m_main->get_object_space() : nullptr) {
        space->trigger_OnChanged(m_main);
    }
}

void TFormEditDistance::sbOKClick()
{
    if (apply()) {
        done(result_ok);
    }
}

// Escape and the window's close button arrive here too, through QDialog. The base version is not
// called because it would end with QDialog::Rejected, which is 0 and not result_cancel.
void TFormEditDistance::reject()
{
    // An object that has not moved is left alone, so no change is announced for it.
    if (m_main && m_main->get_position() != m_start_position) {
        m_main->set_position(m_start_position);
        measure();
        refresh_views();
    }
    done(result_cancel);
}

int TFormEditDistance::ShowModal()
{
    return zel::ui::exec_over(*this, m_owner);
}

void TFormEditDistance::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Over the main window beside the click that chose the target, clear of the point.
    zel::ui::place_beside_press(*this, m_owner);
    eDistance->setFocus();
    // With the whole text selected, the first key typed replaces the distance; selecting does not
    // mark the field as modified.
    eDistance->selectAll();
}

// No Qt parent will delete the dialog, so its lifetime rests with the returned pointer.
refcount_ptr<TFormEditDistance> create_edit_distance_form(QWidget* owner,
                                                          zel::translation_repository* repository)
{
    return refcount_ptr<TFormEditDistance>(new TFormEditDistance(owner, repository));
}
