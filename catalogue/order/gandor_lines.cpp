// The Gandor interior in the ORDER document: its block, the lines of the
// Gandor doors in front of it with their segment charges, the outer-side
// charge, the Gandor top with its lights and rods, and the transformers,
// junction boxes and door sensors its lit modules need.
#include "catalogue/order/gandor_lines.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/styles/gandor/gandor_profiles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/order/door_order_lines.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/order/order_tables.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/module.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"

namespace printer {

namespace {

std::string gandor_tr(const char* key)
{
    return catalogue_translations[key];
}

std::string gandor_mm_text(int tenths)
{
    return std::to_string(to_mm(tenths) / 10) + " mm";
}

std::string gandor_color_code(const refcount_ptr<zel::object_color>& colour)
{
    return colour ? colour->get_color_code() : std::string();
}

// A Gandor profile whose side is free to be gripped.
bool is_free_grip_side(const zel::doors::base_profile* profile)
{
    const auto* gandor = dynamic_cast<const zel::doors::gandor::gandor_profile*>(profile);
    return gandor && !gandor->uses_plain_section();
}

// The door's segment charge shared over its n segments in cents, the cents
// left over on the first segment, so that the lines add up to the charge.
util::price segment_share(const util::price& charge, int n, bool first)
{
    if (charge.is_on_request() || n <= 1) {
        return charge;
    }
    const util::decimal share =
        util::decimal::divide(charge.amount(), util::decimal(n), util::rounding::down).rounded(2, util::rounding::down);
    return first ? util::price(charge.amount() - share * (n - 1)) : util::price(share);
}

refcount_ptr<article_entry> gandor_charge_line(const char* description_key, const char* code_key)
{
    const std::string code = get_collection_constant(code_key);
    refcount_ptr<article_entry> line(new article_entry);
    line->set_description(gandor_tr(description_key));
    line->set_article_code(code);
    line->set_price(get_article_price(code));
    line->set_flags(article_entry::flag_never_merge);
    return line;
}

constexpr int lights_per_small_transformer = 3;
constexpr int lights_per_large_transformer = 7;

refcount_ptr<article_entry> gandor_accessory_line(const std::string& id, int quantity)
{
    refcount_ptr<article_entry> line(new article_entry);
    line->set_flags(article_entry::flag_no_colour | article_entry::flag_no_size);
    line->set_quantity(quantity);
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    refcount_ptr<zel::accessory> accessory;
    if (catalogue) {
        const auto found = catalogue->get_accessory_index().find(id);
        if (found != catalogue->get_accessory_index().end()) {
            accessory = found->second;
        }
    }
    if (accessory) {
        line->set_description(accessory->get_display_name());
        line->set_article_code(accessory->get_article_code());
    } else {
        get_debug().log(DEBUG_ERROR, "The accessory " + id + " is not in the catalogue: its line is on request");
        line->set_description(catalogue_translations["LIGHT_ACCESSORY_NOT_FOUND"]);
        line->set_price(util::price::on_request());
    }
    return line;
}

} // namespace

gandor_light_accessories gandor_light_accessories_for(const std::vector<int>& lights_per_module)
{
    gandor_light_accessories a;
    int lights = 0;
    int lit_modules = 0;
    for (int count : lights_per_module) {
        if (count > 0) {
            lights += count;
            ++lit_modules;
        }
    }
    if (lights == 0) {
        return a;
    }
    a.large_transformers = lights > lights_per_small_transformer;
    // One large transformer for every started seven lights.
    a.transformers = lights <= lights_per_small_transformer
                         ? 1
                         : (lights + lights_per_large_transformer - 1) / lights_per_large_transformer;
    a.junction_boxes = lit_modules + (a.transformers == 1 && lit_modules >= 3 ? 1 : 0);
    a.door_sensors = lit_modules;
    return a;
}

void add_gandor_shelf_light_transformer_lines(zel::interior* interior,
                                              const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!interior || !dynamic_cast<const gandor_info*>(interior->get_interior_info())) {
        return;
    }
    std::vector<int> lights;
    for (zel::module* m : interior->get_modules()) {
        lights.push_back(m ? static_cast<int>(zel::find_descendants<zel::shelf_light>(m).size()) : 0);
    }
    const gandor_light_accessories a = gandor_light_accessories_for(lights);
    if (a.transformers == 0) {
        return;
    }
    tree->add_entry(gandor_accessory_line(
        a.large_transformers ? "ACC_SHELF_LIGHT_TRAFO_15_SPOTS" : "ACC_SHELF_LIGHT_TRAFO_7_SPOTS", a.transformers));
    tree->add_entry(gandor_accessory_line("ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX", a.junction_boxes));
    tree->add_entry(gandor_accessory_line("ACC_SHELF_LIGHT_DOOR_SENSOR", a.door_sensors));
}

