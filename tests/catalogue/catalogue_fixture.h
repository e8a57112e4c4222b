// In-process fixtures of the catalogue tests: a catalogue database built from
// the shipped sources plus chosen SQL (each fixture is the seed catalogue with
// one change), the shipped pictures and models, a writable root, the collection started on
// them with a fake host, and a capture of the debug log. Tearing down resets
// every global of the plug-in.
#pragma once

#include "support/log_capture.h"

#include "catalogue/data/plugin_files.h"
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

// The shipped catalogue database's manifest.
inline const fs::path shipped_manifest = shipped_data / "plugin" / "db" / "Quorvane.manifest";

// Builds `database` from the shipped manifest's steps followed by the SQL
// texts, in this order.
void build_catalogue_database(const fs::path& database, const std::vector<std::string>& extra_sql = {});

using zeltest::log_capture;

struct catalogue : ::testing::Test
{
    zeltest::temp_dir dir{"qrvtest"};
    plugin_locations where = plugin_locations::below(dir / "plugin", dir / "data", dir / "home");
    fake_host host;
    log_capture log;

    // The catalogue database of the shipped seeds plus `extra_sql`, and a data
    // folder with the shipped pictures and models.
    void provide_data(const std::vector<std::string>& extra_sql = {});
    void write_settings(const std::string& text) const;
    // create_collection and init, as _init_zellib does.
    void start();
    // The message of the zel_msg_exception that start throws, or "" when it starts.
    std::string start_failure();
    void TearDown() override;
};

} // namespace qrvtest
