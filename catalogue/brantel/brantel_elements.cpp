// The Brantel element base: its placing, its neighbour snap and the queries
// over the elements and top plates of a design.
#include "catalogue/brantel/brantel_elements.h"

#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace zel {

namespace brantel_elements {

// A rotation in whole degrees, rounded half up, within [0, 360).
int whole_degrees(double rotation)
{
    // The floor of rotation + 0.5 also rounds negative angles half up: 89.5 gives 90 and -89.5
    // gives -89.
    const int whole = static_cast<int>(std::floor(rotation + 0.5));
    // The remainder keeps the sign of its left operand, so 360 is added before the second one: -90
    // gives -90, then 270. A rotation of 359.6 rounds to 360 and comes out as 0, equal to an
    // unturned element.
    return ((whole % 360) + 360) % 360;
}

// The smallest and largest size of an element, with the width in x, the height in y and the depth
// in z, the order in which clamp_size_to_limits takes them.
struct limits
{
    vector3<int> minimum;
    vector3<int> maximum;
};

// The line's limits of the element (its policy asked with the element).
limits line_limits(const brantel_element_base& element)
{
    const interior_info* policy = element.get_interior_info();
    // Without a policy the range runs from 0 to the largest int, so that clamping to it leaves a
    // positive size as it is.
    if (!policy) {
        return {{0, 0, 0}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                            std::numeric_limits<int>::max()}};
    }
    return {{policy->get_min_width(&element), policy->get_min_height(&element), policy->get_min_depth(&element)},
            {policy->get_max_width(&element), policy->get_max_height(&element), policy->get_max_depth(&element)}};
}

// Walks the children depth first, each match before the matches below it. The object o itself is
// not tested, and the search goes on below a match, so nested parts of the same type are found
// too.
template <class T> std::vector<T*> find_below(object* o)
{
    std::vector<T*> found;
    if (!o) {
        return found;
    }
    for (object* child : o->get_child_objects()) {
        // Skipping a marked child skips its whole subtree: a part that is not marked itself is
        // left out when an ancestor below o is marked.
        if (child->is_marked_for_delete()) {
            continue;
        }
        if (T* match = dynamic_cast<T*>(child)) {
            found.push_back(match);
        }
        std::vector<T*> below = find_below<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The conversion from T* to const object* needs T as a complete type, so the headers of the part
// classes have to be included here. The order of the parts is kept.
template <class T> std::vector<const object*> as_objects(const std::vector<T*>& parts)
{
    return {parts.begin(), parts.end()};
}

// Gives out the holder by reference, so that get_adapt_position_visitor can fill it and
// release_brantel_statics can empty it. All Brantel elements share this one visitor, so state left
// from one placing is still there at the next.
std::unique_ptr<brantel_element_adapt_position_visitor>& position_visitor()
{
    static std::unique_ptr<brantel_element_adapt_position_visitor> visitor;
    return visitor;
}

} // namespace brantel_elements

// ---- brantel_element_base ----

brantel_element_base::brantel_element_base(translation_repository* repository) : interior_object(repository)
{
    // The kinds take the policy's default colour in their constructors: a
    // colour is checked by the part's class, which is not made yet here.
    set_interior_info(find_interior_info("brantel"));
}

// Accepts the position unchanged; the snapping is done by snap_placing_position, reached through
// adapt_placing_position.
bool brantel_element_base::adapt_position(vector3<int>&, int)
{
    return true;
}

void brantel_element_base::do_read_from_xml(const xml::tag& element, const version& application,
                                            const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // Has to follow the base's reading: it looks at the policy that the reading left on the
    // element and replaces it where needed.
    keep_brantel_line(*this, element);
}

// collect_candidates passes over objects that are not top level, so this answer is what lets
// Brantel elements snap to each other.
bool brantel_element_base::is_toplevel_objecttype() const
{
    return true;
}

bool brantel_element_base::adapt_size(vector3<int>&)
{
    return true;
}

object* brantel_element_base::place(const vector3<int>& position, const vector3<int>& size)
{
    // Works on copies, because the correction changes both values and the parameters are const.
    // For a negative size the origin and the size must change together, or the box would move.
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    extra_primitives.clear();
    return sized_object::place(p, s);
}

bool brantel_element_base::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    return snap_placing_position(placed, position);
}

