// The carcass parts' QTX records: the shelves', the plinths' and the back
// panels' fills and the parts' feature queries.
#include "catalogue/carcass/carcass_qtx.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/data/color_helpers.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

// Writes carcass parts into QTX records, entry by entry, as a code or size with its text. A part's
// get_qtx_features hands itself, its fill function and the caller's params to qtx_features_of; the
// fill reads the part, its interior line and its surroundings and writes through record.at. Some
// entries, such as a shelf's kind and carrier, are written more than once and the last write
// stands, so the order of steps decides the result. Sizes are divided by 10 to give the
// millimetres the text names.
void fill_qtx_shelf_sizes(qtx_shelf_I003& record, const object& part)
{
    const auto* sized = dynamic_cast<const sized_object*>(&part);
    if (!sized) {
        return;
    }
    record.at(qtx_shelf_I003::length).set_value_and_text(sized->get_size().x / 10, qtx_mm_text());
    record.at(qtx_shelf_I003::interior_depth).set_value_and_text(sized->get_depth_type() / 10, qtx_mm_text());
    record.at(qtx_shelf_I003::thickness).set_value_and_text(sized->get_size().y / 10, qtx_mm_text());
}

} // namespace

// ---- Shelves ----

void fill_qtx_shelf(qtx_shelf_I003& record, const shelf& s)
{
    // The line type steers the whole fill: 1 and 21 open the detailed block, 11 gets a plain kind,
    // and for other values kind and carrier stay unwritten.
    const int t = get_qtx_line_type(s.get_interior_info());
    record.at(qtx_shelf_I003::type).set_value_and_text(t, qtx_shelf_I003::get_line_type_name(t));
    if (t == 1 || t == 21) {
        // A starting value: the blende, inner side and top or bottom shelf cases further down
        // replace it where they apply.
        record.at(qtx_shelf_I003::kind).set_value_and_text(1, "std");
        // The carrier codes do not equal the shelf types: 0 becomes 2, 1 stays 1, 2 becomes 3 and
        // 3 becomes 4. An unlisted type writes no carrier here.
        switch (s.get_shelf_type()) {
        case 0:
            record.at(qtx_shelf_I003::carrier).set_value_and_text(2, "Losse");
            break;
        case 1:
            record.at(qtx_shelf_I003::carrier).set_value_and_text(1, "Constructie");
            break;
        case 2:
            record.at(qtx_shelf_I003::carrier).set_value_and_text(3, "Bodem");
            break;
        case 3:
            record.at(qtx_shelf_I003::carrier).set_value_and_text(4, "Inschuiftop");
            break;
        default:
            break;
        }
        // Has to follow the switch: a sliding top reports carrier 4 whatever its shelf type, so a
        // type 0 shelf goes from 2 to 4.
        if (s.is_sliding_top()) {
            record.at(qtx_shelf_I003::carrier).set_value_and_text(4, "Inschuiftop");
        }
        if (t == 1) {
            const int bl = s.get_blende_below_width(0);
            const int br = s.get_blende_below_width(1);
            const int al = s.get_blende_above_width(0);
            const int ar = s.get_blende_above_width(1);
            // One positive width on either side is enough; a width of zero counts as no blende.
            const bool below = bl > 0 || br > 0;
            const bool above = al > 0 || ar > 0;
            // The kind tells where the shelf lies relative to its blendes: a blende only below
            // makes it the upper board (11), only above the lower board (12), both the board
            // between (13).
            if (below && !above) {
                record.at(qtx_shelf_I003::kind).set_value_and_text(11, "Bovenpl. blende");
            } else if (!below && above) {
                record.at(qtx_shelf_I003::kind).set_value_and_text(12, "Onderpl. blende");
            } else if (below && above) {
                record.at(qtx_shelf_I003::kind).set_value_and_text(13, "Tussenpl. blende");
            }
            const std::vector<module_internal_side*> sides = s.find_sides_below();
            // Runs after the blende kinds, so an inner side under the shelf replaces them. No side
            // at all leaves the kind as it stands.
            if (sides.size() == 1) {
                record.at(qtx_shelf_I003::kind).set_value_and_text(2, "Boven tussenzijde");
                record.at(qtx_shelf_I003::machining).set_value(sides.front()->get_size().x / 10);
                // The side's origin is converted into the shelf's frame, so the size counts from
                // the shelf and not from the module: a side 4000 to the right of the shelf's
                // origin gives 400.
                record.at(qtx_shelf_I003::left_size)
                    .set_value(transform_coords(vector3<int>(0, 0, 0), sides.front(), &s).x / 10);
            } else if (sides.size() > 1) {
                // The record has one machining and one left size, which cannot describe several
                // sides. The kind turns to -1 with the reason as text, and the fill carries on.
                record.at(qtx_shelf_I003::kind)
                    .set_value_and_text(-1, "Foutieve combinatie, meer dan 1 tussenzijde onder plank");
            }
            // Has the last word on the kind for line type 1. A left blende of 500 below and one
            // inner side take the kind from 1 through 11 and 2 to -1.
            if (!sides.empty() && (below || above)) {
                record.at(qtx_shelf_I003::kind)
                    .set_value_and_text(-1, "Foutieve combinatie, blendes en tussenzijde");
            }
            // One row of the lookup below: which blendes are present, in the order below left,
            // below right, above left, above right, and the machining code and text for that
            // combination.
            struct pattern
            {
                bool bl, br, al, ar;
                int value;
                const char* text;
            };
            const pattern patterns[] = {{true, true, false, false, 1, "Li + re onder"},
                                        {false, false, true, true, 2, "Li + re boven"},
                                        {true, false, false, false, 3, "Li onder"},
                                        {false, false, true, false, 4, "Li boven"},
                                        {false, true, false, false, 5, "Re onder"},
                                        {false, false, false, true, 6, "Re boven"},
                                        {true, true, true, true, 7, "Li + re onder + boven"},
                                        {true, false, true, false, 8, "Li onder + boven"},
                                        {false, true, false, true, 9, "Re onder + boven"}};
            // The four flags must agree, absent blendes included, and no two rows have the same
            // flags, so at most one row matches. Widths 500, 0, 300, 0 give true, false, true,
            // false and so code 8. A combination without a row writes nothing here.
            for (const pattern& p : patterns) {
                if (p.bl == (bl > 0) && p.br == (br > 0) && p.al == (al > 0) && p.ar == (ar > 0)) {
                    record.at(qtx_shelf_I003::machining).set_value_and_text(p.value, p.text);
                }
            }
            // The record takes one width for up to four blendes, the largest: 500, 0, 300, 0 gives
            // 50.
            if (below || above) {
                record.at(qtx_shelf_I003::blende_width)
                    .set_value_and_text(std::max({bl, br, al, ar}) / 10, qtx_mm_text());
            }
        }
        // Replaces the standard kind and the carrier chosen above, a sliding top's included. The
        // bottom test comes first, so a shelf that answers yes to both counts as the bottom one.
        if (t == 21) {
            if (s.is_bottom_shelf()) {
                record.at(qtx_shelf_I003::kind).set_value_and_text(42, "Bodem plank");
                record.at(qtx_shelf_I003::carrier).set_value_and_text(1, "Constructie");
            } else if (s.is_top_shelf()) {
                record.at(qtx_shelf_I003::kind).set_value_and_text(41, "Boven plank");
                record.at(qtx_shelf_I003::carrier).set_value_and_text(1, "Constructie");
            }
        }
    }
    if (t == 11) {
        // The Kalder shelves' carriers come with the Kalder shelf classes.
        record.at(qtx_shelf_I003::kind).set_value_and_text(1, "Std");
    }
    // From here on the steps apply to every line type.
    fill_qtx_shelf_sizes(record, s);
    set_qtx_color_features(s.get_color(), record.at(qtx_shelf_I003::material),
                           record.at(qtx_shelf_I003::decor));
    // Looks at the back edge alone. Band type 0 becomes code 3 and type 1 stays 1; another type
    // leaves the entry unwritten.
    switch (s.get_edge_band_type(edge_band::side_back)) {
    case 0:
        record.at(qtx_shelf_I003::back_chamfer).set_value_and_text(3, "Blindkant");
        break;
    case 1:
        record.at(qtx_shelf_I003::back_chamfer).set_value_and_text(1, "ABS");
        break;
    default:
        break;
    }
}

