// The application object's settings file: start-up values, the keys written
// back, the per-collection section and the run-state values.
#include "Main/app/cls_global.h"

#include "Main/app/command_line.h"
#include "Main/app/settings_keys.h"
#include "Main/collection/collection.h"
#include "Main/documents/snapshot_files.h"
#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/user_interaction.h"

#include <array>

namespace key = settings_keys;

namespace {

// The settings file a start reads: the user's own, or before a first start the shipped default.
std::filesystem::path settings_file_at_start(const app_locations& where)
{
    // With an error code, exists does not throw; a file that cannot be examined counts as absent
    // and the shipped default is read.
    std::error_code ec;
    const std::filesystem::path own = where.root / "ZEL2.ini";
    return std::filesystem::exists(own, ec) ? own : where.default_settings;
}

// A display setting read before the application object exists; false when
// the file cannot be read (which the start-up reports when it reads it).
bool display_setting_at_start(const app_locations& where, const char* name)
{
    try {
        return platform::ini_file(settings_file_at_start(where)).read_bool(key::display, name, false);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool software_rendering_requested(const app_locations& where, const std::vector<std::string>& arguments)
{
    // Starts at 1 because argument 0 is the program's name. The option can only turn software
    // rendering on; without it the file's value decides.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == command_line_options::hwa) {
            return true;
        }
    }
    return display_setting_at_start(where, key::disable_hwa);
}

bool shader_options_requested(const app_locations& where, const std::vector<std::string>& arguments)
{
    // Software rendering rules the shader options out, as it does in load_settings; the two places
    // have to agree.
    return !software_rendering_requested(where, arguments) && display_setting_at_start(where, key::shader_options);
}

// Runs the given function on the settings file and lets no standard exception out, so callers need
// no handling of their own. They change their members before calling, and the new values hold for
// this run even when the file cannot be written.
template <class Write>
void cls_global::write_setting(Write write)
{
    try {
        write(*settings);
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Settings not written: ") + e.what());
        // Once a run: every later write would fail the same way.
        if (!m_settings_failure_told) {
            // Set before the message is shown, so a write that fails while it is open is logged
            // without a second message.
            m_settings_failure_told = true;
            // Before the translations are read, in English.
            platform::ui::tell(
                platform::ui::current_user_interaction(), translations.get_string_or("UIERR_TITLE", "Error"),
                translations.get_string_or("UIERR_SETTINGS",
                                           "The settings could not be saved; they hold only until the "
                                           "program ends.") +
                    "\n" + e.what(),
                platform::ui::icon::error);
        }
    }
}

namespace {

// Reads values of the settings file and notes each one that is there but not
// a number, with the value used instead.
class settings_reader
{
public:
    // Keeps references only: the file and the problem list must outlive the reader.
    settings_reader(const platform::ini_file& file, std::vector<std::string>& problems)
        : m_file(file), m_problems(problems)
    {
    }
    bool read_bool(const char* section, const char* name, bool default_value) const
    {
        check(section, name, default_value ? "1" : "0");
        return m_file.read_bool(section, name, default_value);
    }
    int read_int(const char* section, const char* name, int default_value) const
    {
        check(section, name, std::to_string(default_value));
        return m_file.read_int(section, name, default_value);
    }

private:
    // Finds an unreadable number by reading it twice with different defaults: 12 comes back as 12
    // both times, while a text that is no number comes back as 0 and then 1. A key that is absent
    // is no problem and is not noted. The text in used only goes into the message and must match
    // the default the caller reads with.
    void check(const char* section, const char* name, const std::string& used) const
    {
        // A value that is read takes neither default.
        if (m_file.value_exists(section, name) && m_file.read_int(section, name, 0) != m_file.read_int(section, name, 1)) {
            m_problems.push_back(std::string("[") + section + "] " + name + "=" +
                                 m_file.read_string(section, name, "") + ": not a number; " + used + " is used");
        }
    }

