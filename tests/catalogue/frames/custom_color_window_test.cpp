// The custom colour dialog on the screen: a new summary typed and confirmed,
// an existing one loaded, Cancel taking back every change of the extensions,
// a textile colour, bad price text, the Other choice and the OK button.
#include "catalogue/frames/edit_custom_color_form.h"
#include "support/display.h"
#include "window_helpers.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"
#include "util/zel_exception.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_frames_custom_color_window_test {

using namespace frametest;

// The id doubles as a translation key: the dialog opened on "RAL_CUSTOM" shows that key's English
// text as its title. The two colours made here share all their other values, so tests can tell
// them apart only by id and by group.
refcount_ptr<zel::object_color> make_color(const char* id, zel::translation_repository* repository)
{
    return refcount_ptr<zel::object_color>(
        new zel::object_color(id, repository, 200, 30, 30, 255, 0.0, 0.0f, 0, ""));
}

// Each test gets a fresh design holding three colour extensions, two for the RAL colour and one
// for the textile. The dialog writes to that design while it is being edited, so tests compare its
// extensions during and after a run. Tests of OK, Cancel or Escape queue their input with
// when_modal and then call ShowModal; the others use open() and drive the shown dialog directly.
struct custom_color_window : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        for (auto [key, english] : {std::pair{"RAL_CUSTOM", "RAL colour of your choice"},
                                    std::pair{"TEXTILE_CUSTOM", "Fabric of your choice"},
                                    std::pair{"UIECC_SUMMARY", "Summary"}, std::pair{"UIECC_DESCRIPTION", "Description"},
                                    std::pair{"UIECC_RAL", "RAL"}, std::pair{"UIECC_OTHER", "Other"},
                                    std::pair{"UIECC_PRICE", "Price"}, std::pair{"UIECC_SAMPLES", "Samples"},
                                    std::pair{"UIGEN_OK", "OK"}, std::pair{"UIGEN_CANCEL", "Cancel"}}) {
            // The English text goes into the second text slot, and the other languages stay empty.
            // That is why the language is set to English before any title is checked.
            repository.add_dict_entry(new zel::dict_entry(key, "", english, "", "", "", ""));
        }
        repository.set_language("English");
        ral = make_color("RAL_CUSTOM", &repository);
        textile = make_color("TEXTILE_CUSTOM", &repository);
        // Membership of this group, besides the id, is what sets the textile colour apart from the
        // RAL one. The group is registered outside the fixture, so it would outlive the test if
        // TearDown did not clear it.
        refcount_ptr<zel::color_group> textiles(new zel::color_group("ALL_TEXTILE"));
        textiles->add_color(textile, 1);
        zel::get_color_group_repos()["ALL_TEXTILE"] = textiles;
        // The last argument is the RAL flag: Sky has it set and Sea does not, so loading Sea must
        // check Other. Sky is added before Sea on purpose of neither order: the dialog lists them
        // alphabetically.
        space.add_color_extension(zel::color_extension(ral, "Sky", "like the sky", 10.0, 2, true));
        space.add_color_extension(zel::color_extension(ral, "Sea", "deep sea", 20.0, 0, false));
        space.add_color_extension(zel::color_extension(textile, "Linen", "raw linen", 5.0, 0, false));
        // Installed after the design is filled, so the count covers only what the dialog does: one
        // for a confirmed OK, none for Cancel.
        space.on_snapshot = [this](zel::object*) { ++snapshots; };
    }
    void TearDown() override { zel::clear_color_repositories(); }

    // Shows the dialog without a modal loop, so the test body can act on it step by step. The
    // caller owns it, and it must go before the fixture's design and translations, which it was
    // given by pointer.
    std::unique_ptr<TfEditCustomColor> open(const refcount_ptr<zel::object_color>& color)
    {
        auto dialog = std::make_unique<TfEditCustomColor>(nullptr, color, &space, &repository);
        EXPECT_TRUE(show_and_wait(*dialog));
        return dialog;
    }

    // Finds a widget at any depth by object name and type. A wrong name or type gives null, and
    // the callers use the result unchecked, so renaming a widget means changing the tests too.
    template <class T>
    static T* child(QWidget* dialog, const char* name)
    {
        return dialog->findChild<T*>(name);
    }

    // Selecting everything first makes the typed text replace the old one. Keys arrive one at a
    // time, so "Mint" passes through "M", "Mi" and "Min". An empty text sends no key at all and
    // merely leaves the old text selected.
    static void type_summary(QWidget* dialog, const char* text)
    {
        QLineEdit* summary = child<QComboBox>(dialog, "cbSummary")->lineEdit();
        summary->selectAll();
        QTest::keyClicks(summary, text);
    }

    // Declared first and so destroyed last, because the colours below are built with a pointer to
    // it.
    zel::translation_repository repository;
    refcount_ptr<zel::object_color> ral;
    refcount_ptr<zel::object_color> textile;
    zel::object_space space{nullptr};
    int snapshots = 0;
};

