// The side-position and corner-module models.
#include "catalogue/editing/side_corner_models.h"

#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Resizes the modules beside a module side, or the arms, shelves and height of a corner module,
// and moves the neighbours so that the row stays closed. A setter clamps its value, carries it
// into the neighbours' frames with transform_coords, writes the sizes and then runs a placement
// check, which leaves an error state on the object and a conflict in the model. The neighbours are
// looked up once in the constructor, so a model serves one unchanged row. The side's ranges are
// fixed there too, while the corner's arm ranges are worked out again at each query.
constexpr const char* side_pos_passive_flag = "PASSIVE_POSITION";

// The error-state bit of a side whose placement collides, lies under a too
// low ceiling or leaves the room.
constexpr int side_pos_error_bit = 2;

const interior_info* side_pos_policy(const object* o)
{
    const auto* part = dynamic_cast<const interior_object*>(o);
    return part ? part->get_interior_info() : nullptr;
}

// Rounds to the nearest unit, because a transformed 599.9999 cut to a whole number would give 599
// instead of 600.
int side_pos_x(const vector3<double>& p)
{
    return static_cast<int>(std::lround(p.x));
}

// The interior's origin moved to its own point (x, 0, 0), in the frame of its
// parent; y stays.
void move_to_own_point(walled_interior& interior, int x)
{
    // The point goes by way of the world, so an interior that is turned in its parent changes z as
    // well as x: turned by a quarter, a move of 100 along its row shows up wholly in the parent's
    // z.
    const vector3<double> world = interior.local_to_world(vector3<double>(x, 0, 0));
    const object* frame = interior.get_parent();
    const vector3<double> at = frame ? frame->world_to_local(world) : world;
    vector3<int> p = interior.get_position();
    p.x = static_cast<int>(std::lround(at.x));
    p.z = static_cast<int>(std::lround(at.z));
    interior.set_position(p);
}

// Whether o is the object or lies in it.
bool side_pos_within(const object* o, const object* container)
{
    // A null container holds nothing, so a missing neighbour can be passed and excludes no object
    // from a check.
    return container && (o == container || is_part_of(container, o));
}


} // namespace

const object* linked_module_of(const object* o)
{
    const object_space* space = o ? o->get_object_space() : nullptr;
    std::string id;
    if (const auto* vintra = dynamic_cast<const Vintravar_interior*>(o)) {
        id = vintra->get_module_id();
    } else if (const auto* pellam = dynamic_cast<const pellam_commode_interior*>(o)) {
        id = pellam->get_module_id();
    } else if (const auto* dalent = dynamic_cast<const dalent_commode_interior*>(o)) {
        id = dalent->get_module_id();
    }
    return space && !id.empty() ? space->find_object(id) : nullptr;
}

// ---- the side position ----

edit_module_side_pos::edit_module_side_pos(module_side* side) : edit_sizes("UIFS_PART"), m_side(side)
{
    if (!side) {
        return;
    }
    m_left_module = side->get_left_module();
    m_right_module = side->get_right_module();
    m_left_corner = dynamic_cast<corner_module*>(m_left_module);
    m_right_corner = dynamic_cast<corner_module*>(m_right_module);
    // The order counts: highlight_left and highlight_right address these entries as 0 and 1.
    m_objects = {m_left_module, m_right_module};
    int_range& l = m_left_range;
    int_range& r = m_right_range;
    if (m_left_corner) {
        l = {m_left_corner->get_left_total_depth(), m_left_corner->get_right_corner_width()};
    } else if (m_left_module) {
        if (const interior_info* info = side_pos_policy(m_left_module)) {
            l = {info->get_min_width(m_left_module), info->get_max_width(m_left_module)};
        }
    }
    if (m_right_corner) {
        r = {m_right_corner->get_right_total_depth(), m_right_corner->get_left_corner_width()};
    } else if (m_right_module) {
        if (const interior_info* info = side_pos_policy(m_right_module)) {
            r = {info->get_min_width(m_right_module), info->get_max_width(m_right_module)};
        }
    }
    if (m_left_module && m_right_module) {
        // Both ends are taken in the side's frame, so the span runs along the row from the left
        // module's start to the right module's far end, whatever frames the two modules stand in.
        const vector3<double> a = transform_coords(vector3<double>(0, 0, 0), m_left_module, side);
        const vector3<double> b =
            transform_coords(vector3<double>(m_right_module->get_width(), 0, 0), m_right_module, side);
        m_span = side_pos_x(b) - side_pos_x(a);
        const int w = side->get_width();
        // The four tests fit the ranges to the span, as left, side and right have to add up to it.
        // First a greatest width is cut where it would push the other module below its least: span
        // 1000, side 20, ranges 300 to 800 and 300 to 900 give 680 for both greatest widths, since
        // 1000 - 20 - 300 = 680.
        if (m_span - r.upper - w < l.lower) {
            r.upper = m_span - w - l.lower;
        }
        if (m_span - l.upper - w < r.lower) {
            l.upper = m_span - w - r.lower;
        }
        // Then a least width is raised where the other module cannot fill the rest: span 2000,
        // side 20, ranges 300 to 1200 and 300 to 900 give a right least of 2000 - 20 - 1200 = 780
        // and a left least of 2000 - 20 - 900 = 1080. These tests need the greatest widths already
        // cut above.
        if (l.upper + w + r.lower < m_span) {
            r.lower = m_span - w - l.upper;
        }
        if (l.lower + w + r.upper < m_span) {
            l.lower = m_span - w - r.upper;
        }
    }
}

