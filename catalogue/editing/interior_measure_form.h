// TfInteriorMeasure: the modal dialog in which the exact width, height and
// depth of an object being placed and its clear distances to the free
// rectangle around it (left, right, front, back) are typed in. It works on
// the placing box handed to it: every committed field moves and resizes the
// box at once, so the views follow while the dialog is open; the caller adds
// the object from the box after OK (result 1) and adds nothing after Cancel
// (result 2). The measure mode chooses the groups shown: 0 all but the extra
// parts, 1 sizes, distances and the extra parts of an interior (boards of a
// left and right end side and of a top panel), 2 sizes and distances with
// the turn button, 3 sizes and distances, 4 sizes only.
//
// The rules the measuring dialogs share (committing, bad input, OK and
// Cancel) are measure_dialog's; the reconciling of the values is the
// widget-free core's (measure_core.h). A width, depth or distance beyond
// the free rectangle is refused with the range named; a size that the
// object's placing rules change is taken as they change it, and the user
// is told. The deviations and the chosen boards go into the interior only
// on OK; a free rectangle too shallow for the line's least depth refuses OK.
#pragma once

#include "catalogue/editing/measure_dialog.h"
#include "modelbase/space/xz_bounds.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class board_info;

namespace zel {
class arrow;
class crosshair;
class object_space;
class placebox;
} // namespace zel

class TfInteriorMeasure : public measure_dialog
{
public:
    // The object space is that of the frames' host at creation.
    explicit TfInteriorMeasure(QWidget* parent = nullptr);
    ~TfInteriorMeasure() override;

    void translate();
    // 0-4; any other mode leaves the form as it is.
    void set_measure_mode(int mode);
    // 1: the turn button turns by a quarter turn about the right back corner;
    // otherwise by a half turn on the object's own footprint.
    void set_turn_mode(int mode) { m_turn_mode = mode; }
    // Not owned; the conflict-search flag goes to the conflict test.
    void set_placebox(zel::placebox* box, bool conflict_search);

    // ---- Event handlers (the field events are measure_dialog's) ----
    void sbRotateClick();
    void cmbEndSideLeftChange();
    void cmbEndSideRightChange();
    void cmbRoofChange();
    void FormShow();

    // ---- State ----
    int get_measure_mode() const { return m_measure_mode; }
    int get_width() const { return m_values.width; }
    int get_height() const { return m_values.height; }
    int get_depth() const { return m_values.depth; }
    int get_left() const { return m_values.left; }
    int get_right() const { return m_values.right; }
    int get_front() const { return m_values.front; }
    int get_back() const { return m_values.back; }
    const zel::measure::free_space_measures& get_values() const { return m_values; }
    const board_info* get_left_end_side_board() const { return m_left_board; }
    const board_info* get_right_end_side_board() const { return m_right_board; }
    const board_info* get_top_panel_board() const { return m_top_board; }
    zel::arrow* get_distance_arrow() const { return m_arrow; }
    zel::crosshair* get_height_mark() const { return m_height_mark; }

    // ---- Controls ----
    QGroupBox* gbMeasurements;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* lblDepth;
    QLineEdit* eWidth;
    QComboBox* cbxHeight;
    QComboBox* cbxDepth;
    QGroupBox* gbPosition;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLabel* imgDistFront;
    QLabel* imgDistBack;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistFront;
    QLineEdit* eDistBack;
    QWidget* Panel1;
    QPushButton* sbRotate;
    QLabel* imgFlip;
    QGroupBox* gbDeviations;
    QLineEdit* eDevHeightL;
    QLineEdit* eDevHeightC;
    QLineEdit* eDevHeightR;
    QLineEdit* eDevWidthT;
    QLineEdit* eDevWidthC;
    QLineEdit* eDevWidthB;
    QGroupBox* gbExtraParts;
    QLabel* lblEndSideLeft;
    QLabel* lblEndSideRight;
    QLabel* lblRoof;
    // The range of the field with the focus, or why its text is refused.
    QComboBox* cmbEndSideLeft;
    QComboBox* cmbEndSideRight;
    QComboBox* cmbRoof;
    QWidget* pnlButtons;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool commit() override;
    bool may_close() override;
    // The deviations and the boards go into the interior.
    void confirmed() override;

private:
    // The distances and free lengths from the free rectangle and the box's size.
    void compute_distances(int rotation);
    zel::measure::field field_of(const QWidget* field) const;
    const QLabel* caption_of(zel::measure::field f) const;
    // The line's least depth of an interior; 0 for other objects.
    int min_depth() const;
    // Sets the box's size, follows what it took and runs the conflict test.
    void apply_size();
    void read_back();
    void update_height_mark();
    void update_arrow();
    void refresh_fields();
    void fill_standard_lists();
    void fill_extra_part_lists();
    void choose_board(QComboBox* list, const board_info*& board);
    // A typed size that the object's rules changed (tenths of a mm).
    void tell_not_taken(const QLabel* field, int typed, int taken) const;
    void layout_for_mode(int mode);

    // ---- Values ----
    zel::measure::free_space_measures m_values;
    // The sizes' and distances' ranges as the values stand now.
    void set_ranges();
    const board_info* m_left_board = nullptr;
    const board_info* m_right_board = nullptr;
    const board_info* m_top_board = nullptr;
    bool m_conflict_search = true;
    zel::arrow* m_arrow = nullptr;
    int m_turn_mode = 0;
    zel::crosshair* m_height_mark = nullptr;
    std::vector<std::string> m_board_names;
    int m_measure_mode = -1;
    bool m_filling_lists = false;
};
