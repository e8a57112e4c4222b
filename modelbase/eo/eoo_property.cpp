// Properties of extra orderable objects: names, values, XML.
#include "modelbase/eo/eoo_property.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

namespace zel {

eoo_property_editor::~eoo_property_editor() = default;

eoo_property::eoo_property(translation_repository* repository) : m_repository(repository) {}

eoo_property::eoo_property(const eoo_property& other)
    : m_repository(other.m_repository), m_id(other.m_id), m_translation_id(other.m_translation_id),
      m_active(other.m_active), m_valid(other.m_valid)
{
}

eoo_property::~eoo_property() = default;

std::string eoo_property::get_name() const
{
    const std::string& key = m_translation_id.empty() ? m_id : m_translation_id;
    return m_repository ? m_repository->get_string(key) : key;
}

std::string eoo_property::get_value_text() const
{
    return {};
}

bool eoo_property::is_valid() const
{
    return m_valid;
}

eoo_property_editor* eoo_property::create_editor(QWidget*)
{
    return nullptr;
}

void eoo_property::update_editor(eoo_property_editor*) {}

bool eoo_property::update_from_editor(eoo_property_editor*)
{
    return false;
}

void eoo_property::changed()
{
    if (m_owner) {
        m_owner->trigger_on_changed(this);
    }
}

void eoo_property::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "mb_id", m_id);
    if (!m_active) {
        add_value(element, "mb_active", false);
    }
}

void eoo_property::do_read_from_xml(const xml::tag& element, const version&, const version&)
{
    m_active = read_bool_value(element, "mb_active", true);
}

void eoo_property::write_to_xml(xml::tag& element) const
{
    element.set_name("mb_property");
    do_write_to_xml(element);
}

void eoo_property::read_from_xml(const xml::tag& element, const version& application,
                                 const version& collection)
{
    do_read_from_xml(element, application, collection);
}

// ---- Integer property ----

eoo_int_property::eoo_int_property(translation_repository* repository, int value)
    : eoo_property(repository), m_value(value)
{
}

eoo_int_property::eoo_int_property(const eoo_int_property& other) = default;

void eoo_int_property::set_value(int value)
{
    if (value != m_value) {
        m_value = value;
        changed();
    }
}

std::string eoo_int_property::get_value_text() const
{
    return std::to_string(m_value);
}

eoo_property* eoo_int_property::clone() const
{
    return new eoo_int_property(*this);
}

void eoo_int_property::do_write_to_xml(xml::tag& element) const
{
    eoo_property::do_write_to_xml(element);
    add_value(element, "mb_value", m_value);
}

void eoo_int_property::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    eoo_property::do_read_from_xml(element, application, collection);
    m_value = read_int_value(element, "mb_value", m_value, -100000000, 100000000);
}

// ---- Colour property ----

eoo_color_property::eoo_color_property(translation_repository* repository) : eoo_property(repository) {}

eoo_color_property::eoo_color_property(const eoo_color_property& other) = default;

void eoo_color_property::set_color(const refcount_ptr<object_color>& color)
{
    if (color.get() != m_color.get()) {
        m_color = color;
        changed();
    }
}

std::string eoo_color_property::get_value_text() const
{
    return m_color ? m_color->get_display_name(false) : std::string();
}

bool eoo_color_property::is_valid() const
{
    return stored_valid() && m_color && (!m_master_group || m_master_group->contains_color(m_color));
}

eoo_property* eoo_color_property::clone() const
{
    return new eoo_color_property(*this);
}

void eoo_color_property::do_write_to_xml(xml::tag& element) const
{
    eoo_property::do_write_to_xml(element);
    if (m_color) {
        add_value(element, "mb_color", m_color->get_id());
    }
}

void eoo_color_property::do_read_from_xml(const xml::tag& element, const version& application,
                                          const version& collection)
{
    eoo_property::do_read_from_xml(element, application, collection);
    const std::string id = read_text_value(element, "mb_color", std::string());
    if (id.empty()) {
        return;
    }
    if (refcount_ptr<object_color> color = find_color(id)) {
        m_color = color;
    } else {
        report_bad_value(element, "mb_color", "unknown colour \"" + id + "\"; colour left unset");
    }
}

} // namespace zel
