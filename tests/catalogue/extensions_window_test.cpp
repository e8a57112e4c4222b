// The catalogue's Tools menu items and print type in a widget application:
// the six items of menu 5 in order with their captions before and after a
// change of language, what a click opens (an undo step only after OK, a
// message for a dialog that is not there, a failing dialog caught), the
// production options frame, and their release before the unload.
#include "catalogue/data/collection_holder.h"
#include "catalogue/dialogs/prn_prod_options.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "hosted_catalogue.h"
#include "modelbase/space/object_space.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "widget_application.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

#include <stdexcept>

namespace qrvtest::catalogue_extensions_window_test {

// Starts the hosted catalogue in a widget application and triggers its Tools menu items as a user
// would, then checks captions, dialogs, messages, log lines and undo steps. The dialogs are
// functions in the global tools_dialogs, which the tests replace with their own and TearDown
// resets. Messages are answered by the scripted interaction, which must know its answer before the
// click because the message appears during it. The other tests drive the print extension's options
// frame and check that freeing the collection deletes both items and frame.
struct tools_menu : hosted_catalogue
{
    // Qt widgets need an application object, so it is made once before the first test of the suite
    // creates any.
    static void SetUpTestSuite() { ensure_widget_application(); }

    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    // Declared after ui because members are built in order and destroyed in reverse: the
    // installation ends before the object it refers to.
    platform::ui::scoped_user_interaction installed{ui};

