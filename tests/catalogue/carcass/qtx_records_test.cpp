// The QTX records of shelves and plinths as the parts fill them.
#include "carcass_fixture.h"

#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/carcass/carcass_qtx.h"

#include <set>

namespace catalogue_carcass_qtx_records_test {

using carcass_test_support::carcass_module;
using carcass_test_support::carcass_test;
using carcass_test_support::test_blende;
using carcass_test_support::test_internal_side;
using shelf_field = zel::qtx_shelf_I003;

using QtxRecords = carcass_test;

// Pairs a field's number with its text so that a single EXPECT_EQ checks both and a failure shows
// both. It follows get_feature() without a null test, so the record has to be filled before a
// field is read.
std::pair<int, std::string> value_of(const zel::qtx_field& f)
{
    return {f.get_feature()->value, f.get_feature()->value_description};
}

// Leaves the shelf's interior info as the fixture set it, so line-specific fields fall back to -1,
// 9999 or 0 while the measured ones still carry real sizes. Model lengths are tenths of a
// millimetre and records are in whole millimetres: a depth of 4740 is listed as 474.
TEST_F(QtxRecords, AShelfOfAnotherLineStillListsItsSizesColourAndBackEdge)
{
    zel::shelf* s = shelf_at(5000);
    const std::vector<refcount_ptr<zel::qtx_feature>> features = s->get_qtx_features({});
    // ASSERT rather than EXPECT, because features[0] and features[33] are indexed further down and
    // a shorter list would be read out of bounds.
    ASSERT_EQ(features.size(), 34u);
    // Gathered as a set because the next check is about absence: none of 1110 to 1117 may be
    // listed, wherever in the list it would stand.
    std::set<int> numbers;
    for (const auto& f : features) {
        numbers.insert(f->number);
    }
    for (int hidden = 1110; hidden <= 1117; ++hidden) {
        EXPECT_EQ(numbers.count(hidden), 0u) << hidden;
    }
    // The record is filled a second time by hand because its fields can be looked up by name,
    // whereas the list above only offers positions and numbers.
    zel::qtx_shelf_I003 record;
    zel::fill_qtx_shelf(record, *s);
    EXPECT_EQ(value_of(record.get_field(shelf_field::type)), std::make_pair(-1, std::string("Onbekend")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::kind)), std::make_pair(9999, std::string("nvt")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::carrier)), std::make_pair(9999, std::string("nvt")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::enter)), std::make_pair(9999, std::string("Anders")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::length)), std::make_pair(1000, std::string("mm")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::interior_depth)), std::make_pair(474, std::string("mm")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::thickness)), std::make_pair(19, std::string("mm")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::back_chamfer)), std::make_pair(3, std::string("Blindkant")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::transformer_15w)), std::make_pair(0, std::string()));
    // Pins the order of the list as well as its contents: 7400 goes out first and 814 last.
    EXPECT_EQ(features[0]->number, 7400);
    EXPECT_EQ(features[33]->number, 814);
}

