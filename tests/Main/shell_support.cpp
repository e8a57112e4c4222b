// Helpers of the shell tests.
#include "shell_support.h"

#include "modelbase/debug.h"

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <stdexcept>

namespace shelltest {

// m_dir is declared before m_home, so the folder exists when m_home's value is built from its
// path. Swapping the two members in the class would read an unbuilt m_dir.
shell_home::shell_home() : m_dir("zel2shell"), m_home("ZEL2_HOME", (m_dir.path() / "home").string())
{
    // Only "collections" is made here; root() names a path this constructor does not create.
    fs::create_directories(collections());
}

std::string zcd(const std::string& id, const std::string& name, const std::string& version,
                const std::string& main_dll)
{
    return "[collection]\ncollection_id=" + id + "\ncollection_name=" + name + "\ncollection_version=" + version +
           "\nmain_dll=" + main_dll + "\ncollection_data_dir=data\\" + name + "\n";
}

fs::path write_in(const fs::path& collections, const std::string& folder, const std::string& file,
                  const std::string& text)
{
    // An empty folder puts the file straight into the collections folder, beside the sub-folders.
    fs::path dir = folder.empty() ? collections : collections / folder;
    fs::create_directories(dir);
    zeltest::write_file(dir / file, text);
    return dir / file;
}

fs::path install_plugin(const fs::path& collections, const std::string& folder, const std::string& variant,
                        const std::string& name)
{
    fs::path dir = collections / folder;
    fs::create_directories(dir);
    // Installing twice under the same name replaces the earlier copy instead of failing.
    fs::copy_file(variant, dir / name, fs::copy_options::overwrite_existing);
    return dir / name;
}

fs::path install_collection(const fs::path& collections, const std::string& folder, const std::string& id,
                            const std::string& version, const std::string& variant)
{
    fs::path plugin = install_plugin(collections, folder, variant);
    // The folder name serves three times: as sub-folder, as file name and as collection name. The
    // main_dll entry is the bare file name, for example "libcollection.so".
    write_in(collections, folder, folder + ".zcd", zcd(id, folder, version, plugin.filename().string()));
    return plugin;
}

// For a library the process has already loaded, dlopen answers that same instance, so the probe
// reads the program's own counters, not those of a second copy.
plugin_probe::plugin_probe(const fs::path& plugin) : m_handle(dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle) {
        // Throwing here means the destructor never runs, so dlclose is not given a null handle.
        throw std::runtime_error("cannot open " + plugin.string() + ": " + dlerror());
    }
}

plugin_probe::~plugin_probe()
{
    // This gives back only the probe's own reference; the library stays loaded while another
    // holder has it open.
    dlclose(m_handle);
}

void* plugin_probe::symbol(const char* name) const
{
    void* address = dlsym(m_handle, name);
    if (!address) {
        throw std::runtime_error(std::string("test plug-in lacks ") + name);
    }
    return address;
}

int plugin_probe::init_count() const
{
    // The cast must match the exported function's real signature, since dlsym carries no type to
    // check.
    return reinterpret_cast<int (*)()>(symbol("zel_test_init_count"))();
}

int plugin_probe::free_count() const
{
    return reinterpret_cast<int (*)()>(symbol("zel_test_free_count"))();
}

zel::p_interface* plugin_probe::host() const
{
    return reinterpret_cast<zel::p_interface* (*)()>(symbol("zel_test_host"))();
}

void plugin_probe::set_name(const std::string& name) const
{
    reinterpret_cast<void (*)(const char*)>(symbol("zel_test_set_name"))(name.c_str());
}

std::string plugin_probe::language() const
{
    // The text is copied into the returned string, so it outlives the probe.
    return reinterpret_cast<const char* (*)()>(symbol("zel_test_language"))();
}

std::string plugin_probe::gui_inits() const
{
    return reinterpret_cast<const char* (*)()>(symbol("zel_test_gui_inits"))();
}

} // namespace shelltest
