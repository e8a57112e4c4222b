// The words of a name or an address line joined by single blanks.
#pragma once

#include <string>
#include <vector>

namespace util {

// The words that are not empty joined by single blanks: ("door", "", "(9 9 -
// 11 11)") gives "door (9 9 - 11 11)", with no blank left for the empty one.
inline std::string words_joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        if (!word.empty()) {
            text += (text.empty() ? "" : " ") + word;
        }
    }
    return text;
}

} // namespace util
