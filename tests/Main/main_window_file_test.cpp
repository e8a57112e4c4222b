// The main window's file and edit commands on the real design model: save as,
// save, undo and redo, open, new, the order-list export and the quick-save
// slots' file operations, each through its action.
#include "Main/documents/data_texts.h"
#include "Main/documents/design_model.h"
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/program_devices.h"
#include "Main/forms/quick_save_files.h"
#include "Main/views/TfrQuickSave.h"
#include "application_fixture.h"
#include "modelbase/space/object_space.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/space/obstacle.h"
#include "window_support.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

namespace Main_main_window_file_test {

namespace fs = std::filesystem;
using platform::ui::answer;

// Members are destroyed in reverse order of declaration, so the window goes before the model and
// the global state it was built on.
struct main_window_files : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> model;
    std::unique_ptr<TfMain> window;

    // The collection is installed before the program state is made, and the closing assertion
    // stops a test early when start-up did not activate a collection.
    void SetUp() override
    {
        shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
        global = make();
        model = std::make_unique<design_model>(*global);
        global->design = model.get();
        window = std::make_unique<TfMain>(*global);
        window->FormCreate();
        window->FormShow();
        ASSERT_TRUE(global->active_collection);
        // Switched on after start-up, because the tests below answer the save and overwrite
        // questions themselves.
        global->show_confirmations = true;
    }
    void TearDown() override
    {
        // A window that already closed itself is not closed twice. Confirmations go off first,
        // since a changed design would otherwise raise a save question for which no answer is
        // queued.
        if (window && !window->is_terminating()) {
            global->show_confirmations = false;
            window->FormClose();
        }
        window.reset();
    }

    // Takes one snapshot after the loop, so a call is a single undo step however many boxes it
    // adds.
    void add_boxes(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* box = new zel::box_obstacle(&global->translations);
            // Boxes are 500 wide and placed 700 apart, which leaves 200 between neighbours: x is
            // 1000, 1700, 2400. Every call starts at 1000 again, so boxes of a second call share
            // places with those of the first but still count as objects of their own.
            box->set_position({1000 + 700 * i, 0, 2000});
            box->set_size({500, 2000, 600});
            model->get_object_space()->add_object(box);
        }
        model->push_snapshot();
    }
    int objects() const { return static_cast<int>(model->get_object_space()->get_objects().size()); }
    fs::path file(const std::string& name) const { return home.path() / name; }
};

TEST_F(main_window_files, SaveUndoRedoAndOpenGoThroughTheDesign)
{
    EXPECT_FALSE(window->aUndo->isEnabled());
    add_boxes(2);
    add_boxes(1);
    EXPECT_TRUE(window->aUndo->isEnabled());

    // Answers are queued before the command is triggered, because the trigger returns only after
    // the command has asked its questions.
    ui.answer_save_file(file("kitchen.zelqv").string());
    window->aSaveAs->trigger();
    EXPECT_EQ(global->document_file, file("kitchen.zelqv").string());
    const std::string saved = zeltest::read_file(file("kitchen.zelqv"));
    // With start position 0, rfind can match only at the very beginning, so this is a "starts
    // with" check.
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);

    window->aUndo->trigger();
    // The calls added two boxes and then one; undo takes back the second snapshot, so 3 becomes 2.
    EXPECT_EQ(objects(), 2);
    EXPECT_TRUE(window->aRedo->isEnabled());
    window->aRedo->trigger();
    EXPECT_EQ(objects(), 3);
    EXPECT_FALSE(window->aRedo->isEnabled());

    // Save writes to the current file without asking.
    add_boxes(1);
    window->aSave->trigger();
    EXPECT_NE(zeltest::read_file(file("kitchen.zelqv")), saved);

    // Open asks about the changed design first; "Cancel" keeps it.
    add_boxes(1);
    // Five boxes now exist, four of them in the file. Cancel has to end the command before the
    // file dialog, for which no answer is queued yet.
    ui.answer_message(answer::cancel);
    window->aOpen->trigger();
    EXPECT_EQ(objects(), 5);
    ui.answer_message(answer::no);
    ui.answer_open_file(file("kitchen.zelqv").string(), "*.xml");
    window->aOpen->trigger();
    // The fifth box is discarded and the file gives back the four of the last Save, not the three
    // of the first Save As.
    EXPECT_EQ(objects(), 4);
    EXPECT_FALSE(window->aUndo->isEnabled());
}

