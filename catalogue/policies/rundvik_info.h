// rundvik_info: the policy of the Rundvik family of wardrobe interiors and the
// base of the Dalent 18 mm, Vardun 19 mm, Pravik 19 mm and Brekko policies.
// The variable-size drawers of these lines recognise the family by this class
// and ask its drawer-block tops and drawer rasters. The product-line policies
// own this class and its operation names (docs/NAMES.md lists the drawers'
// names for them).
//
// The family: rundvik_info (22 mm boards, hole raster of 32 mm steps from
// 17 mm), rundvik38_info (38 mm boards), rundvik22_38_info and
// rundvik38_38_info (the same with 38 mm outer sides, without turning doors).
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/base/measure_obj.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "graphics/vector3.h"

#include <memory>
#include <string>

// The turning-door policies a line of the family holds: the standard one,
// the high-gloss one (door variant 1), the Halvo deluxe one (variant 2) and
// the Halvo deluxe custom one. Their classes stand with the lines
// (catalogue/lines/common/line_turning_door_info.h), which make them
// (catalogue/lines/common/line_turning_door_info.cpp): the family's policy holds
// them without naming their classes.
enum class rundvik_door_kind
{
    standard,
    high_gloss,
    halvo_deluxe,
    halvo_deluxe_custom,
};
std::unique_ptr<const turning_door_info> make_rundvik_door_info(rundvik_door_kind kind);

class rundvik_info : public interior_info
{
public:
    // "rundvik", "22 mm", 220, with the Rundvik values.
    rundvik_info();
    // For the lines built on Rundvik: the Rundvik values are set only when
    // `apply` is true.
    rundvik_info(const std::string& id, const std::string& display_name, int thickness, bool apply);

    // ---- Overridden operations ----

    bool offers_custom_heights(const zel::object* part) const override;
    // 180 for a Cleaf colour ("CLEAF_ALL"), else the drawer-front value.
    int get_drawer_front_thickness(const refcount_ptr<zel::object_color>& color,
                                   const zel::object* drawer) const override;
    // Below the module's raster switch height on raster C, above it on the
    // part raster; without a module on the part raster.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                            int option) const override;
    // A place for a Halvo deluxe door snaps onto the door heights (within
    // [low, high], D-346); any other board by its middle on snap_part_position.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* module,
                              const zel::object* object) const override;
    bool uses_line_raster() const override;
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // Door variant 1 the high-gloss policy, 2 the Halvo deluxe one, else the standard one.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
    const board_info* get_board_info() const override;

    // ---- Own virtual operations, after those of interior_info ----

    // The top of the lower (0) or the upper (1) drawer block.
    virtual int get_drawer_block_top(int which) const;
    // which 0 and 1: as get_drawer_block_top; which 2: the height of
    // `position` less `offset` snapped within [low, high] onto drawer raster E
    // (fine) or D, plus `offset`; the height of `position` unchanged when no
    // raster value lies in the range (D-347).
    virtual int snap_drawer_position(int which, bool fine, const vector3<int>& position, int low, int high,
                                     int offset) const;
    // snap_drawer_position(2, fine, position, low, high, 840) + 50.
    virtual int snap_blende_position(bool fine, const vector3<int>& position, int low, int high) const;
    // The same as snap_blende_position.
    virtual int snap_blende_placing_position(bool fine, const vector3<int>& position, int low, int high) const;
    // Whether the line offers the shelf raster variant (-1 office, 0 standard, 1).
    virtual bool allows_raster_variant(int variant) const;
    // The shelf distance of a raster variant, in millimetres (330 for -1, else 362).
    virtual int get_raster_variant_distance(int variant) const;

    // ---- Own values ----

    const std::string& get_side_color_key() const { return m_side_color_key; }
    const measure_obj& get_drawer_raster_d() const { return m_drawer_raster_d; }
    const measure_obj& get_drawer_raster_e() const { return m_drawer_raster_e; }
    const measure_obj& get_raster_c() const { return m_raster_c; }
    const turning_door_info& get_halvo_deluxe_door_info() const { return *m_halvo_deluxe_door; }
    const turning_door_info& get_halvo_deluxe_custom_door_info() const { return *m_halvo_deluxe_custom_door; }

