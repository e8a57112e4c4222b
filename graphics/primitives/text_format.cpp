// Writing and reading the values of primitive text records.
#include "graphics/primitives/text_format.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

namespace primitives {

// The write functions produce "key value" lines and the read functions parse them back in the same
// order. Number extraction does not throw by itself: it leaves the stream failed, and the next
// expect_word then finds an empty word and throws format_exception. Values that parse but lie out
// of range go to bad_value instead.
format_exception::format_exception(std::string found, std::string expected)
    : std::runtime_error("ERROR: '" + expected + "'expected"), m_found(std::move(found)),
      m_expected(std::move(expected))
{
}

format_exception::~format_exception() = default;

void expect_word(const std::string& expected, std::istream& is)
{
    std::string word;
    is >> word;
    if (word != expected)
        throw format_exception(word, expected);
}

namespace record {

void write_number(std::ostream& os, double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the result
    // needs no error check.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    os.write(buf, res.ptr - buf);
}

void write_vector(std::ostream& os, const vector3<double>& v)
{
    write_number(os, v.x);
    os << ' ';
    write_number(os, v.y);
    os << ' ';
    write_number(os, v.z);
}

void write_key(std::ostream& os, const char* key)
{
    os << "  " << key << ' ';
}

void write_string_line(std::ostream& os, const char* key, const std::string& value)
{
    write_key(os, key);
    std::string one_line = value;
    // Each character is replaced singly, so a "\r\n" inside the value becomes two blanks. A raw
    // line feed would end the value early when read back.
    std::replace(one_line.begin(), one_line.end(), '\r', ' ');
    std::replace(one_line.begin(), one_line.end(), '\n', ' ');
    os << one_line << eol;
}

void write_number_line(std::ostream& os, const char* key, double value)
{
    write_key(os, key);
    write_number(os, value);
    os << eol;
}

void write_vector_line(std::ostream& os, const char* key, const vector3<double>& v)
{
    write_key(os, key);
    write_vector(os, v);
    os << eol;
}

void write_points(std::ostream& os, const char* count_key, const std::vector<vector3<double>>& points,
                  const char* indent)
{
    write_key(os, count_key);
    os << points.size() << eol;
    for (const auto& p : points) {
        os << indent;
        write_vector(os, p);
        os << eol;
    }
}

std::string read_string_value(std::istream& is)
{
    std::string value;
    // Only the separator written by write_key is skipped; further blanks belong to the value.
    if (is.peek() == ' ')
        is.get();
    std::getline(is, value);
    // getline removes the line feed but keeps the carriage return of eol. An empty value arrives
    // here as "\r" and becomes empty again.
    if (!value.empty() && value.back() == '\r')
        value.pop_back();
    return value;
}

double read_number(std::istream& is)
{
    double value = 0.0;
    is >> value;
    return value;
}

vector3<double> read_vector(std::istream& is)
{
    vector3<double> v;
    is >> v.x >> v.y >> v.z;
    return v;
}

std::size_t read_count(std::istream& is, const std::string& key)
{
    // Signed, so that "-3" is seen as negative; extraction into an unsigned type would wrap it to
    // a huge count.
    long long n = 0;
    if (!(is >> n))
        return 0; // the stream is failed: the next key check reports it
    if (n < 0)
        bad_value(key + " " + std::to_string(n) + " is negative");
    return static_cast<std::size_t>(n);
}

std::vector<vector3<double>> read_points(std::istream& is, std::size_t count)
{
    std::vector<vector3<double>> points;
    // A count of 1000000 reserves room for 4096 points; the vector grows beyond that only as
    // points are really read.
    points.reserve(std::min<std::size_t>(count, 4096));
    for (std::size_t i = 0; i < count && is; ++i) {
        const vector3<double> p = read_vector(is);
        // A point cut off after one or two numbers is dropped, so the result may be shorter than
        // count.
        if (is)
            points.push_back(p);
    }
    return points;
}

unsigned read_index(std::istream& is, unsigned limit, const std::string& what)
{
    long long i = 0;
    // The 0 returned on failure is a placeholder; the failed stream makes the next key check
    // throw.
    if (!(is >> i))
        return 0;
    // Compared as long long, so large input is not cut down first: with limit 4, 0 to 3 pass and 4
    // throws.
    if (i < 0 || i >= static_cast<long long>(limit))
        bad_value(what + " " + std::to_string(i) + " is not below the vertex count " + std::to_string(limit));
    return static_cast<unsigned>(i);
}

void bad_value(const std::string& what)
{
    throw std::runtime_error("Bad value in primitive record: " + what);
}

} // namespace record
} // namespace primitives
