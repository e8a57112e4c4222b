// zel::drawer_sub_module and zel::drawer_sub_module_v2: their boards, texts
// and drawer layout; their placing in a walled module, the doors in front
// and the check in catalogue/drawers/drawer_sub_module_placing.cpp.
#include "catalogue/drawers/drawer_sub_module.h"

#include "catalogue/base/object_text.h"
#include "catalogue/base/measure_obj.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"
#include "util/decimal.h"
#include "util/number_format.h"

#include <cmath>
#include <vector>

namespace zel {

namespace drawers_drawer_sub_module {

// Both constructors start from this size. Its height of 3620 holds two 1230 steps, so
// fill_with_drawers proposes two drawers in either generation.
const vector3<int> sub_module_size{2120, 3620, 3940};
// The first generation's drawer pitch and its side boards' width.
constexpr int pitch_v1 = 1230;
// The drawers start at this x and lose it at both ends: a width of 2120 leaves 2120 - 2 x 380 =
// 1360.
constexpr int side_v1 = 380;
// The bottom board of both generations.
constexpr int bottom_board = 220;

// The allowed value nearest to the value (the lower on equal distance);
// the value itself without any.
int nearest(const std::vector<int>& values, int value)
{
    measure_obj allowed;
    for (int v : values) {
        allowed.add_value(v);
    }
    // No level is left when the sub-module is too low for the drawer; the drawer then keeps the
    // height it was asked at.
    if (allowed.empty()) {
        return value;
    }
    int out = value;
    allowed.snap(value, out);
    return out;
}

// Direct children only, in child order, derived drawer classes included. The pointers stay owned
// by the parent.
std::vector<variable_size_drawer*> drawer_children(const object* o)
{
    std::vector<variable_size_drawer*> found;
    for (object* child : o->get_child_objects()) {
        if (auto* d = dynamic_cast<variable_size_drawer*>(child)) {
            found.push_back(d);
        }
    }
    return found;
}

// A sub-module's drawers: inlaying variable drawers that are no trouser rack.
bool accepted_drawer(const object* o)
{
    // The cast of a null object gives null, so null is refused here, before a caller's further
    // test reads the object.
    const auto* d = dynamic_cast<const variable_size_drawer*>(o);
    return d && !d->is_onlaying() && !dynamic_cast<const pants_drawer_rack*>(o);
}

// Every drawer child at its current place takes the layout's place and size
// for (width, its height, depth).
template <class Sub> void lay_out(Sub& sub)
{
    // A template because the two generations share no base that declares these layout calls.
    // Position and size are both asked before either is set, so neither answer sees a half-moved
    // drawer. The drawer's own height goes in and comes back unchanged.
    for (variable_size_drawer* d : drawer_children(&sub)) {
        const vector3<int> at = sub.get_drawer_position(d, d->get_position());
        const vector3<int> extent =
            sub.get_drawer_size(d, vector3<int>(sub.get_width(), d->get_height(), sub.get_depth()));
        d->set_position(at);
        d->set_size(extent);
    }
}

// A new inlaying variable drawer of the line's single height, laid out by
// the sub-module at the proposed height, added and placed.
template <class Sub> void add_drawer(Sub& sub, int proposed_y)
{
    const interior_info* info = sub.get_interior_info();
    auto* d = new variable_size_drawer(sub.get_repository());
    d->set_front_height(info ? info->get_drawer_min_height(false) : 1190);
    // Must come before add_child_object: accept_object refuses an onlaying drawer.
    d->set_onlaying(false);
    const vector3<int> at = sub.get_drawer_position(d, vector3<int>(0, proposed_y, 0));
    d->set_position(at);
    const vector3<int> extent =
        sub.get_drawer_size(d, vector3<int>(sub.get_width(), d->get_height(), sub.get_depth()));
    d->set_size(extent);
    // A refused drawer never got a parent, so it is still owned here and has to be deleted.
    if (!sub.add_child_object(d)) {
        delete d;
        return;
    }
    d->place(at, extent);
}

// A sub-module read outside a module is kept as it was saved, told once.
void tell_outside_module(const interior_object& sub)
{
    // A missing parent fails the cast as well and is logged the same way. Nothing is changed here
    // and reading goes on.
    if (!dynamic_cast<const module*>(sub.get_parent())) {
        get_debug().log(DEBUG_ERROR, "The drawer sub-module " + sub.get_id() +
                                         " was read outside a module: it keeps its drawers as saved");
    }
}

} // namespace drawers_drawer_sub_module

using namespace drawers_drawer_sub_module;

// ---- First generation ----

drawer_sub_module::drawer_sub_module(translation_repository* repository) : interior_object(repository)
{
    set_id("drawer_sub_module");
    // Depth is not a free move axis; z comes from the placing.
    set_move_axes(vector3b(true, true, false));
    set_resize_axes(vector3b(true, true, true));
    set_size(sub_module_size);
}

object* drawer_sub_module::do_clone() const
{
    return new drawer_sub_module(*this);
}

std::string drawer_sub_module::class_id() const
{
    return qrv_drawer_sub_module;
}

std::string drawer_sub_module::get_qtx_group_code() const
{
    return "I016";
}

void drawer_sub_module::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // The bottom board is coloured even while it is not shown, so it already matches when the lock
    // flag brings it in.
    for (primitives::box* b : {&m_left_side, &m_right_side, &m_top, &m_bottom}) {
        apply_color_to_primitive(b, new_color, false);
    }
    set_need_prim_update();
}

