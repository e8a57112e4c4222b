// Tables: columns stored as copies, shared rows.
#include "modelbase/printer/table.h"

#include "util/zel_assert.h"

namespace printer {

column::column()
{
    m_heading.set_style(PS_BOLD_NORMAL);
}

column::~column() = default;

void column::set_alignment(alignment a)
{
    m_alignment = a;
    // The heading keeps its own alignment, so both are set here to stay in step.
    m_heading.set_alignment(a);
}

table::table() = default;
table::~table() = default;

void table::accept(part_writer& writer) const
{
    writer.write_table(*this);
}

void table::set_column(int index, const column& c)
{
    ZEL_ASSERT(index >= 0);
    if (index >= column_count()) {
        // Setting index 3 on an empty table makes four columns, with 0 to 2 left default. A
        // smaller index only replaces the column there.
        m_columns.resize(static_cast<std::size_t>(index) + 1);
    }
    m_columns[index] = c;
}

column table::get_column(int index) const
{
    ZEL_ASSERT(index >= 0 && index < column_count());
    // Returns a copy, so a change to it reaches the table only through set_column.
    return m_columns[index];
}

void table::add_row(refcount_ptr<print_line> row)
{
    m_rows.push_back(std::move(row));
}

refcount_ptr<print_line> table::get_row(int index) const
{
    ZEL_ASSERT(index >= 0 && index < row_count());
    return m_rows[index];
}

} // namespace printer
