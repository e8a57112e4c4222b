// Reads a fixture of groups of lines: "[group]" starts a group, every other
// line belongs to the group above it; empty lines and "#" lines are skipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace qrvtest {

inline std::map<std::string, std::vector<std::string>> read_fixture_groups(const std::filesystem::path& file)
{
    std::ifstream in(file);
    EXPECT_TRUE(in) << "fixture missing: " << file;
    std::map<std::string, std::vector<std::string>> groups;
    std::string line, group;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
        } else {
            groups[group].push_back(line);
        }
    }
    return groups;
}

} // namespace qrvtest
