// Qt's own texts follow the program's language: the standard buttons of a
// message box in the language's words (as Qt's translation files, Debian's
// qt6-translations-l10n, give them), English back to Qt's own, an unknown
// language name leaving English.
#include "Main/forms/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include <string>

namespace Main_qt_translations_test {

struct buttons
{
    std::string yes;
    std::string no;
    std::string cancel;
};

buttons of_a_new_box()
{
    QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return {box.button(QMessageBox::Yes)->text().toStdString(), box.button(QMessageBox::No)->text().toStdString(),
            box.button(QMessageBox::Cancel)->text().toStdString()};
}

TEST(qt_translations, TheStandardButtonsOfAMessageBoxSpeakTheProgramsLanguage)
{
    const struct
    {
        const char* language;
        bool followed;
        buttons shown;
    } cases[] = {
        {"German", true, {"&Ja", "&Nein", "Abbrechen"}},
        {"Dutch", true, {"&Ja", "&Nee", "Annuleren"}},
        {"English", true, {"&Yes", "&No", "Cancel"}},
        {"French", true, {"&Oui", "&Non", "Annuler"}},
        {"Klingon", false, {"&Yes", "&No", "Cancel"}}, // no language of the program: Qt's own
        {"German", true, {"&Ja", "&Nein", "Abbrechen"}},
        {"English", true, {"&Yes", "&No", "Cancel"}}, // German taken away again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(zel::ui::follow_language_in_qt(c.language), c.followed);
        const buttons b = of_a_new_box();
        EXPECT_EQ(b.yes, c.shown.yes);
        EXPECT_EQ(b.no, c.shown.no);
        EXPECT_EQ(b.cancel, c.shown.cancel);
    }
}

TEST(qt_translations, EachLanguageOfTheProgramHasItsCode)
{
    const std::pair<const char*, const char*> cases[] = {{"Dutch", "nl"},  {"English", "en"}, {"German", "de"},
                                                         {"French", "fr"}, {"Italian", "it"}, {"Spanish", "es"},
                                                         {"german", ""},   {"", ""}};
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(zel::ui::qt_language_code(language), code) << language;
    }
}

} // namespace Main_qt_translations_test