TEST_F(custom_color_window, ANewSummaryTypedAndConfirmedIsReturnedAndKept)
{
    TfEditCustomColor dialog(nullptr, ral, &space, &repository);
    // Queued before ShowModal, which does not return until the dialog is closed; the input has to
    // come from inside it.
    when_modal([](QWidget* d) {
        type_summary(d, "Sea green");
        QTest::keyClicks(child<QPlainTextEdit>(d, "mmDescription"), "matt, like sample 3");
        QLineEdit* price = child<QLineEdit>(d, "lePrice");
        QTest::mouseClick(price, Qt::LeftButton);
        price->selectAll();
        QTest::keyClicks(price, "12.5");
        // Leaving the field is what formats the price: "12.5" becomes "12.50".
        QTest::keyClick(price, Qt::Key_Tab);
        EXPECT_EQ(price->text().toStdString(), "12.50");
        keep_picture(*d, "custom_color");
        QTest::mouseClick(child<QPushButton>(d, "sbOK1"), Qt::LeftButton);
    });
    ASSERT_EQ(dialog.ShowModal(), TfEditCustomColor::result_ok);
    const zel::color_extension chosen = dialog.get_extension();
    EXPECT_EQ(chosen.get_id(), "Sea green");
    EXPECT_EQ(chosen.get_description(), "matt, like sample 3");
    EXPECT_EQ(chosen.get_price(), 12.5);
    EXPECT_TRUE(chosen.is_ral());
    EXPECT_EQ(chosen.get_object_color().get(), ral.get());
    ASSERT_NE(space.find_color_extension("Sea green"), nullptr);
    EXPECT_EQ(*space.find_color_extension("Sea green"), chosen);
    // Three extensions from the fixture plus the new one. Typing "Sea green" runs through "S",
    // "Se" and the existing "Sea", so a count of 4 also shows that no half-typed summary stayed
    // behind.
    EXPECT_EQ(space.get_color_extensions().size(), 4u);
    EXPECT_EQ(snapshots, 1);
}

TEST_F(custom_color_window, OffersTheColoursSummariesAndLoadsAPickedOne)
{
    auto dialog = open(ral);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "RAL colour of your choice");
    QComboBox* summaries = child<QComboBox>(dialog.get(), "cbSummary");
    ASSERT_EQ(summaries->count(), 2) << "the textile's summary is not this colour's";
    EXPECT_EQ(summaries->itemText(0).toStdString(), "Sea");
    EXPECT_EQ(summaries->itemText(1).toStdString(), "Sky");
    EXPECT_TRUE(summaries->currentText().isEmpty());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "sbOK1")->isEnabled());

    summaries->setCurrentIndex(0);
    EXPECT_EQ(child<QPlainTextEdit>(dialog.get(), "mmDescription")->toPlainText().toStdString(), "deep sea");
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "lePrice")->text().toStdString(), "20.00");
    EXPECT_TRUE(child<QRadioButton>(dialog.get(), "rbOther")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog.get(), "rbRal")->isChecked());
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "sbOK1")->isEnabled());

    // An unknown summary starts from defaults. Without the reset, Rose would take over Sea's
    // description, its 20.00 and its Other choice.
    type_summary(dialog.get(), "Rose");
    EXPECT_TRUE(child<QPlainTextEdit>(dialog.get(), "mmDescription")->toPlainText().isEmpty());
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "lePrice")->text().toStdString(), "0.00");
    EXPECT_TRUE(child<QRadioButton>(dialog.get(), "rbRal")->isChecked());
    type_summary(dialog.get(), "");
    // type_summary with an empty text only selected "Rose"; this key deletes it, and OK must go
    // grey again.
    QTest::keyClick(child<QComboBox>(dialog.get(), "cbSummary")->lineEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "sbOK1")->isEnabled());
}

