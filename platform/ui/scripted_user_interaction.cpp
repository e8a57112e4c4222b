// Queued answers, the record of calls and the reports of unexpected calls.
#include "platform/ui/scripted_user_interaction.h"

#include <cstdlib>
#include <iostream>

namespace platform::ui {

// Plays back a queue of prepared answers in place of a user and records each request. The answer_
// methods fill the queue; each show_ or choose_ call builds a recorded_call, passes it to take for
// the next answer, checks that the answer fits what was offered, and notes it in the record.
// Answers are used strictly in the order they were queued. A mismatch is reported through the
// failure handler and then thrown, while leftovers are reported on destruction.
const char* to_string(call_kind kind)
{
    switch (kind) {
    case call_kind::message: return "message box";
    case call_kind::open_file: return "open-file dialog";
    case call_kind::save_file: return "save-file dialog";
    case call_kind::collection: return "collection chooser";
    case call_kind::list: return "list chooser";
    }
    return "?";
}

unexpected_ui_call::~unexpected_ui_call() = default;

scripted_user_interaction::scripted_user_interaction(failure_handler on_failure) : m_on_failure(std::move(on_failure))
{
}

// Reports directly instead of through fail, because fail throws and an exception leaving a
// destructor ends the program. An answer that take rejected is still queued, so it is reported
// here a second time. One message covers all leftovers: the count and the details of the first.
scripted_user_interaction::~scripted_user_interaction()
{
    if (m_answers.empty()) {
        return;
    }
    std::string message = std::to_string(m_answers.size()) + " scripted answer(s) never asked for, first: " +
                          to_string(m_answers.front().kind);
    if (!m_answers.front().expected_text.empty()) {
        message += " expecting '" + m_answers.front().expected_text + "'";
    }
    if (m_on_failure) {
        m_on_failure(message);
    } else {
        std::cerr << "scripted_user_interaction: " << message << std::endl;
        std::abort();
    }
}

void scripted_user_interaction::fail(const std::string& message)
{
    if (m_on_failure) {
        m_on_failure(message);
    } else {
        std::cerr << "scripted_user_interaction: " << message << std::endl;
        std::abort();
    }
    // Callers rely on fail never returning: take would otherwise read the front of an empty queue.
    // A handler that merely notes the failure therefore still ends the call here.
    throw unexpected_ui_call(__func__, __FILE__, __LINE__, message);
}

namespace {

// A message box with caption Save and text Replace? reads: message box 'Save': Replace?
std::string describe(const recorded_call& call)
{
    return std::string(to_string(call.kind)) + " '" + call.caption + "'" + (call.text.empty() ? "" : ": " + call.text);
}

} // namespace

scripted_user_interaction::scripted_answer scripted_user_interaction::take(recorded_call& call)
{
    // Recorded before any check, so a rejected call also shows up in calls(), with an empty
    // answered field.
    m_calls.push_back(call);
    if (m_answers.empty()) {
        fail("unexpected " + describe(call) + " (no scripted answer left)");
    }
    scripted_answer next = m_answers.front();
    // Only the front answer is considered; a fitting one further back does not help.
    if (next.kind != call.kind) {
        fail("unexpected " + describe(call) + " (the next scripted answer is for a " + to_string(next.kind) + ")");
    }
    // A case-sensitive substring search. Fields that this kind of call leaves empty cannot match a
    // non-empty expectation, so all four can be tried for every kind. A chooser's items are not
    // searched.
    auto mentions = [&](const std::string& where) { return where.find(next.expected_text) != std::string::npos; };
    if (!next.expected_text.empty() && !mentions(call.text) && !mentions(call.caption) &&
        !mentions(call.dialog.file_name) && !mentions(call.dialog.filter)) {
        fail(describe(call) + " does not mention '" + next.expected_text + "'");
    }
    // Removed only once everything matched; next is a copy, so it outlives the queue entry.
    m_answers.pop_front();
    return next;
}

scripted_user_interaction& scripted_user_interaction::answer_message(answer a, std::string expected_text)
{
    m_answers.push_back({call_kind::message, a, std::nullopt, std::nullopt, std::move(expected_text)});
    return *this;
}

scripted_user_interaction& scripted_user_interaction::answer_open_file(std::optional<std::string> path,
                                                                       std::string expected_text)
{
    // The button is a placeholder that file answers never read; an empty path plays a cancelled
    // dialog.
    m_answers.push_back({call_kind::open_file, answer::ok, std::move(path), std::nullopt, std::move(expected_text)});
    return *this;
}

scripted_user_interaction& scripted_user_interaction::answer_save_file(std::optional<std::string> path,
                                                                       std::string expected_text)
{
    m_answers.push_back({call_kind::save_file, answer::ok, std::move(path), std::nullopt, std::move(expected_text)});
    return *this;
}

scripted_user_interaction& scripted_user_interaction::answer_collection(std::optional<std::size_t> index,
                                                                        std::string expected_text)
{
    m_answers.push_back({call_kind::collection, answer::ok, std::nullopt, index, std::move(expected_text)});
    return *this;
}

scripted_user_interaction& scripted_user_interaction::answer_list(std::optional<std::size_t> index,
                                                                  std::string expected_text)
{
    m_answers.push_back({call_kind::list, answer::ok, std::nullopt, index, std::move(expected_text)});
    return *this;
}

answer scripted_user_interaction::show_message(const message_box& box)
{
    recorded_call call;
    call.kind = call_kind::message;
    call.caption = box.caption;
    call.text = box.text;
    call.choice = box.choice;
    call.kind_of_icon = box.kind;
    scripted_answer next = take(call);
    // Checked after take, so an answer with a button the box lacks has already left the queue when
    // this fails.
    if (!offers(box.choice, next.button)) {
        fail(describe(call) + " has no " + to_string(next.button) + " button (it offers " + to_string(box.choice) + ")");
    }
    // take stored a copy of call as the last record, so the answer has to be written there and not
    // to the local variable.
    m_calls.back().answered = to_string(next.button);
    return next.button;
}

std::optional<std::string> scripted_user_interaction::choose_file(call_kind kind, const file_dialog& dialog)
{
    recorded_call call;
    call.kind = kind;
    call.caption = dialog.title;
    call.dialog = dialog;
    scripted_answer next = take(call);
    m_calls.back().answered = next.path.value_or("(cancelled)");
    return next.path;
}

std::optional<std::string> scripted_user_interaction::choose_file_to_open(const file_dialog& dialog)
{
    return choose_file(call_kind::open_file, dialog);
}

std::optional<std::string> scripted_user_interaction::choose_file_to_save(const file_dialog& dialog)
{
    return choose_file(call_kind::save_file, dialog);
}

std::optional<std::size_t> scripted_user_interaction::choose(call_kind kind, const list_choice& choice)
{
    recorded_call call;
    call.kind = kind;
    call.caption = choice.caption;
    call.text = choice.prompt;
    call.items = choice.items;
    scripted_answer next = take(call);
    // Indexes count from zero: with 3 items 0 to 2 pass and 3 fails, and with no items every index
    // fails. An empty index means no choice and is accepted.
    if (next.index && *next.index >= choice.items.size()) {
        fail(describe(call) + " has no line " + std::to_string(*next.index) + " (it has " +
             std::to_string(choice.items.size()) + ")");
    }
    // Indexing the items relies on the range check above.
    m_calls.back().answered = next.index ? choice.items[*next.index] : "(no choice)";
    return next.index;
}

std::optional<std::size_t> scripted_user_interaction::choose_collection(const list_choice& choice)
{
    return choose(call_kind::collection, choice);
}

std::optional<std::size_t> scripted_user_interaction::choose_from_list(const list_choice& choice)
{
    return choose(call_kind::list, choice);
}

} // namespace platform::ui
