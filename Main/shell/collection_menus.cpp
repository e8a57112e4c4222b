// The collection's entries in the main menu: its own items in the six top
// menus, the adjust-room command and its exports in File > Export.
#include "Main/shell/shell_gui.h"

#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/shell/collection_extensions.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"

#include <QAction>
#include <QMenu>

// The flag main_menu_items_added makes a second call do nothing. It is set only once a collection
// with a menu extension is found, so a call made too early does not block a later one.
void shell_gui::add_collection_menu_items()
{
    auto* menu = active_extension<ext_collection_mainmenu>(m_global, zel::extension_names::mainmenu);
    if (!menu || m_global.main_menu_items_added) {
        return;
    }
    m_global.main_menu_items_added = true;
    for (int index = 1; index <= 6; ++index) {
        // The collection counts the menus from 1 and the widget array from 0, so index 1 goes to
        // menus[0] and index 6 to menus[5].
        QMenu* target = m_widgets.menus[static_cast<std::size_t>(index - 1)];
        for (QAction* item : menu->get_menu_items(index)) {
            if (target && item) {
                // addAction leaves the ownership of the item where it was, so removing it later
                // does not delete it.
                target->addAction(item);
            }
        }
    }
}

// Call this while the collection whose items were added is still active: the extension is looked
// up again through it, and without one the method returns with the flag still set.
void shell_gui::remove_collection_menu_items()
{
    auto* menu = active_extension<ext_collection_mainmenu>(m_global, zel::extension_names::mainmenu);
    if (!menu || !m_global.main_menu_items_added) {
        return;
    }
    // Cleared before the collection's code runs, so an exception there still leaves
    // add_collection_menu_items able to add items again.
    m_global.main_menu_items_added = false;
    try {
        for (int index = 1; index <= 6; ++index) {
            QMenu* target = m_widgets.menus[static_cast<std::size_t>(index - 1)];
            for (QAction* item : menu->get_menu_items(index)) {
                if (target && item) {
                    target->removeAction(item);
                }
            }
        }
    } catch (const std::exception&) {
        get_debug().log(DEBUG_ERROR, "Exception raised during removal of menu_item");
    }
}

void shell_gui::bind_menu_extensions()
{
    // The command counts as unavailable until the lookup has succeeded, even if the lookup throws.
    m_global.adjust_room_available = false;
    adjust_room_extension =
        active_extension<ext_collection_adjustroom>(m_global, zel::extension_names::adjustroom);
    m_global.adjust_room_available = adjust_room_extension != nullptr;

    auto* exports = active_extension<ext_collection_export>(m_global, zel::extension_names::exporter);
    if (!exports || !m_widgets.miSubExport) {
        return;
    }
    m_global.export_names = exports->get_export_ids();
    if (!m_global.export_names.empty()) {
        QAction* separator = m_widgets.miSubExport->addSeparator();
        separator->setObjectName("ExportSeparator");
    }
    for (std::size_t i = 0; i < m_global.export_names.size(); ++i) {
        auto* item = new QAction(QString::fromStdString(exports->get_export_caption(m_global.export_names[i])),
                                 m_widgets.miSubExport);
        // The tag is the position in export_names, so the third export carries 2. The order of
        // that list must stay as it is while these items exist.
        item->setProperty("Tag", static_cast<int>(i));
        const int tag = static_cast<int>(i);
        zel::ui::connect_guarded(item, &QAction::triggered, item, [this, tag] {
            // run_export is tested when the item is chosen, so it may be set after the menu has
            // been built.
            if (run_export) {
                run_export(tag);
            }
        });
        m_widgets.miSubExport->addAction(item);
    }
}
