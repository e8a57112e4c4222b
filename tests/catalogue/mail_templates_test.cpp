// Mail templates: read from the catalogue database at start-up, handed out by
// id through the collection interface, and a failed load that start-up survives.
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"

namespace qrvtest {
namespace {

std::string text_of(const std::string& id)
{
    return get_collection()->get_interface()->get_text(id);
}

TEST_F(catalogue, templates_come_from_the_seeded_database)
{
    provide_data();
    start();
    EXPECT_EQ(text_of("TEXT_PLAIN").rfind("Order <#order_code#> of <#order_date#>\n", 0), 0u);
    EXPECT_EQ(text_of("TEXT_HTML").rfind("<html><body>\n", 0), 0u);
    EXPECT_EQ(text_of("TEXT_RTF"), "");
    EXPECT_EQ(log.count("mail templates"), 0);
    // The order's data that <#remarks#> brings starts its remarks with a
    // "Remarks:" line of its own: the bodies name them nowhere else.
    for (const char* id : {"TEXT_PLAIN", "TEXT_HTML"}) {
        EXPECT_NE(text_of(id).find("<#remarks#>"), std::string::npos) << id;
        EXPECT_EQ(text_of(id).find("Remarks"), std::string::npos) << id << ":\n" << text_of(id);
    }
}

TEST_F(catalogue, an_id_without_a_row_gives_an_empty_text)
{
    provide_data({"DELETE FROM MailTemplates WHERE Template_ID = 'TEXT_HTML';"});
    start();
    EXPECT_NE(text_of("TEXT_PLAIN"), "");
    EXPECT_EQ(text_of("TEXT_HTML"), "");
    EXPECT_EQ(log.count("mail templates"), 0);
}

TEST_F(catalogue, missing_table_is_logged_once_and_start_up_goes_on)
{
    provide_data({"DROP TABLE MailTemplates;"});
    start();
    EXPECT_EQ(log.count("[1] Failed to load mail templates. Exception: "), 1);
    EXPECT_EQ(
        log.count("[1] Couldn't initialize SQL Statement: SELECT * FROM MailTemplates WHERE Template_ID = "
                  ":Template_ID * Exception: "),
        1);
    EXPECT_EQ(log.count("no such table: MailTemplates"), 2)
        << "the statement's line and the loader's carry the cause";
    EXPECT_EQ(text_of("TEXT_PLAIN"), "");
    EXPECT_EQ(text_of("TEXT_HTML"), "");
    EXPECT_EQ(get_collection()->get_subcollections()->size(), 7u);
}

TEST_F(catalogue, failure_on_the_html_template_keeps_the_plain_one)
{
    provide_data({"ALTER TABLE MailTemplates RENAME TO MailTemplateRows;"
                  "CREATE VIEW MailTemplates AS SELECT Template_ID, CASE WHEN Template_ID = 'TEXT_HTML' "
                  "THEN abs(-9223372036854775808) ELSE TemplateText END AS TemplateText FROM MailTemplateRows;"});
    start();
    EXPECT_EQ(log.count("[1] Failed to load mail templates. Exception: "), 1);
    EXPECT_NE(text_of("TEXT_PLAIN"), "");
    EXPECT_EQ(text_of("TEXT_HTML"), "");
}

} // namespace
} // namespace qrvtest
