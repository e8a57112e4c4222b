// The element tree: children, look-ups and the typed values.
#include "modelbase/xml/tag.h"

#include "util/zel_assert.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace xml {

tag::tag() = default;

tag::tag(std::string name) : m_name(std::move(name)) {}

// The children go in the body, before the members are destroyed: those of a parsed tree lie in the
// blocks of m_pool, which must still exist while their destructors run.
tag::~tag()
{
    clear_children();
}

void* tag::operator new(std::size_t size)
{
    return ::operator new(size);
}

void tag::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void tag::operator delete(tag* t, std::destroying_delete_t)
{
    // Read before the destructor runs, as the members are gone after it. The memory of a pooled
    // tag belongs to its block and is not freed here.
    const bool pooled = t->m_pooled;
    t->~tag();
    if (!pooled) {
        ::operator delete(t);
    }
}

namespace {

// Tags a block of the pool holds: under the allocator's threshold at which
// freeing a block first merges every freed small block.
constexpr std::size_t tags_a_block = 256;

} // namespace

// Blocks are raw bytes in which tags are constructed one after another; a new block starts at the
// first call and after every 256 tags. The pool runs no destructors: each tag has to be deleted
// through its parent before the blocks go.
tag* tag::pool::make()
{
    if (blocks.empty() || used == tags_a_block) {
        blocks.emplace_back(new std::byte[tags_a_block * sizeof(tag)]);
        used = 0;
    }
    tag* made = new (blocks.back().get() + used * sizeof(tag)) tag;
    ++used;
    made->m_pooled = true;
    return made;
}

void tag::clear_children()
{
    for (tag* child : m_children) {
        delete child;
    }
    m_children.clear();
}

void tag::add_subtag(tag* child)
{
    ZEL_ASSERT(child != nullptr && child != this);
    m_children.push_back(child);
}

tag* tag::get_subtag(std::string_view name) const
{
    for (tag* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

// To visit all children of a name, start with index 0 and call until null. With children a, b, a,
// asking for "a" sets index to 1, then to 3, then returns null. A negative index counts as 0.
tag* tag::get_subtag(std::string_view name, int& index) const
{
    int count = static_cast<int>(m_children.size());
    for (int i = std::max(index, 0); i < count; ++i) {
        if (m_children[i]->m_name == name) {
            index = i + 1;
            return m_children[i];
        }
    }
    index = count;
    return nullptr;
}

bool tag::substitute_subtag_with(tag* old_child, tag* replacement)
{
    ZEL_ASSERT(replacement != nullptr);
    auto it = std::find(m_children.begin(), m_children.end(), old_child);
    if (it == m_children.end()) {
        return false;
    }
    *it = replacement;
    // Putting a child in its own place deletes nothing and still answers true.
    if (old_child != replacement) {
        delete old_child;
    }
    return true;
}

void tag::set_value(int value)
{
    m_value = std::to_string(value);
}

void tag::set_value(unsigned int value)
{
    m_value = std::to_string(value);
}

void tag::set_value(double value)
{
    // The shortest form of a double takes far fewer than 64 characters, so the result's error code
    // is not looked at. to_chars writes no terminating null, hence the assign by range.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_value.assign(buffer, result.ptr);
}

void tag::set_value(bool value)
{
    m_value = value ? "1" : "0";
}

void tag::set_value(const vector3<int>& value)
{
    m_value = std::to_string(value.x) + " " + std::to_string(value.y) + " " + std::to_string(value.z);
}

namespace {

// The result is a view into the given text and lives no longer than that text.
std::string_view trimmed(std::string_view text)
{
    const char* spaces = " \t\r\n";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// Being noreturn, it lets get_value_as_bool end in this call without a return after it.
[[noreturn]] void bad_value(const std::string& name, const std::string& text, const char* kind)
{
    throw EXML("XML element <" + name + ">: \"" + text + "\" is not " + kind);
}

// from_chars takes neither leading blanks nor a plus sign, so both are removed first. The whole
// rest must be used up: " +12 " gives 12, while "12x", an empty text and a number too large for T
// fail.
template <class T>
bool parse_integer(std::string_view text, T& value)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace

int tag::get_value_as_int() const
{
    int value = 0;
    if (!parse_integer(m_value, value)) {
        bad_value(m_name, m_value, "an integer");
    }
    return value;
}

unsigned int tag::get_value_as_unsigned_int() const
{
    unsigned int value = 0;
    std::string_view text = trimmed(m_value);
    if (text.starts_with('-') || !parse_integer(text, value)) {
        bad_value(m_name, m_value, "an unsigned integer");
    }
    return value;
}

double tag::get_value_as_double() const
{
    std::string_view text = trimmed(m_value);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value below the smallest denormal reads as out of range but is still a number.
    if (text.empty() || end != text.data() + text.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        bad_value(m_name, m_value, "a number");
    }
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value unchanged when out of range, so strtod reads the text again; the
        // copy gives it the terminating null it needs.
        value = std::strtod(std::string(text).c_str(), nullptr);
    }
    return value;
}

bool tag::get_value_as_bool() const
{
    std::string text(trimmed(m_value));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    bad_value(m_name, m_value, "a flag");
}

vector3<int> tag::get_as_vector3i() const
{
    int parts[3] = {0, 0, 0};
    std::string_view rest = m_value;
    for (int& part : parts) {
        // When only blanks are left, find_first_not_of gives npos; min turns that into the size,
        // so rest becomes empty instead of substr throwing.
        rest = rest.substr(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        std::size_t end = std::min(rest.find_first_of(" \t\r\n"), rest.size());
        // An end of 0 means the text ran out: "10 20" fails here at the third part.
        if (end == 0 || !parse_integer(rest.substr(0, end), part)) {
            bad_value(m_name, m_value, "three integers");
        }
        rest.remove_prefix(end);
    }
    // Anything after the third number is refused, so "1 2 3 4" raises EXML, while trailing blanks
    // are accepted.
    if (!trimmed(rest).empty()) {
        bad_value(m_name, m_value, "three integers");
    }
    return vector3<int>(parts[0], parts[1], parts[2]);
}

} // namespace xml
