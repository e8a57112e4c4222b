// The user interaction of runs without a user: it never blocks; a message box
// gets its default button, a file dialog or chooser is cancelled, and each
// call is logged.
#pragma once

#include "platform/ui/user_interaction.h"

#include <functional>

namespace platform::ui {

class unattended_user_interaction : public user_interaction
{
public:
    using log_sink = std::function<void(const std::string& line)>;

    // Lines go to `log`, or to standard error when none is given.
    explicit unattended_user_interaction(log_sink log = {});
    ~unattended_user_interaction() override;

    answer show_message(const message_box& box) override;
    std::optional<std::string> choose_file_to_open(const file_dialog& dialog) override;
    std::optional<std::string> choose_file_to_save(const file_dialog& dialog) override;
    std::optional<std::size_t> choose_collection(const list_choice& choice) override;
    std::optional<std::size_t> choose_from_list(const list_choice& choice) override;

private:
    void log(const std::string& line) const;

    log_sink m_log;
};

} // namespace platform::ui