bool brantel_element_base::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    sized_object& o = placed ? *placed : *this;
    const brantel_elements::limits l = brantel_elements::line_limits(*this);
    // In the first step there is no drawn size yet: height and depth start at the line's minimum,
    // and the width is chosen along the bound wall. The wall is looked up in the space of the
    // placed object.
    if (get_placement_step() == 0) {
        size = l.minimum;
        size.x = first_width_along_wall(get_wall_in(o.get_object_space()), o.get_position(), l.minimum.x,
                                        settings::attract_distance);
    }
    // Outside precise placing the depth does not follow the mouse; this also replaces the minimum
    // depth set in the first step.
    if (!precise_placing()) {
        size.z = get_depth();
    }
    const bool result = fit_placing_size(&o, size);
    // Clamps again because fit_placing_size leaves the size unclamped while placing precisely. The
    // result was determined before this clamp, and the size is handed back adapted even when the
    // result is false.
    size = clamp_size_to_limits(size, l.minimum, l.maximum);
    return result;
}

std::string brantel_element_base::get_qtx_article_code() const
{
    return "I022";
}

std::vector<const object*> brantel_element_base::get_brantel_drawers() const
{
    // The finder takes a non-const object because it returns parts that can be changed; the
    // const_cast is confined to this call and the parts leave as const pointers.
    return brantel_elements::as_objects(find_brantel_drawers(const_cast<brantel_element_base*>(this)));
}

std::vector<const object*> brantel_element_base::get_brantel_turning_doors() const
{
    return brantel_elements::as_objects(find_brantel_turning_doors(const_cast<brantel_element_base*>(this)));
}

std::vector<const object*> brantel_element_base::get_brantel_flaps() const
{
    return brantel_elements::as_objects(find_brantel_flaps(const_cast<brantel_element_base*>(this)));
}

void brantel_element_base::element_hook() {}

adapt_position_visitor* brantel_element_base::get_adapt_position_visitor()
{
    // Must be a reference to the holder: the visitor made below has to land in the static, which
    // stays its owner. Callers get a plain pointer that is valid until release_brantel_statics
    // runs.
    auto& visitor = brantel_elements::position_visitor();
    if (!visitor) {
        visitor = std::make_unique<brantel_element_adapt_position_visitor>();
    }
    return visitor.get();
}

bool brantel_element_base::snap_placing_position(sized_object* placed, vector3<int>& position)
{
    sized_object& o = placed ? *placed : *this;
    object_space* space = o.get_object_space();
    // The position is only snapped in the first step; in later steps, or without a space, it is
    // returned as it came.
    if (get_placement_step() != 0 || !space) {
        return true;
    }
    const int attract = settings::attract_distance;
    adapt_position_visitor* visitor = get_adapt_position_visitor();
    // The shared visitor still carries the best distance of the previous snap. Without this reset
    // to the largest int, a small old distance would turn down each new neighbour.
    visitor->set_best_distance(2147483647.0);
    // Both the placed object and this element are handed over, because collect_candidates leaves
    // out both; otherwise the element could snap to itself.
    visitor->set_context_object(&o);
    visitor->set_reference_object(this);
    // Comes before the lookup of the wall below, which reads this binding, and before the
    // neighbour search, which works in the frame of the turned object.
    m_wall.follow(*space, position, attract, precise_placing());
    // A bound wall turns the element to it: the tools that move the box turn
    // it to the viewer on every move.
    if (const wall* bound = get_wall_in(space); bound && !precise_placing()) {
        o.set_rotation(get_global_rotation(*bound));
    }
    position = pull_into_room(*space, position, true);
    const interior_info* policy = get_interior_info();
    // The free floor is measured at the position before the neighbour snap and used after it, so
    // that the snap is held within the floor found here.
    const xz_bounds bounds = free_floor_at(*space, o, position, policy ? policy->get_size_rule() : 0);
    visitor->set_query_point(position);
    // The result point starts as the query point, so that the position stays as it is when no
    // neighbour changes it.
    visitor->set_result_point(position);
    visitor->set_object_position(o.get_position());
    visitor->set_requested_point(position);
    visitor->collect_candidates();
    // Applied after the snap, because a neighbour's edge can lie outside the free floor. The
    // general magnetizing follows last and starts from this corrected point.
    position = keep_in_free_floor(o, visitor->get_result_point(), bounds);
    if (!precise_placing()) {
        position = magnetize_point(*space, position, attract, this, true, false);
    }
    return true;
}

