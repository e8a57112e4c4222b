// The measuring dialog of objects on a wall or a wall obstacle.
#include "catalogue/editing/measure_object_wall_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

using zel::measure::whole;

} // namespace

// Edits the size and position of a place box against one reference, a wall or an obstacle, through
// m_values, whose members the edits are bound to. The box and its reference have to be set before
// the dialog is shown, or there is nothing to read. On show, read_back fills m_values from the
// box; each commit then takes one field, reconciles the others with it, writes the box and reads
// it back. Values are held in the reference's coordinates, while the box is positioned in those of
// its own reference, so both directions pass through world coordinates.
TfMeasureObjectWall::TfMeasureObjectWall(QWidget* parent) : measure_dialog(parent, "wall object measuring dialog")
{
    setObjectName("fMeasureObjectWall");
    lblMeasurement = zel::ui::make_form_label(this, "lblMeasurement", 8, 4, 310);
    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    gbMeasurements->setGeometry(4, 28, 157, 126);
    lblWidth = zel::ui::make_form_label(gbMeasurements, "lblWidth", 6, 22, 72);
    lblHeight = zel::ui::make_form_label(gbMeasurements, "lblHeight", 6, 56, 72);
    lblDepth = zel::ui::make_form_label(gbMeasurements, "lblDepth", 6, 90, 72);
    eWidth = zel::ui::make_form_edit(gbMeasurements, "eWidth", 80, 22, 70);
    eHeight = zel::ui::make_form_edit(gbMeasurements, "eHeight", 80, 56, 70);
    eDepth = zel::ui::make_form_edit(gbMeasurements, "eDepth", 80, 90, 70);

    gbPosition = new QGroupBox(this);
    gbPosition->setObjectName("gbPosition");
    gbPosition->setGeometry(165, 28, 164, 126);
    // The ceiling above, left and right beside each other, the floor below.
    imgDistTop = zel::ui::make_form_label(gbPosition, "imgDistTop", 54, 18, 16, QString::fromUtf8("\u2191"));
    eDistCeiling = zel::ui::make_form_edit(gbPosition, "eDistCeiling", 72, 18, 60);
    imgDistLeft = zel::ui::make_form_label(gbPosition, "imgDistLeft", 4, 54, 14, QString::fromUtf8("\u2190"));
    eDistLeft = zel::ui::make_form_edit(gbPosition, "eDistLeft", 18, 54, 60);
    eDistRight = zel::ui::make_form_edit(gbPosition, "eDistRight", 84, 54, 60);
    imgDistRight = zel::ui::make_form_label(gbPosition, "imgDistRight", 146, 54, 14, QString::fromUtf8("\u2192"));
    imgDistBottom = zel::ui::make_form_label(gbPosition, "imgDistBottom", 54, 90, 16, QString::fromUtf8("\u2193"));
    eDistFloor = zel::ui::make_form_edit(gbPosition, "eDistFloor", 72, 90, 60);
    // The hidden back distance still matters: read_back fills it and commit uses it as the z
    // coordinate, so the object keeps its depth position while other fields change.
    eDistFront = zel::ui::make_form_edit(gbPosition, "eDistFront", 0, 0, 10);
    eDistBack = zel::ui::make_form_edit(gbPosition, "eDistBack", 0, 0, 10);
    eDistFront->hide();
    eDistBack->hide();

    add_range_line(8, 158, 321);
    sbOK = new QPushButton("OK", this);
    sbOK->setObjectName("sbOK");
    sbOK->setGeometry(151, 192, 86, 26);
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    sbCancel->setGeometry(241, 192, 86, 26);
    for (QPushButton* button : {sbOK, sbCancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit
        // would then click one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    for (QWidget* panel : {static_cast<QWidget*>(gbMeasurements), static_cast<QWidget*>(gbPosition)}) {
        zel::ui::use_main_background(*panel);
    }
    setFixedSize(333, 224);

    zel::measure::wall_measures& v = m_values;
    QWidget* fields[] = {eWidth,    eHeight,    eDepth,     eDistFront,  eDistBack,
                         eDistLeft, eDistRight, eDistFloor, eDistCeiling};
    // Runs parallel to fields, pair by pair: an entry added or moved in one array needs the same
    // change in the other, or an edit writes into the wrong measure.
    int* targets[] = {&v.width, &v.height, &v.depth, &m_front, &v.back, &v.left, &v.right, &v.floor, &v.ceiling};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        bind(fields[i], targets[i]);
    }
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
}

TfMeasureObjectWall::~TfMeasureObjectWall()
{
    // Null when the dialog was never shown, as FormShow creates the arrow; delete accepts that.
    delete m_arrow;
}

