// zel::walled_module: side-panel links, internal width, the free width
// between dividers, shelf lookups, the shelf count of the stability check,
// duplicate-shelf removal and the even distribution of shelves.
#include "catalogue/interiors/walled_module.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/interiors/mod_int_side_mv_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// The dividers of get_internal_x_range: internal sides, drawer box blendes
// and variable-size drawer blendes.
bool walled_module_is_divider(const object* o, bool with_drawer_blendes)
{
    if (dynamic_cast<const module_internal_side*>(o)) {
        return true;
    }
    if (dynamic_cast<const drawer_box_blende*>(o)) {
        return true;
    }
    return with_drawer_blendes && dynamic_cast<const variable_size_drawer_blende*>(o);
}

// The free width at a point between the children that count as dividers,
// with the dividers that set its two ends.
template <class IsDivider>
std::pair<std::pair<int, int>, std::pair<object*, object*>>
walled_module_free_width(const walled_module& m, const vector3<int>& point, IsDivider is_divider)
{
    int left = 0;
    int right = m.get_internal_width();
    object* left_divider = nullptr;
    object* right_divider = nullptr;
    for (object* child : m.get_child_objects()) {
        const auto* divider = dynamic_cast<const sized_object*>(child);
        if (!divider || !is_divider(child)) {
            continue;
        }
        const vector3<int>& p = divider->get_position();
        const vector3<int> s = divider->get_size();
        if (point.y < p.y || point.y >= p.y + s.y) {
            continue;
        }
        const int mid = p.x + s.x / 2;
        const int right_edge = p.x + s.x;
        if (right_edge > left && mid < point.x) {
            left = right_edge;
            left_divider = child;
        }
        if (p.x < right && point.x < mid) {
            right = p.x;
            right_divider = child;
        }
    }
    return {{left, right}, {left_divider, right_divider}};
}

std::vector<shelf*> walled_module_shelves(const walled_module& m)
{
    std::vector<shelf*> shelves;
    for (object* child : m.get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            shelves.push_back(s);
        }
    }
    return shelves;
}

bool walled_module_shelf_covers(const shelf* s, int x)
{
    return x >= s->get_position().x && x <= s->get_position().x + s->get_size().x;
}

std::vector<variable_size_drawer*> walled_module_drawers(const walled_module& m)
{
    std::vector<variable_size_drawer*> drawers;
    for (object* child : m.get_child_objects()) {
        if (auto* d = dynamic_cast<variable_size_drawer*>(child)) {
            drawers.push_back(d);
        }
    }
    return drawers;
}

bool walled_module_x_overlap(const sized_object* a, const sized_object* b)
{
    return a->get_position().x < b->get_position().x + b->get_size().x &&
           b->get_position().x < a->get_position().x + a->get_size().x;
}

bool walled_module_is_pants_rack(const object* o)
{
    return o->class_id() == "qrv_pants_drawer_rack";
}

constexpr char walled_module_left_side_key[] = "left_side";
constexpr char walled_module_right_side_key[] = "right_side";
constexpr char walled_module_internal_width_key[] = "internal_width";
constexpr char walled_module_manual_height_key[] = "manual_height";
constexpr char walled_module_slope_variant_key[] = "slope_variant";

} // namespace

std::vector<int> raster_shelf_levels(int height, int base_height, int shelf_offset, int spacing)
{
    std::vector<int> levels;
    if (spacing <= 0) {
        return levels;
    }
    const int start = shelf_offset + base_height;
    const int n = static_cast<int>(std::floor(static_cast<double>(height - start) / spacing + 0.5)) - 1;
    for (int i = 1; i <= n; ++i) {
        levels.push_back(base_height + i * spacing);
    }
    return levels;
}

std::vector<int> distributed_shelf_levels(int count, int base, int span)
{
    std::vector<int> levels;
    if (count <= 0) {
        return levels;
    }
    const int step = count > 1 ? span / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        levels.push_back(base + i * step);
    }
    return levels;
}

walled_module::walled_module(translation_repository* repository) : carcass_module(repository)
{
    const graphics::pen red(graphics::color(255, 0, 0), 2);
    m_error_line_1.set_pen(red);
    m_error_line_2.set_pen(red);
    make_error_box(m_error_box);
}