    void SetUp() override { start_hosted(); }
    void TearDown() override
    {
        // The tests' functions capture their local variables by reference, and those are gone by
        // now; an entry left in the global table would reach the next test.
        get_tools_dialogs() = tools_dialogs{};
        catalogue::TearDown();
    }
    ext_qrv_mainmenu& menu() { return get_collection()->get_mainmenu(); }
    // Looks up by object name and not by caption, so the same lookup works before and after a
    // change of language.
    QAction* item(const char* name)
    {
        for (QAction* a : menu().get_menu_items(5)) {
            if (a->objectName() == name) {
                return a;
            }
        }
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
};

// Marks separators in the text, so one comparison covers names, order and kind, as in
// "mi_separator (separator)".
std::vector<std::string> names_of(const std::vector<QAction*>& items)
{
    std::vector<std::string> names;
    for (QAction* a : items) {
        names.push_back(a->objectName().toStdString() + (a->isSeparator() ? " (separator)" : ""));
    }
    return names;
}

TEST_F(tools_menu, menu_five_holds_six_items_in_order_and_the_others_none)
{
    for (int m : {1, 2, 3, 4, 6}) {
        EXPECT_TRUE(menu().get_menu_items(m).empty()) << m;
    }
    const std::vector<QAction*> items = menu().get_menu_items(5);
    EXPECT_EQ(names_of(items),
              (std::vector<std::string>{"mi_separator (separator)", "mi_order_settings", "mi_separator2 (separator)",
                                        "mi_production_drawings", "mi_qtx_export", "mi_extra_orderable_objects"}));
    // The vectors hold pointers, so equality means the same objects; rebuilding the items on each
    // call would fail here even with equal captions.
    EXPECT_EQ(menu().get_menu_items(5), items) << "the same item objects every time";
    EXPECT_FALSE(menu().show_obj_export());
}

TEST_F(tools_menu, captions_come_from_the_translations_and_a_language_change_relabels_three)
{
    EXPECT_EQ(item("mi_order_settings")->text().toStdString(), "VAT and installation costs");
    EXPECT_EQ(item("mi_production_drawings")->text().toStdString(), "Production drawings");
    // The literal captions' leading underscore is the accelerator mark.
    EXPECT_EQ(item("mi_qtx_export")->text().toStdString(), "&qtx export");
    EXPECT_EQ(item("mi_extra_orderable_objects")->text().toStdString(), "&extra orderable objects");
    // The separators are drawn as their line alone.
    EXPECT_EQ(item("mi_separator")->text().toStdString(), "");
    EXPECT_EQ(item("mi_separator2")->text().toStdString(), "");

    // The actions already exist at this point, so the new language has to reach them in place.
    get_collection()->init_language("German");
    EXPECT_EQ(item("mi_order_settings")->text().toStdString(), "MwSt. und Montagekosten");
    EXPECT_EQ(item("mi_production_drawings")->text().toStdString(), "Fertigungszeichnungen");
    EXPECT_EQ(item("mi_qtx_export")->text().toStdString(), "Exporteren naar QTX");
    EXPECT_EQ(item("mi_extra_orderable_objects")->text().toStdString(), "&extra orderable objects");
}

TEST_F(tools_menu, extra_orderable_objects_take_an_undo_step_when_the_dialog_asks_for_one)
{
    int shown = 0;
    bool answer = false;
    zel::object_space* seen = nullptr;
    refcount_ptr<zel::eoo_object_category> root;
    // The function reads answer at the time of the click, so setting it to true later changes the
    // outcome without installing another function.
    get_tools_dialogs().extra_orderable_objects = [&](zel::object_space* space,
                                                      refcount_ptr<zel::eoo_object_category> categories) {
        ++shown;
        seen = space;
        root = categories;
        return answer;
    };
    item("mi_extra_orderable_objects")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(seen, &program.space);
    ASSERT_TRUE(root);
    // Comparing the raw pointers shows that the dialog, the collection and its interface share one
    // category tree, not equal copies.
    EXPECT_EQ(root.get(), get_collection()->get_extra_object_root().get());
    EXPECT_EQ(root.get(), get_collection()->get_interface()->get_extra_object_root().get());
    EXPECT_EQ(root->get_id(), "EOO_CAT_ROOT");
    EXPECT_EQ(program.undo_steps, 0) << "closed without a change: no undo snapshot";

    answer = true;
    item("mi_extra_orderable_objects")->trigger();
    EXPECT_EQ(program.undo_steps, 1);
}

TEST_F(tools_menu, each_item_opens_its_own_dialog)
{
    std::vector<std::string> opened;
    tools_dialogs& dialogs = get_tools_dialogs();
    dialogs.order_settings = [&] { return opened.push_back("order settings"), true; };
    dialogs.production_drawings = [&] { return opened.push_back("production drawings"), true; };
    dialogs.qtx_export = [&] { return opened.push_back("qtx export"), true; };
    // The clicks follow another order than the menu, so the recorded list shows that each item
    // reaches its own dialog.
    for (const char* name : {"mi_qtx_export", "mi_order_settings", "mi_production_drawings"}) {
        item(name)->trigger();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"qtx export", "order settings", "production drawings"}));
    // All three functions returned true and still no undo step was taken: for these items the
    // answer does not ask for one.
    EXPECT_EQ(program.undo_steps, 0);
}

TEST_F(tools_menu, a_dialog_that_is_not_there_or_fails_is_told_and_caught)
{
    // An empty function stands for a dialog that is not there; the item then shows an information
    // message instead of calling it.
    get_tools_dialogs().qtx_export = {};
    ui.answer_message(platform::ui::answer::ok, "This function is not available in this version yet.");
    item("mi_qtx_export")->trigger();
    EXPECT_EQ(ui.calls().back().caption, "qtx export") << "a title shows no accelerator mark";
    EXPECT_EQ(ui.calls().back().kind_of_icon, platform::ui::icon::information);
    EXPECT_EQ(log.count("Command failed"), 0) << "an item without its dialog is no failure";

    // Qt does not support exceptions passing through a signal's delivery, so the command has to
    // catch this one itself; its text goes into both the message and the log.
    get_tools_dialogs().production_drawings = []() -> bool { throw std::runtime_error("no printer"); };
    ui.answer_message(platform::ui::answer::ok, "no printer");
    item("mi_production_drawings")->trigger();
    EXPECT_EQ(ui.calls().back().kind_of_icon, platform::ui::icon::error);
    EXPECT_TRUE(log.contains(1, "Command failed: mi_production_drawings: no printer")) << log.text();
}