// Kind, sizes, colour and back edge keep what the record held before the call.
void fill_qtx_sloped_shelf(qtx_shelf_I003& record, const sloped_shelf& s)
{
    const int t = get_qtx_line_type(s.get_interior_info());
    record.at(qtx_shelf_I003::type).set_value_and_text(t, qtx_shelf_I003::get_line_type_name(t));
}

// The codes are fixed, so the interior line is not asked; material and decor are not written.
void fill_qtx_glass_shelf(qtx_shelf_I003& record, const glass_shelf& s)
{
    record.at(qtx_shelf_I003::type).set_value_and_text(5, "Glas");
    record.at(qtx_shelf_I003::kind).set_value_and_text(101, "Glas");
    fill_qtx_shelf_sizes(record, s);
}

// The material is a fixed code instead of one derived from the part's colour, and the decor is not
// written.
void fill_qtx_steel_shelf(qtx_shelf_I003& record, const steel_shelf& s)
{
    record.at(qtx_shelf_I003::type).set_value_and_text(6, "Staal");
    record.at(qtx_shelf_I003::kind).set_value_and_text(111, "Stalen legplank");
    fill_qtx_shelf_sizes(record, s);
    record.at(qtx_shelf_I003::material).set_value_and_text(9998, "Staal");
}

