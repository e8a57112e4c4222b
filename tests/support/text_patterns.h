// Regular expressions (ECMAScript, as std::regex reads them) on texts: a
// design's XML, a printed order, a log. Compiled once in the test support
// library, so that a test unit does not build std::regex's templates anew
// (about 1.5 s of each unit that used it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zel_test {

// One match in a text: where it starts, its length, the whole match and then
// each group ("" for a group that took no part).
struct pattern_match
{
    std::size_t position = 0;
    std::size_t length = 0;
    std::vector<std::string> groups;
};

// The text with every match of the pattern replaced by the format ($1 for a
// group, as std::regex_replace).
std::string replace_matches(const std::string& text, const std::string& pattern, const std::string& format);

// The text with the first match of the pattern replaced by the format.
std::string replace_first_match(const std::string& text, const std::string& pattern,
                                const std::string& format);

// Whether the pattern matches somewhere in the text.
bool contains_match(const std::string& text, const std::string& pattern);

// Whether the pattern matches the whole text.
bool matches_whole(const std::string& text, const std::string& pattern);

// The first match of the pattern in the text, if any.
std::optional<pattern_match> first_match(const std::string& text, const std::string& pattern);

// Every match of the pattern in the text, in their order.
std::vector<pattern_match> all_matches(const std::string& text, const std::string& pattern);

} // namespace zel_test
