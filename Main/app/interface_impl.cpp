// The host object: forwards to the application object and the main window,
// an error line naming the operation where neither can answer yet.
#include "Main/app/interface_impl.h"

#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/app/host_window.h"
#include "Main/app/obj_mesh_import.h"
#include "Main/documents/data_texts.h"
#include "Main/documents/design_model.h"
#include "modelbase/xml/tag.h"

#include "modelbase/debug.h"
#include "modelbase/printer/document.h"

namespace zel {

namespace {

void not_available(const char* operation)
{
    get_debug().log(DEBUG_ERROR, std::string("Host operation ") + operation + " is not available yet");
}

} // namespace

host_window::~host_window() = default;

interface_impl::interface_impl(QWidget* main_window, QApplication* application, translation_repository* translations)
    : m_main_window(main_window), m_application(application), m_translations(translations)
{
}

interface_impl::~interface_impl() = default;

void interface_impl::set_mouse_handler(mouse_handler* handler)
{
    if (m_window) {
        m_window->set_mouse_handler(handler);
        return;
    }
    not_available("set_mouse_handler");
}

void interface_impl::neutral_mode()
{
    if (m_window) {
        m_window->select_neutral_mode();
        return;
    }
    not_available("neutral_mode");
}

void interface_impl::restore_default_mouse_handler()
{
    if (m_window) {
        m_window->restore_default_mouse_handler();
        return;
    }
    not_available("restore_default_mouse_handler");
}

translation_repository* interface_impl::get_translation_repository()
{
    return m_translations;
}

QWidget* interface_impl::get_left_panel()
{
    if (m_window) {
        return m_window->get_left_panel();
    }
    not_available("get_left_panel");
    return nullptr;
}

void interface_impl::show_context_menu(int x, int y, bool fill, object* clicked)
{
    if (m_window) {
        m_window->show_context_menu(x, y, fill, clicked);
        return;
    }
    not_available("show_context_menu");
}

QMenu* interface_impl::get_context_menu()
{
    if (m_window) {
        return m_window->get_context_menu();
    }
    not_available("get_context_menu");
    return nullptr;
}

camera* interface_impl::get_view_camera()
{
    if (m_window) {
        return m_window->get_view_camera();
    }
    not_available("get_view_camera");
    return nullptr;
}

void interface_impl::set_view(int view)
{
    if (m_window) {
        m_window->set_view(view);
        return;
    }
    not_available("set_view");
}

projector* interface_impl::get_view_projector()
{
    if (m_window) {
        return m_window->get_view_projector();
    }
    not_available("get_view_projector");
    return nullptr;
}

void interface_impl::refresh()
{
    if (m_window) {
        m_window->refresh();
        return;
    }
    not_available("refresh");
}

void interface_impl::set_status_text(int panel, const std::string& text)
{
    if (m_window) {
        m_window->set_status_text(panel, text);
        return;
    }
    not_available("set_status_text");
}

void interface_impl::reserved_1() {}

void interface_impl::reserved_2() {}

std::string interface_impl::get_data_text(const std::string& key)
{
    if (m_design) {
        return m_design->get_data_text(key);
    }
    not_available("get_data_text");
    return key;
}

void interface_impl::post_message(const std::string& message)
{
    if (m_design) {
        m_design->handle_global_message(message);
        return;
    }
    not_available("post_message");
}

object_space* interface_impl::get_object_space()
{
    if (m_design) {
        return m_design->get_object_space();
    }
    if (m_global) {
        return m_global->design ? m_global->design->get_object_space() : nullptr;
    }
    not_available("get_object_space");
    return nullptr;
}

QApplication* interface_impl::get_application()
{
    return m_application;
}

xml::tag* interface_impl::build_version_tag()
{
    if (m_design) {
        return m_design->build_version_tag();
    }
    not_available("build_version_tag");
    return nullptr;
}

version interface_impl::get_application_version()
{
    if (m_design) {
        const std::unique_ptr<xml::tag> tag(m_design->build_version_tag());
        return design_model::read_application_version(*tag);
    }
    not_available("get_application_version");
    return version();
}

version interface_impl::get_collection_version()
{
    if (m_design) {
        const std::unique_ptr<xml::tag> tag(m_design->build_version_tag());
        return design_model::read_collection_version(*tag);
    }
    not_available("get_collection_version");
    return version();
}

bool interface_impl::save_xml(std::string file_name, xml::tag* tag)
{
    if (!m_design) {
        not_available("save_xml");
        return false;
    }
    if (!tag) {
        get_debug().log(DEBUG_ERROR, "save_xml: no tag to write to " + file_name);
        return false;
    }
    if (!m_design->save_xml(file_name, *tag)) {
        m_design->tell_save_failure("UIERR_FILEWRITE");
        return false;
    }
    return true;
}

bool interface_impl::save_document(std::string file_name)
{
    if (!m_design) {
        not_available("save_document");
        return false;
    }
    if (!m_design->save_document(file_name)) {
        m_design->tell_save_failure("UIERR_FILESAVE");
        return false;
    }
    return true;
}

layers* interface_impl::get_layers()
{
    if (m_global) {
        return &m_global->layers;
    }
    not_available("get_layers");
    return nullptr;
}

// Picking without a window, a camera or a projector finds nothing.
primitives::basic_object* interface_impl::pick_primitive(int x, int y, camera* view_camera, projector* view_projector)
{
    if (!m_window || !view_camera || !view_projector) {
        return nullptr;
    }
    return m_window->pick_primitive(x, y, *view_camera, *view_projector);
}

object* interface_impl::pick_object(int x, int y, camera* view_camera, projector* view_projector)
{
    if (!m_window || !view_camera || !view_projector) {
        return nullptr;
    }
    return m_window->pick_object(x, y, *view_camera, *view_projector);
}

int interface_impl::pick_objects(int x, int y, camera* view_camera, projector* view_projector,
                                 std::vector<object*>& objects)
{
    objects.clear();
    if (!m_window || !view_camera || !view_projector) {
        return 0;
    }
    return m_window->pick_objects(x, y, *view_camera, *view_projector, objects);
}

int interface_impl::import_obj_mesh(const std::string& file_name, std::string mesh_name)
{
    return ::import_obj_mesh(file_name, mesh_name) ? 1 : 0;
}

void interface_impl::set_cursor(const std::string& cursor_name)
{
    if (m_window) {
        m_window->set_cursor(cursor_name);
        return;
    }
    not_available("set_cursor");
}

void interface_impl::load_application_icon(const std::string& file_name)
{
    if (m_window) {
        m_window->load_application_icon(file_name);
        return;
    }
    not_available("load_application_icon");
}

int interface_impl::register_layer(std::string name, translation_repository* translations)
{
    if (m_global) {
        return m_global->layers.register_layer(std::move(name), translations, true, false);
    }
    not_available("register_layer");
    return -1;
}

void interface_impl::unregister_layer(int index)
{
    if (m_global) {
        m_global->layers.unregister_layer(index);
        return;
    }
    not_available("unregister_layer");
}

void interface_impl::push_undo()
{
    if (m_design) {
        m_design->push_snapshot();
        return;
    }
    not_available("push_undo");
}

void interface_impl::save_drawings(refcount_ptr<printer::document> document, std::string base_path)
{
    if (m_design) {
        m_design->save_drawings(base_path, document);
        return;
    }
    not_available("save_drawings");
}

void interface_impl::print_documents(std::vector<refcount_ptr<printer::document>> documents, bool black_and_white,
                                     std::string title)
{
    if (m_design) {
        m_design->print_documents(black_and_white, title, documents);
        return;
    }
    not_available("print_documents");
}

void interface_impl::show_feedback(int placement, bool show, std::string text, std::string picture_file)
{
    if (m_window) {
        m_window->show_feedback(placement, show, text, picture_file);
        return;
    }
    not_available("show_feedback");
}

} // namespace zel
