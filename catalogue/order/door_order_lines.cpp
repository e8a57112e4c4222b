// The lines of one sliding door in the order document, and the pricing
// rules of door segments.
#include "catalogue/order/door_order_lines.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/translation_repository.h"

#include <cstdlib>
#include <optional>
#include <set>

namespace printer {

namespace {

std::string door_tr(const std::string& key)
{
    return catalogue_translations[key];
}

std::string door_colour_code(const refcount_ptr<zel::object_color>& colour)
{
    return colour ? colour->get_color_code() : std::string();
}

bool in_group(const refcount_ptr<zel::color_group>& group, const refcount_ptr<zel::object_color>& colour)
{
    return group && colour && group->contains_color(colour);
}

bool is_line(const zel::doors::doors_info* info, zel::doors::door_line_index index)
{
    return info && info == zel::doors::get_doors_info_entry(index);
}

// The code of a pseudo type's rule for the object; empty (and logged) without the rule.
std::string door_rule_code(const char* type_id, const zel::object& o, const std::string& what)
{
    const rule_ptr rule = zel::article::find_master_code(type_id);
    if (!rule) {
        get_debug().log(DEBUG_ERROR, std::string("No article rule for ") + type_id + ": " + what + " of " +
                                         o.get_id() + " is on request");
        return {};
    }
    return rule->get_code_string(o);
}

util::price plus(const util::price& a, const util::price& b)
{
    if (a.is_on_request() || b.is_on_request()) {
        return util::price::on_request();
    }
    return util::price(a.amount() + b.amount());
}

bool greater(const util::price& a, const util::price& b)
{
    return !a.is_on_request() && !b.is_on_request() && a.amount() > b.amount();
}

std::string segment_description(const zel::doors::segment& segment)
{
    std::string text = segment.get_print_text();
    if (!segment.get_color_extension().get_id().empty()) {
        text += " / " + segment.get_color_extension().get_id();
    }
    return text;
}

// The share as an exact fraction where it comes from sizes; the fixed share as read.
std::optional<util::decimal> share_of(const zel::doors::segment& segment)
{
    if (segment.uses_precalculated_price_factors()) {
        const double share = segment.get_price_factor();
        if (!(share >= 0.0 && share <= 1.0)) {
            get_debug().log(DEBUG_ERROR, "The segment " + segment.get_id() + " has the share " +
                                             std::to_string(share) + " of its door, outside 0 to 1: it is on request");
            return std::nullopt;
        }
        return util::decimal::read(share);
    }
    const auto* filling = dynamic_cast<const zel::doors::segmented_filling*>(segment.get_parent());
    const zel::doors::door* door = zel::doors::find_parent_door(&segment);
    if (!filling || !door) {
        return std::nullopt;
    }
    const int whole = filling->is_vertically_segmented() ? door->get_width() : door->get_height();
    if (whole <= 0) {
        return std::nullopt;
    }
    return util::decimal::ratio({util::decimal(segment.get_nominal_size())}, {util::decimal(whole)},
                                util::rounding::half_away_from_zero);
}

util::price times(const util::price& p, const util::decimal& factor)
{
    if (p.is_on_request()) {
        return p;
    }
    return util::price(util::decimal::multiply(p.amount(), factor, util::rounding::half_away_from_zero));
}

// A rule line of a segment's finish; only a price of 0 drops it (a missing
// price keeps it on request).
void add_finish_line(const refcount_ptr<article_entry_tree_builder>& tree, article_entry& parent,
                     zel::doors::segment& segment, const char* type_id, const char* key,
                     int flags = article_entry::flag_no_colour | article_entry::flag_no_size)
{
    const std::string code = door_rule_code(type_id, segment, door_tr(key));
    const util::price price = code.empty() ? util::price::on_request() : get_article_price(code);
    if (!price.is_on_request() && !(price.amount() > util::decimal())) {
        return;
    }
    refcount_ptr<article_entry> line = tree->make_entry(&segment, flags, true);
    line->set_description(door_tr(key));
    line->set_article_code(code);
    line->set_price(price);
    parent.add_child(line);
}

// The panel behind a segment, in the colour it takes (the segment's own or
// its back colour). With the segment price method a share of the rule's
// price named by the segment's extent; without it the first panel of a
// filling carries the price and the later ones print none. Only a price of
// 0 drops the line; answers whether a line was made.
bool add_supplementary_panel_line(const refcount_ptr<article_entry_tree_builder>& tree, article_entry& parent,
                                  zel::doors::segment& segment, bool first_of_filling)
{
    const std::string code = door_rule_code("qrv_fake_supplementary_panel", segment, door_tr("ODN_SUPPLEMENTARY_PANEL"));
    const util::price price = code.empty() ? util::price::on_request() : get_article_price(code);
    if (!price.is_on_request() && !(price.amount() > util::decimal())) {
        return false;
    }
    refcount_ptr<zel::object_color> colour = zel::doors::supplementary_panel_takes_front_color(&segment)
                                                 ? segment.get_color()
                                                 : segment.get_back_color();
    if (!colour) {
        // A segment without a back colour of its own gets the default panel.
        colour = zel::get_default_color("DEFAULT_SUPPLEMENTARY_COLOR");
    }
    refcount_ptr<article_entry> line = tree->make_entry(&segment, 0, true);
    line->set_color(door_colour_code(colour));
    line->set_article_code(code);
    if (current_order_settings.segment_price_method) {
        const std::optional<util::decimal> share = share_of(segment);
        line->set_price(share ? times(price, *share)
                              : segment.uses_precalculated_price_factors() ? util::price::on_request() : price);
        const auto* filling = dynamic_cast<const zel::doors::segmented_filling*>(segment.get_parent());
        const bool vertical = filling && filling->is_vertically_segmented();
        line->set_description(door_tr("ODN_SUPPLEMENTARY_PANEL") + ", " +
                              door_tr(vertical ? "PRN_SEGMENT_WIDTH" : "PRN_SEGMENT_HEIGHT") + ": " +
                              std::to_string(to_mm(segment.get_nominal_size()) / 10) + ".");
    } else {
        line->set_price(price);
        if (!first_of_filling) {
            line->set_price(util::price(util::decimal()));
            line->set_flags(line->get_flags() | article_entry::flag_no_price);
        }
        line->set_description(door_tr("ODN_SUPPLEMENTARY_PANEL") + " " +
                              (colour ? colour->get_display_name() : std::string()));
    }
    parent.add_child(line);
    return true;
}

} // namespace

void add_filling_color_references(article_entry_tree_builder& tree, zel::doors::filling* f)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(f);
    if (!filling) {
        return;
    }
    for (unsigned i = 0; i < filling->get_segment_count(); ++i) {
        const zel::doors::segment* s = filling->get_segment(i);
        if (!s || !s->is_listed()) {
            continue;
        }
        tree.add_color_reference(s->get_color());
        tree.add_color_reference(s->get_back_color());
        if (s->get_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS)) {
            tree.add_color_reference(s->get_center_color());
        }
    }
}

