// Literal captions whose leading underscore marks their mnemonic, shown with
// Qt's mark; and titles without any mark.
#include "modelbase/ui/mnemonic_caption.h"

#include <gtest/gtest.h>

namespace modelbase_ui_mnemonic_caption_test {

TEST(mnemonic_caption, a_leading_underscore_becomes_the_accelerator_mark_and_other_ampersands_stay_text)
{
    const std::pair<const char*, const char*> cases[] = {
        {"_extra orderable objects", "&extra orderable objects"},
        {"_Camera Position", "&Camera Position"},
        {"Exporteren naar QTX", "Exporteren naar QTX"}, // no mark: as it stands
        {"Save & close", "Save && close"},             // an ampersand is shown, not a mark
        {"_Dimensions & sizes", "&Dimensions && sizes"},
        {"a_b", "a_b"},                                 // only a leading underscore marks
        {"_ x", "_ x"},                                 // before a blank it marks nothing
        {"_", "_"},
        {"", ""},
    };
    for (const auto& [caption, shown] : cases) {
        EXPECT_EQ(zel::ui::mnemonic_caption(caption).toStdString(), shown) << caption;
    }
}

TEST(without_mnemonic, a_title_drops_the_marks_and_keeps_a_doubled_ampersand_as_one)
{
    const std::pair<const char*, const char*> cases[] = {
        {"&qtx export", "qtx export"}, {"Save && close", "Save & close"}, {"E&xtras", "Extras"},
        {"plain", "plain"},            {"end&", "end&"},                  {"", ""},
    };
    for (const auto& [caption, title] : cases) {
        EXPECT_EQ(zel::ui::without_mnemonic(QString::fromUtf8(caption)).toStdString(), title) << caption;
    }
}

} // namespace modelbase_ui_mnemonic_caption_test
