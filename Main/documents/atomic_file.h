// Writing a file so that it is either replaced whole or left as it was: the
// text goes to a temporary file in the same folder, which is then renamed
// over the target. A failure removes the temporary file and throws.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

class file_write_error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    ~file_write_error() override;
};

enum class durability
{
    // Flushed to the disk before the rename: survives a power failure.
    synced,
    // Left to the system's cache: survives the end of the program.
    cached,
};

// Throws file_write_error naming the file and the system's reason.
void write_file_atomically(const std::filesystem::path& target, std::string_view content,
                           durability how = durability::synced);
