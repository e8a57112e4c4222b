// The Caravo straight dividers: the mains in the front filling (horizontal,
// vertical, vertical with grip), which carry the variant and draw the
// divider, and their secondaries behind them in the back filling, which draw
// nothing and answer for the back segments by asking their main.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/base/object_text.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"

#include <array>

namespace doors_caravo_dividers {

using zel::doors::div_profile;

// Size, default profile colour, fronts layer and id base of a new divider;
// the kinds wider than high are horizontal.
void set_up(div_profile& d, const vector3<int>& size, const char* id_base)
{
    d.set_size(size);
    d.set_vertical(size.y > size.x);
    if (const refcount_ptr<zel::object_color> c = zel::get_default_color("DEFAULT_PROFILE_COLOR")) {
        d.set_color(c);
    }
    d.set_layer_index(get_layer(layer_fronts));
    d.set_id(id_base);
}

// The z in the divider's coordinates at which a body of the divider's depth
// stands centred on the depth of the double filling that holds it; false
// outside a double filling.
bool centred_depth(const div_profile& d, double& z)
{
    const zel::doors::double_filling* pair = zel::doors::find_parent_double_filling(&d);
    if (!pair) {
        return false;
    }
    const vector3<int> p = zel::transform_coords(vector3<int>(0, 0, (pair->get_depth() - d.get_depth()) / 2), pair,
                                                 const_cast<div_profile*>(&d));
    z = p.z;
    return true;
}

// The grip divider's section for variant 4 (the right front panel kept):
// (x, z), x across the divider, z in depth from the back face.
constexpr std::array<std::pair<double, double>, 20> grip_section_right = {{{0, 435},   {145, 435}, {145, 407},
                                                                         {70, 407},  {70, 317},  {145, 317},
                                                                         {145, 310}, {450, 310}, {450, 118},
                                                                         {380, 118}, {380, 28},  {450, 28},
                                                                         {450, 0},   {291, 0},   {291, 28},
                                                                         {361, 28},  {361, 118}, {291, 118},
                                                                         {291, 298}, {0, 298}}};

// 1 when the main keeps the front panel on the side that its secondary's
// `side` lies behind, else `hidden`; sides 0 and 1 of a vertical secondary.
int behind_vertical_main(int variant, int side_kind, int hidden)
{
    if (side_kind == 0) {
        return variant == 3 ? 1 : hidden;
    }
    if (side_kind == 1) {
        return variant == 4 ? 1 : hidden;
    }
    return 2;
}

// 5 more for a colour of "MATERIAL_4+5MM".
int thin_material_extra(const refcount_ptr<zel::object_color>& color)
{
    return color && zel::doors::color_group_holds("MATERIAL_4+5MM", color) ? 5 : 0;
}

} // namespace doors_caravo_dividers

