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
#include <array>
#include <charconv>
#include <optional>

namespace zel {

namespace {

// The decimal text of a number, as std::to_string writes it.
std::string_view decimal(std::int64_t number, std::array<char, 24>& buffer)
{
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Whether the id is the base id, "_" and the number, as an object makes its id.
bool is_made_id(std::string_view id, std::string_view base, std::int64_t number)
{
    std::array<char, 24> buffer;
    const std::string_view digits = decimal(number, buffer);
    return id.size() == base.size() + 1 + digits.size() && id.starts_with(base) && id[base.size()] == '_' &&
           id.ends_with(digits);
}

struct made_id_parts
{
    std::string_view base;
    std::int64_t number;
};

// The base id and number of an id that ends as a made id does ("_" and a
// number as std::to_string writes it); nothing for any other id.
std::optional<made_id_parts> made_like(std::string_view id)
{
    const std::size_t cut = id.rfind('_');
    if (cut == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = id.substr(cut + 1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    std::array<char, 24> buffer;
    if (decimal(number, buffer) != digits) {
        return std::nullopt;
    }
    return made_id_parts{id.substr(0, cut), number};
}

} // namespace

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
    // Named once for the whole read where the caller names the same file
    // (the name is copied each time it is set).
    std::optional<xml_read_source> source;
    if (xml_read_source::current() != m_source) {
        source.emplace(m_source);
    }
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
    if (!note_id(o)) {
        const std::string taken = o.m_id;
        // A fresh id is one no object read so far carries either.
        do {
            o.assign_id(o.m_base_id + "_" + std::to_string(next_object_number()));
        } while (!note_id(o));
        get_debug().log(DEBUG_ERROR,
                        m_source + ": object id " + taken + " used twice; id " + o.m_id + " given");
    }
}

bool object_reader::note_number(std::int64_t number)
{
    // Every number in the map lies below the last ascending one.
    if (m_ascending_numbers.empty() || number > m_ascending_numbers.back()) {
        m_ascending_numbers.push_back(number);
        m_ascending_bases.push_back(nullptr);
        return true;
    }
    if (std::binary_search(m_ascending_numbers.begin(), m_ascending_numbers.end(), number)) {
        return false;
    }
    return m_other_numbers.emplace(number, nullptr).second;
}

const std::pmr::string* object_reader::made_id_base(std::int64_t number) const
{
    const auto at = std::lower_bound(m_ascending_numbers.begin(), m_ascending_numbers.end(), number);
    if (at != m_ascending_numbers.end() && *at == number) {
        return m_ascending_bases[static_cast<std::size_t>(at - m_ascending_numbers.begin())];
    }
    const auto other = m_other_numbers.find(number);
    return other == m_other_numbers.end() ? nullptr : other->second;
}

bool object_reader::note_id(const object& o)
{
    const std::string& id = o.m_id;
    if (is_made_id(id, o.m_base_id, o.m_number)) {
        // No other made id can be the same; an id of another kind can.
        if (m_made_like_ids != 0 && m_ids.count(std::pmr::string(id, &m_memory)) != 0) {
            return false;
        }
        if (!m_last_base || *m_last_base != std::string_view(o.m_base_id)) {
            m_last_base = &*m_bases.emplace(std::string_view(o.m_base_id)).first;
        }
        // The number was noted last: it is the last ascending one or in the map.
        if (!m_ascending_numbers.empty() && m_ascending_numbers.back() == o.m_number) {
            m_ascending_bases.back() = m_last_base;
        } else {
            m_other_numbers[o.m_number] = m_last_base;
        }
        return true;
    }
    const std::optional<made_id_parts> parts = made_like(id);
    if (parts) {
        if (const std::pmr::string* base = made_id_base(parts->number); base && *base == parts->base) {
            return false;
        }
    }
    if (!m_ids.emplace(std::string_view(id)).second) {
        return false;
    }
    if (parts) {
        ++m_made_like_ids;
    }
    return true;
}

void object_reader::run_on_xml_read(object& o)
{
    // A child's pass may take its siblings away: each later one runs while it
    // is still a child. A lone child has no sibling before it (no copy).
    if (o.get_child_objects().size() == 1) {
        run_on_xml_read(*o.get_child_objects().front());
        o.on_xml_read(m_application, m_collection);
        return;
    }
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
    m_ascending_numbers.reserve(objects);
    m_ascending_bases.reserve(objects);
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
