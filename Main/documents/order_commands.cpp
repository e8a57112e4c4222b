// Commands on the order of the design: removing the client's data from a
// saved copy, opening the design of an order chosen from the order list,
// storing the order, whether the open design is a stored order's, and a
// stored order's design read for a moment in place of the open one.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Main/app/cls_global.h"
#include "Main/documents/design_file.h"
#include "Main/documents/file_utils.h"
#include "Main/documents/undo_object.h"
#include "Main/orders/order_files.h"
#include "Main/orders/orders_database.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/exml.h"
#include "modelbase/xml/tag.h"
#include "platform/db/transaction.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <system_error>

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

std::optional<std::string> design_model::stored_order_guid(const std::filesystem::path& file)
{
    xml::tag root;
    if (!read_xml_file(file.string(), root)) {
        return std::nullopt;
    }
    const xml::tag* element = root.get_name() == "ZEL2_Document" ? root.get_subtag("order") : nullptr;
    if (!element) {
        return std::nullopt;
    }
    const xml::tag* guid = element->get_subtag("order_guid");
    return guid ? guid->get_value() : std::string();
}

bool design_model::save_order(admin::order& record)
{
    admin::orders_database* db = admin::orders_database::current();
    if (!db) {
        tell_failure("UIOF_MSG_NOT_SAVED", translate("UIOF_MSG_NO_DATABASE"));
        return false;
    }
    // The GUID first: a new order never takes over a file whose order has none.
    const admin::order kept_record = record;
    if (record.get_guid().empty()) {
        record.new_guid();
    }
    std::error_code ec;
    std::filesystem::create_directories(m_global.order_folder, ec);
    const std::filesystem::path file = admin::order_file_name(
        m_global.order_folder, record.get_dealer_order_code(), record.get_guid(),
        [this](const std::filesystem::path& candidate) { return stored_order_guid(candidate); });
    record.set_file_path(file.string());

    const admin::order kept_current = m_global.order;
    const auto undo = [&] {
        record = kept_record;
        m_global.order = kept_current;
    };
    try {
        platform::db::transaction stored(db->database());
        if (!record.save()) {
            const std::string reason = admin::last_database_error();
            undo();
            tell_failure("UIOF_MSG_NOT_SAVED", db->file().string() + ": " + reason);
            return false;
        }
        // The design file carries the order as stored, its id included.
        m_global.order = record;
        if (!save_document(file.string())) {
            const std::string reason = last_save_error();
            stored.rollback();
            undo();
            tell_failure("UIOF_MSG_NOT_SAVED", reason);
            return false;
        }
        stored.commit();
    } catch (const std::exception& e) {
        undo();
        get_debug().log(DEBUG_ERROR, std::string("save_order::Failed to store the order: ") + e.what());
        tell_failure("UIOF_MSG_NOT_SAVED", e.what());
        return false;
    }
    if (!m_global.document_file.empty() && m_global.document_file != file.string() &&
        !save_document(m_global.document_file)) {
        tell_save_failure("UIERR_FILESAVE");
    }
    return true;
}

bool design_model::holds_stored_order(const admin::order& o) const
{
    const admin::order& current = m_global.order;
    if (o.get_id() < 1 || o.get_file_path().empty() || current.get_id() != o.get_id() ||
        current.get_guid() != o.get_guid() || m_global.restored_from_undo) {
        return false;
    }
    const int step = m_undo ? m_undo->current_index() : 0;
    const std::filesystem::path file(o.get_file_path());
    return std::any_of(m_design_files.begin(), m_design_files.end(), [&](const design_file_at_step& written) {
        std::error_code ec;
        return written.step == step &&
               (std::filesystem::path(written.path) == file || std::filesystem::equivalent(written.path, file, ec));
    });
}

namespace {

// What the exception being handled says.
std::string what_failed()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void design_model::with_stored_order(const admin::order& o, const std::function<void()>& use)
{
    const std::string path = o.get_file_path();
    const std::string which = " (" + o.get_dealer_order_code() + ": " + path + ")";
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        ZEL_THROW_MSG(translate("MAIL_ERROR_DESIGN_MISSING") + which);
    }
    const std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        ZEL_THROW_MSG(translate("MAIL_ERROR_DESIGN_UNREADABLE") + which + "\nUnable to read " + path);
    }
    // Read aside first: a file that is no design of this collection leaves the open design untouched.
    design_file read;
    try {
        read_design_file(path, *text, read, admin::reconcile::file_only);
    } catch (const EXML& e) {
        ZEL_THROW_MSG(translate("MAIL_ERROR_DESIGN_UNREADABLE") + which + "\n" + e.message());
    } catch (const std::exception& e) {
        ZEL_THROW_MSG(translate("MAIL_ERROR_DESIGN_UNREADABLE") + which + "\n" + e.what());
    }
    // A file another order took over would send that order's document as this one's.
    if (read.extras.order.get_guid() != o.get_guid()) {
        ZEL_THROW_MSG(translate("MAIL_ERROR_DESIGN_OTHER_ORDER") + which);
    }

    // The open design as it stands, in memory: its history, files and changed mark stay as they are.
    const std::unique_ptr<xml::tag> open_design = build_document(m_global.document_file);
    const std::unique_ptr<xml::tag> own(build_version_tag());
    const zel::version own_application = read_application_version(*own);
    const zel::version own_collection = read_collection_version(*own);
    design_extras open_extras = current_extras();
    const bool refresh = m_global.refresh_enabled;
    m_global.refresh_enabled = false;
    m_stored_order_read = true;
    const auto put_back = [&] {
        try {
            read_design_elements(*open_design, own_application, own_collection, "the open design");
        } catch (...) {
            // Its current undo step holds it as the user last changed it.
            get_debug().log(DEBUG_ERROR, "The open design could not be put back after " + path +
                                             " was read: " + what_failed() + "; its current undo step is reloaded");
            m_stored_order_read = false;
            reload_current();
        }
        use_extras(std::move(open_extras));
        m_stored_order_read = false;
        m_global.refresh_enabled = refresh;
        design_dependents_changed();
    };
    try {
        // Objects no creator can read are missing from its document as from the design opened.
        report_left_out_types(read_design_elements(read.root, read.application, read.collection, path), path,
                              report::logged);
    } catch (...) {
        // The reading put the open design back itself.
        m_stored_order_read = false;
        m_global.refresh_enabled = refresh;
        ZEL_THROW_MSG(translate("MAIL_ERROR_DESIGN_UNREADABLE") + which + "\n" + what_failed());
    }
    read.extras.order = o;
    use_extras(std::move(read.extras));
    design_dependents_changed();
    get_debug().log(DEBUG_TRACE, "The design of order " + o.get_dealer_order_code() + " read for a moment: " + path);
    try {
        use();
    } catch (...) {
        put_back();
        throw;
    }
    put_back();
}
