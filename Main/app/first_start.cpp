// First-start provisioning of the writable root.
#include "Main/app/first_start.h"

#include "platform/db/database_builder.h"
#include "util/zel_exception.h"

#include <system_error>

namespace fs = std::filesystem;

void provide_settings_file(const fs::path& default_file, const fs::path& settings_file)
{
    std::error_code ec;
    if (fs::exists(settings_file, ec) || !fs::exists(default_file, ec)) {
        return;
    }
    if (!fs::copy_file(default_file, settings_file, fs::copy_options::skip_existing, ec) && ec) {
        ZEL_THROW_MSG("Cannot copy " + default_file.string() + " to " + settings_file.string() + ": " + ec.message());
    }
}

void provide_application_database(const fs::path& manifest, const fs::path& database_file)
{
    std::error_code ec;
    if (fs::exists(database_file, ec)) {
        return;
    }
    platform::db::build_database_from_manifest(manifest, database_file);
}
