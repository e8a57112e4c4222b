// The guider profiles under sloped doors: their bar, rods and signal lines,
// their depth fitted to the interior behind the doors, and the builder's
// steps that hand them out to the doors that need one.
#include "catalogue/doors/hardware/guiders.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zel::doors {

// Draws a guider as a bar with one or two bent rods and two signal lines, and places guiders on
// the doors whose slope calls for one. A rebuild gathers the guiders hanging on the group's doors,
// detaches them, hands them out again door by door and deletes those left over. The guider must
// already be a child of its door, with its size and position set, when its primitives are
// recalculated, because rods and lines are placed through the door's and the ceiling rail's
// coordinates.
const vector3<int> guider_default_size(25000, 350, 250);

guider_profile::guider_profile(translation_repository* repository) : quorvane_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_id("guider_profile");
    set_size(guider_default_size);
    m_body.set_name("guider_profile");
    m_body.set_position(vector3<double>(0, 0, 0));
    m_body.set_size(vector3<double>(guider_default_size));
    // A catalogue without the default colour leaves the guider uncoloured
    // and its primitives on their default brushes.
    if (const refcount_ptr<object_color> standard = get_default_color(qrv_guider_profile)) {
        set_color(standard);
    }
    paint();
    m_rail_g1.set_name("guider_g1");
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        m_rail_g1.add_polygon_vertex(vector3<double>(50 * std::cos(a), 0, 50 * std::sin(a)));
    }
    m_rail_g1.set_position(vector3<double>(1000, 0, guider_default_size.z / 2));
    // The copy takes over the octagon of radius 50 and the start position, so it has to follow
    // both; only the name differs.
    m_rail_g2 = m_rail_g1;
    m_rail_g2.set_name("guider_g2");
    m_signal_lines[0].set_name("signal_line1");
    m_signal_lines[1].set_name("signal_line3");
    for (primitives::line& l : m_signal_lines) {
        l.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    }
}

guider_profile::~guider_profile() = default;

void guider_profile::paint()
{
    if (const refcount_ptr<object_color> c = get_color()) {
        m_body.set_brush(graphics::brush(c->get_draw_color()));
        m_rail_g1.set_brush(graphics::brush(c->get_draw_color()));
        m_rail_g2.set_brush(graphics::brush(c->get_draw_color()));
    }
}

void guider_profile::do_set_error_state(int)
{
    m_body.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    // The pen is copied from the first line so that its width and style survive and only the
    // colour changes.
    graphics::pen p = m_signal_lines[0].get_pen();
    p.set_color(graphics::color(255, 0, 0));
    for (primitives::line& l : m_signal_lines) {
        l.set_pen(p);
    }
}

void guider_profile::do_reset_error_state()
{
    m_body.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    graphics::pen p = m_signal_lines[0].get_pen();
    p.set_color(graphics::color(0, 0, 0));
    for (primitives::line& l : m_signal_lines) {
        l.set_pen(p);
    }
}

// The requested colour is ignored and replaced by the default one; without a default the colour is
// refused.
bool guider_profile::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_guider_profile);
    return static_cast<bool>(color);
}

object* guider_profile::do_clone() const
{
    return new guider_profile(*this);
}

void guider_profile::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    // Painting again here brings a colour set since the last publish into the brushes before the
    // primitives are added.
    paint();
    add_primitive(&m_body, 2, flags);
    add_primitive(&m_rail_g1, 2, flags);
    if (m_has_second_rail) {
        add_primitive(&m_rail_g2, 2, flags);
    }
    add_primitive(&m_signal_lines[0], 36, flags);
    add_primitive(&m_signal_lines[1], 36, flags);
}

