// The one way the program talks to the user in a dialog: message boxes,
// confirmations, file dialogs and choosers. Logic calls the installed
// implementation (a window toolkit's, a scripted double in tests, or the
// unattended default that never blocks), so it runs without a display.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

enum class buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class answer { ok, cancel, yes, no };
enum class icon { none, information, warning, error, question };

struct message_box
{
    std::string caption;
    std::string text;
    buttons choice = buttons::ok;
    icon kind = icon::none;
    // The button that Enter presses; none means the first button.
    std::optional<answer> default_answer;
};

struct file_dialog
{
    std::string title;             // empty: the toolkit's own title
    std::string filter;            // "Description|patterns|..." as in "XML files (*.xml)|*.xml"
    int filter_index = 1;          // filter shown first, counted from 1
    std::string default_extension; // without dot; added to a chosen name that has none
    std::string initial_folder;
    std::string file_name;         // name proposed in the dialog
};

// A list of lines to pick one from (the collection chooser, simple lists).
struct list_choice
{
    std::string caption;
    std::string prompt;
    std::vector<std::string> items;
    std::optional<std::size_t> selected; // line selected when the list opens
};

class user_interaction
{
public:
    virtual ~user_interaction();

    // Shows the box and answers the button pressed (closing the box counts as
    // Cancel where the box has one, else as No or OK).
    virtual answer show_message(const message_box& box) = 0;
    // The chosen file's full path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> choose_file_to_open(const file_dialog& dialog) = 0;
    virtual std::optional<std::string> choose_file_to_save(const file_dialog& dialog) = 0;
    // The index of the chosen line, or nothing when closed without a choice.
    virtual std::optional<std::size_t> choose_collection(const list_choice& choice) = 0;
    virtual std::optional<std::size_t> choose_from_list(const list_choice& choice) = 0;
};

// Whether a box with these buttons offers `a`.
bool offers(buttons choice, answer a);
// The answer that Enter gives: the box's default answer, else its first button.
answer default_answer(const message_box& box);
const char* to_string(answer a);
const char* to_string(buttons b);
const char* to_string(icon i);

// The implementation in use; the unattended default until one is installed.
user_interaction& current_user_interaction();
// Installs `ui` (not owned; null reinstalls the default) and returns the previous one.
user_interaction* set_user_interaction(user_interaction* ui);

// Installs an implementation for the lifetime of the object.
class scoped_user_interaction
{
public:
    explicit scoped_user_interaction(user_interaction& ui);
    ~scoped_user_interaction();
    scoped_user_interaction(const scoped_user_interaction&) = delete;
    scoped_user_interaction& operator=(const scoped_user_interaction&) = delete;

private:
    user_interaction* m_previous;
};

// Shorthands over show_message.
void tell(user_interaction& ui, const std::string& caption, const std::string& text, icon kind = icon::none);
// Yes/No question; true for Yes.
bool confirm(user_interaction& ui, const std::string& caption, const std::string& text, icon kind = icon::question);

} // namespace platform::ui
