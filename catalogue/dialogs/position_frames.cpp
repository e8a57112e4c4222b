// The position, wall-attachment and blende-height frames of the door-system
// measuring wizard and dialogs.
#include "catalogue/dialogs/position_frames.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_fields.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_extent.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/field_events.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// The whole number typed; a text that is no whole number shows the default
// again and gives it.
int position_typed_integer(QLineEdit* edit, int fallback)
{
    // The field is rewritten only when the text is refused. QLineEdit::setText also clears the
    // modified flag, so a refused text does not count as an edit afterwards.
    int value = 0;
    if (util::parse_whole_number(edit->text().toStdString(), value)) {
        return value;
    }
    edit->setText(QString::number(fallback));
    return fallback;
}

// palette() is read into a copy, so the new colour shows only once setPalette hands the copy back.
// The other roles of the field's palette stay as they were.
void position_edit_background(QLineEdit* edit, const QColor& colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    edit->setPalette(palette);
}

QString position_text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

} // namespace

// ---- TfrPosition ----

TfrPosition::TfrPosition(QWidget* parent) : QWidget(parent)
{
    setObjectName("frPosition");
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(0, 0, 164, 126);
    // The order of the names fixes the index used throughout the frame: 0 up/back, 1 down/front, 2
    // left, 3 right. index_of, the marker's distances, the arrow directions and the range titles
    // follow it, and opposite sides must stay neighbours (0 with 1, 2 with 3) because refresh
    // pairs them by flipping the lowest bit.
    const zel::ui::distance_fields distances = zel::ui::make_distance_fields(
        GroupBox1, {"eUp", "eDown", "eLeft", "eRight"}, {"imgDistBack1", "imgDistFront1", "imgDistLeft1", "imgDistRight1"});
    eUp = distances.edits[0];
    eDown = distances.edits[1];
    eLeft = distances.edits[2];
    eRight = distances.edits[3];
    imgDistBack1 = distances.arrows[0];
    imgDistFront1 = distances.arrows[1];
    imgDistLeft1 = distances.arrows[2];
    imgDistRight1 = distances.arrows[3];
    for (QLineEdit* edit : {eUp, eDown, eLeft, eRight}) {
        edit->installEventFilter(this);
    }
    QLineEdit* edits[] = {eUp, eDown, eLeft, eRight};
    for (int i = 0; i < 4; ++i) {
        // Each wrapper keeps a pointer to its field and to its entry in m_shown. Members are
        // destroyed before QWidget deletes its children, so the wrappers go while the fields still
        // exist.
        m_ranges.emplace_back(new util::member_wrapper(edits[i], &m_shown[i]));
    }
    setFixedSize(164, 126);

    // Both marks are created here, before there is an object space, so the other methods need no
    // null check on them. They enter a space only in attach_to_space.
    m_marker.arrow = new zel::arrow(&catalogue_translations);
    m_marker.arrow->set_color(graphics::color(0, 0, 255));
    m_marker.arrow->hide();
    m_marker.crosshair = new zel::crosshair(&catalogue_translations);
    m_marker.crosshair->set_color(graphics::color(0, 0, 255));
    m_marker.crosshair->set_size(500);
    m_marker.crosshair->set_state(0);
}

// The marks are not Qt children, so the frame deletes them itself, while the group box and its
// fields go with the parent widget.
TfrPosition::~TfrPosition()
{
    // Deleting a mark takes it out of its object space.
    delete m_marker.arrow;
    delete m_marker.crosshair;
}

// The event is passed on to QWidget after the handlers have run, so the field still does its own
// focus handling.
bool TfrPosition::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && index_of(edit) >= 0) {
        zel::ui::dispatch_field_event(*event, "position frame",
                                      {[this, edit] { eEditEnter(edit); }, [this, edit] { eEditExit(edit); }, {}});
    }
    return QWidget::eventFilter(watched, event);
}

// Gives -1 for a field that is not one of the four. The callers test for this before they use the
// result as an array index.
int TfrPosition::index_of(const QLineEdit* edit) const
{
    const QLineEdit* edits[] = {eUp, eDown, eLeft, eRight};
    for (int i = 0; i < 4; ++i) {
        if (edits[i] == edit) {
            return i;
        }
    }
    return -1;
}

// The distances come first because the arrow's length and the field texts are both taken from
// them. Before the frame is attached only the point is stored, and attach_to_space catches up on
// the rest. on_change is not called, so an owner can set the point without hearing its own change
// back.
void TfrPosition::set_point(int x, int z)
{
    m_marker.x = ::to_mm(x);
    m_marker.z = ::to_mm(z);
    compute_distances();
    update_arrow();
    refresh();
}

