// The room definition page in its stages (floor plan, walls, obstacles,
// decoration): the wall-length edits over the plan view, what changing the
// stage does to the design, the view mode and the undo history, the placing
// buttons of the stages, the decoration objects, the main tab pages with
// their layers, and Clear room.
#include "Main/forms/TfMain.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/parts_category.h"
#include "Common/collection/subcollection.h"
#include "Common/render/glrenderpanel.h"
#include "Main/app/cls_global.h"
#include "Main/app/room_templates.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TfRoomHeight.h"
#include "Main/dialogs/named.h"
#include "Main/documents/design_model.h"
#include "Main/interaction/room_tools.h"
#include "Main/shell/shell_gui.h"
#include "graphics/projection.h"
#include "modelbase/debug.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_line.h"
#include "platform/ui/qt/tab_control.h"
#include "platform/ui/user_interaction.h"
#include "util/number_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Flat, text-only button shared by the stage pages. The minimum of 64 by 28 gives short captions
// such as "Door" one common size, while a longer translated caption can still widen its button.
QToolButton* stage_button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(64, 28);
    return button;
}

// A decoration object's material: its group name in the mesh and its colour.
struct material_style
{
    const char* name;
    int red, green, blue;
};

} // namespace

// ---- Controls of the stages ----

void TfMain::build_stage_controls()
{
    // Builds the controls of the stage pages, then connects them, then records the current pages.
    // It needs the pages and their row layouts to exist already, as the casts to QHBoxLayout below
    // rely on them. The captions given here are placeholders until translate_stage_texts runs.
    sbAddWalls = stage_button(tsBasicSpace, "sbAddWalls", QString());
    sbAddWalls->setVisible(false);

    // Wall specification: the slope buttons (made with the tools), then doors and windows.
    auto* walls = static_cast<QHBoxLayout*>(tsWallSpecification->layout());
    lblSlopes = named(new QLabel(tsWallSpecification), "lblSlopes");
    walls->insertWidget(0, lblSlopes);
    lblDoorsAndWindows = named(new QLabel(tsWallSpecification), "lblDoorsAndWindows");
    sbDoor = stage_button(tsWallSpecification, "sbDoor", "Door");
    sbWindow = stage_button(tsWallSpecification, "sbWindow", "Window");
    // Index of the closing stretch, counted after lblSlopes went in. Each insertion pushes the
    // stretch one place on, hence the rising offsets. With four items the stretch is at 3: the
    // spacing takes 3, the label 4, the door 5, the window 6, and the stretch ends at 7, still
    // last.
    const int stretch = walls->count() - 1; // before the closing stretch
    walls->insertSpacing(stretch, 24);
    walls->insertWidget(stretch + 1, lblDoorsAndWindows);
    walls->insertWidget(stretch + 2, sbDoor);
    walls->insertWidget(stretch + 3, sbWindow);

    // Obstacles: box and wall obstacles, doors and windows, geometry obstacles.
    auto* obstacles = static_cast<QHBoxLayout*>(tsObstacles->layout());
    auto* buttons = new QVBoxLayout();
    sbObstacle = stage_button(tsObstacles, "sbObstacle", "Obstacle");
    sbExtraWall = stage_button(tsObstacles, "sbExtraWall", "Wall");
    lblDoorsAndWindows2 = named(new QLabel(tsObstacles), "lblDoorsAndWindows2");
    SpeedButton2 = stage_button(tsObstacles, "SpeedButton2", "Door");
    SpeedButton1 = stage_button(tsObstacles, "SpeedButton1", "Window");
    auto* row1 = new QHBoxLayout();
    row1->addWidget(sbObstacle);
    row1->addWidget(sbExtraWall);
    row1->addStretch();
    auto* row2 = new QHBoxLayout();
    row2->addWidget(SpeedButton2);
    row2->addWidget(SpeedButton1);
    row2->addStretch();
    buttons->addLayout(row1);
    buttons->addWidget(lblDoorsAndWindows2);
    buttons->addLayout(row2);
    buttons->addStretch();
    obstacles->insertLayout(0, buttons);
    cbBackfaceCulling = named(new QCheckBox(QStringLiteral("backfaceculling"), tsObstacles), "cbBackfaceCulling");
    cbBackfaceCulling->setChecked(true);
    // The list's index is looked up after the button column was inserted at 0, so the check box
    // lands directly to the right of the list.
    obstacles->insertWidget(obstacles->indexOf(lbGeometry) + 1, cbBackfaceCulling, 0, Qt::AlignTop);

    // Decoration: furniture, lights and plants.
    const auto object_page = [this](const char* name) {
        // The page is created without a parent because addTab takes it over. Its tab title stays
        // empty until translate_stage_texts sets it.
        auto* page = named(new QWidget, name);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(4, 4, 4, 4);
        pcDecorationObjects->addTab(page, QString());
        return page;
    };
    tsFurniture = object_page("tsFurniture");
    tsLights = object_page("tsLights");
    tsPlants = object_page("tsPlants");
    sbBoxspring = stage_button(tsFurniture, "sbBoxspring", "Boxspring");
    sbLamp5 = stage_button(tsLights, "sbLamp5", "Lamp 5");
    sbPlant1 = stage_button(tsPlants, "sbPlant1", "plant 1");
    sbPlant5 = stage_button(tsPlants, "sbPlant5", "plant 5");
    for (QToolButton* b : {sbBoxspring, sbLamp5, sbPlant1, sbPlant5}) {
        auto* row = static_cast<QHBoxLayout*>(b->parentWidget()->layout());
        row->addWidget(b, 0, Qt::AlignTop);
    }
    // The stretch goes in after all buttons have been added. Added earlier, on tsPlants it would
    // stand between the buttons instead of pushing both to the left.
    for (QWidget* page : {tsFurniture, tsLights, tsPlants}) {
        static_cast<QHBoxLayout*>(page->layout())->addStretch();
    }


    zel::ui::connect_guarded(sbDoor, &QToolButton::clicked, this, [this] { sbDoorClick(); });
    zel::ui::connect_guarded(SpeedButton2, &QToolButton::clicked, this, [this] { sbDoorClick(); });
    zel::ui::connect_guarded(sbWindow, &QToolButton::clicked, this, [this] { sbWindowClick(); });
    zel::ui::connect_guarded(SpeedButton1, &QToolButton::clicked, this, [this] { sbWindowClick(); });
    zel::ui::connect_guarded(sbObstacle, &QToolButton::clicked, this, [this] { sbObstacleClick(); });
    zel::ui::connect_guarded(sbExtraWall, &QToolButton::clicked, this, [this] { sbExtraWallClick(); });
    zel::ui::connect_guarded(lbGeometry, &QListWidget::itemDoubleClicked, this, [this] { lbGeometryDblClick(); });
    zel::ui::connect_guarded(sbBoxspring, &QToolButton::clicked, this, [this] { sbBoxspringClick(); });
    zel::ui::connect_guarded(sbLamp5, &QToolButton::clicked, this, [this] { sbLamp5Click(); });
    zel::ui::connect_guarded(sbPlant1, &QToolButton::clicked, this, [this] { sbPlant1Click(); });
    zel::ui::connect_guarded(sbPlant5, &QToolButton::clicked, this, [this] { sbPlant5Click(); });
    aClearRoom->setEnabled(true);
    connect_waiting_command(aClearRoom, "aClearRoom", [this] { aClearRoomExecute(); });

    // Qt reports only the page being shown, so the page being left is remembered here. Both values
    // are read before the signals are connected, so that the first switch already knows where it
    // came from.
    m_space_page = pcSpaceDefinition->currentIndex();
    m_main_page = pcMainTabs->currentIndex();
    zel::ui::connect_guarded(pcSpaceDefinition, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_silent_page) {
            pcSpaceDefinitionChange(index);
        }
        // Updated after the handler, which reads the old value as the page the user came from. It
        // is read from the control instead of taken from index, since a refused step has by then
        // put the earlier page back.
        m_space_page = pcSpaceDefinition->currentIndex();
    });
    zel::ui::connect_guarded(pcMainTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Here the remembered page is replaced before the handlers run, and the old one is passed
        // on as left. Leaving comes before showing: the first handler switches layers off and the
        // second switches on those of the new page, so the reverse order could undo what was just
        // enabled.
        const int left = m_main_page;
        m_main_page = index;
        if (!m_silent_page && left != index) {
            pcMainTabsChanging(left);
            pcMainTabsChange(index);
        }
    });
    eRoomHeight->installEventFilter(this);
}

