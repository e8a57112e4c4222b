// The Caravo door's two faces: dividers inserted on both, which segments show
// their panel, flipping the door, which panel may be taken away, the
// segments a door lists and their shares of the door's price.
#include "catalogue/doors/styles/caravo/caravo_parts.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/object_text.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

namespace doors_caravo_door {

using namespace zel::doors;
using namespace zel::doors::caravo;
using zel::object;

// The variant of a main taken to its neighbour of the same class: the
// opposite one of the pair. Dividers of different classes stay.
void propagate_variant(const div_profile* from, div_profile* to)
{
    if (!from || !to || typeid(*from) != typeid(*to)) {
        return;
    }
    if (const auto* h = dynamic_cast<const caravo_main_div_profile<1>*>(from)) {
        auto* target = dynamic_cast<caravo_main_div_profile<1>*>(to);
        if (h->get_variant() == 1) {
            target->set_variant(2);
        } else if (h->get_variant() == 2) {
            target->set_variant(1);
        }
    } else if (const auto* v = dynamic_cast<const caravo_main_div_profile<3>*>(from)) {
        auto* target = dynamic_cast<caravo_main_div_profile<3>*>(to);
        if (v->get_variant() == 3) {
            target->set_variant(4);
        } else if (v->get_variant() == 4) {
            target->set_variant(3);
        }
    }
}

// Each divider hides or shows the segments on its two sides.
void apply_divider_states(const segmented_filling& f)
{
    for (unsigned k = 0; k < f.get_div_profile_count(); ++k) {
        div_profile* p = f.get_div_profile(k);
        if (!p) {
            continue;
        }
        segment* before = k < f.get_segment_count() ? f.get_segment(k) : nullptr;
        segment* after = k + 1 < f.get_segment_count() ? f.get_segment(k + 1) : nullptr;
        p->apply_segment_visibility(before, p->is_vertical() ? 0 : 3);
        p->apply_segment_visibility(after, p->is_vertical() ? 1 : 2);
    }
}

// The segment at the height, else the first one; null without segments.
zel::doors::segment* segment_to_cut(const segmented_filling& f, int y)
{
    segment* s = f.get_segment_at_height(y);
    if (!s && f.get_segment_count() > 0) {
        s = f.get_segment(0);
    }
    return s;
}

// A copy of the segment with its colour at the position, added to the filling.
void add_cut_segment(segmented_filling& f, const segment& s, const vector3<int>& position)
{
    auto* cut = static_cast<segment*>(s.clone());
    if (s.get_color()) {
        cut->set_color(s.get_color());
    }
    cut->set_position(position);
    f.add_segment(cut);
}

// The colour of the door's left side profile, when it has one.
void take_profile_color(const door& d, object& o)
{
    if (const base_profile* left = d.get_side_profile(false); left && left->get_color()) {
        o.set_color(left->get_color());
    }
}

segment* first_segment(const segmented_filling& f)
{
    return f.get_segment_count() > 0 ? f.get_segment(0) : nullptr;
}

} // namespace doors_caravo_door

