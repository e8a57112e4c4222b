// The order settings and manufacturer options dialogs on the screen: the VAT
// list, a change of region, the price factor, the no-prices choice, the keys
// written, bad percentages refused, Ctrl+Alt+O and the undo step.
#include "dialog_fixture.h"

#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/dialogs/manufacturer_options_form.h"
#include "catalogue/dialogs/order_settings_form.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "platform/ini/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace tests_catalogue_dialogs_order_settings_window_test {

using namespace dialogtest;

QStringList items(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

struct order_settings_window : dialog_test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        // Region 1: factor 1.25, default VAT 21, rates 21, 9 and 6 (in the
        // database in that order).
        start_catalogue({"UPDATE Priceregions SET Factor = 1.25 WHERE ID = 1;"
                         "INSERT INTO VATRates VALUES (1, 6, 0);"});
        current_order_settings.price_region_id = 1;
        current_order_settings.vat_rate = 19.5;
        current_order_settings.installation_cost_percentage = 4.5;
        current_order_settings.list_no_price = false;
        current_order_settings.list_article_price = true;
        current_order_settings.list_subtotal_price = false;
        current_order_settings.list_total_price = true;
    }

    std::unique_ptr<TfEditOrderSettings> open()
    {
        auto dialog = std::make_unique<TfEditOrderSettings>(nullptr, &catalogue_translations);
        EXPECT_TRUE(show_and_wait(*dialog));
        return dialog;
    }

    void type_percentage(QWidget* dialog, const QString& text)
    {
        auto* field = child<QLineEdit>(dialog, "eInstallCostPerc");
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
};

TEST_F(order_settings_window, the_vat_list_is_sorted_and_shows_the_rate_in_force)
{
    auto dialog = open();
    auto* vat = child<QComboBox>(dialog.get(), "cmbVat");
    EXPECT_EQ(items(vat), (QStringList{"6", "9", "21", "19.5"}));
    EXPECT_EQ(vat->currentText(), "19.5");
    EXPECT_EQ(child<QComboBox>(dialog.get(), "cmbPriceRegion")->currentText(), "Netherlands");
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "eInstallCostPerc")->text(), "4.5");
    EXPECT_EQ(dialog->windowTitle(), "VAT and installation costs");
    EXPECT_LE(dialog->width(), 1366);
    EXPECT_LE(dialog->height(), 768);
    keep_picture(*dialog, "order_settings");
}

TEST_F(order_settings_window, another_region_takes_its_default_rate_and_cancel_keeps_everything)
{
    const std::string before = settings_text();
    auto dialog = open();
    auto* region = child<QComboBox>(dialog.get(), "cmbPriceRegion");
    region->setFocus();
    QTest::keyClick(region, Qt::Key_Down);
    EXPECT_EQ(region->currentText(), "Belgium");
    auto* vat = child<QComboBox>(dialog.get(), "cmbVat");
    EXPECT_EQ(items(vat), (QStringList{"6", "21"}));
    EXPECT_EQ(vat->currentText(), "21");
    EXPECT_EQ(dialog->chosen_price_region(), 2);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(current_order_settings.price_region_id, 1);
    EXPECT_EQ(current_order_settings.vat_rate, 19.5);
    EXPECT_EQ(settings_text(), before);
}

