// The end side: links with door systems, edge bands, colour and size rules,
// snapping while placed, validation, shape and design keys.
#include "catalogue/extras/end_side.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/slope_record.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/p_interface.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Reading and writing use the same three keys, so a renamed key would leave the values of stored
// designs unread: the links would come back empty and the board would fall to the default name.
constexpr char end_side_left_doors_key[] = "left_doors_id";
constexpr char end_side_right_doors_key[] = "right_doors_id";
constexpr char end_side_board_key[] = "board_info_id";
// Error-state bit: the design names a board the catalogue does not hold.
constexpr int end_side_unknown_board_error = 4;
constexpr char end_side_id_base[] = "end_side";
constexpr char end_side_default_color_key[] = "qrv_end_side";
// Two door-system corners closer than this to a face touch it.
constexpr double end_side_link_tolerance = 1.5;
// The room a profile front band takes on the door side.
constexpr int end_side_profile_offset = 60;

// The first colour paints aluminium bands and the front profile. The second is only the swatches'
// starting brush; on_set_color paints them with the object's colour afterwards.
const graphics::color end_side_alu_color(192, 192, 192);
const graphics::color end_side_swatch_color(244, 220, 186);

// The first name has a special role: end_side_is_plain_color gives up when that group is missing,
// while a missing second or third group is merely skipped.
const char* const end_side_decor_groups[] = {"RUNDVIK_INTERIOR_DECOR1", "RUNDVIK_INTERIOR_DECOR2",
                                            "RUNDVIK_INTERIOR_DECOR3"};

// The answer can be null when the catalogue lacks the board; the constructor therefore checks it
// before reading sizes from it.
const board_info* end_side_default_board()
{
    return find_board_info("board_rundvik");
}

// A colour in none of the decor groups. Missing groups are skipped; without
// the first group no colour counts as plain.
bool end_side_is_plain_color(const refcount_ptr<object_color>& color)
{
    if (!find_color_group(end_side_decor_groups[0])) {
        return false;
    }
    // A null colour matches no group, so it counts as plain once the first group exists.
    for (const char* name : end_side_decor_groups) {
        const refcount_ptr<color_group> group = find_color_group(name);
        if (group && color && group->contains_color(color)) {
            return false;
        }
    }
    return true;
}

// Turns (x, z) by the rotation as an object of that rotation turns its frame.
vector3<double> end_side_turned(const vector3<double>& p, double degrees)
{
    // At 90 degrees the local point (100, 0, 0) turns to (0, 0, -100) and (0, 0, 100) turns to
    // (100, 0, 0). The snapping near an interior's back relies on this direction of turning.
    const double r = degrees * M_PI / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    return vector3<double>(p.x * c + p.z * s, p.y, -p.x * s + p.z * c);
}

// A point given in the frame of an object at pos with the rotation, in world coordinates.
vector3<double> end_side_to_world(const vector3<double>& pos, double rotation, const vector3<double>& local)
{
    return pos + end_side_turned(local, rotation);
}

// Rotation of a against b rounded to whole degrees is no multiple of 180.
bool end_side_crosses(double a, double b)
{
    // 270 against 90 gives 180, remainder 0: parallel. 90 against 0 leaves 90: crossing. A
    // negative difference leaves a negative remainder, which the test against zero handles too.
    const long degrees = std::lround(a - b);
    return degrees % 180 != 0;
}

// The box obstacles under the footprint of obj (at its position, with the
// size): the height of the highest one. A footprint that only partly covers
// an obstacle cannot stand on it.
bool end_side_obstacle_limits(const sized_object* obj, const object_space& space, const vector3<int>& size,
                              int& height)
{
    // Set before anything else, so the caller gets 0 when nothing lies under the footprint.
    height = 0;
    const vector3<double> pos(obj->get_position());
    const double rotation = obj->get_rotation();
    // The extent starts inverted, so the first corner sets all four limits. The result is the
    // axis-parallel rectangle around the turned footprint; at angles that are no multiple of 90
    // degrees it is larger than the footprint itself.
    double min_x = 1e300, max_x = -1e300, min_z = 1e300, max_z = -1e300;
    for (const vector3<double>& c : {vector3<double>(0, 0, 0), vector3<double>(size.x, 0, 0),
                                     vector3<double>(0, 0, size.z), vector3<double>(size.x, 0, size.z)}) {
        const vector3<double> w = end_side_to_world(pos, rotation, c);
        min_x = std::min(min_x, w.x);
        max_x = std::max(max_x, w.x);
        min_z = std::min(min_z, w.z);
        max_z = std::max(max_z, w.z);
    }
    bool acceptable = true;
    for (const auto& entry : space.get_objects()) {
        const auto* box = dynamic_cast<const box_obstacle*>(entry.second);
        if (!box || box->get_parent()) {
            continue;
        }
        // A turned obstacle can have its far corner at the smaller coordinate, so the two corners
        // are sorted with min and max before they are compared.
        const vector3<double> a = box->local_to_world(vector3<double>(0, 0, 0));
        const vector3<double> b = box->local_to_world(vector3<double>(box->get_size()));
        const double bx0 = std::min(a.x, b.x), bx1 = std::max(a.x, b.x);
        const double bz0 = std::min(a.z, b.z), bz1 = std::max(a.z, b.z);
        // Touching edges are no overlap: a footprint that ends at x 1000 ignores an obstacle that
        // begins at x 1000.
        if (max_x <= bx0 || min_x >= bx1 || max_z <= bz0 || min_z >= bz1) {
            continue;
        }
        // With an obstacle from x 0 to 1000, a footprint from 100 to 280 is inside, while one from
        // 900 to 1080 hangs over and makes the answer false.
        const bool inside = min_x >= bx0 && max_x <= bx1 && min_z >= bz0 && max_z <= bz1;
        if (!inside) {
            acceptable = false;
        }
        // The height is raised for a partly covered obstacle as well, so it is filled in even when
        // the answer is false.
        height = std::max(height, box->get_position().y + box->get_size().y);
    }
    return acceptable;
}

} // namespace

// ---- base_end_side ----

base_end_side::base_end_side(translation_repository* repository) : quorvane_object(repository) {}

