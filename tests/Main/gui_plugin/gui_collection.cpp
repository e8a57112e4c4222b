// A catalogue plug-in with a user interface, for the window tests: three
// subcollections whose categories carry frames, items for the Tools and Help
// menus (the price list's command throws), the program's OBJ export asked
// for, two exports, the start-up, user-interface, room and adjust-room
// extensions, and two extra lines for the about box (the first one empty).
// ZEL_TEST_ROOM_SCALE sets the factor of its room-template scaling (default 1).
#include "Common/collection/col_interface.h"
#include "Common/collection/entry_points.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "modelbase/objects/object.h"
#include "modelbase/p_interface.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "host_call.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds one catalogue object for the host and hands out pointers into it through the exported
// functions. _init_zellib stores the host and creates the object; the map and interface accessors
// answer null before that and after _free_zellib, which destroys it. The host finds the extensions
// by name in the interface's map, whose entries point at members of the same object. The tests
// work from the other side: they read the recorded calls and messages, and run host methods by
// name through zel_gui_test_host_call.
class gui_mainmenu : public ext_collection_mainmenu
{
public:
    std::vector<QAction*> get_menu_items(int menu) override
    {
        // A menu number without items gives an empty list and leaves the map as it was. The list
        // is a copy, but the actions in it still belong to gui_collection.
        auto found = items.find(menu);
        return found == items.end() ? std::vector<QAction*>() : found->second;
    }
    bool show_obj_export() override { return true; }
    std::map<int, std::vector<QAction*>> items;
};

class gui_export : public ext_collection_export
{
public:
    std::vector<std::string> get_export_ids() override { return {"EXPORT_PARTS", "EXPORT_CUTLIST"}; }
    std::string get_export_caption(std::string id) override
    {
        // Any id other than EXPORT_PARTS gets the cutting list's caption, so a third export id
        // would need its own case here.
        return id == "EXPORT_PARTS" ? "Parts list (XML)..." : "Cutting list (XML)...";
    }
};

class gui_startup : public ext_collection_startup
{
public:
    bool start_in_front_view() override { return false; }
    bool use_perspective_projection() override { return true; }
    // This must be a key of the subcollections map filled in gui_collection's constructor. It
    // names the second entry, so a start that simply took the first one would show.
    std::string get_startup_subcollection() override { return "SUBCOL_2_DOORS"; }
};

class gui_ui : public ext_collection_ui
{
public:
    int get_colour(std::string key, int default_colour) override
    {
        if (key == zel::tab_colour_keys::active) {
            // Read by that order, blue is E8, green F4 and red FF, a pale warm tint. Other keys
            // keep the caller's default.
            return 0xE8F4FF; // 0x00BBGGRR
        }
        return default_colour;
    }
};

class gui_room : public ext_collection_modify_room_characteristics
{
public:
    double room_template_scale() override
    {
        // The variable is read at each call, so a test can change the factor while the plug-in
        // stays loaded: "1.25" gives 1.25, and text that does not start with a number gives 0.
        const char* scale = std::getenv("ZEL_TEST_ROOM_SCALE");
        return scale ? std::atof(scale) : 1.0;
    }
    int default_room_height() override { return 26000; }
};

class gui_adjustroom : public ext_collection_adjustroom
{
public:
    // Nothing is adjusted; the count is what zel_gui_test_adjust_room_calls reports.
    void adjust_room() override { ++calls; }
    int calls = 0;
};

