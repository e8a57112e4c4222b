// The 3D window: its creation, showing and closing, the camera and the layers.
#include "Main/views/TForm3D.h"

#include "Main/views/TFormGLInfo.h"
#include "Main/views/Tf3DCam.h"
#include "Main/views/gl_program_switch.h"
#include "Main/views/view_camera.h"
#include "Main/views/window3d_panel.h"

#include "Common/render/gl_info.h"
#include "Common/render/opengl_panel.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/overview_view.h"
#include "Common/render/render_modes.h"

#include "Main/forms/TfrHSLColor.h"

#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/debug.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The side panel's width unless the texts of the language need more.
constexpr int side_panel_width = 290;

// Turns the camera while the pointer is dragged in the panel.
class mouse_rotator : public mouse_default
{
public:
    // Works in steps from the last pointer position: a press stores it and switches the shadows
    // off for the time of the turning, a drag passes the distance on to turn_camera, and the
    // release brings the shadows back.
    explicit mouse_rotator(TForm3D& window) : m_window(&window) {}
    ~mouse_rotator() override = default;

    void mouse_down(QObject*, mouse_button, shift_state, int x, int y) override
    {
        m_last_x = x;
        m_last_y = y;
        get_renderer().set_shadows(false);
    }
    void mouse_drag(QObject*, shift_state, int x, int y) override
    {
        // The angles change by half a unit per pixel across and a quarter per pixel down: 20
        // pixels right and 8 down give -10 and +2. Since the position is stored afterwards, the
        // next drag counts only its own distance.
        m_window->turn_camera(-(x - m_last_x) * 0.5, (y - m_last_y) * 0.25);
        m_last_x = x;
        m_last_y = y;
    }
    void mouse_up(QObject*, mouse_button, shift_state, int, int) override
    {
        const window3d_settings& s = m_window->settings();
        // Both settings are needed for shadows, the same rule as in FormShow.
        get_renderer().set_shadows(s.shader_options && s.shadows_on);
        // The camera has not moved since the last drag; this call is for the repaint that shows
        // the shadows again.
        m_window->apply_camera();
    }

private:
    TForm3D* m_window;
    int m_last_x = 0;
    int m_last_y = 0;
};

} // namespace

// ---- The window ----