// Until this runs, the labels, group titles and Cancel are blank. The arrows keep their glyph as
// text and carry their meaning as a tool tip.
void TfMeasureObjectWall::translate()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    lblMeasurement->setText(t("UIMSF_TABMEASURE"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    lblWidth->setText(t("GT_WIDTH"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblDepth->setText(t("GT_DEPTH"));
    gbPosition->setTitle(t("GT_POSITION"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    imgDistBottom->setToolTip(t("UIMSF_DISTFLOOR"));
    imgDistTop->setToolTip(t("UIMSF_DISTCEILING"));
    sbOK->setText(t("UIGEN_OK"));
    sbCancel->setText(t("UIGEN_CANCEL"));
}

// Makes the corner with the smallest coordinates the origin while the box keeps covering the same
// space. A size of (-600, 800, -300) gives the offset (-600, 0, -300) along the box's own axes and
// then the size (600, 800, 300). A null box only clears the pointer.
void TfMeasureObjectWall::set_placebox(zel::placebox* box)
{
    m_box = box;
    if (!box) {
        return;
    }
    vector3<int> size = box->get_size();
    const vector3<int> offset(size.x < 0 ? size.x : 0, size.y < 0 ? size.y : 0, size.z < 0 ? size.z : 0);
    if (offset != vector3<int>(0, 0, 0)) {
        zel::object* reference = box->get_reference();
        // A position counts in the box's reference, or in world coordinates without one, so the
        // local offset is converted to match.
        box->set_position(reference ? zel::transform_coords(offset, box, reference) : box->local_to_world(offset));
    }
    box->set_size(vector3<int>(std::abs(size.x), std::abs(size.y), std::abs(size.z)));
}

// Wall and obstacle exclude each other: setting one clears the other, and the later call wins.
void TfMeasureObjectWall::set_wall(zel::wall* wall)
{
    m_wall = wall;
    m_obstacle = nullptr;
}

void TfMeasureObjectWall::set_wall_obstacle(zel::wall_obstacle* obstacle)
{
    m_obstacle = obstacle;
    m_wall = nullptr;
}

zel::object* TfMeasureObjectWall::reference() const
{
    // The casts give both branches a common type. With neither set the result is null, which the
    // callers test for.
    return m_wall ? static_cast<zel::object*>(m_wall) : static_cast<zel::object*>(m_obstacle);
}

bool TfMeasureObjectWall::from_behind() const
{
    // On a wall this is always false. A difference in rotation below 0.1 still passes as facing
    // the same way.
    return m_obstacle && m_box && std::abs(m_obstacle->get_rotation() - m_box->get_rotation()) >= 0.1;
}

void TfMeasureObjectWall::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on every show event, so a reopened dialog reads the box afresh.
    zel::ui::run_guarded("wall object measuring dialog: show", [this] { FormShow(); });
}

void TfMeasureObjectWall::FormShow()
{
    if (m_box) {
        if (zel::object_space* space = m_box->get_object_space()) {
            m_space = space;
        }
        read_back();
    }
    // At the bottom right of the screen, 30 pixels above its bottom.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.right() - frameGeometry().width(), area.bottom() - 30 - frameGeometry().height());
    }
    // commit works on m_last_field, so a field is named here even if the user goes straight to OK.
    m_last_field = eWidth;
    eWidth->setFocus();
    // Made on the first show only, and reused by later ones.
    if (!m_arrow) {
        m_arrow = new zel::arrow(&catalogue_translations);
        m_arrow->set_color(graphics::color(0, 0, 255));
        if (m_space) {
            m_space->add_object(m_arrow);
        }
    }
    util::update_controls(this);
}

void TfMeasureObjectWall::read_back()
{
    zel::object* ref = reference();
    if (!m_box || !ref) {
        return;
    }
    const vector3<int> size = m_box->get_size();
    m_values.width = size.x;
    m_values.height = size.y;
    m_values.depth = size.z;
    if (m_wall) {
        m_values.usable_width = m_wall->get_width();
        // On a wall the usable height ends where the slope starts, so the ceiling distance is
        // counted to that height.
        m_values.usable_height = m_wall->get_slope_startheight();
    } else {
        m_values.usable_width = m_obstacle->get_size().x;
        m_values.usable_height = m_obstacle->get_size().y;
    }
    const vector3<int> l = whole(ref->world_to_local(m_box->local_to_world(vector3<double>(0, 0, 0))));
    // From behind, the box's origin is measured from the obstacle's far end. With a usable width
    // of 3000 and l.x at 2200, left is 800; a box 600 wide then leaves 1600 on the right.
    m_values.left = from_behind() ? m_values.usable_width - l.x : l.x;
    m_values.back = l.z;
    m_values.right = m_values.usable_width - m_values.width - m_values.left;
    m_values.floor = l.y;
    m_values.ceiling = m_values.usable_height - m_values.floor - m_values.height;
    util::update_controls(this);
    // The ranges depend on the current measures, so they are renewed after each read.
    set_ranges();
}

void TfMeasureObjectWall::set_ranges()
{
    using zel::measure::field;
    // The first row spells out the tuple type because the list's element type is deduced from it.
    // Depth has no row and so gets no range here.
    for (const auto& [edit, which, caption] :
         {std::tuple<QWidget*, field, const QLabel*>{eWidth, field::width, lblWidth},
          {eHeight, field::height, lblHeight},
          {eDistLeft, field::left, imgDistLeft},
          {eDistRight, field::right, imgDistRight},
          {eDistFloor, field::floor, imgDistBottom},
          {eDistCeiling, field::ceiling, imgDistTop}}) {
        int low = 0;
        int high = 0;
        if (zel::measure::wall_range(m_values, which, low, high)) {
            watch_range(edit, low, high, caption);
        }
    }
}

bool TfMeasureObjectWall::commit()
{
    // A commit set off while another one is running does nothing and reports success; the outer
    // call finishes the work.
    if (m_committing) {
        return true;
    }
    bool taken = true;
    m_committing = true;
    // Serves as a scope guard: the deleter clears the flag on every way out, exceptions included.
    // A flag left set would turn all later commits into no-ops.
    const std::unique_ptr<bool, void (*)(bool*)> done_committing(&m_committing, [](bool* flag) { *flag = false; });
    zel::object* ref = reference();
    if (m_last_field && m_box && ref && util::member_wrapper::of(m_last_field)) {
        using zel::measure::field;
        const std::pair<const QWidget*, field> fields[] = {
            {eWidth, field::width},     {eHeight, field::height},      {eDepth, field::depth},
            {eDistLeft, field::left},   {eDistRight, field::right},    {eDistFloor, field::floor},
            {eDistCeiling, field::ceiling}};
        field which = field::none;
        for (const auto& [widget, f] : fields) {
            if (widget == m_last_field) {
                which = f;
            }
        }
        // Has to be copied before read_field, which changes the bound measure; reconcile_wall is
        // given both the old and the new state.
        const zel::measure::wall_measures before = m_values;
        if (!read_field(m_last_field)) {
            taken = false;
        }
        // Indexed by the numeric value of the field enum, so the order and the empty slots must
        // follow that enum.
        const QLabel* captions[] = {nullptr,     lblWidth,     lblHeight,     lblDepth,   imgDistLeft,
                                    imgDistRight, nullptr,     nullptr,       imgDistBottom, imgDistTop};
        // A message makes the commit report failure, yet the steps below still run and put the
        // reconciled measures on the box.
        if (told(zel::measure::reconcile_wall(m_values, which, before), captions[static_cast<int>(which)])) {
            taken = false;
        }
        // The reverse of read_back: with a usable width of 3000, a left distance of 800 from
        // behind goes back to x = 2200.
        const int x = from_behind() ? m_values.usable_width - m_values.left : m_values.left;
        const vector3<double> world = ref->local_to_world(vector3<double>(x, m_values.floor, m_values.back));
        zel::object* frame = m_box->get_reference();
        // Clears the mark of an earlier overlap; the search below sets it again only if the box
        // conflicts at its new place and size, so it must follow both setters.
        m_box->reset_error_state();
        m_box->set_position(whole(frame ? frame->world_to_local(world) : world));
        m_box->set_size(vector3<int>(m_values.width, m_values.height, m_values.depth));
        for (zel::sized_object* o : zel::find_conflicting_objects(m_box, true)) {
            // The box itself is skipped if the search returns it, and one other object is enough.
            if (o != m_box) {
                m_box->set_error_state(1);
                break;
            }
        }
        // Right and ceiling are derived again from what the box now holds, so the fields show its
        // real state.
        read_back();
    }
    update_arrow();
    changed();
    return taken;
}

int TfMeasureObjectWall::ok_result()
{
    // Relies on the error state that the conflict search in commit left on the box.
    if (m_box && m_box->get_error_state() != 0) {
        zel::beep_refused_placing();
        return 3;
    }
    return 1;
}

void TfMeasureObjectWall::update_arrow()
{
    zel::object* ref = reference();
    if (!m_arrow || !m_box || !ref) {
        return;
    }
    // Along the wall or the obstacle, at half the object's height, from the
    // object's end to the end of the wall.
    const int W = m_values.usable_width;
    const bool behind = from_behind();
    // With W 3000, left 800 and width 600, the edges are 800 and 1400 from the front, and 2200 and
    // 1600 from behind. The left arrow then runs from 800 to 0 or from 2200 to 3000, the right one
    // from 1400 to 3000 or from 1600 to 0.
    const int left_edge = behind ? W - m_values.left : m_values.left;
    const int right_edge = behind ? W - m_values.left - m_values.width : m_values.left + m_values.width;
    const double y = m_values.floor + m_values.height / 2;
    const double z = m_values.back;
    QWidget* focused = focusWidget();
    double from = 0, to = 0;
    if (focused == eDistLeft) {
        from = left_edge;
        to = behind ? W : 0;
    } else if (focused == eDistRight) {
        from = right_edge;
        to = behind ? 0 : W;
    } else {
        // Only the two horizontal distances have an arrow; focus on another field hides it.
        m_arrow->hide();
        return;
    }
    const vector3<int> a = whole(ref->local_to_world(vector3<double>(from, y, z)));
    const vector3<int> b = whole(ref->local_to_world(vector3<double>(to, y, z)));
    m_arrow->set_begin_point(a);
    m_arrow->set_end_point(b);
    // Compared as whole numbers, so a distance of zero shows no arrow.
    if (a == b) {
        m_arrow->hide();
    } else {
        m_arrow->show();
    }
}
