// The policies of the wall-mounted panels, shelves and drawers, the Pellam
// bedside units, the Pellam commode and the free-standing Dalent island and
// commode. The product-line policies own these classes and their operation
// names.
//
// The commode and island policies carry a turning-door policy, a drawer
// raster and a list of top-plate thicknesses; they snap positions on their
// standard heights and keep a front allowance that depends on the fronts
// present.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/base/measure_obj.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/lines/common/line_turning_door_info.h"
#include "graphics/vector3.h"

#include <string>
#include <vector>

// The depth kept free in front of a unit for its fronts: 100; at least 250
// for a front of a colour outside "GLASS_ALL" or a glass front with an
// ordinary grip; at least 280 for a front outside "GLASS_ALL" with a
// push-to-open grip. Fronts marked for deletion do not count.
int front_allowance_of(const std::vector<const zel::object*>& fronts);

class wall_info : public interior_info
{
public:
    // "wall", "Wall", 380.
    wall_info();

    // Add-on panels keep to "MELAMINE_12MM", else the line's default.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;

    // The depth of a wall shelf of the size (width, height, depth) on the
    // host: between 2000 (2500 over 12000 wide) and 3000 on a wall or wall
    // obstacle, 2500 on any other host.
    int get_wall_shelf_depth(const vector3<int>& size, const zel::object* host) const override;
};

class pellam_info : public interior_info
{
public:
    // "pellam", "Pellam", 220.
    pellam_info();

    int get_side_thickness() const override;
    // For a Pellam interior the allowance of its base type; for any other part 190.
    int get_height_allowance(const zel::object* part) const override;
    // Base type 3: 0; base type 1 and every other: 190.
    int get_default_height_allowance(int base_type) const override;
    // On the standard heights.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
};

class pellam_commode_info : public interior_info
{
public:
    // "pellam_commode", "Pellam", 220.
    pellam_commode_info();

    int get_side_thickness() const override;
    // A commode (or its placebox) under a wall module below 10000 high may be
    // 12000 wide, any other commode 10000.
    int get_max_width(const zel::object* object) const override;
    // 280 less for the commode's sides.
    int get_min_depth(const zel::object* part) const override;
    // The front allowance of the commode's drawers and doors (front_allowance_of).
    int get_glass_plate_inset(const zel::object* interior) const override;
    int get_height_allowance(const zel::object* part) const override;
    // Base type 3: 0; base type 1 and every other: 190.
    int get_default_height_allowance(int base_type) const override;
    // Drawers on the drawer raster, turning doors on the door raster.
    bool snap_part_position_for(int value, int& out, int low, int high, const zel::object* part,
                                const zel::object* object, int option) const override;
    // On the standard heights; a commode without top plate not below 3970.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
    // Top plates of 12 mm keep to "MELAMINE_12MM", else the line's default.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // The object's own colour.
    refcount_ptr<zel::object_color> get_most_used_color(const zel::object* object) const override;
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;

    // ---- Own virtual operations ----

    virtual std::vector<int> get_top_thicknesses() const;
    // The index of 120 among the top thicknesses.
    virtual int get_default_top_thickness_index() const;
    // The index of 8770 (8960 less the height allowance) among the standard heights.
    virtual int get_default_height_index() const;
    // Shelves and module sides are no parts of a commode.
    virtual bool accepts_part(const zel::object* part) const;

    // Two neighbouring top plates of one kind join while together no longer than this.
    int get_max_joined_top_length() const { return 27900; }
    const measure_obj& get_drawer_raster() const { return m_drawer_raster; }
    const measure_obj& get_door_raster() const { return m_door_raster; }

private:
    measure_obj m_drawer_raster;
    measure_obj m_door_raster;
    std::vector<int> m_top_thicknesses{120, 220, 380};
    pellam_commode_turning_door_info m_door;
};

// The Dalent island and commode: one code, the values of each unit, the
// unit's turning-door policy (D-375).
template <class Door> class dalent_unit_info : public interior_info
{
public:
    int get_side_thickness() const override;
    bool is_wardrobe_line() const override;
    // The part raster, always with option 0.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                            int option) const override;
    // The value raised by the board snaps on the standard heights; the result
    // is lowered by the board again.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;

    // ---- Own virtual operations ----

    // On the drawer raster, from the upper limit when the value lies above it.
    virtual bool snap_drawer_position(int value, int& out, int low, int high) const;
    // The inner-side value for a module side between two modules; 0 for an
    // outer side or none.
    virtual int get_inner_side_value(const zel::object* side) const;
    virtual int get_inner_side_value() const;
    virtual std::vector<int> get_top_thicknesses() const;
    // The index of 180 among the top thicknesses.
    virtual int get_default_top_thickness_index() const;
    // The index of 10760 among the standard heights.
    virtual int get_default_height_index() const;

    const measure_obj& get_drawer_raster() const { return m_drawer_raster; }

protected:
    dalent_unit_info(const std::string& id);

    measure_obj m_drawer_raster;
    std::vector<int> m_top_thicknesses{180};
    int m_inner_side_value = 180;
    Door m_door;
};

extern template class dalent_unit_info<dalent_island_turning_door_info>;
extern template class dalent_unit_info<dalent_commode_turning_door_info>;

class dalent_island_info : public dalent_unit_info<dalent_island_turning_door_info>
{
public:
    // "dalent_island", "Dalent", 180.
    dalent_island_info();

    // count / 2 + 90.
    int get_depth_offset(int value, int count) const override;
};

class dalent_commode_info : public dalent_unit_info<dalent_commode_turning_door_info>
{
public:
    // "dalent_commode", "Dalent", 180.
    dalent_commode_info();
};
