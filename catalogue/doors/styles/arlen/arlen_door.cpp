// The Arlen door base, its mid filling with its mid panels, the rounded
// panel segment, and the operations that make and find the mid filling.
#include "catalogue/base/custom_mesh_faces.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/object_space.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace doors_arlen_door {

// Gives the door two fillings: the one the base door lays out and a second, inset one with panels
// of its own. Layout drives the work: layout_filling runs the base layout, finds or makes the mid
// filling, then fits it using the margin functions. Making one calls layout again; that nested
// call finds the filling already attached and goes no deeper. Panels reach their door by walking
// up the parents, and take from it the colour group, the depth of the colour square and the track
// steps for their text. Code that must not create a mid filling uses the find functions instead of
// the get one.
zel::doors::arlen::mid_filling* first_mid_filling(zel::doors::arlen::door* d)
{
    const std::vector<zel::doors::arlen::mid_filling*> found =
        zel::find_descendants<zel::doors::arlen::mid_filling>(d);
    return found.empty() ? nullptr : found.front();
}

// Appends the ring of one radius at depth z: the four corners in turn, each a
// quarter circle in three steps of 30 degrees.
void add_ring(std::vector<vector3<double>>& vertices, double w, double h, double radius, double z)
{
    // The arc centres stay 300 in from the edges whatever the radius is, so a smaller radius
    // insets the ring evenly: its first point is (0, 300) for radius 300 and (20, 300) for 280.
    constexpr double corner_radius = 300.0;
    const double pi = std::numbers::pi;
    const double corners[4][3] = {{corner_radius, corner_radius, pi},
                                  {w - corner_radius, corner_radius, 3 * pi / 2},
                                  {w - corner_radius, h - corner_radius, 0},
                                  {corner_radius, h - corner_radius, pi / 2}};
    for (const auto& c : corners) {
        // Both ends of each quarter circle are points: the lower left corner gets 180, 210, 240
        // and 270 degrees. Four corners make 16 points, counter-clockwise seen from +z, and the
        // face calls in build_rounded_panel_mesh count on that number.
        for (int n = 0; n < 4; ++n) {
            const double angle = c[2] + n * (pi / 2) / 3;
            vertices.emplace_back(c[0] + radius * std::cos(angle), c[1] + radius * std::sin(angle), z);
        }
    }
}

} // namespace doors_arlen_door

