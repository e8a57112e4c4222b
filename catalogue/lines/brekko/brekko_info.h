// The Brekko, Ostrel, Quellin and Vintra line policies. Brekko is the Rundvik
// line with blende modules (narrow cover modules between or beside the
// wardrobe modules) and Halvo deluxe doors of its own; Ostrel and Quellin are
// 19 mm interiors on a 32 mm raster from 12.5 mm whose boards snap by their
// middle; Vintra serves the stand-alone Vintra elements. The product-line
// policies own these classes and their operation names.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/lines/common/line_turning_door_info.h"

class brekko_info : public rundvik_info
{
public:
    // "qrvbrekko", "Brekko", 220: the Rundvik values, then the Brekko ones.
    brekko_info();

    // A Brekko module by its type: 0 the blende module width, 1 1320 between
    // two neighbours and 1190 at an end of the row, 2 and 3 1810; anything
    // else the minimum width.
    int get_min_width(const zel::object* part) const override;
    // A Brekko module of type 1 as get_min_width, of type 2 or 3 3810; any
    // other object the Rundvik policy's answer.
    int get_max_width(const zel::object* object) const override;
    // A Brekko module side with the standard blende on its side.
    bool uses_max_depth_for_side(const zel::object* side) const override;
    // Such a side may be 300 deeper than the maximum depth.
    int get_max_depth(const zel::object* object) const override;
    // Not for a Brekko interior of size variant 1.
    bool offers_custom_heights(const zel::object* part) const override;
    // Never without a shelf.
    bool allows_shelf_led_strip(const zel::object* shelf, int kind) const override;
    // 110 below the top: of a Brekko module's total height, else of the part's height.
    int get_part_top_offset(const zel::object* part) const override;
    bool uses_line_raster() const override;
    // Brekko blendes keep to the front colours; other parts as Rundvik.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // Door variant 1 the high-gloss policy, 2 the Brekko Halvo deluxe one, else the Brekko standard one.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
    // The Rundvik board.
    const board_info* get_board_info() const override;

    // The width of a blende module of type 0 (3860).
    int get_blende_module_width() const;
    // The highest module under `value`: the largest Brekko Halvo deluxe door
    // height e with 0 < e <= value - 2040 (0 when none is), less the height
    // allowance, plus 1520, less the front setback.
    int get_max_module_height(int value) const;

private:
    brekko_turning_door_info m_brekko_door;
    high_gloss_turning_door_info m_brekko_high_gloss_door;
    brekko_halvo_deluxe_turning_door_info m_brekko_halvo_deluxe_door;
    brekko_halvo_deluxe_custom_turning_door_info m_brekko_halvo_deluxe_custom_door;
};

// What Ostrel and Quellin share: boards snap by their middle.
class centred_board_info : public interior_info
{
public:
    // With t the line thickness: value - t/2 snapped within [low, high - t/2]
    // on the part raster, then t/2 is added back when it snapped (D-367).
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;

protected:
    // The 19 mm values both lines share; each line sets its own after.
    centred_board_info(const std::string& id, const std::string& default_color_key,
                       const std::string& allowed_colors_key);
};

class ostrel_info : public centred_board_info
{
public:
    // "ostrel", "19 mm", 190.
    ostrel_info();
};

class quellin_info : public centred_board_info
{
public:
    // "quellin", "19 mm", 190.
    quellin_info();
};

class vintra_info : public interior_info
{
public:
    // "vintra", "Vintra", 220.
    vintra_info();

    // The height below the first compartment of an element of type 1 (1000).
    virtual int get_base_height_a() const;
    // 1500; asked by no element.
    virtual int get_base_height_b() const;
    // The height below the first compartment of an element of type 0 (190).
    virtual int get_base_height_c() const;

private:
    int m_base_height_a = 1000;
    int m_base_height_b = 1500;
    int m_base_height_c = 190;
};
