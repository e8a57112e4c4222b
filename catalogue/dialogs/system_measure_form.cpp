// The measuring wizard of a new sliding-door system.
#include "catalogue/dialogs/system_measure_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/dialogs/deviations_frame.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/assembly/system_measure_step.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/part_base/deviation.h"
#include "graphics/primitives/line.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using plan = geometry::vector<double, 2>;

QString wizard_text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// Makes a button 26 pixels high at (x, y) in the parent; the caption is left to the caller or to
// translate().
QPushButton* wizard_button(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, 26);
    // Push buttons in a QDialog are auto-default by default, so Enter in a measure field would
    // click one of them. Both settings are off so that Enter stays with the field.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Drops the height y. In a plan point index 0 is x and index 1 is z, whereas the position frames
// report z before x.
plan wizard_plan(const vector3<double>& p)
{
    return plan(p.x, p.z);
}

double wizard_length(const plan& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1]);
}

// The intersection of the line p + t d with the line q + u e; false when parallel.
bool wizard_intersect(const plan& p, const plan& d, const plan& q, const plan& e, plan& at)
{
    // The determinant is the cross product of the two directions and becomes 0 when they are
    // parallel. Example: p (0,0), d (1,0), q (5,5), e (0,1) gives det 1, t = 5 and the point
    // (5,0).
    const double det = d[0] * e[1] - d[1] * e[0];
    // The tolerance grows with the lengths of the directions, which are not normalised here, and
    // never falls below 1e-9. On this path "at" keeps its old value.
    if (std::abs(det) < 1e-9 * std::max(1.0, wizard_length(d) * wizard_length(e))) {
        return false;
    }
    const double t = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / det;
    // "at" is written last, after q has been read, so a caller may pass the same variable for q
    // and for the result, as on_position_changed does with "moved".
    at = plan(p[0] + t * d[0], p[1] + t * d[1]);
    return true;
}

} // namespace

