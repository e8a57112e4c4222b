// The Torva plateau (feet, geometry, keys, the two placing steps with their
// snaps, the binding of its ends, its room test) and the Torva corner
// plateau (its legs, placing in a corner module and order text).
#include "catalogue/lines/torva/torva_plateau.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zel {

namespace {

// The side profile's thickness when a run has no policy.
constexpr int default_side_thickness = 30;

// Collects the objects of a space whose dynamic type is T or derives from it, in the object map's
// order. The pointers stay owned elsewhere, and a null space gives an empty list, so callers can
// loop over the result unchecked.
template <class T> std::vector<T*> in_object_map(const object_space* space)
{
    std::vector<T*> found;
    if (!space) {
        return found;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        if (auto* o = dynamic_cast<T*>(it->second)) {
            found.push_back(o);
        }
    }
    return found;
}

// Integer division cuts towards zero, so both directions of a drag shrink alike: 1290 becomes 1200
// and -1290 becomes -1200.
int truncate_to_100(int v)
{
    return v / 100 * 100;
}

// Rounds down, not towards zero: -0.5 becomes -1. Negative coordinates therefore move away from
// zero here, unlike in truncate_to_100.
vector3<int> floor_vector(const vector3<double>& v)
{
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), static_cast<int>(std::floor(v.z))};
}

// Lets the space attract the point within settings::attract_distance and cuts the answer to whole
// tenths. Whether anything attracted it is reported in a local flag that is dropped, so callers
// see only the point.
vector3<int> magnetized(const object_space& space, const vector3<int>& v)
{
    bool snapped = false;
    return floor_vector(
        space.magnetize(vector3<double>(v), settings::attract_distance, nullptr, true, false, true, snapped, true));
}

int side_thickness(const torva_interior& run)
{
    const interior_info* policy = run.get_interior_info();
    return policy ? policy->get_side_thickness() : default_side_thickness;
}

// Depth position at which a plateau lines up with the run's modules. The snapping code asks for it
// after over_run has confirmed that there is a module; the 0 covers an empty run.
int first_module_z(const torva_interior& run)
{
    const std::vector<module*> modules = run.get_modules();
    return modules.empty() ? 0 : modules.front()->get_position().z;
}

// Whether the room point lies over the run's footprint (its back included,
// its front not) and the run has a module.
bool over_run(const torva_interior& run, const vector3<double>& l)
{
    return l.x >= 0 && l.x <= run.get_width() && l.z >= 0 && l.z < run.get_depth() && !run.get_modules().empty();
}

// The inner corner of the first Torva corner module under the room point.
bool corner_snap(const object_space* space, const vector3<int>& p, vector3<int>& answer)
{
    // The first corner module in object map order wins. The snapped point keeps its own height,
    // and the answer is left untouched when no module lies under the point, so the caller's
    // default survives.
    for (torva_corner_module* c : find_torva_corner_modules(space)) {
        const vector3<double> l = c->world_to_local(vector3<double>(p));
        if (l.x >= 0 && l.x <= c->get_width() && l.z >= 0 && l.z < c->get_depth()) {
            answer = ::round_vector(c->local_to_world(vector3<double>(c->get_left_shift_depth_total(), l.y,
                                                                    c->get_right_shift_depth_total())));
            return true;
        }
    }
    return false;
}

graphics::brush profile_grey()
{
    return torva_profile_brush();
}

} // namespace

std::vector<torva_interior*> find_torva_interiors(const object_space* space)
{
    return in_object_map<torva_interior>(space);
}

std::vector<torva_corner_module*> find_torva_corner_modules(const object_space* space)
{
    return in_object_map<torva_corner_module>(space);
}

// ---- torva_plateau ----

torva_plateau::torva_plateau(translation_repository* repository) : interior_object(repository)
{
    set_id("torva_plateau");
    set_layer_index(get_layer(layer_interiors));
    // The qualified call goes straight to the base class's set_size without virtual dispatch. The
    // height of 580 includes the feet; recalc_primitives later gives the board only what remains
    // above them.
    sized_object::set_size({min_width, 580, 5600});
    take_line_policy(*this, torva22_line_policy());
    m_feet.set_brushes(profile_grey(), profile_grey());
    m_feet.set_legs_per_row(2);
    recalc_primitives();
}

// A plateau stands on the floor, so any height is replaced by 0 and the position is never refused.
bool torva_plateau::adapt_position(vector3<int>& position, int)
{
    position.y = 0;
    return true;
}

