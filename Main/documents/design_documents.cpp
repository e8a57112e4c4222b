// Design documents: the element tree of a design, saving it whole or not at
// all, loading it into the current design (which stays as it was when the
// file is not a proper design), undo snapshots, Save As and the question
// before a design is closed.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/app/host_window.h"
#include "Main/app/program_version.h"
#include "Main/collection/collection.h"
#include "Main/documents/design_file.h"
#include "Main/documents/file_utils.h"
#include "Main/documents/undo_object.h"
#include "Main/documents/xml_elements.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/exml.h"
#include "modelbase/xml/tag.h"
#include "platform/file/atomic_file.h"
#include "platform/ini/ini_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <regex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Written by build_document and demanded by every reader here that takes a design or its order.
// With another name, design files saved earlier would be refused.
constexpr const char* document_root = "ZEL2_Document";
constexpr const char* default_filter = "XML files (*.xml)|*.xml";
constexpr const char* default_extension = "xml";

// The result can be null when the collection does not offer this extension, so each caller tests
// it before use.
ext_collection_newloadsave* newloadsave_of(col_interface* collection)
{
    return find_extension<ext_collection_newloadsave>(collection, zel::extension_names::newloadsave);
}

// The ten dealer fields in the order of the dealer element.
template <class Global>
std::array<std::pair<const char*, decltype(&std::declval<Global&>().dealer_code)>, 10> dealer_element_fields(Global& g)
{
    // Works for any type with these ten members, here the global data and the design extras. A
    // const argument gives pointers to const strings. The pointers are good only as long as g
    // lives. Copies between two such tables go by index, so both sides must get their list from
    // here.
    return {{{"DealerCode", &g.dealer_code},
             {"DealerName", &g.dealer_name},
             {"DealerAddress", &g.dealer_address},
             {"DealerPostcode", &g.dealer_postcode},
             {"DealerCity", &g.dealer_city},
             {"DealerCountry", &g.dealer_country},
             {"DealerTelephone", &g.dealer_telephone},
             {"DealerEmail", &g.dealer_email},
             {"DealerFax", &g.dealer_fax},
             {"DealerWebsite", &g.dealer_website}}};
}

// Parses a whole file; a parse error names the file.
void parse_file_text(xml::tag& root, const std::string& text, const std::string& path)
{
    try {
        root.parse(text, xml::ignore_whitespace_between_elements);
    } catch (const EXML& e) {
        throw EXML(path + ": " + e.message(), e.line(), e.column(), e.offset());
    }
}

} // namespace

// ---- The document tree ----

xml::tag* design_model::build_version_tag() const
{
    // The caller owns the returned tag: build_document hands it to the root, read_design_elements
    // wraps it in a unique_ptr. Until then the parts are held by unique_ptr, so an exception on
    // the way leaks nothing. Without an active collection there is no "collection" element.
    auto info = std::make_unique<xml::tag>("version_info");
    const std::string program =
        m_global.arguments.empty() ? std::string("ZEL2") : file_name_only(m_global.arguments.front());
    auto application = std::make_unique<xml::tag>("application");
    zel::version(zel2_version(), "ZEL2 Main Application", program, "").write_to_xml(*application);
    info->add_subtag(application.release());
    if (m_global.active_collection) {
        const collection& active = *m_global.active_collection;
        auto element = std::make_unique<xml::tag>("collection");
        zel::version(active.get_version(), active.get_name(), active.get_file_name(), active.get_collection_id())
            .write_to_xml(*element);
        info->add_subtag(element.release());
    }
    return info.release();
}

zel::version design_model::read_application_version(const xml::tag& version_info)
{
    zel::version version;
    if (const xml::tag* element = version_info.get_subtag("application")) {
        version.read_from_xml(*element);
    }
    return version;
}

zel::version design_model::read_collection_version(const xml::tag& version_info)
{
    // A file without a "collection" element gives a version as constructed, not an error.
    // read_design_file compares collections only when the id found here is not empty.
    zel::version version;
    if (const xml::tag* element = version_info.get_subtag("collection")) {
        version.read_from_xml(*element);
    }
    return version;
}

