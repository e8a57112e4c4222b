// The main window's start-up and shut-down steps and the operations the shell
// calls back.
#include "Main/forms/TfMain.h"
#include "Main/forms/status_panel.h"

#include "Main/interaction/context_menus.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Common/collection/subcollection.h"
#include "Common/render/glrenderpanel.h"
#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/app/interface_impl.h"
#include "Main/app/program_version.h"
#include "Main/collection/collection.h"
#include "Main/collection/collection_manager.h"
#include "Main/dialogs/TAboutBox.h"
#include "Main/dialogs/TFormTreeView.h"
#include "Main/dialogs/TfAssistant.h"
#include "Main/dialogs/TfSplash.h"
#include "Main/dialogs/order_windows.h"
#include "Main/documents/design_model.h"
#include "Main/interaction/context_menus.h"
#include "Main/scene/render_design_scene.h"
#include "Main/shell/collection_extensions.h"
#include "Main/shell/shell_gui.h"
#include "Main/views/TfPerspective.h"
#include "Main/views/TfrQuickSave.h"
#include "graphics/projection.h"
#include "modelbase/article/repositories.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/ui/command_guard.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

void TfMain::show_splash()
{
    // Made only when it is shown.
    if (!m_global.show_splash_screen) {
        return;
    }
    m_splash = std::make_unique<TfSplash>(this);
    const QString picture = QString::fromStdString(m_global.collection_definition.get_splash_image());
    if (!picture.isEmpty() && QFileInfo(picture).isFile()) {
        QPixmap loaded;
        if (loaded.load(picture)) {
            m_splash->imgSplash->setPixmap(loaded);
            m_splash->imgSplash->adjustSize();
        }
    }
    m_splash->lblVersion->setText(m_splash->lblVersion->text() + zel2_version());
    m_splash->FormShow();
    QCoreApplication::processEvents();
}

void TfMain::FormCreate()
{
    m_starting = true;
    m_global.init();
    if (m_global.startup_failed) {
        m_terminating = true;
        return;
    }
    log_trace("Main window: create");
    if (m_global.disable_hwa) {
        log_trace("OpenGL: software rasteriser (DisableHWA)");
    }
    if (auto* host = dynamic_cast<zel::interface_impl*>(&m_global.manager->get_host())) {
        host->set_window(this);
    }
    show_splash();
    m_global.setup_document();
    if (design_model* design = model()) {
        if (zel::assistant_manager* manager = design->get_assistant_manager()) {
            manager->on_show_assistant = [this](zel::assistant* a) { show_assistant_dialog(a); };
        }
    }
    for (const std::string& name : m_global.geometry_names) {
        lbGeometry->addItem(QString::fromStdString(name));
    }
    const QString icon = QString::fromStdString(m_global.collection_definition.get_icon());
    if (!icon.isEmpty() && QFileInfo(icon).isFile()) {
        QApplication::setWindowIcon(QIcon(icon));
    }
    m_cursors.load_cursors(m_global.locations.data_folder / "cursors");
    miDebug->menuAction()->setVisible(m_global.show_submenu);
    miShowWebForm->setEnabled(!m_global.settings->read_string("Preferences", "MakerHomePage", "").empty());
    for (platform::ui::file_dialog* dialog : {&SaveDialog1, &OpenDialog1, &ExportSaveDialog, &CustomExportSaveDialog}) {
        dialog->initial_folder = m_global.save_folder.string();
    }
    m_shell->load_room_templates();
    pcMainTabs->setCurrentWidget(tsDefineSpace);
    pcSpaceDefinition->setCurrentWidget(tsBasicSpace);
    for (std::size_t i = 0; i < language_items.size(); ++i) {
        language_items[i]->setChecked(m_global.language == zel::language_names[i]);
    }
    for (std::size_t i = 0; i < frQuickSave.size(); ++i) {
        frQuickSave[i]->set_slot_number(static_cast<int>(i) + 1);
    }
    // Made once, hidden: no command shows it.
    m_perspective = std::make_unique<TfPerspective>(nullptr, &m_global.translations, m_global.disable_hwa);
    m_perspective->set_object_space(m_scene.get());
    if (m_splash) {
        m_splash->finish();
    }
}

void TfMain::speak_a_language_of(col_interface& collection)
{
    if (collection.is_language_supported(m_global.language)) {
        return;
    }
    // The catalogue would show empty texts in a language it has none in (its
    // menu item is hidden): English, or the first language it has, instead.
    std::string spoken = collection.is_language_supported("English") ? "English" : "";
    for (const char* name : zel::language_names) {
        if (spoken.empty() && collection.is_language_supported(name)) {
            spoken = name;
        }
    }
    if (spoken.empty()) {
        return;
    }
    log_trace("Language: the collection has no texts in " + m_global.language + ": " + spoken + " is used");
    m_global.set_language(spoken);
    for (std::size_t i = 0; i < language_items.size(); ++i) {
        language_items[i]->setChecked(m_global.language == zel::language_names[i]);
    }
}

