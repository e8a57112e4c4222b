// The unattended-run hooks.
#include "Main/forms/test_hooks.h"

#include "Main/forms/TfMain.h"
#include "Main/forms/menu_walk.h"
#include "Main/shell/shell_gui.h"
#include "modelbase/debug.h"
#include "platform/ui/qt/tab_control.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

// One log line per catalogue page: its caption, then its category tabs' captions.
void log_catalogue_pages(TfMain& window)
{
    for (const subcollection_tabsheet& record : window.shell().tab_pages) {
        const int index = window.pcMainTabs->indexOf(record.page);
        std::string line = "Test hook: page " + window.pcMainTabs->tabText(index).toStdString() + ":";
        for (int c = 0; record.category_tabs && c < record.category_tabs->count(); ++c) {
            line += (c == 0 ? " " : " | ") + record.category_tabs->tabText(c).toStdString();
            if (c == record.category_tabs->currentIndex()) {
                line += " (shown)";
            }
        }
        get_debug().log(DEBUG_TRACE, line);
    }
}

} // namespace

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
        if (const char* page = std::getenv("ZEL2_SCREENSHOT_PAGE"); page && *page) {
            window.pcMainTabs->setCurrentIndex(std::atoi(page));
            QCoreApplication::processEvents();
        }
        if (const char* shot = std::getenv("ZEL2_SCREENSHOT"); shot && *shot) {
            const bool saved = window.grab().save(QString::fromLocal8Bit(shot), "PNG");
            get_debug().log(saved ? DEBUG_TRACE : DEBUG_ERROR,
                            std::string(saved ? "Screenshot saved: " : "Screenshot not saved: ") + shot);
        }
        log_catalogue_pages(window);
        get_debug().log(DEBUG_TRACE, "Test hook: closing the main window");
        window.close();
    });
}
