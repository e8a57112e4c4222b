// Reading the article-code rules: the rule tables of a catalogue database
// (the seed catalogue with its rules replaced by each test's rows) loaded into
// the rule repositories, the codes they compose for objects, and every row the
// loader refuses with the message naming it.
#include "catalogue/base/quorvane_object.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/rules/rule_parameters.h"
#include "catalogue_fixture.h"
#include "modelbase/article/repositories.h"
#include "util/zel_exception.h"

namespace qrvtest {
namespace catalogue_article_codes_test {

// Has to run before a test's own rows, as the deletes would otherwise remove them too. The rest of
// the seed catalogue stays as it is.
const char* const without_rules =
    "DELETE FROM BooltreeNodes; DELETE FROM BooltreeLeafNodes; DELETE FROM BooltreeCombineNodes;"
    "DELETE FROM Subcodes; DELETE FROM SubcodesAtomic; DELETE FROM SubcodesSequence;"
    "DELETE FROM SubcodesSelector; DELETE FROM SubcodesSelectorDefaults; DELETE FROM ConditionalSubcodes;"
    "DELETE FROM MasterCodes;";

// The loader puts this in front of a failure it passes on. Refused conditions arrive with it
// twice, a failure while the codes load with it once.
const std::string prefix =
    "Errors encountered during initialization of article codes repository, exception: ";
// The closing log entry after refused code rows; the entry naming the row comes before it.
const std::string codes_not_valid =
    prefix + "Errors encountered during initialization of article codes repository, codes not valid.";

// A catalogue object of a test type with a size.
class sized_part : public zel::quorvane_object
{
public:
    // The size is given as width, height, depth: the width conditions read the first number and
    // the height conditions the second.
    sized_part(std::string type, vector3<int> size) : quorvane_object(nullptr), m_type(std::move(type))
    {
        set_size(size);
    }
    // Composing a code only reads the part, so these tests get by without a working clone.
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return m_type; }

private:
    std::string m_type;
};

// Two leaves on the width, one on the height; a combine node of both.
const char* const size_conditions = R"(
INSERT INTO BooltreeNodes VALUES ('W60', 0), ('W80', 0), ('H20', 0), ('W60H20', 1);
INSERT INTO BooltreeLeafNodes VALUES
    ('W60', 'PT_WIDTH_TYPE', '6000', 0, 0),
    ('W80', 'PT_WIDTH_TYPE', '8000', 0, 0),
    ('H20', 'PT_HEIGHT_TYPE', '2000', 5, 0);
INSERT INTO BooltreeCombineNodes VALUES ('W60H20', 'W60', 'H20', 0, 0, 0);
)";

// Tells the two kinds of refusal apart. Refused conditions throw, so failure is filled; a refused
// code row leaves failure empty, with loaded false and the reason in errors.
struct load_result
{
    // Also stays false when the load throws, because the assignment is then never reached.
    bool loaded = false;
    std::string failure;             // the message when the load threw
    std::vector<std::string> errors; // the error entries it logged
};

// Runs the loader directly on a small database, without starting the collection; the last two
// tests go through the collection instead. The repositories are shared by the whole process, so
// what code() answers depends on the latest load.
struct article_rules : catalogue
{
    // Gives each load of a test a folder of its own, rules1, rules2 and so on, so that a loop over
    // cases never meets the database of the case before.
    int loads = 0;

