// The lock bar of the Lumo and Ostrel doors: placing behind the filling, its
// cylinders and key plates, its check on the door, its flags in a design file.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <cmath>
#include <numbers>

namespace doors_lumo_ostrel_swivel_lock {

// A colour or colour group looked up by key on first use and kept for the
// run; a key that finds nothing stays empty and is not looked up again.
template <class T> class cached
{
public:
    explicit cached(const char* key) : m_key(key) {}
    template <class Find> const refcount_ptr<T>& get(Find find)
    {
        // The flag, not the value, tells whether the lookup was done, because an empty value is a
        // valid result. It is set after find returns, so a find that throws is tried again by the
        // next call.
        if (!m_looked_up) {
            m_value = find(m_key);
            m_looked_up = true;
        }
        return m_value;
    }
    // Drops the reference and forgets the lookup, so the next get searches again, also for a key
    // that found nothing before.
    void release()
    {
        m_value = refcount_ptr<T>();
        m_looked_up = false;
    }

private:
    const char* m_key;
    refcount_ptr<T> m_value;
    bool m_looked_up = false;
};

struct lock_colors
{
    cached<zel::object_color> bar{"COL_A003_WIT"};
    cached<zel::object_color> safety_foil{"COL_VEILIGHEIDSFOLIE"};
    cached<zel::color_group> transparent_glass{"TRANSPARENT_GLASS"};
    cached<zel::color_group> supplementary_panel{"ALLOW_SUPPLEMENTARY_PANEL"};
};

lock_colors& colors()
{
    static lock_colors kept;
    return kept;
}

const refcount_ptr<zel::object_color>& color(cached<zel::object_color>& c)
{
    return c.get([](const char* key) { return zel::find_color(key); });
}

// False when the group was not found or the colour is empty, so callers need no null check. In
// calc_env_dependencies a missing glass group therefore means no glass message.
bool group_has(cached<zel::color_group>& c, const refcount_ptr<zel::object_color>& member)
{
    const refcount_ptr<zel::color_group>& group =
        c.get([](const char* key) { return zel::find_color_group(key); });
    return group && member && group->contains_color(member);
}

// The door the lock is placed on and its filling, or null.
zel::doors::door* placing_door(zel::object* reference)
{
    auto* d = dynamic_cast<zel::doors::door*>(reference);
    if (!d) {
        d = zel::doors::find_parent_door(reference);
    }
    // A door without a filling counts as no door here, which lets both placing methods use
    // get_filling() without a check of their own.
    return d && d->get_filling() ? d : nullptr;
}

} // namespace doors_lumo_ostrel_swivel_lock

namespace zel::doors {

void release_swivel_lock_colors()
{
    // Every field of lock_colors has to be released here; a field added there and forgotten here
    // would hold its colour past this call.
    doors_lumo_ostrel_swivel_lock::lock_colors& kept = doors_lumo_ostrel_swivel_lock::colors();
    kept.bar.release();
    kept.safety_foil.release();
    kept.transparent_glass.release();
    kept.supplementary_panel.release();
}

lumo_ostrel_swivel_lock::lumo_ostrel_swivel_lock(translation_repository* repository)
    : quorvane_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_size(vector3<int>(500, 1000, 800));
    for (int k = 0; k < 15; ++k) {
        // Fifteen corners 24 degrees apart on a circle of radius 130: k = 0 gives (130, 0) and k =
        // 5, at 120 degrees, about (-65, 112.6). The section is set once; recalc_primitives renews
        // just the path along z.
        const double a = k * 2.0 * std::numbers::pi / 15.0;
        m_left_cylinder.add_polygon_vertex(vector3<double>(130.0 * std::cos(a), 130.0 * std::sin(a), 0.0));
    }
    m_left_cylinder.set_brush(graphics::brush(graphics::color(192, 192, 192)));
    // Copied after the brush is set, so the right cylinder takes section and colour from the left;
    // the key plates below are copied the same way.
    m_right_cylinder = m_left_cylinder;
    m_left_key_plate.set_size(vector3<double>(20.0, 200.0, 10.0));
    m_left_key_plate.set_pen(graphics::pen(graphics::color(50, 50, 50), 1, 0));
    m_left_key_plate.set_brush(graphics::brush(graphics::color(0, 0, 0)));
    m_right_key_plate = m_left_key_plate;
    apply_color_to_primitive(
        &m_bar, doors_lumo_ostrel_swivel_lock::color(doors_lumo_ostrel_swivel_lock::colors().bar), true);
    recalc_primitives();
}

