// A host interface that stands in for the program: records the layers
// registered and taken back and the feedback shown; the OBJ import answers
// whether the file can be read; drawings to save go to the test's saver when
// it sets one; every other operation does nothing. The
// catalogue probe and the catalogue's tests load the plug-in with it.
#pragma once

#include "modelbase/p_interface.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/layers.h"

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qrvprobe {

struct layer_call
{
    std::string name;
    zel::translation_repository* translations;
};

struct feedback_call
{
    int kind;
    bool show;
    std::string text;
    std::string picture;

    friend bool operator==(const feedback_call&, const feedback_call&) = default;
};

class fake_host : public zel::p_interface
{
public:
    std::vector<layer_call> registered;
    std::vector<int> unregistered;
    std::vector<feedback_call> feedback;
    std::vector<std::pair<int, std::string>> status_texts; // (panel, text)
    int next_layer = 7; // the index the next registration answers
    zel::layers* layer_registry = nullptr; // what get_layers answers; registrations go there when set
    zel::object_space* space = nullptr; // the current design, when a test sets one
    // What save_drawings does with the document and the base path; nothing when empty.
    std::function<void(const refcount_ptr<printer::document>&, const std::string&)> drawing_saver;

    // Layers registered and not taken back.
    std::size_t live_layers() const { return registered.size() - unregistered.size(); }

    int register_layer(std::string name, zel::translation_repository* translations) override
    {
        registered.push_back({name, translations});
        if (layer_registry) {
            return layer_registry->register_layer(std::move(name), translations, true, false);
        }
        return next_layer++;
    }
    void unregister_layer(int index) override { unregistered.push_back(index); }
    void show_feedback(int kind, bool show, std::string text, std::string picture) override
    {
        feedback.push_back({kind, show, std::move(text), std::move(picture)});
    }

    void set_mouse_handler(mouse_handler*) override {}
    void neutral_mode() override {}
    void restore_default_mouse_handler() override {}
    zel::translation_repository* get_translation_repository() override { return nullptr; }
    QWidget* get_left_panel() override { return nullptr; }
    void show_context_menu(int, int, bool, zel::object*) override {}
    QMenu* get_context_menu() override { return nullptr; }
    camera* get_view_camera() override { return nullptr; }
    void set_view(int) override {}
    projector* get_view_projector() override { return nullptr; }
    void refresh() override {}
    void set_status_text(int panel, const std::string& text) override { status_texts.emplace_back(panel, text); }
    void reserved_1() override {}
    void reserved_2() override {}
    std::string get_data_text(const std::string& key) override { return key; }
    void post_message(const std::string&) override {}
    zel::object_space* get_object_space() override { return space; }
    QApplication* get_application() override { return nullptr; }
    xml::tag* build_version_tag() override { return nullptr; }
    zel::version get_application_version() override { return {}; }
    zel::version get_collection_version() override { return {}; }
    bool save_xml(std::string, xml::tag*) override { return true; }
    bool save_document(std::string) override { return true; }
    zel::layers* get_layers() override { return layer_registry; }
    primitives::basic_object* pick_primitive(int, int, camera*, projector*) override { return nullptr; }
    zel::object* pick_object(int, int, camera*, projector*) override { return nullptr; }
    int pick_objects(int, int, camera*, projector*, std::vector<zel::object*>&) override { return 0; }
    // Whether the file can be read; nothing is filed.
    int import_obj_mesh(const std::string& file_name, std::string) override
    {
        return std::ifstream(file_name).good() ? 1 : 0;
    }
    void set_cursor(const std::string&) override {}
    void load_application_icon(const std::string&) override {}
    void push_undo() override {}
    void save_drawings(refcount_ptr<printer::document> document, std::string base_path) override
    {
        if (drawing_saver) {
            drawing_saver(document, base_path);
        }
    }
    void print_documents(std::vector<refcount_ptr<printer::document>>, bool, std::string) override {}
};

} // namespace qrvprobe
