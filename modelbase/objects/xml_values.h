// Checked reading and plain writing of the value elements of an object's XML
// element. A missing key gives the default silently; a malformed value or a
// value out of range gives the default and a debug-log line (channel 1)
// naming the file being read, the object and the key.
#pragma once

#include "graphics/color.h"
#include "graphics/vector3.h"

#include <cstdint>
#include <string>

namespace xml {
class tag;
}

namespace zel {

// The file (or other source) being read, for the log lines; nested reads
// restore the outer source when they end.
class xml_read_source
{
public:
    explicit xml_read_source(std::string name);
    ~xml_read_source();
    xml_read_source(const xml_read_source&) = delete;
    xml_read_source& operator=(const xml_read_source&) = delete;

    // "<unnamed source>" outside any read.
    static const std::string& current();

private:
    std::string m_previous;
};

// Logs "<source>: <element> <id>, key <key>: <problem>".
void report_bad_value(const xml::tag& element, const std::string& key, const std::string& problem);

int read_int_value(const xml::tag& element, const char* key, int default_value, int min, int max);
std::int64_t read_int64_value(const xml::tag& element, const char* key, std::int64_t default_value,
                              std::int64_t min, std::int64_t max);
// Finite values in [min, max] only.
double read_double_value(const xml::tag& element, const char* key, double default_value, double min,
                         double max);
bool read_bool_value(const xml::tag& element, const char* key, bool default_value);
// The text in the form the file will hold it (xml::written_form).
std::string read_text_value(const xml::tag& element, const char* key, const std::string& default_value);
// Each component in [min, max].
vector3<int> read_vector3i_value(const xml::tag& element, const char* key, const vector3<int>& default_value,
                                 int min, int max);

// Three finite numbers separated by blanks, each in [min, max].
vector3<double> read_vector3d_value(const xml::tag& element, const char* key,
                                    const vector3<double>& default_value, double min, double max);
// "r g b a", each 0 to 255.
graphics::color read_color_value(const xml::tag& element, const char* key,
                                 const graphics::color& default_value);

// Each adds a child element named key holding the value and answers it.
xml::tag* add_value(xml::tag& parent, const char* key, const std::string& value);
xml::tag* add_value(xml::tag& parent, const char* key, int value);
xml::tag* add_value(xml::tag& parent, const char* key, std::int64_t value);
xml::tag* add_value(xml::tag& parent, const char* key, double value);
xml::tag* add_value(xml::tag& parent, const char* key, bool value);
xml::tag* add_value(xml::tag& parent, const char* key, const vector3<int>& value);
// "x y z" in the shortest round-trip form.
xml::tag* add_value(xml::tag& parent, const char* key, const vector3<double>& value);
// "r g b a".
xml::tag* add_value(xml::tag& parent, const char* key, const graphics::color& value);

} // namespace zel
