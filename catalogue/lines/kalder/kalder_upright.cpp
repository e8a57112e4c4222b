// The Kalder upright: its connection decision from the room heights, the
// slope above it and the wall behind it, its heights, its back-wall
// connectors, its shapes, its colour spreading and its order text.
#include "catalogue/base/type_ids.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace zel {

namespace {

// Settles how an upright is held, by the ceiling (connect type 1) or by the back wall (type 2),
// and derives its height, connectors, shapes and order text from that. calc_env_dependencies is
// the centre: it reads room heights and slopes at the four footprint corners, probes for a wall,
// picks the type, then adds connectors and rebuilds the shapes. The slope flags it sets are shared
// state, read again by the size rule, the probe height, recalc_primitives and do_publish, so they
// must be settled before those run. Colour takes a separate path through on_set_color and
// on_message, where flags keep a change from going round in circles.
constexpr int section = 300;

// "###.#": at most one decimal, none when it is 0.
std::string one_decimal(double value)
{
    char text[32];
    // Rounding comes before the whole-number test, so a value that only rounds to a whole number
    // also loses its decimal: 134.96 becomes 135.0 and prints "135", while 134.94 prints "134.9".
    const double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == std::floor(rounded)) {
        std::snprintf(text, sizeof text, "%.0f", rounded);
    } else {
        std::snprintf(text, sizeof text, "%.1f", rounded);
    }
    return text;
}

} // namespace

Kalder_module_side::Kalder_module_side(translation_repository* repository) : module_side(repository)
{
    set_id("Kalder_module_side");
    // The policy has to be set before the colour block below, which takes the default colour from
    // it.
    set_interior_info(plain_kalder_policy());
    set_size({section, 23610, section});
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
    set_flag(FLAG_LINK_COLOR_TO_PARENT);
    // The plate is a 300 by 600 outline swept along z. Its shape is built only here;
    // recalc_primitives later just moves it to the wall and repaints it.
    m_wall_plate.clear_polygon();
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, 600, 0), vector3<double>(300, 600, 0),
                                     vector3<double>(300, 0, 0)}) {
        m_wall_plate.add_polygon_vertex(p);
    }
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, 0, 45), vector3<double>(0, 0, 46)}) {
        m_wall_plate.add_path_vertex(p);
    }
    m_wall_plate.set_capped(true);
    m_post.set_capped(true);
    name_primitives();
    recalc_primitives();
}

Kalder_module_side::Kalder_module_side(const Kalder_module_side& other) = default;

void Kalder_module_side::name_primitives()
{
    m_post.set_name("base_profile");
    m_wall_plate.set_name("wall_connector");
    m_top_block.set_name("top_block");
    m_foot_block.set_name("foot_block");
    m_foot.set_name("foot");
    m_foot_screw.set_name("foot_screw");
    m_top.set_name("top");
    m_top_screw.set_name("top_screw");
}

object* Kalder_module_side::do_clone() const
{
    return new Kalder_module_side(*this);
}

std::string Kalder_module_side::class_id() const
{
    return qrv_kalder_module_side;
}

std::string Kalder_module_side::get_qtx_article_code() const
{
    return "I012";
}

int Kalder_module_side::get_depth_position() const
{
    return get_position().z;
}

Kalder_interior* Kalder_module_side::find_kalder_interior() const
{
    // Walks up all ancestors rather than testing the parent alone, because an upright can also sit
    // in a corner module. Gives null when no run is above it.
    for (object* o = get_parent(); o; o = o->get_parent()) {
        if (auto* run = dynamic_cast<Kalder_interior*>(o)) {
            return run;
        }
    }
    return nullptr;
}

