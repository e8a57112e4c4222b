// The QTX records of shelves and plinths: their field tables and fills.
#include "catalogue/qtx/qtx_records.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/color_helpers.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/brekko_info.h"
#include "catalogue/lines/commode_info.h"
#include "catalogue/lines/gandor_info.h"
#include "catalogue/lines/interior19mm_info.h"
#include "catalogue/lines/kalder_info.h"
#include "catalogue/lines/velmo_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <typeinfo>

namespace zel {

namespace {

// One row of a record's field table: the feature number, its description and its start value.
// qtx_make_fields turns the rows into fields, the record's constructor puts them in the feature
// list in row order, and a fill then overwrites those it has a value for. A field no fill touches
// keeps its start value, so the list has the same length whatever the part is.
struct qtx_field_row
{
    int number;
    const char* description;
    // Fields without a value of their own start at 9999 "nvt".
    bool own_default = false;
    // Read together with the text only when own_default is set. The shelf rows 1110 to 1117 set
    // the flag and give neither, so they start at 0 with an empty text instead of 9999 "nvt".
    int value = 0;
    const char* text = "";
};

// The order of the rows matters, because the shelf record lists its fields by position, from the
// first row up to qtx_shelf_listed.
const qtx_field_row qtx_shelf_rows[] = {
    {7400, "Ingeven", true, 9999, "Anders"}, {7401, "Type"}, {7402, "Soort"}, {434, "Bewerking"},
    {617, "Maat links"}, {462, "Blende breedte"}, {7404, "Drager"}, {7403, "Schuinte"}, {7405, "Led"},
    {7406, "Aantal Led"}, {7407, "Positie"}, {7408, "Licht temp"}, {7409, "Kabel uitgang"}, {7410, "Glas inzet"},
    {7411, "Verdeelschot"}, {7412, "Schot pos onder"}, {7413, "Schot pos boven"}, {915, "Hoek"},
    {410, "Kopse boring"}, {413, "Diepte koppel-interieur"}, {412, "Hoek positie"}, {736, "Dragers"},
    {556, "Optie"}, {394, "Lengte LP"}, {395, "Diepte Interieur"}, {5, "Dikte"}, {391, "Materiaal"},
    {392, "Decor"}, {187, "Decor PVC"}, {393, "Boring"}, {401, "Afkanting achter"}, {448, "Boor afstand"},
    {604, "Bekleed met"}, {814, "Decor glas"},
    {1110, "Nr. trafo 15W", true}, {1111, "Nr. trafo 30W", true}, {1112, "Nr. 1K schakelaar", true},
    {1113, "Nr. beweging melder 250W", true}, {1114, "Nr. verlengsnoer 2m", true},
    {1115, "Nr. euro splitter 230V", true}, {1116, "Nr. 3K schakelaar", true},
    {1117, "Nr. LED 6v verdeling", true}};
// Covers the rows up to 814 "Decor glas". The eight rows after it become fields too but stay out
// of the feature list. A row inserted before that boundary needs this count raised by one, or 814
// drops out of the list.
constexpr int qtx_shelf_listed = 34;

const qtx_field_row qtx_backpanel_rows[] = {{618, "Zijde links"},     {619, "Zijde rechts"},
                                            {474, "Materiaal"},       {475, "Decor"},
                                            {482, "Rand afwerking"},  {476, "Legplank breedte"},
                                            {477, "Zijde hoogte"}};

const qtx_field_row qtx_plinth_rows[] = {
    {99, "Voorkeuze"}, {59, "Positie"}, {364, "Type plint"}, {410, "Kopse boring"}, {412, "positie hoek"},
    {452, "Plank breedte"}, {453, "Hoogte"}, {450, "Materiaal"}, {451, "Decor"}, {393, "Boring"},
    {413, "Koppeling (dipete ander interieur)"}};
// One less than the number of rows: the last one, 413, becomes a field but is not put in the
// feature list.
constexpr int qtx_plinth_listed = 10;

// Features 426 and 429 share a description and differ by number; qtx_fill_rod_common writes the
// same width into both.
const qtx_field_row qtx_garderobe_rows[] = {{276, "Bevestiging"},         {425, "Type"},
                                            {426, "Plankbreedte"},        {428, "Aantal opdikkingen"},
                                            {429, "Plankbreedte"},        {1002, "Lak kleur"}};

// Takes the table by reference to its array type, so the row count comes from the table itself.
// The fields come out in row order, which the constructors that list by index depend on.
template <std::size_t N> std::vector<qtx_field> qtx_make_fields(const qtx_field_row (&rows)[N])
{
    std::vector<qtx_field> fields;
    for (const qtx_field_row& row : rows) {
        fields.push_back(row.own_default ? qtx_field(row.number, row.description, row.value, row.text)
                                         : qtx_field(row.number, row.description));
    }
    return fields;
}

// True when the line's dynamic type is exactly T. A class derived from T does not match, so a new
// line derived from a known one must be named in get_line_type as well, or it gets -1. A null line
// matches nothing.
template <class T> bool qtx_is(const interior_info* line)
{
    return line && typeid(*line) == typeid(T);
}

// Null when the part is not an interior_object. qtx_is accepts that null, so the plinth fill
// treats such a part like a line other than the 19 mm one.
const interior_info* qtx_line_of(const object& part)
{
    const auto* p = dynamic_cast<const interior_object*>(&part);
    return p ? p->get_interior_info() : nullptr;
}

// The unit text beside every measure. Sizes are held in tenths of a millimetre, hence the division
// by 10 before each use: a board of 220 is exported as 22. The division is on integers and drops
// the rest, so 225 also gives 22.
std::string qtx_mm_text()
{
    return "mm";
}

} // namespace

// ---- Fields and the record base ----

qtx_field::qtx_field(int number, const std::string& description)
    : m_feature(new qtx_feature(number, description, 9999, "nvt"))
{
}

qtx_field::qtx_field(int number, const std::string& description, int value, const std::string& value_description)
    : m_feature(new qtx_feature(number, description, value, value_description))
{
}

// Changes the number and leaves the text as it was, so a field set only this way still carries its
// start text, "nvt" for most rows.
void qtx_field::set_value(int value)
{
    m_feature->value = value;
}

void qtx_field::set_value_and_text(int value, const std::string& text)
{
    m_feature->value = value;
    m_feature->value_description = text;
}

qtx_object::~qtx_object() = default;

// The params have no influence here: the list is the one put together by the record's constructor,
// with the values the fill has written since.
std::vector<refcount_ptr<qtx_feature>> qtx_object::get_features(refcount_ptr<qtx_features_params>) const
{
    return m_list;
}

// The records call this in their constructors, before any fill has run. The fills therefore rely
// on the list holding the very feature objects that the field setters write to; listing a copy
// would export the start values.
void qtx_object::list(const qtx_field& field)
{
    m_list.push_back(field.get_feature());
}

// Derives two features from the part's one colour: its type number goes to the first field, its
// colour code to the second. Both parameters have the same type, so swapped arguments would
// compile and exchange the two features unnoticed.
void qtx_object::set_color_features(const object& part, qtx_field& material, qtx_field& decor)
{
    const auto [type, type_text] = get_qtx_color_type(part.get_color());
    material.set_value_and_text(type, type_text);
    const auto [code, code_text] = get_qtx_color_code(part.get_color());
    decor.set_value_and_text(code, code_text);
}

// ---- Back panels ----

qtx_backpanel_I002::qtx_backpanel_I002() : m_fields(qtx_make_fields(qtx_backpanel_rows))
{
    for (const qtx_field& f : m_fields) {
        list(f);
    }
}

// Fills the panel from its line, its own size and the two sides of the module it stands in. A
// panel whose parent is not a walled_module has no sides to look at, so both side fields get the
// line's plain thickness.
void qtx_backpanel_I002::fill(const backpanel_base& panel)
{
    const interior_info* line = panel.get_interior_info();
    const auto* m = dynamic_cast<const walled_module*>(panel.get_parent());
    const module_side* left = m ? m->get_left_side() : nullptr;
    const module_side* right = m ? m->get_right_side() : nullptr;
    // Without a line the sides and the offset count 0 (D-755).
    const int t = line ? line->get_side_thickness() / 10 : 0;
    // A 38 mm side with no module beyond it is exported as 39, which tells an outer side from one
    // shared by two modules. With a thickness of 380, a leftmost module with a right neighbour
    // gives 39 on the left and 38 on the right. Other thicknesses pass unchanged.
    at(side_left).set_value_and_text(t == 38 && left && left->has_no_module_towards(0) ? 39 : t, qtx_mm_text());
    at(side_right).set_value_and_text(t == 38 && right && right->has_no_module_towards(1) ? 39 : t, qtx_mm_text());
    set_color_features(panel, at(material), at(decor));
    const int offset = line ? line->get_backpanel_position_offset() : 0;
    // The offset is subtracted before the division, so both are in tenths: a panel of 10000 with
    // an offset of 40 gives 996.
    at(shelf_width).set_value_and_text((panel.get_size().x - offset) / 10, qtx_mm_text());
    at(side_height).set_value_and_text(panel.get_size().y / 10, qtx_mm_text());
}

// ---- Shelves ----

qtx_shelf_I003::qtx_shelf_I003() : m_fields(qtx_make_fields(qtx_shelf_rows))
{
    for (int i = 0; i < qtx_shelf_listed; ++i) {
        list(m_fields[static_cast<std::size_t>(i)]);
    }
}

// Groups the interior lines into the type codes that steer the shelf fills: 1, 11 and 21. A null
// line or one not named here gives -1, and the fills then skip the parts that depend on the line
// but still write sizes and colours where they have them.
int qtx_shelf_I003::get_line_type(const interior_info* line)
{
    if (qtx_is<rundvik_info>(line) || qtx_is<rundvik38_info>(line) || qtx_is<rundvik22_38_info>(line) ||
        qtx_is<rundvik38_38_info>(line) || qtx_is<interior19mm_info>(line) || qtx_is<gandor22_info>(line) ||
        qtx_is<gandor38_info>(line) || qtx_is<velmo_up_info>(line) || qtx_is<velmo_in_info>(line) ||
        qtx_is<pellam_commode_info>(line)) {
        return 1;
    }
    if (qtx_is<kalder_info>(line) || qtx_is<kalder19_info>(line) || qtx_is<kalder22_info>(line) ||
        qtx_is<kalder38_info>(line)) {
        return 11;
    }
    if (qtx_is<brekko_info>(line)) {
        return 21;
    }
    return -1;
}

// Knows more codes than get_line_type returns. The texts for 5 and 6 are the same ones fill_glass
// and fill_steel write directly, so a change to either should be made in both places.
std::string qtx_shelf_I003::get_line_type_name(int code)
{
    switch (code) {
    case 1:
        return "Vardun";
    case 2:
        return "Afgeschuind";
    case 5:
        return "Glas";
    case 6:
        return "Staal";
    case 11:
        return "Kalder";
    case 21:
        return "Brekko";
    default:
        return "Onbekend";
    }
}

// Writes length, depth and thickness. A part that is not a sized_object returns early and keeps
// 9999 "nvt" in all three. The depth comes from the depth type, not from the part's measured size
// as the other two do.
void qtx_shelf_I003::fill_sizes(const object& part)
{
    const auto* sized = dynamic_cast<const sized_object*>(&part);
    if (!sized) {
        return;
    }
    at(length).set_value_and_text(sized->get_size().x / 10, qtx_mm_text());
    at(interior_depth).set_value_and_text(sized->get_depth_type() / 10, qtx_mm_text());
    at(thickness).set_value_and_text(sized->get_size().y / 10, qtx_mm_text());
}

// Works from general to specific: a standard kind and a carrier by shelf type come first, then
// later steps overwrite them for sliding tops, blendes, sides below and the Brekko line. The order
// of the steps decides which value wins, so a step moved up or down changes the export.
void qtx_shelf_I003::fill(const shelf& s)
{
    const int t = get_line_type(s.get_interior_info());
    at(type).set_value_and_text(t, get_line_type_name(t));
    if (t == 1 || t == 21) {
        at(kind).set_value_and_text(1, "std");
        // Translates the shelf type into the carrier number; the two numberings differ, for
        // example type 0 is carrier 2. A type outside 0 to 3 leaves the carrier at 9999 "nvt".
        switch (s.get_shelf_type()) {
        case 0:
            at(carrier).set_value_and_text(2, "Losse");
            break;
        case 1:
            at(carrier).set_value_and_text(1, "Constructie");
            break;
        case 2:
            at(carrier).set_value_and_text(3, "Bodem");
            break;
        case 3:
            at(carrier).set_value_and_text(4, "Inschuiftop");
            break;
        default:
            break;
        }
        // Comes after the switch so that a sliding top gets carrier 4 whatever its shelf type
        // says.
        if (s.is_sliding_top()) {
            at(carrier).set_value_and_text(4, "Inschuiftop");
        }
        if (t == 1) {
            // Index 0 is the left end and 1 the right. Only a width above 0 counts as a blende
            // being there.
            const int bl = s.get_blende_below_width(0);
            const int br = s.get_blende_below_width(1);
            const int al = s.get_blende_above_width(0);
            const int ar = s.get_blende_above_width(1);
            const bool below = bl > 0 || br > 0;
            const bool above = al > 0 || ar > 0;
            if (below && !above) {
                at(kind).set_value_and_text(11, "Bovenpl. blende");
            } else if (!below && above) {
                at(kind).set_value_and_text(12, "Onderpl. blende");
            } else if (below && above) {
                at(kind).set_value_and_text(13, "Tussenpl. blende");
            }
            // A side standing below the shelf replaces the kind chosen from the blendes. With
            // exactly one, the machining field takes the side's thickness and the left size the
            // position of its origin along the shelf, measured in the shelf's own coordinates.
            const std::vector<module_internal_side*> sides = s.find_sides_below();
            if (sides.size() == 1) {
                at(kind).set_value_and_text(2, "Boven tussenzijde");
                at(machining).set_value(sides.front()->get_size().x / 10);
                at(left_size).set_value(transform_coords(vector3<int>(0, 0, 0), sides.front(), &s).x / 10);
            } else if (sides.size() > 1) {
                at(kind).set_value_and_text(-1, "Foutieve combinatie, meer dan 1 tussenzijde onder plank");
            }
            // Checked last among the kinds, because blendes together with a side below are
            // reported as a wrong combination. This also replaces the text for more than one side;
            // the value is -1 in both cases.
            if (!sides.empty() && (below || above)) {
                at(kind).set_value_and_text(-1, "Foutieve combinatie, blendes en tussenzijde");
            }
            struct pattern
            {
                bool bl, br, al, ar;
                int value;
                const char* text;
            };
            // Each row fixes all four flags and no two rows are alike, so at most one matches. A
            // left blende below of 600 and none elsewhere matches the third row and gives 3 "Li
            // onder". Combinations not in the table, such as left below with right above, leave
            // the machining field as it was.
            const pattern patterns[] = {{true, true, false, false, 1, "Li + re onder"},
                                        {false, false, true, true, 2, "Li + re boven"},
                                        {true, false, false, false, 3, "Li onder"},
                                        {false, false, true, false, 4, "Li boven"},
                                        {false, true, false, false, 5, "Re onder"},
                                        {false, false, false, true, 6, "Re boven"},
                                        {true, true, true, true, 7, "Li + re onder + boven"},
                                        {true, false, true, false, 8, "Li onder + boven"},
                                        {false, true, false, true, 9, "Re onder + boven"}};
            for (const pattern& p : patterns) {
                if (p.bl == (bl > 0) && p.br == (br > 0) && p.al == (al > 0) && p.ar == (ar > 0)) {
                    // Runs after the side step, so with both a side below and a listed blende
                    // pattern the machining field ends up with the pattern's number.
                    at(machining).set_value_and_text(p.value, p.text);
                }
            }
            if (below || above) {
                // One field holds the width for all blendes, so the widest counts: 600 on one end
                // and 400 on the other give 60.
                at(blende_width).set_value_and_text(std::max({bl, br, al, ar}) / 10, qtx_mm_text());
            }
        }
        if (t == 21) {
            // Being the bottom is tested first and wins over being the top. Both replace the
            // carrier set from the shelf type; a shelf in between keeps kind 1 and its earlier
            // carrier.
            if (s.is_bottom_shelf()) {
                at(kind).set_value_and_text(42, "Bodem plank");
                at(carrier).set_value_and_text(1, "Constructie");
            } else if (s.is_top_shelf()) {
                at(kind).set_value_and_text(41, "Boven plank");
                at(carrier).set_value_and_text(1, "Constructie");
            }
        }
    }
    if (t == 11) {
        // The Kalder shelves' carriers come with the Kalder shelf classes.
        at(kind).set_value_and_text(1, "Std");
    }
    fill_sizes(s);
    set_color_features(s, at(material), at(decor));
    // The exported number is not the band type itself: type 0 becomes 3 and type 1 becomes 1.
    // Other types leave 9999 "nvt".
    switch (s.get_edge_band_type(edge_band::side_back)) {
    case 0:
        at(back_chamfer).set_value_and_text(3, "Blindkant");
        break;
    case 1:
        at(back_chamfer).set_value_and_text(1, "ABS");
        break;
    default:
        break;
    }
}

// Writes the type alone; sizes, material and the other listed fields keep their start values.
void qtx_shelf_I003::fill_sloped(const sloped_shelf& s)
{
    const int t = get_line_type(s.get_interior_info());
    at(type).set_value_and_text(t, get_line_type_name(t));
}

// The type is fixed to glass and does not depend on the interior line. Material and decor are not
// set from the colour and stay at 9999 "nvt".
void qtx_shelf_I003::fill_glass(const glass_shelf& s)
{
    at(type).set_value_and_text(5, "Glas");
    at(kind).set_value_and_text(101, "Glas");
    fill_sizes(s);
}

// Like glass, fixed whatever the line is, but with a material number of its own in place of one
// derived from the colour; the decor stays at 9999 "nvt".
void qtx_shelf_I003::fill_steel(const steel_shelf& s)
{
    at(type).set_value_and_text(6, "Staal");
    at(kind).set_value_and_text(111, "Stalen legplank");
    fill_sizes(s);
    at(material).set_value_and_text(9998, "Staal");
}

// Shared by both boards of a corner shelf. The board's own depth is the starting point and is
// replaced only for line type 1 with a corner module above it; the carrier, drilling and position
// fields are likewise left alone for other lines.
void qtx_shelf_I003::fill_corner(const corner_sub_shelf& sub, bool long_board)
{
    const int t = get_line_type(sub.get_interior_info());
    at(type).set_value_and_text(t, get_line_type_name(t));
    at(kind).set_value_and_text(long_board ? 3 : 4, long_board ? "Hoek lang" : "Hoek kort");
    int depth = sub.get_depth();
    if (t == 1) {
        at(carrier).set_value_and_text(1, "constructie");
        if (sub.is_sliding_top()) {
            at(carrier).set_value_and_text(4, "inschuiftop");
        }
        // Comes after the sliding top test, so a board of a bottom corner shelf ends with carrier
        // 3 even if it also counts as a sliding top.
        if (const auto* owner = dynamic_cast<const corner_shelf*>(sub.get_parent()); owner && owner->is_bottom()) {
            at(carrier).set_value_and_text(3, "bodem");
        }
        if (const corner_module* corner = find_parent_corner_module(&sub)) {
            const bool type_0 = corner->get_corner_type() == 0;
            if (long_board) {
                at(end_drilling).set_value_and_text(corner->has_extended_corner_side() ? 2 : 1,
                                                    corner->has_extended_corner_side() ? "Met hoekzijde"
                                                                                       : "Geen hoekzijde");
            }
            at(corner_position).set_value_and_text(type_0 ? 1 : 2, type_0 ? "Voorstaand links" : "Voorstaand rechts");
            // The corner type decides which depth belongs to which board. For type 0 with a left
            // depth of 3500 and a right depth of 5500, the long board gets depth 550 and coupled
            // depth 350, and the short board gets depth 350 with no coupled depth. For another
            // type left and right change places.
            const int near = type_0 ? corner->get_left_depth() : corner->get_right_depth();
            const int far = type_0 ? corner->get_right_depth() : corner->get_left_depth();
            depth = long_board ? far : near;
            if (long_board) {
                at(coupled_depth).set_value_and_text(near / 10, qtx_mm_text());
            }
        }
    }
    if (t == 11) {
        // The Kalder bottom plates' carriers come with the Kalder corner parts.
        at(carriers).set_value_and_text(1, "Kalder std grijs");
    }
    at(length).set_value_and_text(sub.get_size().x / 10, qtx_mm_text());
    at(interior_depth).set_value_and_text(depth / 10, qtx_mm_text());
    at(thickness).set_value_and_text(sub.get_size().y / 10, qtx_mm_text());
    set_color_features(sub, at(material), at(decor));
    at(back_chamfer).set_value_and_text(3, "Blindkant");
}

// Gives fill_corner the one-argument form that qtx_features_of expects. The parameter must be
// exactly the calling part's class, because the template deduces it from the part and from the
// fill and both must agree.
void qtx_shelf_I003::fill_corner_short(const corner_sub_shelf_short& s)
{
    fill_corner(s, false);
}

void qtx_shelf_I003::fill_corner_long(const corner_sub_shelf_long& s)
{
    fill_corner(s, true);
}

// ---- Plinths ----

qtx_plinth_I004::qtx_plinth_I004() : m_fields(qtx_make_fields(qtx_plinth_rows))
{
    for (int i = 0; i < qtx_plinth_listed; ++i) {
        list(m_fields[static_cast<std::size_t>(i)]);
    }
}

// The plinth type depends on the line, the parent and the light set; width, height, colours and
// drilling are written the same way for all plinths.
void qtx_plinth_I004::fill(const plinth& p)
{
    const side_light_set* lights = p.find_side_light_set();
    const bool sensor = lights && lights->has_motion_sensor();
    const auto* corner = dynamic_cast<const corner_module*>(p.get_parent());
    const walled_interior* run = nullptr;
    // Walks up to the nearest walled_interior at any level, while the corner module counts only as
    // the direct parent. Either of them having its plinth at the front makes this one flush.
    for (const object* o = p.get_parent(); o && !run; o = o->get_parent()) {
        run = dynamic_cast<const walled_interior*>(o);
    }
    const bool flush = (run && run->has_plinth_at_front()) || (corner && corner->has_plinth_at_front());
    const bool long_one = p.is_long_corner_plinth();
    // The 19 mm line has its own plinth types, 19 to 21. Here neither the sensor nor the flush
    // position is looked at, and the position field stays at 9999 "nvt".
    if (qtx_is<interior19mm_info>(qtx_line_of(p))) {
        at(preselection).set_value_and_text(19, "19mm interieur");
        if (!corner) {
            at(plinth_type).set_value_and_text(19, "voor kastelement");
        } else if (long_one) {
            at(plinth_type).set_value_and_text(20, "hoek element lang");
        } else {
            at(plinth_type).set_value_and_text(21, "hoek element kort");
        }
    } else {
        at(preselection).set_value_and_text(22, "22mm/38mm interieur");
        if (flush) {
            at(position).set_value_and_text(2, "Voorkant gelijk");
        } else {
            at(position).set_value_and_text(1, "Terugspringend");
        }
        if (corner) {
            // Length is tested before the sensor, so a long corner plinth with a sensor is type 2,
            // while a short one with a sensor is type 5.
            if (long_one) {
                at(plinth_type).set_value_and_text(2, "hoek element lang");
            } else if (sensor) {
                at(plinth_type).set_value_and_text(5, "hoek kort met sensor");
            } else {
                at(plinth_type).set_value_and_text(3, "hoek element kort");
            }
        } else if (sensor) {
            at(plinth_type).set_value_and_text(4, "standaard met sensor");
        } else {
            at(plinth_type).set_value_and_text(1, "standaard");
        }
    }
    at(board_width).set_value_and_text(p.get_width_type() / 10, qtx_mm_text());
    at(height).set_value_and_text(p.get_size().y / 10, qtx_mm_text());
    set_color_features(p, at(material), at(decor));
    at(drilling).set_value_and_text(1, "li + re");
}

// ---- Rods, pull-out hangers and lifts ----

qtx_garderobe_I006::qtx_garderobe_I006() : m_fields(qtx_make_fields(qtx_garderobe_rows))
{
    for (const qtx_field& field : m_fields) {
        list(field);
    }
}

namespace {

// A part without a colour gives an empty code. It matches none of the codes compared below, so the
// callers export -1 for it.
std::string qtx_color_code_of(const object& part)
{
    const refcount_ptr<object_color> color = part.get_color();
    return color ? color->get_color_code() : std::string();
}

// Fixing by the thickness of the shelf above and both widths.
void qtx_fill_rod_common(qtx_garderobe_I006& record, const rod& r)
{
    const auto* board = dynamic_cast<const sized_object*>(r.get_parent());
    // Stays 0 unless the parent is a shelf with a size, and 0 falls into the default branch. The
    // match is exact: a shelf of 220 gives fixing 1, one of 190 gives -1.
    const int thickness = dynamic_cast<const shelf*>(r.get_parent()) && board ? board->get_size().y : 0;
    switch (thickness) {
    case 220:
        record.at(qtx_garderobe_I006::fixing).set_value_and_text(1, "aan 22 mm plank");
        break;
    case 380:
        record.at(qtx_garderobe_I006::fixing).set_value_and_text(2, "aan 38 mm plank");
        break;
    default:
        record.at(qtx_garderobe_I006::fixing).set_value_and_text(-1, "onbekende plankdikte");
        break;
    }
    const int width = r.get_size().x / 10;
    record.at(qtx_garderobe_I006::shelf_width).set_value_and_text(width, qtx_mm_text());
    record.at(qtx_garderobe_I006::shelf_width_2).set_value_and_text(width, qtx_mm_text());
}

} // namespace

void fill_qtx_alu_rod(qtx_garderobe_I006& record, const rod& r)
{
    record.at(qtx_garderobe_I006::type).set_value_and_text(1, "Garderobestang alu");
    qtx_fill_rod_common(record, r);
}

// Differs from the aluminium rod in its type number and in the lacquer colour, which that rod
// leaves at 9999 "nvt". An unlisted colour code gives -1, and the fixing and widths are still
// filled.
void fill_qtx_lacquered_rod(qtx_garderobe_I006& record, const rod& r)
{
    record.at(qtx_garderobe_I006::type).set_value_and_text(2, "Garderobestang gelakt");
    const std::string code = qtx_color_code_of(r);
    qtx_field& lacquer = record.at(qtx_garderobe_I006::lacquer_color);
    if (code == "Z008") {
        lacquer.set_value_and_text(1999, "mokka");
    } else if (code == "Z003") {
        lacquer.set_value_and_text(9006, "Ral 9006 alu");
    } else if (code == "Z001") {
        lacquer.set_value_and_text(9010, "Ral 9010 wit");
    } else {
        lacquer.set_value_and_text(-1, "Onbekende kleur voor garderobestang");
    }
    qtx_fill_rod_common(record, r);
}

// Told apart by the exact depth: 3800 gives 5, while 3810 already gives -1. The type is the one
// field written; fixing and widths keep their start values.
void fill_qtx_pullout_hanger(qtx_garderobe_I006& record, const extendable_clothes_hanger& hanger)
{
    qtx_field& type = record.at(qtx_garderobe_I006::type);
    switch (hanger.get_size().z) {
    case 3300:
        type.set_value_and_text(4, "Uittrekbare garderobe 330mm");
        break;
    case 3800:
        type.set_value_and_text(5, "Uittrekbare garderobe 380mm");
        break;
    case 4800:
        type.set_value_and_text(6, "Uittrekbare garderobe 480mm");
        break;
    default:
        type.set_value_and_text(-1, "Onbekende type uittrekbare garderobe");
        break;
    }
}

// The colour decides the type number, and the number of thickeners is exported as a count, so it
// is not divided by 10.
void fill_qtx_lift(qtx_garderobe_I006& record, const lift& l)
{
    const std::string code = qtx_color_code_of(l);
    qtx_field& type = record.at(qtx_garderobe_I006::type);
    if (code == "Z003") {
        type.set_value_and_text(3, "Lift grijs");
    } else if (code == "Z008") {
        type.set_value_and_text(17, "Lift mokka");
    } else {
        type.set_value_and_text(-1, "onbekende lift kleur");
    }
    record.at(qtx_garderobe_I006::thickeners).set_value_and_text(l.count_thickeners(), "stuks");
}

// ---- The parts' feature queries ----

namespace {

// The record of the part's group filled by the part's fill, and its list.
template <class Record, class Part>
std::vector<refcount_ptr<qtx_feature>> qtx_features_of(const Part& part, void (Record::*fill)(const Part&),
                                                        refcount_ptr<qtx_features_params> params)
{
    // A new record for every query, so no value of one part can remain in the features of the
    // next. The features are reference counted and outlive the record through the returned list.
    Record record;
    (record.*fill)(part);
    return record.get_features(params);
}

// The I006 record filled by a free filler, and its list.
template <class Part>
std::vector<refcount_ptr<qtx_feature>> qtx_garderobe_features_of(const Part& part,
                                                                 void (*fill)(qtx_garderobe_I006&, const Part&),
                                                                 refcount_ptr<qtx_features_params> params)
{
    qtx_garderobe_I006 record;
    fill(record, part);
    return record.get_features(params);
}

} // namespace

std::vector<refcount_ptr<qtx_feature>> rod::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    // Names rod explicitly to match the filler's parameter.
    return qtx_garderobe_features_of<rod>(*this, &fill_qtx_alu_rod, params);
}