void torva_plateau::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Only the board takes the object's colour; the feet keep the profile grey they got in the
    // constructor.
    apply_color_to_primitive(&m_board, new_color, true);
}

object* torva_plateau::do_clone() const
{
    return new torva_plateau(*this);
}

void torva_plateau::do_publish(unsigned flags)
{
    add_primitive(&m_board, 2, flags);
    for (primitives::basic_object* foot : m_feet.get_primitives()) {
        add_primitive(foot, 2, flags);
    }
}

void torva_plateau::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // An empty id means that this end is not bound to a side profile. Missing keys therefore read
    // as a free plateau.
    m_left_bound_prof_id = read_text_value(element, "left_bound_prof_id", "");
    m_right_bound_prof_id = read_text_value(element, "right_bound_prof_id", "");
    // The feet have room for four columns at most.
    m_custom_leg_columns = read_int_value(element, "custom_leg_columns", -1, -1, 4);
    // From here on adapt_placing_position neither truncates nor snaps, and adapt_plateau_size
    // keeps the bound ids just read instead of clearing them.
    set_precise_placing(true);
    // Reading stores the colour without on_set_color.
    apply_color_to_primitive(&m_board, get_color(), true);
    // Comes after the keys because the geometry asks for the leg columns, which a stored custom
    // value may decide.
    recalc_primitives();
}

void torva_plateau::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "left_bound_prof_id", m_left_bound_prof_id);
    add_value(element, "right_bound_prof_id", m_right_bound_prof_id);
    add_value(element, "custom_leg_columns", m_custom_leg_columns);
}

void torva_plateau::recalc_primitives()
{
    const vector3<int> size = get_size();
    // Board and feet share the height: the feet fill the lowest feet_height and the board starts
    // exactly there, so together they reach size.y. Changing one of these values without the
    // others would open a gap or let them overlap.
    m_board.set_size(vector3<double>(size.x, size.y - feet_height, size.z));
    m_board.set_position(vector3<double>(0, feet_height, 0));
    m_feet.set_legs_per_row(get_leg_columns());
    m_feet.set_dimensions(0, 0, 175);
    m_feet.set_size(vector3<double>(size.x, feet_height, size.z));
    interior_object::recalc_primitives();
}

std::string torva_plateau::class_id() const
{
    return qrv_torva_plateau;
}

std::string torva_plateau::get_display_name() const
{
    return carcass_text(*this, "ODN_PLATEAU");
}

void torva_plateau::on_set_object_space(object_space* old_space, object_space* new_space)
{
    // Commodes linked by this plateau's id go with it when it leaves a space. Clearing or reading
    // a space is left out, since there objects leave in bulk or are still being set up. The empty
    // id is excluded because it would match commodes that name no plateau.
    if (old_space && old_space != new_space && !old_space->is_clearing() && !old_space->is_reading_from_xml() &&
        !get_id().empty()) {
        for (pellam_commode_interior* commode : find_pellam_commode_interiors(old_space, true)) {
            if (commode->get_plateau_id() == get_id()) {
                commode->mark_for_delete(true);
            }
        }
    }
    interior_object::on_set_object_space(old_space, new_space);
}

void torva_plateau::calc_env_dependencies()
{
    // The state is reset first, so an error from an earlier check disappears once the plateau is
    // back in the room. Without a space there is no room to test and the state stays clear.
    reset_error_state();
    if (get_object_space() && !inside_room(false)) {
        set_error_state(1);
        set_error_msg_id("ERR_NOT_IN_ROOM");
    }
}

bool torva_plateau::adapt_size(vector3<int>& size)
{
    return adapt_plateau_size(this, size);
}