// ---- Plinths ----

void fill_qtx_plinth(qtx_plinth_I004& record, const plinth& p)
{
    // The light set may be null, which counts as no motion sensor.
    const side_light_set* lights = p.find_side_light_set();
    const bool sensor = lights && lights->has_motion_sensor();
    // The corner is reached through the parent module. A plinth with another parent, or in a
    // module without a corner, is treated as a standard one.
    const auto* m = dynamic_cast<const carcass_module*>(p.get_parent());
    const carcass_corner* corner = m ? m->get_corner() : nullptr;
    const auto* run = dynamic_cast<const carcass_run*>(carcass_run_above(p));
    // Either the run above or the corner can bring the plinth to the front; with neither present
    // it counts as set back.
    const bool flush = (run && run->has_plinth_at_front()) || (corner && corner->has_plinth_at_front());
    const bool long_one = p.is_long_corner_plinth();
    // The 19 mm branch chooses by corner and leg length only: a sensor does not change the type
    // there, and the position is not written.
    if (is_qtx_19mm_interior(p.get_interior_info())) {
        record.at(qtx_plinth_I004::preselection).set_value_and_text(19, "19mm interieur");
        if (!corner) {
            record.at(qtx_plinth_I004::plinth_type).set_value_and_text(19, "voor kastelement");
        } else if (long_one) {
            record.at(qtx_plinth_I004::plinth_type).set_value_and_text(20, "hoek element lang");
        } else {
            record.at(qtx_plinth_I004::plinth_type).set_value_and_text(21, "hoek element kort");
        }
    } else {
        record.at(qtx_plinth_I004::preselection).set_value_and_text(22, "22mm/38mm interieur");
        if (flush) {
            record.at(qtx_plinth_I004::position).set_value_and_text(2, "Voorkant gelijk");
        } else {
            record.at(qtx_plinth_I004::position).set_value_and_text(1, "Terugspringend");
        }
        if (corner) {
            // The long leg is tested before the sensor, so a long corner plinth with a sensor
            // still reports type 2; only the short one changes from 3 to 5.
            if (long_one) {
                record.at(qtx_plinth_I004::plinth_type).set_value_and_text(2, "hoek element lang");
            } else if (sensor) {
                record.at(qtx_plinth_I004::plinth_type).set_value_and_text(5, "hoek kort met sensor");
            } else {
                record.at(qtx_plinth_I004::plinth_type).set_value_and_text(3, "hoek element kort");
            }
        } else if (sensor) {
            record.at(qtx_plinth_I004::plinth_type).set_value_and_text(4, "standaard met sensor");
        } else {
            record.at(qtx_plinth_I004::plinth_type).set_value_and_text(1, "standaard");
        }
    }
    record.at(qtx_plinth_I004::board_width).set_value_and_text(p.get_width_type() / 10, qtx_mm_text());
    record.at(qtx_plinth_I004::height).set_value_and_text(p.get_size().y / 10, qtx_mm_text());
    set_qtx_color_features(p.get_color(), record.at(qtx_plinth_I004::material),
                           record.at(qtx_plinth_I004::decor));
    record.at(qtx_plinth_I004::drilling).set_value_and_text(1, "li + re");
}

