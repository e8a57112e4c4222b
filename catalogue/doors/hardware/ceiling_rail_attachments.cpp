// The parts on a ceiling rail's faces: the attachment base with its end-cap
// flags, placing and drag; the adapter rail; the hanging-rail blende; the
// light rail with its lights, symbols, LED option along the chain, its end
// offsets at corners and its mitres.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/extras/end_side.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace doors_rail_attachments {

// Height and depth are the same for each light rail that is placed. The height also sets how far
// the origin lies below the ceiling and where the markers go, so a change here moves more than the
// body.
constexpr int light_height = 520;
constexpr int light_depth = 640;
// Both limits are inclusive, and adapt_placing_size refuses widths outside them. The constructor
// writes its starting width of 8000 out separately.
constexpr int min_light_width = 8000;
constexpr int max_light_width = 60000;

double normalised(double degrees)
{
    // -90 becomes 270, and so does -450. Values of 360 or more are returned as they are.
    while (degrees < 0) {
        degrees += 360.0;
    }
    return degrees;
}

zel::doors::ceiling_rail* rail_of(const zel::doors::system* s)
{
    // The result is null as soon as one link is missing, a null system included, so callers can
    // pass on a neighbour that does not exist.
    const zel::doors::inner_system* inner = s ? s->get_inner_system() : nullptr;
    const zel::doors::frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_ceiling_rail() : nullptr;
}

zel::doors::light_rail* light_rail_of(const zel::doors::ceiling_rail* r, bool back)
{
    return r ? dynamic_cast<zel::doors::light_rail*>(r->get_attachment(back)) : nullptr;
}

} // namespace doors_rail_attachments

namespace zel::doors {

using namespace doors_rail_attachments;

// The names of two flags on a light rail. on_set_flag keeps them opposite to each other, and a
// rail with neither is shown as halogen by get_display_name.
const char* const OPTION_QUORVANE_LED_LIGHTING = "OPTION_QUORVANE_LED_LIGHTING";
const char* const OPTION_QUORVANE_LED_LIGHTING_WARM = "OPTION_QUORVANE_LED_LIGHTING_WARM";

// ---- Attachment base ----

ceiling_rail_attachment::ceiling_rail_attachment(translation_repository* repository)
    : quorvane_sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

ceiling_rail_attachment::~ceiling_rail_attachment() = default;

void ceiling_rail_attachment::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    m_cap_left = read_bool_value(element, "cap_left", true);
    m_cap_right = read_bool_value(element, "cap_right", true);
}

void ceiling_rail_attachment::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "cap_left", m_cap_left);
    add_value(element, "cap_right", m_cap_right);
}

bool ceiling_rail_attachment::accept(visitor& v, bool go_up)
{
    // The object is offered to the visitor as its own class first; the base class gets its turn
    // when that returns false and go_up is set. The derived attachments follow the same pattern.
    return visit_as<ceiling_rail_attachment>(*this, v) || (go_up && quorvane_sloped_object::accept(v, go_up));
}

drag_handler* ceiling_rail_attachment::get_drag_handler(const vector3<double>& view_direction)
{
    // Stricter than the rail's own test: a view with a vertical part beyond a millionth gets no
    // handler, so (0, -0.6, 0.8) is refused here although the rail's angle test would let it pass.
    if (view_direction.y < -0.000001 || view_direction.y > 0.000001) {
        return nullptr;
    }
    const inner_system* inner = find_parent_inner_system(this);
    const frame* f = inner ? inner->get_frame() : nullptr;
    ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    return rail ? rail->get_drag_handler(view_direction) : nullptr;
}

bool ceiling_rail_attachment::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* rail = dynamic_cast<const ceiling_rail*>(reference);
    if (!rail) {
        return false;
    }
    sized_object* o = placed ? placed : this;
    position.y = 0;
    // Above half the depth is the front. At the back the object is turned by 180 degrees and so
    // runs from its origin towards smaller x; starting at the rail's full width it covers the same
    // stretch as one at the front.
    if (rail->get_depth() / 2 < position.z) {
        position.x = 0;
        position.z = rail->get_depth();
        o->set_rotation(0);
    } else {
        position.x = rail->get_width();
        position.z = 0;
        o->set_rotation(180);
    }
    return true;
}

int ceiling_rail_attachment::get_fit_inset_left(bool, const ceiling_rail*) const
{
    return 0;
}

