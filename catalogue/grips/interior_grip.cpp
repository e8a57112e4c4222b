// What every grip model shares: orientation, reference position, colours,
// placing on a grip holder and the blocked check.
#include "catalogue/grips/interior_grip.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <utility>

namespace zel {

namespace {

// Keeps a grip's size, orientation and reference position in step while it is read, placed and
// moved between fronts. For placing, adapt_placing_position and adapt_placing_size pass the
// question to the grip holder; the second uses the position stored by the first, so the position
// has to be adapted before the size. The place method then settles the orientation, derives the
// reference position from a turning door and can copy the grip to partner doors. The error state
// set by check_blocked shows as the pen colour of the published primitives.
constexpr const char* handle_orientation_key = "handle_orientation";
constexpr const char* reference_position_key = "reference_position";
constexpr const char* grip_blocked_key = "ERR_GRIP_BLOCKED";
// Published again with this mode before the pens change.
constexpr unsigned republish_mode = 2;

} // namespace

interior_grip::interior_grip(translation_repository* repository) : interior_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

interior_grip::interior_grip(const interior_grip& other) = default;

void interior_grip::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    // A grip taken off its parent keeps the layer it had last.
    if (new_parent) {
        set_layer_index(new_parent->get_layer_index());
    }
}

void interior_grip::set_published_pens(const graphics::pen& pen)
{
    publish(republish_mode);
    for (const published_primitive& published : get_published_primitives()) {
        if (published.primitive) {
            published.primitive->set_pen(pen);
        }
    }
}

void interior_grip::do_set_error_state(int state)
{
    // State 0 means no error; every other state gets the same red pen.
    if (state == 0) {
        do_reset_error_state();
        return;
    }
    set_published_pens(graphics::pen(graphics::color(255, 0, 0), 2));
}

void interior_grip::do_reset_error_state()
{
    set_published_pens(graphics::pen(graphics::color(0, 0, 0)));
}

bool interior_grip::adapt_color(refcount_ptr<object_color>& color)
{
    if (m_allowed_colors_key.empty()) {
        return interior_object::adapt_color(color);
    }
    // With a key set the base class is not asked: a missing group or a null colour is refused, and
    // the colour passed in stays as it is.
    const refcount_ptr<color_group> group = find_color_group(m_allowed_colors_key);
    return group && color && group->contains_color(color);
}

void interior_grip::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    // Stored directly, because set_handle_orientation would also exchange width and height.
    m_handle_orientation = read_int_value(element, handle_orientation_key, 0, 0, 1);
    // Comes before the reference position, since both branches below use get_position().
    interior_object::do_read_from_xml(element, application, collection);
    if (element.get_subtag(reference_position_key)) {
        m_reference_position =
            read_vector3i_value(element, reference_position_key, get_position(), -100000000, 100000000);
    } else {
        // The position stands in for now; the flag makes get_reference_position work out the
        // height once the grip has a parent.
        set_flag(flag_grip_calc_refpos_from_pos);
        m_reference_position = get_position();
    }
}

void interior_grip::do_write_to_xml(xml::tag& element) const
{
    add_value(element, handle_orientation_key, m_handle_orientation);
    interior_object::do_write_to_xml(element);
    add_value(element, reference_position_key, m_reference_position);
}

bool interior_grip::accept(visitor& v, bool go_up)
{
    return accept_as<interior_grip, interior_object>(*this, v, go_up);
}

std::string interior_grip::get_display_name() const
{
    const translation_repository* repository = get_repository();
    // Without a repository the untranslated key serves as the name.
    std::string name = repository ? repository->get_string(m_name_key) : m_name_key;
    if (m_color_in_name && get_color()) {
        name += " - " + get_color()->get_display_name(false);
    }
    return name;
}

int interior_grip::get_model_width() const
{
    // Undoes the exchange made by set_handle_orientation: a 1600 by 200 grip turned vertical
    // measures 200 by 1600, yet its model width is still 1600.
    return m_handle_orientation == 1 ? get_height() : get_width();
}

int interior_grip::get_model_height() const
{
    return m_handle_orientation == 1 ? get_width() : get_height();
}

object* interior_grip::place(const vector3<int>& position, const vector3<int>& size)
{
    // Must precede the placing, as a changed orientation swaps the current size, while the size
    // passed in is applied afterwards.
    set_handle_orientation(get_flag(flag_place_vertical) ? 1 : 0);
    object* placed = sized_object::place(position, size);
    auto* door = dynamic_cast<turning_door*>(get_parent());
    if (!door) {
        return placed;
    }
    // The grip's reference height differs from its position by as much as the door's position
    // differs from the door's reference. With the door at 500 and its reference at 300 the offset
    // is -200, so a grip at 900 gets 1100.
    const int offset = door->get_reference_position().y - door->get_position().y;
    set_reference_position(vector3<int>(position.x, position.y - offset, position.z));
    if (door->get_flag(FLAG_CLONE_GRIP_TO_MATCHING_DOORS)) {
        for (turning_door* partner : door->get_partner_doors()) {
            partner->set_flag(FLAG_PASSIVE_ADD);
            auto* copy = static_cast<interior_grip*>(clone());
            copy->set_handle_orientation(1);
            // Once added, the copy is left to the partner door; a refused copy still belongs to
            // this method and is deleted below.
            if (partner->add_object(copy)) {
                // Each partner starts again from the original's place, so nothing adjusted for one
                // door carries over to the next.
                vector3<int> copy_position = position;
                vector3<int> copy_size = size;
                partner->place_grip(copy, copy_position, copy_size);
                copy->place(copy_position, copy_size);
            } else {
                delete copy;
            }
            partner->remove_flag(FLAG_PASSIVE_ADD);
        }
        // The request holds for one placing; later placings make no copies unless the flag is set
        // again.
        door->remove_flag(FLAG_CLONE_GRIP_TO_MATCHING_DOORS);
    }
    return placed;
}