// Builds the controls first, then the step pages, the size and the start values. The builder is
// handed to the frames and steps and is never deleted here.
TfSystemMeasure::TfSystemMeasure(QWidget* owner, zel::doors::system_builder2* builder)
    : QDialog(owner), m_builder(builder)
{
    setObjectName("fSystemMeasure");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    zel::ui::use_main_background(*this);

    pcSteps = new QStackedWidget(this);
    pcSteps->setObjectName("pcSteps");
    pcSteps->setGeometry(4, 4, 520, 330);
    // The measurements are page 0 and the steps follow in order, so page p belongs to m_steps[p -
    // 1]. sbNextClick and sbPrevClick rely on this.
    tsMeasurements = new QWidget;
    tsMeasurements->setObjectName("tsMeasurements");
    pcSteps->addWidget(tsMeasurements);
    frDeviations1 = new TfrDeviations(tsMeasurements);
    frDeviations1->setObjectName("frDeviations1");
    frDeviations1->move(0, 0);
    frPosition1 = new TfrPosition(tsMeasurements);
    frPosition1->setObjectName("frPosition1");
    frPosition1->move(0, 196);
    frPosition2 = new TfrPosition(tsMeasurements);
    frPosition2->setObjectName("frPosition2");
    frPosition2->move(168, 196);
    gbEditSide = new QGroupBox(tsMeasurements);
    gbEditSide->setObjectName("gbEditSide");
    gbEditSide->setGeometry(336, 0, 180, 80);
    rbFront = new QRadioButton(gbEditSide);
    rbFront->setObjectName("rbFront");
    rbFront->setGeometry(8, 22, 164, 22);
    rbFront->setChecked(true);
    rbBack = new QRadioButton(gbEditSide);
    rbBack->setObjectName("rbBack");
    rbBack->setGeometry(8, 48, 164, 22);
    pnlFlip = new QWidget(tsMeasurements);
    pnlFlip->setObjectName("pnlFlip");
    pnlFlip->setGeometry(336, 196, 180, 34);
    pnlFlip->setFocusPolicy(Qt::StrongFocus);
    sbFlip = wizard_button(pnlFlip, "sbFlip", 0, 4, 180);
    lblRange = new QLabel(tsMeasurements);
    lblRange->setObjectName("lblRange");
    lblRange->setGeometry(336, 236, 180, 90);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);
    frDeviations1->watch_ranges(*m_range_line);

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName("pnlButtons");
    pnlButtons->setGeometry(4, 338, 520, 32);
    pnlButtons->setFocusPolicy(Qt::StrongFocus);
    sbPrev = wizard_button(pnlButtons, "sbPrev", 0, 3, 100);
    sbNext = wizard_button(pnlButtons, "sbNext", 104, 3, 100);
    sbCancel = wizard_button(pnlButtons, "sbCancel", 316, 3, 100);
    sbOK = wizard_button(pnlButtons, "sbOK", 420, 3, 100);
    sbPrev->setText(QString::fromUtf8("\u25c0"));
    sbNext->setText(QString::fromUtf8("\u25b6"));
    // Page 0 has nothing before it. OK stays off until the last step reports itself valid, or
    // until FormCreate finds that there are no steps.
    sbPrev->setEnabled(false);
    sbOK->setEnabled(false);
    setFixedSize(528, 374);

    zel::ui::connect_guarded(sbPrev, &QPushButton::clicked, this, [this] { sbPrevClick(); });
    zel::ui::connect_guarded(sbNext, &QPushButton::clicked, this, [this] { sbNextClick(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    zel::ui::connect_guarded(sbFlip, &QPushButton::clicked, this, [this] { sbFlipClick(); });
    zel::ui::connect_guarded(rbFront, &QRadioButton::clicked, this, [this] { rbSideClick(rbFront); });
    zel::ui::connect_guarded(rbBack, &QRadioButton::clicked, this, [this] { rbSideClick(rbBack); });

    if (m_builder && m_builder->get_doors_info()) {
        m_steps = m_builder->get_doors_info()->get_measure_steps();
    }
    frDeviations1->set_calculator(m_builder);
    // Owned by the wizard, though bind_preview also places it in the preview's space. It must
    // leave that space before the destructor deletes it.
    m_measure_line = new primitives::line;
    m_measure_line->set_pen(graphics::pen(graphics::color(0, 255, 0)));
    // The order matters: fit_to_pages measures the pages made here, and FormCreate, run last,
    // centres the window, which needs its final size.
    create_step_pages();
    fit_to_pages();
    pcSteps->setCurrentIndex(0);
    FormCreate();
}

// FormClose takes the measure line out of the preview's space before the line is deleted. When
// done() has already closed the form, that call does nothing.
TfSystemMeasure::~TfSystemMeasure()
{
    FormClose();
    delete m_measure_line;
}

void TfSystemMeasure::create_step_pages()
{
    for (zel::doors::system_measure_step* step : m_steps) {
        // Each step gets a sheet even if it has no frame, otherwise the page number minus one
        // would no longer index m_steps. addWidget makes the stack the sheet's owner.
        auto* sheet = new QWidget;
        sheet->setObjectName("tsStep");
        pcSteps->addWidget(sheet);
        if (QWidget* frame = step->get_frame()) {
            frame->setParent(sheet);
            frame->move(0, 0);
            // Qt requires a widget to be shown again after setParent, and fit_to_pages measures
            // with childrenRect, which leaves hidden children out.
            frame->show();
        }
        // Set before attach, so that a report made while attaching reaches on_step_validity. The
        // closure holds "this" and therefore has to be cleared before the wizard goes, which
        // free_step_pages does.
        step->set_on_validity_changed(
            [this](zel::doors::system_measure_step& s, bool valid) { on_step_validity(s, valid); });
        step->attach(m_builder);
    }
}

// Undoes create_step_pages. The steps themselves are not deleted, only their frames given up and
// their sheets removed.
void TfSystemMeasure::free_step_pages()
{
    for (zel::doors::system_measure_step* step : m_steps) {
        QWidget* sheet = nullptr;
        if (QWidget* frame = step->peek_frame()) {
            sheet = frame->parentWidget();
            // Takes the frame out of its sheet first. A Qt parent deletes its children, so
            // deleting the sheet would otherwise take along a frame that is the step's to free.
            frame->setParent(nullptr);
        }
        step->free_frame();
        step->set_on_validity_changed({});
        if (sheet && sheet != tsMeasurements) {
            // removeWidget takes the page out of the stack but does not delete it, hence the
            // explicit delete.
            pcSteps->removeWidget(sheet);
            delete sheet;
        }
    }
    // Sheets of steps without a frame.
    while (pcSteps->count() > 1) {
        // Removing from the back leaves page 0, the measurements, in place as the last one
        // standing.
        QWidget* sheet = pcSteps->widget(pcSteps->count() - 1);
        pcSteps->removeWidget(sheet);
        delete sheet;
    }
    // The sheets are gone, so no page may index a step any more. From here on get_steps() answers
    // an empty list.
    m_steps.clear();
}

// Connects the frames' closures, then fills the page from the builder. In a wall end, kind 1 is a
// joined system, kind 0 a wall and kind 6 a free end.
void TfSystemMeasure::FormCreate()
{
    frPosition1->on_change = [this](TfrPosition& f, int index, int z, int x) { on_position_changed(f, index, z, x); };
    frPosition2->on_change = [this](TfrPosition& f, int index, int z, int x) { on_position_changed(f, index, z, x); };
    frDeviations1->on_change = [this](TfrDeviations&, zel::deviation measured) { on_deviations_changed(measured); };
    translate();
    if (!m_builder) {
        return;
    }
    const zel::doors::wall_space_end start = m_builder->get_side(0);
    const zel::doors::wall_space_end end = m_builder->get_side(1);
    (m_edit_side == 0 ? rbFront : rbBack)->setChecked(true);
    // An end joined to another system is fixed by that system, so its position cannot be typed.
    // One such end is also enough to disable Flip.
    frPosition1->set_active(start.kind != 1);
    frPosition2->set_active(end.kind != 1);
    sbFlip->setEnabled(start.kind != 1 && end.kind != 1);
    // Flags 2 and 3 start cleared and are set again below only from a neighbour joined at the
    // start. Flag 0 is not reset here: without that neighbour it keeps the builder's value.
    m_builder->set_flag(2, false);
    m_builder->set_flag(3, false);
    // The measures start from the builder's greatest height and its length, replacing whatever
    // deviation it held before.
    const zel::deviation initial(m_builder->get_max_height(), m_builder->get_length());
    m_builder->set_deviation(initial);
    frDeviations1->show(initial);
    set_ranges();
    if (start.kind == 1 && start.door_system) {
        const zel::doors::system* neighbour = start.door_system;
        // A neighbour without inner system, frame or floor rail gives no floor rail.
        const zel::doors::inner_system* inner = neighbour->get_inner_system();
        const zel::doors::frame* door_frame = inner ? inner->get_frame() : nullptr;
        const zel::doors::floor_rail* rail = door_frame ? door_frame->get_floor_rail() : nullptr;
        if (rail) {
            // Without a rail at the neighbour the builder's rail type is left as it is.
            m_builder->set_floor_rail_type(rail->get_rail_type());
        }
        const zel::doors::system_options& options = neighbour->get_options();
        m_builder->set_flag(0, options.has_room_divider());
        m_builder->set_flag(2, options.has_brush_seal_hor());
        m_builder->set_flag(3, options.has_brush_seal_ver());
    }
    // A line without wizard steps has this page only: it can be confirmed here.
    if (m_steps.empty()) {
        sbNext->setEnabled(false);
        sbOK->setEnabled(true);
    }
    place_window();
}

// Example: a step frame of 600 x 300 makes the pages 600 x 330, the button row starts at y 338,
// Cancel at x 396, OK at x 500, and the dialog becomes 608 x 374.
void TfSystemMeasure::fit_to_pages()
{
    // The measurements' page needs 520 x 330; a step's frame may need more.
    QSize pages(520, 330);
    for (int i = 0; i < pcSteps->count(); ++i) {
        const QRect used = pcSteps->widget(i)->childrenRect();
        // QRect::right() and bottom() name the last pixel inside the rectangle, so one is added to
        // get a width and height counted from 0.
        pages = pages.expandedTo(QSize(used.right() + 1, used.bottom() + 1));
    }
    pcSteps->setGeometry(4, 4, pages.width(), pages.height());
    pnlButtons->setGeometry(4, pages.height() + 8, pages.width(), 32);
    // Cancel and OK keep to the right edge.
    sbCancel->move(pages.width() - 204, sbCancel->y());
    sbOK->move(pages.width() - 100, sbOK->y());
    setFixedSize(pages.width() + 8, pages.height() + 44);
}

void TfSystemMeasure::place_window()
{
    zel::ui::centre_over(*this, parentWidget());
}

// Runs once, from FormCreate. A second call would register the position frames with the range line
// again and bring back the hint that sbPrevClick removes.
void TfSystemMeasure::translate()
{
    setWindowTitle(wizard_text("GT_MEASUREMENTS"));
    gbEditSide->setTitle(wizard_text("UISMF_ORIENTATION"));
    frPosition1->GroupBox1->setTitle(wizard_text("UIRMF_START"));
    frPosition2->GroupBox1->setTitle(wizard_text("UIRMF_END"));
    rbFront->setText(wizard_text("UIGEN_FRONT"));
    rbBack->setText(wizard_text("UIGEN_BACK"));
    sbFlip->setText(wizard_text("UISMF_FLIP"));
    sbOK->setText(wizard_text("UIGEN_OK"));
    sbCancel->setText(wizard_text("UIGEN_CANCEL"));
    sbOK->setToolTip(wizard_text("UIRMF_SELECTRAIL"));
    frDeviations1->translate();
    // The position frames are registered here and not in the constructor because they pass a
    // translated caption along, which tells start and end apart.
    frPosition1->watch_ranges(*m_range_line, wizard_text("UIRMF_START"));
    frPosition2->watch_ranges(*m_range_line, wizard_text("UIRMF_END"));
}

// A second call with a preview is ignored: the first one stays bound. Until this has run, position
// edits and side changes have no effect.
void TfSystemMeasure::bind_preview(zel::placebox* preview)
{
    if (!preview) {
        throw std::invalid_argument("measuring wizard: no preview box to bind");
    }
    if (m_preview) {
        return;
    }
    // Has to be set before show_positions and update_measure_line, which both read the corners
    // from it.
    m_preview = preview;
    if (zel::object_space* space = m_preview->get_object_space()) {
        space->add_symbol(m_measure_line);
    }
    frPosition1->attach_to_space();
    frPosition2->attach_to_space();
    show_positions();
    update_measure_line();
}

int TfSystemMeasure::corner_of(int end) const
{
    // Back: start 0, end 2; front: start 1, end 3.
    return (end == 0 ? 0 : 2) + (m_edit_side == 0 ? 1 : 0);
}

geometry::vector<double, 2> TfSystemMeasure::edit_corner(int end) const
{
    const plan corner = wizard_plan(m_preview->get_corner_position(corner_of(end)));
    if (!m_builder) {
        return corner;
    }
    // The preview's end stands square to the system: on a system that meets
    // its wall aslant, the corner is where the edit side meets the wall's
    // face, the point the user measures (and typed). The wall is the one of
    // the builder's wall ends nearest the corner (a system drawn the other
    // way round has its start at the preview's end).
    const plan a = wizard_plan(m_preview->get_corner_position(corner_of(0)));
    // The direction runs along the edit side from the start corner to the end corner, whichever
    // end is asked for. If the corners coincide there is no direction to meet a wall with, and the
    // preview's corner is the answer.
    const plan b = wizard_plan(m_preview->get_corner_position(corner_of(1)));
    const plan direction(b[0] - a[0], b[1] - a[1]);
    if (wizard_length(direction) <= 0.0) {
        return corner;
    }
    plan best = corner;
    // A wall point further from the corner than the system's depth (at least 1) is not accepted,
    // which keeps the wall at the opposite end out. Example: with depth 600 and wall points 40 and
    // 3000 away, the first is taken and lowers the limit to 40, and the second is dropped.
    double nearest = std::max(static_cast<double>(m_builder->get_system_depth()), 1.0);
    for (int i = 0; i < 2; ++i) {
        zel::doors::wall_space_end side = m_builder->get_side(i);
        plan on_face;
        // Ends that are joined or free have no wall face to measure to and are passed over. If
        // neither end yields a point, the preview's corner stands.
        if (side.kind == 0 && zel::doors::system_builder2::get_attachment_point(a, direction, side.wall, on_face)) {
            const double d = wizard_length(plan(on_face[0] - corner[0], on_face[1] - corner[1]));
            if (d <= nearest) {
                nearest = d;
                best = on_face;
            }
        }
    }
    return best;
}

// Writes both corners into the position frames, or zeros while no preview is bound.
void TfSystemMeasure::show_positions()
{
    if (!m_preview) {
        frPosition1->set_point(0, 0);
        frPosition2->set_point(0, 0);
        return;
    }
    TfrPosition* frames[2] = {frPosition1, frPosition2};
    for (int end = 0; end < 2; ++end) {
        const plan c = edit_corner(end);
        // floor(v + 0.5) rounds halves upward for negative coordinates too: -2.5 becomes -2, where
        // std::round would give -3.
        frames[end]->set_point(static_cast<int>(std::floor(c[0] + 0.5)), static_cast<int>(std::floor(c[1] + 0.5)));
    }
}

void TfSystemMeasure::update_measure_line()
{
    if (!m_preview) {
        return;
    }
    const double h = m_preview->get_height();
    vector3<double> a = m_preview->get_corner_position(corner_of(0));
    vector3<double> b = m_preview->get_corner_position(corner_of(1));
    // Both ends are lifted to the preview's height. The line uses the box's own corners, not
    // edit_corner, so at an aslant wall it can end beside the point the frames show.
    a.y = h;
    b.y = h;
    (*m_measure_line)[0] = a;
    (*m_measure_line)[1] = b;
    changed_view();
}

void TfSystemMeasure::changed_view() const
{
    // The host's space is asked for instead of the preview's, so a deviation entered before a
    // preview is bound can still trigger a redraw.
    if (zel::object_space* space = zel::ui::frame_host_space()) {
        space->trigger_OnChanged();
    }
}

// Turns a typed corner into a new centre line for the builder. The corner at the other end is
// held, the line between the two is shifted by half the depth, the ends are attached to walls
// where possible, and then the preview and every shown value are refreshed from the builder.
void TfSystemMeasure::on_position_changed(TfrPosition& frame, int index, int z, int x)
{
    if (!m_builder || !m_preview) {
        return;
    }
    // r is the end being edited, s the one that is held; 0 is the start and 1 the end.
    const int r = &frame == frPosition1 ? 0 : 1;
    const int s = 1 - r;
    // The other corner stays where its frame shows it, in whole millimetres.
    const plan corner_s = edit_corner(s);
    // Coordinates are in tenths of a millimetre: 12344 becomes 12340 and 12345 becomes 12350.
    const plan fixed(std::round(corner_s[0] / 10.0) * 10.0, std::round(corner_s[1] / 10.0) * 10.0);
    zel::doors::wall_space_end end_s = m_builder->get_side(s);
    plan moved(x, z);
    if (end_s.kind == 1) {
        // The joined system's direction is kept: along it from the fixed
        // corner to the typed coordinate's line (the corner itself when the
        // typed axis is the system's own direction).
        const plan ps = m_builder->get_end_point(s);
        const plan pr = m_builder->get_end_point(r);
        const plan direction(pr[0] - ps[0], pr[1] - ps[1]);
        // Index 0 and 1 are edits of z, so the typed line runs along x; the others are edits of x
        // and it runs along z. Example: fixed (0,0), direction (1000,1000) and moved (200,500)
        // with index 0 give (500,500): the typed z is kept and x follows the system's direction.
        const plan across = index < 2 ? plan(1000.0, 0.0) : plan(0.0, 1000.0);
        if (!wizard_intersect(fixed, direction, moved, across, moved)) {
            moved = fixed;
        }
    }
    const double depth = m_builder->get_system_depth();
    const bool back = m_edit_side == 1;
    // The line between the corners lies on the edit side, half a depth off the centre line. Its
    // direction reverses with the edited end, so the sign depends on both end and side. Example at
    // the front with depth 600: from (0,0) to an edited end at (1000,0) the normal is (0,-1) and
    // the offset +300; with the start edited they are (0,1) and -300. Both shift by (0,-300).
    const double offset = ((r == 0) == back ? 1.0 : -1.0) * depth / 2.0;
    plan along(moved[0] - fixed[0], moved[1] - fixed[1]);
    const double len = wizard_length(along);
    // When the typed point falls on the fixed corner there is no direction: the shift is zero and
    // the wall attachments below are skipped, because they test len > 0.
    const plan normal = len > 0.0 ? plan(along[1] / len, -along[0] / len) : plan(0.0, 0.0);
    const plan shift(normal[0] * offset, normal[1] * offset);

    // The centre line runs from the fixed corner to the new point, shifted
    // sideways by half the depth. An end on a wall or wall obstacle stands on
    // its face where the centre line meets it; the other end keeps its wall
    // (moved along the new line) or a joined system, else it is free.
    zel::object_space* space = m_preview->get_object_space();
    if (!space) {
        space = zel::ui::frame_host_space();
    }
    const plan line_point(fixed[0] + shift[0], fixed[1] + shift[1]);
    const plan line_direction = along;
    zel::doors::wall_space_end end_r;
    plan end_point_r(moved[0] + shift[0], moved[1] + shift[1]);
    zel::doors::wall_snap_params at_wall;
    plan on_face;
    // The wall is looked for at the typed corner, but the end point is where the shifted centre
    // line meets that wall. Without such a meeting the end keeps the shifted typed point.
    if (space && len > 0.0 && zel::doors::system_builder2::find_wall_point(moved, *space, at_wall) &&
        zel::doors::system_builder2::get_attachment_point(line_point, line_direction, at_wall, on_face)) {
        end_r.kind = 0;
        end_r.wall = at_wall;
        end_point_r = on_face;
    }
    m_builder->set_side(r, end_r);
    m_builder->set_end_point(r, end_point_r);
    if (end_s.kind == 0 && len > 0.0 &&
        zel::doors::system_builder2::get_attachment_point(line_point, line_direction, end_s.wall, on_face)) {
        // The wall stays the same while the point on it moves, because the line now meets the face
        // at another place.
        m_builder->set_side(s, end_s);
        m_builder->set_end_point(s, on_face);
    } else if (end_s.kind != 1) {
        // Also reached by a wall end whose face the new line does not meet, so that end loses its
        // wall. A joined end enters neither branch and keeps its side and end point.
        zel::doors::wall_space_end free_end;
        free_end.kind = 6;
        m_builder->set_side(s, free_end);
        m_builder->set_end_point(s, line_point);
    }

    const int width = ::to_mm(static_cast<int>(m_builder->get_length()));
    bool kept = false;
    for (int p : {9, 8, 7}) {
        kept = kept || ::to_mm(m_builder->get_parameter(p)) == width;
    }
    if (!kept) {
        for (int p : {9, 8, 7}) {
            m_builder->set_parameter(p, width);
        }
    }
    // The builder relates the new place to the room again.
    if (space) {
        m_builder->find_end_sides(*space);
        m_builder->snap_ends_to_back_wall(*space);
        m_builder->lower_under_roofs(*space);
        // The preview is updated after the builder's three adjustments, and the corners are read
        // from it afterwards. Showing the positions earlier would display the old place.
        m_builder->update_preview(*space, *m_preview);
    }
    // Shown again from the builder, as the deviation may no longer be the one last entered.
    frDeviations1->show(m_builder->get_deviation());
    set_ranges();
    update_measure_line();
    // Replaces the typed values by the corner actually reached, for instance the point on a wall's
    // face.
    show_positions();
}

// The limits depend on the system's length, so this is called again after each position edit and
// after Flip. Without a host space the builder's greatest height stands in for the room's.
void TfSystemMeasure::set_ranges()
{
    if (!m_builder) {
        return;
    }
    const zel::object_space* space = zel::ui::frame_host_space();
    const int room_height = space ? space->get_height() : m_builder->get_max_height();
    frDeviations1->set_ranges(room_height, ::to_mm(m_builder->get_length()));
}

void TfSystemMeasure::on_deviations_changed(const zel::deviation& measured)
{
    if (!m_builder) {
        return;
    }
    m_builder->set_deviation(measured);
    changed_view();
}

// Enables one of the two forward buttons for the page shown: with two steps (three pages) page 1
// governs Next and page 2 governs OK. Page 0 does not depend on the step's validity: Next is on
// there, or OK when it is the only page.
void TfSystemMeasure::on_step_validity(zel::doors::system_measure_step&, bool valid)
{
    sbNext->setEnabled(false);
    sbOK->setEnabled(false);
    const int p = pcSteps->currentIndex();
    if (p > 0) {
        (p == pcSteps->count() - 1 ? sbOK : sbNext)->setEnabled(valid);
    } else if (pcSteps->count() == 1) {
        sbOK->setEnabled(true);
    } else {
        sbNext->setEnabled(true);
    }
}

int TfSystemMeasure::active_page() const
{
    return pcSteps->currentIndex();
}

int TfSystemMeasure::page_count() const
{
    return pcSteps->count();
}

void TfSystemMeasure::sbNextClick()
{
    // The field being left commits its value first.
    pnlButtons->setFocus(Qt::OtherFocusReason);
    // On the last page the index stays, and that page's step is loaded again below.
    if (pcSteps->currentIndex() < pcSteps->count() - 1) {
        pcSteps->setCurrentIndex(pcSteps->currentIndex() + 1);
    }
    const int p = pcSteps->currentIndex();
    if (p > 0) {
        // Called after the page has changed, because on_step_validity chooses the button by the
        // current page.
        m_steps[p - 1]->attach_and_load(m_builder);
    }
    sbPrev->setEnabled(true);
}

// Turns the page and nothing else: no field is committed, no step loaded and no button changed.
// With three pages it goes 0, 1, 2, 0.
void TfSystemMeasure::btnNextClick()
{
    const int p = pcSteps->currentIndex();
    pcSteps->setCurrentIndex(p < pcSteps->count() - 1 ? p + 1 : 0);
}

void TfSystemMeasure::sbPrevClick()
{
    pnlButtons->setFocus(Qt::OtherFocusReason);
    if (pcSteps->currentIndex() > 0) {
        pcSteps->setCurrentIndex(pcSteps->currentIndex() - 1);
    }
    const int p = pcSteps->currentIndex();
    if (p > 0) {
        // The step is loaded again so that its page reflects what the builder holds now.
        m_steps[p - 1]->attach_and_load(m_builder);
    } else {
        sbPrev->setEnabled(false);
    }
    // The hint to choose the rails first has been read: it is not shown again.
    sbOK->setToolTip(QString());
    sbNext->setEnabled(true);
}

void TfSystemMeasure::sbOKClick()
{
    // Moving the focus makes a field still being edited commit its text, so the checks below see
    // the latest entry.
    pnlButtons->setFocus(Qt::OtherFocusReason);
    // A field whose text is no value it takes is said, and the wizard stays
    // open on it: nothing is built of a measure that cannot be the wall's.
    if (const auto [refusal, field] = zel::ui::first_refusal(this); field) {
        // Back to the field's page as Prev goes back (its buttons with it).
        int page = pcSteps->currentIndex();
        for (int p = 0; p < pcSteps->count(); ++p) {
            if (pcSteps->widget(p)->isAncestorOf(field)) {
                page = p;
            }
        }
        // Goes back one page at a time through sbPrevClick, so that steps are loaded and buttons
        // set on the way. From page 2 to a field on page 0 it runs twice.
        while (pcSteps->currentIndex() > page) {
            sbPrevClick();
        }
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(), refusal,
                           platform::ui::icon::warning);
        // Comes last because each sbPrevClick moves the focus to the button panel.
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An opening the builder cannot use is said, and the wizard stays open.
    if (m_preview && m_preview->get_error_state() != 0) {
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(),
                           catalogue_translations.get_string("UISMF_SPACE_UNUSABLE"), platform::ui::icon::warning);
        return;
    }
    // QDialog::accept ends in done(), which closes the form first; reject takes the same way.
    accept();
}

void TfSystemMeasure::sbCancelClick()
{
    reject();
}

// The side decides which two corners are shown and measured. Nothing in the builder changes, so
// the system does not move.
void TfSystemMeasure::rbSideClick(QRadioButton* sender)
{
    if (!m_preview) {
        return;
    }
    m_edit_side = sender == rbFront ? 0 : 1;
    show_positions();
    update_measure_line();
}

void TfSystemMeasure::sbFlipClick()
{
    // Lets a field being edited commit before the ends are swapped; otherwise its value could be
    // applied to the other end.
    pnlFlip->setFocus(Qt::OtherFocusReason);
    if (!m_builder) {
        return;
    }
    m_builder->swap_ends();
    frDeviations1->show(m_builder->get_deviation());
    set_ranges();
    update_measure_line();
    show_positions();
}

void TfSystemMeasure::FormKeyPress(int key)
{
    if (key == Qt::Key_Escape && qrv_settings.quick_skip_forms) {
        accept();
    }
}

void TfSystemMeasure::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Esc is handled here and never reaches QDialog, whose own handling would reject the dialog.
    if (key == Qt::Key_Escape) {
        // Esc confirms only in the quick-skip mode; otherwise it does nothing.
        zel::ui::run_guarded("measuring wizard: key", [this, key] { FormKeyPress(key); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// accept, reject and the window's close button all pass through here, so the clean-up runs however
// the wizard ends.
void TfSystemMeasure::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfSystemMeasure::FormClose()
{
    // Both done() and the destructor call this. The flag keeps the destructor from touching the
    // preview again, which is not owned and need not live that long.
    if (m_closed) {
        return;
    }
    m_closed = true;
    if (m_preview) {
        if (zel::object_space* space = m_preview->get_object_space()) {
            space->remove_symbol(m_measure_line);
        }
    }
    // Clears the steps' closures as well, so that no step calls back into a closed wizard.
    free_step_pages();
}