    // Builds a catalogue database with the rows as its only rules and reads
    // them into empty repositories.
    load_result load(const std::string& rows)
    {
        // Without the two clears, codes and conditions of an earlier load would still be found and
        // could hide a refused row.
        zel::article::clear_subcode_repositories();
        zel::article::clear_booltree_node_repositories();
        const fs::path file = dir / ("rules" + std::to_string(++loads)) / "Quorvane_2009.sqlite";
        build_catalogue_database(file, {without_rules, rows});
        // Has to come before the load: leaves name property types such as PT_WIDTH_TYPE, and a
        // type that is not known refuses the conditions.
        register_rule_parameters();
        // The log keeps growing over the loads of one test, so only lines from this index on
        // belong to this load.
        const std::size_t before = log.lines().size();
        load_result result;
        TdmQuorvane database(file);
        try {
            result.loaded = database.load_article_code_repository();
        } catch (const zel_msg_exception& e) {
            // Only the program's own message exception is turned into a result; any other
            // exception leaves load() and fails the test.
            result.failure = e.message();
        }
        // An entry of the error channel with the lines that continue it.
        bool in_error = false;
        const std::vector<std::string> lines = log.lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            // A line that starts with a bracket opens a new entry, and any other line continues
            // the one before. "[1] Unknown property type: PT_NO_SUCH_PROPERTY" followed by "used
            // in leaf node ODD" therefore becomes one error of two lines.
            if (lines[i].rfind("[", 0) == 0) {
                in_error = lines[i].rfind("[1] ", 0) == 0;
                if (in_error) {
                    // Cuts the four characters of "[1] ", so the expected messages are written
                    // without the channel.
                    result.errors.push_back(lines[i].substr(4));
                }
            } else if (in_error) {
                // in_error is only set where an entry was just added, so back() has an entry to
                // extend. Lines that continue an entry of another channel are dropped.
                result.errors.back() += "\n" + lines[i];
            }
        }
        return result;
    }

    // The code the master code of the type composes for a part of that size,
    // or "(none)" when the type has no master code.
    static std::string code(const std::string& type, vector3<int> size = {6000, 2000, 5000})
    {
        // "(none)" means that no master code is known for the type. An empty string is a different
        // answer: the master code exists but composes nothing, as with a selector left without
        // alternative and default.
        refcount_ptr<zel::article::subcode> master = zel::article::find_master_code(type);
        return master ? master->get_code_string(sized_part(type, size)) : "(none)";
    }
};

// Having no rules is a valid state, not a failure, which is what lets the other tests start from
// emptied tables.
TEST_F(article_rules, empty_rule_tables_load_without_a_message)
{
    const load_result result = load("");
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.failure, "");
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(zel::article::get_all_subcodes_repos().empty());
}

// MC joins PRE, DASH and SEL by their numbers: "TP", "-" and whatever SEL picks. SEL tries IF60,
// then IF80, and falls back to CXX when neither condition holds.
TEST_F(article_rules, codes_are_composed_from_sequences_and_selectors)
{
    const load_result result = load(std::string(size_conditions) + R"(
INSERT INTO Subcodes VALUES ('MC', 2), ('PRE', 0), ('SEL', 1), ('C60', 0), ('C80', 0), ('CXX', 0), ('DASH', 0);
INSERT INTO SubcodesAtomic VALUES ('PRE', 'TP'), ('C60', '060'), ('C80', '080'), ('CXX', 'XXX'), ('DASH', '-');
-- stored out of order: the sequence follows SequenceNr
INSERT INTO SubcodesSequence VALUES ('MC', 'SEL', 3), ('MC', 'PRE', 1), ('MC', 'DASH', 2);
INSERT INTO ConditionalSubcodes VALUES ('IF60', 'C60', 'W60H20'), ('IF80', 'C80', 'W80');
INSERT INTO SubcodesSelector VALUES ('SEL', 'IF80', 2), ('SEL', 'IF60', 1);
INSERT INTO SubcodesSelectorDefaults VALUES ('SEL', 'CXX');
INSERT INTO MasterCodes VALUES ('MC', 'qrv_test_part'), ('C80', 'qrv_fake_surcharge');
)");
    ASSERT_TRUE(result.loaded) << result.failure;
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(code("qrv_test_part", {6000, 2000, 5000}), "TP-060");
    EXPECT_EQ(code("qrv_test_part", {6000, 1500, 5000}), "TP-060") << "height at most 2000";
    // The width fits W60 but 2100 is over the limit of H20, so the combined condition fails; W80
    // fails as well and the default gives "XXX".
    EXPECT_EQ(code("qrv_test_part", {6000, 2100, 5000}), "TP-XXX");
    // IF80 looks at the width alone, so the height that ruled out IF60 does not matter here.
    EXPECT_EQ(code("qrv_test_part", {8000, 2100, 5000}), "TP-080");
    EXPECT_EQ(code("qrv_test_part", {7000, 2000, 5000}), "TP-XXX");
    // C80 serves both as an alternative of SEL and as a master code of its own. It is atomic, so
    // the size of the part plays no role.
    EXPECT_EQ(code("qrv_fake_surcharge"), "080") << "a pseudo type id names any subcode";
    EXPECT_EQ(code("qrv_other"), "(none)");
}