namespace zel::doors {

namespace caravo {

using doors_caravo_door::apply_divider_states;
using doors_caravo_door::first_segment;
using doors_caravo_door::propagate_variant;

void caravo_door::sync_segment_structure(div_profile* reference)
{
    segmented_filling* front = get_front_segmented_filling(this);
    segmented_filling* back = get_back_segmented_filling(this);
    if (front && back) {
        const unsigned count = front->get_div_profile_count();
        unsigned found = count;
        for (unsigned i = 0; reference && i < count; ++i) {
            if (front->get_div_profile(i) == reference) {
                found = i;
                break;
            }
        }
        if (found < count) {
            for (unsigned k = found; k >= 1; --k) {
                propagate_variant(front->get_div_profile(k), front->get_div_profile(k - 1));
            }
            for (unsigned k = found; k + 1 < count; ++k) {
                propagate_variant(front->get_div_profile(k), front->get_div_profile(k + 1));
            }
        } else if (segment* f = first_segment(*front); f && first_segment(*back)) {
            f->set_hidden(true);
            first_segment(*back)->set_hidden(false);
        }
        apply_divider_states(*front);
    }
    if (back) {
        apply_divider_states(*back);
    }
    for (segmented_filling* face : {front, back}) {
        for (unsigned i = 0; face && front && i < face->get_segment_count(); ++i) {
            if (auto* s = dynamic_cast<caravo_segment*>(face->get_segment(i))) {
                s->recalc_facing_segment();
            }
        }
    }
    replace_angled_grips();
}

void caravo_door::add_caravo_div_profile(double_filling_linked_div_profile* main)
{
    std::unique_ptr<double_filling_linked_div_profile> owned(main);
    segmented_filling* front = get_front_segmented_filling(this);
    segmented_filling* back = get_back_segmented_filling(this);
    if (!main || !front || !back) {
        return;
    }
    // The main always stands in front, whatever the placing chose.
    main->remove_flag(FLAG_DOUBLE_FILLING_BACK);
    const vector3<int> at = transform_coords(main->get_position(), this, front);
    main->set_position(at);
    std::unique_ptr<double_filling_linked_div_profile> secondary(main->create_partner());
    if (!secondary) {
        return;
    }
    // Behind the main: at the mirrored x across a side-by-side division
    // (the back face runs the other way), at the same height.
    vector3<int> behind = at;
    if (main->is_vertical()) {
        behind.x = front->get_width() - at.x - main->get_width();
    }
    secondary->set_position(behind);
    segment* front_template = doors_caravo_door::segment_to_cut(*front, at.y);
    segment* back_template = doors_caravo_door::segment_to_cut(*back, at.y);

    front->add_div_profile(owned.release());
    doors_caravo_door::take_profile_color(*this, *main);
    doors_caravo_door::take_profile_color(*this, *secondary);
    if (front_template) {
        doors_caravo_door::add_cut_segment(*front, *front_template, at);
    }
    double_filling_linked_div_profile* partner = secondary.release();
    back->add_div_profile(partner);
    if (back_template) {
        doors_caravo_door::add_cut_segment(*back, *back_template, at);
    }
    for (segmented_filling* face : {front, back}) {
        face->update_layout();
        face->distribute_div_profiles();
    }
    for (double_filling_linked_div_profile* linked : find_descendants<double_filling_linked_div_profile>(this)) {
        linked->find_linked();
    }
    // Each face spreads its dividers evenly on its own; the secondaries then
    // stand exactly behind their mains.
    for (unsigned i = 0; i < back->get_div_profile_count(); ++i) {
        auto* behind_main = dynamic_cast<double_filling_linked_div_profile*>(back->get_div_profile(i));
        const double_filling_linked_div_profile* its_main = behind_main ? behind_main->get_linked() : nullptr;
        if (its_main && its_main->get_parent() == front) {
            behind_main->set_position(its_main->mirror_position(its_main->get_position()));
        }
    }
    back->update_layout();
    sync_segment_structure(main);
    front->update_layout();
    back->update_layout();
}

void caravo_door::calc_env_dependencies()
{
    door::calc_env_dependencies();
    if (get_flag(FLAG_DOOR_COPIED_FROM_OTHER)) {
        for (double_filling_linked_div_profile* linked : find_descendants<double_filling_linked_div_profile>(this)) {
            linked->find_linked();
        }
        remove_flag(FLAG_DOOR_COPIED_FROM_OTHER);
    }
    if (get_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE)) {
        segmented_filling* front = get_front_segmented_filling(this);
        segmented_filling* back = get_back_segmented_filling(this);
        if (front) {
            if (front->get_div_profile_count() == 0) {
                sync_segment_structure(nullptr);
            } else {
                for (unsigned i = 0; i < front->get_div_profile_count(); ++i) {
                    if (auto* linked = dynamic_cast<double_filling_linked_div_profile*>(front->get_div_profile(i))) {
                        sync_segment_structure(linked);
                        break;
                    }
                }
            }
            front->update_layout();
            if (back) {
                back->update_layout();
            }
        }
        remove_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE);
    }
}

segmented_filling* caravo_door::get_segments_filling(segmented_filling*)
{
    return get_front_segmented_filling(this);
}

std::vector<segment*> caravo_door::get_segments() const
{
    std::vector<segment*> result;
    const segmented_filling* front = get_front_segmented_filling(this);
    for (unsigned i = 0; front && i < front->get_segment_count(); ++i) {
        auto* s = dynamic_cast<caravo_segment*>(front->get_segment(i));
        caravo_segment* facing = s ? s->get_facing_segment() : nullptr;
        if (!facing) {
            continue;
        }
        result.push_back(s->is_hidden() ? facing : s);
    }
    return result;
}