// The link ids are not handed to the copy: a clone starts without door systems and gets its own
// when place() finds some at its faces.
base_end_side::base_end_side(const base_end_side& other) : quorvane_object(other) {}

base_end_side::~base_end_side()
{
    // The object space hands out live objects only: a system already freed
    // while the space is cleared is simply not found.
    doors::system* systems[2] = {get_door_system(false), get_door_system(true)};
    // First both systems let go of this panel, then the end caps are brought up to date in a loop
    // of their own, so that no cap is worked out while the other system still points to the panel
    // being destroyed.
    for (doors::system* s : systems) {
        if (!s) {
            continue;
        }
        // A system may have this panel on either of its own sides, whatever side of the panel it
        // stands on, so both are asked. A system that has meanwhile taken another panel is left
        // alone.
        if (s->get_sidepanel(false) == this) {
            s->set_sidepanel(false, nullptr);
        } else if (s->get_sidepanel(true) == this) {
            s->set_sidepanel(true, nullptr);
        }
    }
    for (doors::system* s : systems) {
        if (s) {
            doors::update_end_caps(s);
        }
    }
}

// The link is kept as an id and not as a pointer; null clears it. Only this half of the link is
// set here: the system's half is set by set_sidepanel, as place() does. The shape is rebuilt
// because the front profile depends on which side has a system and how deep that system is.
void base_end_side::set_door_system(bool right, object* system)
{
    (right ? m_right_id : m_left_id) = system ? system->get_id() : std::string();
    recalc_primitives();
}

// The plain base has no front band, so door systems may stand right against its faces; end_side
// answers a distance when its profile needs room.
int base_end_side::get_door_side_offset() const
{
    return 0;
}

// Looks the id up at each call and answers null without a space, without a link, for an id the
// space no longer holds and for an object that is no door system. Callers must check the answer.
doors::system* base_end_side::get_door_system(bool right) const
{
    const std::string& id = right ? m_right_id : m_left_id;
    object_space* space = get_object_space();
    if (!space || id.empty()) {
        return nullptr;
    }
    return dynamic_cast<doors::system*>(space->find_object(id));
}

// Moves the edge of each linked system that faces this panel to the given distance from the
// panel's face, while the system's far edge stays. The distance is measured from the present
// positions and is not added to an earlier one, so a second call with the same offset finds a
// difference of 0.
void base_end_side::fit_door_systems(int offset)
{
    const int w = get_size().x;
    if (doors::system* left = get_door_system(false)) {
        // With offset 60 and the system's edge at x 0, the target is -60 and the width shrinks by
        // 60. Going back to offset 0 finds the edge at -60 and gives the 60 back.
        const int target = -offset;
        if (left->get_sidepanel(true) == this) {
            // The system's right edge stands against the left face.
            const double x = world_to_local(left->local_to_world(vector3<double>(left->get_size().x, 0, 0))).x;
            left->set_width(left->get_size().x + static_cast<int>(std::lround(target - x)));
        } else {
            // Here the system is turned round and its own origin stands at the left face. Its
            // origin has to move as well as its width: for a difference of -60 it moves 60 along
            // the system's own x axis and the width loses 60, which leaves the far edge where it
            // was.
            const double x = world_to_local(left->local_to_world(vector3<double>(0, 0, 0))).x;
            const int diff = static_cast<int>(std::lround(target - x));
            left->set_position(left->local_to_world(vector3<int>(-diff, 0, 0)));
            left->set_width(left->get_size().x + diff);
        }
    }
    if (doors::system* right = get_door_system(true)) {
        // The right side mirrors the left: the target lies beyond the face at width plus offset,
        // and the differences are taken as x minus target so that a negative one again means a
        // narrower system.
        const int target = w + offset;
        if (right->get_sidepanel(true) == this) {
            const double x = world_to_local(right->local_to_world(vector3<double>(right->get_size().x, 0, 0))).x;
            right->set_width(right->get_size().x + static_cast<int>(std::lround(x - target)));
        } else {
            // For a panel 180 wide and offset 60 the target is 240. A system whose origin is at
            // 180 gives -60, so it starts 60 further on and is 60 narrower.
            const double x = world_to_local(right->local_to_world(vector3<double>(0, 0, 0))).x;
            const int diff = static_cast<int>(std::lround(x - target));
            right->set_position(right->local_to_world(vector3<int>(-diff, 0, 0)));
            right->set_width(right->get_size().x + diff);
        }
    }
}

// Places the panel and then links the door systems that have an edge on one of its faces. The
// placing comes first because the corners are compared in the panel's own frame, which must
// already be the final one.
object* base_end_side::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = sized_object::place(position, size);
    object_space* space = get_object_space();
    // Without a space there are no systems to look for; the panel stays unlinked by this call.
    if (!space) {
        return placed;
    }
    const double w = get_size().x;
    const double d = get_size().z;
    // Both corners of a system's edge must lie within the panel's depth, with no tolerance. On a
    // panel 6000 deep, an edge from z 5000 to 6000 counts and one from 5500 to 6500 does not.
    auto inside_depth = [d](const vector3<double>& a, const vector3<double>& b) {
        return a.z >= 0 && a.z <= d && b.z >= 0 && b.z <= d;
    };
    auto near = [](double a, double b) { return std::fabs(a - b) < end_side_link_tolerance; };
    // The systems are gathered first, so that the links below are not changed while the space's
    // objects are being walked. A system that is a part of another object is left out.
    std::vector<doors::system*> systems;
    for (const auto& entry : space->get_objects()) {
        auto* s = dynamic_cast<doors::system*>(entry.second);
        if (s && !s->get_parent()) {
            systems.push_back(s);
        }
    }
    for (doors::system* s : systems) {
        const double ws = s->get_size().x;
        const double ds = s->get_size().z;
        auto here = [&](double x, double z) { return world_to_local(s->local_to_world(vector3<double>(x, 0, z))); };
        // The first two points are the edge at the system's origin, the last two the edge at its
        // full width.
        const vector3<double> a = here(0, 0), b = here(0, ds), c = here(ws, 0), e = here(ws, ds);
        // The origin edge makes this panel the system's side panel "false". Both corners must be
        // near the same face, so a system standing at a slant is not linked. On a panel 180 wide,
        // corners at x 181 are 1 away from the right face and link on the right.
        if (inside_depth(a, b)) {
            if (near(a.x, 0) && near(b.x, 0)) {
                set_door_system(false, s);
                s->set_sidepanel(false, this);
            } else if (near(a.x, w) && near(b.x, w)) {
                set_door_system(true, s);
                s->set_sidepanel(false, this);
            }
        }
        // The edge at full width makes this panel the system's side panel "true". It is tested
        // apart from the origin edge, not as its alternative.
        if (inside_depth(c, e)) {
            bool linked = false;
            if (near(c.x, 0) && near(e.x, 0)) {
                set_door_system(false, s);
                linked = true;
            } else if (near(c.x, w) && near(e.x, w)) {
                set_door_system(true, s);
                linked = true;
            }
            if (linked) {
                s->set_sidepanel(true, this);
            }
        }
    }
    // The end caps come last, when the links of both sides are complete.
    if (doors::system* left = get_door_system(false)) {
        doors::update_end_caps(left);
    }
    if (doors::system* right = get_door_system(true)) {
        doors::update_end_caps(right);
    }
    return placed;
}

