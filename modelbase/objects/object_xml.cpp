// zel::object in XML: the base keys (reserved names beginning with "mb_",
// which no catalogue key uses), the children under "mb_children", and
// reading back with range checks.
#include "modelbase/objects/object.h"
#include "modelbase/objects/space_hooks.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace zel {

namespace {

constexpr int position_limit = 1000000000;
constexpr double rotation_limit = 1.0e6;
constexpr int layer_limit = 65535;

} // namespace

void object::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "mb_id", m_id);
    add_value(element, "mb_number", m_number);
    add_value(element, "mb_position", m_position);
    if (m_rotation != 0.0) {
        add_value(element, "mb_rotation", m_rotation);
    }
    if (m_color) {
        add_value(element, "mb_color", m_color->get_id());
    }
    if (m_colored_manual) {
        add_value(element, "mb_colored_manual", true);
    }
    if (!get_color_extension().empty()) {
        add_value(element, "mb_color_extension", get_color_extension().get_id());
    }
    if (!m_flags.empty()) {
        auto* flags = new xml::tag("mb_flags");
        for (const std::string& name : m_flags) {
            add_value(*flags, "mb_flag", name);
        }
        element.add_subtag(flags);
    }
    if (m_layer_index != -1) {
        add_value(element, "mb_layer", m_layer_index);
    }
    if (!m_listed) {
        add_value(element, "mb_listed", false);
    }
}

void object::do_read_from_xml(const xml::tag& element, const version&, const version&)
{
    std::string id = read_text_value(element, "mb_id", std::string());
    const std::int64_t number =
        read_int64_value(element, "mb_number", 0, 1, std::numeric_limits<std::int64_t>::max() / 2);
    if (!id.empty()) {
        const std::string suffix = "_" + std::to_string(number);
        const bool numbered = number > 0 && id.size() > suffix.size() && id.ends_with(suffix);
        std::string base_id = numbered ? id.substr(0, id.size() - suffix.size()) : std::string();
        assign_id(std::move(id));
        if (numbered) {
            m_base_id = std::move(base_id);
        }
    }
    if (number > 0) {
        m_number = number;
    }
    m_position = read_vector3i_value(element, "mb_position", m_position, -position_limit, position_limit);
    m_rotation = read_double_value(element, "mb_rotation", 0.0, -rotation_limit, rotation_limit);

    if (const xml::tag* color = element.get_subtag("mb_color")) {
        if (refcount_ptr<object_color> found = find_color(color->get_value())) {
            m_color = found;
        } else {
            report_bad_value(element, "mb_color",
                             "unknown colour \"" + color->get_value() + "\"; colour kept");
        }
    }
    m_colored_manual = read_bool_value(element, "mb_colored_manual", false);
    // Only the id is saved; the object space gives the copy its details once
    // it has read its extensions.
    // Reset only when there is something to reset: an assignment would make
    // the empty colour pointer share a counter that an object alone never needs.
    if (m_rare && !(m_rare->extension == color_extension())) {
        m_rare->extension = color_extension();
    }
    std::string extension_id = read_text_value(element, "mb_color_extension", std::string());
    if (!extension_id.empty()) {
        rare().extension.set_id(extension_id);
    }

    // The saved flags replace those the constructor set.
    m_flags.clear();
    if (const xml::tag* flags = element.get_subtag("mb_flags")) {
        for (const xml::tag* flag : flags->get_subtags()) {
            if (flag->get_name() == "mb_flag" && !flag->get_value().empty()) {
                m_flags.insert(flag->get_value());
            }
        }
    }
    m_layer_index = read_int_value(element, "mb_layer", -1, -1, layer_limit);
    m_listed = read_bool_value(element, "mb_listed", true);
}

void object::on_xml_read(const version&, const version&)
{
    recalc_primitives();
    set_need_prim_update();
}

void object::write_to_xml(xml::tag& element) const
{
    element.set_name(class_id());
    do_write_to_xml(element);
    xml::tag* children = nullptr;
    for (const object* child : m_children) {
        if (!child->allow_save_to_xml()) {
            continue;
        }
        if (!children) {
            children = new xml::tag("mb_children");
            element.add_subtag(children);
        }
        auto* child_element = new xml::tag();
        children->add_subtag(child_element);
        child->write_to_xml(*child_element);
    }
}

void object::read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    object_reader reader(application, collection);
    reader.read_into(*this, element);
    reader.finish();
    if (object_space* space = get_object_space()) {
        detail::object_changed(*space, *this, true);
    }
}

} // namespace zel