TEST_F(order_settings_window, ok_sets_the_price_factor_for_the_chosen_rate)
{
    auto dialog = open();
    auto* vat = child<QComboBox>(dialog.get(), "cmbVat");
    vat->setFocus();
    QTest::keyClick(vat, Qt::Key_Up); // 19.5 -> 21
    EXPECT_EQ(vat->currentText(), "21");
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(current_order_settings.price_factor, 1.25);

    current_order_settings.vat_rate = 0.0;
    auto again = open();
    EXPECT_EQ(child<QComboBox>(again.get(), "cmbVat")->currentText(), "0");
    QTest::mouseClick(child<QPushButton>(again.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(current_order_settings.price_factor, 1.25 / 1.21);
}

TEST_F(order_settings_window, no_prices_disables_the_boxes_and_ok_writes_every_key)
{
    auto dialog = open();
    auto* article = child<QCheckBox>(dialog.get(), "cbArticlePrices");
    auto* subtotal = child<QCheckBox>(dialog.get(), "cbSubtotalPrices");
    auto* total = child<QCheckBox>(dialog.get(), "cbTotalPrices");
    click_choice(child<QRadioButton>(dialog.get(), "rbNoPrices"));
    for (QCheckBox* box : {article, subtotal, total}) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(article->isChecked()) << "the ticks stay";
    EXPECT_FALSE(subtotal->isChecked());
    type_percentage(dialog.get(), "7.25");
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());

    platform::ini_file ini(where.settings_file);
    EXPECT_EQ(ini.read_int("billing", "price_region_id", 0), 1);
    EXPECT_EQ(ini.read_double("billing", "vat_rate", 0.0), 19.5);
    EXPECT_EQ(ini.read_double("billing", "installation_cost_percentage", 0.0), 7.25);
    EXPECT_TRUE(ini.read_bool("billing", "list_no_price", false));
    EXPECT_TRUE(ini.read_bool("billing", "list_article_price", false));
    EXPECT_FALSE(ini.read_bool("billing", "list_subtotal_price", true));
    EXPECT_TRUE(ini.read_bool("billing", "list_total_price", false));
    EXPECT_TRUE(current_order_settings.list_no_price);
    EXPECT_EQ(current_order_settings.installation_cost_percentage, 7.25);

    auto again = open();
    click_choice(child<QRadioButton>(again.get(), "rbShowPrices"));
    EXPECT_TRUE(child<QCheckBox>(again.get(), "cbTotalPrices")->isEnabled());
}

class order_settings_bad_percentage : public order_settings_window, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(order_settings_bad_percentage, is_refused_with_a_message_and_changes_nothing)
{
    const std::string before = settings_text();
    const order_settings settings_before = current_order_settings;
    auto dialog = open();
    type_percentage(dialog.get(), GetParam());
    ui.answer_message(platform::ui::answer::ok, "Enter a percentage from 0 to 100 for the installation costs.");
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_EQ(ui.pending_answers(), 0u);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    EXPECT_EQ(settings_text(), before);
    EXPECT_EQ(current_order_settings.installation_cost_percentage, settings_before.installation_cost_percentage);
    EXPECT_EQ(current_order_settings.vat_rate, settings_before.vat_rate);
    EXPECT_EQ(undo_steps, 0);
}

INSTANTIATE_TEST_SUITE_P(texts, order_settings_bad_percentage, ::testing::Values("", "-5", "abc", "100.5", "1e400"));

TEST_F(order_settings_window, typing_a_percentage_keeps_the_last_number_while_the_text_is_none)
{
    auto dialog = open();
    type_percentage(dialog.get(), "-");
    EXPECT_EQ(dialog->chosen_installation_cost_percentage(), 4.5);
    EXPECT_TRUE(ui.calls().empty()) << "no message while typing";
    QTest::keyClicks(child<QLineEdit>(dialog.get(), "eInstallCostPerc"), "3");
    EXPECT_EQ(dialog->chosen_installation_cost_percentage(), -3.0);
}

TEST_F(order_settings_window, ctrl_alt_o_opens_the_manufacturer_options_and_a_plain_o_is_typed)
{
    auto dialog = open();
    auto* field = child<QLineEdit>(dialog.get(), "eInstallCostPerc");
    field->setFocus();
    QString opened;
    when_modal_shown([&](QWidget* modal) {
        opened = modal->objectName();
        QTest::mouseClick(child<QPushButton>(modal, "BtnCancel"), Qt::LeftButton);
    });
    QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(opened, "fHiddenManufacturerOptions");
    EXPECT_EQ(field->text(), "4.5");
    field->end(false);
    QTest::keyClick(field, Qt::Key_O);
    EXPECT_EQ(field->text(), "4.5o");
}

TEST_F(order_settings_window, ok_from_the_menu_is_one_undo_step_and_cancel_none)
{
    when_modal_shown([](QWidget* modal) { QTest::mouseClick(child<QPushButton>(modal, "BtnCancel"), Qt::LeftButton); });
    EXPECT_FALSE(get_tools_dialogs().order_settings());
    EXPECT_EQ(undo_steps, 0);
    when_modal_shown([](QWidget* modal) { QTest::mouseClick(child<QPushButton>(modal, "BtnOk"), Qt::LeftButton); });
    EXPECT_TRUE(get_tools_dialogs().order_settings());
    EXPECT_EQ(undo_steps, 1);
}

// ---- The manufacturer option ----

struct manufacturer_window : dialog_test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        start_catalogue();
    }
    std::unique_ptr<TfHiddenManufacturerOptions> open()
    {
        auto dialog = std::make_unique<TfHiddenManufacturerOptions>(nullptr, where.settings_file);
        EXPECT_TRUE(show_and_wait(*dialog));
        return dialog;
    }
};

TEST_F(manufacturer_window, ticking_and_ok_writes_yes_and_leaves_the_running_flag)
{
    ASSERT_EQ(settings_text().find("manufacturer_only"), std::string::npos);
    auto dialog = open();
    auto* box = child<QCheckBox>(dialog.get(), "cbLegacy19mm");
    EXPECT_FALSE(box->isChecked());
    click_choice(box);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_TRUE(platform::ini_file(where.settings_file).read_bool("manufacturer_only", "old_19mm_vardun", false));
    EXPECT_FALSE(qrv_settings.old_19mm_vardun) << "from the next start on";
}

TEST_F(manufacturer_window, an_unchanged_value_is_not_written)
{
    const std::string before = settings_text();
    auto dialog = open();
    auto* box = child<QCheckBox>(dialog.get(), "cbLegacy19mm");
    click_choice(box);
    click_choice(box);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_EQ(settings_text(), before);

    auto cancelled = open();
    click_choice(child<QCheckBox>(cancelled.get(), "cbLegacy19mm"));
    QTest::mouseClick(child<QPushButton>(cancelled.get(), "BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(settings_text(), before) << "Cancel writes nothing";
}

TEST_F(manufacturer_window, unticking_a_set_option_writes_no)
{
    platform::ini_file(where.settings_file).write_bool("manufacturer_only", "old_19mm_vardun", true);
    qrv_settings.old_19mm_vardun = true;
    auto dialog = open();
    auto* box = child<QCheckBox>(dialog.get(), "cbLegacy19mm");
    EXPECT_TRUE(box->isChecked());
    click_choice(box);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "BtnOk"), Qt::LeftButton);
    EXPECT_FALSE(platform::ini_file(where.settings_file).read_bool("manufacturer_only", "old_19mm_vardun", true));
}

} // namespace tests_catalogue_dialogs_order_settings_window_test
