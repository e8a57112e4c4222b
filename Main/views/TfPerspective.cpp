// The perspective dialog.
#include "Main/views/TfPerspective.h"

#include "Main/views/perspective_zoom.h"

#include "Common/render/glrenderpanel.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QSlider>
#include <QVBoxLayout>

// Shows the scene through a camera and a projector of its own; the panel gets pointers to both, so
// it paints with what is set here. The zoom bar is connected only after its range and start value
// are set, so building the window starts no zoom repaint. Each later move of the bar sets up both
// for one repaint.
TfPerspective::TfPerspective(QWidget* parent, const zel::translation_repository* translations,
                             bool software_format)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(translations ? QString::fromStdString(translations->get_string("UI3D_TITLE"))
                                : QStringLiteral("_perspective view"));
    resize(613, 424);
    auto* layout = new QVBoxLayout(this);
    perspective_panel = new QWidget(this);
    perspective_panel->setObjectName("perspective_panel");
    auto* inner = new QVBoxLayout(perspective_panel);
    inner->setContentsMargins(0, 0, 0, 0);
    panel = new glrenderpanel(perspective_panel, &m_view, &m_projector, software_format);
    panel->set_clear_color(0.5f, 0.5f, 0.5f);
    inner->addWidget(panel);
    layout->addWidget(perspective_panel, 1);
    tb_zoom = new QSlider(Qt::Horizontal, this);
    tb_zoom->setObjectName("tb_zoom");
    tb_zoom->setRange(1, 100);
    tb_zoom->setValue(50);
    tb_zoom->setTickPosition(QSlider::TicksBelow);
    layout->addWidget(tb_zoom);
    zel::ui::connect_guarded(tb_zoom, &QSlider::valueChanged, this, [this] { tb_zoomChange(); });
}

TfPerspective::~TfPerspective() = default;

void TfPerspective::set_object_space(scene_space* space)
{
    panel->set_object_space(space);
}

void TfPerspective::tb_zoomChange()
{
    const perspective_zoom z = perspective_zoom_at(tb_zoom->value(), m_view.get_direction());
    m_zoom_factor = z.zoom_factor;
    const vector3<double> remembered = m_view.get_position();
    // The offset is added to the remembered position, not to the last zoomed one, so successive
    // bar moves do not add up.
    m_view.set_position(remembered + z.offset);
    const int w = panel->width();
    // A height of at least 1 keeps the aspect ratio defined when the panel is collapsed.
    const int h = std::max(1, panel->height());
    m_projector.set_perspective_params(60.0, static_cast<double>(w) / h, z.near_plane, 1000000.0);
    m_projector.set_viewport(0, 0, w, h);
    // This has to paint before the next line restores the position; a deferred update would show
    // the unmoved camera.
    panel->repaint();
    m_view.set_position(remembered);
}
