// rundvik_info: the policy of the Rundvik family of wardrobe interiors and the
// base of the Dalent 18 mm, Vardun 19 mm, Pravik 19 mm and Brekko policies.
// The variable-size drawers of these lines recognise the family by this class
// and ask its drawer-block tops and drawer rasters. The product-line policies
// own this class and its operation names (docs/NAMES.md lists the drawers'
// names for them).
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/policies/interior_info.h"
#include "graphics/vector3.h"

class rundvik_info : public interior_info
{
public:
    // ---- Own virtual operations, after those of interior_info ----

    // The top of the lower (0) or the upper (1) drawer block.
    virtual int get_drawer_block_top(int which) const = 0;
    // which 0 and 1: as get_drawer_block_top; which 2: the height of
    // `position` less `offset` snapped within [low, high] onto drawer raster E
    // (fine) or D, plus `offset`; the unsnapped height plus `offset` when no
    // raster value lies in the range.
    virtual int snap_drawer_position(int which, bool fine, const vector3<int>& position, int low, int high,
                                     int offset) const = 0;
    // snap_drawer_position(2, fine, position, low, high, 840) + 50.
    virtual int snap_blende_position(bool fine, const vector3<int>& position, int low, int high) const = 0;
    // The same as snap_blende_position.
    virtual int snap_blende_placing_position(bool fine, const vector3<int>& position, int low,
                                             int high) const = 0;
    // Whether the line offers the shelf raster variant (-1, 0, 1).
    virtual bool allows_raster_variant(int variant) const = 0;
    // The shelf distance of a raster variant, in millimetres (330 or 362).
    virtual int get_raster_variant_distance(int variant) const = 0;
};
