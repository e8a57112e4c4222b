// The plain C entry points of a catalogue plug-in: their exported names and
// the function types both sides use. A plug-in defines them with
// ZEL_COLLECTION_EXPORT; the program binds them by name.
#pragma once

#include "Common/collection/subcollection.h"

#include <string>

class col_interface;
namespace zel {
class p_interface;
}

#define ZEL_COLLECTION_EXPORT extern "C" __attribute__((visibility("default")))

namespace zel::entry {

// The host stays valid until _free_zellib; exceptions pass to the caller.
using init_zellib = void (*)(zel::p_interface* host);
// The collection's display name, owned by the plug-in.
using get_name = const char* (*)();
using get_version = void (*)(std::string* version);
using get_collection_id = void (*)(std::string* id);
// The plug-in's subcollection map, filled by _init_zellib; never changed by the program.
using get_map = const subcollection_map* (*)();
// Releases what _init_zellib created; also safe after a failed _init_zellib.
using free_zellib = void (*)();
using init_language = void (*)(const std::string& language);
using init_gui = void (*)();
using get_collection_interface = col_interface* (*)();

inline constexpr const char* init_zellib_name = "_init_zellib";
inline constexpr const char* get_name_name = "_get_name";
inline constexpr const char* get_version_name = "_get_version";
inline constexpr const char* get_collection_id_name = "_get_collection_id";
inline constexpr const char* get_map_name = "_get_map";
inline constexpr const char* free_zellib_name = "_free_zellib";
inline constexpr const char* init_language_name = "_init_language";
inline constexpr const char* init_gui_name = "_init_gui";
inline constexpr const char* get_collection_interface_name = "_get_collection_interface";

} // namespace zel::entry