void guider_profile::recalc_primitives()
{
    m_body.set_width(get_width());
    const auto* d = dynamic_cast<const door*>(get_parent());
    if (!d) {
        return;
    }
    m_has_second_rail = !d->reaches_into_ceiling_rail();
    // Moves a rod to a given x of the door while keeping its other door coordinates. For an
    // unrotated guider at door x = -2000, a rod wanted at door x = 500 ends up at 2500 in the
    // guider.
    const auto inside_door = [this, d](primitives::path_extrusion& rod, int x) {
        vector3<int> p = transform_coords(vector3<int>(rod.get_position()), this, d);
        p.x = x;
        rod.set_position(transform_coords(p, d, this));
    };
    inside_door(m_rail_g1, 500);
    inside_door(m_rail_g2, d->get_width() - 500);
    // r is 250 / 2 + 50 = 175: the rod's own z offset of 125 plus its radius. At a depth of 900
    // the path drops 200, runs back to z = 725 and ends at 726.
    const double r = guider_default_size.z / 2 + 50;
    const double depth = get_depth();
    for (primitives::path_extrusion* rod : {&m_rail_g1, &m_rail_g2}) {
        rod->clear_path();
        rod->add_path_vertex(vector3<double>(0, 0, 0));
        rod->add_path_vertex(vector3<double>(0, -200, 0));
        rod->add_path_vertex(vector3<double>(0, -200, depth - r));
        rod->add_path_vertex(vector3<double>(0, -200, depth - r + 1));
    }
    for (primitives::line& l : m_signal_lines) {
        l[1] = vector3<double>(get_width(), 0, 0);
    }
    const frame* f = find_parent_frame(d);
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    if (rail) {
        const double z1 = transform_coords(vector3<int>(0, 0, 0), rail, this).z;
        const double z2 = transform_coords(vector3<int>(0, 0, rail->get_depth()), rail, this).z;
        // The rail may be turned relative to the guider, so both of its faces are converted and
        // the larger z is taken. Without a ceiling rail the lines keep their earlier position.
        const double zmax = std::max(z1, z2);
        m_signal_lines[0].set_position(vector3<double>(0, 0, zmax));
        m_signal_lines[1].set_position(vector3<double>(0, get_height(), zmax));
    }
    set_need_prim_update();
}

bool guider_profile::accept(visitor& v, bool go_up)
{
    // The base class is tried only when the visitor does not take the guider itself and go_up is
    // set.
    return visit_as<guider_profile>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

std::string guider_profile::class_id() const
{
    return qrv_guider_profile;
}

std::string guider_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_GUIDER_PROFILE_RAIL");
}

std::string guider_profile::get_qtx_article_code() const
{
    const doors_info* line = get_doors_info(this);
    return line ? line->get_collection_code(this) : std::string();
}

// Gives the state of the last recalc_primitives that found a door as parent; it does not ask the
// door again.
bool guider_profile::has_second_rail() const
{
    return m_has_second_rail;
}

// Empty when the catalogue has no such master code.
std::string guider_article_code(const guider_profile& guider)
{
    const refcount_ptr<article::subcode> rule = article::find_master_code("qrv_fake_guider_profile_guider");
    return rule ? rule->get_code_string(guider) : std::string();
}

// ---- The builder ----

void guider_builder::rebuild(frame* f)
{
    door_group* group = f ? f->get_door_group() : nullptr;
    if (!group) {
        return;
    }
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        door* d = group->get_door(i);
        for (object* child : d ? d->get_child_objects() : std::vector<object*>()) {
            if (auto* g = dynamic_cast<guider_profile*>(child)) {
                m_pool.push_back(g);
            }
        }
    }
    // Detaching comes first because a guider may be handed to a different door from the one it
    // hung on.
    detach_guiders();
    build_guiders(f);
    discard_unreused();
}

// Pooled guiders go out in order before new ones are made. A new one does not enter the pool or
// move the counter: with two pooled guiders and three doors in need, the third door gets a new one
// and the counter stays at 2.
guider_profile* guider_builder::next_guider()
{
    if (m_counter < static_cast<int>(m_pool.size())) {
        return m_pool[static_cast<std::size_t>(m_counter++)];
    }
    return new guider_profile(m_repository);
}

