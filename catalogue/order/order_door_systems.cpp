// The door-systems section of the ORDER document: a block per listed
// sliding-door system (header table, article table, colour table), the rail
// set and ceiling attachments of a system, and its end caps and stops.
#include "catalogue/order/door_order_lines.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/order/order_tables.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"

namespace printer {

namespace {

std::string system_tr(const std::string& key)
{
    return catalogue_translations[key];
}

std::string system_mm_text(int tenths)
{
    return std::to_string(to_mm(tenths) / 10) + " mm";
}

std::string system_colour_code(const refcount_ptr<zel::object_color>& colour)
{
    return colour ? colour->get_color_code() : std::string();
}

// What the lines of a system cannot do without: its name on request, the
// gap told under it and logged.
void add_gap_line(const refcount_ptr<article_entry_tree_builder>& tree, const zel::object& o, const std::string& what)
{
    get_debug().log(DEBUG_ERROR, "The door system " + o.get_id() + " has " + what + ": its lines are on request");
    refcount_ptr<article_entry> entry(new article_entry);
    entry->set_description(o.get_display_name());
    entry->set_price(util::price::on_request());
    entry->set_flags(article_entry::flag_no_size | article_entry::flag_never_merge);
    entry->add_info_line(system_tr("WARNING_DOOR_SYSTEM_INCOMPLETE"), true);
    tree->add_entry(entry);
}

zel::doors::frame* frame_of(const zel::doors::system& system)
{
    const zel::doors::inner_system* inner = system.get_inner_system();
    return inner ? inner->get_frame() : nullptr;
}

int capped_ends(const zel::doors::rail* r)
{
    return r ? (r->has_cap(false) ? 1 : 0) + (r->has_cap(true) ? 1 : 0) : 0;
}

std::string end_cap_rule_code(const char* type_id, const zel::object& rail)
{
    const rule_ptr rule = zel::article::find_master_code(type_id);
    if (!rule) {
        get_debug().log(DEBUG_ERROR, std::string("No article rule for ") + type_id + ": the end caps of " +
                                         rail.get_id() + " are on request");
        return {};
    }
    return rule->get_code_string(rail);
}

void warn_end_cap_colour(article_entry& entry, const zel::doors::doors_info& info,
                         const refcount_ptr<zel::object_color>& colour)
{
    const refcount_ptr<zel::color_group> allowed = zel::find_color_group(info.get_allowed_end_cap_colors_key());
    if (allowed && !allowed->contains_color(colour)) {
        entry.add_info_line(system_tr("WARNING_ENDCAP_COLOR"), true);
    }
}

void add_light_rail_lines(zel::doors::light_rail& rail, const refcount_ptr<article_entry_tree_builder>& tree)
{
    refcount_ptr<article_entry> entry = tree->make_entry(&rail, 0, true);
    if (rail.get_error_state() != 0) {
        entry->add_info_line(rail.get_error_msg(), true);
    }
    if (!rail.get_extra_text().empty()) {
        entry->add_info_line(rail.get_extra_text(), false);
    }
    bool angled[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
        if (rail.get_side_slope(side).is_sloped()) {
            entry->add_child(make_constant_entry(system_tr("PRN_ADD_LIGHTRAIL_ANGLE"), get_collection_constant("ART_ADD_LIGHTRAIL_ANGLE"), 1));
            angled[side] = true;
        }
    }
    const bool right = rail.get_cable_pos() != 0;
    std::string description = entry->get_description() + ", " + system_tr("UICM_LIGHT_RAIL_CABLE") + " " +
                              system_tr(right ? "UIGEN_RIGHT" : "UIGEN_LEFT");
    if (angled[right ? 1 : 0]) {
        description += ", " + system_tr("PRN_CONNECT_THROUGH_MITER");
    }
    entry->set_description(description);
    if (rail.has_infrared_switch()) {
        entry->add_child(make_constant_entry(system_tr("ACC_RAIL_INFRARED_SWITCH"), get_collection_constant("ART_INFRARED_SWITCH"), 1));
    }
    tree->add_entry(entry);
}

void add_guider_profile_lines(zel::doors::system& system, const refcount_ptr<article_entry_tree_builder>& tree)
{
    const int flags = article_entry::flag_no_size | article_entry::flag_no_colour;
    for (zel::doors::guider_profile* profile : zel::find_descendants<zel::doors::guider_profile>(&system)) {
        tree->add_entry(tree->make_entry(profile, flags, true));
        refcount_ptr<article_entry> guider = tree->make_entry(profile, flags, true);
        if (profile->has_second_rail()) {
            guider->set_quantity(2);
        }
        guider->set_article_code(zel::doors::guider_article_code(*profile));
        guider->set_description(system_tr("ODN_GUIDER_PROFILE_GUIDER"));
        tree->add_entry(guider);
    }
}

} // namespace

void add_ceiling_rail_attachment_lines(zel::doors::ceiling_rail& ceiling,
                                       const refcount_ptr<article_entry_tree_builder>& tree)
{
    for (bool back : {false, true}) {
        zel::object* attachment = ceiling.get_attachment(back);
        if (auto* light = dynamic_cast<zel::doors::light_rail*>(attachment)) {
            add_light_rail_lines(*light, tree);
        } else if (auto* blende = dynamic_cast<zel::doors::hanging_rail_blende*>(attachment)) {
            refcount_ptr<article_entry> entry = tree->make_entry(blende, 0, true);
            if (blende->get_error_state() != 0) {
                entry->add_info_line(blende->get_error_msg(), true);
            }
            tree->add_entry(entry);
        }
    }
}

std::string opening_text(int length, int first, int second, int third)
{
    return system_mm_text(length) + " (" + std::to_string(first / 10) + "/" + std::to_string(second / 10) + "/" +
           std::to_string(third / 10) + ")";
}

util::price blended_rail_price(const util::price& plain_total, const util::price& developed_total)
{
    if (plain_total.is_on_request() || developed_total.is_on_request()) {
        return util::price::on_request();
    }
    return util::price(util::decimal::ratio({plain_total.amount() + developed_total.amount() * 2}, {util::decimal(3)},
                                            util::rounding::up)
                           .ceil());
}

// ---- The section ----

void add_door_systems_section(dr_document_builder& builder, const refcount_ptr<document>& d)
{
    builder.current_letter_code.clear();
    bool titled = false;
    for (zel::object* o : builder.order_objects) {
        auto* system = dynamic_cast<zel::doors::system*>(o);
        if (!system) {
            continue;
        }
        if (!titled) {
            dr_document_builder::add_section_title(d, system_tr("GT_DOORSYSTEMS"));
            titled = true;
        }
        system->apply_doors_info();
        dr_document_builder::add_section_spacing(d);
        add_door_system_header(builder, *system, d);
        dr_document_builder::add_section_spacing(d);
        refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
        const std::string letter = builder.current_letter_code;
        add_door_system_lines(builder, system, tree);
        if (builder.count_remarks_of_object(system) >= 1) {
            builder.add_remarks_of_object(system, *tree);
        }
        builder.current_letter_code = letter;
        builder.write_section_table(tree, d);
        refcount_ptr<color_reference_table> colours(new color_reference_table);
        add_color_rows(*colours, tree->get_color_references());
        d->add_part(as_part(colours));
        dr_document_builder::add_section_spacing(d);
    }
    builder.current_letter_code.clear();
}

void add_door_system_header(dr_document_builder& builder, zel::doors::system& system, const refcount_ptr<document>& d)
{
    const std::string letter = builder.object_letter_code(&system);
    builder.current_letter_code = letter;
    const zel::doors::doors_info* info = zel::doors::find_doors_info(system.get_collection_id());
    const std::string name = info ? info->get_display_name() : system.get_collection_id();
    refcount_ptr<section_header_table> table(new section_header_table(name + " " + system_tr("ODN_DOOR") + " " + letter));
    table->set_show_header(false);
    const zel::doors::frame* frame = frame_of(system);
    const zel::deviation& deviation = system.get_deviation();
    const int width = frame ? frame->get_width() : system.get_width();
    const int height = frame ? frame->get_height() : system.get_height();
    table->add_field(system_tr("PRN_OPENING_WIDTH"),
                     opening_text(width, deviation.get_value(5), deviation.get_value(4), deviation.get_value(3)));
    table->add_field(system_tr("PRN_OPENING_HEIGHT"),
                     opening_text(height, deviation.get_value(0), deviation.get_value(1), deviation.get_value(2)));
    table->add_field(system_tr("PRN_SYSTEM_TYPE"),
                     info ? system_tr(info->is_hanging() ? "UITAB_HANGING" : "UITAB_ROLLING") : std::string("?"));
    const zel::doors::floor_rail* floor = frame ? frame->get_floor_rail() : nullptr;
    const zel::doors::floorrail_info* rail_info =
        floor && info && info->is_rolling() ? zel::doors::find_floorrail_info(floor->get_rail_type(), info) : nullptr;
    if (rail_info) {
        table->add_field(system_tr("ODN_FLOOR_RAIL"), system_tr(rail_info->display_key));
    } else {
        table->add_field("", "");
    }
    if (const zel::doors::door_group* group = frame ? frame->get_door_group() : nullptr) {
        table->add_field(system_tr("PRN_DOOR_COUNT"), std::to_string(group->get_door_count()));
        table->add_field(system_tr("PRN_OVERLAP_COUNT"), std::to_string(group->count_overlaps()));
        const zel::doors::door* first = group->get_door_count() > 0 ? group->get_door(0) : nullptr;
        if (const zel::doors::base_profile* profile = first ? first->get_side_profile(true) : nullptr) {
            table->add_field(system_tr("PRN_OVERLAP_MEASUREMENT"), system_mm_text(profile->get_overlap()));
            table->add_field(system_tr("PRN_PROFILE_TYPE"), profile->get_display_name());
        }
    }
    d->add_part(as_part(table));
}

void add_door_system_lines(dr_document_builder& builder, zel::doors::system* system,
                           const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!system) {
        return;
    }
    tree->open_group();
    if (!zel::doors::find_doors_info(system->get_collection_id())) {
        add_gap_line(tree, *system, "no product line (collection id \"" + system->get_collection_id() + "\")");
    }
    zel::doors::frame* frame = frame_of(*system);
    if (!frame) {
        add_gap_line(tree, *system, "no frame");
        add_end_cap_and_stop_lines(builder, *system, tree);
        return;
    }
    add_rail_set_lines(*system, tree);
    add_ceiling_reducer_lines(builder, system->get_inner_system()->get_ceiling_attachment(), tree);
    if (zel::doors::door_group* group = frame->get_door_group()) {
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            add_door_lines(builder, group->get_door(i), system, tree);
        }
    } else {
        add_gap_line(tree, *system, "no door group");
    }
    add_end_cap_and_stop_lines(builder, *system, tree);
}