std::vector<segment*> caravo_door::get_back_segments() const
{
    std::vector<segment*> result;
    const segmented_filling* front = get_front_segmented_filling(this);
    for (unsigned i = 0; front && i < front->get_segment_count(); ++i) {
        auto* s = dynamic_cast<caravo_segment*>(front->get_segment(i));
        caravo_segment* facing = s ? s->get_facing_segment() : nullptr;
        if (facing && !s->is_hidden() && !facing->is_hidden()) {
            result.push_back(facing);
        }
    }
    return result;
}

void caravo_door::update_segment_ratios()
{
    segmented_filling* front = get_front_segmented_filling(this);
    segmented_filling* back = get_back_segmented_filling(this);
    // The order reads the fields' segments next: their facing segments as
    // the faces stand now (a door read from a design has none yet).
    for (segmented_filling* face : {front, back}) {
        for (unsigned i = 0; face && i < face->get_segment_count(); ++i) {
            if (auto* s = dynamic_cast<caravo_segment*>(face->get_segment(i))) {
                s->recalc_facing_segment();
            }
        }
    }
    const unsigned n = front ? front->get_segment_count() : 0;
    if (n == 0) {
        return;
    }
    // Across a division one above the other the shares follow the heights:
    // dividers span the whole width there, so widths would give every
    // segment the same share whatever its height.
    const bool stacked = front->is_horizontally_segmented();
    const int extent = stacked ? get_height() : get_width();
    if (extent <= 0) {
        return;
    }
    const auto along = [stacked](const vector3<int>& p) { return stacked ? p.y : p.x; };
    const int door_begin = along(transform_coords(vector3<int>(), this, front));
    const int door_end = along(transform_coords(stacked ? vector3<int>(0, get_height(), 0)
                                                        : vector3<int>(get_width(), 0, 0),
                                                this, front));
    const unsigned d = front->get_div_profile_count();
    std::vector<double> nominal(n);
    double sum = 0;
    for (unsigned b = 0; b < n; ++b) {
        const div_profile* before = b > 0 && b <= d ? front->get_div_profile(b - 1) : nullptr;
        const div_profile* after = b < d ? front->get_div_profile(b) : nullptr;
        const int begin = before ? along(before->get_position()) : door_begin;
        const int end = after ? along(after->get_position()) + along(after->get_size()) : door_end;
        nominal[b] = end - begin;
        sum += nominal[b];
    }
    const double excess = sum - extent;
    std::vector<double> factor(n);
    for (unsigned i = 0; i < n; ++i) {
        factor[i] = (nominal[i] - excess / n) / extent;
        front->get_segment(i)->set_price_factor(factor[i]);
    }
    // The back face runs the other way across a side-by-side division, the
    // same way up a stacked one.
    for (unsigned i = 0; back && i < back->get_segment_count() && i < n; ++i) {
        back->get_segment(i)->set_price_factor(factor[stacked ? i : n - 1 - i]);
    }
}

void caravo_door::layout_filling()
{
    door::layout_filling();
    if (segmented_filling* front = get_front_segmented_filling(this)) {
        front->divide_wide_filling();
    }
}

void caravo_door::flip_filling()
{
    segmented_filling* front = get_front_segmented_filling(this);
    segmented_filling* back = get_back_segmented_filling(this);
    if (!front || !back) {
        return;
    }
    if (front->get_div_profile_count() > 0) {
        for (unsigned i = 0; i < front->get_div_profile_count(); ++i) {
            div_profile* p = front->get_div_profile(i);
            auto* flippable = dynamic_cast<flippable_profile*>(p);
            if (flippable && dynamic_cast<double_filling_linked_div_profile*>(p)) {
                flippable->flip();
                sync_segment_structure(p);
                break;
            }
        }
    } else if (segment* f = first_segment(*front)) {
        if (segment* b = first_segment(*back)) {
            const bool hidden = f->is_hidden();
            f->set_hidden(b->is_hidden());
            b->set_hidden(hidden);
        }
    }
    front->update_layout();
    back->update_layout();
    replace_angled_grips();
}

