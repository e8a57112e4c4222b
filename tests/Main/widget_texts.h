// The texts a window shows, walked from its widget tree (captions, labels,
// buttons, tabs, menus with their items, tool tips), checked against the
// program's translation table: no text may be a raw translation key, and no
// text may be another language's translation where the current language's
// would belong.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace zeltest {

// data/translations/keys.tsv: every key with its text in the six languages.
class translation_table
{
public:
    explicit translation_table(const std::filesystem::path& file);
    // Column of a language name ("Dutch" ... "Spanish"), -1 for another name.
    static int column_of(const std::string& language);
    bool is_key(const std::string& text) const { return m_keys.count(text) > 0; }
    // Whether the text is the translation of some key in the language's column.
    bool is_text_of(const std::string& text, int column) const;
    std::size_t size() const { return m_keys.size(); }

private:
    std::set<std::string> m_keys;
    std::vector<std::set<std::string>> m_texts; // per column, without mnemonics
};

struct shown_text
{
    std::string where; // object name and what of it
    std::string text;
};

// Every non-empty text of the widget and its descendants, of the menus of its
// menu bars and of the actions of its widgets.
std::vector<shown_text> shown_texts(QWidget& root);

// The faults of the texts in the language: raw keys, texts that belong to
// another language only, a separator drawn with a caption, a leading
// underscore drawn where it marks a mnemonic, and a label's accelerator mark
// drawn because the label leads to no field.
std::vector<std::string> language_faults(const std::vector<shown_text>& texts, const translation_table& table,
                                         const std::string& language);

} // namespace zeltest
