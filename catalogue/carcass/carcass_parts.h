// The carcass parts that the article rules read: shelves, pull shelves and
// the corner parts (the side panels between modules are in module_side.h).
// Only the operations that other parts of the catalogue read are declared
// here; the carcass parts own these classes and their operation names, and
// the step that builds them implements them here (with their constructors,
// registry entries and the rest of their operations).
//
// Edge codes are those of zel::edge_band: 100 front, 200 top, 300 back, 400
// bottom. Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/interiors/interior_object.h"

namespace zel {

class shelf : public interior_object
{
public:
    explicit shelf(translation_repository* repository) : interior_object(repository) {}

    // 0 shelf, 1 construction shelf, 2 bottom shelf, 3 sliding-top shelf.
    virtual int get_shelf_type() const = 0;
    virtual void set_shelf_type(int type) = 0;
    // A copy of the shelf's band for code 300 (its visible edge), an empty
    // band (type -1) for any other code.
    virtual edge_band get_edge_band(int code) const = 0;
};

// A steel shelf: counted by the stability check of a module like a
// construction shelf.
class steel_shelf : public interior_object
{
public:
    explicit steel_shelf(translation_repository* repository) : interior_object(repository) {}
};

// A vertical divider inside a module; it bounds the free width of the parts
// placed beside it.
class module_internal_side : public interior_object
{
public:
    explicit module_internal_side(translation_repository* repository) : interior_object(repository) {}
};

class pull_shelf : public interior_object
{
public:
    explicit pull_shelf(translation_repository* repository) : interior_object(repository) {}

    // As the shelf's: a band only for code 300.
    virtual edge_band get_edge_band(int code) const = 0;
};

class corner_interior_object : public interior_object
{
public:
    explicit corner_interior_object(translation_repository* repository) : interior_object(repository) {}

    // The depths of the corner's two legs.
    virtual int get_left_depth() const = 0;
    virtual int get_right_depth() const = 0;
};

} // namespace zel
