// The object groups in the ORDER document: a block for every drawing group
// (the objects that stand in the room on their own: wall objects, beds,
// Pellam bedside units, Torva plateaus, Brantel cabinets), each with its
// title table, its article table and its colour table; and the Torva start
// panels readied before the interiors are listed.
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/order/order_object_groups.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/order/order_tables.h"
#include "modelbase/debug.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"
#include "catalogue/data/col_repos.h"

#include <set>

namespace printer {

namespace {

// The group's objects, each followed by its descendants in pre-order.
std::vector<zel::object*> object_group_members(const drawing_obj_group& group)
{
    std::vector<zel::object*> objects;
    for (zel::sized_object* o : group.objects) {
        if (!o) {
            continue;
        }
        objects.push_back(o);
        for (zel::object* d : collect_descendants(o)) {
            objects.push_back(d);
        }
    }
    return objects;
}

zel::sized_object* first_member(const drawing_obj_group& group)
{
    for (zel::sized_object* o : group.objects) {
        if (o) {
            return o;
        }
    }
    return nullptr;
}

} // namespace

void add_object_group_title(dr_document_builder& builder, const drawing_obj_group& group,
                            const refcount_ptr<document>& d)
{
    builder.current_letter_code = builder.object_letter_code(first_member(group));
    refcount_ptr<section_header_table> table(new section_header_table(
        catalogue_translations.get_string("GT_OBJECT_GROUP") + " " + builder.current_letter_code));
    table->set_show_header(false);
    d->add_part(as_part(table));
}

void add_object_group_lines(dr_document_builder& builder, const drawing_obj_group& group,
                            const refcount_ptr<article_entry_tree_builder>& tree)
{
    static const std::pair<const char*, int> types[] = {
        {"qrv_wall_panel_std", 0},
        {"qrv_wall_addon_panel", 0},
        {"qrv_wall_shelf", 0},
        {"qrv_wall_drawer", 0},
        {"qrv_wall_plateau", 0},
        {"qrv_wall_spot", 0},
        {"qrv_wall_audioset", article_entry::flag_no_colour | article_entry::flag_no_size},
        {"qrv_pellam_interior", 0},
        {"qrv_tovan_bed", 0},
        {"qrv_kestrin_bed", 0},
        {"qrv_ulmora_bed", 0},
        {"qrv_fenn_bed", 0},
        {"qrv_mirel_bed", 0},
        {"qrv_pellam_commode_headboard_panel", 0},
        {"qrv_torva_plateau", 0},
        {"qrv_kalder_trolley", 0},
    };
    std::vector<zel::object*> objects = object_group_members(group);
    tree->open_group();
    for (const auto& [type_id, flags] : types) {
        add_interior_part_entries(builder, objects, type_id, tree, flags);
    }
    tree->close_group();
}

void add_brantel_element_lines(dr_document_builder& builder, const drawing_obj_group& group,
                               const refcount_ptr<article_entry_tree_builder>& tree)
{
    std::vector<zel::brantel_element_base*> elements;
    std::vector<std::pair<zel::brantel_top*, const zel::brantel_element_base*>> tops;
    for (zel::object* o : object_group_members(group)) {
        if (auto* element = dynamic_cast<zel::brantel_element_base*>(o)) {
            elements.push_back(element);
        } else if (auto* top = dynamic_cast<zel::brantel_top*>(o)) {
            const zel::brantel_element_base* below = top->get_linked_element();
            if (!below) {
                get_debug().log(DEBUG_ERROR, "The Brantel top " + top->get_id() +
                                                 " names no element of the design: it is not listed");
            }
            tops.emplace_back(top, below);
        }
    }
    static const std::pair<const char*, int> part_types[] = {
        {"qrv_brantel_turning_door", 0},
        {"qrv_brantel_shelf", 0},
        {"qrv_brantel_divider", 0},
        {"qrv_brantel_drawer", article_entry::flag_no_price | article_entry::flag_no_size},
        {"qrv_brantel_flap", article_entry::flag_no_price | article_entry::flag_no_size},
    };
    tree->open_group();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        zel::brantel_element_base* element = elements[i];
        std::vector<zel::object*> parts = collect_descendants(element);
        refcount_ptr<article_entry> line = tree->make_entry(element, 0, true);
        if (element->is_under_top()) {
            line->set_description(line->get_description() + " - " + catalogue_translations["ODN_UNDER_TOP"]);
        }
        // What the views mark on the element (its top above a lowered
        // ceiling) is told under its line, as a part's error (D-7042).
        dr_document_builder::append_error_texts(*line, *element);
        tree->add_entry(line);
        tree->open_group();
        for (const auto& [top, below] : tops) {
            if (below == element) {
                line->add_child(tree->make_entry(top, 0, true));
            }
        }
        for (const auto& [type_id, flags] : part_types) {
            add_interior_part_entries(builder, parts, type_id, tree, flags);
        }
        tree->close_group();
        if (i + 1 < elements.size()) {
            tree->add_text_line(" ", article_entry::flag_never_merge);
        }
    }
    tree->close_group();
}

void prepare_torva_start_panels(dr_document_builder& builder)
{
    // The interiors met in a chain already assigned: a set of the builder's
    // own, so no visited mark is left on the design.
    std::set<const zel::object*> done;
    for (zel::object* o : builder.order_objects) {
        auto* t = dynamic_cast<zel::torva_interior*>(o);
        if (!t || done.count(t)) {
            continue;
        }
        auto* head = dynamic_cast<zel::torva_interior*>(t->calc_connected());
        if (!head) {
            continue;
        }
        zel::assign_torva_start_panel_flags(head);
        done.insert(head);
        done.insert(t);
        for (const zel::interior* member : head->collect_connected_interiors()) {
            done.insert(member);
        }
    }
}

void add_object_groups_section(dr_document_builder& builder, const refcount_ptr<document>& d)
{
    // The parts print their own colours: no interior's main colour stands here.
    builder.current_main_color = {};
    for (const drawing_obj_group& group : builder.drawing_groups) {
        // A group without objects has no letter and nothing to list.
        if (!first_member(group)) {
            continue;
        }
        builder.current_letter_code.clear();
        dr_document_builder::add_section_spacing(d);
        add_object_group_title(builder, group, d);
        dr_document_builder::add_section_spacing(d);
        refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
        add_object_group_lines(builder, group, tree);
        add_brantel_element_lines(builder, group, tree);
        if (builder.count_remarks_of_objects(group.objects) >= 1) {
            builder.add_remarks_of_objects(group.objects, *tree);
        }
        write_block_tables(builder, tree, d);
        builder.current_letter_code.clear();
    }
}

} // namespace printer