// Collects the upright's own run first, then the runs whose sides meet it at its left and right
// corner modules. One side of a corner may belong to the own run, so duplicates are dropped. The
// search stops at direct neighbours: a run two corners away is not included. Without an own run
// the list is empty.
std::vector<Kalder_interior*> Kalder_module_side::linked_runs() const
{
    std::vector<Kalder_interior*> runs;
    Kalder_interior* own = find_kalder_interior();
    if (!own) {
        return runs;
    }
    runs.push_back(own);
    const auto far_run = [&runs](const module_side* side) {
        auto* run = side ? dynamic_cast<Kalder_interior*>(side->get_parent()) : nullptr;
        if (run && std::find(runs.begin(), runs.end(), run) == runs.end()) {
            runs.push_back(run);
        }
    };
    for (const corner_module* corner : {own->get_left_corner(), own->get_right_corner()}) {
        if (corner) {
            far_run(corner->get_left_side());
            far_run(corner->get_right_side());
        }
    }
    return runs;
}

void Kalder_module_side::listen_to_linked_uprights()
{
    for (Kalder_interior* run : linked_runs()) {
        for (Kalder_module_side* other : find_descendants<Kalder_module_side>(run)) {
            // This runs on every environment check, so the test for an existing registration keeps
            // one upright from being registered twice with the same messenger.
            if (other != this && !other->get_messenger()->is_registered(this, MSG_CHANNEL_OBJECT_PROPERTIES)) {
                other->get_messenger()->register_object(this, MSG_CHANNEL_OBJECT_PROPERTIES);
            }
        }
    }
}

void Kalder_module_side::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    // For messages other than a colour change both pointers stay null and the long condition fails
    // before they are used. The last test compares colour objects by pointer: an upright already
    // holding the new colour does nothing, so two uprights listening to each other do not pass one
    // colour back and forth.
    const auto* change = dynamic_cast<const color_change_message*>(message.get());
    const object* sender = change ? message->get_sender() : nullptr;
    if (channel == MSG_CHANNEL_OBJECT_PROPERTIES && message->get_msg_id() == MSG_ID_COLOR_CHANGED && sender &&
        sender->get_flag(FLAG_LINK_COLOR_TO_PARENT) && !get_flag(FLAG_COLORING_ALL) && change->get_new_value() &&
        change->get_new_value().get() != get_color().get()) {
        // A registration left from a run the sender no longer shares a corner with passes nothing.
        const std::vector<Kalder_interior*> runs = linked_runs();
        const object* sender_run = sender->get_parent();
        while (sender_run && !dynamic_cast<const Kalder_interior*>(sender_run)) {
            sender_run = sender_run->get_parent();
        }
        // A sender outside any run leaves sender_run null, and linked_runs never holds null, so
        // its colour is ignored.
        if (std::find(runs.begin(), runs.end(), sender_run) != runs.end()) {
            set_color(change->get_new_value());
        }
    }
    module_side::on_message(message, channel);
}

void Kalder_module_side::set_connect_type(int type)
{
    // The type is stored first because the size rule in adapt_side_size reads it, and the shapes
    // come last because they depend on both type and size.
    m_connect_type = type;
    set_size(get_size());
    recalc_primitives();
    set_need_prim_update();
}

// Only records the wish and asks for a new environment check; calc_env_dependencies decides
// whether it can be met. 0 means no wish of its own, and the run's preference then counts.
void Kalder_module_side::set_preferred_connect(int connect)
{
    m_preferred_connect = connect;
    env_changed();
}

int Kalder_module_side::get_usable_height() const
{
    // A wall-held upright loses 300 at the top for its bend, any other 250: a height of 23610
    // leaves 23310 or 23360.
    return get_height() - (m_connect_type == 2 ? 300 : 250);
}

// ---- Placing and sizing ----

bool Kalder_module_side::adapt_position(vector3<int>& position, int step)
{
    return interior_object::adapt_position(position, step) && adapt_side_position(this, position, get_parent());
}

bool Kalder_module_side::adapt_side_position(sized_object*, vector3<int>& position, object* target)
{
    if (const auto* run = dynamic_cast<const Kalder_interior*>(target)) {
        const int d = get_depth();
        // Only z is changed. At a depth d of 300, a run 5000 deep puts the upright at 2600,
        // whatever its further depth, while a run 3500 deep centres it at 1600. A target that is
        // not a run leaves the position as it came.
        position.z = run->get_depth() > 4000 ? 2900 - d : (run->get_depth() - d) / 2;
    }
    return true;
}

