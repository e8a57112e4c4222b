// The extra lines of a turning door under its main line: slope cut,
// supplementary panel, width surcharge, special hinges, link, lock, grooves
// and the back mirrors; for the Halvo Deluxe door the custom-width charge only.
// A rule, price or colour group the catalogue lacks keeps its line on
// request with a log line: the order never looks complete without it.
#include "catalogue/order/interior_lines.h"

#include "catalogue/data/collection_constants.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"

namespace printer {

namespace {

std::string turning_door_tr(const std::string& key)
{
    return catalogue_translations[key];
}

// The message ends by saying that the line is on request, so a caller must also give the line that
// price; logging does not do it.
void log_turning_door_gap(const zel::object& door, const std::string& what)
{
    get_debug().log(DEBUG_ERROR, "The turning door " + door.get_id() + ": " + what + ", its line is on request");
}

// The code of the catalogue's rule for the door; empty (logged) without the rule.
std::string turning_door_rule_code(const char* type_id, const zel::turning_door& door)
{
    const refcount_ptr<zel::article::subcode> rule = zel::article::find_master_code(type_id);
    if (!rule) {
        log_turning_door_gap(door, std::string("no article rule ") + type_id);
        return {};
    }
    return rule->get_code_string(door);
}

// A line built by hand: description, the constant's code and price, no colour, no size.
article_entry& add_turning_door_hand_line(part_line& p, const std::string& description, const std::string& code, int quantity)
{
    refcount_ptr<article_entry> line(new article_entry);
    line->set_description(description);
    line->set_article_code(code);
    line->set_quantity(quantity);
    line->set_flags(article_entry::flag_no_size);
    p.entry->add_child(line);
    return *line;
}

// A line made from the door (its size when flags allow) priced by a rule.
void add_turning_door_rule_line(part_line& p, zel::turning_door& door, const std::string& description, const std::string& code,
                   int flags)
{
    refcount_ptr<article_entry> line = p.tree->make_entry(&door, flags, true);
    line->set_description(description);
    line->set_article_code(code);
    if (code.empty()) {
        line->set_price(util::price::on_request());
    }
    p.entry->add_child(line);
}

// Null when the door has no interior info or that info has no turning door policy, so both callers
// test it before use.
const turning_door_info* turning_door_policy(const zel::turning_door& door)
{
    const interior_info* line = door.get_interior_info();
    return line ? line->get_turning_door_info(&door) : nullptr;
}

// No line is due without a back colour, or when that colour belongs to the foil group. If the
// group itself is missing the question cannot be answered, so the line is written on request
// instead of being dropped.
void add_turning_door_supplementary_panel(part_line& p, zel::turning_door& door)
{
    const refcount_ptr<zel::object_color> back = door.get_back_color();
    if (!back) {
        return;
    }
    const refcount_ptr<zel::color_group> foil = zel::find_color_group("SUPPLEMENTARY_PANELS_FOIL");
    if (foil && foil->contains_color(back)) {
        return;
    }
    // Looked up after the early returns, so that a door that needs no panel does not log a missing
    // rule.
    const std::string code = turning_door_rule_code("qrv_fake_turndoor_supplementary_panel", door);
    refcount_ptr<article_entry> line = p.tree->make_entry(&door, 0, true);
    // The panel shows the back colour in place of the door's own, and that colour is also
    // registered below with the tree's colour references.
    line->set_color(back->get_color_code());
    line->set_description(turning_door_tr("ODN_SUPPLEMENTARY_PANEL") + " " + back->get_display_name());
    line->set_article_code(code);
    if (!foil) {
        log_turning_door_gap(door, "no colour group SUPPLEMENTARY_PANELS_FOIL to tell a foil back colour");
        line->set_price(util::price::on_request());
    } else if (code.empty()) {
        line->set_price(util::price::on_request());
    }
    p.entry->add_child(line);
    p.tree->add_color_reference(back);
}

// The door's colour decides which lock article applies. A door without a colour, or a catalogue
// without the glass group, falls through to the panel lock; in the second case the choice is a
// guess, so that line goes on request.
void add_turning_door_lock(part_line& p, zel::turning_door& door)
{
    const refcount_ptr<zel::color_group> glass = zel::find_color_group("ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS");
    if (glass && door.get_color() && glass->contains_color(door.get_color())) {
        add_turning_door_hand_line(p, turning_door_tr("PRN_ADD_LOCK_HINGED_GLASS_DOOR"),
                      get_collection_constant("ART_ADD_LOCK_HINGED_GLASS_DOOR"), 1);
        return;
    }
    article_entry& line = add_turning_door_hand_line(p, turning_door_tr("PRN_ADD_LOCK_HINGED_PANEL_DOOR"),
                                        get_collection_constant_for("ART_ADD_LOCK_HINGED_PANEL_DOOR", p.sub_collection), 1);
    if (!glass) {
        log_turning_door_gap(door, "no colour group ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS to tell a glass door's lock");
        line.set_price(util::price::on_request());
    }
}

} // namespace

// Objects that are not turning doors are passed over. The order of the checks is the order in
// which the extra lines appear under the main line, so moving a block reorders the printed
// document. p.entry must already hold the main line, because info and child lines are attached to
// it.
void turning_door_step(part_line& p)
{
    auto* door = dynamic_cast<zel::turning_door*>(&p.object);
    if (!door) {
        return;
    }
    const std::string slope = door->get_slope_text();
    if (!slope.empty()) {
        p.entry->add_info_line(slope, false);
    }
    if (door->is_sloped()) {
        add_turning_door_hand_line(p, turning_door_tr("PRN_SLOPED_TURNING_DOOR"),
                      get_collection_constant_for("ART_ADD_SLOPED_TURNING_DOOR", p.sub_collection), 1);
    }
    add_turning_door_supplementary_panel(p, *door);
    const turning_door_info* policy = turning_door_policy(*door);
    // Without a policy the width cannot be judged, and no surcharge line is added.
    if (policy && policy->needs_wide_door_article(door)) {
        add_turning_door_rule_line(p, *door, turning_door_tr("PRN_SURCHARGE_TURNDOOR_WIDTH"),
                      turning_door_rule_code("qrv_fake_turndoor_width_surcharge", *door),
                      article_entry::flag_no_colour | article_entry::flag_no_size);
    }
    // These hinges are charged per piece, so a door with four of them gets quantity 4. The extra
    // hinge for glass further down is a separate line with quantity 1.
    if (door->has_165_degree_hinges()) {
        add_turning_door_hand_line(p, turning_door_tr("PRN_ADD_165_DEG_HINGES"), get_collection_constant("ART_ADD_165_DEG_HINGES"),
                      door->get_number_of_hinges());
    }
    if (door->uses_155_degree_hinges()) {
        add_turning_door_hand_line(p, turning_door_tr("PRN_ADD_155_DEG_HINGES"), get_collection_constant("ART_ADD_155_DEG_HINGES"),
                      door->get_number_of_hinges());
    }
    if (door->needs_extra_hinge()) {
        add_turning_door_hand_line(p, turning_door_tr("PRN_ADD_EXTRA_HINGE_FOR_GLASS"), get_collection_constant("ART_ADD_EXTRA_HINGE"), 1);
    }
    if (door->has_link()) {
        std::string text = turning_door_tr("PRN_ADD_LINK");
        // The link colour is optional: with one, its name follows the text after a dash; without
        // one, the plain text stands.
        if (const refcount_ptr<zel::object_color> link = door->get_link_color()) {
            text += " - " + link->get_display_name();
        }
        add_turning_door_hand_line(p, text, get_collection_constant_for("ART_ADD_LINK", p.sub_collection), 1);
    }
    if (door->has_lock()) {
        add_turning_door_lock(p, *door);
    }
    if (door->has_front_stripes()) {
        add_turning_door_rule_line(p, *door, turning_door_tr("PRN_GLASS_GROOVED"), turning_door_rule_code("qrv_fake_turning_door_grooves", *door),
                      article_entry::flag_no_colour | article_entry::flag_no_size);
    }
    // Each mirror gets its own line, made from the mirror and not from the door, so size, colour
    // and price are the mirror's, and so are the error texts added to it.
    for (zel::turning_door_back_mirror* mirror : zel::find_descendants<zel::turning_door_back_mirror>(door)) {
        refcount_ptr<article_entry> line = p.tree->make_entry(mirror, 0, true);
        p.entry->add_child(line);
        dr_document_builder::append_error_texts(*line, *mirror);
    }
}

void halvo_deluxe_door_step(part_line& p)
{
    auto* door = dynamic_cast<zel::turning_door*>(&p.object);
    // A null door gives a null policy, so the single test below also guards the later use of
    // *door.
    const turning_door_info* policy = door ? turning_door_policy(*door) : nullptr;
    if (!policy || !policy->has_custom_width(door)) {
        return;
    }
    // The code comes from a collection constant for the sub-collection, not from an article rule.
    // If it is empty, the helper still writes the line, on request.
    add_turning_door_rule_line(p, *door, turning_door_tr("PRN_CHARGE_HALVODELUXE_WIDTH_CUSTOM"),
                  get_collection_constant_for("ART_ADD_HALVO_DELUXE_CUSTOM_WIDTH", p.sub_collection),
                  article_entry::flag_no_colour | article_entry::flag_no_size);
}

} // namespace printer
