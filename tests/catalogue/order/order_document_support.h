// A printable document as text, one line per part and per table row, for
// comparing whole order documents: "title: T", "line: T" (style 0, "!" when
// emphasised), "table" (with "noheader"), a row as its nine cells between
// "|", a text row of a table as "  text: T", and the total price variable.
#pragma once

#include "catalogue/order/dr_document_builder.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/lines.h"
#include "modelbase/printer/table.h"

#include <sstream>
#include <string>

namespace qrvtest {

inline std::string document_text(const printer::document& d)
{
    std::ostringstream out;
    for (int i = 0; i < d.part_count(); ++i) {
        const refcount_ptr<printer::part> p = d.get_part(i);
        if (const auto* line = dynamic_cast<const printer::regular_line*>(p.get())) {
            out << (line->get_style() == printer::PS_SECTION_TITLE ? "title" : "line")
                << (line->has_emphasis() ? "!" : "") << ": " << line->get_text() << "\n";
        } else if (const auto* table = dynamic_cast<const printer::table*>(p.get())) {
            out << "table" << (table->show_header() ? "" : " noheader") << "\n";
            for (int r = 0; r < table->row_count(); ++r) {
                const refcount_ptr<printer::print_line> row = table->get_row(r);
                if (const auto* cells = dynamic_cast<const printer::table_line*>(row.get())) {
                    out << (cells->has_emphasis() ? "!|" : " |");
                    for (int c = 0; c < table->column_count(); ++c) {
                        out << cells->get_cell(c) << "|";
                    }
                    out << "\n";
                } else if (const auto* text = dynamic_cast<const printer::regular_line*>(row.get())) {
                    out << "  text" << text->get_style() << ": " << text->get_text() << "\n";
                }
            }
        }
    }
    double total = 0;
    if (d.get_double_var("VAR_DBL_TOTAL_PRICE", total)) {
        out << "VAR_DBL_TOTAL_PRICE=" << total << "\n";
    }
    return out.str();
}

// The order document of the design as the program builds it ("ORDER"), as
// text; "(none)" when none is built.
inline std::string order_document_text()
{
    printer::dr_document_builder builder;
    const refcount_ptr<printer::document> document = builder.create_document("ORDER");
    return document ? document_text(*document) : std::string("(none)");
}

} // namespace qrvtest
