// The words of a name or an address line joined by single blanks; a text
// with its first letter in upper case.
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

// The text with its first character in upper case when that is a lower-case
// letter of ASCII or Latin-1 written in UTF-8 ("corpus" gives "Corpus",
// "îlot Velmo-In" gives "Îlot Velmo-In"); any other start ("22mm shelf",
// "(left)", "ÿ", which has no upper case in Latin-1) is left as it is.
inline std::string first_letter_capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    } else if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC3) {
        // U+00E0..U+00FE are C3 A0..C3 BE; their capitals lie 0x20 below,
        // but for the division sign U+00F7 (C3 B7).
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

} // namespace util
