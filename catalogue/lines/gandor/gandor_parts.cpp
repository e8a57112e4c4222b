// The Gandor shelf and drawer set: the set's fronts, drawer bodies, floors,
// facing strips and carcass sides, its colours and the strips' own colour,
// its placing over a module's inner width on the shelf below with a
// construction shelf laid on top, the grouping of stacked sets into one
// article, the module resize's refit of a set, and the shelf's article
// code, its name over a drawer set and its shelf lights.
#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "catalogue/base/object_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <memory>

namespace zel {

namespace {

// Fronts, bodies and floors share the y of the two drawers.
constexpr int front_height = 1740;
// The fronts' depth also sets where the other parts start. With a set depth of 3940 the fronts
// stand at z 3860 and the drawer bodies start at z 3780, two front depths behind the set's front
// face.
constexpr int front_depth = 80;
constexpr int lower_front_y = 40;
// The lower front covers y 40 to 1780 and the upper one 1820 to 3560, which leaves a gap of 40
// between them and 60 up to the set's fixed height of 3620. A change to one of these constants has
// to keep the two fronts from overlapping.
constexpr int upper_front_y = 1820;
constexpr int carcass_thickness = 220;

void set_box(primitives::box& b, double w, double h, double d, double x, double y, double z)
{
    b.set_size(vector3<double>(w, h, d));
    b.set_position(vector3<double>(x, y, z));
}

} // namespace

// ---- gandor_shelf ----

gandor_shelf::gandor_shelf(translation_repository* repository) : shelf(repository)
{
    set_id("gandor_shelf");
}

object* gandor_shelf::do_clone() const
{
    return new gandor_shelf(*this);
}

std::string gandor_shelf::class_id() const
{
    return qrv_gandor_shelf;
}

// The name depends on the shelf's surroundings: it is worked out anew on each call from the drawer
// sets now in the parent module, so moving a set can rename the shelf.
std::string gandor_shelf::get_display_name() const
{
    if (carries_drawer_set()) {
        return get_interior_info_name() + " " + object_text(*this, "ODN_SHELF_FOR_DRAWERSET");
    }
    return shelf::get_display_name();
}

bool gandor_shelf::accept_object(object* o)
{
    return object_is<shelf_light>(o) || shelf::accept_object(o);
}

std::string gandor_shelf::get_qtx_article_code() const
{
    return get_flag(FLAG_CONTEXT_MENU_NONE) ? std::string() : std::string("S007-20");
}

// Takes the lights off a shelf whose Gandor module does not allow them. Under any other parent the
// cast gives null and the lights stay. They are collected into a list first, so the deletion does
// not run over a child list that it is changing.
void gandor_shelf::calc_env_dependencies()
{
    std::vector<shelf_light*> lights = find_descendants<shelf_light>(this);
    auto* m = dynamic_cast<gandor_module*>(get_parent());
    if (lights.empty() || !m || m->shelf_light_allowed(this, false)) {
        return;
    }
    delete_collected(*this, lights);
}

void gandor_shelf::add_shelf_light()
{
    auto light = std::make_unique<shelf_light>(get_repository());
    light->set_num_lights(2);
    light->set_depth_position(0);
    light->set_size(get_size());
    // The shelf owns the light only once add_child_object accepts it. On a refusal the unique_ptr
    // keeps the light and destroys it on return.
    if (add_child_object(light.get())) {
        light.release();
    }
}

// Tells whether a drawer set stands on this shelf. Both corners of a set are brought into the
// shelf's own coordinates, so sets at any depth of nesting in the module are compared alike.
bool gandor_shelf::carries_drawer_set() const
{
    object* parent = get_parent();
    if (!object_is<module>(parent)) {
        return false;
    }
    for (const gandor_var_drawer* d : find_descendants<gandor_var_drawer>(parent)) {
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), d, this);
        const vector3<int> b = transform_coords(d->get_size(), d, this);
        // The set's bottom may lie from the shelf's underside to 50 above its top: for a shelf 220
        // thick, y 0 to 270. A set that merely touches the shelf's left or right end does not
        // count, and neither does the set under a top shelf, whose bottom has a negative y here.
        if (0 <= a.y && a.y <= get_height() + 50 && b.x > 0 && a.x < get_width()) {
            return true;
        }
    }
    return false;
}

