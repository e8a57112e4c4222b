// Support of the tests that load the built plug-in: a writable root of its
// own (ZEL2_HOME) and the library with its nine entry points bound by name.
#pragma once

#include "Common/collection/entry_points.h"
#include "platform/dll/dll.h"
#include "support/scoped_home.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qrvtest {

inline const std::string plugin_file = QUORVANE_PLUGIN;

using zeltest::scoped_home;

// The built plug-in with its nine entry points bound by name.
struct bound_plugin
{
    explicit bound_plugin(const std::string& file = plugin_file) : library(file) {}

    platform::dll library;
    zel::entry::init_zellib init_zellib =
        library.get_proc_address<zel::entry::init_zellib>(zel::entry::init_zellib_name);
    zel::entry::free_zellib free_zellib =
        library.get_proc_address<zel::entry::free_zellib>(zel::entry::free_zellib_name);
    zel::entry::get_name get_name = library.get_proc_address<zel::entry::get_name>(zel::entry::get_name_name);
    zel::entry::get_version get_version =
        library.get_proc_address<zel::entry::get_version>(zel::entry::get_version_name);
    zel::entry::get_collection_id get_collection_id =
        library.get_proc_address<zel::entry::get_collection_id>(zel::entry::get_collection_id_name);
    zel::entry::get_map get_map = library.get_proc_address<zel::entry::get_map>(zel::entry::get_map_name);
    zel::entry::init_language init_language =
        library.get_proc_address<zel::entry::init_language>(zel::entry::init_language_name);
    zel::entry::init_gui init_gui = library.get_proc_address<zel::entry::init_gui>(zel::entry::init_gui_name);
    zel::entry::get_collection_interface get_collection_interface =
        library.get_proc_address<zel::entry::get_collection_interface>(zel::entry::get_collection_interface_name);
};

} // namespace qrvtest