void add_gandor_door_lines(dr_document_builder&, zel::doors::door* door, zel::doors::system*,
                           const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!door) {
        return;
    }
    auto* filling = dynamic_cast<zel::doors::segmented_filling*>(door->get_filling());
    if (filling) {
        add_filling_color_references(*tree, filling);
    }
    const refcount_ptr<zel::article::subcode> rule = zel::article::find_master_code("qrv_fake_gandor_segment_charge");
    std::string sides;
    if (is_free_grip_side(door->get_side_profile(false))) {
        sides = gandor_tr("GT_LEFT");
    }
    if (is_free_grip_side(door->get_side_profile(true))) {
        sides += (sides.empty() ? "" : ", ") + gandor_tr("GT_RIGHT");
    }
    std::string description = door->get_display_name();
    if (!sides.empty()) {
        description += " - " + gandor_tr("ODN_GRIP") + ": " + sides;
    }
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_size(door->get_size());
    entry->set_description(description);
    entry->set_flags(article_entry::flag_no_price | article_entry::flag_never_merge);
    tree->add_entry(entry);

    const int n = filling ? static_cast<int>(filling->get_segment_count()) : 0;
    if (n == 0) {
        // Nothing prices the door: it stands on request, and the totals say so.
        get_debug().log(DEBUG_ERROR, "The Gandor door " + door->get_id() +
                                         (filling ? " has no segment" : " has no segmented filling") +
                                         ": it is listed on request");
        entry->set_flags(article_entry::flag_never_merge);
        entry->set_price(util::price::on_request());
        entry->add_info_line(gandor_tr("WARNING_DOOR_NOT_PRICED"), true);
    }
    if (!rule && n > 0) {
        get_debug().log(DEBUG_ERROR, "No article rule qrv_fake_gandor_segment_charge: the segments of the Gandor door " +
                                         door->get_id() + " are on request");
    }
    refcount_ptr<article_entry> first_line;
    for (int i = n - 1; i >= 0; --i) {
        zel::doors::segment* segment = filling->get_segment(static_cast<unsigned>(i));
        if (!segment) {
            continue;
        }
        const std::string code = rule ? rule->get_code_string(*segment) : std::string();
        refcount_ptr<article_entry> line = tree->make_entry(segment, 0, true);
        line->set_article_code(code);
        line->set_price(code.empty() ? util::price::on_request() : segment_share(get_article_price(code), n, i == 0));
        line->set_description(segment->get_print_text());
        line->set_size(segment->get_size());
        line->set_color(gandor_color_code(segment->get_color()));
        line->set_flags(article_entry::flag_never_merge);
        tree->add_entry(line);
        first_line = line;
    }
    if (first_line) {
        add_segment_finish_lines(tree, *first_line, filling);
    }
    if (const zel::gandor_interior* interior = zel::doors::find_parent_gandor_interior(door)) {
        const int extra = n - interior->get_number_of_segments();
        if (extra > 0) {
            refcount_ptr<article_entry> line = gandor_charge_line("PRN_CHARGE_EXTRA_SEG", "ART_CHARGE_GANDOR_EXTRA_SEG");
            line->set_quantity(extra);
            tree->add_entry(line);
        }
    }
    if (door->get_flag(zel::doors::gandor::FLAG_OPTION_NO_PROFILE)) {
        // The catalogue's prices are positive: the discount takes its code's price off.
        refcount_ptr<article_entry> line = gandor_charge_line("PRN_DISCOUNT_GANDOR_NO_GRIP", "ART_DISCOUNT_GANDOR_NO_GRIP");
        if (!line->get_price().is_on_request()) {
            line->set_price(util::price(-line->get_price().amount()));
        }
        tree->add_entry(line);
    }
    add_decor_profile_lines(*door, *entry, tree);
    add_cover_lines(*door, *entry, tree);
}

void add_outer_side_charge_line(zel::interior* interior, const refcount_ptr<article_entry_tree_builder>& tree)
{
    const auto* line = interior ? dynamic_cast<const gandor_info*>(interior->get_interior_info()) : nullptr;
    const std::string code = line ? line->get_outer_sides_article() : std::string();
    if (code.empty()) {
        return;
    }
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_description(gandor_tr("PRN_CHARGE_OUTER_SIDE") + " - " +
                           std::to_string(line->get_outer_side_thickness() / 10) + "mm");
    entry->set_article_code(code);
    entry->set_price(get_article_price(code));
    entry->set_flags(article_entry::flag_no_size);
    tree->add_entry(entry);
}

void add_gandor_top_lines(zel::gandor_shelf* shelf, const refcount_ptr<article_entry_tree_builder>& tree,
                          const refcount_ptr<article_entry>& parent, bool& keep)
{
    if (!shelf) {
        return;
    }
    const std::vector<zel::shelf_light*> lights = zel::find_descendants<zel::shelf_light>(shelf);
    if (shelf->get_flag("FLAG_CONTEXT_MENU_NONE")) {
        const std::vector<zel::rod*> rods = zel::find_descendants<zel::rod>(shelf);
        if (!lights.empty() || !rods.empty()) {
            std::string text = gandor_tr("ODN_GANDOR_TOP");
            if (!rods.empty()) {
                text += " (" + gandor_tr("ODN_ROD") + ")";
            }
            parent->set_flags(article_entry::flag_unit_price_only | article_entry::flag_no_price);
            parent->set_description(text);
        } else {
            keep = false;
        }
    }
    for (zel::shelf_light* light : lights) {
        refcount_ptr<article_entry> child =
            tree->make_entry(light, article_entry::flag_no_colour | article_entry::flag_no_size, true);
        if (!light->get_error_msg_id().empty()) {
            child->add_info_line(catalogue_translations[light->get_error_msg_id()], true);
        }
        if (!light->get_extra_text().empty()) {
            child->add_info_line(light->get_extra_text(), true);
        }
        parent->add_child(child);
    }
}