lumo_ostrel_swivel_lock::~lumo_ostrel_swivel_lock() = default;

bool lumo_ostrel_swivel_lock::adapt_color(refcount_ptr<object_color>&)
{
    return false;
}

void lumo_ostrel_swivel_lock::on_set_color(const refcount_ptr<object_color>&,
                                           const refcount_ptr<object_color>&)
{
}

object* lumo_ostrel_swivel_lock::do_clone() const
{
    return new lumo_ostrel_swivel_lock(*this);
}

void lumo_ostrel_swivel_lock::do_publish(unsigned flags)
{
    // Both sides' shapes are kept up to date whatever the flags say, so set_left and set_right ask
    // for a redraw without a recalculation.
    if (m_left) {
        add_primitive(&m_left_cylinder, 2, flags);
        add_primitive(&m_left_key_plate, 2, flags);
    }
    if (m_right) {
        add_primitive(&m_right_cylinder, 2, flags);
        add_primitive(&m_right_key_plate, 2, flags);
    }
    add_primitive(&m_bar, 2, flags);
}

void lumo_ostrel_swivel_lock::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    quorvane_object::do_read_from_xml(element, application, collection);
    m_left = read_saved_bool(element, "left", false);
    m_right = read_saved_bool(element, "right", false);
}

void lumo_ostrel_swivel_lock::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    add_value(element, "left", m_left);
    add_value(element, "right", m_right);
}

void lumo_ostrel_swivel_lock::recalc_primitives()
{
    const vector3<int> s = get_size();
    const double d = s.z;
    m_left_cylinder.clear_path();
    m_left_cylinder.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
    // The cylinder starts at z = 120, the front of the bar, and its path ends at 120 + d - 89 = d
    // + 31. With d = 800 that is 831, so it runs 1 into the key plate, whose back is at d + 30 =
    // 830.
    m_left_cylinder.add_path_vertex(vector3<double>(0.0, 0.0, d - 90.0));
    m_left_cylinder.add_path_vertex(vector3<double>(0.0, 0.0, d - 89.0));
    m_left_cylinder.set_position(vector3<int>(400, s.y / 2, 120));
    m_right_cylinder = m_left_cylinder;
    m_right_cylinder.set_position(vector3<int>(s.x - 400, s.y / 2, 120));
    const auto place_plate = [d](primitives::box& plate, const primitives::path_extrusion& cylinder) {
        // Centred on the cylinder's axis: a plate 20 wide and 200 high starts 10 to the left and
        // 100 below it. The cylinders must therefore be placed first.
        const vector3<double>& axis = cylinder.get_position();
        plate.set_position(
            vector3<double>(axis.x - plate.get_width() / 2.0, axis.y - plate.get_height() / 2.0, d + 30.0));
    };
    place_plate(m_left_key_plate, m_left_cylinder);
    place_plate(m_right_key_plate, m_right_cylinder);
    m_bar.set_position(vector3<double>(0.0, 0.0, 0.0));
    m_bar.set_size(vector3<double>(s.x, s.y, 120.0));
    set_need_prim_update();
}

