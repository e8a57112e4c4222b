/*
 * Searches, matches and replaces text by regular expressions given as strings. Each public
 * function gets its expression from one shared cache, which compiles a pattern on first use and
 * keeps it until the program ends. The searching functions turn the library's match objects into
 * plain structures that own their strings, so a result does not depend on the searched text
 * staying alive.
 */
#include "support/text_patterns.h"

#include <map>
#include <mutex>
#include <regex>

namespace zel_test {

namespace {

// Each pattern is compiled once: some tests check every text of a window or
// every row of an order against the same pattern.
const std::regex& compiled(const std::string& pattern)
{
    // Guards the map for lookup and insertion together, so two threads asking for the same new
    // pattern cannot both compile it.
    static std::mutex guard;
    static std::map<std::string, std::regex> patterns;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = patterns.find(pattern);
    if (found == patterns.end()) {
        // A malformed pattern throws std::regex_error here, before anything is stored.
        found = patterns.emplace(pattern, std::regex(pattern)).first;
    }
    // The reference stays good after the lock is released: map entries do not move when others are
    // added, and none is erased.
    return found->second;
}

pattern_match match_of(const std::smatch& m)
{
    pattern_match out;
    out.position = static_cast<std::size_t>(m.position(0));
    out.length = static_cast<std::size_t>(m.length(0));
    for (const auto& group : m) {
        // A group that took no part still gets an entry, so groups[2] is always the second group
        // of the pattern.
        out.groups.push_back(group.matched ? group.str() : std::string());
    }
    return out;
}

} // namespace

std::string replace_matches(const std::string& text, const std::string& pattern, const std::string& format)
{
    return std::regex_replace(text, compiled(pattern), format);
}

std::string replace_first_match(const std::string& text, const std::string& pattern,
                                const std::string& format)
{
    return std::regex_replace(text, compiled(pattern), format, std::regex_constants::format_first_only);
}

bool contains_match(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, compiled(pattern));
}

bool matches_whole(const std::string& text, const std::string& pattern)
{
    return std::regex_match(text, compiled(pattern));
}

std::optional<pattern_match> first_match(const std::string& text, const std::string& pattern)
{
    std::smatch m;
    if (!std::regex_search(text, m, compiled(pattern))) {
        return std::nullopt;
    }
    return match_of(m);
}

std::vector<pattern_match> all_matches(const std::string& text, const std::string& pattern)
{
    std::vector<pattern_match> out;
    // The iterator keeps a pointer to the expression, so it must outlive the loop; the cached one
    // does.
    const std::regex& r = compiled(pattern);
    for (std::sregex_iterator it(text.begin(), text.end(), r), end; it != end; ++it) {
        out.push_back(match_of(*it));
    }
    return out;
}

} // namespace zel_test