std::vector<refcount_ptr<qtx_feature>>
rod_lacquered::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    // Here the explicit rod is required: deduction would find rod_lacquered from the part and rod
    // from the filler and fail.
    return qtx_garderobe_features_of<rod>(*this, &fill_qtx_lacquered_rod, params);
}

std::vector<refcount_ptr<qtx_feature>>
extendable_clothes_hanger::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_garderobe_features_of(*this, &fill_qtx_pullout_hanger, params);
}

std::vector<refcount_ptr<qtx_feature>> lift::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_garderobe_features_of(*this, &fill_qtx_lift, params);
}

std::vector<refcount_ptr<qtx_feature>> shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_shelf_I003::fill, params);
}

std::vector<refcount_ptr<qtx_feature>>
sloped_shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_shelf_I003::fill_sloped, params);
}

std::vector<refcount_ptr<qtx_feature>>
glass_shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_shelf_I003::fill_glass, params);
}

std::vector<refcount_ptr<qtx_feature>>
steel_shelf::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_shelf_I003::fill_steel, params);
}

std::vector<refcount_ptr<qtx_feature>> plinth::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_plinth_I004::fill, params);
}

std::vector<refcount_ptr<qtx_feature>>
corner_sub_shelf_short::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_shelf_I003::fill_corner_short, params);
}

