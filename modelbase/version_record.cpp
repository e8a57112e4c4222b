// Version records: parsing the numbers, text forms and their XML.
#include "modelbase/version_record.h"

#include "modelbase/xml/tag.h"
#include "util/zel_assert.h"

#include <charconv>

namespace zel {

namespace {

// All four numbers start at 0, so wherever the reading stops, the parts not reached are 0.
std::array<int, 4> parse_numbers(std::string_view text)
{
    std::array<int, 4> numbers{};
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int& number : numbers) {
        int value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        // from_chars accepts a minus sign, so a negative part is refused here; one too large for
        // int ends the reading too.
        if (ec != std::errc() || value < 0) {
            break;
        }
        number = value;
        if (next == end || *next != '.') {
            break;
        }
        p = next + 1;
    }
    return numbers;
}

std::string text_of(const xml::tag& element, const char* name)
{
    const xml::tag* child = element.get_subtag(name);
    return child ? child->get_value() : std::string();
}

void add_text(xml::tag& element, const char* name, const std::string& text)
{
    // The element owns the child once it is added and deletes it with its other children.
    auto* child = new xml::tag(name);
    child->set_value(text);
    element.add_subtag(child);
}

} // namespace

version::version() = default;

version::version(const std::string& text, std::string name, std::string file, std::string id)
    : m_numbers(parse_numbers(text)), m_name(std::move(name)), m_file(std::move(file)), m_id(std::move(id))
{
}

int version::get_number(int index) const
{
    ZEL_ASSERT(index >= 0 && index < 4);
    return m_numbers[index];
}

std::string version::str() const
{
    return std::to_string(m_numbers[0]) + "." + std::to_string(m_numbers[1]) + "." + std::to_string(m_numbers[2]) +
           "." + std::to_string(m_numbers[3]);
}

// The children are appended and read_from_xml takes the first of each name, so the element should
// not hold any of these names beforehand.
void version::write_to_xml(xml::tag& element) const
{
    add_text(element, "number", str());
    add_text(element, "name", m_name);
    add_text(element, "file", m_file);
    add_text(element, "id", m_id);
}

void version::read_from_xml(const xml::tag& element)
{
    m_numbers = parse_numbers(text_of(element, "number"));
    m_name = text_of(element, "name");
    m_file = text_of(element, "file");
    m_id = text_of(element, "id");
}

} // namespace zel
