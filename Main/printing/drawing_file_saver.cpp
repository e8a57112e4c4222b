// The drawings of documents as image files: one file per drawing.
#include "Main/printing/drawing_file_saver.h"

#include "Main/orders/order_files.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/part.h"
#include "util/zel_exception.h"

#include <set>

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

void page_image_writer::begin_images(int) {}

drawing_file_saver::drawing_file_saver(page_image_writer* writer) : m_writer(writer) {}

drawing_file_saver::~drawing_file_saver() = default;

void drawing_file_saver::add_document(const refcount_ptr<document>& d)
{
    if (d) {
        m_documents.push_back(d);
    }
}

void drawing_file_saver::clear_documents()
{
    m_documents.clear();
}

std::string drawing_file_saver::file_name(const std::string& title) const
{
    std::string part = admin::file_name_part(title);
    if (part.empty() && (m_base.empty() || m_base.back() == '/')) {
        part = "drawing"; // no hidden ".jpg"
    }
    return m_base + part + ".jpg";
}

std::vector<std::string> drawing_file_saver::save_all()
{
    std::vector<const drawing*> drawings;
    for (const refcount_ptr<document>& d : m_documents) {
        drawing_collector collector;
        for (int i = 0; i < d->part_count(); ++i) {
            if (refcount_ptr<part> p = d->get_part(i)) {
                p->accept(collector);
            }
        }
        drawings.insert(drawings.end(), collector.drawings.begin(), collector.drawings.end());
    }
    std::vector<std::string> written;
    if (drawings.empty()) {
        return written;
    }
    if (!m_writer) {
        ZEL_THROW_MSG("No image writer for the drawings of \"" + m_base + "\"");
    }
    m_writer->begin_images(m_scale_step);
    std::set<std::string> taken;
    std::string failures;
    bool first = true;
    for (const drawing* found : drawings) {
        const std::string plain = file_name(found->get_title());
        std::string name = plain;
        for (int n = 2; taken.count(name) != 0; ++n) {
            name = plain.substr(0, plain.size() - 4) + "_" + std::to_string(n) + ".jpg";
        }
        taken.insert(name);
        const page_image page{name, m_width, m_height, m_horizontal_margin, m_vertical_margin, first};
        first = false;
        try {
            m_writer->write_page(page, *found);
            written.push_back(name);
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, "The drawing \"" + found->get_title() + "\" was not saved as " + name +
                                             ": " + e.what());
            failures += "\n" + name + ": " + e.what();
        }
    }
    if (!failures.empty()) {
        ZEL_THROW_MSG("Drawings that could not be saved:" + failures);
    }
    return written;
}

} // namespace printer
