// cls_global: the program's one application object. It holds the folders, the
// settings file, the debug log, the command line, the collection manager with
// the active collection, the application database and translations, and the
// run-state flags, and runs the start-up steps init, setup_document and
// post_init in the order the main window calls them.
#pragma once

#include "Main/app/app_locations.h"
#include "Main/collection/collection_definition.h"
#include "modelbase/colors/object_color.h"
#include "Main/orders/order.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "util/refcount_ptr.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QApplication;
class QWidget;
class TdmZEL;
class collection;
class collection_manager;
class design_services;
class cls_global;
namespace platform {
class ini_file;
}

// Start-up steps that belong to parts of the program built on top of the shell:
// the design's model objects and the renderer's resources. Without one
// installed these steps are skipped.
// Whether the views draw with the software rasteriser: "-hwa" among the
// arguments (the program path first), or "DisableHWA" in the settings file
// (in the shipped default settings before a first start). The choice is made
// before the application object exists, since the first OpenGL context fixes it.
bool software_rendering_requested(const app_locations& where, const std::vector<std::string>& arguments);
// Whether the views start with the shader options on ("ShaderOptions" in the
// same file, and the views not on the software rasteriser): only then does the
// first picture draw with the standard shader program.
bool shader_options_requested(const app_locations& where, const std::vector<std::string>& arguments);

class startup_services
{
public:
    virtual ~startup_services();
    // After the language is set: room layer, order reset, object space with its
    // events, assistant manager, undo object, room-object creators, geometry meshes.
    virtual void setup_document_model(cls_global& global) = 0;
    // After the collection is activated: colours of the application database, shader programs.
    virtual void load_view_resources(cls_global& global) = 0;
};

class cls_global
{
public:
    // `arguments`: the command line, the program path first.
    cls_global(app_locations locations, std::vector<std::string> arguments);
    ~cls_global();
    cls_global(const cls_global&) = delete;
    cls_global& operator=(const cls_global&) = delete;

    // Folders, settings, debug log, command line, collection manager and the
    // choice of the start-up collection. A folder that cannot be created shows
    // "Unable to create needed directories, terminating program" and sets
    // startup_failed and quit_requested; nothing else happens then.
    void init();
    // Translations, language, the design model (design_services), the
    // program's own model steps (startup_services), then the geometry
    // folder's models (import_obj_folder).
    void setup_document();
    // Every "*.obj" file of the geometry folder becomes a mesh of the global
    // mesh map named after the file (extension included); the names of those
    // imported are appended to geometry_names. Files that cannot be opened
    // are skipped; a model the reader refuses is logged and skipped.
    void import_obj_folder();
    // Activation of the chosen collection and its settings, then the view resources.
    void post_init();

    // Settings file.
    void load_settings();
    void save_settings();
    void set_language(const std::string& name);
    void read_dealer_data();
    void write_dealer_data();
    void write_last_used_path(const std::string& file);
    void write_last_used_cam_path(const std::string& file);
    // What load_settings could not read in the settings file (its lines and
    // values, each with the value used instead); told once by tell_settings_problems.
    std::vector<std::string> settings_problems;
    // Tells the user the settings problems (once a run, not in a print run;
    // the main window does when it first shows); true when told.
    bool tell_settings_problems();
    // non_orderly_exit and last_saved_undo from the undo folder: the newest
    // snapshot of a run that did not end orderly (none: both cleared).
    void find_unfinished_run();

    // The start-up collection definition: "-c", the only one, or the user's choice.
    void select_collection();

    // Where things are.
    const app_locations locations;
    std::ofstream debug_stream;
    int argument_count = 0;
    std::vector<std::string> arguments; // the program path first
    std::filesystem::path application_folder; // the writable root
    std::filesystem::path save_folder;
    std::filesystem::path quicksave_folder;
    std::filesystem::path order_folder;
    std::filesystem::path undo_folder;
    std::filesystem::path geometry_folder;
    std::filesystem::path order_db_folder;
    std::filesystem::path log_folder;
    std::string last_used_path;
    std::string last_used_cam_path;
    // Where the design, export and camera dialogs start: the last used folder,
    // or the save folder while none has been used.
    std::string design_folder() const;
    std::string camera_folder() const;
    std::string help_file_prefix;
    std::filesystem::path settings_file_path;
    std::unique_ptr<platform::ini_file> settings;

