// loaded_catalogue: what the plug-in's collection loaded and keeps while it
// lives: its file locations, the edition, the default VAT rate, the accessory
// catalogue, the retailer edition's texts, the assistants' pictures and the
// extra-object categories. The collection (plugin/quorvane_collection.h) is
// one; the code below the assembly reaches it through get_loaded_catalogue()
// (data/collection_holder.h).
#pragma once

#include "catalogue/data/accessories.h"
#include "catalogue/data/catalogue_colors.h"
#include "catalogue/data/plugin_files.h"
#include "modelbase/eo/eo_catalogue.h"
#include "modelbase/translation_repository.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class loaded_catalogue
{
public:
    explicit loaded_catalogue(plugin_locations where) : locations(std::move(where)) {}
    virtual ~loaded_catalogue() = default;
    loaded_catalogue(const loaded_catalogue&) = delete;
    loaded_catalogue& operator=(const loaded_catalogue&) = delete;

    // Opens a document shipped in the data folder with the desktop's
    // application for it, at the anchor when one is given (a page's element
    // id); nothing but a log line when it does not exist.
    virtual void open_plugin_document(const std::string& relative_path, const std::string& anchor) const = 0;

    const plugin_locations& get_locations() const { return locations; }
    double get_default_vat_rate() const { return default_vat_rate; }
    void set_default_vat_rate(double rate) { default_vat_rate = rate; }

    // The editions: the regular one and three made for particular dealers.
    static constexpr int edition_regular = 1;
    static constexpr int edition_retailer = 2;       // the retailer's texts, no logo
    static constexpr int edition_without_prices = 3; // no logo, lists without prices
    static constexpr int edition_without_logo = 4;

    int get_edition() const { return edition; }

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
    // The root of the extra-object categories ("EOO_CAT_ROOT").
    const refcount_ptr<zel::eoo_object_category>& get_extra_object_root() const { return extra_object_root; }

protected:
    plugin_locations locations;
    double default_vat_rate = 0.0;
    int edition = edition_regular;
    zel::translation_repository retailer_translations;
    std::vector<refcount_ptr<zel::accessory_category>> accessory_categories;
    std::map<std::string, refcount_ptr<zel::accessory>> accessory_index;
    refcount_ptr<zel::eoo_object_category> extra_object_root;
    std::map<std::string, texture_reference> assistant_icons;
};