void walled_module::recalc_primitives()
{
    module::recalc_primitives();
    const vector3<int> size = get_size();
    const vector3<double> at(0.0, 0.0, get_backpanel_space());
    m_error_line_1.set_position(at);
    m_error_line_1[0] = vector3<double>(0.0, 0.0, 0.0);
    m_error_line_1[1] = vector3<double>(size.x, size.y, 0.0);
    m_error_line_2.set_position(at);
    m_error_line_2[0] = vector3<double>(size.x, 0.0, 0.0);
    m_error_line_2[1] = vector3<double>(0.0, size.y, 0.0);
    m_error_box.set_position(vector3<double>(0.0, 0.0, 0.0));
    m_error_box.set_size(vector3<double>(size));
    set_need_prim_update();
}

void walled_module::do_publish(unsigned flags)
{
    module::do_publish(flags);
    if (get_error_state() & 1) {
        add_primitive(&m_error_line_1, CATEGORY_LINES, flags);
        add_primitive(&m_error_line_2, CATEGORY_LINES, flags);
    }
    if (get_error_state() & 2) {
        add_primitive(&m_error_box, CATEGORY_LINES, flags);
    }
}

// The outline follows the error state at the next publish.
void walled_module::do_set_error_state(int state)
{
    module::do_set_error_state(state);
    set_need_prim_update();
}

void walled_module::do_reset_error_state()
{
    module::do_reset_error_state();
    set_need_prim_update();
}

void walled_module::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    if (get_object_space()) {
        fit_under_slopes();
    }
    set_internal_width(new_size.x);
    module::on_set_size(old_size, new_size);
    if (allows_contents()) {
        update_sloped_shelf();
        update_shelf_raster();
        adjust_top_shelf(this, old_size, new_size);
    }
}

void walled_module::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    module::do_read_from_xml(element, application, collection);
    m_left_side_id = read_text_value(element, walled_module_left_side_key, "");
    m_right_side_id = read_text_value(element, walled_module_right_side_key, "");
    const int internal_width = read_int_value(element, walled_module_internal_width_key, -1, 0, 10000000);
    set_internal_width(internal_width >= 0 ? internal_width : get_size().x);
    m_manual_height = read_bool_value(element, walled_module_manual_height_key, false);
    m_slope_variant = read_int_value(element, walled_module_slope_variant_key, 0, -1000, 1000);
    m_slope_fit_pending = true;
    set_flag("FLAG_RECALC_SHELF_DEPTHS");
}

void walled_module::do_write_to_xml(xml::tag& element) const
{
    module::do_write_to_xml(element);
    add_value(element, walled_module_left_side_key, m_left_side_id);
    add_value(element, walled_module_right_side_key, m_right_side_id);
    add_value(element, walled_module_internal_width_key, m_internal_width);
    add_value(element, walled_module_manual_height_key, m_manual_height);
    if (m_slope_variant != 0) {
        add_value(element, walled_module_slope_variant_key, m_slope_variant);
    }
}

int walled_module::get_slope_variant() const
{
    return m_slope_variant;
}

module_side* walled_module::get_left_side() const
{
    object_space* space = get_object_space();
    if (!space || m_left_side_id.empty()) {
        return nullptr;
    }
    return dynamic_cast<module_side*>(space->find_object(m_left_side_id));
}

module_side* walled_module::get_right_side() const
{
    object_space* space = get_object_space();
    if (!space || m_right_side_id.empty()) {
        return nullptr;
    }
    return dynamic_cast<module_side*>(space->find_object(m_right_side_id));
}

void walled_module::set_left_side(module_side* side)
{
    m_left_side_id = side ? side->get_id() : std::string();
}

void walled_module::set_right_side(module_side* side)
{
    m_right_side_id = side ? side->get_id() : std::string();
}

int walled_module::get_internal_width() const
{
    return m_internal_width;
}

void walled_module::set_internal_width(int width)
{
    // Whole millimetres, rounded down.
    m_internal_width = width >= 0 ? width - width % 10 : -((-width + 9) / 10 * 10);
}

bool walled_module::is_manual_height() const
{
    return m_manual_height;
}

void walled_module::set_manual_height(bool value)
{
    m_manual_height = value;
}

bool walled_module::allows_contents() const
{
    return true;
}

int walled_module::get_total_height() const
{
    return get_height();
}

bool walled_module::wants_shelf_below(const variable_size_drawer*) const
{
    return true;
}

bool walled_module::wants_shelf_above(const variable_size_drawer*) const
{
    return true;
}

std::pair<int, int> walled_module::get_internal_x_range(const vector3<int>& point) const
{
    return walled_module_free_width(*this, point, [](const object* o) { return walled_module_is_divider(o, true); })
        .first;
}

