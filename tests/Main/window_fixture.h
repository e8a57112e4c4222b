// A fixture of the window tests: the application object started with the
// catalogue plug-in that has a user interface, a recording stand-in of the
// design model, and the widgets the shell works on.
#pragma once

#include "Main/app/design_services.h"
#include "Main/shell/shell_gui.h"
#include "application_fixture.h"
#include "platform/ui/qt/tab_control.h"
#include "window_support.h"

#include <QLabel>
#include <QMenu>
#include <QTextEdit>

#include <dlfcn.h>
#include <functional>
#include <memory>
#include <vector>

namespace windowtest {

// Records what the shell asks of the design model.
struct recording_design : design_services
{
    bool content = false;
    std::vector<room_template_plan> plans;
    int snapshots = 0, readjusted = 0, new_documents = 0, closed = 0;
    // "on", "off" (the manager's switch) and "eval", each with the number of
    // messages the plug-in had been sent by then.
    std::vector<std::string> assistants;
    std::function<std::size_t()> plugin_messages = [] { return std::size_t{0}; };

    bool has_design_content() override { return content; }
    void apply_room_plan(const room_template_plan& plan) override { plans.push_back(plan); }
    void set_room_readjusted() override { ++readjusted; }
    void use_assistants(bool on) override { record_assistants(on ? "on" : "off"); }
    void eval_assistant_states() override { record_assistants("eval"); }
    void record_assistants(const std::string& call)
    {
        assistants.push_back(call + " after " + std::to_string(plugin_messages()) + " messages");
    }
    void new_document() override { ++new_documents; }
    void push_snapshot() override { ++snapshots; }
    bool can_undo() override { return false; }
    bool can_redo() override { return false; }
    bool confirm_close() override { return true; }
    void close_document() override { ++closed; }
    std::vector<zel::object*> design_objects() override { return {}; }
};

struct shell_window : shelltest::application
{
    recording_design design;
    std::unique_ptr<cls_global> global;
    fs::path plugin;

    // The widgets of a main window.
    QWidget view;
    platform::ui::tab_control tabs;
    std::vector<std::unique_ptr<QMenu>> menus;
    QMenu export_menu;
    QWidget* rooms = new QWidget(&view);
    QWidget* feedback = new QWidget(&view);
    QTextEdit* feedback_text = new QTextEdit(feedback);
    QLabel* feedback_picture = new QLabel(feedback);
    std::unique_ptr<shell_gui> shell;

    // Starts the application object with a collection of `variant` (none for an empty path).
    void start(const std::string& variant = gui_plugin)
    {
        if (!variant.empty()) {
            plugin = shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", variant);
        }
        global = make();
        global->design = &design;
        global->init();
        global->setup_document();
        global->set_language("English"); // the tests read the English texts
        global->post_init();

        tabs.addTab(new QWidget, "Define the room");
        for (const char* title : {"File", "Edit", "Administration", "View", "Tools", "Help"}) {
            menus.push_back(std::make_unique<QMenu>(title));
            menus.back()->addAction(QString(title) + " item");
        }
        export_menu.addAction("Order list...");
        export_menu.addAction("DXF drawing...");
        view.resize(800, 600);
        feedback->resize(261, 60);
        shell_widgets widgets;
        widgets.pcMainTabs = &tabs;
        for (std::size_t i = 0; i < 6; ++i) {
            widgets.menus[i] = menus[i].get();
        }
        widgets.miSubExport = &export_menu;
        widgets.pnlFeedback = feedback;
        widgets.reFeedback = feedback_text;
        widgets.imgFeedback = feedback_picture;
        widgets.main_view = &view;
        widgets.pnlRooms = rooms;
        shell = std::make_unique<shell_gui>(*global, widgets);
    }

    void TearDown() override
    {
        if (shell) {
            shell->release_collection_widgets();
        }
    }

    // A function the loaded plug-in exports for the tests.
    template <class F>
    F plugin_function(const char* name) const
    {
        void* handle = dlopen(plugin.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle) {
            return nullptr;
        }
        auto function = reinterpret_cast<F>(dlsym(handle, name));
        dlclose(handle);
        return function;
    }
};

} // namespace windowtest
