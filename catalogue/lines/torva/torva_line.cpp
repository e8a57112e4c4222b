// The Torva wall-panel system: the run (its bracket colour, start panels,
// wall rule, module creation and linked commodes), the module (its height
// rule, default filling, part heights and room test), the side profile (its
// geometry, mounting brackets and closing profiles), the closing profile,
// the mounting bracket, the wall panel and the Torva shelf.
#include "catalogue/lines/torva/torva_line.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "catalogue/base/flag_names.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

// Raised on a side profile when a shelf, a drawer or its parent changes. The profile's next check
// then calls recalc_mounting_brackets, which lowers it again.
const char* const FLAG_RECALC_MOUNTING_BRACKETS = "FLAG_RECALC_MOUNTING_BRACKETS";
// Kept up to date by torva_interior::update_start_panels; torva_panel reads it to call itself a
// start or an add-on element.
const char* const FLAG_TORVA_START_PANEL = "FLAG_TORVA_START_PANEL";
// Set by torva_module's check on both partners, the box and the shelf above it, and read by the
// order texts of both.
const char* const FLAG_SHELF_ABOVE_SECTION_BOX = "FLAG_SHELF_ABOVE_SECTION_BOX";

namespace {

// Set by the framework's reading for the first check after a design was read.
constexpr char reposition_after_load[] = "FLAG_REPOSITION_AFTER_LOAD";
constexpr char recalc_depth_shift[] = "FLAG_RECALC_DEPTH_SHIFT";
// A mark on a module that is used up by its next check, which updates the shelf sizes.
constexpr char recalc_shelf_depths[] = "FLAG_RECALC_SHELF_DEPTHS";
// A mark on a side profile that is used up by its next check, which puts the current size through
// set_size again.
constexpr char recalc_size[] = "FLAG_RECALC_SIZE";
// A Torva section box that stands on no Torva shelf.
constexpr char err_box_on_no_shelf[] = "ERR_SECTION_BOX_NOT_ON_SHELF";
// The widest a plateau may become between two profiles.
constexpr int max_plateau_width = 27800;
// Construction shelves of the default filling: 4770 + n x 3840, n = 0 .. 5.
constexpr int first_shelf_level = 4770;
constexpr int shelf_level_step = 3840;
// The levels tried are 4770, 8610, 12450, 16290, 20130 and 23970; the module's height decides how
// many of them get a shelf.
constexpr int shelf_levels = 6;

line_adapt_position_visitor<torva_interior> torva_adapt_position;
walled_module_resize_visitor torva_module_resize;

std::string text(const object& o, const std::string& key)
{
    return carcass_text(o, key);
}

// The nearest ancestor that is a Torva interior, or null.
torva_interior* find_torva_interior(const object* o)
{
    // The search begins at the parent. A part that has not been added yet has none and yields
    // null, so colouring it cannot reach a run.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* t = dynamic_cast<torva_interior*>(p)) {
            return t;
        }
    }
    return nullptr;
}

bool same_color(const refcount_ptr<object_color>& a, const refcount_ptr<object_color>& b)
{
    // Identity is compared, not content: two empty colours are the same, two separate colour
    // objects with equal values are not. The colour spreading below ends on this test.
    return a.get() == b.get();
}

// Rounded to a whole tenth: points out of rotations are compared after rounding.
long round_tenth(double v)
{
    // 0.4 and -0.4 both become 0 and still count as on the wall, while 0.5 becomes 1 and -0.5
    // becomes -1, which do not.
    return std::lround(v);
}

// The shared colour rule of brackets and closing profiles: the system follows a new colour.
void follow_bracket_color(object& part, const refcount_ptr<object_color>& new_color)
{
    // The run recolours its brackets and closing profiles, and each of them comes back here
    // through on_set_color. By then the run already reports the new colour, so the test below ends
    // the circle.
    if (torva_interior* t = find_torva_interior(&part)) {
        if (!same_color(t->get_bracket_color(), new_color)) {
            t->set_bracket_color(new_color);
        }
    }
}

void set_extrusion_path(primitives::path_extrusion& e, const vector3<double>& a, const vector3<double>& b,
                        const vector3<double>& c)
{
    // The old path goes first; otherwise a part that changes its size would add its new vertices
    // to the old ones.
    e.clear_path();
    e.add_path_vertex(a);
    e.add_path_vertex(b);
    e.add_path_vertex(c);
}

} // namespace

void post_to_side(module_side* side, object* about, const char* msg_id)
{
    if (side) {
        side->on_message(refcount_ptr<object_message>(new object_message(about, msg_id)),
                         MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
}

const interior_info* torva22_line_policy()
{
    return find_interior_info("torva_22");
}

std::vector<vector3<double>> torva_profile_section()
{
    // Pairs of x and z, symmetrical about x 15, the middle of a profile 30 wide: -240 answers to
    // 270 and -90 to 120. Between x 0 and 30 a slot is open from z 200 to the front at 365.
    const int xz[][2] = {{-240, 0}, {-240, 10}, {-90, 10}, {-90, 365}, {0, 365}, {0, 200},
                         {30, 200},  {30, 365},  {120, 365}, {120, 10}, {270, 10}, {270, 0}};
    std::vector<vector3<double>> points;
    for (const auto& p : xz) {
        points.emplace_back(p[0], 0.0, p[1]);
    }
    return points;
}

std::vector<std::pair<int, int>> torva_closing_section(int side, int width)
{
    std::vector<std::pair<int, int>> corners = {{0, 0},     {0, 150},   {200, 150}, {200, 550},
                                                {210, 560}, {310, 560}, {320, 550}, {320, 380},
                                                {210, 380}, {210, 140}, {10, 140},  {10, 0}};
    // The other side is the mirror image: with width 320 the corner at x 200 moves to x 120.
    // Mirroring alone would turn the direction in which the outline runs, so the order of the
    // corners is reversed as well.
    if (side != 0) {
        std::reverse(corners.begin(), corners.end());
        for (auto& c : corners) {
            c.first = width - c.first;
        }
    }
    return corners;
}

std::vector<std::pair<int, int>> torva_bracket_section(int t, int height, int d)
{
    // Pairs of y and z. The arm reaches from y 300 to t + 320, so it is 20 thicker than t: with t
    // 220 it lies between 300 and 540, its middle at 420. The plate behind it takes the full
    // height up to z 120. recalc_mounting_brackets relies on that middle when it sets a bracket's
    // y.
    std::vector<std::pair<int, int>> corners = {{0, 0},           {0, 120},         {300, 240},   {300, d - 10},
                                                {310, d},         {t + 310, d},     {t + 320, d - 10},
                                                {t + 320, 240},   {height, 120},    {height, 0}};
    std::reverse(corners.begin(), corners.end());
    return corners;
}

std::vector<wall_obstacle*> find_wall_obstacles(const object_space* space, bool skip_marked)
{
    std::vector<wall_obstacle*> found;
    if (!space) {
        return found;
    }
    // Obstacles marked for deletion are left out when skip_marked is true. Without a space the
    // list is empty.
    for (const auto& [id, o] : space->get_objects()) {
        if (auto* w = dynamic_cast<wall_obstacle*>(o)) {
            if (!skip_marked || !w->is_marked_for_delete()) {
                found.push_back(w);
            }
        }
    }
    return found;
}

// ---- torva_interior ----

torva_interior::torva_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("torva_interior");
    take_line_policy(*this, torva22_line_policy());
    set_bracket_color(get_default_color("DEFAULT_TORVA_MOUNTING_BRACKET"));
}

bool torva_interior::do_add_object(object* child, bool& handled)
{
    const bool result = walled_interior::do_add_object(child, handled);
    // The marks depend on the order of the modules, so they are renewed after the child has been
    // taken in.
    update_start_panels();
    return result;
}

object* torva_interior::do_clone() const
{
    return new torva_interior(*this);
}

void torva_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    const refcount_ptr<object_color> old_color = get_bracket_color();
    m_bracket_color_id = read_text_value(element, "bracket_color_id", "COL_STD_WHITE");
    const refcount_ptr<object_color> new_color = get_bracket_color();
    if (!m_bracket_color_id.empty() && !new_color) {
        // A colour the catalogue no longer has: the brackets keep their own
        // colours and the id stays, so the next save loses nothing.
        report_bad_value(element, "bracket_color_id", "the colour \"" + m_bracket_color_id + "\" is unknown");
        return;
    }
    apply_bracket_color(old_color, new_color);
}

