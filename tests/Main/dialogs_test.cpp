// The shell dialogs: about box, version list, collection chooser, progress
// dialog, splash screen and information window.
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TAboutBox.h"
#include "Main/dialogs/TfBillPreview.h"
#include "Main/dialogs/TFormProgress.h"
#include "Main/dialogs/TfHtmlInfo.h"
#include "Main/dialogs/TfSelectCollection.h"
#include "Main/dialogs/TfSplash.h"
#include "Main/dialogs/TfVersions.h"
#include "application_fixture.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/lines.h"
#include "window_support.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace Main_dialogs_test {

// Builds each dialog directly with a null parent, drives it through its public widgets, handlers
// or timer, and reads the widgets' state back. The tests that need a running program's data use
// this fixture, whose helper brings a cls_global up with a demo collection installed. The other
// tests hand their dialog plain values. Most checks work without an event loop, because button
// clicks and handler calls take effect before they return.
struct about_box : shelltest::application
{
    // The caller owns the result. Each test declares it before the dialog built on it, so the
    // dialog is destroyed first.
    std::unique_ptr<cls_global> started_with_demo()
    {
        // The collection must be installed before init and post_init run. The version given here
        // is the text the about box has to show.
        shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
        auto global = make();
        global->init();
        global->setup_document();
        global->set_language("English"); // the texts below are the English ones
        global->post_init();
        return global;
    }
};

