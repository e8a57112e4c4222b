// The order document of a stored order as a PDF file: the mail's attachment,
// printed from the order's design the way the print dialog prints the order list
// alone to its "PDF file" entry (the same job, device and page set-up).
#pragma once

#include <filesystem>

class design_model;
namespace admin {
class order;
}
namespace zel {
class translation_repository;
}

namespace printer {

// Prints the design's order document to "<name of the order's design
// file>.pdf" in the folder and answers the file. Throws zel_msg_exception
// with a message for the user when the open design is not the order's as
// stored (design_model::holds_stored_order), when the design has no order
// document, or when the file cannot be written (no file is left then).
std::filesystem::path print_order_pdf(design_model& design, const zel::translation_repository& texts,
                                      const admin::order& o, const std::filesystem::path& folder);

// The same from the order's stored design: the open design when it holds the
// order as stored, else the order's design file read for the time of the
// printing in its place (design_model::with_stored_order), the open design,
// its undo history and its unsaved changes left as they were. Throws as that
// does and as print_order_pdf does.
std::filesystem::path print_stored_order_pdf(design_model& design, const zel::translation_repository& texts,
                                             const admin::order& o, const std::filesystem::path& folder);

} // namespace printer
