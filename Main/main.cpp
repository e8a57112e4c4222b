// The program ZEL2. The start-up order is explicit: the main window is
// created and runs its create step (application object, splash, document
// set-up, room templates), then its first show (activation of the collection,
// catalogue pages, menus), then the orders data module's step (recovery of the
// last design or the command-line action, never both); then the message loop.
#include "Common/render/gl_context.h"
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/app/order_data.h"
#include "Main/documents/design_model.h"
#include "Main/documents/design_orders_module.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/test_hooks.h"
#include "Main/shell/view_resources.h"
#include "Main/shell/zel2_user_interaction.h"
#include "modelbase/debug.h"
#include "platform/ui/unattended_user_interaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// A run that prints ("-print") or hands parameters to the collection ("-col")
// ends by itself and has no user.
bool is_batch_run(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc,
                       [](const char* a) { return std::strcmp(a, "-print") == 0 || std::strcmp(a, "-col") == 0; });
}

// A batch run needs no screen: without a display it draws off-screen.
void choose_platform_for_batch_runs(bool batch)
{
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (batch && !display && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

QtMessageHandler qt_default_handler = nullptr;

// Qt's warnings also go to the debug log, where a run's faults are looked for.
void log_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        get_debug().log(DEBUG_ERROR, "Qt: " + message.toStdString());
    }
    if (qt_default_handler) {
        qt_default_handler(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    qt_default_handler = qInstallMessageHandler(log_qt_message);
    const bool batch = is_batch_run(argc, argv);
    choose_platform_for_batch_runs(batch);
    const app_locations locations = app_locations::from_environment();
    const std::vector<std::string> arguments(argv, argv + argc);
    // One share group for the views' contexts, their surface format, and the
    // software rasteriser when hardware acceleration is switched off.
    glutil::configure_opengl_before_app(software_rendering_requested(locations, arguments));
    QApplication application(argc, argv);
    QApplication::setApplicationName("ZEL2");
    QApplication::setOrganizationName("ZEL2");

    // A batch run never waits for a user: its messages go to standard error.
    zel2_user_interaction ui;
    platform::ui::unattended_user_interaction batch_ui;
    platform::ui::scoped_user_interaction installed(batch ? static_cast<platform::ui::user_interaction&>(batch_ui)
                                                          : ui);
    int status = 0;
    try {
        cls_global global(locations, arguments);
        global.application = &application;
        design_model design(global);
        global.design = &design;
        program_startup_services services;
        global.services = &services;

        TfMain window(global);
        ui.set_parent_window(&window);
        window.FormCreate();
        window.FormShow();
        if (!window.is_terminating()) {
            if (global.start_minimised) {
                window.showMinimized();
            } else {
                window.showMaximized();
            }
            get_debug().log(DEBUG_TRACE, "Main window shown after " + std::to_string(started.elapsed()) + " ms");
        }

        design_orders_module startup_actions(design, [&window] { window.restore_quick_save_views(); });
        TdmOrderData orders(global, &startup_actions);
        if (!window.is_terminating() && !global.startup_failed) {
            orders.DataModuleCreate();
            if (global.quit_requested) {
                window.terminate();
            }
        }
        install_test_hooks(window);
        application.exec();
        // A start that could not create its folders ends as a failure.
        status = global.startup_failed ? 1 : global.exit_status;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "ZEL2", QString::fromStdString(e.what()));
        status = 1;
    }
    return status;
}