void torva_interior::on_xml_read(const version& application, const version& collection)
{
    walled_interior::on_xml_read(application, collection);
    // Set after the base has finished, so it holds for a run read from a design whatever the base
    // left there.
    set_precise_placing(true);
}

void torva_interior::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, "bracket_color_id", m_bracket_color_id);
}

std::string torva_interior::class_id() const
{
    return qrv_torva_interior;
}

std::string torva_interior::get_display_name() const
{
    return get_interior_info_name() + " " + text(*this, "ODN_WALLPANEL_SYSTEM");
}

bool torva_interior::accept_object(object* o)
{
    return object_is<torva_module>(o) || object_is<torva_side_profile>(o) || walled_interior::accept_object(o);
}

bool torva_interior::delete_child(object* child)
{
    const bool result = walled_interior::delete_child(child);
    // Removing the first module makes another panel the start panel. With no module left there is
    // nothing to mark.
    if (get_module_count() > 0) {
        update_start_panels();
    }
    return result;
}

void torva_interior::calc_env_dependencies()
{
    // A run read from a design is laid out once more at its first check, as
    // every walled interior is; the mark must not stay and be saved again.
    object_space* space = get_object_space();
    if (get_flag(reposition_after_load) && space && !space->is_reading_from_xml()) {
        remove_flag(reposition_after_load);
        remove_flag(recalc_depth_shift);
        update_heights();
        relayout_modules();
    }
    // Runs at each check, not just after reading, so plateaus and commodes follow a profile that
    // has moved. update_linked_objects itself does nothing while a design is being read.
    update_linked_objects();
}

object* torva_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = walled_interior::place(position, size);
    // The modules are laid out first, then the start panel is chosen from the resulting chain.
    relayout_modules();
    update_start_panels();
    return result;
}

void torva_interior::on_modules_changed()
{
    // Runs that meet at a right angle are joined by a Torva corner module.
    resolve_overlaps<torva_resolve_overlap_visitor>(*this);
    // The step above can bring corner modules into the run, and these have a start panel rule of
    // their own, so the marks come last.
    update_start_panels();
}

adapt_interior_position_visitor* torva_interior::get_adapt_position_visitor()
{
    // One visitor object is shared by the Torva runs.
    return &torva_adapt_position;
}

bool torva_interior::adapt_interior_size(sized_object* positioned, vector3<int>& size)
{
    // The base may change size.x, so the run's right end is measured from the size it leaves. Even
    // when the base accepts, the run is refused if its ends do not hang against a wall.
    const bool result = walled_interior::adapt_interior_size(positioned, size);
    // The run being placed is not in the design yet: the box that stands for it is.
    const sized_object* run = positioned ? positioned : this;
    // The box's own space comes first and this run's space is the fallback. With neither there are
    // no walls to test against, and the size is refused.
    const object_space* space = run->get_object_space() ? run->get_object_space() : get_object_space();
    if (!space) {
        return false;
    }
    const vector3<double> p = run->local_to_world(vector3<double>(0, 0, 0));
    const vector3<double> q = run->local_to_world(vector3<double>(size.x, 0, 0));
    return result && hangs_against_wall_in(*space, p, q);
}

bool torva_interior::hangs_against_wall(const vector3<double>& p_world, const vector3<double>& q_world) const
{
    const object_space* space = get_object_space();
    return space && hangs_against_wall_in(*space, p_world, q_world);
}

bool torva_interior::hangs_against_wall_in(const object_space& in, const vector3<double>& p_world,
                                           const vector3<double>& q_world)
{
    const object_space* space = &in;
    // Both ends must lie on the same wall: z 0 in the wall's own coordinates and x from 0 to its
    // width, both limits included. A run that reaches across two walls in one line therefore
    // passes on neither.
    for (const auto& [id, w] : space->get_walls()) {
        const vector3<double> p = w->world_to_local(p_world);
        const vector3<double> q = w->world_to_local(q_world);
        const long width = w->get_width();
        if (round_tenth(p.z) == 0 && round_tenth(q.z) == 0 && round_tenth(p.x) >= 0 && round_tenth(p.x) <= width &&
            round_tenth(q.x) >= 0 && round_tenth(q.x) <= width) {
            return true;
        }
    }
    // If no wall fits, the obstacles are tried, here including those marked for deletion.
    for (wall_obstacle* o : find_wall_obstacles(space, false)) {
        const vector3<double> pd = o->world_to_local(p_world);
        const vector3<double> qd = o->world_to_local(q_world);
        const long pz = round_tenth(pd.z);
        const long qz = round_tenth(qd.z);
        const long depth = o->get_depth();
        // An obstacle offers two faces, at z 0 and at z depth. Both ends have to be on the same
        // one; an end on each is turned down.
        if ((pz != 0 || qz != 0) && (pz != depth || qz != depth)) {
            continue;
        }
        const long px = round_tenth(pd.x);
        const long qx = round_tenth(qd.x);
        const long width = o->get_width();
        if (px < 0 || px > width || qx < 0 || qx > width) {
            continue;
        }
        // On the far face the run may point the other way, so the ends are put in order first. The
        // stretch must clear the doorway but may touch it: with a doorway from 3000 to 6000, a run
        // from 6000 to 9000 passes and one from 5000 to 9000 does not.
        const long lo = std::min(px, qx);
        const long hi = std::max(px, qx);
        if (lo >= o->get_doorway_end() || o->get_doorway_begin() >= hi) {
            return true;
        }
    }
    return false;
}

module* torva_interior::create_module(int)
{
    return make_line_module<torva_module>(*this, true);
}

module_side* torva_interior::create_module_side()
{
    return new torva_side_profile(get_repository());
}

int torva_interior::get_max_backpanel_space(bool) const
{
    return 0;
}

void torva_interior::apply_bracket_color(const refcount_ptr<object_color>&,
                                         const refcount_ptr<object_color>& new_color)
{
    // Parts that already have the colour are skipped. set_color on the others calls back through
    // follow_bracket_color, which finds the run's colour already changed and stops.
    for (torva_mounting_bracket* b : find_descendants<torva_mounting_bracket>(this)) {
        if (!same_color(b->get_color(), new_color)) {
            b->set_color(new_color);
        }
    }
    for (torva_closing_profile* c : find_descendants<torva_closing_profile>(this)) {
        if (!same_color(c->get_color(), new_color)) {
            c->set_color(new_color);
        }
    }
    // Connected Torva runs share one bracket colour. Each run passes it on in turn, and the
    // comparison keeps two linked runs from calling each other without end.
    for (interior* linked : collect_connected_interiors()) {
        auto* other = dynamic_cast<torva_interior*>(linked);
        if (other && other != this && !same_color(other->get_bracket_color(), new_color)) {
            other->set_bracket_color(new_color);
        }
    }
}

module* torva_interior::add_module()
{
    return append_line_module(*this, new torva_module(get_repository()), [this] { return create_module_side(); });
}

refcount_ptr<object_color> torva_interior::get_bracket_color() const
{
    // The run keeps the id and not the colour object. An empty id and an id that finds no colour
    // both come back as an empty colour.
    return m_bracket_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_bracket_color_id);
}