int ceiling_rail_attachment::get_fit_inset_right(bool, const ceiling_rail*) const
{
    return 0;
}

bool ceiling_rail_attachment::is_fitted_by_rail() const
{
    // True leaves the fitting to the rail's fit_attachments, which then does not call
    // readapt_to_rail; the base version of that method can therefore be empty.
    return true;
}

void ceiling_rail_attachment::readapt_to_rail() {}

void ceiling_rail_attachment::set_end_cap(int side, bool value)
{
    (side == 0 ? m_cap_left : m_cap_right) = value;
}

// ---- Adapter rail ----

adapter_rail::adapter_rail(translation_repository* repository) : ceiling_rail_attachment(repository)
{
    set_size(vector3<int>(20000, 350, 490));
    set_color(get_default_color(qrv_adapter_rail));
}

adapter_rail::~adapter_rail() = default;

bool adapter_rail::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROFILE_COLORS", color);
}

void adapter_rail::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    brush_from_color(m_body, new_color);
}

object* adapter_rail::do_clone() const
{
    return new adapter_rail(*this);
}

void adapter_rail::do_publish(unsigned flags)
{
    add_primitive(&m_body, 2, flags);
}

void adapter_rail::recalc_primitives()
{
    // The body is replaced as a whole, brush included, so the brush is saved and put back before
    // the colour is applied.
    const graphics::brush kept = m_body.get_brush();
    m_body = *make_primitive(*this);
    m_body.set_brush(kept);
    brush_from_color(m_body, get_color());
    set_need_prim_update();
}

bool adapter_rail::accept(visitor& v, bool go_up)
{
    return visit_as<adapter_rail>(*this, v) || (go_up && ceiling_rail_attachment::accept(v, go_up));
}

std::string adapter_rail::class_id() const
{
    return qrv_adapter_rail;
}

std::string adapter_rail::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_ADAPTER_RAIL");
}

void adapter_rail::on_set_size(const vector3<int>&, const vector3<int>&) {}

bool adapter_rail::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* rail = dynamic_cast<const ceiling_rail*>(reference);
    if (!rail) {
        return false;
    }
    size = vector3<int>(rail->get_width(), 350, 490);
    return true;
}

// ---- Hanging-rail blende ----

hanging_rail_blende::hanging_rail_blende(translation_repository* repository) : ceiling_rail_attachment(repository)
{
    set_size(vector3<int>(0, 900, 160));
}

hanging_rail_blende::~hanging_rail_blende() = default;

bool hanging_rail_blende::adapt_color(refcount_ptr<object_color>& color)
{
    const doors_info* info = get_doors_info(this);
    return info && color_in_group(info->get_allowed_blende_colors_key(get_parent()), color);
}

void hanging_rail_blende::on_set_color(const refcount_ptr<object_color>&,
                                       const refcount_ptr<object_color>& new_color)
{
    brush_from_color(m_body, new_color);
}

object* hanging_rail_blende::do_clone() const
{
    return new hanging_rail_blende(*this);
}

void hanging_rail_blende::do_publish(unsigned flags)
{
    add_primitive(&m_body, 2, flags);
}

void hanging_rail_blende::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    ceiling_rail_attachment::on_set_size(old_size, new_size);
    recalc_primitives();
}

void hanging_rail_blende::recalc_primitives()
{
    m_body.set_size(vector3<double>(get_size()));
    // A blende read from a design has its colour without being given it
    // (D-4941): the box takes it here, as the adapter rail's body does.
    brush_from_color(m_body, get_color());
    set_need_prim_update();
}

bool hanging_rail_blende::accept(visitor& v, bool go_up)
{
    return visit_as<hanging_rail_blende>(*this, v) || (go_up && ceiling_rail_attachment::accept(v, go_up));
}

std::string hanging_rail_blende::class_id() const
{
    return qrv_hanging_rail_blende;
}

std::string hanging_rail_blende::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_HANGING_RAIL_BLENDE");
}

bool hanging_rail_blende::adapt_size(vector3<int>& size)
{
    // Height and depth are fixed while the width is left as asked: 12000 x 500 x 160 becomes 12000
    // x 900 x 57.
    size.y = 900;
    size.z = 57;
    return true;
}

