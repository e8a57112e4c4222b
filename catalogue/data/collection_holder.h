// The plug-in's one collection object, the accessors through which every part
// of the plug-in reaches it, and the start-up step that creates it. Declared
// here for every level; defined by the assembly (plugin/collection_holder.cpp).
#pragma once

#include "catalogue/data/plugin_files.h"
#include "util/refcount_ptr.h"

class Quorvane_collection;
class loaded_catalogue;
namespace zel {
class p_interface;
}

// Empty until _init_zellib; released when the plug-in is unloaded.
extern refcount_ptr<Quorvane_collection> collection_holder;

// The collection, or null before _init_zellib.
Quorvane_collection* get_collection();
// What the collection loaded, or null before _init_zellib: the collection
// as the code below the assembly sees it.
loaded_catalogue* get_loaded_catalogue();
// The collection's host interface at the moment of the call, or null.
zel::p_interface* current_host();

// Builds the collection for the host and loads what the plug-in needs before
// the program sees it: settings, the installation's edition, billing values,
// mail templates. An exception
// while the collection is constructed leaves the holder empty.
void create_collection(zel::p_interface* host, const plugin_locations& where);

// What _free_zellib does: the collection's free, then whatever the plug-in
// still holds registered with the program or as windows, also when the
// collection was never created. Safe to repeat.
void free_collection();
