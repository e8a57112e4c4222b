// The language names the catalogue compares the translations' language with.
#pragma once

namespace quorvane_languages {
inline constexpr const char* dutch = "Dutch";
inline constexpr const char* english = "English";
inline constexpr const char* french = "French";
inline constexpr const char* german = "German";
inline constexpr const char* spanish = "Spanish";
} // namespace quorvane_languages
