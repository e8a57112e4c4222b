// Reading and writing qrv.ini.
#include "catalogue/data/plugin_settings.h"

#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_files.h"
#include "modelbase/debug.h"
#include "platform/file/private_file.h"
#include "platform/ini/ini_file.h"
#include "util/zel_exception.h"

#include <system_error>

namespace fs = std::filesystem;

plugin_settings qrv_settings;

namespace {

const char* const export_section = "QtxExport";
const char* const export_key = "QtxExportBasePath";

// What a missing key of the fixed mail account asks the user to do.
std::string missing_account_key(const platform::ini_file& ini, const char* what, const char* key)
{
    return std::string("The fixed mail account has no ") + what + ": set \"" + key + "\" in section [mail] of " +
           ini.file_name().string() + ".";
}

fixed_mail_account read_fixed_account(const platform::ini_file& ini, bool with_password)
{
    fixed_mail_account account;
    account.server = ini.read_string("mail", "fixed_server", "");
    account.login = ini.read_string("mail", "fixed_login", "");
    account.order_recipient = ini.read_string("mail", "order_recipient", "");
    if (!with_password) {
        return account;
    }
    const std::string password_file = ini.read_string("mail", "fixed_password_file", "");
    if (account.server.empty()) {
        account.problem = missing_account_key(ini, "server", "fixed_server");
    } else if (account.login.empty()) {
        account.problem = missing_account_key(ini, "login", "fixed_login");
    } else if (password_file.empty()) {
        account.problem = missing_account_key(ini, "password file", "fixed_password_file");
    } else {
        fs::path file = password_file;
        if (file.is_relative()) {
            file = ini.file_name().parent_path() / file;
        }
        try {
            account.password = platform::read_private_file(file);
        } catch (const zel_msg_exception& e) {
            account.problem = "The password of the fixed mail account cannot be used. " + e.message();
        }
    }
    if (!account.problem.empty()) {
        log_error(account.problem);
    }
    return account;
}

} // namespace

void provide_settings_file(const plugin_locations& where)
{
    std::error_code ec;
    if (fs::exists(where.settings_file, ec) || !fs::exists(where.settings_default(), ec)) {
        return;
    }
    fs::create_directories(where.settings_file.parent_path(), ec);
    if (!fs::copy_file(where.settings_default(), where.settings_file, fs::copy_options::skip_existing, ec) && ec) {
        get_debug().log(DEBUG_ERROR, "Cannot copy " + where.settings_default().string() + " to " +
                                         where.settings_file.string() + ": " + ec.message());
    }
}

void read_startup_settings(const fs::path& settings_file)
{
    platform::ini_file ini(settings_file);
    plugin_settings defaults;
    plugin_settings& s = qrv_settings;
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
    s.edition = ini.read_int("collection", "edition", defaults.edition);
    if (s.edition < 1 || s.edition > 4) {
        log_error("The edition " + std::to_string(s.edition) + " of " + settings_file.string() +
                  " is none of 1 to 4; the regular edition 1 is used");
        s.edition = defaults.edition;
    }
    s.fixed_account = read_fixed_account(ini, s.use_fixed_settings);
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
