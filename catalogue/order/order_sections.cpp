// The sections of the ORDER document that list no design objects of their
// own: the warnings, the accessories chosen for the design, the extra
// orderable objects, the remarks no other section printed, the surcharges.
#include "catalogue/order/dr_document_builder.h"

#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/order/order_tables.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/p_interface.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/lines.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

namespace printer {

namespace {

bool wants_lighting_warning(const zel::object* o)
{
    const auto* light = dynamic_cast<const zel::interior_object*>(o);
    if (!light || !(dynamic_cast<const zel::shelf_light*>(o) || dynamic_cast<const zel::shelf_led_strip*>(o))) {
        return false;
    }
    const interior_info* line = light->get_interior_info();
    return !line || line->has_lighting_accessories();
}

} // namespace

void dr_document_builder::add_warnings_section(const refcount_ptr<document>& d)
{
    const zel::object_space* space = design_space();
    if (!space) {
        return;
    }
    std::vector<std::string> warnings;
    if (space->is_readjusted()) {
        warnings.push_back(catalogue_translations["WARNING_ROOM_ADJUSTED"]);
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        if (wants_lighting_warning(it->second)) {
            warnings.push_back(catalogue_translations["WARNING_ORDER_SHELF_LIGHT_COMPONENTS"]);
            break;
        }
    }
    if (warnings.empty()) {
        return;
    }
    add_section_title(d, catalogue_translations["GT_WARNINGS"]);
    for (const std::string& warning : warnings) {
        refcount_ptr<regular_line> line(new regular_line(warning));
        line->set_style(PS_NORMAL);
        line->set_emphasis(true);
        d->add_part(as_part(line));
    }
    add_section_spacing(d);
}

void dr_document_builder::add_accessories_section(const refcount_ptr<document>& d)
{
    current_letter_code.clear();
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    if (!catalogue) {
        return;
    }
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    bool listed = false;
    for (const refcount_ptr<zel::accessory_category>& category : catalogue->get_accessory_categories()) {
        for (const refcount_ptr<zel::accessory_sub_category>& sub : category->get_sub_categories()) {
            for (const refcount_ptr<zel::accessory>& accessory : sub->get_accessories()) {
                if (accessory->get_amount() <= 0) {
                    continue;
                }
                refcount_ptr<article_entry> entry(new article_entry);
                entry->set_article_code(accessory->get_article_code());
                entry->set_qtx_article_code(accessory->get_qtx_code());
                entry->set_description(accessory->get_display_name());
                entry->set_quantity(accessory->get_amount());
                entry->set_flags(article_entry::flag_no_size);
                if (entry->get_price().is_on_request()) {
                    get_debug().log(DEBUG_ERROR, "The accessory " + accessory->get_id() + " (" +
                                                     accessory->get_article_code() +
                                                     ") has no price in the catalogue: it is on request");
                }
                tree->add_entry(entry);
                listed = true;
            }
        }
    }
    // Nothing chosen: no section.
    if (!listed) {
        return;
    }
    add_section_title(d, tr_order("PRN_ORDER_ACCESSORIES"));
    add_section_spacing(d);
    write_section_table(tree, d);
}

void dr_document_builder::add_extra_orderable_objects_section(const refcount_ptr<document>& d)
{
    zel::object_space* space = design_space();
    if (!space) {
        return;
    }
    const std::vector<zel::eo_object*> objects = space->get_eo_objects();
    if (objects.empty()) {
        return;
    }
    current_letter_code.clear();
    add_section_title(d, tr_order("PRN_ORDER_EO_OBJECTS"));
    add_section_spacing(d);
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    for (zel::eo_object* o : objects) {
        tree->add_entry(tree->make_eo_entry(o, 0));
    }
    write_section_table(tree, d);
}

void dr_document_builder::add_remaining_remarks_section(const refcount_ptr<document>& d)
{
    const zel::object_space* space = design_space();
    if (!space) {
        return;
    }
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    bool listed = false;
    for (int i = 0; i < space->number_of_remarks(); ++i) {
        if (m_printed_remarks.count(i)) {
            continue;
        }
        const zel::remark r = space->get_remark(i);
        const zel::object* linked =
            r.get_linked_object_id().empty() ? nullptr : space->find_object(r.get_linked_object_id());
        if (!r.get_linked_object_id().empty() && !linked) {
            continue; // linked to an object that is gone: validate_remarks clears such links
        }
        if (!listed) {
            tree->add_heading(tr_order("PRN_ORDER_REMARKS"));
            listed = true;
        }
        // Every not yet printed remark of this object (or of none) at once, in list order.
        add_object_remarks(linked, *tree);
    }
    if (!listed) {
        return;
    }
    current_letter_code.clear();
    write_section_table(tree, d);
}

void dr_document_builder::add_surcharges_section(const refcount_ptr<document>&)
{
    current_letter_code.clear();
}

std::string dr_document_builder::tr_order(const char* key)
{
    return catalogue_translations.get_string(key);
}

} // namespace printer