// A_FIRST refers to a node whose row follows its own, so operands can only be resolved once the
// nodes of all rows exist.
TEST_F(article_rules, a_combine_node_may_name_a_combine_node_of_a_later_row)
{
    const load_result result = load(std::string(size_conditions) + R"(
INSERT INTO BooltreeNodes VALUES ('A_FIRST', 1), ('Z_LATER', 1);
-- A_FIRST = W80 or Z_LATER; Z_LATER = W60 and not H20
INSERT INTO BooltreeCombineNodes VALUES ('A_FIRST', 'W80', 'Z_LATER', 0, 0, 1), ('Z_LATER', 'W60', 'H20', 0, 1, 0);
INSERT INTO Subcodes VALUES ('SEL', 1), ('YES', 0), ('NO', 0);
INSERT INTO SubcodesAtomic VALUES ('YES', 'Y'), ('NO', 'N');
INSERT INTO ConditionalSubcodes VALUES ('IFA', 'YES', 'A_FIRST');
INSERT INTO SubcodesSelector VALUES ('SEL', 'IFA', 1);
INSERT INTO SubcodesSelectorDefaults VALUES ('SEL', 'NO');
INSERT INTO MasterCodes VALUES ('SEL', 'qrv_test_part');
)");
    ASSERT_TRUE(result.loaded) << result.failure;
    EXPECT_TRUE(result.errors.empty());
    // W80 holds, and with "or" that is enough whatever Z_LATER says.
    EXPECT_EQ(code("qrv_test_part", {8000, 2000, 0}), "Y");
    // W80 fails, but Z_LATER holds: the width is 6000 and 2500 is above the limit of H20, whose
    // result is negated.
    EXPECT_EQ(code("qrv_test_part", {6000, 2500, 0}), "Y");
    // Now H20 holds, its negation makes Z_LATER fail, and with W80 failing too the selector takes
    // its default.
    EXPECT_EQ(code("qrv_test_part", {6000, 2000, 0}), "N");
}

// The second row for A would make it a sequence without elements, which composes nothing; "first"
// shows that it stayed atomic. The second master code of the same type is passed over in the same
// way.
TEST_F(article_rules, the_first_row_of_an_id_stays)
{
    const load_result result = load(R"(
INSERT INTO Subcodes VALUES ('A', 0), ('B', 0), ('A', 2);
INSERT INTO SubcodesAtomic VALUES ('A', 'first'), ('B', 'second');
INSERT INTO MasterCodes VALUES ('A', 'qrv_test_part'), ('B', 'qrv_test_part');
)");
    ASSERT_TRUE(result.loaded) << result.failure;
    EXPECT_EQ(code("qrv_test_part"), "first");
}

// One set of rows with a single fault, the message it must give, and a code that shows what the
// loader kept.
struct refused_case
{
    // Shown by SCOPED_TRACE, so a failed check in the loop tells which case it belongs to.
    const char* name;
    const char* rows;
    const char* message;  // the line naming the refused row
    const char* type;     // a type whose code is still composed ...
    const char* expected; // ... as this
};

