// Translations: languages, missing and duplicate keys, wide texts.
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

namespace modelbase_translation_repository_test {

// Checks how a translation repository answers for a key: with the text of the chosen language,
// with the key itself, or with the caller's fallback. The fixture puts two entries into a fresh
// repository before each test but chooses no language, so a test that expects a translated text
// must call set_language first. An entry's texts follow its key in the order Dutch, English,
// German, French, Italian, Spanish, and the expected answers rely on that order.
class TranslationRepository : public testing::Test
{
protected:
    void SetUp() override
    {
        repo.add_dict_entry(
            new zel::dict_entry("UIGEN_YES", "Ja", "Yes", "Ja", "Oui", "S\xC3\xAC", "S\xC3\xAD"));
        repo.add_dict_entry(new zel::dict_entry("PRICE", "Prijs", "Price", "Preis", "Prix", "", "Precio"));
    }
    zel::translation_repository repo;
};

TEST_F(TranslationRepository, EveryLanguageGivesItsText)
{
    // Must stand in the order of language_names. The loop runs to language_count, so a language
    // added there needs its text here too, or the loop reads past the end of this array.
    const char* expected[] = {"Ja", "Yes", "Ja", "Oui", "S\xC3\xAC", "S\xC3\xAD"};
    for (int i = 0; i < zel::language_count; ++i) {
        ASSERT_TRUE(repo.set_language(zel::language_names[i]));
        EXPECT_EQ(repo.get_language(), zel::language_names[i]);
        EXPECT_EQ(repo.get_string("UIGEN_YES"), expected[i]) << zel::language_names[i];
        EXPECT_EQ(repo["UIGEN_YES"], expected[i]);
    }
}

TEST_F(TranslationRepository, SwitchingLanguageChangesTheAnswer)
{
    repo.set_language("German");
    EXPECT_EQ(repo.get_string("PRICE"), "Preis");
    repo.set_language("French");
    EXPECT_EQ(repo.get_string("PRICE"), "Prix");
    // An entry without the language's text gives the empty text it holds.
    repo.set_language("Italian");
    EXPECT_EQ(repo.get_string("PRICE"), "");
}

TEST_F(TranslationRepository, UnknownLanguageLeavesTheLanguageAsItIs)
{
    repo.set_language("Dutch");
    EXPECT_FALSE(repo.set_language("Klingon"));
    // Names are matched with their case: "English" is known, "english" is not.
    EXPECT_FALSE(repo.set_language("english"));
    EXPECT_EQ(repo.get_language(), "Dutch");
    EXPECT_EQ(repo.get_string("PRICE"), "Prijs");
}

TEST_F(TranslationRepository, MissingKeyOrNoLanguageGivesTheKey)
{
    EXPECT_EQ(repo.get_language(), "");
    EXPECT_EQ(repo.get_string("PRICE"), "PRICE");
    repo.set_language("English");
    EXPECT_EQ(repo.get_string("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(repo["NO_SUCH_KEY"], "NO_SUCH_KEY");
    EXPECT_EQ(repo.get_dict_entry("NO_SUCH_KEY"), nullptr);
}

// A text told before the translations are read, or of a key they lack, is
// the fallback; a language's own text (an empty one too) stays.
TEST_F(TranslationRepository, TheFallbackStandsWhereTheKeyWouldBeAnswered)
{
    EXPECT_EQ(repo.get_string_or("PRICE", "Price?"), "Price?");
    repo.set_language("German");
    EXPECT_EQ(repo.get_string_or("PRICE", "Price?"), "Preis");
    EXPECT_EQ(repo.get_string_or("NO_SUCH_KEY", "None"), "None");
    repo.set_language("Italian");
    EXPECT_EQ(repo.get_string_or("PRICE", "Price?"), "");
}

TEST_F(TranslationRepository, DuplicateKeyKeepsTheFirstEntry)
{
    // The English text differs (Cost against Price), so the lookup below shows which entry was
    // kept; the size of 2 shows that neither refused call added one.
    EXPECT_FALSE(repo.add_dict_entry(new zel::dict_entry("PRICE", "x", "Cost", "x", "x", "x", "x")));
    EXPECT_FALSE(repo.add_dict_entry(nullptr));
    repo.set_language("English");
    EXPECT_EQ(repo.get_string("PRICE"), "Price");
    EXPECT_EQ(repo.get_entries().size(), 2u);
}

TEST_F(TranslationRepository, EntryTextsCanBeReplaced)
{
    zel::dict_entry* entry = repo.get_dict_entry("PRICE");
    ASSERT_NE(entry, nullptr);
    // The pointer leads to the entry the repository looks up, so the new text is answered without
    // adding the entry again.
    entry->set_text(zel::language_index("English"), "Amount");
    repo.set_language("English");
    EXPECT_EQ(repo.get_string("PRICE"), "Amount");
}

TEST_F(TranslationRepository, WideTextMatchesTheNarrowOne)
{
    repo.set_language("Spanish");
    // The UTF-8 bytes C3 AD must become the one character U+00ED, not two wide characters.
    EXPECT_EQ(repo.get_ustring("UIGEN_YES"), L"S\u00ED");
    EXPECT_EQ(repo.get_ustring("NO_SUCH_KEY"), L"NO_SUCH_KEY");
}

} // namespace modelbase_translation_repository_test