// Switches a tab page without running the page handlers, for callers that set up the rest of the
// state themselves. The former flag is put back instead of being cleared, so a call made while
// another silent switch is under way does not end that one's silence.
void TfMain::show_page_silently(QTabWidget* tabs, QWidget* page)
{
    const bool was = m_silent_page;
    m_silent_page = true;
    tabs->setCurrentWidget(page);
    m_silent_page = was;
    // Set explicitly because Qt sends no signal when the page was already the current one.
    if (tabs == pcSpaceDefinition) {
        m_space_page = tabs->currentIndex();
    } else if (tabs == pcMainTabs) {
        m_main_page = tabs->currentIndex();
    }
}

// Gives every stage control its text in the language in use and can run again after a language
// change. It must come after build_stage_controls, whose pointers it uses unchecked. Buttons
// offered on two pages, such as sbDoor and SpeedButton2, share one key and so read the same.
void TfMain::translate_stage_texts()
{
    const auto text = [this](const char* key) {
        return QString::fromStdString(m_global.translations.get_string(key));
    };
    lblSlopes->setText(text("UIWSTLBL_SLOPEDCHOICE"));
    lblDoorsAndWindows->setText(text("UIWSTLBL_DOORSWINDOWS"));
    lblDoorsAndWindows2->setText(text("UIWSTLBL_DOORSWINDOWS"));
    const struct
    {
        QToolButton* button;
        const char* key;
    } buttons[] = {{sbDoor, "ODN_WALLDOOR"},          {SpeedButton2, "ODN_WALLDOOR"},
                   {sbWindow, "ODN_WALLWINDOW"},      {SpeedButton1, "ODN_WALLWINDOW"},
                   {sbObstacle, "ODN_OBSTACLE"},      {sbExtraWall, "ODN_WALL_OBSTACLE"},
                   {sbBoxspring, "UIDECO_BOXSPRING"}, {sbLamp5, "UIDECO_LAMP5"},
                   {sbPlant1, "UIDECO_PLANT1"},       {sbPlant5, "UIDECO_PLANT5"}};
    for (const auto& b : buttons) {
        b.button->setText(text(b.key));
        b.button->setToolTip(text(b.key));
    }
    sbRecycleBin->setToolTip(text("UIMFHINT_RECYCLEBIN"));
    cbBackfaceCulling->setText(text("UIMF_BACKFACE_CULLING"));
    pcDecorationObjects->setTabText(pcDecorationObjects->indexOf(tsFurniture), text("UIGEN_OBJECTS"));
    pcDecorationObjects->setTabText(pcDecorationObjects->indexOf(tsLights), text("GT_LIGHTING"));
    pcDecorationObjects->setTabText(pcDecorationObjects->indexOf(tsPlants), text("UIDECO_PLANTS"));
}