void TfMain::FormShow()
{
    if (m_terminating) {
        terminate();
        return;
    }
    log_trace("Main window: show");
    if (m_first_layout_pending) {
        try {
            m_global.post_init();
        } catch (const std::exception& e) {
            // A window without its collection, colours or shaders is no
            // program to work in: the user learns why, and the run ends.
            get_debug().log(DEBUG_ERROR, std::string("Collection not activated: ") + e.what());
            const std::string text = m_global.translations.get_string_or(
                "UIERR_COLLECTION", "The collection could not be started; the program ends.");
            platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(),
                               text + "\n" + e.what(), platform::ui::icon::error);
            m_global.exit_status = 1;
            terminate();
            return;
        }
        m_shell->build_subcollection_tabs();
        if (m_global.active_collection) {
            if (col_interface* collection = m_global.active_collection->get_collection_interface()) {
                for (std::size_t i = 0; i < language_items.size(); ++i) {
                    language_items[i]->setVisible(collection->is_language_supported(zel::language_names[i]));
                }
                speak_a_language_of(*collection);
            }
        }
        set_captions();
        pnlZoomResize();
        if (m_shell->current_room_template) {
            eRoomHeight->setText(QString::number(m_global.default_room_height / 10));
            m_shell->apply_room_template(m_global.default_room_height);
        }
        m_global.read_dealer_data();
    }
    lbGeometry->setVisible(true);
    miStripClientSeparator->setVisible(true);
    miStripClientInformation->setVisible(true);
    // The design assistants run when the collection brings them.
    auto* assistants = active_extension<ext_collection_assistants>(m_global, zel::extension_names::assistants);
    m_shell->set_use_assistants(assistants && assistants->has_assistants());
    // The program's own OBJ export only where the collection asks for it.
    auto* main_menu = active_extension<ext_collection_mainmenu>(m_global, zel::extension_names::mainmenu);
    miExportObjWavefront->setVisible(main_menu && main_menu->show_obj_export());
    m_shell->set_feedback_enabled(true);
    // The quick saves start collapsed to their show button.
    collapse_quick_saves();
    pnlQuickSaves->setVisible(true);
    aShowQuicksave->setChecked(true);
    if (m_global.design) {
        m_global.design->new_document();
        m_global.design->push_snapshot();
    }
    update_undo_actions();
    refresh_view();
    if (m_global.active_collection) {
        m_shell->apply_startup_subcollection();
        init_plugin_gui();
        set_captions();
        m_starting = false;
        apply_start_page();
        m_shell->add_collection_menu_items();
        m_shell->bind_menu_extensions();
    }
    m_starting = false;
    fill_color_group_lists();
    miAdjustRoom->setVisible(m_global.adjust_room_available);
    if (m_global.quit_requested || m_global.terminate_requested) {
        terminate();
    }
    // The first layout follows once the window has its size.
    zel::ui::single_shot_guarded(0, this, "first layout", [this] { FormResize(); });
}

void TfMain::FormResize()
{
    if (m_first_layout_pending && !m_starting && isVisible()) {
        m_first_layout_pending = false;
        zel::ui::single_shot_guarded(0, this, "first layout", [this, step = m_first_layout_step] {
            if (step) {
                step();
            } else {
                first_layout();
            }
        });
    }
}

void TfMain::first_layout()
{
    // A window closed before its first layout asks nothing any more.
    if (m_terminating || !isVisible()) {
        return;
    }
    log_trace("Main window: first layout");
    apply_start_page();
    // The question is about the new room the start made (at the default
    // height), not about a design that was opened or recovered.
    if (m_global.command_line_action.empty() && !m_global.restored_from_undo) {
        m_global.room_height = m_global.default_room_height;
        ask_room_height();
    }
    m_global.tell_settings_problems();
    // A design that comes back from a run that did not end orderly is no
    // file of the user's: the user learns what is shown, and that it is unsaved.
    if (m_global.restored_from_undo) {
        log_trace("Main window: the recovered design is told");
        platform::ui::tell(platform::ui::current_user_interaction(),
                           m_global.translations.get_string("UIGEN_INFORMATION"),
                           m_global.translations.get_string("UIINFO_DESIGN_RECOVERED"), platform::ui::icon::information);
    }
    // The room was fitted to the view before the window had its size.
    aResetZoomExecute();
    m_laid_out = true;
}

bool TfMain::FormClose()
{
    if (!m_terminating) {
        m_global.save_settings();
    }
    if (m_global.design && !m_global.design->confirm_close()) {
        return false;
    }
    m_shell->release_collection_widgets();
    if (m_order_windows) {
        m_order_windows->clear_preview();
    }
    if (m_global.design) {
        m_global.design->close_document();
    }
    return true;
}

