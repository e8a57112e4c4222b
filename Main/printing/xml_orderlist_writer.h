// printer::xml_orderlist_writer: the part writer of the order list export. It
// writes the parts of a printable document into an XML element, in order:
// each regular line as "normal_line" (its text), each table as "table" with
// one child per row ("table_line" for a table line, "normal_line" for a text
// row), and each table line as "table_line" holding one element per column of
// the table being written, named by the column's name, with the row's cell
// of that column as text. Drawings and column headings are not written.
//
// A column name that is not an XML name is made one: characters a name
// cannot hold (or that the file's Latin-1 cannot) become "_", and "_" goes in
// front when it does not start with a letter or "_"; each mapping is logged
// once per document.
#pragma once

#include "modelbase/printer/part.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace xml {
class tag;
}

namespace printer {

class document;

class xml_orderlist_writer : public part_writer
{
public:
    xml_orderlist_writer();
    ~xml_orderlist_writer() override;

    // Writes every part of the document into the parent element; nothing for an empty pointer.
    void write_document(const refcount_ptr<document>& d, xml::tag& parent);

    void write_line(const regular_line& line) override;
    // One element per column of the last table written (none before the first table).
    void write_table_line(const table_line& line) override;
    void write_table(const table& t) override;
    void write_drawing(const drawing& d) override;

private:
    xml::tag* m_current = nullptr;     // not owned
    std::vector<std::string> m_columns; // the element names of the current table's columns
    std::vector<std::string> m_logged;
};

// The text made an XML element name (see above); empty gives "_".
std::string xml_element_name(const std::string& text);

} // namespace printer