bool caravo_door::can_delete_segment(const segment* s) const
{
    const auto* parent = s ? dynamic_cast<const segmented_filling*>(s->get_parent()) : nullptr;
    segmented_filling* front = get_front_segmented_filling(this);
    segmented_filling* back = get_back_segmented_filling(this);
    if (!parent || !front || !back) {
        return false;
    }
    bool listed = false;
    for (unsigned i = 0; i < parent->get_segment_count(); ++i) {
        listed = listed || parent->get_segment(i) == s;
    }
    if (!listed) {
        return false;
    }
    if (parent->get_div_profile_count() == 0) {
        const segment* f = first_segment(*front);
        const segment* b = first_segment(*back);
        if (!f || !b) {
            return false;
        }
        return (s == f && !s->is_hidden() && !b->is_hidden()) || (s == b && !s->is_hidden() && !f->is_hidden());
    }
    if (parent->is_vertically_segmented()) {
        const div_profile* before = parent->get_adjacent_div_profile(s, 0);
        const div_profile* after = parent->get_adjacent_div_profile(s, 1);
        const int left = before ? before->get_segment_visibility(1) : 3;
        const int right = after ? after->get_segment_visibility(0) : 3;
        return left != 1 && right != 1;
    }
    return false;
}

void caravo_segment::recalc_facing_segment()
{
    set_facing_segment(nullptr);
    m_facing_plate_color_id.clear();
    const double_filling* pair = find_parent_double_filling(this);
    if (!pair) {
        return;
    }
    auto* front = dynamic_cast<segmented_filling*>(pair->get_filling(false));
    auto* back = dynamic_cast<segmented_filling*>(pair->get_filling(true));
    segmented_filling* own = get_parent() == front ? front : (get_parent() == back ? back : nullptr);
    segmented_filling* other = own == front ? back : front;
    if (!own || !other) {
        return;
    }
    segment* found = nullptr;
    if (own->is_vertically_segmented()) {
        const vector3<int> centre = transform_coords(
            vector3<int>(get_position().x + get_width() / 2, get_position().y, get_position().z), own, other);
        found = other->get_segment_at_x(centre.x);
    } else {
        found = other->get_segment_at_height(get_position().y + get_height() / 2);
    }
    set_facing_segment(dynamic_cast<caravo_segment*>(found));
}

void caravo_segment::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    segment::on_set_size(old_size, new_size);
    set_flag(FLAG_CARAVO_RECALC_MATCHING_SEGMENT);
    if (caravo_door* d = find_parent_caravo_door(this)) {
        for (caravo_angled_grip* grip : d->collect_angled_grips()) {
            grip->recalc_primitives();
        }
    }
}

caravo_segment* caravo_segment::hidden_facing_of_shown() const
{
    return !is_hidden() && m_facing && m_facing->is_hidden() ? m_facing : nullptr;
}

void caravo_segment::on_set_color(const refcount_ptr<object_color>& old_color,
                                  const refcount_ptr<object_color>& new_color)
{
    segment::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_own_plate, new_color, is_horizontal_front());
    set_need_prim_update();
    if (caravo_segment* facing = hidden_facing_of_shown(); facing && new_color) {
        facing->set_color(new_color);
    }
}

void caravo_segment::on_back_color_changed(const refcount_ptr<object_color>& old_color,
                                           const refcount_ptr<object_color>& new_color)
{
    segment::on_back_color_changed(old_color, new_color);
    apply_color_to_primitive(&m_facing_plate, new_color, is_horizontal_front());
    set_need_prim_update();
    if (caravo_segment* facing = hidden_facing_of_shown()) {
        facing->set_back_color(new_color);
    }
}

void caravo_segment::on_back_color_flag_changed(bool old_value, bool new_value)
{
    segment::on_back_color_flag_changed(old_value, new_value);
    if (caravo_segment* facing = hidden_facing_of_shown()) {
        facing->set_has_back_color(new_value);
    }
}

void caravo_segment::calc_env_dependencies()
{
    segment::calc_env_dependencies();
    if (get_flag(FLAG_CARAVO_RECALC_MATCHING_SEGMENT)) {
        recalc_facing_segment();
        remove_flag(FLAG_CARAVO_RECALC_MATCHING_SEGMENT);
    }
}

int caravo_segment::get_number() const
{
    const caravo_door* d = find_parent_caravo_door(this);
    const segmented_filling* back = d ? get_back_segmented_filling(d) : nullptr;
    if (back && get_parent() == back && back->is_vertically_segmented()) {
        for (unsigned i = 0; i < back->get_segment_count(); ++i) {
            if (back->get_segment(i) == this) {
                return static_cast<int>(back->get_segment_count() - i);
            }
        }
    }
    return segment::get_number();
}

std::string caravo_segment::get_display_name() const
{
    std::string name = segment::get_display_name();
    if (const caravo_door* d = find_parent_caravo_door(this)) {
        if (get_parent() == get_front_segmented_filling(d)) {
            name += " - " + object_text(*this, "ODN_FILLING_POSITION_FRONT");
        } else if (get_parent() == get_back_segmented_filling(d)) {
            name += " - " + object_text(*this, "ODN_FILLING_POSITION_BACK");
        }
    }
    return name;
}

