// Checked value reading and value writing for object elements.
#include "modelbase/objects/xml_values.h"

#include "modelbase/debug.h"
#include "modelbase/xml/latin1.h"
#include "modelbase/xml/tag.h"

#include <charconv>
#include <cmath>

namespace zel {

namespace {

// Reads typed values from the child elements of an object's element, falling back to the caller's
// default, and writes values as new child elements. The number, flag, vector and colour readers
// share read_checked, which parses, tests the range and passes failures through take_default to
// report_bad_value. That log line takes its source from the single string held here, which
// xml_read_source objects swap in and out, so a source must be set before the reads it should
// name. Text reading skips this path, since no text counts as malformed.
std::string& current_source_name()
{
    static std::string name = "<unnamed source>";
    return name;
}

// Logs and hands back the default in one expression, so each failing path of read_checked is a
// single return. For the text "abc" and default 5 the message reads: value "abc" is not a number;
// default 5 taken.
template <class T>
T take_default(const xml::tag& element, const char* key, const std::string& text, const char* problem,
               T default_value, const std::string& default_text)
{
    report_bad_value(element, key,
                     "value \"" + text + "\" " + problem + "; default " + default_text + " taken");
    return default_value;
}

std::string text_of(const vector3<int>& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

} // namespace

// The outer name is moved into m_previous before the body stores the new one. Objects of this
// class must end in the reverse order of their creation, as nested scopes do; otherwise a
// destructor puts back the wrong name.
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
    // An element without an "mb_id" child is logged by its element name alone.
    if (const xml::tag* id = element.get_subtag("mb_id")) {
        who += " " + id->get_value();
    }
    get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + who + ", key " + key + ": " + problem);
}

namespace {

// The checked read shared by every kind: parse (throws EXML or answers false
// for a malformed text), then the range test. The default's text is written
// (default_text()) only when the default is taken and told.
template <class T, class Text, class Parse, class InRange>
T read_checked(const xml::tag& element, const char* key, const T& default_value, Text default_text,
               const char* kind, Parse parse, InRange in_range)
{
    // A missing key returns before any parsing, and the default is not tested against the range,
    // so a caller can get back a default outside its own limits.
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return default_value;
    }
    // Parsing goes into a separate value, so a parse that fails halfway cannot leak a partial
    // result to the caller.
    T value{};
    bool parsed = false;
    // A conversion that throws EXML is treated like one that answers false, so one malformed value
    // does not end the reading of the whole element. Other exceptions pass through.
    try {
        parsed = parse(*child, value);
    } catch (const EXML&) {
        parsed = false;
    }
    if (!parsed) {
        return take_default(element, key, child->get_value(), kind, default_value, default_text());
    }
    if (!in_range(value)) {
        return take_default(element, key, child->get_value(), "is out of range", default_value,
                            default_text());
    }
    return value;
}

} // namespace

int read_int_value(const xml::tag& element, const char* key, int default_value, int min, int max)
{
    // The comma expression answers true once the assignment is done, so this parser can report a
    // malformed text only by an exception from the conversion.
    return read_checked(
        element, key, default_value, [&] { return std::to_string(default_value); }, "is not a number",
        [](const xml::tag& t, int& v) { return v = t.get_value_as_int(), true; },
        [&](int v) { return v >= min && v <= max; });
}

std::int64_t read_int64_value(const xml::tag& element, const char* key, std::int64_t default_value,
                              std::int64_t min, std::int64_t max)
{
    return read_checked(
        element, key, default_value, [&] { return std::to_string(default_value); }, "is not a number",
        [](const xml::tag& t, std::int64_t& v) {
            const std::string& text = t.get_value();
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole text must be consumed: "12" passes, while "12mm", "12 " and "+12" fail. A
            // number too large for 64 bits sets error too, so it is logged as "is not a number"
            // and not as out of range.
            return !text.empty() && error == std::errc() && end == text.data() + text.size();
        },
        [&](std::int64_t v) { return v >= min && v <= max; });
}

double read_double_value(const xml::tag& element, const char* key, double default_value, double min,
                         double max)
{
    return read_checked(
        element, key, default_value, [&] { return std::to_string(default_value); }, "is not a number",
        [](const xml::tag& t, double& v) { return v = t.get_value_as_double(), true; },
        [&](double v) { return std::isfinite(v) && v >= min && v <= max; });
}

bool read_bool_value(const xml::tag& element, const char* key, bool default_value)
{
    return read_checked(
        element, key, default_value, [&] { return std::string(default_value ? "1" : "0"); }, "is not a flag",
        [](const xml::tag& t, bool& v) { return v = t.get_value_as_bool(), true; },
        [](bool) { return true; });
}

std::string read_text_value(const xml::tag& element, const char* key, const std::string& default_value)
{
    // As the file will hold it: two texts (ids) that a write would make one are told apart now.
    const xml::tag* child = element.get_subtag(key);
    return child ? xml::written_form(child->get_value()) : default_value;
}

