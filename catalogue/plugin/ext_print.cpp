// The catalogue's print type.
#include "catalogue/plugin/ext_print.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/prn_prod_options.h"
#include "catalogue/drawings/order_drawing_services.h"
#include "catalogue/order/dr_document_builder.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"

#include <QApplication>

namespace {
// Offers one print type and connects its options frame to the document builder. The builder is
// made once and kept, while the choices are read from the frame through a callback, so both share
// options_frame and must cope with it being null.
constexpr const char* production_document_key = "DOC_PRODUCTION";
}

ext_qrv_print::ext_qrv_print() = default;

// The frame goes first; the builder, a member, is destroyed after this body, when its callback
// would already find a null frame.
ext_qrv_print::~ext_qrv_print()
{
    release_frame();
}

std::vector<std::string> ext_qrv_print::get_document_keys()
{
    return {production_document_key};
}

std::string ext_qrv_print::get_document_caption(const std::string& key)
{
    return catalogue_translations[key];
}

QWidget* ext_qrv_print::get_options_frame(const std::string& key)
{
    return key == production_document_key ? options_frame : nullptr;
}

std::vector<refcount_ptr<printer::document>> ext_qrv_print::build_documents(const std::string& key)
{
    // The first call makes the builder, whatever the key; later calls reuse it.
    if (!m_document_builder) {
        printer::drawing_services services;
        // The callback reads the frame when it is called, not when it is stored, so a changed
        // option needs no new builder. Without a frame the defaults of production_options apply.
        // It captures this, so the builder must not outlive the extension.
        services.options = [this] {
            printer::production_options chosen;
            if (options_frame) {
                chosen.sloped_doors = options_frame->sloped_doors_selected();
                chosen.production_variant = options_frame->production_variant_selected();
                chosen.glass_order_variant = options_frame->glass_order_variant_selected();
            }
            return chosen;
        };
        m_document_builder =
            std::make_unique<printer::dr_document_builder>(zel::drawings::add_order_drawing_services(std::move(services)));
    }
    return m_document_builder->create_documents(key);
}

bool ext_qrv_print::show_dealer_code()
{
    return true;
}

void ext_qrv_print::create_frame()
{
    // The cast yields null without a widget application, in which a QWidget cannot be constructed.
    if (!options_frame && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        options_frame = new TfrPrnProdOptions();
        options_frame->hide();
    }
}

void ext_qrv_print::release_frame()
{
    delete options_frame;
    // The null lets create_frame make a new frame and keeps the callback and relabel off the
    // deleted one.
    options_frame = nullptr;
}

void ext_qrv_print::relabel()
{
    if (options_frame) {
        options_frame->update_captions();
    }
}
