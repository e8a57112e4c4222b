// Small file utilities of the program: reading and writing a whole text file,
// reading a whole file as bytes, a file's name without folder, and a name
// without its extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A new zero-terminated buffer (released with free) holding the file's text,
// CR LF line ends turned into LF; null for a null path, a file that cannot
// be opened, or an empty file.
char* read_text_file(const char* path);
// True when the whole text was written; false for a null path or a file that cannot be opened or written.
bool write_text_file(const char* path, const char* text);
// The text before the last "." of the name; the whole text when it holds none.
std::string strip_extension(const std::string& file_name);
// The name without its folder.
std::string file_name_only(const std::string& path);
// The whole file; nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);
