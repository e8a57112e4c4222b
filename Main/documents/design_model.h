// design_model: the design behind the shell's design services. It owns the
// design's object space, assistant manager and undo history, binds their
// events to the program, and carries the design documents (saving, loading,
// save as, confirm close), the quick-save slots, the exports, the print jobs,
// the command-line file actions and the crash recovery at start-up. The
// application object holds the design's order record, dealer data, file name
// and charge percentage; the main window is reached through the host object.
#pragma once

#include "Main/app/design_services.h"
#include "modelbase/objects/unknown_types.h"
#include "modelbase/version_record.h"
#include "platform/ui/user_interaction.h"
#include "util/refcount_ptr.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cls_global;
class col_interface;
class undo_object;
namespace admin {
class order;
enum class reconcile;
} // namespace admin
namespace printer {
class document;
class document_printer;
class job_progress;
class page_image_writer;
class print_device;
struct print_settings;
} // namespace printer
namespace xml {
class tag;
}
namespace zel {
class assistant_manager;
class host_window;
} // namespace zel

class design_model : public design_services
{
public:
    explicit design_model(cls_global& global);
    ~design_model() override;
    design_model(const design_model&) = delete;
    design_model& operator=(const design_model&) = delete;

    // ---- The design's model objects and its events ----

    // Room layer, order reset, object space with its three events, assistant
    // manager, undo object with its change hook, room-object classes; the
    // host object learns of the model.
    void setup_document_model() override;
    zel::object_space* get_object_space() override { return m_space.get(); }
    zel::assistant_manager* get_assistant_manager() { return m_assistants.get(); }
    undo_object* get_undo() { return m_undo.get(); }
    std::vector<zel::object*> design_objects() override;

    // The collection interface the design works with: the one set here, else the active collection's.
    col_interface* collection_interface() const;
    // Not owned; null returns to the active collection's.
    void set_collection_interface(col_interface* replacement) { m_interface = replacement; }
    // The device that print jobs go to and the writer of drawing images (not owned; null: none).
    void set_printer(printer::print_device* device) { m_printer = device; }
    // What the print jobs tell their way to and hear a stop from (not owned; null: none).
    void set_print_progress(printer::job_progress* progress) { m_print_progress = progress; }
    printer::job_progress* get_print_progress() const { return m_print_progress; }
    void set_page_image_writer(printer::page_image_writer* writer) { m_page_writer = writer; }
    printer::page_image_writer* get_page_image_writer() const { return m_page_writer; }

    // The main window; null while it has not registered with the host object.
    zel::host_window* window() const;

    // ---- Room templates ----

    bool has_design_content() override;
    void apply_room_plan(const room_template_plan& plan) override;
    void set_room_readjusted() override;
    void use_assistants(bool on) override;
    void eval_assistant_states() override;

    // ---- New and closed designs, undo ----

    void new_document() override;
    // Closes the design at the end of the run: the run's snapshots are
    // removed (its orderly end), then the model and the collections freed.
    void close_document() override;
    // False when the snapshot could not be written (the user is told once
    // until a snapshot is written again).
    bool push_snapshot_checked();
    void push_snapshot() override { push_snapshot_checked(); }
    bool can_undo() override;
    bool can_redo() override;
    void undo() override;
    void redo() override;
    // Reloads the current snapshot, dropping the changes since (the object space's revert event).
    void reload_current();
    // The design's dependent state and the main window after a change of the undo history.
    void on_undo_changed();
    // What depends on the design's objects after they were replaced: the
    // plug-in told, the environment dependencies and the assistants' states.
    void design_dependents_changed();
    // Keeps the run's changed mark (snapshot_files.h) as the design stands:
    // set while it has unsaved changes (has_unsaved_changes).
    void update_changed_mark();

    // ---- Design documents ----

    // Writes the design document to the file, replacing it whole or not at
    // all. False (logged "Unable to save xml file." with the reason) when
    // it was not written; the user is not told here.
    bool save_document(const std::string& path);
    // Why the last write failed; empty after one that succeeded.
    const std::string& last_save_error() const { return m_last_save_error; }
    // Tells the user of a failure: the text of the key, then the reason.
    void tell_failure(const std::string& text_key, const std::string& reason);
    // The same with the reason of the last failed write.
    void tell_save_failure(const std::string& text_key) { tell_failure(text_key, m_last_save_error); }
    // The same for any element tree.
    bool save_xml(const std::string& path, const xml::tag& root);
    // A new "version_info" element owned by the caller.
    xml::tag* build_version_tag() const;
    static zel::version read_application_version(const xml::tag& version_info);
    static zel::version read_collection_version(const xml::tag& version_info);
    void write_dealer_info(xml::tag& parent) const;
    xml::tag* build_dealer_info_tag() const;
    void read_dealer_info(const xml::tag& root);