// Only the ids are read. The systems need not exist yet at this moment, because get_door_system
// looks them up when they are asked for.
void base_end_side::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    quorvane_object::do_read_from_xml(element, application, collection);
    m_left_id = read_text_value(element, end_side_left_doors_key, "");
    m_right_id = read_text_value(element, end_side_right_doors_key, "");
}

void base_end_side::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    add_value(element, end_side_left_doors_key, m_left_id);
    add_value(element, end_side_right_doors_key, m_right_id);
}

// ---- end_side ----

end_side::end_side(translation_repository* repository)
    : base_end_side(repository),
      m_front(edge_band::side_front, edge_band::type_pvc, true, true, false, false),
      m_back(edge_band::side_back, edge_band::type_none, true, true, false, false),
      m_top(edge_band::side_top, edge_band::type_none, true, true, false, false),
      m_bottom(edge_band::side_bottom, edge_band::type_none, true, true, false, false)
{
    m_front_swatch.set_name("color_swatch_front");
    m_back_swatch.set_name("color_swatch_back");
    m_top_swatch.set_name("color_swatch_top");
    for (primitives::box* swatch : {&m_front_swatch, &m_back_swatch, &m_top_swatch}) {
        swatch->set_brush(graphics::brush(end_side_swatch_color));
    }
    m_profile.set_brush(graphics::brush(end_side_alu_color));
    // The bands get their owner before the board is set, since setting the board already changes
    // what the front band allows.
    bind_bands();
    const board_info* board = end_side_default_board();
    // Choosing the board runs on_board_info_changed, which sets the front band's permissions and
    // the board's default colour. A null board leaves the sizes below untouched.
    set_board_info(board);
    set_id(end_side_id_base);
    if (board) {
        set_depth(board->get_default_depth());
        set_width(board->get_thickness());
    }
    // The colour has to stand before the height is set, because the greatest board length is read
    // for the present colour.
    set_default_color(end_side_default_color_key);
    if (board) {
        set_height(board->get_max_length(get_color()));
    }
    set_layer_index(get_layer(layer_panelling));
    recalc_primitives();
}

end_side::end_side(const end_side& other)
    : base_end_side(other), has_board_info(other), m_board(other.m_board), m_front_swatch(other.m_front_swatch),
      m_back_swatch(other.m_back_swatch), m_top_swatch(other.m_top_swatch), m_profile(other.m_profile),
      m_front(other.m_front), m_back(other.m_back), m_top(other.m_top), m_bottom(other.m_bottom),
      m_placed_room_height(other.m_placed_room_height), m_unknown_board(other.m_unknown_board)
{
    // The copied bands must ask this end side what is allowed and not the one they were copied
    // from.
    bind_bands();
}

end_side::~end_side() = default;

// The function given to each band captures this end side's address, so it has to be bound anew for
// each new object; both constructors do so.
void end_side::bind_bands()
{
    for (edge_band* band : {&m_front, &m_back, &m_top, &m_bottom}) {
        band->set_owner(this, [this](quorvane_object* owner, bool default_answer, edge_band::edge_band_side face,
                                     edge_band::edge_band_type type) {
            return is_edge_band_type_allowed(owner, default_answer, face, type);
        });
    }
}

// The cast takes away only the const that this line adds itself to reach the other overload.
edge_band* end_side::band_of(int face)
{
    return const_cast<edge_band*>(static_cast<const end_side*>(this)->band_of(face));
}

// Answers null for a number that is none of the four faces. The public band methods turn that into
// an empty band, type_none_chosen or false.
const edge_band* end_side::band_of(int face) const
{
    switch (face) {
    case edge_band::side_front:
        return &m_front;
    case edge_band::side_back:
        return &m_back;
    case edge_band::side_top:
        return &m_top;
    case edge_band::side_bottom:
        return &m_bottom;
    default:
        return nullptr;
    }
}

// An end side that is still being placed has no space of its own, so the host's present space
// stands in. The answer is null when there is no host either, and callers must allow for that.
object_space* end_side::working_space() const
{
    if (object_space* space = get_object_space()) {
        return space;
    }
    p_interface* host = current_host();
    return host ? host->get_object_space() : nullptr;
}

// ---- Door systems ----

void end_side::set_door_system(bool right, object* system)
{
    base_end_side::set_door_system(right, system);
    // The profile has its long leg on one face only, so it is not allowed with systems on both
    // sides. The change to PVC goes through set_edge_band_type, which also moves the linked
    // systems back to the faces. The stored ids count here, whether or not the space holds the
    // systems.
    if (!get_door_system_id(false).empty() && !get_door_system_id(true).empty()) {
        m_front.set_type_allowed(edge_band::type_profile, false);
        if (m_front.get_type() == edge_band::type_profile) {
            set_edge_band_type(edge_band::side_front, edge_band::type_pvc);
        }
    }
}

