// Reading the records of an OBJ text: vertices, texture coordinates, normals,
// faces (polygons of more than four corners as fans), materials by "usemtl".
// Every index is resolved and range-checked; bad input raises obj_exception
// with the file and line.
//
// The text is walked once. Numbers and indices of the usual short forms are
// converted inline; every other token (exponents, long mantissas, bad input)
// goes through the general conversion, which gives the same values and the
// errors.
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

inline bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline bool is_digit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

// A token ends at a blank or at the end of the line.
inline bool token_ends(const char* p, const char* end)
{
    return p == end || is_blank(*p);
}

// Powers of ten that a float holds exactly.
constexpr float exact_powers_of_ten[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};

// A whole token [-]digits[.digits] of at most nine digits whose integer is at
// most 2^24: the quotient of two floats that hold their values exactly, so one
// correctly rounded division gives what the general conversion gives. Moves p
// past the token when it answers true.
inline bool short_decimal(const char*& p, const char* end, float& out)
{
    const char* q = p;
    const bool negative = *q == '-';
    q += negative;
    std::uint32_t mantissa = 0;
    int digits = 0;
    while (q != end && is_digit(*q) && digits < 9) {
        mantissa = mantissa * 10 + static_cast<std::uint32_t>(*q++ - '0');
        ++digits;
    }
    const int whole = digits;
    if (q != end && *q == '.') {
        ++q;
        while (q != end && is_digit(*q) && digits < 9) {
            mantissa = mantissa * 10 + static_cast<std::uint32_t>(*q++ - '0');
            ++digits;
        }
    }
    if (digits == 0 || !token_ends(q, end) || mantissa > (1u << 24))
        return false;
    const float value = static_cast<float>(mantissa) / exact_powers_of_ten[digits - whole];
    out = negative ? -value : value;
    p = q;
    return true;
}

// A corner index of at most nine digits, 1 … count or −count … −1, ended by a
// slash or the token's end; zero-based into out. Moves p past it when it
// answers true.
inline bool short_index(const char*& p, const char* end, std::size_t count, std::int32_t& out)
{
    const char* q = p;
    const bool negative = q != end && *q == '-';
    q += negative;
    const char* digits = q;
    std::uint32_t n = 0;
    while (q != end && is_digit(*q) && q - digits < 9)
        n = n * 10 + static_cast<std::uint32_t>(*q++ - '0');
    if (q == digits || n == 0 || n > count || (q != end && *q != '/' && !is_blank(*q)))
        return false;
    out = static_cast<std::int32_t>(negative ? count - n : n - 1);
    p = q;
    return true;
}

class line_parser
{
public:
    line_parser(const std::string& file_name, std::uint64_t line, const char* begin, const char* end)
        : m_file_name(file_name), m_line(line), m_pos(begin), m_end(end)
    {
    }

    // Moves to the next token; false at the end of the line or at a "#" comment.
    bool at_token()
    {
        while (m_pos != m_end && is_blank(*m_pos))
            ++m_pos;
        return m_pos != m_end && *m_pos != '#';
    }

    // The next token, or an empty one at the end of the line or at a "#" comment.
    std::string_view token()
    {
        if (!at_token())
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
        for (; count < n && at_token(); ++count)
            if (!short_decimal(m_pos, m_end, out[count]))
                out[count] = number(token());
        return count;
    }

    [[noreturn]] void fail(const std::string& message) const
    {
        throw obj_exception(m_file_name, m_line, message);
    }

    // The next face corner v, v/vt, v/vt/vn or v//vn into c, with indices
    // resolved against the counts read so far: 1 is the first record, −1 the
    // last. False at the end of the line.
    bool corner(idx& c, std::size_t nv, std::size_t nvt, std::size_t nvn)
    {
        if (!at_token())
            return false;
        const char* p = m_pos;
        idx q;
        bool usual = short_index(p, m_end, nv, q.v);
        if (usual && !token_ends(p, m_end)) {
            ++p; // the slash
            if (p != m_end && *p == '/') {
                q.vt = -1;
                ++p;
                usual = short_index(p, m_end, nvn, q.vn) && token_ends(p, m_end);
            } else {
                usual = short_index(p, m_end, nvt, q.vt) &&
                        (token_ends(p, m_end) ||
                         (*p++ == '/' && short_index(p, m_end, nvn, q.vn) && token_ends(p, m_end)));
            }
        }
        if (usual) {
            c = q;
            m_pos = p;
        } else {
            c = corner(token(), nv, nvt, nvn);
        }
        return true;
    }

private:
    // The general path of a corner token.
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

