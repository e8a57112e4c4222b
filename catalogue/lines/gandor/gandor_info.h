// The policies of the Sennet bookshelf, the Vintra variable low units and the
// Gandor interiors. The product-line policies own these classes and their
// operation names.
//
// Sennet: 1 to 6 equal compartments of 38 mm boards with glass doors.
// Vintra variable: low units in 22 and 38 mm boards (zel::Vintravar_interior).
// Gandor: 2 or 3 equal modules between outer sides of 22 or 38 mm; the total
// width only takes the widths such a row can have.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/base/measure_obj.h"
#include "catalogue/policies/interior_info.h"

#include <string>
#include <vector>

class interior_sennet_info : public interior_info
{
public:
    // "Interior_Sennet", "Sennet", 380.
    interior_sennet_info();

    // The raster step (4180), whatever the count.
    int get_raster_start_height(int count) const override;
    // The module's boards snap with the upper limit raised by the front
    // setback, the result lowered by it (D-13); `out` is left as the snap
    // leaves it when nothing snaps.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
    // Glass doors keep to "ALLOWED_INTERIOR_SENNET_DOORS", else the line's default.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;

    // ---- Own virtual operations ----

    // Shelves and module sides are no parts of a Sennet bookshelf.
    virtual bool accepts_part(const zel::object* part) const;
};

class vintra_var_info : public interior_info
{
public:
    int get_side_thickness() const override;
    // For a Vintra variable interior the allowance of its base type; for any
    // other part the base type 1 answer.
    int get_height_allowance(const zel::object* part) const override;
    // Base type 2: twice the board; base type 1 and every other: board + 190.
    int get_default_height_allowance(int base_type) const override;
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;

protected:
    vintra_var_info(const std::string& id, const std::string& display_name, int thickness);

private:
    void set_vintra_var_parameters();
};

class vintravar22_info : public vintra_var_info
{
public:
    vintravar22_info();
};

class vintravar38_info : public vintra_var_info
{
public:
    vintravar38_info();
};

class gandor_info : public interior_info
{
public:
    // Kinds 0 and 1 (the run's ends): the outer side; others 0.
    int get_side_inset(int kind) const override;
    int get_side_thickness() const override;
    int get_outer_side_thickness() const override;
    // The outer side's thickness at each end: the interior's end sides
    // stand there, outside the run of modules and inner sides.
    int get_outer_allowance(const zel::object* part) const override;
    bool is_wardrobe_line() const override;
    int get_depth_offset(int value, int count) const override;
    // With a part, never above the part's height less 220.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                            int option) const override;
    // On the part raster without the part-height limit.
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                              const zel::object* interior) const override;
    // "S007-30" for every rod, else empty.
    std::string get_article_code(const zel::object* part) const override;
    // True: a Gandor module carries its back panel itself, so its shelf
    // lights never warn of a missing one.
    bool allows_lights_without_backpanel() const override { return true; }

    // ---- Own virtual operations ----

    // The article of the outer sides; empty unless the line names one.
    virtual std::string get_outer_sides_article() const;
    // A rod that hangs in a module.
    virtual bool is_module_rod(const zel::object* part) const;
    // The allowed total width nearest to the width.
    virtual int snap_total_width(int width) const;

    // The allowed total widths, ascending: 2 or 3 modules of a standard width
    // with their inner and outer sides.
    const std::vector<int>& get_allowed_total_widths() const { return m_allowed_total_widths; }

protected:
    gandor_info(const std::string& id, const std::string& display_name, int thickness);
    // Sets the values shared by both boards, with the outer sides' thickness.
    void set_gandor_parameters(int outer_side_thickness);
    // Fills the allowed total widths and their raster.
    void fill_allowed_total_widths();

private:
    int m_outer_side_thickness = 0;
    std::vector<int> m_allowed_total_widths;
    measure_obj m_total_width_raster;
};

class gandor22_info : public gandor_info
{
public:
    gandor22_info();
};

class gandor38_info : public gandor_info
{
public:
    gandor38_info();

    // The collection constant "ART_GANDOR_OUTERSIDES_38MM"; empty without it.
    std::string get_outer_sides_article() const override;
    // Gandor interiors keep to "RUNDVIK38_INTERIOR_ALL", else the line's default.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
};
