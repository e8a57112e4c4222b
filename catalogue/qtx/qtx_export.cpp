// The QTX parts list: line items from the order document's entry trees,
// their merging, the ORDER file and its checked name.
#include "catalogue/qtx/qtx_export.h"

#include "catalogue/base/has_qtx_article_code.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawings/order_drawing_services.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "modelbase/objects/object.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "util/paths.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace zel {

namespace {

namespace fs = std::filesystem;

bool has_control_character(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

xml::tag* text_tag(const char* name, const std::string& value)
{
    auto* t = new xml::tag(name);
    t->set_value(value);
    return t;
}

xml::tag* number_tag(const char* name, int value)
{
    auto* t = new xml::tag(name);
    t->set_value(value);
    return t;
}

xml::tag* create_line_item_tag(const qtx_line_item& item)
{
    auto* line = new xml::tag("LINE_ITEM");
    line->add_subtag(text_tag("ITEM_ID", item.item_id));
    line->add_subtag(number_tag("QUANTITY", item.quantity));
    line->add_subtag(text_tag("ORDER_LINE_TEXT", item.order_line_text));
    auto* features = new xml::tag("FEATURES");
    for (const refcount_ptr<qtx_feature>& f : item.features) {
        auto* feature = new xml::tag("FEATURE");
        feature->add_subtag(number_tag("FNAME", f->number));
        feature->add_subtag(text_tag("FDESC", f->description));
        feature->add_subtag(number_tag("FVALUE", f->value));
        feature->add_subtag(text_tag("FVALUE_DESC", f->value_description));
        features->add_subtag(feature);
    }
    line->add_subtag(features);
    line->add_subtag(text_tag("LINE_POS_NR_FP", item.position_text));
    return line;
}

} // namespace

qtx_line_item::qtx_line_item(std::string item_id, std::string order_line_text, std::string position_text)
    : item_id(std::move(item_id)), order_line_text(std::move(order_line_text)),
      position_text(std::move(position_text))
{
}

bool qtx_line_item::equals(const qtx_line_item& other) const
{
    if (item_id != other.item_id || order_line_text != other.order_line_text ||
        position_text != other.position_text || features.size() != other.features.size()) {
        return false;
    }
    for (std::size_t i = 0; i < features.size(); ++i) {
        if (features[i]->number != other.features[i]->number || features[i]->value != other.features[i]->value) {
            return false;
        }
    }
    return true;
}

qtx_export_builder::qtx_export_builder() = default;

qtx_export_builder::~qtx_export_builder() = default;

void qtx_export_builder::report(const std::string& text) const
{
    if (m_progress) {
        m_progress(text);
    }
}

void qtx_export_builder::build(qtx_progress progress)
{
    m_progress = std::move(progress);
    m_not_processed.clear();
    m_line_items.clear();
    printer::dr_document_builder builder(drawings::add_order_drawing_services());
    report("Opbouwen stuklijst");
    build_from(builder.collect_section_trees(), m_progress);
}

void qtx_export_builder::build_from(const std::vector<refcount_ptr<printer::article_entry_tree_builder>>& trees,
                                    qtx_progress progress)
{
    m_progress = std::move(progress);
    m_not_processed.clear();
    m_line_items.clear();
    report("Verwerken stuklijst");
    for (const refcount_ptr<printer::article_entry_tree_builder>& tree : trees) {
        if (tree && tree->get_root()) {
            add_entry_lines(tree->get_root());
        }
    }
    for (const refcount_ptr<printer::article_entry>& entry : m_not_processed) {
        report("Niet verwerkte regel: " + entry->get_description());
    }
}

void qtx_export_builder::add_entry_lines(const refcount_ptr<printer::article_entry>& entry)
{
    std::vector<refcount_ptr<qtx_line_item>> own;
    for (const printer::ref_object_info& info : entry->get_ref_objects()) {
        const auto* coded = dynamic_cast<const has_qtx_article_code*>(info.object);
        const std::string code = coded ? coded->get_qtx_article_code() : std::string();
        if (code.empty()) {
            continue;
        }
        report("Object met qtx art-no " + code + " " + info.object->get_id() + " - " +
               info.object->get_display_name());
        refcount_ptr<qtx_line_item> item(
            new qtx_line_item(code, entry->get_description(), entry->get_line_number()));
        for (const refcount_ptr<qtx_feature>& f : coded->get_qtx_features(info.features)) {
            if (f) {
                item->features.push_back(f);
                // -1 is the value of a feature the part could not describe
                // (a colour without QTX number, an unknown line or type).
                if (f->value == -1) {
                    report("Kenmerk " + std::to_string(f->number) + " " + f->description + ": " +
                           f->value_description);
                }
            }
        }
        own.push_back(item);
    }
    const bool gave_items = !own.empty();
    if (own.size() > 1) {
        own = merge(std::move(own));
    }
    m_line_items.insert(m_line_items.end(), own.begin(), own.end());
    // D-4840: a line whose description is only blanks (the closing line of a
    // door's block, a note line) is layout and lists no part: not reported.
    const std::string& description = entry->get_description();
    const bool blank = description.find_first_not_of(' ') == std::string::npos;
    if (!gave_items && entry->is_article_line() && !blank) {
        m_not_processed.push_back(entry);
    }
    for (int i = 0; i < entry->get_child_count(); ++i) {
        if (const refcount_ptr<printer::article_entry> child = entry->get_child(i)) {
            add_entry_lines(child);
        }
    }
}

std::vector<refcount_ptr<qtx_line_item>> qtx_export_builder::merge(std::vector<refcount_ptr<qtx_line_item>> items)
{
    std::vector<refcount_ptr<qtx_line_item>> result;
    while (!items.empty()) {
        const refcount_ptr<qtx_line_item> first = items.front();
        result.push_back(first);
        std::vector<refcount_ptr<qtx_line_item>> rest;
        for (std::size_t i = 1; i < items.size(); ++i) {
            if (items[i]->equals(*first)) {
                first->quantity += items[i]->quantity;
            } else {
                rest.push_back(items[i]);
            }
        }
        items = std::move(rest);
    }
    return result;
}

xml::tag* qtx_export_builder::create_line_items_tag() const
{
    auto* items = new xml::tag("LINE_ITEMS");
    for (const refcount_ptr<qtx_line_item>& item : m_line_items) {
        items->add_subtag(create_line_item_tag(*item));
    }
    return items;
}

void qtx_export_builder::upper_case_names(xml::tag& tag)
{
    tag.set_name(util::to_upper_ascii(tag.get_name()));
    for (xml::tag* child : tag.get_subtags()) {
        upper_case_names(*child);
    }
}

namespace {

void refuse_export(qtx_export_result& result, const char* key, const std::string& detail)
{
    result.problem_key = key;
    result.problem_detail = detail;
    result.problem = catalogue_translations.get_string(key) + (detail.empty() ? "" : " " + detail);
}

} // namespace

std::string qtx_refusal_text(const qtx_export_result& result)
{
    return catalogue_translations.get_string("QTX_NOT_SAVED") + ": " + result.problem;
}

qtx_export_result qtx_export_builder::get_export_file(const std::string& directory, const std::string& order_number)
{
    qtx_export_result result;
    if (directory.empty()) {
        refuse_export(result, "QTX_ERR_NO_FOLDER", "");
        return result;
    }
    if (order_number.find_first_of("/\\") != std::string::npos || order_number.find("..") != std::string::npos ||
        has_control_character(order_number)) {
        refuse_export(result, "QTX_ERR_ORDER_NUMBER", "\"" + order_number + "\"");
        return result;
    }
    const fs::path folder(directory);
    const fs::path file = folder / ("ZELFN_" + order_number + ".xml");
    std::error_code folder_error;
    std::error_code file_error;
    const fs::path canonical_folder = (fs::weakly_canonical(folder, folder_error) / "").lexically_normal();
    const fs::path canonical_parent = (fs::weakly_canonical(file, file_error).parent_path() / "").lexically_normal();
    if (folder_error || file_error || canonical_parent != canonical_folder) {
        refuse_export(result, "QTX_ERR_OUTSIDE", file.string() + " (" + directory + ")");
        return result;
    }
    result.file = file.string();
    return result;
}

qtx_export_result qtx_export_builder::export_order(const std::string& directory, const std::string& order_number,
                                                   qtx_progress progress, p_interface* host)
{
    m_progress = progress;
    qtx_export_result result = get_export_file(directory, order_number);
    if (result.file.empty()) {
        report(qtx_refusal_text(result));
        return result;
    }
    build(std::move(progress));
    std::error_code ec;
    if (!std::filesystem::exists(directory, ec)) {
        refuse_export(result, "QTX_ERR_FOLDER_MISSING", directory);
    } else if (!std::filesystem::is_directory(directory, ec)) {
        refuse_export(result, "QTX_ERR_NOT_A_FOLDER", directory);
    } else {
        const std::unique_ptr<xml::tag> order(new xml::tag("ORDER"));
        if (xml::tag* version = host ? host->build_version_tag() : nullptr) {
            upper_case_names(*version);
            order->add_subtag(version);
        }
        order->add_subtag(create_line_items_tag());
        if (host && host->save_xml(result.file, order.get())) {
            result.written = true;
        } else {
            refuse_export(result, "QTX_ERR_NOT_WRITTEN", result.file);
        }
    }
    // The steps and the saved file are the export's own progress texts, like
    // the steps before; only a refusal is in the catalogue's language.
    report(result.written ? "Opgeslagen: " + result.file : qtx_refusal_text(result));
    return result;
}

} // namespace zel