TEST_F(main_window_files, NewStartsAFreshHistoryAndEmptiesTheQuickSaves)
{
    add_boxes(2);
    quick_save_shell* quick = window->quick_saves();
    ASSERT_NE(quick, nullptr);
    QImage thumbnail(161, 119, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkCyan);
    quick->save_quick_save(1, thumbnail);
    quick_save_data view;
    view.zoom_factor = 2.5;
    quick->write_quick_save_view(1, view);
    // The two calls above together leave three files for slot 1: design, thumbnail and view
    // settings.
    for (const fs::path& written : {model->quick_save_design_file(1), model->quick_save_thumbnail_file(1),
                                    model->quick_save_settings_file(1)}) {
        EXPECT_TRUE(fs::exists(written)) << written;
    }
    // The window hands out the quick_save_shell interface; restoring a view without the user
    // interface goes through the concrete quick_save_files.
    auto* files = dynamic_cast<quick_save_files*>(quick);
    ASSERT_NE(files, nullptr);
    QImage restored;
    quick_save_data restored_view;
    ASSERT_TRUE(files->restore_quick_save_view(1, restored, restored_view));
    // The thumbnail has one colour all over, so one pixel is enough to compare.
    EXPECT_EQ(restored.pixelColor(5, 5), QColor(Qt::darkCyan));
    EXPECT_DOUBLE_EQ(restored_view.zoom_factor, 2.5);

    ui.answer_message(answer::no); // do not save the changed design
    window->aNew->trigger();
    EXPECT_EQ(objects(), 0);
    EXPECT_FALSE(window->aUndo->isEnabled());
    // A fresh history already holds the empty design as its first snapshot, so index 1 means there
    // is nothing to undo.
    EXPECT_EQ(model->get_undo()->current_index(), 1);
    EXPECT_FALSE(fs::exists(model->quick_save_design_file(1)));
    EXPECT_FALSE(fs::exists(model->quick_save_thumbnail_file(1)));
    EXPECT_FALSE(files->restore_quick_save_view(1, restored, restored_view));
}

TEST_F(main_window_files, SaveYesThenOverwriteNoKeepsTheWindowOpen)
{
    add_boxes(3);
    zeltest::write_file(file("taken.zelqv"), "someone else's design");
    // The three answers follow the order in which closing asks: save the changes, under which
    // name, overwrite the existing file.
    ui.answer_message(answer::yes);             // save the changes?
    ui.answer_save_file(file("taken.zelqv").string());
    ui.answer_message(answer::no, "taken.zelqv"); // overwrite?
    // Refusing to overwrite abandons the whole close, not just the save; otherwise the three boxes
    // would be lost.
    EXPECT_FALSE(window->FormClose());
    EXPECT_EQ(zeltest::read_file(file("taken.zelqv")), "someone else's design");
    EXPECT_EQ(objects(), 3);
    EXPECT_TRUE(model->can_undo());
    // Not closed: the run's snapshots, its recovery state, stay.
    const undo_object& undo = *model->get_undo();
    // Two snapshots: the starting state and the single one add_boxes took for its three boxes.
    EXPECT_EQ(undo_files::snapshot_numbers(undo.folder(), undo.tag()).size(), 2u);
}

// Closing the window as a user does (its close button) and answering Cancel to
// the save question leaves the window open on the unsaved design.
TEST_F(main_window_files, CancelAtTheCloseQuestionKeepsTheWindowAndTheDesign)
{
    // Shown first, or the visibility check after the refused close would fail for the wrong
    // reason.
    window->show();
    add_boxes(2);
    ui.answer_message(answer::cancel); // save the changes?
    // QWidget::close returns false when the window's close event was ignored.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->is_terminating());
    EXPECT_EQ(global->design, model.get());
    EXPECT_EQ(objects(), 2);
    EXPECT_TRUE(model->can_undo());
    const undo_object& undo = *model->get_undo();
    EXPECT_EQ(undo_files::snapshot_numbers(undo.folder(), undo.tag()).size(), 2u);
}