// ---- Rails and ceiling attachments ----

void add_rail_set_lines(zel::doors::system& system, const refcount_ptr<article_entry_tree_builder>& tree)
{
    const zel::doors::doors_info* info = zel::doors::find_doors_info(system.get_collection_id());
    zel::doors::frame* frame = frame_of(system);
    zel::doors::ceiling_rail* ceiling = frame ? frame->get_ceiling_rail() : nullptr;
    zel::doors::floor_rail* floor = frame ? frame->get_floor_rail() : nullptr;
    if (!info || !frame) {
        return; // told by the system's lines
    }
    if (!ceiling || (info->is_rolling() && !floor)) {
        add_gap_line(tree, system, ceiling ? "no floor rail" : "no ceiling rail");
        return;
    }
    ceiling->set_straight_mode(true);
    const util::price plain_unit = get_article_price(ceiling->get_article_code());
    const int plain_pieces = ceiling->get_piece_count();
    ceiling->set_straight_mode(false);
    const util::price plain_total = plain_unit.is_on_request() ? plain_unit : util::price(plain_unit.amount() * plain_pieces);

    refcount_ptr<article_entry> entry = tree->make_entry(ceiling, 0, true);
    const util::price developed_unit = entry->get_price();
    const util::price developed_total =
        developed_unit.is_on_request() ? developed_unit : util::price(developed_unit.amount() * ceiling->get_piece_count());
    entry->set_price(developed_total);
    const int left = ceiling->get_left_sloped_length();
    const int right = ceiling->get_right_sloped_length();
    if (left > 0 || right > 0) {
        entry->set_price(blended_rail_price(plain_total, developed_total));
        std::string parts;
        auto part = [&parts](const char* key, int length) {
            if (length > 0) {
                parts += (parts.empty() ? "" : " / ") + system_tr(key) + " - " + std::to_string(to_mm(length) / 10) + "mm";
            }
        };
        part("GT_LEFTSLOPE", left);
        part("GT_TOPSIDE", ceiling->get_straight_length());
        part("GT_RIGHTSLOPE", right);
        entry->add_info_line(ceiling->get_display_name() + ": " + parts, false);
    }
    if (info->is_hanging()) {
        entry->set_quantity(static_cast<int>(frame->get_track_count()));
    } else if (info->is_rolling()) {
        entry->set_description(system_tr("ODN_RAILSET") + " " + floor->get_display_name());
        if (floor->get_color() != ceiling->get_color()) {
            entry->set_color(system_colour_code(ceiling->get_color()) + " / " + system_colour_code(floor->get_color()));
            tree->add_color_reference(floor->get_color());
        }
        const zel::doors::system* left_neighbour = system.get_neighbour(false);
        const zel::doors::system* right_neighbour = system.get_neighbour(true);
        if (left_neighbour || right_neighbour) {
            entry->add_child(make_constant_entry(system_tr("PRN_ADD_RAILSET_ANGLE"), get_collection_constant("ART_ADD_RAILSET_ANGLE"),
                                      left_neighbour && right_neighbour ? 2 : 1));
            if (const zel::doors::floorrail_info* rail_info = floor->get_rail_info()) {
                entry->set_description(entry->get_description() + ", " + system_tr(rail_info->display_key));
            }
            if (left_neighbour) {
                entry->add_child(make_constant_entry(system_tr("PRN_ADD_RAIL_CORNER_CONNECTOR"),
                                          get_collection_constant("ART_ADD_RAIL_CORNER_CONNECTOR"), 1));
            }
        }
    }
    if (ceiling->get_error_state() != 0) {
        entry->add_info_line(ceiling->get_error_msg(), true);
    }
    tree->add_entry(entry);
    add_ceiling_rail_attachment_lines(*ceiling, tree);
}

