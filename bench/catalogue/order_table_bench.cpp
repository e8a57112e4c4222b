// The order document's arithmetic and table writing: an exact selling price,
// one amount formatted for its cell, and a section of n article lines (every
// fourth a repeat to merge) merged and written into an order table.
#include "catalogue/order/article_entry.h"
#include "catalogue/order/order_tables.h"
#include "util/decimal.h"
#include "util/number_format.h"

#include <benchmark/benchmark.h>

namespace {

void selling_price_ratio(benchmark::State& state)
{
    const util::decimal price = *util::decimal::parse("121.00");
    const util::decimal hundred(100);
    for (auto _ : state) {
        // The factors 121, 1, 109 and 110 stand over 121 and 100; multiplied out they give 119.9,
        // which ceil() takes up to 120.
        benchmark::DoNotOptimize(
            util::decimal::ratio({price, util::decimal(1), hundred + 9, hundred + 10}, {hundred + 21, hundred},
                                 util::rounding::up)
                .ceil());
    }
}
BENCHMARK(selling_price_ratio);

void amount_cell_text(benchmark::State& state)
{
    // Parsed before the loop, so that only the formatting is timed.
    const util::decimal amount = *util::decimal::parse("123456.785");
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::format_amount(amount));
    }
}
BENCHMARK(amount_cell_text);

void section_merged_and_written(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The tree is built anew in each pass because merging changes it: a second merge of the
        // same tree would find no repeats left. The time therefore includes building the lines.
        printer::article_entry_tree_builder tree;
        refcount_ptr<printer::article_entry> root(new printer::article_entry);
        root->set_kind(printer::article_entry::kind_group);
        tree.set_root(root);
        for (int i = 0; i < lines; ++i) {
            const int code = i % 4 == 3 ? i - 1 : i;
            refcount_ptr<printer::article_entry> line(new printer::article_entry(
                "QV-" + std::to_string(code), "A003", "Line " + std::to_string(code), vector3<int>(6000, 220, 5000),
                util::decimal::from_cents(1999 + code), 0, 0));
            line->set_quantity(1 + i % 3);
            tree.add_entry(line);
        }
        tree.add_subtotal();
        tree.merge_entries();
        printer::order_table table;
        tree.set_line_counter(1);
        tree.write_to_table(table);
        benchmark::DoNotOptimize(tree.get_total());
    }
    // Counts the lines put in, repeats included, not the rows left after merging.
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(section_merged_and_written)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