void torva_interior::set_bracket_color(const refcount_ptr<object_color>& color)
{
    const refcount_ptr<object_color> old_color = get_bracket_color();
    // The id must be stored before the colour is applied: the parts and linked runs reached by
    // apply_bracket_color compare against get_bracket_color, and with the old id there they would
    // start the change over again.
    m_bracket_color_id = color ? color->get_id() : std::string();
    apply_bracket_color(old_color, get_bracket_color());
}

void torva_interior::update_start_panels()
{
    const std::vector<walled_module*> chain = collect_modules_in_order();
    // n is the number of start panels still to give away along the chain: 1 if the first module
    // has no left neighbour, otherwise 0.
    int n = !chain.empty() && !chain.front()->get_left_module() ? 1 : 0;
    for (walled_module* m : chain) {
        const bool corner = object_is<torva_corner_module>(m);
        for (torva_panel* panel : find_descendants<torva_panel>(m)) {
            // In a chain of three plain modules with one panel each, the first panel gets the
            // flag, n falls to 0 and the other two lose theirs. In a corner module an unrotated
            // panel is a start panel whatever n is.
            if ((corner && panel->get_rotation() == 0.0) || n > 0) {
                panel->set_flag(FLAG_TORVA_START_PANEL);
                --n;
            } else {
                panel->remove_flag(FLAG_TORVA_START_PANEL);
            }
        }
    }
}

std::vector<torva_plateau*> torva_interior::find_bound_plateaus() const
{
    std::vector<torva_plateau*> found;
    const object_space* space = get_object_space();
    if (!space) {
        return found;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        auto* p = dynamic_cast<torva_plateau*>(it->second);
        // A plateau that has a parent belongs to something else; those standing free in the space
        // are linked to profiles by id.
        if (!p || p->get_parent()) {
            continue;
        }
        // The test runs once for each side, so a plateau held by two profiles of this run is
        // listed for both. Fitting it again to the same anchors changes nothing more.
        for (module_side* s : get_sides()) {
            if (s->get_id() == p->get_left_bound_prof_id() || s->get_id() == p->get_right_bound_prof_id()) {
                found.push_back(p);
            }
        }
    }
    return found;
}

std::vector<pellam_commode_interior*> torva_interior::find_linked_commodes() const
{
    std::vector<pellam_commode_interior*> found;
    for (pellam_commode_interior* c : find_pellam_commode_interiors(get_object_space(), false)) {
        if (c->get_parent()) {
            continue;
        }
        // A module id takes precedence: the profile ids count just for a commode that names no
        // module.
        if (!c->get_module_id().empty()) {
            for (module* m : get_modules()) {
                if (m->get_id() == c->get_module_id()) {
                    found.push_back(c);
                }
            }
        } else {
            for (module_side* s : get_sides()) {
                if (s->get_id() == c->get_left_bound_prof_id() || s->get_id() == c->get_right_bound_prof_id()) {
                    found.push_back(c);
                }
            }
        }
    }
    return found;
}

void torva_interior::update_linked_objects()
{
    object_space* space = get_object_space();
    // Nothing is fitted while a design is being read; the first check after that does it.
    if (!space || space->is_reading_from_xml()) {
        return;
    }
    const std::vector<torva_plateau*> plateaus = find_bound_plateaus();
    const std::vector<pellam_commode_interior*> commodes = find_linked_commodes();
    // One record for each Torva side profile, holding its neighbours to the left and right. The
    // anchor maps below keep pointers into this vector, so it must not grow once they are being
    // filled.
    std::vector<profile_dist_info> records;
    for (module_side* s : get_sides()) {
        auto* profile = dynamic_cast<torva_side_profile*>(s);
        if (!profile) {
            continue;
        }
        profile_dist_info r;
        r.profile = profile;
        for (torva_plateau* p : plateaus) {
            // Left and right change places here: a plateau whose left end is bound to this profile
            // lies on the profile's right.
            if (p->get_left_bound_prof_id() == profile->get_id()) {
                r.plateau_right = p;
            }
            if (p->get_right_bound_prof_id() == profile->get_id()) {
                r.plateau_left = p;
            }
        }
        for (pellam_commode_interior* c : commodes) {
            if (!c->get_module_id().empty()) {
                // A commode linked to a module lies on the same side of the profile as that
                // module.
                if (c->get_module_id() == profile->get_left_module_id()) {
                    r.commode_left = c;
                }
                if (c->get_module_id() == profile->get_right_module_id()) {
                    r.commode_right = c;
                }
            } else {
                if (c->get_left_bound_prof_id() == profile->get_id()) {
                    r.commode_right = c;
                }
                if (c->get_right_bound_prof_id() == profile->get_id()) {
                    r.commode_left = c;
                }
            }
        }
        records.push_back(r);
    }
    // Keyed by the id of the plateau or commode: left_anchor holds the profile at its left end,
    // right_anchor the one at its right end.
    std::map<std::string, const profile_dist_info*> left_anchor;
    std::map<std::string, const profile_dist_info*> right_anchor;
    for (profile_dist_info& r : records) {
        // Decides which edge of the profile both neighbours meet at: x 0 if anchor_at_origin is
        // true, otherwise its full width. A single commode stops at the near edge. Without
        // commodes, a plateau on the left stops at x 0.
        if (!r.commode_left && !r.commode_right) {
            r.anchor_at_origin = r.plateau_left != nullptr;
        } else if (!r.commode_left) {
            r.anchor_at_origin = false;
        } else if (!r.commode_right) {
            r.anchor_at_origin = true;
        } else {
            // With commodes on both sides the higher one stops at the profile and the lower one
            // runs across it. Tops at 9000 on the left and 7000 on the right give x 0: the left
            // one ends there, and the right one starts there and covers the 30 of the profile.
            // Equal tops are treated the same way.
            const double left_top = r.commode_left->local_to_world(vector3<double>(r.commode_left->get_size())).y;
            const double right_top =
                r.commode_right->local_to_world(vector3<double>(r.commode_right->get_size())).y;
            r.anchor_at_origin = left_top >= right_top;
        }
    }
    for (const profile_dist_info& r : records) {
        if (r.plateau_right) {
            // emplace keeps the first entry, so if two profiles claim the same end, the earlier
            // one in the order of the sides wins.
            left_anchor.emplace(r.plateau_right->get_id(), &r);
        }
        if (r.commode_right) {
            left_anchor.emplace(r.commode_right->get_id(), &r);
        }
        if (r.plateau_left) {
            right_anchor.emplace(r.plateau_left->get_id(), &r);
        }
        if (r.commode_left) {
            right_anchor.emplace(r.commode_left->get_id(), &r);
        }
    }
    // An end with no profile gives null, and fit_between leaves that end where it is.
    auto entry = [](const std::map<std::string, const profile_dist_info*>& m, const std::string& id) {
        auto it = m.find(id);
        return it == m.end() ? nullptr : it->second;
    };
    for (torva_plateau* p : plateaus) {
        fit_plateau_between_profiles(p, entry(left_anchor, p->get_id()), entry(right_anchor, p->get_id()));
    }
    for (pellam_commode_interior* c : commodes) {
        fit_commode_between_profiles(c, entry(left_anchor, c->get_id()), entry(right_anchor, c->get_id()));
    }
    // Runs after the single fits, because commodes under a common top plate share out the stretch
    // those fits have just given them.
    for (pellam_commode_interior* c : commodes) {
        pellam_commode_top_plate* plate = c->get_listed_top_plate();
        if (plate && plate->is_listed()) {
            std::vector<pellam_commode_interior*> under = plate->get_covered_interiors();
            if (under.size() > 1) {
                distribute_commodes(under);
            }
        }
    }
}