    // What a load reports.
    enum class report
    {
        user,   // message boxes, as a design opened by the user
        logged, // the debug log only (unattended runs)
    };
    // Reads a design file into the current design. A missing file changes
    // nothing and is only logged; a file that cannot be read or is not a
    // proper design is reported and leaves the current design as it was.
    // True when the design was loaded.
    bool load_document(const std::string& path, bool keep_history, report how = report::user);
    // The message of the last failed load; empty after a file that was missing or loaded.
    const std::string& last_load_error() const { return m_last_load_error; }
    bool read_xml_file(const std::string& path, xml::tag& root);
    bool read_order_from_document(const std::string& path, admin::order& order);
    // Save and Save As. False when nothing was saved (cancelled, "No" to
    // overwriting, or a failed write, which the user is told of).
    bool save_as(std::string file_name);
    bool confirm_close() override;
    // True when the design differs from the one last saved, opened or
    // started new (an undo back to that state makes it unchanged again), and
    // for a recovered design.
    bool has_unsaved_changes() const;
    // The design as it stands counts as saved (a new design).
    void mark_unchanged();
    // Clear Room: a new order, the furniture removed, the plug-in told.
    void clear_furniture();
    // Reads a snapshot file into the design: the room, its objects, the
    // plug-in's collection data and the assistants only.
    void load_snapshot(const std::filesystem::path& file);

    // Open: asks to save the current design first, then for a design file,
    // and loads it as a new history. False when nothing was loaded.
    bool open_with_dialog();
    // A new undo history: the old snapshots go, the design is the first; a
    // design with unsaved changes keeps them.
    void restart_history();

    // The dialogs of the design files, with their filters and folders.
    platform::ui::file_dialog open_dialog;
    platform::ui::file_dialog save_dialog;
    platform::ui::file_dialog export_save_dialog;
    platform::ui::file_dialog custom_export_save_dialog;
    platform::ui::file_dialog obj_save_dialog;
    platform::ui::file_dialog dxf_save_dialog;

    // ---- Quick-save slots ----

    // Writes a slot's thumbnail picture to the path; throws when it cannot.
    using thumbnail_writer = std::function<void(const std::filesystem::path&)>;
    // Reads a slot's thumbnail picture; false when it cannot.
    using thumbnail_reader = std::function<bool(const std::filesystem::path&)>;
    // Writes or reads a slot's view settings file.
    using view_file = std::function<void(const std::filesystem::path&)>;

    // The slot's files; empty paths while no collection is active.
    std::filesystem::path quick_save_design_file(int slot) const;
    std::filesystem::path quick_save_thumbnail_file(int slot) const;
    std::filesystem::path quick_save_settings_file(int slot) const;
    std::filesystem::path quick_save_swap_file() const;
    // The slot's design and its thumbnail, both or neither: false (the slot
    // as it was, last_save_error saying why) when one cannot be written.
    bool save_quick_save(int slot, const thumbnail_writer& write_thumbnail);
    // False when the slot's design was not loaded (an empty slot among others).
    bool load_quick_save(int slot);
    // Exchanges the current design and the slot's, the thumbnail (of the
    // current design) going with it; false (nothing exchanged, last_save_error
    // saying why) when a write failed.
    bool swap_quick_save(int slot, const thumbnail_writer& write_thumbnail);
    void delete_quick_save(int slot);
    static constexpr int quick_save_slots = 4;
    // Empties every slot (a new design, the end of the run).
    void clear_quick_saves();
    bool restore_quick_save_view(int slot, const thumbnail_reader& read_thumbnail, const view_file& read_view);
    void write_quick_save_settings(int slot, const view_file& write_view);
    void read_quick_save_settings(int slot, const view_file& read_view);

    // ---- Exports ----

    // The order list: asks for a file and writes it; false when nothing was written.
    bool export_order_list();
    // The collection's export of that name (an entry of the application's export names).
    bool run_export(int export_index);
    // Every drawing of the document as a JPEG image of the configured size,
    // named base name + title; answers the files written and throws after
    // trying every drawing when one could not be saved (see drawing_file_saver).
    std::vector<std::string> save_drawings(const std::string& base_name,
                                           const refcount_ptr<printer::document>& document);
    // The priced order document of the current design: the collection's
    // document with the order's delivery address in front and its remarks
    // behind; null without a collection or when it gives no document.
    refcount_ptr<printer::document> build_order_document();
    // The DXF export: asks for a file (".dxf" added to a name without an
    // extension), asks before replacing it, builds the drawing in memory and
    // writes it whole or not at all; false when nothing was written (a
    // failure, or a design whose geometry cannot be exported, is told).
    bool export_dxf();
    // The Wavefront export: asks for a file, names the target <chosen name
    // without extension>.obj, asks before replacing it and writes it with its
    // material file; false when nothing was written (a failure is told).
    bool export_wavefront();

