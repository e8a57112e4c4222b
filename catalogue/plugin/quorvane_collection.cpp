// The collection's construction, initialisation, release and language switch.
#include "catalogue/plugin/quorvane_collection.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/colour_texture_table.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/feedback.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/editing/context_help.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/plugin/frame_cats.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/context_help_handler.h"
#include "platform/ui/user_interaction.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <iterator>
#include <system_error>
#include <utility>

namespace {

struct section_row
{
    const char* key;
    const char* translation_key;
    bool active;
};

// The assistants' button pictures: name, file in the image folder.
constexpr std::pair<const char*, const char*> assistant_icon_files[] = {
    {"light_asst_std_icon", "icons/light_asst_ics.tga"},
    {"light_asst_std_icon_down", "icons/light_asst_icd.tga"},
    {"lowboard_asst_std_icon", "icons/lowboard_asst_ics.tga"},
    {"lowboard_asst_std_icon_down", "icons/lowboard_asst_icd.tga"},
};

constexpr section_row section_table[] = {
    {"0_FLOORPLAN", "GT_TOPVIEW", true},
    {"1_DOORS", "GT_DOORS", true},
    {"2_INTERIORS", "SUBCOL_1_INTERIORS", true},
    {"3_INTERIORS_CONSTRUCTION", "PRN_INTERIORS_CONSTRUCTION", false},
};

// Creates the subcollection, puts it into its holder and answers it for the map.
template <class S>
refcount_ptr<subcollection> make_into(refcount_ptr<S>& holder, const char* key)
{
    holder = refcount_ptr<S>(new S(key, &catalogue_translations));
    return refcount_ptr<subcollection>::dynamic_cast_from(holder);
}

// The article code rules as the worker read them: whether all could be read, and why not.
struct article_codes_read
{
    bool complete;
    std::string problem;
};

} // namespace

Quorvane_collection::Quorvane_collection(zel::p_interface* host, plugin_locations where,
                                         zel::ahead_task<TdmQuorvane::colour_rows> colour_rows)
    : dll_collection(host, &collection_interface, quorvane_collection_id, "logo.bmp", "Quorvane.bmp", "-none-",
                     where.data_folder),
      loaded_catalogue(std::move(where)), exporter(locations.settings_file)
{
    dmQuorvane = refcount_ptr<TdmQuorvane>(new TdmQuorvane(locations.database_file));
    // The article code rules are read meanwhile on a worker thread, through a
    // connection of its own: nothing here reads or fills their repositories
    // until they are asked for (and read here if the worker has not begun),
    // and a failure is thrown from the ask.
    zel::ahead_task<article_codes_read> article_codes([file = locations.database_file] {
        TdmQuorvane reader(file);
        const bool complete = reader.load_article_code_repository();
        return article_codes_read{complete, reader.article_code_problem()};
    });
    // The catalogue's and the retailer's texts are read meanwhile on another
    // worker, through a connection of its own, while the colours, their
    // textures and the assistants' icons are read here: these only keep a
    // pointer to the catalogue's texts, and nothing reads a text before the
    // ask below (which reads them itself if the worker has not begun). A
    // failure to read them is thrown from the ask, ahead of any failure of
    // the colours, as when they were read first.
    zel::ahead_task<void> translations([file = locations.database_file, retailer = &retailer_translations] {
        TdmQuorvane reader(file);
        reader.load_translations(&catalogue_translations);
        reader.load_retailer_translations(retailer);
    });
    try {
        dmQuorvane->load_colour_repository(locations.image_folder(), colour_rows.get());
        ahead_workers.add(colour_rows.take_worker());
        register_colour_textures(locations.image_folder() / "textures");
        load_assistant_icons();
    } catch (...) {
        translations.get();
        throw;
    }
    translations.get();
    ahead_workers.add(translations.take_worker());
    const article_codes_read codes = article_codes.get();
    ahead_workers.add(article_codes.take_worker());
    if (!codes.complete) {
        note_start_problem("The article code rules of the catalogue database " + locations.database_file.string() +
                           " cannot all be read (" + codes.problem +
                           "): articles whose rule is missing get no article code.");
    }
    dmQuorvane->load_accessory_categories(accessory_categories, accessory_index);
    extra_object_root = refcount_ptr<zel::eoo_object_category>(
        new zel::eoo_object_category("EOO_CAT_ROOT", "EOO_CAT_ROOT", &catalogue_translations));
    dmQuorvane->load_extra_object_structure(extra_object_root);
    create_catalogue_window();
    mainmenu.create_items();
    print.create_frame();
    register_grip_meshes();
    try {
        load_collection_constants();
        set_feedback_image_folder((locations.data_folder / "img" / "Feedback").string() + "/");
        create_drawing_sections();
        register_all_classes(zel::get_object_factory());
        register_eo_classes(zel::get_eo_object_factory());
        register_assistant_classes(zel::get_assistant_factory());
        set_name("Quorvane");
    } catch (...) {
        unregister_all_classes();
        release_catalogue_window();
        throw;
    }
}

