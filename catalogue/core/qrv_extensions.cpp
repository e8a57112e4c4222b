// Key functions of the collection's extensions and the answers they give.
#include "catalogue/core/qrv_extensions.h"

#include "Common/collection/extension_names.h"
#include "catalogue/core/plugin_settings.h"

#include <utility>

// Defines the constructors and destructors of the extensions and connects the export extension to
// the settings file. Apart from mail and export, the classes add no behaviour to their bases here.
// The export extension holds just the file's path and passes reads and writes on to the plug-in
// settings functions.
ext_qrv_newloadsave::ext_qrv_newloadsave() = default;
ext_qrv_newloadsave::~ext_qrv_newloadsave() = default;

ext_qrv_order_settings::ext_qrv_order_settings() = default;
ext_qrv_order_settings::~ext_qrv_order_settings() = default;

ext_qrv_adjustroom::ext_qrv_adjustroom() = default;
ext_qrv_adjustroom::~ext_qrv_adjustroom() = default;

// The general base class is used directly, so the extension's name has to be passed here.
ext_qrv_mail::ext_qrv_mail() : interface_extension(zel::extension_names::mail) {}
ext_qrv_mail::~ext_qrv_mail() = default;

ext_qrv_ui::ext_qrv_ui() = default;
ext_qrv_ui::~ext_qrv_ui() = default;

ext_qrv_3dtools::ext_qrv_3dtools() = default;
ext_qrv_3dtools::~ext_qrv_3dtools() = default;

ext_qrv_export::ext_qrv_export(std::filesystem::path settings_file) : m_settings_file(std::move(settings_file)) {}
ext_qrv_export::~ext_qrv_export() = default;

std::string ext_qrv_export::get_export_base_path(std::string)
{
    return read_export_base_path(m_settings_file);
}

void ext_qrv_export::set_export_base_path(std::string, std::string path)
{
    // The object caches nothing, so the next get_export_base_path reads the file again.
    save_export_base_path(m_settings_file, path);
}
