// Writing order lines into tables: numbering and suffixes, the price flags,
// per-metre lines, exact cents, subtotals, the price display settings, the
// section header and colour tables, the part order, and the programming
// errors of the tree.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/order_tables.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/printer/lines.h"
#include "order_document_support.h"

#include <algorithm>

namespace qrvtest {
namespace catalogue_order_tables_test {

using printer::article_entry;
using printer::article_entry_tree_builder;
using printer::order_table;
using util::decimal;

// Parses the text straight into a decimal, so an expected amount such as 33.33 is exact and never
// passes through a double. The result is unwrapped at once, so the text must be a valid number.
decimal d(const char* text)
{
    return decimal::parse(text).value();
}

// Builds a line with the code C-1 and no colour. The flag for no size is joined to the given
// flags, so the size cell stays empty in the expected rows. The length counts for lines priced per
// metre. An empty description makes a line that is written as no row at all.
refcount_ptr<article_entry> line(const char* description, util::price price, int quantity = 1, int flags = 0,
                                 int length = 0)
{
    refcount_ptr<article_entry> e(
        new article_entry("C-1", "", description, vector3<int>(0, 0, 0), price, flags | article_entry::flag_no_size,
                          length));
    e->set_quantity(quantity);
    return e;
}

// The table's rows as "cell|cell|..." (nine cells) or "text: T".
std::vector<std::string> rows(const printer::table& t)
{
    // The dynamic type of a row decides its form. A row that is neither a table line nor a regular
    // line is left out, so the result can be shorter than the table's own row count.
    std::vector<std::string> out;
    for (int r = 0; r < t.row_count(); ++r) {
        const refcount_ptr<printer::print_line> row = t.get_row(r);
        if (const auto* cells = dynamic_cast<const printer::table_line*>(row.get())) {
            std::string text;
            for (int c = 0; c < 9; ++c) {
                // The bar goes between cells and not after the ninth, so a full row holds eight
                // bars. Empty cells keep their bars, which is how the expected rows show the
                // position of a value.
                text += cells->get_cell(c) + (c < 8 ? "|" : "");
            }
            out.push_back(text);
        } else if (const auto* regular = dynamic_cast<const printer::regular_line*>(row.get())) {
            out.push_back("text" + std::to_string(regular->get_style()) + ": " + regular->get_text());
        }
    }
    return out;
}

// Holds one tree and one table on a started catalogue. The table is built in SetUp under the
// settings of that moment, so a test that changes the order settings has to build a table of its
// own afterwards.
struct order_tables : catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
        table = std::make_unique<order_table>();
    }
    article_entry_tree_builder tree;
    // Made once the order settings are read.
    std::unique_ptr<order_table> table;

    // Sets the number and the suffix before writing, since the rows are numbered while they are
    // written. The counter moves on during the write and can be read back from the tree.
    void write(int counter = 1, const std::string& suffix = "")
    {
        tree.set_line_counter(counter);
        tree.set_line_suffix(suffix);
        tree.write_to_table(*table);
    }
    // Gives the tree an empty group as its root. Entries, groups and subtotals can only be added
    // once a root is set; before that they throw, as the programming error test below shows.
    void root()
    {
        refcount_ptr<article_entry> r(new article_entry);
        r->set_kind(article_entry::kind_group);
        tree.set_root(r);
    }
};

TEST_F(order_tables, article_lines_are_numbered_with_the_suffix_and_summed_into_one_subtotal)
{
    root();
    tree.add_heading("Heading");
    tree.add_entry(line("First", d("12.5"), 3));
    // The price of 99 must not count either: the subtotal is 37.50 + 99.99 = 137.49, from the two
    // lines that have a description.
    tree.add_entry(line("", decimal(99)));  // no description: no row, no number
    tree.add_text_line("", 0);            // a blank line
    tree.add_entry(line("Second", d("33.33"), 3));
    tree.add_subtotal();
    tree.add_subtotal(); // right after another: nothing
    // Starting at 5, First becomes 5.A and Second 6.A. The blank text row between them uses no
    // number.
    write(5, "A");
    EXPECT_EQ(rows(*table), (std::vector<std::string>{
                               "text2: Heading",
                               "5.A|   3 |C-1||First|||    12.50|    37.50",
                               "text0:  ",
                               "6.A|   3 |C-1||Second|||    33.33|    99.99",
                               "||||||||__________________",
                               "||||Subtotal||||   137.49",
                           }));
    // The counter is left on the next free number, 7, after 5 and 6 were given out.
    EXPECT_EQ(tree.get_line_counter(), 7);
    EXPECT_EQ(tree.get_total(), d("137.49")) << "3 × 33.33 is 99.99, exactly";
    EXPECT_FALSE(tree.has_price_on_request());
}

