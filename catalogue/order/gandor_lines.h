// The Gandor interior in the ORDER document: its block (information table,
// its own line, the lines of the doors in front of it with their charges,
// the outer-side charge, the top, the shelf-light accessories, the part
// lines and remarks, the colour table) and the line makers of that block.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

#include <vector>

namespace zel {
class gandor_interior;
class gandor_shelf;
class interior;
namespace doors {
class door;
class system;
} // namespace doors
} // namespace zel

namespace printer {

class dr_document_builder;
class document;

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

// The block of a Gandor interior in the interiors section.
void add_gandor_interior_block(dr_document_builder& builder, zel::gandor_interior* interior,
                               const refcount_ptr<document>& d);
// The table with the interior's name and letter (sets the builder's letter
// code): type, grip, elements, height, depth, colour, the first module's
// width and the outer sides' thickness.
void add_gandor_info_table(dr_document_builder& builder, zel::gandor_interior* interior,
                           const refcount_ptr<document>& d);
// One Gandor door: an unpriced line naming its free grip sides (with its
// decor profile and cover lines), a line per segment from the last to the
// first sharing the door's segment charge (the first with the finish lines),
// the charge for segments beyond the interior's one and the discount of a
// door without grip profile. Null: nothing.
void add_gandor_door_lines(dr_document_builder& builder, zel::doors::door* door, zel::doors::system* system,
                           const refcount_ptr<article_entry_tree_builder>& tree);
// The charge for the outer sides of a Gandor line that names an article for
// them: "PRN_CHARGE_OUTER_SIDE - NNmm"; nothing for other lines.
void add_outer_side_charge_line(zel::interior* interior, const refcount_ptr<article_entry_tree_builder>& tree);
// The Gandor top's line of every top shelf (flag "FLAG_CONTEXT_MENU_NONE")
// that holds lights or rods, unpriced; a bare top is not listed.
void add_gandor_top_shelf_lines(dr_document_builder& builder, zel::gandor_interior* interior,
                                const refcount_ptr<article_entry_tree_builder>& tree);
// Turns the shelf's line into the Gandor top's ("ODN_GANDOR_TOP", with
// " (ODN_ROD)" over rods, no price) when the shelf is the top and holds
// lights or rods, clears keep for a bare top, and lists the shelf's lights
// under the line whatever the shelf. Null shelf: nothing.
void add_gandor_top_lines(zel::gandor_shelf* shelf, const refcount_ptr<article_entry_tree_builder>& tree,
                          const refcount_ptr<article_entry>& parent, bool& keep);

} // namespace printer