int end_side::get_door_side_offset() const
{
    // The same distance that set_edge_band_type gives to fit_door_systems; the two must agree, or
    // systems would be measured against a different line than the one they stand on.
    return m_front.get_type() == edge_band::type_profile ? end_side_profile_offset : 0;
}

// True also when a left link exists but its system is not found. The profile's shape and the
// collision box both use this answer, so the long leg and its box are put on the same side.
bool end_side::lacks_left_door_system() const
{
    return get_door_system(false) == nullptr;
}

// ---- Edge bands ----

edge_band end_side::get_edge_band(int face) const
{
    // The caller gets a copy; changes to it do not reach the end side, for which
    // set_edge_band_type is the way.
    const edge_band* band = band_of(face);
    return band ? *band : edge_band();
}

int end_side::get_edge_band_type(int face) const
{
    const edge_band* band = band_of(face);
    return band ? band->get_type() : edge_band::type_none_chosen;
}

// Changes one band and lets the surroundings follow: linked door systems make room for a front
// profile or take the room back, and the shape is rebuilt. The answer tells whether the type
// changed; an unknown face answers false.
bool end_side::set_edge_band_type(int face, int type)
{
    edge_band* band = band_of(face);
    if (!band) {
        return false;
    }
    const bool changed = band->set_type(static_cast<edge_band::edge_band_type>(type));
    // Changing the front from PVC to a profile moves the systems 60 off the faces; changing from
    // PVC to aluminium keeps the offset at 0.
    if (face == edge_band::side_front && changed) {
        fit_door_systems(type == edge_band::type_profile ? end_side_profile_offset : 0);
    }
    // A front call rebuilds the shape even when the type stayed; the other faces do so only after
    // a change.
    if (face == edge_band::side_front || changed) {
        // An aluminium band shows on the board's face.
        recalc_primitives();
    }
    return changed;
}

// The length is the larger of height and depth. A panel 24000 high and 6000 deep has front and
// back along its length; one 5000 high and 8000 deep has top and bottom. Equal sizes count as
// upright.
bool end_side::face_along_length(int face) const
{
    if (get_size().y < get_size().z) {
        return face == edge_band::side_top || face == edge_band::side_bottom;
    }
    return face == edge_band::side_front || face == edge_band::side_back;
}

// The counterpart of face_along_length: for each of the four faces exactly one of the two is true,
// so the size comparison must stay the same in both.
bool end_side::face_along_width(int face) const
{
    if (get_size().y < get_size().z) {
        return face == edge_band::side_front || face == edge_band::side_back;
    }
    return face == edge_band::side_top || face == edge_band::side_bottom;
}

// ---- Board and colour ----

void end_side::on_board_info_changed(const board_info*, const board_info* board)
{
    // Any choice of board, also of none, ends the state in which a name from the design is kept
    // for a board that was not found.
    m_unknown_board.clear();
    // The board says whether its panels may carry aluminium or a profile in front.
    const bool metal = board && board->allows_alu_and_profile();
    // The permissions come before the colour: setting a colour leads to on_set_color, which may
    // turn a PVC front into aluminium.
    m_front.set_type_allowed(edge_band::type_alu, metal);
    // Allowed again as soon as one side is free, by the same rule that set_door_system applies
    // when the second link is made.
    m_front.set_type_allowed(edge_band::type_profile,
                             metal && (get_door_system_id(false).empty() || get_door_system_id(true).empty()));
    if (board) {
        set_color(board->get_default_color());
    }
}

// Replaces a colour whose boards are too small for the present height or depth by the board's
// default, then answers whether the resulting colour is allowed. For example, at a height of 24000
// a colour limited to 20000 is exchanged. Without a board no colour is accepted.
bool end_side::adapt_color(refcount_ptr<object_color>& color)
{
    const board_info* board = get_board_info();
    if (!board) {
        return false;
    }
    if (get_size().y > board->get_max_length(color) || get_size().z > board->get_max_depth(color)) {
        color = board->get_default_color();
    }
    return board->is_color_allowed(color);
}

// Answers 1 when the colour could be used as it is and 2 when it is missing, refused or would be
// exchanged for the default.
int end_side::allow_color(const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return 2;
    }
    // The test runs on a copy because adapt_color may exchange the colour it is given. It changes
    // nothing else of the end side, which is why the const can be cast away.
    refcount_ptr<object_color> copy = color;
    if (!const_cast<end_side*>(this)->adapt_color(copy) || !copy) {
        return 2;
    }
    return copy->get_id() == color->get_id() ? 1 : 2;
}

void end_side::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    base_end_side::on_set_color(old_color, new_color);
    // A plain colour has no PVC band: the front turns to aluminium first and PVC is barred
    // afterwards, so the band does not stay on a type just forbidden. The band is set directly
    // because PVC and aluminium have the same offset of 0 and no door system has to move; the
    // shape is rebuilt at the end.
    if (end_side_is_plain_color(new_color)) {
        if (m_front.get_type() == edge_band::type_pvc) {
            m_front.set_type(edge_band::type_alu);
        }
        m_front.set_type_allowed(edge_band::type_pvc, false);
    } else {
        m_front.set_type_allowed(edge_band::type_pvc, true);
    }
    if (new_color) {
        m_board.apply_color(new_color, false, false);
    }
    for (primitives::box* swatch : {&m_front_swatch, &m_back_swatch, &m_top_swatch}) {
        apply_color_to_primitive(swatch, new_color, false);
    }
    recalc_primitives();
}

// ---- Shape ----

