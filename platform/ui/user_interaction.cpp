// The installed user interaction and the shorthands over message boxes.
#include "platform/ui/user_interaction.h"

#include "platform/ui/unattended_user_interaction.h"

namespace platform::ui {

user_interaction::~user_interaction() = default;

bool offers(buttons choice, answer a)
{
    // There is no default case: a value outside the enumerators leaves the switch and counts as
    // not offered.
    switch (choice) {
    case buttons::ok:
        return a == answer::ok;
    case buttons::ok_cancel:
        return a == answer::ok || a == answer::cancel;
    case buttons::yes_no:
        return a == answer::yes || a == answer::no;
    case buttons::yes_no_cancel:
        return a == answer::yes || a == answer::no || a == answer::cancel;
    }
    return false;
}

answer default_answer(const message_box& box)
{
    // A default that the box does not offer is ignored: for yes_no with a default of cancel,
    // offers() is false and the result is yes.
    if (box.default_answer && offers(box.choice, *box.default_answer)) {
        return *box.default_answer;
    }
    return (box.choice == buttons::ok || box.choice == buttons::ok_cancel) ? answer::ok : answer::yes;
}

const char* to_string(answer a)
{
    switch (a) {
    case answer::ok: return "OK";
    case answer::cancel: return "Cancel";
    case answer::yes: return "Yes";
    case answer::no: return "No";
    }
    return "?";
}

const char* to_string(buttons b)
{
    switch (b) {
    case buttons::ok: return "OK";
    case buttons::ok_cancel: return "OK/Cancel";
    case buttons::yes_no: return "Yes/No";
    case buttons::yes_no_cancel: return "Yes/No/Cancel";
    }
    return "?";
}

const char* to_string(icon i)
{
    switch (i) {
    case icon::none: return "none";
    case icon::information: return "information";
    case icon::warning: return "warning";
    case icon::error: return "error";
    case icon::question: return "question";
    }
    return "?";
}

namespace {

user_interaction& fallback()
{
    // Built on the first call, so it is ready even if another file's static initialiser asks for
    // the user interaction.
    static unattended_user_interaction instance;
    return instance;
}

// Returns the pointer by reference so that set_user_interaction can assign through it. Null means
// none is installed, and current_user_interaction then uses fallback().
user_interaction*& installed()
{
    static user_interaction* ui = nullptr;
    return ui;
}

} // namespace

user_interaction& current_user_interaction()
{
    user_interaction* ui = installed();
    return ui ? *ui : fallback();
}

user_interaction* set_user_interaction(user_interaction* ui)
{
    // Read before the assignment overwrites it. It may be null, and passing that null back later
    // restores the default.
    user_interaction* previous = installed();
    installed() = ui;
    return previous;
}

scoped_user_interaction::scoped_user_interaction(user_interaction& ui) : m_previous(set_user_interaction(&ui)) {}

// Puts back the pointer seen at construction, whatever is installed by now, so nested scopes must
// end in reverse order of their creation.
scoped_user_interaction::~scoped_user_interaction()
{
    set_user_interaction(m_previous);
}

void tell(user_interaction& ui, const std::string& caption, const std::string& text, icon kind)
{
    ui.show_message({caption, text, buttons::ok, kind, std::nullopt});
}

bool confirm(user_interaction& ui, const std::string& caption, const std::string& text, icon kind)
{
    // Any answer but yes gives false. The box sets no default, so default_answer() gives yes for
    // it.
    return ui.show_message({caption, text, buttons::yes_no, kind, std::nullopt}) == answer::yes;
}

} // namespace platform::ui
