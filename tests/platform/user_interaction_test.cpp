/*
 * Tests the implementations of user_interaction that work without a user. The scripted one hands
 * out answers queued beforehand, in order, and records each call; a call that does not fit the
 * next answer is reported to its failure handler and ends in unexpected_ui_call. The unattended
 * one picks default buttons, cancels dialogs and logs what it did. The last test swaps the current
 * implementation for a scripted one within a scope.
 */
#include "platform/ui/scripted_user_interaction.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "platform/ui/unattended_user_interaction.h"

#include <gtest/gtest.h>

namespace platform_user_interaction_test {

using namespace platform::ui;

// A double whose failures are collected instead of failing this test.
struct observed_double
{
    // Declared before ui so that it is destroyed after it: the destructor of ui may still report
    // unused answers into this list.
    std::vector<std::string> failures;
    // The handler keeps the address of this object, so an observed_double must not be copied or
    // moved.
    scripted_user_interaction ui{[this](const std::string& m) { failures.push_back(m); }};
};

TEST(ScriptedUi, AnswersInOrderAndRecordsEveryCall)
{
    scripted_user_interaction ui(gtest_failure_handler());
    // The second argument is a text that the message must contain; here it is only part of
    // "design.xml UIWARNING_FILEEXISTS".
    ui.answer_message(answer::no, "UIWARNING_FILEEXISTS")
        .answer_save_file("/tmp/design.xml")
        .answer_collection(1)
        .answer_open_file(std::nullopt);

    EXPECT_EQ(ui.show_message({"UIGEN_CONFIRM", "design.xml UIWARNING_FILEEXISTS", buttons::yes_no, icon::warning, {}}),
              answer::no);
    file_dialog save;
    save.filter = "XML files (*.xml)|*.xml";
    save.default_extension = "xml";
    save.initial_folder = "/home/u";
    EXPECT_EQ(ui.choose_file_to_save(save), "/tmp/design.xml");
    EXPECT_EQ(ui.choose_collection({"Collections", "", {"Quorvane 1.0.0.0", "Other 2.1.0.0"}, std::nullopt}), 1u);
    EXPECT_EQ(ui.choose_file_to_open({}), std::nullopt);

    ASSERT_EQ(ui.calls().size(), 4u);
    const recorded_call& box = ui.calls()[0];
    EXPECT_EQ(box.kind, call_kind::message);
    EXPECT_EQ(box.caption, "UIGEN_CONFIRM");
    EXPECT_EQ(box.text, "design.xml UIWARNING_FILEEXISTS");
    EXPECT_EQ(box.choice, buttons::yes_no);
    EXPECT_EQ(box.kind_of_icon, icon::warning);
    EXPECT_EQ(box.answered, "No");
    EXPECT_EQ(ui.calls()[1].dialog.filter, "XML files (*.xml)|*.xml");
    EXPECT_EQ(ui.calls()[1].dialog.initial_folder, "/home/u");
    EXPECT_EQ(ui.calls()[2].items.size(), 2u);
    EXPECT_EQ(ui.calls()[2].answered, "Other 2.1.0.0");
    EXPECT_EQ(ui.calls()[3].answered, "(cancelled)");
    EXPECT_EQ(ui.pending_answers(), 0u);
}

// One misuse: script queues the answers, then act makes the call that must fail. Both are plain
// function pointers, so the lambdas cannot capture anything.
struct failure_case
{
    const char* name;
    void (*script)(scripted_user_interaction&);
    void (*act)(user_interaction&);
    const char* message_part;
};

TEST(ScriptedUi, UnexpectedCallsFailClearlyAndStopTheCaller)
{
    const failure_case cases[] = {
        {"no answer left", [](scripted_user_interaction&) {},
         [](user_interaction& ui) { tell(ui, "ZEL2", "Unable to load rooms."); },
         "unexpected message box 'ZEL2': Unable to load rooms."},
        {"answer of another kind", [](scripted_user_interaction& s) { s.answer_save_file("/x"); },
         [](user_interaction& ui) { confirm(ui, "", "UIWARNING_SAVEFILE"); }, "next scripted answer is for a save-file"},
        {"text not as expected", [](scripted_user_interaction& s) { s.answer_message(answer::ok, "UIERR_FILEOPEN"); },
         [](user_interaction& ui) { tell(ui, "UIERR_TITLE", "something else"); }, "does not mention 'UIERR_FILEOPEN'"},
        {"button the box lacks", [](scripted_user_interaction& s) { s.answer_message(answer::cancel); },
         [](user_interaction& ui) { confirm(ui, "UIGEN_CONFIRM", "overwrite?"); }, "has no Cancel button"},
        {"line the list lacks", [](scripted_user_interaction& s) { s.answer_list(3); },
         [](user_interaction& ui) { ui.choose_from_list({"Pick", "", {"a", "b"}, std::nullopt}); }, "has no line 3"},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.name);
        observed_double d;
        c.script(d.ui);
        EXPECT_THROW(c.act(d.ui), unexpected_ui_call);
        // Counted while d is alive, so reports from its destructor about unused answers are not
        // included.
        ASSERT_EQ(d.failures.size(), 1u);
        EXPECT_NE(d.failures[0].find(c.message_part), std::string::npos) << d.failures[0];
        EXPECT_EQ(d.ui.calls().size(), 1u) << "the failed call is recorded too";
    }
}

