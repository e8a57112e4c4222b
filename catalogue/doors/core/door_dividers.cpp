// Putting divider profiles into a door: a copy of the given divider goes
// into the right filling and cuts the segment it falls into in two; the two
// faces of a double filling of the Tarvel kind stay divided alike. The
// divider given is a template that the caller keeps.
#include "catalogue/base/flag_names.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"

namespace doors_door_dividers {

using zel::doors::div_profile;
using zel::doors::door;
using zel::doors::double_filling;
using zel::doors::segment;
using zel::doors::segmented_filling;

void take_profile_color(const door& d, zel::object& o)
{
    if (const zel::doors::base_profile* left = d.get_side_profile(false)) {
        if (left->get_color()) {
            o.set_color(left->get_color());
        }
    }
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

// The segment at the height, else the first one; null in a filling without segments.
segment* segment_to_cut(const segmented_filling& f, int y)
{
    segment* s = f.get_segment_at_height(y);
    if (!s && f.get_segment_count() > 0) {
        s = f.get_segment(0);
    }
    return s;
}

// The centre height of a divider, its half height taken towards zero.
int centre_of(const div_profile& p)
{
    return p.get_position().y + p.get_height() / 2;
}

} // namespace doors_door_dividers

namespace zel::doors {

void insert_div_profile_copy(door& d, const div_profile& v, segmented_filling& f)
{
    const int y = v.get_position().y;
    segment* s = doors_door_dividers::segment_to_cut(f, y);
    auto* copy = static_cast<div_profile*>(v.clone());
    f.add_div_profile(copy);
    doors_door_dividers::take_profile_color(d, *copy);
    if (s) {
        doors_door_dividers::add_cut_segment(f, *s, v.get_position());
    }
    f.update_layout();
}

void mirror_segmentation(double_filling& pair, bool source_back)
{
    auto* src = dynamic_cast<segmented_filling*>(pair.get_filling(source_back));
    auto* dst = dynamic_cast<segmented_filling*>(pair.get_filling(!source_back));
    if (!src || !dst) {
        return;
    }
    const unsigned count = src->get_div_profile_count();
    for (unsigned i = 0; i < count; ++i) {
        const div_profile* from = src->get_div_profile(i);
        const div_profile* there = i < dst->get_div_profile_count() ? dst->get_div_profile(i) : nullptr;
        if (!from || (there && doors_door_dividers::centre_of(*there) == doors_door_dividers::centre_of(*from))) {
            continue;
        }
        auto* copy = static_cast<div_profile*>(from->clone());
        dst->add_div_profile(copy);
        segment* s = doors_door_dividers::segment_to_cut(*dst, copy->get_position().y);
        const segment* next = i + 1 < src->get_segment_count() ? src->get_segment(i + 1) : nullptr;
        if (s && next) {
            doors_door_dividers::add_cut_segment(*dst, *s, next->get_position());
        }
    }
    dst->update_layout();
}

void door::take_div_profile(div_profile* offered)
{
    add_div_profile(offered);
    if (offered && !offered->get_parent()) {
        delete offered;
    }
}

void door::add_div_profile(div_profile* v)
{
    if (!v) {
        return;
    }
    if (v->places_itself()) {
        v->place_in_door(this);
        return;
    }
    doors_door_dividers::take_profile_color(*this, *v);
    filling* f = get_filling();
    auto* target = dynamic_cast<segmented_filling*>(f);
    auto* pair = dynamic_cast<double_filling*>(f);
    segmented_filling* other = nullptr;
    if (pair) {
        const bool back = v->get_flag(FLAG_DOUBLE_FILLING_BACK);
        target = dynamic_cast<segmented_filling*>(pair->get_filling(back));
        other = dynamic_cast<segmented_filling*>(pair->get_filling(!back));
    }
    if (pair && other && other->get_div_profile_count() > 0 && dynamic_cast<div_profile_tarvel*>(v)) {
        const bool both_divided = target && target->get_div_profile_count() > 0;
        if (both_divided) {
            insert_div_profile_copy(*this, *v, *other);
        }
        mirror_segmentation(*pair, !v->get_flag(FLAG_DOUBLE_FILLING_BACK));
        if (both_divided) {
            for (segmented_filling* side : {target, other}) {
                side->rehome_decor_profiles();
                side->distribute_div_profiles();
            }
        }
        return;
    }
    if (!target) {
        return;
    }
    div_profile* copy = make_div_profile(v);
    const int y = v->get_position().y;
    if (copy) {
        segment* s = doors_door_dividers::segment_to_cut(*target, y);
        target->add_div_profile(copy);
        doors_door_dividers::take_profile_color(*this, *copy);
        if (s) {
            doors_door_dividers::add_cut_segment(*target, *s, v->get_position());
        }
    }
    target->update_layout();
    target->rehome_decor_profiles();
    target->distribute_div_profiles();
    target->distribute_div_profiles();
}

} // namespace zel::doors
