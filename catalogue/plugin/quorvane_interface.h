// Quorvane_interface: the collection interface through which the program asks
// the catalogue for its order document, pictures, billing values, texts, help
// file, drawing sections, extensions and languages. Embedded in the
// collection; it reaches the collection through get_collection() and holds
// only its document builder, made on first use and gone with the collection.
#pragma once

#include "Common/collection/col_interface.h"

#include <memory>

namespace printer {
class dr_document_builder;
}

class Quorvane_interface : public col_interface
{
public:
    Quorvane_interface();
    ~Quorvane_interface() override;

    // The document builder's document of that kind ("ORDER", "ORDER_DRAWINGS", ...).
    refcount_ptr<printer::document> build_order_document(const std::string& key) override;
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() override;
    bool build_context_menu(QMenu* menu, zel::object* clicked, const vector3<double>& point) override;
    QImage* get_logo() override;
    QImage* get_splash() override;
    int get_charge_percentage() override;
    int get_price_region_id() override;
    // With save the value is also written to ("billing", "charge_percentage") of qrv.ini.
    void set_charge_percentage(int percentage, bool save) override;
    // The mail template of that id.
    std::string get_text(const std::string& key) override;
    std::string get_help_file() override;
    // One line: the catalogue's notice in the current language.
    int get_about_text_count() override;
    std::string get_about_text(int line) override;
    // By the whole name, with case, in the collection's order of extensions.
    interface_extension* get_extension(std::string name) override;
    // Every extension by name; the mail extension only with the fixed mail settings.
    std::map<std::string, interface_extension*> get_extensions() override;
    // Dutch, English, French, German and Spanish, in any case.
    bool is_language_supported(const std::string& language) override;
    // "ZEL2_TOGGLE_ASSISTANTS" (with case) brings the plug-in's assistants in
    // line with the design's assistant setting; other messages are ignored.
    void handle_message(const std::string& message) override;
    // A copy of the collection's root category "EOO_CAT_ROOT".
    refcount_ptr<zel::eoo_object_category> get_extra_object_root() override;

private:
    std::unique_ptr<printer::dr_document_builder> m_document_builder;
};
