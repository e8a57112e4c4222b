// The application object's start-up steps and its destruction.
#include "Main/app/cls_global.h"
#include "Main/app/process_age.h"

#include "Main/app/app_database.h"
#include "Main/app/command_line.h"
#include "Main/app/design_services.h"
#include "Main/app/interface_impl.h"
#include "Main/app/first_start.h"
#include "Main/app/obj_mesh_import.h"
#include "Main/app/translations.h"
#include "Main/collection/collection_manager.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "platform/dll/dll.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/user_interaction.h"

#include <system_error>

namespace fs = std::filesystem;

// Takes the program from its folders and command line to an active collection, and takes it down
// again. init sets the paths, opens the log, loads the settings and has a collection chosen;
// setup_document loads the translations and builds the design model; post_init activates the
// chosen collection. The stages pass their results on through the object's members, so their order
// matters. Several failures are recorded in flags or in the log instead of being thrown, and the
// start goes on from there.
startup_services::~startup_services() = default;

cls_global::cls_global(app_locations where, std::vector<std::string> command_line)
    : locations(std::move(where)), m_command_line(std::move(command_line))
{
    // Guarantees a first entry standing for the program path, so the argument count below comes to
    // 0 and not -1.
    if (m_command_line.empty()) {
        m_command_line.emplace_back("ZEL2");
    }
}

cls_global::~cls_global()
{
    // A plug-in still loaded is released while the log and the settings exist.
    active_collection = refcount_ptr<collection>();
    // The collection reference is given up before the manager, and both before the libraries
    // loaded ahead are dropped.
    manager.reset();
    platform::dll::drop_loaded_ahead();
    // The colours loaded in this run look their names up in this object's translations.
    zel::clear_color_repositories();
    app_database.reset();
    settings.reset();
    // The debug log holds a plain pointer to debug_stream, a member that dies right after this
    // body. It is detached only if this object attached it.
    if (m_log_bound) {
        get_debug().set_stream(nullptr);
    }
}

void cls_global::init()
{
    application_folder = locations.root;
    help_file_prefix = (locations.data_folder / "help" / "ZEL-II_Applicatie-").string();
    settings_file_path = application_folder / "ZEL2.ini";
    settings = std::make_unique<platform::ini_file>(settings_file_path);
    save_folder = application_folder / "Save";
    quicksave_folder = save_folder / "Quicksaves";
    order_folder = application_folder / "Orders";
    order_db_folder = application_folder / "db";
    undo_folder = application_folder / "Undo";
    geometry_folder = locations.data_folder / "geometry";
    argument_count = static_cast<int>(m_command_line.size()) - 1;
    log_folder = application_folder / "logs";

    // Everything below needs these folders. On failure the manager stays null, which post_init
    // checks before it activates a collection.
    if (!create_folders()) {
        platform::ui::tell(platform::ui::current_user_interaction(), "ZEL2 Initialization error",
                           "Unable to create needed directories, terminating program");
        startup_failed = true;
        refresh_enabled = false;
        quit_requested = true;
        return;
    }

    // The log comes first so that a failed copy or build in the next step is written to debug.log,
    // and the default settings are put in place before load_settings runs.
    open_debug_log();
    prepare_first_start();
    load_settings();

    // The program path is not counted: "ZEL2 -print" gives 1, while the arguments list gets both
    // entries.
    argument_count = static_cast<int>(m_command_line.size()) - 1;
    for (const std::string& argument : m_command_line) {
        arguments.push_back(argument);
        log_trace("Command Line argument: " + argument);
    }

    manager = std::make_unique<collection_manager>(main_window, application, &translations);
    // The manager's host is known only by its interface here; a host of another type is simply not
    // given this object.
    if (auto* host = dynamic_cast<zel::interface_impl*>(&manager->get_host())) {
        host->set_global(this);
    }

    command_line parsed = parse_command_line(arguments);
    startup_collection_id = parsed.startup_collection_id;
    command_line_action = parsed.command_line_action;
    command_line_file = parsed.command_line_file;
    print_options = parsed.print_options;
    collection_parameters = parsed.collection_parameters;
    command_line_refusals = parsed.refused;
    override_recovery = parsed.override_recovery;
    // Comes after load_settings, so the switch wins over values from the settings file. Without it
    // the three flags keep what they had.
    if (parsed.hwa) {
        disable_hwa = true;
        shader_options = false;
        shaders_only = false;
    }
    if (command_line_action == command_line_options::print) {
        refresh_enabled = false;
        start_minimised = true;
    }

    log_trace("before select_collection, startup collectionid: " + startup_collection_id);
    // Must precede the loading ahead below, which takes the library's name from the chosen
    // definition.
    select_collection();
    // The chosen collection's library is loaded while the window is built (a
    // print run shows no window).
    if (command_line_action != command_line_options::print) {
        platform::dll::load_ahead(collection_definition.get_main_dll());
    }
}

