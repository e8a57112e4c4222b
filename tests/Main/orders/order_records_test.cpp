// The customer and order records in the orders database: the customer
// de-duplication, the order's insert and update, the XML round trip with the
// id found again by GUID, the reconciliation of a customer read from a file,
// the commission rules, the info lines, and what a failing database leaves.
#include "orders_fixture.h"

#include "modelbase/debug.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace order_records_test {

using admin::customer;
using admin::order;
using orderstest::orders_fixture;

using customers = orders_fixture;

// Whether save() found an existing row is judged twice: by the id the customer ends up with and by
// the number of rows in Klant. Checking only the id would miss a needless extra row.
TEST_F(customers, AnIdenticalCustomerIsReusedAndADifferentOneAdded)
{
    customer first = make_customer("Jansen");
    ASSERT_TRUE(first.save());
    EXPECT_GT(first.get_id(), 0);

    struct added
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; a case
        // that needs a local variable of the test would not convert to it.
        void (*change)(customer&);
        bool same_row;
    };
    // The province takes no part in the comparison, so a customer that differs only there gets the
    // id of the first one. Surname and e-mail address do count, and so does letter case: "EDE"
    // against the "Ede" of make_customer gives a row of its own.
    const added cases[] = {
        {"identical", [](customer&) {}, true},
        {"only the province differs", [](customer& c) { c.set_province("Gelderland"); }, true},
        {"another surname", [](customer& c) { c.set_surname("Janssen"); }, false},
        {"another e-mail address", [](customer& c) { c.set_email("p@jansen.example"); }, false},
        {"letter case of the city", [](customer& c) { c.set_city("EDE"); }, false},
    };
    for (const added& a : cases) {
        SCOPED_TRACE(a.name);
        // The count is taken anew for each case because earlier cases leave their rows behind: the
        // surname case adds one, so the e-mail case starts one higher than the surname case did.
        const int rows = count("Klant");
        customer next = make_customer("Jansen");
        a.change(next);
        ASSERT_TRUE(next.save());
        EXPECT_EQ(next.get_id() == first.get_id(), a.same_row);
        EXPECT_EQ(count("Klant"), rows + (a.same_row ? 0 : 1));
    }
}

// dKlant only marks the row, so a row with the very same fields is still in the table when the
// second customer is saved. The search for an identical customer has to pass over marked rows;
// otherwise the new entry would get the id of a row that the customer list leaves out.
TEST_F(customers, ACustomerLikeADeletedOneIsAddedAsANewVisibleRow)
{
    customer old = make_customer("Jansen");
    ASSERT_TRUE(old.save());
    db->run(admin::orders_database::dKlant).bind_int("Klant_ID", old.get_id()).execute();
    customer again = make_customer("Jansen");
    ASSERT_TRUE(again.save());
    EXPECT_NE(again.get_id(), old.get_id()) << "the customer just entered must appear in the customer list";
    EXPECT_EQ(count("Klant", "Deleted = 0"), 1);
}

// A customer that already has an id is written to its own row instead of being searched for. The
// province shows the difference: it is ignored when looking for an identical customer, but an
// update must still store it.
TEST_F(customers, SavingAStoredCustomerUpdatesItsRowButNotItsDeletedFlag)
{
    customer c = make_customer("Jansen");
    ASSERT_TRUE(c.save());
    const int id = c.get_id();
    // The flag is set in the table directly and c is not loaded again, so c knows nothing of it.
    // If the update wrote the flag too, the save below would bring the deleted customer back into
    // the list.
    db->run(admin::orders_database::dKlant).bind_int("Klant_ID", id).execute();
    c.set_city("Wageningen");
    c.set_province("Gelderland");
    ASSERT_TRUE(c.save());
    EXPECT_EQ(c.get_id(), id);
    customer loaded;
    loaded.load(id);
    EXPECT_EQ(loaded.get_city(), "Wageningen");
    EXPECT_EQ(loaded.get_province(), "Gelderland");
    EXPECT_TRUE(loaded.is_deleted());
}

// A customer id without a row is not a database error: load() takes over the id it was asked for
// and empties the texts. An order behaves differently, as it falls back to id -1 when its row is
// missing.
TEST_F(customers, AMissingRowLeavesTheIdWithEmptyTexts)
{
    // Loading into a filled customer matters here: with an empty one the surname would be "" even
    // if load() cleared nothing.
    customer c = make_customer("Jansen");
    c.load(99);
    EXPECT_EQ(c.get_id(), 99);
    EXPECT_EQ(c.get_surname(), "");
    EXPECT_TRUE(admin::last_database_error().empty());
}

