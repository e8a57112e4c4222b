// The parts of a document as XML children.
#include "Main/printing/xml_orderlist_writer.h"

#include "modelbase/objects/xml_values.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/lines.h"
#include "modelbase/printer/table.h"
#include "modelbase/xml/tag.h"

namespace printer {

namespace {

class xml_part_writer : public part_writer
{
public:
    explicit xml_part_writer(xml::tag& target) : m_target(target) {}

    void write_line(const regular_line& line) override { zel::add_value(m_target, "line", line.get_text()); }

    void write_table_line(const table_line& line) override { m_target.add_subtag(cells(line, -1)); }

    void write_table(const table& t) override
    {
        auto* element = new xml::tag("table");
        m_target.add_subtag(element);
        for (int c = 0; c < t.column_count(); ++c) {
            zel::add_value(*element, "column", t.get_column(c).get_column_name());
        }
        for (int r = 0; r < t.row_count(); ++r) {
            const refcount_ptr<print_line> row = t.get_row(r);
            if (const auto* cells_row = dynamic_cast<const table_line*>(row.get())) {
                element->add_subtag(cells(*cells_row, t.column_count()));
            } else if (const auto* text_row = dynamic_cast<const regular_line*>(row.get())) {
                zel::add_value(*element, "line", text_row->get_text());
            }
        }
    }

    void write_drawing(const drawing& d) override { zel::add_value(m_target, "drawing", d.get_title()); }

private:
    // The cells of a line; with a column count, one per column, else up to the last filled one.
    static xml::tag* cells(const table_line& line, int columns)
    {
        auto* element = new xml::tag("table_line");
        int count = columns;
        if (count < 0) {
            count = 0;
            for (int c = 0; c < 256; ++c) {
                if (!line.get_cell(c).empty()) {
                    count = c + 1;
                }
            }
        }
        for (int c = 0; c < count; ++c) {
            zel::add_value(*element, "cell", line.get_cell(c));
        }
        return element;
    }

    xml::tag& m_target;
};

} // namespace

xml_orderlist_writer::xml_orderlist_writer() = default;

void xml_orderlist_writer::write_document(const refcount_ptr<document>& d, xml::tag& target)
{
    if (!d) {
        return;
    }
    xml_part_writer writer(target);
    for (int i = 0; i < d->part_count(); ++i) {
        if (refcount_ptr<part> p = d->get_part(i)) {
            p->accept(writer);
        }
    }
}

} // namespace printer