namespace zel::doors {

namespace ad = doors_arlen_door;

namespace arlen {

// ---- The door base ----

door::door(translation_repository* repository) : zel::doors::door(repository) {}

door::~door() = default;

// Either space may be null. The subscription moves with the door, so it does not stay registered
// with the messenger of a space it has left.
void door::on_set_object_space(object_space* old_space, object_space* new_space)
{
    zel::doors::door::on_set_object_space(old_space, new_space);
    if (old_space) {
        old_space->get_messenger()->unregister_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
    if (new_space) {
        new_space->get_messenger()->register_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
}

// Replaces z of the filling and keeps its x and y, so moving the door leaves the layout across the
// face alone. With an arlen_profile on the left, z becomes 294.
void door::on_set_position(const vector3<int>&, const vector3<int>&)
{
    filling* f = get_filling();
    const base_profile* left = get_side_profile(false);
    if (!f || !left) {
        return;
    }
    const vector3<int> p = f->get_position();
    f->set_position(vector3<int>(p.x, p.y, left->get_filling_depth_position()));
}

// The visitor is offered the object as its own class first; the base class gets its turn if that
// returns false and go_up is set. The other accept methods here follow the same pattern.
bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::on_message(const refcount_ptr<object_message>&, const std::string&) {}

bool door::accept_object(object* o)
{
    return o && zel::doors::door::accept_object(o);
}

void door::layout_filling()
{
    zel::doors::door::layout_filling();
    // A door read from a design takes its own mid filling, which may be read
    // after the layout that its size starts: none is made while it is read.
    mid_filling* m = is_reading_from_xml() ? ad::first_mid_filling(this) : get_arlen_mid_filling(this);
    if (!m) {
        return;
    }
    const vector3<int> o = get_arlen_mid_filling_offset(this);
    // A missing profile gives a margin of 0 on its side, while the top keeps its margin without
    // such a test. A door 10000 wide with both side profiles leaves 10000 - 790 - 790 = 8420 for
    // the mid filling.
    const int left = get_side_profile(false) ? o.x : 0;
    const int bottom = get_bottom_profile() ? o.y : 0;
    const int right = get_side_profile(true) ? o.x : 0;
    const int top = get_arlen_mid_filling_top_margin(this);
    // Depth is saved before shrink and put back after it, and the position is set again too, so
    // the final z and depth do not rest on what shrink does to them.
    const int depth = m->get_depth();
    m->set_position(vector3<int>(left, bottom, o.z));
    shrink(*this, *m, left, bottom, right, top, left, right);
    m->set_position(vector3<int>(left, bottom, o.z));
    m->set_depth(depth);
    // No width division of its own: the door's flag of a wide undivided
    // filling is its filling's.
}

refcount_ptr<color_group> door::get_mid_segment_colors() const
{
    // A null result means no restriction: mid_segment::adapt_color then accepts any colour.
    return find_color_group("ALLOWED_COLORS_ARLEN_MIDSEG");
}

// ---- Mid filling ----

object* mid_filling::do_clone() const
{
    return new mid_filling(*this);
}

bool mid_filling::accept(visitor& v, bool go_up)
{
    return visit_as<mid_filling>(*this, v) || (go_up && segmented_filling::accept(v, go_up));
}

std::string mid_filling::class_id() const
{
    return qrv_arlen_mid_filling;
}

std::string mid_filling::get_display_name() const
{
    return "_mid_filling";
}

bool mid_filling::accept_object(object* o)
{
    // The divider test has to come in addition to the base rule, because dividers are what
    // normally stands between the segments of a segmented filling.
    return o && !dynamic_cast<div_profile*>(o) && segmented_filling::accept_object(o);
}

// ---- Mid panel ----

bool mid_segment::adapt_color(refcount_ptr<object_color>& color)
{
    const door* d = find_parent_arlen_door(this);
    const refcount_ptr<color_group> allowed = d ? d->get_mid_segment_colors() : refcount_ptr<color_group>();
    // With a group, a null colour is refused; without one, null passes as well. The colour is
    // judged as it stands and is not swapped for an allowed one.
    return !allowed || (color && allowed->contains_color(color));
}

void mid_segment::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_marker, new_color, false);
    set_need_prim_update();
}

object* mid_segment::do_clone() const
{
    return new mid_segment(*this);
}

void mid_segment::do_publish(unsigned flags)
{
    // Returning before the base call hides panel and square together. The unlisted panel keeps its
    // place in the filling, so find_arlen_mid_segment_at can still return it.
    if (!is_listed()) {
        return;
    }
    segment::do_publish(flags);
    add_primitive(&m_marker, 36, flags);
}

void mid_segment::recalc_primitives()
{
    segment::recalc_primitives();
    // The points are appended below, so without clearing, each recalculation would add another
    // four.
    m_marker.clear();
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(1500, 0, 0),
                                     vector3<double>(1500, 1500, 0), vector3<double>(0, 1500, 0)}) {
        m_marker.add_point(p);
    }
    const door* d = find_parent_arlen_door(this);
    if (!d) {
        return;
    }
    // The door's front plane, expressed in the panel's own coordinates. For a door 300 deep and a
    // panel whose origin lies at depth 80 in it, z is 220 and the square sits at 230.
    const int z = transform_coords(vector3<int>(0, 0, d->get_depth()), d, this).z;
    m_marker.set_position(vector3<double>(500.0, 500.0, z + 10.0));
    if (get_color()) {
        apply_color_to_primitive(&m_marker, get_color(), false);
    }
    set_need_prim_update();
}

bool mid_segment::accept(visitor& v, bool go_up)
{
    return visit_as<mid_segment>(*this, v) || (go_up && segment::accept(v, go_up));
}

std::string mid_segment::class_id() const
{
    return qrv_arlen_mid_segment;
}

std::string mid_segment::get_display_name() const
{
    return translate_key(get_repository(), "ODN_MID_SEGMENT");
}

// ---- Panel segment ----

void build_rounded_panel_mesh(double w, double h, double d, primitives::custom& mesh)
{
    mesh.clear();
    mesh.set_smoothing_threshold_angle(30.0);
    graphics::custom_mesh& own = mesh.edit_own_mesh();
    // Emptied before the size test, so that a panel shrunk below the limit does not keep its
    // former shape.
    own.m_vertices.clear();
    own.m_faces.clear();
    constexpr double radius = 300.0;
    constexpr double bevel_inset = 20.0;
    constexpr double bevel_depth = 20.0;
    // Below 600 the arcs of neighbouring corners would overlap. At exactly 600 they meet: (300, 0)
    // both ends the first corner and starts the second.
    if (w < 2 * radius || h < 2 * radius) {
        return;
    }
    // The index arguments below depend on the order in which vertices are added: 0 to 15 is the
    // back ring, 16 to 31 the start of the bevel, 32 to 47 the front ring. For d = 80 they lie at
    // z 0, 60 and 80.
    ad::add_ring(own.m_vertices, w, h, radius, 0.0);
    add_cap_faces(mesh, 0, 16, true);
    for (unsigned i = 0; i < 16; ++i) {
        // A copy, not a reference: emplace_back may reallocate the vector and leave a reference
        // dangling.
        const vector3<double> a = own.m_vertices[i];
        own.m_vertices.emplace_back(a.x, a.y, d - bevel_depth);
    }
    add_side_faces(mesh, 0, 16, 16, false);
    ad::add_ring(own.m_vertices, w, h, radius - bevel_inset, d);
    add_side_faces(mesh, 16, 32, 16, false);
    add_cap_faces(mesh, 32, 16, false);
}

object* arlen_segment::do_clone() const
{
    return new arlen_segment(*this);
}

