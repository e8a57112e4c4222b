// zel::color_picture: the picture of a colour (a swatch or a photo of the
// material), loaded from a file and drawn on with the markers that flag new,
// end-of-life and manufacturer-only colours.
#pragma once

#include <QImage>

#include <string>

namespace zel {

class color_picture
{
public:
    color_picture();
    ~color_picture();

    // Throws zel_msg_exception naming the file when it cannot be read as a picture.
    void load_from_file(const std::string& path);
    bool is_empty() const { return m_image.isNull(); }
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }

    // The markers, drawn at fixed pixels from the top left corner; on an empty
    // picture they draw nothing.
    // A yellow corner triangle with the letter N at the top, left of x 48 (the
    // letter only in a GUI application).
    void draw_new_marker();
    // A white warning triangle with a red border and an exclamation mark.
    void draw_endoflife_marker();
    // The outline of a letter F in red on white at the top left.
    void draw_manufacturer_only_marker();
    // The markers that apply, in the order new, end of life, manufacturer only.
    void draw_markers(bool is_new, bool is_endoflife, bool is_manufacturer_only);

private:
    QImage m_image;
};

} // namespace zel
