// TfrDeviations: the frame of the six measured deviations of a wall opening
// (three heights, three widths) with the final height and width that the
// system builder makes of them. Heights above the room's height are reduced
// to it, both when a record is shown and when a height is typed. Every
// change reaches the owner through on_change; the frame never writes to the
// model itself. Fields show whole millimetres and hold tenths.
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
    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    zel::ui::deviation_fields m_fields;
};