void design_model::write_dealer_info(xml::tag& parent) const
{
    auto* info = new xml::tag("dealer_info");
    parent.add_subtag(info);
    for (const auto& [name, field] : dealer_element_fields(m_global)) {
        // The two mail elements are placed just before "DealerFax". They come from the settings
        // section named after the active collection and are not among the ten dealer fields, so
        // read_dealer_info does not read them back.
        if (std::string(name) == "DealerFax" && m_global.active_collection && m_global.settings) {
            const std::string section = m_global.active_collection->get_collection_id();
            add_text_element(*info, "DealerSendEmail", m_global.settings->read_string(section, "MAIL_FROM_ADDRESS", ""));
            add_text_element(*info, "DealerSendEmailName",
                             m_global.settings->read_string(section, "MAIL_FROM_NAME", ""));
        }
        add_text_element(*info, name, *field);
    }
}

// Holds the ten dealer fields alone, without the mail settings that write_dealer_info adds. The
// caller takes ownership of the tag.
xml::tag* design_model::build_dealer_info_tag() const
{
    auto info = std::make_unique<xml::tag>("dealer_info");
    for (const auto& [name, field] : dealer_element_fields(m_global)) {
        add_text_element(*info, name, *field);
    }
    return info.release();
}

void design_model::read_dealer_info(const xml::tag& root)
{
    const xml::tag* info = root.get_subtag("dealer_info");
    if (!info) {
        return;
    }
    // The current value serves as the default, so a field missing from the element keeps what it
    // had.
    for (const auto& [name, field] : dealer_element_fields(m_global)) {
        *field = zel::read_text_value(*info, name, *field);
    }
}

// Puts together everything a design file holds; readers find the parts by element name. Parts that
// do not exist at the moment (no extension, no object space, assistants switched off) are left out
// rather than written empty. The root carries the file name without its folder.
std::unique_ptr<xml::tag> design_model::build_document(const std::string& file_name) const
{
    auto root = std::make_unique<xml::tag>(document_root);
    root->set_value(file_name_only(file_name));
    root->add_subtag(build_version_tag());
    root->add_subtag(m_global.order.write_to_xml());
    add_integer_subtag(*root, "charge_percentage", m_global.charge_percentage);
    write_dealer_info(*root);
    if (ext_collection_newloadsave* newloadsave = newloadsave_of(collection_interface())) {
        auto data = std::make_unique<xml::tag>();
        newloadsave->write_collection_data(data.get());
        // Named after the plug-in has written, so the element has the name that
        // read_design_elements looks for, whatever the plug-in did with the tag's name.
        data->set_name("collection_data");
        root->add_subtag(data.release());
    }
    if (m_space) {
        auto space = std::make_unique<xml::tag>();
        m_space->write_to_xml(*space);
        root->add_subtag(space.release());
    }
    if (m_global.use_assistants && m_assistants) {
        auto assistants = std::make_unique<xml::tag>();
        m_assistants->write_to_xml(*assistants);
        root->add_subtag(assistants.release());
    }
    return root;
}

// ---- Writing ----

bool design_model::write_xml_text(const std::string& path, const std::string& text, bool durable)
{
    try {
        platform::write_file_atomically(
            path, text, durable ? platform::durability::synced : platform::durability::cached);
        m_last_save_error.clear();
        return true;
    } catch (const std::exception& e) {
        m_last_save_error = e.what();
        get_debug().log(DEBUG_ERROR, std::string("Unable to save xml file. ") + e.what());
        return false;
    }
}

// The text comes as a function so that an exception while the tree is built ends as an ordinary
// failed save. The text is complete before write_xml_text is called, so at that point the target
// has not been touched. Both kinds of failure leave their reason in m_last_save_error.
bool design_model::save_tree(const std::string& path, const std::function<std::string()>& text, bool durable)
{
    std::string written;
    try {
        written = text();
    } catch (const std::exception& e) {
        m_last_save_error = path + ": " + e.what();
        get_debug().log(DEBUG_ERROR, "Unable to save xml file. " + m_last_save_error);
        return false;
    }
    return write_xml_text(path, written, durable);
}