    // ---- Orders ----

    // Clears the customer of the order and asks where to save the design
    // without it; when nothing is saved, the customer comes back.
    bool strip_client_information();
    // Opens the design of an order from the order list: loads the design file
    // and makes the order current. A design that cannot be loaded leaves the
    // current design and its order as they were.
    bool open_order(const admin::order& chosen, const std::string& design_file);
    // Stores an order from the order dialog: the record gets a GUID when it
    // has none and its design file in the orders folder (order_files.h), its
    // row is added or updated, and the open design, carrying the record as its
    // order, is written to that file (and to the design's own file when that
    // is another). Row and file are stored together or not at all: a failure
    // is told, and the record, the current order and the files stay as they
    // were. True when stored.
    bool save_order(admin::order& record);
    // The GUID of the order a design file holds (no reconciliation, nothing written).
    std::optional<std::string> stored_order_guid(const std::filesystem::path& file);
    // Whether the open design is the stored order's design as its file holds
    // it: the design carries the order (same id and GUID), and the order's
    // design file was written or read with the design as it stands.
    bool holds_stored_order(const admin::order& o) const;
    // Runs `use` with the order's design file read into the model in place
    // of the open design, the order (as given) the current one, then puts the
    // open design back as it stood: its objects, the plug-in's data, the
    // assistants, the order, charge percentage, dealer and price region. Its
    // undo history and snapshot files, its design files and its unsaved
    // changes are left alone: no snapshot is taken and the main window is not
    // redrawn meanwhile. Throws zel_msg_exception naming the order's code and
    // file when the file is missing, is not a design of the active collection
    // or holds another order (by GUID), the open design not touched then;
    // what `use` throws passes on, the open design put back first.
    void with_stored_order(const admin::order& o, const std::function<void()>& use);

    // ---- Printing ----

    // Each answers whether a job was printed (false: nothing to print).
    bool print_standard_documents(int header_kind, bool black_and_white, const std::string& title,
                                  bool with_order_drawings, bool with_order_document, bool with_3d_drawing);
    bool print_documents_by_key(int header_kind, bool black_and_white, const std::string& title,
                                const std::vector<std::string>& keys);
    bool print_documents(bool black_and_white, const std::string& title,
                         const std::vector<refcount_ptr<printer::document>>& documents);
    // The device print jobs go to now; null: none.
    printer::print_device* get_printer() const { return m_printer; }
    // What every job prints beside its documents: the dealer of the page
    // header, the design's charge percentage and price region, the footer's
    // line of the program and the collection with their versions, whether the
    // dealer code is shown, the translations.
    void fill_print_settings(printer::print_settings& settings) const;
    // "ZEL2 <version> / <collection name> <version>" ("ZEL2 <version>" without a collection).
    std::string product_line() const;
    // The order document built at the design's charge percentage (the bill and
    // the print previews); empty when the collection gives none.
    refcount_ptr<printer::document> build_priced_order_document();
    // Runs `build` with the collection's charge percentage set to the design's; the value is put back in every case.
    void with_design_charge(const std::function<void()>& build) const;

    // ---- Start-up: the command-line action or the crash recovery ----

    void process_command_line_action();
    // Throws when nothing was printed although a collection is active.
    void print_from_command_line();
    // Reloads the design of a run that did not end orderly from its last
    // undo snapshot (or an earlier one when that cannot be read), then the
    // quick-save views through `restore_views`.
    void recover_and_restore_views(const std::function<void()>& restore_views = {});
    // Removes the snapshots of runs that ended and cannot be recovered any more.
    void remove_orphaned_snapshots();
    // Removes what saves of ended runs left (a save killed while it wrote)
    // in the folders designs are saved to: the save folder and the last one used.
    void remove_stale_save_leftovers();

    // ---- Messages and data texts for the plug-in ----

    void handle_global_message(const std::string& message);
    std::string get_data_text(const std::string& key) const;

private:
    // A design file read and checked, its design elements not yet read into
    // the model (design_file.h).
    struct design_file;
    // What a design carries beside its elements: the order, charge percentage
    // and dealer (design_file.h).
    struct design_extras;