// ---- gandor_var_drawer ----

gandor_var_drawer::gandor_var_drawer(translation_repository* repository) : drawer(repository)
{
    set_id("gandor_var_drawer");
    set_resize_axes(vector3b{true, true, true});
    set_size(vector3<int>(3500, 3620, 3940));
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // These are starting values only: a height of 3620 gives fronts 1545 high. recalc_primitives
    // later sizes and places both fronts from the file's constants and the strip width.
    const int fh = (h - 530) / 2;
    set_box(m_front_top, w - 300, fh, front_depth, 150, (h - 130) / 2 + 180, d - front_depth);
    set_box(m_front_bottom, w - 300, fh, front_depth, 150, 150, d - front_depth);
    m_front_top.set_name("front_top");
    m_front_bottom.set_name("front_bottom");
    m_drawer_floor_top.set_name("drawer_floor_top");
    m_drawer_floor_bottom.set_name("drawer_floor_bottom");
    // The profile of the drawer walls, 80 thick and 1200 high, is given once here.
    // recalc_primitives replaces just the path it is drawn along, so a vertex added there would
    // pile up with each recalculation.
    for (primitives::path_extrusion* body : {&m_upper_drawer_body, &m_lower_drawer_body}) {
        for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(0, 1200, 0),
                                         vector3<double>(80, 1200, 0), vector3<double>(80, 0, 0)}) {
            body->add_polygon_vertex(v);
        }
    }
}

object* gandor_var_drawer::do_clone() const
{
    return new gandor_var_drawer(*this);
}

std::string gandor_var_drawer::class_id() const
{
    return qrv_gandor_var_drawer;
}

// The count is part of the text key, so the translations need an entry for each count that
// recalc_drawer_sets can give: 2, 4, 6 and 8.
std::string gandor_var_drawer::get_display_name() const
{
    return object_text(*this, "ODN_GANDOR_DRAWER_SET_" + std::to_string(m_drawer_count));
}

// Lays out all parts from the current size and strip width. Fronts, bodies and floors share the
// clear width fw between the strips: a set 3500 wide with strips of 150 has fw 3200, starting at x
// 150.
void gandor_var_drawer::recalc_primitives()
{
    drawer::recalc_primitives();
    const int b = get_left_blende_width();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    const int fw = w - 2 * b;
    set_box(m_front_top, fw, front_height, front_depth, b, upper_front_y, d - front_depth);
    set_box(m_front_bottom, fw, front_height, front_depth, b, lower_front_y, d - front_depth);
    for (primitives::path_extrusion* body : {&m_lower_drawer_body, &m_upper_drawer_body}) {
        // The old path has to go first, or each recalculation would append to it. The new one runs
        // back along the left wall, across the rear and forward along the right wall, leaving the
        // front side open for the front panel.
        body->clear_path();
        body->add_path_vertex(vector3<double>(0, 0, 0));
        body->add_path_vertex(vector3<double>(0, 0, -(d - front_depth)));
        body->add_path_vertex(vector3<double>(fw, 0, -(d - front_depth)));
        body->add_path_vertex(vector3<double>(fw, 0, 0));
        body->add_path_vertex(vector3<double>(fw, 0, 1));
    }
    m_lower_drawer_body.set_position(vector3<double>(b, lower_front_y, d - 2 * front_depth));
    m_upper_drawer_body.set_position(vector3<double>(b, upper_front_y, d - 2 * front_depth));
    set_box(m_drawer_floor_bottom, fw, 20, d - front_depth, b, lower_front_y + 20, 0);
    set_box(m_drawer_floor_top, fw, 20, d - front_depth, b, upper_front_y + 20, 0);
    set_box(m_left_blende, b, h, carcass_thickness, 0, 0, d - carcass_thickness);
    set_box(m_right_blende, b, h, carcass_thickness, w - b, 0, d - carcass_thickness);
    // The left side is moved back by its own thickness so that its inner face lies at x = b, and
    // the right one starts at w - b. The clear width between them is therefore exactly fw.
    set_box(m_left_inner_side, carcass_thickness, h, d - carcass_thickness, b - carcass_thickness, 0, 0);
    set_box(m_right_inner_side, carcass_thickness, h, d - carcass_thickness, w - b, 0, 0);
    set_need_prim_update();
}