TEST_F(tools_menu, the_production_print_type_offers_its_options_frame)
{
    ext_qrv_print& print = get_collection()->get_print();
    EXPECT_EQ(print.get_document_keys(), std::vector<std::string>{"DOC_PRODUCTION"});
    EXPECT_EQ(print.get_document_caption("DOC_PRODUCTION"), "Production drawings");
    EXPECT_TRUE(print.show_dealer_code());
    EXPECT_TRUE(print.offers_colour_printing());
    EXPECT_TRUE(print.has_document_types());
    // The document type is offered although it builds no documents here.
    EXPECT_TRUE(print.build_documents("DOC_PRODUCTION").empty());

    TfrPrnProdOptions* frame = print.production_options();
    ASSERT_NE(frame, nullptr);
    // Both ways lead to the same frame object, and the key is matched with its case, so the
    // lower-case spelling finds nothing.
    EXPECT_EQ(print.get_options_frame("DOC_PRODUCTION"), frame);
    EXPECT_EQ(print.get_options_frame("doc_production"), nullptr);
    EXPECT_EQ(frame->width(), 280);
    EXPECT_EQ(frame->height(), 190);

    // The frame was created before the change, so its captions must be set anew on the living
    // widgets.
    get_collection()->init_language("Dutch");
    EXPECT_EQ(frame->gbDrawingSelection->title().toStdString(), "Tekeningen");
    EXPECT_EQ(frame->cbGlassOrderVariant->text().toStdString(), "Glasbestelling");
}

TEST_F(tools_menu, the_options_frame_keeps_its_flags_until_a_box_is_clicked)
{
    TfrPrnProdOptions& frame = *get_collection()->get_print().production_options();
    EXPECT_TRUE(frame.sloped_doors_selected());
    EXPECT_TRUE(frame.production_variant_selected());
    EXPECT_FALSE(frame.glass_order_variant_selected());

    frame.cbGlassOrderVariant->setChecked(true); // no click: the flag stays
    EXPECT_FALSE(frame.glass_order_variant_selected());
    // Unticked again so that the click further down ticks it; from a ticked box that click would
    // clear the flag.
    frame.cbGlassOrderVariant->setChecked(false);

    // Unticking the sloped doors disables both variant boxes but leaves their ticks and flags, so
    // the choice is still there when the doors come back.
    frame.cbSlopedDoors->click();
    EXPECT_FALSE(frame.sloped_doors_selected());
    EXPECT_FALSE(frame.cbProductionVariant->isEnabled());
    EXPECT_FALSE(frame.cbGlassOrderVariant->isEnabled());
    EXPECT_TRUE(frame.cbProductionVariant->isChecked()) << "the variants keep their ticks";
    EXPECT_TRUE(frame.production_variant_selected());

    // The sloped doors come first, since click() does nothing on a disabled button and the two
    // variant boxes are disabled until then.
    frame.cbSlopedDoors->click();
    frame.cbGlassOrderVariant->click();
    frame.cbProductionVariant->click();
    EXPECT_TRUE(frame.cbGlassOrderVariant->isEnabled());
    EXPECT_TRUE(frame.glass_order_variant_selected());
    EXPECT_FALSE(frame.production_variant_selected());
}

TEST_F(tools_menu, free_deletes_the_items_and_the_options_frame)
{
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<QAction> action(item("mi_order_settings"));
    QPointer<QWidget> frame(get_collection()->get_print().production_options());
    free_collection();
    EXPECT_TRUE(action.isNull());
    EXPECT_TRUE(frame.isNull());
    // After the release the extensions can still be asked and answer with an empty list and null,
    // not with pointers to deleted objects.
    EXPECT_TRUE(menu().get_menu_items(5).empty());
    EXPECT_EQ(get_collection()->get_print().get_options_frame("DOC_PRODUCTION"), nullptr);
}

} // namespace qrvtest::catalogue_extensions_window_test