// Writes the file and records its name, but does not change which file the design belongs to or
// whether it counts as changed; save_as does that after a true result.
bool design_model::save_document(const std::string& path)
{
    // Named before the write begins: a save killed while it writes leaves its
    // temporary file there for the next start to remove.
    note_design_of_run(path);
    if (!save_tree(
            path, [&] { return xml_file_text(*build_document(path)); }, true)) {
        return false;
    }
    note_design_file(path);
    return true;
}

// Written without the flush to disk: a snapshot survives the end of the program, but need not
// survive a power failure.
bool design_model::save_snapshot_file(const fs::path& file)
{
    return save_tree(
        file.string(), [&] { return xml_file_text(*build_document(file.string())); }, false);
}

bool design_model::save_xml(const std::string& path, const xml::tag& root)
{
    return save_tree(
        path, [&] { return xml_file_text(root); }, true);
}

// ---- Reading ----

zel::type_counts design_model::read_design_elements(const xml::tag& root, const zel::version& application,
                                                    const zel::version& collection_version,
                                                    const std::string& source)
{
    // Must exist before the readers run, since its types() is the result: the types of the objects
    // that were left out.
    zel::unknown_type_report left_out;
    ext_collection_newloadsave* newloadsave = newloadsave_of(collection_interface());
    const bool with_assistants = m_global.use_assistants && m_assistants;

    // The design as it is, to put back when the file's cannot be read whole.
    std::unique_ptr<xml::tag> kept_data;
    // The current collection data, space and assistants are written to XML in memory before
    // anything is read. This stands outside the try block: if the keeping itself fails, the
    // exception leaves before a reader has run, and there is nothing to put back.
    if (newloadsave) {
        kept_data = std::make_unique<xml::tag>("collection_data");
        newloadsave->write_collection_data(kept_data.get());
    }
    xml::tag kept_space;
    if (m_space) {
        m_space->write_to_xml(kept_space);
    }
    xml::tag kept_assistants;
    if (with_assistants) {
        m_assistants->write_to_xml(kept_assistants);
    }

    zel::xml_read_source reading(source);
    try {
        if (newloadsave) {
            if (const xml::tag* data = root.get_subtag("collection_data")) {
                newloadsave->read_collection_data(data, application, collection_version);
            } else {
                // A file without collection data makes the plug-in start afresh, so that the data
                // of the design open until now does not stay behind in the new one.
                newloadsave->on_new_document();
            }
        }
        if (const xml::tag* space = root.get_subtag("object_space"); space && m_space) {
            m_space->read_from_xml(*space, application, collection_version);
        }
        if (const xml::tag* assistants = root.get_subtag("assistant_manager"); assistants && with_assistants) {
            m_assistants->read_from_xml(*assistants, application, collection_version);
        }
        return left_out.types();
    } catch (...) {
        // The kept XML was written a moment ago by this program and this collection, so it is read
        // back with their own versions. The file's versions could make the readers treat it as an
        // older format.
        const std::unique_ptr<xml::tag> own(build_version_tag());
        const zel::version own_application = read_application_version(*own);
        const zel::version own_collection = read_collection_version(*own);
        zel::xml_read_source restoring("the design before reading " + source);
        // Each part is put back on its own: a std::exception in one is logged, and the others
        // still get their turn. It also does not replace the error that began this, which the
        // final throw passes on to the caller.
        auto put_back = [&](const char* what, const std::function<void()>& read) {
            try {
                read();
            } catch (const std::exception& e) {
                get_debug().log(DEBUG_ERROR, std::string("The ") + what + " before reading " + source +
                                                 " could not be put back: " + e.what());
            }
        };
        if (newloadsave) {
            put_back("collection data", [&] {
                newloadsave->read_collection_data(kept_data.get(), own_application, own_collection);
            });
        }
        if (m_space) {
            put_back("design", [&] { m_space->read_from_xml(kept_space, own_application, own_collection); });
        }
        if (with_assistants) {
            put_back("assistants",
                     [&] { m_assistants->read_from_xml(kept_assistants, own_application, own_collection); });
        }
        throw;
    }
}

