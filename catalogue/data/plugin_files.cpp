// The plug-in's own file through the dynamic loader, and its folders.
#include "catalogue/data/plugin_files.h"

#include "util/paths.h"

#include <dlfcn.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An address inside this module, for the loader to name the module's file.
void module_marker() {}

fs::path database_override;

} // namespace

fs::path plugin_file_path()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&module_marker), &info) == 0 || !info.dli_fname || !*info.dli_fname) {
        return {};
    }
    std::error_code ec;
    fs::path file = fs::absolute(info.dli_fname, ec);
    return ec ? fs::path(info.dli_fname) : file;
}

plugin_locations plugin_locations::from_environment()
{
    fs::path data_folder = util::shipped_data_dir() / "plugin";
    fs::path file = plugin_file_path();
    if (!file.empty()) {
        fs::path beside = file.parent_path() / ".." / ".." / ".." / "plugin";
        std::error_code ec;
        if (fs::is_directory(beside, ec)) {
            data_folder = fs::weakly_canonical(beside, ec);
        }
    }
    plugin_locations where = below(file.parent_path(), data_folder, util::writable_root());
    if (!database_override.empty()) {
        where.database_file = database_override;
    }
    return where;
}

void set_database_override(const fs::path& database_file)
{
    database_override = database_file;
}

plugin_locations plugin_locations::below(const fs::path& plugin_folder, const fs::path& data_folder,
                                         const fs::path& root)
{
    plugin_locations where;
    where.data_folder = data_folder;
    where.settings_file = root / "qrv.ini";
    where.database_file = plugin_folder / catalogue_database_name;
    return where;
}
