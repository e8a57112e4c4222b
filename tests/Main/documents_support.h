// Helpers of the design-document tests: a collection interface with
// recording extensions, a recording print device and page writer, a
// recording main window, and a fixture that starts the application object
// with the design model on a temporary root (optionally with the test
// plug-in active, for the collection's id, version and settings section).
#pragma once

#include "Common/collection/col_interface.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/app/host_window.h"
#include "Main/documents/design_model.h"
#include "Main/printing/document_printer.h"
#include "Main/printing/drawing_file_saver.h"
#include "application_fixture.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace doctest {

namespace fs = std::filesystem;

// The plug-in's share of design files: it keeps one text of its own.
struct recording_newloadsave : ext_collection_newloadsave
{
    std::string data = "plug-in settings";
    int new_documents = 0, after_loads = 0, cleared = 0, reads = 0;
    int failing_reads = 0; // so many reads fail after taking the new text
    bool throw_on_write = false;

    std::string get_default_extension() override { return "zelqv"; }
    std::string get_save_filter() override { return "ZEL2 test files (*.zelqv)|*.zelqv;*.xml"; }
    void on_new_document() override
    {
        ++new_documents;
        data.clear();
    }
    void on_clear_room() override { ++cleared; }
    void write_collection_data(xml::tag* element) override;
    void read_collection_data(const xml::tag* element, zel::version, zel::version) override;
    void after_load(zel::version, zel::version) override { ++after_loads; }
};

struct recording_export : ext_collection_export
{
    bool to_file = true, header = true;
    std::string base_path;
    std::vector<std::string> direct, filled;
    std::vector<std::pair<std::string, std::string>> base_paths_set;

    std::string get_export_base_path(std::string) override { return base_path; }
    void set_export_base_path(std::string id, std::string path) override { base_paths_set.emplace_back(id, path); }
    std::string get_export_root_name(std::string id) override { return id + "_root"; }
    bool exports_to_file(std::string) override { return to_file; }
    bool include_document_info() override { return header; }
    void fill_export(xml::tag* root, std::string id, zel::object_space* space) override;
    void export_directly(std::string id, zel::object_space*) override { direct.push_back(id); }
};

struct recording_cmdline : ext_collection_cmdline
{
    std::vector<std::vector<std::pair<std::string, std::string>>> calls;
    bool answer = true;
    bool handle_arguments(std::vector<std::pair<std::string, std::string>> arguments) override
    {
        calls.push_back(arguments);
        return answer;
    }
};

// A collection interface whose documents are named by their key; it records
// the charge percentage in force when each document was built.
struct fake_collection : col_interface
{
    recording_newloadsave newloadsave;
    recording_export exporter;
    recording_cmdline cmdline;
    std::map<std::string, interface_extension*> extensions;
    int charge = 12;
    int price_region = 7;
    int design_changes = 0;
    std::vector<std::string> known_keys{"ORDER", "ORDER_DRAWINGS", "3D_DRAWING", "PROPOSAL"};
    std::vector<std::pair<std::string, int>> built; // key, charge while building
    std::string throw_on_key;
    // When set, handed out for every key: a document the collection keeps.
    refcount_ptr<printer::document> kept_document;
    // When set, the one line of a known key's document (else "<key> text").
    std::function<std::string(const std::string&)> text_of;

    fake_collection();
    refcount_ptr<printer::document> build_order_document(const std::string& key) override;
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() override { return {}; }
    bool build_context_menu(QMenu*, zel::object*, const vector3<double>&) override { return false; }
    QImage* get_logo() override { return nullptr; }
    QImage* get_splash() override { return nullptr; }
    int get_charge_percentage() override { return charge; }
    int get_price_region_id() override { return price_region; }
    void set_charge_percentage(int percentage, bool) override { charge = percentage; }
    std::string get_text(const std::string&) override { return {}; }
    std::string get_help_file() override { return {}; }
    interface_extension* get_extension(std::string name) override;
    std::map<std::string, interface_extension*> get_extensions() override { return extensions; }
    bool is_language_supported(const std::string&) override { return true; }
    void on_design_changed() override { ++design_changes; }
};

struct recorded_job
{
    std::string title;
    int header_kind = 0;
    bool black_and_white = false;
    std::vector<std::string> documents;
    printer::print_settings settings;
};

struct recording_printer : printer::print_device
{
    std::vector<recorded_job> jobs;
    bool fail = false;
    int aborted = 0;
    int drawings_without_geometry = 0;

    void begin_job(const printer::print_settings& settings) override;
    void print_document(const printer::document& d, const printer::print_settings&) override;
    void end_job() override {}
    void abort_job() override { ++aborted; }
    int failed_drawings() const override { return drawings_without_geometry; }
    std::string drawing_failure() const override { return "no framebuffer"; }
};

struct recording_page_writer : printer::page_image_writer
{
    std::vector<printer::page_image> pages;
    void write_page(const printer::page_image& page, const printer::drawing&) override { pages.push_back(page); }
};

// The main window's side of the design.
struct recording_window : zel::host_window
{
    int changed = 0, saved = 0, undo_updates = 0, orders_edited = 0, released = 0;
    void set_cursor(const std::string&) override {}
    void show_feedback(int, bool, const std::string&, const std::string&) override {}
    QWidget* get_left_panel() override { return nullptr; }
    void refresh() override {}
    void document_changed() override { ++changed; }
    void document_saved() override { ++saved; }
    void update_undo_actions() override { ++undo_updates; }
    void edit_order() override { ++orders_edited; }
    void release_collection_widgets() override { ++released; }
};

// A printable document with one line of text ("<name> text" unless given), named `name`.
refcount_ptr<printer::document> named_document(const std::string& name, const std::string& text = {});

// The application object with the design model, started on the fixture's root.
struct design_fixture : shelltest::application
{
    fake_collection collection;
    recording_printer printer;
    recording_page_writer pages;
    recording_window window;
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> model;

    ~design_fixture() override;

    // init, setup_document and post_init; with_plugin installs the test
    // plug-in (collection 009001) so that a collection is active.
    void start(std::vector<std::string> arguments = {}, bool with_plugin = true, bool fake_interface = true);
    // When set, start calls it once the settings are read (the run to
    // recover chosen) and before the design model sets up its document.
    std::function<void()> after_settings;
    // A room of four walls (4000 x 3000 mm) and `boxes` box obstacles.
    void build_design(int boxes);
    int object_count() const;
    int wall_count() const;
    fs::path file(const std::string& name) const { return home.path() / name; }
    // The texts of the message boxes shown so far.
    std::vector<std::string> messages() const;
};

} // namespace doctest
