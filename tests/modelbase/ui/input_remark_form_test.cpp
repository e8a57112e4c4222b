// The remark dialog: caption, the user's number format, OK with good and bad
// amounts and prices, the price box, the view-point warning.
#include "modelbase/translation_repository.h"
#include "modelbase/ui/input_remark_form.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace modelbase_ui_input_remark_form_test {

// The remark dialog is filled and clicked through its child widgets without being shown, and its
// result code and the remark it returns are checked. The fixture prepares the dictionary, the
// language and a scripted interaction for message boxes before it creates the dialog. Numbers are
// shown and read in the default locale, which tests change for the whole process, so the
// destructor puts it back. Amount and price are taken over only when the price box is checked.
class input_remark_form_test : public ::testing::Test
{
protected:
    input_remark_form_test()
    {
        for (auto [key, english] : {std::pair{"UIREMF_HAS_PRICE", "With price"},
                                    std::pair{"PRN_ORDER_PRICE", "Price"}, std::pair{"PRN_ORDER_AMOUNT", "Amount"},
                                    std::pair{"WARNING_REMARK_VISIBILITY", "The remark may not show."},
                                    std::pair{"UIREMF_BAD_AMOUNT", "The amount is not a whole number."},
                                    std::pair{"UIREMF_BAD_PRICE", "The price is not a number."}}) {
            repository.add_dict_entry(new zel::dict_entry(key, "", english, "", "", "", ""));
        }
        // The caption is given in six languages, in the order Dutch, English, German, French,
        // Italian, Spanish, for the test that switches between them; the other texts are in
        // English only.
        repository.add_dict_entry(
            new zel::dict_entry("UIREMF_REMARK", "Opmerking", "Remark", "Bemerkung", "Remarque", "Nota", "Observación"));
        repository.set_language("English");
        // Created last, because the dialog shows its texts from the repository without a further
        // call, so entries and language must be in place.
        form = std::make_unique<TfInputRemark>(nullptr, &repository);
    }
    ~input_remark_form_test() override { QLocale::setDefault(saved_locale); }

    template <class T>
    T* child(const char* name)
    {
        return form->findChild<T*>(name);
    }

    void type(const char* text, const char* count, const char* price, bool with_price)
    {
        child<QPlainTextEdit>("meRemark")->setPlainText(text);
        // The box is clicked only when its state has to change, since a click toggles it. A click
        // also emits clicked, which setChecked does not.
        if (with_price != child<QCheckBox>("cbShowPrice")->isChecked()) {
            child<QCheckBox>("cbShowPrice")->click();
        }
        // setText works on a disabled edit too, so the fields can be filled while the box is off.
        child<QLineEdit>("eCount")->setText(count);
        child<QLineEdit>("ePrice")->setText(price);
    }

    // A default-constructed QLocale takes the default locale of that moment, which is the one from
    // before the test changes it.
    QLocale saved_locale;
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zel::translation_repository repository;
    // Declared after the repository whose address it receives, so the dialog is destroyed first.
    std::unique_ptr<TfInputRemark> form;
    TfInputRemark& dialog() { return *form; }
};

TEST_F(input_remark_form_test, StartsWithTextsAndTheWarningHidden)
{
    EXPECT_EQ(dialog().windowTitle().toStdString(), "Remark");
    EXPECT_EQ(child<QCheckBox>("cbShowPrice")->text().toStdString(), "With price");
    EXPECT_EQ(child<QLabel>("lblViewPointWarning")->text().toStdString(), "The remark may not show.");
    EXPECT_FALSE(dialog().has_view_point_warning());
    // The price box starts unchecked, and the price cannot be edited until it is clicked.
    EXPECT_FALSE(child<QLineEdit>("ePrice")->isEnabled());
    dialog().set_view_point_warning(true);
    EXPECT_TRUE(dialog().has_view_point_warning());
}

TEST_F(input_remark_form_test, ARemarkIsShownWithItsNumberAndTwoDecimalsInTheUsersFormat)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zel::remark r;
    r.set_text("Hooks");
    r.set_show_price(true);
    r.set_count(3);
    r.set_price(12.5);
    // The index counts from 0 and the caption from 1, so index 0 gives "Remark - 1".
    dialog().set_remark(r, 0);
    EXPECT_EQ(dialog().windowTitle().toStdString(), "Remark - 1");
    EXPECT_EQ(child<QPlainTextEdit>("meRemark")->toPlainText().toStdString(), "Hooks");
    EXPECT_EQ(child<QLineEdit>("eCount")->text().toStdString(), "3");
    // The German format has a decimal comma, and two decimals are always written: 12.5 becomes
    // "12,50".
    EXPECT_EQ(child<QLineEdit>("ePrice")->text().toStdString(), "12,50");
    EXPECT_FALSE(child<QLineEdit>("ePrice")->isEnabled()) << "until the price box is clicked";
}

TEST_F(input_remark_form_test, OkTakesTextAmountAndPrice)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    type("Extra hooks", "4", "3,75", true);
    child<QPushButton>("sbOk")->click();
    EXPECT_EQ(dialog().result(), TfInputRemark::result_ok);
    const zel::remark r = dialog().get_remark();
    EXPECT_EQ(r.get_text(), "Extra hooks");
    EXPECT_TRUE(r.get_show_price());
    EXPECT_EQ(r.get_count(), 4);
    // An exact comparison is fine here, as 3.75 has an exact binary value.
    EXPECT_EQ(r.get_price(), 3.75);
}

