// The glass shelf and the steel shelf: snapping into a walled module (or
// onto a shelf), their depth and width rules, colours, checks and order texts.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"

#include <algorithm>

namespace zel {

namespace {

// A glass inset that starts up to this far right of a glass shelf's left
// edge still stands behind it.
constexpr int glass_inset_reach = 50;
const graphics::color glass_grey(192, 192, 192);

// "ERR_SHELF_TOO_HIGH" (state 1) for a board above its module's highest level.
void glass_check_height(interior_object& part)
{
    part.reset_error_state();
    auto* m = carcass_module_of(part);
    const object_space* space = part.get_object_space();
    if (m && space && part.get_position().y > m->get_max_height(space->get_height())) {
        part.set_error_state(1);
        part.set_error_msg_id(ERR_SHELF_TOO_HIGH);
    }
}

void glass_publish_body(interior_object& part, primitives::fourway_sloped_box& body, unsigned flags)
{
    part.quorvane_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    body.publish(faces, part, 2, flags);
    for (primitives::basic_object* face : faces) {
        part.add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
}

void glass_recalc_body(interior_object& part, primitives::fourway_sloped_box& body)
{
    if (const refcount_ptr<object_color> color = part.get_color()) {
        body.apply_color(color, false, false);
    }
    body.set_size(vector3<double>(part.get_size()));
    part.set_need_prim_update();
}

} // namespace

// ---- Glass shelf ----

glass_shelf::glass_shelf(translation_repository* repository) : interior_object(repository)
{
    set_id("glass_shelf");
    set_size({9000, 100, 3940});
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    set_default_color(qrv_glass_shelf);
    recalc_primitives();
}

object* glass_shelf::do_clone() const
{
    return new glass_shelf(*this);
}

std::string glass_shelf::class_id() const
{
    return qrv_glass_shelf;
}

std::string glass_shelf::get_article_code() const
{
    return carcass_article_code(*this);
}

bool glass_shelf::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_glass_shelf);
    return true;
}

void glass_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    if (new_color) {
        m_body.set_brush(graphics::brush(new_color->get_draw_color()));
    }
}

void glass_shelf::do_publish(unsigned flags)
{
    glass_publish_body(*this, m_body, flags);
}

void glass_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    glass_recalc_body(*this, m_body);
}

std::string glass_shelf::get_display_name() const
{
    return carcass_text(*this, "ODN_GLASS_SHELF");
}

void glass_shelf::calc_env_dependencies()
{
    glass_check_height(*this);
}

bool glass_shelf::fit_to_module(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [front, back] = m->get_depth_under_slope(size.y + at.y);
    const interior_info* policy = m->get_interior_info();
    if (!policy) {
        return false;
    }
    // A shelf moved forward by the glass insets behind it ends at the front
    // limit as well (D-661).
    int depth = static_cast<int>(front - std::max(back, static_cast<double>(at.z)));
    bool fits = true;
    if (depth < policy->get_min_shelf_depth()) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_SHALLOW", {get_display_name(),
                                                                   whole_mm_text(policy->get_min_shelf_depth()),
                                                                   whole_mm_text(depth)}));
        depth = policy->get_min_shelf_depth();
        fits = false;
    }
    size.z = depth;
    if (size.x > policy->get_glass_shelf_max_width()) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_WIDE", {get_display_name(),
                                                                whole_mm_text(policy->get_glass_shelf_max_width()),
                                                                whole_mm_text(size.x)}));
        size.x = policy->get_glass_shelf_max_width();
        fits = false;
    }
    return fits;
}

bool glass_shelf::adapt_size(vector3<int>& size)
{
    // A part that stands nowhere yet takes the size it is given (D-669).
    if (!get_parent()) {
        return true;
    }
    if (const interior_info* policy = get_interior_info()) {
        size.y = policy->get_glass_shelf_thickness();
    }
    return fit_to_module(this, size, get_parent());
}

void glass_shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    if (const interior_info* policy = get_interior_info()) {
        if (new_size.x > policy->get_glass_shelf_max_width() || new_size.x < policy->get_min_width(get_parent())) {
            mark_for_delete(true);
        }
    }
}

object* glass_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    return carcass_place(*this, position, size);
}

bool glass_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = carcass_module_line(m);
    if (!m || !policy) {
        return false;
    }
    position.x = m->get_internal_x_range(position).first;
    const int t = policy->get_glass_shelf_thickness();
    if (!carcass_snap_board(*m, *policy, t, position.y)) {
        return false;
    }
    position.z = static_cast<int>(m->get_depth_under_slope(position.y).second);
    for (glass_inset* inset : find_descendants<glass_inset>(m)) {
        const vector3<int> i = transform_coords(vector3<int>(0, 0, 0), inset, m);
        const vector3<int> extent = inset->get_size();
        if (t + position.y >= i.y && i.y + extent.y >= position.y && position.x + glass_inset_reach >= i.x &&
            i.x + extent.x > position.x) {
            position.z += i.z + extent.z;
        }
    }
    if ((m && m->is_corner_module())) {
        position.x = m->get_backpanel_space();
    }
    return true;
}