void gandor_var_drawer::do_publish(unsigned flags)
{
    drawer::do_publish(flags);
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_front_top, &m_front_bottom, &m_upper_drawer_body, &m_lower_drawer_body, &m_drawer_floor_top,
             &m_drawer_floor_bottom, &m_left_blende, &m_right_blende, &m_left_inner_side, &m_right_inner_side}) {
        add_primitive(p, CATEGORY_ALL_VIEWS, flags);
    }
}

// Colours the fronts, bodies and floors. The strips take the set's colour only while they have
// none of their own, so the first colour given to a set also becomes its strip colour and later
// ones leave the strips alone.
void gandor_var_drawer::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_front_top, &m_front_bottom, &m_upper_drawer_body, &m_lower_drawer_body, &m_drawer_floor_top,
             &m_drawer_floor_bottom}) {
        apply_color_to_primitive(p, new_color, true);
    }
    drawer::on_set_color(old_color, new_color);
    if (!m_blende_color) {
        set_blende_color(new_color);
    }
}

// Colours the strips together with the inner carcass sides. A null colour is stored but repaints
// nothing; the next colour given to the whole set then fills the strips again through
// on_set_color.
void gandor_var_drawer::set_blende_color(const refcount_ptr<object_color>& color)
{
    m_blende_color = color;
    if (color) {
        apply_color_to_primitive(&m_left_blende, color, true);
        apply_color_to_primitive(&m_right_blende, color, true);
        apply_color_to_primitive(&m_left_inner_side, color, false);
        apply_color_to_primitive(&m_right_inner_side, color, false);
    }
    recalc_primitives();
}

// A colour dropped on a strip goes to the strips and the inner sides; one dropped on any other
// part, inner sides included, colours the set. The point plays no part, as the primitive alone
// decides.
bool gandor_var_drawer::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                                  primitives::basic_object* primitive)
{
    if (primitive == &m_left_blende || primitive == &m_right_blende) {
        set_blende_color(color);
        return true;
    }
    (void)point;
    return interior_object::set_color(color);
}

// Draws the fronts and strips with a red pen, whatever the state's value; the value itself is only
// handed on to the base.
void gandor_var_drawer::do_set_error_state(int state)
{
    const graphics::pen red(graphics::color(255, 0, 0), 2);
    for (primitives::box* b : {&m_front_top, &m_front_bottom, &m_left_blende, &m_right_blende}) {
        b->set_pen(red);
    }
    drawer::do_set_error_state(state);
    set_need_prim_update();
}

void gandor_var_drawer::do_reset_error_state()
{
    for (primitives::box* b : {&m_front_top, &m_front_bottom, &m_left_blende, &m_right_blende}) {
        // The normal pen is derived from the present brush instead of a remembered pen, so a
        // colour change made during the error state is kept.
        b->set_pen(get_normal_pen(b->get_brush()));
    }
    drawer::do_reset_error_state();
    set_need_prim_update();
}

