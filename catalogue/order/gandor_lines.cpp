// The Gandor interior's shelf-light accessories and top line in the ORDER
// document: the transformers, junction boxes and door sensors its lit
// modules need, and the Gandor top with its lights and rods.
#include "catalogue/order/gandor_lines.h"

#include "catalogue/data/accessories.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/gandor_info.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"

namespace printer {

namespace {

constexpr int lights_per_small_transformer = 3;
constexpr int lights_per_large_transformer = 7;

refcount_ptr<article_entry> gandor_accessory_line(const std::string& id, int quantity)
{
    refcount_ptr<article_entry> line(new article_entry);
    line->set_flags(article_entry::flag_no_colour | article_entry::flag_no_size);
    line->set_quantity(quantity);
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    refcount_ptr<zel::accessory> accessory;
    if (catalogue) {
        const auto found = catalogue->get_accessory_index().find(id);
        if (found != catalogue->get_accessory_index().end()) {
            accessory = found->second;
        }
    }
    if (accessory) {
        line->set_description(accessory->get_display_name());
        line->set_article_code(accessory->get_article_code());
    } else {
        get_debug().log(DEBUG_ERROR, "The accessory " + id + " is not in the catalogue: its line is on request");
        line->set_description(catalogue_translations["LIGHT_ACCESSORY_NOT_FOUND"]);
        line->set_price(util::price::on_request());
    }
    return line;
}

} // namespace

gandor_light_accessories gandor_light_accessories_for(const std::vector<int>& lights_per_module)
{
    gandor_light_accessories a;
    int lights = 0;
    int lit_modules = 0;
    for (int count : lights_per_module) {
        if (count > 0) {
            lights += count;
            ++lit_modules;
        }
    }
    if (lights == 0) {
        return a;
    }
    a.large_transformers = lights > lights_per_small_transformer;
    // One large transformer for every started seven lights.
    a.transformers = lights <= lights_per_small_transformer
                         ? 1
                         : (lights + lights_per_large_transformer - 1) / lights_per_large_transformer;
    a.junction_boxes = lit_modules + (a.transformers == 1 && lit_modules >= 3 ? 1 : 0);
    a.door_sensors = lit_modules;
    return a;
}

void add_gandor_shelf_light_transformer_lines(zel::interior* interior,
                                              const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!interior || !dynamic_cast<const gandor_info*>(interior->get_interior_info())) {
        return;
    }
    std::vector<int> lights;
    for (zel::module* m : interior->get_modules()) {
        lights.push_back(m ? static_cast<int>(zel::find_descendants<zel::shelf_light>(m).size()) : 0);
    }
    const gandor_light_accessories a = gandor_light_accessories_for(lights);
    if (a.transformers == 0) {
        return;
    }
    tree->add_entry(gandor_accessory_line(
        a.large_transformers ? "ACC_SHELF_LIGHT_TRAFO_15_SPOTS" : "ACC_SHELF_LIGHT_TRAFO_7_SPOTS", a.transformers));
    tree->add_entry(gandor_accessory_line("ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX", a.junction_boxes));
    tree->add_entry(gandor_accessory_line("ACC_SHELF_LIGHT_DOOR_SENSOR", a.door_sensors));
}

} // namespace printer