// A line's product text and its info lines start with a capital whatever
// case the text starts with (the keys' texts that stand inside other texts
// start in lower case: "corpus", "back panel", the French "îlot"); the rest
// of the text, a heading and a text row stay as they are.
TEST_F(order_tables, a_lines_product_text_and_its_info_lines_start_with_a_capital)
{
    root();
    tree.add_heading("pellam closed commode");
    refcount_ptr<article_entry> corpus = line("corpus", d("189"), 1);
    corpus->add_info_line("left: Normal / right: Female", false);
    corpus->add_info_line("Mind: fix it to the wall", true);
    tree.add_entry(corpus);
    // The first letter takes two bytes in UTF-8, so raising the case of the first byte alone would
    // not do: C3 AE has to become C3 8E. The letter l after the escape is no hex digit, so the
    // escape ends where it should.
    tree.add_entry(line("\xC3\xAElot Velmo-In (H 4.5)", d("10"), 1));
    // A text that starts with a digit has no first letter to raise, and the lower case words
    // further on must stay as they are.
    tree.add_entry(line("22mm shelf (back panel)", d("35"), 2));
    tree.add_text_line("see the drawings", 0);
    write(1, "A");
    EXPECT_EQ(rows(*table), (std::vector<std::string>{
                               "text2: pellam closed commode",
                               "1.A|   1 |C-1||Corpus|||   189.00|   189.00",
                               "||||Left: Normal / right: Female||||",
                               "||||Mind: fix it to the wall||||",
                               "2.A|   1 |C-1||\xC3\x8Elot Velmo-In (H 4.5)|||    10.00|    10.00",
                               "3.A|   2 |C-1||22mm shelf (back panel)|||    35.00|    70.00",
                               "text0: see the drawings",
                           }));
}

// A line of blanks without code or price (a door block's closing line, the
// line of a note under an interior's title) is layout: its row has no
// number, its info lines stand below it, and the next article line takes
// the number it left.
TEST_F(order_tables, a_blank_layout_line_takes_no_number)
{
    root();
    refcount_ptr<article_entry> door = line("Sliding door", d("10"), 1);
    refcount_ptr<article_entry> closing(new article_entry);
    // One blank is not an empty description: the line still gets a row, where an empty text would
    // give none.
    closing->set_description(" ");
    closing->set_flags(0xAA);
    // As a child of the door's line it is written directly below the door and before the next
    // entry of the root.
    door->add_child(closing);
    tree.add_entry(door);
    refcount_ptr<article_entry> note(new article_entry);
    note->set_description("  ");
    // These flags keep the price, quantity, colour and size cells empty, so that only the blanks
    // of the description remain in the row.
    note->set_flags(article_entry::flag_no_price | article_entry::flag_no_quantity | article_entry::flag_no_colour |
                    article_entry::flag_no_size);
    note->add_info_line("Mind the wall", true);
    tree.add_entry(note);
    tree.add_entry(line("Rail", d("5"), 2));
    // The door takes 8, the two blank lines take nothing and Rail takes 9, which leaves the
    // counter at 10. The total is 10 + 2 × 5 = 20.
    write(8, "L");
    EXPECT_EQ(rows(*table), (std::vector<std::string>{
                               "8.L|   1 |C-1||Sliding door|||    10.00|    10.00",
                               "|||| ||||",
                               "||||  ||||",
                               "||||Mind the wall||||",
                               "9.L|   2 |C-1||Rail|||     5.00|    10.00",
                           }));
    EXPECT_EQ(tree.get_line_counter(), 10);
    EXPECT_EQ(tree.get_total(), d("20"));
}

