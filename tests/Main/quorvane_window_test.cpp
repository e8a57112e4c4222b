// The main window with the real catalogue plug-in: started in-process on the
// staged installation (its collection definition names the built plug-in), the
// first show activates Quorvane and builds one tab page per subcollection.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/collection/collection.h"
#include "Main/forms/TfMain.h"
#include "platform/dll/dll.h"
#include "platform/ui/qt/tab_control.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"
#include "support/scoped_home.h"

#include <gtest/gtest.h>

namespace Main_quorvane_window_test {

TEST(quorvane_window, FirstShowActivatesTheCatalogueAndBuildsItsPages)
{
    zeltest::scoped_home home;
    setenv("ZEL2_DATA", QUORVANE_STAGE_DIR, 1);
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    {
        cls_global global(app_locations::from_environment(), {"/opt/zel2/bin/ZEL2"});
        pending_design_services design(global);
        global.design = &design;
        TfMain window(global);
        window.FormCreate();
        window.FormShow();

        ASSERT_TRUE(global.active_collection);
        EXPECT_EQ(global.active_collection->get_collection_id(), "001001");
        // The room page and one page per subcollection of the catalogue.
        const auto subcollections = global.active_collection->get_subcollection_names();
        EXPECT_EQ(subcollections.size(), 7u);
        EXPECT_EQ(window.pcMainTabs->count(), 1 + static_cast<int>(subcollections.size()));
        for (int i = 1; i < window.pcMainTabs->count(); ++i) {
            EXPECT_FALSE(window.pcMainTabs->tabText(i).isEmpty()) << "page " << i;
        }
        window.FormClose();
    }
    unsetenv("ZEL2_DATA");
    EXPECT_EQ(zeltest::missing_in_order(zeltest::log_file_lines(home.logs() / "debug.log"), {"post_init, activating collection: 001001",
                                                      "collection constructor end"}),
              "");
    EXPECT_FALSE(platform::dll::is_mapped(QUORVANE_PLUGIN));
}

} // namespace Main_quorvane_window_test