std::pair<object*, object*> walled_module::get_internal_x_range_alt(const vector3<int>& point) const
{
    return walled_module_free_width(*this, point, [](const object* o) { return walled_module_is_divider(o, false); })
        .second;
}

std::pair<object*, object*> walled_module::get_internal_x_range_ext(const vector3<int>& point,
                                                                    const std::vector<std::string>& class_ids) const
{
    const auto listed = [&class_ids](const object* o) {
        return dynamic_cast<const interior_object*>(o) &&
               std::find(class_ids.begin(), class_ids.end(), o->class_id()) != class_ids.end();
    };
    return walled_module_free_width(*this, point, listed).second;
}

std::pair<int, int> walled_module::get_internal_x_range_by_class(const vector3<int>& point,
                                                                 const std::vector<std::string>& class_ids) const
{
    const auto listed = [&class_ids](const object* o) {
        return dynamic_cast<const interior_object*>(o) &&
               std::find(class_ids.begin(), class_ids.end(), o->class_id()) != class_ids.end();
    };
    return walled_module_free_width(*this, point, listed).first;
}

shelf* walled_module::find_shelf_at(const vector3<int>& point) const
{
    shelf* found = nullptr;
    for (shelf* s : walled_module_shelves(*this)) {
        if (s->get_position().y < point.y && walled_module_shelf_covers(s, point.x) &&
            (!found || s->get_position().y > found->get_position().y)) {
            found = s;
        }
    }
    return found;
}

shelf* walled_module::find_shelf_at_position(const vector3<int>& point) const
{
    shelf* found = nullptr;
    for (shelf* s : walled_module_shelves(*this)) {
        if (s->get_position().y >= point.y && walled_module_shelf_covers(s, point.x) &&
            (!found || s->get_position().y < found->get_position().y)) {
            found = s;
        }
    }
    return found;
}

bool walled_module::count_shelves() const
{
    int count = 0;
    for (object* child : get_child_objects()) {
        if (const auto* s = dynamic_cast<const shelf*>(child)) {
            count += s->get_shelf_type() != 0 ? 1 : 0;
        } else if (dynamic_cast<const steel_shelf*>(child)) {
            ++count;
        }
    }
    if (count != 2) {
        return count > 2;
    }
    return has_back_panel();
}

void walled_module::remove_duplicate_shelves()
{
    const std::vector<shelf*> shelves = walled_module_shelves(*this);
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        if (shelves[i]->is_marked_for_delete()) {
            continue;
        }
        for (std::size_t j = i + 1; j < shelves.size(); ++j) {
            if (!shelves[j]->is_marked_for_delete() && shelves[j]->get_position() == shelves[i]->get_position() &&
                shelves[j]->get_size() == shelves[i]->get_size()) {
                shelves[j]->mark_for_delete(true);
            }
        }
    }
    std::vector<shelf*> doomed;
    for (shelf* s : shelves) {
        if (s->is_marked_for_delete()) {
            doomed.push_back(s);
        }
    }
    delete_collected(*this, doomed, [this](object&, object& s) { delete_child(&s); });
}

