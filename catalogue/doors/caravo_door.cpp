// The Caravo door's two faces: which segments show their panel, flipping the
// door and which panel may be taken away.
#include "catalogue/doors/caravo_parts.h"

#include "catalogue/doors/caravo_grip.h"
#include "catalogue/doors/door_lookups.h"
#include "catalogue/doors/filling.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"

#include <typeinfo>

namespace zel::doors {

namespace caravo {

namespace {

// The variant of a main taken to its neighbour of the same class: the
// opposite one of the pair. Dividers of different classes stay.
void propagate_variant(const div_profile* from, div_profile* to)
{
    // The null tests come first because typeid on a dereferenced null pointer throws. typeid
    // compares the dynamic classes, so the casts of `to` below succeed whenever those of `from`
    // do.
    if (!from || !to || typeid(*from) != typeid(*to)) {
        return;
    }
    if (const auto* h = dynamic_cast<const caravo_main_div_profile<1>*>(from)) {
        auto* target = dynamic_cast<caravo_main_div_profile<1>*>(to);
        // Horizontal mains pair variants 1 and 2, vertical ones 3 and 4. A source variant outside
        // its pair leaves the target as it was.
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
    // Divider k stands between segments k and k + 1. A segment between two dividers is therefore
    // handed to both, first as the `after` of the lower-numbered one, then as the `before` of the
    // next.
    for (unsigned k = 0; k < f.get_div_profile_count(); ++k) {
        div_profile* p = f.get_div_profile(k);
        if (!p) {
            continue;
        }
        segment* before = k < f.get_segment_count() ? f.get_segment(k) : nullptr;
        segment* after = k + 1 < f.get_segment_count() ? f.get_segment(k + 1) : nullptr;
        // In a horizontal division the lower index lies below its divider, so `before` gets side 3
        // (below) and `after` side 2 (above).
        p->apply_segment_visibility(before, p->is_vertical() ? 0 : 3);
        p->apply_segment_visibility(after, p->is_vertical() ? 1 : 2);
    }
}

segment* first_segment(const segmented_filling& f)
{
    return f.get_segment_count() > 0 ? f.get_segment(0) : nullptr;
}

} // namespace

template <int First> int caravo_main_div_profile<First>::get_segment_visibility(int side_kind) const
{
    // Horizontal: below (3) the first variant, above (2) the second;
    // vertical: left (0) the first, right (1) the second.
    const int first_side = First == 1 ? 3 : 0;
    const int second_side = First == 1 ? 2 : 1;
    // The answer is 1 on the side that the variant selects and 2 on the other. With First = 3 and
    // variant 4, side 0 gives 2 and side 1 gives 1. A variant outside the pair gives 2 on both
    // sides.
    if (side_kind == first_side) {
        return m_variant == First ? 1 : 2;
    }
    if (side_kind == second_side) {
        return m_variant == First + 1 ? 1 : 2;
    }
    return 2;
}

template <int First> void caravo_main_div_profile<First>::flip()
{
    if (m_variant == First) {
        m_variant = First + 1;
    } else if (m_variant == First + 1) {
        m_variant = First;
    }
}

// The template bodies stand in this source file, so the two values of First in use are
// instantiated here for other units to link against. A further value would need its own lines.
template int caravo_main_div_profile<1>::get_segment_visibility(int) const;
template int caravo_main_div_profile<3>::get_segment_visibility(int) const;
template void caravo_main_div_profile<1>::flip();
template void caravo_main_div_profile<3>::flip();

int caravo_straight_h_div_profile_secondary::get_segment_visibility(int side_kind) const
{
    // The secondary keeps no variant here but reads that of its linked main, and answers 0 without
    // one. Its sides are the reverse of the main's: for variant 1 the main gives 1 below (3),
    // while the secondary gives 1 above (2).
    auto* self = const_cast<caravo_straight_h_div_profile_secondary*>(this);
    const auto* main = dynamic_cast<const caravo_straight_h_div_profile_main*>(self->get_linked());
    if (!main) {
        return 0;
    }
    if (side_kind == 2) {
        return main->get_variant() == 1 ? 1 : 2;
    }
    if (side_kind == 3) {
        return main->get_variant() == 2 ? 1 : 2;
    }
    return 2;
}

void caravo_door::sync_segment_structure(div_profile* reference)
{
    segmented_filling* front = get_front_segmented_filling(this);
    segmented_filling* back = get_back_segmented_filling(this);
    if (front && back) {
        const unsigned count = front->get_div_profile_count();
        // found == count stands for "no such divider in the front filling", which covers both a
        // null reference and a divider of another filling.
        unsigned found = count;
        for (unsigned i = 0; reference && i < count; ++i) {
            if (front->get_div_profile(i) == reference) {
                found = i;
                break;
            }
        }
        if (found < count) {
            // Variants spread outwards from the reference, each divider taking the opposite of the
            // one just set. With four horizontal mains and the reference at index 1 in variant 1,
            // the others become 2, 2 and 1 at indices 0, 2 and 3. A divider of another class keeps
            // its state, and the spreading goes on from it. The test k >= 1 ends the unsigned
            // countdown before it could wrap.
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
        // The back follows the spreading of variants because a linked secondary divider reads its
        // main's variant when asked. This step also runs when the door has no front filling.
        apply_divider_states(*back);
    }
    // Whether a grip may stand at an edge depends on which segments are hidden, so the grips are
    // checked once those states are settled.
    replace_angled_grips();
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
                // One flip is enough, since the sync carries it to the neighbours. Two mains in
                // variants 1 and 2 become 2 and 1; flipping the second as well would turn them
                // back to 1 and 2.
                flippable->flip();
                sync_segment_structure(p);
                break;
            }
        }
    } else if (segment* f = first_segment(*front)) {
        if (segment* b = first_segment(*back)) {
            // Without dividers the two faces swap their hidden states; the front's is saved first
            // because the next line overwrites it.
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
    // Being a child of the filling is not enough: the segment must also be in its list of
    // segments.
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
        // In an undivided door a panel may go only while both faces show theirs, so the opposite
        // panel remains.
        return (s == f && !s->is_hidden() && !b->is_hidden()) || (s == b && !s->is_hidden() && !f->is_hidden());
    }
    if (parent->is_vertically_segmented()) {
        const div_profile* before = parent->get_adjacent_div_profile(s, 0);
        const div_profile* after = parent->get_adjacent_div_profile(s, 1);
        // Each neighbour is asked about the side facing this segment: the left divider about its
        // right (1), the right one about its left (0). The 3 for a missing divider differs from 1,
        // so the door edge does not block deletion. A vertical main on the left in variant 4
        // answers 1 and blocks it; in variant 3 it answers 2.
        const int left = before ? before->get_segment_visibility(1) : 3;
        const int right = after ? after->get_segment_visibility(0) : 3;
        return left != 1 && right != 1;
    }
    return false;
}

void caravo_segment::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    segment::on_set_size(old_size, new_size);
    if (caravo_door* d = find_parent_caravo_door(this)) {
        for (caravo_angled_grip* grip : d->collect_angled_grips()) {
            grip->recalc_primitives();
        }
    }
}

bool caravo_door::do_add_object(object* child, bool& handled)
{
    if (auto* grip = dynamic_cast<caravo_angled_grip*>(child)) {
        // Set before the attempt, so a failed addition returns false with the grip still marked as
        // handled here and not passed to the base door.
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
    // Re-placing can delete grips that no longer fit, so it is left out while the door is being
    // read from XML or stands outside a system.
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
    // Edge 0 means the first segment and any other value the last, index 2 of three for example.
    // Both this segment and its facing one must exist, whichever side is asked about.
    const auto* s = dynamic_cast<const caravo_segment*>(front->get_segment(edge == 0 ? 0 : count - 1));
    const caravo_segment* m = s ? s->get_facing_segment() : nullptr;
    if (!s || !m) {
        return false;
    }
    // Side 0 needs the front segment hidden, side 1 the facing one; other sides are refused.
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
            // The flag is cleared as well as set, so repeated calls leave it matching the
            // segment's present parent.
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
    // The list is a separate vector built before the loop, so deleting a grip below does not
    // disturb the iteration.
    for (caravo_angled_grip* grip : collect_angled_grips()) {
        vector3<int> size = grip->get_size();
        // The grip's centre in door coordinates, not its corner, decides which half it is in. In a
        // door 1600 wide a centre at 700 is moved, while one at 60 stays left. Up to a width of
        // 1000 the correction below cannot apply, as no centre is both under half the width and
        // over 500.
        vector3<int> p = transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), grip, this);
        // A grip pushed into the left half from the right edge stays right.
        if (p.x < get_width() / 2 && p.x > 500) {
            p.x = get_width() - size.x;
        }
        bool kept = grip->adapt_placing_position(grip, p, this);
        if (kept) {
            // The position is set before the size is adapted, so that step sees the grip at its
            // new place. A refusal at either step leads to deletion.
            grip->set_position(p);
            kept = grip->adapt_placing_size(grip, size, this);
        }
        if (kept) {
            grip->set_size(size);
            grip->recalc_primitives();
        } else {
            // Logged before the deletion because the message reads the grip's id.
            get_debug().log(DEBUG_TRACE, "Caravo door " + get_id() + ": angled grip " + grip->get_id() +
                                             " deleted, the door no longer takes it there");
            object* parent = grip->get_parent();
            if (parent) {
                parent->delete_child(grip);
            }
        }
    }
}

} // namespace caravo

} // namespace zel::doors
