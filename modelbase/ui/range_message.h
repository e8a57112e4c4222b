// The one message for a typed value outside what a field takes: the field's
// label, the typed value, the range and what became of it (not taken, or
// limited to a value), in the field's own unit.
#pragma once

#include <optional>
#include <string>

namespace zel {
class translation_repository;
}

namespace util {

// "Ceiling height (mm): 9000 lies outside the range 1500 - 8000. It was not
// taken." or "... It was limited to 8000." The label loses a trailing colon.
std::string out_of_range_text(const zel::translation_repository* texts, const std::string& label,
                              const std::string& typed, const std::string& least, const std::string& greatest,
                              const std::optional<std::string>& limited_to = std::nullopt);

// Shows that text in a warning message box of the platform's user interaction.
void tell_out_of_range(const zel::translation_repository* texts, const std::string& caption,
                       const std::string& label, const std::string& typed, const std::string& least,
                       const std::string& greatest, const std::optional<std::string>& limited_to = std::nullopt);

} // namespace util
