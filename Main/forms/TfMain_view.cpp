// The main window's view: the render panel, the current camera with the
// per-view zoom, refreshing the projections, the mouse tools and the forwarding
// of the view's mouse events, and picking in the design.
#include "Main/forms/TfMain.h"

#include "Common/render/glrenderpanel.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/texture_manager_gl.h"
#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/forms/quick_save_files.h"
#include "Main/forms/view_picker.h"
#include "Main/forms/view_zoom.h"
#include "Main/interaction/room_tools.h"
#include "Main/interaction/slope_tool.h"
#include "Main/scene/design_pick.h"
#include "Main/scene/render_design_scene.h"
#include "Main/scene/view_design_scene.h"
#include "Main/views/TfrQuickSave.h"
#include "Main/views/scene_walk.h"
#include "Main/views/view_camera.h"
#include "graphics/texture_manager.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QToolTip>

namespace {

// Gives an empty list when there is no design, so refresh_view can pass a null space straight in.
// Only the first two coordinates of each polygon point are kept, since the room height reaches the
// distance calculation as a separate argument.
std::vector<views::floor_corner> floor_corners(const zel::object_space* space)
{
    std::vector<views::floor_corner> corners;
    if (space) {
        for (const auto& p : space->get_floor_polygon()) {
            corners.push_back({p[0], p[1]});
        }
    }
    return corners;
}

} // namespace

void TfMain::create_render_panel()
{
    // The program's one texture manager is in place before the colours of the
    // application database make their textures.
    graphics::set_global_texture_manager(&glutil::get_texture_manager());
    needs_refresh = true;
    // Set before the camera is touched, because current_camera() chooses between plan and front by
    // this flag.
    m_top_view = true;
    current_camera()->set_zoom_factor(1.0);
    current_view_state = &ortho_projector;
    const graphics::color background = zel::clDrawBackground;
    render_panel->set_clear_color(background.get_red_component() / 255.0f, background.get_green_component() / 255.0f,
                                  background.get_blue_component() / 255.0f);
    render_panel->set_projector(current_view_state);
    render_panel->set_rulers(true);
    render_panel->set_guides(true);
    render_panel->set_camera_marker(true);
    render_panel->set_assistant_icons(true);
    render_panel->set_measures(false);
    // The first pick of a run readies the rasteriser's machine code for the
    // select buffer's drawing (some 20 ms on the software rasteriser, which
    // keeps none of it on disk): once the plan's first picture is on the
    // screen, a pick at its middle whose answer nobody reads does that before
    // the user's first move over the plan.
    auto readied = std::make_shared<bool>(false);
    // The callback stays registered and runs after every later frame too. The shared flag is
    // raised before the pick is queued, so even frames drawn before the timer fires cannot queue a
    // second one.
    render_panel->after_each_frame(this, [this, readied] {
        if (*readied) {
            return;
        }
        *readied = true;
        zel::ui::single_shot_guarded(0, this, "picking readied", [this] {
            std::vector<intersection> hits;
            pick_all(render_panel->width() / 2, render_panel->height() / 2, *current_camera(), *current_view_state,
                     hits);
        });
    });
}

void TfMain::begin_plan_first_draws()
{
    render_panel->begin_first_draws();
}

// Runs the call once, after the next frame drawn from now on, even if earlier frames have already
// been shown. std::exchange moves the function out and leaves an empty one behind, which is how
// later frames know there is nothing left to do.
void TfMain::after_first_frame(std::function<void()> call)
{
    auto waiting = std::make_shared<std::function<void()>>(std::move(call));
    render_panel->after_each_frame(this, [this, waiting] {
        if (!*waiting) {
            return;
        }
        zel::ui::single_shot_guarded(0, this, "after the first frame", std::exchange(*waiting, {}));
    });
}

zel::object_space* TfMain::object_space() const
{
    return m_global.design ? m_global.design->get_object_space() : nullptr;
}

