// printer::drawing_file_saver: writes every drawing of its documents as one
// page image, named prefix + the drawing's title + ".jpg". The painting of a
// page is the page writer's (a JPEG writer of the program, a recording writer
// in tests).
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace printer {

class document;
class drawing;

// The page layout of one image.
struct page_image
{
    std::string file;
    int width = 0;  // pixels
    int height = 0; // pixels
    double horizontal_margin = 0.0; // inches, half on each side
    double vertical_margin = 0.0;   // inches, half on each side
    bool starts_new_page = false;   // the first drawing of a document
};

class page_image_writer
{
public:
    virtual ~page_image_writer();
    // Paints the drawing on a page image and writes the file; throws on failure.
    virtual void write_page(const page_image& page, const drawing& d) = 0;
};

class drawing_file_saver
{
public:
    explicit drawing_file_saver(page_image_writer* writer = nullptr);
    ~drawing_file_saver();
    drawing_file_saver(const drawing_file_saver&) = delete;
    drawing_file_saver& operator=(const drawing_file_saver&) = delete;

    void set_page_width(int pixels) { m_width = pixels; }
    void set_page_height(int pixels) { m_height = pixels; }
    void set_horizontal_margin(double inches) { m_horizontal_margin = inches; }
    void set_vertical_margin(double inches) { m_vertical_margin = inches; }
    void set_file_prefix(std::string prefix) { m_prefix = std::move(prefix); }
    // Appends the document when the pointer holds one.
    void add_document(const refcount_ptr<document>& d);
    void clear_documents() { m_documents.clear(); }

    // One image per drawing of every document, in order; the written file
    // names are answered. Throws when there is no page writer and a drawing
    // is to be written, or when the writer fails.
    std::vector<std::string> write_files();

private:
    page_image_writer* m_writer;
    int m_width = 0;
    int m_height = 0;
    double m_horizontal_margin = 0.0;
    double m_vertical_margin = 0.0;
    std::string m_prefix;
    std::vector<refcount_ptr<document>> m_documents;
};

} // namespace printer