void TfMain::terminate()
{
    m_terminating = true;
    zel::article::clear_subcode_repositories();
    zel::article::clear_booltree_node_repositories();
    // The design and the order list's preview hold objects of the plug-in: they go before the library does.
    if (m_order_windows) {
        m_order_windows->clear_preview();
    }
    if (m_global.design) {
        m_global.design->close_document();
    }
    if (m_global.active_collection) {
        m_shell->release_collection_widgets();
        m_global.active_collection->free();
        m_global.active_collection = refcount_ptr<collection>();
    }
    // Queued, so that it also ends a message loop that has not started yet.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TfMain::init_plugin_gui()
{
    if (!m_global.active_collection) {
        return;
    }
    m_global.active_collection->init_gui();
    for (subcollection_tabsheet& record : m_shell->tab_pages) {
        if (!record.category_tabs) {
            continue;
        }
        const int index = record.sub->get_default_category_index();
        record.category_tabs->setCurrentIndex(index < 0 ? 0 : index);
    }
}

void TfMain::apply_start_page()
{
    if (m_global.start_page_index != 0 && m_global.start_page_index < pcMainTabs->count()) {
        pcMainTabs->setCurrentIndex(m_global.start_page_index);
    }
}

void TfMain::document_changed()
{
    ++m_document_number;
    if (!m_global.document_file.empty() && pcMainTabs->currentIndex() == 0 && pcMainTabs->count() > 1) {
        pcMainTabs->setCurrentIndex(1);
    }
    show_room_height();
    update_caption();
    update_undo_actions();
    select_neutral_mode();
    // The view fits the design that has just become current.
    aResetZoomExecute();
}

void TfMain::document_saved()
{
    // The title names the file the design now has.
    update_caption();
    refresh_view();
    update_undo_actions();
}

void TfMain::update_undo_actions()
{
    aUndo->setEnabled(m_global.design && m_global.design->can_undo());
    aRedo->setEnabled(m_global.design && m_global.design->can_redo());
    // Every change of the design passes the undo history.
    if (m_tree_view) {
        m_tree_view->design_changed();
    }
}

void TfMain::edit_order()
{
    aAddOrder->trigger();
}

void TfMain::release_collection_widgets()
{
    m_shell->release_collection_widgets();
    // The plug-in's submenus and items (its code) go before the library does.
    zel::menus::clear_menu(ContextMenu);
    for (TfrQuickSave* frame : frQuickSave) {
        frame->clear();
    }
}

void TfMain::set_cursor(const std::string& cursor_name)
{
    m_cursor_name = cursor_name;
    render_panel->setCursor(m_cursors.cursor(m_cursors.cursor_number_by_name(cursor_name)));
}

void TfMain::show_feedback(int kind, bool show, const std::string& text, const std::string& picture_file)
{
    m_shell->show_feedback(kind, show, text, picture_file);
}

QWidget* TfMain::get_left_panel()
{
    return pnlLeftInterface;
}

void TfMain::show_context_menu(int x, int y, bool fill, zel::object* clicked)
{
    if (fill) {
        if (!clicked) {
            return;
        }
        vector3<double> point;
        if (!view_point(x, y, point)) {
            return;
        }
        // The program's own room objects get their items from the room-editing
        // commands; every other object is the collection's to fill.
        col_interface* collection =
            m_global.active_collection ? m_global.active_collection->get_collection_interface() : nullptr;
        zel::menus::fill_main_context_menu(ContextMenu, clicked, point, menu_commands(), collection);
    }
    popup_context_menu(x, y);
}

bool TfMain::view_point(int x, int y, vector3<double>& point)
{
    try {
        point = unproject(vector3<double>(x, y, -1.0), *current_camera(), *current_view_state);
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Context menu: the point is outside the view: ") + e.what());
        return false;
    }
    return true;
}

void TfMain::popup_context_menu(int x, int y)
{
    if (!ContextMenu->isEmpty()) {
        ContextMenu->popup(render_panel->mapToGlobal(QPoint(x, y)));
    }
}

void TfMain::set_status_text(int panel, const std::string& text)
{
    if (panel < 0 || panel >= static_cast<int>(status_panels.size())) {
        return;
    }
    // A text that stays sets nothing: the status bar is then not laid out
    // and the window not composed again.
    status_panels[static_cast<std::size_t>(panel)]->set_panel_text(QString::fromStdString(text));
}

void TfMain::load_application_icon(const std::string& file_name)
{
    const QIcon icon(QString::fromStdString(file_name));
    if (icon.isNull() || icon.availableSizes().isEmpty()) {
        get_debug().log(DEBUG_ERROR, "Application icon not loaded: " + file_name);
        return;
    }
    QApplication::setWindowIcon(icon);
}