// Finds anew which side profiles the two ends touch, after the base class has settled position and
// size. Both ends are turned into each parallel run's coordinates and compared with its sides.
// Without a space the old ids remain.
object* torva_plateau::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = interior_object::place(position, size);
    object_space* space = get_object_space();
    if (!space) {
        return result;
    }
    m_left_bound_prof_id.clear();
    m_right_bound_prof_id.clear();
    const vector3<double> origin = local_to_world(vector3<double>(0, 0, 0));
    // The corner diagonally opposite the origin. Only its x is used below, as the place of the
    // right end.
    const vector3<double> far = local_to_world(vector3<double>(get_size()));
    for (torva_interior* run : find_torva_interiors(space)) {
        // Compared modulo 360: a run at 0 degrees and a plateau at 359.95 are turned alike.
        if (std::abs(mod_angle(get_global_rotation(*run) - get_global_rotation(*this))) > 0.1) {
            continue;
        }
        const vector3<double> o = run->world_to_local(origin);
        const vector3<double> f = run->world_to_local(far);
        // Testing the origin alone is enough to choose the run: run and plateau are turned alike,
        // so the plateau's back edge stays at this z along its length.
        if (o.z < 0 || o.z >= run->get_depth()) {
            continue;
        }
        for (module_side* s : run->get_sides()) {
            // One millimetre of tolerance on either side. A profile 30 wide at x 4650 catches ends
            // from 4640 to 4690, limits included. If several profiles match, the last one visited
            // keeps the end.
            const double lo = s->get_position().x - 10;
            const double hi = s->get_position().x + s->get_width() + 10;
            if (lo <= o.x && o.x <= hi) {
                m_left_bound_prof_id = s->get_id();
            }
            if (lo <= f.x && f.x <= hi) {
                m_right_bound_prof_id = s->get_id();
            }
        }
    }
    return result;
}

bool torva_plateau::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    sized_object* o = placed ? placed : this;
    // adapt_plateau_size sets this flag while it moves the origin onto a profile. Such a position
    // is final and is passed through unchanged, without rounding or snapping.
    if (o->get_flag(FLAG_PASSIVE_POSITION)) {
        return true;
    }
    // This is the profile found by an earlier snap_position call; the id is renewed only further
    // down. A plateau held by a profile skips the millimetre rounding, which could pull it off the
    // profile's face.
    if (m_snapped_prof_id.empty()) {
        position = round_vector_to_mm(vector3<double>(position));
    }
    position.y = 0;
    object_space* space = o->get_object_space();
    if (!space) {
        return false;
    }
    if (precise_placing()) {
        return true;
    }
    // The order matters: first the coarse 10 mm grid, then the attraction of the space, last the
    // snap to a run or corner. Truncating afterwards would move the point off the profile it had
    // just found.
    position.x = truncate_to_100(position.x);
    position.z = truncate_to_100(position.z);
    position = magnetized(*space, position);
    position = snap_position(position, o);
    return true;
}

bool torva_plateau::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    sized_object* o = placed ? placed : this;
    // In the first placing step the drawn size decides the direction: it is exchanged for its
    // turned form and the angle is added to the rotation, cut to whole degrees. This must precede
    // adapt_plateau_size, which converts the size to world points with that rotation.
    if (o->get_placement_step() == 1 && !precise_placing()) {
        vector3<int> turned;
        const int angle = quantize_direction(size, turned);
        size = turned;
        o->set_rotation(std::trunc(o->get_rotation() + angle));
    }
    return adapt_plateau_size(o, size);
}

// Moves the plateau's origin onto a module edge of the run beneath it, takes over that run's
// rotation and remembers the side profile in m_snapped_prof_id. adapt_plateau_size later uses that
// id to push the origin to the profile's face. With no run under the point, a corner module may
// catch it.
vector3<int> torva_plateau::snap_position(const vector3<int>& p, sized_object* o)
{
    vector3<int> answer = p;
    object_space* space = get_object_space();
    if (!space) {
        return answer;
    }
    const int d = settings::attract_distance;
    int best = d + 1;
    bool inside = false;
    // Forgotten before each search, so a plateau dragged away from a run does not stay tied to its
    // former profile.
    m_snapped_prof_id.clear();
    for (torva_interior* run : find_torva_interiors(space)) {
        const vector3<double> l = run->world_to_local(vector3<double>(p));
        if (!over_run(*run, l)) {
            continue;
        }
        inside = true;
        vector3<double> c(l.x, l.y, first_module_z(*run));
        const module_side* side = nullptr;
        const int t = side_thickness(*run);
        for (module* m : run->get_modules()) {
            auto* wm = dynamic_cast<walled_module*>(m);
            if (!wm) {
                continue;
            }
            const int mx = wm->get_position().x;
            const int mr = mx + wm->get_width();
            const double to_left = std::abs(l.x - mx);
            // Equal distances go to the edge tested later, because best is compared with <=. An
            // edge beyond the attract distance never counts.
            if (to_left <= d && to_left <= best) {
                best = static_cast<int>(std::lround(to_left));
                c.x = mx;
                side = wm->get_left_side();
            }
            const double to_right = std::abs(l.x - mr);
            if (to_right <= d && to_right <= best) {
                best = static_cast<int>(std::lround(to_right));
                c.x = mr;
                side = wm->get_right_side();
            }
            // A point over a module, or over the profile strip to its left, takes the module's
            // left edge however far away it is. With t 30 and a module from 4650 to 9270, every x
            // above 4620 up to 9270 gives 4650. Setting best to 0 keeps the neighbours' edges from
            // winning afterwards.
            if (mx - t < l.x && l.x <= mr) {
                c.x = mx;
                side = wm->get_left_side();
                best = 0;
            }
        }
        if (side) {
            m_snapped_prof_id = side->get_id();
        }
        answer = ::round_vector(run->local_to_world(c));
        if (o) {
            o->set_rotation(run->get_rotation());
        }
    }
    if (!inside) {
        corner_snap(space, p, answer);
    }
    return answer;
}