void TfrPosition::set_active(bool active)
{
    GroupBox1->setEnabled(active);
    for (QLineEdit* edit : {eUp, eDown, eLeft, eRight}) {
        edit->setEnabled(active);
    }
}

void TfrPosition::attach_to_space()
{
    // A second call must not add the marks again. When the host has no space yet, the pointer
    // stays null and a later call tries once more.
    if (m_marker.space) {
        return;
    }
    m_marker.space = zel::ui::frame_host_space();
    if (m_marker.space) {
        m_marker.space->add_object(m_marker.arrow);
        m_marker.space->add_object(m_marker.crosshair);
        // A point set before attaching has no distances yet, since compute_distances does nothing
        // without a space.
        compute_distances();
        update_arrow();
        refresh();
    }
}

void TfrPosition::compute_distances()
{
    if (!m_marker.space) {
        return;
    }
    // The extent is looked up at the point itself, so the walls that count can change when the
    // point moves. With z from 0 to 40000 and the point at z 12000, back is 12000 and front is
    // 28000.
    const zel::xz_bounds b = zel::room_extent_at(*m_marker.space, m_marker.x, m_marker.z);
    const double d[4] = {m_marker.z - b.z_min, b.z_max - m_marker.z, m_marker.x - b.x_min, b.x_max - m_marker.x};
    for (int i = 0; i < 4; ++i) {
        // A side without a wall is capped at the unbounded value, which keeps the rounded result
        // within a fixed limit.
        m_marker.distances[i] = static_cast<int>(std::llround(std::min(d[i], zel::xz_bounds::unbounded)));
    }
}

// Must run after any change to the point, the distances or the highlighted index, as it reads all
// three. It places the marks but does not show them; that is left to eEditEnter.
void TfrPosition::update_arrow()
{
    if (!m_marker.space) {
        return;
    }
    // The marks lie just above the top of the space, so that its contents do not cover them in
    // plan.
    const int h = m_marker.space->get_height() + 10;
    const vector3<int> at(m_marker.x, h, m_marker.z);
    const int length = m_marker.distances[m_marker.highlighted];
    // Towards the wall the highlighted distance is measured to.
    static const vector3<int> directions[4] = {vector3<int>(0, 0, -1), vector3<int>(0, 0, 1), vector3<int>(-1, 0, 0),
                                               vector3<int>(1, 0, 0)};
    const vector3<int>& dir = directions[m_marker.highlighted];
    m_marker.arrow->set_begin_point(at);
    // Only one component of the direction is non-zero, so the arrow runs along a single axis. From
    // x 15000 with left highlighted and a distance of 15000, it ends at x 0.
    m_marker.arrow->set_end_point(vector3<int>(at.x + dir.x * length, h, at.z + dir.z * length));
    m_marker.crosshair->set_position(at);
}

void TfrPosition::refresh()
{
    QLineEdit* edits[] = {eUp, eDown, eLeft, eRight};
    for (int i = 0; i < 4; ++i) {
        // Tenths of a millimetre become whole millimetres: 12340 is shown as 1234.
        edits[i]->setText(QString::number(::to_mm(m_marker.distances[i]) / 10));
        // Only typing by the user may count as a change; eEditExit relies on this flag to tell a
        // mere visit to the field from an edit.
        edits[i]->setModified(false);
    }
    // A distance and the one opposite span the room through the point.
    if (m_marker.space) {
        for (int i = 0; i < 4; ++i) {
            // i ^ 1 gives the opposite side: 0 and 1 swap, as do 2 and 3. Distances of 12000 and
            // 28000 make an extent of 40000, the upper limit for both fields.
            const int extent = m_marker.distances[i] + m_marker.distances[i ^ 1];
            m_ranges[static_cast<std::size_t>(i)]->set_range(0, ::to_mm(extent), false);
        }
    }
}

// The line refers to the frame's own range wrappers, so later calls of refresh change the limits
// of the same objects it was given.
void TfrPosition::watch_ranges(zel::ui::range_line& line, const QString& title)
{
    const char* keys[] = {"UIMSF_DISTBACK", "UIMSF_DISTFRONT", "UIMSF_DISTLEFT", "UIMSF_DISTRIGHT"};
    for (std::size_t i = 0; i < 4; ++i) {
        line.watch(*m_ranges[i], title + QStringLiteral(", ") + position_text(keys[i]));
    }
}

