// The plug-in loader: binding the entry points in their order, initialising
// with a guard that always lets the plug-in release what it made, and the
// loader's fixed failure texts.
#include "Main/collection/collection.h"

#include "Common/collection/col_interface.h"
#include "modelbase/debug.h"
#include "platform/dll/dll.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <stdexcept>
#include <typeinfo>

namespace {

// Throw-site values of the loader, as the system's logs name them.
constexpr int init_failed_line = 117;
constexpr int subcollection_line = 165;

// Libraries that must stay loaded until the process ends.
std::vector<std::unique_ptr<platform::dll>>& kept_libraries()
{
    // Built at the first call, so a run in which no library has to be kept never creates the list.
    static std::vector<std::unique_ptr<platform::dll>> kept;
    return kept;
}

} // namespace

// Works in a fixed order: load, bind, initialise. If a step throws, the destructor does not run,
// only the members are destroyed, which unloads the library. That is why initialise() has to call
// release_plugin() itself on its failure paths.
collection::collection(const std::string& file_name, zel::p_interface* host, const std::string& box_caption)
    : m_file_name(file_name)
{
    try {
        m_library = std::make_unique<platform::dll>(file_name);
    } catch (const platform::dll_error& e) {
        log_error("Could not load dll " + file_name + ": " + e.system_message());
        throw;
    }
    if (m_library->was_loaded_ahead()) {
        log_trace("Collection library loaded ahead on a worker thread");
    }
    log_trace("collection constructor start");
    bind_entry_points();
    log_trace("collection constructor got function addresses");
    initialise(host, box_caption);
    log_trace("collection constructor end");
}

collection::~collection()
{
    // The body runs before the members are destroyed, so _free_zellib is called while m_library
    // still keeps its code mapped.
    if (m_initialised && !m_freed) {
        release_plugin();
    }
}

// Looks up every entry point before one of them is called. A missing name therefore fails the
// construction while m_initialised is still false, and _free_zellib is not called for a plug-in
// that never started.
void collection::bind_entry_points()
{
    namespace entry = zel::entry;
    try {
        m_init_zellib = m_library->get_proc_address<entry::init_zellib>(entry::init_zellib_name);
        // The same exported name is bound again below as m_get_name; this pointer serves the
        // single call in initialise().
        m_name_once = m_library->get_proc_address<entry::get_name>(entry::get_name_name);
        m_get_version = m_library->get_proc_address<entry::get_version>(entry::get_version_name);
        m_get_map = m_library->get_proc_address<entry::get_map>(entry::get_map_name);
        m_free_zellib = m_library->get_proc_address<entry::free_zellib>(entry::free_zellib_name);
        m_init_language = m_library->get_proc_address<entry::init_language>(entry::init_language_name);
        m_init_gui = m_library->get_proc_address<entry::init_gui>(entry::init_gui_name);
        m_get_collection_interface =
            m_library->get_proc_address<entry::get_collection_interface>(entry::get_collection_interface_name);
        m_get_name = m_library->get_proc_address<entry::get_name>(entry::get_name_name);
        m_get_collection_id = m_library->get_proc_address<entry::get_collection_id>(entry::get_collection_id_name);
    } catch (const platform::dll_error& e) {
        log_error("Could not bind " + m_file_name + ": " + e.system_message());
        throw;
    }
}

void collection::initialise(zel::p_interface* host, const std::string& box_caption)
{
    try {
        log_trace("collection constructor initializing collection");
        // Set before the call, not after it: if _init_zellib throws halfway, release_plugin()
        // would otherwise return early and leave behind what the plug-in had already made.
        m_initialised = true;
        m_init_zellib(host);
        log_trace("collection constructor initialization complete");
        m_name_once();
        // A std::runtime_error from either question does not fail the construction. If the id was
        // read and the version call throws, the id stays and only the version gets the substitute
        // text; if the id call throws, the id stays empty as well.
        try {
            std::string id;
            m_get_collection_id(&id);
            m_collection_id = id;
            std::string version;
            m_get_version(&version);
            m_version = version;
        } catch (const std::runtime_error&) {
            m_version = "Version info not available";
        }
        log_trace("collection constructor acquiring subcollections");
        // Points at a map that belongs to the plug-in, not at a copy, so it may be used only until
        // _free_zellib runs.
        m_subcollections = m_get_map();
    } catch (const zel_exception&) {
        release_plugin();
        // Has to run inside the handler, where the exception is still the current one. Once it is
        // rethrown, the constructor's unwinding destroys m_library, and with it the type
        // information of an exception defined in the plug-in.
        keep_library_for_current_exception();
        throw;
    } catch (const std::exception& e) {
        // The message is copied into a string of the program before the plug-in is released. The
        // library need not be kept here: the caught exception is destroyed when this handler is
        // left, before the constructor's members are, and a new exception travels on.
        std::string text = "Error initializing " + m_file_name + ".\n" + e.what();
        platform::ui::tell(platform::ui::current_user_interaction(), box_caption, text);
        log_error(text);
        release_plugin();
        throw zel_msg_exception("collection::collection", collection_loader_file, init_failed_line, "Init Failed");
    } catch (...) {
        release_plugin();
        keep_library_for_current_exception();
        throw;
    }
}