TEST_F(article_rules, a_refused_code_row_is_named_and_the_other_codes_stay)
{
    // Only the faulty link is left out. The sequence OK, GONE, OK still gives "okok", and a
    // selector that lost its alternative still uses its default. Type 3 is reported through the
    // master code row that asks for X3, with the same text as for a subcode that was never stored.
    // Where A and B contain each other, only B 1 is refused, so A still gives "ok".
    const refused_case cases[] = {
        {"a subcode of type 3 is not made",
         "INSERT INTO Subcodes VALUES ('X3', 3), ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('OK', 'ok');"
         "INSERT INTO MasterCodes VALUES ('X3', 'qrv_three'), ('OK', 'qrv_test_part');",
         "Unknown subcode or default subcode in subcode X3", "qrv_three", "(none)"},
        {"a code for a subcode that is no atomic",
         "INSERT INTO Subcodes VALUES ('SEQ', 2), ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('SEQ', 'x'), "
         "('OK', 'ok'); INSERT INTO SubcodesSequence VALUES ('SEQ', 'OK', 1);"
         "INSERT INTO MasterCodes VALUES ('SEQ', 'qrv_test_part');",
         "Unknown subcode SEQ", "qrv_test_part", "ok"},
        {"a conditional subcode on an unknown node",
         "INSERT INTO Subcodes VALUES ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('OK', 'ok');"
         "INSERT INTO ConditionalSubcodes VALUES ('IF', 'OK', 'NOWHERE');"
         "INSERT INTO MasterCodes VALUES ('OK', 'qrv_test_part');",
         "Unknown subcode or booltree node reference in conditional subcode IF", "qrv_test_part", "ok"},
        {"a sequence element that does not exist",
         "INSERT INTO Subcodes VALUES ('SEQ', 2), ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('OK', 'ok');"
         "INSERT INTO SubcodesSequence VALUES ('SEQ', 'OK', 1), ('SEQ', 'GONE', 2), ('SEQ', 'OK', 3);"
         "INSERT INTO MasterCodes VALUES ('SEQ', 'qrv_test_part');",
         "Unknown subcode or subcode reference in subcode SEQ 2", "qrv_test_part", "okok"},
        {"a selector alternative that does not exist",
         "INSERT INTO Subcodes VALUES ('SEL', 1), ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('OK', 'ok');"
         "INSERT INTO SubcodesSelector VALUES ('SEL', 'GONE', 1); INSERT INTO SubcodesSelectorDefaults "
         "VALUES "
         "('SEL', 'OK'); INSERT INTO MasterCodes VALUES ('SEL', 'qrv_test_part');",
         "Unknown subcode or subcode reference in subcode SEL", "qrv_test_part", "ok"},
        {"a default that does not exist",
         "INSERT INTO Subcodes VALUES ('SEL', 1); INSERT INTO SubcodesSelectorDefaults VALUES ('SEL', "
         "'GONE');"
         "INSERT INTO MasterCodes VALUES ('SEL', 'qrv_test_part');",
         "Unknown subcode or default subcode in subcode SEL", "qrv_test_part", ""},
        {"a master code of an unknown subcode", "INSERT INTO MasterCodes VALUES ('GONE', 'qrv_test_part');",
         "Unknown subcode or default subcode in subcode GONE", "qrv_test_part", "(none)"},
        {"a sequence that contains itself",
         "INSERT INTO Subcodes VALUES ('SEQ', 2), ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('OK', 'ok');"
         "INSERT INTO SubcodesSequence VALUES ('SEQ', 'OK', 1), ('SEQ', 'SEQ', 2);"
         "INSERT INTO MasterCodes VALUES ('SEQ', 'qrv_test_part');",
         "Cyclic subcode reference in subcode SEQ 2", "qrv_test_part", "ok"},
        {"two sequences that contain each other",
         "INSERT INTO Subcodes VALUES ('A', 2), ('B', 2), ('OK', 0); INSERT INTO SubcodesAtomic VALUES "
         "('OK', "
         "'ok'); INSERT INTO SubcodesSequence VALUES ('B', 'A', 1), ('A', 'B', 1), ('A', 'OK', 2);"
         "INSERT INTO MasterCodes VALUES ('A', 'qrv_test_part');",
         "Cyclic subcode reference in subcode B 1", "qrv_test_part", "ok"},
        {"a selector that is its own default",
         "INSERT INTO Subcodes VALUES ('SEL', 1); INSERT INTO SubcodesSelectorDefaults VALUES ('SEL', 'SEL');"
         "INSERT INTO MasterCodes VALUES ('SEL', 'qrv_test_part');",
         "Cyclic subcode reference in subcode SEL", "qrv_test_part", ""},
        {"a selector whose alternative leads back to it",
         "INSERT INTO BooltreeNodes VALUES ('W60', 0);"
         "INSERT INTO BooltreeLeafNodes VALUES ('W60', 'PT_WIDTH_TYPE', '6000', 0, 0);"
         "INSERT INTO Subcodes VALUES ('SEL', 1), ('SEQ', 2), ('OK', 0); INSERT INTO SubcodesAtomic VALUES "
         "('OK', 'ok'); INSERT INTO SubcodesSequence VALUES ('SEQ', 'OK', 1), ('SEQ', 'SEL', 2);"
         "INSERT INTO ConditionalSubcodes VALUES ('IF', 'SEQ', 'W60');"
         "INSERT INTO SubcodesSelector VALUES ('SEL', 'IF', 1);"
         "INSERT INTO MasterCodes VALUES ('SEL', 'qrv_test_part');",
         "Cyclic subcode reference in subcode SEL", "qrv_test_part", ""},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        const load_result result = load(c.rows);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(result.failure, "") << "a refused code row does not stop the start";
        // Comparing the whole list also checks the order, the refused row before the closing
        // entry, and that nothing else was reported.
        EXPECT_EQ(result.errors, (std::vector<std::string>{c.message, codes_not_valid}));
        // In the case where the alternative leads back to SEL, the part is 6000 wide and meets
        // W60, so the empty code shows that the alternative itself was dropped.
        EXPECT_EQ(code(c.type), c.expected);
    }
}

