// zel::double_vardrawer_set and zel::shoe_drawer: the two halves of the
// set, its grips and drawer colour, the shoe drawer's marks and rules.
#include "catalogue/drawers/double_vardrawer_set.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/shapes/notched_front.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <memory>

namespace zel {

namespace drawers_double_vardrawer_set {

constexpr char drawer_color_key[] = "drawer_color_id";
// The drawer colour of a saved set that does not name one.
constexpr char default_drawer_color[] = "COL_A003_WIT";
constexpr int double_set_front_height = 3240;
constexpr int double_set_depths[] = {3000, 3500, 4500, 5000};
constexpr int double_set_swatch_size = 500;
// The marks and swatches are drawn in the front views.
constexpr unsigned front_symbol_category = CATEGORY_LINES | CATEGORY_FRONT;

} // namespace drawers_double_vardrawer_set

using namespace drawers_double_vardrawer_set;

// ---- Double drawer set ----

double_vardrawer_set::double_vardrawer_set(translation_repository* repository) : variable_size_drawer(repository)
{
    set_id("double_vardrawer_set");
    m_upper_bottom.set_name("upper bottom");
    m_upper_left_side.set_name("upper left side");
    m_upper_right_side.set_name("upper right side");
    m_upper_front.set_name("upper front");
    m_upper_front_plate.set_name("upper front plate");
    m_upper_back.set_name("upper back");
    m_lower_swatch.set_name("lower colour swatch");
    m_upper_swatch.set_name("upper colour swatch");
    set_front_height(double_set_front_height);
}

double_vardrawer_set::double_vardrawer_set(const double_vardrawer_set& other) : variable_size_drawer(other)
{
    m_drawer_color_id = other.m_drawer_color_id;
    m_upper_bottom = other.m_upper_bottom;
    m_upper_left_side = other.m_upper_left_side;
    m_upper_right_side = other.m_upper_right_side;
    m_upper_front = other.m_upper_front;
    m_upper_front_plate = other.m_upper_front_plate;
    m_upper_back = other.m_upper_back;
    m_lower_swatch = other.m_lower_swatch;
    m_upper_swatch = other.m_upper_swatch;
    listen_to_grips();
}

object* double_vardrawer_set::do_clone() const
{
    return new double_vardrawer_set(*this);
}

std::string double_vardrawer_set::class_id() const
{
    return qrv_double_vardrawer_set;
}

bool double_vardrawer_set::accept(visitor& v, bool go_up)
{
    return accept_as<double_vardrawer_set, variable_size_drawer>(*this, v, go_up);
}

bool double_vardrawer_set::adapt_color(refcount_ptr<object_color>& color)
{
    return variable_size_drawer::adapt_color(color);
}

void double_vardrawer_set::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    variable_size_drawer::on_set_color(old_color, new_color);
    if (!new_color || !get_parent()) {
        return;
    }
    // The double-set blendes beside the set over its whole height follow.
    const vector3<int> p = get_position();
    const int right = p.x + get_width();
    const int top = p.y + get_height();
    for (double_vardrawer_set_blende* blende : find_descendants<double_vardrawer_set_blende>(get_parent())) {
        const vector3<int> q = blende->get_position();
        const bool beside = q.x + blende->get_width() == p.x || q.x == right;
        if (q.y <= p.y && q.y + blende->get_height() >= top && beside &&
            blende->get_color().get() != new_color.get()) {
            blende->set_color(new_color);
        }
    }
}

// ---- Geometry ----

