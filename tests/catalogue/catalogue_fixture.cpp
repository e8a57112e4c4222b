// The in-process fixtures of the catalogue tests.
#include "catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/feedback.h"
#include "catalogue/data/mail_templates.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/db/database_builder.h"
#include "util/zel_exception.h"

namespace qrvtest {

// The seed catalogue built once a process, or nothing when that build failed
// (each fixture then builds and fails on its own file, as before). Most
// fixtures start from the seeds unchanged, and each build from the SQL took
// about 20 ms of CPU; the build gives the same bytes each time, so a copy of
// it is the database a build of the fixture would give.
static const fs::path* seed_catalogue_database_of_the_process()
{
    static const zeltest::temp_dir dir("qrvseed");
    static const fs::path file = dir / "seed_catalogue.sqlite";
    static const bool built = [] {
        try {
            platform::db::build_database(file, platform::db::read_build_manifest(shipped_manifest));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }();
    return built ? &file : nullptr;
}

void build_catalogue_database(const fs::path& database, const std::vector<std::string>& extra_sql)
{
    if (extra_sql.empty()) {
        if (const fs::path* seed = seed_catalogue_database_of_the_process()) {
            fs::create_directories(database.parent_path());
            fs::copy_file(*seed, database, fs::copy_options::overwrite_existing);
            return;
        }
    }
    std::vector<platform::db::build_step> steps = platform::db::read_build_manifest(shipped_manifest);
    fs::create_directories(database.parent_path());
    for (std::size_t i = 0; i < extra_sql.size(); ++i) {
        fs::path file = database.parent_path() / ("fixture_" + std::to_string(i) + ".sql");
        zeltest::write_file(file, extra_sql[i]);
        steps.push_back({platform::db::build_step::kind::sql, file, {}, {}});
    }
    platform::db::build_database(database, steps);
}

void catalogue::provide_data(const std::vector<std::string>& extra_sql)
{
    build_catalogue_database(where.database_file, extra_sql);
    fs::create_directories(where.data_folder);
    fs::create_directory_symlink(shipped_data / "plugin" / "img", where.image_folder());
    fs::create_directory_symlink(shipped_data / "plugin" / "models", where.data_folder / "models");
}

void catalogue::write_settings(const std::string& text) const
{
    fs::create_directories(where.settings_file.parent_path());
    zeltest::write_file(where.settings_file, text);
}

void catalogue::start()
{
    create_collection(&host, where);
    get_collection()->init();
    tell_start_problems();
}

std::string catalogue::start_failure()
{
    try {
        start();
    } catch (const zel_msg_exception& e) {
        return e.message();
    }
    return {};
}

void catalogue::TearDown()
{
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    dmQuorvane = refcount_ptr<TdmQuorvane>();
    catalogue_translations.clear();
    mail_templates.clear();
    qrv_settings = plugin_settings{};
    current_order_settings = order_settings{};
    feedback = feedback_object{};
}

} // namespace qrvtest