void arlen_segment::do_publish(unsigned flags)
{
    // The base's do_publish is not called, so the slab is drawn in place of what the base would
    // add.
    add_primitive(&m_slab, 2, flags);
}

void arlen_segment::recalc_primitives()
{
    segment::recalc_primitives();
    build_rounded_panel_mesh(get_width(), get_height(), get_depth(), m_slab);
    // Follows the base call, so the slab takes the front glass's style as that recalculation
    // leaves it.
    copy_primitive_style(&get_front_glass(), &m_slab);
    set_need_prim_update();
}

bool arlen_segment::accept(visitor& v, bool go_up)
{
    return visit_as<arlen_segment>(*this, v) || (go_up && segment::accept(v, go_up));
}

std::string arlen_segment::class_id() const
{
    return qrv_arlen_segment;
}

std::string arlen_segment::get_extra_text() const
{
    const std::string base = object::get_extra_text();
    std::string text;
    if (const door* d = find_parent_arlen_door(this)) {
        // Side 0 is left, side 1 right. A step of 1 on the left and 0 on the right gives GT_WIDER
        // and GT_STANDARD; a negative step counts as standard.
        // arlen_profile::get_filling_insertion uses the same test, and the two must agree for the
        // text to match the layout.
        const auto side_text = [d](int side) {
            return translate_key(&catalogue_translations,
                                 d->get_track_step_to_neighbour(side, true) > 0 ? "GT_WIDER" : "GT_STANDARD");
        };
        text = translate_key(&catalogue_translations, "GT_POSITION_ABBR") + ": " +
               translate_key(&catalogue_translations, "GT_LEFT") + " - " + side_text(0) + ", " +
               translate_key(&catalogue_translations, "GT_RIGHT") + " - " + side_text(1);
    }
    if (!base.empty() && !text.empty()) {
        return base + " / " + text;
    }
    // At least one of the two is empty here, so joining them yields the other alone.
    return base + text;
}

} // namespace arlen

// ---- Lookups ----

arlen::door* find_parent_arlen_door(const object* o)
{
    // The search starts at the parent, so an Arlen door passed in is not its own result. Null
    // gives null.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* d = dynamic_cast<arlen::door*>(p)) {
            return d;
        }
    }
    return nullptr;
}

segmented_filling* find_arlen_mid_filling(const object* door)
{
    // Matches by class id, whereas first_mid_filling matches by C++ type.
    return find_filling_of_class(door, qrv_arlen_mid_filling);
}

arlen::mid_filling* get_arlen_mid_filling(arlen::door* d)
{
    if (!d) {
        return nullptr;
    }
    if (arlen::mid_filling* m = ad::first_mid_filling(d)) {
        return m;
    }
    create_arlen_mid_filling(d, false);
    return ad::first_mid_filling(d);
}

arlen::mid_filling* create_arlen_mid_filling(arlen::door* d, bool keep_listed)
{
    if (!d) {
        return nullptr;
    }
    // An existing filling is returned as it is; keep_listed then has no effect on its panels.
    if (arlen::mid_filling* m = ad::first_mid_filling(d)) {
        return m;
    }
    auto* m = new arlen::mid_filling(d->get_repository());
    auto* panel = new arlen::mid_segment(d->get_repository());
    m->add_segment(panel);
    m->set_depth(80);
    panel->set_depth(80);
    m->set_position(get_arlen_mid_filling_offset(d));
    // Must come before the layout: layout_filling looks for a mid filling below the door and,
    // finding none, would call back here to make another.
    d->add_child_object(m);
    d->layout_filling();
    if (!keep_listed) {
        for (unsigned i = 0; i < m->get_segment_count(); ++i) {
            if (segment* s = m->get_segment(i)) {
                s->set_listed(false);
            }
        }
    }
    return m;
}

void delete_arlen_mid_fillings(arlen::door* d)
{
    // The fillings are gathered in a list before deletion starts, so the tree does not change
    // while it is searched. The door is dereferenced and must not be null.
    delete_collected(*d, find_descendants<arlen::mid_filling>(d));
}

arlen::mid_segment* find_arlen_mid_segment_at(arlen::door* d, const object* o)
{
    arlen::mid_filling* m = d ? ad::first_mid_filling(d) : nullptr;
    const auto* sized = dynamic_cast<const sized_object*>(o);
    if (!m || !sized) {
        return nullptr;
    }
    const vector3<int> size = sized->get_size();
    // The object's centre in the filling's coordinates. Just its height is used afterwards, so an
    // object to the side of a panel still finds it.
    const vector3<int> p = transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), o, m);
    return dynamic_cast<arlen::mid_segment*>(m->get_segment_at_height(p.y));
}

bool allows_mid_panel(const arlen::door*)
{
    return true;
}

vector3<int> get_arlen_mid_filling_offset(const arlen::door*)
{
    // The frame section is 900 wide, so a margin of 790 lets the mid filling run 110 in behind the
    // frame's inner edge, 20 short of the groove's floor at 770.
    return {790, 790, 80};
}

int get_arlen_mid_filling_top_margin(const arlen::door*)
{
    return 790;
}

} // namespace zel::doors
