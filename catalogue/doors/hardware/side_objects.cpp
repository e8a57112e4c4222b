// The objects beside a side profile: their sweep up the door edge and along a
// sloped top, their placing, and the T-grip's colour that follows its profile.
#include "catalogue/doors/hardware/side_objects.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

doorprofile_sideobject::doorprofile_sideobject(translation_repository* repository) : quorvane_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_resize_axes(vector3b(false, true, false));
}

// The members are copied by hand, so a field added to the class has to be added here too, or
// clones will lose it.
doorprofile_sideobject::doorprofile_sideobject(const doorprofile_sideobject& other)
    : quorvane_object(other), m_extrusion(other.m_extrusion), m_outline(other.m_outline)
{
}

doorprofile_sideobject::~doorprofile_sideobject() = default;

bool doorprofile_sideobject::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group("ALLOWED_DECOSTRIP_COLORS_RUNDVIK");
    // A null colour is refused before the group is asked.
    return group && color && group->contains_color(color);
}

void doorprofile_sideobject::on_set_color(const refcount_ptr<object_color>&,
                                          const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        // The flat end section gets this brush too, but through recalc_primitives, which copies it
        // from the extrusion.
        m_extrusion.set_brush(graphics::brush(new_color->get_draw_color()));
    }
}

void doorprofile_sideobject::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    // The same extrusion is published twice under different numbers, so a change to it shows in
    // both.
    add_primitive(&m_extrusion, 34, flags);
    add_primitive(&m_extrusion, 10, flags);
    add_primitive(&m_outline, 18, flags);
}

void doorprofile_sideobject::recalc_primitives()
{
    const door* d = find_parent_door(this);
    const auto* profile = dynamic_cast<const base_profile*>(get_parent());
    // Without a door above or a side profile as parent, the method leaves before it clears
    // anything, and an earlier sweep stays as it is.
    if (!d || !profile) {
        return;
    }
    const int wd = d->get_width(), hd = d->get_height(), w = get_width();
    const slope& left = d->get_slope(0);
    const slope& right = d->get_slope(1);
    // Just the path is cleared. The cross-section was put in by the derived constructor and is not
    // built again, so it must survive this call; the loop below copies it into the flat outline.
    m_extrusion.clear_path();
    m_outline.clear();
    for (unsigned i = 0; i < m_extrusion.polygon_size(); ++i) {
        m_outline.add_point(m_extrusion.get_polygon_vertex(i));
    }
    m_outline.set_position(m_extrusion.get_position());
    m_outline.set_brush(m_extrusion.get_brush());
    m_outline.set_backface_culling(false);
    // The third point, one unit above the door's height, gives the straight sweep an upright end
    // direction.
    const auto straight = [this, hd](double x) {
        m_extrusion.add_path_vertex(vector3<double>(x, 0, 0));
        m_extrusion.add_path_vertex(vector3<double>(x, hd, 0));
        m_extrusion.add_path_vertex(vector3<double>(x, hd + 1, 0));
    };
    const bool on_left = profile->get_side() == 1;
    // The straight case needs an unsloped top on this side and an opposite slope that ends before
    // it reaches this edge. With a door 2000 wide, a right slope with a dx of 2000 sends a left
    // profile into the walk below.
    if (on_left && !left.is_sloped() && wd > right.get_dx()) {
        straight(0);
    } else if (!on_left && !right.is_sloped() && wd > left.get_dx()) {
        straight(wd);
    } else {
        // The door's outline runs from its bottom left corner up, over the
        // top and down to its bottom right corner: the walk climbs the edge
        // and follows the top while it rises, and ends with the first point
        // that does not rise (the direction of the end cut).
        primitives::polygon outline;
        shrink_polygon(*d, outline, 0, 0, 0, 0, 0, 0);
        const int n = static_cast<int>(outline.size());
        const int first = on_left ? 0 : n - 1;
        const int step = on_left ? 1 : -1;
        // Both sides are mapped to the same local range, with the door edge at x = w and the way
        // inwards towards smaller x. With w = 220 and a door 2000 wide, a point 300 in from the
        // edge gives -80 on the left (220 - 300) and on the right (1700 - 2000 + 220).
        const auto add = [&](const vector3<double>& p) {
            m_extrusion.add_path_vertex(on_left ? vector3<double>(w - p.x, p.y, 0)
                                                : vector3<double>(p.x - wd + w, p.y, 0));
        };
        // An empty outline would make the first index -1 on the right side, so nothing is read
        // from it.
        if (n > 0) {
            add(outline[static_cast<unsigned>(first)]);
            for (int i = first + step; i >= 0 && i < n; i += step) {
                const vector3<double>& p = outline[static_cast<unsigned>(i)];
                add(p);
                // The point is added before the test, so the first one that does not rise still
                // belongs to the path. Heights of 0, 1800, 2400, 2400 give four points, and the
                // last, level stretch ends the walk.
                if (!(p.y > outline[static_cast<unsigned>(i - step)].y)) {
                    break;
                }
            }
        }
    }
    set_need_prim_update();
}