// Snaps the free end of the plateau. The end comes in and goes out in the frame's own coordinates,
// where a negative x means drawing to the left; in between it is compared in the run's
// coordinates. As a side effect it records the bound profiles, so adapt_plateau_size clears them
// beforehand.
vector3<int> torva_plateau::snap_edge(const vector3<int>& e, sized_object* o)
{
    sized_object* frame = o ? o : this;
    const vector3<int> p = ::round_vector(frame->local_to_world(vector3<double>(e)));
    vector3<int> answer = p;
    object_space* space = get_object_space();
    if (!space) {
        return e;
    }
    const int d = settings::attract_distance;
    double best = d + 1;
    bool inside = false;
    for (torva_interior* run : find_torva_interiors(space)) {
        const vector3<double> l = run->world_to_local(vector3<double>(p));
        if (!over_run(*run, l)) {
            continue;
        }
        inside = true;
        vector3<double> c(l.x, l.y, first_module_z(*run));
        const int t = side_thickness(*run);
        for (module* m : run->get_modules()) {
            auto* wm = dynamic_cast<walled_module*>(m);
            if (!wm) {
                continue;
            }
            const int mx = wm->get_position().x;
            const int mr = mx + wm->get_width();
            if (e.x < 0) {
                // Drawing left, the profile strip belongs to the module on its right; drawing
                // right, to the module on its left. With t 30, one module ending at 4620 and the
                // next starting at 4650, x 4630 goes to the second module's left edge when drawing
                // left, and to the first module's inner width when drawing right.
                if (mx - t < l.x && l.x <= mr) {
                    c.x = mx;
                    best = 0;
                }
            } else if (mx <= l.x && l.x < mr + t) {
                c.x = mx + wm->get_internal_width();
                best = 0;
            }
            const double to_left = std::abs(l.x - mx);
            if (to_left <= d && to_left < best) {
                best = to_left;
                c.x = mx;
            }
            const double to_right = std::abs(l.x - mr);
            if (to_right <= d && to_right < best) {
                best = to_right;
                c.x = mr;
            }
            // An end counts as bound only if the chosen x is exactly a module border and that
            // module has a side there. The test runs for each module, so later modules can replace
            // an id.
            if (c.x == mx && wm->get_left_side()) {
                m_left_bound_prof_id = wm->get_left_side()->get_id();
            }
            if (c.x == mr && wm->get_right_side()) {
                m_right_bound_prof_id = wm->get_right_side()->get_id();
            }
        }
        answer = ::round_vector(run->local_to_world(c));
    }
    if (!inside) {
        corner_snap(space, p, answer);
    }
    return ::round_vector(frame->world_to_local(vector3<double>(answer)));
}

