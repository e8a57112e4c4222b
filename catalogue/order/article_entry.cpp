// Order lines: entries, their merging, and the lines of design objects and
// extra orderable objects.
#include "catalogue/order/article_entry.h"

#include "catalogue/base/has_qtx_article_code.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/extras/eo_quorvane_object.h"
#include "modelbase/article/repositories.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/eo/eoo_property.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"
#include "util/zel_exception.h"

namespace printer {

namespace {

// Whole millimetres of a length in 0.1 mm, right-aligned in four places
// (0 leaves the places blank); longer numbers keep all their digits.
std::string size_number(int tenths)
{
    return util::format_count(to_mm(tenths) / 10);
}

std::string translated(const char* key)
{
    return catalogue_translations.get_string(key);
}

// The article a first-generation drawer sub-module behind a lock adds for
// its bottom board.
constexpr char sub_module_bottom_shelf[] = "qrv_fake_drawer_sub_module_bottom_shelf";

// Both amounts, or on request when either is.
util::price sum_of(const util::price& a, const util::price& b)
{
    if (a.is_on_request() || b.is_on_request()) {
        return util::price::on_request();
    }
    return util::price(a.amount() + b.amount());
}

} // namespace

refcount_ptr<article_entry_tree_builder> make_section_tree()
{
    refcount_ptr<article_entry_tree_builder> tree(new article_entry_tree_builder);
    refcount_ptr<article_entry> root(new article_entry);
    // A new entry starts as an article; as a group the root is only a container for the section's
    // lines.
    root->set_kind(article_entry::kind_group);
    tree->set_root(root);
    return tree;
}

util::price get_article_price(const std::string& code)
{
    util::decimal price;
    // A missing data module and a failed lookup end the same way, so an unknown price never
    // appears as an amount of zero.
    if (dmQuorvane && dmQuorvane->get_price(code, price)) {
        return price;
    }
    return util::price::on_request();
}

// ---- Entries ----

article_entry::article_entry(std::string code, std::string colour, std::string description,
                             const vector3<int>& catalog_size, util::price price, int flags, int length)
    : m_code(std::move(code)), m_description(std::move(description)), m_colour(std::move(colour)), m_price(price),
      m_flags(flags), m_length(length)
{
    // Runs in the body because set_size reads m_flags. A later set_flags does not rebuild the size
    // text; call set_size again for that.
    set_size(catalog_size);
}

// Parents own their children through counted pointers, while m_parent is a plain pointer back, so
// the two do not keep each other alive. A null child is ignored.
void article_entry::add_child(const refcount_ptr<article_entry>& child)
{
    if (!child) {
        return;
    }
    child->m_parent = this;
    m_children.push_back(child);
}

refcount_ptr<article_entry> article_entry::get_child(int i) const
{
    if (i < 0 || i >= get_child_count()) {
        return {};
    }
    return m_children[static_cast<std::size_t>(i)];
}

void article_entry::add_info_line(const std::string& text, bool emphasised)
{
    m_info_lines.emplace_back(text, emphasised);
}

std::pair<std::string, bool> article_entry::get_info_line(int i) const
{
    if (i < 0 || i >= get_info_line_count()) {
        return {std::string(), false};
    }
    return m_info_lines[static_cast<std::size_t>(i)];
}

// Replaces a price set earlier, so a special price has to be set after the code.
void article_entry::set_article_code(const std::string& code)
{
    m_code = code;
    m_price = get_article_price(code);
}

// The steps run from weakest to strongest, each replacing the text before it: the dimensions, then
// the length, then the height alone, then no size at all. A size of (6000, 20000, 5800) without
// flags reads 600 x 2000 x 580, padding aside.
void article_entry::set_size(const vector3<int>& catalog_size)
{
    const int f = m_flags;
    const std::string width = (f & flag_no_width) ? std::string() : size_number(catalog_size.x) + " ";
    const std::string height = size_number(catalog_size.y) + " ";
    const std::string depth = size_number(catalog_size.z) + " ";
    std::string s = width;
    if (!(f & flag_no_height)) {
        // The text is empty here only when the width is left out; the height then starts it
        // without a leading "x".
        s = s.empty() ? height : s + " x " + height;
    }
    if (!(f & flag_no_depth)) {
        s = s.empty() ? depth : s + " x " + depth;
    }
    if ((f & flag_length) || (f & flag_per_metre)) {
        s = translated("GT_LENGTH") + ": " +
            size_number((f & flag_length_from_height) ? catalog_size.y : catalog_size.x);
    }
    if (f & flag_height_only) {
        s = translated("GT_HEIGHT") + ":  " + std::to_string(to_mm(catalog_size.y) / 10);
    }
    if (f & flag_no_size) {
        s.clear();
    }
    m_size_text = s;
}

void article_entry::add_position_info(const vector3<int>& position, const vector3<int>& size)
{
    const bool horizontal = (m_flags & flag_length_from_height) != 0;
    // The centre is the position plus half the size: a part at y 3000 that is 7200 high gives
    // 6600, printed as 660. Parts whose length runs along the height are located by their x
    // instead.
    const int value = horizontal ? position.x + size.x / 2 : position.y + size.y / 2;
    const std::string label =
        translated("GT_POSITION") + " (" + translated(horizontal ? "GT_WIDTH" : "GT_HEIGHT") + ")";
    add_info_line(label + ": " + size_number(value), false);
}

// Decides which rows merge_equal_children joins. Children are compared in order and by the same
// rule, so their quantities do not count either; absorb adds those up pairwise.
bool article_entry::is_same_article(const article_entry& other) const
{
    if (m_description != other.m_description || m_code != other.m_code || m_size_text != other.m_size_text) {
        return false;
    }
    if (m_length != other.m_length || m_flags != other.m_flags || m_kind != other.m_kind) {
        return false;
    }
    if (m_colour != other.m_colour) {
        return false;
    }
    // Equal counts are needed before the loops below, which index both entries with one counter.
    if (m_info_lines.size() != other.m_info_lines.size() || m_children.size() != other.m_children.size()) {
        return false;
    }
    // Both on request, or equal to the millionth (amounts closer than that are equal).
    if (m_price != other.m_price) {
        return false;
    }
    for (std::size_t i = 0; i < m_info_lines.size(); ++i) {
        // Only the text counts; a difference in emphasis does not keep two lines apart.
        if (m_info_lines[i].first != other.m_info_lines[i].first) {
            return false;
        }
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (!m_children[i]->is_same_article(*other.m_children[i])) {
            return false;
        }
    }
    return true;
}

// Expects an entry that is_same_article accepted, so that children at the same index belong
// together. Quantities of 2 and 3 give 5, while the unit price and the QTX code stay those of this
// entry.
void article_entry::absorb(const article_entry& other)
{
    for (std::size_t i = 0; i < other.m_children.size() && i < m_children.size(); ++i) {
        m_children[i]->absorb(*other.m_children[i]);
    }
    m_quantity += other.m_quantity;
    m_ref_objects.insert(m_ref_objects.end(), other.m_ref_objects.begin(), other.m_ref_objects.end());
}

// Looks at the kind alone, so an article entry with a blank description still counts and keeps its
// group. The entry's own kind is not looked at, and an entry without children gives true.
bool article_entry::holds_no_articles() const
{
    for (const auto& child : m_children) {
        if (child->m_kind == kind_article || !child->holds_no_articles()) {
            return false;
        }
    }
    return true;
}

void article_entry::merge_equal_children()
{
    // Children first, so that groups are compared in merged form. A group with A twice and a group
    // with A once differ in their child count at first; after this pass both hold one A, and they
    // join into a group with A three times.
    for (const auto& child : m_children) {
        child->merge_equal_children();
    }
    std::vector<refcount_ptr<article_entry>> merged;
    for (const auto& child : m_children) {
        bool absorbed = false;
        // Compares with every sibling kept so far, not just the previous one; the joined row stays
        // at the place of its first entry.
        for (const auto& kept : merged) {
            // Testing the kept entry is enough, because is_same_article also requires equal kinds
            // and flags. Subtotals and headings stay where they are, even when their texts are
            // equal.
            if (kept->m_kind != kind_subtotal && kept->m_kind != kind_heading && !(kept->m_flags & flag_never_merge) &&
                kept->is_same_article(*child)) {
                kept->absorb(*child);
                absorbed = true;
                break;
            }
        }
        if (absorbed) {
            continue;
        }
        // A group with nothing but texts, headings or subtotals goes as a whole, including those
        // lines.
        if (child->m_kind == kind_group && !(child->m_flags & flag_never_merge) && child->holds_no_articles()) {
            continue;
        }
        merged.push_back(child);
    }
    m_children = std::move(merged);
}

// ---- The tree ----

article_entry_tree_builder::article_entry_tree_builder() = default;

article_entry_tree_builder::~article_entry_tree_builder() = default;

article_entry_tree_builder::color_references article_entry_tree_builder::get_color_references() const
{
    return m_colours;
}

article_entry& article_entry_tree_builder::current() const
{
    if (!m_current) {
        ZEL_THROW_MSG("m_current_entry != 0 (dr_document_builder): a tree operation before set_root");
    }
    return *m_current;
}

// Adding starts again at the root, whatever group was open. m_root keeps the entry alive for the
// plain pointer m_current. With a null root the tree operations throw again; the collected colours
// stay.
void article_entry_tree_builder::set_root(const refcount_ptr<article_entry>& root)
{
    m_root = root;
    m_current = root.get();
}

void article_entry_tree_builder::add_entry(const refcount_ptr<article_entry>& entry)
{
    current().add_child(entry);
}

void article_entry_tree_builder::open_group()
{
    refcount_ptr<article_entry> group(new article_entry);
    group->set_kind(article_entry::kind_group);
    current().add_child(group);
    // The parent already holds the group, so it outlives the local pointer and m_current remains
    // valid.
    m_current = group.get();
}

void article_entry_tree_builder::close_group()
{
    // The root has no parent, so one close too many leaves the root current.
    if (article_entry* parent = current().get_parent()) {
        m_current = parent;
    }
}

void article_entry_tree_builder::add_heading(const std::string& text)
{
    refcount_ptr<article_entry> heading(new article_entry);
    heading->set_kind(article_entry::kind_heading);
    heading->set_description(text);
    current().add_child(heading);
}

void article_entry_tree_builder::add_text_line(const std::string& text, int flags)
{
    refcount_ptr<article_entry> line(new article_entry);
    line->set_kind(article_entry::kind_text);
    line->set_description(text);
    line->set_flags(flags);
    current().add_child(line);
}

// The marker carries no amount; it only holds the place of the subtotal among its siblings.
void article_entry_tree_builder::add_subtotal()
{
    refcount_ptr<article_entry> marker(new article_entry);
    marker->set_kind(article_entry::kind_subtotal);
    current().add_child(marker);
}

void article_entry_tree_builder::merge_entries()
{
    // Called only for its check: it throws when there is no root, before m_root is used. Close
    // open groups first, since merging can drop or absorb the group that m_current points to.
    current();
    m_root->merge_equal_children();
}

void article_entry_tree_builder::add_color_reference(const refcount_ptr<zel::object_color>& colour)
{
    if (!colour) {
        return;
    }
    // Code and name together form the key, so one code with two names gives two references. For a
    // key already present, emplace keeps the first colour.
    const std::string key = colour->get_color_code() + colour->get_display_name(false);
    if (!key.empty()) {
        m_colours.emplace(key, colour);
    }
}

void article_entry_tree_builder::add_slope_info(const zel::sloped_object& o, article_entry& entry)
{
    if (!o.is_sloped()) {
        return;
    }
    const zel::slope& left = o.get_slope(0);
    const zel::slope& right = o.get_slope(1);
    std::string text;
    if (left.is_sloped()) {
        // A left slope of 5000 by 8000 and a right one of 3000 by 4000 give "< 500, ^ 800, > 300,
        // ^ 400".
        text = "< " + std::to_string(left.get_dx() / 10) + ", ^ " + std::to_string(left.get_dy() / 10);
        if (right.is_sloped()) {
            text += ", ";
        }
    }
    if (right.is_sloped()) {
        text += "> " + std::to_string(right.get_dx() / 10) + ", ^ " + std::to_string(right.get_dy() / 10);
    }
    entry.add_info_line(text, false);
}

refcount_ptr<article_entry> article_entry_tree_builder::make_entry(zel::object* o, int flags, bool with_slope)
{
    // Nothing is added here, but the root is still required.
    current();
    if (!o) {
        return refcount_ptr<article_entry>(new article_entry);
    }
    std::string code = o->get_article_code();
    std::string qtx;
    if (const auto* coded = dynamic_cast<const zel::has_qtx_article_code*>(o)) {
        qtx = coded->get_qtx_article_code();
    }
    std::string description = o->get_display_name();
    if (o->mark_for_attention_on_orderlist()) {
        // The asterisk becomes part of the description, so a marked object does not merge with an
        // unmarked one.
        description = "*" + description;
    }
    std::string colour;
    if (const refcount_ptr<zel::object_color> c = o->get_color()) {
        colour = c->get_color_code();
        // Registered even when flag_no_colour clears the text below, so the colour still appears
        // among the references.
        add_color_reference(c);
    }
    util::price price = get_article_price(code);
    if (o->class_id() == zel::qrv_drawer_sub_module && o->get_flag(zel::FLAG_DRAWER_SUB_MODULE_FOR_LOCK)) {
        // Without the article's code the line is on request rather than too cheap.
        const refcount_ptr<zel::article::subcode> bottom = zel::article::find_master_code(sub_module_bottom_shelf);
        if (!bottom) {
            get_debug().log(DEBUG_ERROR, std::string("No article rule for ") + sub_module_bottom_shelf +
                                             ": the drawer sub-module " + o->get_id() + " is on request");
        }
        // One line carries both prices under the sub-module's own code: 40.00 and 12.50 give
        // 52.50, and if either is on request the whole line is.
        price = sum_of(price, get_article_price(bottom ? bottom->get_code_string(*o) : std::string()));
    }
    // Cleared only after the price lookup, which needs the code.
    if (flags & article_entry::flag_no_code) {
        code.clear();
    }
    if (flags & article_entry::flag_no_colour) {
        colour.clear();
    }
    const auto* sized = dynamic_cast<const zel::sized_object*>(o);
    const vector3<int> size = sized ? sized->get_catalog_size() : vector3<int>(0, 0, 0);
    int length = 0;
    if (flags & (article_entry::flag_per_metre | article_entry::flag_length)) {
        // With flag_length the length is in whole millimetres. With flag_per_metre alone it is in
        // steps of 100 mm, rounded up: 23450 becomes 2345 mm and then 24, while exactly 2300 mm
        // gives 23.
        length = ((flags & article_entry::flag_length_from_height) ? size.y : size.x) / 10;
        if (!(flags & article_entry::flag_length)) {
            length = (length + 99) / 100;
        }
    }
    refcount_ptr<article_entry> entry(new article_entry(code, colour, description, size, price, flags, length));
    entry->set_qtx_article_code(qtx);
    // absorb appends these references, so a merged row still knows each object it stands for.
    entry->add_ref_object(ref_object_info{o, {}});
    // The position becomes an info line and info lines are compared, so equal parts at different
    // heights stay separate rows. Slopes added below have the same effect.
    if ((flags & article_entry::flag_position_info) && sized) {
        entry->add_position_info(sized->get_position(), sized->get_size());
    }
    if (with_slope) {
        if (const auto* sloped = dynamic_cast<const zel::sloped_object*>(o)) {
            add_slope_info(*sloped, *entry);
        }
    }
    return entry;
}

// Unlike make_entry it adds no referenced object and leaves the length at 0 whatever the flags.
refcount_ptr<article_entry> article_entry_tree_builder::make_eo_entry(zel::eo_object* o, int flags)
{
    current();
    if (!o) {
        return refcount_ptr<article_entry>(new article_entry);
    }
    std::string code = o->get_article_code();
    const auto* catalogue_object = dynamic_cast<const zel::eo_quorvane_object*>(o);
    const std::string qtx = catalogue_object ? catalogue_object->get_qtx_article_code() : std::string();
    const std::string description = o->get_display_name();
    std::string colour;
    if (const zel::eoo_color_property* property = o->get_color_property()) {
        if (const refcount_ptr<zel::object_color>& c = property->get_color()) {
            colour = c->get_color_code();
            add_color_reference(c);
        }
    }
    const util::price price = get_article_price(code);
    if (flags & article_entry::flag_no_code) {
        code.clear();
    }
    if (flags & article_entry::flag_no_colour) {
        colour.clear();
    }
    vector3<int> size(0, 0, 0);
    if (catalogue_object) {
        auto value = [o](const char* name) {
            const auto* property = dynamic_cast<const zel::eoo_int_property*>(o->find_property(name));
            // A property that is missing or not an integer counts as 0.
            return property ? property->get_value() : 0;
        };
        size = vector3<int>(value(zel::EOO_WIDTH), value(zel::EOO_HEIGHT), value(zel::EOO_DEPTH));
    } else {
        // Set before the entry is built, because its constructor derives the size text from the
        // flags. The entry keeps this flag, which also counts when entries are compared.
        flags |= article_entry::flag_no_size;
    }
    refcount_ptr<article_entry> entry(new article_entry(code, colour, description, size, price, flags, 0));
    entry->set_qtx_article_code(qtx);
    entry->set_quantity(o->get_amount());
    return entry;
}

} // namespace printer