void end_side::recalc_primitives()
{
    // Rebuilds the board, swatches and profile from the present size, colour, bands, links and
    // place in the room. Whatever changes one of these has to call it afterwards.
    const vector3<int> size = get_size();
    const double w = size.x, h = size.y, d = size.z;
    const refcount_ptr<object_color> color = get_color();
    // The colour goes on first; applied after the loop below it would paint over the aluminium
    // faces.
    if (color) {
        m_board.apply_color(color, false, false);
    }
    // Each aluminium band shows on its face of the board (the bottom one is not drawn).
    const graphics::brush alu(end_side_alu_color);
    // The numbers are the board's own face indices for front, back and top.
    for (const auto& [band, board_face] : {std::pair{&m_front, 2}, std::pair{&m_back, 3}, std::pair{&m_top, 4}}) {
        if (band->get_type() == edge_band::type_alu) {
            m_board.set_face_brush(board_face, alu);
        }
    }
    // The top follows the room's slopes: each side's cut becomes its top slope.
    slope_fit fit;
    // Outside a space the fit stays empty and brings no slopes.
    if (object_space* space = get_object_space()) {
        fit.fit_object(this, get_parent(), space, 0);
    }
    primitives::cut_by_slope_records(m_board, fit);
    m_board.set_size(vector3<double>(w, h, d));
    // The swatches are flat and stand 100 away from the board in front, behind and above. A board
    // 180 wide has a front swatch of 180 by 360. They are sized here for all bands, and do_publish
    // picks the ones to show.
    m_front_swatch.set_position(vector3<double>(0, 0, d + 100));
    m_front_swatch.set_size(vector3<double>(w, 2 * w, 0));
    m_back_swatch.set_position(vector3<double>(0, 0, -100));
    m_back_swatch.set_size(vector3<double>(w, 2 * w, 0));
    m_top_swatch.set_position(vector3<double>(0, h + 100, 0));
    m_top_swatch.set_size(vector3<double>(w, 0, 2 * w));
    if (m_front.get_type() == edge_band::type_profile) {
        // Without a found system the long leg is 950 long and lies on the right face. With one,
        // the leg is as long as the system is deep and lies on that system's side; if both were
        // found, the left one would decide.
        double a = 950;
        bool side = true;
        doors::system* left = get_door_system(false);
        doors::system* right = get_door_system(true);
        if (left || right) {
            side = lacks_left_door_system();
            doors::system* s = side ? right : left;
            a = s ? s->get_size().z : 950;
        }
        // The outline and the path are emptied first, since this method runs many times and the
        // vertices would otherwise pile up.
        m_profile.clear_polygon();
        // Both outlines are 15 thick in front and have a short leg, 15 thick and 50 long, opposite
        // the long one, 60 thick. For width 180 and a right system 1000 deep, the long leg covers
        // x 180 to 240 and z 15 down to -1000; the second outline is its mirror image.
        const std::vector<vector3<double>> outline =
            side ? std::vector<vector3<double>>{{0, 0, 0}, {w, 0, 0}, {w, 0, -a}, {w + 60, 0, -a},
                                                {w + 60, 0, 15}, {-15, 0, 15}, {-15, 0, -50}, {0, 0, -50}}
                 : std::vector<vector3<double>>{{0, 0, 0}, {w, 0, 0}, {w, 0, -50}, {w + 15, 0, -50},
                                                {w + 15, 0, 15}, {-60, 0, 15}, {-60, 0, -a}, {0, 0, -a}};
        for (const vector3<double>& v : outline) {
            m_profile.add_polygon_vertex(v);
        }
        // The outline's z 0 is the front edge of the board, so negative values run back along its
        // faces.
        m_profile.set_position(vector3<double>(0, 0, d));
        m_profile.clear_path();
        m_profile.add_path_vertex(vector3<double>(0, 0, 0));
        m_profile.add_path_vertex(vector3<double>(0, h, 0));
        m_profile.add_path_vertex(vector3<double>(0, h + 1, 0));
    }
    base_end_side::recalc_primitives();
}

void end_side::do_publish(unsigned flags)
{
    base_end_side::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_board.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    // A swatch is shown for an aluminium band only. The bottom band has no swatch. The front and
    // back share one view mask, the top has its own.
    if (m_back.get_type() == edge_band::type_alu) {
        add_primitive(&m_back_swatch, 36, flags);
    }
    if (m_top.get_type() == edge_band::type_alu) {
        add_primitive(&m_top_swatch, 20, flags);
    }
    if (m_front.get_type() == edge_band::type_alu) {
        add_primitive(&m_front_swatch, 36, flags);
    }
    if (m_front.get_type() == edge_band::type_profile) {
        add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
    }
}

// A linked end side with a profile gets a second box for the profile.
std::vector<collision_box> end_side::get_collision_boxes() const
{
    std::vector<collision_box> boxes = base_end_side::get_collision_boxes();
    if (m_front.get_type() == edge_band::type_profile &&
        (!get_door_system_id(false).empty() || !get_door_system_id(true).empty())) {
        // The box starts where the drawn outline starts: -15 with the short leg on the left, -60
        // with the long one there. It ends 15 in front of the board: at depth 6000 it covers z
        // 5065 to 6015.
        const double x = lacks_left_door_system() ? -15 : -60;
        boxes.emplace_back(this, vector3<double>(x, 0, get_size().z - 950 + 15),
                           vector3<double>(295, get_size().y, 950));
    }
    return boxes;
}

// The profile's long leg may lie on either face, so the box takes 60 on both and need not know the
// side. A board 180 wide gives a box from -60 to 240.
collision_box end_side::get_bounding_collision_box() const
{
    const vector3<int> size = get_size();
    if (m_front.get_type() != edge_band::type_profile) {
        return collision_box(this, vector3<double>(0, 0, 0), vector3<double>(size));
    }
    // Encloses the profile on both faces and in front of the edge.
    return collision_box(this, vector3<double>(-60, 0, 0), vector3<double>(size.x + 120, size.y, size.z + 15));
}

// ---- Identity, texts, order ----

object* end_side::do_clone() const
{
    return new end_side(*this);
}

// The visitor is first offered the end side itself; only if it does not take it, and go_up is set,
// does the call go on to quorvane_object, passing over base_end_side.
bool end_side::accept(visitor& v, bool go_up)
{
    if (visit_as<end_side>(*this, v)) {
        return true;
    }
    return go_up ? quorvane_object::accept(v, go_up) : false;
}

std::string end_side::class_id() const
{
    return qrv_end_side;
}

bool end_side::is_toplevel_objecttype() const
{
    return true;
}

// Any position is accepted as it is; the snapping and the room check belong to
// adapt_placing_position.
bool end_side::adapt_position(vector3<int>&, int)
{
    return true;
}