void drawer_sub_module::recalc_primitives()
{
    const interior_info* info = get_interior_info();
    // Without a line there is no board thickness; the boards keep the sizes they had.
    if (!info) {
        return;
    }
    const int t = info->get_default_thickness(nullptr, nullptr);
    // The sides stand on the bottom board only when it is shown, otherwise on the floor of the
    // sub-module. With height 3620, a top of 220 and the lock flag they run from 220 to 3400,
    // where the top begins.
    const int b = get_flag(FLAG_DRAWER_SUB_MODULE_FOR_LOCK) ? bottom_board : 0;
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    m_left_side.set_size(vector3<int>(side_v1, h - t - b, d));
    m_left_side.set_position(vector3<int>(0, b, 0));
    m_right_side.set_size(vector3<int>(side_v1, h - t - b, d));
    m_right_side.set_position(vector3<int>(w - side_v1, b, 0));
    m_top.set_size(vector3<int>(w, t, d));
    m_top.set_position(vector3<int>(0, h - t, 0));
    m_bottom.set_size(vector3<int>(w, bottom_board, d));
    m_bottom.set_position(vector3<int>(0, 0, 0));
}

void drawer_sub_module::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_left_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_top, CATEGORY_ALL_VIEWS, flags);
    // The same flag decides in recalc_primitives whether the sides are raised; the two tests must
    // stay alike or the sides would overlap the bottom board or float.
    if (get_flag(FLAG_DRAWER_SUB_MODULE_FOR_LOCK)) {
        add_primitive(&m_bottom, CATEGORY_ALL_VIEWS, flags);
    }
}

std::string drawer_sub_module::get_display_name() const
{
    const char* key =
        get_flag(FLAG_DRAWER_SUB_MODULE_FOR_LOCK) ? UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK : "ODN_DRAWER_SUB_MODULE";
    // Tenths of a millimetre become whole millimetres, then whole 123 mm steps: 3620 gives 362,
    // then "H2".
    return object_text(*this, key) + " H" + std::to_string(get_height() / 10 / 123);
}

bool drawer_sub_module::accept_object(object* o)
{
    return accepted_drawer(o);
}

bool drawer_sub_module::adapt_size(vector3<int>&)
{
    return true;
}

void drawer_sub_module::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The layout reads the width, height and depth from the sub-module itself, not from the
    // arguments, so it runs after the base class has handled the change.
    interior_object::on_set_size(old_size, new_size);
    lay_out(*this);
}