TEST_F(order_tables, the_price_flags_decide_what_is_printed_added_and_on_request)
{
    // One line and what it must lead to: its printed row, the amount the tree adds up, and whether
    // the tree reports a price on request.
    struct flag_case
    {
        const char* what;
        util::price price;
        int flags;
        int length;
        const char* row;
        const char* total;
        bool on_request;
    };
    const util::price on_request = util::price::on_request();
    // Each line has quantity 2, so unit price and line amount differ. A length is in decimetres:
    // 40 per metre × 2.3 m = 92.00, twice is 184.00. Hiding the quantity only empties its cell,
    // and 2 × 12.50 still counts. A line that shows only its unit price, or no price, adds nothing
    // and does not mark the tree as on request, even when its price is.
    const flag_case cases[] = {
        {"plain", d("12.5"), 0, 0, "1.|   2 |C-1||L|||    12.50|    25.00", "25", false},
        {"unit price only", d("12.5"), article_entry::flag_unit_price_only, 0, "1.|   2 |C-1||L|||    12.50|", "0",
         false},
        {"unit price only, on request", on_request, article_entry::flag_unit_price_only, 0,
         "1.|   2 |C-1||L|||on request|on request", "0", false},
        {"no price", d("12.5"), article_entry::flag_no_price, 0, "1.|   2 |C-1||L||||", "0", false},
        {"no price, on request", on_request, article_entry::flag_no_price, 0, "1.|   2 |C-1||L||||", "0", false},
        {"per metre: 40 × 23 dm", decimal(40), article_entry::flag_per_metre, 23,
         "1.|   2 |C-1||L|||    92.00|   184.00", "184", false},
        {"no quantity", d("12.5"), article_entry::flag_no_quantity, 0, "1.||C-1||L|||    12.50|    25.00", "25", false},
        {"on request", on_request, 0, 0, "1.|   2 |C-1||L|||on request|on request", "0", true},
        // A database price of 0.0000005 reads as a millionth: it prints and adds 0.00, no subtotal.
        {"0.0000005", *decimal::read(0.0000005), 0, 0, "1.|   2 |C-1||L|||     0.00|     0.00", "0", false},
    };
    for (const flag_case& c : cases) {
        // A new tree and table for each case, so that the numbering, the total and the on-request
        // state of one case do not reach the next.
        article_entry_tree_builder t;
        refcount_ptr<article_entry> r(new article_entry);
        r->set_kind(article_entry::kind_group);
        t.set_root(r);
        t.add_entry(line("L", c.price, 2, c.flags, c.length));
        t.add_subtotal();
        order_table out;
        t.set_line_counter(1);
        t.write_to_table(out);
        const std::vector<std::string> written = rows(out);
        ASSERT_FALSE(written.empty()) << c.what;
        EXPECT_EQ(written[0], c.row) << c.what;
        EXPECT_EQ(t.get_total(), d(c.total)) << c.what;
        EXPECT_EQ(t.has_price_on_request(), c.on_request) << c.what;
        // A subtotal is written as a rule row and an amount row, so a line with an amount gives
        // three rows in all. With a total of 0 the request for a subtotal leaves no row, also when
        // the line is on request.
        const bool subtotal = d(c.total) > decimal();
        EXPECT_EQ(written.size(), subtotal ? 3u : 1u) << c.what << ": a subtotal row pair only above 0";
    }
}

TEST_F(order_tables, without_prices_only_on_request_is_printed)
{
    // Set before the table is built, because the constructor decides on the price headings. The
    // fixture's own table already has them, so this test writes to a local one.
    current_order_settings.list_no_price = true;
    order_table without;
    EXPECT_EQ(without.get_column(order_table::col_price).get_heading_rl().get_text(), "");
    EXPECT_EQ(without.get_column(order_table::col_total_price).get_heading_rl().get_text(), "");
    root();
    tree.add_entry(line("Priced", decimal(10)));
    tree.add_entry(line("Asked", util::price::on_request()));
    // The subtotal is asked for and the amount is 10, yet no row may appear for it while prices
    // are hidden.
    tree.add_subtotal();
    tree.set_line_counter(1);
    tree.write_to_table(without);
    EXPECT_EQ(rows(without), (std::vector<std::string>{"1.|   1 |C-1||Priced||||", "2.|   1 |C-1||Asked|||on request|on request"}));
    EXPECT_EQ(tree.get_total(), decimal(10)) << "the amount still counts";
    printer::add_totals(without, "x", false);
    EXPECT_EQ(without.row_count(), 2) << "no totals either";
    current_order_settings.list_no_price = false;
    // A table built after the setting is switched back has its price heading again.
    EXPECT_NE(order_table().get_column(order_table::col_price).get_heading_rl().get_text(), "");
}

