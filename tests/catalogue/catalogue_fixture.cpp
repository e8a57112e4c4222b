// The in-process fixtures of the catalogue tests.
#include "catalogue_fixture.h"

#include "catalogue/core/collection_holder.h"
#include "catalogue/core/db_collection.h"
#include "catalogue/core/feedback.h"
#include "catalogue/core/mail_templates.h"
#include "catalogue/core/order_settings.h"
#include "catalogue/core/plugin_settings.h"
#include "catalogue/core/quorvane_collection.h"
#include "modelbase/debug.h"

namespace qrvtest {

std::vector<fs::path> shipped_seeds()
{
    fs::path db = shipped_data / "plugin" / "db";
    return {db / "seed_billing.sql", db / "seed_mail_templates.sql"};
}

void write_data_folder(const fs::path& folder, const std::vector<fs::path>& seed_files,
                       const std::vector<std::string>& seed_sql)
{
    fs::create_directories(folder / "db");
    std::string manifest = "sql " + (shipped_data / "plugin" / "db" / "schema.sql").string() + "\n" +
                           "translations " + (shipped_data / "translations" / "quorvane.tsv").string() +
                           " TranslationRepos\n";
    for (const fs::path& file : seed_files) {
        manifest += "sql " + file.string() + "\n";
    }
    for (std::size_t i = 0; i < seed_sql.size(); ++i) {
        std::string name = "seed_" + std::to_string(i) + ".sql";
        zeltest::write_file(folder / "db" / name, seed_sql[i]);
        manifest += "sql " + name + "\n";
    }
    zeltest::write_file(folder / "db" / "Quorvane.manifest", manifest);
}


void catalogue::provide_data(const std::vector<std::string>& extra_sql)
{
    write_data_folder(where.data_folder, shipped_seeds(), extra_sql);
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
}

void catalogue::TearDown()
{
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    dmQuorvane = refcount_ptr<TdmQuorvane>();
    mail_templates.clear();
    qrv_settings = plugin_settings{};
    current_order_settings = order_settings{};
    feedback = feedback_object{};
}

} // namespace qrvtest
