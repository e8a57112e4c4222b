// Conversion of file-dialog filters between the two notations.
#include "platform/ui/file_filter.h"

namespace platform::ui {

namespace {

// Parses a "description|patterns" string into entries and writes them out in Qt's notation.
// parse_filter cuts the text at "|", pairs the parts and cuts each pattern list at ";";
// to_qt_filter and qt_filter_entry both go through it and share qt_entry for the output. The parts
// are views into the caller's text until they are copied into a filter_entry.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    // The result holds at least one part, and empty parts are kept so that the pairing by position
    // holds: "a||b" gives "a", "" and "b".
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            break;
        }
        text.remove_prefix(at + 1);
    }
    return parts;
}

std::string qt_entry(const filter_entry& entry)
{
    std::string_view description = trim(entry.description);
    // Drop a trailing "(...)": Qt would take it as the pattern list.
    if (!description.empty() && description.back() == ')') {
        // The last "(" is taken, so "Data (old) (*.dat)" keeps "Data (old)".
        if (std::size_t open = description.rfind('('); open != std::string_view::npos) {
            description = trim(description.substr(0, open));
        }
    }
    std::string patterns;
    for (const std::string& p : entry.patterns) {
        if (!patterns.empty()) {
            patterns += ' ';
        }
        patterns += (p == "*.*") ? "*" : p;
    }
    std::string result(description);
    if (!result.empty()) {
        result += ' ';
    }
    return result + "(" + patterns + ")";
}

} // namespace

std::vector<filter_entry> parse_filter(std::string_view filter)
{
    std::vector<filter_entry> entries;
    if (trim(filter).empty()) {
        return entries;
    }
    std::vector<std::string_view> parts = split(filter, '|');
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        filter_entry entry;
        entry.description = trim(parts[i]);
        if (i + 1 < parts.size()) {
            for (std::string_view p : split(parts[i + 1], ';')) {
                if (!trim(p).empty()) {
                    entry.patterns.emplace_back(trim(p));
                }
            }
        }
        if (entry.patterns.empty()) {
            entry.patterns.emplace_back("*");
        }
        // "A|*.a|" splits into "A", "*.a" and "", and that last part is dropped here. With
        // "A|*.a||" a pattern part follows the empty description, so the entry stays, with "*".
        if (entry.description.empty() && i + 1 >= parts.size()) {
            continue; // a trailing "|"
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string to_qt_filter(std::string_view filter)
{
    std::string result;
    for (const filter_entry& entry : parse_filter(filter)) {
        if (!result.empty()) {
            result += ";;";
        }
        result += qt_entry(entry);
    }
    return result;
}

std::string qt_filter_entry(std::string_view filter, int index)
{
    std::vector<filter_entry> entries = parse_filter(filter);
    // The lower bound is checked first, so a negative index never reaches the cast to an unsigned
    // type.
    if (index < 1 || static_cast<std::size_t>(index) > entries.size()) {
        return {};
    }
    return qt_entry(entries[static_cast<std::size_t>(index) - 1]);
}

} // namespace platform::ui
