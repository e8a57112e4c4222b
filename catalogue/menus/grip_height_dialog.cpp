// The grip-height dialog and its command.
#include "catalogue/menus/grip_height_dialog.h"

#include "catalogue/grips/interior_grip.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>

namespace {

// Qt makes radio buttons with the same parent exclude one another, so the parent passed here
// decides the group: the "from" and "to" choices stay independent.
QRadioButton* radio(QWidget* parent, const char* name)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(name);
    return button;
}

// A whole number, sign allowed, nothing else.
bool whole_number(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a minus but no plus and no leading blanks, which is why the callers trim.
    // "12.5" stops at the dot and is refused, as is a number too large for int.
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace

TfGripHeight::TfGripHeight(QWidget* owner, const zel::translation_repository* texts)
    : QDialog(owner), m_texts(texts)
{
    setObjectName("fGripHeight");
    zel::ui::use_main_background(*this);
    lblDistance = new QLabel(this);
    lblDistance->setObjectName("lblDistance");
    gbFrom = new QGroupBox(this);
    gbFrom->setObjectName("gbFrom");
    rbDoorTop = radio(gbFrom, "rbDoorTop");
    rbDoorBottom = radio(gbFrom, "rbDoorBottom");
    rbFloor = radio(gbFrom, "rbFloor");
    // One button in either group is checked from the start. The distance code relies on it: its
    // last else stands for the door's top, or for the grip's bottom.
    rbFloor->setChecked(true);
    gbTo = new QGroupBox(this);
    gbTo->setObjectName("gbTo");
    rbGripTop = radio(gbTo, "rbGripTop");
    rbGripCentre = radio(gbTo, "rbGripCentre");
    rbGripBottom = radio(gbTo, "rbGripBottom");
    rbGripCentre->setChecked(true);
    leDistance = new QLineEdit(this);
    leDistance->setObjectName("leDistance");
    // The filter sees key presses before the edit does, which lets eventFilter keep Enter from
    // closing the dialog.
    leDistance->installEventFilter(this);
    sbOK = new QPushButton(this);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    for (QPushButton* button : {sbOK, sbCancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would press
        // one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* from = new QVBoxLayout(gbFrom);
    for (QRadioButton* b : {rbDoorTop, rbDoorBottom, rbFloor}) {
        from->addWidget(b);
    }
    auto* to = new QVBoxLayout(gbTo);
    for (QRadioButton* b : {rbGripTop, rbGripCentre, rbGripBottom}) {
        to->addWidget(b);
    }
    auto* groups = new QHBoxLayout;
    groups->addWidget(gbFrom);
    groups->addWidget(gbTo);
    auto* distance = new QHBoxLayout;
    distance->addWidget(lblDistance);
    distance->addWidget(leDistance, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(distance);
    layout->addLayout(buttons);

    for (QRadioButton* b : {rbDoorTop, rbDoorBottom, rbFloor, rbGripTop, rbGripCentre, rbGripBottom}) {
        // clicked comes once per user action, after the checked state has changed; toggled would
        // also come for the button being switched off.
        zel::ui::connect_guarded(b, &QRadioButton::clicked, this, [this] { rbDoorTopClick(); });
    }
    zel::ui::connect_guarded(leDistance, &QLineEdit::editingFinished, this, [this] { leDistanceExit(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    // Comes last because translate() writes to widgets that have to exist by then.
    translate();
}

TfGripHeight::~TfGripHeight() = default;

void TfGripHeight::translate()
{
    const auto text = [this](const char* key) {
        return m_texts ? m_texts->get_string(key) : std::string(key);
    };
    const auto joined = [&text](const char* first, const char* second) {
        return QString::fromStdString(text(first) + ": " + text(second));
    };
    lblDistance->setText(QString::fromStdString(text("GT_DISTANCE")));
    gbFrom->setTitle(QString::fromStdString(text("GT_FROM")));
    rbDoorTop->setText(joined("GT_DOOR", "GT_TOPSIDE"));
    rbDoorBottom->setText(joined("GT_DOOR", "GT_UNDERSIDE"));
    rbFloor->setText(QString::fromStdString(text("GT_FLOOR")));
    gbTo->setTitle(QString::fromStdString(text("GT_TO")));
    rbGripTop->setText(joined("ODN_GRIP", "GT_TOPSIDE"));
    rbGripCentre->setText(joined("ODN_GRIP", "GT_CENTER"));
    rbGripBottom->setText(joined("ODN_GRIP", "GT_UNDERSIDE"));
    sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));
}

void TfGripHeight::set_caption(const std::string& text)
{
    setWindowTitle(QString::fromStdString(text));
}

void TfGripHeight::set_grip(zel::interior_grip* grip)
{
    m_grip = grip;
    show_distance();
}

// Needs a grip; show_distance checks for one before calling. Local y runs from 0 at the grip's
// bottom to its height at the top, and the chosen point is then converted to world coordinates.
int TfGripHeight::grip_reference() const
{
    const int height = m_grip->get_size().y;
    // The division drops a remainder: a height of 321 has its centre at 160.
    const int at = rbGripTop->isChecked() ? height : rbGripCentre->isChecked() ? height / 2 : 0;
    return m_grip->local_to_world(vector3<int>(0, at, 0)).y;
}

void TfGripHeight::show_distance()
{
    if (!m_grip) {
        m_distance = 0;
    } else {
        const int g = grip_reference();
        if (rbFloor->isChecked()) {
            // The door is the grip's parent. If that is not a sized object, a distance from the
            // door cannot be formed and the previous value stands.
            m_distance = g;
        } else if (const auto* door = dynamic_cast<const zel::sized_object*>(m_grip->get_parent())) {
            if (rbDoorBottom->isChecked()) {
                m_distance = g - door->local_to_world(vector3<int>(0, 0, 0)).y;
            } else {
                // From the top the subtraction is turned round, so a grip within the door gives
                // positive values either way. With a door from 1000 to 21000 and the grip's end at
                // 11500, the bottom gives 10500 (shown as 1050) and the top 9500 (shown as 950).
                m_distance = door->local_to_world(vector3<int>(0, door->get_size().y, 0)).y - g;
            }
        }
    }
    // Tenths are cut off for display: 10504 reads 1050, while m_distance keeps the exact value.
    leDistance->setText(QString::number(m_distance / 10));
}

void TfGripHeight::apply_distance()
{
    auto* door = m_grip ? dynamic_cast<zel::sized_object*>(m_grip->get_parent()) : nullptr;
    int typed = 0;
    // The door is required even when measuring from the floor, because the grip's position is
    // stored in the door's coordinates. Text that is not a whole number leaves the grip where it
    // is.
    if (!door || !whole_number(leDistance->text().trimmed().toStdString(), typed)) {
        return;
    }
    // Starts from the present world position and replaces y alone, so the grip keeps its other two
    // world coordinates in this step.
    vector3<int> p = door->local_to_world(m_grip->get_position());
    const int d = typed * 10;
    if (rbFloor->isChecked()) {
        p.y = d;
    } else if (rbDoorBottom->isChecked()) {
        p.y = door->local_to_world(vector3<int>(0, 0, 0)).y + d;
    } else {
        p.y = door->local_to_world(vector3<int>(0, door->get_size().y, 0)).y - d;
    }
    const int height = m_grip->get_size().y;
    // Up to here p.y is the height of the chosen end, but a position refers to the grip's bottom.
    // For a height of 320 and a centre wanted at 10500, p.y becomes 10340. The halving must match
    // grip_reference, or the distance shown afterwards would differ from the one typed.
    if (rbGripTop->isChecked()) {
        p.y -= height;
    } else if (rbGripCentre->isChecked()) {
        p.y -= height / 2;
    }
    vector3<int> q = door->world_to_local(p);
    m_grip->adapt_placing_position(m_grip, q, door);
    m_grip->set_position(q);
    m_grip->set_flag(zel::flag_grip_calc_refpos_from_pos);
    // Reads the distance back from the grip, so the edit shows where it really stands and
    // m_distance agrees with the text, which sbOKClick compares.
    show_distance();
}

void TfGripHeight::rbDoorTopClick()
{
    // Another reference changes the number shown and leaves the grip in place.
    show_distance();
}

void TfGripHeight::leDistanceExit()
{
    int typed = 0;
    // Parsed here as well as in apply_distance, so that unusable text neither touches the placing
    // mode nor reports a change.
    if (!m_grip || !whole_number(leDistance->text().trimmed().toStdString(), typed)) {
        return;
    }
    // Precise placing is switched on for this one move and then put back as it was; the change is
    // reported after that.
    const bool precise = m_grip->precise_placing();
    m_grip->set_precise_placing(true);
    apply_distance();
    m_grip->set_precise_placing(precise);
    if (zel::object_space* space = m_grip->get_object_space()) {
        space->trigger_OnChanged(m_grip);
    }
}

bool TfGripHeight::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the edit accepts the distance and keeps the dialog open.
    if (watched == leDistance && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            zel::ui::run_guarded("leDistance", [this] { leDistanceExit(); });
            // The key is used up here, so the edit does not emit editingFinished for it and the
            // distance is not applied twice.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfGripHeight::sbOKClick()
{
    // A distance typed but not yet applied (no Enter, the focus still in the
    // edit) is applied before the dialog closes.
    if (leDistance->text().trimmed() != QString::number(m_distance / 10)) {
        // The comparison uses the same rounding as show_distance. At 10504 tenths an untouched
        // edit reads 1050 and counts as unchanged, so this step does not move the grip to 10500.
        // Unusable text is ignored by leDistanceExit and the dialog still closes with OK.
        leDistanceExit();
    }
    done(result_ok);
}

void TfGripHeight::sbCancelClick()
{
    done(result_cancel);
}

// Escape and closing the window arrive here, so they revert like the Cancel button.
void TfGripHeight::reject()
{
    done(result_cancel);
}

namespace zel::menus {

namespace {

grip_height_dialog_runner& grip_runner_slot()
{
    static grip_height_dialog_runner runner;
    return runner;
}

} // namespace

grip_height_dialog_runner set_grip_height_dialog_runner(grip_height_dialog_runner runner)
{
    return std::exchange(grip_runner_slot(), std::move(runner));
}

void cm_edit_grip_height(QObject*, object* o)
{
    auto* grip = dynamic_cast<interior_grip*>(o);
    if (!grip) {
        // A null object ends here too, since the cast yields null for it.
        return;
    }
    object_space* space = grip->get_object_space();
    // The repository is passed in at once because the constructor sets the captions before a grip
    // is known.
    TfGripHeight dialog(QApplication::activeWindow(), grip->get_repository());
    dialog.set_caption(grip->get_display_name());
    dialog.set_grip(grip);
    const int result =
        grip_runner_slot() ? grip_runner_slot()(dialog) : ui::exec_over(dialog, QApplication::activeWindow());
    if (!space) {
        return;
    }
    // The grip has already been moved by the dialog; OK records that move and another result takes
    // it back.
    if (result == TfGripHeight::result_ok) {
        space->request_undo(grip);
    } else {
        space->request_revert(grip);
    }
}

} // namespace zel::menus
