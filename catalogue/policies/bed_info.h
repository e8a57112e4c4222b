// bed_info: the policy of the bed lines (Tovan, Kestrin, Ulmora, Fenn,
// Mirel, whose classes stand in catalogue/lines/beds/bed_lines_info.h). Beyond
// the sizes and colours of interior_info it keeps the limits of the
// headboard height and converts between the outer size of a bed frame and
// its inner (mattress) size: the frame's boards stand on both sides. The
// beds ask it of their line. The product-line policies own these classes
// and their operation names (docs/NAMES.md lists the beds' names for the
// conversions).
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/policies/interior_info.h"

class bed_info : public interior_info
{
public:
    bool is_wardrobe_line() const override;

    // ---- Own virtual operations, after those of interior_info ----

    virtual int get_max_headboard_height() const;
    virtual int get_min_headboard_height() const;
    // Outer size less (inner size plus) two board thicknesses.
    virtual int get_inner_width(int outer) const;
    virtual int get_outer_width(int inner) const;
    virtual int get_inner_depth(int outer) const;
    virtual int get_outer_depth(int inner) const;

protected:
    // Board thickness 380; the height offset (the smallest fitting depth) 20760.
    bed_info(const std::string& id, const std::string& display_name);
    // Fills the standard lists and limits; the smallest headboard height is
    // the smallest height, the largest 12000.
    void set_bed_sizes(const std::vector<int>& widths, const std::vector<int>& heights, int max_height);

private:
    int m_min_headboard_height = 0;
    int m_max_headboard_height = 0;
};
