// kalder_info: the policy of the free-standing Kalder upright system, whose
// modules hang between uprights standing on the floor. The plain policy
// serves the Kalder parts themselves; the 19, 22 and 38 mm variants differ in
// board thickness, base height, front setback, standard depths and part
// raster and are the lines interiors save. The product-line policies own
// these classes and their operation names.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/policies/interior_info.h"

class kalder_info : public interior_info
{
public:
    // Id word "kalder", display name "Kalder", thickness 220.
    kalder_info();

    // The line's display name, a blank, the thickness in whole millimetres
    // and "mm" ("Kalder 22mm").
    std::string get_full_name() const override;
    // The uprights are 30 mm whatever the board thickness.
    int get_side_thickness() const override;
    // Uprights and back-wall connectors keep to the profile colours
    // (aluminium naturel instead of one outside); other parts as the base.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;

    // ---- Own virtual operations, after those of interior_info ----

    // The height an upright is capped at (30000).
    virtual int get_max_side_height() const;
    // 3000 for a depth of 5515 to 6000, both included; 2515 for any other.
    virtual int get_depth_value_a(int depth) const;
    // The same as get_depth_value_a.
    virtual int get_depth_value_b(int depth) const;

protected:
    kalder_info(const std::string& id, const std::string& display_name, int thickness);

private:
    void set_kalder_parameters();
};

class kalder19_info : public kalder_info
{
public:
    kalder19_info();
};

class kalder22_info : public kalder_info
{
public:
    kalder22_info();
};

class kalder38_info : public kalder_info
{
public:
    kalder38_info();
};
