// The QTX parts-list records of the carcass parts and the hanging fittings:
// one production feature field, the record base with its ordered feature
// list, and the records of back panels (group "I002"), shelves ("I003"),
// plinths ("I004") and rods, pull-out hangers and lifts ("I006"). Plain data
// records: their field tables and lists. A part's feature query makes the
// record of its group, fills it from itself and hands out the record's list
// (qtx_features_of); the features outlive the record through their shared
// pointers. The fills stand beside the parts they read: the carcass parts'
// in catalogue/carcass/carcass_qtx.h, the corner boards' in
// catalogue/interiors/interior_qtx.h, the hanging fittings' in
// catalogue/fittings/fitting_qtx.h.
#pragma once

#include "catalogue/base/qtx_feature.h"
#include "util/refcount_ptr.h"

#include <string>
#include <utility>
#include <vector>

class interior_info;

namespace zel {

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

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }
    qtx_field& at(field_id id) { return m_fields[id]; }

private:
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

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }
    qtx_field& at(field_id id) { return m_fields[id]; }
    // The text of a line type code (get_qtx_line_type): 1 "Vardun", 2
    // "Afgeschuind", 5 "Glas", 6 "Staal", 11 "Kalder", 21 "Brekko", else "Onbekend".
    static std::string get_line_type_name(int code);

private:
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

    const qtx_field& get_field(field_id id) const { return m_fields[id]; }
    qtx_field& at(field_id id) { return m_fields[id]; }

private:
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

// The value text of the sizes: "mm".
std::string qtx_mm_text();

// The list of a new record of the part's group, filled by the part's fill.
template <class Record, class Part>
std::vector<refcount_ptr<qtx_feature>> qtx_features_of(const Part& part, void (*fill)(Record&, const Part&),
                                                        refcount_ptr<qtx_features_params> params)
{
    Record record;
    fill(record, part);
    return record.get_features(std::move(params));
}

// ---- The lines' QTX types, defined by the lines (catalogue/lines/qtx_line_types.cpp) ----

// The shelf record's line type of the line's own policy class: 1 the
// "Vardun" lines (the Rundvik family, 19 mm, Gandor, Velmo and the Pellam
// commode), 11 the Kalder lines, 21 Brekko, -1 any other line or none.
int get_qtx_line_type(const interior_info* line);
// Whether the line's own policy class is the Vardun 19 mm interior's (the
// plinth record's "19mm interieur").
bool is_qtx_19mm_interior(const interior_info* line);

} // namespace zel
