// The design's collection data: order settings and accessory amounts.
#include "catalogue/plugin/ext_newloadsave.h"

#include "catalogue/assistants/quorvane_assistant.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/plugin/collection_services.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <climits>
#include <memory>

namespace {

// Keeps the order part of a design, its billing values and accessory amounts, in step with the
// design file. The state lives outside the extension: the billing values in the global
// current_order_settings, the amounts in the collection's accessory objects. New document and
// clear room reset it, saving writes it into two child elements, and loading replaces it before
// after_load has the design scanned for assistants. Without a collection these hooks return and
// change nothing.
constexpr double largest_percentage = 100.0;
// A larger amount in a file is not cut down to this limit but read as the default: 150000 becomes
// 0, so that accessory is not ordered at all.
constexpr int largest_accessory_amount = 100000;

void reset_order_state()
{
    Quorvane_collection* collection = get_collection();
    if (!collection) {
        return;
    }
    load_order_settings(*collection);
    reset_accessory_amounts(*collection);
    remove_collection_assistants(*collection);
}

void read_order_settings(Quorvane_collection& collection, const xml::tag& element)
{
    // A design without a region falls back on the one in the installation's settings file, not on
    // the region of the design that was open before.
    const int id = zel::read_int_value(element, "priceregion",
                                       installation_price_region_id(collection.get_locations().settings_file), 0,
                                       INT_MAX);
    price_region region;
    const bool known = find_price_region(id, region);
    // A region that is unknown or has no positive factor is only logged. Loading goes on, and the
    // id is still passed to apply_price_region together with the known flag.
    if (!known || !(region.factor > 0)) {
        log_error("The design's price region " + std::to_string(id) +
                  (known ? " has no positive price factor" : " is none of the catalogue's price regions") +
                  ": its articles get no price until another region is chosen");
    }
    // The region has to be looked up first, because its rate is the fallback for the design's own.
    // With a region rate of 21, a file without "vat_rate" gets 21, and so does one that says 120,
    // which lies above the limit of 100.
    const double vat_default = known ? region.default_vat.to_double() : collection.get_default_vat_rate();
    const double vat_rate = zel::read_double_value(element, "vat_rate", vat_default, 0.0, largest_percentage);
    apply_price_region(id, region, known, vat_rate);
    current_order_settings.installation_cost_percentage = zel::read_double_value(
        element, "install_cost_rate", get_default_installation_cost_percentage(), 0.0, largest_percentage);
}

// Sets only the accessories the file lists, so the caller must have put all amounts to 0
// beforehand. Amounts are set, not added: entries of 3 and then 5 for one id give 5.
void read_accessory_amounts(const Quorvane_collection& collection, const xml::tag& element)
{
    const auto index = build_accessory_index(collection);
    int position = 0;
    // The loop has no step of its own: it relies on get_subtag to move position past the tag it
    // found, and ends at the first null.
    while (const xml::tag* accessory = element.get_subtag("accessory", position)) {
        const std::string id = zel::read_text_value(*accessory, "id", "");
        const int amount = zel::read_int_value(*accessory, "amount", 0, 0, largest_accessory_amount);
        auto found = index.find(id);
        if (found != index.end()) {
            // The index leads to the collection's own accessory objects, so this changes the
            // amounts that write_collection_data later saves.
            found->second->set_amount(amount);
        } else if (amount != 0) {
            log_error("The design orders " + std::to_string(amount) + " of the accessory \"" + id +
                      "\", which the catalogue does not hold; they are left out of the order");
        }
    }
}

} // namespace

ext_qrv_newloadsave::ext_qrv_newloadsave() = default;
ext_qrv_newloadsave::~ext_qrv_newloadsave() = default;

std::string ext_qrv_newloadsave::get_default_extension()
{
    return "zelqv";
}

std::string ext_qrv_newloadsave::get_save_filter()
{
    // The text before the bar is what the user reads; the patterns after it decide which files are
    // listed.
    return "ZEL2 Quorvane files (*.zelqv)|*.zelqv;*.xml";
}

std::string ext_qrv_newloadsave::get_open_filter()
{
    return "ZEL2 Quorvane files (*.zelqv, *.xml)|*.zelqv;*.xml";
}

void ext_qrv_newloadsave::on_new_document()
{
    reset_order_state();
}

void ext_qrv_newloadsave::on_clear_room()
{
    reset_order_state();
}

void ext_qrv_newloadsave::write_collection_data(xml::tag* element)
{
    Quorvane_collection* collection = get_collection();
    if (!element || !collection) {
        return;
    }
    // The rates are saved as they stand, so a reopened design keeps its own VAT rate even when its
    // region's default differs.
    const order_settings& s = current_order_settings;
    auto settings = std::make_unique<xml::tag>("order_settings");
    zel::add_value(*settings, "vat_rate", s.vat_rate);
    zel::add_value(*settings, "install_cost_rate", s.installation_cost_percentage);
    zel::add_value(*settings, "priceregion", s.price_region_id);
    // release hands the finished tag over to the parent element; until then the unique_ptr frees
    // it should an add_value throw.
    element->add_subtag(settings.release());

    auto accessories = std::make_unique<xml::tag>("accessories");
    for (const refcount_ptr<zel::accessory>& accessory : get_all_accessories(*collection)) {
        // Zero amounts can be left out because reading starts from 0. Amounts of 0, 2 and 0 give a
        // single "accessory" entry.
        if (accessory->get_amount() != 0) {
            auto entry = std::make_unique<xml::tag>("accessory");
            zel::add_value(*entry, "id", accessory->get_id());
            zel::add_value(*entry, "amount", accessory->get_amount());
            accessories->add_subtag(entry.release());
        }
    }
    element->add_subtag(accessories.release());
}

void ext_qrv_newloadsave::read_collection_data(const xml::tag* element, zel::version, zel::version)
{
    Quorvane_collection* collection = get_collection();
    if (!collection) {
        return;
    }
    // A null element, as well as one without "order_settings", leads to the installation's values
    // below.
    const xml::tag* settings = element ? element->get_subtag("order_settings") : nullptr;
    if (settings) {
        read_order_settings(*collection, *settings);
    } else {
        load_order_settings(*collection);
    }
    // This must come before the amounts are read and also run when the file has no "accessories";
    // otherwise amounts of the previous design would stay in the order.
    reset_accessory_amounts(*collection);
    if (const xml::tag* accessories = element ? element->get_subtag("accessories") : nullptr) {
        read_accessory_amounts(*collection, *accessories);
    }
}

void ext_qrv_newloadsave::after_load(zel::version, zel::version)
{
    Quorvane_collection* collection = get_collection();
    zel::p_interface* host = collection ? collection->get_host() : nullptr;
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    zel::assistant_manager* manager = space ? space->get_assistant_manager() : nullptr;
    // The scan works on the design's object space, so it belongs here, after loading, and not in
    // read_collection_data.
    if (manager && manager->use_assistants()) {
        zel::scan_design_for_assistants(space);
    }
}
