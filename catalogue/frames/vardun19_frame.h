// The catalogue frames of the 19 mm wardrobe interiors, built on the Vardun
// frame (TfrCatRundvik) with lines of their own:
// - TfrCatInteriorNewVardun19mm: the new Vardun 19 mm interiors, Pravik 19 mm
//   interiors (interior_new_19mm) with the line's own separation, drawers
//   (front heights 1880 and 2840 in both mountings) and drawer sub-module;
// - TfrCatInterior19mm: the old Vardun 19 mm interiors (interior_19mm), whose
//   drawers are always onlaying (1870 and 2830) and whose separations are the
//   generic one through the width tool.
// Both list the Rundvik line's widths in their hidden width combo, keep the
// standard shelf distance, make the top fitting panel of the board chosen in
// the board menu and have a chosen board and measuring mode of their own.
#pragma once

#include "catalogue/frames/rundvik_frame.h"

class TfrCatInteriorNewVardun19mm : public TfrCatRundvik
{
public:
    explicit TfrCatInteriorNewVardun19mm(const char* name, QWidget* parent = nullptr);
    ~TfrCatInteriorNewVardun19mm() override;

    static const board_info* chosen_board();
    // 1: the interior buttons open the larger measuring dialog.
    static int precise_measure_mode();
};

class TfrCatInterior19mm : public TfrCatRundvik
{
public:
    explicit TfrCatInterior19mm(const char* name, QWidget* parent = nullptr);
    ~TfrCatInterior19mm() override;

    static const board_info* chosen_board();
    // 2: the interior buttons open the standard measuring dialog, also after a board product.
    static int precise_measure_mode();
};
