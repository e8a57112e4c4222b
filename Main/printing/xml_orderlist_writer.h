// printer::xml_orderlist_writer: writes the parts of a printable document, in
// order, as children of an XML element: "line" (its text), "table_line" (one
// "cell" per column that has one), "table" (its columns' names and its rows)
// and "drawing" (its title).
#pragma once

#include "util/refcount_ptr.h"

namespace xml {
class tag;
}

namespace printer {

class document;

class xml_orderlist_writer
{
public:
    xml_orderlist_writer();
    // Nothing for an empty pointer.
    void write_document(const refcount_ptr<document>& d, xml::tag& target);
};

} // namespace printer
