// The tables of the order document: the nine-column order table that a
// section's lines are written into (with its subtotal, price and totals
// rows), the section header table that opens an object's section, and the
// colour reference table of the colours a section uses. All are tables of
// the printable document model; the order settings decide which prices
// print (price_display).
#pragma once

#include "modelbase/printer/table.h"
#include "util/decimal.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>

namespace zel {
class object_color;
}

namespace printer {

class article_entry;

// The catalogue's text of a key, in the design's language.
std::string order_text(const char* key);

// A shared part or row as the document and the tables take it.
template <class T> refcount_ptr<part> as_part(const refcount_ptr<T>& p)
{
    return refcount_ptr<part>::dynamic_cast_from(p);
}
template <class T> refcount_ptr<print_line> as_row(const refcount_ptr<T>& p)
{
    return refcount_ptr<print_line>::dynamic_cast_from(p);
}

// Which prices the order document prints, from the order settings: article
// prices (unit and line amounts), subtotals and totals, each off with "no
// prices".
struct price_display
{
    bool article_prices = true;
    bool subtotals = true;
    bool totals = true;

    static price_display from_order_settings();
};

class order_table : public table
{
public:
    enum column_index
    {
        col_line_number = 0,
        col_quantity = 1,
        col_article_code = 2,
        col_qtx_article_code = 3,
        col_description = 4,
        col_color = 5,
        col_size = 6,
        col_price = 7,
        col_total_price = 8,
    };

    // The nine columns "Linenumber" ... "TotalPrice"; the price headings only
    // when article prices are shown.
    order_table();
    ~order_table() override;

    const price_display& display() const { return m_display; }

private:
    price_display m_display;
};

// The rows of one entry; returns what it adds to the totals (never on request).
util::decimal write_entry_rows(const article_entry& entry, order_table& table);

// "__________________" in the total column, then the translated "PRN_SUBTOTAL"
// with the amount; only when subtotals are shown.
void add_subtotal_line(order_table& table, const std::string& amount);
// The text in the description column, the amount (when article prices are shown).
void add_price_line(order_table& table, const std::string& text, const std::string& amount);
// The same with the amount shown when subtotals are shown.
void add_total_price_line(order_table& table, const std::string& text, const std::string& amount);
// The totals block: the total in the region's currency with its VAT text, or,
// with a price on request, the known amount as subtotal, the total "on
// request" and the warning line; nothing unless totals are shown.
void add_totals(order_table& table, const std::string& amount, bool price_on_request);
// A regular line of one blank.
void add_blank_line(table& t);

// An amount in the amount format ("######0.00" in "!999999999").
std::string amount_text(const util::decimal& amount);

class section_header_table : public table
{
public:
    // Four columns; the title (already translated) as a heading row.
    explicit section_header_table(const std::string& title);
    ~section_header_table() override;

    // One label/value pair: two to a row.
    void add_field(const std::string& label, const std::string& value);

private:
    refcount_ptr<table_line> m_row;
    int m_pair_count = 0;
};

class color_reference_table : public table
{
public:
    // No column headings; four columns; the translated "GT_COLORS" as a heading row.
    color_reference_table();
    ~color_reference_table() override;
};

// The colours by code and name, the first half down the left pair of
// columns, the rest down the right; end-of-life and expired colours marked.
void add_color_rows(color_reference_table& table,
                    const std::map<std::string, refcount_ptr<zel::object_color>>& references);

} // namespace printer