// Works out the size in a fixed order: snap the free end, fix depth and height, move the origin to
// the snapped profile's face, limit the width, then test the room. It also changes the bound ids
// and may move the object, so it is more than a check. Without a space the size is accepted as it
// is.
bool torva_plateau::adapt_plateau_size(sized_object* o, vector3<int>& s)
{
    object_space* space = get_object_space();
    if (!space) {
        return true;
    }
    if (!o) {
        o = this;
    }
    const bool precise = precise_placing();
    if (!precise) {
        m_left_bound_prof_id.clear();
        m_right_bound_prof_id.clear();
    }
    // Serves only for the direction, which is taken before snapping can change it. A width of 0
    // counts as drawing to the right.
    const int w0 = s.x == 0 ? 10 : s.x;
    if (!precise && get_placement_step() != 0) {
        s.x = truncate_to_100(s.x);
        s = magnetized(*space, s);
        s = snap_edge(s, o);
    }
    s.z = get_depth();
    const interior_info* policy = get_interior_info();
    // The height cannot be chosen: it is the policy's board thickness plus the feet. Without a
    // policy the sum gives back the present height.
    s.y = (policy ? policy->get_default_thickness(nullptr, nullptr) : get_height() - feet_height) + feet_height;
    int m = max_width;
    if (!m_snapped_prof_id.empty() && !precise) {
        if (auto* profile = dynamic_cast<torva_side_profile*>(space->find_object(m_snapped_prof_id))) {
            // The far corner is kept as a world point before the origin moves, and the size is
            // measured again from it afterwards. The free end thus stays put: moving the origin
            // right by 30 turns a width of 5000 into 4970.
            const vector3<double> far = o->local_to_world(vector3<double>(s));
            vector3<double> q = profile->world_to_local(o->local_to_world(vector3<double>(0, 0, 0)));
            // Drawing left starts at the profile's left face (x 0) and binds the right end;
            // drawing right starts at its right face and binds the left end.
            if (s.x < 0) {
                q.x = 0;
                m_right_bound_prof_id = m_snapped_prof_id;
            } else {
                q.x = profile->get_width();
                m_left_bound_prof_id = m_snapped_prof_id;
            }
            const vector3<double> world = profile->local_to_world(q);
            const vector3<double> target = o->get_parent() ? o->get_parent()->world_to_local(world) : world;
            // The flag makes adapt_placing_position take this position literally; without it the
            // origin could be truncated and snapped back to the module edge. It must come off
            // again directly afterwards, or later moves would not snap either.
            o->set_flag(FLAG_PASSIVE_POSITION);
            o->set_position(::round_vector(target));
            o->remove_flag(FLAG_PASSIVE_POSITION);
            s = ::round_vector(o->world_to_local(far));
            m -= default_side_thickness;
        }
    }
    // A plateau held at both ends loses a further profile thickness, on top of the one taken off
    // for a snapped origin.
    if (!m_left_bound_prof_id.empty() && !m_right_bound_prof_id.empty()) {
        m -= default_side_thickness;
    }
    const int sign = w0 < 0 ? -1 : 1;
    // Limits the amount of the width and then puts the drawing direction back on, so a plateau
    // drawn to the left keeps a negative width.
    auto clamp = [&](int x) { return sign * std::max(std::min(std::abs(x), m), min_width); };
    const int before = s.x;
    s.x = clamp(before);
    // A limited width no longer ends at the profile it was snapped to, so the binding of the free
    // end is dropped, its 30 is given back and the limit is applied again to the unlimited width.
    // Bound at both ends without a snapped origin, max_width - 10 is first cut to max_width - 30,
    // then allowed as max_width - 10 once the right end is released.
    if (s.x != before) {
        if (s.x >= 0 && !m_right_bound_prof_id.empty()) {
            m_right_bound_prof_id.clear();
            m += default_side_thickness;
            s.x = before;
        }
        if (s.x < 0 && !m_left_bound_prof_id.empty()) {
            m_left_bound_prof_id.clear();
            m += default_side_thickness;
            s.x = before;
        }
        // Releasing an end never lets the plateau grow past its largest width.
        m = std::min(m, max_width);
        s.x = clamp(s.x);
    }
    // All four floor corners must lie in the room or on a wall, since a plateau against the wall
    // has its back corners exactly on the boundary. On refusal the size and ids changed above are
    // not restored.
    for (const vector3<int>& corner :
         {vector3<int>(0, 0, 0), vector3<int>(s.x, 0, 0), vector3<int>(0, 0, s.z), vector3<int>(s.x, 0, s.z)}) {
        const vector3<double> w = o->local_to_world(vector3<double>(corner));
        if (!space->contains_point(w.x, w.z) && !space->point_is_on_wall(w.x, w.z)) {
            return false;
        }
    }
    return true;
}

bool torva_plateau::overlaps_footprint(const sized_object* x) const
{
    if (!x) {
        return false;
    }
    // Measures the other object in this plateau's axes, which is meaningful only for objects
    // turned alike; hence the limit of 0.5 degrees. Sorting the corners copes with negative sizes.
    // Touching counts as overlapping: an object starting exactly at x = width is reported. Heights
    // are not compared.
    const vector3<double> a = world_to_local(x->local_to_world(vector3<double>(0, 0, 0)));
    const vector3<double> b = world_to_local(x->local_to_world(vector3<double>(x->get_size())));
    const double x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
    const double z1 = std::min(a.z, b.z), z2 = std::max(a.z, b.z);
    return std::abs(mod_angle(get_global_rotation(*this) - get_global_rotation(*x))) <= 0.5 && x2 >= 0 &&
           x1 <= get_width() && z2 >= 0 && z1 <= get_depth();
}

