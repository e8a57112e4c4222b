// The parts of a printable document and the writer interface that turns them
// into output: each part's accept calls the writer operation for its kind.
#pragma once

namespace printer {

class regular_line;
class table_line;
class table;
class drawing;

class part_writer
{
public:
    part_writer();
    virtual ~part_writer();
    virtual void write_line(const regular_line& line) = 0;
    virtual void write_table_line(const table_line& line) = 0;
    virtual void write_table(const table& t) = 0;
    virtual void write_drawing(const drawing& d) = 0;

protected:
    part_writer(const part_writer&) = default;
    part_writer& operator=(const part_writer&) = default;
};

class part
{
public:
    virtual void accept(part_writer& writer) const = 0;
    virtual ~part();

protected:
    part();
    part(const part&) = default;
    part& operator=(const part&) = default;
};

// Page and drawing lengths are in 0.1 mm; this turns them into inches.
inline constexpr double _scaled_to_inch = 1.0 / 254.0;

} // namespace printer
