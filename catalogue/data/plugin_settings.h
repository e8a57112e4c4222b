// qrv.ini, the plug-in's own settings file: the start-up values that the rest
// of the plug-in reads from memory, and the writers of single keys. Every
// reader and writer opens the file for its own use; a missing file, section or
// key, or a value in a wrong form, gives the key's default; a write keeps all
// other lines.
#pragma once

#include <filesystem>
#include <string>

struct plugin_locations;

// The section of the billing values.
inline constexpr const char* qrv_billing_section = "billing";

// The mail account through which the catalogue sends the order mails when
// "use_fixed_settings" is set. Nothing of it is built in: the installation
// sets it in section "mail" of qrv.ini, the password in a file of its own.
struct fixed_mail_account
{
    std::string server;          // "fixed_server": the SMTP server's host name
    std::string login;           // "fixed_login": the account's login, also its sender address
    std::string password;        // the content of the file "fixed_password_file"; never logged
    std::string order_recipient; // "order_recipient": the maker's order address
    // What the account lacks, as a message for the user; empty when complete.
    std::string problem;
};

// The values the start-up reader stores, named after their keys.
struct plugin_settings
{
    bool show_door_directions = true;  // "debug"
    bool quick_skip_forms = false;     // "debug"
    bool profile_images = true;        // "print"
    bool use_fixed_settings = false;   // "mail"
    int override_fixed_settings_port = -1; // "mail"
    std::string test_email_to_address; // "mail"
    bool old_19mm_vardun = false;      // "manufacturer_only"
    std::string qtx_export_path;       // "export"
    int edition = 1;                   // "collection": 1 to 4, see Quorvane_collection
    fixed_mail_account fixed_account;  // "mail"
};

extern plugin_settings qrv_settings;

// Copies the shipped default settings to the settings file when the latter is
// missing; a failed copy is logged and leaves the defaults in force.
void provide_settings_file(const plugin_locations& where);

// Reads, in this order, "billing" "charge_percentage" (into the current order
// settings), the eight start-up keys of qrv_settings, the edition (a value
// other than 1 to 4 is logged and gives 1) and the fixed mail account. The
// account's password file is read only when "use_fixed_settings" is set; a
// relative path is taken from the settings file's folder. What the account
// lacks is logged then (channel 1) and kept for the user.
void read_startup_settings(const std::filesystem::path& settings_file);

// ("billing", "charge_percentage") as an integer.
void save_charge_percentage(const std::filesystem::path& settings_file, int percentage);

// ("QtxExport", "QtxExportBasePath"), empty when missing.
std::string read_export_base_path(const std::filesystem::path& settings_file);
void save_export_base_path(const std::filesystem::path& settings_file, const std::string& path);