bool doorprofile_sideobject::accept(visitor& v, bool go_up)
{
    return visit_as<doorprofile_sideobject>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

bool doorprofile_sideobject::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                       primitives::basic_object*)
{
    // Point and primitive are ignored: the object has one colour, whichever part of it was hit.
    return set_color(color);
}

void doorprofile_sideobject::calc_env_dependencies() {}

void doorprofile_sideobject::on_set_size(const vector3<int>&, const vector3<int>&) {}

object* doorprofile_sideobject::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = quorvane_object::place(position, size);
    // The parent is asked after the base class has placed the object, so the colour comes from the
    // parent it has by then. A parent without a colour changes nothing.
    if (object* parent = get_parent(); parent && parent->get_color()) {
        set_color(parent->get_color());
    }
    return placed;
}

bool doorprofile_sideobject::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                    object* reference)
{
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        return false;
    }
    position.x = 0;
    position.y = 0;
    // Turning by 180 degrees makes the object run back in depth, so on side 1 the offset is taken
    // off the profile's depth. With a depth of 350 and an offset of 2, z is 348 on side 1 and 2 on
    // the other. The placed object must not be null here.
    if (profile->get_side() == 1) {
        placed->set_rotation(180);
        position.z = profile->get_depth() - get_depth_offset(profile);
    } else {
        placed->set_rotation(0);
        position.z = get_depth_offset(profile);
    }
    return true;
}

bool doorprofile_sideobject::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // The size is written before the reference is checked, so the caller's value has changed even
    // when the answer is false.
    size = get_size();
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        return false;
    }
    size.y = profile->get_height();
    return true;
}

int doorprofile_sideobject::get_depth_offset(const base_profile*) const
{
    return 0;
}

int doorprofile_sideobject::get_side_width() const
{
    return 100;
}

// ---- The Rundvik T-grip ----

rundvik_tgrip::rundvik_tgrip(translation_repository* repository) : doorprofile_sideobject(repository)
{
    const int w = 220, d = 350;
    set_size(vector3<int>(w, 1, d));
    // The section is symmetric about the middle of the depth: a plate 40 wide over the full 350, a
    // web 100 deep between 125 and 225, and a foot that reaches to x = -50.
    const int section[][2] = {{w, 0},           {w - 40, 0},       {w - 40, 115},     {w - 50, 125},
                              {10, 125},        {0, 115},          {-50, 115},        {-50, d - 115},
                              {0, d - 115},     {10, d - 125},     {w - 50, d - 125}, {w - 40, d - 115},
                              {w - 40, d},      {w, d}};
    for (const auto& p : section) {
        m_extrusion.add_polygon_vertex(vector3<double>(p[0], 0, p[1]));
    }
}

void rundvik_tgrip::on_set_parent(object* old_parent, object* new_parent)
{
    doorprofile_sideobject::on_set_parent(old_parent, new_parent);
    // Leaving the old parent comes before joining the current one, so being given the same parent
    // again still ends with the grip registered.
    if (old_parent) {
        old_parent->get_messenger()->unregister_object(this, MSG_CHANNEL_OBJECT_PROPERTIES);
    }
    if (object* parent = get_parent()) {
        parent->get_messenger()->register_object(this, MSG_CHANNEL_OBJECT_PROPERTIES);
    }
}

bool rundvik_tgrip::accept(visitor& v, bool go_up)
{
    return visit_as<rundvik_tgrip>(*this, v) || (go_up && doorprofile_sideobject::accept(v, go_up));
}

std::string rundvik_tgrip::class_id() const
{
    return qrv_rundvik_tgrip;
}

void rundvik_tgrip::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_OBJECT_PROPERTIES || !message || message->get_msg_id() != MSG_ID_COLOR_CHANGED) {
        return;
    }
    const auto* change = dynamic_cast<const color_change_message*>(message.get());
    // The sender is tested for null first; otherwise a message without a sender would match a grip
    // without a parent.
    if (change && change->get_sender() && change->get_sender() == get_parent()) {
        set_color(change->get_new_value());
    }
}

std::string rundvik_tgrip::get_display_name() const
{
    std::string name = translate_key(get_repository(), "ODN_T_GRIP");
    if (const auto* profile = dynamic_cast<const base_profile*>(get_parent())) {
        if (profile->get_side() == 1) {
            name += " " + translate_key(get_repository(), "UIGEN_LEFT");
        } else if (profile->get_side() == 2) {
            name += " " + translate_key(get_repository(), "UIGEN_RIGHT");
        }
    }
    return name;
}

int rundvik_tgrip::get_depth_offset(const base_profile*) const
{
    return 2;
}

int rundvik_tgrip::get_side_width() const
{
    // The same figure as the section's width in the constructor; the two have to change together.
    return 220;
}

} // namespace zel::doors
