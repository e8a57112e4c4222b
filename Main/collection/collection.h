// collection: one loaded catalogue plug-in. Loads the library, binds its nine
// entry points by name, initialises it with the host interface and answers
// the program's questions about it until it is freed.
#pragma once

#include "Common/collection/entry_points.h"
#include "util/refcount_ptr.h"

#include <memory>
#include <string>
#include <vector>

class col_interface;
namespace platform {
class dll;
}

// The source file that the plug-in loader's exceptions name.
inline constexpr const char* collection_loader_file = "Common\\collection\\collection";

class collection
{
public:
    // Loads, binds and initialises. Throws "Could not load dll" or "Function
    // not found in dll" (nothing of the plug-in has run, the library is
    // unloaded again); a plug-in exception of the standard library shows
    // "Error initializing <path>." with its message under `box_caption`, is
    // logged and becomes "Init Failed"; the system's own exceptions pass
    // unchanged. Whenever _init_zellib has run and construction fails,
    // _free_zellib runs before the library is unloaded.
    collection(const std::string& file_name, zel::p_interface* host, const std::string& box_caption = "ZEL2");
    // Runs _free_zellib when free() has not, then unloads the library.
    ~collection();
    collection(const collection&) = delete;
    collection& operator=(const collection&) = delete;

    // Asked anew from the plug-in on every call.
    std::string get_name() const;
    // Taken once at construction; still answered after free().
    const std::string& get_version() const { return m_version; }
    const std::string& get_collection_id() const { return m_collection_id; }
    const std::string& get_file_name() const { return m_file_name; }

    // Throws "Could not find subcollection '<name>' in collection." for a name the map lacks.
    refcount_ptr<subcollection> get_subcollection(const std::string& name) const;
    // The names in the order of the plug-in's map.
    std::vector<std::string> get_subcollection_names() const;

    void init_language(const std::string& language);
    void init_gui();
    // Owned by the plug-in; asked anew on every call.
    col_interface* get_collection_interface() const;

    // _free_zellib, then the library is unloaded. A second call does nothing.
    void free();
    bool is_freed() const { return m_freed; }

private:
    void bind_entry_points();
    void initialise(zel::p_interface* host, const std::string& box_caption);
    // _free_zellib with its exceptions logged, once.
    void release_plugin() noexcept;
    // Keeps the library mapped when the exception in flight has a type the
    // plug-in defines, so that it can still be caught and destroyed.
    void keep_library_for_current_exception() noexcept;
    void require_loaded(const char* function) const;

    std::string m_file_name;
    std::unique_ptr<platform::dll> m_library;
    std::string m_version;
    std::string m_collection_id;

    zel::entry::init_zellib m_init_zellib = nullptr;
    zel::entry::get_name m_name_once = nullptr;
    zel::entry::get_version m_get_version = nullptr;
    zel::entry::get_map m_get_map = nullptr;
    zel::entry::free_zellib m_free_zellib = nullptr;
    zel::entry::init_language m_init_language = nullptr;
    zel::entry::init_gui m_init_gui = nullptr;
    zel::entry::get_collection_interface m_get_collection_interface = nullptr;
    zel::entry::get_name m_get_name = nullptr;
    zel::entry::get_collection_id m_get_collection_id = nullptr;

    const subcollection_map* m_subcollections = nullptr;
    bool m_initialised = false; // _init_zellib has been called
    bool m_freed = false;
};
