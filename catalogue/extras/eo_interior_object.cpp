// Loose interior parts and their line property.
#include "catalogue/extras/eo_interior_object.h"

#include "catalogue/base/eo_type_ids.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/xml_values.h"

namespace zel {

// Holds the product line of a loose interior part and hands the line-dependent work to that line.
// Editor choices and loaded values both pass through set_interior_info, whose signal leads the
// owner to have a newly chosen line adapt the edge bands. On validation the line adapts the part
// first and the base checks follow. The display name and group code are asked from the line on
// each call, so nothing derived from it is cached here.
eoo_interior_info_property::eoo_interior_info_property(translation_repository* repository)
    : eoo_property(repository), m_choices(list_eo_line_policies())
{
}

eoo_interior_info_property::eoo_interior_info_property(const eoo_interior_info_property& other) = default;

eoo_interior_info_property::~eoo_interior_info_property() = default;

void eoo_interior_info_property::set_interior_info(const interior_info* line)
{
    // The new line must be in place before changed(), as the owner compares get_interior_info()
    // with its last line.
    m_line = line;
    changed();
}

eoo_property* eoo_interior_info_property::clone() const
{
    return new eoo_interior_info_property(*this);
}

eoo_property_editor* eoo_interior_info_property::create_editor(QWidget* parent)
{
    eoo_combo_property_editor* editor = make_combo_editor(parent);
    update_editor(editor);
    return editor;
}

void eoo_interior_info_property::update_editor(eoo_property_editor* editor)
{
    std::vector<std::string> names;
    int index = -1;
    // Entries are used without a null check, so m_choices must hold real lines only. With three
    // lines and the second one chosen, one name is already stored when it is met, giving index 1.
    for (const interior_info* line : m_choices) {
        if (line == m_line) {
            index = static_cast<int>(names.size());
        }
        // Lines of one display name (the Kalder boards, the Rundvik lines with
        // 38 mm sides) differ in their full name (D-310, D-401).
        names.push_back(line->get_full_name());
    }
    fill_combo_editor(editor, names, index);
}

bool eoo_interior_info_property::update_from_editor(eoo_property_editor* editor)
{
    auto* combo = dynamic_cast<eoo_combo_property_editor*>(editor);
    if (!combo) {
        return false;
    }
    // The position in the combo is the position in m_choices; both must keep the same order. No
    // valid selection means no line.
    const int index = combo->get_index();
    const interior_info* chosen =
        index >= 0 && index < static_cast<int>(m_choices.size()) ? m_choices[static_cast<std::size_t>(index)] : nullptr;
    const bool differs = chosen != m_line;
    set_interior_info(chosen);
    return differs;
}

void eoo_interior_info_property::do_write_to_xml(xml::tag& element) const
{
    eoo_property::do_write_to_xml(element);
    if (m_line) {
        // The id word is saved rather than a display name, since several lines can share one
        // display name.
        add_value(element, "interior_info", m_line->get_id());
    }
}

// The result is stored even when it is null, so loading replaces any line held before and signals
// the change.
void eoo_interior_info_property::do_read_from_xml(const xml::tag& element, const version& application,
                                                  const version& collection)
{
    eoo_property::do_read_from_xml(element, application, collection);
    // No value: saved without a line; an empty or unknown word is told (D-301).
    set_interior_info(read_interior_info_value(element, "loose part"));
}

eo_interior_object::eo_interior_object(translation_repository* repository)
    : eo_quorvane_object(repository), m_line(repository)
{
    m_line.set_id("EOO_INTERIOR_INFO");
    m_line.set_translation_id("GT_INTERIOR");
    add_class_property(&m_line);
    // Starts equal to the property's line, so only a later, different choice counts as new.
    m_last_line = m_line.get_interior_info();
}

eo_interior_object::eo_interior_object(const eo_interior_object& other) = default;

eo_interior_object::~eo_interior_object() = default;

eo_object* eo_interior_object::do_clone() const
{
    return new eo_interior_object(*this);
}

void eo_interior_object::add_class_properties()
{
    eo_quorvane_object::add_class_properties();
    // Added after the base's properties, the same order in which the constructors register them.
    add_class_property(&m_line);
}

std::string eo_interior_object::class_id() const
{
    return qrv_eo_interior_object;
}

void eo_interior_object::trigger_on_changed(eoo_property* property)
{
    // Compares pointers, so signals from other properties, or the same line chosen again, leave
    // the edge bands as the user set them.
    if (property == &m_line && m_line.get_interior_info() != m_last_line) {
        m_last_line = m_line.get_interior_info();
        if (m_last_line) {
            m_last_line->adapt_eo_edge_bands(this);
        }
    }
    eo_quorvane_object::trigger_on_changed(property);
}

std::vector<eoo_property*> eo_interior_object::get_controling_properties() const
{
    // The cast is needed because the list holds non-const pointers. They point into this object
    // and must not outlive it.
    return {const_cast<eoo_interior_info_property*>(&m_line)};
}

bool eo_interior_object::validate_properties()
{
    const interior_info* line = m_line.get_interior_info();
    m_line.set_valid(line != nullptr);
    if (line) {
        // Runs before the base validation so that the base judges the adapted values.
        line->adapt_eo_object(this);
    }
    return line != nullptr && eo_quorvane_object::validate_properties();
}

std::string eo_interior_object::get_display_name() const
{
    const std::string base = eo_quorvane_object::get_display_name();
    const interior_info* line = m_line.get_interior_info();
    return line ? line->get_display_name() + " " + base : base;
}

std::string eo_interior_object::get_qtx_article_code() const
{
    const interior_info* line = m_line.get_interior_info();
    return line ? line->get_eo_group_code(this) : std::string();
}

} // namespace zel
