// Checked value reading and value writing for object elements.
#include "modelbase/objects/xml_values.h"

#include "modelbase/debug.h"
#include "modelbase/xml/tag.h"

#include <charconv>
#include <cmath>

namespace zel {

namespace {

std::string& current_source_name()
{
    static std::string name = "<unnamed source>";
    return name;
}

template <class T>
T take_default(const xml::tag& element, const char* key, const std::string& text, const char* problem,
               T default_value, const std::string& default_text)
{
    report_bad_value(element, key, "value \"" + text + "\" " + problem + "; default " + default_text + " taken");
    return default_value;
}

std::string text_of(const vector3<int>& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

} // namespace

xml_read_source::xml_read_source(std::string name) : m_previous(std::move(current_source_name()))
{
    current_source_name() = std::move(name);
}

xml_read_source::~xml_read_source()
{
    current_source_name() = std::move(m_previous);
}

const std::string& xml_read_source::current()
{
    return current_source_name();
}

void report_bad_value(const xml::tag& element, const std::string& key, const std::string& problem)
{
    std::string who = element.get_name();
    if (const xml::tag* id = element.get_subtag("mb_id")) {
        who += " " + id->get_value();
    }
    get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + who + ", key " + key + ": " + problem);
}

int read_int_value(const xml::tag& element, const char* key, int default_value, int min, int max)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return default_value;
    }
    int value = 0;
    try {
        value = child->get_value_as_int();
    } catch (const EXML&) {
        return take_default(element, key, child->get_value(), "is not a number", default_value,
                            std::to_string(default_value));
    }
    if (value < min || value > max) {
        return take_default(element, key, child->get_value(), "is out of range", default_value,
                            std::to_string(default_value));
    }
    return value;
}

std::int64_t read_int64_value(const xml::tag& element, const char* key, std::int64_t default_value,
                              std::int64_t min, std::int64_t max)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return default_value;
    }
    const std::string& text = child->get_value();
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return take_default(element, key, text, "is not a number", default_value, std::to_string(default_value));
    }
    if (value < min || value > max) {
        return take_default(element, key, text, "is out of range", default_value, std::to_string(default_value));
    }
    return value;
}

double read_double_value(const xml::tag& element, const char* key, double default_value, double min, double max)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return default_value;
    }
    double value = 0.0;
    try {
        value = child->get_value_as_double();
    } catch (const EXML&) {
        return take_default(element, key, child->get_value(), "is not a number", default_value,
                            std::to_string(default_value));
    }
    if (!std::isfinite(value) || value < min || value > max) {
        return take_default(element, key, child->get_value(), "is out of range", default_value,
                            std::to_string(default_value));
    }
    return value;
}

bool read_bool_value(const xml::tag& element, const char* key, bool default_value)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return default_value;
    }
    try {
        return child->get_value_as_bool();
    } catch (const EXML&) {
        return take_default(element, key, child->get_value(), "is not a flag", default_value,
                            default_value ? "1" : "0");
    }
}

std::string read_text_value(const xml::tag& element, const char* key, const std::string& default_value)
{
    const xml::tag* child = element.get_subtag(key);
    return child ? child->get_value() : default_value;
}

vector3<int> read_vector3i_value(const xml::tag& element, const char* key, const vector3<int>& default_value,
                                 int min, int max)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return default_value;
    }
    vector3<int> value;
    try {
        value = child->get_as_vector3i();
    } catch (const EXML&) {
        return take_default(element, key, child->get_value(), "is not three numbers", default_value,
                            text_of(default_value));
    }
    for (int c : {value.x, value.y, value.z}) {
        if (c < min || c > max) {
            return take_default(element, key, child->get_value(), "is out of range", default_value,
                                text_of(default_value));
        }
    }
    return value;
}

xml::tag* add_value(xml::tag& parent, const char* key, const std::string& value)
{
    auto* child = new xml::tag(key);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

xml::tag* add_value(xml::tag& parent, const char* key, int value)
{
    auto* child = new xml::tag(key);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

xml::tag* add_value(xml::tag& parent, const char* key, std::int64_t value)
{
    return add_value(parent, key, std::to_string(value));
}

xml::tag* add_value(xml::tag& parent, const char* key, double value)
{
    auto* child = new xml::tag(key);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

xml::tag* add_value(xml::tag& parent, const char* key, bool value)
{
    auto* child = new xml::tag(key);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

xml::tag* add_value(xml::tag& parent, const char* key, const vector3<int>& value)
{
    auto* child = new xml::tag(key);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

} // namespace zel
