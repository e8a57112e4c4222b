// The general colour visitor and the door visitor's rules for the two faces
// of a door segment.
#include "catalogue/doors/core/door_color_visitors.h"

#include "catalogue/data/color_tables.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/extras/wall_drawer.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"

#include <cmath>

namespace doors_door_color_visitors {

// A missing group and a null colour both count as not held, so callers need no checks of their
// own.
bool group_holds(const char* key, const refcount_ptr<zel::object_color>& c)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    return group && c && group->contains_color(c);
}

} // namespace doors_door_color_visitors

// ---- The general visitor ----

std_color_visitor::std_color_visitor(const refcount_ptr<zel::object_color>& color) : m_color(color) {}

std_color_visitor::~std_color_visitor() = default;

void std_color_visitor::set_color(const refcount_ptr<zel::object_color>& color)
{
    m_color = color;
}

refcount_ptr<zel::object_color> std_color_visitor::get_color() const
{
    return m_color;
}

void std_color_visitor::set_view_direction(const vector3<double>& direction)
{
    m_view_direction = direction;
}

vector3<double> std_color_visitor::get_view_direction() const
{
    return m_view_direction;
}

void std_color_visitor::set_hit_point(const vector3<double>& point)
{
    m_hit_point = point;
}

vector3<double> std_color_visitor::get_hit_point() const
{
    return m_hit_point;
}

void std_color_visitor::set_hit_primitive(primitives::basic_object* primitive)
{
    m_hit_primitive = primitive;
}

primitives::basic_object* std_color_visitor::get_hit_primitive() const
{
    return m_hit_primitive;
}

void std_color_visitor::set_apply_mode(int mode)
{
    m_apply_mode = mode;
}

int std_color_visitor::get_apply_mode() const
{
    return m_apply_mode;
}

void std_color_visitor::set_result(int result)
{
    m_result = result;
}

int std_color_visitor::get_result() const
{
    return m_result;
}

void std_color_visitor::visit(zel::object& o)
{
    // The call through the base reference is virtual: on a door_color_visitor it reaches the
    // two-face rules, on the general visitor the refusal. This test has to come before the general
    // painting below, which would bypass both.
    if (auto* s = dynamic_cast<zel::doors::segment*>(&o)) {
        // Visited as its own class through this visitor's (or the door visitor's) operation.
        base_visitor<zel::doors::segment>& as_segment = *this;
        as_segment.visit(*s);
        return;
    }
    if (dynamic_cast<zel::doors::bumper*>(&o)) {
        if (m_apply_mode == 1) {
            zel::beep_refused_placing();
        } else {
            m_result = 0;
        }
        return;
    }
    if (m_apply_mode == 1) {
        o.set_color(m_color, m_hit_point, m_hit_primitive);
        o.set_colored_manual(true);
    } else {
        m_result = o.allow_color(m_color, m_hit_point, m_hit_primitive);
    }
}

void std_color_visitor::visit(zel::two_faced_part& part)
{
    if (m_apply_mode == 1) {
        part.color_viewed_face(m_color, m_view_direction, m_hit_point, m_hit_primitive);
    }
}

void std_color_visitor::visit(zel::wall_drawer& d)
{
    // The cast selects the overload for a plain object; without it this function would call itself
    // without end. The qualified name also keeps the call from being dispatched to a derived
    // class.
    std_color_visitor::visit(static_cast<zel::object&>(d));
}

void std_color_visitor::visit(zel::turning_door& d)
{
    if (m_apply_mode == 1) {
        d.set_color(m_color, m_hit_point, m_hit_primitive);
        d.set_colored_manual(true);
    }
}

void std_color_visitor::visit(zel::doors::segment&)
{
    if (m_apply_mode == 1) {
        zel::beep_refused_placing();
    } else {
        m_result = 0;
    }
}

// ---- The door visitor ----

door_color_visitor::door_color_visitor(const refcount_ptr<zel::object_color>& color) : std_color_visitor(color)
{
    using doors_door_color_visitors::group_holds;
    // Without a colour the members keep their defaults: no back colour, no free groups, no back
    // options and a paintable back face.
    if (m_color) {
        const auto combination = default_color_combinations.find(m_color->get_id());
        if (combination != default_color_combinations.end()) {
            m_back_color = zel::find_color(combination->second);
        }
        for (const std::string& name : free_combine_color_groups) {
            const refcount_ptr<zel::color_group> group = zel::find_color_group(name);
            if (group && group->contains_color(m_color)) {
                m_free_groups.push_back(group);
            }
        }
        // A colour that may be combined freely but has no partner in the table is backed by
        // itself.
        if (!m_free_groups.empty() && !m_back_color) {
            m_back_color = m_color;
        }
        // Comes last because vinyl replaces whatever back colour the table or the free groups
        // gave. It also blocks painting of the back face, so a click from behind colours the
        // front.
        if (group_holds(VINYL, m_color)) {
            m_back_color = zel::get_default_color("DEFAULT_VINYL_BACK_COLOR");
            m_back_face_paintable = false;
        }
    }
    m_no_free_groups = m_free_groups.empty();
    m_has_back_options = static_cast<bool>(m_back_color) || !m_free_groups.empty();
}

door_color_visitor::~door_color_visitor() = default;