bool brantel_element_base::fit_placing_size(sized_object* placed, vector3<int>& size)
{
    sized_object& o = placed ? *placed : *this;
    const brantel_elements::limits l = brantel_elements::line_limits(*this);
    object_space* space = o.get_object_space();
    if (!space) {
        return false;
    }
    bool result = true;
    if (!precise_placing()) {
        // Lengths are tenths of a millimetre, so the integer division drops the tenths: 6007
        // becomes 6000. It cuts toward zero, so -6007 becomes -6000.
        size.x = size.x / 10 * 10;
        size.y = size.y / 10 * 10;
        bool snapped = false;
        const vector3<double> m = space->magnetize(vector3<double>(size), settings::attract_distance, this, true,
                                                   true, false, snapped, true);
        size = vector3<int>(static_cast<int>(std::floor(m.x)), static_cast<int>(std::floor(m.y)),
                            static_cast<int>(std::floor(m.z)));
        // Magnetizing can push the size past the limits. It is clamped before the floor and
        // ceiling tests, so that they judge the size that is handed back.
        size = clamp_size_to_limits(size, l.minimum, l.maximum);
    }
    const xz_bounds bounds = space->get_xz_bounds(&o, vector3<double>(0.0, 0.0, 0.0), vector3<double>(size), 0);
    // Only the width is compared: a free floor that cuts the depth alone does not make the size
    // fail. The size itself is not reduced to the bounds.
    if (bounds.enforce(size).x != size.x) {
        result = false;
    }
    // The world height of the top is the origin's height plus the new height, since the object
    // does not have its new size yet: an origin at 15000 and a height of 6000 give 21000.
    const int top = o.local_to_world(vector3<int>(0, 0, 0)).y + size.y;
    for (const vector3<int>& corner : footprint_floor_corners(o, size)) {
        const int ceiling = space->limit_height_at(corner.x, corner.z, top);
        // A negative ceiling height does not count as a limit. With a top at 21000, a ceiling of
        // 20500 at one corner fails the size, while one of exactly 21000 passes.
        if (ceiling < top && ceiling >= 0) {
            result = false;
        }
    }
    return result;
}

int brantel_element_base::get_board_thickness() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_side_thickness() : 220;
}

int brantel_element_base::get_front_gap() const
{
    return 20;
}

int brantel_element_base::get_depth_with_fronts() const
{
    const auto* policy = dynamic_cast<const brantel_info*>(get_interior_info());
    // When the element's own policy is not a brantel_info, the registered Brantel line answers
    // instead; if that is missing too, a flat 100 is added to the depth. The line gets the element
    // itself so that it can ask for its fronts.
    const brantel_info* line = policy ? policy : dynamic_cast<const brantel_info*>(find_interior_info("brantel"));
    return get_depth() + (line ? line->get_front_allowance(this) : 100);
}

int brantel_element_base::get_variant() const
{
    return 1;
}

wall* brantel_element_base::get_wall() const
{
    return m_wall.get(get_object_space());
}

wall* brantel_element_base::get_wall_in(const object_space* space) const
{
    return m_wall.get(space ? space : get_object_space());
}

// ---- brantel_element_adapt_position_visitor ----

