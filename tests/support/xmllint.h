// An independent reader of the XML files the program writes: xmllint, the
// strict XML 1.0 parser of libxml2.
#pragma once

#include <filesystem>
#include <string>

namespace zeltest {

// What xmllint finds wrong with the file; empty when it is well-formed.
std::string xmllint_complaints(const std::filesystem::path& file);

} // namespace zeltest
