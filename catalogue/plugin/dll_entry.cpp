// The plug-in's plain C entry points. Each forwards to the one collection
// object; the program binds them by name, calls _init_zellib first and
// _free_zellib last, and unloads the library afterwards, which destroys the
// collection with the library's other static objects.
#include "Common/collection/entry_points.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/plugin_files.h"
#include "catalogue/plugin/probe_report.h"
#include "catalogue/plugin/quorvane_collection.h"

ZEL_COLLECTION_EXPORT void _init_zellib(zel::p_interface* host)
{
    create_collection(host, plugin_locations::from_environment());
    get_collection()->init();
}

// Also after a failed _init_zellib, and again after a first call: what the
// plug-in registered with the program and its windows go before the unload.
ZEL_COLLECTION_EXPORT void _free_zellib()
{
    free_collection();
}

ZEL_COLLECTION_EXPORT const char* _get_name()
{
    Quorvane_collection* collection = get_collection();
    return collection ? collection->get_name() : "";
}

ZEL_COLLECTION_EXPORT void _get_version(std::string* version)
{
    *version = dll_collection::get_plugin_version();
}

ZEL_COLLECTION_EXPORT void _get_collection_id(std::string* id)
{
    *id = quorvane_collection_id;
}

ZEL_COLLECTION_EXPORT const subcollection_map* _get_map()
{
    Quorvane_collection* collection = get_collection();
    return collection ? collection->get_subcollections() : nullptr;
}

ZEL_COLLECTION_EXPORT void _init_language(const std::string& language)
{
    if (Quorvane_collection* collection = get_collection()) {
        collection->init_language(language);
    }
}

ZEL_COLLECTION_EXPORT void _init_gui()
{
    if (Quorvane_collection* collection = get_collection()) {
        collection->init_subcollection_guis();
    }
}

ZEL_COLLECTION_EXPORT col_interface* _get_collection_interface()
{
    Quorvane_collection* collection = get_collection();
    return collection ? collection->get_interface() : nullptr;
}

// The catalogue probe's requests (catalogue/probe/probe_entry.h); the program never calls it.
ZEL_COLLECTION_EXPORT bool qrv_probe_request(const std::vector<std::string>& request, std::string* answer)
{
    return answer_probe_request(request, *answer);
}
