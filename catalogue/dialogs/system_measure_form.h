// TfSystemMeasure: the modal wizard in which a new sliding-door system gets
// its measured wall opening before it is built. Page 0 shows the six wall
// deviations, the start and end corners as distances to the room's walls,
// the edit side (front or back) and the Flip button; every further page
// holds the frame of one wizard step of the chosen line (its descriptor's
// list, through zel::doors::system_measure_step only). Everything entered
// goes into the system builder; the measuring tool builds the system after
// OK. The builder outlives the wizard: Cancel undoes nothing.
//
// The positions refer to two corners of the preview box on the edit side:
// at the back the start is corner 0 and the end corner 2, at the front the
// start is corner 1 and the end corner 3 (zel::sloped_object's numbering).
#pragma once

#include "graphics/geometry.h"

#include <QDialog>

class QLabel;

namespace zel::ui {
class range_line;
}

#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TfrDeviations;
class TfrPosition;

namespace primitives {
class line;
}

namespace zel {
class deviation;
class object_space;
class placebox;
} // namespace zel

namespace zel::doors {
class system_builder2;
class system_measure_step;
} // namespace zel::doors

class TfSystemMeasure : public QDialog
{
public:
    // The builder is not owned; it must outlive the wizard.
    TfSystemMeasure(QWidget* owner, zel::doors::system_builder2* builder);
    ~TfSystemMeasure() override;

    // Binds the measuring tool's preview box (not owned); once, before the
    // wizard is shown. A null preview is refused (std::invalid_argument).
    void bind_preview(zel::placebox* preview);
    zel::placebox* get_preview() const { return m_preview; }
    int get_edit_side() const { return m_edit_side; }
    int active_page() const;
    int page_count() const;
    const std::vector<zel::doors::system_measure_step*>& get_steps() const { return m_steps; }
    // The line from the start to the end corner at the preview's height.
    const primitives::line* get_measure_line() const { return m_measure_line; }

    // ---- Event handlers ----
    void FormKeyPress(int key);
    void sbPrevClick();
    void sbNextClick();
    // Published for the form's layout, bound to no control: the next page,
    // from the last page back to the first.
    void btnNextClick();
    void sbOKClick();
    void sbCancelClick();
    void rbSideClick(QRadioButton* sender);
    void sbFlipClick();

    // ---- Closures of the frames and steps ----
    void on_position_changed(TfrPosition& frame, int index, int z, int x);
    void on_deviations_changed(const zel::deviation& measured);
    void on_step_validity(zel::doors::system_measure_step& step, bool valid);

    // ---- Controls ----
    QWidget* pnlButtons;
    QPushButton* sbPrev;
    QPushButton* sbNext;
    QPushButton* sbCancel;
    QPushButton* sbOK;
    QStackedWidget* pcSteps;
    QWidget* tsMeasurements;
    TfrDeviations* frDeviations1;
    TfrPosition* frPosition1;
    TfrPosition* frPosition2;
    QGroupBox* gbEditSide;
    QRadioButton* rbFront;
    QRadioButton* rbBack;
    QWidget* pnlFlip;
    QPushButton* sbFlip;
    // The range of the field with the focus, or why its text is refused.
    QLabel* lblRange;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void translate();
    void create_step_pages();
    void free_step_pages();
    void show_positions();
    void update_measure_line();
    void changed_view() const;
    // Corner of the preview on the edit side: the start (end 0) or the end (1).
    int corner_of(int end) const;
    // The plan point of that end's corner the position frame shows and the
    // other end's edit keeps: at a wall end where the edit side meets the
    // wall's face, else the preview's corner. Needs a bound preview.
    geometry::vector<double, 2> edit_corner(int end) const;
    // The wizard as large as its largest page (at least the measurements'
    // 520 x 330), its buttons below.
    void fit_to_pages();
    // Centred over the main window.
    void place_window();

    zel::doors::system_builder2* m_builder;
    zel::placebox* m_preview = nullptr;
    int m_edit_side = 0;
    std::vector<zel::doors::system_measure_step*> m_steps;
    primitives::line* m_measure_line = nullptr;
    bool m_closed = false;
    zel::ui::range_line* m_range_line = nullptr;
    // The deviations' ranges for the room and the opening between the ends.
    void set_ranges();
};
