// The parts of a document as the elements of the order list file.
#include "Main/printing/xml_orderlist_writer.h"

#include "modelbase/debug.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/lines.h"
#include "modelbase/printer/table.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace printer {

namespace {

bool ascii_letter(unsigned c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter of Latin-1 beyond ASCII (no multiplication or division sign).
bool latin1_letter(unsigned c)
{
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

void append_utf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string xml_element_name(const std::string& text)
{
    std::string name;
    bool first = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        unsigned code = u;
        std::size_t length = 1;
        if (u >= 0x80) {
            length = (u & 0xE0) == 0xC0 ? 2 : (u & 0xF0) == 0xE0 ? 3 : (u & 0xF8) == 0xF0 ? 4 : 1;
            length = std::min(length, text.size() - i);
            code = length == 2 ? ((u & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) : 0x110000;
        }
        i += length - 1;
        const bool starts = ascii_letter(code) || latin1_letter(code) || code == '_';
        const bool follows = starts || (code >= '0' && code <= '9') || code == '-' || code == '.' || code == 0xB7;
        if (first && !starts) {
            name += '_';
        }
        if (follows) {
            append_utf8(name, code);
        } else if (!first || name != "_") {
            name += '_';
        }
        first = false;
    }
    return name.empty() ? "_" : name;
}

xml_orderlist_writer::xml_orderlist_writer() = default;

xml_orderlist_writer::~xml_orderlist_writer() = default;

void xml_orderlist_writer::write_document(const refcount_ptr<document>& d, xml::tag& parent)
{
    if (!d) {
        return;
    }
    m_current = &parent;
    m_logged.clear();
    for (int i = 0; i < d->part_count(); ++i) {
        if (refcount_ptr<part> p = d->get_part(i)) {
            p->accept(*this);
        }
    }
    m_current = nullptr;
}

void xml_orderlist_writer::write_line(const regular_line& line)
{
    if (m_current) {
        zel::add_value(*m_current, "normal_line", line.get_text());
    }
}

void xml_orderlist_writer::write_table_line(const table_line& line)
{
    if (!m_current) {
        return;
    }
    auto* element = new xml::tag("table_line");
    m_current->add_subtag(element);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        auto* cell = new xml::tag(m_columns[c]);
        cell->set_value(line.get_cell(static_cast<int>(c)));
        element->add_subtag(cell);
    }
}

void xml_orderlist_writer::write_table(const table& t)
{
    if (!m_current) {
        return;
    }
    m_columns.clear();
    for (int c = 0; c < t.column_count(); ++c) {
        const std::string given = t.get_column(c).get_column_name();
        const std::string name = xml_element_name(given);
        if (name != given && std::find(m_logged.begin(), m_logged.end(), given) == m_logged.end()) {
            m_logged.push_back(given);
            get_debug().log(DEBUG_ERROR, "Order list: the column name \"" + given + "\" is written as the element \"" +
                                             name + "\"");
        }
        m_columns.push_back(name);
    }
    auto* element = new xml::tag("table");
    xml::tag* outer = m_current;
    outer->add_subtag(element);
    m_current = element;
    for (int r = 0; r < t.row_count(); ++r) {
        if (refcount_ptr<print_line> row = t.get_row(r)) {
            row->accept(*this);
        }
    }
    m_current = outer;
}

void xml_orderlist_writer::write_drawing(const drawing&) {}

} // namespace printer
