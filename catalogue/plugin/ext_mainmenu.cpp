// The catalogue's Tools menu items.
#include "catalogue/plugin/ext_mainmenu.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "modelbase/debug.h"
#include "modelbase/eo/eo_catalogue.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/mnemonic_caption.h"
#include "platform/ui/user_interaction.h"

#include <QAction>
#include <QGuiApplication>

namespace {

constexpr int tools_menu_number = 5;

// A separator (its caption "-") is drawn as its line alone; a caption's
// leading underscore shows as the item's accelerator.
QAction* make_tools_item(const char* name, const std::string& caption, bool separator)
{
    // Made without a parent, so no other object deletes it; release_items has to.
    auto* item = new QAction(separator ? QString() : zel::ui::mnemonic_caption(caption));
    item->setObjectName(name);
    item->setSeparator(separator);
    return item;
}

} // namespace

tools_dialogs& get_tools_dialogs()
{
    // One set for the whole plug-in, made at the first call. Callers get a reference, so a dialog
    // can be put in at a later time, and the click handlers find it at the next click.
    static tools_dialogs dialogs;
    return dialogs;
}

ext_qrv_mainmenu::ext_qrv_mainmenu() = default;

ext_qrv_mainmenu::~ext_qrv_mainmenu()
{
    // The items' commands hold this object's address, so the items must not outlive it.
    release_items();
}

std::vector<QAction*> ext_qrv_mainmenu::get_menu_items(int menu)
{
    // mi_separator stands for all six items: create_items makes them together and release_items
    // clears them together.
    if (menu != tools_menu_number || !mi_separator) {
        return {};
    }
    // This is the order shown in the menu, not the order of creation. The items stay owned by this
    // object, and the pointers are invalid after release_items.
    return {mi_separator,           mi_order_settings, mi_separator2,
            mi_production_drawings, mi_qtx_export,     mi_extra_orderable_objects};
}

void ext_qrv_mainmenu::create_items()
{
    // A second call keeps the existing items. Without a GUI application, or with no application
    // object at all, none are made; get_menu_items then answers an empty list and relabel does
    // nothing.
    if (mi_separator || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    mi_separator = make_tools_item("mi_separator", "-", true);
    mi_order_settings = make_tools_item("mi_order_settings", catalogue_translations["UISF_VAT_INSTALLCOST_RATE"], false);
    mi_separator2 = make_tools_item("mi_separator2", "-", true);
    mi_production_drawings = make_tools_item("mi_production_drawings", catalogue_translations["DOC_PRODUCTION"], false);
    mi_extra_orderable_objects = make_tools_item("mi_extra_orderable_objects", "_extra orderable objects", false);
    mi_qtx_export = make_tools_item("mi_qtx_export", "_qtx export", false);
    // Each item's command runs guarded under the item's name.
    zel::ui::connect_guarded(mi_order_settings, &QAction::triggered, mi_order_settings,
                             [this] { order_settings_click(); });
    zel::ui::connect_guarded(mi_production_drawings, &QAction::triggered, mi_production_drawings,
                             [this] { production_drawings_click(); });
    zel::ui::connect_guarded(mi_qtx_export, &QAction::triggered, mi_qtx_export, [this] { qtx_export_click(); });
    zel::ui::connect_guarded(mi_extra_orderable_objects, &QAction::triggered, mi_extra_orderable_objects,
                             [this] { extra_orderable_objects_click(); });
}

void ext_qrv_mainmenu::release_items()
{
    // Goes through the members' addresses so that each can be set to null after its delete. A
    // second call thus does nothing, and create_items can make new items.
    for (QAction** item : {&mi_separator, &mi_order_settings, &mi_separator2, &mi_production_drawings,
                           &mi_extra_orderable_objects, &mi_qtx_export}) {
        delete *item;
        *item = nullptr;
    }
}

void ext_qrv_mainmenu::relabel()
{
    if (!mi_separator) {
        return;
    }
    // The texts change in the existing items, so their connections and their places in the menu
    // stay.
    mi_production_drawings->setText(QString::fromStdString(catalogue_translations["DOC_PRODUCTION"]));
    mi_order_settings->setText(QString::fromStdString(catalogue_translations.get_string("UISF_VAT_INSTALLCOST_RATE")));
    mi_qtx_export->setText("Exporteren naar QTX");
}

void ext_qrv_mainmenu::open_dialog(QAction* item, const std::function<bool()>& dialog)
{
    if (!dialog) {
        // No dialog behind the item yet: the user is told, nothing failed.
        const std::string caption = item ? zel::ui::without_mnemonic(item->text()).toStdString() : std::string();
        get_debug().log(DEBUG_TRACE, "Tools menu: " + caption + " is not available yet");
        platform::ui::tell(platform::ui::current_user_interaction(), caption,
                           catalogue_translations.get_string("UIMSG_NOT_AVAILABLE"),
                           platform::ui::icon::information);
        return;
    }
    // The answer is not used here. A dialog that changes the design must have its undo step
    // recorded by its own function, as extra_orderable_objects_click does.
    dialog();
}

void ext_qrv_mainmenu::order_settings_click()
{
    open_dialog(mi_order_settings, get_tools_dialogs().order_settings);
}

void ext_qrv_mainmenu::production_drawings_click()
{
    open_dialog(mi_production_drawings, get_tools_dialogs().production_drawings);
}

void ext_qrv_mainmenu::qtx_export_click()
{
    open_dialog(mi_qtx_export, get_tools_dialogs().qtx_export);
}

void ext_qrv_mainmenu::extra_orderable_objects_click()
{
    const auto& dialog = get_tools_dialogs().extra_orderable_objects;
    std::function<bool()> run;
    if (dialog) {
        // Wrapped only when there is a dialog. Otherwise `run` stays empty and open_dialog tells
        // the user; a wrapper around an empty function would look available and throw when called.
        // The captured reference is to an entry of the static set, and `run` is used only within
        // this click.
        run = [&dialog] {
            zel::p_interface* host = current_host();
            zel::object_space* space = host ? host->get_object_space() : nullptr;
            Quorvane_collection* collection = get_collection();
            // The host, space and collection are looked up when the dialog runs. The dialog must
            // cope with a null space, and with an empty root when there is no collection.
            const bool changed = dialog(space, collection ? collection->get_extra_object_root()
                                                          : refcount_ptr<zel::eoo_object_category>());
            if (changed && space) {
                // An undo step is asked for only after a real change, so a cancelled dialog leaves
                // none.
                space->request_undo(nullptr);
            }
            return changed;
        };
    }
    open_dialog(mi_extra_orderable_objects, run);
}
