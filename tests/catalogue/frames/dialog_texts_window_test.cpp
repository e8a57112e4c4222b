// The plug-in's remark and custom colour dialogs in each of the catalogue's
// languages: every caption is a translation (no text key shows), and the
// dialogs fit a 1366 x 768 screen.
#include "catalogue/frames/edit_custom_color_form.h"
#include "support/display.h"
#include "catalogue_texts.h"
#include "window_helpers.h"

#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/input_remark_form.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace catalogue_frames_dialog_texts_window_test {

using namespace frametest;

// Runs once for each entry of catalogue_languages, with GetParam() as the language. SetUp loads
// the translations before the test body starts. The dialogs get a pointer to them, so they are
// locals of the test bodies and end before the fixture does.
class dialog_texts : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        EXPECT_EQ(read_catalogue_translations(translations), std::vector<std::string>{}) << "keys in two files";
        ASSERT_TRUE(translations.set_language(GetParam()));
    }

    void expect_fits(QWidget& dialog)
    {
        // Shown before it is measured, because the frame geometry takes in the window's border and
        // title bar only once the window is up.
        ASSERT_TRUE(show_and_wait(dialog));
        EXPECT_LE(dialog.frameGeometry().width(), 1366);
        // 40 of the screen's 768 pixels stay free, so the limit is 728.
        EXPECT_LE(dialog.frameGeometry().height(), 768 - 40);
        EXPECT_EQ(key_like_texts(dialog), std::vector<std::string>{});
    }

    zel::translation_repository translations;
};

TEST_P(dialog_texts, TheRemarkDialogShowsTranslations)
{
    TfInputRemark dialog(nullptr, &translations);
    // Switched on before the dialog is shown, so that whatever the warning adds is measured and
    // searched for keys too.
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
