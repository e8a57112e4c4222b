// The catalogue window in a widget application: created with the collection,
// destroyed by free and when the construction fails after it was created.
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/editing/context_help.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/ui/context_help_handler.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"
#include "util/zel_exception.h"
#include "widget_application.h"

#include <QApplication>
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace qrvtest {
namespace {

struct window : catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }
};

TEST_F(window, free_destroys_the_catalogue_window_once)
{
    provide_data();
    start();
    ASSERT_NE(fFrameCats, nullptr);
    QPointer<QWidget> watched(fFrameCats);
    free_collection();
    EXPECT_EQ(fFrameCats, nullptr);
    EXPECT_TRUE(watched.isNull());
    free_collection();
    EXPECT_NE(get_collection(), nullptr) << "the collection itself stays until the unload";
}

TEST_F(window, failed_construction_leaves_no_window)
{
    provide_data({"DROP TABLE CollectionConstants;"});
    EXPECT_THROW(start(), zel_exception);
    EXPECT_EQ(get_collection(), nullptr);
    EXPECT_EQ(fFrameCats, nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

// The desktop opens a document of the data folder only when the file exists:
// a text browser stands in for the desktop's handler of file URLs and keeps
// the URL it was asked to show.
TEST_F(window, opening_a_missing_document_does_nothing)
{
    provide_data();
    start();
    const std::filesystem::path data = get_collection()->get_locations().data_folder;
    std::filesystem::create_directories(data / "docs" / "folder.pdf");
    std::ofstream(data / "docs" / "guide.txt") << "guide";
    struct document_case
    {
        const char* document;
        bool opens;
    };
    for (const document_case& c : {document_case{"docs/guide.txt", true}, document_case{"docs/missing.pdf", false},
                                   document_case{"docs/folder.pdf", false}}) {
        QTextBrowser desktop;
        QDesktopServices::setUrlHandler("file", &desktop, "setSource");
        get_collection()->open_plugin_document(c.document, {});
        const QString expected =
            c.opens ? QUrl::fromLocalFile(QString::fromStdString((data / c.document).string())).toString() : "";
        EXPECT_EQ(desktop.source().toString().toStdString(), expected.toStdString()) << c.document;
    }
    QDesktopServices::unsetUrlHandler("file");
}

// A document that is not in the data folder (or is a folder) is told to the
// user with its file; a document that is there opens without a word.
TEST_F(window, a_missing_document_is_told_to_the_user_naming_its_file)
{
    provide_data();
    start();
    const std::filesystem::path data = get_collection()->get_locations().data_folder;
    std::filesystem::create_directories(data / "docs" / "folder.pdf");
    std::ofstream(data / "docs" / "guide.txt") << "guide";
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    QTextBrowser desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    for (const char* missing : {"docs/missing.pdf", "docs/folder.pdf"}) {
        ui.answer_message(platform::ui::answer::ok, (data / missing).string());
        get_collection()->open_plugin_document(missing, {});
    }
    get_collection()->open_plugin_document("docs/guide.txt", {});
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(ui.calls().size(), 2u);
    for (const platform::ui::recorded_call& call : ui.calls()) {
        EXPECT_EQ(call.kind_of_icon, platform::ui::icon::warning);
        EXPECT_EQ(call.text.rfind("The document is missing from the installation:\n" + data.string(), 0), 0u)
            << call.text;
    }
}

// The context menus' help: with the language set, the collection's help page
// is the handler's page; a help entry opens it at the object's class, and
// when the page is gone nothing opens and the log names the page.
TEST_F(window, the_help_entry_opens_the_collections_help_page_at_the_objects_class)
{
    provide_data();
    start();
    get_collection()->init_language("English");
    const std::string page = get_collection()->get_help_file();
    EXPECT_EQ(zel::menus::collection_help_handler().get_file_name(), page);
    std::ofstream(page) << "<html><body><h2 id=\"qrv_system\">Sliding-door systems</h2></body></html>";
    zel::doors::system doors(nullptr);
    QMenu menu;
    zel::menus::add_help_entry(&menu, doors);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->objectName().toStdString(), "UICM_HELP");
    QTextBrowser desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    menu.actions().front()->trigger();
    QUrl expected = QUrl::fromLocalFile(QString::fromStdString(page));
    expected.setFragment("qrv_system");
    EXPECT_EQ(desktop.source().toString().toStdString(), expected.toString().toStdString());

    std::filesystem::remove(page);
    QTextBrowser later;
    QDesktopServices::setUrlHandler("file", &later, "setSource");
    zeltest::log_capture log;
    zel::menus::cm_show_help(nullptr, &doors);
    EXPECT_TRUE(later.source().isEmpty());
    EXPECT_TRUE(log.contains("Plug-in document not found: " + page)) << log.text();
    QDesktopServices::unsetUrlHandler("file");
    free_collection();
    EXPECT_TRUE(zel::menus::collection_help_handler().get_file_name().empty()) << "released with the collection";
}

} // namespace
} // namespace qrvtest