void gandor_var_drawer::do_read_from_xml(const xml::tag& element, const version& application,
                                         const version& collection)
{
    drawer::do_read_from_xml(element, application, collection);
    // Read after the base, so that a stored strip colour wins over one the strips may have taken
    // from the set's colour meanwhile. An empty or unknown id leaves the strips as they are,
    // without a report.
    const std::string id = read_text_value(element, "blende_color", "");
    if (!id.empty()) {
        if (refcount_ptr<object_color> color = find_color(id)) {
            set_blende_color(color);
        }
    }
}

void gandor_var_drawer::do_write_to_xml(xml::tag& element) const
{
    drawer::do_write_to_xml(element);
    add_value(element, "blende_color", m_blende_color ? m_blende_color->get_id() : std::string());
}

// Takes 200 off the module depth and accepts every depth; there is no raster of guider lengths
// here. The callers still test the answer, so a refusal added here would reach placing and the
// module resize.
bool gandor_var_drawer::snap_depth_to_guider(int& depth) const
{
    depth -= 200;
    return true;
}

// Only the width passed in survives. The height is fixed, and the depth follows the parent module:
// a module 5800 deep gives 5600, and without a walled module the result is 3940 - 200 = 3740.
bool gandor_var_drawer::adapt_size(vector3<int>& size)
{
    size.y = 3620;
    const auto* m = dynamic_cast<const walled_module*>(get_parent());
    int depth = m ? m->get_depth() : 3940;
    snap_depth_to_guider(depth);
    size.z = depth;
    return true;
}

// Finds the resting place for a set: the left end of the inner range at the pointer, the front
// flush with the module's front, and the bottom on the nearest shelf below or on the floor at 0.
// The position may already be changed when the answer is false.
bool gandor_var_drawer::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    vector3<int> p = position;
    if (object_is<placebox>(placed)) {
        p.y -= get_height() / 2;
        position.x -= 1750;
    }
    position.x = m->get_internal_x_range(p).first;
    int d = m->get_depth();
    const bool ok = snap_depth_to_guider(d);
    // This is the 200 that the depth gave up, so back offset and depth together reach the module's
    // front.
    position.z = m->get_depth() - d;
    // The x has to be settled before this search, because find_shelf considers only shelves that
    // span the point's x. With a shelf at y 1000 and 220 thick the set lands at 1220 and needs a
    // module at least 4840 high.
    const shelf* s = find_shelf(position, m, true);
    position.y = s ? s->get_position().y + s->get_height() : 0;
    if (position.y + 3620 > m->get_height()) {
        return false;
    }
    return ok;
}

// Fills the inner width of the module at the middle of the target, which is the placed object or,
// without one, the set itself. A target whose bottom is level with or above the module's top is
// refused.
bool gandor_var_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    const sized_object* target = placed ? placed : this;
    if (!m || m->get_position().y + m->get_height() <= target->get_position().y) {
        return false;
    }
    size.y = 3620;
    int d = m->get_depth();
    const bool ok = snap_depth_to_guider(d);
    size.z = d;
    const vector3<int> c(target->get_position().x + target->get_width() / 2,
                         target->get_position().y + target->get_height() / 2,
                         target->get_position().z + target->get_depth() / 2);
    const std::pair<int, int> range = m->get_internal_x_range(c);
    size.x = range.second - range.first;
    return ok && size.z <= m->get_depth();
}

object* gandor_var_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // Turns a position and size with negative extents into a proper pair before the set is stored
    // with them.
    correct_for_negative_size(p, s, this);
    object* placed = sized_object::place(p, s);
    // Needs the parent and final position that the placing has just given. The answer is ignored,
    // so the set stays placed even where the space above it is taken. The set's own policy is
    // refreshed only afterwards; until then the module's serves as fallback.
    ensure_top_shelf();
    if (auto* m = dynamic_cast<module*>(get_parent())) {
        set_interior_info(m->get_interior_info());
    }
    return placed;
}

