// The sliding door: construction and copy, the parts it holds by id, what it
// accepts as children, and its keys in a design file.
#include "catalogue/doors/core/door.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace doors_door {

// The colour of a part, given on to its successor when it has one.
void pass_color(const zel::object* from, zel::object* to)
{
    // A successor keeps its own colour when there is no predecessor or the predecessor has none.
    if (from && to && from->get_color()) {
        to->set_color(from->get_color());
    }
}

// The keys of the five part ids, in the order of the file.
const char* const id_keys[] = {"left_profile_id", "right_profile_id", "bottom_profile_id", "top_profile_id",
                               "filling_id"};

} // namespace doors_door

namespace zel::doors {

// ---- Construction and copy ----

door::door(translation_repository* repository) : sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    // The door moves along x only, while its width and height can be resized and its depth cannot.
    set_move_axes(vector3b(true, false, false));
    set_resize_axes(vector3b(true, true, false));
    set_move_flag(false);
    const graphics::color grey(192, 192, 192);
    m_damper_markers[0].set_size(vector3<double>(500, 120, 120));
    m_damper_markers[0].set_brush(graphics::brush(grey));
    m_damper_markers[0].set_pen(graphics::pen(grey));
    // The first marker is finished before it is copied to the others, so a change of size, brush
    // or pen belongs above this loop to reach all of them.
    for (std::size_t i = 1; i < m_damper_markers.size(); ++i) {
        m_damper_markers[i] = m_damper_markers[0];
    }
}

// The part ids are left out of the initialiser list on purpose of the last step: restore_ids takes
// them from the children this copy holds. A plain member added to the door must be added to this
// list as well, or a copied door starts with its default value.
door::door(const door& other)
    : sloped_object(other), m_left_damper(other.m_left_damper), m_right_damper(other.m_right_damper),
      m_middle_damper(other.m_middle_damper), m_needs_damper_guider(other.m_needs_damper_guider),
      m_stopper_left(other.m_stopper_left), m_stopper_right(other.m_stopper_right),
      m_direction_arrows(other.m_direction_arrows), m_damper_markers(other.m_damper_markers),
      m_track_index(other.m_track_index), m_fixed_width(other.m_fixed_width), m_subgroup(other.m_subgroup)
{
    restore_ids();
}

door::~door() = default;

// Side 1 is filed as left and every other side, 0 included, as right. If two profiles share a
// side, the one visited last wins, so settle_side_profiles has to run first on a design that was
// read.
void restore_id_visitor::visit(base_profile& profile)
{
    (profile.get_side() == 1 ? left_profile_id : right_profile_id) = profile.get_id();
}

void restore_id_visitor::visit(base_bottom_profile& profile)
{
    bottom_profile_id = profile.get_id();
}

void restore_id_visitor::visit(base_top_profile& profile)
{
    top_profile_id = profile.get_id();
}

void restore_id_visitor::visit(filling& f)
{
    // A filling that is not a plain one leaves the id as it was, so it never becomes the door's
    // own filling.
    if (f.is_plain_filling()) {
        filling_id = f.get_id();
    }
}

// The visitor starts with empty ids, so a part that is no longer among the children ends up with
// an empty id instead of a stale one. Passing true for go_up lets a line's own class fall back to
// the visit of its base class.
void door::restore_ids()
{
    restore_id_visitor ids;
    for (object* child : get_child_objects()) {
        child->accept(ids, true);
    }
    m_left_profile_id = ids.left_profile_id;
    m_right_profile_id = ids.right_profile_id;
    m_bottom_profile_id = ids.bottom_profile_id;
    m_top_profile_id = ids.top_profile_id;
    m_filling_id = ids.filling_id;
}