void double_vardrawer_set::recalc_primitives()
{
    variable_size_drawer::recalc_primitives();
    const int w = get_width();
    const int h_all = get_height();
    const int d = get_depth();
    const bool onlaying = is_onlaying();
    const int l = onlaying ? get_front_overlap(0) : 0;
    const int r = onlaying ? get_front_overlap(1) : 0;
    const int b = onlaying ? get_front_overlap(3) : 0;
    const int s = get_body_side_inset();
    const int f = get_front_thickness();
    const int fi = get_front_inset();
    const int h = h_all / 2 - 20;
    const int u = h_all / 2 + 20;
    const primitives::boundingbox grip_box = get_grip_primitive().get_boundingbox();
    const bool sized = !grip_box.is_degenerate();
    const int gw = sized ? static_cast<int>(grip_box.get_width()) : 0;
    const int gh = sized ? static_cast<int>(grip_box.get_height()) : 0;
    const bool notched = dynamic_cast<grip_internal*>(get_grip()) != nullptr;

    // A front from `bottom` to h, notched for a recessed grip.
    const auto outline = [&](primitives::extruded_polygon& front, int bottom) {
        primitives::set_notched_front(front, -l, w + r, bottom, h, 0, w, gw, gh, notched);
        front.set_extrusion(vector3<double>(0, 0, f - 20));
        front.set_backface_culling(false);
    };

    primitives::extruded_polygon& front = front_part();
    outline(front, -b);
    front.set_position(vector3<int>(0, 0, d - fi + 20));
    primitives::box& plate = front_plate_part();
    plate.set_size(vector3<double>(w + l + r, h + b, 20));
    plate.set_position(vector3<int>(-l, -b, d - fi));
    primitives::box& bottom = bottom_part();
    bottom.set_size(vector3<double>(w - 2 * s - 280, 80, d - f - 140));
    bottom.set_position(vector3<int>(s + 140, 250, 140));
    primitives::box& left = left_side_part();
    left.set_size(vector3<double>(140, h - 200, d - f));
    left.set_position(vector3<int>(s, 125, 0));
    primitives::box& right = right_side_part();
    right.set_size(vector3<double>(140, h - 200, d - f));
    right.set_position(vector3<int>(w - s - 140, 125, 0));
    primitives::box& back = back_part();
    back.set_size(vector3<double>(w - 2 * s - 280, h - 200, 140));
    back.set_position(vector3<int>(s + 140, 125, 0));

    // The upper half: copies of the lower parts raised by u. Its front does
    // not reach down by the bottom overlap, so the fronts leave a gap of 40.
    const auto copy = [](auto& to, const auto& from, const vector3<int>& at) {
        const std::string name = to.get_name();
        to = from;
        to.set_name(name);
        to.set_position(at);
    };
    copy(m_upper_front, front, vector3<int>(0, u, d - fi + 20));
    outline(m_upper_front, 0);
    copy(m_upper_front_plate, plate, vector3<int>(-l, u, d - fi));
    m_upper_front_plate.set_size(vector3<double>(w + l + r, h, 20));
    copy(m_upper_bottom, bottom, vector3<int>(s + 140, u + 250, 140));
    copy(m_upper_left_side, left, vector3<int>(s, u + 125, 0));
    copy(m_upper_right_side, right, vector3<int>(w - s - 140, u + 125, 0));
    copy(m_upper_back, back, vector3<int>(s + 140, u + 125, 0));

    m_lower_swatch.set_size(vector3<double>(double_set_swatch_size, double_set_swatch_size, 10));
    m_lower_swatch.set_position(vector3<int>(150, 150, d));
    m_upper_swatch.set_size(vector3<double>(double_set_swatch_size, double_set_swatch_size, 10));
    m_upper_swatch.set_position(vector3<int>(150, h_all / 2 + 350, d));
    set_need_prim_update();
}

void double_vardrawer_set::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    if (!hides_front()) {
        add_primitive(&m_upper_front, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_upper_front_plate, CATEGORY_ALL_VIEWS, flags);
    }
    if (!hides_body()) {
        add_primitive(&m_upper_back, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_upper_bottom, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_upper_left_side, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_upper_right_side, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_lower_swatch, front_symbol_category, flags);
    add_primitive(&m_upper_swatch, front_symbol_category, flags);
}

// ---- Grips ----

void double_vardrawer_set::listen_to_grips()
{
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        grip->get_messenger()->register_object(this, MSG_CHANNEL_OBJECT_PROPERTIES);
    }
}