// ---- Wall-length edits ----

void TfMain::rebuild_wall_width_edits()
{
    // The edits belong to render_panel as child widgets, so the list holds QPointers: one that Qt
    // has already destroyed reads as null, and deleting null does nothing. Edits and length fields
    // are cleared together because each field is bound to one edit.
    for (QPointer<QLineEdit>& edit : m_wall_width_edits) {
        delete edit.data();
    }
    m_wall_width_edits.clear();
    m_wall_length_fields.clear();
    if (zel::object_space* space = object_space()) {
        for (const auto& [id, w] : space->get_walls()) {
            new_wall_width_edit(w->get_base_id());
        }
    }
    update_wall_width_edits();
}

// Makes the length edit of one wall, hidden until show_wall_width_edits shows it. The object name
// holds the wall id and is the link back to the wall: placing, updating and applying a length all
// look the wall up by it, so it must not be changed or used for anything else.
QLineEdit* TfMain::new_wall_width_edit(const std::string& wall_id)
{
    QLineEdit* edit = new QLineEdit(render_panel);
    edit->setObjectName(QString::fromStdString(wall_id));
    edit->setFixedWidth(50);
    edit->setVisible(false);
    edit->installEventFilter(this);
    zel::ui::connect_guarded(edit, &QLineEdit::editingFinished, this, [this, edit] { eWallWidthExit(edit); });
    m_wall_width_edits.emplace_back(edit);
    // One range label serves all edits and is made with the first of them. Its width is fixed, so
    // a longer text makes it taller and not wider.
    if (!lblWallRange) {
        lblWallRange = new QLabel(render_panel);
        lblWallRange->setObjectName("lblWallRange");
        lblWallRange->setAutoFillBackground(true);
        lblWallRange->setMargin(2);
        lblWallRange->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblWallRange->setFixedWidth(280);
        lblWallRange->setVisible(false);
        m_wall_range_line = new zel::ui::range_line(lblWallRange, &m_global.translations);
    }
    // The field lives on the heap because its binding is given the address of tenths. The vector
    // may move its pointers as it grows, but the field itself stays where it is. The factor 10
    // stands between the text in millimetres and the value in tenths: 2500 typed is 25000 held.
    auto field = std::make_unique<wall_length_field>();
    field->binding = std::make_unique<util::member_wrapper>(edit, &field->tenths, 10.0, false);
    // The caption is empty at first. set_wall_length_ranges fills it in, which both callers of
    // this method reach through update_wall_width_edits once all edits exist.
    watch_wall_length(*field->binding, QString(), QString());
    m_wall_length_fields.push_back(std::move(field));
    return edit;
}

// Works out anew how long each wall may be. The limits come from the room as it stands, so they
// are renewed after every change that goes through update_wall_width_edits, not just when an edit
// is made.
void TfMain::set_wall_length_ranges()
{
    zel::object_space* space = object_space();
    if (!space || !m_wall_range_line) {
        return;
    }
    const QString caption = QString::fromStdString(m_global.translations.get_string("UIMSF_WALL_LENGTH"));
    const QString note = QString::fromStdString(m_global.translations.get_string("UIMSF_WALL_LENGTH_NOTE"));
    for (const auto& field : m_wall_length_fields) {
        QWidget* edit = field->binding->control();
        if (!edit) {
            continue;
        }
        const zel::wall_length_range range = zel::wall_length_range_of(*space, edit->objectName().toStdString());
        // An empty range gives no limits to check against, so the field keeps what it had before.
        if (range.low > range.high) {
            continue;
        }
        field->binding->set_range(range.low, range.high);
        // The caption follows the language in use.
        watch_wall_length(*field->binding, caption, range.by_wall_after_next ? note : QString());
    }
}

