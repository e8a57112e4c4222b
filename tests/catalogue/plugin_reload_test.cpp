// The built plug-in driven through its entry points in the program's order by
// a host with a real layer registry and design, in a widget application:
// subcollections with their categories, extensions narrowed across the
// library boundary, languages, texts, the charge percentage in the user's
// qrv.ini, the Tools menu, the command line and the Brantel layer rule; then
// freed and unloaded, after which nothing of the program points into the
// plug-in, and loaded and used once more in the same process.
#include "Common/collection/col_interface.h"
#include "Common/collection/entry_points.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "platform/dll/dll.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "plugin_test_support.h"
#include "program_host.h"
#include "widget_application.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <link.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace qrvtest::catalogue_plugin_reload_test {

namespace entry = zel::entry;
namespace fs = std::filesystem;

// The address ranges of a loaded library's segments.
struct mapped_ranges
{
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;

    bool contains(const void* p) const
    {
        const auto address = reinterpret_cast<std::uintptr_t>(p);
        for (const auto& [begin, end] : ranges) {
            if (address >= begin && address < end) {
                return true;
            }
        }
        return false;
    }
};

mapped_ranges ranges_of(const std::string& library)
{
    struct search
    {
        std::string path;
        mapped_ranges found;
    } s{fs::canonical(library).string(), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<search*>(data);
            std::error_code ec;
            if (!info->dlpi_name || fs::weakly_canonical(info->dlpi_name, ec).string() != s->path) {
                return 0;
            }
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type == PT_LOAD) {
                    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                    s->found.ranges.emplace_back(begin, begin + segment.p_memsz);
                }
            }
            return 1;
        },
        &s);
    return s.found;
}

template <class Factory>
std::set<std::string> keys_of(const Factory& factory)
{
    std::set<std::string> keys;
    for (const auto& [key, creator] : factory) {
        keys.insert(key);
    }
    return keys;
}

struct program_state
{
    std::set<std::string> objects, eo_objects, assistants;
    std::size_t colours;

    static program_state now()
    {
        return {keys_of(zel::get_object_factory()), keys_of(zel::get_eo_object_factory()),
                keys_of(zel::get_assistant_factory()), zel::get_color_repos().size()};
    }
    friend bool operator==(const program_state&, const program_state&) = default;
};

class plugin_reload : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensure_widget_application(); }

    scoped_home home;
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
};

