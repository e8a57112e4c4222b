// Reading and writing uncompressed true-colour TGA files (24 or 32 bits per
// pixel). Rows keep the file's order: the first row stored becomes row 0.
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace graphics {

class bitmap;

class tga_exception : public std::exception
{
public:
    // message: a fixed text, kept by pointer.
    explicit tga_exception(const char* message) noexcept;
    // With the file that was read and what exactly was wrong with it.
    tga_exception(const char* message, const std::string& file_name, const std::string& detail);
    ~tga_exception() override;

    const char* what() const noexcept override;
    // Empty when not known.
    const std::string& file_name() const noexcept;
    // Found values behind the message (sizes, type, depth); empty when the message says it all.
    const std::string& detail() const noexcept;

private:
    struct context
    {
        std::string file_name;
        std::string detail;
    };
    const char* m_message;
    std::shared_ptr<const context> m_context;
};

// Reads the file into out; throws tga_exception and leaves out unchanged on failure.
// The image size of the header is checked against the file size before any allocation.
void read_tga(const char* file_name, bitmap& out);
// Every check of read_tga but the reading of the pixels (the file opens, is a
// regular file, its header is of a kind read and the file holds the image
// the header claims); throws the tga_exception read_tga would throw.
void check_tga(const char* file_name);

// Writes the bitmap as a 32-bit TGA (origin lower left). Returns false when the
// file could not be opened or completely written.
bool write_tga(const char* file_name, const bitmap& image);

} // namespace graphics