TEST_F(customers, ACustomerReadFromAFileIsReconciledWithItsRow)
{
    customer stored = make_customer("Jansen");
    ASSERT_TRUE(stored.save());
    // Writes a customer to XML and reads it into a new object, so only what the element carries
    // can come back. The caller owns the tag that write_to_xml() returns, hence the unique_ptr.
    // Without a second argument the read compares the customer with the database and may add a
    // row.
    const auto read_back = [](const customer& written, admin::reconcile how = admin::reconcile::with_database) {
        std::unique_ptr<xml::tag> element(written.write_to_xml());
        customer read;
        read.read_from_xml(*element, how);
        return read;
    };
    // Unchanged: the row's id stands.
    EXPECT_EQ(read_back(stored).get_id(), stored.get_id());
    // Id 5 with another surname: a new customer (or an identical row) takes its place.
    customer other = make_customer("Pietersen", "Klaas");
    // The id 5 exists only in the XML. The first read adds one row for Pietersen and takes that
    // row's id; the second must find it through the comparison of fields, or each opening of the
    // same file would add the customer once more.
    other.set_id(5);
    const int rows = count("Klant");
    const customer read = read_back(other);
    EXPECT_NE(read.get_id(), 5);
    EXPECT_GT(read.get_id(), 0);
    EXPECT_EQ(count("Klant"), rows + 1);
    EXPECT_EQ(read_back(other).get_id(), read.get_id()) << "the second read finds the row the first one added";
    // The same file customer with the stored one's id but another surname.
    customer renamed = stored;
    // Here the id does belong to a row, but the surname differs. The id alone must not decide, or
    // the file's customer would silently turn into Jansen.
    renamed.set_surname("Jansen-de Vries");
    const customer taken = read_back(renamed);
    EXPECT_NE(taken.get_id(), stored.get_id());
    // A preview reads without touching the database.
    customer elsewhere = make_customer("Preview");
    // The same clash as in the case above, an existing id with another surname, but read with
    // file_only: the id stays as written and no row is added.
    elsewhere.set_id(stored.get_id());
    const int before = count("Klant");
    EXPECT_EQ(read_back(elsewhere, admin::reconcile::file_only).get_id(), stored.get_id());
    EXPECT_EQ(count("Klant"), before);
}

using orders = orders_fixture;

// The id decides between insert and update: the first save() gives the order its id, the second
// must keep that id and leave one row. Every later step works on this same row.
TEST_F(orders, ANewOrderIsInsertedOnceAndThenUpdated)
{
    order o = new_order("4711");
    o.set_remarks("line one\nline two");
    o.set_measure_on_location(true);
    ASSERT_TRUE(o.save());
    const int id = o.get_id();
    EXPECT_GT(id, 0);
    o.set_confirmation_code("OB-1");
    ASSERT_TRUE(o.save());
    EXPECT_EQ(o.get_id(), id);
    EXPECT_EQ(count("Orders"), 1);
    EXPECT_EQ(text("SELECT Commissie FROM Orders"), "OB-1") << "the confirmation code lives in Commissie";
    // In SQL, joining a NULL with || makes the whole result NULL, so "0,0" is only reached when
    // the insert fills both columns.
    EXPECT_EQ(text("SELECT Dealer_ID || ',' || Referentie_ID FROM Orders"), "0,0");

    order loaded;
    // The text is set before load() so that overwriting it with an empty value would show. The
    // same trick is used below, where a stored commission must replace it.
    loaded.set_commission("kept");
    loaded.load(id);
    EXPECT_EQ(loaded.get_guid(), o.get_guid());
    EXPECT_EQ(loaded.get_remarks(), "line one\nline two");
    EXPECT_TRUE(loaded.get_measure_on_location());
    EXPECT_EQ(loaded.get_confirmation_code(), "OB-1");
    EXPECT_EQ(loaded.get_customer().get_surname(), "Jansen");
    EXPECT_EQ(loaded.get_commission(), "kept") << "no commission stored: the field stays as it was";
    EXPECT_DOUBLE_EQ(loaded.get_order_date(), o.get_order_date());

    // A commission typed in the order data is stored with the order, also without its design file.
    o.set_commission("Keuken boven");
    ASSERT_TRUE(o.save());
    EXPECT_EQ(text("SELECT Commissienaam FROM Orders"), "Keuken boven");
    order again;
    again.set_commission("kept");
    again.load(id);
    EXPECT_EQ(again.get_commission(), "Keuken boven");
    EXPECT_EQ(again.get_confirmation_code(), "OB-1") << "the confirmation code keeps its own column";
    // Its new text replaces it at the next save.
    o.set_commission("Keuken beneden");
    ASSERT_TRUE(o.save());
    again.load(id);
    EXPECT_EQ(again.get_commission(), "Keuken beneden");

    // A missing row turns the object into a new order: the id becomes -1 and the old code is
    // cleared, so nothing of the previous content can be saved under a wrong id.
    order none;
    none.set_dealer_order_code("x");
    none.load(12345);
    EXPECT_EQ(none.get_id(), -1);
    EXPECT_EQ(none.get_dealer_order_code(), "");
}