    const platform::ini_file& m_file;
    std::vector<std::string>& m_problems;
};

} // namespace

void cls_global::load_settings()
{
    // Emptied first, so that loading again does not repeat the earlier problems.
    settings_problems.clear();
    for (const std::string& line : settings->unreadable_lines()) {
        settings_problems.push_back(line + " (skipped)");
    }
    const settings_reader file(*settings, settings_problems);
    show_splash_screen = file.read_bool(key::debug, key::show_splash_screen, true);
    specular_highlights = file.read_bool(key::debug, key::specular_highlights, false);
    draw_contours = file.read_bool(key::debug, key::draw_contours, true);
    disable_hwa = file.read_bool(key::display, key::disable_hwa, false);
    shader_options = file.read_bool(key::display, key::shader_options, false);
    shaders_only = file.read_bool(key::display, key::shaders_only, false);
    // Software rendering overrides both shader settings whatever the file says. The members
    // themselves are cleared, so a later save_settings writes them back as off.
    if (disable_hwa) {
        shader_options = false;
        shaders_only = false;
    }
    shader_cleanup_fix = file.read_bool(key::display, key::shader_cleanup_fix, false);
    shadows_on = file.read_bool(key::display, key::shadows_on, false);
    show_submenu = file.read_bool(key::debug, key::show_submenu, false);
    show_confirmations = file.read_bool(key::debug, key::show_confirmations, true);
    ruler_size = file.read_int(key::display, key::ruler_size, 22);
    room_selector_wall_width = file.read_int(key::display, key::room_selector_wall_width, 3);
    language = settings->read_string(key::preferences, key::language, zel::language_names[2]);
    // The default is the member's present value, so the standard folders must be set before this
    // runs; a file without the key leaves them as they are. The same goes for order_folder.
    order_db_folder = settings->read_string(key::preferences, key::order_db_path, order_db_folder.string());
    order_folder = settings->read_string(key::preferences, key::order_path, order_folder.string());
    start_monitor = file.read_int(key::display, key::start_monitor, -1);
    // Every problem goes to the log here, which is what lets tell_settings_problems shorten its
    // list and point to the log for the rest.
    for (const std::string& problem : settings_problems) {
        get_debug().log(DEBUG_ERROR, "Settings file " + settings_file_path.string() + ": " + problem);
    }
    // The run state is the undo folder's, not this shared file's (see snapshot_files.h).
    find_unfinished_run();
}

bool cls_global::tell_settings_problems()
{
    // A print run gets no message to answer; its problems are in the log only. False means that
    // nothing was shown.
    if (settings_problems.empty() || command_line_action == command_line_options::print) {
        return false;
    }
    std::string list;
    constexpr std::size_t listed = 12;
    for (std::size_t i = 0; i < settings_problems.size() && i < listed; ++i) {
        list += "\n" + settings_problems[i];
    }
    // With 15 problems the message lists 12 and adds "3 more in the log"; with exactly 12 it adds
    // nothing.
    if (settings_problems.size() > listed) {
        list += "\n... (" + std::to_string(settings_problems.size() - listed) + " more in the log)";
    }
    // Cleared once the list is built, so a second call shows nothing until the settings are loaded
    // again.
    settings_problems.clear();
    // Before the translations are read, in English.
    platform::ui::tell(
        platform::ui::current_user_interaction(), translations.get_string_or("UIGEN_WARNING", "Warning"),
        translations.get_string_or("UIWARN_SETTINGS_UNREADABLE",
                                   "The settings file holds what the program cannot read; it is left "
                                   "as it is, and the standard values are used instead:") +
            "\n" + settings_file_path.string() + list,
        platform::ui::icon::warning);
    return true;
}

void cls_global::find_unfinished_run()
{
    // A run killed before it changed anything left nothing to recover; its
    // files go with those of the runs that ended orderly.
    const std::optional<std::filesystem::path> last =
        undo_files::last_snapshot_of_unfinished_run(undo_folder, true);
    // The second lookup drops the flag only to log a run that was passed over; its result never
    // leads to a recovery.
    if (!last) {
        if (const auto unchanged = undo_files::last_snapshot_of_unfinished_run(undo_folder)) {
            get_debug().log(DEBUG_TRACE, "Not recovered: " + unchanged->string() +
                                             " belongs to a run that changed nothing");
        }
    }
    // Both members are set from the same result, so non_orderly_exit is true only when a snapshot
    // was found to go with it. TdmOrderData::DataModuleCreate reads them to decide on recovery and
    // to log the file, so this must run before it.
    non_orderly_exit = last.has_value();
    last_saved_undo = last ? last->string() : std::string();
}

// Writes just these four keys in a single call. The other values load_settings reads, such as
// shadows_on or ruler_size, are not written here, and a change to them in memory does not reach
// the file this way.
void cls_global::save_settings()
{
    write_setting([this](platform::ini_file& f) {
        using platform::ini_file;
        f.write_strings({{key::preferences, key::language, language},
                         {key::display, key::disable_hwa, ini_file::bool_text(disable_hwa)},
                         {key::display, key::shader_options, ini_file::bool_text(shader_options)},
                         {key::display, key::shaders_only, ini_file::bool_text(shaders_only)}});
    });
}

void cls_global::set_language(const std::string& name)
{
    // Must precede save_settings, which writes this member. If the write fails, the new language
    // still applies until the program ends.
    language = name;
    translations.set_language(name);
    save_settings();
}

// Call only with an active collection, since its id names the section read; there is no test for
// one here.
void cls_global::read_collection_settings()
{
    const std::string section = active_collection->get_collection_id();
    last_used_path = settings->read_string(section, key::last_used_path, "");
    // Falls back to the path read just above, so the order of the two lines matters: a section
    // with no camera path of its own starts in the general folder.
    last_used_cam_path = settings->read_string(section, key::last_used_path_cam_settings, last_used_path);
    // Drawing images of 1 to 10000 pixels a side; another value keeps the standard size.
    const auto image_side = [&](const char* name, int standard) {
        // Read from the file directly, not through settings_reader, so a text that is no number
        // simply comes back as the standard size and is not logged. A number outside the range is:
        // a width of 0 or 20000 becomes 594, with a log line.
        const int value = settings->read_int(section, name, standard);
        if (value >= 1 && value <= 10000) {
            return value;
        }
        get_debug().log(DEBUG_ERROR, "Settings file " + settings_file_path.string() + ": [" + section + "] " + name +
                                         "=" + std::to_string(value) + ": not from 1 to 10000; " +
                                         std::to_string(standard) + " is used");
        return standard;
    };
    jpg_image_width = image_side(key::jpg_image_width, 594);
    jpg_image_height = image_side(key::jpg_image_height, 841);
}

namespace {

// The dealer fields with their keys in the collection's section.
template <class Global>
auto dealer_settings_fields(Global& g)
{
    // The one table behind both reading and writing, so a field added here is loaded and saved
    // alike; the array size has to grow with it. The pointers lead into g and are valid only as
    // long as it is.
    return std::array<std::pair<const char*, std::string*>, 8>{{
        {key::dealer_code, &g.dealer_code},
        {key::dealer_address, &g.dealer_address},
        {key::dealer_postcode, &g.dealer_postcode},
        {key::dealer_country, &g.dealer_country},
        {key::dealer_telephone, &g.dealer_telephone},
        {key::dealer_fax, &g.dealer_fax},
        {key::dealer_email, &g.dealer_email},
        {key::dealer_website, &g.dealer_website},
    }};
}

} // namespace

void cls_global::read_dealer_data()
{
    if (!active_collection) {
        return;
    }
    const std::string section = active_collection->get_collection_id();
    // A key that is missing sets its field to empty, so no dealer data of a previously active
    // collection stays behind.
    for (auto [name, field] : dealer_settings_fields(*this)) {
        *field = settings->read_string(section, name, "");
    }
}

void cls_global::write_dealer_data()
{
    if (!active_collection) {
        return;
    }
    const std::string section = active_collection->get_collection_id();
    write_setting([&](platform::ini_file& f) {
        // Gathered first and handed over in one write_strings call, so the eight fields go to the
        // file together. Empty fields are written too, which is how a cleared value replaces an
        // old one.
        std::vector<platform::ini_file::value> values;
        for (auto [name, field] : dealer_settings_fields(*this)) {
            values.push_back({section, name, *field});
        }
        f.write_strings(values);
    });
}

namespace {

// Gives the folder with a slash at its end: "/home/plans/a.txt" becomes "/home/plans/". A bare
// file name has no folder and gives an empty string, without a slash that would turn it into the
// root.
std::string folder_of(const std::string& file)
{
    std::string folder = std::filesystem::path(file).parent_path().string();
    return folder.empty() ? folder : folder + "/";
}

} // namespace

// The shared part of the two path writers: field is the member to update and name its key in the
// collection's section. Without an active collection there is no section to write to, so the
// member keeps its value as well.
void cls_global::write_collection_folder(const std::string& file, std::string& field, const char* name)
{
    if (!active_collection) {
        get_debug().log(DEBUG_ERROR, std::string("No active collection to store ") + name + " for");
        return;
    }
    // Updated before the write, which takes its text from this member; the folder is remembered
    // for this run even if the file cannot be written.
    field = folder_of(file);
    const std::string section = active_collection->get_collection_id();
    write_setting([&](platform::ini_file& f) { f.write_string(section, name, field); });
}

// Leaves last_used_cam_path alone; that one takes over this folder only as the default in
// read_collection_settings.
void cls_global::write_last_used_path(const std::string& file)
{
    write_collection_folder(file, last_used_path, key::last_used_path);
}

void cls_global::write_last_used_cam_path(const std::string& file)
{
    write_collection_folder(file, last_used_cam_path, key::last_used_path_cam_settings);
}