bool lumo_ostrel_swivel_lock::accept(visitor& v, bool go_up)
{
    return visit_as<lumo_ostrel_swivel_lock>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

std::string lumo_ostrel_swivel_lock::class_id() const
{
    return qrv_lumo_ostrel_swivel_lock;
}

std::string lumo_ostrel_swivel_lock::get_display_name() const
{
    const translation_repository* texts = get_repository();
    std::string name = translate_key(texts, "ODN_SLIDING_DOOR_LOCK") + ": ";
    if (m_left) {
        name += translate_key(texts, "GT_LEFT");
    }
    if (m_left && m_right) {
        name += " + ";
    }
    if (m_right) {
        name += translate_key(texts, "GT_RIGHT");
    }
    return name;
}

void lumo_ostrel_swivel_lock::calc_env_dependencies()
{
    using namespace doors_lumo_ostrel_swivel_lock;
    const door* d = find_parent_door(this);
    // The check owns the bits 1 and 2 (D-2).
    reset_error_state(1 | 2);
    // The bits are already cleared at this point, so a lock taken out of its door does not keep
    // the messages of its last place.
    if (!d) {
        return;
    }
    const int bottom = get_position().y;
    segment* lower = d->get_segment_at(bottom, 0);
    segment* upper = d->get_segment_at(bottom + get_height(), 0);
    // Each message listed once, while another pass's bits keep the list.
    if (lower != upper) {
        // Also when just one edge finds a segment, since null differs from it; with none at either
        // edge the lock gets no message.
        add_error(this, 1, "ERR_LOCK_ON_TWO_SEGMENTS");
    } else if (lower && group_has(colors().transparent_glass, lower->get_color())) {
        add_error(this, 2, "ERR_LOCK_ON_TRANSPARENT_GLASS");
    }
    // When both edges lie in one segment it comes up twice; the second pass decides the same from
    // the front colour, so nothing changes.
    for (segment* s : {lower, upper}) {
        const refcount_ptr<object_color> back = s ? s->get_back_color() : refcount_ptr<object_color>();
        // A null segment gives an empty back colour and is skipped here, which keeps the calls on
        // s further down valid. A back of the same colour as the front stays as it is.
        if (!back || back.get() == s->get_color().get()) {
            continue;
        }
        // Any other back colour gives way to the lock: the safety foil where the front colour is
        // in the supplementary panel group, otherwise no back colour.
        s->set_back_color(group_has(colors().supplementary_panel, s->get_color())
                              ? color(colors().safety_foil)
                              : refcount_ptr<object_color>());
    }
}

bool lumo_ostrel_swivel_lock::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const door* d = doors_lumo_ostrel_swivel_lock::placing_door(reference);
    if (!d) {
        return false;
    }
    // Starts 10 inside the left side profile; adapt_placing_size takes 20 off the width for the
    // same gap at both ends. With a door 10000 wide and profiles of 500 the bar runs from 510 to
    // 9490.
    position.x = side_profile_width(*d, false) + 10;
    // The middle of the bar is held at 10390 whatever its height: a height of 1000 gives y = 9890.
    position.y = 10390 - get_height() / 2;
    // Puts the bar, 120 thick, directly behind the filling. adapt_placing_size adds the same 120
    // to the depth, so the lock's size ends at the filling's front; a change of the bar's
    // thickness in recalc_primitives has to be made in both places.
    position.z = d->get_filling()->get_position().z - 120;
    return true;
}

bool lumo_ostrel_swivel_lock::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const door* d = doors_lumo_ostrel_swivel_lock::placing_door(reference);
    if (!d) {
        return false;
    }
    size.x = d->get_width() - side_profile_width(*d, false) -
             side_profile_width(*d, true) - 20;
    size.y = 1000;
    size.z = d->get_filling()->get_depth() + 120;
    return true;
}

void lumo_ostrel_swivel_lock::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

bool lumo_ostrel_swivel_lock::get_left() const
{
    return m_left;
}

bool lumo_ostrel_swivel_lock::get_right() const
{
    return m_right;
}

void lumo_ostrel_swivel_lock::set_left(bool value)
{
    if (value != m_left) {
        m_left = value;
        set_need_prim_update();
    }
}

void lumo_ostrel_swivel_lock::set_right(bool value)
{
    if (value != m_right) {
        m_right = value;
        set_need_prim_update();
    }
}

const primitives::path_extrusion& lumo_ostrel_swivel_lock::get_cylinder(bool right) const
{
    return right ? m_right_cylinder : m_left_cylinder;
}

const primitives::box& lumo_ostrel_swivel_lock::get_key_plate(bool right) const
{
    return right ? m_right_key_plate : m_left_key_plate;
}

} // namespace zel::doors