void TfMain::watch_wall_length(util::member_wrapper& binding, const QString& caption, const QString& note)
{
    // This has to come first: the handler in place after it is captured below and called before
    // the line is moved, so that the label already has its new text when it is measured. The focus
    // test keeps edits filled by the program from pulling the line to themselves.
    m_wall_range_line->watch(binding, caption, note);
    // The line grows with its text as it is typed.
    binding.on_check = [this, shown = binding.on_check](util::member_wrapper& b, int code, int value) {
        if (shown) {
            shown(b, code, value);
        }
        auto* edit = qobject_cast<QLineEdit*>(b.control());
        if (edit && edit->hasFocus()) {
            show_wall_range_line(edit);
        }
    };
}

void TfMain::show_wall_range_line(QLineEdit* edit)
{
    if (!lblWallRange || !edit) {
        return;
    }
    lblWallRange->adjustSize();
    const QWidget* panel = lblWallRange->parentWidget();
    int left = edit->x();
    int top = edit->y() + edit->height() + 2;
    if (panel) {
        left = std::max(0, std::min(left, panel->width() - lblWallRange->width()));
        if (top + lblWallRange->height() > panel->height()) {
            top = std::max(0, edit->y() - lblWallRange->height() - 2);
        }
    }
    lblWallRange->move(left, top);
    lblWallRange->setVisible(true);
    // The wall edits are siblings in the same panel and could otherwise cover the line.
    lblWallRange->raise();
}

// Writes the lengths of the room back into the edits, which also replaces text that was typed but
// not accepted. Lengths are held in tenths of a millimetre and shown in whole ones, so 25000 reads
// 2500. The ranges are renewed afterwards because one changed wall can shift the limits of others.
void TfMain::update_wall_width_edits()
{
    if (zel::object_space* space = object_space()) {
        for (QLineEdit* edit : m_wall_width_edits) {
            if (!edit) {
                continue;
            }
            if (const zel::wall* w = space->get_wall(edit->objectName().toStdString())) {
                edit->setText(QString::number(w->get_width() / 10));
            }
        }
        set_wall_length_ranges();
        show_room_height();
    }
    if (lblWallRange) {
        // Every edit shows its wall again: nothing is refused.
        lblWallRange->setVisible(false);
    }
}

// Moves the edits to where their walls appear under the current camera and leaves their visibility
// alone. An edit whose wall is no longer in the room keeps its place. The room height panel does
// not follow the plan: it stays in the corner just inside the rulers.
void TfMain::place_wall_width_edits()
{
    if (zel::object_space* space = object_space()) {
        for (QLineEdit* edit : m_wall_width_edits) {
            if (!edit) {
                continue;
            }
            if (const zel::wall* w = space->get_wall(edit->objectName().toStdString())) {
                place_wall_width_edit(*w, *current_camera(), ortho_projector, *edit);
            }
        }
    }
    pnlRoomHeight->move(m_global.ruler_size + 3, m_global.ruler_size + 3);
}

void TfMain::place_wall_width_edit(const zel::wall& w, const camera& cam, const projector& proj, QLineEdit& edit)
{
    const int thickness = static_cast<int>(w.get_thickness());
    const int width = w.get_width();
    // The anchor is the middle of the wall's length, half its thickness along negative z. A wall
    // 30000 long and 1000 thick gives (15000, 0, -500), which is then taken to world and to screen
    // coordinates.
    const vector3<double> local(width / 2, 0.0, -(thickness / 2));
    const vector3<double> screen = project(w.local_to_world(local), cam, proj);
    const QWidget* panel = edit.parentWidget();
    // Centres the edit on the projected point, then keeps it inside the panel. For an edit 50
    // wide, screen x 400 gives left 375, while x 10 gives -15 and is set to 0. A wall zoomed out
    // of sight therefore still has its edit at the border.
    int left = static_cast<int>(screen.x - edit.width() / 2.0);
    int top = static_cast<int>(screen.y - edit.height() / 2.0);
    if (panel) {
        left = std::max(0, std::min(left, panel->width() - edit.width()));
        top = std::max(0, std::min(top, panel->height() - edit.height()));
    }
    edit.move(left, top);
}

void TfMain::show_wall_width_edits(bool visible)
{
    for (QLineEdit* edit : m_wall_width_edits) {
        if (edit) {
            edit->setVisible(visible);
        }
    }
    // Hiding the edits takes the range line along, but showing them does not bring it back: it
    // appears when a typed value is checked or refused.
    if (lblWallRange && !visible) {
        lblWallRange->setVisible(false);
    }
    pnlRoomHeight->setVisible(visible);
}

