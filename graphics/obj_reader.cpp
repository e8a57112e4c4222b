// Reading the records of an OBJ text: vertices, texture coordinates, normals,
// faces (polygons of more than four corners as fans), materials by "usemtl".
// Every index is resolved and range-checked; bad input raises obj_exception
// with the file and line.
#include "graphics/obj_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace obj_import {

namespace {

// Indices are signed 32-bit: no list may grow beyond this.
constexpr std::size_t max_records = std::numeric_limits<std::int32_t>::max();

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class line_parser
{
public:
    line_parser(const std::string& file_name, std::uint64_t line, const char* begin, const char* end)
        : m_file_name(file_name), m_line(line), m_pos(begin), m_end(end)
    {
    }

    // The next token, or an empty one at the end of the line or at a "#" comment.
    std::string_view token()
    {
        while (m_pos != m_end && is_blank(*m_pos))
            ++m_pos;
        if (m_pos == m_end || *m_pos == '#')
            return {};
        const char* start = m_pos;
        while (m_pos != m_end && !is_blank(*m_pos))
            ++m_pos;
        return {start, static_cast<std::size_t>(m_pos - start)};
    }

    // Reads up to n numbers into out; returns how many there were. Tokens after
    // the n-th are left unread.
    unsigned numbers(float* out, unsigned n)
    {
        unsigned count = 0;
        while (count < n) {
            const std::string_view t = token();
            if (t.empty())
                break;
            out[count++] = number(t);
        }
        return count;
    }

    [[noreturn]] void fail(const std::string& message) const { throw obj_exception(m_file_name, m_line, message); }

    // A corner token v, v/vt, v/vt/vn or v//vn with indices resolved against
    // the counts read so far: 1 is the first record, −1 the last.
    idx corner(std::string_view t, std::size_t nv, std::size_t nvt, std::size_t nvn) const
    {
        idx c;
        const char* p = t.data();
        const char* end = p + t.size();
        c.v = index(p, end, nv, "vertex");
        if (p != end) {
            ++p; // the slash
            c.vt = (p == end || *p == '/') ? -1 : index(p, end, nvt, "texture coordinate");
            if (p != end) {
                if (*p != '/')
                    fail("bad face corner '" + std::string(t) + "'");
                ++p;
                c.vn = p == end ? -1 : index(p, end, nvn, "normal");
                if (p != end)
                    fail("bad face corner '" + std::string(t) + "'");
            }
        }
        return c;
    }

private:
    float number(std::string_view t) const
    {
        const char* first = t.data();
        const char* last = first + t.size();
        if (first != last && *first == '+')
            ++first;
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range)
            fail("number out of range '" + std::string(t) + "'");
        if (ec != std::errc() || ptr != last || !std::isfinite(value))
            fail("bad number '" + std::string(t) + "'");
        return value;
    }

    // Reads a signed index at p (up to a slash or the end), checks it against
    // count and returns it zero-based.
    std::int32_t index(const char*& p, const char* end, std::size_t count, const char* what) const
    {
        const char* stop = static_cast<const char*>(std::memchr(p, '/', static_cast<std::size_t>(end - p)));
        if (stop == nullptr)
            stop = end;
        long long n = 0;
        const auto [ptr, ec] = std::from_chars(p, stop, n);
        if (ec != std::errc() || ptr != stop)
            fail(std::string("bad ") + what + " index '" + std::string(p, stop) + "'");
        p = stop;
        const long long resolved = n > 0 ? n - 1 : static_cast<long long>(count) + n;
        if (n == 0 || resolved < 0 || resolved >= static_cast<long long>(count))
            fail(std::string(what) + " index " + std::to_string(n) + " out of range (" + std::to_string(count) +
                 " defined)");
        return static_cast<std::int32_t>(resolved);
    }

    const std::string& m_file_name;
    std::uint64_t m_line;
    const char* m_pos;
    const char* m_end;
};

class records_reader
{
public:
    records_reader(obj_info& info, const std::string& file_name) : m_info(info), m_file_name(file_name)
    {
        m_info.materials.emplace_back("__default__");
        m_material_index.emplace("__default__", 0);
    }

    // Room for the records of the text: the lines that start like one and are
    // long enough to be one ("v 0 0 0", "vt 0", "vn 0 0 0", "f 1 2 3").
    void reserve(std::string_view text)
    {
        std::size_t v = 0, vt = 0, vn = 0, f = 0;
        for (std::size_t p = 0; p < text.size();) {
            std::size_t nl = text.find('\n', p);
            if (nl == std::string_view::npos)
                nl = text.size();
            const std::size_t length = nl - p;
            if (length >= 4) {
                const char c0 = text[p], c1 = text[p + 1];
                v += c0 == 'v' && (c1 == ' ' || c1 == '\t') && length >= 7;
                vt += c0 == 'v' && c1 == 't';
                vn += c0 == 'v' && c1 == 'n' && length >= 8;
                f += c0 == 'f' && length >= 7;
            }
            p = nl + 1;
        }
        m_info.vertices.reserve(std::min(v, max_records));
        m_info.texcoords.reserve(std::min(vt, max_records));
        m_info.normals.reserve(std::min(vn, max_records));
        m_info.faces.reserve(std::min(f, max_records));
    }