TEST_F(QtxRecords, AShelfOfTheVardunLinesDescribesItsBlendesAndSides)
{
    const rundvik_info rundvik;
    zel::shelf* s = shelf_at(5000);
    s->set_interior_info(&rundvik);
    // Both blendes end at 3000 + 2000 = 5000, exactly the shelf's bottom, so they count as under
    // it. One starts at the left end and the other runs from 5500 to 10000, which gives "Li + re
    // onder". The listed width is that of the wider one, 4500 or 450 mm.
    child(module, new test_blende, {0, 3000, 4740}, {4000, 2000, 190});
    child(module, new test_blende, {5500, 3000, 4740}, {4500, 2000, 190});
    zel::qtx_shelf_I003 record;
    zel::fill_qtx_shelf(record, *s);
    EXPECT_EQ(value_of(record.get_field(shelf_field::type)), std::make_pair(1, std::string("Vardun")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::kind)), std::make_pair(11, std::string("Bovenpl. blende")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::machining)), std::make_pair(1, std::string("Li + re onder")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::blende_width)), std::make_pair(450, std::string("mm")));
    EXPECT_EQ(value_of(record.get_field(shelf_field::carrier)), std::make_pair(2, std::string("Losse")));

    // Placed at 12000 so the blendes that touch the first shelf do not touch this one. The side
    // reaches 8000 + 4000 = 12000, just under it. Its thickness of 190 becomes the 19 in the
    // machining field, and its x of 3000 becomes the left size of 300.
    zel::shelf* notched = shelf_at(12000);
    notched->set_interior_info(&rundvik);
    child(module, new test_internal_side, {3000, 8000, 0}, {190, 4000, 4740});
    zel::qtx_shelf_I003 sided;
    zel::fill_qtx_shelf(sided, *notched);
    EXPECT_EQ(value_of(sided.get_field(shelf_field::kind)), std::make_pair(2, std::string("Boven tussenzijde")));
    EXPECT_EQ(value_of(sided.get_field(shelf_field::machining)), std::make_pair(19, std::string("nvt")));
    EXPECT_EQ(value_of(sided.get_field(shelf_field::left_size)), std::make_pair(300, std::string("nvt")));

    const brekko_info brekko;
    EXPECT_EQ(zel::get_qtx_line_type(&brekko), 21) << "by the line's own class";
    // Null is an accepted argument and gives -1, the same number the shelf of another line lists
    // as its type.
    EXPECT_EQ(zel::get_qtx_line_type(nullptr), -1);
}