object* hanging_rail_blende::place(const vector3<int>& position, const vector3<int>& size)
{
    auto* rail = dynamic_cast<ceiling_rail*>(get_parent());
    if (!rail) {
        return this;
    }
    set_position(position);
    set_size(size);
    // The position decides the face, by the same split as in the rail's do_add_object: z -57 goes
    // to the back, z equal to the rail's depth to the front. The blende then takes the rail's
    // colour.
    rail->set_attachment(rail->get_depth() / 2 >= position.z, this);
    set_color(rail->get_color());
    return this;
}

object* hanging_rail_blende::find_carrier(const sized_object& under_mouse, const vector3<double>& world,
                                          const vector3<double>& view, vector3<int>& local)
{
    const inner_system* inner = find_parent_inner_system(&under_mouse);
    const frame* f = inner ? inner->get_frame() : nullptr;
    ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    if (!rail || !is_valid_placement_reference(rail)) {
        return nullptr;
    }
    const vector3<double> at = rail->world_to_local(world);
    // A direction must not pick up the rail's own offset, so it is formed as the difference of two
    // converted points.
    const vector3<double> towards = rail->world_to_local(world + view) - at;
    const double top = rail->get_height();
    const bool along = at.x >= 0.0 && at.x <= rail->get_width();
    // The strip the blende would cover, including the 28 it hangs below the rail's top: with a
    // rail 460 high and a blende 900 high it reaches from y 460 down to -468.
    const bool hung_over = at.y <= top && at.y >= top - get_height() - 28;
    if (!along || !hung_over) {
        return nullptr;
    }
    const double length = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
    double z = at.z;
    // A view within 60 degrees of the rail's z axis decides the face. Looking towards smaller z,
    // the viewer stands in front and z becomes the depth; looking towards larger z it becomes 0. A
    // more sideways view keeps the z that was pointed at. adapt_placing_position then reads the
    // face from this z.
    if (towards.z < -0.5 * length) {
        z = rail->get_depth();
    } else if (towards.z > 0.5 * length) {
        z = 0.0;
    }
    local = vector3<int>(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
                         static_cast<int>(std::lround(z)));
    return rail;
}

bool hanging_rail_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* rail = dynamic_cast<const ceiling_rail*>(reference);
    if (!rail) {
        return false;
    }
    position.y = rail->get_height() - get_height() - 28;
    position.x = 0;
    // A blende is not turned at the back, so both faces start at x 0. There it is moved out by its
    // own depth instead: one 57 deep lies between z -57 and 0.
    position.z = position.z < rail->get_depth() / 2 ? -get_depth() : rail->get_depth();
    return true;
}

bool hanging_rail_blende::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* rail = dynamic_cast<const ceiling_rail*>(reference);
    if (!rail) {
        return false;
    }
    size = vector3<int>(rail->get_width(), get_height(), get_depth());
    return true;
}

// ---- Light rail: data, lights and options ----

light_rail::light_rail(translation_repository* repository) : ceiling_rail_attachment(repository)
{
    set_size(vector3<int>(8000, light_height, light_depth));
    set_color(get_default_color(qrv_light_rail));
}

light_rail::light_rail(const light_rail& other) = default;

light_rail::~light_rail() = default;

light_rail::light& light_rail::get_light(int index)
{
    // The caller gets a reference it may write through, so the update is asked for beforehand.
    // at() throws std::out_of_range for a bad index, a negative one included. The reference may
    // not survive adding or removing lights.
    set_need_prim_update();
    return m_lights.at(static_cast<std::size_t>(index));
}

int light_rail::add_light(const light& l)
{
    if (m_lights.size() >= max_lights) {
        return 0;
    }
    // The lights stay sorted by xpos, and upper_bound puts a new one behind others at the same
    // place: adding 3000 to 1000, 3000 and 5000 gives index 2. With max_lights already there
    // nothing is added and 0 is returned.
    const auto at = std::upper_bound(m_lights.begin(), m_lights.end(), l,
                                     [](const light& a, const light& b) { return a.xpos < b.xpos; });
    const auto placed = m_lights.insert(at, l);
    set_need_prim_update();
    return static_cast<int>(placed - m_lights.begin());
}

bool light_rail::remove_light(int index)
{
    if (index < 0 || index >= get_light_count()) {
        return false;
    }
    m_lights.erase(m_lights.begin() + index);
    set_need_prim_update();
    return true;
}

void light_rail::set_automatic(bool value)
{
    m_automatic = value;
    set_need_prim_update();
}