bool interior_grip::refuses_target(const object* reference) const
{
    // A grip without a parent may still go anywhere, even when it stays on its parent later.
    return m_stays_on_parent && get_parent() && reference != get_parent();
}

bool interior_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* holder = dynamic_cast<grip_holder*>(reference);
    if (!holder || refuses_target(reference)) {
        return false;
    }
    // Kept for adapt_placing_size, which receives no position of its own.
    m_placing_position = position;
    // In a later placement step the position is accepted unchanged, without asking the holder.
    if (get_placement_step() != 0) {
        return true;
    }
    return holder->adapt_grip_position(this, position, placed ? placed->get_size() : get_size(), placed);
}

bool interior_grip::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* holder = dynamic_cast<grip_holder*>(reference);
    if (!holder || refuses_target(reference)) {
        return false;
    }
    // A local copy, so the stored position survives whatever the holder does; only the size can
    // reach the caller.
    vector3<int> position = m_placing_position;
    return holder->adapt_grip_position(this, position, size, placed);
}

bool interior_grip::is_door_only() const
{
    return m_door_only;
}

void interior_grip::set_handle_orientation(int orientation)
{
    // Setting the same orientation twice must not swap the size back.
    if (orientation == m_handle_orientation) {
        return;
    }
    m_handle_orientation = orientation;
    const vector3<int> size = get_size();
    set_size(vector3<int>(size.y, size.x, size.z));
}

int interior_grip::get_min_edge_distance() const
{
    return 1000;
}

int interior_grip::get_height_above_base() const
{
    return 0;
}

int interior_grip::get_side_distance() const
{
    return 350;
}

int interior_grip::get_min_front_width() const
{
    // Built on the model width, so turning the grip changes nothing: a width of 1600 asks for 2280
    // either way.
    return get_model_width() + 680;
}

std::vector<std::pair<int, int>> interior_grip::get_fixing_ranges() const
{
    return m_fixing_ranges;
}

void interior_grip::check_blocked()
{
    // Clears the previous result first; a grip outside an object space therefore ends without an
    // error.
    reset_error_state();
    object_space* space = get_object_space();
    if (!space) {
        return;
    }
    const vector3<int> size = get_size();
    const collision_box box(this, vector3<double>(0, 0, 0), vector3<double>(size));
    // The grip's own front and what holds it never block it.
    const auto own_holder = [this](const sized_object* o) { return has_ancestor(this, o); };
    if (conflicts_with_any(*this, find_conflicting_objects(box, *space, false), own_holder)) {
        set_error_state(1);
        set_error_msg_id(grip_blocked_key);
    }
}

vector3<int> interior_grip::get_reference_position()
{
    // Without a parent the flag stays set, so a later call tries again.
    if (get_flag(flag_grip_calc_refpos_from_pos) && get_parent()) {
        if (const auto* door = dynamic_cast<const turning_door*>(get_parent())) {
            m_reference_position.y =
                get_position().y + (door->get_position().y - door->get_reference_position().y);
        }
        // Also cleared under a parent that is no turning door, where the stored value stands
        // unchanged.
        remove_flag(flag_grip_calc_refpos_from_pos);
    }
    return m_reference_position;
}

std::vector<refcount_ptr<object_color>> interior_grip::get_allowed_colors() const
{
    std::vector<refcount_ptr<object_color>> colors;
    // An empty result has two meanings: without a key adapt_color leaves the choice to the base
    // class, but with a key whose group is not found it refuses every colour.
    if (m_allowed_colors_key.empty()) {
        return colors;
    }
    if (const refcount_ptr<color_group> group = find_color_group(m_allowed_colors_key)) {
        for (const auto& [sequence, color] : group->get_all_colors()) {
            colors.push_back(color);
        }
    }
    return colors;
}

void interior_grip::set_force_upright(bool value)
{
    // Upright and downward are separate flags; setting one does not clear the other.
    value ? set_flag(flag_grip_internal_force_upright) : remove_flag(flag_grip_internal_force_upright);
}

bool interior_grip::is_force_upright() const
{
    return get_flag(flag_grip_internal_force_upright);
}

void interior_grip::set_force_downward(bool value)
{
    value ? set_flag(flag_grip_internal_force_downward) : remove_flag(flag_grip_internal_force_downward);
}

bool interior_grip::is_force_downward() const
{
    return get_flag(flag_grip_internal_force_downward);
}

} // namespace zel