void TfrPosition::changed_view() const
{
    if (m_marker.space) {
        m_marker.space->trigger_OnChanged();
    }
}

void TfrPosition::eEditEnter(QLineEdit* edit)
{
    const int index = index_of(edit);
    if (index < 0) {
        return;
    }
    // Remembered even without a space, so that a later attach_to_space aims the arrow at the right
    // wall.
    m_marker.highlighted = index;
    if (m_marker.space) {
        update_arrow();
        m_marker.arrow->show();
        m_marker.crosshair->set_state(1);
    }
    changed_view();
}

void TfrPosition::eEditExit(QLineEdit* edit)
{
    const int index = index_of(edit);
    if (index < 0) {
        return;
    }
    // The marks are put away before the text is judged, so they disappear for a refused text as
    // well.
    if (m_marker.space) {
        m_marker.arrow->hide();
        m_marker.crosshair->set_state(0);
    }
    int typed = 0;
    // The limits are in tenths of a millimetre and the text is in millimetres, hence the factor 10
    // in the comparison below. Both ends are allowed: with an extent of 40000, 4000 is accepted
    // and 4001 is refused.
    const util::member_wrapper& range = *m_ranges[static_cast<std::size_t>(index)];
    if (edit->isModified() && !util::parse_whole_number(edit->text().toStdString(), typed)) {
        // No number: the distance is shown again and the point stays.
        refresh();
    } else if (edit->isModified() && range.has_range() && (typed * 10 < range.low() || typed * 10 > range.high())) {
        // Beyond the room: the text stays, marked, and the point stays.
    } else if (edit->isModified()) {
        int* d = m_marker.distances;
        const int value = typed * 10;
        // The point moves by the difference between the typed and the old distance. Back and left
        // grow with the coordinate, front and right shrink with it: raising back from 5000 to 6000
        // adds 1000 to z, while raising front by the same amount takes 1000 from z.
        switch (index) {
        case 0:
            m_marker.z += value - d[0];
            break;
        case 1:
            m_marker.z += d[1] - value;
            break;
        case 2:
            m_marker.x += value - d[2];
            break;
        default:
            m_marker.x += d[3] - value;
            break;
        }
        compute_distances();
        // Set after the recomputation so that the field keeps exactly what was typed, even if the
        // extent at the new point differs. Without a space this is the only distance that changes.
        d[index] = value;
        update_arrow();
        refresh();
        // Reached only for an accepted edit, after the marker and the fields agree, so the owner
        // can read the frame's state from the callback.
        if (on_change) {
            on_change(*this, index, m_marker.z, m_marker.x);
        }
    }
    changed_view();
}

// ---- TfrWallAttachment ----

TfrWallAttachment::TfrWallAttachment(QWidget* parent) : QWidget(parent)
{
    setObjectName("frWallAttachment");
    grpWallAttachment = new QGroupBox(this);
    grpWallAttachment->setObjectName("grpWallAttachment");
    grpWallAttachment->setGeometry(0, 0, 200, 110);
    cbAttachment = new QCheckBox(grpWallAttachment);
    cbAttachment->setObjectName("cbAttachment");
    cbAttachment->setGeometry(8, 22, 184, 22);
    cbPlinth = new QCheckBox(grpWallAttachment);
    cbPlinth->setObjectName("cbPlinth");
    cbPlinth->setGeometry(8, 48, 184, 22);
    lblPlinthDepth = zel::ui::make_form_label(grpWallAttachment, "lblPlinthDepth", 8, 78, 110);
    ePlinthDepth = zel::ui::make_form_edit(grpWallAttachment, "ePlinthDepth", 124, 78, 60);
    ePlinthDepth->installEventFilter(this);
    setFixedSize(200, 110);

    // A click of the user, never a state set from code, runs the handlers.
    zel::ui::connect_guarded(cbAttachment, &QCheckBox::clicked, this, [this] { cbAttachmentClick(); });
    zel::ui::connect_guarded(cbPlinth, &QCheckBox::clicked, this, [this] { cbPlinthClick(); });
    // The signal covers the whole application. on_focus_changed picks out the moves that cross the
    // border of this frame.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old_focus, QWidget* new_focus) { on_focus_changed(old_focus, new_focus); });

    // Created whether or not there is a space, so FrameEnter and FrameExit can use it without a
    // null check.
    m_crosshair = new zel::crosshair(&catalogue_translations);
    m_crosshair->set_color(graphics::color(0, 0, 255));
    m_crosshair->set_size(500);
    m_crosshair->set_state(0);
    m_space = zel::ui::frame_host_space();
    if (m_space) {
        m_space->add_object(m_crosshair);
    }
}

