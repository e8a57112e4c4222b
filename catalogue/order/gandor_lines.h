// The Gandor interior's lines in the ORDER document that its shelf lights
// call for.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

#include <vector>

namespace zel {
class interior;
}

namespace printer {

// The electrical accessories of a Gandor interior's shelf lights.
struct gandor_light_accessories
{
    // Seven-spot transformers for 1 to 3 lights, else fifteen-spot ones.
    bool large_transformers = false;
    int transformers = 0;
    int junction_boxes = 0;
    int door_sensors = 0;
};

// By the shelf lights of each module: 1 to 3 lights one small transformer,
// from 4 lights one large transformer per started 7 lights; a junction box
// and a door sensor per lit module, and one junction box more when a single
// transformer feeds 3 or more lit modules. Nothing without lights.
gandor_light_accessories gandor_light_accessories_for(const std::vector<int>& lights_per_module);

// The transformer, junction-box and door-sensor lines of a Gandor interior
// (an interior of another line gets none), from the accessory catalogue; an
// accessory the catalogue lacks is "LIGHT_ACCESSORY_NOT_FOUND" on request.
void add_gandor_shelf_light_transformer_lines(zel::interior* interior,
                                              const refcount_ptr<article_entry_tree_builder>& tree);

} // namespace printer
