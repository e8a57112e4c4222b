// The unattended-run hooks.
#include "Main/forms/test_hooks.h"

#include "Main/forms/TfMain.h"
#include "Main/forms/menu_walk.h"
#include "modelbase/debug.h"

#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <string>

void install_test_hooks(TfMain& window)
{
    if (const char* walk = std::getenv("ZEL2_MENU_WALK"); walk && *walk) {
        (new menu_walk(window, walk))->start();
    }
    const char* quit_after = std::getenv("ZEL2_QUIT_AFTER_MS");
    if (!quit_after || !*quit_after) {
        return;
    }
    char* end = nullptr;
    const long ms = std::strtol(quit_after, &end, 10);
    if (*end != '\0' || ms < 0) {
        get_debug().log(DEBUG_ERROR, std::string("ZEL2_QUIT_AFTER_MS is not a number of milliseconds: ") + quit_after);
        return;
    }
    QTimer::singleShot(static_cast<int>(ms), &window, [&window] {
        if (const char* shot = std::getenv("ZEL2_SCREENSHOT"); shot && *shot) {
            const bool saved = window.grab().save(QString::fromLocal8Bit(shot), "PNG");
            get_debug().log(saved ? DEBUG_TRACE : DEBUG_ERROR,
                            std::string(saved ? "Screenshot saved: " : "Screenshot not saved: ") + shot);
        }
        get_debug().log(DEBUG_TRACE, "Test hook: closing the main window");
        window.close();
    });
}
