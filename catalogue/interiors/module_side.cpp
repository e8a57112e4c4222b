// The module side's neighbour links, back-panel flags and fittings, edge-band
// rule, checks and design keys.
#include "catalogue/interiors/module_side.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/article/repositories.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <cmath>

namespace zel {

namespace {

// The reader and the writer below share these key texts. A changed text would no longer match
// designs already saved, and the value would fall back to its default on reading.
constexpr char side_left_module_key[] = "left_module";
constexpr char side_right_module_key[] = "right_module";
constexpr char side_notch_type_key[] = "notch_type";
constexpr char side_backpanel_left_key[] = "backpanel_left";
constexpr char side_backpanel_right_key[] = "backpanel_right";
constexpr char side_recalc_size_flag[] = "FLAG_RECALC_SIZE";
constexpr char side_need_height_recalc_flag[] = "FLAG_NEED_HEIGHT_RECALC";
constexpr char side_groove_fitting[] = "qrv_fake_backpanel_side_groove";
constexpr char side_profile_fitting[] = "qrv_fake_backpanel_profile";
// Upper bound handed to the reader, so the notch type lies in 0 to 2.
constexpr unsigned side_largest_notch_type = 2;
// Points of two frames that meet within this distance meet (D-754).
constexpr double side_connection_tolerance = 0.5;

} // namespace

// ---- Construction ----

module_side::module_side(translation_repository* repository)
    : interior_object(repository),
      m_front_band(edge_band::side_front, edge_band::type_pvc, false, true, false, false),
      m_back_band(edge_band::side_back, edge_band::type_none, true, true, false, false),
      m_top_band(edge_band::side_top, edge_band::type_none, true, true, false, false),
      m_bottom_band(edge_band::side_bottom, edge_band::type_none, true, true, false, false)
{
    bind_bands();
    m_front_swatch.set_name("color_swatch_front");
    m_back_swatch.set_name("color_swatch_back");
    m_top_swatch.set_name("color_swatch_top");
    m_profile.set_name("backpanel_profile");
    m_profile.set_capped(true);
    m_profile.set_brush(graphics::brush(graphics::color(192, 192, 192)));
    // Each swatch lies 100 outside the default body set below: the front at 4300 + 100 = 4400, the
    // back at -100, the top at 23490 + 100 = 23590.
    m_front_swatch.set_position(vector3<double>(0.0, 0.0, 4400.0));
    m_back_swatch.set_position(vector3<double>(0.0, 0.0, -100.0));
    m_top_swatch.set_position(vector3<double>(0.0, 23590.0, 0.0));
    for (primitives::box* swatch : {&m_front_swatch, &m_back_swatch, &m_top_swatch}) {
        swatch->set_brush(graphics::brush(graphics::color(244, 220, 186)));
    }
    m_body.set_brush(graphics::brush(graphics::color(244, 220, 186)));
    m_body.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    set_id("module_side");
    set_size({30, 23490, 4300});
    // The side moves along x only and is resized in height and depth only. Its thickness is no
    // free choice: it comes from the interior policy when a neighbour is linked.
    set_move_axes(vector3b(true, false, false));
    set_resize_axes(vector3b(false, true, true));
}

// The two neighbour ids are left out of this list, so a copy starts unlinked and does not claim
// the modules of the side it was made from.
module_side::module_side(const module_side& other)
    : interior_object(other), m_body(other.m_body), m_front_swatch(other.m_front_swatch),
      m_back_swatch(other.m_back_swatch), m_top_swatch(other.m_top_swatch), m_profile(other.m_profile),
      m_slopes(other.m_slopes), m_notch_type(other.m_notch_type), m_front_band(other.m_front_band),
      m_back_band(other.m_back_band), m_top_band(other.m_top_band), m_bottom_band(other.m_bottom_band),
      m_backpanel_left(other.m_backpanel_left), m_backpanel_right(other.m_backpanel_right)
{
    // The bands were copied from the other side and must now answer to this one.
    bind_bands();
}

module_side::~module_side()
{
    // Only the links go: a neighbour (a corner module too) is deleted by the
    // interior's deletion of the side, never from here (D-750).
    if (walled_module* left = get_left_module(); left && left->get_right_side() == this) {
        // Reached only while the neighbour still names this side. A module that has since been
        // given another side keeps that one.
        left->set_right_side(nullptr);
    }
    if (walled_module* right = get_right_module(); right && right->get_left_side() == this) {
        right->set_left_side(nullptr);
    }
}

object* module_side::do_clone() const
{
    return new module_side(*this);
}

std::string module_side::class_id() const
{
    return qrv_module_side;
}

void module_side::bind_bands()
{
    // The rule captures nothing and finds its side through the owner argument, so it does not
    // depend on the object that was bound first. It goes to the back and top bands alone, because
    // is_edge_band_type_allowed has special cases for just those two.
    const edge_band::type_allowed_callback rule = [](quorvane_object* owner, bool own_answer,
                                                     edge_band::edge_band_side code, edge_band::edge_band_type type) {
        const auto* side = dynamic_cast<const module_side*>(owner);
        return side ? side->is_edge_band_type_allowed(owner, own_answer, code, type) : own_answer;
    };
    m_front_band.set_owner(this, {});
    m_back_band.set_owner(this, rule);
    m_top_band.set_owner(this, rule);
    m_bottom_band.set_owner(this, {});
}

// ---- Neighbour links ----

walled_module* module_side::find_walled_module(const std::string& id) const
{
    // Links are kept as ids and looked up at each call, so a deleted neighbour gives null instead
    // of a dangling pointer. Null also comes back for an empty id, for a side outside an object
    // space and for an object that is no walled module.
    object_space* space = get_object_space();
    return space && !id.empty() ? dynamic_cast<walled_module*>(space->find_object(id)) : nullptr;
}

walled_module* module_side::get_left_module() const
{
    return find_walled_module(m_left_module_id);
}

walled_module* module_side::get_right_module() const
{
    return find_walled_module(m_right_module_id);
}

void module_side::set_left_module(module* left)
{
    // Null clears this side's link only; the former neighbour's own link to the side is not
    // touched here.
    if (!left) {
        m_left_module_id.clear();
        return;
    }
    m_left_module_id = left->get_id();
    auto* walled = dynamic_cast<walled_module*>(left);
    if (walled) {
        walled->set_right_side(this);
    }
    // A corner module is linked in both directions like any other, but the side keeps its own
    // policy, thickness and position.
    if (dynamic_cast<corner_module*>(left)) {
        return;
    }
    set_interior_info(left->get_interior_info());
    // The policy has to be taken over first, since the thickness is read from it. Without a policy
    // the side keeps its width.
    if (const interior_info* policy = get_interior_info()) {
        vector3<int> size = get_size();
        size.x = policy->get_side_thickness();
        set_size(size);
    }
    // The side starts where the left module ends: a module at x 10000 with width 6000 puts it at x
    // 16000.
    set_position(left->get_position() + vector3<int>(left->get_width(), 0, 0));
}

void module_side::set_right_module(module* right)
{
    if (!right) {
        m_right_module_id.clear();
        return;
    }
    m_right_module_id = right->get_id();
    if (auto* walled = dynamic_cast<walled_module*>(right)) {
        walled->set_left_side(this);
    }
    if (dynamic_cast<corner_module*>(right)) {
        return;
    }
    set_interior_info(right->get_interior_info());
    if (const interior_info* policy = get_interior_info()) {
        vector3<int> size = get_size();
        size.x = policy->get_side_thickness();
        set_size(size);
    }
    // Here the side goes before the module by the offset of the module's contents at the left.
    // With the module at x 10000 and an offset of 30, the side lands at x 9970.
    set_position(right->get_position() - vector3<int>(right->get_inner_origin(0).x, 0, 0));
}

bool module_side::is_left_of(const module_side* a, const module_side* b)
{
    // Strict comparison, so sides at equal x are neither left nor right of each other, as a sort
    // order requires.
    return a->get_position().x < b->get_position().x;
}

bool module_side::is_right_of(const module_side* a, const module_side* b)
{
    return a->get_position().x > b->get_position().x;
}

walled_interior* module_side::get_walled_interior() const
{
    return dynamic_cast<walled_interior*>(get_parent());
}

module* module_side::get_module_towards(int side) const
{
    // 0 is left and 1 is right; other values give null.
    if (side == 0) {
        return get_left_module();
    }
    return side == 1 ? get_right_module() : nullptr;
}

// ---- Back-panel fittings ----

bool module_side::has_no_module_towards(int side) const
{
    const walled_interior* run = get_walled_interior();
    // False does not mean that a neighbour exists. It is also the answer for a side outside a
    // walled interior, for one without a back-panel flag and for an interior not grooved at that
    // end.
    if (!run || (!m_backpanel_left && !m_backpanel_right)) {
        return false;
    }
    if (side == 0) {
        return !get_left_module() && run->is_grooved_side(0);
    }
    if (side == 1) {
        return !get_right_module() && run->is_grooved_side(1);
    }
    return false;
}

bool module_side::carries_backpanel_profile() const
{
    // Profile and groove exclude each other: a back panel on either side of the board needs one of
    // them, and is_grooved decides which. The fitting text and id below make the same choice.
    return (m_backpanel_left || m_backpanel_right) && !is_grooved();
}

std::string module_side::get_backpanel_fitting_text() const
{
    if (!m_backpanel_left && !m_backpanel_right) {
        return {};
    }
    return is_grooved() ? "PRN_BACKPANEL_SIDE_GROOVE" : "PRN_BACKPANEL_PROFILE";
}

std::string module_side::get_backpanel_fitting_id() const
{
    if (!m_backpanel_left && !m_backpanel_right) {
        return {};
    }
    const refcount_ptr<article::subcode> rule =
        article::find_master_code(is_grooved() ? side_groove_fitting : side_profile_fitting);
    // The master code is evaluated against this side. When the repository has no code of that
    // name, the id is empty, just as for a side without a back panel.
    return rule ? rule->get_code_string(*this) : std::string();
}

// ---- Edge bands ----

edge_band* module_side::edge_band_of(int code)
{
    // The lookup is written once, in the const overload. The cast only takes back the const added
    // for the call, as the side itself is not const here.
    return const_cast<edge_band*>(static_cast<const module_side*>(this)->edge_band_of(code));
}

const edge_band* module_side::edge_band_of(int code) const
{
    auto* self = const_cast<module_side*>(this);
    return side_board_bands{&self->m_front_band, &self->m_back_band, &self->m_top_band, &self->m_bottom_band}.of(code);
}

edge_band module_side::get_edge_band(int code) const
{
    const edge_band* b = edge_band_of(code);
    // An unknown code gives a default band here and -1 in get_edge_band_type, so callers need no
    // null check.
    return b ? *b : edge_band();
}

int module_side::get_edge_band_type(int code) const
{
    const edge_band* b = edge_band_of(code);
    return b ? b->get_type() : -1;
}

bool module_side::set_edge_band_type(int code, int type)
{
    // A refused type or an unknown code returns before the primitives are recalculated.
    if (!side_board_bands{&m_front_band, &m_back_band, &m_top_band, &m_bottom_band}.set_type(code, type)) {
        return false;
    }
    recalc_primitives();
    return true;
}

bool module_side::is_edge_band_type_allowed(const object* owner, bool own_answer, int code, int type) const
{
    // The decision is made on the owner passed in, not on this object; an owner that is no module
    // side leaves the band's own answer standing.
    const auto* side = dynamic_cast<const module_side*>(owner);
    if (!side) {
        return own_answer;
    }
    // For PVC at the back the profile alone decides, and the band's own answer is overruled both
    // ways: refused with a profile, allowed without one even if the band itself said no.
    if (code == edge_band::side_back && type == edge_band::type_pvc) {
        return !side->carries_backpanel_profile();
    }
    // A sloped side takes no top band. Type none falls through to the band's own answer, so an
    // existing band can still be removed.
    if (side->get_flag(FLAG_SIDE_SLOPED) && code == edge_band::side_top && type != edge_band::type_none) {
        return false;
    }
    return own_answer;
}

bool module_side::accepts_side_slopes() const
{
    return true;
}

// ---- Checks ----

bool module_side::neighbour_depth_range(const walled_module* m, bool on_left, int& back, int& front) const
{
    if (!m) {
        return false;
    }
    // Both ends are depths in this side's coordinates, so modules with different origins can be
    // compared. For null the outputs stay untouched and the caller must not use them.
    back = transform_coords(vector3<int>(0, 0, 0), m, this).z;
    if (const auto* corner = dynamic_cast<const corner_module*>(m)) {
        // A corner module meets the side with one leg, the right one when it stands on the left.
        // With its origin at z 0, a right shift of 500 and a right depth of 4000, the range is 500
        // to 4500.
        back += on_left ? corner->get_right_shift_depth() : corner->get_left_shift_depth();
        front = back + (on_left ? corner->get_right_depth() : corner->get_left_depth());
    } else {
        front = back + m->get_depth();
    }
    return true;
}

void module_side::calc_env_dependencies()
{
    // Set after reading a design. The flag is removed before the size is applied again, so one
    // reading leads to one recalculation.
    if (get_flag(side_recalc_size_flag)) {
        remove_flag(side_recalc_size_flag);
        set_size(get_size());
    }
    // The back-panel flags may have changed since the band was chosen. PVC that the rule would now
    // refuse beside a profile is taken off here.
    if (m_back_band.get_type() == edge_band::type_pvc && carries_backpanel_profile()) {
        m_back_band.set_type(edge_band::type_none);
        recalc_primitives();
    }
    // Only the bits this pass decides are cleared, so that a cured fault disappears: 1 for
    // neighbour depths, 4 for the connection, 16 for the room.
    reset_error_state(1 | 4 | 16);
    const walled_module* left = get_left_module();
    const walled_module* right = get_right_module();
    // The neighbours are read by their links, not found around the side: a
    // damaged link may name a module anywhere, whose move or deletion must
    // bring the side into the next pass.
    if (object_space* space = get_object_space()) {
        for (const walled_module* m : {left, right}) {
            if (m) {
                space->env_depends_on(*m);
            }
        }
    }
    int back_l = 0;
    int front_l = 0;
    int back_r = 0;
    int front_r = 0;
    // Neighbours flush at the back or at the front are accepted. Ranges 0 to 4300 and 0 to 3800
    // share the back and pass; 0 to 4300 and 100 to 4200 share neither and set the error. With a
    // single neighbour there is nothing to compare.
    if (neighbour_depth_range(left, true, back_l, front_l) && neighbour_depth_range(right, false, back_r, front_r) &&
        back_l != back_r && front_l != front_r) {
        set_error_state(1);
    }
    bool connected = true;
    if (left) {
        // The left module's right edge must fall on this side's x 0. An offset of 0.3 passes, 0.6
        // does not; height and depth are not compared, and a missing neighbour counts as
        // connected.
        const vector3<double> p = transform_coords(vector3<double>(left->get_width(), 0.0, 0.0), left, this);
        connected = std::abs(p.x) <= side_connection_tolerance;
    }
    if (right && connected) {
        // The right module is measured at its front left corner, which must fall on the side's far
        // face: for a side 30 wide, x 30.4 passes and 30.6 fails. If the left already failed, this
        // test is skipped, as both set the same error.
        const vector3<double> p = transform_coords(vector3<double>(0.0, 0.0, right->get_depth()), right, this);
        connected = std::abs(p.x - get_width()) <= side_connection_tolerance;
    }
    if (!connected) {
        set_error_msg_id(ERR_MODULE_NOT_CONNECTED);
        set_error_state(4);
    }
    // Tested independently of the connection. When both fail, both bits are set and the room
    // message is set last.
    if (!floor_corners_in_room(*this)) {
        set_error_msg_id("ERR_NOT_IN_ROOM");
        set_error_state(16);
    }
}

// ---- Flags, children, dragging ----

void module_side::on_set_flag(const std::string& name, bool removed)
{
    interior_object::on_set_flag(name, removed);
    if (name != FLAG_SIDE_SLOPED) {
        return;
    }
    // Setting and removing the slope both matter, as either changes the height the neighbours have
    // to fit. They are only flagged here, not recalculated.
    for (walled_module* m : {get_left_module(), get_right_module()}) {
        if (m) {
            m->set_flag(side_need_height_recalc_flag);
        }
    }
}

bool module_side::accept_object(object* o)
{
    return dynamic_cast<side_light_profile*>(o) != nullptr;
}

drag_handler* module_side::get_drag_handler(const vector3<double>&)
{
    // A side next to a corner module cannot be dragged; one such neighbour is enough.
    if (dynamic_cast<corner_module*>(get_left_module()) || dynamic_cast<corner_module*>(get_right_module())) {
        return nullptr;
    }
    return get_module_side_drag();
}

std::string module_side::get_article_code() const
{
    return carcass_article_code(*this);
}

// ---- Design keys ----

void module_side::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // Only the texts are taken here. Whether they name walled modules is checked in on_xml_read.
    m_left_module_id = read_text_value(element, side_left_module_key, "");
    m_right_module_id = read_text_value(element, side_right_module_key, "");
    // The current notch type serves as the default, unlike the links and back-panel flags, which
    // fall back to empty and false.
    m_notch_type = static_cast<unsigned>(read_int_value(element, side_notch_type_key, static_cast<int>(m_notch_type), 0,
                                                        static_cast<int>(side_largest_notch_type)));
    for (edge_band* b : {&m_front_band, &m_back_band, &m_top_band, &m_bottom_band}) {
        b->read_from_xml(element);
    }
    m_backpanel_left = read_bool_value(element, side_backpanel_left_key, false);
    m_backpanel_right = read_bool_value(element, side_backpanel_right_key, false);
}

