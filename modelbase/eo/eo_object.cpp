// zel::eo_object and zel::eo_sized_object: properties, copies, names, XML.
#include "modelbase/eo/eo_object.h"

#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object_numbers.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace zel {

// Implements orderable objects whose properties are data members, registered by address in
// m_properties. That list drives searching, validation and XML, and its order is the order of
// writing. Because the addresses point into the object itself, copies are made through clone,
// which lets the copy register its own members. Reading works on an already constructed object and
// overwrites its values.
eo_object::eo_object(translation_repository* repository)
    : m_repository(repository), m_id("eo_object_" + std::to_string(next_object_number())), m_color(repository)
{
    m_color.set_id(EOO_COLOR);
    m_color.set_translation_id("GT_COLOR");
    // Registered directly, because during base construction a call to add_class_properties could
    // not reach a subclass's version. Each constructor therefore adds its own members, and the
    // same members have to be named in add_class_properties for clones.
    add_class_property(&m_color);
}

// Takes a fresh number for m_id, so original and copy can be told apart. The property list and the
// change handler are not taken over: the list would point at the other object's members. The copy
// has no registered properties until clone adds them.
eo_object::eo_object(const eo_object& other)
    : evaluatable(other), m_repository(other.m_repository),
      m_id("eo_object_" + std::to_string(next_object_number())), m_base_id(other.m_base_id),
      m_display_key(other.m_display_key), m_amount(other.m_amount), m_color(other.m_color)
{
}

eo_object::~eo_object() = default;

eo_object* eo_object::do_clone() const
{
    return new eo_object(*this);
}

std::string eo_object::class_id() const
{
    return EO_SIMPLE_CLASS_ID;
}

void eo_object::add_class_properties()
{
    add_class_property(&m_color);
}

void eo_object::add_class_property(eoo_property* property)
{
    // Null and an address already in the list are ignored, so repeated registration is harmless.
    // The address is compared, not the id: of two properties with equal ids, both are listed and
    // find_property answers the first.
    if (property && std::find(m_properties.begin(), m_properties.end(), property) == m_properties.end()) {
        m_properties.push_back(property);
        // For a clone this makes the copied property belong to the copy rather than to the
        // original.
        property->set_owner(this);
    }
}

eoo_property* eo_object::find_property(const std::string& id) const
{
    auto it = std::find_if(m_properties.begin(), m_properties.end(),
                           [&](const eoo_property* p) { return p->get_id() == id; });
    return it == m_properties.end() ? nullptr : *it;
}

eo_object* eo_object::clone() const
{
    eo_object* copy = do_clone();
    // Emptied and refilled so that the list holds only addresses inside the copy. An address of
    // the original's member would make edits to the copy change the original, and would dangle
    // once the original is deleted.
    copy->m_properties.clear();
    copy->add_class_properties();
    return copy;
}

void eo_object::trigger_on_changed(eoo_property* property)
{
    if (m_on_changed) {
        m_on_changed(this, property);
    }
}

std::vector<eoo_property*> eo_object::get_controling_properties() const
{
    return {};
}

std::vector<eoo_property*> eo_object::get_standard_properties() const
{
    // What remains keeps its registration order. With the empty list answered above, a sized
    // object yields colour, width, height and depth.
    const std::vector<eoo_property*> controlling = get_controling_properties();
    std::vector<eoo_property*> result;
    for (eoo_property* p : m_properties) {
        if (std::find(controlling.begin(), controlling.end(), p) == controlling.end()) {
            result.push_back(p);
        }
    }
    return result;
}

bool eo_object::validate_properties()
{
    // An inactive property passes whatever its value, and an object without properties is valid,
    // since all_of over nothing is true.
    return std::all_of(m_properties.begin(), m_properties.end(),
                       [](const eoo_property* p) { return !p->is_active() || p->is_valid(); });
}

std::string eo_object::get_display_name() const
{
    const std::string& key = m_display_key.empty() ? m_base_id : m_display_key;
    return m_repository ? m_repository->get_string(key) : key;
}

std::string eo_object::get_article_code() const
{
    // A master code for the base id wins, so a catalogue type can have its own code; the code of
    // the class serves only when there is none. With neither, the article code is empty.
    refcount_ptr<article::subcode> master = article::find_master_code(m_base_id);
    if (!master) {
        master = article::find_master_code(class_id());
    }
    return master ? master->get_code_string(*this) : std::string();
}