void brantel_element_adapt_position_visitor::collect_candidates()
{
    auto* moving = dynamic_cast<sized_object*>(get_context_object());
    // Returning early leaves the result point as the caller set it.
    if (!moving || !moving->get_object_space()) {
        return;
    }
    const int attract = settings::attract_distance;
    const vector3<int> s = moving->get_size();
    const vector3<int> ql = moving->world_to_local(get_query_point());
    // A width can be negative while it is being drawn, so the ends are sorted: an origin at 0 with
    // a width of -6000 covers -6000 to 0.
    const int moving_low = std::min(ql.x, ql.x + s.x);
    const int moving_high = std::max(ql.x, ql.x + s.x);
    std::vector<sized_object*> candidates;
    for (const auto& [id, o] : moving->get_object_space()->get_objects()) {
        auto* candidate = dynamic_cast<sized_object*>(o);
        if (!candidate || !candidate->is_toplevel_objecttype() || candidate == moving ||
            candidate == get_reference_object() || candidate->is_marked_for_delete()) {
            continue;
        }
        // Both corners are taken into the moving object's frame, so that one comparison along x
        // serves for any rotation. A candidate turned by 180 degrees has its far corner at the
        // smaller x.
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), candidate, moving);
        const vector3<int> b = transform_coords(candidate->get_size(), candidate, moving);
        // The candidate's extent along the moving object's width runs from its
        // origin to its far corner.
        const int low = std::min(a.x, b.x);
        const int high = std::max(a.x, b.x);
        // With an attract distance of 500 and a moving extent of 0 to 6000, a candidate starting
        // at 6400 is kept and one starting at 6600 is dropped. Along the depth only the
        // candidate's origin counts, not its extent.
        if (low - attract > moving_high || high + attract < moving_low || std::abs(a.z - ql.z) >= 10000) {
            continue;
        }
        candidates.push_back(candidate);
    }
    for (sized_object* candidate : candidates) {
        // Passing true lets a derived element, such as the drawer element, reach the visit for
        // brantel_element_base, as there is none for its own class. What no visit takes goes to
        // the framework's rule for sized objects.
        if (!candidate->accept(*this, true)) {
            visit_sized_object(*candidate);
        }
    }
}

void brantel_element_adapt_position_visitor::visit_brantel_element_base(brantel_element_base& v)
{
    adapt_to_neighbour(v);
}

void brantel_element_adapt_position_visitor::visit_walled_interior(walled_interior& v)
{
    adapt_to_neighbour(v);
}

void brantel_element_adapt_position_visitor::visit_interior_roof(interior_roof& v)
{
    adapt_to_neighbour(v);
}

void brantel_element_adapt_position_visitor::visit_end_side(end_side& v)
{
    adapt_to_neighbour(v);
}

void brantel_element_adapt_position_visitor::adapt_to_neighbour(sized_object& neighbour)
{
    const auto* moving = dynamic_cast<const sized_object*>(get_context_object());
    if (!moving) {
        return;
    }
    const int attract = settings::attract_distance;
    // In the neighbour's own frame its box runs from 0 to W, H and D, so the edges can be compared
    // as plain numbers. This takes the two objects to be parallel; the depth coordinate is left as
    // it is.
    const vector3<int> p = neighbour.world_to_local(get_query_point());
    vector3<int> r = p;
    const int W = neighbour.get_width();
    const int H = neighbour.get_height();
    const int D = neighbour.get_depth();
    const vector3<int> s = moving->get_size();
    const int half = attract / 2;
    // Boxes that only share a face count as touching, because the comparisons include equality.
    const bool touching = p.x + s.x >= 0 && p.x <= W && p.z + s.z >= 0 && p.z <= D && p.y + s.y >= 0 && p.y <= H;
    bool found = false;
    auto snap_axis = [&](int pv, int extent, int size_of, int& out) {
        // Each pair names an edge of the moving object (its origin or its far end) and an edge of
        // the neighbour (0 or its extent). This covers both standing side by side and being flush.
        const std::pair<int, int> pairs[] = {{0, 0}, {size_of, 0}, {0, extent}, {size_of, extent}};
        int best = std::numeric_limits<int>::max();
        for (const auto& [offset, level] : pairs) {
            const int d = std::abs(offset + pv - level);
            // With half at 250, a position of -5900 and a width of 6000, the far end lies 100 from
            // the neighbour's left edge, so the position becomes 0 - 6000 = -6000. A distance of
            // exactly half does not snap, and on a tie the earlier pair stays.
            if (d < half && d < best) {
                best = d;
                out = level - offset;
                found = true;
            }
        }
    };
    // The two axes snap independently and share the found flag, so a hit on one axis is enough to
    // offer a point.
    snap_axis(p.y, H, s.y, r.y);
    snap_axis(p.x, W, s.x, r.x);
    const auto length = [](const vector3<int>& a, const vector3<int>& b) {
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        const double dz = a.z - b.z;
        return static_cast<int>(std::sqrt(dx * dx + dy * dy + dz * dz));
    };
    int best = 2147483647;
    if (found) {
        best = length(p, r);
    }
    // A sideways snap onto a neighbour that is already touched counts as distance 0, so it beats a
    // nearer edge of a cabinet that is not touched. A snap in height alone keeps its real
    // distance.
    if (r.x != p.x) {
        best = touching ? 0 : length(p, r);
    }
    // The comparison is strict: of two neighbours at the same distance the one visited first keeps
    // the result. The point goes back to world coordinates, since each neighbour has its own
    // frame.
    if (found && best < get_best_distance()) {
        set_best_distance(best);
        set_result_point(neighbour.local_to_world(r));
    }
}