zel::view* TfMain::current_camera()
{
    if (zel::object_space* space = object_space()) {
        return m_top_view ? &space->plan_camera : &space->front_camera;
    }
    return m_top_view ? &m_plan_stand_in : &m_front_stand_in;
}

// Mode 2 takes effect only when design_projector is set; with a null one the view falls back to
// the orthographic projector although m_view_mode still says 2. The wall width boxes follow the
// new mode at the next refresh_view.
void TfMain::set_view_mode(int mode)
{
    m_view_mode = mode;
    current_view_state = mode == 2 && design_projector ? design_projector : &ortho_projector;
    render_panel->set_projector(current_view_state);
}

void TfMain::refresh_view()
{
    // Counted even when refreshing is switched off below. Panel1MouseMove compares this number to
    // tell whether a refresh was asked for since the last move it handled.
    ++m_refresh_calls;
    if (!m_global.refresh_enabled) {
        return;
    }
    zel::object_space* space = object_space();
    m_scene->core().set_space(space);
    zel::view* cam = current_camera();
    const int w = render_panel->width();
    const int h = render_panel->height();
    // Both projectors are recomputed from the panel's present size, the ruler, the zoom and the
    // camera's distance to the floor corners, whichever of them is current. A change to any of
    // these shows only after another refresh_view.
    const main_view::projections p = main_view::refresh_projections(
        w, h, m_global.ruler_size, cam->get_zoom_factor(), view_zoom, tb_zoom->value(),
        views::distance_to_floor_corners(cam->get_position(), floor_corners(space), space ? space->get_height() : 0),
        m_top_view, !m_top_view);
    ortho_projector.set_ortho_params(p.ortho_left, p.ortho_right, p.ortho_bottom, p.ortho_top, 0.0, 100000.0);
    persp_projector.set_perspective_params(p.fov, p.aspect, p.near_plane, p.far_plane);
    ortho_projector.set_viewport(0, 0, w, h);
    persp_projector.set_viewport(0, 0, w, h);
    render_panel->set_camera(cam);
    render_panel->set_projector(current_view_state);
    render_panel->set_category_mask(p.category_mask);
    render_panel->set_ruler_size(m_global.ruler_size);
    render_panel->set_measures(aWallMeasurements->isChecked());
    render_panel->view().set_shaders_only(m_global.shaders_only && !m_global.disable_hwa);
    render_panel->view().set_hide_ghosts(m_global.hide_ghosts);
    render_panel->update();
    place_wall_width_edits();
    show_wall_width_edits(m_view_mode == 0 && m_top_view);
}

// The numbering differs from set_view: 0 here means the plan, which set_view knows as 1. Any other
// value keeps the present view and only redraws it.
void TfMain::select_view(int view)
{
    if (view == 0) {
        set_view(1);
    } else {
        refresh_view();
    }
}

// 0 switches to the front view and 1 to the plan. Any other number changes neither camera nor
// zoom, but the listeners are still told and the view is still refreshed.
void TfMain::set_view(int view)
{
    if (view == 0 || view == 1) {
        pnlViewMenu->hide();
        tbAdjustView->setChecked(false);
        // The button shows the view it switches to.
        tbAdjustView->setIcon(view == 0 ? tbTopView->icon() : tbFrontView->icon());
    }
    if (view == 0) {
        aFrontView->setChecked(true);
        aTopView->setChecked(false);
        // The slider is saved only when the plan is really being left. With the plan at 40 and the
        // front at 60, a second set_view(0) would otherwise store 60 as the plan's position and
        // lose the 40.
        if (m_top_view) {
            m_top_slider = tb_zoom->value();
        }
        // The flag changes before the slider moves: aAdjustZoomExecute writes the slider's zoom
        // into current_camera(), which must by then be the camera of the new view.
        m_top_view = false;
        tb_zoom->setValue(m_front_slider);
        view_zoom = m_front_zoom;
    } else if (view == 1) {
        aTopView->setChecked(true);
        aFrontView->setChecked(false);
        if (!m_top_view) {
            m_front_slider = tb_zoom->value();
        }
        m_top_view = true;
        tb_zoom->setValue(m_top_slider);
        view_zoom = m_top_zoom;
    }
    // A listener may add or remove listeners while it is told: walk a copy,
    // skipping one that an earlier listener removed.
    const std::vector<TViewChangeEvent> listeners = m_view_listeners;
    for (const TViewChangeEvent& listener : listeners) {
        const bool still_listening = std::ranges::any_of(m_view_listeners, [&](const TViewChangeEvent& l) {
            return l.callback == listener.callback && l.data == listener.data;
        });
        if (still_listening) {
            listener.callback(listener.data, view);
        }
    }
    refresh_view();
}

