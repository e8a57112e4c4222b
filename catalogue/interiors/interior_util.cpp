// Colours on primitives, the conflict check of a placed part, quantised
// directions, the equal division of a width, door frames in front of an
// interior, keeping clear of angled walls and fitting sizes to allowed ones.
#include "catalogue/part_base/interior_util.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/policies/interior_info.h"
#include "graphics/primitives/custom.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "util/rounding_mode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zel {

namespace {

// a / b rounded up, for b > 0.
int ceil_division(int a, int b)
{
    // Integer division cuts towards zero, which already rounds a negative quotient up: 7 / 3 gives
    // 9 / 3 = 3, and -7 / 3 gives -2.
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

bool color_has_texture(const object_color::texture_params& params)
{
    return params.texture_id != 0 || params.normal_map_id != 0;
}

// Zero stays zero here, so a size without length remains empty when it is rebuilt from sign and
// length.
int sign_of_length(int v)
{
    return (v > 0) - (v < 0);
}

// The four plan corners of a box turned by the rotation about its origin.
std::array<geometry::vector<double, 2>, 4> plan_corners(const vector3<double>& origin, double rotation,
                                                       double width, double depth)
{
    const geometry::vector<double, 2> o(origin.x, origin.z);
    // The corners go round the box in order, so neighbouring entries form an edge;
    // plan_areas_overlap relies on that.
    return {o, o + rotate(geometry::vector<double, 2>(width, 0.0), rotation),
            o + rotate(geometry::vector<double, 2>(width, depth), rotation),
            o + rotate(geometry::vector<double, 2>(0.0, depth), rotation)};
}

// Whether two plan rectangles share an area (touching edges do not):
// separated along no edge direction of either.
bool plan_areas_overlap(const std::array<geometry::vector<double, 2>, 4>& a,
                        const std::array<geometry::vector<double, 2>, 4>& b)
{
    for (const auto* r : {&a, &b}) {
        // Two edges of each rectangle are enough, as the opposite ones are parallel. One direction
        // in which the projections lie apart proves that the areas do not meet.
        for (int i = 0; i < 2; ++i) {
            const geometry::vector<double, 2> edge = (*r)[static_cast<std::size_t>(i) + 1] - (*r)[static_cast<std::size_t>(i)];
            const geometry::vector<double, 2> axis(-edge[1], edge[0]);
            auto span = [&](const std::array<geometry::vector<double, 2>, 4>& q) {
                double lo = std::numeric_limits<double>::max();
                double hi = std::numeric_limits<double>::lowest();
                for (const auto& p : q) {
                    const double t = p[0] * axis[0] + p[1] * axis[1];
                    lo = std::min(lo, t);
                    hi = std::max(hi, t);
                }
                return std::pair<double, double>(lo, hi);
            };
            const auto sa = span(a);
            const auto sb = span(b);
            // The axis is not normalised, so projections grow with the edge length and the margin
            // grows with them. Spans 0 to 100 and 100 to 200 count as apart. A box without width
            // or depth yields a zero axis, on which both spans collapse to 0, so it overlaps
            // nothing.
            const double margin = 1e-6 * std::max(1.0, axis.length());
            if (sa.second <= sb.first + margin || sb.second <= sa.first + margin) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::vector<floor_panel*> find_floor_panels_under(object_space& space, const object* o, const vector3<int>& position,
                                                  const vector3<int>& size)
{
    std::vector<floor_panel*> found;
    // The position is given in the frame of the object's parent and need not be where the object
    // stands now. Without an object or a parent it is taken as a point of the room.
    const object* frame = o ? o->get_frame_parent() : nullptr;
    const vector3<double> origin = frame ? frame->local_to_world(vector3<double>(position)) : vector3<double>(position);
    double rotation = o ? o->get_rotation() : 0.0;
    // The rotations of all parents are added up, so the box is compared in the room's directions.
    for (const object* up = frame; up; up = up->get_frame_parent()) {
        rotation += up->get_rotation();
    }
    const auto box = plan_corners(origin, rotation, size.x, size.z);
    for (const auto& entry : space.get_objects()) {
        auto* panel = dynamic_cast<floor_panel*>(entry.second);
        // A panel's position and rotation are used below as room values, which holds only for
        // panels without a parent; the object itself is left out too.
        if (!panel || panel == o || panel->get_parent()) {
            continue;
        }
        if (plan_areas_overlap(box, plan_corners(vector3<double>(panel->get_position()), panel->get_rotation(),
                                                 panel->get_width(), panel->get_depth()))) {
            found.push_back(panel);
        }
    }
    return found;
}

bool floor_corners_in_room(const sized_object& o)
{
    const object_space* space = o.get_object_space();
    if (!space) {
        return true;
    }
    const vector3<int> size = o.get_size();
    const vector3<int> corners[] = {{0, 0, 0}, {size.x, 0, 0}, {size.x, 0, size.z}, {0, 0, size.z}};
    for (const vector3<int>& corner : corners) {
        const vector3<int> p = o.local_to_world(corner);
        // A corner lying on a wall still counts as inside, so a run standing flush against its
        // wall passes. One corner outside is enough to fail.
        if (!space->contains_point(p.x, p.z) && !space->point_is_on_wall(p.x, p.z)) {
            return false;
        }
    }
    return true;
}

bool set_flag_to(object* o, const char* name, bool value)
{
    // The result tells whether the flag changed, so a caller can leave out work that depends on it
    // when nothing did.
    if (o->get_flag(name) == value) {
        return false;
    }
    if (value) {
        o->set_flag(name);
    } else {
        o->remove_flag(name);
    }
    return true;
}

int rounded_rotation_between(const object& a, const object& b)
{
    // nearbyint follows the rounding mode in force, so the mode is set for this scope and the
    // result does not depend on the caller's.
    const util::scoped_rounding_mode nearest(FE_TONEAREST);
    const int turn = static_cast<int>(std::nearbyint(mod_angle(get_global_rotation(a) - get_global_rotation(b))));
    // A half turn can come out with either sign; it is folded to 180 so that callers compare with
    // one value.
    return turn == -180 ? 180 : turn;
}

// ---- Colours on primitives ----

void apply_color_to_primitive(primitives::basic_object* primitive, const refcount_ptr<object_color>& color,
                              bool rotated)
{
    // Without a colour the primitive keeps the look it has.
    if (!primitive || !color) {
        return;
    }
    const object_color::texture_params& params = color->get_texture_params();
    const graphics::brush brush(color->get_draw_color());
    primitive->set_brush(brush);
    if (color_has_texture(params)) {
        primitive->enable_texturing(true);
        primitive->set_texture_rotated(rotated);
        primitive->set_texture_id(params.texture_id);
        primitive->set_norm_map_id(params.normal_map_id);
        primitive->set_texgen_mode(graphics::texgen_box);
        // The scale is passed on as a reciprocal: a scale_u of 4 gives 0.25, so neither scale may
        // be zero for a textured colour.
        primitive->set_texture_scale(1.0 / params.scale_u, 1.0 / params.scale_v);
        primitive->set_texture_mode(static_cast<graphics::texture_mode>(params.texture_mode));
    } else {
        // The texture state is cleared explicitly, because the primitive may still carry the
        // texture of an earlier colour.
        primitive->enable_texturing(false);
        primitive->set_texture_id(0);
        primitive->set_norm_map_id(0);
        primitive->set_texture_mode(static_cast<graphics::texture_mode>(0));
    }
    primitive->set_pen(get_normal_pen(brush));
}

void apply_color_to_primitive_basic(primitives::basic_object* primitive, const refcount_ptr<object_color>& color)
{
    if (!primitive || !color) {
        return;
    }
    const object_color::texture_params& params = color->get_texture_params();
    // Only the texture id counts here: a colour with just a normal map is drawn plain, unlike in
    // apply_color_to_primitive. Pen, rotation and texture mode are not touched.
    if (params.texture_id != 0) {
        primitive->set_brush(graphics::brush(graphics::color(255, 255, 255, 254)));
        primitive->enable_texturing(true);
        primitive->set_texture_id(params.texture_id);
        primitive->set_texgen_mode(graphics::texgen_box);
        primitive->set_texture_scale(1.0 / params.scale_u, 1.0 / params.scale_v);
    } else {
        primitive->set_brush(graphics::brush(color->get_draw_color()));
    }
}

void show_read_color(object& part)
{
    if (const refcount_ptr<object_color> color = part.get_color()) {
        // Old and new colour are the same on purpose: the call runs the part's own reaction to a
        // colour without changing the colour.
        part.on_set_color(color, color);
    }
}

void show_read_color(const object& part, primitives::basic_object& look, bool rotated)
{
    if (const refcount_ptr<object_color> color = part.get_color()) {
        apply_color_to_primitive(&look, color, rotated);
    }
}

void apply_color_and_pen_to_primitive(primitives::custom* primitive, const refcount_ptr<object_color>& color,
                                      const std::string& style_name)
{
    if (!primitive || !color) {
        return;
    }
    const object_color::texture_params& params = color->get_texture_params();
    const graphics::brush brush(color->get_draw_color());
    graphics::texture_info texture;
    // For a plain colour the texture stays default constructed, and the style is set with brush
    // and pen all the same.
    if (color_has_texture(params)) {
        texture = graphics::texture_info(params.texture_id, params.normal_map_id, graphics::texgen_box,
                                         static_cast<graphics::texture_mode>(params.texture_mode),
                                         1.0 / params.scale_u, 1.0 / params.scale_v, true);
    }
    primitive->set_style(style_name, brush, get_normal_pen(brush), texture);
}

void copy_primitive_style(const primitives::basic_object* from, primitives::basic_object* to)
{
    if (!from || !to) {
        return;
    }
    // Brush and texture settings are copied one by one; the pen is not among them, so the target
    // keeps its own.
    to->set_brush(from->get_brush());
    to->enable_texturing(from->texturing_enabled());
    to->set_texture_rotated(from->texture_rotated());
    to->set_texture_id(from->get_texture_id());
    to->set_norm_map_id(from->get_norm_map_id());
    to->set_texgen_mode(from->get_texgen_mode());
    const auto [u, v] = from->get_texture_scale();
    to->set_texture_scale(u, v);
    to->set_texture_mode(from->get_texture_mode());
}

// ---- Conflicts ----

void check_conflicts(object* part, int mode)
{
    // A null part and one without a size both end here, as the cast gives null for either.
    auto* placed = dynamic_cast<sized_object*>(part);
    if (!placed) {
        return;
    }
    conflict_visitor visitor;
    visitor.set_mode(mode);
    visitor.set_placing_box(placed);
    visitor.set_placed_object(placed);
    // The conflicting objects are searched here and the loop's answer is dropped;
    // conflicts_with_any takes a ready list and returns the answer.
    run_conflict_loop(visitor, find_conflicting_objects(placed, true));
}

bool conflicts_with_any(sized_object& part, const std::vector<sized_object*>& listed,
                        const std::function<bool(const sized_object*)>& skip)
{
    // The part serves both as the placed object and as the placing box. The mode is fixed at 0,
    // and the skip function is handed on to the loop.
    conflict_visitor visitor;
    visitor.set_mode(0);
    visitor.set_placed_object(&part);
    visitor.set_placing_box(&part);
    return run_conflict_loop(visitor, listed, skip);
}

// ---- Directions and divisions ----

vector3<int> clamp_size_to_envelope(const vector3<int>& size, const std::vector<std::pair<int, int>>& envelope,
                                    bool swapped)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [w, h] : envelope) {
        pairs.emplace_back(w, h);
        if (swapped) {
            pairs.emplace_back(h, w);
        }
    }
    const int aw = std::abs(size.x);
    const int ah = std::abs(size.y);
    const std::pair<int, int>* nearest = nullptr;
    double best = 0.0;
    for (const auto& pair : pairs) {
        // A size that fits within a single pair is returned untouched, however far other pairs are
        // from it.
        if (pair.first >= aw && pair.second >= ah) {
            return size;
        }
        const double d = std::hypot(static_cast<double>(aw - pair.first), static_cast<double>(ah - pair.second));
        // The strict comparison keeps the first of equally near pairs. The pointer stays valid
        // because pairs no longer grows at this point.
        if (!nearest || d < best) {
            nearest = &pair;
            best = d;
        }
    }
    if (!nearest) {
        return size;
    }
    vector3<int> s = size;
    // Each side is only cut, not enlarged, and keeps its sign. With pairs 2000 x 1000 and 1000 x
    // 3000, a size of 2400 x -1200 is nearest to the first (distance about 447) and becomes 2000 x
    // -1000.
    s.x = (size.x < 0 ? -1 : 1) * std::min(nearest->first, aw);
    s.y = (size.y < 0 ? -1 : 1) * std::min(nearest->second, ah);
    return s;
}

// The longer plan side becomes the run's x, and the returned angle is what the caller has to add
// to the rotation. Equal sides are not taken as lying along x, so they get a quarter turn.
int quantize_direction(const vector3<int>& size, vector3<int>& out)
{
    const int ax = std::abs(size.x);
    const int az = std::abs(size.z);
    out.y = size.y;
    if (ax > az) {
        if (size.z >= 0) {
            out.x = size.x;
            out.z = size.z;
            return 0;
        }
        out.x = -size.x;
        out.z = -size.z;
        return 180;
    }
    if (size.x < 0) {
        out.x = -size.z;
        out.z = size.x;
        return 90;
    }
    out.x = size.z;
    out.z = -size.x;
    return 270;
}

module_division compute_module_division(const interior* run, int available_width, int gap, int fixed_count,
                                        int max_module_width)
{
    const interior_info* policy = run ? run->get_interior_info() : nullptr;
    int widest = 0;
    bool extends = true;
    bool outer_sides = true;
    if (policy) {
        widest = policy->get_max_width(run);
        // A standard width above the line's maximum raises the limit.
        for (int w : policy->get_standard_widths()) {
            widest = std::max(widest, w);
        }
        extends = policy->extends_last_module();
        outer_sides = policy->duplicates_outer_sides();
    }
    // The caller's limit can only lower the widest module. Without a policy the widest stays 0,
    // which later means a single module.
    if (max_module_width > 0) {
        widest = std::min(max_module_width, widest);
    }
    const int step = extends ? widest + gap : widest;
    int available = available_width;
    // The division reckons with one gap per module; a run without outer sides has two sides fewer,
    // so their room is added to what can be shared out.
    if (!outer_sides) {
        available += 2 * gap;
    }
    module_division division;
    // A fixed count goes before all width limits, and zero is a valid one; a negative value asks
    // for the count to be computed.
    if (fixed_count >= 0) {
        division.count = fixed_count;
    } else if (widest <= 0) {
        division.count = 1; // no width limit: the whole width is one module
    } else {
        division.count = std::max(0, ceil_division(available, step));
    }
    // With 20001 to share, a gap of 180 and a step of 6180 the count is 4, the width 5001 - 180 =
    // 4821 and the excess 4 * 5001 - 20001 = 3: rounding up makes the modules slightly too wide
    // together, and excess tells by how much. A count of zero would divide by zero, so it takes
    // the whole width less one gap.
    division.width = division.count != 0 ? ceil_division(available, division.count) - gap : available - gap;
    division.excess = (division.width + gap) * division.count - available;
    return division;
}

// ---- Door frames in front ----

std::vector<doors::frame*> find_frames_in_front(const interior* run, int max_distance)
{
    std::vector<doors::frame*> frames;
    object_space* space = run ? run->get_object_space() : nullptr;
    if (!space) {
        return frames;
    }
    for (const auto& entry : space->get_objects()) {
        auto* system = dynamic_cast<doors::system*>(entry.second);
        if (!system) {
            continue;
        }
        // The angle is rounded to whole degrees, so a system that is turned by a small fraction
        // still counts as parallel.
        const int turn = rounded_rotation_between(*system, *run);
        vector3<double> front;
        if (turn == 0) {
            // The reference point lies on the system's face towards the run: its z = 0 when both
            // are turned alike, its full depth when it is turned round.
            front = vector3<double>(0.0, 0.0, 0.0);
        } else if (turn == 180) {
            front = vector3<double>(0.0, 0.0, system->get_depth());
        } else {
            continue; // systems at other angles are not in front
        }
        // The distance is measured from the run's front in the run's own frame. With a depth of
        // 6000 and a face at 6500 the gap is 500. A face flush with the front or behind it is not
        // in front, and the sideways position is not looked at.
        const double gap = transform_coords(front, system, run).z - run->get_depth();
        if (gap > 0.0 && gap <= max_distance) {
            const doors::inner_system* inner = system->get_inner_system();
            if (doors::frame* f = inner ? inner->get_frame() : nullptr) {
                frames.push_back(f);
            }
        }
    }
    return frames;
}

// ---- Walls at an angle ----

bool keep_clear_of_angled_walls(const object* o, vector3<int>& point, int distance)
{
    const object_space* space = o ? o->get_object_space() : nullptr;
    const auto* part = dynamic_cast<const sized_object*>(o);
    if (!space || !part) {
        return true;
    }
    for (const auto& entry : space->get_walls()) {
        const wall* w = entry.second;
        // Walls parallel to the part, in either direction, are left out; those at a right angle
        // are treated like any other angle.
        if (rounded_rotation_between(*part, *w) % 180 == 0) {
            continue;
        }
        // The point and the far corner of the footprint, in the wall's frame
        // (x along the wall, z away from it into the room).
        const vector3<double> far_corner =
            vector3<double>(point) + turn_about_y(vector3<double>(part->get_size()), get_global_rotation(*part));
        // Both corners are worked out anew for each wall, because an earlier wall may have moved
        // the point.
        vector3<double> p = transform_coords(vector3<double>(point), nullptr, w);
        vector3<double> q = transform_coords(far_corner, nullptr, w);
        const double width = w->get_width();
        // The wall matters only when the span between the two corners reaches past its start,
        // begins before its end and has a part on the room side.
        if ((p.x > 0.0 || q.x > 0.0) && (p.x < width || q.x < width) && (p.z > 0.0 || q.z > 0.0)) {
            // Both corners move by the same amount, so the footprint is shifted and not deformed.
            // With a distance of 100, p.z = 40 and q.z = 900 become 100 and 960; with p.z = 500
            // and q.z = -20 they become 620 and 100.
            if (p.z < distance) {
                q.z += distance - p.z;
                p.z = distance;
            }
            if (q.z < distance) {
                p.z += distance - q.z;
                q.z = distance;
            }
            const vector3<double> moved = transform_coords(p, w, nullptr);
            point = vector3<int>(static_cast<int>(std::lround(moved.x)), static_cast<int>(std::lround(moved.y)),
                                 static_cast<int>(std::lround(moved.z)));
        }
    }
    return true;
}

// ---- Allowed sizes ----

vector3<int> fit_size_to_allowed_sizes(const vector3<int>& size, const std::vector<std::pair<int, int>>& allowed,
                                       bool also_mirrored, int second_axis)
{
    std::vector<std::pair<int, int>> pairs = allowed;
    if (also_mirrored) {
        // The loop reads the original list while pairs grows, since appending to the list being
        // walked would invalidate the iteration.
        for (const auto& [width, depth] : allowed) {
            pairs.emplace_back(depth, width);
        }
    }
    // Only the value 1 selects the height; any other second axis means the depth.
    const bool by_height = second_axis == 1;
    const int second = by_height ? size.y : size.z;
    const int wx = std::abs(size.x);
    const int wa = std::abs(second);
    const std::pair<int, int>* nearest = nullptr;
    double nearest_distance = std::numeric_limits<double>::infinity();
    for (const auto& pair : pairs) {
        // One pair that holds both lengths is enough to keep the size as it is.
        if (pair.first >= wx && pair.second >= wa) {
            return size;
        }
        const double distance = std::hypot(double(pair.first - wx), double(pair.second - wa));
        if (distance < nearest_distance) {
            nearest_distance = distance;
            nearest = &pair;
        }
    }
    // Without allowed sizes there is no limit to fit to.
    if (!nearest) {
        return size;
    }
    vector3<int> fitted = size;
    // Each side is cut to the nearest pair and not enlarged. With 3000 x 2000 allowed, x = -3500
    // and z = 1500 become -3000 and 1500.
    fitted.x = sign_of_length(size.x) * std::min(nearest->first, wx);
    (by_height ? fitted.y : fitted.z) = sign_of_length(second) * std::min(nearest->second, wa);
    return fitted;
}

} // namespace zel