void light_rail::set_lights_per_door(int count)
{
    m_lights_per_door = count;
    set_need_prim_update();
}

void light_rail::set_cable_pos(int end)
{
    m_cable_pos = end;
    set_need_prim_update();
}

void light_rail::update_trafo_count()
{
    if (m_automatic_trafos) {
        // Rounded up: no lights give 0, and 1 to max_lights give 1. While m_automatic_trafos is
        // off the count stays as it was set.
        m_ntrafos = (get_light_count() + max_lights - 1) / max_lights;
    }
}

void light_rail::place_lights_automatically()
{
    const object* r = get_parent();
    // The light rail is the ceiling rail's child and that rail the frame's, so the doors are
    // reached through two parents. Without automatic mode, a door group or a positive count per
    // door the present lights stay, and just the trafo count is brought up to date.
    const auto* f = r ? dynamic_cast<const frame*>(r->get_parent()) : nullptr;
    const door_group* group = f ? f->get_door_group() : nullptr;
    if (m_automatic && group && m_lights_per_door > 0) {
        std::vector<light> placed;
        for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
            const door* d = *it;
            if (!d) {
                continue;
            }
            // The lights sit in the middle of equal parts of the door: a door 9000 wide with 2
            // lights gives a step of 4500 and the places 2250 and 6750.
            const double step = static_cast<double>(d->get_width()) / m_lights_per_door;
            for (int i = 0; i < m_lights_per_door; ++i) {
                const vector3<double> world = d->local_to_world(vector3<double>((i + 0.5) * step, 0, 0));
                // Going through world coordinates takes in where the door stands and also a back
                // light rail turned by 180 degrees, whose x runs the other way.
                const double x = world_to_local(world).x;
                // Places on or beyond the ends of the light rail are left out. Once max_lights is
                // reached the remaining doors get none.
                if (x > 0 && x < get_width() && placed.size() < max_lights) {
                    placed.emplace_back(static_cast<int>(std::trunc(x)));
                }
            }
        }
        // The doors need not come in order of x; on a turned rail a row from left to right comes
        // out from right to left. add_light's search needs the lights sorted.
        std::stable_sort(placed.begin(), placed.end(), [](const light& a, const light& b) { return a.xpos < b.xpos; });
        m_lights = placed;
    }
    update_trafo_count();
}

light_rail::memento light_rail::create_memento() const
{
    // Filled by position, so the order here must follow the order of memento's fields.
    return {m_wire_type, m_automatic, m_lights_per_door, m_lights, m_cable_pos, m_automatic_trafos, m_ntrafos};
}

void light_rail::restore_memento(const memento& m)
{
    m_wire_type = m.wire_type;
    m_automatic = m.automatic;
    m_lights_per_door = m.lights_per_door;
    m_lights = m.lights;
    m_cable_pos = m.cable_pos;
    m_automatic_trafos = m.trafos_follow_lights;
    m_ntrafos = m.trafo_count;
    set_need_prim_update();
}

void light_rail::on_set_flag(const std::string& name, bool removed)
{
    // One guard for the light rails together. The flag changes below, on this rail and on others,
    // may lead back into this method, and the guard ends such calls at once.
    static bool running = false;
    const bool cold = name == OPTION_QUORVANE_LED_LIGHTING;
    if (running || (!cold && name != OPTION_QUORVANE_LED_LIGHTING_WARM)) {
        return;
    }
    running = true;
    // The two options form a pair: taking one off puts the other on, and setting one takes the
    // other off.
    const std::string other = cold ? OPTION_QUORVANE_LED_LIGHTING_WARM : OPTION_QUORVANE_LED_LIGHTING;
    if (removed) {
        set_flag(other);
    } else {
        remove_flag(other);
    }
    // The rotation tells the face, and the change is passed to the light rails on that same face
    // throughout the chain. This rail is skipped in the loop because its flags were dealt with
    // above.
    const bool back = get_rotation() != 0;
    for (system* s : systems_of_chain(find_parent_system(get_parent()))) {
        light_rail* l = light_rail_of(rail_of(s), back);
        if (!l || l == this) {
            continue;
        }
        if (removed) {
            l->remove_flag(name);
            l->set_flag(other);
        } else {
            l->set_flag(name);
            l->remove_flag(other);
        }
    }
    // A return added between setting the guard and this line would leave it on, and later option
    // changes on light rails would be ignored.
    running = false;
}