    // Parses a design file's text and checks it: a "ZEL2_Document" with its
    // version information, of the active collection, its order read as `how`
    // says. Throws EXML naming the file when it is not.
    void read_design_file(const std::string& path, const std::string& text, design_file& read,
                          admin::reconcile how) const;
    design_extras current_extras() const;
    // The design's order, charge percentage and dealer from `extras`, the
    // price region the collection's.
    void use_extras(design_extras extras);
    std::string translate(const std::string& key) const;
    std::unique_ptr<xml::tag> build_document(const std::string& file_name) const;
    // A snapshot: the design document, left to the system's cache.
    bool save_snapshot_file(const std::filesystem::path& file);
    // Writes the text that `text` builds; a failure to build it is one to save.
    bool save_tree(const std::string& path, const std::function<std::string()>& text, bool durable);
    bool write_xml_text(const std::string& path, const std::string& text, bool durable);
    // The design elements of a document read into the model (collection
    // data, object space, assistants); on a failure the design is put back
    // as it was and the failure passes on. Answers the types of the objects
    // left out for want of a creator.
    zel::type_counts read_design_elements(const xml::tag& root, const zel::version& application,
                                          const zel::version& collection, const std::string& source);
    // Logs the types left out of the design read from `source` and, for the user, shows them.
    void report_left_out_types(const zel::type_counts& types, const std::string& source, report how);
    // What the readers of the design's objects repaired while it was read
    // (the error lines they logged): one message lists them for the user.
    void report_repairs(const std::vector<std::string>& lines, const std::string& source, report how);
    // One repair line of the log as the user reads it: the part named as the
    // design shows it (no type or id), the key in words, the repair in the
    // user's language.
    std::string repair_in_words(const std::string& line) const;
    // Before the user saves: the objects of the design that no creator could
    // read back and those left out when it was opened are named, and the user
    // chooses whether to save all the same. True to save.
    bool confirm_saving_without_types();
    void tell_user(const std::string& caption_key, const std::string& text);
    void report_load_error(const std::string& shown, const std::string& logged, report how);
    // Asks "<file> already exists..." for an existing file; true to write it.
    bool confirm_overwrite(const std::string& path);
    // Steps 1 to 3 of every print job: black and white, the printer.
    std::unique_ptr<printer::document_printer> new_printer(bool black_and_white) const;
    // Logo, order, line width, scale step, then the job when it has documents.
    bool finish_printer(printer::document_printer& job) const;
    // Appends the two lines of a failed command-line print to the design's ".log" file.
    void write_print_error_log(const std::string& message) const;
    // The file holds the design as it stands (written or read just now).
    void note_design_file(const std::string& path);
    // Names the design file in this run's recovery state (its folder is
    // cleaned of what a killed save left at the next start).
    void note_design_of_run(const std::string& path);

    cls_global& m_global;
    col_interface* m_interface = nullptr;
    printer::print_device* m_printer = nullptr;
    printer::job_progress* m_print_progress = nullptr;
    printer::page_image_writer* m_page_writer = nullptr;
    std::unique_ptr<zel::object_space> m_space;
    std::unique_ptr<zel::assistant_manager> m_assistants;
    std::unique_ptr<undo_object> m_undo;
    bool m_snapshot_failure_told = false;
    // A stored order's design is read in place of the open one (with_stored_order): no snapshots.
    bool m_stored_order_read = false;
    // The undo step that holds the design as last saved, opened or started
    // new (0: the design before the first step, which that step then holds);
    // -1 when that step is no longer in the history.
    int m_unchanged_step = 0;
    // The changed mark as last written: -1 none written yet, else 0 or 1.
    int m_changed_mark = -1;
    // Design files with the undo step whose design each holds; a step
    // replaced or a history cleared takes its files along.
    struct design_file_at_step
    {
        std::string path;
        int step;
    };
    std::vector<design_file_at_step> m_design_files;
    std::string m_last_load_error;
    // The types left out when the design was opened, until it is saved or replaced.
    zel::type_counts m_left_out_types;
    std::string m_last_save_error;
};

// The device the design's print jobs go to while it lasts, the one before after.
class print_device_scope
{
public:
    print_device_scope(design_model& design, printer::print_device* device) : m_design(design), m_kept(design.get_printer())
    {
        m_design.set_printer(device);
    }
    ~print_device_scope() { m_design.set_printer(m_kept); }
    print_device_scope(const print_device_scope&) = delete;
    print_device_scope& operator=(const print_device_scope&) = delete;

private:
    design_model& m_design;
    printer::print_device* m_kept;
};
