// zel::turning_door_back_mirror: a mirror panel fixed on the back of a
// turning door, a child of the door. It snaps to a fixed place behind the
// door and takes a size from the door's; since the door hides it in the
// views, it draws an outline in front of the door. It is not allowed on a
// door cut by a slope, with an aluminium frame, in a corner module or where
// an internal side of the module reaches into its height; the order lists it
// under its door.
#pragma once

#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

namespace zel {

class turning_door_back_mirror : public interior_object
{
public:
    // 100 x 100 x 40 on the fronts layer, in the mirror colour.
    explicit turning_door_back_mirror(translation_repository* repository);
    turning_door_back_mirror(const turning_door_back_mirror& other);

    // Every colour becomes "STD_MIRROR".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The door's width and height when the parent is a turning door.
    int get_width_type() const override;
    int get_height_type() const override;
    // 60 mm from the door's left edge, 150 mm above its bottom, behind its back.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The door less 120 mm in width and 300 mm in height.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool is_back_mirror() const override;

    const primitives::fourway_sloped_box& get_body() const { return m_body; }
    const primitives::box& get_outline() const { return m_outline; }

private:
    // Whether an internal side of the door's module meets a mirror of the
    // size at the origin of placed (this mirror, or the box standing for it):
    // in height as the side stands, and across its width.
    bool meets_internal_side(const sized_object& placed, const vector3<int>& size) const;

    primitives::fourway_sloped_box m_body;
    primitives::box m_outline;
};

} // namespace zel
