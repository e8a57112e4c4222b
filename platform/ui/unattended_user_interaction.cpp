// Answers without a user: default buttons, cancelled dialogs, a log line each.
#include "platform/ui/unattended_user_interaction.h"

#include <iostream>

namespace platform::ui {

// Answers every request at once without showing anything, and logs one entry for each so that a
// run can be followed afterwards. Message boxes get their default answer; file dialogs and
// choosers return an empty optional, which callers must handle as they would a user's cancel.
unattended_user_interaction::unattended_user_interaction(log_sink log) : m_log(std::move(log)) {}

unattended_user_interaction::~unattended_user_interaction() = default;

void unattended_user_interaction::log(const std::string& line) const
{
    // An empty sink is allowed and sends the lines to standard error.
    if (m_log) {
        m_log(line);
    } else {
        std::cerr << line << '\n';
    }
}

answer unattended_user_interaction::show_message(const message_box& box)
{
    // The same default_answer that the Qt message box preselects, so this equals a user accepting
    // the default.
    answer result = default_answer(box);
    log(std::string("unattended message box [") + to_string(box.choice) + "] '" + box.caption + "': " + box.text +
        " -> " + to_string(result));
    return result;
}

std::optional<std::string> unattended_user_interaction::choose_file_to_open(const file_dialog& dialog)
{
    // Title Open with filter *.txt logs: unattended open-file dialog 'Open' (*.txt) -> cancelled
    log("unattended open-file dialog '" + dialog.title + "' (" + dialog.filter + ") -> cancelled");
    return std::nullopt;
}

std::optional<std::string> unattended_user_interaction::choose_file_to_save(const file_dialog& dialog)
{
    log("unattended save-file dialog '" + dialog.title + "' (" + dialog.filter + ") -> cancelled");
    return std::nullopt;
}

std::optional<std::size_t> unattended_user_interaction::choose_collection(const list_choice& choice)
{
    // Logs how many lines were offered, not their contents.
    log("unattended collection chooser '" + choice.caption + "' with " + std::to_string(choice.items.size()) +
        " lines -> no choice");
    return std::nullopt;
}

std::optional<std::size_t> unattended_user_interaction::choose_from_list(const list_choice& choice)
{
    log("unattended list chooser '" + choice.caption + "' with " + std::to_string(choice.items.size()) +
        " lines -> no choice");
    return std::nullopt;
}

} // namespace platform::ui