// ---- Light rail: geometry, texts, file ----

bool light_rail::adapt_color(refcount_ptr<object_color>& color)
{
    const doors_info* info = get_doors_info(this);
    return info && color_in_group(info->get_allowed_light_rail_colors_key(), color);
}

void light_rail::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    brush_from_color(m_body, new_color);
}

object* light_rail::do_clone() const
{
    return new light_rail(*this);
}

void light_rail::do_publish(unsigned flags)
{
    add_primitive(&m_body, 2, flags);
    for (std::size_t i = 0; i < m_cones.size(); ++i) {
        add_primitive(&m_cones[i], 2, flags);
        if (i < m_markers.size()) {
            add_primitive(&m_markers[i], 18, flags);
        }
    }
    add_primitive(&m_plan_cable, 16, flags);
    add_primitive(&m_front_cable, 32, flags);
}

void light_rail::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    ceiling_rail_attachment::do_read_from_xml(element, application, collection);
    m_wire_type = read_int_value(element, "wire_type", 0, 0, 2);
    // 0 lies in the range given to the reader and is also its fallback, so a missing value is
    // reported and ends as 2 as well.
    if (m_wire_type != 1 && m_wire_type != 2) {
        report_bad_value(element, "wire_type",
                         std::to_string(m_wire_type) + " is no wire type (1 or 2); 2 (with switch) taken");
        m_wire_type = 2;
    }
    m_automatic = read_bool_value(element, "automatic", true);
    m_lights_per_door = read_int_value(element, "lights_per_door", 2, 1, max_lights);
    m_cable_pos = read_int_value(element, "cable_pos", 0, 0, 1);
    m_infrared_switch = read_bool_value(element, "infrared_switch", false);
    m_automatic_trafos = read_bool_value(element, "automatic_trafos", true);
    m_ntrafos = read_int_value(element, "ntrafos", 1, 0, 1000);
    m_lights.clear();
    if (const xml::tag* list = element.get_subtag("light_vector")) {
        for (const xml::tag* t : list->get_subtags()) {
            if (t->get_name() != "light") {
                continue;
            }
            // Left out rather than read with the fallback 0, which would put a light at the very
            // end of the rail.
            if (!t->get_subtag("xpos")) {
                report_bad_value(element, "xpos", "a light without its position; the light is left out");
                continue;
            }
            m_lights.emplace_back(read_int_value(*t, "xpos", 0, -1000000, 1000000));
        }
    }
    // Sorted before the cut, so the lights dropped are those farthest along the rail and not those
    // that come last in the file.
    std::stable_sort(m_lights.begin(), m_lights.end(), [](const light& a, const light& b) { return a.xpos < b.xpos; });
    if (m_lights.size() > max_lights) {
        report_bad_value(element, "light_vector",
                         std::to_string(m_lights.size()) + " lights; the first six along the rail are kept");
        m_lights.resize(max_lights);
    }
}

void light_rail::on_xml_read(const version& application, const version& collection)
{
    ceiling_rail_attachment::on_xml_read(application, collection);
    // Placing needs the doors, which are other objects, so it waits for this step after the values
    // are read. In automatic mode, with doors found, the lights from the file are replaced.
    place_lights_automatically();
}

void light_rail::do_write_to_xml(xml::tag& element) const
{
    ceiling_rail_attachment::do_write_to_xml(element);
    add_value(element, "wire_type", m_wire_type);
    add_value(element, "automatic", m_automatic);
    add_value(element, "lights_per_door", m_lights_per_door);
    add_value(element, "cable_pos", m_cable_pos);
    add_value(element, "infrared_switch", m_infrared_switch);
    add_value(element, "automatic_trafos", m_automatic_trafos);
    add_value(element, "ntrafos", m_ntrafos);
    xml::tag* list = add_value(element, "light_vector", std::string());
    for (const light& l : m_lights) {
        xml::tag* t = add_value(*list, "light", std::string());
        add_value(*t, "xpos", l.xpos);
    }
}

