// File-type filters of file dialogs: the "Description|patterns|..." form that
// the program's texts use ("XML files (*.xml)|*.xml"), parsed and converted to
// the "Description (patterns);;..." form of Qt's file dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct filter_entry
{
    std::string description;           // as written, e.g. "XML files (*.xml)"
    std::vector<std::string> patterns; // e.g. "*.xml"; ";"-separated in the source
};

// Pairs of description and pattern list; a description without patterns gets "*".
std::vector<filter_entry> parse_filter(std::string_view filter);

// "XML files (*.xml)|*.xml|All files (*.*)|*.*" -> "XML files (*.xml);;All files (*)".
// The pattern list in parentheses is rebuilt from the patterns (Qt matches by
// it); "*.*" means every file and becomes "*".
std::string to_qt_filter(std::string_view filter);

// The Qt form of the entry at `index` (counted from 1), or empty when out of range.
std::string qt_filter_entry(std::string_view filter, int index);

} // namespace platform::ui
