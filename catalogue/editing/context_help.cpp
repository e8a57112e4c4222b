// The plug-in's context help.
#include "catalogue/editing/context_help.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/editing/menu_item_ex.h"
#include "modelbase/debug.h"
#include "modelbase/objects/object.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/context_help_handler.h"

#include <QMenu>

#include <filesystem>

namespace zel::menus {

// Every caller shares this one handler, made on the first call.
context_help_handler& collection_help_handler()
{
    static context_help_handler handler;
    return handler;
}

void add_help_entry(QMenu* submenu, object& o)
{
    if (!submenu || !collection_help_handler().has_topic(o.class_id())) {
        return;
    }
    auto* item = new quorvane::TMenuItemEx(submenu, &o);
    translation_repository* texts = o.get_repository();
    // Without a repository the entry shows its bare key instead of vanishing. The object name
    // below is that key in every language.
    item->setText(QString::fromStdString(texts ? texts->get_string("UICM_HELP") : std::string("UICM_HELP")));
    item->setObjectName("UICM_HELP");
    item->OnDataClick = cm_show_help;
    submenu->addAction(item);
}

void cm_show_help(QObject*, object* o)
{
    const loaded_catalogue* collection = get_loaded_catalogue();
    const std::string& file = collection_help_handler().get_file_name();
    if (!o || !collection || file.empty()) {
        get_debug().log(DEBUG_ERROR, "Context help: no help page to open");
        return;
    }
    // The page lies in the data folder: the collection opens it there.
    const std::filesystem::path page = std::filesystem::path(file).lexically_relative(
        collection->get_locations().data_folder);
    // lexically_relative compares the text of the paths and does not touch the disk:
    // data/help/en.html against data gives help/en.html. It gives an empty path where no relative
    // form exists, such as a relative file against an absolute folder, and then the file name goes
    // on as it was set.
    collection->open_plugin_document(page.empty() ? file : page.string(), o->class_id());
}

} // namespace zel::menus
