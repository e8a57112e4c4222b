// The QTX parts-list records of the carcass parts and the hanging fittings:
// one production feature field, the record base with its ordered feature
// list, and the records of back panels (group "I002"), shelves ("I003"),
// plinths ("I004") and rods, pull-out hangers and lifts ("I006"). A part's feature query makes
// the record of its group, fills it from itself and hands out the record's
// list; the features outlive the record through their shared pointers.
// The parts-list export owns these records and their names.
#pragma once

#include "catalogue/base/qtx_feature.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

class interior_info;

namespace zel {

class backpanel_base;
class corner_sub_shelf;
class corner_sub_shelf_long;
class corner_sub_shelf_short;
class extendable_clothes_hanger;
class glass_shelf;
class lift;
class object;
class plinth;
class rod;
class shelf;
class sloped_shelf;
class steel_shelf;

// One feature: (number, description) with the value 9999 "nvt", or with a
// value and value text of its own.
class qtx_field
{
public:
    qtx_field(int number, const std::string& description);
    qtx_field(int number, const std::string& description, int value, const std::string& value_description);

    // The value; the value text stays.
    void set_value(int value);
    void set_value_and_text(int value, const std::string& text);
    const refcount_ptr<qtx_feature>& get_feature() const { return m_feature; }

private:
    refcount_ptr<qtx_feature> m_feature;
};

// A record: its fields and the ordered list of the listed ones.
class qtx_object
{
public:
    virtual ~qtx_object();

    // A copy of the ordered list; the parameters are not read.
    virtual std::vector<refcount_ptr<qtx_feature>> get_features(refcount_ptr<qtx_features_params> params) const;

protected:
    // Adds the field's feature to the list.
    void list(const qtx_field& field);
    // The QTX colour type into the material field, the colour code into the decor field.
    static void set_color_features(const object& part, qtx_field& material, qtx_field& decor);

private:
    std::vector<refcount_ptr<qtx_feature>> m_list;
};

class qtx_backpanel_I002 : public qtx_object
{
public:
    enum field_id
    {
        side_left, side_right, material, decor, edge_finish, shelf_width, side_height, field_count
    };

    qtx_backpanel_I002();

    // The line's side thickness at both sides (39 for an open 38 mm end
    // side), the colour, the width less the line's position offset, the height.
    void fill(const backpanel_base& panel);

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }

private:
    qtx_field& at(field_id id) { return m_fields[id]; }

    std::vector<qtx_field> m_fields;
};

class qtx_shelf_I003 : public qtx_object
{
public:
    // The fields of the record, the 34 listed ones in list order first.
    enum field_id
    {
        enter, type, kind, machining, left_size, blende_width, carrier, slope, led, led_count, position,
        light_temperature, cable_exit, glass_inset, divider, divider_below, divider_above, angle, end_drilling,
        coupled_depth, corner_position, carriers, option, length, interior_depth, thickness, material, decor,
        decor_pvc, drilling, back_chamfer, drilling_distance, covered_with, decor_glass, transformer_15w,
        transformer_30w, switch_1k, motion_sensor, extension_cord, splitter, switch_3k, led_distribution,
        field_count
    };

    qtx_shelf_I003();

    // A plain shelf, a sloped shelf (its line type only), a glass and a steel shelf.
    void fill(const shelf& s);
    void fill_sloped(const sloped_shelf& s);
    void fill_glass(const glass_shelf& s);
    void fill_steel(const steel_shelf& s);
    // The boards of a corner shelf on their legs.
    void fill_corner_short(const corner_sub_shelf_short& s);
    void fill_corner_long(const corner_sub_shelf_long& s);

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }
    // 1 "Vardun" lines, 11 Kalder, 21 Brekko, -1 any other line or none.
    static int get_line_type(const interior_info* line);
    // The text of a line type code: also 2 "Afgeschuind", 5 "Glas", 6 "Staal".
    static std::string get_line_type_name(int code);

private:
    qtx_field& at(field_id id) { return m_fields[id]; }
    // The width, interior depth and thickness in mm.
    void fill_sizes(const object& part);
    // What both corner boards fill: "Diepte Interieur" the board's depth, in
    // a corner module the depth of its leg (the long board's coupling depth
    // the other leg's).
    void fill_corner(const corner_sub_shelf& board, bool long_board);

    std::vector<qtx_field> m_fields;
};

class qtx_plinth_I004 : public qtx_object
{
public:
    enum field_id
    {
        preselection, position, plinth_type, end_drilling, corner_position, board_width, height, material, decor,
        drilling, coupling, field_count
    };

    qtx_plinth_I004();

    void fill(const plinth& p);

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }

private:
    qtx_field& at(field_id id) { return m_fields[id]; }

    std::vector<qtx_field> m_fields;
};

// The record of the hanging fittings: fixing, type, the two widths, the
// number of thickeners and the lacquer colour, in that order; a field no
// fill sets stays 9999 "nvt".
class qtx_garderobe_I006 : public qtx_object
{
public:
    enum field_id
    {
        fixing, type, shelf_width, thickeners, shelf_width_2, lacquer_color, field_count
    };

    qtx_garderobe_I006();

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }
    qtx_field& at(field_id id) { return m_fields[id]; }

private:
    std::vector<qtx_field> m_fields;
};

// Type 1 "Garderobestang alu"; the fixing by the thickness of the shelf the
// rod hangs under (220: 1 "aan 22 mm plank", 380: 2 "aan 38 mm plank", else
// -1 "onbekende plankdikte"); both widths the rod's width in mm.
void fill_qtx_alu_rod(qtx_garderobe_I006& record, const rod& r);
// Type 2 "Garderobestang gelakt"; the lacquer by the colour code ("Z008" 1999
// "mokka", "Z003" 9006 "Ral 9006 alu", "Z001" 9010 "Ral 9010 wit", else -1);
// fixing and widths as for the aluminium rod.
void fill_qtx_lacquered_rod(qtx_garderobe_I006& record, const rod& r);
// The type by the depth: 3300 type 4, 3800 type 5, 4800 type 6, else -1.
void fill_qtx_pullout_hanger(qtx_garderobe_I006& record, const extendable_clothes_hanger& hanger);
// Type 3 "Lift grijs" for "Z003", 17 "Lift mokka" for "Z008", else -1; the
// thickeners counted in "stuks".
void fill_qtx_lift(qtx_garderobe_I006& record, const lift& l);

} // namespace zel
