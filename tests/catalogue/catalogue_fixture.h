// In-process fixtures of the catalogue tests: a data folder whose database
// sources are the shipped schema and translations plus chosen seed SQL, a
// writable root, the collection started on them with a fake host, and a
// capture of the debug log. Tearing down resets every global of the plug-in.
#pragma once

#include "support/log_capture.h"

#include "catalogue/core/plugin_files.h"
#include "fake_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace qrvtest {

namespace fs = std::filesystem;

inline const fs::path shipped_data = ZEL_SOURCE_DATA_DIR;

// The shipped seed files of the catalogue database.
std::vector<fs::path> shipped_seeds();

// A data folder below `folder` whose manifest applies the shipped schema, the
// shipped translations, then the seed files and the SQL texts in this order.
void write_data_folder(const fs::path& folder, const std::vector<fs::path>& seed_files,
                       const std::vector<std::string>& seed_sql = {});

using zeltest::log_capture;

struct catalogue : ::testing::Test
{
    zeltest::temp_dir dir{"qrvtest"};
    plugin_locations where = plugin_locations::below(dir / "data", dir / "home");
    fake_host host;
    log_capture log;

    // A data folder of the shipped seeds plus `extra_sql`.
    void provide_data(const std::vector<std::string>& extra_sql = {});
    void write_settings(const std::string& text) const;
    // create_collection and init, as _init_zellib does.
    void start();
    void TearDown() override;
};

} // namespace qrvtest
