// printer::overlays::canvas_overlay_painter: paints the overlays of a drawing
// (measure lines, outlines, arcs, labels) on a canvas after the drawing's
// geometry: each point goes from its coordinate system to paper units (the
// drawing's scale, its source y axis up or down), past the drawing's margins
// when the overlay has them, and to device pixels from the drawing's origin
// on the page, turned by 90 degrees for a turned drawing.
#pragma once

#include "modelbase/printer/coordinate.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/overlays.h"

#include <QFont>
#include <QPoint>
#include <QPointF>

class QPainter;

namespace printer::overlays {

class canvas_overlay_painter : public overlay_painter
{
public:
    canvas_overlay_painter();
    ~canvas_overlay_painter() override;
    canvas_overlay_painter(const canvas_overlay_painter&) = delete;
    canvas_overlay_painter& operator=(const canvas_overlay_painter&) = delete;

    void paint_line(const line& l) override;
    void paint_polygon(const polygon& p) override;
    void paint_arc(const arc& a) override;
    void paint_label(const label& l) override;
    // Reads the device's resolution; null keeps none.
    virtual void set_canvas(QPainter* canvas);

    // origin: the device point of the drawing's top-left corner, or of its
    // bottom-left corner when rotated; size in drawing units; scale in paper
    // units per drawing unit.
    void prepare(QPainter* canvas, const QPoint& origin, const coordinate& size, const boundaries& margins,
                 double scale, bool src_y_up, const QFont& font, bool rotated);
    void set_text_rotation(int degrees);
    int get_text_rotation() const { return m_text_rotation; }

    // The chain every overlay point takes: to paper, margin (when wanted), to device.
    coordinate to_paper(const coordinate& c) const;
    coordinate add_margin(const coordinate& p) const;
    QPointF to_device(const coordinate& p) const;
    // The device point of an overlay's point (cut to whole pixels).
    QPoint device_point(const coordinate& p, bool margin) const;
    // Offset of a label's reference point for its alignment and rotation.
    QPoint label_offset(const label& l) const;
    // The font angle in degrees (text rotation, plus 90 when rotated, within 0..359).
    int font_angle() const;

private:
    void select_rotated_font();

    int m_dpi_x = 96;
    int m_dpi_y = 96;
    int m_text_rotation = 0;
    QPainter* m_canvas = nullptr;
    double m_scale = 0.04;
    boundaries m_margins;
    double m_ppu_x = 96 * _scaled_to_inch;
    double m_ppu_y = 96 * _scaled_to_inch;
    bool m_src_y_up = true;
    bool m_rotated = false;
    coordinate m_size;
    QPoint m_origin;
    QFont m_font;
};

} // namespace printer::overlays
