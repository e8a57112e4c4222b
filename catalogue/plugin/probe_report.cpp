// The catalogue probe's requests: counts of what the start-up loaded, the
// article code and catalogue price of an object type, the database override.
#include "catalogue/plugin/probe_report.h"

#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/mail_templates.h"
#include "catalogue/data/plugin_files.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/article/repositories.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object.h"
#include "modelbase/ui/color_pictures.h"
#include "platform/db/statement.h"
#include "util/zel_exception.h"

#include <memory>
#include <set>
#include <sstream>

namespace {

using probe_counts = std::vector<std::pair<std::string, std::size_t>>;

// Adds up, over the listed groups, their colours (colours true) or their direct subgroups (colours
// false). An id the repository does not hold adds nothing, and an id listed twice is counted
// twice: groups of 3 and 5 colours plus an unknown id give 8.
std::size_t members_of(const std::vector<std::string>& group_ids, const zel::color_group_map& repository,
                       bool colours)
{
    std::size_t total = 0;
    for (const std::string& id : group_ids) {
        auto group = repository.find(id);
        if (group != repository.end()) {
            total +=
                colours ? group->second->get_colors().size() : group->second->get_subgroups_sorted().size();
        }
    }
    return total;
}

// Categories and types below the root (each once), and the links among them.
struct extra_object_tally
{
    // The sets hold bare addresses, so two entries are the same only when they are the same
    // object, whatever their ids. The tally owns nothing and must not outlive the tree it walked.
    std::set<const zel::eoo_object_category*> categories;
    std::set<const zel::eoo_object_type*> types;
    std::size_t category_links = 0;
    std::size_t type_links = 0;

    // Depth first from the given category, which is itself put into the set. If the root holds A
    // and B, and both hold C with two types, the result is 4 categories, 4 category links, 2 types
    // and 2 type links.
    void walk(const zel::eoo_object_category& category)
    {
        // A category reached again through another parent stops here, so its own links are added
        // once; the link leading to it was already added by that parent. This also ends the
        // recursion if categories form a circle.
        if (!categories.insert(&category).second) {
            return;
        }
        type_links += category.get_object_types().size();
        for (const auto& type : category.get_object_types()) {
            types.insert(type.get());
        }
        category_links += category.get_categories().size();
        for (const auto& child : category.get_categories()) {
            walk(*child);
        }
    }
};

// The pairs keep the order in which they are added, and the counts answer prints them in that
// order. Needs dmQuorvane to be set, as the price regions and VAT rates at the end are asked of
// it; answer_probe_request checks that first.
probe_counts loaded_counts(Quorvane_collection& collection)
{
    probe_counts counts;
    counts.emplace_back("TranslationRepos", catalogue_translations.get_entries().size());
    counts.emplace_back("TranslationRepos_Solmeda",
                        collection.get_retailer_translations().get_entries().size());

    counts.emplace_back("Colors", catalogue_colours.colors.size());
    // A colour counts only when a picture is found under its id and that picture is not empty, so
    // this number can be lower than Colors.
    std::size_t pictures = 0;
    for (const std::string& id : catalogue_colours.colors) {
        const zel::color_picture* picture = zel::find_bitmap(id);
        pictures += picture && !picture->is_empty() ? 1 : 0;
    }
    counts.emplace_back("pictures", pictures);
    counts.emplace_back("textures", colour_texture_cache.size());
    counts.emplace_back("ColorGroups", catalogue_colours.groups.size());
    counts.emplace_back("ColGrpColors",
                        members_of(catalogue_colours.groups, zel::get_color_group_repos(), true));
    counts.emplace_back("ColGrpGroups",
                        members_of(catalogue_colours.groups, zel::get_color_group_repos(), false));
    counts.emplace_back("UIColorGroups", catalogue_colours.ui_groups.size());
    counts.emplace_back("UIColGrpGroups",
                        members_of(catalogue_colours.ui_groups, zel::get_ui_color_group_repos(), false));
    counts.emplace_back("DefaultColors", catalogue_colours.default_keys.size());
    // The table is keyed by category, so the inner sizes are summed: categories with 2 and 3
    // colours give 5, not 2.
    std::size_t thicknesses = 0;
    for (const auto& [category, colours] : alt_color_thickness) {
        thicknesses += colours.size();
    }
    counts.emplace_back("AltColorThickness", thicknesses);
    counts.emplace_back("ColorCombinations", color_combinations.size());
    counts.emplace_back("FreeCombineColorgrps", free_combine_color_groups.size());
    counts.emplace_back("ColorSSCombinations", ss_color_combinations.size());
    counts.emplace_back("ColGrpColorRemovals", color_group_removal_rows);
    counts.emplace_back("QTX_Color_Codes", qtx_color_codes.size());

    counts.emplace_back("BooltreeNodes", zel::article::get_booltree_nodes_repos().size());
    counts.emplace_back("Subcodes", zel::article::get_all_subcodes_repos().size());
    counts.emplace_back("MasterCodes", zel::article::get_master_code_repos().size());

    // A template whose text is empty is left out, so the count can be smaller than the table.
    std::size_t templates = 0;
    for (const auto& [id, text] : mail_templates) {
        templates += text.empty() ? 0 : 1;
    }
    counts.emplace_back("MailTemplates", templates);
    counts.emplace_back("CollectionConstants", collection_constant_count());

    std::size_t sub_categories = 0;
    for (const auto& category : collection.get_accessory_categories()) {
        sub_categories += category->get_sub_categories().size();
    }
    counts.emplace_back("AccCategories", collection.get_accessory_categories().size());
    counts.emplace_back("AccSubCats", sub_categories);
    counts.emplace_back("Accessories", collection.get_accessory_index().size());

    extra_object_tally tally;
    // Without a root the tally stays at zero and the four counts below are still reported.
    if (collection.get_extra_object_root()) {
        tally.walk(*collection.get_extra_object_root());
    }
    // The walk counted the root too, and it is taken off here. The test for an empty set matters
    // because the size is unsigned: 0 - 1 would wrap to a huge number.
    counts.emplace_back("ExtraObjCats", tally.categories.empty() ? 0 : tally.categories.size() - 1);
    // Links, not distinct categories: one that hangs under two parents counts twice here and once
    // in ExtraObjCats.
    counts.emplace_back("ExtraObjSubCats", tally.category_links);
    counts.emplace_back("ExtraObjTypes", tally.types.size());
    counts.emplace_back("ExtraObjCatObjTypes", tally.type_links);

    std::vector<price_region> regions = dmQuorvane->get_price_regions();
    // The rates are asked region by region and summed, so a rate that applies in two regions
    // counts twice.
    std::size_t rates = 0;
    for (const price_region& region : regions) {
        rates += dmQuorvane->get_vat_rates(region.id, false).size();
    }
    counts.emplace_back("Priceregions", regions.size());
    counts.emplace_back("VATRates", rates);
    return counts;
}

// The catalogue price of an article code, or "-" when it has none.
std::string catalogue_price(const std::string& article_code)
{
    // The article code is bound before the first next(), which fetches the row. Only that first
    // row is read, even if the code has several.
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", article_code);
    if (!rows.next()) {
        return "-";
    }
    std::ostringstream text;
    // Default stream format, without padding zeros: a price of 249.50 is reported as 249.5.
    text << rows.current().get_double("Price");
    return text.str();
}

// An object of a type no class is registered for: a catalogue object of that
// type id and nothing more, so that the rules on sizes apply to it.
class probe_object : public zel::quorvane_object
{
public:
    explicit probe_object(std::string type_id) : quorvane_object(nullptr), m_type_id(std::move(type_id)) {}
    zel::object* do_clone() const override { return new probe_object(*this); }
    // Answers the requested type id, by which probe_article_of looks up the master code; a type
    // without a class can therefore still get a code and a price.
    std::string class_id() const override { return m_type_id; }

private:
    std::string m_type_id;
};

} // namespace