// Duplicates are not filtered: a pair added twice is called twice per change, and a single
// remove_view_listener drops both entries. The data pointer is passed back as it is, so it has to
// stay valid until the pair is removed.
void TfMain::add_view_listener(view_change_callback callback, void* data)
{
    m_view_listeners.push_back({callback, data});
}

void TfMain::remove_view_listener(view_change_callback callback, void* data)
{
    std::erase_if(m_view_listeners, [&](const TViewChangeEvent& listener) {
        return listener.callback == callback && listener.data == data;
    });
}

int TfMain::get_view_width() const
{
    return render_panel ? render_panel->width() : 0;
}

int TfMain::get_view_height() const
{
    return render_panel ? render_panel->height() : 0;
}

// Stopping and restarting the timer begins the wait afresh, so of several quick calls only the
// last text appears. An empty text just hides the present hint, because the timer then finds
// nothing to show.
void TfMain::show_object_hint(const std::string& text)
{
    m_object_hint = QString::fromStdString(text);
    tmrObjectHint->stop();
    QToolTip::hideText();
    tmrObjectHint->start();
}

void TfMain::tmrObjectHintTimer()
{
    tmrObjectHint->stop();
    // An open menu (a context menu of the part) is never covered by the hint.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        return;
    }
    if (!m_object_hint.isEmpty() && render_panel && render_panel->isVisible()) {
        QToolTip::showText(QCursor::pos(), m_object_hint, render_panel);
    }
}

void TfMain::aAdjustZoomExecute()
{
    current_camera()->set_zoom_factor(main_view::slider_zoom(tb_zoom->value()));
    refresh_view();
    // The slope tool's edit boxes stand by the wall in the view: they follow the zoom.
    if (auto* slope = dynamic_cast<mouse_set_slope*>(get_mouse_handler())) {
        slope->place_edit_boxes();
    }
}

// A lower slider value means a closer view, so zooming in counts down. At the minimum the slider
// stays put and the view is only refreshed.
void TfMain::aZoomInExecute()
{
    if (tb_zoom->value() > tb_zoom->minimum()) {
        tb_zoom->setValue(tb_zoom->value() - 1);
    }
    refresh_view();
}

void TfMain::aZoomOutExecute()
{
    if (tb_zoom->value() < tb_zoom->maximum()) {
        tb_zoom->setValue(tb_zoom->value() + 1);
    }
    refresh_view();
}

// Computes the zoom of both views, not just the visible one, so a later set_view finds a fitting
// value. With place_cameras false the cameras stay where they are and only the zooms change.
// Without a design the former zooms are kept. The caller refreshes the view afterwards.
void TfMain::fit_views_to_panel(bool place_cameras)
{
    if (zel::object_space* space = object_space()) {
        main_view::room_extent room;
        space->get_room_minmax(room.min, room.max);
        room.wall_thickness = space->get_wall_thickness();
        const int ruler = m_global.ruler_size;
        const main_view::fitted_views fit = main_view::fit_views(room, space->front_camera, render_panel->width(),
                                                                 render_panel->height(), ruler);
        if (place_cameras) {
            space->plan_camera.set_position(fit.plan_position);
            space->front_camera.set_position(fit.front_position);
        }
        m_top_zoom = fit.top_zoom;
        m_front_zoom = fit.front_zoom;
    }
    view_zoom = m_top_view ? m_top_zoom : m_front_zoom;
}