TfrWallAttachment::~TfrWallAttachment()
{
    delete m_crosshair;
}

bool TfrWallAttachment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ePlinthDepth) {
        zel::ui::dispatch_field_event(*event, "wall attachment frame", {{}, [this] { ePlinthDepthExit(); }, {}});
    }
    return QWidget::eventFilter(watched, event);
}

// Only stores the record. The controls show it after refresh() or set_active(true).
void TfrWallAttachment::set_wall_end(const zel::doors::wall_snap_params& end)
{
    m_end = end;
}

void TfrWallAttachment::get_wall_end(zel::doors::wall_snap_params& end) const
{
    end = m_end;
}

// The inactive state is not stored: any later refresh() enables the controls again according to
// the record, so deactivate after refreshing, not before.
void TfrWallAttachment::set_active(bool active)
{
    if (active) {
        refresh();
        return;
    }
    cbAttachment->setEnabled(false);
    cbPlinth->setEnabled(false);
    ePlinthDepth->setEnabled(false);
    position_edit_background(ePlinthDepth, zel::ui::to_qcolor(UI::clMainBackground));
}

void TfrWallAttachment::refresh()
{
    // The click handlers return at once while this is set, so filling the boxes cannot write back
    // into the record halfway through.
    m_busy = true;
    // Only the values 2 (attached) and 0 (none) set the box; with any other value it keeps its
    // last state.
    if (m_end.m_attachment == 2) {
        cbAttachment->setChecked(true);
    } else if (m_end.m_attachment == 0) {
        cbAttachment->setChecked(false);
    }
    // The plinth depth is held in whole millimetres, unlike the other lengths of these frames, so
    // it is shown without conversion.
    ePlinthDepth->setText(QString::number(m_end.m_baseboard_depth));
    ePlinthDepth->setModified(false);
    cbPlinth->setChecked(m_end.m_baseboard);
    m_busy = false;
    update_enabled();
}

// The controls depend on each other in a chain: the plinth box needs a wall attachment, and the
// depth field needs the plinth box ticked as well. The background follows the depth field's state.
void TfrWallAttachment::update_enabled()
{
    cbAttachment->setEnabled(true);
    if (m_end.m_attachment == 0) {
        cbPlinth->setEnabled(false);
        ePlinthDepth->setEnabled(false);
        position_edit_background(ePlinthDepth, zel::ui::to_qcolor(UI::clMainBackground));
    } else if (m_end.m_attachment == 2) {
        cbPlinth->setEnabled(true);
        ePlinthDepth->setEnabled(m_end.m_baseboard);
        position_edit_background(ePlinthDepth, m_end.m_baseboard ? QColor(Qt::white)
                                                            : zel::ui::to_qcolor(UI::clMainBackground));
    }
}

void TfrWallAttachment::translate()
{
    cbAttachment->setText(position_text("UISMF_ATTACHMENT"));
    cbPlinth->setText(position_text("UIRMF_BASEBOARD"));
    lblPlinthDepth->setText(position_text("GT_DEPTH") + " (mm)");
}

// Turns straight variant 0 into 1 when the plinth is too deep: at a depth of 24 the variant
// changes, at 23 it stays. It works in one direction only, so a smaller depth later does not bring
// variant 0 back.
void TfrWallAttachment::keep_attachment_fitting()
{
    if (m_end.m_baseboard && m_end.m_baseboard_depth > 23 && m_end.m_attachment == 2 &&
        m_end.m_straight_variant == 0) {
        m_end.m_straight_variant = 1;
    }
}

// Common end of every user edit. The record is adjusted before it is shown and reported, so the
// owner never receives an attachment that does not fit the plinth. The owner gets a pointer to the
// frame's own record, not a copy.
void TfrWallAttachment::changed()
{
    keep_attachment_fitting();
    refresh();
    if (on_change) {
        on_change(*this, &m_end);
    }
}

void TfrWallAttachment::cbAttachmentClick()
{
    if (m_busy) {
        return;
    }
    // The plinth flag and depth stay in the record when the attachment is removed, so ticking the
    // box again brings them back.
    m_end.m_attachment = cbAttachment->isChecked() ? 2 : 0;
    changed();
}

void TfrWallAttachment::cbPlinthClick()
{
    if (m_busy) {
        return;
    }
    m_end.m_baseboard = cbPlinth->isChecked();
    changed();
}