int torva_interior::fit_between(sized_object* o, const profile_dist_info* left, const profile_dist_info* right)
{
    // Both ends are measured in the object's own x before anything moves; moving it first would
    // shift the coordinates in which the other end is read.
    int start = 0;
    int end = o->get_width();
    auto anchor_x = [o](const profile_dist_info& r) {
        const int a = r.anchor_at_origin ? 0 : r.profile->get_width();
        return static_cast<int>(std::lround(transform_coords(vector3<double>(a, 0, 0), r.profile, o).x));
    };
    if (left) {
        start = anchor_x(*left);
    }
    if (right) {
        end = anchor_x(*right);
    }
    const int w = end - start;
    // A left end 30 further in on an object 9000 wide gives start 30 and width 8970. The object
    // moves by 30 along its own x, so its right end stays in place.
    if (start != 0) {
        const vector3<int> world = o->local_to_world(vector3<int>(start, 0, 0));
        const vector3<int> target = o->get_parent() ? o->get_parent()->world_to_local(world) : world;
        // The flag is up just for this one move and comes down at once, so later moves are not
        // treated as passive.
        o->set_flag(FLAG_PASSIVE_POSITION);
        o->set_position(target);
        o->remove_flag(FLAG_PASSIVE_POSITION);
    }
    // An unchanged width is not set again, which spares the size handling on the checks where
    // nothing has moved.
    if (w != o->get_width()) {
        o->set_width(w);
    }
    return w;
}

void torva_interior::fit_plateau_between_profiles(sized_object* o, const profile_dist_info* left,
                                                  const profile_dist_info* right)
{
    if (!o) {
        return;
    }
    const int w = fit_between(o, left, right);
    // Exactly 27800 is still accepted.
    if (w > max_plateau_width) {
        // Too wide for a plateau: it is told, never silently deleted.
        o->set_error_state(1);
        o->set_error_msg_id("ERR_PLACE_TOO_WIDE");
    }
}

void torva_interior::fit_commode_between_profiles(pellam_commode_interior* commode, const profile_dist_info* left,
                                                  const profile_dist_info* right)
{
    if (!commode) {
        return;
    }
    commode->set_flag(FLAG_TORVA_CONTROLLED);
    const int old_width = commode->get_width();
    // The commode's modules are laid out again just when the width has really changed.
    if (fit_between(commode, left, right) != old_width) {
        commode->layout_module_widths();
    }
}

void torva_interior::distribute_commodes(std::vector<pellam_commode_interior*> commodes)
{
    const int n = static_cast<int>(commodes.size());
    object_space* space = get_object_space();
    // Sharing out needs at least two commodes, and without a space the linked modules cannot be
    // looked up.
    if (!space || n < 2) {
        return;
    }
    auto origin_x = [this](const pellam_commode_interior* c) {
        return std::lround(transform_coords(vector3<double>(0, 0, 0), c, this).x);
    };
    // Ordered from left to right along the run, since the first and last commode give the span and
    // the places are dealt out in this order.
    std::stable_sort(commodes.begin(), commodes.end(),
                     [&](const pellam_commode_interior* a, const pellam_commode_interior* b) {
                         return origin_x(a) < origin_x(b);
                     });
    long total = 0;
    for (const pellam_commode_interior* c : commodes) {
        // A linked commode counts with the internal width of its module; if the id finds no Torva
        // module, its original width is used.
        const auto* m = dynamic_cast<const torva_module*>(space->find_object(c->get_module_id()));
        total += m ? m->get_internal_width() : c->get_original_width();
    }
    // The right end of the last commode in the coordinates of the first, so the distance from the
    // left end of the first.
    const long span = std::lround(transform_coords(vector3<double>(commodes.back()->get_size()), commodes.back(),
                                                   commodes.front())
                                      .x);
    const long free_width = span - total;
    // The margin for each commode is rounded down to a whole 10. Two commodes with 250 to spare
    // get 12 x 10 = 120 each and leave a rest of 10. Rounding down also holds for a negative
    // value: -30 gives -20 each and a rest of 10, so the rest does not fall below 0.
    const long gap = static_cast<long>(std::floor(static_cast<double>(free_width) / n * 0.1));
    long rest = free_width - n * gap * 10;
    // Read before the loop below starts to move the commodes.
    long x = origin_x(commodes.front());
    if (rest >= 20) {
        // The 20 left over beyond the margins go to no commode: the run
        // starts 10 further left and keeps the margins even.
        rest -= 20;
    }
    // Half of the rest goes in front of the first commode: a rest of 10 starts the row 5 further
    // right.
    x += rest / 2;
    for (pellam_commode_interior* c : commodes) {
        const int w = c->get_original_width() + static_cast<int>(gap * 10);
        // The commode's place is taken into the run's coordinates, x alone is replaced, and the
        // result goes back through the world to the parent. Its height and its distance from the
        // wall stay as they were.
        vector3<int> in_run = transform_coords(vector3<int>(0, 0, 0), c, this);
        in_run.x = static_cast<int>(x);
        const vector3<int> world = local_to_world(in_run);
        const vector3<int> target = c->get_parent() ? c->get_parent()->world_to_local(world) : world;
        c->set_flag(FLAG_PASSIVE_POSITION);
        c->set_position(target);
        c->remove_flag(FLAG_PASSIVE_POSITION);
        c->set_width(w);
        c->layout_module_widths();
        x += w;
    }
}

// ---- torva_module ----

torva_module::torva_module(translation_repository* repository) : line_module_parts<walled_module>(repository)
{
    set_id("torva_module");
    set_interior_info(torva22_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
}

void torva_module::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    // A call without a real move does nothing, so the size handling is not started for it.
    if (old_position == new_position) {
        return;
    }
    vector3<int> size = get_size();
    const auto* parent = dynamic_cast<const sized_object*>(get_parent());
    // Unless the height was set by hand, the module's top stays at the top of the run: in a run
    // 23490 high, a module raised to y 1000 becomes 22490 high.
    if (!is_manual_height() && parent) {
        size.y = parent->get_height() - new_position.y;
    }
    set_size(size);
}

bool torva_module::do_add_object(object* child, bool& handled)
{
    // The module's left side has this back panel on its right, and the right side has it on its
    // left. A module without a parent tells neither.
    if (object_is<backpanel>(child) && get_parent()) {
        if (module_side* left = get_left_side()) {
            left->set_backpanel_right(true);
        }
        if (module_side* right = get_right_side()) {
            right->set_backpanel_left(true);
        }
    }
    // The sides just note that their brackets are out of date; they are worked out at the
    // profile's next check.
    if (object_is<shelf>(child) || object_is<variable_size_drawer>(child)) {
        post_to_side(get_left_side(), child, MSG_ID_OBJECT_ADD);
        post_to_side(get_right_side(), child, MSG_ID_OBJECT_ADD);
    }
    handled = false;
    return true;
}

object* torva_module::do_clone() const
{
    return new torva_module(*this);
}

std::string torva_module::class_id() const
{
    return qrv_torva_module;
}

std::string torva_module::get_display_name() const
{
    return get_interior_info_name() + " " + text(*this, "ODN_WALLPANEL_ELEMENT");
}

bool torva_module::accept_object(object* o)
{
    // The rack is recognised by its type id text, the other parts by their class.
    return object_is<torva_shelf>(o) || object_is<torva_panel>(o) || object_is<torva_section_box>(o) ||
           (o && o->class_id() == qrv_torva_pants_drawer_rack);
}

bool torva_module::delete_child(object* child)
{
    if (child && child == get_back_panel()) {
        // The heights and the sides' marks change after the deletion has succeeded; a refused one
        // leaves them untouched.
        const bool result = walled_module::delete_child(child);
        if (result) {
            if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
                run->update_heights();
            }
            if (module_side* left = get_left_side()) {
                left->set_backpanel_right(false);
            }
            if (module_side* right = get_right_side()) {
                right->set_backpanel_left(false);
            }
        }
        return result;
    }
    // Posted before the base deletes the shelf, because the profile's on_message looks at the type
    // of the sender.
    if (object_is<shelf>(child)) {
        post_to_side(get_left_side(), child, MSG_ID_OBJECT_REMOVE);
        post_to_side(get_right_side(), child, MSG_ID_OBJECT_REMOVE);
    }
    return walled_module::delete_child(child);
}