bool cls_global::create_folders()
{
    std::error_code ec;
    if (!fs::is_directory(application_folder, ec)) {
        fs::create_directories(application_folder, ec);
        // Success is judged by the folder being there, not by the error code of the call that made
        // it.
        if (!fs::is_directory(application_folder, ec)) {
            return false;
        }
    }
    bool created = true;
    // The save folder stands before the quicksave folder inside it, because create_directory makes
    // one level only.
    for (const fs::path* folder : {&save_folder, &quicksave_folder, &order_folder, &undo_folder, &log_folder}) {
        if (fs::exists(*folder, ec)) {
            // A plain file bearing a folder's name counts as failure. After one failure no further
            // folder is created, and a later success cannot turn the result back to true.
            created = created && fs::is_directory(*folder, ec);
        } else if (created) {
            created = fs::create_directory(*folder, ec) && !ec;
        }
    }
    return created;
}

void cls_global::open_debug_log()
{
    // Opened for appending, so the lines of earlier runs stay. If the file can't be opened, the
    // log's stream is left as it was.
    debug_stream.open(log_folder / "debug.log", std::ios::out | std::ios::app);
    if (debug_stream.is_open()) {
        get_debug().set_stream(&debug_stream);
        m_log_bound = true;
    }
    // Channel 4 (trace) is written, channel 2 held back; errors are always written.
    get_debug().set_filter(DEBUG_ERROR, false);
    get_debug().set_filter(DEBUG_CLEANUP, true);
    get_debug().set_filter(DEBUG_TRACE, false);
}

void cls_global::prepare_first_start()
{
    // The two steps are guarded separately: without the default settings the database is still
    // built.
    try {
        provide_settings_file(locations.default_settings, settings_file_path);
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Default settings not copied: ") + e.what());
    }
    const fs::path database_file = application_folder / "db" / "ZEL2.sqlite";
    try {
        provide_application_database(locations.database_manifest, database_file);
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Application database not built: ") + e.what());
    }
    // Made even when the build failed, since creating it opens nothing; a missing file shows when
    // the first statement runs.
    app_database = std::make_unique<TdmZEL>(database_file);
}

void cls_global::setup_document()
{
    // Covers a call without a completed init; the path is the one prepare_first_start uses.
    if (!app_database) {
        app_database = std::make_unique<TdmZEL>(application_folder / "db" / "ZEL2.sqlite");
    }
    // A failure only raises the flag. The language, the model and the geometry are still set up
    // before anything acts on it.
    if (!load_translation_repository(*app_database, translations)) {
        terminate_requested = true;
    }
    set_language(language);
    document_file.clear();
    if (design) {
        design->setup_document_model();
    }
    if (services) {
        services->setup_document_model(*this);
    }
    // The geometry folder's models, before the main window lists them.
    import_obj_folder();
}

void cls_global::import_obj_folder()
{
    std::error_code ec;
    // With the error code passed, a missing geometry folder gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(geometry_folder, ec)) {
        // The comparison is case-sensitive: "chair.obj" is imported, "chair.OBJ" is passed over.
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".obj") {
            continue;
        }
        const std::string name = entry.path().filename().string();
        try {
            if (import_obj_mesh(entry.path(), name)) {
                geometry_names.push_back(name);
            }
        } catch (const std::exception& e) {
            // One bad model does not stop the start.
            get_debug().log(DEBUG_ERROR, "Geometry " + entry.path().string() + " not imported: " + e.what());
        }
    }
}

void cls_global::post_init()
{
    // An empty id means no collection was chosen; the view resources below are loaded all the
    // same.
    if (manager && !collection_definition.get_collection_id().empty()) {
        const std::string& id = collection_definition.get_collection_id();
        const zel::version& version = collection_definition.get_version();
        log_trace("post_init, activating collection: " + id + ", " + version.str());
        active_collection = manager->activate_collection(id, version);
        // A negative age is taken as unknown and leaves the trace line out.
        if (const long long age = process_age_ms(); active_collection && age >= 0) {
            log_trace("Collection active after " + std::to_string(age) + " ms");
        }
        read_collection_settings();
    }
    if (services) {
        services->load_view_resources(*this);
    }
}

void cls_global::set_color_texture(const std::string& texture_id, const refcount_ptr<zel::object_color>& color)
{
    if (color) {
        // emplace keeps the first entry: recording "t1" and then "t2" for one colour leaves "t1".
        color_textures.emplace(color->get_id(), texture_id);
    }
}

std::string cls_global::get_color_texture(const refcount_ptr<zel::object_color>& color) const
{
    if (!color) {
        return {};
    }
    // Looked up with find, so that asking for an unknown colour adds no empty entry, which would
    // block a later emplace.
    const auto found = color_textures.find(color->get_id());
    return found == color_textures.end() ? std::string() : found->second;
}

std::string cls_global::design_folder() const
{
    return last_used_path.empty() ? save_folder.string() : last_used_path;
}

std::string cls_global::camera_folder() const
{
    // Falls back in two steps: the last camera folder, then the last design folder, then the save
    // folder.
    return last_used_cam_path.empty() ? design_folder() : last_used_cam_path;
}

std::map<std::string, zel::object_color::texture_params>* cls_global::get_texture_params_map()
{
    zel::object_space* space = design ? design->get_object_space() : nullptr;
    // Null also when there is a design but it has no object space, so callers must test the
    // pointer.
    return space ? &space->get_texture_params_map() : nullptr;
}