protected:
    // The colour rule of the lines built on Rundvik, once a line has chosen
    // the part's allowed group and fallback colour (either may be empty): a
    // colour of the group stands, one outside it becomes the fallback or the
    // line's default colour; no colour becomes the fallback; without a group
    // (or with neither colour) the Rundvik rule decides with this line's keys.
    refcount_ptr<zel::object_color> decide_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                         const zel::object* part, int mode,
                                                         const refcount_ptr<zel::color_group>& allowed,
                                                         const refcount_ptr<zel::object_color>& fallback) const;
    // Sets the values of the 22 mm line.
    void set_rundvik_parameters();
    // Raster C of the 22 mm line.
    void set_raster_c();

    int m_lower_block_top = 0;
    int m_upper_block_top = 0;
    int m_pull_shelf_thickness = 0;
    // The side thickness of the lines that answer it (0: the line thickness).
    int m_rundvik_side_thickness = 0;
    std::string m_side_color_key;
    measure_obj m_drawer_raster_d;
    measure_obj m_drawer_raster_e;
    measure_obj m_raster_c;
    std::unique_ptr<const turning_door_info> m_door = make_rundvik_door_info(rundvik_door_kind::standard);
    std::unique_ptr<const turning_door_info> m_high_gloss_door = make_rundvik_door_info(rundvik_door_kind::high_gloss);
    std::unique_ptr<const turning_door_info> m_halvo_deluxe_door =
        make_rundvik_door_info(rundvik_door_kind::halvo_deluxe);
    std::unique_ptr<const turning_door_info> m_halvo_deluxe_custom_door =
        make_rundvik_door_info(rundvik_door_kind::halvo_deluxe_custom);
};

class rundvik38_info : public rundvik_info
{
public:
    // "rundvik38", "38 mm", 380.
    rundvik38_info();
    rundvik38_info(const std::string& id, const std::string& display_name, int thickness);

    int get_default_thickness(const zel::object* part, const zel::object* module) const override;
    int get_blende_thickness() const override;
    int get_part_thickness(const zel::object* part) const override;
    int get_side_thickness() const override;
    int get_corner_side_thickness() const override;
    int get_plinth_thickness() const override;
    int get_pull_shelf_thickness() const override;
    // 3440 for section and drawer boxes.
    int get_standard_part_height(const zel::object* part, const std::string& key) const override;
    std::vector<int> get_standard_element_heights(const zel::object* part) const override;
    // On the part raster for onlaying drawers (or when `option` asks), else as Rundvik.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                            int option) const override;
    int get_part_top_offset(const zel::object* part) const override;
    // The value and the upper bound less d (the board thickness less the
    // front setback, 270) on snap_part_position, then d added back; on a
    // module that adapts to a 22 mm top shelf the bound is lowered and the
    // result raised by 110 instead of d. No Halvo deluxe step (D-430).
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* module,
                              const zel::object* object) const override;
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // Door variant 1 its high-gloss policy, else its standard one.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
    const board_info* get_board_info() const override;
    bool allows_raster_variant(int variant) const override;

    // Always true: the Rundvik 38 modules lay out their filling on the new hole raster.
    bool uses_new_hole_raster() const { return m_uses_new_hole_raster; }

protected:
    void set_rundvik38_parameters();
    // Raster C of the 38 mm line.
    void set_raster_c38();

    std::unique_ptr<const turning_door_info> m_door38 = make_rundvik_door_info(rundvik_door_kind::standard);
    std::unique_ptr<const turning_door_info> m_high_gloss_door38 = make_rundvik_door_info(rundvik_door_kind::high_gloss);
    bool m_uses_new_hole_raster = true;
};

// The 22 mm line with 38 mm outer sides.
class rundvik22_38_info : public rundvik_info
{
public:
    rundvik22_38_info();
    // "22 mm, 38 mm sides" (in the retailer edition "Standard 22mm, 38 mm
    // sides"): told apart from Rundvik 22 mm in the lists of lines (D-401).
    std::string get_full_name() const override;
    int get_side_thickness() const override;
    int get_corner_side_thickness() const override;
    // None: the line has no turning doors.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
};

// The 38 mm line with 38 mm outer sides.
class rundvik38_38_info : public rundvik38_info
{
public:
    rundvik38_38_info();
    // "38 mm, 38 mm sides", as the 22 mm line with 38 mm sides (D-401).
    std::string get_full_name() const override;
    // None: the line has no turning doors.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
};