void design_model::report_left_out_types(const zel::type_counts& types, const std::string& source, report how)
{
    if (types.empty()) {
        return;
    }
    const std::string list = zel::describe_types(types);
    get_debug().log(DEBUG_ERROR, source + ": objects of types without a creator left out: " + list);
    if (how == report::user) {
        tell_user("UIGEN_WARNING", translate("UIWARN_TYPES_LEFT_OUT") + "\n" + list);
    }
}

namespace {

std::string with_values(std::string text, const std::vector<std::string>& values)
{
    // Marks are numbered from 1 and replaced from the highest down, as "%1" would otherwise also
    // hit the start of "%10". "%1: %2" with "Door" and "width" becomes "%1: width", then "Door:
    // width". The search goes on behind the inserted value, so a value that contains its own mark
    // cannot make the loop endless.
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
            text.replace(at, mark.size(), values[i]);
        }
    }
    return text;
}

} // namespace

std::string design_model::repair_in_words(const std::string& line) const
{
    // "<part> <id>, key <key>: <what>" (the part a type id or words): the
    // part by the name the user sees, the key in words, the value's repair
    // in the user's language. Other lines stay as they are.
    static const std::regex repaired("^(.+?)(?: (\\S+))?, key ([A-Za-z0-9_]+): (.*)$");
    std::smatch m;
    // For example, "CAB_BASE 12, key door_width: value "9999" is out of range; default 600 taken"
    // gives the part "CAB_BASE", the id "12", the key "door_width", and the rest as the repair.
    if (!std::regex_match(line, m, repaired)) {
        return line;
    }
    const std::string who = m[1].str();
    const std::string id = m[2].str();
    // A single word with an underscore counts as a type id and is not shown: the name starts empty
    // and must come from the object. Other words, such as "the order", serve as the name unless an
    // object is found.
    const bool type_id = who.find(' ') == std::string::npos && who.find('_') != std::string::npos;
    std::string name = type_id ? std::string() : who;
    // The id is looked up in the design as it now stands. If the line gave a type id, the object
    // found must be of that type; otherwise the message could name some other object that has the
    // same id.
    if (const zel::object* o = m_space && !id.empty() ? m_space->find_object(id) : nullptr;
        o && (!type_id || o->class_id() == who)) {
        name = o->get_display_name();
    }
    // Reached with nothing but blanks when no matching object was found or when its display name
    // is blank; a general wording then takes its place.
    if (name.find_first_not_of(' ') == std::string::npos) {
        name = translate("UIWARN_REPAIR_A_PART");
    }
    std::string key = m[3].str();
    std::replace(key.begin(), key.end(), '_', ' ');
    const std::string what = m[4].str();
    static const std::regex out_of_range("^value \"(.*)\" is out of range; default (.*) taken$");
    static const std::regex not_a_number("^value \"(.*)\" is not a number; default (.*) taken$");
    std::smatch v;
    // The translations get four marks: %1 the part, %2 the key, %3 the refused value, %4 the
    // default taken. The patterns must match the wording of the logged lines exactly; a line that
    // fits neither keeps its own wording behind the part and the key.
    if (std::regex_match(what, v, out_of_range)) {
        return with_values(translate("UIWARN_REPAIR_OUT_OF_RANGE"), {name, key, v[1].str(), v[2].str()});
    }
    if (std::regex_match(what, v, not_a_number)) {
        return with_values(translate("UIWARN_REPAIR_NOT_A_NUMBER"), {name, key, v[1].str(), v[2].str()});
    }
    return name + ", " + key + ": " + what;
}