TEST_F(custom_color_window, CancelPutsTheDesignsExtensionsBackAsTheyWere)
{
    // A copy, not a reference, since the dialog changes the design's own map while it is open.
    const zel::object_space::color_extension_map before = space.get_color_extensions();
    TfEditCustomColor dialog(nullptr, ral, &space, &repository);
    when_modal([this](QWidget* d) {
        // An existing summary edited, a new one added: both reach the design at once.
        type_summary(d, "Sky");
        // Moves the cursor behind the loaded "like the sky", so the typed words are appended to
        // it.
        QTest::keyClick(child<QPlainTextEdit>(d, "mmDescription"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(child<QPlainTextEdit>(d, "mmDescription"), " at noon");
        EXPECT_EQ(space.find_color_extension("Sky")->get_description(), "like the sky at noon");
        type_summary(d, "Mint");
        QTest::keyClicks(child<QPlainTextEdit>(d, "mmDescription"), "fresh");
        EXPECT_NE(space.find_color_extension("Mint"), nullptr);
        QTest::mouseClick(child<QPushButton>(d, "sbCancel1"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.ShowModal(), TfEditCustomColor::result_cancel);
    EXPECT_EQ(space.get_color_extensions(), before);
    EXPECT_EQ(snapshots, 0);
}

TEST_F(custom_color_window, AnUndoStepThatFailsIsToldAndTheDialogStaysOpenForCancel)
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zeltest::log_capture log;
    ui.answer_message(platform::ui::answer::ok, "The undo file could not be written");
    // Replaces the counting callback, so confirming with OK throws at the undo step.
    space.on_snapshot = [](zel::object*) { ZEL_THROW_MSG("The undo file could not be written"); };
    const zel::object_space::color_extension_map before = space.get_color_extensions();
    TfEditCustomColor dialog(nullptr, ral, &space, &repository);
    bool open_after_ok = false;
    when_modal([&](QWidget* d) {
        type_summary(d, "Mint");
        QTest::mouseClick(child<QPushButton>(d, "sbOK1"), Qt::LeftButton);
        // Read while the modal loop still runs; after ShowModal returns, the dialog would be
        // closed either way.
        open_after_ok = d->isVisible();
        QTest::mouseClick(child<QPushButton>(d, "sbCancel1"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.ShowModal(), TfEditCustomColor::result_cancel);
    EXPECT_TRUE(open_after_ok);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    EXPECT_TRUE(log.contains(1, "Command failed: sbOK1: The undo file could not be written")) << log.text();
    // Mint entered the design while it was typed, before OK failed, and Cancel must still take it
    // out.
    EXPECT_EQ(space.get_color_extensions(), before);
}

TEST_F(custom_color_window, EscapeIsCancel)
{
    const zel::object_space::color_extension_map before = space.get_color_extensions();
    TfEditCustomColor dialog(nullptr, ral, &space, &repository);
    when_modal([](QWidget* d) {
        type_summary(d, "Mint");
        QTest::keyClicks(child<QPlainTextEdit>(d, "mmDescription"), "fresh");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.ShowModal(), TfEditCustomColor::result_cancel);
    EXPECT_EQ(space.get_color_extensions(), before);
}

TEST_F(custom_color_window, ATextileHasNeitherRalChoiceNorSamples)
{
    auto dialog = open(textile);
    auto* rbRal = child<QRadioButton>(dialog.get(), "rbRal");
    auto* rbOther = child<QRadioButton>(dialog.get(), "rbOther");
    EXPECT_FALSE(rbRal->isEnabled() || rbOther->isEnabled());
    EXPECT_FALSE(rbRal->isChecked() || rbOther->isChecked());
    EXPECT_FALSE(child<QLineEdit>(dialog.get(), "leSamples")->isEnabled());
    type_summary(dialog.get(), "Linen");
    // Linen's RAL flag is false, which for a RAL colour such as Sea would check Other.
    EXPECT_FALSE(rbRal->isChecked() || rbOther->isChecked()) << "loading a summary keeps both unchecked";
}

TEST_F(custom_color_window, APriceThatIsNoNumberIsZeroAndOtherAsksForASample)
{
    auto dialog = open(ral);
    type_summary(dialog.get(), "Ochre");
    QLineEdit* price = child<QLineEdit>(dialog.get(), "lePrice");
    QTest::mouseClick(price, Qt::LeftButton);
    price->selectAll();
    QTest::keyClicks(price, "x");
    QTest::keyClick(price, Qt::Key_Tab);
    EXPECT_EQ(price->text().toStdString(), "0.00");
    // Typing the summary has already put Ochre into the design, so it can be looked up without OK.
    EXPECT_EQ(space.find_color_extension("Ochre")->get_price(), 0.0);
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "leSamples")->text().toStdString(), "0");
    // A new summary starts as RAL with 0 samples. Choosing Other raises the samples to 1 and
    // clears the RAL flag, both on screen and in the design.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "rbOther"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "leSamples")->text().toStdString(), "1");
    EXPECT_TRUE(child<QRadioButton>(dialog.get(), "rbOther")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog.get(), "rbRal")->isChecked());
    EXPECT_EQ(space.find_color_extension("Ochre")->get_samples(), 1);
    EXPECT_FALSE(space.find_color_extension("Ochre")->is_ral());
}

} // namespace catalogue_frames_custom_color_window_test