// The failure has to be visible in three places: the return value, last_database_error() and the
// log. The id is checked as well because save() chooses between insert and update by it.
TEST_F(orders, AFailedSaveKeepsANewOrderNewAndSaysWhy)
{
    order o = new_order("4711");
    // The order is made while the table still exists; only the save meets the missing table.
    db->database().execute("DROP TABLE Orders");
    zeltest::log_capture log;
    EXPECT_FALSE(o.save());
    EXPECT_EQ(o.get_id(), -1) << "a later save must insert it, not update a row 0 that does not exist";
    EXPECT_FALSE(admin::last_database_error().empty());
    EXPECT_TRUE(log.contains(DEBUG_ERROR, "save_order::Failed to update or insert Order"));
}

// An UPDATE that matches no row is no error in SQL, so save() cannot rely on the statement
// failing; it has to notice that nothing was changed. Otherwise the user's order would be reported
// as stored while no row holds it.
TEST_F(orders, UpdatingAnOrderWhoseRowIsGoneFails)
{
    order o = new_order("4711");
    ASSERT_TRUE(o.save());
    db->database().execute("DELETE FROM Orders");
    EXPECT_FALSE(o.save());
}

TEST_F(orders, TheXmlRoundTripFindsTheIdAgainByTheGuid)
{
    order o = new_order("4711");
    o.set_commission("Keuken boven");
    o.set_mail_date(45001.5);
    ASSERT_TRUE(o.save());
    std::unique_ptr<xml::tag> element(o.write_to_xml());
    // The id in the element is spoilt on purpose: with 999 in the file, the right id can only come
    // from the row that has the same GUID.
    element->get_subtag("order_id")->set_value("999");
    order read;
    read.read_from_xml(*element);
    EXPECT_EQ(read.get_id(), o.get_id()) << "the file's id is only a fallback";
    EXPECT_EQ(read.get_guid(), o.get_guid());
    EXPECT_EQ(read.get_commission(), "Keuken boven");
    EXPECT_DOUBLE_EQ(read.get_mail_date(), 45001.5);
    EXPECT_EQ(read.get_customer().get_id(), o.get_customer().get_id());

    // Without a GUID no row is found: the order is new.
    element->get_subtag("order_guid")->set_value("");
    // The same object is read again, so it still holds the id found before. The result -1 shows
    // that neither this old id nor the 999 in the element survives when the database can be asked
    // and knows no such order.
    read.read_from_xml(*element);
    EXPECT_EQ(read.get_id(), -1);
    // An unknown GUID likewise.
    element->get_subtag("order_guid")->set_value("{00000000-0000-4000-8000-000000000000}");
    read.read_from_xml(*element);
    EXPECT_EQ(read.get_id(), -1);
}

// The lookup of the id is the only part that needs the Orders table. Its failure is logged and the
// order counts as new, while the fields from the element are read as usual.
TEST_F(orders, ADesignStillReadsWhenTheDatabaseFailsTheLookup)
{
    order o = new_order("4711");
    ASSERT_TRUE(o.save());
    std::unique_ptr<xml::tag> element(o.write_to_xml());
    db->database().execute("DROP TABLE Orders");
    zeltest::log_capture log;
    order read;
    EXPECT_NO_THROW(read.read_from_xml(*element));
    EXPECT_EQ(read.get_id(), -1);
    EXPECT_EQ(read.get_dealer_order_code(), "4711");
    EXPECT_TRUE(log.contains(DEBUG_ERROR, "is not looked up in the orders database"));
}

TEST_F(orders, WithoutADatabaseTheFilesIdsStand)
{
    order o = new_order("4711");
    o.set_id(8);
    o.get_customer().set_id(3);
    std::unique_ptr<xml::tag> element(o.write_to_xml());
    // From here on no database is current, so there is nothing to compare with. This is the case
    // in which the ids from the file are used: 8 and 3 arrive just as they were written.
    admin::scoped_orders_database none(nullptr);
    order read;
    read.read_from_xml(*element);
    EXPECT_EQ(read.get_id(), 8);
    EXPECT_EQ(read.get_customer().get_id(), 3);
}

