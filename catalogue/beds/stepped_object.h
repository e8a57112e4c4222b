// zel::stepped_object: a free-standing catalogue object, placed directly in
// the room and not inside an interior, whose width, height and depth may
// only take the values of a fixed step table: the beds and the stand-alone
// Vintra elements. It keeps the size on the steps while the user places and
// sizes the object, pulls the position onto walls and other objects, and
// checks that a size fits into the free floor space and under the ceiling
// and slopes. zel::step_info is the table, one shared instance per line.
// The beds subsystem owns these classes and their operation names.
//
// The placing rules shared with the Brantel elements come from
// part_base/wall_placing.h.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/wall_placing.h"

#include <vector>

namespace zel {

class adapt_position_visitor;

// Allowed widths, heights and depths (tenths of a millimetre); a line's
// table fills the lists. Operations sort copies, never the stored order.
struct step_info
{
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> depths;
};

class stepped_object : public interior_object
{
public:
    // Objects point to their line's shared table; they do not own it. An
    // object without a table (null) places as a plain interior object.
    stepped_object(translation_repository* repository, const step_info* table);
    // Copies the indices, the flags, the table and the bound wall.
    stepped_object(const stepped_object& other) = default;
    ~stepped_object() override;

    // ---- Overrides, in slot order ----

    // True, the position unchanged.
    bool adapt_position(vector3<int>& position, int step) override;
    bool accept(visitor& v, bool go_up) override;
    bool is_toplevel_objecttype() const override;
    // "_Generic stepped object" (the lines give their own).
    std::string get_display_name() const override;
    // True, the size unchanged.
    bool adapt_size(vector3<int>& size) override;
    // A size dragged to the left or the back becomes positive, the position
    // moving with it.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // snap_placing_position.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The smallest width and the default depth while following the mouse,
    // then the width held to the steps and the fit; answers the fit.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // Null here.
    virtual adapt_position_visitor* get_adapt_position_visitor();
    // The objects left out when the position is pulled onto nearby objects; none here.
    virtual std::vector<object*> get_magnetism_exceptions(object_space* space);
    // On the floor; while following the mouse freely also bound to a near
    // wall (taking its turn), pulled into the room, attracted and held in
    // the free floor. Always true.
    virtual bool snap_placing_position(sized_object* placed, vector3<int>& position, object* reference);
    // The size snapped to the steps within the free floor and under the
    // ceiling; false when it cannot fit (the snapped size is written all
    // the same) or when the placed object is in no design.
    virtual bool fit_into_free_space(sized_object* placed, vector3<int>& size, object* reference);
    // True: dragging the size turns the object to the drag's direction.
    virtual bool rotates_by_drag_direction() const;
    // Clamp the index into the sorted heights (depths) and keep it; answer the index.
    virtual int set_height_step_index(int index);
    virtual int set_depth_step_index(int index);
    // Which measures are free of the steps while the object is in precise placing.
    virtual vector3<bool> get_step_flags() const;

    // ---- Non-virtual operations ----

    const step_info* get_step_table() const { return m_step_table; }
    vector3<int> get_step_index() const { return m_step_index; }
    // The wall the object was last bound to while placed; null when none or
    // when that wall is no longer in the space.
    wall* get_attracted_wall(const object_space* space) const { return m_attracted_wall.get(space); }
    // The table's lists, sorted ascending (empty without a table).
    std::vector<int> sorted_widths() const;
    std::vector<int> sorted_heights() const;
    std::vector<int> sorted_depths() const;

protected:
    void set_step_flags(const vector3<bool>& flags) { m_step_flags = flags; }

private:
    vector3<int> m_step_index{0, 0, 0};
    vector3<bool> m_step_flags{false, false, false};
    const step_info* m_step_table = nullptr;
    wall_binding m_attracted_wall;
};

} // namespace zel