void add_ceiling_reducer_lines(dr_document_builder& builder, zel::doors::ceiling_attachment_holder* holder,
                               const refcount_ptr<article_entry_tree_builder>& tree)
{
    if (!holder) {
        return;
    }
    const bool dalent = zel::doors::get_doors_info(holder) == zel::doors::get_doors_info_entry(zel::doors::dalentstd_rolling) &&
                        zel::doors::get_doors_info(holder);
    zel::object* child = holder->get_child_attachment();
    if (auto* reducers = dynamic_cast<zel::doors::ceiling_reducers*>(child); reducers && reducers->get_reducer_count() >= 1) {
        refcount_ptr<article_entry> entry(new article_entry);
        if (auto* parallel = dynamic_cast<zel::doors::parallel_slope_reducers_base*>(reducers)) {
            entry->set_article_code(parallel->get_article_code());
            entry->set_qtx_article_code(parallel->get_qtx_article_code());
        } else {
            entry->set_article_code(get_collection_constant_for("ART_CEILING_REDUCERS", dalent ? "SP_COL_DALENT" : ""));
        }
        entry->set_price(get_article_price(entry->get_article_code()));
        entry->set_quantity(reducers->get_reducer_count());
        entry->set_description(reducers->get_display_name());
        entry->set_flags(article_entry::flag_no_size);
        tree->add_entry(entry);
    } else if (auto* backwall = dynamic_cast<zel::doors::std_backwall_attachment*>(child)) {
        tree->add_entry(tree->make_entry(backwall, 0, true));
    }
    if (zel::doors::ceiling_board* board = holder->get_board()) {
        add_board_lines(builder, board, tree);
    }
}

