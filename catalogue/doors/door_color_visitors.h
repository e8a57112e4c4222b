// The colour visitors that the colour tool hands to the object under the
// mouse: std_color_visitor, the general one, runs a test pass while the
// mouse hovers (it records whether the colour is allowed) and an apply pass
// on the click (the object paints itself). Only the operations the colour
// tool calls are declared here; the sliding-door model core owns these
// classes and their operation names, and the step that builds them
// implements them here (with their visits of the catalogue's classes and the
// door visitor).
#pragma once

#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

namespace primitives {
class basic_object;
}

class std_color_visitor
{
public:
    virtual ~std_color_visitor();
    virtual void set_color(const refcount_ptr<zel::object_color>& color);
    virtual refcount_ptr<zel::object_color> get_color() const;

    void set_view_direction(const vector3<double>& direction);
    vector3<double> get_view_direction() const;
    void set_hit_point(const vector3<double>& point);
    vector3<double> get_hit_point() const;
    // The primitive under the mouse; not owned.
    void set_hit_primitive(primitives::basic_object* primitive);
    primitives::basic_object* get_hit_primitive() const;
    // 0 the test pass, 1 the apply pass.
    void set_apply_mode(int mode);
    int get_apply_mode() const;
    // The test pass's answer: 0 none, 1 allowed, 2 not allowed, 3 restricted.
    void set_result(int result);
    int get_result() const;
};
