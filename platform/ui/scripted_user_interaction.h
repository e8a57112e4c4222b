// A user interaction for tests: answers come from a queue filled by the test,
// every call is recorded (kind, caption, text, buttons, icon, dialog details),
// and a call without a fitting queued answer fails the test clearly.
#pragma once

#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <deque>
#include <functional>

namespace platform::ui {

enum class call_kind { message, open_file, save_file, collection, list };
const char* to_string(call_kind kind);

struct recorded_call
{
    call_kind kind = call_kind::message;
    std::string caption; // box caption, dialog title or chooser caption
    std::string text;    // box text or chooser prompt
    buttons choice = buttons::ok;
    icon kind_of_icon = icon::none;
    file_dialog dialog;              // file dialogs
    std::vector<std::string> items;  // choosers
    std::string answered;            // the answer given, as text
};

// Thrown at the call that had no fitting answer, after the failure was reported.
class unexpected_ui_call : public zel_msg_exception
{
public:
    using zel_msg_exception::zel_msg_exception;
    ~unexpected_ui_call() override;
};

class scripted_user_interaction : public user_interaction
{
public:
    using failure_handler = std::function<void(const std::string& message)>;

    // Failures go to `on_failure`; without one they are printed and the
    // program aborts. Tests pass gtest_failure_handler() (scripted_user_interaction_gtest.h).
    explicit scripted_user_interaction(failure_handler on_failure = {});
    // Reports queued answers that were never asked for.
    ~scripted_user_interaction() override;

    // Queue one answer each. `expected_text` (when not empty) must occur in the
    // box's text or caption, the dialog's title, proposed name or filter, or the
    // chooser's caption or prompt.
    scripted_user_interaction& answer_message(answer a, std::string expected_text = {});
    scripted_user_interaction& answer_open_file(std::optional<std::string> path, std::string expected_text = {});
    scripted_user_interaction& answer_save_file(std::optional<std::string> path, std::string expected_text = {});
    scripted_user_interaction& answer_collection(std::optional<std::size_t> index, std::string expected_text = {});
    scripted_user_interaction& answer_list(std::optional<std::size_t> index, std::string expected_text = {});

    const std::vector<recorded_call>& calls() const { return m_calls; }
    std::size_t pending_answers() const { return m_answers.size(); }

    answer show_message(const message_box& box) override;
    std::optional<std::string> choose_file_to_open(const file_dialog& dialog) override;
    std::optional<std::string> choose_file_to_save(const file_dialog& dialog) override;
    std::optional<std::size_t> choose_collection(const list_choice& choice) override;
    std::optional<std::size_t> choose_from_list(const list_choice& choice) override;

private:
    struct scripted_answer
    {
        call_kind kind;
        answer button = answer::ok;
        std::optional<std::string> path;
        std::optional<std::size_t> index;
        std::string expected_text;
    };

    scripted_answer take(recorded_call& call);
    [[noreturn]] void fail(const std::string& message);
    std::optional<std::size_t> choose(call_kind kind, const list_choice& choice);
    std::optional<std::string> choose_file(call_kind kind, const file_dialog& dialog);

    failure_handler m_on_failure;
    std::deque<scripted_answer> m_answers;
    std::vector<recorded_call> m_calls;
};

} // namespace platform::ui
