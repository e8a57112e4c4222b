// Whole-file reading and writing and file-name helpers.
#include "Main/documents/file_utils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

// Reads and writes whole files and takes file names apart. The C-style pair works with
// null-terminated text and reports failure as null or false, while read_whole_file returns the
// bytes unchanged. The buffer from read_text_file comes from malloc, so the caller must release it
// with free; an empty file gives null there, just as a missing one does.
char* read_text_file(const char* path)
{
    if (!path) {
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        return nullptr;
    }
    char* text = nullptr;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size >= 1 && std::fseek(file, 0, SEEK_SET) == 0) {
            text = static_cast<char*>(std::malloc(static_cast<std::size_t>(size) + 1));
            if (text) {
                const std::size_t read = std::fread(text, 1, static_cast<std::size_t>(size), file);
                // Line ends shrink to LF as a text-mode read gives them.
                std::size_t kept = 0;
                // Compacts in place, since kept cannot overtake i: the four characters "a\r\nb"
                // become the three of "a\nb". A lone carriage return stays.
                for (std::size_t i = 0; i < read; ++i) {
                    if (text[i] == '\r' && i + 1 < read && text[i + 1] == '\n') {
                        continue;
                    }
                    text[kept++] = text[i];
                }
                text[kept] = '\0';
            }
        }
    }
    std::fclose(file);
    return text;
}

bool write_text_file(const char* path, const char* text)
{
    if (!path || !text) {
        return false;
    }
    std::FILE* file = std::fopen(path, "w");
    if (!file) {
        return false;
    }
    const std::size_t length = std::strlen(text);
    const std::size_t written = std::fwrite(text, 1, length, file);
    // Buffered text may reach the disk only at fclose, so its result counts as much as the number
    // of characters written.
    const bool closed = std::fclose(file) == 0;
    return closed && written == length;
}

std::string strip_extension(const std::string& file_name)
{
    // Cuts at the last dot only: "plan.v2.xml" becomes "plan.v2".
    const std::size_t dot = file_name.rfind('.');
    return dot == std::string::npos ? file_name : file_name.substr(0, dot);
}

std::string file_name_only(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string here, distinct from the nullopt of one that cannot be
    // opened.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}