// Leaves at most one side profile for each edge, each with side 1 or 2. It gathers the profiles,
// puts those named by the stored ids first, gives a side to those without one, and deletes each
// profile that finds its edge already taken.
void door::settle_side_profiles()
{
    std::vector<base_profile*> profiles;
    for (object* child : get_child_objects()) {
        if (auto* p = dynamic_cast<base_profile*>(child)) {
            profiles.push_back(p);
        }
    }
    const std::string source = xml_read_source::current();
    // Indexed directly by side, so slots 1 and 2 are used and slot 0 stays null.
    std::vector<base_profile*> kept(3, nullptr);
    std::vector<base_profile*> doomed;
    // First the profiles the stored ids name, then the others in their order.
    std::stable_partition(profiles.begin(), profiles.end(), [this](const base_profile* p) {
        // The first profile to reach a side keeps it, so being named by a stored id beats the
        // order of the children. Either id counts here, whichever side the profile has; the side
        // alone picks the slot.
        return p->get_id() == m_left_profile_id || p->get_id() == m_right_profile_id;
    });
    for (base_profile* p : profiles) {
        int side = p->get_side();
        if (side != 1 && side != 2) {
            // The middle of the door decides: at width 9000 a profile at x 4499 becomes the left
            // one and one at x 4500 the right one.
            side = p->get_position().x < get_width() / 2 ? 1 : 2;
            log_error(source + ": door " + get_id() + ": side profile " + p->get_id() + " has no side (" +
                      std::to_string(p->get_side()) + "); it is taken as the " + (side == 1 ? "left" : "right") +
                      " one, where it stands");
            // Set after the message, which still reports the side as it was read. The slot lookup
            // below and the later restore_ids both rely on a valid side.
            p->set_side(side);
        }
        if (kept[static_cast<std::size_t>(side)]) {
            log_error(source + ": door " + get_id() + ": side profile " + p->get_id() + " is a second " +
                      (side == 1 ? "left" : "right") + " one beside " +
                      kept[static_cast<std::size_t>(side)]->get_id() + "; it is removed");
            doomed.push_back(p);
        } else {
            kept[static_cast<std::size_t>(side)] = p;
        }
    }
    // This goes past door::delete_child, which looks a child up by its id. Here the pointer itself
    // selects the profile, so the one that was kept cannot be picked in its place.
    delete_collected(*this, doomed, [this](object&, object& p) { sloped_object::delete_child(&p); });
}

// ---- Children ----

bool door::do_add_object(object* child, bool& handled)
{
    // Grips and locks become direct children of the door. For any other object the method returns
    // false and leaves handled untouched.
    if (dynamic_cast<grip*>(child) || dynamic_cast<lock*>(child)) {
        add_child_object(child);
        handled = true;
        return true;
    }
    return false;
}

bool door::accept_object(object* o)
{
    if (dynamic_cast<grip*>(o) || dynamic_cast<cover*>(o) || dynamic_cast<guider_profile*>(o) ||
        dynamic_cast<lock*>(o) || dynamic_cast<div_profile*>(o)) {
        return true;
    }
    return sloped_object::accept_object(o);
}

bool door::delete_child(object* child)
{
    // What is deleted is the door's own child with this id, not necessarily the object passed in.
    // A null pointer or an id the door doesn't know gives false.
    object* found = child ? get_child_object(child->get_id()) : nullptr;
    return found && sloped_object::delete_child(found);
}

// Deletes the old part unless it is the successor itself; without that test, setting a part again
// would destroy the very object about to be added. The stored id is not changed here, so the
// caller must overwrite or clear it.
void door::replace_part(const std::string& id, const object* successor)
{
    object* part = id.empty() ? nullptr : get_child_object(id);
    if (part && part != successor) {
        sloped_object::delete_child(part);
    }
}

// The lookups check the class of what an id names: while a damaged design
// is read, a stored id may name another part of the door (its filling named
// as a profile) until the door's own pass takes its parts from its children.
base_profile* door::get_side_profile(bool right) const
{
    const std::string& id = right ? m_right_profile_id : m_left_profile_id;
    return id.empty() ? nullptr : dynamic_cast<base_profile*>(get_child_object(id));
}

base_bottom_profile* door::get_bottom_profile() const
{
    return m_bottom_profile_id.empty()
               ? nullptr
               : dynamic_cast<base_bottom_profile*>(get_child_object(m_bottom_profile_id));
}