namespace {

// The segmented filling that a filling is, or the front part of a double filling.
zel::doors::segmented_filling* front_filling(zel::doors::filling* f)
{
    if (auto* segmented = dynamic_cast<zel::doors::segmented_filling*>(f)) {
        return segmented;
    }
    if (auto* twin = dynamic_cast<zel::doors::double_filling*>(f)) {
        return dynamic_cast<zel::doors::segmented_filling*>(twin->get_filling(false));
    }
    return nullptr;
}

// A line that stands for a part the document cannot price: its name, on
// request, with the emphasised reason below it.
refcount_ptr<article_entry> unpriced_line(const std::string& description, const std::string& reason)
{
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_description(description);
    entry->set_price(util::price::on_request());
    entry->set_flags(article_entry::flag_no_size | article_entry::flag_never_merge);
    entry->add_info_line(reason, true);
    return entry;
}

// The door-height and other surcharges of the standard listing (duo glass to top-hung).
void add_door_surcharges(zel::doors::door& door, zel::doors::system* system, const zel::doors::doors_info* info,
                         zel::doors::segmented_filling* filling, article_entry& entry, const util::price& total)
{
    util::price amount = entry.get_price();
    if (current_order_settings.segment_price_method && (amount.is_on_request() || total.is_on_request() ||
                                                        total.amount() > amount.amount())) {
        amount = amount.is_on_request() ? amount : total;
    }
    if (filling_has_glass_colors(filling)) {
        entry.add_child(make_percentage_entry("PRN_ADDITIONAL_PRICE_DOOR_DUO_GLASS",
                                              get_collection_constant_as_int("ADD_PERC_DOOR_DUO_GLASS"), amount));
    }
    const zel::doors::base_profile* left = door.get_side_profile(false);
    const zel::doors::base_profile* right = door.get_side_profile(true);
    const refcount_ptr<zel::color_group> add_on = zel::find_color_group(get_collection_constant("CG_PROFILE_ADD_ON_PRICE"));
    if (left && in_group(add_on, left->get_color()) && !is_line(info, zel::doors::teskel_rolling)) {
        const std::string code = door_rule_code("qrv_fake_segment_additional_price", door, "the profile add-on price");
        refcount_ptr<article_entry> line(new article_entry);
        line->set_description(door_tr("PRN_SEGMENT_ADDITIONAL_PRICE"));
        line->set_article_code(code);
        line->set_price(get_article_price(code));
        line->set_flags(article_entry::flag_no_size);
        entry.add_child(line);
    }
    if (info) {
        const zel::doors::inner_system* inner = system ? system->get_inner_system() : nullptr;
        const zel::doors::frame* frame = inner ? inner->get_frame() : nullptr;
        const int opening = frame ? frame->get_height() : door.get_height();
        if (!frame) {
            get_debug().log(DEBUG_ERROR, "The door " + door.get_id() +
                                             " stands in no frame: its height rules take the door's height");
        }
        if (info->get_discount_height() >= opening) {
            entry.add_child(make_percentage_entry("PRN_DISCOUNT_DOOR_HEIGHT",
                                                  get_collection_constant_as_int("DISC_PERC_DOOR_HEIGHT"), amount));
        }
        if (info->get_surcharge_height() < opening) {
            const int percent = static_cast<int>(info->get_height_surcharge(&door));
            if (percent != 0) {
                entry.add_child(make_percentage_entry("PRN_SURCHARGE_DOOR_HEIGHT", percent, amount));
            }
        }
    }
    if (door.is_sloped() && (door.get_slope(0).get_dx() != 0 || door.get_slope(1).get_dx() != 0)) {
        const std::string variant = is_line(info, zel::doors::dalentstd_rolling) ? "SP_COL_DALENT" : "";
        const std::string code = get_collection_constant_for("ART_ADD_SLOPED_DOOR", variant);
        refcount_ptr<article_entry> line = make_constant_entry(door_tr("PRN_ADD_SLOPED_DOOR"), code, 1);
        entry.add_child(line);
    }
    if (info && info->is_hanging() && info->has_hanging_surcharge()) {
        const std::string profile = right ? right->get_display_name() : std::string();
        const std::string code = info->get_backwall_attachment_name();
        entry.add_child(make_constant_entry(door_tr("GT_ADDITIONAL_PRICE") + " " + profile + " " + door_tr("UITAB_HANGING"), code, 1));
    }
}

} // namespace

refcount_ptr<article_entry> make_constant_entry(const std::string& description, const std::string& code, int quantity)
{
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_description(description);
    entry->set_article_code(code);
    entry->set_price(get_article_price(code));
    entry->set_quantity(quantity);
    entry->set_flags(article_entry::flag_no_size);
    return entry;
}

// ---- Segment prices ----

util::price get_max_side_price(zel::doors::segment& segment, const rule_ptr& rule)
{
    util::price result{util::decimal()};
    for (int side = 0; side < 2; ++side) {
        segment.set_current_side(side);
        const std::string code = rule ? rule->get_code_string(segment) : segment.get_article_code();
        const util::price p = get_article_price(code);
        if (!result.is_on_request() && (p.is_on_request() || greater(p, result))) {
            result = p;
        }
    }
    segment.set_current_side(0);
    return result;
}

std::string get_max_side_article_code(zel::doors::segment& segment)
{
    segment.set_current_side(1);
    const std::string back = segment.get_article_code();
    const util::price b = get_article_price(back);
    segment.set_current_side(0);
    const std::string front = segment.get_article_code();
    return greater(b, get_article_price(front)) ? back : front;
}

