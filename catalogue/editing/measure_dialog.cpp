// What the measuring dialogs share: committing fields, bad input, OK and Cancel.
#include "catalogue/editing/measure_dialog.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "modelbase/debug.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/field_events.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// Tenths of a millimetre as whole millimetres with the unit.
std::string rounded_mm_text(int tenths)
{
    // Dividing by 10.0 keeps the fraction for lround, which rounds halves away from zero: 1234
    // gives "123 mm", 1235 gives "124 mm". An integer division would cut both to 123.
    return std::to_string(std::lround(tenths / 10.0)) + " mm";
}

// The measuring dialogs that exist now, the newest last.
std::vector<measure_dialog*>& living_measure_dialogs()
{
    // Holds plain pointers without owning them. The constructor adds each dialog and the
    // destructor takes it out, so an entry can be followed as long as it is still in this list.
    static std::vector<measure_dialog*> dialogs;
    return dialogs;
}

} // namespace

// Only the pointer of the name is kept, so the string must outlive the dialog; a literal does.
measure_dialog::measure_dialog(QWidget* parent, const char* name) : QDialog(parent), m_name(name)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    zel::ui::use_main_background(*this);
    zel::p_interface* host = current_frame_collection().get_frame_host();
    // Stays null without a frame host; conflict_test, fetch_bounds and changed then do without the
    // design.
    m_space = host ? host->get_object_space() : nullptr;
    living_measure_dialogs().push_back(this);
}

measure_dialog::~measure_dialog()
{
    std::vector<measure_dialog*>& dialogs = living_measure_dialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
    // The bindings end here, while child fields still exist: Qt deletes a dialog's children later,
    // in the base class destructor.
    m_bindings.clear();
}

void measure_dialog::release_box(const zel::placebox* box)
{
    if (!box) {
        return;
    }
    // A copy: closing a dialog may run code that makes or ends another.
    const std::vector<measure_dialog*> dialogs = living_measure_dialogs();
    for (measure_dialog* d : dialogs) {
        const std::vector<measure_dialog*>& now = living_measure_dialogs();
        if (std::find(now.begin(), now.end(), d) == now.end() || d->m_box != box) {
            // The order of the two tests matters: d comes from the copy and may already be
            // deleted, so its m_box is read only once d was found among the living dialogs.
            continue;
        }
        // Set before reject(), because closing can move the focus, and the event filter must no
        // longer turn that into a commit on a box that is about to go.
        d->m_released = true;
        d->m_box = nullptr;
        d->m_space = nullptr;
        get_debug().log(DEBUG_TRACE, std::string("Measuring dialog ") + d->m_name +
                                         " closed: the placing it measured has ended");
        // A dialog that is not shown is only marked; if its OK or Cancel runs later, it closes
        // with 2 and commits nothing.
        if (d->isVisible()) {
            d->reject();
        }
    }
}

std::string measure_dialog::text(const char* key) const
{
    return catalogue_translations.get_string(key);
}

// m_bindings owns the wrapper, which writes to the value when the field is read, so the value must
// live as long as the dialog. Bind a field before giving it a range: watch_range does nothing for
// an unbound one.
void measure_dialog::bind(QWidget* field, int* value)
{
    m_bindings.emplace_back(new util::member_wrapper(field, value));
    field->installEventFilter(this);
    // In an editable combo box the inner line edit receives the typing, so it needs the filter as
    // well; lineEdit() is null for a combo box that only offers its list.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        combo->lineEdit()->installEventFilter(this);
    }
}

bool measure_dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (m_released) {
        // The box has gone: no field is committed any more.
        return QDialog::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // A combo box's line edit stands for its combo box.
    if (widget && !util::member_wrapper::of(widget) && widget->parentWidget() &&
        qobject_cast<QComboBox*>(widget->parentWidget())) {
        widget = widget->parentWidget();
    }
    if (widget && util::member_wrapper::of(widget)) {
        zel::ui::dispatch_field_event(*event, m_name,
                                      {[&] { editEnter(widget); }, [&] { editExit(widget); },
                                       [&](int key) { editKeyUp(widget, key); }});
    }
    return QDialog::eventFilter(watched, event);
}