base_top_profile* door::get_top_profile() const
{
    return m_top_profile_id.empty() ? nullptr
                                    : dynamic_cast<base_top_profile*>(get_child_object(m_top_profile_id));
}

filling* door::get_filling() const
{
    return m_filling_id.empty() ? nullptr : dynamic_cast<filling*>(get_child_object(m_filling_id));
}

void door::set_side_profile(base_profile* profile)
{
    // A null profile is not allowed here, unlike in set_bottom_profile, set_top_profile and
    // set_filling, where null removes the part.
    ZEL_ASSERT(profile);
    if (profile->get_side() == 0) {
        // A position is relative to the parent, so a profile still hanging under another object is
        // converted to the door's frame before it is compared with the middle. Without a parent
        // its position is taken as it stands.
        const object* frame = profile->get_parent();
        const int x = frame && frame != this ? transform_coords(profile->get_position(), frame, this).x
                                             : profile->get_position().x;
        profile->set_side(x < get_width() / 2 ? 1 : 2);
    }
    // Both bumpers are removed, whichever side is being replaced. The colour always comes from the
    // left profile, also for a new right one, and must be read before replace_part may delete that
    // profile.
    if (base_profile* left = get_side_profile(false)) {
        left->set_bumper(nullptr);
        doors_door::pass_color(left, profile);
    }
    if (base_profile* right = get_side_profile(true)) {
        right->set_bumper(nullptr);
    }
    const bool left_side = profile->get_side() == 1;
    // A reference to the member, so the assignment after add_child_object updates the id of the
    // right side. Until then it still holds the old id, which replace_part needs.
    std::string& id = left_side ? m_left_profile_id : m_right_profile_id;
    replace_part(id, profile);
    add_child_object(profile);
    id = profile->get_id();
    // A right profile has its origin on the door's right edge and its section reaches back to
    // negative x: in a door 9000 wide it stands at x 9000, a left one at x 0.
    profile->set_position(vector3<int>(left_side ? 0 : get_width(), 0, 0));
    update_door();
}

void door::set_bottom_profile(base_bottom_profile* profile)
{
    put_part(m_bottom_profile_id, profile, true);
}

void door::set_top_profile(base_top_profile* profile)
{
    put_part(m_top_profile_id, profile, true);
}

void door::set_filling(filling* f)
{
    put_part(m_filling_id, f, false);
}

// The common path for the bottom profile, top profile and filling. The id is passed by reference
// and goes from the old part to the new one; a null part leaves it empty, which the lookups answer
// with null. Only the two profiles inherit the colour of their predecessor.
void door::put_part(std::string& id, object* part, bool takes_color)
{
    if (takes_color && part && !id.empty()) {
        // This must come before replace_part, which deletes the old part that still holds the
        // colour.
        doors_door::pass_color(get_child_object(id), part);
    }
    replace_part(id, part);
    id.clear();
    if (part) {
        add_child_object(part);
        id = part->get_id();
    }
    update_door();
}

void door::set_track_index(unsigned index)
{
    ZEL_ASSERT(index < 3);
    m_track_index = index;
    // The position is unchanged, but setting it again takes the door through set_position with the
    // new index in force, so m_track_index has to be assigned first.
    set_position(get_position());
}

// ---- Modelbase operations ----

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

void door::calc_env_dependencies()
{
    // Without the flag the door is not laid out again here.
    if (get_flag(FLAG_RECALC_SIZE_AND_POSITION)) {
        update_door();
    }
}

int door::get_width_type() const
{
    return get_width();
}

// The arguments are not needed, since update_door works from the door's current state. validate
// comes second so that it checks the parts after they have been laid out, as in on_set_slope.
void door::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    update_door();
    validate();
}

void door::on_set_slope()
{
    update_door();
    validate();
}

// ---- Design file ----