void add_gandor_top_shelf_lines(dr_document_builder& builder, zel::gandor_interior* interior,
                                const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!interior) {
        return;
    }
    for (zel::gandor_shelf* shelf : zel::find_descendants<zel::gandor_shelf>(interior)) {
        if (!shelf->get_flag("FLAG_CONTEXT_MENU_NONE")) {
            continue;
        }
        refcount_ptr<article_entry> entry =
            tree->make_entry(shelf, article_entry::flag_unit_price_only | article_entry::flag_no_price, true);
        if (shelf->get_color() == builder.current_main_color) {
            entry->set_color("");
        }
        if (!shelf->get_extra_text().empty()) {
            entry->add_info_line(shelf->get_extra_text(), false);
        }
        bool keep = true;
        add_gandor_top_lines(shelf, tree, entry, keep);
        if (keep) {
            tree->add_entry(entry);
        }
    }
}

void add_gandor_info_table(dr_document_builder& builder, zel::gandor_interior* interior,
                           const refcount_ptr<document>& d)
{
    builder.current_letter_code = builder.object_letter_code(interior);
    refcount_ptr<section_header_table> table(
        new section_header_table(interior->get_display_name() + " " + builder.current_letter_code));
    table->set_show_header(false);
    std::string type;
    if (const refcount_ptr<zel::article::subcode> rule = zel::article::find_master_code("qrv_fake_gandor_type_code")) {
        type = rule->get_code_string(*interior);
    } else {
        get_debug().log(DEBUG_ERROR, "No article rule qrv_fake_gandor_type_code: the Gandor interior " +
                                         interior->get_id() + " prints no type");
    }
    table->add_field(gandor_tr("GT_TYPE"), type);
    const bool no_grip = !zel::find_descendants<zel::doors::gandor::gandor_profile_none>(interior).empty();
    table->add_field(gandor_tr("ODN_GRIP"), gandor_tr(no_grip ? "GT_NO" : "GT_YES"));
    const std::vector<zel::module*> modules = interior->get_modules();
    table->add_field(gandor_tr("PRN_ELEMENTS"), std::to_string(modules.size()));
    table->add_field(gandor_tr("PRN_INTERIOR_HEIGHT"), gandor_mm_text(interior->get_height()));
    table->add_field(gandor_tr("PRN_INTERIOR_DEPTH"), gandor_mm_text(interior->get_depth()));
    table->add_field(gandor_tr("PRN_INTERIOR_COLOR"), color_text(interior->get_color(), false));
    if (!modules.empty() && modules.front()) {
        table->add_field(gandor_tr("UITAB_MODULE_WIDTHS"), gandor_mm_text(modules.front()->get_width()));
    }
    const interior_info* line = interior->get_interior_info();
    table->add_field(gandor_tr("UITAB_OUTER_SIDES"),
                     line ? gandor_mm_text(line->get_outer_side_thickness()) : color_text({}, false));
    d->add_part(as_part(table));
}

void add_gandor_interior_block(dr_document_builder& builder, zel::gandor_interior* interior,
                               const refcount_ptr<document>& d)
{
    if (!interior) {
        return;
    }
    dr_document_builder::add_section_spacing(d);
    add_gandor_info_table(builder, interior, d);
    dr_document_builder::add_section_spacing(d);
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    tree->add_entry(tree->make_entry(interior, 0, true));
    zel::doors::system* system = interior->get_door_system();
    zel::doors::inner_system* inner = system ? system->get_inner_system() : nullptr;
    zel::doors::frame* frame = inner ? inner->get_frame() : nullptr;
    zel::doors::door_group* group = frame ? frame->get_door_group() : nullptr;
    if (group) {
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            add_gandor_door_lines(builder, group->get_door(i), system, tree);
        }
    }
    // A blende placed on the doors' rail is ordered with them (D-4944).
    if (zel::doors::ceiling_rail* rail = frame ? frame->get_ceiling_rail() : nullptr) {
        add_ceiling_rail_attachment_lines(*rail, tree);
    }
    add_outer_side_charge_line(interior, tree);
    add_gandor_top_shelf_lines(builder, interior, tree);
    add_gandor_shelf_light_transformer_lines(interior, tree);
    add_interior_part_lines(builder, interior, tree);
    if (builder.count_remarks_of_object(interior) >= 1) {
        builder.add_remarks_of_object(interior, *tree);
    }
    write_block_tables(builder, tree, d);
}

} // namespace printer