// Fixes width and depth at 300 and derives the height from the connection. Under its own parent
// the upright's own type counts; when tried against another run, that run's preference does. Type
// 1 without a slope takes the space's height less the floor offset, so 25000 over an offset of
// 1000 gives 24000. Under a slope the incoming height is kept, since calc_env_dependencies works
// it out. A wall-held upright under its own parent also keeps its height.
bool Kalder_module_side::adapt_side_size(sized_object* sized, vector3<int>& size, object* target)
{
    size.x = section;
    size.z = section;
    const auto* run = dynamic_cast<const Kalder_interior*>(target);
    int y0 = 0;
    if (run) {
        y0 = run->get_position().y;
    } else if (sized) {
        y0 = static_cast<int>(sized->local_to_world(vector3<double>(0.0, 0.0, 0.0)).y);
    }
    int type = m_connect_type;
    const bool elsewhere = target != get_parent();
    if (elsewhere && run) {
        type = run->get_preferred_connect();
    }
    const object_space* space = sized ? sized->get_object_space() : nullptr;
    if (type == 1) {
        if (space && !m_sloped_wall_connector) {
            size.y = space->get_height() - y0;
        }
    } else if (elsewhere) {
        const auto* host = dynamic_cast<const interior*>(target);
        // A foreign run lends its own height; with no run as target 20000 is used.
        size.y = host && run ? host->get_height() : 20000;
    }
    const auto* kalder = dynamic_cast<const kalder_info*>(get_interior_info());
    // The cap applies to every case above, with 30000 when the policy is not a kalder_info.
    size.y = std::min(size.y, kalder ? kalder->get_max_side_height() : 30000);
    return true;
}

void Kalder_module_side::update_height()
{
    // An upright's height is its own connection's: the size rule again.
    set_size(get_size());
}

bool Kalder_module_side::accepts_side_slopes() const
{
    return false;
}

object* Kalder_module_side::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    // The run's preference is taken over only while the upright has none, so a choice made earlier
    // survives being placed again. It is applied before the base class places the upright.
    if (auto* run = dynamic_cast<Kalder_interior*>(get_parent()); run && m_preferred_connect == 0) {
        m_preferred_connect = run->get_preferred_connect();
        if (m_preferred_connect != 0) {
            set_connect_type(m_preferred_connect);
        }
    }
    return module_side::place(p, s);
}

void Kalder_module_side::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
    // The gap to the back wall changes with the position, so the connectors are fitted again, but
    // only after a real move.
    if (old_position != new_position) {
        readapt_connectors();
    }
}

void Kalder_module_side::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    module_side::on_set_size(old_size, new_size);
    // Asks for a second connector only when the height crosses the threshold upwards; growing
    // further above it asks for nothing. The request waits until calc_env_dependencies finds a
    // wall in reach, and is saved with the upright.
    if (new_size.y > second_connector_height && old_size.y <= second_connector_height) {
        m_check_second_connector = true;
    }
}

// ---- Children ----

bool Kalder_module_side::accept_object(object* o)
{
    return object_is<Kalder_stander_clipprofile>(o) || object_is<Kalder_stander_lighting>(o) || object_is<Kalder_backwall_connector>(o) ||
           object_is<Kalder_rail_holder>(o) || object_is<Kalder_support_foot>(o);
}

bool Kalder_module_side::delete_child(object* child)
{
    // A wall-held upright must keep one connector: with two, either may go, but the last is
    // refused. A ceiling-held upright may lose them all.
    if (object_is<Kalder_backwall_connector>(child) && m_connect_type == 2 &&
        find_descendants<Kalder_backwall_connector>(this).size() == 1) {
        return false;
    }
    return module_side::delete_child(child);
}

// ---- Wall distances ----