// Refusals come first, the door's colour group before the material rule. Then the colour is either
// paired with one for the opposite face or painted alone. The test pass returns before any setter
// is called, so hovering leaves the segment unchanged.
void door_color_visitor::visit(zel::doors::segment& s)
{
    using doors_door_color_visitors::group_holds;
    const bool apply = m_apply_mode == 1;
    // A colour outside the door's allowed group is refused in both passes (D-815).
    if (const zel::doors::door* d = zel::doors::find_parent_door(&s)) {
        // A null group means the door sets no limit; a segment without a parent door skips this
        // check.
        const refcount_ptr<zel::color_group> allowed = d->get_allowed_color_group(&s);
        if (allowed && !allowed->contains_color(m_color)) {
            if (apply) {
                zel::beep_refused_placing();
            } else {
                m_result = 2;
            }
            return;
        }
    }
    // The view direction in the segment's frame: the rotation alone.
    const vector3<double> local = s.world_to_local(m_view_direction) - s.world_to_local(vector3<double>(0, 0, 0));
    // A positive local z means the view meets the back face.
    const bool paint_back = local.z > 0 && m_back_face_paintable;
    const zel::doors::doors_info* info = zel::doors::get_doors_info(&s);
    // floor rounds down on both sides of zero: -0.5 becomes -1, where a plain cast would give 0
    // and merge the cells on either side of the origin.
    const vector3<int> point(static_cast<int>(std::floor(m_hit_point.x)), static_cast<int>(std::floor(m_hit_point.y)),
                             static_cast<int>(std::floor(m_hit_point.z)));
    if (info && !info->allows_segment_material(&s, m_color, point)) {
        if (apply) {
            zel::beep_refused_placing();
        } else {
            m_result = 3;
        }
        return;
    }
    // Without a doors_info this is false, which leads to the lower branch and leaves
    // has_back_color off at the end.
    const bool allows = info && info->allows_segment_color(&s, m_color);
    // Per visit, from the constructor's state.
    refcount_ptr<zel::object_color> back = m_back_color;
    bool has_back = m_has_back_options;
    if (allows && has_back) {
        if (!m_no_free_groups) {
            // c is the colour of the face that is not being painted: the front when painting the
            // back, otherwise the back if there is one. If it shares a free group with the new
            // colour it is kept, so a click changes one face and leaves the other as it was.
            refcount_ptr<zel::object_color> c = s.get_color();
            if (s.has_back_color() && !paint_back) {
                c = s.get_back_color();
            }
            for (const auto& group : m_free_groups) {
                if (c && group->contains_color(c) && apply) {
                    back = c;
                    break;
                }
            }
        }
        // This overrides the free-group choice. Before the swap, other is the back and same the
        // front; when the back is painted they trade places. An existing permitted panel colour on
        // the opposite face is kept if the painted face's old colour allowed panels; otherwise the
        // default supplementary colour is used.
        if (group_holds(ALLOW_SUPPLEMENTARY_PANEL, m_color) && apply) {
            refcount_ptr<zel::object_color> other = s.get_back_color();
            refcount_ptr<zel::object_color> same = s.get_color();
            if (paint_back) {
                std::swap(other, same);
            }
            if (group_holds(SUPPLEMENTARY_PANELS, other) && group_holds(ALLOW_SUPPLEMENTARY_PANEL, same) &&
                !group_holds(SUPPLEMENTARY_PANELS_DISALLOWED, other)) {
                back = other;
            } else {
                back = zel::get_default_color("DEFAULT_SUPPLEMENTARY_COLOR");
            }
        }
        if (!apply) {
            m_result = 1;
            return;
        }
        // Here back means the colour for the opposite face, so when the back is painted it goes
        // onto the front and m_color onto the back.
        if (paint_back) {
            s.set_color(back, m_hit_point, m_hit_primitive);
            s.set_back_color(m_color);
        } else {
            s.set_color(m_color, m_hit_point, m_hit_primitive);
            s.set_color_extension(m_extension);
            s.set_back_color(back);
        }
    } else {
        if (!apply) {
            m_result = 1;
            return;
        }
        // As with c above, e is the opposite face's colour, or the front colour when the segment
        // has no back colour.
        refcount_ptr<zel::object_color> e = s.get_color();
        if (s.has_back_color() && !paint_back) {
            e = s.get_back_color();
        }
        // A panel colour placed opposite a face that allows panels changes the viewed face only;
        // the opposite colour stays.
        if (group_holds(ALLOW_SUPPLEMENTARY_PANEL, e) && group_holds(SUPPLEMENTARY_PANELS, m_color) &&
            !group_holds(SUPPLEMENTARY_PANELS_DISALLOWED, m_color)) {
            if (paint_back) {
                s.set_back_color(m_color);
            } else {
                s.set_color(m_color, m_hit_point, m_hit_primitive);
                s.set_color_extension(m_extension);
            }
            has_back = true;
        } else {
            // The front is painted whichever face is viewed. The back ends up empty in both cases:
            // if allows is true, this branch is reached only without back options, and then back
            // is null.
            s.set_color(m_color, m_hit_point, m_hit_primitive);
            s.set_color_extension(m_extension);
            s.set_back_color(allows ? back : refcount_ptr<zel::object_color>());
        }
    }
    // Runs on the apply pass only, after the colours are set. A parent of another type, or none,
    // gives a null cast and is passed over.
    if (auto* f = dynamic_cast<zel::doors::segmented_filling*>(s.get_parent())) {
        f->divide_wide_filling();
    }
    s.set_has_back_color(allows ? has_back : false);
}

// ---- Supplementary panels ----

namespace zel::doors {

// A null segment answers false. The front must be a panel colour and the back one that allows
// panels; the reverse arrangement also gives false.
bool supplementary_panel_takes_front_color(const segment* s)
{
    return s && doors_door_color_visitors::group_holds(SUPPLEMENTARY_PANELS, s->get_color()) &&
           doors_door_color_visitors::group_holds(ALLOW_SUPPLEMENTARY_PANEL, s->get_back_color());
}

} // namespace zel::doors