// The loader does not stop at the bad leaf: it makes the remaining leaves and links the combine
// nodes, and only then throws. One run can thus report every bad condition, but no code is read
// afterwards.
TEST_F(article_rules, an_unknown_property_type_refuses_the_conditions_once_all_are_read)
{
    const load_result result = load(std::string(size_conditions) + R"(
INSERT INTO BooltreeNodes VALUES ('ODD', 0), ('LATER', 0);
INSERT INTO BooltreeLeafNodes VALUES ('ODD', 'PT_NO_SUCH_PROPERTY', '1', 0, 0), ('LATER', 'PT_WIDTH_TYPE', '1', 0, 0);
INSERT INTO Subcodes VALUES ('OK', 0);
INSERT INTO SubcodesAtomic VALUES ('OK', 'ok');
INSERT INTO MasterCodes VALUES ('OK', 'qrv_test_part');
)");
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.failure, prefix + prefix +
                                  "Errors encountered during initialization of article codes repository, "
                                  "conditions not valid.");
    // The two log lines of this entry were joined by load(). The closing entry for codes is absent
    // because the loader never got to them.
    EXPECT_EQ(result.errors, (std::vector<std::string>{
                                 "Unknown property type: PT_NO_SUCH_PROPERTY\nused in leaf node ODD"}));
    EXPECT_TRUE(zel::article::find_booltree_node("LATER")) << "the other leaves are made";
    // W60H20 comes from size_conditions and does not depend on ODD, so both its operands must be
    // linked in spite of the refusal.
    refcount_ptr<zel::article::booltree_combine> combine = zel::article::find_booltree_combine_node("W60H20");
    ASSERT_TRUE(combine);
    EXPECT_TRUE(combine->get_node1() && combine->get_node2()) << "and the combine nodes linked";
    EXPECT_TRUE(zel::article::get_all_subcodes_repos().empty()) << "the codes are not read";
}

// Has no type or expected code, unlike refused_case: once a condition is refused the codes are not
// read, so there is none to compose.
struct refused_condition_case
{
    const char* name;
    const char* rows;
    const char* message;
};

TEST_F(article_rules, a_refused_condition_row_is_named_and_refuses_the_conditions)
{
    // The rows are added to size_conditions, so W60 and W80 exist in each case. A leaf without a
    // row in BooltreeNodes is passed over silently; the message comes from C, which refers to it.
    // Of the two nodes that name each other only C2 is reported, as one refused link is enough to
    // break the circle.
    const refused_condition_case cases[] = {
        {"an operand that is no node",
         "INSERT INTO BooltreeNodes VALUES ('C', 1); INSERT INTO BooltreeCombineNodes VALUES ('C', 'W60', "
         "'GONE', 0, "
         "0, 0);",
         "Unknown node reference in node C"},
        {"a leaf without its node row is not read",
         "INSERT INTO BooltreeLeafNodes VALUES ('LONE', 'PT_WIDTH_TYPE', '1', 0, 0);"
         "INSERT INTO BooltreeNodes VALUES ('C', 1); INSERT INTO BooltreeCombineNodes VALUES ('C', 'W60', "
         "'LONE', 0, "
         "0, 0);",
         "Unknown node reference in node C"},
        {"a combine node that names itself",
         "INSERT INTO BooltreeNodes VALUES ('C', 1); INSERT INTO BooltreeCombineNodes VALUES ('C', 'W60', "
         "'C', 0, 0, "
         "1);",
         "Cyclic node reference in node C"},
        {"two combine nodes that name each other",
         "INSERT INTO BooltreeNodes VALUES ('C1', 1), ('C2', 1);"
         "INSERT INTO BooltreeCombineNodes VALUES ('C1', 'W60', 'C2', 0, 0, 0), ('C2', 'C1', 'W80', 0, 0, "
         "1);",
         "Cyclic node reference in node C2"},
    };
    for (const refused_condition_case& c : cases) {
        SCOPED_TRACE(c.name);
        const load_result result = load(std::string(size_conditions) + c.rows);
        // The thrown text is the same in all cases; which row was refused can only be read from
        // the log.
        EXPECT_EQ(result.failure, prefix + prefix +
                                      "Errors encountered during initialization of article codes repository, "
                                      "conditions not valid.");
        EXPECT_EQ(result.errors, (std::vector<std::string>{c.message}));
    }
}

