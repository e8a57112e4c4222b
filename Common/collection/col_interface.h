// col_interface: what the program asks a loaded catalogue collection beyond
// its plain entry points. The plug-in owns the object; both sides compile this
// declaration and the order of the virtual operations is part of the interface.
#pragma once

#include "graphics/vector3.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>
#include <vector>

class QImage;
class QMenu;
class interface_extension;

namespace printer {
class document;
class drawings_section;
} // namespace printer
namespace zel {
class eoo_object_category;
class object;
} // namespace zel

class col_interface
{
public:
    virtual ~col_interface();

    // The printable document for a key, or an empty pointer for a key it does not know.
    virtual refcount_ptr<printer::document> build_order_document(const std::string& key) = 0;
    virtual std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() = 0;
    // Adds the collection's items for the object clicked at the world point; true when it added any.
    virtual bool build_context_menu(QMenu* menu, zel::object* clicked, const vector3<double>& point) = 0;
    // Pictures owned by the collection; null for none.
    virtual QImage* get_logo() = 0;
    virtual QImage* get_splash() = 0;
    virtual int get_charge_percentage() = 0;
    virtual int get_price_region_id() = 0;
    // With save set the plug-in also stores the value in its own settings file.
    virtual void set_charge_percentage(int percentage, bool save) = 0;
    virtual std::string get_text(const std::string& key) = 0;
    virtual std::string get_help_file() = 0;
    // Extra lines of the about box, counted from 1.
    virtual int get_about_text_count();              // 0
    virtual std::string get_about_text(int line);    // ""
    // The extension registered under the name (compared with case), or null.
    virtual interface_extension* get_extension(std::string name);                // null
    virtual std::map<std::string, interface_extension*> get_extensions();       // empty
    virtual bool is_language_supported(const std::string& language) = 0;
    // Called after every change of the undo history.
    virtual void on_design_changed();                // nothing
    virtual void handle_message(const std::string& message); // nothing
    // The root of the collection's categories of extra orderable objects.
    virtual refcount_ptr<zel::eoo_object_category> get_extra_object_root(); // empty
};
