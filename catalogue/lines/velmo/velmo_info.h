// The policies of the Velmo islands (open and closed), the Torva wall-panel
// system and the Brantel cabinets of hanging elements. The product-line
// policies own these classes and their operation names.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/base/measure_obj.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/lines/common/line_turning_door_info.h"
#include "graphics/vector3.h"

#include <string>
#include <vector>

class velmo_info : public interior_info
{
public:
    int get_side_thickness() const override;
    bool is_wardrobe_line() const override;
    // count / 2.
    int get_depth_offset(int value, int count) const override;
    // With a part, never above the part's height.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                            int option) const override;
    // On the standard heights.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
    // The object's own colour.
    refcount_ptr<zel::object_color> get_most_used_color(const zel::object* object) const override;
    // Door variant 1 the high-gloss policy, else the standard one.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;

    // ---- Own virtual operations ----

    // On the drawer raster.
    virtual bool snap_drawer_position(int value, int& out, int low, int high, const zel::object* part) const;
    // The inner-side value for a module side between two modules; 0 for an
    // outer side or none.
    virtual int get_inner_side_value(const zel::object* side) const;
    virtual int get_inner_side_value() const;
    virtual std::vector<int> get_top_thicknesses() const;
    // The index of 220 among the top thicknesses.
    virtual int get_default_top_thickness_index() const;
    // The index of 8860 among the standard heights.
    virtual int get_default_height_index() const;
    // Shelves and module sides are no parts of an island.
    virtual bool accepts_part(const zel::object* part) const;

    const measure_obj& get_drawer_raster() const { return m_drawer_raster; }

protected:
    velmo_info(const std::string& id, const std::string& display_name, int thickness, int inner_side_value);

private:
    void set_velmo_parameters();

    std::vector<int> m_top_thicknesses{120, 220, 380};
    velmo_turning_door_info m_door;
    velmo_high_gloss_turning_door_info m_high_gloss_door;
    measure_obj m_drawer_raster;
    int m_inner_side_value = 0;
};

class velmo_up_info : public velmo_info
{
public:
    // "velmo_up", "Velmo-Up", 220.
    velmo_up_info();

    // A drawer higher than the smallest onlaying drawer front (1880) snaps
    // with the upper limit lowered by half that height.
    bool snap_drawer_position(int value, int& out, int low, int high, const zel::object* part) const override;
};

class velmo_in_info : public velmo_info
{
public:
    // "velmo_in", "Velmo-In", 220.
    velmo_in_info();

    // 12 mm tops keep to "MELAMINE_12MM", else the line's default.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
};

class torva_info : public interior_info
{
public:
    // Kinds 0 and 1 (the run's ends): 375; others 0.
    int get_side_inset(int kind) const override;
    // The profiles are 3 mm.
    int get_side_thickness() const override;
    // The back-panel space.
    int get_depth_offset(int value, int count) const override;
    // With a part, never above the part's height less the front setback less 1130.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                            int option) const override;
    // Positions count from the front setback plus 1130 above the module base.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
    // Section boxes keep to "MELAMINE_12MM" (else the line's default);
    // brackets, rods and closing profiles to "TORVA_LACQUERED_COLORS" (else
    // the default of "DEFAULT_LACQUERED").
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // Brackets and profiles do not count.
    refcount_ptr<zel::object_color> get_most_used_color(const zel::object* object) const override;
    // Every face band present is inactive and banded on sides 0 and 1 only.
    void adapt_eo_edge_bands(zel::eo_object* object) const override;

protected:
    torva_info(const std::string& id, const std::string& display_name, int thickness);

private:
    void set_torva_parameters();
};

class torva22_info : public torva_info
{
public:
    // "torva_22", "Torva 22 mm", 220.
    torva22_info();
};

class torva38_info : public torva_info
{
public:
    // "torva_38", "Torva 38 mm", 380.
    torva38_info();

    // 3760 for section boxes.
    int get_standard_part_height(const zel::object* part, const std::string& key) const override;
};

class brantel_info : public interior_info
{
public:
    // "brantel", "Brantel", 220.
    brantel_info();

    // Flap and drawer elements (flags "FLAG_ELEMENT_FOR_FLAP" and
    // "FLAG_ELEMENT_FOR_DRAWER") have limits of their own.
    int get_min_width(const zel::object* part) const override;
    int get_max_width(const zel::object* object) const override;
    int get_min_height(const zel::object* part) const override;
    int get_max_height(const zel::object* part) const override;
    // Drawer elements only; flap elements take the cabinet's.
    int get_min_depth(const zel::object* part) const override;
    // Add-on panels keep to "MELAMINE_12MM", else the line's default.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;

    // ---- Own virtual operations ----

    // The standard depth the catalogue frame preselects (4).
    virtual int get_default_depth_index() const;
    // The front allowance of the object's Brantel drawers, doors and flaps
    // (front_allowance_of); 100 for no object.
    virtual int get_front_allowance(const zel::object* object) const;

    // A drawer element's height snaps to 2000, 3000, 4000, 5000 or 6000
    // (keeping its sign); any other element keeps its height.
    int snap_element_height(const zel::object* element, int height) const;
    int snap_element_width(const zel::object* element, int width) const;

private:
    vector3<int> m_flap_min_size;
    vector3<int> m_flap_max_size;
    vector3<int> m_drawer_element_min_size;
    vector3<int> m_drawer_element_max_size;
    brantel_turning_door_info m_door;
};
