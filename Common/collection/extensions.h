// The extension kinds a collection interface can hand out, each with the
// answers a plug-in gets for the operations it does not override. The program
// and the plug-in compile these declarations; the order of the operations is
// part of the interface.
#pragma once

#include "Common/collection/interface_extension.h"
#include "modelbase/version_record.h"
#include "platform/mail/mail_message.h"
#include "util/refcount_ptr.h"

#include <string>
#include <utility>
#include <vector>

class QAction;
class QWidget;

namespace printer {
class document;
}
namespace xml {
class tag;
}
namespace zel {
class object_space;
}

// An exporter of the design into a file or elsewhere; one menu entry per export id.
class ext_collection_export : public interface_extension
{
public:
    ext_collection_export();
    ~ext_collection_export() override;

    virtual std::vector<std::string> get_export_ids();                          // empty
    virtual std::string get_export_base_path(std::string id);                   // ""
    virtual void set_export_base_path(std::string id, std::string path);        // nothing
    virtual std::string get_export_caption(std::string id);                     // "Export"
    virtual std::string get_export_root_name(std::string id);                   // ""
    // True when the program writes the export into an XML file the user chooses.
    virtual bool exports_to_file(std::string id);                               // true
    // True when the program puts its own version and order elements into the export.
    virtual bool include_document_info();                                       // true
    virtual void fill_export(xml::tag* root, std::string id, zel::object_space* space); // nothing
    virtual void export_directly(std::string id, zel::object_space* space);     // nothing
};

// Printable document types besides the program's own.
class ext_collection_print : public interface_extension
{
public:
    ext_collection_print();
    ~ext_collection_print() override;

    virtual bool has_document_types();                                          // true
    virtual std::vector<std::string> get_document_keys() = 0;
    virtual std::string get_document_caption(const std::string& key) = 0;
    virtual std::string get_print_title(const std::string& key);               // ""
    virtual QWidget* get_options_frame(const std::string& key) = 0;
    virtual std::vector<refcount_ptr<printer::document>> build_documents(const std::string& key) = 0;
    virtual void document_type_selected(const std::string& page_caption);      // nothing
    // True when the program leaves its own order drawings out of an order print.
    virtual bool replaces_order_drawings();                                     // false
    virtual bool show_dealer_code();                                            // false
    virtual bool offers_colour_printing();                                      // true
    virtual bool close_after_printing(const std::string& key);                  // true
};

// Values and set-up of the program's order mails.
class ext_collection_mail : public interface_extension
{
public:
    ext_collection_mail();
    ~ext_collection_mail() override;

    // The collection's value of a mail setting key (zel::mail_setting_keys):
    // a non-empty answer replaces the program's stored value, an empty one
    // leaves it in force.
    virtual std::string get_setting(const std::string& key) = 0;
    // True when the program's mail-settings dialog shows and stores its own
    // field for the key.
    virtual bool host_keeps_setting(const std::string& key) = 0;
    // Adjusts the connection after the program has set it up from the settings.
    virtual void configure_smtp(platform::mail::smtp_settings& smtp);           // nothing
    // Adjusts a composed message before it is sent.
    virtual void prepare_message(platform::mail::mail_message& message);        // nothing
};

// Looks of the program's windows.
class ext_collection_ui : public interface_extension
{
public:
    ext_collection_ui();
    ~ext_collection_ui() override;

    // A colour value 0x00BBGGRR for one of the tab-colour keys.
    virtual int get_colour(std::string key, int default_colour);               // default_colour
    virtual bool front_view_of_walls();                                         // false
    virtual int front_view_distance();                                          // 5000
};

// The plug-in's share of new, saved and loaded designs.
class ext_collection_newloadsave : public interface_extension
{
public:
    ext_collection_newloadsave();
    ~ext_collection_newloadsave() override;

    virtual std::string get_default_extension();                                // "xml"
    virtual std::string get_save_filter();                                      // "XML files (*.xml)|*.xml"
    virtual std::string get_open_filter();                                      // "XML files (*.xml)|*.xml"
    virtual void on_new_document();                                             // nothing
    virtual void on_clear_room();                                               // nothing
    virtual void write_collection_data(xml::tag* element);                      // nothing
    virtual void read_collection_data(const xml::tag* element, zel::version application_version,
                                      zel::version collection_version);         // nothing
    virtual void after_load(zel::version application_version, zel::version collection_version); // nothing
};

// Entries of the program's main menu: 1 File, 2 Edit, 3 Administration, 4 View, 5 Tools, 6 Help.
class ext_collection_mainmenu : public interface_extension
{
public:
    ext_collection_mainmenu();
    ~ext_collection_mainmenu() override;

    // Items owned by the plug-in, in menu order.
    virtual std::vector<QAction*> get_menu_items(int menu);                     // empty
    virtual bool show_obj_export();                                             // false
};

// The program's dialog for storing an order.
class ext_collection_order_settings : public interface_extension
{
public:
    ext_collection_order_settings();
    ~ext_collection_order_settings() override;

    virtual bool skip_order_warnings();                                         // false
    virtual bool dealer_order_code_required_for_mail();                         // false
    virtual bool fill_delivery_address_from_customer();                         // true
    virtual bool show_measure_on_location();                                    // true
    virtual bool show_pre_delivery();                                           // true
    virtual bool show_combined_delivery();                                      // true
    virtual bool show_small_material();                                         // true
    virtual bool show_third_party_supply();                                     // true
};

// The "-col" name and value pairs of the program's command line.
class ext_collection_cmdline : public interface_extension
{
public:
    ext_collection_cmdline();
    ~ext_collection_cmdline() override;

    virtual bool handle_arguments(std::vector<std::pair<std::string, std::string>> arguments); // true
};

class ext_collection_3dtools : public interface_extension
{
public:
    ext_collection_3dtools();
    ~ext_collection_3dtools() override;

    virtual bool show_camera_details();                                         // false
};

class ext_collection_adjustroom : public interface_extension
{
public:
    ext_collection_adjustroom();
    ~ext_collection_adjustroom() override;

    // Called after the program has marked the room as re-adjusted.
    virtual void adjust_room();                                                 // nothing
};

// Declared by the program: how a collection wants the views to start.
class ext_collection_startup : public interface_extension
{
public:
    ext_collection_startup();
    ~ext_collection_startup() override;

    virtual bool start_in_front_view() = 0;
    virtual bool use_perspective_projection() = 0;
    // Name id of the subcollection whose page is shown first.
    virtual std::string get_startup_subcollection() = 0;
};

// Declared by the program: whether the collection brings design assistants;
// the program switches them on at its start when it does.
class ext_collection_assistants : public interface_extension
{
public:
    ext_collection_assistants();
    ~ext_collection_assistants() override;

    virtual bool has_assistants() = 0;
};

// Declared by the program: room values a collection may replace.
class ext_collection_modify_room_characteristics : public interface_extension
{
public:
    ext_collection_modify_room_characteristics();
    ~ext_collection_modify_room_characteristics() override;

    // Factor applied to room-template coordinates.
    virtual double room_template_scale() = 0;
    // Tenths of a millimetre.
    virtual int default_room_height() = 0;
};
