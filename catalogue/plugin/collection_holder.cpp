// The global collection holder and the plug-in's start-up.
#include "catalogue/data/collection_holder.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/data/catalogue_models.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/data/mail_templates.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/dialogs/production_drawings_form.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawings/production_drawings.h"
#include "catalogue/editing/caravo_extra_filling_tool.h"
#include "catalogue/editing/country_style_tool.h"
#include "catalogue/editing/distance_tool.h"
#include "catalogue/editing/door_part_tools.h"
#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/lines/dalent/dalent_island_line.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/plugin/door_tools_wiring.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/plugin/plugin_dialogs.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/rules/rule_parameters.h"
#include "modelbase/article/repositories.h"
#include "modelbase/translation_repository.h"
#include "util/zel_exception.h"


refcount_ptr<Quorvane_collection> collection_holder;

Quorvane_collection* get_collection()
{
    return collection_holder.get();
}

loaded_catalogue* get_loaded_catalogue()
{
    return collection_holder.get();
}

zel::p_interface* current_host()
{
    Quorvane_collection* collection = get_collection();
    return collection ? collection->get_host() : nullptr;
}

namespace {

// The production drawings behind the Tools dialog and the command line.
void install_production_drawings()
{
    get_production_drawing_export() = [](bool production, bool glass_order, const std::string& location,
                                         std::vector<std::string>& progress) {
        zel::drawings::production_drawing_generator generator;
        return generator.generate(production, glass_order, location, &progress, current_host());
    };
    get_collection()->get_cmdline().set_generator(
        [](bool sloped_door, bool sloped_glass, const std::filesystem::path& folder) {
            zel::drawings::production_drawing_generator generator;
            return generator.generate(sloped_door, sloped_glass, folder.string(), nullptr, current_host());
        });
}

} // namespace

void create_collection(zel::p_interface* host, const plugin_locations& where)
{
    // The colour tables' rows are read on a worker, through a connection of
    // its own, while the catalogue's rules and door tools are set up here; the
    // colour load asks for them (and reads them itself if the worker has not
    // begun by then) and makes the colours from them.
    zel::ahead_task<TdmQuorvane::colour_rows> colour_rows(
        [file = where.database_file] { return TdmQuorvane::read_colour_rows(file); });
    begin_start_problems();
    try {
        catalogue_translations.set_language("English");
        // Every catalogue load starts the drawers' grip type afresh.
        zel::drawer::reset_last_grip_type();
        register_rule_parameters();
        build_interior_policies();
        zel::doors::build_door_descriptors();
        zel::doors::register_placement_strategies();
        zel::doors::register_door_factories(door_style_factories());
        // Before the collection makes its frames: they look up what the door tools offer.
        zel::doors::wire_door_tools();
        collection_holder =
            refcount_ptr<Quorvane_collection>(new Quorvane_collection(host, where, std::move(colour_rows)));
        provide_settings_file(where);
        read_startup_settings(where.settings_file);
        register_catalogue_models(host, where.data_folder / "models");
        if (qrv_settings.edition != Quorvane_collection::edition_regular) {
            get_collection()->set_edition(qrv_settings.edition);
        }
        load_order_settings(*get_collection());
        load_mail_templates();
        install_plugin_dialogs();
        install_production_drawings();
    } catch (const zel_msg_exception& e) {
        zel::doors::unwire_door_tools();
        discard_start_problems();
        const std::string file = where.database_file.string();
        if (e.message().find(file) != std::string::npos) {
            throw;
        }
        // A fault in the database's content: the message names the database.
        ZEL_THROW_MSG(e.message() + "\n(catalogue database " + file + ")");
    } catch (...) {
        zel::doors::unwire_door_tools();
        discard_start_problems();
        throw;
    }
}

void free_collection()
{
    discard_start_problems();
    release_catalogue_tools();
    zel::doors::unwire_door_tools();
    zel::doors::release_doors_mouse_tools();
    zel::doors::release_door_part_tools();
    zel::doors::caravo::release_caravo_extra_filling_tool();
    zel::doors::release_match_to_doors_tool();
    zel::menus::release_distance_tool();
    zel::interiors::release_object_change_tools();
    zel::interiors::release_country_style_tool();
    // The Brantel elements' shared placing visitor and the module's cached tables.
    zel::release_brantel_statics();
    // The Velmo modules' shared resize visitor.
    zel::release_velmo_statics();
    // The Dalent island modules' shared resize visitor.
    zel::release_dalent_island_statics();
    if (Quorvane_collection* collection = get_collection()) {
        collection->free();
    }
    release_plugin_dialogs();
    unregister_all_classes();
    release_layers();
    release_catalogue_window();
    // The policies' cached colour groups go before the colours.
    free_interior_policies();
    zel::doors::release_door_factories();
    zel::doors::release_placement_strategies();
    zel::doors::free_door_descriptors();
    // The last bottom profile offered to a door system, and the Lumo lock's
    // colour lookups, go before the colours and the classes' code.
    zel::doors::release_offered_bottom_profile();
    zel::doors::release_swivel_lock_colors();
    release_catalogue_colours();
    unregister_grip_meshes();
    // The rules hold leaves of the plug-in's classes: they go before it is unloaded.
    zel::article::clear_subcode_repositories();
    zel::article::clear_booltree_node_repositories();
    unregister_rule_parameters();
}