// The code is worked out from the object's present state, so a board or a size has to be set
// before this call.
probe_article probe_article_of(const zel::object& o)
{
    std::string code;
    if (refcount_ptr<zel::article::subcode> master = zel::article::find_master_code(o.class_id())) {
        code = master->get_code_string(o);
    }
    // Reached both when the type has no master code and when its rule yields an empty text; no
    // price is looked up then.
    if (code.empty()) {
        return {"-", "-"};
    }
    return {code, catalogue_price(code)};
}

namespace {

// "<width>,<height>,<depth>" in tenths of a millimetre.
bool parse_probe_size(const std::string& text, vector3<int>& size)
{
    std::istringstream in(text);
    char comma1 = 0, comma2 = 0;
    std::string rest;
    // The last read must fail: any text left after the depth rejects the size, though trailing
    // blanks pass. "6000,21000,5600" is 600 by 2100 by 560 mm; "6000,21000" fails for want of a
    // second comma and "6000,21000,5600mm" because of the "mm". On failure, size may be partly
    // filled.
    return static_cast<bool>(in >> size.x >> comma1 >> size.y >> comma2 >> size.z) && comma1 == ',' &&
           comma2 == ',' && !(in >> rest);
}

// The object's code and price; with a board, the object is made in that board,
// and with a size, the object is given that size.
std::string object_report(const std::string& type_id, const std::string& size_text, const std::string& board_name)
{
    std::unique_ptr<zel::object> object(zel::create_object(type_id));
    const bool has_class = object != nullptr;
    if (!object) {
        object = std::make_unique<probe_object>(type_id);
    }
    std::string line = "object " + type_id;
    if (!board_name.empty()) {
        auto* holder = dynamic_cast<has_board_info*>(object.get());
        const board_info* board = find_board_info(board_name);
        // Both conditions are checked before the object is touched. If both fail, the message
        // names the unknown board. The exception becomes a "failed" answer in
        // answer_probe_request.
        if (!holder || !board) {
            ZEL_THROW_MSG(!board ? "the catalogue has no board \"" + board_name + "\""
                                 : "an object of type " + type_id + " is not made of a board");
        }
        holder->set_board_info(board);
        line += " @" + board_name;
    }
    if (!size_text.empty()) {
        vector3<int> size;
        if (!parse_probe_size(size_text, size)) {
            ZEL_THROW_MSG("the size \"" + size_text + "\" is not <width>,<height>,<depth>");
        }
        // An object that is not a sized_object keeps its own dimensions. The report line repeats
        // the size that was asked for, not one read back from the object.
        if (auto* sized = dynamic_cast<zel::sized_object*>(object.get())) {
            sized->set_size(size);
        }
        line += " " + size_text;
    }
    const probe_article article = probe_article_of(*object);
    // With board B and a size, a type T without class or code gives "object T @B 6000,21000,5600
    // class no code - price -".
    return line + " class " + (has_class ? "yes" : "no") + " code " + article.code + " price " + article.price + "\n";
}

// "built <n>", a line "line <number> <id>|<name>|<thickness>" per built line
// policy in table order, then "cached <n>" (the colour groups they hold).
std::string lines_report()
{
    const std::vector<const interior_info*>& lines = get_interior_policies();
    std::string report = "built " + std::to_string(lines.size()) + "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        report += "line " + std::to_string(i + 1) + " " + lines[i]->get_id() + "|" + lines[i]->get_display_name() +
                  "|" + std::to_string(lines[i]->get_line_thickness()) + "\n";
    }
    return report + "cached " + std::to_string(cached_color_group_count()) + "\n";
}