    void line(std::uint64_t number, const char* begin, const char* end)
    {
        if (begin == end || *begin == '#')
            return;
        line_parser parser(m_file_name, number, begin, end);
        const std::string_view statement = parser.token();
        if (statement == "v")
            point(parser, m_info.vertices, "vertex");
        else if (statement == "vt")
            texture_coordinate(parser);
        else if (statement == "vn")
            point(parser, m_info.normals, "normal");
        else if (statement == "f")
            polygon(parser);
        else if (statement == "usemtl")
            use_material(parser);
        // Everything else (groups, objects, smoothing, material libraries, lines,
        // points, free-form geometry) carries nothing the mesh takes over.
    }

private:
    // A vertex or a normal: three coordinates; more numbers are not read.
    void point(line_parser& parser, std::vector<vector3<double>>& list, const char* what)
    {
        float c[3];
        if (parser.numbers(c, 3) < 3)
            parser.fail(std::string(what) + " needs three coordinates");
        check_room(parser, list.size());
        list.emplace_back(c[0], c[1], c[2]);
    }

    void texture_coordinate(line_parser& parser)
    {
        float c[2] = {0.0f, 0.0f};
        if (parser.numbers(c, 2) < 1)
            parser.fail("texture coordinate needs a value");
        check_room(parser, m_info.texcoords.size());
        m_info.texcoords.emplace_back(c[0], c[1]);
    }

    void polygon(line_parser& parser)
    {
        m_corners.clear();
        for (std::string_view t = parser.token(); !t.empty(); t = parser.token())
            m_corners.push_back(
                parser.corner(t, m_info.vertices.size(), m_info.texcoords.size(), m_info.normals.size()));
        const std::size_t n = m_corners.size();
        if (n < 3)
            parser.fail("face needs at least three corners");
        check_room(parser, m_info.faces.size() + n);
        face f;
        f.material = m_material;
        if (n <= 4) {
            f.count = static_cast<std::int32_t>(n);
            std::copy(m_corners.begin(), m_corners.end(), f.idx);
            m_info.faces.push_back(f);
            return;
        }
        // A larger polygon becomes a fan of triangles around its first corner.
        f.count = 3;
        f.idx[0] = m_corners[0];
        for (std::size_t i = 1; i + 1 < n; ++i) {
            f.idx[1] = m_corners[i];
            f.idx[2] = m_corners[i + 1];
            m_info.faces.push_back(f);
        }
    }

    void use_material(line_parser& parser)
    {
        const std::string_view name = parser.token();
        if (name.empty())
            return;
        const auto [it, added] =
            m_material_index.emplace(std::string(name), static_cast<std::int32_t>(m_info.materials.size()));
        if (added)
            m_info.materials.emplace_back(std::string(name));
        m_material = it->second;
    }

    void check_room(const line_parser& parser, std::size_t size) const
    {
        if (size >= max_records)
            parser.fail("too many records");
    }

    obj_info& m_info;
    const std::string& m_file_name;
    std::int32_t m_material = 0;
    std::unordered_map<std::string, std::int32_t> m_material_index;
    std::vector<idx> m_corners;
};

} // namespace

namespace {

// A byte that has no place in a text line (a control character but tab,
// carriage return, form feed and vertical tab; or DEL).
bool is_binary(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 0x7F;
}

// Refuses a text with binary bytes, naming the line of the first.
void check_text(std::string_view text, const std::string& file_name)
{
    // Blocks without branches per byte, so that the test vectorises.
    constexpr std::size_t block = 4096;
    for (std::size_t start = 0; start < text.size(); start += block) {
        const std::size_t n = std::min(block, text.size() - start);
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data() + start);
        bool bad = false;
        for (std::size_t i = 0; i < n; ++i)
            bad |= is_binary(bytes[i]);
        if (!bad)
            continue;
        const std::size_t at = start + static_cast<std::size_t>(std::find_if(bytes, bytes + n, is_binary) - bytes);
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        throw obj_exception(file_name, static_cast<std::uint64_t>(line), "binary data in a text line");
    }
}

} // namespace

void read_obj_records(std::string_view text, obj_info& info, const std::string& file_name)
{
    check_text(text, file_name);
    obj_info result;
    records_reader reader(result, file_name);
    reader.reserve(text);
    std::uint64_t number = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        ++number;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* line_end = nl ? nl : end;
        if (static_cast<std::size_t>(line_end - p) > max_line_length)
            throw obj_exception(file_name, number,
                                "line longer than " + std::to_string(max_line_length) + " characters");
        reader.line(number, p, line_end);
        p = nl ? nl + 1 : end;
    }
    if (result.faces.empty())
        throw obj_exception(file_name, 0, number == 0 ? "empty file" : "no faces");
    info.swap(result);
}

} // namespace obj_import