namespace zel::doors {

namespace caravo {

// ---- Mains ----

template <int First>
caravo_main_div_profile<First>::caravo_main_div_profile(translation_repository* repository, const vector3<int>& size,
                                                        const char* id_base)
    : double_filling_linked_div_profile(repository)
{
    doors_caravo_dividers::set_up(*this, size, id_base);
}

template <int First> caravo_main_div_profile<First>::~caravo_main_div_profile()
{
    // Nothing is flagged on a door that is being destroyed with it.
    if (goes_with_an_ancestor()) {
        return;
    }
    if (caravo_door* d = find_parent_caravo_door(this)) {
        d->set_flag(FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE);
    }
}

template <int First> void caravo_main_div_profile<First>::recalc_primitives()
{
    div_profile::recalc_primitives();
    double z = 0;
    if (doors_caravo_dividers::centred_depth(*this, z)) {
        vector3<double> p = m_body.get_position();
        p.z = z;
        m_body.set_position(p);
    }
}

template <int First> int caravo_main_div_profile<First>::get_segment_visibility(int side_kind) const
{
    // Horizontal: below (3) the first variant, above (2) the second;
    // vertical: left (0) the first, right (1) the second.
    const int first_side = First == 1 ? 3 : 0;
    const int second_side = First == 1 ? 2 : 1;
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

template <int First>
void caravo_main_div_profile<First>::do_read_from_xml(const xml::tag& element, const version& application,
                                                      const version& collection)
{
    // Stored as read when it is one of the line's variants, also the other
    // kind's (1 to 4): such a divider hides both its neighbours' front
    // panels and a flip leaves it. Any other value logs and takes First.
    m_variant = read_int_value(element, "variant", First, 1, 4);
    double_filling_linked_div_profile::do_read_from_xml(element, application, collection);
    // The geometry of the variant and size read (the grip divider's section).
    recalc_primitives();
}

template <int First> void caravo_main_div_profile<First>::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "variant", m_variant);
    double_filling_linked_div_profile::do_write_to_xml(element);
}

template <int First>
double_filling_linked_div_profile*
caravo_main_div_profile<First>::link_partner(double_filling_linked_div_profile* secondary)
{
    secondary->set_flag(FLAG_DOUBLE_FILLING_BACK);
    secondary->set_linked(this);
    set_linked(secondary);
    return secondary;
}

template class caravo_main_div_profile<1>;
template class caravo_main_div_profile<3>;

// ---- Secondaries ----

caravo_secondary_div_profile::caravo_secondary_div_profile(translation_repository* repository,
                                                           const vector3<int>& size, const char* id_base)
    : double_filling_linked_div_profile(repository)
{
    doors_caravo_dividers::set_up(*this, size, id_base);
}

void caravo_secondary_div_profile::do_publish(unsigned) {}

// ---- Horizontal ----

caravo_straight_h_div_profile_main::caravo_straight_h_div_profile_main(translation_repository* repository)
    : caravo_main_div_profile(repository, vector3<int>(1000, 145, 435), "caravo_straight_h_div_profile_main")
{
}

object* caravo_straight_h_div_profile_main::do_clone() const
{
    return new caravo_straight_h_div_profile_main(*this);
}

bool caravo_straight_h_div_profile_main::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_straight_h_div_profile_main>(*this, v) ||
           (go_up && double_filling_linked_div_profile::accept(v, go_up));
}

std::string caravo_straight_h_div_profile_main::class_id() const
{
    return qrv_caravo_straight_h_div_profile_main;
}

std::string caravo_straight_h_div_profile_main::get_display_name() const
{
    return object_text(*this, "ODN_DIVPROFILE_STD");
}

void caravo_straight_h_div_profile_main::place_in_door(door* d)
{
    auto* target = dynamic_cast<caravo_door*>(d);
    if (!target || !target->accept_object(this)) {
        return;
    }
    // The caller keeps this divider: a copy goes in.
    target->add_caravo_div_profile(static_cast<caravo_straight_h_div_profile_main*>(clone()));
}

double_filling_linked_div_profile* caravo_straight_h_div_profile_main::create_partner()
{
    return link_partner(new caravo_straight_h_div_profile_secondary(get_repository()));
}

caravo_straight_h_div_profile_secondary::caravo_straight_h_div_profile_secondary(
    translation_repository* repository)
    : caravo_secondary_div_profile(repository, vector3<int>(1000, 145, 140), "caravo_straight_h_div_profile_secondary")
{
}

int caravo_straight_h_div_profile_secondary::get_segment_visibility(int side_kind) const
{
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

object* caravo_straight_h_div_profile_secondary::do_clone() const
{
    return new caravo_straight_h_div_profile_secondary(*this);
}

bool caravo_straight_h_div_profile_secondary::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_straight_h_div_profile_secondary>(*this, v) ||
           (go_up && double_filling_linked_div_profile::accept(v, go_up));
}

std::string caravo_straight_h_div_profile_secondary::class_id() const
{
    return qrv_caravo_straight_h_div_profile_secondary;
}

std::string caravo_straight_h_div_profile_secondary::get_display_name() const
{
    return object_text(*this, "ODN_DIVPROFILE_STD");
}

