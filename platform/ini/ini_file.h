// Settings in an ini file, one call per value as programs use Windows profile
// files: sections in brackets, "key=value" lines, section and key names without
// regard to letter case, a missing file or key or an unreadable value giving
// the caller's default, and every write going to the file at once (atomically,
// keeping every other line, comment and the order of sections and keys).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ini_file
{
public:
    // Nothing is read yet; the file need not exist.
    explicit ini_file(std::filesystem::path file);
    ~ini_file();
    ini_file(const ini_file&) = delete;
    ini_file& operator=(const ini_file&) = delete;

    const std::filesystem::path& file_name() const { return m_file; }

    // Reads: the value of the first key `key` in the first section `section`.
    std::string read_string(const std::string& section, const std::string& key, const std::string& default_value) const;
    // Decimal with an optional sign, or hexadecimal with "$" or "0x"; anything
    // else (empty, trailing text, out of range) gives the default.
    int read_int(const std::string& section, const std::string& key, int default_value) const;
    // Read as an integer: 0 is false, any other number true; no number gives the default.
    bool read_bool(const std::string& section, const std::string& key, bool default_value) const;
    // A finite number with "." (or a single "," when there is no ".") as decimal separator.
    double read_double(const std::string& section, const std::string& key, double default_value) const;

    // Writes: replace the key's value in place, or add the key at the end of
    // its section, or add the section at the end of the file. Line breaks in a
    // value become blanks. Throws zel_msg_exception naming the file when it
    // cannot be written, is read-only, or cannot be read (it is never replaced
    // by a partial copy), and for a name that cannot stand in a line.
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    void write_int(const std::string& section, const std::string& key, int value);
    void write_bool(const std::string& section, const std::string& key, bool value);      // "1" or "0"
    void write_double(const std::string& section, const std::string& key, double value);  // shortest exact form, "."

    // Several values written as one: each as write_string takes it, the file
    // written once when any of them changes it (a program's settings saved
    // together are one replacement of the file, not one each). A bad name
    // throws before anything is written.
    struct value
    {
        std::string section, key, text;
    };
    void write_strings(const std::vector<value>& values);
    // The text write_bool writes ("1" or "0"), for a bool among write_strings' values.
    static std::string bool_text(bool value);

    // Section names in file order, and the keys of one section in its order;
    // each name once, in its first spelling.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(const std::string& section) const;
    bool section_exists(const std::string& section) const;
    bool value_exists(const std::string& section, const std::string& key) const;

    // What a reader skips without a word: each line that is neither a section
    // header, a "key=value" entry, a comment nor blank, as "line <n>: <text>"
    // (the text cut to 60 bytes), and why an existing file could not be read.
    std::vector<std::string> unreadable_lines() const;

    // Removes every line of the key in its section, or every section of that name with its lines.
    void erase_key(const std::string& section, const std::string& key);
    void erase_section(const std::string& section);

private:
    struct state;

    std::filesystem::path m_file;
    std::unique_ptr<state> m_state;
};

} // namespace platform