TEST(ScriptedUi, AnswersNeverAskedForAreReported)
{
    // The list lives outside the block because the report comes when ui is destroyed at the
    // block's end. Both unused answers share one message.
    std::vector<std::string> failures;
    {
        scripted_user_interaction ui([&](const std::string& m) { failures.push_back(m); });
        ui.answer_message(answer::yes, "UIWARNING_SAVEFILE").answer_save_file("/x");
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("2 scripted answer(s) never asked for"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("UIWARNING_SAVEFILE"), std::string::npos) << failures[0];
}

struct default_case
{
    buttons choice;
    std::optional<answer> default_answer;
    answer expected;
};

// Without a default the first button wins, OK or Yes. No dialog is answered, not even the lists
// that pass 0 instead of nullopt as their last field.
TEST(UnattendedUi, AnswersTheDefaultButtonAndCancelsDialogs)
{
    const default_case cases[] = {
        {buttons::ok, std::nullopt, answer::ok},
        {buttons::ok_cancel, std::nullopt, answer::ok},
        {buttons::yes_no, std::nullopt, answer::yes},
        {buttons::yes_no_cancel, std::nullopt, answer::yes},
        {buttons::yes_no_cancel, answer::cancel, answer::cancel},
        {buttons::yes_no, answer::no, answer::no},
        {buttons::yes_no, answer::ok, answer::yes}, // a default the box lacks is ignored
    };
    std::vector<std::string> log;
    unattended_user_interaction ui([&](const std::string& line) { log.push_back(line); });
    for (const default_case& c : cases) {
        SCOPED_TRACE(to_string(c.choice));
        EXPECT_EQ(ui.show_message({"Caption", "Text", c.choice, icon::question, c.default_answer}), c.expected);
    }
    EXPECT_EQ(ui.choose_file_to_open({}), std::nullopt);
    EXPECT_EQ(ui.choose_file_to_save({}), std::nullopt);
    EXPECT_EQ(ui.choose_collection({"", "", {"a"}, 0}), std::nullopt);
    EXPECT_EQ(ui.choose_from_list({"", "", {"a"}, 0}), std::nullopt);
    // Each call logs one line: seven message boxes and four dialogs make 11.
    ASSERT_EQ(log.size(), std::size(cases) + 4);
    EXPECT_NE(log[0].find("'Caption': Text -> OK"), std::string::npos) << log[0];
}

TEST(UserInteraction, InstalledImplementationIsUsedWhileInScope)
{
    user_interaction& fallback = current_user_interaction();
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so the
    // check fails cleanly.
    EXPECT_NE(dynamic_cast<unattended_user_interaction*>(&fallback), nullptr);
    {
        scripted_user_interaction ui(gtest_failure_handler());
        ui.answer_message(answer::yes).answer_message(answer::no);
        // Declared after ui, so it is destroyed first and puts the former implementation back
        // while ui still exists.
        scoped_user_interaction installed(ui);
        EXPECT_TRUE(confirm(current_user_interaction(), "UIGEN_CONFIRM", "?"));
        EXPECT_FALSE(confirm(current_user_interaction(), "UIGEN_CONFIRM", "?"));
        EXPECT_EQ(ui.calls()[0].kind_of_icon, icon::question);
    }
    // Comparing addresses proves that the same object is back, not just another of its type.
    EXPECT_EQ(&current_user_interaction(), &fallback);
}

} // namespace platform_user_interaction_test