double_filling_linked_div_profile* caravo_straight_h_div_profile_secondary::create_partner()
{
    return new caravo_straight_h_div_profile_main(get_repository());
}

// ---- Vertical ----

caravo_straight_v_div_profile_main::caravo_straight_v_div_profile_main(translation_repository* repository)
    : caravo_main_div_profile(repository, vector3<int>(145, 1000, 435), "caravo_straight_v_div_profile_main")
{
}

object* caravo_straight_v_div_profile_main::do_clone() const
{
    return new caravo_straight_v_div_profile_main(*this);
}

bool caravo_straight_v_div_profile_main::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_straight_v_div_profile_main>(*this, v) ||
           (go_up && double_filling_linked_div_profile::accept(v, go_up));
}

std::string caravo_straight_v_div_profile_main::class_id() const
{
    return qrv_caravo_straight_v_div_profile_main;
}

std::string caravo_straight_v_div_profile_main::get_display_name() const
{
    return object_text(*this, "ODN_DIVPROFILE_VERTICAL");
}

int caravo_straight_v_div_profile_main::get_segment_edge_offset(const refcount_ptr<object_color>& color) const
{
    return get_width() / 2 - get_material_allowance(10, color);
}

double_filling_linked_div_profile* caravo_straight_v_div_profile_main::create_partner()
{
    return link_partner(new caravo_straight_v_div_profile_secondary(get_repository()));
}

caravo_straight_v_div_profile_secondary::caravo_straight_v_div_profile_secondary(
    translation_repository* repository)
    : caravo_secondary_div_profile(repository, vector3<int>(145, 1000, 140), "caravo_straight_v_div_profile_secondary")
{
}

int caravo_straight_v_div_profile_secondary::get_segment_visibility(int side_kind) const
{
    auto* self = const_cast<caravo_straight_v_div_profile_secondary*>(this);
    const auto* main = dynamic_cast<const caravo_straight_v_div_profile_main*>(self->get_linked());
    return main ? doors_caravo_dividers::behind_vertical_main(main->get_variant(), side_kind, 2) : 0;
}

object* caravo_straight_v_div_profile_secondary::do_clone() const
{
    return new caravo_straight_v_div_profile_secondary(*this);
}

bool caravo_straight_v_div_profile_secondary::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_straight_v_div_profile_secondary>(*this, v) ||
           (go_up && double_filling_linked_div_profile::accept(v, go_up));
}

std::string caravo_straight_v_div_profile_secondary::class_id() const
{
    return qrv_caravo_straight_v_div_profile_secondary;
}

std::string caravo_straight_v_div_profile_secondary::get_display_name() const
{
    return object_text(*this, "ODN_DIVPROFILE_VERTICAL");
}

int caravo_straight_v_div_profile_secondary::get_segment_edge_offset(const refcount_ptr<object_color>& color) const
{
    return get_width() / 2 - get_material_allowance(10, color);
}

double_filling_linked_div_profile* caravo_straight_v_div_profile_secondary::create_partner()
{
    return new caravo_straight_v_div_profile_main(get_repository());
}

// ---- Vertical with grip ----

caravo_straight_v_div_profile_grip_main::caravo_straight_v_div_profile_grip_main(translation_repository* repository)
    : caravo_main_div_profile(repository, vector3<int>(450, 1000, 435), "caravo_straight_v_div_profile_grip_main")
{
    recalc_primitives();
}

object* caravo_straight_v_div_profile_grip_main::do_clone() const
{
    return new caravo_straight_v_div_profile_grip_main(*this);
}

bool caravo_straight_v_div_profile_grip_main::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_straight_v_div_profile_grip_main>(*this, v) ||
           (go_up && double_filling_linked_div_profile::accept(v, go_up));
}

std::string caravo_straight_v_div_profile_grip_main::class_id() const
{
    return qrv_caravo_straight_v_div_profile_grip_main;
}

std::string caravo_straight_v_div_profile_grip_main::get_display_name() const
{
    return object_text(*this, "ODN_DIVPROFILE_VERTICAL_WITH_GRIP");
}