// Nothing is read yet on leaving. When the focus goes to a button instead of another field, the
// text waits for OK, or for Cancel where that commits.
void measure_dialog::editExit(QWidget* sender)
{
    if (sender) {
        m_last_field = sender;
    }
}

// The entered field is ignored on purpose: commit() works on m_last_field, the one left before.
void measure_dialog::editEnter(QWidget*)
{
    commit();
}

void measure_dialog::editKeyUp(QWidget* sender, int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && sender) {
        // The field still has the focus, so editExit has not named it yet; commit() would
        // otherwise read an earlier field.
        m_last_field = sender;
        commit();
    }
}

// Called directly and not through the event filter, so it needs its own test for a released box.
void measure_dialog::cbxSelect(QWidget* sender)
{
    if (m_released) {
        return;
    }
    m_last_field = sender;
    commit();
}

void measure_dialog::keyPressEvent(QKeyEvent* event)
{
    if (takes_keys()) {
        FormKeyPress(event->key());
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        // Enter commits a field; Escape closes only as OK under the setting.
        event->accept();
        // Returning here keeps the key from QDialog, where Enter would press the default button
        // and Escape would reject the dialog.
        return;
    }
    QDialog::keyPressEvent(event);
}

void measure_dialog::FormKeyPress(int key)
{
    // Goes through the whole OK path, so a refused value keeps the dialog open on Escape too.
    // Without the setting, Escape does nothing.
    if (key == Qt::Key_Escape && qrv_settings.quick_skip_forms) {
        sbOKClick();
    }
}

void measure_dialog::sbOKClick()
{
    if (m_released) {
        done(2);
        return;
    }
    // A value refused here (also by the commit that the field's focus
    // runs) keeps the dialog open on its field.
    m_refused = false;
    if (m_last_field) {
        m_last_field->setFocus();
    }
    // m_refused is tested besides the result because setFocus() can start a commit through
    // editEnter, which drops the result. The second commit may then succeed on the kept value.
    // may_close() is asked only after both have passed.
    if (!commit() || m_refused || !may_close()) {
        return;
    }
    const int result = ok_result();
    // A derived dialog may return another result than 1; it then closes without confirmed().
    if (result == 1) {
        confirmed();
    }
    done(result);
}

void measure_dialog::sbCancelClick()
{
    if (commits_on_cancel() && !m_released) {
        // The result is ignored: a refused value is told, but the dialog closes all the same.
        commit();
    }
    done(2);
}

bool measure_dialog::read_field(QWidget* field)
{
    util::member_wrapper* binding = util::member_wrapper::of(field);
    if (!binding) {
        // A field without a binding has nothing to read and counts as accepted.
        return true;
    }
    binding->read();
    std::string message;
    const int result = binding->error(message);
    if (result == util::member_wrapper::ok) {
        return true;
    }
    // Set before the message is shown, since focus changes around the message can run another
    // commit.
    m_refused = true;
    if (result == util::member_wrapper::out_of_range) {
        tell(zel::ui::range_line::refusal(*binding, field->property("zel_range_caption").toString(),
                                          &catalogue_translations));
        return false;
    }
    tell(result == util::member_wrapper::negative ? text("ERR_NEGATIVEMEASURE") : message + text("ERR_STRTOINT"));
    return false;
}

void measure_dialog::tell(const std::string& message) const
{
    platform::ui::message_box box;
    box.text = message;
    platform::ui::current_user_interaction().show_message(box);
}

QString measure_dialog::caption_name(const QLabel* caption)
{
    return !caption ? QString() : caption->toolTip().isEmpty() ? caption->text() : caption->toolTip();
}

QLabel* measure_dialog::add_range_line(int x, int y, int width)
{
    lblRange = zel::ui::make_form_label(this, "lblRange", x, y, width);
    lblRange->setFixedHeight(32);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);
    return lblRange;
}

void measure_dialog::watch_range(QWidget* field, int low, int high, const QLabel* caption)
{
    util::member_wrapper* binding = util::member_wrapper::of(field);
    if (!binding) {
        return;
    }
    // The dialog's rules refuse a value outside and tell its range.
    binding->set_range(low, high, false);
    // The line exists only after add_range_line, so that call must come before the fields are
    // watched; otherwise the range is set on the binding but no line shows it.
    if (m_range_line) {
        m_range_line->watch(*binding, caption_name(caption));
    }
}

