// Where the program finds its shipped data and where it writes: the two roots
// and the shipped files a first start copies or builds from.
#pragma once

#include <filesystem>

struct app_locations
{
    std::filesystem::path data_folder;        // shipped, read-only: data/app
    std::filesystem::path root;               // everything written at run time
    std::filesystem::path collections_folder; // collection definition files and plug-ins
    std::filesystem::path database_manifest;  // sources of the application database
    std::filesystem::path default_settings;   // copied to ZEL2.ini on a first start

    // From util::shipped_data_dir() and util::writable_root().
    static app_locations from_environment();
    // All shipped paths below one data folder.
    static app_locations below(const std::filesystem::path& data_folder, const std::filesystem::path& root);
};