void light_rail::add_light_symbols(int x, std::vector<primitives::polyline>& cones,
                                   std::vector<primitives::polyline>& markers) const
{
    if (cones.size() >= max_lights) {
        return;
    }
    primitives::polyline cone;
    cone.set_name("Light");
    for (const vector3<double>& p :
         {vector3<double>(-1000, -3000, 0), vector3<double>(0, 0, 0), vector3<double>(1000, -3000, 0)}) {
        cone.add_point(p);
    }
    // The tip of the cone is at the rail's underside in the middle of its depth, and the cone
    // opens 3000 downwards. A light at 2250 gets its cone at (2250, 0, 320) and its marker at
    // (2250, 540, 470).
    cone.set_position(vector3<int>(x, 0, light_depth / 2));
    cones.push_back(cone);
    primitives::polyline marker;
    marker.set_name("marker");
    for (const vector3<double>& p : {vector3<double>(-300, 0, 0), vector3<double>(300, 0, 0),
                                     vector3<double>(0, 0, -300), vector3<double>(-300, 0, 0)}) {
        marker.add_point(p);
    }
    marker.set_position(vector3<int>(x, light_height + 20, light_depth / 2 + 150));
    markers.push_back(marker);
}

primitives::polyline light_rail::make_cable_symbol(int width, int height, int depth, bool plan, int cable_end)
{
    // One unbroken line, 800 long and 300 high; the prongs at y 100 and 200 are drawn by going out
    // to x 800 and back to 700.
    static const double outline[13][2] = {{0, 150},   {400, 150}, {550, 0},   {700, 0},   {700, 100},
                                          {800, 100}, {700, 100}, {700, 200}, {800, 200}, {700, 200},
                                          {700, 300}, {550, 300}, {400, 150}};
    primitives::polyline symbol;
    for (const auto& p : outline) {
        vector3<double> q(p[0], p[1], 0);
        // For the plan the symbol is laid flat at the height of the rail's upper side: (400, 150)
        // becomes (400, 520, 150).
        if (plan) {
            q = vector3<double>(q.x, q.z + light_height, q.y);
        }
        // At end 0 the drawing is mirrored, so that the prongs point outwards there too.
        if (cable_end == 0) {
            q.x = 800 - q.x;
        }
        symbol.add_point(q);
    }
    // Both ends keep 100 clear: on a rail 8000 long the symbol spans 100 to 900 or 7100 to 7900.
    // The 300 below is the symbol's own extent, which centres it across the depth or the height.
    const int offset = cable_end == 0 ? 100 : width - 900;
    symbol.set_position(plan ? vector3<int>(offset, 0, (depth - 300) / 2)
                             : vector3<int>(offset, (height - 300) / 2, depth));
    return symbol;
}

void light_rail::recalc_primitives()
{
    // The lights come first, because the symbols below are made from m_lights and this call may
    // replace them.
    place_lights_automatically();
    std::vector<primitives::polyline> cones;
    std::vector<primitives::polyline> markers;
    for (const light& l : m_lights) {
        add_light_symbols(l.xpos, cones, markers);
    }
    m_cones = std::move(cones);
    m_markers = std::move(markers);
    const graphics::brush kept = m_body.get_brush();
    m_body = *make_primitive(*this);
    m_body.set_backface_culling(false);
    m_body.set_brush(kept);
    brush_from_color(m_body, get_color());
    const vector3<int> s = get_size();
    m_plan_cable = make_cable_symbol(s.x, s.y, s.z, true, m_cable_pos);
    m_front_cable = make_cable_symbol(s.x, s.y, s.z, false, m_cable_pos);
    set_need_prim_update();
}

bool light_rail::accept(visitor& v, bool go_up)
{
    return visit_as<light_rail>(*this, v) || (go_up && ceiling_rail_attachment::accept(v, go_up));
}

std::string light_rail::class_id() const
{
    return qrv_light_rail;
}

std::string light_rail::get_display_name() const
{
    std::string name = translate_key(&catalogue_translations, "ODN_LIGHT_RAIL") + " ";
    const bool cold = get_flag(OPTION_QUORVANE_LED_LIGHTING);
    if (cold || get_flag(OPTION_QUORVANE_LED_LIGHTING_WARM)) {
        return name + translate_key(&catalogue_translations, "ODN_LED_LIGHTING") + " (" +
               translate_key(&catalogue_translations, cold ? "ODN_COLD_LIGHT" : "ODN_WARM_LIGHT") + ")";
    }
    return name + translate_key(&catalogue_translations, "ODN_HALOGEN_LIGHT");
}

