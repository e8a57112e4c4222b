// zel::single_drawer: the fixed-height drawer drawn as body, front and grip.
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_constants.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"

namespace zel {

// Draws a drawer from three parts, body, front and grip, whose sizes and places follow from the
// drawer's overall size. The constructor names the parts and gives starting positions;
// recalc_primitives then works out the measures, and do_publish hands out the same members. Colour
// and error state reach the parts separately, through brushes and pens, and on_xml_read repeats
// the colour step after loading. Changes to the parts end in set_need_prim_update.
single_drawer::single_drawer(translation_repository* repository) : drawer(repository)
{
    set_id("single_drawer");
    set_resize_axes(vector3b(true, true, true));
    set_move_axes(vector3b(false, true, false));
    m_body.set_name("body");
    // recalc_primitives resizes the body but never moves it, so this position stays. The 480 on
    // the left is half of the 960 taken off the width there, which leaves an equal 480 on the
    // right.
    m_body.set_position(vector3<int>(480, 40, 0));
    m_front.set_name("front");
    m_front.set_position(vector3<int>(0, 0, 3800));
    m_grip.set_name("grip");
    m_grip.set_mesh_id(grip_mesh_id(get_grip_type()));
}

single_drawer::single_drawer(const single_drawer& other) = default;

object* single_drawer::do_clone() const
{
    return new single_drawer(*this);
}

std::string single_drawer::class_id() const
{
    return qrv_single_drawer;
}

bool single_drawer::accept(visitor& v, bool go_up)
{
    return accept_as<single_drawer, drawer>(*this, v, go_up);
}

void single_drawer::set_height_value(int height)
{
    vector3<int> size = get_size();
    size.y = height;
    set_size_with_height(size);
}

bool single_drawer::allows_addon_rack() const
{
    return get_height() >= 1990;
}

void single_drawer::on_grip_type_changed(int grip_type)
{
    // The mesh has to change first, because recalc_primitives measures its bounding box to centre
    // the grip.
    m_grip.set_mesh_id(grip_mesh_id(grip_type));
    recalc_primitives();
}

void single_drawer::recalc_primitives()
{
    drawer::recalc_primitives();
    const vector3<int> size = get_size();
    const int w = size.x;
    const int h = size.y;
    const int d = size.z;
    m_body.set_size(vector3<double>(w - 960, 1000, d - 300));
    m_front.set_size(vector3<double>(w, h - 20, 300));
    // The front is 20 lower than the drawer and starts 10 up, so 10 stays free above and below.
    // Its depth of 300 ends exactly at d.
    m_front.set_position(vector3<int>(0, 10, d - 300));
    const primitives::boundingbox box = m_grip.get_boundingbox();
    // A degenerate box counts as size 0. With w 6000 and a grip 1000 wide, x becomes 3000 - 500 =
    // 2500.
    const int grip_width = box.is_degenerate() ? 0 : static_cast<int>(box.get_width());
    const int grip_height = box.is_degenerate() ? 0 : static_cast<int>(box.get_height());
    m_grip.set_position(vector3<int>(w / 2 - grip_width / 2, h - grip_height - 500, d));
    set_need_prim_update();
}

void single_drawer::do_publish(unsigned flags)
{
    drawer::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_front, CATEGORY_ALL_VIEWS, flags);
    if (get_grip_type() != grip_type_none) {
        add_primitive(&m_grip, CATEGORY_ALL_VIEWS, flags);
    }
}

void single_drawer::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    drawer::on_set_color(old_color, new_color);
    // Without a new colour the parts keep their last brushes.
    if (!new_color) {
        return;
    }
    const graphics::brush brush(new_color->get_draw_color());
    m_body.set_brush(brush);
    m_front.set_brush(brush);
    set_need_prim_update();
}

void single_drawer::on_xml_read(const version& application, const version& collection)
{
    drawer::on_xml_read(application, collection);
    // The read colour is on the drawer, not yet on body and front.
    if (const refcount_ptr<object_color> color = get_color()) {
        on_set_color(color, color);
    }
}

void single_drawer::do_set_error_state(int state)
{
    drawer::do_set_error_state(state);
    if (state == 0) {
        do_reset_error_state();
        return;
    }
    const graphics::pen red(graphics::color(255, 0, 0), 2);
    m_front.set_pen(red);
    m_body.set_pen(red);
    set_need_prim_update();
}

void single_drawer::do_reset_error_state()
{
    drawer::do_reset_error_state();
    // The pens come from the current brushes, so a colour set during the error state is respected.
    m_front.set_pen(get_normal_pen(m_front.get_brush()));
    m_body.set_pen(get_normal_pen(m_body.get_brush()));
    set_need_prim_update();
}

std::string single_drawer::get_display_name() const
{
    std::string name = get_interior_info_name();
    name += (name.empty() ? "" : " ") + translate("ODN_SINGLE_DRAWER");
    const std::string grip = get_grip_text();
    if (!grip.empty()) {
        name += " " + grip;
    }
    return name;
}

} // namespace zel
