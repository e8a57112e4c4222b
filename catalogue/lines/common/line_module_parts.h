// The parts that an interior line's module (or corner module) builds for the
// framework, shared by the lines whose modules take the plain parts: the
// plain shelf, steel shelf and variable-size drawer. Defined in
// catalogue/lines/common/line_module_parts.cpp for the walled module and the
// corner module.
#pragma once

#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_module.h"

namespace zel {

class shelf;
class steel_shelf;
class variable_size_drawer;

// The parts that a line's module (or corner module) builds for the
// framework: the plain shelf, steel shelf and variable-size drawer; its
// top under slopes is its height and it keeps no shelf raster of its own.
template <class Base> class line_module_parts : public Base
{
public:
    using Base::Base;
    shelf* create_shelf() override;
    steel_shelf* create_steel_shelf() override;
    variable_size_drawer* create_variable_size_drawer() override;
    int get_top_under_slope() override { return this->get_height(); }
    void update_shelf_raster() override {}
};

} // namespace zel