std::string light_rail::get_extra_text() const
{
    std::string text = translate_key(&catalogue_translations, "GT_POSITION_ABBR") + ": ";
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        // The positions are divided by ten with the rest dropped: lights at 2250 and 6755 read 225
        // / 675.
        text += (i ? " / " : "") + std::to_string(m_lights[i].xpos / 10);
    }
    return text;
}

void light_rail::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

std::string light_rail::get_qtx_article_code() const
{
    return "V001";
}

bool light_rail::is_fitted_by_rail() const
{
    return false;
}

// ---- Light rail: placing, end offsets and mitres ----

int light_rail::get_rail_gap(bool, const ceiling_rail* rail) const
{
    const system* s = find_parent_system(rail);
    if (!s) {
        return 30;
    }
    for (bool right : {false, true}) {
        // One end panel with edge band type 3, on either side, widens the gap for the whole rail.
        const auto* side = dynamic_cast<const end_side*>(s->get_sidepanel(right));
        if (side && side->get_edge_band_type(100) == 3) {
            return 37;
        }
    }
    return 30;
}

namespace {

// How far the light rail stops short of the rail's end toward the neighbour
// on that side (right: the right end).
int end_offset(const light_rail& self, bool back, const ceiling_rail* rail, bool right)
{
    const int d = self.get_rail_gap(back, rail);
    const system* s = find_parent_system(rail);
    const system* n = s ? s->get_neighbour(right) : nullptr;
    const ceiling_rail* nr = rail_of(n);
    int result = 0;
    if (nr) {
        const light_rail* nl = light_rail_of(nr, back);
        // The neighbour's turn against this system, with the sign chosen so that the same corner
        // gives the same angle from either end. Seen from the back face the corner bends the other
        // way, hence the change of sign in the next statement.
        const double toward = right ? n->get_rotation() - s->get_rotation() : s->get_rotation() - n->get_rotation();
        const double a = normalised(back ? -toward : toward);
        int gap = self.get_rail_gap(back, nr);
        // Above 180 degrees the neighbour's ceiling rail counts with its depth as well as the gap.
        // At other angles it is the neighbour's light rail that counts, and without one the gap is
        // 0.
        if (a > 180) {
            gap += nr->get_depth();
        } else {
            gap = nl ? nl->get_depth() + gap : 0;
        }
        const double phi = degrees_to_radians(a - 90);
        // A negative result runs past the rail's end. With gaps of 30, a = 90 and a neighbouring
        // light rail 640 deep give -670, so the two can meet around the corner; a = 270 and a
        // neighbouring rail 960 deep give 990.
        result = static_cast<int>(std::trunc(std::sin(phi) * d - std::cos(phi) * gap));
    }
    if (rail) {
        const slope& end = rail->get_slope(right ? 1 : 0);
        if (end.is_sloped()) {
            // At a sloped end the light rail keeps to the straight part, so the offset is at least
            // the horizontal run: with a run of 4000, -670 becomes 4000.
            result = std::max(result, end.get_dx());
        }
    }
    return result;
}

} // namespace

int light_rail::get_left_end_offset(bool back, const ceiling_rail* rail) const
{
    return end_offset(*this, back, rail, false);
}

int light_rail::get_right_end_offset(bool back, const ceiling_rail* rail) const
{
    return end_offset(*this, back, rail, true);
}

bool light_rail::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto* rail = dynamic_cast<const ceiling_rail*>(reference);
    if (!rail) {
        return false;
    }
    const sized_object* o = placed ? placed : this;
    const bool back = rail->get_depth() / 2 >= o->get_position().z;
    // A rail 30000 wide with offsets of 990 and 0 gives 29010. The size is written even when the
    // width is out of range, so a caller has to look at the result before using it.
    size = vector3<int>(rail->get_width() - get_left_end_offset(back, rail) - get_right_end_offset(back, rail),
                        light_height, light_depth);
    return size.x >= min_light_width && size.x <= max_light_width;
}