std::vector<refcount_ptr<qtx_feature>>
corner_sub_shelf_long::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_shelf_I003::fill_corner_long, params);
}

std::vector<refcount_ptr<qtx_feature>>
backpanel_base::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &qtx_backpanel_I002::fill, params);
}

// ---- Module sides: their features without a record ----

std::vector<refcount_ptr<qtx_feature>> module_side::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    // Starts with the base class's features and appends the side's own, so those come first.
    // Unlike the records, nothing has a start value here: each feature is added once with its
    // final value, and one that is not added is absent from the list.
    std::vector<refcount_ptr<qtx_feature>> list = has_qtx_article_code::get_qtx_features(params);
    const auto add = [&list](int number, const char* name, int value, const std::string& text) {
        list.push_back(refcount_ptr<qtx_feature>(new qtx_feature(number, name, value, text)));
    };
    const interior_info* policy = get_interior_info();
    const auto [type, type_text] = get_qtx_color_type(get_color());
    const auto [code, code_text] = get_qtx_color_code(get_color());
    const bool left = get_left_module() != nullptr;
    const bool right = get_right_module() != nullptr;
    add(546, "Program Variant Material", 9999, "N/A");
    add(353, "Program Variant decor", 9999, "N/A");
    add(980, "Material Backpanel", 9999, "N/A");
    add(981, "Decor Backpanel", 9999, "N/A");
    add(111, "Back edge band", 3, "None");
    add(96, "Thickness", get_width() / 10, qtx_mm_text());
    add(355, "Side type", 1, "Std interior side");
    // Without a line the shelf thickness is 0 (D-755).
    add(709, "Shelf thickness", policy ? policy->get_default_thickness(nullptr, nullptr) / 10 : 0, qtx_mm_text());
    add(385, "Material Type", type, type_text);
    add(356, "Color", code, code_text);
    add(357, "Raster type", 705, "Normal shelves only");
    // A neighbouring module on that side means shelves to carry, 150; without one it is 100. For
    // the leftmost side of a run the right raster is 150 and the left one 100.
    add(710, "Raster Right", right ? 150 : 100, right ? "Shelves" : "None");
    add(711, "Raster Left", left ? 150 : 100, left ? "Shelves" : "None");
    // The first match wins: a side with no module on either hand is exported as grooved left, 4,
    // and the backpanel profile counts only for a side with modules on both.
    if (has_no_module_towards(0)) {
        add(359, "Backpanel facility", 4, "Grooved left");
    } else if (has_no_module_towards(1)) {
        add(359, "Backpanel facility", 5, "Grooved right");
    } else if (carries_backpanel_profile()) {
        add(359, "Backpanel facility", 3, "Backpanel profile");
    } else {
        add(359, "Backpanel facility", 1, "None");
    }
    add(360, "Depth", get_depth() / 10, qtx_mm_text());
    add(361, "Height", get_height() / 10, qtx_mm_text());
    add(366, "Edge band front", 1, "ABS");
    add(368, "Edge band back", 4, "None");
    add(370, "Edge band top", 1, "ABS");
    add(558, "Edge band bottom?", 4, "None");
    return list;
}

} // namespace zel