TEST_F(article_rules, database_failures_name_the_cause)
{
    // The drop runs after the deletes of without_rules, which still need the table to exist.
    const load_result conditions = load("DROP TABLE BooltreeCombineNodes;");
    // The text after the prefixes comes from the database, so the test only asks that it mentions
    // the table.
    EXPECT_EQ(conditions.failure.rfind(prefix + prefix, 0), 0u) << conditions.failure;
    EXPECT_NE(conditions.failure.find("BooltreeCombineNodes"), std::string::npos) << conditions.failure;
    EXPECT_TRUE(zel::article::get_all_subcodes_repos().empty());

    // The same kind of failure one stage later: the conditions are complete by then, so it is
    // logged instead of thrown and carries the prefix once.
    const load_result codes = load("DROP TABLE SubcodesAtomic;");
    EXPECT_FALSE(codes.loaded);
    EXPECT_EQ(codes.failure, "") << "a failure while the codes load does not stop the start";
    const std::vector<std::string>& logged = codes.errors;
    // Stops the test here when nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().rfind(prefix, 0), 0u) << logged.back();
    EXPECT_NE(logged.back().find("SubcodesAtomic"), std::string::npos) << logged.back();
}

// Follows the rules through the life of the collection: start() fills the repositories and the
// factory, free_collection() has to empty both.
TEST_F(article_rules, the_collection_reads_the_rules_and_frees_them_before_the_unload)
{
    provide_data(
        {without_rules, std::string(size_conditions) +
                            "INSERT INTO Subcodes VALUES ('OK', 0); INSERT INTO SubcodesAtomic VALUES ('OK', "
                            "'ok'); INSERT INTO MasterCodes VALUES ('OK', 'qrv_test_part');"});
    start();
    EXPECT_EQ(code("qrv_test_part"), "ok");
    EXPECT_TRUE(zel::article::get_booltree_factory().is_registered("PT_WIDTH_TYPE"));
    // Must release the rules while the plug-in is still loaded; a leaf type that stayed registered
    // would lead into code that is gone after the unload.
    free_collection();
    EXPECT_TRUE(zel::article::get_master_code_repos().empty());
    EXPECT_TRUE(zel::article::get_booltree_nodes_repos().empty());
    EXPECT_FALSE(zel::article::get_booltree_factory().is_registered("PT_WIDTH_TYPE"))
        << "no leaf of the plug-in stays registered";
}

// The same refusal as in the direct load, seen from the start of the collection: the exception's
// text arrives unchanged and no collection is left behind. A refused code row would have let the
// start go on.
TEST_F(article_rules, a_refused_condition_stops_the_start_with_its_message)
{
    provide_data({without_rules,
                  "INSERT INTO BooltreeNodes VALUES ('ODD', 0);"
                  "INSERT INTO BooltreeLeafNodes VALUES ('ODD', 'PT_NO_SUCH_PROPERTY', '', 0, 0);"});
    EXPECT_EQ(start_failure(), prefix + prefix +
                                   "Errors encountered during initialization of article codes repository, "
                                   "conditions not valid.");
    EXPECT_EQ(get_collection(), nullptr);
}

} // namespace catalogue_article_codes_test
} // namespace qrvtest