    float number(std::string_view t) const
    {
        const char* first = t.data();
        const char* last = first + t.size();
        if (first != last && *first == '+')
            ++first;
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range && ptr == last) {
            // A value too small for a float reads as zero of its sign, as the
            // C library's conversion gives it; one too large is refused.
            if (!too_large(first, last))
                return *first == '-' ? -0.0f : 0.0f;
            fail("number out of range '" + std::string(t) + "'");
        }
        if (ec != std::errc() || ptr != last || !std::isfinite(value))
            fail("bad number '" + std::string(t) + "'");
        return value;
    }

    // Of a number beyond the range of a float: whether it is too large (or
    // else too small). Beyond the range of a double it has an exponent, whose
    // sign tells.
    static bool too_large(const char* first, const char* last)
    {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && end == last)
            return std::fabs(value) >= 1.0;
        const char* e = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
        return e == last || e + 1 == last || e[1] != '-';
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
            fail(std::string(what) + " index " + std::to_string(n) + " out of range (" +
                 std::to_string(count) + " defined)");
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
    }

    void line(std::uint64_t number, const char* begin, const char* end)
    {
        line_parser parser(m_file_name, number, begin, end);
        if (!parser.at_token())
            return;
        const std::string_view statement = parser.token();
        if (statement == "v")
            point(parser, m_info.vertices, "vertex");
        else if (statement == "f")
            polygon(parser);
        else if (statement == "vt")
            texture_coordinate(parser);
        else if (statement == "vn")
            point(parser, m_info.normals, "normal");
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

    // Two numbers make a texture coordinate; a line with fewer adds none, and
    // the corners that name it get none (−1). Indices count every "vt" line.
    void texture_coordinate(line_parser& parser)
    {
        float c[2];
        const bool kept = parser.numbers(c, 2) == 2;
        check_room(parser, m_texcoord_lines);
        const bool mapped = texcoords_mapped();
        if (mapped || !kept) {
            // From the first line that adds none on, lines map to coordinates.
            if (!mapped)
                for (std::size_t i = 0; i < m_texcoord_lines; ++i)
                    m_kept_texcoord.push_back(static_cast<std::int32_t>(i));
            m_kept_texcoord.push_back(kept ? static_cast<std::int32_t>(m_info.texcoords.size()) : -1);
        }
        ++m_texcoord_lines;
        if (kept)
            m_info.texcoords.emplace_back(c[0], c[1]);
    }

    // Three or four corners make a face, more a fan of triangles around the
    // first corner; a line of fewer corners adds none.
    void polygon(line_parser& parser)
    {
        face f;
        f.material = m_material;
        const std::size_t nv = m_info.vertices.size(), nvn = m_info.normals.size();
        std::size_t n = 0;
        idx c;
        while (parser.corner(c, nv, m_texcoord_lines, nvn)) {
            if (c.vt >= 0 && texcoords_mapped())
                c.vt = m_kept_texcoord[static_cast<std::size_t>(c.vt)];
            if (n < 4) {
                f.idx[n] = c;
            } else {
                if (n == 4)
                    m_corners.assign(f.idx, f.idx + 4);
                m_corners.push_back(c);
            }
            ++n;
        }
        if (n < 3)
            return;
        check_room(parser, m_info.faces.size() + n);
        if (n <= 4) {
            f.count = static_cast<std::int32_t>(n);
            m_info.faces.push_back(f);
            return;
        }
        f.count = 3;
        f.idx[0] = m_corners[0];
        for (std::size_t i = 1; i + 1 < n; ++i) {
            f.idx[1] = m_corners[i];
            f.idx[2] = m_corners[i + 1];
            f.idx[3] = idx();
            m_info.faces.push_back(f);
        }
    }

    void use_material(line_parser& parser)
    {
        const std::string_view name = parser.token();
        if (name.empty() || name == m_info.materials[static_cast<std::size_t>(m_material)].name)
            return;
        const auto [it, added] =
            m_material_index.emplace(std::string(name), static_cast<std::int32_t>(m_info.materials.size()));
        if (added)
            m_info.materials.emplace_back(std::string(name));
        m_material = it->second;
    }

    // Whether a "vt" line added no coordinate, so that lines and coordinates
    // are counted apart.
    bool texcoords_mapped() const { return m_texcoord_lines != m_info.texcoords.size(); }

    void check_room(const line_parser& parser, std::size_t size) const
    {
        if (size >= max_records)
            parser.fail("too many records");
    }

    obj_info& m_info;
    const std::string& m_file_name;
    std::int32_t m_material = 0;
    std::unordered_map<std::string, std::int32_t> m_material_index{{"__default__", 0}};
    std::vector<idx> m_corners;
    // "vt" lines read; once one added no coordinate, m_kept_texcoord maps
    // each line to its coordinate or −1.
    std::size_t m_texcoord_lines = 0;
    std::vector<std::int32_t> m_kept_texcoord;
};

} // namespace

namespace {

// A byte that has no place in a text line (a control character but tab,
// carriage return, form feed and vertical tab; or DEL).
bool is_binary(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 0x7F;
}

// Whether a block of exactly n bytes holds a binary one: comparisons without
// branches, which the compiler turns into vector instructions.
template <std::size_t n> bool has_binary(const unsigned char* bytes)
{
    unsigned char bad = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = bytes[i];
        bad |= static_cast<unsigned char>(c < 9) |
               static_cast<unsigned char>(static_cast<unsigned char>(c - 14) < 18) |
               static_cast<unsigned char>(c == 0x7F);
    }
    return bad != 0;
}

// Refuses a text with binary bytes, naming the line of the first.
void check_text(std::string_view text, const std::string& file_name)
{
    constexpr std::size_t block = 4096;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t start = 0;
    while (start + block <= size && !has_binary<block>(bytes + start))
        start += block;
    const auto* bad = std::find_if(bytes + start, bytes + size, is_binary);
    if (bad == bytes + size)
        return;
    const auto line = 1 + std::count(bytes, bad, '\n');
    throw obj_exception(file_name, static_cast<std::uint64_t>(line), "binary data in a text line");
}

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

} // namespace

void read_obj_records(std::string_view text, obj_info& info, const std::string& file_name)
{
    // A byte-order mark belongs to the file, not to its first line.
    if (text.starts_with(utf8_byte_order_mark))
        text.remove_prefix(utf8_byte_order_mark.size());
    check_text(text, file_name);
    obj_info result;
    records_reader reader(result, file_name);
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