// Lays a construction shelf on the set unless something already occupies that space. False means
// only that the space is taken; a missing walled module, no shelf from create_shelf or a refused
// add all answer true.
bool gandor_var_drawer::ensure_top_shelf()
{
    auto* m = dynamic_cast<walled_module*>(get_parent());
    if (!m) {
        return true;
    }
    const interior_info* policy = get_interior_info() ? get_interior_info() : m->get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
    const vector3<int>& p = get_position();
    // The tested space is as wide and deep as the set and as thick as the shelf: a set at y 220
    // with thickness 220 tests y 3840 to 4060.
    const collision_box space_above(m, vector3<double>(p.x, p.y + get_height(), p.z),
                                    vector3<double>(get_width(), t, get_depth()));
    bool free = true;
    for (object* child : m->get_child_objects()) {
        auto* other = dynamic_cast<sized_object*>(child);
        if (!other || other == this) {
            continue;
        }
        for (const collision_box& box : other->get_collision_boxes()) {
            if (detect_collision(space_above, box, 0.000001)) {
                free = false;
                if (auto* s = dynamic_cast<shelf*>(other)) {
                    s->set_shelf_type(1);
                }
                // This leaves only the boxes of the current child. The loop over the children goes
                // on, so every shelf reaching into the space becomes a construction shelf.
                break;
            }
        }
    }
    if (!free) {
        return false;
    }
    shelf* top = m->create_shelf();
    if (!top) {
        return true;
    }
    top->set_shelf_type(1);
    if (!m->add_object(top)) {
        // A refused shelf has no owner yet and must be freed here; an accepted one belongs to the
        // module.
        delete top;
        return true;
    }
    const vector3<int> q(p.x, p.y + get_height(), m->get_backpanel_space());
    const std::pair<int, int> range = m->get_internal_x_range(q);
    // The shelf spans the whole inner range, not just the set's width, and starts in front of the
    // back panel space.
    top->set_position(vector3<int>(range.first, q.y, q.z));
    top->set_size(vector3<int>(range.second - range.first, t, m->get_depth_for_range(range.first, range.second)));
    return true;
}

// Keeps the neighbouring shelves in step with the set. The nearest shelf below counts however far
// down it is: it becomes a construction shelf unless it has type 2, while the set keeps its
// height. Without such a shelf the set drops to the floor.
void gandor_var_drawer::calc_env_dependencies()
{
    check_blocked_at(get_depth(), get_left_blende_width(), get_right_blende_width());
    const vector3<int> c = get_position() + vector3<int>(get_width() / 2, get_height() / 2, 0);
    if (shelf* below = find_shelf(c, get_parent(), true)) {
        if (below->get_shelf_type() != 2) {
            below->set_shelf_type(1);
        }
    } else {
        set_position(vector3<int>(get_position().x, 0, get_position().z));
    }
    // The search still starts from the middle measured before a possible drop to the floor.
    if (shelf* above = find_shelf(c, get_parent(), false)) {
        above->set_shelf_type(1);
    }
}

// Finds the nearest shelf below or above a point among the parent's direct children. It compares
// the shelves' position y, not their tops, and a shelf exactly at the point's y counts both ways.
// With shelves at 0, 2000 and 5000, a point at 3000 gives 2000 below and 5000 above. Null without
// a match.
shelf* gandor_var_drawer::find_shelf(const vector3<int>& point, const object* parent, bool below)
{
    if (!parent) {
        return nullptr;
    }
    shelf* found = nullptr;
    for (object* o : parent->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(o);
        if (!s) {
            continue;
        }
        const int x = s->get_position().x;
        const int y = s->get_position().y;
        if (point.x < x || point.x > x + s->get_width()) {
            continue;
        }
        if (below ? y > point.y : y < point.y) {
            continue;
        }
        if (!found || (below ? y > found->get_position().y : y < found->get_position().y)) {
            found = s;
        }
    }
    return found;
}

