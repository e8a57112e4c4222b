// The main window with the real catalogue plug-in: started in-process on the
// staged installation (its collection definition names the built plug-in), the
// first show activates Quorvane and builds one tab page per subcollection. On
// an installation of its own, the catalogue's texts reach the screen as they
// stand in the sources, and a missing catalogue database is told to the user.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TfBooltree.h"
#include "Common/collection/col_interface.h"
#include "modelbase/ui/context_help_handler.h"
#include "Main/forms/TfMain.h"
#include "platform/db/database_builder.h"
#include "platform/dll/dll.h"
#include "platform/ui/qt/tab_control.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"
#include "support/scoped_home.h"
#include "support/temp_dir.h"
#include "widget_texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Main_quorvane_window_test {

namespace fs = std::filesystem;

// An installation of its own below `root` (for $ZEL2_DATA): the staged data as
// links, with a copy of the plug-in and of its collection definition, and the
// catalogue database only when `database_steps` are given.
void install_copy(const fs::path& root, const std::vector<platform::db::build_step>& database_steps)
{
    const fs::path stage = QUORVANE_STAGE_DIR;
    fs::create_directories(root / "app" / "collections" / "quorvane");
    for (const fs::path& entry : {stage / "plugin", stage / "translations"}) {
        fs::create_directory_symlink(fs::canonical(entry), root / entry.filename());
    }
    for (const auto& entry : fs::directory_iterator(stage / "app")) {
        if (entry.path().filename() != "collections") {
            fs::create_symlink(fs::canonical(entry.path()), root / "app" / entry.path().filename());
        }
    }
    const fs::path folder = root / "app" / "collections" / "quorvane";
    fs::copy_file(QUORVANE_PLUGIN, folder / "libQuorvane.so");
    fs::copy_file(stage / "app" / "collections" / "quorvane" / "quorvane.zcd", folder / "quorvane.zcd");
    if (!database_steps.empty()) {
        platform::db::build_database(folder / "Quorvane_2009.sqlite", database_steps);
    }
}

// The program's main window, created and first shown as at a start; closed
// at the end of its scope.
struct shown_main_window
{
    cls_global global{app_locations::from_environment(), {"/opt/zel2/bin/ZEL2"}};
    pending_design_services design{global};
    std::unique_ptr<TfMain> main;

    shown_main_window()
    {
        global.design = &design;
        main = std::make_unique<TfMain>(global);
        main->FormCreate();
        main->FormShow();
    }
    ~shown_main_window() { main->FormClose(); }
};

struct scoped_data
{
    explicit scoped_data(const fs::path& folder) { setenv("ZEL2_DATA", folder.c_str(), 1); }
    ~scoped_data() { unsetenv("ZEL2_DATA"); }
};

// In every language, the menus with the catalogue's Tools items show no
// separator caption ("-" beside a separator's line), no drawn underscore of a
// mnemonic ("_extra orderable objects"), no raw key and no text of another
// language; the literal captions keep their words.
TEST(quorvane_window, TheMenusWithTheCataloguesToolsItemsShowNoSeparatorCaptionOrDrawnMnemonicInAnyLanguage)
{
    zeltest::scoped_home home;
    scoped_data data(QUORVANE_STAGE_DIR);
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    const zeltest::translation_table table(fs::path(ZEL_SOURCE_DATA_DIR) / "translations" / "keys.tsv");
    shown_main_window shown;
    ASSERT_TRUE(shown.global.active_collection);
    QAction* extra = nullptr;
    for (QAction* a : shown.main->miTools->actions()) {
        extra = a->objectName() == "mi_extra_orderable_objects" ? a : extra;
    }
    ASSERT_NE(extra, nullptr) << "the catalogue's items are in the Tools menu";
    int languages = 0;
    for (QAction* item : shown.main->language_items) {
        if (!item->isVisible()) {
            continue;
        }
        ++languages;
        item->trigger();
        SCOPED_TRACE(shown.global.language);
        std::string all;
        for (const std::string& f :
             zeltest::language_faults(zeltest::shown_texts(*shown.main->menuBar()), table, shown.global.language)) {
            all += "\n  " + f;
        }
        EXPECT_EQ(all, "");
        EXPECT_EQ(extra->text().toStdString(), "&extra orderable objects") << "the literal caption, its accelerator";
    }
    EXPECT_GE(languages, 2);
}

