// Where the plug-in finds what it ships and where it writes: its own file, the
// catalogue database beside it, the read-only data folder (settings defaults,
// pictures, models, documents) and the files it writes below the program's
// writable root.
#pragma once

#include <filesystem>

// The name of the catalogue database file in the plug-in's folder.
inline constexpr const char* catalogue_database_name = "Quorvane_2009.sqlite";

// The full path of the plug-in's own file; empty when the system cannot tell.
std::filesystem::path plugin_file_path();

// Makes from_environment name this catalogue database instead of the one
// beside the plug-in (the catalogue probe's choice); an empty path undoes it.
void set_database_override(const std::filesystem::path& database_file);

struct plugin_locations
{
    std::filesystem::path data_folder;   // shipped, read-only
    std::filesystem::path settings_file; // qrv.ini, written at run time
    std::filesystem::path database_file; // the catalogue database, read-only

    std::filesystem::path settings_default() const { return data_folder / "qrv.ini.default"; }
    std::filesystem::path image_folder() const { return data_folder / "img"; }

    // The catalogue database beside the plug-in's file; the data folder of an
    // installation the plug-in lies in (<data>/app/collections/<folder>/<file>
    // ships <data>/plugin), else the program's shipped data folder's "plugin";
    // the written files below util::writable_root().
    static plugin_locations from_environment();
    // The database in `plugin_folder`, the shipped data in `data_folder`, the
    // written files below `root`.
    static plugin_locations below(const std::filesystem::path& plugin_folder, const std::filesystem::path& data_folder,
                                  const std::filesystem::path& root);
};