// There are three outcomes: a general code without a board or when the board's code is empty, no
// code when the board says it has none for this object, and otherwise the board's own code.
std::string end_side::get_qtx_article_code() const
{
    const board_info* board = get_board_info();
    if (!board) {
        return "I008";
    }
    if (!board->has_article_code(this)) {
        return {};
    }
    const std::string code = board->get_holder_article_code(this);
    return code.empty() ? "I008" : code;
}

// Both lengths are scaled before they are multiplied: 24000 by 6000 gives 2.4 * 0.6 = 1.44. The
// first two arguments play no part.
double end_side::get_area(int, int length, int width) const
{
    return (length * 0.0001) * (width * 0.0001);
}

// Only an aluminium or profile front adds a bracketed note to the name. Without a repository the
// text keys themselves appear.
std::string end_side::get_display_name() const
{
    translation_repository* repository = get_repository();
    auto text = [repository](const char* key) { return repository ? repository->get_string(key) : std::string(key); };
    std::string name = text("ODN_END_SIDE");
    const char* kind = m_front.get_type() == edge_band::type_alu       ? "UICM_EDGE_BANDING_ALU"
                       : m_front.get_type() == edge_band::type_profile ? "UICM_EDGE_BANDING_PROFILE"
                                                                       : nullptr;
    if (kind) {
        name += " (" + text("UICM_EDGE_BANDING") + " " + text(kind) + ")";
    }
    return name;
}

std::string end_side::get_extra_text() const
{
    if (get_flag(FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT) || get_flag(FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT)) {
        translation_repository* repository = get_repository();
        return repository ? repository->get_string("WARNING_ROUNDED_ELEMENT_CREATE_OWN_HOLES")
                          : std::string("WARNING_ROUNDED_ELEMENT_CREATE_OWN_HOLES");
    }
    return {};
}

// ---- Validation ----

void end_side::calc_env_dependencies()
{
    // Starts from a clean state, so an error whose cause is gone disappears at the next call.
    reset_error_state();
    object_space* space = get_object_space();
    if (!space) {
        return;
    }
    // Compares the room height remembered at placing or resizing with the present one. Placed at
    // 25000, the end side reports an error once the room is 26000 high; the remembered value is
    // not changed here, so the error stays until the panel is placed or resized or the height is
    // restored.
    if (m_placed_room_height > 0 && m_placed_room_height != space->get_height()) {
        set_error_state(1);
        set_error_msg_id("ERR_CEILING_HEIGHT_CHANGED");
    }
    // 0 means that no height is remembered yet, as after reading a design; the first check then
    // takes the present one.
    if (m_placed_room_height == 0) {
        m_placed_room_height = space->get_height();
    }
    if (!inside_room(false)) {
        set_error_state(2);
        set_error_msg_id("ERR_NOT_IN_ROOM");
    }
    // This check comes last, so its message id is the last one set when several checks fail.
    if (!m_unknown_board.empty()) {
        set_error_state(end_side_unknown_board_error);
        set_error_msg_id("ERR_UNKNOWN_BOARD");
    }
}

// ---- Sizes ----

bool end_side::adapt_size(vector3<int>& size)
{
    return adapt_end_side_size(this, size);
}

bool end_side::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    // The size rules are applied to the object being placed, which may be another than this one;
    // the board and colour still come from this end side.
    return adapt_end_side_size(placed ? placed : this, size);
}

// Brings a wanted size within the rules, in an order that matters: fill in missing values, limit
// by board and colour, follow neighbouring roofs, stand on obstacles, and finally lower the height
// under slopes. It may also change the object's position and this end side's colour. False means
// that the object cannot stand there.
bool end_side::adapt_end_side_size(sized_object* obj, vector3<int>& size)
{
    object_space* space = working_space();
    const int room_height = space ? space->get_height() : room_object::default_height;
    // Height 0 asks for the rest of the room above the foot: in a room of 25000 with the foot at
    // 1000 it becomes 24000.
    if (size.y == 0) {
        size.y = room_height - obj->get_position().y;
    }
    if (const board_info* board = get_board_info()) {
        const refcount_ptr<object_color> current = get_color();
        const refcount_ptr<object_color> def = board->get_default_color();
        int hcur = board->get_max_length(current);
        const int hdef = board->get_max_length(def);
        int dcur = board->get_max_depth(current);
        const int ddef = board->get_max_depth(def);
        // The default colour takes over only if it really allows more than the present one. With
        // limits of 20000 and 27500, a height of 24000 switches to the default; if the default
        // allowed no more, the height would be cut to the present colour's limit below.
        if ((hdef > hcur && size.y > hcur) || (ddef > dcur && size.z > dcur)) {
            // While another object is being placed, only the default's limits are used and this
            // end side keeps its colour.
            if (obj == this) {
                set_color(def);
            }
            hcur = hdef;
            dcur = ddef;
        }
        size.y = std::min(size.y, hcur);
        // The wanted width is ignored: the board's thickness is the width.
        size.x = board->get_thickness();
        if (size.z == 0) {
            size.z = board->get_default_depth();
        }
        size.z = std::min(size.z, dcur);
        // Applied after the upper limit, so the smallest size wins if the two contradict each
        // other. The colour is asked for again because it may have been exchanged above.
        size.z = std::max(size.z, board->get_min_size(get_color()));
        // Outside precise placing, the depth follows extended_roof objects that stand exactly
        // against the panel at the same z. A roof at x 0, 10000 wide and 6000 deep, gives a panel
        // at x 10000 a depth of 6000. Between two roofs the deeper one counts.
        if (!obj->precise_placing() && space) {
            int left = 0;
            int right = 0;
            const vector3<int>& p = obj->get_position();
            for (const auto& entry : space->get_objects()) {
                auto* roof = dynamic_cast<extended_roof*>(entry.second);
                if (!roof || roof->get_parent() || roof->get_size().z >= dcur ||
                    roof->get_position().z != p.z) {
                    continue;
                }
                if (roof->get_position().x + roof->get_size().x == p.x) {
                    left = std::max(left, roof->get_size().z);
                }
                if (p.x + obj->get_size().x == roof->get_position().x) {
                    right = std::max(right, roof->get_size().z);
                }
            }
            if (left != 0 || right != 0) {
                size.z = std::max(left, right);
            }
        }
    }
    // With no space there are neither obstacles nor slopes to check.
    if (!obj->get_object_space() && !space) {
        return true;
    }
    bool result = true;
    // For this step size.y holds the height of the top above the floor. With the foot at 500, a
    // height of 23500 and an obstacle of 1000, the top is at 24000, the foot moves to 1000 and the
    // height becomes 23000.
    if (obj->precise_placing() && space) {
        size.y += obj->get_position().y;
        vector3<int> position = obj->get_position();
        position.y = 0;
        obj->set_position(position);
        int obstacle_height = 0;
        // A partly covered obstacle makes the answer false, but the position and size are still
        // adapted to it.
        result = end_side_obstacle_limits(obj, *space, size, obstacle_height);
        position.y = obstacle_height;
        obj->set_position(position);
        // The top stays; an obstacle above it leaves no height, never less.
        size.y = std::max(size.y - obstacle_height, 0);
    }
    // Under a slope the board keeps the height it has where the slope does
    // not cut it; its top is cut along the slope (recalc_primitives).
    slope_fit fit;
    // The fit must come after the foot has been moved, because the room under a slope depends on
    // where the box stands.
    fit.fit_box(obj, vector3<int>(0, 0, 0), size, 0, space);
    const vector3<int> fitted = fit.get_fitted_size();
    if (fitted.y <= 0 || fitted.x < size.x || fitted.z < size.z) {
        // The slope comes down below the board's foot: no end side of this
        // footprint stands there.
        obj->set_error_msg_id("ERR_END_SIDE_UNDER_SLOPE");
        return false;
    }
    // Only the height is taken from the fit; the width and depth keep the values found above.
    size.y = fitted.y;
    return result;
}

