// The order document of a stored order printed to a PDF file.
#include "Main/printing/order_pdf.h"

#include "Main/documents/design_model.h"
#include "Main/orders/order.h"
#include "Main/printing/paper_document_painter.h"
#include "modelbase/translation_repository.h"
#include "util/zel_exception.h"

#include <QPrinter>

#include <stdexcept>

namespace printer {

namespace {

// The design's order document printed as the order's PDF, whatever design is open.
std::filesystem::path print_pdf(design_model& design, const zel::translation_repository& texts,
                                const admin::order& o, const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / (std::filesystem::path(o.get_file_path()).stem().string() + ".pdf");
    QPrinter pdf(QPrinter::HighResolution);
    use_pdf_file(pdf, file.string());
    paper_document_painter device(&pdf);
    const print_device_scope scope(design, &device);
    bool printed = false;
    try {
        printed = design.print_standard_documents(0, false, "ZEL2 Document", false, true, false);
    } catch (const std::runtime_error& e) {
        ZEL_THROW_MSG(print_failure_text(pdf, texts.get_string("UIMF_PRINTER_FAILED"), e.what()));
    }
    if (!printed) {
        ZEL_THROW_MSG(texts.get_string("MAIL_ERROR_NO_ORDER_DOCUMENT"));
    }
    return file;
}

} // namespace

std::filesystem::path print_order_pdf(design_model& design, const zel::translation_repository& texts,
                                      const admin::order& o, const std::filesystem::path& folder)
{
    // Another design's document, or one its design file does not hold, would go out as this order's.
    if (!design.holds_stored_order(o)) {
        ZEL_THROW_MSG(texts.get_string("MAIL_ERROR_ORDER_NOT_OPEN") + " (" + o.get_dealer_order_code() + ")");
    }
    return print_pdf(design, texts, o, folder);
}

std::filesystem::path print_stored_order_pdf(design_model& design, const zel::translation_repository& texts,
                                             const admin::order& o, const std::filesystem::path& folder)
{
    if (design.holds_stored_order(o)) {
        return print_pdf(design, texts, o, folder);
    }
    std::filesystem::path file;
    design.with_stored_order(o, [&] { file = print_pdf(design, texts, o, folder); });
    return file;
}

} // namespace printer
