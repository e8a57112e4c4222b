// The program's own loader activates Quorvane from the staged collection
// definition, headless, and unloads it again.
#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/collection/collection_manager.h"
#include "modelbase/printer/drawings_section.h"
#include "platform/dll/dll.h"
#include "plugin_test_support.h"
#include "util/paths.h"

#include <gtest/gtest.h>

namespace qrvtest {
namespace {

TEST(plugin_activation, collection_manager_activates_quorvane_from_the_staged_definition)
{
    scoped_home home;
    app_locations where = app_locations::from_environment();
    ASSERT_EQ(util::shipped_data_dir(), std::filesystem::weakly_canonical(QUORVANE_STAGE_DIR));
    {
        collection_manager manager(nullptr, nullptr, nullptr);
        manager.read_definitions(where.collections_folder, "*.zcd");
        ASSERT_EQ(manager.get_collection_ids(), std::vector<std::string>{"001001"});
        refcount_ptr<collection> active = manager.activate_collection("001001", zel::version(QUORVANE_EXPECTED_VERSION));
        ASSERT_TRUE(active);
        EXPECT_EQ(active->get_name(), "Quorvane");
        EXPECT_EQ(active->get_collection_id(), "001001");
        EXPECT_EQ(active->get_version(), QUORVANE_EXPECTED_VERSION);
        EXPECT_EQ(active->get_subcollection_names().size(), 7u);
        EXPECT_EQ(active->get_subcollection("SUBCOL_8_PELLAM")->get_name_id(), "SUBCOL_8_PELLAM");
        active->init_language("French");
        active->init_gui();
        col_interface* collection_interface = active->get_collection_interface();
        EXPECT_NE(find_extension<ext_collection_ui>(collection_interface, zel::extension_names::ui), nullptr);
        EXPECT_EQ(collection_interface->get_drawing_sections().front()->get_display_name(), "Vue de dessus");
        EXPECT_TRUE(platform::dll::is_mapped(active->get_file_name()));
        manager.free_all();
    }
    EXPECT_FALSE(platform::dll::is_mapped(plugin_file));
}

TEST(plugin_activation, program_start_activates_quorvane_as_its_only_collection)
{
    scoped_home home;
    {
        cls_global global(app_locations::from_environment(), {"/opt/zel2/bin/ZEL2"});
        global.init();
        global.setup_document();
        global.post_init();
        ASSERT_TRUE(global.active_collection);
        EXPECT_EQ(global.active_collection->get_name(), "Quorvane");
        EXPECT_EQ(global.active_collection->get_collection_id(), "001001");
    }
    EXPECT_FALSE(platform::dll::is_mapped(plugin_file));
}

} // namespace
} // namespace qrvtest
