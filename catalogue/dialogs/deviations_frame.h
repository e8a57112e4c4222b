// TfrDeviations: the frame of the six measured deviations of a wall opening
// (three heights, three widths) with the final height and width that the
// system builder makes of them. Heights above the room's height are reduced
// to it when a record is shown. Typed, each field takes only its range: a
// height from the lowest door frame up to the room's height, a width within
// the tolerance of the opening's length (the three widths measure the one
// opening between the ends): a value outside, or no number, stays in its
// field, marked, and leaves the value it had. Every change reaches the owner
// through on_change; the frame never writes to the model itself. Fields
// show whole millimetres and hold tenths.
#pragma once

#include "catalogue/editing/measure_fields.h"
#include "catalogue/part_base/deviation.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace util {
class member_wrapper;
}

namespace zel::doors {
class system_builder2;
}

class TfrDeviations : public QWidget
{
public:
    explicit TfrDeviations(QWidget* parent = nullptr);
    ~TfrDeviations() override;

    zel::deviation get_deviation() const;
    // Takes the record, reduces its heights to the room's height, shows it
    // with the final measurements of the record as given, then tells the owner.
    void show(const zel::deviation& measured);
    // Each height held to the room height of the host's object space.
    void clamp_heights();
    // The ranges of the fields: heights up to the room's height, widths
    // around the opening's length (tenths).
    void set_ranges(int room_height, int opening_length);
    // How far a measured width may lie from the opening's length.
    static constexpr int width_tolerance = 1000;
    // The fields' ranges told on the line, under their captions.
    void watch_ranges(zel::ui::range_line& line);
    // Not owned; null shows no final measurements.
    void set_calculator(const zel::doors::system_builder2* calculator) { m_calculator = calculator; }
    const zel::doors::system_builder2* get_calculator() const { return m_calculator; }
    void translate();
    // (frame, record).
    std::function<void(TfrDeviations&, zel::deviation)> on_change;

    // A deviation field was left: its text is taken (a text that is no whole
    // number leaves the value), heights are reduced, the owner is told.
    void editExit();

    int get_final_height() const { return m_final_height; }
    int get_final_width() const { return m_final_width; }

    // ---- Controls ----
    QGroupBox* gbDeviations;
    QLabel* imgHeights;
    QLabel* imgWidths;
    QLineEdit* eDevHeightL;
    QLineEdit* eDevHeightC;
    QLineEdit* eDevHeightR;
    QLineEdit* eDevWidthT;
    QLineEdit* eDevWidthC;
    QLineEdit* eDevWidthB;
    QLabel* lblFinalMeasurement;
    QLabel* lblFinalHeight;
    QLabel* lblFinalWidth;
    QLineEdit* eFinalHeight;
    QLineEdit* eFinalWidth;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void compute_finals();

    int m_heights[3] = {0, 0, 0};
    int m_widths[3] = {0, 0, 0};
    int m_final_height = 0;
    int m_final_width = 0;
    const zel::doors::system_builder2* m_calculator = nullptr;
    zel::ui::range_line* m_range_line = nullptr;
    int m_opening_length = 0;
    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    zel::ui::deviation_fields m_fields;
};