void drawer_sub_module::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    tell_outside_module(*this);
    lay_out(*this);
}

int drawer_sub_module::get_height_type() const
{
    // The division drops the remainder before the multiplication: 3620 gives 2 x 1230 = 2460.
    return get_height() / pitch_v1 * pitch_v1;
}

object* drawer_sub_module::place(const vector3<int>& position, const vector3<int>& size)
{
    // The line is taken first, because the drawers added below get their front height from it.
    object* placed = place_taking_module_line(*this, position, size);
    // Only an empty sub-module is filled, so placing one again adds no second set of drawers.
    if (collect_variable_size_drawers_deep(this).empty()) {
        fill_with_drawers();
    }
    return placed;
}

void drawer_sub_module::fill_with_drawers()
{
    const int n = get_height() / pitch_v1;
    for (int i = 0; i < n; ++i) {
        // The proposals are only rough; get_drawer_position snaps them. At height 3620 with
        // drawers of 1190, 0 and 1230 become 40 and 1270, or 260 and 1490 with the lock flag.
        add_drawer(*this, i * pitch_v1);
    }
}

vector3<int> drawer_sub_module::get_drawer_position(const variable_size_drawer* drawer,
                                                    const vector3<int>& position) const
{
    vector3<int> p = position;
    p.x = side_v1;
    const int raise = get_flag(FLAG_DRAWER_SUB_MODULE_FOR_LOCK) ? bottom_board : 0;
    std::vector<int> levels;
    for (int i = 0; i < 10; ++i) {
        const int y = i * pitch_v1 + 40 + raise;
        // A level counts only if the drawer ends strictly below the sub-module's full height. At
        // 3620 and a drawer of 1190 the limit is 2430, so 40 and 1270 stay and 2500 drops out.
        if (y < get_height() - drawer->get_height()) {
            levels.push_back(y);
        }
    }
    p.y = nearest(levels, p.y);
    int e = get_depth();
    drawer->snap_depth(e);
    // What snapping takes off the full depth becomes space behind: if 3940 snaps to 3500, z is
    // 440.
    p.z = get_depth() - e;
    return p;
}

vector3<int> drawer_sub_module::get_drawer_size(const variable_size_drawer* drawer, const vector3<int>&) const
{
    // The reserve comes off before snapping, so the result is a depth the drawer allows. The
    // proposed size is not used.
    int depth = get_depth() - drawer->get_depth_reserve(this);
    drawer->snap_depth(depth);
    return vector3<int>(get_width() - 2 * side_v1, drawer->get_height(), depth);
}

// ---- Second generation ----

drawer_sub_module_v2::drawer_sub_module_v2(translation_repository* repository) : interior_object(repository)
{
    // The same id as the first generation's; class_id tells the two apart.
    set_id("drawer_sub_module");
    set_move_axes(vector3b(true, true, false));
    set_resize_axes(vector3b(true, true, true));
    set_size(sub_module_size);
}

object* drawer_sub_module_v2::do_clone() const
{
    return new drawer_sub_module_v2(*this);
}

std::string drawer_sub_module_v2::class_id() const
{
    return qrv_drawer_sub_module_v2;
}

std::string drawer_sub_module_v2::get_qtx_group_code() const
{
    return "I016";
}

void drawer_sub_module_v2::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    for (primitives::box* b : {&m_left_side, &m_right_side, &m_top, &m_bottom, &m_right_spacer, &m_left_spacer}) {
        apply_color_to_primitive(b, new_color, false);
    }
    set_need_prim_update();
}

