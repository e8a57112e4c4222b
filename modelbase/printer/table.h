// A table part: columns (a heading, a width in characters or in percent, an
// alignment) and shared rows, so that cells set after a row is added print.
#pragma once

#include "modelbase/printer/lines.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace printer {

enum column_type : int
{
    CT_NONE = 0,       // no width
    CT_CHARACTERS = 1, // width counts characters of the character-column style
    CT_PERCENTAGE = 2, // width is a percentage of what the character columns leave
};

// Defaults: no name, empty heading, width 0, left aligned, no width type.
class column
{
public:
    column();
    ~column();
    column(const column&) = default;
    column& operator=(const column&) = default;

    void set_column_name(std::string name) { m_name = std::move(name); }
    const std::string& get_column_name() const { return m_name; }
    void set_heading(std::string text) { m_heading.set_text(std::move(text)); }
    // The heading as a line, bold (style 12) and aligned like the column.
    const regular_line& get_heading_rl() const { return m_heading; }
    void set_width(double width) { m_width = width; }
    double get_width() const { return m_width; }
    void set_alignment(alignment a);
    alignment get_alignment() const { return m_alignment; }
    void set_type(column_type type) { m_type = type; }
    column_type get_type() const { return m_type; }

private:
    std::string m_name;
    regular_line m_heading;
    double m_width = 0;
    alignment m_alignment = ta_left_justify;
    column_type m_type = CT_NONE;
};

// Cell styles default to 0 for percentage columns, 12 (bold) for emphasised
// rows of them, and 3 (fixed pitch) for character columns.
class table : public part
{
public:
    table();
    table(const table&) = default;
    table& operator=(const table&) = default;
    ~table() override;

    void accept(part_writer& writer) const override;

    // Stores a copy at the index; columns before it that were never set stay default.
    void set_column(int index, const column& c);
    int column_count() const { return static_cast<int>(m_columns.size()); }
    column get_column(int index) const;

    // The row is shared: cells set on it later still print.
    void add_row(refcount_ptr<print_line> row);
    int row_count() const { return static_cast<int>(m_rows.size()); }
    refcount_ptr<print_line> get_row(int index) const;

    void set_show_header(bool show) { m_show_header = show; }
    bool show_header() const { return m_show_header; }

    void set_percentage_cell_style(int style) { m_percentage_style = style; }
    int get_percentage_cell_style() const { return m_percentage_style; }
    void set_emphasis_cell_style(int style) { m_emphasis_style = style; }
    int get_emphasis_cell_style() const { return m_emphasis_style; }
    void set_character_cell_style(int style) { m_character_style = style; }
    int get_character_cell_style() const { return m_character_style; }

private:
    std::vector<column> m_columns;
    std::vector<refcount_ptr<print_line>> m_rows;
    bool m_show_header = true;
    int m_percentage_style = PS_NORMAL;
    int m_emphasis_style = PS_BOLD_NORMAL;
    int m_character_style = 3;
};

} // namespace printer