class gui_interface : public col_interface
{
public:
    refcount_ptr<printer::document> build_order_document(const std::string&) override { return {}; }
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() override { return {}; }
    // One item naming the object, for the tests of the main view's context menu.
    bool build_context_menu(QMenu* menu, zel::object* clicked, const vector3<double>&) override
    {
        // The clicked object must not be null, as its id makes the caption. The menu owns the new
        // action and deletes it with itself.
        menu->addAction(QString::fromStdString("Edit " + clicked->get_id()));
        return true;
    }
    QImage* get_logo() override { return nullptr; }
    QImage* get_splash() override { return nullptr; }
    int get_charge_percentage() override { return 0; }
    int get_price_region_id() override { return 1; }
    void set_charge_percentage(int, bool) override {}
    std::string get_text(const std::string&) override { return {}; }
    std::string get_help_file() override { return {}; }
    int get_about_text_count() override { return 2; }
    std::string get_about_text(int line) override { return line == 2 ? "Demonstration catalogue" : ""; }
    // The returned extension stays a member of gui_collection, so the caller must not delete it.
    // An unknown name gives null.
    interface_extension* get_extension(std::string name) override
    {
        auto found = extensions.find(name);
        return found == extensions.end() ? nullptr : found->second;
    }
    std::map<std::string, interface_extension*> get_extensions() override { return extensions; }
    bool is_language_supported(const std::string& language) override { return language != "Italian"; }
    // Messages are kept in the order they arrive, repeats included, for zel_gui_test_messages to
    // return.
    void handle_message(const std::string& message) override { messages.push_back(message); }

    std::map<std::string, interface_extension*> extensions;
    std::vector<std::string> messages;
};

class gui_subcollection : public subcollection
{
public:
    using subcollection::subcollection;
    // Each subcollection ends up with at least two categories, as SUBCOL_3_TURNING_DOORS gets
    // Handles besides its one listed caption, so index 1 exists even when counted from 0.
    int get_default_category_index() override { return 1; }
};

// A catalogue frame: a row of product buttons.
QWidget* make_frame(const std::string& name, int products)
{
    // The frame has no parent, so whoever calls make_frame must see to its deletion; the layout
    // and the buttons are its children and go with it.
    auto* frame = new QFrame;
    frame->setObjectName(QString::fromStdString(name));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 6, 8, 6);
    // The labels rise by 100: with four products they read 100 mm to 400 mm.
    for (int i = 1; i <= products; ++i) {
        auto* product = new QToolButton(frame);
        product->setText(QString::fromStdString(name) + "\n" + QString::number(i * 100) + " mm");
        product->setFixedSize(96, 72);
        row->addWidget(product);
    }
    // The stretch takes up spare width, so the buttons stay together at the left when the frame is
    // made wider.
    row->addStretch();
    frame->resize(frame->sizeHint());
    return frame;
}

// The interface's map points at the extension members beside it, so the object must stay where it
// was built and not be copied. Each subcollection is given the address of texts, which is
// therefore declared before subcollections and destroyed after them.
struct gui_collection
{
    gui_mainmenu mainmenu;
    gui_export exporter;
    gui_startup startup;
    gui_ui ui;
    gui_room room;
    gui_adjustroom adjustroom;
    gui_interface interface;
    zel::translation_repository texts;
    subcollection_map subcollections;
    std::vector<QWidget*> frames;
    std::vector<QAction*> actions;

