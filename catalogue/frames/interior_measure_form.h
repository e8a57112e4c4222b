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
// Fields show whole millimetres and hold tenths of a millimetre. A width or
// depth beyond the free rectangle is refused with the range named; a size
// that the object's placing rules change is taken as they change it, and
// the user is told. A field's
// text reaches its value when it is committed: entering a field commits the
// field left last; Enter in a field and a choice from a list commit that
// field; OK and Cancel commit the last field first.
#pragma once

#include "modelbase/space/xz_bounds.h"

#include <QDialog>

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

namespace util {
class member_wrapper;
}

namespace zel {
class arrow;
class crosshair;
class object_space;
class placebox;
} // namespace zel

class TfInteriorMeasure : public QDialog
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

    // ---- Event handlers ----
    void editEnter(QWidget* sender);
    void editExit(QWidget* sender);
    void editKeyUp(QWidget* sender, int key);
    void cbxSelect(QWidget* sender);
    void sbOKClick();
    void sbCancelClick();
    void sbRotateClick();
    void cmbEndSideLeftChange();
    void cmbEndSideRightChange();
    void cmbRoofChange();
    void FormShow();
    void FormKeyPress(int key);

    // ---- State ----
    int get_measure_mode() const { return m_measure_mode; }
    int get_width() const { return m_width; }
    int get_height() const { return m_height; }
    int get_depth() const { return m_depth; }
    int get_left() const { return m_left; }
    int get_right() const { return m_right; }
    int get_front() const { return m_front; }
    int get_back() const { return m_back; }
    const board_info* get_left_end_side_board() const { return m_left_board; }
    const board_info* get_right_end_side_board() const { return m_right_board; }
    const board_info* get_top_panel_board() const { return m_top_board; }
    zel::arrow* get_distance_arrow() const { return m_arrow; }
    zel::crosshair* get_height_mark() const { return m_height_mark; }
    QWidget* last_field() const { return m_last_field; }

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
    QComboBox* cmbEndSideLeft;
    QComboBox* cmbEndSideRight;
    QComboBox* cmbRoof;
    QWidget* pnlButtons;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rounded_rotation() const;
    void fetch_bounds();
    // The distances and free lengths from the free rectangle and the box's size.
    void compute_distances(int rotation);
    // Reads the last field and moves and resizes the box from the values;
    // false when the typed value was refused (and told).
    bool commit();
    // Sets the box's size, follows what it took, stores the interior's
    // boards and runs the conflict test.
    void apply_size();
    void conflict_test();
    void normalise();
    void read_back();
    void update_height_mark();
    void update_arrow();
    void refresh_fields();
    void fill_standard_lists();
    void fill_extra_part_lists();
    void choose_board(QComboBox* list, const board_info*& board);
    void place_window();
    // Messages naming the field's caption: the range a typed size may take,
    // and a typed size that the object's rules changed (tenths of a mm).
    void tell_out_of_range(const QLabel* field, int low, int high) const;
    void tell_not_taken(const QLabel* field, int typed, int taken) const;
    void changed();
    std::string text(const char* key) const;
    void layout_for_mode(int mode);

    // ---- Values ----
    int m_height = 0;
    int m_width = 0;
    int m_depth = 0;
    int m_front = 0;
    int m_back = 0;
    int m_left = 0;
    int m_right = 0;
    int m_dev_heights[3] = {0, 0, 0};
    int m_dev_widths[3] = {0, 0, 0};
    int m_free_x = 0;
    int m_free_z = 0;
    const board_info* m_left_board = nullptr;
    const board_info* m_right_board = nullptr;
    const board_info* m_top_board = nullptr;
    bool m_conflict_search = true;
    zel::xz_bounds m_bounds;
    zel::object_space* m_space = nullptr;
    QWidget* m_last_field = nullptr;
    zel::placebox* m_box = nullptr;
    zel::arrow* m_arrow = nullptr;
    int m_turn_mode = 0;
    zel::crosshair* m_height_mark = nullptr;
    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    std::vector<std::string> m_board_names;
    int m_measure_mode = -1;
    bool m_filling_lists = false;
    bool m_committing = false;
    bool m_refused = false; // a typed value was refused since OK was pressed
};