// What the program does with a started plug-in, checked as it goes.
void use_the_plugin(bound_plugin& plugin, program_host& host, platform::ui::scripted_user_interaction& ui,
                    const fs::path& root, int charge)
{
    // The program's order: start, name, id, version, map; later language and GUI.
    plugin.init_zellib(&host);
    EXPECT_STREQ(plugin.get_name(), "Quorvane");
    std::string id;
    plugin.get_collection_id(&id);
    EXPECT_EQ(id, "001001");
    const subcollection_map* map = plugin.get_map();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->size(), 7u);
    plugin.init_language("Dutch");
    plugin.init_gui();

    // Subcollections, categories and their layers, read through the program's bases.
    const std::vector<std::pair<const char*, std::vector<std::string>>> pages = {
        {"SUBCOL_1_INTERIORS", {"Vardun 19 mm nieuw", "Vardun 22 mm", "Vardun 38 mm", "Accessoires", "Vardun 19 mm"}},
        {"SUBCOL_2_DOORS",
         {"Lumo Plus", "Ostrel", "Tarvel zonder kader", "Arlen", "Selvi", "Betimmering", "Accessoires"}},
        {"SUBCOL_3_TURNING_DOORS", {"Halvo draaideuren", "Halvo Deluxe"}},
        {"SUBCOL_5_BREKKO", {"Brekko"}},
        {"SUBCOL_7_VELMO", {"Velmo-In", "Velmo-Up"}},
        {"SUBCOL_8_BRANTEL", {"Hangkasten"}},
        {"SUBCOL_8_PELLAM", {"Pellam commode", "Boekenkast Sennet", "Wand"}},
    };
    for (const auto& [key, captions] : pages) {
        std::vector<std::string> got;
        for (const auto& category : map->at(key)->get_categories()) {
            got.push_back(category->get_display_name());
            EXPECT_NE(category->get_frame(), nullptr) << key;
        }
        EXPECT_EQ(got, captions) << key;
    }
    EXPECT_EQ(map->at("SUBCOL_1_INTERIORS")->get_default_category_index(), 1);
    EXPECT_EQ(map->at("SUBCOL_2_DOORS")->get_default_category_index(), 1);
    EXPECT_EQ(map->at("SUBCOL_3_TURNING_DOORS")->get_default_category_index(), 0);

    // The Brantel layer rule with the fronts box unticked, in the program's registry.
    subcollection& brantel = *map->at("SUBCOL_8_BRANTEL");
    refcount_ptr<parts_category> hanging = brantel.get_categories().front();
    auto* show_fronts = hanging->get_frame()->findChild<QCheckBox*>("cbShowFronts");
    ASSERT_NE(show_fronts, nullptr);
    show_fronts->setChecked(false);
    const int fronts = map->at("SUBCOL_2_DOORS")->get_layer_index();
    const int interiors = map->at("SUBCOL_1_INTERIORS")->get_layer_index();
    ASSERT_TRUE(brantel.handles_layers(hanging));
    const int refreshes = host.refreshes;
    brantel.manage_layer_activation(hanging);
    EXPECT_TRUE(host.layer_registry.enabled(interiors));
    EXPECT_FALSE(host.layer_registry.enabled(fronts));
    EXPECT_EQ(host.refreshes, refreshes + 1);

    // Extensions narrowed across the boundary, names byte for byte.
    col_interface* collection_interface = plugin.get_collection_interface();
    ASSERT_NE(collection_interface, nullptr);
    namespace names = zel::extension_names;
    EXPECT_NE(find_extension<ext_collection_mainmenu>(collection_interface, names::mainmenu), nullptr);
    EXPECT_NE(find_extension<ext_collection_newloadsave>(collection_interface, names::newloadsave), nullptr);
    EXPECT_NE(find_extension<ext_collection_order_settings>(collection_interface, names::order_settings), nullptr);
    EXPECT_NE(find_extension<ext_collection_adjustroom>(collection_interface, names::adjustroom), nullptr);
    EXPECT_NE(find_extension<ext_collection_print>(collection_interface, names::print), nullptr);
    EXPECT_NE(find_extension<ext_collection_ui>(collection_interface, names::ui), nullptr);
    EXPECT_NE(find_extension<ext_collection_3dtools>(collection_interface, names::tools_3d), nullptr);
    EXPECT_NE(find_extension<ext_collection_export>(collection_interface, names::exporter), nullptr);
    EXPECT_NE(collection_interface->get_extension(names::mail), nullptr);
    EXPECT_NE(find_extension<ext_collection_assistants>(collection_interface, names::assistants), nullptr);
    for (const auto& [name, extension] : collection_interface->get_extensions()) {
        EXPECT_EQ(extension->get_name(), name);
    }
    EXPECT_EQ(collection_interface->get_extensions().size(), 10u) << "no mail extension without fixed settings";
    EXPECT_TRUE(collection_interface->is_language_supported("spanish"));
    EXPECT_FALSE(collection_interface->is_language_supported("Italian"));
    EXPECT_NE(collection_interface->get_text("TEXT_PLAIN"), "");

    // The charge percentage goes into the user's qrv.ini only when asked.
    collection_interface->set_charge_percentage(charge, false);
    EXPECT_EQ(collection_interface->get_charge_percentage(), charge);
    const fs::path settings = root / "qrv.ini";
    EXPECT_NE(platform::ini_file(settings).read_int("billing", "charge_percentage", -1), charge);
    collection_interface->set_charge_percentage(charge, true);
    EXPECT_EQ(platform::ini_file(settings).read_int("billing", "charge_percentage", -1), charge);

    // Menu 5, and the QTX export's dialog, closed with OK.
    auto* menu = find_extension<ext_collection_mainmenu>(collection_interface, names::mainmenu);
    std::vector<std::string> items;
    for (QAction* item : menu->get_menu_items(5)) {
        items.push_back(item->objectName().toStdString());
    }
    EXPECT_EQ(items,
              (std::vector<std::string>{"mi_separator", "mi_order_settings", "mi_separator2", "mi_production_drawings",
                                        "mi_qtx_export", "mi_extra_orderable_objects"}));
    std::string opened;
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->objectName().toStdString();
            dialog->accept();
        }
    });
    menu->get_menu_items(5)[4]->trigger(); // the QTX export
    EXPECT_EQ(opened, "fQTXExport");
    EXPECT_EQ(host.undo_steps, 0);

    // The command line: only a folder is fine, a folder outside is refused.
    auto* cmdline = find_extension<ext_collection_cmdline>(collection_interface, names::cmdline);
    ASSERT_NE(cmdline, nullptr);
    EXPECT_TRUE(cmdline->handle_arguments({{"-drwsaveloc", root.string()}}));
    ui.answer_message(platform::ui::answer::ok, "-drwsaveloc");
    EXPECT_FALSE(cmdline->handle_arguments({{"-proddrw", "sloped_door"}}));

    // An object made through the registry carries the plug-in's translations.
    std::unique_ptr<zel::eo_object> sized(zel::create_eo_object(zel::EO_SIZED_CLASS_ID));
    ASSERT_TRUE(sized);
    EXPECT_TRUE(ranges_of(plugin_file).contains(sized->get_repository()));
}

