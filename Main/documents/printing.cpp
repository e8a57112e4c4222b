// Print jobs of the design: the standard documents of an order, documents by
// key, and ready documents handed in by the plug-in.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Main/app/cls_global.h"
#include "Main/printing/document_printer.h"
#include "modelbase/printer/document.h"

std::unique_ptr<printer::document_printer> design_model::new_printer(bool black_and_white) const
{
    auto job = std::make_unique<printer::document_printer>();
    job->set_black_and_white(black_and_white);
    job->set_printer(m_printer);
    return job;
}

bool design_model::finish_printer(printer::document_printer& job) const
{
    col_interface* collection = collection_interface();
    job.set_logo(collection ? collection->get_logo() : nullptr);
    job.set_order(m_global.order);
    job.set_line_width(1);
    job.set_scale_step(25);
    return job.print();
}

bool design_model::print_standard_documents(int header_kind, bool black_and_white, const std::string& title,
                                            bool with_order_drawings, bool with_order_document,
                                            bool with_3d_drawing)
{
    col_interface* collection = collection_interface();
    if (!collection) {
        return false;
    }
    const std::unique_ptr<printer::document_printer> job = new_printer(black_and_white);
    job->set_header_kind(header_kind);
    job->set_title(title);
    // No extension kind orders the drawings after the order document: they come first.
    if (with_order_drawings) {
        job->add_document(collection->build_order_document("ORDER_DRAWINGS"));
    }
    if (with_order_document) {
        with_design_charge([&] { job->add_document(build_order_document()); });
    }
    if (with_3d_drawing) {
        with_design_charge([&] { job->add_document(collection->build_order_document("3D_DRAWING")); });
    }
    return finish_printer(*job);
}

bool design_model::print_documents_by_key(int header_kind, bool black_and_white, const std::string& title,
                                          const std::vector<std::string>& keys)
{
    col_interface* collection = collection_interface();
    if (!collection) {
        return false;
    }
    const std::unique_ptr<printer::document_printer> job = new_printer(black_and_white);
    job->set_header_kind(header_kind);
    job->set_title(title);
    for (const std::string& key : keys) {
        with_design_charge([&] { job->add_document(collection->build_order_document(key)); });
    }
    return finish_printer(*job);
}

bool design_model::print_documents(bool black_and_white, const std::string& title,
                                   const std::vector<refcount_ptr<printer::document>>& documents)
{
    const std::unique_ptr<printer::document_printer> job = new_printer(black_and_white);
    if (!title.empty()) {
        job->set_title(title);
    }
    bool first = true;
    for (const refcount_ptr<printer::document>& d : documents) {
        if (first && title.empty() && d) {
            job->set_title(d->get_document_name());
        }
        first = false;
        job->add_document(d);
    }
    return finish_printer(*job);
}