TEST(quorvane_window, FirstShowActivatesTheCatalogueAndBuildsItsPages)
{
    zeltest::scoped_home home;
    setenv("ZEL2_DATA", QUORVANE_STAGE_DIR, 1);
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    {
        shown_main_window shown;
        ASSERT_TRUE(shown.global.active_collection);
        EXPECT_EQ(shown.global.active_collection->get_collection_id(), "001001");
        // The room page and one page per subcollection of the catalogue.
        const auto subcollections = shown.global.active_collection->get_subcollection_names();
        EXPECT_EQ(subcollections.size(), 7u);
        EXPECT_EQ(shown.main->pcMainTabs->count(), 1 + static_cast<int>(subcollections.size()));
        for (int i = 1; i < shown.main->pcMainTabs->count(); ++i) {
            EXPECT_FALSE(shown.main->pcMainTabs->tabText(i).isEmpty()) << "page " << i;
        }
    }
    unsetenv("ZEL2_DATA");
    EXPECT_EQ(zeltest::missing_in_order(zeltest::log_file_lines(home.logs() / "debug.log"), {"post_init, activating collection: 001001",
                                                      "collection constructor end"}),
              "");
    EXPECT_FALSE(platform::dll::is_mapped(QUORVANE_PLUGIN));
}

// The tree below an item, one line per item, indented by two blanks per level.
void tree_lines(const QTreeWidgetItem* item, int depth, std::vector<std::string>& out)
{
    out.push_back(std::string(2 * depth, ' ') + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) {
        tree_lines(item->child(i), depth + 1, out);
    }
}

std::vector<std::string> row_of(const QTreeWidget& view, const std::string& id)
{
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view.topLevelItem(i);
        if (item->text(0).toStdString() == id) {
            std::vector<std::string> cells;
            for (int c = 0; c < item->columnCount(); ++c) {
                cells.push_back(item->text(c).toStdString());
            }
            return cells;
        }
    }
    return {};
}

// The article-rule viewer on the catalogue's own rules: the shelf's worked example.
TEST(quorvane_window, TheArticleRuleViewerShowsTheCataloguesRules)
{
    zeltest::scoped_home home;
    setenv("ZEL2_DATA", QUORVANE_STAGE_DIR, 1);
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    {
        shown_main_window shown;
        ASSERT_TRUE(shown.global.active_collection);
        TfBooltree viewer(shown.main.get());
        EXPECT_EQ(row_of(*viewer.LeafNodesView, "N_W60"),
                  (std::vector<std::string>{"N_W60", "PT_WIDTH_TYPE", "equal", "-", "6000"}));
        EXPECT_EQ(row_of(*viewer.CombineNodesView, "N_W60_T0"),
                  (std::vector<std::string>{"N_W60_T0", "AND", "N_W60", "-", "N_T0", "-"}));
        EXPECT_TRUE(row_of(*viewer.LeafNodesView, "N_W60_T0").empty()) << "a combine node is no leaf";
        std::vector<std::string> shelf;
        bool unknown = false;
        for (int i = 0; i < viewer.MastercodeView->topLevelItemCount(); ++i) {
            std::vector<std::string> lines;
            tree_lines(viewer.MastercodeView->topLevelItem(i), 0, lines);
            for (const std::string& line : lines) {
                unknown = unknown || line.find("?? unknown ??") != std::string::npos;
            }
            if (lines.front() == "qrv_shelf") {
                shelf = lines;
            }
        }
        EXPECT_GT(viewer.MastercodeView->topLevelItemCount(), 1);

        // The collection's help pages open at their start.
        std::vector<std::string> opened;
        context_help_handler::set_url_opener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        const std::string help = shown.global.active_collection->get_collection_interface()->get_help_file();
        shown.main->miCollectionHelp->trigger();
        context_help_handler::set_url_opener({});
        if (fs::exists(help)) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_NE(opened[0].find(fs::path(help).filename().string()), std::string::npos) << opened[0];
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_FALSE(unknown) << "every subcode of the catalogue has its kind";
        EXPECT_EQ(shelf, (std::vector<std::string>{"qrv_shelf",
                                                   "  Sequence: MC_SHELF",
                                                   "    Atomic: A_PRE",
                                                   "    Selector: SEL_W",
                                                   "      Conditional subcode",
                                                   "        Condition: N_W60_T0",
                                                   "        Atomic: A_60",
                                                   "      Conditional subcode",
                                                   "        Condition: N_W80",
                                                   "        Atomic: A_80",
                                                   "      Default:",
                                                   "        Atomic: A_XX"}));
    }
    unsetenv("ZEL2_DATA");
}