TEST_F(plugin_reload, after_the_unload_nothing_of_the_program_points_into_the_plugin_and_it_loads_again)
{
    program_host host;
    const program_state before = program_state::now();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("load " + std::to_string(round));
        {
            bound_plugin plugin;
            use_the_plugin(plugin, host, ui, home.root(), 10 + round);
            const mapped_ranges plugin_memory = ranges_of(plugin_file);
            ASSERT_FALSE(plugin_memory.ranges.empty());
            EXPECT_NE(program_state::now(), before) << "the plug-in filed its classes";

            // The panelling frame places an end side: the plug-in's tool is in the view.
            const subcollection_map* map = plugin.get_map();
            QPointer<QWidget> paneling(map->at("SUBCOL_2_DOORS")->get_categories().at(5)->get_frame());
            ASSERT_FALSE(paneling.isNull());
            auto* end_side_button = paneling->findChild<QToolButton*>("sbEndSide");
            auto* board_22mm = paneling->findChild<QAction*>("mi22mm");
            ASSERT_TRUE(end_side_button && board_22mm);
            end_side_button->click();
            board_22mm->trigger();
            ASSERT_NE(host.handler, nullptr);
            EXPECT_EQ(host.space.get_objects().size(), 1u) << "the place box";

            plugin.free_zellib();
            EXPECT_TRUE(paneling.isNull()) << "the catalogue window and its frames go before the unload";
            EXPECT_EQ(host.handler, nullptr) << "the view's neutral tool replaced the plug-in's";
            EXPECT_TRUE(host.space.get_objects().empty());
            EXPECT_EQ(program_state::now(), before);
            for (int index = 0; index < host.layer_registry.size(); ++index) {
                EXPECT_FALSE(host.layer_registry.is_registered(index)) << index;
            }
            for (const auto& [id, colour] : zel::get_color_repos()) {
                EXPECT_FALSE(plugin_memory.contains(colour->get_repository())) << id;
            }
            plugin.library.free();
        }
        EXPECT_FALSE(platform::dll::is_mapped(plugin_file));
        EXPECT_EQ(host.live_layers(), 0u);
    }
}

} // namespace qrvtest::catalogue_plugin_reload_test
