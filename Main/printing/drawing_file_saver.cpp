// The drawings of documents as page images: one file per drawing.
#include "Main/printing/drawing_file_saver.h"

#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/part.h"

#include <stdexcept>

namespace printer {

namespace {

// Collects the drawings among a document's parts.
class drawing_collector : public part_writer
{
public:
    void write_line(const regular_line&) override {}
    void write_table_line(const table_line&) override {}
    void write_table(const table&) override {}
    void write_drawing(const drawing& d) override { drawings.push_back(&d); }

    std::vector<const drawing*> drawings;
};

} // namespace

page_image_writer::~page_image_writer() = default;

drawing_file_saver::drawing_file_saver(page_image_writer* writer) : m_writer(writer) {}

drawing_file_saver::~drawing_file_saver() = default;

void drawing_file_saver::add_document(const refcount_ptr<document>& d)
{
    if (d) {
        m_documents.push_back(d);
    }
}

std::vector<std::string> drawing_file_saver::write_files()
{
    std::vector<std::string> written;
    for (const refcount_ptr<document>& d : m_documents) {
        drawing_collector collector;
        for (int i = 0; i < d->part_count(); ++i) {
            if (refcount_ptr<part> p = d->get_part(i)) {
                p->accept(collector);
            }
        }
        bool first = true;
        for (const drawing* found : collector.drawings) {
            if (!m_writer) {
                throw std::runtime_error("No page image writer for the drawing \"" + found->get_title() + "\"");
            }
            page_image page{m_prefix + found->get_title() + ".jpg", m_width, m_height, m_horizontal_margin,
                            m_vertical_margin, first};
            m_writer->write_page(page, *found);
            written.push_back(page.file);
            first = false;
        }
    }
    return written;
}

} // namespace printer