// ---- End caps and stops ----

void add_end_cap_and_stop_lines(dr_document_builder& builder, zel::doors::system& system,
                                const refcount_ptr<article_entry_tree_builder>& tree)
{
    std::vector<zel::object*> objects = collect_descendants(&system);
    builder.add_lines_of_class(objects, "qrv_quellin_closing_post", *tree, article_entry::flag_length | article_entry::flag_length_from_height);
    builder.add_lines_of_class(objects, "qrv_tarvel_closing_post", *tree, article_entry::flag_length | article_entry::flag_length_from_height);
    add_guider_profile_lines(system, tree);

    zel::doors::frame* frame = frame_of(system);
    zel::doors::ceiling_rail* ceiling = frame ? frame->get_ceiling_rail() : nullptr;
    const zel::doors::doors_info* info = ceiling ? zel::doors::get_doors_info(ceiling) : nullptr;
    if (ceiling && info) {
        if (const int capped = capped_ends(ceiling); capped >= 1) {
            const bool back_attached = !zel::find_descendants<zel::doors::std_backwall_attachment>(&system).empty();
            std::string code = end_cap_rule_code(back_attached ? "qrv_fake_end_cap_back_attach" : "qrv_fake_end_cap", *ceiling);
            std::string description = info->get_end_cap_name(&system);
            if (info->is_rolling() && !info->omits_door_stops()) {
                if (info->has_rolling_door_stop(&system)) {
                    description = system_tr("PRN_DOOR_STOP_ROLLING");
                    code = get_collection_constant("ART_DOOR_STOP_ROLLING");
                } else {
                    description = system_tr("PRN_END_CAP_STOPPER_COMBINATION_" + std::to_string(ceiling->get_track_count()));
                }
            }
            refcount_ptr<article_entry> entry = make_constant_entry(description, code, capped * info->get_track_count_for(&system));
            warn_end_cap_colour(*entry, *info, ceiling->get_color());
            tree->add_entry(entry);
        }
        zel::doors::floor_rail* floor = frame->get_floor_rail();
        if (const int capped = capped_ends(floor); capped >= 1) {
            refcount_ptr<article_entry> entry =
                make_constant_entry(system_tr("UISP_CAPFLOORRAIL"), end_cap_rule_code("qrv_fake_floorrail_end_cap", *ceiling), capped);
            warn_end_cap_colour(*entry, *info, floor->get_color());
            tree->add_entry(entry);
        }
    }
    const zel::doors::system_options& options = system.get_options();
    const struct
    {
        int count;
        const char* key;
        const char* constant;
    } stops[] = {{options.get_end_stoppers(), "PRN_DOOR_END_STOP", "ART_DOOR_END_STOP"},
                 {options.get_stoppers(), "PRN_DOOR_STOP", "ART_DOOR_STOP"},
                 {options.get_dampers(), "PRN_DOOR_DAMPER", "ART_DOOR_DAMPER"}};
    for (const auto& stop : stops) {
        if (stop.count >= 1) {
            tree->add_entry(make_constant_entry(system_tr(stop.key), get_collection_constant(stop.constant), stop.count));
        }
    }
}

} // namespace printer
