// The 3D window's controls: the menu, the position page, the lights page, the
// ray-tracing page and the map's paint box, with their events bound.
#include "Main/views/TForm3D.h"

#include "Main/forms/TfrHSLColor.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/mnemonic_caption.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds one upright slider of the position page. No start value is given, so Qt's 0 is kept if
// the range holds it and is otherwise pulled to the nearest end: -80 to 80 starts at 0, but 30 to
// 120 starts at 30. The callers bind their handlers later, so this setup does not run them.
QSlider* vertical_bar(QWidget* parent, const char* name, int minimum, int maximum, int ticks)
{
    auto* bar = new QSlider(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setTickInterval(ticks);
    bar->setTickPosition(QSlider::TicksBothSides);
    // The top of a vertical bar is its lowest position, as in the window's form.
    bar->setInvertedAppearance(true);
    // Goes with the inverted appearance: the wheel and the page keys then move the handle the way
    // the user expects on the turned bar. With only one of the two set, Page Up would move the
    // handle down.
    bar->setInvertedControls(true);
    return bar;
}

// The side panel's pages keep narrow margins: the lights page with a light's
// properties fits the window's default height.
void compact(QLayout* layout)
{
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
}

// Makes a flat button whose frame appears under the mouse. The text may be empty, as for sbPrint,
// which gets none here.
QToolButton* speed_button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}

// Draws the lights list's lines through the window.
class light_line_delegate : public QStyledItemDelegate
{
public:
    // The window is the delegate's parent and deletes it; a Qt item view does not own the delegate
    // set on it.
    light_line_delegate(TForm3D& window) : QStyledItemDelegate(&window), m_window(&window) {}
    // Does not call the base class, so Qt's own text and selection background are not drawn: all
    // that a line shows comes from lbLightsDrawItem, apart from the dotted frame of a selected
    // line. The row number is passed on as the light's index, so the list must keep its rows in
    // the order of the lights.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The view paints all its lines with one painter; without save and restore the pen and
        // brush set for one line would carry over to the next.
        painter->save();
        m_window->lbLightsDrawItem(*painter, option.rect, index.row());
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.highlight(), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height is fixed at 17 whatever the font; the width still follows the item's own
        // text, although that text is not what gets painted.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 17);
    }

private:
    // Not owned. It is set once and is the same object as the delegate's parent.
    TForm3D* m_window;
};

// The packed colour value of the light colour, as a Qt colour.
} // namespace

// ---- The map's paint box ----

navigation_box::navigation_box(QWidget* parent) : QWidget(parent)
{
    setObjectName("NavigationBox");
    setFixedSize(225, 165);
    // Qt does not clear the background before a paint event, so on_paint has to fill the whole 225
    // by 165 area; whatever it leaves out may show old or random pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported with no button held as well, so the receiver of on_mouse_move has to know
    // for itself whether a drag is under way.
    setMouseTracking(true);
}

navigation_box::~navigation_box() = default;

// The painter lives only for this event, so on_paint must not keep a reference to it. Without a
// callback nothing is drawn.
void navigation_box::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (on_paint) {
        on_paint(painter);
    }
}

