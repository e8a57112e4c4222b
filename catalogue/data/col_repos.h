// The plug-in's process-wide repositories: the catalogue translation repository
// that every catalogue object looks its texts up in, and the three catalogue
// layers (fronts, interiors, panelling) registered with the program, and the
// filter that keeps the plug-in's tools off what the user has hidden.
#pragma once

#include <vector>

namespace zel {
class layers;
class p_interface;
class sized_object;
class translation_repository;
} // namespace zel

// Filled by the collection's construction; lives until the plug-in is unloaded.
extern zel::translation_repository catalogue_translations;
// The decimal separator of the catalogue's language: "." for English and
// before a language is set, "," for the other languages.
char catalogue_decimal_separator();

// Entries of the layer table.
enum catalogue_layer_entry
{
    layer_fronts = 0,     // "LAYER_FRONTS"
    layer_interiors = 1,  // "SUBCOL_1_INTERIORS"
    layer_panelling = 2,  // "SUBCOL_PANELLING"
};

// Registers the three layers with the host, in entry order, under their
// translation keys and catalogue_translations, and keeps the indices it
// answers. Runs once per initialisation of the collection.
void init_layers(zel::p_interface* host);
// The index of a layer entry (0, 1 or 2); 0 before init_layers.
int get_layer(int entry);
// Takes the registered layers back from the host that registered them, last
// first, and resets the table; nothing when none are registered.
void release_layers();

// Whether the object's layer is shown: true for an object on no layer (-1),
// without a layer registry, and for a layer the registry does not hide.
bool is_on_visible_layer(const zel::sized_object* o, const zel::layers* registry);
// The same with the layer registry of the collection's host.
bool is_on_visible_layer(const zel::sized_object* o);
// Drops the objects on hidden layers; the others keep their order.
void remove_hidden_objects(std::vector<zel::sized_object*>& objects, const zel::layers* registry);
void remove_hidden_objects(std::vector<zel::sized_object*>& objects);
