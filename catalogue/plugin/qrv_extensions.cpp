// Key functions of the collection's extensions and the answers they give.
#include "catalogue/plugin/qrv_extensions.h"

#include "Common/collection/extension_names.h"
#include "catalogue/data/plugin_settings.h"

#include <utility>

ext_qrv_order_settings::ext_qrv_order_settings() = default;
// The destructor is the first virtual function declared in the class and is defined outside the
// header, which ties the class's virtual table to this file on compilers that use key functions.
ext_qrv_order_settings::~ext_qrv_order_settings() = default;

bool ext_qrv_order_settings::skip_order_warnings()
{
    return true;
}

bool ext_qrv_order_settings::dealer_order_code_required_for_mail()
{
    return true;
}

bool ext_qrv_order_settings::fill_delivery_address_from_customer()
{
    return false;
}

ext_qrv_adjustroom::ext_qrv_adjustroom() = default;
ext_qrv_adjustroom::~ext_qrv_adjustroom() = default;

ext_qrv_ui::ext_qrv_ui() = default;
ext_qrv_ui::~ext_qrv_ui() = default;

bool ext_qrv_ui::front_view_of_walls()
{
    return true;
}

ext_qrv_3dtools::ext_qrv_3dtools() = default;
ext_qrv_3dtools::~ext_qrv_3dtools() = default;

bool ext_qrv_3dtools::show_camera_details()
{
    return true;
}

ext_qrv_assistants::ext_qrv_assistants() = default;
ext_qrv_assistants::~ext_qrv_assistants() = default;

bool ext_qrv_assistants::has_assistants()
{
    return true;
}

// The path is kept for the life of the extension; the setting itself is not cached, only the
// file's location.
ext_qrv_export::ext_qrv_export(std::filesystem::path settings_file) : m_settings_file(std::move(settings_file)) {}
ext_qrv_export::~ext_qrv_export() = default;

std::string ext_qrv_export::get_export_base_path(std::string)
{
    return read_export_base_path(m_settings_file);
}

// The export id is ignored, so saving a path for one export changes what get_export_base_path
// answers for every other.
void ext_qrv_export::set_export_base_path(std::string, std::string path)
{
    save_export_base_path(m_settings_file, path);
}

std::string ext_qrv_export::get_export_caption(std::string id)
{
    // Comparing a std::string with the constant compares the characters, not addresses, so an id
    // built at run time matches too.
    return id == qtx_export_id ? "Export QTX Data" : "";
}

std::string ext_qrv_export::get_export_root_name(std::string)
{
    return "ORDER";
}

bool ext_qrv_export::include_document_info()
{
    return false;
}