void drawer_sub_module_v2::recalc_primitives()
{
    const interior_info* info = get_interior_info();
    if (!info) {
        return;
    }
    const int t = info->get_default_thickness(this, nullptr);
    const int s = m_side_thickness;
    const int l = m_left_spacer_width;
    const int r = m_right_spacer_width;
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // The clear height between bottom and top board. Unlike in the first generation the bottom
    // board is always there, so the sides always start above it.
    const int inner = h - t - bottom_board;
    m_left_side.set_size(vector3<int>(s, inner, d - get_front_gap()));
    // Across the width come left spacer, side, drawers, side, right spacer. With width 2120, sides
    // of 220, no left spacer and a right one of 300, the right side starts at 1600, where the
    // drawers end.
    m_left_side.set_position(vector3<int>(l, bottom_board, 0));
    m_right_side.set_size(vector3<int>(s, inner, d - get_front_gap()));
    m_right_side.set_position(vector3<int>(w - r - s, bottom_board, 0));
    m_left_spacer.set_size(vector3<int>(l, inner, s));
    // The side thickness serves here as the spacer's depth: at depth 3940 it reaches from 3040 to
    // 3260.
    m_left_spacer.set_position(vector3<int>(0, bottom_board, d - 900));
    m_right_spacer.set_size(vector3<int>(r, inner, s));
    m_right_spacer.set_position(vector3<int>(w - r, bottom_board, d - 900));
    // Behind a locked door the top is shortened by the same 140 that drawer_depth takes off; the
    // bottom board keeps the full depth.
    m_top.set_size(vector3<int>(w, t, m_behind_locked_door ? d - 140 : d));
    m_top.set_position(vector3<int>(0, h - t, 0));
    m_bottom.set_size(vector3<int>(w, bottom_board, d));
    m_bottom.set_position(vector3<int>(0, 0, 0));
}

void drawer_sub_module_v2::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_left_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_top, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_bottom, CATEGORY_ALL_VIEWS, flags);
    // The hinge kind, not the spacer width, decides whether a spacer is shown.
    if (m_left_hinge != 0) {
        add_primitive(&m_left_spacer, CATEGORY_ALL_VIEWS, flags);
    }
    if (m_right_hinge != 0) {
        add_primitive(&m_right_spacer, CATEGORY_ALL_VIEWS, flags);
    }
}

double drawer_sub_module_v2::get_height_number() const
{
    // Whole-number division throughout; only the result becomes a double, so 3620 gives 2.0.
    return get_height() / 10 / 123;
}

std::string drawer_sub_module_v2::get_display_name() const
{
    // Indexed by the hinge kind, which must stay within 0 to 2.
    static const char* const left_parts[] = {"-/", "110/", "155/"};
    static const char* const right_parts[] = {"-", "110", "155"};
    const char* key = m_behind_locked_door ? UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK : "ODN_DRAWER_SUB_MODULE";
    // An overriding get_height_number may return a fraction. Rounding to whole tenths first keeps
    // binary remainders out of the text: 2.5 becomes 25 tenths.
    const auto tenths = static_cast<std::int64_t>(std::llround(get_height_number() * 10.0));
    const std::string number =
        util::format_one_place(util::decimal::from_micros(tenths * (util::decimal::one / 10)));
    return object_text(*this, key) + " H" + number + " " + left_parts[m_left_hinge] + right_parts[m_right_hinge];
}

std::string drawer_sub_module_v2::get_extra_text() const
{
    std::string text;
    // The wording is seen from the sub-module: an inset below it means the sub-module is the one
    // for above the inset. With both flags the notes are joined by " / ".
    if (get_flag(FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW)) {
        text = object_text(*this, "PRN_FOR_ABOVE_GLASS_INSET");
    }
    if (get_flag(FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE)) {
        text += (text.empty() ? "" : " / ") + object_text(*this, "PRN_FOR_BELOW_GLASS_INSET");
    }
    return text;
}

bool drawer_sub_module_v2::accept_object(object* o)
{
    // Classes derived from the variable drawer, such as the pull-out shelf, pass the first test
    // but are stopped by the exact class id.
    return accepted_drawer(o) && o->class_id() == qrv_variable_size_drawer;
}

bool drawer_sub_module_v2::adapt_size(vector3<int>&)
{
    return true;
}