vector3<int> read_vector3i_value(const xml::tag& element, const char* key, const vector3<int>& default_value,
                                 int min, int max)
{
    return read_checked(
        element, key, default_value, [&] { return text_of(default_value); }, "is not three numbers",
        [](const xml::tag& t, vector3<int>& v) { return v = t.get_as_vector3i(), true; },
        [&](const vector3<int>& v) {
            // One component outside the limits rejects the whole vector; the default is never
            // mixed in by component.
            return v.x >= min && v.x <= max && v.y >= min && v.y <= max && v.z >= min && v.z <= max;
        });
}

namespace {

// Splits a text into blank-separated words and parses each as a double
// (C locale, finite); false when the count differs or a word is malformed.
bool parse_doubles(const std::string& text, double* out, int count)
{
    // The blanks of the C locale, as a stream's words are split.
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    const char* p = text.data();
    const char* const end = p + text.size();
    int n = 0;
    for (;;) {
        while (p != end && blank(*p)) {
            ++p;
        }
        if (p == end) {
            break;
        }
        const char* const word = p;
        while (p != end && !blank(*p)) {
            ++p;
        }
        // Tested before the word is stored, so out is never written past count entries: with count
        // 3, "1 2 3 4" fails at the fourth word.
        if (n == count) {
            return false;
        }
        double v = 0.0;
        auto [stop, error] = std::from_chars(word, p, v);
        // A word must be a number to its last character, so "1.5mm" fails because stop ends at the
        // "m". Entries already written to out stay there, so callers must ignore out after false.
        if (error != std::errc() || stop != p || !std::isfinite(v)) {
            return false;
        }
        out[n++] = v;
    }
    // Catches too few words: "1 2" ends with n at 2 when 3 are wanted.
    return n == count;
}

// Gives the shortest text that reads back as the same double, whatever the locale; 0.1 becomes
// "0.1".
std::string shortest(double v)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

vector3<double> read_vector3d_value(const xml::tag& element, const char* key,
                                    const vector3<double>& default_value, double min, double max)
{
    return read_checked(
        element, key, default_value,
        [&] {
            return shortest(default_value.x) + " " + shortest(default_value.y) + " " + shortest(default_value.z);
        },
        "is not three numbers",
        [](const xml::tag& t, vector3<double>& v) {
            double d[3];
            if (!parse_doubles(t.get_value(), d, 3)) {
                return false;
            }
            v = vector3<double>(d[0], d[1], d[2]);
            return true;
        },
        [&](const vector3<double>& v) {
            return v.x >= min && v.x <= max && v.y >= min && v.y <= max && v.z >= min && v.z <= max;
        });
}

graphics::color read_color_value(const xml::tag& element, const char* key,
                                 const graphics::color& default_value)
{
    return read_checked(
        element, key, default_value, [] { return std::string("(default colour)"); }, "is not four numbers",
        [](const xml::tag& t, graphics::color& c) {
            double d[4];
            if (!parse_doubles(t.get_value(), d, 4)) {
                return false;
            }
            // Checked here and not in the range test, so "256 0 0 255" and "12.5 0 0 255" are both
            // logged as "is not four numbers". It must precede the casts below, because converting
            // a negative or too large double to unsigned is undefined.
            for (double x : d) {
                if (x < 0.0 || x > 255.0 || x != std::floor(x)) {
                    return false;
                }
            }
            c = graphics::color(unsigned(d[0]), unsigned(d[1]), unsigned(d[2]), unsigned(d[3]));
            return true;
        },
        [](const graphics::color&) { return true; });
}

namespace {

// T selects the set_value overload, so each add_value below either passes its value on or first
// turns it into text.
template <class T> xml::tag* add_tag(xml::tag& parent, const char* key, const T& value)
{
    auto* child = new xml::tag(key);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

} // namespace

xml::tag* add_value(xml::tag& parent, const char* key, const std::string& value)
{
    return add_tag(parent, key, value);
}

xml::tag* add_value(xml::tag& parent, const char* key, int value)
{
    return add_tag(parent, key, value);
}

xml::tag* add_value(xml::tag& parent, const char* key, std::int64_t value)
{
    // Written as decimal digits, the form that read_int64_value parses back exactly.
    return add_tag(parent, key, std::to_string(value));
}

xml::tag* add_value(xml::tag& parent, const char* key, double value)
{
    return add_tag(parent, key, value);
}

xml::tag* add_value(xml::tag& parent, const char* key, bool value)
{
    return add_tag(parent, key, value);
}

xml::tag* add_value(xml::tag& parent, const char* key, const vector3<int>& value)
{
    return add_tag(parent, key, value);
}

xml::tag* add_value(xml::tag& parent, const char* key, const vector3<double>& value)
{
    // Uses shortest so that read_vector3d_value gets back the same three doubles.
    return add_tag(parent, key, shortest(value.x) + " " + shortest(value.y) + " " + shortest(value.z));
}

xml::tag* add_value(xml::tag& parent, const char* key, const graphics::color& value)
{
    return add_tag(
        parent, key,
        std::to_string(value.get_red_component()) + " " + std::to_string(value.get_green_component()) + " " +
            std::to_string(value.get_blue_component()) + " " + std::to_string(value.get_alpha_component()));
}

} // namespace zel