void module_side::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // A neighbour the design does not hold as a walled module is dropped (D-758).
    object_space* space = get_object_space();
    // The pairs hold pointers to the members, so clearing the id below changes the side itself.
    for (auto [id, key] : {std::pair<std::string*, const char*>(&m_left_module_id, side_left_module_key),
                           std::pair<std::string*, const char*>(&m_right_module_id, side_right_module_key)}) {
        // Without an object space nothing can be looked up, so the links are kept unchecked.
        if (!space || id->empty() || dynamic_cast<walled_module*>(space->find_object(*id))) {
            continue;
        }
        const object* found = space->find_object(*id);
        get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + class_id() + " " + get_id() + ", key " +
                                         key + ": " + *id +
                                         (found ? " is no walled module" : " is not in the design") +
                                         "; the side is linked to no module there");
        id->clear();
    }
    // Makes the next calc_env_dependencies apply the size again.
    set_flag(side_recalc_size_flag);
}

void module_side::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    // The ids are written as stored, without looking up the modules.
    add_value(element, side_left_module_key, m_left_module_id);
    add_value(element, side_right_module_key, m_right_module_id);
    add_value(element, side_notch_type_key, static_cast<int>(m_notch_type));
    for (const edge_band* b : {&m_front_band, &m_back_band, &m_top_band, &m_bottom_band}) {
        b->write_to_xml(element);
    }
    add_value(element, side_backpanel_left_key, m_backpanel_left);
    add_value(element, side_backpanel_right_key, m_backpanel_right);
}

const object* module_side::get_shown_error_holder() const
{
    // Errors of the side are shown at its walled interior; this is null when the parent is
    // something else.
    return get_walled_interior();
}

} // namespace zel
