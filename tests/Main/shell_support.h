// Helpers of the shell tests: a temporary writable root (ZEL2_HOME), a
// collections tree with copies of the test plug-in, a handle on a plug-in that
// reads its counters, and a capture of the debug log.
#pragma once

#include "support/log_capture.h"

#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zel {
class p_interface;
}

namespace shelltest {

namespace fs = std::filesystem;

// The variants of the test plug-in, as built.
inline const std::string plugin_complete = ZEL_TEST_COLLECTION_COMPLETE;
inline const std::string plugin_no_id = ZEL_TEST_COLLECTION_NO_ID;
inline const std::string plugin_throwing_init = ZEL_TEST_COLLECTION_THROWING_INIT;
inline const std::string plugin_throwing_version = ZEL_TEST_COLLECTION_THROWING_VERSION;

using zeltest::scoped_env;

// A fresh folder holding "home" (the writable root, in ZEL2_HOME) and "collections".
class shell_home
{
public:
    shell_home();
    const fs::path& path() const { return m_dir.path(); }
    fs::path root() const { return m_dir.path() / "home"; }
    fs::path collections() const { return m_dir.path() / "collections"; }

private:
    zeltest::temp_dir m_dir;
    scoped_env m_home;
};

// The text of a definition file.
std::string zcd(const std::string& id, const std::string& name, const std::string& version,
                const std::string& main_dll);
// Writes <collections>/<folder>/<file> and answers its path.
fs::path write_in(const fs::path& collections, const std::string& folder, const std::string& file,
                  const std::string& text);
// Copies a plug-in variant to <collections>/<folder>/<name> and answers its path.
fs::path install_plugin(const fs::path& collections, const std::string& folder, const std::string& variant,
                        const std::string& name = "libcollection.so");
// A definition plus a copy of the plug-in in one sub-folder; answers the plug-in's path.
fs::path install_collection(const fs::path& collections, const std::string& folder, const std::string& id,
                            const std::string& version, const std::string& variant = plugin_complete);

// Keeps a plug-in file mapped and reads the counters it exports.
class plugin_probe
{
public:
    explicit plugin_probe(const fs::path& plugin);
    ~plugin_probe();
    plugin_probe(const plugin_probe&) = delete;
    plugin_probe& operator=(const plugin_probe&) = delete;

    int init_count() const;
    int free_count() const;
    zel::p_interface* host() const;
    void set_name(const std::string& name) const;
    std::string language() const;
    std::string gui_inits() const;

private:
    void* symbol(const char* name) const;
    void* m_handle;
};

using zeltest::log_capture;
using zeltest::log_file_lines;
using zeltest::missing_in_order;

} // namespace shelltest
