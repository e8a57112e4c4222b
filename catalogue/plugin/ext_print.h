// ext_qrv_print: the catalogue's print type "DOC_PRODUCTION" in the program's
// print dialog: the production drawings of sloped doors, with their options
// frame on the type's page. The frame exists from create_frame, which the
// collection calls in a program with a widget application, to release_frame.
#pragma once

#include "Common/collection/extensions.h"

#include <memory>

class TfrPrnProdOptions;
namespace printer {
class dr_document_builder;
}

class ext_qrv_print : public ext_collection_print
{
public:
    ext_qrv_print();
    ~ext_qrv_print() override;

    // "DOC_PRODUCTION".
    std::vector<std::string> get_document_keys() override;
    // The translation of the key, for any key.
    std::string get_document_caption(const std::string& key) override;
    // The options frame for "DOC_PRODUCTION" (exact case), else null; it stays the extension's.
    QWidget* get_options_frame(const std::string& key) override;
    // The documents of the key from the production document builder; none
    // until the sloped-door drawings are built, and none for another key.
    std::vector<refcount_ptr<printer::document>> build_documents(const std::string& key) override;
    // Printed page headers show the dealer code.
    bool show_dealer_code() override;

    // The options frame, or null; the document builder reads it.
    TfrPrnProdOptions* production_options() const { return options_frame; }
    // Creates the options frame once.
    void create_frame();
    // Deletes it. Safe to repeat.
    void release_frame();
    // The frame's captions in the current language.
    void relabel();

private:
    TfrPrnProdOptions* options_frame = nullptr;
    // Made on the first "DOC_PRODUCTION" request; reads the options frame's flags.
    std::unique_ptr<printer::dr_document_builder> m_document_builder;
};