TEST_F(input_remark_form_test, EachLanguageShowsItsCaptionAndItsNumberFormat)
{
    struct row
    {
        const char* language;
        QLocale locale;
        const char* caption;
        const char* price;
        const char* typed;
        double read;
    };
    // Writing leaves out the thousands separator, so 1234.5 is "1234,50" in German, yet reading
    // accepts it: "1.000,25" gives 1000.25. Each row uses its locale's own decimal sign.
    const row rows[] = {
        {"Dutch", QLocale(QLocale::Dutch, QLocale::Netherlands), "Opmerking - 3", "1234,50", "0,75", 0.75},
        {"English", QLocale(QLocale::English, QLocale::UnitedKingdom), "Remark - 3", "1234.50", "0.75", 0.75},
        {"German", QLocale(QLocale::German, QLocale::Germany), "Bemerkung - 3", "1234,50", "1.000,25", 1000.25},
        {"French", QLocale(QLocale::French, QLocale::France), "Remarque - 3", "1234,50", "0,75", 0.75},
        {"Italian", QLocale(QLocale::Italian, QLocale::Italy), "Nota - 3", "1234,50", "0,75", 0.75},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), "Observación - 3", "1234,50", "0,75", 0.75},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.language);
        QLocale::setDefault(r.locale);
        repository.set_language(r.language);
        // A new dialog for each row, created after the locale and language are set; it hides the
        // fixture's dialog of the same name.
        TfInputRemark form(nullptr, &repository);
        zel::remark remark;
        remark.set_price(1234.5);
        remark.set_count(12);
        // Index 2 gives the "- 3" in the captions.
        form.set_remark(remark, 2);
        EXPECT_EQ(form.windowTitle().toStdString(), r.caption);
        EXPECT_EQ(form.findChild<QLineEdit*>("ePrice")->text().toStdString(), r.price) << "no digit grouping";
        EXPECT_EQ(form.findChild<QLineEdit*>("eCount")->text().toStdString(), "12");
        // The click allows the price to be changed and makes OK read it.
        form.findChild<QCheckBox*>("cbShowPrice")->click();
        form.findChild<QLineEdit*>("ePrice")->setText(r.typed);
        form.findChild<QPushButton*>("sbOk")->click();
        EXPECT_EQ(form.result(), TfInputRemark::result_ok);
        EXPECT_DOUBLE_EQ(form.get_remark().get_price(), r.read);
    }
}

TEST_F(input_remark_form_test, AnAmountOrPriceThatIsNoNumberIsNamedAndKeepsTheDialogOpen)
{
    type("Hooks", "two", "1.00", true);
    ui.answer_message(platform::ui::answer::ok, "The amount is not a whole number.");
    child<QPushButton>("sbOk")->click();
    // The result is still 0 because the dialog was not finished: the refused OK leaves it open for
    // correction.
    EXPECT_EQ(dialog().result(), 0);
    type("Hooks", "2", "abc", true);
    ui.answer_message(platform::ui::answer::ok, "The price is not a number.");
    child<QPushButton>("sbOk")->click();
    EXPECT_EQ(dialog().result(), 0);
    EXPECT_EQ(ui.pending_answers(), 0u);
    // The amount is converted and stored first, so "2" is already in the remark when "abc" fails
    // as a price. A refused OK can therefore leave the remark partly changed.
    EXPECT_EQ(dialog().get_remark().get_count(), 2) << "the amount converted before the price stays";
    // The same dialog accepts corrected text, so the earlier refusals leave nothing behind that
    // blocks OK.
    type("Hooks", "2", "1.5", true);
    child<QPushButton>("sbOk")->click();
    EXPECT_EQ(dialog().result(), TfInputRemark::result_ok);
}

TEST_F(input_remark_form_test, WithoutThePriceBoxAmountAndPriceStayAsTheyWere)
{
    zel::remark r;
    r.set_show_price(true);
    r.set_count(5);
    r.set_price(9.0);
    // A negative index means a remark without a number, so the caption stays plain "Remark".
    dialog().set_remark(r, -1);
    EXPECT_EQ(dialog().windowTitle().toStdString(), "Remark");
    // Neither "x" nor "y" is a number, but with the box off they are not read: OK raises no
    // message, and the amount 5 and price 9.0 survive.
    type("No price", "x", "y", false);
    child<QPushButton>("sbOk")->click();
    EXPECT_EQ(dialog().result(), TfInputRemark::result_ok);
    EXPECT_FALSE(dialog().get_remark().get_show_price());
    EXPECT_EQ(dialog().get_remark().get_count(), 5);
    EXPECT_EQ(dialog().get_remark().get_price(), 9.0);
}

TEST_F(input_remark_form_test, CancelAndClosingAnswerCancel)
{
    child<QPushButton>("sbCancel")->click();
    EXPECT_EQ(dialog().result(), TfInputRemark::result_cancel);
    TfInputRemark other(nullptr, &repository);
    // QDialog calls reject for Escape and for closing the window, so this covers both ways out.
    other.reject();
    EXPECT_EQ(other.result(), TfInputRemark::result_cancel);
}

} // namespace modelbase_ui_input_remark_form_test
