// The lines of the order document. printer::article_entry is one printable
// line (an article with code, QTX code, description, colour, size text,
// quantity and price; a text line; a heading; a subtotal marker; or an
// invisible group of other lines). A section of the document collects its
// lines as a tree through printer::article_entry_tree_builder, which makes
// the line of a design object or of an extra orderable object, merges equal
// lines into one row with the summed quantity, and writes the tree into an
// order table (catalogue/order/order_tables.cpp), numbering the article
// lines and summing their amounts.
//
// Money is exact (util::decimal); a price the catalogue does not have is
// "on request" (util::price), printed as such and never added to a total.
// A line's amount is its unit amount rounded to cents times its quantity, so
// that the printed lines add up to the printed subtotals and totals.
#pragma once

#include "catalogue/base/qtx_feature.h"
#include "graphics/vector3.h"
#include "util/decimal.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zel {
class eo_object;
class object;
class object_color;
class sloped_object;
} // namespace zel

namespace printer {

class order_table;

// One design object that a line stands for.
struct ref_object_info
{
    zel::object* object = nullptr;
    refcount_ptr<zel::qtx_features_params> features;
};

class article_entry
{
public:
    enum kind_value
    {
        kind_article = 0,
        kind_text = 1,
        kind_heading = 2,
        kind_subtotal = 3,
        kind_group = 4,
    };
    enum flag_value
    {
        flag_never_merge = 0x2,
        flag_unit_price_only = 0x4,
        flag_no_price = 0x8,
        flag_per_metre = 0x10,
        flag_no_quantity = 0x20,
        flag_no_colour = 0x40,
        flag_no_size = 0x80,
        flag_no_code = 0x100,
        flag_no_width = 0x200,
        flag_no_height = 0x400,
        flag_no_depth = 0x800,
        flag_height_only = 0x8000,
        flag_position_info = 0x10000,
        flag_length = 0x20000,
        flag_length_from_height = 0x40000,
    };

    article_entry() = default;
    // The size text follows from the catalog size and the flags.
    article_entry(std::string code, std::string colour, std::string description, const vector3<int>& catalog_size,
                  util::price price, int flags, int length);

    void add_child(const refcount_ptr<article_entry>& child);
    int get_child_count() const { return static_cast<int>(m_children.size()); }
    // Empty when i is out of range.
    refcount_ptr<article_entry> get_child(int i) const;
    void add_ref_object(const ref_object_info& info) { m_ref_objects.push_back(info); }
    std::vector<ref_object_info> get_ref_objects() const { return m_ref_objects; }
    void add_info_line(const std::string& text, bool emphasised);
    int get_info_line_count() const { return static_cast<int>(m_info_lines.size()); }
    // An empty, plain line when i is out of range.
    std::pair<std::string, bool> get_info_line(int i) const;
    article_entry* get_parent() const { return m_parent; }

    void set_quantity(int quantity) { m_quantity = quantity; }
    // Also sets the unit price to the code's price.
    void set_article_code(const std::string& code);
    void set_qtx_article_code(const std::string& code) { m_qtx_code = code; }
    void set_color(const std::string& colour) { m_colour = colour; }
    void set_description(const std::string& text) { m_description = text; }
    void set_line_number(const std::string& text) { m_line_number = text; }
    void set_kind(int kind) { m_kind = kind; }
    void set_flags(int flags) { m_flags = flags; }
    void set_price(util::price price) { m_price = price; }
    // The size text from the catalog size (0.1 mm) and the entry's flags.
    void set_size(const vector3<int>& catalog_size);
    // An info line with the vertical centre (the horizontal one with flag 0x40000).
    void add_position_info(const vector3<int>& position, const vector3<int>& size);

    int get_quantity() const { return m_quantity; }
    const std::string& get_line_number() const { return m_line_number; }
    const std::string& get_article_code() const { return m_code; }
    const std::string& get_qtx_article_code() const { return m_qtx_code; }
    const std::string& get_description() const { return m_description; }
    const std::string& get_color() const { return m_colour; }
    const std::string& get_size_text() const { return m_size_text; }
    const util::price& get_price() const { return m_price; }
    int get_flags() const { return m_flags; }
    int get_kind() const { return m_kind; }
    int get_length() const { return m_length; }

