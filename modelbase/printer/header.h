// Custom page headers: a header is a list of framed blocks, each with a
// number of text lines, texts placed at a line and an indent, and dividers.
#pragma once

#include "graphics/color.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace printer {

// One text of a block, at a (possibly fractional) line and an indent in percent of the block width.
class header_part
{
public:
    header_part();
    header_part(std::string text, double line, double indent_percent, bool bold);

    const std::string& get_data() const { return m_text; }
    double get_line() const { return m_line; }
    double get_indent() const { return m_indent; }
    bool is_bold() const { return m_bold; }
    // 0 (the default) keeps the header font's size.
    void set_custom_font_height(int height) { m_font_height = height; }
    int get_custom_font_height() const { return m_font_height; }
    bool use_custom_font_height() const { return m_font_height != 0; }

private:
    std::string m_text;
    double m_line = 0;
    double m_indent = 0;
    bool m_bold = false;
    int m_font_height = 0;
};

// A line inside a block from (start indent, start line) to (end indent, end line);
// indents in whole percent of the block width, lines as whole line numbers.
struct block_divider
{
    int start_line = 0;
    int end_line = 0;
    int start_indent = 0;
    int end_indent = 0;
};

class header_block
{
public:
    header_block();
    ~header_block();

    void set_number_of_lines(int lines) { m_lines = lines; }
    int get_number_of_lines() const { return m_lines; }

    // text, the line it stands on, its indent in percent, bold.
    void add_part(const std::string& text, double line, double indent_percent, bool bold);
    void add_part(const header_part& part) { m_parts.push_back(part); }
    const std::vector<header_part>& get_parts() const { return m_parts; }

    void add_divider(const block_divider& divider) { m_dividers.push_back(divider); }
    const std::vector<block_divider>& get_dividers() const { return m_dividers; }

    void set_colored_background(bool colored) { m_colored = colored; }
    bool use_colored_background() const { return m_colored; }
    void set_background_color(const graphics::color& c) { m_background = c; }
    const graphics::color& get_background_color() const { return m_background; }
    void set_hide_frame(bool hide) { m_hide_frame = hide; }
    bool hide_frame() const { return m_hide_frame; }

private:
    int m_lines = 1;
    std::vector<header_part> m_parts;
    std::vector<block_divider> m_dividers;
    bool m_colored = false;
    graphics::color m_background{255, 255, 255};
    bool m_hide_frame = false;
};

class document_header
{
public:
    document_header();
    ~document_header();

    // Blocks print in the order added.
    void add_block(refcount_ptr<header_block> block) { m_blocks.push_back(std::move(block)); }
    const std::vector<refcount_ptr<header_block>>& get_blocks() const { return m_blocks; }
    // Whether the logo is drawn with this header (true unless set).
    void set_use_logo(bool use) { m_use_logo = use; }
    bool use_logo() const { return m_use_logo; }

private:
    std::vector<refcount_ptr<header_block>> m_blocks;
    bool m_use_logo = true;
};

} // namespace printer
