// Formatting of the OpenGL information text.
#include "Common/render/gl_info.h"

#include "Common/render/diagnostics.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace glutil {

namespace {

// Turns a gl_info_data into the plain-text report and keeps that text on disk. The same header
// function serves for writing a report and for recognising a stored one by its first lines. The
// report goes to a file in the diagnostics folder, and a second copy in the user's cache carries
// the display's key as an extra line in front. When that copy matches the current driver and
// display, its text is reused and the configurations are not listed again.
const char* const missing = "Error retrieving value";

struct flag_column
{
    unsigned bit;
    const char* name;
};

// The legend, the heading, the rule and the rows all walk this array, so an entry's position gives
// its column number, from 1 to 8, everywhere.
const flag_column columns[] = {
    {pf_window, "GLX_WINDOW_BIT"},
    {pf_pixmap, "GLX_PIXMAP_BIT"},
    {pf_pbuffer, "GLX_PBUFFER_BIT"},
    {pf_x_renderable, "GLX_X_RENDERABLE"},
    {pf_doublebuffer, "GLX_DOUBLEBUFFER"},
    {pf_stereo, "GLX_STEREO"},
    {pf_slow, "GLX_SLOW_CONFIG"},
    {pf_non_conformant, "GLX_NON_CONFORMANT_CONFIG"},
};

// Writes one extension a line. Runs of spaces and a trailing space give no empty lines: "A  B "
// takes 0 to 1, then 3 to 4, then finds no further name and stops.
void write_extensions(std::ostream& os, const char* extensions)
{
    if (!extensions) {
        os << missing << "\n\n";
        return;
    }
    const std::string all(extensions);
    std::size_t pos = 0;
    while (pos < all.size()) {
        const std::size_t start = all.find_first_not_of(' ', pos);
        if (start == std::string::npos) {
            break;
        }
        std::size_t end = all.find(' ', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        os << all.substr(start, end - start) << '\n';
        pos = end;
    }
}

} // namespace

void format_gl_info_header(std::ostream& os, const gl_info_data& data)
{
    os << "Vendor:   " << (data.vendor ? data.vendor : missing) << '\n';
    os << "Renderer: " << (data.renderer ? data.renderer : missing) << '\n';
    os << "Version:  " << (data.version ? data.version : missing) << '\n';
}

void format_gl_info(std::ostream& os, const gl_info_data& data)
{
    format_gl_info_header(os, data);

    os << "\nSupported extensions:" << "\n---------------------\n\n";
    write_extensions(os, data.extensions);

    os << "\nAvailable pixel formats:" << "\n------------------------\n\n";
    // Without a display the report ends here, with neither a table nor the line on the current
    // format.
    if (!data.have_display) {
        os << "Error: Unable to enumerate pixelformats\n\n";
        return;
    }

    os << "Flags:\n";
    int number = 1;
    for (const flag_column& c : columns) {
        os << std::setw(2) << number++ << " = " << c.name << '\n';
    }
    os << '\n';

    os << std::setw(3) << "Nr." << " | " << std::setw(7) << "Type" << " | " << std::setw(10) << "#ColorBits"
       << " | " << std::setw(10) << "#AlphaBits" << " | " << std::setw(10) << "#DepthBits" << " | ";
    // Counts again from 1 so that the headings match the legend's numbers.
    number = 1;
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        os << std::setw(3) << number++ << " | ";
    }
    os << '\n';

    // The fill character stays set on the stream, unlike the width, so blanks are put back after
    // the rule or the rows would be padded with dashes.
    os << std::setfill('-') << std::setw(3) << '-' << "-+-" << std::setw(7) << '-' << "-+-" << std::setw(10) << '-'
       << "-+-" << std::setw(10) << '-' << "-+-" << std::setw(10) << '-' << "-+-";
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        os << std::setw(3) << '-' << "-+-";
    }
    os << std::setfill(' ') << '\n';

    // Rows count from 1 as current_format does, so the closing line names a row of this table, or
    // 0 for none.
    number = 1;
    for (const pixel_format_info& f : data.formats) {
        os << std::setw(3) << number++ << " | " << std::setw(7) << (f.rgba ? "rgba" : "indexed") << " | "
           << std::setw(10) << f.color_bits << " | " << std::setw(10) << f.alpha_bits << " | " << std::setw(10)
           << f.depth_bits << " | ";
        for (const flag_column& c : columns) {
            os << std::setw(3) << ((f.flags & c.bit) ? 'x' : ' ') << " | ";
        }
        os << '\n';
    }
    os << "\n\nCurrent pixelformat: " << data.current_format;
}