void TfrWallAttachment::ePlinthDepthExit()
{
    // Merely passing through the field reports nothing.
    if (!ePlinthDepth->isModified()) {
        return;
    }
    m_end.m_baseboard_depth = position_typed_integer(ePlinthDepth, m_end.m_baseboard_depth);
    changed();
}

// Either pointer may be null, for example when the application gains or loses the focus; null
// counts as outside. A move between two controls of the frame is neither an entry nor an exit.
void TfrWallAttachment::on_focus_changed(QWidget* old_focus, QWidget* new_focus)
{
    const bool was_inside = old_focus && isAncestorOf(old_focus);
    const bool is_inside = new_focus && isAncestorOf(new_focus);
    if (!was_inside && is_inside) {
        zel::ui::run_guarded("wall attachment frame: entered", [this] { FrameEnter(); });
    } else if (was_inside && !is_inside) {
        zel::ui::run_guarded("wall attachment frame: left", [this] { FrameExit(); });
    }
}

void TfrWallAttachment::FrameEnter()
{
    if (m_end.m_wall) {
        // m_position is measured along the wall's own x axis, so the wall converts it to room
        // coordinates before the cross is placed there.
        const vector3<double> at = m_end.m_wall->local_to_world(vector3<double>(m_end.m_position, 0.0, 0.0));
        m_crosshair->set_position(vector3<int>(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
                                               static_cast<int>(std::lround(at.z))));
        m_crosshair->set_state(1);
    } else {
        m_crosshair->set_state(0);
    }
    if (m_space) {
        m_space->trigger_OnChanged();
    }
}

void TfrWallAttachment::FrameExit()
{
    m_crosshair->set_state(0);
    if (m_space) {
        m_space->trigger_OnChanged();
    }
}

// ---- TfrBlendeHeight ----

TfrBlendeHeight::TfrBlendeHeight(QWidget* parent) : QWidget(parent)
{
    setObjectName("frBlendeHeight");
    gbBlendeHeight = new QGroupBox(this);
    gbBlendeHeight->setObjectName("gbBlendeHeight");
    gbBlendeHeight->setGeometry(0, 0, 240, 110);
    imgBlendeHeight = zel::ui::make_form_label(gbBlendeHeight, "imgBlendeHeight", 8, 22, 30, QString::fromUtf8("\u2912"));
    imgFrameHeight = zel::ui::make_form_label(gbBlendeHeight, "imgFrameHeight", 8, 22, 30, QString::fromUtf8("\u2195"));
    // Both pictures share one place, so only one may be visible. The enter handlers swap them.
    imgFrameHeight->hide();
    lblBlendeHeight = zel::ui::make_form_label(gbBlendeHeight, "lblBlendeHeight", 44, 22, 190);
    leBlendeHeight = zel::ui::make_form_edit(gbBlendeHeight, "leBlendeHeight", 44, 44, 80);
    lblFrameHeight = zel::ui::make_form_label(gbBlendeHeight, "lblFrameHeight", 44, 64, 190);
    leFrameHeight = zel::ui::make_form_edit(gbBlendeHeight, "leFrameHeight", 44, 84, 80);
    lblRange = zel::ui::make_form_label(this, "lblRange", 4, 114, 232);
    lblRange->setFixedHeight(58);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedSize(240, 174);
    // The order matters: index 0 is the blende and index 1 the frame height in set_ranges, the
    // exit handlers and translate.
    m_bindings.emplace_back(new util::member_wrapper(leBlendeHeight, &m_blende_height));
    m_bindings.emplace_back(new util::member_wrapper(leFrameHeight, &m_frame_height));
    for (QLineEdit* edit : {leBlendeHeight, leFrameHeight}) {
        edit->installEventFilter(this);
    }
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);
}

// Defined here because destroying the unique_ptr members needs the complete member_wrapper type,
// which the header only declares.
TfrBlendeHeight::~TfrBlendeHeight() = default;

bool TfrBlendeHeight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == leBlendeHeight || watched == leFrameHeight) {
        const bool blende = watched == leBlendeHeight;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                zel::ui::run_guarded("blende height frame: key", [this, blende, key] {
                    blende ? leBlendeHeightKeyPress(key) : leFrameHeightKeyPress(key);
                });
                // The key is consumed, so Enter moves between the two fields and does not also
                // press the default button of a surrounding dialog.
                return true;
            }
        }
        zel::ui::dispatch_field_event(
            *event, "blende height frame",
            {[this, blende] { blende ? leBlendeHeightEnter() : leFrameHeightEnter(); },
             [this, blende] { blende ? leBlendeHeightExit() : leFrameHeightExit(); }, {}});
    }
    return QWidget::eventFilter(watched, event);
}