TEST_F(about_box, ShowsTheCollectionAndItsNonEmptyExtraLines)
{
    auto global = started_with_demo();
    ASSERT_TRUE(global->active_collection);
    TAboutBox box(nullptr, *global);
    EXPECT_EQ(box.lblCollectionBuild->text(), "Demonstration collection");
    EXPECT_EQ(box.lblCollectionVersion->text(), "2.0.1.0");
    // Two extra lines, the first empty: one label, for line 2, at 15 * 2 + 100.
    ASSERT_EQ(box.extra_labels().size(), 1u);
    EXPECT_EQ(box.extra_labels()[0]->text(), "Demonstration catalogue");
    // The position follows the line's number, not the label's: the skipped first line keeps its
    // space, so the top is 130 and not 115.
    EXPECT_EQ(box.extra_labels()[0]->geometry().top(), 130);
    EXPECT_EQ(box.extra_labels()[0]->geometry().left(), 8);
    // The left edge is at 8 and the same 8 pixels stay free on the right, hence 16 less than the
    // panel.
    EXPECT_EQ(box.extra_labels()[0]->width(), box.Panel1->width() - 16);
    EXPECT_EQ(box.windowTitle(), "About ZEL2");
    // Translating again replaces the lines instead of piling them up.
    box.translate();
    // findChildren searches all levels, so a replaced label still in the object tree would make
    // this 9. Adding a fixed label to the form changes the number too.
    EXPECT_EQ(box.findChildren<QLabel*>().count(), 8);
    EXPECT_EQ(box.extra_labels().size(), 1u);
    box.sbOK->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// No collection is installed and post_init is not called, yet the box must still open and show the
// program's own version and build date.
TEST_F(about_box, WithoutACollectionTheCollectionLineIsEmpty)
{
    auto global = make();
    global->init();
    global->setup_document();
    TAboutBox box(nullptr, *global);
    EXPECT_EQ(box.lblCollectionBuild->text(), "");
    EXPECT_TRUE(box.extra_labels().empty());
    EXPECT_FALSE(box.lblVersion->text().isEmpty());
    EXPECT_FALSE(box.lblBuildDate->text().isEmpty());
}

TEST_F(about_box, AfterAQuitRequestTheCollectionLineIsEmpty)
{
    auto global = started_with_demo();
    // Set before the box is built, because its constructor fills the lines. The collection itself
    // was loaded, so the flag alone empties them.
    global->quit_requested = true;
    TAboutBox box(nullptr, *global);
    EXPECT_EQ(box.lblCollectionBuild->text(), "");
    EXPECT_TRUE(box.extra_labels().empty());
}

TEST(TfVersions, ListsTheProgramAndItsTwoLibraries)
{
    TfVersions versions(nullptr);
    ASSERT_EQ(versions.lbVersions->count(), 3);
    // Only the start of each line is compared, as the rest changes with the build; the order of
    // the three lines is fixed.
    EXPECT_TRUE(versions.lbVersions->item(0)->text().startsWith("ZEL2: 0."));
    EXPECT_TRUE(versions.lbVersions->item(1)->text().startsWith("libgeomkit.so: "));
    EXPECT_TRUE(versions.lbVersions->item(2)->text().startsWith("libmodelbase.so: "));
    versions.show();
    versions.sbOK->click();
    // OK ends this dialog with Rejected, unlike the about box, where it gives Accepted.
    EXPECT_EQ(versions.result(), QDialog::Rejected);
}

TEST(TfSelectCollection, ADoubleClickSelectsTheLineAndCloses)
{
    TfSelectCollection chooser(nullptr, {"Quorvane 1.2.0.0", "Demo 2.0.1.0"});
    chooser.show();
    // Nothing is selected at the start, so OK stays disabled until a line is clicked.
    EXPECT_FALSE(chooser.btnOK->isEnabled());
    QListWidget* list = chooser.lbCollections;
    // A double click as the user makes it: a click, then the double click.
    const QPoint line = list->visualItemRect(list->item(1)).center();
    // visualItemRect answers in the viewport's coordinates, so the mouse events go to the viewport
    // and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosen(), std::optional<std::size_t>(1));
}

TEST(TfSelectCollection, ChooseAnswersTheClickedLineWhateverClosesTheDialog)
{
    TfSelectCollection chooser(nullptr, {"Quorvane 1.2.0.0", "Demo 2.0.1.0"});
    // Queued before choose is called, since choose returns only once the dialog has closed; the
    // timer fires inside its event loop.
    QTimer::singleShot(0, &chooser, [&chooser] {
        QListWidget* list = chooser.lbCollections;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_TRUE(chooser.btnOK->isEnabled());
        chooser.reject();
    });
    // The answer comes from the selected row and not from the dialog's result: rejected after a
    // click on the first line, it is still 0.
    EXPECT_EQ(chooser.choose(), std::optional<std::size_t>(0));
}

TEST(TFormProgress, StepsWithinItsRange)
{
    TFormProgress progress(nullptr, "Sending the order", "Please wait");
    EXPECT_EQ(progress.windowTitle(), "Please wait");
    EXPECT_EQ(progress.Label1->text(), "Sending the order");
    progress_indicator& indicator = progress;
    indicator.set_range(0, 3);
    indicator.set_step(1);
    // set_step sets the size of a step and does not move the bar; the step call below then takes
    // it from 0 to 1.
    EXPECT_EQ(progress.ProgressBar1->value(), 0);
    indicator.step();
    EXPECT_EQ(progress.ProgressBar1->value(), 1);
    progress.set_range(5, 8);
    // The old value 1 lies below the new range of 5 to 8, so the bar starts at its lower end.
    EXPECT_EQ(progress.ProgressBar1->value(), 5);
    progress.set_message("Connecting");
    EXPECT_EQ(progress.Label1->text(), "Connecting");
}

TEST(TfSplash, NeverShownItHidesAtOnceAndDoesNotWait)
{
    TfSplash splash(nullptr);
    splash.finish();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.tmrFormShow->isActive());
}

TEST(TfSplash, StaysForThreeTicksWhenStartUpIsFaster)
{
    TfSplash splash(nullptr);
    splash.FormShow();
    EXPECT_TRUE(splash.isVisible());
    splash.finish();
    // The handler is called by hand, so the count does not depend on the clock: after finish,
    // ticks one and two keep the splash and the third hides it.
    splash.tmrFormShowTimer();
    splash.tmrFormShowTimer();
    EXPECT_TRUE(splash.isVisible());
    splash.tmrFormShowTimer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.tmrFormShow->isActive());
}

