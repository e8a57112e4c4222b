// room_selector: the small picture of one room template (90 x 60 pixels): its
// walls drawn to scale (75 mm a pixel, 5 pixels from the top left), the inside
// filled white when selected and silver otherwise. A click reports itself.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class ui_room;

class room_selector : public QWidget
{
public:
    explicit room_selector(QWidget* owner);
    ~room_selector() override;

    // Stores the template (not owned) and redraws the picture.
    void set_room(const ui_room* room);
    const ui_room* get_selected_room() const { return m_room; }
    // Stores the state, redraws and repaints.
    void set_selected(bool selected);
    bool is_selected() const { return m_selected; }
    // Pen width of the walls, used from the next redraw.
    void set_wall_width(int width) { m_wall_width = width; }
    const QImage& picture() const { return m_picture; }

    std::function<void(room_selector*)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void redraw();

    const ui_room* m_room = nullptr;
    bool m_selected = false;
    int m_wall_width = 3;
    QImage m_picture;
};

// Fills the area of `image` around `seed` bounded by `border` with `fill` (4-connected).
void flood_fill(QImage& image, QPoint seed, QRgb border, QRgb fill);
