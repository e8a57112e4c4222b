// TfPerspective: a resizable window with a main-view panel that looks at the
// design through its own camera and a perspective projector, and a zoom bar
// that moves the camera along its line of sight for one repaint.
#pragma once

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <QWidget>

class QSlider;
class glrenderpanel;
class scene_space;

namespace zel {
class translation_repository;
}

class TfPerspective : public QWidget
{
public:
    // FormCreate: the panel (software format with "DisableHWA"), grey clear
    // colour, the caption translated from "UI3D_TITLE" (kept without a repository).
    TfPerspective(QWidget* parent, const zel::translation_repository* translations, bool software_format);
    ~TfPerspective() override;

    void set_object_space(scene_space* space);
    camera& view() { return m_view; }
    double zoom_factor() const { return m_zoom_factor; }
    const perspective_projector& projector() const { return m_projector; }

    // Moves the camera by the bar's position, repaints at once and puts the camera back.
    void tb_zoomChange();

    glrenderpanel* panel;
    QWidget* perspective_panel;
    QSlider* tb_zoom;

private:
    camera m_view;
    double m_zoom_factor = 1.0;
    perspective_projector m_projector;
};
