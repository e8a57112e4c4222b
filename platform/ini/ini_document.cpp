// Parsing, lookup and line-preserving edits of ini text.
#include "platform/ini/ini_document.h"

namespace platform::ini_detail {

namespace {

// parse() cuts text into lines and parse_line() gives each a kind, name and value beside its raw
// text. Lookups go by kind and name, while serialize() writes only raw, so an edit builds its line
// through parse_line() to keep the two in step. find_section() and find_entry() answer indices
// into doc.lines, which an insert or erase can make stale; the erase functions therefore search
// again after each removal.
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's text and must not outlive it; text of blanks alone gives
// an empty view.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 characters are compared
// exactly.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view unquote(std::string_view value)
{
    // Both ends must hold the same quote character, and the size check keeps a lone quote from
    // counting as a pair: "'a b'" gives "a b", while "'a" stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

} // namespace

bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Lines that are blank, comments, or without a usable key keep the kind `other`, so lookups pass
// over them but serialize() still writes them.
line parse_line(std::string raw)
{
    line result;
    std::string_view text = trim(raw);
    if (text.empty() || text.front() == ';' || text.front() == '#') {
        // blank line or comment
    } else if (text.front() == '[') {
        // A header without its closing bracket still names the section that
        // the following keys were meant for.
        std::string_view inner = text.substr(1);
        // Without a bracket `close` is npos and substr takes the whole rest. Text after the
        // bracket is not part of the name: "[ Main ] ; x" gives "Main".
        std::size_t close = inner.find(']');
        result.kind = line_kind::section;
        result.name = trim(inner.substr(0, close));
    } else if (std::size_t equals = text.find('='); equals != std::string_view::npos) {
        // The first '=' divides the line, so a value may contain more of them: "a = b=c" gives the
        // key "a" and the value "b=c".
        std::string_view key = trim(text.substr(0, equals));
        if (!key.empty()) {
            result.kind = line_kind::entry;
            result.name = key;
            result.value = unquote(trim(text.substr(equals + 1)));
        }
    }
    // Comes last because `text` and the views cut from it point into `raw`; name and value have to
    // be copied before it is moved away.
    result.raw = std::move(raw);
    return result;
}

document parse(std::string_view bytes)
{
    document doc;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.bom = bytes.substr(0, 3);
        bytes.remove_prefix(3);
    }
    // The first line break decides for the whole file. `first > 0` guards the look at the byte
    // before it when the text starts with a line break.
    if (std::size_t first = bytes.find('\n'); first != std::string_view::npos && first > 0 && bytes[first - 1] == '\r') {
        doc.eol = "\r\n";
    }
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        doc.lines.push_back(parse_line(std::string(raw)));
        // Text without a final line break ends here. With one, the loop stops on the empty rest,
        // so "a\n" gives one line, not two.
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return doc;
}

std::string serialize(const document& doc)
{
    std::string out = doc.bom;
    // Each line is followed by doc.eol, the last one too, so text that ended without a line break
    // gains one.
    for (const line& l : doc.lines) {
        out += l.raw;
        out += doc.eol;
    }
    return out;
}

std::optional<std::size_t> find_section(const document& doc, std::string_view section)
{
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        if (doc.lines[i].kind == line_kind::section && same_name(doc.lines[i].name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

// Stops at the next header of any name or at the end of the document, so for a header on the last
// line it answers lines.size().
std::size_t section_end(const document& doc, std::size_t header)
{
    std::size_t i = header + 1;
    while (i < doc.lines.size() && doc.lines[i].kind != line_kind::section) {
        ++i;
    }
    return i;
}

// Only the first section of that name is searched; a key that stands only in a later section of
// the same name is not found.
std::optional<std::size_t> find_entry(const document& doc, std::string_view section, std::string_view key)
{
    std::optional<std::size_t> header = find_section(doc, section);
    if (!header) {
        return std::nullopt;
    }
    std::size_t end = section_end(doc, *header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (doc.lines[i].kind == line_kind::entry && same_name(doc.lines[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

void set_value(document& doc, std::string_view section, std::string_view key, std::string_view value)
{
    if (std::optional<std::size_t> entry = find_entry(doc, section, key)) {
        // Keep the spelling of the key that the file already uses.
        line& l = doc.lines[*entry];
        // Going through parse_line() renews raw and value together. The argument is a new string
        // built from l.name before `l` is assigned, so reading the line being replaced does no
        // harm.
        l = parse_line(l.name + "=" + std::string(value));
        return;
    }
    line added = parse_line(std::string(key) + "=" + std::string(value));
    if (std::optional<std::size_t> header = find_section(doc, section)) {
        // After the section's last entry, so that blank lines and comments
        // that lead into the next section stay where they are.
        std::size_t end = section_end(doc, *header);
        // A section without entries gets the new line directly below its header.
        std::size_t at = *header + 1;
        for (std::size_t i = *header + 1; i < end; ++i) {
            if (doc.lines[i].kind == line_kind::entry) {
                at = i + 1;
            }
        }
        // Inserting moves the later lines up by one, so indices found before this are no longer
        // valid.
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(added));
        return;
    }
    // A new section is set off by one blank line, unless the document is empty or already ends
    // with a blank one.
    if (!doc.lines.empty() && !trim(doc.lines.back().raw).empty()) {
        doc.lines.push_back(parse_line(""));
    }
    doc.lines.push_back(parse_line("[" + std::string(section) + "]"));
    doc.lines.push_back(std::move(added));
}

void erase_key(document& doc, std::string_view section, std::string_view key)
{
    // A key may be repeated within the section. Removing just the first would bring the next one
    // into effect, so this goes on until find_entry() finds none.
    while (std::optional<std::size_t> entry = find_entry(doc, section, key)) {
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(*entry));
    }
}

// Removes every section of that name with all lines up to the next header, comments and blank
// lines included. Comments above the header belong to the preceding section and stay.
void erase_section(document& doc, std::string_view section)
{
    while (std::optional<std::size_t> header = find_section(doc, section)) {
        std::size_t end = section_end(doc, *header);
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(*header),
                        doc.lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

} // namespace platform::ini_detail
