// The choice of the start-up collection: the id given with "-c", the only
// collection installed, or the user's choice among several.
#include "Main/app/cls_global.h"

#include "Main/collection/collection_manager.h"
#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"

namespace {

void log_choice(const zel::collection_definition& definition)
{
    log_trace("col_def - dll: " + definition.get_main_dll());
    log_trace("col_def - splash: " + definition.get_splash_image());
    log_trace("col_def - version filename: " + definition.get_version().filename());
}

// The definition of the greatest version known for the id; throws for an id without one.
zel::collection_definition newest_definition(const collection_manager& manager, const std::string& id)
{
    std::vector<zel::version> versions = manager.get_versions(id);
    return manager.get_collection_definition(id, versions.empty() ? zel::version() : versions.back());
}

// The collection chooser: one line per id, "name version" of its newest definition.
zel::collection_definition choose_definition(const collection_manager& manager)
{
    std::vector<std::string> ids = manager.get_collection_ids();
    platform::ui::list_choice choice;
    choice.caption = "ZEL2";
    choice.prompt = "Collections";
    for (const std::string& id : ids) {
        zel::collection_definition definition = newest_definition(manager, id);
        choice.items.push_back(definition.get_collection_name() + " " + definition.get_version().str());
    }
    std::optional<std::size_t> chosen = platform::ui::current_user_interaction().choose_collection(choice);
    if (!chosen || *chosen >= ids.size()) {
        return {};
    }
    return newest_definition(manager, ids[*chosen]);
}

} // namespace

void cls_global::select_collection()
{
    manager->read_definitions(locations.collections_folder, "*.zcd");
    if (!startup_collection_id.empty()) {
        try {
            log_trace("startup collection specified: " + startup_collection_id);
            collection_definition = newest_definition(*manager, startup_collection_id);
            log_choice(collection_definition);
            return;
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("Failed to get collection definition: ") + e.what());
        }
    }
    try {
        std::vector<std::string> ids = manager->get_collection_ids();
        if (ids.empty()) {
            // Nothing to choose from: the program starts without a collection.
            get_debug().log(DEBUG_ERROR, "No collection installed in " + locations.collections_folder.string());
            collection_definition = zel::collection_definition();
            return;
        }
        if (ids.size() == 1) {
            log_trace("startup collection not specified, only 1 collection: " + ids.front());
            collection_definition = newest_definition(*manager, ids.front());
        } else {
            log_trace("startup collection not specified, multiple collections.");
            collection_definition = choose_definition(*manager);
        }
        log_choice(collection_definition);
        return;
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("No collection found: ") + e.what());
    }
    collection_definition = zel::collection_definition();
}