// ---- torva_corner_plateau ----

torva_corner_plateau::torva_corner_plateau(translation_repository* repository) : corner_shelf_continous(repository)
{
    for (primitives::undercarriage_standing* legs : {&m_left_legs, &m_right_legs}) {
        legs->set_brushes(profile_grey(), profile_grey());
    }
    recalc_primitives();
}

void torva_corner_plateau::on_xml_read(const version& application, const version& collection)
{
    corner_shelf_continous::on_xml_read(application, collection);
    // Reading stores the colour without calling on_set_color, so the geometry has to be given it
    // here.
    show_read_color(*this);
}

object* torva_corner_plateau::do_clone() const
{
    return new torva_corner_plateau(*this);
}

void torva_corner_plateau::do_publish(unsigned flags)
{
    corner_shelf_continous::do_publish(flags);
    for (primitives::undercarriage_standing* legs : {&m_left_legs, &m_right_legs}) {
        for (primitives::basic_object* leg : legs->get_primitives()) {
            add_primitive(leg, 2, flags);
        }
    }
}

void torva_corner_plateau::recalc_primitives()
{
    corner_shelf_continous::recalc_primitives();
    const double w = get_width(), d = get_depth();
    const double left = get_left_depth(), right = get_right_depth();
    for (primitives::undercarriage_standing* legs : {&m_left_legs, &m_right_legs}) {
        legs->set_dimensions(0, 0, 175);
        legs->set_position(vector3<double>(0, legs_height, 0));
    }
    // Each set of legs carries one arm of the L: the left arm is as wide as the left depth and
    // runs along the whole depth, the right arm spans the whole width at the right depth.
    m_left_legs.set_size(vector3<double>(left, legs_height, d));
    m_right_legs.set_size(vector3<double>(w, legs_height, right));
}

std::string torva_corner_plateau::class_id() const
{
    return qrv_torva_corner_plateau;
}

std::string torva_corner_plateau::get_display_name() const
{
    // The left measure is the depth and the right one the width. Division by 10 turns tenths into
    // millimetres and drops the rest: 9005 reads as 900mm.
    return carcass_text(*this, "ODN_CORNER_PLATEAU") + " (" + carcass_text(*this, "GT_LEFT_ABBR") + ": " +
           std::to_string(get_depth() / 10) + "mm, " + carcass_text(*this, "GT_RIGHT_ABBR") + ": " +
           std::to_string(get_width() / 10) + "mm)";
}

bool torva_corner_plateau::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const bool result = corner_shelf_continous::adapt_placing_position(placed, position, reference);
    // Stays 0 when the reference is null, is not a corner module or has no policy; the plateau
    // then sits at legs_height.
    int base = 0;
    if (const auto* corner = dynamic_cast<const corner_module*>(reference)) {
        if (const interior_info* policy = corner->get_interior_info()) {
            base = policy->get_height_allowance(nullptr);
        }
    }
    // The height found by the base class is replaced, whatever its result. The module's height
    // allowance is taken off so that the board ends up at leg height relative to the module's own
    // base.
    position.y = legs_height - base;
    (placed ? placed : this)->set_rotation(0.0);
    return result;
}

bool torva_corner_plateau::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const bool result = corner_shelf_continous::adapt_placing_size(placed, size, reference);
    if (const auto* corner = dynamic_cast<const corner_module*>(reference)) {
        const interior_info* policy = corner->get_interior_info();
        const int t = policy ? policy->get_side_thickness() : default_side_thickness;
        // The plateau reaches beyond the module by a profile's thickness. With 30, a size of 9000
        // by 9000 becomes 9030 by 9030. If the left neighbour is itself a corner module, x stays
        // 9000; a missing neighbour counts as an ordinary one and x grows.
        size.z += t;
        if (!dynamic_cast<const corner_module*>(corner->get_left_module())) {
            size.x += t;
        }
    }
    // The answer is the base class's verdict on the size before the thickness was added.
    return result;
}

} // namespace zel