    gui_collection()
    {
        interface.extensions = {
            {zel::extension_names::mainmenu, &mainmenu},     {zel::extension_names::exporter, &exporter},
            {zel::extension_names::startup, &startup},       {zel::extension_names::ui, &ui},
            {zel::extension_names::mod_room_characteristics, &room},
            {zel::extension_names::adjustroom, &adjustroom},
        };
        // The actions get no parent here; the actions vector is the list the destructor deletes
        // them from, and the menu lists only share the pointers.
        auto* tools = new QAction("Catalogue settings...");
        tools->setObjectName("actCatalogueSettings");
        auto* help = new QAction("Catalogue price list");
        help->setObjectName("actPriceList");
        // A command of the plug-in's own that fails: the program meets the
        // exception, connected without any guard of its own.
        QObject::connect(help, &QAction::triggered, [] { throw std::runtime_error("no price list for this region"); });
        actions = {tools, help};
        mainmenu.items[5] = {tools};
        mainmenu.items[6] = {help};

        const std::vector<std::pair<std::string, std::vector<std::string>>> layout = {
            {"SUBCOL_1_INTERIORS", {"Wardrobes", "Shelving"}},
            {"SUBCOL_2_DOORS", {"Doors", "Frames", "Panelling"}},
            {"SUBCOL_3_TURNING_DOORS", {"Hinged doors"}},
        };
        texts.set_language("English");
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"SUBCOL_1_INTERIORS", "Interiors"},
                 {"SUBCOL_2_DOORS", "Sliding doors"},
                 {"SUBCOL_3_TURNING_DOORS", "Hinged doors"}}) {
            // All six texts of an entry are the same, so the caption does not depend on which of
            // them a language picks.
            texts.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
        }
        for (const auto& [name, categories] : layout) {
            auto* sub = new gui_subcollection(name, &texts);
            // The layer number starts again at 1 in each subcollection and also sets the number of
            // products: Doors, Frames and Panelling get layers 1, 2 and 3 with 4, 5 and 6 buttons.
            int layer = 1;
            for (const std::string& caption : categories) {
                QWidget* frame = make_frame(caption, 3 + layer);
                // The category receives the same pointer, but this list is what the destructor
                // deletes from; a frame left out of it would not be deleted there.
                frames.push_back(frame);
                sub->register_category(
                    refcount_ptr<parts_category>(new parts_category(caption, caption, 1, frame, layer++)));
            }
            subcollections[name] = refcount_ptr<subcollection>(sub);
        }
        // A category page wider than its frame, and one without frame or panel.
        auto wide = refcount_ptr<parts_category>(new parts_category("Handles", "Handles", 1, make_frame("Handle", 1), 3));
        frames.push_back(wide->get_frame());
        // The frame needs room for one button of 96 and margins of 8 on each side, far less than
        // this page width.
        wide->set_width(1200);
        // This must follow the loop above: operator[] on a name not yet in the map would add an
        // empty pointer, and the call would go through it.
        subcollections["SUBCOL_3_TURNING_DOORS"]->register_category(wide);
        auto empty = refcount_ptr<parts_category>(new parts_category("Accessories", "Accessories", 1, nullptr, -1));
        // Without a frame there is no widget to take a size from, so the width is given. Nothing
        // is added to frames for this category.
        empty->set_width(400);
        subcollections["SUBCOL_1_INTERIORS"]->register_category(empty);
    }

    ~gui_collection()
    {
        // Qt needs its application object for as long as widgets exist, so the collection has to
        // be freed before the application ends.
        for (QWidget* frame : frames) {
            delete frame;
        }
        // Deleting an action also takes it out of the menus it was added to.
        for (QAction* action : actions) {
            delete action;
        }
    }
};

std::unique_ptr<gui_collection> the_collection;
// Borrowed from the caller of _init_zellib and never deleted here. Null makes
// zel_gui_test_host_call refuse every name.
zel::p_interface* the_host = nullptr;

} // namespace

ZEL_COLLECTION_EXPORT void _init_zellib(zel::p_interface* host)
{
    the_host = host;
    // The constructor creates widgets, so a QApplication must already exist. On a repeated call
    // the new collection is built before the old one is destroyed.
    the_collection = std::make_unique<gui_collection>();
}

// Pointers obtained from _get_map, _get_collection_interface and zel_gui_test_messages are invalid
// after this call.
ZEL_COLLECTION_EXPORT void _free_zellib()
{
    the_host = nullptr;
    the_collection.reset();
}

ZEL_COLLECTION_EXPORT const char* _get_name()
{
    return "Demonstration collection";
}

ZEL_COLLECTION_EXPORT void _get_version(std::string* version)
{
    *version = "2.0.1.0";
}

ZEL_COLLECTION_EXPORT void _get_collection_id(std::string* id)
{
    *id = "009002";
}

// The map remains the collection's property and is handed out without a copy.
ZEL_COLLECTION_EXPORT const subcollection_map* _get_map()
{
    return the_collection ? &the_collection->subcollections : nullptr;
}

ZEL_COLLECTION_EXPORT void _init_language(const std::string&) {}

ZEL_COLLECTION_EXPORT void _init_gui() {}

ZEL_COLLECTION_EXPORT col_interface* _get_collection_interface()
{
    return the_collection ? &the_collection->interface : nullptr;
}

// What the tests read.
ZEL_COLLECTION_EXPORT int zel_gui_test_adjust_room_calls()
{
    // -1 tells a missing collection from one whose adjust_room was not called, which gives 0.
    return the_collection ? the_collection->adjustroom.calls : -1;
}

