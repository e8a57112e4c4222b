// Commands on the order of the design: removing the client's data from a
// saved copy, and opening the design of an order chosen from the order list.
#include "Main/documents/design_model.h"

#include "Main/app/cls_global.h"

bool design_model::strip_client_information()
{
    const admin::order kept = m_global.order;
    m_global.order.get_customer().clear();
    if (save_as("")) {
        return true;
    }
    // Cancelled or failed: the design keeps its client.
    m_global.order = kept;
    return false;
}

bool design_model::open_order(const admin::order& chosen, const std::string& design_file)
{
    if (!load_document(design_file, false)) {
        if (m_last_load_error.empty()) {
            tell_failure("UIERR_FILEOPEN", design_file);
        }
        return false;
    }
    // Loading a design resets the order data: the chosen order is set after it.
    m_global.order = chosen;
    return true;
}
