// Quorvane_collection: the plug-in's one collection object. Its construction
// opens the catalogue database and loads the catalogue (translations, the
// retailer's texts, colours with the colour texture table, the assistants'
// pictures, accessories, extra-object categories, constants),
// creates the catalogue window and the drawing sections; init registers the
// catalogue layers and creates the seven subcollections; free releases what
// must go before the plug-in is unloaded. The object itself lives until the
// unload.
#pragma once

#include "catalogue/core/accessories.h"
#include "catalogue/core/catalogue_colors.h"
#include "catalogue/core/dll_collection.h"
#include "catalogue/core/plugin_files.h"
#include "catalogue/core/qrv_extensions.h"
#include "catalogue/core/quorvane_interface.h"
#include "catalogue/core/subcollections.h"
#include "modelbase/eo/eo_catalogue.h"
#include "modelbase/translation_repository.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The collection's identifier.
inline constexpr const char* quorvane_collection_id = "001001";

// The language names the collection compares the translations' language with.
namespace quorvane_languages {
inline constexpr const char* dutch = "Dutch";
inline constexpr const char* english = "English";
inline constexpr const char* french = "French";
inline constexpr const char* german = "German";
inline constexpr const char* spanish = "Spanish";
} // namespace quorvane_languages

class Quorvane_collection : public dll_collection
{
public:
    // Exceptions of the construction (the database cannot be opened, the
    // translations, colours or constants cannot be loaded) pass to the caller;
    // the catalogue window is gone by then. What the colour load registered
    // stays until free_collection takes it back.
    Quorvane_collection(zel::p_interface* host, plugin_locations where);
    ~Quorvane_collection() override;

    // Registers the catalogue layers, then creates the subcollections in their
    // order; an exception of a subcollection passes, those before it stay.
    void init() override;
    // Takes back the layers and destroys the catalogue window, the Tools menu
    // items and the print options; safe to repeat.
    void free() override;
    // The base operation; then the main-menu and print extensions re-label theirs.
    void init_language(const std::string& language) override;

    // Opens a document shipped in the data folder with the desktop's
    // application for it; nothing when it does not exist.
    void open_plugin_document(const std::string& relative_path) const;

    const plugin_locations& get_locations() const { return locations; }
    double get_default_vat_rate() const { return default_vat_rate; }
    void set_default_vat_rate(double rate) { default_vat_rate = rate; }

    // The editions: the regular one and three made for particular dealers.
    static constexpr int edition_regular = 1;
    static constexpr int edition_retailer = 2;       // the retailer's texts, no logo
    static constexpr int edition_without_prices = 3; // no logo, lists without prices
    static constexpr int edition_without_logo = 4;

    int get_edition() const { return edition; }
    // Stores the edition. The retailer edition puts the retailer's texts over
    // the catalogue's texts of the same keys (keys only the retailer has are
    // not added); every other edition puts the catalogue's own texts back.
    // Editions 2 to 4 paint the logo white, edition 1 loads it again from its
    // file. The caller loads the order settings again afterwards, so that the
    // edition's list flags apply.
    void set_edition(int new_edition);

    // The accessory catalogue in catalogue order, and every accessory (also
    // those offered nowhere) by id.
    const std::vector<refcount_ptr<zel::accessory_category>>& get_accessory_categories() const
    {
        return accessory_categories;
    }
    const std::map<std::string, refcount_ptr<zel::accessory>>& get_accessory_index() const
    {
        return accessory_index;
    }
    // The retailer edition's texts.
    const zel::translation_repository& get_retailer_translations() const { return retailer_translations; }
    // The assistants' button pictures by name (a picture that could not be
    // read is there with texture 0 and size 0 x 0).
    const std::map<std::string, texture_reference>& get_assistant_icons() const { return assistant_icons; }
    // (name, file in the image folder) of the assistants' pictures.
    static const std::vector<std::pair<const char*, const char*>>& assistant_icon_table();
    // The root of the extra-object categories ("EOO_CAT_ROOT").
    const refcount_ptr<zel::eoo_object_category>& get_extra_object_root() const { return extra_object_root; }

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

    plugin_locations locations;
    double default_vat_rate = 0.0;
    int edition = edition_regular;
    // The catalogue's own texts of the keys the retailer edition replaced.
    std::map<std::string, std::unique_ptr<zel::dict_entry>> replaced_texts;
    zel::translation_repository retailer_translations;
    std::vector<refcount_ptr<zel::accessory_category>> accessory_categories;
    std::map<std::string, refcount_ptr<zel::accessory>> accessory_index;
    refcount_ptr<zel::eoo_object_category> extra_object_root;
    std::map<std::string, texture_reference> assistant_icons;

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
};