// Applies the length typed for a wall. False means one thing only, a number outside the wall's
// range, and tells eWallWidthKeyPress to stay in the edit. Text that is no whole number is
// replaced by the present length and counts as dealt with, so it returns true.
bool TfMain::eWallWidthExit(QLineEdit* edit)
{
    zel::object_space* space = object_space();
    if (!edit || !space) {
        return true;
    }
    const std::string id = edit->objectName().toStdString();
    int tenths = 0;
    if (!util::parse_scaled_whole(edit->text().toStdString(), 10.0, tenths)) {
        get_debug().log(DEBUG_TRACE, "Wall " + id + " not changed: \"" + edit->text().toStdString() +
                                         "\" is not a whole number of millimetres");
        update_wall_width_edits();
        return true;
    }
    // Checked before the room is touched. The typed text is left in place on refusal so that the
    // user can correct it, unlike the unreadable text above.
    if (util::member_wrapper* binding = util::member_wrapper::of(edit);
        binding && binding->has_range() && binding->check_text(tenths) != util::member_wrapper::ok) {
        // Refused, not put into the range: the wall stays, the line says why.
        const std::string reason = m_wall_range_line ? m_wall_range_line->refusal_of(*binding) : std::string();
        get_debug().log(DEBUG_TRACE, "Wall " + id + " not changed: " + reason);
        if (m_wall_range_line) {
            m_wall_range_line->show_for(*binding);
            show_wall_range_line(edit);
        }
        return false;
    }
    const zel::wall_width_change result = zel::change_wall_width(*space, id, tenths);
    if (result == zel::wall_width_change::no_wall) {
        return true;
    }
    // The signal also comes when an edit is left without a change, so the snapshot is tied to an
    // actual change; otherwise merely passing through the edits would fill the undo history with
    // equal steps.
    if (result == zel::wall_width_change::changed && m_global.design) {
        m_global.design->push_snapshot();
        update_undo_actions();
    }
    if (result == zel::wall_width_change::changed) {
        // The plan fits the room anew: a longer wall never runs off the view.
        aResetZoomExecute();
    } else if (result != zel::wall_width_change::refused) {
        refresh_view();
    }
    update_wall_width_edits();
    return true;
}

// Takes over the length and goes on to the next wall round the room. The neighbour's id is copied
// before eWallWidthExit, because that call may change the walls and w is not to be relied on
// afterwards. After a refusal the focus stays and the text is selected, so typing replaces it.
void TfMain::eWallWidthKeyPress(QLineEdit* edit)
{
    zel::object_space* space = object_space();
    const zel::wall* w = space && edit ? space->get_wall(edit->objectName().toStdString()) : nullptr;
    const std::string next_id = w ? w->get_next_wall_id() : std::string();
    if (!eWallWidthExit(edit)) {
        edit->selectAll();
        return;
    }
    for (QLineEdit* other : m_wall_width_edits) {
        if (other && !next_id.empty() && other->objectName().toStdString() == next_id) {
            other->setFocus(Qt::TabFocusReason);
            other->selectAll();
            return;
        }
    }
}

// Starts the round through the walls: from the room height to the first wall edit, from where
// eWallWidthKeyPress leads on from wall to wall.
void TfMain::eRoomHeightKeyPress()
{
    eRoomHeightExit();
    if (!m_wall_width_edits.empty() && m_wall_width_edits.front()) {
        m_wall_width_edits.front()->setFocus(Qt::TabFocusReason);
        m_wall_width_edits.front()->selectAll();
    }
}

// Sets the page up for a newly chosen room template. The edits are made from the template's own
// list of walls, in its order, where rebuild_wall_width_edits takes them from the space. They have
// to exist before update_wall_width_edits fills them and sets their ranges.
void TfMain::on_room_template_applied(const ui_room& room)
{
    init_plugin_gui();
    select_neutral_mode();
    for (QPointer<QLineEdit>& edit : m_wall_width_edits) {
        delete edit.data();
    }
    m_wall_width_edits.clear();
    m_wall_length_fields.clear();
    for (room.first_wall(); !room.at_end(); room.next_wall()) {
        new_wall_width_edit(room.current_wall().wall_id);
    }
    tb_zoom->setValue(50);
    set_view(1);
    update_wall_width_edits();
    aResetZoomExecute();
}

// Settles the room height, with or without a question. The edits are hidden and pending events
// handled first, so that they are gone from the view before the dialog blocks.
void TfMain::ask_room_height()
{
    place_wall_width_edits();
    show_wall_width_edits(false);
    QCoreApplication::processEvents();
    // Not a child of the window: a dialog inside the window of the OpenGL view
    // would be flushed through the view's OpenGL context. Shown over it all the same.
    TfRoomHeight dialog(nullptr);
    dialog.translate_texts(m_global.translations);
    dialog.set_room_height(m_global.room_height);
    // Both settings must be on for the user to be asked; otherwise the height already stored
    // passes straight through. A set room_height_question answers in place of the dialog, so no
    // window opens.
    if (m_global.show_confirmations && m_global.ask_room_height_at_start && !dialog.isVisible()) {
        if (room_height_question) {
            dialog.set_room_height(room_height_question(dialog.get_room_height()));
        } else {
            zel::ui::exec_over(dialog, this);
        }
    }
    // The height takes the same way as one typed by the user: into the edit in millimetres, 26000
    // becoming 2600, and then through eRoomHeightExit. The edits come back only in the floor plan
    // seen from above.
    eRoomHeight->setText(QString::number(dialog.get_room_height() / 10));
    eRoomHeightExit();
    show_wall_width_edits(m_view_mode == 0 && m_top_view);
}

