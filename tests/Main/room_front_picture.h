// A picture of the main view's front view of a room with four walls, as the
// view draws it once a design opens: the view fits the room's height with
// five wall thicknesses into the panel's height less its ruler (22 pixels),
// or the room's width or depth with five wall thicknesses into the panel's
// width less its side ruler, whichever takes more; its camera stands before
// the room's middle at half the room's height, which shows in the middle of
// the part of the panel right of and below the rulers. From the room's measures and the picture's
// size, the pixels of a stretch of the back wall, and the share of them
// that shows a colour.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace roomfront {

// Measures in tenths of a millimetre.
struct room_measures
{
    double width;
    double depth;
    double height;
    double wall;
};

// A stretch of the back wall: from the left wall and above the floor, in
// tenths of a millimetre.
struct stretch
{
    double left;
    double right;
    double bottom;
    double top;
};

// A colour as the view draws it, within `tolerance` in each channel.
struct drawn_colour
{
    int red;
    int green;
    int blue;
    int tolerance;
};

// The white melamine decor (COL_A003_WIT) lit from the front.
inline constexpr drawn_colour white_decor{246, 246, 242, 6};
// The room's walls.
inline constexpr drawn_colour wall_face{232, 228, 220, 4};

class picture_of_room
{
public:
    picture_of_room(const QImage& image, const room_measures& room) : m_image(image), m_room(room)
    {
        constexpr double ruler = 22.0;
        const double across = std::max(room.width, room.depth) + 5 * room.wall;
        const double up = room.height + 5 * room.wall;
        m_scale = std::min((image.width() - ruler) / across, (image.height() - ruler) / up);
        m_centre_x = (image.width() + ruler) / 2.0;
        m_centre_y = (image.height() + ruler) / 2.0;
    }

    // The pixel column of a point that far from the left wall, the row of one that high.
    double column(double from_left) const { return m_centre_x + (from_left - m_room.width / 2) * m_scale; }
    double row(double height) const { return m_centre_y - (height - m_room.height / 2) * m_scale; }

    // The share of the stretch's pixels (less `inset` pixels at each edge) drawn in the colour.
    double share(const stretch& s, const drawn_colour& c, int inset = 3) const
    {
        const int x0 = static_cast<int>(column(s.left)) + inset;
        const int x1 = static_cast<int>(column(s.right)) - inset;
        const int y0 = static_cast<int>(row(s.top)) + inset;
        const int y1 = static_cast<int>(row(s.bottom)) - inset;
        long in = 0;
        long all = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, m_image.height() - 1); ++y) {
            for (int x = std::max(x0, 0); x <= std::min(x1, m_image.width() - 1); ++x) {
                const QColor p = m_image.pixelColor(x, y);
                ++all;
                in += std::abs(p.red() - c.red) <= c.tolerance && std::abs(p.green() - c.green) <= c.tolerance &&
                      std::abs(p.blue() - c.blue) <= c.tolerance;
            }
        }
        return all == 0 ? 0.0 : static_cast<double>(in) / static_cast<double>(all);
    }

    // Where a stretch lies in the picture, for a failure's message.
    std::string where(const stretch& s) const
    {
        return "pixels " + std::to_string(static_cast<int>(column(s.left))) + ".." +
               std::to_string(static_cast<int>(column(s.right))) + " x " + std::to_string(static_cast<int>(row(s.top))) +
               ".." + std::to_string(static_cast<int>(row(s.bottom))) + " of " + std::to_string(m_image.width()) +
               "x" + std::to_string(m_image.height());
    }

private:
    QImage m_image;
    room_measures m_room;
    double m_scale = 1.0;
    double m_centre_x = 0.0;
    double m_centre_y = 0.0;
};

} // namespace roomfront
