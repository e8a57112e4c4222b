// collection_manager: the known collection definitions by id and version, the
// activation of one of them (loading its plug-in) and the host object every
// plug-in it loads receives.
#pragma once

#include "Main/app/interface_impl.h"
#include "Main/collection/collection.h"
#include "Main/collection/collection_definition.h"
#include "util/refcount_ptr.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class collection_manager
{
public:
    using version_map = std::map<zel::version, zel::collection_definition>;

    // The host is built with the main window, the application object and the
    // program's translation repository (none owned, any may be null).
    collection_manager(QWidget* main_window, QApplication* application, zel::translation_repository* translations);
    // Frees the active plug-in (once) while the host it was given still exists.
    ~collection_manager();
    collection_manager(const collection_manager&) = delete;
    collection_manager& operator=(const collection_manager&) = delete;

    std::vector<std::string> get_collection_ids() const;
    // Ascending; empty for an unknown id.
    std::vector<zel::version> get_versions(const std::string& id) const;
    // A copy; throws "Could not find collection id in map" or "Could not find collection version in map".
    zel::collection_definition get_collection_definition(const std::string& id, const zel::version& version) const;
    // Loads the plug-in of that definition and makes it the active collection.
    // Any failure leaves the manager unchanged and passes to the caller.
    refcount_ptr<collection> activate_collection(const std::string& id, const zel::version& version);
    // Frees the active collection's plug-in; nothing without one.
    void free_all();

    // Replaces the definitions by those of the *.zcd files (pattern, letter case
    // ignored) in the sub-folders of `folder`; the first of two with the same
    // id and version stays. A file that cannot be read is skipped with an
    // error line naming it.
    void read_definitions(const std::filesystem::path& folder, const std::string& pattern);

    const refcount_ptr<collection>& get_active() const { return active; }
    zel::p_interface& get_host() { return host; }
    // Caption of the message box of a failed plug-in initialisation.
    void set_box_caption(std::string caption) { m_box_caption = std::move(caption); }

private:
    // The definition of that id and version, or the two look-up failures at the caller's throw sites.
    const zel::collection_definition& find_definition(const std::string& id, const zel::version& version,
                                                      const char* function, int id_line, int version_line) const;
    void read_definition_folder(const std::filesystem::path& folder, const std::string& pattern,
                                const std::filesystem::path& collections_folder);

    refcount_ptr<collection> active;
    std::map<std::string, version_map> definitions;
    zel::interface_impl host;
    std::string m_box_caption = "ZEL2";
};

// Whether a file name matches a pattern of '*' and '?', letter case ignored.
bool matches_pattern(const std::string& name, const std::string& pattern);