zel::doors::segment* find_most_expensive_segment(const std::vector<zel::doors::segment*>& segments)
{
    zel::doors::segment* best = nullptr;
    util::price best_price{util::decimal()};
    for (zel::doors::segment* s : segments) {
        if (!s || !s->is_listed()) {
            continue;
        }
        const util::price p = get_max_side_price(*s, {});
        if (!best) {
            best = s;
            if (greater(p, best_price)) {
                best_price = p;
            }
        } else if (greater(p, best_price)) {
            best = s;
            best_price = p;
        }
    }
    return best;
}

zel::doors::segment* find_most_expensive_filling_segment(zel::doors::filling* f)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(f);
    return filling ? find_most_expensive_segment(filling->collect_segments()) : nullptr;
}

double get_segment_share(const zel::doors::segment& segment)
{
    const std::optional<util::decimal> share = share_of(segment);
    return share ? share->to_double() : 1.0;
}

util::price get_proportional_segment_price(zel::doors::segment& segment, const rule_ptr& rule)
{
    const std::optional<util::decimal> share = share_of(segment);
    if (!share) {
        if (!segment.uses_precalculated_price_factors()) {
            get_debug().log(DEBUG_ERROR, "The segment " + segment.get_id() +
                                             " is in no door's segmented filling: its share and price are on request");
        }
        return util::price::on_request();
    }
    return times(get_max_side_price(segment, rule), *share);
}

bool filling_has_glass_colors(zel::doors::filling* f)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(f);
    if (!filling) {
        return false;
    }
    const refcount_ptr<zel::color_group> glass = zel::find_color_group(get_collection_constant("CG_GLASS_ALL"));
    for (unsigned i = 0; i < filling->get_segment_count(); ++i) {
        const zel::doors::segment* s = filling->get_segment(i);
        if (s && in_group(glass, s->get_color()) && in_group(glass, s->get_back_color())) {
            return true;
        }
    }
    return false;
}

// ---- Segment lines ----

std::string segment_color_text(const zel::doors::segment& segment)
{
    const std::string front = door_colour_code(segment.get_color());
    const refcount_ptr<zel::object_color> back_colour = segment.get_back_color();
    if (!segment.has_back_color() || !back_colour || back_colour == segment.get_color()) {
        return front;
    }
    const std::string back = back_colour->get_color_code();
    if (front.empty()) {
        return back;
    }
    if (back.empty()) {
        return front;
    }
    return segment.get_flag(zel::doors::FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER) ? back + "+" + front
                                                                                      : front + "+" + back;
}

util::price add_segment_line(zel::doors::segment& segment, article_entry& parent,
                             const refcount_ptr<article_entry_tree_builder>& tree, const rule_ptr& rule,
                             bool price_by_share)
{
    const bool listed = segment.is_listed();
    const int priced = article_entry::flag_never_merge | article_entry::flag_no_quantity | article_entry::flag_no_depth;
    refcount_ptr<article_entry> entry;
    if (!listed) {
        // A panel that is not listed (a Tarvel mid panel switched off) is not
        // ordered: its line shows it, without code or price (D-2509).
        entry = tree->make_entry(&segment, priced | article_entry::flag_no_price, true);
        entry->set_article_code("");
        entry->set_price(util::price(util::decimal()));
    } else if (current_order_settings.segment_price_method) {
        entry = tree->make_entry(&segment, priced, true);
        entry->set_price(get_proportional_segment_price(segment, {}));
        if (rule) {
            const std::string code = rule->get_code_string(segment);
            const util::price price =
                price_by_share ? get_proportional_segment_price(segment, rule) : get_article_price(code);
            entry->set_article_code(code);
            entry->set_price(price);
        }
    } else {
        entry = tree->make_entry(&segment, priced | article_entry::flag_no_price, true);
        entry->set_article_code("");
        entry->set_price(util::price(util::decimal()));
    }
    if (segment.uses_precalculated_price_factors() &&
        !(segment.get_price_factor() >= 0.0 && segment.get_price_factor() <= 1.0)) {
        entry->add_info_line(door_tr("WARNING_SEGMENT_SHARE_OUT_OF_RANGE"), true);
    }
    entry->set_description(listed ? segment_description(segment) : "----");
    if (listed && !segment.get_extra_text().empty()) {
        entry->add_info_line(segment.get_extra_text(), false);
    }
    std::string colour = segment_color_text(segment);
    if (in_group(zel::find_color_group("CLEAF_ALL"), segment.get_color())) {
        entry->add_info_line(door_tr("WARNING_CLEAF_ONE_SIDE"), true);
    }
    if (in_group(zel::find_color_group("VINYL"), segment.get_color())) {
        entry->add_info_line(door_tr("WARNING_VINYL_ONE_SIDE"), true);
    }
    const refcount_ptr<zel::object_color> centre = segment.get_center_color();
    if (segment.get_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS) && centre && centre != segment.get_color()) {
        colour += "+" + centre->get_color_code();
    }
    entry->set_color(listed ? colour : "----");
    parent.add_child(entry);
    return entry->get_price();
}

void add_tarvel_segment_lines(zel::doors::filling* f, article_entry& parent,
                              const refcount_ptr<article_entry_tree_builder>& tree)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(f);
    const zel::doors::door* door = zel::doors::find_parent_door(f);
    if (!filling || !door) {
        return;
    }
    int top = door->get_height();
    int rest = door->get_height();
    for (unsigned n = filling->get_segment_count(); n >= 1; --n) {
        zel::doors::segment* s = filling->get_segment(n - 1);
        int boundary = 0;
        if (n > 1 && n - 2 >= filling->get_div_profile_count()) {
            get_debug().log(DEBUG_ERROR, "The filling " + filling->get_id() + " of the door " + door->get_id() +
                                             " lacks the divider below its segment " + std::to_string(n - 1) +
                                             ": its height reaches the door's bottom");
        } else if (n > 1) {
            if (const zel::doors::div_profile* divider = filling->get_div_profile(n - 2)) {
                const vector3<int> size = divider->get_size();
                boundary = zel::transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), divider, door).y;
            }
        }
        if (!s) {
            top = boundary;
            continue;
        }
        const bool listed = s->is_listed();
        refcount_ptr<article_entry> entry = tree->make_entry(
            s, article_entry::flag_never_merge | article_entry::flag_no_quantity | article_entry::flag_no_depth |
                   article_entry::flag_no_price,
            true);
        entry->set_article_code("");
        entry->set_price(util::price(util::decimal()));
        entry->set_description(listed ? s->get_print_text() : "----");
        int height = to_mm(top - boundary);
        if (n == 1) {
            height = rest;
        } else {
            rest -= height;
        }
        vector3<int> size = s->get_catalog_size();
        size.y = height;
        entry->set_size(size);
        entry->set_color(listed ? segment_color_text(*s) : "----");
        parent.add_child(entry);
        top = boundary;
    }
}