int Kalder_module_side::get_probe_height() const
{
    // The probe is normally taken at the top of the taller neighbouring module, or at 0 when there
    // is none.
    int t = 0;
    for (const walled_module* m : {static_cast<const walled_module*>(get_left_module()),
                                   static_cast<const walled_module*>(get_right_module())}) {
        if (m) {
            t = std::max(t, m->get_position().y + m->get_height());
        }
    }
    const object_space* space = get_object_space();
    const auto* run = dynamic_cast<const Kalder_interior*>(get_parent());
    if (m_sloped_wall_connector && run && space) {
        const int z = get_position().z;
        const vector3<int> a = local_to_world(vector3<int>(0, 0, -z));
        const vector3<int> c = local_to_world(vector3<int>(get_width(), 0, -z));
        const wall* at_a = space->get_sloped_wall_at(a.x, a.z);
        const wall* at_c = space->get_sloped_wall_at(c.x, c.z);
        const int ha = space->get_roomheight_at(a.x, a.z);
        // Both points lie behind the upright, moved back by its own z. The same slope and the same
        // room height at both mean that the slope does not fall sideways. The probe then goes 10
        // above that room height, capped by the run: 8000 gives 8010, while 23000 in a run 22000
        // high gives 22000.
        if (at_a && at_a == at_c && at_a->get_slope_depth() != 0 && ha == space->get_roomheight_at(c.x, c.z)) {
            t = std::min(ha + 10, run->get_height());
        }
    }
    return t;
}

// The probe measures from the front corners, so taking off the depth leaves the gap behind the
// upright: 1250.5 rounds to 1251 and gives 951 at a depth of 300. With no space or no wall found,
// the upright's z in its parent stands in for the gap.
int Kalder_module_side::get_backwall_distance_at(int height) const
{
    const object_space* space = get_object_space();
    if (!space) {
        return get_position().z;
    }
    const wall_probe_result probe = probe_wall_distance(*this, *space, height);
    if (!probe.found) {
        return get_position().z;
    }
    return static_cast<int>(std::floor(probe.distance + 0.5)) - get_depth();
}

int Kalder_module_side::get_backwall_distance() const
{
    return get_backwall_distance_at(get_probe_height());
}

void Kalder_module_side::readapt_connectors()
{
    for (Kalder_backwall_connector* c : find_descendants<Kalder_backwall_connector>(this)) {
        vector3<int> position = c->get_position();
        position.y += c->get_height() / 2;
        // Each value is applied only when its adaption succeeds, so a connector that cannot be
        // fitted keeps its previous position or size.
        if (c->adapt_placing_position(c, position, this)) {
            c->set_position(position);
        }
        vector3<int> size = c->get_size();
        if (c->adapt_placing_size(c, size, this)) {
            c->set_size(size);
        }
    }
}

void Kalder_module_side::add_connector_at(int height)
{
    auto* c = new Kalder_backwall_connector(get_repository());
    // A connector the upright refuses has no owner yet, so it is freed here.
    if (!add_object(c)) {
        delete c;
        return;
    }
    // The connector follows the upright's colour (its line's own default for
    // a connector is aluminium, which a connector added later kept).
    if (const refcount_ptr<object_color> color = get_color()) {
        c->set_color(color);
    }
    vector3<int> position(0, height, 0);
    c->adapt_placing_position(c, position, this);
    c->set_position(position);
    vector3<int> size = c->get_size();
    c->adapt_placing_size(c, size, this);
    c->set_size(size);
}

// ---- The connection decision ----

