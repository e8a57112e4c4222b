// The bottom-rolling Tarvel door styles: factories, doors and their rings.
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"

namespace doors_tarvel_styles {

// A one-segment filling whose filling and segment are of the depth.
zel::doors::segmented_filling* face_filling(int depth)
{
    zel::doors::segmented_filling* f = zel::doors::one_segment_filling();
    f->set_depth(depth);
    // The segment keeps a depth of its own, so setting the filling's is not enough. The count is
    // tested first because segment 0 is used without a null check.
    if (f->get_segment_count() > 0) {
        f->get_segment(0)->set_depth(depth);
    }
    return f;
}

// The closed path of a frame ring round a door W x H: 25 in from the sides,
// 8 from the bottom and top.
void ring_path(primitives::path_extrusion& ring, double w, double h)
{
    // The same ring is refilled at each recalculation. Without clearing, four more corners would
    // join the old ones.
    ring.clear_path();
    // Corners are relative to the ring's own position, which rebuild_frame_rings puts at (25, 8),
    // so 50 and 16 take off the inset of both ends. For a door 10000 x 20000 the far corner is
    // (9950, 19984), which lands at (9975, 19992) on the door.
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, h - 16, 0),
                                     vector3<double>(w - 50, h - 16, 0), vector3<double>(w - 50, 0, 0)}) {
        ring.add_path_vertex(p);
    }
    ring.set_closed(true);
}

} // namespace doors_tarvel_styles

namespace zel::doors::tarvel {

rolling_factory::rolling_factory()
{
    set_default_backside_colors("");
}

filling* make_tarvel_filling(int profile_kind, int pair_depth, int face_depth)
{
    if (profile_kind != 2 && profile_kind != 4) {
        return one_segment_filling();
    }
    auto* pair = new double_filling(&catalogue_translations);
    for (bool back : {false, true}) {
        pair->set_filling(back, doors_tarvel_styles::face_filling(face_depth));
    }
    pair->set_depth(pair_depth);
    return pair;
}

filling* rolling_factory::create_filling()
{
    // The depth is looked up through the concrete factory's override, even for kinds whose
    // one-segment filling then ignores it.
    const int kind = get_profile_kind();
    return make_tarvel_filling(kind, double_filling_depth(kind), 80);
}

base_bottom_profile* rolling_factory::create_bottom_profile()
{
    return new tarvel_bottom_profile(&catalogue_translations);
}

refcount_ptr<color_group> part_color_group(const tarvel::door& d, const object* part, const char* key)
{
    // A mid panel's group comes from the door itself and the key is ignored, whatever style asks.
    if (dynamic_cast<const mid_segment*>(part)) {
        return d.get_mid_segment_colors();
    }
    return find_color_group(key);
}

void rebuild_frame_rings(const tarvel::door& d, primitives::path_extrusion& front, primitives::path_extrusion& back)
{
    const double w = d.get_width();
    const double h = d.get_height();
    doors_tarvel_styles::ring_path(front, w, h);
    front.set_position(vector3<double>(25, 8, d.get_depth() - 15));
    doors_tarvel_styles::ring_path(back, w, h);
    back.set_position(vector3<double>(25, 8, 0));
    // Only the left profile is asked. Without one the rings are still shaped and placed but their
    // colour is left as it was.
    if (const base_profile* left = d.get_side_profile(false)) {
        apply_color_to_primitive(&front, left->get_color(), false);
        apply_color_to_primitive(&back, left->get_color(), false);
    }
}

int framed_filling_top_offset(const tarvel::door& d)
{
    switch (get_tarvel_profile_kind(&d)) {
    case 1:
    case 2:
        return 33;
    case 3:
    case 4:
        return 10;
    default:
        return 0;
    }
}

refcount_ptr<color_group> framed_part_color_group(const tarvel::door& d, const object* part)
{
    const auto* sized = dynamic_cast<const sized_object*>(part);
    // The limit is exclusive: 27900 still takes the normal group, 27901 the tall one. Mid panels
    // are ruled out here so that a tall one still reaches its own group below. A null part fails
    // the cast and gets the normal group.
    if (sized && !dynamic_cast<const tarvel::mid_segment*>(part) && sized->get_height() > 27900) {
        return find_color_group("ALLOWED_COLORS_TARVEL_FRAMED_TALL");
    }
    return part_color_group(d, part, "ALLOWED_COLORS_TARVEL_FRAMED");
}

base_profile* side_profile_of_kind(door_factory& factory, bool frameless)
{
    const int kind = factory.get_profile_kind();
    // The double-sided kind is the single-sided one plus 1, so frameless styles match 3 and 4,
    // framed ones 1 and 2. A framed factory of kind 3 matches neither, keeps its default colours
    // and gets the framed single-sided profile.
    const int single = frameless ? 3 : 1;
    if (kind == single || kind == single + 1) {
        factory.set_default_door_colors(frameless ? "DEFAULT_TARVEL_FRAMELESS" : "DEFAULT_DOORS");
    }
    if (kind == single + 1) {
        // One branch is cast to the base type because two unrelated derived pointers have no
        // common type in a conditional expression.
        return frameless ? static_cast<base_profile*>(new tarvel_frameless_d_profile(&catalogue_translations))
                         : new tarvel_std_d_profile(&catalogue_translations);
    }
    return frameless ? static_cast<base_profile*>(new tarvel_frameless_s_profile(&catalogue_translations))
                     : new tarvel_std_s_profile(&catalogue_translations);
}

} // namespace zel::doors::tarvel

namespace zel::doors::tarvel_b {

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new tarvel::tarvel_std_s_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    // The visitor is first offered this exact door type. Only if it declines, and go_up is set,
    // are the base types tried.
    return visit_as<door>(*this, v) || (go_up && tarvel::door::accept(v, go_up));
}

base_profile* d_factory::create_side_profile()
{
    return tarvel::side_profile_of_kind(*this, false);
}

int d_factory::double_filling_depth(int profile_kind) const
{
    const auto* line = dynamic_cast<const tarvel_rolling_info*>(get_doors_info_entry(style::line));
    // The cast gives null when the line has no entry or one of another type. The built-in depths
    // then apply: 330 for kind 4, 404 for any other.
    return line ? line->get_double_filling_depth(profile_kind) : (profile_kind == 4 ? 330 : 404);
}

d_factory& d_factory::instance()
{
    // Built on the first call, so users need not care about the order in which static objects are
    // initialised.
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::tarvel_b

namespace zel::doors::tarvel_b_frameless {

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new tarvel::tarvel_frameless_s_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && tarvel::door::accept(v, go_up));
}

base_profile* d_factory::create_side_profile()
{
    // The flag selects kinds 3 and 4. A framed kind set on this factory still yields a frameless
    // single-sided profile.
    return tarvel::side_profile_of_kind(*this, true);
}

int d_factory::double_filling_depth(int profile_kind) const
{
    const auto* line = dynamic_cast<const tarvel_frameless_rolling_info*>(get_doors_info_entry(style::line));
    return line ? line->get_double_filling_depth(profile_kind) : (profile_kind == 4 ? 330 : 404);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::tarvel_b_frameless