util::price add_filling_segment_lines(zel::doors::filling* f, article_entry& parent,
                                      const refcount_ptr<article_entry_tree_builder>& tree, const rule_ptr& rule)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(f);
    util::price sum{util::decimal()};
    if (!filling) {
        return sum;
    }
    const zel::doors::doors_info* info = zel::doors::get_doors_info(filling);
    if (is_line(info, zel::doors::tarvel_rolling) || is_line(info, zel::doors::tarvel_hanging)) {
        add_tarvel_segment_lines(filling, parent, tree);
        return sum;
    }
    if (is_line(info, zel::doors::caravo_rolling)) {
        // Each field shows one panel, front or back: the front filling lists
        // the panel each field shows, the back filling the back panels of the
        // fields that show both (extra fillings). A vertical division from the
        // first field, priced by share. A filling in no Caravo door lists its
        // own panels (D-4621).
        const bool vertical = filling->is_vertically_segmented();
        std::vector<zel::doors::segment*> segments;
        if (const zel::doors::caravo::caravo_door* door = zel::doors::find_parent_caravo_door(filling)) {
            segments = filling == zel::doors::get_back_segmented_filling(door) ? door->get_back_segments()
                                                                                : door->get_segments();
        } else {
            segments = filling->collect_segments();
        }
        if (!vertical) {
            segments.assign(segments.rbegin(), segments.rend());
        }
        for (zel::doors::segment* s : segments) {
            if (s && !s->is_hidden()) {
                sum = plus(sum, add_segment_line(*s, parent, tree, rule, vertical));
            }
        }
        return sum;
    }
    for (unsigned i = filling->get_segment_count(); i-- > 0;) {
        zel::doors::segment* s = filling->get_segment(i);
        if (s && !s->is_hidden()) {
            sum = plus(sum, add_segment_line(*s, parent, tree, rule, false));
        }
    }
    return sum;
}

// ---- Finishes, surcharges, colour charges ----

void add_segment_finish_lines(const refcount_ptr<article_entry_tree_builder>& tree, article_entry& parent,
                              zel::doors::filling* f)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(f);
    if (!filling) {
        return;
    }
    bool first_panel = true;
    bool front_combination = false;
    bool back_combination = false;
    for (unsigned i = 0; i < filling->get_segment_count(); ++i) {
        zel::doors::segment* s = filling->get_segment(i);
        if (!s || !s->is_listed()) {
            continue;
        }
        if (zel::doors::needs_supplementary_panel(s) && add_supplementary_panel_line(tree, parent, *s, first_panel)) {
            first_panel = false;
        }
        if (s->is_sanded(0) || s->is_sanded(1)) {
            add_finish_line(tree, parent, *s, "qrv_fake_segment_sanded", "PRN_SEGMENT_SANDING");
        }
        if (s->is_striped(0) || s->is_striped(1)) {
            add_finish_line(tree, parent, *s, "qrv_fake_segment_horizontal_line", "PRN_GLASS_GROOVED");
        }
        if (s->is_baroque(0) || s->is_baroque(1)) {
            add_finish_line(tree, parent, *s, "qrv_fake_segment_barok", "PRN_SEGMENT_BAROK");
        }
        front_combination = front_combination || (s->get_color() && is_ss_combination_color(s->get_color()->get_id()));
        back_combination =
            back_combination || (s->get_back_color() && is_ss_combination_color(s->get_back_color()->get_id()));
    }
    if (front_combination || back_combination) {
        // One line for the filling, whatever its price.
        const zel::object* door = zel::doors::find_parent_door(filling);
        const std::string code =
            door_rule_code("qrv_fake_segment_horizontal_line", door ? *door : *filling, door_tr("PRN_GLASS_GROOVED"));
        refcount_ptr<article_entry> line(new article_entry);
        line->set_quantity(int(front_combination) + int(back_combination));
        line->set_description(door_tr("PRN_GLASS_GROOVED"));
        line->set_article_code(code);
        line->set_price(get_article_price(code));
        line->set_flags(article_entry::flag_no_size);
        parent.add_child(line);
    }
}

refcount_ptr<article_entry> make_percentage_entry(const std::string& key, int percent, const util::price& amount)
{
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_description(door_tr(key) + ": " + std::to_string(std::abs(percent)) + "%");
    entry->set_flags(article_entry::flag_no_size);
    if (amount.is_on_request()) {
        entry->set_price(amount);
    } else {
        entry->set_price(util::price(
            util::decimal::ratio({amount.amount(), util::decimal(percent)}, {util::decimal(100)}, util::rounding::up)
                .ceil()));
    }
    return entry;
}

void add_zoom_color_lines(zel::doors::door& door, const refcount_ptr<article_entry_tree_builder>& tree)
{
    const zel::doors::doors_info* info = zel::doors::get_doors_info(&door);
    const refcount_ptr<zel::color_group> zoom = zel::find_color_group("ZOOM_ALL");
    if (!zoom || !info || !info->prices_zoom_segments()) {
        return;
    }
    std::set<std::string> codes;
    for (const zel::doors::segment* s : zel::find_descendants<zel::doors::segment>(&door)) {
        for (const refcount_ptr<zel::object_color>& c : {s->get_color(), s->get_back_color()}) {
            if (in_group(zoom, c) && !c->get_color_code().empty()) {
                codes.insert(c->get_color_code());
            }
        }
    }
    const std::string code = get_collection_constant("ART_ADD_ZOOM_COLOR");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        tree->add_entry(make_constant_entry(door_tr("PRN_CHARGE_ZOOM_COLOR"), code, 1));
    }
}

// ---- Profiles, dampers, covers, grips ----