void Kalder_module_side::calc_env_dependencies()
{
    // A side read or laid out again applies its size rule once.
    if (get_flag("FLAG_RECALC_SIZE")) {
        remove_flag("FLAG_RECALC_SIZE");
        set_size(get_size());
    }
    // Clears the result of the previous check before anything can return, so an upright without a
    // space carries no old error.
    reset_error_state(1);
    object_space* space = get_object_space();
    if (!space) {
        return;
    }
    // The probe's height is that of the modules the links name, wherever
    // they stand (a damaged link names a module anywhere): their move or
    // deletion is news for this check.
    for (const walled_module* m : {static_cast<const walled_module*>(get_left_module()),
                                   static_cast<const walled_module*>(get_right_module())}) {
        if (m) {
            space->env_depends_on(*m);
        }
    }
    const auto* run = dynamic_cast<const Kalder_interior*>(get_parent());
    const int y0 = run ? run->get_position().y : 0;
    // The upright's own wish goes before the run's; 0 means that neither asks for a type.
    const int preferred = m_preferred_connect != 0 ? m_preferred_connect : (run ? run->get_preferred_connect() : 0);
    // Both flags are worked out afresh on each check. get_probe_height reads the first one, so the
    // slope block must come before the probe below.
    m_sloped_wall_connector = false;
    m_sideways_slope = false;
    bool wall_possible = false;

    const int w = get_width();
    const int d = get_depth();
    // Entries 0 and 1 are the back and front corners at x = 0, entries 2 and 3 those at x = w. The
    // sideways test below relies on this order.
    const vector3<int> corners[4] = {local_to_world(vector3<int>(0, 0, 0)), local_to_world(vector3<int>(0, 0, d)),
                                     local_to_world(vector3<int>(w, 0, 0)), local_to_world(vector3<int>(w, 0, d))};
    int h[4];
    const wall* slopes[4];
    for (int i = 0; i < 4; ++i) {
        h[i] = space->get_roomheight_at(corners[i].x, corners[i].z);
        slopes[i] = space->get_sloped_wall_at(corners[i].x, corners[i].z);
    }
    int hmin = std::min({h[0], h[1], h[2], h[3]});
    const interior_info* plain = plain_kalder_policy();
    const int line_max = plain ? plain->get_max_height(this) : 30000;
    const int line_min = plain ? plain->get_min_height(this) : 3000;
    // True when even the longest upright ends below the lowest corner: a limit of 30000 from floor
    // 0 cannot reach 32000. It uses the room height before the slope correction lowers it.
    const bool too_high = line_max + y0 < hmin;

    bool usable = true;
    if (slopes[0] || slopes[1] || slopes[2] || slopes[3]) {
        m_sloped_wall_connector = true;
        // Sideways means that the room height stays equal from back to front on each side but
        // differs between left and right.
        m_sideways_slope = h[1] == h[0] && h[3] == h[2] && h[0] != h[2];
        const wall* s = slopes[0];
        // An angle is worked out only when one and the same slope covers all four corners.
        if (s && s == slopes[1] && s == slopes[2] && s == slopes[3]) {
            const double rise = s->get_height() - s->get_slope_startheight();
            const double run_depth = s->get_slope_depth();
            // A slope without depth or rise has no angle (C4).
            if (run_depth > 0 && rise > 0) {
                m_slope_angle = std::atan(rise / run_depth);
                // The angle is counted from the vertical wall, hence the 90 added. A rise of 10000
                // over a depth of 10000 gives 135, which is usable; 20000 over 5000 gives about
                // 166, which is not.
                const double degrees = m_slope_angle * 180.0 / std::numbers::pi + 90.0;
                usable = degrees >= 115.0 && degrees <= 165.0;
                // Kept before the correction, because the order text names the real room height.
                m_slope_room_height = hmin;
                // Lowers the height to suit the slope, more so the steeper it is: at 45 degrees
                // the correction is about 273, so 22000 becomes 21726. The finite test guards the
                // conversion to int, and a result not above the line's minimum is replaced by that
                // minimum.
                const double correction = 198.0 * (1.0 / std::cos(m_slope_angle) + std::tan(m_slope_angle)) - 205.0;
                const double lowered = hmin - correction;
                hmin = std::isfinite(lowered) && lowered > line_min ? static_cast<int>(lowered) : line_min;
            } else {
                usable = false;
            }
        }
    }

    // The wish is applied first so that the decision after the probe can overrule it.
    if (preferred != 0) {
        set_connect_type(preferred);
    }

    const wall_probe_result probe = probe_wall_distance(*this, *space, get_probe_height());
    if (probe.found) {
        // This compares the distance from the front corners, so the upright's own depth is
        // included, unlike in get_backwall_distance_at.
        wall_possible = std::floor(probe.distance + 0.5) <= max_wall_distance;
        if (wall_possible) {
            for (Kalder_backwall_connector* c : find_descendants<Kalder_backwall_connector>(this)) {
                vector3<int> size = c->get_size();
                // A trial only: the adapted size is thrown away. One connector that cannot span
                // the distance rules the wall out.
                if (!c->adapt_placing_size(c, size, this)) {
                    wall_possible = false;
                    break;
                }
            }
        }
    }

    // The wall is forced when the ceiling is out of reach or the slope's angle is unusable, the
    // ceiling when only the ceiling can be reached. If both are possible, the preferred or present
    // type stands. If neither is, the type also stays and the error below reports it.
    if ((too_high || !usable) && wall_possible) {
        set_connect_type(2);
    } else if (!wall_possible && !too_high) {
        set_connect_type(1);
    }
    if (m_connect_type == 1) {
        set_height(std::max(hmin - y0, line_min));
    } else if (m_connect_type == 2 && get_backwall_distance_at(get_height()) == get_backwall_distance_at(0)) {
        m_sloped_wall_connector = false;
    }

    if (wall_possible) {
        // Counted before anything is added. A new tall upright with a pending request gets
        // connectors at 5000 and 16500 in one pass, one that has a single connector gets only the
        // second, and one with two gets none. A low upright starts with one at 8950.
        const std::size_t had = find_descendants<Kalder_backwall_connector>(this).size();
        if (had == 0) {
            add_connector_at(get_height() <= second_connector_height ? 8950 : 5000);
        }
        if (had < 2 && m_check_second_connector) {
            add_connector_at(16500);
        }
        m_check_second_connector = false;
    }
    // Inside a corner module the ceiling connection wins over everything decided above.
    if (dynamic_cast<const corner_module*>(get_parent())) {
        set_connect_type(1);
    }
    if ((m_sloped_wall_connector || too_high) && !wall_possible) {
        set_error_state(1);
        set_error_msg_id(ERR_KALDER_NOT_FIXED);
    }
    listen_to_linked_uprights();
    // The slope flags may have changed since set_connect_type last built the shapes, so they are
    // built once more from the final state.
    recalc_primitives();
    set_need_prim_update();
}

