// Utilities of the interior framework that the product lines call: colours
// on primitives, the conflict checks of a placed part, the quantised
// direction of a size, the division of a width into modules, the door frames
// in front of an interior, keeping clear of angled walls, fitting a size to
// a list of allowed sizes. The interior framework owns them and their names.
// Defined in catalogue/interiors/interior_util.cpp: the conflict checks run
// the conflict visitor (catalogue/interiors/conflict_visitor.h), which knows
// the parts of every level.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class interior_info;

namespace primitives {
class basic_object;
class custom;
} // namespace primitives

namespace zel {

class floor_panel;
class interior;
class object;
class object_space;
class sized_object;

namespace doors {
class frame;
}

// How a width divides into modules: count, how far the modules together
// overshoot the available width (so many modules are 1 narrower), module width.
struct module_division
{
    int count = 0;
    int excess = 0;
    int width = 0;
};

// The colour's brush, pen and texture on the primitive; a colour without
// texture switches texturing off. Nothing for a null colour.
void apply_color_to_primitive(primitives::basic_object* primitive, const refcount_ptr<object_color>& color,
                              bool rotated);
// Only brush and texture (a textured colour draws on a near-white brush); the pen stays.
void apply_color_to_primitive_basic(primitives::basic_object* primitive,
                                    const refcount_ptr<object_color>& color);
// Gives a part read from a design its colour's look (reading stores the
// colour without on_set_color): through on_set_color, or only on one
// primitive where on_set_color would also recolour other parts. Nothing
// for a part without colour.
void show_read_color(object& part);
void show_read_color(const object& part, primitives::basic_object& look, bool rotated);
// The colour as the named style of a custom shape.
void apply_color_and_pen_to_primitive(primitives::custom* primitive, const refcount_ptr<object_color>& color,
                                      const std::string& style_name);
void copy_primitive_style(const primitives::basic_object* from, primitives::basic_object* to);
// How far a is turned against b in the room, to whole degrees (halves to
// even), in (-180, 180].
int rounded_rotation_between(const object& a, const object& b);
// Lets every object in conflict with a placed part accept a conflict visitor
// of the mode (0 test, 1 resolve).
void check_conflicts(object* part, int mode);
// Whether a part, standing as its own placing box, conflicts with one of the
// listed objects (the conflict visitor's test mode; what skip names is passed
// over): the conflict rules know the parts of every level.
bool conflicts_with_any(sized_object& part, const std::vector<sized_object*>& listed,
                        const std::function<bool(const sized_object*)>& skip);
// The rotation (0, 90, 180 or 270) of a size's direction, and the size turned into it.
int quantize_direction(const vector3<int>& size, vector3<int>& out);
// The size held to an envelope of (largest width, largest height) pairs: kept
// when some pair allows both |width| and |height|; otherwise the pair nearest
// to (|width|, |height|) by the length of the differences (the earlier on a
// tie) caps each of the two, keeping its sign. With swapped, each pair also
// counts with its two values exchanged, right after it. The depth stays.
vector3<int> clamp_size_to_envelope(const vector3<int>& size, const std::vector<std::pair<int, int>>& envelope,
                                    bool swapped);
// The equal division of an available width into modules with a gap between
// them. A fixed count or a largest module width of -1 means none.
module_division compute_module_division(const interior* run, int available_width, int gap, int fixed_count,
                                        int max_module_width);
// The door frames of the sliding-door systems parallel to the interior whose
// front lies more than 0 and at most max_distance beyond the interior's depth.
std::vector<doors::frame*> find_frames_in_front(const interior* run, int max_distance);
// Sets the named flag when `value` is true and removes it otherwise; true
// when the flag changed.
bool set_flag_to(object* o, const char* name, bool value);
// Moves a point (world coordinates) at which the object would stand so that
// its footprint keeps the distance from every wall at an angle to it.
bool keep_clear_of_angled_walls(const object* o, vector3<int>& point, int distance);
// Whether the four floor corners of the object's box lie in its object
// space's room or on a wall; true outside an object space.
bool floor_corners_in_room(const sized_object& o);
// The top-level floor panels whose plan area overlaps the box of `o` at the
// position and size (modelbase overlap_world_xz_area), in the object map's
// order.
std::vector<floor_panel*> find_floor_panels_under(object_space& space, const object* o,
                                                  const vector3<int>& position, const vector3<int>& size);
// The size unchanged when a pair holds it, else clamped to the nearest pair;
// the pairs bound x and the second axis (2 depth, 1 height).
vector3<int> fit_size_to_allowed_sizes(const vector3<int>& size,
                                       const std::vector<std::pair<int, int>>& allowed, bool also_mirrored,
                                       int second_axis = 2);

} // namespace zel