namespace {

// The decor profiles of the front faces of a double filling's part: per
// segment, the last first, the face's profiles less its sunken borders
// (listed or not).
void add_double_filling_decor_lines(zel::doors::filling* part, const char* key, article_entry& parent,
                                    const refcount_ptr<article_entry_tree_builder>& tree)
{
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(part);
    for (unsigned i = filling ? filling->get_segment_count() : 0; i-- > 0;) {
        zel::doors::segment* s = filling->get_segment(i);
        const unsigned n = s ? s->get_profile_count(0) : 0;
        int counted = 0;
        for (unsigned k = 0; k < n; ++k) {
            const zel::object* p = s->get_profile(0, k);
            if (p && !dynamic_cast<const zel::doors::sunken_border_profile*>(p)) {
                ++counted;
            }
        }
        if (counted <= 0) {
            continue;
        }
        refcount_ptr<article_entry> entry =
            tree->make_entry(s->get_profile(0, 0), article_entry::flag_no_height | article_entry::flag_no_depth, true);
        entry->set_description(entry->get_description() + " " + door_tr(key));
        entry->set_quantity(counted);
        parent.add_child(entry);
    }
}

} // namespace

void add_decor_profile_lines(zel::doors::door& door, article_entry& parent,
                             const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (auto* twin = dynamic_cast<zel::doors::double_filling*>(door.get_filling())) {
        add_double_filling_decor_lines(twin->get_filling(false), "GT_FRONT", parent, tree);
        add_double_filling_decor_lines(twin->get_filling(true), "GT_BACK", parent, tree);
        return;
    }
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(door.get_filling());
    if (!filling) {
        return;
    }
    for (unsigned i = filling->get_segment_count(); i-- > 0;) {
        zel::doors::segment* s = filling->get_segment(i);
        if (!s) {
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            const unsigned n = s->get_profile_count(side);
            int counted = 0;
            for (unsigned k = 0; k < n; ++k) {
                const zel::object* p = s->get_profile(side, k);
                if (p && p->is_listed() && !dynamic_cast<const zel::doors::sunken_border_profile*>(p)) {
                    ++counted;
                }
            }
            if (counted <= 0) {
                continue;
            }
            refcount_ptr<article_entry> entry = tree->make_entry(
                s->get_profile(side, 0), article_entry::flag_no_height | article_entry::flag_no_depth, true);
            entry->set_description(entry->get_description() + " " + door_tr(side == 0 ? "GT_FRONT" : "GT_BACK"));
            entry->set_quantity(counted);
            parent.add_child(entry);
        }
    }
}

void add_door_damper_lines(zel::doors::door& door, article_entry& parent)
{
    const zel::doors::doors_info* info = zel::doors::get_doors_info(&door);
    const std::string variant = is_line(info, zel::doors::dalentstd_rolling) ? "SP_COL_DALENT" : "";
    bool sloped[2];
    bool straight[2];
    for (int side = 0; side < 2; ++side) {
        sloped[side] = door.has_damper(side == 1) && door.has_damper_on_slope(side);
        straight[side] = door.has_damper(side == 1) && !sloped[side];
    }
    auto add = [&](const bool (&on)[2], const char* key, const char* constant) {
        if (!on[0] && !on[1]) {
            return;
        }
        std::string sides = " (";
        if (on[0]) {
            sides += door_tr("GT_LEFT");
        }
        if (on[0] && on[1]) {
            sides += " / ";
        }
        if (on[1]) {
            sides += door_tr("GT_RIGHT");
        }
        sides += ")";
        refcount_ptr<article_entry> entry =
            make_constant_entry(door_tr(key) + sides, get_collection_constant_for(constant, variant), (on[0] ? 1 : 0) + (on[1] ? 1 : 0));
        entry->set_flags(0);
        parent.add_child(entry);
    };
    add(straight, "ODN_RAIL_DAMPER", "ART_ADD_DOOR_DAMPER");
    add(sloped, "ODN_RAIL_DAMPER_SLOPED", "ART_ADD_DOOR_DAMPER_SLOPED");
    if (door.has_middle_damper() && info) {
        refcount_ptr<article_entry> entry =
            make_constant_entry(info->get_middle_damper_label(&door) + " (" + door_tr("GT_MIDDLE") + ")",
                          get_collection_constant("ART_ADD_DOOR_DAMPER_MIDDLE"), 1);
        entry->set_flags(0);
        parent.add_child(entry);
    }
}

namespace {

std::string cover_position_text(int position)
{
    static const char* const keys[] = {"GT_FRONT_LEFT", "GT_FRONT_RIGHT", "GT_BACK_LEFT", "GT_BACK_RIGHT"};
    return position >= 1 && position <= 4 ? door_tr(keys[position - 1]) : std::string();
}

void add_cover_line(zel::doors::cover& cover, article_entry& parent, const refcount_ptr<article_entry_tree_builder>& tree)
{
    const int size_flags = article_entry::flag_no_width | article_entry::flag_no_depth;
    refcount_ptr<article_entry> entry = tree->make_entry(&cover, size_flags, true);
    std::string suffix;
    if (cover.get_position_code() != 0) {
        suffix = " " + cover_position_text(cover.get_position_code());
        entry->set_description(entry->get_description() + suffix);
    }
    if (auto* tube = dynamic_cast<zel::doors::tube_cover*>(&cover)) {
        const bool is_short = dynamic_cast<zel::doors::cover_short_tube*>(&cover) != nullptr;
        entry->set_description(entry->get_description() + " " + door_tr("ODN_TUBE_BLOCK") + " (" +
                               door_colour_code(tube->get_block_color()) + ")" + suffix);
        if (cover.get_color() && tube->get_tube_color()) {
            entry->set_color(door_colour_code(cover.get_color()) + " / " + door_colour_code(tube->get_tube_color()));
            tree->add_color_reference(tube->get_tube_color());
        }
        const char* const type_id = is_short ? "qrv_fake_cover_short_tube" : "qrv_fake_cover_long_tube";
        if (const rule_ptr rule = zel::article::find_master_code(type_id)) {
            const std::string code = rule->get_code_string(cover);
            const util::price own = get_article_price(entry->get_article_code());
            const util::price ruled = get_article_price(code);
            if (greater(ruled, own)) {
                entry->set_article_code(code);
                entry->set_price(ruled);
            }
        }
    } else if (dynamic_cast<zel::doors::cover_lock*>(&cover)) {
        entry->set_description(door_tr("ODN_COVER_LOCK") + suffix);
        const std::string code = get_collection_constant("ART_COVER_LOCK");
        entry->set_article_code(code);
        entry->set_price(get_article_price(code));
        entry->set_flags(article_entry::flag_no_size);
    }
    parent.add_child(entry);
}

} // namespace

