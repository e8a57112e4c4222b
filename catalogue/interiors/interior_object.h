// zel::interior_object: the base of every part that lives inside a cabinet
// interior (modules, side panels, shelves, back panels, plinths, rods, racks,
// drawers, fronts, lights, turning doors, stepped objects and beds). It adds
// to the catalogue object the line policy the part follows (taken over from
// its parent), the colour rules of that policy with an optional second
// colour, the article code with the part class's group code as fallback,
// framed error texts, the red error outline, the choice of drag handler and
// the blocking check of the space in front of a part. The interior framework
// owns this class and its operation names (docs/NAMES.md, docs/catalogue-model.md).
//
// Lengths are tenths of a millimetre; x runs over the width, y over the
// height, z over the depth with z = 0 at the back face.
#pragma once

#include "catalogue/base/quorvane_object.h"

#include <string>

class interior_info;

namespace zel {

class object_space;

class interior_object : public quorvane_object
{
public:
    explicit interior_object(translation_repository* repository) : quorvane_object(repository) {}

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Hook after the policy changed.
    virtual void on_interior_info_changed() = 0;
    // Hook after the second colour changed.
    virtual void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color) = 0;
    virtual bool is_color_allowed(const refcount_ptr<object_color>& color) const = 0;
    // The line policy; null when the part has none.
    virtual const interior_info* get_interior_info() const = 0;
    // The article code, with the part class's group code as fallback.
    std::string get_qtx_article_code() const override = 0;
    // Article group code of the part class ("I001" sides, "I003" shelves ...).
    virtual std::string get_qtx_group_code() const = 0;
    virtual void set_color_with_children(const refcount_ptr<object_color>& color, bool linked_only,
                                         bool force) = 0;
    virtual bool has_secondary_color() const = 0;
    virtual std::string get_secondary_color_name() const = 0;
    virtual bool is_secondary_color_primitive(const primitives::basic_object* primitive) const = 0;
    virtual refcount_ptr<object_color> get_default_secondary_color() const = 0;
    virtual void get_primitive_owner(object_space* space) = 0;
    // 1 for parts that hang under a shelf; selects the drag handler.
    virtual int uses_hanging_add_handler() const = 0;
    // Places the part again in its parent with its present position and size.
    virtual bool readapt_in_parent() = 0;
    virtual bool is_back_mirror() const = 0;

    // ---- Non-virtual operations ----

    void set_interior_info(const interior_info* policy);
    // The policy's display name; empty without a policy.
    std::string get_interior_info_name() const;
    refcount_ptr<object_color> get_secondary_color() const;
    void set_secondary_color(const refcount_ptr<object_color>& color);
    bool is_placed() const;
    // The object that blocks the space the part needs in front of it (its
    // depth by reach, widened or moved by lo and hi), or null.
    object* check_blocked(int reach, const vector3<int>& lo, const vector3<int>& hi);
    object* check_blocked_at(int reach, int lo_x, int hi_x);
    void set_error_box_geometry(const vector3<int>& position, const vector3<int>& size);
};

// True when b is an ancestor of a (false for a null a or for b == a).
bool has_ancestor(const object* a, const object* b);

} // namespace zel
