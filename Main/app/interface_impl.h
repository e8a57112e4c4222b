// zel::interface_impl: the host object every plug-in loaded by the collection
// manager receives. It answers with the translation repository, the
// application object and its layer registry, imports OBJ meshes, forwards to
// the main window once it has registered (tools, cursors, the view's camera
// and projector, picking, the feedback panel) and to the design model once it
// exists (data texts, messages, the object space, version tags, saving, undo
// snapshots, drawings and print jobs), and reports every other operation on
// the error channel as not yet available.
#pragma once

#include "modelbase/p_interface.h"

#include <string>

class cls_global;
class design_model;

namespace zel {

class host_window;

class interface_impl : public p_interface
{
public:
    // Nothing is owned; any pointer may be null.
    interface_impl(QWidget* main_window, QApplication* application, translation_repository* translations);
    ~interface_impl() override;

    void set_mouse_handler(mouse_handler* handler) override;
    void neutral_mode() override;
    void restore_default_mouse_handler() override;
    translation_repository* get_translation_repository() override;
    QWidget* get_left_panel() override;
    void show_context_menu(int x, int y, bool fill, object* clicked) override;
    QMenu* get_context_menu() override;
    camera* get_view_camera() override;
    void set_view(int view) override;
    projector* get_view_projector() override;
    void refresh() override;
    void set_status_text(int panel, const std::string& text) override;
    void reserved_1() override;
    void reserved_2() override;
    std::string get_data_text(const std::string& key) override;
    void post_message(const std::string& message) override;
    object_space* get_object_space() override;
    QApplication* get_application() override;
    xml::tag* build_version_tag() override;
    version get_application_version() override;
    version get_collection_version() override;
    bool save_xml(std::string file_name, xml::tag* tag) override;
    bool save_document(std::string file_name) override;
    layers* get_layers() override;
    primitives::basic_object* pick_primitive(int x, int y, camera* view_camera, projector* view_projector) override;
    object* pick_object(int x, int y, camera* view_camera, projector* view_projector) override;
    int pick_objects(int x, int y, camera* view_camera, projector* view_projector,
                     std::vector<object*>& objects) override;
    int import_obj_mesh(const std::string& file_name, std::string mesh_name) override;
    void set_cursor(const std::string& cursor_name) override;
    void load_application_icon(const std::string& file_name) override;
    int register_layer(std::string name, translation_repository* translations) override;
    void push_undo() override;
    void save_drawings(refcount_ptr<printer::document> document, std::string base_path) override;
    void print_documents(std::vector<refcount_ptr<printer::document>> documents, bool flag,
                         std::string title) override;
    void show_feedback(int placement, bool show, std::string text, std::string picture_file) override;
    void unregister_layer(int index) override;

    QWidget* get_main_window() const { return m_main_window; }
    // The main window's services (not owned; null until the window registers).
    void set_window(host_window* window) { m_window = window; }
    // The application object (not owned; null: its operations are not available).
    void set_global(cls_global* global) { m_global = global; }
    host_window* get_window() const { return m_window; }
    // The design model (not owned; null while there is none).
    void set_design(design_model* design) { m_design = design; }

private:
    QWidget* m_main_window;
    host_window* m_window = nullptr;
    cls_global* m_global = nullptr;
    design_model* m_design = nullptr;
    QApplication* m_application;
    translation_repository* m_translations;
};

} // namespace zel
