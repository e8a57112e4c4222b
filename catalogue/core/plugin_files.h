// Where the plug-in finds what it ships and where it writes: its own file, the
// read-only data folder (settings defaults, database sources, pictures, models,
// documents) and the files it writes below the program's writable root.
#pragma once

#include <filesystem>

// The full path of the plug-in's own file; empty when the system cannot tell.
std::filesystem::path plugin_file_path();

struct plugin_locations
{
    std::filesystem::path data_folder;   // shipped, read-only
    std::filesystem::path settings_file; // qrv.ini, written at run time
    std::filesystem::path database_file; // the catalogue database built from the shipped sources

    std::filesystem::path settings_default() const { return data_folder / "qrv.ini.default"; }
    std::filesystem::path database_manifest() const { return data_folder / "db" / "Quorvane.manifest"; }

    // The data folder of an installation the plug-in lies in
    // (<data>/app/collections/<folder>/<file> ships <data>/plugin), else the
    // program's shipped data folder's "plugin"; the written files below
    // util::writable_root().
    static plugin_locations from_environment();
    static plugin_locations below(const std::filesystem::path& data_folder, const std::filesystem::path& root);
};