bool double_vardrawer_set::do_add_object(object* child, bool& handled)
{
    auto* grip = dynamic_cast<interior_grip*>(child);
    if (!grip) {
        return drawer::do_add_object(child, handled);
    }
    std::vector<interior_grip*> others;
    for (interior_grip* other : find_descendants<interior_grip>(this)) {
        if (other != grip && other->get_parent() == this) {
            others.push_back(other);
        }
    }
    delete_collected(*this, others, [this](object&, object& other) { delete_child(&other); });
    const auto put = [this](interior_grip* g) {
        g->set_handle_orientation(0);
        vector3<int> position = g->get_position();
        adapt_grip_position(g, position, g->get_size(), nullptr);
        g->place(position, g->get_size());
    };
    add_child_object(grip);
    put(grip);
    // The lower drawer's grip joins by plain ownership: adding it through
    // add_object would replace the first one again.
    std::unique_ptr<interior_grip> lower(dynamic_cast<interior_grip*>(grip->clone()));
    if (lower && add_child_object(lower.get())) {
        interior_grip* added = lower.release();
        added->set_flag(FLAG_BOTTOM_GRIP);
        put(added);
    }
    listen_to_grips();
    recalc_primitives();
    handled = true;
    return true;
}

bool double_vardrawer_set::adapt_grip_position(interior_grip* grip, vector3<int>& position,
                                               const vector3<int>&, sized_object*)
{
    if (!grip) {
        return false;
    }
    grip->remove_flag(flag_place_vertical);
    // The grip is measured lying: its unturned width and height.
    const int gw = grip->get_model_width();
    const int gh = grip->get_model_height();
    const int h = get_height();
    const bool lower = grip->get_flag(FLAG_BOTTOM_GRIP);
    position.z = get_depth();
    position.x = get_width() / 2 - gw / 2;
    if (dynamic_cast<const grip_zubor*>(grip)) {
        const int top = lower ? h / 2 - 20 : h;
        position.y = top + get_front_overlap(2) - gh - grip->get_side_distance();
    } else {
        const int centre = lower ? h / 4 : (h / 4) * 3;
        position.y = centre - gh / 2;
    }
    return true;
}

void double_vardrawer_set::add_default_grip()
{
    if (hides_front() || get_grip()) {
        return;
    }
    auto grip = std::make_unique<grip_3160>(get_repository());
    if (add_object(grip.get())) {
        grip.release();
    }
}

void double_vardrawer_set::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_OBJECT_PROPERTIES || !message || message->get_msg_id() != MSG_ID_COLOR_CHANGED) {
        return;
    }
    const auto* change = dynamic_cast<const color_change_message*>(message.get());
    if (!change || !dynamic_cast<interior_grip*>(change->get_sender())) {
        return;
    }
    const refcount_ptr<object_color> color = change->get_new_value();
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        if (grip->get_color() != color) {
            grip->set_color(color);
        }
    }
}

void double_vardrawer_set::on_xml_read(const version& application, const version& collection)
{
    variable_size_drawer::on_xml_read(application, collection);
    listen_to_grips();
}

// ---- Depths and raster ----

bool double_vardrawer_set::snap_depth(int& depth) const
{
    bool found = false;
    const int given = depth;
    for (int standard : double_set_depths) {
        if (standard <= given) {
            depth = standard;
            found = true;
        }
    }
    return found;
}

int double_vardrawer_set::get_depth_reserve(const object*) const
{
    return 210;
}

// ---- Drawer colour ----

refcount_ptr<object_color> double_vardrawer_set::get_drawer_color() const
{
    return m_drawer_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_drawer_color_id);
}

void double_vardrawer_set::set_drawer_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        m_drawer_color_id.clear();
        return;
    }
    const refcount_ptr<object_color> old_color = get_drawer_color();
    m_drawer_color_id = color->get_id();
    apply_drawer_color(old_color, color);
}

void double_vardrawer_set::apply_drawer_color(const refcount_ptr<object_color>&,
                                              const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_lower_swatch, new_color, true);
    apply_color_to_primitive(&m_upper_swatch, new_color, true);
    set_need_prim_update();
}

bool double_vardrawer_set::is_drawer_color_allowed(const refcount_ptr<object_color>& color) const
{
    const interior_info* info = get_interior_info();
    if (!info) {
        return true;
    }
    return info->get_allowed_color(color, this, 1).get() == color.get();
}

void double_vardrawer_set::on_interior_info_changed()
{
    variable_size_drawer::on_interior_info_changed();
    if (const interior_info* info = get_interior_info()) {
        set_drawer_color(info->get_allowed_color(get_color(), this, 1));
    }
}