void design_model::report_repairs(const std::vector<std::string>& lines, const std::string& source, report how)
{
    if (lines.empty() || how != report::user) {
        return;
    }
    // The lines name the file they were read from: the message names it
    // once. The log keeps each line as it was logged, with the parts' ids.
    constexpr std::size_t most_listed = 20;
    std::string list;
    for (std::size_t i = 0; i < lines.size() && i < most_listed; ++i) {
        std::string line = lines[i];
        // rfind with position 0 tests only the start of the line. The 2 added to the erased length
        // is for the colon and the blank.
        if (line.rfind(source + ": ", 0) == 0) {
            line.erase(0, source.size() + 2);
        }
        list += "\n- " + repair_in_words(line);
    }
    // With 23 repairs, 20 are listed and the last line says "3 more in the log".
    if (lines.size() > most_listed) {
        list += "\n- ... (" + std::to_string(lines.size() - most_listed) + " more in the log)";
    }
    tell_user("UIGEN_WARNING", translate("UIWARN_DESIGN_REPAIRED") + "\n" + source + list);
}

// Asks before a save that would lose objects, for two reasons: the design holds types that could
// not be read back, found by writing the space to XML and checking that, or types were already
// left out when the file was opened. With neither there is no question and the answer is true.
// "No" is preset, so a hasty key press does not save.
bool design_model::confirm_saving_without_types()
{
    zel::type_counts unreadable;
    if (m_space) {
        xml::tag element;
        m_space->write_to_xml(element);
        unreadable = zel::unreadable_types(element);
    }
    if (unreadable.empty() && m_left_out_types.empty()) {
        return true;
    }
    std::string text;
    if (!unreadable.empty()) {
        text += translate("UIWARN_TYPES_NOT_READABLE") + "\n" + zel::describe_types(unreadable) + "\n\n";
    }
    if (!m_left_out_types.empty()) {
        text += translate("UIWARN_TYPES_NOT_SAVED") + "\n" + zel::describe_types(m_left_out_types) + "\n\n";
    }
    text += translate("UIWARN_SAVE_ANYWAY");
    get_debug().log(DEBUG_ERROR, "Saving a design that loses objects: " + zel::describe_types(unreadable) +
                                     (m_left_out_types.empty() ? "" : "; left out when opened: ") +
                                     zel::describe_types(m_left_out_types));
    platform::ui::message_box box;
    box.caption = translate("UIGEN_WARNING");
    box.text = text;
    box.choice = platform::ui::buttons::yes_no;
    box.kind = platform::ui::icon::warning;
    box.default_answer = platform::ui::answer::no;
    return platform::ui::current_user_interaction().show_message(box) == platform::ui::answer::yes;
}

void design_model::report_load_error(const std::string& shown, const std::string& logged, report how)
{
    // Kept in each case, also when no message is shown: an unattended print takes its failure text
    // from here through last_load_error. The translated text goes only to the user.
    m_last_load_error = logged;
    get_debug().log(DEBUG_ERROR, logged);
    if (how == report::user) {
        platform::ui::message_box box;
        box.caption = translate("UIERR_TITLE");
        box.text = shown;
        box.choice = platform::ui::buttons::ok;
        box.kind = platform::ui::icon::error;
        platform::ui::current_user_interaction().show_message(box);
    }
}

