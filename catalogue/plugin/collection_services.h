// Services of the collection that several parts of the plug-in share: the
// accessories of the catalogue with the amounts the current design orders,
// and the plug-in's design assistants in the current design. The accessory
// catalogue itself is the collection's (get_accessory_categories and
// get_accessory_index, lookup-only accessories in the index only).
#pragma once

#include "util/refcount_ptr.h"

#include <map>
#include <string>
#include <vector>

class Quorvane_collection;
namespace zel {
class accessory;
}

// Every accessory of the categories, in category, sub-category and catalogue
// order; lookup-only accessories are in no category and so never here.
std::vector<refcount_ptr<zel::accessory>> get_all_accessories(const Quorvane_collection& collection);
// The accessories of get_all_accessories by id; of two with one id the first stays.
std::map<std::string, refcount_ptr<zel::accessory>> build_accessory_index(const Quorvane_collection& collection);
// Sets the amount of every accessory of get_all_accessories to 0.
void reset_accessory_amounts(const Quorvane_collection& collection);
// Any accessory of the catalogue by id (lookup-only ones too), or an empty pointer.
refcount_ptr<zel::accessory> find_accessory(const Quorvane_collection& collection, const std::string& id);

// Takes every assistant of the plug-in out of the current design's assistant
// manager and destroys it; the program's own assistants stay. Nothing without
// a design or an assistant manager.
void remove_collection_assistants(Quorvane_collection& collection);
// While the design's manager uses assistants: creates those the design calls
// for and asks them to evaluate; otherwise removes the plug-in's assistants.
void update_collection_assistants(Quorvane_collection& collection);

// Before any document of the design is built: marks the end sides and
// interiors next to rounded corner elements, then the Brantel elements under
// a top plate. Nothing without a design.
void prepare_design_for_order(Quorvane_collection& collection);