void door::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "left_profile_id", m_left_profile_id);
    add_value(element, "right_profile_id", m_right_profile_id);
    add_value(element, "bottom_profile_id", m_bottom_profile_id);
    add_value(element, "top_profile_id", m_top_profile_id);
    add_value(element, "filling_id", m_filling_id);
    add_value(element, "track_index", static_cast<int>(m_track_index));
    add_value(element, "fixed_width", m_fixed_width ? 1 : 0);
    add_value(element, "subgroup", m_subgroup);
    add_value(element, "left_damper", m_left_damper);
    add_value(element, "right_damper", m_right_damper);
    add_value(element, "middle_damper", m_middle_damper);
    add_value(element, "needs_damper_guider", m_needs_damper_guider);
    add_value(element, "stopper_left", m_stopper_left);
    add_value(element, "stopper_right", m_stopper_right);
}

void door::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    // The five ids are provisional: the children may contradict them, and on_xml_read replaces
    // them with the ids of the parts it finds.
    m_left_profile_id = read_text_value(element, "left_profile_id", "");
    m_right_profile_id = read_text_value(element, "right_profile_id", "");
    m_bottom_profile_id = read_text_value(element, "bottom_profile_id", "");
    m_top_profile_id = read_text_value(element, "top_profile_id", "");
    m_filling_id = read_text_value(element, "filling_id", "");
    // A door runs on one of the three tracks (set_track_index's contract).
    m_track_index = static_cast<unsigned>(read_int_value(element, "track_index", 0, 0, 2));
    // Written as 0 or 1 but read as a number, so any non-zero value counts as true.
    m_fixed_width = read_int_value(element, "fixed_width", 0, INT_MIN, INT_MAX) != 0;
    m_subgroup = read_int_value(element, "subgroup", 0, 0, INT_MAX);
    // The six damper and stopper keys are written together, and left_damper stands for the whole
    // group. A file without it leaves all six members at the values they already have.
    if (element.get_subtag("left_damper")) {
        m_left_damper = read_bool_value(element, "left_damper", false);
        m_right_damper = read_bool_value(element, "right_damper", false);
        m_middle_damper = read_bool_value(element, "middle_damper", false);
        m_needs_damper_guider = read_bool_value(element, "needs_damper_guider", false);
        m_stopper_left = read_bool_value(element, "stopper_left", false);
        m_stopper_right = read_bool_value(element, "stopper_right", false);
    }
}

void door::on_xml_read(const version& application, const version& collection)
{
    sloped_object::on_xml_read(application, collection);
    // Copied before the next two steps overwrite the members, so that the ids from the file can be
    // compared with those found.
    const std::string stored[] = {m_left_profile_id, m_right_profile_id, m_bottom_profile_id,
                                  m_top_profile_id, m_filling_id};
    // Must precede restore_ids, whose visitor would file a profile without a side as the right one
    // and let a second profile on an edge replace the first.
    settle_side_profiles();
    // The ids come from the children before the check reads the parts: a
    // damaged file's ids must not hide a part from it.
    restore_ids();
    const std::string restored[] = {m_left_profile_id, m_right_profile_id, m_bottom_profile_id,
                                    m_top_profile_id, m_filling_id};
    std::string differing;
    // stored, restored and id_keys list the parts in the same order, so one index serves all
    // three.
    for (std::size_t i = 0; i < std::size(stored); ++i) {
        if (stored[i] != restored[i]) {
            // What the stored id names instead, when it names a part at all.
            const object* named = stored[i].empty() ? nullptr : get_child_object(stored[i]);
            // Differences are gathered into one message. A stored left id "12" that names nothing,
            // with the part found as "15", adds: left_profile_id "12" (the part is "15").
            differing += std::string(differing.empty() ? "" : ", ") + doors_door::id_keys[i] + " \"" +
                         stored[i] + "\"" + (named ? " names a " + named->class_id() : std::string()) +
                         " (the part is \"" + restored[i] + "\")";
        }
    }
    if (!differing.empty()) {
        log_error(xml_read_source::current() + ": door " + get_id() +
                  " names its parts wrongly: " + differing + "; the door takes its parts from its children");
    }
    validate();
    if (collection < version("1.21.7.0")) {
        set_flag(FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION);
    }
    if (collection < version("1.21.13.0")) {
        set_flag(FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION);
    }
}

