// The plug-in's context help: one help handler over the collection's help
// page (an HTML page in the data folder whose element ids are class ids),
// set by the collection for its language and released when it goes. A
// submenu of the context menus opens with "UICM_HELP" when the page has a
// topic for the object's class; the entry opens the page at that topic
// through the collection's open_plugin_document, which logs a page that is
// missing or cannot be opened.
#pragma once

class QMenu;
class QObject;
class context_help_handler;

namespace zel {
class object;
}

namespace zel::menus {

// The one help handler (no file until the collection sets one).
context_help_handler& collection_help_handler();

// "UICM_HELP" into the submenu when the help page has a topic for the
// object's class id; nothing otherwise.
void add_help_entry(QMenu* submenu, object& o);

// The help entry's command: the page opened at the object's class. Without
// an object or a loaded collection it logs and does nothing.
void cm_show_help(QObject* sender, object* o);

} // namespace zel::menus
