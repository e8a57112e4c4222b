// The hue, saturation and intensity colour frame.
#include "Main/forms/TfrHSLColor.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QColor>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

#include <cmath>

namespace {

// Ties three sliders and a preview square to one stored colour, in both directions. A slider that
// moves has the colour recomputed from all three positions, the square repainted and then OnChange
// called. A colour set from outside moves the sliders instead, and their change signals run
// through that same path. The sliders have whole steps, so a colour that moves them ends up stored
// as the nearest one the steps can express.
QSlider* make_bar(QWidget* parent, const char* name, int maximum, int x, int y, int width)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setTickPosition(QSlider::NoTicks);
    bar->setGeometry(x, y, width, 14);
    return bar;
}

QPixmap hue_strip(int width, int height)
{
    QPixmap strip(width, height);
    QPainter painter(&strip);
    QLinearGradient gradient(0, 0, width, 0);
    for (int i = 0; i <= 6; ++i) {
        // Seven stops, 60 degrees apart, between which the gradient blends. The last would have
        // hue 1.0, which is the same red as hue 0.0, so 0.0 is passed there.
        gradient.setColorAt(i / 6.0, QColor::fromHslF(i / 6.0 >= 1.0 ? 0.0 : i / 6.0, 1.0, 0.5));
    }
    painter.fillRect(strip.rect(), gradient);
    return strip;
}

} // namespace

TfrHSLColor::TfrHSLColor(QWidget* parent) : QFrame(parent)
{
    setObjectName("TfrHSLColor");
    setFixedSize(217, 49);
    imgGlobalHue = new QLabel(this);
    imgGlobalHue->setObjectName("imgGlobalHue");
    imgGlobalHue->setGeometry(3, 2, 148, 4);
    imgGlobalHue->setPixmap(hue_strip(148, 4));
    tbHue = make_bar(this, "tbHue", 360, 0, 5, 157);
    tbHue->setValue(120);
    lblSaturation = new QLabel(this);
    lblSaturation->setObjectName("lblSaturation");
    lblSaturation->setGeometry(3, 18, 74, 13);
    tbSaturation = make_bar(this, "tbSaturation", 100, 0, 32, 76);
    lblIntensity = new QLabel(this);
    lblIntensity->setObjectName("lblIntensity");
    lblIntensity->setGeometry(83, 18, 74, 13);
    tbIntensity = make_bar(this, "tbIntensity", 100, 77, 32, 79);
    shpCol = new QFrame(this);
    shpCol->setObjectName("shpCol");
    shpCol->setGeometry(171, 2, 41, 41);
    shpCol->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the frame would not paint its palette's Window colour, which is what
    // show_preview sets.
    shpCol->setAutoFillBackground(true);
    // The sliders are connected only after their start values and the first preview are set, so
    // building the frame raises no change event. Hue 120 with saturation and intensity 0 is black,
    // which matches the initial m_color.
    show_preview();
    for (QSlider* bar : {tbHue, tbSaturation, tbIntensity}) {
        zel::ui::connect_guarded(bar, &QSlider::valueChanged, this, [this] { HslChange(); });
    }
}

TfrHSLColor::~TfrHSLColor() = default;

void TfrHSLColor::translate_texts(const zel::translation_repository& repository)
{
    tbHue->setToolTip(QString::fromStdString(repository.get_string("GT_LIGHT_HUE")));
    lblSaturation->setText(QString::fromStdString(repository.get_string("GT_LIGHT_SATURATION")));
    tbSaturation->setToolTip(lblSaturation->text());
    lblIntensity->setText(QString::fromStdString(repository.get_string("GT_LIGHT_INTENSITY")));
    tbIntensity->setToolTip(lblIntensity->text());
}

void TfrHSLColor::set_color(float red, float green, float blue)
{
    const hsl::rgb c = hsl::clamped({red, green, blue});
    // An exact float comparison with the stored colour, which may have been rounded to slider
    // steps since it was last set.
    if (c == m_color) {
        return;
    }
    m_color = c;
    update_from_color();
}

void TfrHSLColor::HslChange()
{
    // The colour is updated before OnChange runs, so a handler that calls get_color gets the new
    // one.
    update_from_sliders();
    if (OnChange) {
        OnChange(this);
    }
}

void TfrHSLColor::update_from_color()
{
    // Computed once, before the first setValue: each slider that moves triggers HslChange, which
    // overwrites m_color from a mix of new and old positions.
    const hsl::hsl_value v = hsl::rgb_to_hsl(m_color);
    // Rounded: a third of the circle is 119.99998 in floats, and pure green must stay 120.
    tbHue->setValue(static_cast<int>(std::lround(v.hue * 360.0f)));
    tbSaturation->setValue(static_cast<int>(std::lround(v.saturation * 100.0f)));
    tbIntensity->setValue(static_cast<int>(std::lround(v.lightness * 100.0f)));
    // Needed when no slider moves, since setValue with an unchanged value emits no signal and the
    // square would keep the old colour.
    show_preview();
}

void TfrHSLColor::update_from_sliders()
{
    // Positions 120, 100 and 50 become hue 1/3, saturation 1 and lightness 0.5, which is pure
    // green.
    m_color = hsl::hsl_to_rgb({tbHue->value() / 360.0f, tbSaturation->value() * 0.01f, tbIntensity->value() * 0.01f});
    show_preview();
}

void TfrHSLColor::show_preview()
{
    const unsigned value = hsl::rgb_to_color_value(m_color);
    QPalette palette = shpCol->palette();
    // Red sits in the lowest byte, so pure red is the value 255.
    palette.setColor(QPalette::Window, QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
    shpCol->setPalette(palette);
}
