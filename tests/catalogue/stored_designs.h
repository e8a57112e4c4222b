// The design fixtures of the program tests (tests/fixtures/designs/), as the
// catalogue tests read them: the text of a fixture's object space element.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace stored_designs {

// The object space element of the design fixture `file`; empty when the
// file is missing or holds none.
inline std::string object_space_text(const std::string& file)
{
    std::ifstream in(std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "designs" / file);
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string end_tag = "</object_space>";
    const std::size_t begin = document.find("<object_space>");
    const std::size_t end = document.find(end_tag);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        return {};
    }
    return document.substr(begin, end + end_tag.size() - begin);
}

} // namespace stored_designs