void write_gl_info(std::ostream& os)
{
    format_gl_info(os, query_gl_info());
}

void write_gl_info_file(const std::string& file_name)
{
    std::ofstream out(diagnostics_dir() / file_name, std::ios::trunc);
    if (out) {
        write_gl_info(out);
    }
}

bool gl_info_file_is_current(const std::string& file_name)
{
    std::ifstream in(diagnostics_dir() / file_name);
    if (!in) {
        return false;
    }
    const gl_info_data now = query_gl_strings();
    // A null text would be formatted as the error text and could match a file written without a
    // context, so it counts as not current.
    if (!now.vendor || !now.renderer || !now.version) {
        return false;
    }
    std::ostringstream expected;
    format_gl_info_header(expected, now);
    std::string head;
    for (int i = 0; i < 3; ++i) {
        std::string line;
        if (!std::getline(in, line)) {
            return false;
        }
        // getline drops the line end; it is put back so that the three lines compare exactly with
        // the formatted header.
        head += line + "\n";
    }
    return head == expected.str();
}

std::filesystem::path kept_gl_info_file()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only an absolute path is taken: an unset, empty or relative value falls through to HOME,
    // which must be absolute as well.
    if (cache && *cache == '/') {
        return std::filesystem::path(cache) / "ZEL2" / "glinfo.txt";
    }
    const char* home = std::getenv("HOME");
    if (home && *home == '/') {
        return std::filesystem::path(home) / ".cache" / "ZEL2" / "glinfo.txt";
    }
    return {};
}

void write_gl_info_file_once_a_machine(const std::string& file_name)
{
    const std::filesystem::path kept = kept_gl_info_file();
    const std::string display_key = query_display_key();
    const gl_info_data now = query_gl_strings();
    // Without a place, a key or the driver's texts no copy can be matched, so the report is listed
    // afresh and nothing is kept.
    if (kept.empty() || display_key.empty() || !now.vendor || !now.renderer || !now.version) {
        write_gl_info_file(file_name);
        return;
    }
    const std::string key_line = "Display:  " + display_key + "\n";
    std::ostringstream header;
    format_gl_info_header(header, now);
    std::string kept_text;
    // A copy that cannot be opened leaves the text empty, which fails the prefix test below and
    // leads to a new listing.
    if (std::ifstream in(kept, std::ios::binary); in) {
        kept_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string report;
    if (kept_text.starts_with(key_line + header.str())) {
        // The key line is cut off, so the diagnostics file starts with the vendor line that
        // gl_info_file_is_current compares.
        report = kept_text.substr(key_line.size());
    } else {
        std::ostringstream listed;
        write_gl_info(listed);
        report = listed.str();
        // Written aside and renamed, so that a start beside this one reads
        // the old copy or the new one, never a part.
        std::error_code ec;
        std::filesystem::create_directories(kept.parent_path(), ec);
        // The process id keeps two running programs from writing the same temporary file, and the
        // shared folder lets the rename replace the copy in one step.
        const std::filesystem::path aside = kept.string() + "." + std::to_string(::getpid());
        bool written = false;
        if (std::ofstream out(aside, std::ios::binary | std::ios::trunc); out) {
            out << key_line << report;
            // Flushed before the test, so that a write error held back by buffering still prevents
            // the rename.
            written = static_cast<bool>(out.flush());
        }
        if (written) {
            std::filesystem::rename(aside, kept, ec);
        }
        if (!written || ec) {
            std::filesystem::remove(aside, ec);
        }
    }
    // Reached whether or not the copy could be kept, as the report is already in memory.
    std::ofstream out(diagnostics_dir() / file_name, std::ios::binary | std::ios::trunc);
    if (out) {
        out << report;
    }
}

} // namespace glutil