edit_module_side_pos::~edit_module_side_pos() = default;

void edit_module_side_pos::set_left_width(int width)
{
    if (!m_left_module) {
        return;
    }
    // Lower first, then upper: crossed limits give the upper one.
    width = std::min(std::max(width, m_left_range.lower), m_left_range.upper);
    // Without a right module the 0 is only a filler that apply_widths does not read.
    const int right = m_right_module ? m_span - width - m_side->get_width() : 0;
    apply_widths(width, right);
}

void edit_module_side_pos::set_right_width(int width)
{
    if (!m_right_module) {
        return;
    }
    width = std::min(std::max(width, m_right_range.lower), m_right_range.upper);
    const int left = m_left_module ? m_span - width - m_side->get_width() : 0;
    apply_widths(left, width);
}

void edit_module_side_pos::highlight_left()
{
    if (m_left_module) {
        show_highlight(0, highlight_offset, highlight_margin);
    }
}

void edit_module_side_pos::highlight_right()
{
    if (m_right_module) {
        show_highlight(1, highlight_offset, highlight_margin);
    }
}

// Writes the two widths and moves what lies between them. With a plain left module the side moves
// inside the interior; with a corner or nothing on the left the interior itself starts elsewhere
// and is shifted. The shifts are differences from the old sizes, so they are taken before any
// set_width or set_depth.
void edit_module_side_pos::apply_widths(int left, int right)
{
    auto* interior = dynamic_cast<walled_interior*>(m_side->get_parent());
    if (!interior) {
        return;
    }
    int shift = 0;
    if (m_right_module) {
        // With no left module the interior's start follows the right one: narrowed from 600 to
        // 500, it gives a shift of 100, which moves the start on by the freed 100. A corner lies
        // along this row with its depth, not its width.
        shift = (m_right_corner ? m_right_corner->get_depth() : m_right_module->get_width()) - right;
    }
    if (m_left_module) {
        if (m_left_corner) {
            shift = left - m_left_corner->get_width();
        }
        m_left_module->set_width(left);
        if (m_left_corner) {
            shift_interior(shift);
        } else {
            vector3<int> p = m_side->get_position();
            p.x = m_left_module->get_position().x + left;
            m_side->set_position(p);
        }
    } else {
        shift_interior(shift);
    }
    if (m_right_module) {
        if (m_right_corner) {
            m_right_corner->set_depth(right);
        } else {
            m_right_module->set_width(right);
            if (m_left_corner) {
                // The corner's arm end is measured again in the side's frame: 0 means that the
                // side stands at it, and any other x is the gap the interior still has to move by.
                const vector3<double> end =
                    transform_coords(vector3<double>(m_left_corner->get_width(), 0, 0), m_left_corner, m_side);
                if (const int x = side_pos_x(end); x != 0) {
                    shift_interior(x);
                }
            }
            vector3<int> p = m_right_module->get_position();
            p.x = m_side->get_position().x + m_side->get_width();
            m_right_module->set_position(p);
        }
    }
    interior->relayout_modules();
    check_placement();
    show_highlight(m_selected, highlight_offset, highlight_margin);
}