bool glass_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = carcass_module_line(m);
    if (!m || !policy) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [left, right] = m->get_internal_x_range(at);
    size.x = right - left;
    size.z = m->get_depth_for_range(left, right);
    size.y = policy->get_glass_shelf_thickness();
    if ((m && m->is_corner_module())) {
        size.x = m->get_width() - m->get_backpanel_space();
        size.z = m->get_depth() - m->get_backpanel_space();
    }
    return fit_to_module(placed, size, reference);
}

std::string glass_shelf::get_qtx_group_code() const
{
    return "I003";
}

bool glass_shelf::readapt_in_parent()
{
    return carcass_readapt(*this, true);
}

// ---- Steel shelf ----

steel_shelf::steel_shelf(translation_repository* repository) : interior_object(repository)
{
    set_id("steel_shelf");
    set_size({9000, 100, 3940});
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    recalc_primitives();
}

object* steel_shelf::do_clone() const
{
    return new steel_shelf(*this);
}

std::string steel_shelf::class_id() const
{
    return qrv_steel_shelf;
}

std::string steel_shelf::get_article_code() const
{
    return carcass_article_code(*this);
}

void steel_shelf::on_set_parent(object* old_parent, object* new_parent)
{
    refcount_ptr<object_color> color = get_color();
    interior_object::on_set_parent(old_parent, new_parent);
    const interior_info* policy = get_interior_info();
    if (is_reading_from_xml() || !policy) {
        return;
    }
    refcount_ptr<object_color> asked = color;
    if (!color || !adapt_color(asked)) {
        color = get_default_color(policy->get_steel_shelf_default_color());
    }
    set_color(color);
}

bool steel_shelf::adapt_color(refcount_ptr<object_color>& color)
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(policy->get_steel_shelf_color_group());
    return group && group->contains_color(color);
}

void steel_shelf::do_publish(unsigned flags)
{
    glass_publish_body(*this, m_body, flags);
}

void steel_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    glass_recalc_body(*this, m_body);
}

std::string steel_shelf::get_display_name() const
{
    return get_interior_info_name() + " " + carcass_text(*this, "ODN_STEEL_SHELF");
}

void steel_shelf::calc_env_dependencies()
{
    glass_check_height(*this);
}

bool steel_shelf::adapt_size(vector3<int>& size)
{
    if (const interior_info* policy = get_interior_info()) {
        size.y = policy->get_steel_shelf_thickness();
        size.z = policy->get_steel_shelf_min_depth();
    }
    return true;
}

object* steel_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    return carcass_place(*this, position, size);
}

bool steel_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = carcass_module_line(m);
    if (!m || !policy) {
        return false;
    }
    position.x = m->get_internal_x_range(position).first;
    if (!carcass_snap_board(*m, *policy, policy->get_steel_shelf_thickness(), position.y)) {
        return false;
    }
    position.z = m->get_backpanel_space();
    return true;
}

bool steel_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = carcass_module_line(m);
    if (!m || !policy) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [left, right] = m->get_internal_x_range(at);
    size.x = right - left;
    if (size.x > policy->get_steel_shelf_max_width()) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_WIDE", {get_display_name(),
                                                                whole_mm_text(policy->get_steel_shelf_max_width()),
                                                                whole_mm_text(size.x)}));
        return false;
    }
    if (size.x < policy->get_steel_shelf_min_width()) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_NARROW", {get_display_name(),
                                                                  whole_mm_text(policy->get_steel_shelf_min_width()),
                                                                  whole_mm_text(size.x)}));
        return false;
    }
    size.z = policy->get_steel_shelf_min_depth();
    const auto [front, back] = m->get_depth_under_slope(size.y + at.y);
    size.y = policy->get_steel_shelf_thickness();
    const int depth = static_cast<int>(front - back);
    if (depth != policy->get_steel_shelf_depth()) {
        note_refusal(catalogue_text_with("ERR_PLACE_DEPTH_NOT", {get_display_name(),
                                                                 whole_mm_text(policy->get_steel_shelf_depth()),
                                                                 whole_mm_text(depth)}));
        return false;
    }
    return true;
}

std::string steel_shelf::get_qtx_group_code() const
{
    return "I003";
}

} // namespace zel