// "none" without a registry; else a line "factory <name> <info name>
// <descriptor>" per registered door style, the descriptor the collection id
// of the line descriptor found under the info name, or "-".
std::string door_factories_report()
{
    // Asked first so that instance() is called only on an existing registry. A registry without
    // door styles gives an empty report instead of "none".
    if (!zel::doors::door_factory_registry::exists()) {
        return "none\n";
    }
    const zel::doors::door_factory_registry& registry = zel::doors::door_factory_registry::instance();
    std::string report;
    for (const std::string& name : registry.names()) {
        const zel::doors::door_factory* factory = registry.find(name);
        const std::string info = factory->get_info_name();
        const zel::doors::doors_info* line = zel::doors::find_doors_info(info);
        report += "factory " + name + " " + info + " " + (line ? line->get_collection_id() : std::string("-")) + "\n";
    }
    return report;
}

} // namespace

// Requests are matched on their first word and exact number of words. Those above the collection
// check also work before the catalogue is started. True means the request was carried out, even if
// the answer is "none" or "missing"; on false, the answer holds the reason.
bool answer_probe_request(const std::vector<std::string>& request, std::string& answer)
{
    if (request.size() == 2 && request[0] == "database") {
        // The answer is left untouched here; success shows only in the return value.
        set_database_override(request[1]);
        return true;
    }
    if (request.size() == 1 && request[0] == "lines") {
        answer = lines_report();
        return true;
    }
    if (request.size() == 1 && request[0] == "door_factories") {
        answer = door_factories_report();
        return true;
    }
    if (request.size() == 1 && request[0] == "trace") {
        // Events are appended to whatever the answer already holds, as the counts are further
        // down, so the caller should pass it in empty.
        for (const std::string& event : interior_policy_trace()) {
            answer += event + "\n";
        }
        return true;
    }
    if (request.size() == 2 && request[0] == "cache") {
        answer = (cached_color_group(request[1]) ? "cached " : "missing ") + request[1] + "\n";
        return true;
    }
    if (request.size() == 2 && request[0] == "line") {
        const interior_info* line = find_interior_info(request[1]);
        answer = line ? "found " + line->get_id() + "\n" : std::string("none\n");
        return true;
    }
    Quorvane_collection* collection = get_collection();
    // Everything below uses both pointers. Until they are set, an unknown request also gets this
    // answer.
    if (!collection || !dmQuorvane) {
        answer = "the catalogue is not started\n";
        return false;
    }
    try {
        if (request.size() == 1 && request[0] == "counts") {
            for (const auto& [table, count] : loaded_counts(*collection)) {
                answer += "count " + table + " " + std::to_string(count) + "\n";
            }
            return true;
        }
        if (request.size() >= 2 && request.size() <= 4 && request[0] == "object") {
            // A missing size or board is passed as empty text, meaning none. To give a board
            // without a size, the third word is sent empty.
            answer = object_report(request[1], request.size() >= 3 ? request[2] : std::string(),
                                   request.size() == 4 ? request[3] : std::string());
            return true;
        }
    } catch (const zel_exception& e) {
        // Replaces any count lines already gathered, so a failed request never returns a partial
        // list. Exceptions of other types pass on to the caller.
        answer = std::string("failed ") + e.what() + "\n";
        return false;
    }
    answer = "unknown request\n";
    return false;
}