void add_cover_lines(zel::doors::door& door, article_entry& parent, const refcount_ptr<article_entry_tree_builder>& tree)
{
    for (zel::doors::cover* cover : zel::find_descendants<zel::doors::cover>(&door)) {
        add_cover_line(*cover, parent, tree);
    }
    for (zel::doors::horizontal_cover_cup_grips* cover :
         zel::find_descendants<zel::doors::horizontal_cover_cup_grips>(&door)) {
        parent.add_child(tree->make_entry(cover, article_entry::flag_no_width | article_entry::flag_no_depth, true));
    }
}

void add_grip_lines(dr_document_builder& builder, zel::doors::door& door, article_entry& parent,
                    const refcount_ptr<article_entry_tree_builder>& tree)
{
    static const char* const grip_types[] = {
        "qrv_rundvik_tgrip",           "qrv_rv55_grip",
        "qrv_rv55_grip_inlaying_closed", "qrv_rv55_grip_inlaying_open",
        "qrv_tarvel_grip_flat",        "qrv_tarvel_grip_bugle",
        "qrv_tarvel_grip_inlaying_closed", "qrv_tarvel_grip_inlaying_open",
        "qrv_teskel_grip_inlaying_closed", "qrv_teskel_grip_inlaying_open",
        "qrv_lumo_grip_onlaying_open", "qrv_lumo_grip_v3",
        "qrv_grip_inlaying_open_ral",  "qrv_selvi_grip_round",
        "qrv_caravo_angled_grip",
    };
    std::vector<zel::object*> objects = collect_descendants(&door);
    for (const char* type_id : grip_types) {
        builder.add_lines_of_class_under(objects, type_id, *tree, parent, article_entry::flag_no_size);
    }
}

void add_tarvel_divider_lines(zel::doors::door& door, article_entry& parent,
                              const refcount_ptr<article_entry_tree_builder>& tree)
{
    const char* type_id = "qrv_fake_div_profile_tarvel_s";
    const char* side_key = "GT_SINGLE_SIDED";
    std::vector<zel::doors::div_profile_tarvel*> dividers;
    auto* twin = dynamic_cast<zel::doors::double_filling*>(door.get_filling());
    auto* front = twin ? dynamic_cast<zel::doors::segmented_filling*>(twin->get_filling(false)) : nullptr;
    auto* back = twin ? dynamic_cast<zel::doors::segmented_filling*>(twin->get_filling(true)) : nullptr;
    if (front && back && front->get_div_profile_count() > 0 &&
        front->get_div_profile_count() == back->get_div_profile_count()) {
        type_id = "qrv_fake_div_profile_tarvel_d";
        side_key = "GT_DOUBLE_SIDED";
        dividers = zel::find_descendants<zel::doors::div_profile_tarvel>(front);
    } else {
        dividers = zel::find_descendants<zel::doors::div_profile_tarvel>(&door);
    }
    for (zel::doors::div_profile_tarvel* divider : dividers) {
        const std::string code = door_rule_code(type_id, *divider, "the Tarvel divider");
        const util::price price = code.empty() ? util::price::on_request() : get_article_price(code);
        if (!price.is_on_request() && !(price.amount() > util::decimal())) {
            continue;
        }
        refcount_ptr<article_entry> entry = tree->make_entry(divider, 0, true);
        entry->set_description(entry->get_description() + " (" + door_tr(side_key) + ")");
        entry->set_price(price);
        entry->set_article_code(code);
        parent.add_child(entry);
    }
}

// ---- The door ----