TForm3D::TForm3D(QWidget* owner, const window3d_design& design, window3d_settings& settings)
    : QDialog(owner), m_design(design), m_settings(&settings)
{
    setObjectName("Form3D");
    setModal(true);
    resize(1000, 720);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The window never gets smaller than its controls need (they change with
    // the language and the lights tab); the view keeps a usable width.
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    build_menu();
    outer->setMenuBar(mm3D);
    auto* body = new QHBoxLayout();
    outer->addLayout(body, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    // Lets eventFilter see the resizes of Panel1, from which the projector takes its proportions.
    Panel1->installEventFilter(this);
    Panel1->setMinimumSize(210, 200);
    auto* panel_layout = new QVBoxLayout(Panel1);
    panel_layout->setContentsMargins(0, 0, 0, 0);
    panel = new window3d_panel(Panel1, &get_renderer(), m_settings->disable_hwa);
    panel->setObjectName("panel");
    // The wheel over the view zooms.
    panel->installEventFilter(this);
    // The panel gets the addresses of the window's camera and projector, so later changes to them
    // need a repaint but no new call.
    panel->set_view(m_design.render_scene, &m_camera, &projector);
    panel->set_mouse_handler(refcount_ptr<mouse_handler>(new mouse_rotator(*this)));
    panel_layout->addWidget(panel);
    raytrace_view = nullptr;
    body->addWidget(Panel1, 1);

    auto* side = new QWidget(this);
    side->setObjectName("side_panel");
    side->setFixedWidth(side_panel_width);
    auto* side_layout = new QVBoxLayout(side);
    side_layout->setContentsMargins(4, 4, 4, 4);
    gbMap = new QGroupBox(side);
    gbMap->setObjectName("gbMap");
    auto* map_layout = new QVBoxLayout(gbMap);
    NavigationBox = new navigation_box(gbMap);
    NavigationBox->on_paint = [this](QPainter& p) { NavigationBoxPaint(p); };
    NavigationBox->on_mouse_down = [this](int x, int y) { NavigationBoxMouseDown(x, y); };
    NavigationBox->on_mouse_move = [this](int x, int y) { NavigationBoxMouseMove(x, y); };
    map_layout->addWidget(NavigationBox);
    side_layout->addWidget(gbMap);

    pcControls = new QTabWidget(side);
    pcControls->setObjectName("pcControls");
    pcControls->setDocumentMode(true);
    tsGeneral = new QWidget();
    tsGeneral->setObjectName("tsGeneral");
    tsLights = new QWidget();
    tsLights->setObjectName("tsLights");
    tsRaytracing = new QWidget();
    tsRaytracing->setObjectName("tsRaytracing");
    pcControls->addTab(tsGeneral, QString());
    pcControls->addTab(tsLights, QString());
    pcControls->addTab(tsRaytracing, QStringLiteral("Raytracing"));
    side_layout->addWidget(pcControls, 1);
    build_general_page();
    build_lights_page();
    build_raytracing_page();
    zel::ui::connect_guarded(pcControls, &QTabWidget::currentChanged, this, [this] { pcControlsChange(); });

    sbOK = new QToolButton(side);
    sbOK->setObjectName("sbOK");
    sbOK->setText(QStringLiteral("OK"));
    sbOK->setAutoRaise(true);
    zel::ui::connect_guarded(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
    side_layout->addWidget(sbOK, 0, Qt::AlignRight);
    body->addWidget(side);

    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    setPalette(background);

    // Writes to the sliders, so the pages have to be built by now.
    start_values();
    // FormCreate.
    m_show_paint_time = true;
    lblOptimizations->show();
    cbBoundingBox->show();
    cbLightDist->show();
    m_raytracer.set_progress_handler([this] { report_raytrace_progress(); });
    m_raytracer.set_row_handler([this] { show_raytrace_row(); });
    btnStopRaytrace->hide();
    btnRaytrace->show();
    cbShaders->setEnabled(m_settings->shaders_available);
    cbShaders->setChecked(m_settings->shader_options);
    pcControls->setTabVisible(pcControls->indexOf(tsLights), cbShaders->isChecked());
    pcControls->setCurrentWidget(tsGeneral);
    pcLightProperties->setCurrentWidget(tsLightGeneral);
    // Comes last because it sets the captions of all the controls and hands the scenes to the
    // raytracer.
    set_design(design, settings);
}

TForm3D::~TForm3D()
{
    // The renderer must not keep the window's volumes past its end.
    get_renderer().set_shadow_volume_map(nullptr);
    // Deleted here, while the window's members it was given access to still exist. It is null when
    // the dialog was never opened.
    delete camera_dialog;
}

// Sets the angles, the viewpoint, the projector and the sliders. The viewpoint and the angles
// reach m_camera only with the next apply_camera, which is left to the caller.
void TForm3D::start_values()
{
    m_camera = camera({40000, 17000, 20000}, {1, 0, 0}, {0, 1, 0});
    projector.set_perspective_params(75.0, 1.333, 10000.0, 100000.0);
    horizontal_angle = 0.0;
    vertical_angle = 0.0;
    viewpoint = {15000, start_height, 15000};
    if (m_settings->startup_viewpoint) {
        viewpoint = {100, 14000, 26000};
        horizontal_angle = -45.0;
    }
    // While this flag is set the sliders' change handlers return at once. Otherwise they would
    // read the rounded slider positions back into the camera and repaint for each of them.
    synchronising = true;
    tbHeight->setValue(height_to_position(viewpoint.y));
    tbVerticalAngle->setValue(static_cast<int>(vertical_angle));
    tbFieldOfView->setValue((tbFieldOfView->minimum() + tbFieldOfView->maximum()) / 2);
    synchronising = false;
}

// Looks at the whole room from outside. Without walls or without a floor area it returns false and
// leaves the camera as it was, which tells FormShow to try again another time.
bool TForm3D::aim_at_room()
{
    const zel::object_space* space = m_design.space;
    if (!space || space->get_walls().empty()) {
        return false;
    }
    vector3<int> low;
    vector3<int> high;
    space->get_room_minmax(low, high);
    if (high.x <= low.x || high.z <= low.z) {
        return false;
    }
    // The height of the box is stretched to reach from the floor at 0 to the room height at least:
    // walls from 150 to 2100 in a room of 2500 give 0 to 2500.
    const views::overview_camera c = views::room_overview(
        vector3<double>(low.x, std::min(low.y, 0), low.z), vector3<double>(high.x, std::max(high.y, room_height()), high.z),
        projector.get_hfov(), projector.get_aspect_ratio());
    viewpoint = c.viewpoint;
    horizontal_angle = c.horizontal_angle;
    vertical_angle = c.vertical_angle;
    show_camera_on_bars();
    return true;
}

// The counterpart of the storing in FormClose. The caller has to run apply_camera for the view to
// follow.
void TForm3D::take_design_camera(const zel::object_space::window_camera& kept)
{
    viewpoint = kept.viewpoint;
    horizontal_angle = kept.horizontal_angle;
    vertical_angle = kept.vertical_angle;
    projector.set_hfov(kept.field_of_view);
    show_camera_on_bars();
}

// Brings the sliders in line with the camera without changing it: an angle of 12.7 is shown as 12
// but remains 12.7.
void TForm3D::show_camera_on_bars()
{
    synchronising = true;
    tbHeight->setValue(height_to_position(viewpoint.y));
    tbVerticalAngle->setValue(static_cast<int>(vertical_angle));
    tbFieldOfView->setValue(views::position_of_fov(projector.get_hfov()));
    synchronising = false;
}

void TForm3D::wheel_turned(int delta)
{
    const zel::object_space* space = m_design.space;
    // Without walls there is no room to move towards, so a point straight ahead of the camera
    // takes the place of its middle.
    vector3<double> middle = viewpoint + views::direction_of_angles(horizontal_angle, vertical_angle);
    if (space && !space->get_walls().empty()) {
        vector3<int> low;
        vector3<int> high;
        space->get_room_minmax(low, high);
        // A room from 0 to 4000 and 0 to 3000 with a height of 2500 has its middle at 2000, 1250,
        // 1500. Dividing by 2.0 keeps the halves of odd sums.
        middle = vector3<double>((low.x + high.x) / 2.0, room_height() / 2.0, (low.z + high.z) / 2.0);
    }
    viewpoint = views::wheel_moved(viewpoint, views::direction_of_angles(horizontal_angle, vertical_angle), middle,
                                   delta);
    // The wheel moves the viewpoint only, so the height slider is the one to follow; the flag
    // keeps it from writing its rounded height back.
    synchronising = true;
    tbHeight->setValue(height_to_position(viewpoint.y));
    synchronising = false;
    apply_camera();
}

// The design's description is copied, but the settings are kept by address: they must outlive
// their use here, and the window writes to them.
void TForm3D::set_design(const window3d_design& design, window3d_settings& settings)
{
    m_design = design;
    m_settings = &settings;
    cbShaders->setEnabled(m_settings->shaders_available);
    panel->set_view(m_design.render_scene, &m_camera, &projector);
    // The raytracer keeps its own links to the scene, the pick pass and the textures. Each has to
    // be replaced along with the panel's view, or it would go on working with the design before.
    m_raytracer.set_scene(m_design.view_scene);
    m_raytracer.set_pick_pass(m_design.pick_pass);
    m_raytracer.set_texture_source(m_design.texture_source);
    // The chosen light may not exist in the new design: with three lights the indexes 0 to 2 are
    // kept, and a higher one becomes -1, for no light.
    if (m_current_light >= 0 && (!m_design.space || m_current_light >= m_design.space->number_of_lights())) {
        m_current_light = -1;
    }
    // Captions before the showing: showing lays the window out for the texts it has then.
    set_captions();
}

// Without a translation repository the key itself serves as the text.
std::string TForm3D::tr(const char* key) const
{
    return m_design.translations ? m_design.translations->get_string(key) : std::string(key);
}

const zel::translation_repository* TForm3D::translations() const
{
    return m_design.translations;
}

// Gives 0 when there is no scene.
int TForm3D::room_height() const
{
    return m_design.render_scene ? m_design.render_scene->get_room_height() : 0;
}

// ---- Camera ----

void TForm3D::apply_camera()
{
    // Changes to the viewpoint and the angles show only after this method: it carries them into
    // m_camera, fits the clip planes and repaints.
    m_camera.set_position(viewpoint);
    m_camera.set_direction(views::direction_of_angles(horizontal_angle, vertical_angle));
    std::vector<views::floor_corner> floor;
    if (m_design.render_scene) {
        std::vector<geometry::vector<double, 2>> polygon;
        m_design.render_scene->get_floor_polygon(polygon);
        for (const auto& p : polygon) {
            floor.push_back({p[0], p[1]});
        }
    }
    // The planes depend on how far the viewpoint is from the corners of the floor, so they are
    // worked out again at each move. Without a scene the list of corners is empty.
    const views::clip_planes planes =
        views::clip_planes_for(views::distance_to_floor_corners(viewpoint, floor, room_height()));
    projector.set_nearplane_distance(planes.near_plane);
    projector.set_farplane_distance(planes.far_plane);
    repaint_view();
    // Keeps the figures of an open camera dialog in step, whichever control moved the camera.
    if (camera_dialog && camera_dialog->isVisible()) {
        camera_dialog->show_camera();
    }
}

void TForm3D::turn_camera(double horizontal_delta, double vertical_delta)
{
    horizontal_angle += horizontal_delta;
    // The horizontal angle may grow past a full turn, while the vertical one is held within its
    // limit.
    vertical_angle = views::clamp_vertical(vertical_angle + vertical_delta, views::vertical_limit_bar);
    tbVerticalAngle->setValue(static_cast<int>(vertical_angle));
    apply_camera();
}

void TForm3D::repaint_view()
{
    // Nothing is drawn while m_updating is set or the window is hidden. FormShow therefore ends
    // with a repaint of its own.
    if (m_updating || !isVisible()) {
        return;
    }
    // The panel is left alone while a raytraced picture is on show; the map below is refreshed in
    // either case.
    if (!m_showing_raytrace) {
        QElapsedTimer timer;
        timer.start();
        // Paints at once, where update would only queue the painting and the timer would measure
        // nothing.
        panel->repaint();
        if (m_show_paint_time) {
            setWindowTitle(QString::number(timer.elapsed() % 1000) + QStringLiteral(" Milliseconds"));
        }
    }
    NavigationBox->update();
}

void TForm3D::reset_viewpoint()
{
    start_values();
    // start_values has put the fixed ratio of 1.333 into the projector; this restores the
    // proportions of the actual panel.
    Panel1Resize();
}

int TForm3D::height_to_position(double height) const
{
    return views::position_of_height(height, room_height());
}

// Runs for a new design and at each showing, so a changed language is taken up. The width of the
// side panel is worked out last, when all the texts are in place.
void TForm3D::set_captions()
{
    auto text = [this](const char* key) { return QString::fromStdString(tr(key)); };
    setWindowTitle(text("UI3D_TITLE"));
    tbHeight->setToolTip(text("GT_HEIGHT"));
    lblLightHeight->setText(text("GT_HEIGHT"));
    tbLightHeight->setToolTip(text("GT_HEIGHT"));
    cbColor->setText(text("GT_COLOR"));
    tbFieldOfView->setToolTip(text("GT_VIEW_ANGLE"));
    tbVerticalAngle->setToolTip(text("GT_VERTICAL_ANGLE"));
    gbMap->setTitle(text("UI3D_MAP"));
    gbCamera->setTitle(text("UI3D_CAMERA"));
    pcControls->setTabText(pcControls->indexOf(tsGeneral), text("GT_GENERAL"));
    pcLightProperties->setTabText(pcLightProperties->indexOf(tsLightGeneral), text("GT_GENERAL"));
    pcControls->setTabText(pcControls->indexOf(tsLights), text("GT_LIGHTING"));
    gbGlobalAmbient->setTitle(text("GT_LIGHT_GLOBAL_AMBIENT"));
    gbLights->setTitle(text("GT_LIGHTS"));
    lblRange->setText(text("GT_LIGHT_RANGE"));
    tbAttenuation->setToolTip(text("GT_LIGHT_RANGE"));
    pcLightProperties->setTabText(pcLightProperties->indexOf(tsLightAdvanced), text("GT_ADVANCED"));
    cbOnOff->setText(text("GT_ON"));
    gbPrint->setTitle(text("UI3D_PRINT"));
    sbResetViewpoint->setToolTip(text("UI3D_RESET_VIEWPOINT"));
    rbIndirect->setText(text("GT_LIGHT_INDIRECT"));
    rbDirect->setText(text("GT_LIGHT_DIRECT"));
    rbHighlight->setText(text("GT_LIGHT_HIGHLIGHT"));
    cbLinkHueAndSat->setText(text("UI3D_SAME_HUE_AND_SATURATION"));
    rbNormalImage->setText(text("UI3D_NORMAL_IMAGE"));
    rbRaytraceResult->setText(text("UI3D_RAYTRACE_RESULT"));
    cbShadows->setText(text("UI3D_SHADOWS"));
    cbReflections->setText(text("UI3D_REFLECTIONS"));
    cbPreview->setText(text("UI3D_SMALL_SIZE_EXAMPLE"));
    sbSaveRaytrace->setToolTip(text("UI3D_SAVE_IMAGE"));
    // The menus and the buttons that the window's form left to translation.
    View1->setTitle(text("UIMFMM_VIEW"));
    Render1->setTitle(text("UI3D_MENU_RENDER"));
    Tools1->setTitle(text("UIMFMM_TOOLS"));
    ShadowVolumes1->setText(text("UI3D_SHADOW_VOLUMES"));
    SinglePass1->setText(text("UI3D_SINGLE_PASS"));
    Multipass1->setText(text("UI3D_MULTIPASS"));
    Normals1->setText(text("UI3D_NORMALS"));
    AddLight1->setText(text("UI3D_ADD_LIGHT"));
    Deletelight1->setText(text("UI3D_DELETE_LIGHT"));
    sbPrint->setText(text("UIMFMM_PRINT"));
    sbOK->setText(text("UIGEN_OK"));
    sbSaveRaytrace->setText(text("UI3D_SAVE_IMAGE"));
    lblOptimizations->setText(text("UI3D_OPTIMIZATIONS"));
    cbBoundingBox->setText(text("UI3D_BOUNDING_BOXES"));
    cbLightDist->setText(text("UI3D_LIGHT_DISTANCE"));
    if (m_design.translations) {
        for (TfrHSLColor* frame : {frGlobalAmbient, frAmbientColor, frDiffuseColor, frSpecularColor}) {
            frame->translate_texts(*m_design.translations);
        }
    }
    // The side panel widens for long texts (of every page, shown or not).
    QWidget* side = pcControls->parentWidget();
    // Drops the size the layout remembers, so that the next line measures the new texts.
    side->layout()->invalidate();
    // A need of 340 pixels gives 340, and a need of 250 gives the usual 290, so the panel also
    // narrows again after a language with shorter texts.
    side->setFixedWidth(std::max(side_panel_width, side->minimumSizeHint().width()));
}

// ---- Showing and closing ----

void TForm3D::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They must not start the showing again, which would store the layer states a second
    // time and rebuild the lists.
    if (!event->spontaneous()) {
        FormShow();
        // After the captions, which may widen the side panel: the window with
        // its title bar stays on the screen.
        zel::ui::fit_on_screen(*this);
    }
}

void TForm3D::FormShow()
{
    // Allows done to run FormClose once more for this showing.
    m_closing = false;
    btnCamDetails->setVisible(true);
    set_captions();
    m_showing_raytrace = false;
    std::tie(m_map_camera, m_map_projector) =
        m_design.render_scene ? overview_view(*m_design.render_scene) : overview_view({}, {});
    m_map_projector.set_viewport(0, 0, NavigationBox->width(), NavigationBox->height());
    // The layer states are kept from this showing to the close, where they come back.
    if (m_design.layers) {
        // The states are taken before all layers are switched on; afterwards the memento would
        // hold nothing worth restoring.
        m_layers_memento = m_design.layers->create_memento();
        m_design.layers->enable_all();
    }
    // The map is drawn in the mode the view will take (the renderer may have none yet).
    get_renderer().set_render_mode(cbColor->isChecked()
                                       ? static_cast<render_mode*>(&get_color_mode())
                                       : static_cast<render_mode*>(&get_black_and_white_mode()));
    if (m_design.render_scene) {
        render_map_bitmap();
    }
    // The list's signals are held back while it is filled, so that setting the ticks is not taken
    // for clicks of the user.
    lbLayers->blockSignals(true);
    lbLayers->clear();
    if (m_design.layers) {
        for (int i = 0; i < m_design.layers->size(); ++i) {
            auto* item =
                new QListWidgetItem(QString::fromStdString(m_design.layers->get_display_name(i)), lbLayers);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(m_design.layers->enabled(i) ? Qt::Checked : Qt::Unchecked);
        }
    }
    lbLayers->blockSignals(false);
    set_captions();
    set_shaders_enabled(m_settings->shader_options);
    get_lighting_mode().set_draw_edges(m_settings->draw_contours);
    ShadowVolumes1->setChecked(m_settings->shadows_on);
    fill_lights();
    // The renderer receives the address of a member of this window. FormClose and the destructor
    // both withdraw it.
    get_renderer().set_shadow_volume_map(&m_shadow_volumes);
    get_renderer().set_shadows(m_settings->shader_options && m_settings->shadows_on);
    // On a design shown for the first time the window takes the camera the
    // design was saved with, else it looks at the whole room from outside it
    // (unless the collection's start-up camera holds); then the view the user
    // turned it to stays until another design becomes current.
    Panel1Resize();
    if (!m_settings->startup_viewpoint && m_design.document != m_aimed_document) {
        if (m_design.space && m_design.space->window3d_camera) {
            take_design_camera(*m_design.space->window3d_camera);
            // Remembers the design as dealt with, so the next showing keeps the view the user
            // left.
            m_aimed_document = m_design.document;
        } else if (aim_at_room()) {
            // Set only when the aiming worked: a design that has no walls yet is tried again at
            // its next showing.
            m_aimed_document = m_design.document;
        }
    }
    apply_camera();
    Panel1Resize();
    repaint_view();
}

// Accepting and rejecting a dialog both end here, which makes it the one place for the closing
// work. The flag keeps a repeated call from doing that work twice.
void TForm3D::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        FormClose();
    }
    QDialog::done(result);
}