// ---- Back panels ----

void fill_qtx_backpanel(qtx_backpanel_I002& record, const backpanel_base& panel)
{
    const interior_info* line = panel.get_interior_info();
    // A panel outside a carcass module has no sides to ask, and both entries then take the plain
    // thickness.
    const auto* m = dynamic_cast<const carcass_module*>(panel.get_parent());
    const carcass_side* left = m ? m->get_left_side() : nullptr;
    const carcass_side* right = m ? m->get_right_side() : nullptr;
    // Without a line the sides and the offset count 0 (D-755).
    const int t = line ? line->get_side_thickness() / 10 : 0;
    // Each side is judged alone, looking outwards: 0 for the left, 1 for the right. In a 38 mm
    // line with a neighbour only on the right, the left side gives 39 and the right 38.
    record.at(qtx_backpanel_I002::side_left)
        .set_value_and_text(t == 38 && left && left->has_no_module_towards(0) ? 39 : t, qtx_mm_text());
    record.at(qtx_backpanel_I002::side_right)
        .set_value_and_text(t == 38 && right && right->has_no_module_towards(1) ? 39 : t, qtx_mm_text());
    set_qtx_color_features(panel.get_color(), record.at(qtx_backpanel_I002::material),
                           record.at(qtx_backpanel_I002::decor));
    const int offset = line ? line->get_backpanel_position_offset() : 0;
    // The offset comes off before the division, so a fraction is cut once: width 9000 with offset
    // 5 gives 8995 / 10 = 899.
    record.at(qtx_backpanel_I002::shelf_width)
        .set_value_and_text((panel.get_size().x - offset) / 10, qtx_mm_text());
    record.at(qtx_backpanel_I002::side_height).set_value_and_text(panel.get_size().y / 10, qtx_mm_text());
}

// ---- The parts' feature queries ----

std::vector<refcount_ptr<qtx_feature>> shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    // The fill has to accept this part's class and fix the record type; a new part needs its own
    // pair of fill and query.
    return qtx_features_of(*this, &fill_qtx_shelf, params);
}

std::vector<refcount_ptr<qtx_feature>>
sloped_shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_sloped_shelf, params);
}

std::vector<refcount_ptr<qtx_feature>>
glass_shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_glass_shelf, params);
}

std::vector<refcount_ptr<qtx_feature>>
steel_shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_steel_shelf, params);
}

std::vector<refcount_ptr<qtx_feature>>
plinth::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_plinth, params);
}

// Classes derived from backpanel_base share this query and its fill unless they override it.
std::vector<refcount_ptr<qtx_feature>>
backpanel_base::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_backpanel, params);
}

} // namespace zel
