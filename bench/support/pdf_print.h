// The order of a design printed to a PDF file as the print dialog's "PDF
// file" entry prints it (the drawings, then the order document), its
// drawings painted with OpenGL, for the benchmarks of the print.
#pragma once

#include "Main/documents/design_model.h"
#include "Main/printing/paper_document_painter.h"

#include <QPrinter>

#include <filesystem>
#include <string>

namespace zelbench {

// Empty when the job printed with every drawing painted; else what went wrong.
inline std::string print_order_to_pdf(design_model& design, const std::filesystem::path& pdf, bool black_and_white)
{
    QPrinter printer(QPrinter::HighResolution);
    printer::use_pdf_file(printer, pdf.string());
    printer::paper_document_painter device(&printer);
    const print_device_scope scope(design, &device);
    if (!design.print_standard_documents(0, black_and_white, "ZEL2 Document", true, true, false)) {
        return "nothing printed";
    }
    if (device.failed_drawings() > 0) {
        return "drawings not painted: " + device.drawing_failure();
    }
    return {};
}

} // namespace zelbench
