// ext_qrv_mainmenu: the catalogue's entries at the end of the program's Tools
// menu: the order settings, the production drawings, the export to the QTX
// order system and the extra orderable objects, each opening a dialog of the
// plug-in (tools_dialogs). The items exist from create_items, which the
// collection calls in a program with a widget application, to release_items;
// the program shows the same item objects for as long as the plug-in is loaded.
#pragma once

#include "Common/collection/extensions.h"

#include <functional>

class ext_qrv_mainmenu : public ext_collection_mainmenu
{
public:
    ext_qrv_mainmenu();
    ~ext_qrv_mainmenu() override;

    // For menu 5 (Tools) a new list: separator, order settings, separator,
    // production drawings, QTX export, extra orderable objects; for the other
    // menus, and before the items exist, an empty one.
    std::vector<QAction*> get_menu_items(int menu) override;

    // Creates the six items once, captioned from the catalogue translations;
    // the two separators carry no text, and the literal captions
    // "_qtx export" and "_extra orderable objects" show their leading
    // underscore as the accelerator ("&qtx export").
    void create_items();
    // Deletes the items, which leave every menu that shows them. Safe to repeat.
    void release_items();
    // After a change of language: the order-settings and production-drawings
    // captions anew, the QTX export "Exporteren naar QTX"; the separators and
    // the extra-orderable-objects item keep theirs.
    void relabel();

    // The click handlers (the items run them inside the command guard).
    void order_settings_click();
    void production_drawings_click();
    void qtx_export_click();
    // After OK the design gets an undo step; Cancel leaves none.
    void extra_orderable_objects_click();

private:
    // Opens the dialog; an item without its dialog says it is not available.
    void open_dialog(QAction* item, const std::function<bool()>& dialog);

    QAction* mi_separator = nullptr;
    QAction* mi_order_settings = nullptr;
    QAction* mi_separator2 = nullptr;
    QAction* mi_production_drawings = nullptr;
    QAction* mi_extra_orderable_objects = nullptr;
    QAction* mi_qtx_export = nullptr;
};