// d is in the interior's own x: with 100, an interior 2000 wide starts 100 further on and becomes
// 1900 wide. One without modules is only moved and keeps its width.
void edit_module_side_pos::shift_interior(int d)
{
    auto* interior = dynamic_cast<walled_interior*>(m_side->get_parent());
    if (!interior || d == 0) {
        return;
    }
    const bool precise = interior->precise_placing();
    interior->set_flag(side_pos_passive_flag);
    interior->set_precise_placing(true);
    move_to_own_point(*interior, d);
    if (!interior->get_modules().empty()) {
        interior->set_width(interior->get_width() - d);
    }
    interior->set_precise_placing(precise);
    interior->remove_flag(side_pos_passive_flag);
}

// Tests the side's run when it is open at one end at least. The reasons rank in the order of the
// tests: a blocking object goes before a low ceiling, and that before a point outside the room.
// Without a space nothing is tested, which counts as no conflict.
void edit_module_side_pos::check_placement()
{
    auto* interior = dynamic_cast<walled_interior*>(m_side->get_parent());
    if (!interior) {
        return;
    }
    m_conflict_reason = conflict_reason::none;
    m_blocker_name.clear();
    // Between two modules the widths add up to the span, so the closed row takes no new room and
    // is not tested.
    if (m_left_module && m_right_module) {
        m_side->reset_error_state(side_pos_error_bit);
        m_conflict = 0;
        return;
    }
    object_space* space = m_side->get_object_space();
    bool failed = false;
    const vector3<int> at = m_side->get_position();
    const vector3<int> size = m_side->get_size();
    if (space) {
        vector3<double> origin(0, 0, at.z);
        vector3<double> extent(interior->get_width(), interior->get_height(), size.z);
        // With only the left end open, the box starts at the side: at 100 in an interior 2000 wide
        // it covers 100 to 2000.
        if (!m_left_module) {
            origin.x = at.x;
            extent.x -= at.x;
        }
        if (!m_right_module) {
            extent.x = at.x + size.x;
        }
        const collision_box run(interior, origin, extent);
        // At most one corner is set here, as a row between two modules has returned above; it
        // adjoins the run and does not count as in its way.
        const object* allowed = m_left_corner ? static_cast<const object*>(m_left_corner) : m_right_corner;
        for (const collision_box& b : get_toplevel_collision_boxes(*space)) {
            const object* o = b.get_object();
            if (side_pos_within(o, interior) || side_pos_within(o, allowed) ||
                side_pos_within(linked_module_of(o), interior)) {
                continue;
            }
            if (detect_collision(run, b, 0.000001)) {
                failed = true;
                m_conflict_reason = conflict_reason::blocked;
                m_blocker_name = o ? o->get_display_name() : std::string();
                break;
            }
        }
        const interior_info* info = side_pos_policy(m_side);
        const int least = info ? info->get_min_height(m_side) : 0;
        const vector3<double> corners[] = {vector3<double>(0, 0, 0), vector3<double>(size.x, 0, 0),
                                           vector3<double>(0, 0, size.z), vector3<double>(size.x, 0, size.z)};
        for (const vector3<double>& c : corners) {
            const vector3<double> w = m_side->local_to_world(c);
            if (space->limit_height_at(static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.z)),
                                       size.y) < least) {
                failed = true;
                if (m_conflict_reason == conflict_reason::none) {
                    m_conflict_reason = conflict_reason::low_ceiling;
                }
            }
        }
        for (const vector3<double>& c : corners) {
            const vector3<double> w = m_side->local_to_world(c);
            if (!space->contains_point(w.x, w.z)) {
                failed = true;
                if (m_conflict_reason == conflict_reason::none) {
                    m_conflict_reason = conflict_reason::outside_room;
                }
                break;
            }
        }
    }
    if (failed) {
        m_side->set_error_state(side_pos_error_bit);
    } else {
        m_side->reset_error_state(side_pos_error_bit);
    }
    m_conflict = failed ? 1 : 0;
}

// ---- the corner module ----

