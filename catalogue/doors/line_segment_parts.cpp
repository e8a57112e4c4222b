// The copies, type identifiers and saved data of the line-specific segments
// and dividers of the Caravo doors.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/caravo_parts.h"
#include "catalogue/doors/door_lookups.h"
#include "modelbase/objects/xml_values.h"

namespace zel::doors {

namespace caravo {

template <int First>
void caravo_main_div_profile<First>::do_read_from_xml(const xml::tag& element, const version& application,
                                                      const version& collection)
{
    m_variant = read_int_value(element, "variant", First, First, First + 1);
    double_filling_linked_div_profile::do_read_from_xml(element, application, collection);
}

template <int First> void caravo_main_div_profile<First>::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "variant", m_variant);
    double_filling_linked_div_profile::do_write_to_xml(element);
}

template class caravo_main_div_profile<1>;
template class caravo_main_div_profile<3>;

object* caravo_segment::do_clone() const
{
    return new caravo_segment(*this);
}

std::string caravo_segment::class_id() const
{
    return qrv_caravo_segment;
}

object* caravo_straight_h_div_profile_main::do_clone() const
{
    return new caravo_straight_h_div_profile_main(*this);
}

std::string caravo_straight_h_div_profile_main::class_id() const
{
    return qrv_caravo_straight_h_div_profile_main;
}


object* caravo_straight_h_div_profile_secondary::do_clone() const
{
    return new caravo_straight_h_div_profile_secondary(*this);
}

std::string caravo_straight_h_div_profile_secondary::class_id() const
{
    return qrv_caravo_straight_h_div_profile_secondary;
}

object* caravo_straight_v_div_profile_main::do_clone() const
{
    return new caravo_straight_v_div_profile_main(*this);
}

std::string caravo_straight_v_div_profile_main::class_id() const
{
    return qrv_caravo_straight_v_div_profile_main;
}


object* caravo_straight_v_div_profile_grip_main::do_clone() const
{
    return new caravo_straight_v_div_profile_grip_main(*this);
}

std::string caravo_straight_v_div_profile_grip_main::class_id() const
{
    return qrv_caravo_straight_v_div_profile_grip_main;
}


} // namespace caravo

} // namespace zel::doors
