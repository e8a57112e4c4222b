// The program ZEL2. The start-up order is explicit: the main window is
// created and runs its create step (application object, splash, document
// set-up, room templates), then its first show (activation of the collection,
// catalogue pages, menus), then the orders data module's step (recovery of the
// last design or the command-line action, never both); then the message loop.
// Event handlers run inside the command guard (modelbase/ui/command_guard.h);
// a failure that still reaches main() is logged and shown, and the design's
// undo snapshots stay for the next start to recover.
#include "Common/render/entry_points_ahead.h"
#include "Common/render/gl_context.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/shader_programs.h"
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/app/font_configuration.h"
#include "Main/app/order_data.h"
#include "Main/app/process_age.h"
#include "Main/app/session_bus.h"
#include "Main/documents/design_model.h"
#include "Main/documents/design_orders_module.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/program_devices.h"
#include "Main/forms/program_start.h"
#include "Main/forms/test_hooks.h"
#include "Main/shell/font_database_read_ahead.h"
#include "Main/shell/image_plugins_ahead.h"
#include "Main/shell/qt_threads_ahead.h"
#include "Main/shell/view_resources.h"
#include "Main/shell/zel2_user_interaction.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "platform/ui/qt/backing_store_pages.h"
#include "platform/ui/unattended_user_interaction.h"
#include "platform/ui/user_interaction.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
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

// The guard's texts in the program's language while the application object lives.
class command_guard_texts
{
public:
    explicit command_guard_texts(const zel::translation_repository& translations)
    {
        zel::ui::set_command_guard_translations(&translations);
    }
    ~command_guard_texts() { zel::ui::set_command_guard_translations(nullptr); }
    command_guard_texts(const command_guard_texts&) = delete;
    command_guard_texts& operator=(const command_guard_texts&) = delete;
};

// What is still being built ahead is waited for before the application object ends.
struct programs_built_ahead_dropped
{
    programs_built_ahead_dropped() = default;
    ~programs_built_ahead_dropped()
    {
        glutil::drop_programs_built_ahead();
        glutil::wait_for_entry_points_ahead();
    }
    programs_built_ahead_dropped(const programs_built_ahead_dropped&) = delete;
    programs_built_ahead_dropped& operator=(const programs_built_ahead_dropped&) = delete;
};

