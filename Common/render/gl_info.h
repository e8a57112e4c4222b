// The plain-text report on the OpenGL implementation of the current context
// and on the framebuffer configurations of the current display ("glinfo.txt",
// the 3D window's and the information dialog's text).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace glutil {

// Flag columns of the configuration table, in column order.
enum pixel_format_flag : unsigned
{
    pf_window = 1 << 0,        // GLX_WINDOW_BIT
    pf_pixmap = 1 << 1,        // GLX_PIXMAP_BIT
    pf_pbuffer = 1 << 2,       // GLX_PBUFFER_BIT
    pf_x_renderable = 1 << 3,  // GLX_X_RENDERABLE
    pf_doublebuffer = 1 << 4,  // GLX_DOUBLEBUFFER
    pf_stereo = 1 << 5,        // GLX_STEREO
    pf_slow = 1 << 6,          // GLX_SLOW_CONFIG caveat
    pf_non_conformant = 1 << 7 // GLX_NON_CONFORMANT_CONFIG caveat
};

struct pixel_format_info
{
    bool rgba = true;
    int color_bits = 0;
    int alpha_bits = 0;
    int depth_bits = 0;
    int stencil_bits = 0;
    int accum_bits = 0; // red, green, blue and alpha accumulation bits together
    unsigned flags = 0;
};

// Everything the report shows; null texts are reported as missing.
struct gl_info_data
{
    const char* vendor = nullptr;
    const char* renderer = nullptr;
    const char* version = nullptr;
    const char* extensions = nullptr;
    bool have_display = false; // a current display whose configurations can be listed
    std::vector<pixel_format_info> formats;
    int current_format = 0; // 1-based number in formats, 0 when unknown
};

// Writes the report of `data`.
void format_gl_info(std::ostream& os, const gl_info_data& data);
// Its first three lines: vendor, renderer, version.
void format_gl_info_header(std::ostream& os, const gl_info_data& data);

// The values of the current context and display. The texts point into the
// driver's strings and stay valid while the context lives.
gl_info_data query_gl_info();
// Only the vendor, renderer and version of the current context (no
// extensions, no configurations).
gl_info_data query_gl_strings();

// format_gl_info(query_gl_info()); needs nothing current (it then reports the gaps).
void write_gl_info(std::ostream& os);

// Writes the report to `file_name` in the diagnostics folder, replacing an
// older copy; nothing when the file cannot be created.
void write_gl_info_file(const std::string& file_name);
// Whether `file_name` in the diagnostics folder holds the report of this
// driver already: it begins with the current context's vendor, renderer and
// version lines. Listing the configurations takes tens of milliseconds, so
// the program writes the file at a start only when it is not.
bool gl_info_file_is_current(const std::string& file_name);

// What the configuration table depends on beside the driver's strings: the
// current display's server (vendor, release, its GLX vendor and version), the
// screen and its depth, the number of configurations and the current
// context's; empty without a current display.
std::string query_display_key();
// The machine's copy of the report, for every home on it: glinfo.txt in
// ZEL2's folder of the user's cache ($XDG_CACHE_HOME, else $HOME/.cache);
// empty when neither is set.
std::filesystem::path kept_gl_info_file();
// Writes `file_name` in the diagnostics folder as write_gl_info_file does,
// listing the configurations only when the machine's copy does not describe
// this driver and display (its first line the display's key, then the report
// with the driver's three lines): then the copy is written anew. A home of
// its own (a new user, every test run) so lists them once a machine.
void write_gl_info_file_once_a_machine(const std::string& file_name);

} // namespace glutil