void torva_module::calc_env_dependencies()
{
    // The shelves of a module read from a design take their depths once.
    if (get_flag(recalc_shelf_depths)) {
        update_shelf_sizes();
        remove_flag(recalc_shelf_depths);
    }
    object_space* space = get_object_space();
    if (space) {
        // The room error is this check's own: it is cleared when the module is back in the room.
        if (get_error_msg_id() == "ERR_NOT_IN_ROOM") {
            reset_error_state();
        }
        if (!floor_corners_in_room()) {
            set_error_state(2);
            set_error_msg_id("ERR_NOT_IN_ROOM");
        }
    }
    std::vector<torva_shelf*> shelves = find_descendants<torva_shelf>(this);
    std::vector<torva_section_box*> boxes = find_descendants<torva_section_box>(this);
    // The flags are worked out from scratch at each check, so a shelf or box that has moved away
    // does not keep an old one.
    for (torva_shelf* s : shelves) {
        s->remove_flag(FLAG_SHELF_ABOVE_SECTION_BOX);
    }
    for (torva_section_box* b : boxes) {
        b->remove_flag(FLAG_SHELF_ABOVE_SECTION_BOX);
        const int y = b->get_position().y;
        // The box may stand up to 99 above the shelf's top: over a shelf at y 4770 with height 220
        // the top is 4990, so a box at 4990 or 5089 stands on it and one at 5090 does not.
        const bool on_shelf = std::any_of(shelves.begin(), shelves.end(), [y](const torva_shelf* s) {
            const int t = s->get_position().y + s->get_height();
            return t <= y && y < t + 100;
        });
        // A box left on no shelf (its shelf moved or went) is shown in error,
        // never deleted behind the user's back; back on a shelf it is clear.
        if (b->get_error_msg_id() == err_box_on_no_shelf) {
            b->reset_error_state();
        }
        if (!on_shelf) {
            b->set_error_state(2);
            b->set_error_msg_id(err_box_on_no_shelf);
        }
    }
    // A separate pass, since it needs the finished result for the boxes: one that stands on no
    // shelf is not paired with a shelf above it.
    for (torva_shelf* s : shelves) {
        for (torva_section_box* b : boxes) {
            if (b->get_error_msg_id() == err_box_on_no_shelf) {
                continue;
            }
            const int u = b->get_position().y + b->get_height();
            const int y = s->get_position().y;
            // The same window of 100, now from the top of the box to the underside of the shelf.
            if (u <= y && y < u + 100) {
                s->set_flag(FLAG_SHELF_ABOVE_SECTION_BOX);
                b->set_flag(FLAG_SHELF_ABOVE_SECTION_BOX);
            }
        }
    }
}

void torva_module::set_width(int width)
{
    vector3<int> size = get_size();
    size.x = width;
    set_size(size);
}

void torva_module::set_depth(int depth)
{
    vector3<int> size = get_size();
    size.z = depth;
    set_size(size);
}

std::vector<collision_box> torva_module::get_collision_boxes() const
{
    return collect_child_collision_boxes(*this);
}

vector3<int> torva_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    // Without a policy the side is taken as 30, the width torva_side_profile is built with.
    return {policy ? policy->get_side_thickness() : 30, 0, 0};
}

module_resize_visitor* torva_module::get_resize_visitor()
{
    // One visitor object is shared by the Torva modules, so what is returned serves this module
    // until another one asks for it.
    torva_module_resize.set_module(this);
    return &torva_module_resize;
}

int torva_module::adapt_to_parent_interior(const vector3<int>& size)
{
    const auto* run = dynamic_cast<const interior*>(get_parent());
    object_space* space = get_object_space();
    const interior_info* policy = get_interior_info();
    // Without a run, a space or a policy there is nothing to limit the height by, and the wanted
    // one is returned.
    if (!run || !space || !policy) {
        return size.y;
    }
    const int y = run->get_position().y;
    const int c = policy->get_ceiling_clearance();
    const int b = policy->get_height_allowance(run);
    // The clearance and the allowance are added for the query in the room and taken off again at
    // the end, so the result is a module height once more.
    const int limit = y + std::min(size.y, run->get_height()) + c + b;
    const int x0 = get_inner_origin(0).x;
    const int x1 = get_inner_origin(1).x;
    const int z = get_position().z;
    // Takes a point on the module's floor into the world and asks the space for the height there,
    // with limit as the upper bound passed in.
    auto at = [&](int x, int zz) {
        const vector3<int> p = local_to_world(vector3<int>(x, 0, zz));
        return space->limit_height_at(p.x, p.z, limit);
    };
    // The corners are those of the module with its sides. The back pair is at -z, which is z 0 of
    // the run, so a module set forward is still measured at the back of the run.
    const int back = std::min(at(-x0, -z), at(x1 + size.x, -z));
    const int front = std::min(at(-x0, size.z), at(x1 + size.x, size.z));
    // Of the two corners of an edge the lower one counts, but of the two edges the higher one:
    // back 20000 and front 22000 give 22000.
    const int m = std::max(back, front);
    const int result = m - y - c - b;
    return std::min(result, policy->get_max_height(this));
}

bool torva_module::snap_part_height(int& height, int part_kind) const
{
    return snap_torva_part_height(*this, height, part_kind);
}

bool snap_torva_part_height(const walled_module& m, int& height, int part_kind)
{
    const interior_info* policy = m.get_interior_info();
    if (!policy) {
        return false;
    }
    // The highest place a part may take, its own thickness included. A Torva module 23490 high
    // with thickness 220 throughout gives 22140 + 220 = 22360: a part at 22360 is refused, one at
    // 22359 goes on to the policy.
    const int limit = m.get_max_height(0) + policy->get_default_thickness(nullptr, &m);
    if (height >= limit) {
        return false;
    }
    int snapped = height;
    if (!policy->snap_part_position(height, snapped, 0, m.get_height(), &m, part_kind)) {
        return false;
    }
    // The policy's position is turned into the part's own by taking off the setback. height is
    // written before the last test, so it may have changed even though false is returned.
    height = snapped - policy->get_front_setback(nullptr, &m);
    return height >= 0;
}

int torva_module::get_max_height(int) const
{
    const interior_info* policy = get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
    // With height 23490 and thickness 220 this is 22140.
    return get_height() - t - 1130;
}

void torva_module::rebuild_filling(int, bool, bool)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const int w = get_internal_width();
    const int h = get_height();
    const int d = get_depth();
    if (policy && policy->creates_standard_filling()) {
        auto* p = new plinth(get_repository());
        vector3<int> position(0, 0, 0);
        vector3<int> size(0, 0, 0);
        // The plinth works out its own place and then its size with this module as reference,
        // before it is added as a child.
        p->adapt_placing_position(p, position, this);
        p->set_position(position);
        p->adapt_placing_size(p, size, this);
        p->set_size(size);
        add_object(p);
    }
    // A pattern that is not itself added: the shelves are clones of it, and the pointer frees it
    // at the end.
    std::unique_ptr<shelf> prototype(create_shelf());
    prototype->set_shelf_type(0);
    prototype->set_interior_info(policy);
    prototype->set_shelf_type(1);
    prototype->set_size(vector3<int>(w, 0, get_part_depth(vector3<int>(w / 2, h / 2, d / 2))));
    for (int n = 0; n < shelf_levels; ++n) {
        const int level = first_shelf_level + n * shelf_level_step;
        // At least 1920 must remain above a shelf's level. In a module 23490 high the fifth level
        // fits, as 20130 + 1920 = 22050, and the sixth at 23970 does not, which makes five
        // shelves.
        if (level + 1920 < h) {
            auto* s = static_cast<shelf*>(prototype->clone());
            s->set_position(vector3<int>(0, level, get_backpanel_space()));
            add_object(s);
        }
    }
    prototype.reset();
    const int t = policy ? policy->get_backpanel_thickness() : 120;
    auto* panel = new torva_panel(get_repository());
    panel->set_interior_info(policy);
    // The panel keeps 5 free on each side, hence w - 10, and sits at -t so that its front face
    // lies at z 0 of the module.
    panel->set_position(vector3<int>(5, 0, -t));
    panel->set_size(vector3<int>(w - 10, h, t));
    add_object(panel);
}