void collection::release_plugin() noexcept
{
    if (m_freed || !m_initialised) {
        return;
    }
    // Marked before the call, so a _free_zellib that throws is not run a second time by free() or
    // the destructor.
    m_freed = true;
    // Dropped first because the map goes away with the plug-in's data.
    m_subcollections = nullptr;
    try {
        m_free_zellib();
    } catch (const std::exception& e) {
        log_error("Exception while freeing " + m_file_name + ": " + e.what());
    } catch (...) {
        log_error("Exception while freeing " + m_file_name);
    }
}

void collection::keep_library_for_current_exception() noexcept
{
    // Null when no exception is being handled; there is then nothing to keep the library for.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type || !m_library) {
        return;
    }
    Dl_info type_place{};
    Dl_info library_place{};
    // dladdr tells which loaded module an address lies in. If the exception's type and
    // _init_zellib share a base address, the plug-in defines the type. A type that lies in the
    // main program has another base, and the library is unloaded as usual. A failed lookup counts
    // as not shared.
    if (dladdr(type, &type_place) != 0 && dladdr(reinterpret_cast<void*>(m_init_zellib), &library_place) != 0 &&
        type_place.dli_fbase == library_place.dli_fbase) {
        log_error("Keeping " + m_file_name + " loaded: it failed with an exception type of its own");
        try {
            // Moving the pointer out leaves m_library empty, so the unwinding unloads nothing. If
            // the vector cannot grow, the move has not happened yet and m_library still owns the
            // library for the handler below.
            kept_libraries().push_back(std::move(m_library));
        } catch (...) {
            (void)m_library.release(); // no room to keep it: never unloaded
        }
    }
}

void collection::require_loaded(const char* function) const
{
    // Guards the bound function pointers, which stay non-null after the library is unloaded and
    // would then lead into unmapped memory.
    if (m_freed || !m_library || !m_library->is_loaded()) {
        throw zel_msg_exception(function, collection_loader_file, 0, "Collection " + m_file_name + " is no longer loaded");
    }
}

std::string collection::get_name() const
{
    require_loaded("collection::get_name");
    const char* name = m_get_name();
    // Copies the plug-in's characters at once, so the result outlives the library; a null answer
    // becomes an empty name.
    return name ? std::string(name) : std::string();
}

refcount_ptr<subcollection> collection::get_subcollection(const std::string& name) const
{
    require_loaded("collection::get_subcollection");
    // A plug-in that returned no map is treated like one whose map lacks the name: both end in the
    // exception below.
    if (m_subcollections) {
        auto it = m_subcollections->find(name);
        if (it != m_subcollections->end()) {
            return it->second;
        }
    }
    throw zel_msg_exception("collection::get_subcollection", collection_loader_file, subcollection_line,
                            "Could not find subcollection '" + name + "' in collection.");
}

std::vector<std::string> collection::get_subcollection_names() const
{
    require_loaded("collection::get_subcollection_names");
    std::vector<std::string> names;
    if (m_subcollections) {
        for (const auto& entry : *m_subcollections) {
            names.push_back(entry.first);
        }
    }
    return names;
}

void collection::init_language(const std::string& language)
{
    require_loaded("collection::init_language");
    m_init_language(language);
}

void collection::init_gui()
{
    require_loaded("collection::init_gui");
    m_init_gui();
}

col_interface* collection::get_collection_interface() const
{
    require_loaded("collection::get_collection_interface");
    return m_get_collection_interface();
}

void collection::free()
{
    // Returns early only when both halves are done. If the plug-in was released but the library is
    // still loaded, release_plugin() does nothing and the unloading is tried again.
    if (m_freed && (!m_library || !m_library->is_loaded())) {
        return;
    }
    // Must precede the unloading, since _free_zellib is code inside the library.
    release_plugin();
    if (m_library) {
        m_library->free();
    }
}
