// The program's folders from the environment, or from explicit roots.
#include "Main/app/app_locations.h"

#include "util/paths.h"

// Derives the shipped files' paths from a data folder and keeps the writable root apart from them.
// Paths are only joined, not checked for existence; a data folder "d" gives "d/db/ZEL2.manifest"
// as the database manifest.
app_locations app_locations::from_environment()
{
    return below(util::shipped_data_dir() / "app", util::writable_root());
}

app_locations app_locations::below(const std::filesystem::path& data_folder, const std::filesystem::path& root)
{
    app_locations locations;
    locations.data_folder = data_folder;
    locations.root = root;
    locations.collections_folder = data_folder / "collections";
    locations.database_manifest = data_folder / "db" / "ZEL2.manifest";
    locations.default_settings = data_folder / "ZEL2.ini.default";
    return locations;
}
