// Writing order lines into tables: rows, numbers, amounts, subtotals, totals;
// the section header and colour reference tables.
#include "catalogue/order/order_tables.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/order/article_entry.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/printer/lines.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"
#include "util/words.h"
#include "util/zel_exception.h"

#include <vector>

namespace printer {

namespace {

// Shared by the subtotal and totals rows, so that both draw the same rule in the total column.
const char* const rule_line = "__________________";

std::string tr(const char* key)
{
    return order_text(key);
}

// The name is a fixed identifier and stays untranslated, while the heading is the text for the
// reader and may be empty. The width is read according to the type: characters for CT_CHARACTERS,
// a share for CT_PERCENTAGE.
column make_column(const char* name, const std::string& heading, column_type type, alignment a, double width)
{
    column c;
    c.set_column_name(name);
    c.set_heading(heading);
    c.set_type(type);
    c.set_alignment(a);
    c.set_width(width);
    return c;
}

// Cells that are not listed stay unset. The row is returned after it has joined the table, because
// add_price_line and add_total_price_line still put an amount into it; the table must therefore
// hold this same row and not a copy.
refcount_ptr<table_line> add_cells(table& t, std::initializer_list<std::pair<int, std::string>> cells)
{
    refcount_ptr<table_line> row(new table_line);
    for (const auto& [index, text] : cells) {
        row->set_cell(index, text);
    }
    t.add_row(as_row(row));
    return row;
}

void add_text_row(table& t, const std::string& text, int style)
{
    refcount_ptr<regular_line> line(new regular_line(text));
    line->set_alignment(ta_left_justify);
    line->set_style(style);
    t.add_row(as_row(line));
}

// The trailing blank is part of the cell text and sets the number off from the article code in the
// next column.
std::string quantity_text(int quantity)
{
    return util::format_count(quantity) + " ";
}

} // namespace

std::string order_text(const char* key)
{
    return catalogue_translations.get_string(key);
}

// The "no price" setting overrides the three separate ones: with list_no_price set, all three
// flags come out false whatever the others say. Without it each flag follows its own setting, so
// totals can print while article prices do not.
price_display price_display::from_order_settings()
{
    const order_settings& s = current_order_settings;
    price_display d;
    d.article_prices = !s.list_no_price && s.list_article_price;
    d.subtotals = !s.list_no_price && s.list_subtotal_price;
    d.totals = !s.list_no_price && s.list_total_price;
    return d;
}

std::string amount_text(const util::decimal& amount)
{
    return util::format_amount(amount);
}

// The display flags are read once, here, and kept for the life of the table, so a later change of
// the settings does not alter which amounts its rows show. Headings are likewise translated at
// this moment. Without article prices the two price columns lose their headings but stay in place,
// which keeps the column_index values valid.
order_table::order_table() : m_display(price_display::from_order_settings())
{
    const bool prices = m_display.article_prices;
    set_column(col_line_number, make_column("Linenumber", "", CT_CHARACTERS, ta_left_justify, 8));
    set_column(col_quantity, make_column("Quantity", "", CT_CHARACTERS, ta_left_justify, 5));
    set_column(col_article_code, make_column("ArticleCode", tr("PRN_ORDER_CODE"), CT_CHARACTERS, ta_left_justify, 12));
    set_column(col_qtx_article_code, make_column("QTXArticleCode", "ART", CT_CHARACTERS, ta_left_justify, 8));
    set_column(col_description,
               make_column("ArticleDescription", tr("PRN_ORDER_DESCRIPTION"), CT_PERCENTAGE, ta_left_justify, 100));
    set_column(col_color, make_column("Color", tr("GT_COLOR"), CT_CHARACTERS, ta_left_justify, 12));
    set_column(col_size, make_column("Size", tr("GT_MEASUREMENTS_MM"), CT_CHARACTERS, ta_left_justify, 21));
    set_column(col_price,
               make_column("Price", prices ? tr("PRN_ORDER_PRICE") : "", CT_CHARACTERS, ta_right_justify, 10));
    set_column(col_total_price,
               make_column("TotalPrice", prices ? tr("PRN_ORDER_TOTAL") : "", CT_CHARACTERS, ta_right_justify, 11));
}

order_table::~order_table() = default;

// The kind of entry decides what is written. A heading or text gives one row and no amount;
// subtotals and groups give no row here, as write_entry handles the subtotal and walks the
// children. Other kinds give a main row followed by their info lines. The returned amount does not
// depend on the display flags, so totals stay right when article prices are hidden.
util::decimal write_entry_rows(const article_entry& entry, order_table& table)
{
    const int flags = entry.get_flags();
    switch (entry.get_kind()) {
    case article_entry::kind_heading:
        add_text_row(table, entry.get_description(), PS_HEADING);
        return {};
    case article_entry::kind_subtotal:
    case article_entry::kind_group:
        return {};
    case article_entry::kind_text:
        // An empty text entry is a deliberate spacer and becomes a blank line, whereas an article
        // with an empty description further down writes no row, no info lines and no amount.
        if (entry.has_empty_description()) {
            add_blank_line(table);
        } else {
            add_text_row(table, entry.get_description(), PS_NORMAL);
        }
        return {};
    default:
        break;
    }
    if (entry.has_empty_description()) {
        return {};
    }
    const bool shown = table.display().article_prices;
    refcount_ptr<table_line> row(new table_line);
    row->set_cell(order_table::col_line_number, entry.is_article_line() ? entry.get_line_number() : std::string());
    row->set_cell(order_table::col_quantity,
                  (flags & article_entry::flag_no_quantity) ? std::string() : quantity_text(entry.get_quantity()));
    row->set_cell(order_table::col_article_code, entry.get_article_code());
    row->set_cell(order_table::col_qtx_article_code, entry.get_qtx_article_code());
    // A line's product text and each of its info lines start with a capital
    // in every language, whatever case the key's text starts with where it
    // stands inside other texts ("corpus", "back panel"; D-7010).
    row->set_cell(order_table::col_description, util::first_letter_capitalised(entry.get_description()));
    row->set_cell(order_table::col_color, entry.get_color());
    row->set_cell(order_table::col_size, entry.get_size_text());
    util::decimal line_amount;
    const util::price& price = entry.get_price();
    // An entry flagged flag_no_price takes this branch even when its price is on request, so that
    // no "on request" text appears on a line that is meant to carry no price.
    if (!price.is_on_request() || (flags & article_entry::flag_no_price)) {
        util::decimal unit = price.amount();
        if (flags & article_entry::flag_per_metre) {
            unit = util::decimal::ratio({unit, util::decimal(entry.get_length())}, {util::decimal(10)},
                                        util::rounding::half_away_from_zero);
        }
        // The printed unit amount is what the line charges per piece.
        unit = unit.round_cents();
        if (!(flags & article_entry::flag_no_price) && shown) {
            row->set_cell(order_table::col_price, amount_text(unit));
        }
        line_amount = unit * entry.get_quantity();
        // A line with flag_unit_price_only still shows its unit price, but its total cell stays
        // empty and it adds zero to the sums. A line with flag_no_price shows neither amount and
        // adds zero as well.
        if (flags & (article_entry::flag_unit_price_only | article_entry::flag_no_price)) {
            line_amount = util::decimal();
        } else if (!price.is_on_request() && shown) {
            row->set_cell(order_table::col_total_price, amount_text(line_amount));
        }
    } else {
        // The text fills both price cells, and line_amount keeps its initial zero. The caller
        // learns of the open price from write_entry's return value, not from the amount.
        const std::string on_request = tr("PRN_ON_REQUEST_PRICE");
        row->set_cell(order_table::col_price, on_request);
        row->set_cell(order_table::col_total_price, on_request);
    }
    table.add_row(as_row(row));
    for (int i = 0; i < entry.get_info_line_count(); ++i) {
        const auto [text, emphasised] = entry.get_info_line(i);
        refcount_ptr<table_line> info(new table_line);
        info->set_cell(order_table::col_description, util::first_letter_capitalised(text));
        info->set_emphasis(emphasised);
        table.add_row(as_row(info));
    }
    return line_amount;
}

// Both sums start at zero, so writing again does not add to an earlier result. The root's return
// value tells whether some line below it has an open price, which add_totals needs to choose its
// layout.
void article_entry_tree_builder::write_to_table(order_table& table)
{
    m_total = util::decimal();
    m_subtotal = util::decimal();
    m_price_on_request = write_entry(m_root, table);
}

// Writes the entry first and then its children, depth first. m_subtotal is one running sum across
// all levels, not one per level: lines of 100 and 50 followed by a subtotal entry print 150, and
// the next line starts again from zero. m_total is untouched by that reset.
bool article_entry_tree_builder::write_entry(const refcount_ptr<article_entry>& entry, order_table& table)
{
    if (!entry) {
        ZEL_THROW_MSG("an_entry != 0 (dr_document_builder): a null entry written");
    }
    const int flags = entry->get_flags();
    if (entry->get_kind() == article_entry::kind_subtotal) {
        // A sum of zero or less prints no subtotal, so two subtotal entries in a row give one
        // printed subtotal. The reset below happens either way.
        if (m_subtotal > util::decimal()) {
            add_subtotal_line(table, amount_text(m_subtotal));
        }
        m_subtotal = util::decimal();
    } else {
        // The number must be set before the rows are written, since write_entry_rows prints it.
        // With counter 3 and suffix "A" it is "3.A". Headings and texts get a number too, but do
        // not print it or advance the counter, so the next article line takes that same number.
        entry->set_line_number(std::to_string(m_line_counter) + "." + m_line_suffix);
        const util::decimal amount = write_entry_rows(*entry, table);
        m_total += amount;
        m_subtotal += amount;
        if (entry->is_article_line()) {
            ++m_line_counter;
        }
    }
    // Lines without a price, or with a unit price only, add nothing to the total, so an open price
    // on them does not make the total open.
    bool on_request = entry->is_article_line() && entry->get_price().is_on_request() &&
                      !(flags & (article_entry::flag_no_price | article_entry::flag_unit_price_only));
    for (int i = 0; i < entry->get_child_count(); ++i) {
        // The recursive call stands on the left of the || on purpose: the other way round, the
        // first open price would short-circuit it and the remaining children would not be written.
        on_request = write_entry(entry->get_child(i), table) || on_request;
    }
    return on_request;
}

void add_subtotal_line(order_table& table, const std::string& amount)
{
    if (!table.display().subtotals) {
        return;
    }
    add_cells(table, {{order_table::col_total_price, rule_line}});
    add_cells(table, {{order_table::col_description, tr("PRN_SUBTOTAL")}, {order_table::col_total_price, amount}});
}

// The description row is written even when article prices are hidden; then just the amount is left
// out.
void add_price_line(order_table& table, const std::string& text, const std::string& amount)
{
    refcount_ptr<table_line> row = add_cells(table, {{order_table::col_description, text}});
    if (table.display().article_prices) {
        row->set_cell(order_table::col_total_price, amount);
    }
}

void add_total_price_line(order_table& table, const std::string& text, const std::string& amount)
{
    refcount_ptr<table_line> row = add_cells(table, {{order_table::col_description, text}});
    if (table.display().subtotals) {
        row->set_cell(order_table::col_total_price, amount);
    }
}

// The caller passes the known amount already formatted. Which prices print comes from the table's
// own flags, but the currency and VAT rate are read from the current settings at this call.
void add_totals(order_table& table, const std::string& amount, bool price_on_request)
{
    if (!table.display().totals) {
        return;
    }
    const order_settings& s = current_order_settings;
    add_cells(table, {{order_table::col_total_price, rule_line}});
    std::string total_label = tr("PRN_ORDER_TOTAL");
    if (!s.region.currency_name.empty()) {
        total_label = tr("PRN_ORDER_TOTAL_IN") + " " + s.region.currency_name;
    }
    const util::decimal vat = s.exact_vat_rate();
    // A rate of zero selects the "excluding VAT" text; another rate is printed in brackets after
    // the "including VAT" text.
    const std::string vat_text = vat == util::decimal()
                                     ? tr("PRN_ORDER_EXCLUDING_VAT")
                                     : tr("PRN_ORDER_INCLUDING_VAT") + " (" + util::format_picture(vat, "##0.##") + "%)";
    const std::string label = price_on_request ? tr("PRN_SUBTOTAL") : total_label;
    const std::string label_vat = price_on_request ? std::string() : vat_text;
    // With an open price the amount covers just part of the order, so it is labelled as a subtotal
    // and obeys the subtotal flag. With subtotals hidden it is left out, and the on-request total
    // follows the first rule directly.
    const bool amount_row = !price_on_request || table.display().subtotals;
    if (amount_row) {
        add_cells(table, {{order_table::col_description, label + " " + label_vat},
                          {order_table::col_total_price, amount}});
    }
    if (price_on_request) {
        // One rule line over each amount: a second one only under a subtotal row.
        if (amount_row) {
            add_cells(table, {{order_table::col_total_price, rule_line}});
        }
        add_cells(table, {{order_table::col_description, total_label + " " + vat_text},
                          {order_table::col_total_price, tr("PRN_ON_REQUEST_PRICE")}});
        add_cells(table, {{order_table::col_description, tr("PRN_WARNING_PRICE_ON_REQUEST")}});
    }
}

void add_blank_line(table& t)
{
    t.add_row(refcount_ptr<print_line>(new regular_line(" ")));
}

// ---- Section header and colour tables ----

section_header_table::section_header_table(const std::string& title)
{
    set_column(0, make_column("HeaderColumn1", "", CT_PERCENTAGE, ta_left_justify, 50));
    set_column(1, make_column("HeaderColumn2", "", CT_CHARACTERS, ta_left_justify, 25));
    set_column(2, make_column("HeaderColumn3", "", CT_PERCENTAGE, ta_left_justify, 50));
    set_column(3, make_column("HeaderColumn4", "", CT_CHARACTERS, ta_left_justify, 25));
    add_text_row(*this, title, PS_HEADING);
}

section_header_table::~section_header_table() = default;

// m_pair_count is the slot for the next pair, 0 or 1, not a running count. The first field opens a
// row and fills cells 0 and 1, the second fills cells 2 and 3, and the third opens a new row. The
// row joins the table before it is filled, so an odd last field is still printed.
void section_header_table::add_field(const std::string& label, const std::string& value)
{
    if (m_pair_count == 0) {
        m_row = refcount_ptr<table_line>(new table_line);
        add_row(as_row(m_row));
    }
    m_row->set_cell(2 * m_pair_count, label);
    m_row->set_cell(2 * m_pair_count + 1, value);
    m_pair_count = m_pair_count == 0 ? 1 : 0;
}

color_reference_table::color_reference_table()
{
    set_show_header(false);
    set_column(0, make_column("ColorTableColumn1", "", CT_CHARACTERS, ta_left_justify, 8));
    set_column(1, make_column("ColorTableColumn2", "", CT_PERCENTAGE, ta_left_justify, 50));
    set_column(2, make_column("ColorTableColumn3", "", CT_CHARACTERS, ta_left_justify, 8));
    set_column(3, make_column("ColorTableColumn4", "", CT_PERCENTAGE, ta_left_justify, 50));
    add_text_row(*this, tr("GT_COLORS"), PS_HEADING);
}

color_reference_table::~color_reference_table() = default;

void add_color_rows(color_reference_table& table,
                    const std::map<std::string, refcount_ptr<zel::object_color>>& references)
{
    // Rounded up, so the left side takes the extra colour: five colours give three rows, with
    // three on the left and two on the right. An empty map gives no rows.
    const std::size_t half = (references.size() + 1) / 2;
    std::vector<refcount_ptr<table_line>> rows;
    std::size_t i = 0;
    for (const auto& [key, colour] : references) {
        ++i;
        int first_cell = 0;
        if (i <= half) {
            rows.emplace_back(new table_line);
        } else {
            first_cell = 2;
        }
        // The counter i starts at 1. With five colours, the fourth has index 4 - 3 - 1 = 0 and
        // lands beside the first. The left half comes first in the map's key order, so the row a
        // right-hand colour needs exists by then.
        table_line& row = *rows[i <= half ? i - 1 : i - half - 1];
        // A null colour leaves its two cells empty but keeps its place, so the colours after it do
        // not shift.
        if (!colour) {
            continue;
        }
        std::string code = colour->get_color_code();
        std::string name = colour->get_display_name(false);
        if (colour->is_endoflife() || colour->is_expired()) {
            code = "*" + code;
            name = "*** " + name + " ***";
        }
        row.set_cell(first_cell, code);
        row.set_cell(first_cell + 1, name);
    }
    // Rows are handed over after the loop, once both halves are filled in.
    for (const refcount_ptr<table_line>& row : rows) {
        table.add_row(as_row(row));
    }
}

} // namespace printer
