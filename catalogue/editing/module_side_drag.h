// The drag of a side panel between the modules of a walled interior: the
// side moves along the interior's x axis within the limits its neighbour
// modules allow (their minimum and maximum widths, the room's walls), snaps
// to the places where a neighbour gets one of its line's standard widths
// (the place box then shows the snapped border) and, at either end of the
// run, is attracted by the walls. The release gives the neighbours their new
// widths (the leftmost side moves the interior) and lays the run out again.
// One static instance (get_module_side_drag) lives while the plug-in is loaded.
#pragma once

#include "Common/interaction/drag_handler.h"
#include "catalogue/base/measure_obj.h"
#include "graphics/color.h"
#include "graphics/vector3.h"

#include <vector>

class interior_info;

namespace zel {
class module_side;
class object;
class object_space;
class placebox;
class sized_object;
class walled_interior;
class walled_module;
} // namespace zel

class module_side_drag : public drag_handler
{
public:
    module_side_drag() = default;
    ~module_side_drag() override;
    module_side_drag(const module_side_drag&) = delete;
    module_side_drag& operator=(const module_side_drag&) = delete;

    // A side standing in a walled interior gets a place box at its place;
    // anything else starts no drag (the later calls then do nothing).
    void begin(zel::object* object, int x, int y) override;
    // The middle of the box to the mouse point, in the interior's frame.
    void drag_to(int x, int y) override;
    // Commits the box unless it shows an error, then removes it.
    void end() override;

    // The box's x to the point (interior frame): snapped, attracted, limited.
    virtual void move_to(vector3<double> q);
    virtual void apply();
    // An outer side's box against the objects beside the run and the room's height.
    void check_placement();

    zel::placebox* get_place_box() const { return m_placebox; }
    int get_min_x() const { return m_min_x; }
    int get_max_x() const { return m_max_x; }

    // The place box's border while it stands on a standard-width place, and otherwise.
    static graphics::color snapped_border_color();
    static graphics::color plain_border_color();

protected:
    // The product-line policy of an interior part, null for other objects.
    static const interior_info* policy_of(const zel::object* o);
    // Whether the four floor corners of the object stand in the room.
    static bool footprint_in_room(const zel::sized_object& o, const zel::object_space& space);

    void delete_place_box();
    bool design_open() const;
    // The limits and the standard-width places the neighbours leave the
    // dragged object at dragged_x (interior frame): with a left module L,
    // min x is L's point (left_least, 0, 0) plus offset and each standard
    // width w of L gives L's x + w + offset; with a right module R, max x is
    // R's point (right_most, 0, 0) and each w gives R's inner end less
    // reduction less w; the neighbours' largest widths narrow the limits, a
    // missing neighbour leaves the dragged place. A neighbour of manual
    // height turns the auto height off.
    std::vector<int> take_neighbour_limits(zel::walled_interior* interior, int dragged_x, int left_least, int offset,
                                           int right_most, bool right_origin_side, int reduction);
    // The thickness of the side the dragged object stands beside, the box it
    // drags (the side's size; a module's with one such side on each end) and
    // how far the box starts left of the dragged place.
    virtual int drag_thickness() const;
    virtual vector3<int> dragged_box_size() const;
    virtual int box_offset() const { return 0; }
    // The limits narrowed by the room's walls around the reference object:
    // max x at most the upper bound less right_reduction and the line's right
    // gap, min x at least the lower bound plus the left gap and left_addition.
    void limit_to_room(const zel::sized_object* reference, zel::walled_interior* interior, int right_reduction,
                       int left_addition);
    // Keeps the candidates within the limits and starts the box at the place
    // of the dragged object, less the box offset.
    void start_place_box(zel::walled_interior* interior, const std::vector<int>& candidates);

    zel::sized_object* m_dragged = nullptr;
    zel::module_side* m_side = nullptr;
    zel::walled_module* m_left = nullptr;
    zel::walled_module* m_right = nullptr;
    bool m_auto_height = true;
    int m_min_x = 0;
    int m_max_x = 0;
    zel::object_space* m_object_space = nullptr;
    zel::placebox* m_placebox = nullptr;
    measure_obj m_raster;
};
