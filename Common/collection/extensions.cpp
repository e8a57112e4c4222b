// The extension kinds' names and the answers of their base operations.
#include "Common/collection/extensions.h"

#include "Common/collection/extension_names.h"

namespace names = zel::extension_names;

namespace {
// Shared by the save and open filters, so both offer the same files; the bar separates the caption
// from the pattern.
const char* const xml_filter = "XML files (*.xml)|*.xml";
}

// The name handed to the base is what get_name answers. find_extension does not read it: it asks
// the collection by name and then casts to the kind, so a plug-in has to register the object under
// this same name.
ext_collection_export::ext_collection_export() : interface_extension(names::exporter) {}
// Defined here rather than inline, so the type information that the dynamic_cast in find_extension
// compares is emitted in this library. The same holds for the other kinds below.
ext_collection_export::~ext_collection_export() = default;
std::vector<std::string> ext_collection_export::get_export_ids()
{
    // One menu entry is made per id, so an empty list adds none and the operations taking an id
    // have nothing to be asked about.
    return {};
}
std::string ext_collection_export::get_export_base_path(std::string)
{
    return {};
}
void ext_collection_export::set_export_base_path(std::string, std::string) {}
std::string ext_collection_export::get_export_caption(std::string)
{
    // The id is ignored, so two exports that both keep this answer would carry the same caption.
    return "Export";
}
std::string ext_collection_export::get_export_root_name(std::string)
{
    return {};
}
bool ext_collection_export::exports_to_file(std::string)
{
    // Goes with fill_export, which fills the given root element. An exporter that answers false
    // does its work in export_directly instead, and the base of that does nothing.
    return true;
}
bool ext_collection_export::include_document_info()
{
    return true;
}
void ext_collection_export::fill_export(xml::tag*, std::string, zel::object_space*) {}
void ext_collection_export::export_directly(std::string, zel::object_space*) {}

ext_collection_print::ext_collection_print() : interface_extension(names::print) {}
ext_collection_print::~ext_collection_print() = default;
bool ext_collection_print::has_document_types()
{
    // The keys, captions, options frame and documents are pure virtual, so a concrete extension
    // that keeps this answer has defined them all.
    return true;
}
std::string ext_collection_print::get_print_title(const std::string&)
{
    return {};
}
void ext_collection_print::document_type_selected(const std::string&) {}
bool ext_collection_print::replaces_order_drawings()
{
    // False keeps the program's own order drawings in an order print, beside whatever
    // build_documents returns.
    return false;
}
bool ext_collection_print::show_dealer_code()
{
    return false;
}
bool ext_collection_print::offers_colour_printing()
{
    return true;
}
bool ext_collection_print::close_after_printing(const std::string&)
{
    // The key is ignored; an override can answer differently for each document type.
    return true;
}

ext_collection_mail::ext_collection_mail() : interface_extension(names::mail) {}
ext_collection_mail::~ext_collection_mail() = default;
// The settings come by reference after the program has filled them in, so doing nothing leaves
// them exactly as they were set up. prepare_message works the same way on the composed message.
void ext_collection_mail::configure_smtp(platform::mail::smtp_settings&) {}
void ext_collection_mail::prepare_message(platform::mail::mail_message&) {}

ext_collection_ui::ext_collection_ui() : interface_extension(names::ui) {}
ext_collection_ui::~ext_collection_ui() = default;
int ext_collection_ui::get_colour(std::string, int default_colour)
{
    // Handing back the caller's own value means an unknown key changes no colour. An override
    // should end the same way for keys it does not handle, for example 0x00FF0000 in, 0x00FF0000
    // out.
    return default_colour;
}
bool ext_collection_ui::front_view_of_walls()
{
    return false;
}
int ext_collection_ui::front_view_distance()
{
    return 5000;
}