// Reacts to whichever mouse button is pressed and does not tell the callback which one. The
// position is in the box's own coordinates with the fraction cut off: 12.7 becomes 12.
void navigation_box::mousePressEvent(QMouseEvent* event)
{
    if (on_mouse_down) {
        zel::ui::run_guarded("map: mouse down", [&] {
            on_mouse_down(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
        });
    }
}

// While a button is held Qt keeps sending moves to this box even after the mouse has left it, so x
// and y can be negative or lie beyond 224 and 164. The receiver must cope with such values.
void navigation_box::mouseMoveEvent(QMouseEvent* event)
{
    if (on_mouse_move) {
        zel::ui::run_guarded("map: mouse move", [&] {
            on_mouse_move(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
        });
    }
}

// Creates the menus and binds their actions. The menu titles and most of the action texts start
// empty; only GLInfo1 gets its wording here.
void TForm3D::build_menu()
{
    mm3D = new QMenuBar(this);
    mm3D->setObjectName("mm3D");
    View1 = mm3D->addMenu(QString());
    View1->setObjectName("View1");
    ShadowVolumes1 = View1->addAction(QString());
    ShadowVolumes1->setCheckable(true);
    // Qt flips the check mark before it sends triggered, so the handler already finds the new
    // state in the action.
    zel::ui::connect_guarded(ShadowVolumes1, &QAction::triggered, this, [this] { ShadowVolumes1Click(); });
    Render1 = mm3D->addMenu(QString());
    Render1->setObjectName("Render1");
    // An action group is exclusive by default: checking SinglePass1 unchecks Multipass1 and the
    // other way round. Normals1 stays outside the group and is not checkable, so it works as a
    // plain command.
    auto* passes = new QActionGroup(this);
    SinglePass1 = Render1->addAction(QString());
    Multipass1 = Render1->addAction(QString());
    Normals1 = Render1->addAction(QString());
    for (QAction* a : {SinglePass1, Multipass1}) {
        a->setCheckable(true);
        passes->addAction(a);
    }
    // Checking from code sends toggled but not triggered, so this start choice does not run
    // SinglePass1Click. Picking the entry that is already checked does send triggered, so the
    // handlers must tolerate a repeated choice.
    SinglePass1->setChecked(true);
    zel::ui::connect_guarded(SinglePass1, &QAction::triggered, this, [this] { SinglePass1Click(); });
    zel::ui::connect_guarded(Multipass1, &QAction::triggered, this, [this] { Multipass1Click(); });
    zel::ui::connect_guarded(Normals1, &QAction::triggered, this, [this] { Normals1Click(); });
    Tools1 = mm3D->addMenu(QString());
    Tools1->setObjectName("Tools1");
    GLInfo1 = Tools1->addAction(QStringLiteral("OpenGL Info"));
    zel::ui::connect_guarded(GLInfo1, &QAction::triggered, this, [this] { GLInfo1Click(); });
}

// Fills tsGeneral, which must exist by then, and binds the events last, so that the start values
// set on the way do not reach handlers that would work on a half-built window.
void TForm3D::build_general_page()
{
    auto* page = new QVBoxLayout(tsGeneral);
    compact(page);
    gbCamera = new QGroupBox(tsGeneral);
    gbCamera->setObjectName("gbCamera");
    auto* bars = new QGridLayout(gbCamera);
    tbHeight = vertical_bar(gbCamera, "tbHeight", 0, 100, 10);
    // The bar counts positions from 0 to 100, not a length; 50 is its middle.
    tbHeight->setValue(50);
    // The limits are the same ±80 degrees at which turn_camera stops, so each angle it allows has
    // a place on the bar, to the whole degree.
    tbVerticalAngle = vertical_bar(gbCamera, "tbVerticalAngle", -80, 80, 5);
    tbFieldOfView = vertical_bar(gbCamera, "tbFieldOfView", 30, 120, 5);
    sbResetHeight = speed_button(gbCamera, "sbResetHeight", QStringLiteral("="));
    sbResetVerticalAngle = speed_button(gbCamera, "sbResetVerticalAngle", QStringLiteral("="));
    sbResetFieldOfView = speed_button(gbCamera, "sbResetFieldOfView", QStringLiteral("="));
    sbResetViewpoint = speed_button(gbCamera, "sbResetViewpoint", QStringLiteral("\u21BA"));
    int column = 0;
    // Puts each bar in row 0 with its reset button beneath it in row 1, in columns 0, 1 and 2. The
    // counter ends at 3, and that column then takes the Details button above the viewpoint reset.
    // Another pair added to the list moves these two along by itself.
    for (auto [bar, reset] :
         {std::pair{tbHeight, sbResetHeight}, std::pair{tbVerticalAngle, sbResetVerticalAngle},
          std::pair{tbFieldOfView, sbResetFieldOfView}}) {
        bar->setMinimumHeight(110);
        bars->addWidget(bar, 0, column, Qt::AlignHCenter);
        bars->addWidget(reset, 1, column, Qt::AlignHCenter);
        ++column;
    }
    bars->addWidget(sbResetViewpoint, 1, column);
    btnCamDetails = new QPushButton(QStringLiteral("Details"), gbCamera);
    btnCamDetails->setObjectName("btnCamDetails");
    bars->addWidget(btnCamDetails, 0, column, Qt::AlignTop);
    page->addWidget(gbCamera);
    cbShaders = new QCheckBox(QStringLiteral("Shaders"), tsGeneral);
    cbShaders->setObjectName("cbShaders");
    page->addWidget(cbShaders);
    lbLayers = new QListWidget(tsGeneral);
    lbLayers->setObjectName("lbLayers");
    // The stretch of 1 gives the layer list all the spare height of the page; the other groups
    // keep their natural size.
    page->addWidget(lbLayers, 1);
    gbPrint = new QGroupBox(tsGeneral);
    gbPrint->setObjectName("gbPrint");
    auto* print = new QHBoxLayout(gbPrint);
    cbColor = new QCheckBox(gbPrint);
    cbColor->setObjectName("cbColor");
    cbColor->setChecked(true);
    sbPrint = speed_button(gbPrint, "sbPrint", QString());
    sbPOV = speed_button(gbPrint, "sbPOV", QStringLiteral("POV-Ray"));
    print->addWidget(cbColor);
    print->addWidget(sbPrint);
    print->addWidget(sbPOV);
    page->addWidget(gbPrint);

    // valueChanged is also sent when code moves a bar to a new value, not just when the user drags
    // it. Code that sets the bars from the camera therefore runs these handlers too, unless it
    // blocks the signals or the handlers check a flag.
    zel::ui::connect_guarded(tbHeight, &QSlider::valueChanged, this, [this] { tbHeightChange(); });
    zel::ui::connect_guarded(tbVerticalAngle, &QSlider::valueChanged, this,
                             [this] { tbVerticalAngleChange(); });
    zel::ui::connect_guarded(tbFieldOfView, &QSlider::valueChanged, this, [this] { tbFieldOfViewChange(); });
    zel::ui::connect_guarded(sbResetHeight, &QToolButton::clicked, this, [this] { sbResetHeightClick(); });
    zel::ui::connect_guarded(sbResetVerticalAngle, &QToolButton::clicked, this,
                             [this] { sbResetVerticalAngleClick(); });
    zel::ui::connect_guarded(sbResetFieldOfView, &QToolButton::clicked, this,
                             [this] { sbResetFieldOfViewClick(); });
    zel::ui::connect_guarded(sbResetViewpoint, &QToolButton::clicked, this,
                             [this] { sbResetViewpointClick(); });
    zel::ui::connect_guarded(btnCamDetails, &QPushButton::clicked, this, [this] { btnCamDetailsClick(); });
    // clicked, unlike toggled, is not sent by setChecked, so code can set this box without running
    // the handler.
    zel::ui::connect_guarded(cbShaders, &QCheckBox::clicked, this, [this] { cbShadersClick(); });
    // itemChanged comes for a change to an item's text or other data as well as to its check mark,
    // and from code as well as from the user. Filling or renaming the lines can therefore call
    // lbLayersClickCheck too.
    zel::ui::connect_guarded(lbLayers, &QListWidget::itemChanged, this,
                             [this](QListWidgetItem* item) { lbLayersClickCheck(lbLayers->row(item)); });
    zel::ui::connect_guarded(cbColor, &QCheckBox::clicked, this, [this] { cbColorClick(); });
    zel::ui::connect_guarded(sbPrint, &QToolButton::clicked, this, [this] { sbPrintClick(); });
    zel::ui::connect_guarded(sbPOV, &QToolButton::clicked, this, [this] { sbPOVClick(); });
}

// Fills tsLights from top to bottom: reset button, global ambient light, list of lights,
// properties of the chosen light. Only the list's group stretches. Start values are set before the
// events are bound, as on the position page.
void TForm3D::build_lights_page()
{
    auto* page = new QVBoxLayout(tsLights);
    compact(page);
    sbReset = new QToolButton(tsLights);
    sbReset->setObjectName("sbReset");
    sbReset->setText(QStringLiteral("Reset"));
    page->addWidget(sbReset, 0, Qt::AlignLeft);
    gbGlobalAmbient = new QGroupBox(tsLights);
    gbGlobalAmbient->setObjectName("gbGlobalAmbient");
    auto* ambient = new QVBoxLayout(gbGlobalAmbient);
    compact(ambient);
    frGlobalAmbient = new TfrHSLColor(gbGlobalAmbient);
    frGlobalAmbient->setObjectName("frGlobalAmbient");
    ambient->addWidget(frGlobalAmbient);
    page->addWidget(gbGlobalAmbient);
    gbLights = new QGroupBox(tsLights);
    gbLights->setObjectName("gbLights");
    auto* lights = new QVBoxLayout(gbLights);
    compact(lights);
    lbLights = new QListWidget(gbLights);
    lbLights->setObjectName("lbLights");
    lbLights->setItemDelegate(new light_line_delegate(*this));
    // With this policy a right click sends customContextMenuRequested, bound below to open
    // pmLights; without it that signal would not come.
    lbLights->setContextMenuPolicy(Qt::CustomContextMenu);
    lbLights->setMinimumHeight(60);
    pmLights = new QMenu(this);
    AddLight1 = pmLights->addAction(zel::ui::mnemonic_caption("_Add light"));
    Deletelight1 = pmLights->addAction(zel::ui::mnemonic_caption("_Delete light"));
    lights->addWidget(lbLights);
    page->addWidget(gbLights, 1);

    pcLightProperties = new QTabWidget(tsLights);
    pcLightProperties->setObjectName("pcLightProperties");
    pcLightProperties->setDocumentMode(true);
    // Made without a parent because addTab takes the page over and the tab widget then owns it.
    tsLightGeneral = new QWidget();
    tsLightGeneral->setObjectName("tsLightGeneral");
    tsLightAdvanced = new QWidget();
    tsLightAdvanced->setObjectName("tsLightAdvanced");
    pcLightProperties->addTab(tsLightGeneral, QString());
    pcLightProperties->addTab(tsLightAdvanced, QString());
    auto* general = new QHBoxLayout(tsLightGeneral);
    compact(general);
    cbOnOff = new QCheckBox(tsLightGeneral);
    cbOnOff->setObjectName("cbOnOff");
    // No range is set here, so the bar has Qt's default of 0 to 99 until other code sets one. The
    // two inversions further down match those of vertical_bar: the lowest value is at the top.
    tbLightHeight = new QSlider(Qt::Vertical, tsLightGeneral);
    tbLightHeight->setObjectName("tbLightHeight");
    tbLightHeight->setTickInterval(10);
    tbLightHeight->setTickPosition(QSlider::TicksBothSides);
    tbLightHeight->setInvertedAppearance(true);
    tbLightHeight->setInvertedControls(true);
    tbLightHeight->setMinimumHeight(90);
    lblLightHeight = new QLabel(tsLightGeneral);
    lblLightHeight->setObjectName("lblLightHeight");
    general->addWidget(cbOnOff, 0, Qt::AlignTop);
    general->addWidget(lblLightHeight, 0, Qt::AlignTop);
    general->addWidget(tbLightHeight);
    auto* advanced = new QVBoxLayout(tsLightAdvanced);
    compact(advanced);
    // One kind a line: the translated names do not fit side by side in the panel.
    auto* kinds = new QVBoxLayout();
    kinds->setSpacing(0);
    // The radio buttons exclude one another because they share the parent tsLightAdvanced; the
    // layout they lie in plays no part. Giving one of them another parent would break the
    // exclusion.
    rbIndirect = new QRadioButton(tsLightAdvanced);
    rbIndirect->setObjectName("rbIndirect");
    rbIndirect->setChecked(true);
    rbDirect = new QRadioButton(tsLightAdvanced);
    rbDirect->setObjectName("rbDirect");
    rbHighlight = new QRadioButton(tsLightAdvanced);
    rbHighlight->setObjectName("rbHighlight");
    kinds->addWidget(rbIndirect);
    kinds->addWidget(rbDirect);
    kinds->addWidget(rbHighlight);
    advanced->addLayout(kinds);
    cbLinkHueAndSat = new QCheckBox(tsLightAdvanced);
    cbLinkHueAndSat->setObjectName("cbLinkHueAndSat");
    cbLinkHueAndSat->setChecked(true);
    advanced->addWidget(cbLinkHueAndSat);
    // Shows one colour frame at a time. The first page added becomes the current one, so
    // frAmbientColor is visible at the start, together with the checked rbIndirect.
    pcLightColors = new QStackedWidget(tsLightAdvanced);
    pcLightColors->setObjectName("pcLightColors");
    frAmbientColor = new TfrHSLColor(pcLightColors);
    frAmbientColor->setObjectName("frAmbientColor");
    frDiffuseColor = new TfrHSLColor(pcLightColors);
    frDiffuseColor->setObjectName("frDiffuseColor");
    frSpecularColor = new TfrHSLColor(pcLightColors);
    frSpecularColor->setObjectName("frSpecularColor");
    pcLightColors->addWidget(frAmbientColor);
    pcLightColors->addWidget(frDiffuseColor);
    pcLightColors->addWidget(frSpecularColor);
    advanced->addWidget(pcLightColors);
    lblRange = new QLabel(tsLightAdvanced);
    lblRange->setObjectName("lblRange");
    tbAttenuation = new QSlider(Qt::Horizontal, tsLightAdvanced);
    tbAttenuation->setObjectName("tbAttenuation");
    tbAttenuation->setRange(0, 200);
    advanced->addWidget(lblRange);
    advanced->addWidget(tbAttenuation);
    page->addWidget(pcLightProperties);
    // Its room stays while no light is chosen: the window's smallest size
    // and the page's layout do not change with the choice.
    QSizePolicy keep_room = pcLightProperties->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    pcLightProperties->setSizePolicy(keep_room);
    // A child hidden explicitly stays hidden when the window is shown, so the properties appear
    // only once they are shown by a call of their own.
    pcLightProperties->hide();

    zel::ui::connect_guarded(sbReset, &QToolButton::clicked, this, [this] { sbResetClick(); });
    // Sent for a selection made from code and for one that is cleared, too, so lbLightsClick can
    // run with no line selected.
    zel::ui::connect_guarded(lbLights, &QListWidget::itemSelectionChanged, this, [this] { lbLightsClick(); });
    // For a scrolling widget such as this list the point is given in the viewport's coordinates,
    // so the viewport has to convert it; the list itself would put the menu off by its frame. The
    // menu also opens over the empty part of the list. popup returns at once and does not wait for
    // a choice.
    zel::ui::connect_guarded(lbLights, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        pmLights->popup(lbLights->viewport()->mapToGlobal(p));
    });
    zel::ui::connect_guarded(AddLight1, &QAction::triggered, this, [this] { AddLight1Click(); });
    zel::ui::connect_guarded(Deletelight1, &QAction::triggered, this, [this] { Deletelight1Click(); });
    zel::ui::connect_guarded(cbOnOff, &QCheckBox::clicked, this, [this] { cbOnOffClick(); });
    zel::ui::connect_guarded(tbLightHeight, &QSlider::valueChanged, this, [this] { tbLightHeightChange(); });
    zel::ui::connect_guarded(tbAttenuation, &QSlider::valueChanged, this, [this] { tbAttenuationChange(); });
    for (QRadioButton* b : {rbIndirect, rbDirect, rbHighlight}) {
        // One change of kind sends toggled twice. Going from rbIndirect to rbDirect, rbIndirect
        // reports false and is ignored, then rbDirect reports true and runs the handler, so it
        // runs once and sees the new state. Checking a button from code has the same effect.
        zel::ui::connect_guarded(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                rbLightTypeClick();
            }
        });
    }
    zel::ui::connect_guarded(cbLinkHueAndSat, &QCheckBox::clicked, this, [this] { cbLinkHueAndSatClick(); });
    frGlobalAmbient->OnChange = [this](TfrHSLColor*) { frGlobalAmbientColorChanged(); };
    // The three frames share one handler; each passes itself along, and the pointer tells
    // light_colour_changed which colour was edited.
    for (TfrHSLColor* frame : {frAmbientColor, frDiffuseColor, frSpecularColor}) {
        frame->OnChange = [this](TfrHSLColor* f) { light_colour_changed(f); };
    }
}

