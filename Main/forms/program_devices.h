// The devices of the design's output that need no dialog: print jobs of their
// own ("-print", the collection's documents) go to the system's default
// printer, and drawings saved as images (the collection's save-drawings
// request) are painted by the JPEG image writer. The program makes one for
// its run and installs it into the design; the design does not own them.
#pragma once

#include "Main/documents/design_model.h"
#include "Main/printing/drawing_image_painter.h"
#include "Main/printing/paper_document_painter.h"

#include <QPrinter>

#include <memory>
#include <string>

// The paper device of the program's own print jobs: the system's default
// printer and its painter are made at the first job (finding the printer
// loads the print support and asks the print system, which the start has no
// need of), then every call goes to them.
class deferred_paper_device : public printer::print_device
{
public:
    void begin_job(const printer::print_settings& settings) override { paper().begin_job(settings); }
    void print_document(const printer::document& d, const printer::print_settings& settings) override
    {
        paper().print_document(d, settings);
    }
    void end_job() override { paper().end_job(); }
    void abort_job() override { paper().abort_job(); }
    // A device not made yet has painted nothing, so nothing failed.
    int failed_drawings() const override { return m_paper ? m_paper->failed_drawings() : 0; }
    std::string drawing_failure() const override { return m_paper ? m_paper->drawing_failure() : std::string(); }

    bool made() const { return m_paper != nullptr; }
    // The painter on the system's printer, made at the first call.
    printer::paper_document_painter& paper()
    {
        if (!m_paper) {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            m_paper = std::make_unique<printer::paper_document_painter>(m_printer.get());
        }
        return *m_paper;
    }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<printer::paper_document_painter> m_paper; // goes before its printer
};

// The image writer of the drawings the collection saves, made at the first
// save (its painter makes its fonts), then every call goes to it.
class deferred_image_writer : public printer::page_image_writer
{
public:
    void begin_images(int scale_step) override { images().begin_images(scale_step); }
    void write_page(const printer::page_image& page, const printer::drawing& d) override
    {
        images().write_page(page, d);
    }

    bool made() const { return m_images != nullptr; }
    printer::drawing_image_painter& images()
    {
        if (!m_images) {
            m_images = std::make_unique<printer::drawing_image_painter>();
        }
        return *m_images;
    }

private:
    std::unique_ptr<printer::drawing_image_painter> m_images;
};

struct program_devices
{
    explicit program_devices(design_model& design) : m_design(design)
    {
        design.set_printer(&paper);
        design.set_page_image_writer(&images);
    }
    ~program_devices()
    {
        m_design.set_printer(nullptr);
        m_design.set_page_image_writer(nullptr);
    }
    program_devices(const program_devices&) = delete;
    program_devices& operator=(const program_devices&) = delete;

    deferred_paper_device paper;
    deferred_image_writer images;

private:
    design_model& m_design;
};
