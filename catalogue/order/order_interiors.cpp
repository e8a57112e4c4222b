// The interiors section of the ORDER document: a block per listed interior
// (information table, article table, colour table) and the interior part
// lists in their fixed type order.
#include "catalogue/order/interior_lines.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/gandor_lines.h"
#include "catalogue/order/order_tables.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"

#include <map>

namespace printer {

namespace {

std::string section_tr(const char* key)
{
    return catalogue_translations[key];
}

std::string mm_text(int tenths)
{
    return std::to_string(to_mm(tenths) / 10) + " mm";
}

void collect_variable_size_drawers(const zel::object* o, std::vector<const zel::variable_size_drawer*>& out)
{
    for (const zel::object* child : o->get_child_objects()) {
        if (const auto* drawer = dynamic_cast<const zel::variable_size_drawer*>(child)) {
            out.push_back(drawer);
        }
        collect_variable_size_drawers(child, out);
    }
}


// The depth that the commode's fronts add in front of its corpus.
int front_depth_of(const zel::pellam_commode_interior& commode)
{
    const interior_info* line = commode.get_interior_info();
    return line ? line->get_glass_plate_inset(&commode) : 0;
}

// The Pellam commode's own line is its corpus: the commode's size less its
// fronts' depth; a top thicker than 12 mm is charged on a line beneath it.
void make_corpus_line(const refcount_ptr<article_entry_tree_builder>& tree, article_entry& own,
                      zel::pellam_commode_interior& commode)
{
    vector3<int> corpus = commode.get_size();
    corpus.z -= front_depth_of(commode);
    own.set_size(corpus);
    own.set_description(section_tr("ODN_CORPUS"));
    const int thickness = commode.get_top_thickness() / 10;
    if (thickness <= 12) {
        return;
    }
    refcount_ptr<article_entry> charge =
        tree->make_entry(&commode, article_entry::flag_no_height | article_entry::flag_no_depth, true);
    const auto rule = zel::article::find_master_code("qrv_fake_pellam_commode_top_charge");
    const std::string code = rule ? rule->get_code_string(commode) : std::string();
    if (!rule) {
        get_debug().log(DEBUG_ERROR, "No article rule for qrv_fake_pellam_commode_top_charge: the top-plate charge "
                                     "of " + commode.get_id() + " is on request");
    }
    charge->set_article_code(code);
    charge->set_description(section_tr("GT_ADDITIONAL_PRICE") + ": " + section_tr("ODN_TOP_PLATE") + " " +
                            std::to_string(thickness) + "mm");
    charge->set_price(code.empty() ? util::price::on_request() : get_article_price(code));
    own.add_child(charge);
}

void walled_interior_block(dr_document_builder& builder, zel::walled_interior* interior,
                           const refcount_ptr<document>& d)
{
    dr_document_builder::add_section_spacing(d);
    auto* commode = dynamic_cast<zel::pellam_commode_interior*>(interior);
    if (commode) {
        add_pellam_commode_info_table(builder, commode, d);
    } else {
        add_interior_info_table(builder, interior, d);
    }
    dr_document_builder::add_section_spacing(d);
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    const std::string extra = interior->get_extra_text();
    // What the views mark on the interior itself (a run higher than its
    // room, its ceiling lowered after it was placed) is told in its block,
    // as a part's error is told under the part's line (D-6981).
    // The Sennet bookshelf is a line of its own block (add_sennet_lines),
    // which tells its error under it (D-7041).
    const bool in_error = (interior->get_error_state() != 0 || interior->get_number_of_error_ids_in_list() > 0) &&
                          interior->class_id() != zel::qrv_interior_sennet;
    if (interior->is_single_article()) {
        refcount_ptr<article_entry> own = tree->make_entry(interior, 0, true);
        if (!extra.empty()) {
            own->add_info_line(extra, false);
        }
        dr_document_builder::append_error_texts(*own, *interior);
        if (interior->get_color() == builder.current_main_color) {
            own->set_color("");
        }
        tree->add_entry(own);
        if (commode) {
            make_corpus_line(tree, *own, *commode);
        }
    } else if (!extra.empty() || in_error) {
        refcount_ptr<article_entry> note(new article_entry);
        note->set_description(" ");
        note->set_flags(article_entry::flag_no_price | article_entry::flag_no_quantity |
                        article_entry::flag_no_colour | article_entry::flag_no_size);
        if (!extra.empty()) {
            note->add_info_line(extra, true);
        }
        if (in_error) {
            dr_document_builder::append_error_texts(*note, *interior);
        }
        note->add_info_line(" ", false);
        tree->add_entry(note);
    }
    add_interior_part_lines(builder, interior, tree);
    add_sennet_lines(builder, interior, tree);
    if (builder.count_remarks_of_object(interior) >= 1) {
        builder.add_remarks_of_object(interior, *tree);
    }
    write_block_tables(builder, tree, d);
}

void vintra_block(dr_document_builder& builder, zel::object* o, const refcount_ptr<document>& d)
{
    dr_document_builder::add_section_spacing(d);
    add_title_table(builder, o, d);
    dr_document_builder::add_section_spacing(d);
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    if (auto* variable = dynamic_cast<zel::Vintravar_interior*>(o)) {
        add_vintravar_interior_lines(builder, variable, tree);
    } else {
        add_vintra_lines(builder, o, tree);
    }
    if (builder.count_remarks_of_object(o) >= 1) {
        builder.add_remarks_of_object(o, *tree);
    }
    write_block_tables(builder, tree, d);
}

bool is_vintra(const zel::object* o)
{
    return dynamic_cast<const zel::Vintra_interior*>(o) || dynamic_cast<const zel::Vintra_variable*>(o) ||
           dynamic_cast<const zel::Vintravar_interior*>(o);
}

// An order object that this section lists.
bool has_interior_block(const zel::object* o)
{
    if (dynamic_cast<const zel::pellam_interior*>(o)) {
        return false;
    }
    if (dynamic_cast<const zel::walled_interior*>(o)) {
        return true;
    }
    return is_vintra(o);
}

} // namespace

void write_block_tables(dr_document_builder& builder, const refcount_ptr<article_entry_tree_builder>& tree,
                        const refcount_ptr<document>& d)
{
    builder.write_section_table(tree, d);
    refcount_ptr<color_reference_table> colours(new color_reference_table);
    add_color_rows(*colours, tree->get_color_references());
    d->add_part(as_part(colours));
    dr_document_builder::add_section_spacing(d);
}

std::vector<zel::object*> collect_descendants(zel::object* o)
{
    return zel::find_descendants<zel::object>(o);
}

std::string color_text(const refcount_ptr<zel::object_color>& colour, bool marked)
{
    if (!colour) {
        return "---";
    }
    if (marked && (colour->is_endoflife() || colour->is_expired())) {
        return "*" + colour->get_color_code();
    }
    return colour->get_color_code();
}

refcount_ptr<zel::object_color> interior_main_color(dr_document_builder&, zel::object* o)
{
    if (!o) {
        return {};
    }
    if (const auto* interior = dynamic_cast<const zel::interior*>(o)) {
        if (const interior_info* line = interior->get_interior_info()) {
            return line->get_most_used_color(o);
        }
    }
    return interior_info::most_used_color_except(o, nullptr);
}

std::string highest_drawer_position_text(const zel::walled_interior& interior)
{
    const interior_info* line = interior.get_interior_info();
    std::vector<const zel::variable_size_drawer*> drawers;
    collect_variable_size_drawers(&interior, drawers);
    double highest = 0.0;
    for (const zel::variable_size_drawer* drawer : drawers) {
        const zel::object* parent = drawer->get_parent();
        // A rack hung under a shelf stands on no drawer raster.
        if (dynamic_cast<const zel::drawer_sub_module*>(parent) ||
            dynamic_cast<const zel::drawer_sub_module_v2*>(parent) || dynamic_cast<const zel::shelf*>(parent)) {
            continue;
        }
        const double level = line ? line->get_raster_level(drawer) : 0.0;
        if (!(level > 0.0)) {
            get_debug().log(DEBUG_ERROR,
                            "The drawer " + drawer->get_id() + " of the interior " + interior.get_id() +
                                " stands off its line's drawer raster: it has no drawer position");
            continue;
        }
        highest = std::max(highest, level);
    }
    if (!(highest > 0.0)) {
        return section_tr("GT_NOT_APPLICABLE");
    }
    const std::optional<util::decimal> value = util::decimal::read(highest);
    return value ? util::format_one_place(*value) : section_tr("GT_NOT_APPLICABLE");
}

void add_interior_info_table(dr_document_builder& builder, zel::walled_interior* interior,
                             const refcount_ptr<document>& d)
{
    builder.current_letter_code = builder.object_letter_code(interior);
    refcount_ptr<section_header_table> table(
        new section_header_table(interior->get_display_name() + " " + builder.current_letter_code));
    table->set_show_header(false);
    const vector3<int> size = interior->get_catalog_size();
    table->add_field(section_tr("PRN_INTERIOR_COLOR"),
                     color_text(interior_main_color(builder, interior), true));
    table->add_field(section_tr("PRN_INTERIOR_DEPTH"), mm_text(size.z));
    table->add_field(section_tr("PRN_INTERIOR_HEIGHT"), mm_text(size.y));
    table->add_field(section_tr("PRN_BACKPANELS"),
                     interior->has_no_back_panels() ? section_tr("GT_NO") : section_tr("GT_YES"));
    const interior_info* line = interior->get_interior_info();
    if (line && line->uses_raster_levels()) {
        table->add_field(section_tr("PRN_HIGHEST_DRAWER_POSITION"), highest_drawer_position_text(*interior));
    }
    d->add_part(as_part(table));
}

void add_pellam_commode_info_table(dr_document_builder& builder, zel::pellam_commode_interior* commode,
                                   const refcount_ptr<document>& d)
{
    builder.current_letter_code = builder.object_letter_code(commode);
    refcount_ptr<section_header_table> table(
        new section_header_table(commode->get_display_name() + " " + builder.current_letter_code));
    table->set_show_header(false);
    const vector3<int> size = commode->get_catalog_size();
    const int corpus_depth = commode->get_size().z - front_depth_of(*commode);
    table->add_field(section_tr("PRN_COLOR_COMMODE"), color_text(interior_main_color(builder, commode), false));
    table->add_field(section_tr("PRN_TOTAL_DEPTH_COMMODE"), mm_text(size.z) + " (" + section_tr("ODN_CORPUS") +
                                                                ": " + mm_text(corpus_depth) + ")");
    table->add_field(section_tr("PRN_TOTAL_HEIGHT_COMMODE"), mm_text(size.y));
    const interior_info* line = commode->get_interior_info();
    if (line && line->uses_raster_levels()) {
        table->add_field(section_tr("PRN_HIGHEST_DRAWER_POSITION"), highest_drawer_position_text(*commode));
    }
    d->add_part(as_part(table));
}

void add_title_table(dr_document_builder& builder, zel::object* o, const refcount_ptr<document>& d)
{
    builder.current_letter_code = builder.object_letter_code(o);
    refcount_ptr<section_header_table> table(
        new section_header_table(o->get_display_name() + " " + builder.current_letter_code));
    table->set_show_header(false);
    d->add_part(as_part(table));
}

void add_interiors_section(dr_document_builder& builder, const refcount_ptr<document>& d)
{
    // A design without interiors gets no title (no empty sections).
    bool any = false;
    for (std::size_t i = 0; i < builder.order_objects.size() && !any; ++i) {
        any = has_interior_block(builder.order_objects[i]);
    }
    if (!any) {
        builder.current_main_color = {};
        return;
    }
    dr_document_builder::add_section_title(d, catalogue_translations.get_string("GT_INTERIORS"));
    for (std::size_t i = 0; i < builder.order_objects.size(); ++i) {
        zel::object* o = builder.order_objects[i];
        builder.current_letter_code.clear();
        if (!o || dynamic_cast<zel::pellam_interior*>(o)) {
            continue;
        }
        if (auto* walled = dynamic_cast<zel::walled_interior*>(o)) {
            walled->update_listed_parts();
            builder.current_main_color = interior_main_color(builder, walled);
            if (auto* gandor = dynamic_cast<zel::gandor_interior*>(walled)) {
                add_gandor_interior_block(builder, gandor, d);
            } else if (dynamic_cast<zel::Vintravar_interior*>(walled)) {
                // Ordered as one article with its own parts (the Vintra block).
                vintra_block(builder, walled, d);
            } else {
                walled_interior_block(builder, walled, d);
            }
        } else if (is_vintra(o)) {
            // Its parts compare with no main colour of an interior before it.
            builder.current_main_color = {};
            vintra_block(builder, o, d);
        }
        builder.current_letter_code.clear();
    }
    builder.current_main_color = {};
}

// ---- Part lists ----

const std::vector<std::string>& interior_part_type_order()
{
    static const std::vector<std::string> order = {"qrv_turning_door",
                                                   "qrv_turning_door_halvo_deluxe",
                                                   "qrv_turning_door_dalent",
                                                   "qrv_grip_d_1104",
                                                   "qrv_grip_krellin_handle_1040",
                                                   "qrv_grip_munsel_handle_250",
                                                   "qrv_grip_munsel_handle_500",
                                                   "qrv_grip_munsel_handle_1150",
                                                   "qrv_grip_d_wood",
                                                   "qrv_grip_internal",
                                                   "qrv_grip_d_160",
                                                   "qrv_grip_d_320",
                                                   "qrv_module_side",
                                                   "qrv_brekko_module_side",
                                                   "qrv_module_internal_side",
                                                   "qrv_brekko_horizontal_blende",
                                                   "qrv_brekko_vertical_blende",
                                                   "qrv_brekko_vertical_double_blende",
                                                   "qrv_brekko_blende_led_strip",
                                                   "qrv_brekko_blende_led_set",
                                                   "qrv_backpanel",
                                                   "qrv_glass_inset",
                                                   "qrv_velmo_top",
                                                   "qrv_shelf",
                                                   "qrv_glass_shelf",
                                                   "qrv_steel_shelf",
                                                   "qrv_pull_shelf",
                                                   "qrv_sloped_shelf",
                                                   "qrv_plinth",
                                                   "qrv_rod",
                                                   "qrv_rod_lacquered",
                                                   "qrv_rod_basic",
                                                   "qrv_rod_led_lighted",
                                                   "qrv_drawer_box",
                                                   "qrv_drawer_box_variable",
                                                   "qrv_drawer_box_blende",
                                                   "qrv_variable_size_drawer",
                                                   "qrv_double_vardrawer_set",
                                                   "qrv_double_vardrawer_set_blende",
                                                   "qrv_interior_19mm_variable_size_drawer",
                                                   "qrv_interior_new_19mm_variable_size_drawer",
                                                   "qrv_interior_new_19mm_drawer_construction_panel",
                                                   "qrv_dalent_variable_size_drawer",
                                                   "qrv_pants_drawer_rack",
                                                   "qrv_shoe_drawer",
                                                   "qrv_variable_size_pullshelf",
                                                   "qrv_variable_size_drawer_blende",
                                                   "qrv_drawer_sub_module",
                                                   "qrv_drawer_sub_module_v2",
                                                   "qrv_drawer_sub_module_v2_19mm",
                                                   "qrv_drawer_section_divider",
                                                   "qrv_vardrawer_inlay",
                                                   "qrv_separation",
                                                   "qrv_interior_new_19mm_separation",
                                                   "qrv_wire_drawer",
                                                   "qrv_file_drawer",
                                                   "qrv_a4_file_drawer",
                                                   "qrv_file_drawer_shelf",
                                                   "qrv_section_box",
                                                   "qrv_section_box_horizontal_2high",
                                                   "qrv_section_box_vertical",
                                                   "qrv_shoe_shelf",
                                                   "qrv_shoe_rack_new",
                                                   "qrv_shoe_rack_servetto_TAC_8403",
                                                   "qrv_tie_rack",
                                                   "qrv_tie_rack_servetto_8405",
                                                   "qrv_tie_rack_2",
                                                   "qrv_pants_rack",
                                                   "qrv_pants_rack_servetto_8411",
                                                   "qrv_pants_rack_2",
                                                   "qrv_shelf_pants_rack",
                                                   "qrv_shelf_pants_rack_wide_8450",
                                                   "qrv_shelf_pants_rack_small_8451",
                                                   "qrv_wall_hooks",
                                                   "qrv_shoe_rack",
                                                   "qrv_shoe_rack_shelf",
                                                   "qrv_pants_caroussel",
                                                   "qrv_turnable_pin",
                                                   "qrv_pullout_rod",
                                                   "qrv_extendable_clothes_hanger",
                                                   "qrv_pullout_wardrobe_deluxe_dalent",
                                                   "qrv_lift",
                                                   "qrv_interior_light",
                                                   "qrv_kalder_module_side",
                                                   "qrv_kalder_backwall_connector",
                                                   "qrv_kalder_support_foot",
                                                   "qrv_kalder_shelf",
                                                   "qrv_kalder_bottom_plate",
                                                   "qrv_kalder_corner_sub_bottom_plate_short",
                                                   "qrv_kalder_corner_sub_bottom_plate_long",
                                                   "qrv_kalder_top_shelf",
                                                   "qrv_kalder_glass_shelf",
                                                   "qrv_kalder_glass_shelf_colored",
                                                   "qrv_kalder_glass_shelf_colored_dblside",
                                                   "qrv_kalder_rod",
                                                   "qrv_kalder_shelf_rod",
                                                   "qrv_kalder_drawer_box",
                                                   "qrv_kalder_variable_size_drawerblock",
                                                   "qrv_kalder_vertical_sidepanel",
                                                   "qrv_kalder_wire_basket",
                                                   "qrv_kalder_pants_rack",
                                                   "qrv_kalder_trolley",
                                                   "qrv_kalder_lift",
                                                   "qrv_kalder_shoerack_variable",
                                                   "qrv_torva_panel",
                                                   "qrv_torva_closing_profile",
                                                   "qrv_torva_mounting_bracket",
                                                   "qrv_torva_shelf",
                                                   "qrv_torva_rod",
                                                   "qrv_torva_section_box",
                                                   "qrv_torva_section_box_horizontal_2high",
                                                   "qrv_torva_section_box_vertical",
                                                   "qrv_torva_pants_drawer_rack",
                                                   "qrv_vintra_variable",
                                                   "qrv_gandor_shelf",
                                                   "qrv_gandor_var_drawer",
                                                   "qrv_velmo_in_glass_plate",
                                                   "qrv_velmo_up_glass_plate",
                                                   "qrv_velmo_drawer",
                                                   "qrv_dalent_island_in_glass_plate",
                                                   "qrv_dalent_island_up_glass_plate",
                                                   "qrv_dalent_commode_glass_plate",
                                                   "qrv_pellam_commode_drawer",
                                                   "qrv_pellam_commode_turning_door",
                                                   "qrv_pellam_commode_top_plate",
                                                   "qrv_pellam_commode_glass_plate",
                                                   "qrv_pellam_commode_glass_top_panel",
                                                   "qrv_foldout_bed"};
    return order;
}

namespace {

// The entry flags of the part types that do not list with 0.
int part_type_options(const std::string& type_id)
{
    static const std::map<std::string, int> options = {
        {"qrv_grip_d_1104", article_entry::flag_no_colour | article_entry::flag_no_size},
        {"qrv_grip_krellin_handle_1040", article_entry::flag_no_size},
        {"qrv_grip_munsel_handle_250", article_entry::flag_no_size},
        {"qrv_grip_munsel_handle_500", article_entry::flag_no_size},
        {"qrv_grip_munsel_handle_1150", article_entry::flag_no_size},
        {"qrv_grip_d_wood", article_entry::flag_no_size},
        {"qrv_brekko_blende_led_strip", article_entry::flag_length | article_entry::flag_length_from_height},
        {"qrv_brekko_blende_led_set", article_entry::flag_length | article_entry::flag_length_from_height},
        {"qrv_velmo_top", article_entry::flag_unit_price_only | article_entry::flag_no_price},
        {"qrv_sloped_shelf",
         article_entry::flag_unit_price_only | article_entry::flag_no_price | article_entry::flag_no_size},
        {"qrv_interior_new_19mm_drawer_construction_panel", article_entry::flag_no_size},
        {"qrv_vardrawer_inlay", article_entry::flag_no_colour},
        {"qrv_torva_mounting_bracket", article_entry::flag_no_size},
        {"qrv_gandor_var_drawer", article_entry::flag_no_colour | article_entry::flag_no_depth},
        {"qrv_velmo_up_glass_plate", article_entry::flag_no_price},
        {"qrv_pellam_commode_top_plate", article_entry::flag_no_price},
    };
    const auto it = options.find(type_id);
    return it == options.end() ? 0 : it->second;
}

void list_types(dr_document_builder& builder, std::vector<zel::object*>& objects,
                const refcount_ptr<article_entry_tree_builder>& tree,
                const std::vector<std::pair<const char*, int>>& steps)
{
    for (const auto& [type_id, options] : steps) {
        add_interior_part_entries(builder, objects, type_id, tree, options);
    }
}

} // namespace

void add_interior_part_lines(dr_document_builder& builder, zel::object* interior,
                             const refcount_ptr<article_entry_tree_builder>& tree)
{
    std::vector<zel::object*> objects = collect_descendants(interior);
    dr_document_builder::sort_by_module_position(objects);
    tree->open_group();
    for (const std::string& type_id : interior_part_type_order()) {
        add_interior_part_entries(builder, objects, type_id, tree, part_type_options(type_id));
    }
    std::vector<zel::object*> all = collect_descendants(interior);
    add_backpanel_fitting_lines(all, *tree);
    refcount_ptr<article_entry> transformer = make_power_transformer_entry(all);
    if (transformer->get_article_code() != "0") {
        tree->add_entry(transformer);
    }
    tree->close_group();
}

void add_sennet_lines(dr_document_builder& builder, zel::object* interior,
                      const refcount_ptr<article_entry_tree_builder>& tree)
{
    std::vector<zel::object*> objects = collect_descendants(interior);
    objects.push_back(interior);
    tree->open_group();
    list_types(builder, objects, tree,
               {{"qrv_interior_sennet", 0},
                {"qrv_bottom_plate_sennet", 0},
                {"qrv_base_sennet", 0},
                {"qrv_module_side_sennet", 0},
                {"qrv_shelf_sennet", 0},
                {"qrv_top_plate_sennet", 0},
                {"qrv_glass_top_panel_sennet", 0},
                {"qrv_glass_panel_sennet", 0},
                {"qrv_backpanel_sennet", 0},
                {"qrv_glass_door_sennet", 0}});
    tree->close_group();
}

void add_vintravar_interior_lines(dr_document_builder& builder, zel::Vintravar_interior* interior,
                                  const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!interior) {
        return;
    }
    tree->open_group();
    const std::vector<zel::module*> modules = interior->get_modules();
    // An interior read without modules has no article of its own; its parts are still listed.
    if (!modules.empty()) {
        zel::module* first = modules.front();
        refcount_ptr<article_entry> line = tree->make_entry(first, 0, true);
        line->set_size(interior->get_size());
        line->set_description(interior->get_display_name());
        const auto* vintra_module = dynamic_cast<const zel::Vintravar_module*>(first);
        const int units = vintra_module ? vintra_module->get_drawer_pitch_count() : 0;
        const auto tr = [](const char* key) { return catalogue_translations.get_string(key); };
        line->add_info_line(tr("GT_WIDTH") + ": " + std::to_string(modules.size()) + " x " +
                                std::to_string(first->get_width() / 10) + " / " + tr("GT_HEIGHT") + " (" +
                                tr("UIGEN_AMOUNT") + "): " + std::to_string(interior->get_height() / 10) + " (" +
                                std::to_string(units) + ")",
                            false);
        tree->add_entry(line);
    }
    std::vector<zel::object*> objects = collect_descendants(interior);
    list_types(builder, objects, tree,
               {{"qrv_vintra_var_drawer", 0},
                {"qrv_base_vintra_var", 0},
                {"qrv_drawer_section_divider", 0},
                {"qrv_vardrawer_inlay", article_entry::flag_no_colour}});
    tree->close_group();
}

void add_vintra_lines(dr_document_builder& builder, zel::object* o,
                      const refcount_ptr<article_entry_tree_builder>& tree)
{
    std::vector<zel::object*> objects = collect_descendants(o);
    objects.push_back(o);
    tree->open_group();
    list_types(builder, objects, tree,
               {{"qrv_vintra_interior", 0},
                {"qrv_vintra_variable", 0},
                {"qrv_vintra_drawer_box", 0},
                {"qrv_drawer_section_divider", 0},
                {"qrv_vardrawer_inlay", article_entry::flag_no_colour}});
    tree->close_group();
}

} // namespace printer
