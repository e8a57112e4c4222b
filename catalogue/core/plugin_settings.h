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
};

extern plugin_settings qrv_settings;

// Copies the shipped default settings to the settings file when the latter is
// missing; a failed copy is logged and leaves the defaults in force.
void provide_settings_file(const plugin_locations& where);

// Reads, in this order, "billing" "charge_percentage" (into the current order
// settings) and the eight start-up keys of qrv_settings.
void read_startup_settings(const std::filesystem::path& settings_file);

// ("billing", "charge_percentage") as an integer.
void save_charge_percentage(const std::filesystem::path& settings_file, int percentage);

// ("QtxExport", "QtxExportBasePath"), empty when missing.
std::string read_export_base_path(const std::filesystem::path& settings_file);
void save_export_base_path(const std::filesystem::path& settings_file, const std::string& path);