// Everything goes into "read", and the method is const, so a file refused here has changed nothing
// in the open design. load_document puts the results to use later.
void design_model::read_design_file(const std::string& path, const std::string& text, design_file& read,
                                    admin::reconcile how) const
{
    parse_file_text(read.root, text, path);
    const xml::tag& root = read.root;
    if (root.get_name() != document_root) {
        throw EXML("Not a proper ZEL2 document, unable to load: " + path);
    }
    const xml::tag* info = root.get_subtag("version_info");
    if (!info) {
        throw EXML("No version info in file, unable to load: " + path);
    }
    read.application = read_application_version(*info);
    read.collection = read_collection_version(*info);
    // A design of another collection would lose every object this one does
    // not know, and a later save would write the loss over the file.
    if (m_global.active_collection && !read.collection.get_id().empty() &&
        read.collection.get_id() != m_global.active_collection->get_collection_id()) {
        // A file that names no collection gets past this test, and so does any file while no
        // collection is active.
        throw EXML("The design belongs to another collection (" + read.collection.get_id() +
                   "), unable to load: " + path);
    }
    col_interface* collection = collection_interface();

    // What the file holds beside the design itself.
    zel::xml_read_source reading(path);
    design_extras& extras = read.extras;
    if (const xml::tag* element = root.get_subtag("order")) {
        extras.order.read_from_xml(*element, how);
    }
    // Set after the element is read and also when there is none, so the order points to the file
    // that was opened.
    extras.order.set_file_path(path);
    // The value in the file comes first, then the collection's, then the current one. The limits
    // are those of int itself, so no whole number that fits an int is out of range.
    extras.charge_percentage = collection ? collection->get_charge_percentage() : m_global.charge_percentage;
    if (root.get_subtag("charge_percentage")) {
        extras.charge_percentage =
            zel::read_int_value(root, "charge_percentage", extras.charge_percentage, INT_MIN, INT_MAX);
    }
    // The fields start as copies of the current dealer's, and the file's values go over them. A
    // file with only "DealerName" thus changes the name and keeps the other nine.
    const auto from = dealer_element_fields(m_global);
    const auto to = dealer_element_fields(extras);
    for (std::size_t i = 0; i < from.size(); ++i) {
        *to[i].second = *from[i].second;
    }
    if (const xml::tag* element = root.get_subtag("dealer_info")) {
        for (const auto& [name, field] : to) {
            *field = zel::read_text_value(*element, name, *field);
        }
    }
}

design_model::design_extras design_model::current_extras() const
{
    design_extras extras;
    extras.order = m_global.order;
    extras.charge_percentage = m_global.charge_percentage;
    const auto from = dealer_element_fields(m_global);
    const auto to = dealer_element_fields(extras);
    for (std::size_t i = 0; i < from.size(); ++i) {
        *to[i].second = *from[i].second;
    }
    return extras;
}

// The counterpart of current_extras. The extras come by value, so their texts can be moved into
// the global data. The price region is not part of them and is asked of the collection each time.
void design_model::use_extras(design_extras extras)
{
    m_global.order = std::move(extras.order);
    m_global.charge_percentage = extras.charge_percentage;
    const auto from = dealer_element_fields(extras);
    const auto to = dealer_element_fields(m_global);
    for (std::size_t i = 0; i < from.size(); ++i) {
        *to[i].second = std::move(*from[i].second);
    }
    if (col_interface* collection = collection_interface()) {
        m_global.price_region = collection->get_price_region_id();
    }
}

