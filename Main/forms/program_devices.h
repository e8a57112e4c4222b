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

    QPrinter system_printer{QPrinter::HighResolution};
    printer::paper_document_painter paper{&system_printer};
    printer::drawing_image_painter images;

private:
    design_model& m_design;
};
