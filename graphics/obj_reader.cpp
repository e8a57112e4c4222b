// Reading the records of an OBJ text: vertices, texture coordinates, normals,
// faces (polygons of more than four corners as fans), materials by "usemtl".
// Every index is resolved and range-checked; bad input raises obj_exception
// with the file and line.
//
// The lines are read in one walk, after a quicker one that counts the records
// so that the lists are made at their size. A stream is walked in pieces
// through a buffer that holds the unfinished line, never as a whole text.
// Numbers and indices of the usual short forms are converted inline; every
// other token (exponents, long mantissas, bad input) goes through the general
// conversion, which gives the same values and the errors.
#include "graphics/obj_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <istream>
#include <string>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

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
[[gnu::always_inline]] inline bool short_index(const char*& p, const char* end, std::size_t count, std::int32_t& out)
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

    std::size_t faces() const { return m_info.faces.size(); }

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

// The first binary byte of [begin, end), or nullptr.
const char* find_binary(const char* begin, const char* end)
{
    constexpr std::size_t block = 4096;
    const auto* bytes = reinterpret_cast<const unsigned char*>(begin);
    const auto* const last = reinterpret_cast<const unsigned char*>(end);
    while (static_cast<std::size_t>(last - bytes) >= block && !has_binary<block>(bytes))
        bytes += block;
    const auto* bad = std::find_if(bytes, last, is_binary);
    return bad == last ? nullptr : reinterpret_cast<const char*>(bad);
}

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// How many records of each kind a text holds, counted from the lines that
// begin "v ", "vt ", "vn " or "f " followed by at least a character, so that
// the lists get their room at once instead of growing (a copy and new pages
// at every step). Lines indented or written otherwise are not counted; their
// records make the lists grow as before. The text may come in pieces.
class record_counter
{
public:
    void text(const char* begin, const char* end)
    {
        const auto size = static_cast<std::size_t>(end - begin);
        // Line feeds at the last bytes before this piece, with its first ones;
        // those that stay among the last bytes are counted with the next.
        unsigned char joint[2 * lookahead];
        std::memcpy(joint, m_last, lookahead);
        const std::size_t head = std::min(size, lookahead);
        std::memcpy(joint + lookahead, begin, head);
        add(count_from(joint, head, lookahead + head));
        if (size > lookahead)
            add(count_from(reinterpret_cast<const unsigned char*>(begin), size - lookahead, size));
        // The last bytes wait for the next piece.
        if (size >= lookahead) {
            std::memcpy(m_last, end - lookahead, lookahead);
        } else {
            std::memmove(m_last, m_last + size, lookahead - size);
            std::memcpy(m_last + lookahead - size, begin, size);
        }
    }