bool light_rail::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* rail = dynamic_cast<const ceiling_rail*>(reference);
    if (!rail) {
        return false;
    }
    sized_object* o = placed ? placed : this;
    position.y = 0;
    if (const object_space* space = rail->get_object_space()) {
        // The ceiling height is converted to the rail's coordinates, which puts the top of the
        // light rail at the ceiling wherever the rail hangs. Without a space its underside is
        // level with the rail's.
        position.y = rail->world_to_local(vector3<int>(0, space->get_height() - light_height, 0)).y;
    }
    if (rail->get_depth() / 2 < position.z) {
        position.x = get_left_end_offset(false, rail);
        position.z = rail->get_depth() + get_rail_gap(false, rail);
        o->set_rotation(0);
    } else {
        // Turned by 180 degrees, the light rail has its origin at the rail's right end, so the
        // right offset is the one that sets it. place, on_set_flag and update_corner_mitres later
        // take a rotation other than 0 as the back face.
        position.x = rail->get_width() - get_right_end_offset(true, rail);
        position.z = -get_rail_gap(true, rail);
        o->set_rotation(180);
    }
    return true;
}

object* light_rail::place(const vector3<int>& position, const vector3<int>& size)
{
    auto* rail = dynamic_cast<ceiling_rail*>(get_parent());
    if (!rail) {
        return this;
    }
    const bool back = get_rotation() != 0;
    refcount_ptr<object_color> color = rail->get_color();
    if (!adapt_color(color)) {
        color = get_default_color(qrv_light_rail);
    }
    set_color(color);
    set_position(position);
    set_size(size);
    // Registering runs fit_attachments and through it readapt_to_rail, so the position that tells
    // the face must be set by now.
    rail->set_attachment(rail->get_depth() / 2 >= position.z, this);
    system* s = find_parent_system(rail);
    if (s) {
        s->update_inner_system();
    }
    bool cold = false;
    for (bool right : {true, false}) {
        system* n = s ? s->get_neighbour(right) : nullptr;
        if (!n) {
            continue;
        }
        n->update_inner_system();
        const light_rail* l = light_rail_of(rail_of(n), back);
        // A cold light on either neighbour is enough for this rail to take that option over.
        cold = cold || (l && l->get_flag(OPTION_QUORVANE_LED_LIGHTING));
    }
    if (cold) {
        set_flag(OPTION_QUORVANE_LED_LIGHTING);
    }
    // The corners close at once: this one's ends and the neighbours' ends
    // toward it (D-882).
    update_corner_mitres();
    for (bool right : {true, false}) {
        // While this light rail was missing, end_offset gave a neighbour at an angle of up to 180
        // degrees a gap of 0. With it there, the neighbour's end has to be worked out again.
        if (light_rail* l = light_rail_of(rail_of(s ? s->get_neighbour(right) : nullptr), back)) {
            l->readapt_to_rail();
        }
    }
    return this;
}

void light_rail::readapt_to_rail()
{
    const object_space* space = get_object_space();
    // During reading the stored position and size are kept, as the neighbours they depend on may
    // not be there yet.
    if (!space || space->is_reading_from_xml()) {
        return;
    }
    vector3<int> position = get_position();
    vector3<int> size = get_size();
    object* p = get_parent();
    // The position goes first, because adapt_placing_size reads the face from the object's
    // position.
    if (adapt_placing_position(this, position, p)) {
        set_position(position);
    }
    if (adapt_placing_size(this, size, p)) {
        set_size(size);
    }
    update_corner_mitres();
}

void light_rail::update_corner_mitres()
{
    const bool back = get_rotation() != 0;
    const auto* rail = dynamic_cast<const ceiling_rail*>(get_parent());
    const system* s = find_parent_system(rail);
    const double d = get_depth();
    for (bool right : {false, true}) {
        const system* n = s ? s->get_neighbour(right) : nullptr;
        if (!n || !light_rail_of(rail_of(n), back)) {
            continue;
        }
        const double a = normalised(right ? n->get_rotation() - s->get_rotation() : s->get_rotation() - n->get_rotation());
        // Each of the two light rails takes half of the corner angle. With a depth of 640, a = 90
        // gives tan 45 * 640 = 640 and a = 270 gives -640.
        const double e = std::tan(degrees_to_radians(a / 2)) * d;
        // A back light rail is turned: its own left end is at the rail's right end.
        const int own_side = (right != back) ? 1 : 0;
        // The sign picks the side of the slope, and the length goes in as an absolute value. On
        // the front face 90 degrees gives side 0 and 270 degrees side 1; on the back it is the
        // reverse.
        const int value = back ? (e >= 0 ? 1 : 0) : (e < 0 ? 1 : 0);
        set_side_slope(own_side, side_slope(value, std::abs(e)));
    }
}

} // namespace zel::doors