bool design_model::load_document(const std::string& path, bool keep_history, report how)
{
    m_last_load_error.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // Named on the command line or in a list of recent files: the user learns that it is gone.
        report_load_error(translate("UIERR_FILEOPEN") + ":\n" + translate("UIERR_NO_SUCH_FILE") + " " + path,
                          "There is no such file: " + path, how);
        return false;
    }
    // A folder passes the exists test above but is not a regular file; it ends in the same message
    // as a file that cannot be read.
    const std::optional<std::string> text =
        fs::is_regular_file(path, ec) ? read_whole_file(path) : std::optional<std::string>();
    if (!text) {
        const std::string why = "Unable to read " + path;
        report_load_error(translate("UIERR_FILEOPEN") + ":\n" + why, why, how);
        return false;
    }
    try {
        design_file read;
        read_design_file(path, *text, read, admin::reconcile::with_database);
        // What the objects' readers repair (values out of range, ids naming
        // nothing, unknown lines) is told once the design stands.
        std::optional<error_collector> repairs(std::in_place);
        // The order of these two steps matters. read_design_elements puts the old design back when
        // it throws, and only after it succeeds do the order, charge and dealer fields change. The
        // other way round, a failed load would leave the new file's order with the old design.
        const zel::type_counts left_out = read_design_elements(read.root, read.application, read.collection, path);
        use_extras(std::move(read.extras));
        // The old history goes before push_snapshot_checked below, so the new history begins with
        // the design just loaded. With keep_history the snapshot is added to the existing history,
        // and the design keeps its file name and changed mark.
        if (!keep_history && m_undo) {
            m_undo->clear(true);
            m_design_files.clear();
        }
        m_left_out_types = left_out;
        report_left_out_types(left_out, path, how);
        if (ext_collection_newloadsave* newloadsave = newloadsave_of(collection_interface())) {
            newloadsave->after_load(read.application, read.collection);
        }
        // The lines are taken out before the collector ends. It ends here so that nothing logged
        // from now on is gathered as a repair.
        std::vector<std::string> repaired = repairs->lines();
        repairs.reset();
        // The objects of unknown types have their own message.
        std::erase_if(repaired, [](const std::string& line) {
            // report_left_out_types logs its line while the collector is still at work, so that
            // line is dropped here or the user would read it twice. The second text must stay the
            // same as the one logged there.
            return line.find(": Unknown object type: ") != std::string::npos ||
                   line.find(": objects of types without a creator left out: ") != std::string::npos;
        });
        report_repairs(repaired, path, how);
        push_snapshot_checked();
        note_design_file(path);
        if (!keep_history) {
            mark_unchanged();
            m_global.document_file = path;
            m_global.restored_from_undo = false;
            update_changed_mark();
            if (zel::host_window* w = window()) {
                w->document_changed();
            }
        }
        get_debug().log(DEBUG_TRACE, "Design loaded: " + path);
        // What a save of this file that was killed while it wrote left beside it.
        const fs::path loaded(path);
        for (const fs::path& removed :
             platform::remove_stale_temporaries(loaded.parent_path(), loaded.filename().string())) {
            get_debug().log(DEBUG_TRACE, "Removed what a save of an ended run left: " + removed.string());
        }
        return true;
    } catch (const EXML& e) {
        // The message of an EXML is shown to the user. For other exceptions the user gets only the
        // general text, and the detail goes to the log and to last_load_error.
        report_load_error(translate("UIERR_FILEOPEN") + ":\n" + e.message(), e.message(), how);
    } catch (const std::exception& e) {
        report_load_error(translate("UIERR_FILEOPEN"), e.what(), how);
    } catch (...) {
        report_load_error(translate("UIERR_FILEOPEN"), "unknown error", how);
    }
    return false;
}

// Puts back only what read_design_elements reads: the order, the charge percentage and the dealer
// fields stay as they are. Unlike load_document it lets errors out as exceptions, so the caller
// must be ready to catch them.
void design_model::load_snapshot(const fs::path& file)
{
    const std::optional<std::string> text = read_whole_file(file);
    if (!text) {
        throw std::runtime_error("Unable to read the undo snapshot " + file.string());
    }
    xml::tag root;
    parse_file_text(root, *text, file.string());
    if (root.get_name() != document_root) {
        return;
    }
    const xml::tag* info = root.get_subtag("version_info");
    if (!info) {
        throw EXML("No version info in file, unable to load: ");
    }
    report_left_out_types(
        read_design_elements(root, read_application_version(*info), read_collection_version(*info), file.string()),
        file.string(), report::user);
}

// A file that is missing or unreadable gives false without a message; one that is there but cannot
// be parsed is also reported to the user.
bool design_model::read_xml_file(const std::string& path, xml::tag& root)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    const std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        return false;
    }
    try {
        parse_file_text(root, *text, path);
        return true;
    } catch (const EXML& e) {
        report_load_error(translate("UIERR_FILEOPEN") + ":\n" + e.message(), e.message(), report::user);
    } catch (const std::exception& e) {
        report_load_error(translate("UIERR_FILEOPEN"), e.what(), report::user);
    }
    return false;
}

// Takes the order out of a design file without touching the open design. The file's collection and
// version are not checked, since no objects are read. Failures show no message: the result is
// false, and an exception is also logged.
bool design_model::read_order_from_document(const std::string& path, admin::order& order)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    const std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        return false;
    }
    try {
        xml::tag root;
        parse_file_text(root, *text, path);
        const xml::tag* element = root.get_name() == document_root ? root.get_subtag("order") : nullptr;
        if (!element) {
            return false;
        }
        zel::xml_read_source reading(path);
        order.read_from_xml(*element);
        order.set_file_path(path);
        return true;
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, "Order not read from " + path + ": " + e.what());
        return false;
    }
}

// ---- Save As and closing ----

