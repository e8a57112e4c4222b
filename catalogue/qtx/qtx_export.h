// The QTX parts list of the current design: one line item per part with a
// QTX article code, taken from the order document's entry trees (an entry's
// own items before its children's, equal items of one entry merged into one
// with the summed quantity), written as "ZELFN_<order number>.xml" into the
// export folder through the host. Progress goes to the sink as text lines;
// a feature a part gives as -1 (a colour without QTX number, an unknown line)
// is exported as it is and told after the part's line.
//
// The file name is checked before anything is written: an empty export
// folder, or an order number holding a path separator, ".." or a control
// character, is refused with its reason, so the file can only land inside the
// folder. The result says whether the file was written and names its full path.
#pragma once

#include "catalogue/base/qtx_feature.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <vector>

namespace printer {
class article_entry;
class article_entry_tree_builder;
} // namespace printer

namespace xml {
class tag;
}

namespace zel {

class p_interface;

class qtx_line_item
{
public:
    qtx_line_item(std::string item_id, std::string order_line_text, std::string position_text);

    // Same item id, order line text and position text, and feature by
    // feature the same number and value (descriptions are not compared).
    bool equals(const qtx_line_item& other) const;

    std::string item_id;
    std::string order_line_text;
    std::string position_text;
    int quantity = 1;
    std::vector<refcount_ptr<qtx_feature>> features;
};

using qtx_progress = std::function<void(const std::string&)>;

struct qtx_export_result
{
    bool written = false;
    // The file's full path; empty when the name was refused.
    std::string file;
    // Why nothing was written, in the catalogue's language; empty when it was.
    std::string problem;
    // The text key of the reason (QTX_ERR_...) and what it names (a folder,
    // a file, the order number); empty when the file was written.
    std::string problem_key;
    std::string problem_detail;
};

// "Not saved: " and the reason, in the catalogue's language.
std::string qtx_refusal_text(const qtx_export_result& result);

class qtx_export_builder
{
public:
    qtx_export_builder();
    ~qtx_export_builder();
    qtx_export_builder(const qtx_export_builder&) = delete;
    qtx_export_builder& operator=(const qtx_export_builder&) = delete;

    // Clears both lists and fills the line items from a fresh order document
    // of the current design.
    void build(qtx_progress progress);
    // The same from these entry trees.
    void build_from(const std::vector<refcount_ptr<printer::article_entry_tree_builder>>& trees,
                    qtx_progress progress);
    // Checks the file name, builds, and has the host save ORDER with the
    // upper-cased version tag and LINE_ITEMS; the outcome is also the last
    // progress line, in the catalogue's language (a missing folder, a file
    // where the folder should be, a refused order number or a file that
    // cannot be written is told as such).
    qtx_export_result export_order(const std::string& directory, const std::string& order_number,
                                   qtx_progress progress, p_interface* host);

    // A new LINE_ITEMS tag of the current line items, owned by the caller.
    xml::tag* create_line_items_tag() const;
    const std::vector<refcount_ptr<qtx_line_item>>& get_line_items() const { return m_line_items; }
    const std::vector<refcount_ptr<printer::article_entry>>& get_not_processed() const { return m_not_processed; }

    // The file "<directory>/ZELFN_<order number>.xml", or the reason it is refused.
    static qtx_export_result get_export_file(const std::string& directory, const std::string& order_number);
    // Merges equal items into the first of them, keeping first-occurrence order.
    static std::vector<refcount_ptr<qtx_line_item>> merge(std::vector<refcount_ptr<qtx_line_item>> items);
    // Renames the tag and every tag below it to the upper case of its name.
    static void upper_case_names(xml::tag& tag);

private:
    void add_entry_lines(const refcount_ptr<printer::article_entry>& entry);
    void report(const std::string& text) const;

    std::vector<refcount_ptr<printer::article_entry>> m_not_processed;
    std::vector<refcount_ptr<qtx_line_item>> m_line_items;
    qtx_progress m_progress;
};

} // namespace zel
