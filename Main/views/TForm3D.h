// TForm3D: the 3D window. It shows the design in perspective and lit in its
// own OpenGL panel, lets the user walk a camera through the room (map, track
// bars, dragging in the view, the camera dialog), hide layers, edit the
// lights, print the view, export it for POV-Ray and ray-trace it. One window
// serves the whole program run; its camera, lights and options survive
// between showings.
#pragma once

#include "Main/views/raytracer.h"
#include "Main/views/window3d_design.h"

#include "graphics/camera.h"
#include "graphics/projector.h"
#include "graphics/shadow_volume.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class Tf3DCam;
class progress_indicator;
class TfrHSLColor;
class window3d_panel;

namespace views {
class rt_image;
}

// The paint box of the map: its owner paints it and takes its mouse presses and moves.
class navigation_box : public QWidget
{
public:
    explicit navigation_box(QWidget* parent);
    ~navigation_box() override;

    std::function<void(QPainter&)> on_paint;
    std::function<void(int x, int y)> on_mouse_down;
    std::function<void(int x, int y)> on_mouse_move;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TForm3D : public QDialog
{
public:
    // FormCreate: start values, controls, the panel (software format with
    // "DisableHWA") and its mouse rotator. The design and the settings are
    // not owned and must outlive the window or be replaced by set_design.
    TForm3D(QWidget* owner, const window3d_design& design, window3d_settings& settings);
    ~TForm3D() override;

    // The design and settings of the next showing.
    void set_design(const window3d_design& design, window3d_settings& settings);
    const window3d_design& design() const { return m_design; }
    window3d_settings& settings() { return *m_settings; }
    std::string tr(const char* key) const;
    // The design's texts (null without them).
    const zel::translation_repository* translations() const;
    int room_height() const;

    // ---- Camera ----
    void apply_camera();
    // Adds the deltas (degrees); the vertical angle stops at ±80.
    void turn_camera(double horizontal_delta, double vertical_delta);
    void repaint_view();
    void reset_viewpoint();
    int height_to_position(double height) const;
    void set_captions();
    const camera& get_camera() const { return m_camera; }
    // Read and written by the camera dialog.
    vector3<double> viewpoint;
    double horizontal_angle = 0.0;
    double vertical_angle = 0.0;
    perspective_projector projector;
    bool synchronising = false;

    // ---- Map ----
    const camera& get_map_camera() const { return m_map_camera; }
    const orthographic_projector& get_map_projector() const { return m_map_projector; }
    const QImage& get_map_bitmap() const { return m_map_bitmap; }
    void render_map_bitmap();
    void NavigationBoxPaint(QPainter& painter);
    void NavigationBoxMouseDown(int x, int y);
    void NavigationBoxMouseMove(int x, int y);
    bool aiming() const { return m_aiming; }

    // ---- Lights ----
    void fill_lights();
    // index -1: none.
    void show_light(int index);
    int current_light() const { return m_current_light; }
    void lights_changed();
    bool lighting_changed() const { return m_lights_changed; }
    void link_hue_and_saturation();
    void rebuild_shadow_volumes();
    shadow_volume_map& shadow_volumes() { return m_shadow_volumes; }
    // Paints line i of the lights list into the image (as the owner-drawn list does).
    void lbLightsDrawItem(QPainter& painter, const QRect& r, int i);

    // ---- Output ----
    void run_raytrace();
    void report_raytrace_progress();
    // The least time between two showings of a running render's picture,
    // gauge and time (40 ms; 0: after every row).
    void set_raytrace_show_interval(int ms) { m_raytrace_show_ms = ms; }
    void save_raytrace_image();
    views::raytracer& get_raytracer() { return m_raytracer; }
    const views::rt_image* raytrace_result() const { return m_raytrace_result.get(); }
    bool printing() const { return m_printing; }
    // The printer of the window's print jobs; it keeps its set-up between them.
    QPrinter& printer();
    // The print dialog: true to print with the printer as set up. Tests replace it.
    std::function<bool(QPrinter&)> print_dialog;
    // Paints the view into the rectangle as a print job does: in tiles, lit
    // (colour) or black and white, multipass lighting summed as in the panel.
    void paint_view(QPainter& canvas, const QRect& target, progress_indicator* progress);

    // ---- Handlers ----
    void FormShow();
    void FormClose();
    void Panel1Resize();
    void tbHeightChange();
    void tbVerticalAngleChange();
    void tbFieldOfViewChange();
    void sbResetHeightClick();
    void sbResetVerticalAngleClick();
    void sbResetFieldOfViewClick();
    void sbResetViewpointClick();
    void lbLayersClickCheck(int row);
    void cbColorClick();
    void pcControlsChange();
    void btnCamDetailsClick();
    void GLInfo1Click();
    void sbOKClick();
    void lbLightsClick();
    void AddLight1Click();
    void Deletelight1Click();
    void sbResetClick();
    void cbOnOffClick();
    void tbLightHeightChange();
    void tbAttenuationChange();
    void rbLightTypeClick();
    void cbLinkHueAndSatClick();
    void frGlobalAmbientColorChanged();
    void light_colour_changed(TfrHSLColor* frame);
    void cbShadersClick();
    void ShadowVolumes1Click();
    void SinglePass1Click();
    void Multipass1Click();
    void Normals1Click();
    void sbPrintClick();
    void sbPOVClick();
    void btnRaytraceClick();
    void btnStopRaytraceClick();
    void rgRenderImageClick();
    void cbShadowsClick();
    void cbReflectionsClick();
    void cbPreviewClick();

    // ---- Controls ---- (null until the constructor makes them: the event
    // filter, installed on the view's frame before the view is made, compares
    // the objects it watches with them)
    QMenuBar* mm3D = nullptr;
    QMenu* View1 = nullptr;
    QMenu* Render1 = nullptr;
    QMenu* Tools1 = nullptr;
    QAction* ShadowVolumes1 = nullptr;
    QAction* SinglePass1 = nullptr;
    QAction* Multipass1 = nullptr;
    QAction* Normals1 = nullptr;
    QAction* GLInfo1 = nullptr;
    QWidget* Panel1 = nullptr;
    window3d_panel* panel = nullptr;
    QLabel* raytrace_view = nullptr; // the ray-trace image over the panel
    QGroupBox* gbMap = nullptr;
    navigation_box* NavigationBox = nullptr;
    QTabWidget* pcControls = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* tsLights = nullptr;
    QWidget* tsRaytracing = nullptr;
    QGroupBox* gbCamera = nullptr;
    QSlider* tbHeight = nullptr;
    QSlider* tbVerticalAngle = nullptr;
    QSlider* tbFieldOfView = nullptr;
    QToolButton* sbResetHeight = nullptr;
    QToolButton* sbResetVerticalAngle = nullptr;
    QToolButton* sbResetFieldOfView = nullptr;
    QToolButton* sbResetViewpoint = nullptr;
    QCheckBox* cbShaders = nullptr;
    QPushButton* btnCamDetails = nullptr;
    QListWidget* lbLayers = nullptr;
    QGroupBox* gbPrint = nullptr;
    QCheckBox* cbColor = nullptr;
    QToolButton* sbPrint = nullptr;
    QToolButton* sbPOV = nullptr;
    QToolButton* sbOK = nullptr;
    // Lights tab.
    QToolButton* sbReset = nullptr;
    QGroupBox* gbGlobalAmbient = nullptr;
    TfrHSLColor* frGlobalAmbient = nullptr;
    QGroupBox* gbLights = nullptr;
    QListWidget* lbLights = nullptr;
    QMenu* pmLights = nullptr;
    QAction* AddLight1 = nullptr;
    QAction* Deletelight1 = nullptr;
    QTabWidget* pcLightProperties = nullptr;
    QWidget* tsLightGeneral = nullptr;
    QWidget* tsLightAdvanced = nullptr;
    QCheckBox* cbOnOff = nullptr;
    QSlider* tbLightHeight = nullptr;
    QLabel* lblLightHeight = nullptr;
    QRadioButton* rbIndirect = nullptr;
    QRadioButton* rbDirect = nullptr;
    QRadioButton* rbHighlight = nullptr;
    QCheckBox* cbLinkHueAndSat = nullptr;
    QStackedWidget* pcLightColors = nullptr;
    TfrHSLColor* frAmbientColor = nullptr;
    TfrHSLColor* frDiffuseColor = nullptr;
    TfrHSLColor* frSpecularColor = nullptr;
    QSlider* tbAttenuation = nullptr;
    QLabel* lblRange = nullptr;
    // Ray-tracing tab.
    QGroupBox* rgRenderImage = nullptr;
    QRadioButton* rbNormalImage = nullptr;
    QRadioButton* rbRaytraceResult = nullptr;
    QCheckBox* cbShadows = nullptr;
    QCheckBox* cbReflections = nullptr;
    QCheckBox* cbPreview = nullptr;
    QPushButton* btnRaytrace = nullptr;
    QPushButton* btnStopRaytrace = nullptr;
    QToolButton* sbSaveRaytrace = nullptr;
    QProgressBar* gaTrace = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblOptimizations = nullptr;
    QCheckBox* cbBoundingBox = nullptr;
    QCheckBox* cbLightDist = nullptr;
    // The camera dialog (made on first use).
    Tf3DCam* camera_dialog = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_general_page();
    void build_lights_page();
    void build_raytracing_page();
    void build_menu();
    void start_values();
    // The whole room seen from outside it (views::room_overview with the
    // panel's field of view and aspect), the track bars set to it; without
    // walls nothing changes (false).
    bool aim_at_room();
    // The camera a design was saved with, the track bars set to it.
    void take_design_camera(const zel::object_space::window_camera& kept);
    void show_camera_on_bars();
    // The viewpoint's height of the start values (1200 mm).
    static constexpr double start_height = 12000.0;
    // A turn of the mouse wheel over the view: the camera moves along its
    // view direction towards the room's middle or away (views::wheel_moved).
    void wheel_turned(int delta);
    // Hands the design's lights and global ambient light to the lighting mode.
    void update_lighting_mode();
    // After a finished row: the rows finished so far shown (at most every
    // m_raytrace_show_ms while the render runs, the whole picture once it has
    // ended), then the pending events run.
    void show_raytrace_row();
    bool raytrace_showing_due() const;
    TfrHSLColor* source_frame() const;

    window3d_design m_design;
    window3d_settings* m_settings;
    views::raytracer m_raytracer;
    std::unique_ptr<views::rt_image> m_raytrace_result;
    // What the picture over the panel shows of the render: its rows finished
    // so far (the others black), and when it was last shown anew.
    QImage m_raytrace_shown;
    int m_raytrace_rows_shown = 0;
    QElapsedTimer m_raytrace_repaint;
    int m_raytrace_show_ms = 40;
    std::unique_ptr<QPrinter> m_printer;
    camera m_camera;
    camera m_map_camera;
    orthographic_projector m_map_projector;
    shadow_volume_map m_shadow_volumes;
    QImage m_map_bitmap;
    int m_aim_start_x = 0;
    int m_aim_start_y = 0;
    int m_aim_current_x = 0;
    int m_aim_current_y = 0;
    bool m_aiming = false;
    bool m_printing = false;
    bool m_updating = false;
    bool m_showing_light = false;
    bool m_lights_changed = false;
    bool m_showing_raytrace = false;
    bool m_small_preview = false;
    bool m_show_paint_time = false;
    bool m_closing = false;
    // The design (window3d_design::document) the view was last aimed at: the
    // user's own view stays from one showing to the next within one design.
    int m_aimed_document = -1;
    QDateTime m_raytrace_start;
    int m_current_light = -1;
    zel::layers::memento m_layers_memento;
};