int caravo_segment::get_nominal_size() const
{
    const auto* f = dynamic_cast<const segmented_filling*>(get_parent());
    const door* d = find_parent_door(this);
    if (!f || !d) {
        return get_height();
    }
    if (f->is_vertically_segmented()) {
        int start = transform_coords(vector3<int>(), d, f).x;
        int end = transform_coords(vector3<int>(d->get_width(), 0, 0), d, f).x;
        if (end < start) {
            std::swap(start, end);
        }
        if (const div_profile* p = f->get_adjacent_div_profile(this, 0)) {
            start = transform_coords(vector3<int>(), p, f).x;
        }
        if (const div_profile* p = f->get_adjacent_div_profile(this, 1)) {
            end = transform_coords(vector3<int>(p->get_width(), 0, 0), p, f).x;
        }
        return end - start;
    }
    int bottom = 0;
    int top = d->get_height();
    if (const div_profile* p = f->get_adjacent_div_profile(this, 3)) {
        bottom = transform_coords(vector3<int>(), p, d).y;
    }
    if (const div_profile* p = f->get_adjacent_div_profile(this, 2)) {
        top = transform_coords(vector3<int>(0, p->get_height(), 0), p, d).y;
    }
    return top - bottom;
}

bool caravo_door::do_add_object(object* child, bool& handled)
{
    if (auto* grip = dynamic_cast<caravo_angled_grip*>(child)) {
        handled = true;
        if (!add_child_object(grip)) {
            return false;
        }
        // Its pieces follow this door's segments.
        grip->recalc_primitives();
        return true;
    }
    return door::do_add_object(child, handled);
}

bool caravo_door::accept_object(object* o)
{
    return dynamic_cast<caravo_angled_grip*>(o) || door::accept_object(o);
}

void caravo_door::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    door::on_set_size(old_size, new_size);
    if (find_parent_system(this) && !is_reading_from_xml()) {
        replace_angled_grips();
    }
}

bool caravo_door::is_angled_grip_allowed(int edge, int side) const
{
    const segmented_filling* front = get_front_segmented_filling(this);
    if (!front) {
        return false;
    }
    if (front->is_horizontally_segmented()) {
        return true;
    }
    const unsigned count = front->get_segment_count();
    if (count == 0) {
        return false;
    }
    const auto* s = dynamic_cast<const caravo_segment*>(front->get_segment(edge == 0 ? 0 : count - 1));
    const caravo_segment* m = s ? s->get_facing_segment() : nullptr;
    if (!s || !m) {
        return false;
    }
    if (side == 0) {
        return s->is_hidden();
    }
    return side == 1 && m->is_hidden();
}

void caravo_door::update_segment_flags()
{
    const filling* back = get_back_segmented_filling(this);
    for (segment* s : find_descendants<segment>(this)) {
        s->set_listed(!s->is_hidden());
        if (back && s->get_parent() == back) {
            s->set_flag(FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER);
        } else {
            s->remove_flag(FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER);
        }
    }
}

std::vector<caravo_angled_grip*> caravo_door::collect_angled_grips() const
{
    return find_descendants<caravo_angled_grip>(const_cast<caravo_door*>(this));
}

void caravo_door::replace_angled_grips()
{
    // The grips the door no longer takes go once all are placed: one may
    // hold another (a damaged design), which goes with it.
    std::vector<caravo_angled_grip*> refused;
    for (caravo_angled_grip* grip : collect_angled_grips()) {
        vector3<int> size = grip->get_size();
        vector3<int> p = transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), grip, this);
        // A grip pushed into the left half from the right edge stays right.
        if (p.x < get_width() / 2 && p.x > 500) {
            p.x = get_width() - size.x;
        }
        bool kept = grip->adapt_placing_position(grip, p, this);
        if (kept) {
            grip->set_position(p);
            kept = grip->adapt_placing_size(grip, size, this);
        }
        if (kept) {
            grip->set_size(size);
            grip->recalc_primitives();
        } else {
            get_debug().log(DEBUG_TRACE, "Caravo door " + get_id() + ": angled grip " + grip->get_id() +
                                             " deleted, the door no longer takes it there");
            refused.push_back(grip);
        }
    }
    delete_collected(*this, refused);
}

} // namespace caravo

} // namespace zel::doors
