// TfrHSLColor: a small frame that chooses a colour by hue, saturation and
// intensity with three track bars and shows it in a preview square. The main
// window's custom-colour picker and the 3D window's four light colours use it.
#pragma once

#include "Main/forms/hsl_color.h"

#include <QFrame>

#include <functional>

class QLabel;
class QSlider;

namespace zel {
class translation_repository;
}

class TfrHSLColor : public QFrame
{
public:
    explicit TfrHSLColor(QWidget* parent);
    ~TfrHSLColor() override;

    // The three labels and hints of the repository's language.
    void translate_texts(const zel::translation_repository& repository);
    // Clamps into 0..1; a colour equal to the stored one changes nothing.
    // Otherwise the bars move to it (raising the change event as a user's move does).
    void set_color(float red, float green, float blue);
    hsl::rgb get_color() const { return m_color; }

    // Raised after every change of a track bar.
    std::function<void(TfrHSLColor*)> OnChange;

    QLabel* imgGlobalHue;
    QSlider* tbHue;
    QSlider* tbIntensity;
    QLabel* lblIntensity;
    QLabel* lblSaturation;
    QSlider* tbSaturation;
    QFrame* shpCol;

private:
    void HslChange();
    void update_from_color();
    void update_from_sliders();
    void show_preview();

    hsl::rgb m_color{0.0f, 0.0f, 0.0f};
};
