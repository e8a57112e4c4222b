// TfrCatBrekko: the catalogue frame of the Brekko wardrobe line. From it the
// user places a Brekko interior (a run of Brekko modules with blende sides,
// for Halvo Deluxe turning doors of a fixed door width or for other turning
// doors), end sides on a 19, 22 or 38 mm board, and the parts that go into the
// modules: shelves and pull shelves, drawers and their inserts, wardrobe
// fittings and lighting with the Brekko side LED set.
//
// It is the Vardun 22 mm frame's form with its own choices: the interior
// button opens the door-width menu (its Halvo Deluxe submenu only when the
// interior has blendes at its ends), the three side-variant buttons choose the
// end type, and the fronts are always onlaying where a product reads the
// mounting. The Brekko classes are filed by the Brekko line; the frame names
// them by class id, so their controls stay hidden while no class is filed
// (asked each time the frame is put into its opening state),
// and the interior's end type and size variant are set as a design stores
// them ("end_type", "size_variant").
#pragma once

#include "catalogue/frames/rundvik_frame.h"

class QRadioButton;

class TfrCatBrekko : public TfrCatRundvik
{
public:
    explicit TfrCatBrekko(const char* name, QWidget* parent = nullptr);
    ~TfrCatBrekko() override;

    void translate() override;
    // The base's opening state, the side radios under their buttons again.
    void init_gui() override;

    // The Halvo Deluxe door widths give size variant 1, other turning doors 0.
    int halvo_deluxe_flag() const;
    // 0 double blende, 1 single blende, 2 no blende at the ends, from the radios.
    int end_type() const;

    QLabel* lblInteriorside;
    QRadioButton* rbBrekkoSideDoublePanel;
    QRadioButton* rbBrekkoSideSinglePanel;
    QRadioButton* rbBrekkoSideNoPanel;
    QMenu* pmBrekkoVariants;
    // The Halvo Deluxe submenu of pmBrekkoVariants.
    QMenu* miHalvoDeluxe;

private:
    void place_side_radios();
};