shelf* torva_module::create_shelf()
{
    return new torva_shelf(get_repository());
}

void torva_module::distribute_shelves()
{
    walled_module::distribute_shelves();
    for (torva_shelf* s : find_descendants<torva_shelf>(this)) {
        remove_nearby_shelves(s);
    }
    // The brackets take their heights from the shelves, so they are worked out after the shelves
    // have been distributed, and at once instead of at the profile's next check.
    if (auto* left = dynamic_cast<torva_side_profile*>(get_left_side())) {
        left->recalc_mounting_brackets();
    }
    if (auto* right = dynamic_cast<torva_side_profile*>(get_right_side())) {
        right->recalc_mounting_brackets();
    }
}

// ---- torva_side_profile ----

torva_side_profile::torva_side_profile(translation_repository* repository) : module_side(repository)
{
    set_id("torva_side_profile");
    set_interior_info(torva22_line_policy());
    // While this is set adapt_size lets the size through as given. Otherwise calc_placing_size
    // would replace the height by 20000, as there is neither a module nor a run yet.
    m_constructing = true;
    set_size(vector3<int>(30, 23610, 370));
    m_constructing = false;
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
    m_extrusion.set_name("base_profile");
    // The section is fixed and is put in once; recalc_primitives changes just the path along the
    // height.
    for (const vector3<double>& p : torva_profile_section()) {
        m_extrusion.add_polygon_vertex(p);
    }
    recalc_primitives();
}

void torva_side_profile::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    // The depth and colour of the brackets come from the run, so a new parent makes them out of
    // date.
    set_flag(FLAG_RECALC_MOUNTING_BRACKETS);
}

bool torva_side_profile::adapt_position(vector3<int>& position, int)
{
    position.z = 0;
    return true;
}

bool torva_side_profile::adapt_color(refcount_ptr<object_color>& color)
{
    // Whatever colour is asked for, the profile takes STD_ALU.
    color = get_default_color("STD_ALU");
    return true;
}

void torva_side_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_extrusion, new_color, true);
}

void torva_side_profile::on_xml_read(const version& application, const version& collection)
{
    module_side::on_xml_read(application, collection);
    show_read_color(*this, m_extrusion, true);
}

object* torva_side_profile::do_clone() const
{
    return new torva_side_profile(*this);
}

void torva_side_profile::do_publish(unsigned flags)
{
    add_primitive(&m_extrusion, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

void torva_side_profile::recalc_primitives()
{
    const vector3<int> size = get_size();
    set_extrusion_path(m_extrusion, {0, 0, 0}, {0, static_cast<double>(size.y), 0},
                       {0, static_cast<double>(size.y) + 1, 0});
    // The pick box is 100 wider on each side than the profile: for a width of 30 it covers x -100
    // to 130, which takes in the middle part of the section but not its flanges at -240 and 270.
    m_box.set_size(vector3<double>(size.x + 200, size.y, size.z + 130));
    m_box.set_position(vector3<int>(-100, 0, 0));
}

std::string torva_side_profile::class_id() const
{
    return qrv_torva_side_profile;
}

void torva_side_profile::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_ADD_REMOVE_OBJECT || !message) {
        return;
    }
    const object* sender = message->get_sender();
    // Just the flag is set here, so several parts added or removed between two checks cost one
    // calculation of the brackets.
    if (object_is<shelf>(sender) || object_is<corner_shelf_continous>(sender) || object_is<variable_size_drawer>(sender)) {
        set_flag(FLAG_RECALC_MOUNTING_BRACKETS);
    }
}

std::string torva_side_profile::get_display_name() const
{
    return get_interior_info_name() + " " + text(*this, "ODN_SIDE_PROFILE");
}

bool torva_side_profile::accept_object(object* o)
{
    return object_is<torva_mounting_bracket>(o) || object_is<torva_closing_profile>(o);
}

bool torva_side_profile::delete_child(object* child)
{
    return interior_object::delete_child(child);
}

void torva_side_profile::calc_env_dependencies()
{
    // A profile read or laid out again applies its size rule once.
    if (get_flag(recalc_size)) {
        // Lowered before set_size, so the mark is already gone while the size handling runs.
        remove_flag(recalc_size);
        set_size(get_size());
    }
    reset_error_state();
    if (get_flag(FLAG_RECALC_MOUNTING_BRACKETS)) {
        recalc_mounting_brackets();
    }
}

void torva_side_profile::on_set_size(const vector3<int>&, const vector3<int>& new_size)
{
    // The closing profiles run over the whole height of the side profile, so they follow it.
    for (torva_closing_profile* c : find_descendants<torva_closing_profile>(this)) {
        c->set_height(new_size.y);
    }
    // The extrusion and the pick box follow the new height.
    recalc_primitives();
}

std::vector<collision_box> torva_side_profile::get_collision_boxes() const
{
    // The profile's own boxes, then those of the brackets and closing profiles it holds.
    std::vector<collision_box> boxes = sized_object::get_collision_boxes();
    for (const collision_box& b : collect_child_collision_boxes(*this)) {
        boxes.push_back(b);
    }
    return boxes;
}

bool torva_side_profile::adapt_size(vector3<int>& size)
{
    return m_constructing || adapt_side_size(this, size, get_parent());
}

bool torva_side_profile::adapt_side_size(sized_object*, vector3<int>& size, object* target)
{
    return calc_placing_size(size, target ? target : get_parent());
}

bool torva_side_profile::calc_placing_size(vector3<int>& size, object* parent) const
{
    const walled_module* left = get_left_module();
    const walled_module* right = get_right_module();
    // The size passed in is ignored: width and depth stay as they are, and the height is that of
    // the taller neighbour, 23490 between modules of 23490 and 22000. Without neighbours it is the
    // run's height, and without a run 20000.
    int height = 20000;
    if (left || right) {
        height = std::max(left ? left->get_height() : 0, right ? right->get_height() : 0);
    } else if (const auto* run = dynamic_cast<const walled_interior*>(parent)) {
        height = run->get_height();
    }
    size = vector3<int>(get_width(), height, get_depth());
    return true;
}

void torva_side_profile::set_left_module(module* left)
{
    module_side::set_left_module(left);
    // An end of the run has no module on that side and needs a closing profile there; as soon as a
    // module arrives, it goes.
    update_closing_profile(0, left == nullptr);
}

void torva_side_profile::set_right_module(module* right)
{
    module_side::set_right_module(right);
    update_closing_profile(1, right == nullptr);
}