ext_collection_newloadsave::ext_collection_newloadsave() : interface_extension(names::newloadsave) {}
ext_collection_newloadsave::~ext_collection_newloadsave() = default;
std::string ext_collection_newloadsave::get_default_extension()
{
    // Given without a dot, and it matches the *.xml pattern of both filters; a plug-in that
    // changes one has to change the others with it.
    return "xml";
}
std::string ext_collection_newloadsave::get_save_filter()
{
    return xml_filter;
}
std::string ext_collection_newloadsave::get_open_filter()
{
    return xml_filter;
}
void ext_collection_newloadsave::on_new_document() {}
void ext_collection_newloadsave::on_clear_room() {}
// Writing and reading form a pair: what an override stores under the element here, its
// read_collection_data has to find again, using the two versions it receives to tell older layouts
// apart.
void ext_collection_newloadsave::write_collection_data(xml::tag*) {}
void ext_collection_newloadsave::read_collection_data(const xml::tag*, zel::version, zel::version) {}
void ext_collection_newloadsave::after_load(zel::version, zel::version) {}

ext_collection_mainmenu::ext_collection_mainmenu() : interface_extension(names::mainmenu) {}
ext_collection_mainmenu::~ext_collection_mainmenu() = default;
std::vector<QAction*> ext_collection_mainmenu::get_menu_items(int)
{
    // The menu number is ignored, so each of the menus 1 to 6 gets no extra items.
    return {};
}
bool ext_collection_mainmenu::show_obj_export()
{
    return false;
}

ext_collection_order_settings::ext_collection_order_settings() : interface_extension(names::order_settings) {}
ext_collection_order_settings::~ext_collection_order_settings() = default;
bool ext_collection_order_settings::skip_order_warnings()
{
    // The first two answers are false and the remaining six true, so a plug-in overrides only
    // where it departs from that: warnings stay on, no dealer order code is demanded for mail, and
    // the optional fields are shown.
    return false;
}
bool ext_collection_order_settings::dealer_order_code_required_for_mail()
{
    return false;
}
bool ext_collection_order_settings::fill_delivery_address_from_customer()
{
    return true;
}
bool ext_collection_order_settings::show_measure_on_location()
{
    return true;
}
bool ext_collection_order_settings::show_pre_delivery()
{
    return true;
}
bool ext_collection_order_settings::show_combined_delivery()
{
    return true;
}
bool ext_collection_order_settings::show_small_material()
{
    return true;
}
bool ext_collection_order_settings::show_third_party_supply()
{
    return true;
}

ext_collection_cmdline::ext_collection_cmdline() : interface_extension(names::cmdline) {}
ext_collection_cmdline::~ext_collection_cmdline() = default;
bool ext_collection_cmdline::handle_arguments(std::vector<std::pair<std::string, std::string>>)
{
    // True whatever the pairs contain, an empty list included; the base looks at none of them.
    return true;
}

ext_collection_3dtools::ext_collection_3dtools() : interface_extension(names::tools_3d) {}
ext_collection_3dtools::~ext_collection_3dtools() = default;
bool ext_collection_3dtools::show_camera_details()
{
    return false;
}

ext_collection_adjustroom::ext_collection_adjustroom() : interface_extension(names::adjustroom) {}
ext_collection_adjustroom::~ext_collection_adjustroom() = default;
void ext_collection_adjustroom::adjust_room() {}

// The other operations of this kind are pure virtual, so no base answers follow and a plug-in has
// to derive from it to create one. The same goes for the two kinds below.
ext_collection_startup::ext_collection_startup() : interface_extension(names::startup) {}
ext_collection_startup::~ext_collection_startup() = default;

ext_collection_assistants::ext_collection_assistants() : interface_extension(names::assistants) {}
ext_collection_assistants::~ext_collection_assistants() = default;

ext_collection_modify_room_characteristics::ext_collection_modify_room_characteristics()
    : interface_extension(names::mod_room_characteristics)
{
}
ext_collection_modify_room_characteristics::~ext_collection_modify_room_characteristics() = default;
