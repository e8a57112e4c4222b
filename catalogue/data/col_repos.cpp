// The catalogue translation repository and the layer table.
#include "catalogue/data/col_repos.h"

#include "catalogue/data/collection_holder.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"

#include <array>
#include <vector>

zel::translation_repository catalogue_translations;

char catalogue_decimal_separator()
{
    const std::string& language = catalogue_translations.get_language();
    return language.empty() || language == "English" ? '.' : ',';
}

namespace {

constexpr std::array<const char*, 3> layer_names = {"LAYER_FRONTS", "SUBCOL_1_INTERIORS", "SUBCOL_PANELLING"};

struct layer_table
{
    std::array<int, 3> index{};
    zel::p_interface* host = nullptr; // the host the layers are registered with
    std::vector<int> registered;      // in registration order
};

layer_table catalogue_layers;

} // namespace

void init_layers(zel::p_interface* host)
{
    if (!host) {
        return;
    }
    catalogue_layers.host = host;
    for (std::size_t entry = 0; entry < layer_names.size(); ++entry) {
        int index = host->register_layer(layer_names[entry], &catalogue_translations);
        catalogue_layers.index[entry] = index;
        catalogue_layers.registered.push_back(index);
    }
}

int get_layer(int entry)
{
    return catalogue_layers.index[static_cast<std::size_t>(entry)];
}

void release_layers()
{
    layer_table& table = catalogue_layers;
    if (table.host) {
        for (auto it = table.registered.rbegin(); it != table.registered.rend(); ++it) {
            table.host->unregister_layer(*it);
        }
    }
    table = layer_table{};
}

bool is_on_visible_layer(const zel::sized_object* o, const zel::layers* registry)
{
    if (!o || o->get_layer_index() == -1 || !registry) {
        return true;
    }
    return registry->enabled(o->get_layer_index());
}

namespace {

const zel::layers* host_layers()
{
    zel::p_interface* host = current_host();
    return host ? host->get_layers() : nullptr;
}

} // namespace

bool is_on_visible_layer(const zel::sized_object* o)
{
    return is_on_visible_layer(o, host_layers());
}

void remove_hidden_objects(std::vector<zel::sized_object*>& objects, const zel::layers* registry)
{
    std::erase_if(objects, [registry](const zel::sized_object* o) { return !is_on_visible_layer(o, registry); });
}

void remove_hidden_objects(std::vector<zel::sized_object*>& objects)
{
    remove_hidden_objects(objects, host_layers());
}