// ---- Colour ----

void Kalder_module_side::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    if (!new_color) {
        return;
    }
    const graphics::brush brush(new_color->get_draw_color());
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_post, &m_wall_plate, &m_top_block, &m_foot_block, &m_foot, &m_foot_screw, &m_top, &m_top_screw}) {
        p->set_brush(brush);
    }
    // The run and its other uprights follow once; a spread already under
    // way (the run's flag, this upright's own guard) goes no further (C3).
    if (m_spreading_color || is_reading_from_xml()) {
        return;
    }
    m_spreading_color = true;
    // Goes through a copy of the list, so a child list altered while colours are being set does
    // not upset the loop.
    for (object* child : std::vector<object*>(get_child_objects().begin(), get_child_objects().end())) {
        if (child->get_flag(FLAG_LINK_COLOR_TO_PARENT)) {
            child->set_color(new_color);
        }
    }
    Kalder_interior* run = find_kalder_interior();
    if (run && !run->get_flag(FLAG_COLORING_ALL)) {
        // While this flag stands, each upright coloured in the loop paints itself and its linked
        // children but starts no round of its own. With uprights A, B and C, a change on A reaches
        // B and C once and ends there.
        run->set_flag(FLAG_COLORING_ALL);
        for (Kalder_module_side* other : find_descendants<Kalder_module_side>(run)) {
            if (other != this) {
                other->set_color(new_color);
            }
        }
        run->remove_flag(FLAG_COLORING_ALL);
    }
    m_spreading_color = false;
}

// ---- Persistence ----

void Kalder_module_side::do_read_from_xml(const xml::tag& element, const version& application,
                                          const version& collection)
{
    module_side::do_read_from_xml(element, application, collection);
    m_connect_type = read_int_value(element, "connect_type", 1, 1, 2);
    m_preferred_connect = read_int_value(element, "preferred_connect", 0, 0, 2);
    m_height_adjust_type = read_int_value(element, "height_adjust_type", 0, 0, 1);
    m_check_second_connector = read_bool_value(element, "check_second_connector", false);
    set_flag(FLAG_LINK_COLOR_TO_PARENT);
}

