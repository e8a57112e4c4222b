// Control-value bindings: reading texts into int variables with a scale,
// refusing non-numbers and negatives, and moving every binding of a form.
#include "modelbase/ui/member_wrapper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace modelbase_ui_member_wrapper_test {

struct read_case
{
    const char* text;
    double scale;
    bool allow_negative;
    int before;
    int after;
    int code;
    const char* error_text;
};

std::ostream& operator<<(std::ostream& os, const read_case& c)
{
    return os << "'" << c.text << "' x " << c.scale;
}

class member_wrapper_read : public ::testing::TestWithParam<read_case>
{
};

TEST_P(member_wrapper_read, StoresOrRefusesTheText)
{
    const read_case& c = GetParam();
    QLineEdit edit;
    int value = c.before;
    util::member_wrapper binding(&edit, &value, c.scale, c.allow_negative);
    edit.setText(c.text);
    binding.read();
    std::string message = "stale";
    EXPECT_EQ(binding.error(message), c.code);
    EXPECT_EQ(message, c.error_text);
    EXPECT_EQ(value, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    texts, member_wrapper_read,
    ::testing::Values(read_case{"45", 10.0, false, 7, 450, 0, ""},        // millimetres typed, tenths kept
                      read_case{"-5", 10.0, false, 7, 7, 2, ""},          // negative refused
                      read_case{"4,5", 10.0, false, 7, 7, 1, "'4,5'"},    // not a whole number
                      read_case{"4.5", 10.0, false, 7, 7, 1, "'4.5'"},    // with a point neither
                      read_case{"4,0", 10.0, false, 7, 40, 0, ""},        // whole, with either separator
                      read_case{"", 10.0, false, 7, 7, 1, "''"},          // empty
                      read_case{"-3", 1.0, true, 7, -3, 0, ""},           // counts with negatives allowed
                      read_case{" 12", 10.0, false, 0, 120, 0, ""},       // leading blanks as the integer parse takes them
                      read_case{"12 ", 10.0, false, 0, 120, 0, ""},       // trailing blanks too
                      read_case{"12 mm", 10.0, false, 0, 0, 1, "'12 mm'"}, // nothing else may follow
                      read_case{"x", 10.0, false, -4, -4, 1, "'x'"},      // not a number, though the kept value is negative
                      read_case{"99999999999", 10.0, false, 5, 5, 1, "'99999999999'"},
                      read_case{"300000000", 10.0, false, 5, 5, 1, "'300000000'"})); // beyond int once scaled

TEST(member_wrapper, CarriesItselfOnItsControlUntilDestroyed)
{
    QLineEdit edit;
    int value = 0;
    {
        util::member_wrapper binding(&edit, &value);
        EXPECT_EQ(util::member_wrapper::of(&edit), &binding);
        EXPECT_EQ(binding.get_member_reference(), &value);
    }
    EXPECT_EQ(util::member_wrapper::of(&edit), nullptr);
}

TEST(member_wrapper, OutlivesItsControlWithoutHarm)
{
    int value = 10;
    auto edit = std::make_unique<QLineEdit>();
    util::member_wrapper binding(edit.get(), &value);
    edit.reset();
    binding.read();
    binding.update_control();
    std::string message;
    EXPECT_EQ(binding.error(message), 1); // no control gives an empty text
    EXPECT_EQ(value, 10);
}

TEST(member_wrapper, ReadingTwiceClearsAnEarlierError)
{
    QLineEdit edit;
    int value = 0;
    util::member_wrapper binding(&edit, &value);
    edit.setText("abc");
    binding.read();
    edit.setText("3");
    binding.read();
    binding.read();
    std::string message;
    EXPECT_EQ(binding.get_result(message), 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(value, 30);
}

// A field that takes 100 to 2500 mm: a value outside is refused (code 3)
// and keeps the variable; the field is marked as the text is typed, before
// it is read, and unmarked once its text is a value it takes again.
TEST(member_wrapper, AFieldWithARangeRefusesAndMarksWhatLiesOutside)
{
    struct row
    {
        const char* text;
        int code;
        int after;
    };
    const row rows[] = {
        {"2500", 0, 25000}, {"100", 0, 1000}, {"2501", 3, 7}, {"99", 3, 7}, {"abc", 1, 7}, {"-5", 2, 7},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        QLineEdit edit;
        int value = 7;
        util::member_wrapper binding(&edit, &value);
        binding.set_range(1000, 25000);
        int codes_told = 0;
        binding.on_check = [&codes_told](util::member_wrapper&, int, int) { ++codes_told; };
        edit.setText(r.text);
        EXPECT_EQ(binding.is_marked(), r.code != 0) << "marked as it is typed";
        EXPECT_GT(codes_told, 0);
        binding.read();
        std::string message;
        EXPECT_EQ(binding.error(message), r.code);
        EXPECT_EQ(value, r.after);
        edit.setText("1200");
        EXPECT_FALSE(binding.is_marked());
    }
}

// The first field along the tab chain whose text is no value it takes.
TEST(member_wrapper, TheFirstRefusedFieldOfAFormFollowsTheTabChain)
{
    QWidget form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    auto* third = new QLineEdit(&form);
    int a = 0, b = 0, c = 0;
    util::member_wrapper wa(first, &a), wb(second, &b), wc(third, &c);
    for (util::member_wrapper* w : {&wa, &wb, &wc}) {
        w->set_range(0, 1000);
    }
    // 0 to 100 mm: 500 mm lies outside.
    first->setText("500");
    second->setText("x");
    third->setText("500");
    EXPECT_EQ(util::first_refused_field(&form), &wa);
    first->setText("5");
    EXPECT_EQ(util::first_refused_field(&form), &wb);
    second->setText("5");
    EXPECT_EQ(util::first_refused_field(&form), &wc);
    third->setText("5");
    EXPECT_EQ(util::first_refused_field(&form), nullptr);
}

TEST(member_wrapper, AComboBoxIsReadLikeAnEdit)
{
    QComboBox combo;
    combo.addItems({"30", "60", "90"});
    combo.setCurrentIndex(1);
    int value = 0;
    util::member_wrapper binding(&combo, &value);
    binding.read();
    EXPECT_EQ(value, 600);
    value = 900;
    binding.update_control();
    EXPECT_EQ(combo.currentText(), "90");
}

TEST(member_wrapper, AFormRoundTripsThroughItsControls)
{
    QWidget form;
    auto* width = new QLineEdit(&form);
    auto* height = new QLineEdit(&form);
    auto* count = new QLineEdit(&form);
    auto* mirrored = new QCheckBox(&form);
    new QLineEdit(&form); // unbound
    int w = 6005, h = -25000, n = 3, m = 1;
    std::vector<std::unique_ptr<util::member_wrapper>> bindings;
    bindings.push_back(std::make_unique<util::member_wrapper>(width, &w));
    bindings.push_back(std::make_unique<util::member_wrapper>(height, &h, 10.0, true));
    bindings.push_back(std::make_unique<util::control_binding>(count, &n, 1.0, false));
    bindings.push_back(std::make_unique<util::member_wrapper>(mirrored, &m));

    util::update_controls(&form);
    EXPECT_EQ(width->text(), "600"); // shown in whole millimetres, truncated
    EXPECT_EQ(height->text(), "-2500");
    EXPECT_EQ(count->text(), "3");
    EXPECT_TRUE(mirrored->isChecked());

    width->setText("720");
    count->setText("4");
    mirrored->setChecked(false);
    util::update_members(&form);
    EXPECT_EQ(w, 7200);
    EXPECT_EQ(h, -25000);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(m, 0);
}

TEST(parse_whole_number, TakesSignsAndRefusesEverythingElse)
{
    int value = 0;
    EXPECT_TRUE(util::parse_whole_number("+17", value));
    EXPECT_EQ(value, 17);
    EXPECT_TRUE(util::parse_whole_number("-2147483648", value));
    EXPECT_EQ(value, INT_MIN);
    EXPECT_FALSE(util::parse_whole_number("2147483648", value));
    EXPECT_FALSE(util::parse_whole_number("-", value));
    EXPECT_FALSE(util::parse_whole_number("1.0", value));
    EXPECT_FALSE(util::parse_whole_number("0x10", value));
}

} // namespace modelbase_ui_member_wrapper_test