// ---- Stages ----

void TfMain::pcSpaceDefinitionChange(int index)
{
    // Brings design, tool and view into line with the chosen stage. m_space_page still names the
    // page being left, as the signal handler updates it after this call. Page 0 leads to view mode
    // 0, page 1 to mode 1, and pages 2 and up share mode 2.
    const int came_from = m_space_page;
    zel::object_space* space = object_space();
    // A stage switch keeps the undo history: what it removed (the furniture
    // when going back from the obstacles) is one undo step.
    const auto record_step = [this] {
        if (m_global.design) {
            m_global.design->push_snapshot();
        }
        update_undo_actions();
    };
    // A refused step back shows the page the user came from again.
    const auto stay = [this, came_from] {
        // Silent, since a normal switch would run this whole handler again for the page being
        // restored. The view mode follows that page: 1 for page 1, otherwise 2.
        show_page_silently(pcSpaceDefinition, pcSpaceDefinition->widget(came_from));
        set_view_mode(came_from == 1 ? 1 : 2);
    };
    const bool readjusted = space && space->is_readjusted();
    // Going back to the floor plan from a later stage. Both branches set the view and the
    // measurements themselves, because the return below skips the common ending. A readjusted room
    // keeps its contents; any other is cleared.
    if (index == 0 && (m_view_mode == 1 || m_view_mode == 2)) {
        if (readjusted) {
            select_neutral_mode();
            set_view(1);
            set_view_mode(0);
            // The floor plan shows the lengths in its edits, not as measures as well.
            aWallMeasurements->setChecked(false);
        } else {
            // The room and everything in it go: the user agrees first, and the
            // step stays in the history, one undo away from the room.
            if (space && !space->get_walls().empty() && m_global.show_confirmations &&
                !platform::ui::confirm(platform::ui::current_user_interaction(),
                                       m_global.translations.get_string("UIGEN_CONFIRM"),
                                       m_global.translations.get_string("UIWARNING_ROOMCLEAR"),
                                       platform::ui::icon::warning)) {
                stay();
                return;
            }
            select_neutral_mode();
            set_view(1);
            if (space) {
                space->clear_room();
            }
            eRoomHeightExit();
            set_view_mode(0);
            aWallMeasurements->setChecked(false);
            if (m_global.design) {
                // Taken after the clearing and the height, so that the new step holds the finished
                // empty room and the step before it still holds the full one.
                m_global.design->push_snapshot();
            }
            update_undo_actions();
            // The edits still name the template's walls; the room is defined anew by choosing one.
            update_wall_width_edits();
        }
        return;
    }
    if (index <= 1) {
        select_neutral_mode();
        // Page 0 was dealt with above for this mode, so this is the step from mode 2 back to page
        // 1. The design may object through confirm_close before anything is removed. Furniture
        // then goes unless the room is readjusted; the walls stay.
        if (m_view_mode == 2) {
            if (m_global.design && !m_global.design->confirm_close()) {
                stay();
                return;
            }
            if (space && !space->get_objects().empty() && !readjusted) {
                // With a design model the clearing goes through it, and the space is cleared
                // directly only when there is none. aClearRoomExecute makes the same choice.
                if (design_model* design = model()) {
                    design->clear_furniture();
                } else {
                    space->clear_furniture();
                }
                if (m_global.active_collection) {
                    if (col_interface* collection = m_global.active_collection->get_collection_interface()) {
                        // With the furniture gone, the percentage is set back to the one the
                        // active collection gives.
                        m_global.charge_percentage = collection->get_charge_percentage();
                    }
                }
                record_step();
            }
        }
        set_view_mode(index == 0 ? 0 : 1);
    } else if (index == 2) {
        select_neutral_mode();
        set_view_mode(2);
    } else {
        // Unlike the other pages, these do not call select_neutral_mode, so a tool in use stays
        // active across the switch.
        set_view_mode(2);
    }
    aWallMeasurements->setChecked(index != 0);
    refresh_view();
}

// ---- Main tab pages and layers ----

void TfMain::pcMainTabsChanging(int old_index)
{
    // Switches off the layers of the page being left, before pcMainTabsChange enables those of the
    // new one. The room page shows all layers, so leaving it disables the layer of every
    // collection page; leaving a collection page disables just its own. An index without a page
    // gives null and changes nothing.
    QWidget* left = pcMainTabs->widget(old_index);
    if (!left) {
        return;
    }
    if (left == tsDefineSpace) {
        for (subcollection_tabsheet& record : m_shell->tab_pages) {
            m_global.layers.disable(record.sub->get_layer_index());
        }
        return;
    }
    for (subcollection_tabsheet& record : m_shell->tab_pages) {
        if (record.page == left) {
            m_global.layers.disable(record.sub->get_layer_index());
            return;
        }
    }
}