void drawer_sub_module_v2::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    lay_out(*this);
}

void drawer_sub_module_v2::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    tell_outside_module(*this);
    // No layout yet: drawer width and x depend on the hinge spacers, which are known only once the
    // doors are read.
    m_doors_changed = true;
}

int drawer_sub_module_v2::get_height_type() const
{
    // The pitch given to set_raster must not be zero; this and fill_with_drawers divide by it.
    return get_height() / m_drawer_pitch * m_drawer_pitch;
}

object* drawer_sub_module_v2::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = place_taking_module_line(*this, position, size);
    if (collect_variable_size_drawers_deep(this).empty()) {
        fill_with_drawers();
    }
    // Comes last, because the doors set the spacers and the lock state, and the drawers just added
    // must be laid out again for them.
    update_from_doors();
    return placed;
}

void drawer_sub_module_v2::fill_with_drawers()
{
    const int n = get_height() / m_drawer_pitch;
    for (int i = 0; i < n; ++i) {
        // Proposals of 220 and 1450 snap to the levels 260 and 1490.
        add_drawer(*this, i * m_drawer_pitch + bottom_board);
    }
}

int drawer_sub_module_v2::drawer_depth(const variable_size_drawer* drawer) const
{
    // Position and size both use this result, so a drawer's z and depth always fit together. At
    // depth 3940 there is 3640 less the reserve to snap, or 3500 less the reserve behind a locked
    // door.
    int depth = get_depth() - get_front_gap() - drawer->get_depth_reserve(this) - (m_behind_locked_door ? 140 : 0);
    drawer->snap_depth(depth);
    return depth;
}

vector3<int> drawer_sub_module_v2::get_drawer_position(const variable_size_drawer* drawer,
                                                       const vector3<int>& position) const
{
    vector3<int> p = position;
    p.x = m_left_spacer_width + m_side_thickness;
    std::vector<int> levels;
    for (int i = 0; i < 10; ++i) {
        // 260 is the bottom board of 220 plus the 40 clearance the first generation also uses.
        const int y = i * m_drawer_pitch + 260;
        if (y < get_height() - drawer->get_height()) {
            levels.push_back(y);
        }
    }
    p.y = nearest(levels, p.y);
    // The drawer ends 80 behind the sub-module's front, or 220 (80 + 140) behind a locked door. A
    // drawer depth of 3500 in 3940 gives z 360 and an end at 3860.
    p.z = get_depth() - drawer_depth(drawer) - (m_behind_locked_door ? 220 : 80);
    return p;
}

vector3<int> drawer_sub_module_v2::get_drawer_size(const variable_size_drawer* drawer, const vector3<int>&) const
{
    return vector3<int>(get_width() - m_right_spacer_width - m_left_spacer_width - 2 * m_side_thickness,
                        drawer->get_height(), drawer_depth(drawer));
}

void drawer_sub_module_v2::lay_out_drawers()
{
    // A member, so that code outside this source file can reach the template defined here.
    lay_out(*this);
}

void drawer_sub_module_v2::align_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip)
{
    // A null grip fails the cast and so counts as not push-to-open.
    const bool push = dynamic_cast<const grip_zubor*>(grip) != nullptr;
    for (variable_size_drawer* other : drawer_children(this)) {
        if (other == drawer) {
            continue;
        }
        const bool other_push = dynamic_cast<const grip_zubor*>(other->get_grip()) != nullptr;
        // Drawers that already open the same way keep the grip they have, even if it is another
        // model.
        if (push == other_push) {
            continue;
        }
        // The flag is up only while replace_grip runs and marks the change as a follow-on one.
        // Keep the three calls together; a return between them would leave it set.
        other->set_flag(FLAG_PASSIVE_GRIP_CHANGE);
        other->replace_grip(grip);
        other->remove_flag(FLAG_PASSIVE_GRIP_CHANGE);
    }
}

} // namespace zel
