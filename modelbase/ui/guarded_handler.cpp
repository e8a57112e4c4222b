// Event handlers that fail are logged and told, never passed to Qt.
#include "modelbase/ui/guarded_handler.h"

#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"

#include <exception>

namespace zel::ui {

namespace {

// Logs first, so the reason is kept even if the message box fails. The box has its own catch
// blocks because an exception leaving a noexcept function ends the program.
void report_handler_failure(const std::string& caption, const std::string& reason) noexcept
{
    log_error("Event handler failed: " + reason);
    try {
        platform::ui::tell(platform::ui::current_user_interaction(), caption, reason, platform::ui::icon::error);
    } catch (const std::exception& e) {
        log_error(std::string("The failure could not be shown: ") + e.what());
    } catch (...) {
        log_error("The failure could not be shown");
    }
}

} // namespace

// An empty handler counts as success. The second catch takes whatever is not a std::exception,
// which has no text to report.
bool run_guarded(const std::string& caption, const std::function<void()>& handler) noexcept
{
    try {
        if (handler) {
            handler();
        }
        return true;
    } catch (const std::exception& e) {
        report_handler_failure(caption, e.what());
    } catch (...) {
        report_handler_failure(caption, "unknown error");
    }
    return false;
}

} // namespace zel::ui
