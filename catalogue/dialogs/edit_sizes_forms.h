// The size dialogs of a door system: TFormEditDoors, the widths of the doors
// of one run of doors (a subgroup of the door group), and TFormEditSegments /
// TFormEditSegmentsHorizontal, the heights of a filling's stacked segments or
// the widths of its side-by-side ones. Each is a thin shell around the
// size-editing frame and its model; OK commits the rows into the model and
// the design (a size the others cannot take up keeps the dialog open), the
// equal-space button gives the free segments equal sizes.
#pragma once

#include "catalogue/doors/core/door_size_models.h"
#include "graphics/vector3.h"

#include <QDialog>

#include <memory>

class QPushButton;
class TfrEditSizes;

namespace zel::doors {
class segmented_filling;
class system;
} // namespace zel::doors

class TFormEditDoors : public QDialog
{
public:
    // The model stays the caller's.
    TFormEditDoors(QWidget* owner, zel::doors::edit_doors* model);
    ~TFormEditDoors() override;

    void SpeedButton1Click(); // OK
    void SpeedButton2Click(); // Cancel
    TfrEditSizes* sizes() const { return TfrEditSizes1; }

protected:
    // Every close: the frame's guiders follow the doors.
    void done(int result) override;

private:
    zel::doors::edit_doors* m_model;
    TfrEditSizes* TfrEditSizes1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
};

class TFormEditSegments : public QDialog
{
public:
    // side_by_side: the filling's segments lie side by side (widths edited).
    TFormEditSegments(QWidget* owner, zel::doors::segmented_filling* filling, bool side_by_side);
    ~TFormEditSegments() override;

    void SpeedButton2Click(); // OK
    void SpeedButton1Click(); // Cancel
    void sbEqualSpaceClick();
    TfrEditSizes* sizes() const { return TfrEditSizes1; }
    zel::edit_sizes& model() const { return *m_model; }

private:
    std::unique_ptr<zel::edit_sizes> m_model;
    TfrEditSizes* TfrEditSizes1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* sbEqualSpace;
};

// TFormEditSegmentsHorizontal is the segment dialog on side-by-side segments.

namespace zel::doors {

// The doors of the run of doors under the point (world coordinates) of the
// system's door group. A system without inner system, frame or door group
// gets the system beep; a point in an opening opens nothing. OK asks for an
// undo step for the system, Cancel returns to the last undo step. True after
// OK.
bool show_edit_doors_dialog(QWidget* parent, system& s, const vector3<double>& world_point);
// The segments of the filling; OK asks for an undo step for the filling,
// Cancel returns to the last undo step. True after OK.
bool show_edit_segments_dialog(QWidget* parent, segmented_filling& f);
// The dialogs alone: 1 after OK, 2 after Cancel (the segments' model emptied first); the caller records the undo
// step or goes back.
int run_edit_doors_dialog(QWidget* parent, edit_doors& model);
int run_edit_segments_dialog(QWidget* parent, segmented_filling& f, bool side_by_side);

} // namespace zel::doors