void caravo_straight_v_div_profile_grip_main::on_set_color(const refcount_ptr<object_color>&,
                                                           const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        apply_color_to_primitive(&m_section, new_color, true);
    }
}

void caravo_straight_v_div_profile_grip_main::do_publish(unsigned flags)
{
    add_primitive(&m_section, 2, flags);
}

void caravo_straight_v_div_profile_grip_main::recalc_primitives()
{
    div_profile::recalc_primitives();
    double z = 0;
    vector3<double> at = m_body.get_position();
    if (doors_caravo_dividers::centred_depth(*this, z)) {
        at.z = z;
    }
    m_section.set_position(at);
    // The divider's colour, also when it was given without a colour change
    // (a design read).
    if (const refcount_ptr<object_color> c = get_color()) {
        apply_color_to_primitive(&m_section, c, true);
    }
    m_section.clear_path();
    m_section.clear_polygon();
    const bool left_kept = get_variant() == 3;
    for (const auto& [x, depth] : doors_caravo_dividers::grip_section_right) {
        m_section.add_polygon_vertex(vector3<double>(left_kept ? 450 - x : x, 0, depth));
    }
    if (left_kept) {
        // The mirror image keeps the outline's orientation.
        m_section.reverse_polygon_vertices();
    }
    const double h = get_height();
    m_section.add_path_vertex(vector3<double>(0, 0, 0));
    m_section.add_path_vertex(vector3<double>(0, h, 0));
    m_section.add_path_vertex(vector3<double>(0, h + 1, 0));
}

int caravo_straight_v_div_profile_grip_main::get_panel_offset(const refcount_ptr<object_color>& color,
                                                              int side_kind) const
{
    return (get_segment_visibility(side_kind) == 1 ? 355 : 50) + doors_caravo_dividers::thin_material_extra(color);
}

double_filling_linked_div_profile* caravo_straight_v_div_profile_grip_main::create_partner()
{
    return link_partner(new caravo_straight_v_div_profile_grip_secondary(get_repository()));
}

caravo_straight_v_div_profile_grip_secondary::caravo_straight_v_div_profile_grip_secondary(
    translation_repository* repository)
    : caravo_secondary_div_profile(repository, vector3<int>(450, 1000, 140),
                                   "caravo_straight_v_div_profile_grip_secondary")
{
}

int caravo_straight_v_div_profile_grip_secondary::get_segment_visibility(int side_kind) const
{
    auto* self = const_cast<caravo_straight_v_div_profile_grip_secondary*>(this);
    const auto* main = dynamic_cast<const caravo_straight_v_div_profile_grip_main*>(self->get_linked());
    return main ? doors_caravo_dividers::behind_vertical_main(main->get_variant(), side_kind, 3) : 0;
}

object* caravo_straight_v_div_profile_grip_secondary::do_clone() const
{
    return new caravo_straight_v_div_profile_grip_secondary(*this);
}

bool caravo_straight_v_div_profile_grip_secondary::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_straight_v_div_profile_grip_secondary>(*this, v) ||
           (go_up && double_filling_linked_div_profile::accept(v, go_up));
}

std::string caravo_straight_v_div_profile_grip_secondary::class_id() const
{
    return qrv_caravo_straight_v_div_profile_grip_secondary;
}

std::string caravo_straight_v_div_profile_grip_secondary::get_display_name() const
{
    return object_text(*this, "ODN_DIVPROFILE_VERTICAL_WITH_GRIP");
}

int caravo_straight_v_div_profile_grip_secondary::get_panel_offset(const refcount_ptr<object_color>& color,
                                                                   int side_kind) const
{
    return (get_segment_visibility(side_kind) == 1 ? 335 : 50) + doors_caravo_dividers::thin_material_extra(color);
}

double_filling_linked_div_profile* caravo_straight_v_div_profile_grip_secondary::create_partner()
{
    return new caravo_straight_v_div_profile_grip_main(get_repository());
}

} // namespace caravo

} // namespace zel::doors