// ---- Values the door gives the other parts ----

std::string door::get_collection_code() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_collection_code(this) : std::string();
}

void door::set_profile_color(const refcount_ptr<object_color>& color)
{
    // false stands for the left profile and true for the right. A missing one is skipped, and the
    // top and bottom profiles keep their colour.
    for (bool right : {false, true}) {
        if (base_profile* profile = get_side_profile(right)) {
            profile->set_color(color);
        }
    }
}

segmented_filling* door::get_segments_filling(segmented_filling* f)
{
    return f;
}

std::vector<segment*> door::get_segments() const
{
    filling* f = get_filling();
    // Of a double filling only the one returned for false is searched. With no filling, or one
    // that isn't segmented, the result is an empty list.
    if (auto* pair = dynamic_cast<double_filling*>(f)) {
        f = pair->get_filling(false);
    }
    auto* segmented = dynamic_cast<segmented_filling*>(f);
    return segmented ? segmented->collect_segments() : std::vector<segment*>();
}

std::vector<segment*> door::get_back_segments() const
{
    return {};
}

int door::get_filling_top_offset() const
{
    return 165;
}

int door::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    // The thin group is tested first, so a colour in both groups gives 0. The results are 15 less
    // the reduction that base_top_profile::adjust_for_material describes: 15 - 15 = 0 for
    // "MATERIAL_4+5MM", 15 - 5 = 10 for "MATERIAL_6MM", and 15 for another colour or none. A group
    // that isn't found is passed over.
    if (color) {
        const refcount_ptr<color_group> thin = find_color_group("MATERIAL_4+5MM");
        if (thin && thin->contains_color(color)) {
            return 0;
        }
        const refcount_ptr<color_group> six = find_color_group("MATERIAL_6MM");
        if (six && six->contains_color(color)) {
            return 10;
        }
    }
    return 15;
}

int door::get_filling_top_cut_offset() const
{
    return 200;
}

int door::get_min_width() const
{
    // The width limits and the overlap are asked of the left profile alone; the right one is not
    // consulted. Without a left profile the minimum is 2000.
    const base_profile* left = get_side_profile(false);
    const base_profile_info* info = left ? left->get_profile_info() : nullptr;
    return info ? info->get_min_door_width(this) : 2000;
}

int door::get_max_width() const
{
    const base_profile* left = get_side_profile(false);
    const base_profile_info* info = left ? left->get_profile_info() : nullptr;
    // Without a left profile this gives 0, which is below the 2000 that get_min_width answers in
    // the same case.
    return info ? info->get_max_door_width(this) : 0;
}

int door::get_max_division_width() const
{
    const base_profile* left = get_side_profile(false);
    const base_profile_info* info = left ? left->get_profile_info() : nullptr;
    // Uses the descriptor's layout limit, which applies when an opening is divided into doors and
    // can differ from get_max_width for the same door.
    return info ? info->get_layout_max_door_width(this) : 0;
}

int door::get_min_height() const
{
    const doors_info* info = get_doors_info(this);
    // The height limits come from the door's doors_info, not from a side profile, so they don't
    // depend on which profiles are set. Without one the range is 4000 to 28000.
    return info ? info->get_min_door_height(this) : 4000;
}

int door::get_max_height() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_max_door_height(this) : 28000;
}

int door::get_overlap() const
{
    const base_profile* left = get_side_profile(false);
    return left ? left->get_overlap() : 0;
}

bool door::has_div_profile_between(int, int, int) const
{
    return false;
}

bool door::grip_side_allowed(int) const
{
    return true;
}

div_profile* door::make_div_profile(const div_profile* templ)
{
    // The template stays untouched and the caller receives a new object. The unchecked cast relies
    // on clone returning the class of the template; a null template gives null.
    return templ ? static_cast<div_profile*>(templ->clone()) : nullptr;
}

void door::update_segment_ratios() {}

} // namespace zel::doors