void Kalder_module_side::on_xml_read(const version& application, const version& collection)
{
    set_flag(FLAG_LINK_COLOR_TO_PARENT);
    module_side::on_xml_read(application, collection);
    recalc_primitives();
}

void Kalder_module_side::do_write_to_xml(xml::tag& element) const
{
    module_side::do_write_to_xml(element);
    // The slope flags, angle and room height are not written; calc_env_dependencies derives them
    // from the room.
    add_value(element, "connect_type", m_connect_type);
    add_value(element, "preferred_connect", m_preferred_connect);
    add_value(element, "height_adjust_type", m_height_adjust_type);
    add_value(element, "check_second_connector", m_check_second_connector);
}

// ---- Shapes ----

std::vector<vector3<double>> Kalder_module_side::build_base_profile() const
{
    const double w = get_width();
    const double d = get_depth();
    // The outline has a groove in the back, left and right faces and a plain front. At a width of
    // 300 each groove opens 60 wide for the first 20 and widens to 90 down to a depth of 50. The
    // points must stay in order round the outline, because the reversal below only turns its
    // direction.
    const double xz[][2] = {{0, 0},           {120, 0},          {120, 20},         {105, 20},        {105, 50},
                            {w - 105, 50},    {w - 105, 20},     {w - 120, 20},     {w - 120, 0},     {w, 0},
                            {w, 120},         {w - 20, 120},     {w - 20, 105},     {w - 50, 105},    {w - 50, d - 105},
                            {w - 20, d - 105}, {w - 20, d - 120}, {w, d - 120},     {w, d},           {0, d},
                            {0, d - 120},     {20, d - 120},     {20, d - 105},     {50, d - 105},    {50, 105},
                            {20, 105},        {20, 120},         {0, 120}};
    std::vector<vector3<double>> points;
    for (const auto& p : xz) {
        points.emplace_back(p[0], 0.0, p[1]);
    }
    std::reverse(points.begin(), points.end());
    return points;
}