void guider_builder::detach_guiders()
{
    for (guider_profile* g : m_pool) {
        if (object* parent = g->get_parent()) {
            parent->remove_child_object(g);
        }
    }
    m_counter = 0;
}

void guider_builder::build_guiders(frame* f)
{
    door_group* group = f ? f->get_door_group() : nullptr;
    for (unsigned i = 0; group && i < group->get_door_count(); ++i) {
        build_guider_for_door(f, group->get_door(i));
    }
}

void guider_builder::build_guider_for_door(frame* f, door* d)
{
    // The width check also protects the division by w below.
    if (!f || !d || !d->is_sloped() || d->get_width() <= 0) {
        return;
    }
    const floor_rail* floor = f->get_floor_rail();
    const ceiling_rail* ceiling = f->get_ceiling_rail();
    if (!floor || !ceiling) {
        log_error("door " + d->get_id() + ": no guider profile without the frame's floor and ceiling rail");
        return;
    }
    const int w = d->get_width(), h = d->get_height();
    // a and b are the floor rail's two ends in door coordinates; the guider is cut to them further
    // down.
    const int a = transform_coords(vector3<int>(0, 0, 0), floor, d).x;
    const int b = transform_coords(vector3<int>(floor->get_width(), 0, 0), floor, d).x;
    // A slope counts when it takes up more than two thirds of the width: at w = 9000, a dx of 6600
    // leaves 0.27 and qualifies, while 5000 leaves 0.44 and does not. A door that needs a damper
    // guider qualifies with any sloped side.
    const auto needed = [d, w](const slope& s) {
        return 1.0 - std::abs(static_cast<double>(s.get_dx()) / w) < 1.0 / 3.0 ||
               (d->needs_damper_guider() && s.is_sloped());
    };
    bool found = false;
    int x = 0, length = 0, low = 0;
    for (int side : {0, 1}) {
        const slope& s = d->get_slope(side);
        if (!needed(s)) {
            continue;
        }
        const base_profile* profile = d->get_side_profile(side == 1);
        if (!profile) {
            log_error("door " + d->get_id() + ": no guider profile on the " + (side == 0 ? "left" : "right") +
                      " slope without a side profile there");
            continue;
        }
        found = true;
        // The height at which the slope meets the door's side: 24000 high with a dy of 6000 gives
        // 18000. The guider's top edge is set there.
        low = h - s.get_dy();
        if (side == 0) {
            // The guider starts behind the left side profile and runs up to one door width past
            // the door. With w = 9000 and a profile of 350 it covers 350 to 18000; a rail ending
            // at b = 15000 shortens the length from 17650 to 14650.
            x = profile->get_profile_width();
            length = 2 * w - x;
            length = std::min(length, b - x);
        } else {
            // Mirrored for the right slope: from -9000 to 8650 with the same numbers. If the rail
            // starts at a = -5000, x moves there and the length becomes 13650, so the right end
            // stays put. When both slopes qualify, these values replace the left ones, as a door
            // gets one guider.
            x = -w;
            length = 2 * w - profile->get_profile_width();
            const int end = x + length;
            if (x < a) {
                x = a;
                length = end - a;
            }
        }
    }
    if (!found) {
        return;
    }
    guider_profile* g = next_guider();
    d->add_child_object(g);
    // Only the length is changed, so a reused guider keeps its height and the depth it had.
    vector3<int> size = g->get_size();
    size.x = length;
    g->set_size(size);
    g->set_position(vector3<int>(x, low - size.y, ceiling->get_position().z - d->get_position().z - 500));
    // Has to come last: it reads the parent door, the width and the position set just above.
    g->recalc_primitives();
}

void guider_builder::discard_unreused()
{
    for (std::size_t i = static_cast<std::size_t>(m_counter); i < m_pool.size(); ++i) {
        delete m_pool[i];
    }
    m_pool.resize(static_cast<std::size_t>(std::min<int>(m_counter, static_cast<int>(m_pool.size()))));
}

} // namespace zel::doors