edit_corner_module::edit_corner_module(corner_module* corner) : m_corner(corner)
{
    if (!corner) {
        return;
    }
    m_info = corner->get_interior_info();
    m_left_module = dynamic_cast<walled_module*>(corner->get_left_module());
    m_left_corner = dynamic_cast<corner_module*>(m_left_module);
    m_right_module = dynamic_cast<walled_module*>(corner->get_right_module());
    m_right_corner = dynamic_cast<corner_module*>(m_right_module);
    m_left_side = corner->get_left_side();
    m_right_side = corner->get_right_side();
    compute_left_range();
    compute_right_range();
}

// The left arm is the corner's depth, along its z. Its range starts from the corner's own limits
// and is narrowed by the module across the side: the wider that module may get, the shorter the
// arm may become, so the greatest width gives the lower end and the least width the upper.
void edit_corner_module::compute_left_range()
{
    const int type = m_corner->get_corner_type();
    const int arm = !m_info ? 0 : type == 0 ? m_info->get_corner_width_type1() : m_info->get_corner_width_type0();
    m_left_range = {m_corner->get_right_total_depth(), arm};
    if (!m_left_side || !m_left_module) {
        return;
    }
    const interior_info* theirs = m_left_module->get_interior_info();
    int most = 0;
    int least = 0;
    if (m_left_corner) {
        if (theirs) {
            most = m_left_corner->get_corner_type() == 1
                       ? theirs->get_corner_width_type1() + m_corner->get_left_shift_depth()
                       : theirs->get_corner_width_type0();
            least = m_left_corner->get_left_depth() - theirs->get_front_inset() + theirs->get_corner_depth();
        }
    } else if (theirs) {
        most = theirs->get_max_width(m_corner);
        least = theirs->get_min_width(m_left_module);
    }
    const int w = m_left_side->get_width();
    // With the module's start 1620 from the corner, its x running towards it, a side of 20 and
    // widths from 300 to 1000, the far end 1020 falls at z 600 and the near end 320 at z 1300; own
    // limits of 580 to 1200 then become 600 to 1200.
    const vector3<double> far = transform_coords(vector3<double>(w + most, 0, 0), m_left_module, m_corner);
    const vector3<double> near = transform_coords(vector3<double>(w + least, 0, 0), m_left_module, m_corner);
    m_left_range.lower = std::max(m_left_range.lower, static_cast<int>(std::lround(far.z)));
    m_left_range.upper = std::min(m_left_range.upper, static_cast<int>(std::lround(near.z)));
}

// The right arm is the corner's width, along its x. A plain module keeps its far end here, so its
// limits are counted back from that end, while a right corner reaches this arm with its depth and
// is measured along its z.
void edit_corner_module::compute_right_range()
{
    const int type = m_corner->get_corner_type();
    const int arm = !m_info ? 0 : type == 1 ? m_info->get_corner_width_type1() : m_info->get_corner_width_type0();
    m_right_range = {m_corner->get_left_total_depth(), arm};
    if (!m_right_side || !m_right_module) {
        return;
    }
    const interior_info* theirs = m_right_module->get_interior_info();
    vector3<double> far;
    vector3<double> near;
    if (m_right_corner) {
        int most = 0;
        int least = 0;
        if (theirs) {
            most = m_right_corner->get_corner_type() == 0
                       ? theirs->get_corner_width_type1() + m_corner->get_right_shift_depth()
                       : theirs->get_corner_width_type0();
            least = m_right_corner->get_right_depth() - theirs->get_front_inset() + theirs->get_corner_depth();
        }
        far = vector3<double>(0, 0, most);
        near = vector3<double>(0, 0, least);
    } else {
        const int most = theirs ? theirs->get_max_width(m_corner) : 0;
        const int least = theirs ? theirs->get_min_width(m_right_module) : 0;
        const int nw = m_right_module->get_width();
        const int w = m_right_side->get_width();
        // Where the arm would end with the module at its greatest width: 600 wide now, 1000 at
        // most and a side of 20 give -420, which is 400 before the present arm end at -20. A least
        // width of 300 gives 280, so 300 after it.
        far = vector3<double>(nw - most - w, 0, 0);
        near = vector3<double>(nw - least - w, 0, 0);
    }
    far = transform_coords(far, m_right_module, m_corner);
    near = transform_coords(near, m_right_module, m_corner);
    m_right_range.lower = std::max(m_right_range.lower, static_cast<int>(std::lround(far.x)));
    m_right_range.upper = std::min(m_right_range.upper, static_cast<int>(std::lround(near.x)));
}

