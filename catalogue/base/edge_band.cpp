// Edge bands of board faces and the items of the edge-band choice lists.
#include "catalogue/base/edge_band.h"

#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <utility>

namespace zel {

namespace {

bool is_band_type(edge_band::edge_band_type t)
{
    return t >= edge_band::type_none && t <= edge_band::type_profile;
}

} // namespace

edge_band::edge_band() : m_face_name(face_name(side_front)) {}

edge_band::edge_band(edge_band_side side, edge_band_type type, bool allow_none, bool allow_pvc,
                     bool allow_alu, bool allow_profile)
    : m_allowed{allow_none, allow_pvc, allow_alu, allow_profile}, m_side(side), m_face_name(face_name(side)),
      m_type(type)
{
}

void edge_band::set_owner(quorvane_object* owner, type_allowed_callback callback)
{
    m_owner = owner;
    m_type_allowed = std::move(callback);
}

bool edge_band::is_type_allowed(edge_band_type t) const
{
    if (!is_band_type(t)) {
        return false;
    }
    if (m_type_allowed && m_owner) {
        return m_type_allowed(m_owner, m_allowed[t], m_side, t);
    }
    return m_allowed[t];
}

void edge_band::set_type_allowed(edge_band_type t, bool allowed)
{
    if (is_band_type(t)) {
        m_allowed[t] = allowed;
    }
}

bool edge_band::set_type(edge_band_type t)
{
    if (!is_band_type(t) || !m_allowed[t] || t == m_type) {
        return false;
    }
    m_type = t;
    return true;
}

bool edge_band::current_type_allowed() const
{
    return is_band_type(m_type) && m_allowed[m_type];
}

void edge_band::change_type(edge_band_type t)
{
    if (t != m_type && !is_type_allowed(m_type) && is_type_allowed(t)) {
        set_type(t);
    }
}

void edge_band::write_to_xml(xml::tag& element) const
{
    add_value(element, element_name(m_side).c_str(), static_cast<int>(m_type));
}

void edge_band::read_from_xml(const xml::tag& element)
{
    m_type = static_cast<edge_band_type>(
        read_int_value(element, element_name(m_side).c_str(), m_type, type_none_chosen, type_profile));
}

std::string edge_band::element_name(edge_band_side side)
{
    return "edge_band_" + std::to_string(static_cast<int>(side));
}

std::string edge_band::face_name(edge_band_side side)
{
    switch (side) {
    case side_front:
        return "UIGEN_FRONT";
    case side_top:
        return "UIGEN_TOP";
    case side_back:
        return "UIGEN_BACK";
    case side_bottom:
        return "UIGEN_BOTTOM";
    case side_left:
        return "UIGEN_LEFT";
    case side_right:
        return "UIGEN_RIGHT";
    }
    return {};
}

std::string edge_band_type_key(edge_band::edge_band_type t)
{
    switch (t) {
    case edge_band::type_none:
        return "UICM_EDGE_BANDING_NONE";
    case edge_band::type_pvc:
        return "UICM_EDGE_BANDING_PVC";
    case edge_band::type_alu:
        return "UICM_EDGE_BANDING_ALU";
    case edge_band::type_profile:
        return "UICM_EDGE_BANDING_PROFILE";
    case edge_band::type_none_chosen:
        break;
    }
    return {};
}

namespace {

// Built when the plug-in is loaded, destroyed when it is unloaded.
ui_eb_object eb_item_none(edge_band::type_none);
ui_eb_object eb_item_pvc(edge_band::type_pvc);
ui_eb_object eb_item_alu(edge_band::type_alu);
ui_eb_object eb_item_profile(edge_band::type_profile);

} // namespace

ui_eb_object* ui_eb_objects::get_none()
{
    return &eb_item_none;
}

ui_eb_object* ui_eb_objects::get_pvc()
{
    return &eb_item_pvc;
}

ui_eb_object* ui_eb_objects::get_alu()
{
    return &eb_item_alu;
}

ui_eb_object* ui_eb_objects::get_profile()
{
    return &eb_item_profile;
}

} // namespace zel