namespace {

void add_color_charge_lines(zel::doors::door& door, const refcount_ptr<article_entry_tree_builder>& tree)
{
    add_zoom_color_lines(door, tree);
    const refcount_ptr<zel::color_group> edge = zel::find_color_group("TESKEL_3D");
    const zel::doors::base_profile* left = door.get_side_profile(false);
    const zel::doors::base_profile* right = door.get_side_profile(true);
    if ((left && in_group(edge, left->get_color())) || (right && in_group(edge, right->get_color()))) {
        tree->add_entry(
            make_constant_entry(door_tr("PRN_CHARGE_3DEDGE_COLOR"), get_collection_constant("ART_ADD_3DEDGE_COLOR"), 1));
    }
}

std::string cover_variant_text(const zel::doors::base_profile* profile)
{
    const auto* tarvel = dynamic_cast<const zel::doors::tarvel::tarvel_profile*>(profile);
    return tarvel ? tarvel->get_cover_variant_text() : std::string();
}

// The Tarvel door's cover variants of both sides, its mid filling (found,
// never made) and its dividers.
void add_tarvel_door_lines(zel::doors::tarvel::door& door, article_entry& entry,
                           const refcount_ptr<article_entry_tree_builder>& tree)
{
    entry.add_info_line(door_tr("GT_LEFT") + ": " + cover_variant_text(door.get_side_profile(false)) + " / " +
                            door_tr("GT_RIGHT") + ": " + cover_variant_text(door.get_side_profile(true)),
                        false);
    zel::doors::segmented_filling* mid = zel::doors::find_tarvel_mid_filling(&door);
    if (zel::doors::segment* reference = mid ? find_most_expensive_filling_segment(mid) : nullptr) {
        if (!current_order_settings.segment_price_method) {
            refcount_ptr<article_entry> line = tree->make_entry(
                reference,
                article_entry::flag_never_merge | article_entry::flag_no_quantity | article_entry::flag_no_depth,
                true);
            line->set_size(door.get_catalog_size());
            entry.add_child(line);
        }
        add_filling_segment_lines(mid, entry, tree, {});
    }
    add_tarvel_divider_lines(door, entry, tree);
}

// The panel behind a Dornik segment in the article colour of its back face;
// only a price of 0 drops it.
void add_dornik_supplementary_panel_line(const refcount_ptr<article_entry_tree_builder>& tree, article_entry& line,
                                         zel::doors::segment& segment)
{
    const std::string code = door_rule_code("qrv_fake_supplementary_panel", segment, door_tr("ODN_SUPPLEMENTARY_PANEL"));
    const util::price price = code.empty() ? util::price::on_request() : get_article_price(code);
    if (!price.is_on_request() && !(price.amount() > util::decimal())) {
        return;
    }
    refcount_ptr<article_entry> sub = tree->make_entry(&segment, 0, true);
    const int side = segment.get_current_side();
    segment.set_current_side(1);
    const refcount_ptr<zel::object_color> colour = segment.get_article_color();
    segment.set_current_side(side);
    sub->set_description(door_tr("ODN_SUPPLEMENTARY_PANEL") + " " + (colour ? colour->get_display_name() : std::string()));
    sub->set_color(door_colour_code(colour));
    sub->set_price(price);
    sub->set_article_code(code);
    line.add_child(sub);
}

// The Dornik listing: the door line without price, then one priced line per
// segment, the last first, each with its duo-glass charge and finishes.
void add_dornik_door_lines(zel::doors::door& door, const refcount_ptr<article_entry_tree_builder>& tree)
{
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_size(door.get_catalog_size());
    entry->set_description(door.get_display_name());
    entry->set_qtx_article_code(door.get_collection_code());
    if (!door.get_extra_text().empty()) {
        entry->add_info_line(door.get_extra_text(), false);
    }
    entry->set_flags(article_entry::flag_no_price | article_entry::flag_never_merge);
    tree->add_entry(entry);
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(door.get_filling());
    if (!filling) {
        get_debug().log(DEBUG_ERROR, "The Dornik door " + door.get_id() + " has no segmented filling: no segment lines");
    }
    const refcount_ptr<zel::color_group> glass = zel::find_color_group(get_collection_constant("CG_GLASS_ALL"));
    for (unsigned i = filling ? filling->get_segment_count() : 0; i-- > 0;) {
        zel::doors::segment* s = filling->get_segment(i);
        if (!s) {
            continue;
        }
        refcount_ptr<article_entry> line = tree->make_entry(s, 0, true);
        line->set_description(segment_description(*s));
        line->set_article_code(get_max_side_article_code(*s));
        line->set_price(get_max_side_price(*s, {}));
        line->set_size(s->get_catalog_size());
        std::string colour = door_colour_code(s->get_color());
        const refcount_ptr<zel::object_color> back = s->get_back_color();
        if (s->has_back_color() && back && back != s->get_color() && !back->get_color_code().empty()) {
            colour = colour.empty() ? back->get_color_code() : colour + "+" + back->get_color_code();
        }
        line->set_color(colour);
        if (in_group(glass, s->get_color()) && in_group(glass, back)) {
            line->add_child(make_percentage_entry("PRN_ADDITIONAL_PRICE_DOOR_DUO_GLASS",
                                                  get_collection_constant_as_int("ADD_PERC_DOOR_DUO_GLASS"),
                                                  line->get_price()));
        } else if (zel::doors::needs_supplementary_panel(s)) {
            add_dornik_supplementary_panel_line(tree, *line, *s);
        }
        if (s->is_sanded(0) || s->is_sanded(1)) {
            add_finish_line(tree, *line, *s, "qrv_fake_segment_sanded", "PRN_SEGMENT_SANDING", article_entry::flag_no_colour);
        }
        if (s->is_baroque(0) || s->is_baroque(1)) {
            add_finish_line(tree, *line, *s, "qrv_fake_segment_barok", "PRN_SEGMENT_BAROK");
        }
        line->set_flags(article_entry::flag_never_merge);
        tree->add_entry(line);
    }
    for (zel::doors::bumper* bumper : zel::find_descendants<zel::doors::bumper>(&door)) {
        entry->add_child(tree->make_entry(bumper, article_entry::flag_no_width | article_entry::flag_no_depth, true));
    }
    add_door_damper_lines(door, *entry);
    add_cover_lines(door, *entry, tree);
}

} // namespace