TEST_F(main_window_files, TheOrderListExportWritesTheChosenFile)
{
    ui.answer_save_file(file("list.xml").string(), "_ord");
    window->miExportOrderlist->trigger();
    const std::string text = zeltest::read_file(file("list.xml"));
    // The document's text opens with the chosen file's name without its folder; on failure the
    // first 200 characters are printed.
    EXPECT_NE(text.find("<ZEL2_Orderlist_Document>list.xml"), std::string::npos) << text.substr(0, 200);
}

TEST_F(main_window_files, TheHelpEntryFollowsTheHelpFileOfTheLanguage)
{
    // The folder does not exist yet, so the entry starts disabled. The test calls set_captions
    // again after writing the file, because that call brings the entry up to date.
    global->help_file_prefix = (home.path() / "help" / "ZEL-II_Applicatie-").string();
    window->set_captions();
    EXPECT_FALSE(window->miAppHelp->isEnabled());
    fs::create_directories(home.path() / "help");
    zeltest::write_file(get_help_file(*global), "<html></html>");
    EXPECT_NE(get_help_file(*global), global->help_file_prefix + ".html"); // the language's code is in the name
    window->set_captions();
    EXPECT_TRUE(window->miAppHelp->isEnabled());
}

// The program's own devices: print jobs without a dialog go to the paper
// device, drawings saved for the collection become JPEG images of the
// configured size through the image writer.
TEST_F(main_window_files, TheProgramsDevicesPrintOnPaperAndSaveDrawingsAsJpegImages)
{
    {
        // The devices register with the model when constructed and withdraw when destroyed; the
        // inner block exists so that the checks after it see them gone.
        program_devices devices(*model);
        EXPECT_EQ(model->get_printer(), &devices.paper);
        EXPECT_FALSE(devices.paper.made()) << "no printer looked for before the first job";
        EXPECT_EQ(devices.paper.failed_drawings(), 0);
        EXPECT_FALSE(devices.images.made()) << "nor an image painter before the first save";
        EXPECT_EQ(model->get_page_image_writer(), &devices.images);
        global->jpg_image_width = 300;
        global->jpg_image_height = 200;
        refcount_ptr<printer::document> d(new printer::document());
        auto* plan = new printer::drawing();
        plan->set_title("Plan");
        plan->set_size({4000.0, 3000.0, 1000.0});
        d->add_part(refcount_ptr<printer::part>(plan));
        const std::string base = (home.root() / "drawings_").string();
        // The file name is the base, the drawing's title and the extension: "drawings_" and "Plan"
        // give "drawings_Plan.jpg".
        EXPECT_EQ(model->save_drawings(base, d), std::vector<std::string>{base + "Plan.jpg"});
        const QImage image(QString::fromStdString(base + "Plan.jpg"), "JPG");
        // The configured size wins over the drawing's own proportions: 4000 by 3000 is 4:3, the
        // image is 3:2.
        EXPECT_EQ(image.size(), QSize(300, 200));
        EXPECT_FALSE(devices.paper.made()) << "saving drawings prints nothing";
        EXPECT_TRUE(devices.images.made());

        // A job through the design's device: the painter on the system's
        // printer, high resolution, made once; here its output goes to a PDF.
        QPrinter* system = devices.paper.paper().get_printer();
        ASSERT_NE(system, nullptr);
        // Asking for the painter is what makes it, so the checks that no printer was made have to
        // come before this point.
        EXPECT_TRUE(devices.paper.made());
        EXPECT_EQ(&devices.paper.paper(), &devices.paper.paper());
        EXPECT_GE(system->resolution(), 600);
        const fs::path pdf = home.root() / "job.pdf";
        // Output format and file name are set before begin_job, as a QPrinter does not take such
        // changes while it is printing.
        system->setOutputFormat(QPrinter::PdfFormat);
        system->setOutputFileName(QString::fromStdString(pdf.string()));
        printer::print_settings settings;
        settings.title = "Plan";
        model->get_printer()->begin_job(settings);
        model->get_printer()->print_document(*d, settings);
        model->get_printer()->end_job();
        // Read after end_job, when the PDF is complete; file_size throws if the file is missing.
        EXPECT_GT(fs::file_size(pdf), 0u);
        EXPECT_EQ(model->get_printer()->failed_drawings(), devices.paper.paper().failed_drawings());
    }
    EXPECT_EQ(model->get_printer(), nullptr) << "gone with the devices";
    EXPECT_EQ(model->get_page_image_writer(), nullptr);
}

} // namespace Main_main_window_file_test
