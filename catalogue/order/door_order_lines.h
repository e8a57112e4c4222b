// The sliding-door systems in the order document: the door-systems section
// (one block per listed system: header table, article table, colour
// table), the lines of a system (rail set, ceiling attachments, doors, end
// caps and stops), the lines of a door (its segments, finishes, surcharges
// and discounts, profiles, dampers, covers, grips and locks) and the pricing
// rules of door segments.
//
// The door classes are called by their owners' names (catalogue/doors);
// docs/NAMES.md lists the names the document uses for them. A system or
// door that lacks a part the lines need (descriptor, frame, rail, profile,
// filling) gets an emphasised error line and its price on request, and the
// gap is logged; nothing is dereferenced.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {
class object;
class object_color;
namespace article {
class subcode;
}
} // namespace zel

namespace zel::doors {
class ceiling_attachment_holder;
class ceiling_rail;
class door;
class filling;
class segment;
class segmented_filling;
class system;
} // namespace zel::doors

namespace printer {

class dr_document_builder;
class document;

using rule_ptr = refcount_ptr<zel::article::subcode>;

// ---- The section ----

// The title, then a block for every listed door system of the builder's
// order objects; nothing without a system.
void add_door_systems_section(dr_document_builder& builder, const refcount_ptr<document>& d);
// The header table of a system; sets the builder's letter code.
void add_door_system_header(dr_document_builder& builder, zel::doors::system& system,
                            const refcount_ptr<document>& d);
// Every line of a system in one group under the tree's current entry; null: nothing.
void add_door_system_lines(dr_document_builder& builder, zel::doors::system* system,
                           const refcount_ptr<article_entry_tree_builder>& tree);
// The lines of the parts on the ceiling rail's faces, front then back: a
// light rail's lines, a hanging-rail blende's line.
void add_ceiling_rail_attachment_lines(zel::doors::ceiling_rail& ceiling,
                                       const refcount_ptr<article_entry_tree_builder>& tree);
// The header's opening text: the length in mm and the three deviations, in
// the order given, each a tenth of its value truncated: "2500 mm (0/0/1)".
std::string opening_text(int length, int first, int second, int third);

// ---- Rails, ceiling attachments, end caps ----

void add_rail_set_lines(zel::doors::system& system, const refcount_ptr<article_entry_tree_builder>& tree);
void add_ceiling_reducer_lines(dr_document_builder& builder, zel::doors::ceiling_attachment_holder* holder,
                               const refcount_ptr<article_entry_tree_builder>& tree);
void add_end_cap_and_stop_lines(dr_document_builder& builder, zel::doors::system& system,
                                const refcount_ptr<article_entry_tree_builder>& tree);
// A sloped rail's price: a third at the plain-width total and two thirds at
// the developed-length total, rounded up; on request when either is.
util::price blended_rail_price(const util::price& plain_total, const util::price& developed_total);

// ---- Doors ----

// The door's entry with its children, then its colour charges, into the
// tree's current entry; null: nothing.
void add_door_lines(dr_document_builder& builder, zel::doors::door* door, zel::doors::system* system,
                    const refcount_ptr<article_entry_tree_builder>& tree);
// The segment lines of a filling under the parent; the sum of their prices.
util::price add_filling_segment_lines(zel::doors::filling* filling, article_entry& parent,
                                      const refcount_ptr<article_entry_tree_builder>& tree, const rule_ptr& rule);
util::price add_segment_line(zel::doors::segment& segment, article_entry& parent,
                             const refcount_ptr<article_entry_tree_builder>& tree, const rule_ptr& rule,
                             bool price_by_share);
// The Tarvel lines' segments, the last first, without code and price; each
// height is the distance between the centres of its dividers in whole mm,
// the first segment taking the rest of the door's height.
void add_tarvel_segment_lines(zel::doors::filling* filling, article_entry& parent,
                              const refcount_ptr<article_entry_tree_builder>& tree);
// The Tarvel dividers of the door: coded by the double-sided rule when the
// front and back fillings hold as many dividers (the front's listed), else
// by the single-sided rule (every divider of the door); only a price of 0
// drops a line.
void add_tarvel_divider_lines(zel::doors::door& door, article_entry& parent,
                              const refcount_ptr<article_entry_tree_builder>& tree);
// The segment's colour text: front code, with a separate back colour
// "F+B" ("B+F" when flagged reversed), or B alone without a front code.
std::string segment_color_text(const zel::doors::segment& segment);
// The supplementary-panel, sanded, striped and baroque lines of the listed
// segments, then the grooved-glass line of a filling with combination
// colours (quantity 1 for front or back combination colours, 2 for both).
void add_segment_finish_lines(const refcount_ptr<article_entry_tree_builder>& tree, article_entry& parent,
                              zel::doors::filling* filling);
// The colours of the listed segments of a segmented filling (front, back,
// and the centre of sunken borders) into the tree's colour references;
// another filling adds none.
void add_filling_color_references(article_entry_tree_builder& tree, zel::doors::filling* f);
// A line of a fixed extra: the text, the code with its catalogue price, no size text.
refcount_ptr<article_entry> make_constant_entry(const std::string& description, const std::string& code, int quantity);
// The percentage line "<text>: |p|%" at ceil(amount × p / 100); on request
// with the amount.
refcount_ptr<article_entry> make_percentage_entry(const std::string& key, int percent, const util::price& amount);
// One line per distinct Zoom colour code of the door's segments, into the tree.
void add_zoom_color_lines(zel::doors::door& door, const refcount_ptr<article_entry_tree_builder>& tree);
void add_decor_profile_lines(zel::doors::door& door, article_entry& parent,
                             const refcount_ptr<article_entry_tree_builder>& tree);
void add_door_damper_lines(zel::doors::door& door, article_entry& parent);
void add_cover_lines(zel::doors::door& door, article_entry& parent,
                     const refcount_ptr<article_entry_tree_builder>& tree);
void add_grip_lines(dr_document_builder& builder, zel::doors::door& door, article_entry& parent,
                    const refcount_ptr<article_entry_tree_builder>& tree);

// ---- Segment prices ----

// The higher side price of the segment (the rule's code for each side when
// given); on request when either side is; at least 0. Leaves the segment on side 0.
util::price get_max_side_price(zel::doors::segment& segment, const rule_ptr& rule);
// The back side's code when its price is higher, else the front's.
std::string get_max_side_article_code(zel::doors::segment& segment);
// The first listed segment, replaced by a later one of a higher side price; null when none is listed.
zel::doors::segment* find_most_expensive_segment(const std::vector<zel::doors::segment*>& segments);
zel::doors::segment* find_most_expensive_filling_segment(zel::doors::filling* filling);
// The segment's share of its door: the fixed share when it has one, else its
// extent between its dividers over the door's height (width when divided
// vertically); 1 outside a door's segmented filling.
double get_segment_share(const zel::doors::segment& segment);
// The side price times the share; on request outside a door's segmented filling.
util::price get_proportional_segment_price(zel::doors::segment& segment, const rule_ptr& rule);
// A segment whose colour and back colour are both in the glass group of "CG_GLASS_ALL".
bool filling_has_glass_colors(zel::doors::filling* filling);

} // namespace printer