void walled_module::update_shelf_flags()
{
    const std::vector<variable_size_drawer*> drawers = walled_module_drawers(*this);
    for (variable_size_drawer* d : drawers) {
        d->remove_flag("FLAG_SHELF_BELOW");
        d->remove_flag("FLAG_SHELF_ABOVE");
    }
    // Shelves that lie within the thickness of an onlaying front's bottom or
    // top edge sit behind that front; one hit by both lies inside a front.
    std::vector<shelf*> doomed;
    for (shelf* s : walled_module_shelves(*this)) {
        const int s_low = s->get_position().y;
        const int s_high = s_low + s->get_size().y;
        bool below_hit = false;
        bool above_hit = false;
        for (variable_size_drawer* d : drawers) {
            if (!d->is_onlaying() || !walled_module_x_overlap(s, d)) {
                continue;
            }
            const int front_bottom = d->get_position().y - std::min(d->get_front_overlap(3), 90);
            const int front_top = d->get_position().y + d->get_size().y + d->get_front_overlap(2);
            if (s_low < front_bottom && front_bottom < s_high) {
                below_hit = true;
                d->set_flag("FLAG_SHELF_BELOW");
            }
            if (s_low < front_top && front_top < s_high) {
                above_hit = true;
                d->set_flag("FLAG_SHELF_ABOVE");
            }
        }
        if (below_hit && above_hit) {
            if (!s->get_flag(FLAG_NO_DELETE)) {
                doomed.push_back(s);
            }
            continue;
        }
        const bool bottom_changed = set_flag_to(s, "FLAG_BEHIND_DRAWER_BOTTOM", below_hit);
        const bool top_changed = set_flag_to(s, "FLAG_BEHIND_DRAWER_TOP", above_hit);
        if (bottom_changed || top_changed) {
            s->readapt_in_parent();
        }
    }
    delete_collected(*this, doomed, [this](object&, object& s) { delete_child(&s); });

    // An onlaying drawer needs a shelf above and below it, unless another
    // drawer's front closes that gap within 320.
    const interior_info* policy = get_interior_info();
    const int shelf_offset = policy ? policy->get_raster_offset(nullptr, this) : 0;
    const int base_height = policy ? policy->get_base_height() : 0;
    for (variable_size_drawer* d : drawers) {
        const vector3<int> p = d->get_position();
        const vector3<int> sz = d->get_size();
        bool needs_below = !(d->get_flag("FLAG_SHELF_BELOW") && wants_shelf_below(d));
        bool needs_above = !(d->get_flag("FLAG_SHELF_ABOVE") && wants_shelf_above(d));
        if (!d->is_onlaying() || (!needs_below && !needs_above)) {
            continue;
        }
        const int box_low = p.y - 320;
        const int box_high = p.y + sz.y + 320;
        for (variable_size_drawer* e : drawers) {
            if (e == d || !walled_module_x_overlap(d, e)) {
                continue;
            }
            const int e_top = e->get_position().y + e->get_size().y;
            const int e_bottom = e->get_position().y;
            if (box_low < e_top && e_top < box_high) {
                needs_below = false;
            }
            if (box_low < e_bottom && e_bottom < box_high && !walled_module_is_pants_rack(e)) {
                needs_above = false;
            }
        }
        const auto add_shelf = [this](vector3<int> position, int type, const char* flag) {
            shelf* s = create_shelf();
            if (!s) {
                return;
            }
            vector3<int> size;
            s->adapt_placing_position(s, position, this);
            s->adapt_placing_size(s, size, this);
            s->set_position(position);
            s->set_size(size);
            s->set_shelf_type(type);
            add_child_object(s);
            s->set_flag(flag);
            s->readapt_in_parent();
        };
        if (needs_above) {
            add_shelf({p.x + sz.x, p.y + sz.y + 320 - shelf_offset - 340, p.z + sz.z}, 1, "FLAG_BEHIND_DRAWER_TOP");
        }
        if (needs_below && !walled_module_is_pants_rack(d)) {
            add_shelf({p.x, p.y - 160, p.z}, base_height < p.y - 160 ? 1 : 2, "FLAG_BEHIND_DRAWER_BOTTOM");
        }
    }
}

bool walled_module::floor_corners_in_room() const
{
    return zel::floor_corners_in_room(*this);
}

void walled_module::calc_env_dependencies()
{
    if (get_flag("FLAG_NEED_HEIGHT_RECALC")) {
        recalc_height();
        remove_flag("FLAG_NEED_HEIGHT_RECALC");
    }
    const interior_info* policy = get_interior_info();
    if (policy && policy->uses_drawer_shelves()) {
        const std::vector<shelf*> before = walled_module_shelves(*this);
        update_shelf_flags();
        remove_duplicate_shelves();
        // A shelf just added behind a drawer's edge is read by the drawers'
        // marks only at the next run: it runs at once, so that the marks the
        // rules and the order read hold for the shelves as they stand (a
        // design read again and saved used to differ from the one placed).
        const std::vector<shelf*> after = walled_module_shelves(*this);
        if (after.size() > before.size() || std::any_of(after.begin(), after.end(), [&](const shelf* s) {
                return std::find(before.begin(), before.end(), s) == before.end();
            })) {
            update_shelf_flags();
            remove_duplicate_shelves();
        }
    }
    update_shelf_flags_2();
    update_glass_insets();
    if (get_flag("FLAG_RECALC_SHELF_DEPTHS")) {
        update_shelf_sizes();
        remove_flag("FLAG_RECALC_SHELF_DEPTHS");
    }

    reset_error_state();
    backpanel_base* panel = get_back_panel();
    if (panel) {
        panel->reset_error_state();
    }
    if (policy && policy->checks_module_stability() && !count_shelves()) {
        set_error_msg_id("ERR_MODULE_UNSTABLE");
        set_error_state(1);
        if (panel) {
            panel->set_error_msg_id("ERR_MODULE_UNSTABLE");
            panel->set_error_state(1);
        }
    }
    check_module_blocked();
    if (!floor_corners_in_room()) {
        set_error_msg_id("ERR_NOT_IN_ROOM");
        set_error_state(2);
    }
    if (m_slope_fit_pending) {
        fit_under_slopes();
    }
    update_front_overlaps();
    update_slope_flag();
    update_sloped_shelf();
    update_backpanels();
}

