// Regular and table lines and their writer dispatch.
#include "modelbase/printer/lines.h"

#include "util/zel_assert.h"

namespace printer {

print_line::print_line() = default;
print_line::~print_line() = default;

regular_line::regular_line() = default;
regular_line::regular_line(std::string text) : m_text(std::move(text)) {}
regular_line::~regular_line() = default;

void regular_line::accept(part_writer& writer) const
{
    writer.write_line(*this);
}

table_line::table_line() = default;
table_line::~table_line() = default;

void table_line::accept(part_writer& writer) const
{
    writer.write_table_line(*this);
}

void table_line::set_cell(int column, std::string text)
{
    ZEL_ASSERT(column >= 0);
    // Setting a column again replaces its text. Only columns that were set take an entry, so cells
    // 0 and 7 alone make a map of two.
    m_cells[column] = std::move(text);
}

std::string table_line::get_cell(int column) const
{
    // Uses find because operator[] would insert an empty cell and isn't available in a const
    // method.
    auto it = m_cells.find(column);
    return it == m_cells.end() ? std::string() : it->second;
}

} // namespace printer