void add_door_lines(dr_document_builder& builder, zel::doors::door* door, zel::doors::system* system,
                    const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!door) {
        return;
    }
    door->update_segment_ratios();
    zel::doors::filling* own = door->get_filling();
    if (auto* twin = dynamic_cast<zel::doors::double_filling*>(own)) {
        add_filling_color_references(*tree, twin->get_filling(false));
        add_filling_color_references(*tree, twin->get_filling(true));
    } else {
        add_filling_color_references(*tree, own);
    }
    const zel::doors::doors_info* info = zel::doors::get_doors_info(door);
    if (is_line(info, zel::doors::dornik_rolling)) {
        add_dornik_door_lines(*door, tree);
        add_color_charge_lines(*door, tree);
        return;
    }
    zel::doors::segmented_filling* filling = front_filling(own);
    auto* twin = dynamic_cast<zel::doors::double_filling*>(own);
    // A Caravo door's fields show their front or their back panel: the
    // reference is the dearest of the panels its fields show.
    auto* caravo = is_line(info, zel::doors::caravo_rolling) ? dynamic_cast<zel::doors::caravo::caravo_door*>(door)
                                                              : nullptr;
    zel::doors::segment* reference =
        !filling ? nullptr
                 : (caravo ? find_most_expensive_segment(caravo->get_segments())
                           : find_most_expensive_filling_segment(filling));
    if (!filling || !reference) {
        get_debug().log(DEBUG_ERROR, "The door " + door->get_id() +
                                         (filling ? " has no listed segment" : " has no segmented filling") +
                                         ": it is listed on request");
        tree->add_entry(unpriced_line(door->get_display_name(), door_tr("WARNING_DOOR_NOT_PRICED")));
        return;
    }
    const zel::doors::base_profile* left = door->get_side_profile(false);
    const refcount_ptr<zel::object_color> profile_colour = left ? left->get_color() : nullptr;
    tree->add_color_reference(profile_colour);

    refcount_ptr<article_entry> entry;
    // The framed Tarvel lines list their segments without code and price: their
    // door line is priced whole, by the door segments' rule on its dearest
    // segment, as every door line is without the segment prices (D-5402).
    const bool priced_whole =
        is_line(info, zel::doors::tarvel_rolling) || is_line(info, zel::doors::tarvel_hanging);
    if (current_order_settings.segment_price_method && !priced_whole) {
        entry = tree->make_entry(reference, article_entry::flag_no_price, false);
        entry->set_article_code("");
        entry->set_price(util::price(util::decimal()));
        article_entry_tree_builder::add_slope_info(*door, *entry);
    } else {
        entry = tree->make_entry(reference, 0, true);
        entry->set_article_code(get_max_side_article_code(*reference));
        entry->set_price(get_max_side_price(*reference, {}));
    }
    if (door->get_error_state() == 2) {
        // The door line prints its price on request, so the totals do too.
        entry->set_flags(entry->get_flags() & ~article_entry::flag_no_price);
        entry->set_price(util::price::on_request());
        entry->add_info_line(door->get_error_msg(), true);
    } else if (door->get_error_state() != 0) {
        entry->add_info_line(door->get_error_msg(), true);
    }
    const zel::doors::frame* door_frame = zel::doors::find_parent_frame(door);
    if (door_frame && door->get_track_index() >= door_frame->get_track_count()) {
        get_debug().log(DEBUG_ERROR, "The door " + door->get_id() + " runs on track " +
                                         std::to_string(door->get_track_index()) + " of a frame of " +
                                         std::to_string(door_frame->get_track_count()) +
                                         " tracks: it is on request");
        entry->set_flags(entry->get_flags() & ~article_entry::flag_no_price);
        entry->set_price(util::price::on_request());
        entry->add_info_line(door_tr("WARNING_DOOR_TRACK_OUT_OF_RANGE"), true);
    }
    entry->set_qtx_article_code(door->get_collection_code());
    entry->set_size(door->get_catalog_size());
    entry->set_description(door->get_display_name());
    if (!door->get_extra_text().empty()) {
        entry->add_info_line(door->get_extra_text(), false);
    }
    entry->set_color(door_colour_code(profile_colour));
    if (!left) {
        get_debug().log(DEBUG_ERROR, "The door " + door->get_id() + " has no left side profile: no profile colour");
    }

    const util::price total = add_filling_segment_lines(filling, *entry, tree, {});
    add_door_surcharges(*door, system, info, filling, *entry, total);
    add_segment_finish_lines(tree, *entry, filling);
    if (twin && !is_line(info, zel::doors::teskel_rolling)) {
        if (auto* back = dynamic_cast<zel::doors::segmented_filling*>(twin->get_filling(true))) {
            add_segment_finish_lines(tree, *entry, back);
            const bool caravo_line = is_line(info, zel::doors::caravo_rolling);
            // A Caravo door has a back filling line only for the fields that
            // show both panels (with the segment prices of the segments).
            const bool listed = !caravo_line || !current_order_settings.segment_price_method ||
                                !caravo || !caravo->get_back_segments().empty();
            zel::doors::segment* back_reference = listed ? find_most_expensive_filling_segment(back) : nullptr;
            if (back_reference) {
                const rule_ptr rule = zel::article::find_master_code("qrv_fake_segment_second_filling");
                refcount_ptr<article_entry> line = tree->make_entry(
                    back_reference,
                    current_order_settings.segment_price_method ? 0xEA : 0x822, true);
                line->set_description(door_tr(caravo_line ? "ODN_EXTRA_FILLING_BACK" : "ODN_BACK_FILLING"));
                if (current_order_settings.segment_price_method) {
                    line->set_size(door->get_catalog_size());
                    line->set_article_code("");
                    line->set_price(util::price(util::decimal()));
                    entry->add_child(line);
                    add_filling_segment_lines(back, *entry, tree, rule);
                } else {
                    const std::string code = rule ? rule->get_code_string(*back_reference) : std::string();
                    line->set_article_code(code);
                    line->set_price(get_article_price(code));
                    entry->add_child(line);
                    add_filling_segment_lines(back, *entry, tree, {});
                }
            }
        }
    }
    if (auto* tarvel = dynamic_cast<zel::doors::tarvel::door*>(door)) {
        add_tarvel_door_lines(*tarvel, *entry, tree);
    } else if (auto* arlen = dynamic_cast<zel::doors::arlen::door*>(door)) {
        zel::doors::segmented_filling* mid = zel::doors::find_arlen_mid_filling(arlen);
        if (mid && find_most_expensive_filling_segment(mid)) {
            add_filling_segment_lines(mid, *entry, tree, {});
        }
    } else if (is_line(info, zel::doors::caravo_rolling)) {
        for (zel::doors::div_profile* divider : zel::doors::collect_div_profiles(filling)) {
            entry->add_child(tree->make_entry(divider, 0, true));
        }
    }
    // Every Tarvel door lists its dividers itself (the frameless lines too,
    // D-2508), as the Caravo line does.
    const bool own_dividers = dynamic_cast<zel::doors::tarvel::door*>(door) != nullptr ||
                              is_line(info, zel::doors::tarvel_rolling) || is_line(info, zel::doors::tarvel_hanging) ||
                              is_line(info, zel::doors::caravo_rolling);
    if (filling->get_segment_count() >= 2 && !own_dividers) {
        for (zel::doors::div_profile* divider : zel::doors::collect_div_profiles(filling)) {
            entry->add_child(tree->make_entry(divider, 0, true));
        }
    }
    add_decor_profile_lines(*door, *entry, tree);
    add_grip_lines(builder, *door, *entry, tree);
    add_cover_lines(*door, *entry, tree);
    for (zel::doors::bumper* bumper : zel::find_descendants<zel::doors::bumper>(door)) {
        entry->add_child(tree->make_entry(bumper, article_entry::flag_no_width | article_entry::flag_no_depth, true));
    }
    add_door_damper_lines(*door, *entry);
    for (zel::doors::lumo_ostrel_swivel_lock* lock : zel::find_descendants<zel::doors::lumo_ostrel_swivel_lock>(door)) {
        entry->add_child(tree->make_entry(lock, article_entry::flag_no_size, true));
    }
    refcount_ptr<article_entry> closing(new article_entry);
    closing->set_description(" ");
    closing->set_flags(0xAA);
    entry->add_child(closing);
    tree->add_entry(entry);

    add_color_charge_lines(*door, tree);
}

} // namespace printer
