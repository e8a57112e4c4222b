// What a first start creates below the writable root: the settings file from
// the shipped default and the application database from the shipped SQL.
#pragma once

#include <filesystem>

// Copies `default_file` to `settings_file` when the latter does not exist.
// Throws zel_msg_exception naming the files when the copy fails.
void provide_settings_file(const std::filesystem::path& default_file, const std::filesystem::path& settings_file);

// Builds `database_file` from the manifest when it does not exist. Throws
// (zel_msg_exception or platform::db::db_error) naming the file that failed.
void provide_application_database(const std::filesystem::path& manifest, const std::filesystem::path& database_file);