void TfMain::aResetZoomExecute()
{
    fit_views_to_panel(true);
    const int middle = (tb_zoom->maximum() + tb_zoom->minimum()) / 2;
    // A Qt slider set to the value it already has sends no change signal, so in that case the zoom
    // is applied by a direct call. With a range of 0 to 100 the middle is 50; an odd sum such as 0
    // to 25 rounds down to 12.
    if (tb_zoom->value() != middle) {
        tb_zoom->setValue(middle);
    } else {
        aAdjustZoomExecute();
    }
    // The first test matters when the tool does not exist: a null region_zoom_tool would otherwise
    // match a null mouse handler.
    if (region_zoom_tool && get_mouse_handler() == region_zoom_tool) {
        select_neutral_mode();
    }
    refresh_view();
}

// Every change of tool made in this class goes through here, so that the check marks follow the
// tool. Passing the tool already in use updates the actions but does not redraw the view.
void TfMain::set_mouse_handler(mouse_handler* handler)
{
    const mouse_handler* before = m_mouse.get_mouse_handler();
    m_mouse.set_mouse_handler(handler);
    check_tool_actions();
    // The tool that ended took its ghost and marks out of the design: the
    // view shows it at once, not at the next move of the mouse.
    if (before && before != handler && render_panel) {
        refresh_view();
    }
}

void TfMain::restore_default_mouse_handler()
{
    set_mouse_handler(m_default_tool);
}

void TfMain::select_neutral_mode()
{
    set_mouse_handler(standard_tool);
    // The marks are set by hand because check_tool_actions leaves them untouched when there is no
    // current tool, which is the case if standard_tool is null.
    for (QAction* tool_action : {aMeasure, aPositionCamera, aSetFrontView, aRegionZoom}) {
        tool_action->setChecked(false);
    }
    aNeutralMode->setChecked(true);
}

void TfMain::check_tool_actions()
{
    const std::array<std::pair<QAction*, mouse_handler*>, 5> tool_actions = {{{aNeutralMode, standard_tool},
                                                                              {aPositionCamera, pan_tool},
                                                                              {aRegionZoom, region_zoom_tool},
                                                                              {aMeasure, measure_tool},
                                                                              {aSetFrontView, front_view_tool}}};
    // Selecting the neutral mode also resets the other actions: it stays enabled.
    for (std::size_t i = 1; i < tool_actions.size(); ++i) {
        tool_actions[i].first->setEnabled(tool_actions[i].second != nullptr);
    }
    mouse_handler* current = m_mouse.get_mouse_handler();
    if (!current) {
        return;
    }
    // At most the action of the current tool ends up checked; a tool without an action here, such
    // as the slope tool, unchecks all five.
    for (const auto& [tool_action, tool] : tool_actions) {
        tool_action->setChecked(current == tool);
    }
}

void TfMain::aRegionZoomExecute()
{
    if (aRegionZoom->isChecked()) {
        set_mouse_handler(region_zoom_tool);
    } else {
        select_neutral_mode();
    }
}

void TfMain::aPositionCameraExecute()
{
    if (aPositionCamera->isChecked()) {
        set_mouse_handler(pan_tool);
    } else {
        select_neutral_mode();
    }
}

void TfMain::aSetFrontViewExecute()
{
    if (aSetFrontView->isChecked()) {
        // Checking it twice must not make the front-view tool its own way back.
        if (get_mouse_handler() != front_view_tool) {
            // The tool in use becomes the default, so unchecking the action leads back to it: from
            // measuring to the front-view tool and, once unchecked, to measuring again.
            set_default_mouse_handler(get_mouse_handler());
        }
        set_mouse_handler(front_view_tool);
        set_cursor(UI::cursors::cur_view);
    } else {
        restore_default_mouse_handler();
    }
}