void Kalder_module_side::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The shapes take the upright's colour, also when it came from a file.
    if (refcount_ptr<object_color> color = get_color()) {
        const graphics::brush brush(color->get_draw_color());
        for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
                 &m_post, &m_wall_plate, &m_top_block, &m_foot_block, &m_foot, &m_foot_screw, &m_top, &m_top_screw}) {
            p->set_brush(brush);
        }
    }
    const int w = get_width();
    const int d = get_depth();
    const int h = get_height();
    // This is the height of the foot and of the top piece. The screw fills what is left of the 250
    // under the post after the 30 thick block: 125 + 95 + 30 or 160 + 60 + 30. Changing one figure
    // means changing the others.
    const int a = m_height_adjust_type == 1 ? 160 : 125;
    m_post.clear_polygon();
    for (const vector3<double>& p : build_base_profile()) {
        m_post.add_polygon_vertex(p);
    }
    m_post.clear_path();
    m_post.set_position(vector3<double>(0.0, 250.0, 0.0));
    if (m_connect_type == 2) {
        const int b = get_object_space() ? get_backwall_distance() : get_position().z;
        // Path heights count from the post's own start at 250, so the bend lies one depth below
        // the top: a height of 20000 gives 19450, which is 19700 above the foot.
        const double bend = h - 250 - d;
        m_post.add_path_vertex(vector3<double>(0, 0, 0));
        m_post.add_path_vertex(vector3<double>(0, bend, 0));
        if (!m_sloped_wall_connector || m_sideways_slope) {
            // The arm stops 45 before the wall, where the plate takes over: with a gap of 950 it
            // ends at -905 and the plate starts at -950. In the other branch no plate is shown, so
            // the arm runs the full gap.
            m_post.add_path_vertex(vector3<double>(0, bend, 45 - b));
            m_post.add_path_vertex(vector3<double>(0, bend, 44 - b));
        } else {
            m_post.add_path_vertex(vector3<double>(0, bend, -b));
            m_post.add_path_vertex(vector3<double>(0, bend, -b - 1));
        }
        m_wall_plate.set_position(vector3<double>(0.0, h - 600, -b));
    } else {
        // Without a slope the post ends 250 below the top to leave room for block, screw and top
        // piece. Under a slope those are not published, and the post runs the full height.
        const int top = m_sloped_wall_connector ? h - 250 : h - 500;
        m_post.add_path_vertex(vector3<double>(0, 0, 0));
        m_post.add_path_vertex(vector3<double>(0, top, 0));
        m_post.add_path_vertex(vector3<double>(0, top + 1, 0));
    }
    const int screw = 250 - a - 30;
    m_top_block.set_size(vector3<double>(w, 30, d));
    m_top_block.set_position(vector3<double>(0, h - 250, 0));
    m_top.set_radius(150);
    m_top.set_height(a);
    m_top.set_position(vector3<double>(w / 2, h - a, d / 2));
    m_top_screw.set_radius(35);
    m_top_screw.set_height(screw);
    m_top_screw.set_position(vector3<double>(w / 2, h - a - screw, d / 2));
    m_foot_block.set_size(vector3<double>(w, 30, d));
    m_foot_block.set_position(vector3<double>(0, 250 - 30, 0));
    m_foot.set_radius(150);
    m_foot.set_height(a);
    m_foot.set_position(vector3<double>(w / 2, 0, d / 2));
    m_foot.set_orientation(vector3<double>(0, 1, 0), 90.0);
    m_foot_screw.set_radius(35);
    m_foot_screw.set_height(screw);
    m_foot_screw.set_position(vector3<double>(w / 2, a, d / 2));
}

void Kalder_module_side::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_post, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_foot_block, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_foot, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_foot_screw, CATEGORY_ALL_VIEWS, flags);
    if (m_connect_type == 1 && !m_sloped_wall_connector) {
        add_primitive(&m_top_block, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_top, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_top_screw, CATEGORY_ALL_VIEWS, flags);
    }
    // This must match the arm's condition in recalc_primitives, or the plate would overlap the arm
    // or leave a gap at the wall.
    if (m_connect_type == 2 && (!m_sloped_wall_connector || m_sideways_slope)) {
        add_primitive(&m_wall_plate, CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- Order text ----

std::string Kalder_module_side::get_status_msg() const
{
    return interior_object::get_status_msg();
}

std::string Kalder_module_side::get_display_name() const
{
    translation_repository* repository = get_repository();
    const std::string connection = m_connect_type == 1   ? "ODN_STANDER_FLOOR_CEILING"
                                   : m_connect_type == 2 ? "ODN_STANDER_FLOOR_WALL"
                                                         : "";
    const std::string adjuster = m_height_adjust_type == 0   ? "ACC_KALDER_HEIGHTADJUSTER_STD"
                                 : m_height_adjust_type == 1 ? "ACC_KALDER_HEIGHTADJUSTER_LUX"
                                                             : "";
    std::string slope;
    // A sideways slope is named only for a ceiling connection, as a wall-held upright then has its
    // normal plate. An angle of 135 and a room height of 22000 read "135° / 2200mm", since the
    // division by 10 turns tenths into millimetres.
    if (m_sloped_wall_connector && (!m_sideways_slope || m_connect_type == 1)) {
        const double degrees = m_slope_angle * 180.0 / std::numbers::pi + 90.0;
        slope = ", " + repository_text(repository, "ODN_KALDER_SLOPED_WALL_CONNECTOR") + ": " + one_decimal(degrees) +
                "\xC2\xB0 / " + std::to_string(m_slope_room_height / 10) + "mm";
    }
    return get_interior_info_name() + " " + (connection.empty() ? "" : repository_text(repository, connection)) + " (" +
           (adjuster.empty() ? "" : repository_text(repository, adjuster)) + slope + ")";
}

} // namespace zel
