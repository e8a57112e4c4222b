// Properties of extra orderable objects: names, values, XML.
#include "modelbase/eo/eoo_property.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <memory>

namespace zel {

// Gives the properties of an orderable object their values, their editors and their XML form. A
// setter that meets a new value calls changed(), which hands the property to its owner's
// trigger_on_changed; reading XML assigns the fields directly, so loading notifies nobody. Editors
// come from one shared factory, and each receives a callback that leads back into
// update_from_editor. While a property fills its editor the updating flag is set, so the callback
// does not feed the shown value back into the model.
eoo_property_editor::~eoo_property_editor() = default;
eoo_editor_factory::~eoo_editor_factory() = default;

namespace {

eoo_editor_factory* installed_eoo_editor_factory = nullptr;

} // namespace

void set_eoo_editor_factory(eoo_editor_factory* factory)
{
    installed_eoo_editor_factory = factory;
}

eoo_editor_factory* get_eoo_editor_factory()
{
    return installed_eoo_editor_factory;
}

eoo_property::eoo_property(translation_repository* repository) : m_repository(repository) {}

// The owner and the updating flag keep their defaults, null and false. Until set_owner is called,
// changes to a copy are therefore reported to nobody. The derived copy constructors and clone()
// pass through here.
eoo_property::eoo_property(const eoo_property& other)
    : m_repository(other.m_repository), m_id(other.m_id), m_translation_id(other.m_translation_id),
      m_active(other.m_active), m_valid(other.m_valid)
{
}

eoo_property::~eoo_property() = default;

std::string eoo_property::get_name() const
{
    // Without a translation id the property id serves as the key, and without a repository the key
    // itself is the name.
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

eoo_combo_property_editor* eoo_property::make_combo_editor(QWidget* parent)
{
    eoo_editor_factory* factory = get_eoo_editor_factory();
    if (!factory) {
        return nullptr;
    }
    // The editor exists before its first change: the holder hands it over.
    auto holder = std::make_shared<eoo_combo_property_editor*>(nullptr);
    // The callback holds a plain pointer to this property, so the property must outlive every call
    // the editor makes.
    eoo_combo_property_editor* editor = factory->make_combo_editor(parent, [this, holder] {
        if (*holder && !is_updating()) {
            update_from_editor(*holder);
        }
    });
    *holder = editor;
    return editor;
}

void eoo_property::fill_combo_editor(eoo_property_editor* editor, const std::vector<std::string>& items, int index)
{
    // The cast also yields null for a null editor, so callers may pass on the result of
    // make_combo_editor unchecked when no factory is installed.
    auto* combo = dynamic_cast<eoo_combo_property_editor*>(editor);
    if (!combo) {
        return;
    }
    // The earlier flag is put back instead of false, so a fill inside another update does not end
    // the outer one's protection.
    const bool was_updating = is_updating();
    set_updating(true);
    combo->set_items(items);
    // An index outside the list selects nothing: with 3 items, 2 is kept and 3 becomes -1.
    combo->set_index(index >= 0 && index < static_cast<int>(items.size()) ? index : -1);
    set_updating(was_updating);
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
    // Only the inactive state is written; the reader takes a missing value as active, so the two
    // defaults must stay in step.
    if (!m_active) {
        add_value(element, "mb_active", false);
    }
}

// The id and the valid flag are not restored here; the object being read keeps those it already
// has.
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
    // Setting the same value again is silent, which also ends any loop of an owner that writes the
    // value back.
    if (value != m_value) {
        m_value = value;
        changed();
    }
}

std::string eoo_int_property::get_value_text() const
{
    return std::to_string(m_value);
}

eoo_property_editor* eoo_int_property::create_editor(QWidget* parent)
{
    eoo_editor_factory* factory = get_eoo_editor_factory();
    if (!factory) {
        return nullptr;
    }
    auto holder = std::make_shared<eoo_int_property_editor*>(nullptr);
    // The limits 0 and m_max are only handed to the editor; set_value itself accepts any int.
    eoo_int_property_editor* editor = factory->make_int_editor(parent, this, 0, m_max, m_scale, [this, holder] {
        if (*holder && !is_updating()) {
            update_from_editor(*holder);
        }
    });
    *holder = editor;
    // The first fill comes after the holder is set, so only the updating flag keeps it from being
    // taken as a user's change.
    update_editor(editor);
    return editor;
}

void eoo_int_property::update_editor(eoo_property_editor* editor)
{
    if (auto* number = dynamic_cast<eoo_int_property_editor*>(editor)) {
        const bool was_updating = is_updating();
        set_updating(true);
        number->set_value(m_value);
        set_updating(was_updating);
    }
}

bool eoo_int_property::update_from_editor(eoo_property_editor* editor)
{
    auto* number = dynamic_cast<eoo_int_property_editor*>(editor);
    if (!number) {
        return false;
    }
    // The owner's callback runs inside set_value and may alter the value again, so the result
    // compares the final state. If 500 is edited to 700 and the callback restores 500, the answer
    // is false.
    const int before = m_value;
    set_value(number->get_value());
    return m_value != before;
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
    // The present value is passed as the default, and the limits admit negative numbers although
    // the editor starts at 0.
    m_value = read_int_value(element, "mb_value", m_value, -100000000, 100000000);
}

// ---- Colour property ----

eoo_color_property::eoo_color_property(translation_repository* repository) : eoo_property(repository) {}

eoo_color_property::eoo_color_property(const eoo_color_property& other) = default;

void eoo_color_property::set_color(const refcount_ptr<object_color>& color)
{
    // Compares the objects, not their ids: another object with the same id counts as a change.
    if (color.get() != m_color.get()) {
        m_color = color;
        changed();
    }
}

std::string eoo_color_property::get_value_text() const
{
    return m_color ? m_color->get_display_name(false) : std::string();
}

std::vector<refcount_ptr<object_color>> eoo_color_property::offered_colors() const
{
    std::vector<refcount_ptr<object_color>> colors;
    // The display group wins even when it is empty; with neither group the list is empty.
    const refcount_ptr<color_group>& group = m_display_group ? m_display_group : m_master_group;
    if (group) {
        for (const auto& entry : group->get_all_colors()) {
            colors.push_back(entry.second);
        }
    }
    return colors;
}

eoo_property_editor* eoo_color_property::create_editor(QWidget* parent)
{
    eoo_combo_property_editor* editor = make_combo_editor(parent);
    update_editor(editor);
    return editor;
}

void eoo_color_property::update_editor(eoo_property_editor* editor)
{
    std::vector<std::string> names;
    int index = -1;
    for (const refcount_ptr<object_color>& color : offered_colors()) {
        // Matching by id finds the colour even when the group holds a different object for it. The
        // size before the push is the entry's position, so a match on the third colour gives 2.
        if (m_color && color->get_id() == m_color->get_id()) {
            index = static_cast<int>(names.size());
        }
        names.push_back(color->get_display_name(false));
    }
    fill_combo_editor(editor, names, index);
}

bool eoo_color_property::update_from_editor(eoo_property_editor* editor)
{
    auto* combo = dynamic_cast<eoo_combo_property_editor*>(editor);
    if (!combo) {
        return false;
    }
    // The list is built anew and must have the order update_editor used, because the editor
    // returns only a position. Changing a group therefore calls for refilling the editor.
    const std::vector<refcount_ptr<object_color>> colors = offered_colors();
    const int index = combo->get_index();
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        return false;
    }
    const object_color* before = m_color.get();
    set_color(colors[static_cast<std::size_t>(index)]);
    return m_color.get() != before;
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
    // No colour means no entry, which the reader takes as nothing to assign.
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
    // Assigned without set_color, so the owner is not told during loading.
    if (refcount_ptr<object_color> color = find_color(id)) {
        m_color = color;
    } else {
        report_bad_value(element, "mb_color", "unknown colour \"" + id + "\"; colour left unset");
    }
}

} // namespace zel
