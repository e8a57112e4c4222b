// printer::drawing_file_saver: writes every drawing of its documents as one
// image file of a fixed pixel size, named by the base name followed by the
// drawing's title (made a file name) and ".jpg". Laying a drawing out and
// painting it on the image is the page writer's (the program's JPEG writer,
// a recording writer in tests); it carries the scale of fixed-scale drawings
// from one drawing to the next within one save.
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace printer {

class document;
class drawing;

// One image: its file and size, and the margins of its content.
struct page_image
{
    std::string file;
    int width = 0;                  // pixels
    int height = 0;                 // pixels
    double horizontal_margin = 0.0; // inches, half on each side
    double vertical_margin = 0.0;   // inches, half on each side
    bool starts_new_page = false;   // the first drawing of the save
};

class page_image_writer
{
public:
    virtual ~page_image_writer();
    // A save starts: fixed-scale drawings start at 1 : scale step again.
    virtual void begin_images(int scale_step);
    // Lays the drawing out on a new image, paints it and writes the file,
    // replacing it whole or not at all; throws (nothing written) when the
    // drawing cannot be painted or the file cannot be written.
    virtual void write_page(const page_image& page, const drawing& d) = 0;
};

class drawing_file_saver
{
public:
    // Not owned.
    explicit drawing_file_saver(page_image_writer* writer = nullptr);
    ~drawing_file_saver();
    drawing_file_saver(const drawing_file_saver&) = delete;
    drawing_file_saver& operator=(const drawing_file_saver&) = delete;

    void set_image_width(int pixels) { m_width = pixels; }
    void set_image_height(int pixels) { m_height = pixels; }
    // Fractions of an inch, half on each side.
    void set_horizontal_margin(double fraction) { m_horizontal_margin = fraction; }
    void set_vertical_margin(double fraction) { m_vertical_margin = fraction; }
    // The scale step of fixed-scale drawings (25 unless set; below 1 counts as 1).
    void set_scale_step(int step) { m_scale_step = step < 1 ? 1 : step; }
    void set_base_name(std::string base) { m_base = std::move(base); }
    const std::string& get_base_name() const { return m_base; }
    // Appends the document when the pointer holds one.
    void add_document(const refcount_ptr<document>& d);
    void clear_documents();
    int document_count() const { return static_cast<int>(m_documents.size()); }

    // One image per drawing of every document, in order; text parts are not
    // saved. The title is made a file name (admin::file_name_part); a name
    // already written by this save gets "_2", "_3" ... before ".jpg", so no
    // drawing's image replaces another's. Every drawing is tried; the written
    // files are answered. When one could not be written, the others are and
    // the error then names each one that failed and why (zel_msg_exception).
    std::vector<std::string> save_all();

    // The file of a drawing title: base name + title made a file name + ".jpg"
    // ("drawing" for a title of no file-name characters after a folder).
    std::string file_name(const std::string& title) const;

private:
    page_image_writer* m_writer;
    int m_width = 0;
    int m_height = 0;
    double m_horizontal_margin = 0.0;
    double m_vertical_margin = 0.0;
    int m_scale_step = 25;
    std::string m_base;
    std::vector<refcount_ptr<document>> m_documents;
};

} // namespace printer
