// Conventions of the primitive text records: keys, numbers, vectors, string
// values and counted lists, with the reader's checks and format_exception.
#pragma once

#include "graphics/vector3.h"

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace primitives {

// A key that is not the one expected. what() is "ERROR: '<expected>'expected".
class format_exception : public std::runtime_error
{
public:
    format_exception(std::string found, std::string expected);
    ~format_exception() override;

    const std::string& found() const { return m_found; }
    const std::string& expected() const { return m_expected; }

private:
    std::string m_found;
    std::string m_expected;
};

// Reads one word (empty at the end of the stream) and throws format_exception
// when it is not the expected key.
void expect_word(const std::string& expected, std::istream& is);

namespace record {

// Every line ends with these two characters.
inline constexpr const char* eol = "\r\n";

// A double in the C locale, in the shortest form that reads back exactly.
void write_number(std::ostream& os, double value);
// "x y z".
void write_vector(std::ostream& os, const vector3<double>& v);
// "  <key> " (the value follows on the same line).
void write_key(std::ostream& os, const char* key);
// "  <key> <value>" and the line end; line breaks inside the value become blanks.
void write_string_line(std::ostream& os, const char* key, const std::string& value);
void write_number_line(std::ostream& os, const char* key, double value);
void write_vector_line(std::ostream& os, const char* key, const vector3<double>& v);
// "  num_<name> <count>", then one line per point with the given indent.
void write_points(std::ostream& os, const char* count_key, const std::vector<vector3<double>>& points,
                  const char* indent);

// The rest of the line after the key: one separating blank is skipped and a
// carriage return before the line feed dropped, so an empty value or one with
// blanks reads back as written.
std::string read_string_value(std::istream& is);
// Number extraction; a failure leaves the stream failed, so the next key check throws.
double read_number(std::istream& is);
vector3<double> read_vector(std::istream& is);
// A count of list elements: a whole number 0 or above; anything else throws.
std::size_t read_count(std::istream& is, const std::string& key);
// Exactly count points; stops early (stream failed) when the text runs out.
// Nothing is reserved up front beyond a small bound, so a huge count cannot
// allocate more than the text holds.
std::vector<vector3<double>> read_points(std::istream& is, std::size_t count);
// An index below limit, for the named list; anything else throws.
unsigned read_index(std::istream& is, unsigned limit, const std::string& what);

// Throws std::runtime_error "Bad value in primitive record: <what>".
[[noreturn]] void bad_value(const std::string& what);

} // namespace record
} // namespace primitives
