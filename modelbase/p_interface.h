// zel::p_interface: the host interface through which a catalogue plug-in calls
// back into the program. The program and the plug-in compile this one
// declaration; the order of the virtual operations must never change.
#pragma once

#include "modelbase/version_record.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

class QApplication;
class QMenu;
class QWidget;
class camera;
class mouse_handler;
class parts_category;
class projector;

namespace primitives {
class basic_object;
}
namespace printer {
class document;
}
namespace xml {
class tag;
}

namespace zel {

class layers;
class object;
class object_space;
class translation_repository;

class p_interface
{
public:
    virtual ~p_interface();

    // Kept for the layout of the interface; neither side uses them.
    virtual bool handle_command(std::string name);
    virtual std::vector<parts_category*> get_default_value();

    // Tools and modes of the main view.
    virtual void set_mouse_handler(mouse_handler* handler) = 0;
    virtual void neutral_mode() = 0;
    virtual void restore_default_mouse_handler() = 0;

    virtual translation_repository* get_translation_repository() = 0;
    // The panel where the plug-in docks its catalogue window.
    virtual QWidget* get_left_panel() = 0;
    // With fill and an object: fills the context menu for it and pops it up at
    // (x, y); with fill and no object: nothing; without fill: pops it up as it is.
    virtual void show_context_menu(int x, int y, bool fill, object* clicked) = 0;
    virtual QMenu* get_context_menu() = 0;

    virtual camera* get_view_camera() = 0;
    // 0 front view, 1 top view.
    virtual void set_view(int view) = 0;
    virtual projector* get_view_projector() = 0;
    virtual void refresh() = 0;
    // An index outside the status bar's panels is ignored.
    virtual void set_status_text(int panel, const std::string& text) = 0;
    virtual void reserved_1() = 0;
    virtual void reserved_2() = 0;

    // The order, customer or dealer value of a data key, else the key's translation.
    virtual std::string get_data_text(const std::string& key) = 0;
    virtual void post_message(const std::string& message) = 0;
    virtual object_space* get_object_space() = 0;
    virtual QApplication* get_application() = 0;

    // A new "version_info" tag; the caller owns it.
    virtual xml::tag* build_version_tag() = 0;
    virtual version get_application_version() = 0;
    virtual version get_collection_version() = 0;
    // Write the tag tree or the whole design to the file, replacing it whole
    // or not at all. False when nothing was written: the failure is logged
    // and the user told, by the host.
    virtual bool save_xml(std::string file_name, xml::tag* tag) = 0;
    virtual bool save_document(std::string file_name) = 0;
    virtual layers* get_layers() = 0;

    // Picking at a view point; null, or an empty list and 0, when nothing is hit.
    virtual primitives::basic_object* pick_primitive(int x, int y, camera* view_camera, projector* view_projector) = 0;
    virtual object* pick_object(int x, int y, camera* view_camera, projector* view_projector) = 0;
    virtual int pick_objects(int x, int y, camera* view_camera, projector* view_projector,
                             std::vector<object*>& objects) = 0;

    // 1 when the OBJ file was read into a mesh of that name, 0 when it cannot be opened.
    virtual int import_obj_mesh(const std::string& file_name, std::string mesh_name) = 0;
    virtual void set_cursor(const std::string& cursor_name) = 0;
    virtual void load_application_icon(const std::string& file_name) = 0;
    // The index of the registered layer.
    virtual int register_layer(std::string name, translation_repository* translations) = 0;
    virtual void push_undo() = 0;
    virtual void save_drawings(refcount_ptr<printer::document> document, std::string base_path) = 0;
    virtual void print_documents(std::vector<refcount_ptr<printer::document>> documents, bool flag,
                                 std::string title) = 0;
    virtual void show_feedback(int placement, bool show, std::string text, std::string picture_file) = 0;
    // Removes a layer that register_layer answered; the other layers keep their
    // indices. A plug-in removes its layers before it is unloaded, since they
    // refer to its translation repository. The base does nothing.
    virtual void unregister_layer(int index);
};

} // namespace zel