int edit_corner_module::height_limit() const
{
    // A line without a greatest module height leaves the bound to the
    // interiors beside the corner, and without them to its height.
    int most = m_info ? m_info->get_max_height(m_corner) : 0;
    int taller = 0;
    for (const walled_module* m : {m_left_module, m_right_module}) {
        if (const auto* run = m ? dynamic_cast<const walled_interior*>(m->get_parent()) : nullptr) {
            taller = std::max(taller, run->get_height());
        }
    }
    if (taller != 0) {
        most = most > 0 ? std::min(most, taller) : taller;
    }
    return most > 0 ? most : m_corner->get_height();
}

// Taken off in get_height and added in set_dimension, so both have to use it: a corner 2400 high
// with an allowance of 50 reads as 2350, and 2350, when within the limits, sets it to 2400 again.
int edit_corner_module::height_below() const
{
    return m_info && m_info->module_heights_include_allowance() ? m_info->get_height_allowance(m_corner) : 0;
}

int edit_corner_module::get_height() const
{
    return m_corner ? m_corner->get_height() - height_below() : 0;
}

int edit_corner_module::get_lower(int code)
{
    if (!m_corner) {
        return 0;
    }
    switch (code) {
    // Worked out at each call, since an earlier change may have resized the corner or a neighbour.
    case left_width:
        compute_left_range();
        return m_left_range.lower;
    case right_width:
        compute_right_range();
        return m_right_range.lower;
    case left_shelf_depth:
        return m_corner->get_info_depth_a();
    case right_shelf_depth:
        return m_corner->get_info_depth_b();
    case height:
        return m_info ? m_info->get_min_height(m_corner) : 0;
    default:
        return 0;
    }
}

int edit_corner_module::get_upper(int code)
{
    if (!m_corner) {
        return 0;
    }
    switch (code) {
    case left_width:
        compute_left_range();
        return m_left_range.upper;
    case right_width:
        compute_right_range();
        return m_right_range.upper;
    case left_shelf_depth:
        return m_corner->get_max_left_depth();
    case right_shelf_depth:
        return m_corner->get_max_right_depth();
    case height:
        return height_limit();
    default:
        return 0;
    }
}

void edit_corner_module::set_dimension(int code, int value)
{
    if (!m_corner) {
        return;
    }
    // Crossed limits give the upper one, as in the side model. An unknown code has both limits 0,
    // reaches the default case and still runs the check.
    value = std::min(std::max(value, get_lower(code)), get_upper(code));
    switch (code) {
    case left_width:
        apply_left_width(value);
        break;
    case right_width:
        apply_right_width(value);
        break;
    case left_shelf_depth:
        apply_shelf_depth(true, value);
        break;
    case right_shelf_depth:
        apply_shelf_depth(false, value);
        break;
    case height:
        m_corner->set_height(value + height_below());
        break;
    default:
        break;
    }
    check();
}

// The neighbour goes first and the corner's depth last: the old arm length is read from the corner
// as it still stands, and with the new depth set early the interior's shift would come out as 0.
void edit_corner_module::apply_left_width(int w)
{
    if (m_left_side) {
        auto* interior = dynamic_cast<walled_interior*>(m_left_side->get_parent());
        if (m_left_module && !m_left_corner) {
            // The arm's new end seen from the module: with the module's start 1620 away, an arm of
            // 700 ends at x 920, which less a side of 20 leaves a width of 900.
            const vector3<double> q = transform_coords(vector3<double>(0, 0, w), m_corner, m_left_module);
            m_left_module->set_width(static_cast<int>(std::lround(q.x)) - m_left_side->get_width());
            if (interior) {
                interior->relayout_modules();
            }
        } else if (interior) {
            // The interior moves by as much as the arm's end does along it,
            // wherever its side stands in it (the wall gap stays as it is).
            const vector3<double> to = transform_coords(vector3<double>(0, 0, w), m_corner, interior);
            const vector3<double> from =
                transform_coords(vector3<double>(0, 0, m_corner->get_depth()), m_corner, interior);
            const int d = static_cast<int>(std::lround(to.x - from.x));
            interior->set_flag(side_pos_passive_flag);
            move_to_own_point(*interior, d);
            interior->remove_flag(side_pos_passive_flag);
            if (m_left_corner) {
                m_left_corner->set_width(m_left_corner->get_width() + d);
            }
        }
    }
    m_corner->set_depth(w);
}