// Every pattern of blendes under and over the halves of a Vardun shelf: nine
// write their "Bewerking", the others keep the default, or the width of the
// one inner side under the shelf.
TEST_F(QtxRecords, TheBlendePatternsOfAVardunShelfWriteItsBewerking)
{
    const rundvik_info rundvik;
    // The default of both the machining and the blende width field, so it serves as the expected
    // value for either.
    const std::pair<int, std::string> none{9999, "nvt"};
    // Four flags give 16 patterns: nine with a machining of their own, six mixed ones without, and
    // the empty first row. Three more rows add an inner side. Kind follows simpler rules: only
    // under gives 11, only over 12, both 13, and a side together with blendes -1.
    const struct
    {
        // Blendes below left, below right, above left and above right, then the inner side under
        // the shelf.
        bool bl, br, al, ar, inner_side;
        std::pair<int, std::string> machining, kind;
        // The widest blende present, not the last one added: below left (400) with above right
        // (350) expects 400.
        int blende_width; // mm; 0: none listed
    } cases[] = {
        {false, false, false, false, false, none, {1, "std"}, 0},
        {true, true, false, false, false, {1, "Li + re onder"}, {11, "Bovenpl. blende"}, 450},
        {false, false, true, true, false, {2, "Li + re boven"}, {12, "Onderpl. blende"}, 350},
        {true, false, false, false, false, {3, "Li onder"}, {11, "Bovenpl. blende"}, 400},
        {false, false, true, false, false, {4, "Li boven"}, {12, "Onderpl. blende"}, 300},
        {false, true, false, false, false, {5, "Re onder"}, {11, "Bovenpl. blende"}, 450},
        {false, false, false, true, false, {6, "Re boven"}, {12, "Onderpl. blende"}, 350},
        {true, true, true, true, false, {7, "Li + re onder + boven"}, {13, "Tussenpl. blende"}, 450},
        {true, false, true, false, false, {8, "Li onder + boven"}, {13, "Tussenpl. blende"}, 400},
        {false, true, false, true, false, {9, "Re onder + boven"}, {13, "Tussenpl. blende"}, 450},
        // The seven patterns outside the table.
        {true, false, false, true, false, none, {13, "Tussenpl. blende"}, 400},
        {false, true, true, false, false, none, {13, "Tussenpl. blende"}, 450},
        {true, true, true, false, false, none, {13, "Tussenpl. blende"}, 450},
        {true, true, false, true, false, none, {13, "Tussenpl. blende"}, 450},
        {true, false, true, true, false, none, {13, "Tussenpl. blende"}, 400},
        {false, true, true, true, false, none, {13, "Tussenpl. blende"}, 450},
        {false, false, false, false, true, {19, "nvt"}, {2, "Boven tussenzijde"}, 0},
        // With an inner side: its width unless a pattern writes over it.
        {true, false, false, true, true, {19, "nvt"}, {-1, "Foutieve combinatie, blendes en tussenzijde"}, 400},
        {true, false, false, false, true, {3, "Li onder"}, {-1, "Foutieve combinatie, blendes en tussenzijde"}, 400},
    };
    for (const auto& c : cases) {
        // All rows share the same assertions, so the trace is what tells which row failed.
        SCOPED_TRACE(::testing::Message() << c.bl << c.br << c.al << c.ar << " side " << c.inner_side);
        // A new module for each row, so no blende or side of an earlier row can touch this shelf.
        auto* m = new carcass_module(&texts);
        m->set_interior_info(&line);
        m->set_size({10000, 20000, 4740});
        m->set_internal_width(10000);
        space->add_object(m);
        auto* s = child(m, new zel::shelf(&texts), {0, 5000, 0}, {10000, 190, 4740});
        // Set on the shelf itself, while the module keeps the fixture's line; the Vardun values
        // depend on this call.
        s->set_interior_info(&rundvik);
        // Under the shelf up to its bottom, over it from its top; widths 400, 450, 300 and 350 mm.
        if (c.bl) {
            child(m, new test_blende, {0, 3000, 4740}, {4000, 2000, 190});
        }
        if (c.br) {
            child(m, new test_blende, {5500, 3000, 4740}, {4500, 2000, 190});
        }
        if (c.al) {
            child(m, new test_blende, {0, 5190, 4740}, {3000, 2000, 190});
        }
        if (c.ar) {
            child(m, new test_blende, {6500, 5190, 4740}, {3500, 2000, 190});
        }
        if (c.inner_side) {
            // Stands at 4800 to 4990, in the gap between the left blende's end at 4000 and the
            // right one's start at 5500, and its top at 5000 meets the shelf.
            child(m, new test_internal_side, {4800, 1000, 0}, {190, 4000, 4740});
        }
        zel::qtx_shelf_I003 record;
        zel::fill_qtx_shelf(record, *s);
        EXPECT_EQ(value_of(record.get_field(shelf_field::machining)), c.machining);
        EXPECT_EQ(value_of(record.get_field(shelf_field::kind)), c.kind);
        // A 0 in the row means the field must still hold its default, not a width of 0 mm.
        EXPECT_EQ(value_of(record.get_field(shelf_field::blende_width)),
                  c.blende_width ? std::make_pair(c.blende_width, std::string("mm")) : none);
        // Taken out of the space before it is deleted, so the space is not left holding a dead
        // object. The checks above are EXPECTs, so a failing row still gets here.
        space->remove_object(m);
        delete m;
    }
}

// A colour the catalogue gives no QTX number: the features still go out, with
// -1 and the reason as their value description.
TEST_F(QtxRecords, AColourWithoutQtxNumberIsListedAsMinusOneWithItsText)
{
    zel::shelf* s = shelf_at(5000);
    s->set_color(colors["OAK"]);
    // Stops the test if the colour was not taken over, since the values below would then describe
    // another colour.
    ASSERT_TRUE(s->get_color() == colors["OAK"]);
    // Keyed by feature number to be independent of list order. A number that is not listed reads
    // as 0 with an empty text, which fails the comparison with -1.
    std::map<int, std::pair<int, std::string>> listed;
    for (const auto& f : s->get_qtx_features({})) {
        listed[f->number] = {f->value, f->value_description};
    }
    EXPECT_EQ(listed[392], std::make_pair(-1, std::string("Geen QTX code gevonden voor kleur: OAK/OAK"))) << "Decor";
    EXPECT_EQ(listed[391], std::make_pair(-1, std::string("Onbekend interieur kleur type"))) << "Materiaal";
}