// All the missing children of an element are gathered in one log line, in the order in which they
// are read, so a damaged file does not flood the log. The expected text is only the start of that
// list.
TEST_F(orders, MissingChildrenAndABadDateTakeDefaultsWithOneLogLine)
{
    struct bad_element
    {
        const char* name;
        const char* xml;
        const char* logged;
    };
    // Each case has one thing to report. The second therefore lists every child, if only as an
    // empty element, so that the word "gisteren" in the date is the sole cause of its line.
    const bad_element cases[] = {
        {"order without children",
         "<order><order_guid>{X}</order_guid></order>", "order lacks order_id, order_date, remarks"},
        {"bad order date",
         "<order><order_id>1</order_id><order_date>gisteren</order_date><remarks/><dealer_ordercode/><delstreet/>"
         "<delcity/><sales/><small_mat>0</small_mat><comb_del>0</comb_del><del3d>0</del3d><measloc>0</measloc>"
         "<predel>0</predel><customer><customer_id>-1</customer_id><surname/><centerfix/><prename/>"
         "<companyname/><street/><city/><province/><postalcode/><country/><telephone1/><telephone2/>"
         "</customer></order>",
         "order_date"},
        {"customer without children",
         "<order><order_id>1</order_id><order_date>45000</order_date><remarks/><dealer_ordercode/><delstreet/>"
         "<delcity/><sales/><small_mat>0</small_mat><comb_del>0</comb_del><del3d>0</del3d><measloc>0</measloc>"
         "<predel>0</predel><customer><surname>Jansen</surname></customer></order>",
         "customer lacks customer_id, centerfix, prename"},
    };
    for (const bad_element& c : cases) {
        SCOPED_TRACE(c.name);
        xml::tag element;
        element.parse(c.xml, xml::ignore_whitespace_between_elements);
        zeltest::log_capture log;
        // Names the file that is being read, and the log line carries that name; counting
        // "design.xml" thus counts the lines logged for this element.
        zel::xml_read_source source("design.xml");
        order read;
        read.read_from_xml(element);
        EXPECT_EQ(log.count("design.xml"), 1) << log.text();
        EXPECT_TRUE(log.contains(DEBUG_ERROR, c.logged)) << log.text();
        // Dates are day numbers. 45000 is 15-03-2023 and 40000 falls in 2009, so the present
        // passes while a date left at zero fails. The third case passes with its own 45000.
        EXPECT_GT(read.get_order_date(), 40000.0) << "a missing or bad date is the present";
    }
}

TEST_F(orders, TheCommissionFollowsTheCustomerUnlessTheUserTypedOne)
{
    customer a = make_customer("Jansen", "Piet");
    ASSERT_TRUE(a.save());
    customer b = make_customer("Bakker", "");
    ASSERT_TRUE(b.save());
    struct rule
    {
        const char* name;
        const char* commission; // before; "A" stands for a's full name
        bool follow;
        const char* after;      // "B": b's full name
    };
    // Two things decide: the present commission and the follow argument. An empty commission is
    // filled only when following, one equal to the old customer's name is replaced even without
    // it, and any other text is the user's and stays, even when following.
    const rule cases[] = {
        {"empty, following", "", true, "B"},
        {"empty, not following", "", false, ""},
        {"the old customer's name, not following", "A", false, "B"},
        {"typed by the user", "Zolder", true, "Zolder"},
    };
    for (const rule& r : cases) {
        SCOPED_TRACE(r.name);
        order o;
        // The order matters: customer a is set first without following, then the commission under
        // test, and only the second call is the one examined. It needs a as the old customer to
        // recognise a's name.
        o.set_customer_by_id(a.get_id(), false);
        o.set_commission(std::string(r.commission) == "A" ? a.get_full_name() : r.commission);
        o.set_customer_by_id(b.get_id(), r.follow);
        EXPECT_EQ(o.get_customer().get_id(), b.get_id());
        EXPECT_EQ(o.get_commission(), std::string(r.after) == "B" ? std::string("Bakker") : r.after)
            << "with no prename and no centerfix the full name is the surname";
    }
}