// The heights are taken as given, without the least frame height being enforced: a total of 22000
// with a blende of 2000 leaves a frame of 20000. The total must be stored before set_ranges, which
// derives both ranges from it. Pass notify as false to set the values without a callback.
void TfrBlendeHeight::set_heights(int total, int blende, bool notify)
{
    m_total_height = total;
    m_blende_height = blende;
    m_frame_height = total - blende;
    set_ranges();
    util::update_controls(this);
    if (notify && on_change) {
        on_change(*this, m_blende_height, m_frame_height);
    }
}

void TfrBlendeHeight::hold_frame_height()
{
    // A total below the least frame height becomes the limit itself, so the lower bound of the
    // clamp never exceeds the upper one. With a total of 25000, a frame of 8000 is raised to 10000
    // and the blende becomes 15000; with a total of 6000 the frame takes all 6000 and the blende
    // is 0.
    const int least = std::min(min_frame_height, m_total_height);
    m_frame_height = std::clamp(m_frame_height, least, std::max(m_total_height, least));
    m_blende_height = m_total_height - m_frame_height;
}

void TfrBlendeHeight::committed()
{
    hold_frame_height();
    if (on_change) {
        on_change(*this, m_blende_height, m_frame_height);
    }
    // Updated after the callback, so that heights the owner sets from within it are the ones the
    // fields end up with.
    util::update_controls(this);
}

void TfrBlendeHeight::set_ranges()
{
    const int least = std::min(min_frame_height, m_total_height);
    // For a total of 25000 the blende may be 0 to 15000 and the frame 10000 to 25000. For a total
    // of 6000 each range shrinks to one value, 0 and 6000.
    m_bindings[0]->set_range(0, std::max(0, m_total_height - least));
    m_bindings[1]->set_range(least, std::max(least, m_total_height));
}

bool TfrBlendeHeight::taken(const QLineEdit* field) const
{
    const util::member_wrapper* binding = util::member_wrapper::of(field);
    std::string message;
    // Only the result code counts here; the message is not used. A field without a binding counts
    // as taken.
    return !binding || binding->error(message) == util::member_wrapper::ok;
}

void TfrBlendeHeight::leBlendeHeightExit()
{
    // A refused text stays in its field, marked, and changes nothing.
    m_bindings[0]->read();
    if (!taken(leBlendeHeight)) {
        return;
    }
    // The edited height leads and the other takes the rest: with a total of 25000, a blende of
    // 3000 gives a frame of 22000. There is no check for a modified text, so leaving the field
    // with an accepted value calls on_change even if nothing was typed.
    m_frame_height = m_total_height - m_blende_height;
    committed();
}

void TfrBlendeHeight::leFrameHeightExit()
{
    m_bindings[1]->read();
    if (!taken(leFrameHeight)) {
        return;
    }
    m_blende_height = m_total_height - m_frame_height;
    committed();
}

void TfrBlendeHeight::leBlendeHeightEnter()
{
    imgBlendeHeight->show();
    imgFrameHeight->hide();
}

void TfrBlendeHeight::leFrameHeightEnter()
{
    imgBlendeHeight->hide();
    imgFrameHeight->show();
}

void TfrBlendeHeight::leBlendeHeightKeyPress(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Moving the focus triggers this field's exit handler, and that is what commits the value.
        leFrameHeight->setFocus(Qt::TabFocusReason);
    }
}

void TfrBlendeHeight::leFrameHeightKeyPress(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        leBlendeHeight->setFocus(Qt::TabFocusReason);
    }
}

void TfrBlendeHeight::translate()
{
    gbBlendeHeight->setTitle(position_text("UIGEN_BLENDE_HEIGHT"));
    lblBlendeHeight->setText(position_text("UIGEN_BLENDE_HEIGHT"));
    lblFrameHeight->setText(position_text("UIBH_FRAMEHEIGHT"));
    // The range line learns of the two fields here and not in the constructor, because it needs
    // their translated names; translate() must therefore run before it can cover them.
    m_range_line->watch(*m_bindings[0], position_text("UIGEN_BLENDE_HEIGHT"));
    m_range_line->watch(*m_bindings[1], position_text("UIBH_FRAMEHEIGHT"));
}