// Undoes what FormShow set up and hands the results of the showing to the design.
void TForm3D::FormClose()
{
    // A running calculation is stopped before the layers and the renderer change below.
    if (m_raytracer.is_busy()) {
        m_raytracer.stop();
    }
    if (camera_dialog) {
        camera_dialog->hide();
    }
    if (m_design.layers) {
        m_design.layers->restore_memento(m_layers_memento);
    }
    // The camera the user leaves goes with the design (saved with it).
    if (m_design.space) {
        // Should another design be shown in between, FormShow takes this camera up again when the
        // present one returns.
        m_design.space->window3d_camera =
            zel::object_space::window_camera{viewpoint, horizontal_angle, vertical_angle, projector.get_hfov()};
    }
    // However many light changes were made during the showing, they lead to a single undo request,
    // and none is made when the lights were left alone.
    if (m_lights_changed && m_design.space) {
        m_design.space->request_undo(nullptr);
    }
    m_lights_changed = false;
    get_renderer().set_shadow_volume_map(nullptr);
    if (m_settings->shader_cleanup_fix && panel->has_context()) {
        // The shader calls below act on the current OpenGL context, so the panel's own has to be
        // made current first.
        panel->makeCurrent();
        if (m_settings->shader_options) {
            views::use_no_program();
        }
        set_shaders_enabled(false);
        try {
            // Paints once with the shaders off. An exception from this painting is dropped, so
            // that the closing goes on and the next call still puts the user's shader setting
            // back.
            panel->repaint();
        } catch (...) {
        }
        set_shaders_enabled(m_settings->shader_options);
    }
}

