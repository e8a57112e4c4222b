// The collection base: pictures, maps, language switch and help file.
#include "catalogue/plugin/dll_collection.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/debug.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/translation_repository.h"
#include "util/paths.h"

#include <QImage>

#include <utility>

namespace {

// The result is never a null pointer: after a failed load it is an image for which isNull() is
// true. Callers therefore test the image, not the pointer, to learn whether reading worked.
std::unique_ptr<QImage> load_picture(const std::filesystem::path& file, const char* failure)
{
    auto picture = std::make_unique<QImage>();
    if (!picture->load(QString::fromStdString(file.string()))) {
        get_debug().log(DEBUG_ERROR, failure + file.string());
    }
    return picture;
}

} // namespace

// Only stores its arguments and touches no file; both waiting flags start as true, so the pictures
// are read later. The host and the collection interface are kept as plain pointers and are not
// deleted here.
dll_collection::dll_collection(zel::p_interface* host, col_interface* collection_interface, std::string collection_id,
                               std::string logo_file, std::string splash_file, std::string help_name,
                               std::filesystem::path data_folder)
    : collection_id(std::move(collection_id)), host(host), collection_interface(collection_interface),
      help_name(std::move(help_name)), data_folder(std::move(data_folder)), logo_file(std::move(logo_file)),
      splash_file(std::move(splash_file))
{
}

// Defined here and not in the header because destroying the unique_ptr members needs the full
// QImage type, which the header only declares.
dll_collection::~dll_collection() = default;

void dll_collection::init() {}

// Frees the pictures only; the subcollections and drawing sections remain until the destructor.
void dll_collection::free()
{
    free_pictures();
}

void dll_collection::free_pictures()
{
    logo.reset();
    splash.reset();
    // Without clearing the flags, the next get_logo or get_splash would read the files again. As
    // it is, both answer null after this.
    logo_waits = false;
    splash_waits = false;
}

void dll_collection::read_waiting_logo() const
{
    if (!logo_waits) {
        return;
    }
    // Cleared before the load, so that a file that cannot be read is tried and logged once and not
    // at every ask. The members are mutable because the getters are const.
    logo_waits = false;
    logo = load_picture(data_folder / logo_file, "collection logo not found: ");
}

// The pointer belongs to the collection. A successful reload_logo destroys the image it points to,
// so ask again after a reload; blank_logo paints the same object and keeps the pointer valid.
QImage* dll_collection::get_logo() const
{
    read_waiting_logo();
    return logo.get();
}

QImage* dll_collection::get_splash() const
{
    if (splash_waits) {
        splash_waits = false;
        splash = load_picture(data_folder / splash_file, "collection splash not found: ");
    }
    return splash.get();
}

void dll_collection::blank_logo()
{
    // The waiting read is done first; otherwise the first ask after blanking would load the file
    // and bring the picture back.
    read_waiting_logo();
    if (!logo || logo->isNull()) {
        return;
    }
    // An 8-bit palette image, for example, is converted to 32 bits before painting, while images
    // of 24 or 32 bits are filled as they are.
    if (logo->depth() < 24) {
        // A palette need not hold white.
        *logo = logo->convertToFormat(QImage::Format_RGB32);
    }
    logo->fill(Qt::white);
}

void dll_collection::reload_logo()
{
    if (logo_waits) {
        return; // its first ask reads the file as it is then
    }
    // Loaded into a local first, so the present logo is replaced only once the new image proves
    // readable.
    std::unique_ptr<QImage> loaded = load_picture(data_folder / logo_file, "collection logo not found: ");
    if (!loaded->isNull()) {
        logo = std::move(loaded);
    }
}

const char* dll_collection::get_name()
{
    return name.c_str();
}

// The language must be set before the loop, since get_string answers in the current language. Each
// section keeps its translation key, so its name can be looked up afresh at every change.
void dll_collection::init_language(const std::string& language)
{
    catalogue_translations.set_language(language);
    for (auto& [key, section] : drawing_sections) {
        section->set_display_name(catalogue_translations.get_string(section->get_translation_key()));
    }
    for (auto& [key, sub] : subcollections) {
        sub->relabel();
    }
}

col_interface* dll_collection::get_interface()
{
    return collection_interface;
}

void dll_collection::add_subcollection(refcount_ptr<subcollection> added)
{
    if (added) {
        // The key is copied out before the move, which empties the pointer. A null subcollection
        // is ignored.
        std::string key = added->get_name_id();
        subcollections[key] = std::move(added);
    }
}

void dll_collection::init_subcollection_guis()
{
    for (auto& [key, sub] : subcollections) {
        sub->init_gui();
    }
}

void dll_collection::add_drawing_section(const std::string& key, refcount_ptr<printer::drawings_section> section)
{
    drawing_sections.emplace(key, std::move(section));
}

std::vector<refcount_ptr<printer::drawings_section>> dll_collection::get_drawing_sections() const
{
    std::vector<refcount_ptr<printer::drawings_section>> sections;
    for (const auto& [key, section] : drawing_sections) {
        sections.push_back(section);
    }
    return sections;
}

refcount_ptr<printer::drawings_section> dll_collection::find_drawing_section(const std::string& key) const
{
    auto found = drawing_sections.find(key);
    return found == drawing_sections.end() ? refcount_ptr<printer::drawings_section>() : found->second;
}

// With help name "guide" and language "German", the language is lowered to "german", the suffix DE
// matches and the file is guideDE.html in the data folder. A language outside the table gives
// guide.html. Whether the file exists is not checked.
std::string dll_collection::get_help_file() const
{
    static const std::pair<const char*, const char*> suffixes[] = {
        {"dutch", "NL"}, {"english", "EN"}, {"german", "DE"}, {"french", "FR"}};
    std::string file = help_name;
    std::string language = util::to_lower_ascii(catalogue_translations.get_language());
    for (const auto& [name, suffix] : suffixes) {
        if (language == name) {
            file += suffix;
            break;
        }
    }
    return (data_folder / (file + ".html")).string();
}

std::string dll_collection::get_plugin_version()
{
    return QUORVANE_FILE_VERSION;
}