// The start-up steps and the message loop; answers the exit status.
int run(cls_global& global, QApplication& application, zel2_user_interaction& ui, bool batch,
        const QElapsedTimer& started)
{
    global.application = &application;
    install_test_clock();
    design_model design(global);
    global.design = &design;
    // Print jobs without a dialog of their own and drawing images.
    const program_devices devices(design);
    program_startup_services services;
    global.services = &services;

    TfMain window(global);
    ui.set_parent_window(&window);
    design_orders_module startup_actions(design, [&window] { window.restore_quick_save_views(); });
    TdmOrderData orders(global, startup_actions);

    // The program's own steps in the order start_program gives them.
    class steps : public program_start_steps
    {
    public:
        steps(cls_global& global, QApplication& application, TfMain& window, TdmOrderData& orders, bool batch,
              const QElapsedTimer& started)
            : m_global(global), m_application(application), m_window(window), m_orders(orders),
              m_batch(batch), m_started(started)
        {
        }
        void create_window() override { m_window.FormCreate(); }
        // A batch run has no user to show the window to: it draws off-screen.
        bool views_can_draw() const override { return m_batch || glutil::can_create_view_contexts(); }
        void tell_views_cannot_draw() override
        {
            get_debug().log(DEBUG_ERROR, "No OpenGL context on the platform \"" +
                                             QGuiApplication::platformName().toStdString() +
                                             "\": the main window cannot draw its views and is not shown");
            const std::string text = m_global.translations.get_string_or(
                "UIERR_NO_OPENGL",
                "The program needs OpenGL to draw its views, and this display offers none; the "
                "program ends.");
            std::cerr << "ZEL2: " << text << std::endl;
            platform::ui::tell(platform::ui::current_user_interaction(),
                               m_global.translations.get_string_or("UIERR_TITLE", "Error"), text,
                               platform::ui::icon::error);
            m_global.exit_status = 1;
        }
        void first_show() override { m_window.FormShow(); }
        bool terminating() const override { return m_window.is_terminating(); }
        void show_on_screen(bool minimised) override
        {
            if (minimised) {
                m_window.showMinimized();
            } else {
                // Its backing store's pages are made present as it is shown, for its first paint.
                const auto* pages = new platform::ui::backing_store_pages(m_window);
                // The plan's first draws run on their worker while the window is shown.
                m_window.begin_plan_first_draws();
                m_window.showMaximized();
                if (pages->started()) {
                    get_debug().log(DEBUG_TRACE, "Main window's backing store: its pages made present by a worker");
                }
            }
            // Counted from the process's start when the system tells it, which
            // includes loading the libraries before main.
            const long long age = process_age_ms();
            get_debug().log(DEBUG_TRACE, "Main window shown after " +
                                             std::to_string(age >= 0 ? age : m_started.elapsed()) + " ms");
        }
        void when_sized(std::function<void()> laid_out) override { m_window.when_sized(std::move(laid_out)); }
        void first_layout() override { m_window.first_layout(); }
        bool start_failed() const override { return m_global.startup_failed; }
        // The orders database waits for the first frame unless the start needs it.
        void startup_actions() override
        {
            m_orders.DataModuleCreate([this](std::function<void()> open) {
                m_window.after_first_frame(std::move(open));
            });
        }
        bool quit_requested() const override { return m_global.quit_requested; }
        void terminate() override { m_window.terminate(); }
        void install_hooks() override { install_test_hooks(m_window); }
        void message_loop() override { m_application.exec(); }

    private:
        cls_global& m_global;
        QApplication& m_application;
        TfMain& m_window;
        TdmOrderData& m_orders;
        bool m_batch;
        const QElapsedTimer& m_started;
    } program(global, application, window, orders, batch, started);
    start_program(program, global.start_minimised);
    window.when_sized({}); // the steps end here
    // A start that could not create its folders ends as a failure.
    return global.startup_failed ? 1 : global.exit_status;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    // Meanwhile the application object connects to the display and loads the
    // OpenGL driver on this thread.
    const font_configuration_read_ahead fonts_read_ahead;
    qt_default_handler = qInstallMessageHandler(log_qt_message);
    const bool batch = is_batch_run(argc, argv);
    choose_platform_for_batch_runs(batch);
    if (!batch) {
        // The views' label glyphs are rasterised while the window is built.
        glutil::prepare_overlay_fonts();
    }
    const app_locations locations = app_locations::from_environment();
    const std::vector<std::string> arguments(argv, argv + argc);
    // One share group for the views' contexts, their surface format, and the
    // software rasteriser when hardware acceleration is switched off.
    glutil::configure_opengl_before_app(software_rendering_requested(locations, arguments));
    const bool no_session_bus = zel::app::skip_impossible_session_bus_start();
    zel::ui::guarded_application application(argc, argv);
    // Meanwhile the main window's widgets are made on this thread.
    const font_database_read_ahead font_database_filled;
    // And the image plug-ins' libraries, which the first picture read loads, are mapped.
    std::optional<image_plugins_ahead> image_plugins_mapped;
    if (!batch) {
        image_plugins_mapped.emplace(image_plugin_folders());
    }
    // And Qt's GUI thread pool and its session bus connection are made.
    std::optional<qt_threads_ahead> qt_threads_made;
    if (!batch) {
        qt_threads_made.emplace();
    }
    QApplication::setApplicationName("ZEL2");
    QApplication::setOrganizationName("ZEL2");
    // With the shader options on, the standard shader program, which draws the
    // first picture and whose success decides the options when the
    // collection's view resources are loaded, is built meanwhile; with them
    // off it is built when a view first asks for it, and the OpenGL entry
    // points, which the views' capability check reads first, are read on a
    // worker in a context of its own meanwhile (the worker that builds the
    // program reads them first as well).
    if (!batch && shader_options_requested(locations, arguments)) {
        glutil::build_program_ahead(locations.data_folder / "Shaders", "lighting.vert", "lighting.frag",
                                    "std_shader");
    } else if (!batch) {
        if (auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>()) {
            glutil::read_entry_points_ahead(x11->display());
        }
    }
    const programs_built_ahead_dropped ahead_dropped;

    // A batch run has nobody to answer a dialog: what it would show goes to
    // the log and to standard error.
    zel2_user_interaction ui;
    platform::ui::unattended_user_interaction unattended([](const std::string& line) {
        get_debug().log(DEBUG_ERROR, line);
        std::cerr << "ZEL2: " << line << std::endl;
    });
    platform::ui::scoped_user_interaction installed(batch ? static_cast<platform::ui::user_interaction&>(unattended)
                                                          : ui);
    int status = 0;
    try {
        cls_global global(locations, arguments);
        if (no_session_bus) {
            get_debug().log(DEBUG_TRACE, "No session bus and no dbus-launch to start one: none is tried");
        }
        const command_guard_texts texts(global.translations);
        try {
            status = run(global, application, ui, batch, started);
        } catch (const std::exception& e) {
            // Logged while the log is open; the design's snapshots stay.
            get_debug().log(DEBUG_ERROR, std::string("ZEL2 ended by an error: ") + e.what());
            throw;
        }
    } catch (const std::exception& e) {
        std::cerr << "ZEL2: " << e.what() << std::endl;
        if (!batch) {
            QMessageBox::critical(nullptr, "ZEL2", QString::fromStdString(e.what()));
        }
        status = 1;
    }
    return status;
}