void torva_side_profile::collect_shelf_levels(const walled_module* m, std::map<int, std::pair<bool, bool>>& levels,
                                              bool left)
{
    if (!m) {
        return;
    }
    const interior_info* policy = m->get_interior_info();
    for (object* child : m->get_child_objects()) {
        // torva_corner_plateau is excluded by name, since it would otherwise pass as a corner
        // shelf and get a bracket.
        const bool counts =
            object_is<shelf>(child) || (object_is<corner_shelf_continous>(child) && !object_is<torva_corner_plateau>(child));
        if (!counts) {
            continue;
        }
        const auto* s = static_cast<const sized_object*>(child);
        const int thickness = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
        const int offset = policy ? policy->get_front_setback(child, m) : 110;
        // The key is the height at which the bracket's arm is centred. A shelf at y 4770 with
        // height 220, thickness 220 and setback 110 gives 4880, the middle of the board.
        const int key = s->get_position().y + s->get_height() - thickness + offset;
        auto it = levels.find(key);
        // Shelves on both sides share a bracket when their keys are exactly equal; a difference of
        // 1 already makes two brackets.
        if (it != levels.end()) {
            (left ? it->second.first : it->second.second) = true;
        } else {
            levels.emplace(key, std::make_pair(left, !left));
        }
    }
}

void torva_side_profile::recalc_mounting_brackets()
{
    // Without a Torva run as parent the depth is 5000, and the brackets keep the colour they have.
    int depth = 5000;
    refcount_ptr<object_color> color;
    if (auto* run = dynamic_cast<torva_interior*>(get_parent())) {
        depth = static_cast<int>(std::lround(
            transform_coords(vector3<double>(0, 0, run->get_depth()), run, this).z));
        color = run->get_bracket_color();
    }
    // The map sorts the levels from the bottom up, and the brackets are given out in that order.
    std::map<int, std::pair<bool, bool>> levels;
    collect_shelf_levels(get_left_module(), levels, true);
    collect_shelf_levels(get_right_module(), levels, false);
    // The profile's own brackets are used again; one held by another part (a
    // bracket in a bracket of a damaged design) goes with the surplus.
    std::vector<torva_mounting_bracket*> brackets;
    std::vector<torva_mounting_bracket*> surplus;
    for (torva_mounting_bracket* b : find_descendants<torva_mounting_bracket>(this)) {
        if (b->get_parent() == this) {
            brackets.push_back(b);
        } else {
            log_error("side profile " + get_id() + ": mounting bracket " + b->get_id() + " held by " +
                      b->get_parent()->get_id() + " instead of the profile is removed");
            surplus.push_back(b);
        }
    }
    // i runs on from this loop into the next one. With 3 levels and 5 brackets the first three are
    // used again and the last two are surplus; with 5 levels and 3 brackets two new ones are made.
    std::size_t i = 0;
    for (const auto& [key, sides] : levels) {
        torva_mounting_bracket* b = nullptr;
        if (i < brackets.size()) {
            b = brackets[i];
        } else {
            b = new torva_mounting_bracket(get_repository());
            add_object(b);
        }
        b->set_shelf_left(sides.first);
        b->set_shelf_right(sides.second);
        // 420 is the middle of the arm in torva_bracket_section for thickness 220. For key 4880
        // the bracket sits at 4460 and its arm covers 4760 to 5000, so it reaches 10 beyond a
        // shelf from 4770 to 4990 above and below.
        b->set_position(vector3<int>(0, key - 420, 250));
        b->set_size(vector3<int>(30, 856, depth - 250));
        // The colour is the run's own, so follow_bracket_color finds no difference and does not
        // start a new round.
        if (color) {
            b->set_color(color);
        }
        ++i;
    }
    for (; i < brackets.size(); ++i) {
        surplus.push_back(brackets[i]);
    }
    // Deleted in one go after the loops, so no bracket disappears while the lists are still in
    // use.
    delete_collected(*this, surplus);
    remove_flag(FLAG_RECALC_MOUNTING_BRACKETS);
}

void torva_side_profile::update_closing_profile(int side, bool needed)
{
    bool present = false;
    for (torva_closing_profile* c : find_descendants<torva_closing_profile>(this)) {
        if (c->get_side() != side) {
            // The profile can hold one closing profile for each end; the one for the other side is
            // left alone.
            continue;
        }
        if (needed) {
            // A profile marked before is needed again: it stays.
            c->mark_for_delete(false);
            present = true;
        } else {
            c->mark_for_delete(true);
        }
    }
    if (!needed || present) {
        return;
    }
    auto* c = new torva_closing_profile(get_repository());
    c->set_flag(FLAG_NO_DELETE);
    // Added to the profile before it is coloured, so its colour handling can already find the run.
    add_object(c);
    c->set_size(vector3<int>(c->get_width(), get_height(), c->get_depth()));
    // Both ends keep 5 clear of a profile 30 wide: with width 320 the left one covers x -325 to -5
    // and the right one 35 to 355.
    c->set_position(vector3<int>(side == 0 ? -325 : get_width() - c->get_width() + 325, 0, 0));
    c->set_side(side);
    // The section is mirrored according to the side, so it has to be built again after set_side.
    c->recalc_primitives();
    if (auto* run = dynamic_cast<torva_interior*>(get_parent())) {
        if (refcount_ptr<object_color> color = run->get_bracket_color()) {
            c->set_color(color);
        }
    }
}

// ---- torva_closing_profile ----

torva_closing_profile::torva_closing_profile(translation_repository* repository) : interior_object(repository)
{
    m_extrusion.set_name("torva_closing_profile");
    // 320 and 560 are the outer measures of the closing section. The height of 100 stands until
    // the side profile gives its own.
    set_size(vector3<int>(320, 100, 560));
    recalc_primitives();
}

void torva_closing_profile::on_set_color(const refcount_ptr<object_color>&,
                                         const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_extrusion, new_color, false);
    // Colouring one closing profile by hand recolours the whole run and the runs connected to it.
    follow_bracket_color(*this, new_color);
}

void torva_closing_profile::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    show_read_color(*this, m_extrusion, false);
}

object* torva_closing_profile::do_clone() const
{
    return new torva_closing_profile(*this);
}

void torva_closing_profile::do_publish(unsigned flags)
{
    add_primitive(&m_extrusion, CATEGORY_ALL_VIEWS, flags);
}

void torva_closing_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                             const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_side = read_int_value(element, "side", 0, 0, 1);
}

void torva_closing_profile::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "side", m_side);
}

void torva_closing_profile::recalc_primitives()
{
    // The outline depends on side and width, so it is built anew each time and not just stretched
    // along its path.
    m_extrusion.clear_polygon();
    for (const auto& [x, z] : torva_closing_section(m_side, get_width())) {
        m_extrusion.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    const double h = get_height();
    set_extrusion_path(m_extrusion, {0, 0, 0}, {0, h, 0}, {0, h + 1, 0});
}

std::string torva_closing_profile::class_id() const
{
    return qrv_torva_closing_profile;
}

std::string torva_closing_profile::get_display_name() const
{
    std::string name = text(*this, "ODN_CLOSING_PROFILE");
    if (refcount_ptr<object_color> color = get_color()) {
        name += " " + color->get_display_name();
    }
    return name;
}

// ---- torva_mounting_bracket ----

torva_mounting_bracket::torva_mounting_bracket(translation_repository* repository) : interior_object(repository) {}

void torva_mounting_bracket::on_set_color(const refcount_ptr<object_color>&,
                                          const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_extrusion, new_color, false);
    // As with the closing profile, one bracket's new colour becomes that of the run.
    follow_bracket_color(*this, new_color);
}

void torva_mounting_bracket::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    show_read_color(*this, m_extrusion, false);
}

object* torva_mounting_bracket::do_clone() const
{
    return new torva_mounting_bracket(*this);
}

void torva_mounting_bracket::do_publish(unsigned flags)
{
    add_primitive(&m_extrusion, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

void torva_mounting_bracket::do_read_from_xml(const xml::tag& element, const version& application,
                                              const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_shelf_left = read_bool_value(element, "shelf_left", false);
    m_shelf_right = read_bool_value(element, "shelf_right", false);
}

void torva_mounting_bracket::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "shelf_left", m_shelf_left);
    add_value(element, "shelf_right", m_shelf_right);
}

