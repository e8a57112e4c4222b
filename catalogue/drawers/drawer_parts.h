// The drawer parts that the article rules read besides the variable-size
// drawer: the variable-size pull shelf, the second-generation drawer
// sub-module and the section divider. Only the operations that other parts of
// the catalogue read are declared here; the drawers own these classes and
// their operation names, and the step that builds them implements them here.
#pragma once

#include "catalogue/interiors/interior_object.h"

namespace zel {

class variable_size_pullshelf : public interior_object
{
public:
    explicit variable_size_pullshelf(translation_repository* repository) : interior_object(repository) {}

    // 1 top closed, 2 top open without front, 3 and 4 top open with a front of
    // 78 or 119, 5 top open without front with a D handle.
    virtual int get_variant() const = 0;
};

class drawer_sub_module_v2 : public interior_object
{
public:
    explicit drawer_sub_module_v2(translation_repository* repository) : interior_object(repository) {}

    // The sub-module's height number: here its height in whole millimetres
    // divided by 123 without remainder (1550 gives 1, 2460 gives 2); a line
    // with another scale answers its own.
    virtual double get_height_number() const { return get_height() / 10 / 123; }
};

class drawer_variable_section_divider : public interior_object
{
public:
    explicit drawer_variable_section_divider(translation_repository* repository)
        : interior_object(repository)
    {
    }

    // The compartments across the width and across the depth.
    virtual int get_width_sections() const = 0;
    virtual int get_depth_sections() const = 0;
};

} // namespace zel