void eo_object::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "mb_id", m_id);
    add_value(element, "mb_base_id", m_base_id);
    // Left out when empty; reading takes a missing display key as empty, so the value survives the
    // round trip.
    if (!m_display_key.empty()) {
        add_value(element, "mb_display_key", m_display_key);
    }
    add_value(element, "mb_amount", m_amount);
    auto* properties = new xml::tag("mb_properties");
    element.add_subtag(properties);
    for (const eoo_property* p : m_properties) {
        auto* t = new xml::tag();
        properties->add_subtag(t);
        p->write_to_xml(*t);
    }
}

void eo_object::do_read_from_xml(const xml::tag& element, const version& application,
                                 const version& collection)
{
    const std::string id = read_text_value(element, "mb_id", std::string());
    // Without a stored id the object keeps the one it got at construction.
    if (!id.empty()) {
        m_id = id;
    }
    // The fallbacks differ: a missing base id keeps the present one, which the creating type may
    // have set, while a missing display key clears the present one.
    m_base_id = read_text_value(element, "mb_base_id", m_base_id);
    m_display_key = read_text_value(element, "mb_display_key", std::string());
    m_amount = read_int_value(element, "mb_amount", 1, 0, 1000000);
    const xml::tag* properties = element.get_subtag("mb_properties");
    if (!properties) {
        return;
    }
    for (const xml::tag* t : properties->get_subtags()) {
        const std::string pid = read_text_value(*t, "mb_id", std::string());
        // Matched by id and not by position, so a reordered list still loads. Properties that the
        // element does not mention keep their values, and an unknown one is reported without
        // stopping the loop.
        if (eoo_property* p = find_property(pid)) {
            p->read_from_xml(*t, application, collection);
        } else {
            report_bad_value(element, "mb_properties", "unknown property \"" + pid + "\" skipped");
        }
    }
}

void eo_object::write_to_xml(xml::tag& element) const
{
    // The class is recorded only as the tag's name. read_from_xml does not check that name, so the
    // caller has to create an object of the right class first.
    element.set_name(class_id());
    do_write_to_xml(element);
}

void eo_object::read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    try {
        do_read_from_xml(element, application, collection);
    } catch (const EXML& e) {
        // Values read before the exception stay. If the second property fails, the ids, the amount
        // and the first property come from the element, and later properties are left as they
        // were.
        report_bad_value(element, "(element)", std::string(e.what()) + "; the rest keeps its defaults");
    }
}

// ---- Sized ----

eo_sized_object::eo_sized_object(translation_repository* repository)
    : eo_object(repository), m_width(repository), m_height(repository), m_depth(repository)
{
    m_width.set_id(EOO_WIDTH);
    m_width.set_translation_id("GT_WIDTH");
    m_height.set_id(EOO_HEIGHT);
    m_height.set_translation_id("GT_HEIGHT");
    m_depth.set_id(EOO_DEPTH);
    m_depth.set_translation_id("GT_DEPTH");
    // Tenths of a millimetre, edited in whole millimetres.
    for (eoo_int_property* size : {&m_width, &m_height, &m_depth}) {
        // With this scale a stored width of 6000 is edited as 600.
        size->set_editor_scale(10);
    }
    add_class_property(&m_width);
    add_class_property(&m_height);
    add_class_property(&m_depth);
}

// Runs the eo_object copy constructor and copies the three sizes, which stay unregistered until
// clone calls add_class_properties.
eo_sized_object::eo_sized_object(const eo_sized_object& other) = default;
eo_sized_object::~eo_sized_object() = default;

eo_object* eo_sized_object::do_clone() const
{
    return new eo_sized_object(*this);
}

std::string eo_sized_object::class_id() const
{
    return EO_SIZED_CLASS_ID;
}

void eo_sized_object::add_class_properties()
{
    // The base goes first to give clones the constructor's order: colour, width, height, depth.
    // Otherwise a clone would write its properties in another order than its original.
    eo_object::add_class_properties();
    add_class_property(&m_width);
    add_class_property(&m_height);
    add_class_property(&m_depth);
}

eo_object* create_eo_object(const std::string& key)
{
    const eo_object_factory& factory = get_eo_object_factory();
    auto it = factory.find(key);
    // A key registered with an empty creator counts as unknown, since there is nothing to call.
    if (it == factory.end() || !it->second) {
        return nullptr;
    }
    return it->second();
}

} // namespace zel