bool design_model::confirm_overwrite(const std::string& path)
{
    platform::ui::message_box box;
    box.caption = translate("UIGEN_CONFIRM");
    box.text = file_name_only(path) + " " + translate("UIWARNING_FILEEXISTS");
    box.choice = platform::ui::buttons::yes_no;
    box.kind = platform::ui::icon::warning;
    return platform::ui::current_user_interaction().show_message(box) == platform::ui::answer::yes;
}

bool design_model::save_as(std::string file_name)
{
    // Asked first, so that a "no" ends the save before a name is chosen or a file is written.
    if (!confirm_saving_without_types()) {
        return false;
    }
    ext_collection_newloadsave* newloadsave = newloadsave_of(collection_interface());
    save_dialog.filter = newloadsave ? newloadsave->get_save_filter() : default_filter;
    save_dialog.default_extension = newloadsave ? newloadsave->get_default_extension() : default_extension;
    // A design restored from undo snapshots always goes through the dialog, even when a file name
    // was passed in, and the dialog then suggests no name. The flag is read once here because a
    // successful save resets it.
    const bool restored = m_global.restored_from_undo;
    // A read-only target cannot be saved to, so the name is dropped and the user picks another in
    // the dialog.
    if (!file_name.empty() && !restored && platform::is_read_only(file_name)) {
        file_name.clear();
    }
    bool chosen = false;
    if (file_name.empty() || restored) {
        save_dialog.initial_folder = m_global.design_folder();
        save_dialog.file_name = restored ? std::string() : m_global.document_file;
        const std::optional<std::string> picked =
            platform::ui::current_user_interaction().choose_file_to_save(save_dialog);
        if (!picked) {
            return false;
        }
        file_name = *picked;
        // Only a name picked in the dialog leads to the overwrite question. Saving to the name
        // passed in, such as the design's own file, replaces it without asking.
        chosen = true;
    }
    std::error_code ec;
    // "No" keeps the design unsaved: whoever asked to save it must not go on as if it were.
    if (chosen && fs::exists(file_name, ec) && !confirm_overwrite(file_name)) {
        return false;
    }
    if (!save_document(file_name)) {
        tell_save_failure("UIERR_FILESAVE");
        return false;
    }
    // From here on the file is written. The name, the restored flag and the changed mark are
    // touched only now, so a failed or cancelled save leaves the design as unsaved as it was.
    m_global.document_file = file_name;
    m_global.restored_from_undo = false;
    mark_unchanged();
    // The file now holds the design without those objects, so there is nothing more to lose and
    // the next save need not ask again.
    m_left_out_types.clear();
    if (m_global.active_collection) {
        m_global.write_last_used_path(file_name);
    }
    if (zel::host_window* w = window()) {
        w->document_saved();
    }
    return true;
}

bool design_model::confirm_close()
{
    // A recovered design has no history yet, and no file: it is unsaved work all the same.
    if (!m_global.show_confirmations || !has_unsaved_changes()) {
        // True means that closing may go on. With confirmations switched off this holds for a
        // changed design too, without a question.
        return true;
    }
    platform::ui::message_box box;
    box.text = translate("UIWARNING_SAVEFILE");
    box.choice = platform::ui::buttons::yes_no_cancel;
    const platform::ui::answer answer = platform::ui::current_user_interaction().show_message(box);
    if (answer == platform::ui::answer::cancel) {
        return false;
    }
    if (answer == platform::ui::answer::yes) {
        // Closing depends on the save: if the user cancels the dialog or the write fails, the
        // result is false and the design stays open. The answer "no" falls through to true and
        // gives up the changes.
        return save_as(m_global.document_file);
    }
    return true;
}

void design_model::clear_furniture()
{
    m_global.order.reset();
    if (m_space) {
        m_space->clear_furniture();
    }
    // The plug-in is told last, when the order and the space have already been cleared, so
    // whatever it does in on_clear_room starts from the emptied design.
    if (ext_collection_newloadsave* newloadsave = newloadsave_of(collection_interface())) {
        newloadsave->on_clear_room();
    }
}