// Fills tsRaytracing: the choice of picture, the render options, the start, stop and save buttons,
// then the progress and the optimisations.
void TForm3D::build_raytracing_page()
{
    auto* page = new QVBoxLayout(tsRaytracing);
    compact(page);
    rgRenderImage = new QGroupBox(tsRaytracing);
    rgRenderImage->setObjectName("rgRenderImage");
    auto* items = new QVBoxLayout(rgRenderImage);
    rbNormalImage = new QRadioButton(rgRenderImage);
    rbNormalImage->setObjectName("rbNormalImage");
    rbNormalImage->setChecked(true);
    rbRaytraceResult = new QRadioButton(rgRenderImage);
    rbRaytraceResult->setObjectName("rbRaytraceResult");
    items->addWidget(rbNormalImage);
    items->addWidget(rbRaytraceResult);
    page->addWidget(rgRenderImage);
    cbShadows = new QCheckBox(tsRaytracing);
    cbShadows->setObjectName("cbShadows");
    cbShadows->setChecked(true);
    cbReflections = new QCheckBox(tsRaytracing);
    cbReflections->setObjectName("cbReflections");
    cbReflections->setChecked(true);
    cbPreview = new QCheckBox(tsRaytracing);
    cbPreview->setObjectName("cbPreview");
    page->addWidget(cbShadows);
    page->addWidget(cbReflections);
    page->addWidget(cbPreview);
    btnRaytrace = new QPushButton(QStringLiteral("Raytrace"), tsRaytracing);
    btnRaytrace->setObjectName("btnRaytrace");
    btnStopRaytrace = new QPushButton(QStringLiteral("Stop"), tsRaytracing);
    btnStopRaytrace->setObjectName("btnStopRaytrace");
    sbSaveRaytrace = new QToolButton(tsRaytracing);
    sbSaveRaytrace->setObjectName("sbSaveRaytrace");

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(btnRaytrace);
    buttons->addWidget(btnStopRaytrace);
    buttons->addWidget(sbSaveRaytrace);
    page->addLayout(buttons);
    gaTrace = new QProgressBar(tsRaytracing);
    gaTrace->setObjectName("gaTrace");
    gaTrace->setRange(0, 100);
    // A new Qt progress bar stands below its minimum and shows no percentage; setting 0 makes it
    // read as 0 % before the first render.
    gaTrace->setValue(0);
    lblTime = new QLabel(QStringLiteral("0:00:00"), tsRaytracing);
    lblTime->setObjectName("lblTime");
    page->addWidget(gaTrace);
    page->addWidget(lblTime);
    lblOptimizations = new QLabel(tsRaytracing);
    lblOptimizations->setObjectName("lblOptimizations");
    cbBoundingBox = new QCheckBox(tsRaytracing);
    cbBoundingBox->setObjectName("cbBoundingBox");
    cbBoundingBox->setChecked(true);
    cbLightDist = new QCheckBox(tsRaytracing);
    cbLightDist->setObjectName("cbLightDist");
    cbLightDist->setChecked(true);
    page->addWidget(lblOptimizations);
    page->addWidget(cbBoundingBox);
    page->addWidget(cbLightDist);
    // Takes up the height left over, so the controls stay together at the top of the page.
    page->addStretch(1);

    zel::ui::connect_guarded(btnRaytrace, &QPushButton::clicked, this, [this] { btnRaytraceClick(); });
    zel::ui::connect_guarded(btnStopRaytrace, &QPushButton::clicked, this,
                             [this] { btnStopRaytraceClick(); });
    // Both buttons lead to one handler, which has to read from them which is checked. As clicked
    // is used and not toggled, one click gives one call, and switching the choice from code gives
    // none.
    zel::ui::connect_guarded(rbNormalImage, &QRadioButton::clicked, this, [this] { rgRenderImageClick(); });
    zel::ui::connect_guarded(rbRaytraceResult, &QRadioButton::clicked, this,
                             [this] { rgRenderImageClick(); });
    zel::ui::connect_guarded(cbShadows, &QCheckBox::clicked, this, [this] { cbShadowsClick(); });
    zel::ui::connect_guarded(cbReflections, &QCheckBox::clicked, this, [this] { cbReflectionsClick(); });
    zel::ui::connect_guarded(cbPreview, &QCheckBox::clicked, this, [this] { cbPreviewClick(); });
    zel::ui::connect_guarded(sbSaveRaytrace, &QToolButton::clicked, this, [this] { save_raytrace_image(); });
    // The default dialog. It blocks until the user closes it and works directly on the printer
    // passed in, so the chosen set-up stays there for the job. Cancelling gives false. The
    // assignment happens while the page is built, so a replacement has to be set after that or it
    // would be overwritten.
    print_dialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
}
