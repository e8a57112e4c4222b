// The command line: each option and the single plain argument, as a table.
#include "Main/app/command_line.h"

#include "shell_support.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace Main_command_line_test {

using pairs = std::vector<std::pair<std::string, std::string>>;

// One row of the table: the arguments, then what the parser must make of them. The last three
// fields have defaults, so a row that expects no flag and no refusal can stop early.
struct command_case
{
    std::vector<std::string> arguments; // after the program path
    std::string collection_id;
    std::string action;
    std::string file;
    pairs print_options;
    pairs collection_parameters;
    bool override_recovery = false;
    bool hwa = false;
    std::vector<std::string> refused = {};
};

TEST(command_line_parsing, table)
{
    // Some rows rest on fine distinctions. "-col" is an option of its own, but "-cola" is "-c"
    // with the id "ola". A plain file name opens only when it is the sole argument, so two names,
    // or one after -overriderecovery, give no action. For the same reason "-OPEN", which is no
    // known option, is taken as a file to open. When -c or an action is repeated, the last one
    // wins, while -col pairs and print options add up in order.
    const command_case cases[] = {
        {{}, "", "", "", {}, {}},
        {{"d.zelqv"}, "", "-open", "d.zelqv", {}, {}},
        {{"-c001001"}, "001001", "", "", {}, {}},
        {{"-c"}, "", "", "", {}, {}},
        {{"-col", "a", "b"}, "", "", "", {}, {{"a", "b"}}},
        {{"-col", "a"}, "", "", "", {}, {}, false, false, {"the command-line parameter a (-col) has no value"}},
        {{"d.zelqv", "-col", "-proddrw"},
         "",
         "",
         "",
         {},
         {},
         false,
         false,
         {"the command-line parameter -proddrw (-col) has no value"}},
        {{"-open", "d.zelqv", "-col"},
         "",
         "-open",
         "d.zelqv",
         {},
         {},
         false,
         false,
         {"-col at the end of the command line has no name and value"}},
        {{"-cola"}, "ola", "", "", {}, {}},
        {{"-print", "d.zelqv", "-printtitle", "T", "-printdocid", "A", "-printdocid", "B"},
         "",
         "-print",
         "d.zelqv",
         {{"-printtitle", "T"}, {"-printdocid", "A"}, {"-printdocid", "B"}},
         {}},
        {{"-open"}, "", "-open", "", {}, {}},
        {{"a.zelqv", "b.zelqv"}, "", "", "", {}, {}},
        {{"-hwa"}, "", "", "", {}, {}, false, true},
        {{"-overriderecovery", "-open", "x.zelqv"}, "", "-open", "x.zelqv", {}, {}, true},
        {{"-overriderecovery", "x.zelqv"}, "", "", "", {}, {}, true},
        {{"-printtitle"}, "", "", "", {}, {}},
        {{"-c001001", "-col", "n1", "v1", "-col", "n2", "v2", "-c002002"},
         "002002",
         "",
         "",
         {},
         {{"n1", "v1"}, {"n2", "v2"}}},
        {{"-open", "a.zelqv", "-print", "b.zelqv"}, "", "-print", "b.zelqv", {}, {}},
        {{"-OPEN"}, "", "-open", "-OPEN", {}, {}}, // options compare with case
    };
    for (const auto& c : cases) {
        // The parser expects the program path in front, as in argv, so it is added here and left
        // out of the rows.
        std::vector<std::string> arguments{"/opt/zel2/ZEL2"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::string shown;
        for (const auto& a : c.arguments) {
            shown += a + " ";
        }
        // Puts the row's arguments into each failure message, as the checks below are the same for
        // all rows.
        SCOPED_TRACE(shown);
        command_line r = parse_command_line(arguments);
        EXPECT_EQ(r.startup_collection_id, c.collection_id);
        EXPECT_EQ(r.command_line_action, c.action);
        EXPECT_EQ(r.command_line_file, c.file);
        EXPECT_EQ(r.print_options, c.print_options);
        EXPECT_EQ(r.collection_parameters, c.collection_parameters);
        EXPECT_EQ(r.override_recovery, c.override_recovery);
        EXPECT_EQ(r.hwa, c.hwa);
        EXPECT_EQ(r.refused, c.refused);
    }
}

TEST(command_line_parsing, logs_what_it_finds_and_what_is_missing)
{
    // Must exist before the first call, since it collects the lines of all three.
    log_capture log;
    parse_command_line({"ZEL2", "-open", "d.zelqv", "-col", "name", "value"});
    parse_command_line({"ZEL2", "-print"});
    parse_command_line({"ZEL2", "-col", "only"});
    // The lines must appear in this order: two from the first call, then one error each from
    // -print without a file and from -col without a value. An empty result means that none is
    // missing.
    EXPECT_EQ(missing_in_order(log.lines(), {"[4] action = -open / file = d.zelqv",
                                             "[4] collection cmdline param found: name / value = value",
                                             "[1] No filename specified to open", "[1] collection cmdline param"}),
              "");
}

} // namespace Main_command_line_test
