// TfrCatInteriorHalvoDeluxe: the catalogue frame of the Halvo Deluxe line,
// Rundvik interiors (22 mm boards, the Rundvik line) for Halvo Deluxe turning
// doors, which the interior puts on its modules itself when it is placed.
//
// It is the Vardun 22 mm frame's form with its own choices: the interior
// button opens the door-width menu (one or two doors of 400, 500 or 600 mm per
// module, or made to measure), whose items write the record's width, option
// flag, whole modules and largest module width before the interior is made;
// a button places a single Halvo Deluxe door, also on a switched-off layer;
// a check box shows or hides the fronts. The products the form does not
// offer (the plain interior and its menu, the drawer-box variants, the
// module fillings, ...) stay hidden.
#pragma once

#include "catalogue/frames/rundvik_frame.h"

class QCheckBox;

class TfrCatInteriorHalvoDeluxe : public TfrCatRundvik
{
public:
    explicit TfrCatInteriorHalvoDeluxe(const char* name, QWidget* parent = nullptr);
    ~TfrCatInteriorHalvoDeluxe() override;

    void translate() override;
    // The Vardun frames' opening state; the made-to-measure item is offered from then on.
    void init_gui() override;

    // The board of the next end side, filler or floor panel (shared by every
    // instance; the Rundvik 22 mm board at first).
    static const board_info* chosen_board();
    // The largest module width of a made-to-measure interior: two doors of
    // the widest Halvo Deluxe door on a Rundvik interior, less their overlaps
    // and half a side each.
    static int made_to_measure_module_width();

    // Switches the interiors layer on and the fronts layer as the box is ticked.
    void cbShowFrontsClick();
    // Ticks the box as the fronts layer is (the activation switches it on).
    void show_fronts_from_layers();

    QCheckBox* cbShowFronts;
    QMenu* pmDoorVariants;
};
