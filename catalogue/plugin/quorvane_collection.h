// Quorvane_collection: the plug-in's one collection object. Its construction
// opens the catalogue database and loads the catalogue (translations, the
// retailer's texts, colours with the colour texture table, the assistants'
// pictures, accessories, extra-object categories, constants),
// creates the catalogue window and the drawing sections; init registers the
// catalogue layers and creates the seven subcollections; free releases what
// must go before the plug-in is unloaded. The object itself lives until the
// unload.
#pragma once

#include "catalogue/base/languages.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/data/plugin_files.h"
#include "catalogue/plugin/dll_collection.h"
#include "catalogue/plugin/qrv_extensions.h"
#include "catalogue/plugin/quorvane_interface.h"
#include "catalogue/plugin/subcollections.h"
#include "modelbase/eo/eo_catalogue.h"
#include "modelbase/translation_repository.h"
#include "util/ahead_task.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The collection's identifier.
inline constexpr const char* quorvane_collection_id = "001001";


class Quorvane_collection : public dll_collection, public loaded_catalogue
{
public:
    // Exceptions of the construction (the database cannot be opened, the
    // translations, colours or constants cannot be loaded) pass to the caller;
    // the catalogue window is gone by then. What the colour load registered
    // stays until free_collection takes it back. The colour tables' rows come
    // from `colour_rows` (a worker's read_colour_rows of the same database,
    // asked for only when the colours are loaded, and read there when the
    // worker has not begun); without it, or for the tables it left out, the
    // colour load reads them itself.
    Quorvane_collection(zel::p_interface* host, plugin_locations where,
                        zel::ahead_task<TdmQuorvane::colour_rows> colour_rows = {});
    ~Quorvane_collection() override;

    // Registers the catalogue layers, then creates the subcollections in their
    // order; an exception of a subcollection passes, those before it stay.
    void init() override;
    // Takes back the layers and destroys the catalogue window, the Tools menu
    // items and the print options; safe to repeat.
    void free() override;
    // The base operation; then the main-menu and print extensions re-label theirs.
    void init_language(const std::string& language) override;

    // Opens the document with QDesktopServices.
    void open_plugin_document(const std::string& relative_path, const std::string& anchor) const override;

    // Stores the edition. The retailer edition puts the retailer's texts over
    // the catalogue's texts of the same keys (keys only the retailer has are
    // not added); every other edition puts the catalogue's own texts back.
    // Editions 2 to 4 paint the logo white, edition 1 loads it again from its
    // file. The caller loads the order settings again afterwards, so that the
    // edition's list flags apply.
    void set_edition(int new_edition);

    // (name, file in the image folder) of the assistants' pictures.
    static const std::vector<std::pair<const char*, const char*>>& assistant_icon_table();
    // In the order get_extension tries them.
    std::array<interface_extension*, 11> get_extensions_in_order();
    interface_extension* get_mail_extension() { return &mail; }
    ext_qrv_mainmenu& get_mainmenu() { return mainmenu; }
    ext_qrv_print& get_print() { return print; }
    ext_qrv_cmdline& get_cmdline() { return cmdline; }

private:
    void create_drawing_sections();
    void load_assistant_icons();
    void use_retailer_texts(bool use);

    // The catalogue's own texts of the keys the retailer edition replaced.
    std::map<std::string, std::unique_ptr<zel::dict_entry>> replaced_texts;

    refcount_ptr<subcollection_doors> doors;
    refcount_ptr<subcollection_interiors> interiors;
    refcount_ptr<subcollection_turningdoors> turningdoors;
    refcount_ptr<subcollection_brekko> brekko;
    refcount_ptr<subcollection_various> various;
    refcount_ptr<subcollection_brantel> brantel;
    refcount_ptr<subcollection_velmo> velmo;

    ext_qrv_mainmenu mainmenu;
    ext_qrv_newloadsave newloadsave;
    ext_qrv_order_settings order_settings;
    ext_qrv_adjustroom adjustroom;
    ext_qrv_print print;
    ext_qrv_mail mail;
    ext_qrv_ui ui;
    ext_qrv_cmdline cmdline;
    ext_qrv_3dtools tools_3d;
    ext_qrv_export exporter;
    ext_qrv_assistants assistants;

    Quorvane_interface collection_interface;

    // The workers that read ahead for the construction: they are done, or
    // found their work done here, and are joined when the collection goes.
    zel::joined_threads ahead_workers;
};