void walled_module::update_shelf_flags_2()
{
    const interior_info* policy = get_interior_info();
    const int base_height = policy ? policy->get_base_height() : 0;
    const std::vector<turning_door*> doors = collect_turning_doors_deep(this);
    for (shelf* s : walled_module_shelves(*this)) {
        const int s_low = s->get_position().y;
        const int s_high = s_low + s->get_size().y;
        bool bottom_hit = false;
        bool top_hit = false;
        for (turning_door* g : doors) {
            const auto* door = dynamic_cast<const sized_object*>(g);
            if (!door || !walled_module_x_overlap(s, door)) {
                continue;
            }
            const int g_low = door->get_position().y;
            const int g_high = g_low + door->get_size().y;
            bottom_hit = bottom_hit || (g_low < base_height && s_low <= base_height) || (s_low < g_low && g_low < s_high);
            top_hit = top_hit || (s_low < g_high && g_high < s_high);
        }
        const bool bottom_changed = set_flag_to(s, "FLAG_BEHIND_DOOR_BOTTOM", bottom_hit);
        const bool top_changed = set_flag_to(s, "FLAG_BEHIND_DOOR_TOP", top_hit);
        if (bottom_changed || top_changed) {
            s->readapt_in_parent();
        }
    }
}

void walled_module::move_internal_side(module_internal_side* side, const vector3<int>& position)
{
    mod_int_side_mv_visitor follow(side->get_position(), position, side->get_size());
    side->set_position(position);
    const std::vector<object*> children(get_child_objects().begin(), get_child_objects().end());
    for (object* child : children) {
        if (child != side) {
            child->accept(follow, true);
        }
    }
    std::vector<object*> doomed;
    for (object* child : children) {
        if (child != side && child->is_marked_for_delete()) {
            doomed.push_back(child);
        }
    }
    delete_collected(*this, doomed, [this](object&, object& child) { delete_child(&child); });
}

void walled_module::close_internal_side_gap(const vector3<int>& position, const vector3<int>& size)
{
    const vector3<int> centre{position.x + size.x / 2, position.y + size.y / 2, position.z + size.z / 2};
    const auto [left, right] = get_internal_x_range(centre);
    module_resize_visitor* refit = get_resize_visitor();
    if (refit) {
        refit->set_module(this);
        refit->set_old_size(get_size());
        refit->set_new_size(get_size());
    }
    // The parts left of the removed side refit to the wider compartment;
    // those at or right of it, up to the next divider, go.
    std::vector<object*> doomed;
    const std::vector<object*> children(get_child_objects().begin(), get_child_objects().end());
    for (object* child : children) {
        const vector3<int>& p = child->get_position();
        if (p.x < left || p.x >= right || p.y < position.y || p.y >= position.y + size.y || p.z < position.z ||
            p.z >= position.z + size.z) {
            continue;
        }
        if (p.x < position.x) {
            if (refit) {
                child->accept(*refit, true);
            }
            if (child->is_marked_for_delete()) {
                doomed.push_back(child);
            }
        } else {
            doomed.push_back(child);
        }
    }
    delete_collected(*this, doomed, [this](object&, object& child) { module::delete_child(&child); });
}

void walled_module::distribute_shelves()
{
    std::vector<shelf*> shelves = walled_module_shelves(*this);
    const interior_info* policy = get_interior_info();
    object_space* space = get_object_space();
    if (shelves.size() < 2 || !policy || !space) {
        return;
    }
    std::stable_sort(shelves.begin(), shelves.end(),
                     [](const shelf* a, const shelf* b) { return a->get_position().y < b->get_position().y; });
    const int base = policy->get_base_height();
    const std::vector<int> levels = distributed_shelf_levels(static_cast<int>(shelves.size()), base,
                                                             get_max_height(space->get_height()) - base);
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        vector3<int> position = shelves[i]->get_position();
        position.y = levels[i];
        shelves[i]->set_position(position);
        shelves[i]->readapt_in_parent();
    }
    shelves.front()->set_shelf_type(2);
}

} // namespace zel