    // Room for what was counted; a count there is no room for leaves the
    // list to grow as it is read.
    void reserve(obj_info& info) const
    {
        try {
            info.vertices.reserve(std::min(m_counts.vertices, max_records));
            info.texcoords.reserve(std::min(m_counts.texcoords, max_records));
            info.normals.reserve(std::min(m_counts.normals, max_records));
            info.faces.reserve(std::min(m_counts.faces, max_records));
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
    }

private:
    // Bytes a record's beginning needs after its line feed ("vt " and one).
    static constexpr std::size_t lookahead = 4;

    struct counts
    {
        std::size_t vertices = 0, texcoords = 0, normals = 0, faces = 0;
    };

    void add(const counts& c)
    {
        m_counts.vertices += c.vertices;
        m_counts.texcoords += c.texcoords;
        m_counts.normals += c.normals;
        m_counts.faces += c.faces;
    }

    // The records beginning after the line feeds at [0, n) of t, which holds
    // `lookahead` bytes more than n up to size (fewer only at the text's end).
    static counts count_from(const unsigned char* t, std::size_t n, std::size_t size)
    {
        n = std::min(n, size >= lookahead ? size - lookahead + 1 : 0);
        counts c;
        std::size_t i = 0;
        // Sixteen line starts at a time; one-byte sums of at most 255 blocks.
        while (i + 16 + lookahead <= size && i + 16 <= n) {
            bytes16 v = {}, vt = {}, vn = {}, f = {};
            for (int k = 0; k < 255 && i + 16 + lookahead <= size && i + 16 <= n; ++k, i += 16) {
                const bytes16 at0 = load16(t + i), at1 = load16(t + i + 1), at2 = load16(t + i + 2),
                              at3 = load16(t + i + 3);
                const bytes16 line = at0 == '\n';
                const bytes16 record = line & (at2 == ' ') & (at3 != '\n');
                const bytes16 is_v = at1 == 'v';
                v -= is_v & record;
                f -= (at1 == 'f') & record;
                const bytes16 v_space3 = line & is_v & (at3 == ' ');
                vt -= v_space3 & (at2 == 't');
                vn -= v_space3 & (at2 == 'n');
            }
            c.vertices += sum(v);
            c.texcoords += sum(vt);
            c.normals += sum(vn);
            c.faces += sum(f);
        }
        for (; i < n; ++i) {
            if (t[i] != '\n')
                continue;
            const bool record = t[i + 2] == ' ' && t[i + 3] != '\n';
            c.vertices += t[i + 1] == 'v' && record;
            c.faces += t[i + 1] == 'f' && record;
            c.texcoords += t[i + 1] == 'v' && t[i + 2] == 't' && t[i + 3] == ' ';
            c.normals += t[i + 1] == 'v' && t[i + 2] == 'n' && t[i + 3] == ' ';
        }
        return c;
    }

    // Sixteen bytes compared at once (GCC's and Clang's vector types):
    // a comparison gives -1 where it holds.
    using bytes16 = signed char __attribute__((vector_size(16)));

    static bytes16 load16(const unsigned char* p)
    {
        bytes16 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    static std::size_t sum(bytes16 v)
    {
        std::size_t total = 0;
        for (int k = 0; k < 16; ++k)
            total += static_cast<unsigned char>(v[k]);
        return total;
    }

    counts m_counts;
    // The last bytes of the text so far; the text begins as after a line feed.
    unsigned char m_last[lookahead] = {0, 0, 0, '\n'};
};

// The walk of a text through records_reader, in one piece or in the pieces a
// stream is read in. Errors keep their order of precedence however the text
// is cut: a read error before binary data, binary data before the first bad
// line, a bad line before a model without faces. After an error the rest is
// only looked through for the errors that come first.
class records_walk
{
public:
    records_walk(obj_info& info, const std::string& file_name) : m_reader(info, file_name), m_file_name(file_name)
    {
    }

    // Takes new text [data, end), which follows an unfinished line at
    // [line_start, data). Reads the lines it completes and answers where the
    // unfinished rest begins.
    const char* text(const char* line_start, const char* data, const char* end)
    {
        if (!m_binary_line) {
            if (const char* bad = find_binary(data, end)) {
                m_binary_line = 1 + m_newlines + static_cast<std::uint64_t>(std::count(data, bad, '\n'));
                m_failed = true;
            }
        }
        if (m_failed) {
            m_newlines += static_cast<std::uint64_t>(std::count(data, end, '\n'));
            return end;
        }
        const char* p = line_start;
        while (p != end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (nl == nullptr)
                break;
            if (!line(p, nl)) {
                m_newlines += static_cast<std::uint64_t>(std::count(p, end, '\n'));
                return end;
            }
            ++m_newlines;
            p = nl + 1;
        }
        if (static_cast<std::size_t>(end - p) > max_line_length) {
            fail_long_line(m_number + 1);
            return end;
        }
        return p;
    }

    // The last line [begin, end), without a line feed, and the result; throws
    // the error that comes first.
    void finish(const char* begin, const char* end, bool read_failed)
    {
        if (begin != end && !m_failed)
            line(begin, end);
        if (read_failed)
            throw obj_exception(m_file_name, 0, "read error");
        if (m_binary_line)
            throw obj_exception(m_file_name, m_binary_line, "binary data in a text line");
        if (m_error)
            throw *m_error;
        if (m_reader.faces() == 0)
            throw obj_exception(m_file_name, 0, m_number == 0 ? "empty file" : "no faces");
    }

private:
    bool line(const char* begin, const char* end)
    {
        ++m_number;
        if (static_cast<std::size_t>(end - begin) > max_line_length) {
            fail_long_line(m_number);
            return false;
        }
        try {
            m_reader.line(m_number, begin, end);
        } catch (const obj_exception& e) {
            m_error.emplace(e);
            m_failed = true;
            return false;
        }
        return true;
    }

    void fail_long_line(std::uint64_t number)
    {
        m_error.emplace(m_file_name, number, "line longer than " + std::to_string(max_line_length) + " characters");
        m_failed = true;
    }

    records_reader m_reader;
    const std::string& m_file_name;
    std::uint64_t m_number = 0;   // lines read
    std::uint64_t m_newlines = 0; // line feeds before the new text
    std::uint64_t m_binary_line = 0;
    std::optional<obj_exception> m_error;
    bool m_failed = false; // nothing more is read, the rest is only looked through
};

// A stream read from where it stands to its end in pieces through a buffer
// that keeps the unfinished line; a stream that can go back there is first
// read once to count the records.
class stream_text
{
public:
    explicit stream_text(std::istream& in) : m_in(in)
    {
        m_start = m_in.tellg();
        m_in.clear(m_in.rdstate() & std::ios::badbit);
        m_seekable = !m_in.bad() && m_start != std::istream::pos_type(-1);
    }

    bool bad() const { return m_in.bad(); }

    // The records of the stream counted, and the stream back at its start;
    // false (and nothing counted) where it cannot go back. A stream that
    // does not go back where it could tell its place fails to be read.
    bool count(record_counter& counter)
    {
        if (!m_seekable)
            return false;
        walk([&](const char*, const char* data, const char* end) {
            counter.text(data, end);
            return end;
        });
        m_in.clear(m_in.rdstate() & std::ios::badbit);
        if (!m_in.bad() && !m_in.seekg(m_start))
            m_lost = true;
        return !m_in.bad() && !m_lost;
    }

    void read(records_walk& walk_of_records)
    {
        bool at_start = true;
        const auto [last, last_end] = walk([&](const char* line_start, const char* data, const char* end) {
            if (at_start) {
                line_start = data = skip_mark(line_start, end);
                at_start = false;
            }
            return walk_of_records.text(line_start, data, end);
        });
        const bool read_failed = m_in.bad() || m_lost;
        if (!read_failed)
            m_in.clear(std::ios::eofbit);
        walk_of_records.finish(last, last_end, read_failed);
    }

private:
    static const char* skip_mark(const char* begin, const char* end)
    {
        return std::string_view(begin, static_cast<std::size_t>(end - begin)).starts_with(utf8_byte_order_mark)
                   ? begin + utf8_byte_order_mark.size()
                   : begin;
    }

    // Reads the stream to its end, handing each piece to take(line_start,
    // data, end): the unfinished line kept from before at [line_start, data),
    // the new text at [data, end); take answers where its own unfinished line
    // begins. Answers the last unfinished line. The first piece holds at least
    // the byte-order mark's length unless the stream is shorter.
    template <class Take> std::pair<const char*, const char*> walk(Take take)
    {
        // A line (at most max_line_length and its line feed) and a piece
        // beside it, below the size that memory allocators map anew each
        // time (128 KiB by default).
        constexpr std::size_t piece = 32768;
        constexpr std::size_t size = max_line_length + 1 + piece;
        if (!m_buffer)
            m_buffer.reset(new char[size]);
        char* const buffer = m_buffer.get();
        std::size_t kept = 0;
        while (!m_in.bad() && !m_lost) {
            m_in.read(buffer + kept, static_cast<std::streamsize>(size - kept));
            const auto got = static_cast<std::size_t>(m_in.gcount());
            if (got == 0)
                break;
            const char* rest = take(buffer, buffer + kept, buffer + kept + got);
            kept = static_cast<std::size_t>(buffer + kept + got - rest);
            std::memmove(buffer, rest, kept);
            if (m_in.eof())
                break;
        }
        return {buffer, buffer + kept};
    }

    std::istream& m_in;
    std::istream::pos_type m_start;
    bool m_seekable = false;
    bool m_lost = false; // not back at the start after counting
    std::unique_ptr<char[]> m_buffer;
};

} // namespace

void read_obj_records(std::string_view text, obj_info& info, const std::string& file_name)
{
    // A byte-order mark belongs to the file, not to its first line.
    if (text.starts_with(utf8_byte_order_mark))
        text.remove_prefix(utf8_byte_order_mark.size());
    obj_info result;
    record_counter counter;
    counter.text(text.data(), text.data() + text.size());
    counter.reserve(result);
    records_walk walk(result, file_name);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* rest = walk.text(begin, begin, end);
    walk.finish(rest, end, false);
    info.swap(result);
}

void read_obj_records(std::istream& in, obj_info& info, const std::string& file_name)
{
    obj_info result;
    stream_text text(in);
    if (text.bad())
        throw obj_exception(file_name, 0, "read error");
    record_counter counter;
    if (text.count(counter))
        counter.reserve(result);
    records_walk walk(result, file_name);
    text.read(walk);
    info.swap(result);
}

} // namespace obj_import