    bool has_empty_description() const { return m_description.empty(); }
    // Kind 0 with a description that is more than blanks: the lines that are
    // numbered. A blank one (a door block's closing line, a note's line) is
    // layout: its row shows no number and its info lines.
    bool is_article_line() const
    {
        return m_kind == kind_article && m_description.find_first_not_of(' ') != std::string::npos;
    }
    // Whether both print the same line (QTX code, line number, quantity and
    // referenced objects aside).
    bool is_same_article(const article_entry& other) const;
    // Takes over an equal entry: quantities added, children absorbed pairwise,
    // its referenced objects appended.
    void absorb(const article_entry& other);
    // No article line among the children, at any depth.
    bool holds_no_articles() const;
    // Merges equal siblings, depth first, into the first of them; drops groups
    // left without articles (unless flagged never to merge).
    void merge_equal_children();

private:
    std::vector<refcount_ptr<article_entry>> m_children;
    std::vector<ref_object_info> m_ref_objects;
    article_entry* m_parent = nullptr;
    int m_quantity = 1;
    std::string m_line_number;
    std::string m_code;
    std::string m_qtx_code;
    std::string m_description;
    std::string m_colour;
    std::string m_size_text;
    util::price m_price;
    int m_flags = 0;
    int m_kind = kind_article;
    int m_length = 0;
    std::vector<std::pair<std::string, bool>> m_info_lines;
};

class article_entry_tree_builder
{
public:
    using color_references = std::map<std::string, refcount_ptr<zel::object_color>>;

    // Tree operations before set_root, and a null entry given to write_entry,
    // are programming errors: they throw zel_exception with "m_current_entry
    // != 0" or "an_entry != 0" and "dr_document_builder".

    article_entry_tree_builder();
    // Where the colours are complete types.
    ~article_entry_tree_builder();
    article_entry_tree_builder(const article_entry_tree_builder&) = delete;
    article_entry_tree_builder& operator=(const article_entry_tree_builder&) = delete;

    void set_root(const refcount_ptr<article_entry>& root);
    refcount_ptr<article_entry> get_root() const { return m_root; }
    void add_entry(const refcount_ptr<article_entry>& entry);
    void open_group();
    void close_group();
    void add_heading(const std::string& text);
    void add_text_line(const std::string& text, int flags);
    void add_subtotal();
    void merge_entries();

    // The line of a design object (not added): its code, QTX code, display
    // name, colour code, catalog size and price; null gives an empty entry.
    refcount_ptr<article_entry> make_entry(zel::object* o, int flags, bool with_slope);
    // The line of an extra orderable object (not added): code, QTX code of a
    // catalogue object, display name, colour, its width, height and depth
    // properties, amount as quantity.
    refcount_ptr<article_entry> make_eo_entry(zel::eo_object* o, int flags);
    // The info line of the object's slopes ("< dx, ^ dy", "> dx, ^ dy", mm); nothing when not sloped.
    static void add_slope_info(const zel::sloped_object& o, article_entry& entry);
    void add_color_reference(const refcount_ptr<zel::object_color>& colour);
    color_references get_color_references() const;

    // Writes the whole tree into the table: the totals and the on-request
    // flag start anew, the line counter and the suffix run on.
    void write_to_table(order_table& table);
    // Writes an entry and its subtree, numbering article lines ("<n>.<suffix>")
    // and summing their amounts; true when an article line in it is on request.
    bool write_entry(const refcount_ptr<article_entry>& entry, order_table& table);
    // Results of the last write_to_table.
    const util::decimal& get_total() const { return m_total; }
    bool has_price_on_request() const { return m_price_on_request; }
    int get_line_counter() const { return m_line_counter; }
    void set_line_counter(int counter) { m_line_counter = counter; }
    void set_line_suffix(const std::string& suffix) { m_line_suffix = suffix; }

private:
    // Every operation that adds to the tree needs the root.
    article_entry& current() const;

    refcount_ptr<article_entry> m_root;
    article_entry* m_current = nullptr;
    bool m_price_on_request = false;
    util::decimal m_total;
    util::decimal m_subtotal;
    int m_line_counter = 0;
    std::string m_line_suffix;
    color_references m_colours;
};

// A new tree builder whose root is an empty group: the tree of one section's table.
refcount_ptr<article_entry_tree_builder> make_section_tree();

// The catalogue price of the article for the current order settings; on
// request when the catalogue has none (no row, no usable price region, a
// database failure).
util::price get_article_price(const std::string& code);

} // namespace printer
