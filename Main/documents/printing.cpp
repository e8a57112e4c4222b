// Print jobs of the design: the standard documents of an order, documents by
// key, and ready documents handed in by the plug-in.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/app/program_version.h"
#include "Main/collection/collection.h"
#include "Main/printing/document_printer.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"

// Starts a job for the three print methods below: this sets colour mode, printer and progress, the
// caller adds title and documents, and finish_printer fills in dealer, order and layout and
// prints. The caller owns the job, which goes when its print method returns.
std::unique_ptr<printer::document_printer> design_model::new_printer(bool black_and_white) const
{
    auto job = std::make_unique<printer::document_printer>();
    job->set_black_and_white(black_and_white);
    job->set_printer(m_printer);
    job->set_progress(m_print_progress);
    return job;
}

std::string design_model::product_line() const
{
    // With an active collection named "Oak" of version "2.1", a program version "7.0" gives "ZEL2
    // 7.0 / Oak 2.1"; without one the text stays "ZEL2 7.0".
    std::string line = std::string("ZEL2 ") + zel2_version();
    if (m_global.active_collection) {
        line += " / " + m_global.active_collection->get_name() + " " + m_global.active_collection->get_version();
    }
    return line;
}

void design_model::fill_print_settings(printer::print_settings& settings) const
{
    // The values are matched by position, so their order here must follow that of the dealer's
    // fields.
    settings.dealer = {m_global.dealer_code,     m_global.dealer_name, m_global.dealer_address,
                       m_global.dealer_postcode, m_global.dealer_city, m_global.dealer_telephone,
                       m_global.dealer_fax};
    settings.charge_percentage = m_global.charge_percentage;
    settings.price_region = m_global.price_region;
    settings.product_line = product_line();
    auto* extension = find_extension<ext_collection_print>(collection_interface(), zel::extension_names::print);
    // A collection without the print extension gives a null pointer, and the dealer code is then
    // not shown.
    settings.show_dealer_code = extension && extension->show_dealer_code();
    const zel::translation_repository& translations = m_global.translations;
    // The function keeps a reference to the repository in m_global, not a copy: the settings must
    // not be used for translating after m_global is gone.
    settings.translate = [&translations](const std::string& key) { return translations.get_string(key); };
    settings.language = translations.get_language();
}

// The document leaves the lambda through the captured variable, because it has to be built inside
// with_design_charge. The result is an empty pointer when nothing was built.
refcount_ptr<printer::document> design_model::build_priced_order_document()
{
    refcount_ptr<printer::document> document;
    with_design_charge([&] { document = build_order_document(); });
    return document;
}

bool design_model::finish_printer(printer::document_printer& job) const
{
    // The collection may be null here: print_documents, unlike the other two print methods, does
    // not ask for one. The job then prints without a logo.
    col_interface* collection = collection_interface();
    fill_print_settings(job.settings());
    job.set_logo(collection ? collection->get_logo() : nullptr);
    job.set_order(m_global.order);
    job.set_line_width(1);
    job.set_scale_step(25);
    return job.print();
}

// The documents join the job in a fixed order: drawings, order document, 3D drawing. The drawings
// are built outside with_design_charge, the other two inside it. False means either no collection
// or a failed print.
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
    // Documents follow the order of the keys, and a key given twice is built and added twice. An
    // empty list still goes on to finish_printer, with no documents in the job.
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
        // A given title wins. Otherwise the first entry alone can supply one, and only when it is
        // not null; the names of later entries are not used.
        if (first && title.empty() && d) {
            job->set_title(d->get_document_name());
        }
        first = false;
        job->add_document(d);
    }
    return finish_printer(*job);
}
