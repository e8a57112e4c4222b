// Reading object trees from XML through the object factory.
#include "modelbase/objects/object_reader.h"

#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/object_numbers.h"
#include "modelbase/objects/unknown_types.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace zel {

object_reader::object_reader(const version& application, const version& collection, std::string source)
    : m_application(application), m_collection(collection), m_source(std::move(source))
{
    if (m_source.empty()) {
        m_source = xml_read_source::current();
    }
}

object_reader::~object_reader() = default;

std::unique_ptr<object> object_reader::read_object(const xml::tag& element)
{
    std::unique_ptr<object> o(create_object(element.get_name()));
    if (!o) {
        get_debug().log(DEBUG_ERROR,
                        m_source + ": Unknown object type: " + element.get_name() + " (skipped)");
        unknown_type_report::note(element.get_name());
        return nullptr;
    }
    read_tree(*o, element);
    m_roots.push_back(o.get());
    return o;
}

void object_reader::read_into(object& target, const xml::tag& element)
{
    read_tree(target, element);
    m_roots.push_back(&target);
}

void object_reader::read_tree(object& o, const xml::tag& element)
{
    xml_read_source source(m_source);
    o.m_reading = true;
    try {
        o.do_read_from_xml(element, m_application, m_collection);
    } catch (const EXML& e) {
        report_bad_value(element, "(element)",
                         std::string(e.what()) + "; the rest of the element keeps its defaults");
    }
    check_identity(o);
    o.sync_orientation();
    o.set_need_prim_update();
    read_children(o, element);
}

void object_reader::read_children(object& o, const xml::tag& element)
{
    const xml::tag* list = element.get_subtag("mb_children");
    if (!list) {
        return;
    }
    for (const xml::tag* child_element : list->get_subtags()) {
        std::unique_ptr<object> child(create_object(child_element->get_name()));
        if (!child) {
            get_debug().log(DEBUG_ERROR, m_source + ": Unknown object type: " + child_element->get_name() +
                                             " (skipped, in " + o.get_id() + ")");
            unknown_type_report::note(child_element->get_name());
            continue;
        }
        read_tree(*child, *child_element);
        if (o.add_child_object(child.get())) {
            child.release();
        }
    }
}

void object_reader::check_identity(object& o)
{
    if (!note_number(o.m_number)) {
        // The counter has not yet passed the numbers read: the fresh number
        // is one that none of them took.
        std::int64_t fresh = next_object_number();
        while (!note_number(fresh)) {
            fresh = next_object_number();
        }
        get_debug().log(DEBUG_ERROR, m_source + ": object number " + std::to_string(o.m_number) + " of " +
                                         o.m_id + " used twice; number " + std::to_string(fresh) + " given");
        o.m_number = fresh;
    }
    m_max_number = std::max(m_max_number, o.m_number);
    if (!m_ids.emplace(std::string_view(o.m_id)).second) {
        const std::string fresh = o.m_base_id + "_" + std::to_string(next_object_number());
        get_debug().log(DEBUG_ERROR,
                        m_source + ": object id " + o.m_id + " used twice; id " + fresh + " given");
        o.assign_id(fresh);
        m_ids.emplace(std::string_view(o.m_id));
    }
}

bool object_reader::note_number(std::int64_t number)
{
    // Every number in the other set lies below the last ascending one.
    if (m_ascending_numbers.empty() || number > m_ascending_numbers.back()) {
        m_ascending_numbers.push_back(number);
        return true;
    }
    if (std::binary_search(m_ascending_numbers.begin(), m_ascending_numbers.end(), number)) {
        return false;
    }
    return m_other_numbers.insert(number).second;
}

void object_reader::run_on_xml_read(object& o)
{
    const std::vector<object*> children = o.get_child_objects();
    for (object* child : children) {
        const auto& now = o.get_child_objects();
        if (std::find(now.begin(), now.end(), child) != now.end()) {
            run_on_xml_read(*child);
        }
    }
    o.on_xml_read(m_application, m_collection);
}

void object_reader::end_reading(object& o)
{
    o.m_reading = false;
    for (object* child : o.get_child_objects()) {
        end_reading(*child);
    }
}

void object_reader::reserve(std::size_t objects)
{
    m_ids.reserve(objects);
    m_ascending_numbers.reserve(objects);
}

void object_reader::finish()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    // What the on_xml_read passes log names the file read.
    xml_read_source source(m_source);
    reserve_object_numbers_through(m_max_number);
    for (object* root : m_roots) {
        run_on_xml_read(*root);
    }
    for (object* root : m_roots) {
        end_reading(*root);
    }
}

} // namespace zel
