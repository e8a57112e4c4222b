// The plug-in's remark and custom colour dialogs in each of the catalogue's
// languages: every caption is a translation (no text key shows), and the
// dialogs fit a 1366 x 768 screen.
#include "catalogue/frames/edit_custom_color_form.h"
#include "support/display.h"
#include "window_helpers.h"

#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/input_remark_form.h"
#include "platform/db/translation_table.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace catalogue_frames_dialog_texts_window_test {

using namespace frametest;

const char* const catalogue_languages[] = {"Dutch", "English", "German", "French", "Spanish"};

// The catalogue's translations as its database holds them: the program's
// shared keys and the catalogue's own.
void read_catalogue_translations(zel::translation_repository& out)
{
    for (const char* file : {"keys.tsv", "quorvane.tsv"}) {
        const platform::db::translation_table table =
            platform::db::read_translation_table(std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "translations" / file);
        for (const auto& row : table.rows) {
            auto* entry = new zel::dict_entry();
            entry->set_key(row[0]);
            for (std::size_t c = 1; c < row.size(); ++c) {
                entry->set_text(zel::language_index(table.columns[c]), row[c]);
            }
            EXPECT_TRUE(out.add_dict_entry(entry)) << row[0] << " in two files";
        }
    }
}

// Texts of the dialog that look like text keys ("UIECC_SUMMARY").
std::vector<std::string> key_like_texts(QWidget& dialog)
{
    const QRegularExpression key("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$");
    std::vector<std::string> found;
    auto check = [&](const QString& text) {
        if (key.match(text).hasMatch()) {
            found.push_back(text.toStdString());
        }
    };
    check(dialog.windowTitle());
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        check(label->text());
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        check(button->text());
    }
    return found;
}

class dialog_texts : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        read_catalogue_translations(translations);
        ASSERT_TRUE(translations.set_language(GetParam()));
    }

    void expect_fits(QWidget& dialog)
    {
        ASSERT_TRUE(show_and_wait(dialog));
        EXPECT_LE(dialog.frameGeometry().width(), 1366);
        EXPECT_LE(dialog.frameGeometry().height(), 768 - 40);
        EXPECT_EQ(key_like_texts(dialog), std::vector<std::string>{});
    }

    zel::translation_repository translations;
};

TEST_P(dialog_texts, TheRemarkDialogShowsTranslations)
{
    TfInputRemark dialog(nullptr, &translations);
    dialog.set_view_point_warning(true);
    expect_fits(dialog);
    keep_picture(dialog, std::string("remark_") + GetParam());
}

TEST_P(dialog_texts, TheCustomColourDialogShowsTranslations)
{
    zel::object_space space(nullptr);
    TfEditCustomColor dialog(nullptr, {}, &space, &translations);
    expect_fits(dialog);
    keep_picture(dialog, std::string("custom_color_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(languages, dialog_texts, ::testing::ValuesIn(catalogue_languages));

} // namespace catalogue_frames_dialog_texts_window_test