Quorvane_collection::~Quorvane_collection()
{
    release_catalogue_window();
}

void Quorvane_collection::init()
{
    init_layers(get_host());
    add_subcollection(make_into(interiors, "SUBCOL_1_INTERIORS"));
    add_subcollection(make_into(doors, "SUBCOL_2_DOORS"));
    add_subcollection(make_into(turningdoors, "SUBCOL_3_TURNING_DOORS"));
    add_subcollection(make_into(brekko, "SUBCOL_5_BREKKO"));
    add_subcollection(make_into(velmo, "SUBCOL_7_VELMO"));
    add_subcollection(make_into(brantel, "SUBCOL_8_BRANTEL"));
    add_subcollection(make_into(various, "SUBCOL_8_PELLAM"));
}

void Quorvane_collection::free()
{
    release_layers();
    mainmenu.release_items();
    print.release_frame();
    release_catalogue_window();
    zel::menus::collection_help_handler().release();
}

void Quorvane_collection::init_language(const std::string& language)
{
    dll_collection::init_language(language);
    mainmenu.relabel();
    print.relabel();
    // The context menus' help page in the new language.
    zel::menus::collection_help_handler().set_file_name(get_help_file());
}

void Quorvane_collection::open_plugin_document(const std::string& relative_path, const std::string& anchor) const
{
    std::filesystem::path file = locations.data_folder / relative_path;
    // A document that is not there, or that the desktop does not open, is told with its file.
    const auto tell = [&file](const char* key, const char* logged) {
        get_debug().log(DEBUG_ERROR, logged + file.string());
        platform::ui::tell(platform::ui::current_user_interaction(), catalogue_translations.get_string("UICM_HELP"),
                           catalogue_translations.get_string(key) + "\n" + file.string(),
                           platform::ui::icon::warning);
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        tell("UIMSG_DOCUMENT_MISSING", "Plug-in document not found: ");
        return;
    }
    if (!QGuiApplication::instance()) {
        return;
    }
    // The path travels as a URL, never through a shell.
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (!anchor.empty()) {
        url.setFragment(QString::fromStdString(anchor));
    }
    if (!QDesktopServices::openUrl(url)) {
        tell("UIMSG_DOCUMENT_NOT_OPENED", "Plug-in document could not be opened: ");
    }
}

std::array<interface_extension*, 11> Quorvane_collection::get_extensions_in_order()
{
    return {&mainmenu, &newloadsave, &order_settings, &adjustroom, &print,   &mail,
            &ui,       &cmdline,     &tools_3d,       &exporter,   &assistants};
}

void Quorvane_collection::set_edition(int new_edition)
{
    edition = new_edition;
    use_retailer_texts(edition == edition_retailer);
    switch (edition) {
    case edition_retailer:
    case edition_without_prices:
    case edition_without_logo:
        blank_logo();
        break;
    case edition_regular:
        reload_logo();
        break;
    default:
        break;
    }
}

void Quorvane_collection::use_retailer_texts(bool use)
{
    if (use && replaced_texts.empty()) {
        for (const auto& [key, retailer] : retailer_translations.get_entries()) {
            zel::dict_entry* own = catalogue_translations.get_dict_entry(key);
            if (!own) {
                continue;
            }
            replaced_texts.emplace(key, std::make_unique<zel::dict_entry>(*own));
            for (int language = 0; language < zel::language_count; ++language) {
                own->set_text(language, retailer->get_text(language));
            }
        }
    } else if (!use) {
        for (auto& [key, original] : replaced_texts) {
            if (zel::dict_entry* own = catalogue_translations.get_dict_entry(key)) {
                *own = *original;
            }
        }
        replaced_texts.clear();
    }
}

const std::vector<std::pair<const char*, const char*>>& Quorvane_collection::assistant_icon_table()
{
    static const std::vector<std::pair<const char*, const char*>> table(std::begin(assistant_icon_files),
                                                                        std::end(assistant_icon_files));
    return table;
}

void Quorvane_collection::load_assistant_icons()
{
    for (const auto& [name, file] : assistant_icon_table()) {
        assistant_icons.insert_or_assign(name, load_texture_reference((locations.image_folder() / file).string(), name));
    }
}

void Quorvane_collection::create_drawing_sections()
{
    for (const section_row& row : section_table) {
        refcount_ptr<printer::drawings_section> section(new printer::drawings_section(row.translation_key));
        section->set_active(row.active);
        add_drawing_section(row.key, section);
    }
}