// ---- Free functions ----

vector3<int> clamp_size_to_limits(const vector3<int>& size, const vector3<int>& minimum, const vector3<int>& maximum)
{
    // sign(v) * min(max(|v|, lo), hi); a length that is then 0 becomes lo.
    const auto signed_clamp = [](int v, int lo, int hi) {
        // With limits of 4000 and 12000, -300 becomes -4000 and 15000 becomes 12000. A length of 0
        // has no sign to keep and ends as 4000. Should the minimum exceed the maximum, the maximum
        // wins.
        const int magnitude = std::min(std::max(std::abs(v), lo), hi);
        const int r = v < 0 ? -magnitude : v > 0 ? magnitude : 0;
        return r == 0 ? lo : r;
    };
    return {signed_clamp(size.x, minimum.x, maximum.x), signed_clamp(size.y, minimum.y, maximum.y),
            std::min(std::max(size.z, minimum.z), maximum.z)};
}

std::vector<brantel_element_base*> find_brantel_elements(const object_space* space)
{
    std::vector<brantel_element_base*> found;
    if (!space) {
        return found;
    }
    // Elements marked for deletion are included; a caller that must not see them has to filter, as
    // find_elements_at_level does.
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        if (auto* element = dynamic_cast<brantel_element_base*>(it->second)) {
            found.push_back(element);
        }
    }
    return found;
}

std::vector<brantel_top*> find_brantel_tops(const object_space* space)
{
    std::vector<brantel_top*> found;
    if (!space) {
        return found;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        if (auto* top = dynamic_cast<brantel_top*>(it->second)) {
            found.push_back(top);
        }
    }
    return found;
}

int element_top_level(const brantel_element_base& element)
{
    // The size is the far corner in the element's own frame, so its world y is the top as long as
    // the element stands upright.
    return element.local_to_world(element.get_size()).y;
}

std::vector<brantel_element_base*> find_elements_at_level(const object_space* space, element_level_query query)
{
    std::vector<brantel_element_base*> kept;
    for (brantel_element_base* e : find_brantel_elements(space)) {
        if (e->is_marked_for_delete()) {
            continue;
        }
        // In the element's own frame the span can be tested against 0 and the width, height and
        // depth, whatever way the element is turned.
        const vector3<int> f = e->world_to_local(query.from);
        const vector3<int> t = e->world_to_local(query.to);
        if (brantel_elements::whole_degrees(get_global_rotation(*e)) !=
            brantel_elements::whole_degrees(query.rotation)) {
            continue;
        }
        // The bounds are strict, here and for the width below: a span that runs exactly along the
        // back at z = 0, or that only meets a side edge, does not count as meeting the element.
        if (!(std::max(f.z, t.z) > 0 && std::min(f.z, t.z) < e->get_depth())) {
            continue;
        }
        if (!(std::max(f.x, t.x) > 0 && std::min(f.x, t.x) < e->get_width())) {
            continue;
        }
        // Compared without tolerance: a top that is a tenth of a millimetre off is not found.
        if (element_top_level(*e) != query.level) {
            continue;
        }
        // At least one of above and below must be set in the query; with both left at their
        // default of false, nothing is found. A span exactly at the top still counts as above.
        const bool on_above = query.above && std::min(f.y, t.y) >= e->get_height();
        const bool on_below = query.below && std::max(f.y, t.y) <= 0;
        if (!on_above && !on_below) {
            continue;
        }
        // Unless partial hits are wanted, the span must cover the full width: for an element 6000
        // wide, 0 to 6000 passes and 100 to 6000 does not.
        if (!query.partial && !(std::min(f.x, t.x) <= 0 && std::max(f.x, t.x) >= e->get_width())) {
            continue;
        }
        kept.push_back(e);
    }
    // Left to right along the first element's x axis: one key per element, so
    // that the order is strict also for rotations that differ by a fraction.
    if (!kept.empty()) {
        const brantel_element_base* frame = kept.front();
        std::stable_sort(kept.begin(), kept.end(), [frame](const brantel_element_base* a, const brantel_element_base* b) {
            return transform_coords(vector3<double>(0.0, 0.0, 0.0), a, frame).x <
                   transform_coords(vector3<double>(0.0, 0.0, 0.0), b, frame).x;
        });
    }
    return kept;
}