// ---- Handlers of the camera controls ----

bool TForm3D::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize) {
        Panel1Resize();
    }
    if (watched == panel && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        zel::ui::run_guarded("3D window wheel", [this, delta] { wheel_turned(delta); });
        // The wheel event ends here and reaches neither the panel nor the widgets around it; the
        // resize above is passed on.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3D::Panel1Resize()
{
    // Guards the division: a panel without height has no ratio, and the projector keeps its last
    // one. A panel of 700 by 500 gives 1.4.
    if (Panel1->width() > 0 && Panel1->height() > 0) {
        projector.set_aspect_ratio(static_cast<double>(Panel1->width()) / Panel1->height());
        projector.set_viewport(0, 0, Panel1->width(), Panel1->height());
    }
}

void TForm3D::tbHeightChange()
{
    if (synchronising) {
        return;
    }
    // Uses the room height as height_to_position does, so both directions of the conversion work
    // on the same scale.
    viewpoint.y = views::height_of_position(tbHeight->value(), room_height());
    apply_camera();
}

void TForm3D::tbVerticalAngleChange()
{
    if (synchronising) {
        return;
    }
    vertical_angle = tbVerticalAngle->value();
    apply_camera();
}

void TForm3D::tbFieldOfViewChange()
{
    if (synchronising) {
        return;
    }
    const double fov = views::fov_of_position(tbFieldOfView->value());
    projector.set_hfov(fov);
    tbFieldOfView->setToolTip(QString::number(fov) + ' ' + QString::fromStdString(tr("GT_DEGREES")));
    // A repaint is enough: the viewpoint has not moved, so the clip planes and the camera remain
    // valid.
    repaint_view();
}

// Moves only the slider; its change handler then sets the camera and repaints. With the slider
// already in the middle there is no change and nothing happens. The next two methods work the same
// way.
void TForm3D::sbResetHeightClick()
{
    tbHeight->setValue((tbHeight->minimum() + tbHeight->maximum()) / 2);
}

void TForm3D::sbResetVerticalAngleClick()
{
    tbVerticalAngle->setValue((tbVerticalAngle->minimum() + tbVerticalAngle->maximum()) / 2);
}

void TForm3D::sbResetFieldOfViewClick()
{
    tbFieldOfView->setValue((tbFieldOfView->minimum() + tbFieldOfView->maximum()) / 2);
}

void TForm3D::sbResetViewpointClick()
{
    reset_viewpoint();
    // reset_viewpoint has set the values only; this brings them into the camera and onto the
    // screen.
    apply_camera();
}

void TForm3D::lbLayersClickCheck(int row)
{
    if (row < 0 || !m_design.layers) {
        return;
    }
    QListWidgetItem* item = lbLayers->item(row);
    // The layers must not change during printing, so the user's click is taken back: the tick
    // returns to the layer's real state, with the signals blocked so that this is not reported as
    // another change.
    if (m_printing) {
        get_debug().log(DEBUG_TRACE, "Trying to change layers while printing");
        QApplication::beep();
        lbLayers->blockSignals(true);
        item->setCheckState(m_design.layers->enabled(row) ? Qt::Checked : Qt::Unchecked);
        lbLayers->blockSignals(false);
        return;
    }
    if (item->checkState() == Qt::Checked) {
        m_design.layers->enable(row);
    } else {
        m_design.layers->disable(row);
    }
    repaint_view();
}

void TForm3D::cbColorClick()
{
    panel->set_render_mode(cbColor->isChecked() ? static_cast<render_mode*>(&get_lighting_mode())
                                                : static_cast<render_mode*>(&get_black_and_white_mode()));
    repaint_view();
}

void TForm3D::pcControlsChange()
{
    if (pcControls->currentWidget() != tsRaytracing) {
        // Leaving the raytracing page brings the normal picture back. Checking a button from code
        // sends no clicked signal, so the handler is called directly.
        rbNormalImage->setChecked(true);
        rgRenderImageClick();
    }
    NavigationBox->update();
}

void TForm3D::btnCamDetailsClick()
{
    // Made at the first use and kept until the window is destroyed. It is placed only then, so a
    // later opening leaves it where the user moved it.
    if (!camera_dialog) {
        camera_dialog = new Tf3DCam(*this);
        // Beside the window on its screen, the whole dialog shown (a window
        // manager's own choice ran it off a small screen).
        camera_dialog->adjustSize();
        if (const QScreen* screen = this->screen()) {
            // The dialog has not been shown yet and has no measured frame, so an allowance for it
            // is added to its size before the place is chosen.
            const QRect placed = zel::ui::frame_at_side(
                frameGeometry(), camera_dialog->size().grownBy(zel::ui::window_frame_allowance()),
                screen->availableGeometry());
            camera_dialog->move(placed.topLeft());
        }
    }
    camera_dialog->show();
    camera_dialog->show_camera();
}

void TForm3D::GLInfo1Click()
{
    // The OpenGL information is read from the current context, which has to be the panel's.
    panel->makeCurrent();
    TFormGLInfo dialog(this, glutil::query_gl_info(), m_settings->disable_hwa, m_design.translations);
    if (dialog.exec() == QDialog::Accepted) {
        // Only the setting changes here; the existing panel received its value when it was
        // constructed.
        m_settings->disable_hwa = dialog.disable_hwa();
    }
}

void TForm3D::sbOKClick()
{
    // Leads through done to FormClose, so the camera and the light changes are handed over there.
    accept();
}
