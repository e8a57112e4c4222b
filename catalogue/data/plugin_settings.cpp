// Reading and writing qrv.ini.
#include "catalogue/data/plugin_settings.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_files.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/file/private_file.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

plugin_settings qrv_settings;

namespace {

const char* const export_section = "QtxExport";

// The problems of the start running now; none outside a start.
std::optional<std::vector<std::string>> start_problems;

// Notes a value of the key that the reader did not take.
void note_bad_value(const platform::ini_file& ini, const char* section, const char* key, const char* expected,
                    const std::string& used)
{
    note_start_problem("The value \"" + ini.read_string(section, key, "") + "\" of \"" + key + "\" in section [" +
                       section + "] of " + ini.file_name().string() + " is " + expected + "; " + used +
                       " is used instead.");
}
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
        note_start_problem(account.problem + " Orders cannot be mailed through the fixed account.");
    }
    return account;
}

} // namespace

void begin_start_problems()
{
    start_problems.emplace();
}

void note_start_problem(const std::string& text)
{
    log_error(text);
    if (start_problems && std::find(start_problems->begin(), start_problems->end(), text) == start_problems->end()) {
        start_problems->push_back(text);
    }
}

void tell_start_problems()
{
    const std::optional<std::vector<std::string>> problems = std::move(start_problems);
    start_problems.reset();
    if (!problems || problems->empty()) {
        return;
    }
    std::string text = catalogue_translations.get_string("QRV_START_PROBLEMS");
    for (const std::string& problem : *problems) {
        text += "\n\n" + problem;
    }
    platform::ui::tell(platform::ui::current_user_interaction(),
                       catalogue_translations.get_string("QRV_START_PROBLEMS_TITLE"), text,
                       platform::ui::icon::warning);
}

void discard_start_problems()
{
    start_problems.reset();
}

int read_checked_int(const platform::ini_file& ini, const char* section, const char* key, int fallback)
{
    const int value = ini.read_int(section, key, fallback);
    // A value in a wrong form gives whatever default is asked.
    if (ini.value_exists(section, key) && ini.read_int(section, key, fallback == 0 ? 1 : 0) != value) {
        note_bad_value(ini, section, key, "no whole number", std::to_string(fallback));
    }
    return value;
}

bool read_checked_bool(const platform::ini_file& ini, const char* section, const char* key, bool fallback)
{
    const bool value = ini.read_bool(section, key, fallback);
    if (ini.value_exists(section, key) && ini.read_bool(section, key, !fallback) != value) {
        note_bad_value(ini, section, key, "neither 0 (no) nor 1 (yes)", fallback ? "1 (yes)" : "0 (no)");
    }
    return value;
}

double read_checked_double(const platform::ini_file& ini, const char* section, const char* key, double fallback)
{
    const double value = ini.read_double(section, key, fallback);
    if (ini.value_exists(section, key) && ini.read_double(section, key, fallback == 0.0 ? 1.0 : 0.0) != value) {
        std::ostringstream shown;
        shown << fallback;
        note_bad_value(ini, section, key, "no number", shown.str());
    }
    return value;
}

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
    current_order_settings.charge_percentage = read_checked_int(ini, qrv_billing_section, "charge_percentage", 0);
    s.show_door_directions = read_checked_bool(ini, "debug", "show_door_directions", defaults.show_door_directions);
    s.quick_skip_forms = read_checked_bool(ini, "debug", "quick_skip_forms", defaults.quick_skip_forms);
    s.profile_images = read_checked_bool(ini, "print", "profile_images", defaults.profile_images);
    s.use_fixed_settings = read_checked_bool(ini, "mail", "use_fixed_settings", defaults.use_fixed_settings);
    s.override_fixed_settings_port =
        read_checked_int(ini, "mail", "override_fixed_settings_port", defaults.override_fixed_settings_port);
    s.test_email_to_address = ini.read_string("mail", "test_email_to_address", defaults.test_email_to_address);
    s.old_19mm_vardun = read_checked_bool(ini, "manufacturer_only", "old_19mm_vardun", defaults.old_19mm_vardun);
    s.qtx_export_path = ini.read_string("export", "qtx_export_path", defaults.qtx_export_path);
    s.edition = read_checked_int(ini, "collection", "edition", defaults.edition);
    if (s.edition < 1 || s.edition > 4) {
        note_start_problem("The edition " + std::to_string(s.edition) + " of " + settings_file.string() +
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