void torva_mounting_bracket::recalc_primitives()
{
    const vector3<int> size = get_size();
    const interior_info* policy = get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
    m_extrusion.clear_polygon();
    // The section lies in y and z and is drawn along x over the bracket's width, unlike the side
    // profile, whose section lies in x and z and is drawn upwards.
    for (const auto& [y, z] : torva_bracket_section(t, size.y, size.z)) {
        m_extrusion.add_polygon_vertex(vector3<double>(0, y, z));
    }
    const double w = size.x;
    set_extrusion_path(m_extrusion, {0, 0, 0}, {w, 0, 0}, {w + 1, 0, 0});
    // The pick box is much larger than the bracket: for a width of 30 it is 530 wide, and it
    // reaches 10 above and below.
    m_box.set_size(vector3<double>(size.x + 500, size.y + 20, size.z + 50));
    m_box.set_position(vector3<int>(-250, -10, 0));
}

std::string torva_mounting_bracket::class_id() const
{
    return qrv_torva_mounting_bracket;
}

std::string torva_mounting_bracket::get_display_name() const
{
    std::string name = text(*this, "ODN_MOUNTING_BRACKET");
    // The two flags come from the shelf levels: both are set when shelves on either side of the
    // profile share this height.
    if (m_shelf_left && m_shelf_right) {
        name += " (" + text(*this, "ODN_DOUBLE_SIDED") + ")";
    } else {
        name += " (" + text(*this, "ODN_ONE_SIDED") + ", ";
        if (m_shelf_left) {
            name += text(*this, "GT_LEFT");
        }
        if (m_shelf_right) {
            name += text(*this, "GT_RIGHT");
        }
        name += ")";
    }
    if (refcount_ptr<object_color> color = get_color()) {
        name += " " + color->get_display_name();
    }
    return name;
}

// ---- torva_panel ----

object* torva_panel::do_clone() const
{
    return new torva_panel(*this);
}

std::string torva_panel::class_id() const
{
    return qrv_torva_panel;
}

std::string torva_panel::get_display_name() const
{
    std::string name = text(*this, get_flag(FLAG_TORVA_START_PANEL) ? "ODN_START_ELEMENT" : "ODN_ADDON_ELEMENT");
    // In a corner module the rotation tells the two panels apart: the unrotated one is the right
    // one, the same that update_start_panels marks as a start panel.
    if (object_is<torva_corner_module>(get_parent())) {
        name += " (" + text(*this, "GT_CORNER") + ", " + text(*this, get_rotation() == 0.0 ? "GT_RIGHT" : "GT_LEFT") +
                ")";
    }
    return name;
}

// ---- torva_shelf ----

torva_shelf::torva_shelf(translation_repository* repository) : shelf(repository)
{
    set_depth(5600);
}

bool torva_shelf::do_add_object(object* child, bool& handled)
{
    if (object_is<variable_size_drawer>(child)) {
        // A drawer inside a shelf is not the module's own child, so the shelf passes the news on
        // to the module's sides itself.
        if (auto* m = dynamic_cast<torva_module*>(get_parent())) {
            post_to_side(m->get_left_side(), child, MSG_ID_OBJECT_ADD);
            post_to_side(m->get_right_side(), child, MSG_ID_OBJECT_ADD);
        }
    }
    handled = false;
    return true;
}

object* torva_shelf::do_clone() const
{
    return new torva_shelf(*this);
}

void torva_shelf::do_publish(unsigned flags)
{
    shelf::do_publish(flags);
}

std::string torva_shelf::class_id() const
{
    return qrv_torva_shelf;
}

std::string torva_shelf::get_display_name() const
{
    std::string kind = text(*this, "ODN_SHELF");
    // Rods are looked for among the direct children, the rack below at any depth.
    const bool rods = std::any_of(get_child_objects().begin(), get_child_objects().end(),
                                  [](const object* c) { return object_is<rod>(c); });
    if (rods) {
        kind += " (" + text(*this, "ODN_ROD") + ")";
    }
    bool rack = false;
    // find_descendants takes a non-const object, hence the cast; the shelf is just read here.
    for (object* d : find_descendants<object>(const_cast<torva_shelf*>(this))) {
        rack = rack || d->class_id() == qrv_torva_pants_drawer_rack;
    }
    if (rack) {
        kind += " (" + text(*this, "ODN_PANTS_RACK") + ")";
    }
    if (get_flag(FLAG_SHELF_ABOVE_SECTION_BOX)) {
        kind += " (" + text(*this, "ODN_FOR_SECTION_BOX") + ")";
    }
    // Sizes are in tenths of a millimetre, so a height of 220 reads 22mm.
    return std::to_string(get_height() / 10) + "mm " + kind;
}

bool torva_shelf::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    const std::string id = o->class_id();
    return id == qrv_torva_pants_drawer_rack || id == qrv_torva_rod || id == qrv_torva_corner_rod ||
           object_is<shelf_light>(o) || object_is<shelf_led_strip>(o);
}

void torva_shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    shelf::on_set_size(old_size, new_size);
    for (object* d : find_descendants<object>(this)) {
        auto* rack = dynamic_cast<sized_object*>(d);
        // The rack hangs over the whole width of the shelf and follows it. One that already fits
        // is not resized again.
        if (rack && d->class_id() == qrv_torva_pants_drawer_rack && rack->get_width() != new_size.x) {
            rack->set_width(new_size.x);
        }
    }
}

object* torva_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = shelf::place(position, size);
    // Done after the base has placed the shelf, because the distances are measured from its final
    // height.
    tell_removed_shelves(remove_nearby_shelves(this));
    return result;
}

bool torva_shelf::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const bool result = shelf::adapt_placing_position(placed, position, reference);
    // A rack hanging below has a negative y, and the lowest child decides: with one at -6840 a
    // shelf at 6000 would reach down to -840 and is refused, while one at 7000 is accepted.
    int lowest = 0;
    for (object* child : get_child_objects()) {
        lowest = std::min(lowest, child->get_position().y);
    }
    return position.y + lowest < 0 ? false : result;
}

std::vector<object*> remove_nearby_shelves(object* s)
{
    std::vector<object*> removed;
    if (!s) {
        return removed;
    }
    walled_module* m = nullptr;
    // The nearest walled module above the shelf; a shelf outside any module removes nothing.
    for (object* p = s->get_parent(); p && !m; p = p->get_parent()) {
        m = dynamic_cast<walled_module*>(p);
    }
    if (!m) {
        return removed;
    }
    // The neighbouring modules are searched as well, not just the shelf's own one.
    std::vector<module*> modules = {m, m->get_left_module(), m->get_right_module()};
    const int y0 = s->get_position().y;
    for (module* looked : modules) {
        if (!looked) {
            continue;
        }
        for (object* c : looked->get_child_objects()) {
            if (c == s || (c->class_id() != qrv_torva_shelf && c->class_id() != qrv_torva_corner_shelf)) {
                continue;
            }
            const int d = std::abs(c->get_position().y - y0);
            // Shelves from 320 up to but not including 960 away are removed; nearer or farther
            // ones stay. Around a shelf at 4770, one at 5090 or 5729 goes, while one at 5000 or
            // 5730 stays. They are marked and not taken out here, and one already marked is not
            // reported again.
            if (d >= 320 && d < 960 && !c->is_marked_for_delete()) {
                c->mark_for_delete(true);
                removed.push_back(c);
            }
        }
    }
    return removed;
}

void tell_removed_shelves(const std::vector<object*>& removed)
{
    if (removed.empty()) {
        return;
    }
    std::string names;
    // The display names are joined with commas into a single hint, so several removed shelves give
    // one message.
    for (const object* o : removed) {
        names += (names.empty() ? "" : ", ") + o->get_display_name();
    }
    note_placing_result(catalogue_text_with("HINT_NEARBY_SHELVES_REMOVED", {names}));
}

} // namespace zel
