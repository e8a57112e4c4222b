// The collection manager: definitions read from the collections folder,
// activation with its trace lines and fixed failure texts, release.
#include "Main/collection/collection_manager.h"

#include "modelbase/debug.h"
#include "util/paths.h"
#include "util/zel_exception.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Scans the sub-folders of one folder for definition files, files them under id and then version,
// and loads the plug-in of a chosen pair. read_definitions has to run before any look-up can
// succeed, since it alone fills the map. Both get_collection_definition and activate_collection go
// through find_definition, which throws through this helper when the id or the version is missing.
// An activated collection holds a pointer to the manager's own host, so the order of release at
// the end matters.
[[noreturn]] void fail(const char* function, int line, const char* message)
{
    throw zel_msg_exception(function, collection_loader_file, line, message);
}

} // namespace

collection_manager::collection_manager(QWidget* main_window, QApplication* application,
                                       zel::translation_repository* translations)
    : host(main_window, application, translations)
{
}

collection_manager::~collection_manager()
{
    // The plug-in may still call its host while it releases what it made.
    if (active && !active->is_freed()) {
        active->free();
    }
    // Members are destroyed in reverse order of declaration, so host goes before active. Dropping
    // the reference here lets go of the collection while the host still exists.
    active = refcount_ptr<collection>();
}

std::vector<std::string> collection_manager::get_collection_ids() const
{
    std::vector<std::string> ids;
    for (const auto& entry : definitions) {
        ids.push_back(entry.first);
    }
    return ids;
}

std::vector<zel::version> collection_manager::get_versions(const std::string& id) const
{
    std::vector<zel::version> versions;
    // find is used rather than operator[], so asking for an unknown id adds no empty entry.
    auto found = definitions.find(id);
    if (found != definitions.end()) {
        for (const auto& entry : found->second) {
            versions.push_back(entry.first);
        }
    }
    return versions;
}

const zel::collection_definition& collection_manager::find_definition(const std::string& id,
                                                                     const zel::version& version,
                                                                     const char* function, int id_line,
                                                                     int version_line) const
{
    // The id and the version are looked up in two steps so that each failure has its own message
    // and line number. The returned reference points into the map and is valid only until
    // read_definitions clears it.
    auto found = definitions.find(id);
    if (found == definitions.end()) {
        fail(function, id_line, "Could not find collection id in map");
    }
    auto definition = found->second.find(version);
    if (definition == found->second.end()) {
        fail(function, version_line, "Could not find collection version in map");
    }
    return definition->second;
}

zel::collection_definition collection_manager::get_collection_definition(const std::string& id,
                                                                         const zel::version& version) const
{
    // 254 and 259 are the line numbers reported for a missing id and a missing version. They are
    // passed by hand and don't follow the position of this call.
    return find_definition(id, version, "collection_manager::get_collection_definition", 254, 259);
}

refcount_ptr<collection> collection_manager::activate_collection(const std::string& id, const zel::version& version)
{
    log_trace("colmgr->activate_collection, id: " + id);
    log_trace("colmgr->activate_collection, version: " + version.str());
    const std::string path =
        find_definition(id, version, "collection_manager::activate_collection", 275, 280).get_main_dll();
    log_trace("colmgr->activate_collection, full collection name found: " + path);
    log_trace("colmgr->activate_collection, loading collection");
    // The plug-in receives the address of the host member, so the manager must outlive its use of
    // that pointer.
    refcount_ptr<collection> loaded(new collection(path, &host, m_box_caption));
    // Assigned only after the constructor has returned. If loading throws, the previous collection
    // is still the active one.
    active = loaded;
    log_trace("colmgr->activate_collection, collection loaded");
    return active;
}

void collection_manager::free_all()
{
    if (active) {
        active->free();
    }
}

void collection_manager::read_definitions(const fs::path& folder, const std::string& pattern)
{
    // Clearing first means that a folder without matching files leaves no definitions at all.
    definitions.clear();
    std::error_code ec;
    for (const fs::path& entry : util::sorted_entries(folder)) {
        if (fs::is_directory(entry, ec)) {
            read_definition_folder(entry, pattern, folder);
        }
    }
}

void collection_manager::read_definition_folder(const fs::path& folder, const std::string& pattern,
                                                const fs::path& collections_folder)
{
    std::error_code ec;
    for (const fs::path& entry : util::sorted_entries(folder)) {
        // With an error code, is_directory answers false on failure instead of throwing. Such an
        // entry goes on to the read below, where an exception is caught.
        if (!matches_pattern(entry.filename().string(), pattern) || fs::is_directory(entry, ec)) {
            continue;
        }
        // The try block is inside the loop, so a file that throws costs only its own definition
        // and the scan goes on.
        try {
            zel::collection_definition definition;
            if (!definition.read_from_file(entry, collections_folder)) {
                continue;
            }
            // A version already known for the id keeps the definition read first.
            definitions[definition.get_collection_id()].emplace(definition.get_version(), definition);
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, "Collection definition " + entry.string() + " skipped: " + e.what());
        } catch (...) {
            get_debug().log(DEBUG_ERROR, "Collection definition " + entry.string() + " skipped");
        }
    }
}

bool matches_pattern(const std::string& name, const std::string& pattern)
{
    const std::string text = util::to_lower_ascii(name);
    const std::string wild = util::to_lower_ascii(pattern);
    // Iterative match with one backtrack point for the last '*'.
    std::size_t t = 0, p = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < wild.size() && (wild[p] == '?' || wild[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < wild.size() && wild[p] == '*') {
            // Let the star match nothing at first, and remember where in the name to resume if
            // that proves too short.
            star = p++;
            resume = t;
        } else if (star != std::string::npos) {
            // Mismatch after a star: the star takes one more character and the rest of the pattern
            // is tried again. For "a.b.zcd" and "*.zcd", the first dot matches but 'b' is not 'z',
            // so matching restarts at 'b', and the second dot then leads to a full match.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can match nothing, may remain: "abc" matches
    // "abc*" but not "abc?".
    while (p < wild.size() && wild[p] == '*') {
        ++p;
    }
    return p == wild.size();
}
