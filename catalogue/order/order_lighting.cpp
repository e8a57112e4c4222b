// The lighting section of the ORDER document.
#include "catalogue/order/order_lighting.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/order_tables.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"

#include <unordered_set>

namespace printer {

namespace {

std::string light_tr(const char* key)
{
    return catalogue_translations[key];
}

bool has_side_lights(zel::walled_module* m)
{
    return !zel::find_descendants<zel::side_light_set>(m).empty();
}

// The modules of every chain once, in chain order: the chain is walked
// through the modules' neighbour links (across corner modules), so an
// interior met twice in a ring is not walked twice.
std::vector<std::vector<zel::walled_module*>> chains_of(const dr_document_builder& builder)
{
    std::vector<std::vector<zel::walled_module*>> chains;
    std::unordered_set<const zel::walled_module*> met;
    for (zel::object* o : builder.order_objects) {
        auto* interior = dynamic_cast<zel::walled_interior*>(o);
        if (!interior) {
            continue;
        }
        zel::walled_interior* head = interior->calc_connected();
        std::vector<zel::walled_module*> modules = (head ? head : interior)->collect_modules_in_order();
        std::vector<zel::walled_module*> fresh;
        for (zel::walled_module* m : modules) {
            if (met.insert(m).second) {
                fresh.push_back(m);
            }
        }
        if (!fresh.empty()) {
            chains.push_back(std::move(fresh));
        }
    }
    return chains;
}

} // namespace

void add_side_light_set_lines(dr_document_builder& builder, const refcount_ptr<article_entry_tree_builder>& tree,
                              const std::vector<zel::walled_module*>& run)
{
    if (run.empty()) {
        return;
    }
    std::string location;
    const zel::object* previous = nullptr;
    bool first = true;
    for (zel::walled_module* m : run) {
        const zel::object* p = m->get_parent();
        if (!first && p && p == previous) {
            continue;
        }
        first = false;
        previous = p;
        if (!location.empty()) {
            location += " / ";
        }
        location += p ? light_tr("ODN_CABINET") + " " + builder.object_letter_code(p)
                      : light_tr("ODN_CORNER_CABINET") + " " + builder.object_letter_code(m);
    }
    zel::module_side* side = run.front()->get_left_side();
    const std::vector<zel::side_light_profile*> profiles =
        side ? zel::find_descendants<zel::side_light_profile>(side) : std::vector<zel::side_light_profile*>();
    if (profiles.empty()) {
        get_debug().log(DEBUG_ERROR, "The side lights of " + location +
                                         " have no side-light profile on the run's left side: they are not listed");
        return;
    }
    zel::side_light_profile* profile = profiles.front();
    const int kept = profile->get_side_light_set_count();
    for (int n = static_cast<int>(run.size()); n > 0; n -= 7) {
        const int k = n > 7 ? 7 : n;
        profile->set_side_light_set_count(k);
        refcount_ptr<article_entry> entry = tree->make_entry(profile, article_entry::flag_no_size, true);
        const int temperature = profile->get_light_temp();
        const std::string light = temperature == 1   ? light_tr("ODN_COLD_LIGHT")
                                  : temperature == 2 ? light_tr("ODN_WARM_LIGHT")
                                                     : std::string();
        entry->set_description(light_tr(profile->has_motion_sensor() ? "ODN_SIDE_LIGHT_SET_WITH_MOTION_SENSOR"
                                                                     : "ODN_SIDE_LIGHT_SET_WITHOUT_MOTION_SENSOR") +
                               " (" + light + ") " + " (" + std::to_string(k) + " " + light_tr("GT_ELEMENTS") +
                               ")" + " - " + location);
        if (!profile->has_motion_sensor()) {
            entry->add_info_line(light_tr("WARNING_ORDER_SHELF_LIGHT_COMPONENTS"), false);
        }
        tree->add_entry(entry);
    }
    // The count is the order's own: the profile keeps what it had.
    profile->set_side_light_set_count(kept);
}

void add_lighting_section(dr_document_builder& builder, const refcount_ptr<document>& d)
{
    builder.current_letter_code.clear();
    const std::vector<std::vector<zel::walled_module*>> chains = chains_of(builder);
    bool lit = false;
    for (const auto& chain : chains) {
        for (zel::walled_module* m : chain) {
            lit = lit || has_side_lights(m);
        }
    }
    if (!lit) {
        return;
    }
    dr_document_builder::add_section_title(d, light_tr("PRN_ORDER_LIGHTING"));
    dr_document_builder::add_section_spacing(d);
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    for (const auto& chain : chains) {
        std::vector<zel::walled_module*> run;
        for (zel::walled_module* m : chain) {
            if (has_side_lights(m)) {
                run.push_back(m);
            } else if (!run.empty()) {
                add_side_light_set_lines(builder, tree, run);
                run.clear();
            }
        }
        add_side_light_set_lines(builder, tree, run);
    }
    builder.write_section_table(tree, d);
    refcount_ptr<color_reference_table> colours(new color_reference_table);
    add_color_rows(*colours, tree->get_color_references());
    d->add_part(as_part(colours));
    dr_document_builder::add_section_spacing(d);
    builder.current_letter_code.clear();
}

} // namespace printer