void measure_dialog::tell_out_of_range(const QLabel* caption, int low, int high) const
{
    platform::ui::message_box box;
    box.caption = windowTitle().toStdString();
    // A distance's caption is its picture's hint.
    const QString name = caption_name(caption);
    // With the caption "Width" and the range 0 to 6004, the text reads "Width: ", the translated
    // message, then "0 mm - 600 mm.". Without a name the colon goes too.
    box.text = (name.isEmpty() ? std::string() : name.toStdString() + ": ") + text("ERR_MEASURE_RANGE") + " " +
               rounded_mm_text(low) + " - " + rounded_mm_text(high) + ".";
    box.kind = platform::ui::icon::warning;
    platform::ui::current_user_interaction().show_message(box);
}

// True means refused, the reverse of read_field, where false does.
bool measure_dialog::told(const zel::measure::refusal& r, const QLabel* caption)
{
    if (!r) {
        return false;
    }
    m_refused = true;
    tell_out_of_range(caption, r.low, r.high);
    return true;
}

void measure_dialog::conflict_test(bool conflict_search)
{
    if (!m_box || !m_space) {
        return;
    }
    zel::conflict_visitor visitor;
    visitor.set_placed_object(m_box->get_master());
    visitor.set_placing_box(m_box);
    // The state is only raised here: without a conflict nothing is written, and an earlier error
    // state stays.
    if (zel::run_conflict_loop(visitor, zel::find_conflicting_objects(m_box, conflict_search))) {
        m_box->set_error_state(1);
    }
}

// The value returned is the one the caller put into the list, so it dates from the call; the first
// matching edit wins.
std::pair<zel::measure::field, int> measure_dialog::focused_distance(std::initializer_list<distance_edit> edits) const
{
    const QWidget* focused = focusWidget();
    for (const distance_edit& e : edits) {
        if (focused && e.edit == focused) {
            return {e.side, e.value};
        }
    }
    return {zel::measure::field::none, 0};
}

int measure_dialog::rounded_rotation() const
{
    return m_box ? zel::measure::whole_degrees(m_box->get_rotation()) : 0;
}

void measure_dialog::fetch_bounds()
{
    if (!m_box || !m_space) {
        // Emptied so that no rectangle of an earlier fetch is used further.
        m_bounds = zel::xz_bounds();
        return;
    }
    // Spans the box from its origin to its size. The result is a snapshot: it does not follow when
    // the box is moved, turned or resized afterwards.
    m_bounds = m_space->get_xz_bounds(m_box, vector3<double>(0, 0, 0), vector3<double>(m_box->get_size()), 0);
}

void measure_dialog::normalise()
{
    if (!m_box) {
        return;
    }
    int rotation = rounded_rotation();
    vector3<int> size = m_box->get_size();
    // Half a turn flips both axes, so both signs change and the box covers the same floor. Size x
    // 600, z -400 at 90 degrees becomes x -600, z 400 at 270; the width is then put right below by
    // moving the origin.
    if (size.z < 0) {
        rotation = (rotation + 180) % 360;
        size.x = -size.x;
        size.z = -size.z;
    }
    // Must come before local_to_world, which has to work with the turned axes. The rotation is
    // written back in whole degrees even when the size was positive already.
    m_box->set_rotation(rotation);
    vector3<int> origin = m_box->get_position();
    if (size.x < 0) {
        // The far end of the negative width becomes the origin: with x -600 the origin moves to
        // local -600 and the width becomes 600.
        origin = m_box->local_to_world(vector3<int>(size.x, 0, 0));
        size.x = -size.x;
    }
    m_box->set_position(origin);
    m_box->set_size(size);
}

void measure_dialog::place_window()
{
    // Without a parent, the window of the host's left panel serves instead; with neither, the
    // position is left alone.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) {
        if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
            if (QWidget* panel = host->get_left_panel()) {
                main = panel->window();
            }
        }
    }
    if (!main) {
        return;
    }
    // Beside the click that opened it, over the main window.
    zel::ui::place_beside_press(*this, main);
}

void measure_dialog::changed()
{
    // Null after release_box too, so no change is announced for a box that has gone.
    if (m_space) {
        m_space->trigger_OnChanged(m_box);
    }
}