// No translations are loaded, so each key appears as its own text and the expected lines can name
// the keys directly.
TEST_F(orders, TheInfoLinesAndThePanelText)
{
    zel::translation_repository texts;
    order o = new_order("4711");
    EXPECT_EQ(o.get_info_lines(texts), std::vector<std::string>{"UIOL_NOORDER"});
    // Any id other than -1 will do for an order to be shown; before this line the only text was
    // UIOL_NOORDER. Nothing is saved, so the 0 needs no row.
    o.set_id(0);
    o.set_order_date(45000.0);
    o.set_small_material(true);
    o.set_measure_on_location(true);
    o.set_remarks("Bovenkast");
    EXPECT_EQ(o.get_info_lines(texts),
              (std::vector<std::string>{"UIOF_ORDERCODE: 4711", "UIOF_ORDERCONFIRMATION: ",
                                        "UIOF_ORDERDATE: 15-03-2023", "UIOF_LASTMAILDATE: ",
                                        "UIOF_SELLER: Demo Verkoper", "", "UIOF_REMARK:", "+ UIOF_MEASLOC",
                                        "+ UIOF_SMALLMAT", "", "Bovenkast"}));
    // The fraction is the time of day: 0.75 of 24 hours is 18:00. The mail date is shown with its
    // time, the order date only as a day.
    o.set_mail_date(45000.75);
    EXPECT_EQ(o.get_info_lines(texts)[3], "UIOF_LASTMAILDATE: 15-03-2023 18:00:00");

    // This is a copy, so the changes below do not touch the order's own customer. With a company
    // name the first line is the company and the person moves to the second, behind UIOL_TAV.
    customer c = o.get_customer();
    c.set_company_name("Eik BV");
    c.set_centerfix("de");
    EXPECT_EQ(admin::customer_panel_text(c, texts),
              "Eik BV\nUIOL_TAV Piet de Jansen\nDorpsstraat 1\n6711 AA Ede\nNederland\n\n0318-123456\n");
    c.set_id(-1);
    EXPECT_EQ(admin::customer_panel_text(c, texts), "");
}

// A field left empty leaves no blank behind: the order dialog's customer
// box shows "Ede", not " Ede", for a customer with a town but no postal
// code, and a name without prename (or surname) has no blank at its edge.
TEST_F(orders, APanelTextAndFullNameLeaveNoBlankForAnEmptyField)
{
    zel::translation_repository texts;
    struct shown
    {
        const char* name;
        void (*change)(customer&);
        const char* panel;
        const char* full_name;
    };
    const shown cases[] = {
        {"every field", [](customer&) {}, "Piet Jansen\nDorpsstraat 1\n6711 AA Ede\nNederland\n\n0318-123456\n",
         "Piet Jansen"},
        {"no postal code", [](customer& c) { c.set_postal_code(""); },
         "Piet Jansen\nDorpsstraat 1\nEde\nNederland\n\n0318-123456\n", "Piet Jansen"},
        {"no town", [](customer& c) { c.set_city(""); },
         "Piet Jansen\nDorpsstraat 1\n6711 AA\nNederland\n\n0318-123456\n", "Piet Jansen"},
        {"no prename, a centerfix", [](customer& c) { c.set_prename(""); c.set_centerfix("de"); },
         "de Jansen\nDorpsstraat 1\n6711 AA Ede\nNederland\n\n0318-123456\n", "de Jansen"},
        {"no surname", [](customer& c) { c.set_surname(""); },
         "Piet\nDorpsstraat 1\n6711 AA Ede\nNederland\n\n0318-123456\n", "Piet"},
    };
    for (const shown& c : cases) {
        SCOPED_TRACE(c.name);
        customer k = make_customer("Jansen");
        // The panel text is empty for a customer with id -1, so an id is needed here; no row has
        // to exist for it.
        k.set_id(3);
        c.change(k);
        EXPECT_EQ(admin::customer_panel_text(k, texts), c.panel);
        EXPECT_EQ(k.get_full_name(), c.full_name);
    }
}

TEST_F(orders, GuidsAreNewUpperCaseAndInRegistryForm)
{
    order a;
    order b;
    a.new_guid();
    b.new_guid();
    EXPECT_NE(a.get_guid(), b.get_guid());
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38. The opening brace is at 0 and eight
    // digits fill 1 to 8, which puts the first hyphen at 9 and the others after groups of four, at
    // 14, 19 and 24.
    ASSERT_EQ(a.get_guid().size(), 38u);
    EXPECT_EQ(a.get_guid().front(), '{');
    EXPECT_EQ(a.get_guid().back(), '}');
    for (std::size_t i : {9u, 14u, 19u, 24u}) {
        EXPECT_EQ(a.get_guid()[i], '-');
    }
    EXPECT_EQ(a.get_guid().find_first_of("abcdef"), std::string::npos);
}

} // namespace order_records_test
