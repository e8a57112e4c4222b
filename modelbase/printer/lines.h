// Print lines: one text across the width (regular_line) or one row of table
// cells (table_line); both may be emphasised.
#pragma once

#include "modelbase/printer/part.h"

#include <map>
#include <string>

namespace printer {

// Print style numbers, 0 to 12; each writer maps them to its own fonts.
enum print_styles : int
{
    PS_NORMAL = 0,
    PS_SECTION_TITLE = 1,
    PS_HEADING = 2,
    PS_BOLD_NORMAL = 12,
};

// Horizontal alignment (the values of the component library's TAlignment).
enum alignment : int
{
    ta_left_justify = 0,
    ta_right_justify = 1,
    ta_center = 2,
};

// Vertical alignment (the values of the component library's TTextLayout).
enum text_layout : int
{
    tl_top = 0,
    tl_center = 1,
    tl_bottom = 2,
};

class print_line : public part
{
public:
    ~print_line() override;
    void set_emphasis(bool emphasis) { m_emphasis = emphasis; }
    bool has_emphasis() const { return m_emphasis; }

protected:
    print_line();
    print_line(const print_line&) = default;
    print_line& operator=(const print_line&) = default;

private:
    bool m_emphasis = false;
};

// Defaults: empty text, style 0, left aligned, word wrap on.
class regular_line : public print_line
{
public:
    regular_line();
    explicit regular_line(std::string text);
    regular_line(const regular_line&) = default;
    regular_line& operator=(const regular_line&) = default;
    ~regular_line() override;

    void accept(part_writer& writer) const override;

    void set_text(std::string text) { m_text = std::move(text); }
    const std::string& get_text() const { return m_text; }
    void set_style(int style) { m_style = style; }
    int get_style() const { return m_style; }
    void set_alignment(alignment a) { m_alignment = a; }
    alignment get_alignment() const { return m_alignment; }
    void set_word_wrap(bool wrap) { m_word_wrap = wrap; }
    bool word_wrap() const { return m_word_wrap; }

private:
    std::string m_text;
    int m_style = PS_NORMAL;
    alignment m_alignment = ta_left_justify;
    bool m_word_wrap = true;
};

// Cells by column index; a cell never set is empty.
class table_line : public print_line
{
public:
    table_line();
    table_line(const table_line&) = default;
    table_line& operator=(const table_line&) = default;
    ~table_line() override;

    void accept(part_writer& writer) const override;

    void set_cell(int column, std::string text);
    std::string get_cell(int column) const;

private:
    std::map<int, std::string> m_cells;
};

} // namespace printer