ZEL_COLLECTION_EXPORT const std::vector<std::string>* zel_gui_test_messages()
{
    return the_collection ? &the_collection->interface.messages : nullptr;
}

// Arguments come from the fields of c and results go back into them; which fields count depends on
// the name. True means that the name was known and the method was called, not that the host
// succeeded: a pick that finds nothing still returns true.
ZEL_COLLECTION_EXPORT bool zel_gui_test_host_call(const std::string& name, host_call& c)
{
    zel::p_interface* h = the_host;
    if (!h) {
        return false;
    }
    if (name == "set_mouse_handler") {
        h->set_mouse_handler(c.tool);
    } else if (name == "neutral_mode") {
        h->neutral_mode();
    } else if (name == "restore_default_mouse_handler") {
        h->restore_default_mouse_handler();
    } else if (name == "get_translation_repository") {
        c.pointer = h->get_translation_repository();
    } else if (name == "get_left_panel") {
        c.pointer = h->get_left_panel();
    } else if (name == "show_context_menu") {
        h->show_context_menu(c.x, c.y, c.flag, nullptr);
    } else if (name == "get_context_menu") {
        c.pointer = h->get_context_menu();
    } else if (name == "get_view_camera") {
        c.pointer = h->get_view_camera();
    } else if (name == "set_view") {
        h->set_view(c.number);
    } else if (name == "get_view_projector") {
        c.pointer = h->get_view_projector();
    } else if (name == "refresh") {
        h->refresh();
    } else if (name == "set_status_text") {
        h->set_status_text(c.number, c.text);
    } else if (name == "get_data_text") {
        c.answer = h->get_data_text(c.text);
    } else if (name == "post_message") {
        h->post_message(c.text);
    } else if (name == "get_object_space") {
        c.pointer = h->get_object_space();
    } else if (name == "get_application") {
        c.pointer = h->get_application();
    } else if (name == "build_version_tag") {
        // The tag is owned and deleted here, so its name is copied into the answer first. A null
        // tag gives an empty answer.
        const std::unique_ptr<xml::tag> tag(h->build_version_tag());
        c.answer = tag ? tag->get_name() : std::string();
    } else if (name == "get_application_version") {
        c.answered_version = h->get_application_version();
    } else if (name == "get_collection_version") {
        c.answered_version = h->get_collection_version();
    } else if (name == "save_xml") {
        // The tag, named by c.text, lives only until this branch ends.
        xml::tag tag(c.text);
        h->save_xml(c.file, &tag);
    } else if (name == "save_document") {
        h->save_document(c.file);
    } else if (name == "get_layers") {
        c.pointer = h->get_layers();
    } else if (name == "pick_primitive") {
        // The camera and projector are fetched anew for each pick, so the point is judged by the
        // view as it is now.
        c.pointer = h->pick_primitive(c.x, c.y, h->get_view_camera(), h->get_view_projector());
    } else if (name == "pick_object") {
        c.pointer = h->pick_object(c.x, c.y, h->get_view_camera(), h->get_view_projector());
    } else if (name == "pick_objects") {
        c.count = h->pick_objects(c.x, c.y, h->get_view_camera(), h->get_view_projector(), c.objects);
    } else if (name == "import_obj_mesh") {
        c.count = h->import_obj_mesh(c.file, c.text);
    } else if (name == "set_cursor") {
        h->set_cursor(c.text);
    } else if (name == "load_application_icon") {
        h->load_application_icon(c.file);
    } else if (name == "register_layer") {
        // The layer's text is given together with the catalogue's own translations, held by the
        // collection that _init_zellib creates along with setting the host.
        c.count = h->register_layer(c.text, &the_collection->texts);
    } else if (name == "unregister_layer") {
        h->unregister_layer(c.number);
    } else if (name == "push_undo") {
        h->push_undo();
    } else if (name == "show_feedback") {
        h->show_feedback(c.number, c.flag, c.text, c.file);
    } else {
        // A misspelt name thus comes back as false instead of passing as a call that did nothing.
        return false;
    }
    return true;
}