TEST_F(order_tables, the_totals_block_with_a_price_on_request)
{
    current_order_settings.list_subtotal_price = false;
    // Built again so that the table is made under the changed setting.
    table = std::make_unique<order_table>();
    // The amount passed in must not show up in the rows: with the last argument true, the words on
    // request take its place and a note follows.
    printer::add_totals(*table, "€   10.00", true);
    EXPECT_EQ(rows(*table), (std::vector<std::string>{
                               "||||||||__________________",
                               "||||Total in Euro including VAT (21%)||||on request",
                               "||||Note: one or more articles are priced on request; the total is not complete yet.||||",
                           }))
        << "one rule line; no amount while subtotals are not shown";
}

TEST_F(order_tables, section_header_pairs_and_colour_halves)
{
    printer::section_header_table header("Title");
    // Two label and value pairs fit in a row and are filled from left to right, so five fields
    // take three rows after the title and the last pair stands alone.
    for (int i = 1; i <= 5; ++i) {
        header.add_field("L" + std::to_string(i), "V" + std::to_string(i));
    }
    EXPECT_EQ(rows(header), (std::vector<std::string>{"text2: Title", "L1|V1|L2|V2|||||", "L3|V3|L4|V4|||||",
                                                      "L5|V5|||||||"}));

    // The map is keyed by colour code and so sorted by it, which fixes the order of the colours in
    // the table.
    std::map<std::string, refcount_ptr<zel::object_color>> colours;
    for (int i = 1; i <= 5; ++i) {
        const std::string code = "C" + std::to_string(i);
        refcount_ptr<zel::object_color> c(
            new zel::object_color("COL_" + code, nullptr, 0, 0, 0, 255, 0, 0.0f, 0, code));
        // The fourth colour is expired, so the marks can be checked in the right half: a star
        // before the code and three stars on both sides of the name.
        if (i == 4) {
            c->set_expired(true);
        }
        colours.emplace(c->get_color_code(), c);
    }
    printer::color_reference_table colour_table;
    printer::add_color_rows(colour_table, colours);
    const std::vector<std::string> written = rows(colour_table);
    // Five colours run down the left half first and then the right: C1 to C3 on the left, C4 and
    // C5 on the right. That makes three rows, and the title is the fourth.
    ASSERT_EQ(written.size(), 4u);
    // The empty cells at the end of the row are cut off at the first run of four bars before the
    // comparison.
    EXPECT_EQ(written[1].substr(0, written[1].find("||||")), "C1|" + colours["C1"]->get_display_name(false) + "|*C4|*** " +
                                                                    colours["C4"]->get_display_name(false) + " ***");
    EXPECT_EQ(written[3].substr(0, 3), "C3|") << "the third colour alone on the left";
    EXPECT_EQ(written[3].find("C6"), std::string::npos);
    printer::color_reference_table none;
    printer::add_color_rows(none, {});
    EXPECT_EQ(none.row_count(), 1) << "the title only";
}

TEST(order_tree, info_line_emphasis_does_not_part_lines_and_equal_groups_merge_pairwise)
{
    article_entry_tree_builder tree;
    refcount_ptr<article_entry> root(new article_entry);
    root->set_kind(article_entry::kind_group);
    tree.set_root(root);
    // The two lines differ only in the emphasis of their info line, so they must merge into one of
    // quantity 1 + 1 = 2.
    for (bool emphasised : {false, true}) {
        refcount_ptr<article_entry> e = line("Noted", decimal(5));
        e->add_info_line("note", emphasised);
        tree.add_entry(e);
    }
    tree.add_text_line("same text", 0);
    tree.add_text_line("same text", 0);
    // Entries go into the group that is open, and closing it makes the root current again, so the
    // second group becomes a sibling of the first. Inner has quantity 1 and then 2, so the groups
    // must count as equal although their quantities differ.
    for (int group = 0; group < 2; ++group) {
        tree.open_group();
        tree.add_entry(line("Inner", decimal(3), 1 + group));
        tree.add_entry(line("Other", decimal(4), 2));
        tree.close_group();
    }
    tree.merge_entries();
    // Six children of the root become three: two noted lines, two text lines and two groups, each
    // pair merged into one.
    ASSERT_EQ(root->get_child_count(), 3);
    EXPECT_EQ(root->get_child(0)->get_quantity(), 2) << "emphasis is not compared";
    EXPECT_EQ(root->get_child(1)->get_kind(), article_entry::kind_text);
    EXPECT_EQ(root->get_child(1)->get_quantity(), 2) << "equal text lines merge";
    const refcount_ptr<article_entry> group = root->get_child(2);
    ASSERT_EQ(group->get_child_count(), 2);
    EXPECT_EQ(group->get_child(0)->get_quantity(), 3) << "1 + 2, child by child";
    EXPECT_EQ(group->get_child(1)->get_quantity(), 4);
}