void TfMain::aMeasureExecute()
{
    set_mouse_handler(measure_tool);
}

bool TfMain::tool_call_running() const
{
    // A tool's click that opened a dialog is still on the stack under the
    // dialog's loop: a mouse event of the view that arrives meanwhile (a
    // user's is blocked by the dialog, a script's is not) would run the tool
    // again, over the box its dialog holds.
    if (m_tool_calls == 0) {
        return false;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    get_debug().log(DEBUG_TRACE, "A mouse event of the view while the tool's call runs (dialog " +
                                     (modal ? modal->objectName().toStdString() : std::string("none")) +
                                     ") goes to no tool");
    return true;
}

// Runs one mouse event on the current tool. An event arriving while another tool call is on the
// stack is dropped, not queued, and without a tool the call is skipped.
template <class Call> void TfMain::forward_to_tool(Call call)
{
    if (tool_call_running()) {
        return;
    }
    ++m_tool_calls;
    // A scope guard: its deleter lowers the count on every way out, including an exception from
    // the tool. A count left above zero would make the view ignore the mouse and keep commands
    // waiting for good.
    const std::unique_ptr<int, void (*)(int*)> running(&m_tool_calls, [](int* calls) { --*calls; });
    if (!m_mouse.get_mouse_handler()) {
        return;
    }
    // Cleared first, so that the test after the call sees only a refresh requested during this
    // call.
    needs_refresh = false;
    call();
    if (needs_refresh) {
        refresh_view();
    }
}

void TfMain::connect_waiting_command(QAction* action, std::string command, std::function<void()> run)
{
    zel::ui::connect_guarded(
        action, &QAction::triggered, this,
        [this, command, run = std::move(run)] { run_when_no_dialog(command, run); }, command);
}

// True for a modal widget other than this window, for an event loop nested in the main one (level
// 2 or more), and for a tool call still on the stack. The last two cover the moment when a dialog
// has closed but the code that opened it has not yet returned.
bool TfMain::dialog_running() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return (modal && modal != this) || QThread::currentThread()->loopLevel() > 1 || m_tool_calls > 0;
}

