// The interiors in the order document: the interiors section (one block per
// listed interior: information table, article table, colour table), the
// interior part lists in their fixed type order, the part lines with the
// extras of their kind, and the line makers that boards and interiors share
// (edge bands, back-panel fittings, power transformers, board pieces).
//
// The part lines go through one walk, add_interior_part_entries, that takes
// the objects of one type id out of a list and lists them. What a type adds
// beyond its main line is a row of a dispatch table of hooks: a product line
// fills its row (set_part_line_hook) without touching the walk. Rows without
// a hook give the main line only.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <vector>

class has_board_info;

namespace zel {
class interior_object;
class object;
class object_color;
class pellam_commode_interior;
class Vintravar_interior;
class walled_interior;
} // namespace zel

namespace printer {

class dr_document_builder;
class document;

// ---- The interiors section ----

// The title, then a block for every listed interior of the builder's order
// objects (Pellam bedside interiors are listed with their groups).
void add_interiors_section(dr_document_builder& builder, const refcount_ptr<document>& d);
// The colour that an interior's parts mostly have: the line's rule when the
// object is an interior of a line, else the most frequent colour id of its
// parts (ties to the smaller id); null when none has a colour.
refcount_ptr<zel::object_color> interior_main_color(dr_document_builder& builder, zel::object* o);
// The information table of a walled interior: colour, depth, height, back
// panels and, for lines that list them, the highest drawer position. Sets
// the builder's letter code.
void add_interior_info_table(dr_document_builder& builder, zel::walled_interior* interior,
                             const refcount_ptr<document>& d);
// The information table of a Pellam commode: its colour (no end-of-life
// mark), its total depth with its corpus depth, its total height and, for a
// line that lists them, the highest drawer position. Sets the builder's letter code.
void add_pellam_commode_info_table(dr_document_builder& builder, zel::pellam_commode_interior* commode,
                                   const refcount_ptr<document>& d);
// The article table of a block (the builder's running numbers and totals),
// then its colour table and a blank line.
void write_block_tables(dr_document_builder& builder, const refcount_ptr<article_entry_tree_builder>& tree,
                        const refcount_ptr<document>& d);
// The table with the object's name and letter code alone.
void add_title_table(dr_document_builder& builder, zel::object* o, const refcount_ptr<document>& d);
// "---" for no colour; else the code, with "*" in front for an end-of-life
// or expired colour when marked is set.
std::string color_text(const refcount_ptr<zel::object_color>& colour, bool marked);
// The highest position of the interior's drawers that stand outside drawer
// sub-modules, in the line's position numbers ("12.5", "12"); the translated
// "GT_NOT_APPLICABLE" when none has one.
std::string highest_drawer_position_text(const zel::walled_interior& interior);

// ---- Part lists ----

// The interior's parts in their fixed type order, then its back-panel
// fittings and power transformers, in one group of the tree.
void add_interior_part_lines(dr_document_builder& builder, zel::object* interior,
                             const refcount_ptr<article_entry_tree_builder>& tree);
// The parts of a Sennet bookshelf, its own line first.
void add_sennet_lines(dr_document_builder& builder, zel::object* interior,
                      const refcount_ptr<article_entry_tree_builder>& tree);
// The Vintra variable interior as one article (its first module's, with the
// module count, width, height and drawer pitches), then its drawers, base
// board, dividers and inlays.
void add_vintravar_interior_lines(dr_document_builder& builder, zel::Vintravar_interior* interior,
                                  const refcount_ptr<article_entry_tree_builder>& tree);
// The parts of a Vintra interior or Vintra variable element.
void add_vintra_lines(dr_document_builder& builder, zel::object* o,
                      const refcount_ptr<article_entry_tree_builder>& tree);
// The type ids of add_interior_part_lines in their order.
const std::vector<std::string>& interior_part_type_order();
// Every descendant of the object, in pre-order.
std::vector<zel::object*> collect_descendants(zel::object* o);

// ---- Part lines ----

// One listed object while its line is made.
struct part_line
{
    dr_document_builder& builder;
    zel::object& object;
    // The object as an interior part; null when it is not one.
    zel::interior_object* part;
    const std::string& type_id;
    refcount_ptr<article_entry_tree_builder> tree;
    int options;
    // "SP_COL_DALENT" for the parts of the Dalent policies, else empty.
    std::string sub_collection;
    // Appended to the edge-band constants' keys ("_19MM" in the Pravik line).
    std::string key_suffix;
    // The main line.
    refcount_ptr<article_entry> entry;
    // False when the object gets no main line.
    bool keep = true;
};

using part_line_hook = std::function<void(part_line&)>;

struct part_line_row
{
    std::vector<std::string> type_ids;
    part_line_hook hook;
};

// The dispatch table, tested in order; the first row naming the type id applies.
const std::vector<part_line_row>& part_line_dispatch();
// Gives the row that names the type id its hook; false when no row names it.
bool set_part_line_hook(const std::string& type_id, part_line_hook hook);

// The kind steps of the turning doors: the extra lines under the door's line
// (slope cut, supplementary panel, width surcharge, hinges, link, lock,
// grooves); the Halvo Deluxe door's custom-width charge.
void turning_door_step(part_line& p);
void halvo_deluxe_door_step(part_line& p);

// Takes every object of the type id out of the list (the others stay, in
// their order) and lists the listed ones that are not FLAG_NOT_ORDERED under
// the tree's current entry.
void add_interior_part_entries(dr_document_builder& builder, std::vector<zel::object*>& objects,
                               const std::string& type_id,
                               const refcount_ptr<article_entry_tree_builder>& tree, int options);

// ---- Shared line makers ----

// The line of one edge band: type 1 PVC, 2 aluminium, 3 profile (long only);
// length in 0.1 mm; the sub-collection reads the PVC keys' "_DALENT"
// variant after the suffix. Another combination gives an empty entry.
refcount_ptr<article_entry> make_edge_band_entry(int type, bool short_band, int length,
                                                 const std::string& sub_collection,
                                                 const std::string& key_suffix);
// One line per module side of the list beside a back panel with a fitting code.
void add_backpanel_fitting_lines(std::vector<zel::object*>& objects, article_entry_tree_builder& tree);
// The transformers of the list's interior lights, one per started six
// lamps; an empty entry without lights.
refcount_ptr<article_entry> make_power_transformer_entry(const std::vector<zel::object*>& objects);

// One line per board piece at the board's factor price, with its edge
// bands, aluminium corners and material orientation; null writes nothing.
void add_board_lines(dr_document_builder& builder, has_board_info* board,
                     const refcount_ptr<article_entry_tree_builder>& tree);
// The master edge-band board prices of the board's banded faces; on request
// when one of them is; 0 for null.
util::price get_master_edge_band_board_price(has_board_info* board);
// The banding of the current piece's faces ("UICM_EDGE_BANDING: ..."); empty
// for boards other than end sides, floor panels and extended roofs.
std::string get_edge_banding_text(has_board_info* board);

} // namespace printer