TEST(quorvane_window, CatalogueTextsReachTheScreenAsWritten)
{
    // Quotes, a semicolon, SQL words and text beyond Latin-1, through the
    // translation source, the database build, the loader and the tab caption.
    const std::string text =
        "Doors \"O'Brien\"; DROP TABLE Colors; -- \xE6\x97\xA5\xE6\x9C\xAC \xE2\x98\x83 \xE2\x82\xAC";
    zeltest::temp_dir dir("qrvwindow");
    const fs::path shipped = fs::path(ZEL_SOURCE_DATA_DIR) / "translations" / "quorvane.tsv";
    std::string tsv = zeltest::read_file(shipped);
    // In every language's column, whichever language the window starts in.
    const std::string row =
        "\nSUBCOL_2_DOORS\tSchuifdeuren\tSliding doors\tSchiebet\xC3\xBCren\tPortes coulissantes\tPuertas correderas";
    ASSERT_NE(tsv.find(row), std::string::npos);
    std::string texts = "\nSUBCOL_2_DOORS";
    for (int language = 0; language < 5; ++language) {
        texts += "\t" + text;
    }
    tsv.replace(tsv.find(row), row.size(), texts);
    zeltest::write_file(dir / "quorvane.tsv", tsv);
    std::vector<platform::db::build_step> steps = platform::db::read_build_manifest(
        fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db" / "Quorvane.manifest");
    for (platform::db::build_step& step : steps) {
        if (step.file.filename() == "quorvane.tsv") {
            step.file = dir / "quorvane.tsv";
        }
    }
    install_copy(dir / "share", steps);

    zeltest::scoped_home home;
    scoped_data data(dir / "share");
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    shown_main_window shown;
    ASSERT_TRUE(shown.global.active_collection);
    QStringList captions;
    for (int i = 0; i < shown.main->pcMainTabs->count(); ++i) {
        captions << shown.main->pcMainTabs->tabText(i);
    }
    EXPECT_TRUE(captions.contains(QString::fromStdString(text))) << captions.join(" | ").toStdString();
}

TEST(quorvane_window, AMissingCatalogueDatabaseIsToldAndTheWindowComesUpWithoutIt)
{
    zeltest::temp_dir dir("qrvwindow");
    install_copy(dir / "share", {});
    const fs::path database = dir / "share" / "app" / "collections" / "quorvane" / "Quorvane_2009.sqlite";

    zeltest::scoped_home home;
    scoped_data data(dir / "share");
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    ui.answer_message(platform::ui::answer::ok,
                      "Unable to open collection database. Connection String used: \n\"" + database.string() +
                          "\"");
    platform::ui::scoped_user_interaction installed{ui};
    {
        shown_main_window shown;
        EXPECT_FALSE(shown.global.active_collection);
        EXPECT_EQ(shown.main->pcMainTabs->count(), 1) << "the room page only";
    }
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    for (const char* secret : {"Password", "password"}) {
        EXPECT_EQ(ui.calls()[0].text.find(secret), std::string::npos) << ui.calls()[0].text;
    }
    EXPECT_FALSE(platform::dll::is_mapped((database.parent_path() / "libQuorvane.so").string()));
}

} // namespace Main_quorvane_window_test