void end_side::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_end_side::on_set_size(old_size, new_size);
    if (object_space* space = get_object_space()) {
        // Stored before the check below, so resizing accepts a ceiling that has changed since the
        // panel was placed.
        m_placed_room_height = space->get_height();
        calc_env_dependencies();
        m_top.set_type_allowed(edge_band::type_pvc, true);
        m_bottom.set_type_allowed(edge_band::type_pvc, true);
    }
    // After a new size each band that is no longer allowed falls back: top, back and bottom to
    // none, the front to PVC. If the fallback is barred too, as PVC is with a plain colour, the
    // band keeps its type. This comes after the permissions above, which it depends on.
    if (!m_top.current_type_allowed() && m_top.is_type_allowed(edge_band::type_none)) {
        m_top.change_type(edge_band::type_none);
    }
    if (!m_back.current_type_allowed() && m_back.is_type_allowed(edge_band::type_none)) {
        m_back.change_type(edge_band::type_none);
    }
    if (!m_bottom.current_type_allowed() && m_bottom.is_type_allowed(edge_band::type_none)) {
        m_bottom.change_type(edge_band::type_none);
    }
    if (!m_front.current_type_allowed() && m_front.is_type_allowed(edge_band::type_pvc)) {
        m_front.change_type(edge_band::type_pvc);
    }
    recalc_primitives();
}

// The slope cuts are worked out for the place where the board stands, so a move needs a new shape
// even though the size stays.
void end_side::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    base_end_side::on_set_position(old_position, new_position);
    recalc_primitives();
}

// A turned footprint meets the slopes differently, so the cuts are taken again.
void end_side::on_set_rotation(double old_rotation, double new_rotation)
{
    base_end_side::on_set_rotation(old_rotation, new_rotation);
    recalc_primitives();
}

// Entering or leaving a space changes both the slopes and the door systems the link ids can find.
void end_side::on_set_object_space(object_space* old_space, object_space* new_space)
{
    base_end_side::on_set_object_space(old_space, new_space);
    recalc_primitives();
}

object* end_side::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = base_end_side::place(position, size);
    if (object_space* space = get_object_space()) {
        m_placed_room_height = space->get_height();
    }
    // Precise placing holds for one placing only; the next one snaps again unless it is switched
    // on anew.
    set_precise_placing(false);
    return placed;
}

// ---- Snapping ----