bool double_vardrawer_set::is_swatch(const primitives::basic_object* primitive) const
{
    return primitive && (primitive == &m_lower_swatch || primitive == &m_upper_swatch);
}

bool double_vardrawer_set::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                                     primitives::basic_object* primitive)
{
    if (!is_swatch(primitive)) {
        return variable_size_drawer::set_color(color);
    }
    if (!color || !is_drawer_color_allowed(color)) {
        return false;
    }
    const refcount_ptr<object_color> old_color = get_drawer_color();
    m_drawer_color_id = color->get_id();
    apply_drawer_color(old_color, color);
    (void)point;
    return true;
}

int double_vardrawer_set::allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                                      const primitives::basic_object* primitive) const
{
    if (is_swatch(primitive)) {
        return color && is_drawer_color_allowed(color) ? 1 : 2;
    }
    (void)point;
    return allow_color(color);
}

// ---- Texts and design keys ----

std::string double_vardrawer_set::get_display_name() const
{
    return translate("ODN_DOUBLE_DRAWER_SET");
}

std::string double_vardrawer_set::get_extra_text() const
{
    std::string text = variable_size_drawer::get_extra_text();
    if (const refcount_ptr<object_color> color = get_drawer_color()) {
        text += " / " + translate("ODN_DRAWER_SIDE") + ": " + color->get_display_name();
    }
    return text;
}

void double_vardrawer_set::do_read_from_xml(const xml::tag& element, const version& application,
                                            const version& collection)
{
    variable_size_drawer::do_read_from_xml(element, application, collection);
    const refcount_ptr<object_color> old_color = get_drawer_color();
    m_drawer_color_id = read_text_value(element, drawer_color_key, default_drawer_color);
    if (const refcount_ptr<object_color> color = get_drawer_color()) {
        apply_drawer_color(old_color, color);
    } else {
        log_error("double drawer set " + get_id() + ": the drawer colour \"" + m_drawer_color_id +
                  "\" names no colour; the set has no drawer colour");
    }
}

void double_vardrawer_set::do_write_to_xml(xml::tag& element) const
{
    variable_size_drawer::do_write_to_xml(element);
    add_value(element, drawer_color_key, m_drawer_color_id);
}

// ---- Shoe drawer ----

shoe_drawer::shoe_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_id("shoe_drawer");
    m_lower_mark.set_name("lower front mark");
    m_upper_mark.set_name("upper front mark");
    for (primitives::box* mark : {&m_lower_mark, &m_upper_mark}) {
        mark->set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
        mark->set_brush(graphics::brush(drawer_part_color));
    }
}

object* shoe_drawer::do_clone() const
{
    return new shoe_drawer(*this);
}

std::string shoe_drawer::class_id() const
{
    return qrv_shoe_drawer;
}

bool shoe_drawer::accept(visitor& v, bool go_up)
{
    return accept_as<shoe_drawer, variable_size_drawer>(*this, v, go_up);
}

void shoe_drawer::recalc_primitives()
{
    variable_size_drawer::recalc_primitives();
    const int w = get_width();
    const int d = get_depth();
    m_lower_mark.set_size(vector3<double>(w - 100, 200, 10));
    m_lower_mark.set_position(vector3<int>(50, 400, d + 10));
    m_upper_mark.set_size(vector3<double>(w - 100, 200, 10));
    m_upper_mark.set_position(vector3<int>(50, 1600, d + 10));
    set_need_prim_update();
}

void shoe_drawer::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    add_primitive(&m_lower_mark, front_symbol_category, flags);
    add_primitive(&m_upper_mark, front_symbol_category, flags);
}

bool shoe_drawer::accept_object(object* o)
{
    if (dynamic_cast<drawer_section_divider*>(o) || dynamic_cast<drawer_variable_section_divider*>(o)) {
        return false;
    }
    return variable_size_drawer::accept_object(o);
}

int shoe_drawer::get_min_depth() const
{
    return is_onlaying() ? 4550 : 4860;
}

std::string shoe_drawer::get_display_name() const
{
    std::string name = translate("ODN_SHOE_DRAWER");
    if (is_onlaying()) {
        name += ", " + translate("GT_ONLAYING") + " " + get_overlap_text();
    } else {
        name += ", " + translate("GT_INLAYING");
    }
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

} // namespace zel