// A plain right module keeps its far end: it loses at its start what the arm gains, and the
// interior moves on by as much. With a side of 20, an arm longer by 100 ends at x 80 in the
// module, so the module gets 100 narrower and the interior starts 100 later.
void edit_corner_module::apply_right_width(int w)
{
    if (m_right_side) {
        if (auto* interior = dynamic_cast<walled_interior*>(m_right_side->get_parent())) {
            interior->set_flag(side_pos_passive_flag);
            if (m_right_module && !m_right_corner) {
                const vector3<double> p = transform_coords(vector3<double>(w, 0, 0), m_corner, m_right_module);
                const int x = static_cast<int>(std::lround(p.x));
                m_right_module->set_width(m_right_module->get_width() - (m_right_side->get_width() + x));
                move_to_own_point(*interior, m_right_side->get_width() + x);
                interior->relayout_modules();
            } else {
                const vector3<double> to = transform_coords(vector3<double>(w, 0, 0), m_corner, interior);
                const vector3<double> from =
                    transform_coords(vector3<double>(m_corner->get_width(), 0, 0), m_corner, interior);
                const int x = static_cast<int>(std::lround(to.x - from.x));
                move_to_own_point(*interior, x);
                if (m_right_corner) {
                    m_right_corner->set_depth(m_right_corner->get_depth() - x);
                }
            }
            interior->remove_flag(side_pos_passive_flag);
        }
    }
    m_corner->set_width(w);
}

void edit_corner_module::apply_shelf_depth(bool left, int d)
{
    if (left) {
        m_corner->set_left_depth(d);
    } else {
        m_corner->set_right_depth(d);
    }
    module_side* side = left ? m_left_side : m_right_side;
    if (!side) {
        return;
    }
    // Its own size again, so that it follows the corner's new depth; its
    // height as it is (adding the clearance again would raise it each time).
    side->set_size(side->get_size());
}

// The corner is tested together with a neighbouring interior that has no module across the side,
// because a longer arm moves such an interior whole and it may then hit something.
void edit_corner_module::check()
{
    m_conflict = false;
    m_corner->reset_error_state();
    // Modules on both sides take up a change of an arm in their own sizes, and the check ends with
    // no conflict.
    if (m_left_module && m_right_module) {
        return;
    }
    object_space* space = m_corner->get_object_space();
    if (!space) {
        return;
    }
    std::vector<collision_box> boxes = m_corner->get_collision_boxes();
    const object* right_run = m_right_side ? dynamic_cast<const walled_interior*>(m_right_side->get_parent()) : nullptr;
    const object* left_run = m_left_side ? dynamic_cast<const walled_interior*>(m_left_side->get_parent()) : nullptr;
    const auto add_boxes = [&boxes](const object* run) {
        if (const auto* sized = dynamic_cast<const sized_object*>(run)) {
            for (const collision_box& b : sized->get_collision_boxes()) {
                boxes.push_back(b);
            }
        }
    };
    if (!m_right_module) {
        add_boxes(right_run);
    }
    if (!m_left_module) {
        add_boxes(left_run);
    }
    for (const collision_box& other : get_toplevel_collision_boxes(*space)) {
        const object* o = other.get_object();
        const object* linked = linked_module_of(o);
        if (side_pos_within(o, left_run) || side_pos_within(o, right_run) || side_pos_within(o, m_corner) ||
            side_pos_within(linked, left_run) || side_pos_within(linked, right_run) ||
            side_pos_within(linked, m_corner)) {
            continue;
        }
        for (const collision_box& b : boxes) {
            if (detect_collision(b, other, 0.000001)) {
                m_corner->set_error_state(1);
                m_conflict = true;
                break;
            }
        }
    }
}

} // namespace zel