std::vector<brantel_element_base*> find_elements_at_element_top(const object_space* space,
                                                                 const brantel_element_base* element,
                                                                 element_level_query query)
{
    if (!element) {
        return {};
    }
    // Overwrites any level the caller set; the query is a copy, so the caller's own stays as it
    // was. The element itself is found as well when the span meets it.
    query.level = element_top_level(*element);
    return find_elements_at_level(space, query);
}

std::vector<brantel_element_base*> find_elements_at_top_plate(const object_space* space, const brantel_top* top,
                                                              element_level_query query)
{
    if (!top) {
        return {};
    }
    // The level is the height of the plate's origin, so an element is found only when its top lies
    // exactly there.
    query.level = top->local_to_world(vector3<int>(0, 0, 0)).y;
    return find_elements_at_level(space, query);
}

bool is_centred_flap_grip(const interior_grip* grip)
{
    // A null grip fails each of these casts and so counts as centred. A class derived from one of
    // the listed grips is treated like that grip.
    return !(dynamic_cast<const grip_internal*>(grip) || dynamic_cast<const grip_square_narrow*>(grip) ||
             dynamic_cast<const grip_square_wide*>(grip) || dynamic_cast<const grip_3187_inlaying*>(grip) ||
             dynamic_cast<const grip_3188_arch*>(grip));
}

std::vector<brantel_module*> find_brantel_modules(object* o)
{
    return brantel_elements::find_below<brantel_module>(o);
}

brantel_module* first_brantel_module(object* o)
{
    // The whole list is built to take its first entry, which keeps this in line with the order and
    // the deletion rule of find_brantel_modules.
    const std::vector<brantel_module*> modules = find_brantel_modules(o);
    return modules.empty() ? nullptr : modules.front();
}

std::vector<brantel_drawer*> find_brantel_drawers(object* o)
{
    return brantel_elements::find_below<brantel_drawer>(o);
}

std::vector<brantel_flap*> find_brantel_flaps(object* o)
{
    return brantel_elements::find_below<brantel_flap>(o);
}

brantel_flap* first_brantel_flap(object* o)
{
    const std::vector<brantel_flap*> flaps = find_brantel_flaps(o);
    return flaps.empty() ? nullptr : flaps.front();
}

std::vector<brantel_turning_door*> find_brantel_turning_doors(object* o)
{
    return brantel_elements::find_below<brantel_turning_door>(o);
}

brantel_element_base* find_brantel_element(const object* o)
{
    // Starts at the parent, so an element passed in is not returned for itself; a null object
    // gives null.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* element = dynamic_cast<brantel_element_base*>(p)) {
            return element;
        }
    }
    return nullptr;
}

void keep_brantel_line(interior_object& part, const xml::tag& element)
{
    const interior_info* line = find_interior_info("brantel");
    const interior_info* read = part.get_interior_info();
    // The policies are compared by address, so the part counts as being on the line only if it
    // holds the very object that find_interior_info returns.
    if (!line || read == line) {
        return;
    }
    // A part without a policy is moved to the line silently; only a different line is reported,
    // and its id must be read before it is replaced below.
    if (read) {
        report_bad_value(element, "interior_info",
                         "the line \"" + read->get_id() + "\" makes no Brantel part; the Brantel line taken");
    }
    part.set_interior_info(line);
}

void release_brantel_statics()
{
    // Empties the holder and destroys the visitor, so pointers obtained from
    // get_adapt_position_visitor must not be used afterwards. A later call there would build a new
    // one.
    brantel_elements::position_visitor().reset();
    release_brantel_module_statics();
}

} // namespace zel