void TfMain::run_when_no_dialog(const std::string& command, std::function<void()> run)
{
    // A command also queues when others are already waiting, even with no dialog left. If A waits
    // and B is triggered just after the dialog closes, B goes behind A, so the order of triggering
    // is kept.
    if (!dialog_running() && m_waiting_commands.empty()) {
        run();
        return;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    log_trace(command + " waits for the dialog " +
              (modal && modal != this ? modal->objectName().toStdString() : std::string("(its loop ending)")));
    m_waiting_commands.emplace_back(command, std::move(run));
    watch_dialog_for_waiting_commands();
}

void TfMain::watch_dialog_for_waiting_commands()
{
    QWidget* modal = QApplication::activeModalWidget();
    modal = modal == this ? nullptr : modal;
    if (!modal) {
        // The dialog has gone but its loop (or the call that opened it) is
        // still on the stack: once more from the main loop.
        zel::ui::single_shot_guarded(20, this, "commands after a dialog", [this] { run_waiting_commands(); });
        return;
    }
    // One filter and one connection per dialog are enough, however many commands queue up while it
    // is open.
    if (m_watched_dialog == modal) {
        return;
    }
    m_watched_dialog = modal;
    modal->installEventFilter(this);
    // The signal arrives in the middle of the dialog's destruction, so the commands are put off to
    // a timer instead of being run from inside it.
    QObject::connect(modal, &QObject::destroyed, this, [this] {
        zel::ui::single_shot_guarded(0, this, "commands after a dialog", [this] { run_waiting_commands(); });
    });
}

void TfMain::run_waiting_commands()
{
    if (m_waiting_commands.empty()) {
        return;
    }
    if (dialog_running()) {
        watch_dialog_for_waiting_commands();
        return;
    }
    m_watched_dialog = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> waiting;
    // The queue is emptied before the first command runs. A command may open a dialog of its own,
    // and whatever is triggered meanwhile goes into the member without disturbing this loop.
    waiting.swap(m_waiting_commands);
    for (auto& [command, run] : waiting) {
        log_trace(command + " runs after the dialog");
        zel::ui::run_guarded(command, run);
    }
}

void TfMain::Panel1MouseMove(shift_state shift, int x, int y)
{
    if (m_tool_calls > 0) {
        return;
    }
    const mouse_handler* tool = m_mouse.get_mouse_handler();
    // A repeated move is skipped only if position, shift state, tool and refresh count all match.
    // A second move at (120, 80) does nothing, but after a refresh_view in between it is handled
    // again, since something else may now lie under the pointer.
    if (m_last_move && m_last_move->x == x && m_last_move->y == y && m_last_move->shift == shift &&
        m_last_move->refreshes == m_refresh_calls && m_last_move->tool == tool) {
        return;
    }
    last_x = x;
    last_y = y;
    m_mouse.move(render_panel, shift, x, y);
    // A tool's move draws the view anew; the standard tool's only when what
    // the view shows of its hover changed (it asks through needs_refresh).
    const bool standard = m_room_tools && tool == &m_room_tools->standard;
    if (tool && (!standard || needs_refresh)) {
        refresh_view();
    }
    needs_refresh = false;
    // Recorded last, so that the count includes the refresh just made; taken earlier, it would
    // make the next identical move look new. The tool is read again because the move may have
    // changed it.
    m_last_move = handled_move{x, y, shift, m_refresh_calls, m_mouse.get_mouse_handler()};
}

void TfMain::pb_mainMouseDown(mouse_button button, shift_state shift, int x, int y)
{
    // Forgetting the last move lets the next one reach the tool even at the same point, as the
    // press may have changed the tool's state. Release, click and double click do likewise.
    m_last_move.reset();
    if (tool_call_running()) {
        return;
    }
    last_x = x;
    last_y = y;
    // Without a tool, forward_to_tool would swallow the press, so it goes to m_mouse directly.
    // That is why the running-call test is also made above, before last_x and last_y are
    // overwritten.
    if (!m_mouse.get_mouse_handler()) {
        m_mouse.down(render_panel, button, shift, x, y);
        return;
    }
    forward_to_tool([&] { m_mouse.down(render_panel, button, shift, x, y); });
}

void TfMain::pb_mainMouseUp(mouse_button button, shift_state shift, int x, int y)
{
    m_last_move.reset();
    forward_to_tool([&] { m_mouse.up(render_panel, button, shift, x, y); });
}

void TfMain::pb_mainClick()
{
    m_last_move.reset();
    forward_to_tool([&] { m_mouse.click(render_panel); });
}

void TfMain::pb_mainDblClick()
{
    m_last_move.reset();
    forward_to_tool([&] { m_mouse.double_click(render_panel); });
}

// A picker, when set, answers in place of the drawn scene; the other two pick methods choose the
// same way. Otherwise the scene is first given the present design, which may have been replaced
// since the last refresh.
primitives::basic_object* TfMain::pick_primitive(int x, int y, const camera& cam, const projector& proj)
{
    if (m_picker) {
        return m_picker->pick_primitive(x, y, cam, proj);
    }
    m_scene->core().set_space(object_space());
    return scene::pick_design_primitive(get_renderer(), *m_scene, cam, proj, x, y);
}

zel::object* TfMain::pick_object(int x, int y, const camera& cam, const projector& proj)
{
    if (m_picker) {
        return m_picker->pick_object(x, y, cam, proj);
    }
    m_scene->core().set_space(object_space());
    return scene::pick_design_object(get_renderer(), *m_scene, cam, proj, x, y);
}

int TfMain::pick_objects(int x, int y, const camera& cam, const projector& proj, std::vector<zel::object*>& out)
{
    if (m_picker) {
        out.clear();
        return m_picker->pick_objects(x, y, cam, proj, out);
    }
    m_scene->core().set_space(object_space());
    return scene::pick_design_objects(get_renderer(), *m_scene, cam, proj, x, y, out);
}

int TfMain::get_zoom_position() const
{
    return tb_zoom->value();
}

// Applies the zoom even when the slider already stands at the position, since setting an equal
// value triggers nothing by itself.
void TfMain::set_zoom_position(int position)
{
    if (tb_zoom->value() != position) {
        tb_zoom->setValue(position);
    } else {
        aAdjustZoomExecute();
    }
}

// Kept in the current view's own field as well, because set_view reloads view_zoom from there and
// would otherwise bring back the old factor. The view is not redrawn here.
void TfMain::set_zoom_factor(double factor)
{
    view_zoom = factor;
    (m_top_view ? m_top_zoom : m_front_zoom) = factor;
}

camera TfMain::get_current_camera() const
{
    return *current_camera();
}

void TfMain::set_current_camera(const camera& cam)
{
    current_camera()->set_camera(cam);
}

void TfMain::get_design_primitives(unsigned flags, std::vector<primitives::basic_object*>& out)
{
    const scene::design_view_scene scene(object_space(), &m_global.layers);
    views::collect_drawn_primitives(scene, flags, out);
}

void TfMain::restore_quick_save_views()
{
    for (TfrQuickSave* frame : frQuickSave) {
        m_quick_save_files->restore_slot(*frame);
    }
}

void TfMain::tbAdjustViewClick()
{
    set_view(m_top_view ? 0 : 1);
}

void TfMain::pnlZoomResize()
{
    // The lowest 38 pixels are left to the recycle bin and the toolbar takes the rest: a panel 500
    // high puts the bin at 462 under a toolbar 462 high. At a height of 30 the result is -8, which
    // the toolbar's size clamps to 0.
    const int height = pnlZoom->height() - 38;
    sbRecycleBin->move((pnlZoom->width() - sbRecycleBin->width()) / 2, height);
    psRightToolbar->setGeometry(0, 0, pnlZoom->width(), std::max(height, 0));
    refresh_view();
}

void TfMain::pnlQuickSavesResize()
{
    // Both buttons share one centred place, as only one is shown at a time: a content height of
    // 400 and a button of 60 give 200 - 30 = 170.
    const int top = pnlQuickSaves->contentsRect().height() / 2 - sbShowQuicksaves->height() / 2;
    sbShowQuicksaves->move(0, top);
    sbHideQuicksaves->move(0, top);
}

void TfMain::collapse_quick_saves()
{
    sbShowQuicksaves->show();
    sbHideQuicksaves->hide();
    psQuickSaves->hide();
    // The layout keeps the panel at the right: its right edge stays.
    pnlQuickSaves->setFixedWidth(sbShowQuicksaves->width());
}

void TfMain::expand_quick_saves()
{
    sbHideQuicksaves->show();
    sbShowQuicksaves->hide();
    psQuickSaves->show();
    pnlQuickSaves->setFixedWidth(sbShowQuicksaves->width() + psQuickSaves->width());
}

void TfMain::sbHideQuicksavesClick()
{
    collapse_quick_saves();
    refresh_view();
}

void TfMain::sbShowQuicksavesClick()
{
    expand_quick_saves();
    refresh_view();
}

void TfMain::aShowQuicksaveExecute()
{
    // isVisibleTo tells whether the panel would show along with its parent. isVisible would be
    // false whenever the window itself is hidden, and the toggle would then always choose to show.
    pnlQuickSaves->setVisible(!pnlQuickSaves->isVisibleTo(pnlQuickSaves->parentWidget()));
    aShowQuicksave->setChecked(pnlQuickSaves->isVisibleTo(pnlQuickSaves->parentWidget()));
}