TEST(TfSplash, HidesAtTheFirstTickAfterALongerStartUp)
{
    TfSplash splash(nullptr);
    splash.FormShow();
    for (int i = 0; i < 5; ++i) {
        splash.tmrFormShowTimer();
    }
    // Five ticks are past the minimum of three, but without finish the splash stays. Once finish
    // is called, the sixth tick hides it.
    EXPECT_TRUE(splash.isVisible());
    splash.finish();
    splash.tmrFormShowTimer();
    EXPECT_FALSE(splash.isVisible());
}

TEST(TfSplash, ItsTimerHidesItOnItsOwn)
{
    TfSplash splash(nullptr);
    splash.tmrFormShow->setInterval(5);
    splash.FormShow();
    splash.finish();
    // qWaitFor runs the event loop, which lets the real timer fire. At 5 ms a tick this takes a
    // few hundredths of a second; 2000 ms is only the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 2000));
    EXPECT_GE(splash.tick_count(), 3);
}

TEST(TfHtmlInfo, ShowsALocalPageOrALinkToAWebAddress)
{
    zeltest::temp_dir dir("htmlinfo");
    const std::string page = (dir.path() / "info.html").string();
    zeltest::write_file(page, "<html><body><p>Local information</p></body></html>");
    TfHtmlInfo info(nullptr);
    info.show_page(page);
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(info.browser->toPlainText().contains("Local information"));
    info.show_page("https://example.org/zel2");
    // A web address appears as a link to click, so the check needs no network.
    EXPECT_TRUE(info.browser->toHtml().contains("href=\"https://example.org/zel2\""));
}

TEST_F(about_box, TheBillPreviewShowsTheDocumentAsOnePageWithItsTotalOrWithout)
{
    const std::unique_ptr<cls_global> global = started_with_demo();
    global->order.set_id(7);
    global->order.set_dealer_order_code("ORD-4711");
    global->order.get_customer().set_id(3);
    global->order.get_customer().set_company_name("ABC"); // 3 characters: left out
    global->order.get_customer().set_prename("Piet");
    global->order.get_customer().set_surname("Jansen");
    global->order.get_customer().set_telephone1("038-1");
    // The charge percentage and the price region come back in the window title, as " - 15 / 2".
    global->charge_percentage = 15;
    global->price_region = 2;
    refcount_ptr<printer::document> d(new printer::document());
    for (int i = 0; i < 5; ++i) {
        d->add_part(refcount_ptr<printer::part>(new printer::regular_line("Line " + std::to_string(i))));
    }
    d->add_double_var("VAR_DBL_TOTAL_PRICE", 1234.5);
    TfBillPreview preview(nullptr, *global);
    preview.show_document(d);
    EXPECT_TRUE(preview.pnlTotalPrice->isVisible());
    // The translated caption, three spaces, then the amount with two decimals: 1234.5 becomes
    // "1234.50" with two spaces before it.
    EXPECT_EQ(preview.pnlTotalPrice->text().toStdString(),
              global->translations.get_string("PRN_ORDER_TOTAL") + "   " + "  1234.50");
    EXPECT_FALSE(preview.lblMargin->isVisible());
    // A short document takes the whole height of the scroll box, on one page.
    EXPECT_EQ(preview.pcBillPreview->count(), 1);
    EXPECT_GE(preview.pcBillPreview->height(), preview.sbBillPreview->viewport()->height());
    EXPECT_EQ(preview.lblOrder->text().split('\n').value(0).toStdString(), "ORD-4711");
    EXPECT_EQ(preview.lblKlant->text().toStdString(), "Piet Jansen");
    EXPECT_NE(preview.windowTitle().toStdString().find(" - 15 / 2"), std::string::npos);

    // Without a total, or with none above 0, the bar is hidden; the margin never shows alone.
    refcount_ptr<printer::document> free(new printer::document());
    free->add_double_var("VAR_DBL_TOTAL_PRICE", 0.0);
    free->add_double_var("VAR_DBL_TOTAL_MARGIN", 12.0);
    // The same preview is used again, so the total bar shown for the first document has to
    // disappear.
    preview.show_document(free);
    EXPECT_FALSE(preview.pnlTotalPrice->isVisible());
    // The margin of 12 is present, but the total of 0 hides it as well.
    EXPECT_FALSE(preview.lblMargin->isVisible());
    preview.hide();
}

} // namespace Main_dialogs_test