    // The program's translations and its application database.
    zel::translation_repository translations;
    std::unique_ptr<TdmZEL> app_database;

    std::vector<std::string> geometry_names;
    // Colour id -> texture id, filled while the colours are loaded; an entry is never replaced.
    std::map<std::string, std::string> color_textures;
    // Records the colour's texture id unless the colour has one already (or the pointer is empty).
    void set_color_texture(const std::string& texture_id, const refcount_ptr<zel::object_color>& color);
    // The texture id recorded for the colour; empty for none.
    std::string get_color_texture(const refcount_ptr<zel::object_color>& color) const;
    // The current design's texture parameter table (owned by its object space); null without a design.
    std::map<std::string, zel::object_color::texture_params>* get_texture_params_map();
    int room_height = 25000;
    int default_room_height = 25000;
    bool ask_room_height_at_start = false;
    int start_page_index = 0;

    std::string dealer_code, dealer_name, dealer_address, dealer_postcode, dealer_city, dealer_country,
        dealer_telephone, dealer_fax, dealer_email, dealer_website;
    int price_region = 0;
    std::string document_file;
    // The order record of the current design.
    admin::order order;
    // The program's layers; the room layer is registered first.
    zel::layers layers;

    std::unique_ptr<collection_manager> manager;
    std::string startup_collection_id;
    std::string command_line_file;
    std::string command_line_action;
    std::vector<std::pair<std::string, std::string>> print_options;
    std::vector<std::pair<std::string, std::string>> collection_parameters;
    // What the command line holds that the run cannot act on (command_line::refused).
    std::vector<std::string> command_line_refusals;
    refcount_ptr<collection> active_collection;
    zel::collection_definition collection_definition;
    int charge_percentage = 0;

    // Settings and run state.
    bool show_splash_screen = false;
    bool show_submenu = false;
    bool adjust_room_available = false;
    bool show_confirmations = false;
    bool disable_hwa = false;
    bool specular_highlights = false;
    bool shader_options = false;
    bool shaders_only = false;
    bool shadows_on = false;
    bool shader_cleanup_fix = false;
    bool quit_requested = false;
    bool non_orderly_exit = false;
    bool override_recovery = false;
    bool restored_from_undo = false;
    bool refresh_enabled = true;
    bool use_assistants = false;
    bool drag_wall_corners = false;
    bool color_based_selection = false;
    int start_monitor = -1; // the main window moves to this monitor when it exists
    std::string last_saved_undo;
    bool draw_contours = false;
    // The line-visibility switch: objects of hidden layers left out of the views instead of drawn as lines.
    bool hide_ghosts = false;
    int ruler_size = 0;
    int room_selector_wall_width = 0;
    std::string language;
    std::vector<std::string> export_names;
    int jpg_image_width = 594;
    int jpg_image_height = 841;
    bool feedback_enabled = false;
    bool main_menu_items_added = false;
    std::string feedback_text;
    std::string feedback_detail;
    int feedback_kind = 0;
    int feedback_position = 1;

    // What the main window acts on when it is created and shown.
    bool startup_failed = false;   // a needed folder could not be created
    bool start_minimised = false;  // "-print"
    bool terminate_requested = false; // start-up data could not be read
    int exit_status = 0;               // the program's exit status; non-zero after a failed batch run
    design_services* design = nullptr; // not owned; null: no design model yet
    startup_services* services = nullptr; // not owned
    // The host object given to plug-ins is built with these (not owned; set before init).
    QWidget* main_window = nullptr;
    QApplication* application = nullptr;

private:
    bool create_folders();
    void open_debug_log();
    void prepare_first_start();
    void read_collection_settings();
    // Stores the folder of `file` in `field` and under `name` in the active collection's section.
    void write_collection_folder(const std::string& file, std::string& field, const char* name);
    // A write to the settings file; a failure is logged and told to the user
    // (once a run), not thrown.
    template <class Write>
    void write_setting(Write write);

    std::vector<std::string> m_command_line;
    bool m_log_bound = false;
    bool m_settings_failure_told = false;
};
