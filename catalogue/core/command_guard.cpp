// The plug-in's command guard.
#include "catalogue/core/command_guard.h"

#include "catalogue/core/col_repos.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"

#include <exception>

// Runs the command and turns an exception into a false result, logging the failure before trying
// to show it, so the log entry does not depend on the user interface.
bool run_guarded(const std::string& what, const std::function<void()>& command)
{
    std::string failure;
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    get_debug().log(DEBUG_ERROR, what + " failed: " + failure);
    // Fetching the title or showing the box can throw too; that second failure ends in the log and
    // the result stays false.
    try {
        platform::ui::tell(platform::ui::current_user_interaction(), catalogue_translations.get_string("GT_ERROR"),
                           what + ":\n" + failure, platform::ui::icon::error);
    } catch (...) {
        get_debug().log(DEBUG_ERROR, "The failure of " + what + " could not be shown");
    }
    return false;
}