// Gives a null colour where no shelf lies above. recalc_drawer_sets compares these results, so two
// sets without a shelf above still match.
refcount_ptr<object_color> gandor_var_drawer::get_top_shelf_color() const
{
    const vector3<int>& p = get_position();
    const vector3<int> centre(p.x + get_width() / 2, p.y + get_height() / 2, p.z);
    const shelf* above = find_shelf(centre, get_parent(), false);
    return above ? above->get_color() : refcount_ptr<object_color>();
}

// ---- Grouping the drawer sets of a module ----

void gandor_module::recalc_drawer_sets()
{
    std::vector<gandor_var_drawer*> sets = find_descendants<gandor_var_drawer>(this);
    std::stable_sort(sets.begin(), sets.end(), [](const gandor_var_drawer* a, const gandor_var_drawer* b) {
        return a->get_position().y < b->get_position().y;
    });
    std::size_t i = 0;
    while (i < sets.size()) {
        gandor_var_drawer* base = sets[i];
        const refcount_ptr<object_color> color = base->get_color();
        const refcount_ptr<object_color> blende = base->get_blende_color();
        const refcount_ptr<object_color> top_shelf = base->get_top_shelf_color();
        base->set_listed(true);
        std::vector<gandor_var_drawer*> group;
        std::size_t j = i + 1;
        int top = base->get_position().y + base->get_height();
        // The size is tested before a set is added, so a group takes up to three followers: four
        // sets, or eight drawers.
        while (j < sets.size() && group.size() <= 2) {
            gandor_var_drawer* c = sets[j];
            const int y = c->get_position().y;
            // The gap of up to 300 leaves room for the shelf between two sets. A set at y 220 ends
            // at 3840, so the next may start from 3840 to 4140; with a shelf of 220 it starts at
            // 4060.
            const bool qualifies = top <= y && y <= top + 300 && c->get_size() == base->get_size() &&
                                   c->get_color() == color && c->get_blende_color() == blende &&
                                   c->get_top_shelf_color() == top_shelf;
            if (!qualifies) {
                break;
            }
            c->set_listed(false);
            group.push_back(c);
            top = y + base->get_height();
            ++j;
        }
        const int k = 2 * (static_cast<int>(group.size()) + 1);
        base->set_drawer_count(k);
        for (gandor_var_drawer* c : group) {
            c->set_drawer_count(k);
        }
        // The set that ended the group starts the next one. As j is at least i + 1, the loop
        // always moves on.
        i = j;
    }
}

// ---- The module resize's refit of a drawer set ----

void gandor_module_resize_visitor::visit(gandor_var_drawer& d)
{
    const vector3<int> c = d.get_position() + vector3<int>(d.get_width() / 2, d.get_height() / 2, 0);
    std::pair<int, int> range;
    if (const auto* parent = dynamic_cast<const walled_module*>(d.get_parent())) {
        range = {0, parent->get_internal_width()};
    } else if (walled_module* m = get_walled_module()) {
        range = m->get_internal_x_range(c);
    }
    const int width = range.second - range.first;
    int depth = get_new_size().z - 180;
    const bool ok = d.snap_depth_to_guider(depth);
    // The height is never reduced to fit: a set at y 4060 needs a new module height of at least
    // 7680.
    const bool fits_height = d.get_position().y + d.get_height() <= get_new_size().y;
    if (ok && fits_height && width > 0) {
        // The set's size rule gives it the new module depth less 200, over
        // the refit's depth; its front stays at the module's front.
        d.set_size(vector3<int>(width, d.get_height(), depth));
        // Read back after set_size, because the set's own rule may have changed the depth. A
        // module 6000 deep gives a set 5800 deep, hence z 200.
        const int z = std::max(0, get_new_size().z - d.get_depth());
        d.set_position(vector3<int>(range.first, d.get_position().y, z));
        return;
    }
    // Only marked here, so the object still exists while the visit is under way.
    d.mark_for_delete(true);
}

} // namespace zel
