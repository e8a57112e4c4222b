// Utilities of the interior framework that the product lines call: colours
// on primitives, the conflict check of a placed part, the quantised
// direction of a size, the division of a width into modules, the door frames
// in front of an interior, keeping clear of angled walls and fitting a size
// to a list of allowed sizes. The interior framework owns them and their
// names.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <utility>
#include <vector>

namespace primitives {
class basic_object;
class custom;
} // namespace primitives

namespace zel {

class interior;
class object;
class walled_interior;

namespace doors {
class frame;
}

// How a width divides into modules: count, how far the modules together
// overshoot the available width, module width.
struct module_division
{
    int count = 0;
    int excess = 0;
    int width = 0;
};

void apply_color_to_primitive(primitives::basic_object* primitive, const refcount_ptr<object_color>& color,
                              bool rotated);
void apply_color_to_primitive_basic(primitives::basic_object* primitive,
                                    const refcount_ptr<object_color>& color);
void copy_primitive_style(const primitives::basic_object* from, primitives::basic_object* to);
void check_conflicts(object* part, int mode);
// The rotation (0, 90, 180 or 270) of a size's direction, and the size turned into it.
int quantize_direction(const vector3<int>& size, vector3<int>& out);
// A fixed count or a largest module width of -1 means none.
module_division compute_module_division(const interior* run, int available_width, int gap, int fixed_count,
                                        int max_module_width);
std::vector<doors::frame*> find_frames_in_front(const interior* run, int max_distance);
bool keep_clear_of_angled_walls(const object* o, vector3<int>& point, int distance);
// The size unchanged when a pair holds it, else clamped to the nearest pair;
// the pairs bound x and the second axis (2 depth, 1 height).
vector3<int> fit_size_to_allowed_sizes(const vector3<int>& size,
                                       const std::vector<std::pair<int, int>>& allowed, bool also_mirrored,
                                       int second_axis = 2);

// Splits the modules of a walled interior between the doors of a door frame in front of it.
class interior_frame_match
{
public:
    void match(walled_interior* run, doors::frame* door_frame);
};

} // namespace zel