// Sets layers, tool and view for the main page now shown. The room page returns to tsObstacles
// with all layers on, and that switch is silent because the stage handler would otherwise run its
// own changes to the design.
void TfMain::pcMainTabsChange(int index)
{
    QWidget* shown = pcMainTabs->widget(index);
    if (!shown) {
        return;
    }
    if (shown == tsDefineSpace) {
        show_page_silently(pcSpaceDefinition, tsObstacles);
        m_global.layers.enable_all();
    } else {
        for (subcollection_tabsheet& record : m_shell->tab_pages) {
            if (record.page != shown) {
                continue;
            }
            // Starts with the layer of the collection page; the category on display replaces it if
            // it has its own. With page layer 4 and category layer 6, layer 6 is enabled. A
            // category layer of -1 means none of its own: pcSubTabsChange handles it, and layer 4
            // is still enabled below.
            int layer = record.sub->get_layer_index();
            for (auto& [category, sheet] : record.categories) {
                if (!record.category_tabs || record.category_tabs->currentWidget() != sheet) {
                    continue;
                }
                if (category->get_layer_index() == -1) {
                    pcSubTabsChange(sheet);
                } else {
                    layer = category->get_layer_index();
                }
            }
            if (layer > 0) {
                m_global.layers.enable(layer);
            }
            record.sub->on_show();
            break;
        }
    }
    pnlRoomHeight->setVisible(false);
    aWallMeasurements->setChecked(true);
    select_neutral_mode();
    // The undo history goes on: the steps of the room stages stay one undo away.
    update_undo_actions();
    set_view_mode(2);
    refresh_view();
}

// Adjusts the layers to a category sheet. The sheet is first traced back to its page and category;
// one that belongs to no page just causes a redraw.
void TfMain::pcSubTabsChange(QWidget* sheet)
{
    subcollection_tabsheet* owner = nullptr;
    refcount_ptr<parts_category> category;
    for (subcollection_tabsheet& record : m_shell->tab_pages) {
        for (auto& [c, s] : record.categories) {
            if (s == sheet) {
                owner = &record;
                category = c;
            }
        }
    }
    if (owner && category) {
        const int tag = category->get_layer_index();
        if (tag > 0) {
            // A category with its own layer is shown alone, so all others are switched off before
            // it is enabled. The loop starts at 1 and leaves layer 0 as it is.
            for (int layer = 1; layer < m_global.layers.size(); ++layer) {
                m_global.layers.disable(layer);
            }
            m_global.layers.enable(tag);
        } else if (tag == -1 && pcMainTabs->currentWidget() == owner->page) {
            if (owner->sub->handles_layers(category)) {
                owner->sub->manage_layer_activation(category);
            } else if (owner->sub->get_layer_index() > 0) {
                m_global.layers.enable(owner->sub->get_layer_index());
            }
        }
    }
    refresh_view();
}

// ---- Placing buttons ----

void TfMain::start_placing_wall_object(int type)
{
    // Prepares a door or window and hands it to the placing tool. Width and height come from the
    // type, but the depth is replaced by the wall thickness so that the opening reaches through
    // the whole wall. Without a space the default thickness is used.
    auto opening = std::make_unique<zel::wall_object>(&m_global.translations, type);
    const zel::object_space* space = object_space();
    vector3<int> size = zel::default_wall_object_size(type);
    size.z = static_cast<int>(space ? space->get_wall_thickness() : zel::room_object::default_wall_thickness);
    opening->set_size(size);
    // The tool takes ownership, so opening is empty after this line and must not be used again.
    // The tool is loaded before it becomes the mouse handler, so that it has its object when the
    // first mouse event arrives. The other placing buttons keep the same order.
    m_room_tools->add_wall_objects.start_placing(std::move(opening), false, true, false);
    set_mouse_handler(&m_room_tools->add_wall_objects);
}

void TfMain::sbDoorClick()
{
    start_placing_wall_object(zel::WALL_OBJECT_DOOR);
}

void TfMain::sbWindowClick()
{
    start_placing_wall_object(zel::WALL_OBJECT_WINDOW);
}

void TfMain::sbObstacleClick()
{
    auto obstacle = std::make_unique<zel::box_obstacle>(&m_global.translations);
    if (const zel::object_space* space = object_space()) {
        // The obstacle starts at the full height of the room. Without a space it keeps the height
        // it was constructed with.
        obstacle->set_height(space->get_height());
    }
    m_room_tools->add_obstacle.start_placing(std::move(obstacle), false, false, true);
    set_mouse_handler(&m_room_tools->add_obstacle);
}

void TfMain::sbExtraWallClick()
{
    // Follows the same steps as sbObstacleClick, but with a tool of its own, so the two kinds do
    // not share placing state.
    auto obstacle = std::make_unique<zel::wall_obstacle>(&m_global.translations);
    if (const zel::object_space* space = object_space()) {
        obstacle->set_height(space->get_height());
    }
    m_room_tools->add_wall_obstacle.start_placing(std::move(obstacle), false, false, false);
    set_mouse_handler(&m_room_tools->add_wall_obstacle);
}

