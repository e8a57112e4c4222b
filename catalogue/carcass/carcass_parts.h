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
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/slope_record.h"

namespace zel {

class shelf : public interior_object
{
public:
    explicit shelf(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf, interior_object>(*this, v, go_up);
    }

    // 0 shelf, 1 construction shelf, 2 bottom shelf, 3 sliding-top shelf.
    virtual int get_shelf_type() const = 0;
    virtual void set_shelf_type(int type) = 0;
    // A sliding-top shelf (type 3); a line's shelf may also be one by its height under the ceiling.
    virtual bool is_sliding_top() const { return get_shelf_type() == 3; }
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
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_internal_side, interior_object>(*this, v, go_up);
    }

    // The level at which the side begins in the module (on the shelf below
    // it); a side without a rule of its own stands where it stands.
    virtual int get_bottom_level(const object* module) const { return module ? get_position().y : 0; }
};

class pull_shelf : public interior_object
{
public:
    explicit pull_shelf(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pull_shelf, interior_object>(*this, v, go_up);
    }

    // As the shelf's: a band only for code 300.
    virtual edge_band get_edge_band(int code) const = 0;
};

// The plinth board under a module's bottom shelf.
class plinth : public interior_object
{
public:
    explicit plinth(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<plinth, interior_object>(*this, v, go_up);
    }
};

// A side that keeps a part at a distance from the module's side panel.
class distancing_side : public interior_object
{
public:
    explicit distancing_side(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<distancing_side, interior_object>(*this, v, go_up);
    }
};

// A vertical separation between parts of one compartment.
class separation : public interior_object
{
public:
    explicit separation(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<separation, interior_object>(*this, v, go_up);
    }
};

// The one shelf of a module under a sloped ceiling: a straight part between
// two parts cut along the slopes on its left and right.
class sloped_shelf : public interior_object
{
public:
    explicit sloped_shelf(translation_repository* repository) : interior_object(repository) {}

    // The carcass parts own these names (the framework's get_sloped_length,
    // get_depth_at_slope and get_top_level, D-269). Lengths are in tenths of
    // a millimetre, rounded to whole millimetres; a caller that prints whole
    // millimetres divides by 10. Declared virtual so that the framework's
    // tests stand in for the shelf.

    // The slope cut of side 0 (left) or 1 (right).
    virtual void set_slope(int side, const slope_record& record) = 0;
    // Length of the sloped part: of the left slope when set, else of the
    // right one; 0 without slope.
    virtual int get_slope_length() const = 0;
    // Width of the straight part beside the slope (the width less the first
    // present slope's run); the plain width without slopes.
    virtual int get_flat_width() const = 0;
    // The lowest point of the shelf's body in the parent's coordinates.
    virtual int get_lowest_point() const = 0;
};

// The base of the corner parts: the depths of the corner's two legs. The
// left depth is the extent in x of the leg that runs along z, the right depth
// the extent in z of the leg that runs along x.
class corner_interior_object : public interior_object
{
public:
    explicit corner_interior_object(translation_repository* repository) : interior_object(repository) {}

    // Put into a corner module, the part takes the module's legs less the
    // line's front inset, and the module's floor less the shift depths.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // "left_depth" and "right_depth" after the part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_interior_object, interior_object>(*this, v, go_up);
    }

    // Hooks after a leg depth changed; nothing here.
    virtual void on_left_depth_changed() {}
    virtual void on_right_depth_changed() {}
    virtual int get_left_depth() const { return m_left_depth; }
    virtual int get_right_depth() const { return m_right_depth; }

    // Store the depth, call the hook, rebuild the geometry.
    void set_left_depth(int depth);
    void set_right_depth(int depth);

private:
    int m_left_depth = 4520;
    int m_right_depth = 4520;
};

// Deletes, through the object's delete_child, every shelf child whose bottom
// or top lies strictly between the two levels and whose left or right edge
// lies within [left x, right x].
void delete_shelves_in_area(object* o, int level1, int level2, int left_x, int right_x);
// Deletes, through the object's delete_child, every plinth child whose height
// range [bottom, top] meets [low, high].
void delete_plinths_in_height_range(object* o, int low, int high);

} // namespace zel