TEST(order_tree, operations_before_the_root_and_a_null_entry_are_programming_errors)
{
    // No root is set, so there is no current entry for the operations to work on.
    article_entry_tree_builder tree;
    // The last two calls pass a null object as well. The error must still name the missing current
    // entry, so that condition has to be checked before the object is.
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { tree.add_entry(refcount_ptr<article_entry>(new article_entry)); }, [&] { tree.open_group(); },
             [&] { tree.close_group(); }, [&] { tree.merge_entries(); }, [&] { tree.add_subtotal(); },
             [&] { tree.make_entry(nullptr, 0, false); }, [&] { tree.make_eo_entry(nullptr, 0); }}) {
        try {
            operation();
            ADD_FAILURE() << "no error before set_root";
        } catch (const std::exception& e) {
            // Only the failed condition is looked for in the message, so the rest of its wording
            // is free to change.
            EXPECT_NE(std::string(e.what()).find("m_current_entry != 0"), std::string::npos) << e.what();
        }
    }
    order_table table;
    try {
        // The tree still has no root here, yet the error must be about the entry that was passed.
        tree.write_entry({}, table);
        ADD_FAILURE() << "no error for a null entry";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("an_entry != 0"), std::string::npos) << e.what();
    }
}

// Three parts at the corners of a triangle, each turned towards the next:
// measured in each part's own frame (the written rule), one comes before the
// next all the way round.
TEST(order_part_order, parts_are_ordered_by_one_key_and_stably)
{
    using part = model_stubs::object_stub<zel::sized_object>;
    part parent(nullptr);
    std::vector<std::unique_ptr<part>> parts;
    // The first three parts form the triangle, at one height y = 1000 with sides of about 1000 in
    // x and z, and their turns are 120 degrees apart. The fourth is the highest with y = 2000, the
    // fifth the lowest with y = 0. The sixth shares the place of the first but is turned by 30
    // degrees.
    const struct
    {
        int x, y, z;
        double turn;
    } placed[] = {{0, 1000, 0, 0},   {1000, 1000, 0, 240}, {500, 1000, 866, 120},
                  {500, 2000, 0, 0}, {1500, 0, 0, 90},     {0, 1000, 0, 30}};
    for (const auto& p : placed) {
        parts.push_back(std::make_unique<part>(nullptr));
        parts.back()->set_position(vector3<int>(p.x, p.y, p.z));
        parts.back()->set_rotation(p.turn);
        ASSERT_TRUE(parent.add_child_object(parts.back().get()));
    }
    std::vector<zel::object*> all;
    for (const auto& p : parts) {
        all.push_back(p.get());
    }
    // A strict weak ordering: irreflexive, asymmetric and transitive over every triple.
    auto before = printer::dr_document_builder::module_position_order;
    // Checked before the sort, because sorting needs such an order to have a defined result. An
    // order that ran round the triangle in a ring would fail the check on triples.
    for (zel::object* a : all) {
        EXPECT_FALSE(before(a, a));
        for (zel::object* b : all) {
            EXPECT_FALSE(before(a, b) && before(b, a));
            for (zel::object* c : all) {
                EXPECT_FALSE(before(a, b) && before(b, c) && !before(a, c))
                    << a->get_position().x << " " << b->get_position().x << " " << c->get_position().x;
            }
        }
    }
    // The sort works on a copy, so the list of all parts keeps the order in which they were
    // placed.
    std::vector<zel::object*> sorted = all;
    printer::dr_document_builder::sort_by_module_position(sorted);
    EXPECT_EQ(sorted.front(), parts[3].get()) << "the highest first";
    EXPECT_EQ(sorted.back(), parts[4].get()) << "the lowest last";
    // Parts 0 and 5 stand at the same place: their object numbers decide.
    EXPECT_LT(std::find(sorted.begin(), sorted.end(), parts[0].get()), std::find(sorted.begin(), sorted.end(), parts[5].get()));
    // The vector owns the parts and is destroyed before the parent, so they are taken out first;
    // otherwise the parent would be left with pointers to destroyed children.
    for (zel::object* o : all) {
        parent.remove_child_object(o);
    }
}

} // namespace catalogue_order_tables_test
} // namespace qrvtest