// Each sort of shelf has its own fill function, but all write the same record type, so the same
// field names apply.
TEST_F(QtxRecords, GlassSteelAndSlopedShelves)
{
    auto* glass = child(module, new zel::glass_shelf(&texts), {0, 4910, 0}, {9000, 100, 4740});
    zel::qtx_shelf_I003 g;
    zel::fill_qtx_glass_shelf(g, *glass);
    EXPECT_EQ(value_of(g.get_field(shelf_field::type)), std::make_pair(5, std::string("Glas")));
    EXPECT_EQ(value_of(g.get_field(shelf_field::kind)), std::make_pair(101, std::string("Glas")));
    EXPECT_EQ(value_of(g.get_field(shelf_field::length)), std::make_pair(900, std::string("mm")));
    auto* steel = child(module, new zel::steel_shelf(&texts), {0, 8000, 0}, {9000, 300, 3900});
    zel::qtx_shelf_I003 st;
    zel::fill_qtx_steel_shelf(st, *steel);
    EXPECT_EQ(value_of(st.get_field(shelf_field::material)), std::make_pair(9998, std::string("Staal")));
    EXPECT_EQ(value_of(st.get_field(shelf_field::kind)), std::make_pair(111, std::string("Stalen legplank")));
    // Neither placed in a module nor given a size here; its length is expected as 9999 "nvt"
    // instead of a measure in mm.
    zel::sloped_shelf sloped(&texts);
    zel::qtx_shelf_I003 sl;
    zel::fill_qtx_sloped_shelf(sl, sloped);
    EXPECT_EQ(value_of(sl.get_field(shelf_field::type)), std::make_pair(-1, std::string("Onbekend")));
    EXPECT_EQ(value_of(sl.get_field(shelf_field::length)), std::make_pair(9999, std::string("nvt")));
    EXPECT_EQ(glass->get_qtx_features({}).size(), 34u);
}

TEST_F(QtxRecords, APlinthListsItsKindPositionAndSize)
{
    // The front lies at 4550 + 190 = 4740, the depth at which the blendes in the other tests
    // begin, and this is listed as "Terugspringend". Width and height convert as for shelves:
    // 10000 to 1000 mm and 670 to 67 mm.
    auto* p = child(module, new zel::plinth(&texts), {0, 0, 4550}, {10000, 670, 190});
    const std::vector<refcount_ptr<zel::qtx_feature>> features = p->get_qtx_features({});
    ASSERT_EQ(features.size(), 10u);
    zel::qtx_plinth_I004 record;
    zel::fill_qtx_plinth(record, *p);
    using field = zel::qtx_plinth_I004;
    EXPECT_EQ(value_of(record.get_field(field::preselection)), std::make_pair(22, std::string("22mm/38mm interieur")));
    EXPECT_EQ(value_of(record.get_field(field::position)), std::make_pair(1, std::string("Terugspringend")));
    EXPECT_EQ(value_of(record.get_field(field::plinth_type)), std::make_pair(1, std::string("standaard")));
    EXPECT_EQ(value_of(record.get_field(field::board_width)), std::make_pair(1000, std::string("mm")));
    EXPECT_EQ(value_of(record.get_field(field::height)), std::make_pair(67, std::string("mm")));
    EXPECT_EQ(value_of(record.get_field(field::drilling)), std::make_pair(1, std::string("li + re")));
    EXPECT_EQ(value_of(record.get_field(field::coupling)), std::make_pair(9999, std::string("nvt")));
}

} // namespace catalogue_carcass_qtx_records_test