void TfMain::lbGeometryDblClick()
{
    const QListWidgetItem* item = lbGeometry->currentItem();
    if (!item) {
        return;
    }
    auto obstacle = std::make_unique<zel::geometry_obstacle>(&m_global.translations);
    // The text of the list entry is itself the geometry id, so the entries must not be translated
    // or decorated. The check box is read at this moment; switching it later affects the next
    // obstacle and not this one.
    obstacle->set_geometry_id(item->text().toStdString());
    obstacle->set_backface_culling(cbBackfaceCulling->isChecked());
    m_room_tools->add_obstacle.start_placing(std::move(obstacle), false, false, true);
    set_mouse_handler(&m_room_tools->add_obstacle);
}

// ---- Decoration objects ----

namespace {

// Builds a mesh object with its materials coloured. Each named group gets its own brush, and the
// same black pen serves them all. A group that is not listed receives no style here.
std::unique_ptr<zel::geometry_obstacle> decoration_object(zel::translation_repository* texts, const char* mesh,
                                                   std::initializer_list<material_style> styles)
{
    auto object = std::make_unique<zel::geometry_obstacle>(texts);
    object->set_geometry_id(mesh);
    const graphics::pen black(graphics::color(0, 0, 0));
    for (const material_style& s : styles) {
        object->set_style(s.name, graphics::brush(graphics::color(s.red, s.green, s.blue)), black);
    }
    return object;
}

} // namespace

void TfMain::sbBoxspringClick()
{
    // The decoration objects share the general add tool, not the one for obstacles. The new object
    // goes straight into start_placing, so nothing here keeps a pointer to it.
    m_room_tools->add.start_placing(decoration_object(&m_global.translations, "boxspring.obj",
                                               {{"MAT_FEET", 20, 20, 20},
                                                {"MAT_PILLOWS", 200, 200, 200},
                                                {"MAT_MATTRESS", 240, 240, 240},
                                                {"MAT_HEADBOARD", 55, 55, 55},
                                                {"MAT_FOOTBOARD", 55, 55, 55},
                                                {"MAT_BOTTOM", 75, 75, 75},
                                                {"MAT_COVERS", 100, 100, 100}}),
                                    false, false, false);
    set_mouse_handler(&m_room_tools->add);
}

void TfMain::sbLamp5Click()
{
    m_room_tools->add.start_placing(decoration_object(&m_global.translations, "lamp5.obj",
                                               {{"main_color", 22, 22, 22},
                                                {"accents", 245, 210, 10},
                                                {"lamp_inside_hood", 192, 192, 192},
                                                {"lightbulb", 255, 255, 128}}),
                                    false, false, false);
    set_mouse_handler(&m_room_tools->add);
}

void TfMain::sbPlant1Click()
{
    m_room_tools->add.start_placing(
        decoration_object(&m_global.translations, "houseplant1.obj", {{"leaves", 0, 128, 0}, {"dirt", 64, 0, 0}, {"pot", 128, 0, 0}}),
        false, false, false);
    set_mouse_handler(&m_room_tools->add);
}

void TfMain::sbPlant5Click()
{
    // The six leaf groups get slightly different greens, with the green part between 119 and 136,
    // so neighbouring leaves stay distinguishable instead of merging into one patch.
    m_room_tools->add.start_placing(decoration_object(&m_global.translations, "houseplant5.obj",
                                               {{"pot", 255, 128, 64},
                                                {"dirt", 128, 64, 0},
                                                {"leaves_1", 0, 128, 0},
                                                {"leaves_2", 0, 128, 48},
                                                {"leaves_3", 0, 119, 0},
                                                {"leaves_4", 0, 136, 0},
                                                {"leaves_5", 0, 120, 0},
                                                {"leaves_6", 0, 128, 32}}),
                                    false, false, false);
    set_mouse_handler(&m_room_tools->add);
}

// ---- Clear room ----

void TfMain::aClearRoomExecute()
{
    // Empties the room of furniture; clear_room is not called, so the walls remain. The tool is
    // reset first so that none goes on working with an object that is about to be removed.
    select_neutral_mode();
    if (design_model* design = model()) {
        design->clear_furniture();
    } else if (zel::object_space* space = object_space()) {
        space->clear_furniture();
    }
    if (m_global.design) {
        // Taken after the clearing, so that a single undo brings the furniture back.
        m_global.design->push_snapshot();
    }
    update_undo_actions();
    const int space_page = pcSpaceDefinition->currentIndex();
    // The floor plan view belongs to the early room stages. If it is still active while a
    // collection page or stage page 2 or 3 is in front, the view moves to mode 2 and the edits are
    // rebuilt from the walls of the space. On pages 0 and 1 of the room tab the view stays as it
    // is.
    if (m_view_mode == 0 && (pcMainTabs->currentWidget() != tsDefineSpace || space_page == 2 || space_page == 3)) {
        set_view_mode(2);
        rebuild_wall_width_edits();
    }
    refresh_view();
}