bool end_side::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    // Snapping may turn this object as well as change the position. Both can have been changed
    // even when the answer is false.
    sized_object* obj = placed ? placed : this;
    position = round_vector_to_mm(vector3<double>(position));
    object_space* space = working_space();
    if (!space) {
        return false;
    }
    const int attract = settings::attract_distance;
    const vector3<int> osize = obj->get_size();
    vector3<double> pos(position);
    bool near_back_found = false;
    // Precise placing skips the attraction to neighbours and walls, but the step in front of
    // crossing walls and the final room check still apply.
    if (!obj->precise_placing()) {
        // Attract to the nearest interior or end side.
        sized_object* winner = nullptr;
        double best = 0;
        vector3<int> best_p;
        for (const auto& entry : space->get_objects()) {
            auto* c = dynamic_cast<sized_object*>(entry.second);
            if (!c || c == obj || c == this || c->get_parent() ||
                !(dynamic_cast<interior*>(c) || dynamic_cast<end_side*>(c))) {
                continue;
            }
            // The point is taken in the neighbour's frame, so the test is a plain rectangle
            // widened by the attract distance, however the neighbour is turned.
            const vector3<int> p = round_vector_to_mm(c->world_to_local(pos));
            const vector3<int> cs = c->get_size();
            if (p.x < -attract || p.x > cs.x + attract || p.z < -attract || p.z > cs.z + attract) {
                continue;
            }
            // Distance from the point to the footprint, 0 inside it: for a width of 1000 and x
            // 1200 it is |1200 - 500| - 500 = 200. At equal distances the neighbour found first
            // stays the winner.
            const double dx = std::max(std::fabs(p.x - cs.x / 2.0) - cs.x / 2.0, 0.0);
            const double dz = std::max(std::fabs(p.z - cs.z / 2.0) - cs.z / 2.0, 0.0);
            const double distance = std::sqrt(dx * dx + dz * dz);
            if (!winner || distance < best) {
                winner = c;
                best = distance;
                best_p = vector3<int>(c->world_to_local(pos));
            }
        }
        if (winner) {
            vector3<int> p = best_p;
            // A point near the neighbour's back turns the end side by 90 degrees, so that it
            // continues the line of the back; further forward it stands flat against the
            // neighbour's side.
            const bool near_back = p.z >= -attract && p.z <= 500;
            p.z = 0;
            obj->set_rotation(winner->get_rotation());
            if (p.x < winner->get_size().x / 2) {
                // One board width to the left, so the right face touches the neighbour. Turned by
                // -90 degrees the depth runs to the left from x 0 instead.
                p.x = -osize.x;
                if (near_back) {
                    obj->set_rotation(winner->get_rotation() - 90);
                    p.x = 0;
                }
            } else {
                p.x = winner->get_size().x;
                if (near_back) {
                    obj->set_rotation(winner->get_rotation() + 90);
                    // Turned by +90 degrees the board's width runs towards negative z, so the
                    // origin moves forward by that width; the board then covers z 0 to its width,
                    // as it does on the left side.
                    p.z = osize.x;
                }
            }
            pos = winner->local_to_world(vector3<double>(p));
            near_back_found = near_back;
        }
        // A neighbour found without the turn at its back does not end the search: the wall may
        // still take over the position and the rotation.
        if (!near_back_found) {
            // Snap to the nearest wall.
            const auto [w, distance] = space->get_nearest_wall(pos);
            if (w && distance <= attract) {
                vector3<double> q = w->world_to_local(pos);
                obj->set_rotation(w->get_rotation());
                // The back edge is put on the wall's face and the position held at the wall's
                // start.
                q.z = 0;
                q.x = std::max(q.x, 0.0);
                pos = w->local_to_world(q);
                bool snapped = false;
                pos = space->magnetize(pos, attract, obj, true, false, false, snapped, false);
                q = w->world_to_local(pos);
                // The magnet may have pushed the position out again, so it is limited once more:
                // the board's full width stays before the wall's end and its back does not go
                // behind the face.
                q.x = std::min(q.x, static_cast<double>(w->get_width() - osize.x));
                q.z = std::max(q.z, 0.0);
                pos = w->local_to_world(q);
            }
        }
    }
    // Keep in front of the walls that the end side crosses.
    const double rotation = obj->get_rotation();
    for (const auto& entry : space->get_walls()) {
        const wall* w = entry.second;
        if (!end_side_crosses(w->get_rotation(), rotation)) {
            continue;
        }
        // Two opposite corners are enough: they tell in the wall's frame how far the footprint
        // reaches along the wall and behind it.
        vector3<double> p1 = w->world_to_local(pos);
        vector3<double> p2 = w->world_to_local(end_side_to_world(pos, rotation, vector3<double>(osize)));
        const double ww = w->get_width();
        // Only a wall that the footprint passes, with at least one corner in front of it, pushes.
        // Corners at z -50 and 5950 become 0 and 6000. As one corner is in front, at most one of
        // the two shifts below is made.
        if ((p1.x > 0 || p2.x > 0) && (p1.x < ww || p2.x < ww) && (p1.z > 0 || p2.z > 0)) {
            if (p1.z < 0) {
                const double dz = -p1.z;
                p1.z += dz;
                p2.z += dz;
            }
            if (p2.z < 0) {
                const double dz = -p2.z;
                p1.z += dz;
                p2.z += dz;
            }
            // The next wall starts from the corrected position, so the shifts add up.
            pos = w->local_to_world(p1);
        }
    }
    // Rounded before the corners are tested, so the test is made on the very position the caller
    // receives.
    position = round_vector_to_mm(pos);
    for (const vector3<double>& corner : {vector3<double>(0, 0, 0), vector3<double>(osize.x, 0, 0),
                                          vector3<double>(0, 0, osize.z), vector3<double>(osize.x, 0, osize.z)}) {
        const vector3<double> world = end_side_to_world(vector3<double>(position), rotation, corner);
        // A corner exactly on a wall counts as inside, since a snapped panel has its back there.
        if (!space->contains_point(world.x, world.z) && !space->point_is_on_wall(world.x, world.z)) {
            return false;
        }
    }
    return true;
}

// ---- Design keys ----

void end_side::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // A design without the key gets the default board's name.
    const std::string name = read_text_value(element, end_side_board_key, "board_rundvik");
    const board_info* board = find_board_info(name);
    // Stored without the change hook: the file's colour and bands hold.
    store_board_info(board);
    // The name is kept for calc_env_dependencies, which shows the error, and for do_write_to_xml,
    // which writes it back.
    m_unknown_board = board ? std::string() : name;
    // The board is in place before the base class reads, so a size or colour rule that runs
    // meanwhile sees the board named in the file.
    base_end_side::do_read_from_xml(element, application, collection);
    if (!board) {
        get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": end side " + get_id() + " names the board \"" +
                                         name +
                                         "\", which the catalogue does not hold; the name is kept and the end side "
                                         "shows an error until a board is chosen");
    }
    for (edge_band* band : {&m_front, &m_back, &m_top, &m_bottom}) {
        band->read_from_xml(element);
    }
    // Forgets any earlier room height; the next check takes the height of the room the design is
    // opened in.
    m_placed_room_height = 0;
    // Comes last, when size, links and bands are all read, since the shape depends on all of them.
    recalc_primitives();
}

void end_side::do_write_to_xml(xml::tag& element) const
{
    base_end_side::do_write_to_xml(element);
    if (const board_info* board = get_board_info()) {
        // A board the catalogue does not hold is written under its old name, so opening and saving
        // such a design does not lose it.
        add_value(element, end_side_board_key, board->get_name());
    } else if (!m_unknown_board.empty()) {
        add_value(element, end_side_board_key, m_unknown_board);
    }
    for (const edge_band* band : {&m_front, &m_back, &m_top, &m_bottom}) {
        band->write_to_xml(element);
    }
}

// The same handler serves whatever point of the end side is grabbed.
drag_handler* end_side::get_drag_handler(const vector3<double>&)
{
    return get_end_side_precise_drag();
}

} // namespace zel
