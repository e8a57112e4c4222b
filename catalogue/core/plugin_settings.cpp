// Reading and writing qrv.ini.
#include "catalogue/core/plugin_settings.h"

#include "catalogue/core/order_settings.h"
#include "catalogue/core/plugin_files.h"
#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"

#include <system_error>

namespace fs = std::filesystem;

// Moves settings between the settings file and memory. provide_settings_file has to run before the
// first read for the shipped values to count; read_startup_settings then fills qrv_settings and
// one billing value, while the export path is read from the file at each call. The save functions
// write the file alone, so a saved charge percentage reaches current_order_settings only with the
// next start-up read.
plugin_settings qrv_settings;

namespace {

const char* const export_section = "QtxExport";
const char* const export_key = "QtxExportBasePath";

} // namespace

void provide_settings_file(const plugin_locations& where)
{
    std::error_code ec;
    // An existing settings file is never overwritten, and without shipped defaults there is
    // nothing to copy; neither case is logged.
    if (fs::exists(where.settings_file, ec) || !fs::exists(where.settings_default(), ec)) {
        return;
    }
    fs::create_directories(where.settings_file.parent_path(), ec);
    // With skip_existing, copy_file also returns false when the target already exists, so ec tells
    // a real failure apart. A folder that could not be created shows up here as a failed copy.
    if (!fs::copy_file(where.settings_default(), where.settings_file, fs::copy_options::skip_existing, ec) && ec) {
        get_debug().log(DEBUG_ERROR, "Cannot copy " + where.settings_default().string() + " to " +
                                         where.settings_file.string() + ": " + ec.message());
    }
}

void read_startup_settings(const fs::path& settings_file)
{
    platform::ini_file ini(settings_file);
    // Fresh defaults serve as fallbacks, so on a repeated read a key removed from the file returns
    // to its default instead of keeping the value in memory.
    plugin_settings defaults;
    plugin_settings& s = qrv_settings;
    // Read here because load_order_settings leaves this field untouched.
    current_order_settings.charge_percentage = ini.read_int(qrv_billing_section, "charge_percentage", 0);
    s.show_door_directions = ini.read_bool("debug", "show_door_directions", defaults.show_door_directions);
    s.quick_skip_forms = ini.read_bool("debug", "quick_skip_forms", defaults.quick_skip_forms);
    s.profile_images = ini.read_bool("print", "profile_images", defaults.profile_images);
    s.use_fixed_settings = ini.read_bool("mail", "use_fixed_settings", defaults.use_fixed_settings);
    s.override_fixed_settings_port =
        ini.read_int("mail", "override_fixed_settings_port", defaults.override_fixed_settings_port);
    s.test_email_to_address = ini.read_string("mail", "test_email_to_address", defaults.test_email_to_address);
    s.old_19mm_vardun = ini.read_bool("manufacturer_only", "old_19mm_vardun", defaults.old_19mm_vardun);
    s.qtx_export_path = ini.read_string("export", "qtx_export_path", defaults.qtx_export_path);
}

void save_charge_percentage(const fs::path& settings_file, int percentage)
{
    platform::ini_file(settings_file).write_int(qrv_billing_section, "charge_percentage", percentage);
}

std::string read_export_base_path(const fs::path& settings_file)
{
    return platform::ini_file(settings_file).read_string(export_section, export_key, "");
}

void save_export_base_path(const fs::path& settings_file, const std::string& path)
{
    platform::ini_file(settings_file).write_string(export_section, export_key, path);
}
